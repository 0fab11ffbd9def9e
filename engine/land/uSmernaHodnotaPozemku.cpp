/*
 * Prices an urbanised plot per m2 and, for plot items, as a whole, writing the derivation into the
 * report as it computes. The section's base price is multiplied by the product of the band
 * coefficients and by an other plot's variant coefficient, held at a minimum and reduced for a
 * large functional unit. Plot items go on to the parcels and the ownership share, while a building
 * or unit gets the unit price back. Fields are read from the engine's current table, so the item
 * has to be opened first.
 */
#include "engine/land/uSmernaHodnotaPozemku.h"

#include "decree/uPasmaKomunikaci.h"
#include "engine/land/uRadkyParcel.h"
#include "engine/report/uHlavaZpravy.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "engine/report/uZnakyIndexu.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"

namespace {

using namespace ReportNotation;

// A functional unit larger than this is reduced.
constexpr double kReductionArea = 1000;
// The reduction formula quoted in the explanation meets 1 at the limit, (200 + 0.8 x 1000) / 1000
// = 1, and falls from there: 2000 m2 give (200 + 1600) / 2000 = 0.9. These constants feed the text
// alone; the coefficient applied to the price comes from WriteReductionCoefficient, so the two
// must agree.
constexpr double kReductionFactor = 0.8;
// The kinds of the main building from this on stand for plots without one.
constexpr int kFirstPlotWithoutBuilding = 5;

constexpr char kParRule[] = "\\pard\\qj\\tqr\\tx8800\\f0 ";

TVAIOEngine &Engine() { return DM->IOEngine; }

QString Paragraph(const char *Number, const TDataOddilu &Section) {
  return QStringLiteral("{G") + GetLegalReferencePrefix(Section) + Number + u'}';
}

// The coefficient and the minimum price of an other plot by its variant.
struct TPlotVariant {
  double K = 1;
  double Minimum = 0;
};

// Relies on CheckOtherPlotVariant having refused codes other than 0 and 1 beforehand, as the
// default branch gives zeros instead of raising.
TPlotVariant VariantOf(int Kind, int Variant) {
  if (Kind != kGuidelineOtherPlotKind)
    return {};
  switch (Variant) {
  case 0:
    return {0.75, 20};
  case 1:
    return {0.25, 2};
  default:
    return {0, 0};
  }
}

// An other plot whose stored letter the paragraph lacks would be priced at 0
// unnoticed.
void CheckOtherPlotVariant(int Code, const QString &Text) {
  if (Code == 0 || Code == 1)
    return;
  // A negative code means that no paragraph has been chosen, so the user is asked for one; a code
  // above 1 is quoted with its stored text to help find the cause.
  if (Code < 0)
    throw Exception(QStringLiteral("U položky jiného pozemku není zvolen odstavec, podle kterého se oceňuje !"));
  throw Exception(QStringLiteral("Odstavec „") + Text + QStringLiteral("“ (kód ") + QString::number(Code) +
                  QStringLiteral(") uložený u položky jiného pozemku předpis nezná, cenu nelze zjistit !"));
}

// The kind decides how much is written: an other plot gets all of it with K worked in, an
// urbanised plot the same without K, and a building or unit starts at the unit value JSHP. Nothing
// is computed here, so the text has to be kept in step with GuidelineValueUrbanisedPlot by hand.
void WriteExplanation(int Kind, double K, double Vp, const QString &VariantText, const TDataOddilu &Section) {
  const bool plot = Kind == kGuidelineUrbanisedPlotKind || Kind == kGuidelineOtherPlotKind;
  const QString k = N(K, 2, 2);
  if (Kind == kGuidelineOtherPlotKind)
    Line(QStringLiteral("Směrná hodnota jiného pozemku se podle {G") + GetLegalReferencePrefix(Section) +
         GetParagraphNumber(Section, kGuidelineOtherPlotKind) + u' ' + VariantText +
         QStringLiteral("} určí jako směrná hodnota urbanizovaného pozemku neoceněného v cenové mapě stavebních "
                        "pozemků obce s tím, že se základní cena urbanizovaného pozemku násobí koeficientem ") +
         k + QStringLiteral(".\r"));
  if (plot) {
    Line(QStringLiteral("Směrná hodnota urbanizovaného pozemku se podle ") + Paragraph("3", Section) +
             QStringLiteral(" určí podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("SHP = DSHP + {E DSHS{Di},"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("SHP\tsměrná hodnota urbanizovaného pozemku,"));
    Line(QStringLiteral("DSHP\tdílčí směrná hodnota urbanizovaného pozemku,"));
    Line(QStringLiteral("DSHS{Di}\tdílčí směrná hodnota stavby, je-li součástí pozemku."));
    Line(QString(), kParStandard);
    Line(QStringLiteral("Dílčí směrná hodnota urbanizovaného pozemku se podle ") + Paragraph("4", Section) +
             QStringLiteral(" určí podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("DSHP = p x JSHP,"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("DSHP\tdílčí směrná hodnota urbanizovaného pozemku,"));
    Line(QStringLiteral("p\tvýměra urbanizovaného pozemku,"));
    Line(QStringLiteral("JSHP\tjednotková směrná hodnota urbanizovaného pozemku."));
    Line(QString(), kParStandard);
  }
  Line(QStringLiteral("Jednotková směrná hodnota urbanizovaného pozemku neoceněného v cenové mapě stavebních "
                      "pozemků obce se určí podle ") +
           Paragraph("6", Section) +
           (Kind == kGuidelineOtherPlotKind ? QStringLiteral(" a násobí se koeficientem ") + k : QString()) +
           QStringLiteral(" podle vzorce"),
       kParStandard);
  Line(QString(), kParIndent);
  Line(QStringLiteral("JSHP = UZC"));
  Line(QString());
  Line(QStringLiteral("UZC = ZC x P{D1} x P{D2} x P{D3} x P{D4} x P{D5} x P{D6} x P{D7} x P{D8} x P{D9}") +
       (Kind == kGuidelineOtherPlotKind ? QStringLiteral(" x ") + k : QString()) + u',');
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("UZC\tupravená základní cena urbanizovaného pozemku,"));
  Line(QStringLiteral("ZC\tzákladní cena urbanizovaného pozemku,"));
  // Their order has to follow the characteristics of the band table, since the row number printed
  // by ComputeGuidelineLocationIndex is the i of P{Di}.
  static const char *const coefficients[] = {
      "P{D1}\tkoeficient druhu a účelu užití hlavní stavby podle přílohy č.\u00a02,",
      "P{D2}\tkoeficient charakteru zástavby v okolí pozemku podle přílohy č.\u00a02,",
      "P{D3}\tkoeficient polohy pozemku v obci podle přílohy č.\u00a02,",
      "P{D4}\tkoeficient dostupnosti inženýrských sítí v\u00a0obci pro pozemek podle přílohy č.\u00a02,",
      "P{D5}\tkoeficient dostupnosti občanské vybavenosti v\u00a0okolí pozemku podle přílohy č.\u00a02,",
      "P{D6}\tkoeficient hromadné dopravy podle přílohy č.\u00a02,",
      "P{D7}\tkoeficient dopravní dostupnosti a parkovacích možností podle přílohy č.\u00a02,",
      "P{D8}\tkoeficient vlivu trhu a nezaměstnanosti v\u00a0obci a okolí podle přílohy č.\u00a02,",
      "P{D9}\tkoeficient povodňového rizika podle specifikace povodňových zón podle přílohy č.\u00a02."};
  for (const char *c : coefficients)
    Line(QString::fromUtf8(c));
  Line(QString(), kParStandard);
  if (Vp > kReductionArea) {
    Line(QStringLiteral("Je-li součet výměr všech nabývaných urbanizovaných pozemků ve funkčním celku se stavbou "
                        "větší než ") +
             N(kReductionArea, 0, 0) + U(2, Section) +
             QStringLiteral(", vynásobí se upravená základní cena pozemku redukčním koeficientem vypočteným podle "
                            "vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("R = (200 + ") + N(kReductionFactor, 1, 2) + QStringLiteral(" x {E vp) / {E vp,"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("R\tredukční koeficient,"));
    Line(QStringLiteral("vp\tvýměra urbanizovaných pozemků ve funkčním celku."));
    Line(QString(), kParStandard);
  }
}

} // namespace

// Writes one row per characteristic and multiplies their values. The caller must have opened the
// item's table; Position serves to name the item in warnings and opens nothing.
double ComputeGuidelineLocationIndex(int Position, int TableId, const TPlotCoefficientBands &Bands,
                                     const TDataOddilu &Section) {
  if (TableId != kPlotCoefficientsIdent)
    throw Exception(QStringLiteral("Nedefinované ID porovnávací tabulky !!!"));
  TVAIOEngine &e = Engine();
  TPolePorovnavaci table;
  // The bands depend on the main building's kind and on the unbuilt flag, so the table has to be
  // built before a characteristic is evaluated against it.
  Bands(e.ReadInteger(kPlotCoefficientsIdent, 0, -1, -1), ReadFieldChecked(e, TUrbanizovanyRozvrzeni::Nezastaveny),
        table);

  WriteUserRichText(e.ReadString(kBandDescriptionIdent, QByteArray()), true);
  WriteItemAttachments(e, CurrentReportStream, kBandDescriptionAttachmentsIdent);
  Line(QStringLiteral("Úprava základních cen urbanizovaných pozemků\tpříloha č.\u00a02"), "\\pard\\qj\\tx3000\\f0 ");
  Line(QString());
  BeginReportTableKeepRow(Section, 2, {800}, false);
  Line(QStringLiteral("Znak\tkvalitativní pásmo\tP{Di}\t"), "\\pard\\tx600\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
  Line(QStringLiteral("{Učíslo\t\t\t}"));
  BeginReportTableKeepRow(Section, 1, {800}, true);

  // Starts at 1, the neutral factor, and is kept unrounded in long double, so that rounding
  // happens once, after the loop.
  long double product = 1;
  for (int i = 0; i < int(table.TabPorovnavaci.size()); ++i) {
    QString bandText, choiceText;
    QByteArray justification;
    double value = 0;
    // A characteristic that gives no result leaves neither a row nor a factor, which equals a
    // coefficient of 1. The printed number stays i + 1, so the rows after it still match their
    // P{Di}.
    if (!EvaluateIndexCharacteristic(e, table, kPlotCoefficientsIdent, i, bandText, value, justification, choiceText))
      continue;
    WarnIfBandNotChosen(e, table, kPlotCoefficientsIdent, i, Position);
    Line(QString::number(i + 1) + QStringLiteral(".\t") +
             FormatIndexCharacteristicLine(table.TabPorovnavaci[size_t(i)].NazevZnaku, bandText, 75, 2) + u'\t' +
             N(value, CalcPrecision, 2) + u'\t',
         "\\pard\\tx600\\tx1200\\tqr\\tx8600\\tqr\\tx8800\\f0 ");
    if (!justification.isEmpty())
      WriteUserRichText(justification, true);
    product *= value;
  }
  BeginReportTableByTabStops(Section, 2);
  Line(QStringLiteral("{U\t}"), kParRule);
  // Three decimals are what enters the price as P: 1.01 x 0.98 x 1.03 = 1.019494 becomes 1.019.
  const double p = RoundToDecimals(3, double(product));
  Line(QStringLiteral("P{D1} x P{D2} x P{D3} x P{D4} x P{D5} x P{D6} x P{D7} x P{D8} x P{D9}\t{B") +
           FormatExtended(CalcPrecision, true, p) + QStringLiteral("}\t"),
       kParPriceLine);
  EndReportTable();
  Line(QString());
  Line(QString());
  return p;
}

// Passes the standard band builder; the overload taking Bands does the work and lets a caller
// supply another table.
double GuidelineValueUrbanisedPlot(int Position, const TDataOddilu &Section) {
  return GuidelineValueUrbanisedPlot(Position, BuildGuidelineLocationIndexBands, Section);
}

// Plot items and holders of plot data take the same way up to UZC and part only after it is
// written. The call makes the item at Position the current table, so a caller working on another
// item has to reopen its own.
double GuidelineValueUrbanisedPlot(int Position, const TPlotCoefficientBands &Bands, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  TVAIOEngine &e = Engine();
  const bool plot = kind == kGuidelineUrbanisedPlotKind || kind == kGuidelineOtherPlotKind;
  QString variantText;
  TPlotVariant variant;
  // The paragraph letter is a field of the other-plot layout, so it is read for that kind alone.
  // The check gets the raw text for its message, while the report needs the escaped one.
  if (kind == kGuidelineOtherPlotKind) {
    const int code = ReadFieldInteger(e, TUrbanizovanyJinyRozvrzeni::Odstavec);
    const QString text = ReadFieldText(e, TUrbanizovanyJinyRozvrzeni::Odstavec);
    CheckOtherPlotVariant(code, text);
    variant = VariantOf(kind, code);
    variantText = EscapeMarkupText(text);
  }
  if (plot)
    WriteItemHeading(Section, QString(), false);
  const int block = kind == kGuidelineOtherPlotKind ? 500 : 400;
  const double vp = ReadFieldNumber(e, TUrbanizovanyRozvrzeni::VymeraCelku);
  // True for a plot with a main building, whose plot value is just one part of the whole; the flag
  // changes the caption of the result, not the amount.
  const bool partial = !ReadFieldChecked(e, TUrbanizovanyRozvrzeni::Nezastaveny) &&
                       e.ReadInteger(kPlotCoefficientsIdent, 0, 0, 0) < kFirstPlotWithoutBuilding;

  if (FirstUseOrReferComputation(block, QStringLiteral("ceny urbanizovaného pozemku"), kParStandard))
    WriteExplanation(kind, variant.K, vp, variantText, Section);
  // The warning does not stop the calculation; the report is completed with whatever base price
  // the section yields.
  if (Section.ZCVyjmenovane == 0)
    WarnAboutItem(QStringLiteral("chybná základní cena urbanizovaného pozemku - je nutná její ruční oprava ve "
                                 "vlastnostech projektu !!!"),
                  tzChyba, Position);

  const double zc = WriteUrbanisedPlotBasePrice(Section);
  const double p = ComputeGuidelineLocationIndex(Position, kPlotCoefficientsIdent, Bands, Section);
  const int precision = CalcPrecision;
  double uzc = zc * p * variant.K;
  QString mark;
  // The minimum is compared before the reduction, so a reduction coefficient below 1 still lowers
  // it. For variant 0, a base price of 20 and P = 1 give 20 x 1 x 0.75 = 15, which is raised to
  // 20; the mark then explains why the printed product does not match.
  if (uzc < variant.Minimum) {
    uzc = variant.Minimum;
    mark = QStringLiteral("{H *)}");
  }
  QString rt;
  // Called before the UZC line, because it also supplies in rt the factor's text that the line
  // inserts.
  const double r = WriteReductionCoefficient(vp, rt, Section);
  // The single rounding of UZC; the printed figure is the one that multiplies the parcels.
  uzc = RoundToDecimals(precision, uzc * r);
  Line(QStringLiteral("UZC = ") + M(zc, 2) + U(5, Section) + QStringLiteral(" x ") + N(p, 3, 2) + rt +
           (kind == kGuidelineOtherPlotKind ? QStringLiteral(" x ") + N(variant.K, 2, 2) : QString()) +
           QStringLiteral(" = {B") + M(uzc, precision) + mark + U(5, Section) +
           QStringLiteral("}\tupravená ZC urbanizovaného pozemku"),
       kParPriceLine);
  Line(QString(), kParStandard);
  if (!mark.isEmpty())
    Line(QStringLiteral("{H*)} byla použita minimální stanovená cena ") + M(variant.Minimum, 2) + U(5, Section) +
         u'\r');
  if (!plot)
    return uzc;

  double area = 0;
  const double total = WriteParcelsAtUnitPrice(uzc, area, Section);
  Line((partial ? QStringLiteral("Dílčí směrná hodnota pozemku DSHP\t{B")
                : QStringLiteral("Směrná hodnota pozemku SHP\t{B")) +
           M(total, 2) + U(0, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParStandard);
  // The share is taken from the finished total, so the lines above show the value of the whole
  // plot.
  return ApplyItemOwnershipShare(Position, total, TUrbanizovanyRozvrzeni::Podil, Section);
}
