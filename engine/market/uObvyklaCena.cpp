/*
 * Prices a valued object from a grid of comparable objects and writes the whole calculation into
 * the report. The public functions and the dispatch lead to UsualPriceOfKind, which picks a row of
 * kDruhy and hands it to UsualPrice. That reads the grid row by row, feeds the counted objects to
 * TZakladniCenaObvykla and prints each result, then adjusts the weighted mean, multiplies it by
 * the measure and applies the ownership share. The accumulator knows nothing of the report, so it
 * can serve other callers with the same arithmetic.
 */
#include "engine/market/uObvyklaCena.h"

#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uObvyklaCenaRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"

#include <cmath>

using namespace ReportNotation;

// Divides by PocetMJ, so the caller must have checked the object with Zapocitan first. A price of
// 2000000 for 100 units with the coefficient 0.95 gives a unit price of 19000. The rounded value
// goes into the sums, so the mean can be recomputed from the printed figures.
double TZakladniCenaObvykla::Pridej(const TObdobnyObjekt &Objekt) {
  const double zc = RoundToDecimals(FDecimals, Objekt.Cena / Objekt.PocetMJ * Objekt.Koeficient);
  // Two separate tests, not an else branch, because the first object normally has to set both the
  // least and the greatest price.
  if (zc < FMin)
    FMin = zc;
  if (zc > FMax)
    FMax = zc;
  // The stored index 0 to 2 becomes a weight of 1 to 3, so even the lowest degree of match still
  // counts and the sum of weights is above 0 once an object is added.
  FPosledniVaha = int(std::trunc(Objekt.Vaha)) + 1;
  FSoucet += FPosledniVaha * zc;
  FSoucetVah += FPosledniVaha;
  ++FPocet;
  return zc;
}

// Unit prices of 19000 with weight 3 and 22000 with weight 1 give (57000 + 22000) / 4 = 19750.
// Without a counted object the result is 0 and nothing is divided.
double TZakladniCenaObvykla::ZC() const {
  return FSoucetVah >= 1 ? RoundToDecimals(FDecimals, FSoucet / FSoucetVah) : 0;
}

// Prices of 20000 and 31000 have the ratio 1.55 and give true. A least price of 0 gives false
// without dividing, and so does an empty set, where the least price still has its large starting
// value.
bool TZakladniCenaObvykla::VelkaRelace() const { return FMin > 0 && FloatGreater(FMax / FMin, 1.5); }

namespace {

using L = TObvyklaCenaRozvrzeni;

// The group decides where the unit of measure comes from, which table heading is written and how
// the price line is labelled.
enum class TObjekt { Stavba, Byt, Pozemek };

// Ties an item kind to its group and to the legal explanation; everything that differs between
// kinds beyond the group has to be in this row.
struct TDruhObvykle {
  int Kind;
  TObjekt Objekt;
  // The explanation after the paragraph number.
  const char *Vysvetleni;
};

// The leading brace in these texts closes the {G group that UsualPrice opens before the paragraph
// number, so it must stay the first character.
constexpr char kVysvetleniStavby[] =
    "}. Cena se zjistí vynásobením zvolené měrné jednotky (m{H2}, m{H3}) zastavěné plochy všech podlaží nebo "
    "podlahové plochy, užitkové plochy nebo obestavěného prostoru cenou zjištěnou porovnávací metodou.";
constexpr char kVysvetleniChaty[] =
    "}. Cena se zjistí vynásobením zvolené měrné jednotky (m{H2}, m{H3}) zastavěné plochy všech podlaží nebo "
    "podlahové plochy, užitkové plochy nebo obestavěného prostoru cenou zjištěnou porovnávacím způsobem.";
constexpr char kVysvetleniGaraze[] =
    "}. Cena samostatné nebo řadové, jednopodlažní nebo dvoupodlažní garáže a její vybavení, které netvoří "
    "příslušenství jiných staveb se zjistí vynásobením zvolené měrné jednotky (m2, m3) zastavěné plochy nebo "
    "obestavěného prostoru cenou zjištěnou porovnávacím způsobem.";
constexpr char kVysvetleniBytu[] =
    "}. Cena bytu ve vlastnictví podle zákona o vlastnictví bytu v bytovém domě, jeho vybavení a příslušenství, "
    "včetně podílu na společných částech domu a jeho vybavení, které je stavebně součástí stavby se zjistí "
    "vynásobením počtu m2 podlahové plochy cenou zjištěnou porovnávacím způsobem.";
constexpr char kVysvetleniPozemku[] =
    "}. Cena pozemku se zjistí vynásobením jeho výměry v m2 cenou zjištěnou porovnávacím způsobem.";

// UsualPriceOfKind takes the first row with a matching kind. A new kind needs a row here, a public
// function and a line in RegisterUsualPriceWriters.
constexpr TDruhObvykle kDruhy[] = {
    {kFamilyHouseUsualPriceKind, TObjekt::Stavba, kVysvetleniStavby},
    {kCottageUsualPriceKind, TObjekt::Stavba, kVysvetleniChaty},
    {kGarageUsualPriceKind, TObjekt::Stavba, kVysvetleniGaraze},
    {kFlatUsualPriceKind, TObjekt::Byt, kVysvetleniBytu},
    {kLandUsualPriceKind, TObjekt::Pozemek, kVysvetleniPozemku},
    {kBuildingUsualPriceKind, TObjekt::Stavba, kVysvetleniStavby},
};

constexpr char kParVysvetleni[] = "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 ";
// The tab stops fit the number of tabs in the heading and in the object rows, so a column added to
// one has to be added to the others.
constexpr char kParHlavicka[] =
    "\\pard\\tx600\\tqr\\tx4200\\tqr\\tx5600\\tx5800\\tqr\\tx7600\\tqr\\tx8600\\tqr\\tx8800\\f0 ";

// A row that the user filled in at least partly; an untouched row keeps the
// grid's defaults and no texts.
bool Vyplneny(const QString &Cislo, const QString &Popis, const TObdobnyObjekt &Objekt) {
  // A changed coefficient or degree of match does not by itself make a row filled in, because both
  // can come from the grid's defaults.
  return !Cislo.trimmed().isEmpty() || !Popis.trimmed().isEmpty() || Objekt.Cena != 0 || Objekt.PocetMJ != 0;
}

// Writes heading, explanation, object table, base price, adjustment and final price in that order.
// Each printed amount uses the same rounded value that the next step calculates with.
double UsualPrice(int Position, const TDruhObvykle &Druh, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  int kind = 0, id = 0;
  // Opens the table that the later reads use and supplies the kind from which the paragraph number
  // is found.
  OpenItemTable(Position, kind, id);
  const int p = CalcPrecision;
  const bool pozemek = Druh.Objekt == TObjekt::Pozemek;
  WriteItemHeading(Section, QString(), false);
  if (FirstUseOrReferPriceDerivation(kind, pozemek ? QStringLiteral("pozemku") : QStringLiteral("stavby"),
                                     kParVysvetleni))
    Line((pozemek ? QStringLiteral("Výpočet ceny pozemku podle {G") : QStringLiteral("Výpočet ceny stavby podle {G")) +
             GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, kind) + QString::fromUtf8(Druh.Vysvetleni) +
             QStringLiteral("\r"),
         kParVysvetleni);
  WriteObjectivisationJustification();

  QString jednotka;
  // A flat is always measured in m2, while a building uses the unit stored with the item, cut to
  // six characters. For land the text stays empty, since its units come from the section's
  // notation.
  if (Druh.Objekt == TObjekt::Byt)
    jednotka = QStringLiteral("m2");
  else if (!pozemek)
    jednotka = ReadFieldText(e, L::Jednotka).left(6);
  // The unit can be text entered by the user, so it is escaped before it is joined to report
  // markup.
  const QString u = EscapeMarkupText(jednotka);
  // Per unit of the valued object, and after its measure.
  const QString zaJednotku =
      pozemek ? U(kUnitPerSquareMetre, Section) : U(kUnitCrowns, Section) + QStringLiteral("/") + u;
  const QString zaMirou = pozemek ? U(kUnitSquareMetre, Section) : PrefixNoBreakSpace(u);

  BeginReportTableKeepRow(Section, 2, {1400, 1200}, false);
  switch (Druh.Objekt) {
  case TObjekt::Stavba:
  case TObjekt::Byt: {
    const QString slovo = Druh.Objekt == TObjekt::Byt ? QStringLiteral("byt") : QStringLiteral("objekt");
    const QString druhy = Druh.Objekt == TObjekt::Byt ? QStringLiteral("bytu") : QStringLiteral("objektu");
    Line(QStringLiteral("Pol.\tobdobný ") + slovo + QStringLiteral("\tcena obdobného\tpočet ") + u +
             QStringLiteral("\tobjekt.\tZC{D") + druhy + QStringLiteral("}\tmíra shody\t"),
         kParHlavicka);
    Line(QStringLiteral("{Učíslo\t\t") + druhy + u' ' + UB(kUnitCrowns, Section) + QStringLiteral("\tobdobného ") +
         druhy + QStringLiteral("\tkoef.\t[Kč/") + u + QStringLiteral("]\t(váha)\t}"));
    break;
  }
  case TObjekt::Pozemek:
    Line(QStringLiteral("Pol.\tobdobný pozemek\tcena obdobného\tvýměra obdobného\tobjekt.\tZC{Dpozemku}\tmíra shody\t"),
         kParHlavicka);
    Line(QStringLiteral("{Učíslo\t\tpozemku ") + UB(kUnitCrowns, Section) + QStringLiteral("\tpozemku ") +
         UB(kUnitSquareMetre, Section) + QStringLiteral("\tkoef.\t") + UB(kUnitPerSquareMetre, Section) +
         QStringLiteral("\t(váha)\t}"));
    break;
  }

  // Built with the same number of decimals as the printed unit prices, so that the text and the
  // sums agree.
  TZakladniCenaObvykla zc(p);
  QString vzorec;
  const int radky = StoredListCount(e, L::Tabulka.Ident, 0);
  for (int r = 1; r <= radky; ++r) {
    const auto text = [&](int Col) { return e.ReadText(L::Tabulka.Ident, QString(), Col, r); };
    const auto cislo = [&](int Col, double Default) { return e.ReadDouble(L::Tabulka.Ident, Default, Col, r); };
    TObdobnyObjekt objekt;
    objekt.CenaText = text(L::kCena);
    objekt.Cena = cislo(L::kCena, 0);
    objekt.PocetMJ = cislo(L::kPocetMJ, 0);
    objekt.Koeficient = cislo(L::kKoeficient, 0);
    objekt.Vaha = cislo(L::kVaha, 0);
    // This check stands before Pridej, which divides by the number of units. A row with some
    // content gets a warning with its number; an untouched one is passed over silently.
    if (!Zapocitan(objekt)) {
      // A row left out of the price should not pass unnoticed.
      if (Vyplneny(text(L::kCislo), text(L::kObjekt), objekt))
        WarnAboutItemAlways(QStringLiteral("Obdobný objekt v řádku ") + QString::number(r) +
                                QStringLiteral(" není započten: chybí jeho cena nebo jeho počet měrných jednotek "
                                               "není kladný !"),
                            tzVarovani, Position);
      continue;
    }
    const double zci = zc.Pridej(objekt);
    if (!vzorec.isEmpty())
      vzorec += QStringLiteral(" + ");
    // The count already includes the current object, so the line breaks before the fifth term, the
    // tenth and so on: four terms on the first line and five on each full line after it.
    if (zc.Pocet() % 5 == 0)
      vzorec += QStringLiteral("\r\t");
    // Adds a term such as 19000 x 3, from the very price and weight that went into the sums.
    vzorec += N(zci, p, 2) + QStringLiteral(" x ") + QString::number(zc.PosledniVaha());
    // Coefficient and degree of match are printed as their stored text, not as numbers; the
    // numeric weight appears in the formula below.
    Line(EscapeMarkupText(text(L::kCislo)) + u'\t' + WrapTextOnce(EscapeMarkupText(text(L::kObjekt)), 20, 1) +
         QStringLiteral("\t{B") + M(objekt.Cena, 0) + QStringLiteral("}\t{B") + N(objekt.PocetMJ, 2, 2) +
         QStringLiteral("}\t{B") + EscapeMarkupText(text(L::kKoeficient)) + QStringLiteral("}\t{B") + M(zci, p) +
         QStringLiteral("}\t{B") + EscapeMarkupText(text(L::kVaha)) + QStringLiteral("}\t"));
  }
  EndReportTable();
  Line(QString());

  // At most one of these notes is printed: the spread of prices is tested once there are three
  // objects. The test for a least price of 0 comes first, because the ratio would divide by it.
  // The notes do not stop the calculation.
  if (zc.Pocet() < 3)
    Line(QStringLiteral("{R! Pro určení základní ceny jsou třeba minimálně 3 cenové údaje !}\r"));
  else if (zc.ZCmin() == 0 || FloatGreater(zc.ZCmax() / zc.ZCmin(), 1.5))
    Line(QStringLiteral("{R! Relace mezi ZC{Dmin} ") + M(zc.ZCmin(), p) + zaJednotku + QStringLiteral(" a ZC{Dmax} ") +
         M(zc.ZCmax(), p) + zaJednotku + QStringLiteral(" je větší než ") + N(1.5, 1, 2) + QStringLiteral(" !}\r"));
  // Comes in addition to the note about too few prices, as an item warning, because the price will
  // be 0.
  if (zc.Pocet() == 0)
    WarnAboutItemAlways(QStringLiteral("Není započten žádný obdobný objekt s cenou a kladným počtem měrných jednotek, "
                                       "základní cena ZC a cena položky jsou 0 !"),
                        tzVarovani, Position);

  // The divisor is the sum of weights, not the number of objects: weights 3 and 1 give (...) / 4.
  if (!vzorec.isEmpty())
    vzorec = u'(' + vzorec + QStringLiteral(") / ") + QString::number(zc.SoucetVah());
  const double ZC = zc.ZC();
  Line(QStringLiteral("ZC = ") + vzorec + QStringLiteral(" = {B") + M(ZC, p) + zaJednotku + QStringLiteral("}\r"));

  // The adjustment is stored in percent: -10 gives 0.9, which turns a base price of 19750 into
  // 17775, and 0 leaves the price as it is.
  const double K = (ReadFieldNumber(e, L::Uprava) + 100) / 100;
  const double ZCU = RoundToDecimals(p, ZC * K);
  WriteBasePriceJustification(K);
  // With a factor of 1 the adjusted price equals the base price, so its lines are left out.
  if (FloatsDiffer(K, 1)) {
    Line(QStringLiteral("Základní cena ZC se upraví dle zohledňovacích faktorů"));
    Line(QStringLiteral("ZCU = ") + M(ZC, p) + zaJednotku + QStringLiteral(" x ") + N(K, p, 2) +
         QStringLiteral(" = {B") + M(ZCU, p) + zaJednotku + QStringLiteral("}\r"));
  }

  const double mira = ReadFieldNumber(e, L::PocetMJ);
  // Uses the rounded adjusted price: 17775 x 80 units gives 1422000.
  const double cena = RoundToDecimals(2, ZCU * mira);
  const QString popisek = Druh.Objekt == TObjekt::Byt       ? QStringLiteral("Cena bytu\t")
                          : Druh.Objekt == TObjekt::Pozemek ? QStringLiteral("Cena pozemku\t")
                                                            : QStringLiteral("Cena stavby\t");
  Line(popisek + M(ZCU, p) + zaJednotku + QStringLiteral(" x ") + N(mira, 2, 2) + zaMirou + QStringLiteral(" = {B") +
           M(cena, 2) + U(kUnitCrowns, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParStandard);
  // The price line above is for the whole object; the share is applied last and affects the
  // returned amount.
  return ApplyItemOwnershipShare(Position, cena, L::Podil, Section);
}

// A kind that is not in the table gives 0 and writes nothing to the report.
double UsualPriceOfKind(int Position, int Kind, const TDataOddilu &Section) {
  for (const TDruhObvykle &d : kDruhy)
    if (d.Kind == Kind)
      return UsualPrice(Position, d, Section);
  return 0;
}

} // namespace

double UsualPriceFamilyHouse(int Position, const TDataOddilu &Section) {
  return UsualPriceOfKind(Position, kFamilyHouseUsualPriceKind, Section);
}
double UsualPriceCottage(int Position, const TDataOddilu &Section) {
  return UsualPriceOfKind(Position, kCottageUsualPriceKind, Section);
}
double UsualPriceGarage(int Position, const TDataOddilu &Section) {
  return UsualPriceOfKind(Position, kGarageUsualPriceKind, Section);
}
double UsualPriceFlat(int Position, const TDataOddilu &Section) {
  return UsualPriceOfKind(Position, kFlatUsualPriceKind, Section);
}
double UsualPriceLand(int Position, const TDataOddilu &Section) {
  return UsualPriceOfKind(Position, kLandUsualPriceKind, Section);
}
double UsualPriceBuilding(int Position, const TDataOddilu &Section) {
  return UsualPriceOfKind(Position, kBuildingUsualPriceKind, Section);
}

// Each registered function fixes its own kind, so the writer chosen by the dispatch also decides
// the row of kDruhy. The key and the function on a line must therefore belong together.
void RegisterUsualPriceWriters() {
  RegisterItemWriter(TItemWriter::UsualPriceFamilyHouse, UsualPriceFamilyHouse);
  RegisterItemWriter(TItemWriter::UsualPriceCottage, UsualPriceCottage);
  RegisterItemWriter(TItemWriter::UsualPriceGarage, UsualPriceGarage);
  RegisterItemWriter(TItemWriter::UsualPriceFlat, UsualPriceFlat);
  RegisterItemWriter(TItemWriter::UsualPriceLand, UsualPriceLand);
  RegisterItemWriter(TItemWriter::UsualPriceBuilding, UsualPriceBuilding);
}
