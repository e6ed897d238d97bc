#pragma once
// Helpers of the tests that hold a drawing's texts clear of its rules: the
// rules of a recorded page and the ink of its texts, measured in the faces the
// page names at the resolution it was drawn for.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw/QPainterCanvas.h"
#include "draw/RecordingCanvas.h"

// A rule of a sheet: a straight horizontal or vertical solid line, or an edge of a rectangle, with the place of its
// call among the page's calls.
struct Rule {
  QRect band;  // the pixels it covers
  std::size_t order;
};

// The ink of a text: its glyphs' tight box in the face and size the page gives it, at the target's resolution.
struct Ink {
  QRect box;
  std::size_t order;
  bool boxed;  // written on a solid brush, which hides what was drawn under it
  QString text;
  QPoint at;
};

inline void CollectRulesAndInks(const RecordingCanvas& page, int dpi, std::vector<Rule>& rules, std::vector<Ink>& inks) {
  const auto& calls = page.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const CanvasCall& c = calls[i];
    const int w = std::max(1, c.Pen.Width);
    const auto band = [&](int x1, int y1, int x2, int y2) {
      // A line from P to Q stops short of Q; a pen of width w is centred on it.
      if (y1 == y2 && x1 != x2)
        rules.push_back({QRect(QPoint(std::min(x1, x2), y1 - (w - 1) / 2), QSize(std::abs(x2 - x1), w)), i});
      else if (x1 == x2 && y1 != y2)
        rules.push_back({QRect(QPoint(x1 - (w - 1) / 2, std::min(y1, y2)), QSize(w, std::abs(y2 - y1))), i});
    };
    if (c.Pen.Style != PenStyle::Solid) continue;
    if (c.Op == CanvasOp::Line) band(c.X1, c.Y1, c.X2, c.Y2);
    if (c.Op == CanvasOp::Rectangle) {
      band(c.X1, c.Y1, c.X2 - 1, c.Y1);
      band(c.X1, c.Y2 - 1, c.X2 - 1, c.Y2 - 1);
      band(c.X1, c.Y1, c.X1, c.Y2 - 1);
      band(c.X2 - 1, c.Y1, c.X2 - 1, c.Y2 - 1);
    }
    if (c.Op == CanvasOp::Text && !c.Text.trimmed().isEmpty()) {
      QFont f(c.Font.Name);
      f.setPixelSize(Canvas::FontPixelSize(c.Font.Size, dpi));
      const QFontMetrics fm(f);
      const QRect tight =
          fm.tightBoundingRect(c.Text).translated(c.X1, c.Y1 + TextBaseline(fm.ascent(), f.pixelSize()));
      inks.push_back({tight, i, c.Brush.Style == BrushStyle::Solid, c.Text, QPoint(c.X1, c.Y1)});
    }
  }
}

// No rule runs through the ink of a text, and no two texts' inks run into each other: a rule drawn over a text, or
// under a text written without a box, may touch its ink's edge but not cross into it; of two texts, the later one's
// box hides what it covers of the earlier one. Texts inside `plan` (a plan's labels, which stand on its lines and
// walls by design) are left out.
inline void ExpectTextsClear(const char* sheet, const RecordingCanvas& page, int dpi, const QRect& plan = QRect()) {
  std::vector<Rule> rules;
  std::vector<Ink> inks;
  CollectRulesAndInks(page, dpi, rules, inks);
  ASSERT_FALSE(inks.empty()) << sheet;
  if (!plan.isNull())
    inks.erase(std::remove_if(inks.begin(), inks.end(), [&](const Ink& ink) { return plan.contains(ink.box); }),
               inks.end());
  // Marks whose labels stand on their own strokes by design.
  const QStringList onTheirMarks = {
      QStringLiteral("剛"),  // over the rigidity centre's cross, where the dimension lines of the centre meet
      QStringLiteral("釘"),  // the legend's sample label at the corner of its sample column, as on the plan
  };
  const auto where = [](const Ink& ink) {
    return "\"" + ink.text.toStdString() + "\" at (" + std::to_string(ink.at.x()) + ", " + std::to_string(ink.at.y()) +
           "), ink (" + std::to_string(ink.box.left()) + ", " + std::to_string(ink.box.top()) + ")-(" +
           std::to_string(ink.box.right()) + ", " + std::to_string(ink.box.bottom()) + ")";
  };
  for (std::size_t k = 0; k < inks.size(); ++k) {
    const Ink& ink = inks[k];
    if (onTheirMarks.contains(ink.text)) continue;
    const QRect inside = ink.box.adjusted(1, 1, -1, -1);
    for (const Rule& r : rules) {
      if (ink.boxed && r.order < ink.order) continue;
      EXPECT_FALSE(r.band.intersects(inside))
          << sheet << ": " << where(ink) << " crossed by the rule (" << r.band.left() << ", " << r.band.top() << ")-("
          << r.band.right() << ", " << r.band.bottom() << ")";
    }
    for (std::size_t j = k + 1; j < inks.size(); ++j) {
      const Ink& later = inks[j];
      if (later.boxed || onTheirMarks.contains(later.text)) continue;
      // Two inks may meet at their edges (an exponent at the corner of its letter).
      EXPECT_FALSE(later.box.intersects(ink.box.adjusted(2, 2, -2, -2)))
          << sheet << ": " << where(ink) << " run into by " << where(later);
    }
  }
}
