#include "print/PrintMenu.h"

#include "model/ProjectData.h"

namespace {

QString NotYetMessage(PrintGroup group, int storeys) {
  switch (group) {
    case PrintWallQuantity:
    case PrintQuarter:
      return QStringLiteral("まず壁量・四分割・柱の計算を行って下さい！");
    case PrintColumns:
      // The two-storey text is worded as the program has always shown it.
      return storeys == 2 ? QStringLiteral("まず壁量・四分割・柱のを行って下さい！")
                          : QStringLiteral("まず壁量・四分割・柱の計算を行って下さい！");
    case PrintNValue:
      return QStringLiteral("まずＮ値計算を行って下さい！");
    case PrintEccentricity:
      return QStringLiteral("まず偏心率計算を行って下さい！");
    case PrintDirectBelow:
      return QStringLiteral("まず直下率計算を行って下さい！");
  }
  return {};
}

}  // namespace

PrintMenuOutcome PickPrintItem(ProjectData& p, PrintGroup group) {
  p.PrintMenuChoice = group;
  if (p.StoreyCount == 1) {
    if (group == PrintDirectBelow) return {false, QStringLiteral("平屋建は直下率計算が不要です！")};
    if (p.Calc.CalcDone_1Storey[group] == 1) return {true, {}};
    return {false, NotYetMessage(group, 1)};
  }
  if (p.StoreyCount == 2) {
    if (p.Calc.CalcDone_2Storey[group] == 1) return {true, {}};
    return {false, NotYetMessage(group, 2)};
  }
  return {};
}
