#include "items/land/uVolbaOdstavce.h"

#include "storage/helpers/unSystem.h"

int OcenitPodle(const TComboBoxV &Combo) {
  const int index = Combo.currentIndex();
  return index >= 0 ? ComboObject(Combo, index) : -1;
}

void TVolbaOdstavce::Nastav(TComboBoxV &Combo, const QString &AText, int Code) {
  int index = Combo.findText(AText, Qt::MatchExactly);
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
  if (Code != -1)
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
