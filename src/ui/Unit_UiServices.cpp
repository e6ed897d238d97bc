#include "ui/Unit_UiServices.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPrinter>
#include <QPrinterInfo>
#include <map>

#include "ui/Unit_PrinterSetup.h"

namespace {

QWidget* DialogParent() { return QApplication::activeWindow(); }

MsgIcon IconOf(ReportKind kind) {
  switch (kind) {
    case ReportKind::Plain: return MsgIcon::None;
    case ReportKind::Information: return MsgIcon::Information;
    case ReportKind::Warning: return MsgIcon::Warning;
    case ReportKind::Error: return MsgIcon::Error;
  }
  return MsgIcon::None;
}

std::map<ModalForm, QPointer<QDialog>>& ModalDialogs() {
  static std::map<ModalForm, QPointer<QDialog>> dialogs;
  return dialogs;
}

// The file dialogs' list as Qt's model gives it, but with the sizes and the
// dates of change written in the program's locale: Qt writes those two in
// the machine's ("13 Dec 2026 01:02" on a machine set to C).
class TFileListInProgramLocale : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid() || (index.column() != 1 && index.column() != 3))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    const QLocale locale;
    if (index.column() == 3) return locale.toString(files->lastModified(source), QLocale::ShortFormat);
    if (files->isDir(source)) return QIdentityProxyModel::data(index, role);
    return locale.formattedDataSize(files->size(source));
  }
};

// Qt's own file dialog on every desktop (the one the program is tested with),
// its list in the program's locale.
void PrepareFileDialog(QFileDialog& dialog) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setProxyModel(new TFileListInProgramLocale(&dialog));
}

}  // namespace

void ShowReports(const Reports& reports, const QString& title) {
  for (const Report& r : reports) Ui().Message(r.Text, title, IconOf(r.Kind));
}

QPrinter& SharedPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

MsgResult QtUiServices::Message(const QString& text, const QString& title, MsgIcon icon,
                                MsgButtons buttons) {
  QMessageBox box(DialogParent());
  box.setWindowTitle(title);
  QString shown = text;
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
  box.setText(shown);
  switch (icon) {
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
  }
  switch (buttons) {
    case MsgButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case MsgButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MsgButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
    case MsgButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
  }
  switch (box.exec()) {
    case QMessageBox::Yes: return MsgResult::Yes;
    case QMessageBox::No: return MsgResult::No;
    case QMessageBox::Cancel: return MsgResult::Cancel;
    default: return buttons == MsgButtons::Ok ? MsgResult::Ok
                    : (buttons == MsgButtons::OkCancel ? MsgResult::Ok : MsgResult::Cancel);
  }
}

// The file dialogs are modal, so their answer (and the question whether to
// replace a file) comes before the command goes on.
QString QtUiServices::OpenFileName(const QString& title, const QString& filter, const QString& dir) {
  QFileDialog dialog(DialogParent(), title, dir, filter);
  PrepareFileDialog(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

QString QtUiServices::SaveFileName(const QString& title, const QString& filter, const QString& proposedName,
                                   const QString& defaultSuffix) {
  // The dialog asks before overwriting an existing file: Yes takes the name,
  // No returns to the dialog.
  QFileDialog dialog(DialogParent(), title, proposedName, filter);
  PrepareFileDialog(dialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setDefaultSuffix(defaultSuffix);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles().value(0);
}

bool QtUiServices::PrinterSetup() {
  TPrinterSetupDialog dialog(SharedPrinter(), QPrinterInfo::availablePrinterNames(), DialogParent());
  return dialog.exec() == QDialog::Accepted;
}

void SetModalDialog(ModalForm form, QDialog* dialog) { ModalDialogs()[form] = dialog; }

bool QtUiServices::RunModal(ModalForm form) {
  const auto it = ModalDialogs().find(form);
  QDialog* dialog = it == ModalDialogs().end() ? nullptr : it->second.data();
  return dialog && dialog->exec() == QDialog::Accepted;
}
