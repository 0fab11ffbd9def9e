/*
 * Writes the report part of a comparison with samples for five item kinds and returns the estimate
 * after the ownership share. One routine serves them all; a constant record per kind supplies the
 * texts, the family of measures and the rent flag. It prints the method and the valued property's
 * data, then a block per sample, then the weighted mean and the estimate. Field reads go to the
 * table the engine has open, so the order of opening and reading matters throughout: data of the
 * valued item is read before the sample tables are opened, and the item's table is reopened after
 * them.
 */
#include "engine/market/uTrzniPorovnani.h"

#include "decree/uPredpisy.h"
#include "engine/market/uObvyklaCena.h"
#include "engine/market/uOdstavceTrhu.h"
#include "engine/market/uPorovnaniVzorku.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uRozcestnik.h"
#include "engine/report/uVymery.h"
#include "engine/report/uZaverecnaCena.h"
#include "engine/report/uZnaceni.h"
#include "persistence/layout/uTrzniRozvrzeni.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"

using namespace ReportNotation;
using namespace MarketParagraphs;

namespace {

using LV = TPopisNemovitostiRozvrzeni;
using LT = TTrzniPorovnaniRozvrzeni;
using LS = TVzorekRozvrzeni;
using LH = TTrzniHodnotaRozvrzeni;

TVAIOEngine &Engine() { return DM->IOEngine; }

// Selects the characteristics to write and the measures to compare: House uses four measures, Flat
// the usable and floor areas, Land the areas of its plots.
enum class TFamily { House, Land, Flat };

// What differs between the kinds. The texts are UTF-8 literals, so the records can be constexpr;
// they pass through Utf8 when written.
struct TWriterKind {
  int Kind;
  TFamily Family;
  bool Rent;
  const char *Word;     // of the explanation's reference
  const char *Method;   // the method's paragraph
  const char *Formula;  // the formula up to the factor term
  const char *Subject;  // the measure of the valued property in the formula, "V{Dnem}"
  const char *Legend;   // the legend line of that measure without its final mark
  const char *Closing;  // the heading of the estimate
  const char *Estimate; // the label of the estimate
};

// Formula is empty because WriteMethod builds it, with or without the land term.
constexpr TWriterKind kRealEstate{
    kMarketRealEstateKind,
    TFamily::House,
    false,
    "nemovitosti",
    "Tržní hodnota oceňované nemovitosti se odhadne na základě porovnání s realizovanými nebo nabídkovými cenami "
    "obdobných (srovnatelných) nemovitostí – dále jen „vzorky“. Hodnota nemovitosti, propočtená dle konkrétního "
    "vzorku, se spočítá podle vzorce",
    "",
    "V{Dnem}",
    "V{Dnem}\tvýměra oceňované nemovitosti",
    "{BZávěrečný odhad tržní hodnoty oceňované nemovitosti}\r\n",
    "Odhad tržní hodnoty oceňované nemovitosti"};

constexpr TWriterKind kLand{
    kMarketLandKind,
    TFamily::Land,
    false,
    "pozemku",
    "Tržní hodnota oceňovaného pozemku se odhadne na základě porovnání s realizovanými nebo nabídkovými cenami "
    "obdobných (srovnatelných) pozemků – dále jen „vzorky“. Hodnota pozemku, propočtená dle konkrétního vzorku, se "
    "spočítá podle vzorce",
    "H{Dv} = C{Dvz} x K{Du} / V{Dvz} x V{Dpoz}",
    "V{Dpoz}",
    "V{Dpoz}\tvýměra oceňovaného pozemku",
    "{BZávěrečný odhad tržní hodnoty oceňovaného pozemku}\r\n",
    "Odhad tržní hodnoty oceňovaného pozemku"};

constexpr TWriterKind kFlat{
    kMarketFlatKind,
    TFamily::Flat,
    false,
    "bytu",
    "Tržní hodnota oceňovaného bytu se odhadne na základě porovnání s realizovanými nebo nabídkovými cenami obdobných "
    "(srovnatelných) bytů - dále jen „vzorky“. Hodnota bytu, propočtená dle konkrétního vzorku, se spočítá podle "
    "vzorce",
    "H{Dv} = C{Dvz} x K{Du} / V{Dvz} x V{Dbyt}",
    "V{Dbyt}",
    "V{Dbyt}\tvýměra oceňovaného bytu",
    "{BZávěrečný odhad tržní hodnoty oceňovaného bytu}\r\n",
    "Odhad tržní hodnoty oceňovaného bytu"};

// Shares the House family with kRealEstate, but the tests on kMarketRealEstateKind exclude it: no
// land is subtracted, no plots are listed and missing measures raise no warning.
constexpr TWriterKind kRentRealEstate{
    kUsualRentRealEstateKind,
    TFamily::House,
    true,
    "obvyklého nájemného",
    "Hodnota obvyklého nájemného nemovitosti se odhadne na základě porovnání s realizovanými nebo nabídkovými "
    "nájemnými obdobných (srovnatelných) nemovitostí – dále jen „vzorky“. Hodnota nájemného, propočtená dle "
    "konkrétního vzorku, se spočítá podle vzorce",
    "H{Dv} = N{Dvz} x K{Du} / V{Dvz} x V{Dnem}",
    "V{Dnem}",
    "V{Dnem}\tvýměra oceňované nemovitosti",
    "{BZávěrečný odhad obvyklého nájemného}\r\n",
    "Odhad obvyklého nájemného"};

constexpr TWriterKind kRentFlat{
    kUsualRentFlatKind,
    TFamily::Flat,
    true,
    "obvyklého nájemného",
    "Hodnota obvyklého nájemného bytu se odhadne na základě porovnání s realizovanými nebo nabídkovými nájemnými "
    "obdobných (srovnatelných) bytů - dále jen „vzorky“. Hodnota nájemného, propočtená dle konkrétního vzorku, se "
    "spočítá podle vzorce",
    "H{Dv} = N{Dvz} x K{Du} / V{Dvz} x V{Dbyt}",
    "V{Dbyt}",
    "V{Dbyt}\tvýměra oceňovaného bytu",
    "{BZávěrečný odhad obvyklého nájemného}\r\n",
    "Odhad obvyklého nájemného"};

QString Utf8(const char *Text) { return QString::fromUtf8(Text); }

// A stored comment (compressed rich text): with a leading empty line, or an
// empty line alone when there is none.
void WriteCommentOrEmptyLine(const QString &Stored) {
  if (Stored.isEmpty())
    Line(QString(), kParStandard);
  else
    WriteStoredComment(Stored, false);
}

// The flags must be the ones used for the samples' value lines, so that the general formula, its
// legend and the numbers below it show the same terms.
void WriteMethod(const TWriterKind &W, bool SubtractLand, bool KfApplies) {
  // On false the whole explanation is left out, formula and legend included.
  if (!FirstUseOrReferValueEstimate(W.Kind, Utf8(W.Word), kParColumns))
    return;
  Line(Utf8(W.Method), kParColumns);
  Line(QString(), kParIndent);
  QString formula;
  if (W.Kind == kMarketRealEstateKind)
    formula = QStringLiteral("H{Dv} = ") +
              (SubtractLand ? QStringLiteral("(C{Dvz} x K{Du} - H{Dpoz})") : QStringLiteral("C{Dvz} x K{Du}")) +
              QStringLiteral(" / V{Dvz} x V{Dnem}");
  else
    formula = Utf8(W.Formula);
  // The formula ends in a comma because the sentence runs on into "kde" and the legend.
  Line(formula + (KfApplies ? QStringLiteral(" / K{Df},") : QStringLiteral(",")));
  Line(QStringLiteral("kde"), kParLegend);
  Line(QStringLiteral("H{Dv}\thodnota dle vzorku,"));
  Line(W.Rent ? QStringLiteral("N{Dvz}\tnájemné vzorku,") : QStringLiteral("C{Dvz}\tcena vzorku,"));
  Line(QStringLiteral("K{Du}\tkoeficient úpravy na reálnou cenu,"));
  if (SubtractLand)
    Line(QStringLiteral("H{Dpoz}\ttržní hodnota pozemku,"));
  Line(QStringLiteral("V{Dvz}\tvýměra vzorku,"));
  // The last legend line closes the sentence with a full stop; which line is last depends on K_f.
  if (KfApplies) {
    Line(Utf8(W.Legend) + u',');
    Line(QStringLiteral("K{Df}\tcenotvorný koeficient."));
  } else {
    Line(Utf8(W.Legend) + u'.');
  }
  Line(QString(), kParColumns);
}

// Reads the current table, so the same call serves the valued property and, once its table is
// open, a sample.
void WriteCharacteristics(TFamily Family, const TDataOddilu &Section) {
  switch (Family) {
  case TFamily::House:
    WriteBuildingCharacteristics(Section);
    return;
  case TFamily::Land:
    WriteLandCharacteristics();
    return;
  case TFamily::Flat:
    WriteFlatCharacteristics(Section);
    return;
  }
}

// The index is the number stored in MernaJednotka, which WriteComparison uses directly as a
// subscript; the order must not change.
struct TMeasures {
  double V[4] = {}; // usable area, built-up area, floor area, enclosed space
};

// Takes the measures from the current table. Those a family does not use stay 0, so a flat has 0
// at indexes 1 and 3.
TMeasures ReadMeasures(TFamily Family) {
  TMeasures m;
  // Land is compared by its plots' areas alone.
  if (Family == TFamily::Land)
    return m;
  TVAIOEngine &e = Engine();
  m.V[0] = ReadFieldNumber(e, LV::Uzitna);
  m.V[2] = ReadFieldNumber(e, LV::Podlahova);
  if (Family == TFamily::House) {
    m.V[1] = ReadFieldNumber(e, LV::Zastavena);
    m.V[3] = ReadFieldNumber(e, LV::Obestaveny);
  }
  return m;
}

// The price's label: as stored, else by the sample's source.
QString PriceLabel() {
  TVAIOEngine &e = Engine();
  if (e.IdentExists(LS::TypCeny.Ident, itString))
    return EscapeMarkupText(ReadFieldText(e, LS::TypCeny));
  // Source 0 means a realised price; any other number gives the label of an offer price.
  return ReadFieldInteger(e, LS::Zdroj) == 0 ? QStringLiteral("Realizovaná cena") : QStringLiteral("Nabídková cena");
}

// Makes the table at Position current; the two values handed back by OpenTable are not needed
// here.
void OpenTableAt(int Position) {
  int id = 0, next = 0;
  Engine().OpenTable(Position, id, next);
}

// The estimate that the item returns: the one stored, with a warning
// wherever it cannot stand unquestioned.
double EstimateToReturn(int Position, const TMarketEstimate &Estimate, const TDataOddilu &Section) {
  // The item's table must be current, since the stored estimate is read from it.
  TVAIOEngine &e = Engine();
  const auto warn = [&](const QString &Text) { WarnAboutItemAlways(Text, tzVarovani, Position); };
  const QString crowns = U(kUnitCrowns, Section);
  double value = 0;
  // A stored estimate wins even when it disagrees with the samples: with 2500000 stored and
  // 2480000 computed, 2500000 is returned and a warning names both. A typed value has no computed
  // estimate, so nothing is compared. Exact comparison works because both sides are already
  // rounded to whole crowns.
  if (e.IdentExists(LH::Hodnota.Ident, itDouble)) {
    value = RoundToDecimals(0, ReadFieldNumber(e, LH::Hodnota));
    if (Estimate.Estimate && *Estimate.Estimate != value)
      warn(QStringLiteral("uložený odhad hodnoty ") + M(value, 0) + crowns +
           QStringLiteral(" neodpovídá odhadu ze vzorků ") + M(*Estimate.Estimate, 0) + crowns + QStringLiteral(" !"));
  } else if (Estimate.Estimate && *Estimate.Estimate > 0) {
    // Nothing is stored, so a positive computed estimate stands in. Without one the value stays 0
    // and the last warning applies.
    value = *Estimate.Estimate;
    warn(QStringLiteral("odhad hodnoty nebyl uložen, použit odhad ze vzorků ") + M(value, 0) + crowns +
         QStringLiteral(" !"));
  }
  if (value == 0)
    warn(QStringLiteral("odhad hodnoty je nulový !"));
  return value;
}

double WriteComparison(int Position, const TWriterKind &W, const TDataOddilu &Section) {
  TVAIOEngine &e = Engine();
  int kind = 0, id = 0;
  OpenItemTable(Position, kind, id);
  WriteItemHeading(Section, QString(), false);
  // Read while the item's table is open; the flag then holds for every sample, whatever its own
  // table says.
  const bool subtractLand = W.Kind == kMarketRealEstateKind && ReadFieldChecked(e, LV::SamostatnyPozemek);
  // Rents and documents other than a broker's always show K_f; a broker's document shows it only
  // when Podrobne is checked.
  const bool kfApplies = W.Rent || !IsBrokerDocument(Section) || ReadFieldChecked(e, LT::Podrobne);
  const int p = CalcPrecision;

  WriteMethod(W, subtractLand, kfApplies);
  WriteCharacteristics(W.Family, Section);

  double land = 0;
  double subjectArea = 0;
  // The plots are listed even when land is not subtracted, but then with areas only, and land
  // stays 0.
  if (W.Kind == kMarketRealEstateKind && !MarketValueWithoutPlots)
    land = WriteSampleLandPlots(false, subtractLand, Section);
  if (W.Family == TFamily::Land) {
    subjectArea = WriteSampleAreas(true, Section);
    WarnMissingMeasures(Position, QStringLiteral("nejsou vyplněny výměry oceňovaného pozemku ! "), subjectArea);
  }
  // Kept for the whole loop, because each sample's table replaces the item's as the current one.
  const TMeasures subject = ReadMeasures(W.Family);
  if (W.Kind == kMarketRealEstateKind)
    WarnMissingMeasures(Position, QStringLiteral("nejsou vyplněny výměry oceňované stavby ! "),
                        subject.V[0] + subject.V[1] + subject.V[2] + subject.V[3]);
  else if (W.Kind == kMarketFlatKind)
    WarnMissingMeasures(Position, QStringLiteral("nejsou vyplněny výměry oceňovaného bytu ! "),
                        subject.V[0] + subject.V[2]);

  // All sample values are computed here, before the blocks are printed; the loop below shows them
  // and does not recalculate them.
  const TMarketEstimate estimate = EstimateStoredMarketItem(Position, W.Kind, Section);
  OpenItemTable(Position, kind, id);
  // Both grids are read whole from the item's table, so they remain usable while sample tables are
  // open.
  const TStoredMarketGrid factors(e, LT::Faktory.Ident);
  const TStoredMarketGrid prices(e, LT::Ceny.Ident);
  if (!W.Rent)
    WarnSampleCount(Position, estimate.Evaluation.PricedCount, int(estimate.Evaluation.Samples.size()));
  WritePageBreakLine();

  for (const TMarketSampleResult &s : estimate.Evaluation.Samples) {
    // A listed sample whose table is gone would otherwise vanish unseen.
    if (!s.TableFound) {
      // The previous round may have left a sample's table current; the item's is restored before
      // warning about the item.
      OpenItemTable(Position, kind, id);
      WarnAboutItemAlways(QStringLiteral("vzorek \"") + s.Name +
                              QStringLiteral("\" chybí v souboru, do porovnání nevstupuje !"),
                          tzVarovani, Position);
      continue;
    }
    // From here to the end of the round, field reads refer to the sample.
    OpenTableAt(e.FindTableByID(s.TableId));
    if (ReadFieldChecked(e, LS::ZpracovaniPovoleno))
      WritePortalDeclarations(ReadFieldText(e, LS::Identifikace));
    WriteItemHeading(Section, QStringLiteral("Vzorek "), true);
    const QString identification = ReadFieldText(e, LS::Identifikace);
    // The processing date belongs to the identification: without an identification it is not
    // printed, even if stored. A date of 0 counts as absent.
    if (!identification.isEmpty()) {
      Line(QStringLiteral("Identifikace vzorku\t") + EscapeMarkupText(identification), kParLabel);
      const double processed = ReadFieldNumber(e, LS::Datum);
      if (processed != 0)
        Line(QStringLiteral("Datum zpracování\t") + DayNumberToDate(processed).toString(QStringLiteral("dd.MM.yyyy")));
      Line(QString());
    }
    const double price = RoundToDecimals(0, ReadFieldNumber(e, LS::Cena));
    // K_u as the sample's value is computed with: the printed formula gives the printed value.
    const QString ku = N(PriceAdjustment(ReadFieldNumber(e, LS::Uprava)), 6, 2);
    QString saleDate;
    if (!W.Rent) {
      const double sold = ReadFieldNumber(e, LS::DatumProdeje);
      if (sold > 0)
        saleDate = QStringLiteral(" (datum prodeje ") + FormatSampleDate(sold) + u')';
    }
    Line(PriceLabel() + QStringLiteral("\t{B") + M(price, 2) + U(kUnitCrowns, Section) + u'}' + saleDate, kParLabel);
    Line(QStringLiteral("K{Du} = {B") + ku + QStringLiteral("}\tkoeficient úpravy na reálnou cenu\r"));
    WriteCharacteristics(W.Family, Section);

    double sampleLand = 0;
    double sampleMeasure = 0;
    double subjectMeasure = 0;
    int unit = kUnitSquareMetre;
    // Unlike for the valued property, the plots are written even when the table is empty.
    if (W.Kind == kMarketRealEstateKind)
      sampleLand = WriteSampleLandPlots(true, subtractLand, Section);
    if (W.Family == TFamily::Land) {
      sampleMeasure = WriteSampleAreas(true, Section);
      subjectMeasure = subjectArea;
    } else {
      // The sample chooses the measure, and the valued property supplies the one at the same
      // index, so the ratio compares like with like. Choice 2, for example, sets floor area
      // against floor area.
      const int choice = ReadFieldInteger(e, LV::MernaJednotka);
      const TMeasures own = ReadMeasures(W.Family);
      // Flats accept only 0 and 2, the indexes ReadMeasures fills for them. With any other choice
      // both measures print as 0.
      const bool known = W.Family == TFamily::House ? choice >= 0 && choice <= 3 : choice == 0 || choice == 2;
      if (known) {
        sampleMeasure = own.V[choice];
        subjectMeasure = subject.V[choice];
        if (choice == LV::kMernaObestaveny)
          unit = 3;
      }
    }
    QString kfTerm;
    if (kfApplies) {
      // Without a column of its own the sample has no factors to show.
      const double kf = s.Column >= 0 ? RoundToDecimals(p + 2, ComputePriceFactorKf(s.Column, factors, Section)) : 0;
      kfTerm = QStringLiteral(" / ") + N(kf, p + 2, 2);
    }
    // With land subtracted, a price of 3000000, K_u 0.9, land 500000, sample area 100, valued area
    // 120 and K_f 1 read as (3000000 x 0.9 - 500000) / 100 x 120 / 1 = 2640000.
    const QString start = subtractLand ? u'(' + M(price, 2) + U(kUnitCrowns, Section) + QStringLiteral(" x ") + ku +
                                             QStringLiteral(" - ") + M(sampleLand, 2) + U(kUnitCrowns, Section) + u')'
                                       : M(price, 2) + U(kUnitCrowns, Section) + QStringLiteral(" x ") + ku;
    // The operands are read again for printing, while the result is s.Value from the estimate. A
    // change to the calculation there must be matched in this line.
    QString valueLine = QStringLiteral("H{Dv} = ") + start + QStringLiteral(" / ") + N(sampleMeasure, 2, 2) +
                        U(unit, Section) + QStringLiteral(" x ") + N(subjectMeasure, 2, 2) + U(unit, Section) + kfTerm +
                        QStringLiteral(" = {B") + M(s.Value, 2) + U(kUnitCrowns, Section) + u'}';
    if (!s.Priced)
      valueLine += u' ' + QString::fromUtf8(kUnpricedSampleMark);
    Line(valueLine, kParColumns);
    // The weight is stored from zero: a stored 0 prints as 1.
    Line(QStringLiteral("Míra shody (váha)\t{B") + QString::number(ReadFieldInteger(e, LS::Vaha) + 1) + u'}',
         kParLabel);
    WriteCommentOrEmptyLine(ReadFieldText(e, LS::KomentarVahy));
    // Row 0 of the price grid holds the comments, shifted by one column against s.Column. A sample
    // without a column gets an empty line.
    WriteCommentOrEmptyLine(s.Column >= 0 ? prices.Cells(s.Column + 1, 0) : QString());
    WritePageBreakLine();
  }

  Line(Utf8(W.Closing), kParEstimate);
  WriteWeightedSampleMean(estimate.Evaluation, Section);
  // The last sample's table may still be current; the stored estimate and its comment belong to
  // the item.
  OpenItemTable(Position, kind, id);
  const double value = EstimateToReturn(Position, estimate, Section);
  const QString comment = ReadFieldText(e, LH::Komentar);
  if (W.Kind == kMarketRealEstateKind) {
    // Shown for information: the computed estimate already includes the land, so this amount is
    // not added to value.
    if (subtractLand && FloatsDiffer(land, 0))
      Line(QStringLiteral("Tržní hodnota pozemků\t{M") + M(land, 2) + U(kUnitCrowns, Section) + u'}');
    Line(Utf8(W.Estimate) + QStringLiteral("\t{B") + M(value, 2) + U(kUnitCrowns, Section) + QStringLiteral("}\r"),
         kParEstimate);
    WriteStoredComment(comment, true);
  } else {
    Line(Utf8(W.Estimate) + QStringLiteral("\t{B") + M(value, 2) + U(kUnitCrowns, Section) + u'}', kParEstimate);
    WriteStoredComment(comment, false);
    Line(QString());
  }
  // The report line above shows the full value; the share is applied only afterwards, to what the
  // caller receives.
  return ApplyItemOwnershipShare(Position, value, LT::Podil, Section);
}

} // namespace

// The entry points differ only in the record they pass; they share one signature so that they can
// be registered as item writers.
double MarketValueRealEstate(int Position, const TDataOddilu &Section) {
  return WriteComparison(Position, kRealEstate, Section);
}
double MarketValueLand(int Position, const TDataOddilu &Section) { return WriteComparison(Position, kLand, Section); }
double MarketValueFlat(int Position, const TDataOddilu &Section) { return WriteComparison(Position, kFlat, Section); }
double UsualRentFlat(int Position, const TDataOddilu &Section) { return WriteComparison(Position, kRentFlat, Section); }
double UsualRentRealEstate(int Position, const TDataOddilu &Section) {
  return WriteComparison(Position, kRentRealEstate, Section);
}

// Pairs each TItemWriter key with its entry point; a new kind needs a record, an entry point and a
// line here. The usual price writers are registered by the same call.
void RegisterMarketComparisonWriters() {
  RegisterItemWriter(TItemWriter::MarketValueRealEstate, MarketValueRealEstate);
  RegisterItemWriter(TItemWriter::MarketValueLand, MarketValueLand);
  RegisterItemWriter(TItemWriter::MarketValueFlat, MarketValueFlat);
  RegisterItemWriter(TItemWriter::UsualRentFlat, UsualRentFlat);
  RegisterItemWriter(TItemWriter::UsualRentRealEstate, UsualRentRealEstate);
  RegisterUsualPriceWriters();
}
