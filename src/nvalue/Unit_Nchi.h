#pragma once

#include <QWidget>

class TForm_Nchi : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Nchi(QWidget* parent = nullptr);
};

extern TForm_Nchi* Form_Nchi;
