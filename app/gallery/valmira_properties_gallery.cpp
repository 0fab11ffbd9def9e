// Renders the project-properties window, page by page and for several
// document types, and its small dialogs into PNG files, so their look can
// be checked by eye. Usage: valmira_properties_gallery [output folder].

#include "app/fmDetailyNastaveni.h"
#include "app/fmKomentar.h"
#include "app/fmNovyOddil.h"
#include "app/uMapaKatastru.h"
#include "app/uNastaveni.h"
#include "app/uPanelPolohy.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "items/land/fmZCStavebniho.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/LocationFiles.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uComboBoxV.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>

namespace {

// Hiding the window after the grab means that code which needs it visible later, such as an open
// drop-down list, must show it again.
void Save(QWidget &window, const QString &name) {
  window.show();
  QApplication::processEvents();
  ZapisObrazek(window.grab().toImage(), name);
  window.hide();
}

QByteArray SamplePhoto() {
  QImage image(640, 480, QImage::Format_RGB32);
  image.fill(QColor(0x9c, 0xc3, 0xe6));
  QPainter p(&image);
  // The grass reaches from y 300 to the lower edge at 480. The wall is drawn after it and ends at
  // 340, so the house stands 40 pixels into the grass.
  p.fillRect(0, 300, 640, 180, QColor(0x6a, 0x9a, 0x4a));
  p.fillRect(200, 160, 240, 180, QColor(0xd8, 0xc8, 0xa8));
  p.setBrush(QColor(0xa0, 0x40, 0x30));
  p.drawPolygon(QPolygon({QPoint(180, 160), QPoint(320, 60), QPoint(460, 160)}));
  p.end();
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return png;
}

// The location data of the test fixtures: a few territories around Praha,
// Jihlava and Brno.
void WriteLocationFiles(const QString &Folder) {
  const auto write = [&](const QString &Name, const TDataFile &File) {
    QFile f(QDir(Folder).filePath(Name));
    if (f.open(QIODevice::WriteOnly))
      f.write(File.Data());
  };
  write(kSouborKatastru, FixtureKatastry(FixtureKatastryCR()));
  write(kSouborMapy, FixtureMapa(FixtureObrysy()));
  write(kSouborVybaveni, FixtureLexikon(FixtureObce()));
  // The call sets count to the number of entries in the returned table; the variable is used again
  // for the second table.
  int count = 0;
  const TEdiceDat *editions = EdiceLexikonu(count);
  // All editions get the same content, so the territories are found whichever edition the chosen
  // date or decree leads to.
  for (int i = 0; i < count; ++i)
    write(QString::fromLatin1(editions[i].Soubor), FixtureLexikon(FixtureObce()));
  editions = EdiceZemedelskychCen(count);
  for (int i = 0; i < count; ++i)
    write(QString::fromLatin1(editions[i].Soubor),
          FixtureZemedelskeCeny({{kFixtureJihlavaKU, 12.5}, {kFixtureSousedKU, 8.4}}));
  // Kp areas for the decree of 2003, so that the area list has entries.
  const int decree = CurrentSection().Vyhlaska;
  // KpDataFileName derives the name from the current section, so the decree is switched for this
  // one file and put back afterwards. Without the restore the section would keep the wrong decree.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree540of2002; });
  write(KpDataFileName(CurrentSection()), KpFile({{"...", 1.0},
                                                  {"Praha", 1.1},
                                                  {"Praha-západ 2 001 - 10 000 obyvatel", 1.2},
                                                  {"Praha-západ do 2 000 obyvatel", 1.3}}));
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = decree; });
  ZapomenKatastryCR();
}

// Builds a complete document of two sections in a folder of its own and saves the properties
// window for it. Type, Decree and Regime go into the section settings, and Name into the picture
// names. Date 0 stands for 1 March 2016; another value is used as the valuation date and also adds
// the map pictures.
void Properties(int Type, int Decree, int Regime, const QString &Name, bool AllPages, int Date = 0) {
  // Declared first, so the folder is removed last, after the window and the data module that use
  // files in it are gone.
  QTemporaryDir folder;
  SetProgramFolder(folder.path() + QLatin1Char('/'));
  WriteLocationFiles(folder.path());
  TDataModuleCore dm(QStringLiteral("VLASTNOSTI.va"));
  TVAIOEngine &e = dm.IOEngine;
  // The file name must be set before CreateFile, so that the document file is created inside the
  // temporary folder.
  e.SetTempFileName(QDir(folder.path()).filePath(QStringLiteral("VLASTNOSTI.va")));
  e.CreateFile();
  ResetDocumentGlobals();
  TOddilPosudku a;
  a.IDOddilu = 1;
  a.NazevOddilu = QStringLiteral("A. Rodinný dům");
  TOddilPosudku b;
  b.IDOddilu = 2;
  b.NazevOddilu = QStringLiteral("B. Pozemky");
  Sections = {a, b};
  LoadedSectionId = ActiveSectionId = 1;
  // The settings follow ResetDocumentGlobals, which would otherwise clear them.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Metodika = Type;
    s.Vyhlaska = Decree;
    s.PostupUZSVM = Regime;
    // The second decree is given only to the dpSmernaHodnota type; the others get 0.
    s.VyhlaskaSH = Type == dpSmernaHodnota ? kDecree419of2013 : 0;
    s.OceneniKDatu = Date != 0 ? Date : DayNumber(2016, 3, 1);
  });
  PreparationDate = DayNumber(2016, 3, 5);
  InspectionDate = DayNumber(2016, 2, 20);
  ReportNumber = QStringLiteral("123/2016");
  InvoiceNumber = QStringLiteral("F 2016/77");
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.NazevOkresu = QStringLiteral("Praha-západ");
    s.NazevObce = QStringLiteral("538000 - Sousedov");
    // The code is one of the fixture territories, for which WriteLocationFiles has also written a
    // land price, so the location page has data to find.
    s.KodKU = kFixtureSousedKU;
    s.NazevKU = QStringLiteral("700001 - Sousedov");
    s.K5 = 0.9;
    s.ZCStavebnich = 555.5;
    s.InformaceKU = QStringLiteral("Počet obyvatel obce: 420");
  });
  UserMacroTitles[0] = QStringLiteral("Sousední pozemky");
  DocumentOpen = true;
  CreateProjectTable();
  // The table must exist before its headers are written. Section 1 comes last; it is the active
  // section and the one the window loads below.
  WriteProjectHeader(2);
  WriteProjectHeader(1);

  TNastaveni window;
  window.NactiData(1, true);
  // The photo and its caption are set after NactiData, so that loading cannot replace them.
  window.VlozFotografii(SamplePhoto());
  window.edPopisFoto->setText(QStringLiteral("Pohled z ulice"));
  if (Date != 0) {
    // The map preview of the section's territory.
    window.paPoloha->btLupaClick();
    TNahledKU *preview = window.paPoloha->Nahled();
    preview->show();
    QApplication::processEvents();
    preview->Prekresli();
    ZapisObrazek(preview->grab().toImage(), QStringLiteral("properties_%1_map").arg(Name));
    // The balloon of the territory's own label, drawn where it shows (the
    // picture grows to hold it).
    if (!preview->KatastryUk.isEmpty()) {
      const QRect stitek = preview->KatastryUk.last().Rect;
      // The pointer is simulated by handing the centre of the label to the preview's move handler,
      // as no real mouse moves here.
      preview->Pohyb(stitek.center());
      QElapsedTimer cekani;
      cekani.start();
      // The balloon needs time to appear. Events are handled during the 400 ms, because a plain
      // sleep would also hold up the timers and painting that bring it up.
      while (cekani.elapsed() < 400)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
      const QImage mapa = preview->grab().toImage();
      // The tooltip is an internal Qt widget with no public class, so it is looked up by class
      // name among the top-level windows.
      for (QWidget *w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) {
          const QImage balon = w->grab().toImage();
          // The balloon is placed 4 pixels below the lower left corner of the label, whatever
          // place the platform chose for it.
          const QPoint kde = stitek.bottomLeft() + QPoint(0, 4);
          // The picture covers both the map and the balloon: with a map 400 wide and a balloon 120
          // wide at x 350, the width is 470. The part outside the map stays light grey.
          QImage obraz(std::max(mapa.width(), kde.x() + balon.width()),
                       std::max(mapa.height(), kde.y() + balon.height()), QImage::Format_RGB32);
          obraz.fill(Qt::lightGray);
          QPainter p(&obraz);
          p.drawImage(0, 0, mapa);
          p.drawImage(kde, balon);
          p.end();
          ZapisObrazek(obraz, QStringLiteral("properties_%1_map_balloon").arg(Name));
        }
    }
    preview->hide();
  }
  // Without AllPages just the first page is saved. Page numbers in the names start at 1, as in
  // "properties_market_1".
  for (int page = 0; page < (AllPages ? window.pcVlastnostiProjektu->count() : 1); ++page) {
    window.pcVlastnostiProjektu->setCurrentIndex(page);
    Save(window, QStringLiteral("properties_%1_%2").arg(Name).arg(page + 1));
  }
  if (Type == dpUredni && AllPages) {
    // The open decree list.
    window.pcVlastnostiProjektu->setCurrentIndex(0);
    // Save has hidden the window, and the list can only open from a visible combo box.
    window.show();
    window.cbPredpis->showPopup();
    QApplication::processEvents();
    // The open list is a top-level window of its own and would be absent from a grab of the
    // dialog.
    ZapisObrazek(window.cbPredpis->view()->window()->grab().toImage(), QStringLiteral("properties_decree_list"));
    window.cbPredpis->hidePopup();
    window.hide();
  }
  DocumentOpen = false;
  e.DestroyFile();
}

void Dialogs() {
  TNovyOddil novy;
  novy.edNazev->setText(QStringLiteral("C."));
  Save(novy, QStringLiteral("properties_new_section"));
  TOddilProVH vh;
  vh.edNazev->setText(QStringLiteral("C. věcná hodnota"));
  Save(vh, QStringLiteral("properties_cost_value_section"));
  TDetailyNastaveni detaily;
  detaily.Zobraz(20151215, 20151210);
  Save(detaily, QStringLiteral("properties_details"));
  TKomentar editor;
  editor.setWindowTitle(QStringLiteral("Legenda oddílu"));
  editor.cbUzivatelskaVolba1->setText(QStringLiteral("Text legendy zobrazovat v okně oceňovaných položek"));
  editor.cbUzivatelskaVolba1->setMinimumWidth(300);
  editor.cbUzivatelskaVolba1->show();
  Save(editor, QStringLiteral("properties_text_editor"));
  // The building-land price dialog of the location page, with its buttons.
  TDataModuleCore dm(QStringLiteral("ZC.va"));
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Metodika = dpUredni;
    s.Vyhlaska = kDecree53of2016;
  });
  // The handler for opening the portals is replaced by one that does nothing, so that the dialog
  // opens no pages during the run. The replacement is not undone and stays for the rest of the
  // process.
  TDialogZCStavebniho::OtevritPortaly() = [](const QString &) {};
  TDialogZCStavebniho zc;
  zc.setWindowTitle(QStringLiteral("Základní cena stavebních pozemků pro obec 582786 - Brno"));
  zc.NactiData(QStringLiteral("Brno"), 2500, true, {});
  zc.resize(640, 570);
  Save(zc, QStringLiteral("properties_building_land_price"));
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  // This is the one call that goes through all pages, and therefore the one that saves the open
  // decree list, whose picture name does not contain Name.
  Properties(dpUredni, kDecree53of2016, 0, QStringLiteral("official"), true);
  Properties(dpUredni, kDecree3of2008, 0, QStringLiteral("official_2008"), false);
  // The only call with a date: the valuation falls on 1 June 2003 and the map pictures are made
  // here.
  Properties(dpUredni, kDecree540of2002, 0, QStringLiteral("official_2003"), false, DayNumber(2003, 6, 1));
  Properties(dpMajetekStatu, kDecree387of2011, kProcedures1Apr2010, QStringLiteral("state_property"), false);
  Properties(dpTrzni, kDecree53of2016, 0, QStringLiteral("market"), false);
  Properties(dpMakler, kDecree53of2016, 0, QStringLiteral("broker"), false);
  Properties(dpSmernaHodnota, kDecree53of2016, 0, QStringLiteral("guideline"), false);
  Dialogs();
  return VysledekGalerie();
}
