#include "walls/Unit_Wall.h"

#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>

#include "file/ChangeGuard.h"
#include "draw/Canvas.h"
#include "draw/PlanView.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_UiServices.h"
#include "walls/RectDrawing.h"
#include "walls/RectPlacement.h"
#include "walls/WallDrawing.h"
#include "walls/WallPlacement.h"
#include "walls/WallSpecs.h"

TForm_Wall* Form_Wall = nullptr;

namespace {


void SetBase(QWidget* w, const QColor& c) {
  QPalette pal = w->palette();
  pal.setColor(QPalette::Base, c);
  w->setPalette(pal);
}

// A list box enabled with an item selected, or disabled with none.
void SetList(QListWidget* list, bool enabled) {
  const QSignalBlocker block(list);
  list->setEnabled(enabled);
  SetBase(list, enabled ? clWindow : clBtnFace);
  if (enabled) {
    list->setCurrentRow(0);
  } else {
    list->setCurrentRow(-1);
    list->clearSelection();
  }
}

void EnableWhite(std::initializer_list<QLineEdit*> edits) {
  for (QLineEdit* e : edits) {
    e->setEnabled(true);
    SetBase(e, clWhite);
  }
}

void Enable(std::initializer_list<QWidget*> widgets, bool on = true) {
  for (QWidget* w : widgets) w->setEnabled(on);
}

void SetTexts(std::initializer_list<QLineEdit*> edits, const QString* texts) {
  for (QLineEdit* e : edits) e->setText(*texts++);
}

// The selected button among a run of radio buttons, counted from 1; 0 for none.
int Selected(std::initializer_list<QRadioButton*> radios) {
  int i = 1;
  for (QRadioButton* r : radios) {
    if (r->isChecked()) return i;
    ++i;
  }
  return 0;
}

bool IsWallPlan(PageCode code) {
  const WallPage page = WallPageOf(code);
  return page == WallPage::BearingWalls || page == WallPage::QuasiWalls;
}

FloorTabsSpec Tabs(const char* name, int number, const QString& tab1F, const QString& tab2F, int top,
                   bool anchored, const QColor& colour) {
  FloorTabsSpec s;
  s.Name = name;
  s.Number = number;
  s.Captions = {tab1F, tab2F};
  s.Place = QRect(160, top, 1094, 626);
  s.ScrollSize = {QSize(1085, 594), QSize(1085, 594)};
  s.Colour = colour;
  s.FontOnTabBar = true;
  s.Anchored = anchored;
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Construction

TForm_Wall::TForm_Wall(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Wall"));
  setWindowTitle(QStringLiteral("耐力壁配置"));
  SetFormColour(this, clMedGray);
  setFont(WindowFont(12));
  resize(1276, 682);
  BuildPages();
  FormCreate();
}

void TForm_Wall::BuildPages() {
  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(3, 9, 1265, 665);
  PageControl1->tabBar()->setFont(WindowFont(15));
  AnchorToParent(PageControl1, QMargins(3, 9, 8, 8));

  // Each placing page builds its tool column, then its floor tabs; the
  // definitions page comes last and goes first in the page control.
  BuildPlacingPages();
  TabSheet1 = new TWallDefinitions;
  PageControl1->insertTab(0, TabSheet1, QStringLiteral("耐力壁定義"));
  NameDefinitionControls();
  connect(TabSheet1, &TWallDefinitions::KindMultiplierTaken, this, &TForm_Wall::KindMultiplierTaken);

  // The pages shown at start.
  {
    const QSignalBlocker block(PageControl1);
    PageControl1->setCurrentWidget(TabSheet1);
  }
  ShowFloor(WallPage::QuarterRects, Floor2F);
  ShowFloor(WallPage::StructBlocks, Floor1F);
  ShowFloor(WallPage::BearingWalls, Floor1F);
  ShowFloor(WallPage::CentroidRects, Floor2F);
  ShowFloor(WallPage::QuasiWalls, Floor1F);

  // The change handlers run for the user's picks only: tabs shown from code
  // block the signal.
  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm_Wall::PageControl1Change);
  WirePlacingHandlers();
  RouteWheel();
}

// The placing pages: one TPlanPage each, with its tool column, its floor tabs
// and the two plans.
void TForm_Wall::BuildPlacingPages() {
  // Each page, in PageControl1's tab order, with the builder of its tool
  // column and the layout of its floor tabs.
  struct PlacingPageSpec {
    WallPage page;
    const char* sheetName;
    QString caption;
    void (TForm_Wall::*buildTools)();
    FloorTabsSpec tabs;
  };
  const PlacingPageSpec specs[] = {
      {WallPage::BearingWalls, "TabSheet4", QStringLiteral("耐力壁配置"), &TForm_Wall::BuildBearingTools,
       Tabs("PageControl4", 4, QStringLiteral("1階耐力壁"), QStringLiteral("2階耐力壁"), 7, false, clCream)},
      {WallPage::QuasiWalls, "TabSheet6", QStringLiteral("準耐力壁等"), &TForm_Wall::BuildQuasiTools,
       Tabs("PageControl6", 6, QStringLiteral("1階準耐力壁"), QStringLiteral("2階準耐力壁"), 7, false, clCream)},
      {WallPage::StructBlocks, "TabSheet3", QStringLiteral("構造ブロック"), &TForm_Wall::BuildBlockTools,
       Tabs("PageControl3", 3, QStringLiteral(" 1階壁・2階床 "), QStringLiteral(" 2階壁・R階床 "), 3, false, clSilver)},
      {WallPage::QuarterRects, "TabSheet2", QStringLiteral("　1/4法矩形"), &TForm_Wall::BuildQuarterTools,
       Tabs("PageControl2", 2, QStringLiteral("1階"), QStringLiteral("2階"), 7, true, clSilver)},
      {WallPage::CentroidRects, "TabSheet5", QStringLiteral("重心矩形　"), &TForm_Wall::BuildCentroidTools,
       Tabs("PageControl5", 5, QStringLiteral("1階"), QStringLiteral("2階"), 7, true, clSilver)},
  };
  for (const PlacingPageSpec& s : specs) {
    auto* page = new TPlanPage(s.sheetName);
    PageControl1->addTab(page, s.caption);
    pages_[static_cast<std::size_t>(s.page)] = page;
  }
  TabSheet4 = PlacingPage(WallPage::BearingWalls);
  TabSheet6 = PlacingPage(WallPage::QuasiWalls);
  TabSheet3 = PlacingPage(WallPage::StructBlocks);
  TabSheet2 = PlacingPage(WallPage::QuarterRects);
  TabSheet5 = PlacingPage(WallPage::CentroidRects);

  for (const PlacingPageSpec& s : specs) {
    (this->*s.buildTools)();
    TFloorTabs* tabs = PlacingPage(s.page)->AddFloorTabs(s.tabs);
    // The plan as designed, until its page is first laid out.
    for (Floor f : {Floor1F, Floor2F}) {
      const PageCode code = WallPageCode(s.page, f);
      const int designWidth = code == PageCode::QuarterRects1F || code == PageCode::CentroidRects1F ? 783 : 729;
      tabs->ScrollBox(f)->SetRanges(designWidth, 980);
      tabs->ScrollBox(f)->PlaceBox(0, 0, designWidth, 980);
    }
    tabs->OnPaint([this, page = s.page](Floor f) { PlanPaint(WallPageCode(page, f)); });
    tabs->OnMouseDown([this, page = s.page](Floor f, Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
      PlanMouseDown(WallPageCode(page, f), b, m, x, y);
    });
    tabs->OnMouseMove([this, page = s.page](Floor f, Qt::KeyboardModifiers m, int x, int y) {
      PlanMouseMove(WallPageCode(page, f), m, x, y);
    });
  }

  // The names of the floor tabs and their plans.
  struct Names {
    WallPage page;
    QTabWidget** pc;
    QWidget** sheets[2];
    TPlanScrollBox** scrolls[2];
    TPaintBox** boxes[2];
  };
  const Names names[] = {
      {WallPage::QuarterRects, &PageControl2, {&TabSheet21, &TabSheet22}, {&ScrollBox21, &ScrollBox22}, {&PaintBox21, &PaintBox22}},
      {WallPage::StructBlocks, &PageControl3, {&TabSheet31, &TabSheet32}, {&ScrollBox31, &ScrollBox32}, {&PaintBox31, &PaintBox32}},
      {WallPage::BearingWalls, &PageControl4, {&TabSheet41, &TabSheet42}, {&ScrollBox41, &ScrollBox42}, {&PaintBox41, &PaintBox42}},
      {WallPage::CentroidRects, &PageControl5, {&TabSheet51, &TabSheet52}, {&ScrollBox51, &ScrollBox52}, {&PaintBox51, &PaintBox52}},
      {WallPage::QuasiWalls, &PageControl6, {&TabSheet61, &TabSheet62}, {&ScrollBox61, &ScrollBox62}, {&PaintBox61, &PaintBox62}},
  };
  for (const Names& n : names) {
    TFloorTabs* tabs = FloorTabsOf(n.page);
    *n.pc = tabs;
    for (Floor f : {Floor1F, Floor2F}) {
      *n.sheets[f] = tabs->Sheet(f);
      *n.scrolls[f] = tabs->ScrollBox(f);
      *n.boxes[f] = tabs->PaintBox(f);
    }
  }
}

// The handlers of the placing pages, from tables.
void TForm_Wall::WirePlacingHandlers() {
  const std::pair<WallPage, void (TForm_Wall::*)()> floorChanges[] = {
      {WallPage::QuarterRects, &TForm_Wall::PageControl2Change},
      {WallPage::StructBlocks, &TForm_Wall::PageControl3Change},
      {WallPage::BearingWalls, &TForm_Wall::PageControl4Change},
      {WallPage::CentroidRects, &TForm_Wall::PageControl5Change},
      {WallPage::QuasiWalls, &TForm_Wall::PageControl6Change}};
  for (const auto& [page, handler] : floorChanges)
    connect(FloorTabsOf(page), &TFloorTabs::FloorPicked, this, handler);

  const std::pair<QToolButton*, void (TForm_Wall::*)()> clicks[] = {
      {SpeedButton1, &TForm_Wall::SpeedButton1Click},   {SpeedButton2, &TForm_Wall::SpeedButton2Click},
      {SpeedButton3, &TForm_Wall::SpeedButton3Click},   {SpeedButton6, &TForm_Wall::SpeedButton1Click},
      {SpeedButton4, &TForm_Wall::SpeedButton4Click},   {SpeedButton5, &TForm_Wall::SpeedButton5Click},
      {SpeedButton7, &TForm_Wall::SpeedButton7Click},   {SpeedButton8, &TForm_Wall::SpeedButton8Click},
      {SpeedButton35, &TForm_Wall::SpeedButton35Click}, {SpeedButton36, &TForm_Wall::SpeedButton36Click}};
  for (const auto& [button, handler] : clicks) connect(button, &QToolButton::clicked, this, handler);

  auto* events = new TControlEvents(this);
  // Leaving a multiplier edit. A focus that goes to another window (a message
  // box, say) or to a pop-up is no exit.
  const std::pair<QLineEdit*, int> exits[] = {{Edit1, 1}, {Edit2, 2}, {Edit3, 3},  {Edit4, 4},
                                              {Edit7, 7}, {Edit8, 8}, {Edit9, 9}, {Edit10, 10}};
  for (const auto& [edit, number] : exits) {
    events->On(edit, QEvent::FocusOut, [this, number = number](QObject*, QEvent* e) {
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) MultiplierExit(number);
    });
  }
  // Presses on the radio buttons of the quasi-wall page, before the press
  // changes the selection.
  for (QRadioButton* r : {RadioButton7, RadioButton8, RadioButton9, RadioButton10})
    events->On(r, QEvent::MouseButtonPress, [this](QObject*, QEvent*) { QuasiKindMouseDown(); });
  for (QRadioButton* r : {RadioButton11, RadioButton12, RadioButton13, RadioButton14, RadioButton15})
    events->On(r, QEvent::MouseButtonPress, [this](QObject*, QEvent*) { ReductionRowMouseDown(); });
}

void TForm_Wall::RouteWheel() {
  // Window-wide wheel: a turn over any control of the window, the type lists
  // included (they show all their items), comes to FormMouseWheel, and nothing
  // scrolls or switches by itself (the plans' scroll boxes would scroll by
  // Qt's steps, the tab bars would change page).
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

// ---------------------------------------------------------------------------
// Helpers

TPlanPage* TForm_Wall::PlacingPage(WallPage page) const {
  const auto i = static_cast<std::size_t>(page);
  return i < pages_.size() ? pages_[i] : nullptr;
}

TFloorTabs* TForm_Wall::FloorTabsOf(WallPage page) const {
  TPlanPage* p = PlacingPage(page);
  return p ? p->FloorTabs() : nullptr;
}

TPlanScrollBox* TForm_Wall::ScrollBoxOf(PageCode code) const {
  if (!IsWallPlanCode(code)) return nullptr;
  return FloorTabsOf(WallPageOf(code))->ScrollBox(FloorOfPage(code));
}

TPaintBox* TForm_Wall::PaintBoxOf(PageCode code) const {
  TPlanScrollBox* sb = ScrollBoxOf(code);
  return sb ? sb->PaintBox() : nullptr;
}

PageCode TForm_Wall::CurrentCode(WallPage page) const {
  const TFloorTabs* tabs = FloorTabsOf(page);
  return tabs ? WallPageCode(page, tabs->CurrentFloor()) : PageCode::None;
}

void TForm_Wall::LayOut100(PageCode code, int width) { ApplyLayout(code, WallPlanLayout100(width)); }

void TForm_Wall::LayOut200(PageCode code) { ApplyLayout(code, WallPlanLayout200()); }

// The paint box at the corner of the scrolled area, with the layout's size,
// ranges and positions.
void TForm_Wall::ApplyLayout(PageCode code, const WallPlanLayout& layout) {
  TPlanScrollBox* sb = ScrollBoxOf(code);
  if (!sb) return;
  sb->SetRanges(layout.HorzRange, layout.VertRange);
  sb->PlaceBox(0, 0, layout.Width, layout.Height);
  sb->SetVertPosition(layout.VertPosition);
  if (layout.HorzPosition >= 0) sb->SetHorzPosition(layout.HorzPosition);
  sb->PaintBox()->update();
}

void TForm_Wall::Repaint(PageCode code) {
  if (TPaintBox* pb = PaintBoxOf(code)) pb->update();
}

// Shows a floor's plan from code: the floor tabs' change handler does not run.
void TForm_Wall::ShowFloor(WallPage page, Floor floor) { FloorTabsOf(page)->ShowFloor(floor); }

// The tool column of a placing page takes the texts the definitions give it:
// the multipliers of its kinds and, on the quasi-wall page, the reduction
// coefficients of the floor shown.
void TForm_Wall::ShowPlacingTexts(WallPage page) {
  const WallWindowState& w = Project.WallWindow;
  if (page == WallPage::BearingWalls) {
    SetTexts({Edit1, Edit2, Edit3, Edit4}, PlacingMultiplierTexts(w, page).data());
  } else if (page == WallPage::QuasiWalls) {
    SetTexts({Edit7, Edit8, Edit9, Edit10}, PlacingMultiplierTexts(w, page).data());
    SetTexts({Edit11, Edit12, Edit13, Edit14, Edit15},
             PlacingReductionTexts(w, FloorTabsOf(page)->CurrentFloor()).data());
  }
}

void TForm_Wall::KindMultiplierTaken(int row) {
  const std::array<QLineEdit*, kWallSpecRows> edits{Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10};
  if (row < 0 || row >= kWallSpecRows) return;
  edits[static_cast<std::size_t>(row)]->setText(Project.WallWindow.Edit(WallTotalEdit(row)));
  for (PageCode code : {PageCode::BearingWalls1F, PageCode::BearingWalls2F, PageCode::QuasiWalls1F,
                        PageCode::QuasiWalls2F})
    Repaint(code);
}

// The tools of the bearing-wall page back to 面材壁 (entering that page on its 1F tab).
void TForm_Wall::ResetWallTools() {
  Enable({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton7, SpeedButton8});
  SetDown(SpeedButton1, true);
  for (QListWidget* l : {ListBox2, ListBox3, ListBox7, ListBox8}) SetList(l, false);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4});
  EnableWhite({Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10});
  Label5->setEnabled(true);
}

// ---------------------------------------------------------------------------
// Creation and activation

void TForm_Wall::FormCreate() {
  Enable({SpeedButton100, SpeedButton101, SpeedButton200, SpeedButton201});
  SetDown(SpeedButton100, true);
  SetDown(SpeedButton101, true);
  Project.UnderlayMode = 2;
  Project.ZoomPercent = 100;
  const WallToolTexts texts = WallToolStartTexts();
  SetTexts({Edit1, Edit2, Edit3, Edit4}, texts.PanelMultipliers.data());
  SetTexts({Edit7, Edit8, Edit9, Edit10}, texts.QuasiMultipliers.data());
  SetTexts({Edit11, Edit12, Edit13, Edit14, Edit15}, texts.Reductions.data());
  // The definitions and the opening-reduction table as the window starts.
  Project.WallWindow = WallWindowDefaults();
  RefreshDefinitionsFromState();
}

void TForm_Wall::FormActivate() {
  ProjectData& p = Project;
  // 1. At 100 % the bearing-wall and quasi-wall plans are laid out again.
  if (p.ZoomPercent == 100) {
    SetDown(SpeedButton100, true);
    SetDown(SpeedButton101, true);
    for (PageCode code : {PageCode::BearingWalls1F, PageCode::BearingWalls2F, PageCode::QuasiWalls1F,
                          PageCode::QuasiWalls2F})
      LayOut100(code);
  }

  // 2. Floor tabs: a one-storey project has no 2F tabs.
  const bool twoStoreys = p.StoreyCount != 1;
  for (WallPage page : {WallPage::BearingWalls, WallPage::QuarterRects, WallPage::StructBlocks,
                        WallPage::CentroidRects, WallPage::QuasiWalls})
    FloorTabsOf(page)->ShowUpperFloorTab(twoStoreys);

  // 3. Tool buttons: 面材壁 and 面材準耐力壁 down, no floor button down.
  Enable({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton6,
          SpeedButton7, SpeedButton8, SpeedButton35, SpeedButton36});
  SetDown(SpeedButton1, true);
  SetDown(SpeedButton6, true);
  for (QToolButton* b : {SpeedButton2, SpeedButton3, SpeedButton4, SpeedButton5, SpeedButton7,
                         SpeedButton8, SpeedButton35, SpeedButton36})
    SetDown(b, false);

  // 4. Kind radio buttons and multiplier edits.
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton7, RadioButton8,
          RadioButton9, RadioButton10, RadioButton11, RadioButton12, RadioButton13, RadioButton14,
          RadioButton15});
  EnableWhite({Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13,
               Edit14, Edit15});

  // 5. Type lists off.
  for (QListWidget* l : {ListBox2, ListBox3, ListBox7, ListBox8}) SetList(l, false);

  // 6. The first activation picks item 0 of every specification list that
  // picks none; after that the lists keep the items the user picked: they name
  // the specifications whose multipliers the faces hold, and the file and the
  // sheets take those names from them. No multiplier is written.
  if (!activated_) {
    // Picked by the program, not by a user: nothing was edited.
    const ProgramWrites own(p);
    PickFirstWallSpecs(p.WallWindow, false);
    RefreshDefinitionsFromState();
    activated_ = true;
  }

  // 7, 8. Both multiplier sets from the definition totals, shown beside the kinds.
  const Reports badTotals = ApplyWallTotals(p);
  ShowPlacingTexts(WallPage::BearingWalls);
  Repaint(PageCode::BearingWalls1F);
  ShowPlacingTexts(WallPage::QuasiWalls);
  Repaint(PageCode::QuasiWalls1F);

  // 9. The plan shown.
  const auto shown = static_cast<WallPage>(PageControl1->currentIndex());
  const Floor inner = shown == WallPage::Definitions ? Floor1F : FloorTabsOf(shown)->CurrentFloor();
  p.ActivePageCode =
      WallActivationCode(shown, inner, FloorTabsOf(WallPage::CentroidRects)->CurrentFloor());

  // 10. First kind and first reduction row; no first point survives.
  for (QRadioButton* r : {RadioButton1, RadioButton7, RadioButton11}) r->setChecked(true);
  p.ClickCount = 0;

  // A total that is no number keeps its multiplier; say so once, after the
  // window is in its activated state.
  ShowReports(badTotals);
}

// ---------------------------------------------------------------------------
// Pages and floor tabs

void TForm_Wall::PageControl1Change() {
  ProjectData& p = Project;
  switch (static_cast<WallPage>(PageControl1->currentIndex())) {
    case WallPage::Definitions:
      break;
    case WallPage::CentroidRects:
      p.ActivePageCode = PageCode::CentroidRects1F;
      ShowFloor(WallPage::CentroidRects, Floor1F);
      p.ZoomPercent = 100;
      SpeedButton35->setEnabled(true);
      SetDown(SpeedButton35, true);
      SetList(ListBox7, true);
      SetList(ListBox8, false);
      LayOut100(PageCode::CentroidRects1F, kWallCentroidEntryWidth);
      break;
    case WallPage::StructBlocks:
      p.ActivePageCode = PageCode::StructBlocks1F;
      ShowFloor(WallPage::StructBlocks, Floor1F);
      p.ZoomPercent = 100;
      SpeedButton4->setEnabled(true);
      SetDown(SpeedButton4, true);
      LayOut100(PageCode::StructBlocks1F);
      break;
    case WallPage::QuarterRects:
      p.ActivePageCode = PageCode::QuarterRects1F;
      ShowFloor(WallPage::QuarterRects, Floor1F);
      p.ZoomPercent = 100;
      Enable({SpeedButton7, SpeedButton8});
      SetDown(SpeedButton7, true);
      LayOut100(PageCode::QuarterRects1F);
      break;
    case WallPage::BearingWalls: {
      const PageCode code = CurrentCode(WallPage::BearingWalls);
      p.ActivePageCode = code;
      p.ZoomPercent = 100;
      SetDown(SpeedButton100, true);
      if (code == PageCode::BearingWalls1F) {
        ResetWallTools();
        ShowPlacingTexts(WallPage::BearingWalls);
      }
      LayOut100(code);
      break;
    }
    case WallPage::QuasiWalls: {
      const PageCode code = CurrentCode(WallPage::QuasiWalls);
      p.ActivePageCode = code;
      p.ZoomPercent = 100;
      SetDown(SpeedButton101, true);
      LayOut100(code);
      ShowPlacingTexts(WallPage::QuasiWalls);
      break;
    }
  }
}

void TForm_Wall::PageControl4Change() {
  ProjectData& p = Project;
  const PageCode code = CurrentCode(WallPage::BearingWalls);
  p.ActivePageCode = code;
  if (code == PageCode::BearingWalls1F) {
    Enable({Edit7, Edit8, Edit9, Edit10});
    EnableWhite({Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10});
  }
  p.ZoomPercent = 100;
  SetDown(SpeedButton100, true);
  LayOut100(code);
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetDown(SpeedButton1, true);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit1, Edit2, Edit3, Edit4,
          Label5});
  SetList(ListBox2, false);
  SetList(ListBox3, false);
}

void TForm_Wall::PageControl6Change() {
  ProjectData& p = Project;
  const PageCode code = CurrentCode(WallPage::QuasiWalls);
  p.ActivePageCode = code;
  SetTexts({Edit11, Edit12, Edit13, Edit14, Edit15},
           PlacingReductionTexts(p.WallWindow, FloorOfPage(code)).data());
  p.ZoomPercent = 100;
  SetDown(SpeedButton101, true);
  LayOut100(code);
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetDown(SpeedButton1, true);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4});
  EnableWhite({Edit1, Edit2, Edit3, Edit4, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13,
               Edit14, Edit15});
  SetList(ListBox2, false);
  SetList(ListBox3, false);
}

void TForm_Wall::PageControl3Change() {
  ProjectData& p = Project;
  const PageCode code = CurrentCode(WallPage::StructBlocks);
  p.ActivePageCode = code;
  QToolButton* floorButton = code == PageCode::StructBlocks2F ? SpeedButton5 : SpeedButton4;
  floorButton->setEnabled(true);
  SetDown(floorButton, true);
  p.ZoomPercent = 100;
  LayOut100(code);
}

void TForm_Wall::PageControl2Change() {
  ProjectData& p = Project;
  const PageCode code = CurrentCode(WallPage::QuarterRects);
  if (!WallFloorTakesPick(WallPage::QuarterRects, FloorOfPage(code), p.StoreyCount)) return;
  p.ActivePageCode = code;
  SetDown(code == PageCode::QuarterRects2F ? SpeedButton8 : SpeedButton7, true);
  Enable({SpeedButton7, SpeedButton8});
  LayOut100(code);
}

void TForm_Wall::PageControl5Change() {
  ProjectData& p = Project;
  const PageCode code = CurrentCode(WallPage::CentroidRects);
  p.ActivePageCode = code;
  const bool upper = code == PageCode::CentroidRects2F;
  SetDown(upper ? SpeedButton36 : SpeedButton35, true);
  SetDown(upper ? SpeedButton35 : SpeedButton36, false);
  SetList(upper ? ListBox8 : ListBox7, true);
  SetList(upper ? ListBox7 : ListBox8, false);
  if (p.ZoomPercent == 100) LayOut100(code);
  Repaint(code);
}

// ---------------------------------------------------------------------------
// Tool and floor buttons

void TForm_Wall::SpeedButton1Click() {
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetList(ListBox2, false);
  SetList(ListBox3, false);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit1, Edit2, Edit3, Edit4,
          Edit7, Edit8, Edit9, Edit10});
}

void TForm_Wall::SpeedButton2Click() {
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetList(ListBox2, true);
  SetList(ListBox3, false);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit1, Edit2, Edit3, Edit4,
          Edit7, Edit8, Edit9, Edit10, Label5},
         false);
}

void TForm_Wall::SpeedButton3Click() {
  Enable({SpeedButton1, SpeedButton2, SpeedButton3});
  SetList(ListBox3, true);
  SetList(ListBox2, false);
  Enable({RadioButton1, RadioButton2, RadioButton3, RadioButton4, Edit1, Edit2, Edit3, Edit4,
          Edit7, Edit8, Edit9, Edit10, Label5},
         false);
}

void TForm_Wall::SpeedButton4Click() {
  ShowFloor(WallPage::StructBlocks, Floor1F);
  Project.ActivePageCode = PageCode::StructBlocks1F;
}

void TForm_Wall::SpeedButton5Click() {
  // The structural-block plans take a pick whatever the storey count: the 2F
  // page is shown in a one-storey project too.
  ShowFloor(WallPage::StructBlocks, Floor2F);
  Project.ActivePageCode = PageCode::StructBlocks2F;
}

void TForm_Wall::SpeedButton7Click() {
  if (!WallFloorTakesPick(WallPage::QuarterRects, Floor1F, Project.StoreyCount)) return;
  Enable({SpeedButton7, SpeedButton8});
  ShowFloor(WallPage::QuarterRects, Floor1F);
  Project.ActivePageCode = PageCode::QuarterRects1F;
}

void TForm_Wall::SpeedButton8Click() {
  if (!WallFloorTakesPick(WallPage::QuarterRects, Floor2F, Project.StoreyCount)) return;
  Enable({SpeedButton7, SpeedButton8});
  ShowFloor(WallPage::QuarterRects, Floor2F);
  Project.ActivePageCode = PageCode::QuarterRects2F;
}

void TForm_Wall::SpeedButton35Click() {
  if (!WallFloorTakesPick(WallPage::CentroidRects, Floor1F, Project.StoreyCount)) return;
  SetDown(SpeedButton35, true);
  SetDown(SpeedButton36, false);
  SetList(ListBox7, true);
  SetList(ListBox8, false);
  ShowFloor(WallPage::CentroidRects, Floor1F);
  Project.ActivePageCode = PageCode::CentroidRects1F;
  Repaint(PageCode::CentroidRects1F);
  Project.ClickCount = 0;
}

void TForm_Wall::SpeedButton36Click() {
  if (!WallFloorTakesPick(WallPage::CentroidRects, Floor2F, Project.StoreyCount)) return;
  SetDown(SpeedButton36, true);
  SetDown(SpeedButton35, false);
  SetList(ListBox8, true);
  SetList(ListBox7, false);
  Project.ClickCount = 0;
  ShowFloor(WallPage::CentroidRects, Floor2F);
  Project.ActivePageCode = PageCode::CentroidRects2F;
  Repaint(PageCode::CentroidRects2F);
}

// ---------------------------------------------------------------------------
// Zoom and underlay of the bearing-wall and quasi-wall pages

void TForm_Wall::ZoomClick(WallPage page, int zoomPercent) {
  Project.ZoomPercent = zoomPercent;
  for (Floor f : {Floor1F, Floor2F}) {
    if (zoomPercent == 200)
      LayOut200(WallPageCode(page, f));
    else
      LayOut100(WallPageCode(page, f));
  }
}

void TForm_Wall::UnderlayClick(WallPage page, bool shown) {
  Project.UnderlayMode = shown ? 2 : 0;
  Repaint(CurrentCode(page));
}

// ---------------------------------------------------------------------------
// Multiplier edits and radio buttons of the placing pages

void TForm_Wall::MultiplierExit(int edit) {
  QLineEdit* const edits[11] = {nullptr, Edit1,   Edit2,   Edit3, Edit4, nullptr,
                                nullptr, Edit7,   Edit8,   Edit9, Edit10};
  // The edit keeps its text as typed.
  ShowReports(LeaveWallMultiplierEdit(Project, edit, edits[edit]->text()));
}

// The kind selected before the press takes the multiplier in its edit.
void TForm_Wall::QuasiKindMouseDown() {
  const int kind = Selected({RadioButton7, RadioButton8, RadioButton9, RadioButton10});
  if (kind == 0) return;
  QLineEdit* const edits[4] = {Edit7, Edit8, Edit9, Edit10};
  ShowReports(RefreshQuasiMultiplier(Project, kind, edits[kind - 1]->text()));
}

// The coefficient of the row selected before the press must be a number; the
// placement reads it from the edit itself.
void TForm_Wall::ReductionRowMouseDown() {
  const int row =
      Selected({RadioButton11, RadioButton12, RadioButton13, RadioButton14, RadioButton15});
  if (row == 0) return;
  QLineEdit* const edits[5] = {Edit11, Edit12, Edit13, Edit14, Edit15};
  ShowReports(CheckReductionCoefficient(row, edits[row - 1]->text()));
}

// ---------------------------------------------------------------------------
// Mouse wheel

void TForm_Wall::FormMouseWheel(int wheelDelta) {
  const ProjectData& p = Project;
  const WheelScroll step = PlanWheelStep(wheelDelta, p.ZoomPercent, p.MiddleClickCount);
  const std::vector<PageCode> plans =
      WallWheelPlans(CurrentCode(WallPage::BearingWalls), CurrentCode(WallPage::QuasiWalls),
                     p.ActivePageCode, p.ZoomPercent);
  for (PageCode code : plans) {
    if (TPlanScrollBox* sb = ScrollBoxOf(code)) {
      sb->ScrollBy(step.dx, step.dy);
      sb->PaintBox()->update();
    }
  }
}

void TForm_Wall::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event->angleDelta().y());
  event->accept();
}

bool TForm_Wall::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Wheel) {
    FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    return true;  // the program's own steps only
  }
  return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------------------
// Plans. Rectangle plans: structural blocks (31, 32), quarter-division
// rectangles (21, 22) and centroid rectangles (51, 52); each paint draws the
// grid, the page's underlay whatever UnderlayMode, the placed rectangles and,
// last, the rubber rectangle while a first point is pending. Wall plans: panel
// walls, braces and mud walls (41, 42) and quasi walls (61, 62); each paint
// draws the grid, the underlay while it is switched on, the placed walls and,
// last, the rubber band while a first point is pending.

void TForm_Wall::PlanPaint(PageCode code) {
  TPlanScrollBox* sb = ScrollBoxOf(code);
  Canvas* c = sb->PaintBox()->PaintCanvas();
  if (!c) return;
  const WallPage page = WallPageOf(code);
  const Floor floor = FloorOfPage(code);
  switch (page) {
    case WallPage::BearingWalls:
      DrawBearingWallPage(*c, Project, floor, sb->VertPosition(), sb->HorzPosition());
      DrawWallRubberBand(*c, Project, code, WallToolOf(code).Kind);
      break;
    case WallPage::QuasiWalls:
      DrawPanelQuasiWallPage(*c, Project, floor, sb->VertPosition(), sb->HorzPosition());
      DrawWallRubberBand(*c, Project, code, WallToolOf(code).Kind);
      break;
    default:
      DrawRectPage(*c, Project, page, floor, sb->VertPosition(), sb->HorzPosition());
      DrawRectRubberBand(*c, Project, page, floor, RectToolOf(code).Down);
      break;
  }
}

void TForm_Wall::PlanMouseDown(PageCode code, Qt::MouseButton button, Qt::KeyboardModifiers, int x, int y) {
  const bool changed =
      IsWallPlan(code)
          ? WallMouseDown(Project, code, button, x, y, WallToolOf(code))
          : RectMouseDown(Project, WallPageOf(code), FloorOfPage(code), button, x, y, RectToolOf(code));
  if (changed) Repaint(code);
}

void TForm_Wall::PlanMouseMove(PageCode code, Qt::KeyboardModifiers, int x, int y) {
  const bool changed =
      IsWallPlan(code)
          ? WallMouseMove(Project, code, x, y, WallToolOf(code).Kind)
          : RectMouseMove(Project, WallPageOf(code), FloorOfPage(code), x, y, RectToolOf(code).Down);
  if (changed) Repaint(code);
}
