/*
 * Keeps the lists of district, municipality and cadastral territory in step and writes what
 * follows from the chosen territory (flags, Kp area, K5, land prices) into the current section.
 * VyberKU sets the lists from a territory code and ZmenaKU applies the territory: SpoctiPolohu
 * computes without writing, ZmenaKU stores, ZobrazInformace shows. The territory data are one
 * static copy reached through KatastryCR(), while the lexicon and farmland prices belong to the
 * panel, so NactiData has to run before a place can be located. FKodKU holds the territory last
 * applied and FPlneni marks loading, when stored values win over proposed ones.
 */
#include "app/uPanelPolohy.h"

#include "app/uMapaKatastru.h"
#include "app/uVyrobce.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "decree/uSmerneHodnoty.h"
#include "engine/land/uPozemkyPravidla.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uZnaceni.h"
#include "items/land/fmZCStavebniho.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "ui/helpers/uZemedelskePozemkyWidgets.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace {

// An empty Data means the file has not been read yet. Chyba keeps the message of a failed read, so
// that it can be shown again without reading a second time.
struct TStavKatastru {
  std::optional<TKatastryCR> Data;
  QString Chyba;
};

TStavKatastru &Stav() {
  static TStavKatastru stav;
  return stav;
}

// The first entry of the three location lists, meaning nothing chosen; Kod turns it into 0.
const QString kNic = QStringLiteral("...");
// The lexicon of 1.1.2000 counts the inhabitants of 1.1.1999.
constexpr int kLexikon2000 = 19991105;
using ReportNotation::kUnitPerSquareMetre;

// Kod reads the number back from this format, so the code has to stay in front of the first
// hyphen.
QString Polozka(int Kod, const QString &Nazev) { return QStringLiteral("%1 - %2").arg(Kod).arg(Nazev); }

// Takes the part before the first hyphen: "554782 - Praha" gives 554782. Later hyphens in the name
// do no harm. An empty list, the "..." entry and a text without a leading number all give 0, which
// callers treat as no choice.
int Kod(const QComboBox *Combo) {
  const QString text = Combo->currentText();
  if (text.isEmpty() || text == kNic)
    return 0;
  return text.section(QLatin1Char('-'), 0, 0).trimmed().toInt();
}

void Varuj(const QString &Text) { ShowMessageDlg(QStringLiteral("\r") + Text, mtWarning, MsgButtons({mbOK})); }

QString Cislo2(double Hodnota) { return FormatNumber(2, false, 2, Hodnota); }

const QString kNeuvedeno = QStringLiteral("neuveden");
const QString kBezUdajuObci =
    QStringLiteral("Okresy, obce a katastrální území jsou ze státních číselníků územních jednotek (RÚIAN). Ty "
                   "neuvádějí počet obyvatel, statut města, vybavenost obcí, sousední katastrální "
                   "území ani jejich obrysy: co na nich závisí (příznaky území, třídy polohy, odstavec ceny "
                   "stavebních pozemků, mapa), program neurčí a zadáte to sami.");
const QString kBezUdajuObciSObyvateli =
    QStringLiteral("Okresy, obce a katastrální území jsou ze státních číselníků územních jednotek (RÚIAN), počty "
                   "obyvatel obcí z údajů Českého statistického úřadu k %1. Číselníky neuvádějí statut města, "
                   "vybavenost obcí, sousední katastrální území ani jejich obrysy: co na nich závisí (příznaky "
                   "území, třídy polohy, o nichž nerozhoduje počet obyvatel, odstavec ceny stavebních pozemků, "
                   "mapa), program neurčí a zadáte to sami.");

// The district as the Kp rows name it.
QString OkresKp(const QString &Okres) {
  for (const char *mesto : {"Brno", "Ostrava", "Plzeň"}) {
    const QString m = QString::fromUtf8(mesto);
    // "Brno - město" becomes "Brno", with differences in blanks ignored; a district outside the
    // three cities comes back unchanged.
    if (SameNameIgnoringBlanks(Okres, m + QStringLiteral(" - město")))
      return m;
  }
  return Okres;
}

struct TMisto {
  int Katastr = -1, ZUJ = 0, Obec = -1;
};

// The territory KodKU and its municipality on the valuation date; a
// territory or municipality the data lack raises the message of the entry.
TMisto Lokalizuj(int KodKU, const TLexikon &Lexikon, const QString &Polozka) {
  const TKatastryCR &data = KatastryCR();
  TMisto m;
  m.Katastr = data.Index(KodKU);
  // An unknown territory has index -1, so the test must come before its ZUJPole is read. The
  // municipality code is the one valid on the valuation date and is then looked up in the lexicon
  // passed in, which makes the result depend on the edition loaded.
  m.ZUJ = m.Katastr < 0 ? 0 : AktualniZUJ(CurrentSection().OceneniKDatu, data.Katastry[m.Katastr].ZUJPole);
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
    // The empty data are put in place before reading. After a failed read Data therefore has a
    // value, and later calls return it without trying the file again until ZapomenKatastryCR is
    // called.
    stav.Data.emplace();
    stav.Chyba = ReadDataFileOrNotice([&] { NactiKatastryCR(*stav.Data); });
  }
  return *stav.Data;
}

QString KatastryCRChyba() {
  // Forces the first read; before it the message would be empty even for a file that cannot be
  // read.
  KatastryCR();
  return Stav().Chyba;
}

// Destroys the data, so references obtained from KatastryCR() before this call must not be used
// after it. The next call reads the file again.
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
  btHledejOkres = hledat("btHledejOkres", "Vyhledat název okresu");
  btHledejObec = hledat("btHledejObec", "Vyhledat název obce");
  btHledejKatastrCR = hledat("btHledejKatastrCR", "Vyhledat název katastru");
  laKodKU = new QLabel(QStringLiteral("Kód KÚ - katastrální území"), this);
  laKodKU->setObjectName(QStringLiteral("laKodKU"));
  la36 = new QLabel(QStringLiteral("Oblast pro koeficient Kp"), this);
  cbOblastKp = combo("cbOblastKp");
  // The filter notes which area was selected when the user entered the list, the value
  // cbOblastKpChanged compares with.
  cbOblastKp->installEventFilter(this);
  btOblastKp = hledat("btOblastKp", "Vyhledat oblast");
  laK5 = new QLabel(QStringLiteral("Polohový koeficient K5"), this);
  edK5 = new QLineEdit(this);
  edK5->setObjectName(QStringLiteral("edK5"));
  edK5->setMaximumWidth(80);
  btK5 = new QToolButton(this);
  btK5->setObjectName(QStringLiteral("btK5"));
  btK5->setText(QStringLiteral("..."));
  laK5Informace = new QLabel(this);
  laK5Informace->setObjectName(QStringLiteral("laK5Informace"));
  paZCStavebnich = new QWidget(this);
  paZCStavebnich->setObjectName(QStringLiteral("paZCStavebnich"));
  paZCStavebnich->setAutoFillBackground(true);
  edZCStavebnich = new QLineEdit(paZCStavebnich);
  edZCStavebnich->setObjectName(QStringLiteral("edZCStavebnich"));
  edZCStavebnich->setReadOnly(true);
  auto *zc = new QHBoxLayout(paZCStavebnich);
  zc->setContentsMargins(2, 2, 2, 2);
  btZCStavebniho = new QToolButton(paZCStavebnich);
  btZCStavebniho->setObjectName(QStringLiteral("btZCStavebniho"));
  btZCStavebniho->setText(QStringLiteral("  ZC stavebních pozemků"));
  zc->addWidget(btZCStavebniho);
  zc->addWidget(edZCStavebnich, 1);
  tmBlikac = new QTimer(this);
  tmBlikac->setInterval(80);
  btPortalObce = new QToolButton(this);
  btPortalObce->setObjectName(QStringLiteral("btPortalObce"));
  btPortalObce->setText(QStringLiteral("Informace z portálů"));
  btPortalObce->setToolTip(QStringLiteral("Otevření internetových informačních portálů"));
  // A click gives it the focus, which turns the search to the district first.
  btHledejObec->setFocusPolicy(Qt::StrongFocus);
  btHledejObec->installEventFilter(this);
  paImage = new QWidget(this);
  paImage->setObjectName(QStringLiteral("paImage"));
  paImage->hide();
  meInformace = new QPlainTextEdit(this);
  meInformace->setObjectName(QStringLiteral("meInformace"));
  meInformace->setReadOnly(true);
  meInformace->setMinimumHeight(80);
  meInformace->setTabStopDistance(24);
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
  g->addWidget(btHledejOkres, 0, 3);
  g->addWidget(new QLabel(QStringLiteral("ZUJ - název města, obce"), this), 1, 0);
  g->addWidget(cbObce, 1, 1, 1, 2);
  g->addWidget(btHledejObec, 1, 3);
  g->addWidget(laKodKU, 2, 0);
  g->addWidget(cbKodKU, 2, 1, 1, 2);
  g->addWidget(btHledejKatastrCR, 2, 3);
  g->addWidget(la36, 3, 0);
  g->addWidget(cbOblastKp, 3, 1, 1, 2);
  g->addWidget(btOblastKp, 3, 3);
  g->addWidget(laK5, 4, 0);
  auto *k5 = new QHBoxLayout;
  k5->addWidget(edK5);
  k5->addWidget(btK5);
  g->addLayout(k5, 4, 1);
  g->addWidget(laK5Informace, 4, 2);
  g->addWidget(paZCStavebnich, 5, 0, 1, 2);
  g->addWidget(btPortalObce, 5, 2, 1, 2, Qt::AlignRight);
  auto *informace = new QHBoxLayout;
  informace->addWidget(meInformace, 1);
  informace->addWidget(imKatastr);
  informace->addWidget(btLupa, 0, Qt::AlignTop);
  // Without the information box the map keeps its magnifier beside it on the left.
  informace->addStretch(0);
  g->addLayout(informace, 6, 0, 1, 4);
  g->addWidget(laChybiData, 7, 0, 1, 4);
  g->setColumnStretch(2, 1);

  // The input, the Ctrl test, the portals and the price dialog are called through function
  // members, so they can be replaced without touching the handlers. On cancel Text stays as it was
  // and the result is false.
  ZadejText = [this](const QString &Titulek, const QString &Vyzva, QString &Text) {
    bool ok = false;
    const QString text = QInputDialog::getText(this, Titulek, Vyzva, QLineEdit::Normal, Text, &ok);
    if (ok)
      Text = text;
    return ok;
  };
  DrzenCtrl = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); };
  // The leading "::" is needed: inside the class the bare name means the member being assigned,
  // and the call would lead back to itself.
  OtevriPortaly = [](const QString &Obec) { ::OtevriPortaly(Obec); };
  ZobrazZCStavebniho = [this](const QString &Obec, const QString &NazevVyjmenovane, double ZCVyjmenovane,
                              bool PouzitUpravy, QString &Upravy, bool &Overeno) {
    return TDialogZCStavebniho::ZobrazDialog(this, Obec, NazevVyjmenovane, ZCVyjmenovane, PouzitUpravy, Upravy, false,
                                             Overeno);
  };
  // QComboBox emits activated for a choice by the user and not for setCurrentIndex. Code that
  // fills the lists therefore does not start the chain and has to call the handler or ZmenaKU
  // itself. These three go through Uzivatel, which also flashes the price box.
  connect(cbOkresy, &QComboBox::activated, this, [this] { Uzivatel([this] { cbOkresyChanged(); }); });
  connect(cbObce, &QComboBox::activated, this, [this] { Uzivatel([this] { cbObceChanged(); }); });
  connect(cbKodKU, &QComboBox::activated, this, [this] { Uzivatel([this] { cbKodKUChanged(); }); });
  connect(cbOblastKp, &QComboBox::activated, this, [this] { RunShowingException([this] { cbOblastKpChanged(); }); });
  connect(btHledejOkres, &QToolButton::clicked, this,
          [this] { RunShowingException([this] { btHledejOkresClick(); }); });
  connect(btHledejObec, &QToolButton::clicked, this, [this] { RunShowingException([this] { btHledejObecClick(); }); });
  connect(btHledejKatastrCR, &QToolButton::clicked, this,
          [this] { RunShowingException([this] { btHledejKatastrClick(); }); });
  connect(btOblastKp, &QToolButton::clicked, this, [this] { RunShowingException([this] { btOblastKpClick(); }); });
  connect(btZCStavebniho, &QToolButton::clicked, this,
          [this] { RunShowingException([this] { btZCStavebnihoClick(); }); });
  connect(btPortalObce, &QToolButton::clicked, this, [this] { RunShowingException([this] { btPortalObceClick(); }); });
  connect(edK5, &QLineEdit::editingFinished, this, [this] { edK5Changed(); });
  connect(btK5, &QToolButton::clicked, this,
          [this] { RunShowingException([] { PickLocationCoefficientK5(nullptr, false); }); });
  connect(btLupa, &QToolButton::clicked, this, [this] { RunShowingException([this] { btLupaClick(); }); });
  connect(tmBlikac, &QTimer::timeout, this, [this] { tmBlikacTimer(); });
}

bool TPanelPolohy::eventFilter(QObject *Watched, QEvent *Event) {
  // The events are just observed; passing them on to QWidget keeps the normal focus handling.
  if (Event->type() == QEvent::FocusIn) {
    // The focus coming back from the list's popup brings the new choice.
    if (Watched == cbOblastKp && static_cast<QFocusEvent *>(Event)->reason() != Qt::PopupFocusReason)
      Puvodni = cbOblastKp->currentIndex();
    else if (Watched == btHledejObec)
      HledatVObcich = true;
  }
  return QWidget::eventFilter(Watched, Event);
}

// The flashing comes after the change inside the same guarded call, so a change that throws shows
// its message and does not flash.
void TPanelPolohy::Uzivatel(const std::function<void()> &Zmena) {
  RunShowingException([&] {
    Zmena();
    Zablikej();
  });
}

void TPanelPolohy::Zablikej() {
  // Resetting the count lets a new change start the full flashing again even while the last one is
  // running.
  PocetBliknuti = 0;
  tmBlikac->start();
}

// The timer ticks every 80 ms. Ticks 1, 3, 5, 7 and 9 paint the highlight colour and the even ones
// the button colour. The tenth stops the timer first, so isActive() is false and the box ends in
// its normal colour after about 0.8 s.
void TPanelPolohy::tmBlikacTimer() {
  ++PocetBliknuti;
  if (PocetBliknuti >= 10)
    tmBlikac->stop();
  QPalette paleta = paZCStavebnich->palette();
  const bool zvyrazneno = tmBlikac->isActive() && PocetBliknuti % 2 == 1;
  paleta.setColor(QPalette::Window, palette().color(zvyrazneno ? QPalette::Highlight : QPalette::Button));
  paZCStavebnich->setPalette(paleta);
}

void TPanelPolohy::ZobrazChybu(const QString &Text) {
  laChybiData->setText(Text);
  laChybiData->setVisible(!Text.isEmpty());
}

// Loads everything that depends on the valuation date and then restores the section's territory. A
// file that cannot be read adds its message to chyby and the loading goes on, so the user sees the
// problems together. The scope guard clears FPlneni on each way out, including the early return
// and an exception.
void TPanelPolohy::NactiData() {
  FPlneni = true;
  const auto konec = qScopeGuard([this] { FPlneni = false; });
  QStringList chyby;
  if (!KatastryCRChyba().isEmpty())
    chyby << KatastryCRChyba();
  Lexikon = {};
  ZemedPozemky.clear();
  VyjmenovaneKU.clear();
  const int datum = CurrentSection().OceneniKDatu;
  // The versions valid on the date are stored first, because the reads below take the file to open
  // from the section.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.Lexikon = LexiconVersionForDate(datum);
    s.ZemVyhlaska = AgriculturalDecreeForDate(datum);
  });
  const QString lexikon = ReadDataFileOrNotice([&] { NactiLexikon(CurrentSection().Lexikon, Lexikon); });
  if (!lexikon.isEmpty())
    chyby << lexikon;
  OpravLexikonKDatu(Lexikon, datum);
  const QString ceny = ReadDataFileOrNotice([&] { NactiZemedelskeCeny(CurrentSection().ZemVyhlaska, ZemedPozemky); });
  if (!ceny.isEmpty())
    chyby << ceny;
  const QString vyjmenovana = ReadDataFileOrNotice([&] { NactiVyjmenovanaKU(VyjmenovaneKU); });
  if (!vyjmenovana.isEmpty())
    chyby << vyjmenovana;
  // Needs the territory data and the date; SpoctiPolohu later uses the result for the paragraph
  // prices and the classes of the place.
  VyjmenovaneObce = SestavVyjmenovaneObce(datum, KatastryCR());
  // Missing neighbours mean the territory data came without the details some results rest on. The
  // notice then tells the user what to enter by hand, and its wording depends on whether the
  // lexicon carries a date for its population figures.
  if (!KatastryCR().Katastry.isEmpty() && !KatastryCR().ZnameSousedy)
    chyby << (Lexikon.DatumObyvatel.isEmpty() ? kBezUdajuObci : kBezUdajuObciSObyvateli.arg(Lexikon.DatumObyvatel));
  ZobrazChybu(chyby.join(QLatin1Char('\n')));
  K5 = {};
  edK5->setText(Cislo2(CurrentSection().K5));
  NaplnOblastiKp();
  NastavOkresy();
  // Set before VyberKU so that ZmenaKU sees the same territory and not a new one; together with
  // FPlneni this keeps the stored K5 and the stored listed price. The Kp areas must be filled by
  // now too, since NastavOblastKp does nothing with an empty list.
  FKodKU = CurrentSection().KodKU;
  if (FKodKU != 0 && KatastryCR().Index(FKodKU) >= 0 && !Lexikon.Polozky.isEmpty()) {
    try {
      VyberKU(FKodKU);
      return;
    } catch (const Exception &e) {
      // A stored territory that can no longer be placed does not stop the loading. Its message
      // joins those already shown, and the code below fills the lists without a territory.
      ZobrazChybu(laChybiData->text() + QLatin1Char('\n') + e.Message());
    }
  }
  NastavObce(cbOkresy->currentText(), 0);
  NastavKU(Kod(cbObce), 0);
  ZobrazInformace();
}

void TPanelPolohy::ZmenLexikon(int Edice) {
  if (SouborLexikonu(Edice).isEmpty())
    throw Exception(QStringLiteral("Nepodporovaná verze lexikonu !"));
  // Read into a local first: if the file is missing or unreadable the exception leaves the panel's
  // lexicon and the section's edition as they were. The section gets the new edition before
  // AktualizujKU, because the recalculation and the texts read it.
  TLexikon lexikon;
  const QString chyba = ReadDataFileOrNotice([&] { NactiLexikon(Edice, lexikon); });
  if (!chyba.isEmpty())
    throw Exception(chyba);
  // The towns and districts of the valuation date hold in any edition.
  OpravLexikonKDatu(lexikon, CurrentSection().OceneniKDatu);
  Lexikon = std::move(lexikon);
  ChangeCurrentSection([&](TDataOddilu &s) { s.Lexikon = Edice; });
  AktualizujKU();
}

void TPanelPolohy::ZmenZemedelske(int Predpis) {
  if (SouborZemedelskychCen(Predpis).isEmpty())
    throw Exception(QStringLiteral("Nepodporovaná verze předpisu !"));
  // As with the lexicon, the panel and the section change together after a successful read, and
  // the territory is then recalculated with the new prices.
  QHash<int, double> ceny;
  const QString chyba = ReadDataFileOrNotice([&] { NactiZemedelskeCeny(Predpis, ceny); });
  if (!chyba.isEmpty())
    throw Exception(chyba);
  ZemedPozemky = std::move(ceny);
  ChangeCurrentSection([&](TDataOddilu &s) { s.ZemVyhlaska = Predpis; });
  AktualizujKU();
}

void TPanelPolohy::AktualizujKU() {
  // The chosen code is taken from the list before anything is refilled. With a territory chosen
  // VyberKU runs the whole chain again; without one only the lists are filled anew and the
  // section's values are left alone.
  const int kod = Kod(cbKodKU);
  if (kod != 0) {
    VyberKU(kod);
    return;
  }
  NastavOkresy();
  NastavObce(cbOkresy->currentText(), 0);
  NastavKU(Kod(cbObce), 0);
}

// Collects the distinct district names of the lexicon and sorts them by the rules of the locale,
// so letters with diacritics fall where a reader expects them.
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

// Lists the municipalities of the district that are already valid on the valuation date and
// selects ZUJ if it is among them. With ZUJ 0, or a code not found, the list stays on "...". The
// pointers lead into Lexikon.Polozky, so the lexicon must not change while they are in use.
void TPanelPolohy::NastavObce(const QString &Okres, int ZUJ) {
  const QSignalBlocker blokovat(cbObce);
  cbObce->clear();
  cbObce->addItem(kNic);
  const QString okres = NormalizeNameForCompare(Okres);
  QVector<const TPolozkaLexikon *> obce;
  for (const TPolozkaLexikon &p : std::as_const(Lexikon.Polozky))
    if (!Okres.isEmpty() && p.NormalizovanyNazevOkresu == okres && p.Platnost <= CurrentSection().OceneniKDatu)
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

// Lists the territories that belong to ZUJ on the valuation date. KodKU is selected when it is
// among them. Otherwise a non-empty Obec asks for a substitute, so that choosing a municipality
// gives a territory at once; callers that leave Obec out get "..." instead. ZUJ 0 leaves just the
// "..." entry.
void TPanelPolohy::NastavKU(int ZUJ, int KodKU, const QString &Obec) {
  const QSignalBlocker blokovat(cbKodKU);
  cbKodKU->clear();
  cbKodKU->addItem(kNic);
  if (ZUJ == 0)
    return;
  QStringList polozky;
  for (const TKatastrCR &k : KatastryCR().Katastry)
    if (AktualniZUJ2(CurrentSection().OceneniKDatu, k.ZUJPole, ZUJ))
      polozky << Polozka(k.KodKU, k.NazevKatastru);
  // The entries begin with the code, so a plain sort would order them by number; the comparison
  // takes the name after the first hyphen.
  std::sort(polozky.begin(), polozky.end(), [](const QString &A, const QString &B) {
    return A.section(QLatin1Char('-'), 1)
               .trimmed()
               .compare(B.section(QLatin1Char('-'), 1).trimmed(), Qt::CaseInsensitive) < 0;
  });
  cbKodKU->addItems(polozky);
  // Stops changing the selection once the wanted code is current. With KodKU 0 the "..." entry
  // already gives 0, so nothing gets selected.
  for (int i = 1; i < cbKodKU->count(); ++i)
    if (Kod(cbKodKU) != KodKU && cbKodKU->itemText(i).section(QLatin1Char('-'), 0, 0).trimmed().toInt() == KodKU)
      cbKodKU->setCurrentIndex(i);
  if (cbKodKU->currentIndex() > 0 || Obec.isEmpty() || cbKodKU->count() <= 1)
    return;
  // The territory named like its municipality before the others.
  const QString nazev =
      (Obec.contains(QLatin1Char('-')) ? Obec.section(QLatin1Char('-'), 1).trimmed() : Obec.trimmed()).toUpper();
  int vybrana = -1;
  // Obec is an entry such as "554782 - Praha", from which "PRAHA" is searched for in the
  // territories, and the first one containing it wins. If none does, the first territory, at index
  // 1, is taken.
  for (int i = 1; i < cbKodKU->count() && vybrana < 0; ++i)
    if (cbKodKU->itemText(i).toUpper().contains(nazev))
      vybrana = i;
  cbKodKU->setCurrentIndex(vybrana < 0 ? 1 : vybrana);
}

// Selects a territory by its code from outside the lists, for loading, searching and the map
// window. Lokalizuj comes first and throws for an unknown place before a list is touched. The
// lists are then set from the top down, because each one is filled for the choice above it, and
// ZmenaKU reads the code from the last.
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

// A new district just refills the two lists below it. The section and FKodKU keep the previous
// territory until a new one is chosen; picking "..." goes through the question of ZrusPolohu
// instead.
void TPanelPolohy::cbOkresyChanged() {
  if (cbOkresy->currentIndex() <= 0) {
    ZrusPolohu();
    return;
  }
  NastavObce(cbOkresy->currentText(), 0);
  NastavKU(0, 0);
}

// The current territory code is passed on, so it stays chosen if it also belongs to the new
// municipality. Both codes are read before NastavKU clears the list.
void TPanelPolohy::cbObceChanged() {
  if (cbObce->currentIndex() <= 0) {
    ZrusPolohu();
    return;
  }
  ChangeCurrentSection([&](TDataOddilu &s) { s.Overeno = false; });
  NastavKU(Kod(cbObce), Kod(cbKodKU), cbObce->currentText());
  // A municipality without a territory on the date leaves nothing to locate.
  if (cbKodKU->currentIndex() <= 0)
    return;
  ZmenaKU();
}

void TPanelPolohy::cbKodKUChanged() {
  if (cbKodKU->currentIndex() <= 0) {
    ZrusPolohu();
    return;
  }
  ZmenaKU();
}

// While the panel is loading no question is asked and the answer counts as yes.
bool TPanelPolohy::PotvrdZruseni() {
  // Choosing "..." throws away everything the chain set for the section.
  return FPlneni ||
         ShowMessageDlg(QStringLiteral("Zrušit polohu oddílu? Vymažou se katastrální území, obec, koeficienty K5 a Kp, "
                                       "průměrná cena zemědělských pozemků i základní cena stavebních pozemků."),
                        mtConfirmation, MsgButtons({mbYes, mbNo})) == mrYes;
}

// Asks only when a territory has been applied. After a refusal the lists already show "...", so
// VyberKU puts the applied territory back into them and runs its chain again; the result false
// tells that the location stays.
bool TPanelPolohy::ZrusPolohu() {
  if (FKodKU != 0 && !PotvrdZruseni()) {
    VyberKU(FKodKU);
    return false;
  }
  VymazHodnoty();
  return true;
}

// Puts the section back to a state without a place: K5 is 1, the neutral factor, and the codes,
// names, flags and prices are emptied. ObecIndex and UpravyZCStavebnich are not touched, so an
// area applied just before by cbOblastKpChanged survives. The section is changed in a copy and
// stored once, before the texts are built from it.
void TPanelPolohy::VymazHodnoty() {
  for (QComboBox *c : {cbOkresy, cbObce, cbKodKU}) {
    const QSignalBlocker blokovat(c);
    c->setCurrentIndex(0);
  }
  NastavKU(0, 0);
  FKodKU = 0;
  TDataOddilu oddil = CurrentSection();
  oddil.K5 = 1;
  oddil.KodKU = 0;
  oddil.NazevKU.clear();
  oddil.ZUJ = 0;
  oddil.NazevObce.clear();
  oddil.NazevOkresu.clear();
  oddil.PriznakyKU = 0;
  oddil.KodKURozhodnyProZem = 0;
  oddil.PrumZCZem = 0;
  oddil.PrirazkaZem = 0;
  oddil.ZCStavebnich = 0;
  oddil.ZCZObyvatel = false;
  oddil.ZCKoeficient = 0;
  oddil.ZCPismeno.clear();
  oddil.PocetObyvatel = 0;
  oddil.NazevVyjmenovane.clear();
  oddil.ZCVyjmenovane = 0;
  oddil.PouzitUpravy = false;
  oddil.Overeno = false;
  SetCurrentSection(oddil);
  edK5->setText(Cislo2(1));
  K5 = {};
  laK5Informace->clear();
  paImage->hide();
  ZobrazInformace();
}

// The order on screen differs from the order in the file, so the stored ObecIndex is found through
// the item data and not used as an index of the list. Puvodni starts with the selection made here.
void TPanelPolohy::NaplnOblastiKp() {
  const QSignalBlocker blokovat(cbOblastKp);
  cbOblastKp->clear();
  if (!HasSaleabilityCoefficients(CurrentSection()))
    return;
  QStringList oblasti;
  // Without the Kp file (the window names it) the list stays empty.
  ReadDataFileOrNotice([&] { oblasti = SaleabilityAreaNames(); });
  // Listed as printed; each entry holds its row's position in the file,
  // which the section stores.
  for (const int i : KpAreasInPrintedOrder(oblasti))
    cbOblastKp->addItem(oblasti[i], i);
  const int pozice = std::clamp(CurrentSection().ObecIndex, 0, int(oblasti.size()) - 1);
  cbOblastKp->setCurrentIndex(std::max(0, cbOblastKp->findData(pozice)));
  Puvodni = cbOblastKp->currentIndex();
}

// Oblast is a position in the list, while the section stores the row of the file kept in that
// entry's data. If the entry at position 3 holds row 12, ObecIndex becomes 12. The coefficients
// are loaded from the stored value, so the section must be changed first. Puvodni then takes the
// applied entry as the base for the next comparison.
void TPanelPolohy::PouzijOblastKp(int Oblast) {
  {
    const QSignalBlocker blokovat(cbOblastKp);
    cbOblastKp->setCurrentIndex(Oblast);
  }
  ChangeCurrentSection([&](TDataOddilu &s) { s.ObecIndex = std::max(0, cbOblastKp->itemData(Oblast).toInt()); });
  LoadSaleabilityCoefficientsOfSection(CurrentSection().ObecIndex);
  Puvodni = cbOblastKp->currentIndex();
}

// Finds the Kp area of a place in two passes: first a row with the name of the municipality or
// city area, then a row of the district whose population band holds Obyvatel. Position 0 stands
// for no area, which is why both loops run on while vybrana is 0. From decree 441/2013 on the
// search is skipped and position 0 is applied.
void TPanelPolohy::NastavOblastKp(const QString &Okres, const QString &Obec2, int KodKU, int Obyvatel) {
  if (!HasSaleabilityCoefficients(CurrentSection()) || cbOblastKp->count() == 0)
    return;
  if (!IsDecreeEarlierThan(CurrentSection(), kDecree441of2013)) {
    PouzijOblastKp(0);
    return;
  }
  QString obec2 = Obec2;
  QString nazev;
  // For a territory listed under a city area the area's name replaces the municipality's in the
  // first pass.
  const bool oblastMesta = NazevVyjmenovanehoKU(KodKU, VyjmenovaneKU, nazev);
  if (oblastMesta)
    obec2 = nazev;
  const QString okres = OkresKp(Okres);
  const int pocet = cbOblastKp->count();
  int vybrana = 0;
  // A row parsed with a number is compared with the number included: the name "Praha" with the
  // number 4 matches "Praha 4". A row without one must equal the name alone.
  for (int i = 0; i < pocet && vybrana == 0; ++i) {
    const TPopulationBand p = ParsePopulationBand(cbOblastKp->itemText(i));
    if ((p.Number == 0 && SameNameIgnoringBlanks(p.Name, obec2)) ||
        (p.Number != 0 && SameNameIgnoringBlanks(p.Name + QLatin1Char(' ') + QString::number(p.Number), obec2)))
      vybrana = i;
  }
  // Decides who owns the lower limit. For a band from 2000 to 5000, a place with 2000 inhabitants
  // fits from decree 617/2006 on and not before it; 5000 fits under both. Where two bands share a
  // limit, the first fitting row in the list is taken.
  const bool vcetneDolni = IsDecreeAtLeast(CurrentSection(), kDecree617of2006);
  // A territory of a city divided into areas has its Kp in its area's row;
  // the bands of the district are the other municipalities'. Where the
  // area's row is missing, no area is chosen.
  for (int i = 0; i < pocet && vybrana == 0 && !oblastMesta; ++i) {
    const TPopulationBand p = ParsePopulationBand(cbOblastKp->itemText(i));
    if (p.Upper > 0 && SameNameIgnoringBlanks(p.Name, okres) &&
        (vcetneDolni ? p.Lower <= Obyvatel : p.Lower < Obyvatel) && Obyvatel <= p.Upper)
      vybrana = i;
  }
  PouzijOblastKp(vybrana);
}

// Three cases, told apart by the old and the new position. Choosing none under the decrees after
// 295/1995 and before 441/2013 is accepted with a warning. Leaving a chosen area normally brings
// the old one back. Going from none to an area is accepted, but the location is cleared, after a
// question if there is one. An unchanged choice falls through and does nothing.
void TPanelPolohy::cbOblastKpChanged() {
  const int nova = cbOblastKp->currentIndex();
  if (nova == 0 && IsDecreeLaterThan(CurrentSection(), kDecree295of1995) &&
      IsDecreeEarlierThan(CurrentSection(), kDecree441of2013)) {
    ShowMessageDlg(QStringLiteral("\rNení vybrána lokalita pro určení koeficientu Kp a tak tedy bude použito Kp = 1 "
                                  "(pokud chcete určit věcnou hodnotu, použijte k tomu určený přepínač)."),
                   mtWarning, MsgButtons({mbOK}));
    PouzijOblastKp(nova);
    return;
  }
  if (Puvodni != 0 && nova != Puvodni) {
    const QString zprava =
        QStringLiteral("\rPro změnu oblasti pro koeficient Kp upravte hodnotu v poli \"") + laKodKU->text() +
        QStringLiteral(" \" - dojde tím ke změně jak oblasti pro koeficient Kp, tak i ostatních návazných "
                       "koeficientů.\r\n\r\n!!! Jednotlivé oblasti jsou seskupením katastrálních území bez ohledu na "
                       "správní členění města !!!\r\n\r\nPokud ale opravdu chcete změnit oblast pro koeficient Kp "
                       "bez této návaznosti (nedoporučuje se !), stiskněte klávesu CTRL a tlačítko Ignorovat.");
    // The Ctrl key is tested after the message closes with Ignore, so it has to be held while the
    // button is pressed. The change then clears the location, since the area no longer follows
    // from it.
    if (ShowMessageDlg(zprava, mtWarning, MsgButtons({mbOK, mbIgnore})) == mrIgnore && DrzenCtrl()) {
      PouzijOblastKp(nova);
      VymazHodnoty();
    } else {
      // Only the display is turned back: the section still holds the old area, because
      // PouzijOblastKp has not run.
      const QSignalBlocker blokovat(cbOblastKp);
      cbOblastKp->setCurrentIndex(Puvodni);
    }
    return;
  }
  if (Puvodni == 0 && nova != Puvodni) {
    // The area no longer follows the territory: the location goes, after
    // asking when there is one.
    if (FKodKU != 0 && !PotvrdZruseni()) {
      const QSignalBlocker blokovat(cbOblastKp);
      cbOblastKp->setCurrentIndex(Puvodni);
      return;
    }
    PouzijOblastKp(nova);
    VymazHodnoty();
  }
}

// Computes what a territory brings without writing to the section, so the map window can ask about
// territories the user has not chosen. Warnings are collected in the result for the caller to show
// or drop. The price comes one of two ways, by paragraphs or from a listed price with adjustments,
// and PodleOdstavcu tells which fields are filled. An unknown place throws.
THodnotyPolohy TPanelPolohy::SpoctiPolohu(int KodKU, const QString &Polozka, bool PonechatVyjmenovanou) const {
  const TMisto m = Lokalizuj(KodKU, Lexikon, Polozka);
  THodnotyPolohy h;
  h.Katastr = m.Katastr;
  h.ZUJ = m.ZUJ;
  h.Obec = m.Obec;
  const TKatastrCR &katastr = KatastryCR().Katastry[m.Katastr];
  const TPolozkaLexikon &obec = Lexikon.Polozky[m.Obec];
  h.Obec2 = obec.NazevObce;
  // For these four codes the plain city name replaces the lexicon's, because Obec2 is later
  // compared with the names of the Kp rows and passed to UrciRozsahK5.
  for (const auto &[kodObce, nazev] : {std::pair{554782, "Praha"}, std::pair{554791, "Plzeň"},
                                       std::pair{582786, "Brno"}, std::pair{554821, "Ostrava"}})
    if (h.ZUJ == kodObce)
      h.Obec2 = QString::fromUtf8(nazev);
  h.Priznaky = ZjistiPriznaky(CurrentSection().OceneniKDatu, m.Katastr, KatastryCR(), Lexikon);
  // What the data cannot tell the panel says once, not at every territory.
  const bool uplnaData = KatastryCR().ZnameSousedy && obec.ZnamyPocetObyvatel();
  if (!h.Priznaky.Chyba.isEmpty() && uplnaData)
    h.Varovani << h.Priznaky.Chyba;
  // A territory without a farmland price gets 0, not an error.
  h.PrumZCZem = ZemedPozemky.value(KodKU, 0);
  const int typ = CurrentSection().Metodika;
  h.Upravy = CurrentSection().UpravyZCStavebnich;
  // Both official kinds of valuation before decree 441/2013 take the price straight from the
  // paragraphs and need neither a listed price nor the dialog.
  if ((typ == dpUredni || typ == dpMajetekStatu) && IsDecreeEarlierThan(CurrentSection(), kDecree441of2013)) {
    h.PodleOdstavcu = true;
    h.Odstavce = ZjistiZCStavebnich(h.ZUJ, obec.ObyvatelCelkem, VyjmenovaneObce);
    h.ZCStavebnich = h.Odstavce.Cena;
    return h;
  }
  // Repeats what the section holds, including an adjusted price the user worked out in the dialog,
  // in place of looking the place up again.
  if (PonechatVyjmenovanou) {
    h.Vyjmenovana.Nazev = CurrentSection().NazevVyjmenovane;
    h.Vyjmenovana.Cena = CurrentSection().ZCVyjmenovane;
    h.Vyjmenovana.PouzitUpravy = CurrentSection().PouzitUpravy;
    h.ZCStavebnich = CurrentSection().ZCStavebnich;
    return h;
  }
  QString cast;
  NazevVyjmenovanehoKU(katastr.KodKU, VyjmenovaneKU, cast);
  // The search gets the city area, if the territory lies in one, along with the municipality code
  // and the district. The price is the highest one among the rows found; if it cannot be read, the
  // message joins the warnings and the work goes on.
  h.Vyjmenovana = NajdiVyjmenovanouObec(cast, h.ZUJ, obec.NazevOkresu);
  if (!h.Vyjmenovana.Nalezena) {
    // No row, no price: the user has to give it in the dialog.
    h.Varovani << ChybiRadekOkresu(obec.NazevOkresu);
  } else {
    try {
      h.Vyjmenovana.Cena = NejvyssiCenaRadku(h.Vyjmenovana.Prvni, h.Vyjmenovana.Posledni);
    } catch (const Exception &e) {
      h.Varovani << e.Message();
    }
  }
  // Filled even without a price, so that the classes of the place are kept
  // for the dialog; a missing price stays 0 whatever the classes.
  TDialogZCStavebniho dialog;
  // The dialog is not shown; it serves as the calculator. The stored adjustments are loaded first
  // and the classes of the place set over them, then the text and the adjusted price are read out,
  // so both belong to the same classes.
  dialog.NactiData(h.Vyjmenovana.Nazev, h.Vyjmenovana.Cena, h.Vyjmenovana.PouzitUpravy, h.Upravy);
  // The place decides the first four characteristics; the rest stay the user's.
  const std::array<int, 4> tridy = TridyPolohy(CurrentSection().OceneniKDatu, katastr, h.ZUJ, obec, VyjmenovaneObce);
  for (int znak = 0; znak < int(tridy.size()); ++znak)
    dialog.ZCStavebniho->NastavPasmo(znak, tridy[size_t(znak)]);
  h.Upravy = dialog.UlozData();
  h.ZCStavebnich = dialog.ZCStavebniho->ZjistiZCUpravenou();
  return h;
}

// Applies the territory selected in the list. The computing comes first because it may throw, and
// then neither FKodKU nor the section has changed. The identity of the place is stored next, then
// the flags, the Kp area, K5 and the prices, and the display comes last because it reads the
// finished section.
void TPanelPolohy::ZmenaKU() {
  const int kod = Kod(cbKodKU);
  const bool novaPoloha = kod != FKodKU;
  // The stored listed price is kept when three things hold: the panel is loading, the territory is
  // the applied one and a price is stored. Opening a section with 1200 stored keeps it; with 0
  // stored, or on a later choice by the user, the price is looked up anew.
  const THodnotyPolohy h =
      SpoctiPolohu(kod, cbKodKU->currentText(), FPlneni && !novaPoloha && CurrentSection().ZCVyjmenovane != 0);
  const TPolozkaLexikon &obec = Lexikon.Polozky[h.Obec];
  FKodKU = kod;
  // PocetObyvatel must be in the section before the calls below, which read it from there for the
  // Kp band and the K5 range.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.KodKU = kod;
    s.NazevKU = cbKodKU->currentText();
    s.ZUJ = h.ZUJ;
    s.NazevObce = cbObce->currentText();
    s.NazevOkresu = obec.NazevOkresu;
    s.PocetObyvatel = obec.ObyvatelCelkem;
  });
  for (const QString &v : h.Varovani)
    Varuj(v);
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PriznakyKU = h.Priznaky.Priznaky;
    // A Rozhodny index below 0 means no deciding territory and is stored as code 0.
    s.KodKURozhodnyProZem = h.Priznaky.Rozhodny < 0 ? 0 : KatastryCR().Katastry[h.Priznaky.Rozhodny].KodKU;
  });

  NastavOblastKp(obec.NazevOkresu, h.Obec2, kod, CurrentSection().PocetObyvatel);
  K5 = UrciRozsahK5(h.Obec2, h.ZUJ, CurrentSection().OceneniKDatu, kod, obec.Statut(), CurrentSection().PocetObyvatel);
  laK5Informace->setText(K5.Trida);
  // A place chosen anew takes the class of its population; a stored K5 of
  // the same place stays the valuer's.
  const double puvodniK5 = novaPoloha && !FPlneni && K5.Navrh > 0 ? K5.Navrh : CurrentSection().K5;
  bool zmenen = false;
  QString pripomenuti;
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.K5 = puvodniK5;
    // Adjusts s.K5 in place and returns whether it did, which decides about the warning after the
    // section is stored.
    zmenen = SrovnejK5(s.K5, K5);
    s.PrumZCZem = h.PrumZCZem;
    // Here the surcharge is written into the section. The reminder text is dropped, as
    // ZobrazInformace makes its own.
    AgriculturalLandSupplementText(s, s.PriznakyKU, s.PrirazkaZem, pripomenuti);
    s.ZCStavebnich = h.ZCStavebnich;
    // Only the fields of the way that was used are overwritten; those of the other keep their
    // values.
    if (h.PodleOdstavcu) {
      s.ZCPismeno = h.Odstavce.Odstavec;
      s.ZCZObyvatel = h.Odstavce.ZObyvatel;
      s.ZCKoeficient = h.Odstavce.Koeficient;
    } else {
      s.NazevVyjmenovane = h.Vyjmenovana.Nazev;
      s.ZCVyjmenovane = h.Vyjmenovana.Cena;
      s.PouzitUpravy = h.Vyjmenovana.PouzitUpravy;
      s.UpravyZCStavebnich = h.Upravy;
    }
  });
  if (zmenen)
    Varuj(QStringLiteral("Polohový koeficient K5 %1 je pro toto katastrální území mimo povolený rozsah %2 až %3, "
                         "byl proto změněn na %4.")
              .arg(Cislo2(puvodniK5), Cislo2(K5.Od), Cislo2(K5.Do), Cislo2(CurrentSection().K5)));
  edK5->setText(Cislo2(CurrentSection().K5));
  ZobrazInformace();
}

TNahledKU *TPanelPolohy::Nahled() {
  // Created at the first use and owned by the panel as its child, so the captured this stays valid
  // as long as the window lives.
  if (!FNahled) {
    FNahled = new TNahledKU(this);
    FNahled->VyberKU = [this](int KodKU) { VyberKU(KodKU); };
    FNahled->Informace = [this](int Katastr) { return InformaceOKatastru(Katastr); };
  }
  return FNahled;
}

void TPanelPolohy::btLupaClick() {
  // The window has to be shown first, because NakresliMapu draws the large map only for a visible
  // one.
  Nahled()->show();
  NakresliMapu();
}

// Draws the small map and, when the map window is visible, the large one with its list of
// territories in the same call. Without a territory code the drawing is skipped by the
// short-circuit and the result counts as not drawn.
void TPanelPolohy::NakresliMapu() {
  QImage maly;
  QImage velky;
  const bool nahled = FNahled && FNahled->isVisible();
  const bool nakresleno = CurrentSection().KodKU != 0 &&
                          DrawCadastralTerritoryMap(
                              CurrentSection().KodKU, imKatastr->size(), maly, nahled ? FNahled->imKU->size() : QSize(),
                              nahled ? &velky : nullptr, nahled ? &FNahled->KatastryUk : nullptr,
                              CurrentSection().KodKURozhodnyProZem, nahled && FNahled->NazvyKatastru);
  // A white picture replaces the small map, and the map window loses its picture and its list of
  // territories, so a click there cannot refer to the previous place.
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

namespace {

// The same condition as in SpoctiPolohu, which chooses the way of pricing. The two have to change
// together, or the text would describe a price found the other way.
bool PodleOdstavcu() {
  return (CurrentSection().Metodika == dpUredni || CurrentSection().Metodika == dpMajetekStatu) &&
         IsDecreeEarlierThan(CurrentSection(), kDecree441of2013);
}

QString Cena(double Hodnota) { return FormatMoney(2, Hodnota) + UnitSuffix(kUnitPerSquareMetre, CurrentSection()); }

// A price by the lettered paragraphs, at 65 % in a detached territory.
QString CenaPodleOdstavce(double Hodnota, int Priznaky, const QString &Odkaz, const QString &Zalomeni,
                          const QString &Pismeno) {
  // The factor is shown and not multiplied in: a price of 100 reads as 100 x 0.65 with the reason
  // behind it.
  if (TerritoryHasReducedPriceFlag(Priznaky))
    return FormatMoney(2, Hodnota) + QStringLiteral(" x ") + Cislo2(0.65) +
           UnitSuffix(kUnitPerSquareMetre, CurrentSection()) + QStringLiteral(" (cena dle ") + Odkaz +
           QStringLiteral(" odst. 1") + Zalomeni + QStringLiteral("písmena ") + Pismeno +
           QStringLiteral(", odloučené katastrální území)");
  return Cena(Hodnota) + QStringLiteral(" (cena dle ") + Odkaz + QStringLiteral(" odst. 1 písmena ") + Pismeno +
         QStringLiteral(" )");
}

} // namespace

// Builds the display from the section alone, so it also serves after loading, clearing and the
// price dialog. The map and the price box are refreshed even without a territory; the information
// text is then emptied.
void TPanelPolohy::ZobrazInformace() {
  edZCStavebnich->setText(Cena(CurrentSection().ZCStavebnich));
  // A missing outline file leaves the map white and names the file.
  const QString mapa = ReadDataFileOrNotice([this] { NakresliMapu(); });
  // The method runs after each change, so the message is added only if it is not there yet.
  if (!mapa.isEmpty() && !laChybiData->text().contains(mapa))
    ZobrazChybu(laChybiData->text().isEmpty() ? mapa : laChybiData->text() + QLatin1Char('\n') + mapa);
  if (CurrentSection().KodKU == 0) {
    meInformace->clear();
    return;
  }
  // The surcharge itself is the chain's; showing a loaded section keeps it.
  double procento = 0;
  QString pripomenuti;
  AgriculturalLandSupplementText(CurrentSection(), CurrentSection().PriznakyKU, procento, pripomenuti);
  const QString odkaz =
      GetLegalReferencePrefix(CurrentSection()) + GetParagraphNumber(CurrentSection(), kBuildingLandKind);
  QString pozemky;
  // The order of the branches matters, as the later ones rely on what the earlier ones ruled out.
  // A listed price of 1500 with an adjusted price of 0 passes the second test and reaches the
  // third, which shows the 1500 and asks for the remaining characteristics. The fourth is left
  // with a zero price by paragraphs although the neighbours are known.
  if (CurrentSection().ZCStavebnich == 0 && PodleOdstavcu() && !VyjmenovaneObce.ZnameSousedy)
    pozemky = QStringLiteral("Odstavec základní ceny stavebních pozemků nelze z dat programu určit, zadejte cenu "
                             "ručně.");
  else if (CurrentSection().ZCStavebnich == 0 && !PodleOdstavcu() && CurrentSection().ZCVyjmenovane == 0)
    // The listed price the place needs is missing (the user was told which).
    pozemky = QStringLiteral("Základní cena stavebních pozemků není pro toto území stanovena.");
  else if (CurrentSection().ZCStavebnich == 0 && !PodleOdstavcu())
    // Supported, but the adjustment waits for characteristics still unchosen.
    pozemky = QStringLiteral("Základní cena stavebních pozemků\t\t\t") + Cena(0) + QStringLiteral(" (vyjmenovaná ") +
              Cena(CurrentSection().ZCVyjmenovane) +
              QStringLiteral(", upravená se určí po volbě všech znaků v dialogu ZC stavebních pozemků)");
  else if (CurrentSection().ZCStavebnich == 0)
    pozemky = QStringLiteral("Zjištění základních cen stavebních pozemků ") + odkaz +
              QStringLiteral(" není pro tuto vyhlášku podporováno...");
  else if (!PodleOdstavcu())
    pozemky = QStringLiteral("Základní cena stavebních pozemků\t\t\t") + Cena(CurrentSection().ZCStavebnich);
  else
    pozemky = QStringLiteral("Základní cena stavebních pozemků\t\t\t") +
              CenaPodleOdstavce(CurrentSection().ZCStavebnich, CurrentSection().PriznakyKU, odkaz,
                                QStringLiteral("\n\t\t\t\t\t\t"), CurrentSection().ZCPismeno);
  // A date supplied by DatumObyvatelMimoEdici takes precedence; the fixed date of 1999 is used for
  // edition 0 and the lexicon of 2000. Both are marked with "(!)", other editions show the count
  // without a date.
  const bool stary = CurrentSection().Lexikon == 0 || CurrentSection().Lexikon == kLexikon2000;
  const QString datum = DatumObyvatelMimoEdici(Lexikon, CurrentSection().Lexikon);
  QString obyvatel =
      (!datum.isEmpty() ? QStringLiteral("Počet obyvatel k %1 (!)\t\t\t\t").arg(datum)
       : stary          ? QStringLiteral("Počet obyvatel k 1.1.1999 (!)\t\t\t\t")
                        : QStringLiteral("Počet obyvatel\t\t\t\t\t")) +
      (CurrentSection().PocetObyvatel > 0 ? QLocale(QLocale::Czech).toString(CurrentSection().PocetObyvatel)
                                          : kNeuvedeno);
  // 0 means no limit is near, so the note is added just for a count close to a band's edge, where
  // a small difference would change the band.
  if (const int hranice = BlizkaHranicePasma(CurrentSection().PocetObyvatel, HranicePasem()))
    obyvatel += QStringLiteral(" - blízko hranice pásma %1 obyvatel: pásmo závisí na počtu obyvatel ke dni ocenění, "
                               "ověřte jej !")
                    .arg(QLocale(QLocale::Czech).toString(hranice));
  meInformace->setPlainText(obyvatel + QLatin1Char('\n') + pozemky + QLatin1Char('\n') +
                            QStringLiteral("Průměrná základní cena zemědělských pozemků\t\t") +
                            Cena(CurrentSection().PrumZCZem) + QStringLiteral("\n\n") +
                            pripomenuti.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// Joins the general limits with those of the district's Kp rows. The rows are read from the list
// on screen, so it has to be filled first; an empty district adds nothing.
QVector<int> TPanelPolohy::HranicePasem() const {
  QVector<int> hranice = HranicePasemObyvatel();
  // The bands of the district's Kp rows.
  const QString okres = OkresKp(CurrentSection().NazevOkresu);
  for (int i = 0; i < cbOblastKp->count() && !okres.isEmpty(); ++i) {
    const QString radek = cbOblastKp->itemText(i);
    // A cheap test of the beginning of the row, which spares parsing the rows of other districts.
    if (!MayBeginWithName(radek, okres))
      continue;
    const TPopulationBand p = ParsePopulationBand(radek);
    if (p.Upper > 0 && SameNameIgnoringBlanks(p.Name, okres))
      PridejHranicePasma(p.Lower, p.Upper, hranice);
  }
  return hranice;
}

// Text for a territory pointed at in the map window, given by its index in the data and not by its
// code. It computes through SpoctiPolohu and leaves the section unchanged; the warnings are not
// shown. An index out of range gives an empty text, and a territory without a municipality throws.
QString TPanelPolohy::InformaceOKatastru(int Katastr) {
  const TKatastryCR &data = KatastryCR();
  if (Katastr < 0 || Katastr >= data.Katastry.size())
    return {};
  const TKatastrCR &katastr = data.Katastry[Katastr];
  const TPolozkaLexikon &obec = Lexikon.Polozky[Lokalizuj(katastr.KodKU, Lexikon, QString::number(katastr.KodKU)).Obec];
  QString text =
      QStringLiteral("Obec: ") + obec.NazevObce + QStringLiteral("\r\nKatastrální území: ") + katastr.NazevKatastru;
  // A broker's opinion has no decree prices to show.
  if (CurrentSection().Metodika != dpMakler) {
    // The last argument is false because the stored price belongs to the section's territory,
    // which need not be this one.
    const THodnotyPolohy h = SpoctiPolohu(katastr.KodKU, QString::number(katastr.KodKU), false);
    const QString odkaz = QStringLiteral("§") + GetParagraphNumber(CurrentSection(), kBuildingLandKind);
    QString pozemky;
    if (h.ZCStavebnich == 0 && !h.PodleOdstavcu && h.Vyjmenovana.Cena == 0)
      pozemky = QStringLiteral("Základní cena stavebních pozemků není pro toto území stanovena.");
    else if (h.ZCStavebnich == 0)
      pozemky = QStringLiteral("Zjištění základních cen stavebních pozemků ") + odkaz +
                QStringLiteral(" není pro tuto vyhlášku podporováno");
    else if (IsDecreeAtLeast(CurrentSection(), kDecree441of2013))
      pozemky = QStringLiteral("Základní cena vyjmenovaná stavebních pozemků: ") + Cena(h.Vyjmenovana.Cena);
    else
      pozemky = QStringLiteral("Základní cena stavebních pozemků: ") +
                CenaPodleOdstavce(h.ZCStavebnich, h.Priznaky.Priznaky, odkaz, QStringLiteral(" "), h.Odstavce.Odstavec);
    double procento = 0;
    QString pripomenuti;
    AgriculturalLandSupplementText(CurrentSection(), h.Priznaky.Priznaky, procento, pripomenuti);
    const QString datum = DatumObyvatelMimoEdici(Lexikon, CurrentSection().Lexikon);
    text += (!datum.isEmpty() ? QStringLiteral("\r\nPočet obyvatel k %1 (!): ").arg(datum)
             : IsDecreeAtLeast(CurrentSection(), kDecree127of1999)
                 ? QStringLiteral("\r\nPočet obyvatel: ")
                 : QStringLiteral("\r\nPočet obyvatel k 1.1.1999 (!): ")) +
            (obec.ZnamyPocetObyvatel() ? QString::number(obec.ObyvatelCelkem) : kNeuvedeno) +
            QStringLiteral("\r\n\r\n") + pozemky + QStringLiteral("\r\n") +
            QStringLiteral("Průměrná základní cena zemědělských pozemků: ") + Cena(h.PrumZCZem) +
            QStringLiteral("\r\n\r\n") + pripomenuti;
  }
  return text.replace(QLatin1Char('\t'), QLatin1Char(' '));
}

// The searches share one remembered text: what was typed for a municipality is offered again when
// searching for a territory. It is replaced only after confirming, so a cancelled dialog keeps the
// last one.
bool TPanelPolohy::ZadejHledany(const QString &Titulek, const QString &Vyzva, QString &Text) {
  Text = HledanyText;
  if (!ZadejText(Titulek, Vyzva, Text))
    return false;
  HledanyText = Text;
  return true;
}

// Common search for lists whose entries are all loaded. The texts are in upper case and in the
// same order as the entries, so the index found is also the index to select. The search is given
// the current position. Without a match the selection stays and Zmena is not called.
void TPanelPolohy::HledejVSeznamu(QComboBox *Combo, const QString &Titulek, const QString &Vyzva,
                                  const QString &Nenalezeno, const std::function<void()> &Zmena) {
  QString text;
  if (!ZadejHledany(Titulek, Vyzva, text))
    return;
  QStringList texty;
  texty.reserve(Combo->count());
  for (int i = 0; i < Combo->count(); ++i)
    texty << Combo->itemText(i).toUpper();
  const int i = NajdiVTextech(texty, text, Combo->currentIndex());
  if (i < 0) {
    ShowMessageDlg(Nenalezeno, mtInformation, MsgButtons({mbOK}));
    return;
  }
  {
    const QSignalBlocker blokovat(Combo);
    Combo->setCurrentIndex(i);
  }
  // Setting the index from code does not emit activated, so the handler that a choice by hand
  // would start is called here.
  Zmena();
  Zablikej();
}

void TPanelPolohy::btHledejOkresClick() {
  HledejVSeznamu(cbOkresy, QStringLiteral("Název okresu"), QStringLiteral("Vyhledat název okresu:"),
                 QStringLiteral("\rOkres nenalezen ..."), [this] { cbOkresyChanged(); });
}

void TPanelPolohy::btOblastKpClick() {
  // A click on this button need not bring the focus to the list, so the old area is noted here;
  // cbOblastKpChanged would otherwise compare with an outdated one.
  Puvodni = cbOblastKp->currentIndex();
  HledejVSeznamu(cbOblastKp, QStringLiteral("Oblast"), QStringLiteral("Vyhledat oblast:"),
                 QStringLiteral("\rOblast nenalezena..."), [this] { cbOblastKpChanged(); });
}

// Searches the municipalities of the chosen district first and the whole lexicon after that. A
// match may lie in another district, so both upper lists are set to it before cbObceChanged
// continues with the territories.
void TPanelPolohy::btHledejObecClick() {
  QString text;
  if (!ZadejHledany(QStringLiteral("Název obce"), QStringLiteral("Vyhledat název obce:"), text))
    return;
  // One text for each lexicon entry in the same order, so an index found here can be used directly
  // in Lexikon.Polozky.
  QStringList texty;
  texty.reserve(Lexikon.Polozky.size());
  for (const TPolozkaLexikon &p : std::as_const(Lexikon.Polozky))
    texty << Polozka(p.ZUJ, p.NazevObce).toUpper();
  int i = -1;
  if (HledatVObcich) {
    // The district's municipalities first, after the one selected.
    const QString hledany = text.toUpper();
    // Starts behind the selected municipality, so repeating the same text moves on to the next
    // match. When the rest of the district has none, HledatVObcich is switched off until the
    // button gets the focus again, and the lexicon is searched.
    for (int j = cbObce->currentIndex() + 1; j < cbObce->count() && i < 0; ++j)
      if (cbObce->itemText(j).toUpper().contains(hledany))
        i = int(texty.indexOf(cbObce->itemText(j).toUpper()));
    if (i < 0)
      HledatVObcich = false;
  }
  if (i < 0)
    i = NajdiVTextech(texty, text, Lexikon.Index(Kod(cbObce)));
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
  Zablikej();
}

void TPanelPolohy::btHledejKatastrClick() {
  QString text;
  if (!ZadejHledany(QStringLiteral("Název katastru"), QStringLiteral("Vyhledat název katastru:"), text))
    return;
  const TKatastryCR &data = KatastryCR();
  // Covers the whole country, not just the chosen municipality. VyberKU therefore sets the
  // district and municipality to the territory found.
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
  Zablikej();
}

void TPanelPolohy::btZCStavebnihoClick() {
  // The dialog works on a copy and changes the adjustments and Overeno in it through references.
  // The copy is stored after the dialog returns, together with the resulting price, and the
  // display is then built from the stored section.
  TDataOddilu oddil = CurrentSection();
  oddil.ZCStavebnich = ZobrazZCStavebniho(cbObce->currentText(), oddil.NazevVyjmenovane, oddil.ZCVyjmenovane,
                                          oddil.PouzitUpravy, oddil.UpravyZCStavebnich, oddil.Overeno);
  SetCurrentSection(oddil);
  ZobrazInformace();
}

void TPanelPolohy::btPortalObceClick() { OtevriPortaly(cbObce->currentText()); }

void TPanelPolohy::edK5Changed() {
  bool ok = false;
  const double k5 = QLocale(QLocale::Czech).toDouble(edK5->text().trimmed(), &ok);
  // Both decimal marks are accepted: "1,05" is read by the Czech locale, and "1.05", which that
  // refuses, by the second attempt. A text that is no number leaves the section unchanged.
  const double hodnota = ok ? k5 : edK5->text().trimmed().toDouble(&ok);
  if (!ok)
    return;
  QString zprava;
  // Equal limits mean a fixed value, which gets its own message. With both limits at 1, typing
  // 1.05 reports the set value and not a maximum.
  if (FloatsEqual(K5.Od, K5.Do) && FloatsDiffer(hodnota, K5.Do))
    zprava = QStringLiteral("\rHodnota polohového koeficientu K5 je stanovena na %1 !").arg(Cislo2(K5.Do));
  else if (FloatGreater(hodnota, K5.Do))
    zprava = QStringLiteral("\rMaximální hodnota polohového koeficientu K5 je stanovena na %1 !").arg(Cislo2(K5.Do));
  else if (FloatLess(hodnota, K5.Od))
    zprava = QStringLiteral("\rMinimální hodnota polohového koeficientu K5 je stanovena na %1 !").arg(Cislo2(K5.Od));
  // The typed value is stored even outside the range, and the message and the returned focus ask
  // the user to reconsider. ZmenaKU, by contrast, corrects K5 itself when a territory is applied.
  ChangeCurrentSection([&](TDataOddilu &s) { s.K5 = hodnota; });
  if (!zprava.isEmpty()) {
    ShowMessageDlg(zprava, mtWarning, MsgButtons({mbOK}));
    edK5->setFocus();
  }
}
