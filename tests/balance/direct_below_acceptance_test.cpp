// Acceptance cases that name direct-below results, loaded from their project files: what the direct-below
// calculation leaves in the project; core only, the file loader and the calculation, no window.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "DirectBelowPlans.h"
#include "TestSupport.h"
#include "balance/DirectBelow.h"
#include "file/ProjectFile.h"

using namespace direct_below_test;

namespace {

QJsonObject Expected(const QString& name) {
  QFile f(TestDataPath(QStringLiteral("acceptance/balance/%1.expected.json").arg(name)));
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QJsonDocument::fromJson(f.readAll()).object();
}

// One storey: the direct-below calculation is never reached, and run anyway it computes nothing:
// the lists, tallies and ratios of an earlier two-storey run stay as they were.
TEST(DirectBelowAcceptance, OneStoreyEccentricityHouseComputesNothing) {
  const QString name = QStringLiteral("one-storey-eccentricity");
  const QJsonObject expected = Expected(name);
  ASSERT_FALSE(expected.isEmpty());
  const QJsonObject directBelow = expected[QStringLiteral("expected")][QStringLiteral("direct_below")].toObject();
  ASSERT_TRUE(directBelow.contains(QStringLiteral("reached_by_launcher")));
  EXPECT_FALSE(directBelow[QStringLiteral("reached_by_launcher")].toBool());

  auto current = TwoStoreyProject();
  auto p = std::make_unique<ProjectData>();
  ProjectFileError error;
  ASSERT_TRUE(LoadProjectFile(TestDataPath(QStringLiteral("acceptance/balance/%1.jk2").arg(name)), *current, *p,
                              &error));
  const QJsonObject general = expected[QStringLiteral("expected")][QStringLiteral("general")].toObject();
  EXPECT_EQ(p->StoreyCount, general[QStringLiteral("StoreyCount")].toInt());
  EXPECT_EQ(p->GridModule, general[QStringLiteral("GridModule")].toInt());

  // What a two-storey run in the same session left behind.
  BalanceResults& b = p->Balance;
  b.DirectBelowLines[DirX][1] = {96, 192, 224, 0};
  b.DirectBelowLineCount = {1, 0};
  b.DirectBelowOverlaps[DirY][1] = {480, 608, 544, 1};
  b.DirectBelowOverlapCount = {0, 1};
  b.DirectBelowColumns_2F[1] = {224, 384, 1};
  b.DirectBelowTalliesX[109].F[TallyField::CountedLine] = 128;
  b.DirectBelowColumnTallies[109].F[TallyField::Columns] = 1;
  b.WallDirectBelowRatioText = QStringLiteral("0.55");
  b.ColumnDirectBelowRatioText = QStringLiteral("1.00");
  const BalanceResults before = b;

  CalcDirectBelow(*p);

  EXPECT_EQ(b.DirectBelowLines, before.DirectBelowLines);
  EXPECT_EQ(b.DirectBelowLineCount, before.DirectBelowLineCount);
  EXPECT_EQ(b.DirectBelowFrames, before.DirectBelowFrames);
  EXPECT_EQ(b.DirectBelowOverlaps, before.DirectBelowOverlaps);
  EXPECT_EQ(b.DirectBelowOverlapCount, before.DirectBelowOverlapCount);
  EXPECT_EQ(b.DirectBelowColumns_2F, before.DirectBelowColumns_2F);
  EXPECT_EQ(b.DirectBelowTalliesX, before.DirectBelowTalliesX);
  EXPECT_EQ(b.DirectBelowTalliesY, before.DirectBelowTalliesY);
  EXPECT_EQ(b.DirectBelowColumnTallies, before.DirectBelowColumnTallies);
  EXPECT_EQ(b.WallDirectBelowRatio, 0);
  EXPECT_EQ(b.ColumnDirectBelowRatio, 0);
  EXPECT_EQ(b.WallDirectBelowRatioText, before.WallDirectBelowRatioText);
  EXPECT_EQ(b.ColumnDirectBelowRatioText, before.ColumnDirectBelowRatioText);
  EXPECT_EQ(b.DirectBelowLineLengthText, before.DirectBelowLineLengthText);
}

}  // namespace
