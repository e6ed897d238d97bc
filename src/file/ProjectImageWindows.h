#pragma once
// The parts of the project text image that belong to the general-items window:
// its edits and lists (slots 1..19 and 28..33 of GeneralItemsText). The form
// reads its controls into GeneralItemsInput and sets them from it. (The
// bearing-wall window's definitions, slots 35..104, come back through
// LoadWallDefinitions of walls/WallSpecs.h.)

#include <QString>
#include <array>

#include "model/GeneralItems.h"

struct ProjectData;

// Builds the whole image: slot 0 and slots 1..19 from the edits (an empty text
// as "0"), slots 28..33 from the lists, and from the lists also StoreyCount,
// RoofSpec, ExteriorWallSpec, BaseShearCoefText and SolarPanels (a list with
// nothing selected leaves its value); then everything else from the project
// (BuildImageFromProject). Slot 34 keeps its text.
void BuildProjectImage(ProjectData& p, const GeneralItemsInput& generalItems);

// The slots of the general-items window as the image takes them: slot 0,
// slots 1..19 from the edits (an empty text as "0") and 28..33 from the lists.
void ComposeGeneralItemSlots(const GeneralItemsInput& generalItems, std::array<QString, 121>& slots);

// What a load puts into the general-items window: the texts of slots 1..19,
// where "0" gives "0" (Edit1..Edit4), "00.00" (Edit5..Edit10, Edit14..Edit19)
// or "00.0" (Edit11..Edit13), and the list choices of slots 28..33. The image
// must have been applied (ApplyLoadedProject) without fault.
GeneralItemsInput GeneralItemsFromImage(const ProjectData& p);
