#pragma once

#include <QWidget>

class TForm_Chokka : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Chokka(QWidget* parent = nullptr);
};

extern TForm_Chokka* Form_Chokka;
