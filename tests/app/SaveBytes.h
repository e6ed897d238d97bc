// What a save of the project would write now, taken from the save itself (the image built and encoded from a copy of
// the project, with the general items as their window shows them), not from the record the program keeps.

#pragma once

#include <QByteArray>
#include <QList>
#include <algorithm>
#include <memory>
#include <string>

#include "app/Unit_Ippan.h"
#include "file/ProjectFile.h"
#include "file/ProjectImageWindows.h"
#include "model/ProjectData.h"

inline QByteArray SaveBytes() {
  auto copy = std::make_unique<ProjectData>(Project);
  BuildProjectImage(*copy, Form_Ippan->ReadInput());
  QByteArray bytes;
  ProjectFileError error;
  if (!EncodeProjectText(*copy, &bytes, &error)) return QByteArrayLiteral("unencodable: ") + error.Reason.toUtf8();
  return bytes;
}

// The first line (1-based) at which two saves differ, with both texts, for a failure's message.
inline std::string FirstDifference(const QByteArray& a, const QByteArray& b) {
  const QList<QByteArray> la = a.split('\n'), lb = b.split('\n');
  for (qsizetype i = 0; i < std::max(la.size(), lb.size()); ++i) {
    const QByteArray x = i < la.size() ? la[i].trimmed() : QByteArray("(none)");
    const QByteArray y = i < lb.size() ? lb[i].trimmed() : QByteArray("(none)");
    if (x != y) return "line " + std::to_string(i + 1) + ": " + x.toStdString() + " → " + y.toStdString();
  }
  return "no line differs";
}
