/*
 * Decides whether a print-menu group may print for the project's storey count, and if not, what to
 * tell the user. CheckPrintGroup reads the done flag from the array for that storey count, then
 * asks CalculationCurrent, and builds its messages with NotYetMessage. PickPrintItem records the
 * choice before the check.
 */
#include "print/PrintMenu.h"

#include "file/ChangeGuard.h"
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

PrintGroupCheck CheckPrintGroup(const ProjectData& p, int group) {
  // A group outside 1..6 returns the default result: not printable, empty message, and no flag
  // array is indexed.
  if (group < PrintWallQuantity || group > PrintDirectBelow) return {};
  const auto g = static_cast<std::size_t>(group);
  const PrintGroup named = static_cast<PrintGroup>(group);
  int flag = 0;
  if (p.StoreyCount == 1) {
    // This check runs before the flag is read, so a one-storey house never prints group 6,
    // whatever its flag holds.
    if (named == PrintDirectBelow) return {false, QStringLiteral("平屋建は直下率計算が不要です！")};
    flag = p.Calc.CalcDone_1Storey[g];
  } else if (p.StoreyCount == 2) {
    flag = p.Calc.CalcDone_2Storey[g];
  } else {
    return {};
  }
  // Only a flag of exactly 1 counts as done.
  if (flag != 1) return {false, NotYetMessage(named, p.StoreyCount)};
  if (!CalculationCurrent(p, group))
    return {false, kChangedSinceCalculation + QLatin1Char('\r') + NotYetMessage(named, p.StoreyCount)};
  return {true, {}};
}

PrintMenuOutcome PickPrintItem(ProjectData& p, PrintGroup group) {
  // The choice is stored even when the group turns out not printable.
  p.PrintMenuChoice = group;
  const PrintGroupCheck check = CheckPrintGroup(p, group);
  return {check.Printable, check.Message};
}
