#pragma once

#include <QWidget>

class TForm_Ippan : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Ippan(QWidget* parent = nullptr);
};

extern TForm_Ippan* Form_Ippan;
