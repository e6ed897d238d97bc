#include "file/ProjectFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/ProjectData.h"

namespace {

// The code page of the file, as Windows has it (NEC and IBM extensions, the
// wave dash as U+FF5E).
constexpr const char* kCodec = "windows-31j";

// ICU's "windows-31j" follows IBM's table for three control codes: it decodes
// the byte 0x1C as U+007F and 0x7F as U+001A (and 0x1A, the end mark, as
// U+001C), where Windows keeps them as they are. The reader and the writer put
// that right, so that a text holds what Windows would read.
void FixDecodedControls(QString& text) {
  for (QChar& c : text) {
    if (c.unicode() == 0x7F)
      c = QChar(0x1C);
    else if (c.unicode() == 0x1A)
      c = QChar(0x7F);
  }
}

// A character as the codec is to be given it (after the check that refuses
// U+001A, which would write the end mark).
QChar ToCodec(QChar c) {
  switch (c.unicode()) {
    case 0x1C: return QChar(0x7F);
    case 0x7F: return QChar(0x1A);
    default: return MapToCp932(c);
  }
}

// The bytes up to a byte 0x1A, which ends the file.
qsizetype EndMark(const QByteArray& bytes) {
  const char* data = bytes.constData();
  if (const void* sub = std::memchr(data, 0x1A, static_cast<std::size_t>(bytes.size())))
    return static_cast<const char*>(sub) - data;
  return bytes.size();
}

// The end of line 50,055 within the first `end` bytes, or `end`. (Neither CR,
// LF nor 0x1A occurs inside a CP932 character, so the bytes can be cut before
// decoding.)
qsizetype EndOfLastLine(const QByteArray& bytes, qsizetype end) {
  const char* data = bytes.constData();
  constexpr qsizetype kChunk = 4096;
  qsizetype pos = 0;
  int lines = 0;
  while (pos < end) {
    const qsizetype n = std::min(kChunk, end - pos);
    const int inChunk = static_cast<int>(std::count(data + pos, data + pos + n, '\n'));
    if (lines + inChunk >= kProjectFileLines) {
      for (qsizetype i = pos;; ++i)
        if (data[i] == '\n' && ++lines == kProjectFileLines) return i + 1;
    }
    lines += inChunk;
    pos += n;
  }
  return end;
}

// The first line (from 1) of the bytes that does not decode.
int FirstUndecodableLine(QByteArrayView bytes) {
  int line = 1;
  qsizetype pos = 0;
  while (pos <= bytes.size()) {
    qsizetype lf = bytes.indexOf('\n', pos);
    if (lf < 0) lf = bytes.size();
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    const QString decoded = decoder.decode(bytes.sliced(pos, lf - pos));
    if (decoder.hasError()) return line;
    pos = lf + 1;
    ++line;
  }
  return 0;
}

// Walks the decoded text line by line. A line ends at LF; its value ends at
// the first CR in it (or at the LF).
class LineCursor {
 public:
  explicit LineCursor(const QString& text)
      : data_(reinterpret_cast<const char16_t*>(text.constData())), size_(text.size()) {}

  // The next value: its place in the text, and whether it was followed by
  // exactly CR LF.
  bool Next(qsizetype* start, qsizetype* length, bool* crlf) {
    if (pos_ >= size_) return false;
    const char16_t* p = data_ + pos_;
    const char16_t* end = data_ + size_;
    const char16_t* lf = std::find(p, end, u'\n');
    const char16_t* cr = std::find(p, lf, u'\r');
    *start = pos_;
    *length = cr - p;
    *crlf = lf != end && cr + 1 == lf;
    pos_ = lf == end ? size_ : (lf - data_) + 1;
    ++lines_;
    return true;
  }
  // The lines of an integer block: appends `count` lines to `out`, recognising
  // at once the usual form of such a line (an optional minus sign, one to nine
  // digits without a leading zero, CR LF) and its value; clears *whole when a
  // line is not followed by exactly CR LF. False when the text ends first.
  bool NextInts(int count, std::vector<ImageLine>& out, bool* whole) {
    const char16_t* const data = data_;
    const int before = lines_;
    qsizetype pos = pos_;
    for (int i = 0; i < count; ++i) {
      // Away from the end of the text the twelve characters a sign, nine
      // digits and CR LF may take are there to look at.
      if (size_ - pos >= 12) {
        const char16_t* q = data + pos;
        // Most lines hold a zero or a coordinate of two or three digits.
        const unsigned d0 = static_cast<unsigned>(q[0] - u'0');
        if (d0 < 10u) {
          if (q[1] == u'\r' && q[2] == u'\n') {
            out.push_back(ImageLine::Int(pos, static_cast<int>(d0)));
            pos += 3;
            continue;
          }
          const unsigned d1 = static_cast<unsigned>(q[1] - u'0');
          const unsigned d2 = static_cast<unsigned>(q[2] - u'0');
          if (d0 != 0 && d1 < 10u && d2 < 10u && q[3] == u'\r' && q[4] == u'\n') {
            out.push_back(ImageLine::Int(pos, static_cast<int>(d0 * 100 + d1 * 10 + d2)));
            pos += 5;
            continue;
          }
          if (d0 != 0 && d1 < 10u && q[2] == u'\r' && q[3] == u'\n') {
            out.push_back(ImageLine::Int(pos, static_cast<int>(d0 * 10 + d1)));
            pos += 4;
            continue;
          }
        }
        const bool negative = *q == u'-';
        q += negative;
        const char16_t* digits = q;
        int v = 0;
        for (unsigned d; (d = static_cast<unsigned>(*q - u'0')) < 10u && q - digits < 9; ++q)
          v = v * 10 + static_cast<int>(d);
        const qsizetype n = q - digits;
        // Only the plain form: no leading zero, no minus before a zero.
        const bool plain = n == 1 ? !(negative && v == 0) : (n > 1 && digits[0] != u'0');
        if (plain && q[0] == u'\r' && q[1] == u'\n') {
          out.push_back(ImageLine::Int(pos, negative ? -v : v));
          pos = (q - data) + 2;
          continue;
        }
      }
      pos_ = pos;
      lines_ = before + i;
      qsizetype start = 0, length = 0;
      bool crlf = false;
      if (!Next(&start, &length, &crlf)) return false;
      out.push_back(ImageLine::Text(start, length));
      *whole = *whole && crlf;
      pos = pos_;
    }
    pos_ = pos;
    lines_ = before + count;
    return true;
  }
  int Lines() const { return lines_; }

 private:
  const char16_t* data_;
  qsizetype size_;
  qsizetype pos_ = 0;
  int lines_ = 0;
};

ProjectFileError ShortFile(int lines) {
  return {0, QStringLiteral("ファイルが%1行しかありません（ホルンダのファイルは%2行です）")
                 .arg(lines)
                 .arg(kProjectFileLines)};
}

}  // namespace

bool ReadProjectText(const QByteArray& bytes, ProjectData& p, ProjectFileError* error) {
  // Decode all up to the end mark; only when that fails look whether the fault
  // lies beyond line 50,055, where nothing is read.
  QByteArrayView readable(bytes.constData(), EndMark(bytes));
  QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
  QString text = decoder.decode(readable);
  bool undecodable = decoder.hasError();
  if (undecodable) {
    const qsizetype cut = EndOfLastLine(bytes, readable.size());
    if (cut < readable.size()) {
      readable = readable.first(cut);
      QStringDecoder again(kCodec, QStringConverter::Flag::Stateless);
      text = again.decode(readable);
      undecodable = again.hasError();
    }
  }
  if (std::memchr(readable.data(), 0x1C, static_cast<std::size_t>(readable.size())) ||
      std::memchr(readable.data(), 0x7F, static_cast<std::size_t>(readable.size())))
    FixDecodedControls(text);
  if (undecodable) {
    if (error)
      *error = {FirstUndecodableLine(readable),
                QStringLiteral("シフトJIS（CP932）の文字として読めないバイトがあります")};
    return false;
  }

  LineCursor cursor(text);
  qsizetype start = 0, length = 0;
  bool crlf = false;
  auto next = [&] { return cursor.Next(&start, &length, &crlf); };
  // Most texts outside the integer blocks read "0": they share one string.
  const QString zero = QStringLiteral("0");
  auto value = [&] {
    if (length == 1 && text[start] == u'0') return zero;
    return QString(text.constData() + start, length);
  };

  std::vector<ImageLine> imageLines;
  imageLines.reserve(static_cast<std::size_t>(kImageIntegerLines));
  ProjectImage::WholeBlocks wholeBlocks{};
  for (const BlockSpec& b : ProjectBlocks()) {
    switch (b.Kind) {
      case BlockKind::GeneralItems:
      case BlockKind::ItemCounts: {
        auto& texts = b.Kind == BlockKind::GeneralItems ? p.GeneralItemsText : p.ItemCountsText;
        for (QString& slot : texts) {
          if (!next()) break;
          slot = value();
        }
        break;
      }
      case BlockKind::Texts: {
        RoomLabelList& list = b.Texts(p);
        for (int r = 0; r < b.Rows; ++r)
          for (int f = 0; f < b.Cols; ++f) {
            if (!next()) break;
            list.at(static_cast<std::size_t>(r)).Field(f) = value();
          }
        break;
      }
      case BlockKind::Integers: {
        // The integer blocks come in file order: their lines one after the other.
        bool whole = true;
        cursor.NextInts(b.Lines(), imageLines, &whole);
        wholeBlocks[static_cast<std::size_t>(b.Block)] = whole;
        break;
      }
    }
    if (cursor.Lines() < b.FirstLine + b.Lines() - 1) {
      if (error) *error = ShortFile(cursor.Lines());
      return false;
    }
  }
  p.Image.SetRead(text, std::move(imageLines), wholeBlocks);
  return true;
}

bool ReadProjectFile(const QString& path, ProjectData& p, ProjectFileError* error) {
  auto fail = [&](const QString& reason) {
    if (error) *error = {0, reason};
    return false;
  };
  // Opened without waiting, so that a named pipe with no writer cannot hold the
  // program; what is not a regular file is refused before anything is read.
  const QByteArray name = QFile::encodeName(path);
  const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(QStringLiteral("ファイルを開けません（%1）").arg(qt_error_string(errno)));
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return fail(QStringLiteral("通常のファイルではありません（フォルダー、名前付きパイプ、装置などは開けません）"));
  }
  const QString tooLarge = QStringLiteral("ファイルが大きすぎます（ホルンダのファイルは%1 MBを超えません）")
                               .arg(kMaxProjectFileBytes / (1024 * 1024));
  if (st.st_size > kMaxProjectFileBytes) {
    ::close(fd);
    return fail(tooLarge);
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return fail(QStringLiteral("ファイルを開けません（%1）").arg(file.errorString()));
  }
  // Bounded, also for a file that grows while it is read.
  const QByteArray bytes = file.read(kMaxProjectFileBytes + 1);
  if (file.error() != QFileDevice::NoError)
    return fail(QStringLiteral("ファイルを読めません（%1）").arg(file.errorString()));
  if (bytes.size() > kMaxProjectFileBytes) return fail(tooLarge);
  return ReadProjectText(bytes, p, error);
}

bool LoadProjectFile(const QString& path, const ProjectData& current, ProjectData& loaded,
                     ProjectFileError* error) {
  loaded = current;
  ResetProjectData(loaded);
  return ReadProjectFile(path, loaded, error) && ApplyLoadedProject(loaded, error);
}

QChar MapToCp932(QChar c) {
  switch (c.unicode()) {
    case 0x301C: return QChar(0xFF5E);  // 〜 → ～
    case 0x2212: return QChar(0xFF0D);  // − → －
    case 0x2016: return QChar(0x2225);  // ‖ → ∥
    case 0x00A2: return QChar(0xFFE0);  // ¢ → ￠
    case 0x00A3: return QChar(0xFFE1);  // £ → ￡
    case 0x00AC: return QChar(0xFFE2);  // ¬ → ￢
    default: return c;
  }
}

namespace {

// The text of element [row, field] of any block, as the image holds it.
QStringView ValueAt(const ProjectData& p, const BlockSpec& b, int row, int field) {
  switch (b.Kind) {
    case BlockKind::GeneralItems: return p.GeneralItemsText.at(static_cast<std::size_t>(row));
    case BlockKind::ItemCounts: return p.ItemCountsText.at(static_cast<std::size_t>(row));
    case BlockKind::Texts:
      return b.Texts(const_cast<ProjectData&>(p)).at(static_cast<std::size_t>(row)).Field(field);
    case BlockKind::Integers: return p.Image.Cell(b, row, field);
  }
  return {};
}

QString CharName(QChar c) {
  if (c.unicode() < 0x20 || c.isSurrogate() || c.unicode() == 0x7F)
    return QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
  return QString(c);
}

// Appends one value, mapped, and its line end. A line break or a 0x1A (which
// ends a file on reading) is refused.
bool AppendValue(QString& out, QStringView value, int line, ProjectFileError* error) {
  for (QChar c : value) {
    if (c == u'\r' || c == u'\n') {
      if (error)
        *error = {line, QStringLiteral("%1に改行が含まれています").arg(FieldNameOfLine(line))};
      return false;
    }
    if (c.unicode() == 0x1A) {
      if (error)
        *error = {line, QStringLiteral("%1に、ファイルに保存できない文字（%2）があります")
                            .arg(FieldNameOfLine(line), CharName(c))};
      return false;
    }
    out.append(ToCodec(c));
  }
  out.append(u"\r\n");
  return true;
}

// After the whole text failed to encode: the first value that cannot be
// encoded, with its first offending character.
ProjectFileError FindUnencodable(const ProjectData& p) {
  for (const BlockSpec& b : ProjectBlocks())
    for (int r = 0; r < b.Rows; ++r)
      for (int f = 0; f < b.Cols; ++f) {
        const QStringView v = ValueAt(p, b, r, f);
        QString mapped;
        mapped.reserve(v.size());
        for (QChar c : v) mapped.append(ToCodec(c));
        QStringEncoder whole(kCodec, QStringConverter::Flag::Stateless);
        const QByteArray encoded = whole.encode(mapped);
        if (!whole.hasError()) continue;
        QString bad;
        for (qsizetype i = 0; i < mapped.size() && bad.isEmpty(); ++i) {
          const qsizetype n = mapped[i].isHighSurrogate() && i + 1 < mapped.size() ? 2 : 1;
          QStringEncoder one(kCodec, QStringConverter::Flag::Stateless);
          const QByteArray bytes = one.encode(QStringView(mapped).mid(i, n));
          if (one.hasError())
            bad = n == 2 ? mapped.mid(i, 2) : CharName(mapped[i]);
          i += n - 1;
        }
        const int line = b.LineOf(r, f);
        return {line, QStringLiteral("%1に、ファイルに保存できない文字（%2）があります")
                          .arg(FieldNameOfLine(line), bad)};
      }
  return {0, QStringLiteral("ファイルに保存できない文字があります")};
}

}  // namespace

bool EncodeProjectText(const ProjectData& p, QByteArray* bytes, ProjectFileError* error) {
  QString out;
  out.reserve(qsizetype(kProjectFileLines) * 6);
  for (const BlockSpec& b : ProjectBlocks()) {
    if (b.Kind == BlockKind::Integers && p.Image.IsWholeBlock(b)) {
      out.append(p.Image.WholeBlockText(b));
      continue;
    }
    for (int r = 0; r < b.Rows; ++r)
      for (int f = 0; f < b.Cols; ++f)
        if (!AppendValue(out, ValueAt(p, b, r, f), b.LineOf(r, f), error)) return false;
  }
  QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
  QByteArray encoded = encoder.encode(out);
  if (encoder.hasError()) {
    if (error) *error = FindUnencodable(p);
    return false;
  }
  *bytes = std::move(encoded);
  return true;
}

bool WriteProjectFile(const QString& path, const ProjectData& p, QString* error) {
  QByteArray bytes;
  ProjectFileError refused;
  if (!EncodeProjectText(p, &bytes, &refused)) {
    if (error) *error = refused.Reason;
    return false;
  }
  QSaveFile file(path);
  auto fail = [&](const QString& what) {
    if (error) *error = QStringLiteral("%1（%2）").arg(what, file.errorString());
    file.cancelWriting();
    return false;
  };
  if (!file.open(QIODevice::WriteOnly)) return fail(QStringLiteral("ファイルを作成できません"));
  if (file.write(bytes) != bytes.size()) return fail(QStringLiteral("ファイルに書き込めません"));
  if (!file.commit()) {
    if (error) *error = QStringLiteral("ファイルに書き込めません（%1）").arg(file.errorString());
    return false;
  }
  return true;
}
