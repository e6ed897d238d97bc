#pragma once

#include <QWidget>

class TForm_Calc : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Calc(QWidget* parent = nullptr);
};

extern TForm_Calc* Form_Calc;
