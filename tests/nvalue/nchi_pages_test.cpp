// The frame-elevation and joint-plan pages of 変換N値: their controls as laid out, the frame buttons, the page
// codes, the plans opened at their foot, and the wheel routed window-wide; the real window, offscreen.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <map>
#include <memory>
#include <tuple>

#include "FrameLineHouse.h"
#include "NValueFixtures.h"
#include "TestHelpers.h"
#include "TestSupport.h"
#include "model/NValueWindowState.h"
#include "model/PageCodes.h"
#include "model/ProjectData.h"
#include "nvalue/Unit_Nchi.h"
#include "ui/Unit_PlanBox.h"

namespace {

enum Page { kTable = 0, kFrames = 1, kPlan1F = 2, kPlan2F = 3 };

// A window of its own in front, counting the paints of its three paint boxes.
class NchiPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    savedProject = std::make_unique<ProjectData>(Project);
    savedWindow = std::make_unique<NValueWindowState>(NValueWindow);
    TestUi().Clear();
    NValueWindow = NValueWindowState{};
    f = std::make_unique<TForm_Nchi>();
    for (TPaintBox* box : {f->PaintBox0, f->PaintBox63, f->PaintBox64}) {
      auto paint = box->OnPaint;
      box->OnPaint = [this, box, paint] {
        ++paints[box];
        paint();
      };
    }
    f->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f.get()));
  }
  void TearDown() override {
    f.reset();
    Project = *savedProject;
    NValueWindow = *savedWindow;
    EXPECT_TRUE(TestUi().Messages().isEmpty());
    TestUi().Clear();
  }

  // Paints of a box once the events have run.
  int PaintsOf(TPaintBox* box) {
    QApplication::processEvents();
    return paints[box];
  }
  // A wheel turn over a control of the window.
  static void Wheel(QWidget* over, int delta) {
    QWheelEvent e(QPointF(5, 5), over->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(over, &e);
  }
  // The joint plan laid out as a pick of its tab leaves it.
  static void ExpectAtTheFoot(TPlanScrollBox* scroll, int left) {
    EXPECT_EQ(scroll->size(), QSize(1257, 637));
    EXPECT_EQ(scroll->HorzRange(), 940);
    EXPECT_EQ(scroll->VertRange(), 980);
    const int visible = scroll->viewport()->height();
    EXPECT_EQ(scroll->VertPosition(), 980 - visible);
    // The top −343 counts from the visible area: the box starts at the top of the scrolled content.
    EXPECT_EQ(scroll->BoxPlace(), QPoint(left, -343 + 980 - visible));
    EXPECT_EQ(scroll->PaintBox()->size(), QSize(940, 980));
  }

  std::unique_ptr<ProjectData> savedProject;
  std::unique_ptr<NValueWindowState> savedWindow;
  std::unique_ptr<TForm_Nchi> f;
  std::map<TPaintBox*, int> paints;
};

TEST_F(NchiPagesTest, PagesAreLaidOutAsDrawn) {
  struct Place {
    QWidget* control;
    QWidget* parent;
    QRect geometry;
    int fontPixels;  // 0: not checked
  };
  const Place kPlaces[] = {
      {f->ScrollBox1, f->TabSheet62, QRect(8, 8, 1241, 305), 0},
      {f->PaintBox0, f->ScrollBox1, QRect(3, 3, 921, 260), 15},
      {f->ScrollBox63, f->TabSheet63, QRect(0, 0, 1257, 637), 0},
      {f->ScrollBox64, f->TabSheet64, QRect(1, 0, 1257, 636), 0},
  };
  for (const Place& p : kPlaces) {
    SCOPED_TRACE(p.control->objectName().toStdString());
    EXPECT_EQ(p.control->parentWidget(), p.parent);
    EXPECT_EQ(p.control->geometry(), p.geometry);
    if (p.fontPixels) {
      EXPECT_EQ(p.control->font().pixelSize(), p.fontPixels);
    }
  }
  // The plans at creation: the layout's boxes, not scrolled.
  EXPECT_EQ(f->PaintBox63->geometry(), QRect(0, 0, 943, 617));
  EXPECT_EQ(f->PaintBox64->geometry(), QRect(0, 3, 937, 617));
  EXPECT_EQ(f->ScrollBox63->VertPosition(), 0);

  // Captions keep their place and grow only where the face needs more room.
  struct Caption {
    QLabel* label;
    QWidget* parent;
    const char* text;
    QRect place;
    int fontPixels;
  };
  for (const Caption& c : {Caption{f->Label2, f->ScrollBox1, "軸組表示", QRect(584, 269, 60, 15), 15},
                           {f->Label1, f->TabSheet62, "[X方向Ｙ通]", QRect(65, 332, 59, 12), 12},
                           {f->Label3, f->TabSheet62, "[Ｙ方向Ｘ通]", QRect(230, 332, 60, 12), 12}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.label->parentWidget(), c.parent);
    EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(c.label->x(), c.place.x());
    EXPECT_GE(c.label->width(), c.place.width());
    EXPECT_EQ(c.label->font().pixelSize(), c.fontPixels);
  }
  EXPECT_EQ(f->Label2->y(), 269);
  EXPECT_EQ(f->Label1->geometry().bottom(), 343);
  EXPECT_EQ(f->Label3->geometry().bottom(), 343);

  // Four columns of twelve frame buttons, one exclusive group, none down.
  const int columns[] = {64, 140, 227, 303};
  EXPECT_TRUE(f->FrameButtons->exclusive());
  EXPECT_EQ(f->FrameButtons->checkedButton(), nullptr);
  for (int k = 1; k <= kFrameButtonCount; ++k) {
    const QToolButton* b = f->SpeedButton[static_cast<std::size_t>(k)];
    SCOPED_TRACE(k);
    EXPECT_EQ(b->objectName(), QStringLiteral("SpeedButton%1").arg(k));
    EXPECT_EQ(b->parentWidget(), f->TabSheet62);
    EXPECT_EQ(b->geometry(), QRect(columns[(k - 1) / 12], 347 + 20 * ((k - 1) % 12), 73, 20));
    EXPECT_EQ(b->font().pixelSize(), 13);
    EXPECT_TRUE(b->isCheckable());
    EXPECT_EQ(f->FrameButtons->id(const_cast<QToolButton*>(b)), k);
  }
}

// The window opens on the lower plan. Its first activation prepares it as a pick of its tab would and names it;
// a later activation leaves the page code to whatever window set it last.
TEST_F(NchiPagesTest, TheFirstShowPreparesTheLowerPlan) {
  Project.ActivePageCode = PageCode::KeyPlan1F;
  ASSERT_EQ(f->PageControl1->currentWidget(), f->TabSheet63);
  const int before = PaintsOf(f->PaintBox63);
  f->FormActivate();
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueJointPlan1F);
  ExpectAtTheFoot(f->ScrollBox63, 0);
  EXPECT_GT(PaintsOf(f->PaintBox63), before);

  Project.ActivePageCode = PageCode::KeyPlan1F;
  f->FormActivate();
  EXPECT_EQ(Project.ActivePageCode, PageCode::KeyPlan1F);
  // The wheel now works on the plan only once its page is named again.
  const int position = f->ScrollBox63->VertPosition();
  Wheel(f->ScrollBox63->viewport(), 120);
  EXPECT_EQ(f->ScrollBox63->VertPosition(), position);
}

TEST_F(NchiPagesTest, PagePicksSetTheirCodesAndOpenThePlansAtTheirFoot) {
  Project.StoreyCount = 2;
  f->FormActivate();
  PickTab(f->PageControl1, kFrames);
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueFrames);
  PickTab(f->PageControl1, kPlan2F);
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueJointPlan2F);
  ExpectAtTheFoot(f->ScrollBox64, 0);

  // Scrolled away, the plan opens at its foot again at the next pick.
  f->ScrollBox63->SetVertPosition(0);
  PickTab(f->PageControl1, kPlan1F);
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueJointPlan1F);
  ExpectAtTheFoot(f->ScrollBox63, 0);
  PickTab(f->PageControl1, kTable);
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueTable);
}

// For one storey the upper plan's page is no page: its change sets no code and lays nothing out.
TEST_F(NchiPagesTest, TheUpperPlanIsIgnoredForOneStorey) {
  Project.StoreyCount = 1;
  Project.ActivePageCode = PageCode::KeyPlan1F;
  {
    const QSignalBlocker quiet(f->PageControl1);
    f->PageControl1->setCurrentIndex(kPlan2F);
  }
  f->PageControl1Change();
  EXPECT_EQ(Project.ActivePageCode, PageCode::KeyPlan1F);
  EXPECT_EQ(f->ScrollBox64->VertRange(), 0);
  EXPECT_EQ(f->PaintBox64->size(), QSize(937, 617));
  Project.StoreyCount = 2;
  f->PageControl1Change();
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueJointPlan2F);
  EXPECT_EQ(f->ScrollBox64->VertRange(), 980);
}

// s = Trunc(delta / 6) comes off the position and the plan repaints, wherever over the window the wheel turns.
TEST_F(NchiPagesTest, TheWheelScrollsTheNamedPlanByItsOwnSteps) {
  Project.StoreyCount = 2;
  f->FormActivate();
  for (const auto& [page, scroll, box] : {std::tuple{kPlan1F, f->ScrollBox63, f->PaintBox63},
                                          std::tuple{kPlan2F, f->ScrollBox64, f->PaintBox64}}) {
    PickTab(f->PageControl1, page);
    SCOPED_TRACE(page);
    struct Step {
      QWidget* over;
      int delta;
      int change;
    };
    const Step kSteps[] = {{scroll->viewport(), 120, -20}, {box, 5, 0}, {f->SpeedButton[7], -7, 1},
                           {f.get(), 240, -40}, {f->PageControl1->tabBar(), -120, 20}};
    for (const Step& s : kSteps) {
      const int position = scroll->VertPosition();
      const int before = PaintsOf(box);
      Wheel(s.over, s.delta);
      EXPECT_EQ(scroll->VertPosition(), position + s.change) << s.delta;
      EXPECT_GT(PaintsOf(box), before) << s.delta;
    }
    // Near the top the position stops at 0.
    scroll->SetVertPosition(10);
    Wheel(box, 120);
    EXPECT_EQ(scroll->VertPosition(), 0);
  }

  // On the table and the elevation, and after another window has named its own page, nothing scrolls.
  PickTab(f->PageControl1, kPlan1F);
  const int position = f->ScrollBox63->VertPosition();
  for (PageCode code : {PageCode::NValueTable, PageCode::NValueFrames, PageCode::KeyPlan1F}) {
    Project.ActivePageCode = code;
    const int before = PaintsOf(f->PaintBox63);
    Wheel(f->ScrollBox63->viewport(), 120);
    Wheel(f->ScrollBox63->viewport(), -120);
    EXPECT_EQ(f->ScrollBox63->VertPosition(), position) << static_cast<int>(code);
    EXPECT_EQ(PaintsOf(f->PaintBox63), before) << static_cast<int>(code);
  }
}

// Any frame button puts itself down and repaints the elevation; pressing it again leaves it down.
TEST_F(NchiPagesTest, AFrameButtonRepaintsTheElevation) {
  PickTab(f->PageControl1, kFrames);
  for (int k : {5, 30, 30, 48}) {
    const int before = PaintsOf(f->PaintBox0);
    QTest::mouseClick(f->SpeedButton[static_cast<std::size_t>(k)], Qt::LeftButton);
    EXPECT_EQ(NValueWindow.DownButton, k);
    EXPECT_EQ(f->FrameButtons->checkedId(), k);
    EXPECT_GT(PaintsOf(f->PaintBox0), before) << k;
  }
}

// Whether the elevation shows a black column line at screen x 32 of the lower band.
bool ColumnAtX32(TPaintBox* box) {
  const QImage image = box->grab().toImage();
  for (int x = 30; x <= 34; ++x)
    if (image.pixelColor(x, 185) == QColor(0, 0, 0)) return true;
  return false;
}

// Showing the table puts SpeedButton1 down, so the elevation next shows the first X frame (Y0 of the frame-line
// house, whose first column stands at plan x 64).
TEST_F(NchiPagesTest, TheTablePagePutsTheFirstFrameDown) {
  NHouse h;
  BuildFrameLineHouse(h);
  Project = *h.p;
  f->FormActivate();
  PickTab(f->PageControl1, kFrames);
  EXPECT_EQ(f->FrameButtons->checkedButton(), nullptr);
  EXPECT_FALSE(ColumnAtX32(f->PaintBox0));

  PickTab(f->PageControl1, kTable);
  EXPECT_TRUE(f->SpeedButton[1]->isChecked());
  EXPECT_EQ(f->SpeedButton[1]->text(), QStringLiteral("Y0通"));
  PickTab(f->PageControl1, kFrames);
  EXPECT_EQ(Project.ActivePageCode, PageCode::NValueFrames);
  EXPECT_TRUE(ColumnAtX32(f->PaintBox0));

  // A button without a frame draws the grid only.
  QTest::mouseClick(f->SpeedButton[3], Qt::LeftButton);
  EXPECT_EQ(f->SpeedButton[3]->text(), QString());
  EXPECT_FALSE(ColumnAtX32(f->PaintBox0));
}

}  // namespace
