#pragma once
// The upgrade of building-like item tables from the layouts of older
// documents, and the helpers that every item upgrade shares. Each converter
// works on the current table of DM->IOEngine, which the upgrade's walk has
// opened; the walk writes the table back unless a converter says otherwise.

#include "decree/uKoeficientyPredpisu.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

// ---------------------------------------------------------------------------
// Findings of a running upgrade

struct TUpgradeMessage {
  int ItemId = -1; // the item's table id; -1 for the whole document
  QString Text;
  bool operator==(const TUpgradeMessage &) const = default;
};

// The findings of the upgrade that runs; null while none runs. The
// upgrade installs it for its own duration.
extern QVector<TUpgradeMessage> *UpgradeMessages;
// Appends a finding and asks for the messages window after the load;
// nothing while no upgrade runs.
void AddUpgradeMessage(int ItemId, const QString &Text);

// What the upgrade needs of the layers above: the rich-text work that takes
// an editor, the item heading of a message and the building-land base price
// of the land valuation. The application installs them; while one is empty
// its work is done without it as each use says.
struct TUpgradeServices {
  // "Položka "name": " for the current table's item.
  std::function<QString()> ItemMessagePrefix;
  // Rtf A, two empty paragraphs, then B (rich text when it is RTF, else one line).
  std::function<QByteArray(const QByteArray &A, const QByteArray &B)> JoinRtf;
  // A page header or footer text as RTF in Arial 8 with the paragraph
  // alignment of Alignment (1 left, 2 centred, 3 right, else as it is).
  std::function<QByteArray(const QByteArray &Text, int Alignment)> PageTextToRtf;
  // Appends each heading (bold, dark blue) with an empty paragraph, the
  // part's text and another empty paragraph to Intro (empty: a new text);
  // gives the RTF, its line count and whether its text is empty.
  struct TJustification {
    QString Heading;
    QByteArray Text;
  };
  std::function<void(const QByteArray &Intro, const QVector<TJustification> &Parts, QByteArray &Rtf, int &Lines,
                     bool &Empty)>
      MergeJustifications;
  // The building-land base price from the settings of the document.
  std::function<double(const TDataOddilu &Section, int TerritoryFlags, bool ByPopulation, int Population,
                       double GivenPrice, double Coefficient)>
      BuildingPlotBasePrice;
};
extern TUpgradeServices UpgradeServices;

// The message heading of the current table's item.
QString UpgradeItemPrefix();

// ---------------------------------------------------------------------------
// Shared helpers

// The number of ':' in Text plus 1.
int CountColonFields(const QString &Text);
// The N-th ':'-part (from 1) as a number; -1.0 when there is no such part.
// An empty part is 0; a part that is no valid expression or is negative is 0
// and an upgrade message names it. A part that ends in '%' counts by its number.
double ColonFieldNumber(const QString &Text, int N);
// The N-th part as text, at most 255 characters; empty when there is none.
QString ColonFieldText(const QString &Text, int N);

// One entry of an item's attachment list.
struct TAttachment {
  QString Name;
  QString File;
  int Kind = 0;
  QString Note;
};
void ReadAttachmentList(QVector<TAttachment> &List);
// List[i] into row Offset + 1 + i; the count is the caller's.
void WriteAttachmentList(const QVector<TAttachment> &List, int Offset);

// A followed by B; A unchanged when that cannot be done.
QByteArray JoinRtfTexts(const QByteArray &A, const QByteArray &B);

void InitEmptyGrid(int Ident, int Rows, int Cols);
// 17 rows, 3 columns, captions "Název", "Výměra", "Celkově".
void InitAreaGrid(int Ident);
// Text when it begins with an integer and '.', else "|Number|. " + Text.
QString NumberedCaption(const QString &Text, int Number);
// Count empty rows at Start of a three-column list, with the row ids Ids.
void InsertGridRows(int Ident, int Start, int Count, const QVector<int> &Ids);

// ---------------------------------------------------------------------------
// Converters

void FillDetailShareColumn();
bool UsesSplitElementShares();
void RelateExtraRowsToUnit();
void RenameElementCaptions(int Tag, int Ident);
void RenameInstallationElement();
void FillCompletionDegrees(int Tag);
// Folds the old shares item at Position into its building; the caller
// deletes the shares item's table afterwards.
void FoldSharesItemIntoBuilding(int Position);
void FillTotalOfRoundedParts();
void UpgradeEngineeringStructure(const TInzenyrske &Catalogue);
void SplitComparisonAreas();
void BuildFlatAreaGrids();
// Moves the old flat at Position into the house it describes; the caller
// deletes the flat's table afterwards.
void MergeFlatIntoHouse(int Position);
void InitHouseAreaGrids();
void UpgradeFloorTable();
// Writes the table itself; Position follows it.
void RebuildElementTables(int &Position);
void MergeFloorAreaGrids(int Target, int G1, int G3, int G4, int G2);
void DeriveFivePercentValue(int DecreeId);
void BuildFloorAreaGrid();
bool InsertMissingListRows();

// The old-to-new codes of engineering structures: old class, old type (-1
// any), new class, new type (-1 keep).
struct TStructureCodeMap {
  int OldClass, OldType, NewClass, NewType;
};
// The new class and type of an old engineering structure.
void MapEngineeringStructureCode(int OldClass, int OldType, int &NewClass, int &NewType);
