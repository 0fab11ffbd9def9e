/*
 * Holds the parts of building land valuation that need no particular window: the adjustment rows
 * of a set, the base price by population and the display of the paragraphs. Each takes the rules
 * from the current section, and results go into the rows, grid or notes the caller passes in.
 */
#include "items/land/uStavebniRadky.h"

#include "decree/annex/uOdstavcePozemku.h"
#include "decree/annex/uUpravyPozemku.h"
#include "decree/annex/uUpravyPozemkuPred2008.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/annex/uZasadyPozemky.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPozemkyPravidla.h"
#include "items/framework/uTabulka.h"
#include "storage/helpers/unAktualniOddil.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"
#include "ui/helpers/unVyberUpravWidgets.h"

// The price principles are tested first, so the decree decides only when they are not in force.
// Any N other than 1 or 2 gives the third set, and Odst2 affects only the first set under the
// principles.
void UpravyStavebnihoPozemku(int N, bool Odst2, bool BezZasad, TPoleUpravy &Radky) {
  Radky.clear();
  if (IsPrinciplesRegimeInForce(CurrentSection())) {
    // Radky has been cleared already, so the caller gets an empty list, not the rows of an earlier
    // call.
    if (BezZasad)
      return;
    if (N == 1)
      BuildBuildingLandAdjustments1Principles(Odst2, Radky);
    else if (N == 2)
      BuildBuildingLandAdjustments2Principles(Radky);
    else
      BuildBuildingLandAdjustments3Principles(Radky);
  } else if (IsDecreeAtLeast(CurrentSection(), kDecree3of2008)) {
    if (N == 1)
      BuildBuildingLandAdjustments1(Radky);
    else if (N == 2)
      BuildBuildingLandAdjustments2(Radky);
    else
      BuildBuildingLandAdjustments3(Radky);
  } else if (N == 1) {
    BuildBuildingLandAdjustments1Old(Radky);
  } else if (N == 2) {
    BuildBuildingLandAdjustments2Old(Radky);
  } else {
    BuildBuildingLandAdjustments3Old(Radky);
  }
}

void CenaStavebnihoPodlePoctuObyvatel(TTabulka &Tabulka, int Sloupec, int AR, TPolePoznamky &Pole) {
  double cena = 0;
  QString text;
  BuildingPlotBasePriceByPopulation(CurrentSection(), CurrentTerritoryHasReducedPriceFlag(),
                                    CurrentSection().ZCZObyvatel, CurrentSection().PocetObyvatel,
                                    CurrentSection().ZCStavebnich, CurrentSection().ZCKoeficient,
                                    CurrentSection().ZCPismeno, cena, text);
  // Written before the id is checked, so a row without an id still shows its price and only goes
  // without a note.
  SetGridNumber(Tabulka.sgTabulka, 2, Sloupec, AR, cena);
  const int id = Tabulka.sgTabulka->GetRowID(AR);
  if (id < 0)
    return;
  // Row ids can exceed the array: id 250 with 200 entries enlarges it to 251.
  if (Pole.size() <= id)
    Pole.resize(id + 1);
  Pole[id] = TPoznamka{text, cena};
}

void ZobrazOdstavceStavebnich() {
  TPoleUpravy radky;
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    BuildBuildingLandParagraphRowsPrinciples(radky);
  else
    BuildBuildingLandParagraphRows(radky);
  // The rows are only shown: neither variable is read after the call, and nothing is stored.
  int radek = -1;
  int koef = -1;
  ZobrazOknoUprav(radky, nullptr, radek, koef, zuZadne,
                  QStringLiteral("Stavební pozemek neuvedený v cenové mapě stavebních pozemků"), false);
}
