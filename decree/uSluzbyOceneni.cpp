/*
 * Composes the currency word and the unit suffixes of printed numbers, and forwards engine work
 * through two replaceable global pointers. A suffix is read from one table by unit code, and the
 * section is consulted only for units that contain a currency. Both pointers start as null, and a
 * call made before one is set raises an exception of its own.
 */
#include "decree/uSluzbyOceneni.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unSystem.h"

#include <array>

namespace {

constexpr char16_t kNbsp = u'\u00a0';

// The text after the no-break space; a currency unit puts the currency word
// in front of its text.
struct TUnitText {
  bool Currency;
  const char *Text; // UTF-8
};

// The position is the unit code, so entries must not be reordered: code 5 gives the currency word
// and "/m2", code 9 gives "bodů".
constexpr std::array<TUnitText, 20> kUnits{{
    {true, ""},
    {false, "m"},
    {false, "m2"},
    {false, "m3"},
    {true, "/m"},
    {true, "/m2"},
    {true, "/m3"},
    {false, "%"},
    {false, "rok"},
    {false, "bodů"},
    {true, "/bod"},
    {false, "mm"},
    {false, "m3/rok"},
    {false, "ha"},
    {false, "cm"},
    {true, "/m2/rok"},
    {false, "km2"},
    {false, "tis.\u00a0m{H3}/km{H2}/rok"},
    {false, "tis.\u00a0m3"},
    {false, "tis.\u00a0m{H3}/rok"},
}};

} // namespace

namespace {

QString CurrencyName(int DocumentType, bool EarlierThan178of1994, bool ForceKc) {
  if (DocumentType == dpUredni && EarlierThan178of1994 && !ForceKc)
    return QStringLiteral("Kčs");
  return QStringLiteral("Kč");
}

// Currency gives the currency word, asked for only by the units that hold it.
template <class TCurrency> QString SuffixOf(int Code, bool Bracketed, const TCurrency &Currency) {
  // The mask drops the higher bits, so 0x85 counts as code 5, and the index cannot be negative.
  const int code = Code & 0x7F;
  QString text;
  if (code < int(kUnits.size())) {
    const TUnitText &u = kUnits[std::size_t(code)];
    text = QChar(kNbsp);
    if (u.Currency)
      text += Currency();
    text += QString::fromUtf8(u.Text);
  }
  // Code 2 becomes "[m2]" because the leading space is trimmed inside the brackets.
  if (Bracketed)
    text = QLatin1Char('[') + TrimWithNbsp(text) + QLatin1Char(']');
  return text;
}

} // namespace

QString GetCurrencyName(const TDataOddilu &Section) {
  return CurrencyName(Section.Metodika, IsDecreeEarlierThan(Section, kDecree178of1994), Section.VynutitKc);
}

void GetUnitSuffix(const TDataOddilu &Section, int Code, bool Bracketed, QString &Text) {
  Text = UnitSuffix(Code, Section, Bracketed);
}

QString UnitSuffix(int Code, const TDataOddilu &Section, bool Bracketed) {
  // The lambda refers to Section directly, which holds because SuffixOf calls it before returning.
  return SuffixOf(Code, Bracketed, [&] { return GetCurrencyName(Section); });
}

// ---------------------------------------------------------------- building computations

IBuildingComputations *BuildingComputations = nullptr;

// The old pointer is saved before the body overwrites it. Guards must end in the reverse order of
// their creation, as nested scopes do, or a stale pointer is put back.
TBuildingComputationsGuard::TBuildingComputationsGuard(IBuildingComputations *Computations)
    : FPrevious(BuildingComputations) {
  BuildingComputations = Computations;
}

TBuildingComputationsGuard::~TBuildingComputationsGuard() { BuildingComputations = FPrevious; }

EValuationEngineMissing::EValuationEngineMissing()
    : Exception(QStringLiteral("Výpočetní jádro ocenění staveb není k dispozici, koeficient vybavení ani podíly "
                               "konstrukcí nelze spočítat !")) {}

namespace {
// Both forwarding functions go through here, so the pointer is tested on each call and not once at
// start-up.
IBuildingComputations &Installed() {
  if (!BuildingComputations)
    throw EValuationEngineMissing();
  return *BuildingComputations;
}
} // namespace

double ComputeEquipmentCoefficientK4(const TDataOddilu &Section, int TablePos) {
  return Installed().ComputeEquipmentCoefficientK4(Section, TablePos);
}

double ComputeConstructionShareFromCost(const TDataOddilu &Section, int TablePos, int Row, bool Flag, QString &Text,
                                        double &Divisor, QString &Text2) {
  return Installed().ComputeConstructionShareFromCost(Section, TablePos, Row, Flag, Text, Divisor, Text2);
}

// ---------------------------------------------------------------- annex numbers

TAnnexNumberLookup AnnexNumberLookup = nullptr;

EAnnexNumbersMissing::EAnnexNumbersMissing()
    : Exception(QStringLiteral("Výpočetní jádro ocenění není k dispozici, číslo přílohy vyhlášky nelze zjistit !")) {}

QString AnnexNumber(int RefId) {
  if (!AnnexNumberLookup)
    throw EAnnexNumbersMissing();
  return AnnexNumberLookup(RefId);
}
