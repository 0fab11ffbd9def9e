#pragma once
// The calculation state that the price core, the dispatchers, the report
// generators and the writers share while prices are computed. Main thread
// only; ResetValuationState sets the start values before every run.

#include <QString>
#include <QVector>

struct TPolozkaZasobniku {
  int Kde = 0; // table position of the item being priced
  int ID = 0;  // its kind
};

// Items whose price is being computed, outermost first; grown in steps of 256.
extern QVector<TPolozkaZasobniku> PricingStack;
extern int PricingStackCount;
// ComputeItemPrice calls in progress for single items (1 for a top-level item).
extern int PricingDepth;
// The name of the first item priced since it was last cleared.
extern QString CurrentReportItemName;
// Name, TAB and price of the members of the container being priced.
extern QString RecapTreeLines;
// While set, no report text and no warning is written; prices are computed.
extern bool SuppressReportText;
// One-shot: when false, the next item heading is skipped.
extern bool WriteNextItemHeading;
extern bool PriceWithoutKp;
extern bool PriceWithoutWear;
extern bool ExcludeEasements;
extern bool PriceVariantRun;
// What easements may still take off the valued property.
extern double EasementCap;
// A whole report or expert opinion is being generated.
extern bool ReportRunning;
