// The main window's command "Sloučit": another document merged into the
// open one, as new sections or into the current section.

#include "app/uHlavni.h"

#include "storage/document/uRozhraniOken.h"
#include "storage/document/uSlouceni.h"
#include "storage/helpers/unSystem.h"
#include "ui/helpers/unVstupyWidgets.h"

void THlavniOkno::meSloucitClick() {
  if (!CommitActiveItemInput())
    return;
  const QString nazev =
      Dialog(false, QStringLiteral("posudky a šablony Valmira (*.vad *.vat);;posudky Valmira 1-3 (*.zp2 *.zdp *.zpp)"),
             FSlozka, QStringLiteral("vad"));
  if (nazev.isEmpty())
    return;
  const TBusyCursor busy;
  if (!ZrusVsechnaMDI())
    return;
  try {
    // The file this program holds open is named, so that merging it into
    // itself is refused with what happened.
    SloucitPosudek(nazev, FNazevZamcenehoSouboru, [] {
      return ShowMessageDlg(QStringLiteral("\rChcete sloučit posudek do aktuálního oddílu ?"), mtConfirmation,
                            MsgButtons({mbYes, mbNo})) == mrYes;
    });
  } catch (...) {
    ZobrazProjekt();
    throw;
  }
  ZobrazProjekt();
}
