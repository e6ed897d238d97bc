#pragma once
// Where the character of a centre mark ("剛" by the centre of rigidity, "重"
// by the centre of gravity) stands on a plan sheet, among the wall bars, their
// multipliers, the other texts and the marks.
//
// A place is clear when the character's cell crosses no bar and no other
// mark (rings and cross), keeps a quarter em from every text (so it does not
// read as part of a figure beside it), and, of two marks more than half an em
// apart, its middle stands nearer its own mark's centre than the other's by a
// quarter em at least (so that "⊕剛" over "重◎" cannot happen); of two more
// than an em apart its cell also stands nearer its own mark. A character
// takes, in this order:
//  1. its layout place, when clear and nothing (a bar, a text, another mark)
//     lies between it and its mark (on the line from the cell's middle to the
//     mark's centre, outside the cell and the mark's ring). The layout sets 剛
//     over its own ring, so its own mark does not count there;
//  2. the clear place nearest the layout place that keeps its cell off its own
//     mark (rings and cross), within half an em of the ring and with nothing
//     between; of two as near, the one on the far side of its mark from the
//     other mark. Where the nearest such place that would be clear but for the
//     quarter em stands by the other mark (two centres close together), the
//     places straight away from the other mark (within 45 degrees) come
//     first, then those beyond the line through its mark square to the other;
//  3. such a place (or the layout place) freed by sliding one multiplier along
//     its wall, the least distance (see SlidingLabel);
//  4. the clear place off its own mark nearest its mark's centre within a module of its ring, whatever lies between
//     (one with nothing between where two are as near): a mark closed in by walls and figures;
//  5. where nothing within a module is clear, the clear place nearest its mark farther off, within the plan's area
//     (outside the building if need be), kept off the dimension lines too.
// A character more than half an em off its ring where the two centres stand more than half an em apart, and any
// character beyond a module, is joined to its ring by a leader (see MarkLeader below; a lone mark's character within a
// module needs none); where no leader can be drawn from
// a place, the next clear place is tried, nearest first. Where none takes a leader, the character is not printed at
// its mark: it goes to the key in the plan's margin, beside a copy of its mark.
// Place reports which of them it took.
//
// Positions are canvas pixels; cells are those of TextCellAt.

#include <QPoint>
#include <QLineF>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <memory>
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

// Which of the places above a character took; Key: none, it stands in the margin's key.
enum class MarkStep { Layout = 1, Beside, Slid, WithinModule, Farther, Key };

// A leader from a character to its mark: two or three points, the first on the character's cell, the last on the
// outer ring; one bend at most. It crosses no text and no other leader, keeps off the other marks (but where its own
// ring lies within theirs), may cross a bar or a line but never runs along one (its stretch within a bar or a line's
// band is at most twice the band's width), and keeps off its own mark's cross. Nor does it run beside one, where it
// would read as that line's outline: no stretch lies within 30 degrees of a bar's side, a grid line or a dimension
// line, less than a quarter em from it (touching included), side by side with it for more than half an em.
using MarkLeader = std::vector<QPoint>;

struct MarkPlacement {
  QPoint At;  // the character's top-left corner (its layout place where it goes to the key)
  MarkStep Step = MarkStep::Layout;
  MarkLeader Leader;  // empty where the character reads as its mark's without one
};

class CentreMarkRoom {
 public:
  // The plan's module in pixels: how far from its ring step 4 looks.
  void SetModule(double module) { module_ = module; }
  // The area the characters and their leaders keep within (the plan's grid); none: a few modules about the mark.
  void SetBounds(const QRectF& area) { bounds_ = area; }
  // A line of the plan along which no leader runs: a grid line (`keepOff` false) or a dimension line, which a
  // character placed beyond a module also keeps off.
  void AddLine(const QLineF& line, bool keepOff);
  // A small drawn area no leader crosses and no character placed beyond a module stands on (a dimension line's dot).
  void AddSpot(const QRectF& area) { spots_.push_back(area); }
  // A bar's painted area.
  void AddBar(const QRectF& area) { bars_.push_back(area); }
  void AddText(const TextCellBox& cell) { texts_.push_back(cell); }
  // Returns the label's number for Label().
  int AddLabel(const SlidingLabel& label);
  // Returns the mark's number for Place().
  int AddMark(const CentreMarkDisc& mark);

  // Where the character whose cell stands at `layout` goes, beside mark `mark`, and its leader; the cell placed is
  // taken as a text and its leader as a line.
  MarkPlacement Place(const TextCellBox& layout, int mark);
  // Whether a character whose cell stands at `cell` needs a leader to read as mark `mark`'s.
  bool NeedsLeader(const TextCellBox& cell, int mark) const;
  // The shortest leader from `cell` to mark `mark` (a bend counts half an em); empty where none can be drawn.
  MarkLeader Leader(const TextCellBox& cell, int mark) const;
  // A label's cell as it stands now (after any slide).
  const TextCellBox& Label(int label) const;

 private:
  struct Candidate {
    TextCellBox Cell;
    double Distance;
  };
  bool ClearOf(const TextCellBox& cell, const TextCellBox& other) const;
  bool Between(const TextCellBox& cell, int mark, const QRect& area) const;
  // `margin`: with the quarter em by which a character stands nearer its own centre of two half an em apart.
  bool Free(const TextCellBox& cell, int mark, bool layout, int ignoredLabel, bool between = true,
            bool margin = true) const;
  bool FarSide(const TextCellBox& cell, int mark, double within) const;
  bool NothingBetween(const TextCellBox& cell, int mark, int ignoredLabel) const;
  bool ClearOfLabel(const TextCellBox& cell, int mark, const TextCellBox& label) const;
  std::vector<Candidate> Around(const TextCellBox& layout, int mark) const;
  std::vector<Candidate> WithinModule(const TextCellBox& layout, int mark) const;
  // Those of them whose distance from the mark's centre is at least `from` and less than `to`, in that order.
  std::vector<Candidate> Farther(const TextCellBox& layout, int mark, double from, double to) const;
  bool KeepsOffLines(const TextCellBox& cell) const;
  // What a leader may meet, filed by place: built once for each leader looked for.
  struct Obstacles;
  // A stretch of a leader: its ends, whether it leaves the cell, whether it meets the ring.
  struct Stretch {
    QPoint From, To;
    bool First, Last;
  };
  // Whether a leader (`count` points) may be drawn; `firstCleared`: its first stretch is known to be clear.
  bool LeaderClear(const QPoint* leader, int count, const TextCellBox& cell, int mark, const Obstacles& near,
                   bool firstCleared) const;
  bool StretchClear(const Stretch& key, const TextCellBox& cell, int mark, const Obstacles& near) const;
  // The same apart from the cell it leaves.
  bool StretchOpen(const QLineF& seg, double length, bool last, int mark, const Obstacles& near) const;
  // What stands on the page now, filed for the leaders of a character `em` pixels high looked for until the next
  // character is placed.
  Obstacles Filed(int em) const;
  MarkLeader Leader(const TextCellBox& cell, int mark, const Obstacles& near) const;
  void Gather(const QRectF& scope);
  QRectF Bounds(int mark) const;
  bool LabelMayStand(int label, const TextCellBox& cell) const;

  std::vector<QRectF> bars_;
  std::vector<TextCellBox> texts_;
  std::vector<SlidingLabel> labels_;
  std::vector<CentreMarkDisc> marks_;
  double module_ = 0;
  QRectF bounds_;
  struct Line {
    QLineF At;
    bool KeepOff;
  };
  std::vector<Line> lines_;
  std::vector<QRectF> spots_;
  std::vector<QLineF> leaders_;
  // What stands about the mark being placed.
  std::vector<QRectF> nearBars_;
  std::vector<TextCellBox> nearTexts_;
  std::vector<std::size_t> nearLabels_;
  // The same, filed by place.
  struct NearFiled;
  std::shared_ptr<const NearFiled> nearAt_;
};
