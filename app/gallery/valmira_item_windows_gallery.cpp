// Renders every item window the application registers, each visible page of
// its main page control with the sample values of its layout, and its menu
// "Možnosti", into PNG files, so a new window can be looked at without a
// gallery of its own. Usage: valmira_item_windows_gallery [output folder].

#include "app/unInstalace.h"
#include "app/unQtUserInterface.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "items/frames/frKiBox.h"
#include "items/framework/MyForm.h"
#include "persistence/ItemDescriptor.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/gallery/uGalerie.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTemporaryDir>

#include <utility>

namespace {

// The decree's Ki lists without records: the building windows read them when they open.
void KiLists() {
  for (const auto &[name, records] :
       {std::pair{KiDataFileName(CurrentSection()), true}, std::pair{KiBoxFileName(), false}}) {
    QFile file(ProgramFolder() + name);
    if (!file.open(QIODevice::WriteOnly))
      continue;
    file.write(QByteArray("\x02Ki", 3));
    if (records)
      file.write(QByteArray(4, '\0'));
  }
}

void Settle() {
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
}

void Render(const TRegisteredItemWindow &Registered) {
  const std::unique_ptr<IItemWindow> window = Registered.Create();
  auto *form = dynamic_cast<TMyForm *>(window.get());
  if (!form)
    return;
  Registered.Descriptor->FillSample(Registered.Descriptor->Owner(*window));
  const QString name = Registered.ClassName.mid(1).toLower();
  form->show();
  Settle();
  QTabWidget *pages = form->HlavniPC();
  if (!pages) {
    ZapisObrazek(form->grab().toImage(), name);
  } else {
    for (int i = 0; i < pages->count(); ++i) {
      if (!pages->isTabVisible(i))
        continue;
      pages->setCurrentIndex(i);
      Settle();
      ZapisObrazek(form->grab().toImage(), QStringLiteral("%1_%2").arg(name).arg(i));
    }
  }
  if (auto *bar = form->findChild<QMenuBar *>())
    for (QAction *action : bar->actions())
      if (QMenu *menu = action->menu()) {
        menu->popup(form->mapToGlobal(QPoint(10, 20)));
        Settle();
        ZapisObrazek(menu->grab().toImage(), name + QStringLiteral("_menu"));
        menu->hide();
      }
  form->hide();
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  QTemporaryDir home;
  SetProgramFolder(home.path());
  TQtUserInterface ui;
  SetUserInterface(&ui);
  InstallValmira();
  {
    TDataModuleCore dataModule(QStringLiteral("OKNA.va"));
    dataModule.IOEngine.SetTempFileName(QDir(home.path()).filePath(QStringLiteral("OKNA.va")));
    dataModule.IOEngine.CreateFile();
    ResetDocumentGlobals();
    ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = dpUredni; });
    // VALMIRA_GALLERY_DECREE (a decree id) shows the windows under an older
    // decree, VALMIRA_GALLERY_CLASS (a class name) one window alone.
    const int decree = qEnvironmentVariableIntValue("VALMIRA_GALLERY_DECREE");
    ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = decree != 0 ? decree : kDecree441of2013; });
    const QString only = qEnvironmentVariable("VALMIRA_GALLERY_CLASS");
    KiLists();
    DocumentOpen = true;
    for (const TRegisteredItemWindow &registered : RegisteredItemWindows())
      if (only.isEmpty() || registered.ClassName == only)
        Render(registered);
    DocumentOpen = false;
    dataModule.IOEngine.DestroyFile();
  }
  SetUserInterface(nullptr);
  return VysledekGalerie();
}
