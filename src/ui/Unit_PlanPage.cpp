/*
 * Builds the pieces of a placing page: speed buttons in exclusive groups, a resize filter that
 * keeps a child filling its parent, the two-floor tab control and the page that holds it.
 * TFloorTabs makes one sheet per floor, each with a TPlanScrollBox, and sends the paint and mouse
 * callbacks of both paint boxes to single handlers that take the floor. A floor shown from code
 * switches the inner page stack with signals blocked, so the page shown can differ from the
 * current tab, and a click on the current tab then brings its page back. The zoom and underlay
 * pairs call their handler only when a click leaves the button checked.
 */
#include "ui/Unit_PlanPage.h"

#include <QButtonGroup>
#include <QEvent>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

#include "ui/Unit_FormSupport.h"

// ---------------------------------------------------------------------------
// Tool-column helpers

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption,
                             const QRect& place, QButtonGroup* group) {
  auto* b = new QToolButton(parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setText(caption);
  b->setCheckable(true);
  b->setGeometry(place);
  b->setFocusPolicy(Qt::NoFocus);
  group->addButton(b);
  return b;
}

QButtonGroup* MakeSpeedButtonGroup(QObject* owner) {
  auto* g = new QButtonGroup(owner);
  g->setExclusive(true);
  return g;
}

// An exclusive group will not let its checked button go up, so exclusivity is lifted just while
// the button is unchecked and then restored; setChecked does not emit clicked, so the page's
// handlers, which listen to clicked, do not run.
void SetDown(QToolButton* b, bool down) {
  if (b->isChecked() == down) return;
  QButtonGroup* g = b->group();
  if (!down && g) g->setExclusive(false);
  b->setChecked(down);
  if (!down && g) g->setExclusive(true);
}

namespace {

// Filter owned by the child, so it goes when the child goes. It acts only on the parent's resize
// events after it is installed; the child keeps its geometry until the parent's next resize.
class AnchorAll : public QObject {
 public:
  AnchorAll(QWidget* child, const QMargins& margins)
      : QObject(child), child_(child), margins_(margins) {
    child->parentWidget()->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Resize && watched == child_->parentWidget())
      child_->setGeometry(child_->parentWidget()->rect().marginsRemoved(margins_));
    // Returning false lets the parent still handle its own resize.
    return false;
  }

 private:
  QWidget* child_;
  QMargins margins_;
};

// The stack of pages inside a page control.
QStackedWidget* PageStack(QTabWidget* pc) {
  // The first QStackedWidget among the control's direct children; ShowFloor switches it to show a
  // page without moving the current tab.
  return pc->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace

void AnchorToParent(QWidget* child, const QMargins& margins) { new AnchorAll(child, margins); }

// ---------------------------------------------------------------------------
// TFloorTabs

TFloorTabs::TFloorTabs(const FloorTabsSpec& spec, QWidget* parent) : QTabWidget(parent) {
  setObjectName(QString::fromLatin1(spec.Name));
  setGeometry(spec.Place);
  if (spec.FontOnTabBar)
    tabBar()->setFont(WindowFont(15));
  else
    setFont(WindowFont(15));
  // Left and top margins are the spec's place and right and bottom are 3 and 4. Example: place at
  // (170, 8) in an 800x600 parent gives a control from (170, 8) of size 627x588.
  if (spec.Anchored) AnchorToParent(this, QMargins(spec.Place.left(), spec.Place.top(), 3, 4));
  for (int f = 0; f < 2; ++f) {
    auto* sheet = new QWidget;
    // With Number 1 the names are TabSheet11/TabSheet12, ScrollBox11/ScrollBox12 and
    // PaintBox11/PaintBox12.
    sheet->setObjectName(QStringLiteral("TabSheet%1%2").arg(spec.Number).arg(f + 1));
    addTab(sheet, spec.Captions[static_cast<std::size_t>(f)]);
    auto* sb = new TPlanScrollBox(sheet);
    sb->setObjectName(QStringLiteral("ScrollBox%1%2").arg(spec.Number).arg(f + 1));
    sb->PaintBox()->setObjectName(QStringLiteral("PaintBox%1%2").arg(spec.Number).arg(f + 1));
    sb->setGeometry(QRect(QPoint(0, 0), spec.ScrollSize[static_cast<std::size_t>(f)]));
    SetFormColour(sb->viewport(), spec.Colour);
    if (spec.Anchored) AnchorToParent(sb, QMargins(0, 0, 0, 0));
    sheets_[static_cast<std::size_t>(f)] = sheet;
    scrolls_[static_cast<std::size_t>(f)] = sb;
  }
  // Done before currentChanged is connected, so building the control never emits FloorPicked.
  setCurrentIndex(0);

  connect(this, &QTabWidget::currentChanged, this, &TFloorTabs::FloorPicked);
  // While the program shows the page of a hidden tab, the visible tab is still
  // the current one: picking it shows its page again.
  connect(tabBar(), &QTabBar::tabBarClicked, this, [this](int index) {
    // The clicked tab is already current, so currentChanged will not fire, yet the stack shows
    // another page. Example: with the 2F tab hidden and the 2F page shown from code, tab 0 is
    // still current; clicking it gives index 0, currentWidget() is sheet 2, not widget(0), so 1F
    // is shown and the pick is reported.
    if (index >= 0 && index == currentIndex() && currentWidget() != widget(index)) {
      ShowFloor(index == 1 ? Floor2F : Floor1F);
      emit FloorPicked();
    }
  });
}

// Compares the page shown, not the tab index, so a page under a hidden tab reports its own floor.
Floor TFloorTabs::CurrentFloor() const { return currentWidget() == widget(1) ? Floor2F : Floor1F; }

void TFloorTabs::ShowFloor(Floor floor) {
  const QSignalBlocker block(this);
  QWidget* sheet = Sheet(floor);
  const int index = indexOf(sheet);
  // A hidden tab is not made current; only the stack switches, so the visible tab stays as it was.
  if (isTabVisible(index)) setCurrentIndex(index);
  PageStack(this)->setCurrentWidget(sheet);
}

void TFloorTabs::ShowUpperFloorTab(bool shown) {
  const QSignalBlocker block(this);
  // Tab 0 is shown in every case, so hiding tab 1 still leaves a tab.
  SetTabShown(this, 0, true);
  // Read before tab 1 is hidden.
  const bool showingUpper = currentWidget() != Sheet(Floor1F);
  SetTabShown(this, 1, shown);
  if (!shown && showingUpper) ShowFloor(Floor1F);
}

void TFloorTabs::OnPaint(std::function<void(Floor)> paint) {
  // Each lambda holds its own floor by value; a later call replaces the handlers of both boxes.
  for (Floor f : {Floor1F, Floor2F}) PaintBox(f)->OnPaint = [paint, f] { paint(f); };
}

void TFloorTabs::OnMouseDown(
    std::function<void(Floor, Qt::MouseButton, Qt::KeyboardModifiers, int, int)> down) {
  for (Floor f : {Floor1F, Floor2F})
    PaintBox(f)->OnMouseDown = [down, f](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
      down(f, b, m, x, y);
    };
}

void TFloorTabs::OnMouseMove(std::function<void(Floor, Qt::KeyboardModifiers, int, int)> move) {
  for (Floor f : {Floor1F, Floor2F})
    PaintBox(f)->OnMouseMove = [move, f](Qt::KeyboardModifiers m, int x, int y) { move(f, m, x, y); };
}

// ---------------------------------------------------------------------------
// TPlanPage

TPlanPage::TPlanPage(const char* name, QWidget* parent) : QWidget(parent) {
  setObjectName(QString::fromLatin1(name));
}

TFloorTabs* TPlanPage::AddFloorTabs(const FloorTabsSpec& spec) {
  tabs_ = new TFloorTabs(spec, this);
  return tabs_;
}

std::array<QToolButton*, 2> TPlanPage::AddZoomPair(const char* name100, const char* name200,
                                                   std::function<void(int)> onZoom) {
  QButtonGroup* g = MakeSpeedButtonGroup(this);
  const std::array<QToolButton*, 2> pair = {
      MakeSpeedButton(this, name100, QStringLiteral("100%"), {16, 9, 68, 25}, g),
      MakeSpeedButton(this, name200, QStringLiteral("200%"), {84, 9, 68, 25}, g)};
  const int zooms[2] = {100, 200};
  for (int i = 0; i < 2; ++i) {
    QToolButton* b = pair[static_cast<std::size_t>(i)];
    // A click on the checked button of an exclusive group leaves it checked, so clicking 100%
    // again calls onZoom(100) again.
    connect(b, &QToolButton::clicked, this, [b, onZoom, zoom = zooms[i]] {
      if (b->isChecked()) onZoom(zoom);
    });
  }
  return pair;
}

std::array<QToolButton*, 2> TPlanPage::AddUnderlayPair(const char* nameOn, const char* nameOff,
                                                       std::function<void(bool)> onUnderlay) {
  QButtonGroup* g = MakeSpeedButtonGroup(this);
  const std::array<QToolButton*, 2> pair = {
      MakeSpeedButton(this, nameOn, QStringLiteral("下図表示"), {16, 67, 68, 25}, g),
      MakeSpeedButton(this, nameOff, QStringLiteral("非表示"), {84, 67, 68, 25}, g)};
  for (int i = 0; i < 2; ++i) {
    QToolButton* b = pair[static_cast<std::size_t>(i)];
    // The first button (下図表示) passes true, the second false.
    connect(b, &QToolButton::clicked, this, [b, onUnderlay, shown = i == 0] {
      if (b->isChecked()) onUnderlay(shown);
    });
  }
  return pair;
}
