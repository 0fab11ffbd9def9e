#include "app/uPanelPolohy.h"

#include "app/uMapaKatastru.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPredpisy.h"
#include "decree/uSmerneHodnoty.h"
#include "items/land/fmZCStavebniho.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace {

struct TStavKatastru {
  std::optional<TKatastryCR> Data;
  QString Chyba;
};

TStavKatastru &Stav() {
  static TStavKatastru stav;
  return stav;
}

const QString kNic = QStringLiteral("...");

QString Polozka(int Kod, const QString &Nazev) { return QStringLiteral("%1 - %2").arg(Kod).arg(Nazev); }

int Kod(const QComboBox *Combo) {
  const QString text = Combo->currentText();
  if (text.isEmpty() || text == kNic)
    return 0;
  return text.section(QLatin1Char('-'), 0, 0).trimmed().toInt();
}

void Varuj(const QString &Text) { ShowMessageDlg(QStringLiteral("\r") + Text, mtWarning, MsgButtons({mbOK})); }

QString Cislo2(double Hodnota) { return FormatNumber(2, false, 2, Hodnota); }

struct TMisto {
  int Katastr = -1, ZUJ = 0, Obec = -1;
};

// The territory KodKU and its municipality on the valuation date; a
// territory or municipality the data lack raises the message of the entry.
TMisto Lokalizuj(int KodKU, const TLexikon &Lexikon, const QString &Polozka) {
  const TKatastryCR &data = KatastryCR();
  TMisto m;
  m.Katastr = data.Index(KodKU);
  m.ZUJ = m.Katastr < 0 ? 0 : AktualniZUJ(CurrentValuationDate, data.Katastry[m.Katastr].ZUJPole);
  m.Obec = Lexikon.Index(m.ZUJ);
  if (m.Katastr < 0 || m.Obec < 0)
    throw Exception(
        QStringLiteral("Pro katastrální území %1 nebyla v lexikonu obcí nalezena odpovídající obec !").arg(Polozka));
  return m;
}

} // namespace

const TKatastryCR &KatastryCR() {
  TStavKatastru &stav = Stav();
  if (!stav.Data) {
    stav.Data.emplace();
    stav.Chyba = ReadDataFileOrNotice([&] { NactiKatastryCR(*stav.Data); });
  }
  return *stav.Data;
}

QString KatastryCRChyba() {
  KatastryCR();
  return Stav().Chyba;
}

void ZapomenKatastryCR() { Stav() = {}; }

TPanelPolohy::TPanelPolohy(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("paPoloha"));
  const auto combo = [this](const char *Jmeno) {
    auto *c = new QComboBox(this);
    c->setObjectName(QString::fromLatin1(Jmeno));
    c->setMaxVisibleItems(25);
    return c;
  };
  const auto hledat = [this](const char *Jmeno, const char *Napoveda) {
    auto *b = new QToolButton(this);
    b->setObjectName(QString::fromLatin1(Jmeno));
    b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    b->setToolTip(QString::fromUtf8(Napoveda));
    return b;
  };
  cbOkresy = combo("cbOkresy");
  cbObce = combo("cbObce");
  cbKodKU = combo("cbKodKU");
  btHledejObec = hledat("btHledejObec", "Vyhledat název obce");
  btHledejKatastrCR = hledat("btHledejKatastrCR", "Vyhledat název katastru");
  la36 = new QLabel(QStringLiteral("Oblast pro koeficient Kp"), this);
  edOblastKp = new QLineEdit(this);
  edOblastKp->setObjectName(QStringLiteral("edOblastKp"));
  edOblastKp->setReadOnly(true);
  laK5 = new QLabel(QStringLiteral("Polohový koeficient K5"), this);
  edK5 = new QLineEdit(this);
  edK5->setObjectName(QStringLiteral("edK5"));
  edK5->setMaximumWidth(80);
  laK5Informace = new QLabel(this);
  laK5Informace->setObjectName(QStringLiteral("laK5Informace"));
  paZCStavebnich = new QWidget(this);
  paZCStavebnich->setObjectName(QStringLiteral("paZCStavebnich"));
  edZCStavebnich = new QLineEdit(paZCStavebnich);
  edZCStavebnich->setObjectName(QStringLiteral("edZCStavebnich"));
  edZCStavebnich->setReadOnly(true);
  auto *zc = new QHBoxLayout(paZCStavebnich);
  zc->setContentsMargins(0, 0, 0, 0);
  zc->addWidget(new QLabel(QStringLiteral("Základní cena stavebního pozemku"), paZCStavebnich));
  zc->addWidget(edZCStavebnich, 1);
  paImage = new QWidget(this);
  paImage->setObjectName(QStringLiteral("paImage"));
  paImage->hide();
  meInformace = new QPlainTextEdit(this);
  meInformace->setObjectName(QStringLiteral("meInformace"));
  meInformace->setReadOnly(true);
  meInformace->setMinimumHeight(80);
  laChybiData = new QLabel(this);
  laChybiData->setObjectName(QStringLiteral("laChybiData"));
  laChybiData->setWordWrap(true);
  laChybiData->setStyleSheet(QStringLiteral("color: #b00000"));
  laChybiData->hide();
  imKatastr = new QLabel(this);
  imKatastr->setObjectName(QStringLiteral("imKatastr"));
  imKatastr->setFixedSize(200, 150);
  imKatastr->setFrameShape(QFrame::StyledPanel);
  btLupa = new QToolButton(this);
  btLupa->setObjectName(QStringLiteral("btLupa"));
  btLupa->setIcon(style()->standardIcon(QStyle::SP_TitleBarMaxButton));
  btLupa->setToolTip(QStringLiteral("Zobrazit mapu k.ú. v plné velikosti"));

  auto *g = new QGridLayout(this);
  g->addWidget(new QLabel(QStringLiteral("Okres"), this), 0, 0);
  g->addWidget(cbOkresy, 0, 1, 1, 2);
  g->addWidget(new QLabel(QStringLiteral("ZUJ - název města, obce"), this), 1, 0);
  g->addWidget(cbObce, 1, 1, 1, 2);
  g->addWidget(btHledejObec, 1, 3);
  g->addWidget(new QLabel(QStringLiteral("Kód KÚ - katastrální území"), this), 2, 0);
  g->addWidget(cbKodKU, 2, 1, 1, 2);
  g->addWidget(btHledejKatastrCR, 2, 3);
  g->addWidget(la36, 3, 0);
  g->addWidget(edOblastKp, 3, 1, 1, 2);
  g->addWidget(laK5, 4, 0);
  g->addWidget(edK5, 4, 1);
  g->addWidget(laK5Informace, 4, 2);
  g->addWidget(paZCStavebnich, 5, 0, 1, 4);
  auto *informace = new QHBoxLayout;
  informace->addWidget(meInformace, 1);
  informace->addWidget(imKatastr);
  informace->addWidget(btLupa, 0, Qt::AlignTop);
  g->addLayout(informace, 6, 0, 1, 4);
  g->addWidget(laChybiData, 7, 0, 1, 4);
  g->setColumnStretch(2, 1);

  ZadejText = [this](const QString &Titulek, const QString &Vyzva, QString &Text) {
    bool ok = false;
    const QString text = QInputDialog::getText(this, Titulek, Vyzva, QLineEdit::Normal, Text, &ok);
    if (ok)
      Text = text;
    return ok;
  };
  connect(cbOkresy, &QComboBox::activated, this, [this] { RunShowingException([this] { cbOkresyChanged(); }); });
  connect(cbObce, &QComboBox::activated, this, [this] { RunShowingException([this] { cbObceChanged(); }); });
  connect(cbKodKU, &QComboBox::activated, this, [this] { RunShowingException([this] { cbKodKUChanged(); }); });
  connect(btHledejObec, &QToolButton::clicked, this, [this] { RunShowingException([this] { btHledejObecClick(); }); });
  connect(btHledejKatastrCR, &QToolButton::clicked, this,
          [this] { RunShowingException([this] { btHledejKatastrClick(); }); });
  connect(edK5, &QLineEdit::editingFinished, this, [this] { edK5Changed(); });
  connect(btLupa, &QToolButton::clicked, this, [this] { RunShowingException([this] { btLupaClick(); }); });
}

void TPanelPolohy::ZobrazChybu(const QString &Text) {
  laChybiData->setText(Text);
  laChybiData->setVisible(!Text.isEmpty());
}

void TPanelPolohy::NactiData() {
  FPlneni = true;
  const auto konec = qScopeGuard([this] { FPlneni = false; });
  QStringList chyby;
  if (!KatastryCRChyba().isEmpty())
    chyby << KatastryCRChyba();
  Lexikon = {};
  ZemedPozemky.clear();
  VyjmenovaneKU.clear();
  const int datum = CurrentValuationDate;
  CurrentLexiconVersion = LexiconVersionForDate(datum);
  CurrentAgriculturalDecreeId = AgriculturalDecreeForDate(datum);
  const QString lexikon = ReadDataFileOrNotice([&] { NactiLexikon(CurrentLexiconVersion, Lexikon); });
  if (!lexikon.isEmpty())
    chyby << lexikon;
  OpravLexikonKDatu(Lexikon, datum);
  const QString ceny = ReadDataFileOrNotice([&] { NactiZemedelskeCeny(CurrentAgriculturalDecreeId, ZemedPozemky); });
  if (!ceny.isEmpty())
    chyby << ceny;
  const QString vyjmenovana = ReadDataFileOrNotice([&] { NactiVyjmenovanaKU(VyjmenovaneKU); });
  if (!vyjmenovana.isEmpty())
    chyby << vyjmenovana;
  VyjmenovaneObce = SestavVyjmenovaneObce(datum, KatastryCR());
  ZobrazChybu(chyby.join(QLatin1Char('\n')));
  K5 = {};
  edK5->setText(Cislo2(CurrentK5));
  edOblastKp->setText(KpAreaName);
  NastavOkresy();
  FKodKU = CurrentCadastralAreaCode;
  if (FKodKU != 0 && KatastryCR().Index(FKodKU) >= 0 && !Lexikon.Polozky.isEmpty()) {
    try {
      VyberKU(FKodKU);
      return;
    } catch (const Exception &e) {
      ZobrazChybu(laChybiData->text() + QLatin1Char('\n') + e.Message());
    }
  }
  NastavObce(cbOkresy->currentText(), 0);
  NastavKU(Kod(cbObce), 0);
  ZobrazInformace();
}

void TPanelPolohy::NastavOkresy() {
  const QSignalBlocker blokovat(cbOkresy);
  cbOkresy->clear();
  cbOkresy->addItem(kNic);
  QStringList okresy;
  for (const TPolozkaLexikon &p : std::as_const(Lexikon.Polozky))
    if (!okresy.contains(p.NazevOkresu))
      okresy << p.NazevOkresu;
  std::sort(okresy.begin(), okresy.end(),
            [](const QString &A, const QString &B) { return A.localeAwareCompare(B) < 0; });
  cbOkresy->addItems(okresy);
  cbOkresy->setCurrentIndex(0);
}

void TPanelPolohy::NastavObce(const QString &Okres, int ZUJ) {
  const QSignalBlocker blokovat(cbObce);
  cbObce->clear();
  cbObce->addItem(kNic);
  const QString okres = NormalizeNameForCompare(Okres);
  QVector<const TPolozkaLexikon *> obce;
  for (const TPolozkaLexikon &p : std::as_const(Lexikon.Polozky))
    if (!Okres.isEmpty() && p.NormalizovanyNazevOkresu == okres && p.Platnost <= CurrentValuationDate)
      obce.append(&p);
  std::sort(obce.begin(), obce.end(), [](const TPolozkaLexikon *A, const TPolozkaLexikon *B) {
    return A->NazevObce.localeAwareCompare(B->NazevObce) < 0;
  });
  for (const TPolozkaLexikon *p : std::as_const(obce)) {
    cbObce->addItem(Polozka(p->ZUJ, p->NazevObce), p->ZUJ);
    if (p->ZUJ == ZUJ)
      cbObce->setCurrentIndex(cbObce->count() - 1);
  }
}

void TPanelPolohy::NastavKU(int ZUJ, int KodKU) {
  const QSignalBlocker blokovat(cbKodKU);
  cbKodKU->clear();
  cbKodKU->addItem(kNic);
  if (ZUJ == 0)
    return;
  QStringList polozky;
  for (const TKatastrCR &k : KatastryCR().Katastry)
    if (AktualniZUJ2(CurrentValuationDate, k.ZUJPole, ZUJ))
      polozky << Polozka(k.KodKU, k.NazevKatastru);
  std::sort(polozky.begin(), polozky.end(), [](const QString &A, const QString &B) {
    return A.section(QLatin1Char('-'), 1)
               .trimmed()
               .compare(B.section(QLatin1Char('-'), 1).trimmed(), Qt::CaseInsensitive) < 0;
  });
  cbKodKU->addItems(polozky);
  for (int i = 1; i < cbKodKU->count(); ++i)
    if (Kod(cbKodKU) != KodKU && cbKodKU->itemText(i).section(QLatin1Char('-'), 0, 0).trimmed().toInt() == KodKU)
      cbKodKU->setCurrentIndex(i);
}

void TPanelPolohy::VyberKU(int KodKU) {
  const TMisto m = Lokalizuj(KodKU, Lexikon, QString::number(KodKU));
  const int zuj = m.ZUJ;
  const int l = m.Obec;
  const TPolozkaLexikon &obec = Lexikon.Polozky[l];
  {
    const QSignalBlocker blokovat(cbOkresy);
    cbOkresy->setCurrentIndex(std::max(0, cbOkresy->findText(obec.NazevOkresu)));
  }
  NastavObce(obec.NazevOkresu, zuj);
  NastavKU(zuj, KodKU);
  ZmenaKU();
}

void TPanelPolohy::cbOkresyChanged() {
  if (cbOkresy->currentIndex() <= 0) {
    ZrusPolohu();
    return;
  }
  NastavObce(cbOkresy->currentText(), 0);
  NastavKU(0, 0);
}

void TPanelPolohy::cbObceChanged() {
  if (cbObce->currentIndex() <= 0) {
    ZrusPolohu();
    return;
  }
  CurrentVerified = false;
  NastavKU(Kod(cbObce), 0);
  if (cbKodKU->count() > 1) {
    const QSignalBlocker blokovat(cbKodKU);
    cbKodKU->setCurrentIndex(1);
  }
  ZmenaKU();
}

void TPanelPolohy::cbKodKUChanged() {
  if (cbKodKU->currentIndex() <= 0) {
    ZrusPolohu();
    return;
  }
  ZmenaKU();
}

bool TPanelPolohy::ZrusPolohu() {
  // Choosing "..." throws away everything the chain set for the section.
  if (FKodKU != 0 && !FPlneni &&
      ShowMessageDlg(QStringLiteral("Zrušit polohu oddílu? Vymažou se katastrální území, obec, koeficienty K5 a Kp, "
                                    "průměrná cena zemědělských pozemků i základní cena stavebních pozemků."),
                     mtConfirmation, MsgButtons({mbYes, mbNo})) != mrYes) {
    VyberKU(FKodKU);
    return false;
  }
  VymazHodnoty();
  return true;
}

void TPanelPolohy::VymazHodnoty() {
  for (QComboBox *c : {cbOkresy, cbObce, cbKodKU}) {
    const QSignalBlocker blokovat(c);
    c->setCurrentIndex(0);
  }
  NastavKU(0, 0);
  FKodKU = 0;
  CurrentK5 = 1;
  edK5->setText(Cislo2(1));
  K5 = {};
  CurrentCadastralAreaCode = 0;
  CurrentCadastralAreaName.clear();
  CurrentMunicipalityCode = 0;
  CurrentMunicipalityName.clear();
  CurrentDistrictName.clear();
  CurrentCadastralAreaFlags = 0;
  CurrentLandCadastralAreaCode = 0;
  CurrentAgriculturalBasePrice = 0;
  CurrentAgriculturalSurcharge = 0;
  CurrentBuildingLandBasePrice = 0;
  CurrentBasePriceFromPopulation = false;
  CurrentBuildingLandCoefficient = 0;
  CurrentBuildingLandLetter.clear();
  CurrentPopulation = 0;
  CurrentListedMunicipalityName.clear();
  CurrentListedMunicipalityBasePrice = 0;
  CurrentUseBasePriceAdjustments = false;
  CurrentVerified = false;
  laK5Informace->clear();
  paImage->hide();
  ZobrazInformace();
}

void TPanelPolohy::NastavOblastKp(const QString &Okres, const QString &Obec2, int KodKU, int Obyvatel) {
  if (!HasSaleabilityCoefficients())
    return;
  QStringList oblasti;
  const QString chyba = ReadDataFileOrNotice([&] { oblasti = SaleabilityAreaNames(); });
  // Without the Kp file (the window names it) the rest of the location counts.
  if (!chyba.isEmpty())
    return;
  QString obec2 = Obec2;
  QString nazev;
  if (NazevVyjmenovanehoKU(KodKU, VyjmenovaneKU, nazev))
    obec2 = nazev;
  QString okres = Okres;
  for (const char *mesto : {"Brno", "Ostrava", "Plzeň"}) {
    const QString m = QString::fromUtf8(mesto);
    if (SameNameIgnoringBlanks(Okres, m + QStringLiteral(" - město")))
      okres = m;
  }
  int vybrana = 0;
  for (int i = 0; i < oblasti.size() && vybrana == 0; ++i) {
    const TPopulationBand p = ParsePopulationBand(oblasti[i]);
    if ((p.Number == 0 && SameNameIgnoringBlanks(p.Name, obec2)) ||
        (p.Number != 0 && SameNameIgnoringBlanks(p.Name + QLatin1Char(' ') + QString::number(p.Number), obec2)))
      vybrana = i;
  }
  const bool vcetneDolni = IsDecreeAtLeast(kDecree617of2006);
  for (int i = 0; i < oblasti.size() && vybrana == 0; ++i) {
    const TPopulationBand p = ParsePopulationBand(oblasti[i]);
    if (p.Upper > 0 && SameNameIgnoringBlanks(p.Name, okres) &&
        (vcetneDolni ? p.Lower <= Obyvatel : p.Lower < Obyvatel) && Obyvatel <= p.Upper)
      vybrana = i;
  }
  CurrentKpRegionIndex = vybrana;
  LoadSaleabilityCoefficientsOfSection(vybrana);
  edOblastKp->setText(vybrana < oblasti.size() ? oblasti[vybrana] : QString());
}

void TPanelPolohy::ZmenaKU() {
  const int kod = Kod(cbKodKU);
  const TMisto m = Lokalizuj(kod, Lexikon, cbKodKU->currentText());
  const int zuj = m.ZUJ;
  const TKatastrCR &katastr = KatastryCR().Katastry[m.Katastr];
  const TPolozkaLexikon &obec = Lexikon.Polozky[m.Obec];
  QString obec2 = obec.NazevObce;
  for (const auto &[kodObce, nazev] : {std::pair{554782, "Praha"}, std::pair{554791, "Plzeň"},
                                       std::pair{582786, "Brno"}, std::pair{554821, "Ostrava"}})
    if (zuj == kodObce)
      obec2 = QString::fromUtf8(nazev);
  const bool novaPoloha = kod != FKodKU;
  FKodKU = kod;
  CurrentCadastralAreaCode = kod;
  CurrentCadastralAreaName = cbKodKU->currentText();
  CurrentMunicipalityCode = zuj;
  CurrentMunicipalityName = cbObce->currentText();
  CurrentDistrictName = obec.NazevOkresu;
  CurrentPopulation = obec.ObyvatelCelkem;
  const TPriznakyKU priznaky = ZjistiPriznaky(CurrentValuationDate, m.Katastr, KatastryCR(), Lexikon);
  if (!priznaky.Chyba.isEmpty())
    Varuj(priznaky.Chyba);
  CurrentCadastralAreaFlags = priznaky.Priznaky;
  CurrentLandCadastralAreaCode = priznaky.Rozhodny < 0 ? 0 : KatastryCR().Katastry[priznaky.Rozhodny].KodKU;

  NastavOblastKp(obec.NazevOkresu, obec2, kod, CurrentPopulation);
  K5 = UrciRozsahK5(obec2, zuj, CurrentValuationDate, kod, obec.Mesto != 0, CurrentPopulation);
  laK5Informace->setText(K5.Trida);
  const double puvodniK5 = CurrentK5;
  if (SrovnejK5(CurrentK5, K5))
    Varuj(QStringLiteral("Polohový koeficient K5 %1 je pro toto katastrální území mimo povolený rozsah %2 až %3, "
                         "byl proto změněn na %4.")
              .arg(Cislo2(puvodniK5), Cislo2(K5.Od), Cislo2(K5.Do), Cislo2(CurrentK5)));
  edK5->setText(Cislo2(CurrentK5));
  CurrentAgriculturalBasePrice = ZemedPozemky.value(kod, 0);

  const int typ = CurrentDocumentType;
  if ((typ == dpUredni || typ == dpMajetekStatu) && IsDecreeEarlierThan(kDecree441of2013)) {
    const TZCStavebnich v = ZjistiZCStavebnich(zuj, CurrentPopulation, VyjmenovaneObce);
    CurrentBuildingLandBasePrice = v.Cena;
    CurrentBuildingLandLetter = v.Odstavec;
    CurrentBasePriceFromPopulation = v.ZObyvatel;
    CurrentBuildingLandCoefficient = v.Koeficient;
  } else if (!(FPlneni && !novaPoloha && CurrentListedMunicipalityBasePrice != 0)) {
    QString cast;
    NazevVyjmenovanehoKU(katastr.KodKU, VyjmenovaneKU, cast);
    TVyjmenovanaCena v = NajdiVyjmenovanouObec(cast, zuj, obec.NazevOkresu);
    if (!v.Nalezena) {
      // No row, no price: the user has to give it in the dialog.
      Varuj(ChybiRadekOkresu(obec.NazevOkresu));
    } else {
      try {
        v.Cena = NejvyssiCenaRadku(v.Prvni, v.Posledni);
      } catch (const Exception &e) {
        Varuj(e.Message());
      }
    }
    CurrentListedMunicipalityName = v.Nazev;
    CurrentListedMunicipalityBasePrice = v.Cena;
    CurrentUseBasePriceAdjustments = v.PouzitUpravy;
    // Filled even without a price, so that the classes of the place are kept
    // for the dialog; a missing price stays 0 whatever the classes.
    TDialogZCStavebniho dialog(this);
    dialog.NactiData(v.Nazev, v.Cena, v.PouzitUpravy, CurrentBasePriceAdjustments);
    // The place decides the first four characteristics; the rest stay the user's.
    const std::array<int, 4> tridy = TridyPolohy(CurrentValuationDate, katastr, zuj, obec, VyjmenovaneObce);
    for (int znak = 0; znak < int(tridy.size()); ++znak)
      dialog.ZCStavebniho->NastavPasmo(znak, tridy[size_t(znak)]);
    CurrentBasePriceAdjustments = dialog.UlozData();
    CurrentBuildingLandBasePrice = dialog.ZCStavebniho->ZjistiZCUpravenou();
  }
  ZobrazInformace();
}

TNahledKU *TPanelPolohy::Nahled() {
  if (!FNahled) {
    FNahled = new TNahledKU(this);
    FNahled->VyberKU = [this](int KodKU) { VyberKU(KodKU); };
  }
  return FNahled;
}

void TPanelPolohy::btLupaClick() {
  Nahled()->show();
  NakresliMapu();
}

void TPanelPolohy::NakresliMapu() {
  QImage maly;
  QImage velky;
  const bool nahled = FNahled && FNahled->isVisible();
  const bool nakresleno = CurrentCadastralAreaCode != 0 &&
                          DrawCadastralTerritoryMap(CurrentCadastralAreaCode, imKatastr->size(), maly,
                                                    nahled ? FNahled->imKU->size() : QSize(), nahled ? &velky : nullptr,
                                                    nahled ? &FNahled->KatastryUk : nullptr,
                                                    CurrentLandCadastralAreaCode, nahled && FNahled->NazvyKatastru);
  if (!nakresleno) {
    maly = QImage(imKatastr->size(), QImage::Format_RGB32);
    maly.fill(Qt::white);
    if (FNahled) {
      FNahled->KatastryUk.clear();
      FNahled->imKU->clear();
    }
  } else if (nahled) {
    FNahled->imKU->setPixmap(QPixmap::fromImage(velky));
  }
  imKatastr->setPixmap(QPixmap::fromImage(maly));
}

void TPanelPolohy::ZobrazInformace() {
  edZCStavebnich->setText(FormatMoney(2, CurrentBuildingLandBasePrice) + QStringLiteral(" Kč/m2"));
  // A missing outline file leaves the map white and names the file.
  const QString mapa = ReadDataFileOrNotice([this] { NakresliMapu(); });
  if (!mapa.isEmpty() && !laChybiData->text().contains(mapa))
    ZobrazChybu(laChybiData->text().isEmpty() ? mapa : laChybiData->text() + QLatin1Char('\n') + mapa);
  if (CurrentCadastralAreaCode == 0) {
    meInformace->clear();
    return;
  }
  QString pozemky;
  if (CurrentBuildingLandBasePrice == 0)
    pozemky = QStringLiteral("Základní cena stavebních pozemků není pro toto území stanovena.");
  else if ((CurrentDocumentType == dpUredni || CurrentDocumentType == dpMajetekStatu) &&
           IsDecreeEarlierThan(kDecree441of2013))
    pozemky = QStringLiteral("Základní cena stavebních pozemků\t\t\t%1 Kč/m2 (písmena %2)")
                  .arg(FormatMoney(2, CurrentBuildingLandBasePrice), CurrentBuildingLandLetter);
  else
    pozemky = QStringLiteral("Základní cena stavebních pozemků\t\t\t%1 Kč/m2")
                  .arg(FormatMoney(2, CurrentBuildingLandBasePrice));
  meInformace->setPlainText(QStringLiteral("Počet obyvatel\t\t\t\t\t%1\n%2\nPrůměrná základní cena zemědělských "
                                           "pozemků\t\t%3 Kč/m2")
                                .arg(QLocale(QLocale::Czech).toString(CurrentPopulation), pozemky,
                                     FormatMoney(2, CurrentAgriculturalBasePrice)));
}

void TPanelPolohy::btHledejObecClick() {
  QString text = HledanyText;
  if (!ZadejText(QStringLiteral("Název obce"), QStringLiteral("Vyhledat název obce:"), text))
    return;
  HledanyText = text;
  QStringList texty;
  texty.reserve(Lexikon.Polozky.size());
  for (const TPolozkaLexikon &p : std::as_const(Lexikon.Polozky))
    texty << Polozka(p.ZUJ, p.NazevObce).toUpper();
  const int i = NajdiVTextech(texty, text, Lexikon.Index(Kod(cbObce)));
  if (i < 0) {
    ShowMessageDlg(QStringLiteral("\rObec nenalezena ..."), mtInformation, MsgButtons({mbOK}));
    return;
  }
  const TPolozkaLexikon &obec = Lexikon.Polozky[i];
  {
    const QSignalBlocker blokovat(cbOkresy);
    cbOkresy->setCurrentIndex(std::max(0, cbOkresy->findText(obec.NazevOkresu)));
  }
  NastavObce(obec.NazevOkresu, obec.ZUJ);
  cbObceChanged();
}

void TPanelPolohy::btHledejKatastrClick() {
  QString text = HledanyText;
  if (!ZadejText(QStringLiteral("Název katastru"), QStringLiteral("Vyhledat název katastru:"), text))
    return;
  HledanyText = text;
  const TKatastryCR &data = KatastryCR();
  QStringList texty;
  texty.reserve(data.Katastry.size());
  for (const TKatastrCR &k : data.Katastry)
    texty << Polozka(k.KodKU, k.NazevKatastru).toUpper();
  const int i = NajdiVTextech(texty, text, data.Index(Kod(cbKodKU)));
  if (i < 0) {
    ShowMessageDlg(QStringLiteral("\rKatastr nenalezen ..."), mtInformation, MsgButtons({mbOK}));
    return;
  }
  VyberKU(data.Katastry[i].KodKU);
}

void TPanelPolohy::edK5Changed() {
  bool ok = false;
  const double k5 = QLocale(QLocale::Czech).toDouble(edK5->text().trimmed(), &ok);
  const double hodnota = ok ? k5 : edK5->text().trimmed().toDouble(&ok);
  if (!ok)
    return;
  QString zprava;
  if (FloatsEqual(K5.Od, K5.Do) && FloatsDiffer(hodnota, K5.Do))
    zprava = QStringLiteral("\rHodnota polohového koeficientu K5 je stanovena na %1 !").arg(Cislo2(K5.Do));
  else if (FloatGreater(hodnota, K5.Do))
    zprava = QStringLiteral("\rMaximální hodnota polohového koeficientu K5 je stanovena na %1 !").arg(Cislo2(K5.Do));
  else if (FloatLess(hodnota, K5.Od))
    zprava = QStringLiteral("\rMinimální hodnota polohového koeficientu K5 je stanovena na %1 !").arg(Cislo2(K5.Od));
  CurrentK5 = hodnota;
  if (!zprava.isEmpty()) {
    ShowMessageDlg(zprava, mtWarning, MsgButtons({mbOK}));
    edK5->setFocus();
  }
}
