#include "plan/KeyPlanInput.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "draw/Canvas.h"
#include "draw/PlanCoords.h"
#include "plan/TwoPressInput.h"
#include "plan/SegmentOverlap.h"

namespace {

int ClampX(int x) { return std::clamp(x, kGridLeft, kGridRight); }
int ClampY(int y) { return std::clamp(y, kGridTop, kGridBottom); }
bool InsideGrid(int x, int y) { return x == ClampX(x) && y == ClampY(y); }

bool IsSegmentMode(KeyPlanMode mode) { return mode == KeyPlanMode::Wall || mode == KeyPlanMode::Opening; }

bool PageMatches(const ProjectData& p, Floor floor) { return p.ActivePageCode == KeyPlanPageCode(floor); }

// A count as far as it can be trusted: within 0..capacity.
int CheckedCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Size code of a row of the size list: "90" 1, "105" 2, "120" 3.
int SizeCodeOfRow(int row) { return std::clamp(row, 0, 2) + 1; }

// Kind of an opening by the row of the kind list: "戸（掃出し）" 2, "マド" 3.
int OpeningKindOfRow(int row) { return row == 1 ? 3 : 2; }

SegmentLists<PlanSegment> SegmentListsOf(ProjectData& p, Floor floor, KeyPlanMode mode) {
  if (mode == KeyPlanMode::Opening)
    return ListsOf(p.Openings[floor][DirX], p.OpeningCount[floor][DirX], p.Openings[floor][DirY],
                   p.OpeningCount[floor][DirY]);
  return ListsOf(p.PlanWalls[floor][DirX], p.PlanWallCount[floor][DirX], p.PlanWalls[floor][DirY],
                 p.PlanWallCount[floor][DirY]);
}

}  // namespace

LimitPieces PlanWallLimitPieces(Floor floor, Dir dir) {
  return DirectionalLimitPieces(floor, dir, QStringLiteral("非耐力壁"), QStringLiteral("非耐力壁"));
}

LimitPieces OpeningLimitPieces(Floor floor, Dir dir) {
  return DirectionalLimitPieces(floor, dir, QStringLiteral("開口"), QStringLiteral("開口"));
}

LimitPieces ColumnLimitPieces() {
  return {QStringLiteral("柱の入力制限100個に達しました。\r"), QStringLiteral("柱の入力制限100個を越えました。\r"),
          QStringLiteral("不要な柱を削除してください！")};
}

LimitPieces RoomNameLimitPieces() {
  return {QStringLiteral("室名の入力数が50個に達しました。\r"), QStringLiteral("室名の入力数が50個を越えました。\r"),
          QStringLiteral("不要な室名を削除してください！")};
}

bool KeyPlanMouseDown(ProjectData& p, Floor floor, Qt::MouseButton button, int x, int y, const KeyPlanTool& tool) {
  const KeyPlanMode mode = tool.Mode;
  if (button == Qt::MiddleButton) {
    // Counted on every plan whatever the page: its parity picks the wheel's axis at 200 %.
    ++p.MiddleClickCount;
    return false;
  }
  if (button == Qt::RightButton) {
    if (!PageMatches(p, floor)) return false;
    const SnappedPoint s = SnapMousePoint(x, y, p.ZoomPercent);
    bool repaint = false;
    if (mode == KeyPlanMode::Column) {
      DeleteColumnAt(p, floor, s.PlanX, s.PlanY);
      repaint = true;
    }
    if (mode == KeyPlanMode::RoomName) {
      DeleteRoomNameAt(p, floor, s.PlanX, s.PlanY);
      repaint = true;
    }
    // With a first wall or opening point pending nothing is deleted and the point stays.
    if (p.ClickCount == 0 && mode == KeyPlanMode::Wall) {
      DeletePlanWallAt(p, floor, s.PlanX, s.PlanY);
      repaint = true;
    }
    if (p.ClickCount == 0 && mode == KeyPlanMode::Opening) {
      DeleteOpeningAt(p, floor, s.PlanX, s.PlanY);
      repaint = true;
    }
    return repaint;
  }
  if (button != Qt::LeftButton) return false;

  bool repaint = false;
  if (PageMatches(p, floor) && IsSegmentMode(mode)) ++p.ClickCount;
  if (IsSegmentMode(mode)) {
    const SnappedPoint s = SnapMousePoint(x, y, p.ZoomPercent);
    if (p.ClickCount == 2)
      repaint = CompleteKeyPlanSegment(p, floor, mode, tool.KindRow, s.PlanX, s.PlanY);
    else if (p.ClickCount == 1)
      TakeFirstPoint(p, s, x, y);
  }
  if (mode == KeyPlanMode::Column) {
    const SnappedPoint s = SnapMousePoint(x, y, p.ZoomPercent);
    repaint = PlaceColumn(p, floor, s.PlanX, s.PlanY, tool.SizeRow);
  }
  if (mode == KeyPlanMode::RoomName) {
    const SnappedPoint s = SnapMousePoint(x, y, p.ZoomPercent);
    PlaceRoomName(p, floor, s.PlanX, s.PlanY);
    repaint = true;
  }
  // Every second press ends the input, whether the element was stored, dropped or refused.
  if (p.ClickCount == 2) p.ClickCount = 0;
  return repaint;
}

bool KeyPlanMouseMove(ProjectData& p, Floor floor, int x, int y, KeyPlanMode mode) {
  if (!PageMatches(p, floor) || p.ClickCount != 1 || !IsSegmentMode(mode)) return false;
  p.CursorX = x;
  p.CursorY = y;
  return true;
}

void DrawRubberBand(Canvas& c, const ProjectData& p, Floor floor, KeyPlanMode mode) {
  if (!PageMatches(p, floor) || p.ClickCount != 1 || !IsSegmentMode(mode)) return;
  c.SetPen(CanvasPen{clAqua, 2, PenStyle::Solid, PenMode::Xor});
  c.SetBrush(CanvasBrush{clAqua, BrushStyle::Solid});
  c.Line(p.RubberBandAnchorX, p.RubberBandAnchorY, p.CursorX, p.CursorY);
}

bool CompleteKeyPlanSegment(ProjectData& p, Floor floor, KeyPlanMode mode, int kindRow, int x2, int y2) {
  p.ClickX2 = x2;
  p.ClickY2 = y2;
  // Along X when |dx| >= |dy| (a tie too); the element keeps the line of the first press.
  const Dir dir = std::abs(p.ClickX2 - p.ClickX1) >= std::abs(p.ClickY2 - p.ClickY1) ? DirX : DirY;
  if (dir == DirX) {
    p.ClickY2 = p.ClickY1;
    if (p.ClickX1 >= p.ClickX2) std::swap(p.ClickX1, p.ClickX2);
  } else {
    p.ClickX2 = p.ClickX1;
    if (p.ClickY1 <= p.ClickY2) std::swap(p.ClickY1, p.ClickY2);
  }
  // At least 16 px, half a module, between the ends as stored: a shorter
  // element, also one pressed partly or wholly in the margin, is dropped
  // without a word.
  const int x1s = ClampX(p.ClickX1), y1s = ClampY(p.ClickY1), x2s = ClampX(p.ClickX2), y2s = ClampY(p.ClickY2);
  const bool longEnough = dir == DirX ? x2s > x1s + 15 : y2s < y1s - 15;
  if (!longEnough) return false;

  // The overlap rules of the mode's lists (CutOverlappingPlanWalls,
  // CutOverlappingOpenings) see the element before the storage clamp; they run
  // on copies, which are committed only when the element is stored.
  const LimitPieces pieces = mode == KeyPlanMode::Opening ? OpeningLimitPieces(floor, dir) : PlanWallLimitPieces(floor, dir);
  PlanSegment* slot = PlaceSegment(p, SegmentListsOf(p, floor, mode), dir,
                                   SegmentEnds{p.ClickX1, p.ClickY1, p.ClickX2, p.ClickY2}, pieces);
  if (!slot) return false;
  slot->X1 = x1s;
  slot->Y1 = y1s;
  slot->X2 = x2s;
  slot->Y2 = y2s;
  if (mode == KeyPlanMode::Opening) slot->Kind = OpeningKindOfRow(kindRow);
  return true;
}

bool CheckColumnOverwrite(ProjectData& p, Floor floor, int x, int y, int sizeRow) {
  ColumnList& columns = p.Columns[floor];
  const int count = CheckedCount(p.ColumnCount[floor], kColumnCapacity);
  // Compared at the point where a column would be stored, so a press in the
  // margin beside a column on the grid's edge finds that column.
  const int cx = ClampX(x), cy = ClampY(y);
  bool overwritten = false;
  for (int i = 1; i <= count; ++i) {
    PlanColumn& c = columns[static_cast<std::size_t>(i)];
    if (c.X != cx || c.Y != cy) continue;
    Ui().ShowMessage(kColumnOverwriteMessage);
    p.PlacementAccepted = 0;
    if (c.Size != SizeCodeOfRow(sizeRow)) MarkEdited(p);
    c.Size = SizeCodeOfRow(sizeRow);
    overwritten = true;
  }
  return overwritten;
}

// A column or room-name press leaves ClickX1, ClickY1 alone: they hold a
// pending first wall or opening point, which the next wall press completes.
bool PlaceColumn(ProjectData& p, Floor floor, int x, int y, int sizeRow) {
  const bool overwritten = CheckColumnOverwrite(p, floor, x, y, sizeRow);
  if (p.PlacementAccepted == 0) {
    p.PlacementAccepted = 1;
    return overwritten;
  }
  ColumnList& columns = p.Columns[floor];
  int& count = p.ColumnCount[floor];
  const int newCount = CheckedCount(count, kColumnCapacity) + 1;
  const PlacementLimit limit = LimitFor(newCount, kColumnCapacity);
  ShowLimitMessage(p, ColumnLimitPieces(), limit);
  if (limit == PlacementLimit::Exceeded) return false;

  PlanColumn& c = columns[static_cast<std::size_t>(newCount)];
  c.X = ClampX(x);
  c.Y = ClampY(y);
  c.Size = SizeCodeOfRow(sizeRow);
  count = static_cast<int>(std::count_if(columns.begin() + 1, columns.end(),
                                         [](const PlanColumn& k) { return k.X > 0 && k.Y > 0; }));
  MarkEdited(p);
  return true;
}

void PlaceRoomName(ProjectData& p, Floor floor, int x, int y) {
  const int sx = ClampX(x), sy = ClampY(y);
  int& count = p.RoomNameCount[floor];
  const int newCount = CheckedCount(count, kRoomNameCapacity) + 1;
  const PlacementLimit limit = LimitFor(newCount, kRoomNameCapacity);
  ShowLimitMessage(p, RoomNameLimitPieces(), limit);
  if (limit == PlacementLimit::Exceeded) return;
  // The dialog leaves the name it shows in CurrentRoomName.
  if (!Ui().RunModal(ModalForm::RoomName)) return;
  RoomLabel& label = p.RoomNames[floor][static_cast<std::size_t>(newCount)];
  label.X = QString::number(sx);
  label.Y = QString::number(sy);
  label.Name = p.CurrentRoomName;
  count = newCount;
  MarkEdited(p);
}

void DeleteColumnAt(ProjectData& p, Floor floor, int x, int y) {
  ColumnList& columns = p.Columns[floor];
  int& count = p.ColumnCount[floor];
  for (std::size_t i = 1; i < columns.size(); ++i) {
    PlanColumn& c = columns[i];
    if (c.X != x || c.Y != y) continue;
    c.X = c.Y = c.Size = 0;
    count = std::max(0, count - 1);
    MarkEdited(p);
  }
  // An empty slot takes the position and size of the next; the check's fields stay.
  const std::size_t last = columns.size() - 1;
  for (std::size_t pass = 1; pass < last; ++pass) {
    for (std::size_t j = 1; j < last; ++j) {
      PlanColumn& c = columns[j];
      if (InsideGrid(c.X, c.Y)) continue;
      PlanColumn& next = columns[j + 1];
      c.X = next.X;
      c.Y = next.Y;
      c.Size = next.Size;
      next.X = next.Y = next.Size = 0;
    }
  }
}

void DeletePlanWallAt(ProjectData& p, Floor floor, int x, int y) {
  if (DeleteSegmentsAt(SegmentListsOf(p, floor, KeyPlanMode::Wall), x, y) > 0) MarkEdited(p);
}

void DeleteOpeningAt(ProjectData& p, Floor floor, int x, int y) {
  if (DeleteSegmentsAt(SegmentListsOf(p, floor, KeyPlanMode::Opening), x, y) > 0) MarkEdited(p);
}

void DeleteRoomNameAt(ProjectData& p, Floor floor, int x, int y) {
  RoomLabelList& labels = p.RoomNames[floor];
  int& count = p.RoomNameCount[floor];
  // A position that is no whole number (only a damaged file holds one) is
  // neither hit nor taken for an empty slot.
  auto position = [](const RoomLabel& l) -> std::optional<std::pair<int, int>> {
    const std::optional<int> rx = ParseInt(l.X), ry = ParseInt(l.Y);
    if (!rx || !ry) return std::nullopt;
    return std::pair{*rx, *ry};
  };
  // A name is hit by a press on its point or on the lattice points around it.
  for (std::size_t i = 1; i < labels.size(); ++i) {
    RoomLabel& l = labels[i];
    const auto at = position(l);
    if (!at) continue;
    const long long rx = at->first, ry = at->second;
    if (x < rx - 8 || x > rx + 8 || y < ry - 8 || y > ry + 8) continue;
    l = RoomLabel{QStringLiteral("0"), QStringLiteral("0"), QString()};
    count = std::max(0, count - 1);
    MarkEdited(p);
  }
  const std::size_t last = labels.size() - 1;
  for (std::size_t pass = 1; pass < last; ++pass) {
    for (std::size_t j = 1; j < last; ++j) {
      const auto at = position(labels[j]);
      if (!at || InsideGrid(at->first, at->second)) continue;
      labels[j] = labels[j + 1];
      labels[j + 1] = RoomLabel{QStringLiteral("0"), QStringLiteral("0"), QString()};
    }
  }
}
