#pragma once
// The project text image: the 114 string arrays that a project file (".jk2")
// holds line for line, and the one table of those blocks (their shapes, count
// slots, names, and the conversions of each integer block between its values
// in ProjectData and its lines) that drives writing, reading, building and
// applying the image. Building the whole image from the project and applying a
// read image to it are in file/ProjectImage.h.
//
// Blocks 1 and 2 (GeneralItemsText, ItemCountsText) and the four room-name
// blocks 107 to 110 live in ProjectData as text arrays. The 108 text twins of
// the integer arrays (PanelWallsTextX_1F, ..., ReservedItemsText[b]) live in
// ProjectImage: one buffer of text with the place of every line, so that a whole
// file is held without a string per line.

#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "model/Records.h"

struct ProjectData;
struct WallWindowState;

// Lines of a project file.
inline constexpr int kProjectFileLines = 50055;
inline constexpr int kProjectBlockCount = 114;
// Lines held by the 108 integer blocks (all but blocks 1, 2 and 107..110).
inline constexpr int kImageIntegerLines = kProjectFileLines - 2 * 121 - 4 * 153;
// Slots of blocks 1 and 2.
inline constexpr int kImageSlots = 121;

class ImageBuilder;
struct LoadContext;

enum class BlockKind : std::uint8_t {
  GeneralItems,  // block 1: GeneralItemsText
  ItemCounts,    // block 2: ItemCountsText
  Integers,      // an integer array and its text twin
  Texts,         // room-name-shaped texts (blocks 107..110), their own working store
};

// One block of the project file.
struct BlockSpec {
  int Block = 0;  // 1..114, the order of the file
  BlockKind Kind = BlockKind::Integers;
  int Rows = 0;        // index range 0..Rows-1 (blocks 1 and 2: 121 rows of one field)
  int Cols = 0;        // fields per row
  int FirstLine = 0;   // line of the file (from 1) that holds element [0, 1]
  int ImageFirst = -1; // first line of the block among the lines of the integer blocks
  const char* TextName = "";  // the string array, e.g. "PanelWallsTextX_1F"
  QString Label;              // what the block holds, for messages ("1階X方向の面材耐力壁")
  const char* const* FieldNames = nullptr;  // names of the fields of a row, for messages
  int CountSlot = 0;  // slot of ItemCountsText holding the number of items (0: none)
  int Capacity = 0;   // items are stored in rows 1..Capacity
  // Leading fields of a row that hold its position. Rows beyond the count must
  // hold 0 there: the deletions scan every slot, and a position left there would
  // be found and drive the count below 0. 0 for lists nothing deletes from.
  int PositionFields = 0;
  // Leading fields of every row that hold plan positions (X1, Y1, X2, Y2; X, Y
  // of a column or a room name): each within kPlanPositionLimit of 0. 0 for
  // reserved blocks.
  int CoordinateFields = 0;
  int ReservedIndex = -1;  // index into ProjectData::ReservedItems (reserved integer blocks)

  // Conversions of an integer block between its values in the project and its
  // lines of the image (null for the other kinds).
  void (*BuildTexts)(const ProjectData&, const BlockSpec&, ImageBuilder&) = nullptr;
  bool (*LoadValues)(ProjectData&, const BlockSpec&, LoadContext&) = nullptr;
  // The count variable of a real list (null for reserved blocks).
  int& (*Count)(ProjectData&) = nullptr;
  // The texts of blocks 107..110.
  RoomLabelList& (*Texts)(ProjectData&) = nullptr;

  int Lines() const { return Rows * Cols; }
  // Line of the file (from 1) that holds element [row, field], field from 0.
  int LineOf(int row, int field) const { return FirstLine + row * Cols + field; }
};

// The 114 blocks, in file order: ProjectBlocks()[b - 1] is block b.
const std::array<BlockSpec, kProjectBlockCount>& ProjectBlocks();
const BlockSpec& ProjectBlock(int block);
// The block that holds a line of the file (1..50055).
const BlockSpec& BlockOfLine(int line);

// The list whose count ItemCountsText slot k (1..112) holds, or null when the
// slot holds ReservedCount[k].
const BlockSpec* BlockOfCountSlot(int slot);

// One line of an integer block in the image: where its text lies, and its
// integer when the text is the plain decimal form of one ("0", "128", "-1";
// no sign before a zero, no leading zeros). Eight bytes a line.
class ImageLine {
 public:
  ImageLine() = default;
  // A line holding any text.
  static ImageLine Text(qsizetype start, qsizetype length) {
    return ImageLine(static_cast<std::uint32_t>(start), static_cast<std::int32_t>(length));
  }
  // A line holding the plain decimal form of value.
  static ImageLine Int(qsizetype start, int value) {
    return ImageLine(static_cast<std::uint32_t>(start) | kKnown, value);
  }
  bool Known() const { return (start_ & kKnown) != 0; }
  int Value() const { return data_; }
  qsizetype Start() const { return start_ & ~kKnown; }
  qsizetype Length() const { return Known() ? DecimalLength(data_) : data_; }

  // Texts of the image stay below 2^31 characters (files are limited well below).
  static constexpr qsizetype kMaxText = 0x7FFFFFFF;

 private:
  static constexpr std::uint32_t kKnown = 0x80000000u;
  ImageLine(std::uint32_t start, std::int32_t data) : start_(start), data_(data) {}
  static qsizetype DecimalLength(int v) {
    qsizetype n = v < 0 ? 2 : 1;
    for (long long a = v < 0 ? -static_cast<long long>(v) : v; a >= 10; a /= 10) ++n;
    return n;
  }
  std::uint32_t start_ = 0;
  std::int32_t data_ = 0;
};

// The text twins of the integer blocks. Each line is a piece of one text; after
// a build the pieces are the decimal texts of the integers, each followed by
// CR LF, so that the writer copies a block whole. The text and the table of
// lines are shared between copies of a project until one of them changes.
class ProjectImage {
 public:
  ProjectImage();

  // Text of element [row, field] (field from 0) of an integer block.
  QStringView Cell(const BlockSpec& block, int row, int field) const {
    return Line(block.ImageFirst + row * block.Cols + field);
  }
  // Line index among the lines of the integer blocks (0..kImageIntegerLines-1).
  QStringView Line(int index) const {
    const ImageLine& l = lines_->at(static_cast<std::size_t>(index));
    return QStringView(text_).mid(l.Start(), l.Length());
  }
  // The lines of a block, for converting it: a line that is Known was a plain
  // decimal integer when it was built or read (the reader recognises them as it
  // splits the file, so that converting does not go over the text twice); the
  // others are converted from their text.
  const ImageLine* LinesOf(const BlockSpec& block) const {
    return &lines_->at(static_cast<std::size_t>(block.ImageFirst));
  }

  // True when the block's lines follow one another in the text, each followed
  // by CR LF and nothing else, so that WholeBlockText is the block as written.
  bool IsWholeBlock(const BlockSpec& block) const {
    return whole_.at(static_cast<std::size_t>(block.Block));
  }
  QStringView WholeBlockText(const BlockSpec& block) const;

  // What a read leaves: the decoded file text, the place of every line of the
  // integer blocks in it, and which blocks are whole.
  using WholeBlocks = std::array<bool, kProjectBlockCount + 1>;
  void SetRead(const QString& fileText, std::vector<ImageLine> lines, const WholeBlocks& whole);

  // Any text for one line (hand-made images in tests).
  void SetLine(int index, const QString& text);

  bool operator==(const ProjectImage& other) const;

 private:
  friend class ImageBuilder;
  QString text_;
  std::shared_ptr<const std::vector<ImageLine>> lines_;
  WholeBlocks whole_{};
};

// Writes the lines of the integer blocks in file order.
class ImageBuilder {
 public:
  ImageBuilder();
  void AppendInt(int value) {
    if (lines_.size() >= static_cast<std::size_t>(kImageIntegerLines)) Overflow();
    if (used_ + kWidest > capacity_) Grow();
    char16_t* o = out_ + used_;
    qsizetype length = 0;
    if (value >= 0 && value < 10) {
      o[0] = static_cast<char16_t>(u'0' + value);
      length = 1;
    } else {
      length = WriteDigits(value, o);
    }
    lines_.push_back(ImageLine::Int(used_, value));
    o[length] = u'\r';
    o[length + 1] = u'\n';
    used_ += length + 2;
  }
  // Hands the lines over; every integer block must have been built.
  void Finish(ProjectImage& image);

 private:
  // Eleven characters for the widest integer and two for CR LF.
  static constexpr qsizetype kWidest = 13;
  [[noreturn]] static void Overflow();
  void Grow();
  static qsizetype WriteDigits(int value, char16_t* out);
  QString text_;
  char16_t* out_ = nullptr;
  qsizetype used_ = 0;
  qsizetype capacity_ = 0;
  std::vector<ImageLine> lines_;
};

// Names a line of the file for messages: "一般事項「設計者名」",
// "1階X方向の面材耐力壁 3番目のX1", "1階の室名 2番目の室名".
QString FieldNameOfLine(int line);

// Why a file could not be read, applied or written: the line of the file (from
// 1; 0 for the file as a whole) and the reason in the user's words.
struct ProjectFileError {
  int Line = 0;
  QString Reason;
};

// Integers of the file: leading blanks and one sign are allowed, nothing after
// the digits, and the value must fit a signed 32-bit integer.
bool ParseFileInt(QStringView text, int* value);
// A text of the file as a message quotes it: 「…」, cut after 40 characters.
QString QuotedFileText(QStringView text);

// Shared by the conversions of the block table.
struct LoadContext {
  const ProjectImage* Image = nullptr;
  ProjectFileError Error;
  // Takes the integer of element [row, field] of an integer block; on failure
  // records the error with its line and returns false.
  bool Int(const BlockSpec& block, int row, int field, int* value);
  // Refuses a plan position of element [row, field] farther than
  // kPlanPositionLimit from 0, as Int refuses a text.
  bool Position(const BlockSpec& block, int row, int field, int value);
  bool Fail(int line, const QString& reason);
};
