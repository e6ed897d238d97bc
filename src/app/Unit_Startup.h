#pragma once
// What the program sets up before its first window: the application's title,
// faces and font (InitApplication), the Japanese locale, Qt's own Japanese
// texts for its standard dialogs, and the program's icon.

class QApplication;
class QCoreApplication;
class QIcon;

// Loads Qt's Japanese translations (qtbase_ja from Qt's translations folder),
// so that the buttons of the message boxes and the file dialogs read はい,
// いいえ, キャンセル, 開く, 保存, and after them the program's own texts for
// the few that catalogue lacks (the file dialogs' フォルダー). Returns false
// when Qt's are not installed; the dialogs then speak English.
bool InstallQtJapaneseTranslations(QCoreApplication& app);

// Makes Japanese the program's locale, whatever the machine's: Qt's dialogs
// take from it their dates and the names of file types. The program's own
// number texts never follow a locale.
void SetJapaneseLocale();

// The program's own icon: a house with a braced wall, drawn at the sizes a
// window system asks for.
QIcon ProgramIcon();

// Everything above, in that order. Called once by the program and by the test
// programs before any window exists.
void StartApplication(QApplication& app);
