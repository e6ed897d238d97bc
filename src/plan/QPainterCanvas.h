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

#include "plan/Canvas.h"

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
  void FillBand(int left, int top, int rightIncl, int bottomIncl, const QColor& c);
  const QFont& CurrentFont();

  QPainter& painter_;
  std::optional<bool> xorApplied_;
  std::vector<QPoint> pendingPixels_;
  QColor pendingColor_;
  // The font of the last text, kept while the canvas's font is unchanged.
  QString fontName_;
  int fontPixels_ = -1;
  QFont font_;
  std::optional<QFontMetrics> metrics_;
};
