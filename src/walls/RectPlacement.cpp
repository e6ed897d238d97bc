#include "walls/RectPlacement.h"

#include <algorithm>
#include <utility>

#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "draw/PlanCoords.h"
#include "plan/TwoPressInput.h"

namespace {

// A count as far as it can be trusted: within 0..capacity.
int CheckedCount(int count) { return std::clamp(count, 0, kRectCapacity); }

bool PageInUse(const ProjectData& p, WallPage page, Floor floor) {
  return IsRectPage(page) && p.ActivePageCode == WallPageCode(page, floor);
}

// Lower-left corner first: X1 <= X2 and Y1 >= Y2 (y grows downward).
void OrderCorners(int& x1, int& y1, int& x2, int& y2) {
  if (x1 >= x2) std::swap(x1, x2);
  if (y1 <= y2) std::swap(y1, y2);
}

bool Holds(const PlacedRect& r, int x, int y) { return r.X1 <= x && x <= r.X2 && r.Y2 <= y && y <= r.Y1; }

bool IsEmptySlot(const PlacedRect& r) { return r.X1 == 0 && r.Y1 == 0 && r.X2 == 0 && r.Y2 == 0; }

// Kinds a new rectangle of the page is tested for overlap with.
bool OverlapTested(WallPage page, Floor floor, int kind) {
  if (page != WallPage::CentroidRects) return true;
  if (floor == Floor1F) return kind >= 1 && kind <= 5;
  return kind == 4 || kind == 5;
}

struct Range {
  int Lo, Hi;
  int operator()(int v) const { return std::clamp(v, Lo, Hi); }
};
constexpr Range kGridX{kGridLeft, kGridRight};    // X0..X19
constexpr Range kGridY{kGridTop, kGridBottom};    // Y27..Y0
constexpr Range kSnapX{kSnapMin, kSnapMaxX};      // one module into the left margin
constexpr Range kSnapY{kSnapMin, kSnapMaxY};      // one module below Y0

}  // namespace

bool IsRectPage(WallPage page) {
  return page == WallPage::QuarterRects || page == WallPage::StructBlocks || page == WallPage::CentroidRects;
}

namespace {

template <class Project>
auto& ListOf(Project& p, WallPage page, Floor floor) {
  switch (page) {
    case WallPage::QuarterRects: return p.QuarterRects[floor];
    case WallPage::StructBlocks: return p.StructBlocks[floor];
    default: return p.CentroidRects[floor];
  }
}

template <class Project>
auto& CountOf(Project& p, WallPage page, Floor floor) {
  switch (page) {
    case WallPage::QuarterRects: return p.QuarterRectCount[floor];
    case WallPage::StructBlocks: return p.StructBlockCount[floor];
    default: return p.CentroidRectCount[floor];
  }
}

}  // namespace

RectList& RectsOf(ProjectData& p, WallPage page, Floor floor) { return ListOf(p, page, floor); }
const RectList& RectsOf(const ProjectData& p, WallPage page, Floor floor) { return ListOf(p, page, floor); }
int& RectCountOf(ProjectData& p, WallPage page, Floor floor) { return CountOf(p, page, floor); }
int RectCountOf(const ProjectData& p, WallPage page, Floor floor) { return CountOf(p, page, floor); }

int CentroidKindOfRow(Floor floor, int row) {
  if (floor == Floor1F) return row >= 0 && row <= 6 ? row + 1 : 0;
  static constexpr int kUpperKinds[3] = {4, 5, 8};
  return row >= 0 && row <= 2 ? kUpperKinds[row] : 0;
}

LimitPieces RectLimitPieces(WallPage page, Floor floor) {
  const bool upper = floor == Floor2F;
  QString list, tail;
  switch (page) {
    case WallPage::QuarterRects:
      list = upper ? QStringLiteral("1/4矩形・2階屋根小屋裏") : QStringLiteral("1/4矩形・1階屋根2階床");
      tail = upper ? QStringLiteral("2階屋根・小屋裏を削除してください！")
                   : QStringLiteral("1階屋根・2階床を削除してください！");
      break;
    case WallPage::StructBlocks:
      list = upper ? QStringLiteral("2階ブロック") : QStringLiteral("1階ブロック");
      tail = upper ? QStringLiteral("2階ブロックを削除してください！") : QStringLiteral("1階ブロックを削除してください！");
      break;
    default:
      list = QStringLiteral("重心矩形");
      tail = upper ? QStringLiteral("2階屋根・2階床を削除してください！")
                   : QStringLiteral("1階屋根・2階床を削除してください！");
      break;
  }
  return {list + QStringLiteral("の入力制限20個に達しました。\r"), list + QStringLiteral("の入力制限20個を越えました。\r"),
          tail};
}

bool RectBandShown(const ProjectData& p, WallPage page, Floor floor, bool toolDown) {
  return PageInUse(p, page, floor) && p.ClickCount == 1 && toolDown;
}

bool RectMouseDown(ProjectData& p, WallPage page, Floor floor, Qt::MouseButton button, int x, int y,
                   const RectTool& tool) {
  if (button == Qt::MiddleButton) {
    // Counted on every plan whatever the page: its parity picks the wheel's axis at 200 %.
    ++p.MiddleClickCount;
    return false;
  }
  if (!PageInUse(p, page, floor)) return false;

  if (button == Qt::RightButton) {
    // Deletion only when idle: a pending first point stays.
    if (p.ClickCount != 0 || !tool.Down) return false;
    const SnappedPoint s = SnapMousePoint(x, y, p.ZoomPercent);
    DeleteRectsAt(p, page, floor, s.PlanX, s.PlanY);
    return true;
  }
  if (button != Qt::LeftButton) return false;

  // A press with the tool up starts nothing; it still ends a first point that
  // is pending, as a second press that stores nothing.
  if (p.ClickCount == 0 && !tool.Down) return false;
  ++p.ClickCount;
  const SnappedPoint s = SnapMousePoint(x, y, p.ZoomPercent);
  if (p.ClickCount == 2 && tool.Down)
    CompleteRect(p, page, floor, s.PlanX, s.PlanY, tool.KindRow);
  else if (p.ClickCount == 1 && tool.Down)
    TakeFirstPoint(p, s, x, y);
  // Every second press ends the input, whether the rectangle was stored or not.
  if (p.ClickCount >= 2) p.ClickCount = 0;
  return true;
}

bool RectMouseMove(ProjectData& p, WallPage page, Floor floor, int x, int y, bool toolDown) {
  if (!RectBandShown(p, page, floor, toolDown)) return false;
  p.CursorX = x;
  p.CursorY = y;
  return true;
}

bool CompleteRect(ProjectData& p, WallPage page, Floor floor, int x2, int y2, int kindRow) {
  if (!IsRectPage(page)) return false;
  p.ClickX2 = x2;
  p.ClickY2 = y2;
  OrderCorners(p.ClickX1, p.ClickY1, p.ClickX2, p.ClickY2);

  int kind = 1;
  if (page == WallPage::CentroidRects) {
    kind = CentroidKindOfRow(floor, kindRow);
    if (kind == 0) return false;  // no weight kind chosen: nothing to store
  }

  p.PlacementAccepted = 1;
  CheckRectOverlap(p, page, floor, kind);
  if (p.PlacementAccepted == 0) {
    p.PlacementAccepted = 1;
    return false;
  }

  const PlacedRect r = ClampRectForStorage(page, floor, PlacedRect{p.ClickX1, p.ClickY1, p.ClickX2, p.ClickY2});
  int& count = RectCountOf(p, page, floor);
  const int newCount = CheckedCount(count) + 1;
  const PlacementLimit limit = LimitFor(newCount, kRectCapacity);
  ShowLimitMessage(p, RectLimitPieces(page, floor), limit);
  if (limit == PlacementLimit::Exceeded) return false;

  PlacedRect& slot = RectsOf(p, page, floor)[static_cast<std::size_t>(newCount)];
  slot.X1 = r.X1;
  slot.Y1 = r.Y1;
  slot.X2 = r.X2;
  slot.Y2 = r.Y2;
  // The 1F structural blocks leave their Kind as the slot has it.
  if (!(page == WallPage::StructBlocks && floor == Floor1F)) slot.Kind = kind;
  count = newCount;
  MarkEdited(p);
  return true;
}

unsigned RectOverlapTests(const PlacedRect& e, const PlacedRect& n) {
  const bool held[9] = {
      e.X1 <= n.X1 && e.Y1 >= n.Y1 && e.X2 > n.X1 && e.Y2 < n.Y1,  // lower-left corner of n in e
      e.X1 >= n.X1 && e.Y1 <= n.Y1 && e.X2 <= n.X2 && e.Y2 >= n.Y2,  // e within n
      e.X1 < n.X2 && e.Y1 > n.Y2 && e.X2 > n.X2 && e.Y2 < n.Y2,      // upper-right corner of n inside e
      e.X1 < n.X1 && e.X2 > n.X1 && e.Y1 > n.Y2 && e.Y2 < n.Y2,      // upper-left corner of n inside e
      e.Y1 > n.Y1 && e.Y2 < n.Y1 && e.X1 < n.X2 && e.X2 > n.X2,      // lower-right corner of n inside e
      e.X1 < n.X1 && e.Y1 <= n.Y1 && e.X2 > n.X1 && e.Y2 >= n.Y2,    // left edge of n across e
      e.X1 < n.X2 && e.Y1 <= n.Y1 && e.X2 >= n.X2 && e.Y2 >= n.Y2,   // right edge of n across e
      e.X1 >= n.X1 && e.X2 <= n.X2 && e.Y1 > n.Y2 && e.Y2 <= n.Y2,   // upper edge of n across e
      e.X1 >= n.X1 && e.X2 <= n.X2 && e.Y1 > n.Y1 && e.Y2 < n.Y1,    // lower edge of n across e
  };
  unsigned bits = 0;
  for (unsigned t = 0; t < 9; ++t)
    if (held[t]) bits |= 1u << t;
  return bits;
}

int CheckRectOverlap(ProjectData& p, WallPage page, Floor floor, int kind) {
  if (!PageInUse(p, page, floor) || !OverlapTested(page, floor, kind)) return 0;
  const PlacedRect n{p.ClickX1, p.ClickY1, p.ClickX2, p.ClickY2};
  const RectList& list = RectsOf(p, page, floor);
  const int count = CheckedCount(RectCountOf(p, page, floor));
  int messages = 0;
  for (int i = 1; i <= count; ++i) {
    const unsigned bits = RectOverlapTests(list[static_cast<std::size_t>(i)], n);
    for (unsigned t = 0; t < 9; ++t) {
      if (!(bits & (1u << t))) continue;
      // One message for every test that holds: one overlap may be told several times.
      Ui().ShowMessage(kRectOverlapMessage);
      p.PlacementAccepted = 0;
      ++messages;
    }
  }
  return messages;
}

PlacedRect ClampRectForStorage(WallPage page, Floor floor, PlacedRect r) {
  switch (page) {
    case WallPage::QuarterRects:
      // The lower-left corner is kept on the grid, and the upper-right one with it.
      r.X1 = kGridX(r.X1);
      r.Y1 = kGridY(r.Y1);
      r.X2 = kGridX(r.X2);
      r.Y2 = kGridY(r.Y2);
      break;
    case WallPage::StructBlocks:
      // The upper-right corner is kept on the grid; the left and lower edges
      // stay where they were drawn, which never overtakes it.
      r.X2 = kGridX(r.X2);
      r.Y2 = kGridY(r.Y2);
      break;
    case WallPage::CentroidRects:
      if (floor == Floor1F) {
        r.X1 = kSnapX(r.X1);
        r.Y1 = kSnapY(r.Y1);
        r.X2 = kSnapX(r.X2);
        r.Y2 = kSnapY(r.Y2);
      } else {
        r.X1 = kGridX(r.X1);
        r.Y1 = kGridY(r.Y1);
        r.X2 = kGridX(r.X2);
        r.Y2 = kGridY(r.Y2);
      }
      break;
    default:
      break;
  }
  OrderCorners(r.X1, r.Y1, r.X2, r.Y2);
  return r;
}

int DeleteRectsAt(ProjectData& p, WallPage page, Floor floor, int x, int y) {
  if (!PageInUse(p, page, floor)) return 0;
  RectList& list = RectsOf(p, page, floor);
  int& count = RectCountOf(p, page, floor);
  // Every slot, not only those up to the count: each rectangle holding the point goes.
  int deleted = 0;
  for (std::size_t i = 1; i < list.size(); ++i) {
    if (!Holds(list[i], x, y)) continue;
    list[i] = PlacedRect{};
    ++deleted;
    count = std::max(0, count - 1);
  }
  // The rest move down in their order; every later slot is all zero.
  std::size_t to = 1;
  for (std::size_t from = 1; from < list.size(); ++from) {
    if (IsEmptySlot(list[from])) continue;
    if (to != from) list[to] = list[from];
    ++to;
  }
  for (; to < list.size(); ++to) list[to] = PlacedRect{};
  if (deleted > 0) MarkEdited(p);
  return deleted;
}
