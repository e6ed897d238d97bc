/*
 * Implements the shared parts of Canvas: the state reset, the point-to-pixel font size, and the
 * wrappers that order corners, track the pen and skip empty polygons before calling the Do*
 * routines.
 */
#include "draw/Canvas.h"

#include <utility>

void Canvas::ResetState() {
  pen_ = CanvasPen{};
  brush_ = CanvasBrush{};
  font_ = CanvasFont{};
  penPos_ = QPoint(0, 0);
}

int Canvas::FontPixelSize(int points, int dpi) {
  // points × dpi / 72 rounded half away from zero, as the system's font height is.
  const long long num = static_cast<long long>(points) * dpi;
  // Example: 9 pt at 96 dpi is 864 / 72 = 12 px. An exact half such as 36 / 72 rounds up to 1.
  const long long q = (2 * (num < 0 ? -num : num) + 72) / 144;
  return static_cast<int>(num < 0 ? -q : q);
}

int Canvas::FontPixelSize() const { return FontPixelSize(font_.Size, dpi_); }

void Canvas::LineTo(int x, int y) {
  // The start is saved before the pen moves, because DoLine needs both ends.
  const QPoint from = penPos_;
  penPos_ = QPoint(x, y);
  DoLine(from.x(), from.y(), x, y);
}

void Canvas::Rectangle(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  DoRectangle(left, top, right, bottom);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  DoEllipse(left, top, right, bottom);
}

void Canvas::Polygon(std::span<const QPoint> points) {
  // An empty point list draws nothing, so DoPolygon never receives one.
  if (!points.empty()) DoPolygon(points);
}
