/*
 * Builds the direct-below window, a tab control with a wall page and a column page, each a scroll
 * box holding a paint box, and wires up their paints, tab changes and the wheel. Every route that
 * brings a page into view ends in RefreshPageInView. That runs the page's ratio step on Project
 * before asking its box to repaint, and the paint handlers only draw what the step left. An event
 * filter on every child sends each wheel turn to FormMouseWheel, so the plans move by the
 * program's own step.
 */
#include "balance/Unit_Chokka.h"

#include <QShowEvent>
#include <QTabWidget>
#include <QWheelEvent>

#include "balance/DirectBelowDrawing.h"
#include "model/ProjectData.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_PlanBox.h"

// Starts null; nothing in this file sets it.
TForm_Chokka* Form_Chokka = nullptr;

namespace {

QWidget* AddPage(QTabWidget* control, const char* name, const QString& caption) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  control->addTab(page, caption);
  return page;
}

// Returns the scroll box and hands its paint box back through box. The silver viewport shows
// around the plan.
TPlanScrollBox* AddPlan(QWidget* page, const char* scrollName, const char* boxName, TPaintBox*& box) {
  auto* scroll = new TPlanScrollBox(page);
  scroll->setObjectName(QString::fromLatin1(scrollName));
  SetFormColour(scroll->viewport(), clSilver);
  box = scroll->PaintBox();
  box->setObjectName(QString::fromLatin1(boxName));
  return scroll;
}

// Sizes a page's paint box and scroll ranges to the plan.
void SizePage(TPlanScrollBox* scroll) {
  // The box and the scroll ranges both take the full page size, so the whole plan can be scrolled
  // into view.
  scroll->PlaceBox(0, 0, kDirectBelowPageWidth, kDirectBelowPageHeight);
  scroll->SetRanges(kDirectBelowPageWidth, kDirectBelowPageHeight);
}

}  // namespace

// FormCreate runs after every child exists. The filter loop runs last, so it reaches only the
// children created before it.
TForm_Chokka::TForm_Chokka(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Chokka"));
  setWindowTitle(QStringLiteral("直下率"));
  SetFormColour(this, clSilver);
  setFont(WindowFont(12));
  resize(1284, 689);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->move(8, 8);
  PageControl1->setFont(WindowFont(15));
  TabSheet1 = AddPage(PageControl1, "TabSheet1", QStringLiteral("　壁直下率　"));
  TabSheet2 = AddPage(PageControl1, "TabSheet2", QStringLiteral("　柱直下率　"));
  ScrollBox41 = AddPlan(TabSheet1, "ScrollBox41", "PaintBox41", PaintBox41);
  ScrollBox42 = AddPlan(TabSheet2, "ScrollBox42", "PaintBox42", PaintBox42);
  PaintBox41->OnPaint = [this] { PaintBox41Paint(); };
  PaintBox42->OnPaint = [this] { PaintBox42Paint(); };
  PageControl1->setCurrentIndex(0);

  FormCreate();

  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm_Chokka::PageControl1Change);
  // A wheel turn over any part of the window comes to FormMouseWheel.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void TForm_Chokka::FormCreate() {
  PageControl1->resize(1257, 673);
  ScrollBox41->setGeometry(0, 0, 1246, 641);
  ScrollBox42->setGeometry(0, 0, 1246, 641);
}

// The column page is scrolled to its foot by asking for a position a full page height down. Then
// the page in front is recomputed and repainted.
void TForm_Chokka::FormShow() {
  SizePage(ScrollBox41);
  PaintBox41->update();
  SizePage(ScrollBox42);
  ScrollBox42->SetVertPosition(kDirectBelowPageHeight);
  PaintBox42->update();
  RefreshPageInView();
}

// Runs all of FormShow first, so the page in front is recomputed and repainted, and only then is
// the wall page also moved to its foot.
void TForm_Chokka::PageControl1Change() {
  FormShow();
  ScrollBox41->SetVertPosition(kDirectBelowPageHeight);
}

void TForm_Chokka::FormActivate() { RefreshPageInView(); }

bool TForm_Chokka::WallPageInView() const { return PageControl1->currentWidget() == TabSheet1; }

// The wall page is in front only while TabSheet1 is current; any other state counts as the column
// page.
void TForm_Chokka::RefreshPageInView() {
  if (WallPageInView()) {
    RefreshWallDirectBelowPage(Project);
    PaintBox41->update();
  } else {
    RefreshColumnDirectBelowPage(Project);
    PaintBox42->update();
  }
}

// A zero step from DirectBelowWheelScroll leaves everything as it was: no scroll, no ratio step,
// no repaint. Otherwise only the page in front scrolls and is refreshed.
void TForm_Chokka::FormMouseWheel(int wheelDelta) {
  const int dy = DirectBelowWheelScroll(wheelDelta);
  if (dy == 0) return;
  (WallPageInView() ? ScrollBox41 : ScrollBox42)->ScrollBy(0, dy);
  RefreshPageInView();
}

// Nothing is drawn when the box gives no canvas.
void TForm_Chokka::PaintBox41Paint() {
  if (Canvas* c = PaintBox41->PaintCanvas()) PaintWallDirectBelowPage(*c, Project);
}

void TForm_Chokka::PaintBox42Paint() {
  if (Canvas* c = PaintBox42->PaintCanvas()) PaintColumnDirectBelowPage(*c, Project);
}

// Only the first show that the program itself causes runs FormShow. Shows from the window system
// (spontaneous) and every later show leave sizes and scroll positions alone.
void TForm_Chokka::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  FormShow();
}

// Accepting the event keeps the turn from reaching the parent as well.
void TForm_Chokka::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event->angleDelta().y());
  event->accept();
}

// Returning true means the child under the wheel never handles the turn itself.
bool TForm_Chokka::eventFilter(QObject* watched, QEvent* event) {
  // The wheel scrolls the page in front by the program's own steps, wherever it
  // turns over the window; nothing scrolls or switches tabs by itself.
  if (event->type() == QEvent::Wheel) {
    FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
