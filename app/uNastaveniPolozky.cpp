// What the project properties need to know of the items of a section and of
// the open item windows.

#include "app/uNastaveni.h"

#include "items/framework/MyForm.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Calls Visit with every item table of the section opened as the current table.
template <typename F> void ProjdiPolozkyOddilu(int SectionId, F Visit) {
  if (!DM || !DM->IOEngine.Opened())
    return;
  TVAIOEngine &e = DM->IOEngine;
  for (int pozice = e.FindFirstTable(); pozice >= 0; pozice = e.FindNextTable(pozice)) {
    const int druh = e.ReadTableTag(pozice);
    if (druh < kFirstItemKind || IsTextPartKind(druh))
      continue;
    int id = 0;
    int dalsi = 0;
    e.OpenTable(pozice, id, dalsi);
    if (e.ReadInteger(kItemSectionIdent, -1) == SectionId)
      Visit(e, pozice);
  }
}

} // namespace

int PocetPolozekOddilu(int SectionId) {
  int pocet = 0;
  ProjdiPolozkyOddilu(SectionId, [&](TVAIOEngine &, int) { ++pocet; });
  return pocet;
}

QVector<TMyForm *> OtevrenaOknaPolozek() {
  QVector<TMyForm *> okna;
  if (HlavniOknoPolozek && HlavniOknoPolozek->MDIArea())
    for (QMdiSubWindow *okno : HlavniOknoPolozek->MDIArea()->subWindowList())
      if (auto *form = qobject_cast<TMyForm *>(okno->widget()))
        okna.append(form);
  return okna;
}

bool JeOtevrenoOknoPolozky() { return !OtevrenaOknaPolozek().isEmpty(); }
