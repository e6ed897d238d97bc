/*
 * Records each drawing call as a CanvasCall stamped with the pen, brush and font in force when it
 * is made. Add stores the shared fields, and each Do method then sets its own extra (points,
 * colour, text) on the returned record.
 */
#include "draw/RecordingCanvas.h"

CanvasCall& RecordingCanvas::Add(CanvasOp op, int x1, int y1, int x2, int y2) {
  CanvasCall c;
  c.Op = op;
  c.X1 = x1;
  c.Y1 = y1;
  c.X2 = x2;
  c.Y2 = y2;
  c.Pen = Pen();
  c.Brush = Brush();
  c.Font = Font();
  calls_.push_back(std::move(c));
  // The reference points into calls_ and can dangle after the next push_back, so callers fill it
  // at once.
  return calls_.back();
}

void RecordingCanvas::DoLine(int x1, int y1, int x2, int y2) { Add(CanvasOp::Line, x1, y1, x2, y2); }

void RecordingCanvas::DoRectangle(int l, int t, int r, int b) { Add(CanvasOp::Rectangle, l, t, r, b); }

void RecordingCanvas::DoEllipse(int l, int t, int r, int b) { Add(CanvasOp::Ellipse, l, t, r, b); }

void RecordingCanvas::DoPolygon(std::span<const QPoint> points) {
  // A polygon's corners live only in Points; X1..Y2 stay zero.
  Add(CanvasOp::Polygon, 0, 0, 0, 0).Points.assign(points.begin(), points.end());
}

void RecordingCanvas::DoPixel(int x, int y, const QColor& color) {
  Add(CanvasOp::Pixel, x, y, 0, 0).Color = color;
}

void RecordingCanvas::DoText(int x, int y, const QString& text) {
  Add(CanvasOp::Text, x, y, 0, 0).Text = text;
}

// Copies, in recorded order; an empty vector when no call matches.
std::vector<CanvasCall> RecordingCanvas::CallsOf(CanvasOp op) const {
  std::vector<CanvasCall> out;
  for (const auto& c : calls_)
    if (c.Op == op) out.push_back(c);
  return out;
}

std::vector<QString> RecordingCanvas::Texts() const {
  std::vector<QString> out;
  for (const auto& c : calls_)
    if (c.Op == CanvasOp::Text) out.push_back(c.Text);
  return out;
}
