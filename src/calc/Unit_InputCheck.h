#pragma once
// The input-check window (入力チェック): the findings of the check in Memo1 and
// the buttons that start the calculations or go back to the input windows.

#include <QWidget>
#include <functional>

#include "calc/InputCheck.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

class TForm_InputCheck : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_InputCheck(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1 = nullptr;
  QPushButton* Button1 = nullptr;  // 壁量･四分割･柱径計算
  QLabel* Label1 = nullptr;
  QPushButton* Button3 = nullptr;  // Ｎ値　計算
  QPushButton* Button4 = nullptr;  // 偏心率計算
  QPushButton* Button5 = nullptr;  // 直下率計算
  QPushButton* Button6 = nullptr;  // 戻る

  // Button1, Button3 .. Button6 by number; nullptr for another number.
  QPushButton* ButtonAt(int number) const;

  // Shows the findings of a check: they replace the memo's lines (set in one
  // go), the memo takes the check's font where the check sets it, and the
  // buttons the states the check decided.
  void ShowCheckResult(const InputCheckResult& result);
  // Shows what a check request gave: the messages of applying the general
  // items and a refusal's message first, then the memo and the buttons as the
  // request left them (a refused request leaves an empty memo and the
  // calculation buttons disabled).
  void ShowRequestResult(const CheckRequestResult& request);

  // The check request of the menu item 入力チェック・壁量ほか (general items
  // applied, the wall tables of both floors built, the check). The program
  // sets it at start; every calculation button runs it first. It shows
  // nothing itself: the window shows what it returns.
  std::function<CheckRequestResult()> CheckRequest;

  // The memo's lines.
  QStringList MemoLines() const;

  // Which input window 戻る brings back. The program sets ShowInputWindow at
  // start: it shows the window maximized and runs its activation.
  enum class InputWindow { KeyPlan, BearingWalls };
  std::function<void(InputWindow)> ShowInputWindow;

 public slots:
  // Each calculation button first makes the check request and shows its
  // findings here; its chain runs only where that check enables the button,
  // otherwise it stops with the findings in view.
  //
  // 壁量･四分割･柱径計算: runs the wall-quantity chain of the storey count, then
  // hides this window and opens the calculation tables on 壁量判定.
  void Button1Click();
  // Ｎ値　計算: runs the N-value calculation and fills its table, then hides
  // this window and opens 変換N値.
  void Button3Click();
  // 偏心率計算: runs the eccentricity chain, opens the eccentricity window
  // beside this one and sets the eccentricity flag.
  void Button4Click();
  // 直下率計算: with two storeys and key-plan walls on both floors, runs the
  // direct-below calculation and opens its window beside this one; a key-plan
  // list holding a record twice, wholly or in part, stops it with a message
  // naming the list (the memo names each record).
  void Button5Click();
  void Button6Click();

 public:
  // The result windows the buttons bring up. The frame owns them (they belong
  // to the layers above this one): it shows the window asked for, refreshes
  // what it shows and runs its activation.
  enum class ResultWindow { Calc, NValue, Eccentricity, DirectBelow };

 signals:
  // Asks the frame to show a result window maximized.
  void ShowFormMaximized(TForm_InputCheck::ResultWindow window);
  // Asks the frame to show a result window in the window state it has.
  void ShowFormKeepingState(TForm_InputCheck::ResultWindow window);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // The check request before a calculation, shown in this window; true when
  // its check enables `button`.
  bool CheckBeforeCalculation(int button);
};

extern TForm_InputCheck* Form_InputCheck;
