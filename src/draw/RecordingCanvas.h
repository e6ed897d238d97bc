#pragma once
// A canvas that draws nothing and records every call with the pen, brush and
// font in force, so tests can check coordinates and state exactly.

#include <QColor>
#include <QPoint>
#include <QString>
#include <vector>

#include "draw/Canvas.h"

enum class CanvasOp { Line, Rectangle, Ellipse, Polygon, Pixel, Text };

struct CanvasCall {
  CanvasOp Op = CanvasOp::Line;
  // Line: from (X1, Y1) to (X2, Y2). Rectangle, ellipse: left, top, right, bottom.
  // Pixel, text: the point in (X1, Y1).
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  std::vector<QPoint> Points;  // polygon
  QString Text;                // text
  QColor Color;                // pixel
  CanvasPen Pen;
  CanvasBrush Brush;
  CanvasFont Font;
};

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(int dpi = 96) : Canvas(dpi) {}

  const std::vector<CanvasCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }
  // The calls of one kind, in order.
  std::vector<CanvasCall> CallsOf(CanvasOp op) const;
  // The texts written, in order.
  std::vector<QString> Texts() const;

 protected:
  void DoLine(int x1, int y1, int x2, int y2) override;
  void DoRectangle(int left, int top, int right, int bottom) override;
  void DoEllipse(int left, int top, int right, int bottom) override;
  void DoPolygon(std::span<const QPoint> points) override;
  void DoPixel(int x, int y, const QColor& c) override;
  void DoText(int x, int y, const QString& text) override;

 private:
  CanvasCall& Add(CanvasOp op, int x1, int y1, int x2, int y2);
  std::vector<CanvasCall> calls_;
};
