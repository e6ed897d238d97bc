/*
 * Defines the global N-value window state and a range-checked frame-button caption lookup.
 */
#include "model/NValueWindowState.h"

NValueWindowState NValueWindow;

QString NValueWindowState::Caption(int button) const {
  if (button < 1 || button > kFrameButtonCount) return QString();
  return SpeedButtonCaption[static_cast<std::size_t>(button)];
}
