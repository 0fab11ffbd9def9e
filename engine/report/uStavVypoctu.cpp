/*
 * Gives the shared pricing state its start values: 256 empty stack slots, none in use, and report
 * text and headings on.
 */
#include "engine/report/uStavVypoctu.h"

QVector<TPolozkaZasobniku> PricingStack(256);
int PricingStackCount = 0;
int PricingDepth = 0;
QString CurrentReportItemName;
QString RecapTreeLines;
bool SuppressReportText = false;
bool WriteNextItemHeading = true;
bool PriceWithoutKp = false;
bool PriceWithoutWear = false;
bool ExcludeEasements = false;
bool PriceVariantRun = false;
double EasementCap = 0;
bool ReportRunning = false;
