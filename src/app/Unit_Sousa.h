#pragma once
// The operation summary (操作の概要): a read-only text that explains each menu
// and lists the input limits. A separate window above the main window.

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;

class TForm_Sousa : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Sousa(QWidget* parent = nullptr);

  QPlainTextEdit* Memo1 = nullptr;

  // The lines of the summary, in order.
  static QStringList SummaryLines();

 public slots:
  // Sizes the window and fills the summary afresh; runs whenever it is shown.
  void FormShow();

 protected:
  void showEvent(QShowEvent* event) override;
};

extern TForm_Sousa* Form_Sousa;

// Gives a top-level window an outer size (frame included). Where the frame is
// not known yet, a frame of 16 x 36 px is assumed.
void SetOuterSize(QWidget* window, int width, int height);
