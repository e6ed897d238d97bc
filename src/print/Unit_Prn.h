#pragma once

#include <QDialog>

class TForm_Prn : public QDialog {
  Q_OBJECT

 public:
  explicit TForm_Prn(QWidget* parent = nullptr);
};

extern TForm_Prn* Form_Prn;
