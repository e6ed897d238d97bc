/*
 * Measures texts with QFontMetrics built from the canvas's face and pixel size, and widens table
 * columns from left to right. FitColumns carries each column's shift on to the next column, and
 * TableRight reports where the ink of the laid-out table ends.
 */
#include "print/TableColumns.h"

#include <QFont>
#include <QFontMetrics>
#include <algorithm>

#include "draw/Canvas.h"

namespace {

QFontMetrics MetricsOf(const Canvas& c) {
  QFont f(c.Font().Name);
  // The floor of 1 keeps a zero or negative canvas size from making an invalid font.
  f.setPixelSize(std::max(1, c.FontPixelSize()));
  return QFontMetrics(f);
}

// Where the printing characters of `text` begin and end, relative to the x it
// is written at.
struct Ink {
  int Left = 0, Right = 0;
};
Ink InkOf(const QFontMetrics& fm, const QString& text) {
  const QString shown = text.trimmed();
  // lead is the advance of the leading blanks before the first occurrence of the trimmed text. For
  // an all-blank text, indexOf returns 0 and lead is 0.
  const int lead = fm.horizontalAdvance(text.left(static_cast<int>(text.indexOf(shown))));
  return {lead, lead + fm.horizontalAdvance(shown)};
}

const QString& TextAt(const std::vector<QString>& row, std::size_t j) {
  static const QString none;
  return j < row.size() ? row[j] : none;
}

}  // namespace

bool ReadsAsFigure(QChar ch) {
  const char16_t u = ch.unicode();
  const auto in = [u](char16_t from, char16_t to) { return u >= from && u <= to; };
  return in(u'0', u'9') || in(u'A', u'Z') || in(u'a', u'z') || in(u'０', u'９') || in(u'Ａ', u'Ｚ') ||
         in(u'ａ', u'ｚ');
}

int RoomBetween(const Canvas& c, const QString& left, const QString& right) {
  const QString l = left.trimmed(), r = right.trimmed();
  const int em = std::max(1, c.FontPixelSize());
  const bool figures = !l.isEmpty() && !r.isEmpty() && ReadsAsFigure(l.back()) && ReadsAsFigure(r.front());
  // Both cases round up. With em 40, the room is 10 between figures and (560+99)/100 = 6
  // elsewhere.
  return figures ? (em + 3) / 4 : (em * 14 + 99) / 100;
}

std::vector<int> FitColumns(const Canvas& c, const std::vector<int>& places,
                            const std::vector<std::vector<QString>>& rows) {
  const QFontMetrics fm = MetricsOf(c);
  std::vector<int> xs = places;
  int widened = 0;  // how far the columns so far moved right
  for (std::size_t j = 0; j < xs.size(); ++j) {
    xs[j] = places[j] + widened;
    for (const std::vector<QString>& row : rows) {
      const QString& text = TextAt(row, j);
      if (text.trimmed().isEmpty()) continue;
      // The nearest text to its left in this row.
      std::size_t i = j;
      while (i > 0 && TextAt(row, i - 1).trimmed().isEmpty()) --i;
      // A text with nothing to its left in its row places no need on the column.
      if (i == 0) continue;
      const QString& left = TextAt(row, i - 1);
      const int need = xs[i - 1] + InkOf(fm, left).Right + RoomBetween(c, left, text) - InkOf(fm, text).Left;
      xs[j] = std::max(xs[j], need);
    }
    // The shift carries on: if column 1 moves from 500 to 530, column 2 starts 30 to the right of
    // its place before its own rows are checked.
    widened = xs[j] - places[j];
  }
  return xs;
}

int TableRight(const Canvas& c, const std::vector<int>& xs, const std::vector<std::vector<QString>>& rows) {
  const QFontMetrics fm = MetricsOf(c);
  int right = 0;
  for (const std::vector<QString>& row : rows)
    for (std::size_t j = 0; j < row.size() && j < xs.size(); ++j)
      if (!row[j].trimmed().isEmpty()) right = std::max(right, xs[j] + InkOf(fm, row[j]).Right);
  return right;
}
