#pragma once

#include <QDialog>

class TForm_Shitsu : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_Shitsu(QWidget* parent = nullptr);
};

extern TForm_Shitsu* Form_Shitsu;
