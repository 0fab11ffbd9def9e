/*
 * Ties every listed window class to its item kinds and its field list, and reads single fields for
 * the valuation writers. The layouts are built at compile time: a class name is looked up in the
 * class map, its kinds are expanded into an array, and both are joined with a list of entries in
 * kLayouts. The lookups by kind and by class scan that table in order, so its order decides which
 * of two matches is returned. The readers are independent of the table: the caller hands them an
 * entry, which supplies the ident, the cell and the default, and they pass these to the caller's
 * engine.
 */
#include "persistence/layout/uRozvrzeniPolozky.h"

#include "persistence/layout/ItemWindowKinds.h"
#include "persistence/layout/uBodoveStavbyRozvrzeni.h"
#include "persistence/layout/uBudovaRozvrzeni.h"
#include "persistence/layout/uBytRozvrzeni.h"
#include "persistence/layout/uCenovaMapaRozvrzeni.h"
#include "persistence/layout/uInzenyrRozvrzeni.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
#include "persistence/layout/uLesniPozemekRozvrzeni.h"
#include "persistence/layout/uMaleObjektyRozvrzeni.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "persistence/layout/uObvyklaCenaRozvrzeni.h"
#include "persistence/layout/uOkrasneRozvrzeni.h"
#include "persistence/layout/uOstatniStavbyRozvrzeni.h"
#include "persistence/layout/uOvocneZjedRozvrzeni.h"
#include "persistence/layout/uPorovnavaci2Rozvrzeni.h"
#include "persistence/layout/uPorovnavaciRozvrzeni.h"
#include "persistence/layout/uRybnikRozvrzeni.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "persistence/layout/uStavebni2Rozvrzeni.h"
#include "persistence/layout/uStavebniRozvrzeni.h"
#include "persistence/layout/uTrzniRozvrzeni.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"
#include "persistence/layout/uVysadbyRozvrzeni.h"
#include "persistence/layout/uZemedelsky2Rozvrzeni.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"
#include "persistence/layout/uZemedelskyRozvrzeni.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unDruhyPolozek.h"

#include <algorithm>
#include <array>

// Gives Unicode on both paths: the required read returns code page 1250 bytes that are decoded
// here, the other takes and returns a QString. For PricedRequiredEntry(NumberEntry(kAgeIdent,
// "0")) a missing value raises "Not found" here, although the entry carries the default "0" for
// the window.
QString ReadFieldText(TVAIOEngine &Engine, const TLayoutEntry &Entry) {
  // This call passes no cell, so Col and Row of a required entry have no effect. An entry marked
  // either way has to lie at (0, 0); the same holds in the readers below.
  if (Entry.Required || Entry.RequiredForValuation)
    return FromCp1250(Engine.ReadString(Entry.Ident));
  return Engine.ReadText(Entry.Ident, QString::fromUtf8(Entry.DefaultText), Entry.Col, Entry.Row);
}

// Returns the bytes in code page 1250, undecoded. The UTF-8 default is converted to the same code
// page, so a caller gets one encoding whether or not the value was stored.
QByteArray ReadFieldString(TVAIOEngine &Engine, const TLayoutEntry &Entry) {
  if (Entry.Required || Entry.RequiredForValuation)
    return Engine.ReadString(Entry.Ident);
  return Engine.ReadString(Entry.Ident, ToCp1250(QString::fromUtf8(Entry.DefaultText)), Entry.Col, Entry.Row);
}

double ReadFieldNumber(TVAIOEngine &Engine, const TLayoutEntry &Entry) {
  // The form alone makes a code value required, since CodeValueChoiceEntry sets neither flag and
  // leaves DefaultNumber at 0. Without this test a missing code would be priced as the number 0.
  if (Entry.Required || Entry.RequiredForValuation || Entry.Form == TStoredForm::TextIndexCodeValue)
    return Engine.ReadDouble(Entry.Ident);
  // The number has its own default, separate from the text's. NumberEntry(kKiIdent, "1.00", 1)
  // gives 1 for a missing value, while leaving out the last argument would show "1.00" and
  // calculate with 0.
  return Engine.ReadDouble(Entry.Ident, Entry.DefaultNumber, Entry.Col, Entry.Row);
}

std::int32_t ReadFieldInteger(TVAIOEngine &Engine, const TLayoutEntry &Entry) {
  if (Entry.Required || Entry.RequiredForValuation)
    return Engine.ReadInteger(Entry.Ident);
  // For a ChoiceEntry with its usual default a missing value comes back as -1, which stays
  // distinct from index 0, the first item of the list.
  return Engine.ReadInteger(Entry.Ident, Entry.DefaultInteger, Entry.Col, Entry.Row);
}

// Any value other than 0 counts as checked. CheckedEntry(kWithoutFoundationsIdent, true) has
// DefaultInteger 1, so a missing value reads as true; a missing value of a required box raises
// "Not found" instead of reading as false.
bool ReadFieldChecked(TVAIOEngine &Engine, const TLayoutEntry &Entry) { return ReadFieldInteger(Engine, Entry) != 0; }

namespace {

// A class name of the class map, as a template argument.
template <std::size_t N> struct TNazevTridy {
  // The characters are held in a public array because a string literal itself cannot be a template
  // argument. N counts the closing zero, so Text also serves as a C string.
  char Text[N];
  constexpr TNazevTridy(const char (&Nazev)[N]) { std::copy_n(Nazev, N, Text); }
  // Drops the closing zero, which would otherwise make every comparison with the class map fail:
  // "TByt" has N = 5 and a view of 4 characters.
  constexpr std::string_view View() const { return {Text, N - 1}; }
};

// By index and by value: a pointer or reference into the map is not a
// constant expression to the compiler once the sanitizers instrument it.
constexpr TItemWindowClass Trida(std::string_view Nazev) {
  for (std::size_t i = 0; i < kItemWindowClasses.size(); ++i)
    if (kItemWindowClasses[i].ClassName == Nazev)
      return kItemWindowClasses[i];
  // Not a constant expression for a class the map lacks: the build stops.
  throw "the class map lacks the class";
}

// The kinds of the class as the class map gives them, the tag of a table a
// first store creates first.
template <TNazevTridy Nazev>
constexpr auto kDruhyTridy = [] {
  // Being constexpr, c forces the search to run during the build, and its members can then set the
  // array's size.
  constexpr TItemWindowClass c = Trida(Nazev.View());
  // LastKind must not be below Kind, and an OtherKind of 0 means there is none. With Kind 10,
  // LastKind 12 and OtherKind 20 the size is 12 - 10 + 1 + 1 = 4 and the result is {10, 11, 12,
  // 20}.
  std::array<int, std::size_t(c.LastKind - c.Kind + 1 + (c.OtherKind != 0 ? 1 : 0))> druhy{};
  std::size_t i = 0;
  for (int k = c.Kind; k <= c.LastKind; ++k)
    druhy[i++] = k;
  // After the loop i is the number of kinds in the range, so the other kind takes the last place,
  // which the size reserved under the same condition.
  if (c.OtherKind != 0)
    druhy[i] = c.OtherKind;
  return druhy;
}();

// The kind of the class's sample tables.
template <TNazevTridy Nazev> constexpr std::array<int, 1> kDruhVzorku{Trida(Nazev.View()).SampleKind};

// The layout only points at its parts. The name and the kinds have static storage as a template
// argument and a namespace-scope variable; Polozky must also outlive the layout, as the static
// constexpr arrays of the layout structs do.
template <TNazevTridy Nazev> constexpr TItemLayout Rozvrzeni(std::span<const TLayoutEntry> Polozky) {
  return {Nazev.Text, kDruhyTridy<Nazev>, Polozky};
}
// Keeps the class name of the main layout but carries only the sample kind, so such a class
// appears twice in the table under one name.
template <TNazevTridy Nazev> constexpr TItemLayout RozvrzeniVzorku(std::span<const TLayoutEntry> Polozky) {
  return {Nazev.Text, kDruhVzorku<Nazev>, Polozky};
}

// A new class needs a row here and one in the class map. The main layout must precede the sample
// layout of the same class, or the lookup by class name would return the samples. Classes with
// equal tables share one list, as TBudova and THala do.
constexpr TItemLayout kLayouts[] = {
    Rozvrzeni<"TBudova">(TBudovaRozvrzeni::Polozky),
    Rozvrzeni<"THala">(TBudovaRozvrzeni::Polozky),
    Rozvrzeni<"TInzenyr">(TInzenyrRozvrzeni::Polozky),
    Rozvrzeni<"TKulturni">(TKulturniRozvrzeni::Polozky),
    Rozvrzeni<"TOdstraneni">(TOdstraneniRozvrzeni::Polozky),
    Rozvrzeni<"TJina">(TJinaRozvrzeni::Polozky),
    Rozvrzeni<"TRodinny">(TRodinnyRozvrzeni::Polozky),
    Rozvrzeni<"TRekreacni">(TRekreacniRozvrzeni::Polozky),
    Rozvrzeni<"TVedlejsi">(TVedlejsiRozvrzeni::Polozky),
    Rozvrzeni<"TGaraz">(TVedlejsiRozvrzeni::Polozky),
    Rozvrzeni<"TStavebni">(TStavebniRozvrzeni::Polozky),
    Rozvrzeni<"TZemedelsky">(TZemedelskyRozvrzeni::Polozky),
    Rozvrzeni<"TLesniPozemek">(TLesniPozemekRozvrzeni::Polozky),
    Rozvrzeni<"TZemedelsky3">(TZemedelsky3Rozvrzeni::Polozky),
    Rozvrzeni<"TZemedelsky2">(TZemedelsky2Rozvrzeni::Polozky),
    Rozvrzeni<"TStudna">(TStudnaRozvrzeni::Polozky),
    Rozvrzeni<"TNajemni">(TNajemniRozvrzeni::Polozky),
    Rozvrzeni<"TStavbaVynosova">(TStavbaVynosovaRozvrzeni::Polozky),
    Rozvrzeni<"TBytVynosova">(TBytVynosovaRozvrzeni::Polozky),
    Rozvrzeni<"TPravoStavby">(TPravoStavbyRozvrzeni::Polozky),
    Rozvrzeni<"THrbitovni">(THrbitovniRozvrzeni::Polozky),
    Rozvrzeni<"TVenkovni">(TVenkovniRozvrzeni::Polozky),
    Rozvrzeni<"TUvod">(TTextovaCastRozvrzeni::Polozky),
    Rozvrzeni<"TDolozka">(TTextovaCastRozvrzeni::Polozky),
    Rozvrzeni<"TTextovyEditor">(TTextovyEditorRozvrzeni::Polozky),
    Rozvrzeni<"TObecne">(TObecneRozvrzeni::Polozky),
    Rozvrzeni<"TSkupina">(TSkupinaRozvrzeni::Polozky),
    Rozvrzeni<"TLV">(TLVRozvrzeni::Polozky),
    Rozvrzeni<"TByt">(TBytRozvrzeni::Polozky),
    Rozvrzeni<"TCenovaMapa">(TCenovaMapaRozvrzeni::Polozky),
    Rozvrzeni<"TBremeno">(TBremenoRozvrzeni::Polozky),
    Rozvrzeni<"TStavebni2">(TStavebni2Rozvrzeni::Polozky),
    Rozvrzeni<"TUrbanizovany">(TUrbanizovanyRozvrzeni::Polozky),
    Rozvrzeni<"TUrbanizovanyJiny">(TUrbanizovanyJinyRozvrzeni::Polozky),
    Rozvrzeni<"TStavbaSH">(TStavbaSHRozvrzeni::Polozky),
    Rozvrzeni<"TJednotkaSH">(TJednotkaSHRozvrzeni::Polozky),
    Rozvrzeni<"TSkodaTrvaleOdneti">(TSkodaRozvrzeni::Polozky),
    Rozvrzeni<"TSkodaDocasneOdneti">(TSkodaRozvrzeni::Polozky),
    Rozvrzeni<"TTrzniVynosova">(TTrzniVynosovaRozvrzeni::Polozky),
    Rozvrzeni<"TVynosovkaZasobitel">(TVynosovkaZasobitelRozvrzeni::Polozky),
    Rozvrzeni<"TEkonomickeNajemne">(TEkonomickeNajemneRozvrzeni::Polozky),
    Rozvrzeni<"TJinyPozemek">(TJinyPozemekRozvrzeni::Polozky),
    Rozvrzeni<"TJinyPozemek2">(TJinyPozemek2Rozvrzeni::Polozky),
    Rozvrzeni<"TRybnik1">(TRybnik1Rozvrzeni::Polozky),
    Rozvrzeni<"TRybnik2">(TRybnik2Rozvrzeni::Polozky),
    Rozvrzeni<"TRybnik3">(TRybnik3Rozvrzeni::Polozky),
    Rozvrzeni<"TVodniPlocha">(TVodniPlochaRozvrzeni::Polozky),
    // A comparison class's main table, then its samples' tables.
    Rozvrzeni<"TStavbaTrzniPorovnavaci">(TStavbaTrzniPorovnavaciRozvrzeni::Polozky),
    RozvrzeniVzorku<"TStavbaTrzniPorovnavaci">(TStavbaTrzniPorovnavaciRozvrzeni::Vzorek),
    Rozvrzeni<"TPozemekTrzniPorovnavaci">(TPozemekTrzniPorovnavaciRozvrzeni::Polozky),
    RozvrzeniVzorku<"TPozemekTrzniPorovnavaci">(TPozemekTrzniPorovnavaciRozvrzeni::Vzorek),
    Rozvrzeni<"TBytTrzniPorovnavaci">(TBytTrzniPorovnavaciRozvrzeni::Polozky),
    RozvrzeniVzorku<"TBytTrzniPorovnavaci">(TBytTrzniPorovnavaciRozvrzeni::Vzorek),
    Rozvrzeni<"TBytObvykleNajemne">(TBytObvykleNajemneRozvrzeni::Polozky),
    RozvrzeniVzorku<"TBytObvykleNajemne">(TBytObvykleNajemneRozvrzeni::Vzorek),
    Rozvrzeni<"TStavbaObvykleNajemne">(TStavbaObvykleNajemneRozvrzeni::Polozky),
    RozvrzeniVzorku<"TStavbaObvykleNajemne">(TStavbaObvykleNajemneRozvrzeni::Vzorek),
    Rozvrzeni<"TLes1">(TLes1Rozvrzeni::Polozky),
    Rozvrzeni<"TLes2">(TLes2Rozvrzeni::Polozky),
    Rozvrzeni<"TLesniZjed">(TLesniZjedRozvrzeni::Polozky),
    Rozvrzeni<"TLesniZjed2">(TLesniZjed2Rozvrzeni::Polozky),
    Rozvrzeni<"TNelesniTrvaly">(TNelesniTrvalyRozvrzeni::Polozky),
    Rozvrzeni<"TOvocne">(TOvocneRozvrzeni::Polozky),
    Rozvrzeni<"TVinna">(TVinnaRozvrzeni::Polozky),
    Rozvrzeni<"TChmelova">(TChmelovaRozvrzeni::Polozky),
    Rozvrzeni<"TOvocneZjed">(TOvocneZjedRozvrzeni::Polozky),
    Rozvrzeni<"TOkrasne">(TOkrasneRozvrzeni::Polozky),
    Rozvrzeni<"TGarazPorovnavaci">(TGarazPorovnavaciRozvrzeni::Polozky),
    Rozvrzeni<"TBytPorovnavaci">(TBytPorovnavaciRozvrzeni::Polozky),
    Rozvrzeni<"TRekPorovnavaci">(TRekPorovnavaciRozvrzeni::Polozky),
    Rozvrzeni<"TGarazPorovnavaci2">(TGarazPorovnavaci2Rozvrzeni::Polozky),
    Rozvrzeni<"TRekPorovnavaci2">(TRekPorovnavaci2Rozvrzeni::Polozky),
    Rozvrzeni<"TRodinnyObvykla">(TObvyklaSJednotkouRozvrzeni::Polozky),
    Rozvrzeni<"TRekreacniObvykla">(TObvyklaSJednotkouRozvrzeni::Polozky),
    Rozvrzeni<"TGarazObvykla">(TObvyklaSJednotkouRozvrzeni::Polozky),
    Rozvrzeni<"TBytObvykla">(TObvyklaBezJednotkyRozvrzeni::Polozky),
    Rozvrzeni<"TPozemekObvykla">(TObvyklaBezJednotkyRozvrzeni::Polozky),
    Rozvrzeni<"TStavbaObvykla">(TObvyklaSJednotkouRozvrzeni::Polozky),
    Rozvrzeni<"TRodinnyB">(TRodinnyBRozvrzeni::Polozky),
    Rozvrzeni<"TObytny">(TObytnyRozvrzeni::Polozky),
    Rozvrzeni<"TChata">(TRodinnyBRozvrzeni::Polozky),
    Rozvrzeni<"TChalupa">(TChalupaRozvrzeni::Polozky),
    Rozvrzeni<"TGarazB">(TGarazBRozvrzeni::Polozky),
    Rozvrzeni<"TPlot">(TPlotRozvrzeni::Polozky),
    Rozvrzeni<"TVedlejsiB">(TGarazBRozvrzeni::Polozky),
    Rozvrzeni<"TProvozniA">(TProvozniARozvrzeni::Polozky),
    Rozvrzeni<"TProvozniB">(TProvozniBRozvrzeni::Polozky),
    Rozvrzeni<"TLesniPozemekB">(TLesniPozemekBRozvrzeni::Polozky),
    Rozvrzeni<"TLesniPorost">(TLesniPorostBRozvrzeni::Polozky),
    Rozvrzeni<"TNahrada">(TNahradaRozvrzeni::Polozky),
    Rozvrzeni<"TBytB">(TBytBRozvrzeni::Polozky),
    Rozvrzeni<"TRodinnyPorovnavaci2">(TRodinnyPorovnavaci2Rozvrzeni::Polozky),
    Rozvrzeni<"TBytPorovnavaci2">(TBytPorovnavaci2Rozvrzeni::Polozky),
};

} // namespace

std::span<const TItemLayout> ItemLayouts() { return kLayouts; }

// Finds sample layouts too, because their kinds are searched like the others. The pointer leads
// into the static table, so it stays valid and is not the caller's to delete.
const TItemLayout *ItemLayoutOfKind(int Kind) {
  for (const TItemLayout &layout : kLayouts)
    for (const int k : layout.Kinds)
      if (k == Kind)
        return &layout;
  return nullptr;
}

// Compares whole names with regard to case, so "TByt" does not match "TBytB". For a class with
// samples the first match is the main layout; the sample layout is reached by its kind or through
// ItemLayouts. An unlisted name gives null, which the caller has to check.
const TItemLayout *ItemLayoutOfClass(std::string_view ClassName) {
  for (const TItemLayout &layout : kLayouts)
    if (ClassName == layout.ClassName)
      return &layout;
  return nullptr;
}
