#pragma once
// The room the texts of a printed page take, so that a text placed later does
// not run into one placed before it.
//
// A text's cell runs from its top, one em high (the font's pixel size at the
// canvas's resolution), as wide as the face's advance of the text. Two texts
// share a row when their cells share more than a third of the smaller one's
// height; two texts of one row run into each other when their cells meet
// across or keep less than 0.14 em of the smaller one between them (the room
// the plan grids' labels keep). Two texts that share less height run into
// each other when their cells meet across: one may stand over another only
// where their cells share no height or stand apart across. A text moved up or
// down to clear another clears its cell whole and keeps a tenth of an em from
// it; moved sideways it keeps a quarter em.
//
// A room may also keep areas of the drawing (a plan's bars, wall lines and
// column squares), each with the item it belongs to: a text moved off another
// keeps off the other items' areas where a place near enough is clear, so
// that a multiplier neither whitens the end of the next wall nor stands on it,
// and stands nearer its own item than any other of its kind, so that it reads
// as its own item's and not as the next wall's.

#include <QPoint>
#include <QRect>
#include <QString>
#include <cstdint>
#include <unordered_map>
#include <vector>

class Canvas;

// A direction a text may be moved in to clear the others.
enum class Shift { Left, Right, Up, Down };
// Which of the ways that clear a text is taken: the one that moves it least,
// or the first in the order given (a stair of figures that keeps its order
// across goes right before it goes left).
enum class WayOrder { Nearest, AsGiven };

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
// Whether two cells of one row run into each other, as the row's rule alone
// has it: cells that share no more than a third of their height never do.
bool CellsRunIntoInRow(const TextCellBox& a, const TextCellBox& b);

// What an area kept in a room draws, for a text to read as its own item's:
// a wall (a tally's bar, a wall's or mud wall's lines), a brace's hatch, or
// anything else (a column's square), which no text is read by.
enum class ItemKind { Other, Wall, Brace };

// What a moved text keeps off beside the other texts: the drawn areas kept in
// the room (bars, column squares) but those of its own item, as far as
// `Reach` along a way.
struct KeepOff {
  int Owner = 0;  // the item whose areas the text may stand on; 0 for none
  int Reach = 0;  // the farthest a text moves to keep off the areas
};

class TextRoom {
 public:
  // Whether `cell` runs into none of the cells taken.
  bool IsClear(const TextCellBox& cell) const;
  // Whether `cell` runs into no cell taken in its row: a stair whose steps
  // are lower than a text (figures of lines a quarter module apart) passes,
  // where nothing clears its texts whole.
  bool IsClearInRow(const TextCellBox& cell) const;
  void Take(const TextCellBox& cell);
  // The text at (x, y) in the canvas's current font, taken; nothing drawn.
  void Take(const Canvas& c, int x, int y, const QString& text) { Take(TextCellAt(c, x, y, text)); }
  // Where `text` may stand: at `at` when it runs into no text taken, else
  // moved the least distance along one of `ways` that clears every one (and,
  // with `within`, keeps its cell inside it); of the ways that clear, the one
  // that moves it least or, with WayOrder::AsGiven, the first. The place
  // returned is taken. A text that no way clears stays at `at`.
  QPoint Place(const Canvas& c, QPoint at, const QString& text, const std::vector<Shift>& ways,
               const QRect& within = QRect(), WayOrder order = WayOrder::Nearest);

  // An area of the drawing (a wall's bar, a column's square) that a text
  // moved off its place keeps off where it can; `owner` names its item
  // (0: no item's own), `kind` what the item is.
  void Keep(const QRect& area, int owner = 0, ItemKind kind = ItemKind::Other);
  // The layout place of a label of item `owner` still to be placed: a text
  // taken across its own item keeps its room from it, so that it does not
  // send a label that would stand right where the layout puts it elsewhere.
  // Placing a text of `owner` with KeepOff drops its first plan.
  void Plan(const TextCellBox& cell, int owner) { planned_.push_back({cell, owner}); }
  // Whether `cell` meets none of the areas kept but those of `owner`.
  bool IsOffAreas(const TextCellBox& cell, int owner) const;
  // Whether `cell` reads as the text of `owner`: it stands nearer the areas
  // of `owner` than those of any other item of its kind by a quarter em, the
  // distance taken from box to box as the crow flies. A text of an item with
  // no area kept, or of none, reads as its own.
  bool ReadsAsOwn(const TextCellBox& cell, int owner) const;
  // Place, with the drawing: a text that runs into none taken stays at `at`,
  // wherever it stands. Moved, it goes where Place would put it when that
  // place meets no area (but its own item's) and reads as its own item's;
  // else to the nearest place within `keep.Reach` along one of its ways that
  // runs into no text taken, keeps a quarter em across and a tenth of an em
  // up and down from each, meets no area and reads as its own, reached
  // without meeting an area its place at `at` does not meet (it goes past
  // texts, not over the drawing); else to the nearest such place on the far
  // side of its own item (its place at `at` taken across the item's area to
  // stand as far beyond it, then along the item or on away from it: the
  // ways, the one that leads away from the item turned back), keeping its
  // room from the labels planned there too; where there is
  // none either, where the drawing alone sends it (the nearest place as above
  // that need not read as its own), or where Place puts it.
  QPoint Place(const Canvas& c, QPoint at, const QString& text, const std::vector<Shift>& ways,
               const KeepOff& keep, WayOrder order = WayOrder::Nearest);
  // Place, with the drawing, for a text that stands under `over` (the cell
  // of its item's text placed just before it) as one label with it, as a
  // quasi wall's reduction under its multiplier: it stands at `at`, or just
  // under `over` (a tenth of an em below its cell) where its place at `at`
  // runs into it. There it runs into no text, not even `over`, and reads as
  // its item's with `over`: wherever it runs into no other text and meets no
  // other item's area it stays; else it goes where Place puts it.
  QPoint PlaceUnder(const Canvas& c, const TextCellBox& over, QPoint at, const QString& text,
                    const std::vector<Shift>& ways, const KeepOff& keep, WayOrder order = WayOrder::Nearest);

 private:
  // Boxes filed by where they stand (in square buckets of the page), so that
  // a search asks only those near its own box.
  class BoxIndex {
   public:
    void Insert(int id, const QRect& box);
    // The ids of every box that may meet `query` (some that do not, too),
    // each once, into `out`.
    void Near(const QRect& query, std::vector<int>& out) const;

   private:
    struct Entry {
      int Id, Next;
    };
    std::vector<int> first_;  // each bucket's last entry filed, -1 for none
    std::vector<Entry> entries_;
    std::vector<int> wide_;  // boxes over too many buckets or off the grid, asked by every search
    int count_ = 0;
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t search_ = 0;
  };
  struct Area {
    QRect Box;
    int Owner;
    ItemKind Kind;
  };
  // The move along `way` that clears every text taken, stepping past each in
  // turn, given up at `best`.
  int StepClear(const TextCellBox& cell, Shift way, int best) const;
  // Where Place (without the drawing) puts `cell`, which runs into a text
  // taken; nothing taken.
  TextCellBox Cleared(const TextCellBox& cell, const std::vector<Shift>& ways, const QRect& within,
                      WayOrder order) const;
  // The first plan of `owner` dropped: its text is being placed.
  void DropPlan(int owner);
  // Place with the drawing, for `cell` at `at`, its plan dropped.
  QPoint Settle(const TextCellBox& cell, QPoint at, const std::vector<Shift>& ways, const KeepOff& keep,
                WayOrder order);
  // The texts taken that `cell` may run into, into `out`.
  void TakenNear(const TextCellBox& cell, std::vector<int>& out) const;
  // How a place found off the drawing must read: as anything, as its own
  // item's, or as its own item's and clear of the labels planned.
  enum class Reading { Any, Own, OwnAndPlans };
  // The nearest place from `start` (`from` steps on) within `keep.Reach`
  // along `ways` that keeps its room from the texts, meets no area and reads
  // as `reading` asks, short of an area `start` does not meet; false where
  // there is none.
  bool NearestOffAreas(const TextCellBox& start, const std::vector<Shift>& ways, int from, const KeepOff& keep,
                       Reading reading, WayOrder order, TextCellBox& found) const;
  struct Planned {
    TextCellBox Cell;
    int Owner;
  };

  std::vector<TextCellBox> taken_;
  std::vector<Area> areas_;
  std::vector<Planned> planned_;
  BoxIndex takenIndex_;
  BoxIndex areaIndex_;
  std::unordered_map<int, std::vector<int>> areasOf_;  // each item's areas, in the order kept
};
