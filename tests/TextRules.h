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

// The cell of a text as the page sets it: from the text's top, one em high (the font's pixel size at the target's
// resolution), as wide as the face's advance of the text; blanks at either end take their room but print nothing, so
// the cell starts and ends at the first and last character that prints.
struct TextCell {
  QRect box;
  int em;
  std::size_t order;
  QString text;
  QPoint at;
};

inline std::vector<TextCell> TextCells(const RecordingCanvas& page, int dpi) {
  std::vector<TextCell> cells;
  const auto& calls = page.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const CanvasCall& c = calls[i];
    if (c.Op != CanvasOp::Text) continue;
    const QString shown = c.Text.trimmed();
    if (shown.isEmpty()) continue;
    QFont f(c.Font.Name);
    const int em = Canvas::FontPixelSize(c.Font.Size, dpi);
    f.setPixelSize(em);
    const QFontMetrics fm(f);
    const int lead = fm.horizontalAdvance(c.Text.left(static_cast<int>(c.Text.indexOf(shown))));
    cells.push_back({QRect(c.X1 + lead, c.Y1, fm.horizontalAdvance(shown), em), em, i, c.Text, QPoint(c.X1, c.Y1)});
  }
  return cells;
}

// The least room kept between two texts of one row: 0.14 em of the smaller, as the plan grids' labels keep.
inline int RowGap(int em) { return (em * 14 + 99) / 100; }

// How two texts of a page stand: they share a row when their cells share more than a third of the smaller one's
// height; two texts of one row run into each other when their cells meet across, or stand closer than RowGap. Two
// texts whose cells share any height at all, one over the other, run into each other when their cells meet across
// (one stacked on the other with their digits touching, or one box hiding the other).
inline int SharedHeight(const TextCell& a, const TextCell& b) {
  return std::min(a.box.bottom(), b.box.bottom()) - std::max(a.box.top(), b.box.top()) + 1;
}
inline bool ShareRow(const TextCell& a, const TextCell& b) { return 3 * SharedHeight(a, b) > std::min(a.em, b.em); }
inline int RowDistance(const TextCell& a, const TextCell& b) {
  // The room between the two cells across: negative when they overlap, 0 when they touch.
  return std::max(a.box.left() - (b.box.right() + 1), b.box.left() - (a.box.right() + 1));
}
// An exponent: figures in a smaller face, raised above the baseline of the text they belong to (0.86 em below its
// top) and standing at its end, where they may tuck into the last letter's cell ("LyX" and its "2").
inline bool ExponentOf(const TextCell& e, const TextCell& base) {
  const QString shown = e.text.trimmed();
  return e.em < base.em && std::all_of(shown.begin(), shown.end(), [](QChar ch) { return ch.isDigit(); }) &&
         e.box.bottom() < base.box.top() + base.em * 86 / 100 && e.box.left() > base.box.center().x() &&
         e.box.right() > base.box.right();
}
inline bool RunInto(const TextCell& a, const TextCell& b) {
  if (ExponentOf(a, b) || ExponentOf(b, a)) return false;
  if (ShareRow(a, b)) return RowDistance(a, b) < RowGap(std::min(a.em, b.em));
  return SharedHeight(a, b) > 0 && RowDistance(a, b) <= 0;
}

inline std::string Where(const TextCell& t) {
  return "\"" + t.text.toStdString() + "\" at (" + std::to_string(t.at.x()) + ", " + std::to_string(t.at.y()) +
         "), cell (" + std::to_string(t.box.left()) + ", " + std::to_string(t.box.top()) + ")-(" +
         std::to_string(t.box.right()) + ", " + std::to_string(t.box.bottom()) + ")";
}

// No text of the page runs into another (whichever is drawn later, and whether its box hides the other or not), nor
// stands on another.
inline void ExpectNoTextRunsIntoAnother(const std::string& sheet, const RecordingCanvas& page, int dpi) {
  const std::vector<TextCell> cells = TextCells(page, dpi);
  for (std::size_t k = 0; k < cells.size(); ++k)
    for (std::size_t j = k + 1; j < cells.size(); ++j)
      EXPECT_FALSE(RunInto(cells[k], cells[j]))
          << sheet << ": " << Where(cells[k]) << " and " << Where(cells[j]) << " stand "
          << RowDistance(cells[k], cells[j]) << " px apart";
}

// No text's box hides a rule or a ring drawn before it: a text written on a solid brush paints its cell (the face's
// advance of the whole text, one em high) in the brush colour, and that cell may not reach over a solid line or a
// rectangle's edge (as wide as its pen) or over the outline of an ellipse (its bounds grown by half its pen) drawn
// earlier on the page.
// Texts inside `plan` (a plan's labels, which stand on white over the dimension lines they name) are left out.
inline void ExpectBoxesKeepRulesWhole(const std::string& sheet, const RecordingCanvas& page, int dpi,
                                      const QRect& plan = QRect()) {
  std::vector<Rule> rules;
  std::vector<Ink> inks;
  CollectRulesAndInks(page, dpi, rules, inks);
  const auto& calls = page.Calls();
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const CanvasCall& c = calls[i];
    if (c.Op == CanvasOp::Ellipse && c.Pen.Style == PenStyle::Solid) {
      const int half = c.Pen.Width / 2;
      rules.push_back({QRect(QPoint(std::min(c.X1, c.X2) - half, std::min(c.Y1, c.Y2) - half),
                             QPoint(std::max(c.X1, c.X2) - 1 + half, std::max(c.Y1, c.Y2) - 1 + half)),
                       i});
    }
  }
  for (std::size_t i = 0; i < calls.size(); ++i) {
    const CanvasCall& c = calls[i];
    if (c.Op != CanvasOp::Text || c.Brush.Style != BrushStyle::Solid || c.Text.isEmpty()) continue;
    QFont f(c.Font.Name);
    const int em = Canvas::FontPixelSize(c.Font.Size, dpi);
    f.setPixelSize(em);
    const QFontMetrics fm(f);
    const QRect box(c.X1, c.Y1, fm.horizontalAdvance(c.Text), std::min(fm.height(), em));
    if (!plan.isNull() && plan.contains(box)) continue;
    for (const Rule& r : rules)
      EXPECT_FALSE(r.order < i && r.band.intersects(box))
          << sheet << ": the box of \"" << c.Text.toStdString() << "\" at (" << c.X1 << ", " << c.Y1 << ")-("
          << box.right() << ", " << box.bottom() << ") hides part of (" << r.band.left() << ", " << r.band.top()
          << ")-(" << r.band.right() << ", " << r.band.bottom() << ")";
  }
}
