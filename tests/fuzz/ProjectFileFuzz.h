#pragma once
// One input of the project-file fuzzer, shared by the libFuzzer target and by
// the test that replays the seed corpus.
//
// The first byte chooses how the rest is taken:
//   even: the rest is a whole project file;
//   odd:  the rest is a list of line edits on a good project file (the
//         hand-made fixture): two bytes of line number (big-endian, taken
//         modulo the file's lines), one byte of length, then that many bytes
//         that replace the line (they may hold line ends or a 0x1A).
// Whatever is read must either be refused with a line within the file and a
// reason, or convert, build and encode; a project that loaded must load again
// from what it writes, and write the same bytes again.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/ProjectData.h"
#include "file/ProjectFile.h"
#include "model/ProjectImage.h"

namespace fuzz {

// The good project file and where each of its lines starts.
struct Base {
  QByteArray bytes;
  std::vector<qsizetype> lineStart;  // kProjectFileLines + 1 entries
};

inline const Base& BaseFile(const QString& path) {
  static const Base base = [&] {
    Base b;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly)) b.bytes = f.readAll();
    b.lineStart.push_back(0);
    for (qsizetype i = 0; i < b.bytes.size(); ++i)
      if (b.bytes[i] == '\n') b.lineStart.push_back(i + 1);
    return b;
  }();
  return base;
}

inline QByteArray MakeFile(const std::uint8_t* data, std::size_t size, const Base& base) {
  if (size == 0) return {};
  if (data[0] % 2 == 0) return QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
  if (base.lineStart.size() != static_cast<std::size_t>(kProjectFileLines) + 1) return {};
  // The edits, by line; a later edit of the same line wins.
  std::map<int, QByteArrayView> edits;
  std::size_t i = 1;
  while (i + 3 <= size) {
    const int line = ((data[i] << 8) | data[i + 1]) % kProjectFileLines;
    const std::size_t n = std::min<std::size_t>(data[i + 2], size - i - 3);
    edits[line] = QByteArrayView(reinterpret_cast<const char*>(data + i + 3), qsizetype(n));
    i += 3 + n;
  }
  QByteArray out;
  out.reserve(base.bytes.size() + qsizetype(size));
  qsizetype from = 0;
  for (const auto& [line, text] : edits) {
    const qsizetype start = base.lineStart[static_cast<std::size_t>(line)];
    const qsizetype end = base.lineStart[static_cast<std::size_t>(line) + 1];
    out.append(base.bytes.constData() + from, start - from);
    out.append(text);
    out.append("\r\n");
    from = end;
  }
  out.append(base.bytes.constData() + from, base.bytes.size() - from);
  return out;
}

struct Outcome {
  bool loaded = false;
  std::string broken;  // empty while every property holds
};

inline Outcome Load(const QByteArray& file, ProjectData& p) {
  Outcome o;
  ResetProjectData(p);
  ProjectFileError error;
  o.loaded = ReadProjectText(file, p, &error) && ApplyLoadedProject(p, &error);
  if (!o.loaded) {
    if (error.Line < 0 || error.Line > kProjectFileLines) o.broken = "error line out of the file";
    else if (error.Reason.isEmpty()) o.broken = "error without a reason";
    else if (ProjectFileErrorText(error).isEmpty()) o.broken = "empty error text";
  }
  return o;
}

inline Outcome RunInput(const std::uint8_t* data, std::size_t size, const QString& basePath) {
  const QByteArray file = MakeFile(data, size, BaseFile(basePath));
  // Two projects kept from input to input: a load replaces everything the
  // properties look at.
  static const auto projects = std::make_unique<ProjectData[]>(2);
  ProjectData* p = &projects[0];
  ProjectData* q = &projects[1];
  Outcome o = Load(file, *p);
  if (!o.loaded || !o.broken.empty()) return o;

  BuildImageFromProject(*p);
  QByteArray first;
  ProjectFileError error;
  if (!EncodeProjectText(*p, &first, &error)) {
    o.broken = "a loaded project cannot be written: " + error.Reason.toStdString();
    return o;
  }
  const Outcome again = Load(first, *q);
  if (!again.loaded) {
    o.broken = "what a loaded project writes does not load";
    return o;
  }
  BuildImageFromProject(*q);
  QByteArray second;
  if (!EncodeProjectText(*q, &second, &error) || second != first)
    o.broken = "a second save writes other bytes";
  return o;
}

}  // namespace fuzz
