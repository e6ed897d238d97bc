// 印刷 to the PDF entry asks the file name in the real save dialog, which takes the user's typing, clicks and keys,
// cancels cleanly and asks before replacing a file; the real seam, the real print dialog and Qt's dialogs, offscreen.

#include <gtest/gtest.h>

#include <optional>

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "file/ChangeGuard.h"
#include "ModalScript.h"
#include "GeneralItemsQuiet.h"
#include "TestSupport.h"
#include "app/Unit_Ippan.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"
#include "ui/Unit_UiServices.h"

namespace {

QByteArray ReadAll(const QString& file) {
  QFile f(file);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int PdfPages(const QString& file) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {file});
  p.waitForFinished(30000);
  for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n'))
    if (line.startsWith(QStringLiteral("Pages:"))) return line.section(':', 1).trimmed().toInt();
  return -1;
}

QPushButton* DialogButton(QWidget* dialog, QDialogButtonBox::ButtonRole role) {
  for (auto* box : dialog->findChildren<QDialogButtonBox*>())
    for (QAbstractButton* b : box->buttons())
      if (box->buttonRole(b) == role) return qobject_cast<QPushButton*>(b);
  return nullptr;
}

// What the user does in the save dialog.
void TypeName(QFileDialog* d, const QString& path) {
  auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(edit, nullptr);
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  QTest::keyClicks(edit, path);
}
void ClickSave(QFileDialog* d) {
  QPushButton* save = DialogButton(d, QDialogButtonBox::AcceptRole);
  ASSERT_NE(save, nullptr);
  ASSERT_TRUE(save->isEnabled());
  QTest::mouseClick(save, Qt::LeftButton);
}
void ClickCancel(QWidget* d) {
  QPushButton* cancel = DialogButton(d, QDialogButtonBox::RejectRole);
  ASSERT_NE(cancel, nullptr);
  QTest::mouseClick(cancel, Qt::LeftButton);
}

struct PdfSaveDialogTest : ::testing::Test {
  QtUiServices real;
  // A folder whose path the keyboard can type (the program name is Japanese).
  QTemporaryDir dir{QDir::tempPath() + QStringLiteral("/horunda-pdf-XXXXXX")};
  QString file;
  ProjectData saved;
  QPrinter::OutputFormat savedFormat = QPrinter::PdfFormat;
  QString savedPrinter, savedFile;
  QStringList questions;  // the texts of the message boxes met

  std::optional<GeneralItemsQuiet> quiet_;
  void SetUp() override {
    EnsureApplicationWindows();
    quiet_.emplace();
    TestUi().Clear();
    saved = Project;
    QPrinter& printer = SharedPrinter();
    savedFormat = printer.outputFormat();
    savedPrinter = printer.printerName();
    savedFile = printer.outputFileName();
    // 印刷設定 holds the PDF entry, with no file named yet (an empty name
    // first: QPrinter takes it as a return to a printer, where there is one).
    printer.setOutputFileName(QString());
    printer.setOutputFormat(QPrinter::PdfFormat);
    SetUiServices(&real);
    SetPrintTargetOpener(&OpenSharedPrinterTarget);
    file = dir.filePath(QStringLiteral("columns.pdf"));
    Project.Calc.CalcDone_2Storey[3] = 1;
    RecordCalculation(Project, {1, 2, 3, 4, 5, 6});  // as a calculation of the project as it stands
    Project.PrintMenuChoice = 3;
    Form_Prn->GeneralItems = [] {
      GeneralItemsInput in;
      in.ListIndex[1] = 1;  // 2階建
      in.Edit[3] = QStringLiteral("見本");
      return in;
    };
    // What the dialog reads is the project as it stands, and as it was calculated.
    NoteGeneralItems(Project, Form_Prn->GeneralItems());
    RecordCalculation(Project, {1, 2, 3, 4, 5, 6});
    Form_Prn->hide();
    Form_Prn->show();
    Form_Prn->activateWindow();
    ASSERT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    ASSERT_EQ(Form_Prn->CheckListBox1->count(), 3);
    for (int r = 0; r < 3; ++r) Form_Prn->CheckListBox1->item(r)->setCheckState(Qt::Checked);
  }
  void TearDown() override {
    Form_Prn->hide();
    SetUiServices(&TestUi());
    SetPrintTargetOpener({});
    // The program's own reader again, as the other tests find it.
    Form_Prn->GeneralItems = [] { return Form_Ippan->ReadInput(); };
    QPrinter& printer = SharedPrinter();
    printer.setOutputFileName(savedFile);
    printer.setOutputFormat(savedFormat);
    if (savedFormat == QPrinter::NativeFormat) printer.setPrinterName(savedPrinter);
    Project = saved;
  }

  // 印刷 clicked as the user clicks it, the script answering the dialogs.
  void Print(ModalScript& script) {
    script.Start();
    QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
    QCoreApplication::processEvents();
  }

  // The print dialog as the run must leave it: open, ticks kept, usable.
  void ExpectDialogUsable() {
    EXPECT_TRUE(Form_Prn->isVisible());
    EXPECT_TRUE(Form_Prn->Button4->isEnabled());
    EXPECT_FALSE(Form_Prn->Printing());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(Form_Prn->CheckListBox1->item(2)->checkState(), Qt::Checked);
  }

};

// A name typed into the dialog and saved: the group's three sheets in that
// file, ".pdf" added to a name typed without it.
TEST_F(PdfSaveDialogTest, TypedNameIsWritten) {
  QString title;
  ModalScript script;
  script.Then<QFileDialog>([&](QFileDialog* d) {
    title = d->windowTitle();
    TypeName(d, dir.filePath(QStringLiteral("columns")));
    ClickSave(d);
  });
  Print(script);
  ASSERT_TRUE(script.Done()) << "steps taken " << script.StepsTaken();
  EXPECT_FALSE(script.TimedOut());
  EXPECT_EQ(title, QStringLiteral("PDFファイル"));
  ASSERT_TRUE(QFile::exists(file));
  EXPECT_TRUE(ReadAll(file).startsWith("%PDF"));
  if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
    EXPECT_EQ(PdfPages(file), 3);
  }
  ExpectDialogUsable();
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("columns"))));
  // The next run proposes the name chosen; the printer itself holds no file.
  EXPECT_EQ(SharedPrinter().outputFileName(), QString());
  QString proposed;
  ModalScript next;
  next.Then<QFileDialog>([&](QFileDialog* d) {
    proposed = d->selectedFiles().value(0);
    ClickCancel(d);
  });
  Print(next);
  EXPECT_TRUE(next.Done());
  EXPECT_EQ(proposed, file);
}

// キャンセル and Escape take the run back: no file, no message, the print
// dialog usable at once (a run after it writes its file).
TEST_F(PdfSaveDialogTest, CancelOrEscapeWritesNothing) {
  for (bool escape : {false, true}) {
    SCOPED_TRACE(escape ? "Escape" : "キャンセル");
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog* d) {
      TypeName(d, file);
      if (escape)
        QTest::keyClick(d, Qt::Key_Escape);
      else
        ClickCancel(d);
    });
    Print(script);
    ASSERT_TRUE(script.Done());
    EXPECT_FALSE(script.TimedOut());
    EXPECT_FALSE(QFile::exists(file));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    ExpectDialogUsable();
  }
  ModalScript again;
  again.Then<QFileDialog>([&](QFileDialog* d) {
    TypeName(d, file);
    ClickSave(d);
  });
  Print(again);
  EXPECT_TRUE(again.Done());
  EXPECT_TRUE(QFile::exists(file));
}

// A run to a name that exists: the dialog asks first. Yes replaces the file;
// No returns to the dialog, where a cancel leaves the file as it was.
TEST_F(PdfSaveDialogTest, ExistingNameAsksBeforeReplacing) {
  for (bool replace : {false, true}) {
    SCOPED_TRACE(replace ? "Yes" : "No");
    {
      QFile older(file);
      ASSERT_TRUE(older.open(QIODevice::WriteOnly));
      older.write("older");
    }
    QString question;
    bool backInDialog = false;
    ModalScript script;
    script.Then<QFileDialog>([&](QFileDialog* d) {
      TypeName(d, file);
      ClickSave(d);
    });
    script.Then<QMessageBox>([&](QMessageBox* box) {
      question = box->text();
      QAbstractButton* b = box->button(replace ? QMessageBox::Yes : QMessageBox::No);
      ASSERT_NE(b, nullptr);
      QTest::mouseClick(b, Qt::LeftButton);
    });
    if (!replace)
      script.Then<QFileDialog>([&](QFileDialog* d) {
        backInDialog = true;
        ClickCancel(d);
      });
    Print(script);
    ASSERT_TRUE(script.Done()) << "steps taken " << script.StepsTaken();
    EXPECT_FALSE(script.TimedOut());
    EXPECT_TRUE(question.contains(QFileInfo(file).fileName())) << question.toStdString();
    EXPECT_EQ(backInDialog, !replace);
    const QByteArray now = ReadAll(file);
    if (replace) {
      EXPECT_TRUE(now.startsWith("%PDF"));
    } else {
      EXPECT_EQ(now, QByteArray("older"));
    }
    ExpectDialogUsable();
  }
}

}  // namespace
