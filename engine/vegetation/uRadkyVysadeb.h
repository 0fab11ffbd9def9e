#pragma once
// What the report tables of the planting writers (fruit trees, vine) share:
// the header's tab stops, the row grid they read and the total closing the
// table.

#include <QByteArray>
#include <QString>

struct TDataOddilu;

// The tab stops of the header and rows.
extern const QByteArray kPlantingRowPrefix;

// The texts and numbers of the rows of the grid GridIdent of the current
// item table.
struct TPlantingGrid {
  int Ident;
  QString Text(int Column, int Row) const;
  double Number(int Column, int Row) const;
  // The row count with the header row.
  int Rows() const;
};

// Whether the saleability coefficient is named under the section's decree:
// between 295/1995 and 3/2008.
bool PlantingKpInForce(const TDataOddilu &Section);
// The explanation of the official valuation, where it is due for Kind:
// "Výpočet ceny <Subject> podle ...", the annex of the decree AnnexId and,
// where Kp is named, that it adjusts the prices; then an empty line.
void WritePlantingExplanation(int Kind, const QString &What, const QString &Subject, int AnnexId,
                              const TDataOddilu &Section);
// The same under the state-property procedures: Priced is what the first
// sentence prices, Annex the annex number of the procedures.
void WritePlantingExplanationSP(int Kind, const QString &What, const QString &Priced, const QString &Subject, int Annex,
                                const TDataOddilu &Section);
// The Kp line with the value 1 and an empty line; returns Kp.
double WritePlantingKp(const TDataOddilu &Section);

// The official valuation's total: a ruled table row and an empty line.
void WritePlantingTableTotal(double Total, const TDataOddilu &Section);
// The state-property procedures' total on a line of its own, Amount as
// the writer formats it.
void WritePlantingTotalLine(const QString &Amount);
