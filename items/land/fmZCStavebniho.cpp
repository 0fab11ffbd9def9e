/*
 * Shows the base price of building land for a municipality and, where adjustments apply, lets the
 * user choose a quality band for each characteristic and multiplies the price by the coefficients
 * of those bands. The form widget holds the band table and does the arithmetic; the dialog around
 * it adds the confirmation that the bands were verified, the map and portal buttons, and the
 * packing of the choices into a string. Priprav builds and loads a dialog, ZobrazDialog runs it
 * and can write the result into the current section. The map page, the map areas, the portal
 * opener and the extent of the known data come from static hooks, which have to be set before a
 * dialog is made.
 */
#include "items/land/fmZCStavebniho.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "decree/uPredpisy.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uPoleTabulkyPorovnavaci.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The field of the characteristics in the scratch table the section keeps packed.
constexpr int kZnakyObceIdent = 91;
// Valid band indexes are 0 to 9. An index outside them counts as no band, both when the price is
// calculated and when the dialog is about to close.
constexpr int kPocetPasemZnaku = 10;

// Fixed notation with six decimals and a decimal point whatever the locale, so a coordinate never
// reaches the address with an exponent or a decimal comma.
QString Souradnice(double Hodnota) { return QString::number(Hodnota, 'f', 6); }

// One area's part of the query: lon/lat pairs numbered from Prvni, its limit
// under Limit and its options valued from Volba; the options of both areas
// are numbered on in Cislo.
QString DotazOblasti(const TOblastMapy &O, int Prvni, const char *Limit, int Volba, int &Cislo) {
  const QString a = QString::number(Prvni);
  const QString b = QString::number(Prvni + 1);
  QString q = QStringLiteral("lon") + a + u'=' + Souradnice(O.Lon1) + QStringLiteral("&lat") + a + u'=' +
              Souradnice(O.Lat1) + QStringLiteral("&lon") + b + u'=' + Souradnice(O.Lon2) + QStringLiteral("&lat") + b +
              u'=' + Souradnice(O.Lat2) + u'&' + QLatin1String(Limit) + u'=' +
              (std::abs(O.Druh) == 20 ? QStringLiteral("20000") : QStringLiteral("10000"));
  // Only a set option is written and takes a number, so the numbering has no gaps. For the second
  // area Volba is 3: if the first area used c1 and here only Volba2 is set, the result is "&c2=4".
  for (const auto &[volba, hodnota] : {std::pair{O.Volba1, Volba}, {O.Volba2, Volba + 1}})
    if (volba)
      q += QStringLiteral("&c") + QString::number(Cislo++) + u'=' + QString::number(hodnota);
  return q;
}

} // namespace

// Uses the first two areas at most and returns the bare page when there are none. The first area
// takes points 1 and 2 and "limit", the second points 3 and 4 and "limit2"; cislo runs through
// both calls so that their option numbers do not collide. Stranka has to come without a query of
// its own, because the question mark is added here.
QString AdresaOvereniNaMape(const QString &Stranka, const std::vector<TOblastMapy> &Oblasti) {
  if (Oblasti.empty())
    return Stranka;
  int cislo = 1;
  QString adresa = Stranka + u'?' + DotazOblasti(Oblasti[0], 1, "limit", 1, cislo);
  if (Oblasti.size() > 1)
    adresa += u'&' + DotazOblasti(Oblasti[1], 3, "limit2", 3, cislo);
  return adresa;
}

// Blue-green-red.
constexpr TColor kSvetleZelena = 0xC0DCC0;
constexpr TColor kOranzovoCervena = 0x0045FF;

// An area counts as verified when Kontrola is 1 and Hodnota differs from the absolute value of
// Druh by more than 0.1. With Druh -20, a Hodnota of 20.05 is not enough while 20.2 is. An empty
// list gives true, so callers ask MapaKOvereni first.
bool OblastiOvereny(const std::vector<TOblastMapy> &Oblasti) {
  return std::all_of(Oblasti.begin(), Oblasti.end(), [](const TOblastMapy &O) {
    return O.Kontrola == 1 && std::abs(O.Hodnota - std::abs(O.Druh)) > 0.1;
  });
}

TFormularZCStavebniho::TFormularZCStavebniho(QWidget *parent) : QWidget(parent) {
  // The widgets created without a parent get one when the tab widgets and layouts take them in,
  // and are deleted with the form.
  tcZC = new QTabWidget;
  auto *zc = new QWidget;
  laVyjmenovana = new QLabel(QStringLiteral("Vyjmenovaná obec, okres nebo oblast"));
  edVyjmenovana = new QLineEdit;
  edVyjmenovana->setObjectName(QStringLiteral("edVyjmenovana"));
  edVyjmenovana->setReadOnly(true);
  laZC = new QLabel(QStringLiteral("Základní cena vyjmenované obce, okresu nebo oblasti"));
  edZC = new TEditV;
  edZC->setObjectName(QStringLiteral("edZC"));
  edZC->setReadOnly(true);
  edZC->setMaximumWidth(110);
  laZC2 = new QLabel(QStringLiteral("Kč/m2"));
  auto *mrizka = new QGridLayout(zc);
  mrizka->addWidget(laVyjmenovana, 0, 0);
  mrizka->addWidget(edVyjmenovana, 0, 1, 1, 2);
  mrizka->addWidget(laZC, 1, 0);
  mrizka->addWidget(edZC, 1, 1);
  mrizka->addWidget(laZC2, 1, 2);
  mrizka->setColumnStretch(2, 1);
  tcZC->addTab(zc, QStringLiteral("Základní cena stavebního pozemku vyjmenované obce, okresu nebo oblasti "));

  tcUpravyZC = new QTabWidget;
  auto *upravy = new QWidget;
  TabulkaUpravy = new TTabulkaPorovnavaci(upravy);
  TabulkaUpravy->setObjectName(QStringLiteral("TabulkaUpravy"));
  ipZnaky = new TInfoPanel(upravy);
  ipZnaky->SetInfoType(itWarning);
  ipZnaky->setMinimumHeight(48);
  auto *upravySloupec = new QVBoxLayout(upravy);
  upravySloupec->addWidget(TabulkaUpravy, 1);
  upravySloupec->addWidget(ipZnaky);
  tcUpravyZC->addTab(upravy, QStringLiteral("Úprava základní ceny stavebního pozemku nevyjmenované obce"));

  Label1 = new QLabel(QStringLiteral("Základní cena stavebního pozemku"));
  edZCUpravena = new TEditV;
  edZCUpravena->setObjectName(QStringLiteral("edZCUpravena"));
  edZCUpravena->setReadOnly(true);
  edZCUpravena->setMaximumWidth(110);
  Label2 = new QLabel(QStringLiteral("Kč/m2"));
  auto *vysledek = new QHBoxLayout;
  vysledek->addWidget(Label1);
  vysledek->addWidget(edZCUpravena);
  vysledek->addWidget(Label2);
  vysledek->addStretch(1);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tcZC);
  layout->addWidget(tcUpravyZC, 1);
  layout->addLayout(vysledek);
}

void TFormularZCStavebniho::Init() {
  // The band data is emptied before it is built for the current section, so nothing is left from
  // an earlier load. The table has to be initialised from it before the loop below can hook into
  // its combo boxes.
  FUpravyZCStavebniho = {};
  BuildMunicipalityIndexBands(FUpravyZCStavebniho, CurrentSection());
  TabulkaUpravy->Init(FUpravyZCStavebniho);
  for (size_t r = 0; r < TabulkaUpravy->Vstupy.size(); ++r) {
    TVstupPorovnavaci &vstup = TabulkaUpravy->Vstupy[r];
    vstup.PuvodniOnChange = vstup.ComboBox->OnChanged;
    // The table's own handler is kept and called first, so the price is recalculated only after
    // the table has reacted to the change. The lambda captures the index r and looks the entry up
    // when it runs, which does not depend on the entry's address staying the same.
    vstup.ComboBox->OnChanged = [this, r](QObject *Sender) {
      if (const TNotifyEvent &puvodni = TabulkaUpravy->Vstupy[r].PuvodniOnChange)
        puvodni(Sender);
      ZmenaPasma();
    };
  }
}

void TFormularZCStavebniho::NactiData(const QString &ANazevVyjmenovane, double AZCVyjmenovane, bool APouzitUpravy,
                                      const QByteArray &AUpravy) {
  edVyjmenovana->setText(ANazevVyjmenovane);
  SetEditNumber(edZC, 2, false, AZCVyjmenovane);
  FPouzitUpravy = APouzitUpravy;
  tcUpravyZC->setVisible(APouzitUpravy);
  // The table has to exist for the current section before the stored choices can be loaded into
  // it.
  Init();
  if (!AUpravy.isEmpty()) {
    FNacitaniDat = true;
    TVAIOEngine &e = DM->IOZCStavebnich;
    e.ClearTable();
    // The scratch table is sized to exactly the stored bytes, so the copy below fills it
    // completely and stays inside it. UlozData uses the same engine, so its content does not
    // outlast either call.
    e.SetTableSize(int(AUpravy.size()));
    std::memcpy(e.Table().data(), AUpravy.constData(), size_t(AUpravy.size()));
    LoadComparisonTable(e, kZnakyObceIdent, *TabulkaUpravy);
    FNacitaniDat = false;
  }
  // Called directly so that the price is also shown when there were no stored choices to load.
  ZmenaPasma();
}

// Const for the form, yet it overwrites the shared scratch table in DM. The returned array is a
// copy of the bytes, so later use of the engine does not change it.
QByteArray TFormularZCStavebniho::UlozData() const {
  TVAIOEngine &e = DM->IOZCStavebnich;
  e.ClearTable();
  StoreComparisonTable(e, kZnakyObceIdent, *TabulkaUpravy);
  return QByteArray(reinterpret_cast<const char *>(std::as_const(e).Table().data()), e.TableSize());
}

void TFormularZCStavebniho::NastavPasmo(int Znak, int Pasmo) {
  if (Znak < 0 || size_t(Znak) >= TabulkaUpravy->Vstupy.size())
    return;
  TComboBoxV *pasmo = TabulkaUpravy->Vstupy[size_t(Znak)].ComboBox;
  // A band past the end of the list clears the choice: with four entries, 3 selects the last one
  // and 4 leaves none selected. A characteristic out of range was already ignored above.
  pasmo->setCurrentIndex(Pasmo < pasmo->count() ? Pasmo : -1);
  // Runs the handler chain set up in Init, so a band set by the program updates the price as one
  // chosen by the user does.
  if (pasmo->OnChanged)
    pasmo->OnChanged(pasmo);
}

// Gives the zero-based index of the first characteristic without a valid band, or -1 when none is
// missing or adjustments are not used. btCloseClick adds 1 to get the number the user sees.
int TFormularZCStavebniho::ZnakBezPasma() const {
  if (!FPouzitUpravy)
    return -1;
  for (size_t r = 0; r < TabulkaUpravy->Vstupy.size(); ++r) {
    const int pasmo = TabulkaUpravy->Vstupy[r].ComboBox->currentIndex();
    if (pasmo < 0 || pasmo >= kPocetPasemZnaku)
      return int(r);
  }
  return -1;
}

// Multiplies the price by one coefficient per characteristic, rounding before and after but not in
// between. With 1234.50 and the two coefficients 0.85 and 1.01 the product is 1059.81825, which
// becomes 1059.82 for a section under a decree earlier than kDecree345of2015 and 1060 otherwise.
// Without adjustments the price is returned with its two decimals whatever the decree.
double TFormularZCStavebniho::ZjistiZCUpravenou() const {
  double cena = RoundToDecimals(2, edZC->Value);
  if (!FPouzitUpravy)
    return cena;
  for (size_t r = 0; r < TabulkaUpravy->Vstupy.size(); ++r) {
    const int pasmo = TabulkaUpravy->Vstupy[r].ComboBox->currentIndex();
    // Only shown as 0 until the band is chosen: the dialog does not close so.
    cena *= pasmo >= 0 && pasmo < kPocetPasemZnaku && r < TabulkaUpravy->PoleHodnoty.size()
                ? TabulkaUpravy->PoleHodnoty[r][size_t(pasmo)]
                : 0;
  }
  return RoundToDecimals(IsDecreeEarlierThan(CurrentSection(), kDecree345of2015) ? 2 : 0, cena);
}

void TFormularZCStavebniho::ZmenaPasma() { SetEditNumber(edZCUpravena, 2, false, ZjistiZCUpravenou()); }

TDialogZCStavebniho::TDialogZCStavebniho(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName(QStringLiteral("DialogZCStavebniho"));
  ZCStavebniho = new TFormularZCStavebniho(this);
  btClose = new QPushButton(QStringLiteral("Zavřít "), this);
  btClose->setObjectName(QStringLiteral("btClose"));
  btClose->setDefault(true);
  btOvereni = new QPushButton(QStringLiteral("Ověřte\nna mapě\n!!!"), this);
  btOvereni->setObjectName(QStringLiteral("btOvereni"));
  btOvereni->hide();
  btPortaly = new QPushButton(QStringLiteral("Zobrazit informace z portálů"), this);
  btPortaly->setObjectName(QStringLiteral("btPortaly"));
  // The hook is read once, here; an opener installed later does not make the button appear in this
  // dialog.
  btPortaly->setVisible(bool(OtevritPortaly()));
  paOvereni = new QWidget(this);
  laOvereno = new QLabel(
      QStringLiteral("Potvrďte, že znaky O3 až O6 byly uživatelsky ověřeny a odpovídají skutečnosti:"), paOvereni);
  laOvereno->setWordWrap(true);
  cbOvereno = new QCheckBox(QStringLiteral("ZNAKY OVĚŘENY"), paOvereni);
  imVykricnik = new QLabel(paOvereni);
  imVykricnik->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(24, 24));
  imOK = new QLabel(paOvereni);
  imOK->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(24, 24));
  auto *overeni = new QHBoxLayout(paOvereni);
  overeni->setContentsMargins(0, 0, 0, 0);
  overeni->addWidget(imVykricnik);
  overeni->addWidget(imOK);
  overeni->addWidget(laOvereno, 1);
  overeni->addWidget(cbOvereno);

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addWidget(btOvereni);
  tlacitka->addWidget(btPortaly);
  tlacitka->addWidget(paOvereni, 1);
  tlacitka->addWidget(btClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(ZCStavebniho, 1);
  layout->addLayout(tlacitka);

  // Without the population and the neighbours the program sets at most O2,
  // where the municipality's status alone decides it.
  FZnakyZDat = DataZnakuZnama() ? DataZnakuZnama()() : TDataZnaku::Vsechna;
  // With no hook installed the value is Vsechna, the case in which O1 to O4 are presented as set
  // by the program. The value is fixed for the life of the dialog and also decides in ObarviZnaky
  // which bands are coloured.
  if (FZnakyZDat == TDataZnaku::Vsechna) {
    ZCStavebniho->ipZnaky->SetCaption(QStringLiteral(
        "- znaky O1 a O2 jsou stanoveny automaticky, znaky O3 a O4 jsou stanoveny orientačně (O4 "
        "vychází z dat roku 2010, nové nebyly publikovány), uživatel tedy musí znaky O3 až O6 ověřit !!!"));
  } else if (FZnakyZDat == TDataZnaku::Obyvatel) {
    // The count is the lexicon's, not that of the valuation date.
    ZCStavebniho->ipZnaky->SetCaption(QStringLiteral(
        "- znak O1 je stanoven automaticky podle počtu obyvatel z lexikonu obcí, který nemusí odpovídat dni "
        "ocenění; data programu neuvádějí sousední katastrální území ani vybavenost obcí, znaky O3 a O4 proto "
        "nejsou známy a program je nestanoví (znak O2 jen tehdy, určuje-li jej postavení obce nebo počet "
        "obyvatel), uživatel tedy musí znaky O1 až O6 ověřit a chybějící zvolit !!!"));
    laOvereno->setText(
        QStringLiteral("Potvrďte, že znaky O1 až O6 byly uživatelsky ověřeny a odpovídají skutečnosti:"));
  } else {
    ZCStavebniho->ipZnaky->SetCaption(QStringLiteral(
        "- data programu neuvádějí počet obyvatel obcí, sousední katastrální území ani vybavenost obcí, znaky O1 až "
        "O4 proto nejsou známy a program je nestanoví (kromě znaku O2, určuje-li jej postavení obce), uživatel "
        "tedy musí znaky O1 až O6 zvolit a ověřit !!!"));
    laOvereno->setText(
        QStringLiteral("Potvrďte, že znaky O1 až O6 byly uživatelsky ověřeny a odpovídají skutečnosti:"));
  }
  // Sets the two icons to match the unticked box, since the handler is connected only below and
  // creating the box does not call it.
  cbOverenoClick();

  connect(btClose, &QPushButton::clicked, this, [this] { btCloseClick(); });
  connect(btOvereni, &QPushButton::clicked, this, [this] { btOvereniClick(); });
  // The wrapper keeps an exception raised by the portal opener from travelling through Qt's signal
  // delivery, which does not support that.
  connect(btPortaly, &QPushButton::clicked, this, [this] { RunShowingException([this] { btPortalyClick(); }); });
  connect(cbOvereno, &QCheckBox::toggled, this, [this] { cbOverenoClick(); });
}

// The stored string carries compressed bytes as code page 1250 characters, so it is turned back
// into bytes before it is unpacked. An empty string skips this and reaches the form as an empty
// array, which leaves the bands as Init made them.
void TDialogZCStavebniho::NactiData(const QString &ANazevVyjmenovane, double AZCVyjmenovane, bool APouzitUpravy,
                                    const QString &AUpravy) {
  QByteArray upravy;
  if (!AUpravy.isEmpty())
    DecompressText(ToCp1250(AUpravy), upravy);
  FPouzitUpravy = APouzitUpravy;
  ZCStavebniho->NactiData(ANazevVyjmenovane, AZCVyjmenovane, APouzitUpravy, upravy);
}

// The reverse of NactiData: compress first, then turn the bytes into characters. The two have to
// change together, or stored sections can no longer be read.
QString TDialogZCStavebniho::UlozData() const {
  QByteArray packed;
  CompressText(ZCStavebniho->UlozData(), packed);
  return FromCp1250(packed);
}

// The one way out of the dialog. It accepts only when each characteristic has a band, otherwise it
// moves the focus to the first combo box without one and stays open.
void TDialogZCStavebniho::btCloseClick() {
  // A characteristic without a band would make the section's base price 0.
  const int znak = ZCStavebniho->ZnakBezPasma();
  if (znak >= 0) {
    QApplication::beep();
    if (TComboBoxV *pasmo = ZCStavebniho->TabulkaUpravy->Vstupy[size_t(znak)].ComboBox)
      pasmo->setFocus();
    ShowMessageDlg(QStringLiteral("Není zvoleno kvalitativní pásmo znaku O") + QString::number(znak + 1) +
                       QStringLiteral(" !"),
                   mtError, MsgButtons({mbOK}));
    return;
  }
  accept();
}

// Escape and the close button of the title bar end up here in Qt, so they pass the same check and
// the dialog never ends as rejected. There is no cancel: closing keeps the choices.
void TDialogZCStavebniho::reject() { btCloseClick(); }

// A single value shared by every dialog, returned by reference so that the program can set it;
// being local to the function, it exists from the first call on. An empty page turns the map check
// off. The hooks below work the same way.
QString &TDialogZCStavebniho::StrankaMapy() {
  static QString stranka;
  return stranka;
}

std::function<std::vector<TOblastMapy>(int)> &TDialogZCStavebniho::OblastiUzemi() {
  static std::function<std::vector<TOblastMapy>(int)> oblasti;
  return oblasti;
}

std::function<void(const QString &)> &TDialogZCStavebniho::OtevritPortaly() {
  static std::function<void(const QString &)> otevrit;
  return otevrit;
}

std::function<TDialogZCStavebniho::TDataZnaku()> &TDialogZCStavebniho::DataZnakuZnama() {
  static std::function<TDataZnaku()> znama;
  return znama;
}

void TDialogZCStavebniho::btPortalyClick() {
  if (OtevritPortaly())
    OtevritPortaly()(FObec);
}

// The map can be offered only with a page to open and at least one area whose Druh is not 0; two
// areas with 0 and -10 are enough.
bool TDialogZCStavebniho::MapaKOvereni() const {
  return !StrankaMapy().isEmpty() &&
         std::any_of(FOblasti.begin(), FOblasti.end(), [](const TOblastMapy &O) { return O.Druh != 0; });
}

// Has to run before ObarviZnaky, which reads the areas stored here. The icon is a tick when the
// areas are verified and a warning otherwise.
void TDialogZCStavebniho::NastavOblasti(const std::vector<TOblastMapy> &Oblasti) {
  FOblasti = Oblasti;
  const bool mapa = MapaKOvereni();
  btOvereni->setVisible(mapa);
  if (mapa)
    btOvereni->setIcon(
        style()->standardIcon(OblastiOvereny(FOblasti) ? QStyle::SP_DialogApplyButton : QStyle::SP_MessageBoxWarning));
}

void TDialogZCStavebniho::ObarviZnaky() {
  const std::vector<TVstupPorovnavaci> &vstupy = ZCStavebniho->TabulkaUpravy->Vstupy;
  if (vstupy.size() < 3)
    return;
  // What the data cannot tell the program did not set: no colour says it
  // did. The population alone sets the size.
  if (FZnakyZDat == TDataZnaku::Zadna)
    return;
  const bool overit = MapaKOvereni() && !OblastiOvereny(FOblasti);
  // Counts the leading characteristics to colour: only O1 when just the population is known,
  // otherwise O1 to O4. Zadna has already returned above.
  const std::size_t znaku = FZnakyZDat == TDataZnaku::Obyvatel ? 1 : 4;
  for (std::size_t i = 0; i < std::min<std::size_t>(vstupy.size(), znaku); ++i) {
    TComboBoxV *pasmo = vstupy[i].ComboBox;
    if (!pasmo)
      continue;
    // Index 2 is O3, the only characteristic that depends on the map areas; it turns orange red
    // while they are unverified. When only the population is known the loop ends before it, so
    // that colour does not occur.
    const QColor barva = GridColorToQColor(i == 2 && overit ? kOranzovoCervena : kSvetleZelena);
    QPalette paleta = pasmo->palette();
    // Both roles are set because the style and the kind of combo box decide which of them paints
    // the background.
    paleta.setColor(QPalette::Button, barva);
    paleta.setColor(QPalette::Base, barva);
    pasmo->setPalette(paleta);
  }
}

void TDialogZCStavebniho::btOvereniClick() {
  if (!MapaKOvereni())
    return;
  // The one opener takes web addresses only, whatever the page was set to.
  OpenLinkInBrowser(AdresaOvereniNaMape(StrankaMapy(), FOblasti));
}

void TDialogZCStavebniho::cbOverenoClick() {
  imVykricnik->setVisible(!cbOvereno->isChecked());
  imOK->setVisible(cbOvereno->isChecked());
}

// Returns a loaded dialog that has not been shown yet; the caller owns it. FObec is set here and
// not in the constructor, so a dialog made any other way would pass an empty name to the portal
// opener.
std::unique_ptr<TDialogZCStavebniho> TDialogZCStavebniho::Priprav(QWidget *Parent, const QString &AObec,
                                                                  const QString &ANazevVyjmenovane,
                                                                  double AZCVyjmenovane, bool APouzitUpravy,
                                                                  const QString &AUpravy, bool AOvereno) {
  auto dialog = std::make_unique<TDialogZCStavebniho>(Parent);
  dialog->setWindowTitle(QStringLiteral("Základní cena stavebních pozemků pro obec ") + AObec);
  dialog->FObec = AObec;
  dialog->NactiData(ANazevVyjmenovane, AZCVyjmenovane, APouzitUpravy, AUpravy);
  // Without adjustments the band table, its notice and the confirmation are hidden, so a height of
  // 166 is enough instead of 570.
  dialog->resize(640, APouzitUpravy ? 570 : 166);
  dialog->ZCStavebniho->ipZnaky->setVisible(APouzitUpravy);
  dialog->paOvereni->setVisible(APouzitUpravy);
  {
    // Restoring the stored tick is no user action, so its signal is held back. The icons are then
    // set by the direct call below, which also covers the case where the state did not change.
    const QSignalBlocker blocker(dialog->cbOvereno);
    dialog->cbOvereno->setChecked(AOvereno);
  }
  dialog->cbOverenoClick();
  // The areas are asked for by the KodKU of the current section, not by AObec, so the section has
  // to be the one being priced.
  if (OblastiUzemi())
    dialog->NastavOblasti(OblastiUzemi()(CurrentSection().KodKU));
  dialog->ObarviZnaky();
  return dialog;
}

double TDialogZCStavebniho::ZobrazDialog(QWidget *Parent, const QString &AObec, const QString &ANazevVyjmenovane,
                                         double AZCVyjmenovane, bool APouzitUpravy, QString &AUpravy,
                                         bool AUlozitDoSouboru, bool &AOvereno) {
  // "..." stands for no municipality chosen. The exception comes before a dialog is built, so
  // AUpravy and AOvereno keep their values.
  if (AObec == QStringLiteral("..."))
    throw Exception(QStringLiteral("Není zvoleno žádné město (obec) !"));
  const std::unique_ptr<TDialogZCStavebniho> priprava =
      Priprav(Parent, AObec, ANazevVyjmenovane, AZCVyjmenovane, APouzitUpravy, AUpravy, AOvereno);
  TDialogZCStavebniho &dialog = *priprava;
  dialog.btClose->setFocus();
  // The result of exec is not needed: closing goes through btCloseClick, which ends only with
  // accept, so the choices are taken over each time.
  dialog.exec();
  AUpravy = dialog.UlozData();
  const double cena = dialog.ZCStavebniho->ZjistiZCUpravenou();
  // Without adjustments there are no bands to confirm, so the section counts as verified.
  AOvereno = APouzitUpravy ? dialog.cbOvereno->isChecked() : true;
  if (AUlozitDoSouboru) {
    // The packed bands, the price and the confirmation are set in one change, so the section does
    // not hold a price that belongs to other bands.
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.UpravyZCStavebnich = AUpravy;
      s.ZCStavebnich = cena;
      s.Overeno = AOvereno;
    });
    // A negative LoadedSectionId skips the write, and the change then stays in the current section
    // only; 0 is a valid number.
    if (LoadedSectionId >= 0)
      WriteSectionSettings(CurrentSection(), LoadedSectionId);
  }
  return cena;
}

std::unique_ptr<TDialogZCStavebniho> DialogZCStavebnichOddilu(QWidget *Parent) {
  return TDialogZCStavebniho::Priprav(Parent, CurrentSection().NazevObce, CurrentSection().NazevVyjmenovane,
                                      CurrentSection().ZCVyjmenovane, CurrentSection().PouzitUpravy,
                                      CurrentSection().UpravyZCStavebnich, CurrentSection().Overeno);
}

// Returns false and leaves Cena alone when the section has no base price to start from.
bool ZobrazZCStavebnichOddilu(QWidget *Parent, double &Cena) {
  if (CurrentSection().ZCVyjmenovane == 0)
    return false;
  // Local copies serve as the in and out arguments. The section itself is updated inside
  // ZobrazDialog, because the argument for storing is true.
  QString upravy = CurrentSection().UpravyZCStavebnich;
  bool overeno = CurrentSection().Overeno;
  Cena = TDialogZCStavebniho::ZobrazDialog(Parent, CurrentSection().NazevObce, CurrentSection().NazevVyjmenovane,
                                           CurrentSection().ZCVyjmenovane, CurrentSection().PouzitUpravy, upravy, true,
                                           overeno);
  return true;
}
