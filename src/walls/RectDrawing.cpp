/*
 * Draws the stored rectangles of the three rectangle pages, and the rubber rectangle, onto a
 * Canvas, reading the project only. DrawRectPage picks the page's floor grid and underlay, draws
 * them, then calls DrawPlacedRects, which sends each page to its own routine. Each routine walks
 * the list through ForEachRect, so later entries cover earlier ones. The quarter-division and
 * centroid routines convert corners with AtZoom; the structural-block routine does not.
 */
#include "walls/RectDrawing.h"

#include <algorithm>

#include "model/ProjectData.h"
#include "draw/Canvas.h"
#include "draw/PlanCoords.h"
#include "draw/PlanGrids.h"
#include "walls/RectPlacement.h"
#include "walls/WallUnderlays.h"

namespace {

// Entries 1..count of a list; a count beyond the capacity (only a damaged file
// holds one) draws the capacity.
template <class Fn>
void ForEachRect(const ProjectData& p, WallPage page, Floor floor, Fn fn) {
  const RectList& list = RectsOf(p, page, floor);
  // Slot 0 is never drawn, and a negative count draws nothing.
  const int count = std::clamp(RectCountOf(p, page, floor), 0, kRectCapacity);
  for (int i = 1; i <= count; ++i) fn(list[static_cast<std::size_t>(i)]);
}

// At any other zoom the quarter-division and centroid rectangles are skipped entirely.
bool DrawnAtZoom(int zoomPercent) { return zoomPercent == 100 || zoomPercent == 200; }

// The corners at the zoom: as stored at 100 %, 2v − 32 at 200 %.
PlacedRect AtZoom(const PlacedRect& r, int zoomPercent) {
  PlacedRect z = r;
  z.X1 = PlanToScreen(r.X1, zoomPercent);
  z.Y1 = PlanToScreen(r.Y1, zoomPercent);
  z.X2 = PlanToScreen(r.X2, zoomPercent);
  z.Y2 = PlanToScreen(r.Y2, zoomPercent);
  return z;
}

// The solid brush is the fill, and the InsideFrame pen keeps the 4 px border within the corners.
void FilledFrame(Canvas& c, const PlacedRect& r, const QColor& border) {
  c.SetSolidBrush(clBtnFace);
  c.SetPen(CanvasPen{border, 4, PenStyle::InsideFrame, PenMode::Copy});
  c.Rectangle(r.X1, r.Y1, r.X2, r.Y2);
}

}  // namespace

void DrawQuarterRects(Canvas& c, const ProjectData& p, Floor floor) {
  ForEachRect(p, WallPage::QuarterRects, floor, [&](const PlacedRect& stored) {
    if (!DrawnAtZoom(p.ZoomPercent)) return;
    QColor border;
    // Only Kinds 1 and 2 have a border colour; any other Kind leaves the entry undrawn.
    if (stored.Kind == 1)
      border = floor == Floor2F ? clOlive : clGreen;
    else if (stored.Kind == 2)
      border = clMaroon;
    else
      return;
    FilledFrame(c, AtZoom(stored, p.ZoomPercent), border);
  });
}

void DrawStructBlocks(Canvas& c, const ProjectData& p, Floor floor) {
  ForEachRect(p, WallPage::StructBlocks, floor, [&](const PlacedRect& r) {
    // With a clear brush the inside stays open, and the stored corners are used as they are at
    // every zoom.
    c.SetClearBrush();
    c.SetPen(CanvasPen{clFuchsia, 2, PenStyle::InsideFrame, PenMode::Copy});
    c.MoveTo(r.X1, r.Y1);
    c.LineTo(r.X2, r.Y2);
    c.MoveTo(r.X1, r.Y2);
    c.LineTo(r.X2, r.Y1);
  });
}

void DrawCentroidRects(Canvas& c, const ProjectData& p, Floor floor) {
  const bool upper = floor == Floor2F;
  ForEachRect(p, WallPage::CentroidRects, floor, [&](const PlacedRect& stored) {
    if (!DrawnAtZoom(p.ZoomPercent)) return;
    const PlacedRect r = AtZoom(stored, p.ZoomPercent);
    FilledFrame(c, r, upper ? clGreen : clBlue);
    c.SetFont(CanvasFont{kPlanTextFace, 9, clBlack});
    // The brush set here becomes the text's background: a clear brush on 2F and a button-face box
    // on 1F.
    if (upper)
      c.SetClearBrush();
    else
      c.SetSolidBrush(clBtnFace);
    // Y1 is the lower edge, so a rectangle at X1 = 100, Y1 = 200 puts "(3)" at (107, 183), inside
    // near the lower-left corner.
    c.TextOut(r.X1 + 7, r.Y1 - 17, QStringLiteral("(") + QString::number(r.Kind) + QStringLiteral(")"));
  });
}

void DrawPlacedRects(Canvas& c, const ProjectData& p, WallPage page, Floor floor) {
  switch (page) {
    case WallPage::QuarterRects: DrawQuarterRects(c, p, floor); break;
    case WallPage::StructBlocks: DrawStructBlocks(c, p, floor); break;
    case WallPage::CentroidRects: DrawCentroidRects(c, p, floor); break;
    default: break;
  }
}

void DrawRectPage(Canvas& c, const ProjectData& p, WallPage page, Floor floor, int scrollV, int scrollH) {
  using Grid = void (*)(Canvas&, const ProjectData&, int, int);
  using Underlay = void (*)(Canvas&, const ProjectData&, Floor);
  Grid grid = nullptr;
  Underlay underlay = nullptr;
  const bool upper = floor == Floor2F;
  switch (page) {
    case WallPage::QuarterRects:
      grid = upper ? DrawQuarterRectGrid_2F : DrawQuarterRectGrid_1F;
      underlay = DrawQuarterRectUnderlay;
      break;
    case WallPage::StructBlocks:
      grid = upper ? DrawStructBlockGrid_2F : DrawStructBlockGrid_1F;
      underlay = DrawBlockUnderlay;
      break;
    case WallPage::CentroidRects:
      grid = upper ? DrawCentroidRectGrid_2F : DrawCentroidRectGrid_1F;
      underlay = DrawCentroidRectUnderlay;
      break;
    // Returning here keeps the null grid and underlay pointers from being called for pages that
    // are not rectangle pages.
    default:
      return;
  }
  // The grid goes first, the underlay over it, and the rectangles last so they stay on top.
  grid(c, p, scrollV, scrollH);
  underlay(c, p, floor);
  DrawPlacedRects(c, p, page, floor);
}

void DrawRectRubberBand(Canvas& c, const ProjectData& p, WallPage page, Floor floor, bool toolDown) {
  if (!RectBandShown(p, page, floor, toolDown)) return;
  c.SetPen(CanvasPen{clAqua, 3, PenStyle::InsideFrame, PenMode::Xor});
  c.SetClearBrush();
  // The anchor and cursor are already paint-box pixels, so they are not passed through AtZoom.
  c.Rectangle(p.RubberBandAnchorX, p.RubberBandAnchorY, p.CursorX, p.CursorY);
}
