/*
 * Describes how a comparison window is saved, loaded and filled with sample values, as one
 * template over the concrete window class W. Entries and handlers are appended to Poradi, which
 * finally becomes the load order; the handlers between them rebuild whatever depends on fields
 * already loaded. So the region comes before its locations, the bands before the visibility of
 * their per cents, and both construction tables before the analytic switch. Whether W has a member
 * PodlahovaPlocha decides between the flat's entries and those of the other kinds.
 */
#pragma once
// The descriptor of the windows of the comparison by the comparison
// coefficient, for the kinds' MakeDescriptor(): the volume or the rooms, the
// characteristics' bands and per cents, the cottage's kind first.

#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/buildings/uPorovnavaci.h"
#include "items/frames/frAnalytika.h"
#include "items/frames/frK4.h"
#include "persistence/layout/uPorovnavaciRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QCheckBox>
#include <QLineEdit>

// Poradi: the kind's entries and handlers that load first (the cottage's kind).
template <class W>
TItemDescriptor PorovnavaciPopis(TDescriptorBuilder<W> &d, std::vector<TLoadItem> Poradi, const TLayoutEntry &Uziti,
                                 const TLayoutEntry &Konstrukce, const TLayoutEntry &Strecha) {
  using P = TPorovnavaci;
  using L = TPorovnavaciRozvrzeni;
  Poradi.push_back(d.Text(L::Nazev, Clen<W>(&P::edNazev), {.CopyName = true}));
  Poradi.push_back(d.Custom(
      L::PolohaA,
      [](W &w) {
        // Text and index go under the same identifier, and the load reads both back.
        DM->IOEngine.WriteText(L::PolohaA.Ident, w.cbPolohaA->currentText());
        DM->IOEngine.WriteInteger(L::PolohaA.Ident, w.cbPolohaA->currentIndex());
      },
      [](W &w, const TLoadContext &) {
        descriptor_detail::SetComboTextAndIndex(*w.cbPolohaA, ReadFieldText(DM->IOEngine, L::PolohaA),
                                                ReadFieldInteger(DM->IOEngine, L::PolohaA));
      },
      // The locations follow the region, as the user's choice would make them.
      [](W &w) {
        // The last region has the four town classes, not numbered districts. The index is set
        // silently, so the locations are refilled by the explicit call.
        SetComboIndexSilently(*w.cbPolohaA, w.cbPolohaA->count() - 1);
        w.cbPolohaAChange();
      },
      [](W &w) { return QList<QObject *>{w.cbPolohaA}; }));
  // Loading the region does not refill the locations by itself. Without this step the next entry
  // would look for its text in the list of the previous region.
  Poradi.push_back(d.Handler([](W &w) { w.cbPolohaAChange(); }));
  // The stored location is found by its text in the list just refilled.
  Poradi.push_back(d.Custom(
      L::PolohaB,
      [](W &w) {
        DM->IOEngine.WriteText(L::PolohaB.Ident, w.cbPolohaB->currentText());
        DM->IOEngine.WriteInteger(L::PolohaB.Ident, w.cbPolohaB->currentIndex());
      },
      [](W &w, const TLoadContext &) {
        w.NactiPolohu(ReadFieldText(DM->IOEngine, L::PolohaB), ReadFieldInteger(DM->IOEngine, L::PolohaB));
      },
      [](W &w) {
        descriptor_detail::SampleCombo(*w.cbPolohaB);
        // Applies the South Moravia rule to the sample as well, so that it is a choice the window
        // would keep.
        w.cbPolohaBChange();
      },
      [](W &w) { return QList<QObject *>{w.cbPolohaB}; }));
  Poradi.push_back(d.TextNumber(L::Stari, Clen<W>(&P::edStari)));
  Poradi.push_back(d.Custom(
      L::Dalsi,
      [](W &w) {
        DM->IOEngine.WriteText(L::Dalsi.Ident, w.edDalsi->currentText());
        DM->IOEngine.WriteDouble(L::Dalsi.Ident, w.edDalsi->Value);
      },
      [](W &w, const TLoadContext &) {
        // Setting the index and the text would otherwise run edDalsiExit, which evaluates the text
        // and can throw in the middle of a load.
        const QSignalBlocker blocker(w.edDalsi);
        const QString text = ReadFieldText(DM->IOEngine, L::Dalsi);
        const int index = w.edDalsi->findText(text);
        // For a typed expression the index is -1, and selecting that clears the edit line. The
        // text therefore has to be set after the index.
        w.edDalsi->setCurrentIndex(index);
        w.edDalsi->setEditText(text);
        // The stored number is taken as it is, not evaluated again from the text.
        w.edDalsi->Value = ReadFieldNumber(DM->IOEngine, L::Dalsi);
      },
      [](W &w) {
        w.edDalsi->setEditText(QStringLiteral("35"));
        w.edDalsi->Value = 35;
      },
      [](W &w) { return QList<QObject *>{w.edDalsi}; }));
  // The choice has to be made at compile time, since naming a member that W lacks would not
  // compile. The member must be public: a private one makes the test false and W is treated as a
  // window with the volume grid.
  if constexpr (requires { &W::PodlahovaPlocha; })
    Poradi.push_back(PodlahovaPlochaField(d, TBytPorovnavaciRozvrzeni::PodlahovaPlocha, &W::PodlahovaPlocha));
  else
    Poradi.push_back(TabulkaField(d, L::Obestaveny, Clen<W>(&P::ObestavenyProstor)));
  Poradi.push_back(d.TextNumber(L::Podil, Clen<W>(&P::edPodil)));
  Poradi.push_back(d.Custom(
      L::Pasma,
      [](W &w) {
        // The position in cbKV is the row of the stored table, so reordering a kind's
        // characteristics changes what its saved bands refer to.
        for (size_t r = 0; r < w.cbKV.size(); ++r) {
          DM->IOEngine.WriteText(L::Pasma.Ident, w.cbKV[r]->currentText(), 0, int(r));
          DM->IOEngine.WriteInteger(L::Pasma.Ident, w.cbKV[r]->currentIndex(), 0, int(r));
        }
      },
      [](W &w, const TLoadContext &) {
        // A row that was not stored reads as an empty text with index -1, no band chosen.
        for (size_t r = 0; r < w.cbKV.size(); ++r)
          descriptor_detail::SetComboTextAndIndex(*w.cbKV[r], DM->IOEngine.ReadText(L::Pasma.Ident, {}, 0, int(r)),
                                                  DM->IOEngine.ReadInteger(L::Pasma.Ident, -1, 0, int(r)));
      },
      [](W &w) {
        // With five bands the last one is band V, where the per cents are shown, so the sample
        // covers them too. cbKVChange follows by hand because the bands are set silently.
        for (TComboBoxV *c : w.cbKV)
          SetComboIndexSilently(*c, c->count() - 1);
        w.cbKVChange();
      },
      [](W &w) { return QList<QObject *>(w.cbKV.begin(), w.cbKV.end()); }));
  Poradi.push_back(d.Custom(
      L::Procenta,
      [](W &w) {
        // Characteristics without a per cent are skipped but keep their number: with fields at 0
        // and 3 only, rows 0 and 3 are written. The load below uses the same numbering.
        for (size_t r = 0; r < w.edSp.size(); ++r)
          if (w.edSp[r]) {
            DM->IOEngine.WriteText(L::Procenta.Ident, w.edSp[r]->text(), 0, int(r));
            DM->IOEngine.WriteDouble(L::Procenta.Ident, w.edSp[r]->Value, 0, int(r));
          }
      },
      [](W &w, const TLoadContext &) {
        for (size_t r = 0; r < w.edSp.size(); ++r)
          if (w.edSp[r]) {
            w.edSp[r]->setText(DM->IOEngine.ReadText(L::Procenta.Ident, {}, 0, int(r)));
            // The value is stored apart from the text and is not derived from it; a missing row
            // gives an empty text and 0.
            w.edSp[r]->Value = DM->IOEngine.ReadDouble(L::Procenta.Ident, 0, 0, int(r));
          }
      },
      [](W &w) {
        for (TEditV *e : w.edSp)
          if (e) {
            e->setText(QStringLiteral("7,5"));
            e->Value = 7.5;
          }
      },
      [](W &w) {
        // Leaves out the null places, so the list can be shorter than edSp.
        QList<QObject *> ovladace;
        for (TEditV *e : w.edSp)
          if (e)
            ovladace << e;
        return ovladace;
      }));
  // Brings captions and visibility in line with the loaded bands: index 0 shows "Srážka", index 4
  // "Přirážka".
  Poradi.push_back(d.Handler([](W &w) { w.cbKVChange(); }));
  // For the flat Konstrukce and Strecha are ignored, since its window does not create those two
  // boxes and their pointers are null.
  if constexpr (requires { &W::PodlahovaPlocha; }) {
    Poradi.push_back(d.TextIndexCodeValue(Uziti, Clen<W>(&P::cbUziti)));
    // Written as a constant 0 and not tied to any control. Its load does nothing, so it is not put
    // into Poradi.
    d.Custom(TBytPorovnavaciRozvrzeni::UmisteniBytu,
             [](W &) { DM->IOEngine.WriteInteger(TBytPorovnavaciRozvrzeni::UmisteniBytu.Ident, 0); }, {});
  } else {
    Poradi.push_back(d.TextIndex(Uziti, Clen<W>(&P::cbUziti)));
    Poradi.push_back(d.TextIndex(Konstrukce, Clen<W>(&P::cbKonstrukce)));
    Poradi.push_back(d.TextIndex(Strecha, Clen<W>(&P::cbStrecha)));
  }
  Poradi.push_back(d.Checked(L::Analytika, Clen<W>(&P::cbAnalytika)));
  Poradi.push_back(d.Frame(Clen<W, TFormularK4>(&TOknoKonstrukci::FormularK4), TFormularK4::MakeDescriptor()));
  Poradi.push_back(
      d.Frame(Clen<W, TFormularAnalytika>(&TOknoKonstrukci::FormularAnalytika), TFormularAnalytika::MakeDescriptor()));
  // Runs after the check box and both tables are loaded, because it passes the state of the box on
  // to the tables. The null sender keeps it from recounting, which would put the loaded shares at
  // risk.
  Poradi.push_back(d.Handler([](W &w) { w.cbAnalytikaClick(nullptr); }));
  Poradi.push_back(DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                       Clen<W, TPopis>(&TOknoPolozkyOceneni::PopisPolozky)));
  Poradi.push_back(DescriptionField<W>(d, TPopisRozvrzeni::PopisPasma, TPopisRozvrzeni::PopisPasmaFotografie,
                                       Clen<W, TPopis>(&TOknoKonstrukci::PopisPasma)));
  Poradi.push_back(DescriptionField<W>(d, TPopisRozvrzeni::PopisK4, TPopisRozvrzeni::PopisK4Fotografie,
                                       Clen<W, TPopis>(&TOknoKonstrukci::PopisK4)));
  // The order of the push_back calls above is thus the order of loading; a new entry must be
  // placed after those it depends on.
  d.LoadOrder(std::span<const TLoadItem>(Poradi));
  return d.ItemOfClass();
}
