#pragma once
// Small services of every item writer: the item heading, the justification
// blocks, the saleability symbol, warnings about the current item, the
// explanations written in full only at their first use in a report, and the
// age of a building. The currency word and the unit suffixes are
// GetCurrencyName and GetUnitSuffix of decree/uSluzbyOceneni.h.

#include "storage/document/uRozhraniOken.h" // TTypZpravy
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h" // GetAgeFromYearOrAge
#include "storage/helpers/unSystem.h" // GetItemMessagePrefix

#include <QString>

#include <array>

struct TDataOddilu;

// The market-value writer leaves out its table of plots while this is set.
extern bool MarketValueWithoutPlots;
void SetMarketValueWithoutPlots(bool Flag);

constexpr int kFirstRegisteredKind = kFirstItemKind;
constexpr int kLastRegisteredKind = 2000;
constexpr int kComputationBlockCount = 1000;
// The name of the item in whose valuation the explanation stands, by item
// kind (1000 to 2000, from index 0) and by computation block (0 to 999).
extern std::array<QString, kLastRegisteredKind - kFirstRegisteredKind + 1> PriceDerivationRegistry;
extern std::array<QString, kComputationBlockCount> ComputationRegistry;
// Both registries emptied and MarketValueWithoutPlots off, for a new run.
void ResetItemHeadingState();

// A no-break space and Text.
QString PrefixNoBreakSpace(const QString &Text);
// "K{Dp}" (Markup) or "Kp" before decree 441/2013, "pp" from it on.
void GetSaleabilityCoefficientSymbol(const TDataOddilu &Section, bool Markup, QString &Symbol);
// While a report runs (and text is not suppressed), a message of Kind about
// the item whose table is at Position goes to the messages window.
void WarnAboutItem(const QString &Text, TTypZpravy Kind, int Position);
// The same for the item whose table is current, for writers that are not given its position.
void WarnAboutCurrentItem(const QString &Text, TTypZpravy Kind);
// As WarnAboutItem, and also while a price is computed for the project tree
// or the preview, when no report runs; a message the messages window holds
// already is not added again, however often the tree is priced.
void WarnAboutItemAlways(const QString &Text, TTypZpravy Kind, int Position);
// As WarnAboutItem, but once a run: a finding about a table that several
// items read (an index they refer to) is told for that table once.
void WarnAboutItemOnce(const QString &Text, TTypZpravy Kind, int Position);
// Sends the warnings of the decree data lookups to the messages window, as
// warnings about the item being priced, and the notes of items converted to
// another decree when copied or pasted; called once at start-up.
void InstallDecreeDataWarning();

// The heading of the current item, its description and the description's
// pictures. Writers pass an empty prefix and false; comparison samples
// "Vzorek " and true. A page break goes before it where the section puts
// each item on a new page.
void WriteItemHeading(const TDataOddilu &Section, const QString &Prefix, bool Nested);
// The justification of an adjusted base price (a red warning when missing).
void WriteBasePriceJustification(double Coefficient);
// The justification of the objectivisation coefficients and weights.
void WriteObjectivisationJustification();

// True: the caller writes the explanation in full now. False: it leaves it
// out; in the reference mode a sentence naming the item where it stands has
// been written, followed by an empty paragraph with Prefix.
bool FirstUseOrReferPriceDerivation(int Kind, const QString &What, const QByteArray &Prefix);
bool FirstUseOrReferValueEstimate(int Kind, const QString &What, const QByteArray &Prefix);
// Blocks of 1000 and more are always written in full.
bool FirstUseOrReferComputation(int Block, const QString &What, const QByteArray &Prefix);

// GetAgeFromYearOrAge at the valuation date of Section instead of the loaded
// section's.
int GetAgeFromYearOrAge(const TDataOddilu &Section, double Value);

// "{B25} let (stavba z roku 1990)"; Label replaces "stavba".
void FormatBuildingAge(const TDataOddilu &Section, const QString &Label, QString &Text, double Value);
