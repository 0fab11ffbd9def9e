#pragma once
// The paragraph a land window values its plots by, kept in a combo of
// paragraph lines with their codes. A stored paragraph that the list of the
// decree in force lacks is not replaced by another: it stays unchosen, the
// user is told, and the item keeps it until the user picks another.

#include "persistence/ItemDescriptor.h"
#include "storage/engine/unDataModule.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QString>

#include <functional>
#include <span>

class TStringList;

struct TVolbaOdstavce {
  QString Text;
  int Kod = -1;
  // An item stored with no paragraph chosen takes the first line.
  bool PrvniBezOdstavce = false;
  // The paragraph whose choice decides what this list offers: when the item
  // kept none of it, a kept one of this list is not warned about.
  const TVolbaOdstavce *Nadrazeny = nullptr;
  bool BezUlozeneho = false;

  // The line of AText and Code, else the first of Code; none when the list
  // lacks it, and then the user is told (unless no paragraph was stored).
  void Nastav(TComboBoxV &Combo, const QString &AText, int Code);
  // The refilled list of a combo that had no line chosen leaves the kept
  // paragraph unchosen again.
  void PoObnoveni(TComboBoxV &Combo, bool BezVolby);
  // What the item table keeps: the chosen line or the kept paragraph.
  QString UlozenyText(const TComboBoxV &Combo) const;
  int UlozenyKod(const TComboBoxV &Combo) const;
  void Zrus() {
    Text.clear();
    Kod = -1;
  }
};

// The code of the chosen line of Combo; -1 when none is chosen.
int OcenitPodle(const TComboBoxV &Combo);

// The field of a paragraph combo (Combo, a member of W or of a base) with
// its kept paragraph Volba. Sample: the round trip's choice.
template <class W, class M>
TFieldRef OdstavecPozemku(TDescriptorBuilder<W> &d, const TLayoutEntry &E, M Combo, TVolbaOdstavce W::*Volba,
                          std::function<void(W &)> Sample = {}) {
  if (!Sample)
    Sample = [=](W &w) { SetComboIndexSilently(*(w.*Combo), (w.*Combo)->count() - 1); };
  return d.Custom(
      E,
      [=](W &w) {
        DM->IOEngine.WriteText(E.Ident, (w.*Volba).UlozenyText(*(w.*Combo)));
        DM->IOEngine.WriteInteger(E.Ident, (w.*Volba).UlozenyKod(*(w.*Combo)));
      },
      [=](W &w, const TLoadContext &) {
        // Read with its defaults even where a price cannot do without it:
        // an item that lacks it still opens, to be put right.
        TLayoutEntry okno = E;
        okno.RequiredForValuation = false;
        (w.*Volba).Nastav(*(w.*Combo), ReadFieldText(DM->IOEngine, okno), ReadFieldInteger(DM->IOEngine, okno));
      },
      Sample, [=](W &w) { return QList<QObject *>{w.*Combo}; });
}

// Combo refilled with the lines of Odstavce that carry Kody, in that order;
// the chosen code stays chosen when still offered, else the first line. A
// combo without a choice keeps Volba's paragraph unchosen.
void NaplnOdstavceStavebni(TComboBoxV &Combo, const TStringList &Odstavce, std::span<const int> Kody,
                           TVolbaOdstavce &Volba);
