// Not a test: writes where every text of every sheet of every house under tests/data stands, one line a text
// (house, sheet, page, x, y, point size, text), into the file that HORUNDA_PLACES_DUMP names, so that the places of
// two builds can be compared with diff. Each house is opened as a user opens it; after 入力チェック each calculation
// the check lets run is run, and its groups are printed with every item ticked onto a recording target at the PDF's
// resolution. With HORUNDA_PLACES_PDF naming a folder, each group is also printed into a PDF file there
// (<house>.<the group's first item>.pdf), to look at. With HORUNDA_PLACES_DRAWN set, the lines and ellipses of the
// torsion plans are written too (the leaders and the key's marks among them), and their rectangles (the bars), one line a call after the sheet's
// texts. Real windows offscreen.

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <algorithm>
#include <memory>

#include "TestSupport.h"
#include "app/DiscardChanges.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "calc/Unit_InputCheck.h"
#include "print/PrintTestSupport.h"
#include "print/PrintWindowsFixture.h"
#include "print/Unit_Prn.h"
#include "ui/Unit_PrintTargets.h"

namespace {

struct Step {
  QPushButton* TForm_InputCheck::*button;
  std::vector<QAction* TForm_Main::*> menus;
};

TEST(SheetPlacesDump, EveryTextOfEverySheetOfEveryHouse) {
  const QByteArray out = qgetenv("HORUNDA_PLACES_DUMP");
  if (out.isEmpty()) GTEST_SKIP() << "HORUNDA_PLACES_DUMP names no file";
  EnsureApplicationWindows();
  PrintWindowsKeeper keeper;
  Form_Prn->GeneralItems = [] { return Form_Ippan->ReadInput(); };
  RecordingPrintTarget* recording = nullptr;
  QString pdf;
  SetPrintTargetOpener([&](bool&) {
    if (recording) return std::unique_ptr<PrintTarget>(new ForwardingTarget(*recording));
    return std::unique_ptr<PrintTarget>(new PdfPrintTarget(pdf));
  });
  const QString pdfFolder = QString::fromLocal8Bit(qgetenv("HORUNDA_PLACES_PDF"));
  const bool drawn = !qgetenv("HORUNDA_PLACES_DRAWN").isEmpty();

  QStringList houses;
  const QString root = QString::fromUtf8(HORUNDA_TEST_DATA);
  for (QDirIterator it(root, {QStringLiteral("*.jk2")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
    houses << QDir(root).relativeFilePath(it.next());
  std::sort(houses.begin(), houses.end());

  QFile file(QString::fromLocal8Bit(out));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  QTextStream s(&file);
  const Step steps[] = {{&TForm_InputCheck::Button1, {&TForm_Main::N111, &TForm_Main::N112, &TForm_Main::N116}},
                        {&TForm_InputCheck::Button3, {&TForm_Main::N113}},
                        {&TForm_InputCheck::Button4, {&TForm_Main::N114}},
                        {&TForm_InputCheck::Button5, {&TForm_Main::N115}}};
  for (const QString& house : houses) {
    QTemporaryDir dir;
    if (!OpenCopy(dir, TestDataPath(house))) {
      s << house << "\tnot opened\n";
      TestUi().Clear();
      continue;
    }
    TestUi().Clear();
    for (const Step& step : steps) {
      Form_Main->N6->trigger();
      QPushButton* button = Form_InputCheck->*step.button;
      if (!button->isEnabled()) continue;
      QTest::mouseClick(button, Qt::LeftButton);
      TestUi().Clear();
      for (QAction* TForm_Main::*menu : step.menus) {
        RecordingPrintTarget target;
        target.Time = QDateTime(QDate(2026, 3, 14), QTime(8, 49, 44));
        target.Dpi = PdfPrintTarget::kResolution;
        target.WidthPortrait = PdfSheetLayout(SheetOrientation::Portrait).paintRectPixels(target.Dpi).width();
        target.WidthLandscape = PdfSheetLayout(SheetOrientation::Landscape).paintRectPixels(target.Dpi).width();
        recording = &target;
        (Form_Main->*menu)->trigger();
        QStringList items;
        if (Form_Prn->isVisible()) {
          for (int i = 0; i < Form_Prn->CheckListBox1->count(); ++i) items << Form_Prn->CheckListBox1->item(i)->text();
          QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
          QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
          Form_Prn->hide();
        }
        TestUi().Clear();
        recording = nullptr;
        if (!pdfFolder.isEmpty() && !items.isEmpty()) {
          pdf = pdfFolder + QLatin1Char('/') + QString(house).replace(QLatin1Char('/'), QLatin1Char('_')) +
                QLatin1Char('.') + items.first() + QStringLiteral(".pdf");
          (Form_Main->*menu)->trigger();
          QTest::mouseClick(Form_Prn->Button1, Qt::LeftButton);
          QTest::mouseClick(Form_Prn->Button4, Qt::LeftButton);
          Form_Prn->hide();
          TestUi().Clear();
        }
        for (std::size_t j = 0; j < target.Jobs().size(); ++j) {
          const QString item = static_cast<int>(j) < items.size() ? items[static_cast<int>(j)] : QString::number(j + 1);
          const auto& pages = target.Jobs()[j].Pages;
          for (std::size_t k = 0; k < pages.size(); ++k)
            for (const CanvasCall& call : pages[k]->CallsOf(CanvasOp::Text))
              s << house << '\t' << item << '\t' << k + 1 << '\t' << call.X1 << '\t' << call.Y1 << '\t'
                << call.Font.Size << '\t' << call.Text << '\n';
          if (!drawn || !item.contains(QStringLiteral("ねじり"))) continue;
          for (std::size_t k = 0; k < pages.size(); ++k)
            for (const CanvasCall& call : pages[k]->Calls())
              if (call.Op == CanvasOp::Line || call.Op == CanvasOp::Ellipse || call.Op == CanvasOp::Rectangle)
                s << house << '\t' << item << '\t' << k + 1 << '\t'
                  << (call.Op == CanvasOp::Line ? "line" : call.Op == CanvasOp::Ellipse ? "ellipse" : "rectangle") << '\t' << call.X1 << '\t' << call.Y1 << '\t'
                  << call.X2 << '\t' << call.Y2 << '\t' << call.Pen.Width << '\n';
        }
      }
    }
  }
}

}  // namespace
