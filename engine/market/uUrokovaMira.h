#pragma once
// The interest rate derived from the market: the net monthly rent per m2 of
// the usual-rent item times 12 over the market value per m2 of the principal
// item, plus an increase for the risk of incomplete letting.

struct TDataOddilu;

// The usable area of the item at Position (attribute 4301, column -1, row
// 0), rounded to 2 decimals; 0 for a negative position. Its table becomes current.
double GetItemUsableArea(int Position);

// The price of the item or section Reference names (rounded to 2 decimals),
// its usable area and the price per m2 of it (prec + 2 decimals, 0 without
// an area), as the report shows them; the rate dialog divides the price as
// computed, unrounded (ExactPerM2). WithoutPlots: a market comparison leaves
// its plots out. Another table may be current on return.
struct TMarketAmount {
  double Price = 0;
  double Area = 0;
  double PerM2 = 0;
  double ExactPerM2 = 0;
};
TMarketAmount MarketAmountOfReference(int Reference, bool ShowText, bool WithoutPlots);

// The rate from the amounts per m2: in hundredths (prec + 2 decimals) or in
// per cent (prec decimals), before the risk increase; 0 when the principal
// per m2 is 0. The one computation of the writers and the rate dialog.
double InterestRateFromMarket(double RentPerM2, double OwnerCosts, double PrincipalPerM2, bool Hundredths);
// The rate with the increase Increase (in per cent) added, rounded alike.
double AddRiskIncrease(double Rate, double Increase, bool Hundredths);

// What the derivation found besides the rate.
struct TInterestRateDerivation {
  double Rate = 0;
  double RentPerM2 = 0;
  double PrincipalPerM2 = 0;
  bool ZeroPrincipal = true;
};

// The rate of the income item at Position from the items its dialog refers
// to (4128 rows 2 and 3), written into the report unless SuppressText, in
// the units of the settings of the item's section; Hundredths: i, else p in
// per cent. The item's table is current on return.
double DeriveInterestRate(int Position, bool SuppressText, bool Hundredths, const TDataOddilu &Section,
                          TInterestRateDerivation *Derivation = nullptr);

// The rate statement of the income writers: the derivation when the stored
// rate StoredRate equals the derived one, else their own line. Warns when
// the rate used comes from a principal of 0.
bool WriteDerivedRateIfUsed(int Position, double StoredRate, bool Hundredths, const TDataOddilu &Section);
