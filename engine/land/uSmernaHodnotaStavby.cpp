/*
 * Computes the guideline value of a building and of a unit and writes its derivation into the
 * report line by line. Both multiply a base price by a comparison index and the age coefficient,
 * round the result and apply it to measured areas; a unit does so per kind of space and adds up
 * the parts. The plot enters as a unit price that may lie in another item reached through
 * references, which is why the engine's current table changes on the way and is set back before
 * the next read. The ownership share is applied last.
 */
#include "engine/land/uSmernaHodnotaStavby.h"

#include "decree/uLokality.h"
#include "decree/uPasmaKomunikaci.h"
#include "decree/uSmerneHodnoty.h"
#include "engine/report/uIndexPorovnani.h"
#include "engine/report/uIndexyBudov.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unStrazce.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <QList>

#include <algorithm>
#include <array>

namespace {

using namespace ReportNotation;
// The unit keeps these fields as the building does.
using B = TStavbaSHRozvrzeni;
using J = TJednotkaSHRozvrzeni;

constexpr char kParTab1200[] = "\\pard\\qj\\tx1200\\f0 ";
constexpr char kParTab3000[] = "\\pard\\qj\\tx3000\\f0 ";
constexpr double kSurchargeFactor = 0.4;
// Takes 0.5 % off per year of age; the lowest coefficient is reached at 80 years, as 1 - 0.005 x
// 80 = 0.6.
constexpr double kAgeFactor = 0.005;
constexpr double kLowestAgeCoefficient = 0.6;
// The item reference slot of the item holding the plot data.
constexpr int kPlotDataEntry = 1;
// The floor code of the first above-ground floor.
constexpr int kFirstFloorCode = 0;

TVAIOEngine &Engine() { return DM->IOEngine; }

QString Paragraph(const char *Number, const TDataOddilu &Section) {
  return QStringLiteral("{G") + GetLegalReferencePrefix(Section) + Number + u'}';
}

void Legend(std::initializer_list<const char *> Lines) {
  Line(QStringLiteral("kde"), kParLegend);
  for (const char *l : Lines)
    Line(QString::fromUtf8(l));
  Line(QString(), kParStandard);
}

void WriteBuildingExplanation(bool Separate, const TDataOddilu &Section) {
  if (Separate) {
    Line(QStringLiteral("Směrná hodnota stavby se podle ") + Paragraph("13", Section) +
             QStringLiteral(" určí podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("SHS = DSHS + pp,"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("SHS\tsměrná hodnota stavby,"), kParLegend);
    Line(QStringLiteral("DSHS\tdílčí směrná hodnota stavby,"));
    Line(QStringLiteral("pp\tpolohová přirážka pro stavby, které jsou samostatnou nemovitou věcí."));
    Line(QString(), kParStandard);
  }
  Line(QStringLiteral("Dílčí směrná hodnota stavby se podle ") + Paragraph("14", Section) +
           QStringLiteral(" určí podle vzorce"),
       kParStandard);
  Line(QString(), kParIndent);
  Line(QStringLiteral("DSHS = {E zp{Di} x UZC,"));
  Legend({"DSHS\tdílčí směrná hodnota stavby,", "zp{Di}\tzastavěná plocha i-tého podlaží stavby,",
          "UZC\tupravená základní cena zastavěné plochy podlaží."});
  Line(QStringLiteral("Upravená základní cena zastavěné plochy podlaží se určí podle vzorce"));
  Line(QString(), kParIndent);
  Line(QStringLiteral("UZC = ZC x I x s,"));
  Legend({"UZC\tupravená základní cena zastavěné plochy podlaží,", "ZC\tzákladní cena zastavěné plochy podlaží,",
          "I\tindex cenového porovnání,", "s\tkoeficient stáří stavby."});
}

void WriteUnitExplanation(const TDataOddilu &Section) {
  Line(QStringLiteral("Směrná hodnota jednotky se podle ") + Paragraph("15", Section) +
           QStringLiteral(" určí podle vzorce"),
       kParStandard);
  Line(QString(), kParIndent);
  Line(QStringLiteral("SHJ = {E DSH{DB} + {E DSH{DG} + {E DSH{DS} + {E DSH{DK} + {E PSHP{DkJ},"));
  Legend({"SHJ\tsměrná hodnota jednotky,", "DSH{DB}\tdílčí směrná hodnota bytu,",
          "DSH{DG}\tdílčí směrná hodnota nebytového prostoru garáže,",
          "DSH{DS}\tdílčí směrná hodnota nebytového prostoru sklepu,",
          "DSH{DK}\tdílčí směrná hodnota nebytového prostoru komory,",
          "PSHP{DkJ}\tpodíl směrné hodnoty pozemku, který je součástí jednotky, nebo který je s ní spojený."});
  Line(QStringLiteral("Dílčí směrná hodnota bytu, nebytového prostoru garáže, sklepu nebo komory se podle ") +
       Paragraph("16", Section) + QStringLiteral(" určí podle vzorce"));
  Line(QString(), kParIndent);
  Line(QStringLiteral("DSH = v x UZC,"));
  Legend({"DSH\tdílčí směrná hodnota bytu, nebytového prostoru garáže, sklepu nebo komory,",
          "v\tvýměra podlahové plochy bytu, nebytového prostoru garáže, sklepu nebo komory,",
          "UZC\tupravená základní cena podlahové plochy bytu, nebytového prostoru garáže, sklepu nebo komory."});
  Line(QStringLiteral("Upravená základní cena podlahové plochy bytu, nebytového prostoru garáže, sklepu nebo komory se "
                      "určí podle vzorce"));
  Line(QString(), kParIndent);
  Line(QStringLiteral("UZC = ZC x I x s,"));
  Legend({"UZC\tupravená základní cena podlahové plochy bytu, nebytového prostoru garáže, sklepu nebo komory,",
          "ZC\tzákladní cena podlahové plochy bytu, nebytového prostoru garáže, sklepu nebo komory,",
          "I\tindex cenového porovnání,", "s\tkoeficient stáří stavby."});
}

// The region and location of the item, written as its location line and
// checked against the section's cadastral area.
struct TPlace {
  int Region = 0;
  int Location = 0;
};

// The numeric codes go back to the caller for the price lookups, while the texts go into the
// report and the cadastral check.
TPlace WritePlace(int Position, const char *Heading, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  TPlace place{ReadFieldInteger(e, B::PolohaA), ReadFieldInteger(e, B::PolohaB)};
  const QString region = ReadFieldText(e, B::PolohaA);
  const QString location = ReadFieldText(e, B::PolohaB);
  Line(QString::fromUtf8(Heading), kParStandard);
  Line(QString());
  Line(QStringLiteral("Poloha\t{B") + EscapeMarkupText(place.Region == 0 ? location : region + u' ' + location) + u'}',
       kParTab1200);
  Line(QString(), kParStandard);
  CheckBuildingPositionInCadastralArea(Section, region, location, Position);
  return place;
}

// The age coefficient s with its lines.
double WriteAgeCoefficient(const TDataOddilu &Section) {
  Line(QStringLiteral("{BVýpočet koeficientu stáří stavby}"));
  Line(QString());
  const double stored = ReadFieldNumber(Engine(), B::Stari);
  const int age = GetAgeFromYearOrAge(Section, stored);
  QString text;
  FormatBuildingAge(Section, QString(), text, stored);
  Line(QStringLiteral("Stáří stavby\t") + text, kParTab1200);
  Line(QString(), kParStandard);
  // Rounded first, then held at the lowest value: 30 years give 1 - 0.005 x 30 = 0.85, while 100
  // years would give 0.5 and are raised to 0.6.
  const double s = std::max(kLowestAgeCoefficient, RoundToDecimals(3, 1 - kAgeFactor * age));
  Line(QStringLiteral("s = 1 - ") + N(kAgeFactor, 3, 2) + QStringLiteral(" x ") + QString::number(age) +
           QStringLiteral(" = ") + N(s, 3, 2) + QStringLiteral("\tkoeficient stáří stavby"),
       kParTab3000);
  Line(QString(), kParStandard);
  Line(QString());
  return s;
}

// The texts by which the building and the unit tell that the plot's value
// could not be found.
struct TPlotSearchTexts {
  // Cycle is plain text for the warning, Undetermined a finished report line with markup, which is
  // why the caller builds it with its own symbol and a zero amount.
  const char *Cycle;
  QString Undetermined;
};

// JSHP of the plot under the item at Own, from the item holding its data;
// false (with the red line and the warning) when that item cannot be found.
// Separate: a holder that is not a separate thing has no plot value.
bool PlotUnitGuidelineValue(int Own, bool Separate, const TPlotSearchTexts &Texts, const TPlotCoefficientBands &Bands,
                            double &Jshp, const TDataOddilu &Section) {
  // Follows the references from Own to the item that holds plot data, takes the value there and
  // makes Own the current table again on each return, and also when the plot calculation raises.
  // Callers may therefore go on reading their own fields after the call.
  TVAIOEngine &e = Engine();
  Jshp = 0;
  QList<int> visited;
  int holder = Own;
  int tag = 0;
  // Ends at an item that holds its own data or cannot be opened. If item 5 refers to 3 and 3 has
  // its own data, the loop stops with holder = 3; if 3 referred back to 5, the third pass would
  // find 5 in visited and report the cycle instead of running on forever.
  for (;;) {
    if (visited.contains(holder)) {
      // The message names the current table's item: the one being priced.
      OpenTableGetTag(Own);
      WarnAboutItem(QString::fromUtf8(Texts.Cycle), tzChyba, Own);
      Line(Texts.Undetermined, kParTab1200);
      Line(QString(), kParStandard);
      return false;
    }
    visited.append(holder);
    tag = OpenTableGetTag(holder);
    if (tag == 0 || !ReadFieldChecked(e, B::PouzitOdkazy))
      break;
    holder = e.FindTableByID(e.ReadInteger(kItemReferencesIdent, -1, 0, kPlotDataEntry));
  }
  if (tag == 0) {
    OpenTableGetTag(Own);
    Line(Texts.Undetermined, kParTab1200);
    Line(QString(), kParStandard);
    WarnAboutItem(QStringLiteral("odkaz na položku s pozemkem nenalezen !"), tzChyba, Own);
    return false;
  }

  const bool other = holder != Own;
  const QString holderName = EscapeMarkupText(e.ReadText(kItemNameIdent, QString()));
  // A value of 0 counts as found here: the function returns true, and the surcharge comes out as 0
  // without a warning. A building asks with Separate set when it is a separate thing itself, so
  // this concerns a holder reached by reference.
  if (Separate && !ReadFieldChecked(e, B::SamostatnaVec)) {
    Jshp = 0;
  } else if (ReadFieldChecked(e, B::CenovaMapa)) {
    // A plot in the price map has its price per m2 entered in the item, so no coefficients are
    // applied. The line is written here for own data only; a referred holder gets its line further
    // down.
    Jshp = ReadFieldNumber(e, B::ZCCenovaMapa);
    if (!other) {
      Line(QString());
      Line(QStringLiteral("JSHP = {B") + M(Jshp, 2) + U(5, Section) + QStringLiteral("}\tcenová mapa obce"),
           kParTab3000);
      Line(QString(), kParStandard);
    }
  } else {
    // With another holder, the plot's derivation is kept out of this item's text while its value
    // is computed. The guard restores the flag at the end of this block, after the JSHP = UZC
    // line, so that line too is left out for another holder.
    const TValueGuard<bool> suppress(SuppressReportText);
    if (other)
      SuppressReportText = true;
    try {
      Jshp = GuidelineValueUrbanisedPlot(holder, Bands, Section);
    } catch (...) {
      // The plot calculation has opened the holder's table, so an exception would leave that one
      // current; the handler returns to Own and passes the exception on.
      OpenTableGetTag(Own);
      throw;
    }
    Line(QStringLiteral("JSHP = UZC"));
    Line(QString(), kParStandard);
  }
  if (other) {
    Line(QStringLiteral("JSHP = {B") + M(Jshp, 2) + U(5, Section) + QStringLiteral("}\tJSHP položky \"") + holderName +
             u'"',
         kParTab3000);
    Line(QString(), kParStandard);
  }
  OpenTableGetTag(Own);
  return true;
}

// SHS = DSHS + pp of a building that is a separate immovable thing.
double WriteLocationSurcharge(int Position, double Dshs, const TPlotCoefficientBands &Bands,
                              const TDataOddilu &Section) {
  // Adds pp to Dshs and returns the sum; when the plot cannot be found, the value stays Dshs and
  // the report shows the red line instead.
  Line(QString());
  Line(QStringLiteral("{BVýpočet polohové přirážky pp samostatné nemovité věci}"));
  Line(QString());
  if (FirstUseOrReferComputation(50, QStringLiteral("polohové přirážky pp"), kParStandard)) {
    Line(QStringLiteral("Polohová přirážka pro stavby, které jsou samostatnou nemovitou věcí, se určí podle vzorce"),
         kParStandard);
    Line(QString(), kParIndent);
    Line(QStringLiteral("pp = JSHP x ") + N(kSurchargeFactor, 1, 2) + QStringLiteral(" x zp{D1},"));
    Line(QStringLiteral("kde"), kParLegend);
    Line(QStringLiteral("pp\tpolohová přirážka pro stavby, které jsou samostatnou nemovitou věcí,"));
    Line(QStringLiteral("JSHP\tjednotková směrná hodnota urbanizovaného pozemku, na kterém je stavba zřízena,"));
    Line(QStringLiteral("zp{D1}\tzastavěná plocha prvního nadzemního podlaží stavby."));
    Line(QString(), kParIndent);
  }
  double jshp = 0;
  const TPlotSearchTexts texts{"cyklická závislost mezi položkami s odkazy na pozemek pod stavbou !",
                               QStringLiteral("pp = {R") + N(0, 2, 2) + U(0, Section) +
                                   QStringLiteral("}\tpp nelze stanovit")};
  if (!PlotUnitGuidelineValue(Position, true, texts, Bands, jshp, Section))
    return Dshs;

  TVAIOEngine &e = Engine();
  double zp1 = 0;
  const int rows = StoredListCount(e, kBuiltUpAreaTableIdent, 0);
  // Sums the first above-ground floor from the built-up areas. Row 0 is skipped, a row without an
  // area does not count, and the default -1 keeps a row with no floor code from passing for floor
  // 0. Each area is rounded before it is added, e.g. 50.126 + 30 gives 50.13 + 30 = 80.13.
  for (int r = 1; r < rows; ++r)
    if (!e.ReadText(kBuiltUpAreaTableIdent, QString(), 3, r).isEmpty() &&
        e.ReadDouble(kBuiltUpAreaTableIdent, -1, 0, r) == kFirstFloorCode)
      zp1 += RoundToDecimals(2, e.ReadDouble(kBuiltUpAreaTableIdent, 0, 3, r));
  Line(QStringLiteral("zp{D1} = {B") + N(zp1, 2, 2) + U(2, Section) + QStringLiteral("}\tzastavěná plocha 1. NP"),
       kParTab3000);
  Line(QString(), kParStandard);
  // With JSHP 1000 and 80 m2 this is 0.4 x 1000 x 80 = 32000. With JSHP 0 or no matching floor the
  // surcharge is 0 and the lines are still written.
  const double pp = RoundToDecimals(2, kSurchargeFactor * jshp * zp1);
  Line(QStringLiteral("Polohová přirážka pp\t") + N(jshp, 2, 2) + U(5, Section) + QStringLiteral(" x ") +
           N(kSurchargeFactor, 1, 2) + QStringLiteral(" x ") + N(zp1, 2, 2) + U(2, Section) + QStringLiteral(" = {B") +
           M(pp, 2) + U(0, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParStandard);
  const double shs = Dshs + pp;
  Line(QStringLiteral("Směrná hodnota stavby SHS\t") + N(Dshs, 2, 2) + U(0, Section) + QStringLiteral(" + ") +
           N(pp, 2, 2) + U(0, Section) + QStringLiteral(" = {B") + M(shs, 2) + U(0, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParStandard);
  return shs;
}

// The parts of a unit in the order of its value.
enum TUnitPart { upFlat, upGarage, upCellar, upBoxRoom, upPlot, upPartCount };

// One row per kind of space that is priced as area x UZC; FloorKind ties it to the stored
// floor-area rows, the other fields are the report's texts.
struct TUnitPartTexts {
  int FloorKind;
  const char *Heading;
  const char *UzcText;
  const char *Caption;
  const char *Label;
};

constexpr TUnitPartTexts kUnitParts[upPlot] = {
    {J::kByt, "{BVýpočet dílčí směrné hodnoty bytu DSH{DB}}", "}\tupravená ZC podlahové plochy bytu",
     "Podlahová plocha bytu", "Dílčí směrná hodnota bytu DSH{DB}\t"},
    {J::kGaraz, "{BVýpočet dílčí směrné hodnoty garáže DSH{DG}}", "}\tupravená ZC podlahové plochy garáže",
     "Podlahová plocha garáže", "Dílčí směrná hodnota garáže DSH{DG}\t"},
    {J::kSklep, "{BVýpočet dílčí směrné hodnoty sklepu DSH{DS}}", "}\tupravená ZC podlahové plochy sklepu",
     "Podlahová plocha sklepu", "Dílčí směrná hodnota sklepu DSH{DS}\t"},
    {J::kKomora, "{BVýpočet dílčí směrné hodnoty komory DSH{DK}}", "}\tupravená ZC podlahové plochy komory",
     "Podlahová plocha komory", "Dílčí směrná hodnota komory DSH{DK}\t"},
};
constexpr int kPlotFloorKind = J::kPozemek;
constexpr char kPlotShareLabel[] = "Podíl směrné hodnoty pozemku PSHP{DkJ}\t";

// Which parts the floor-area rows with a computed area name.
std::array<bool, upPartCount> PresentParts() {
  TVAIOEngine &e = Engine();
  std::array<bool, upPartCount> present{};
  const int rows = StoredListCount(e, J::Plocha.Ident, 0);
  // Row 0 is skipped here as in the built-up areas. One row of a kind with an area is enough to
  // make the part present, and further rows of that kind set the same flag again.
  for (int r = 1; r < rows; ++r) {
    if (e.ReadText(J::Plocha.Ident, QString(), J::kSloupecPlocha, r).isEmpty())
      continue;
    const int kind = int(e.ReadDouble(J::Plocha.Ident, -1, J::kSloupecDruh, r));
    for (int p = 0; p < upPlot; ++p)
      if (kUnitParts[p].FloorKind == kind)
        present[size_t(p)] = true;
    if (kind == kPlotFloorKind)
      present[upPlot] = true;
  }
  return present;
}

} // namespace

// Finds the region and location under which the garage price is looked up, from the section's
// municipality instead of the unit's own location. Both results are set to 0 first and filled
// together at the end, so each early return leaves 0 and 0, and no caller sees a region without
// its location.
void GuidelineGaragePlace(int Region, const TDataOddilu &Section, int &GarageRegion, int &GarageLocation) {
  GarageRegion = 0;
  GarageLocation = 0;
  QString entry = Section.NazevVyjmenovane;
  if (Section.PouzitUpravy)
    entry += QStringLiteral(" do 1000000");
  TMunicipalityPlace place;
  if (!PlaceMunicipality(entry, place))
    return;
  const TStringList regions = RegionList();
  // Index of a name in the region list regardless of letter case, -1 when it is not there; 0 is a
  // valid hit, hence the tests for < 0.
  const auto find = [&regions](const QString &Name) {
    for (int i = 0; i < regions.Count(); ++i)
      if (regions.Strings(i).compare(Name, Qt::CaseInsensitive) == 0)
        return i;
    return -1;
  };
  // A municipality listed by its own name takes that entry; the others fall back to the region
  // they lie in.
  int region = find(place.Entry.Name);
  if (region < 0)
    region = find(place.Region);
  if (region < 0)
    return;
  // The location list stays that of the unit's region: the lists are
  // matched without refilling the second one.
  const TStringList zones = GuidelineLocationList(Region, kGuidelineByZone);
  QStringList lines;
  for (int i = 0; i < zones.Count(); ++i)
    lines << zones.Strings(i);
  const int location = LocationIndexForMunicipality(lines, place.Entry, Section.PocetObyvatel);
  if (location < 0)
    return;
  GarageRegion = region;
  GarageLocation = location;
}

double GuidelineValueBuilding(int Position, const TDataOddilu &Section) {
  return GuidelineValueBuilding(Position, BuildGuidelineLocationIndexBands, Section);
}

// Works down to DSHS and hands it to WriteLocationSurcharge when the building is a separate thing.
// The calls write the report as they compute, so moving one moves its paragraph as well.
double GuidelineValueBuilding(int Position, const TPlotCoefficientBands &Bands, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  TVAIOEngine &e = Engine();
  const bool separate = ReadFieldChecked(e, B::SamostatnaVec);
  if (FirstUseOrReferPriceDerivation(kGuidelineBuildingKind, QStringLiteral("stavby"), kParStandard))
    WriteBuildingExplanation(separate, Section);

  const TPlace place = WritePlace(Position, "{BCharakteristika stavby}", Section);
  const int type = ReadFieldInteger(e, B::Druh);
  const double zc = RequireGuidelineBuildingUnitValue(place.Region, place.Location, type);
  // The building types 0 to 2 have consecutive annexes, so type 1 asks for 28 + 1 = 29; for
  // another type the number stays empty.
  const QString annex = type >= 0 && type <= 2 ? GetAnnexNumber(Section, 28 + type) : QString();
  Line(QStringLiteral("ZC = {B") + M(zc, 2) + U(5, Section) +
           QStringLiteral("}\tzákladní cena podle přílohy č.\u00a0") + annex,
       kParTab3000);
  Line(QString(), kParStandard);
  Line(QString());

  Line(QStringLiteral("{BVýpočet indexu cenového porovnání}"));
  Line(QString());
  const double index =
      ComputePriceComparisonIndex(Section, Position, Position, kBuildingParametersIdent, true, false, -1);
  const double s = WriteAgeCoefficient(Section);

  const int p = CalcPrecision;
  // UZC is rounded before it meets the area, so that DSHS follows from the printed figure: 10000 x
  // 1.05 x 0.85 = 8925, and 100 m2 give 892500.
  const double uzc = RoundToDecimals(p, zc * index * s);
  Line(QStringLiteral("UZC = ") + M(zc, 2) + U(5, Section) + QStringLiteral(" x ") + N(index, p, 2) +
       QStringLiteral(" x ") + N(s, p, 2) + QStringLiteral(" = {B") + M(uzc, p) + U(5, Section) +
       QStringLiteral("}\r"));
  const double zp = WriteBuiltUpAreaTable(Section);
  const double dshs = RoundToDecimals(2, uzc * zp);
  Line(QStringLiteral("Dílčí směrná hodnota stavby DSHS\t") + N(zp, 2, 2) + U(2, Section) + QStringLiteral(" x ") +
           M(uzc, p) + U(5, Section) + QStringLiteral(" = {B") + M(dshs, 2) + U(0, Section) + u'}',
       kParPriceLine);
  Line(QString(), kParStandard);
  const double shs = separate ? WriteLocationSurcharge(Position, dshs, Bands, Section) : dshs;
  // The share covers the surcharge too, because it is taken from the complete value.
  return ApplyItemOwnershipShare(Position, shs, B::Podil, Section);
}

double GuidelineValueUnit(int Position, const TDataOddilu &Section) {
  return GuidelineValueUnit(Position, BuildGuidelineLocationIndexBands, Section);
}

// Base prices and indexes are gathered first for the parts the unit has, then the loop turns each
// into UZC and multiplies it by its area. The plot follows by its own rule, and the share is
// applied to the sum.
double GuidelineValueUnit(int Position, const TPlotCoefficientBands &Bands, const TDataOddilu &Section) {
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  if (FirstUseOrReferPriceDerivation(kGuidelineUnitKind, QStringLiteral("stavby"), kParStandard))
    WriteUnitExplanation(Section);
  // Decides which prices, indexes and sections are produced, so none is looked up for a part
  // without an area.
  const std::array<bool, upPartCount> present = PresentParts();

  const TPlace place = WritePlace(Position, "{BCharakteristika jednotky}", Section);
  double zcBsk = 0, zcG = 0;
  // Flat, cellar and box room share one base price, looked up under the kind of the flat; a unit
  // with just a cellar needs it too.
  if (present[upFlat] || present[upCellar] || present[upBoxRoom]) {
    zcBsk = RequireGuidelineUnitUnitValue(place.Region, place.Location, J::kByt);
    Line(QStringLiteral("ZC{DBSK} = {B") + M(zcBsk, 2) + U(5, Section) +
             QStringLiteral("}\tzákladní cena bytu, sklepu a komory podle přílohy č.\u00a0") +
             GetAnnexNumber(Section, 31),
         kParTab3000);
    Line(QString(), kParStandard);
  }
  // A garage is priced by the place of the municipality; the unit's region serves
  // GuidelineGaragePlace for the list of locations alone. When no place is found, 0 and 0 go to
  // the price lookup.
  if (present[upGarage]) {
    int region = 0, location = 0;
    GuidelineGaragePlace(place.Region, Section, region, location);
    zcG = RequireGuidelineUnitUnitValue(region, location, J::kGaraz);
    Line(QStringLiteral("ZC{DG} = {B") + M(zcG, 2) + U(5, Section) +
             QStringLiteral("}\tzákladní cena nebytového prostoru garáže podle přílohy č.\u00a0") +
             GetAnnexNumber(Section, 32),
         kParTab3000);
    Line(QString(), kParStandard);
  }
  Line(QString());

  // The descriptions and warnings of the indexes belong to the first one.
  bool first = true;
  // Clears the flag after each call, so it is true for whichever index comes first: a unit without
  // a flat gives it to the garage.
  const auto index = [&](const char *Heading, int Ident) {
    Line(QString::fromUtf8(Heading));
    Line(QString());
    const double i = ComputePriceComparisonIndex(Section, Position, Position, Ident, first, false, -1);
    first = false;
    return i;
  };
  // Indexes of absent parts stay 0; the loop over the parts skips those, so the zeros do not reach
  // a price.
  double iB = 0, iG = 0, iSK = 0;
  if (present[upFlat])
    iB = index("{BVýpočet indexu cenového porovnání pro byt}", J::ParametryBytu.Ident);
  if (present[upGarage])
    iG = index("{BVýpočet indexu cenového porovnání pro nebytový prostor garáže}", J::ParametryGaraze.Ident);
  // Cellar and box room share one index, computed once from the cellar's parameters.
  if (present[upCellar] || present[upBoxRoom])
    iSK = index("{BVýpočet indexu cenového porovnání pro nebytový prostor sklepu a komory}", J::ParametrySklepu.Ident);
  const double s = WriteAgeCoefficient(Section);

  const int p = CalcPrecision;
  const std::array<double, upPlot> zcOf{zcBsk, zcG, zcBsk, zcBsk};
  const std::array<double, upPlot> indexOf{iB, iG, iSK, iSK};
  std::array<double, upPartCount> value{};
  int written = 0;
  for (int part = 0; part < upPlot; ++part) {
    if (!present[size_t(part)])
      continue;
    const TUnitPartTexts &t = kUnitParts[part];
    Line(QString::fromUtf8(t.Heading));
    Line(QString());
    const double uzc = RoundToDecimals(p, zcOf[size_t(part)] * indexOf[size_t(part)] * s);
    Line(QStringLiteral("UZC = ") + M(zcOf[size_t(part)], 2) + U(5, Section) + QStringLiteral(" x ") +
             N(indexOf[size_t(part)], p, 2) + QStringLiteral(" x ") + N(s, p, 2) + QStringLiteral(" = {B") + M(uzc, p) +
             U(5, Section) + QString::fromUtf8(t.UzcText),
         kParPriceLine);
    Line(QString(), kParStandard);
    const double v = WriteFloorAreaTable(Section, t.FloorKind, QString::fromUtf8(t.Caption));
    value[size_t(part)] = RoundToDecimals(2, uzc * v);
    Line(QString::fromUtf8(t.Label) + N(v, 2, 2) + U(2, Section) + QStringLiteral(" x ") + M(uzc, p) + U(5, Section) +
             QStringLiteral(" = {B") + M(value[size_t(part)], 2) + U(0, Section) + u'}',
         kParPriceLine);
    Line(QString(), kParStandard);
    Line(QString());
    ++written;
  }
  if (present[upPlot]) {
    Line(QStringLiteral("{BVýpočet podílu směrné hodnoty pozemku PSHP{DkJ}}"));
    Line(QString());
    double jshp = 0;
    const TPlotSearchTexts texts{"cyklická závislost mezi položkami s odkazy na pozemek k jednotce !",
                                 QStringLiteral("PSHP{DkJ} = {R") + N(0, 2, 2) + U(0, Section) +
                                     QStringLiteral("}\tPSHP{DkJ} nelze stanovit")};
    // The result can be ignored, because jshp is 0 after a failure: the section is then completed
    // with a zero share below the red line. The unit's table is current again afterwards, as the
    // area table needs.
    PlotUnitGuidelineValue(Position, false, texts, Bands, jshp, Section);
    const double area = WriteFloorAreaTable(Section, kPlotFloorKind,
                                            QStringLiteral("Výměra spoluvlastnického podílu na pozemku k jednotce"));
    value[upPlot] = RoundToDecimals(2, jshp * area);
    Line(QString::fromUtf8(kPlotShareLabel) + N(area, 2, 2) + U(2, Section) + QStringLiteral(" x ") + M(jshp, p) +
             U(5, Section) + QStringLiteral(" = {B") + M(value[upPlot], 2) + U(0, Section) + u'}',
         kParPriceLine);
    Line(QString(), kParStandard);
    Line(QString());
    ++written;
  }
  // The parts are already rounded to two decimals, so the total equals the sum of the printed
  // lines; absent parts add 0.
  double shj = 0;
  for (double v : value)
    shj += v;
  // With a single part the recapitulation would repeat the line just written, so it is left out.
  if (written > 1) {
    Line(QStringLiteral("{BRekapitulace dílčích směrných hodnot}"));
    Line(QString());
    for (int part = 0; part < upPartCount; ++part)
      if (present[size_t(part)])
        Line(QString::fromUtf8(part == upPlot ? kPlotShareLabel : kUnitParts[part].Label) + M(value[size_t(part)], 2) +
                 U(0, Section),
             kParPriceLine);
    Line(QString());
  }
  Line(QStringLiteral("Směrná hodnota jednotky SHJ\t{B") + M(shj, 2) + U(0, Section) + u'}', kParPriceLine);
  Line(QString(), kParStandard);
  return ApplyItemOwnershipShare(Position, shj, J::Podil, Section);
}
