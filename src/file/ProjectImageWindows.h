#pragma once
// The parts of the project text image that belong to windows: the general-items
// window's edits and lists (slots 1..19 and 28..33 of GeneralItemsText) and the
// bearing-wall window's definitions (ProjectData::WallWindow, slots 35..104).
// The forms read their controls into these structures and set them from them.

#include <QStringList>

#include "model/GeneralItems.h"

struct ProjectData;
struct WallWindowState;

// Builds the whole image: slot 0 and slots 1..19 from the edits (an empty text
// as "0"), slots 28..33 from the lists, and from the lists also StoreyCount,
// RoofSpec, ExteriorWallSpec, BaseShearCoefText and SolarPanels (a list with
// nothing selected leaves its value); then everything else from the project
// (BuildImageFromProject). Slot 34 keeps its text.
void BuildProjectImage(ProjectData& p, const GeneralItemsInput& generalItems);

// What a load puts into the general-items window: the texts of slots 1..19,
// where "0" gives "0" (Edit1..Edit4), "00.00" (Edit5..Edit10, Edit14..Edit19)
// or "00.0" (Edit11..Edit13), and the list choices of slots 28..33. The image
// must have been applied (ApplyLoadedProject) without fault.
GeneralItemsInput GeneralItemsFromImage(const ProjectData& p);

// Puts loaded definitions into the bearing-wall window's state the way the
// window takes texts put into its edits (SetWallDefinitionText): the lists take
// their choice and the names their text; every face multiplier and total whose
// text differs from the one held runs the face sum of its row, so an empty face
// becomes "0.0" and the total is worked out again. Returns the messages of the
// faces that hold letters.
QStringList LoadWallDefinitions(WallWindowState& shown, const WallWindowState& loaded);
