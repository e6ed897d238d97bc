#pragma once

#include <QWidget>

class TForm_Fes : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Fes(QWidget* parent = nullptr);
};

extern TForm_Fes* Form_Fes;
