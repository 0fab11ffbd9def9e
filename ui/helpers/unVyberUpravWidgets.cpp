/*
 * Computes a base price from an annex row the user picks and stores it in the current grid row
 * with its explanation. The row either carries an amount or, with amount 0, needs a population
 * from the dialog. Cancelling any step before the write leaves the price and the notes as they
 * were.
 */
#include "ui/helpers/unVyberUpravWidgets.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/annex/uZakladniCenyPozemku.h"
#include "engine/land/uPozemkyPravidla.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <cmath>

TPopulationDialog PopulationDialog;

void PickBuildingLandPrice(TStringGridV *Grid, int Col, TPolePoznamky &Links) {
  Grid->setFocus();
  TPoleUpravy rows;
  BuildBuildingLandBasePriceRows(rows);
  int radek = -1;
  int koef = -1;
  if (!ZobrazOknoUprav(rows, nullptr, radek, koef, zuCeny, QStringLiteral("ZC stavebních pozemků"), true))
    return;
  const TUprava &row = rows[std::size_t(radek)];
  // A row without an amount derives the price from the population.
  const bool zObyvatel = row.Hodnota == 0;
  int obyvatel = 0;
  double koeficientPismene = 1;
  if (zObyvatel) {
    if (!PopulationDialog || !PopulationDialog(obyvatel))
      return;
    koeficientPismene = BasePriceLetterCoefficient(row.Cislo);
  }
  double cena = 0;
  QString text;
  BuildingPlotBasePriceByPopulation(CurrentSection(), koef != -1, zObyvatel, obyvatel, row.Hodnota, koeficientPismene,
                                    row.Cislo, cena, text);

  const int r = Grid->Row();
  if (CurrentSection().KodKU != 0) {
    const double doporucena = CurrentTerritoryBuildingPlotBasePrice();
    // The question comes up only while the cell still holds the recommended price, compared at two
    // decimals because that is how a price is shown: 123.456 matches a cell of 123.46. A price
    // changed earlier is replaced without asking.
    if (doporucena != 0 && FloatsEqual(RoundToDecimals(2, doporucena), Grid->Values(Col, r)) &&
        FloatsDiffer(doporucena, cena) && DeclineChangeOfRecommendedValue())
      return;
  }
  SetGridNumber(Grid, 2, Col, r, cena);
  const int id = Grid->GetRowID(r);
  if (id < 0)
    return;
  // Notes are indexed by row id, so the list grows to reach it: id 5 needs six entries.
  if (Links.size() <= id)
    Links.resize(id + 1);
  Links[id] = TPoznamka{text, cena};
}
