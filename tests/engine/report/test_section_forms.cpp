// The shared report helpers and decree lookups that take a section's
// settings: each answers for the section given exactly as it answers for the
// current section while that section is loaded, whichever section is loaded
// instead.

#include "decree/uDataPredpisu.h"
#include "decree/uDruhyMistnosti.h"
#include "decree/uIdPredpisu.h"
#include "decree/uLokality.h"
#include "decree/uPevneTexty.h"
#include "decree/uSluzbyOceneni.h"
#include "decree/uTextySazeb.h"
#include "engine/report/uIndexyBudov.h"
#include "engine/report/uKoefK4.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRekapitulace.h"
#include "engine/report/uVymery.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "tests/support/DocumentState.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// Checks that a helper given a section's settings answers for those settings and not for the
// section that happens to be loaded. The sample sections vary in document type, decree, regime,
// date and rounding flags, and each probe pairs two calls of one helper, with results turned into
// text so that they compare alike. The test loads a section and records the answer, then loads
// every other section in turn and asks again with the first one passed in. The loaded section is
// shared global state, so it must be set before either call is made.
TDataOddilu Section(int DocumentType, int Decree, int Regime = 0) {
  TDataOddilu d;
  d.Metodika = DocumentType;
  d.Vyhlaska = Decree;
  d.PostupUZSVM = Regime;
  return d;
}

// Sections that differ in every setting the helpers read.
std::vector<TDataOddilu> SampleSections() {
  // Entries that share a decree differ in another setting: the last decree but one appears with
  // three document types, and kDecree441of2013 appears both with a regime and without. A helper
  // that reads only one of these settings therefore still meets different values.
  std::vector<TDataOddilu> list = {
      Section(dpUredni, kDecree316of1990),
      Section(dpUredni, kDecree611of1992),
      Section(dpUredni, kDecree178of1994),
      Section(dpUredni, kDecree127of1999),
      Section(dpUredni, kDecree540of2002),
      Section(dpMajetekStatu, kDecree3of2008),
      Section(dpUredni, kDecree456of2008),
      Section(dpMajetekStatu, kPrinciples1Jan2010),
      Section(dpMajetekStatu, kDecree441of2013, kProcedures1Apr2010),
      Section(dpUredni, kDecree450of2012),
      Section(dpUredni, kDecree441of2013),
      Section(dpUredni, kDecree53of2016),
      Section(dpTrzni, kDecree53of2016),
      Section(dpMakler, kDecree53of2016),
      Section(dpSmernaHodnota, kDecree419of2013),
  };
  for (std::size_t i = 0; i < list.size(); ++i) {
    TDataOddilu &d = list[i];
    d.OceneniKDatu = 33000 + int(i) * 700; // from 1990 on, about two years apart
    // The two rounding flags run on different cycles, so the first four entries cover every
    // combination: only CeleKC at 0, only Cele10KC at 1, neither at 2 and both at 3.
    d.CeleKC = i % 3 == 0;
    d.Cele10KC = i % 2 == 1;
    // True at 3, 7 and 11 from the cycle, and also at 10. Positions shift when an entry is
    // inserted into the list above, so the extra index has to move with its section.
    d.VecnaHodnota = i % 4 == 3 || i == 10;
    d.VynutitKc = i == 0;
  }
  return list;
}

// Seventeen significant digits are enough to tell any two different double values apart, so equal
// text means an equal number and not merely one that rounds alike. Integers and booleans pass
// through as doubles too.
QString Number(double Value) { return QString::number(Value, 'g', 17); }

// The separator keeps item boundaries visible: "ab", "c" and "a", "bc" would otherwise give the
// same text. An empty list gives an empty string.
QString Joined(const TStringList &List) {
  QStringList lines;
  for (int i = 0; i < List.Count(); ++i)
    lines << List.Strings(i);
  return lines.join(u'|');
}

// One helper asked in both forms; the answers written as text.
struct TProbe {
  // A bare pointer is enough because the names are string literals, which live as long as the
  // program.
  const char *Name;
  // Takes no section, because it asks for CurrentSection() itself at the moment it is called. The
  // test must therefore load the wanted section first.
  std::function<QString()> Loaded;
  std::function<QString(const TDataOddilu &)> Given;
};

// For helpers that take just the section and return text. The name is made from the helper's own
// identifier, and CurrentSection() stands inside the lambda so that it is evaluated on each call,
// not once when the table is built.
#define PROBE(Call)                                                                                                    \
  {                                                                                                                    \
#Call, [] { return Call(CurrentSection()); }, [](const TDataOddilu &S) { return Call(S); }                         \
  }
// The same with one further argument, which also goes into the name, so that two probes of one
// helper can be told apart in a failure. The lambdas capture nothing, so the argument must be a
// constant or a literal.
#define PROBE1(Call, Arg)                                                                                              \
  {                                                                                                                    \
#Call "(" #Arg ")", [] { return Call(CurrentSection(), Arg); }, [](const TDataOddilu &S) { return Call(S, Arg); }  \
  }

// Helpers that return something other than text, or hand back results through parameters, have
// their lambdas written out. Both lambdas of a pair must use the same arguments and starting
// values, or they would differ for reasons unrelated to the section.
std::vector<TProbe> Probes() {
  return {
      PROBE(GetLegalReferencePrefix),
      PROBE1(GetParagraphNumber, kEasementKind),
      PROBE1(GetParagraphNumber, kFamilyHouseUsualPriceKind),
      PROBE1(GetAnnexNumber, 1),
      PROBE(GetRoundingParagraph),
      PROBE(FormatKpNote),
      {"AgriculturalLandSupplementText",
       [] {
         // Starts from a fixed value on each call, so if the helper leaves it untouched, both
         // forms still read the same number.
         double percent = 0;
         QString text;
         AgriculturalLandSupplementText(CurrentSection(), 0x2 | 0x1, percent, text);
         return Number(percent) + text;
       },
       [](const TDataOddilu &S) {
         double percent = 0;
         QString text;
         AgriculturalLandSupplementText(S, 0x2 | 0x1, percent, text);
         return Number(percent) + text;
       }},
      PROBE(RealEstateWord),
      {"FormatItemHeading", [] { return FormatItemHeading(CurrentSection(), kGroupKind, QStringLiteral("Dům")); },
       [](const TDataOddilu &S) { return FormatItemHeading(S, kGroupKind, QStringLiteral("Dům")); }},
      {"RoundItemPrice",
       [] {
         // The price is read again after the call, so a change made in place is compared along
         // with the text. 1234.4 is neither whole nor a multiple of ten, so rounding to units and
         // rounding to tens give different results: 1234 and 1230.
         double price = 1234.4;
         QString text;
         RoundItemPrice(CurrentSection(), price, text, true);
         return Number(price) + text;
       },
       [](const TDataOddilu &S) {
         double price = 1234.4;
         QString text;
         RoundItemPrice(S, price, text, true);
         return Number(price) + text;
       }},
      {"ClampSaleabilityAdjustment", [] { return Number(ClampSaleabilityAdjustment(CurrentSection(), 40)); },
       [](const TDataOddilu &S) { return Number(ClampSaleabilityAdjustment(S, 40)); }},
      {"KpAdjustmentLimit", [] { return Number(KpAdjustmentLimit(CurrentSection())); },
       [](const TDataOddilu &S) { return Number(KpAdjustmentLimit(S)); }},
      {"IsCostValueSectionActive", [] { return Number(IsCostValueSectionActive(CurrentSection())); },
       [](const TDataOddilu &S) { return Number(IsCostValueSectionActive(S)); }},
      {"GetSaleabilityCoefficientSymbol",
       [] {
         QString symbol;
         GetSaleabilityCoefficientSymbol(CurrentSection(), true, symbol);
         return symbol;
       },
       [](const TDataOddilu &S) {
         QString symbol;
         GetSaleabilityCoefficientSymbol(S, true, symbol);
         return symbol;
       }},
      {"GetStoreyCountClass",
       [] {
         QString text;
         double value = 0;
         GetStoreyCountClass(CurrentSection(), text, value, 3);
         return text + Number(value);
       },
       [](const TDataOddilu &S) {
         QString text;
         double value = 0;
         GetStoreyCountClass(S, text, value, 3);
         return text + Number(value);
       }},
      {"GetMeasureRuleCodes",
       [] { return QString::fromStdString(GetMeasureRuleCodes(CurrentSection(), 0).to_string()); },
       [](const TDataOddilu &S) { return QString::fromStdString(GetMeasureRuleCodes(S, 0).to_string()); }},
      PROBE(TextZkoseneProstory),
      PROBE(TextLodzie),
      PROBE(TextBalkony),
      PROBE(TextSklepy),
      {"GetAgeFromYearOrAge", [] { return Number(GetAgeFromYearOrAge(CurrentSection(), 1985)); },
       [](const TDataOddilu &S) { return Number(GetAgeFromYearOrAge(S, 1985)); }},
      {"FormatBuildingAge",
       [] {
         QString text;
         FormatBuildingAge(CurrentSection(), QString(), text, 1985);
         return text;
       },
       [](const TDataOddilu &S) {
         QString text;
         FormatBuildingAge(S, QString(), text, 1985);
         return text;
       }},
      {"UnitSuffix", [] { return UnitSuffix(5, CurrentSection()) + UnitSuffix(0, CurrentSection(), true); },
       [](const TDataOddilu &S) { return UnitSuffix(5, S) + UnitSuffix(0, S, true); }},
      PROBE1(GetSkpCodeForDecree, 2),
      PROBE1(GetSkpCodeForDecreeHall, 4),
      PROBE1(GetCzCcCodeForDecree, 2),
      PROBE1(GetCzCcCodeForDecreeHall, 4),
      {"CemeteryObjectUnit",
       [] {
         // Goes through every row, so a unit that differs in just one of them still shows. The bar
         // after each unit also keeps empty ones in their place.
         QString units;
         for (int row = 0; row < kCemeteryObjectCount; ++row)
           units += CemeteryObjectUnit(CurrentSection(), row) + u'|';
         return units;
       },
       [](const TDataOddilu &S) {
         QString units;
         for (int row = 0; row < kCemeteryObjectCount; ++row)
           units += CemeteryObjectUnit(S, row) + u'|';
         return units;
       }},
      {"AgriculturalSupplementCategory",
       [] {
         QString code;
         bool isolated = false;
         AgriculturalSupplementCategory(CurrentSection(), 0x10 | 0x1, code, isolated);
         return code + Number(isolated);
       },
       [](const TDataOddilu &S) {
         QString code;
         bool isolated = false;
         AgriculturalSupplementCategory(S, 0x10 | 0x1, code, isolated);
         return code + Number(isolated);
       }},
      {"ProductionBuildingKinds", [] { return Joined(ProductionBuildingKinds(CurrentSection())); },
       [](const TDataOddilu &S) { return Joined(ProductionBuildingKinds(S)); }},
      PROBE(UnfinishedBuildingLabel),
      {"MissingFoundationsWarningApplies", [] { return Number(MissingFoundationsWarningApplies(CurrentSection())); },
       [](const TDataOddilu &S) { return Number(MissingFoundationsWarningApplies(S)); }},
      PROBE(PriceFactorsTextFlat),
      {"HasSaleabilityCoefficients", [] { return Number(HasSaleabilityCoefficients(CurrentSection())); },
       [](const TDataOddilu &S) { return Number(HasSaleabilityCoefficients(S)); }},
      PROBE(KpDataFileName),
      PROBE(KiDataFileName),
      PROBE1(SoilUnitPriceFileName, true),
      PROBE(EngineeringStructureFileName),
      PROBE(ForestSiteTypeFileName),
      PROBE(OutdoorStructuresFileName),
      PROBE(KiListFileName),
      PROBE(OrnamentalPlantFileName),
      {"ComparisonLocationList",
       [] {
         // Items within a region are parted by a bar and each region ends with a hash, so an item
         // that moved to the neighbouring region would change the text.
         QString all;
         for (int region = 0; region < kRegionCount; ++region)
           all += Joined(ComparisonLocationList(CurrentSection(), region)) + u'#';
         return all;
       },
       [](const TDataOddilu &S) {
         QString all;
         for (int region = 0; region < kRegionCount; ++region)
           all += Joined(ComparisonLocationList(S, region)) + u'#';
         return all;
       }},
      {"BuildTemporaryUseCompensationText",
       [] {
         QString text;
         BuildTemporaryUseCompensationText(CurrentSection(), text);
         return text;
       },
       [](const TDataOddilu &S) {
         QString text;
         BuildTemporaryUseCompensationText(S, text);
         return text;
       }},
      {"BuildFlatCategoryPriceText",
       [] {
         QString text;
         BuildFlatCategoryPriceText(CurrentSection(), text);
         return text;
       },
       [](const TDataOddilu &S) {
         QString text;
         BuildFlatCategoryPriceText(S, text);
         return text;
       }},
      {"ZjistiKoeficienty",
       [] {
         // Name, validity and value are all written, in list order, so a coefficient that is only
         // reordered or marked differently also counts as a different answer.
         QString all;
         for (const TKoeficient &k : ZjistiKoeficienty(CurrentSection()))
           all += k.Nazev + Number(k.Platnost) + Number(k.Koef) + u'|';
         return all;
       },
       [](const TDataOddilu &S) {
         QString all;
         for (const TKoeficient &k : ZjistiKoeficienty(S))
           all += k.Nazev + Number(k.Platnost) + Number(k.Koef) + u'|';
         return all;
       }},
  };
}

#undef PROBE
#undef PROBE1

} // namespace

TEST(SectionForms, AnswerForTheSectionGivenWhicheverSectionIsLoaded) {
  TDocumentState document;
  const std::vector<TDataOddilu> sections = SampleSections();
  for (const TProbe &probe : Probes()) {
    // Adds the helper's name to any failure inside this loop, where the messages themselves give
    // only the two section indexes.
    SCOPED_TRACE(probe.Name);
    // Collected afresh for each probe; a set keeps equal answers once, so its size is the number
    // of different answers.
    std::set<QString> answers;
    for (std::size_t g = 0; g < sections.size(); ++g) {
      const TDataOddilu &given = sections[g];
      // Must come before the call below, which reads the loaded section. Its answer is the
      // reference for all the comparisons with this section given.
      SetCurrentSection(given);
      const QString expected = probe.Loaded();
      answers.insert(expected);
      for (std::size_t l = 0; l < sections.size(); ++l) {
        // With the same section both given and loaded, the two forms would read equal settings,
        // and the comparison could not tell them apart. The 15 samples leave 14 others each, so a
        // probe makes 210 comparisons.
        if (l == g)
          continue;
        SetCurrentSection(sections[l]);
        // A helper that still looked at the loaded section somewhere inside would answer for
        // section l here, and would differ wherever the two sections' answers do.
        EXPECT_EQ(probe.Given(given), expected) << "given " << g << ", loaded " << l;
        // The section form changes nothing of the loaded section.
        EXPECT_EQ(CurrentSection(), sections[l]) << "given " << g << ", loaded " << l;
      }
    }
    // A helper that answered the same for every section would prove nothing.
    EXPECT_GT(answers.size(), 1u);
  }
}
