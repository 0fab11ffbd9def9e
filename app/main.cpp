#include "app/uHlavni.h"
#include "app/uKonfigurace.h"
#include "app/unApplication.h"
#include "app/unQtUserInterface.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uRekapitulace.h"
#include "items/framework/uREText.h"
#include "items/framework/uSouhrnnaPolozka.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "ui/controls/uSkrytyRichEdit.h"

#include <QUuid>

int main(int argc, char *argv[]) {
  TValmiraApplication app(argc, argv);
  TQtUserInterface ui;
  SetUserInterface(&ui);
  // The share re-application of the building windows computes K4 through it.
  InstallBuildingComputations();
  RegisterSummaryItemWriters();
  RegisterTextPartWindows();
  RegisterSummaryItemWindows();
  int result = 1;
  try {
    // Each running instance keeps its document in a working file of its own.
    TDataModuleCore dataModule(QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + QStringLiteral(".va"));
    // Text parts and templates are measured off screen in it.
    THiddenRichEditInstallation hiddenRichEdit;
    THlavniOkno window;
    TKonfigurace::Vytvor(&window);
    ui.SetProgressWindow(window.Informace());
    window.show();
    result = app.exec();
    ui.SetProgressWindow(nullptr);
    dataModule.IOEngine.DestroyFile();
  } catch (...) {
    ShowCurrentException();
  }
  SetUserInterface(nullptr);
  return result;
}
