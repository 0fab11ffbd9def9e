/*
 * Offers the paragraphs of a decree as list lines, each with a numeric code as its object, and
 * brings stored choices back in line with those lists. The wordings stand in constant tables. A
 * row or a whole table can carry a condition on the decree, and the two Pridej overloads walk the
 * tables and append what holds for the given section. The Revalidate functions build the same list
 * for CurrentSection(), look up the stored code in it and correct the engine's current table. Code
 * and wording therefore meet only through these tables, and changing a code changes what saved
 * documents mean.
 */
#include "decree/uOdstavceDruhuPozemku.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"

#include <array>
#include <span>

namespace {

// A test on the decree in force; Predpis2 is a second decree that also
// satisfies an "in force" test.
enum class TKdy : unsigned char { Vzdy, Rezim, Plati, Pred, Od, Po };

// A default-constructed condition is Vzdy, so a row that names no condition, or a variant that
// starts with {}, applies under any decree. A Predpis2 of 0 means there is no second decree.
struct TPodminka {
  TKdy Kdy = TKdy::Vzdy;
  int Predpis = 0;
  int Predpis2 = 0;
};

// Carries no decree number, because the regime test looks at the section alone.
constexpr TPodminka Rezim{TKdy::Rezim};
// With decree numbers this builds a condition for the tables; the overload that takes a TPodminka
// evaluates one. The argument types alone keep the two apart.
constexpr TPodminka Plati(int Predpis, int Predpis2 = 0) { return {TKdy::Plati, Predpis, Predpis2}; }
constexpr TPodminka Pred(int Predpis) { return {TKdy::Pred, Predpis}; }
constexpr TPodminka Od(int Predpis) { return {TKdy::Od, Predpis}; }
constexpr TPodminka Po(int Predpis) { return {TKdy::Po, Predpis}; }

// Pred and Po leave out the named decree itself, while Od includes it. Po(kDecree640of2004) is
// thus false under 640/2004, which then falls to a later variant. The switch lists every TKdy
// value, and the final false answers only for a value outside the enumeration.
bool Plati(const TPodminka &P, const TDataOddilu &Section) {
  switch (P.Kdy) {
  case TKdy::Vzdy:
    return true;
  case TKdy::Rezim:
    return IsPrinciplesRegimeInForce(Section);
  case TKdy::Plati:
    return IsCurrentDecree(Section, P.Predpis) || (P.Predpis2 != 0 && IsCurrentDecree(Section, P.Predpis2));
  case TKdy::Pred:
    return IsDecreeEarlierThan(Section, P.Predpis);
  case TKdy::Od:
    return IsDecreeAtLeast(Section, P.Predpis);
  case TKdy::Po:
    return IsDecreeLaterThan(Section, P.Predpis);
  }
  return false;
}

// One line of a list: UTF-8 wording, code and condition. The same code may stand in several rows
// with different conditions: in kStavebniPo2004 code 20 reads "odst. 7" under 3/2008 and "odst. 7
// písm. a) - nezpevněný/prašný povrch" from 456/2008.
struct TOdstavec {
  const char *Text = "";
  int Kod = 0;
  TPodminka Kdy{};
};

// A list of one decree period; the first variant whose test holds is the list.
struct TVarianta {
  TPodminka Kdy;
  // The span only points at the rows and owns nothing, so the array behind it must have static
  // lifetime, as the constexpr tables here do.
  std::span<const TOdstavec> Odstavce;
};

// Tests each row on its own and keeps the table order, so the first matching row becomes the first
// line added, which Revaliduj uses as its default. The wordings hold Czech letters and no-break
// spaces, hence the UTF-8 conversion.
void Pridej(TStringList &List, std::span<const TOdstavec> Odstavce, const TDataOddilu &Section) {
  for (const TOdstavec &o : Odstavce)
    if (Plati(o.Kdy, Section))
      List.AddObject(QString::fromUtf8(o.Text), o.Kod);
}

// Stops at the first variant that holds, so the order within a variant table decides the result.
// When none holds, List stays as it was.
void Pridej(TStringList &List, std::span<const TVarianta> Varianty, const TDataOddilu &Section) {
  for (const TVarianta &v : Varianty)
    if (Plati(v.Kdy, Section)) {
      Pridej(List, v.Odstavce, Section);
      return;
    }
}

// ---------------------------------------------------------------- water areas

constexpr std::array<TOdstavec, 5> kVodniOd2013 = {{
    {"§\u00a08\u00a0odst.\u00a02", 2},
    {"§\u00a08\u00a0odst.\u00a03\u00a0písm.\u00a0a)", 31},
    {"§\u00a08\u00a0odst.\u00a03\u00a0písm.\u00a0b)", 32},
    {"§\u00a08\u00a0odst.\u00a04", 4},
    {"§\u00a08\u00a0odst.\u00a06", 6},
}};

// Codes 7 and 8 stand between 1 and 2 because the lines follow the decree's order, not the code
// order. Under 450/2012 all nine lines appear, under other decrees that reach this table seven.
constexpr std::array<TOdstavec, 9> kVodniDrive = {{
    {"odst. 1", 0},
    {"odst. 2", 1},
    {"odst. 2 písm. a)", 7, Plati(kDecree450of2012)},
    {"odst. 2 písm. b)", 8, Plati(kDecree450of2012)},
    {"odst. 3", 2},
    {"odst. 4 písm. a)", 3},
    {"odst. 4 písm. b)", 4},
    {"odst. 5", 5},
    {"odst. 7", 6},
}};

// The unconditional variant must stay last; placed first, it would hide the list from 441/2013.
constexpr std::array<TVarianta, 2> kVodni = {{
    {Od(kDecree441of2013), kVodniOd2013},
    {{}, kVodniDrive},
}};

// ---------------------------------------------------------------- subsections of building land

constexpr std::array<TOdstavec, 3> kPododstavceRezim = {{
    {"odst. 1", 2},
    {"odst. 2 písm. a)", 3},
    {"odst. 2 písm. b)", 4},
}};

// The codes here are 0 to 2, while kPododstavceRezim gives "odst. 1" the code 2. The same wording
// has different codes in the two lists, so a stored code can be read only with its own list.
constexpr std::array<TOdstavec, 3> kPododstavcePrvniTri = {{
    {"odst. 1", 0},
    {"odst. 2", 1},
    {"odst. 3", 2},
}};

constexpr std::array<TOdstavec, 4> kPododstavceDalsi = {{
    {"odst. 4 písm. a)", 3, Pred(kDecree364of2010)},
    {"odst. 4 písm. b)", 4, Pred(kDecree364of2010)},
    {"odst. 4 písm. c)", 5, Plati(kDecree617of2006, kDecree76of2007)},
    {"odst. 4", 4, Od(kDecree364of2010)},
}};

// ---------------------------------------------------------------- other land from 441/2013

constexpr std::array<TOdstavec, 5> kJinePred2014 = {{
    {"§\u00a09\u00a0odst.\u00a02\u00a0písm.\u00a0a)", 21},
    {"§\u00a09\u00a0odst.\u00a02\u00a0písm.\u00a0b)", 22},
    {"§\u00a09\u00a0odst.\u00a03", 3},
    {"§\u00a09\u00a0odst.\u00a04", 4},
    {"§\u00a09\u00a0odst.\u00a05", 5},
}};

// Codes follow the content through renumbering. Code 3 reads "§ 9 odst. 3" in the table before
// this one, "§ 9 odst. 4" here and "§ 9 odst. 4a" from 345/2015.
constexpr std::array<TOdstavec, 5> kJine2014 = {{
    {"§\u00a09\u00a0odst.\u00a02", 21},
    {"§\u00a09\u00a0odst.\u00a03", 22},
    {"§\u00a09\u00a0odst.\u00a04", 3},
    {"§\u00a09\u00a0odst.\u00a05", 4},
    {"§\u00a09\u00a0odst.\u00a06", 5},
}};

// Codes 31 and 32 exist in this list alone. If the decree is set back to an earlier one, they
// become that list's first line, code 21.
constexpr std::array<TOdstavec, 7> kJineOd2015 = {{
    {"§\u00a09\u00a0odst.\u00a02", 21},
    {"§\u00a09\u00a0odst.\u00a03", 22},
    {"§\u00a09\u00a0odst.\u00a04a", 3},
    {"§\u00a09\u00a0odst.\u00a04b", 31},
    {"§\u00a09\u00a0odst.\u00a04c", 32},
    {"§\u00a09\u00a0odst.\u00a05", 4},
    {"§\u00a09\u00a0odst.\u00a06", 5},
}};

// The first test has no lower bound and also holds for decrees before 441/2013, so the caller has
// to know that this list applies at all. No variant is unconditional.
constexpr std::array<TVarianta, 3> kJine = {{
    {Pred(kDecree199of2014), kJinePred2014},
    {Plati(kDecree199of2014), kJine2014},
    {Od(kDecree345of2015), kJineOd2015},
}};

// ---------------------------------------------------------------- building land to 450/2012

constexpr std::array<TOdstavec, 7> kStavebniRezim = {{
    {"Čl. 32 odst. 1", 16},
    {"Čl. 32 odst. 2", 0},
    {"Čl. 32 odst. 3", 1},
    {"Čl. 32 odst. 4", 2},
    {"Čl. 32 odst. 4 druhá věta", 3},
    {"Čl. 32 odst. 5", 4},
    {"Čl. 32 odst. 6", 5},
}};

// Code 0 stands on three lines. A lookup by code finds the first, so revalidating a stored 0
// writes "§ 28 odst. 2" even if the choice was made on "odst. 8".
constexpr std::array<TOdstavec, 13> kStavebniOd2011 = {{
    {"§\u00a028 odst. 1", 16},
    {"§\u00a028 odst. 2", 0},
    {"§\u00a028 odst. 3", 1},
    {"§\u00a028 odst. 3 písm. a)", 11},
    {"§\u00a028 odst. 3 písm. b)", 12},
    {"§\u00a028 odst. 4", 2},
    {"§\u00a028 odst. 5", 5},
    {"§\u00a028 odst. 6 písm. a) - nezpevněný/prašný povrch", 20},
    {"§\u00a028 odst. 6 písm. a) - zpevněný, neprašný povrch", 21},
    {"§\u00a028 odst. 6 písm. b)", 22},
    {"§\u00a028 odst. 7", 23},
    {"§\u00a028 odst. 8", 0},
    {"§\u00a028a odst. 2", 0},
}};

// 617/2006 up to 364/2010.
constexpr std::array<TOdstavec, 16> kStavebniPo2004 = {{
    {"§\u00a028 odst. 1", 16},
    {"§\u00a028 odst. 2", 0},
    {"§\u00a028 odst. 3", 1},
    {"§\u00a028 odst. 3 písm. a)", 11},
    {"§\u00a028 odst. 3 písm. b)", 12},
    {"§\u00a028 odst. 4", 2},
    {"§\u00a028 odst. 5", 5},
    {"§\u00a028 odst. 7", 18, Pred(kDecree3of2008)},
    {"§\u00a028 odst. 7 navazující na odst. 2", 19, Pred(kDecree3of2008)},
    {"§\u00a028 odst. 7", 20, Plati(kDecree3of2008)},
    {"§\u00a028 odst. 7 písm. a) - nezpevněný/prašný povrch", 20, Od(kDecree456of2008)},
    {"§\u00a028 odst. 7 písm. a) - zpevněný, neprašný povrch", 21, Od(kDecree3of2008)},
    {"§\u00a028 odst. 7 písm. b)", 22, Od(kDecree3of2008)},
    {"§\u00a028 odst. 8", 9, Pred(kDecree456of2008)},
    {"§\u00a028 odst. 8", 23, Od(kDecree456of2008)},
    {"§\u00a028 odst. 9", 0},
}};

// 640/2004.
constexpr std::array<TOdstavec, 15> kStavebniPo2003 = {{
    {"§\u00a028 odst. 1", 16},
    {"§\u00a028 odst. 2", 0},
    {"§\u00a028 odst. 3", 1},
    {"§\u00a028 odst. 3 písm. a)", 11},
    {"§\u00a028 odst. 3 písm. b)", 12},
    {"§\u00a028 odst. 4", 2},
    {"§\u00a028 odst. 5", 17},
    {"§\u00a028 odst. 6", 3},
    {"§\u00a028 odst. 7", 4},
    {"§\u00a028 odst. 7 písm. a)", 14},
    {"§\u00a028 odst. 7 písm. b)", 15},
    {"§\u00a028 odst. 8 navazující na odst. 2", 5},
    {"§\u00a028 odst. 8 navazující na odst. 6", 6},
    {"§\u00a028 odst. 10", 7},
    {"§\u00a028 odst. 11", 9},
}};

// 540/2002 and 452/2003.
constexpr std::array<TOdstavec, 17> kStavebniPo2002 = {{
    {"§\u00a028 odst. 1", 16},
    {"§\u00a028 odst. 2", 0},
    {"§\u00a028 odst. 3", 1},
    {"§\u00a028 odst. 3 písm. a)", 11},
    {"§\u00a028 odst. 3 písm. b)", 12},
    {"§\u00a028 odst. 3 písm. b) nad přípustnou zastavěnost", 13},
    {"§\u00a028 odst. 4", 2},
    {"§\u00a028 odst. 5", 3},
    {"§\u00a028 odst. 6", 4},
    {"§\u00a028 odst. 6 písm. a)", 14},
    {"§\u00a028 odst. 6 písm. b)", 15},
    {"§\u00a028 odst. 7 navazující na odst. 2", 5},
    {"§\u00a028 odst. 7 navazující na odst. 5", 6},
    {"§\u00a028 odst. 9 první věta", 7, Plati(kDecree540of2002)},
    {"§\u00a028 odst. 9 druhá věta", 8, Plati(kDecree540of2002)},
    {"§\u00a028 odst. 9", 7, Plati(kDecree452of2003)},
    {"§\u00a028 odst. 10", 9},
}};

// 279/1997 up to 325/2002.
constexpr std::array<TOdstavec, 13> kStavebniPo1995 = {{
    {"§\u00a023 odst. 1", 0},
    {"§\u00a023 odst. 2 první věta", 1},
    {"§\u00a023 odst. 2 druhá věta", 11},
    {"§\u00a023 odst. 2 třetí věta", 12},
    {"§\u00a023 odst. 3", 2},
    {"§\u00a023 odst. 4", 3},
    {"§\u00a023 odst. 5", 4},
    {"§\u00a023 odst. 6 navazující na odst. 1", 5},
    {"§\u00a023 odst. 6 navazující na odst. 4", 6},
    {"§\u00a023 odst. 8 první věta", 7},
    {"§\u00a023 odst. 8 druhá věta", 8},
    {"§\u00a023 odst. 9", 9},
    {"§\u00a023 odst. 12", 10, Plati(kDecree127of1999)},
}};

// 178/1994 and 295/1995.
constexpr std::array<TOdstavec, 6> kStavebniOd1994 = {{
    {"§\u00a023 odst. 1", 0},
    {"§\u00a023 odst. 2", 1},
    {"§\u00a023 odst. 3 navazující na odst. 1", 2},
    {"§\u00a023 odst. 3 navazující na odst. 2", 3},
    {"§\u00a023 odst. 4", 4},
    {"§\u00a023 odst. 5", 5},
}};

// 393/1991, 110/1992 and 611/1992.
constexpr std::array<TOdstavec, 7> kStavebniOd1991 = {{
    {"§\u00a015 odst. 1", 0},
    {"§\u00a015 odst. 2", 1, Pred(kDecree611of1992)},
    {"§\u00a015 odst. 3", 2},
    {"§\u00a015 odst. 4", 3},
    {"§\u00a015 odst. 5", 4},
    {"§\u00a015 odst. 6", 5},
    {"§\u00a015 odst. 9", 6},
}};

// 182/1988 up to 40/1991.
constexpr std::array<TOdstavec, 6> kStavebniStarsi = {{
    {"§\u00a014 odst. 1", 0},
    {"§\u00a014 odst. 1, zahrady netvořící funkční celek", 5},
    {"§\u00a014 odst. 2", 1},
    {"§\u00a014 odst. 3", 2, Plati(kDecree182of1988)},
    {"§\u00a014 odst. 4", 3, Plati(kDecree182of1988)},
    {"§\u00a014 odst. 5", 4},
}};

// The tests give only lower bounds, so the variants must run from the newest to the oldest, with
// the regime ahead of them all. Under 640/2004, Od(387/2011) and the strict Po(640/2004) fail and
// Po(452/2003) selects kStavebniPo2003. Under 295/1995 the strict Po(295/1995) fails too, and
// Od(178/1994) selects kStavebniOd1994.
constexpr std::array<TVarianta, 9> kStavebni = {{
    {Rezim, kStavebniRezim},
    {Od(kDecree387of2011), kStavebniOd2011},
    {Po(kDecree640of2004), kStavebniPo2004},
    {Po(kDecree452of2003), kStavebniPo2003},
    {Po(kDecree325of2002), kStavebniPo2002},
    {Po(kDecree295of1995), kStavebniPo1995},
    {Od(kDecree178of1994), kStavebniOd1994},
    {Od(kDecree393of1991), kStavebniOd1991},
    {{}, kStavebniStarsi},
}};

// ---------------------------------------------------------------- building land from 441/2013

constexpr std::array<TOdstavec, 8> kStavebni2013 = {{
    {"§\u00a04 odst. 1", 1},
    {"§\u00a04 odst. 2", 2},
    {"§\u00a04 odst. 3", 3},
    {"§\u00a04 odst. 3 - veřejná komunikace se zpevněným povrchem", 31},
    {"§\u00a04 odst. 4", 4},
    {"§\u00a04 odst. 5", 5},
    {"§\u00a04 odst. 6 - pozemek zastavěný vodním dílem", 61},
    {"§\u00a04 odst. 6 - pozemek (nebo část) nezastavěný, ale vymezený k zastavění vodním dílem", 62},
}};

// Code 2 has two rows whose conditions exclude each other. A stored 2 is reworded to "se sítěmi"
// from 345/2015, and the variant without networks has its own code 21. Code 4 of kStavebni2013 is
// absent here, so a stored 4 becomes code 1.
constexpr std::array<TOdstavec, 9> kStavebniOd2014 = {{
    {"§\u00a04 odst. 1", 1},
    {"§\u00a04 odst. 2", 2, Plati(kDecree199of2014)},
    {"§\u00a04 odst. 2 se sítěmi", 2, Od(kDecree345of2015)},
    {"§\u00a04 odst. 2 bez sítí", 21, Od(kDecree345of2015)},
    {"§\u00a04 odst. 3", 3},
    {"§\u00a04 odst. 3 - omezení ZC pro veřejnou komunikaci se zpevněným povrchem a dráhu", 31},
    {"§\u00a04 odst. 5", 5},
    {"§\u00a04 odst. 6 - pozemek zastavěný vodním dílem", 61},
    {"§\u00a04 odst. 6 - pro pozemek nezastavěný, ale určený k zastavění stavbou vodního díla", 62},
}};

// The two tests meet at 199/2014 without a gap, so a decree falls under one or the other.
constexpr std::array<TVarianta, 2> kStavebniOd2013 = {{
    {Pred(kDecree199of2014), kStavebni2013},
    {Od(kDecree199of2014), kStavebniOd2014},
}};

// The stored choice at FieldId against List.
void Revaliduj(int FieldId, const TStringList &List) {
  TVAIOEngine &engine = DM->IOEngine;
  const int index = List.IndexOfObject(engine.ReadInteger(FieldId));
  // The code is still valid, so the integer stays and only the wording is refreshed.
  if (index >= 0) {
    engine.WriteText(FieldId, List.Strings(index));
  } else if (!List.IsEmpty()) {
    // Integer and text are replaced together so that they keep naming the same line. With an empty
    // list neither is written and the old choice remains.
    engine.WriteInteger(FieldId, List.Objects(0));
    engine.WriteText(FieldId, List.Strings(0));
  }
}

// Builds a fresh list for each call, because the fills append and leftover lines would distort the
// search and the default.
template <class TFill> void Revaliduj(int FieldId, TFill Fill) {
  TStringList list;
  Fill(list);
  // Calls the overload above, not this template: both match a TStringList exactly, and the
  // non-template function is then preferred.
  Revaliduj(FieldId, list);
}

} // namespace

void FillWaterAreaParagraphItems(TStringList &List, const TDataOddilu &Section) { Pridej(List, kVodni, Section); }

void FillBuildingLandSubsectionItems(TStringList &List, bool WithoutFirstThree, const TDataOddilu &Section) {
  // The regime list replaces the decree lines completely. Its codes 2 to 4 overlap theirs, so the
  // two must not be mixed in one list.
  if (IsPrinciplesRegimeInForce(Section)) {
    Pridej(List, kPododstavceRezim, Section);
    return;
  }
  // Under 76/2007 the full list has the codes 0 to 5 and the short one 3 to 5. From 364/2010 they
  // are 0, 1, 2, 4 and just 4.
  if (!WithoutFirstThree)
    Pridej(List, kPododstavcePrvniTri, Section);
  Pridej(List, kPododstavceDalsi, Section);
}

void FillOtherLandParagraphItems(TStringList &List) { Pridej(List, kJine, CurrentSection()); }

void FillBuildingLandParagraphItems(TStringList &List, const TDataOddilu &Section) {
  Pridej(List, kStavebni, Section);
}

// Takes the list alone, so it can be passed directly to Revaliduj; the fills with a Section need a
// lambda.
void FillBuildingLand2013ParagraphItems(TStringList &List) { Pridej(List, kStavebniOd2013, CurrentSection()); }

void RevalidateBuildingLandParagraph(int FieldId) {
  Revaliduj(FieldId, [](TStringList &List) { FillBuildingLandParagraphItems(List, CurrentSection()); });
}

void RevalidateBuildingLand2013Paragraph(int FieldId) { Revaliduj(FieldId, FillBuildingLand2013ParagraphItems); }

void RevalidateOtherLandParagraph(int FieldId) { Revaliduj(FieldId, FillOtherLandParagraphItems); }

// The two fields are settled one after the other against different lists. From 364/2010 the short
// list has a single line, so outside a regime the second field ends up with code 4 whatever it
// held. Under a regime both use the same three lines.
void RevalidateBuildingLandSubsections() {
  Revaliduj(kParagraphIdent, [](TStringList &l) { FillBuildingLandSubsectionItems(l, false, CurrentSection()); });
  Revaliduj(kMinimumPriceParagraphIdent,
            [](TStringList &l) { FillBuildingLandSubsectionItems(l, true, CurrentSection()); });
}
