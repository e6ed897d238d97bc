#pragma once
// The room the texts of a printed page take, so that a text placed later does
// not run into one placed before it.
//
// A text's cell runs from its top, one em high (the font's pixel size at the
// canvas's resolution), as wide as the face's advance of the text. Two texts
// share a row when their cells share more than a third of the smaller one's
// height; two texts of one row run into each other when their cells meet
// across or keep less than 0.14 em of the smaller one between them (the room
// the plan grids' labels keep). Texts of different rows may stand over one
// another.

#include <QPoint>
#include <QRect>
#include <QString>
#include <vector>

class Canvas;

// A direction a text may be moved in to clear the others.
enum class Shift { Left, Right, Up, Down };

struct TextCellBox {
  QRect Box;
  int Em = 0;
};

// The cell of `text` placed at (x, y) in the canvas's current font.
TextCellBox TextCellAt(const Canvas& c, int x, int y, const QString& text);
// The face's advance of `text` in the canvas's current font, in pixels.
int TextAdvance(const Canvas& c, const QString& text);
// Whether two cells run into each other.
bool CellsRunInto(const TextCellBox& a, const TextCellBox& b);

class TextRoom {
 public:
  // Whether `cell` runs into none of the cells taken.
  bool IsClear(const TextCellBox& cell) const;
  void Take(const TextCellBox& cell) { taken_.push_back(cell); }
  // The text at (x, y) in the canvas's current font, taken; nothing drawn.
  void Take(const Canvas& c, int x, int y, const QString& text) { Take(TextCellAt(c, x, y, text)); }
  // Where `text` may stand: at `at` when it runs into no text taken, else
  // moved the least distance along one of `ways` that clears every one (and,
  // with `within`, keeps its cell inside it). The place returned is taken. A
  // text that no way clears stays at `at`.
  QPoint Place(const Canvas& c, QPoint at, const QString& text, const std::vector<Shift>& ways,
               const QRect& within = QRect());

 private:
  std::vector<TextCellBox> taken_;
};
