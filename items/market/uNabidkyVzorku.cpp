/*
 * Brings offers from web sources into the market windows. NactiNabidku obtains an offer through
 * the installed reader, and PriradHodnotu writes a value into whichever control it is given,
 * choosing by the control's run-time class. Both service globals start out empty until the
 * application fills them.
 */
#include "items/market/uNabidkyVzorku.h"

#include "online/offers/unTextyStranek.h"
#include "persistence/uPoleMrizek.h"
#include "ui/controls/uEditV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTextEdit>

TCtecNabidek CtecNabidek;
TSluzbyNabidek SluzbyNabidek;

bool ZdrojSpravceNabidek(TWWWServer AServer) {
  return AServer == kZdrojPortalA || AServer == kZdrojPortalB || AServer == kZdrojPortalC;
}

void NactiNabidku(std::unique_ptr<TRealityWww> &Vlastnik, TWWWServer AServer, const QString &AURL,
                  TDruhNemovitosti ADruh, TDruhAkce ADruhAkce) {
  Vlastnik.reset();
  // The range test relies on the enum order from kZdrojRegistr to kZdrojPortalC. Calling an empty
  // std::function would throw, hence the last condition.
  if (AServer < kZdrojRegistr || AServer > kZdrojPortalC || !CtecNabidek)
    return;
  std::unique_ptr<TRealityWww> nabidka = CtecNabidek(AServer, AURL, ADruh, ADruhAkce);
  if (nabidka)
    nabidka->FWWWServer = AServer;
  Vlastnik = std::move(nabidka);
}

void PriradHodnotu(QWidget *AWinControl, const QString &AHodnota, bool ABezKonverze) {
  if (auto *combo = qobject_cast<QComboBox *>(AWinControl)) {
    QStringList polozky;
    for (int i = 0; i < combo->count(); ++i)
      polozky << combo->itemText(i);
    const TVolbaZeSeznamu volba = VyberZeSeznamu(polozky, AHodnota, ABezKonverze);
    // A negative index means that no entry matched; the text is then set only if the choice allows
    // it.
    if (volba.Index >= 0)
      combo->setCurrentIndex(volba.Index);
    else if (volba.Text)
      SetComboText(*combo, AHodnota);
  } else if (auto *cislo = qobject_cast<TEditV *>(AWinControl)) {
    // Tested ahead of the plain line edit, so that the number in Value is set together with the
    // text.
    const TCisloHodnoty hodnota = CisloHodnoty(AHodnota);
    cislo->Value = hodnota.Hodnota;
    cislo->setText(hodnota.Text);
  } else if (auto *edit = qobject_cast<QLineEdit *>(AWinControl)) {
    edit->setText(AHodnota);
  } else if (auto *zaskrtnout = qobject_cast<QCheckBox *>(AWinControl)) {
    zaskrtnout->setChecked(ZaskrtnoutHodnotou(AHodnota));
  } else if (auto *memo = qobject_cast<QTextEdit *>(AWinControl)) {
    // Qt text documents break lines at a bare line feed.
    memo->setPlainText(TextMemoHodnoty(AHodnota).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  } else if (auto *prosty = qobject_cast<QPlainTextEdit *>(AWinControl)) {
    prosty->setPlainText(TextMemoHodnoty(AHodnota).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  }
}
