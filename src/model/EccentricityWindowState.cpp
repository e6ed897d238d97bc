#include "model/EccentricityWindowState.h"

// As the window is created: 27 rows, 2 columns, one fixed column, no fixed row.
EccentricityWindowState::EccentricityWindowState()
    : StringGrid13(2, kGravityGridRows, 1, 0), StringGrid23(2, kGravityGridRows, 1, 0) {}
