/*
 * Moves the general-items window's values between its controls and the project text image.
 * BuildProjectImage records the texts a save writes and fills slots 0..19 and 28..33. It then
 * copies the list choices into the project's values and lets BuildImageFromProject build the rest.
 * GeneralItemsFromImage goes the other way after a load, turning the slot texts back into edit
 * texts and list indices.
 */
#include "file/ProjectImageWindows.h"

#include "file/ProjectImage.h"
#include "model/Numbers.h"
#include "model/ProjectData.h"

namespace {

// The roof texts that building the image writes: as the list's items, but with
// full-width brackets on both sides of the third.
QString ImageRoofSpec(int row) {
  switch (row) {
    case 0: return QStringLiteral("金属板ぶき");
    case 1: return QStringLiteral("スレート屋根");
    case 2: return QStringLiteral("瓦屋根（ふき土無）");
    default: return {};
  }
}

}  // namespace

void ComposeGeneralItemSlots(const GeneralItemsInput& in, ImageSlots& g) {
  g[0] = QStringLiteral("0");
  for (int k = 1; k <= 19; ++k) {
    const QString& t = in.Edit[static_cast<std::size_t>(k)];
    g[static_cast<std::size_t>(k)] = t.isEmpty() ? QStringLiteral("0") : t;
  }
  // List k is stored in slot 27 + k, so list 1 goes to slot 28 and list 6 to slot 33.
  for (int k = 1; k <= 6; ++k) g[static_cast<std::size_t>(27 + k)] = IntText(in.ListIndex[static_cast<std::size_t>(k)]);
}

void BuildProjectImage(ProjectData& p, const GeneralItemsInput& in) {
  // The texts the image takes are those a save writes.
  NoteGeneralItems(p, in);
  ComposeGeneralItemSlots(in, p.GeneralItemsText);

  const int storeys = in.ListIndex[1];
  // Only choices 0 and 1 map to a storey count: index 1 gives 2 storeys. A -1 (nothing selected)
  // leaves StoreyCount as it was.
  if (storeys == 0 || storeys == 1) p.StoreyCount = storeys + 1;
  // ImageRoofSpec gives an empty text for any row outside 0..2, including -1, so an unselected
  // list keeps the current RoofSpec.
  if (const QString roof = ImageRoofSpec(in.ListIndex[2]); !roof.isEmpty()) p.RoofSpec = roof;
  if (const QString wall = ExteriorWallSpecText(in.ListIndex[3]); !wall.isEmpty())
    p.ExteriorWallSpec = wall;
  if (const QString shear = BaseShearCoefTextOf(in.ListIndex[5]); !shear.isEmpty())
    p.BaseShearCoefText = shear;
  if (const QString solar = SolarPanelsText(in.ListIndex[6]); !solar.isEmpty()) p.SolarPanels = solar;

  // Runs after the values above are set, so the rest of the image is built from the choices just
  // made.
  BuildImageFromProject(p);
}

GeneralItemsInput GeneralItemsFromImage(const ProjectData& p) {
  GeneralItemsInput in;
  for (int k = 1; k <= 19; ++k) {
    QString t = p.GeneralItemsText[static_cast<std::size_t>(k)];
    // "0" is how an empty edit is stored (see ComposeGeneralItemSlots), so it becomes the edit's
    // mask text again; Edit1..Edit4 keep "0".
    if (t == QLatin1String("0")) {
      if (k >= 5 && k <= 10)
        t = QStringLiteral("00.00");
      else if (k >= 11 && k <= 13)
        t = QStringLiteral("00.0");
      else if (k >= 14)
        t = QStringLiteral("00.00");
    }
    in.Edit[static_cast<std::size_t>(k)] = t;
  }
  for (int k = 1; k <= 6; ++k) {
    int index = -1;
    // A slot that does not parse as an integer gives -1, the same as no choice.
    if (!ParseFileInt(p.GeneralItemsText[static_cast<std::size_t>(27 + k)], &index)) index = -1;
    in.ListIndex[static_cast<std::size_t>(k)] = index;
  }
  return in;
}
