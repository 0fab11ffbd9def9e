// What the project properties need to know of the items of a section and of
// the open item windows, and the update of the items for a new valuation date.

#include "app/uNastaveni.h"

#include "engine/report/uNadpisPolozky.h"
#include "items/framework/MyForm.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <algorithm>

namespace {

// Calls Visit with every item table of the section opened as the current table.
template <typename F> void ProjdiPolozkyOddilu(int SectionId, F Visit) {
  if (!DM || !DM->IOEngine.Opened())
    return;
  TVAIOEngine &e = DM->IOEngine;
  for (int pozice = e.FindFirstTable(); pozice >= 0; pozice = e.FindNextTable(pozice)) {
    const int druh = e.ReadTableTag(pozice);
    if (druh < 1000 || IsTextPartKind(druh))
      continue;
    int id = 0;
    int dalsi = 0;
    e.OpenTable(pozice, id, dalsi);
    if (e.ReadInteger(kItemSectionIdent, -1) == SectionId)
      Visit(e, pozice);
  }
}

// The age from the year of construction or age; the total lifetime is never
// shorter than the age. Both lifetimes as whole years, value and text.
void Prepocti(TVAIOEngine &e, double RokNeboStari, double Zivotnost, int Row, int IdentZbyva, int ColZbyva,
              int IdentCelkem, int ColCelkem) {
  const int stari = GetAgeFromYearOrAge(RokNeboStari);
  const int celkem = std::max(int(RoundToDecimals(0, Zivotnost)), stari);
  e.WriteDouble(IdentZbyva, celkem - stari, ColZbyva, Row);
  e.WriteText(IdentZbyva, QString::number(celkem - stari), ColZbyva, Row);
  e.WriteDouble(IdentCelkem, celkem, ColCelkem, Row);
  e.WriteText(IdentCelkem, QString::number(celkem), ColCelkem, Row);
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

void PrepoctiZivotnostPolozek(int SectionId) {
  constexpr double kNic = -1e300;
  ProjdiPolozkyOddilu(SectionId, [&](TVAIOEngine &e, int Pozice) {
    bool zmena = false;
    if (e.IdentExists(kFurtherLifeIdent, itDouble) && e.IdentExists(kTotalLifeIdent, itDouble)) {
      Prepocti(e, e.ReadDouble(kAgeIdent, 0), e.ReadDouble(kTotalLifeIdent, 0), 0, kFurtherLifeIdent, 0,
               kTotalLifeIdent, 0);
      zmena = true;
    }
    // The parts of a building: year or age, remaining and total lifetime in columns 3, 4 and 5.
    const int radku = e.ReadInteger(kAnalyticTableIdent, 0, 0, -1);
    for (int r = 1; r < radku; ++r) {
      const double rok = e.ReadDouble(kAnalyticTableIdent, kNic, 3, r);
      const double zivotnost = e.ReadDouble(kAnalyticTableIdent, kNic, 5, r);
      if (rok == kNic || zivotnost == kNic)
        continue;
      Prepocti(e, rok, zivotnost, r, kAnalyticTableIdent, 4, kAnalyticTableIdent, 5);
      zmena = true;
    }
    if (!zmena)
      return;
    int nova = Pozice;
    e.WriteTable(nova);
    if (nova != Pozice)
      for (TMyForm *okno : OtevrenaOknaPolozek())
        if (okno->PoziceVSouboru() == Pozice)
          okno->SetPoziceVSouboru(nova);
  });
  if (DM && DM->IOEngine.Opened())
    DM->IOEngine.Flush();
}
