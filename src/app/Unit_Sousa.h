#pragma once

#include <QWidget>

class TForm_Sousa : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Sousa(QWidget* parent = nullptr);
};

extern TForm_Sousa* Form_Sousa;
