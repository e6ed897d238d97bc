// A tab shown again while its bar is out of view (on a page behind another, or
// in a hidden window) stands whole when the bar comes into view, however often
// the window was activated meanwhile. The real windows, offscreen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <functional>
#include <memory>
#include <string>

#include "TestSupport.h"
#include "balance/Unit_Fes.h"
#include "calc/Unit_Calc.h"
#include "model/ProjectData.h"
#include "nvalue/Unit_Nchi.h"
#include "plan/Unit_Fuse.h"
#include "ui/Unit_PlanPage.h"
#include "walls/Unit_Wall.h"

namespace {

// What a user sees of each shown tab of a bar: the tab's caption has its room
// and the tab lies inside the bar.
std::string CutTabs(QTabWidget* tabs) {
  QTabBar* bar = tabs->tabBar();
  const QFontMetrics fm(bar->font());
  const int space = bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar);
  std::string cut;
  int shown = 0;
  for (int i = 0; i < bar->count(); ++i) {
    if (!bar->isTabVisible(i)) continue;
    ++shown;
    const QRect r = bar->tabRect(i);
    const int need = fm.horizontalAdvance(bar->tabText(i)) + space;
    if (r.width() < need || r.right() >= bar->width())
      cut += "\"" + bar->tabText(i).toStdString() + "\" " + std::to_string(r.x()) + "," + std::to_string(r.y()) + " " +
             std::to_string(r.width()) + "x" + std::to_string(r.height()) + " needs " + std::to_string(need) + " in " +
             std::to_string(bar->width()) + "; ";
  }
  if (shown == 0) cut = "no tab shown";
  return cut;
}

// The tab widget holding `inner`'s page, and that page's index in it.
std::pair<QTabWidget*, int> HoldingPage(QWidget* inner) {
  for (QWidget* w = inner; w && w->parentWidget(); w = w->parentWidget())
    if (auto* outer = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()))
      if (const int index = outer->indexOf(w); index >= 0) return {outer, index};
  return {nullptr, -1};
}

struct Window {
  std::unique_ptr<QWidget> form;
  std::function<void()> activate;
};

template <class T>
Window Make() {
  auto form = std::make_unique<T>();
  T* f = form.get();
  return {std::move(form), [f] { f->FormActivate(); }};
}

struct Case {
  const char* name;
  Window (*make)();
  // The bar whose upper-floor tabs come and go.
  QTabWidget* (*bar)(QWidget* form);
};

template <class T>
T* As(QWidget* w) { return static_cast<T*>(w); }

const Case kCases[] = {
    {"計算表 柱の小径: 2階", Make<TForm_Calc>, [](QWidget* f) { return As<TForm_Calc>(f)->PageControl4; }},
    {"計算表 四分割計算: the 2F tabs", Make<TForm_Calc>, [](QWidget* f) { return As<TForm_Calc>(f)->PageControl3; }},
    {"計算表 壁量計算: the 2F tabs", Make<TForm_Calc>, [](QWidget* f) { return As<TForm_Calc>(f)->PageControl2; }},
    {"偏心率 2F: its pages' tabs", Make<TForm_Fes>, [](QWidget* f) { return As<TForm_Fes>(f)->PageControl12; }},
    {"偏心率: the floor tabs", Make<TForm_Fes>, [](QWidget* f) { return As<TForm_Fes>(f)->PageControl10; }},
    {"変換N値: the 2F joint plan", Make<TForm_Nchi>, [](QWidget* f) { return As<TForm_Nchi>(f)->PageControl1; }},
    {"伏図: 2階屋根・2階プラン", Make<TForm_Fuse>, [](QWidget* f) { return As<TForm_Fuse>(f)->PageControl4; }},
    {"耐力壁 耐力壁配置: 2F", Make<TForm_Wall>,
     [](QWidget* f) -> QTabWidget* { return As<TForm_Wall>(f)->FloorTabsOf(WallPage::BearingWalls); }},
};

class TabsShownAgain : public testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationWindows();
    saved_ = std::make_unique<ProjectData>(Project);
    ResetProjectData(Project);
    TestUi().Clear();
  }
  void TearDown() override {
    Project = *saved_;
    TestUi().Clear();
  }

 private:
  std::unique_ptr<ProjectData> saved_;
};

int ShownTabs(const QTabWidget* tabs) {
  int n = 0;
  for (int i = 0; i < tabs->count(); ++i) n += tabs->isTabVisible(i);
  return n;
}

// The user looks at the bar in a two-storey and then in a one-storey project
// (where the tab holding it is shown), which hides the upper-floor tabs; out
// of view the project becomes a two-storey one and the window is activated
// once, twice or three times, each activation showing those tabs again; then
// the user brings the bar into view: a pick of the tab holding it, or the
// window shown again.
TEST_F(TabsShownAgain, AWholeTabWhenTheBarComesIntoView) {
  for (const Case& c : kCases) {
    for (const int activations : {1, 2, 3}) {
      SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(activations) + " activation(s)");
      Window w = c.make();
      QWidget* form = w.form.get();
      form->resize(1284, 700);
      form->show();
      QApplication::processEvents();
      QTabWidget* tabs = c.bar(form);
      ASSERT_NE(tabs, nullptr);
      const auto [outer, page] = HoldingPage(tabs);
      const auto intoView = [&, outer = outer, page = page] {
        if (outer)
          outer->setCurrentIndex(page);
        else
          form->show();
        QApplication::processEvents();
      };
      const auto look = [&, outer = outer, page = page](int storeys) {
        Project.StoreyCount = storeys;
        w.activate();
        QApplication::processEvents();
        if (outer && !outer->isTabVisible(page)) return;
        intoView();
        EXPECT_EQ(CutTabs(tabs), "") << storeys << " storey(s), in view";
      };
      look(2);
      look(1);
      const int oneStorey = ShownTabs(tabs);

      // Out of view: another page of the holding tab widget, or the window hidden.
      if (outer) {
        int other = -1;
        for (int i = 0; i < outer->count() && other < 0; ++i)
          if (i != page && outer->isTabVisible(i)) other = i;
        ASSERT_GE(other, 0);
        outer->setCurrentIndex(other);
      } else {
        form->hide();
      }
      QApplication::processEvents();
      Project.StoreyCount = 2;
      for (int i = 0; i < activations; ++i) {
        w.activate();
        QApplication::processEvents();
      }
      ASSERT_FALSE(tabs->tabBar()->isVisible());

      intoView();
      ASSERT_TRUE(tabs->tabBar()->isVisible());
      EXPECT_GT(ShownTabs(tabs), oneStorey) << "the upper-floor tabs are shown again";
      EXPECT_EQ(CutTabs(tabs), "");
    }
  }
}

}  // namespace
