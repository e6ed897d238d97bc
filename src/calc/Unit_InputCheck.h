#pragma once

#include <QWidget>

class TForm_InputCheck : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_InputCheck(QWidget* parent = nullptr);

 public slots:
  // 壁量･四分割･柱径計算: runs the wall-quantity chain of the storey count, then
  // hides this window and opens the calculation tables on 壁量判定.
  void Button1Click();

 signals:
  // Asks the frame to show a form maximized (the frame owns the child windows).
  void ShowFormMaximized(QWidget* form);
};

extern TForm_InputCheck* Form_InputCheck;
