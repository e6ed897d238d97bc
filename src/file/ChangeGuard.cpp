#include "file/ChangeGuard.h"

#include <QCryptographicHash>

#include "file/ProjectImage.h"
#include "file/ProjectImageWindows.h"
#include "model/ProjectData.h"

namespace {

// A calculation recorded while the program's own writes are under way: it
// takes the digest the writes leave.
const QByteArray kPending = QByteArrayLiteral("pending");

void AddText(QCryptographicHash& h, QStringView text) {
  // Every value with its length, so that no two images run into each other.
  const auto length = static_cast<qint64>(text.size());
  h.addData(QByteArrayView(reinterpret_cast<const char*>(&length), sizeof length));
  h.addData(QByteArrayView(reinterpret_cast<const char*>(text.utf16()), text.size() * 2));
}

}  // namespace

QByteArray SaveImageDigest(const ProjectData& p) {
  // The image a save builds, composed beside the project: the general items
  // as noted, the multipliers, definitions and counts, every integer block.
  ImageSlots general = p.GeneralItemsText;
  ImageSlots counts;
  ProjectImage image;
  ComposeGeneralItemSlots(p.Changes.GeneralItems, general);
  ComposeProjectImage(p, general, counts, image);

  QCryptographicHash h(QCryptographicHash::Sha1);
  for (const BlockSpec& b : ProjectBlocks()) {
    switch (b.Kind) {
      case BlockKind::GeneralItems:
        for (const QString& t : general) AddText(h, t);
        break;
      case BlockKind::ItemCounts:
        for (const QString& t : counts) AddText(h, t);
        break;
      case BlockKind::Texts: {
        const RoomLabelList& list = b.Texts(const_cast<ProjectData&>(p));
        for (int r = 0; r < b.Rows; ++r)
          for (int f = 0; f < b.Cols; ++f) AddText(h, list.at(static_cast<std::size_t>(r)).Field(f));
        break;
      }
      case BlockKind::Integers:
        AddText(h, image.WholeBlockText(b));
        break;
    }
  }
  return h.result();
}

void StartUnchanged(ProjectData& p, const GeneralItemsInput& shown) {
  p.Changes.GeneralItems = shown;
  ForgetCalculations(p.Changes);
  MarkSaved(p);
}

void MarkSaved(ProjectData& p) {
  p.Changes.SavedAt = ProjectRevision(p);
  p.Changes.SavedDigest = SaveImageDigest(p);
}

bool ChangedSinceSaved(const ProjectData& p) {
  return ProjectRevision(p) != p.Changes.SavedAt || SaveImageDigest(p) != p.Changes.SavedDigest;
}

void RecordCalculation(ProjectData& p, std::initializer_list<int> groups) {
  const auto now = static_cast<std::int64_t>(ProjectRevision(p));
  const QByteArray digest = p.Changes.OwnWriteDepth > 0 ? kPending : SaveImageDigest(p);
  for (int g : groups)
    if (g >= 1 && g <= 6) {
      p.Changes.CalculatedAt[static_cast<std::size_t>(g)] = now;
      p.Changes.CalculatedDigest[static_cast<std::size_t>(g)] = digest;
    }
}

bool CalculationCurrent(const ProjectData& p, int group) {
  if (group < 1 || group > 6) return false;
  const auto g = static_cast<std::size_t>(group);
  if (p.Changes.CalculatedAt[g] != static_cast<std::int64_t>(ProjectRevision(p))) return false;
  const QByteArray& digest = p.Changes.CalculatedDigest[g];
  if (digest.isEmpty()) return false;
  // Recorded by writes still under way: the revision speaks for it until they end.
  if (digest == kPending) return p.Changes.OwnWriteDepth > 0;
  return digest == SaveImageDigest(p);
}

ProgramWrites::ProgramWrites(ProjectData& p) : p_(p) {
  if (p_.Changes.OwnWriteDepth++ == 0) p_.Changes.OwnWriteBefore = SaveImageDigest(p_);
}

ProgramWrites::~ProgramWrites() {
  ChangeRecord& r = p_.Changes;
  if (--r.OwnWriteDepth > 0) return;
  const QByteArray after = SaveImageDigest(p_);
  auto carry = [&](QByteArray& digest) {
    if (digest == kPending || (!digest.isEmpty() && digest == r.OwnWriteBefore)) digest = after;
  };
  carry(r.SavedDigest);
  for (QByteArray& d : r.CalculatedDigest) carry(d);
  r.OwnWriteBefore.clear();
}
