/*
 * Prices a cultural monument by running the building item it refers to through the shared pricing
 * core and adding the monument's own part to the report. The entry method reads the monument's
 * fields before that nested run, which works on another table, and reopens its own table
 * afterwards. Decree 178/1994 multiplies the building price by two coefficients and adds the works
 * of art. Decrees from 127/1999 up to, but not including, 441/2013 return the building price
 * alone, and the others just add the works. The age reaches the coefficients through the global
 * CurrentBuildingAge, so the building has to be priced first.
 */
#include "engine/buildings/uKulturniPamatka.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uZnaceni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

using namespace ReportNotation;

namespace {

const QByteArray kJustified = QByteArrayLiteral("\\pard\\qj\\f0 ");
const QByteArray kSentence = QByteArrayLiteral("\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ");
const QByteArray kLegend = QByteArrayLiteral("\\pard\\qj\\fi-600\\li600\\tx600 ");
// Two right-aligned tab stops, in twips: amounts end flush at 8600, which leaves 200 twips for
// what follows the last tab.
const QByteArray kPriceLine = QByteArrayLiteral("\\pard\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
const QByteArray kTableClosing = QByteArrayLiteral("\\pard\\qj\\tqr\\tx8800\\f0 ");
constexpr int kPriceColumnWidth = 1800;
// The stored index of the category choice. Outside decree 178/1994 the category is set to -1, so
// it can't match this value.
constexpr int kNationalMonument = 0;
// The decree names this paragraph with "§" whatever the document cites otherwise.
const QString kParagraphSign = QStringLiteral("§\u00a0");

TVAIOEngine &Engine() { return DM->IOEngine; }

QString Citation(int Kind, const TDataOddilu &Section) {
  return QStringLiteral("{G") + kParagraphSign + GetParagraphNumber(Section, Kind) + u'}';
}

// The price of the building that is the monument, its whole computation
// written here without its own heading.
double PriceMonumentBuilding(int Position, bool WithoutWear) {
  // Without a building, or one without a wear block, the age is 0, never
  // that of an item priced earlier.
  CurrentBuildingAge = 0;
  TVAIOEngine &e = Engine();
  const int building = e.FindTableByID(e.ReadInteger(kItemReferencesIdent, -1, 0, 0));
  // A missing building is reported as an error and priced at 0. The caller carries on, so where
  // works of art are counted the monument still gets their total.
  if (building < 0) {
    WarnAboutItem(QStringLiteral("odkaz na položku se stavbou nenalezen !"), tzChyba, Position);
    return 0;
  }
  // The heading switch is restored as well: when the core does not reach
  // the building's writer (an item kind the decree does not value, an
  // excluded item), the item priced next keeps its heading.
  TValueGuard<bool> heading(WriteNextItemHeading, false);
  // The OR keeps a request for a price without wear that an enclosing computation has already
  // made; a plain assignment of WithoutWear would cancel it for the building.
  TValueGuard<bool> wear(PriceWithoutWear, PriceWithoutWear || WithoutWear);
  return ComputeItemPrice(building, -1, true);
}

struct TMonumentCoefficients {
  // Both coefficients start at 1, so an unfilled pair leaves the building price as it is.
  double K6 = 1;
  double K7 = 1;
};

// Decree 178/1994: the explanation of K6 and K7 and their lines.
TMonumentCoefficients WriteAgeAndCategoryCoefficients(int Kind, int Category, const QString &CategoryText,
                                                      const TDataOddilu &Section) {
  // The explanation depends on this call returning true. The lines with the actual numbers below
  // are written in either case.
  if (FirstUseOrReferPriceDerivation(Kind, QStringLiteral("kulturní památky"), kJustified)) {
    Line(QStringLiteral("Výpočet ceny kulturní památky podle ") + Citation(Kind, Section) +
             QStringLiteral(". Cena stavby se násobí koeficienty K{D6} a K{D7} a dále se k ceně stavby připočte cena "
                            "uměleckých a uměleckořemeslných děl, která jsou její součástí."),
         kSentence);
    Line(QString(), kLegend);
    Line(QStringLiteral("K{D6}\tkoeficient kategorie kulturní památky,"));
    Line(QStringLiteral("K{D7}\tkoeficient historického stáří památky podle vzorce\r"));
    Line(QStringLiteral("\tK{D7} = 1 + (S + 200 x K{D6}) / 2000, kde S je stáří v letech."));
    Line(QString(), kJustified);
  }
  // Valid only after PriceMonumentBuilding has run, which resets the global to 0 and then prices
  // the building.
  const int age = CurrentBuildingAge;
  const double k6 = Category == kNationalMonument ? 5 : 2;
  // K6 is a double, so the division keeps its fraction. A national monument 300 years old gets 1 +
  // (300 + 200 x 5) / 2000 = 1.65; another monument of that age gets 1 + (300 + 200 x 2) / 2000 =
  // 1.35.
  const double k7 = RoundToDecimals(CalcPrecision + 2, 1 + (age + 200 * k6) / 2000);
  Line(QStringLiteral("Kategorie\t{B") + EscapeMarkupText(CategoryText) + u'}', kSentence);
  Line(QStringLiteral("Stáří\t\t{B") + N(age, 0, 2) + u'}' + YearsWordCz(age) + u'\r');
  Line(QStringLiteral("K{D6} = {B") + N(k6, 0, 2) + u'}');
  Line(QStringLiteral("K{D7} = 1 + (") + N(age, 0, 2) + QStringLiteral(" + 200 x ") + N(k6, 0, 2) +
       QStringLiteral(") / 2000 = {B") + N(k7, CalcPrecision + 2, 2) + QStringLiteral("}\r"));
  return {k6, k7};
}

void WriteWorksOfArtExplanation(int Kind, const TDataOddilu &Section) {
  if (!FirstUseOrReferPriceDerivation(Kind, QStringLiteral("kulturní památky"), kJustified))
    return;
  QString works;
  // The decree changes just the wording of this sentence; the total is worked out by
  // WriteWorksOfArt in the same way for each of them.
  if (IsDecreeEarlierThan(Section, kDecree441of2013)) {
    works = QStringLiteral("K ceně stavby se");
  } else {
    const QString heritage = IsDecreeEarlierThan(Section, kDecree199of2014)
                                 ? QStringLiteral("UNESCO")
                                 : QStringLiteral("zapsaných na Seznamu světového dědictví");
    works =
        QStringLiteral("U národních kulturních památek a památek ") + heritage + QStringLiteral(" se k ceně stavby");
  }
  Line(QStringLiteral("Výpočet ceny kulturní památky podle ") + Citation(Kind, Section) + QStringLiteral(". ") + works +
           QStringLiteral(" připočte cena uměleckých a uměleckořemeslných děl, která jsou její součástí.\r"),
       kJustified);
}

// The table of the works of art (two per grid row); returns their total A.
double WriteWorksOfArt(const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  BeginReportTableKeepRow(Section, 2, {}, false);
  Line(QStringLiteral("Umělecká a uměleckořemeslná díla"), kJustified);
  Line(QStringLiteral(" "));
  BeginReportTableKeepRow(Section, 1, {kPriceColumnWidth}, true);
  double total = 0;
  const int rows = StoredListCount(e, kWorksOfArtTableIdent, 0);
  // Row 0 is skipped, so a count of 0 or 1 gives no entries and a total of 0.
  for (int row = 1; row < rows; ++row) {
    // Each row holds two entries: name and price in columns 0 and 1, then in columns 2 and 3.
    for (int col : {0, 2}) {
      // Rounding comes before the test and the sum, so an amount that rounds to 0.00 is left out
      // and the total equals the sum of the printed prices.
      const double price = RoundToDecimals(2, e.ReadDouble(kWorksOfArtTableIdent, 0, col + 1, row));
      if (price == 0)
        continue;
      const QString name = TrimText(e.ReadText(kWorksOfArtTableIdent, QString(), col, row));
      Line((name.isEmpty() ? QStringLiteral(" ") : EscapeMarkupText(name)) + u'\t' + M(price, 2) + U(0, Section) +
               u'\t',
           kPriceLine);
      total += price;
    }
  }
  BeginReportTable(Section, 2, {kPriceColumnWidth});
  Line(QStringLiteral("{U\t}"), kTableClosing);
  Line(QStringLiteral("Celkem\t{B") + M(total, 2) + U(0, Section) + QStringLiteral("}\t"), kPriceLine);
  EndReportTable();
  Line(QString(), kJustified);
  return total;
}

} // namespace

double PriceCulturalMonumentByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);

  TVAIOEngine &e = Engine();
  const bool byCategory = IsCurrentDecree(Section, kDecree178of1994);
  // Read now, while the monument's own table is open and before the building is priced.
  const int category = byCategory ? e.ReadInteger(kMonumentCategoryIdent) : -1;
  const QString categoryText = byCategory ? e.ReadText(kMonumentCategoryIdent, QString()) : QString();

  // A national monument is priced without wear. This can happen only under 178/1994, because the
  // category is -1 otherwise.
  const double building = PriceMonumentBuilding(Position, category == kNationalMonument);
  // Pricing the building may leave another table open, and the works of art are read from the
  // monument's table.
  OpenItemTable(Position, kind, id);

  // Under these decrees the monument adds nothing to the building, so its heading and the table of
  // works are not written either.
  if (IsDecreeAtLeast(Section, kDecree127of1999) && IsDecreeEarlierThan(Section, kDecree441of2013))
    return building;

  Line(QStringLiteral("{BKulturní památka}\r"));
  TMonumentCoefficients k;
  if (byCategory)
    k = WriteAgeAndCategoryCoefficients(kind, category, categoryText, Section);
  else
    WriteWorksOfArtExplanation(kind, Section);
  const double works = WriteWorksOfArt(Section);

  QString computation = QStringLiteral("Cena kulturní památky\t") + M(building, CalcPrecision) + U(0, Section);
  double price = 0;
  if (byCategory) {
    // The works are added after the multiplication and are not raised by K6 and K7. A building of
    // 1 000 000 with K6 = 2, K7 = 1.35 and works of 50 000 gives 2 750 000.
    price = RoundToDecimals(2, building * k.K6 * k.K7 + works);
    computation += QStringLiteral(" x ") + N(k.K6, 0, 2) + QStringLiteral(" x ") + N(k.K7, CalcPrecision + 2, 2);
  } else {
    price = RoundToDecimals(2, building + works);
  }
  Line(computation + QStringLiteral(" + ") + M(works, 2) + U(0, Section) + QStringLiteral(" = {B") + M(price, 2) +
           U(0, Section) + u'}',
       kPriceLine);
  Line(QString(), kJustified);
  // The price already has 2 decimals, so this rounding changes it only when CalcPrecision is below
  // 2.
  return RoundToDecimals(CalcPrecision, price);
}
