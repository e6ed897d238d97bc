#pragma once
// The project text image and the project's values: building the image from
// the project before a save, applying an image that has just been read (with
// the fault that stops a load, and its message), and the multipliers as the
// file writes them.

#include <QString>
#include <QStringView>
#include <array>

#include "model/ProjectImage.h"

struct ProjectData;
struct WallWindowState;

// The message the user sees: the line and what it holds, then the reason.
QString ProjectFileErrorText(const ProjectFileError& error);

// Multipliers: a decimal number ("2.5", "3"); blanks around it are allowed.
bool ParseFileReal(QStringView text, double* value);
// Multipliers as the file writes them: up to 15 significant digits, no
// trailing zeros and no trailing point ("2.5", "3", "0").
QString FileRealText(double value);

// --- Building and applying the image ---

// The parts of the image that come from the project itself: the multipliers
// (slots 20..27), the bearing-wall window's definitions (slots 35..50 and
// 51..104 from ProjectData::WallWindow), slots 0 and 105..120 of block 1, the
// whole of block 2 and every integer block. Slot 34 keeps its text.
void BuildImageFromProject(ProjectData& p);

// The slots of blocks 1 and 2.
using ImageSlots = std::array<QString, kImageSlots>;
// What BuildImageFromProject writes, into slots and an image of the caller's:
// the slots of block 1 it builds, the whole of block 2 and every integer
// block. p is left as it is.
void ComposeProjectImage(const ProjectData& p, ImageSlots& g, ImageSlots& c, ProjectImage& image);

// Converts an image that has just been read into the working values of p,
// which the caller has reset: the multipliers, the storey count, every count
// and every integer array. Checks everything it converts: integers where
// integers belong, counts within 0..capacity (the reserved counts have none),
// list choices within their lists or -1, rows beyond a count empty in
// their position fields, and the ends of the walls and openings in the order
// the editors store them (along X X1 <= X2, along Y Y1 >= Y2). Room-name positions are free text like the names
// (a row beyond the count may hold no position but 0). On the first
// fault it stops with the line and the reason, and p is to be thrown away.
// It also puts the bearing-wall window's definitions into p.WallWindow
// (WallWindowFromImage); the general items go to their window from the image.
bool ApplyLoadedProject(ProjectData& p, ProjectFileError* error);

// The bearing-wall window's definitions as a load restores them (slots 35..104):
// the list choices with the item each shows (no item and no text for -1), the
// four names unchanged, and the texts of Edit20..Edit73, a "0" giving an empty
// text. The list choices must already be checked.
void WallWindowFromImage(const ProjectData& p, WallWindowState& w);

// Number of items of ListBox1..ListBox6 of the general-items window.
int GeneralItemsListSize(int list);
