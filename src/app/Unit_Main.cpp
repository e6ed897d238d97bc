#include "app/Unit_Main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMetaObject>
#include <QScreen>
#include <QTimer>
#include <utility>

#include "file/ChangeGuard.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "app/Unit_FileCommands.h"
#include "ui/Unit_FormSupport.h"
#include "ui/Unit_StringGrid.h"
#include "ui/Unit_UiServices.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Sousa.h"
#include "app/Unit_Ver.h"
#include "balance/Unit_Chokka.h"
#include "balance/Unit_Fes.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "nvalue/Unit_Nchi.h"
#include "plan/Unit_Fuse.h"
#include "plan/Unit_Shitsu.h"
#include "print/PrintMenu.h"
#include "print/Unit_Prn.h"
#include "walls/Unit_Wall.h"

TForm_Main* Form_Main = nullptr;

TForm_Main::TForm_Main(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form_Main"));
  mdiArea_ = new QMdiArea(this);
  mdiArea_->setObjectName(QStringLiteral("MdiArea"));
  mdiArea_->setBackground(clBtnShadow);
  mdiArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mdiArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(mdiArea_);
  BuildMenu();
  // Restored place of the frame; its client area below the menu bar is 838 x 500. The bar keeps the height of
  // its texts: the buttons a maximized child puts into it (a pixel taller than a line of the window's face) fit
  // in that height rather than pushing the client area down.
  const int barHeight = menuBar()->sizeHint().height();
  menuBar()->setFixedHeight(barHeight);
  setGeometry(308, 182, 838, 500 + barHeight);
  connect(mdiArea_, &QMdiArea::subWindowActivated, this, &TForm_Main::OnSubWindowActivated);
  FormCreate();
}

void TForm_Main::BuildMenu() {
  QMenuBar* bar = menuBar();
  bar->setObjectName(QStringLiteral("MainMenu1"));
  auto item = [this](QMenu* menu, QAction*& action, const char* name, const QString& caption,
                     void (TForm_Main::*handler)()) {
    action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    if (handler) connect(action, &QAction::triggered, this, handler);
  };
  auto separator = [](QMenu* menu, QAction*& action, const char* name) {
    action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
  };
  auto barItem = [this, bar](QAction*& action, const char* name, const QString& caption,
                             void (TForm_Main::*handler)()) {
    action = bar->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, handler);
  };

  N1 = bar->addMenu(QStringLiteral("ファイル(&F)"));
  N1->setObjectName(QStringLiteral("N1"));
  item(N1, N11, "N11", QStringLiteral("新規ファイル"), &TForm_Main::N11Click);
  item(N1, N12, "N12", QStringLiteral("既存ファイル"), &TForm_Main::N12Click);
  item(N1, N13, "N13", QStringLiteral("上書保存"), &TForm_Main::N13Click);
  item(N1, N14, "N14", QStringLiteral("名付けて保存"), &TForm_Main::N14Click);
  separator(N1, N15, "N15");
  N16 = N1->addMenu(QStringLiteral("印刷"));
  N16->setObjectName(QStringLiteral("N16"));
  N16->menuAction()->setObjectName(QStringLiteral("N16"));
  item(N16, N111, "N111", QStringLiteral("壁量計算表"), &TForm_Main::N111Click);
  item(N16, N112, "N112", QStringLiteral("四分割計算"), &TForm_Main::N112Click);
  item(N16, N116, "N116", QStringLiteral("柱小径計算"), &TForm_Main::N116Click);
  item(N16, N113, "N113", QStringLiteral("Ｎ値計算表"), &TForm_Main::N113Click);
  item(N16, N114, "N114", QStringLiteral("偏心率計算"), &TForm_Main::N114Click);
  item(N16, N115, "N115", QStringLiteral("直下率計算"), &TForm_Main::N115Click);
  item(N1, N17, "N17", QStringLiteral("印刷設定"), &TForm_Main::N17Click);
  separator(N1, N18, "N18");
  item(N1, N19, "N19", QStringLiteral("終了"), &TForm_Main::N19Click);

  barItem(N2, "N2", QStringLiteral("一般事項(&I)"), &TForm_Main::N2Click);
  barItem(N3, "N3", QStringLiteral("キープラン入力(&P)"), &TForm_Main::N3Click);
  barItem(N5, "N5", QStringLiteral("耐力壁配置(&D)"), &TForm_Main::N5Click);
  barItem(N6, "N6", QStringLiteral("入力チェック・壁量ほか(&C)"), &TForm_Main::N6Click);

  H1 = bar->addMenu(QStringLiteral("ヘルプ(&H)"));
  H1->setObjectName(QStringLiteral("H1"));
  H1->menuAction()->setObjectName(QStringLiteral("H1"));
  item(H1, H2, "H2", QStringLiteral("操作の概要"), &TForm_Main::H2Click);
  item(H1, H3, "H3", QStringLiteral("バージョン"), &TForm_Main::H3Click);
  N1->menuAction()->setObjectName(QStringLiteral("N1"));
}

void TForm_Main::FormCreate() {
  setWindowState(windowState() | Qt::WindowMaximized);
  show();
  SetCaption(QStringLiteral("ホルンダ2.0"));
  ResetProjectData(Project);
}

void TForm_Main::SetCaption(const QString& caption) {
  caption_ = caption;
  setWindowTitle(caption);
}

QMdiSubWindow* TForm_Main::SubWindowOf(QWidget* form) const {
  for (QMdiSubWindow* w : mdiArea_->subWindowList())
    if (w->widget() == form) return w;
  return nullptr;
}

QMdiSubWindow* TForm_Main::AddChild(QWidget* form) {
  const QSize clientArea = form->size();
  QMdiSubWindow* sub = mdiArea_->addSubWindow(form);
  // The frame takes the form's own size as its client area. Left alone it would
  // shrink to its title bar, and a child restored from maximized would come
  // back at that size.
  const QMargins frame = sub->contentsMargins();
  sub->resize(clientArea.grownBy(frame));
  sub->setObjectName(form->objectName() + QStringLiteral("_Frame"));
  sub->setWindowTitle(form->windowTitle());
  form->installEventFilter(this);
  return sub;
}

bool TForm_Main::eventFilter(QObject* watched, QEvent* event) {
  // Closing a child window only minimizes it: every window lives for the whole run.
  if (event->type() == QEvent::Close) {
    if (QMdiSubWindow* sub = SubWindowOf(qobject_cast<QWidget*>(watched))) {
      event->ignore();
      // Minimize once the close has been refused; during it the frame keeps its state.
      QTimer::singleShot(0, sub, [sub] { sub->showMinimized(); });
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

// A child that becomes active first lets the last one go (the general items
// are applied then), and then runs its own activation. No active child at all
// (the frame itself lost the focus) is no switch.
void TForm_Main::OnSubWindowActivated(QMdiSubWindow* window) {
  if (!window || !window->widget()) return;
  QWidget* form = window->widget();
  LeaveActiveChild(form);
  activeChild_ = form;
  RunFormActivate(form);
}

void TForm_Main::LeaveActiveChild(QWidget* next) {
  if (!activeChild_ || activeChild_ == next) return;
  QWidget* leaving = std::exchange(activeChild_, nullptr);
  RunFormDeactivate(leaving);
}

// The close query: asked whenever the frame is to close (終了 or the window's
// own close command). The program ends with the frame, although the separate
// windows (input check, version, operation summary) may still be open.
void TForm_Main::closeEvent(QCloseEvent* event) {
  const bool mayClose = CloseQueryCommand();
  event->setAccepted(mayClose);
  if (mayClose) QCoreApplication::exit(0);  // quit() would ask every window again
}

// File commands.
void TForm_Main::N11Click() { NewProjectCommand(); }
void TForm_Main::N12Click() { OpenProjectCommand(); }
void TForm_Main::N13Click() { SaveProjectCommand(); }
void TForm_Main::N14Click() { SaveProjectAsCommand(); }
void TForm_Main::N17Click() { PrinterSetupCommand(); }

// Print commands: the print dialog for a group whose calculation has run,
// otherwise what to run first.
namespace {
void PrintItem(PrintGroup group) {
  // Texts typed into the general items count, whether or not their window was left.
  if (Form_Ippan) NoteGeneralItems(Project, Form_Ippan->ReadInput());
  const PrintMenuOutcome r = PickPrintItem(Project, group);
  if (!r.Message.isEmpty()) Ui().ShowMessage(r.Message);
  if (!r.OpenDialog || !Form_Prn) return;
  // Shown again when already open, so it takes up the group picked now.
  if (Form_Prn->isVisible()) Form_Prn->hide();
  ShowForm(Form_Prn);  // modeless
}
}  // namespace

void TForm_Main::N111Click() { PrintItem(PrintWallQuantity); }
void TForm_Main::N112Click() { PrintItem(PrintQuarter); }
void TForm_Main::N116Click() { PrintItem(PrintColumns); }
void TForm_Main::N113Click() { PrintItem(PrintNValue); }
void TForm_Main::N114Click() { PrintItem(PrintEccentricity); }
void TForm_Main::N115Click() { PrintItem(PrintDirectBelow); }

// Input check and calculations: the check request. A kind multiplier that is
// no whole number of tenths, or one below 0, refuses it before any table changes.
namespace {
CheckRequestResult InputCheckRequest() {
  Project.ZoomPercent = 100;
  Project.CheckKeyPlanFlag = 1;
  Project.CheckWallPlanFlag = 1;
  const QStringList itemMessages = ApplyGeneralItems();
  // The check sorts and flags what it reads: the program's own writes.
  const ProgramWrites own(Project);
  CheckRequestResult r = RunCheckRequest(Project, Form_Ippan ? Form_Ippan->ReadInput() : GeneralItemsInput{});
  r.ItemMessages = itemMessages;
  return r;
}
}  // namespace

void TForm_Main::N6Click() {
  const CheckRequestResult request = InputCheckRequest();
  Form_InputCheck->ShowRequestResult(request);
  if (request.Refusal.isEmpty()) ShowForm(Form_InputCheck);
}

void TForm_Main::N19Click() { close(); }

void TForm_Main::N2Click() { ShowFormMaximized(Form_Ippan); }

void TForm_Main::N3Click() {
  Project.ZoomPercent = 100;
  ShowFormMaximized(Form_Fuse);
}

void TForm_Main::N5Click() {
  Project.ZoomPercent = 100;
  ShowFormMaximized(Form_Wall);
}

void TForm_Main::H2Click() { ShowForm(Form_Sousa); }
void TForm_Main::H3Click() { ShowForm(Form_Ver); }

void ShowResultWindowsAsAtStart() {
  ClearCalculationResults(Project);
  CalcWindow = CalcWindowState();
  NValueWindow = NValueWindowState();
  if (Form_Nchi) Form_Nchi->RefreshFrameButtons();
  for (QWidget* form : {static_cast<QWidget*>(Form_Calc), static_cast<QWidget*>(Form_Nchi),
                        static_cast<QWidget*>(Form_Fes), static_cast<QWidget*>(Form_Chokka)}) {
    if (!form) continue;
    for (TStringGrid* g : form->findChildren<TStringGrid*>()) g->Refresh();
    // Every page paints again from what is stored now.
    for (QWidget* w : form->findChildren<QWidget*>()) w->update();
  }
}

void RunFormActivate(QWidget* form) {
  if (!form) return;
  if (form->metaObject()->indexOfMethod("FormActivate()") >= 0)
    QMetaObject::invokeMethod(form, "FormActivate", Qt::DirectConnection);
}

void RunFormDeactivate(QWidget* form) {
  if (!form) return;
  if (form->metaObject()->indexOfMethod("FormDeactivate()") >= 0)
    QMetaObject::invokeMethod(form, "FormDeactivate", Qt::DirectConnection);
}

void ShowForm(QWidget* form) {
  if (!form) return;
  if (QMdiSubWindow* sub = Form_Main ? Form_Main->SubWindowOf(form) : nullptr) {
    // The child in front is left before this one comes up: its messages show
    // over itself, and this one activates with what it applied.
    Form_Main->LeaveActiveChild(form);
    sub->show();
    form->show();
    if (sub->isMinimized()) sub->showNormal();
    // The area announces only a change of the active child; a window shown
    // again while it is already active (or when focus comes back from a
    // separate window) still runs its activation.
    const bool wasActive = Form_Main->MdiArea()->activeSubWindow() == sub;
    Form_Main->MdiArea()->setActiveSubWindow(sub);
    sub->raise();
    if (wasActive) RunFormActivate(form);
    return;
  }
  form->show();
  form->raise();
  form->activateWindow();
}

void ShowFormMaximized(QWidget* form) {
  ShowForm(form);
  if (QMdiSubWindow* sub = Form_Main ? Form_Main->SubWindowOf(form) : nullptr) sub->showMaximized();
}

namespace {

// The window a button of the check window asks for.
QWidget* ResultForm(TForm_InputCheck::ResultWindow w) {
  switch (w) {
    case TForm_InputCheck::ResultWindow::Calc: return Form_Calc;
    case TForm_InputCheck::ResultWindow::NValue: return Form_Nchi;
    case TForm_InputCheck::ResultWindow::Eccentricity: return Form_Fes;
    case TForm_InputCheck::ResultWindow::DirectBelow: return Form_Chokka;
  }
  return nullptr;
}

}  // namespace

void CreateApplicationWindows() {
  if (Form_Main) return;
  // 1. The frame; its creation resets the project before any other window exists.
  Form_Main = new TForm_Main();

  auto child = [](QWidget* form, bool maximized) {
    QMdiSubWindow* sub = Form_Main->AddChild(form);
    if (maximized)
      sub->showMaximized();
    else
      sub->show();
  };
  auto separate = [](QWidget* form) {
    // Owned by the frame so the window manager keeps it in front of it: on X11
    // only dialog-type windows carry their owner, so the window is typed as one
    // while keeping the buttons of an ordinary window.
    form->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    KeepPlaceWhenShownAgain(form);
    form->show();
    form->raise();
  };

  Form_InputCheck = new TForm_InputCheck(Form_Main);
  Form_InputCheck->ShowInputWindow = [](TForm_InputCheck::InputWindow w) {
    ShowFormMaximized(w == TForm_InputCheck::InputWindow::KeyPlan ? static_cast<QWidget*>(Form_Fuse)
                                                                   : static_cast<QWidget*>(Form_Wall));
  };
  Form_InputCheck->CheckRequest = InputCheckRequest;
  separate(Form_InputCheck);
  QObject::connect(Form_InputCheck, &TForm_InputCheck::ShowFormMaximized, Form_Main,
                   [](TForm_InputCheck::ResultWindow w) {
                     if (w == TForm_InputCheck::ResultWindow::NValue) Form_Nchi->RefreshGrid();
                     ShowFormMaximized(ResultForm(w));
                     // Activation does not come through when focus returns from the
                     // separate check window.
                     if (w == TForm_InputCheck::ResultWindow::NValue) Form_Nchi->FormActivate();
                   });
  QObject::connect(Form_InputCheck, &TForm_InputCheck::ShowFormKeepingState, Form_Main,
                   [](TForm_InputCheck::ResultWindow w) {
                     ShowForm(ResultForm(w));
                     // Activation does not come through when focus returns from the
                     // separate check window.
                     if (w == TForm_InputCheck::ResultWindow::Eccentricity) Form_Fes->FormActivate();
                   });
  Form_Calc = new TForm_Calc();
  child(Form_Calc, false);
  Form_Nchi = new TForm_Nchi();
  child(Form_Nchi, true);
  Form_Ver = new TForm_Ver(Form_Main);
  separate(Form_Ver);
  Form_Sousa = new TForm_Sousa(Form_Main);
  separate(Form_Sousa);
  Form_Shitsu = new TForm_Shitsu(Form_Main);
  KeepPlaceWhenShownAgain(Form_Shitsu);
  SetModalDialog(ModalForm::RoomName, Form_Shitsu);
  Form_Prn = new TForm_Prn(Form_Main);
  KeepPlaceWhenShownAgain(Form_Prn);
  Form_Prn->GeneralItems = [] { return Form_Ippan ? Form_Ippan->ReadInput() : GeneralItemsInput{}; };
  Form_Fes = new TForm_Fes();
  child(Form_Fes, false);
  Form_Chokka = new TForm_Chokka();
  child(Form_Chokka, false);
  Form_Wall = new TForm_Wall();
  child(Form_Wall, true);
  Form_Fuse = new TForm_Fuse();
  child(Form_Fuse, true);
  Form_Ippan = new TForm_Ippan();
  child(Form_Ippan, false);
  Form_Main->MdiArea()->setActiveSubWindow(Form_Main->SubWindowOf(Form_Ippan));
  // The separate windows float in front of the frame, the operation summary
  // (created last of them) in front. Raise them again once the window manager
  // has placed the maximized frame.
  auto raiseSeparate = [] {
    for (QWidget* w : {static_cast<QWidget*>(Form_InputCheck), static_cast<QWidget*>(Form_Ver),
                       static_cast<QWidget*>(Form_Sousa)})
      if (w->isVisible()) w->raise();
  };
  raiseSeparate();
  QTimer::singleShot(0, Form_Main, raiseSeparate);
  // What the windows show now is the project as it starts: unchanged.
  StartUnchanged(Project, Form_Ippan->ReadInput());
  // Without a window manager (a bare virtual display) nothing maximizes or
  // frames the main window: it stays at its restored size under the start
  // windows, its menu bar covered.
  QTimer::singleShot(kWindowManagerMoment, Form_Main, [] {
    if (MaximizeIgnored()) FitStartWindowsToScreen();
  });
}

namespace {

// The main window's menu bar, in screen coordinates.
QRect MenuBarOnScreen() {
  QMenuBar* bar = Form_Main->menuBar();
  return QRect(bar->mapToGlobal(QPoint(0, 0)), bar->size());
}

}  // namespace

bool MaximizeIgnored() {
  if (!Form_Main || !Form_Main->isVisible() || Form_Main->isMinimized()) return false;
  const QScreen* screen = Form_Main->screen();
  if (!screen) return false;
  const QRect area = screen->availableGeometry();
  const QRect frame = Form_Main->frameGeometry();
  // A window manager frames its windows; with one, the maximize is its own.
  const bool framed = frame != Form_Main->geometry();
  return !framed && (frame.width() < area.width() || frame.height() < area.height());
}

void FitStartWindowsToScreen() {
  if (!Form_Main || !Form_Main->screen()) return;
  // The frame (where there is one) fills the area.
  const QRect frame = Form_Main->frameGeometry(), client = Form_Main->geometry();
  const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                         frame.bottom() - client.bottom());
  Form_Main->setGeometry(Form_Main->screen()->availableGeometry().marginsRemoved(margins));
  const QRect bar = MenuBarOnScreen();
  for (QWidget* w : {static_cast<QWidget*>(Form_InputCheck), static_cast<QWidget*>(Form_Ver),
                     static_cast<QWidget*>(Form_Sousa)}) {
    if (!w || !w->isVisible()) continue;
    const QRect place = w->frameGeometry();
    if (place.top() <= bar.bottom()) w->move(place.left(), bar.bottom() + 1);
  }
}
