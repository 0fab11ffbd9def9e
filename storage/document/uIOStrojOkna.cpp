/*
 * Keeps the open item windows and their stored tables in step. The loops over windows do nothing
 * when OknaPolozek is null, and position 0 marks a window that has no table to store into.
 * Recalculation stores the window first, so that the shares are applied to its latest input.
 */
#include "storage/document/uIOStrojOkna.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uPrepocetPodilu.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"

bool StoreAllItemWindows() {
  if (OknaPolozek)
    for (IItemWindow *window : OknaPolozek->ItemWindows())
      if (window->PoziceVSouboru() != 0)
        window->StoreItemWindow(true);
  return true;
}

bool ReloadAllItemWindows() {
  if (OknaPolozek)
    for (IItemWindow *window : OknaPolozek->ItemWindows())
      window->LoadItemWindow(window->PoziceVSouboru(), false);
  return true;
}

void StoreAndRecalcConstructionTable(IItemWindow &Window) {
  Window.StoreItemWindow(false);
  // Under an earlier decree the shares stay as they are, but the window has been stored.
  if (!IsDecreeAtLeast(CurrentSection(), kDecree178of1994))
    return;
  TVAIOEngine &engine = DM->IOEngine;
  int position = Window.PoziceVSouboru();
  int kind = -1, id = -1;
  OpenItemTable(position, kind, id);
  if (!ReapplyElementSharesForItemKind(kind, position))
    return;
  engine.WriteTable(position);
  // Must precede the reload: the write may have moved the table, and the window reads from its own
  // position.
  Window.SetPoziceVSouboru(position);
  Window.ReloadFields(kReappliedShareIdents);
}

void FollowMovedItemTable(int OldPosition, int NewPosition) {
  if (OknaPolozek)
    for (IItemWindow *window : OknaPolozek->ItemWindows())
      if (window->PoziceVSouboru() == OldPosition)
        window->SetPoziceVSouboru(NewPosition);
}
