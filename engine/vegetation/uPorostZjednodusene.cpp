#include "engine/vegetation/uPorostZjednodusene.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uStavPozemku.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uTabulkyZpravy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uVzorce.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uOvocneZjedRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <array>

using namespace ReportNotation;

namespace {

using L = TOvocneZjedRozvrzeni;

constexpr double kMaximumCover = 1500;

struct TPercent {
  double Percent;
  const char *Subsection;
};
// Before 3/2008, up to 460/2009, from it; by the kind of vegetation.
constexpr std::array<std::array<TPercent, 3>, 3> kPercents = {{
    {{{1.5, "odst. 2"}, {3.5, "odst. 3"}, {4.5, "odst. 3"}}},
    {{{5, "odst. 3"}, {7.5, "odst. 4"}, {8.5, "odst. 4"}}},
    {{{4, "odst. 4"}, {5.5, "odst. 5"}, {6.5, "odst. 5"}}},
}};

QString ParagraphOf(int Kind, const TDataOddilu &Section) {
  return GetLegalReferencePrefix(Section) + GetParagraphNumber(Section, Kind);
}

// What pricing the plot left for the vegetation.
struct TPlot {
  bool Found = false;
  int Kind = 0;
  double Price = 0;
  double Area = 0;
  double UnitPrice = 0;
  // Other land by its own price: the plot at the building-land unit price.
  double BuildingLandPrice = 0;
  bool PricesDiffer = false;
  bool OtherLand = false;
  bool WrongVariant = false;
  bool WrongKind = false;

  void PriceSilently(int Position, const TDataOddilu &Section) {
    TVAIOEngine &e = DM->IOEngine;
    const TValueGuard<bool> quiet(SuppressReportText, true);
    int id = 0;
    OpenItemTable(Position, Kind, id);
    const int variant = e.ReadInteger(kParagraphIdent, 0);
    OtherLand = Kind == kOtherLandKind && variant == 0 && e.ReadInteger(kBuildingLandParagraphIdent, 0) == 0;
    ResetLastPlot();
    Price = RoundToDecimals(2, ComputeItemPrice(Position, -1, true));
    Area = LastPlotArea;
    UnitPrice = LastPlotUnitPrice;
    PricesDiffer = LastPlotUnitPricesDiffer;
    BuildingLandPrice = LastPlotBuildingLandPrice;
    WrongVariant = Kind == kBuildingLandByIndexKind && variant != 1;
    if (WrongVariant)
      Price = 0;
    WrongKind = (Kind == kOtherLandKind && IsDecreeAtLeast(Section, kDecree441of2013)) ||
                (Kind == kBuildingLandByIndexKind && IsDecreeEarlierThan(Section, kDecree441of2013));
  }
};

} // namespace

double SimplifiedVegetationPercent(int Type, QString &Subsection, const TDataOddilu &Section) {
  Subsection.clear();
  if (Type < 0 || Type > 2)
    return 0;
  const int period = IsDecreeEarlierThan(Section, kDecree3of2008)     ? 0
                     : IsDecreeEarlierThan(Section, kDecree460of2009) ? 1
                                                                      : 2;
  const TPercent &p = kPercents[size_t(Type)][size_t(period)];
  Subsection = QString::fromUtf8(p.Subsection);
  return p.Percent;
}

double PricePlantsSimplified(int Position, const TDataOddilu &Section) {
  TVAIOEngine &e = DM->IOEngine;
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  const int type = ReadFieldInteger(e, L::Typ);
  const QString typeText = ReadFieldText(e, L::Typ);
  QString subsection;
  const double percent = SimplifiedVegetationPercent(type, subsection, Section);
  const int plotId = ReadFieldInteger(e, L::Pozemek);

  TPlot plot;
  const int plotPosition = plotId >= 0 ? e.FindTableByID(plotId) : -1;
  if (plotPosition >= 0) {
    try {
      plot.PriceSilently(plotPosition, Section);
    } catch (...) {
      OpenItemTable(Position, kind, id);
      throw;
    }
    plot.Found = true;
  }
  OpenItemTable(Position, kind, id);

  // The vegetation is priced from its plot: without one its price would be 0 unnoticed.
  if (plotId < 0)
    WarnAboutItem(QStringLiteral("není zvolen pozemek s porostem, cena porostu je nulová !"), tzChyba, Position);
  else if (!plot.Found)
    WarnAboutItem(QStringLiteral("zvolený pozemek s porostem již v posudku není, cena porostu je nulová !"), tzChyba,
                  Position);
  if (plot.OtherLand) {
    WarnAboutItem(QStringLiteral("pro ") + typeText.toLower() + QStringLiteral(" na pozemku podle ") +
                      ParagraphOf(kOtherLandKind, Section) +
                      QStringLiteral(" odst. 1 nelze zjednodušené ocenění použít, proto je pro ocenění použita cena "
                                     "pozemku zjištěná dle ") +
                      ParagraphOf(kBuildingLandKind, Section) + QStringLiteral(" odst. 2 !"),
                  tzVarovani, Position);
    plot.Price = plot.BuildingLandPrice;
  }
  if (plot.WrongVariant)
    WarnAboutItem(QStringLiteral("zjednodušené ocenění lze použít pouze pro stavební pozemky oceňované podle ") +
                      ParagraphOf(kBuildingLandByIndexKind, Section) + QStringLiteral(" odst. 1 !"),
                  tzChyba, Position);
  if (plot.WrongKind)
    WarnAboutItem(QStringLiteral("ve znění aktuální vyhlášky nelze tento typ pozemku použít !"), tzChyba, Position);
  if (plot.PricesDiffer) {
    plot.UnitPrice = 0;
    WarnAboutItem(QStringLiteral("z důvodu použití různých základních cen v položce stavebního pozemku nelze "
                                 "zjednodušené ocenění použít !"),
                  tzChyba, Position);
  } else if (plot.Found && !plot.WrongVariant && plot.Area <= 0) {
    WarnAboutItem(QStringLiteral("výměra pozemku s porostem je nulová, cena porostu je nulová !"), tzChyba, Position);
  }

  const int g = CalcPrecision;
  const bool from2013 = IsDecreeAtLeast(Section, kDecree441of2013);
  WriteItemHeading(Section, QString(), false);
  if (FirstUseOrReferPriceDerivation(kind, QStringLiteral("porostu"), kParColumns)) {
    const QString reference =
        QStringLiteral("Cena porostu se podle {G") + ParagraphOf(kind, Section) + QStringLiteral(" ") + subsection;
    if (IsDecreeEarlierThan(Section, kDecree3of2008))
      Line(reference + QStringLiteral("} zjistí ve výši {B") + N(percent, g + 2, 2) + U(kUnitPercent, Section) +
               QStringLiteral("} z ceny pozemku, jehož je trvalý porost nedílnou součástí, vynásobené podílem "
                              "výměry porostu a výměry pozemku."),
           kParStandard);
    else
      Line(reference +
               QStringLiteral("} zjistí jako součin zjištěné ceny pokryvné plochy tohoto porostu a "
                              "koeficientu {B") +
               N(percent / 100, g + 2, 2) + QStringLiteral("}."),
           kParStandard);
    Line(QString(), kParColumns);
  }
  const QByteArray plotPrefix = "\\pard\\tqdec\\tx2800\\f0 ";
  if (from2013)
    Line(QStringLiteral("ZCU pozemku s porostem\t{B") + M(plot.UnitPrice, g) + U(kUnitPerSquareMetre, Section) +
             QStringLiteral("}"),
         plotPrefix);
  else
    Line(QStringLiteral("Cena pozemku s porostem\t{B") + M(plot.Price, 2) + U(kUnitCrowns, Section) +
             QStringLiteral("}"),
         plotPrefix);
  Line(QStringLiteral("Výměra pozemku\t{B") + N(plot.Area, 2, 0) + U(kUnitSquareMetre, Section) + QStringLiteral("}"));
  Line(QString(), kParStandard);

  BeginReportTableKeepRow(Section, 2, {1600}, false);
  Line(QStringLiteral("Pol.\tpopis\tvýměry\tpokryvná\t"), "\\pard\\tx600\\tx4000\\tqr\\tx8600\\tqr\\tx8800 ");
  Line(QStringLiteral("{Učíslo\t \t\tplocha ") + UB(kUnitSquareMetre, Section) + QStringLiteral("\t}"));
  double cover = 0;
  const int rows = StoredListCount(e, L::Porosty.Ident, 0);
  for (int r = 1; r < rows; ++r) {
    if (e.ReadDouble(L::Porosty.Ident, 0, L::kSloupecVymery, r) <= 0)
      continue;
    const double area = RoundToDecimals(2, e.ReadDouble(L::Porosty.Ident, 0, L::kSloupecPlocha, r));
    cover += area;
    QString areas = InsertNoBreakSpacesAroundOperators(e.ReadText(L::Porosty.Ident, QString(), L::kSloupecVymery, r));
    if (HasArithmeticOperator(areas))
      areas = WrapTextAtSeparator(areas, 45, 2, QStringLiteral("+"));
    Line(EscapeMarkupText(e.ReadText(L::Porosty.Ident, QString(), L::kSloupecCislo, r)) + QStringLiteral("\t") +
         WrapTextAtSeparator(EscapeMarkupText(e.ReadText(L::Porosty.Ident, QString(), L::kSloupecPopis, r).trimmed()),
                             40, 1, QStringLiteral(" ")) +
         QStringLiteral("\t") + EscapeMarkupText(areas) + QStringLiteral("\t{B") + N(area, 2, 2) +
         QStringLiteral("}\t"));
  }
  cover = RoundToDecimals(2, cover);
  const bool reduced = cover > plot.Area;
  if (reduced)
    cover = plot.Area;
  if (cover > kMaximumCover)
    WarnAboutItem(QStringLiteral("celková pokryvná plocha je větší než 1 500 m2, proto nelze zjednodušené ocenění "
                                 "použít !"),
                  tzChyba, Position);

  BeginReportTableByTabStops(Section, 2);
  Line(QStringLiteral("{U\t}"), "\\pard\\qj\\tqr\\tx8800\\f0 ");
  QString mark;
  if (reduced)
    mark = (ReportStyle.Tabulky ? QString() : QStringLiteral("\t")) + QStringLiteral("{H *)}");
  Line(QStringLiteral("Pokryvná plocha celkem\t{B") + N(cover, 2, 2) + mark + QStringLiteral("}\t"), kParPriceLine);
  EndReportTable();
  Line(QString(), kParStandard);
  if (reduced)
    Line(QStringLiteral("{H*)} pokryvná plocha porostu byla snížena na výměru pozemku\r"));

  double price = 0;
  const QString coefficient = N(percent / 100, g + 2, 2);
  if (from2013) {
    if (cover <= kMaximumCover)
      price = RoundToDecimals(2, plot.UnitPrice * cover * percent / 100);
    Line(QStringLiteral("Výchozí cena\t") + M(plot.UnitPrice, g) + U(kUnitPerSquareMetre, Section) +
             QStringLiteral(" x ") + N(cover, 2, 2) + U(kUnitSquareMetre, Section) + QStringLiteral(" x ") +
             coefficient + QStringLiteral(" = {B") + M(price, 2) + U(kUnitCrowns, Section) + QStringLiteral("}"),
         kParPriceLine);
  } else {
    if (plot.Area > 0 && cover <= kMaximumCover)
      price = RoundToDecimals(2, percent / 100 * plot.Price * cover / plot.Area);
    Line(QStringLiteral("Výchozí cena\t") + M(plot.Price, 2) + U(kUnitCrowns, Section) + QStringLiteral(" x (") +
             N(cover, 2, 2) + U(kUnitSquareMetre, Section) + QStringLiteral(" / ") + N(plot.Area, 2, 0) +
             U(kUnitSquareMetre, Section) + QStringLiteral(") x ") + coefficient + QStringLiteral(" = {B") +
             M(price, 2) + U(kUnitCrowns, Section) + QStringLiteral("}"),
         kParPriceLine);
  }
  Line(QString(), kParStandard);
  return from2013 ? ApplyItemOwnershipShare(Position, price, L::Podil, Section) : price;
}
