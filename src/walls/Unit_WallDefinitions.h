#pragma once
// The definitions page of the bearing-wall window (耐力壁定義, TabSheet1): the
// wall specifications with their face multipliers and totals, and the
// opening-reduction table of both floors.
//
// Every control is bound to Project.WallWindow: a change by the user is
// written there at once and the core runs the handlers of what it changes;
// RefreshFromState then shows what the state holds, with the controls' signals
// blocked.

#include <QWidget>
#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

class TWallDefinitions : public QWidget {
  Q_OBJECT

 public:
  explicit TWallDefinitions(QWidget* parent = nullptr);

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

  // Sets every control from Project.WallWindow, as after a load; no handler
  // runs (the state is already what they leave).
  void RefreshFromState();

  // The handlers, wired from tables by control number:
  // ComboBox1Click..ComboBox12Click: picking a specification writes its
  // multiplier into the face edit.
  void ComboBoxClick(int k);
  // Edit20Change..Edit43Change: a change of a face or total text (the user's
  // or the program's) runs the face sum; the names and the opening-reduction
  // table just keep their texts.
  void DefinitionEditChange(int n);
  // Edit36Click..Edit43Click: a click on a total puts the sum back.
  void TotalClick(int n);
  // CheckBox1Click..CheckBox10Click: computes the row of the opening-reduction table.
  void CheckBoxClick(int k);

 signals:
  // A list picked, a face or a total typed, a total clicked: the kind of
  // definition row `row` (0..7) has taken the row's total (TakeWallTotal).
  void KindMultiplierTaken(int row);

 private:
  void BuildControls();
  void WireHandlers();
  // The kind of a row takes its total; the window hears of it.
  void TakeTotal(int row);

  std::array<QComboBox*, 13> combos_{};
  std::array<QLineEdit*, 74> edits_{};
  std::array<QCheckBox*, 11> checks_{};
};
