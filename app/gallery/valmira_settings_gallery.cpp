// Renders the program settings dialog, each page, and the editor of the
// default header into PNG files, so their look can be checked by eye.
// Usage: valmira_settings_gallery [output folder].

#include "app/uKonfigurace.h"
#include "app/unApplication.h"
#include "storage/engine/unProgramFolder.h"
#include "ui/controls/gallery/uGalerie.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

void Uloz(QWidget &Okno, const QString &Jmeno) {
  Okno.show();
  QApplication::processEvents();
  ZapisObrazek(Okno.grab().toImage(), Jmeno);
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TValmiraApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  // A settings file of its own: the pictures show the defaults.
  QTemporaryDir slozka;
  SetProgramFolder(slozka.path());

  TNabidkyKonfigurace nabidky = TNabidkyKonfigurace::Instalovane();
  nabidky.ZjistiTiskarnyNyni();
  if (nabidky.Tiskarny.isEmpty())
    nabidky.Tiskarny = {QStringLiteral("PDFCreator"), QStringLiteral("Kancelářská tiskárna")};
  TKonfigurace dialog(nullptr, nabidky);
  dialog.NactiData();
  dialog.pcKonfigurace->setCurrentIndex(0);
  Uloz(dialog, QStringLiteral("konfigurace_text"));
  dialog.pcKonfigurace->setCurrentIndex(1);
  Uloz(dialog, QStringLiteral("konfigurace_program"));
  dialog.pcKonfigurace->setCurrentIndex(0);
  dialog.cbOddelovac->setCurrentIndex(0);
  dialog.cbFormatMeny->showPopup();
  QApplication::processEvents();
  Uloz(dialog, QStringLiteral("konfigurace_tecka"));
  dialog.cbFormatMeny->hidePopup();
  dialog.cbPopisVypoctu->showPopup();
  QApplication::processEvents();
  if (QWidget *seznam = dialog.cbPopisVypoctu->view()->window())
    ZapisObrazek(seznam->grab().toImage(), QStringLiteral("konfigurace_popis_seznam"));
  dialog.cbPopisVypoctu->hidePopup();

  // The header editor is modal: it is taken once it shows, then closed.
  QTimer::singleShot(0, [] {
    if (QWidget *okno = QApplication::activeModalWidget()) {
      QApplication::processEvents();
      ZapisObrazek(okno->grab().toImage(), QStringLiteral("konfigurace_zahlavi"));
      okno->close();
    }
  });
  dialog.btZahlavi->click();
  return VysledekGalerie();
}
