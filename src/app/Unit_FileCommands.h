#pragma once
// The file commands of the main menu and the question before the program ends.
// Every dialog and message goes through the Ui() seam.

#include <QString>

// The dialogs' filter and the file name's suffix.
extern const QString kProjectFileFilter;  // "ホルンダファイル (*.jk2)"

// 新規ファイル and 既存ファイル first ask " 変更を保存しますか？ " (titled " ホルンダ")
// when the project changed since it was opened, saved or created: Yes saves as 上書保存 does (a
// save refused or cancelled stops the command), No goes on, キャンセル stops it
// with everything as it was.
//
// 新規ファイル: a new project; the general-items window shows the new-project
// texts (their change checks run), no file is current any more and the result
// windows are emptied as at start.
void NewProjectCommand();

// 既存ファイル: asks for a file first (a cancelled dialog changes nothing), reads
// it into a reset copy of the project and puts it in place only when the whole
// file has been read, converted and checked; a bad file is reported naming the
// line, and the project, the windows and the caption stay as they were. An
// opened project empties the result windows as at start.
void OpenProjectCommand();

// 上書保存: writes the file last opened or saved; with none, asks for a name.
// Returns true when the project was written.
bool SaveProjectCommand();

// 名付けて保存: always asks for a name. Returns true when the project was written.
bool SaveProjectAsCommand();

// 印刷設定: the printer-setup dialog; what is chosen there stays chosen.
void PrinterSetupCommand();

// The question before the program ends: true when it may end (No, or Yes and
// the project was saved); Cancel, an empty plan name, a cancelled save dialog
// or a failed save keep it running.
bool CloseQueryCommand();

// The caption of the frame with a file: " ホルンダ" followed by its path.
QString CaptionWithFile(const QString& path);
