#pragma once

#include <QWidget>

class TForm_Ver : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Ver(QWidget* parent = nullptr);
};

extern TForm_Ver* Form_Ver;
