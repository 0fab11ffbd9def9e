#include "storage/document/uIOStrojOkna.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uPrepocetPodilu.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"

namespace {

enum class TFrames { None, Grids, GridsAndEquipment };

// Which construction frames the window of an item kind has.
TFrames FramesOfKind(int Kind) {
  switch (Kind) {
  case 1000:
  case 1001:
  case 1003:
  case 1004:
  case 1005:
  case 1006:
  case 1011:
    return TFrames::GridsAndEquipment;
  case 1031:
  case 1032:
  case 1035:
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
