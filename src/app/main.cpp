// The program's entry: set up the application, create the windows in their
// start-up order and run the message loop until the main window closes.

#include <QApplication>

#include "app/Unit_Main.h"
#include "app/Unit_Startup.h"
#include "print/PrintTarget.h"
#include "ui/Unit_PrintTargets.h"
#include "ui/Unit_UiServices.h"

int ProgramMain(int argc, char** argv) {
  QApplication app(argc, argv);
  StartApplication(app);
  QtUiServices services;
  SetUiServices(&services);
  SetPrintTargetOpener(&OpenSharedPrinterTarget);
  CreateApplicationWindows();
  return app.exec();
}

int main(int argc, char** argv) { return ProgramMain(argc, argv); }
