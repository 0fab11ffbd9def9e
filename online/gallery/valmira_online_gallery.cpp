// Renders the download progress dialog with Czech sample content into a PNG
// file, so its look can be checked by eye.
// Usage: valmira_online_gallery [output folder].

#include "online/unDialog2.h"
#include "ui/controls/gallery/uGalerie.h"

#include <QApplication>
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
  return VysledekGalerie();
}
