#pragma once

#include <QWidget>

class TForm_Fuse : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Fuse(QWidget* parent = nullptr);
};

extern TForm_Fuse* Form_Fuse;
