#include "app/Unit_FileCommands.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <memory>

#include "file/ChangeGuard.h"
#include "model/ProjectData.h"
#include "file/ProjectFile.h"
#include "model/UiServices.h"
#include "app/Unit_Ippan.h"
#include "app/Unit_Main.h"
#include "app/Unit_ProjectForms.h"
#include "walls/Unit_Wall.h"
#include "walls/WallSpecs.h"

const QString kProjectFileFilter = QStringLiteral("ホルンダファイル (*.jk2)");

namespace {

const QString kSuffix = QStringLiteral(".jk2");
const QString kCaption = QStringLiteral(" ホルンダ");

QString PlanName() { return Form_Ippan->Edit3->text(); }

void SetFrameCaption(const QString& caption) {
  if (Form_Main) Form_Main->SetCaption(caption);
}

// The folder the dialogs start in: that of the current file, if any.
QString CurrentFolder() {
  if (Project.CurrentFileName.isEmpty()) return {};
  return QFileInfo(Project.CurrentFileName).absolutePath();
}

// Asks for the file to save to, proposing the plan name followed by ".jk2".
// Adds ".jk2" when the user typed no such suffix, and then asks before
// replacing a file of that name (the dialog itself asked about the name it
// returned). Empty when the user cancelled.
QString ChooseSavePath(const QString& planName) {
  QString proposed = planName + kSuffix;
  if (const QString folder = CurrentFolder(); !folder.isEmpty())
    proposed = QDir(folder).filePath(proposed);
  QString path = Ui().SaveFileName(QString(), kProjectFileFilter, proposed);
  if (path.isEmpty()) return {};
  if (!path.endsWith(kSuffix, Qt::CaseInsensitive)) {
    path += kSuffix;
    if (QFileInfo::exists(path)) {
      const MsgResult answer =
          Ui().Message(QStringLiteral("%1 は既にあります。\r上書きしますか？").arg(path), kAppTitle,
                       MsgIcon::Question, MsgButtons::YesNo);
      if (answer != MsgResult::Yes) return {};
    }
  }
  return QFileInfo(path).absoluteFilePath();
}

// Writes the image (already built) to path; reports a failure. A project
// written is unchanged from here on.
bool WriteTo(const QString& path) {
  QString error;
  if (WriteProjectFile(path, Project, &error)) {
    MarkSaved(Project);
    return true;
  }
  Ui().Message(QStringLiteral("保存できませんでした。\r%1\r%2").arg(path, error), kAppTitle,
               MsgIcon::Error);
  return false;
}

// Saves through the save dialog: on success the chosen file becomes the
// current one and the caption shows it.
bool SaveThroughDialog(const QString& planName) {
  const QString path = ChooseSavePath(planName);
  if (path.isEmpty() || !WriteTo(path)) return false;
  Project.CurrentFileName = path;
  SetFrameCaption(CaptionWithFile(path));
  return true;
}

// Saves the built image to the current file, or through the dialog.
bool SaveToCurrentOrAsk(const QString& planName) {
  if (!Project.CurrentFileName.isEmpty()) return WriteTo(Project.CurrentFileName);
  return SaveThroughDialog(planName);
}

// A question whether to save, with its title; the icon and the buttons are
// those of every such question (Yes, No, キャンセル).
MsgResult AskToSave(const QString& question, const QString& title) {
  return Ui().Message(question, title, MsgIcon::Question, MsgButtons::YesNoCancel);
}

// Before 新規ファイル and 既存ファイル discard the project: when it changed since
// it was opened, saved or created (the general items as the window shows
// them count), asks whether to save it. Yes saves as 上書保存 does; true when
// the command may go on (nothing changed, No, or Yes and the project was
// saved), false when it is to stop with everything as it was.
bool SaveChangesFirst() {
  if (Form_Ippan) NoteGeneralItems(Project, Form_Ippan->ReadInput());
  if (!ChangedSinceSaved(Project)) return true;
  // Titled with the caption of a window without a file: the program goes on.
  const MsgResult answer = AskToSave(QStringLiteral(" 変更を保存しますか？ "), kCaption);
  if (answer == MsgResult::Cancel) return false;
  if (answer == MsgResult::No) return true;
  return SaveProjectCommand();
}

}  // namespace

QString CaptionWithFile(const QString& path) { return kCaption + path; }

void NewProjectCommand() {
  if (!SaveChangesFirst()) return;
  SetFrameCaption(kCaption);
  ResetProjectData(Project);
  ShowResultWindowsAsAtStart();
  Project.CurrentFileName.clear();
  ShowFormMaximized(Form_Ippan);
  Project.StoreyCount = 2;
  // The new-project items are the program's, not the user's: no range check runs on them.
  const GeneralItemsInput items = NewProjectGeneralItems();
  Form_Ippan->ShowLoadedItems(items, CheckedTextsOf(items));
  // The specification lists of a new project: item 0 of all twelve.
  PickFirstWallSpecs(Project.WallWindow, true);
  if (Form_Wall) Form_Wall->RefreshDefinitionsFromState();
  StartUnchanged(Project, Form_Ippan->ReadInput());
}

void OpenProjectCommand() {
  if (!SaveChangesFirst()) return;
  const QString chosen = Ui().OpenFileName(QString(), kProjectFileFilter, CurrentFolder());
  if (chosen.isEmpty()) return;
  const QString path = QFileInfo(chosen).absoluteFilePath();

  auto loaded = std::make_unique<ProjectData>();
  ProjectFileError error;
  if (!LoadProjectFile(path, Project, *loaded, &error)) {
    Ui().Message(QStringLiteral("ファイルを読み込めませんでした。\r%1\r%2")
                     .arg(path, ProjectFileErrorText(error)),
                 kAppTitle, MsgIcon::Error);
    return;
  }
  if (QMdiSubWindow* sub = Form_Main ? Form_Main->SubWindowOf(Form_Ippan) : nullptr)
    sub->showMaximized();
  InstallLoadedProject(*loaded);
  ShowResultWindowsAsAtStart();
  Project.CurrentFileName = path;
  SetFrameCaption(CaptionWithFile(path));
  StartUnchanged(Project, Form_Ippan->ReadInput());
}

bool SaveProjectCommand() {
  BuildProjectImage();
  const QString plan = PlanName();
  if (plan.isEmpty()) {
    Ui().ShowMessage(QStringLiteral("計画名が未入力です！（保存をキャンセルします）"));
    return false;
  }
  return SaveToCurrentOrAsk(plan);
}

bool SaveProjectAsCommand() {
  BuildProjectImage();
  const QString plan = PlanName();
  if (plan.isEmpty()) {
    Ui().ShowMessage(QStringLiteral("計画名がありません。保存をキャンセルします！"));
    return false;
  }
  return SaveThroughDialog(plan);
}

void PrinterSetupCommand() { Ui().PrinterSetup(); }

bool CloseQueryCommand() {
  const MsgResult answer =
      AskToSave(QStringLiteral(" 終了の前に保存しますか？ "), QStringLiteral("　 ホルンダ  の終了"));
  if (answer == MsgResult::Cancel) return false;
  if (answer == MsgResult::No) return true;
  BuildProjectImage();
  const QString plan = PlanName();
  if (plan.isEmpty()) {
    Ui().ShowMessage(QStringLiteral("計画名が未入力です！（保存をキャンセルします）"));
    return false;
  }
  return SaveToCurrentOrAsk(plan);
}
