#include "persistence/layout/uRozvrzeniPolozky.h"

#include "persistence/layout/uBodoveStavbyRozvrzeni.h"
#include "persistence/layout/uBudovaRozvrzeni.h"
#include "persistence/layout/uBytRozvrzeni.h"
#include "persistence/layout/uCenovaMapaRozvrzeni.h"
#include "persistence/layout/uInzenyrRozvrzeni.h"
#include "persistence/layout/uJinyPozemekRozvrzeni.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"
#include "persistence/layout/uLesniPozemekRozvrzeni.h"
#include "persistence/layout/uMaleObjektyRozvrzeni.h"
#include "persistence/layout/uNakladoveStavbyRozvrzeni.h"
#include "persistence/layout/uObvyklaCenaRozvrzeni.h"
#include "persistence/layout/uOkrasneRozvrzeni.h"
#include "persistence/layout/uOstatniStavbyRozvrzeni.h"
#include "persistence/layout/uOvocneZjedRozvrzeni.h"
#include "persistence/layout/uPorovnavaci2Rozvrzeni.h"
#include "persistence/layout/uPorovnavaciRozvrzeni.h"
#include "persistence/layout/uRybnikRozvrzeni.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"
#include "persistence/layout/uStavebni2Rozvrzeni.h"
#include "persistence/layout/uStavebniRozvrzeni.h"
#include "persistence/layout/uTrzniRozvrzeni.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "persistence/layout/uVynosoveRozvrzeni.h"
#include "persistence/layout/uVysadbyRozvrzeni.h"
#include "persistence/layout/uZemedelsky2Rozvrzeni.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"
#include "persistence/layout/uZemedelskyRozvrzeni.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unDruhyPolozek.h"

QString ReadFieldText(TVAIOEngine &Engine, const TLayoutEntry &Entry) {
  if (Entry.Required || Entry.RequiredForValuation)
    return FromCp1250(Engine.ReadString(Entry.Ident));
  return Engine.ReadText(Entry.Ident, QString::fromUtf8(Entry.DefaultText), Entry.Col, Entry.Row);
}

QByteArray ReadFieldString(TVAIOEngine &Engine, const TLayoutEntry &Entry) {
  if (Entry.Required || Entry.RequiredForValuation)
    return Engine.ReadString(Entry.Ident);
  return Engine.ReadString(Entry.Ident, ToCp1250(QString::fromUtf8(Entry.DefaultText)), Entry.Col, Entry.Row);
}

double ReadFieldNumber(TVAIOEngine &Engine, const TLayoutEntry &Entry) {
  if (Entry.Required || Entry.RequiredForValuation || Entry.Form == TStoredForm::TextIndexCodeValue)
    return Engine.ReadDouble(Entry.Ident);
  return Engine.ReadDouble(Entry.Ident, Entry.DefaultNumber, Entry.Col, Entry.Row);
}

std::int32_t ReadFieldInteger(TVAIOEngine &Engine, const TLayoutEntry &Entry) {
  if (Entry.Required || Entry.RequiredForValuation)
    return Engine.ReadInteger(Entry.Ident);
  return Engine.ReadInteger(Entry.Ident, Entry.DefaultInteger, Entry.Col, Entry.Row);
}

bool ReadFieldChecked(TVAIOEngine &Engine, const TLayoutEntry &Entry) { return ReadFieldInteger(Engine, Entry) != 0; }

namespace {

// Kinds: the first is the tag of a table a first store creates.
constexpr int kBudovaKinds[] = {kBuildingKind};
constexpr int kHalaKinds[] = {kHallKind};
constexpr int kInzenyrKinds[] = {kEngineeringStructureKind};
constexpr int kKulturniKinds[] = {kCulturalMonumentKind};
constexpr int kOdstraneniKinds[] = {kBuildingForRemovalKind};
constexpr int kJinaKinds[] = {kOtherStructureKind};
constexpr int kRodinnyKinds[] = {kFamilyHouseKind};
constexpr int kRekreacniKinds[] = {kCottageKind};
constexpr int kVedlejsiKinds[] = {kOutbuildingKind};
constexpr int kGarazKinds[] = {kGarageKind};
constexpr int kStavebniKinds[] = {kBuildingLandKind};
constexpr int kZemedelskyKinds[] = {kAgriculturalLandKind};
constexpr int kLesniPozemekKinds[] = {kForestLandKind};
constexpr int kZemedelsky3Kinds[] = {kUncultivatedLandByAveragePriceKind};
constexpr int kZemedelsky2Kinds[] = {kUncultivatedLandKind};
constexpr int kStudnaKinds[] = {kWellKind};
constexpr int kHrbitovniKinds[] = {kCemeteryStructureKind};
constexpr int kVenkovniKinds[] = {kOutdoorWorksKind};
constexpr int kUvodKinds[] = {kIntroductionKind};
constexpr int kDolozkaKinds[] = {kExpertClauseKind};
constexpr int kTextovyEditorKinds[] = {kSectionIntroductionKind,
                                       kSectionClosingKind,
                                       kReportClosingKind,
                                       kWorkingNotesKind,
                                       kAnnexesKind,
                                       kFindingsKind,
                                       kMarketAnalysisKind,
                                       kOpinionIntroductionKind,
                                       kOpinionClosingKind};
constexpr int kObecneKinds[] = {kGeneralItemKind};
constexpr int kSkupinaKinds[] = {kGroupKind};
constexpr int kLVKinds[] = {kTitleDeedKind};
constexpr int kBytKinds[] = {kFlatKind};
constexpr int kCenovaMapaKinds[] = {kPriceMapLandKind};
constexpr int kBremenoKinds[] = {kEasementKind};
constexpr int kStavebni2Kinds[] = {kBuildingLandByIndexKind};
constexpr int kUrbanizovanyKinds[] = {kGuidelineUrbanisedPlotKind};
constexpr int kUrbanizovanyJinyKinds[] = {kGuidelineOtherPlotKind};
constexpr int kStavbaSHKinds[] = {kGuidelineBuildingKind};
constexpr int kJednotkaSHKinds[] = {kGuidelineUnitKind};
constexpr int kSkodaTrvaleKinds[] = {kForestDamagePermanentKind};
constexpr int kSkodaDocasneKinds[] = {kForestDamageTemporaryKind};
constexpr int kTrzniVynosovaKinds[] = {kMarketPerpetualYieldKind};
constexpr int kVynosovkaZasobitelKinds[] = {kMarketLeaseYieldKind};
constexpr int kEkonomickeNajemneKinds[] = {kEconomicRentKind};
constexpr int kJinyPozemekKinds[] = {kOtherLandKind};
constexpr int kJinyPozemek2Kinds[] = {kOtherLandByIndexKind};
constexpr int kRybnik1Kinds[] = {kFishPondKind};
constexpr int kRybnik2Kinds[] = {kSmallReservoirKind};
constexpr int kRybnik3Kinds[] = {kLargeReservoirKind};
constexpr int kVodniPlochaKinds[] = {kWaterAreaLandKind};
constexpr int kStavbaTrzniKinds[] = {kMarketRealEstateKind};
constexpr int kStavbaTrzniVzorekKinds[] = {kMarketRealEstateSampleKind};
constexpr int kPozemekTrzniKinds[] = {kMarketLandKind};
constexpr int kPozemekTrzniVzorekKinds[] = {kMarketLandSampleKind};
constexpr int kBytTrzniKinds[] = {kMarketFlatKind};
constexpr int kBytTrzniVzorekKinds[] = {kMarketFlatSampleKind};
constexpr int kBytNajemneKinds[] = {kUsualRentFlatKind};
constexpr int kBytNajemneVzorekKinds[] = {kUsualRentFlatSampleKind};
constexpr int kStavbaNajemneKinds[] = {kUsualRentRealEstateKind};
constexpr int kStavbaNajemneVzorekKinds[] = {kUsualRentRealEstateSampleKind};
constexpr int kLes1Kinds[] = {kForestStandKind};
constexpr int kLes2Kinds[] = {kForestStandOnNonForestLandKind};
constexpr int kLesniZjedKinds[] = {kForestStandSimplifiedKind};
constexpr int kLesniZjed2Kinds[] = {kForestStandSimplifiedByTableKind};
constexpr int kNelesniTrvalyKinds[] = {kNonForestStandKind, kNonForestPermanentStandKind};
constexpr int kOvocneKinds[] = {kFruitTreesKind};
constexpr int kVinnaKinds[] = {kVineKind};
constexpr int kChmelovaKinds[] = {kHopsKind};
constexpr int kOvocneZjedKinds[] = {kPlantsSimplifiedKind};
constexpr int kOkrasneKinds[] = {kOrnamentalPlantsKind};
constexpr int kNajemniKinds[] = {kRentalHouseKind, kRentalHouseAndLandKind};
constexpr int kStavbaVynosovaKinds[] = {kBuildingIncomeKind};
constexpr int kBytVynosovaKinds[] = {kFlatIncomeKind};
constexpr int kPravoStavbyKinds[] = {kBuildingRightKind};
constexpr int kGarazPorovnavaciKinds[] = {kGarageByComparisonKind};
constexpr int kBytPorovnavaciKinds[] = {kFlatByComparisonKind};
constexpr int kRekPorovnavaciKinds[] = {kCottageByComparisonKind};
constexpr int kGarazPorovnavaci2Kinds[] = {kGarageByPriceIndexKind};
constexpr int kRekPorovnavaci2Kinds[] = {kCottageByPriceIndexKind};
constexpr int kRodinnyObvyklaKinds[] = {kFamilyHouseUsualPriceKind};
constexpr int kRekreacniObvyklaKinds[] = {kCottageUsualPriceKind};
constexpr int kGarazObvyklaKinds[] = {kGarageUsualPriceKind};
constexpr int kBytObvyklaKinds[] = {kFlatUsualPriceKind};
constexpr int kPozemekObvyklaKinds[] = {kLandUsualPriceKind};
constexpr int kStavbaObvyklaKinds[] = {kBuildingUsualPriceKind};
constexpr int kRodinnyBKinds[] = {kOldFamilyHouseKind};
constexpr int kObytnyKinds[] = {kOldApartmentHouseKind};
constexpr int kChataKinds[] = {kOldCottageKind};
constexpr int kChalupaKinds[] = {kOldRecreationHouseKind};
constexpr int kGarazBKinds[] = {kOldGarageKind};
constexpr int kPlotKinds[] = {kOldFenceKind};
constexpr int kVedlejsiBKinds[] = {kOldOutbuildingKind};
constexpr int kProvozniAKinds[] = {kOldFarmBuildingKind};
constexpr int kProvozniBKinds[] = {kOldFarmDwellingKind};
constexpr int kLesniPozemekBKinds[] = {kOldForestLandKind};
constexpr int kLesniPorostKinds[] = {kOldForestStandKind};
constexpr int kNahradaKinds[] = {kOldLandUseCompensationKind};
constexpr int kBytBKinds[] = {kOldFlatKind};
constexpr int kRodinnyPorovnavaci2Kinds[] = {kFamilyHouseByPriceIndexKind};
constexpr int kBytPorovnavaci2Kinds[] = {kFlatByPriceIndexKind};

constexpr TItemLayout kLayouts[] = {
    {"TBudova", kBudovaKinds, TBudovaRozvrzeni::Polozky},
    {"THala", kHalaKinds, TBudovaRozvrzeni::Polozky},
    {"TInzenyr", kInzenyrKinds, TInzenyrRozvrzeni::Polozky},
    {"TKulturni", kKulturniKinds, TKulturniRozvrzeni::Polozky},
    {"TOdstraneni", kOdstraneniKinds, TOdstraneniRozvrzeni::Polozky},
    {"TJina", kJinaKinds, TJinaRozvrzeni::Polozky},
    {"TRodinny", kRodinnyKinds, TRodinnyRozvrzeni::Polozky},
    {"TRekreacni", kRekreacniKinds, TRekreacniRozvrzeni::Polozky},
    {"TVedlejsi", kVedlejsiKinds, TVedlejsiRozvrzeni::Polozky},
    {"TGaraz", kGarazKinds, TVedlejsiRozvrzeni::Polozky},
    {"TStavebni", kStavebniKinds, TStavebniRozvrzeni::Polozky},
    {"TZemedelsky", kZemedelskyKinds, TZemedelskyRozvrzeni::Polozky},
    {"TLesniPozemek", kLesniPozemekKinds, TLesniPozemekRozvrzeni::Polozky},
    {"TZemedelsky3", kZemedelsky3Kinds, TZemedelsky3Rozvrzeni::Polozky},
    {"TZemedelsky2", kZemedelsky2Kinds, TZemedelsky2Rozvrzeni::Polozky},
    {"TStudna", kStudnaKinds, TStudnaRozvrzeni::Polozky},
    {"TNajemni", kNajemniKinds, TNajemniRozvrzeni::Polozky},
    {"TStavbaVynosova", kStavbaVynosovaKinds, TStavbaVynosovaRozvrzeni::Polozky},
    {"TBytVynosova", kBytVynosovaKinds, TBytVynosovaRozvrzeni::Polozky},
    {"TPravoStavby", kPravoStavbyKinds, TPravoStavbyRozvrzeni::Polozky},
    {"THrbitovni", kHrbitovniKinds, THrbitovniRozvrzeni::Polozky},
    {"TVenkovni", kVenkovniKinds, TVenkovniRozvrzeni::Polozky},
    {"TUvod", kUvodKinds, TTextovaCastRozvrzeni::Polozky},
    {"TDolozka", kDolozkaKinds, TTextovaCastRozvrzeni::Polozky},
    {"TTextovyEditor", kTextovyEditorKinds, TTextovyEditorRozvrzeni::Polozky},
    {"TObecne", kObecneKinds, TObecneRozvrzeni::Polozky},
    {"TSkupina", kSkupinaKinds, TSkupinaRozvrzeni::Polozky},
    {"TLV", kLVKinds, TLVRozvrzeni::Polozky},
    {"TByt", kBytKinds, TBytRozvrzeni::Polozky},
    {"TCenovaMapa", kCenovaMapaKinds, TCenovaMapaRozvrzeni::Polozky},
    {"TBremeno", kBremenoKinds, TBremenoRozvrzeni::Polozky},
    {"TStavebni2", kStavebni2Kinds, TStavebni2Rozvrzeni::Polozky},
    {"TUrbanizovany", kUrbanizovanyKinds, TUrbanizovanyRozvrzeni::Polozky},
    {"TUrbanizovanyJiny", kUrbanizovanyJinyKinds, TUrbanizovanyJinyRozvrzeni::Polozky},
    {"TStavbaSH", kStavbaSHKinds, TStavbaSHRozvrzeni::Polozky},
    {"TJednotkaSH", kJednotkaSHKinds, TJednotkaSHRozvrzeni::Polozky},
    {"TSkodaTrvaleOdneti", kSkodaTrvaleKinds, TSkodaRozvrzeni::Polozky},
    {"TSkodaDocasneOdneti", kSkodaDocasneKinds, TSkodaRozvrzeni::Polozky},
    {"TTrzniVynosova", kTrzniVynosovaKinds, TTrzniVynosovaRozvrzeni::Polozky},
    {"TVynosovkaZasobitel", kVynosovkaZasobitelKinds, TVynosovkaZasobitelRozvrzeni::Polozky},
    {"TEkonomickeNajemne", kEkonomickeNajemneKinds, TEkonomickeNajemneRozvrzeni::Polozky},
    {"TJinyPozemek", kJinyPozemekKinds, TJinyPozemekRozvrzeni::Polozky},
    {"TJinyPozemek2", kJinyPozemek2Kinds, TJinyPozemek2Rozvrzeni::Polozky},
    {"TRybnik1", kRybnik1Kinds, TRybnik1Rozvrzeni::Polozky},
    {"TRybnik2", kRybnik2Kinds, TRybnik2Rozvrzeni::Polozky},
    {"TRybnik3", kRybnik3Kinds, TRybnik3Rozvrzeni::Polozky},
    {"TVodniPlocha", kVodniPlochaKinds, TVodniPlochaRozvrzeni::Polozky},
    // A comparison class's main table, then its samples' tables.
    {"TStavbaTrzniPorovnavaci", kStavbaTrzniKinds, TStavbaTrzniPorovnavaciRozvrzeni::Polozky},
    {"TStavbaTrzniPorovnavaci", kStavbaTrzniVzorekKinds, TStavbaTrzniPorovnavaciRozvrzeni::Vzorek},
    {"TPozemekTrzniPorovnavaci", kPozemekTrzniKinds, TPozemekTrzniPorovnavaciRozvrzeni::Polozky},
    {"TPozemekTrzniPorovnavaci", kPozemekTrzniVzorekKinds, TPozemekTrzniPorovnavaciRozvrzeni::Vzorek},
    {"TBytTrzniPorovnavaci", kBytTrzniKinds, TBytTrzniPorovnavaciRozvrzeni::Polozky},
    {"TBytTrzniPorovnavaci", kBytTrzniVzorekKinds, TBytTrzniPorovnavaciRozvrzeni::Vzorek},
    {"TBytObvykleNajemne", kBytNajemneKinds, TBytObvykleNajemneRozvrzeni::Polozky},
    {"TBytObvykleNajemne", kBytNajemneVzorekKinds, TBytObvykleNajemneRozvrzeni::Vzorek},
    {"TStavbaObvykleNajemne", kStavbaNajemneKinds, TStavbaObvykleNajemneRozvrzeni::Polozky},
    {"TStavbaObvykleNajemne", kStavbaNajemneVzorekKinds, TStavbaObvykleNajemneRozvrzeni::Vzorek},
    {"TLes1", kLes1Kinds, TLes1Rozvrzeni::Polozky},
    {"TLes2", kLes2Kinds, TLes2Rozvrzeni::Polozky},
    {"TLesniZjed", kLesniZjedKinds, TLesniZjedRozvrzeni::Polozky},
    {"TLesniZjed2", kLesniZjed2Kinds, TLesniZjed2Rozvrzeni::Polozky},
    {"TNelesniTrvaly", kNelesniTrvalyKinds, TNelesniTrvalyRozvrzeni::Polozky},
    {"TOvocne", kOvocneKinds, TOvocneRozvrzeni::Polozky},
    {"TVinna", kVinnaKinds, TVinnaRozvrzeni::Polozky},
    {"TChmelova", kChmelovaKinds, TChmelovaRozvrzeni::Polozky},
    {"TOvocneZjed", kOvocneZjedKinds, TOvocneZjedRozvrzeni::Polozky},
    {"TOkrasne", kOkrasneKinds, TOkrasneRozvrzeni::Polozky},
    {"TGarazPorovnavaci", kGarazPorovnavaciKinds, TGarazPorovnavaciRozvrzeni::Polozky},
    {"TBytPorovnavaci", kBytPorovnavaciKinds, TBytPorovnavaciRozvrzeni::Polozky},
    {"TRekPorovnavaci", kRekPorovnavaciKinds, TRekPorovnavaciRozvrzeni::Polozky},
    {"TGarazPorovnavaci2", kGarazPorovnavaci2Kinds, TGarazPorovnavaci2Rozvrzeni::Polozky},
    {"TRekPorovnavaci2", kRekPorovnavaci2Kinds, TRekPorovnavaci2Rozvrzeni::Polozky},
    {"TRodinnyObvykla", kRodinnyObvyklaKinds, TObvyklaSJednotkouRozvrzeni::Polozky},
    {"TRekreacniObvykla", kRekreacniObvyklaKinds, TObvyklaSJednotkouRozvrzeni::Polozky},
    {"TGarazObvykla", kGarazObvyklaKinds, TObvyklaSJednotkouRozvrzeni::Polozky},
    {"TBytObvykla", kBytObvyklaKinds, TObvyklaBezJednotkyRozvrzeni::Polozky},
    {"TPozemekObvykla", kPozemekObvyklaKinds, TObvyklaBezJednotkyRozvrzeni::Polozky},
    {"TStavbaObvykla", kStavbaObvyklaKinds, TObvyklaSJednotkouRozvrzeni::Polozky},
    {"TRodinnyB", kRodinnyBKinds, TRodinnyBRozvrzeni::Polozky},
    {"TObytny", kObytnyKinds, TObytnyRozvrzeni::Polozky},
    {"TChata", kChataKinds, TRodinnyBRozvrzeni::Polozky},
    {"TChalupa", kChalupaKinds, TChalupaRozvrzeni::Polozky},
    {"TGarazB", kGarazBKinds, TGarazBRozvrzeni::Polozky},
    {"TPlot", kPlotKinds, TPlotRozvrzeni::Polozky},
    {"TVedlejsiB", kVedlejsiBKinds, TGarazBRozvrzeni::Polozky},
    {"TProvozniA", kProvozniAKinds, TProvozniARozvrzeni::Polozky},
    {"TProvozniB", kProvozniBKinds, TProvozniBRozvrzeni::Polozky},
    {"TLesniPozemekB", kLesniPozemekBKinds, TLesniPozemekBRozvrzeni::Polozky},
    {"TLesniPorost", kLesniPorostKinds, TLesniPorostBRozvrzeni::Polozky},
    {"TNahrada", kNahradaKinds, TNahradaRozvrzeni::Polozky},
    {"TBytB", kBytBKinds, TBytBRozvrzeni::Polozky},
    {"TRodinnyPorovnavaci2", kRodinnyPorovnavaci2Kinds, TRodinnyPorovnavaci2Rozvrzeni::Polozky},
    {"TBytPorovnavaci2", kBytPorovnavaci2Kinds, TBytPorovnavaci2Rozvrzeni::Polozky},
};

} // namespace

std::span<const TItemLayout> ItemLayouts() { return kLayouts; }

const TItemLayout *ItemLayoutOfKind(int Kind) {
  for (const TItemLayout &layout : kLayouts)
    for (const int k : layout.Kinds)
      if (k == Kind)
        return &layout;
  return nullptr;
}

const TItemLayout *ItemLayoutOfClass(std::string_view ClassName) {
  for (const TItemLayout &layout : kLayouts)
    if (ClassName == layout.ClassName)
      return &layout;
  return nullptr;
}
