/*
 * Keeps the settings in two copies: FData holds the confirmed values and FUpravy the base of those
 * being edited. Loading goes from the settings file to FData and through ZobrazHodnoty into
 * FUpravy and the controls; saving collects both with Hodnoty into FData and writes the file.
 * Cancelling shows FData again. The installed printers are listed late, so code that handles the
 * PDF printer must allow for a list that is not filled yet.
 */
#include "app/uKonfigurace.h"

#include "app/fmKomentar.h"
#include "app/fmParametryStranky.h"
#include "app/fmParametryTextu.h"
#include "app/uVolbaBarvy.h"
#include "app/unQtUserInterface.h"
#include "items/framework/uTabulka.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridVModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Set by the first instance constructed and cleared by its destructor; a further instance does not
// take its place.
TKonfigurace *gKonfigurace = nullptr;

// Signals are blocked here and in Vyber, so loading values does not run the handlers meant for the
// user's changes. What a handler would have done must be called explicitly, as ZobrazHodnoty does
// with PrejmenujFormatyMeny.
void Zaskrtni(QCheckBox *Cb, bool Stav) {
  const QSignalBlocker blokace(Cb);
  Cb->setChecked(Stav);
}

void Vyber(QComboBox *Cb, int Index) {
  const QSignalBlocker blokace(Cb);
  Cb->setCurrentIndex(Index);
}

} // namespace

TKonfigurace::TKonfigurace(QWidget *Parent, const TNabidkyKonfigurace &Nabidky) : QDialog(Parent), FNabidky(Nabidky) {
  setObjectName(QStringLiteral("Konfigurace"));
  setWindowTitle(QStringLiteral("Konfigurace"));
  pcKonfigurace = new QTabWidget(this);
  pcKonfigurace->setObjectName(QStringLiteral("pcKonfigurace"));
  auto *text = new QWidget;
  auto *program = new QWidget;
  // The pages must be built before anything below, because NastavFont and the connections use
  // their controls.
  VytvorStrankuTextu(text);
  VytvorStrankuProgramu(program);
  pcKonfigurace->addTab(text, QStringLiteral("Výchozí konfigurace textu ocenění"));
  pcKonfigurace->addTab(program, QStringLiteral("Konfigurace programu"));

  btVychozi = new QPushButton(QStringLiteral("Návrat k výchozí konfiguraci"), this);
  btVychozi->setObjectName(QStringLiteral("btVychozi"));
  btOK = new QPushButton(QStringLiteral("OK"), this);
  btOK->setObjectName(QStringLiteral("btOK"));
  btOK->setDefault(true);
  btStorno = new QPushButton(QStringLiteral("Storno"), this);
  btStorno->setObjectName(QStringLiteral("btStorno"));
  auto *dole = new QHBoxLayout;
  dole->addWidget(btVychozi);
  dole->addStretch();
  dole->addWidget(btOK);
  dole->addWidget(btStorno);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(pcKonfigurace);
  layout->addLayout(dole);

  NastavFont(QStringLiteral("Arial"));
  connect(btOK, &QPushButton::clicked, this, &QDialog::accept);
  connect(btStorno, &QPushButton::clicked, this, &TKonfigurace::reject);
  connect(btVychozi, &QPushButton::clicked, this, &TKonfigurace::btVychoziClick);
  connect(btZahlavi, &QPushButton::clicked, this, &TKonfigurace::btZahlaviClick);
  connect(btZapati, &QPushButton::clicked, this, &TKonfigurace::btZapatiClick);
  connect(btBarvaAktivnihoRadku, &QPushButton::clicked, this, &TKonfigurace::btBarvaAktivnihoRadkuClick);
  // The sub-dialogs for colours and margins work on FUpravy, so their results become confirmed
  // values only with OK and are dropped on cancel.
  connect(btBarvy, &QPushButton::clicked, this, [this] { UpravStylOceneni(FUpravy.VychoziStylOceneni, this, false); });
  connect(btStranka, &QPushButton::clicked, this, [this] {
    UpravOkraje(FUpravy.VychoziLevyOkraj, FUpravy.VychoziHorniOkraj, FUpravy.VychoziPravyOkraj,
                FUpravy.VychoziDolniOkraj, cbNazevFontu->currentText(), this);
  });
  connect(cbOddelovac, &QComboBox::currentIndexChanged, this, &TKonfigurace::PrejmenujFormatyMeny);
  if (FNabidky.TiskarnyZnamy())
    NactiTiskarny();

  if (!gKonfigurace) {
    // The hook looks up gKonfigurace at each call, so the pointer and the hook are set here
    // together and cleared together in the destructor.
    gKonfigurace = this;
    ActiveRowColour = [] { return gKonfigurace->GetActiveRowColour(); };
  }
}

TKonfigurace::~TKonfigurace() {
  // The check keeps the hook alive when some other instance is destroyed. Clearing it with the
  // registered one prevents a call on a freed object.
  if (gKonfigurace == this) {
    gKonfigurace = nullptr;
    ActiveRowColour = nullptr;
  }
}

TKonfigurace *TKonfigurace::Instance() { return gKonfigurace; }

TKonfigurace *TKonfigurace::Vytvor(QWidget *HlavniOkno) {
  auto *k = new TKonfigurace(HlavniOkno);
  try {
    // Saving straight after loading writes out defaults of missing keys and converted templates. A
    // failed load skips the save, so files that could not be read are not overwritten.
    k->NactiData();
    k->UlozData();
  } catch (...) {
    // The program runs on with what could be read; the user learns why the
    // settings were not kept.
    ShowCurrentException();
  }
  k->VychoziNastaveni();
  return k;
}

bool TKonfigurace::ZobrazDialog(QWidget *HlavniOkno) {
  TKonfigurace *k = gKonfigurace ? gKonfigurace : Vytvor(HlavniOkno);
  // The printers come before the data: NactiKonfiguraci then checks the PDF printer against the
  // real list, and cbPDF already has the item that ZobrazHodnoty selects.
  k->NactiTiskarny();
  k->NactiData();
  if (k->exec() != QDialog::Accepted)
    return false;
  k->UlozData();
  return true;
}

void TKonfigurace::NastavNovyDokument() {
  if (gKonfigurace)
    gKonfigurace->VychoziNastaveni();
  else
    ::VychoziNastaveni(NactiKonfiguraci(TNabidkyKonfigurace::Instalovane()));
}

void TKonfigurace::NactiData() {
  FData = NactiKonfiguraci(FNabidky);
  ZobrazHodnoty(FData);
}

void TKonfigurace::UlozData() {
  FData = Hodnoty();
  UlozKonfiguraci(FData);
  SetWarningBeep(FData.Efekty);
}

// Takes FData, not the controls, so edits not yet confirmed do not reach a document.
void TKonfigurace::VychoziNastaveni() const { ::VychoziNastaveni(FData); }

void TKonfigurace::NactiTiskarny() {
  if (FTiskarnyVSeznamu)
    return;
  FTiskarnyVSeznamu = true;
  FNabidky.ZjistiTiskarnyNyni();
  {
    // Filling an empty combo box selects its first item, which nobody chose. The signal is blocked
    // and the selection is set properly at the end of the method.
    const QSignalBlocker blokace(cbPDF);
    cbPDF->addItems(FNabidky.Tiskarny);
  }
  laBezTiskaren->setVisible(FNabidky.Tiskarny.isEmpty());
  const auto vSeznamu = [this](const QString &Tiskarna) {
    const int i = cbPDF->findText(Tiskarna, Qt::MatchFixedString);
    return i < 0 ? QString() : cbPDF->itemText(i);
  };
  // Both copies take the list's spelling or become empty: with "PDFCreator" installed,
  // "pdfcreator" becomes "PDFCreator", while a printer that is gone becomes "". Changing only one
  // copy would let cancel or save bring the old name back.
  FData.PDF = vSeznamu(FData.PDF);
  FUpravy.PDF = vSeznamu(FUpravy.PDF);
  Vyber(cbPDF, cbPDF->findText(FUpravy.PDF, Qt::MatchFixedString));
}

void TKonfigurace::NastavFont(const QString &AFont) {
  const QSignalBlocker blokace(cbNazevFontu);
  cbNazevFontu->clear();
  cbNazevFontu->addItems(FNabidky.Fonty);
  const int i = cbNazevFontu->findText(AFont, Qt::MatchFixedString);
  // Index 0 is "Arial" in the list made by SeznamFontu, so the fallback depends on that order.
  cbNazevFontu->setCurrentIndex(i >= 0 ? i : 0);
}

TKonfiguraceData TKonfigurace::Hodnoty() const {
  // Starting from FUpravy carries along the values that have no control; a new setting without a
  // control needs nothing here.
  TKonfiguraceData d = FUpravy;
  d.Oddelovac = cbOddelovac->currentIndex();
  d.FormatMeny = cbFormatMeny->currentIndex();
  d.FormatDatumu = cbFormatDatumu->currentIndex();
  d.PopisVypoctu = cbPopisVypoctu->currentIndex();
  d.OramovatFoto = cbOramovatFoto->isChecked();
  d.SamostatnaDolozka = cbSamostatnaDolozka->isChecked();
  d.PolozkaNaNoveStrance = cbPolozkaNaNoveStrance->isChecked();
  d.SamostatnaRekapitulace = cbSamostatnaRekapitulace->isChecked();
  d.K4 = cbK4->isChecked();
  d.VynutitKC = cbVynutitKC->isChecked();
  d.NazevFontu = cbNazevFontu->currentText();
  d.VychoziStylOceneni.Tabulky = cbTabulky->isChecked();
  // The list starts at precision 3, so indexes 0 to 2 mean 3 to 5; no selection (-1) counts as 3.
  // ZobrazHodnoty subtracts the same 3.
  d.Presnost = cbPresnost->currentIndex() < 0 ? 3 : cbPresnost->currentIndex() + 3;
  d.Cislovani = cbCislovani->isChecked();
  d.Ceny = cbCeny->isChecked();
  // Before the printers are listed the combo box is empty, and its text would wipe the stored
  // printer on the save at start-up.
  d.PDF = FTiskarnyVSeznamu ? cbPDF->currentText() : FUpravy.PDF;
  d.Aktualizace = cbKontrola->isChecked();
  d.Efekty = cbEfekty->isChecked();
  return d;
}

void TKonfigurace::ZobrazHodnoty(const TKonfiguraceData &Hodnoty) {
  FUpravy = Hodnoty;
  Vyber(cbOddelovac, Hodnoty.Oddelovac);
  Vyber(cbFormatMeny, Hodnoty.FormatMeny);
  // The separator was set with signals blocked, so the money formats must be renamed here.
  PrejmenujFormatyMeny();
  Vyber(cbFormatDatumu, Hodnoty.FormatDatumu);
  Vyber(cbPopisVypoctu, Hodnoty.PopisVypoctu);
  Zaskrtni(cbOramovatFoto, Hodnoty.OramovatFoto);
  Zaskrtni(cbSamostatnaDolozka, Hodnoty.SamostatnaDolozka);
  Zaskrtni(cbPolozkaNaNoveStrance, Hodnoty.PolozkaNaNoveStrance);
  Zaskrtni(cbSamostatnaRekapitulace, Hodnoty.SamostatnaRekapitulace);
  Zaskrtni(cbK4, Hodnoty.K4);
  Zaskrtni(cbVynutitKC, Hodnoty.VynutitKC);
  NastavFont(Hodnoty.NazevFontu);
  Zaskrtni(cbTabulky, Hodnoty.VychoziStylOceneni.Tabulky);
  Vyber(cbPresnost, Hodnoty.Presnost - 3);
  Zaskrtni(cbCislovani, Hodnoty.Cislovani);
  Zaskrtni(cbCeny, Hodnoty.Ceny);
  Vyber(cbPDF, cbPDF->findText(Hodnoty.PDF, Qt::MatchFixedString));
  Zaskrtni(cbKontrola, Hodnoty.Aktualizace);
  Zaskrtni(cbEfekty, Hodnoty.Efekty);
  ZobrazBarvuAktivnihoRadku();
}

// Escape and the window's close button also end up here, so every way of cancelling restores the
// confirmed values.
void TKonfigurace::reject() {
  ZobrazHodnoty(FData);
  QDialog::reject();
}

void TKonfigurace::showEvent(QShowEvent *Event) {
  NactiTiskarny();
  QDialog::showEvent(Event);
  btOK->setFocus(Qt::OtherFocusReason);
}

void TKonfigurace::PrejmenujFormatyMeny() {
  const bool tecka = cbOddelovac->currentIndex() == 0;
  for (int i = 0; i < cbFormatMeny->count(); ++i) {
    QString text = cbFormatMeny->itemText(i);
    // Replaces every comma or dot of an item: with the dot chosen, "1,5" becomes "1.5". Texts are
    // changed in place, so the selected index stays, and a repeated call changes nothing.
    text.replace(tecka ? QLatin1Char(',') : QLatin1Char('.'), tecka ? QLatin1Char('.') : QLatin1Char(','));
    cbFormatMeny->setItemText(i, text);
  }
}

void TKonfigurace::ZobrazBarvuAktivnihoRadku() {
  btBarvaAktivnihoRadku->setIcon(
      ObrazekBarvy(FUpravy.BarvaAktivnihoRadku, btBarvaAktivnihoRadku->palette().color(QPalette::Button)));
}

void TKonfigurace::btVychoziClick() {
  if (ShowMessageDlgDefBtn(QStringLiteral("Opravdu se chcete vrátit k výchozí konfiguraci ?"), mtConfirmation,
                           MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  // Changes only the controls and FUpravy; cancel still returns to FData. Passing the current
  // Hodnoty keeps unsaved edits of the settings that the restore leaves alone.
  ZobrazHodnoty(VychoziKonfigurace(Hodnoty()));
}

namespace {
// A header or footer may hold the page number and the page count.
void UpravZahlaviZapati(QString &Text, const QString &Titulek, QWidget *Parent) {
  TKomentar okno(Parent);
  okno.SetMakraStrana(true);
  // The settings keep plain RTF, without photos.
  okno.SetZalozkaFoto(false);
  okno.ZobrazKomentar(Text, Titulek);
  okno.SetZalozkaFoto(true);
  // Read from the editor after the window has closed, whichever way that happened. The text lands
  // in FUpravy and is saved only when the settings dialog is confirmed.
  Text = FromCp1250(GetRichEditRtf(*okno.edPopis));
}
} // namespace

void TKonfigurace::btZahlaviClick() {
  UpravZahlaviZapati(FUpravy.VychoziZahlavi, QStringLiteral("Záhlaví ocenění"), this);
}

void TKonfigurace::btZapatiClick() {
  UpravZahlaviZapati(FUpravy.VychoziZapati, QStringLiteral("Zápatí ocenění"), this);
}

void TKonfigurace::btBarvaAktivnihoRadkuClick() {
  if (VyberBarvu(FUpravy.BarvaAktivnihoRadku, this))
    ZobrazBarvuAktivnihoRadku();
}
