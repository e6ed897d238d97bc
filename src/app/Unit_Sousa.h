#pragma once
// The operation summary (操作の概要): a read-only text that explains each menu
// and lists the input limits. A separate window above the main window.

#include <QStringList>
#include <QWidget>

class QPlainTextEdit;
class TOuterSize;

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

 private:
  TOuterSize* outerSize_ = nullptr;
};

extern TForm_Sousa* Form_Sousa;

// Gives a top-level window an outer size (frame included). Where the frame is
// not known yet, a frame of 16 x 36 px is assumed; returns false then.
bool SetOuterSize(QWidget* window, int width, int height);

// Gives a separate window its outer size at every show (Apply), and once more
// when the window system has framed the window: at the first show the frame
// is not known yet, so the window would otherwise come up at an assumed frame
// and reach its own size only when it is shown again.
class TOuterSize : public QObject {
 public:
  TOuterSize(QWidget* window, int width, int height);
  void Apply();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  int width_, height_;
  bool frameAssumed_ = false;
};
