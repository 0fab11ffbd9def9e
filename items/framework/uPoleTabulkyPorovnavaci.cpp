/*
 * Moves a comparison table between its frame and the cells of one field, and describes that field
 * for the item descriptors. StoreComparisonTable and LoadComparisonTable do the work on a given
 * engine and must agree on every cell; the Write and Read pair runs them on the open document's
 * engine, and ComparisonTableFields wraps that pair.
 */
#include "items/framework/uPoleTabulkyPorovnavaci.h"

#include "items/framework/frTabulkaPorovnavaci.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unVAIOEngine.h"
#include "ui/controls/uComboBoxV.h"

#include <QSignalBlocker>

#include <algorithm>
#include <utility>

void StoreComparisonTable(TVAIOEngine &Engine, int Ident, const TTabulkaPorovnavaci &Frame) {
  const int n = int(Frame.Vstupy.size());
  Engine.WriteInteger(Ident, Frame.TableID, -1, -1);
  Engine.WriteInteger(Ident, n, 0, -1);
  Engine.WriteInteger(Ident, 2, 1, -1);
  for (int k = 0; k < n; ++k) {
    const TVstupPorovnavaci &v = Frame.Vstupy[size_t(k)];
    Engine.WriteText(Ident, v.ComboBox->currentText(), 0, k);
    Engine.WriteInteger(Ident, v.ComboBox->currentIndex(), 0, k);
    Engine.WriteText(Ident, v.Edit->currentText(), 1, k);
    Engine.WriteDouble(Ident, v.Edit->Value, 1, k);
    Engine.WriteText(Ident, v.Komentar, 2, k);
    Engine.WriteInteger(Ident, Frame.Zvoleny(k) ? 1 : 0, TTabulkaPorovnavaciRozvrzeni::kSloupecZvoleno, k);
  }
}

void LoadComparisonTable(TVAIOEngine &Engine, int Ident, TTabulkaPorovnavaci &Frame) {
  Frame.TableID = Engine.ReadInteger(Ident, -1, -1, -1);
  const int radku = int(Frame.Vstupy.size());
  // A missing count reads as the frame's own. With 5 stored rows and 3 in the frame, 3 are read;
  // with 2 stored, the third row keeps what it has.
  const int n = std::min(Engine.ReadInteger(Ident, radku, 0, -1), radku);
  for (int k = 0; k < n; ++k) {
    TVstupPorovnavaci &v = Frame.Vstupy[size_t(k)];
    const QString text = Engine.ReadText(Ident, {}, 0, k);
    descriptor_detail::SetComboTextAndIndex(*v.ComboBox, text, Engine.ReadInteger(Ident, -1, 0, k));
    {
      // Signals of the value input stay blocked while its text and number go in, so no handler
      // sees one without the other.
      const QSignalBlocker blocker(v.Edit);
      v.Edit->setEditable(true);
      v.Edit->setEditText(Engine.ReadText(Ident, {}, 1, k));
      v.Edit->Value = Engine.ReadDouble(Ident, 0, 1, k);
    }
    if (v.ComboBox->OnChanged)
      v.ComboBox->OnChanged(v.ComboBox);
    // Read after the change handler, so the stored comment and choice replace anything the handler
    // puts there.
    v.Komentar = Engine.ReadText(Ident, {}, 2, k);
    // A missing cell reads as 1, so the row counts as chosen.
    v.Zvoleno = Engine.ReadInteger(Ident, 1, TTabulkaPorovnavaciRozvrzeni::kSloupecZvoleno, k) != 0;
  }
}

void WriteComparisonTable(int Ident, const TTabulkaPorovnavaci &Frame) {
  StoreComparisonTable(DM->IOEngine, Ident, Frame);
}

void ReadComparisonTable(int Ident, TTabulkaPorovnavaci &Frame) { LoadComparisonTable(DM->IOEngine, Ident, Frame); }

// ComparisonTableField takes the sample and controls from the first entry, so the table has to
// stay first here.
TFieldDescriptor ComparisonTableFields(int Ident) {
  TDescriptorBuilder<TTabulkaPorovnavaci> d;
  d.Custom(
      Ident, [Ident](TTabulkaPorovnavaci &f) { WriteComparisonTable(Ident, f); },
      [Ident](TTabulkaPorovnavaci &f, const TLoadContext &) { ReadComparisonTable(Ident, f); },
      [](TTabulkaPorovnavaci &f) {
        // As a user's choice would: the value input follows the band (a
        // band without value gives way to its neighbour without asking).
        const bool inicializace = std::exchange(f.InicializaceTabulky, true);
        for (TVstupPorovnavaci &v : f.Vstupy) {
          // Picks the last band; an empty box gets index -1, meaning no selection.
          v.ComboBox->setCurrentIndex(v.ComboBox->count() - 1);
          f.cbP1Change(v.ComboBox);
          v.Komentar = QStringLiteral("komentář");
          v.Zvoleno = false;
        }
        f.InicializaceTabulky = inicializace;
      },
      [](TTabulkaPorovnavaci &f) {
        QList<QObject *> ovladace;
        for (const TVstupPorovnavaci &v : f.Vstupy)
          ovladace << v.ComboBox << v.Edit;
        return ovladace;
      });
  return d.Fields();
}
