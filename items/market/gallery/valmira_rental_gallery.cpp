// Renders the rental house, income-method and building-right windows with
// sample content under current and older decrees into PNG files.
// Usage: valmira_rental_gallery [output folder].

#include "decree/uIdPredpisu.h"
#include "items/market/uNajemni.h"
#include "items/market/uOknaTrhu.h"
#include "items/market/uPravoStavby.h"
#include "items/market/uVynosovaMetoda.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// Several rounds of events let the layout settle before the grab, since handling one event may
// post another.
void Obrazek(QWidget &W, const QString &Jmeno) {
  W.show();
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  ZapisObrazek(W.grab().toImage(), Jmeno);
}

// Sets the decree before the window is constructed and returns it unshown, so the caller can fill
// it before the first picture.
template <class W> std::unique_ptr<W> Nove(int Predpis) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = Predpis; });
  auto w = std::make_unique<W>();
  w->AfterConstruction();
  return w;
}

// Jednotka is the unit index of the land item, and Paragraf goes to ParagrafID, where callers pass
// 0 or the kind for a rental house with land.
void Najemni(const QString &Jmeno, int Predpis, int Jednotka, int Paragraf) {
  auto w = Nove<TNajemni>(Predpis);
  w->edNazev->setText(QStringLiteral("3. Bytový dům čp. 1284 – nájemní stavba"));
  SetEditNumber(w->edNajemne, 2, false, 1240500);
  SetEditNumber(w->edDane, 2, false, 14250);
  SetEditNumber(w->edPojistne, 2, false, 9800);
  SetEditNumber(w->edOdpisy, 2, false, 185000);
  SetEditNumber(w->edDanPozemek, 2, false, 36000);
  SetEditNumber(w->edSprava, 2, false, 42000);
  SetEditNumber(w->edMira, 2, false, 5.5);
  // Set silently, so the sample number entered above stays as it is.
  SetComboIndexSilently(*w->cbDanPozemek, Jednotka);
  SetComboIndexSilently(*w->cbAnalyza, 2);
  w->ParagrafID = Paragraf;
  // Has to follow the unit, the analysis and ParagrafID, which were all set without a handler;
  // only then does the picture show the fields that fit them.
  w->ViditelnostKomponent();
  Obrazek(*w, Jmeno);
}

// Renders two windows, the building and the flat, each built anew under the same decree.
void Vynosova(int Predpis, const QString &Konec) {
  auto s = Nove<TStavbaVynosova>(Predpis);
  s->edNazev->setText(QStringLiteral("4. Administrativní budova – výnosová metoda"));
  SetEditNumber(s->edNajemne, 2, false, 860000);
  SetEditNumber(s->edSrazky, 0, true, 30);
  Obrazek(*s, QStringLiteral("stavba_vynosova_") + Konec);
  auto b = Nove<TBytVynosova>(Predpis);
  b->edNazev->setText(QStringLiteral("5. Byt č. 12 – výnosová metoda"));
  SetEditNumber(b->edNajemne, 2, false, 96000);
  SetEditNumber(b->edOdpisy, 2, false, 18000);
  Obrazek(*b, QStringLiteral("byt_vynosova_") + Konec);
}

// Takes three pictures of one window, and each state adds to the one before: the per cent unit of
// the second picture is still set in the third.
void PravoStavby(int Predpis, const QString &Konec) {
  auto w = Nove<TPravoStavby>(Predpis);
  w->edNazev->setText(QStringLiteral("6. Právo stavby garáže"));
  SetEditNumber(w->edDalsiUzivani, 0, true, 12);
  SetEditNumber(w->edNajemPozemek, 0, true, 8500);
  w->ViditelnostKomponent();
  Obrazek(*w, QStringLiteral("pravo_stavby_bez_") + Konec);
  SetComboIndexSilently(*w->cbNajemPozemek, TPravoStavbyRozvrzeni::kProcenta);
  // The unit was changed silently, so the visible fields are refreshed before the next picture.
  w->ViditelnostKomponent();
  Obrazek(*w, QStringLiteral("pravo_stavby_procenta_") + Konec);
  // Checking from code emits no clicked signal; the refresh below covers this button and the
  // compensation box together.
  w->rbSeStavbou->setChecked(true);
  w->cbNahrada->setChecked(true);
  SetEditNumber(w->edNahrada, 0, true, 350000);
  w->ViditelnostKomponent();
  Obrazek(*w, QStringLiteral("pravo_stavby_se_stavbou_") + Konec);
}

} // namespace

int main(int argc, char **argv) {
  // Done before the QApplication is constructed, because that is when the platform plugin is
  // chosen. An existing setting wins, so the windows can also be watched on a real screen.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  // Outlives the data module declared below, so the working file's folder is still there when the
  // module is destroyed.
  QTemporaryDir home;
  SetProgramFolder(home.path());
  RegisterMarketIncomeWindows();
  TDataModuleCore dataModule(QStringLiteral("NAJEM.va"));
  dataModule.IOEngine.SetTempFileName(QDir(home.path()).filePath(QStringLiteral("NAJEM.va")));
  dataModule.IOEngine.CreateFile();
  ResetDocumentGlobals();
  // The valuation method stays the same for all the pictures; the helpers change only the decree.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = dpUredni; });
  DocumentOpen = true;
  // The calls differ in one respect at a time where possible: the first two compare the units
  // under one decree, and the next two compare the values of ParagrafID under another.
  Najemni(QStringLiteral("najemni_nova"), kDecree53of2016, TNajemniRozvrzeni::kKc, 0);
  Najemni(QStringLiteral("najemni_nova_procenta"), kDecree53of2016, TNajemniRozvrzeni::kProcenta, 0);
  Najemni(QStringLiteral("najemni_soubor_2008"), kDecree3of2008, TNajemniRozvrzeni::kKc, 0);
  Najemni(QStringLiteral("najemni_soubor_a_pozemky"), kDecree3of2008, TNajemniRozvrzeni::kKc, kRentalHouseAndLandKind);
  Najemni(QStringLiteral("najemni_540_2002"), kDecree540of2002, TNajemniRozvrzeni::kKc, 0);
  Najemni(QStringLiteral("najemni_325_2002"), kDecree325of2002, TNajemniRozvrzeni::kKc, 0);
  Najemni(QStringLiteral("najemni_295_1995"), kDecree295of1995, TNajemniRozvrzeni::kKc, 0);
  // Under a state-property regime only the rent deduction is asked for.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PostupUZSVM = kPrinciples14Feb2008; });
  // The same constant is passed as the decree too, because Nove overwrites the section's decree
  // for each window.
  Najemni(QStringLiteral("najemni_majetek_statu"), kPrinciples14Feb2008, TNajemniRozvrzeni::kKc, 0);
  // Cleared again, or the windows rendered below would still run under the state-property regime.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PostupUZSVM = 0; });
  // Each round gives five pictures, two from Vynosova and three from PravoStavby, told apart by
  // the ending of their names.
  for (const auto &[predpis, nazev] : {std::pair{kDecree53of2016, "nova"}, std::pair{kDecree540of2002, "stara"}}) {
    Vynosova(predpis, QString::fromLatin1(nazev));
    PravoStavby(predpis, QString::fromLatin1(nazev));
  }
  // Cleared while the working file still exists, so no document counts as open once it is
  // destroyed.
  DocumentOpen = false;
  dataModule.IOEngine.DestroyFile();
  return VysledekGalerie();
}
