// Renders the start windows, the report style and page dialogs and the About
// and contacts windows into PNG files, so their look can be checked by eye.
// Usage: valmira_start_gallery [output folder].

#include "app/fmParametryStranky.h"
#include "app/fmParametryTextu.h"
#include "app/fmViteZe.h"
#include "app/uDetaily.h"
#include "app/uHlavni.h"
#include "app/uLogo.h"
#include "app/uOProgramu.h"
#include "app/unApplication.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "ui/controls/gallery/uGalerie.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Pending events are processed before the grab so that the layout and painting of the freshly
// shown window are done. Hiding it afterwards lets the same window be changed and saved again
// under another name.
void Uloz(QWidget &Okno, const QString &Jmeno) {
  Okno.show();
  QApplication::processEvents();
  ZapisObrazek(Okno.grab().toImage(), Jmeno);
  Okno.hide();
}

} // namespace

int main(int argc, char **argv) {
  // Qt picks its platform plugin when the application object is made, so this has to come first. A
  // platform set from outside is kept.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TValmiraApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  QTemporaryDir slozka;
  SetProgramFolder(slozka.path());
  {
    QFile tipy(ProgramFolder() + QStringLiteral("tipy.txt"));
    if (tipy.open(QIODevice::WriteOnly))
      tipy.write(ToCp1250(QStringLiteral("Klávesou F5 zobrazíte cenu aktuální položky a celkovou cenu oddílu.\n"
                                         "Ve vlastnostech projektu lze zvolit barvy textu ocenění.\n")));
  }

  TLogo logo;
  Uloz(logo, QStringLiteral("splash"));

  // Never shown itself, it is the parent of one window and supplies the MDI area of another.
  // Locals are destroyed in reverse order, so its child on the stack goes first and is not deleted
  // by it.
  THlavniOkno hlavni;
  TRozcestnik rozcestnik(&hlavni);
  Uloz(rozcestnik, QStringLiteral("rozcestnik"));

  TOknoViteze tipy;
  // A fixed step, as SelectRandom could put a different tip in the picture on each run.
  tipy.SelectNext();
  Uloz(tipy, QStringLiteral("tipy"));

  TParametryTextu barvy;
  barvy.NactiData(TParametryTextu::ZjistiStylOceneni(3));
  Uloz(barvy, QStringLiteral("barvy-modra"));
  barvy.VyberPaletu(2);
  Uloz(barvy, QStringLiteral("barvy-cernobila"));

  TParametryStranky stranka;
  stranka.NactiData(2, 2, 2, 2, QStringLiteral("Arial"));
  Uloz(stranka, QStringLiteral("rozmery-stranky"));

  // The details under a decree with saleability coefficients.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Vyhlaska = 20020540;
    s.Metodika = 1;
  });
  KpAreaName = QStringLiteral("Oblast 3 - okresní města");
  TDetaily detaily(hlavni.MDIArea());
  detaily.Vypln();
  Uloz(detaily, QStringLiteral("detaily-540-2002"));
  // Only the decree changes, from 540/2002 to 364/2010; Metodika stays 1. Vypln has to run again
  // before the next picture.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = 20100364; });
  detaily.Vypln();
  Uloz(detaily, QStringLiteral("detaily-364-2010"));

  TAboutBox about;
  Uloz(about, QStringLiteral("o-programu"));
  TAktualizace kontakty;
  Uloz(kontakty, QStringLiteral("kontakty"));
  return VysledekGalerie();
}
