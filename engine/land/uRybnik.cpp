/*
 * Prices a fish pond or a small reservoir and writes the whole computation into the report while
 * doing so. Both writers run the same course: ZacniRybnik opens the item and prices the land where
 * it belongs to the price, PriceStructureParts adds up dam, objects and drains, the coefficients
 * multiply that base, and DokonciRybnik adds the land, the wear and the owner's share. The stored
 * coefficients are the ones that enter the price; the values recomputed here serve to explain them
 * or to warn when they differ. All fields are read from the engine's current table, so the pond's
 * table has to be open, and reopened after another item has been priced. The functions after the
 * anonymous namespace hold the bare arithmetic with its rounding and limits, and the writers call
 * them so that text and result agree.
 */
#include "engine/land/uRybnik.h"

#include "decree/annex/uRybniky.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uStandardyKonstrukci.h"
#include "engine/land/uStavebniPozemek.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uDuvodyUprav.h"
#include "engine/report/uKoeficienty.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uOpotrebeni.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uRybnikRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace ReportNotation;
using L = TRybnikRozvrzeni;
using L1 = TRybnik1Rozvrzeni;

// Paragraph prefixes in RTF, handed to Line before the text. The figure after tx is a tab stop in
// twips, 1440 to the inch, so tx2000 sets the value about 3.5 cm from the margin. A text written
// under one of them needs as many tabs as it has columns to reach.
constexpr char kParTx2000[] = "\\pard\\qj\\tx2000\\f0 ";
constexpr char kParTx6000[] = "\\pard\\qj\\tx6000\\f0 ";
constexpr char kParTx1200[] = "\\pard\\qj\\tx1200\\f0 ";
// In RTF tqr makes the next stop right-aligned, so the column ending at 8600 lines up by its last
// digit. The header and the rows of a table share one prefix; changing a stop here moves both.
constexpr char kParCoefficientTable[] = "\\pard\\tx1200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr char kParDrains[] = "\\pard\\tx600\\tx2600\\tx4200\\tx5200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
constexpr QChar kNbsp(0x00A0);

// Codes handed to U and UB, which return the unit's text for the decree of the Section. The
// numbers belong to those functions and can't be renumbered here alone.
constexpr int kUnitMetre = 1;
constexpr int kUnitCubicMetre = 3;
constexpr int kUnitPerMetre = 4;
constexpr int kUnitPerCubicMetre = 6;
constexpr int kUnitMillimetre = 11;
constexpr int kUnitHectare = 13;
constexpr int kUnitSquareKilometre = 16;
constexpr int kUnitRunoff = 17;
constexpr int kUnitThousandCubicMetres = 18;
constexpr int kUnitAnnualFlow = 19;

// The engine is reached through DM at the time of each call. What it reads depends on the table
// open at that moment, so a writer that prices another item has to call Reopen before it reads on.
TVAIOEngine &E() { return DM->IOEngine; }
// The precision is read when called, not kept. The writers take it once into a local p, so that
// one computation is rounded and printed with the same number of decimals.
int P() { return CalcPrecision; }
// number(d, x): d decimals, zeros stripped down to two.
QString Num(int Decimals, double Value) { return N(Value, Decimals, 2); }
// The decimals come first here, as in Num, but second in N and M. Two swapped arguments still
// compile, because int and double convert to each other.
double R(int Decimals, double Value) { return RoundToDecimals(Decimals, Value); }
// Every tilde of the text becomes a no-break space, which keeps a symbol or number on the line of
// its neighbour. A tilde meant to be printed therefore can't go through this function.
QString Nb(const char *Utf8) { return QString::fromUtf8(Utf8).replace(QLatin1Char('~'), kNbsp); }

// Makes the pond's table current again. The kind and id that OpenItemTable fills in are not
// needed, as the caller already knows what it is pricing.
void Reopen(int Position) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
}

// A comment of the user on a part of the pond, as rich text.
void WriteComment(const TLayoutEntry &Entry) {
  // The field holds the text packed, so it is unpacked before the test; a pond without a comment
  // then writes nothing at all, not even an empty paragraph.
  QByteArray text;
  DecompressText(ReadFieldString(E(), Entry), text);
  if (!text.isEmpty())
    WriteUserRichText(text, false);
}

// Tells the user that a stored coefficient differs from the one the decree gives. It neither stops
// the valuation nor replaces the value: the price goes on being computed with the stored
// coefficient.
void Mismatch(int Position, int Number) {
  WarnAboutItem(QStringLiteral("ručně zadaná hodnota koef. Kr") + QString::number(Number) +
                    QStringLiteral(" neodpovídá hodnotě dle cenového předpisu !"),
                tzChyba, Position);
}

// ---------------------------------------------------------------- land and structure

double PricePondLand(int Position, const TDataOddilu &Section) {
  // The land costs either area times a price per m2, or, when that price is zero, whatever the
  // referenced building plot comes to. With 1500.50 m2 at 3 per m2 the result is 4501.50. The
  // writing is done here too, so the call has to stand where the land section belongs in the
  // report.
  TVAIOEngine &e = E();
  Line(QString());
  Line(QStringLiteral("{BVýpočet ceny pozemku CP}"));
  Line(QString());
  const double area = R(2, ReadFieldNumber(e, L::Plocha));
  double zc = 0;
  // Decrees before 127/1999 fix the price at 2 and those before 338/2001 at 3; from then on it is
  // the stored field. The tests run from the oldest decree to the newest and each relies on the
  // previous one having failed, so their order matters.
  if (IsDecreeEarlierThan(Section, kDecree127of1999))
    zc = 2;
  else if (IsDecreeEarlierThan(Section, kDecree338of2001))
    zc = 3;
  else
    zc = R(2, ReadFieldNumber(e, L::Nadrz));

  double cp = 0;
  // A zero price can come from the stored field alone, since the two fixed prices are not zero.
  // The branch that follows the reference to a building plot is therefore reached from 338/2001
  // on.
  if (FloatsDiffer(zc, 0)) {
    Line(QStringLiteral("ZC pozemku rybníku\t{B") + M(zc, 2) + U(kUnitPerSquareMetre, Section) + QLatin1Char('}'));
    Line(QStringLiteral("Výměra pozemku\t{B") + Num(2, area) + U(kUnitSquareMetre, Section) + QStringLiteral("}\r"));
    cp = R(2, area * zc);
    Line(QStringLiteral("Cena pozemku CP\t") + N(area, 2, 0) + U(kUnitSquareMetre, Section) + QStringLiteral(" x ") +
             M(zc, 2) + U(kUnitPerSquareMetre, Section) + QStringLiteral(" = {B") + M(cp, 2) + U(kUnitCrowns, Section) +
             QLatin1Char('}'),
         kParPriceLine);
    Line(QString(), kParStandard);
  } else {
    // The checked field selects the higher share, 0.02 above the other one in each period: 0.05
    // against 0.03, then 0.06 against 0.04, and 0.07 against 0.05 from 617/2006 on.
    const bool near = ReadFieldChecked(e, L::Umisteni);
    double value = 0;
    if (IsDecreeEarlierThan(Section, kDecree540of2002))
      value = near ? 0.05 : 0.03;
    else if (IsDecreeEarlierThan(Section, kDecree617of2006))
      value = near ? 0.06 : 0.04;
    else
      value = near ? 0.07 : 0.05;
    const int reference = ReadFieldInteger(e, L::Odkaz);
    // A negative reference means that no plot was chosen, and the table search is not tried. A
    // reference to a plot that can't be found ends in the same -1, which is why the warning below
    // looks at the reference again to tell the two cases apart.
    const int plot = reference < 0 ? -1 : e.FindTableByID(reference);
    if (plot >= 0) {
      // The plot's writer reduces its ZCU while this is on; off again however the pricing ends.
      const TValueGuard<TWaterWorkLandCoefficient> water(WaterWorkLandCoefficient,
                                                         TWaterWorkLandCoefficient{true, value, false});
      // The plot's computation is printed inside the land section of the pond, so the flag is
      // cleared immediately before the nested pricing and not earlier, where another heading could
      // take it.
      WriteNextItemHeading = false;
      cp = ComputeItemPrice(plot, -1, true);
    } else {
      // The price stays 0 and the valuation goes on; the warning is what tells the user that the
      // land is not in the total.
      WarnAboutItem(reference < 0
                        ? QStringLiteral("pozemek rybníku není oceněn: chybí cena pozemku nádrže i odkaz na "
                                         "stavební pozemek, cena pozemku je 0 !")
                        : QStringLiteral("odkazovaný stavební pozemek rybníku neexistuje, cena pozemku je 0 !"),
                    tzVarovani, Position);
    }
  }
  // Pricing the plot works on another table of the same engine. The dam, the objects and the
  // coefficients read their fields right after this, so without reopening they could read them
  // from the wrong item.
  Reopen(Position);
  return cp;
}

// Returns the price of the dam and hands its volume out through S, which the cubature coefficient
// needs later. For a valley dam 50 m long and 4 m wide at the crown, with water 2 m deep and the
// crown 1 m above it, V is 3, S = 0.6 x 50 x 3 x (4 + 2 x 3) = 900 m3, c = 300 + 100 x 3 = 600,
// and the price is 540000.
double PricePondDam(int Position, double &S, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  const int p = P();
  Line(QString(), kParStandard);
  Line(QStringLiteral("{BVýpočet ceny hráze}"));
  Line(QString());
  WriteComment(L::KomentarHraz);
  // The answer is kept in a variable because the sentence on the unit price further down belongs
  // to the same explanation. Asking a second time under the same number could get a different
  // answer, as the first use would be over by then.
  const bool explain = FirstUseOrReferComputation(60, QStringLiteral("ceny hráze"), kParStandard);
  if (explain) {
    if (IsDecreeEarlierThan(Section, kDecree3of2008))
      Line(Nb("Cena hráze (C{DH}) se zjistí na základě určení jejího objemu~(S) v") + U(kUnitCubicMetre, Section) +
           Nb(" a~ceny 1") + U(kUnitCubicMetre, Section) +
           Nb(" sypané hráze včetně zpevnění proti erozi~(c) podle vztahu"));
    else
      Line(Nb("Cena hráze (C{DH}) se zjistí na základě určení jejího objemu~(S) v") + U(kUnitCubicMetre, Section) +
           Nb(" sypané hráze a jednotkové ceny hráze včetně zpevnění proti erozi~(c) v") +
           U(kUnitPerCubicMetre, Section) + QStringLiteral(" podle vztahu"));
    Line(QString(), kParIndent);
    Line(QStringLiteral("C{DH} = S x c"));
    Line(QString(), kParStandard);
  }

  const QString type = ReadFieldText(e, L::Hraz);
  // The same field is read twice, as text for the report and as an index for the shape factor.
  const int typeIndex = ReadFieldInteger(e, L::Hraz);
  Line(QStringLiteral("Typ hráze\t{B") + type + QLatin1Char('}'), kParTx2000);
  Line(QString());
  // A type that PondDamShapeFactor doesn't know yields 0. The section is then still written with
  // its dimensions, but without the formula, S stays 0 and so does the price, and a warning says
  // why.
  const double k = PondDamShapeFactor(typeIndex);
  const bool known = k != 0;
  // The factor of a side dam is 0.75 and needs two decimals; at one it would lose its last digit
  // and the printed formula would no longer give the printed volume. The other factors, 0.6 and
  // 0.4, need one.
  const QString kText = Num(typeIndex == L::kHrazBocni ? 2 : 1, k);
  QString volume = QStringLiteral("Objem hráze ") + type + Nb("~(S) se stanoví podle vztahu");
  if (known)
    volume += QStringLiteral(" S = ") + kText + QStringLiteral(" x L x V x (Š + 2 x V)");
  else
    WarnAboutItem(QStringLiteral("typ hráze není zvolen, objem a cena hráze jsou 0 !"), tzVarovani, Position);
  Line(volume);
  Line(QString(), kParStandard);

  const double lengthEntered = ReadFieldNumber(e, L::DelkaHraze);
  const double widthEntered = ReadFieldNumber(e, L::SirkaHraze);
  const double length = R(2, lengthEntered);
  const double width = PondDamCrownWidth(widthEntered);
  // The limited width is compared with the rounded entry, not with the raw one, so rounding alone
  // sets no mark. An entry of 6.50 becomes 6 and is marked, while 4.257 becomes 4.26 and is not.
  const QString widthMark = width != R(2, widthEntered) ? QStringLiteral("{H *)}") : QString();
  Line(QStringLiteral("Délka koruny hráze L\t{B") + Num(2, length) + U(kUnitMetre, Section) + QLatin1Char('}'),
       kParTx2000);
  Line(QStringLiteral("Šířka koruny hráze Š\t{B") + Num(2, width) + widthMark + U(kUnitMetre, Section) +
           QLatin1Char('}'),
       kParTx2000);
  Line(QString());
  if (!widthMark.isEmpty())
    Line(QStringLiteral("{H*)} byla použita maximální šířka hráze\r"));

  const double depthEntered = ReadFieldNumber(e, L::VyskaHladiny);
  const double depth = R(2, depthEntered);
  const double elevationEntered = ReadFieldNumber(e, L::PrevyseniHraze);
  const double elevation = PondDamElevation(elevationEntered);
  const QString heightMark = elevation != R(2, elevationEntered) ? QStringLiteral("{H *)}") : QString();
  // V is built from the limited elevation, while the line for h1 prints the elevation as entered.
  // With a depth of 2.50 and an elevation of 2.60 the report shows h1 as 2.60 and V as 4.50, and
  // the mark at V leads to the note that explains the difference.
  const double height = depth + elevation;
  Line(QStringLiteral("Hloubka vody u výpustního zařízení při normální hladině h\t{B") + Num(2, depth) +
           U(kUnitMetre, Section) + QLatin1Char('}'),
       kParTx6000);
  Line(QStringLiteral("Převýšení koruny hráze nad normální hladinou h1\t{B") + Num(2, elevationEntered) +
       U(kUnitMetre, Section) + QLatin1Char('}'));
  Line(QStringLiteral("Výška hráze maximální V (h + h1)\t{B") + Num(2, height) + heightMark + U(kUnitMetre, Section) +
       QLatin1Char('}'));
  Line(QString(), kParStandard);
  if (!heightMark.isEmpty())
    Line(QStringLiteral("{H*)} bylo použito maximální převýšení hráze 2") + U(kUnitMetre, Section) +
         QStringLiteral(" nad normální hladinu\r"));

  // S is cleared first, so that the caller gets 0 and not a leftover value when the type of the
  // dam is unknown.
  S = 0;
  if (known) {
    // The entries go in unrounded and unlimited, because PondDamVolume applies the same rounding
    // and limits as the lines above. The factors printed next are the values from here, so a
    // change of a limit has to reach both through the shared helpers.
    S = PondDamVolume(typeIndex, lengthEntered, widthEntered, depthEntered, elevationEntered);
    Line(QStringLiteral("S = ") + kText + QStringLiteral(" x ") + Num(p, length) + U(kUnitMetre, Section) +
         QStringLiteral(" x ") + Num(p, height) + U(kUnitMetre, Section) + QStringLiteral(" x (") + Num(p, width) +
         U(kUnitMetre, Section) + QStringLiteral(" + 2 x ") + Num(p, height) + U(kUnitMetre, Section) +
         QStringLiteral(") = {B") + Num(p, S) + U(kUnitCubicMetre, Section) + QLatin1Char('}'));
  }
  Line(QString(), kParStandard);

  if (explain) {
    Line(Nb("Jednotková cena hráze včetně zpevnění proti erozi~(c) v") + U(kUnitPerCubicMetre, Section) +
         Nb(" se stanoví v závislosti na výšce hráze maximální (V) podle vztahu c~=~300~+~100~x~V."));
    Line(QString(), kParStandard);
  }
  // The unit price grows by 100 per metre of height and is kept between 500 and 1200. A dam 1.5 m
  // high would get 450 and is raised to 500, one of 4.5 m gets 750, and one of 9.5 m would get
  // 1250 and is lowered to 1200.
  double c = R(p, 300 + 100 * height);
  QString mark, footnote;
  if (FloatLess(c, 500)) {
    c = 500;
    mark = QStringLiteral("{H *)}");
    footnote = QStringLiteral("{H*)} minimální hodnota je stanovena na ") + M(500, 2) + U(kUnitPerCubicMetre, Section);
  }
  // At most one of the two limits can apply, since a price just raised to 500 is not above 1200.
  // One mark and one footnote are therefore enough.
  if (FloatGreater(c, 1200)) {
    c = 1200;
    mark = QStringLiteral("{H *)}");
    footnote = QStringLiteral("{H*)} maximální hodnota je stanovena na ") + M(1200, 2) + U(kUnitPerCubicMetre, Section);
  }
  Line(QStringLiteral("c = 300 + 100 x ") + Num(p, height) + U(kUnitMetre, Section) + QStringLiteral(" = {B") +
           M(c, p) + mark + U(kUnitPerCubicMetre, Section) + QStringLiteral("}\r"),
       kParStandard);
  if (!footnote.isEmpty())
    Line(footnote + QLatin1Char('\r'));
  // The price takes c after the limits and S already rounded to the calculation precision, the
  // same two numbers that the line shows.
  const double price = R(2, S * c);
  Line(QStringLiteral("Cena hráze C{DH}\t") + Num(p, S) + U(kUnitCubicMetre, Section) + QStringLiteral(" x ") +
           M(c, p) + U(kUnitPerCubicMetre, Section) + QStringLiteral(" = {B") + M(price, 2) + U(kUnitCrowns, Section) +
           QLatin1Char('}'),
       kParPriceLine);
  Line(QString(), kParStandard);
  return price;
}

// Each of the two objects counts when its box is checked, and writes its own section. Their sum is
// written even when neither is checked, as 0, because the base price names C{DO} in any case.
double PricePondOutletAndSpillway(const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  const int p = P();
  double sum = 0;
  QString sumText;
  // Counts the objects with a price, to decide whether the closing line shows an addition or just
  // the amount.
  int parts = 0;
  if (ReadFieldChecked(e, L::Kbel)) {
    Line(QString(), kParStandard);
    Line(QStringLiteral("{BVýpočet ceny požeráku (kbel, mnich)}"));
    Line(QString());
    WriteComment(L::KomentarKbel);
    if (FirstUseOrReferComputation(70, QStringLiteral("ceny požeráku"), kParStandard)) {
      Line(QStringLiteral("Cena požeráku (C{Dpo}) se stanoví podle hloubky (h) vody u výpustního zařízení při "
                          "normální hladině:\r\ndo 2") +
               U(kUnitMetre, Section) + QStringLiteral(" činí cena ") + M(60000, 2) + U(kUnitCrowns, Section) +
               QStringLiteral(", za každý další metr nad 2") + U(kUnitMetre, Section) + QStringLiteral(" do 5") +
               U(kUnitMetre, Section) + QString(kNbsp) + M(30000, 2) + U(kUnitCrowns, Section) +
               Nb(" a za každý další metr nad~5") + U(kUnitMetre, Section) + QStringLiteral(" ") + M(60000, 2) +
               U(kUnitCrowns, Section) + QLatin1Char('.'),
           kParStandard);
      Line(QString());
    }
    const double depth = R(2, ReadFieldNumber(e, L::VyskaHladiny));
    Line(QStringLiteral("Hloubka vody u výpustního zařízení při normální hladině h\t{B") + Num(2, depth) +
             U(kUnitMetre, Section) + QLatin1Char('}'),
         kParTx6000);
    Line(QString(), kParStandard);
    // The basic 60000 covers a depth up to 2 m, each metre from there to 5 m adds 30000 and each
    // metre beyond adds 60000. Parts of a metre count proportionally: 2.5 m gives 75000, 4 m gives
    // 120000, and 7 m gives 60000 + 90000 + 2 x 60000 = 270000.
    double outlet = 60000;
    QString formula;
    const double d = depth - 2;
    if (d > 0) {
      const QString base = M(60000, 2) + U(kUnitCrowns, Section) + QStringLiteral(" + ");
      if (d <= 3) {
        outlet += R(p, d * 30000);
        formula =
            base + Num(p, d) + U(kUnitMetre, Section) + QStringLiteral(" x ") + M(30000, 2) + U(kUnitPerMetre, Section);
      } else {
        // Beyond 5 m the middle band is full, which is 3 m at 30000. What is left of the depth is
        // priced separately below, and the formula gets a third member.
        outlet += R(p, 90000);
        formula =
            base + Num(p, 3) + U(kUnitMetre, Section) + QStringLiteral(" x ") + M(30000, 2) + U(kUnitPerMetre, Section);
        const double further = d - 3;
        outlet += R(p, further * 60000);
        formula += QStringLiteral(" + ") + Num(p, further) + U(kUnitMetre, Section) + QStringLiteral(" x ") +
                   M(60000, 2) + U(kUnitPerMetre, Section);
      }
    }
    // At 2 m or less there is no calculation to show, and the line holds just the amount, without
    // an equals sign.
    if (!formula.isEmpty())
      formula += QStringLiteral(" = ");
    Line(QStringLiteral("Cena požeráku C{Dpo}\t") + formula + QStringLiteral("{B") + M(outlet, 2) +
             U(kUnitCrowns, Section) + QLatin1Char('}'),
         kParPriceLine);
    Line(QString(), kParStandard);
    sumText = M(outlet, p) + U(kUnitCrowns, Section);
    ++parts;
    sum = outlet;
  }

  if (ReadFieldChecked(e, L::Preliv)) {
    Line(QString(), kParStandard);
    Line(QStringLiteral("{BVýpočet ceny přelivu}"));
    Line(QString());
    WriteComment(L::KomentarPreliv);
    if (FirstUseOrReferComputation(71, QStringLiteral("ceny přelivu"), kParStandard)) {
      Line(QStringLiteral("Cena bezpečnostího přelivu (C{Dbp}) se stanoví podle světlé šířky propustku (S{Dsp}) "
                          "(přelivu); od ") +
               Num(1, 0.6) + U(kUnitMetre, Section) + QStringLiteral(" do ") + Num(1, 1.6) + U(kUnitMetre, Section) +
               QStringLiteral(" je cena ") + M(80000, 2) + U(kUnitCrowns, Section) +
               QStringLiteral(" a za každý další metr šířky nad ") + Num(1, 1.6) + U(kUnitMetre, Section) +
               QStringLiteral(" ") + M(40000, 2) + U(kUnitCrowns, Section) + QLatin1Char('.'),
           kParStandard);
      Line(QString());
    }
    const double width = R(2, ReadFieldNumber(e, L::SirkaPrelivu));
    Line(QStringLiteral("S{Dsp} = {B") + Num(2, width) + U(kUnitMetre, Section) + QLatin1Char('}'), kParStandard);
    Line(QString());
    // Below 0.6 m the spillway costs nothing. It is printed as 0, but it is neither counted as a
    // part nor put into the sum's text, so a lone outlet is not shown as an addition with zero.
    if (FloatLess(width, 0.6)) {
      Line(QStringLiteral("Cena přelivu C{Dbp}\t{B") + M(0, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'),
           kParPriceLine);
      Line(QString(), kParStandard);
    } else {
      // The width is measured from 0.6 m, so the first metre of d, up to 1.6 m, is inside the
      // basic 80000. For a width of 2.6 m d is 2, one metre is charged extra and the price is
      // 80000 + 40000 = 120000.
      const double d = width - 0.6;
      double spillway = 80000;
      QString formula;
      if (d > 1) {
        spillway = 80000 + R(p, (d - 1) * 40000);
        formula = M(80000, 2) + U(kUnitCrowns, Section) + QStringLiteral(" + ") + M(40000, 2) +
                  U(kUnitPerMetre, Section) + QStringLiteral(" x ") + Num(p, d - 1) + U(kUnitMetre, Section) +
                  QStringLiteral(" = ");
      }
      Line(QStringLiteral("Cena přelivu C{Dbp}\t") + formula + QStringLiteral("{B") + M(spillway, 2) +
               U(kUnitCrowns, Section) + QLatin1Char('}'),
           kParPriceLine);
      Line(QString(), kParStandard);
      if (!sumText.isEmpty())
        sumText += QStringLiteral(" + ");
      sumText += M(spillway, p) + U(kUnitCrowns, Section);
      ++parts;
      sum += spillway;
    }
  }

  // One part is no sum; counted, as the dash of a whole-crown amount reads as a minus.
  sumText = parts > 1 ? sumText + QStringLiteral(" = ") : QString();
  const double objects = R(2, sum);
  Line(QStringLiteral("Cena rybničních objektů C{DO}\t") + sumText + QStringLiteral("{B") + M(objects, 2) +
           U(kUnitCrowns, Section) + QLatin1Char('}'),
       kParPriceLine);
  Line(QString(), kParStandard);
  return objects;
}

// Goes through the grid of drains, writes one table row for each drain with a length and returns
// the sum of the row prices. Each price is rounded before it is added, so the total agrees with
// the column as printed.
double PricePondDrains(const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  const int grid = L::Stoky.Ident;
  Line(QString());
  Line(QStringLiteral("{BVýpočet ceny stok}"));
  Line(QString());
  WriteComment(L::KomentarStoky);
  double total = 0;
  bool any = false, earthen = false, piped = false;
  const int rows = StoredListCount(e, grid, 0);
  // Counting starts at 1 because row 0 of the grid is its header.
  for (int r = 1; r < rows; ++r) {
    if (!(e.ReadDouble(grid, -1, L::kSloupecDelka, r) > 0))
      continue;
    // The table is begun at the first drain that counts, not before the loop. A grid without such
    // a drain thus leaves no empty table behind, and the same flag later decides whether there is
    // a table to end.
    if (!any) {
      BeginReportTableKeepRow(Section, 2, {1600}, false);
      Line(QStringLiteral("Pol.\tstoka\tšířka S{Ds} ") + UB(kUnitMetre, Section) +
               QStringLiteral(" /\tdélka D}{Ds}\tvýpočet ceny\tcena\t"),
           kParDrains);
      Line(QStringLiteral("{Učíslo\t\tprůměr D}{Dzat} ") + UB(kUnitMillimetre, Section) + QStringLiteral("{U\t") +
           UB(kUnitMetre, Section) + QStringLiteral("\t\tstoky ") + UB(kUnitCrowns, Section) + QStringLiteral("\t}"));
      any = true;
    }
    QString row = e.ReadText(grid, QString(), L::kSloupecCislo, r) + QLatin1Char('\t') +
                  e.ReadText(grid, QString(), L::kSloupecDruh, r);
    const QString widthText = e.ReadText(grid, QString(), L::kSloupecSirka, r);
    const QString lengthText = e.ReadText(grid, QString(), L::kSloupecDelka, r);
    const double width = e.ReadDouble(grid, 0, L::kSloupecSirka, r);
    const double length = R(2, e.ReadDouble(grid, 0, L::kSloupecDelka, r));
    double price = 0;
    // Kind 0 is an earthen drain, and any other value is handled as a piped one. The width column
    // changes its meaning with the kind: metres for an earthen drain, millimetres of pipe diameter
    // for a piped one.
    if (e.ReadDouble(grid, 0, L::kSloupecDruh, r) == 0) {
      // The mark goes to the first earthen row alone, which is why the flag is tested before it is
      // set. After the table the same flag decides whether the note is due.
      if (!earthen)
        row += QStringLiteral("{H *)}");
      earthen = true;
      // Every started metre of the width counts.
      const int metres = CeilWithTolerance(R(2, width));
      // A width of 1.2 m counts as 2 started metres, so 10 m of such a drain cost 2 x 10 x 200 =
      // 4000.
      price = R(2, metres * length * 200);
      Line(row + QLatin1Char('\t') + Num(2, width) + U(kUnitMetre, Section) + QLatin1Char('\t') +
           Num(2, e.ReadDouble(grid, 0, L::kSloupecDelka, r)) + QLatin1Char('\t') + Num(2, length) +
           QStringLiteral(" x ") + Num(2, metres) + QStringLiteral(" x ") + Num(0, 200) + QStringLiteral("\t{B") +
           M(price, 2) + QStringLiteral("}\t"));
    } else {
      if (!piped)
        row += QStringLiteral("{H **)}");
      piped = true;
      // The diameter is taken in whole millimetres, and a metre of pipe costs five times that
      // number: 30 m of 300 mm cost 30 x 5 x 300 = 45000.
      const double diameter = R(0, width);
      price = R(2, length * 5 * diameter);
      Line(row + QLatin1Char('\t') + widthText + U(kUnitMillimetre, Section) + QLatin1Char('\t') + lengthText +
           QLatin1Char('\t') + Num(2, length) + QStringLiteral(" x ") + Num(0, 5) + QStringLiteral(" x ") +
           Num(0, diameter) + QStringLiteral("\t{B") + M(price, 2) + QStringLiteral("}\t"));
    }
    total += price;
  }
  if (any) {
    EndReportTable();
    Line(QString());
  }
  // The flag has to come first in the condition. FirstUseOrReferComputation is then not called for
  // a kind of drain that this pond doesn't have, and its first use stays free for an item that
  // does.
  if (earthen && FirstUseOrReferComputation(72, QStringLiteral("ceny zemní stoky"), kParStandard)) {
    Line(QStringLiteral("{H*)} cena zemní stoky (C{Dzs}) se stanoví na 1 m délky (D{Ds}) - za každý započatý metr "
                        "šířky (Ss) v úrovni terénu se uvažuje cena ") +
             M(200, 2) + U(kUnitPerMetre, Section),
         kParStandard);
    Line(QString());
  }
  if (piped && FirstUseOrReferComputation(73, QStringLiteral("ceny zatrubněné stoky"), kParStandard)) {
    Line(QStringLiteral("{H**)} cena zatrubněné stoky (C{Dzat}) se stanoví na 1 m délky (D{Ds}) - cena 1 m délky se "
                        "stanoví z průměru potrubí (D{Dzat}) v mm podle vztahu C{Ds} = 5 x D{Dzat}"),
         kParStandard);
    Line(QString());
  }
  total = R(2, total);
  Line(QStringLiteral("Cena rybničních stok C{DS}\t{B") + M(total, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'),
       kParPriceLine);
  Line(QString(), kParStandard);
  return total;
}

// ---------------------------------------------------------------- coefficients

void WritePondAmortizationCoefficientKr1(int Position, double Entered, const TDataOddilu &Section) {
  // Recomputes Kr1 from the age and the listed adjustments and compares it with the stored value.
  // When they agree, the derivation is written; when not, just the stored value appears, followed
  // by a warning. Nothing is returned, as the price uses the stored coefficient either way.
  TVAIOEngine &e = E();
  const int p = P();
  Line(QString(), kParStandard);
  Line(QStringLiteral("{BKoeficient amortizace K{DR1}}"));
  Line(QString());
  TSeznamUpravy list;
  ClearAdjustmentReasons(list);
  RegisterAdjustmentReasons(-1, list, 0, 0, L::UpravyKr1.Ident, false);
  // The same minimum is chosen again in PondKr1, which does the computing; here it is needed for
  // the sentence. The two have to be changed together.
  const double minimum = IsDecreeEarlierThan(Section, kDecree338of2001) ? 0.12 : 0.2;
  // Only completed years count, so 30.8 years are taken as 30.
  const double age = std::trunc(ReadFieldNumber(e, L::Stari));
  if (!list.isEmpty()) {
    // A reference is needed here, not a copy: the rows removed below must also be missing from the
    // sum and from the list of reasons written later, as both are taken from this list.
    auto &rows = list.first().Upravy;
    // Takes out the surcharges that a pond of 25 years or less can't claim; its deductions stay.
    // This has to happen before the sum is made, or the recomputed coefficient would include them.
    const auto removed =
        rows.removeIf([age](const TAdjustmentReasonRow &Row) { return !PondKr1AdjustmentCounts(age, Row.Uprava); });
    if (removed > 0)
      WarnAboutItem(QStringLiteral("přirážky v koeficientu Kr1 lze uplatnit pouze u rybníků starších 25 let !"),
                    tzVarovani, Position);
  }
  // Despite the function's name the sum is added to the coefficient as it stands, without a
  // division by 100: a sum of 0.05 raises 0.40 to 0.45.
  const double k = PondKr1(age, SumAdjustmentPercents(list, 0), Section);

  QString ageText;
  FormatBuildingAge(Section, QString(), ageText, age);
  if (FloatsEqual(Entered, k)) {
    if (FirstUseOrReferComputation(74, QStringLiteral("koeficientu K{DR1}"), kParStandard)) {
      Line(Nb("Na základě roční odpisové sazby 2~% a stáří rybníka (A) v letech se vypočítá koeficient K{DR1} podle "
              "vztahu K{DR1}~=~1~–~") +
               Num(2, 0.02) + Nb("~x~A, kdy minimální hodnota podle tohoto vztahu je ") +
               FormatNumber(2, false, 2, minimum) +
               QStringLiteral(". Dále se koeficient K{DR1} upraví podle stavu rybničních objektů."),
           kParStandard);
      Line(QString());
    }
    Line(QStringLiteral("Stáří stavby\t") + ageText, kParTx1200);
    Line(QString(), kParStandard);
    WriteAdjustmentReasons(Section, list, true, kAdjustmentPlain, true);
    // An exact comparison works here because PondKr1 clamps to the literal 0.0. The minimum alone
    // keeps the coefficient above zero, so it takes deductions to get there.
    if (k == 0)
      WarnAboutItem(QStringLiteral("koef. Kr1 je roven 0 a tudíž se již rybník nepovažuje za stavbu a hodnotí se jako "
                                   "ostatní vodní nádrže, které nejsou stavbami !"),
                    tzVarovani, Position);
    Line(QStringLiteral("K{DR1} = 1 - ") + Num(2, 0.02) + QStringLiteral(" x ") + QString::number(qint64(age)) +
         QStringLiteral(" + ") + Num(2, SumAdjustmentPercents(list, 0)) + QStringLiteral(" = {B") + Num(p, k) +
         QLatin1Char('}'));
    Line(QString(), kParStandard);
  } else {
    Line(QStringLiteral("Stáří stavby\t") + ageText, kParTx1200);
    Line(QString(), kParStandard);
    Line(QStringLiteral("K{DR1} = {B") + Num(p, Entered) + QLatin1Char('}'));
    Line(QString(), kParStandard);
    Mismatch(Position, 1);
  }
}

// Collects the texts of the rows whose value equals Value, since the stored coefficient doesn't
// say which row was chosen. Several rows can share a value, and their texts are then joined by
// "nebo"; title rows are passed over. False means that the decree has no such value, which the
// callers report as a mismatch.
bool FindCoefficientRowTexts(const TPoleUpravy &Rows, QString &Texts, double Value) {
  Texts.clear();
  for (const TUprava &row : Rows) {
    if (row.Typ == utTitulek || FloatsDiffer(row.Hodnota, Value))
      continue;
    if (!Texts.isEmpty())
      Texts += QStringLiteral(" nebo ");
    Texts += row.Text;
  }
  return !Texts.isEmpty();
}

// Turns a builder that fills its argument into a value that can be passed straight on. Kr2Rows
// does the same for the one builder that also needs the Section.
TPoleUpravy Rows(void (*Build)(TPoleUpravy &)) {
  TPoleUpravy rows;
  Build(rows);
  return rows;
}

TPoleUpravy Kr2Rows(const TDataOddilu &Section) {
  TPoleUpravy rows;
  BuildPondKr2Rows(rows, Section);
  return rows;
}

// Writes a coefficient chosen from a list as a section of its own, with the description of the
// matching row beside the value. If no row has the value, it is printed without a description and
// the user is warned.
void WritePondCoefficientFromRows(int Position, const QString &Name, const TPoleUpravy &Rows, int Number,
                                  double Value) {
  const int p = P();
  const QString n = QString::number(Number);
  Line(QStringLiteral("{B") + Name + QStringLiteral(" K{DR") + n + QStringLiteral("}}"), kParStandard);
  Line(QString());
  QString texts;
  if (FindCoefficientRowTexts(Rows, texts, Value)) {
    // The negative first-line indent with an equal left indent makes a hanging paragraph, so a
    // long description continues under its own start and not under the coefficient.
    Line(QStringLiteral("K{DR") + n + QStringLiteral("} = {B") + Num(p, Value) + QStringLiteral("}\t") + texts,
         "\\pard\\qj\\fi-1200\\li1200\\tx1200 ");
    Line(QString(), kParStandard);
  } else {
    Line(QStringLiteral("K{DR") + n + QStringLiteral("} = {B") + Num(p, Value) + QLatin1Char('}'));
    Line(QString());
    Mismatch(Position, Number);
  }
}

// The same lookup as in WritePondCoefficientFromRows, but written as one row of a table that the
// caller has already begun. The number is the printed one and may differ from the number in the
// name of the stored field.
void WritePondCoefficientTableRow(int Position, const QString &Name, const TPoleUpravy &Rows, int Number,
                                  double Value) {
  const int p = P();
  const QString head = QStringLiteral("K{DR") + QString::number(Number) + QStringLiteral("}\t");
  QString texts;
  if (FindCoefficientRowTexts(Rows, texts, Value)) {
    Line(head + WrapTextOnce(Name + QStringLiteral(" - ") + texts, 75, 1) + QLatin1Char('\t') + Num(p, Value));
  } else {
    Line(head + Name + QLatin1Char('\t') + Num(p, Value));
    Mismatch(Position, Number);
  }
}

// Only a fish pond takes its water volume from its operating rules.
bool VolumeByRules() { return E().TableTag() == kFishPondKind && ReadFieldChecked(E(), L::ObjemVodyZRadu); }

QString VolumeSentence(const TDataOddilu &Section) {
  // With the volume taken from the operating rules the formula is not used, so the explanation
  // leaves it out.
  if (VolumeByRules())
    return QString();
  return QStringLiteral(" Objem vody (O{Dv}) v tis.") + U(kUnitCubicMetre, Section) +
         QStringLiteral(" se vypočítá podle vztahu O{Dv} = ") + Num(1, 0.4) +
         QStringLiteral(" x h x 10 x K{DP} x K{Dz}.");
}

// Gives the volume in thousands of m3 and writes how it was found, again at each call, as two of
// the coefficients need it. The factor 10 converts the units: one hectare one metre deep is 10000
// m3, or 10 thousand. A depth of 2 m on 5 ha with a silting coefficient of 0.9 gives 0.4 x 2 x 10
// x 5 x 0.9 = 36.
double ComputePondWaterVolume(const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  const int p = P();
  if (VolumeByRules()) {
    // The zeros stand for depth, area and silting, which PondWaterVolume doesn't look at when the
    // volume comes from the rules.
    const double volume = PondWaterVolume(true, ReadFieldNumber(e, L::ObjemVody), 0, 0, 0);
    Line(QStringLiteral("Objem vody v rybníku O{Dv} dle manipulačního řádu\t{B") + N(volume, 15, 2) +
             U(kUnitThousandCubicMetres, Section) + QLatin1Char('}'),
         kParTx6000);
    Line(QString(), kParStandard);
    return volume;
  }
  const double h = R(2, ReadFieldNumber(e, L::VyskaHladiny));
  const double kp = R(2, ReadFieldNumber(e, L::KatastralniPlocha));
  const double kz = R(2, ReadFieldNumber(e, L::KoefKz));
  Line(QStringLiteral("Hloubka vody u výpustního zařízení při normální hladině h\t{B") + Num(2, h) +
           U(kUnitMetre, Section) + QLatin1Char('}'),
       kParTx6000);
  Line(QStringLiteral("Katastrální plocha rybníku K{DP}\t{B") + Num(2, kp) + U(kUnitHectare, Section) +
       QLatin1Char('}'));
  Line(QStringLiteral("Koeficient zazemnění K{Dz}\t{B") + Num(2, kz) + QLatin1Char('}'));
  Line(QString(), kParStandard);
  const double volume = PondWaterVolume(false, 0, h, kp, kz);
  // The volume is shown with two decimals more than the calculation precision, as PondWaterVolume
  // rounds it, so the printed number is the one used in the ratios.
  Line(QStringLiteral("Objem vody v rybníku O{Dv}\t") + Num(1, 0.4) + QStringLiteral(" x ") + Num(2, h) +
           QStringLiteral(" x 10 x ") + Num(2, kp) + QStringLiteral(" x ") + Num(2, kz) + QStringLiteral(" = {B") +
           Num(p + 2, volume) + U(kUnitThousandCubicMetres, Section) + QLatin1Char('}'),
       kParPriceLine);
  Line(QString(), kParStandard);
  return volume;
}

void WritePondDamCubatureCoefficient(int Position, double S, double Entered, const TDataOddilu &Section) {
  // From 338/2001 on the price has no such coefficient. Both pond writers then hold its value at
  // 1, by the same test on the decree, so the silence here and the neutral factor there have to
  // change together.
  if (!IsDecreeEarlierThan(Section, kDecree338of2001))
    return;
  const int p = P();
  Line(QStringLiteral("{BKoeficient kubatury hráze K{DR3}}"), kParStandard);
  Line(QString());
  if (FirstUseOrReferComputation(75, QStringLiteral("koeficientu K{DR3}"), kParStandard)) {
    Line(QStringLiteral("Koeficient K{DR3} se určí podle poměru objemu (kubatury) vody (O{Dv}) k objemu hráze (S).") +
             VolumeSentence(Section),
         kParStandard);
    Line(QString());
  }
  const double volume = ComputePondWaterVolume(Section);
  Line(QStringLiteral("Objem hráze S\t{B") + Num(p, S) + U(kUnitCubicMetre, Section) + QLatin1Char('}'), kParTx6000);
  Line(QString(), kParStandard);
  // S is 0 when the type of the dam was not chosen. The ratio is then set to 0 instead of being
  // divided, and the coefficient falls into its lowest band.
  const double ratio = S != 0 ? volume / S : 0;
  Line(QStringLiteral("Poměr O{Dv} / S\t") + Num(p, ratio), kParTx6000);
  Line(QString(), kParStandard);
  const double k = PondDamCubatureByRatio(ratio);
  Line(QStringLiteral("K{DR3} = {B") + Num(p, Entered) + QLatin1Char('}'));
  Line(QString());
  if (FloatsDiffer(Entered, k))
    Mismatch(Position, 3);
}

// Offset is the height in metres above the lower end of a band 100 m wide, and Low and High are
// the runoffs at its ends. At 350 m, with 60 and 110 at the ends, it gives 50 x 50 / 100 + 60 =
// 85.
double InterpolateRunoff(double Offset, double Low, double High) { return R(P(), (High - Low) * Offset / 100 + Low); }

// Number is what the decree in force calls this coefficient, 3 or 4; it affects the texts and the
// warning, not the computing. The check compares the stored value with the one belonging to the
// ratio of the yearly water to the pond's volume.
void WritePondWaterSupplyCoefficient(int Position, int Number, double Entered, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  const int p = P();
  const QString n = QString::number(Number);
  Line(QStringLiteral("{BKoeficient zásobení vodou K{DR") + n + QStringLiteral("}}"), kParStandard);
  Line(QString());
  if (FirstUseOrReferComputation(76, QStringLiteral("koeficientu K{DR") + n + QLatin1Char('}'), kParStandard)) {
    Line(QStringLiteral("Koeficient K{DR") + n +
         QStringLiteral("} se určí podle poměru ročního průtoku (Z{D1}) nebo max. ročního odběru (Z{D2}) a objemu "
                        "vody v rybníku (O{Dv}).") +
         VolumeSentence(Section));
    Line(QString());
  }
  const double z = R(p, ReadFieldNumber(e, L1::Prutok));
  const double area = ReadFieldNumber(e, L1::PlochaPovodi);
  const double altitude = ReadFieldNumber(e, L1::NadmorskaVyska);
  // The flow is first computed without writing. When the stored value equals it, a second call
  // writes the derivation; otherwise the value was entered by hand and is shown alone, without a
  // derivation that wouldn't lead to it.
  if (FloatsEqual(z, PondAnnualFlow(true, area, altitude, Section))) {
    PondAnnualFlow(false, area, altitude, Section);
  } else {
    Line(QStringLiteral("Roční průtok nebo max. roční odběr Z\t{B") + Num(p, z) + U(kUnitAnnualFlow, Section) +
             QLatin1Char('}'),
         kParTx6000);
    Line(QString(), kParStandard);
  }
  const double volume = ComputePondWaterVolume(Section);
  // A zero volume can't be divided by. The line then shows 0, the same ratio that
  // PondWaterSupplyByRatio assumes in that case.
  if (FloatsDiffer(volume, 0))
    Line(QStringLiteral("Poměr Z / O{Dv}\t") + Num(p, z) + QStringLiteral(" / ") + Num(p + 2, volume) +
             QStringLiteral(" = ") + Num(p, z / volume),
         kParPriceLine);
  else
    Line(QStringLiteral("Z / O{Dv} = ") + Num(p, 0), kParPriceLine);
  Line(QString(), kParStandard);
  const double k = PondWaterSupplyByRatio(ReadFieldInteger(e, L1::Druh), z, volume);
  Line(QStringLiteral("K{DR") + n + QStringLiteral("} = {B") + Num(p, Entered) + QLatin1Char('}'), kParStandard);
  Line(QString());
  if (FloatsDiffer(Entered, k))
    Mismatch(Position, Number);
}

// Works out 0.4 x h x Kz and compares it with the stored value. At a depth of 1.5 m and a silting
// coefficient of 0.9 it is 0.54. The formula is printed when the two agree; otherwise the stored
// value stands alone with a warning.
void WritePondProductionVolumeCoefficient(int Position, int Number, double Entered, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  const int p = P();
  const QString n = QString::number(Number);
  Line(QStringLiteral("{BKoeficient produkčního objemu K{DR") + n + QStringLiteral("}}"), kParStandard);
  Line(QString());
  if (FirstUseOrReferComputation(77, QStringLiteral("koeficientu K{DR") + n + QLatin1Char('}'), kParStandard)) {
    Line(QStringLiteral("Koeficient K{DR") + n +
             QStringLiteral("} se stanoví výpočtem z hloubky vody u výpustního zařízení při normální hladině h, "
                            "která se však uvažuje jen v rozmezí ") +
             Num(1, 0.5) + QStringLiteral(" až 5") + U(kUnitMetre, Section) +
             QStringLiteral(" a z koeficientu zazemnění podle vztahu K{DR") + n + QStringLiteral("} = ") + Num(1, 0.4) +
             QStringLiteral(" x h x K{Dz}."),
         kParStandard);
    Line(QString());
  }
  double h = R(2, ReadFieldNumber(e, L::VyskaHladiny));
  QString mark, footnote;
  // PondProductionVolume applies the same limits by itself. They are repeated here so that the
  // formula shows the depth really used and gets its mark: 6 m is printed as 5 with a note. Both
  // places must keep the same bounds.
  if (h < 0.5) {
    h = 0.5;
    mark = QStringLiteral("{H *)}");
    footnote = QStringLiteral("{H*)} byla použina minimální stanovená hodnota");
  } else if (h > 5) {
    h = 5;
    mark = QStringLiteral("{H *)}");
    footnote = QStringLiteral("{H*)} byla použina maximální stanovená hodnota");
  }
  const double kz = R(2, ReadFieldNumber(e, L::KoefKz));
  const double k = PondProductionVolume(h, kz);
  if (FloatsEqual(k, Entered)) {
    Line(QStringLiteral("K{DR") + n + QStringLiteral("} = ") + Num(1, 0.4) + QStringLiteral(" x ") + Num(2, h) + mark +
             QStringLiteral(" x ") + Num(2, kz) + QStringLiteral(" = {B") + Num(p, k) + QLatin1Char('}'),
         kParStandard);
    Line(QString());
    if (!footnote.isEmpty()) {
      Line(footnote);
      Line(QString());
    }
  } else {
    Line(QStringLiteral("K{DR") + n + QStringLiteral("}  = {B") + Num(p, Entered) + QLatin1Char('}'), kParStandard);
    Line(QString());
    Mismatch(Position, Number);
  }
}

// ---------------------------------------------------------------- the writers

enum class TRybnik { Chovny, Maly };

// The names change their meaning with the decree. Before 3/2008, and for state property, CS is the
// structure price and CSR its base; later CS is the base and the structure price has a subscript
// of its own. Texts should take the names from here rather than spell them out.
struct TNazvy {
  QString CS;   // the structure price
  QString Base; // its base
};

// The explanation's opening, the formula of the structure price and the
// base price sentence, as the decree in force words them.
void WriteExplanation(TRybnik Kind, bool StateProperty, const QString &Formula, const TNazvy &Names,
                      const TDataOddilu &Section) {
  const QString reference = QStringLiteral("{G") + GetLegalReferencePrefix(Section) +
                            GetParagraphNumber(Section, Kind == TRybnik::Chovny ? kFishPondKind : kSmallReservoirKind) +
                            QStringLiteral("}.");
  const QString intro = (Kind == TRybnik::Chovny ? QStringLiteral("Výpočet ceny rybníku pro chov ryb a vodní drůbeže "
                                                                  "podle ")
                                                 : QStringLiteral("Výpočet ceny ostatních rybníků a malé vodní "
                                                                  "nádrže podle ")) +
                        reference;
  // This is the condition under which ZacniRybnik prices the land. If the two differed, the
  // explanation would promise a sum that the computation doesn't contain, or leave one out.
  if (StateProperty || IsDecreeEarlierThan(Section, kDecree3of2008)) {
    Line(intro +
             QStringLiteral(" Cena rybníku se zjistí jako součet ceny pozemku (CP) a ceny stavby (CS) podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("CR = CP + CS"));
    Line(QString(), kParStandard);
  } else if (Kind == TRybnik::Chovny) {
    Line(intro, kParStandard);
    Line(QString());
  } else {
    Line(intro);
    Line(QString(), kParStandard);
  }
  Line(QStringLiteral("Cena stavby rybníku se vypočte podle vzorce"),
       StateProperty && Kind == TRybnik::Maly ? QByteArray(kParColumns) : QByteArray());
  Line(QString(), kParIndent);
  Line(Formula);
  Line(QString(), kParStandard);
  const QString opening = !StateProperty && IsDecreeAtLeast441of2013(Section)
                              ? QStringLiteral("Základní cena stavby rybníku (")
                              : QStringLiteral("Cena stavby rybníku (");
  Line(opening + Names.Base +
           QStringLiteral(") se zjistí na základě skutečných nákladů na pořízení hráze (C{DH}), rybničních objektů "
                          "(C{DO}) a stok (C{DS}) podle vztahu"),
       StateProperty && Kind == TRybnik::Maly ? QByteArray() : QByteArray(kParStandard));
  Line(QString(), kParIndent);
  Line(Names.Base + QStringLiteral(" = C{DH} + C{DO} + C{DS}"));
  Line(QString(), kParStandard);
}

// Gives the formula as the decree writes it; the price itself is multiplied in PriceFishPond, so a
// change of the factors has to be made in both. The decrees are tested from the oldest on, and
// each test relies on the earlier ones having failed.
QString FishPondFormula(const TDataOddilu &Section) {
  if (!IsDecreeLaterThan295of1995(Section))
    return QStringLiteral("CS = CSR x K{DR1} x K{DR2} x K{DR3} x K{DR4} x K{DR5} x K{DR6} x K{DR7} x K{DR8} x K{DR9}");
  if (IsDecreeEarlierThan(Section, kDecree338of2001))
    return QStringLiteral(
        "CS = CSR x K{DR1} x K{DR2} x K{DR3} x K{DR4} x K{DR5} x K{DR6} x K{DR7} x K{DR8} x K{DR9} x K{Di} x K{Dp}");
  // In this period K{DR3} is gone but the others keep their numbers, so the row jumps from 2 to 4.
  // From 540/2002 on they are renumbered and run from 1 to 8 without a gap.
  if (IsDecreeEarlierThan(Section, kDecree540of2002))
    return QStringLiteral(
        "CS = CSR x K{DR1} x K{DR2} x K{DR4} x K{DR5} x K{DR6} x K{DR7} x K{DR8} x K{DR9} x K{Di} x K{Dp}");
  if (IsDecreeEarlierThan(Section, kDecree3of2008))
    return QStringLiteral(
        "CS = CSR x K{DR1} x K{DR2} x K{DR3} x K{DR4} x K{DR5} x K{DR6} x K{DR7} x K{DR8} x K{Di} x K{Dp}");
  if (!IsDecreeAtLeast441of2013(Section))
    return QStringLiteral(
        "CS{DChR} = CS x K{DR1} x K{DR2} x K{DR3} x K{DR4} x K{DR5} x K{DR6} x K{DR7} x K{DR8} x K{Di} x K{Dp}");
  return QStringLiteral(
      "CS{DChR} = CS x K{DR1} x K{DR2} x K{DR3} x K{DR4} x K{DR5} x K{DR6} x K{DR7} x K{DR8} x K{Di}");
}

// The newest decree is tested first and the rest from the oldest on. K{DR3} appears up to the
// change of 338/2001, and K{Dp} disappears with 441/2013, matching the factors multiplied in
// PriceSmallReservoir.
QString SmallReservoirFormula(const TDataOddilu &Section) {
  if (IsDecreeAtLeast441of2013(Section))
    return QStringLiteral("CS{DOR} = CS x K{DR1} x K{DR2} x K{Di}");
  if (!IsDecreeLaterThan295of1995(Section))
    return QStringLiteral("CS = CSR x K{DR1} x K{DR2} x K{DR3}");
  if (IsDecreeEarlierThan(Section, kDecree338of2001))
    return QStringLiteral("CS = CSR x K{DR1} x K{DR2} x K{DR3} x K{Di} x K{Dp}");
  if (IsDecreeEarlierThan(Section, kDecree3of2008))
    return QStringLiteral("CS = CSR x K{DR1} x K{DR2} x K{Di} x K{Dp}");
  return QStringLiteral("CS{DOR} = CS x K{DR1} x K{DR2} x K{Di} x K{Dp}");
}

// The three parts of the base price, CSR = C_H + C_O + C_S; S is the dam volume.
double PriceStructureParts(int Position, double &S, double &Dam, double &Objects, double &Drains,
                           const TDataOddilu &Section) {
  // The three calls write their sections, so their order is the order of the report. The results
  // come back separately besides the sum, because the base line prints them one by one.
  Dam = PricePondDam(Position, S, Section);
  Objects = PricePondOutletAndSpillway(Section);
  Drains = PricePondDrains(Section);
  return R(2, Dam + Objects + Drains);
}

void WriteBaseLine(const QString &Label, double Dam, double Objects, double Drains, double Base,
                   const TDataOddilu &Section) {
  Line(Label + QLatin1Char('\t') + M(Dam, 2) + U(kUnitCrowns, Section) + QStringLiteral(" + ") + M(Objects, 2) +
           U(kUnitCrowns, Section) + QStringLiteral(" + ") + M(Drains, 2) + U(kUnitCrowns, Section) +
           QStringLiteral(" = {B") + M(Base, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'),
       kParPriceLine);
  Line(QString(), kParStandard);
}

// The base price's section of an official valuation; from 441/2013 it is
// the basic price.
void WriteOfficialBaseSection(bool Basic, const QString &Base, double Dam, double Objects, double Drains, double Total,
                              const TDataOddilu &Section) {
  Line(QString::fromUtf8(Basic ? "{BVýpočet základní ceny stavby rybníku " : "{BVýpočet ceny stavby rybníku ") + Base +
       QLatin1Char('}'));
  Line(QString(), kParStandard);
  WriteBaseLine(QString::fromUtf8(Basic ? "Základní cena stavby " : "Cena stavby ") + Base, Dam, Objects, Drains, Total,
                Section);
}

void WritePriceLine(const QString &Heading, const QString &Text) {
  Line(QString());
  Line(QStringLiteral("{B") + Heading + QLatin1Char('}'));
  Line(QString());
  Line(Text, kParPriceLine);
  Line(QString(), kParStandard);
}

double WritePondSum(double Land, double Structure, const TDataOddilu &Section) {
  // Both members are rounded already; rounding the sum again removes the binary remainder of the
  // addition.
  const double price = R(2, Land + Structure);
  WritePriceLine(QStringLiteral("Výpočet ceny rybníku CR"),
                 QStringLiteral("Cena rybníku CR\t") + M(Land, 2) + U(kUnitCrowns, Section) + QStringLiteral(" + ") +
                     M(Structure, 2) + U(kUnitCrowns, Section) + QStringLiteral(" = {B") + M(price, 2) +
                     U(kUnitCrowns, Section) + QLatin1Char('}'));
  return price;
}

double Kp1(const TDataOddilu &Section) {
  // Writes the coefficient into the report besides returning it. The callers therefore don't call
  // it for a basic price and take 1 instead, or the report would show a factor that the price
  // doesn't have.
  return WriteSaleabilityCoefficientKp(Section, QStringLiteral("1.00"), QByteArray(), 1, 0);
}

// The coefficients Kr of a fish pond, as stored and rounded; index 0 is Kr1.
struct TKoeficienty {
  // The default 1 is neutral in the product, so a coefficient that the decree doesn't use can
  // simply be left unread.
  double K[9] = {1, 1, 1, 1, 1, 1, 1, 1, 1};
};

// What both pond writers do first: the heading, the names of the decree in
// force, the explanation and the land (when the price includes it).
struct TZacatek {
  // Decides in DokonciRybnik whether the result is land plus structure or the structure alone.
  // When it is false, Land below stays 0 and no sum is written.
  bool LandPriced = false;
  bool Basic = false; // the basic price of 441/2013 on, without Kp
  TNazvy Names;
  double Land = 0;
};

// Runs before anything else of the item is read, because it opens the pond's table. It also
// settles once what depends on the decree and the kind of valuation, so that the two writers don't
// repeat those tests.
TZacatek ZacniRybnik(int Position, bool StateProperty, TRybnik Kind, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  // State property is valued by the older scheme whatever the decree: land included, the old
  // names, and never as a basic price.
  const bool older = StateProperty || IsDecreeEarlierThan(Section, kDecree3of2008);
  TZacatek z;
  z.LandPriced = older;
  z.Basic = !StateProperty && IsDecreeAtLeast441of2013(Section);
  if (older)
    z.Names = {QStringLiteral("CS"), QStringLiteral("CSR")};
  else
    z.Names = {QString::fromUtf8(Kind == TRybnik::Chovny ? "CS{DChR}" : "CS{DOR}"), QStringLiteral("CS")};
  const bool chovny = Kind == TRybnik::Chovny;
  // The explanation is written at the first use for each kind of pond, and the formula is put
  // together just for that case. The formula for state property is a fixed text, independent of
  // the decree.
  if (FirstUseOrReferPriceDerivation(chovny ? kFishPondKind : kSmallReservoirKind, QStringLiteral("rybniku"),
                                     kParStandard)) {
    QString formula;
    if (!StateProperty)
      formula = chovny ? FishPondFormula(Section) : SmallReservoirFormula(Section);
    else if (chovny)
      formula = QStringLiteral(
          "CS = CSR x K{DR1} x K{DR2} x K{DR3} x K{DR4} x K{DR5} x K{DR6} x K{DR7} x K{DR8} x K{Di} x K{Dp}");
    else
      formula = QStringLiteral("CS = CSR x K{DR1} x K{DR2} x K{Di} x K{Dp}");
    WriteExplanation(Kind, StateProperty, formula, z.Names, Section);
  }
  if (z.LandPriced)
    z.Land = PricePondLand(Position, Section);
  return z;
}

// The pond's price from its land and structure, worn under 178/1994, the owner's share of it.
double DokonciRybnik(int Position, bool StateProperty, const TZacatek &Z, double Structure,
                     const TDataOddilu &Section) {
  // The order matters: the land is added first, the wear is taken from the whole sum, and the
  // owner's share is applied last to what remains.
  double price = Z.LandPriced ? WritePondSum(Z.Land, Structure, Section) : Structure;
  if (!StateProperty && IsCurrentDecree(Section, kDecree178of1994)) {
    // The pond is given a life of 200 years, so the years left are what the age leaves of it: at
    // 50 years, 150. The age goes in as stored, not cut to whole years as for Kr1.
    const double age = ReadFieldNumber(E(), L::Stari);
    price = WriteLinearWearForPonds(Section, false, price, age, 200 - age, 90);
  }
  return ApplyItemOwnershipShare(Position, price, L::Podil, Section);
}

// The sections are written in the order of the calls, and each coefficient is written before the
// line that multiplies it. The nine factors, the change of prices and the saleability are
// multiplied unrounded, and the structure price is rounded once at the end.
double PriceFishPond(int Position, bool StateProperty, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  const int p = P();
  const TZacatek z = ZacniRybnik(Position, StateProperty, TRybnik::Chovny, Section);
  const bool basic = z.Basic;
  const TNazvy &names = z.Names;

  Line(QString());
  Line(QStringLiteral("{BCharakteristika rybníku}"), kParStandard);
  Line(QString());
  Line(QStringLiteral("Druh rybníku\t{B") + ReadFieldText(e, L1::Druh) + QLatin1Char('}'), kParTx2000);
  Line(QString());

  double S = 0, dam = 0, objects = 0, drains = 0;
  const double base = PriceStructureParts(Position, S, dam, objects, drains, Section);
  Line(QString(), kParStandard);
  if (StateProperty) {
    Line(QStringLiteral("{BVýpočet ceny stavby rybníku CSR}"));
    Line(QString());
    WriteBaseLine(QStringLiteral("CenaStavby CSR"), dam, objects, drains, base, Section);
  } else {
    WriteOfficialBaseSection(basic, names.Base, dam, objects, drains, base, Section);
  }

  // The index in this array is fixed by the stored fields, Kr1 at 0 to Kr9 at 8, and doesn't
  // follow the numbers printed in the report, which shift with the decree.
  const TLayoutEntry *entries[9] = {&L::Kr1,  &L::Kr2,  &L::Kr3,  &L1::Kr4, &L1::Kr5,
                                    &L1::Kr6, &L1::Kr7, &L1::Kr8, &L1::Kr9};
  TKoeficienty c;
  // Tells whether the third coefficient takes part. When it doesn't, the stored field may still
  // hold a value, so it is left unread and K[2] keeps its 1.
  const bool damCubature = !StateProperty && IsDecreeEarlierThan(Section, kDecree338of2001);
  for (int i = 0; i < 9; ++i)
    if (i != 2 || damCubature)
      c.K[i] = R(p, ReadFieldNumber(e, *entries[i]));
  const double *K = c.K;

  WritePondAmortizationCoefficientKr1(Position, K[0], Section);
  WritePondCoefficientFromRows(Position, QStringLiteral("Koeficient vodohospodářského významu"), Kr2Rows(Section), 2,
                               K[1]);
  if (!StateProperty)
    WritePondDamCubatureCoefficient(Position, S, K[2], Section);
  // The printed number of the water supply coefficient; the five after it are counted from it.
  // With 4 the row runs on to 9, and with 3, once the cubature coefficient has given up its
  // number, to 8. The indices into K remain 3 to 8 in both cases.
  const int n = StateProperty || IsDecreeLaterThan(Section, kDecree325of2002) ? 3 : 4;
  WritePondWaterSupplyCoefficient(Position, n, K[3], Section);
  WritePondProductionVolumeCoefficient(Position, n + 1, K[4], Section);
  Line(QStringLiteral("{BKoeficienty K{DR") + QString::number(n + 2) + QStringLiteral("} - K{DR") +
       QString::number(n + 5) + QStringLiteral("}}"));
  Line(QString());
  BeginReportTableKeepRow(Section, 2, {1200}, false);
  Line(QStringLiteral("Koeficient\tnázev a popis koeficientu\thodnota\t"), kParCoefficientTable);
  Line(QStringLiteral("{U\t\tkoeficientu\t}"), kParCoefficientTable);
  WritePondCoefficientTableRow(Position, QStringLiteral("Koeficient začlenění do soustav"), Rows(BuildPondKr6Rows),
                               n + 2, K[5]);
  WritePondCoefficientTableRow(Position, QStringLiteral("Koeficient přístupnosti"), Rows(BuildPondKr7Rows), n + 3,
                               K[6]);
  WritePondCoefficientTableRow(Position, QStringLiteral("Koeficient zabahnění"), Rows(BuildPondKr8Rows), n + 4, K[7]);
  WritePondCoefficientTableRow(Position, QStringLiteral("Koeficient kontaminace"), Rows(BuildPondKr9Rows), n + 5, K[8]);
  if (!ReportStyle.Tabulky)
    Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  EndReportTable();
  Line(QString(), kParTx1200);

  // Builds the text of the factors. The third is left out where the decree doesn't have it, which
  // doesn't disturb the result, because its value in the product is 1 then.
  auto factors = [&](bool WithK3) {
    QString text;
    for (int i = 0; i < 9; ++i)
      if (i != 2 || WithK3)
        text += QStringLiteral(" x ") + Num(p, K[i]);
    return text;
  };
  double product = base;
  for (double k : c.K)
    product *= k;
  double structure = 0;
  const QString tail = QStringLiteral(" = \r\t{B");
  // Decrees up to 295/1995 have neither the change of prices nor the saleability, so the other
  // branch multiplies by the coefficients alone.
  if (StateProperty || IsDecreeLaterThan295of1995(Section)) {
    const double ki = WritePriceChangeCoefficientKi(Section, ReadFieldNumber(e, TKiBoxRozvrzeni::Ki));
    const double kp = basic ? 1 : Kp1(Section);
    Line(QString());
    structure = R(2, product * ki * kp);
    QString text = (basic           ? QStringLiteral("Cena stavby ")
                    : StateProperty ? QStringLiteral("Cena stavby ")
                                    : QString()) +
                   names.CS + QLatin1Char('\t') + M(base, 2) + U(kUnitCrowns, Section) + factors(damCubature) +
                   QStringLiteral(" x ") + Num(p, ki);
    if (!basic)
      text += QStringLiteral(" x ") + Num(p + 2, kp);
    WritePriceLine(QStringLiteral("Výpočet ceny stavby rybníku ") + names.CS,
                   text + tail + M(structure, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'));
  } else {
    // The third factor can be printed here without a test: this branch is reached for decrees
    // older than 338/2001 and never for state property, which is when K[2] was read.
    structure = R(2, product);
    WritePriceLine(QStringLiteral("Výpočet ceny stavby rybníku CS"),
                   QStringLiteral("Cena stavby CS\t") + M(base, 2) + U(kUnitCrowns, Section) + factors(true) + tail +
                       M(structure, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'));
  }

  return DokonciRybnik(Position, StateProperty, z, structure, Section);
}

// The same course as PriceFishPond with at most three coefficients, and without the section on the
// kind of pond. As a basic price, a base of 1000000 with Kr1 0.8, Kr2 1.1 and Ki 2.5 gives
// 2200000.
double PriceSmallReservoir(int Position, bool StateProperty, const TDataOddilu &Section) {
  TVAIOEngine &e = E();
  const int p = P();
  const TZacatek z = ZacniRybnik(Position, StateProperty, TRybnik::Maly, Section);
  const bool basic = z.Basic;
  const TNazvy &names = z.Names;
  double S = 0, dam = 0, objects = 0, drains = 0;
  const double base = PriceStructureParts(Position, S, dam, objects, drains, Section);
  Line(QString(), StateProperty ? QByteArray() : QByteArray(kParStandard));
  if (StateProperty) {
    Line(QStringLiteral("{BCena stavby rybníku CSR}"));
    Line(QString());
    WriteBaseLine(QStringLiteral("Cena stavby CSR"), dam, objects, drains, base, Section);
  } else {
    WriteOfficialBaseSection(basic, names.Base, dam, objects, drains, base, Section);
  }

  const double k1 = R(p, ReadFieldNumber(e, L::Kr1));
  const double k2 = R(p, ReadFieldNumber(e, L::Kr2));
  const bool damCubature = !StateProperty && IsDecreeEarlierThan(Section, kDecree338of2001);
  // Where the decree doesn't have the coefficient it is 1, so the product below needs no second
  // form; just the text has to leave it out.
  const double k3 = damCubature ? R(p, ReadFieldNumber(e, L::Kr3)) : 1;
  WritePondAmortizationCoefficientKr1(Position, k1, Section);
  WritePondCoefficientFromRows(Position, QStringLiteral("Koeficient vodohospodářského významu"), Kr2Rows(Section), 2,
                               k2);
  if (!StateProperty)
    WritePondDamCubatureCoefficient(Position, S, k3, Section);
  Line(QString(), kParTx1200);

  double structure = 0;
  if (StateProperty || IsDecreeLaterThan295of1995(Section)) {
    if (!basic)
      Line(QString());
    // Ki and Kp are written into the report by the calls that return them, so both have to come
    // before the price line that uses them.
    const double ki = WritePriceChangeCoefficientKi(Section, ReadFieldNumber(e, TKiBoxRozvrzeni::Ki));
    const double kp = basic ? 1 : Kp1(Section);
    Line(QString());
    structure = R(2, base * k1 * k2 * k3 * ki * kp);
    QString text;
    if (basic)
      text = QStringLiteral("Cena stavby\t") + M(base, 2) + U(kUnitCrowns, Section) + QStringLiteral(" x ") +
             Num(p, k1) + QStringLiteral(" x ") + Num(p, k2) + QStringLiteral(" x ") + Num(p, ki);
    else
      text = (StateProperty ? QStringLiteral("Cena stavby CS") : names.CS) + QLatin1Char('\t') + M(base, 2) +
             U(kUnitCrowns, Section) + QStringLiteral(" x ") + Num(p, k1) + QStringLiteral(" x ") + Num(p, k2) +
             QStringLiteral(" x ") + (damCubature ? Num(p, k3) + QStringLiteral(" x ") : QString()) + Num(p, ki) +
             QStringLiteral(" x ") + Num(p + 2, kp);
    WritePriceLine(QStringLiteral("Výpočet ceny stavby rybníku ") + names.CS,
                   text + QStringLiteral(" = {B") + M(structure, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'));
  } else {
    structure = R(2, base * k1 * k2 * k3);
    WritePriceLine(QStringLiteral("Výpočet ceny stavby rybníku CS"),
                   QStringLiteral("CS\t") + M(base, 2) + U(kUnitCrowns, Section) + QStringLiteral(" x ") + Num(p, k1) +
                       QStringLiteral(" x ") + Num(p, k2) + QStringLiteral(" x ") + Num(p, k3) +
                       QStringLiteral(" = {B") + M(structure, 2) + U(kUnitCrowns, Section) + QLatin1Char('}'));
  }

  return DokonciRybnik(Position, StateProperty, z, structure, Section);
}

} // namespace

// Estimates the yearly flow as the catchment area times a runoff that depends on the altitude. For
// 12 km2 at 350 m the runoff is 85 and the flow 1020. With Quiet nothing is written, which lets a
// caller compare the result with a stored value first.
double PondAnnualFlow(bool Quiet, double CatchmentArea, double Altitude, const TDataOddilu &Section) {
  const int p = P();
  // The altitude is rounded to whole metres before a band is chosen. The bands meet at their ends,
  // so a height on a boundary gives the same runoff from either side; up to 200 m the runoff is a
  // constant 50.
  const double h = R(0, Altitude);
  double runoff = 0;
  if (h <= 200)
    runoff = 50;
  else if (h <= 300)
    runoff = InterpolateRunoff(h - 200, 50, 60);
  else if (h <= 400)
    runoff = InterpolateRunoff(h - 300, 60, 110);
  else if (h <= 500)
    runoff = InterpolateRunoff(h - 400, 110, 160);
  else if (h <= 600)
    runoff = InterpolateRunoff(h - 500, 160, 220);
  else {
    // Above 600 m every further 100 m adds 60.
    const double n = std::trunc((h - 600) / 100);
    // n is the number of full hundreds above 600 m. At 750 m it is 1, the offset is 50, and the
    // runoff lies halfway between 280 and 340, at 310.
    runoff = InterpolateRunoff(h - 600 - 100 * n, 220 + 60 * n, 220 + 60 * (n + 1));
  }
  const double flow = R(p, CatchmentArea * runoff);
  if (!Quiet) {
    Line(QStringLiteral("Plocha povodí k hrázi rybníka W\t{B") + Num(p, CatchmentArea) +
             U(kUnitSquareKilometre, Section) + QLatin1Char('}'),
         kParTx6000);
    Line(QStringLiteral("Nadmořská výška povodí rybníka\t{B") + Num(0, Altitude) + U(kUnitMetre, Section) +
         QLatin1Char('}'));
    Line(QStringLiteral("Průměrný specifický odtok O{DO}\t{B") + Num(p, runoff) + U(kUnitRunoff, Section) +
         QLatin1Char('}'));
    Line(QString());
    Line(QStringLiteral("Určený roční průtok Z{D1}\t") + Num(p, CatchmentArea) + U(kUnitSquareKilometre, Section) +
             QStringLiteral(" x ") + Num(p, runoff) + U(kUnitRunoff, Section) + QStringLiteral(" = {B") + Num(p, flow) +
             U(kUnitAnnualFlow, Section) + QLatin1Char('}'),
         kParPriceLine);
    Line(QString(), kParStandard);
  }
  return flow;
}

// The minimum applies to the wear by age alone, before the adjustments, so deductions can still
// bring the result down to 0. At 30 years with a sum of 0.05 it is 0.40 + 0.05 = 0.45; at 50 years
// the age alone would give 0, the minimum 0.2 replaces it from 338/2001 on, and the result is
// 0.25. Surcharges not allowed for the age have to be taken out of Sum beforehand.
double PondKr1(double Age, double Sum, const TDataOddilu &Section) {
  const double minimum = IsDecreeEarlierThan(Section, kDecree338of2001) ? 0.12 : 0.2;
  const double k = std::max(minimum, R(2, 1 - 0.02 * std::trunc(Age)));
  return std::clamp(k + Sum, 0.0, 1.0);
}

// Deductions and zeros count at any age, surcharges after 25 completed years: at 25.9 years a
// surcharge is still refused, at 26 it counts.
bool PondKr1AdjustmentCounts(double Age, double Value) { return std::trunc(Age) > 25 || Value <= 0; }

double PondDamShapeFactor(int Type) {
  switch (Type) {
  case TRybnikRozvrzeni::kHrazUdolni:
    return 0.6;
  case TRybnikRozvrzeni::kHrazBocni:
    return 0.75;
  case TRybnikRozvrzeni::kHrazZahloubena:
    return 0.4;
  // The 0 doubles as the sign of an unselected type; PricePondDam tests for it, so no real type
  // may have this factor.
  default:
    return 0;
  }
}

// Rounds first and then limits to 6 m. PricePondDam compares the result with the rounded entry to
// find out whether the limit was used.
double PondDamCrownWidth(double Width) {
  const double width = R(2, Width);
  return FloatGreater(width, 6) ? 6 : width;
}

double PondDamElevation(double Elevation) { return std::min(2.0, R(2, Elevation)); }

// Takes the entries as stored and does the rounding and limiting itself, so callers must not be
// expected to prepare them. A side dam 20 m long and 7 m wide, with a depth of 3 m and an
// elevation of 2.5 m, is taken with a width of 6 and a height of 5: 0.75 x 20 x 5 x (10 + 6) =
// 1200 m3.
double PondDamVolume(int Type, double Length, double Width, double Depth, double Elevation) {
  const double height = R(2, Depth) + PondDamElevation(Elevation);
  return R(P(), PondDamShapeFactor(Type) * R(2, Length) * height * (2 * height + PondDamCrownWidth(Width)));
}

// With ByRules the stored volume is just rounded and the other three arguments are ignored;
// otherwise Volume is ignored. Two extra decimals are kept because the result goes on into ratios.
double PondWaterVolume(bool ByRules, double Volume, double Depth, double CadastralArea, double Silting) {
  if (ByRules)
    return R(P() + 2, Volume);
  return R(P() + 2, 0.4 * R(2, Depth) * 10 * R(2, CadastralArea) * R(2, Silting));
}

double PondDamCubatureByRatio(double Ratio) {
  // The tests go from the highest band down, and each lower bound belongs to its band: a ratio of
  // 20 gives 0.8 and 19.99 gives 0.7. Anything under 5, the 0 of a missing dam volume included,
  // gives 0.5.
  return Ratio >= 100 ? 1.0 : Ratio >= 50 ? 0.9 : Ratio >= 20 ? 0.8 : Ratio >= 10 ? 0.7 : Ratio >= 5 ? 0.6 : 0.5;
}

double PondProductionVolume(double Depth, double Silting) {
  // Limiting a depth that is already within the bounds changes nothing, so the writer may pass the
  // value it has limited for the report.
  const double h = std::clamp(R(2, Depth), 0.5, 5.0);
  return R(P(), 0.4 * h * R(2, Silting));
}

double PondWaterSupplyByRatio(int Kind, double Z, double Ov) {
  // The upper bounds here don't belong to their bands, so a ratio of exactly 5 already gives the
  // next value. A flow of 1020 for a volume of 36 is a ratio of 28.3, which gives 0.9 for the
  // first kind and 1.4 for the second.
  const double ratio = FloatsDiffer(Ov, 0) ? Z / Ov : 0;
  // For this kind more water doesn't go on raising the coefficient: it peaks at 1.1 and falls to
  // 0.3 from a ratio of 50 on.
  if (Kind == TRybnik1Rozvrzeni::kNucenePrutocny)
    return ratio < 2 ? 0.6 : ratio < 5 ? 1.0 : ratio < 15 ? 1.1 : ratio < 50 ? 0.9 : 0.3;
  if (Kind == TRybnik1Rozvrzeni::kRegulovanyPrutok)
    return ratio < 2 ? 0.6 : ratio < 5 ? 1.0 : ratio < 15 ? 1.3 : 1.4;
  // A kind other than the two gives 0, so the caller reports a mismatch for a stored coefficient
  // that is not 0 itself.
  return 0;
}

// This and the next three functions fix the flag for state property, so that each writer has the
// signature that the registration expects.
double PricePondByDecree(int Position, const TDataOddilu &Section) { return PriceFishPond(Position, false, Section); }
double PricePondStateProperty(int Position, const TDataOddilu &Section) {
  return PriceFishPond(Position, true, Section);
}
double PriceSmallReservoirByDecree(int Position, const TDataOddilu &Section) {
  return PriceSmallReservoir(Position, false, Section);
}
double PriceSmallReservoirStateProperty(int Position, const TDataOddilu &Section) {
  return PriceSmallReservoir(Position, true, Section);
}

// Ties the four writers to their keys. It has to run before an item of these kinds is priced
// through the registry.
void RegisterPondWriters() {
  RegisterItemWriter(TItemWriter::PricePondByDecree, PricePondByDecree);
  RegisterItemWriter(TItemWriter::PricePondStateProperty, PricePondStateProperty);
  RegisterItemWriter(TItemWriter::PriceSmallReservoirByDecree, PriceSmallReservoirByDecree);
  RegisterItemWriter(TItemWriter::PriceSmallReservoirStateProperty, PriceSmallReservoirStateProperty);
}
