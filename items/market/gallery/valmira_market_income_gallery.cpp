// Renders the income windows of a market valuation with sample content under
// a current and an older decree, the amortisation by economic life, the land
// rent in per cent, the one-off costs page and the interest rate dialog,
// into PNG files. Usage: valmira_market_income_gallery [output folder].

#include "decree/uIdPredpisu.h"
#include "items/framework/uTabulka.h"
#include "items/market/fmVymery.h"
#include "items/market/uEkonomickeNajemne.h"
#include "items/market/uOknaTrhu.h"
#include "items/market/uTrzniVynosova.h"
#include "items/market/uVynosovkaZasobitel.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// Handling one event can post further ones, such as a new layout after a resize, so several passes
// are made before the picture is taken.
void Settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

// The widget has to be shown and settled before the grab, so that its layout has its final size.
void Obrazek(QWidget &W, const QString &Jmeno) {
  W.show();
  Settle();
  ZapisObrazek(W.grab().toImage(), Jmeno);
}

// Serves all the income windows, so edits that a window may lack are tested for null; the others
// have to be there.
void Vyplnit(TOknoVynosove &W) {
  W.edNazev->setText(QStringLiteral("1. Bytový dům čp. 1284 – výnosová hodnota"));
  if (W.edNajemne)
    SetEditNumber(W.edNajemne, 2, false, 1240500);
  if (W.edCena)
    SetEditNumber(W.edCena, 2, false, 18650000);
  if (W.edDelkaPronajmu)
    SetEditNumber(W.edDelkaPronajmu, 0, true, 12);
  SetEditNumber(W.edMiraKapitalizace, 3, false, 4.125);
  SetEditNumber(W.TrzniHodnota->edHodnota, 0, true, 25930000);
  TUdrzovaciNaklady &n = *W.UdrzovaciNaklady;
  // Index 1 is per cent. It is set silently, so cbJednotkaChanged does not replace the sample
  // numbers with the recommended ones.
  SetComboIndexSilently(*n.cbOpravy, 1);
  SetEditNumber(n.edOpravy, 1, false, 0.8);
  SetEditNumber(n.edDane, 2, false, 14250);
  SetComboIndexSilently(*n.cbPojistne, 1);
  SetEditNumber(n.edPojistne, 2, false, 0.15);
  SetComboIndexSilently(*n.cbSprava, 1);
  SetEditNumber(n.edSprava, 2, false, 6);
  SetComboIndexSilently(*n.cbNajemPozemek, 1);
  SetEditNumber(n.edNajemPozemek, 2, false, 5);
  // The silent change above skips the handler, so the rows of the land reference are shown by this
  // call.
  n.cbNajemPozemekChange();
  SetEditNumber(n.edOstatniNaklady, 2, false, 12000);
  SetEditNumber(n.edNakladyPronajem, 2, false, 85000);
}

// Renders one window under one decree, and for the perpetual yield kind also its further states.
template <class W> void Okno(const QString &Jmeno, int Predpis) {
  // The decree is set first, so that the window is constructed with the section already in its
  // final state.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = Predpis; });
  auto w = std::make_unique<W>();
  w->AfterConstruction();
  Vyplnit(*w);
  Obrazek(*w, Jmeno);
  // The same window is reused for these pictures, so each one builds on the state left by the one
  // before.
  if (w->Druh() == kMarketPerpetualYieldKind) {
    w->UdrzovaciNaklady->rbEkonomickaZivotnost->setChecked(true);
    // Checking the button from code emits no clicked signal, so the panels are swapped by hand.
    w->UdrzovaciNaklady->rbEkonomickaZivotnostClick();
    Obrazek(*w, Jmeno + QStringLiteral("_zivotnost"));
    w->UdrzovaciNaklady->pcUdrzovaciNaklady->setCurrentIndex(1);
    Obrazek(*w, Jmeno + QStringLiteral("_jednorazove"));
    TUrokovaMira &d = *w->UrokovaMira;
    SetEditNumber(d.edNakladyVlastnika, 2, false, 60);
    SetComboIndexSilently(*d.cbNavyseni, 1);
    Obrazek(d, QStringLiteral("urokova_mira"));
    // The dialog belongs to the window and is closed before the window itself is hidden.
    d.hide();
  }
  w->hide();
}

// Fills the floor area table directly, without a document item behind it.
void Vymery() {
  TVymery d;
  d.setWindowTitle(QStringLiteral("Výměry podlaží [m2]"));
  d.InitTable(QStringLiteral("Podlaží"));
  TStringGridV *g = d.Tabulka->sgTabulka;
  // The area is given beside its expression and not computed from it, so both have to agree:
  // 12,5*8+4,2*3 is 100 + 12.6 = 112.6.
  const struct {
    const char *Podlazi;
    const char *Vyraz;
    double Plocha;
  } radky[] = {{"1. PP", "12,5*8", 100}, {"1. NP", "12,5*8+4,2*3", 112.6}, {"2. NP", "12,5*8", 100}};
  // Filling begins at row 1, leaving row 0 untouched.
  int r = 1;
  for (const auto &radek : radky) {
    g->SetCells(0, r, QString::fromUtf8(radek.Podlazi));
    g->SetCells(1, r, QString::fromUtf8(radek.Vyraz));
    g->SetValues(1, r, radek.Plocha);
    SetGridNumber(g, 2, 2, r, radek.Plocha);
    ++r;
  }
  // Called once all rows are in; the three areas add up to 312.6.
  d.Tabulka->ZjistiCelkem();
  d.Tabulka->laCelkovaVymeraM2->setText(QStringLiteral("m2"));
  Obrazek(d, QStringLiteral("vymery"));
}

} // namespace

int main(int argc, char **argv) {
  // Has to precede the QApplication, which picks its platform plugin on construction. A platform
  // set by the caller is respected.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  // Declared before the data module and so destroyed after it: the folder is removed only when the
  // module is gone.
  QTemporaryDir home;
  SetProgramFolder(home.path());
  RegisterMarketIncomeWindows();
  TDataModuleCore dataModule(QStringLiteral("VYNOSY.va"));
  dataModule.IOEngine.SetTempFileName(QDir(home.path()).filePath(QStringLiteral("VYNOSY.va")));
  dataModule.IOEngine.CreateFile();
  ResetDocumentGlobals();
  // Set once for the whole run, after the globals are reset; Okno changes only the decree.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = dpTrzni; });
  DocumentOpen = true;
  // Each window is rendered under both decrees, and the second part of the pair ends the picture's
  // name.
  for (const auto &[predpis, nazev] : {std::pair{kDecree441of2013, "nova"}, std::pair{kDecree540of2002, "stara"}}) {
    const QString n = QString::fromLatin1(nazev);
    Okno<TTrzniVynosova>(QStringLiteral("trzni_vynosova_") + n, predpis);
    Okno<TVynosovkaZasobitel>(QStringLiteral("vynosovka_zasobitel_") + n, predpis);
    Okno<TEkonomickeNajemne>(QStringLiteral("ekonomicke_najemne_") + n, predpis);
  }
  Vymery();
  // The document is marked closed before its working file is destroyed.
  DocumentOpen = false;
  dataModule.IOEngine.DestroyFile();
  return VysledekGalerie();
}
