// Print tests through the program's windows: what the print menu and the
// calculations change (the project, the general items, the result windows'
// grids, the print hooks) kept while a test runs and put back after it; the
// print house opened as a user opens it; the poppler tools the PDF tests read
// their files with.

#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "TestSupport.h"
#include "app/DiscardChanges.h"
#include "app/SavedWindows.h"
#include "app/Unit_Main.h"
#include "calc/Unit_Calc.h"
#include "calc/Unit_InputCheck.h"
#include "model/CalcWindowState.h"
#include "model/NValueWindowState.h"
#include "model/ProjectData.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

// Made in a test's SetUp (the windows exist from then on), dropped in its
// TearDown: the print dialog hidden and the messages cleared on both sides.
class PrintWindowsKeeper {
 public:
  PrintWindowsKeeper()
      : calcGrids_(CalcWindow), nvalueGrids_(NValueWindow), generalItems_(Form_Prn->GeneralItems) {
    Form_Prn->hide();
    TestUi().Clear();
  }
  ~PrintWindowsKeeper() {
    SetPrintTargetOpener({});
    TestUi().Clear();
    Form_Prn->hide();
    Form_InputCheck->hide();
    Form_Prn->GeneralItems = generalItems_;
    saved_.Restore();
    CalcWindow = calcGrids_;
    NValueWindow = nvalueGrids_;
    Form_Calc->RefreshGrids();
  }
  PrintWindowsKeeper(const PrintWindowsKeeper&) = delete;
  PrintWindowsKeeper& operator=(const PrintWindowsKeeper&) = delete;

 private:
  SavedWindows saved_;
  CalcWindowState calcGrids_;
  NValueWindowState nvalueGrids_;
  std::function<GeneralItemsInput()> generalItems_;
};

// Copies `source` into `dir` and opens it with 開く, whatever the project
// before it held; whether the program took it.
inline bool OpenCopy(const QTemporaryDir& dir, const QString& source) {
  const QString path = dir.filePath(QFileInfo(source).fileName());
  QFile::remove(path);
  if (!dir.isValid() || !QFile::copy(source, path)) return false;
  DiscardChangesOnNextCommand();
  TestUi().AnswerPath(path);
  Form_Main->N12->trigger();
  return Project.CurrentFileName == path;
}

// A copy of `source` (the print house unless told) opened; then 入力チェック,
// which applies its general items (the house's 940 mm module) and, unless it
// stops on what the house holds, shows the check window.
inline void OpenAndCheck(const QTemporaryDir& dir, const QString& source = TestDataPath(QStringLiteral("print_house.jk2"))) {
  ASSERT_TRUE(OpenCopy(dir, source)) << source.toStdString() << ": " << TestUi().Messages().join('|').toStdString();
  Form_Main->N6->trigger();
}

// A result window brought forward among the main window's windows, as the menu
// or Ctrl+Tab brings it, and each of its pages picked in turn.
inline void LookThroughPages(QWidget* form) {
  if (QMdiSubWindow* sub = Form_Main->SubWindowOf(form)) {
    sub->show();
    Form_Main->MdiArea()->setActiveSubWindow(sub);
  }
  RunFormActivate(form);
  QApplication::processEvents();
  for (QTabWidget* tabs : form->findChildren<QTabWidget*>())
    for (int i = 0; i < tabs->count(); ++i) {
      tabs->setCurrentIndex(i);
      QApplication::processEvents();
    }
}

// The same, for a house the check lets through: the check window shows.
inline void OpenAndShowCheck(const QTemporaryDir& dir, const QString& source = TestDataPath(QStringLiteral("print_house.jk2"))) {
  ASSERT_NO_FATAL_FAILURE(OpenAndCheck(dir, source));
  ASSERT_TRUE(Form_InputCheck->isVisible());
}

// A poppler tool's standard output.
inline QString RunTool(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(60000);  // a whole house's pages, on a slow machine
  return QString::fromUtf8(p.readAllStandardOutput());
}
