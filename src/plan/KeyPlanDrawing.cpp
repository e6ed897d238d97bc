/*
 * Draws a key-plan page onto a Canvas from the project's lists. Each list routine clamps its count
 * into 0..capacity, walks slots 1..n and hands each element to a single drawer, which maps plan
 * coordinates to the screen by the zoom. Only 200 % takes the enlarged mapping and sizes, while
 * walls and lower-floor openings use BoundedPlanValue instead of the mapping at other zooms.
 * DrawKeyPlanPage fixes the order, so later layers paint over earlier ones.
 */
#include "plan/KeyPlanDrawing.h"

#include <algorithm>
#include <cmath>

#include "model/Numbers.h"
#include "model/ProjectData.h"
#include "draw/Canvas.h"
#include "draw/PlanCoords.h"
#include "draw/PlanGrids.h"

namespace {

// Only exactly 200 counts, so every other zoom, 100 among them, takes the drawers' smaller sizes.
bool At200(int zoomPercent) { return zoomPercent == 200; }

int Bounded(int v) { return BoundedPlanValue(v); }

int Map(int v, int zoomPercent) { return PlanToScreen(v, zoomPercent); }

// Midpoint of an opening along its direction, an exact half going to the even neighbour.
int Midpoint(int a, int b) {
  const int lo = std::min(a, b);
  return lo + static_cast<int>(std::nearbyint(std::abs(b - a) / 2.0));
}

// A negative count draws nothing, and a count above capacity draws only the capacity's slots.
int CheckedCount(int count, int capacity) { return std::clamp(count, 0, capacity); }

// Codes outside 1..3 give an empty text, which makes DrawColumns skip that column's square and
// label.
QString SizeText(int sizeCode) {
  switch (sizeCode) {
    case 1: return QStringLiteral("90");
    case 2: return QStringLiteral("105");
    case 3: return QStringLiteral("120");
    default: return {};
  }
}

void SetPlanFont(Canvas& c, int points) {
  c.SetFont({kPlanTextFace, points, clBlack});
  c.SetClearBrush();
}

}  // namespace

// --- Single drawers ---

void DrawPlanWallX(Canvas& c, int zoom, int x1, int y1, int x2, int y2) {
  c.SetSolidPen(clNavy, 1);
  c.SetSolidBrush(clNavy);
  if (At200(zoom)) {
    const int y = Map(y1, zoom);
    // At 200 % the bar is 8 px thick and 5 px short of each end; otherwise it is about 5 px thick
    // and 3 px short.
    c.Rectangle(Map(x1, zoom) + 5, y - 4, Map(x2, zoom) - 5, y + 4);
  } else {
    x1 = Bounded(x1), y1 = Bounded(y1), x2 = Bounded(x2);
    c.Rectangle(x1 + 3, y1 - 2, x2 - 3, y1 + 3);
  }
}

void DrawPlanWallY(Canvas& c, int zoom, int x1, int y1, int x2, int y2) {
  c.SetSolidPen(clNavy, 1);
  c.SetSolidBrush(clNavy);
  if (At200(zoom)) {
    const int x = Map(x1, zoom);
    // Y segments are stored with Y1 the larger value, because CompleteKeyPlanSegment swaps them,
    // so the bar spans from the y2 end to the y1 end, 5 px short of each.
    c.Rectangle(x - 4, Map(y2, zoom) + 5, x + 4, Map(y1, zoom) - 5);
  } else {
    x1 = Bounded(x1), y1 = Bounded(y1), y2 = Bounded(y2);
    c.Rectangle(x1 - 3, y2 + 3, x1 + 3, y1 - 3);
  }
}

void DrawOpeningX(Canvas& c, int zoom, int x1, int y1, int x2, int y2, int kind) {
  c.SetSolidPen(clGreen, 3);
  // The pen is set before the check, so an unknown kind still leaves it green and 3 px wide.
  if (kind < 1 || kind > 3) return;
  const int inset = At200(zoom) ? 5 : 3;
  x1 = Map(x1, zoom);
  y1 = Map(y1, zoom);
  x2 = Map(x2, zoom);
  y2 = Map(y2, zoom);
  c.Line(x1 + inset, y1, x2 - inset, y2);
  const int m = Midpoint(x1, x2);
  // Door ticks sit at m − 2 and m + 3, 5 px apart, and cross the line from 4 px on one side to 4
  // px on the other.
  if (kind == 2) {
    c.Line(m - 2, y1 + 4, m - 2, y2 - 4);
    c.Line(m + 3, y1 + 4, m + 3, y2 - 4);
  } else if (kind == 3) {
    c.Line(m, y1 + 4, m, y2 - 4);
  }
}

void DrawOpeningY(Canvas& c, int zoom, int x1, int y1, int x2, int y2, int kind) {
  c.SetSolidPen(clGreen, 3);
  if (kind < 1 || kind > 3) return;
  const int inset = At200(zoom) ? 5 : 3;
  x1 = Map(x1, zoom);
  y1 = Map(y1, zoom);
  x2 = Map(x2, zoom);
  y2 = Map(y2, zoom);
  // With Y1 the larger end, y1 − inset and y2 + inset both move inward.
  c.Line(x1, y1 - inset, x2, y2 + inset);
  const int m = Midpoint(y1, y2);
  if (kind == 2) {
    c.Line(x1 - 4, m - 2, x1 + 4, m - 2);
    c.Line(x1 - 4, m + 3, x1 + 4, m + 3);
  } else if (kind == 3) {
    c.Line(x1 - 4, m, x1 + 4, m);
  }
}

// --- Lists ---

void DrawPlanWalls(Canvas& c, const ProjectData& p, Floor f, Dir d) {
  const SegmentList& list = p.PlanWalls[f][d];
  const int n = CheckedCount(p.PlanWallCount[f][d], kSegmentCapacity);
  for (int i = 1; i <= n; ++i) {
    const PlanSegment& s = list[i];
    if (d == DirX)
      DrawPlanWallX(c, p.ZoomPercent, s.X1, s.Y1, s.X2, s.Y2);
    else
      DrawPlanWallY(c, p.ZoomPercent, s.X1, s.Y1, s.X2, s.Y2);
  }
}

void DrawOpenings(Canvas& c, const ProjectData& p, Floor f, Dir d) {
  const SegmentList& list = p.Openings[f][d];
  const int n = CheckedCount(p.OpeningCount[f][d], kSegmentCapacity);
  for (int i = 1; i <= n; ++i) {
    const PlanSegment& s = list[i];
    if (d == DirX)
      DrawOpeningX(c, p.ZoomPercent, s.X1, s.Y1, s.X2, s.Y2, s.Kind);
    else
      DrawOpeningY(c, p.ZoomPercent, s.X1, s.Y1, s.X2, s.Y2, s.Kind);
  }
}

void DrawColumns(Canvas& c, const ProjectData& p, Floor f) {
  const ColumnList& list = p.Columns[f];
  const int n = CheckedCount(p.ColumnCount[f], kColumnCapacity);
  const int zoom = p.ZoomPercent;
  bool legend = false;
  for (int i = 1; i <= n; ++i) {
    const PlanColumn& col = list[i];
    if (col.X < kGridLeft || col.X > kGridRight || col.Y < kGridTop || col.Y > kGridBottom) continue;
    const QString size = SizeText(col.Size);
    // Only 100 and 200 draw columns. At 100 the coordinates are used unmapped, and the legend is
    // requested before the size check, so even a column with an unknown size brings the legend.
    if (zoom == 100) {
      legend = true;
      if (size.isEmpty()) continue;
      c.SetSolidPen(clFuchsia, 2);
      c.SetClearBrush();
      c.Rectangle(col.X - 4, col.Y - 4, col.X + 6, col.Y + 6);
      // The navy circle marks size code 2 on the upper floor only, at 100 %.
      if (f == Floor2F && col.Size == 2) {
        c.SetPenColor(clNavy);
        c.SetClearBrush();
        c.Ellipse(col.X - 8, col.Y - 8, col.X + 9, col.Y + 9);
      }
      SetPlanFont(c, 10);
      // The two-digit 90 starts 17 px to the left, and the three-digit sizes start 25 px to the
      // left.
      c.TextOut(col.X - (col.Size == 1 ? 17 : 25), col.Y - 16, size);
    } else if (zoom == 200) {
      if (size.isEmpty()) continue;
      const int x = Map(col.X, zoom), y = Map(col.Y, zoom);
      c.SetSolidPen(clFuchsia, 2);
      c.SetClearBrush();
      c.Rectangle(x - 6, y - 6, x + 8, y + 8);
      SetPlanFont(c, 10);
      // At 200 % only the lower floor's 90 moves in to 19 px.
      c.TextOut(x - (f == Floor1F && col.Size == 1 ? 19 : 25), y - 18, size);
    }
  }
  // The legend explains every column alike; it is drawn once when at least one
  // column of the grid area was met at 100 %.
  if (legend) {
    c.SetSolidPen(clFuchsia, 2);
    c.SetClearBrush();
    // The legend sits at fixed screen coordinates that the zoom does not map.
    c.Rectangle(724, 892, 734, 902);
    SetPlanFont(c, 12);
    c.TextOut(737, 856, QStringLiteral("凡例"));
    SetPlanFont(c, f == Floor1F ? 12 : 10);
    c.TextOut(738, 878, QStringLiteral("90:柱の小径を示す"));
  }
}

RoomNameDrawResult DrawRoomNames(Canvas& c, const ProjectData& p, Floor f) {
  RoomNameDrawResult result;
  const RoomLabelList& list = p.RoomNames[f];
  const int n = CheckedCount(p.RoomNameCount[f], kRoomNameCapacity);
  for (int i = 1; i <= n; ++i) {
    const RoomLabel& label = list[i];
    const std::optional<int> x = ParseInt(label.X);
    // Y is parsed only after X has parsed. Only the first bad entry is kept: an entry 3 with X
    // "12a" gives BadIndex 3 and BadText "12a", and later bad entries are skipped without a
    // record.
    const std::optional<int> y = x ? ParseInt(label.Y) : std::nullopt;
    if (!x || !y) {
      if (result.Ok()) {
        result.BadIndex = i;
        result.BadText = x ? label.Y : label.X;
        result.Message = QStringLiteral("'%1' は整数ではありません").arg(result.BadText);
      }
      continue;
    }
    c.SetSolidPen(clBlack, 1);
    SetPlanFont(c, 10);
    c.TextOut(Map(*x, p.ZoomPercent), Map(*y, p.ZoomPercent), label.Name);
  }
  return result;
}

void DrawKeyPlanUnderlay(Canvas& c, const ProjectData& p, Floor lower) {
  const int zoom = p.ZoomPercent;
  // Lower-floor walls become plain 3 px grey lines. Openings follow only off 200 % and unmapped,
  // then columns as filled squares at the page's square size.
  c.SetSolidPen(clGray, 3);
  for (Dir d : {DirX, DirY}) {
    const SegmentList& list = p.PlanWalls[lower][d];
    const int n = CheckedCount(p.PlanWallCount[lower][d], kSegmentCapacity);
    for (int i = 1; i <= n; ++i) {
      const PlanSegment& s = list[i];
      c.Line(Map(s.X1, zoom), Map(s.Y1, zoom), Map(s.X2, zoom), Map(s.Y2, zoom));
    }
  }
  if (!At200(zoom)) {
    c.SetSolidPen(clGray, 2);
    for (Dir d : {DirX, DirY}) {
      const SegmentList& list = p.Openings[lower][d];
      const int n = CheckedCount(p.OpeningCount[lower][d], kSegmentCapacity);
      for (int i = 1; i <= n; ++i) {
        const PlanSegment& s = list[i];
        c.Line(Bounded(s.X1), Bounded(s.Y1), Bounded(s.X2), Bounded(s.Y2));
      }
    }
  }
  c.SetSolidPen(clGray, 1);
  c.SetSolidBrush(clGray);
  const ColumnList& cols = p.Columns[lower];
  const int n = CheckedCount(p.ColumnCount[lower], kColumnCapacity);
  for (int i = 1; i <= n; ++i) {
    const int x = Map(cols[i].X, zoom), y = Map(cols[i].Y, zoom);
    if (At200(zoom))
      c.Rectangle(x - 6, y - 6, x + 8, y + 8);
    else
      c.Rectangle(x - 4, y - 4, x + 6, y + 6);
  }
}

RoomNameDrawResult DrawKeyPlanPage(Canvas& c, const ProjectData& p, Floor f, int scrollV, int scrollH) {
  DrawKeyPlanGrid(c, p, scrollV, scrollH);
  // The underlay follows the grid and comes before the upper floor's own elements, so they paint
  // over it. Room names go last, and their result goes back to the caller.
  if (f == Floor2F && p.UnderlayMode == 2) DrawKeyPlanUnderlay(c, p, Floor1F);
  DrawPlanWalls(c, p, f, DirX);
  DrawPlanWalls(c, p, f, DirY);
  DrawOpenings(c, p, f, DirX);
  DrawOpenings(c, p, f, DirY);
  DrawColumns(c, p, f);
  return DrawRoomNames(c, p, f);
}
