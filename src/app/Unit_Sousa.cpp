/*
 * Builds the operation summary window and the helper that gives top-level windows a fixed outer
 * size. The summary's text is put together line by line from constant indents and a 90-dash rule.
 * It is placed in the read-only memo each time the program shows the window, but not when the
 * window system restores it. The outer size is set by taking the difference between frameGeometry
 * and geometry off the wanted size. Until the window system reports a frame, a 16 x 36 frame is
 * assumed, and TOuterSize's event filter applies the size once more at the first move or resize
 * that shows the real frame.
 */
#include "app/Unit_Sousa.h"

#include <QPlainTextEdit>
#include <QShowEvent>
#include <algorithm>

#include "ui/Unit_FormSupport.h"

TForm_Sousa* Form_Sousa = nullptr;

namespace {

// kBlank is the summary's empty line; it holds blanks, not nothing.
const QString kBlank = QStringLiteral("　　  ");  // two ideographic spaces, two blanks
const QString kIndent3 = QStringLiteral("   ");   // three blanks
const QString kIndentBI = QStringLiteral(" 　");  // a blank, an ideographic space
const QString kIndentIB = QStringLiteral("　 ");  // an ideographic space, a blank
const QString kRule = QString(90, QLatin1Char('-'));

}  // namespace

TForm_Sousa::TForm_Sousa(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Form_Sousa"));
  setWindowFlags(Qt::Window);
  setWindowTitle(QStringLiteral("操作の概要"));
  SetFormColour(this, clSilver);
  // The outer size of 833 x 477 is applied here and again at each show.
  outerSize_ = new TOuterSize(this, 833, 477);
  outerSize_->Apply();

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  // With the assumed 16 x 36 frame the client area is 817 x 441, which leaves the memo at (16,16),
  // 785 x 409, a 16 px margin on every side.
  Memo1->setGeometry(16, 16, 785, 409);
  Memo1->setFont(WindowFont(16));
  Memo1->setReadOnly(true);
  Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

// Each section is a heading at three blanks followed by its entries. A wrapped item's second line
// is an entry of its own that begins with ideographic spaces. FormShow joins the lines with
// newlines.
QStringList TForm_Sousa::SummaryLines() {
  QStringList l;
  // The rule stands between two blank lines; the same separator also ends the list after the input
  // limits.
  auto separator = [&l] { l << kBlank << kRule << kBlank; };

  l << kBlank << QStringLiteral("操作の概要") << kBlank;

  l << kIndent3 + QStringLiteral("メニュー（ファイル）")
    << kIndent3 + QStringLiteral("１.新規ファイル-------------------- 新規に物件を入力するときに選択します。")
    << kIndent3 + QStringLiteral("２.既存ファイル-------------------- 既存のファイルを読み込み、画面に表示します。")
    << kIndent3 + QStringLiteral("　　　　　　　　　　　　　　　　　 開いたファイル名は、上部の青いタイトルバーに表示されます。")
    << kIndentBI + QStringLiteral("３.上書保存------------------------ 既存のファイルを修正した後、保存するときに選択します。")
    << kIndentBI + QStringLiteral("４.名前を付けて保存---------------- 新規のファイルを保存するときに選択します。")
    << kIndentBI + QStringLiteral("５.印刷---------------------------- 壁量計算表・1/4法計算表・Ｎ値計算表が印刷できます。")
    << kIndentBI + QStringLiteral("６.印刷設定------------------------ プリンターを選択します。")
    << kIndentBI + QStringLiteral("７.終了---------------------------- ソフトの終了は、必ずこのメニューから行ってください。");
  separator();

  l << kIndent3 + QStringLiteral("メニュー（一般事項）")
    << kIndentBI + QStringLiteral("１.計画建物の一般事項を入力します。")
    << kIndentBI + QStringLiteral("２.入力する床面積は壁量算定用の床面積です（法定床面積ではありません）。")
    << kIndentBI + QStringLiteral("３.小屋裏収納・床下収納の面積は入力不要となりました。")
    << kIndentBI + QStringLiteral("４.風の見付面積は、あらかじめ計算した数値を入力してください。");
  separator();

  l << kIndent3 + QStringLiteral("メニュー（キープラン）")
    << kIndentBI + QStringLiteral("１.壁・開口------------------------ グリッド線上を１点目、２点目とクリックして入力します。")
    << kIndentBI + QStringLiteral("２.柱・室名------------------------ グリッド線上をクリックして入力します。")
    << kIndentBI + QStringLiteral("３.削除---------------------------- 削除する部分を右クリックします。")
    << kIndentBI + QStringLiteral("４.グリッド------------------------ 0.91m（0.91m＝1p）のグリッドです。")
    << kIndentBI + QStringLiteral("５.入力単位------------------------ 0.2275m単位で入力します。")
    << kIndentBI + QStringLiteral("６.表示切替------------------------ 100％表示と200％表示を切り替えます。")
    << kIndentBI + QStringLiteral("７.スクロール---------------------- 100％ではマウスホイールで上下にスクロールします。")
    << kIndentBI + QStringLiteral("　　　　　　　　　　　　　　 200％ではホイールクリックで縦・横スクロールを切替えます。");
  separator();

  l << kIndent3 + QStringLiteral("メニュー（耐力壁の配置）")
    << kIndentBI + QStringLiteral("１.構造ブロック-------------------- 対角の２点をクリックして矩形で入力します。")
    << kIndentBI + QStringLiteral("２.面材耐力壁---------------------- ２点をクリックして入力します。最小入力幅は683mmです。")
    << kIndentIB + QStringLiteral("３.面材準耐力壁-------------------- ２点をクリックして入力します。最小入力幅は683mmです。")
    << kIndentBI + QStringLiteral("４.筋カイ耐力壁-------------------- ２点をクリックして入力します。最小入力幅は910mmです。")
    << kIndentBI + QStringLiteral("５.土壁耐力壁---------------------- ２点をクリックして入力します。最小入力幅は910mmです。")
    << kIndentBI + QStringLiteral("６.1/4法算定用矩形----------------- 対角の２点をクリックして矩形で入力します。")
    << kIndentBI + QStringLiteral("７.重心算定用矩形------------------ 対角の２点をクリックして矩形で入力します。");
  separator();

  l << kIndent3 + QStringLiteral("メニュー（入力チェック）")
    << kIndentBI + QStringLiteral("計算の前に、最低限必要な入力がされているかをプログラムがチェックし、")
    << kIndentBI + QStringLiteral("問題がなければ計算結果を表示します。");
  separator();

  // Unlike the menu headings, the limits heading is followed by a blank line.
  l << kIndentIB + QStringLiteral("入力制限 ( 平面図等入力可能範囲 )") << kBlank
    << kIndent3 + QStringLiteral("１.Ｘ方向-------------------------- 17.29m(19p)まで")
    << kIndent3 + QStringLiteral("２.Ｙ方向-------------------------- 24.57m(27p)まで")
    << kIndentBI + QStringLiteral("３.柱入力数  ---------------------- 100個 / 階")
    << kIndentBI + QStringLiteral("４.壁入力数  ---------------------- 100個 / 階・方向")
    << kIndentBI + QStringLiteral("５.開口入力数  -------------------- 100個 / 階・方向")
    << kIndentBI + QStringLiteral("６.室名入力数  --------------------  50個 / 階")
    << kIndentBI + QStringLiteral("７.面材耐力壁入力数   ------------- 100個 / 階・方向")
    << kIndentBI + QStringLiteral("８.筋カイ耐力壁入力数 ------------- 100個 / 階・方向")
    << kIndentBI + QStringLiteral("９.土壁耐力壁入力数   ------------- 100個 / 階・方向")
    << kIndentBI + QStringLiteral("10.壁倍率種別数  ------------------ 10個 / 階・方向")
    << kIndentBI + QStringLiteral("11.基礎入力数     ------------------ 50個 / 方向")
    << kIndentBI + QStringLiteral("12.1/4法算定用矩形入力数 -----------  20個 / 階")
    << kIndentBI + QStringLiteral("13.重心算定用矩形入力数  -----------  20個 / 階")
    << kIndentBI + QStringLiteral("14.構造ﾌﾞﾛｯｸ入力数  ----------------  20個 / 階")
    << kIndentBI + QStringLiteral("15.Ｎ値計算表示軸組数  -------------  48個 / 階・方向");
  separator();
  return l;
}

// The outer size is applied before the text is set. The memo is cleared and refilled from
// SummaryLines at every show the program makes.
void TForm_Sousa::FormShow() {
  outerSize_->Apply();
  Memo1->clear();
  Memo1->setPlainText(SummaryLines().join(QLatin1Char('\n')));
}

void TForm_Sousa::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A restore by the window system is no new show.
  if (!event->spontaneous()) FormShow();
}

namespace {

// A window whose outer and client sizes are equal is taken as not yet framed.
bool FrameKnown(const QWidget* window) {
  return window->frameGeometry().size() != window->geometry().size();
}

}  // namespace

// Example: for 833 x 477 with a known frame of 8 x 31, the client is resized to 825 x 446. With no
// frame known it becomes 817 x 441. Neither side goes below 1.
bool SetOuterSize(QWidget* window, int width, int height) {
  const bool known = FrameKnown(window);
  int dw = window->frameGeometry().width() - window->geometry().width();
  int dh = window->frameGeometry().height() - window->geometry().height();
  if (!known) {
    dw = 16;
    dh = 36;
  }
  window->resize(std::max(1, width - dw), std::max(1, height - dh));
  return known;
}

// The helper is a child of the window, so it is deleted with it, and it filters that window's own
// events.
TOuterSize::TOuterSize(QWidget* window, int width, int height)
    : QObject(window), window_(window), width_(width), height_(height) {
  window->installEventFilter(this);
}

// frameAssumed_ records whether the last Apply fell back to the 16 x 36 guess; only then does the
// filter apply the size again.
void TOuterSize::Apply() { frameAssumed_ = !SetOuterSize(window_, width_, height_); }

bool TOuterSize::eventFilter(QObject* watched, QEvent* event) {
  // The window system reports its frame with the first move or resize after
  // it has mapped the window.
  if (watched == window_ && frameAssumed_ && window_->isVisible() &&
      (event->type() == QEvent::Move || event->type() == QEvent::Resize) && FrameKnown(window_)) {
    // Cleared first, so the filter stays inactive while Apply resizes the window; Apply then sets
    // it again from the frame now known.
    frameAssumed_ = false;
    Apply();
  }
  // The event is never consumed; it goes on to the window.
  return QObject::eventFilter(watched, event);
}
