#include "app/Unit_Ver.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>
#include <algorithm>
#include <QShowEvent>

#include "ui/Unit_FormSupport.h"
#include "app/Unit_Sousa.h"

TForm_Ver* Form_Ver = nullptr;

namespace {

struct VerLabel {
  int x, y, w, h;
  const char* text;
};

const VerLabel kLabels[] = {
    {64, 55, 121, 19, "プログラム名"},
    {192, 55, 193, 34, "ホルンダ2.0"},
    {192, 94, 169, 18, "（略称　ホルンダ）"},
    {64, 191, 121, 24, "バージョンNo."},
    {191, 191, 81, 24, "Ver2.09"},
    {453, 52, 347, 34, "当ソフトは、木造住宅2階建以下）の仕様規定に基づく計算を支援するソフトです。"},
    {487, 176, 312, 18, "当ソフトが対象とする建物は、"},
    {455, 206, 25, 25, "１．"},
    {487, 206, 312, 19, "構造---木造建物"},
    {455, 231, 25, 25, "２．"},
    {486, 235, 313, 54,
     "用途---住居系（専用住宅、併用住宅、長屋、　　　　　共同住宅、併用住宅では、２階を住宅　　　　　の用に供する場合に限る。）"},
    {455, 292, 25, 25, "３．"},
    {486, 292, 178, 21, "階数---構造的な１，２階"},
    {455, 323, 25, 25, "４．"},
    {486, 323, 313, 37, "規模---最高の高さ１6ｍ以下　　　　　　（操作の概要の入力制限を参照）"},
    {455, 372, 25, 25, "５．"},
    {486, 372, 322, 37,
     "特殊な形状の建物は対象外です（スキップフロア・斜め壁の建物・平面的・立面的混構造など）"},
};

// A static text wrapped inside its box on lines 18 px apart, as the window's
// face sets its 16 px lines. A run of ideographic spaces hangs at the end of its line and pushes the rest of
// the text onto the next one.
class WrappedLabel : public QLabel {
 public:
  WrappedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) { setWordWrap(true); }

  // Lines the text takes in the box's width.
  int LineCount() const {
    QTextLayout layout(LaidOutText(), font(), const_cast<WrappedLabel*>(this));
    return Layout(layout);
  }
  // Height of the ink of the given number of lines.
  static int HeightOf(int lines) { return (lines - 1) * kLineStep + kInkAboveBaseline + 5; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    QTextLayout layout(LaidOutText(), font(), this);
    Layout(layout);
    layout.draw(&painter, QPointF(0, 0));
  }

 private:
  static constexpr int kLineStep = 18;
  static constexpr int kInkAboveBaseline = 14;

  QString LaidOutText() const {
    static const QRegularExpression run(QStringLiteral("\u3000{2,}"));
    QString t = text();
    t.replace(run, QString(QChar::LineSeparator));
    return t;
  }

  int Layout(QTextLayout& layout) const {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (;; ++lines) {
      QTextLine line = layout.createLine();
      if (!line.isValid()) break;
      line.setLineWidth(width());
      line.setPosition(QPointF(0, lines * kLineStep - (line.ascent() - kInkAboveBaseline)));
    }
    layout.endLayout();
    return lines;
  }
};

}  // namespace

TForm_Ver::TForm_Ver(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Ver"));
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("バージョン情報"));
  SetFormColour(this, clSilver);
  outerSize_ = new TOuterSize(this, 865, 512);
  outerSize_->Apply();

  const QFont font = WindowFont(16);
  for (const VerLabel& v : kLabels) {
    auto* l = new WrappedLabel(QString::fromUtf8(v.text), this);
    l->setFont(font);
    l->setGeometry(v.x, v.y, v.w, v.h);
    // A text that still needs more lines than its box holds grows downwards.
    l->resize(v.w, std::max(v.h, WrappedLabel::HeightOf(l->LineCount())));
  }
  auto* line = new QFrame(this);
  line->setObjectName(QStringLiteral("Divider"));
  line->setFrameStyle(QFrame::NoFrame);
  line->setAutoFillBackground(true);
  QPalette pal = line->palette();
  pal.setColor(QPalette::Window, Qt::black);
  line->setPalette(pal);
  line->setGeometry(408, 48, 1, 364);
}

void TForm_Ver::FormShow() { outerSize_->Apply(); }

void TForm_Ver::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}
