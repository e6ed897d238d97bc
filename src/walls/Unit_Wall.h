#pragma once
// The bearing-wall window: the definitions page and five placing pages, each
// placing page with a tool column and one plan per floor tab.

#include <QWidget>
#include <array>

#include "ui/Unit_PlanBox.h"
#include "walls/WallPages.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QTabWidget;
class QToolButton;

class TForm_Wall : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Wall(QWidget* parent = nullptr);

  // Page controls and pages. PageControl1 holds TabSheet1 (耐力壁定義),
  // TabSheet4, TabSheet6, TabSheet3, TabSheet2 and TabSheet5 in this order; the
  // inner page controls hold one tab per floor.
  QTabWidget *PageControl1 = nullptr, *PageControl2 = nullptr, *PageControl3 = nullptr,
             *PageControl4 = nullptr, *PageControl5 = nullptr, *PageControl6 = nullptr;
  QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr, *TabSheet3 = nullptr, *TabSheet4 = nullptr,
          *TabSheet5 = nullptr, *TabSheet6 = nullptr;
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

  // The plan of a page code (21, 22, 31, 32, 41, 42, 51, 52, 61, 62), or nullptr.
  TPlanScrollBox* ScrollBoxOf(int code) const;
  TPaintBox* PaintBoxOf(int code) const;
  // Code of the plan on the current tab of an inner page control.
  int CurrentCode(WallPage page) const;

  // The mouse wheel, window-wide: every wheel turn inside the window comes here.
  void FormMouseWheel(int wheelDelta);

 public slots:
  void FormCreate();
  void FormActivate();
  void PageControl1Change();
  void PageControl2Change();
  void PageControl3Change();
  void PageControl4Change();
  void PageControl5Change();
  void PageControl6Change();
  void SpeedButton100Click();
  void SpeedButton200Click();
  void SpeedButton101Click();
  void SpeedButton201Click();
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpeedButton3Click();
  void SpeedButton4Click();
  void SpeedButton5Click();
  void SpeedButton7Click();
  void SpeedButton8Click();
  void SpeedButton35Click();
  void SpeedButton36Click();
  void SpeedButton33Click();
  void SpeedButton34Click();
  void SpeedButton11Click();
  void SpeedButton12Click();
  void PaintBox21Paint();
  void PaintBox22Paint();
  void PaintBox31Paint();
  void PaintBox32Paint();
  void PaintBox41Paint();
  void PaintBox42Paint();
  void PaintBox51Paint();
  void PaintBox52Paint();
  void PaintBox61Paint();
  void PaintBox62Paint();
  // Wall input on the bearing-wall and quasi-wall plans.
  void PaintBox41MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox42MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox61MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox62MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox41MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox42MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox61MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox62MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  // Rectangle input on the structural-block, quarter-rectangle and centroid plans.
  void PaintBox21MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox22MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox31MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox32MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox51MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox52MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox21MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox22MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox31MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox32MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox51MouseMove(Qt::KeyboardModifiers shift, int x, int y);
  void PaintBox52MouseMove(Qt::KeyboardModifiers shift, int x, int y);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPages();
  void BuildBearingPage();
  void BuildQuasiPage();
  void BuildBlockPage();
  void BuildQuarterPage();
  void BuildCentroidPage();
  QTabWidget* BuildFloorTabs(QWidget* page, const char* name, int top, bool anchored,
                             const QString& tab1F, const QString& tab2F, QWidget*& sheet1F,
                             QWidget*& sheet2F, int code1F, const QColor& colour);
  void RouteWheel();

  // Layouts of a plan; Top has no counterpart here (the scroll box places the box).
  void LayOut100(int code, int width = kWallPlanWidth);
  void LayOut200(int code);
  void ApplyLayout(int code, const WallPlanLayout& layout);
  void Repaint(int code);
  // Shows a tab from code: the page control's change handler does not run.
  static void ShowTab(QTabWidget* pc, QWidget* sheet);
  static void SetDown(QToolButton* b, bool down);
  void ResetWallTools();

  std::array<TPlanScrollBox*, 7 * 10> plans_{};  // indexed by page code

 public:
  // ------------------------------------------------------------------------
  // The definitions page (耐力壁定義, TabSheet1): the wall specifications with
  // their face multipliers and totals, and the opening-reduction table of both
  // floors. Every control is bound to Project.WallWindow: a change by the user
  // is written there at once and runs its handler; RefreshDefinitionsFromState
  // shows what the state holds.

  // Specification lists: odd numbers face (1), even numbers face (2).
  QComboBox *ComboBox1 = nullptr, *ComboBox2 = nullptr, *ComboBox3 = nullptr, *ComboBox4 = nullptr;
  QComboBox *ComboBox5 = nullptr, *ComboBox6 = nullptr, *ComboBox7 = nullptr, *ComboBox8 = nullptr;
  QComboBox *ComboBox9 = nullptr, *ComboBox10 = nullptr, *ComboBox11 = nullptr, *ComboBox12 = nullptr;
  // User-defined face names of 面材壁倍率-4 (Edit5, Edit6) and 面材準耐-4 (Edit16, Edit17).
  QLineEdit *Edit5 = nullptr, *Edit6 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr;
  // Face multipliers Edit20..Edit35, totals 基準壁倍率計 Edit36..Edit43.
  QLineEdit *Edit20 = nullptr, *Edit21 = nullptr, *Edit22 = nullptr, *Edit23 = nullptr;
  QLineEdit *Edit24 = nullptr, *Edit25 = nullptr, *Edit26 = nullptr, *Edit27 = nullptr;
  QLineEdit *Edit28 = nullptr, *Edit29 = nullptr, *Edit30 = nullptr, *Edit31 = nullptr;
  QLineEdit *Edit32 = nullptr, *Edit33 = nullptr, *Edit34 = nullptr, *Edit35 = nullptr;
  QLineEdit *Edit36 = nullptr, *Edit37 = nullptr, *Edit38 = nullptr, *Edit39 = nullptr;
  QLineEdit *Edit40 = nullptr, *Edit41 = nullptr, *Edit42 = nullptr, *Edit43 = nullptr;
  // Opening reduction, per floor five heights h, five H, five coefficients:
  // 1F Edit44..Edit58, 2F Edit59..Edit73; CheckBox1..5 compute the 1F rows,
  // CheckBox6..10 the 2F rows.
  QLineEdit *Edit44 = nullptr, *Edit45 = nullptr, *Edit46 = nullptr, *Edit47 = nullptr, *Edit48 = nullptr;
  QLineEdit *Edit49 = nullptr, *Edit50 = nullptr, *Edit51 = nullptr, *Edit52 = nullptr, *Edit53 = nullptr;
  QLineEdit *Edit54 = nullptr, *Edit55 = nullptr, *Edit56 = nullptr, *Edit57 = nullptr, *Edit58 = nullptr;
  QLineEdit *Edit59 = nullptr, *Edit60 = nullptr, *Edit61 = nullptr, *Edit62 = nullptr, *Edit63 = nullptr;
  QLineEdit *Edit64 = nullptr, *Edit65 = nullptr, *Edit66 = nullptr, *Edit67 = nullptr, *Edit68 = nullptr;
  QLineEdit *Edit69 = nullptr, *Edit70 = nullptr, *Edit71 = nullptr, *Edit72 = nullptr, *Edit73 = nullptr;
  QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *CheckBox3 = nullptr, *CheckBox4 = nullptr, *CheckBox5 = nullptr;
  QCheckBox *CheckBox6 = nullptr, *CheckBox7 = nullptr, *CheckBox8 = nullptr, *CheckBox9 = nullptr, *CheckBox10 = nullptr;

  // Controls by number: ComboBox k (1..12), the edits kept in WallWindowState
  // (5, 6, 16, 17, 20..73), CheckBox k (1..10); nullptr for another number.
  QComboBox* ComboBoxAt(int k) const;
  QLineEdit* DefinitionEdit(int n) const;
  QCheckBox* CheckBoxAt(int k) const;
  // Sets every control of the definitions page from Project.WallWindow, as
  // after a load; no handler runs (the state is already what they leave).
  void RefreshDefinitionsFromState();

  // Picking a specification writes its multiplier into the face edit.
  void ComboBox1Click(); void ComboBox2Click(); void ComboBox3Click(); void ComboBox4Click();
  void ComboBox5Click(); void ComboBox6Click(); void ComboBox7Click(); void ComboBox8Click();
  void ComboBox9Click(); void ComboBox10Click(); void ComboBox11Click(); void ComboBox12Click();
  // A change of a face or total text (the user's or the program's): the face sum.
  void Edit20Change(); void Edit21Change(); void Edit22Change(); void Edit23Change();
  void Edit24Change(); void Edit25Change(); void Edit26Change(); void Edit27Change();
  void Edit28Change(); void Edit29Change(); void Edit30Change(); void Edit31Change();
  void Edit32Change(); void Edit33Change(); void Edit34Change(); void Edit35Change();
  void Edit36Change(); void Edit37Change(); void Edit38Change(); void Edit39Change();
  void Edit40Change(); void Edit41Change(); void Edit42Change(); void Edit43Change();
  // A click on a total puts the sum back.
  void Edit36Click(); void Edit37Click(); void Edit38Click(); void Edit39Click();
  void Edit40Click(); void Edit41Click(); void Edit42Click(); void Edit43Click();
  // Leaving a multiplier edit of a placing page sets its multiplier variable.
  void Edit1Exit(); void Edit2Exit(); void Edit3Exit(); void Edit4Exit();
  void Edit7Exit(); void Edit8Exit(); void Edit9Exit(); void Edit10Exit();
  // Presses on the quasi-kind and opening-reduction radio buttons, handled
  // before the press changes the selection.
  void RadioButton7MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void RadioButton8MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void RadioButton9MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void RadioButton10MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void RadioButton11MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void RadioButton12MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void RadioButton13MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void RadioButton14MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  void RadioButton15MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
  // A click on a check box computes its row of the opening-reduction table.
  void CheckBox1Click(); void CheckBox2Click(); void CheckBox3Click(); void CheckBox4Click(); void CheckBox5Click();
  void CheckBox6Click(); void CheckBox7Click(); void CheckBox8Click(); void CheckBox9Click(); void CheckBox10Click();

 private:
  void BuildDefinitionsPage();
  void DefinitionEditChange(int n);
  void ComboBoxClick(int k);
  void TotalClick(int n);
  void MultiplierExit(int edit);
  void QuasiKindMouseDown();
  void ReductionRowMouseDown();
  void CheckBoxClick(int k);
  void ShowDefinitionMessage(const QString& message);
  std::array<QComboBox*, 13> combos_{};
  std::array<QLineEdit*, 74> definitionEdits_{};
  std::array<QCheckBox*, 11> checks_{};
};

extern TForm_Wall* Form_Wall;
