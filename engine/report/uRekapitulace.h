#pragma once
// The items that combine or adjust other items (groups, title-deed records,
// easements, general items), the rounding of an item price with its text,
// the heading of an item's price line, the recapitulation texts of the items
// of a section, the owners' shares of a title-deed record and the final
// recapitulation by owners.
//
// Recapitulation texts are report markup: every name that enters them has
// been escaped (EscapeMarkupText) already; callers must not escape them again.

#include "storage/document/uVlastnici.h"
#include "storage/helpers/unDruhyPolozek.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct TDataOddilu;

// From 460/2009 on, easements are capped at this share of the valued property.
constexpr double kEasementCapShare = 0.8;
// The longest period for which an easement of a fixed period is valued.
constexpr int kEasementMaxYears = 5;

// The owners of the document while a report or a preview runs; null otherwise.
extern QList<TVlastnik> *ReportOwnerList;

// Creates and reads the owner list for its lifetime and frees it afterwards.
class TReportOwnerListScope {
public:
  TReportOwnerListScope();
  ~TReportOwnerListScope();
  TReportOwnerListScope(const TReportOwnerListScope &) = delete;
  TReportOwnerListScope &operator=(const TReportOwnerListScope &) = delete;

private:
  QList<TVlastnik> FOwners;
  QList<TVlastnik> *FPrevious;
};

// Rounds Price to whole crowns or to hellers as the section asks and gives
// its text; with RoundToTens also to tens of crowns where the section asks.
// The forms with Section follow the section's settings, the others the
// loaded section's.
void RoundItemPrice(const TDataOddilu &Section, double &Price, QString &Text, bool RoundToTens);
// "Cena zjištěná "Name"" and its kin by document type and item kind (markup).
QString FormatItemHeading(const TDataOddilu &Section, int Kind, const QString &Name);
// "nemovité věci" from decree 441/2013 on, else "nemovitosti".
QString RealEstateWord(const TDataOddilu &Section);

// The recapitulation text of one item: its line of name and price (none for
// an ungrouped group, no price for a tree without total, bold after an empty
// line for a title-deed record) followed by RecapTreeLines.
QString BuildRecapLine(int Kind, const QString &Name, const QString &PriceText, bool Ungrouped, bool TreeWithoutTotal);
// Every line cut after its last TAB (a line without TAB becomes empty); trimmed.
QString KeepUpToLastTab(const QString &Text);
// A whole RTF document of the lines of Text, each cut after its last TAB:
// the names of the valued items for the item-list placeholder.
QByteArray RecapTextToRtf(const QString &Text, const QByteArray &Prefix);
// Whether Line is not empty and does not end with a TAB.
bool LineHasValue(const QString &Line);
// Line with everything from its first non-blank up to its last TAB replaced by Label.
QString RelabelVariantLine(const QString &Line, const QString &Label);
// Main with the variant lines of the section's switched-on variants under
// each of its lines, in italics.
QString MergeRecapVariants(const QString &Main, const QString &WithoutKp, const QString &WithoutWear,
                           const QString &WithoutKpAndWear);

// The writers of the summary kinds; Position is the item's table position,
// Section the settings of its section.
double PriceGroup(int Position, const TDataOddilu &Section);
double PriceTitleDeedRecord(int Position, const TDataOddilu &Section);
double PriceEasement(int Position, const TDataOddilu &Section);
double PriceGeneralItem(int Position);
// Registers the four writers above under their names.
void RegisterSummaryItemWriters();

// The table of the owners' shares of the title-deed record at Position whose
// price is Price; adds the share prices to the owners in ReportOwnerList.
void WriteOwnershipSharesOfTitleDeed(const TDataOddilu &Section, int Position, double Price);
// The final recapitulation of the owners' share prices collected so far.
void WriteRecapitulationByOwners();
