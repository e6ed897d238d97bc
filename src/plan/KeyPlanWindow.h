#pragma once
// Tables of the key-plan window: the page codes of its two floor tabs, the
// geometry of its plan views at each zoom, and what each input mode does to the
// two lists beside the mode buttons.

#include "model/PageCodes.h"
#include "model/Records.h"

struct ProjectData;

// Page code of a floor's tab (PageCode::KeyPlan1F, PageCode::KeyPlan2F).
PageCode KeyPlanPageCode(Floor floor);
// Floor whose key-plan page a code names; -1 when it names no key-plan page.
int KeyPlanPageFloor(PageCode pageCode);

// Scroll ranges and position of a plan view and the place and size of its paint
// box. BoxLeft and BoxTop are the box's place relative to the visible corner at
// the scroll position VertPosition (horizontal position 0); the box therefore
// sits at (BoxLeft, BoxTop + VertPosition) of the scrolled area.
struct PlanViewGeometry {
  int HorzRange = 0;
  int VertRange = 0;
  int VertPosition = 0;
  int BoxLeft = 0;
  int BoxTop = 0;
  int BoxWidth = 0;
  int BoxHeight = 0;
  int ContentLeft() const { return BoxLeft; }
  int ContentTop() const { return BoxTop + VertPosition; }
  bool operator==(const PlanViewGeometry&) const = default;
};

// The row of a zoom (200, or 100 for any other value). legendRight is the right
// edge of the column legend drawn right of the grid at 100 %: the 100 % box and
// its horizontal range widen to hold it (a value inside the plain width changes
// nothing).
PlanViewGeometry KeyPlanViewGeometry(int zoomPercent, int legendRight = 0);

// Right edge, in paint-box pixels, of the column legend at 100 % (its widest
// line, "90:柱の小径を示す" at size 12, plus a small margin), measured with the
// font the drawing uses. Needs a running Gui application for its fonts.
int KeyPlanLegendRight();

// The input modes of the key plan, one per mode button.
enum class KeyPlanMode { Column, Opening, Wall, RoomName };

// What a mode does to one list: enabled or not, and the item selected (-1 none).
struct ModeListState {
  bool Enabled = false;
  int Selected = -1;
  bool operator==(const ModeListState&) const = default;
};

// The size list ("90", "105", "120") and the kind list ("戸（掃出し）", "マド")
// as a mode leaves them.
struct KeyPlanModeLists {
  ModeListState Size;
  ModeListState Kind;
  bool operator==(const KeyPlanModeLists&) const = default;
};

KeyPlanModeLists KeyPlanModeListState(KeyPlanMode mode);

// The project side of activating the window: back to the 1F page, and no first
// point of a wall or opening survives.
void ActivateKeyPlan(ProjectData& p);
