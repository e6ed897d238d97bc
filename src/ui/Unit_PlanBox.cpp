#include "ui/Unit_PlanBox.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

#include "ui/Unit_FormSupport.h"
#include "draw/QPainterCanvas.h"

// ---------------------------------------------------------------------------
// TPaintBox

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(false);  // the scroll box's colour shows through
  setFont(WindowFont(12));
  setMouseTracking(true);  // moves without a button drive the rubber bands
}

void TPaintBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  QPainterCanvas canvas(painter);
  canvas_ = &canvas;
  OnPaint();
  canvas.Flush();
  canvas_ = nullptr;
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
  if (!OnMouseDown) return;
  const QPoint p = event->position().toPoint();
  OnMouseDown(event->button(), event->modifiers(), p.x(), p.y());
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
  if (!OnMouseMove) return;
  const QPoint p = event->position().toPoint();
  OnMouseMove(event->modifiers(), p.x(), p.y());
}

// ---------------------------------------------------------------------------
// TPlanScrollBox

TPlanScrollBox::TPlanScrollBox(QWidget* parent) : QAbstractScrollArea(parent) {
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  horizontalScrollBar()->setSingleStep(8);
  verticalScrollBar()->setSingleStep(8);
  // The visible part shows the palette's window colour round the box.
  viewport()->setBackgroundRole(QPalette::Window);
  viewport()->setAutoFillBackground(true);
  box_ = new TPaintBox(viewport());
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    connect(bar, &QScrollBar::valueChanged, box_, qOverload<>(&QWidget::update));
    // The user's own scrolling ends a wish to stay at the end.
    connect(bar, &QScrollBar::actionTriggered, this, [this] { pinnedToEnd_ = false; });
  }
  connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, [this] { KeepPinned(); });
  MoveBox();
}

void TPlanScrollBox::SetRanges(int horzRange, int vertRange) {
  horzRange_ = std::max(0, horzRange);
  vertRange_ = std::max(0, vertRange);
  UpdateBars();
}

void TPlanScrollBox::PlaceBox(int left, int top, int width, int height) {
  boxPlace_ = QPoint(left, top);
  box_->resize(width, height);
  MoveBox();
}

int TPlanScrollBox::HorzPosition() const { return horizontalScrollBar()->value(); }
int TPlanScrollBox::VertPosition() const { return verticalScrollBar()->value(); }
void TPlanScrollBox::SetHorzPosition(int position) { horizontalScrollBar()->setValue(position); }

void TPlanScrollBox::SetVertPosition(int position) {
  pinnedToEnd_ = position >= vertRange_;
  verticalScrollBar()->setValue(position);
}

void TPlanScrollBox::ScrollBy(int dx, int dy) {
  pinnedToEnd_ = false;
  if (dx != 0) SetHorzPosition(HorzPosition() + dx);
  if (dy != 0) verticalScrollBar()->setValue(VertPosition() + dy);
}

void TPlanScrollBox::KeepPinned() {
  if (pinnedToEnd_) verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

void TPlanScrollBox::UpdateBars() {
  // A bar shows where its range exceeds the visible part; one bar narrows the
  // visible part for the other. The bars are switched here, so the visible
  // part has its final size at once.
  const int barWidth = verticalScrollBar()->sizeHint().width();
  const int barHeight = horizontalScrollBar()->sizeHint().height();
  QSize full = maximumViewportSize();  // less the bars that are on
  if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) full.rwidth() += barWidth;
  if (horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn) full.rheight() += barHeight;
  bool horzBar = horzRange_ > full.width();
  bool vertBar = vertRange_ > full.height();
  if (horzBar && !vertBar) vertBar = vertRange_ > full.height() - barHeight;
  if (vertBar && !horzBar) horzBar = horzRange_ > full.width() - barWidth;
  setHorizontalScrollBarPolicy(horzBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(vertBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  if (!isVisible()) {
    // A hidden box lays its viewport out only when asked (or when shown).
    QEvent layout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &layout);
  }
  const QSize view = viewport()->size();
  QScrollBar* h = horizontalScrollBar();
  QScrollBar* v = verticalScrollBar();
  h->setPageStep(std::max(1, view.width()));
  v->setPageStep(std::max(1, view.height()));
  h->setRange(0, std::max(0, horzRange_ - view.width()));
  v->setRange(0, std::max(0, vertRange_ - view.height()));
  MoveBox();
}

void TPlanScrollBox::MoveBox() { box_->move(boxPlace_.x() - HorzPosition(), boxPlace_.y() - VertPosition()); }

void TPlanScrollBox::scrollContentsBy(int, int) { MoveBox(); }

void TPlanScrollBox::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateBars();
}
