#pragma once

#include "storage/helpers/unDataOddilu.h"
// Forest land priced per parcel from a base price per m2 and the area: by
// forest site type in the official valuation, under the state-property
// procedures and as a guideline value (kind 1018), and by the kind of stand
// and the site class of the oldest decrees (kind 1059).

#include <QString>

// Kind 1018, official valuation: ZC less the parcel's deduction, with the
// minimum price of the decree period.
// Section: the settings of the item's section.
double PriceForestLandByDecree(int Position, const TDataOddilu &Section);
// Kind 1018 under the state-property procedures.
double PriceForestLandStateProperty(int Position, const TDataOddilu &Section);
// Kind 1018, guideline value: ZC times the area.
double GuidelineValueForestLand(int Position, const TDataOddilu &Section);
// Kind 1059: the base price by the kind of stand and the site class 1 to 9.
// A site class outside them has no base price: the item is warned about and
// the parcel priced at 0.
double PriceForestLandBySiteClass(int Position, const TDataOddilu &Section);

// The base price per m2 of kind 1059; 0 for a site class outside 1 to 9.
double ForestLandSiteClassPrice(bool Coniferous, int SiteClass);

// Whether SiteClass lies in 1 to 9, the classes the oldest decrees' tables
// price; otherwise the item at Position is warned about, naming Where ("pozemku
// parc. č. 8") and What ("pozemek") has no base price.
bool SiteClassInTable(double SiteClass, const QString &Where, const QString &What, int Position);

// Registers the writers of forest land and of uncultivated agricultural
// land with the dispatch; the application and the tests may call it again.
void RegisterForestAndUncultivatedLandWriters();
