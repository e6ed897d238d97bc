#include "nvalue/Unit_Nchi.h"

#include <QSignalBlocker>
#include <QTabWidget>

#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "nvalue/NValueCalc.h"
#include "nvalue/NValueTable.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_StringGrid.h"

TForm_Nchi* Form_Nchi = nullptr;

namespace {

QWidget* AddPage(QTabWidget* control, const char* name, const QString& caption) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  control->addTab(page, caption);
  return page;
}

// Column widths of N値計算表, in pixels without the grid line.
const std::vector<int> kTableWidths{41, 34, 33, 51, 39, 38, 88, 112, 106, 109, 105, 40, 53, 69};

}  // namespace

TForm_Nchi::TForm_Nchi(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Nchi"));
  setWindowTitle(QStringLiteral("変換N値"));
  SetFormColour(this, kSilver);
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
  SetFormColour(Panel1, kSilver);

  StringGrid1 = new TStringGrid(&NValueWindow.StringGrid1, Panel1);
  StringGrid1->setObjectName(QStringLiteral("StringGrid1"));
  StringGrid1->setGeometry(4, 4, 957, 627);
  StringGrid1->setFont(WindowFont(13));
  StringGrid1->SetColWidths(kTableWidths);
  StringGrid1->SetDefaultRowHeight(18);
  StringGrid1->SetColours(kSilver, kSilver);

  // The lower-floor joint plan is the page in front at creation; no handler runs for it.
  PageControl1->setCurrentWidget(TabSheet63);
  connect(PageControl1, &QTabWidget::currentChanged, this, &TForm_Nchi::PageChanged);
}

void TForm_Nchi::RefreshGrid() { StringGrid1->Refresh(); }

void TForm_Nchi::FormActivate() {
  SetFrameButtonCaptions(Project, NValueWindow);
  if (const std::optional<bool> shown = UpperJointPlanTabShown(Project.StoreyCount)) {
    // Hiding the tab of the page in front brings another page forward; that is
    // no pick of the user's.
    const QSignalBlocker block(PageControl1);
    PageControl1->setTabVisible(PageControl1->indexOf(TabSheet64), *shown);
  }
}

// Both handlers run when the user picks the table tab: the show first, then the change.
void TForm_Nchi::PageChanged(int index) {
  if (PageControl1->widget(index) == TabSheet61) TabSheet61Show();
  PageControl1Change();
}

void TForm_Nchi::TabSheet61Show() {
  const QStringList findings = RecalculateNValueTable(Project, NValueWindow);
  RefreshGrid();
  if (!findings.isEmpty()) Ui().ShowMessage(findings.join(QLatin1Char('\r')));
}

void TForm_Nchi::PageControl1Change() {
  const std::optional<PageCode> code = NValuePageCode(PageControl1->currentIndex(), Project.StoreyCount);
  if (!code) return;
  Project.ActivePageCode = *code;
  if (*code == PageCode::NValueTable) {
    FillNValueGrid(Project, NValueWindow);
    RefreshGrid();
  }
}
