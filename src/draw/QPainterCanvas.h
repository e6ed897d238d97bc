#pragma once
// The canvas of screens, images, printers and PDF: draws through a QPainter
// that is already active on its device, with the drawing rules of Canvas.
// Create it after the QPainter and let it go before the painter ends (its
// destructor draws the pixels it still holds).

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <optional>
#include <vector>

#include "draw/Canvas.h"

// Where a text's baseline stands below the top of its cell, in pixels: where
// the faces the layouts were made for put it (0.86 of the size), never lower
// than the face's own ascent puts it. On screens the two agree; on paper the
// IPA faces' ascent (0.88) would set figures a pixel or two onto the rule the
// layout puts under them.
int TextBaseline(int faceAscent, int pixels);

class QPainterCanvas : public Canvas {
 public:
  // dpi converts font points to device pixels: 96 for screens and images, the
  // printer's resolution for sheets.
  explicit QPainterCanvas(QPainter& painter, int dpi = 96);
  ~QPainterCanvas() override;

  // Draws the single pixels still held back (they are drawn in batches).
  void Flush();

  QPainter& Painter() { return painter_; }

 protected:
  void DoLine(int x1, int y1, int x2, int y2) override;
  void DoRectangle(int left, int top, int right, int bottom) override;
  void DoEllipse(int left, int top, int right, int bottom) override;
  void DoPolygon(std::span<const QPoint> points) override;
  void DoPixel(int x, int y, const QColor& c) override;
  void DoText(int x, int y, const QString& text) override;

 private:
  void UseComposition(bool xorMode);
  void UsePenMode() { UseComposition(Pen().Mode == PenMode::Xor); }
  QPen MakePen(bool forOutline) const;
  // The part of the canvas's coordinates that reaches the device; what lies
  // outside it is not painted.
  QRect PaintableBounds() const;
  // A printer or PDF device: thin lines go to it as lines, not as pixels.
  bool VectorDevice() const;
  // Fills the pixels left..rightIncl × top..bottomIncl, clipped to the device.
  void FillBand(long long left, long long top, long long rightIncl, long long bottomIncl, const QColor& c);
  // A thin line; with a period, only the first `on` of every `period` steps are painted.
  void ThinLine(int x1, int y1, int x2, int y2, int on = 0, int period = 0);
  // A wide dashed line along an axis: bands w pixels across with flat ends.
  void WideDashedAxisLine(int x1, int y1, int x2, int y2);

  QPainter& painter_;
  std::optional<bool> xorApplied_;
  std::vector<QPoint> pendingPixels_;
  QColor pendingColor_;
  // Fonts met in this paint, so that switching between a few sizes and faces
  // does not build a font each time.
  struct FontEntry {
    QString Name;
    int Pixels;
    QFont Font;
    QFontMetrics Metrics;
    int Baseline;  // below the top of the text's cell
  };
  const FontEntry& CurrentFontEntry();
  bool DrawTextCached(int x, int y, const QString& text, const FontEntry& f);
  bool WritePixelsDirectly();
  std::vector<FontEntry> fonts_;
  int fontInPainter_ = -1;  // index into fonts_ of the painter's font
};
