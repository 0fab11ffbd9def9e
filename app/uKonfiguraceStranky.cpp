// The two pages of the settings dialog.

#include "app/uKonfigurace.h"

#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uInfoPanel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The caption is decoded as UTF-8 because it carries Czech letters, the object name as Latin-1, so
// names passed here should keep to plain letters. Rodic owns the new box; giving it a place in a
// layout stays with the caller.
QCheckBox *Zaskrtavatko(const char *Jmeno, const char *Titulek, QWidget *Rodic) {
  auto *cb = new QCheckBox(QString::fromUtf8(Titulek), Rodic);
  cb->setObjectName(QString::fromLatin1(Jmeno));
  return cb;
}

// The entries take the indexes 0, 1, 2 in the order given, and the caller's order has to match the
// numbers described in TKonfiguraceData: ". (tečka)" then ", (čárka)" puts the comma at 1, the
// value Oddelovac has for it. Moving an entry breaks that match.
QComboBox *Seznam(const char *Jmeno, std::initializer_list<const char *> Polozky, QWidget *Rodic) {
  auto *cb = new QComboBox(Rodic);
  cb->setObjectName(QString::fromLatin1(Jmeno));
  for (const char *p : Polozky)
    cb->addItem(QString::fromUtf8(p));
  return cb;
}

QPushButton *Tlacitko(const char *Jmeno, const char *Titulek, QWidget *Rodic) {
  auto *bt = new QPushButton(QString::fromUtf8(Titulek), Rodic);
  bt->setObjectName(QString::fromLatin1(Jmeno));
  return bt;
}

} // namespace

// Creates and places the controls, no more: no value is loaded and no signal connected here, so
// the page shows nothing of the settings until other code of the dialog fills it.
void TKonfigurace::VytvorStrankuTextu(QWidget *Stranka) {
  auto *layout = new QVBoxLayout(Stranka);
  paInfo = new TInfoPanel(Stranka);
  paInfo->setObjectName(QStringLiteral("paInfo"));
  paInfo->SetCaption(QStringLiteral("Tato konfigurace bude automaticky použita u všech nových projektů ocenění..."));
  paInfo->setMinimumHeight(36);
  layout->addWidget(paInfo);

  auto *formaty = new QFormLayout;
  cbOddelovac = Seznam("cbOddelovac", {". (tečka)", ", (čárka)"}, Stranka);
  cbFormatMeny = Seznam("cbFormatMeny", {",00 Kč", ",- Kč"}, Stranka);
  cbFormatDatumu = Seznam("cbFormatDatumu", {"1.1.2000", "1. ledna 2000"}, Stranka);
  // Three entries cover the values 0 to 2 of PopisVypoctu; a further entry would need that range
  // widened too.
  cbPopisVypoctu =
      Seznam("cbPopisVypoctu",
             {"při prvním výskytu daného typu ocenění, opakovaně uvádět pouze odkazy",
              "pouze při prvním výskytu daného typu ocenění", "opakovaně při každém výskytu daného typu ocenění"},
             Stranka);
  NastavSirkuSeznamu(*cbPopisVypoctu, 0);
  // The indexes run from 0 to 2 while Presnost holds 3, 4 or 5 decimals, so an index cannot be
  // stored as the value without conversion.
  cbPresnost = Seznam("cbPresnost", {"standardní", "vyšší", "velmi vysoká"}, Stranka);
  // Left empty here: the fonts on offer depend on whether Calibri is installed and come from
  // TNabidkyKonfigurace.
  cbNazevFontu = new QComboBox(Stranka);
  cbNazevFontu->setObjectName(QStringLiteral("cbNazevFontu"));
  formaty->addRow(QStringLiteral("Oddělovač desetinných míst"), cbOddelovac);
  formaty->addRow(QStringLiteral("Formát zápisu měny"), cbFormatMeny);
  formaty->addRow(QStringLiteral("Formát zápisu datumu"), cbFormatDatumu);
  formaty->addRow(QStringLiteral("Popis postupu ocenění uvádět"), cbPopisVypoctu);
  formaty->addRow(QStringLiteral("Výchozí písmo textu ocenění"), cbNazevFontu);
  formaty->addRow(QStringLiteral("Přesnost zaokrouhlování během výpočtů"), cbPresnost);
  layout->addLayout(formaty);

  // The check boxes below have the group as their parent, so they are drawn inside its frame and
  // destroyed with it.
  auto *text = new QGroupBox(QStringLiteral("Text ocenění"), Stranka);
  auto *volby = new QVBoxLayout(text);
  cbOramovatFoto = Zaskrtavatko("cbOramovatFoto", "Zobrazovat rámečky fotografií", text);
  cbSamostatnaDolozka = Zaskrtavatko("cbSamostatnaDolozka", "Znalecká doložka na samostatné stránce", text);
  cbPolozkaNaNoveStrance =
      Zaskrtavatko("cbPolozkaNaNoveStrance", "Ocenění jednotlivých položek na samostatných stránkách", text);
  cbSamostatnaRekapitulace =
      Zaskrtavatko("cbSamostatnaRekapitulace", "Závěrečná rekapitulace na samostatné stránce", text);
  cbK4 = Zaskrtavatko("cbK4", "Ve výpočtu koeficientu K4 uvádět i standardní konstrukce", text);
  cbVynutitKC = Zaskrtavatko("cbVynutitKC", "Ve vyhláškách MF vydaných před rokem 1994 používat jako měnu Kč", text);
  cbTabulky = Zaskrtavatko("cbTabulky", "Používat tabulky s rámečky", text);
  // The order of this list is the order on the page. A new box must be added here as well: with a
  // parent but no layout it would lie over the others in the group's top left corner.
  for (QCheckBox *cb : {cbOramovatFoto, cbSamostatnaDolozka, cbPolozkaNaNoveStrance, cbSamostatnaRekapitulace, cbK4,
                        cbVynutitKC, cbTabulky})
    volby->addWidget(cb);
  layout->addWidget(text);

  auto *tlacitka = new QHBoxLayout;
  btZahlavi = Tlacitko("btZahlavi", "Záhlaví", Stranka);
  btZapati = Tlacitko("btZapati", "Zápatí", Stranka);
  btBarvy = Tlacitko("btBarvy", "Nastavení barev", Stranka);
  btStranka = Tlacitko("btStranka", "Rozměry stránky", Stranka);
  for (QPushButton *bt : {btZahlavi, btZapati, btBarvy, btStranka})
    tlacitka->addWidget(bt);
  tlacitka->addStretch();
  layout->addLayout(tlacitka);
  // The last stretch takes the spare height, so the rows above stay together at the top of a tall
  // page.
  layout->addStretch();
}

void TKonfigurace::VytvorStrankuProgramu(QWidget *Stranka) {
  auto *layout = new QVBoxLayout(Stranka);
  auto *strom = new QGroupBox(QStringLiteral("Hlavní okno"), Stranka);
  auto *volbyStromu = new QVBoxLayout(strom);
  cbCislovani = Zaskrtavatko("cbCislovani", "Automaticky číslovat oceňované položky", strom);
  cbCeny = Zaskrtavatko("cbCeny", "V hlavním okně zobrazovat ceny oceňovaných položek", strom);
  volbyStromu->addWidget(cbCislovani);
  volbyStromu->addWidget(cbCeny);
  auto *barva = new QHBoxLayout;
  btBarvaAktivnihoRadku = Tlacitko("btBarvaAktivnihoRadku", "Aktivní řádek tabulky", strom);
  barva->addWidget(btBarvaAktivnihoRadku);
  barva->addStretch();
  volbyStromu->addLayout(barva);
  layout->addWidget(strom);

  auto *tisk = new QFormLayout;
  // Also left empty: asking the system for printers loads its print support, which
  // TNabidkyKonfigurace puts off until the names are needed.
  cbPDF = new QComboBox(Stranka);
  cbPDF->setObjectName(QStringLiteral("cbPDF"));
  // The width is counted in the list's own font, so it follows the font size: at an average of 6
  // pixels a character, 24 characters give 144 pixels.
  NastavSirkuSeznamu(*cbPDF, cbPDF->fontMetrics().averageCharWidth() * 24);
  tisk->addRow(QStringLiteral("Virtuální PDF tiskárna"), cbPDF);
  layout->addLayout(tisk);
  // Shown once the printers are known and there are none.
  laBezTiskaren = new QLabel(QStringLiteral("V systému není nainstalována žádná tiskárna."), Stranka);
  laBezTiskaren->setObjectName(QStringLiteral("laBezTiskaren"));
  // A widget hidden explicitly stays hidden when its page is shown and takes no room in the
  // layout, so the page has no gap while printers exist.
  laBezTiskaren->hide();
  layout->addWidget(laBezTiskaren);

  cbKontrola = Zaskrtavatko("cbKontrola", "Používat automatickou aktualizaci programu z internetu", Stranka);
  cbEfekty = Zaskrtavatko("cbEfekty", "Používat zvukové efekty", Stranka);
  layout->addWidget(cbKontrola);
  layout->addWidget(cbEfekty);
  layout->addStretch();
}
