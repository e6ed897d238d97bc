#pragma once
// The project file (".jk2"): the text image written out line for line, one value
// a line, 114 blocks, 50,055 lines, code page 932 (Shift-JIS as Windows has it),
// every line ended by CR LF.
//
// Reading accepts lines ended by LF alone, files longer than 50,055 lines (the
// rest is never read) and a byte 0x1A as the end of the file. The whole file is
// decoded with one converter and then split into lines; the whole image is
// encoded with one converter.

#include <QByteArray>
#include <QString>

#include "file/ProjectImage.h"

struct ProjectData;

// Reads the bytes of a project file into the image of p: GeneralItemsText,
// ItemCountsText, the text twins of the integer blocks and the room-name texts.
// Converts nothing (ApplyLoadedProject does). Fails, naming the line, on a byte
// sequence that is no CP932 text and on a file shorter than 50,055 lines.
bool ReadProjectText(const QByteArray& bytes, ProjectData& p, ProjectFileError* error);

// The largest file that is read: a project file has about half a megabyte,
// so a larger file is no project file and is refused unread.
constexpr qint64 kMaxProjectFileBytes = qint64(16) * 1024 * 1024;

// Reads the file at path into the image of p (as ReadProjectText). Refuses,
// without waiting and without reading, what is not a regular file (a folder,
// a named pipe, a device) and a file larger than kMaxProjectFileBytes.
bool ReadProjectFile(const QString& path, ProjectData& p, ProjectFileError* error);

// What opening a file does in the core: `loaded` becomes a copy of `current`
// with the project reset applied, the file is read into it and converted and
// checked (ApplyLoadedProject). `current` is not touched; on a fault `loaded`
// is to be thrown away.
bool LoadProjectFile(const QString& path, const ProjectData& current, ProjectData& loaded,
                     ProjectFileError* error);

// Maps the characters that input methods give for CP932's own characters
// (U+301C wave dash to U+FF5E, U+2212 minus to U+FF0D, U+2016 double bar to
// U+2225, U+00A2/U+00A3/U+00AC to U+FFE0/U+FFE1/U+FFE2).
QChar MapToCp932(QChar c);

// Encodes the image of p as the file's bytes. Every text is mapped as above and
// checked first: a text that holds a line break, or a character that CP932
// cannot encode, is refused with a message naming the field, and nothing is
// produced.
bool EncodeProjectText(const ProjectData& p, QByteArray* bytes, ProjectFileError* error);

// Writes the image of p to path through a QSaveFile: the file at path is
// replaced only once the new one is complete; a failure leaves it as it was.
// The error text is for the user (what failed and why).
bool WriteProjectFile(const QString& path, const ProjectData& p, QString* error);
