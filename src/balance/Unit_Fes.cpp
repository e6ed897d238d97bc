/*
 * Builds the eccentricity window: a floor tab control holding 3F, 2F and 1F tabs, each with its
 * own three-page control for rigidity, torsion and gravity, six scroll boxes with paint boxes, and
 * two gravity grids that view CalcWindow.Fes. Pages are named by PageCode: kPages maps a floor and
 * a tab index to a code, and ScrollBoxOf and PaintBoxOf map a code back to its widgets.
 * Activation, inner page changes, floor tab changes and wheel turns all end in RefreshPage, which
 * runs the page's computing step on Project before the repaint. Deactivation empties the gravity
 * grids' rectangle rows, and activation fills them again.
 */
#include "balance/Unit_Fes.h"

#include <QMdiSubWindow>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <algorithm>

#include "balance/EccentricityPages.h"
#include "balance/Gravity.h"
#include "balance/GravityDrawing.h"
#include "draw/ResultBackgrounds.h"
#include "model/CalcWindowState.h"
#include "model/ProjectData.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_PlanBox.h"
#include "ui/Unit_StringGrid.h"

TForm_Fes* Form_Fes = nullptr;

namespace {

QTabWidget* AddPageControl(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* control = new QTabWidget(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(x, y, w, h);
  return control;
}

QWidget* AddPage(QTabWidget* control, const char* name, const QString& caption) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  control->addTab(page, caption);
  return page;
}

// Unlike the plain boxes, each plan here gets its laid-out size as it is made.
TPlanScrollBox* AddPlan(QWidget* page, const char* scrollName, const char* boxName, int width, int height,
                        TPaintBox*& box) {
  auto* scroll = new TPlanScrollBox(page);
  scroll->setObjectName(QString::fromLatin1(scrollName));
  scroll->setGeometry(0, 0, width, height);
  box = scroll->PaintBox();
  box->setObjectName(QString::fromLatin1(boxName));
  return scroll;
}

// The view works on the ResultGrid it is given, so that grid must outlive the view. The view is
// 414 wide and 595 high with 130-wide columns, and takes no focus.
TStringGrid* AddGravityGrid(QWidget* page, const char* name, const ResultGrid& grid, int left) {
  auto* view = new TStringGrid(&grid, page);
  view->setObjectName(QString::fromLatin1(name));
  view->setGeometry(left, 0, 414, 595);
  view->setFont(WindowFont(15));
  view->SetDefaultColWidth(130);
  view->SetDefaultRowHeight(20);
  view->SetScrollBars(true);
  view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  view->setFocusPolicy(Qt::NoFocus);
  return view;
}

// Only the two gravity codes count. The torsion test and the rigidity fallback in RefreshPage
// cover the rest.
bool IsGravityPage(PageCode code) { return code == PageCode::FesGravity1F || code == PageCode::FesGravity2F; }
// The eccentricity pages' codes name the floor by their tens digit.
Floor FloorOfFesPage(PageCode code) { return PageCodeValue(code) / 10 == 2 ? Floor2F : Floor1F; }
bool IsTorsionPage(PageCode code) { return code == PageCode::FesTorsion1F || code == PageCode::FesTorsion2F; }

// Read as kPages[floor][tab index]. Each row's order must match the order the inner tabs are added
// in the constructor (rigidity, torsion, gravity), or ShownPage names the wrong page.
constexpr PageCode kPages[2][3] = {
    {PageCode::FesRigidity1F, PageCode::FesTorsion1F, PageCode::FesGravity1F},
    {PageCode::FesRigidity2F, PageCode::FesTorsion2F, PageCode::FesGravity2F},
};

}  // namespace

TForm_Fes::TForm_Fes(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Fes"));
  setWindowTitle(QStringLiteral("偏心率"));
  SetFormColour(this, clMedGray);
  setFont(WindowFont(12));
  resize(1284, 717);

  PageControl10 = AddPageControl(this, "PageControl10", 8, 8, 1260, 665);
  PageControl10->setFont(WindowFont(15));
  // Floor tabs are added 3F, 2F, 1F, so index 0 is the 3F tab. The code below therefore compares
  // widgets, not indices.
  TabSheet30 = AddPage(PageControl10, "TabSheet30", QStringLiteral("　３階　"));
  TabSheet20 = AddPage(PageControl10, "TabSheet20", QStringLiteral(" ２階偏心率"));
  TabSheet10 = AddPage(PageControl10, "TabSheet10", QStringLiteral(" １階偏心率 "));

  // The third floor's pages: laid out, never shown, drawn on by nothing.
  PageControl13 = AddPageControl(TabSheet30, "PageControl13", 0, 2, 993, 655);
  TabSheet31 = AddPage(PageControl13, "TabSheet31", QStringLiteral("剛心（３Ｆ） "));
  TabSheet32 = AddPage(PageControl13, "TabSheet32", QStringLiteral("ねじり剛性（３F)"));
  TabSheet33 = AddPage(PageControl13, "TabSheet33", QStringLiteral(" 重心・偏心率(３Ｆ) "));

  PageControl12 = AddPageControl(TabSheet20, "PageControl12", 0, 2, 1250, 629);
  TabSheet21 = AddPage(PageControl12, "TabSheet21", QStringLiteral("剛心（２Ｆ） "));
  TabSheet22 = AddPage(PageControl12, "TabSheet22", QStringLiteral("ねじり剛性（２F)"));
  TabSheet23 = AddPage(PageControl12, "TabSheet23", QStringLiteral(" 重心・偏心率(２Ｆ) "));

  PageControl11 = AddPageControl(TabSheet10, "PageControl11", 0, 2, 1249, 629);
  TabSheet11 = AddPage(PageControl11, "TabSheet11", QStringLiteral("剛心算出 （１Ｆ）"));
  TabSheet12 = AddPage(PageControl11, "TabSheet12", QStringLiteral("ねじり剛性（１F)"));
  TabSheet13 = AddPage(PageControl11, "TabSheet13", QStringLiteral(" 重心・偏心率(１Ｆ) "));

  ScrollBox11 = AddPlan(TabSheet11, "ScrollBox11", "PaintBox11", 983, 618, PaintBox11);
  ScrollBox12 = AddPlan(TabSheet12, "ScrollBox12", "PaintBox12", 983, 618, PaintBox12);
  ScrollBox13 = AddPlan(TabSheet13, "ScrollBox13", "PaintBox13", 809, 598, PaintBox13);
  ScrollBox21 = AddPlan(TabSheet21, "ScrollBox21", "PaintBox21", 1241, 618, PaintBox21);
  ScrollBox22 = AddPlan(TabSheet22, "ScrollBox22", "PaintBox22", 1241, 618, PaintBox22);
  ScrollBox23 = AddPlan(TabSheet23, "ScrollBox23", "PaintBox23", 809, 598, PaintBox23);
  PaintBox11->OnPaint = [this] { PaintBox11Paint(); };
  PaintBox12->OnPaint = [this] { PaintBox12Paint(); };
  PaintBox13->OnPaint = [this] { PaintBox13Paint(); };
  PaintBox21->OnPaint = [this] { PaintBox21Paint(); };
  PaintBox22->OnPaint = [this] { PaintBox22Paint(); };
  PaintBox23->OnPaint = [this] { PaintBox23Paint(); };
  // Each grid starts just right of its 809-wide gravity box.
  StringGrid13 = AddGravityGrid(TabSheet13, "StringGrid13", CalcWindow.Fes.StringGrid13, 824);
  StringGrid23 = AddGravityGrid(TabSheet23, "StringGrid23", CalcWindow.Fes.StringGrid23, 825);

  // As laid out: the 2F tab in front, each floor on its gravity page.
  PageControl10->setCurrentWidget(TabSheet20);
  // These changes come before any connect, so building the window runs no page change.
  PageControl11->setCurrentWidget(TabSheet13);
  PageControl12->setCurrentWidget(TabSheet23);
  PageControl13->setCurrentIndex(0);

  FormCreate();

  connect(PageControl11, &QTabWidget::currentChanged, this, &TForm_Fes::PageControl11Change);
  connect(PageControl12, &QTabWidget::currentChanged, this, &TForm_Fes::PageControl12Change);
  connect(PageControl10, &QTabWidget::currentChanged, this, &TForm_Fes::FloorTabChange);
  // A wheel turn over any part of the window comes to FormMouseWheel.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void TForm_Fes::FormCreate() {
  // Geometry for all six codes, whether the 2F pages are shown or not.
  for (const auto& floor : kPages)
    for (PageCode code : floor) SetPageGeometry(code);
  // The positions the layout starts at. The rigidity and torsion plans start
  // at their foot (506 in the laid-out box, whose visible part is 614 high):
  // the boxes here are a little lower, so the view asks for the end itself.
  for (TPlanScrollBox* s : {ScrollBox11, ScrollBox12, ScrollBox21, ScrollBox22}) s->SetVertPosition(kEccPlanPageHeight);
  // The gravity pages start at their own floor's start positions rather than at the foot.
  ScrollBox13->SetVertPosition(kGravityPageStart1F);
  ScrollBox23->SetVertPosition(kGravityPageStart2F);
}

// Null for any code outside the six pages. ShownPage only ever returns those six.
TPlanScrollBox* TForm_Fes::ScrollBoxOf(PageCode code) const {
  switch (code) {
    case PageCode::FesRigidity1F: return ScrollBox11;
    case PageCode::FesTorsion1F: return ScrollBox12;
    case PageCode::FesGravity1F: return ScrollBox13;
    case PageCode::FesRigidity2F: return ScrollBox21;
    case PageCode::FesTorsion2F: return ScrollBox22;
    case PageCode::FesGravity2F: return ScrollBox23;
    default: return nullptr;
  }
}

TPaintBox* TForm_Fes::PaintBoxOf(PageCode code) const {
  TPlanScrollBox* s = ScrollBoxOf(code);
  return s ? s->PaintBox() : nullptr;
}

// The index is clamped to 0..2, so a control with no current page (−1) gives its rigidity page.
PageCode TForm_Fes::ShownPage(Floor floor) const {
  const QTabWidget* control = floor == Floor1F ? PageControl11 : PageControl12;
  const int index = std::clamp(control->currentIndex(), 0, 2);
  return kPages[floor][index];
}

// The gravity box is shifted right by kGravityPageLeft inside its scroll box. The plan pages sit
// at the origin.
void TForm_Fes::SetPageGeometry(PageCode code) {
  TPlanScrollBox* s = ScrollBoxOf(code);
  if (!s) return;
  if (IsGravityPage(code)) {
    s->SetRanges(kGravityPageWidth, kGravityPageHeight);
    s->PlaceBox(kGravityPageLeft, 0, kGravityPageWidth, kGravityPageHeight);
  } else {
    s->SetRanges(kEccPlanPageWidth, kEccPlanPageHeight);
    s->PlaceBox(0, 0, kEccPlanPageWidth, kEccPlanPageHeight);
  }
}

// The floor comes from the code's tens digit. The torsion step is the only one handed
// CalcWindow.Fes, and the floor's gravity grid view is refreshed after it so the view shows what
// that step left there.
void TForm_Fes::RefreshPage(PageCode code) {
  const Floor floor = FloorOfFesPage(code);
  if (IsGravityPage(code))
    ComputeGravityPage(Project, floor);
  else if (IsTorsionPage(code)) {
    ComputeTorsionPage(Project, CalcWindow.Fes, floor);
    (floor == Floor1F ? StringGrid13 : StringGrid23)->Refresh();
  }
  else
    ComputeRigidityPage(Project, floor);
  if (TPaintBox* box = PaintBoxOf(code)) box->update();
}

// Inside an MDI area the sub-window is maximised; otherwise the window itself is.
void TForm_Fes::FormShow() {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
    sub->showMaximized();
  else
    setWindowState(windowState() | Qt::WindowMaximized);
}

void TForm_Fes::FormActivate() {
  const bool twoStoreys = Project.StoreyCount == 2;
  {
    // Tabs shown and hidden here are no page change by the user: the shared
    // code stays, and the 2F control keeps the page it had.
    const QSignalBlocker b10(PageControl10), b11(PageControl11), b12(PageControl12), b13(PageControl13);
    // Read before any tab is shown or hidden and put back afterwards. A value of −1 (no current
    // page) is not put back.
    const int upperPage = PageControl12->currentIndex();
    // The 1F tabs always, the 2F ones with two storeys, the 3F ones never.
    SetTabShown(PageControl10, TabSheet10, true);
    for (QWidget* sheet : {TabSheet11, TabSheet12, TabSheet13}) SetTabShown(PageControl11, sheet, true);
    for (QWidget* sheet : {TabSheet21, TabSheet22, TabSheet23}) SetTabShown(PageControl12, sheet, twoStoreys);
    SetTabShown(PageControl10, TabSheet20, twoStoreys);
    for (QWidget* sheet : {TabSheet31, TabSheet32, TabSheet33}) SetTabShown(PageControl13, sheet, false);
    SetTabShown(PageControl10, TabSheet30, false);
    if (upperPage >= 0) PageControl12->setCurrentIndex(upperPage);
    // Every activation brings the 1F tab to the front.
    PageControl10->setCurrentWidget(TabSheet10);
  }
  // With one storey the 2F pages get no geometry, computing step or repaint here.
  for (PageCode code : kPages[Floor1F]) SetPageGeometry(code);
  if (twoStoreys)
    for (PageCode code : kPages[Floor2F]) SetPageGeometry(code);
  RefreshPage(ShownPage(Floor1F));
  if (twoStoreys) RefreshPage(ShownPage(Floor2F));
  // Deactivation emptied the rectangle columns: fill them again from what the
  // calculation stored.
  RefillGravityGrids(Project, CalcWindow.Fes);
  RefreshGravityGrids();
}

// Only the grids change; the calculation's stored results stay for the next activation.
void TForm_Fes::FormDeactivate() {
  EmptyGravityRectRows(Project, CalcWindow.Fes);
  RefreshGravityGrids();
}

void TForm_Fes::RefreshGravityGrids() {
  StringGrid13->Refresh();
  StringGrid23->Refresh();
}

// The only place that writes Project.ActivePageCode. The code is set before the computing step
// runs.
void TForm_Fes::PageChange(Floor floor) {
  const PageCode code = ShownPage(floor);
  Project.ActivePageCode = code;
  SetPageGeometry(code);
  RefreshPage(code);
}

void TForm_Fes::PageControl11Change() { PageChange(Floor1F); }
void TForm_Fes::PageControl12Change() { PageChange(Floor2F); }

// The 3F tab recomputes nothing, and no floor tab change writes the page code.
void TForm_Fes::FloorTabChange() {
  if (PageControl10->currentWidget() == TabSheet20)
    RefreshPage(ShownPage(Floor2F));
  else if (PageControl10->currentWidget() == TabSheet10)
    RefreshPage(ShownPage(Floor1F));
}

// Both floors' shown pages scroll by the same step and are recomputed, whichever floor tab is in
// front and even when the 2F tab is hidden. A zero step still recomputes and repaints both.
void TForm_Fes::FormMouseWheel(int wheelDelta) {
  const int d = EccentricityWheelStep(wheelDelta);
  for (Floor floor : {Floor1F, Floor2F}) {
    const PageCode code = ShownPage(floor);
    ScrollBoxOf(code)->ScrollBy(0, -d);
    RefreshPage(code);
  }
}

void TForm_Fes::PaintBox11Paint() {
  if (Canvas* c = PaintBox11->PaintCanvas()) PaintRigidityPage(*c, Project, Floor1F);
}

// The 重 mark is drawn after the torsion page so it sits on top.
void TForm_Fes::PaintBox12Paint() {
  if (Canvas* c = PaintBox12->PaintCanvas()) {
    PaintTorsionPage(*c, Project, Floor1F);
    DrawGravityMark(*c, Project, Floor1F);
  }
}

// The background is painted first, then the rectangles and dimension lines over it.
void TForm_Fes::PaintBox13Paint() {
  if (Canvas* c = PaintBox13->PaintCanvas()) {
    DrawGravityBackground(*c);
    DrawGravityPage(*c, Project, Floor1F);
  }
}

void TForm_Fes::PaintBox21Paint() {
  if (Canvas* c = PaintBox21->PaintCanvas()) PaintRigidityPage(*c, Project, Floor2F);
}

void TForm_Fes::PaintBox22Paint() {
  if (Canvas* c = PaintBox22->PaintCanvas()) {
    PaintTorsionPage(*c, Project, Floor2F);
    DrawGravityMark(*c, Project, Floor2F);
  }
}

void TForm_Fes::PaintBox23Paint() {
  if (Canvas* c = PaintBox23->PaintCanvas()) {
    DrawGravityBackground(*c);
    DrawGravityPage(*c, Project, Floor2F);
  }
}

// Same rule as the direct-below window: only the first show the program itself causes maximises
// the window.
void TForm_Fes::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shown_ || event->spontaneous()) return;
  shown_ = true;
  FormShow();
}

void TForm_Fes::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event->angleDelta().y());
  event->accept();
}

void TForm_Fes::FitToPage(QObject* sheet) {
  // The toolkit's tabs are taller than the layout's: a control keeps its
  // width and its laid-out height as far as its page has room.
  const auto fit = [](QWidget* page, QWidget* w, int top, int height) {
    // Example: a page 600 high with top 2 and laid-out height 629 gives min(629, 598) = 598. A
    // page shorter than top gives 0, never a negative height.
    w->resize(w->width(), std::max(0, std::min(height, page->height() - top)));
  };
  if (sheet == TabSheet10) fit(TabSheet10, PageControl11, 2, 629);
  if (sheet == TabSheet20) fit(TabSheet20, PageControl12, 2, 629);
  if (sheet == TabSheet30) fit(TabSheet30, PageControl13, 2, 655);
  const std::pair<QWidget*, TPlanScrollBox*> plans[] = {{TabSheet11, ScrollBox11}, {TabSheet12, ScrollBox12},
                                                        {TabSheet21, ScrollBox21}, {TabSheet22, ScrollBox22}};
  for (auto [page, scroll] : plans)
    if (sheet == page) fit(page, scroll, 0, 618);
  for (auto [page, scroll] : {std::pair{TabSheet13, ScrollBox13}, std::pair{TabSheet23, ScrollBox23}})
    if (sheet == page) fit(page, scroll, 0, 598);
  // The null check lets the filter run before the grids are made.
  for (auto [page, grid] : {std::pair{TabSheet13, StringGrid13}, std::pair{TabSheet23, StringGrid23}})
    if (sheet == page && grid) fit(page, grid, 0, 595);
}

bool TForm_Fes::eventFilter(QObject* watched, QEvent* event) {
  // A resize is handled here and still passed on; only a wheel turn is consumed.
  if (event->type() == QEvent::Resize) FitToPage(watched);
  // The wheel scrolls the shown pages by the program's own steps, wherever it
  // turns over the window; nothing scrolls or switches tabs by itself.
  if (event->type() == QEvent::Wheel) {
    FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
