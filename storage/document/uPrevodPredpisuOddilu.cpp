/*
 * Brings the item tables of one section in line with a changed decree or valuation date, in two
 * passes. The first opens each table in the engine, runs the conversion steps on the engine's
 * current table and keeps a copy of those that changed. The second writes the copies back and
 * starts only when the first has gone through without an exception. Notes gathered on the way are
 * shown at the end.
 */
#include "storage/document/uPrevodPredpisuOddilu.h"

#include "decree/uPrevodPolozek.h"
#include "decree/uPrevodPredpisu.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"

#include <QSet>
#include <QVector>

namespace {

// The item tables of the section in tree order; without a tree, in file order.
QVector<int> PoziceOddilu(int SectionId) {
  QVector<int> pozice;
  if (ProjectTreeWindow) {
    ProjectTreeWindow->RebuildWithoutPrices(SectionId);
    for (const TPolozkaStromu &uzel : ProjectTreeWindow->Nodes())
      pozice.append(uzel.FPozicePolozky);
    return pozice;
  }
  TVAIOEngine &e = DM->IOEngine;
  for (int p = e.FindFirstTable(); p >= 0; p = e.FindNextTable(p)) {
    const int druh = e.ReadTableTag(p);
    if (druh < kFirstItemKind || IsTextPartKind(druh))
      continue;
    int id = 0;
    int dalsi = 0;
    e.OpenTable(p, id, dalsi);
    // A table without a section ident reads as -1, so it matches no ordinary section id.
    if (e.ReadInteger(kItemSectionIdent, -1) == SectionId)
      pozice.append(p);
  }
  return pozice;
}

struct TPrevedena {
  int Pozice;
  TTable Data;
  int Velikost;
};

} // namespace

void ConvertItemsToNewDecree(int SectionId, bool OnlyDateChanged) {
  TVAIOEngine &e = DM->IOEngine;
  const QVector<int> pozice = PoziceOddilu(SectionId);
  if (pozice.isEmpty()) {
    e.Flush();
    return;
  }
  // An item in several groups stands in the tree once per group; it is converted once.
  QSet<int> hotove;
  QVector<TPrevedena> prevedene;
  TPoznamkyPrevodu poznamky;
  const QString text = QStringLiteral("Převádím položky...");
  UI().Progress(0, 100, text);
  try {
    for (int i = 0; i < pozice.size(); ++i) {
      // Percent of positions reached: the first of 4 gives 1 * 100 / 4 = 25.
      UI().Progress(int((i + 1) * 100 / pozice.size()), 100, text);
      const int p = pozice[i];
      if (hotove.contains(p))
        continue;
      hotove.insert(p);
      int id = 0;
      int dalsi = 0;
      e.OpenTable(p, id, dalsi);
      try {
        bool zmena = false;
        if (!OnlyDateChanged) {
          zmena = PrevedAktualniPolozku(p, PreviousDecreeId, poznamky);
          // The call stands left of || so that it runs even when zmena is already true; swapped
          // round, the step would be skipped.
          zmena = AktualizujKpAktualniPolozky() || zmena;
          zmena = SrovnejK5AktualniPolozky(p) || zmena;
        }
        zmena = PrepoctiZivotnostAktualniPolozky() || zmena;
        // The copy is taken now because the next OpenTable replaces the engine's current table.
        if (zmena)
          prevedene.append({p, e.Table(), e.TableSize()});
      } catch (const Exception &chyba) {
        // The prefix is fetched while the failing item is still the current table.
        QString prefix;
        GetItemMessagePrefix(prefix);
        throw Exception(prefix +
                        QStringLiteral("převod na nový předpis se nezdařil, položky oddílu zůstaly beze "
                                       "změny: ") +
                        chyba.Message());
      }
    }
    // Every item converted: now the tables go back into the working file.
    for (const TPrevedena &t : prevedene) {
      int id = 0;
      int dalsi = 0;
      e.OpenTable(t.Pozice, id, dalsi);
      e.Table() = t.Data;
      e.SetTableSize(t.Velikost);
      int nova = t.Pozice;
      e.WriteTable(nova);
      // WriteTable changes the position it is given when the table lands elsewhere, and the
      // references must then follow.
      if (nova != t.Pozice)
        FollowMovedItemTable(t.Pozice, nova);
    }
  } catch (...) {
    UI().Progress(0, 0, QString());
    throw;
  }
  if (OknoZpravy) {
    // The heading belongs to no item, hence -1; its returned number tells ZobrazZpravy what to
    // show.
    const int titulek = OknoZpravy->PridejZpravu(
        -1, QStringLiteral("Změna cenového předpisu (") + NowAsText() + QLatin1Char(')'), tzTitulek);
    for (const TPoznamkaPrevodu &p : poznamky)
      OknoZpravy->PridejZpravu(p.IDPolozky, p.Zprava, TTypZpravy(p.Typ));
    OknoZpravy->ZobrazZpravy(titulek);
  }
  UI().Progress(0, 0, QString());
  e.Flush();
}
