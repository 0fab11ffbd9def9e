/*
 * Prices a building right in one of two ways, chosen by a checkbox of the item, and writes the
 * report text along with the computation. The entry point opens the item's table, both branches
 * read their fields from whatever table the shared engine has open, and the ownership share is
 * applied last. The yearly benefit may depend on the price of other items, which are priced in the
 * middle of the run; the item's own table therefore has to be opened again before reading goes on.
 */
#include "engine/buildings/uPravoStavby.h"

#include "engine/market/uVynosoveBloky.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZapisovac.h"
#include "engine/report/uZlomek.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unSystem.h"

#include <cmath>

using namespace ReportNotation;

namespace {

using L = TPravoStavbyRozvrzeni;

// A justified RTF paragraph with a single tab stop at 3000 twips, where the amount after a line's
// tab begins.
constexpr char kParRate[] = "\\pard\\qj\\tx3000\\f0 ";
// The capitalization rate, 8 per cent written as a fraction. It enters both the computed price and
// the printed formula, and it must not be 0 because the benefit is divided by it.
constexpr double kRate = 0.08;

TVAIOEngine &Engine() { return DM->IOEngine; }
QString Money(double Value, const TDataOddilu &Section) { return M(Value, 2) + U(kUnitCrowns, Section); }
QString Num(double Value) { return N(Value, 2, 2); }
QString Years(int t) { return QString::number(t) + YearsWordCz(t); }

// What differs between pricing the land and pricing the structure, so that one routine serves
// both. The two layout entries are held by reference and must outlive the object; the texts are
// UTF-8.
struct TReferenced {
  const TLayoutEntry &Reference;
  const TLayoutEntry &Show;
  const char *Opening;
  const char *Closing;
  const char *Missing;
};

const TReferenced kLand{L::ReferencePozemek, L::VypocetPozemku, "{B Výpočet ceny pozemku zatíženého právem stavby }",
                        "{B Konec výpočtu ceny pozemku }",
                        "Položka pro zjištění ceny pozemku zatíženého právem stavby není zadána nebo již neexistuje, "
                        "cena pozemku činí 0 Kč !"};
const TReferenced kStructure{L::ReferenceStavba, L::VypocetStavby, "{B Výpočet ceny stavby vyhovující právu stavby }",
                             "{B Konec výpočtu ceny stavby }",
                             "Položka pro zjištění ceny stavby vyhovující právu stavby není zadána nebo již "
                             "neexistuje, cena stavby činí 0 Kč !"};

// Prices another item that this one refers to and returns its price. The Show field decides
// whether the computation is framed by an opening and a closing title; the price is determined
// either way. Everything is written to the report as it runs, so the order of calls is the order
// of the text.
double PriceReferenced(int Position, const TReferenced &R) {
  TVAIOEngine &e = Engine();
  TAuxiliaryComputation colour;
  const bool show = ReadFieldChecked(e, R.Show);
  if (show)
    WriteDashedTitle(QString::fromUtf8(R.Opening), 400);
  WriteNextItemHeading = true;
  const int reference = ReadFieldInteger(e, R.Reference);
  // A reference counts as present if it resolves to a section or to an existing table. The warning
  // does not end the routine: the call below still runs and supplies the price.
  if (RefToSectionID(reference) < 0 && (reference < 0 || e.FindTableByID(reference) < 0))
    WarnAboutItemAlways(QString::fromUtf8(R.Missing), tzVarovani, Position);
  const double price = PriceReferencedItem(reference, show);
  // Pricing the other item can leave a different table open. Without this call the Show field
  // below, and the fields the callers read afterwards, could come from the wrong item.
  OpenTableGetTag(Position);
  if (ReadFieldChecked(e, R.Show)) {
    WriteDashedTitle(QString::fromUtf8(R.Closing), 400);
    Line(QString(), kParStandard);
  }
  return price;
}

// Multiplies the yearly benefit by the remaining years, of which 5 at most count. The benefit is
// either the entered rent or 5 per cent of the land price: land at 1 000 000 gives 50 000 a year,
// and with 12 years left the price is 5 x 50 000 = 250 000.
double WithoutStructure(int Position, int Kind, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  if (FirstUseOrReferComputation(7, QStringLiteral("práva stavby"), kParStandard)) {
    Line(QStringLiteral("Cena práva stavby s nezřízenou stavbou se podle {G") + GetLegalReferencePrefix(Section) +
             GetParagraphNumber(Section, Kind) + QStringLiteral("} určí podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("CPS{DN} = ru x t,"), AddKeepWithNext(kParIndent));
    Line(QStringLiteral("kde"), AddKeepWithNext(kParLegend));
    Line(QStringLiteral("CPS{DN}\tcena práva stavby s nezřízenou stavbou,"), kParLegend);
    Line(QStringLiteral("ru\troční užitek z práva stavby,"));
    Line(QStringLiteral("t\tpočet let dalšího užívání do zániku práva stavby, nejvýše však 5 let."));
    Line(QString(), kParStandard);
    Line(QStringLiteral("Roční užitek práva stavby bez zřízené stavby se určí ve výši obvyklého nájemného z pozemku, "
                        "popřípadě části pozemku, ke kterému je zřízeno právo stavby. Nelze-li obvyklé nájemné z "
                        "pozemku objektivně zjistit, stanoví se roční užitek z ceny pozemku, určené podle {G§\u00a04}, "
                        "ve výši 5") +
         U(kUnitPercent, Section) + QStringLiteral("."));
    Line(QString(), kParStandard);
  }
  double ru = 0;
  switch (ReadFieldInteger(e, L::JednotkaNajmu)) {
  case L::kKc:
    ru = RoundToDecimals(2, ReadFieldNumber(e, L::NajemPozemek));
    Line(QStringLiteral("Obvyklé nájemné z pozemku\t{B") + Money(ru, Section) + QStringLiteral("}"), kParRate);
    break;
  case L::kProcenta: {
    const double land = PriceReferenced(Position, kLand);
    Line(QStringLiteral("Cena pozemku\t{B") + Money(land, Section) + QStringLiteral("}\r"), kParRate);
    ru = RoundToDecimals(2, land * 5 / 100);
    Line(QStringLiteral("ru = ") + Money(land, Section) + QStringLiteral(" x 5") + U(kUnitPercent, Section) +
             QStringLiteral(" = \t{B") + Money(ru, Section) + QStringLiteral("}"),
         kParRate);
    break;
  }
  // Any other stored choice leaves ru at 0; the remaining lines are still written and the price
  // comes out as 0.
  default:
    WarnAboutItemAlways(QStringLiteral("Způsob určení ročního užitku práva stavby není platný, cena práva stavby "
                                       "činí 0 Kč !"),
                        tzVarovani, Position);
  }
  // Only whole years count, so 4.9 becomes 4. The line below prints the years before the cap is
  // applied.
  int t = int(std::trunc(ReadFieldNumber(e, L::DalsiUzivani)));
  Line(QStringLiteral("Další užívání do zániku práva\t{B") + Years(t) + QStringLiteral("}"));
  Line(QString(), kParStandard);
  QString mark;
  // Exactly 5 years needs no cap and gets no footnote. Above that, mark puts the asterisk in the
  // price line and also decides whether the explanation is written under it.
  if (t > 5) {
    t = 5;
    mark = QStringLiteral("{H *)}");
  }
  const double cps = t * ru;
  Line(QStringLiteral("Cena práva stavby CPS{DN}\t") + Money(ru, Section) + QStringLiteral(" x ") + QString::number(t) +
           mark + YearsWordCz(t) + QStringLiteral(" = {B") + Money(cps, Section) + QStringLiteral("}"),
       kParPriceLine);
  Line(QString(), kParStandard);
  if (!mark.isEmpty()) {
    Line(QStringLiteral("{H*)} byla použita nejvyšší stanovená hodnota 5 let"));
    Line(QString());
  }
  return cps;
}

// Discounts to today both the yearly benefit and the compensation due at expiry. The land is
// priced and reported before the structure, and the structure's price is used twice: in the
// benefit and, when no compensation is entered, in the compensation.
double WithStructure(int Position, int Kind, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  if (FirstUseOrReferComputation(8, QStringLiteral("práva stavby"), kParStandard)) {
    Line(QStringLiteral("Cena práva stavby se zřízenou stavbou, která právu stavby vyhovuje, se podle {G") +
             GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, Kind) +
             QStringLiteral("} určí jako současná hodnota užitku plynoucího z práva stavby podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    WriteFractionFormula(QStringLiteral("CPS{DZ} = 1 / (1 + i){Hn} x (ru x "), QStringLiteral("(1 + i){Hn} - 1"),
                         QStringLiteral("i"), QStringLiteral(" + N)"));
    Line(QStringLiteral("kde"), AddKeepWithNext(kParLegend));
    Line(QStringLiteral("CPS{DZ}\tcena práva stavby se zřízenou stavbou,"), kParLegend);
    Line(QStringLiteral("ru\troční užitek z práva stavby,"));
    Line(QStringLiteral("i\tmíra kapitalizace, uvedená v příloze č.\u00a022, v setinném vyjádření,"));
    Line(QStringLiteral("n\tpočet let dalšího užívání do zániku práva stavby,"));
    Line(QStringLiteral("N\tnáhrada při zániku práva stavby."));
    Line(QString(), kParStandard);
    Line(QStringLiteral("Roční užitek práva stavby se určí ve výši 5") + U(kUnitPercent, Section) +
         QStringLiteral(" ze součtu cen pozemku zatíženého právem stavby a stavby vyhovující právu stavby."));
    Line(QString(), kParStandard);
    Line(QStringLiteral("Výše náhrady se určí podle ujednání ve smlouvě; není-li ve smlouvě nic jiného ujednáno, činí "
                        "výše náhrady polovinu ceny stavby."));
    Line(QString(), kParStandard);
  }
  const double land = PriceReferenced(Position, kLand);
  Line(QStringLiteral("Cena pozemku\t{B") + Money(land, Section) + QStringLiteral("}"), kParRate);
  Line(QString(), kParStandard);
  const double structure = PriceReferenced(Position, kStructure);
  Line(QStringLiteral("Cena stavby\t{B") + Money(structure, Section) + QStringLiteral("}"), kParRate);
  Line(QString(), kParStandard);
  // Rounded before further use, so the price is computed from the same ru that the report shows.
  // Land at 1 000 000 and a structure at 2 000 000 give 150 000.
  const double ru = RoundToDecimals(2, (land + structure) * 5 / 100);
  Line(QStringLiteral("Roční užitek ru\t(") + Money(land, Section) + QStringLiteral(" + ") + Money(structure, Section) +
           QStringLiteral(") x 5") + U(kUnitPercent, Section) + QStringLiteral(" = {B") + Money(ru, Section) +
           QStringLiteral("}"),
       kParRate);
  Line(QString(), kParStandard);
  Line(QStringLiteral("Míra kapitalizace i\t{B") + Num(kRate) + QStringLiteral("}"), kParRate);
  Line(QString(), kParStandard);
  const int n = int(std::trunc(ReadFieldNumber(e, L::DalsiUzivani)));
  Line(QStringLiteral("Další užívání do zániku práva n\t{B") + Years(n) + QStringLiteral("}"), kParRate);
  Line(QString(), kParStandard);
  double compensation = 0;
  // A checked field means an agreed amount, which replaces the default even when it is 0.
  // Otherwise half of the structure's price is taken, 1 000 000 for a structure at 2 000 000.
  if (ReadFieldChecked(e, L::Nahrada)) {
    compensation = ReadFieldNumber(e, L::NahradaCastka);
    Line(QStringLiteral("Náhrada při zániku práva N\t{B") + Money(compensation, Section) + QStringLiteral("}"),
         kParRate);
  } else {
    compensation = structure / 2;
    Line(QStringLiteral("Náhrada při zániku práva N\t") + Money(structure, Section) + QStringLiteral(" / 2 = {B") +
             Money(compensation, Section) + QStringLiteral("}"),
         kParRate);
  }
  Line(QString(), kParStandard);
  // This is 1.08 to the power n; for n = 0 it is 1, the benefit term vanishes and the price equals
  // the compensation.
  const double q = std::exp(n * std::log(1 + kRate));
  // With ru 150 000, compensation 1 000 000 and n = 1, q is 1.08 and the price (150 000 + 1 000
  // 000) / 1.08, about 1 064 814.81.
  const double cps = (1 / q) * ((q - 1) * ru / kRate + compensation);
  const QString factor = Num(1 + kRate) + QStringLiteral("{H ") + QString::number(n) + QStringLiteral("}");
  Line(QStringLiteral("Cena práva stavby\r\nCPS{DZ}\t1 / ") + factor + QStringLiteral(" x (") + Money(ru, Section) +
           QStringLiteral(" x (") + factor + QStringLiteral(" - 1) / ") + Num(kRate) + QStringLiteral(" + ") +
           Money(compensation, Section) + QStringLiteral(") = {B") + Money(cps, Section) + QStringLiteral("}"),
       kParPriceLine);
  Line(QString(), kParStandard);
  return cps;
}

} // namespace

// The table must be open before the heading and the checkbox are handled, and it supplies the kind
// that the legal citations need. Both branches return the price of the whole right; the share
// reduces it only here.
double PriceBuildingRightByDecree(int Position, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  const double cps = ReadFieldChecked(Engine(), L::SeStavbou) ? WithStructure(Position, kind, Section)
                                                              : WithoutStructure(Position, kind, Section);
  return ApplyItemOwnershipShare(Position, cps, L::Podil, Section);
}
