#pragma once
// The drawing surface of every plan view, image and printed sheet.
//
// Drawing rules (the same on every target):
// - A line from P to Q does not paint Q. MoveTo/LineTo keep a pen position as
//   the routines expect; Line(P, Q) is MoveTo(P) then LineTo(Q).
// - A rectangle or ellipse (left, top, right, bottom) excludes its right and
//   bottom edges; its outline is drawn with the pen, its inside with the brush.
//   Corners given in any order are put in order first.
// - Text is placed by the top-left corner of its cell, in the font's colour;
//   with a solid brush the cell gets a background box in the brush colour,
//   with a clear brush it has none.
// - Pen, brush and font are state: each routine sets what it needs and
//   restores nothing. A canvas starts in one named state (see the defaults of
//   CanvasPen, CanvasBrush and CanvasFont): a black solid pen of width 1 in
//   copy mode, a white solid brush and the paint box's font.
// - Pen widths are device pixels. Font sizes are points, converted with the
//   target's resolution (96 dpi for screens and images: 9 pt = 12 px).
// - SetPixel sets one pixel whatever the pen mode.

#include <QColor>
#include <QPoint>
#include <QString>
#include <span>

#include "draw/Style.h"

enum class PenMode { Copy, Xor };
// Dot: a dotted line at width 1 (three pixels on, three off); wider pens draw solid.
// Dash: a dashed line at any width (eighteen pixels on, six off along the line,
//   counted from its start; wide dashes have flat ends); figures are outlined solid.
// InsideFrame: rectangles and ellipses keep the whole outline inside their bounds.
enum class PenStyle { Solid, Dot, InsideFrame, Dash };

// The dash pattern along a dashed line, in pixels.
constexpr int kDashOn = 18;
constexpr int kDashPeriod = 24;
enum class BrushStyle { Solid, Clear };

struct CanvasPen {
  QColor Color = clBlack;
  int Width = 1;
  PenStyle Style = PenStyle::Solid;
  PenMode Mode = PenMode::Copy;
  bool operator==(const CanvasPen&) const = default;
};

struct CanvasBrush {
  QColor Color = clWhite;
  BrushStyle Style = BrushStyle::Solid;
  bool operator==(const CanvasBrush&) const = default;
};

struct CanvasFont {
  QString Name = kPaintBoxFace;
  int Size = 9;  // points
  QColor Color = clBlack;
  bool operator==(const CanvasFont&) const = default;
};

class Canvas {
 public:
  // dpi converts font points to pixels: 96 for screens and images.
  explicit Canvas(int dpi = 96) : dpi_(dpi) {}
  virtual ~Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // --- State ---
  const CanvasPen& Pen() const { return pen_; }
  const CanvasBrush& Brush() const { return brush_; }
  const CanvasFont& Font() const { return font_; }
  QPoint PenPos() const { return penPos_; }
  int Dpi() const { return dpi_; }

  void SetPen(const CanvasPen& p) { pen_ = p; }
  void SetPenColor(const QColor& c) { pen_.Color = c; }
  void SetPenWidth(int w) { pen_.Width = w; }
  void SetPenStyle(PenStyle s) { pen_.Style = s; }
  void SetPenMode(PenMode m) { pen_.Mode = m; }
  // Copy mode, solid style, the colour and width given: what most routines set.
  void SetSolidPen(const QColor& c, int width = 1) { pen_ = CanvasPen{c, width, PenStyle::Solid, PenMode::Copy}; }

  void SetBrush(const CanvasBrush& b) { brush_ = b; }
  void SetBrushColor(const QColor& c) { brush_.Color = c; }
  void SetBrushStyle(BrushStyle s) { brush_.Style = s; }
  void SetSolidBrush(const QColor& c) { brush_ = CanvasBrush{c, BrushStyle::Solid}; }
  void SetClearBrush() { brush_.Style = BrushStyle::Clear; }

  void SetFont(const CanvasFont& f) { font_ = f; }
  void SetFontName(const QString& name) { font_.Name = name; }
  void SetFontSize(int points) { font_.Size = points; }
  void SetFontColor(const QColor& c) { font_.Color = c; }

  // The starting state of a paint; the pen position goes to (0, 0).
  void ResetState();

  // Pixel height of the current font: points × dpi / 72, rounded.
  int FontPixelSize() const;
  static int FontPixelSize(int points, int dpi);

  // --- Drawing ---
  void MoveTo(int x, int y) { penPos_ = QPoint(x, y); }
  // Draws from the pen position to (x, y), (x, y) itself not painted; the pen position moves there.
  void LineTo(int x, int y);
  void Line(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
  }
  void Rectangle(int left, int top, int right, int bottom);
  void Ellipse(int left, int top, int right, int bottom);
  // A closed figure through the points, filled with the brush and outlined with the pen.
  void Polygon(std::span<const QPoint> points);
  void SetPixel(int x, int y, const QColor& c) { DoPixel(x, y, c); }
  void TextOut(int x, int y, const QString& text) { DoText(x, y, text); }

 protected:
  // Implementations receive rectangles and ellipses with left <= right and top <= bottom.
  virtual void DoLine(int x1, int y1, int x2, int y2) = 0;
  virtual void DoRectangle(int left, int top, int right, int bottom) = 0;
  virtual void DoEllipse(int left, int top, int right, int bottom) = 0;
  virtual void DoPolygon(std::span<const QPoint> points) = 0;
  virtual void DoPixel(int x, int y, const QColor& c) = 0;
  virtual void DoText(int x, int y, const QString& text) = 0;

 private:
  CanvasPen pen_;
  CanvasBrush brush_;
  CanvasFont font_;
  QPoint penPos_;
  int dpi_;
};
