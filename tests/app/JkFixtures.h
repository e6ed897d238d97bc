#pragma once
// Project files for the tests: the hand-made fixture and variants of it with
// one line replaced.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringEncoder>

#include "TestSupport.h"

inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// known_values.jk2: known values in every kind of block (see make_known_values.py).
inline QByteArray KnownValues() { return FileBytes(TestDataPath(QStringLiteral("known_values.jk2"))); }

inline QByteArray Cp932(const QString& text) {
  QStringEncoder e("windows-31j");
  return e.encode(text);
}

// The bytes of a file split into its lines (without their CR LF).
inline QList<QByteArray> Lines(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QByteArray& l : lines)
    if (l.endsWith('\r')) l.chop(1);
  return lines;
}

inline QByteArray JoinCrLf(const QList<QByteArray>& lines) {
  QByteArray out;
  for (const QByteArray& l : lines) out += l + "\r\n";
  return out;
}

// The file with one line (from 1) replaced.
inline QByteArray WithLine(const QByteArray& bytes, int line, const QByteArray& text) {
  QList<QByteArray> lines = Lines(bytes);
  lines[line - 1] = text;
  return JoinCrLf(lines);
}
