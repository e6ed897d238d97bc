#include "nvalue/Unit_Nchi.h"

#include <QButtonGroup>
#include <QFrame>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QWheelEvent>
#include <algorithm>

#include "draw/PlanGrids.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "nvalue/NValueCalc.h"
#include "nvalue/NValueDrawings.h"
#include "nvalue/NValueTable.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_PlanBox.h"
#include "ui/Unit_PlanPage.h"
#include "ui/Unit_StringGrid.h"

TForm_Nchi* Form_Nchi = nullptr;

namespace {

QWidget* AddPage(QTabWidget* control, const char* name, const QString& caption) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  control->addTab(page, caption);
  return page;
}

// A caption at its place, grown where its face's line needs a pixel or two
// more than the layout gives it (a 12 or 15 px line is 13 or 16 px high): to
// the right, and up from its bottom edge (growUp) or down from its top edge.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, const QRect& place, int pixels,
                 bool growUp) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(WindowFont(pixels));
  label->adjustSize();
  const int width = std::max(place.width(), label->width()), height = std::max(place.height(), label->height());
  label->setGeometry(place.x(), growUp ? place.bottom() + 1 - height : place.y(), width, height);
  return label;
}

TPlanScrollBox* AddJointPlan(QWidget* page, const char* scrollName, const char* boxName, const QRect& scrollPlace,
                             const QRect& boxPlace, TPaintBox*& box) {
  auto* scroll = new TPlanScrollBox(page);
  scroll->setObjectName(QString::fromLatin1(scrollName));
  scroll->setGeometry(scrollPlace);
  scroll->PlaceBox(boxPlace.x(), boxPlace.y(), boxPlace.width(), boxPlace.height());
  box = scroll->PaintBox();
  box->setObjectName(QString::fromLatin1(boxName));
  return scroll;
}

// Column widths of N値計算表, in pixels without the grid line.
const std::vector<int> kTableWidths{41, 34, 33, 51, 39, 38, 88, 112, 106, 109, 105, 40, 53, 69};

// Frame buttons: four columns of twelve, 20 px apart, 73 × 20 each.
constexpr int kButtonColumnsX[] = {64, 140, 227, 303};
constexpr int kButtonTop = 347, kButtonStep = 20, kButtonsPerColumn = 12;

}  // namespace

TForm_Nchi::TForm_Nchi(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Nchi"));
  setWindowTitle(QStringLiteral("変換N値"));
  SetFormColour(this, clSilver);
  setFont(WindowFont(12));
  resize(1284, 687);

  PageControl1 = new QTabWidget(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  PageControl1->setGeometry(8, 8, 1268, 668);
  PageControl1->setFont(WindowFont(15));
  TabSheet61 = AddPage(PageControl1, "TabSheet61", QStringLiteral(" N値計算表 "));
  TabSheet62 = AddPage(PageControl1, "TabSheet62", QStringLiteral(" Ｎ値軸組図 "));
  TabSheet63 = AddPage(PageControl1, "TabSheet63", QStringLiteral("接合仕様伏図(1F) "));
  TabSheet64 = AddPage(PageControl1, "TabSheet64", QStringLiteral("接合仕様伏図(2F)"));

  Panel1 = new QWidget(TabSheet61);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  Panel1->setGeometry(0, 0, 1257, 634);
  SetFormColour(Panel1, clSilver);

  StringGrid1 = new TStringGrid(&NValueWindow.StringGrid1, Panel1);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(4, 4, 957, 627);
  StringGrid1->setFont(WindowFont(13));
  StringGrid1->SetColWidths(kTableWidths);
  StringGrid1->SetDefaultRowHeight(18);
  StringGrid1->SetColours(clSilver, clSilver);

  BuildFramePage();
  BuildJointPlanPages();

  // The lower-floor joint plan is the page in front at creation; no handler runs for it.
  PageControl1->setCurrentWidget(TabSheet63);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm_Nchi::PageChanged);

  // A wheel turn over any part of the window comes to FormMouseWheel.
  for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

void TForm_Nchi::BuildFramePage() {
  auto* scroll = new QFrame(TabSheet62);
  scroll->setObjectName(QStringLiteral("ScrollBox1"));
  scroll->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  scroll->setGeometry(8, 8, 1241, 305);
  ScrollBox1 = scroll;

  PaintBox0 = new TPaintBox(ScrollBox1);
  PaintBox0->setObjectName(QStringLiteral("PaintBox0"));
  PaintBox0->setGeometry(3, 3, 921, 260);
  PaintBox0->setFont(WindowFont(15));
  PaintBox0->OnPaint = [this] { PaintBox0Paint(); };

  Label2 = AddLabel(ScrollBox1, "Label2", QStringLiteral("軸組表示"), QRect(584, 269, 60, 15), 15, false);
  Label1 = AddLabel(TabSheet62, "Label1", QStringLiteral("[X方向Ｙ通]"), QRect(65, 332, 59, 12), 12, true);
  Label3 = AddLabel(TabSheet62, "Label3", QStringLiteral("[Ｙ方向Ｘ通]"), QRect(230, 332, 60, 12), 12, true);

  FrameButtons = MakeSpeedButtonGroup(this);
  for (int k = 1; k <= kFrameButtonCount; ++k) {
    const int column = (k - 1) / kButtonsPerColumn, row = (k - 1) % kButtonsPerColumn;
    const QByteArray name = "SpeedButton" + QByteArray::number(k);
    QToolButton* b = MakeSpeedButton(TabSheet62, name.constData(), QString(),
                                     QRect(kButtonColumnsX[column], kButtonTop + kButtonStep * row, 73, 20),
                                     FrameButtons);
    b->setFont(WindowFont(13));
    FrameButtons->setId(b, k);
    SpeedButton[static_cast<std::size_t>(k)] = b;
  }
  connect(FrameButtons, &QButtonGroup::idClicked, this, &TForm_Nchi::SpeedButton1Click);
}

void TForm_Nchi::BuildJointPlanPages() {
  ScrollBox63 = AddJointPlan(TabSheet63, "ScrollBox63", "PaintBox63", QRect(0, 0, 1257, 637), QRect(0, 0, 943, 617),
                             PaintBox63);
  ScrollBox64 = AddJointPlan(TabSheet64, "ScrollBox64", "PaintBox64", QRect(1, 0, 1257, 636), QRect(0, 3, 937, 617),
                             PaintBox64);
  PaintBox63->OnPaint = [this] { PaintBox63Paint(); };
  PaintBox64->OnPaint = [this] { PaintBox64Paint(); };
}

void TForm_Nchi::RefreshGrid() { StringGrid1->Refresh(); }

void TForm_Nchi::RefreshFrameButtons() {
  for (int k = 1; k <= kFrameButtonCount; ++k) {
    QToolButton* b = SpeedButton[static_cast<std::size_t>(k)];
    b->setText(NValueWindow.Caption(k));
    SetDown(b, NValueWindow.DownButton == k);
  }
}

// ---------------------------------------------------------------------------
// Activation and pages

void TForm_Nchi::FormActivate() {
  SetFrameButtonCaptions(Project, NValueWindow);
  RefreshFrameButtons();
  if (const std::optional<bool> shown = UpperJointPlanTabShown(Project.StoreyCount)) {
    // Hiding the tab of the page in front brings another page forward; that is
    // no pick of the user's.
    const QSignalBlocker block(PageControl1);
    SetTabShown(PageControl1, TabSheet64, *shown);
  }
  // A joint plan seen for the first time opens as a pick of its tab lays it out.
  const QWidget* front = PageControl1->currentWidget();
  if ((front == TabSheet63 && !prepared63_) || (front == TabSheet64 && !prepared64_)) PageControl1Change();
}

// Both handlers run when the user picks the table tab: the show first, then the change.
void TForm_Nchi::PageChanged(int index) {
  if (PageControl1->widget(index) == TabSheet61) TabSheet61Show();
  PageControl1Change();
}

void TForm_Nchi::TabSheet61Show() {
  const QStringList findings = RecalculateNValueTable(Project, NValueWindow);
  RefreshGrid();
  RefreshFrameButtons();
  if (!findings.isEmpty()) Ui().ShowMessage(findings.join(QLatin1Char('\r')));
}

void TForm_Nchi::PageControl1Change() {
  const std::optional<PageCode> code = NValuePageCode(PageControl1->currentIndex(), Project.StoreyCount);
  if (!code) return;
  Project.ActivePageCode = *code;
  switch (*code) {
    case PageCode::NValueTable:
      FillNValueGrid(Project, NValueWindow);
      RefreshGrid();
      break;
    case PageCode::NValueFrames:
      PaintBox0->update();
      break;
    case PageCode::NValueJointPlan1F:
      PrepareJointPlan(ScrollBox63);
      prepared63_ = true;
      break;
    case PageCode::NValueJointPlan2F:
      PrepareJointPlan(ScrollBox64);
      prepared64_ = true;
      break;
    default:
      break;
  }
}

void TForm_Nchi::PrepareJointPlan(TPlanScrollBox* scroll) {
  const JointPlanPreparation& g = kJointPlanPreparation;
  scroll->resize(g.ScrollWidth, g.ScrollHeight);
  scroll->SetRanges(g.HorzRange, g.VertRange);
  scroll->SetVertPosition(g.VertPosition);
  scroll->PlaceBox(scroll->BoxPlace().x(), g.BoxTop + scroll->VertPosition(), g.BoxWidth, g.BoxHeight);
  scroll->PaintBox()->update();
}

void TForm_Nchi::SpeedButton1Click(int button) {
  NValueWindow.DownButton = button;
  PaintBox0->update();
}

// ---------------------------------------------------------------------------
// Paint handlers: they draw what the calculation stored.

void TForm_Nchi::PaintBox0Paint() {
  if (Canvas* c = PaintBox0->PaintCanvas())
    DrawFrameElevation(*c, Project, NValueWindow.DownButton, NValueWindow.Caption(NValueWindow.DownButton));
}

void TForm_Nchi::PaintBox63Paint() {
  Canvas* c = PaintBox63->PaintCanvas();
  if (!c) return;
  DrawJointPlanGrid(*c, ScrollBox63->VertPosition());
  DrawJointPlanMarks(*c, Project, Floor1F);
}

void TForm_Nchi::PaintBox64Paint() {
  Canvas* c = PaintBox64->PaintCanvas();
  if (!c) return;
  DrawJointPlanGrid(*c, ScrollBox64->VertPosition());
  DrawJointPlanMarks(*c, Project, Floor2F);
}

// ---------------------------------------------------------------------------
// Mouse wheel

void TForm_Nchi::FormMouseWheel(int wheelDelta) {
  const int dy = NValueWheelScroll(wheelDelta);
  TPlanScrollBox* scroll = nullptr;
  if (Project.ActivePageCode == PageCode::NValueJointPlan1F) scroll = ScrollBox63;
  if (Project.ActivePageCode == PageCode::NValueJointPlan2F) scroll = ScrollBox64;
  if (!scroll) return;  // the table, the elevation or a page of another window
  scroll->ScrollBy(0, dy);
  scroll->PaintBox()->update();
}

void TForm_Nchi::wheelEvent(QWheelEvent* event) {
  FormMouseWheel(event->angleDelta().y());
  event->accept();
}

bool TForm_Nchi::eventFilter(QObject* watched, QEvent* event) {
  // The wheel scrolls the joint plan named by the page code, by the program's
  // own steps, wherever it turns over the window; nothing scrolls by itself.
  if (event->type() == QEvent::Wheel) {
    FormMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
    event->accept();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}
