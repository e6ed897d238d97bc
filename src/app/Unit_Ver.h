#pragma once
// The version window (バージョン情報): program name, version and the buildings
// the program is made for. A separate window above the main window.

#include <QWidget>

class TOuterSize;

class TForm_Ver : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Ver(QWidget* parent = nullptr);

 public slots:
  // Sizes the window; runs whenever it is shown.
  void FormShow();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TOuterSize* outerSize_ = nullptr;
};

extern TForm_Ver* Form_Ver;
