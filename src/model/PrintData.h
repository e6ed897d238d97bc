#pragma once
// State of the printed sheets. The reset leaves it alone.

#include <QString>

struct PrintState {
  QString SheetCode;
};
