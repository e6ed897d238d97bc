#pragma once
// Project files for the tests: the hand-made fixture and variants of it with
// one line replaced.

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringEncoder>
#include <csignal>
#include <sys/resource.h>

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

// While it lives, no file of the process may grow beyond `bytes`, root or not:
// a write past that fails as it does on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    if (getrlimit(RLIMIT_FSIZE, &old_) != 0) return;
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
  }
  ~FileSizeLimit() {
    if (ok_) setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit old_{};
  void (*oldHandler_)(int) = SIG_DFL;
  bool ok_ = false;
};
