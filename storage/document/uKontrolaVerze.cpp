/*
 * Brings the working file of an older document up to kFormatVersion. CheckAndConvert reads the
 * stored version from the project table, copies the file when steps are due, and lets
 * TUpgrade::Run carry out the steps in ascending order, each finding the tables as the earlier
 * ones left them. Most steps go through Walk, which opens the tables of the wanted kinds one by
 * one and writes those that changed. The converters in LandUpgradeSteps and UpgradeServices may be
 * unset and are tested before use. An exception during conversion puts the copy back and is passed
 * on.
 */
#include "storage/document/uKontrolaVerze.h"

#include "decree/uKoeficientyPredpisu.h"
#include "decree/uNazvyObci.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uPrevodBudov.h"
#include "storage/document/uPrevodPozemku.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uTextoveCasti.h"
#include "storage/engine/unCteniDokumentu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <optional>
#include <unordered_set>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The land, vegetation and market converters; those that depend on the
// decree are given the settings of the document's first section.
TLandUpgradeSteps LandConverters() {
  TLandUpgradeSteps s;
  s.MergePondParameters = MergePondParameters;
  s.AddHopGardenAreaColumn = AddHopGardenAreaColumn;
  s.AddOrnamentalSurchargeColumn = AddOrnamentalSurchargeColumn;
  s.InsertRecreationComparisonRow = InsertRecreationComparisonRow;
  s.TakeAreaFromParcel = TakeAreaFromParcel;
  s.MergeAdjustmentColumns = MergeAdjustmentColumns;
  s.NegateAdjustmentColumn = NegateAdjustmentColumn;
  s.UpgradeBuildingLand = UpgradeBuildingLand;
  s.MergeOtherLandPrice = MergeOtherLandPrice;
  s.BuildPondLandPrice = BuildPondLandPrice;
  s.AddBasePriceColumns = AddBasePriceColumns;
  s.WriteReferenceSlots = WriteReferenceSlots;
  s.MoveGroupMembers = MoveGroupMembers;
  s.BuildMarketLandGrid = BuildMarketLandGrid;
  s.InsertComparisonHeadRow = InsertComparisonHeadRow;
  s.AddLandToMarketPrice = AddLandToMarketPrice;
  s.AddSpeciesColumn = AddSpeciesColumn;
  s.BuildCoverAreaGrid = BuildCoverAreaGrid;
  s.ConvertFlagToValue = ConvertFlagToValue;
  return s;
}

} // namespace

// Filled during static initialisation, so initialisers of globals in other source files must not
// count on its contents.
TLandUpgradeSteps LandUpgradeSteps = LandConverters();

namespace {

TVAIOEngine &E() { return DM->IOEngine; }

constexpr int kPreReleaseVersion = 702;

// The page, letter, land info, decree, method and regime idents address cells of the project
// table, so that table must be current when they are used.
constexpr int kPageHeaderIdent = 3;
constexpr int kPageFooterIdent = 4;
constexpr int kPageFooterAlignIdent = 5;
constexpr int kPageHeaderAlignIdent = 6;
constexpr int kProjectLetterIdent = 40;
constexpr int kProjectLandInfoIdent = 16;
constexpr int kProjectDecreeIdent = 1;
constexpr int kProjectMethodIdent = 38;
constexpr int kProjectRegimeIdent = 41;
constexpr int kComparisonRowsIdent = kK5Ident;
constexpr int kComparisonValuesIdent = kConstructionCharacteristicsIdent;

QString Name(int ident, const QString &def) { return E().ReadText(ident, def); }

// One run over one document. FStored keeps the version the run began with, while FV rises as steps
// finish, so a late step can still ask where the document came from. FD and FSection are a
// snapshot of section zero taken before the first step and do not follow what the steps write.
class TUpgrade {
public:
  TUpgrade(int Stored, const TDataOddilu &SectionZero, const QString &FileName)
      : FStored(Stored), FV(Stored), FD(SectionZero.Vyhlaska), FSection(SectionZero), FFileName(FileName) {}

  void Run();

private:
  enum TResult { rUnchanged, rChanged, rWritten, rDeleted };
  // Acts on the open table found at Position, of kind Tag; rWritten and
  // rDeleted when it wrote or deleted the table itself (Position follows a
  // written table).
  using TAction = std::function<TResult(int Tag, int &Position)>;
  // Every live table in file order once, of the kinds given (all when none).
  void Walk(std::initializer_list<int> Kinds, const TAction &Action);
  // Makes the project table current, so it is called before or after a walk, not from within an
  // action that has an item open.
  QVector<int> SectionIds();

  void Step404();
  void Step503();
  void Step600();
  void Step605();
  void Step700();
  void Step701();
  void Step703();
  void Step704();
  void Step706();
  void Step709();
  void Step751();
  void Step776();
  void Step71005();
  void Step71109();
  void MergeJustificationParts(int SectionId);
  double BuildingPlotPrice();

  const int FStored;
  int FV;
  const int FD; // the document's decree
  const TDataOddilu FSection;
  const QString FFileName;
  // Positions the current walk has dealt with, as they stand after any write; emptied at the start
  // of each walk.
  std::unordered_set<int> FRewritten;
  std::optional<TInzenyrske> FCatalogue;
};

// A table that outgrows its place is written further on in the file, where the same walk would
// find it again and convert it twice. Recording the position after the write prevents that: a
// table found at 1000 and moved to 9000 is recorded as 9000 and passed over there.
void TUpgrade::Walk(std::initializer_list<int> Kinds, const TAction &Action) {
  FRewritten.clear();
  TVAIOEngine &e = E();
  for (int found = e.FindFirstTable(); found >= 0; found = e.FindNextTable(found)) {
    if (FRewritten.contains(found))
      continue;
    if (Kinds.size() && std::find(Kinds.begin(), Kinds.end(), ReadTableKind(found)) == Kinds.end())
      continue;
    // Kept apart from found, which the loop needs to go on from the old place even when the table
    // has moved.
    int position = found;
    try {
      const int tag = OpenTableGetTag(position);
      // A copy of the open table's contents, limited to TableSize(). Many actions return rChanged
      // without looking, and the comparison below saves the write when no cell really differs.
      const TTable before(std::as_const(e).Table().begin(), std::as_const(e).Table().begin() + e.TableSize());
      const TResult result = Action(tag, position);
      if (result == rDeleted)
        continue;
      if (result == rChanged && !std::equal(before.begin(), before.end(), std::as_const(e).Table().begin(),
                                            std::as_const(e).Table().begin() + e.TableSize()))
        e.WriteTable(position);
      FRewritten.insert(position);
    } catch (const Exception &ex) {
      QString name;
      // The name only serves the message. If the table is too damaged to give one, the name stays
      // empty and the first error is still the one reported.
      try {
        ReadItemName(found, name);
      } catch (...) {
      }
      throw Exception(QStringLiteral("Převod položky \"%1\" se nezdařil: %2").arg(name, MessageWhileReading(ex)));
    }
  }
}

// An entry without a stored id comes back as -1. The ids are collected in full before the caller
// uses them, so callers may open and write other tables while going through the result.
QVector<int> TUpgrade::SectionIds() {
  OpenProjectTable(E());
  const int n = StoredListCount(E(), kProjectSectionsIdent, 1);
  QVector<int> ids;
  for (int i = 0; i < n; ++i)
    ids.append(E().ReadInteger(kProjectSectionsIdent, -1, 0, i));
  return ids;
}

// Each block compares FV with its own version and then raises it, so a document enters at the
// first block that applies and goes through the rest. One stored as 600 skips the first three
// blocks, takes the parcel areas, becomes 601 and goes on with Step605. The order must stay: later
// steps expect the cells and grids that earlier ones made.
void TUpgrade::Run() {
  // Tests for two exact versions. A document passed in as 401, which stands for all those below
  // 400, skips this step and begins with Step503.
  if (FV == 400 || FV == 404) {
    Step404();
    FV = 404;
  }
  if (FV <= 404) {
    Step503();
    FV = 503;
  }
  // Together with the test above this decides where versions in between join: 450 passes over
  // Step503 and starts here.
  if (FV <= 503) {
    Step600();
    FV = 600;
  }
  if (FV <= 600) {
    Walk({kPlantsSimplifiedKind}, [](int, int &position) {
      if (!LandUpgradeSteps.TakeAreaFromParcel)
        return rUnchanged;
      LandUpgradeSteps.TakeAreaFromParcel(position);
      return rChanged;
    });
    FV = 601;
  }
  if (FV < 605) {
    Step605();
    FV = 605;
  }
  if (FV < 700) {
    Step700();
    FV = 700;
  }
  if (FV < 701) {
    Step701();
    FV = 701;
  }
  // Raises FV from 701 straight to 703, so an older document never stands at 702. The check below
  // therefore meets 702 only when the document was stored with it.
  if (FV < 702) {
    Step703();
    FV = 703;
  }
  if (FV == kPreReleaseVersion)
    throw Exception(QStringLiteral("Tento posudek byl uložen ve zkušební verzi Valmira 7(BETA 1) !"));
  if (FV == 703) {
    Step704();
    FV = 704;
  }
  // Runs an optional converter for documents below the given version. FV rises even when the
  // converter is unset, and the maximum keeps it from falling: a document at 71000 is still at
  // 71000 after the hook for 708.
  auto hook = [this](int below, std::initializer_list<int> kinds, const std::function<void()> &converter) {
    if (FV < below && converter)
      Walk(kinds, [&](int, int &) {
        converter();
        return rChanged;
      });
    FV = std::max(FV, below);
  };
  if (FV < 706) {
    Step706();
    FV = 706;
  }
  hook(708, {kMarketRealEstateKind, kMarketRealEstateSampleKind}, LandUpgradeSteps.BuildMarketLandGrid);
  // FV is not set here; the hook for 711 that follows raises it whether or not it has a converter.
  if (FV < 709)
    Step709();
  hook(711, {kGarageByPriceIndexKind, kCottageByPriceIndexKind, kFamilyHouseByPriceIndexKind},
       LandUpgradeSteps.InsertComparisonHeadRow);
  if (FV < 751) {
    Step751();
    FV = 751;
  }
  if (FV < 763) {
    Walk({kBuildingKind, kHallKind}, [](int, int &) {
      UpgradeFloorTable();
      return rChanged;
    });
    FV = 763;
  }
  hook(774, {kMarketRealEstateKind}, LandUpgradeSteps.AddLandToMarketPrice);
  if (FV < 775) {
    // Working notes are created for each section, the findings, market analysis and annexes once
    // under 0. The list of ids is complete before the first part is created, so replacing the
    // current table does not disturb the loop.
    for (int id : SectionIds())
      CreateTextPart(id, kWorkingNotesKind, QStringLiteral("Pracovní poznámky"));
    CreateTextPart(0, kFindingsKind, QStringLiteral("Nález"));
    CreateTextPart(0, kMarketAnalysisKind, QStringLiteral("Analýza trhu"));
    CreateTextPart(0, kAnnexesKind, QStringLiteral("Přílohy"));
    FV = 775;
  }
  if (FV < 776) {
    Step776();
    FV = 776;
  }
  if (FV < 777) {
    Walk({kGarageByPriceIndexKind, kCottageByPriceIndexKind, kFamilyHouseByPriceIndexKind}, [](int, int &) {
      // Empties a zero text in column 1 of the first row and leaves the number of the cell alone.
      // Returning rChanged for tables without such a text costs no write, because Walk compares
      // the contents.
      if (E().ReadText(kComparisonValuesIdent, QString(), 1, 0) == QStringLiteral("0.00"))
        E().WriteText(kComparisonValuesIdent, QString(), 1, 0);
      return rChanged;
    });
    FV = 777;
  }
  if (FV < 778) {
    for (int id : SectionIds()) {
      CreateTextPart(id, kOpinionIntroductionKind, QStringLiteral("Úvod vyjádření"));
      CreateTextPart(id, kOpinionClosingKind, QStringLiteral("Závěr vyjádření"));
    }
    FV = 778;
  }
  if (FV < 790) {
    Walk({}, [](int, int &position) {
      RebuildElementTables(position);
      // The rebuild has stored the table itself, so Walk must only record the position and not
      // write again.
      return rWritten;
    });
    FV = 790;
  }
  if (FV < 799 && LandUpgradeSteps.AddSpeciesColumn)
    Walk({kForestStandKind, kForestStandOnNonForestLandKind, kForestStandSimplifiedByTableKind, kNonForestStandKind},
         [](int, int &) {
           LandUpgradeSteps.AddSpeciesColumn(kStandTableIdent);
           return rChanged;
         });
  // Outside the condition above, so the version moves on without the converter as well; the
  // maximum protects documents already past 799.
  FV = std::max(FV, 799);
  // From here the versions have five digits. They compare as larger than the three-digit ones
  // before them, so the ascending order of the blocks still holds.
  if (FV < 70910) {
    Walk({kFamilyHouseKind, kFlatKind, kFlatByComparisonKind, kFlatByPriceIndexKind}, [](int tag, int &) {
      MergeFloorAreaGrids(kRoomTableIdent, kOldArea100GridIdent, kOldArea17GridIdent, kOldArea10GridIdent,
                          kOldArea80GridIdent);
      // A house keeps a second set of grids for its totals, which is merged in the same way as the
      // first.
      if (tag == kFamilyHouseKind)
        MergeFloorAreaGrids(kTotalRoomTableIdent, kOldTotalArea100GridIdent, kOldTotalArea17GridIdent,
                            kOldTotalArea10GridIdent, kOldTotalArea80GridIdent);
      return rChanged;
    });
    FV = 70910;
  }
  if (FV < 71005) {
    // Asks FStored because FV no longer tells the origin: a document that started at 600 has
    // reached 70910 by now. Only one stored as 71000 is corrected; the others below 71005 just
    // take the new version.
    if (FStored == 71000)
      Step71005();
    FV = 71005;
  }
  if (FV < 71103) {
    Walk({kRentalHouseKind}, [this](int, int &) {
      DeriveFivePercentValue(FD);
      return rChanged;
    });
    FV = 71103;
  }
  // One walk serves two unrelated kinds: the house always gets its grid, the plants only when
  // their converter is set.
  if (FV < 71105) {
    Walk({kPlantsSimplifiedKind, kFamilyHouseByPriceIndexKind}, [](int tag, int &) {
      if (tag == kFamilyHouseByPriceIndexKind)
        BuildFloorAreaGrid();
      else if (LandUpgradeSteps.BuildCoverAreaGrid)
        LandUpgradeSteps.BuildCoverAreaGrid();
      return rChanged;
    });
    FV = 71105;
  }
  hook(71107, {kGarageByPriceIndexKind, kCottageByPriceIndexKind, kFamilyHouseByPriceIndexKind, kFlatByPriceIndexKind},
       LandUpgradeSteps.ConvertFlagToValue);
  if (FV < 71109) {
    Step71109();
    FV = 71109;
  }
  if (FV < kFormatVersion) {
    // Reached by every document below the current format, whichever block it entered at; only
    // tables that gained rows are reported as changed.
    Walk({}, [](int, int &) { return InsertMissingListRows() ? rChanged : rUnchanged; });
    FV = kFormatVersion;
  }
}

void TUpgrade::Step404() {
  Walk({}, [](int tag, int &) {
    TVAIOEngine &e = E();
    // Only an item that has the first text but lacks the adjustment gets one. A cell holds a text
    // and a number side by side, so the zero is written as both.
    if (!e.ReadText(kKpIdent, QString()).isEmpty() && e.ReadText(kKpAdjustmentIdent, QString()).isEmpty()) {
      e.WriteText(kKpAdjustmentIdent, QStringLiteral("0"));
      e.WriteDouble(kKpAdjustmentIdent, 0.0);
    }
    static constexpr int kKinds[] = {
        kBuildingKind, kHallKind, kFamilyHouseKind,        kCottageKind,          kOutbuildingKind,
        kGarageKind,   kFlatKind, kGarageByComparisonKind, kFlatByComparisonKind, kCottageByComparisonKind};
    // An empty text in column 5, row 1 is taken as the sign that the share column is missing. A
    // table that already has it is left alone, so its shares are not overwritten.
    if (std::find(std::begin(kKinds), std::end(kKinds), tag) != std::end(kKinds) &&
        e.ReadText(kAnalyticTableIdent, QString(), 5, 1).isEmpty())
      FillDetailShareColumn();
    return rChanged;
  });
}

void TUpgrade::Step503() {
  Walk({}, [this](int tag, int &position) {
    TVAIOEngine &e = E();
    // Sets the flag only when the analytic method is on, the flag is not yet set and the table
    // uses split shares. The share test comes last and is reached only when the two flags ask for
    // it.
    if (e.ReadBoolean(kAnalyticMethodIdent, false) && !e.ReadBoolean(kAnalyticTableUnlockedIdent, false) &&
        UsesSplitElementShares())
      e.WriteBoolean(kAnalyticTableUnlockedIdent, true);
    // The bound is exclusive: under 19950295 itself the extra rows stay as they are.
    if (FD > 19950295)
      RelateExtraRowsToUnit();
    if (tag == kLargeReservoirKind && LandUpgradeSteps.MergePondParameters)
      LandUpgradeSteps.MergePondParameters(FSection, position);
    return rChanged;
  });
}

void TUpgrade::Step600() {
  Walk({}, [](int tag, int &) {
    RenameElementCaptions(tag, kElementTableIdent);
    RenameElementCaptions(tag, kAnalyticTableIdent);
    FillCompletionDegrees(tag);
    FillTotalOfRoundedParts();
    // Halls qualify without a condition, flats only with 1 in the location cell; a missing
    // location reads as -1 and does not qualify.
    if (tag == kHallKind || (tag == kFlatKind && E().ReadInteger(kFlatLocationIdent, -1) == 1))
      RenameInstallationElement();
    const std::function<void()> *converter =
        tag == kHopsKind                  ? &LandUpgradeSteps.AddHopGardenAreaColumn
        : tag == kOrnamentalPlantsKind    ? &LandUpgradeSteps.AddOrnamentalSurchargeColumn
        : tag == kCottageByComparisonKind ? &LandUpgradeSteps.InsertRecreationComparisonRow
                                          : nullptr;
    // Two cases are excluded: a null pointer for a kind that needs no converter here, and an empty
    // function for a converter that is unset.
    if (converter && *converter)
      (*converter)();
    return rChanged;
  });
  // A walk of its own, so that the buildings have been through the whole first pass before shares
  // are folded into them. The item is deleted by position once its content has been handed over.
  Walk({kUnfinishedBuildingKind}, [](int, int &position) {
    FoldSharesItemIntoBuilding(position);
    E().DeleteTable(position);
    return rDeleted;
  });
}

void TUpgrade::Step605() {
  Walk({kEngineeringStructureKind, kGarageByComparisonKind, kCottageByComparisonKind}, [this](int tag, int &) {
    if (tag == kEngineeringStructureKind) {
      // Loaded at the first structure: a document without one needs no catalogue.
      if (!FCatalogue) {
        FCatalogue.emplace();
        LoadEngineeringStructureCatalogue(*FCatalogue, FSection);
      }
      UpgradeEngineeringStructure(*FCatalogue);
    } else {
      // The cell sits in row 8 for garages and row 9 for cottages. There a 1 becomes 2; other
      // values stay, and a missing cell reads as -1 and stays missing.
      const int row = tag == kGarageByComparisonKind ? 8 : 9;
      if (E().ReadInteger(kComparisonValuesIdent, -1, 0, row) == 1)
        E().WriteInteger(kComparisonValuesIdent, 2, 0, row);
    }
    return rChanged;
  });
}

void TUpgrade::Step700() {
  Walk({kFamilyHouseKind, kFlatByComparisonKind, kFlatKind}, [this](int tag, int &position) {
    if (tag == kFamilyHouseKind) {
      // A stored type choice of 0 or more means the house is left alone; only one without it gets
      // its grids set up.
      if (E().ReadInteger(kTypeChoiceIdent, -1) < 0)
        InitHouseAreaGrids();
      return rChanged;
    }
    if (tag == kFlatByComparisonKind) {
      SplitComparisonAreas();
      return rChanged;
    }
    BuildFlatAreaGrids();
    // The new grids must be in the file before the merge takes the flat by its position. The write
    // may move the table, and position follows it for the merge and the deletion.
    E().WriteTable(position);
    const int location = E().ReadInteger(kFlatLocationIdent, 0);
    // Decides whether the flat item becomes part of a house. Location 2 does so under 20000173 but
    // not under 20060617; under 19940178 and 19950295 any location does; under 99990801 it is
    // location 2 again.
    const bool house = (FD < 99990801 && ((location == 2 && FD < 20060617) || FD == 19940178 || FD == 19950295)) ||
                       (FD == 99990801 && location == 2);
    if (!house)
      return rWritten;
    MergeFlatIntoHouse(position);
    E().DeleteTable(position);
    return rDeleted;
  });
}

void TUpgrade::Step701() {
  // With neither converter set, the walk would open each table for nothing.
  if (!LandUpgradeSteps.MergeAdjustmentColumns && !LandUpgradeSteps.NegateAdjustmentColumn)
    return;
  Walk({kAgriculturalLandKind, kForestLandKind, kForestStandKind, kFruitTreesKind, kVineKind, kHopsKind,
        kOrnamentalPlantsKind, kOldForestStandKind},
       [this](int tag, int &) {
         // This kind has a column to negate, not a pair to merge, and depends on a different
         // converter from the rest.
         if (tag == kForestLandKind) {
           if (LandUpgradeSteps.NegateAdjustmentColumn)
             LandUpgradeSteps.NegateAdjustmentColumn(kStandTableIdent, 4);
           return rChanged;
         }
         if (!LandUpgradeSteps.MergeAdjustmentColumns)
           return rUnchanged;
         struct TArgs {
           int Ident, ColA, ColB;
           bool WithB;
         };
         // Picks the grid and the two columns to merge, with a flag that depends on the document's
         // decree. Fruit trees give columns 5 and 6 with the flag true from 20000173 on and false
         // under 19950295. The last branch is left for kOldForestStandKind, the one kind in the
         // walk not named above it.
         const TArgs a = tag == kAgriculturalLandKind   ? TArgs{kAgriculturalParcelTableIdent, 4, 5, true}
                         : tag == kForestStandKind      ? TArgs{kStandTableIdent, 6, 7, true}
                         : tag == kFruitTreesKind       ? TArgs{kOrchardTableIdent, 5, 6, FD >= 20000173}
                         : tag == kVineKind             ? TArgs{kVineyardTableIdent, 5, 6, FD >= 20010338}
                         : tag == kHopsKind             ? TArgs{kHopGardenTableIdent, 4, 5, FD >= 20060617}
                         : tag == kOrnamentalPlantsKind ? TArgs{kPlantTableIdent, 4, 5, FD >= 20060617 && FD < 99990801}
                                                        : TArgs{kStandTableIdent, 5, 6, FD >= 19910393};
         LandUpgradeSteps.MergeAdjustmentColumns(a.Ident, a.ColA, a.ColB, a.WithB);
         return rChanged;
       });
}

// Without the pricing service the price stored for section zero is used as it stands.
double TUpgrade::BuildingPlotPrice() {
  if (!UpgradeServices.BuildingPlotBasePrice)
    return FSection.ZCStavebnich;
  return UpgradeServices.BuildingPlotBasePrice(FSection, FSection.PriznakyKU, FSection.ZCZObyvatel,
                                               FSection.PocetObyvatel, FSection.ZCStavebnich, FSection.ZCKoeficient);
}

void TUpgrade::Step703() {
  // Worked out at the first uncultivated land and reused for the others. It depends only on
  // section zero, so it is the same for all of them, and a document without such land never
  // computes it.
  std::optional<double> price;
  Walk({kBuildingLandKind, kOtherLandKind, kLargeReservoirKind, kUncultivatedLandKind}, [&](int tag, int &position) {
    switch (tag) {
    case kBuildingLandKind: {
      if (!LandUpgradeSteps.UpgradeBuildingLand)
        return rUnchanged;
      bool toAgricultural = false;
      LandUpgradeSteps.UpgradeBuildingLand(FSection, toAgricultural);
      E().WriteTable(position);
      // The tag is changed after the write, because the write may move the table and position then
      // points to its new place. The walk records that place, so the retagged table is not taken
      // up again.
      if (toAgricultural)
        E().WriteTableTag(position, kAgriculturalLandKind);
      return rWritten;
    }
    case kOtherLandKind:
      if (!LandUpgradeSteps.MergeOtherLandPrice)
        return rUnchanged;
      LandUpgradeSteps.MergeOtherLandPrice(FSection, position);
      return rChanged;
    case kLargeReservoirKind:
      if (!LandUpgradeSteps.BuildPondLandPrice)
        return rUnchanged;
      LandUpgradeSteps.BuildPondLandPrice(FSection);
      return rChanged;
    // Of the four kinds in the walk, only kUncultivatedLandKind comes here.
    default:
      if (!LandUpgradeSteps.AddBasePriceColumns)
        return rUnchanged;
      if (!price) {
        // The walk has the item open; the price reads no table.
        price = BuildingPlotPrice();
      }
      LandUpgradeSteps.AddBasePriceColumns(*price);
      return rChanged;
    }
  });
}

void TUpgrade::Step704() {
  Walk({kGarageByPriceIndexKind, kCottageByPriceIndexKind, kFamilyHouseByPriceIndexKind, kFlatByPriceIndexKind},
       [](int tag, int &) {
         TVAIOEngine &e = E();
         constexpr int t = kComparisonRowsIdent;
         // Writes one complete row: caption and group number share the cell in column 0, and
         // column 1 gets zero as text and as number, so that no old content of the row remains.
         auto row = [&](int r, const char *text, int group) {
           e.WriteText(t, QString::fromUtf8(text), 0, r);
           e.WriteInteger(t, group, 0, r);
           e.WriteText(t, QStringLiteral("0.00"), 1, r);
           e.WriteDouble(t, 0.0, 1, r);
         };
         // Copies from the bottom up, so no row is overwritten before it has been moved on.
         // moveDown(6, 4) copies 6 to 7, 5 to 6 and 4 to 5; row 4 is then free for a new row.
         auto moveDown = [&](int from, int to) {
           for (int r = from; r >= to; --r) {
             e.WriteText(t, e.ReadText(t, QString(), 0, r), 0, r + 1);
             e.WriteInteger(t, e.ReadInteger(t, -1, 0, r), 0, r + 1);
             e.WriteText(t, e.ReadText(t, QStringLiteral("0.00"), 1, r), 1, r + 1);
             e.WriteDouble(t, e.ReadDouble(t, 0.0, 1, r), 1, r + 1);
           }
         };
         const bool dwelling = tag == kFamilyHouseByPriceIndexKind || tag == kFlatByPriceIndexKind;
         // Read only for houses and flats. A missing variant is -1, which matches no branch below
         // and leaves the table unchanged.
         const int variant = dwelling ? e.ReadInteger(t, -1, -1, -1) : 0;
         if (tag == kGarageByPriceIndexKind) {
           // Column 0 of row -1 holds the number of rows. The new count 5 makes row 4 the last
           // one, and that is the row filled next; the other branches keep the same relation
           // between count and rows.
           e.WriteInteger(t, 5, 0, -1);
           row(4, "II. Bez dalších vlivů", 1);
         } else if (tag == kCottageByPriceIndexKind || variant == 1) {
           e.WriteInteger(t, 11, 0, -1);
           row(10, "II. Bez dalších vlivů", 1);
         } else if (variant == 3) {
           e.WriteInteger(t, 12, 0, -1);
           // The new row belongs at the top here, so rows 0 to 10 move to 1 to 11, which agrees
           // with the count of 12.
           moveDown(10, 0);
           row(0, "I. Bez většího významu", 0);
         } else if (variant == 4) {
           e.WriteInteger(t, 8, 0, -1);
           moveDown(6, 4);
           row(4, "II. Omezené", 1);
         } else {
           return rUnchanged;
         }
         return rChanged;
       });
}

void TUpgrade::Step706() {
  TVAIOEngine &e = E();
  int header = OpenProjectTable(e);
  // Sets up a list with one section: the count in row -1, then its label and its number 0 in row
  // 0. The walk below gives items the same number 0, so the two must agree.
  e.WriteInteger(kProjectSectionsIdent, 1, 0, -1);
  e.WriteText(kProjectSectionsIdent, QStringLiteral("A."), 0, 0);
  e.WriteInteger(kProjectSectionsIdent, 0, 0, 0);
  e.WriteInteger(kProjectSectionsIdent, 0, 2, -1);
  // Either sign is enough: a regime other than 0, or a decree from 99990801 up. With both cells
  // missing the official method is chosen.
  const bool state = e.ReadInteger(kProjectRegimeIdent, 0) != 0 || e.ReadInteger(kProjectDecreeIdent, 0) >= 99990801;
  e.WriteInteger(kProjectMethodIdent, state ? dpMajetekStatu : dpUredni);
  // Written before the walk starts, since the walk replaces the project table as the current one.
  e.WriteTable(header);
  // Items of a document without sections belong to the one it gets now; the
  // tree, the report and the merge find an item by its section number.
  Walk({}, [](int tag, int &) {
    TVAIOEngine &e = E();
    // An item that already has a section number, 0 included, keeps it, and title deeds are left
    // without one.
    if (!IsItemKind(tag) || tag == kTitleDeedKind || e.ReadInteger(kItemSectionIdent, -1) >= 0)
      return rUnchanged;
    e.WriteInteger(kItemSectionIdent, 0);
    return rChanged;
  });

  Walk({kLargeReservoirKind, kOutdoorWorksKind, kPlantsSimplifiedKind, kGarageByPriceIndexKind, kCulturalMonumentKind,
        kRentalHouseKind, kFishPondKind, kSmallReservoirKind, kGroupKind},
       [](int tag, int &) {
         TVAIOEngine &e = E();
         if (tag == kGroupKind) {
           if (!LandUpgradeSteps.MoveGroupMembers)
             return rUnchanged;
           LandUpgradeSteps.MoveGroupMembers();
           return rChanged;
         }
         if (!LandUpgradeSteps.WriteReferenceSlots)
           return rUnchanged;
         const QString dots = QStringLiteral("...");
         // The large reservoir kept three pairs of name and id, the other kinds a single pair.
         // Here a missing name becomes "..." and a missing id -1, which are the text and object of
         // an empty choice; below, a missing name stays empty.
         if (tag == kLargeReservoirKind) {
           LandUpgradeSteps.WriteReferenceSlots(kItemReferencesIdent, 3, Name(kOldReference1Ident, dots),
                                                e.ReadInteger(kOldReference1Ident, -1), Name(kOldReference2Ident, dots),
                                                e.ReadInteger(kOldReference2Ident, -1), Name(kOldReference3Ident, dots),
                                                e.ReadInteger(kOldReference3Ident, -1));
         } else {
           // These three kinds kept their reference under the parcel ident, the remaining ones
           // under the first general reference.
           const int ident = tag == kOutdoorWorksKind || tag == kPlantsSimplifiedKind || tag == kGarageByPriceIndexKind
                                 ? kOldParcelReferenceIdent
                                 : kOldReference1Ident;
           LandUpgradeSteps.WriteReferenceSlots(kItemReferencesIdent, 1, Name(ident, QString()),
                                                e.ReadInteger(ident, -1), QString(), -1, QString(), -1);
         }
         return rChanged;
       });
}

void TUpgrade::Step709() {
  TVAIOEngine &e = E();
  int header = OpenProjectTable(e);
  if (e.ReadInteger(kProjectPreparationDateIdent, -1) < 0) {
    const QDateTime modified = QFileInfo(FFileName).lastModified();
    // A file that cannot be dated is dated today.
    const QDate date = modified.isValid() ? modified.date() : QDate::currentDate();
    e.WriteInteger(kProjectPreparationDateIdent, DateToDayNumber(date));
  }
  // Must come before SectionIds, which opens the project table afresh and would lose a date not
  // yet written.
  e.WriteTable(header);
  const QVector<int> sections = SectionIds();

  for (const auto &[kind, name] :
       {std::pair{kIntroductionKind, "Úvod posudku"}, std::pair{kExpertClauseKind, "Znalecká doložka"}}) {
    int position = e.FindTableByTag(kind);
    // Renames a part that is there; one that is missing is not created here.
    if (position > 0) {
      OpenTableGetTag(position);
      e.WriteText(kItemNameIdent, QString::fromUtf8(name));
      e.WriteTable(position);
    }
  }
  // Only when missing: a second closing part would be printed twice.
  if (e.FindTableByTag(kReportClosingKind) < 0) {
    int position = 0, id = 0;
    e.CreateTable(position, id, kReportClosingKind);
    e.WriteText(kItemNameIdent, QStringLiteral("Závěr posudku"));
    e.WriteString(kTextPartRtfIdent, QByteArray());
    e.WriteTable(position);
  }
  for (int id : sections)
    CreateSectionTextParts(id);
}

void TUpgrade::Step751() {
  TVAIOEngine &e = E();
  int header = OpenProjectTable(e);
  // Nothing has been changed up to this point, so leaving without a write loses nothing and the
  // page texts stay in their old form.
  if (!UpgradeServices.PageTextToRtf)
    return;
  // The alignment lives in a cell of its own and is handed to the converter together with the
  // text; a missing one counts as 0.
  for (const auto &[ident, alignment] :
       {std::pair{kPageHeaderIdent, kPageHeaderAlignIdent}, std::pair{kPageFooterIdent, kPageFooterAlignIdent}})
    e.WriteString(ident, UpgradeServices.PageTextToRtf(e.ReadString(ident, QByteArray()), e.ReadInteger(alignment, 0)));
  e.WriteTable(header);
}

void TUpgrade::Step776() {
  const QVector<int> sections = SectionIds();
  for (int id : sections)
    CreateTextPart(id, kWorkingNotesKind, QStringLiteral("Pracovní poznámky"));
  for (int id : sections)
    MergeJustificationParts(id);
}

// Gathers the old justification texts of a section, merges them into its introduction and then
// deletes them. A section with neither old part is left untouched.
void TUpgrade::MergeJustificationParts(int SectionId) {
  TVAIOEngine &e = E();
  QVector<TUpgradeServices::TJustification> parts;
  QVector<int> positions;
  for (const auto &[kind, heading] :
       {std::pair{kOldUsualPriceJustificationKind, "Zdůvodnění nepoužití ocenění obvyklou cenou"},
        std::pair{kOldIncomeJustificationKind, "Zdůvodnění nepoužití ocenění výnosovou metodou"}}) {
    // The search leaves the part it finds open, and the text below is read from that current
    // table.
    const int position = FindSectionTextPart(kind, SectionId);
    if (position < 0)
      continue;
    parts.append({QString::fromUtf8(heading), e.ReadString(kTextPartRtfIdent, QByteArray())});
    positions.append(position);
  }
  // Searched for last, so that the introduction is the current table when its text is read.
  int intro = FindSectionTextPart(kSectionIntroductionKind, SectionId);
  // Without the editor, or without an introduction to take them, the old
  // parts stay as they are rather than be lost.
  if (parts.isEmpty() || intro < 0 || !UpgradeServices.MergeJustifications)
    return;
  const QByteArray introText = e.ReadString(kTextPartRtfIdent, QByteArray());
  QByteArray rtf;
  int lines = 0;
  bool empty = false;
  UpgradeServices.MergeJustifications(introText, parts, rtf, lines, empty);
  // Opened again by position, so that the results go into the introduction whatever table the
  // merge has left current.
  OpenTableGetTag(intro);
  e.WriteString(kTextPartRtfIdent, rtf);
  e.WriteInteger(kTextPartLineCountIdent, lines);
  e.WriteBoolean(kTextPartBlankIdent, empty);
  e.WriteTable(intro);
  // Deleted last, when the introduction with their text has been written.
  for (int position : positions)
    e.DeleteTable(position);
}

void TUpgrade::Step71005() {
  TVAIOEngine &e = E();
  const QVector<int> sections = SectionIds();
  // Opened after the ids are collected. It then stays current through the loop, whose reads and
  // writes of settings all work on this one table.
  int header = OpenProjectTable(e);
  bool any = false;
  static constexpr const char *kListed[] = {"PRAHA-VÝCHOD", "PRAHA-ZÁPAD", "PLZEŇ-JIH", "PLZEŇ-SEVER", "BRNO-VENKOV"};
  for (int id : sections) {
    TDataOddilu d;
    ReadSectionSettings(e, id, d);
    const bool listed = std::any_of(std::begin(kListed), std::end(kListed), [&](const char *name) {
      // Blanks are ignored, so a stored "PRAHA - VÝCHOD" also matches the listed name.
      return SameNameIgnoringBlanks(d.NazevVyjmenovane, QString::fromUtf8(name));
    });
    if (!listed)
      continue;
    // The prices are cleared instead of recalculated, and the adjustments go with them. The
    // message after the loop asks the user to enter the price by hand.
    d.ZCVyjmenovane = 0.0;
    d.PouzitUpravy = true;
    d.UpravyZCStavebnich.clear();
    d.ZCStavebnich = 0.0;
    WriteSectionSettings(e, d, id);
    any = true;
  }
  // One write covers the settings of all sections changed above.
  e.WriteTable(header);
  if (any)
    AddUpgradeMessage(-1, QStringLiteral("Byla zjištěna chybná základní cena stavebních pozemků - je nutná její "
                                         "ruční oprava ve vlastnostech projektu !!!"));
}

void TUpgrade::Step71109() {
  Walk({kFishPondKind, kSmallReservoirKind}, [](int, int &) {
    TVAIOEngine &e = E();
    // The depth stored for the outlet is the measure for two other cells. Each is compared on its
    // own, so one item can give no message, one or two. The values themselves are left for the
    // user to settle, hence rUnchanged.
    const double depth = e.ReadDouble(kOutletWaterDepthIdent, 0.0);
    if (FloatsDiffer(e.ReadDouble(kKrOutletDepthIdent, 0.0), depth))
      AddUpgradeMessage(e.TableID(),
                        UpgradeItemPrefix() +
                            QStringLiteral("ověřte hodnotu hloubky vody u výpustního zařízení ve výpočtu koeficientů "
                                           "Kr !"));
    if (FloatsDiffer(e.ReadDouble(kOutletIdent, 0.0), depth))
      AddUpgradeMessage(
          e.TableID(), UpgradeItemPrefix() +
                           QStringLiteral("ověřte hodnotu hloubky vody u výpustního zařízení ve výpočtu ceny kbelu !"));
    return rUnchanged;
  });
}

// Copies From to To with the holes of From left as holes. A document's
// spare room is loaded as holes, and a few bytes of a damaged document can
// ask for gigabytes of it.
bool CopyKeepingHoles(const QString &From, const QString &To) {
  QFile source(From);
  QFile target(To);
  if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered) ||
      !target.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
    return false;
  const int in = source.handle();
  const int out = target.handle();
  // Taken once; it bounds the loop and sets the final length of the target.
  const qint64 size = source.size();
  std::vector<char> buffer(1 << 16);
  for (qint64 at = 0; at < size;) {
    // Finds the next data at or after the current offset. In a file of 1000000 bytes with data in
    // 0 to 65535 and 524288 to 589823, the first pass copies up to 65536, the second jumps to
    // 524288 and copies up to 589824, and the third gets ENXIO and ends the loop.
    qint64 data = ::lseek(in, at, SEEK_DATA);
    if (data < 0 && errno == ENXIO)
      break; // only a hole up to the end
    // A file system that cannot tell holes has the rest copied whole.
    const qint64 hole = data < 0 ? size : std::min<qint64>(::lseek(in, data, SEEK_HOLE), size);
    if (data < 0)
      data = at;
    // Also catches a failed search for the hole, which gives -1. Without this test the offset
    // might not advance and the loop would not end.
    if (hole <= data)
      return false;
    for (qint64 pos = data; pos < hole;) {
      // Reads and writes at explicit offsets, so the file position moved by lseek does not matter.
      // A short read is continued in the next round, while a short write counts as failure.
      const ssize_t n = ::pread(in, buffer.data(), size_t(std::min<qint64>(hole - pos, qint64(buffer.size()))), pos);
      if (n <= 0 || ::pwrite(out, buffer.data(), size_t(n), pos) != n)
        return false;
      pos += n;
    }
    at = hole;
  }
  // A hole at the end has had nothing written for it, so the length is set here; the ranges
  // skipped in between remain holes.
  return target.resize(size);
}

// The working file as it was before the upgrade, put back when it fails.
class TWorkingFileCopy {
public:
  TWorkingFileCopy() : FFile(E().TempFileName()), FCopy(FFile + QStringLiteral(".pred")) {
    // The copy is made from the file on disk by name, so what the engine still holds in memory has
    // to be there first.
    E().Flush();
    QFile::remove(FCopy);
    if (!CopyKeepingHoles(FFile, FCopy)) {
      // The destructor does not run for an object whose constructor throws, so a partial copy must
      // be removed here.
      QFile::remove(FCopy);
      throw EInOutError(QStringLiteral("Soubor %1 nelze přepsat !").arg(FCopy));
    }
  }
  // After a restore the copy has been renamed to the working file and there is nothing left to
  // remove.
  ~TWorkingFileCopy() { QFile::remove(FCopy); }
  TWorkingFileCopy(const TWorkingFileCopy &) = delete;
  TWorkingFileCopy &operator=(const TWorkingFileCopy &) = delete;
  void Restore() {
    // The engine has to let go of the file before it is replaced. The old file is removed first
    // because QFile::rename does not overwrite an existing one.
    E().CloseFile();
    QFile::remove(FFile);
    if (QFile::rename(FCopy, FFile))
      E().OpenFile();
  }

private:
  // Must stay declared ahead of FCopy: members are initialised in declaration order, and the name
  // of the copy is built from this one.
  QString FFile;
  QString FCopy;
};

void CheckAndConvert(const QString &documentFileName) {
  // Cleared at the start, so if it is true after the steps, it was set during this conversion.
  ShowMessagesAfterLoad = false;
  QVector<TUpgradeMessage> messages;
  // Converters add their messages to this local list through the global pointer. The guard limits
  // that to this call, as the list is gone once the function ends.
  TValueGuard<QVector<TUpgradeMessage> *> messagesGuard(UpgradeMessages, &messages);
  TVAIOEngine &e = E();
  // Of two project tables, the one read would change as soon as the first
  // grew and moved behind the other.
  int projects = 0;
  for (int found = e.FindFirstTable(); found >= 0; found = e.FindNextTable(found))
    if (e.ReadTableTag(found) == kProjectTableTag && ++projects > 1)
      throw EVAIOEngineError(DamagedFileMessage());
  int position = OpenProjectTable(e);
  const int version = e.ReadInteger(kProjectVersionIdent);
  const QString versionText = e.ReadText(kProjectVersionIdent, QString());

  // Declared outside the try block so that the handler can reach it. It stays empty for a document
  // that is current, newer or of the refused pre-release version, for which no steps are to run.
  std::optional<TWorkingFileCopy> before;
  if (version < kFormatVersion && version != kPreReleaseVersion)
    before.emplace();
  try {
    // A precision below 3 is raised to 3, and a missing one counts as 3.
    CalcPrecision = std::max(e.ReadInteger(kProjectCalcPrecisionIdent, 3), 3);
    DocumentFontName = e.ReadText(kProjectFontNameIdent, QStringLiteral("Arial"));
    DocumentFontSize = DefaultFontSizeFor(DocumentFontName);

    // Documents of some versions lost the letter of the building-land price;
    // the cadastral-area text still carries it.
    const QString letter = e.ReadText(kProjectLetterIdent, QString());
    const QString info = e.ReadText(kProjectLandInfoIdent, QString());
    if (letter.isEmpty() && !info.isEmpty()) {
      const qsizetype at = info.indexOf(QStringLiteral("písmena"));
      if (at >= 0) {
        // Skips the seven letters of the word and the character after it, then takes two: "písmena
        // a)" gives "a)". If the text ends with the word, the result is empty and nothing is
        // written.
        const QString repaired = info.mid(at + 8, 2);
        if (!repaired.isEmpty()) {
          e.WriteText(kProjectLetterIdent, repaired);
          e.WriteTable(position);
        }
      }
    }

    // A newer document is refused before any step runs. The message prefers the stored version
    // text; without one it divides the number, so 80100 is shown as 801.
    if (version > kFormatVersion) {
      if (!versionText.isEmpty())
        throw Exception(QStringLiteral("Soubor nelze otevřít, protože byl uložen ve verzi %1 !").arg(versionText));
      throw Exception(
          QStringLiteral("Soubor nelze otevřít, protože byl uložen ve verzi Valmira %1 !").arg(version / 100));
    }

    // The converters read and write hundreds of cells of every table: a
    // table of any size keeps the set of its keys while they run.
    struct TKeyIndexGuard {
      // Takes the former threshold when the object is created, which is before it is set to 0
      // below. The destructor puts it back whether the conversion ends normally or with an
      // exception.
      int Saved = E().KeyIndexMinSize();
      ~TKeyIndexGuard() { E().SetKeyIndexMinSize(Saved); }
    } keyIndex;
    e.SetKeyIndexMinSize(0);
    TDataOddilu sectionZero;
    ReadSectionSettings(e, 0, sectionZero);
    TUpgrade(version < 400 ? 401 : version, sectionZero, documentFileName).Run();

    // The steps have left other tables current and may have moved the project table, so its
    // position is looked up again. The new version is written only now, after all steps have
    // succeeded.
    position = OpenProjectTable(e);
    e.WriteInteger(kProjectVersionIdent, kFormatVersion);
    e.WriteText(kProjectVersionIdent, ProgramVersionText());
    if (ShowMessagesAfterLoad && !messages.isEmpty()) {
      constexpr int t = kProjectMessagesIdent;
      // New messages are appended after the stored ones. With 3 rows present and 2 messages, row 3
      // becomes the dated heading, rows 4 and 5 take the messages, and the count is set to 6.
      const int n = StoredListCount(e, t, 0);
      e.WriteInteger(t, -1, 0, n);
      e.WriteText(t, QStringLiteral("Konverze datového souboru (") + NowAsText() + QStringLiteral(")"), 1, n);
      e.WriteInteger(t, 1, 2, n);
      for (int i = 0; i < messages.size(); ++i) {
        e.WriteInteger(t, messages[i].ItemId, 0, n + 1 + i);
        e.WriteText(t, messages[i].Text, 1, n + 1 + i);
        e.WriteInteger(t, 4, 2, n + 1 + i);
      }
      e.WriteInteger(t, n + 1 + int(messages.size()), 0, -1);
    }
    e.WriteTable(position);
  } catch (...) {
    // Without a copy there is nothing to put back; the error is passed on in both cases.
    if (before)
      before->Restore();
    throw;
  }
}

} // namespace

// A table or cell that the engine reports as not found is presented to the user as a damaged file.
// Errors that Walk has already rethrown as a plain Exception go through unchanged and keep the
// name of the item concerned.
void CheckAndConvertDocument(const QString &documentFileName) {
  try {
    CheckAndConvert(documentFileName);
  } catch (const EVAIOEngineNotFound &) {
    throw EVAIOEngineError(DamagedFileMessage());
  }
}
