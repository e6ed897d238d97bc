/*
 * Builds, once, the table of the 114 blocks of a project file: each block's shape, first file
 * line, place among the integer lines, count slot, message names and conversion functions. It also
 * maps any file line back to its block and field name for messages. Integer blocks go out through
 * BuildRecords or BuildReserved, which append values to an ImageBuilder in file order. They come
 * back through LoadRecords or LoadReserved, which read the same lines in the same order and record
 * the first failing line in a LoadContext. ProjectImage holds the text and a shared table of line
 * places. ImageBuilder fills a growing buffer and hands both over in Finish.
 */
#include "model/ProjectImage.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <type_traits>

#include "model/ProjectData.h"

namespace {

// --- Field names of the records, for messages ---
const char* const kWallFields[] = {"X1", "Y1", "X2", "Y2", "種類", "属性", "フラグ"};
// FieldNameOfLine indexes these arrays by field number (offset % Cols), so each must have an entry
// for every column of each block that points at it.
const char* const kSegmentFields[] = {"X1", "Y1", "X2", "Y2", "種類", "柱上の端数", "フラグ"};
const char* const kColumnFields[] = {"X", "Y", "寸法", "区分", "必要寸法", "判定"};
const char* const kRectFields[] = {"X1", "Y1", "X2", "Y2", "種類", "予備1", "予備2"};
const char* const kFrameFields[] = {"X1", "Y1", "X2", "Y2", "欄5", "欄6", "欄7", "欄8"};
const char* const kRoomFields[] = {"X", "Y", "室名"};
const char* const kPlainFields7[] = {"欄1", "欄2", "欄3", "欄4", "欄5", "欄6", "欄7"};
const char* const kPlainFields8[] = {"欄1", "欄2", "欄3", "欄4", "欄5", "欄6", "欄7", "欄8"};

// Indexed by floor (0 = first) and direction (0 = X) in Label and FloorLabel.
const char* const kFloorText[2] = {"1階", "2階"};
const char* const kDirText[2] = {"X方向", "Y方向"};

// --- Access to the working store of each block ---

template <auto Member, int F, int D>
struct FamilyList {
  // Get picks the list of floor F and direction D out of a two-level member array, so one type per
  // list can be a template argument of BuildRecords and LoadRecords; the const overload serves
  // building.
  static auto& Get(ProjectData& p) { return (p.*Member)[F][D]; }
  static const auto& Get(const ProjectData& p) { return (p.*Member)[F][D]; }
};

// The same for members indexed only by floor.
template <auto Member, int F>
struct FloorList {
  static auto& Get(ProjectData& p) { return (p.*Member)[F]; }
  static const auto& Get(const ProjectData& p) { return (p.*Member)[F]; }
};

// Returns the count variable itself; its address becomes BlockSpec::Count, a plain function
// pointer, which is why floor and direction are template parameters and not arguments.
template <auto Member, int F, int D>
int& FamilyCount(ProjectData& p) { return (p.*Member)[F][D]; }

template <auto Member, int F>
int& FloorCount(ProjectData& p) { return (p.*Member)[F]; }

// Same pattern for BlockSpec::Texts of blocks 107..110.
template <int Index>
RoomLabelList& RoomNamesOf(ProjectData& p) { return p.RoomNames[Index]; }
template <int Index>
RoomLabelList& ReservedTextsOf(ProjectData& p) { return p.ReservedRoomTexts[Index]; }

// The walls and openings run along one direction, and the editors store their
// ends in one order: along X X1 <= X2, along Y Y1 >= Y2 (the lower end on the
// plan first). Each family of four lists (X_1F, Y_1F, X_2F, Y_2F) starts at one
// of these blocks: panel walls, braces, mud walls, key-plan walls, openings,
// panel quasi-bearing walls.
constexpr int kOrderedFamilies[] = {5, 11, 17, 23, 29, 111};

// Refuses a record 1..count of such a list whose ends are in the reverse order,
// as a position out of range is refused; it names the field of the second end.
// Ends that meet (length 0) are in order.
bool EndsInOrder(const BlockSpec& b, int row, int x1, int y1, int x2, int y2, LoadContext& c) {
  // A block belongs to a family when it lies in [first, first + 4).
  for (int first : kOrderedFamilies) {
    if (b.Block < first || b.Block >= first + 4) continue;
    // Even offsets are the X lists: block 7 = 5 + 2 is X of the second floor, block 8 its Y list.
    const bool alongX = (b.Block - first) % 2 == 0;
    // X1 = 300, X2 = 100 fails, naming field 2 (X2) of that row.
    if (alongX && x1 > x2)
      return c.Fail(b.LineOf(row, 2),
                    QStringLiteral("X2の値%1がX1の値%2より小さく、両端の順が逆です").arg(x2).arg(x1));
    // Y1 = 100, Y2 = 300 fails, naming field 3 (Y2).
    if (!alongX && y1 < y2)
      return c.Fail(b.LineOf(row, 3),
                    QStringLiteral("Y2の値%1がY1の値%2より大きく、両端の順が逆です").arg(y2).arg(y1));
  }
  // Blocks outside every family (reserved, columns, rectangles, frame lines) pass.
  return true;
}

// Records of a list -> lines of the image, and back.
template <class Access>
void BuildRecords(const ProjectData& p, const BlockSpec& b, ImageBuilder& out) {
  // Every row is written, row 0 and rows past the count included, so each block always yields
  // exactly Rows * Cols lines.
  const auto& list = Access::Get(p);
  for (const auto& rec : list)
    for (int f = 0; f < b.Cols; ++f) out.AppendInt(rec.Field(f));
}

template <class Access>
bool LoadRecords(ProjectData& p, const BlockSpec& b, LoadContext& c) {
  auto& list = Access::Get(p);
  // line advances one per field in the same row-major order BuildRecords writes, so it stays on
  // element [r, f].
  const ImageLine* line = c.Image->LinesOf(b);
  for (int r = 0; r < b.Rows; ++r) {
    // Rows comes from the size of this same list type in Add, so at() stays in range for
    // table-made blocks.
    auto& rec = list.at(static_cast<std::size_t>(r));
    for (int f = 0; f < b.Cols; ++f, ++line) {
      // A Known line already carries its value; only the others are parsed, and c.Int records the
      // line when that fails.
      int v = line->Value();
      if (!line->Known() && !c.Int(b, r, f, &v)) return false;
      // Only the leading CoordinateFields are range-checked: 2 for a column, 4 for the two ends of
      // a wall.
      if (f < b.CoordinateFields && !c.Position(b, r, f, v)) return false;
      rec.Field(f) = v;
    }
    // The order of the ends is checked once the whole row is stored, and only on counted rows
    // 1..count. The check relies on the count already present in p.
    if (r >= 1 && r <= b.Count(p) && !EndsInOrder(b, r, rec.Field(0), rec.Field(1), rec.Field(2), rec.Field(3), c))
      return false;
  }
  // Example: count 3, Capacity 100; rows 4..100 must hold 0 in their position fields, and a
  // nonzero field fails with that field's line.
  if (b.PositionFields > 0) {
    const int count = b.Count(p);
    // r reaches Capacity = Rows - 1, the last index of the list.
    for (int r = count + 1; r <= b.Capacity; ++r) {
      const auto& rec = list.at(static_cast<std::size_t>(r));
      for (int f = 0; f < b.PositionFields; ++f) {
        if (rec.Field(f) != 0)
          return c.Fail(b.LineOf(r, f),
                        QStringLiteral("%1の個数は%2ですが、%3番目に位置が残っています")
                            .arg(b.Label)
                            .arg(count)
                            .arg(r));
      }
    }
  }
  return true;
}

void BuildReserved(const ProjectData& p, const BlockSpec& b, ImageBuilder& out) {
  // ReservedIndex was given out by TableMaker::Reserved in ascending block order.
  const ReservedIntBlock& r = p.ReservedItems.at(static_cast<std::size_t>(b.ReservedIndex));
  for (int v : r.Cells) out.AppendInt(v);
}

bool LoadReserved(ProjectData& p, const BlockSpec& b, LoadContext& c) {
  ReservedIntBlock& r = p.ReservedItems.at(static_cast<std::size_t>(b.ReservedIndex));
  // cell walks the array without bounds checks, so a size other than Rows * Cols is thrown as a
  // table error rather than reported as a file error.
  if (r.Cells.size() != static_cast<std::size_t>(b.Lines())) throw std::logic_error("reserved shape");
  const ImageLine* line = c.Image->LinesOf(b);
  int* cell = r.Cells.data();
  for (int row = 0; row < b.Rows; ++row)
    for (int f = 0; f < b.Cols; ++f, ++line, ++cell) {
      // Reserved cells get no position or order checks.
      int v = line->Value();
      if (!line->Known() && !c.Int(b, row, f, &v)) return false;
      *cell = v;
    }
  return true;
}

// --- The table ---

class TableMaker {
 public:
  // Value-initialised, so Block 0 marks an entry not yet added; Next and Finish depend on it.
  std::array<BlockSpec, kProjectBlockCount> blocks{};

  void General(int block, BlockKind kind, const char* name, const QString& label) {
    // Blocks 1 and 2 are 121 rows of one field; their conversion pointers stay null.
    BlockSpec& s = Next(block, kind, kImageSlots, 1);
    s.TextName = name;
    s.Label = label;
  }

  // A family of four placed-wall or key-plan lists, X_1F, Y_1F, X_2F, Y_2F.
  template <auto List, auto Count>
  void Family(int block, const char* const (&names)[4], const char* kind,
              const char* const* fields, int countSlot) {
    // The four lists take four consecutive blocks and count slots in the order X_1F, Y_1F, X_2F,
    // Y_2F, which EndsInOrder assumes.
    Add<FamilyList<List, 0, 0>>(block, names[0], Label(0, 0, kind), fields, countSlot,
                                &FamilyCount<Count, 0, 0>);
    Add<FamilyList<List, 0, 1>>(block + 1, names[1], Label(0, 1, kind), fields, countSlot + 1,
                                &FamilyCount<Count, 0, 1>);
    Add<FamilyList<List, 1, 0>>(block + 2, names[2], Label(1, 0, kind), fields, countSlot + 2,
                                &FamilyCount<Count, 1, 0>);
    Add<FamilyList<List, 1, 1>>(block + 3, names[3], Label(1, 1, kind), fields, countSlot + 3,
                                &FamilyCount<Count, 1, 1>);
  }

  // A pair of per-floor lists, _1F and _2F.
  template <auto List, auto Count>
  void Floors(int block, const char* const (&names)[2], const char* kind,
              const char* const* fields, int countSlot) {
    Add<FloorList<List, 0>>(block, names[0], FloorLabel(0, kind), fields, countSlot,
                            &FloorCount<Count, 0>);
    Add<FloorList<List, 1>>(block + 1, names[1], FloorLabel(1, kind), fields, countSlot + 1,
                            &FloorCount<Count, 1>);
  }

  // One stored frame-line list.
  template <int F, int D>
  void Frames(int block, const char* name, int countSlot) {
    // Each frame list is placed on its own, so its block and count slot are given per call.
    Add<FamilyList<&ProjectData::FrameLines, F, D>>(
        block, name, Label(F, D, "Ｎ値フレーム線"), kFrameFields, countSlot,
        &FamilyCount<&ProjectData::FrameLineCount, F, D>);
    // CoordinateFields stays at 4, so positions are still range-checked.
    blocks[block - 1].PositionFields = 0;  // nothing deletes from these lists
  }

  // Reserved integer blocks; ProjectData::ReservedItems holds them in block order.
  void Reserved(int first, int last, int rows, int cols) {
    // Each call hands out the next ReservedIndex, so ProjectData::ReservedItems must follow the
    // order of these calls.
    for (int b = first; b <= last; ++b) {
      BlockSpec& s = Next(b, BlockKind::Integers, rows, cols);
      s.TextName = "ReservedItemsText";
      s.Label = QStringLiteral("予備ブロック%1").arg(b);
      // Widths other than 8 get the seven-name array; for the 6-column block its last name is
      // never reached.
      s.FieldNames = cols == 8 ? kPlainFields8 : kPlainFields7;
      s.BuildTexts = &BuildReserved;
      s.LoadValues = &LoadReserved;
      s.ReservedIndex = reserved_++;
    }
  }

  void Texts(int block, const char* name, const QString& label, int countSlot,
             RoomLabelList& (*texts)(ProjectData&), int& (*count)(ProjectData&)) {
    // Row 0 plus kRoomNameCapacity item rows of three fields.
    BlockSpec& s = Next(block, BlockKind::Texts, kRoomNameCapacity + 1, 3);
    s.TextName = name;
    s.Label = label;
    s.FieldNames = kRoomFields;
    s.CountSlot = countSlot;
    s.Capacity = kRoomNameCapacity;
    // A countSlot of 0 (blocks 107 and 110) means no count, no position checks and a null Count.
    s.PositionFields = countSlot ? 2 : 0;
    s.CoordinateFields = countSlot ? 2 : 0;
    s.Texts = texts;
    s.Count = count;
  }

  void Finish() {
    // line counts from 1 like FirstLine; image counts from 0 like ImageFirst.
    int line = 1;
    int image = 0;
    for (int b = 1; b <= kProjectBlockCount; ++b) {
      BlockSpec& s = blocks[b - 1];
      // A block number never added still holds 0 here, so every block 1..114 must have been added
      // exactly once.
      if (s.Block != b) throw std::logic_error("block table out of order");
      s.FirstLine = line;
      line += s.Lines();
      // Only integer blocks occupy the image; the others keep ImageFirst -1.
      if (s.Kind == BlockKind::Integers) {
        s.ImageFirst = image;
        image += s.Lines();
      }
    }
    // With kImageIntegerLines = 50055 - 242 - 612 = 49201, the sums hold only if the four Texts
    // blocks come to 153 lines each and blocks 1 and 2 to 121 each.
    if (line != kProjectFileLines + 1 || image != kImageIntegerLines)
      throw std::logic_error("block table does not add up to the file");
  }

 private:
  // Next index into ProjectData::ReservedItems.
  int reserved_ = 0;

  static QString Label(int f, int d, const char* kind) {
    return QString::fromUtf8(kFloorText[f]) + QString::fromUtf8(kDirText[d]) + QStringLiteral("の") +
           QString::fromUtf8(kind);
  }
  static QString FloorLabel(int f, const char* kind) {
    return QString::fromUtf8(kFloorText[f]) + QStringLiteral("の") + QString::fromUtf8(kind);
  }

  BlockSpec& Next(int block, BlockKind kind, int rows, int cols) {
    BlockSpec& s = blocks.at(static_cast<std::size_t>(block - 1));
    // at() throws for a block outside 1..114; a second add of one block throws here.
    if (s.Block != 0) throw std::logic_error("block listed twice");
    s.Block = block;
    s.Kind = kind;
    s.Rows = rows;
    s.Cols = cols;
    return s;
  }

  template <class Access>
  void Add(int block, const char* name, const QString& label, const char* const* fields,
           int countSlot, int& (*count)(ProjectData&)) {
    using List = std::remove_cvref_t<decltype(Access::Get(std::declval<ProjectData&>()))>;
    using Rec = typename List::value_type;
    // Rows comes from the std::array size of the list and Cols from the record type, so the table
    // follows Records.h.
    BlockSpec& s = Next(block, BlockKind::Integers, static_cast<int>(std::tuple_size_v<List>),
                        Rec::FieldCount);
    s.TextName = name;
    s.Label = label;
    s.FieldNames = fields;
    s.CountSlot = countSlot;
    // Row 0 holds no item.
    s.Capacity = s.Rows - 1;
    // A PlanColumn is placed by X, Y; the other records by their two ends.
    s.PositionFields = std::is_same_v<Rec, PlanColumn> ? 2 : 4;
    s.CoordinateFields = s.PositionFields;
    s.BuildTexts = &BuildRecords<Access>;
    s.LoadValues = &LoadRecords<Access>;
    s.Count = count;
  }
};

std::array<BlockSpec, kProjectBlockCount> MakeTable() {
  TableMaker t;
  t.General(1, BlockKind::GeneralItems, "GeneralItemsText", QStringLiteral("一般事項"));
  t.General(2, BlockKind::ItemCounts, "ItemCountsText", QStringLiteral("個数"));
  // Each family call passes the first of its four count slots; panel walls use slots 3..6.
  t.Reserved(3, 4, 101, 7);
  t.Family<&ProjectData::PanelWalls, &ProjectData::PanelWallCount>(
      5, {"PanelWallsTextX_1F", "PanelWallsTextY_1F", "PanelWallsTextX_2F", "PanelWallsTextY_2F"},
      "面材耐力壁", kWallFields, 3);
  t.Reserved(9, 10, 101, 7);
  t.Family<&ProjectData::Braces, &ProjectData::BraceCount>(
      11, {"BracesTextX_1F", "BracesTextY_1F", "BracesTextX_2F", "BracesTextY_2F"}, "筋カイ",
      kWallFields, 9);
  t.Reserved(15, 16, 101, 7);
  t.Family<&ProjectData::MudWalls, &ProjectData::MudWallCount>(
      17, {"MudWallsTextX_1F", "MudWallsTextY_1F", "MudWallsTextX_2F", "MudWallsTextY_2F"}, "土壁",
      kWallFields, 15);
  t.Reserved(21, 22, 101, 7);
  t.Family<&ProjectData::PlanWalls, &ProjectData::PlanWallCount>(
      23, {"PlanWallsTextX_1F", "PlanWallsTextY_1F", "PlanWallsTextX_2F", "PlanWallsTextY_2F"},
      "非耐力壁", kSegmentFields, 21);
  t.Reserved(27, 28, 101, 7);
  t.Family<&ProjectData::Openings, &ProjectData::OpeningCount>(
      29, {"OpeningsTextX_1F", "OpeningsTextY_1F", "OpeningsTextX_2F", "OpeningsTextY_2F"}, "開口",
      kSegmentFields, 27);
  t.Reserved(33, 34, 101, 7);
  t.Floors<&ProjectData::Columns, &ProjectData::ColumnCount>(
      35, {"ColumnsText_1F", "ColumnsText_2F"}, "柱", kColumnFields, 33);
  t.Reserved(37, 37, 101, 6);
  t.Floors<&ProjectData::StructBlocks, &ProjectData::StructBlockCount>(
      38, {"StructBlocksText_1F", "StructBlocksText_2F"}, "構造ブロック", kRectFields, 36);
  t.Reserved(40, 40, 21, 7);
  t.Floors<&ProjectData::QuarterRects, &ProjectData::QuarterRectCount>(
      41, {"QuarterRectsText_1F", "QuarterRectsText_2F"}, "1/4法算定用矩形", kRectFields, 39);
  t.Reserved(43, 43, 21, 7);
  t.Floors<&ProjectData::CentroidRects, &ProjectData::CentroidRectCount>(
      44, {"CentroidRectsText_1F", "CentroidRectsText_2F"}, "重心算定用矩形", kRectFields, 42);
  t.Reserved(46, 61, 21, 7);
  t.Reserved(62, 64, 101, 7);
  t.Reserved(65, 73, 21, 7);
  t.Reserved(74, 78, 51, 8);
  // Frame-line count slots (81, 84, 93, 96) do not follow the block order.
  t.Frames<0, 0>(79, "FrameLinesTextX_1F", 81);
  t.Reserved(80, 81, 51, 8);
  t.Frames<1, 0>(82, "FrameLinesTextX_2F", 84);
  t.Reserved(83, 90, 51, 8);
  t.Frames<0, 1>(91, "FrameLinesTextY_1F", 93);
  t.Reserved(92, 93, 51, 8);
  t.Frames<1, 1>(94, "FrameLinesTextY_2F", 96);
  t.Reserved(95, 101, 51, 8);
  t.Reserved(102, 106, 101, 7);
  // Blocks 107 and 110 share TextName with the reserved integer blocks; their Label tells them
  // apart.
  t.Texts(107, "ReservedItemsText", QStringLiteral("予備ブロック107"), 0, &ReservedTextsOf<0>,
          nullptr);
  t.Texts(108, "RoomNames_1F", QStringLiteral("1階の室名"), 61, &RoomNamesOf<0>,
          &FloorCount<&ProjectData::RoomNameCount, 0>);
  t.Texts(109, "RoomNames_2F", QStringLiteral("2階の室名"), 62, &RoomNamesOf<1>,
          &FloorCount<&ProjectData::RoomNameCount, 1>);
  t.Texts(110, "ReservedItemsText", QStringLiteral("予備ブロック110"), 0, &ReservedTextsOf<1>,
          nullptr);
  t.Family<&ProjectData::PanelQuasiWalls, &ProjectData::PanelQuasiWallCount>(
      111,
      {"PanelQuasiWallsTextX_1F", "PanelQuasiWallsTextY_1F", "PanelQuasiWallsTextX_2F",
       "PanelQuasiWallsTextY_2F"},
      "面材準耐力壁", kWallFields, 109);
  // Finish throws on a gap or a wrong total; this table is built inside ProjectBlocks' static
  // initialiser, so such a throw surfaces at first use.
  t.Finish();
  return t.blocks;
}

// --- Names of the general-items slots ---

QString WallRowName(int row) {  // 0..7: 面材壁倍率-1..-4, 面材準耐-1..-4
  // Rows 0..3 give -1..-4 of the first kind; rows 4..7 give -1..-4 of the second (row 5 -> 2).
  return row < 4 ? QStringLiteral("面材壁倍率-%1").arg(row + 1)
                 : QStringLiteral("面材準耐-%1").arg(row - 3);
}

QString GeneralSlotName(int slot) {
  static const char* const kEdits[20] = {
      nullptr,
      "設計者名",
      "事務所名",
      "建物名（計画名）",
      "建設地（地番）",
      "法定床面積 １階",
      "法定床面積 ２階",
      "壁量算定用床面積 １階",
      "壁量算定用床面積 ２階",
      "小屋裏収納 ２階 床面積",
      "小屋裏収納 １階 床面積",
      "小屋裏収納 ２階 平均天井高",
      "小屋裏収納 １階 平均天井高",
      "風の見付面積 X方向 ２階用",
      "風の見付面積 X方向 1階用",
      "風の見付面積 Y方向 ２階用",
      "風の見付面積 Y方向 １階用",
      "見付面積に乗ずる数値",
      "２階階高",
      "１階階高",
  };
  static const char* const kLists[6] = {"階数", "屋根葺材", "外壁材", "グリッド", "せん断力係数",
                                        "太陽光発電設備"};
  static const char* const kReductionRows[5] = {"全開口（天井まで開口）", "掃出し開口", "腰窓開口",
                                                "小開口", "準耐力壁"};
  static const char* const kReductionCols[3] = {"面材高さ計", "横架材間H", "低減係数"};
  // Slots 1..19 index kEdits directly; entry 0 is never used.
  if (slot >= 1 && slot <= 19)
    return QStringLiteral("一般事項「%1」").arg(QString::fromUtf8(kEdits[slot]));
  if (slot >= 20 && slot <= 27)
    return QStringLiteral("「%1」の倍率").arg(WallRowName(slot - 20));
  if (slot >= 28 && slot <= 33)
    return QStringLiteral("一般事項「%1」の選択").arg(QString::fromUtf8(kLists[slot - 28]));
  // Slot 34 has no name of its own. Slots 35..46 give k = 1..12, two sides per row, with row 3
  // skipped. Slot 42 gives k = 8, row 3, wall row 4, side 2.
  if (slot >= 35 && slot <= 46) {
    const int k = slot - 34;  // ComboBox k
    const int row = (k - 1) / 2;
    return QStringLiteral("耐力壁定義「%1 片面(%2)」の仕様")
        .arg(WallRowName(row < 3 ? row : row + 1))
        .arg(k % 2 == 1 ? 1 : 2);
  }
  // The skipped rows 3 and 7: i = 0, 1 name row 3 sides 1, 2; i = 2, 3 name row 7.
  if (slot >= 47 && slot <= 50) {
    const int i = slot - 47;
    return QStringLiteral("耐力壁定義「%1 片面(%2)」の仕様名")
        .arg(WallRowName(i < 2 ? 3 : 7))
        .arg(i % 2 + 1);
  }
  // edit runs 20..73. Then 20..35 are the factors by row and side (slot 54 -> edit 23 -> row 1,
  // side 2), 36..43 the sums of rows 0..7, and 44..73 the reduction table, 15 per floor. Slot 80
  // -> edit 49 -> floor 1, i = 5 -> first row, second column.
  if (slot >= 51 && slot <= 104) {
    const int edit = slot - 31;
    if (edit <= 35)
      return QStringLiteral("耐力壁定義「%1 片面(%2)」の倍率")
          .arg(WallRowName((edit - 20) / 2))
          .arg((edit - 20) % 2 + 1);
    if (edit <= 43)
      return QStringLiteral("耐力壁定義「%1」の基準壁倍率計").arg(WallRowName(edit - 36));
    const int floor = edit <= 58 ? 1 : 2;
    const int i = (edit - 44) % 15;
    return QStringLiteral("耐力壁定義「開口低減 %1階 %2」の%3")
        .arg(floor)
        .arg(QString::fromUtf8(kReductionRows[i % 5]))
        .arg(QString::fromUtf8(kReductionCols[i / 5]));
  }
  // Slots 0, 34 and 105..120 get the plain name.
  return QStringLiteral("一般事項ブロックの欄%1").arg(slot);
}

}  // namespace

// --- Table access ---

const std::array<BlockSpec, kProjectBlockCount>& ProjectBlocks() {
  // A function-local static: the table is built once, on first call.
  static const std::array<BlockSpec, kProjectBlockCount> table = MakeTable();
  return table;
}

const BlockSpec& ProjectBlock(int block) {
  return ProjectBlocks().at(static_cast<std::size_t>(block - 1));
}

const BlockSpec& BlockOfLine(int line) {
  const auto& t = ProjectBlocks();
  // upper_bound finds the first block starting after line; the one before holds it. This relies on
  // FirstLine ascending, as Finish assigns it.
  auto it = std::upper_bound(t.begin(), t.end(), line,
                             [](int l, const BlockSpec& s) { return l < s.FirstLine; });
  // Lines below 1 map to block 1 and lines past the end to block 114; FieldNameOfLine checks the
  // range first.
  if (it == t.begin()) return t.front();
  return *(it - 1);
}

const BlockSpec* BlockOfCountSlot(int slot) {
  // The inverse of CountSlot, built once; slots no list claims stay null.
  static const std::array<const BlockSpec*, kImageSlots> bySlot = [] {
    std::array<const BlockSpec*, kImageSlots> a{};
    for (const BlockSpec& s : ProjectBlocks())
      if (s.CountSlot > 0) a.at(static_cast<std::size_t>(s.CountSlot)) = &s;
    return a;
  }();
  if (slot < 0 || slot >= kImageSlots) return nullptr;
  return bySlot[static_cast<std::size_t>(slot)];
}

QString FieldNameOfLine(int line) {
  if (line < 1 || line > kProjectFileLines) return QString();
  const BlockSpec& b = BlockOfLine(line);
  // Blocks 1 and 2 have one field per row, so offset is the slot number 0..120.
  const int offset = line - b.FirstLine;
  switch (b.Kind) {
    case BlockKind::GeneralItems:
      return GeneralSlotName(offset);
    case BlockKind::ItemCounts: {
      if (const BlockSpec* list = BlockOfCountSlot(offset))
        return QStringLiteral("%1の個数").arg(list->Label);
      return QStringLiteral("個数ブロックの欄%1").arg(offset);
    }
    case BlockKind::Integers:
    case BlockKind::Texts:
      break;
  }
  // Rows count from 0 as stored. With 7 columns, offset 22 gives row 3, field 1.
  const int row = offset / b.Cols;
  const int field = offset % b.Cols;
  return QStringLiteral("%1 %2番目の%3")
      .arg(b.Label)
      .arg(row)
      .arg(QString::fromUtf8(b.FieldNames[field]));
}

// --- The image ---

ProjectImage::ProjectImage() : text_(QStringLiteral("0")) {
  // Until the first build or read every line reads "0", as the arrays start out.
  static const auto zeros = std::make_shared<const std::vector<ImageLine>>(
      static_cast<std::size_t>(kImageIntegerLines), ImageLine::Int(0, 0));
  // Every default image shares this table; each line starts at 0 with value 0, so each views the
  // single "0" of text_.
  lines_ = zeros;
}

QStringView ProjectImage::WholeBlockText(const BlockSpec& block) const {
  // Meaningful only when IsWholeBlock holds, so the lines run contiguously from first to last.
  const ImageLine& first = lines_->at(static_cast<std::size_t>(block.ImageFirst));
  const ImageLine& last = lines_->at(static_cast<std::size_t>(block.ImageFirst + block.Lines() - 1));
  // The + 2 takes in the CR LF after the last line.
  const qsizetype end = last.Start() + last.Length() + 2;
  return QStringView(text_).mid(first.Start(), end - first.Start());
}

void ProjectImage::SetRead(const QString& fileText, std::vector<ImageLine> lines,
                           const WholeBlocks& whole) {
  // A start is stored in 31 bits, the top bit marking Known, so longer text could not be
  // addressed.
  if (lines.size() != static_cast<std::size_t>(kImageIntegerLines) ||
      fileText.size() > ImageLine::kMaxText)
    throw std::logic_error("image read short of its lines or too long");
  text_ = fileText;
  lines_ = std::make_shared<const std::vector<ImageLine>>(std::move(lines));
  whole_ = whole;
}

void ProjectImage::SetLine(int index, const QString& text) {
  // The table may be shared with copies of this image, so it is copied before one line changes.
  auto lines = std::make_shared<std::vector<ImageLine>>(*lines_);
  // The new text is appended and marked not Known, so loading parses it; the line's old text stays
  // in the buffer, unreferenced.
  lines->at(static_cast<std::size_t>(index)) = ImageLine::Text(text_.size(), text.size());
  text_ += text;
  lines_ = std::move(lines);
  // Appended text breaks contiguity, so no block can be copied whole any more.
  whole_.fill(false);
}

bool ProjectImage::operator==(const ProjectImage& other) const {
  // Only the texts of the lines are compared, so images laid out differently but reading alike are
  // equal.
  for (int i = 0; i < kImageIntegerLines; ++i)
    if (Line(i) != other.Line(i)) return false;
  return true;
}

ImageBuilder::ImageBuilder() {
  // Room for three digits and CR LF a line; more is made as it is needed.
  capacity_ = qsizetype(kImageIntegerLines) * 5 + kWidest;
  text_.resize(capacity_);
  // QString may reallocate on resize, so out_ is taken again after each one, as in Grow.
  out_ = reinterpret_cast<char16_t*>(text_.data());
  lines_.reserve(kImageIntegerLines);
}

void ImageBuilder::Grow() {
  // Doubling keeps appends amortised; the max guarantees room for at least one more widest line.
  capacity_ = std::max(capacity_ * 2, used_ + kWidest);
  text_.resize(capacity_);
  out_ = reinterpret_cast<char16_t*>(text_.data());
}

void ImageBuilder::Overflow() { throw std::logic_error("image built past its lines"); }

qsizetype ImageBuilder::WriteDigits(int value, char16_t* out) {
  char digits[16];
  // 16 characters hold any int, at most 11, so to_chars cannot fail here.
  const auto result = std::to_chars(digits, digits + sizeof digits, value);
  const qsizetype length = result.ptr - digits;
  for (qsizetype i = 0; i < length; ++i) out[i] = static_cast<char16_t>(digits[i]);
  return length;
}

void ImageBuilder::Finish(ProjectImage& image) {
  // AppendInt guards against too many lines; this guards against too few.
  if (lines_.size() != static_cast<std::size_t>(kImageIntegerLines))
    throw std::logic_error("image built short of its lines");
  // Drops the unused capacity before the text is handed over.
  text_.truncate(used_);
  image.text_ = std::move(text_);
  image.lines_ = std::make_shared<const std::vector<ImageLine>>(std::move(lines_));
  image.whole_.fill(false);
  // A build writes every integer block contiguously with CR LF after each line, so all of them are
  // whole.
  for (const BlockSpec& s : ProjectBlocks())
    if (s.Kind == BlockKind::Integers) image.whole_.at(static_cast<std::size_t>(s.Block)) = true;
  // The builder is left empty; a second Finish without new appends throws.
  text_ = QString();
  lines_.clear();
  out_ = nullptr;
  used_ = 0;
  capacity_ = 0;
}

// --- Integers of the file ---

bool ParseFileInt(QStringView text, int* value) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  // Empty text, blanks only or a lone sign fail.
  if (i == n) return false;
  long long v = 0;
  for (; i < n; ++i) {
    const char16_t c = text[i].unicode();
    if (c < u'0' || c > u'9') return false;
    v = v * 10 + (c - u'0');
    // Stopping past 2^31 keeps v from overflowing on long digit runs, while still letting
    // "-2147483648" through.
    if (v > 2147483648LL) return false;
  }
  if (negative) v = -v;
  // A positive 2147483648 is refused here.
  if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return false;
  *value = static_cast<int>(v);
  return true;
}

// --- Loading ---

bool LoadContext::Fail(int line, const QString& reason) {
  // Always false, so callers can return it directly; a later failure overwrites an earlier one.
  Error.Line = line;
  Error.Reason = reason;
  return false;
}

QString QuotedFileText(QStringView text) {
  constexpr qsizetype kShown = 40;
  // A 50-character text shows its first 40 and an ellipsis.
  if (text.size() <= kShown) return QStringLiteral("「%1」").arg(text);
  return QStringLiteral("「%1…」").arg(text.left(kShown));
}

bool LoadContext::Position(const BlockSpec& block, int row, int field, int value) {
  // Both bounds are inclusive.
  if (value >= -kPlanPositionLimit && value <= kPlanPositionLimit) return true;
  return Fail(block.LineOf(row, field), QStringLiteral("位置%1が範囲（-%2～%2）を外れています")
                                            .arg(value)
                                            .arg(kPlanPositionLimit));
}

bool LoadContext::Int(const BlockSpec& block, int row, int field, int* value) {
  // Image must be set before any Int call; Cell finds the text through the block's ImageFirst.
  const QStringView text = Image->Cell(block, row, field);
  if (ParseFileInt(text, value)) return true;
  return Fail(block.LineOf(row, field), QStringLiteral("%1は整数ではありません").arg(QuotedFileText(text)));
}
