// Renders the usual-price windows of state property with sample comparable
// objects under a current and an older decree, with and without a
// state-property regime, their justification page and the flat's, the
// plot's and the garage's captions, into PNG files.
// Usage: valmira_usual_price_gallery [output folder].

#include "decree/uIdPredpisu.h"
#include "items/framework/uTabulka.h"
#include "items/market/uObvyklaCena.h"
#include "items/market/uOknaTrhu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <memory>

namespace {

using L = TObvyklaCenaRozvrzeni;

// Handling one layout or paint event can post another, so a single round may leave the window half
// laid out when it is grabbed. The fixed count also ends the wait for a window that keeps posting
// events.
void Settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

// Leaves W visible, so that Okno can switch the page and take a second picture; hiding it is the
// caller's task.
void Obrazek(QWidget &W, const QString &Jmeno) {
  W.show();
  Settle();
  ZapisObrazek(W.grab().toImage(), Jmeno);
}

void Vyplnit(TOknoObvykleCeny &W) {
  W.edNazev->setText(QStringLiteral("1. Rodinný dům čp. 415 – cena obvyklá"));
  // The flat and the plot count in a fixed unit and have no unit combo.
  if (W.cbJednotka)
    W.cbJednotka->setEditText(QStringLiteral("m2 ZP"));
  const struct {
    const char *Objekt;
    double Cena;
    double Pocet;
    double Koef;
    int Vaha;
  } radky[] = {{"RD Horní 12, Kolín", 3'450'000, 142, 0.95, 2},
               {"RD Polní 8, Kolín – po rekonstrukci", 3'980'000, 168.5, 0.9, 0},
               {"RD Lipová 3, Velim", 2'950'000, 131, 1, 1},
               {"RD Na Výsluní 27", 3'200'000, 150, 0.95, 1}};
  TStringGridV *g = W.Tabulka->sgTabulka;
  int r = 0;
  for (const auto &radek : radky) {
    ++r;
    // Keeps one blank row under the last object: for r = 4 the grid grows to 6 rows, which are the
    // header, four objects and the blank.
    if (g->RowCount() <= r + 1)
      g->SetRowCount(r + 2);
    g->SetCells(L::kCislo, r, QString::number(r));
    g->SetCells(L::kObjekt, r, QString::fromUtf8(radek.Objekt));
    SetGridNumber(g, 0, L::kCena, r, radek.Cena);
    SetGridNumber(g, 2, L::kPocetMJ, r, radek.Pocet);
    SetGridNumber(g, 2, L::kKoeficient, r, radek.Koef);
    // The cell shows the weight from 1, while its value is the index in the weight list: index 2
    // reads "3".
    g->SetCells(L::kVaha, r, QString::number(radek.Vaha + 1));
    g->SetValues(L::kVaha, r, radek.Vaha);
  }
  SetEditNumber(W.edPocetMJ, 2, false, 146.25);
  SetEditNumber(W.edUprava, 0, true, -5);
  W.ZduvodneniVah->edPopis->setPlainText(
      QStringLiteral("Nabídkové ceny jsou sníženy o 5 až 10 % podle doby zveřejnění. Největší váhu má objekt ve "
                     "stejné lokalitě a stejného stáří."));
  // Cells set from code need an explicit recalculation. False stops it before the warnings, whose
  // message boxes nobody could answer in an offscreen run.
  W.SpocitejCenu(false);
  W.NastavVysledek();
}

// The section must be set before the window is made, because the constructor picks the caption by
// the state-property regime.
template <class W> void Okno(const QString &Jmeno, int Predpis, int Rezim, bool Strany = false) {
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Vyhlaska = Predpis;
    s.PostupUZSVM = Rezim;
  });
  auto w = std::make_unique<W>();
  w->AfterConstruction();
  Vyplnit(*w);
  Obrazek(*w, Jmeno);
  if (Strany) {
    // Index 2 is the weights page, the first one the window adds after its main and description
    // pages.
    w->PageControl1->setCurrentIndex(2);
    Obrazek(*w, Jmeno + QStringLiteral("_vahy"));
  }
  w->hide();
}

} // namespace

int main(int argc, char **argv) {
  // Qt reads the platform when QApplication is constructed, so the default must be in place before
  // that. A value already set in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  // Declared before the data module and so destroyed after it: the folder is removed when nothing
  // uses the file in it any more.
  QTemporaryDir home;
  SetProgramFolder(home.path());
  RegisterMarketItemWindows();
  TDataModuleCore dataModule(QStringLiteral("OBVYKLA.va"));
  // The name must be set before CreateFile, so that the working file is created in the temporary
  // folder.
  dataModule.IOEngine.SetTempFileName(QDir(home.path()).filePath(QStringLiteral("OBVYKLA.va")));
  dataModule.IOEngine.CreateFile();
  ResetDocumentGlobals();
  ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = dpMajetekStatu; });
  DocumentOpen = true;
  // Each pass writes seven pictures, two for the family house and one for each of the other five
  // windows, so a full run gives 14.
  for (const auto &[predpis, rezim, nazev] :
       {std::tuple{kDecree53of2016, kProcedures1Apr2010, "nova"}, std::tuple{kDecree540of2002, 0, "stara"}}) {
    const QString n = QString::fromLatin1(nazev);
    Okno<TRodinnyObvykla>(QStringLiteral("rodinny_obvykla_") + n, predpis, rezim, true);
    Okno<TRekreacniObvykla>(QStringLiteral("rekreacni_obvykla_") + n, predpis, rezim);
    Okno<TGarazObvykla>(QStringLiteral("garaz_obvykla_") + n, predpis, rezim);
    Okno<TBytObvykla>(QStringLiteral("byt_obvykla_") + n, predpis, rezim);
    Okno<TPozemekObvykla>(QStringLiteral("pozemek_obvykla_") + n, predpis, rezim);
    Okno<TStavbaObvykla>(QStringLiteral("stavba_obvykla_") + n, predpis, rezim);
  }
  // The regime is taken back and the document marked closed while the file still exists;
  // DestroyFile comes last.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PostupUZSVM = 0; });
  DocumentOpen = false;
  dataModule.IOEngine.DestroyFile();
  return VysledekGalerie();
}
