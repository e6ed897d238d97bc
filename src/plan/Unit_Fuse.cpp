#include "plan/Unit_Fuse.h"

#include <QApplication>
#include <QButtonGroup>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "model/ProjectData.h"
#include "ui/Unit_ChoiceList.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_PlanPage.h"
#include "model/UiServices.h"
#include "plan/KeyPlanDrawing.h"
#include "draw/PlanView.h"

TForm_Fuse* Form_Fuse = nullptr;

// ---------------------------------------------------------------------------
// TForm_Fuse

namespace {

// A speed button of the key plan: its caption alone, at the given font height.
QToolButton* MakeKeyPlanButton(QWidget* parent, const char* name, const QString& caption,
                               const QRect& place, QButtonGroup* group, int fontHeight = 12) {
  QToolButton* b = MakeSpeedButton(parent, name, caption, place, group);
  b->setToolButtonStyle(Qt::ToolButtonTextOnly);
  if (fontHeight != 12) b->setFont(WindowFont(fontHeight));
  return b;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& place,
                  int fontHeight) {
  auto* l = new QLabel(caption, parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(place);
  l->setFont(WindowFont(fontHeight));
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return l;
}

QListWidget* MakeListBox(QWidget* parent, const char* name, const QStringList& items,
                         const QRect& place) {
  auto* l = new TChoiceList(parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(place);
  l->setFont(WindowFont(13));
  l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (const QString& text : items) {
    auto* item = new QListWidgetItem(text, l);
    item->setSizeHint(QSize(place.width() - 4, 13));
  }
  return l;
}

// clWindow and clBtnFace: the system's colours of an enabled and a disabled list.
QColor WindowColour() { return QApplication::palette().color(QPalette::Active, QPalette::Base); }
QColor BtnFaceColour() { return QApplication::palette().color(QPalette::Active, QPalette::Button); }

void SetListState(QListWidget* list, const ModeListState& state) {
  list->setEnabled(state.Enabled);
  QPalette pal = list->palette();
  const QColor colour = state.Enabled ? WindowColour() : BtnFaceColour();
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    pal.setColor(g, QPalette::Base, colour);
  list->setPalette(pal);
  if (state.Selected >= 0) {
    list->setCurrentRow(state.Selected);
  } else {
    list->setCurrentRow(-1);
    list->clearSelection();
  }
}

Floor FloorOf(int tabIndex) { return tabIndex == 1 ? Floor2F : Floor1F; }

}  // namespace

TForm_Fuse::TForm_Fuse(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Fuse"));
  setWindowTitle(QStringLiteral("キープラン"));
  SetFormColour(this, clMedGray);
  setFont(WindowFont(12));
  resize(1284, 711);

  zoomGroup_ = new QButtonGroup(this);
  underlayGroup_ = new QButtonGroup(this);
  modeGroup_ = new QButtonGroup(this);

  SpeedButton100 = MakeKeyPlanButton(this, "SpeedButton100", QStringLiteral("100%"), {16, 31, 64, 25}, zoomGroup_);
  SpeedButton200 = MakeKeyPlanButton(this, "SpeedButton200", QStringLiteral("200%"), {80, 31, 64, 25}, zoomGroup_);
  SpeedButton33 =
      MakeKeyPlanButton(this, "SpeedButton33", QStringLiteral("1階表示"), {16, 55, 64, 25}, underlayGroup_, 13);
  SpeedButton34 =
      MakeKeyPlanButton(this, "SpeedButton34", QStringLiteral("非表示"), {80, 55, 64, 25}, underlayGroup_, 13);

  SpeedButton4 = MakeKeyPlanButton(this, "SpeedButton4", QStringLiteral("柱"), {17, 90, 128, 22}, modeGroup_);
  Label2 = MakeLabel(this, "Label2", QStringLiteral("径："), {15, 111, 25, 17}, 13);
  ListBox4 = MakeListBox(this, "ListBox4", {QStringLiteral("90"), QStringLiteral("105"), QStringLiteral("120")},
                         {40, 110, 104, 43});
  SpeedButton6 = MakeKeyPlanButton(this, "SpeedButton6", QStringLiteral("開口"), {16, 165, 128, 22}, modeGroup_);
  ListBox6 = MakeListBox(this, "ListBox6", {QStringLiteral("戸（掃出し）"), QStringLiteral("マド")},
                         {16, 187, 128, 32});
  SpeedButton5 = MakeKeyPlanButton(this, "SpeedButton5", QStringLiteral("壁"), {16, 229, 128, 22}, modeGroup_);
  SpeedButton32 = MakeKeyPlanButton(this, "SpeedButton32", QStringLiteral("室名"), {16, 255, 128, 22}, modeGroup_);
  Label1 = MakeLabel(this, "Label1",
                     QStringLiteral("注）1階屋根は1階プラ　　　ンに記入　　　　　　　　2階屋根は2階プラン　　に記入"),
                     {16, 299, 129, 57}, 13);
  Label1->setWordWrap(true);
  // The full-width spaces break the note after "プラ" and "プラン".

  FloorTabsSpec tabs;
  tabs.Name = "PageControl4";
  tabs.Number = 1;
  tabs.Captions = {QStringLiteral("1階屋根・1階プラン"), QStringLiteral("2階屋根・2階プラン")};
  tabs.Place = QRect(171, 8, 1094, 665);
  tabs.ScrollSize = {QSize(1085, 633), QSize(1085, 637)};
  tabs.Colour = clSilver;
  tabs.FontOnTabBar = false;
  auto* floorTabs = new TFloorTabs(tabs, this);
  PageControl4 = floorTabs;
  TabSheet11 = floorTabs->Sheet(Floor1F);
  TabSheet12 = floorTabs->Sheet(Floor2F);
  ScrollBox11 = floorTabs->ScrollBox(Floor1F);
  ScrollBox12 = floorTabs->ScrollBox(Floor2F);
  PaintBox11 = floorTabs->PaintBox(Floor1F);
  PaintBox12 = floorTabs->PaintBox(Floor2F);
  floorTabs->OnPaint([this](Floor f) { PaintFloor(f); });
  floorTabs->OnMouseDown([this](Floor f, Qt::MouseButton b, Qt::KeyboardModifiers, int x, int y) {
    PlanMouseDown(f, b, x, y);
  });
  floorTabs->OnMouseMove([this](Floor f, Qt::KeyboardModifiers, int x, int y) { PlanMouseMove(f, x, y); });

  connect(SpeedButton100, &QToolButton::clicked, this, &TForm_Fuse::SpeedButton100Click);
  connect(SpeedButton200, &QToolButton::clicked, this, &TForm_Fuse::SpeedButton200Click);
  connect(SpeedButton33, &QToolButton::clicked, this, &TForm_Fuse::SpeedButton33Click);
  connect(SpeedButton34, &QToolButton::clicked, this, &TForm_Fuse::SpeedButton34Click);
  connect(SpeedButton4, &QToolButton::clicked, this, &TForm_Fuse::SpeedButton4lick);
  connect(SpeedButton6, &QToolButton::clicked, this, &TForm_Fuse::SpeedButton6Click);
  connect(SpeedButton5, &QToolButton::clicked, this, &TForm_Fuse::SpeedButton5Click);
  connect(SpeedButton32, &QToolButton::clicked, this, &TForm_Fuse::SpeedButton32Click);
  connect(floorTabs, &TFloorTabs::FloorPicked, this, &TForm_Fuse::PageControl4Change);

  // The window as designed: both plans at 100 %, column mode.
  legendRight_ = KeyPlanLegendRight();
  ApplyViewGeometry(Floor1F, 100);
  ApplyViewGeometry(Floor2F, 100);
  SelectColumnMode();

  RouteWheelEvents(this);
  FormCreate();
}

KeyPlanMode TForm_Fuse::InputMode() const {
  if (SpeedButton6->isChecked()) return KeyPlanMode::Opening;
  if (SpeedButton5->isChecked()) return KeyPlanMode::Wall;
  if (SpeedButton32->isChecked()) return KeyPlanMode::RoomName;
  return KeyPlanMode::Column;
}

void TForm_Fuse::FormCreate() {
  SpeedButton100->setEnabled(true);
  SpeedButton200->setEnabled(true);
  SpeedButton100->setChecked(true);
  SpeedButton33->setEnabled(true);
  SpeedButton34->setEnabled(true);
  SpeedButton33->setChecked(true);
  Project.UnderlayMode = 2;
  Project.ZoomPercent = 100;
}

void TForm_Fuse::FormActivate() {
  if (Project.ZoomPercent == 100) {
    SpeedButton100->setChecked(true);
    ApplyViewGeometry(Floor1F, 100);
    ApplyViewGeometry(Floor2F, 100);
  } else if (Project.ZoomPercent == 200 && (viewZoom_[Floor1F] != 200 || viewZoom_[Floor2F] != 200)) {
    // The zoom was switched to 200 % in the bearing-wall window while this
    // window was laid out for 100 %: lay it out for the zoom it draws with.
    SpeedButton200->setChecked(true);
    ApplyViewGeometry(Floor1F, 200);
    ApplyViewGeometry(Floor2F, 200);
  }
  {
    // Switching the tab from here is no change by the user.
    const QSignalBlocker blocker(PageControl4);
    if (Project.StoreyCount == 1 || Project.StoreyCount == 2) SetTabShown(PageControl4, 1, Project.StoreyCount == 2);
    PageControl4->setCurrentIndex(0);
  }
  ActivateKeyPlan(Project);
  for (QToolButton* b : {SpeedButton4, SpeedButton6, SpeedButton5, SpeedButton32}) b->setEnabled(true);
  SelectColumnMode();
}

void TForm_Fuse::SpeedButton100Click() { SetZoom(100); }
void TForm_Fuse::SpeedButton200Click() { SetZoom(200); }

void TForm_Fuse::SetZoom(int zoomPercent) {
  Project.ZoomPercent = zoomPercent;
  ApplyViewGeometry(Floor1F, zoomPercent);
  ApplyViewGeometry(Floor2F, zoomPercent);
}

void TForm_Fuse::ApplyViewGeometry(Floor floor, int zoomPercent) {
  const PlanViewGeometry g = KeyPlanViewGeometry(zoomPercent, legendRight_);
  TPlanScrollBox* scroll = ScrollBoxOf(floor);
  scroll->SetRanges(g.HorzRange, g.VertRange);
  scroll->SetVertPosition(g.VertPosition);
  // The box keeps its place in the scrolled area whatever the horizontal
  // position, so the plan and its scroll range stay together.
  scroll->PlaceBox(g.ContentLeft(), g.ContentTop(), g.BoxWidth, g.BoxHeight);
  viewZoom_[floor] = zoomPercent == 200 ? 200 : 100;
  PaintBoxOf(floor)->update();
}

void TForm_Fuse::PageControl4Change() {
  const Floor floor = FloorOf(PageControl4->currentIndex());
  Project.ActivePageCode = KeyPlanPageCode(floor);
  ApplyViewGeometry(floor, Project.ZoomPercent);
  for (QToolButton* b : {SpeedButton4, SpeedButton5, SpeedButton6}) b->setEnabled(true);
  SelectColumnMode();
  PaintBoxOf(floor)->update();
}

void TForm_Fuse::SelectColumnMode() {
  SpeedButton4->setChecked(true);
  ApplyModeLists(KeyPlanMode::Column);
}

void TForm_Fuse::ApplyModeLists(KeyPlanMode mode) {
  const KeyPlanModeLists lists = KeyPlanModeListState(mode);
  SetListState(ListBox4, lists.Size);
  SetListState(ListBox6, lists.Kind);
}

void TForm_Fuse::SpeedButton4lick() {
  if (SpeedButton4->isChecked()) ApplyModeLists(KeyPlanMode::Column);
}
void TForm_Fuse::SpeedButton6Click() {
  if (SpeedButton6->isChecked()) ApplyModeLists(KeyPlanMode::Opening);
}
void TForm_Fuse::SpeedButton5Click() {
  if (SpeedButton5->isChecked()) ApplyModeLists(KeyPlanMode::Wall);
}
void TForm_Fuse::SpeedButton32Click() {
  if (SpeedButton32->isChecked()) ApplyModeLists(KeyPlanMode::RoomName);
}

// The underlay switch acts from the 2F tab only; on the 1F tab the buttons
// change just their own state.
void TForm_Fuse::SpeedButton33Click() {
  if (PageControl4->currentIndex() != 1) return;
  Project.UnderlayMode = 2;
  PaintBox12->update();
}

void TForm_Fuse::SpeedButton34Click() {
  if (PageControl4->currentIndex() != 1) return;
  Project.UnderlayMode = 0;
  PaintBox12->update();
}

// Grid, on the 2F plan the grey 1F underlay while UnderlayMode is 2, then the
// floor's walls along X and Y, openings along X and Y, columns and room names;
// then the rubber band.
void TForm_Fuse::PaintFloor(Floor floor) {
  Canvas* canvas = PaintBoxOf(floor)->PaintCanvas();
  if (!canvas) return;
  const TPlanScrollBox* scroll = ScrollBoxOf(floor);
  const RoomNameDrawResult names =
      DrawKeyPlanPage(*canvas, Project, floor, scroll->VertPosition(), scroll->HorzPosition());
  // Last, in exclusive-or over the plan: the band of a wall or opening begun.
  DrawRubberBand(*canvas, Project, floor, InputMode());
  ReportRoomNameFault(floor, names);
}

void TForm_Fuse::ReportRoomNameFault(Floor floor, const RoomNameDrawResult& names) {
  // A room-name position that is no integer (only a damaged file holds one)
  // is skipped by the drawing. It is told once, after the paint,
  // not again at every repaint of the same plan.
  QString& reported = reportedNameFault_[floor];
  if (names.Ok()) {
    reported.clear();
    return;
  }
  const QString fault = QString::number(names.BadIndex) + QLatin1Char('\n') + names.BadText;
  if (fault == reported) return;
  reported = fault;
  QTimer::singleShot(0, this, [message = names.Message] { Ui().ShowMessage(message); });
}

void TForm_Fuse::FormMouseWheel(int wheelDelta) {
  const int floor = KeyPlanPageFloor(Project.ActivePageCode);
  if (floor < 0) return;
  TPlanScrollBox* scroll = ScrollBoxOf(static_cast<Floor>(floor));
  const WheelScroll step = PlanWheelStep(wheelDelta, Project.ZoomPercent, Project.MiddleClickCount);
  scroll->ScrollBy(step.dx, step.dy);
  PaintBoxOf(static_cast<Floor>(floor))->update();
}

void TForm_Fuse::RouteWheelEvents(QWidget* root) {
  for (QWidget* w : root->findChildren<QWidget*>()) w->installEventFilter(this);
}

void TForm_Fuse::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event->angleDelta().y());
  event->accept();
}

bool TForm_Fuse::eventFilter(QObject* watched, QEvent* event) {
  // A wheel turn over any part of the window scrolls the plan by the program's
  // own steps, and nothing else scrolls with it (the scroll boxes, the lists and
  // the tab bar would otherwise act on it themselves).
  if (event->type() == QEvent::Wheel) {
    FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    event->accept();
    return true;
  }
  // A scroll box keeps its designed size but no more than its page holds (the
  // toolkit's tabs are a few pixels taller than the layout's).
  if (event->type() == QEvent::Resize && (watched == TabSheet11 || watched == TabSheet12)) {
    const bool upper = watched == TabSheet12;
    const QSize page = static_cast<QWidget*>(watched)->size();
    ScrollBoxOf(upper ? Floor2F : Floor1F)
        ->resize(std::min(1085, page.width()), std::min(upper ? 637 : 633, page.height()));
  }
  return QWidget::eventFilter(watched, event);
}

// The element input of the two plans. A press passes on the mode button that
// is down with the rows of the size list (ListBox4) and the kind list
// (ListBox6); the paint box pressed is repainted when the plan changed. A move
// repaints the box while its rubber band follows the mouse.
KeyPlanTool TForm_Fuse::InputTool() const {
  return KeyPlanTool{InputMode(), ListBox4->currentRow(), ListBox6->currentRow()};
}

void TForm_Fuse::PlanMouseDown(Floor floor, Qt::MouseButton button, int x, int y) {
  if (KeyPlanMouseDown(Project, floor, button, x, y, InputTool())) PaintBoxOf(floor)->update();
}

void TForm_Fuse::PlanMouseMove(Floor floor, int x, int y) {
  if (KeyPlanMouseMove(Project, floor, x, y, InputMode())) PaintBoxOf(floor)->update();
}
