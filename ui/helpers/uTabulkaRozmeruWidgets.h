#pragma once
// The means of the floor table of the building and hall windows, read from
// their grid (see decree/uTabulkaRozmeru.h).

#include <QString>

class TStringGridV;

double DimensionTableMeanArea(const TStringGridV &Grid);
double DimensionTableWeightedHeight(const TStringGridV &Grid);
double DimensionTableMeanAreaFromExpressions(const TStringGridV &Grid, QString &Text);
double DimensionTableWeightedHeightFromExpressions(const TStringGridV &Grid);
