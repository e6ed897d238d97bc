#pragma once
// The bearing-wall window: the definitions page and five placing pages, each
// placing page (TPlanPage) with a tool column and one plan per floor tab.

#include <QWidget>
#include <array>

#include "model/PageCodes.h"
#include "ui/Unit_PlanBox.h"
#include "ui/Unit_PlanPage.h"
#include "walls/Unit_WallDefinitions.h"
#include "walls/RectPlacement.h"
#include "walls/WallPages.h"
#include "walls/WallPlacement.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QToolButton;

class TForm_Wall : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Wall(QWidget* parent = nullptr);

  // Page controls and pages. PageControl1 holds TabSheet1 (耐力壁定義),
  // TabSheet4, TabSheet6, TabSheet3, TabSheet2 and TabSheet5 in this order; the
  // inner page controls (floor tabs) hold one tab per floor.
  QTabWidget* PageControl1 = nullptr;
  TWallDefinitions* TabSheet1 = nullptr;
  TPlanPage *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
            *TabSheet5 = nullptr, *TabSheet6 = nullptr;
  QTabWidget *PageControl2 = nullptr, *PageControl3 = nullptr, *PageControl4 = nullptr,
             *PageControl5 = nullptr, *PageControl6 = nullptr;
  QWidget *TabSheet21 = nullptr, *TabSheet22 = nullptr, *TabSheet31 = nullptr,
          *TabSheet32 = nullptr, *TabSheet41 = nullptr, *TabSheet42 = nullptr,
          *TabSheet51 = nullptr, *TabSheet52 = nullptr, *TabSheet61 = nullptr,
          *TabSheet62 = nullptr;
  TPlanScrollBox *ScrollBox21 = nullptr, *ScrollBox22 = nullptr, *ScrollBox31 = nullptr,
                 *ScrollBox32 = nullptr, *ScrollBox41 = nullptr, *ScrollBox42 = nullptr,
                 *ScrollBox51 = nullptr, *ScrollBox52 = nullptr, *ScrollBox61 = nullptr,
                 *ScrollBox62 = nullptr;
  TPaintBox *PaintBox21 = nullptr, *PaintBox22 = nullptr, *PaintBox31 = nullptr,
            *PaintBox32 = nullptr, *PaintBox41 = nullptr, *PaintBox42 = nullptr,
            *PaintBox51 = nullptr, *PaintBox52 = nullptr, *PaintBox61 = nullptr,
            *PaintBox62 = nullptr;

  // Tool columns. The Down state of a speed button is its checked state.
  QToolButton *SpeedButton100 = nullptr, *SpeedButton200 = nullptr, *SpeedButton101 = nullptr,
              *SpeedButton201 = nullptr;
  QToolButton *SpeedButton33 = nullptr, *SpeedButton34 = nullptr, *SpeedButton11 = nullptr,
              *SpeedButton12 = nullptr;
  QToolButton *SpeedButton1 = nullptr, *SpeedButton2 = nullptr, *SpeedButton3 = nullptr,
              *SpeedButton4 = nullptr, *SpeedButton5 = nullptr, *SpeedButton6 = nullptr,
              *SpeedButton7 = nullptr, *SpeedButton8 = nullptr, *SpeedButton35 = nullptr,
              *SpeedButton36 = nullptr;
  QGroupBox *GroupBox1 = nullptr, *GroupBox2 = nullptr, *GroupBox3 = nullptr;
  QRadioButton *RadioButton1 = nullptr, *RadioButton2 = nullptr, *RadioButton3 = nullptr,
               *RadioButton4 = nullptr;
  QRadioButton *RadioButton7 = nullptr, *RadioButton8 = nullptr, *RadioButton9 = nullptr,
               *RadioButton10 = nullptr, *RadioButton11 = nullptr, *RadioButton12 = nullptr,
               *RadioButton13 = nullptr, *RadioButton14 = nullptr, *RadioButton15 = nullptr;
  QLineEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr;
  QLineEdit *Edit7 = nullptr, *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr,
            *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr,
            *Edit15 = nullptr;
  QListWidget *ListBox2 = nullptr, *ListBox3 = nullptr, *ListBox7 = nullptr, *ListBox8 = nullptr;
  QLabel *Label1 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
         *Label6 = nullptr;

  // The controls of the definitions page (TabSheet1, TWallDefinitions), by name.
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;
  QComboBox *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr;
  QComboBox *ComboBox9 = nullptr, *ComboBox10 = nullptr, *ComboBox11 = nullptr, *ComboBox12 = nullptr;
  QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr;
  QLineEdit *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr;
  QLineEdit *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr;
  QLineEdit *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr;
  QLineEdit *Edit32 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr, *Edit35 = nullptr;
  QLineEdit *Edit36 = nullptr, *Edit37 = nullptr, *Edit38 = nullptr, *Edit39 = nullptr;
  QLineEdit *Edit40 = nullptr, *Edit41 = nullptr, *Edit42 = nullptr, *Edit43 = nullptr;
  QLineEdit *Edit44 = nullptr, *Edit45 = nullptr, *Edit46 = nullptr, *Edit47 = nullptr, *Edit48 = nullptr;
  QLineEdit *Edit49 = nullptr, *Edit50 = nullptr, *Edit51 = nullptr, *Edit52 = nullptr, *Edit53 = nullptr;
  QLineEdit *Edit54 = nullptr, *Edit55 = nullptr, *Edit56 = nullptr, *Edit57 = nullptr, *Edit58 = nullptr;
  QLineEdit *Edit59 = nullptr, *Edit60 = nullptr, *Edit61 = nullptr, *Edit62 = nullptr, *Edit63 = nullptr;
  QLineEdit *Edit64 = nullptr, *Edit65 = nullptr, *Edit66 = nullptr, *Edit67 = nullptr, *Edit68 = nullptr;
  QLineEdit *Edit69 = nullptr, *Edit70 = nullptr, *Edit71 = nullptr, *Edit72 = nullptr, *Edit73 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr;
  QCheckBox *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr, *CheckBox10 = nullptr;

  // The definitions page's controls by number, and its refresh from
  // Project.WallWindow (as after a load).
  QComboBox* ComboBoxAt(int k) const { return TabSheet1->ComboBoxAt(k); }
  QLineEdit* DefinitionEdit(int n) const { return TabSheet1->DefinitionEdit(n); }
  QCheckBox* CheckBoxAt(int k) const { return TabSheet1->CheckBoxAt(k); }
  void RefreshDefinitionsFromState() { TabSheet1->RefreshFromState(); }

  // The placing page of a page, its floor tabs, and the plan of a page code;
  // nullptr for the definitions page or a code of no plan here.
  TPlanPage* PlacingPage(WallPage page) const;
  TFloorTabs* FloorTabsOf(WallPage page) const;
  TPlanScrollBox* ScrollBoxOf(PageCode code) const;
  TPaintBox* PaintBoxOf(PageCode code) const;
  // Code of the plan on the current tab of a page's floor tabs.
  PageCode CurrentCode(WallPage page) const;

  // The mouse wheel, window-wide: every wheel turn inside the window comes here.
  void FormMouseWheel(int wheelDelta);

  // Handlers. The plans' handlers are one per kind of plan, wired by the
  // floor tabs with the plan's code: PlanPaint (PaintBox21Paint ..
  // PaintBox62Paint), PlanMouseDown (PaintBox21MouseDown .. PaintBox62MouseDown)
  // and PlanMouseMove (PaintBox21MouseMove .. PaintBox62MouseMove). The zoom
  // and underlay pairs of the bearing-wall and quasi-wall pages run ZoomClick
  // (SpeedButton100Click, SpeedButton200Click, SpeedButton101Click,
  // SpeedButton201Click) and UnderlayClick (SpeedButton33Click,
  // SpeedButton34Click, SpeedButton11Click, SpeedButton12Click) with their page.
 public slots:
  void FormCreate();
  void FormActivate();
  void PageControl1Change();
  void PageControl2Change();
  void PageControl3Change();
  void PageControl4Change();
  void PageControl5Change();
  void PageControl6Change();
  void SpeedButton1Click();  // 面材壁, and 面材準耐力壁 (SpeedButton6)
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton35Click();
  void SpeedButton36Click();

 public:
  void ZoomClick(WallPage page, int zoomPercent);
  void UnderlayClick(WallPage page, bool shown);
  void PlanPaint(PageCode code);
  void PlanMouseDown(PageCode code, Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PlanMouseMove(PageCode code, Qt::KeyboardModifiers shift, int x, int y);
  // Leaving a multiplier edit of a placing page (Edit1Exit..Edit4Exit,
  // Edit7Exit..Edit10Exit) sets its multiplier variable.
  void MultiplierExit(int edit);
  // Presses on the quasi-kind radio buttons (RadioButton7MouseDown ..
  // RadioButton10MouseDown) and on the opening-reduction radio buttons
  // (RadioButton11MouseDown .. RadioButton15MouseDown), handled before the
  // press changes the selection.
  void QuasiKindMouseDown();
  void ReductionRowMouseDown();

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPages();
  void BuildPlacingPages();
  void BuildBearingTools();
  void BuildQuasiTools();
  void BuildBlockTools();
  void BuildQuarterTools();
  void BuildCentroidTools();
  void NameDefinitionControls();
  void WirePlacingHandlers();
  void RouteWheel();

  // Layouts of a plan; Top has no counterpart here (the scroll box places the box).
  void LayOut100(PageCode code, int width = kWallPlanWidth);
  void LayOut200(PageCode code);
  void ApplyLayout(PageCode code, const WallPlanLayout& layout);
  void Repaint(PageCode code);
  void ShowFloor(WallPage page, Floor floor);
  void ShowPlacingTexts(WallPage page);
  // A kind has taken its definition's total: its multiplier edit shows the
  // total and the plans are drawn again with the new labels.
  void KindMultiplierTaken(int row);
  void ResetWallTools();
  // The tool of a plan as its tool column shows it.
  WallTool WallToolOf(PageCode code) const;
  RectTool RectToolOf(PageCode code) const;

  std::array<TPlanPage*, kWallPageCount> pages_{};
  bool activated_ = false;  // the window has been activated once
};

extern TForm_Wall* Form_Wall;
