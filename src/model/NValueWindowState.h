#pragma once
// What the N-value window shows besides the calculation's tables and what the
// print dialog and the frame sheet read from it: the table page's grid
// (StringGrid1), the captions of the 48 frame buttons (SpeedButton1..SpeedButton24
// the X frames, SpeedButton25..SpeedButton48 the Y frames) and the button that
// is down. Not part of the project: a new or opened project puts it back as at
// start, and otherwise only the N-value window and the N-value calculation's
// routines write it.

#include <QString>
#include <array>

#include "model/ResultGrid.h"

inline constexpr int kFrameButtonCount = 48;

struct NValueWindowState {
  // N値計算表: 14 columns, one fixed row and no fixed column; the titles and
  // rows come with the first fill. A read outside the grid gives the empty text.
  ResultGrid StringGrid1{14, 5, 0, 1};
  // Caption of SpeedButton1..SpeedButton48 by button number (slot 0 unused).
  std::array<QString, kFrameButtonCount + 1> SpeedButtonCaption{};
  // Number of the frame button that is down, 0 while none is.
  int DownButton = 0;

  // The caption of a button; the empty text outside 1..48.
  QString Caption(int button) const;
};

// The running program's N-value window state.
extern NValueWindowState NValueWindow;
