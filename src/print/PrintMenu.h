#pragma once
// The six items of the print menu: which group of sheets each asks for, and
// whether its calculation has run for the current storey count.

#include <QString>

struct ProjectData;

// Groups of sheets, as PrintMenuChoice and the calculation-done flags number them.
enum PrintGroup : int {
  PrintWallQuantity = 1,   // 壁量計算表
  PrintQuarter = 2,        // 四分割計算
  PrintColumns = 3,        // 柱小径計算
  PrintNValue = 4,         // Ｎ値計算表
  PrintEccentricity = 5,   // 偏心率計算
  PrintDirectBelow = 6,    // 直下率計算
};

struct PrintMenuOutcome {
  bool OpenDialog = false;  // the print dialog is to come up
  QString Message;          // to show instead, when not empty
};

// Whether a group's sheets may print: its done flag is set in the set of the
// storey count and its calculation was made from the project as it stands
// (CalculationCurrent). Otherwise the message that says which calculation to
// run first, after an edit prefixed with kChangedSinceCalculation; 直下率計算
// of a one-storey house always says that it needs none. Another storey count
// is not printable and has no message.
struct PrintGroupCheck {
  bool Printable = false;
  QString Message;
};
PrintGroupCheck CheckPrintGroup(const ProjectData& p, int group);

inline const QString kChangedSinceCalculation = QStringLiteral("計算の後に入力が変更されています。");

// A print item picked: sets PrintMenuChoice to the group, then opens the print
// dialog for a printable group (CheckPrintGroup) or says what to run first.
PrintMenuOutcome PickPrintItem(ProjectData& p, PrintGroup group);
