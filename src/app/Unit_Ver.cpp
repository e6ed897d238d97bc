#include "app/Unit_Ver.h"

#include <QFrame>
#include <QLabel>
#include <QShowEvent>

#include "app/Unit_FormSupport.h"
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

}  // namespace

TForm_Ver::TForm_Ver(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Ver"));
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("バージョン情報"));
  SetFormColour(this, kSilver);
  SetOuterSize(this, 865, 512);

  for (const VerLabel& v : kLabels) {
    auto* l = new QLabel(QString::fromUtf8(v.text), this);
    l->setFont(WindowFont(16));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(v.x, v.y, v.w, v.h);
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

void TForm_Ver::FormShow() { SetOuterSize(this, 865, 512); }

void TForm_Ver::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}
