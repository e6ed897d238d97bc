// The file dialogs speak Japanese whatever the machine's locale: types, sizes and dates of their list as the program's
// locale writes them, the folder type included; the real dialogs opened by the real seam, offscreen.

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <map>

#include "ModalScript.h"
#include "TestSupport.h"
#include "ui/Unit_UiServices.h"

namespace {

struct Row {
  QString size, type, date;
};

// The rows of the dialog's detail list as its view shows them, by name, once
// the folder has been read.
std::map<QString, Row> ListedRows(QFileDialog* d, int expected) {
  std::map<QString, Row> rows;
  auto* view = d->findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!view) return rows;
  const QAbstractItemModel* model = view->model();
  if (!QTest::qWaitFor([&] { return model->rowCount(view->rootIndex()) >= expected; }, 5000)) return rows;
  const QModelIndex root = view->rootIndex();
  for (int r = 0; r < model->rowCount(root); ++r) {
    auto text = [&](int column) { return model->index(r, column, root).data().toString(); };
    rows[text(0)] = {text(1), text(2), text(3)};
  }
  return rows;
}

QString Header(QFileDialog* d, int column) {
  auto* view = d->findChild<QTreeView*>(QStringLiteral("treeView"));
  return view ? view->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

struct FileDialogLanguageTest : ::testing::Test {
  QtUiServices real;
  QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/horunda-dialog-XXXXXX")};
  const QDateTime changed{QDate(2026, 12, 13), QTime(1, 2)};

  void SetUp() override {
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sheets")));
    for (const char* name : {"house.pdf", "house.jk2"}) {
      QFile f(dir.filePath(QString::fromLatin1(name)));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(QByteArray(1500, 'x'));
      ASSERT_TRUE(f.flush());
      ASSERT_TRUE(f.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    SetUiServices(&real);
  }
  void TearDown() override { SetUiServices(&TestUi()); }

  // Opens a dialog through the seam and reads its list and headers.
  std::map<QString, Row> Read(const std::function<void()>& open, int expected, QStringList* headers) {
    std::map<QString, Row> rows;
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog* d) {
      rows = ListedRows(d, expected);
      for (int c = 0; c < 4; ++c) *headers << Header(d, c);
      d->reject();
    });
    script.Start();
    open();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(script.TimedOut());
    return rows;
  }
};

// The PDF file's save dialog and the project's open dialog, on a machine of
// any locale: "フォルダー" and "PDF ドキュメント", sizes in バイト and KB, and the
// date as "2026/12/13 1:02", under Japanese headers.
TEST_F(FileDialogLanguageTest, ListsInJapanese) {
  QStringList headers;
  const auto save = Read(
      [&] {
        real.SaveFileName(QStringLiteral("PDFファイル"), QStringLiteral("PDFファイル (*.pdf)"),
                          dir.filePath(QStringLiteral("house.pdf")), QStringLiteral("pdf"));
      },
      2, &headers);
  EXPECT_EQ(headers, (QStringList{"名前", "サイズ", "タイプ", "更新日"}));
  ASSERT_EQ(save.count(QStringLiteral("sheets")), 1u);
  ASSERT_EQ(save.count(QStringLiteral("house.pdf")), 1u);
  EXPECT_EQ(save.at(QStringLiteral("sheets")).type, QStringLiteral("フォルダー"));
  EXPECT_EQ(save.at(QStringLiteral("sheets")).size, QString());
  EXPECT_EQ(save.at(QStringLiteral("house.pdf")).type, QStringLiteral("PDF ドキュメント"));
  EXPECT_EQ(save.at(QStringLiteral("house.pdf")).date, QStringLiteral("2026/12/13 1:02"));
  EXPECT_EQ(save.at(QStringLiteral("house.pdf")).size, QStringLiteral("1.46 KiB"));
  EXPECT_EQ(save.count(QStringLiteral("house.jk2")), 0u);

  headers.clear();
  const auto open = Read(
      [&] { real.OpenFileName(QStringLiteral("既存ファイル"), QStringLiteral("ホルンダファイル (*.jk2)"), dir.path()); }, 2,
      &headers);
  ASSERT_EQ(open.count(QStringLiteral("sheets")), 1u);
  ASSERT_EQ(open.count(QStringLiteral("house.jk2")), 1u);
  EXPECT_EQ(open.at(QStringLiteral("sheets")).type, QStringLiteral("フォルダー"));
  EXPECT_EQ(open.at(QStringLiteral("house.jk2")).date, QStringLiteral("2026/12/13 1:02"));
  EXPECT_EQ(open.count(QStringLiteral("house.pdf")), 0u);
}

}  // namespace
