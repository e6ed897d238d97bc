#pragma once
// The input check and the check request it belongs to. The check looks over
// the project for missing or inconsistent input, returns one memo line per
// finding and the states of the input-check window's buttons, and keeps the
// two blocking flags (DirectBelowBlocked, WallCalcBlocked) in the project.
// The window shows what it returns.

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "model/GeneralItems.h"
#include "model/Records.h"

struct ProjectData;

struct InputCheckResult {
  QStringList Lines;         // appended to Memo1, in order
  bool SetMemoFont = false;  // the memo takes "MS Pゴシック", 11 pt, black
  // Enabled state of Button1, Button3, Button4, Button5, Button6 by number;
  // empty where the check leaves the button as it is.
  std::array<std::optional<bool>, 7> ButtonEnabled{};
  // The blocking flags at the end of the check (kept in the project as well).
  int DirectBelowBlocked = 0;
  int WallCalcBlocked = 0;
};

// The check itself: builds the project image from the project and the general
// items (GeneralItemsText among it), tallies the bearing walls of both floors,
// then runs the key-plan and bearing-wall findings as CheckKeyPlanFlag and
// CheckWallPlanFlag ask, and the closing lines.
InputCheckResult CheckInput(ProjectData& p, const GeneralItemsInput& generalItems);

// A whole check request after the general items have been applied: the kind
// multipliers of the placed walls are converted first, and one that is no
// whole number of tenths or is below 0 refuses the request (Refusal holds the message and
// nothing has changed; Check then holds no line and disables the four
// calculation buttons, since no check stands behind them); otherwise the
// upper-floor tables, the lower-floor tables and the check.
// ItemMessages: what applying the general items said first (the window's
// apply, before the request), for the window to show.
struct CheckRequestResult {
  QString Refusal;
  InputCheckResult Check;
  QStringList ItemMessages;
};
CheckRequestResult RunCheckRequest(ProjectData& p, const GeneralItemsInput& generalItems);

// Whether a calculation button of the input-check window (1, 3, 4 or 5) may
// run its chain after the check request it made first: only when the request
// was not refused and its check enabled that button. A calculation then always
// works on the tables that check built from the project as it stands.
bool CheckEnablesCalculation(const CheckRequestResult& request, int button);

// The position line of an element that starts at (x1, y1): floor and grid
// line, the other grid line, and the tail.
QString PositionLine(Floor f, Dir d, int x1, int y1, const QString& tail);
