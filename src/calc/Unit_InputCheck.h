#pragma once

#include <QWidget>

class TForm_InputCheck : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_InputCheck(QWidget* parent = nullptr);
};

extern TForm_InputCheck* Form_InputCheck;
