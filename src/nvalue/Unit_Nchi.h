#pragma once
// The N-value window (変換N値): the N-value table, the frame elevation and the
// joint-hardware plans of both floors on four pages. The table page shows
// StringGrid1 of NValueWindow, the frame buttons its captions and the button
// that is down. The window computes nothing itself: its table page asks the
// core for a new calculation each time the user picks it, and the other pages
// draw what the last calculation stored.

#include <QWidget>
#include <array>

class QButtonGroup;
class QFrame;
class QLabel;
class QTabWidget;
class QToolButton;
class QWheelEvent;
class TPaintBox;
class TPlanScrollBox;
class TStringGrid;

class TForm_Nchi : public QWidget {
  Q_OBJECT

 public:
  explicit TForm_Nchi(QWidget* parent = nullptr);

  QTabWidget* PageControl1 = nullptr;
  QWidget *TabSheet61 = nullptr, *TabSheet62 = nullptr, *TabSheet63 = nullptr, *TabSheet64 = nullptr;
  QWidget* Panel1 = nullptr;
  TStringGrid* StringGrid1 = nullptr;

  // Ｎ値軸組図: the elevation in its box, and the 48 frame buttons under their labels.
  QFrame* ScrollBox1 = nullptr;
  TPaintBox* PaintBox0 = nullptr;
  QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
  // SpeedButton1..SpeedButton48 in SpeedButton[1..48]; slot 0 unused.
  std::array<QToolButton*, 49> SpeedButton{};
  QButtonGroup* FrameButtons = nullptr;

  // 接合仕様伏図 of the lower and the upper floor.
  TPlanScrollBox *ScrollBox63 = nullptr, *ScrollBox64 = nullptr;
  TPaintBox *PaintBox63 = nullptr, *PaintBox64 = nullptr;

  // The grid view takes the grid's contents again.
  void RefreshGrid();
  // The frame buttons take the captions and the down button of NValueWindow.
  void RefreshFrameButtons();

  // A wheel turn anywhere over the window, delta as the platform gives it (120 a notch).
  void FormMouseWheel(int wheelDelta);

 public slots:
  // Activation: the frame buttons take the frame names, and the upper-floor
  // joint-plan tab is shown for two storeys and hidden for one. A joint plan in
  // front that was never prepared gets its preparation and its page code.
  void FormActivate();
  // The table page when the user picks it: a new calculation and the table.
  void TabSheet61Show();
  // The page the user picked: its page code, and the table refilled, the
  // elevation repainted or the joint plan prepared at its foot.
  void PageControl1Change();
  // Any frame button: the elevation of its frame.
  void SpeedButton1Click(int button);

 protected:
  void wheelEvent(QWheelEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildFramePage();
  void BuildJointPlanPages();
  void PageChanged(int index);
  void PrepareJointPlan(TPlanScrollBox* scroll);
  void PaintBox0Paint();
  void PaintBox63Paint();
  void PaintBox64Paint();

  // Whether each joint plan has had its preparation (lower, upper).
  bool prepared63_ = false, prepared64_ = false;
};

extern TForm_Nchi* Form_Nchi;
