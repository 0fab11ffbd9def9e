/*
 * Converts stored items to a newer table layout by reading cells of the table open in DM->IOEngine
 * and writing the changed cells back. A cell is addressed by ident, column and row, and holds its
 * text, number and integer as separate values. Two converters carry an item's data into another
 * table; they read everything first, switch tables, store the target and reopen the item. Apart
 * from those two and the rebuild of the element tables, storing the changed table is left to the
 * caller. Values that cannot be converted become 0 and are reported through the shared message
 * list.
 */
#include "storage/document/uPrevodBudov.h"

#include "decree/uTabulkaRozmeru.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"

#include <algorithm>
#include <array>
#include <cmath>

QVector<TUpgradeMessage> *UpgradeMessages = nullptr;
TUpgradeServices UpgradeServices;

namespace {

// The engine has one open table at a time, so after OpenTable() the helpers below read and write
// the newly opened one. Values needed from the previous table must be copied out before the
// switch.
TVAIOEngine &E() { return DM->IOEngine; }

QString Text(int ident, int col, int row, const QString &def = QString()) { return E().ReadText(ident, def, col, row); }
double Number(int ident, int col, int row, double def = 0.0) { return E().ReadDouble(ident, def, col, row); }
// Text and number of a cell are written together so that the shown expression and its value stay
// in step.
void Put(int ident, int col, int row, const QString &text, double value) {
  E().WriteText(ident, text, col, row);
  E().WriteDouble(ident, value, col, row);
}
QString RequiredText(int ident) { return FromCp1250(E().ReadString(ident)); }

QString Fmt2(double x) { return FormatNumber(2, true, 2, x); }
QString Fmt0(double x) { return FormatNumber(0, true, 2, x); }

// Negative counts read as 0; counts the table could not hold are damage.
int RowCount(int ident, int def) { return StoredListCount(E(), ident, def); }
// Callers loop from 1 up to and including this value, whereas loops over RowCount() stop one short
// of it.
int DataRowCount(int ident) { return StoredListCount(E(), ident, 0, 2, -1); }

// The integer before the first '.' of a caption that begins with digits and
// a '.'; -1 otherwise.
int LeadingNumber(const QString &text) {
  qsizetype i = 0;
  while (i < text.size() && text[i].isDigit())
    ++i;
  if (i == 0 || i >= text.size() || text[i] != QLatin1Char('.'))
    return -1;
  bool ok = false;
  const int n = text.left(i).toInt(&ok);
  // A run of digits too long for an int makes toInt() fail and counts as no number.
  return ok ? n : -1;
}

// Builds a column text with equal fields, so RepeatJoined("100", 3) gives "100:100:100". The count
// comes from CountColonFields() of another column, which keeps the fields of both columns
// parallel.
QString RepeatJoined(const QString &part, int count) {
  QStringList parts;
  for (int i = 0; i < count; ++i)
    parts << part;
  return parts.join(QLatin1Char(':'));
}

// The description is stored compressed, so it must be read here and written by WriteDescription();
// joining the packed bytes directly would not give a readable text.
QByteArray Description() {
  QByteArray text;
  DecompressText(E().ReadString(kItemDescriptionIdent, QByteArray()), text);
  return text;
}
void WriteDescription(const QByteArray &text) {
  QByteArray packed;
  CompressText(text, packed);
  E().WriteString(kItemDescriptionIdent, packed);
}

constexpr int kAttachmentsIdent = kDescriptionAttachmentsIdent;

// Row 0 of a grid: its captions from column 0 on.
void WriteCaptions(int ident, std::initializer_list<const char *> captions) {
  int c = 0;
  for (const char *caption : captions)
    Put(ident, c++, 0, QString::fromUtf8(caption), 0.0);
}

} // namespace

// ---------------------------------------------------------------------------

void AddUpgradeMessage(int ItemId, const QString &Text) {
  // With no list set, the message is dropped and the flag for showing messages stays as it was.
  if (!UpgradeMessages)
    return;
  UpgradeMessages->append({ItemId, Text});
  ShowMessagesAfterLoad = true;
}

QString UpgradeItemPrefix() {
  // The fallback takes the name from the open table, so a message must be raised while the item it
  // concerns is still open.
  if (UpgradeServices.ItemMessagePrefix)
    return UpgradeServices.ItemMessagePrefix();
  return QStringLiteral("Položka \"%1\": ").arg(E().ReadText(kItemNameIdent, QString()));
}

// An empty text counts as one field, and "a:b:" as three, because the separators are counted and
// not the contents.
int CountColonFields(const QString &Text) { return int(Text.count(QLatin1Char(':'))) + 1; }

QString ColonFieldText(const QString &Text, int N) {
  // Fields are numbered from 1. A number outside the text gives an empty string, the same result
  // as an existing but empty field, and a longer field is cut to 255 characters.
  if (N < 1 || CountColonFields(Text) < N)
    return QString();
  return Text.section(QLatin1Char(':'), N - 1, N - 1).left(255);
}

double ColonFieldNumber(const QString &Text, int N) {
  // A missing field gives -1, while an empty or unreadable one gives 0. For "80::50 %" the fields
  // 1 to 4 give 80, 0, 50 and -1.
  if (N < 1 || CountColonFields(Text) < N)
    return -1.0;
  QString part = ColonFieldText(Text, N).trimmed();
  if (part.isEmpty())
    return 0.0;
  // An expert's estimate is kept as "50 %": its number is the estimate.
  if (part.endsWith(QLatin1Char('%')))
    part = part.chopped(1).trimmed();
  double value = 0;
  if (ValidateNumberInput(part, false, value, false))
    return value;
  AddUpgradeMessage(
      E().TableID(),
      UpgradeItemPrefix() +
          QStringLiteral("hodnotu \"%1\" nelze převést, je použita hodnota 0 !").arg(ColonFieldText(Text, N)));
  return 0.0;
}

void ReadAttachmentList(QVector<TAttachment> &List) {
  List.clear();
  // The entry count is kept in cell 0, 0 and the entries start in row 1. File and kind share
  // column 1, one as its text and the other as its integer.
  const int n = StoredListCount(E(), kAttachmentsIdent, 0, 0, 0);
  for (int i = 1; i <= n; ++i)
    List.append({Text(kAttachmentsIdent, 0, i), Text(kAttachmentsIdent, 1, i),
                 E().ReadInteger(kAttachmentsIdent, 0, 1, i), Text(kAttachmentsIdent, 2, i)});
}

// Offset is the number of entries already placed: with 3, the first entry goes to row 4. The
// stored count is not touched here, so the caller must write it.
void WriteAttachmentList(const QVector<TAttachment> &List, int Offset) {
  for (int i = 0; i < List.size(); ++i) {
    const int row = Offset + 1 + i;
    E().WriteText(kAttachmentsIdent, List[i].Name, 0, row);
    E().WriteText(kAttachmentsIdent, List[i].File, 1, row);
    E().WriteInteger(kAttachmentsIdent, List[i].Kind, 1, row);
    E().WriteText(kAttachmentsIdent, List[i].Note, 2, row);
  }
}

namespace {
// The first list's entries, then the second's, with their count.
void WriteJoinedAttachments(const QVector<TAttachment> &First, const QVector<TAttachment> &Second) {
  // Both lists must be in memory before this call, since writing the first one overwrites the rows
  // from which the second was read. The count is written once, for both.
  WriteAttachmentList(First, 0);
  WriteAttachmentList(Second, int(First.size()));
  E().WriteInteger(kAttachmentsIdent, int(First.size() + Second.size()), 0, 0);
}
} // namespace

// Without a join service, or when it throws, the result is A alone and B is left out. Callers
// therefore pass the text that must survive as A.
QByteArray JoinRtfTexts(const QByteArray &A, const QByteArray &B) {
  if (!UpgradeServices.JoinRtf)
    return A;
  try {
    return UpgradeServices.JoinRtf(A, B);
  } catch (...) {
    return A;
  }
}

void InitEmptyGrid(int Ident, int Rows, int Cols) {
  // Row -1 keeps the size of a grid, with the rows in column 0 and the columns in column 1. Column
  // -1 keeps the id of a row. The other functions here rely on the same places.
  E().WriteInteger(Ident, Rows, 0, -1);
  E().WriteInteger(Ident, Cols, 1, -1);
  for (int r = 0; r < Rows; ++r) {
    for (int c = 0; c < Cols; ++c)
      Put(Ident, c, r, QString(), 0.0);
    E().WriteInteger(Ident, r, -1, r);
  }
}

// Sets a fixed size of 17 rows by 3 columns and blanks the cells first, so that values of an
// earlier grid under this ident do not show through. Row ids are not written.
void InitAreaGrid(int Ident) {
  E().WriteInteger(Ident, 17, 0, -1);
  E().WriteInteger(Ident, 3, 1, -1);
  for (int r = 0; r < 17; ++r)
    for (int c = 0; c < 3; ++c)
      Put(Ident, c, r, QString(), 0.0);
  WriteCaptions(Ident, {"Název", "Výměra", "Celkově"});
}

// A caption that already starts with a number and a dot is returned unchanged. Otherwise the
// absolute value is put in front, because extra rows carry negative numbers: "Výtah" with -27
// becomes "27. Výtah".
QString NumberedCaption(const QString &Text, int Number) {
  const qsizetype dot = Text.indexOf(QLatin1Char('.'));
  if (dot > 0) {
    bool ok = false;
    Text.left(dot).toInt(&ok);
    if (ok)
      return Text;
  }
  return QString::number(std::abs(Number)) + QStringLiteral(". ") + Text;
}

void InsertGridRows(int Ident, int Start, int Count, const QVector<int> &Ids) {
  const int n = RowCount(Ident, 0);
  E().WriteInteger(Ident, 2, 1, -1);
  // Rows move from the last one upwards so that none is overwritten before it has been copied.
  // With 6 rows, Start 4 and Count 1, row 5 goes to 6, then row 4 to 5, and row 4 becomes the new
  // row.
  for (int r = n - 1; r >= Start; --r) {
    const int to = r + Count;
    E().WriteText(Ident, Text(Ident, 0, r), 0, to);
    E().WriteInteger(Ident, E().ReadInteger(Ident, 0, 0, r), 0, to);
    Put(Ident, 1, to, Text(Ident, 1, r), Number(Ident, 1, r));
    E().WriteText(Ident, Text(Ident, 2, r), 2, to);
  }
  for (int i = 0; i < Count; ++i) {
    const int row = Start + i;
    E().WriteText(Ident, QString(), 0, row);
    // Ids may be shorter than Count; the remaining new rows get id 0.
    E().WriteInteger(Ident, i < Ids.size() ? Ids[i] : 0, 0, row);
    Put(Ident, 1, row, QStringLiteral("0.00"), 0.0);
    E().WriteText(Ident, QString(), 2, row);
  }
  E().WriteInteger(Ident, n + Count, 0, -1);
}

// ---------------------------------------------------------------------------
// Converters

void FillDetailShareColumn() {
  const int rows = DataRowCount(kAnalyticTableIdent);
  for (int r = 1; r <= rows; ++r) {
    // A filled column 5 is kept, so running this again changes nothing in rows already done.
    if (!Text(kAnalyticTableIdent, 5, r).isEmpty())
      continue;
    const int n = CountColonFields(Text(kAnalyticTableIdent, 1, r));
    const QString age = Text(kAnalyticTableIdent, 3, r);
    const QString further = Text(kAnalyticTableIdent, 4, r);
    QStringList parts;
    for (int k = 1; k <= n; ++k) {
      const QString estimate = ColonFieldText(further, k);
      // An estimate with a percent sign is taken over as it is, since it is no number of years to
      // add. Age "20:30" with "80:50 %" sums to 100 for the first part and keeps 50 % for the
      // second.
      parts << (estimate.contains(QLatin1Char('%')) ? estimate
                                                    : Fmt0(ColonFieldNumber(age, k) + ColonFieldNumber(further, k)));
    }
    E().WriteText(kAnalyticTableIdent, parts.join(QLatin1Char(':')), 5, r);
  }
}

bool UsesSplitElementShares() {
  const int n = RowCount(kElementTableIdent, 0);
  // The last four rows are the extra ones and are tested separately below. With n = 31 this loop
  // covers rows 1 to 26 and the next one rows 27 to 30; its lower bound of 1 keeps the heading out
  // of short tables.
  for (int r = 1; r <= n - 5; ++r)
    for (int c = 2; c <= 5; ++c) {
      const double v = Number(kElementTableIdent, c, r);
      // A share of 0 or 100 leaves the element in one piece. Another value counts as a split only
      // if the same row of the analytic table also has more than one part.
      if (FloatsDiffer(v, 0) && FloatsDiffer(v, 100) && CountColonFields(Text(kAnalyticTableIdent, 1, r)) > 1)
        return true;
    }
  for (int r = std::max(1, n - 4); r <= n - 1; ++r)
    if (FloatGreater(Number(kElementTableIdent, 1, r), 0))
      return true;
  return false;
}

// Divides the amounts of the last four rows by the Ki value, in the text as well as in the number.
// Rows given in Kč hold a price and are left alone, as are rows without a positive amount.
void RelateExtraRowsToUnit() {
  const int n = RowCount(kElementTableIdent, -1);
  if (n <= 0)
    return;
  for (int r = std::max(1, n - 4); r <= n - 1; ++r) {
    const QString text = Text(kElementTableIdent, 1, r);
    if (!FloatGreater(Number(kElementTableIdent, 1, r), 0) || text.toUpper().contains(QStringLiteral("KČ")))
      continue;
    QString related = text + QStringLiteral(" / ") + RequiredText(kKiIdent);
    // EvaluateExpression() gets its own copy, so the text stored and reported below stays as
    // composed here whatever the call does to its argument. If it fails, the text is still stored,
    // with the value 0.
    QString expr = related;
    int error = 0;
    double value = EvaluateExpression(expr, error);
    if (error != 0) {
      AddUpgradeMessage(E().TableID(),
                        UpgradeItemPrefix() +
                            QStringLiteral("hodnotu \"%1\" nelze převést, je použita hodnota 0 !").arg(related));
      value = 0;
    }
    Put(kElementTableIdent, 1, r, related, value);
  }
}

namespace {
struct TCaptionRename {
  const char *Old;
  const char *New;
  int Only;   // the kind it applies to; 0 all
  int Except; // a kind it does not apply to; 0 none
};
// Entries are tried in this order on the caption as changed so far. The first two share an old
// caption and are told apart by kind. No new caption contains an old one, so repeating the renames
// changes nothing.
constexpr std::array<TCaptionRename, 8> kCaptionRenames{{
    {"1. Základy a zemní práce", "1. Základy a vybavení", kHallKind, 0},
    {"1. Základy a zemní práce", "1. Základy vč. zemních prací", 0, kHallKind},
    {"4. Krov, střecha", "4. Zastřešení mimo krytinu", 0, 0},
    {"14. Povrch podlah", "14. Povrchy podlah", kHallKind, 0},
    {"21. Ohřev vody", "21. Ohřev teplé vody", 0, 0},
    {"23. Vnitřní hyg. vybavení", "23. Vnitřní hyg. zař. včetně WC", 0, 0},
    {"2. Zdivo", "2. Svislé konstrukce", 0, 0},
    {"4. Střecha", "4. Zastřešení mimo krytinu", 0, 0},
}};
} // namespace

void RenameElementCaptions(int Tag, int Ident) {
  const int n = RowCount(Ident, -1);
  for (int r = 1; r <= n - 1; ++r) {
    const QString stored = Text(Ident, 0, r);
    QString text = stored.trimmed();
    // The old captions in the table start with a number, so an unnumbered one first gets its row
    // number. "Zdivo" in row 2 becomes "2. Zdivo" and is then renamed to "2. Svislé konstrukce".
    if (LeadingNumber(text) < 0)
      text = QString::number(r) + QStringLiteral(". ") + text;
    for (const TCaptionRename &rename : kCaptionRenames) {
      if ((rename.Only && rename.Only != Tag) || (rename.Except && rename.Except == Tag))
        continue;
      const QString old = QString::fromUtf8(rename.Old);
      const qsizetype at = text.indexOf(old);
      if (at >= 0)
        text.replace(at, old.size(), QString::fromUtf8(rename.New));
    }
    if (text != stored)
      E().WriteText(Ident, text, 0, r);
  }
}

void RenameInstallationElement() {
  const QString marker = QStringLiteral("Instalační pr");
  const QString surplus = QStringLiteral("26. Přebývající konstrukce");
  const int n = RowCount(kElementTableIdent, 0);
  for (int r = 0; r < n; ++r)
    if (Text(kElementTableIdent, 0, r).contains(marker))
      Put(kElementTableIdent, 0, r, surplus, 0.0);
  if (RowCount(kAnalyticTableIdent, 0) <= 0)
    return;
  const int rows = DataRowCount(kAnalyticTableIdent);
  for (int r = 1; r <= rows; ++r) {
    const QString text = Text(kAnalyticTableIdent, 0, r);
    if (!text.contains(marker))
      continue;
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // The text from the first colon on is kept, so the number of fields still agrees with the
    // other columns of the row.
    E().WriteText(kAnalyticTableIdent, colon >= 0 ? surplus + text.mid(colon) : surplus, 0, r);
  }
}

void FillCompletionDegrees(int Tag) {
  const int rows = DataRowCount(kAnalyticTableIdent);
  if (rows > 0) {
    // Parts without a degree count as complete: a row with two captions gets "100:100". A filled
    // column is kept.
    for (int r = 1; r <= rows; ++r)
      if (Text(kAnalyticTableIdent, 6, r).isEmpty())
        E().WriteText(kAnalyticTableIdent,
                      RepeatJoined(QStringLiteral("100"), CountColonFields(Text(kAnalyticTableIdent, 0, r))), 6, r);
    E().WriteBoolean(kUnfinishedIdent, false);
  }
  // A building without analytic rows gets the flag and the overall degree too, unless it is of the
  // unfinished kind. A degree already stored is not overwritten.
  if (rows > 0 || (IsBuildingKind(Tag) && Tag != kUnfinishedBuildingKind)) {
    E().WriteBoolean(kUnfinishedIdent, false);
    if (E().ReadText(kCompletionDegreeIdent, QString()).isEmpty())
      Put(kCompletionDegreeIdent, 0, 0, QStringLiteral("100"), 100.0);
  }
}

// Expects the shares item to be open at Position. Its name, description, attachments and
// completion are moved into the building it refers to, which is stored before the item is opened
// again. If the building is not found, nothing changes.
void FoldSharesItemIntoBuilding(int Position) {
  const int buildingPos = E().FindTableByID(E().ReadInteger(kOldReference1Ident));
  if (buildingPos <= 0)
    return;
  const QByteArray name = E().ReadString(kItemNameIdent);
  const QByteArray description = Description();
  QVector<TAttachment> attachments;
  ReadAttachmentList(attachments);
  QStringList shares;
  const int rows = std::min(DataRowCount(kAnalyticTableIdent), 256);
  // The share of row k lands at index k - 1, and just the first field of the row is used. At most
  // 256 rows are read.
  for (int k = 1; k <= rows; ++k)
    shares << ColonFieldText(Text(kAnalyticTableIdent, 2, k), 1);
  const QString completion = E().ReadText(kCompletionDegreeIdent, QStringLiteral("100"));
  const double completionValue = E().ReadDouble(kCompletionDegreeIdent, 100.0);

  int id = 0, next = 0;
  E().OpenTable(buildingPos, id, next);
  E().WriteString(kItemNameIdent, name);
  WriteDescription(description + "\r\n\r\n" + Description());
  QVector<TAttachment> own;
  ReadAttachmentList(own);
  WriteJoinedAttachments(attachments, own);
  const int buildingRows = DataRowCount(kAnalyticTableIdent);
  for (int r = 1; r <= buildingRows; ++r) {
    const QString caption = Text(kAnalyticTableIdent, 0, r);
    const int k = LeadingNumber(caption.trimmed());
    // The number in the building's caption selects the share, and a caption without a matching
    // share counts as complete. With "60" as the third share, "3. Stropy:3. Stropy" gets "60:60".
    const QString share = k >= 1 && k <= shares.size() ? shares[k - 1] : QStringLiteral("100");
    E().WriteText(kAnalyticTableIdent, RepeatJoined(share, CountColonFields(caption)), 6, r);
  }
  Put(kCompletionDegreeIdent, 0, 0, completion, completionValue);
  E().WriteBoolean(kUnfinishedIdent, true);
  int written = buildingPos;
  E().WriteTable(written);
  // The caller goes on with the item, so it must be the open table again.
  E().OpenTable(Position, id, next);
}

void FillTotalOfRoundedParts() {
  if (E().ReadText(kFurtherLifeIdent, QString()).isEmpty())
    return;
  // The parts are rounded before adding so that the total agrees with the rounded figures: 30.4
  // and 50.4 give 30 + 50 = 80, although their exact sum would round to 81.
  const double total =
      RoundToDecimals(0, E().ReadDouble(kAgeIdent, 0.0)) + RoundToDecimals(0, E().ReadDouble(kFurtherLifeIdent, 0.0));
  Put(kTotalLifeIdent, 0, 0, Fmt0(total), total);
}

// ---------------------------------------------------------------------------
// Engineering structures

namespace {
// The codes of the old catalogue whose mapping is known; a structure whose
// codes are not here keeps them, and the price check below then stops the
// upgrade rather than let it take another structure's price.
constexpr TStructureCodeMap kStructureCodes[] = {
    {7, 0, 8, 4}, {7, 1, 8, 0},     {7, 2, 8, 1},     {7, 3, 8, 2},     {7, 4, 8, 3},
    {8, 0, 9, 4}, {10, -1, 11, -1}, {11, -1, 12, -1}, {12, -1, 13, -1}, {174, 3, 7, 1},
};
} // namespace

// Codes that are not listed come back unchanged. The pair 7, 2 becomes 8, 1, while 8, 3 stays
// because class 8 is listed with type 0 alone.
void MapEngineeringStructureCode(int OldClass, int OldType, int &NewClass, int &NewType) {
  NewClass = OldClass;
  NewType = OldType;
  for (const TStructureCodeMap &m : kStructureCodes) {
    if (m.OldClass != OldClass)
      continue;
    if (m.OldType == OldType) {
      NewClass = m.NewClass;
      NewType = m.NewType;
      return;
    }
    // Type -1 in the table stands for the whole class: the class changes and the type is kept, so
    // 10, 5 becomes 11, 5.
    if (m.OldType == -1) {
      NewClass = m.NewClass;
      return;
    }
  }
}

void UpgradeEngineeringStructure(const TInzenyrske &Catalogue) {
  // The number under this ident is the price and the integer under the same ident is the type code
  // read below, so the price is moved to its own ident.
  const double price = E().ReadDouble(kConstructionIdent);
  Put(kPriceIdent, 0, 0, Fmt2(price), price);
  int cls = 0, type = 0;
  MapEngineeringStructureCode(E().ReadInteger(kKindChoiceIdent), E().ReadInteger(kConstructionIdent), cls, type);
  E().WriteInteger(kKindChoiceIdent, cls);
  E().WriteInteger(kConstructionIdent, type);
  // The mapped codes are checked against the catalogue before they serve as indexes. An unknown
  // pair ends in the exception below, so the lookups of unit and CZCC are reached with valid
  // codes.
  const bool known = cls >= 0 && cls < Catalogue.size() && type >= 0 && type < Catalogue[cls].Konstrukce.size();
  if (!known || FloatsDiffer(Catalogue[cls].Konstrukce[type].CenaKonstrukce, price)) {
    // For these two types of class 84 a differing price is accepted and replaced by the
    // catalogue's. Elsewhere a difference stops the upgrade, as the codes may then point to
    // another structure.
    if (known && cls == 84 && (type == 0 || type == 2)) {
      const double catalogue = Catalogue[cls].Konstrukce[type].CenaKonstrukce;
      Put(kPriceIdent, 0, 0, Fmt2(catalogue), catalogue);
    } else {
      throw Exception(QStringLiteral("Nelze převést inženýrskou stavbu \"%1\". Kontaktuje výrobce programu !")
                          .arg(RequiredText(kItemNameIdent)));
    }
  }
  E().WriteText(kUnitIdent, Catalogue[cls].MJ);
  E().WriteText(kCzCcIdent, Catalogue[cls].CZCC);
}

// ---------------------------------------------------------------------------
// Area grids

namespace {
// Copies the three columns with their texts and numbers. With dropPlus the name loses a leading
// plus sign and the spaces around it, so "+ balkony" becomes "balkony".
void CopyRow(int from, int fromRow, int to, int toRow, bool dropPlus) {
  for (int c = 0; c <= 2; ++c) {
    QString text = Text(from, c, fromRow);
    if (c == 0 && dropPlus) {
      text = text.trimmed();
      if (text.startsWith(QLatin1Char('+')))
        text = text.mid(1).trimmed();
    }
    Put(to, c, toRow, text, Number(from, c, fromRow));
  }
}

// Fills row 1, the first below the captions. Column 1 keeps the expression as entered and column 2
// shows its value with two decimals.
void AreaRow(int grid, const QString &name, const QString &text, double value) {
  Put(grid, 0, 1, name, 0.0);
  Put(grid, 1, 1, text, value);
  Put(grid, 2, 1, Fmt2(value), value);
}

void WriteAreaGrids(int G1, int G2, int G3, int G4, const QString &MainText, const QString &BalconyText,
                    const QString &CellarText, double MainValue, double BalconyValue, double CellarValue,
                    const QString &Name) {
  // The four grids are cleared even when there is nothing to put in them. An empty balcony or
  // cellar text means that there is no such area, and the second grid stays empty here.
  for (int g : {G1, G2, G3, G4})
    InitAreaGrid(g);
  AreaRow(G1, Name, MainText, MainValue);
  if (!BalconyText.isEmpty())
    AreaRow(G3, QStringLiteral("plocha balkonů"), BalconyText, BalconyValue);
  if (!CellarText.isEmpty())
    AreaRow(G4, QStringLiteral("plocha sklepů"), CellarText, CellarValue);
}

constexpr int kAreaGrid1 = kOldArea100GridIdent, kAreaGrid2 = kOldArea80GridIdent, kAreaGrid3 = kOldArea17GridIdent,
              kAreaGrid4 = kOldArea10GridIdent;
constexpr int kTotalGrid1 = kOldTotalArea100GridIdent, kTotalGrid2 = kOldTotalArea80GridIdent,
              kTotalGrid3 = kOldTotalArea17GridIdent, kTotalGrid4 = kOldTotalArea10GridIdent;
} // namespace

// Rows 1, 2 and 3 of the source table go to the first, third and fourth grid. Rows 2 and 3 are
// skipped when their area text is empty, and the second grid is just cleared.
void SplitComparisonAreas() {
  for (int g : {kAreaGrid1, kAreaGrid2, kAreaGrid3, kAreaGrid4})
    InitAreaGrid(g);
  CopyRow(kEnclosedSpaceTableIdent, 1, kAreaGrid1, 1, false);
  if (!Text(kEnclosedSpaceTableIdent, 1, 2).isEmpty())
    CopyRow(kEnclosedSpaceTableIdent, 2, kAreaGrid3, 1, true);
  if (!Text(kEnclosedSpaceTableIdent, 1, 3).isEmpty())
    CopyRow(kEnclosedSpaceTableIdent, 3, kAreaGrid4, 1, true);
}

void BuildFlatAreaGrids() {
  for (int g : {kAreaGrid1, kAreaGrid2, kAreaGrid3, kAreaGrid4})
    InitAreaGrid(g);
  AreaRow(kAreaGrid1, QStringLiteral("Plocha bytu"), E().ReadText(kOldFlatAreaIdent, QString()),
          E().ReadDouble(kOldFlatAreaIdent, 0.0));
  const QString balcony = E().ReadText(kOldBalconyAreaIdent, QString());
  if (!balcony.isEmpty())
    AreaRow(kAreaGrid3, QStringLiteral("plocha balkonů"), balcony, E().ReadDouble(kOldBalconyAreaIdent, 0.0));
  const QString cellar = E().ReadText(kOldCellarAreaIdent, QString());
  if (!cellar.isEmpty())
    AreaRow(kAreaGrid4, QStringLiteral("plocha sklepů"), cellar, E().ReadDouble(kOldCellarAreaIdent, 0.0));
}

// Expects the flat to be open at Position and moves its data into the house it refers to, in the
// same way as FoldSharesItemIntoBuilding(). Without the house, nothing changes.
void MergeFlatIntoHouse(int Position) {
  const int housePos = E().FindTableByID(E().ReadInteger(kOldReference1Ident));
  if (housePos <= 0)
    return;
  const QByteArray name = E().ReadString(kItemNameIdent);
  const int type = E().ReadInteger(kTypeChoiceIdent);
  const QByteArray description = Description();
  QVector<TAttachment> attachments;
  ReadAttachmentList(attachments);
  struct TArea {
    QString Text;
    double Value;
  };
  auto area = [](int ident) { return TArea{E().ReadText(ident, QString()), E().ReadDouble(ident, 0.0)}; };
  // These are read while the flat is still open; after the switch the same idents would give the
  // house's values.
  const TArea main = area(kAreaIdent), balcony = area(kOldBalconyAreaIdent), cellar = area(kOldCellarAreaIdent),
              total = area(kOldTotalFloorAreaIdent);

  int id = 0, next = 0;
  E().OpenTable(housePos, id, next);
  E().WriteString(kItemNameIdent, name);
  E().WriteInteger(kTypeChoiceIdent, type);
  E().WriteBoolean(kUnitInHouseIdent, true);
  WriteDescription(JoinRtfTexts(description, Description()));
  QVector<TAttachment> own;
  ReadAttachmentList(own);
  WriteJoinedAttachments(attachments, own);
  WriteAreaGrids(kAreaGrid1, kAreaGrid2, kAreaGrid3, kAreaGrid4, main.Text, balcony.Text, cellar.Text, main.Value,
                 balcony.Value, cellar.Value, QStringLiteral("Plocha bytu"));
  // The total floor area is one figure, so the balcony and cellar texts are empty and their grids
  // stay blank.
  WriteAreaGrids(kTotalGrid1, kTotalGrid2, kTotalGrid3, kTotalGrid4, total.Text, QString(), QString(), total.Value, 0.0,
                 0.0, QStringLiteral("Celková podlahová plocha"));
  int written = housePos;
  E().WriteTable(written);
  E().OpenTable(Position, id, next);
}

void InitHouseAreaGrids() {
  E().WriteInteger(kTypeChoiceIdent, 0);
  E().WriteBoolean(kUnitInHouseIdent, false);
  // The text "0.00" is not empty, so MergeFloorAreaGrids() would carry this zero row over, whereas
  // it skips rows with an empty area text.
  WriteAreaGrids(kAreaGrid1, kAreaGrid2, kAreaGrid3, kAreaGrid4, QStringLiteral("0.00"), QString(), QString(), 0.0, 0.0,
                 0.0, QString());
  WriteAreaGrids(kTotalGrid1, kTotalGrid2, kTotalGrid3, kTotalGrid4, QStringLiteral("0.00"), QString(), QString(), 0.0,
                 0.0, 0.0, QString());
}

// ---------------------------------------------------------------------------
// Floor table

namespace {
// One floor in row 1 between the heading and a last row, which the mean of
// expressions leaves out.
class TOneFloor : public IDimensionTable {
public:
  TOneFloor(const QString &areaText, double area, const QString &heightText, double height)
      : FAreaText(areaText), FHeightText(heightText), FArea(area), FHeight(height) {}
  int RowCount() const override { return 3; }
  double Value(int Col, int Row) const override { return Row != 1 ? 0.0 : Col == 1 ? FArea : Col == 2 ? FHeight : 0.0; }
  QString Text(int Col, int Row) const override {
    return Row != 1 ? QString() : Col == 1 ? FAreaText : Col == 2 ? FHeightText : QString();
  }

private:
  QString FAreaText, FHeightText;
  double FArea, FHeight;
};

// The floor table of the current table as it is stored.
class TStoredFloors : public IDimensionTable {
public:
  // The :: is needed here and in Text() below, because inside the class the plain names find its
  // own members, which take other arguments.
  int RowCount() const override { return ::RowCount(kFloorsTableIdent, 0); }
  double Value(int Col, int Row) const override { return Number(kFloorsTableIdent, Col, Row); }
  QString Text(int Col, int Row) const override { return ::Text(kFloorsTableIdent, Col, Row); }
};

// Rounding to two decimals moves a value by up to 0.005; the small excess lets such a difference
// pass in spite of floating-point error.
constexpr double kFloorTolerance = 0.0051;
} // namespace

// Turns the area and height of a floor into single mean values and checks that the stored totals
// still come out. If a floor's expression fails, a total differs or a calculation throws, the used
// floors get the stored totals instead.
void UpgradeFloorTable() {
  constexpr int t = kFloorsTableIdent;
  E().WriteText(t, QStringLiteral("Zastavěná plocha podlaží [m2]"), 1, 0);
  E().WriteText(t, QStringLiteral("Výška podlaží [m]"), 2, 0);
  const int n = RowCount(t, 0);
  QVector<bool> used(std::max(n, 0), false);
  for (int r = 1; r < n; ++r) {
    // Column 1 is overwritten below, so the original area text is first kept in column 4. A floor
    // counts as used when its height is above zero; that too must be noted before the heights
    // change.
    E().WriteText(t, Text(t, 1, r), 4, r);
    used[r] = FloatGreater(Number(t, 2, r), 0);
  }
  bool fallBack = false;
  try {
    for (int r = 1; r < n && !fallBack; ++r) {
      if (!used[r]) {
        Put(t, 1, r, QString(), 0.0);
        Put(t, 2, r, QString(), 0.0);
        continue;
      }
      const TOneFloor floor(Text(t, 1, r), Number(t, 1, r), Text(t, 2, r), Number(t, 2, r));
      QString expression;
      const double area = RoundToDecimals(2, DimensionTableMeanAreaFromExpressions(floor, expression));
      const double height = RoundToDecimals(2, DimensionTableWeightedHeightFromExpressions(floor));
      // The new expression is evaluated again, on a copy, to make sure that the text to be stored
      // gives the same area as the direct calculation.
      QString check = expression;
      int error = 0;
      const double value = EvaluateExpression(check, error);
      if (error != 0 || std::fabs(value - area) > kFloorTolerance) {
        fallBack = true;
        break;
      }
      Put(t, 1, r, expression, area);
      Put(t, 2, r, Fmt2(height), height);
    }
    if (!fallBack) {
      // By now the rows hold the converted values, so this recalculates the means over the whole
      // table and compares them with the totals stored in the item.
      const TStoredFloors stored;
      const double area = RoundToDecimals(2, DimensionTableMeanArea(stored));
      const double height = RoundToDecimals(2, DimensionTableWeightedHeight(stored));
      fallBack = std::fabs(E().ReadDouble(kAreaIdent) - area) > kFloorTolerance ||
                 std::fabs(E().ReadDouble(kAverageFloorHeightIdent) - height) > kFloorTolerance;
    }
  } catch (const std::exception &) {
    // A failing calculation does not stop the upgrade; it leads to the same fallback as a
    // difference in the totals.
    fallBack = true;
  }
  if (!fallBack)
    return;
  const double area = E().ReadDouble(kAreaIdent);
  const double height = E().ReadDouble(kAverageFloorHeightIdent);
  // Rows 1 to n - 1 are written anew, so rows converted before the fallback was chosen do not
  // remain mixed with the others.
  for (int r = 1; r < n; ++r) {
    if (used[r]) {
      Put(t, 1, r, Fmt2(area), area);
      Put(t, 2, r, Fmt2(height), height);
    } else {
      Put(t, 1, r, QString(), 0.0);
      Put(t, 2, r, QString(), 0.0);
    }
  }
}

// ---------------------------------------------------------------------------
// Element tables

namespace {
struct TOldElementRow {
  int Id = 0;
  std::array<QString, 6> Texts;
  std::array<double, 6> Numbers{};
};

// Number is the element's row in the old table: negative for an extra row, and 0 for a further
// part of the element above, which is written without a caption. RowId is the old row plus 100
// times the kind.
struct TElementRow {
  int Number;
  QString Caption;
  QString Text1;
  double Value1;
  QString Text3;
  double Value3;
  int Kind;
  double Price;
  int RowId;
};

void WriteElementRow(int R, const TElementRow &row) {
  constexpr int t = kElementTableIdent;
  Put(t, 0, R, row.Number != 0 ? NumberedCaption(row.Caption, row.Number) : QString(), row.Number);
  Put(t, 1, R, row.Text1, row.Value1);
  Put(t, 2, R, QString(), 0.0);
  Put(t, 3, R, row.Text3, row.Value3);
  static constexpr std::array<const char *, 4> kKinds{"P", "S", "N", "X"};
  // Clamping keeps the index inside the four letters; the number beside the letter is stored as
  // given.
  Put(t, 4, R, QString::fromLatin1(kKinds[std::clamp(row.Kind, 0, 3)]), row.Kind);
  Put(t, 5, R, FormatNumber(2, true, 0, row.Price) + QStringLiteral(" Kč"), row.Price);
  Put(t, 6, R, QString(), 0.0);
  Put(t, 7, R, QString(), 0.0);
  E().WriteInteger(t, row.RowId, -1, R);
}

// Holds one part of a detail row after its colon-separated columns have been split. Id refers to
// the RowId of the matching element row, with -1 for no match.
struct TDetailEntry {
  QString Caption;
  int Id = -1;
  int Number = 0;
  std::array<QString, 7> Texts;
  std::array<double, 7> Numbers{};
  bool Percent = false;
};

// Finds the element by the number in its caption and returns the row id of its k-th nonzero share.
// If element 5 has shares in columns 3 and 5, k = 2 gives 5 + 3 * 100 = 305. No number, an unknown
// element or too large a k gives -1.
int ElementRowIdFor(const QVector<TOldElementRow> &elements, const QString &caption, int k) {
  const QString trimmed = caption.trimmed();
  const qsizetype dot = trimmed.indexOf(QLatin1Char('.'));
  bool ok = false;
  const int e = dot > 0 ? trimmed.left(dot).toInt(&ok) : -1;
  if (!ok || e <= 0 || e >= elements.size())
    return -1;
  int seen = 0;
  for (int c = 2; c <= 5; ++c)
    if (FloatsDiffer(elements[e].Numbers[c], 0) && ++seen == k)
      return e + (c - 2) * 100;
  return -1;
}
} // namespace

void RebuildElementTables(int &Position) {
  int firstExtra = -1;
  bool rebuilt = false;
  QVector<TOldElementRow> elements;
  const int n = RowCount(kElementTableIdent, -1);
  if (n > 0) {
    constexpr int t = kElementTableIdent;
    // The old rows are copied to memory first, because one of them can become several new ones and
    // writing in place would overwrite rows not yet read. The detail part below also needs the old
    // shares.
    for (int r = 0; r < n; ++r) {
      TOldElementRow row;
      row.Id = E().ReadInteger(t, 0, -1, r);
      for (int c = 0; c < 6; ++c) {
        row.Texts[c] = Text(t, c, r);
        row.Numbers[c] = Number(t, c, r);
      }
      elements.append(row);
    }
    WriteCaptions(t, {"Konstrukce\r\na\r\nvybavení", "Objemový\r\npodíl", "Popis provedení", "Část\r\nz podílu\r\n[%]",
                      "Zařazení", "Náklady na\r\npořízení\r\n[Kč]"});
    E().WriteInteger(t, 0, -1, 0);
    int next = 1;
    for (int i = 1; i < n; ++i) {
      const TOldElementRow &old = elements[i];
      if (FloatsDiffer(old.Numbers[0], 0)) {
        bool first = true;
        // Columns 2 to 5 hold the shares of the four kinds, and a nonzero share becomes a row of
        // its own. Element 5 with 60 in column 2 and 40 in column 4 gives rows with ids 5 and 205,
        // the second without a caption. An element without shares gets no row.
        for (int k = 2; k <= 5; ++k) {
          if (!FloatsDiffer(old.Numbers[k], 0))
            continue;
          WriteElementRow(next++, {first ? i : 0, old.Texts[0], old.Texts[1], old.Numbers[1], old.Texts[k],
                                   old.Numbers[k], k - 2, 0.0, (k - 2) * 100 + i});
          first = false;
        }
      } else {
        if (firstExtra == -1)
          firstExtra = i;
        // An amount in Kč goes to the price column and its volume share becomes zero; another
        // amount remains a volume share. Both get kind 1, hence ids from 100 up.
        if (old.Texts[1].toUpper().contains(QStringLiteral("KČ")))
          WriteElementRow(next++, {-i, old.Texts[0], QStringLiteral("0.00"), 0.0, QStringLiteral("100"), 100.0, 1,
                                   old.Numbers[1], 100 + i});
        else
          WriteElementRow(
              next++, {-i, old.Texts[0], old.Texts[1], old.Numbers[1], QStringLiteral("100"), 100.0, 1, 0.0, 100 + i});
      }
    }
    // The value of next includes the heading, so it is the row count itself.
    E().WriteInteger(t, next, 0, -1);
    E().WriteInteger(t, 8, 1, -1);
    rebuilt = true;
  }

  const int detailRows = RowCount(kAnalyticTableIdent, -1);
  if (detailRows > 0) {
    constexpr int t = kAnalyticTableIdent;
    QVector<TDetailEntry> entries;
    QString previous;
    int k = 0;
    const int dataRows = DataRowCount(t);
    for (int r = 1; r <= dataRows; ++r) {
      std::array<QString, 7> texts;
      for (int c = 0; c < 7; ++c)
        texts[c] = Text(t, c, r);
      const int parts = CountColonFields(texts[1]);
      for (int j = 1; j <= parts; ++j) {
        TDetailEntry entry;
        entry.Caption = ColonFieldText(texts[0], j);
        if (!entry.Caption.isEmpty()) {
          // Counts repeated captions in a row, also across stored rows, so that the k-th part is
          // matched to the k-th share of its element. An empty caption leaves both the count and
          // the remembered caption as they are.
          k = entry.Caption != previous ? 1 : k + 1;
          previous = entry.Caption;
        }
        entry.Id = E().ReadInteger(t, -1, 0, r);
        // A stored id takes precedence; the search by caption is for rows without one.
        if (entry.Id < 0)
          entry.Id = ElementRowIdFor(elements, previous, k);
        // Drops the kind from the id and leaves the element number: 305 gives 5.
        entry.Number = entry.Id % 100;
        entry.Texts[1] = ColonFieldText(texts[1], j);
        entry.Numbers[1] = entry.Texts[1].isEmpty() ? 0.0 : ColonFieldNumber(texts[1], j);
        for (int c = 2; c <= 6; ++c) {
          entry.Texts[c] = ColonFieldText(texts[c], j);
          entry.Numbers[c] = ColonFieldNumber(texts[c], j);
        }
        // The sign is looked for in the whole column text, so the parts of one stored row share
        // the result.
        entry.Percent = HasPercentSign(texts[4]);
        entries.append(entry);
      }
    }
    WriteCaptions(t, {"Konstrukce\r\na\r\nvybavení", "Objemový\r\npodíl upravený", "Část\r\nz podílu\r\n[%]",
                      "Stáří\r\nkonstrukce/\r\nvybavení", "DALŠÍ\r\nživotnost/\r\nodhad op.",
                      "CELKOVÁ\r\nživotnost/\r\nodhad op.", "Stupeň\r\ndokončení\r\n[%]"});
    // A table whose parts outnumber its stored row count keeps them all.
    const int rows = std::max(detailRows, int(entries.size()) + 1);
    for (int i = 1; i < rows; ++i) {
      // Rows beyond the collected parts are written from an empty entry, which clears what they
      // held before.
      const TDetailEntry entry = i <= entries.size() ? entries[i - 1] : TDetailEntry();
      int number = entry.Number;
      if (number >= firstExtra)
        number = -std::abs(number);
      const bool named = !entry.Caption.isEmpty();
      if (!named)
        number = 0;
      Put(t, 0, i, number != 0 ? NumberedCaption(entry.Caption, number) : QString(), number);
      Put(t, 1, i, named ? entry.Texts[1] : QStringLiteral("0.00"), named ? entry.Numbers[1] : 0.0);
      for (int c = 2; c <= 6; ++c) {
        const double value = RoundToDecimals(2, entry.Numbers[c]);
        QString text = Fmt2(value);
        if ((c == 4 || c == 5) && entry.Percent)
          text += QStringLiteral(" %");
        Put(t, c, i, text, value);
      }
      // The id is kept as the number of the hidden-text column 7, which ties the detail row to its
      // element row; a row without a caption gets 0.
      Put(t, 7, i, QString(), number != 0 ? entry.Id : 0.0);
      E().WriteInteger(t, i, -1, i);
    }
    E().WriteInteger(t, rows, 0, -1);
    E().WriteInteger(t, 8, 1, -1);
    rebuilt = true;
  }
  // The caller's variable is passed on, so a change that WriteTable() makes to the position
  // reaches the caller.
  if (rebuilt)
    E().WriteTable(Position);
}

void MergeFloorAreaGrids(int Target, int G1, int G3, int G4, int G2) {
  E().WriteInteger(Target, 0, 0, -1);
  E().WriteInteger(Target, 4, 1, -1);
  WriteCaptions(Target, {"Místnost,\r\nprostor", "Koeficient pro zápočet\r\npodlahové plochy",
                         "Podlahová plocha\r\n[m2]", "Podl. plocha\r\nzapočtená [m2]"});
  int next = 1;
  // The rows appear in the target in this order, which is also the order of the parameters. The
  // source ident decides the coefficient and its code; an ident not listed below keeps 1.0 and
  // code 0 and gets no suffix.
  for (int source : {G1, G3, G4, G2}) {
    int code = 0;
    double coefficient = 1.0;
    bool known = true;
    switch (source) {
    case kAreaGrid1:
    case kTotalGrid1:
      break;
    case kAreaGrid2:
    case kTotalGrid2:
      code = 10, coefficient = 0.8;
      break;
    case kAreaGrid3:
    case kTotalGrid3:
      code = 30, coefficient = 0.17;
      break;
    case kAreaGrid4:
    case kTotalGrid4:
      code = 40, coefficient = 0.1;
      break;
    default:
      known = false;
    }
    const QString category = Fmt2(coefficient) + (known ? QStringLiteral(" (bez bližšího rozlišení)") : QString());
    const int rows = RowCount(source, 0);
    for (int r = 1; r < rows; ++r) {
      // Unfilled rows are skipped without using up a target row. Two filled rows in the first grid
      // and one in the next give rows 1 to 3 and a stored count of 4.
      if (Text(source, 1, r).isEmpty())
        continue;
      Put(Target, 0, next, Text(source, 0, r), Number(source, 0, r));
      Put(Target, 1, next, category, code);
      Put(Target, 2, next, Text(source, 1, r), Number(source, 1, r));
      // The counted area is taken over from the source grid and is not recalculated from the
      // coefficient.
      Put(Target, 3, next, Text(source, 2, r), Number(source, 2, r));
      E().WriteInteger(Target, next, -1, next);
      ++next;
    }
  }
  E().WriteInteger(Target, next, 0, -1);
}

void DeriveFivePercentValue(int DecreeId) {
  const double price = E().ReadDouble(kOldLandUnitPriceIdent, 0.0);
  // A nonzero rent already stored is kept, so a second run leaves the first result alone. A price
  // of 200 gives the text "200 x 5 %" and the value 10.
  if (DecreeId < 20020540 || !FloatGreater(price, 0) || FloatsDiffer(E().ReadDouble(kLandRentIdent, 0.0), 0))
    return;
  Put(kLandRentIdent, 0, 0, E().ReadText(kOldLandUnitPriceIdent, QStringLiteral("0")) + QStringLiteral(" x 5 %"),
      price * 0.05);
}

void BuildFloorAreaGrid() {
  constexpr int t = kBuiltUpAreaTableIdent;
  E().WriteInteger(t, 200, 0, -1);
  E().WriteInteger(t, 4, 1, -1);
  WriteCaptions(t, {"Podlaží", "Popis", "Zastavěná plocha [m2]", "= [m2]"});
  double a = E().ReadDouble(kTotalBuiltUpAreaIdent);
  QString aText = RequiredText(kTotalBuiltUpAreaIdent);
  const double b = E().ReadDouble(kFirstFloorBuiltUpAreaIdent);
  const QString bText = RequiredText(kFirstFloorBuiltUpAreaIdent);
  // A smaller total is replaced by the first-floor area together with its text, so the difference
  // below cannot be negative; the two are then equal and the second row is left out.
  if (FloatLess(a, b)) {
    a = b;
    aText = bText;
  }
  Put(t, 0, 1, QStringLiteral("1. NP"), 0.0);
  Put(t, 2, 1, aText, a);
  Put(t, 3, 1, Fmt2(a), a);
  if (FloatGreater(a, b)) {
    Put(t, 0, 2, QStringLiteral("ostatní"), 100.0);
    // The subtracted text may itself be a sum. Without the parentheses, "10 + 5" would lose just
    // its first term, and the text would no longer agree with the number.
    Put(t, 2, 2, aText + QStringLiteral(" - (") + bText + QStringLiteral(")"), a - b);
    Put(t, 3, 2, Fmt2(a - b), a - b);
  }
}

// Inserts rows without testing whether they are already there, so it must run once per item. The
// result tells the caller whether the open table has changed; it is not stored here.
bool InsertMissingListRows() {
  bool changed = false;
  if (E().IdentExists(kMarketIndexIdent, itInteger)) {
    InsertGridRows(kMarketIndexIdent, 4, 1, {1});
    changed = true;
  }
  if (E().IdentExists(kLimitingInfluencesIndexIdent, itInteger)) {
    InsertGridRows(kLimitingInfluencesIndexIdent, 0, 1, {1});
    changed = true;
  }
  constexpr int t = kLocationIndexIdent;
  if (E().IdentExists(t, itInteger) && RowCount(t, -1) >= 5) {
    // Row 1 must be copied to row 2 before it is blanked below. The row count stays the same here,
    // unlike with InsertGridRows().
    E().WriteText(t, Text(t, 0, 1), 0, 2);
    E().WriteInteger(t, E().ReadInteger(t, 0, 0, 1), 0, 2);
    Put(t, 1, 2, Text(t, 1, 1), Number(t, 1, 1));
    E().WriteText(t, Text(t, 2, 1), 2, 2);
    E().WriteText(t, QString(), 0, 1);
    E().WriteInteger(t, 0, 0, 1);
    Put(t, 1, 1, QStringLiteral("0.00"), 0.0);
    E().WriteText(t, QString(), 2, 1);
    changed = true;
  }
  return changed;
}
