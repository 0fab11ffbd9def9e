#include "decree/uKoeficientyPredpisu.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unPomucky.h"

#include <QHash>
#include <QIODevice>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <span>

namespace {

// The Kp value number by type index, one table per generation of type lists.
constexpr std::array<int, 19> kKpBuildingsA{5, 2, 4, 4, 4, 2, 2, 2, 5, 7, 7, 1, 1, 6, 6, 3, 1, 8, 6};
constexpr std::array<int, 23> kKpBuildingsB{5, 2, 2, 4, 4, 4, 2, 2, 2, 2, 2, 5, 7, 7, 1, 1, 6, 6, 6, 3, 1, 8, 6};
constexpr std::array<int, 24> kKpBuildingsC{5, 2, 2, 4, 4, 4, 2, 2, 2, 2, 2, 5, 7, 7, 1, 1, 6, 6, 6, 3, 1, 1, 8, 6};
constexpr std::array<int, 23> kKpBuildingsD{5, 2, 2, 4, 4, 4, 2, 2, 2, 2, 5, 7, 7, 1, 1, 6, 6, 6, 3, 1, 1, 8, 6};
constexpr std::array<int, 13> kKpHallsA{4, 4, 2, 2, 1, 1, 1, 3, 1, 8, 6, 6, 6};
constexpr std::array<int, 14> kKpHallsB{4, 4, 2, 2, 2, 1, 1, 1, 3, 1, 8, 6, 6, 6};
constexpr std::array<int, 15> kKpHallsC{4, 4, 2, 2, 2, 1, 1, 1, 3, 1, 1, 8, 6, 6, 6};

int KpIndexFrom(std::span<const int> Table, int TypeIndex, const char *What) {
  if (TypeIndex >= 0 && TypeIndex < int(Table.size()))
    return Table[TypeIndex];
  WarnAboutDecreeData(QStringLiteral("Druh %1 (pořadí %2) nepatří mezi druhy platného předpisu, hodnotu koeficientu "
                                     "prodejnosti Kp nelze určit !")
                          .arg(QString::fromUtf8(What))
                          .arg(TypeIndex + 1));
  return 0;
}

// Blanks and control characters off both ends.
QString Trimmed(const QString &Text) {
  qsizetype first = 0;
  qsizetype last = Text.size();
  while (first < last && Text[first] <= QLatin1Char(' '))
    ++first;
  while (last > first && Text[last - 1] <= QLatin1Char(' '))
    --last;
  return Text.mid(first, last - first);
}

} // namespace

namespace {

// The generation of type lists: A under a regime or before 456/2008, B under
// 456/2008, C up to 387/2011, D from 450/2012 (the halls keep C).
int KpTableGeneration() {
  if (IsPrinciplesRegimeInForce(CurrentSection()) || IsDecreeEarlierThan(CurrentSection(), kDecree456of2008))
    return 0;
  if (IsCurrentDecree(CurrentSection(), kDecree456of2008))
    return 1;
  return IsDecreeEarlierThan(CurrentSection(), kDecree450of2012) ? 2 : 3;
}

constexpr std::array<std::span<const int>, 4> kKpBuildings{kKpBuildingsA, kKpBuildingsB, kKpBuildingsC, kKpBuildingsD};
constexpr std::array<std::span<const int>, 4> kKpHalls{kKpHallsA, kKpHallsB, kKpHallsC, kKpHallsC};

} // namespace

int KpIndexForBuildingUse(int TypeIndex) { return KpIndexFrom(kKpBuildings[KpTableGeneration()], TypeIndex, "stavby"); }

int KpIndexForHallUse(int TypeIndex) { return KpIndexFrom(kKpHalls[KpTableGeneration()], TypeIndex, "haly"); }

namespace {

// The records of the Ki file of the decree in force, the first of a code
// kept; the file is read to its end, so that a damaged one is not half used.
QHash<QString, double> KiRecords() {
  QHash<QString, double> records;
  ReadDecreeDataFile(KiDataFileName(CurrentSection()), [&](QIODevice &F) {
    const qint32 count = ReadDataFileHead(F, 1 + 8);
    QString text;
    for (qint32 i = 0; i < count; ++i) {
      ReadDataFileString(F, text);
      const double value = ReadDataFileKi(F);
      const QString key = Trimmed(text);
      if (!records.contains(key))
        records.insert(key, value);
    }
    ReadDataFileEnd(F);
  });
  return records;
}

bool IsCzCcCode(const QString &Code) {
  return !Code.isEmpty() && std::all_of(Code.begin(), Code.end(), [](QChar c) { return c.isDigit(); });
}

bool HasCzCcRecords(const QHash<QString, double> &Records) {
  return std::any_of(Records.keyBegin(), Records.keyEnd(), IsCzCcCode);
}

// What the row of a CZ-CC code gives: its Ki, nothing of its own (the code
// names a group the annex divides into classes, 112 into 1121 and 1122, so
// the SKP code decides), or no Ki (its row printed none).
struct TCzCcKi {
  bool Divided = false;
  std::optional<double> Ki;
};

TCzCcKi CzCcKi(const QHash<QString, double> &Records, const QString &CzCc) {
  // The row of the class, else of the group it belongs to.
  for (QString code = CzCc; code.size() >= 3; code.chop(1))
    if (const auto found = Records.constFind(code); found != Records.cend())
      return {false, *found};
  const auto byCzCc = [&](const QString &Key) { return Key.startsWith(CzCc) && IsCzCcCode(Key); };
  return {std::any_of(Records.keyBegin(), Records.keyEnd(), byCzCc), std::nullopt};
}

std::optional<double> TypeKi(const QString &Skp, const QString &CzCc) {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree279of1997))
    return 1.0;
  const QHash<QString, double> records = KiRecords();
  if (!CzCc.isEmpty() && HasCzCcRecords(records)) {
    const TCzCcKi row = CzCcKi(records, CzCc);
    if (row.Ki || !row.Divided)
      return row.Ki;
  }
  // A file without CZ-CC records (none the program ships) by the code, the
  // second entry of a code ("/2") as written, else as the first.
  if (const auto found = records.constFind(Skp); found != records.cend())
    return *found;
  return records.value(CutAtSlash(Skp), 1.0);
}

QString WithoutTrailingDots(QString Code) {
  while (Code.endsWith(QLatin1Char('.')))
    Code.chop(1);
  return Code;
}

// The row of an SKP code: printed as it stands or with the dots of a group
// after it ("46.23.21" printed "46.23.21.."), else the row of its group
// ("46.21.21.." for 46.21.21.1), which the annexes from 3/2008 print for
// many engineering classes.
std::optional<double> SkpKi(const QHash<QString, double> &Records, const QString &Skp) {
  if (const auto found = Records.constFind(Skp); found != Records.cend())
    return *found;
  const QString code = WithoutTrailingDots(Skp);
  const QStringList groups = code.split(QLatin1Char('.'));
  QStringList forms{code};
  if (groups.size() > 3 && groups.first() == QLatin1String("46"))
    forms.append(groups.mid(0, 3).join(QLatin1Char('.')));
  for (const QString &form : forms)
    for (const char *dots : {"", ".", "..", "..."})
      if (const auto found = Records.constFind(form + QLatin1String(dots)); found != Records.cend())
        return *found;
  return std::nullopt;
}

} // namespace

double LookupKiCoefficient(const QString &Code) { return LookupPrintedKi(Code).value_or(1.0); }

std::optional<double> LookupPrintedKi(const QString &Code) {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree279of1997))
    return 1.0;
  const QHash<QString, double> records = KiRecords();
  if (const auto found = records.constFind(Trimmed(Code)); found != records.cend())
    return *found;
  return std::nullopt;
}

std::optional<double> LookupStructureKi(const QString &Skp, const QString &CzCc) {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree279of1997))
    return 1.0;
  const QHash<QString, double> records = KiRecords();
  const QStringList codes = CzCc.split(QRegularExpression(QStringLiteral("[\\s,.]+")), Qt::SkipEmptyParts);
  if (!codes.isEmpty() && HasCzCcRecords(records)) {
    // A row naming several codes whose rows give different Ki leaves the
    // choice to the valuer, as does a code whose row prints none.
    std::optional<double> ki;
    bool divided = false;
    for (const QString &code : codes) {
      const TCzCcKi row = CzCcKi(records, code);
      if (!row.Ki && !row.Divided)
        return std::nullopt;
      if (row.Ki && ki && !FloatsEqual(*row.Ki, *ki))
        return std::nullopt;
      divided = divided || row.Divided;
      if (row.Ki)
        ki = row.Ki;
    }
    if (ki && !divided)
      return ki;
    if (ki)
      return std::nullopt;
  }
  return SkpKi(records, Trimmed(Skp));
}

std::optional<double> LookupBuildingTypeKi(int Index) {
  return TypeKi(GetSkpCodeForDecree(CurrentSection(), Index), GetCzCcCodeForDecree(CurrentSection(), Index));
}

std::optional<double> LookupHallTypeKi(int Index) {
  return TypeKi(GetSkpCodeForDecreeHall(CurrentSection(), Index), GetCzCcCodeForDecreeHall(CurrentSection(), Index));
}

bool IsFenceTakingBuildingKi(const QString &TypeText, const TDataOddilu &Section) {
  const bool decree = IsDecreeAtLeast(Section, kDecree3of2008) ||
                      (IsPrinciplesRegimeInForce(Section) && Section.Vyhlaska >= kPrinciples14Feb2008);
  return decree && (TypeText.startsWith(QLatin1String("13")) || TypeText.startsWith(QLatin1String("14")));
}

void RaiseBlankKi() {
  const QString notice = ReadDataFileOrNotice([] { LookupKiCoefficient(QString()); });
  throw Exception(notice.isEmpty() ? QStringLiteral("Koeficient změny cen Ki není zadán !") : notice);
}

void LookupSoilUnitPrice(QString &Code, double &Price, bool Tab2Flag) {
  bool number = false;
  const int wanted = Code.toInt(&number);
  // A code that is no number is found nowhere, yet the file is read (and a
  // damaged one refused) all the same, to its end: a damaged file is not
  // half used.
  std::optional<qint32> found;
  ReadCodeValueFile(ReadableSoilUnitPriceFile(CurrentSection(), Tab2Flag), [&](qint32 FileCode, qint32 Hundredths) {
    if (number && !found && FileCode == wanted)
      found = Hundredths;
    return true;
  });
  if (found) {
    Price = *found / 100.0;
    Code = CodeValueText(wanted);
  }
}

namespace {

void SetSkp(TInzenyrske &Catalogue, int First, int Last, const char *Skp) {
  for (int row = First; row <= Last && row < Catalogue.size(); ++row)
    Catalogue[row].SKP = QString::fromLatin1(Skp);
}

void SetVariantPrice(TInzenyrske &Catalogue, int Row, int Variant, double Price) {
  if (Row < Catalogue.size() && Variant < Catalogue[Row].Konstrukce.size())
    Catalogue[Row].Konstrukce[Variant].CenaKonstrukce = Price;
}

// The older decrees number the structures from 2a on where the file numbers
// them from 3: the chapter number before the first dot goes down by one.
void RenumberNames(TInzenyrske &Catalogue) {
  if (Catalogue.size() > 7) {
    QString &name = Catalogue[7].Nazev;
    const qsizetype at = name.indexOf(QLatin1String("3.1"));
    if (at >= 0)
      name.replace(at, 3, QStringLiteral("2a.1"));
  }
  for (int row = 8; row < Catalogue.size(); ++row) {
    QString &name = Catalogue[row].Nazev;
    const qsizetype dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
      continue;
    bool number = false;
    int chapter = name.left(dot).toInt(&number);
    if (!number)
      chapter = 1;
    name = QString::number(chapter - 1) + name.mid(dot);
  }
}

} // namespace

void LoadEngineeringStructureCatalogue(TInzenyrske &Catalogue, const TDataOddilu &Section) {
  TInzenyrske catalogue;
  ReadDecreeDataFile(EngineeringStructureFileName(Section), [&](QIODevice &F) {
    catalogue.resize(ReadDataFileHead(F, 4 + 4));
    for (TPolozkaInzenyrska &row : catalogue) {
      ReadDataFileString(F, row.CZCC);
      ReadDataFileString(F, row.SKP);
      ReadDataFileString(F, row.Nazev);
      ReadDataFileString(F, row.MJ);
      row.KonstrukcePocet = ReadDataFileCount(F, 1 + 8);
      row.Konstrukce.resize(row.KonstrukcePocet);
      for (TPolozkaIK &variant : row.Konstrukce) {
        ReadDataFileString(F, variant.NazevKonstrukce);
        variant.CenaKonstrukce = ReadDataFilePrice(F);
      }
    }
    ReadDataFileEnd(F);
  });
  if (IsDecreeEarlierThan(Section, kDecree540of2002)) {
    SetVariantPrice(catalogue, 84, 0, 897.0);
    SetVariantPrice(catalogue, 84, 2, 847.0);
  }
  if (IsDecreeEarlierThan(Section, kDecree127of1999)) {
    SetSkp(catalogue, 36, 36, "46.21.52.2");
    SetSkp(catalogue, 37, 37, "46.21.52.3");
    SetSkp(catalogue, 40, 40, "46.21.52.1");
    SetSkp(catalogue, 62, 66, "46.21.32.4");
  }
  if (IsDecreeEarlierThan(Section, kDecree338of2001))
    SetSkp(catalogue, 137, int(catalogue.size()) - 1, "46.21.31.2");
  const bool regime = IsPrinciplesRegimeInForce(Section);
  if ((IsDecreeAtLeast(Section, kDecree540of2002) && IsDecreeEarlierThan(Section, kDecree3of2008)) || regime)
    SetSkp(catalogue, 43, 51, "46.21.31.2");
  if (IsDecreeEarlierThan(Section, kDecree3of2008) || regime)
    RenumberNames(catalogue);
  Catalogue = std::move(catalogue);
}

namespace {

bool WithinOne(int A, int B) { return std::abs(qint64(A) - qint64(B)) <= 1; }

bool SameNumbers(const TPopulationBand &Area, const TPopulationBand &Municipality) {
  return Area.Number == Municipality.Number && WithinOne(Area.Lower, Municipality.Lower) &&
         WithinOne(Area.Upper, Municipality.Upper);
}

} // namespace

bool SaleabilityAreaFits(const TPopulationBand &Area, const TPopulationBand &Municipality) {
  return SameNumbers(Area, Municipality) && SameNameIgnoringBlanks(Area.Name, Municipality.Name);
}

int SaleabilityAreaIndex(const QStringList &Areas, const QString &MunicipalityEntry) {
  const TPopulationBand municipality = ParsePopulationBand(MunicipalityEntry);
  for (qsizetype i = 0; i < Areas.size(); ++i)
    if (MayBeginWithName(Areas[i], municipality.Name) &&
        SaleabilityAreaFits(ParsePopulationBand(Areas[i]), municipality))
      return int(i);
  return -1;
}
