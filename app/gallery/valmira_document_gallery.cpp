// Renders the main window without a document, with a new document and its
// project window, and the file menu, into PNG files.
// Usage: valmira_document_gallery [output folder].

#include "app/uHlavni.h"
#include "app/unApplication.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString gFolder;
int gFailures = 0;

// Pending events are handled first, so that layout and painting are up to date in the picture. A
// failed write is counted and the run goes on; main turns the count into the exit code.
void Save(QWidget &Window, const QString &Name) {
  QApplication::processEvents();
  const QString path = QDir(gFolder).filePath(Name + QStringLiteral(".png"));
  if (!Window.grab().save(path)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    ++gFailures;
  } else {
    std::printf("%s\n", qPrintable(path));
  }
}

} // namespace

int main(int argc, char *argv[]) {
  // The platform is read when the application object is built, so the variable must be set before
  // that. A value set by the user wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TValmiraApplication app(argc, argv);
  gFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
  QDir().mkpath(gFolder);
  QTemporaryDir home;
  SetProgramFolder(home.path());

  // Declared before the window, so it is destroyed after it.
  TDataModuleCore data(QStringLiteral("GALERIE.va"));
  THlavniOkno window;
  window.resize(1000, 700);
  window.show();
  Save(window, QStringLiteral("hlavni_bez_dokumentu"));

  // The properties window that New opens has pictures of its own.
  ProjectProperties = nullptr;
  window.meNovyClick();
  TVAIOEngine &e = data.IOEngine;
  // The item's fields are written between CreateTable and WriteTable, and WriteTable gets the
  // position variable that was handed to CreateTable. The items carry ActiveSectionId, so
  // meNovyClick has to come before them.
  for (const char *name : {"1. Pozemek parc. č. 125/3", "2. Rodinný dům č.p. 48", "3. Venkovní úpravy"}) {
    int position = 0;
    int id = 0;
    e.CreateTable(position, id, kForestDamageTemporaryKind);
    e.WriteText(kItemNameIdent, QString::fromUtf8(name));
    e.WriteInteger(kItemSectionIdent, ActiveSectionId);
    e.WriteTable(position);
  }
  window.ZobrazProjekt();
  Save(window, QStringLiteral("hlavni_novy_dokument"));

  QMenu *file = window.menuBar()->actions().first()->menu();
  // popup returns at once, unlike exec, so the open menu can be grabbed on the next line.
  file->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
  Save(*file, QStringLiteral("hlavni_menu_soubor"));
  file->hide();

  e.DestroyFile();
  return gFailures == 0 ? 0 : 1;
}
