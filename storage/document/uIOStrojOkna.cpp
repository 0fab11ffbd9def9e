#include "storage/document/uIOStrojOkna.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uPrepocetPodilu.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"

namespace {

enum class TFrames { None, Grids, GridsAndEquipment };

// Which construction frames the window of an item kind has.
TFrames FramesOfKind(int Kind) {
  switch (Kind) {
  case kBuildingKind:
  case kHallKind:
  case kFamilyHouseKind:
  case kCottageKind:
  case kOutbuildingKind:
  case kGarageKind:
  case kFlatKind:
    return TFrames::GridsAndEquipment;
  case kGarageByComparisonKind:
  case kFlatByComparisonKind:
  case kCottageByComparisonKind:
    return TFrames::Grids;
  default:
    return TFrames::None;
  }
}

} // namespace

bool StoreAllItemWindows() {
  if (OknaPolozek)
    for (TOknoPolozky *window : OknaPolozek->ItemWindows())
      if (window->PoziceVSouboru() != 0)
        window->StoreItemWindow(true);
  return true;
}

bool ReloadAllItemWindows() {
  if (OknaPolozek)
    for (TOknoPolozky *window : OknaPolozek->ItemWindows())
      window->LoadItemWindow(window->PoziceVSouboru(), false);
  return true;
}

void StoreAndRecalcConstructionTable(TOknoPolozky &Window) {
  Window.StoreItemWindow(false);
  if (!IsDecreeAtLeast(kDecree178of1994))
    return;
  TVAIOEngine &engine = DM->IOEngine;
  int position = Window.PoziceVSouboru();
  int kind = -1, id = -1;
  OpenItemTable(position, kind, id);
  if (!ReapplyElementSharesForItemKind(kind, position))
    return;
  engine.WriteTable(position);
  Window.SetPoziceVSouboru(position);
  const TFrames frames = FramesOfKind(kind);
  if (frames != TFrames::None)
    Window.ReloadConstructionFrames(frames == TFrames::GridsAndEquipment);
}
