#pragma once
// The rule of a printed table's rows: two neighbouring texts of a row whose meeting characters are both figures or
// Latin letters keep at least a quarter em of the smaller face between them, so that a frame name "X14.5" before the
// storey "2階", or a position "X11.5" before its A1 "3.7", never reads as one figure. Where an ideograph meets a
// figure ("2F直下" then "105") the texts do not run together, and the rule that no text runs into another
// (TextRules.h) is the one that holds. Measured on a recorded page by the cells of its texts (the advance of the
// face the page names, at the resolution it was drawn for; see TextCells).
//
// What a table row is: the texts written at one top (a table writes the cells of a row at one y; its staggered
// sub-rows, like those of the tally sheets, are rows of their own), outside the page's drawings. A drawing is a plan
// on its paper grid or the frame sheet's elevation: the box of the page's dotted grid lines grown by one step of the
// grid, which takes in the labels its walls, marks and columns carry and its axis labels ("X10", "X11", which stand
// at the grid's spacing and are no table). Texts wholly inside it are the drawing's; every other text of the page (a
// table beside or below the plan, the legend's codes, every text of a sheet without a plan) is measured.

#include <gtest/gtest.h>

#include <QChar>
#include <QRect>
#include <QString>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TextRules.h"

// A character that reads as part of a figure or a word: a digit or a Latin letter, in ASCII or in full width.
inline bool FigureOrLatin(QChar ch) {
  const char16_t u = ch.unicode();
  const auto in = [u](char16_t from, char16_t to) { return u >= from && u <= to; };
  return in(u'0', u'9') || in(u'A', u'Z') || in(u'a', u'z') || in(0xFF10, 0xFF19) || in(0xFF21, 0xFF3A) ||
         in(0xFF41, 0xFF5A);
}

// A quarter em, rounded up.
inline int QuarterEm(int em) { return (em + 3) / 4; }

// The drawings of a page (see above); none on a page without dotted lines.
inline std::vector<QRect> DrawingsOf(const RecordingCanvas& page) {
  QRect box;
  std::set<int> verticals;
  for (const CanvasCall& c : page.CallsOf(CanvasOp::Line)) {
    if (c.Pen.Style != PenStyle::Dot) continue;
    box |= QRect(QPoint(std::min(c.X1, c.X2), std::min(c.Y1, c.Y2)),
                 QPoint(std::max(c.X1, c.X2), std::max(c.Y1, c.Y2)));
    if (c.X1 == c.X2) verticals.insert(c.X1);
  }
  if (box.isNull()) return {};
  int step = 0;  // the least room between two verticals of the grid
  for (auto it = verticals.begin(); it != verticals.end() && std::next(it) != verticals.end(); ++it) {
    const int d = *std::next(it) - *it;
    step = step == 0 ? d : std::min(step, d);
  }
  return {box.adjusted(-step, -step, step, step)};
}

// Two texts of a table row that stand too close: `left` ends and `right` begins with figures or Latin letters, and
// `gap` pixels lie between their cells (negative where they overlap), less than a quarter of `em`.
struct TableRowFault {
  TextCell left, right;
  int gap, em;
};

inline std::vector<TableRowFault> TableRowFaults(const RecordingCanvas& page, int dpi) {
  const std::vector<QRect> drawings = DrawingsOf(page);
  std::map<int, std::vector<TextCell>> rows;  // by top
  for (const TextCell& t : TextCells(page, dpi)) {
    const bool drawn = std::any_of(drawings.begin(), drawings.end(), [&](const QRect& d) { return d.contains(t.box); });
    if (!drawn) rows[t.box.top()].push_back(t);
  }
  std::vector<TableRowFault> faults;
  for (auto& [top, row] : rows) {
    std::stable_sort(row.begin(), row.end(),
                     [](const TextCell& a, const TextCell& b) { return a.box.left() < b.box.left(); });
    for (std::size_t k = 0; k + 1 < row.size(); ++k) {
      const TextCell& a = row[k];
      const TextCell& b = row[k + 1];
      const QString at = a.text.trimmed(), bt = b.text.trimmed();
      if (!FigureOrLatin(at.back()) || !FigureOrLatin(bt.front())) continue;
      const int gap = b.box.left() - (a.box.right() + 1);
      const int em = std::min(a.em, b.em);
      if (gap < QuarterEm(em)) faults.push_back({a, b, gap, em});
    }
  }
  return faults;
}

// Every table row of the page keeps its figures apart; a fault names both texts and their gap in em.
inline void ExpectTableRowsApart(const std::string& sheet, const RecordingCanvas& page, int dpi) {
  for (const TableRowFault& f : TableRowFaults(page, dpi))
    ADD_FAILURE() << sheet << ": " << Where(f.left) << " then " << Where(f.right) << " stand " << f.gap << " px ("
                  << QString::number(static_cast<double>(f.gap) / f.em, 'f', 2).toStdString()
                  << " em) apart, less than a quarter em of " << f.em << " px";
}
