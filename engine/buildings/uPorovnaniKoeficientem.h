#pragma once

#include "storage/helpers/unDataOddilu.h"
// The comparison method by the comparison coefficient (decrees 540/2002 to
// 3/2008): the garage (kind 1031), the flat (1032) and the recreation or
// garden cottage (1035). ZC and the price-range coefficient K_CR come from
// the annex by location and wear band; the adjusted base price is ZC times
// the weighted mean K_CP of the quality bands chosen, optionally raised or
// lowered by D per cent for the extreme bands.

#include <QByteArray>
#include <QString>

#include <span>

// K_CPn of a band text ("I." to "V." at its start), 0 for none.
double BandComparisonCoefficient(const QString &Band, double KCR);

// The characteristics' weights of each kind; the cottage's by the decree in
// force and its kind (0 recreation, 1 garden).
std::span<const int> GarageComparisonWeights();
std::span<const int> FlatComparisonWeights();
std::span<const int> CottageComparisonWeights(int CottageKind, const TDataOddilu &Section);

// Writes the K_CP block of the current item table's bands (rows 0 to
// RowCount - 1) and returns K_CP. SkipFifth leaves out stored row 4 (the
// cottage before 617/2006). A characteristic that counts but has no band
// chosen stops with a message naming it.
double ComputeComparisonCoefficient(const QByteArray &BandDescription, int RowCount, std::span<const int> Weights,
                                    double KCR, const QString &AnnexNumber, bool SkipFifth, const TDataOddilu &Section);
// Writes the D block when a band I or V carries a per cent and returns D in
// per cent; 0 and nothing written otherwise.
double ComputeBaseAdjustment(int RowCount, std::span<const int> Weights, bool SkipFifth, const TDataOddilu &Section);
// " " below 0 (its minus follows), else "+".
QString AdjustmentSignPrefix(double Value);

// The price after the ownership share.
double PriceGarageByComparisonCoefficient(int Position, const TDataOddilu &Section);
double PriceFlatByComparisonCoefficient(int Position, const TDataOddilu &Section);
double PriceCottageByComparisonCoefficient(int Position, const TDataOddilu &Section);
