#include "calc/Unit_InputCheck.h"

#include <QLabel>
#include <algorithm>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextCursor>
#include <QTextLayout>

#include "file/ChangeGuard.h"
#include "model/ProjectData.h"
#include "balance/BalanceLaunch.h"
#include "calc/CalcLauncher.h"
#include "calc/Unit_Calc.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/UiServices.h"
#include "nvalue/NValueTable.h"
#include "ui/Unit_FormSupport.h"

TForm_InputCheck* Form_InputCheck = nullptr;

namespace {

// A push button whose caption breaks into lines to fit its width. It says so
// as a label does, in its "wordWrap" property.
class WrappedButton : public QPushButton {
 public:
  WrappedButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setProperty("wordWrap", true);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap, text());
  }
};

// A word-wrapped label whose lines follow each other at the font's pixel
// height, so that two lines fit the label's 24 px as the window draws them.
class WrappedLabel : public QLabel {
 public:
  WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QTextLayout layout(text(), font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    const qreal step = std::max(1, font().pixelSize());
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(width());
      line.setPosition(QPointF(0, y));
      y += step;
    }
    layout.endLayout();
    // Lines start where the glyphs' tops meet the label's top.
    const qreal lift = layout.lineCount() > 0 ? layout.lineAt(0).ascent() - step * 0.9 : 0;
    layout.draw(&painter, QPointF(0, -lift));
  }
};

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, QRect geometry,
                        bool wrapped = false) {
  QPushButton* b = wrapped ? new WrappedButton(caption, parent) : new QPushButton(caption, parent);
  b->setObjectName(QString::fromLatin1(name));
  b->setGeometry(geometry);
  return b;
}

}  // namespace

TForm_InputCheck::TForm_InputCheck(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_InputCheck"));
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("入力チェック"));
  SetFormColour(this, clSilver);
  setFont(WindowFont(12));
  resize(554, 276);
  move(248, 462);

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(16, 16, 401, 253);
  Memo1->setFont(WindowFont(13));
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // Empty until the first check: the findings are what it shows.

  Button1 = MakeButton(this, "Button1", QStringLiteral("壁量･四分割･柱径計算"), {434, 17, 101, 48}, true);
  Label1 = new WrappedLabel(QStringLiteral("まず壁量計算をします"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setGeometry(440, 69, 90, 24);
  Button3 = MakeButton(this, "Button3", QStringLiteral(" Ｎ値　計算"), {434, 103, 101, 27});
  Button4 = MakeButton(this, "Button4", QStringLiteral("偏心率計算"), {434, 134, 101, 27});
  Button5 = MakeButton(this, "Button5", QStringLiteral("直下率計算"), {434, 164, 101, 27});
  Button6 = MakeButton(this, "Button6", QStringLiteral("戻る"), {434, 235, 101, 27});
  setTabOrder(Memo1, Button1);
  setTabOrder(Button1, Button3);
  setTabOrder(Button3, Button4);
  setTabOrder(Button4, Button5);
  setTabOrder(Button5, Button6);
  connect(Button1, &QPushButton::clicked, this, &TForm_InputCheck::Button1Click);
  connect(Button3, &QPushButton::clicked, this, &TForm_InputCheck::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm_InputCheck::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TForm_InputCheck::Button5Click);
  connect(Button6, &QPushButton::clicked, this, &TForm_InputCheck::Button6Click);
}

void TForm_InputCheck::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The memo keeps its left, top and bottom margins.
  Memo1->resize(Memo1->width(), std::max(0, height() - 16 - 7));
}

QPushButton* TForm_InputCheck::ButtonAt(int number) const {
  switch (number) {
    case 1:
      return Button1;
    case 3:
      return Button3;
    case 4:
      return Button4;
    case 5:
      return Button5;
    case 6:
      return Button6;
    default:
      return nullptr;
  }
}

void TForm_InputCheck::ShowCheckResult(const InputCheckResult& result) {
  if (result.SetMemoFont) {
    QFont font(QStringLiteral("MS Pゴシック"));
    font.setPointSize(11);
    Memo1->setFont(font);
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Text, Qt::black);
    Memo1->setPalette(palette);
  }
  // One text for all lines: a large project has a thousand findings, and the
  // memo lays out a text set at once far faster than line by line.
  Memo1->setPlainText(result.Lines.join(QLatin1Char('\n')));
  // The closing lines, the verdict of the check, in view.
  Memo1->moveCursor(QTextCursor::End);
  for (int b : {1, 3, 4, 5, 6})
    if (const auto& state = result.ButtonEnabled[static_cast<std::size_t>(b)]) ButtonAt(b)->setEnabled(*state);
}

void TForm_InputCheck::ShowRequestResult(const CheckRequestResult& request) {
  for (const QString& m : request.ItemMessages) Ui().ShowMessage(m);
  if (!request.Refusal.isEmpty()) Ui().ShowMessage(request.Refusal);
  ShowCheckResult(request.Check);
}

bool TForm_InputCheck::CheckBeforeCalculation(int button) {
  if (!CheckRequest) return false;
  CheckRequestResult request = CheckRequest();
  const bool runs = CheckEnablesCalculation(request, button);
  // A calculation that reads the general items names each that is no number
  // itself: the click tells it once.
  if (runs && CalculationReadsGeneralItems(button)) request.ItemMessages.clear();
  ShowRequestResult(request);
  return runs;
}

QStringList TForm_InputCheck::MemoLines() const {
  const QString text = Memo1->toPlainText();
  return text.isEmpty() ? QStringList() : text.split(QLatin1Char('\n'));
}

void TForm_InputCheck::Button6Click() {
  if (Project.CheckKeyPlanFlag != 1) return;
  hide();
  if (ShowInputWindow) ShowInputWindow(InputWindow::KeyPlan);
  if (Project.CheckWallPlanFlag == 1) {
    hide();
    if (ShowInputWindow) ShowInputWindow(InputWindow::BearingWalls);
  }
}

void TForm_InputCheck::Button1Click() {
  // The check and the calculation write their sorts, flags and results themselves.
  const ProgramWrites own(Project);
  if (!CheckBeforeCalculation(1)) return;
  const StepOutcome r = RunWallQuantityCalculation(Project, CalcWindow);
  if (Form_Calc) Form_Calc->RefreshGrids();
  if (!r.Ok) {
    // The windows and the calculation-done flags stay as they were.
    Ui().ShowMessage(r.Message);
    return;
  }
  hide();
  emit ShowFormMaximized(ResultWindow::Calc);
  if (Form_Calc) Form_Calc->SelectWallJudgementPage();
  SetWallQuantityDoneFlags(Project);
}

void TForm_InputCheck::Button3Click() {
  // The check and the calculation write their sorts, flags and results themselves.
  const ProgramWrites own(Project);
  if (!CheckBeforeCalculation(3)) return;
  const QStringList findings = LaunchNValueCalculation(Project, NValueWindow);
  if (!findings.isEmpty()) Ui().ShowMessage(findings.join(QLatin1Char('\r')));
  hide();
  emit ShowFormMaximized(ResultWindow::NValue);
}

void TForm_InputCheck::Button4Click() {
  // The check and the calculation write their sorts, flags and results themselves.
  const ProgramWrites own(Project);
  if (!CheckBeforeCalculation(4)) return;
  const StepOutcome r = RunEccentricityCalculation(Project, CalcWindow);
  if (!r.Ok) {
    Ui().ShowMessage(r.Message);
    return;
  }
  // This window stays open beside the eccentricity window.
  emit ShowFormKeepingState(ResultWindow::Eccentricity);
  SetEccentricityDoneFlags(Project);
}

void TForm_InputCheck::Button5Click() {
  // The check and the calculation write their sorts, flags and results themselves.
  const ProgramWrites own(Project);
  if (!CheckBeforeCalculation(5)) return;
  const DirectBelowOutcome r = RunDirectBelowCalculation(Project);
  if (!r.Message.isEmpty()) Ui().ShowMessage(r.Message);
  // This window stays open beside the direct-below window.
  if (r.ShowWindow) emit ShowFormKeepingState(ResultWindow::DirectBelow);
}
