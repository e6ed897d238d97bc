#pragma once
// Where the character of a centre mark ("剛" by the centre of rigidity, "重"
// by the centre of gravity) stands on a plan sheet, among the wall bars, their
// multipliers, the other texts and the marks.
//
// A character stands at its layout place when that place is free: its cell
// crosses no bar and no other mark, keeps a quarter em from every text (so it
// does not read as part of a figure beside it), stands nearer its own mark
// than another more than an em away, and nothing (a bar, a text, another mark)
// lies between it and its mark (on the line from the cell's middle to the
// mark's centre, outside the cell and the mark's ring). The layout sets 剛 over
// its own ring, so its own mark does not count there.
//
// Else it takes the free place nearest the layout place that keeps its cell
// clear of its own mark (rings and cross) and within half an em of the ring.
// Where there is none, one multiplier slides along its wall, the least
// distance that frees such a place or the layout place (see SlidingLabel).
// Where that fails too, the character stays at its layout place.
//
// Positions are canvas pixels; cells are those of TextCellAt.

#include <QPoint>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <vector>

#include "print/TextRoom.h"

struct CentreMarkDisc {
  QPointF Centre;
  double Ring = 0;   // the outer ring's outer edge from the centre, half the pen included
  double Reach = 0;  // the farthest its rings and cross reach, pens included
};

// A wall's multiplier, which may slide along its wall: an X wall's to the left
// or right while its middle stays within [From, To] in x, a Y wall's up or
// down while its middle stays within [From, To] in y; a label slid crosses no
// other wall's bar, keeps clear of the texts and of every mark it stood clear
// of.
struct SlidingLabel {
  TextCellBox Cell;
  bool AlongX = true;
  int From = 0, To = 0;
  QRectF Bar;  // its wall's bar, the one bar it may stand against
};

class CentreMarkRoom {
 public:
  // A bar's painted area.
  void AddBar(const QRectF& area) { bars_.push_back(area); }
  void AddText(const TextCellBox& cell) { texts_.push_back(cell); }
  // Returns the label's number for Label().
  int AddLabel(const SlidingLabel& label);
  // Returns the mark's number for Place().
  int AddMark(const CentreMarkDisc& mark);

  // Where the character whose cell stands at `layout` goes, beside mark `mark`; the cell placed is taken as a text.
  QPoint Place(const TextCellBox& layout, int mark);
  // A label's cell as it stands now (after any slide).
  const TextCellBox& Label(int label) const;

 private:
  struct Candidate {
    TextCellBox Cell;
    double Distance;
  };
  bool ClearOf(const TextCellBox& cell, const TextCellBox& other) const;
  bool Between(const TextCellBox& cell, int mark, const QRect& area) const;
  bool Free(const TextCellBox& cell, int mark, bool layout, int ignoredLabel) const;
  bool ClearOfLabel(const TextCellBox& cell, int mark, const TextCellBox& label) const;
  std::vector<Candidate> Around(const TextCellBox& layout, int mark) const;
  bool LabelMayStand(int label, const TextCellBox& cell) const;

  std::vector<QRectF> bars_;
  std::vector<TextCellBox> texts_;
  std::vector<SlidingLabel> labels_;
  std::vector<CentreMarkDisc> marks_;
};
