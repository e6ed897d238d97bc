// The eccentricity window shows a floor tab per storey with the 1F in front after every activation, keeps its
// pages' geometry, writes the page code only on an inner page change, scrolls each floor's shown page by the
// wheel wherever it turns, and has a page's computing steps run before the page repaints; the real window,
// offscreen; the eccentricity button through the program's windows.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QWheelEvent>
#include <memory>

#include "TestHelpers.h"
#include "TestSupport.h"
#include "calc/CalcFixtures.h"
#include "calc/Unit_InputCheck.h"
#include "balance/Eccentricity.h"
#include "balance/EccentricityPages.h"
#include "balance/Gravity.h"
#include "GravityHouse.h"
#include "balance/BalanceLaunch.h"
#include "balance/Unit_Fes.h"
#include "calc/CalcLauncher.h"
#include "model/CalcWindowState.h"
#include "model/PageCodes.h"
#include "model/ProjectData.h"
#include "print/EccentricitySheets.h"
#include "print/PrintWindowsFixture.h"
#include "print/PrintTestSupport.h"
#include "ui/Unit_PlanBox.h"
#include "ui/Unit_StringGrid.h"

namespace {

void Wheel(QWidget* w, int delta) {
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

bool TabShown(QTabWidget* control, QWidget* sheet) { return control->isTabVisible(control->indexOf(sheet)); }

class EccentricityWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    saved_ = std::make_unique<ProjectData>(Project);
    ResetProjectData(Project);
    Project.StoreyCount = 2;
    Project.GridModule = 910;
    Project.ActivePageCode = PageCode::None;
    form_ = std::make_unique<TForm_Fes>();
    form_->resize(1284, 717);
    form_->show();
  }
  void TearDown() override {
    form_.reset();
    Project = *saved_;
  }
  TForm_Fes& F() { return *form_; }

  std::unique_ptr<ProjectData> saved_;
  std::unique_ptr<TForm_Fes> form_;
};

TEST_F(EccentricityWindowTest, FloorTabsByStoreyCountWithThe1FInFront) {
  TForm_Fes& f = F();
  Project.StoreyCount = 1;
  f.FormActivate();
  EXPECT_TRUE(TabShown(f.PageControl10, f.TabSheet10));
  EXPECT_FALSE(TabShown(f.PageControl10, f.TabSheet20));
  EXPECT_FALSE(TabShown(f.PageControl10, f.TabSheet30));
  EXPECT_EQ(f.PageControl10->currentWidget(), f.TabSheet10);
  for (QWidget* s : {f.TabSheet11, f.TabSheet12, f.TabSheet13}) EXPECT_TRUE(TabShown(f.PageControl11, s));

  // 1 → 2 storeys: the 2F tab comes back left of the 1F, whose tab stays in front.
  Project.StoreyCount = 2;
  f.FormActivate();
  EXPECT_TRUE(TabShown(f.PageControl10, f.TabSheet20));
  EXPECT_FALSE(TabShown(f.PageControl10, f.TabSheet30));
  EXPECT_LT(f.PageControl10->indexOf(f.TabSheet20), f.PageControl10->indexOf(f.TabSheet10));
  for (QWidget* s : {f.TabSheet21, f.TabSheet22, f.TabSheet23}) EXPECT_TRUE(TabShown(f.PageControl12, s));
  EXPECT_EQ(f.PageControl10->currentWidget(), f.TabSheet10);

  // The 2F tab in front, the 2F torsion page chosen: the next activation brings the 1F tab to the front and
  // keeps the 2F page.
  f.PageControl10->setCurrentWidget(f.TabSheet20);
  f.PageControl12->setCurrentWidget(f.TabSheet22);
  f.FormActivate();
  EXPECT_EQ(f.PageControl10->currentWidget(), f.TabSheet10);
  EXPECT_EQ(f.PageControl12->currentWidget(), f.TabSheet22);
  EXPECT_EQ(f.PageControl10->tabText(f.PageControl10->indexOf(f.TabSheet10)), QStringLiteral(" １階偏心率 "));
  EXPECT_EQ(f.PageControl11->tabText(0), QStringLiteral("剛心算出 （１Ｆ）"));
}

TEST_F(EccentricityWindowTest, OnlyInnerPageChangesWriteThePageCode) {
  TForm_Fes& f = F();
  Project.ActivePageCode = PageCode::KeyPlan2F;
  f.FormActivate();
  EXPECT_EQ(Project.ActivePageCode, PageCode::KeyPlan2F);
  f.PageControl11->setCurrentWidget(f.TabSheet12);
  EXPECT_EQ(PageCodeValue(Project.ActivePageCode), 12);
  f.PageControl10->setCurrentWidget(f.TabSheet20);  // a floor tab
  EXPECT_EQ(PageCodeValue(Project.ActivePageCode), 12);
  f.FormActivate();
  EXPECT_EQ(PageCodeValue(Project.ActivePageCode), 12);
  f.PageControl12->setCurrentWidget(f.TabSheet21);
  EXPECT_EQ(PageCodeValue(Project.ActivePageCode), 21);
  f.PageControl12->setCurrentWidget(f.TabSheet23);
  EXPECT_EQ(PageCodeValue(Project.ActivePageCode), 23);
}

TEST_F(EccentricityWindowTest, PageGeometry) {
  TForm_Fes& f = F();
  f.FormActivate();
  for (PageCode code : {PageCode::FesRigidity1F, PageCode::FesTorsion1F, PageCode::FesRigidity2F,
                        PageCode::FesTorsion2F}) {
    TPlanScrollBox* s = f.ScrollBoxOf(code);
    EXPECT_EQ(s->HorzRange(), 961) << PageCodeValue(code);
    EXPECT_EQ(s->VertRange(), 1120);
    EXPECT_EQ(s->BoxPlace(), QPoint(0, 0));
    EXPECT_EQ(s->PaintBox()->size(), QSize(961, 1120));
  }
  for (PageCode code : {PageCode::FesGravity1F, PageCode::FesGravity2F}) {
    TPlanScrollBox* s = f.ScrollBoxOf(code);
    EXPECT_EQ(s->HorzRange(), 705);
    EXPECT_EQ(s->VertRange(), 980);
    EXPECT_EQ(s->BoxPlace(), QPoint(4, 0));
    EXPECT_EQ(s->PaintBox()->size(), QSize(705, 980));
  }
  // The layout's starting positions; a page change keeps the position it finds.
  EXPECT_EQ(f.ScrollBox13->VertPosition(), 383);
  EXPECT_EQ(f.ScrollBox23->VertPosition(), 365);
  f.PageControl11->setCurrentWidget(f.TabSheet11);
  // 506 is the foot of the plan in the laid-out box: the view starts at the end of the range.
  EXPECT_EQ(f.ScrollBox11->VertPosition(), f.ScrollBox11->verticalScrollBar()->maximum());
  EXPECT_GT(f.ScrollBox11->VertPosition(), 400);
  f.ScrollBox11->SetVertPosition(100);
  f.PageControl11->setCurrentWidget(f.TabSheet12);
  f.PageControl11->setCurrentWidget(f.TabSheet11);
  EXPECT_EQ(f.ScrollBox11->VertPosition(), 100);
}

// A turn moves the shown page of each floor by Trunc(delta / 4), up for a positive delta, from any part of the window.
TEST_F(EccentricityWindowTest, WheelScrollsTheShownPageOfEachFloor) {
  TForm_Fes& f = F();
  f.FormActivate();
  f.PageControl11->setCurrentWidget(f.TabSheet12);
  f.PageControl12->setCurrentWidget(f.TabSheet21);
  f.ScrollBox12->SetVertPosition(300);
  f.ScrollBox21->SetVertPosition(300);
  f.ScrollBox11->SetVertPosition(300);
  struct Step {
    int delta;
    int after;
  };
  for (const Step s : {Step{120, 270}, Step{-120, 300}, Step{-7, 301}, Step{3, 301}}) {
    Wheel(f.PaintBox12, s.delta);
    EXPECT_EQ(f.ScrollBox12->VertPosition(), s.after) << s.delta;
    EXPECT_EQ(f.ScrollBox21->VertPosition(), s.after) << s.delta;
    EXPECT_EQ(f.ScrollBox11->VertPosition(), 300) << "a page not shown stays";
  }
  Wheel(f.PageControl10->tabBar(), 120);
  EXPECT_EQ(f.ScrollBox12->VertPosition(), 271);
}

// Bringing a page into view computes it: the torsion page's centre and table are there before it paints.
TEST_F(EccentricityWindowTest, APageComputesBeforeItPaints) {
  TForm_Fes& f = F();
  Project.StoreyCount = 1;
  Project.Calc.BearingQuantityPerLineX[Floor1F][105] = 3.64;
  Project.Calc.BearingQuantityPerLineX[Floor1F][110] = 3.64;
  Project.Calc.BearingQuantityPerLineY[Floor1F][5] = 1.82;
  Project.Calc.BearingQuantityPerLineY[Floor1F][78] = 1.82;
  f.FormActivate();
  f.PageControl11->setCurrentWidget(f.TabSheet11);
  EXPECT_DOUBLE_EQ(Project.Balance.RigidityMomentsY[Floor1F][105], 3.31);
  EXPECT_EQ(Project.Balance.Eccentricity[Floor1F].RigidityCentrePixelX, 0);
  f.PageControl11->setCurrentWidget(f.TabSheet12);
  EXPECT_EQ(PageCodeValue(Project.ActivePageCode), 12);
  EXPECT_DOUBLE_EQ(Project.Balance.Eccentricity[Floor1F].RigidityCentreX, 0.91);
  EXPECT_DOUBLE_EQ(Project.Balance.Eccentricity[Floor1F].RigidityCentreX, 0.91);
  EXPECT_EQ(Project.Balance.Eccentricity[Floor1F].RigidityCentrePixelX, 96);
  EXPECT_EQ(Project.Balance.Eccentricity[Floor1F].RigidityCentrePixelY, 1024);
  EXPECT_DOUBLE_EQ(Project.Balance.TorsionTermsY[Floor1F][110], 0);
  // The page paints what is stored: the red centre disc around (96, 1024), whose upper part the 剛 covers.
  f.ScrollBox12->SetVertPosition(1120);
  const QImage image = f.PaintBox12->grab().toImage();
  EXPECT_EQ(image.pixelColor(94, 1027), QColor(255, 0, 0));
}

// The texts a grid view shows in one column, rows 0..last.
QStringList ViewColumn(const TStringGrid* view, int col, int last) {
  QStringList texts;
  for (int r = 0; r <= last; ++r) texts << view->model()->data(view->model()->index(r, col)).toString();
  return texts;
}

// The gravity pages paint the rectangles the calculation stored and the grids beside them show
// CalcWindow's gravity grids: deactivation empties their rectangle rows, the next activation fills them
// again, for one storey and for two.
TEST_F(EccentricityWindowTest, GravityPagesAndGridsThroughDeactivation) {
  TForm_Fes& f = F();
  const EccentricityWindowState savedGrids = CalcWindow.Fes;
  for (int storeys : {1, 2}) {
    SCOPED_TRACE(storeys);
    Project = *gravity_test::TwoStoreyHouse();
    Project.StoreyCount = storeys;
    f.PageControl11->setCurrentWidget(f.TabSheet13);
    f.PageControl12->setCurrentWidget(f.TabSheet23);
    for (Floor fl : {Floor2F, Floor1F}) CalcGravityAndEccentricity(Project, fl);
    for (Floor fl : {Floor2F, Floor1F}) FillGravityGrid(Project, CalcWindow.Fes, fl);
    f.FormActivate();
    const QStringList filled13 = ViewColumn(f.StringGrid13, 1, 8);
    EXPECT_EQ(filled13[0], QStringLiteral("A1-1"));
    EXPECT_EQ(f.StringGrid13->model()->columnCount(), CalcWindow.Fes.StringGrid13.ColCount());
    EXPECT_EQ(f.StringGrid13->rowHeight(5), 21);  // 20 px and the grid line
    EXPECT_EQ(f.StringGrid13->geometry().topLeft(), QPoint(824, 0));
    EXPECT_EQ(f.StringGrid23->geometry().topLeft(), QPoint(825, 0));

    f.FormDeactivate();
    EXPECT_EQ(ViewColumn(f.StringGrid13, 1, 8), QStringList(9, QString()));
    f.FormActivate();
    EXPECT_EQ(ViewColumn(f.StringGrid13, 1, 8), filled13);
    if (storeys == 2) EXPECT_EQ(ViewColumn(f.StringGrid23, 1, 0).front(), QStringLiteral("A2-1"));

    // The 1F 2F床 rectangle (64, 896)-(320, 640): its 4 px blue frame on the page.
    const QImage page = f.PaintBox13->grab().toImage();
    EXPECT_EQ(page.pixelColor(65, 760), QColor(0, 0, 255));
  }
  CalcWindow.Fes = savedGrids;
}

}  // namespace

namespace {

// The eccentricity button on the one-storey acceptance house, through the program's windows: the results are
// computed, the window comes up with the 1F tab alone and in front, and the eccentricity flag of one storey is set.
TEST(EccentricityButton, OneStoreyHouseThroughTheWindows) {
  EnsureApplicationWindows();
  auto saved = std::make_unique<ProjectData>(Project);
  calc_test::CheckedHouse h = calc_test::OpenAndCheck(QStringLiteral("balance/one-storey-eccentricity"));
  ASSERT_TRUE(h.p);
  Project = *h.p;
  Form_Fes->PageControl10->setCurrentWidget(Form_Fes->TabSheet20);
  Form_InputCheck->Button4Click();
  EXPECT_TRUE(Form_Fes->isVisible());
  EXPECT_FALSE(TabShown(Form_Fes->PageControl10, Form_Fes->TabSheet20));
  EXPECT_EQ(Form_Fes->PageControl10->currentWidget(), Form_Fes->TabSheet10);
  EXPECT_EQ(Project.Balance.Eccentricity[Floor1F].RigidityCentrePixelX, 107);
  EXPECT_EQ(Project.Balance.Eccentricity[Floor1F].RigidityCentrePixelY, 1035);
  EXPECT_EQ(Project.Calc.CalcDone_1Storey[5], 1);
  EXPECT_EQ(Project.Calc.CalcDone_2Storey[5], 0);
  // The whole chain, rigidity to gravity, gives the case's centre of gravity and ratios, and the window's
  // grid shows them.
  const QJsonObject expected = calc_test::Expected(QStringLiteral("balance/one-storey-eccentricity"));
  const QJsonObject g =
      expected["eccentricity"].toObject()["floors"].toObject()["1F"].toObject()["gravity"].toObject();
  const FloorEccentricity& e = Project.Balance.Eccentricity[Floor1F];
  const std::pair<double, const char*> results[] = {
      {e.GravityCentreX, "Xg"},     {e.GravityCentreY, "Yg"},     {e.EccentricDistanceX, "ex"},
      {e.EccentricDistanceY, "ey"}, {e.ElasticRadiusX, "rex"},    {e.ElasticRadiusY, "rey"},
      {e.EccentricityRatioX, "Rex"}, {e.EccentricityRatioY, "Rey"}};
  for (const auto& [value, key] : results) EXPECT_EQ(FormatFixed(value, 2), g[key].toString()) << key;
  const QStringList shown = ViewColumn(Form_Fes->StringGrid13, 1, 24);
  EXPECT_TRUE(shown.contains(g["Rex"].toString()));
  EXPECT_TRUE(shown.contains(g["Rey"].toString()));
  // The judgements as 偏-1 prints them: the lower floor's in the lower half, and for the hidden upper floor of this
  // one-storey house the blank upper half (asked all the same, that floor without walls is judged NG).
  const QJsonObject floors = expected["eccentricity"].toObject()["floors"].toObject();
  EXPECT_EQ(EccentricityJudgement(Project, Floor1F), g["sheet_judgement"].toString());
  EXPECT_EQ(EccentricityJudgement(Project, Floor2F), QStringLiteral("> 0.3 NG"));
  RecordingPrintTarget sheet;
  ASSERT_TRUE(PrintEccentricityTable(sheet, Project, CalcWindow.Fes, QStringLiteral("邸名")));
  const RecordingCanvas& page = PageOf(sheet);
  const std::pair<const char*, Point> judgements[] = {{"1F", {1460, 2540}}, {"2F", {2750, 2540}}};
  for (const auto& [floor, place] : judgements)
    EXPECT_EQ(TextsAt(page, place).join(QString()),
              floors[QString::fromLatin1(floor)].toObject()["gravity"].toObject()["sheet_judgement"].toString())
        << floor;
  Project = *saved;
}

// The eccentricity button on the two-storey print house, through the program's windows: both floors computed
// exactly as the chain computes them on a copy of the project, the window up with both floor tabs, the grids
// filled, and the two-storey eccentricity flag set (both floors have bearing walls), the one-storey flag not.
TEST(EccentricityButton, TwoStoreyHouseThroughTheWindows) {
  EnsureApplicationWindows();
  QTemporaryDir dir;
  auto keeper = std::make_unique<PrintWindowsKeeper>();
  ASSERT_NO_FATAL_FAILURE(OpenAndShowCheck(dir));
  ASSERT_EQ(Project.StoreyCount, 2);
  ASSERT_TRUE(Form_InputCheck->Button4->isEnabled()) << Form_InputCheck->Memo1->toPlainText().toStdString();
  auto expected = std::make_unique<ProjectData>(Project);
  auto grids = std::make_unique<CalcWindowState>(CalcWindow);
  ASSERT_TRUE(RunChain(EccentricityChain(), *expected, *grids).Ok);

  QTest::mouseClick(Form_InputCheck->Button4, Qt::LeftButton);
  EXPECT_TRUE(Form_Fes->isVisible());
  EXPECT_TRUE(TabShown(Form_Fes->PageControl10, Form_Fes->TabSheet20));
  EXPECT_EQ(Form_Fes->PageControl10->currentWidget(), Form_Fes->TabSheet10);
  for (Floor f : {Floor1F, Floor2F}) {
    SCOPED_TRACE(f == Floor1F ? "1F" : "2F");
    const FloorEccentricity& got = Project.Balance.Eccentricity[f];
    const FloorEccentricity& want = expected->Balance.Eccentricity[f];
    const std::pair<double, double> values[] = {
        {got.GravityCentreX, want.GravityCentreX},       {got.GravityCentreY, want.GravityCentreY},
        {got.RigidityCentreX, want.RigidityCentreX},     {got.RigidityCentreY, want.RigidityCentreY},
        {got.EccentricDistanceX, want.EccentricDistanceX}, {got.EccentricDistanceY, want.EccentricDistanceY},
        {got.ElasticRadiusX, want.ElasticRadiusX},       {got.ElasticRadiusY, want.ElasticRadiusY},
        {got.EccentricityRatioX, want.EccentricityRatioX}, {got.EccentricityRatioY, want.EccentricityRatioY}};
    for (const auto& [g, w] : values) EXPECT_EQ(g, w);
    EXPECT_EQ(got.GravityCentrePixelX, want.GravityCentrePixelX);
    EXPECT_EQ(got.RigidityCentrePixelY, want.RigidityCentrePixelY);
    EXPECT_GT(got.ElasticRadiusX, 0);
    EXPECT_EQ(Project.Balance.TorsionTermsY[f], expected->Balance.TorsionTermsY[f]);
    EXPECT_EQ(Project.Balance.Gravity.Floors[f].GravityAreas, expected->Balance.Gravity.Floors[f].GravityAreas);
  }
  EXPECT_EQ(CalcWindow.Fes.StringGrid13, grids->Fes.StringGrid13);
  EXPECT_EQ(CalcWindow.Fes.StringGrid23, grids->Fes.StringGrid23);
  EXPECT_GT(CalcWindow.Fes.StringGrid23.ColCount(), 2);
  EXPECT_EQ(Project.Calc.CalcDone_1Storey[5], 0);
  EXPECT_EQ(Project.Calc.CalcDone_2Storey[5], 1);
  Form_Fes->hide();
  keeper.reset();
}

}  // namespace
