// The help windows: the operation summary and the version window.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

#include "TestSupport.h"
#include "app/Unit_Main.h"
#include "app/Unit_Sousa.h"
#include "app/Unit_Ver.h"

namespace {

// The summary's blank lines are not empty strings but this exact run of ideographic and ordinary
// spaces, so every blank-line check compares against it.
const QString kBlank = QStringLiteral("　　  ");
const QString kRule = QString(90, QLatin1Char('-'));

// Reads the memo one text block at a time, so each entry is one paragraph of the memo and can be
// compared directly with the list from SummaryLines().
QStringList MemoLines() {
  QStringList lines;
  for (QTextBlock b = Form_Sousa->Memo1->document()->begin(); b.isValid(); b = b.next())
    lines << b.text();
  return lines;
}

class HelpWindows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureApplicationWindows(); }
};

// The summary is 72 lines, counted from 0 to 71: six sections, each closed by a blank, the rule
// and a blank.
TEST_F(HelpWindows, SummaryIsFilledAtStartAndRebuiltOnEveryShow) {
  ASSERT_TRUE(Form_Sousa->isVisible());
  EXPECT_EQ(MemoLines(), TForm_Sousa::SummaryLines());
  EXPECT_EQ(MemoLines().size(), 72);

  // Closing hides it; the menu shows it again with the summary built afresh.
  Form_Sousa->close();
  EXPECT_FALSE(Form_Sousa->isVisible());
  // The appended line makes the memo 73 lines long, so the later count of 72 shows that showing
  // the window clears the memo and refills it rather than appending to it.
  Form_Sousa->Memo1->appendPlainText("stray");
  Form_Main->H2->trigger();
  EXPECT_TRUE(Form_Sousa->isVisible());
  EXPECT_EQ(MemoLines().size(), 72);
  EXPECT_EQ(MemoLines(), TForm_Sousa::SummaryLines());

  // Showing a visible window only brings it forward.
  Form_Main->H2->trigger();
  EXPECT_EQ(MemoLines().size(), 72);
}

TEST_F(HelpWindows, SummaryCannotBeTypedInto) {
  QPlainTextEdit* memo = Form_Sousa->Memo1;
  EXPECT_TRUE(memo->isReadOnly());
  QString before = memo->toPlainText();
  // The memo has focus, so typed keys reach it; being read-only, neither the letters nor the
  // backspace may change its text.
  memo->setFocus();
  QTest::keyClicks(memo, "abc");
  QTest::keyClick(memo, Qt::Key_Backspace);
  EXPECT_EQ(memo->toPlainText(), before);
}

TEST_F(HelpWindows, SummaryLinesKeepTheirLayout) {
  const QStringList l = TForm_Sousa::SummaryLines();
  ASSERT_EQ(l.size(), 72);
  // Title block, section headings and their places.
  EXPECT_EQ(l[0], kBlank);
  EXPECT_EQ(l[1], "操作の概要");
  EXPECT_EQ(l[2], kBlank);
  struct Heading {
    int line;
    QString text;
  };
  // Each heading sits two lines after the rule that ends the section before it, for example the
  // rule at 13 and the heading at 15.
  const Heading headings[] = {
      {3, "   メニュー（ファイル）"},        {15, "   メニュー（一般事項）"},
      {23, "   メニュー（キープラン）"},      {35, "   メニュー（耐力壁の配置）"},
      {46, "   メニュー（入力チェック）"},    {52, "　 入力制限 ( 平面図等入力可能範囲 )"},
  };
  for (const Heading& h : headings) EXPECT_EQ(l[h.line], h.text) << h.line;
  // A blank line, the rule and a blank line after every section.
  for (int rule : {13, 21, 33, 44, 50, 70}) {
    EXPECT_EQ(l[rule - 1], kBlank) << rule;
    EXPECT_EQ(l[rule], kRule) << rule;
    EXPECT_EQ(l[rule + 1], kBlank) << rule;
  }
  // The limits heading at 52 is followed by a blank, so the limit items start at 54.
  EXPECT_EQ(l[53], kBlank);

  // Indentation of the item lines: three blanks for the first two file items
  // and the first two limits, an ideographic space then a blank for the third
  // bearing-wall item, a blank then an ideographic space for the rest.
  auto indentOf = [](const QString& s) { return s.left(3) == "   " ? QString("   ") : s.left(2); };
  // indentOf returns three blanks when a line starts with them, otherwise its first two
  // characters, so the mixed indents of the other lines are compared as two-character strings.
  for (int i : {4, 5, 54, 55}) EXPECT_EQ(indentOf(l[i]), "   ") << i;
  EXPECT_EQ(indentOf(l[38]), "　 ");
  for (int i : {7, 8, 9, 10, 11, 16, 17, 18, 19, 24, 25, 26, 27, 28, 29, 30, 31, 36, 37, 39, 40, 41,
                42, 47, 48, 56, 68})
    EXPECT_EQ(indentOf(l[i]), " 　") << i;
}

TEST_F(HelpWindows, LimitLinesStandAsWritten) {
  const QStringList l = TForm_Sousa::SummaryLines();
  const QStringList limits{
      "   １.Ｘ方向-------------------------- 17.29m(19p)まで",
      "   ２.Ｙ方向-------------------------- 24.57m(27p)まで",
      " 　３.柱入力数  ---------------------- 100個 / 階",
      " 　４.壁入力数  ---------------------- 100個 / 階・方向",
      " 　５.開口入力数  -------------------- 100個 / 階・方向",
      " 　６.室名入力数  --------------------  50個 / 階",
      " 　７.面材耐力壁入力数   ------------- 100個 / 階・方向",
      " 　８.筋カイ耐力壁入力数 ------------- 100個 / 階・方向",
      " 　９.土壁耐力壁入力数   ------------- 100個 / 階・方向",
      " 　10.壁倍率種別数  ------------------ 10個 / 階・方向",
      " 　11.基礎入力数     ------------------ 50個 / 方向",
      " 　12.1/4法算定用矩形入力数 -----------  20個 / 階",
      " 　13.重心算定用矩形入力数  -----------  20個 / 階",
      " 　14.構造ﾌﾞﾛｯｸ入力数  ----------------  20個 / 階",
      " 　15.Ｎ値計算表示軸組数  -------------  48個 / 階・方向",
  };
  EXPECT_EQ(l.mid(54, 15), limits);
}

TEST_F(HelpWindows, SummaryMemoAsLaidOut) {
  QPlainTextEdit* memo = Form_Sousa->Memo1;
  EXPECT_EQ(memo->geometry(), QRect(16, 16, 785, 409));
  EXPECT_EQ(memo->font().pixelSize(), 16);
  EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(HelpWindows, VersionLabelsAsLaidOut) {
  struct Place {
    const char* start;  // how the label's text begins
    int x, y, w;        // w 0: the item numbers, wide enough for the face in use
  };
  const Place places[] = {
      {"プログラム名", 64, 55, 121},   {"ホルンダ2.0", 192, 55, 193},     {"（略称", 192, 94, 169},
      {"バージョンNo.", 64, 191, 121}, {"Ver2.09", 191, 191, 81},         {"当ソフトは、", 453, 52, 347},
      {"当ソフトが", 487, 176, 312},   {"１．", 455, 206, 0},             {"構造---", 487, 206, 312},
      {"２．", 455, 231, 0},           {"用途---", 486, 235, 313},        {"３．", 455, 292, 0},
      {"階数---", 486, 292, 178},      {"４．", 455, 323, 0},             {"規模---", 486, 323, 313},
      {"５．", 455, 372, 0},           {"特殊な形状", 486, 372, 322},
  };
  // Labels are matched by how their text begins; if several labels match, the last one in the list
  // is kept.
  const QList<QLabel*> labels = Form_Ver->findChildren<QLabel*>();
  for (const Place& pl : places) {
    SCOPED_TRACE(pl.start);
    QLabel* found = nullptr;
    for (QLabel* l : labels)
      if (l->text().startsWith(QString::fromUtf8(pl.start))) found = l;
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->pos(), QPoint(pl.x, pl.y));
    // A width of 0 marks the item numbers, whose widths follow the font, so only their position
    // and font size are checked.
    if (pl.w) {
      EXPECT_EQ(found->width(), pl.w);
    }
    EXPECT_EQ(found->font().pixelSize(), 16);
  }
  // The numbers stay clear of their texts.
  for (QLabel* l : labels) {
    // The item numbers stand at x = 455 and their texts start at x = 486 or 487, so each number
    // must end by x = 486.
    if (l->x() == 455) {
      EXPECT_LE(l->x() + l->width(), 486) << l->text().toStdString();
    }
  }
  auto* divider = Form_Ver->findChild<QFrame*>("Divider");
  ASSERT_NE(divider, nullptr);
  EXPECT_EQ(divider->geometry(), QRect(408, 48, 1, 364));
}

TEST_F(HelpWindows, VersionWindowShowsTheProgramAndItsScope) {
  ASSERT_TRUE(Form_Ver->isVisible());
  QStringList texts;
  for (QLabel* label : Form_Ver->findChildren<QLabel*>()) texts << label->text();
  for (const char* t : {"プログラム名", "ホルンダ2.0", "（略称　ホルンダ）", "バージョンNo.", "Ver2.09",
                        "当ソフトが対象とする建物は、", "構造---木造建物", "階数---構造的な１，２階"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(t))) << t;
  // Seventeen labels, the same number as the places checked in the layout test, so there are no
  // labels beyond those.
  EXPECT_EQ(texts.size(), 17);

  Form_Ver->close();
  EXPECT_FALSE(Form_Ver->isVisible());
  // After the window is closed, the menu action shows it again.
  Form_Main->H3->trigger();
  EXPECT_TRUE(Form_Ver->isVisible());
}

}  // namespace
