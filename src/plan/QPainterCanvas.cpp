#include "plan/QPainterCanvas.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>

QPainterCanvas::QPainterCanvas(QPainter& painter, int dpi) : Canvas(dpi), painter_(painter) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setBrush(Qt::NoBrush);
}

QPainterCanvas::~QPainterCanvas() { Flush(); }

void QPainterCanvas::UseComposition(bool xorMode) {
  if (xorApplied_ && *xorApplied_ == xorMode) return;
  painter_.setCompositionMode(xorMode ? QPainter::RasterOp_SourceXorDestination
                                      : QPainter::CompositionMode_SourceOver);
  xorApplied_ = xorMode;
}

void QPainterCanvas::Flush() {
  if (pendingPixels_.empty()) return;
  if (!WritePixelsDirectly()) {
    UseComposition(false);
    QPen pen(pendingColor_, 1);
    pen.setCapStyle(Qt::FlatCap);
    painter_.setPen(pen);
    painter_.drawPoints(pendingPixels_.data(), static_cast<int>(pendingPixels_.size()));
  }
  pendingPixels_.clear();
}

bool QPainterCanvas::WritePixelsDirectly() {
  // An image painted without transformation or clipping takes its single
  // pixels straight into its memory, where the raster engine paints too.
  QPaintDevice* dev = painter_.device();
  if (!dev || dev->devType() != QInternal::Image) return false;
  if (painter_.hasClipping() || !painter_.deviceTransform().isIdentity()) return false;
  const QImage& img = *static_cast<const QImage*>(dev);
  const QImage::Format f = img.format();
  if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
    return false;
  const QRgb value = pendingColor_.rgb();  // opaque: the same in the three formats
  const int w = img.width(), h = img.height();
  for (const QPoint& p : pendingPixels_) {
    if (p.x() < 0 || p.y() < 0 || p.x() >= w || p.y() >= h) continue;
    reinterpret_cast<QRgb*>(const_cast<uchar*>(img.constScanLine(p.y())))[p.x()] = value;
  }
  return true;
}

QPen QPainterCanvas::MakePen(bool forOutline) const {
  const CanvasPen& p = Pen();
  const int w = std::max(1, p.Width);
  QPen pen(p.Color, w);
  if (w == 1) {
    // A thin line leaves its last point unpainted.
    pen.setCapStyle(Qt::FlatCap);
  } else {
    // Wide pens draw solid with round ends and joins.
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(forOutline ? Qt::MiterJoin : Qt::RoundJoin);
  }
  return pen;
}

void QPainterCanvas::FillBand(int left, int top, int rightIncl, int bottomIncl, const QColor& c) {
  if (rightIncl < left || bottomIncl < top) return;
  painter_.fillRect(QRect(left, top, rightIncl - left + 1, bottomIncl - top + 1), c);
}

void QPainterCanvas::DoLine(int x1, int y1, int x2, int y2) {
  Flush();
  UsePenMode();
  const CanvasPen& p = Pen();
  if (x1 == x2 && y1 == y2) return;  // a line to its own start paints nothing
  if (p.Width > 1) {
    const int w = p.Width;
    if (x1 == x2 || y1 == y2) {
      // Axis-aligned wide line: a band w pixels across, its round ends taken
      // as w / 2 pixels beyond each end point (what a round end covers on the
      // pixel grid for the small widths the drawings use).
      const int across = -(w / 2), ext = w / 2;
      if (y1 == y2)
        FillBand(std::min(x1, x2) - ext, y1 + across, std::max(x1, x2) + ext, y1 + across + w - 1, p.Color);
      else
        FillBand(x1 + across, std::min(y1, y2) - ext, x1 + across + w - 1, std::max(y1, y2) + ext, p.Color);
      return;
    }
    painter_.setPen(MakePen(false));
    painter_.drawLine(x1, y1, x2, y2);
    return;
  }
  const bool dotted = p.Style == PenStyle::Dot;
  if (!dotted && (x1 == x2 || y1 == y2)) {
    // Axis-aligned thin line: the run of pixels from P up to, not including, Q.
    if (y1 == y2) {
      if (x2 > x1)
        FillBand(x1, y1, x2 - 1, y1, p.Color);
      else
        FillBand(x2 + 1, y1, x1, y1, p.Color);
    } else {
      if (y2 > y1)
        FillBand(x1, y1, x1, y2 - 1, p.Color);
      else
        FillBand(x1, y2 + 1, x1, y1, p.Color);
    }
    return;
  }
  // Thin line stepped from P towards Q, every pixel once and Q left out, so
  // that the result does not depend on the direction in which the line is
  // stored and exclusive-or drawing takes each pixel once. A dotted pen paints
  // three pixels and leaves three.
  std::vector<QPoint> pts;
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
  const int steps = std::max(dx, dy);
  pts.reserve(static_cast<std::size_t>(steps));
  int x = x1, y = y1, err = 0;
  for (int i = 0; i < steps; ++i) {
    if (!dotted || (i % 6) < 3) pts.emplace_back(x, y);
    if (dx >= dy) {
      x += sx;
      err += 2 * dy;
      if (err > dx) {
        y += sy;
        err -= 2 * dx;
      }
    } else {
      y += sy;
      err += 2 * dx;
      if (err > dy) {
        x += sx;
        err -= 2 * dy;
      }
    }
  }
  QPen pen(p.Color, 1);
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  painter_.drawPoints(pts.data(), static_cast<int>(pts.size()));
}

void QPainterCanvas::DoRectangle(int l, int t, int r, int b) {
  Flush();
  UsePenMode();
  const CanvasPen& p = Pen();
  const int w = std::max(1, p.Width);
  if (p.Style == PenStyle::Dot && w == 1) {
    // Dotted outline: four lines round the excluded right and bottom edges.
    if (Brush().Style == BrushStyle::Solid) FillBand(l + 1, t + 1, r - 2, b - 2, Brush().Color);
    if (r - l < 1 || b - t < 1) return;
    DoLine(l, t, r - 1, t);
    DoLine(r - 1, t, r - 1, b - 1);
    DoLine(r - 1, b - 1, l, b - 1);
    DoLine(l, b - 1, l, t);
    return;
  }
  // The outline is a band of w pixels: inside the bounds for an inside-frame
  // pen, centred on the one-pixel outline (l..r-1, t..b-1) otherwise.
  int L = l, T = t, R = r - 1, B = b - 1;
  if (p.Style != PenStyle::InsideFrame) {
    L -= w / 2;
    T -= w / 2;
    R += w / 2;
    B += w / 2;
  }
  if (R < L || B < T) return;
  if (R - L + 1 <= 2 * w || B - T + 1 <= 2 * w) {
    // No room inside the outline: the pen covers the whole figure.
    FillBand(L, T, R, B, p.Color);
    return;
  }
  if (Brush().Style == BrushStyle::Solid) FillBand(L + w, T + w, R - w, B - w, Brush().Color);
  FillBand(L, T, R, T + w - 1, p.Color);          // top
  FillBand(L, B - w + 1, R, B, p.Color);          // bottom
  FillBand(L, T + w, L + w - 1, B - w, p.Color);  // left
  FillBand(R - w + 1, T + w, R, B - w, p.Color);  // right
}

void QPainterCanvas::DoEllipse(int l, int t, int r, int b) {
  Flush();
  UsePenMode();
  const CanvasPen& p = Pen();
  const int w = std::max(1, p.Width);
  QRect box(l, t, r - l - 1, b - t - 1);  // the one-pixel outline covers l..r-1, t..b-1
  if (p.Style == PenStyle::InsideFrame && w > 1) box.adjust(w / 2, w / 2, -(w - 1) / 2, -(w - 1) / 2);
  if (box.width() < 0 || box.height() < 0) return;
  painter_.setPen(MakePen(true));
  painter_.setBrush(Brush().Style == BrushStyle::Solid ? QBrush(Brush().Color) : QBrush(Qt::NoBrush));
  painter_.drawEllipse(box);
  painter_.setBrush(Qt::NoBrush);
}

void QPainterCanvas::DoPolygon(std::span<const QPoint> points) {
  Flush();
  UsePenMode();
  painter_.setPen(MakePen(true));
  painter_.setBrush(Brush().Style == BrushStyle::Solid ? QBrush(Brush().Color) : QBrush(Qt::NoBrush));
  painter_.drawPolygon(points.data(), static_cast<int>(points.size()));
  painter_.setBrush(Qt::NoBrush);
}

void QPainterCanvas::DoPixel(int x, int y, const QColor& c) {
  if (!pendingPixels_.empty() && c != pendingColor_) Flush();
  pendingColor_ = c;
  pendingPixels_.emplace_back(x, y);
}

const QPainterCanvas::FontEntry& QPainterCanvas::CurrentFontEntry() {
  const int px = std::max(1, FontPixelSize());
  const QString& name = Font().Name;
  int index = -1;
  for (std::size_t i = 0; i < fonts_.size(); ++i)
    if (fonts_[i].Pixels == px && fonts_[i].Name == name) index = static_cast<int>(i);
  if (index < 0) {
    QFont f(name);
    f.setPixelSize(px);
    fonts_.push_back(FontEntry{name, px, f, QFontMetrics(f, painter_.device())});
    index = static_cast<int>(fonts_.size()) - 1;
  }
  if (index != fontInPainter_) {
    painter_.setFont(fonts_[static_cast<std::size_t>(index)].Font);
    fontInPainter_ = index;
  }
  return fonts_[static_cast<std::size_t>(index)];
}

namespace {

// Texts drawn on raster targets are kept as small premultiplied images, so a
// text that comes again at the next paint (line names, sizes, room names) is
// laid out and rasterized once. GUI thread only; the cache is dropped whole
// when it grows large.
struct CachedText {
  QImage Image;
  int Pad = 0;
};

QHash<QString, CachedText>& TextCache() {
  thread_local QHash<QString, CachedText> cache;
  return cache;
}

constexpr int kTextCacheLimit = 4096;

}  // namespace

bool QPainterCanvas::DrawTextCached(int x, int y, const QString& text, const FontEntry& f) {
  QPaintEngine* engine = painter_.paintEngine();
  if (!engine || engine->type() != QPaintEngine::Raster) return false;
  const QTransform t = painter_.deviceTransform();
  if (t.type() > QTransform::TxTranslate || t.dx() != std::floor(t.dx()) || t.dy() != std::floor(t.dy()))
    return false;
  const QRgb colour = Font().Color.rgb();
  const QString key = f.Name + QChar(0x1f) + QString::number(f.Pixels) + QChar(0x1f) +
                      QString::number(colour, 16) + QChar(0x1f) + text;
  auto& cache = TextCache();
  auto it = cache.constFind(key);
  if (it == cache.constEnd()) {
    if (cache.size() >= kTextCacheLimit) cache.clear();
    CachedText entry;
    entry.Pad = f.Pixels / 2 + 2;  // room for glyphs reaching beyond the cell
    const int width = std::max(1, f.Metrics.horizontalAdvance(text)) + 2 * entry.Pad;
    const int height = f.Metrics.height() + 2 * entry.Pad;
    entry.Image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    entry.Image.fill(Qt::transparent);
    {
      QPainter p(&entry.Image);
      p.setFont(f.Font);
      p.setPen(QPen(QColor::fromRgb(colour)));
      p.drawText(QPoint(entry.Pad, entry.Pad + f.Metrics.ascent()), text);
    }
    it = cache.insert(key, std::move(entry));
  }
  painter_.drawImage(QPoint(x - it->Pad, y - it->Pad), it->Image);
  return true;
}

void QPainterCanvas::DoText(int x, int y, const QString& text) {
  Flush();
  UseComposition(false);  // text is never drawn in exclusive-or
  const FontEntry& f = CurrentFontEntry();
  if (Brush().Style == BrushStyle::Solid) {
    const int width = f.Metrics.horizontalAdvance(text);
    painter_.fillRect(QRect(x, y, width, f.Metrics.height()), Brush().Color);
  }
  if (text.isEmpty() || DrawTextCached(x, y, text, f)) return;
  painter_.setPen(QPen(Font().Color));
  painter_.drawText(QPoint(x, y + f.Metrics.ascent()), text);
}
