// Renders the download progress dialog and the register login with Czech
// sample content into PNG files, so their look can be checked by eye.
// Usage: valmira_online_gallery [output folder].

#include "online/fmPrihlaseni.h"
#include "online/unDialog2.h"
#include "ui/controls/gallery/uGalerie.h"

#include <QApplication>
#include <QLineEdit>
#include <QProgressBar>

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  TDialog2 dialog;
  dialog.Init(QStringLiteral("Stahování souboru data.300 (katastrální území ČR) ..."), 2400000);
  dialog.pbInfo->setValue(1000000);
  dialog.show();
  QApplication::processEvents();
  ZapisObrazek(dialog.grab().toImage(), QStringLiteral("dialog2_stahovani"));
  TPrihlaseni prihlaseni;
  prihlaseni.Priprav(QStringLiteral("novak"));
  prihlaseni.edHeslo->setText(QStringLiteral("heslo"));
  prihlaseni.show();
  QApplication::processEvents();
  ZapisObrazek(prihlaseni.grab().toImage(), QStringLiteral("prihlaseni"));
  return VysledekGalerie();
}
