#include "print/Unit_Prn.h"

#include <QApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>
#include <optional>

#include "file/ProjectImageWindows.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "model/UiServices.h"
#include "ui/Unit_FormSupport.h"

TForm_Prn* Form_Prn = nullptr;

namespace {

QLabel* MakeLabel(QWidget* parent, const QString& text, QRect geom, int px) {
  auto* l = new QLabel(text, parent);
  l->setFont(WindowFont(px));
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  l->setGeometry(geom.x(), geom.y(), geom.width(), std::max(geom.height(), l->fontMetrics().height()));
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& text, QRect geom) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setFont(WindowFont(15));
  b->setGeometry(geom);
  b->setAutoDefault(false);
  return b;
}

bool IsUserInput(QEvent::Type t) {
  switch (t) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      return true;
    default:
      return false;
  }
}

}  // namespace

TForm_Prn::TForm_Prn(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("Form_Prn"));
  // A top-level window of its own, with no help button, above the main window.
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("   印  刷"));
  SetFormColour(this, clSilver);
  setFont(WindowFont(12));
  setFixedSize(514, 363);  // a dialog frame: not resizable
  setModal(false);

  // The labels' boxes are the layout's; a box grows down by the pixel or two
  // its face's lines need (a 16 px line is 17 px high), the note to its three
  // wrapped lines.
  Label1 = MakeLabel(this, QStringLiteral(" 印刷するシートを選んで下さい！"), QRect(48, 32, 223, 16), 16);
  Label1->setObjectName(QStringLiteral("Label1"));
  Shape1 = new QFrame(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape1->setGeometry(48, 54, 217, 2);
  Shape1->setAutoFillBackground(true);
  QPalette bar = Shape1->palette();
  bar.setColor(QPalette::Window, Qt::black);
  Shape1->setPalette(bar);
  Label4 = MakeLabel(this, QStringLiteral("(該当項目にレ点記入)"), QRect(272, 34, 142, 15), 15);
  Label4->setObjectName(QStringLiteral("Label4"));

  CheckListBox1 = new QListWidget(this);
  CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
  CheckListBox1->setFont(WindowFont(16));
  CheckListBox1->setGeometry(48, 72, 233, 257);

  Button1 = MakeButton(this, "Button1", QStringLiteral("全て Check On"), QRect(320, 78, 161, 28));
  Button2 = MakeButton(this, "Button2", QStringLiteral("全て Off"), QRect(320, 114, 161, 28));
  Button3 = MakeButton(this, "Button3", QStringLiteral("On/Off反転"), QRect(320, 152, 161, 28));
  Label3 = MakeLabel(this, QStringLiteral("注）"), QRect(320, 192, 23, 15), 15);
  Label3->setObjectName(QStringLiteral("Label3"));
  Label2 = MakeLabel(this, QStringLiteral("入力チェックすれば各計算書を印刷できます"), QRect(344, 192, 135, 45), 15);
  Label2->setObjectName(QStringLiteral("Label2"));
  Label2->setWordWrap(true);
  Label2->resize(135, std::max(45, Label2->heightForWidth(135)));
  Button4 = MakeButton(this, "Button4", QStringLiteral("印   刷"), QRect(318, 253, 161, 28));
  Button5 = MakeButton(this, "Button5", QStringLiteral("印刷  終了"), QRect(320, 287, 161, 28));

  setTabOrder(Button1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, Button4);
  setTabOrder(Button4, Button5);
  setTabOrder(Button5, CheckListBox1);

  connect(Button1, &QPushButton::clicked, this, &TForm_Prn::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm_Prn::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm_Prn::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm_Prn::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm_Prn::Button5Click);

  Button4->setEnabled(false);  // FormCreate
}

void TForm_Prn::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

GeneralItemsInput TForm_Prn::ReadGeneralItems() const { return GeneralItems ? GeneralItems() : GeneralItemsInput{}; }

void TForm_Prn::ResetPrintDialog() {
  CheckListBox1->clear();
  items_.clear();
  Button4->setEnabled(false);
}

void TForm_Prn::FormShow() {
  ResetPrintDialog();
  BuildProjectImage(Project, ReadGeneralItems());
  shownGroup_ = Project.PrintMenuChoice;
  const int flag = PrintGroupFlag(Project, shownGroup_);
  items_ = PrintListItems(shownGroup_, Project.StoreyCount, flag, NValueWindow);
  for (const PrintListItem& item : items_) {
    auto* row = new QListWidgetItem(item.Text, CheckListBox1);
    row->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    row->setCheckState(Qt::Unchecked);
  }
  Button4->setEnabled(PrintButtonEnabled(shownGroup_, flag));
}

std::vector<PrintListItem> TForm_Prn::Items() const {
  std::vector<PrintListItem> items = items_;
  for (int i = 0; i < CheckListBox1->count() && i < static_cast<int>(items.size()); ++i)
    items[static_cast<std::size_t>(i)].Checked = CheckListBox1->item(i)->checkState() == Qt::Checked;
  return items;
}

void TForm_Prn::Button1Click() {
  for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(Qt::Checked);
}

void TForm_Prn::Button2Click() {
  for (int i = 0; i < CheckListBox1->count(); ++i) CheckListBox1->item(i)->setCheckState(Qt::Unchecked);
}

void TForm_Prn::Button3Click() {
  for (int i = 0; i < CheckListBox1->count(); ++i) {
    QListWidgetItem* row = CheckListBox1->item(i);
    row->setCheckState(row->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
  }
}

void TForm_Prn::Button5Click() {
  ResetPrintDialog();
  hide();
}

bool TForm_Prn::eventFilter(QObject* watched, QEvent* event) {
  // During a run the windows repaint between sheets, but what the user does
  // then is dropped, not kept for after the run.
  if (printing_ && IsUserInput(event->type())) return true;
  return QDialog::eventFilter(watched, event);
}

void TForm_Prn::Button4Click() {
  if (running_) return;  // a click that reached the button during a run
  // The run's state, undone on every path out. It is taken only once the
  // target is open: a PDF file's name (and whether to replace a file of that
  // name) is asked before, while the user's input still reaches the dialogs.
  struct RunGuard {
    TForm_Prn* form;
    explicit RunGuard(TForm_Prn* f) : form(f) {
      form->printing_ = true;
      QGuiApplication::setOverrideCursor(Qt::WaitCursor);
      qApp->installEventFilter(form);
    }
    ~RunGuard() {
      qApp->removeEventFilter(form);
      QGuiApplication::restoreOverrideCursor();
      form->printing_ = false;
    }
  };
  // Texts typed into the general items count before the group is looked at.
  if (GeneralItems) NoteGeneralItems(Project, GeneralItems());
  running_ = true;
  PrintRunOutcome out;
  {
    std::optional<RunGuard> guard;
    PrintRunHooks hooks;
    hooks.Started = [this, &guard] { guard.emplace(this); };
    hooks.PlanName = [this] { return ReadGeneralItems().Edit[3]; };
    hooks.BetweenSheets = [] { QCoreApplication::processEvents(); };
    out = RunPrintList(Items(), shownGroup_, Project, CalcWindow, hooks);
  }
  running_ = false;
  if (!out.Message.isEmpty()) Ui().ShowMessage(out.Message);
}
