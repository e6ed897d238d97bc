#include "draw/QPainterCanvas.h"

#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPen>
#include <QPolygon>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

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

bool QPainterCanvas::VectorDevice() const {
  const QPaintEngine* engine = painter_.paintEngine();
  if (!engine) return false;
  switch (engine->type()) {
    case QPaintEngine::Pdf:
    case QPaintEngine::Windows:
    case QPaintEngine::MacPrinter:
    case QPaintEngine::CoreGraphics:
    case QPaintEngine::SVG:
      return true;
    default:
      return false;
  }
}

QRect QPainterCanvas::PaintableBounds() const {
  // The device transformation leads to the device the engine paints on: for a
  // widget, the window's backing store, where the widget lies at an offset.
  const QPaintEngine* engine = painter_.paintEngine();
  const QPaintDevice* dev = engine && engine->paintDevice() ? engine->paintDevice() : painter_.device();
  bool invertible = false;
  const QTransform back = painter_.deviceTransform().inverted(&invertible);
  if (!dev || dev->devType() == QInternal::Picture || dev->width() <= 0 || dev->height() <= 0 || !invertible) {
    // A device without a fixed size (a picture grows with what it records): a
    // box no drawing of the program leaves, still small enough for every
    // width to fit.
    constexpr int kFar = 1 << 24;
    return QRect(-kFar, -kFar, 2 * kFar, 2 * kFar);
  }
  return back.mapRect(QRect(0, 0, dev->width(), dev->height()));
}

void QPainterCanvas::FillBand(long long left, long long top, long long rightIncl, long long bottomIncl,
                              const QColor& c) {
  // Coordinates far off the device (a damaged project's) are cut to it first,
  // so that no width or height overflows.
  const QRect bounds = PaintableBounds();
  left = std::max<long long>(left, bounds.left());
  top = std::max<long long>(top, bounds.top());
  rightIncl = std::min<long long>(rightIncl, bounds.right());
  bottomIncl = std::min<long long>(bottomIncl, bounds.bottom());
  if (rightIncl < left || bottomIncl < top) return;
  painter_.fillRect(QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(rightIncl - left + 1),
                          static_cast<int>(bottomIncl - top + 1)),
                    c);
}

namespace {

long long FloorDiv(long long a, long long b) {  // b > 0
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

void QPainterCanvas::DoLine(int x1, int y1, int x2, int y2) {
  Flush();
  UsePenMode();
  const CanvasPen& p = Pen();
  if (x1 == x2 && y1 == y2) return;  // a line to its own start paints nothing
  const long long X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
  if (p.Width > 1) {
    const int w = p.Width;
    if (p.Style == PenStyle::Dash) {
      if (x1 == x2 || y1 == y2) {
        WideDashedAxisLine(x1, y1, x2, y2);
        return;
      }
      QPen pen = MakePen(false);
      pen.setCapStyle(Qt::FlatCap);
      pen.setDashPattern({static_cast<qreal>(kDashOn) / w, static_cast<qreal>(kDashPeriod - kDashOn) / w});
      painter_.setPen(pen);
      painter_.drawLine(x1, y1, x2, y2);
      return;
    }
    if (x1 == x2 || y1 == y2) {
      // Axis-aligned wide line: a band w pixels across, its round ends taken
      // as w / 2 pixels beyond each end point (what a round end covers on the
      // pixel grid for the small widths the drawings use).
      const long long across = -(w / 2), ext = w / 2;
      if (y1 == y2)
        FillBand(std::min(X1, X2) - ext, Y1 + across, std::max(X1, X2) + ext, Y1 + across + w - 1, p.Color);
      else
        FillBand(X1 + across, std::min(Y1, Y2) - ext, X1 + across + w - 1, std::max(Y1, Y2) + ext, p.Color);
      return;
    }
    painter_.setPen(MakePen(false));
    painter_.drawLine(x1, y1, x2, y2);
    return;
  }
  const bool dotted = p.Style == PenStyle::Dot;
  const bool dashed = p.Style == PenStyle::Dash;
  if (!dotted && !dashed && (x1 == x2 || y1 == y2)) {
    // Axis-aligned thin line: the run of pixels from P up to, not including, Q.
    if (y1 == y2) {
      if (X2 > X1)
        FillBand(X1, Y1, X2 - 1, Y1, p.Color);
      else
        FillBand(X2 + 1, Y1, X1, Y1, p.Color);
    } else {
      if (Y2 > Y1)
        FillBand(X1, Y1, X1, Y2 - 1, p.Color);
      else
        FillBand(X1, Y2 + 1, X1, Y1, p.Color);
    }
    return;
  }
  if (VectorDevice()) {
    // Printers and PDF take the line whole, dotted or dashed by the pen's
    // pattern in device pixels, through the pixel centres as a raster line runs.
    QPen pen(p.Color, 1);
    pen.setCapStyle(Qt::FlatCap);
    if (dotted)
      pen.setDashPattern({3.0, 3.0});
    else if (dashed)
      pen.setDashPattern({static_cast<qreal>(kDashOn), static_cast<qreal>(kDashPeriod - kDashOn)});
    painter_.setPen(pen);
    painter_.drawLine(QPointF(x1 + 0.5, y1 + 0.5), QPointF(x2 + 0.5, y2 + 0.5));
    return;
  }
  if (dotted)
    ThinLine(x1, y1, x2, y2, 3, 6);
  else if (dashed)
    ThinLine(x1, y1, x2, y2, kDashOn, kDashPeriod);
  else
    ThinLine(x1, y1, x2, y2);
}

void QPainterCanvas::WideDashedAxisLine(int x1, int y1, int x2, int y2) {
  // The steps from P towards Q, Q left out, as for a thin line; each dash is
  // a band w pixels across, centred on the line as a wide solid line is.
  const int w = Pen().Width;
  const long long across = -(w / 2);
  const bool alongX = y1 == y2;
  const long long start = alongX ? x1 : y1, end = alongX ? x2 : y2;
  const long long length = end > start ? end - start : start - end;
  const int step = end > start ? 1 : -1;
  const QRect bounds = PaintableBounds();
  const long long lo = alongX ? bounds.left() : bounds.top(), hi = alongX ? bounds.right() : bounds.bottom();
  // Only the dashes whose steps can reach the device are taken.
  const long long firstStep = std::max(0LL, step > 0 ? lo - start : start - hi);
  const long long lastStep = std::min(length - 1, step > 0 ? hi - start : start - lo);
  if (firstStep > lastStep) return;
  for (long long i = firstStep / kDashPeriod * kDashPeriod; i <= lastStep; i += kDashPeriod) {
    const long long a = start + step * i;
    const long long b = start + step * (std::min(i + kDashOn, length) - 1);  // last pixel of the dash
    const long long from = std::min(a, b), to = std::max(a, b);
    if (alongX)
      FillBand(from, y1 + across, to, y1 + across + w - 1, Pen().Color);
    else
      FillBand(x1 + across, from, x1 + across + w - 1, to, Pen().Color);
  }
}

// Thin line stepped from P towards Q, every pixel once and Q left out, so that
// the result does not depend on the direction in which the line is stored and
// exclusive-or drawing takes each pixel once. A dotted pen paints three pixels
// and leaves three, a dashed one eighteen and six. Only the steps whose pixels can reach the device are
// taken; the first of them is found directly, so a line with an end far off
// the device costs no more than one across it.
void QPainterCanvas::ThinLine(int x1, int y1, int x2, int y2, int on, int period) {
  const QRect bounds = PaintableBounds();
  if (bounds.isEmpty()) return;
  const long long dx = std::llabs(static_cast<long long>(x2) - x1), dy = std::llabs(static_cast<long long>(y2) - y1);
  const int sx = x2 > x1 ? 1 : -1, sy = y2 > y1 ? 1 : -1;
  const bool alongX = dx >= dy;
  const long long major = alongX ? dx : dy, minor = alongX ? dy : dx;
  const long long start = alongX ? x1 : y1, step = alongX ? sx : sy;
  const long long lo = alongX ? bounds.left() : bounds.top(), hi = alongX ? bounds.right() : bounds.bottom();
  // Steps i = 0 .. major - 1; the major coordinate of step i is start + step·i.
  long long first = step > 0 ? lo - start : start - hi;
  long long last = step > 0 ? hi - start : start - lo;
  first = std::max(first, 0LL);
  last = std::min(last, major - 1);
  if (first > last) return;
  // After i steps the minor coordinate has moved k times, where k is the one
  // integer that keeps the error term 2·minor·i − 2·major·k in (−major, major].
  const long long k = -FloorDiv(-(2 * minor * first - major), 2 * major);
  long long err = 2 * minor * first - 2 * major * k;
  long long a = start + step * first;                              // major coordinate
  long long b = (alongX ? y1 : x1) + (alongX ? sy : sx) * k;       // minor coordinate
  const int minorStep = alongX ? sy : sx;
  std::vector<QPoint> pts;
  pts.reserve(static_cast<std::size_t>(last - first + 1));
  for (long long i = first; i <= last; ++i) {
    if (period == 0 || (i % period) < on) {
      const long long px = alongX ? a : b, py = alongX ? b : a;
      if (px >= bounds.left() && px <= bounds.right() && py >= bounds.top() && py <= bounds.bottom())
        pts.emplace_back(static_cast<int>(px), static_cast<int>(py));
    }
    a += step;
    err += 2 * minor;
    if (err > major) {
      b += minorStep;
      err -= 2 * major;
    }
  }
  QPen pen(Pen().Color, 1);
  pen.setCapStyle(Qt::FlatCap);
  painter_.setPen(pen);
  painter_.drawPoints(pts.data(), static_cast<int>(pts.size()));
}

void QPainterCanvas::DoRectangle(int l, int t, int r, int b) {
  Flush();
  UsePenMode();
  const CanvasPen& p = Pen();
  const long long w = std::max(1, p.Width);
  if (p.Style == PenStyle::Dot && w == 1) {
    // Dotted outline: four lines round the excluded right and bottom edges.
    if (Brush().Style == BrushStyle::Solid) FillBand(l + 1LL, t + 1LL, r - 2LL, b - 2LL, Brush().Color);
    if (r - static_cast<long long>(l) < 1 || b - static_cast<long long>(t) < 1) return;
    DoLine(l, t, r - 1, t);
    DoLine(r - 1, t, r - 1, b - 1);
    DoLine(r - 1, b - 1, l, b - 1);
    DoLine(l, b - 1, l, t);
    return;
  }
  // The outline is a band of w pixels: inside the bounds for an inside-frame
  // pen, centred on the one-pixel outline (l..r-1, t..b-1) otherwise.
  long long L = l, T = t, R = r - 1LL, B = b - 1LL;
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
  // The one-pixel outline covers l..r-1, t..b-1. A box too large for the
  // painter's integers (only a damaged project has one) is not drawn.
  const long long boxW = static_cast<long long>(r) - l - 1, boxH = static_cast<long long>(b) - t - 1;
  if (boxW > std::numeric_limits<int>::max() / 2 || boxH > std::numeric_limits<int>::max() / 2) return;
  QRect box(l, t, static_cast<int>(boxW), static_cast<int>(boxH));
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

int TextBaseline(int faceAscent, int pixels) {
  return std::min(faceAscent, std::max(1, (pixels * 86 + 50) / 100));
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
    const QFontMetrics metrics(f, painter_.device());
    fonts_.push_back(FontEntry{name, px, f, metrics, TextBaseline(metrics.ascent(), px)});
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
      p.drawText(QPoint(entry.Pad, entry.Pad + f.Baseline), text);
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
    // The cell of the layouts' faces: as high as the size (the IPA faces' own
    // line is 1.05 of it, and its box would reach over what lies under it).
    painter_.fillRect(QRect(x, y, width, std::min(f.Metrics.height(), f.Pixels)), Brush().Color);
  }
  if (text.isEmpty() || DrawTextCached(x, y, text, f)) return;
  painter_.setPen(QPen(Font().Color));
  painter_.drawText(QPoint(x, y + f.Baseline), text);
}
