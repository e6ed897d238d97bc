#pragma once

#include <QWidget>

class TForm_Wall : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Wall(QWidget* parent = nullptr);
};

extern TForm_Wall* Form_Wall;
