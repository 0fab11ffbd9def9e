/*
 * Converts the item in the engine's current table from the decree it was written under to the one
 * in force in the current section. The table's tag selects the conversion of the kind, which
 * rewrites choices, prices, Ki and shares; the index tables follow, whatever the kind. What cannot
 * be carried over is blanked or kept, usually with a note for the user. Separate entry points
 * refresh Kp, K5 and the lifetimes of the same table. Nothing here opens or writes back a table:
 * the boolean results tell the caller whether it changed.
 */
#include "decree/uPrevodPredpisu.h"

#include "decree/uDataPredpisu.h"
#include "decree/uDreviny.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uOdstavceDruhuPozemku.h"
#include "decree/uPevneTexty.h"
#include "decree/uPolohaOceneni.h"
#include "decree/uPredpisy.h"
#include "decree/uPrepocetPodilu.h"
#include "decree/uTypyStaveb.h"
#include "decree/uVysadby.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unTabulkyKonstrukci.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

int PreviousDecreeId = 0;

namespace {

constexpr double kTolerance = 1e-6;
constexpr int kInformace = 2;
constexpr int kVarovani = 3;
constexpr int kChyba = 4;

const QString kManualne = QStringLiteral("nebylo možné použít automatický převod, položku je třeba upravit manuálně !");
const QString kZaznamyTabulky = QStringLiteral("některé záznamy tabulky se nepodařilo automaticky převést !");
const QString kZmenaUziti = QStringLiteral("došlo ke změně užití stavby.");
const QString kKiNeprevedeno = QStringLiteral("koeficient Ki nebyl převeden !");
const QString kPoloha = QStringLiteral("poloha nebyla automaticky převedena, je třeba ji upravit manuálně !");

TVAIOEngine &E() { return DM->IOEngine; }

QString Text(const char *Utf8) { return QString::fromUtf8(Utf8); }

// What one item's conversion needs to know and where its notes go.
class TPrevod {
public:
  // Notes is kept by reference, so the caller's list must outlive this object.
  TPrevod(int Position, int Previous, TPoznamkyPrevodu &Notes)
      : FPosition(Position), FPrevious(Previous), FNotes(Notes) {}

  // The kind's conversion, then the index tables; true when the table changed.
  bool Convert() {
    const int kind = E().TableTag();
    // Both steps run into their own variables first; joining the calls with || would skip the
    // index tables whenever the item itself had changed.
    const bool item = ConvertKind(kind, kind);
    const bool indexes = IndexTables();
    return item || indexes;
  }

private:
  int FPosition;
  int FPrevious;
  TPoznamkyPrevodu &FNotes;

  void Note(const QString &Zprava, int Typ) {
    QString prefix;
    GetItemMessagePrefix(prefix);
    FNotes.append({E().TableID(), prefix + Zprava, Typ});
  }
  // The change reaches decree X from before it, goes back from it, or does either.
  bool Reaches(int X) const { return IsDecreeAtLeast(CurrentSection(), X) && FPrevious < X; }
  // Mirror of Reaches. When the previous decree and the one in force lie on the same side of X,
  // neither holds, and changes tied to X are left out.
  bool GoesBack(int X) const { return IsDecreeEarlierThan(CurrentSection(), X) && FPrevious >= X; }
  bool Crosses(int X) const { return Reaches(X) || GoesBack(X); }

  // False when the Ki file cannot be read: Ki is then left blank for the
  // user to type, and the item's price stops until then.
  bool WriteKi(const QString &Code) {
    return WriteKiOf([&] { return LookupPrintedKi(Code); });
  }
  // Left blank too where the decree prints no Ki of the item's own.
  bool WriteKiOf(const std::function<std::optional<double>()> &Lookup) {
    std::optional<double> ki;
    // The lookup can fail in two ways: a notice when the data file cannot be read, or no value
    // when there is no Ki to give. Either way the old Ki is overwritten with 0 and an empty text,
    // so a coefficient of the previous decree never stays behind.
    const QString notice = ReadDataFileOrNotice([&] { ki = Lookup(); });
    const bool written = notice.isEmpty() && ki;
    E().WriteDouble(kKiIdent, written ? *ki : 0);
    E().WriteText(kKiIdent, written ? FormatNumber(3, true, 2, *ki) : QString());
    if (!notice.isEmpty())
      Note(notice, kVarovani);
    else if (!ki)
      Note(kKiNeprevedeno, kVarovani);
    return written;
  }
  void Reapply(int Kind) { ReapplyElementSharesForItemKind(Kind, FPosition); }
  void NoKiChoice() { E().WriteInteger(kKiChoiceIdent, -1); }

  bool ConvertKind(int Kind, int SharesKind);
  void BuildingType(int SharesKind, bool Hall);
  void EngineeringStructure();
  void AgriculturalLand();
  void ForestLand();
  void ClearOrchardTable();
  void ResetPlantRows();
  void ComparisonCharacteristics(int Kind);
  bool ForestSpecies65();
  bool ProductionBuildingKind();
  void ResetVineyardRows();
  bool HopGardenRows();
  void GreeneryCategory();
  void GarageOrCottageLocation();
  void HouseOrFlatLocation();
  bool IndexTables();
  bool MarketIndex();
  bool LimitingInfluences();
  bool LocationIndex();
  bool RoadLandAdjustments();
};

// Returns whether the table counts as changed. Kinds that depend on one particular decree boundary
// return false when the change does not cross it, which leaves their rows untouched.
bool TPrevod::ConvertKind(int Kind, int SharesKind) {
  switch (Kind) {
  case kBuildingKind:
    BuildingType(SharesKind, false);
    return true;
  case kHallKind:
    BuildingType(SharesKind, true);
    return true;
  case kEngineeringStructureKind:
    EngineeringStructure();
    return true;
  case kFamilyHouseKind: {
    // The closing note names the Ki that was filled in, so it is given only on success; on failure
    // WriteKi has already added its own warning.
    const bool ki = WriteKi(QStringLiteral("46.21.11"));
    NoKiChoice();
    Reapply(SharesKind);
    if (ki)
      Note(QStringLiteral("byl dosazen koeficient Ki pro SKP 46.21.11"), kInformace);
    return true;
  }
  case kCottageKind:
    WriteKi(QStringLiteral("46.21.11.4"));
    Reapply(Kind);
    return true;
  case kOutbuildingKind:
  case kGarageKind:
    WriteKi(QStringLiteral("46.21.19.9"));
    // Under decrees before 540/2002 only Ki is converted here, and the element shares of these
    // kinds stay as they are.
    if (IsDecreeAtLeast(CurrentSection(), kDecree540of2002))
      Reapply(Kind);
    return true;
  case kWellKind:
    WriteKi(QStringLiteral("46.25.22.2"));
    return true;
  case kOutdoorWorksKind:
    // Outdoor works have no fixed code; Ki is looked up by the SKP text stored in the item.
    WriteKiOf([&] { return LookupPrintedKi(E().ReadText(kSkpIdent, QString())); });
    NoKiChoice();
    // A fence's code has no Ki of its own: it follows its main building.
    if (IsFenceTakingBuildingKi(E().ReadText(kTypeChoiceIdent, QString()), CurrentSection()))
      E().WriteBoolean(kFenceKiFromBuildingIdent, true);
    return true;
  case kCemeteryStructureKind:
    WriteKi(QStringLiteral("46.21.64.6"));
    return true;
  case kFlatKind: {
    // A flat is valued as a building, a hall or a family house.
    static constexpr int kAs[] = {kBuildingKind, kHallKind, kFamilyHouseKind};
    // 0 is a building, 1 a hall and 2 a family house. Any other value leaves the flat unchanged.
    const int how = E().ReadInteger(kFlatLocationIdent, 0);
    return how >= 0 && how < 3 && ConvertKind(kAs[how], kAs[how]);
  }
  case kOtherStructureKind:
    NoKiChoice();
    Note(kKiNeprevedeno, kVarovani);
    return true;
  case kRentalHouseKind:
    // The first reference is reset only for decrees strictly between 173/2000 and 540/2002.
    if (IsDecreeLaterThan(CurrentSection(), kDecree173of2000) &&
        IsDecreeEarlierThan(CurrentSection(), kDecree540of2002))
      E().WriteInteger(kItemReferencesIdent, -1, 0, 0);
    return true;
  case kBuildingLandKind:
    RevalidateBuildingLandParagraph(kParagraphIdent);
    NoKiChoice();
    Note(QStringLiteral("základní ceny, úpravy a koef. Ki nebyly automaticky převedeny, jejich úpravu je třeba "
                        "provést manuálně !"),
         kVarovani);
    return true;
  case kAgriculturalLandKind:
    AgriculturalLand();
    return true;
  case kForestLandKind:
    ForestLand();
    return true;
  case kOtherLandKind:
    RevalidateBuildingLandParagraph(kBuildingLandParagraphIdent);
    RevalidateBuildingLandSubsections();
    NoKiChoice();
    Note(kManualne, kVarovani);
    return true;
  case kFishPondKind:
  case kSmallReservoirKind:
    WriteKi(QStringLiteral("46.24.12.8"));
    if (IsDecreeEarlierThan(CurrentSection(), kDecree338of2001))
      E().WriteInteger(kItemReferencesIdent, -1, 0, 0);
    Note(QStringLiteral("bylo nastaveno Ki dle SKP 46.24.12.8."), kInformace);
    return true;
  case kLargeReservoirKind:
    // Only under 338/2001 and 325/2002 does the reference in row 2 survive; under other decrees it
    // is set to -1.
    if (!IsCurrentDecree(CurrentSection(), kDecree338of2001) && !IsCurrentDecree(CurrentSection(), kDecree325of2002))
      E().WriteInteger(kItemReferencesIdent, -1, 0, 2);
    RevalidateBuildingLandParagraph(kBuildingLandParagraphIdent);
    Note(kManualne, kVarovani);
    return true;
  case kFruitTreesKind:
    // Only a crossing of 173/2000, in either direction, clears the table. Between two decrees on
    // the same side the rows stay and nothing is reported.
    if (!Crosses(kDecree173of2000))
      return false;
    ClearOrchardTable();
    Note(kManualne, kChyba);
    return true;
  case kOrnamentalPlantsKind:
    if (!Crosses(kDecree173of2000))
      return false;
    ResetPlantRows();
    return true;
  case kGarageByComparisonKind:
  case kFlatByComparisonKind:
  case kCottageByComparisonKind:
    ComparisonCharacteristics(Kind);
    return true;
  case kForestStandSimplifiedByTableKind:
    return ForestSpecies65();
  case kNonForestStandKind:
    GreeneryCategory();
    return true;
  case kGarageByPriceIndexKind:
  case kCottageByPriceIndexKind:
    GarageOrCottageLocation();
    return true;
  case kFamilyHouseByPriceIndexKind:
  case kFlatByPriceIndexKind:
    HouseOrFlatLocation();
    return true;
  case kVineKind:
    // Either of two boundaries is enough, so a change from before 338/2001 to 617/2006 or later
    // also resets the rows, once.
    if (!Crosses(kDecree338of2001) && !Crosses(kDecree617of2006))
      return false;
    ResetVineyardRows();
    Note(kManualne, kChyba);
    return true;
  case kHopsKind:
    return HopGardenRows();
  case kOldFarmBuildingKind:
    return ProductionBuildingKind();
  case kBuildingLandByIndexKind:
    // Paragraph 4 moves to 3 before the revalidation, so that the check sees the new number.
    if (Reaches(kDecree199of2014) && E().ReadInteger(kParagraphIdent, -1) == 4)
      E().WriteInteger(kParagraphIdent, 3);
    RevalidateBuildingLand2013Paragraph(kParagraphIdent);
    return true;
  case kOtherLandByIndexKind:
    RevalidateBuildingLand2013Paragraph(kBuildingLandParagraphIdent);
    RevalidateOtherLandParagraph(kParagraphIdent);
    return true;
  default:
    return false;
  }
}

// Carries the type over by its code, not by its line, because line numbers can differ between the
// lists of two decrees. Type, Ki and shares are either all renewed or, for a code missing from the
// list, all left alone.
void TPrevod::BuildingType(int SharesKind, bool Hall) {
  TVAIOEngine &e = E();
  double code = e.ReadDouble(kBuildingTypeIdent, 0);
  bool changed = false;
  if (!Hall) {
    // Before 540/2002 code 2115 is replaced by 2231; the fraction is ignored in this test. The
    // swap from 2807 to 2669 also needs the exact text, so another use stored under the same code
    // keeps it.
    if (IsDecreeEarlierThan(CurrentSection(), kDecree540of2002) && std::trunc(code) == 2115) {
      code = 2231;
      changed = true;
    } else if (IsDecreeAtLeast(CurrentSection(), kDecree450of2012) && code == 2807 &&
               e.ReadText(kBuildingTypeIdent, QString()) == QStringLiteral("F. budovy pro služby")) {
      code = 2669;
      changed = true;
    }
  }
  const TStringList types = Hall ? HallTypeList() : BuildingTypeList();
  const int stored = e.ReadInteger(kBuildingTypeIdent, -1);
  // The stored line is tried first because several lines may carry the same code, and a plain
  // search would jump to the first of them. Only when that line now holds another code does the
  // search decide.
  const int line = stored >= 0 && stored < types.Count() && types.Objects(stored) == int(code)
                       ? stored
                       : types.IndexOfObject(int(code));
  if (line < 0) {
    // A type the new decree does not list: nothing is guessed, the user picks it.
    Note(QStringLiteral("typ s kódem %1 není v seznamu typů platného předpisu, typ, koeficient Ki a podíly "
                        "konstrukcí je třeba upravit manuálně !")
             .arg(QString::number(code)),
         kVarovani);
    return;
  }
  // The field holds three things: the line as integer, the code as double and the name as text.
  // They must be written before the shares are reapplied, since that step reads the code back from
  // this field.
  e.WriteInteger(kBuildingTypeIdent, line);
  e.WriteDouble(kBuildingTypeIdent, code);
  e.WriteText(kBuildingTypeIdent, types.Strings(line));
  WriteKiOf([&] { return Hall ? LookupHallTypeKi(line) : LookupBuildingTypeKi(line); });
  Reapply(SharesKind);
  if (changed)
    Note(kZmenaUziti, kInformace);
}

// Keeps the item's catalogue row by position and renews the name, SKP and Ki from the catalogue of
// the decree in force. Rows count from 0 while the notes show them from 1, so row 84 is reported
// as 85.
void TPrevod::EngineeringStructure() {
  TVAIOEngine &e = E();
  TInzenyrske catalogue;
  LoadEngineeringStructureCatalogue(catalogue, CurrentSection());
  const int row = e.ReadInteger(kKindChoiceIdent, -1);
  if (row < 0 || row >= catalogue.size()) {
    Note(QStringLiteral("řádek %1 katalogu inženýrských staveb platný předpis nemá, stavbu je třeba vybrat "
                        "manuálně !")
             .arg(row + 1),
         kVarovani);
    return;
  }
  const TPolozkaInzenyrska &structure = catalogue[row];
  // Only this row takes its price from the chosen variant; other rows keep the stored price. A
  // variant missing from the catalogue leaves the price alone, but the name and codes below are
  // still renewed.
  if (row == 84) {
    const int variant = e.ReadInteger(kConstructionIdent, -1);
    if (variant < 0 || variant >= structure.Konstrukce.size())
      Note(QStringLiteral("varianta %1 stavby v katalogu platného předpisu není, její cenu je třeba upravit "
                          "manuálně !")
               .arg(variant + 1),
           kVarovani);
    else {
      const double price = structure.Konstrukce[variant].CenaKonstrukce;
      e.WriteDouble(kPriceIdent, price);
      e.WriteText(kPriceIdent, FormatNumber(2, false, 2, price));
    }
  }
  e.WriteText(kKindChoiceIdent, structure.Nazev);
  e.WriteText(kSkpIdent, structure.SKP);
  // The CZ-CC code the valuer chose among the row's codes stays chosen.
  const QString chosen = e.ReadText(kCzCcIdent, QString()).trimmed();
  bool named = false;
  // The row's codes are a comma-separated list compared without surrounding spaces: with "A, B" a
  // stored "B" is recognised. An empty choice matches nothing.
  for (const QString &code : structure.CZCC.split(QLatin1Char(',')))
    named = named || (!chosen.isEmpty() && code.trimmed() == chosen);
  // Without a recognised choice the whole list of the row goes to the lookup.
  WriteKiOf([&] { return LookupStructureKi(structure.SKP, named ? chosen : structure.CZCC); });
  NoKiChoice();
}

// Renews the unit price in column 3 from the soil code in column 2, row by row. Rows without a
// code are skipped, and however many rows fail, the user gets a single note.
void TPrevod::AgriculturalLand() {
  TVAIOEngine &e = E();
  const bool annex16 = e.ReadBoolean(kAnnex16Table2Ident, false);
  const int rows = StoredListCount(e, kAgriculturalParcelTableIdent, 0);
  bool failed = false;
  for (int r = 1; r < rows; ++r) {
    QString code = e.ReadText(kAgriculturalParcelTableIdent, QString(), 2, r).trimmed();
    if (code.isEmpty())
      continue;
    double price = e.ReadDouble(kAgriculturalParcelTableIdent, 0, 3, r);
    // An asterisk stands in place of a code and takes the price set for the section, so no lookup
    // is made.
    if (code == QStringLiteral("*")) {
      price = CurrentSection().PrumZCZem;
    } else {
      const double old = price;
      // The price is set to -1 before the lookup, so a value still negative afterwards means the
      // code was not found. The old price is then put back and the row counts as failed.
      price = -1;
      LookupSoilUnitPrice(code, price, annex16);
      if (price < 0) {
        price = old;
        failed = true;
      }
    }
    e.WriteText(kAgriculturalParcelTableIdent, code, 2, r);
    e.WriteDouble(kAgriculturalParcelTableIdent, price, 3, r);
    e.WriteText(kAgriculturalParcelTableIdent, FormatNumber(2, true, 2, price), 3, r);
  }
  if (failed)
    Note(QStringLiteral("některé BPEJ se nepodařilo automaticky převést !"), kVarovani);
  if (CurrentSection().Metodika == dpUredni)
    Note(QStringLiteral("přirážky dle polohy k.ú. nebyly automaticky převedeny, jejich úpravu je třeba provést "
                        "manuálně !"),
         kVarovani);
}

// Stricter than the agricultural table: a code without a price under the decree in force is
// erased, its index becomes -1 and its price 0, so no old price stays in the row.
void TPrevod::ForestLand() {
  TVAIOEngine &e = E();
  const int rows = StoredListCount(e, kStandTableIdent, 0);
  bool failed = false;
  for (int r = 1; r < rows; ++r) {
    const QString code = e.ReadText(kStandTableIdent, QString(), 2, r).trimmed();
    if (code.isEmpty())
      continue;
    double price = 0;
    int index = -1;
    FindForestSiteTypePrice(CurrentSection(), code, price, index);
    if (index < 0) {
      price = 0;
      failed = true;
    }
    e.WriteText(kStandTableIdent, index < 0 ? QString() : code, 2, r);
    e.WriteDouble(kStandTableIdent, index, 2, r);
    e.WriteDouble(kStandTableIdent, price, 3, r);
    e.WriteText(kStandTableIdent, FormatNumber(2, false, 2, price), 3, r);
  }
  if (failed)
    Note(QStringLiteral("některé SLT se nepodařilo automaticky převést !"), kVarovani);
}

void TPrevod::ClearOrchardTable() {
  TVAIOEngine &e = E();
  const int rows = StoredListCount(e, kOrchardTableIdent, 0);
  const int cols = StoredListCount(e, kOrchardTableIdent, 0, 1);
  // The counts come from storage and drive the nested loop, so they are checked before any cell is
  // written.
  CheckStoredCells(e, rows, cols);
  // Row 0 is the header and keeps its captions.
  for (int r = 1; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      e.WriteDouble(kOrchardTableIdent, 0, c, r);
      e.WriteText(kOrchardTableIdent, QString(), c, r);
    }
}

// The variety types, training forms and units changed with these decrees: the
// rows restart from the first choices for the user to set again.
void TPrevod::ResetVineyardRows() {
  TVAIOEngine &e = E();
  TStringList types, training;
  FillVineVarietyTypeItems(types, true);
  FillVineTrainingItems(training, 0);
  // A list without entries gives an empty text instead of an access past its end.
  auto first = [](const TStringList &List) { return List.Count() > 0 ? List.Strings(0) : QString(); };
  // The unit changes at 338/2001, from pieces before it to square metres from it on.
  const QString unit =
      IsDecreeEarlierThan(CurrentSection(), kDecree338of2001) ? QStringLiteral("ks") : QStringLiteral("m2");
  const int rows = StoredListCount(e, kVineyardTableIdent, 0);
  for (int r = 1; r < rows; ++r) {
    if (e.ReadText(kVineyardTableIdent, QString(), 1, r).isEmpty())
      continue;
    // The numbers are line indexes, so each 0 must go together with the text of the first choice.
    e.WriteDouble(kVineyardTableIdent, 0, 1, r);
    e.WriteText(kVineyardTableIdent, QString::fromUtf8("intenzivní"), 1, r);
    e.WriteDouble(kVineyardTableIdent, 0, 2, r);
    e.WriteText(kVineyardTableIdent, first(types), 2, r);
    e.WriteDouble(kVineyardTableIdent, 0, 3, r);
    e.WriteText(kVineyardTableIdent, first(training), 3, r);
    e.WriteText(kVineyardTableIdent, unit, 8, r);
  }
}

// A planting keeps its line when the new list holds the same text there.
bool TPrevod::HopGardenRows() {
  TVAIOEngine &e = E();
  TStringList planting;
  FillHopPlantingItems(planting);
  const int rows = StoredListCount(e, kHopGardenTableIdent, 0);
  bool reset = false;
  for (int r = 1; r < rows; ++r) {
    const QString text = e.ReadText(kHopGardenTableIdent, QString(), 1, r);
    if (text.isEmpty())
      continue;
    // The stored line alone proves nothing, as the new list may hold another text there; both must
    // agree for the row to stay.
    const int line = int(e.ReadDouble(kHopGardenTableIdent, -1, 1, r));
    if (line >= 0 && line < planting.Count() && planting.Strings(line) == text)
      continue;
    // Line -1 with a question mark leaves the row in place but shows that its choice has to be
    // made again.
    e.WriteDouble(kHopGardenTableIdent, -1, 1, r);
    e.WriteText(kHopGardenTableIdent, QStringLiteral("?"), 1, r);
    reset = true;
  }
  if (reset)
    Note(kZaznamyTabulky, kChyba);
  return reset;
}

// Unlike the hop gardens, no comparison with a new list is made: each row with a text in column 1
// loses its choice. Empty rows are passed over and do not cause a note.
void TPrevod::ResetPlantRows() {
  TVAIOEngine &e = E();
  const int rows = StoredListCount(e, kPlantTableIdent, 0);
  bool reset = false;
  for (int r = 1; r < rows; ++r) {
    if (e.ReadText(kPlantTableIdent, QString(), 1, r).isEmpty())
      continue;
    e.WriteDouble(kPlantTableIdent, -1, 1, r);
    e.WriteText(kPlantTableIdent, QStringLiteral("?"), 1, r);
    reset = true;
  }
  if (reset)
    Note(kZaznamyTabulky, kChyba);
}

void TPrevod::ComparisonCharacteristics(int Kind) {
  Reapply(Kind);
  // The row concerned is 8 for garages and 9 for cottages. Flats get -1 and stop after the shares.
  const int row = Kind == kGarageByComparisonKind ? 8 : Kind == kCottageByComparisonKind ? 9 : -1;
  // Only option 1 is worded differently on the two sides of 3/2008. Its number stays, so just the
  // text is replaced.
  if (row < 0 || E().ReadInteger(kConstructionCharacteristicsIdent, -1, 0, row) != 1)
    return;
  E().WriteText(kConstructionCharacteristicsIdent,
                IsDecreeAtLeast(CurrentSection(), kDecree3of2008)
                    ? Text("III. spoluvlastnictví nebo částečné vlastnictví pozemku")
                    : QStringLiteral("-"),
                0, row);
}

bool TPrevod::ForestSpecies65() {
  TVAIOEngine &e = E();
  const int rows = StoredListCount(e, kStandTableIdent, 0);
  // A row with 65 in column 2 is listed under a different species depending on the decree: habr
  // with 11 before 441/2013, buk with 5 from it on. Column 2 itself is not touched.
  const bool hornbeam = IsDecreeEarlierThan(CurrentSection(), kDecree441of2013);
  bool changed = false;
  for (int r = 1; r < rows; ++r) {
    if (e.ReadDouble(kStandTableIdent, 0, 2, r) != 65)
      continue;
    e.WriteDouble(kStandTableIdent, hornbeam ? 11 : 5, 1, r);
    e.WriteText(kStandTableIdent, hornbeam ? QStringLiteral("habr") : QStringLiteral("buk"), 1, r);
    changed = true;
  }
  return changed;
}

// The old decrees before 393/1991 list seven uses: the eighth falls to the seventh.
bool TPrevod::ProductionBuildingKind() {
  TVAIOEngine &e = E();
  int kind = e.ReadInteger(kBuildingTypeIdent, -1);
  const bool changed = IsDecreeEarlierThan(CurrentSection(), kDecree393of1991) && kind == 7;
  if (changed)
    kind = 6;
  const TStringList kinds = ProductionBuildingKinds(CurrentSection());
  if (kind < 0 || kind >= kinds.Count()) {
    Note(QStringLiteral("užití stavby %1 platný předpis nemá, je třeba jej upravit manuálně !").arg(kind + 1),
         kVarovani);
    return false;
  }
  // Written even when the number is unchanged, because the wording comes from the list of the
  // decree in force.
  e.WriteInteger(kBuildingTypeIdent, kind);
  e.WriteText(kBuildingTypeIdent, kinds.Strings(kind));
  if (changed)
    Note(kZmenaUziti, kInformace);
  return true;
}

void TPrevod::GreeneryCategory() {
  TVAIOEngine &e = E();
  int category = e.ReadInteger(kGreeneryCategoryIdent, 0);
  bool changed = false;
  // Categories from 8 up are not used before 460/2009 and fall back to 0.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree460of2009) && category >= 8) {
    category = 0;
    changed = true;
  }
  TStringList list;
  FillGreeneryCategoryItems(list);
  // The field stores the category number, not the list line; the line is needed only to fetch the
  // text. If the category is not listed, nothing is written, not even a fallback made above.
  const int line = list.IndexOfObject(category);
  if (line < 0) {
    Note(
        QStringLiteral("zařazení koeficientu Kz %1 platný předpis nemá, je třeba jej upravit manuálně !").arg(category),
        kVarovani);
    return;
  }
  e.WriteInteger(kGreeneryCategoryIdent, category);
  e.WriteText(kGreeneryCategoryIdent, list.Strings(line));
  if (changed)
    Note(QStringLiteral("došlo ke změně zařazení koeficientu Kz."), kInformace);
}

// Moves the stored place to the nearest row that still exists, and asks for a manual check in
// every case.
void TPrevod::GarageOrCottageLocation() {
  TVAIOEngine &e = E();
  const int region = e.ReadInteger(kRegionIdent, -1);
  const int row = e.ReadInteger(kRegionLocationIdent, -1);
  auto set = [&](int Row, const char *Label) {
    e.WriteInteger(kRegionLocationIdent, Row);
    e.WriteText(kRegionLocationIdent, Text(Label));
  };
  // Rows from 21 up in region 0 collapse into row 20.
  if (Reaches(kDecree364of2010) && region == 0 && row >= 21)
    set(20, "PRAHA 21");
  if (Reaches(kDecree460of2009)) {
    // Region 10 works the same way: rows above 8 collapse into row 8. In region 11 row 1 keeps its
    // number and only its label changes.
    if (region == 10 && row > 8)
      set(8, "BRNO 9");
    if (region == 11 && row == 1)
      set(1, "nad 10 000 obyvatel");
  }
  // This tests only the decree in force, not a crossing; writing the same label again does no
  // harm.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree460of2009) && region == 11 && row == 1)
    set(1, "10 001 - 50 000 obyvatel");
  Note(kPoloha, kVarovani);
}

void TPrevod::HouseOrFlatLocation() {
  TVAIOEngine &e = E();
  const int region = e.ReadInteger(kRegionIdent, -1);
  const int row = e.ReadInteger(kRegionLocationIdent, -1);
  if (Reaches(kDecree364of2010) && region == 0 && row >= 21) {
    e.WriteInteger(kRegionLocationIdent, 20);
    e.WriteText(kRegionLocationIdent, QStringLiteral("PRAHA 21"));
  }
  if (region == 10 && Reaches(kDecree460of2009)) {
    // Rows 9 to 11 merge into 8 and those behind move up by three, so 12 becomes 9. On the way
    // back 9 becomes 12 again, while a merged row stays at 8 because its former row is not
    // recorded.
    if (row >= 9 && row <= 11) {
      e.WriteInteger(kRegionLocationIdent, 8);
      e.WriteText(kRegionLocationIdent, QStringLiteral("BRNO 9"));
    } else if (row > 11)
      e.WriteInteger(kRegionLocationIdent, row - 3);
  } else if (region == 10 && GoesBack(kDecree460of2009) && row >= 9)
    e.WriteInteger(kRegionLocationIdent, row + 3);
  Note(kPoloha, kVarovani);
}

// ---------------------------------------------------------------- index tables

int Option(int Ident, int Row) { return E().ReadInteger(Ident, 0, 0, Row); }
// In the index tables the chosen option of a row is the integer in column 0, and its numeric value
// is the double in column 1.
void SetOption(int Ident, int Row, int Value) { E().WriteInteger(Ident, Value, 0, Row); }

// Copies the option, the texts of columns 0 to 2 and the value of row From to row To.
void CopyRow(int Ident, int From, int To) {
  // The target row is overwritten and the source stays, so callers that move several rows must
  // save a row before copying over it.
  TVAIOEngine &e = E();
  e.WriteInteger(Ident, e.ReadInteger(Ident, 0, 0, From), 0, To);
  for (int c = 0; c < 3; ++c)
    e.WriteText(Ident, e.ReadText(Ident, QString(), c, From), c, To);
  e.WriteDouble(Ident, e.ReadDouble(Ident, 0, 1, From), 1, To);
}

// Maps the options of rows 0 to 2 across 199/2014. Five options of rows 0 and 2 shrink to three
// going forward; on the way back the value in column 1 tells which of the merged options was
// meant.
bool TPrevod::MarketIndex() {
  constexpr int id = kMarketIndexIdent;
  TVAIOEngine &e = E();
  if (Reaches(kDecree199of2014)) {
    struct TNew {
      int Option;
      double Value; // NaN: the value stays
    };
    const double keep = std::nan("");
    // Indexed by the old option. Old 0 and 1 both become 0 but keep apart through -0.06 and -0.03,
    // just as 3 and 4 do through 0.03 and 0.06. The middle option keeps its value.
    const TNew row0[] = {{0, -0.06}, {0, -0.03}, {1, keep}, {2, 0.03}, {2, 0.06}};
    const int old = Option(id, 0);
    if (old >= 0 && old < 5) {
      SetOption(id, 0, row0[old].Option);
      if (!std::isnan(row0[old].Value)) {
        e.WriteDouble(id, row0[old].Value, 1, 0);
        e.WriteText(id, FormatNumber(2, false, 2, row0[old].Value), 1, 0);
      }
    }
    // Old option 3 becomes 4, which leaves 3 free for a new option. Going back, 4 returns to 3,
    // and the new 3 falls to 2.
    if (Option(id, 1) == 3)
      SetOption(id, 1, 4);
    static constexpr int row2[] = {0, 0, 1, 2, 2};
    if (const int o = Option(id, 2); o >= 0 && o < 5)
      SetOption(id, 2, row2[o]);
    return true;
  }
  if (GoesBack(kDecree199of2014)) {
    for (int row : {0, 2}) {
      const int o = Option(id, row);
      const double value = e.ReadDouble(id, 0, 1, row);
      // With option 0 a value of -0.06 gives old option 0 and -0.03 gives 1. The tolerance keeps a
      // -0.03 with a rounding error from passing for a lower value.
      if (o == 0)
        SetOption(id, row, value < -0.03 - kTolerance ? 0 : 1);
      else if (o == 1)
        SetOption(id, row, 2);
      else if (o == 2)
        SetOption(id, row, value > 0.03 + kTolerance ? 4 : 3);
    }
    if (const int o = Option(id, 1); o == 3 || o == 4)
      SetOption(id, 1, o - 1);
    return true;
  }
  return false;
}

// Row 5 of the older layout is row 0 of the newer one, so it is copied one way or the other.
bool TPrevod::LimitingInfluences() {
  constexpr int id = kLimitingInfluencesIndexIdent;
  if (Reaches(kDecree199of2014)) {
    CopyRow(id, 5, 0);
    if (Option(id, 3) == 3)
      SetOption(id, 3, 2);
    // Comes after the step above on purpose: option 2 in row 6 has the last word on row 3,
    // whatever stood there.
    if (Option(id, 6) == 2)
      SetOption(id, 3, 1);
    return true;
  }
  if (GoesBack(kDecree199of2014)) {
    CopyRow(id, 0, 5);
    return true;
  }
  return false;
}

bool TPrevod::LocationIndex() {
  constexpr int id = kLocationIndexIdent;
  const bool forward = Reaches(kDecree199of2014);
  if (!forward && !GoesBack(kDecree199of2014))
    return false;
  // From option 5 of row 0 on, the other rows follow a different scheme, so this branch converts
  // them alone and returns.
  if (Option(id, 0) >= 5) {
    if (!forward && Option(id, 3) > 2)
      SetOption(id, 3, 2);
    // Swaps 1 with 2 and 0 with 3. Applied twice it restores the option, so one line serves both
    // directions.
    SetOption(id, 5, 3 - Option(id, 5));
    return true;
  }
  if (forward) {
    // Opens a gap at 3: old 3 becomes 4. On the way back 4 becomes 3 again, and an option 3 chosen
    // in between falls to 2.
    if (Option(id, 1) >= 3)
      SetOption(id, 1, Option(id, 1) + 1);
    // Options 1 and 2 merge into 1 and higher ones close up. Going back, 2 becomes 3 and a merged
    // 1 stays 1.
    if (Option(id, 6) >= 2)
      SetOption(id, 6, Option(id, 6) - 1);
    SetOption(id, 7, Option(id, 7) + 1);
  } else {
    if (Option(id, 1) == 3)
      SetOption(id, 1, 2);
    else if (Option(id, 1) > 3)
      SetOption(id, 1, Option(id, 1) - 1);
    if (Option(id, 6) >= 2)
      SetOption(id, 6, Option(id, 6) + 1);
    // The test keeps option 0 from turning negative; it stays 0, as does what was 1.
    if (Option(id, 7) > 0)
      SetOption(id, 7, Option(id, 7) - 1);
  }
  return true;
}

bool TPrevod::RoadLandAdjustments() {
  constexpr int id = kRoadLandIndexIdent;
  if (Reaches(kDecree199of2014)) {
    // Row 2 must reach row 4 before row 3 is copied over it, otherwise its content is lost.
    CopyRow(id, 2, 4);
    CopyRow(id, 3, 2);
    if (Option(id, 1) == 2)
      SetOption(id, 1, 3);
    SetOption(id, 3, 0);
    return true;
  }
  if (GoesBack(kDecree199of2014)) {
    // The reverse move, again saving row 2 before overwriting it.
    CopyRow(id, 2, 3);
    CopyRow(id, 4, 2);
    // The else matters: an option 3 that becomes 2 must not go on to become 0 in the same pass.
    if (Option(id, 1) == 2)
      SetOption(id, 1, 0);
    else if (Option(id, 1) == 3)
      SetOption(id, 1, 2);
    // Checked after the copying, so it applies to the option that came from row 2.
    if (Option(id, 3) == 2)
      SetOption(id, 3, 1);
    return true;
  }
  return false;
}

bool TPrevod::IndexTables() {
  struct TTable {
    int Ident;
    bool (TPrevod::*Convert)();
    const char *Name;
  };
  static constexpr TTable kTables[] = {
      {kMarketIndexIdent, &TPrevod::MarketIndex, "Index trhu s nemovitými věcmi"},
      {kLimitingInfluencesIndexIdent, &TPrevod::LimitingInfluences, "Index omezujících vlivů pozemku"},
      {kLocationIndexIdent, &TPrevod::LocationIndex, "Index polohy"},
      {kRoadLandIndexIdent, &TPrevod::RoadLandAdjustments, "Úpravy základních cen pro pozemky komunikací"},
  };
  bool changed = false;
  for (const TTable &t : kTables) {
    // An item carries only some of these tables, and reading options from an absent one would only
    // yield defaults.
    if (!E().IdentExists(t.Ident, itInteger))
      continue;
    if (!(this->*t.Convert)())
      continue;
    // Set before the reference test: an item taking its indexes by reference gets no note, but its
    // table still counts as changed.
    changed = true;
    if (!E().ReadBoolean(kIndexesByReferenceIdent, false))
      Note(QStringLiteral("byly aktualizovány znaky v tabulce \"") + Text(t.Name) +
               QStringLiteral("\", proveďte jejich kontrolu !"),
           kVarovani);
  }
  return changed;
}

// Writes Value with its text to 4107 and the value number to 4253.
void WriteKp(double Value, int Index) {
  E().WriteDouble(kKpIdent, Value);
  E().WriteText(kKpIdent, FormatNumber(3, true, 2, Value));
  E().WriteInteger(kKpChoiceIdent, Index);
}

} // namespace

bool PrevedAktualniPolozku(int Position, int PreviousDecree, TPoznamkyPrevodu &Notes) {
  return TPrevod(Position, PreviousDecree, Notes).Convert();
}

bool AktualizujKpAktualniPolozky() {
  TVAIOEngine &e = E();
  const int kind = e.TableTag();
  // The stored choice counts from 0 and n from 1, so an absent choice gives 0. Kinds not listed in
  // the switch keep their stored number.
  int n = e.ReadInteger(kKpChoiceIdent, -1) + 1;
  // How follows the flat's location: 0 is a building, 1 a hall, and anything else takes 11, the
  // number of a family house.
  auto byUse = [&](int How) {
    return How == 0   ? KpIndexForBuildingUse(e.ReadInteger(kBuildingTypeIdent, 0))
           : How == 1 ? KpIndexForHallUse(e.ReadInteger(kBuildingTypeIdent, 0))
                      : 11;
  };
  switch (kind) {
  case kBuildingKind:
  case kHallKind:
    n = byUse(kind == kHallKind ? 1 : 0);
    break;
  case kEngineeringStructureKind:
    n = 9;
    break;
  case kFamilyHouseKind:
    n = 11;
    break;
  case kCottageKind:
    n = 12;
    break;
  case kGarageKind:
    // Applies from 540/2002 up to and including 640/2004. Kp becomes 1 with no number chosen, and
    // the common ending is bypassed.
    if (IsDecreeAtLeast(CurrentSection(), kDecree540of2002) && !IsDecreeLaterThan(CurrentSection(), kDecree640of2004)) {
      // A garage has no Kp of its own under these decrees.
      WriteKp(1.0, -1);
      return true;
    }
    n = 10;
    break;
  case kFlatKind: {
    const int how = e.ReadInteger(kFlatLocationIdent, 0);
    n = byUse(how);
    // A flat starts with the number of its use, which the decree may override. The last case needs
    // all its conditions at once: the span from 640/2004 to before 364/2010, valuation as a
    // building, type choice 0, one of two codes, and an unfinished state.
    const bool typeChoice = e.ReadInteger(kTypeChoiceIdent, 0) == 0;
    if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
      n = 7;
    else if (IsCurrentDecree(CurrentSection(), kDecree173of2000) && typeChoice)
      n = 13;
    else if (IsDecreeAtLeast(CurrentSection(), kDecree640of2004) &&
             IsDecreeEarlierThan(CurrentSection(), kDecree364of2010) && how == 0 && typeChoice &&
             IsBuildingCode1950Or2150(e.ReadDouble(kBuildingTypeIdent, 0)) && e.ReadBoolean(kUnfinishedIdent, false))
      n = 13;
    break;
  }
  default:
    break;
  }
  if (n <= 0)
    return false;
  // Tested only after n proved usable, so an item without a Kp is not touched by a section that
  // lacks one. Blanking the field is a change too, hence true.
  if (!SaleabilityFailure().isEmpty()) {
    // The section has no Kp: left blank for the user to type, the price
    // stops until then.
    E().WriteDouble(kKpIdent, 0);
    E().WriteText(kKpIdent, QString());
    E().WriteInteger(kKpChoiceIdent, -1);
    return true;
  }
  WriteKp(SaleabilityCoefficient(n), n - 1);
  return true;
}

// Reduces K5 to the steps that matter for comparison: 1.25 gives 1.2 and 1.15 gives 1.1, while
// 1.05 stays as it is. The tolerance lets a stored 1.0999999 still count as 1.1.
double K5Step(double Value) {
  if (Value >= 1.2 - kTolerance)
    return 1.2;
  if (Value >= 1.1 - kTolerance)
    return 1.1;
  return Value;
}

bool SrovnejK5AktualniPolozky(int Position) {
  TVAIOEngine &e = E();
  // The default -1 means the item has no K5 and nothing is to be done. Otherwise steps are
  // compared, not raw values: 1.15 in the item and 1.1 in the section count as equal, and the item
  // keeps its own.
  const double k5 = e.ReadDouble(kK5Ident, -1);
  // A village's K5 stays where the lexicon leaves the class of the place open.
  if (std::abs(k5 + 1) <= kTolerance || std::abs(K5Step(k5) - K5Step(CurrentSection().K5)) <= kTolerance ||
      K5OdpovidaPoloze(CurrentSection(), k5))
    return false;
  e.WriteDouble(kK5Ident, CurrentSection().K5);
  e.WriteText(kK5Ident, FormatNumber(std::uint8_t(CalcPrecision), true, 2, CurrentSection().K5));
  // Shares, K4 and the analysis table are renewed after K5 is stored. A kind without elements
  // ignores the call, so its result is not needed.
  ReapplyElementSharesForItemKind(e.TableTag(), Position);
  return true;
}

namespace {

// The age from the year of construction or age; the total lifetime is never
// shorter than the age. Both lifetimes as whole years, value and text.
void Prepocti(double RokNeboStari, double Zivotnost, int Row, int IdentZbyva, int ColZbyva, int IdentCelkem,
              int ColCelkem) {
  TVAIOEngine &e = E();
  const int stari = GetAgeFromYearOrAge(RokNeboStari, CurrentSection().OceneniKDatu);
  // With an age of 34, a total lifetime of 80 leaves 46 years. A total of 30 is raised to 34 and
  // leaves 0, so the remaining years never go negative.
  const int celkem = std::max(int(RoundToDecimals(0, Zivotnost)), stari);
  e.WriteDouble(IdentZbyva, celkem - stari, ColZbyva, Row);
  e.WriteText(IdentZbyva, QString::number(celkem - stari), ColZbyva, Row);
  e.WriteDouble(IdentCelkem, celkem, ColCelkem, Row);
  e.WriteText(IdentCelkem, QString::number(celkem), ColCelkem, Row);
}

} // namespace

// Recomputes lifetimes against the valuation date of the current section, for the item as a whole
// and for each part in the analysis table. Each row reached counts as a change, even if its
// figures come out the same.
bool PrepoctiZivotnostAktualniPolozky() {
  constexpr double kNic = -1e300;
  TVAIOEngine &e = E();
  bool zmena = false;
  // Both fields must exist already; otherwise the writes would add lifetimes to an item that has
  // none.
  if (e.IdentExists(kFurtherLifeIdent, itDouble) && e.IdentExists(kTotalLifeIdent, itDouble)) {
    Prepocti(e.ReadDouble(kAgeIdent, 0), e.ReadDouble(kTotalLifeIdent, 0), 0, kFurtherLifeIdent, 0, kTotalLifeIdent, 0);
    zmena = true;
  }
  // The parts of a building: year or age, remaining and total lifetime.
  using L = TAnalytikaSloupce;
  const int radku = StoredListCount(e, kAnalyticTableIdent, 0);
  for (int r = 1; r < radku; ++r) {
    const double rok = e.ReadDouble(kAnalyticTableIdent, kNic, L::kSloupecStari, r);
    const double zivotnost = e.ReadDouble(kAnalyticTableIdent, kNic, L::kSloupecCelkova, r);
    // The default is far outside real figures and comes back unaltered, so an exact comparison
    // finds missing cells. A row lacking either figure is left alone.
    if (rok == kNic || zivotnost == kNic)
      continue;
    Prepocti(rok, zivotnost, r, kAnalyticTableIdent, L::kSloupecDalsi, kAnalyticTableIdent, L::kSloupecCelkova);
    zmena = true;
  }
  return zmena;
}
