#pragma once
// Steps that the cost-method writers of small structures (wells, cemetery
// structures) share with the building writers: the formula paragraph of an
// explanation block, and the adjustments after the wear (technological
// equipment, radon, moral wear, position and market, ownership share).

#include <QString>

#include <initializer_list>

struct TDataOddilu;

// Opens the item at Position, writes its heading and, when the report has
// not explained the price of Kind yet, WriteExplanation; a later item's
// reference to the explanation ends with an empty ClosingPrefix paragraph.
// Returns the kind of the opened table.
int BeginItemPrice(int Position, int Kind, void (*WriteExplanation)(const TDataOddilu &), const TDataOddilu &Section,
                   const char *ClosingPrefix = "\\pard\\qj\\f0 ");

// "\pard\li600 " empty, the formula, "kde" and the legend, and the closing
// empty ClosingPrefix paragraph. With FirstLegendOwnParagraph the first
// legend line opens the legend paragraph again (the decree 441/2013
// wording); the other lines continue it.
void WriteExplanationFormula(const QString &Formula, std::initializer_list<QString> Legend,
                             bool FirstLegendOwnParagraph, const char *ClosingPrefix = "\\pard\\qj\\f0 ");

// The steps after the wear of the current item at Position: the
// technological equipment from decree 364/2010 on (times Kp), the radon
// reduction after 295/1995, the moral wear and pp from 441/2013 on, and the
// ownership share last. Returns the price of the item.
double FinishCostMethodPrice(int Position, double Price, double Kp, const TDataOddilu &Section);

// The steps after the wear under the state-property procedures: the radon
// reduction whatever the decree, then the ownership share. Returns the price
// of the item.
double FinishStatePropertyPrice(int Position, double Price, const TDataOddilu &Section);
