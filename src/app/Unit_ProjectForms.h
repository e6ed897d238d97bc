#pragma once
// The project text image and the two windows whose controls it carries: the
// general-items window (Form_Ippan) and the bearing-wall window's definitions
// (Project.WallWindow).

struct ProjectData;

// Builds the running project's image from its values and from the general-items
// window (BuildProjectImage of the core). The save commands call it, and so do
// the input check and the print dialog.
void BuildProjectImage();

// Puts a project that has been read and applied without fault (ReadProjectFile,
// ApplyLoadedProject) in place of the running one, and sets the windows from it
// as a load does: the general-items edits take their texts, checked against
// the storey count of the project opened (CheckLoadedGeneralItems; their
// warnings are shown), and the lists their choices; the bearing-wall
// definitions run their face sums where a text changes. `loaded` is left empty.
void InstallLoadedProject(ProjectData& loaded);
