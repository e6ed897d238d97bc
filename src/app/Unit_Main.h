#pragma once
// The main window: a multiple-document frame with the main menu.

#include <QMainWindow>

class QAction;
class QMdiArea;
class QMdiSubWindow;
class QMenu;

class TForm_Main : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm_Main(QWidget* parent = nullptr);

  // The caption the program gives the frame. While a child is maximized Qt shows
  // it followed by the child's caption, as the system's frames do.
  QString Caption() const { return caption_; }
  void SetCaption(const QString& caption);

  QMdiArea* MdiArea() const { return mdiArea_; }
  // The frame window of a child form (nullptr for windows that are not children).
  QMdiSubWindow* SubWindowOf(QWidget* form) const;
  // Adds a form as a child window of the frame.
  QMdiSubWindow* AddChild(QWidget* form);

  // Menu components, named as the menu names them.
  QMenu *N1 = nullptr, *N16 = nullptr, *H1 = nullptr;
  QAction *N11 = nullptr, *N12 = nullptr, *N13 = nullptr, *N14 = nullptr, *N15 = nullptr;
  QAction *N111 = nullptr, *N112 = nullptr, *N116 = nullptr, *N113 = nullptr, *N114 = nullptr,
          *N115 = nullptr;
  QAction *N17 = nullptr, *N18 = nullptr, *N19 = nullptr;
  QAction *N2 = nullptr, *N3 = nullptr, *N5 = nullptr, *N6 = nullptr;
  QAction *H2 = nullptr, *H3 = nullptr;

 public slots:
  void FormCreate();
  void N11Click();
  void N12Click();
  void N13Click();
  void N14Click();
  void N111Click();
  void N112Click();
  void N116Click();
  void N113Click();
  void N114Click();
  void N115Click();
  void N17Click();
  void N19Click();
  void N2Click();
  void N3Click();
  void N5Click();
  void N6Click();
  void H2Click();
  void H3Click();

 public:
  // Runs the deactivation routine of the child whose activation ran last,
  // unless that child is `next`; called before another child is shown, so that
  // what the last one applies (and tells) comes before the next one activates.
  void LeaveActiveChild(QWidget* next);

 protected:
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildMenu();
  void OnSubWindowActivated(QMdiSubWindow* window);
  QMdiArea* mdiArea_ = nullptr;
  QString caption_;
  QWidget* activeChild_ = nullptr;  // the child whose activation ran last
};

extern TForm_Main* Form_Main;

// Creates the thirteen windows in their start-up order; once per run.
void CreateApplicationWindows();

// How long after the start the main window must be maximized, in ms; when it
// is not by then, no window manager did it (MaximizeIgnored), and the start
// windows are fitted to the screen (FitStartWindowsToScreen).
inline constexpr int kWindowManagerMoment = 700;
// Whether the main window stands unframed and smaller than the screen's
// available area, as on a display without a window manager.
bool MaximizeIgnored();
// Sizes the main window to the screen's available area and moves the
// separate windows shown at start (入力チェック, バージョン情報, 操作の概要)
// down below its menu bar, where they stand over it.
void FitStartWindowsToScreen();

// After a new or an opened project: the calculation results and the result
// windows (計算表, 変換N値, 偏心率, 直下率) as a program just started shows them,
// their grids emptied and their pages drawn from no result.
void ShowResultWindowsAsAtStart();

// Shows a window: visible and in front; a child window may be maximized too.
void ShowForm(QWidget* form);
void ShowFormMaximized(QWidget* form);

// Runs a form's activation routine (its FormActivate slot), where it has one.
void RunFormActivate(QWidget* form);
// Runs a form's deactivation routine (its FormDeactivate slot), where it has one.
void RunFormDeactivate(QWidget* form);
