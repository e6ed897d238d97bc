#pragma once
// The direct-below window (直下率): two plan pages, 壁直下率 with the upper
// floor's lines over the grey lower floor, their lengths per grid line and the
// wall ratio, and 柱直下率 with the upper columns, their counts per row and the
// column ratio. A page that comes into view (first show, page change, wheel
// step, the window brought to the front) has its ratio step run by the core
// before its box is repainted; its paint only draws. The wheel scrolls the page
// in front wherever it turns over the window; the window neither reads nor
// writes the shared page code.

#include <QWidget>

class QTabWidget;
class QWheelEvent;
class TPaintBox;
class TPlanScrollBox;

class TForm_Chokka : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Chokka(QWidget* parent = nullptr);

  QTabWidget* PageControl1 = nullptr;
  QWidget *TabSheet1 = nullptr, *TabSheet2 = nullptr;
  TPlanScrollBox *ScrollBox41 = nullptr, *ScrollBox42 = nullptr;
  TPaintBox *PaintBox41 = nullptr, *PaintBox42 = nullptr;

 public slots:
  // The first show: both pages sized, the column page at the foot of its plan.
  void FormShow();
  // The user selects a tab: as the first show, and the wall page at its foot too.
  void PageControl1Change();
  // The window becomes the active child (also when the launcher brings it to the front).
  void FormActivate();

 public:
  // A wheel turn anywhere over the window, delta as the platform gives it (120 a notch).
  void FormMouseWheel(int wheelDelta);

  void PaintBox41Paint();
  void PaintBox42Paint();

 protected:
  void showEvent(QShowEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
  // The page in front: its ratio step, then its box repainted.
  void RefreshPageInView();
  bool WallPageInView() const;

  bool shown_ = false;
};

extern TForm_Chokka* Form_Chokka;
