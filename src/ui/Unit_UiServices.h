#pragma once
// The real user-interface services: Qt's message boxes and dialogs.

#include "model/Report.h"
#include "model/UiServices.h"

class QDialog;
class QPrinter;

class QtUiServices : public UiServices {
 public:
  MsgResult Message(const QString& text, const QString& title, MsgIcon icon,
                    MsgButtons buttons) override;
  QString OpenFileName(const QString& title, const QString& filter, const QString& dir) override;
  QString SaveFileName(const QString& title, const QString& filter, const QString& proposedName,
                       const QString& defaultSuffix = QString()) override;
  bool PrinterSetup() override;
  // Shows the dialog registered for the form (SetModalDialog) and waits for it.
  bool RunModal(ModalForm form) override;
};

// The dialog that RunModal shows for a modal project form. The program
// registers each as it creates the windows; a form with none (or whose dialog
// is gone) gives false.
void SetModalDialog(ModalForm form, QDialog* dialog);

// The printer chosen in the printer-setup dialog; every sheet prints on it.
QPrinter& SharedPrinter();

// Shows what a routine reported, in order, through the seam: each text in a
// message box titled as given, with the icon of its kind.
void ShowReports(const Reports& reports, const QString& title = kAppTitle);
