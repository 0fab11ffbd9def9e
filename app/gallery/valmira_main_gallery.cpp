// Renders the main window with its menus and tool bar and a generated report
// into PNG files, so their look can be checked by eye.
// Usage: valmira_main_gallery [output folder].

#include "app/shell/uPolozky.h"
#include "app/uHlavni.h"
#include "app/uHlavniNabidky.h"
#include "app/unApplication.h"
#include "app/unInstalace.h"
#include "app/unQtUserInterface.h"
#include "decree/uIdPredpisu.h"
#include "engine/report/uRozcestnik.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uSkrytyRichEdit.h"

#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>

namespace {

void Save(const QPixmap &Picture, const QString &Name) { ZapisObrazek(Picture.toImage(), Name); }

// Handling one batch of events can queue another, such as a repaint after a layout change, hence
// several rounds.
void Settle() {
  for (int i = 0; i < 3; ++i)
    QApplication::processEvents();
}

// Fills the section globals, creates the document from them and adds three items. DM must already
// point to a live data module, so main builds one before the call. DocumentOpen is set last, when
// the items and the header are in place.
void NewDocumentWithItems() {
  TOddilPosudku section;
  section.NazevOddilu = QStringLiteral("Stavby");
  section.IDOddilu = 1;
  Sections = {section};
  ActiveSectionId = 1;
  ReportNumber = QStringLiteral("7/2024");
  TDataOddilu settings;
  settings.Metodika = dpUredni;
  settings.Vyhlaska = kDecree53of2016;
  settings.CeleKC = false;
  SetCurrentSection(settings);
  NewDocument();
  const char *names[] = {"1. Oplocení zahrady", "2. Studna kopaná", "3. Venkovní úpravy"};
  // The price grows by 2.5 for each item: 15300, 38250 and 95625, which gives the report amounts
  // of different lengths.
  double price = 15300;
  for (const char *name : names) {
    TVAIOEngine &e = DM->IOEngine;
    int position = 0, id = 0;
    e.CreateTable(position, id, kGeneralItemKind);
    e.WriteText(kItemNameIdent, QString::fromUtf8(name));
    e.WriteString(kItemDescriptionIdent, QByteArray());
    e.WriteInteger(kItemSectionIdent, 1);
    e.WriteInteger(kTypeChoiceIdent, 0);
    e.WriteDouble(kPriceIdent, price);
    e.WriteTable(position);
    price *= 2.5;
  }
  ReadProjectHeader(1);
  DocumentOpen = true;
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TValmiraApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  QTemporaryDir home;
  SetProgramFolder(home.path());
  TQtUserInterface ui;
  SetUserInterface(&ui);
  InstallValmira();
  {
    // The inner block destroys the window, the hidden rich edit and the data module, in that
    // order, before the user interface is taken away below.
    TDataModuleCore dataModule(QStringLiteral("GALERIE.va"));
    THiddenRichEditInstallation hiddenRichEdit;
    THlavniOkno window;
    window.resize(1100, 760);
    window.show();
    Settle();
    Save(window.grab(), QStringLiteral("main_without_document"));

    NewDocumentWithItems();
    window.JmenoSouboru = QStringLiteral("Nepojmenováno");
    window.AktualizujTitulek();
    window.ZobrazProjekt();
    window.PovolFunkce(true);
    Settle();
    Save(window.grab(), QStringLiteral("main_with_document"));

    // The save dialog in Czech with the name it proposes; cancelled once seen.
    QTimer::singleShot(0, [] {
      // The timer fires inside the event loop of the dialog that the click below opens, because
      // that click does not return until the dialog is closed. Without a modal window no picture
      // is taken.
      if (QWidget *dialog = QApplication::activeModalWidget()) {
        Settle();
        Save(dialog->grab(), QStringLiteral("file_dialog"));
        dialog->close();
      }
    });
    window.meUlozitJakoClick();

    // An item window maximised fills the work area, also once the main window grows.
    if (QWidget *item = window.Polozky()->NovaPolozka(kGeneralItemKind)) {
      // It is the item's parent widget that is maximised, restored and closed, since that is the
      // frame around the item in the work area.
      item->parentWidget()->showMaximized();
      Settle();
      Save(window.grab(), QStringLiteral("main_item_maximised"));
      window.resize(1400, 900);
      Settle();
      Save(window.grab(), QStringLiteral("main_item_maximised_larger"));
      item->parentWidget()->showNormal();
      item->parentWidget()->close();
      // Back to the first size, so that the report picture is comparable with the earlier ones.
      window.resize(1100, 760);
      Settle();
    }

    window.meZobrazitPosudekClick();
    Settle();
    Save(window.grab(), QStringLiteral("main_report_window"));

    for (QMenu *menu : {window.Nabidky().meOceneni, window.Nabidky().meNapoveda, window.Nabidky().meVyhlasky}) {
      menu->popup(window.mapToGlobal(QPoint(40, 40)));
      Settle();
      // The picture name takes at most eight characters of the title without its accelerator mark:
      // "&Settings page" would give "menu_Settings". Titles alike in those eight characters would
      // give the same name.
      Save(menu->grab(), QStringLiteral("menu_") + menu->title().remove(QLatin1Char('&')).left(8));
      menu->hide();
    }

    QWidget form;
    form.resize(220, 60);
    auto *edit = new TEditV(&form);
    edit->setGeometry(10, 10, 120, 22);
    edit->setText(QStringLiteral("12*3,5"));
    form.show();
    // The tooltip event is made by hand and sent straight to the edit, so no pointer has to hover
    // and wait. It carries the same point twice, in the edit's own and in screen coordinates.
    // sendEvent is synchronous and takes no ownership, so the event can live on the stack.
    QHelpEvent hint(QEvent::ToolTip, QPoint(20, 10), edit->mapToGlobal(QPoint(20, 10)));
    QCoreApplication::sendEvent(edit, &hint);
    Settle();
    // The balloon is a widget of its own, reached through the menus' object, so it is grabbed
    // apart from the form.
    Save(window.Nabidky().Napovedy->BalloonHint->grab(), QStringLiteral("balloon_hint"));
    // The window is closed while the document file still exists; the file is destroyed after that.
    window.close();
    dataModule.IOEngine.DestroyFile();
  }
  SetUserInterface(nullptr);
  return VysledekGalerie();
}
