/*
 * Prices a valued property by comparison with sample properties and builds the factor lists used
 * for that comparison. A run reads the valued property from its own table, then opens each
 * referenced sample table, adjusts the sample's price by measures and factors, and writes the
 * result into the price grid. The factor grid and the price grid share one column layout, and a
 * sample is tied to its column by the table id kept in row 0 of the factor grid. The means come
 * after the sample loop, and the deviation marks come last because they compare each price with
 * the finished mean.
 */
#include "decree/uCenotvorneFaktory.h"

#include "decree/uHodnotyVzorku.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <cmath>
#include <functional>
#include <iterator>
#include <optional>
#include <set>

namespace {

// One row of a built-in factor set. The texts are plain C strings so that the sets can be
// constexpr; BuildFactors turns them into QString. The field order matters, because the tables
// below fill the fields by position.
struct TFaktorRow {
  int ID;
  int Skupina;
  const char *Faktor;
  const char *Popis;
  double Mez;
};

// The name of ID 11 is completed by the wording of the sale or the rent, and
// ID 32 has a wider limit for the rent (kRentOperatingCostsLimit).
constexpr const char *kOtherInfluences = "Ostatní vlivy ";
constexpr double kRentOperatingCostsLimit = 0.25;

constexpr const char *kMarketSituation = "Situace na trhu s nemovitostmi";
constexpr const char *kMarketSituationHint =
    "Souvisí s časovým hlediskem, pokud se v místě radikálně změnil stav nabídky a poptávky.";
constexpr const char *kLandOtherInfluencesHint = "Např. zatížení zástavním právem, věcná břemena, spoluvlastnictví, "
                                                 "prodej pouze podílu na pozemku, převod hypotéky apod.";

// ID is unique only within one set: 22 is missing here, and in the flat and land sets it names
// different factors. Code that looks a factor up by ID must know which set it came from. Skupina
// decides which factors are added together before the groups are multiplied.
constexpr TFaktorRow kBuildingFactors[] = {
    {10, 1, kMarketSituation, kMarketSituationHint, 0.1},
    {11, 1, kOtherInfluences,
     "Např. odkup i hypotékou, nesplacená anuita při družstevním vlastnictví, zatížení zástavním právem, věcná "
     "břemena, spoluvlastnictví, prodej pouze podílu na nemovitosti apod.",
     0.2},
    {20, 2, "Umístění v rámci mikroregionu",
     "Mikroregionem se rozumí např. město, přirozená část okresu, obec apod., záleží v jakém okruhu od posuzované "
     "nemovitosti jsou vzorky vybrány. Náleží sem vlivy polohy v obci, místní obliba, vzdálenost do místního centra "
     "apod.",
     0.4},
    {21, 2, "Ostatní místní vlivy",
     "Např. přímý vliv okolí (nevhodná okolní zástavba - staré průmyslové objekty, hlučná komunikace, skládka, apod. "
     "oproti vilové zástavbě, parky apod.), umístění z hlediska životního prostředí, dopravní dostupnost vč. "
     "hromadné dopravy a možnosti parkování, dále dostupnost služeb, obchodů, kultury apod. v místě, vliv sousedů a "
     "pověst místních obyvatel, vztah k zaměstnanosti v blízkém okolí a časová či dopravní dostupnost, dojíždění za "
     "prací apod.",
     0.2},
    {30, 3, "Konstrukční provedení",
     "Vliv typu konstrukce na celkovou životnost stavby, úroveň zateplení, způsob vytápění, napojení na inženýrské "
     "sítě apod.",
     0.1},
    {31, 3, "Dispoziční řešení",
     "Např. možnost univerzálního využití, ekonomická versus neekonomická stavba z možnosti hlediska využití "
     "obestavěného prostoru (např. velké komunikační a schodišťové prostory apod.)",
     0.1},
    {32, 3, "Provozní náklady, možnosti ekonom. využití",
     "Vliv nákladů provozu stavby z hlediska energií a dalších provozních nákladů, pozor na souběh podobných "
     "hodnocení v předchozích faktorech (zateplení, velké nevyužitelné prostory apod.), v případě pronajímaných "
     "nemovitostí porovnání ročních výnosů (pozor na vzájemnou velikost užitných ploch) apod.",
     0.1},
    {33, 3, "Stavebně technický stav",
     "Posouzení další ekonomické životnosti stavby, vliv nutných oprav na případné zprovoznění, vždy ve vztahu "
     "vzorek versus oceňovaná nemovitost",
     0.1},
    {34, 3, "Vliv příslušenství",
     "Srovnatelnost velikosti a kvality příslušenství - např. garáže, dílny, kvalitní venkovní úpravy, bazén apod.",
     0.1},
};

// IDs 11 and 32 must keep their meaning from the building set, since ApplyWording changes both
// sets by these numbers.
constexpr TFaktorRow kFlatFactors[] = {
    {10, 1, kMarketSituation, kMarketSituationHint, 0.1},
    {11, 1, kOtherInfluences,
     "Např. zatížení zástavním právem, věcná břemena, spoluvlastnictví, prodej pouze podílu na nemovitosti, převod "
     "hypotéky apod.",
     0.2},
    {20, 2, "Poloha v rámci obce", "Umístění z hlediska atraktivity bydlení.", 0.4},
    {21, 2, "Poloha v rámci domu", "Přízemí, vyšší patra bez výtahu, výhled z bytu, oslunění apod.", 0.2},
    {22, 2, "Přímý vliv okolí", "Např. problematické okolí v blízkosti ulice nebo přímo nevhodní sousedé apod.", 0.2},
    {23, 2, "Možnost parkování",
     "Parkování v domě, vyhrazené stání, možnost parkování na ulici, případně omezené a nebo vůbec", 0.2},
    {24, 2, "Dopravní dostupnost",
     "Dopravní dostupnost do centra obce, obchodního centra a do zaměstnání, dostupnost MHD a její frekvence apod.",
     0.2},
    {25, 2, "Infrastruktura v okolí", "Obchody, služby, školy, sportoviště, parky apod.", 0.2},
    {30, 3, "Konstrukční provedení",
     "Vliv typu konstrukce domu na celkovou životnost bytu, úroveň zateplení, způsob vytápění, napojení na "
     "inženýrské sítě apod.",
     0.1},
    {31, 3, "Dispoziční řešení", "Např. možnost přestavby apod.", 0.1},
    {32, 3, "Provozní náklady, možnosti ekonom. využití",
     "Vliv nákladů provozu bytu z hlediska energií a dalších provozních nákladů, pozor na souběh podobných "
     "hodnocení v předchozích faktorech.",
     0.1},
    {33, 3, "Stavebně technický stav",
     "Posouzení další ekonomické životnosti stavby bytu a domu, vliv nutných oprav na případné zprovoznění, vždy ve "
     "vztahu vzorek versus oceňovaná nemovitost.",
     0.1},
    {34, 3, "Vliv příslušenství",
     "Srovnatelnost velikosti a kvality příslušenství - např. garážové stání, sklepy, komory, dílny, kvalitní "
     "venkovní úpravy, bazén apod.",
     0.1},
    {35, 3, "Zátěže a závady",
     "Míněny jsou ostatní fyzické závady (pokud se vyskytují), právní závady jsou již zohledněny ve skupině č. 1.",
     0.1},
};

// ID 11 carries its full name here because the land sets do not pass through ApplyWording. Putting
// kOtherInfluences in its place would leave the name without its ending.
constexpr TFaktorRow kBuildingLandFactors[] = {
    {10, 1, kMarketSituation, kMarketSituationHint, 0.1},
    {11, 1, "Ostatní vlivy prodeje", kLandOtherInfluencesHint, 0.2},
    {20, 2, "Poloha", "Nutno posuzovat vždy dle možnosti využití a zastavitelnosti.", 0.1},
    {21, 2, "Vztah k územnímu plánu",
     "Možnost nejlepšího a nejvyššího využití (z hlediska zastavitelnosti), na druhou stranu rozpor v užívání s "
     "platným ÚP.",
     0.2},
    {22, 2, "Velikost, tvar a konfigurace", "Vzhledem k druhu zástavby.", 0.1},
    {23, 2, "Dopravní dostupnost a zainvestovanost pozemku",
     "Zohlednění možnosti příjezdu k pozemku dle způsobu využití, zasíťování či dostupnost jednotlivých sítí apod.",
     0.1},
    {24, 2, "Vliv okolí",
     "V sousedství pozemků pro bydlení např. hlučná restaurace či diskotéka, tovární provoz s emisemi apod., naopak "
     "u pozemku pro výrobu se nachází např. bytová nebo rekr. výstavba.",
     0.1},
    {25, 2, "Zátěže na pozemku",
     "Např. ekologické, náletové dřeviny ale někdy i vzrostlé okrasné stromy, povodňové pásmo, ochrana ze zákona "
     "(CHKO, památková rezervace, biokoridory), stavební uzávěry, regulační limity, věcná břemena (pozor na kolizi s "
     "faktorem \"Ostatní vlivy prodeje\"), stavby k odstranění apod.",
     0.1},
};

constexpr TFaktorRow kFarmLandFactors[] = {
    {10, 1, kMarketSituation, kMarketSituationHint, 0.1},
    {11, 1, "Ostatní vlivy prodeje", kLandOtherInfluencesHint, 0.2},
    {20, 2, "Lokalita", "Z hlediska umístění, dopravní dostupnosti, přístupu a příjezdu přes okolní pozemky apod.",
     0.1},
    {21, 2, "Kvalita půdy", "U vzorku porovnat cenu s dostupným kódem BBEJ nebo průměrnou bonitou k.ú., SLT apod.",
     0.1},
    {22, 2, "Velikost a tvar pozemku",
     "Ucelené pozemky s větší výměrou mají vyšší hodnotu oproti tvarově nevhodným, roztříštěným apod.", 0.1},
    {23, 2, "Možnost čerpání dotací", "Zařazení do seznamu PUFL apod., nedotované pozemky výrazně ztrácí na hodnotě.",
     0.25},
    {24, 2, "Možnost změny užívání",
     "Např. pozemek na hranici zastavitelného území, kdy v budoucnu není vyloučena změna územního plánu nebo již "
     "dokonce navazuje na stavební funkční celky. Dále se může jednat např. o pozemky připravované pro těžbu apod.",
     2.0},
    {25, 2, "Zátěže na pozemku",
     "Např. ekologické, náletové dřeviny, povodňové pásmo, ochrana ze zákona (CHKO, rezervace apod.), věcná břemena "
     "(pozor na kolizi s faktorem \"Ostatní vlivy prodeje\"), ",
     0.25},
};

// Replaces whatever the list held, so a repeated build does not double the rows. N is deduced from
// the array, so a row added to a table needs no count to be changed. The texts are UTF-8 and must
// be decoded as such to keep their accents.
template <std::size_t N> void BuildFactors(const TFaktorRow (&Rows)[N], TCenotvorneFaktory &Factors) {
  Factors.clear();
  Factors.reserve(int(N));
  for (const TFaktorRow &row : Rows)
    Factors.append({row.ID, row.Skupina, QString::fromUtf8(row.Faktor), QString::fromUtf8(row.Popis), row.Mez});
}

// The rent and sale wordings of the building and flat sets.
void ApplyWording(bool ForRent, TCenotvorneFaktory &Factors) {
  for (TCenotvornyFaktor &f : Factors) {
    // The ending is appended, so this must run once on a freshly built list: a second run would
    // give "Ostatní vlivy nájmunájmu".
    if (f.ID == 11)
      f.Faktor += ForRent ? QStringLiteral("nájmu") : QStringLiteral("prodeje");
    else if (f.ID == 32 && ForRent)
      f.Mez = kRentOperatingCostsLimit;
  }
}

// Sample columns are 2, 4, 6 and so on, each followed by a companion column; columns 0 and 1 hold
// the group and the factor. Loops over samples therefore start here and step by 2.
constexpr int kFirstSampleCol = 2;
// The built-in sets use groups 1 to 3, but a row can carry any group up to this number. A group
// without rows sums to 0 and leaves the coefficient as it is.
constexpr int kGroupCount = 5;

// Resource texts of the price strip's caption and of the column check.
constexpr int kBuildingValueCaptionText = 65056;
constexpr int kLandValueCaptionText = 65057;
constexpr int kFlatValueCaptionText = 65058;
constexpr int kRentCaptionText = 65059;
constexpr int kColumnCountsDifferText = 65060;

// The land plots table: the land value is the sum of the rows' prices, the
// area the sum of their areas; a row without a price per m2 counts in neither.
struct TPlots {
  double Value = 0;
  double Area = 0;
};

// Reads the table that the engine has open at the moment, so the caller must open the right one
// first. Row 0 is skipped, and a list of one row or none gives zero for both totals.
TPlots ReadPlots(TVAIOEngine &Engine) {
  constexpr int kPriceCol = 3;
  constexpr int kAreaCol = 4;
  TPlots plots;
  const int rows = StoredListCount(Engine, kPlotsTableIdent, 0);
  for (int r = 1; r < rows; ++r) {
    if (Engine.ReadText(kPlotsTableIdent, QString(), kPriceCol, r).isEmpty())
      continue;
    // The area is rounded before it is used, and each row's price is rounded to a whole number
    // before it is added. An area of 100.456 at 12.5 per m2 becomes 100.46 * 12.5 = 1255.75 and
    // counts as 1256, so rounding only the final sum could give another total.
    const double area = RoundToDecimals(2, Engine.ReadDouble(kPlotsTableIdent, 0, kAreaCol, r));
    plots.Area += area;
    plots.Value += RoundToDecimals(0, area * Engine.ReadDouble(kPlotsTableIdent, 0, kPriceCol, r));
  }
  return plots;
}

// The measures are the totals of their tables.
double ReadMeasure(TVAIOEngine &Engine, int Ident) { return Engine.ReadDouble(Ident, 0, -1, 0); }

// In a broker's opinion the factors of a market value count only when the
// samples are compared in detail; those of the usual rent always count, as
// its window shows them without a box to switch them off.
double EffectiveFactorCoefficient(const IMarketGrid &FactorGrid, int Col, bool DetailedComparison,
                                  bool BrokerDocument) {
  if (BrokerDocument && !DetailedComparison)
    return 1.0;
  return SampleFactorCoefficient(FactorGrid, Col);
}

// Usual rent items differ from market value items in three ways here: their factors always count,
// the land value is never separated, and the price strip gets the rent caption.
bool IsUsualRentItem(int ItemKind) { return ItemKind == kUsualRentFlatKind || ItemKind == kUsualRentRealEstateKind; }

// The valued property's switches, read from its table alone.
template <class TData>
void ReadSubjectSwitches(TVAIOEngine &Engine, int ItemKind, const TDataOddilu &Section, TData &Subject) {
  // The check is made at compile time, so one template serves data types with and without this
  // member. For a usual rent the switch is false without reading the table.
  if constexpr (requires { Subject.SeparateLandValue; })
    Subject.SeparateLandValue = ItemKind == kMarketRealEstateKind && Engine.ReadBoolean(kSeparateLandValueIdent, true);
  Subject.DetailedComparison = IsUsualRentItem(ItemKind) || Engine.ReadBoolean(kDetailedComparisonIdent, false);
  Subject.BrokerDocument = IsBrokerDocument(Section);
}

// The price, its adjustment and the weight belong to a sample; the valued
// property gives its measures alone.
template <class TData> void ReadSampleTerms(TVAIOEngine &Engine, TData &d) {
  d.Price = Engine.ReadDouble(kPriceIdent, 0);
  d.Adjustment = Engine.ReadDouble(kAdjustmentIdent, 0);
  // The stored number counts from 0 while the weight counts from 1, so a stored 0 means weight 1
  // and the sample still takes part in the weighted mean.
  d.Weight = Engine.ReadInteger(kSampleWeightIdent, 0) + 1;
}

// The order of Measures is bound to the stored measure choice, which AdjustedBuildingSamplePrice
// uses as an index: 0 usable area, 1 built-up area, 2 floor area, 3 enclosed volume. Reordering
// these lines would compare properties by the wrong measure.
TBuildingComparisonData ReadBuildingSubject(TVAIOEngine &Engine) {
  TBuildingComparisonData d;
  d.Measures[0] = ReadMeasure(Engine, kUsableAreaTableIdent);
  d.Measures[1] = ReadMeasure(Engine, kBuiltUpAreaTableIdent);
  d.Measures[2] = ReadMeasure(Engine, kFloorAreaTableIdent);
  d.Measures[3] = ReadMeasure(Engine, kEnclosedVolumeTableIdent);
  return d;
}

TLandComparisonData ReadLandSubject(TVAIOEngine &Engine) {
  TLandComparisonData d;
  d.Area = ReadPlots(Engine).Area;
  return d;
}

TFlatComparisonData ReadFlatSubject(TVAIOEngine &Engine) {
  TFlatComparisonData d;
  d.UsableArea = ReadMeasure(Engine, kUsableAreaTableIdent);
  d.FloorArea = ReadMeasure(Engine, kFloorAreaTableIdent);
  return d;
}

// The functions that make ComputeSamplePrices work for one kind of property. Price takes the
// valued property first and the sample second; both have the same type, so the compiler will not
// notice a swap.
template <class TData> struct TFamily {
  std::function<TData(TVAIOEngine &)> ReadSubject;
  std::function<TData(TVAIOEngine &)> Read;
  std::function<double(const IMarketGrid &, int, const TData &, const TData &)> Price;
};

// The common run behind the public Compute functions. The engine reads from the table opened last,
// so everything needed from the valued property is read before the loop opens the first sample.
// The item's table is not opened again at the end, so a caller that goes on reading from it should
// open it itself.
template <class TData>
void ComputeSamplePrices(int ItemKind, const QString *Caption, const TFamily<TData> &Family, IMarketItemWindow &Window,
                         IMarketGrid &FactorGrid, IMarketGrid &PriceGrid, TMarketEvaluation &Result, bool StoreFirst,
                         const TDataOddilu &Section) {
  // Checked before anything is stored or changed, since one column number is used in both grids
  // below.
  if (FactorGrid.ColCount() != PriceGrid.ColCount())
    throw Exception(ResourceText(kColumnCountsDifferText));
  // The data is read from the tables and not from the window, so edits not yet stored count only
  // when this is set.
  if (StoreFirst)
    Window.StoreItemWindow(false);
  if (Caption)
    PriceGrid.SetCells(1, 0, *Caption);

  // Clears the samples and means of an earlier run, as the loop only appends.
  Result = {};
  TVAIOEngine &engine = DM->IOEngine;
  int id = 0, next = 0;
  engine.OpenTable(Window.PoziceVSouboru(), id, next);
  TData subject = Family.ReadSubject(engine);
  ReadSubjectSwitches(engine, ItemKind, Section, subject);
  TStringList samples;
  // Each line gives a sample's name as its text and the id of its table as its object.
  ReadStringsFromTable(engine, kItemReferencesIdent, samples);

  double priceSum = 0;
  double weightedSum = 0;
  int weightSum = 0;
  std::set<int> unpriced;
  for (const TStringItem &line : samples.Items()) {
    // The entry is added before any check, so a sample that cannot be priced still appears in the
    // result. TableFound, Column and Priced show how far it got: a missing table stops it first,
    // then a missing column, then a price that is not above 0.
    TMarketSampleResult &r = Result.Samples.emplace_back();
    r.TableId = line.Object;
    r.Name = line.Text;
    const int position = engine.FindTableByID(line.Object);
    if (position < 0)
      continue;
    r.TableFound = true;
    engine.OpenTable(position, id, next);
    const TData sample = Family.Read(engine);
    r.Weight = sample.Weight;
    // The columns are tied to the samples by the ids of their tables, never
    // by the samples' order.
    r.Column = FindSampleColumn(FactorGrid, line.Object);
    if (r.Column < 0)
      continue;
    const int col = r.Column;
    // Kept for the result alone. Family.Price works out the same coefficient again from the same
    // inputs, so the two must go on using the same function.
    r.FactorCoefficient = EffectiveFactorCoefficient(FactorGrid, col, subject.DetailedComparison, subject.BrokerDocument);
    const double price = Family.Price(FactorGrid, col, subject, sample);
    r.Value = price;
    // The number is stored beside the formatted text because the marks are later worked out from
    // it, while the text carries the currency and any marks.
    PriceGrid.SetValues(col, 0, price);
    PriceGrid.SetCells(col, 0, FormatNumber(0, true, 2, price) + u' ' + GetCurrencyName(Section));
    // A price of 0 is no price: it would drag both means down.
    if (!(price > 0)) {
      // The negated test also catches NaN, which would spoil both sums. The column is remembered
      // so that the later pass leaves its text alone and adds no deviation marks.
      unpriced.insert(col);
      PriceGrid.SetCells(col, 0, PriceGrid.Cells(col, 0) + u' ' + QString::fromUtf8(kUnpricedSampleMark));
      continue;
    }
    r.Priced = true;
    priceSum += price;
    ++Result.PricedCount;
    weightedSum += sample.Weight * price;
    weightSum += sample.Weight;
  }
  // Both means are rounded to whole numbers and are 0 when nothing was priced. Prices of 100 with
  // weight 1 and 130 with weight 2 give a mean of 230 / 2 = 115 and a weighted mean of 360 / 3 =
  // 120.
  Result.Mean = Result.PricedCount > 0 ? RoundToDecimals(0, priceSum / Result.PricedCount) : 0;
  Result.WeightedMean = weightSum > 0 ? RoundToDecimals(0, weightedSum / weightSum) : 0;

  // This goes over the grid's columns and not over the samples, so a column left from before is
  // also compared with the new mean.
  for (int c = kFirstSampleCol; c < PriceGrid.ColCount(); c += 2) {
    if (unpriced.count(c))
      continue;
    // A column this run did not price keeps its text; the marks of an
    // earlier run are taken off so that they are not added twice.
    QString text = PriceGrid.Cells(c, 0);
    // Both marks can stand at the end, so they are taken off one at a time. Each is four
    // characters long, space included; a change to the texts in DeviationMarks must be made here
    // too.
    while (text.endsWith(QStringLiteral(" (-)")) || text.endsWith(QStringLiteral(" (!)")))
      text.chop(4);
    PriceGrid.SetCells(c, 0, text + DeviationMarks(PriceGrid.Values(c, 0), Result.Mean));
  }
  // Uses the same value and mean as the grid pass, so the result and the strip show the same
  // marks.
  for (TMarketSampleResult &r : Result.Samples)
    if (r.Priced)
      r.Marks = DeviationMarks(r.Value, Result.Mean);
  PriceGrid.Repaint();
}

// Kind 0 takes the value caption of the property type and kind 1 the common rent caption. Other
// kinds give no text, and the callers then leave the strip's caption as it is.
std::optional<QString> KindCaption(std::uint8_t Kind, int ValueCaptionText) {
  if (Kind == 0)
    return ResourceText(ValueCaptionText);
  if (Kind == 1)
    return ResourceText(kRentCaptionText);
  return std::nullopt;
}

} // namespace

// Turns a percentage into a multiplier: -5 gives 0.95, 0 gives 1 and 10 gives 1.1.
double PriceAdjustment(double Adjustment) { return (100 + Adjustment) / 100; }

// The build must come before the wording, which changes the fresh rows in place.
void BuildBuildingPriceFactors(bool ForRent, TCenotvorneFaktory &Factors) {
  BuildFactors(kBuildingFactors, Factors);
  ApplyWording(ForRent, Factors);
}

void BuildFlatPriceFactors(bool ForRent, TCenotvorneFaktory &Factors) {
  BuildFactors(kFlatFactors, Factors);
  ApplyWording(ForRent, Factors);
}

void BuildBuildingLandPriceFactors(TCenotvorneFaktory &Factors) { BuildFactors(kBuildingLandFactors, Factors); }

void BuildFarmLandPriceFactors(TCenotvorneFaktory &Factors) { BuildFactors(kFarmLandFactors, Factors); }

// Sets up the factor rows and resets every sample's ratings to 0, so ratings already entered are
// lost. Row 0 is left untouched, which keeps the sample ids that FindSampleColumn looks for. Popis
// and Mez do not go into the grid; they stay with the list.
void FillPriceFactorGrid(IMarketGrid &Grid, const TCenotvorneFaktory &Factors) {
  Grid.SetRowCount(int(Factors.size()) + 1);
  for (int i = 0; i < Factors.size(); ++i) {
    const TCenotvornyFaktor &f = Factors[i];
    Grid.SetCells(0, i + 1, QString::number(f.Skupina));
    // The value is the group less one, which is the position of the group's text in
    // FactorGroupItems. SampleFactorCoefficient relies on the same shift, so group 1 is stored as
    // 0.
    Grid.SetValues(0, i + 1, f.Skupina - 1);
    Grid.SetCells(1, i + 1, f.Faktor);
    Grid.SetValues(1, i + 1, f.ID);
  }
  // The bound stops one column early because each pass also writes the companion at c + 1.
  for (int r = 1; r < Grid.RowCount(); ++r)
    for (int c = kFirstSampleCol; c < Grid.ColCount() - 1; c += 2) {
      Grid.SetCells(c, r, QStringLiteral("0"));
      Grid.SetValues(c, r, 0);
      Grid.SetCells(c + 1, r, QString());
      Grid.SetValues(c + 1, r, 0);
    }
}

// The texts "1" to "5" in order, so that an item's index is the group less one, as stored in
// column 0 of the factor grid.
QVector<QString> FactorGroupItems() {
  QVector<QString> items;
  for (int g = 1; g <= kGroupCount; ++g)
    items.append(QString::number(g));
  return items;
}

// Reads a sample in full from the table now open. It starts with the reader used for the valued
// property, so the measures of both stand at the same indexes, then adds what only a sample has.
// The land value is read whether or not it will be separated; AdjustedBuildingSamplePrice decides
// that.
TBuildingComparisonData ReadBuildingComparisonData(TVAIOEngine &Engine) {
  TBuildingComparisonData d = ReadBuildingSubject(Engine);
  d.MeasureChoice = Engine.ReadInteger(kMeasureChoiceIdent);
  ReadSampleTerms(Engine, d);
  d.LandValue = ReadPlots(Engine).Value;
  return d;
}

// Land has no measure choice, as it is compared by area alone.
TLandComparisonData ReadLandComparisonData(TVAIOEngine &Engine) {
  TLandComparisonData d;
  ReadSampleTerms(Engine, d);
  d.Area = ReadPlots(Engine).Area;
  return d;
}

TFlatComparisonData ReadFlatComparisonData(TVAIOEngine &Engine) {
  TFlatComparisonData d = ReadFlatSubject(Engine);
  d.MeasureChoice = Engine.ReadInteger(kMeasureChoiceIdent);
  ReadSampleTerms(Engine, d);
  return d;
}

// Returns the first sample column whose row 0 value, cut to a whole number, equals the id, or -1
// if there is none. Callers must test for -1 before using the result as a column.
int FindSampleColumn(const IMarketGrid &FactorGrid, int SampleId) {
  // Only the sample columns: a companion column's 0 must not pass for an id.
  for (int c = kFirstSampleCol; c < FactorGrid.ColCount(); c += 2)
    if (std::trunc(FactorGrid.Values(c, 0)) == SampleId)
      return c;
  return -1;
}

// Adds the percentages within a group and multiplies the groups. With -10 and +5 in group 1 and
// +20 in group 2 the coefficient is 0.95 * 1.2 = 1.14. A column of zeros gives 1, which leaves the
// price unchanged.
double SampleFactorCoefficient(const IMarketGrid &FactorGrid, int Col) {
  double coefficient = 1.0;
  for (int g = 1; g <= kGroupCount; ++g) {
    double sum = 0;
    for (int r = 1; r < FactorGrid.RowCount(); ++r)
      if (std::trunc(FactorGrid.Values(0, r)) == g - 1)
        sum += FactorGrid.Values(Col, r);
    // A group can take away the whole price but no more. Without this limit, sums of -150 and -120
    // would multiply to (-0.5) * (-0.2) = +0.1 and turn two heavy deductions into a positive
    // price.
    if (sum < -100)
      sum = -100;
    coefficient = (100 + sum) * coefficient / 100;
  }
  return coefficient;
}

// The sample's own measure choice picks the measure for both sides, so samples of one item may be
// compared by different measures. A choice outside the array passes 0 for both instead of reading
// past its end. The switches come from the valued property, as the sample's reader does not fill
// them.
double AdjustedBuildingSamplePrice(const IMarketGrid &FactorGrid, int Col, const TBuildingComparisonData &Subject,
                                   const TBuildingComparisonData &Sample) {
  const int m = Sample.MeasureChoice;
  const bool known = m >= 0 && m < int(std::size(Sample.Measures));
  return SampleValueRealEstate(Sample.Price, PriceAdjustment(Sample.Adjustment),
                               Subject.SeparateLandValue ? Sample.LandValue : 0, known ? Sample.Measures[m] : 0,
                               known ? Subject.Measures[m] : 0,
                               EffectiveFactorCoefficient(FactorGrid, Col, Subject.DetailedComparison, Subject.BrokerDocument));
}

double AdjustedLandSamplePrice(const IMarketGrid &FactorGrid, int Col, const TLandComparisonData &Subject,
                               const TLandComparisonData &Sample) {
  return SampleValueLand(Sample.Price, PriceAdjustment(Sample.Adjustment), Sample.Area, Subject.Area,
                         EffectiveFactorCoefficient(FactorGrid, Col, Subject.DetailedComparison, Subject.BrokerDocument));
}

double AdjustedFlatSamplePrice(const IMarketGrid &FactorGrid, int Col, const TFlatComparisonData &Subject,
                               const TFlatComparisonData &Sample) {
  double sampleMeasure = 0;
  double subjectMeasure = 0;
  // Flats use the numbering of the building measures, where 0 is usable area and 2 is floor area.
  // Any other choice leaves both measures at 0.
  if (Sample.MeasureChoice == 0) {
    sampleMeasure = Sample.UsableArea;
    subjectMeasure = Subject.UsableArea;
  } else if (Sample.MeasureChoice == 2) {
    sampleMeasure = Sample.FloorArea;
    subjectMeasure = Subject.FloorArea;
  }
  return SampleValueFlat(Sample.Price, PriceAdjustment(Sample.Adjustment), sampleMeasure, subjectMeasure,
                         EffectiveFactorCoefficient(FactorGrid, Col, Subject.DetailedComparison, Subject.BrokerDocument));
}

// Marks a price by its distance from the mean in either direction: over 10 % gives " (-)", over 15
// % adds " (!)". With a mean of 1000, a price of 1120 gets the first mark and 1200 gets both. With
// a mean of 0, any value other than 0 gets both.
QString DeviationMarks(double Value, double Mean) {
  const long double deviation = std::fabs(static_cast<long double>(Value) - Mean);
  QString marks;
  if (deviation > 0.1L * Mean)
    marks += QStringLiteral(" (-)");
  if (deviation > 0.15L * Mean)
    marks += QStringLiteral(" (!)");
  return marks;
}

// Picks the readers and the price function by item kind and returns the full result with its
// samples. The section is passed in, and it decides the currency and whether the broker's rules
// apply.
void ComputeMarketSamplePrices(int ItemKind, IMarketItemWindow &Window, IMarketGrid &FactorGrid, IMarketGrid &PriceGrid,
                               TMarketEvaluation &Result, bool StoreFirst, const TDataOddilu &Section) {
  // Only 0 or 1 can come out, so KindCaption always returns a text and the captions below can be
  // dereferenced without a check.
  const std::uint8_t captionKind = IsUsualRentItem(ItemKind) ? 1 : 0;
  switch (ItemKind) {
  case kMarketRealEstateKind:
  case kUsualRentRealEstateKind: {
    const std::optional<QString> caption = KindCaption(captionKind, kBuildingValueCaptionText);
    ComputeSamplePrices<TBuildingComparisonData>(
        ItemKind, &*caption, {ReadBuildingSubject, ReadBuildingComparisonData, AdjustedBuildingSamplePrice}, Window,
        FactorGrid, PriceGrid, Result, StoreFirst, Section);
    return;
  }
  case kMarketFlatKind:
  case kUsualRentFlatKind: {
    const std::optional<QString> caption = KindCaption(captionKind, kFlatValueCaptionText);
    ComputeSamplePrices<TFlatComparisonData>(ItemKind, &*caption,
                                             {ReadFlatSubject, ReadFlatComparisonData, AdjustedFlatSamplePrice}, Window,
                                             FactorGrid, PriceGrid, Result, StoreFirst, Section);
    return;
  }
  case kMarketLandKind: {
    const QString caption = ResourceText(kLandValueCaptionText);
    ComputeSamplePrices<TLandComparisonData>(ItemKind, &caption,
                                             {ReadLandSubject, ReadLandComparisonData, AdjustedLandSamplePrice}, Window,
                                             FactorGrid, PriceGrid, Result, StoreFirst, Section);
    return;
  }
  // Thrown before the window is stored or a grid is touched.
  default:
    throw Exception(QStringLiteral("Položka druhu %1 se neoceňuje porovnáním se vzorky !").arg(ItemKind));
  }
}

// Hands back the two means only and works on the current section. Any Kind other than 1 is
// computed as a market value, but only 0 and 1 set the caption, so the pointer must stay null for
// the rest.
void ComputeBuildingSamplePrices(std::uint8_t Kind, IMarketItemWindow &Window, IMarketGrid &FactorGrid,
                                 IMarketGrid &PriceGrid, double &Mean, double &WeightedMean, bool StoreFirst) {
  const std::optional<QString> caption = KindCaption(Kind, kBuildingValueCaptionText);
  TMarketEvaluation result;
  ComputeSamplePrices<TBuildingComparisonData>(
      Kind == 1 ? kUsualRentRealEstateKind : kMarketRealEstateKind, caption ? &*caption : nullptr,
      {ReadBuildingSubject, ReadBuildingComparisonData, AdjustedBuildingSamplePrice}, Window, FactorGrid, PriceGrid,
      result, StoreFirst, CurrentSection());
  Mean = result.Mean;
  WeightedMean = result.WeightedMean;
}

// The flat counterpart, with the same treatment of Kind; the two differ in the readers, the price
// function and the value caption.
void ComputeFlatSamplePrices(std::uint8_t Kind, IMarketItemWindow &Window, IMarketGrid &FactorGrid,
                             IMarketGrid &PriceGrid, double &Mean, double &WeightedMean, bool StoreFirst) {
  const std::optional<QString> caption = KindCaption(Kind, kFlatValueCaptionText);
  TMarketEvaluation result;
  ComputeSamplePrices<TFlatComparisonData>(Kind == 1 ? kUsualRentFlatKind : kMarketFlatKind,
                                           caption ? &*caption : nullptr,
                                           {ReadFlatSubject, ReadFlatComparisonData, AdjustedFlatSamplePrice}, Window,
                                           FactorGrid, PriceGrid, result, StoreFirst, CurrentSection());
  Mean = result.Mean;
  WeightedMean = result.WeightedMean;
}

// Land has no rent variant, so there is no Kind, and the call can go through
// ComputeMarketSamplePrices with a fixed item kind.
void ComputeLandSamplePrices(IMarketItemWindow &Window, IMarketGrid &FactorGrid, IMarketGrid &PriceGrid, double &Mean,
                             double &WeightedMean, bool StoreFirst) {
  TMarketEvaluation result;
  ComputeMarketSamplePrices(kMarketLandKind, Window, FactorGrid, PriceGrid, result, StoreFirst, CurrentSection());
  Mean = result.Mean;
  WeightedMean = result.WeightedMean;
}
