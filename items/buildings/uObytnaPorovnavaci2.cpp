/*
 * Derives the location bands, the type bands and the kind of main building from the region, the
 * district and the item kind. NaplnPolohy fills the district list for the chosen region, and
 * PoZmenePolohy then turns the chosen entry into a main-building kind and a band table. The
 * decision rests on the displayed text of cbPolohaB, so the strings compared here must match the
 * list entries exactly.
 */
#include "items/buildings/uObytnaPorovnavaci2.h"

#include "decree/uPasmaPolohyStaveb.h"
#include "decree/uPasmaTrhuAStaveb.h"
#include "items/frames/frIndexy.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/uSeznamyWidgets.h"

#include <QSignalBlocker>

namespace {

// The kinds of main building of the indexes frame.
constexpr int kHlavniStavbaMalaObec = 0;
constexpr int kHlavniStavbaObec = 1;
constexpr int kHlavniStavbaRekreace = 2;

// Shared by PasmaPolohy and DruhHlavniStavby, so both recognise the small municipality by the same
// text.
const QString &MalaObec() {
  static const QString text = QStringLiteral("do 2 000 obyvatel");
  return text;
}

} // namespace

TObytnaPorovnavaci2::TObytnaPorovnavaci2(const QString &Caption, int Kind, QWidget *parent)
    : TGarazPorovnavaci2(Caption, Kind, parent) {
  // Brno is a district of South Moravia here.
  const QSignalBlocker blocker(cbPolohaA);
  // The base constructor has already run, so its entries are removed before the regions go in; the
  // blocker keeps the combo's signals quiet meanwhile.
  cbPolohaA->clear();
  FillRegionItems(*cbPolohaA);
}

// With entry 2 of 5 chosen, a new list of 5 gets entry 2 back, while a list of 4 keeps the
// selection made by the fill. An index of -1 is not restored. Signals of cbPolohaB are blocked, so
// nobody is notified of the change from here.
void TObytnaPorovnavaci2::NaplnPolohy() {
  const int puvodni = cbPolohaB->currentIndex();
  const int pocet = cbPolohaB->count();
  const QSignalBlocker blocker(cbPolohaB);
  FillComparisonDistrictItems(*cbPolohaA, *cbPolohaB);
  // A new decree keeps the district when the region's list stays as long.
  if (puvodni >= 0 && pocet == cbPolohaB->count())
    cbPolohaB->setCurrentIndex(puvodni);
}

void TObytnaPorovnavaci2::PoZmenePolohy(QObject *) {
  FormularIndexy->NastavHlavniStavbu(DruhHlavniStavby());
  TPolePorovnavaci poloha;
  // The new table is built aside first, so its TableID can be compared before the bands on screen
  // are touched.
  PasmaPolohy(poloha);
  // Another district of the same size keeps the bands chosen.
  if (poloha.TableID != PolohaPorovnavaci->TableID || PolohaPorovnavaci->Vstupy.empty())
    PolohaPorovnavaci->Init(poloha);
}

void TObytnaPorovnavaci2::PasmaPolohy(TPolePorovnavaci &Pole) const {
  const QString poloha = cbPolohaB->currentText();
  // Recreation wins over the municipality size. The last branch takes every other text, including
  // an empty one.
  if (Rekreace())
    BuildCottageLocationIndexBands(Pole, CurrentSection());
  else if (poloha == MalaObec())
    BuildSmallMunicipalityLocationIndexBands(Pole, CurrentSection());
  else if (poloha == QStringLiteral("2 001 - 10 000 obyvatel") || poloha == QStringLiteral("10 001 - 50 000 obyvatel"))
    BuildMidMunicipalityLocationIndexBands(Pole, CurrentSection());
  else
    BuildLargeTownLocationIndexBands(Pole, CurrentSection());
}

void TObytnaPorovnavaci2::PasmaVybaveni(TPolePorovnavaci &Pole) const {
  if (FDruh == kFlatByPriceIndexKind)
    BuildFlatTypeIndexBands(Pole, CurrentSection());
  else
    BuildFamilyHouseTypeIndexBands(Pole, CurrentSection());
}

// The middle and large sizes both give 1, although PasmaPolohy tells them apart; only the small
// municipality gives 0 and recreation 2.
int TObytnaPorovnavaci2::DruhHlavniStavby() const {
  if (Rekreace())
    return kHlavniStavbaRekreace;
  return cbPolohaB->currentText() == MalaObec() ? kHlavniStavbaMalaObec : kHlavniStavbaObec;
}

int TObytnaPorovnavaci2::DruhPopisu() const {
  // The flat shares the snippets of the flat by the comparison coefficient.
  return FDruh == kFlatByPriceIndexKind ? kFlatByComparisonKind : FDruh;
}

QString TObytnaPorovnavaci2::TextInformace() const {
  return QStringLiteral("V okrese Praha-východ a Praha-západ platí základní ceny pro všechny obce v okrese bez ohledu "
                        "na počet obyvatel.");
}
