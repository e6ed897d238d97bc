/*
 * Builds the calculation-table window: three top tabs, each holding a nested tab control of pages,
 * with grids bound to the ResultGrids of CalcWindow and plan scroll boxes carrying paint boxes. A
 * page table ties each PageCode to its tab control, sheet, scroll box and paint box, and every
 * lookup by code or by selected sheet goes through it. Activation and tab changes prepare the
 * selected pages, setting scroll ranges and box placement and then recalculating through
 * RefreshPage. ShowPageInView then stores the visible page's code in Project.ActivePageCode, which
 * the wheel handler uses to pick the scroll box. The storey count decides which upper-floor tabs
 * are shown.
 */
#include "calc/Unit_Calc.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QWheelEvent>

#include "calc/CalcLauncher.h"
#include "ui/Unit_StringGrid.h"
#include "model/CalcWindowState.h"
#include "model/PageCodes.h"
#include "model/ProjectData.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_PlanBox.h"

// Starts null; nothing in this file assigns it.
TForm_Calc* Form_Calc = nullptr;

namespace {

// The page is created without a parent; addTab reparents it to the tab widget, which owns it from
// then on.
QWidget* AddPage(QTabWidget* control, const char* name, const QString& caption) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  control->addTab(page, caption);
  return page;
}

QTabWidget* AddPageControl(QWidget* parent, const char* name, int left, int top, int width, int height) {
  auto* control = new QTabWidget(parent);
  control->setObjectName(QString::fromLatin1(name));
  control->setGeometry(left, top, width, height);
  return control;
}

// A caption; without a width it takes the size of its text.
QLabel* AddLabel(QWidget* parent, const QString& caption, int left, int top, int width = -1, int height = -1,
                 bool wrap = false) {
  // With a width above 0 the given box is used as is. Otherwise height is ignored and the label is
  // moved and sized to its text.
  auto* label = new QLabel(caption, parent);
  label->setWordWrap(wrap);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (width > 0)
    label->setGeometry(left, top, width, height);
  else {
    label->move(left, top);
    label->adjustSize();
  }
  return label;
}

// A caption that heads rows or columns of a grid; it does nothing when pressed.
QPushButton* AddHeading(QWidget* parent, const QString& caption, int left, int top, int width, int height) {
  // NoFocus keeps keyboard focus off the heading; its clicked signal is connected to nothing.
  auto* button = new QPushButton(caption, parent);
  button->setGeometry(left, top, width, height);
  button->setFont(WindowFont(13));
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

// Aggregates given six values keep scrollBars true; the fixed-size grids pass false as a seventh
// value.
struct GridLayout {
  int left, top, width, height;
  int colWidth, rowHeight;
  bool scrollBars = true;
};

// The view gets the address of the ResultGrid it shows. After a calculation writes that grid, this
// window calls Refresh on the view.
TStringGrid* AddGrid(QWidget* parent, const char* name, const ResultGrid& grid, const GridLayout& layout) {
  auto* view = new TStringGrid(&grid, parent);
  view->setObjectName(QString::fromLatin1(name));
  view->setGeometry(layout.left, layout.top, layout.width, layout.height);
  view->SetDefaultColWidth(layout.colWidth);
  view->SetDefaultRowHeight(layout.rowHeight);
  view->SetScrollBars(layout.scrollBars);
  return view;
}

// boxTop may be negative: -511 puts the paint box's top 511 px above the scroll box's top.
struct PlanPlace {
  int left, top, width, height;  // the scroll box
  int horzRange, vertRange;
  int boxTop, boxWidth, boxHeight;  // the paint box at creation
};

TPlanScrollBox* AddPlan(QWidget* page, const char* scrollName, const char* boxName, const PlanPlace& place,
                        TPaintBox*& box) {
  // The paint box is always placed at x 0; only its top and size come from the place.
  auto* scroll = new TPlanScrollBox(page);
  scroll->setObjectName(QString::fromLatin1(scrollName));
  SetFormColour(scroll->viewport(), clSilver);
  scroll->setGeometry(place.left, place.top, place.width, place.height);
  scroll->SetRanges(place.horzRange, place.vertRange);
  scroll->PlaceBox(0, place.boxTop, place.boxWidth, place.boxHeight);
  box = scroll->PaintBox();
  box->setObjectName(QString::fromLatin1(boxName));
  return scroll;
}

}  // namespace

// The tab sheets must exist before the Build functions put content on them. BuildPageTable comes
// last because it needs the scroll and paint boxes made by BuildPlanPages.
TForm_Calc::TForm_Calc(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Calc"));
  setWindowTitle(QStringLiteral("計算表"));
  SetFormColour(this, clMedGray);
  setFont(WindowFont(12));
  resize(1284, 684);

  PageControl1 = AddPageControl(this, "PageControl1", 8, 8, 1265, 665);
  PageControl1->setFont(WindowFont(15));
  TabSheet1 = AddPage(PageControl1, "TabSheet1", QStringLiteral("　壁量計算　"));
  TabSheet2 = AddPage(PageControl1, "TabSheet2", QStringLiteral("　四分割計算　"));
  TabSheet3 = AddPage(PageControl1, "TabSheet3", QStringLiteral(" 柱の小径 "));

  PageControl2 = AddPageControl(TabSheet1, "PageControl2", 4, 3, 1250, 629);
  TabSheet23 = AddPage(PageControl2, "TabSheet23", QStringLiteral("壁量判定"));
  TabSheet21 = AddPage(PageControl2, "TabSheet21", QStringLiteral("耐力壁-1F"));
  TabSheet22 = AddPage(PageControl2, "TabSheet22", QStringLiteral("耐力壁-2F"));
  TabSheet24 = AddPage(PageControl2, "TabSheet24", QStringLiteral("準耐力-1F"));
  TabSheet25 = AddPage(PageControl2, "TabSheet25", QStringLiteral("準耐力-2F"));

  PageControl3 = AddPageControl(TabSheet2, "PageControl3", 4, 8, 1250, 623);
  TabSheet31 = AddPage(PageControl3, "TabSheet31", QStringLiteral("北南（２F）"));
  TabSheet32 = AddPage(PageControl3, "TabSheet32", QStringLiteral("西東（２F)"));
  TabSheet33 = AddPage(PageControl3, "TabSheet33", QStringLiteral("北南（１F)"));
  TabSheet34 = AddPage(PageControl3, "TabSheet34", QStringLiteral("西東（１F)"));
  TabSheet35 = AddPage(PageControl3, "TabSheet35", QStringLiteral("1/4壁量（２F)"));
  TabSheet36 = AddPage(PageControl3, "TabSheet36", QStringLiteral("1/4壁量（１F)"));
  TabSheet37 = AddPage(PageControl3, "TabSheet37", QStringLiteral("　壁率比　"));

  PageControl4 = AddPageControl(TabSheet3, "PageControl4", 3, 3, 1251, 629);
  TabSheet41 = AddPage(PageControl4, "TabSheet41", QStringLiteral("　1階　"));
  TabSheet42 = AddPage(PageControl4, "TabSheet42", QStringLiteral("　2階　"));

  BuildWallJudgementPage();
  BuildWallRatioPage();
  BuildPlanPages();
  BuildPageTable();

  // Selected at creation: 壁量計算, 壁量判定, 北南（２F） and 2階.
  PageControl1->setCurrentIndex(0);
  PageControl2->setCurrentIndex(0);
  PageControl3->setCurrentIndex(0);
  PageControl4->setCurrentIndex(1);

  // Tab changes made by the program run no handler: it blocks the controls' signals.
  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm_Calc::PageControl1Change);
  connect(PageControl2, &QTabWidget::currentChanged, this, &TForm_Calc::PageControl2Change);
  connect(PageControl3, &QTabWidget::currentChanged, this, &TForm_Calc::PageControl3Change);
  connect(PageControl4, &QTabWidget::currentChanged, this, &TForm_Calc::PageControl4Change);

  // A wheel turn over any part of the window comes to FormMouseWheel.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// Every position is absolute within Panel2, which fills the 壁量判定 sheet. The grids show the
// matching grids of CalcWindow.
void TForm_Calc::BuildWallJudgementPage() {
  CalcWindowState& w = CalcWindow;
  Panel2 = new QWidget(TabSheet23);
  Panel2->setObjectName(QStringLiteral("Panel2"));
  Panel2->setGeometry(3, 3, 1236, 592);
  SetFormColour(Panel2, clSilver);

  // 計画建物概要
  AddLabel(Panel2, QStringLiteral("計画建物概要"), 60, 38, -1, -1, true);
  // Grids with false as their last value have no scroll bars and show only what fits their fixed
  // size.
  StringGrid7 = AddGrid(Panel2, "StringGrid7", w.StringGrid7, {60, 57, 124, 131, 214, 17, false});
  StringGrid8 = AddGrid(Panel2, "StringGrid8", w.StringGrid8, {183, 57, 205, 131, 240, 17, false});

  // 床面積に乗ずる数値
  AddLabel(Panel2, QStringLiteral("床面積に乗ずる数値"), 63, 206, -1, -1, true);
  StringGrid6 = AddGrid(Panel2, "StringGrid6", w.StringGrid6, {61, 225, 246, 131, 120, 17, false});
  for (int top : {263, 279}) AddLabel(Panel2, QStringLiteral("mm"), 329, top, -1, -1, true);
  for (int top : {300, 318, 337}) AddLabel(Panel2, QStringLiteral("cm/㎡"), 313, top, -1, -1, true);

  // 小屋裏面積 (shown, not used)
  AddLabel(Panel2, QStringLiteral("小屋裏面積"), 67, 392);
  // "平均天井高(m)" needs 85 px after the cell's 2 px inset: its column is 2 px wider, and the grid with it.
  StringGrid1 = AddGrid(Panel2, "StringGrid1", w.StringGrid1, {63, 408, 440, 55, 86, 16});
  StringGrid1->SetColWidths({86, 86, 88});
  // Disabled: the grid takes no focus or input and is drawn greyed.
  StringGrid1->setEnabled(false);

  // 算定用床面積
  AddLabel(Panel2, QStringLiteral("算定用床面積"), 67, 472);
  StringGrid2 = AddGrid(Panel2, "StringGrid2", w.StringGrid2, {64, 488, 438, 55, 86, 16});

  // 壁量集計
  AddLabel(Panel2, QStringLiteral("壁量集計（耐力壁＋準耐力壁等）"), 588, 41);
  // The column headings are buttons outside the grid, 86 px apart (737, 823, 909): the 85 px
  // column width plus 1 px between cells.
  StringGrid5 = AddGrid(Panel2, "StringGrid5", w.StringGrid5, {734, 78, 258, 70, 85, 16, false});
  AddHeading(Panel2, QStringLiteral("耐力壁"), 737, 59, 85, 21);
  AddHeading(Panel2, QStringLiteral("準耐力壁等"), 823, 59, 85, 21);
  AddHeading(Panel2, QStringLiteral("壁量　計"), 909, 59, 85, 21);
  AddHeading(Panel2, QStringLiteral("X方向"), 589, 80, 77, 33);
  AddHeading(Panel2, QStringLiteral("2F"), 666, 79, 70, 17);
  AddHeading(Panel2, QStringLiteral("1F"), 666, 96, 70, 17);
  AddHeading(Panel2, QStringLiteral("Y方向"), 589, 115, 77, 33);
  AddHeading(Panel2, QStringLiteral("2F"), 666, 114, 70, 17);
  AddHeading(Panel2, QStringLiteral("1F"), 666, 131, 70, 17);

  // 壁量判定（地震）
  AddLabel(Panel2, QStringLiteral("壁量判定（地震）"), 587, 174);
  StringGrid3 = AddGrid(Panel2, "StringGrid3", w.StringGrid3, {664, 189, 501, 89, 70, 16});
  // StringGrid3, 4, 9 and 39 are the only grids given a JudgementGrid tag.
  StringGrid3->SetJudgementGrid(JudgementGrid::StringGrid3);
  AddHeading(Panel2, QStringLiteral("X方向"), 589, 208, 77, 33);
  AddHeading(Panel2, QStringLiteral("Y方向"), 589, 243, 77, 33);

  // 壁量判定（風圧）
  AddLabel(Panel2, QStringLiteral("壁量判定（風圧）"), 586, 304);
  StringGrid4 = AddGrid(Panel2, "StringGrid4", w.StringGrid4, {665, 321, 500, 88, 70, 16});
  StringGrid4->SetJudgementGrid(JudgementGrid::StringGrid4);
  AddHeading(Panel2, QStringLiteral("X方向"), 589, 339, 77, 33);
  AddHeading(Panel2, QStringLiteral("Y方向"), 589, 374, 77, 33);

  // 準耐力壁量の比
  AddLabel(Panel2, QStringLiteral("準耐力壁量の比 （準耐力壁等の必要壁量に対する割合）"), 589, 433);
  StringGrid9 = AddGrid(Panel2, "StringGrid9", w.StringGrid9, {734, 475, 347, 70, 85, 16, false});
  StringGrid9->SetJudgementGrid(JudgementGrid::StringGrid9);
  AddHeading(Panel2, QStringLiteral("必要壁量"), 737, 456, 85, 20);
  AddHeading(Panel2, QStringLiteral("準耐壁量"), 823, 456, 85, 20);
  AddHeading(Panel2, QStringLiteral("準 / 必"), 910, 456, 85, 20);
  AddHeading(Panel2, QStringLiteral("判　定"), 996, 456, 85, 20);
  AddHeading(Panel2, QStringLiteral("X方向"), 589, 475, 77, 36);
  AddHeading(Panel2, QStringLiteral("２F"), 666, 475, 70, 17);
  AddHeading(Panel2, QStringLiteral("１F"), 666, 493, 70, 17);
  AddHeading(Panel2, QStringLiteral("Y方向"), 589, 511, 77, 36);
  AddHeading(Panel2, QStringLiteral("２F"), 666, 511, 70, 17);
  AddHeading(Panel2, QStringLiteral("１F"), 666, 530, 70, 17);

  // Font 13 is set on these nine grids after they are made, replacing the window's font 12 for
  // them only.
  for (TStringGrid* g : {StringGrid1, StringGrid2, StringGrid3, StringGrid4, StringGrid5, StringGrid6, StringGrid7,
                         StringGrid8, StringGrid9})
    g->setFont(WindowFont(13));
}

// StringGrid37 is the upper floor's side-end requirement, 38 the lower floor's and 39 the wall
// ratio, all filled by FillWallRatioGrid.
void TForm_Calc::BuildWallRatioPage() {
  CalcWindowState& w = CalcWindow;
  Panel1 = new QWidget(TabSheet37);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(3, 3, 1236, 587);
  SetFormColour(Panel1, clSilver);
  // Two lines of the face are 32 px high, and "2階側端部" needs 70 px.
  AddLabel(Panel1, QStringLiteral("2階側端部必要壁量"), 68, 37, 70, 32, true);
  AddLabel(Panel1, QStringLiteral("１階側端部必要壁量"), 68, 172, 70, 32, true);
  AddLabel(Panel1, QStringLiteral("壁率比"), 90, 382);
  StringGrid37 = AddGrid(Panel1, "StringGrid37", w.StringGrid37, {145, 35, 725, 106, 106, 19});
  StringGrid38 = AddGrid(Panel1, "StringGrid38", w.StringGrid38, {145, 169, 725, 186, 106, 19});
  StringGrid39 = AddGrid(Panel1, "StringGrid39", w.StringGrid39, {145, 381, 725, 186, 106, 19});
  // The seven columns of StringGrid39 (six of 106 px and one of 76 px) total 712 px, inside the
  // grid's 725 px.
  StringGrid39->SetColWidths({106, 106, 106, 106, 106, 106, 76});
  StringGrid39->SetJudgementGrid(JudgementGrid::StringGrid39);
}

// In each PlanPlace the first four values are the scroll box, the next two its scroll ranges and
// the last three the paint box's top, width and height. A negative top puts the box's top above
// the scroll box's top.
void TForm_Calc::BuildPlanPages() {
  CalcWindowState& w = CalcWindow;
  // 壁量計算: bearing and quasi-bearing wall plans.
  ScrollBox21 = AddPlan(TabSheet21, "ScrollBox21", "PaintBox21", {0, 0, 1241, 598, 729, 1120, -511, 729, 1120},
                        PaintBox21);
  ScrollBox22 = AddPlan(TabSheet22, "ScrollBox22", "PaintBox22", {0, 0, 1241, 598, 729, 1120, -370, 729, 980},
                        PaintBox22);
  ScrollBox24 = AddPlan(TabSheet24, "ScrollBox24", "PaintBox24", {0, 0, 1241, 598, 729, 1120, -370, 729, 980},
                        PaintBox24);
  ScrollBox25 = AddPlan(TabSheet25, "ScrollBox25", "PaintBox25", {0, 0, 1241, 598, 729, 1120, -370, 729, 980},
                        PaintBox25);

  // 四分割計算: the band plans with their area grids, and the side-end wall plans.
  ScrollBox31 = AddPlan(TabSheet31, "ScrollBox31", "PaintBox31", {1, 0, 901, 592, 632, 1120, -511, 632, 1120},
                        PaintBox31);
  ScrollBox32 = AddPlan(TabSheet32, "ScrollBox32", "PaintBox32", {1, 0, 901, 592, 640, 1120, -512, 640, 1120},
                        PaintBox32);
  ScrollBox33 = AddPlan(TabSheet33, "ScrollBox33", "PaintBox33", {1, 0, 901, 592, 640, 1120, -512, 640, 1120},
                        PaintBox33);
  ScrollBox34 = AddPlan(TabSheet34, "ScrollBox34", "PaintBox34", {1, 0, 901, 592, 640, 1120, -512, 640, 1120},
                        PaintBox34);
  // One layout serves all four band grids, each placed at x 908, right of its 901 px scroll box
  // starting at x 1.
  const GridLayout band{908, 3, 329, 588, 52, 19};
  StringGrid31 = AddGrid(TabSheet31, "StringGrid31", w.StringGrid31, band);
  StringGrid32 = AddGrid(TabSheet32, "StringGrid32", w.StringGrid32, band);
  StringGrid33 = AddGrid(TabSheet33, "StringGrid33", w.StringGrid33, band);
  StringGrid34 = AddGrid(TabSheet34, "StringGrid34", w.StringGrid34, band);
  // The two side-end pages take vertical range 980 with a 1120 px box; their tops (-144, -367)
  // differ by floor.
  ScrollBox35 = AddPlan(TabSheet35, "ScrollBox35", "PaintBox35", {1, 0, 1241, 592, 729, 980, -144, 729, 1120},
                        PaintBox35);
  ScrollBox36 = AddPlan(TabSheet36, "ScrollBox36", "PaintBox36", {1, 0, 1241, 592, 729, 980, -367, 729, 1120},
                        PaintBox36);

  // 柱の小径: column plans with their grids.
  ScrollBox41 = AddPlan(TabSheet41, "ScrollBox41", "PaintBox41", {0, 0, 905, 598, 729, 1120, -529, 729, 1120},
                        PaintBox41);
  ScrollBox42 = AddPlan(TabSheet42, "ScrollBox42", "PaintBox42", {0, 0, 905, 598, 729, 1120, -381, 729, 980},
                        PaintBox42);
  StringGrid41 = AddGrid(TabSheet41, "StringGrid41", w.StringGrid41, {911, 0, 329, 595, 52, 19});
  // 598 px high in the layout, kept inside its page, which the toolkit's tabs make a few pixels shorter.
  StringGrid42 = AddGrid(TabSheet42, "StringGrid42", w.StringGrid42, {911, 3, 329, 596, 52, 19});
}

// Reaches every TStringGrid in the window, on all pages, not only the page in view.
void TForm_Calc::RefreshGrids() {
  for (TStringGrid* g : findChildren<TStringGrid*>()) g->Refresh();
}

// Both blockers keep the changes from running the Change handlers and are released on return.
// ShowPageInView does not run here, so the page code is stored directly.
void TForm_Calc::SelectWallJudgementPage() {
  const QSignalBlocker block1(PageControl1), block2(PageControl2);
  PageControl1->setCurrentIndex(0);
  for (int i = 0; i < 3; ++i) SetTabShown(PageControl1, i, true);
  PageControl2->setCurrentIndex(0);
  Project.ActivePageCode = PageCode::CalcWallJudgement;
}


// ---------------------------------------------------------------------------
// Pages

void TForm_Calc::BuildPageTable() {
  // Entries with three values have no scroll box or paint box; the checks on scroll and box skip
  // them everywhere below.
  pages_ = {
      {PageCode::CalcWallJudgement, PageControl2, TabSheet23},
      {PageCode::CalcBearing1F, PageControl2, TabSheet21, ScrollBox21, PaintBox21},
      {PageCode::CalcBearing2F, PageControl2, TabSheet22, ScrollBox22, PaintBox22},
      {PageCode::CalcQuasi1F, PageControl2, TabSheet24, ScrollBox24, PaintBox24},
      {PageCode::CalcQuasi2F, PageControl2, TabSheet25, ScrollBox25, PaintBox25},
      {PageCode::CalcQuarterNS2F, PageControl3, TabSheet31, ScrollBox31, PaintBox31},
      {PageCode::CalcQuarterWE2F, PageControl3, TabSheet32, ScrollBox32, PaintBox32},
      {PageCode::CalcQuarterNS1F, PageControl3, TabSheet33, ScrollBox33, PaintBox33},
      {PageCode::CalcQuarterWE1F, PageControl3, TabSheet34, ScrollBox34, PaintBox34},
      {PageCode::CalcSideEnd2F, PageControl3, TabSheet35, ScrollBox35, PaintBox35},
      {PageCode::CalcSideEnd1F, PageControl3, TabSheet36, ScrollBox36, PaintBox36},
      {PageCode::CalcWallRatio, PageControl3, TabSheet37},
      {PageCode::CalcColumn1F, PageControl4, TabSheet41, ScrollBox41, PaintBox41},
      {PageCode::CalcColumn2F, PageControl4, TabSheet42, ScrollBox42, PaintBox42},
  };
  // PaintBox21Paint ... PaintBox42Paint.
  for (const PageView& v : pages_)
    if (v.box) v.box->OnPaint = [this, code = v.code] { PaintPlanPage(code); };
}

// Linear search, first match wins. PageCode::None and codes missing from the table give nullptr,
// which every caller checks.
TForm_Calc::PageView* TForm_Calc::PageOf(PageCode code) {
  for (PageView& v : pages_)
    if (v.code == code) return &v;
  return nullptr;
}

const TForm_Calc::PageView* TForm_Calc::PageOf(PageCode code) const {
  for (const PageView& v : pages_)
    if (v.code == code) return &v;
  return nullptr;
}

TPlanScrollBox* TForm_Calc::ScrollBoxOf(PageCode code) const {
  const PageView* v = PageOf(code);
  return v ? v->scroll : nullptr;
}

TPaintBox* TForm_Calc::PaintBoxOf(PageCode code) const {
  const PageView* v = PageOf(code);
  return v ? v->box : nullptr;
}

// Maps the control's current sheet back to its code. A sheet missing from the table, or no current
// sheet, gives PageCode::None.
PageCode TForm_Calc::SelectedCode(const QTabWidget* control) const {
  const QWidget* sheet = control->currentWidget();
  for (const PageView& v : pages_)
    if (v.sheet == sheet) return v.code;
  return PageCode::None;
}

// Index 0, 1 and 2 are 壁量計算, 四分割計算 and 柱の小径. With no tab selected (-1) the result is None.
PageCode TForm_Calc::PageCodeInView() const {
  switch (PageControl1->currentIndex()) {
    case 0:
      return SelectedCode(PageControl2);
    case 1:
      return SelectedCode(PageControl3);
    case 2:
      return SelectedCode(PageControl4);
    default:
      return PageCode::None;
  }
}

// Unknown codes give false.
bool TForm_Calc::IsPageTabVisible(PageCode code) const {
  const PageView* v = PageOf(code);
  return v && v->control->isTabVisible(v->control->indexOf(v->sheet));
}

void TForm_Calc::SetPageTabVisible(PageCode code, bool visible) {
  const PageView* v = PageOf(code);
  if (!v) return;
  // Hiding the selected tab selects another one; that is no change by the user.
  const QSignalBlocker block(v->control);
  SetTabShown(v->control, v->sheet, visible);
}

void TForm_Calc::ShowPageTabs(std::initializer_list<PageCode> codes) {
  for (PageCode code : codes) SetPageTabVisible(code, true);
}

// UpperFloorCalcPages gives the set of codes. Tabs for pages missing from the table are passed
// over by SetPageTabVisible.
void TForm_Calc::HideUpperFloorTabs() {
  for (PageCode code : UpperFloorCalcPages()) SetPageTabVisible(code, false);
}

// Pages without a scroll box are left alone. The vertical position is set before the box place is
// read, because a given Top counts from it: Top 10 at position 300 puts the box at y 310. Without
// a Top the box keeps its y. Only the page's full kind marks it prepared, so a light preparation
// leaves ShowPageInView to run the full one the first time the page is seen.
void TForm_Calc::Prepare(PageCode code, PreparationKind kind) {
  PageView* v = PageOf(code);
  if (!v || !v->scroll) return;
  const PagePreparation g = PreparationOf(kind);
  TPlanScrollBox* scroll = v->scroll;
  scroll->SetRanges(g.HorzRange, g.VertRange);
  if (g.VertPosition) scroll->SetVertPosition(*g.VertPosition);
  // A top is counted from the visible area: the box sits that far below the
  // scroll position reached.
  const QPoint place = scroll->BoxPlace();
  scroll->PlaceBox(place.x(), g.Top ? *g.Top + scroll->VertPosition() : place.y(), g.Width, g.Height);
  if (kind == FullPreparationOf(code)) v->prepared = true;
  RefreshPage(code);
}

// Needs a paint box. It recalculates the page into Project and CalcWindow, resizes a growing page,
// refreshes the grids on this sheet only, and schedules a repaint that comes back through
// PaintPlanPage.
void TForm_Calc::RefreshPage(PageCode code) {
  PageView* v = PageOf(code);
  if (!v || !v->box) return;
  RefreshCalcPage(code, Project, CalcWindow);
  // A wall-quantity page grows, and its scroll range with it, to show every kind row.
  if (const std::optional<CalcPageSize> size = GrowingPageSize(code, Project); size && v->scroll) {
    v->scroll->SetRanges(size->Width, size->Height);
    const QPoint place = v->scroll->BoxPlace();
    v->scroll->PlaceBox(place.x(), place.y(), size->Width, size->Height);
  }
  for (TStringGrid* g : v->sheet->findChildren<TStringGrid*>()) g->Refresh();
  v->box->update();
}

// Pages without a scroll box (壁量判定, 壁率比) are neither prepared nor refreshed here. The code is
// stored in every case, PageCode::None included.
void TForm_Calc::ShowPageInView() {
  const PageCode code = PageCodeInView();
  if (PageView* v = PageOf(code); v && v->scroll) {
    // A page seen for the first time opens as its preparation lays it out.
    if (!v->prepared)
      Prepare(code, FullPreparationOf(code));
    else
      RefreshPage(code);
  }
  Project.ActivePageCode = code;
}

// The wall-ratio page has no paint box, so RefreshPage does nothing for it. Its three grids are
// refilled and refreshed here.
void TForm_Calc::FillWallRatioGrid() {
  RefillWallRatioPage(Project, CalcWindow);
  for (TStringGrid* g : {StringGrid37, StringGrid38, StringGrid39}) g->Refresh();
}

// Nothing is painted when the box has no paint canvas. A page without a scroll box gets vertical
// position 0.
void TForm_Calc::PaintPlanPage(PageCode code) {
  const PageView* v = PageOf(code);
  if (!v || !v->box || !v->box->PaintCanvas()) return;
  PaintCalcPage(code, *v->box->PaintCanvas(), Project, v->scroll ? v->scroll->VertPosition() : 0);
}

// ---------------------------------------------------------------------------
// Activation and tab changes

void TForm_Calc::FormActivate() {
  const int storeys = Project.StoreyCount;
  if (storeys == 2) {
    ShowPageTabs({PageCode::CalcWallJudgement, PageCode::CalcBearing1F, PageCode::CalcBearing2F, PageCode::CalcQuasi1F,
                  PageCode::CalcQuasi2F});
    // Only a plan page selected in 壁量計算 is prepared here; 壁量判定 is left as it is.
    const PageCode s = SelectedCode(PageControl2);
    if (s == PageCode::CalcBearing1F || s == PageCode::CalcBearing2F || s == PageCode::CalcQuasi1F || s == PageCode::CalcQuasi2F)
      Prepare(s, PreparationKind::Plan);
  }
  if (storeys == 1) {
    // Every upper-floor tab goes, not only those of 壁量計算: the others would
    // show the upper floor of an earlier two-storey state.
    HideUpperFloorTabs();
    const PageCode s = SelectedCode(PageControl2);
    if (s == PageCode::CalcBearing1F || s == PageCode::CalcQuasi1F) Prepare(s, PreparationKind::Plan);
  }
  if (storeys == 2) {
    ShowPageTabs({PageCode::CalcQuarterNS2F, PageCode::CalcQuarterWE2F, PageCode::CalcSideEnd2F, PageCode::CalcColumn2F});
    const PageCode s = SelectedCode(PageControl3);
    if (s == PageCode::CalcQuarterNS2F || s == PageCode::CalcQuarterWE2F) Prepare(s, PreparationKind::Quarter);
    if (s == PageCode::CalcSideEnd2F) Prepare(s, PreparationKind::Plan);
  }
  if (storeys == 1 || storeys == 2) {
    const PageCode s = SelectedCode(PageControl3);
    if (s == PageCode::CalcQuarterNS1F || s == PageCode::CalcQuarterWE1F) Prepare(s, PreparationKind::Quarter);
    if (s == PageCode::CalcWallRatio) FillWallRatioGrid();
  }
  // Column 1F is prepared whatever the storey count. Column 2F is prepared here only through
  // ShowPageInView, when it is in view and not yet prepared.
  if (SelectedCode(PageControl4) == PageCode::CalcColumn1F) Prepare(PageCode::CalcColumn1F, PreparationKind::Plan);
  ShowPageInView();
}

// Work is done only when the top tab becomes 壁量計算. The quarter, side-end and column pages are then
// out of view and get light preparations, which do not mark them prepared. Any other top tab goes
// straight to ShowPageInView.
void TForm_Calc::PageControl1Change() {
  if (PageControl1->currentWidget() == TabSheet1) {
    const int storeys = Project.StoreyCount;
    if (storeys == 2) {
      const PageCode s = SelectedCode(PageControl2);
      if (s == PageCode::CalcBearing1F || s == PageCode::CalcBearing2F) Prepare(s, PreparationKind::Plan);
    }
    if (storeys == 1) {
      HideUpperFloorTabs();
      // With one storey the 1F bearing plan is prepared whichever page of 壁量計算 is selected.
      Prepare(PageCode::CalcBearing1F, PreparationKind::Plan);
    }
    if (storeys == 2) {
      ShowPageTabs({PageCode::CalcQuarterNS2F, PageCode::CalcQuarterWE2F, PageCode::CalcSideEnd2F, PageCode::CalcColumn2F});
      const PageCode s = SelectedCode(PageControl3);
      if (s == PageCode::CalcQuarterNS2F || s == PageCode::CalcQuarterWE2F) Prepare(s, PreparationKind::LightQuarter);
      if (s == PageCode::CalcSideEnd2F) Prepare(s, PreparationKind::LightPlan);
    }
    if (storeys == 1 || storeys == 2) {
      const PageCode s = SelectedCode(PageControl3);
      if (s == PageCode::CalcQuarterNS1F || s == PageCode::CalcQuarterWE1F) Prepare(s, PreparationKind::LightQuarter);
      if (SelectedCode(PageControl4) == PageCode::CalcColumn1F)
        Prepare(PageCode::CalcColumn1F, PreparationKind::LightColumn);
      if (s == PageCode::CalcWallRatio) FillWallRatioGrid();
    }
  }
  ShowPageInView();
}

void TForm_Calc::PageControl2Change() {
  const PageCode s = SelectedCode(PageControl2);
  // 壁量判定 looks nothing up and judges nothing: it shows the grids the last
  // wall-quantity calculation filled.
  if (s == PageCode::CalcWallJudgement)
    RefreshGrids();
  else
    Prepare(s, PreparationKind::Plan);
  // The selected page's code is then stored as the active one.
  ShowPageInView();
}

// The 2F quarter pages are prepared only with two storeys. The side-end 2F page is prepared with
// one storey too, when it is selected though its tab is hidden.
void TForm_Calc::PageControl3Change() {
  const int storeys = Project.StoreyCount;
  const PageCode s = SelectedCode(PageControl3);
  if (storeys == 2 && (s == PageCode::CalcQuarterNS2F || s == PageCode::CalcQuarterWE2F))
    Prepare(s, PreparationKind::Quarter);
  if (storeys == 1 || storeys == 2) {
    if (s == PageCode::CalcQuarterNS1F || s == PageCode::CalcQuarterWE1F) Prepare(s, PreparationKind::Quarter);
    if (s == PageCode::CalcSideEnd2F || s == PageCode::CalcSideEnd1F) Prepare(s, PreparationKind::Plan);
    if (s == PageCode::CalcWallRatio) FillWallRatioGrid();
  }
  ShowPageInView();
}

void TForm_Calc::PageControl4Change() {
  const int storeys = Project.StoreyCount;
  const PageCode s = SelectedCode(PageControl4);
  // The 2F column page is prepared only with two storeys; 1F with one or two.
  if (storeys == 2 && s == PageCode::CalcColumn2F) Prepare(s, PreparationKind::Plan);
  if ((storeys == 1 || storeys == 2) && s == PageCode::CalcColumn1F) Prepare(s, PreparationKind::Plan);
  ShowPageInView();
}

// ---------------------------------------------------------------------------
// Mouse wheel

void TForm_Calc::FormMouseWheel(int wheelDelta) {
  const PageCode code = Project.ActivePageCode;
  TPlanScrollBox* scroll = ScrollBoxOf(code);
  if (!scroll) return;  // 壁量判定, 壁率比 or a page of another window
  const int dy = CalcWheelScroll(wheelDelta);
  if (dy == 0) return;
  scroll->ScrollBy(0, dy);
  RefreshPage(code);
}

// A wheel over the form itself, which the filter does not see.
void TForm_Calc::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event->angleDelta().y());
  event->accept();
}

bool TForm_Calc::eventFilter(QObject* watched, QEvent* event) {
  // The wheel scrolls the page named by the page code, by the program's own
  // steps, wherever it turns over the window; nothing scrolls or switches tabs
  // by itself.
  if (event->type() == QEvent::Wheel) {
    FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    event->accept();
    // Returning true keeps the wheel from every filtered child, so grids and scroll boxes never
    // scroll themselves.
    return true;
  }
  // All other events go on unchanged.
  return QWidget::eventFilter(watched, event);
}
