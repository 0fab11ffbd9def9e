/*
 * Puts together Czech display texts with the flat price ranges, the 10 % location surcharge and
 * the yearly rates for land use. Each function replaces the caller's Text as a whole and keeps no
 * state between calls. The two that take a Section pass it to UnitSuffix for the unit behind the
 * amounts, and the land text also lets it choose between two wordings. Both gather their lines in
 * a QStringList and join them at the end, so a separator stands only between lines. The amounts
 * are text for reading; nothing is calculated from them here.
 */
#include "decree/uTextySazeb.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"

const char *const kFlatPricesTitle = "Ceny bytů";
const char *const kFlatSurchargeTitle = "Přirážka";
const char *const kTemporaryUseCompensationTitle = "Náhrady za dočasné užívání pozemků";

namespace {

// Selectors for UnitSuffix: 0 follows the plain amounts, 5 is used once, behind the minimum price
// of non-residential space.
constexpr int kCurrencyUnit = 0;
constexpr int kCurrencyPerSquareMetreUnit = 5;

QString Whole(double Value) { return FormatNumber(0, true, 2, Value); }
QString TwoDecimals(double Value) { return FormatNumber(2, false, 2, Value); }

// The unit is fetched once and follows both bounds: 4400 and 6000 give the category, two tabs,
// 4400 with its unit, "až", and 6000 with its unit.
QString PriceRange(const TDataOddilu &Section, const char *Category, double From, double To) {
  const QString kc = UnitSuffix(kCurrencyUnit, Section);
  return QString::fromUtf8(Category) + QStringLiteral("\t\t") + Whole(From) + kc + QStringLiteral(" až ") + Whole(To) +
         kc;
}

// One line of the rates by the municipality group: Tabs tabs, then the
// amount per square metre; the last line ends the list with a full stop.
QString RateLine(const TDataOddilu &Section, const char *Reference, int Tabs, const QString &Amount,
                 bool Last = false) {
  // Amount arrives as finished text because whole rates are written in the "5,-" form, while 3.5
  // goes through TwoDecimals. fromUtf8 needs the narrow literals to be compiled as UTF-8,
  // otherwise the Czech letters and the no-break space after the paragraph sign are garbled.
  return QString::fromUtf8(Reference) + QString(Tabs, QLatin1Char('\t')) + Amount + UnitSuffix(kCurrencyUnit, Section) +
         (Last ? QStringLiteral(" za 1 m2.") : QStringLiteral(" za 1 m2,"));
}

// The six groups of municipalities; only the fourth line's tabs differ
// between the two wordings.
QStringList RateLines(const TDataOddilu &Section, int FourthLineTabs) {
  // The cited letters run from a) to g), but d) and e) share the fourth line, so line e) cites f)
  // and line f) cites g). Only the last call sets Last; a line added behind it has to take that
  // flag over.
  return {RateLine(Section, " a) §\u00a015 odst. 1 písm. a)", 4, QStringLiteral("5,-")),
          RateLine(Section, " b) §\u00a015 odst. 1 písm. b)", 4, QStringLiteral("4,-")),
          RateLine(Section, " c) §\u00a015 odst. 1 písm. c)", 4, TwoDecimals(3.5)),
          RateLine(Section, " d) §\u00a015 odst. 1 písm. d) a e)", FourthLineTabs, QStringLiteral("3,-")),
          RateLine(Section, " e) §\u00a015 odst. 1 písm. f)", 4, QStringLiteral("2,-")),
          RateLine(Section, " f) §\u00a015 odst. 1 písm. g)", 4, QStringLiteral("1,-"), true)};
}

} // namespace

void BuildFlatCategoryPriceText(const TDataOddilu &Section, QString &Text) {
  // An empty QString becomes a blank line after the join. Neighbouring categories share a bound
  // (4400 closes II and opens I), so changing one usually means changing two calls.
  Text = QStringList{QStringLiteral("Cena za jeden m2 podlahové plochy bytu činí:"),
                     QString(),
                     PriceRange(Section, "u bytu I. kategorie", 4400, 6000),
                     PriceRange(Section, "u bytu II. kategorie", 3200, 4400),
                     PriceRange(Section, "u bytu III. kategorie", 2200, 3200),
                     PriceRange(Section, "u bytu IV. kategorie", 1300, 2200),
                     QString(),
                     QStringLiteral("Cena za jeden m2 podlahové plochy nebytového prostoru je cena sjednaná, nejméně "
                                    "však ") +
                         Whole(2000) + UnitSuffix(kCurrencyPerSquareMetreUnit, Section) + QLatin1Char('.')}
             .join(QStringLiteral("\r\n"));
}

void FlatSurchargeLocationText(QString &Text) {
  Text = QStringLiteral("V hlavním městě Praze, ve statutárních městech, Františkových Lázních a Mariánských "
                        "Lázních se zjištěná cena zvyšuje o 10 %.");
}

void BuildTemporaryUseCompensationText(const TDataOddilu &Section, QString &Text) {
  const QString kc = UnitSuffix(kCurrencyUnit, Section);
  QStringList lines;
  // This matches two decrees exactly and is not a range: a section under any other decree, older
  // or newer, takes the else branch.
  if (IsCurrentDecree(Section, kDecree393of1991) || IsCurrentDecree(Section, kDecree110of1992)) {
    // + binds tighter than <<, so each long chain with kc becomes one line, while the list from
    // RateLines is appended as six separate lines. The 5,- and 4,- inside the sentences are
    // literals of their own and do not follow a change in RateLines.
    lines << QStringLiteral("(1) Výše náhrady při sjednávání smlouvy o dočasném užívání pozemku se pro účely "
                            "podnikání včetně zemědělské výroby sjednává dohodou.")
          << QString()
          << QStringLiteral("(2) Náhrada při sjednávání smlouvy o dočasném užívání pozemků pro jiné účely než "
                            "uvedené v odstavcích 1 a 3 činí ročně u pozemků v obcích uvedených v:")
          << QString() << RateLines(Section, 4) << QString()
          << QStringLiteral("(3) Náhrada při sjednávání smlouvy o dočasném užívání pozemků pro individuální "
                            "rekreaci v obcích uvedených v §\u00a015 odst. 1 písm. a) činí ročně 5,-") +
                 kc + QStringLiteral(" za 1 m2 a v ostatních obcích 4,-") + kc +
                 QStringLiteral(" za 1 m2. Je-li na lesním pozemku umístěna stavba pro individuální rekreaci, "
                                "případně její příslušenství, činí náhrada při sjednání smlouvy o dočasném "
                                "užívání pozemků ročně ") +
                 TwoDecimals(9.5) + kc + QStringLiteral(" za 1 m2 skutečně zastavěné plochy.");
  } else {
    // "nájmené" in the first line is the decree's own spelling.
    lines << QStringLiteral("(1) Maximální nájmené za nájem pozemků nesloužících účelům podnikání včetně "
                            "zemědělské výroby, kromě pozemků uvedených v odstavci 2, činí ročně u pozemků "
                            "uvedených v:")
          << QString() << RateLines(Section, 3) << QString()
          << QStringLiteral("Maximální nájemné za nájem pozemků zastavěných stavbou pro individuální rekreaci "
                            "včetně přilehlých pozemků tvořící s touto stavbou funkční celek, kromě lesních "
                            "pozemků, činí ročně u obce uvedené v §\u00a015 odst. 1 písm. a) 5,-") +
                 kc + QStringLiteral(" za jeden m2 a v ostatních případech 4,-") + kc +
                 QStringLiteral(" za jeden m2. Je-li na lesním pozemku umístěna stavba pro individuální rekreaci, "
                                "popřípadě její příslušenství, činí maximální nájemné za nájem pozemků ročně ") +
                 TwoDecimals(9.5) + kc + QStringLiteral(" za jeden m2 skutečně zastavěné plochy.");
  }
  Text = lines.join(QStringLiteral("\r\n"));
}
