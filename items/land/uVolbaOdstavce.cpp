/*
 * Carries a stored paragraph between the item and the combo without losing one that the list
 * lacks. Nastav either selects a line and empties Text and Kod, or selects none and fills them.
 * UlozenyText and UlozenyKod ask the combo first and fall back to that pair, and
 * NaplnOdstavceStavebni hands a combo without a choice to PoObnoveni, which runs Nastav again.
 */
#include "items/land/uVolbaOdstavce.h"

#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QSignalBlocker>

int OcenitPodle(const TComboBoxV &Combo) {
  const int index = Combo.currentIndex();
  return index >= 0 ? ComboObject(Combo, index) : -1;
}

void TVolbaOdstavce::Nastav(TComboBoxV &Combo, const QString &AText, int Code) {
  BezUlozeneho = Code == -1;
  int index = Combo.findText(AText, Qt::MatchExactly);
  // The code outranks the text: a line with the right wording but another code gives way to the
  // first line of that code.
  if (index < 0 || ComboObject(Combo, index) != Code)
    index = ComboIndexOfObject(Combo, Code);
  if (index < 0 && Code == -1 && PrvniBezOdstavce && Combo.count() > 0)
    index = 0;
  SetComboIndexSilently(Combo, index);
  if (index >= 0) {
    Zrus();
    return;
  }
  // Valuing the plot by another paragraph than the one chosen would go unseen.
  Text = AText;
  Kod = Code;
  if (Code != -1 && !(Nadrazeny && Nadrazeny->BezUlozeneho))
    ShowMessageDlg(QStringLiteral("Odstavec „") + AText +
                       QStringLiteral("“ uložený u položky předpis v platnosti nezná. Zvolte odstavec znovu."),
                   mtWarning, MsgButtons({mbOK}));
}

void TVolbaOdstavce::PoObnoveni(TComboBoxV &Combo, bool BezVolby) {
  // Without a kept paragraph the refill's own choice stands.
  if (BezVolby && Kod != -1)
    Nastav(Combo, Text, Kod);
}

QString TVolbaOdstavce::UlozenyText(const TComboBoxV &Combo) const {
  return Combo.currentIndex() < 0 ? Text : Combo.currentText();
}

int TVolbaOdstavce::UlozenyKod(const TComboBoxV &Combo) const {
  return Combo.currentIndex() < 0 ? Kod : OcenitPodle(Combo);
}

void NaplnOdstavceStavebni(TComboBoxV &Combo, const TStringList &Odstavce, std::span<const int> Kody,
                           TVolbaOdstavce &Volba) {
  // Read before clear(), which drops the selection and would make every refill look like one
  // without a choice.
  const bool bezVolby = Combo.currentIndex() < 0;
  const int kod = OcenitPodle(Combo);
  const QSignalBlocker blocker(&Combo);
  Combo.clear();
  for (const int k : Kody) {
    const int i = Odstavce.IndexOfObject(k);
    if (i >= 0)
      Combo.AddObject(Odstavce.Strings(i), k);
  }
  const int vyber = ComboIndexOfObject(Combo, kod);
  SetComboIndexSilently(Combo, vyber >= 0 ? vyber : Combo.count() > 0 ? 0 : -1);
  if (bezVolby)
    Volba.PoObnoveni(Combo, true);
}
