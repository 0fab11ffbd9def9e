/*
 * Runs the market comparison window for a house, a piece of land or a flat, with texts and
 * variants taken from FClen. One sample at a time is on screen, the one whose id is in
 * FAktivniVzorek; cbNazevVzorku holds the names together with the ids. Switching samples stores
 * the window, moves the id and loads again, in that order. Each sample also has a pair of columns
 * in the factor table, kept in the order of the list, and sgCeny repeats those columns. Edits lead
 * to CenyVzorku, which estimates the value from both grids and stays idle until the window is set
 * up.
 */
#include "items/market/uTrzniPorovnavaci.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/uPredpisy.h"
#include "engine/market/uPorovnaniVzorku.h"
#include "items/framework/uDialogy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uKomentarOkno.h"
#include "items/framework/uTabulka.h"
#include "items/market/fmVymery.h"
#include "items/market/frTrzniHodnota.h"
#include "items/market/frTrzniPorovnavaci.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unStrazce.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unBarvy.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/helpers/uCenotvorneFaktoryWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Columns 0 and 1 hold the group and the factor. Sample i, counted from 0, takes column 2 + 2 * i
// for its percentages and the next one for its descriptions, so the third sample has columns 6 and
// 7.
constexpr int kPrvniSloupecVzorku = 2;
constexpr int kSirkaVzorku = 80;
constexpr int kSirkaFaktoru = 170;
constexpr TColor kBarvaVzorku = 0xC0DCC0;

const QString kTextTrzniHodnota = QString::fromUtf8(
    "Odhad tržní hodnoty nemovitosti je založen na porovnání se vzorky nemovitostí, které jsou s\u00A0ní srovnatelné, "
    "nacházejí se ve stejné lokalitě a\u00A0jejichž tržní hodnota je známa (nebo ji lze odvodit z nabídkové ceny).");
const QString kTextVarovani = QStringLiteral(
    "Pro potřeby ocenění je nutné používat pouze ty vzorky nemovitostí, které se typem, velikostí a vybavením "
    "maximálně přibližují oceňované nemovitosti a které se nacházejí ve stejné lokalitě !");
const QString kTextFaktory = QStringLiteral(
    "Kladná hodnota faktoru udává, že vzorek je v daném ohledu kvalitnější než oceňovaná nemovitost, záporná hodnota "
    "označuje nižší kvalitu oproti oceňované nemovitosti.");

const QColor kOranzova(0xFF, 0xA5, 0x00);
const QColor kCervena(0xFF, 0x00, 0x00);

// Paints over what the grid has already drawn in the cell, so the text has to be drawn again. The
// fill stops one pixel short at the right and the bottom to leave the grid lines visible.
void ZvyrazniBunku(QPainter &Canvas, const QRect &Rect, const QColor &Barva, const QString &Text, int Odsazeni) {
  Canvas.fillRect(Rect.adjusted(0, 0, -1, -1), Barva);
  Canvas.drawText(Rect.adjusted(Odsazeni, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, Text);
}

QLabel *Pruh(const QString &Text, const char *Name) {
  auto *label = Vytvor<QLabel>(Name, Text);
  label->setWordWrap(true);
  label->setFrameShape(QFrame::StyledPanel);
  return label;
}

const QString kTitulekNapovedy = QStringLiteral("Popis cenotvorného faktoru a jeho doporučené rozpětí");

// The lowest byte is written first, so 0x0000FF becomes #ff0000. The padding to two digits
// matters: a component below 16 would otherwise shorten the colour and shift the rest.
QString BarvaPozadi(TColor Barva) {
  // TColor is blue-green-red.
  return QStringLiteral("background-color: #%1%2%3;")
      .arg(Barva & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((Barva >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
      .arg((Barva >> 16) & 0xFF, 2, 16, QLatin1Char('0'));
}

struct TVzorekSeznamu {
  QString Nazev;
  int Id;
};

// Copies the names and ids out of the list, so that SeradVzorky can clear the list and fill it
// again in a new order.
std::vector<TVzorekSeznamu> Vzorky(const TComboBoxV &Combo) {
  std::vector<TVzorekSeznamu> vzorky;
  for (int i = 0; i < Combo.count(); ++i)
    vzorky.push_back({Combo.itemText(i), Combo.Objects(i)});
  return vzorky;
}

} // namespace

// Creates the controls of all variants, places them on the pages and connects the handlers.
// Default values come later, in FormCreate. Until that has finished, FVytvoreno keeps the change
// handlers connected here from starting an estimate.
TOknoTrzniPorovnavaci::TOknoTrzniPorovnavaci(const TClenTrzni &Clen, QWidget *parent)
    : TOknoPolozkyOceneni(QString::fromUtf8(Clen.Titulek), parent), FClen(Clen) {
  // The + 1 skips the first character of the class name, so Trida must not be empty.
  setObjectName(QString::fromLatin1(Clen.Trida + 1));
  SizeableBorder = true;
  resize(820, 1010);
  PageControl1->setTabText(0, QString::fromUtf8(Clen.PrvniStranka));

  // The valued property.
  edNazev = Vytvor<QLineEdit>("edNazev");
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->setMaximumWidth(110);
  edPodil->Kontrola = NeplatnyPodil;
  TrzniHodnota = Vytvor<TTrzniHodnota>("TrzniHodnota");
  TrzniHodnota->laHodnota->setText(QString::fromUtf8(Clen.PopisekHodnoty));
  paZadneVzorky = Vytvor<QWidget>("paZadneVzorky");
  ipZadnyVzorek = Pruh(QStringLiteral("Nejsou zadány vzorky pro porovnání !"), "ipZadnyVzorek");
  auto *zadne = new QHBoxLayout(paZadneVzorky);
  zadne->setContentsMargins(0, 0, 0, 0);
  zadne->addWidget(ipZadnyVzorek, 1);
  btServer = Vytvor<QPushButton>("btServer", QStringLiteral("Načíst vzorky z realitních portálů"));
  cbPodrobne = Vytvor<QCheckBox>("cbPodrobne", QStringLiteral("Podrobné porovnání vzorků"));
  QWidget *objekt = nullptr;
  QWidget *vzorek = nullptr;
  // Creates one pair of frames, one for the valued property and one for the active sample. Later
  // code finds out which variant it has by testing Stavba, Pozemek and Byt, or their sample
  // counterparts, for null.
  switch (Clen.Ramec) {
  case TClenTrzni::rDum:
    objekt = Stavba = Vytvor<TFormularDumTrzniPorovnavaci>("Stavba");
    vzorek = VzorekDum = Vytvor<TFormularDumTrzniPorovnavaci>("Vzorek");
    break;
  case TClenTrzni::rPozemek:
    objekt = Pozemek = Vytvor<TFormularPozemekTrzniPorovnavaci>("Pozemek");
    vzorek = VzorekPozemek = Vytvor<TFormularPozemekTrzniPorovnavaci>("Vzorek");
    break;
  case TClenTrzni::rByt:
    objekt = Byt = Vytvor<TFormularBytTrzniPorovnavaci>("Byt");
    vzorek = VzorekByt = Vytvor<TFormularBytTrzniPorovnavaci>("Vzorek");
    break;
  }
  auto *hlavicka = new QWidget;
  TRadkyFormulare(hlavicka)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Radek(QStringLiteral("Vlastnický podíl"), {edPodil, {btServer, 1, Qt::AlignRight}})
      .Radek({{TrzniHodnota, 4}})
      .Radek({{cbPodrobne, 4}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(hlavicka);
  stranka->addWidget(paZadneVzorky);
  stranka->addWidget(objekt, 1);

  // The active sample.
  tsVzorek = PridejStranku("tsVzorek", QStringLiteral("Vzorek pro porovnání (dosud nezadán)"));
  tsPopisVzorku = PridejStranku("tsPopisVzorku", QStringLiteral("Popis vzorku"));
  PopisVzorku = PridejPopis(tsPopisVzorku, "PopisVzorku");
  gbVzorek = Vytvor<QWidget>("gbVzorek");
  cbNazevVzorku = Vytvor<TComboBoxV>("cbNazevVzorku");
  cbNazevVzorku->setMinimumWidth(160);
  edNazevVzorku = Vytvor<QLineEdit>("edNazevVzorku");
  btPridatVzorek = Vytvor<QPushButton>("btPridatVzorek", QStringLiteral("Přidat vzorek"));
  btOdebratVzorek = Vytvor<QPushButton>("btOdebratVzorek", QStringLiteral("Odebrat"));
  sbVzad = IkonoveTlacitko(this, QStyle::SP_ArrowLeft);
  sbVzad->setObjectName(QStringLiteral("sbVzad"));
  sbVzad->setToolTip(QString::fromUtf8(Clen.PredchoziVzorek));
  sbVpred = IkonoveTlacitko(this, QStyle::SP_ArrowRight);
  sbVpred->setObjectName(QStringLiteral("sbVpred"));
  sbVpred->setToolTip(QString::fromUtf8(Clen.DalsiVzorek));
  auto *radekVzorku = new QHBoxLayout(gbVzorek);
  radekVzorku->setContentsMargins(2, 2, 2, 2);
  for (QWidget *w :
       std::initializer_list<QWidget *>{sbVzad, cbNazevVzorku, sbVpred, edNazevVzorku, btPridatVzorek, btOdebratVzorek})
    radekVzorku->addWidget(w);
  radekVzorku->addStretch(1);

  paVzorekData = Vytvor<QWidget>("paVzorekData");
  edNabidkovaCena = Vytvor<TEditV>("edNabidkovaCena");
  edNabidkovaCena->setMaximumWidth(120);
  edUprava = Vytvor<TEditV>("edUprava");
  edUprava->setMaximumWidth(60);
  // The adjustment is a percentage of the offered price, and -100 already takes the whole price
  // away. edUpravaExit checks the same limit before anything is computed.
  edUprava->Min = -100;
  udNahoru = IkonoveTlacitko(this, QStyle::SP_ArrowUp);
  udDolu = IkonoveTlacitko(this, QStyle::SP_ArrowDown);
  cbIdentifikace = Vytvor<TComboBoxV>("cbIdentifikace");
  cbIdentifikace->setEditable(true);
  cbIdentifikace->setMinimumWidth(200);
  btWww = Vytvor<QPushButton>("btWww", QString::fromUtf8(Clen.TlacitkoWww));
  cbVaha = Vytvor<QComboBox>("cbVaha");
  for (int v = 1; v <= 5; ++v)
    cbVaha->addItem(QString::number(v));
  cbVaha->setToolTip(
      QStringLiteral("Čím vyšší je váha vzorku, tím více vzorek ovlivňuje konečný odhad tržní hodnoty."));
  btKomentarVahy = Vytvor<QPushButton>("btKomentarVahy", QStringLiteral("Komentář"));
  edTypCeny = Vytvor<QLineEdit>("edTypCeny");
  edTypCeny->setMaximumWidth(140);
  TRadkyFormulare(paVzorekData)
      .Radek(QStringLiteral("Datový server"), {{cbIdentifikace, 3}, btWww})
      .Radek(QStringLiteral("Typ ceny"), {edTypCeny, edNabidkovaCena, new QLabel(QStringLiteral("Kč"))})
      .Radek(QStringLiteral("Úprava na reálnou cenu"),
             {edUprava, Vedle({udNahoru, udDolu, new QLabel(QStringLiteral("%"))})})
      .Radek(QStringLiteral("Váha vzorku"), {cbVaha, btKomentarVahy})
      .Mrizka()
      ->setColumnStretch(4, 1);
  auto *strankaVzorku = new QVBoxLayout(tsVzorek);
  strankaVzorku->addWidget(gbVzorek);
  strankaVzorku->addWidget(paVzorekData);
  strankaVzorku->addWidget(vzorek, 1);

  // The factors under the pages.
  paFaktory = Vytvor<QWidget>("paFaktory");
  TabulkaFaktory = Vytvor<TTabulka>("TabulkaFaktory");
  cbSkupina = Vytvor<TComboBoxV>("cbSkupina", TabulkaFaktory);
  FillFactorGroupItems(cbSkupina);
  btNapoveda = Vytvor<QToolButton>("btNapoveda", TabulkaFaktory);
  btNapoveda->setText(QStringLiteral("?"));
  btNapoveda->setFixedWidth(22);
  btNapoveda->setToolTip(kTitulekNapovedy);
  btPopis = Vytvor<QPushButton>("btPopis", QStringLiteral("Popis"));
  btZduvodneni = Vytvor<QPushButton>("btZduvodneni", QStringLiteral("Zdůvodnění"));
  sgCeny = Vytvor<TStringGridV>("sgCeny");
  // The price grid is a single row under the factor table. Its own scroll bar gets no height
  // because it is moved by the table's bar, connected below; this keeps a sample's estimate under
  // its percentages.
  sgCeny->setFixedHeight(sgCeny->DefaultRowHeight() + 6);
  sgCeny->horizontalScrollBar()->setStyleSheet(QStringLiteral("height: 0px;"));
  btVychoziFaktory = Vytvor<QPushButton>("btVychoziFaktory", QStringLiteral("Nastavit výchozí faktory"));
  ipFaktory = Pruh(kTextFaktory, "ipFaktory");
  ipTrzniHodnota = Pruh(kTextTrzniHodnota, "ipTrzniHodnota");
  ipVarovani = Pruh(kTextVarovani, "ipVarovani");
  auto *faktory = new QVBoxLayout(paFaktory);
  faktory->setContentsMargins(2, 2, 2, 2);
  faktory->addWidget(TabulkaFaktory, 1);
  faktory->addWidget(sgCeny);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addWidget(btVychoziFaktory);
  tlacitka->addWidget(btPopis);
  tlacitka->addWidget(btZduvodneni);
  tlacitka->addStretch(1);
  faktory->addLayout(tlacitka);
  faktory->addWidget(ipFaktory);
  faktory->addWidget(ipTrzniHodnota);
  faktory->addWidget(ipVarovani);
  // The factors go into the window's layout below the pages and not onto a page, because the page
  // of the valued property and that of the sample share them. NastavPanelyStranky decides when
  // they show.
  layout()->addWidget(paFaktory);

  // The factor table: the group and the factor, then a pair per sample.
  TStringGridV *grid = TabulkaFaktory->sgTabulka;
  grid->SetColCount(2);
  grid->SetRowCount(2);
  grid->SetCells(0, 0, QStringLiteral("Skup."));
  grid->SetCells(1, 0, QStringLiteral("Cenotvorný faktor"));
  grid->SetColWidths(0, 35);
  grid->SetColWidths(1, kSirkaFaktoru);
  TabulkaFaktory->Kontrolni = 0;
  TabulkaFaktory->PridejPrvek(0, cbSkupina, false, nullptr);
  TabulkaFaktory->PridejPrvek(1, btNapoveda, false, nullptr);
  TabulkaFaktory->setMinimumHeight(170);
  TabulkaFaktory->btVlozit->setText(QStringLiteral("Vložit faktor"));
  TabulkaFaktory->btObebrat->setText(QStringLiteral("Odebrat faktor"));
  connect(grid->horizontalScrollBar(), &QScrollBar::valueChanged, sgCeny->horizontalScrollBar(), &QScrollBar::setValue);
  // Inserting and removing go through this window first, because its grid has no spare row at the
  // end and must keep at least one factor.
  TabulkaFaktory->OnVlozitKlik = [this](QObject *Sender) { VlozitFaktor(Sender); };
  TabulkaFaktory->OnObebratKlik = [this](QObject *Sender) { OdebratFaktor(Sender); };
  TabulkaFaktory->OnOdebratRadekPo = [this](QObject *) {
    // The grid holds the factors alone: the row emptied at the end goes.
    TStringGridV *g = TabulkaFaktory->sgTabulka;
    g->SetRowCount(g->RowCount() - 1);
    // The row count has just dropped, so the row for the cell controls is limited to the last one
    // left. Removing the last of five rows, row 4, moves them to row 3.
    TabulkaFaktory->PresunPrvky(std::min(g->Row(), g->RowCount() - 1));
    CenyVzorku(true);
  };
  // A percentage typed into the table shows in the samples' estimates at
  // once: moving to another cell recomputes, leaving the table also stores.
  grid->OnSelectCell = [this](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
    TStringGridV *g = TabulkaFaktory->sgTabulka;
    // The value is read before the frame's own handler runs and compared with the same cell
    // afterwards. Only a real change starts an estimate, so walking through the table with the
    // arrow keys costs nothing.
    const double pred = g->Values(g->Col(), g->Row());
    TabulkaFaktory->sgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
    if (CanSelect && g->Values(g->Col(), g->Row()) != pred)
      CenyVzorku(false);
  };
  grid->OnExit = [this](QObject *Sender) {
    TabulkaFaktory->sgTabulkaExit(Sender);
    // The grid can lose the focus to a control that still belongs to it. The estimate with storing
    // waits until the grid is no longer active at all.
    if (!TabulkaFaktory->sgTabulka->Aktivni())
      CenyVzorku(true);
  };
  // A percentage far from 0 and a value far from the mean stand out.
  const auto kresliFaktor = grid->OnDrawCell;
  grid->OnDrawCell = [this, kresliFaktor](QObject *Sender, int ACol, int ARow, const QRect &Rect, QPainter &Canvas) {
    if (kresliFaktor)
      kresliFaktor(Sender, ACol, ARow, Rect, Canvas);
    TStringGridV *g = TabulkaFaktory->sgTabulka;
    // Skips the header row, the factor columns and the description column of each pair; only even
    // offsets from the first sample column hold percentages.
    if (ARow < 1 || ACol < kPrvniSloupecVzorku || (ACol - kPrvniSloupecVzorku) % 2 != 0)
      return;
    // The size counts, not the sign: 10 stays plain, 12 is orange and -16 is red.
    const double procenta = std::fabs(g->Values(ACol, ARow));
    if (procenta > 10)
      ZvyrazniBunku(Canvas, Rect, procenta > 15 ? kCervena : kOranzova, g->Cells(ACol, ARow), 2);
  };
  sgCeny->OnDrawCell = [this](QObject *, int ACol, int, const QRect &Rect, QPainter &Canvas) {
    const QString text = sgCeny->Cells(ACol, 0);
    // The marks inside the text choose the colour: (-) alone gives orange, and (-) together with
    // (!) gives red. A text without (-) stays as the grid drew it.
    if (ACol < kPrvniSloupecVzorku || !text.contains(QStringLiteral("(-)")))
      return;
    QString bezZnacek = text;
    // The marks only carry the state of the cell and are left out of the drawn text; the stored
    // cell text keeps them.
    bezZnacek.remove(QStringLiteral(" (!)")).remove(QStringLiteral(" (-)"));
    ZvyrazniBunku(Canvas, Rect, text.contains(QStringLiteral("(!)")) ? kCervena : kOranzova, bezZnacek, 3);
  };

  // Handlers.
  connect(btPridatVzorek, &QPushButton::clicked, this, Akce([this] { btPridatVzorekClick(); }));
  connect(btOdebratVzorek, &QPushButton::clicked, this, Akce([this] { btOdebratVzorekClick(); }));
  connect(sbVpred, &QToolButton::clicked, this, Akce([this] { sbVpredClick(); }));
  connect(sbVzad, &QToolButton::clicked, this, Akce([this] { sbVzadClick(); }));
  connect(udNahoru, &QToolButton::clicked, this, Akce([this] { udUpravaClick(1); }));
  connect(udDolu, &QToolButton::clicked, this, Akce([this] { udUpravaClick(-1); }));
  connect(btVychoziFaktory, &QPushButton::clicked, this, Akce([this] { btVychoziFaktoryClick(); }));
  connect(btNapoveda, &QToolButton::clicked, this, Akce([this] { btNapovedaClick(); }));
  connect(btWww, &QPushButton::clicked, this, Akce([this] { btWwwClick(); }));
  connect(btKomentarVahy, &QPushButton::clicked, this,
          Akce([this] { ZobrazKomentar(this, KomentarVahy, QStringLiteral("Text")); }));
  connect(btPopis, &QPushButton::clicked, this, Akce([this] {
            TStringGridV *g = TabulkaFaktory->sgTabulka;
            // A description belongs to one factor of one sample, so the header row and the first
            // two columns have none. The text lives in the column right of the percentage.
            if (g->Col() < kPrvniSloupecVzorku || g->Row() < 1)
              return;
            QString text = g->Cells(g->Col() + 1, g->Row());
            ZobrazKomentar(this, text, QStringLiteral("Text"));
            g->SetCells(g->Col() + 1, g->Row(), text);
          }));
  connect(btZduvodneni, &QPushButton::clicked, this, Akce([this] {
            // The reasoning for a sample's estimate is kept in sgCeny in the same way, in the
            // column right of the estimate.
            if (sgCeny->Col() < kPrvniSloupecVzorku)
              return;
            QString text = sgCeny->Cells(sgCeny->Col() + 1, 0);
            ZobrazKomentar(this, text, QStringLiteral("Text"));
            sgCeny->SetCells(sgCeny->Col() + 1, 0, text);
          }));
  connect(cbPodrobne, &QCheckBox::clicked, this, Akce([this] {
            NastavPanelyStranky();
            CenyVzorku(true);
          }));
  connect(cbVaha, &QComboBox::activated, this, Akce([this] { CenyVzorku(true); }));
  connect(edNazevVzorku, &QLineEdit::editingFinished, this, Akce([this] { edNazevVzorkuExit(); }));
  // Each keystroke only refreshes the caption of the sample's page. The name itself is checked and
  // taken over when the editing finishes.
  connect(edNazevVzorku, &QLineEdit::textChanged, this, [this] { edNazevVzorkuChange(); });
  cbNazevVzorku->OnChanged = [this](QObject *) { RunShowingException([this] { cbNazevVzorkuChanged(); }); };
  connect(cbNazevVzorku, &QComboBox::activated, this, Akce([this] { cbNazevVzorkuChanged(); }));
  connect(cbIdentifikace, &QComboBox::activated, this, Akce([this] { cbIdentifikaceChange(true); }));
  edUprava->OnChanged = [this](QObject *) { RunShowingException([this] { edUpravaExit(); }); };
  edNabidkovaCena->OnChanged = [this](QObject *) { RunShowingException([this] { CenyVzorku(true); }); };
  connect(PageControl1, &QTabWidget::currentChanged, this,
          [this] { RunShowingException([this] { pcFormularChange(true); }); });
  TrzniHodnota->cbOperace->OnChanged = [this](QObject *) {
    RunShowingException([this] {
      TrzniHodnota->cbOperaceChange();
      CenyVzorku(true);
    });
  };
  const auto prepocet = [this] { RunShowingException([this] { CenyVzorku(true); }); };
  if (Stavba) {
    Stavba->OnZmena = prepocet;
    VzorekDum->OnZmena = prepocet;
    // The choice to deduct the land is made once, on the valued property, and copied to the
    // sample's frame so that both are computed alike. The land columns of the sample have to
    // follow it.
    connect(Stavba->cbOdcitatPozemek, &QCheckBox::toggled, this, [this](bool Checked) {
      VzorekDum->cbOdcitatPozemek->setChecked(Checked);
      VzorekDum->NastavSloupcePozemku();
    });
  }
  if (Pozemek) {
    Pozemek->OnZmena = prepocet;
    VzorekPozemek->OnZmena = prepocet;
    connect(Pozemek->cbTypPozemku, &QComboBox::activated, this, Akce([this] { cbTypPozemkuChange(); }));
  }
  if (Byt) {
    Byt->OnZmena = prepocet;
    VzorekByt->OnZmena = prepocet;
  }
  // The valued property's measures by floors of a building or rooms of a flat.
  const QString radky = Byt ? QStringLiteral("Místnost") : QStringLiteral("Podlaží");
  // Only the frames of the valued property get this handler, not those of the samples, because the
  // lists of measures are kept in the table of the item. The rows are called rooms for a flat and
  // floors for a building.
  for (TFormularTrzniPorovnavaci *ramec : std::initializer_list<TFormularTrzniPorovnavaci *>{Stavba, Byt})
    if (ramec)
      ramec->OnVymery = [this, radky](TEditV *Edit, int Ident, const QString &Titulek, const QString &Jednotka) {
        ZobrazVymery(Edit, Ident, Titulek, Jednotka, radky);
      };
}

TOknoTrzniPorovnavaci::~TOknoTrzniPorovnavaci() = default;

// Brings a new window to its starting state. The frames are initialised before their captions and
// ownership lists are adapted to FClen, and the factor table is filled before the controls of the
// samples are refreshed. The sample fields are cleared while no sample is active, so nothing is
// written under an old id.
void TOknoTrzniPorovnavaci::FormCreate() {
  TOknoPolozkyOceneni::FormCreate();
  if (FClen.TitulekMakler && IsBrokerDocument(CurrentSection()))
    setWindowTitle(QString::fromUtf8(FClen.TitulekMakler));
  NavrhniNazev();
  PripravPopis(FClen.Druh);
  PopisVzorku->idObjektu = FClen.Druh;
  FillRealEstatePortalList(*cbIdentifikace);
  switch (FClen.Ramec) {
  case TClenTrzni::rDum:
    Stavba->Init(false);
    VzorekDum->Init(true);
    Stavba->pcDum->setTabText(0, QString::fromUtf8(FClen.StrankaObjektu));
    VzorekDum->pcDum->setTabText(0, QString::fromUtf8(FClen.StrankaVzorku));
    if (FClen.StrankaPozemku) {
      Stavba->pcDum->setTabText(1, QString::fromUtf8(FClen.StrankaPozemku));
      VzorekDum->pcDum->setTabText(1, QString::fromUtf8(FClen.StrankaPozemkuVzorku));
    } else {
      Stavba->pcDum->setTabVisible(1, false);
      VzorekDum->pcDum->setTabVisible(1, false);
    }
    break;
  case TClenTrzni::rPozemek:
    Pozemek->Init(false);
    VzorekPozemek->Init(true);
    Pozemek->pcPozemek->setTabText(0, QString::fromUtf8(FClen.StrankaObjektu));
    VzorekPozemek->pcPozemek->setTabText(0, QString::fromUtf8(FClen.StrankaVzorku));
    break;
  case TClenTrzni::rByt:
    Byt->Init(false);
    VzorekByt->Init(true);
    Byt->pcByt->setTabText(0, QString::fromUtf8(FClen.StrankaObjektu));
    VzorekByt->pcByt->setTabText(0, QString::fromUtf8(FClen.StrankaVzorku));
    break;
  }
  // The rent variant is expected with a building or a flat only: the choice below falls to Byt
  // when there is no Stavba.
  if (FClen.Najem) {
    // The usual rent offers its own kinds of ownership for the valued property.
    TComboBoxV *vlastnictvi = Stavba ? Stavba->cbVlastnictvi : Byt->cbVlastnictvi;
    // Clearing and refilling a list changes its index several times. The signals are blocked so
    // that these steps are not taken for a choice by the user.
    const QSignalBlocker blocker(vlastnictvi);
    vlastnictvi->clear();
    const QStringList polozky =
        Stavba ? QStringList{QStringLiteral("osobní"), QStringLiteral("právnická osoba"), QStringLiteral("jiné")}
               : QStringList{QStringLiteral("osobní"), QStringLiteral("družstevní"), QStringLiteral("jiné")};
    vlastnictvi->addItems(polozky);
    vlastnictvi->setCurrentIndex(0);
  }
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  SetEditNumber(TrzniHodnota->edHodnota, 0, false, 0);
  {
    // The rounding is preset without its signal, then cbOperaceChange is called once to bring the
    // frame in line with it.
    const QSignalBlocker blocker(TrzniHodnota->cbOperace);
    TrzniHodnota->cbOperace->setCurrentIndex(FClen.Zaokrouhleni);
  }
  TrzniHodnota->cbOperaceChange();
  FAktivniVzorek = -1;
  PridavaniVzorku = false;
  VymazVzorek();

  {
    // Filling the grid and moving its controls can look like edits. While this flag is set,
    // CenyVzorku returns at once and SetAktivniVzorek neither stores nor loads.
    const TValueGuard<bool> loading(ItemWindowLoading, true);
    TMarketGridCells faktory(TabulkaFaktory->sgTabulka->Model());
    FillPriceFactorGrid(faktory, CenotvorneFaktory());
    InicializujFaktory();
    TabulkaFaktory->PresunPrvky(1);
  }
  sgCeny->SetCells(1, 0,
                   FClen.Najem ? QStringLiteral("Dílčí odhad obv. nájemného dle vzorku")
                               : QStringLiteral("Dílčí odhad tržní hodnoty dle vzorku"));
  cbPodrobne->setVisible(TrzniPorovnani() && IsBrokerDocument(CurrentSection()));
  ipTrzniHodnota->setVisible(TrzniPorovnani());
  ipVarovani->setVisible(TrzniPorovnani());
  ObnovOvladaniVzorku(-1);
  edNazevVzorkuChange();
  // Has to stay last: from here on every change reported by the frames may start an estimate, and
  // that may store the item.
  FVytvoreno = true;
}

// The detailed comparison is offered only in a broker's document, so a change of method can show
// or hide its box and, with it, the factors. The rent variant has no such choice.
void TOknoTrzniPorovnavaci::ZmenaMetodiky() {
  if (!TrzniPorovnani())
    return;
  cbPodrobne->setVisible(IsBrokerDocument(CurrentSection()));
  NastavPanelyStranky();
}

// Builds the list of factors for the window's variant. For land it depends on FIDFaktoru, where 1
// means farm land and other values building land, so that field must be set before the grid is
// filled from the result.
TCenotvorneFaktory TOknoTrzniPorovnavaci::CenotvorneFaktory() const {
  TCenotvorneFaktory f;
  switch (FClen.Ramec) {
  case TClenTrzni::rDum:
    BuildBuildingPriceFactors(FClen.Najem, f);
    break;
  case TClenTrzni::rByt:
    BuildFlatPriceFactors(FClen.Najem, f);
    break;
  case TClenTrzni::rPozemek:
    if (FIDFaktoru == 1)
      BuildFarmLandPriceFactors(f);
    else
      BuildBuildingLandPriceFactors(f);
    break;
  }
  return f;
}

void TOknoTrzniPorovnavaci::btNapovedaClick() {
  TStringGridV *g = TabulkaFaktory->sgTabulka;
  const int r = g->Row();
  if (r >= 1) {
    // The id of the factor is kept as the numeric value behind its name in column 1, so the match
    // does not depend on the displayed text. A row whose id is not in the current list shows no
    // help.
    const int id = int(g->Values(1, r));
    for (const TCenotvornyFaktor &f : CenotvorneFaktory()) {
      if (f.ID != id)
        continue;
      TUprava popis;
      popis.Typ = utInterval;
      popis.Text = f.Popis;
      // Mez is a fraction and the dialog shows percent: a limit of 0.05 becomes the range from -5
      // to 5.
      popis.Hodnota = -f.Mez * 100;
      popis.Hodnota2 = f.Mez * 100;
      int radek = -1, koef = -1;
      ZobrazOknoUprav({popis}, nullptr, radek, koef, zuProcenta, kTitulekNapovedy, false);
      break;
    }
  }
  g->setFocus();
}

// Returns the sample frame of the window's variant. The flat is the last resort, which is right
// because the constructor creates exactly one of the three.
TFormularTrzniPorovnavaci *TOknoTrzniPorovnavaci::RamecVzorku() const {
  if (VzorekDum)
    return VzorekDum;
  if (VzorekPozemek)
    return VzorekPozemek;
  return VzorekByt;
}

// ---------------------------------------------------------------- samples

int TOknoTrzniPorovnavaci::PocetVzorku() const { return cbNazevVzorku->count(); }
QString TOknoTrzniPorovnavaci::NazevVzorku(int Index) const { return cbNazevVzorku->itemText(Index); }
int TOknoTrzniPorovnavaci::IdVzorku(int Index) const { return cbNazevVzorku->Objects(Index); }

// Sorts the list by name with numbers in natural order, so "2" comes before "10", and equal names
// keep their order. The selection is found again by id, since sorting changes the indexes; an
// unknown AId leaves nothing selected. The signals are blocked because rebuilding the list is not
// a switch of sample.
void TOknoTrzniPorovnavaci::SeradVzorky(int AId) {
  std::vector<TVzorekSeznamu> vzorky = Vzorky(*cbNazevVzorku);
  std::stable_sort(vzorky.begin(), vzorky.end(), [](const TVzorekSeznamu &a, const TVzorekSeznamu &b) {
    return NaturalCompare(a.Nazev, b.Nazev) < 0;
  });
  const QSignalBlocker blocker(cbNazevVzorku);
  cbNazevVzorku->clear();
  int vybrany = -1;
  for (const TVzorekSeznamu &v : vzorky) {
    if (v.Id == AId)
      vybrany = cbNazevVzorku->count();
    cbNazevVzorku->AddObject(v.Nazev, v.Id);
  }
  cbNazevVzorku->setCurrentIndex(vybrany);
}

void TOknoTrzniPorovnavaci::Ulozit() { ::StoreItemWindow(*this, true); }

// Reports the ids of the samples' own tables, which PridejVzorek creates beside the table of the
// item. The list of names is the only source, so a sample taken out of it is no longer reported.
QVector<int> TOknoTrzniPorovnavaci::DalsiTabulky() const {
  QVector<int> vzorky;
  for (int i = 0; i < PocetVzorku(); ++i)
    vzorky.append(IdVzorku(i));
  return vzorky;
}

// Gives the bytes of the item followed by those of the active sample, so edits in either part show
// in the result. With no active sample the base's bytes are the whole result.
QByteArray TOknoTrzniPorovnavaci::UlozeneUdaje() {
  QByteArray udaje = TOknoPolozkyOceneni::UlozeneUdaje();
  if (FAktivniVzorek >= 0) {
    udaje += StoredFieldBytes(PoleVzorku(FClen), this);
    OtevriTabulkuPolozky();
  }
  return udaje;
}

// Creates a table for the sample, adds it to the list, makes it active and empties its fields. A
// name of spaces only counts as empty and is refused, as is a sample beyond the maximum. The
// columns and the estimate come last, once the sample has been stored.
void TOknoTrzniPorovnavaci::PridejVzorek(const QString &AName) {
  // Checked before the table is made, so that a refusal leaves nothing behind.
  if (PocetVzorku() >= kMaximumVzorku)
    throw Exception(QStringLiteral("Je vloženo maximum vzorků !"));
  const QString nazev = AName.trimmed();
  if (nazev.isEmpty())
    throw Exception(QStringLiteral("Neplatný název vzorku !"));
  {
    // While this flag is set, switching the sample does not touch the columns, stores even an item
    // that has no position yet, and does not load the new table, which holds only the section so
    // far.
    const TValueGuard<bool> pridavani(PridavaniVzorku, true);
    TVAIOEngine &engine = DM->IOEngine;
    int pozice = -1;
    int id = 0;
    engine.CreateTable(pozice, id, FClen.DruhVzorku);
    engine.WriteInteger(kItemSectionIdent, VCastiPosudku());
    engine.WriteTable(pozice);
    cbNazevVzorku->AddObject(nazev, id);
    SeradVzorky(id);
    cbNazevVzorkuChanged();
    // The fields are cleared only after the switch. The switch has just stored the previous sample
    // from these same fields, and clearing them earlier would store it empty.
    VymazVzorek();
  }
  // The first store gives the new sample its contents and a new item its position. The second one
  // keeps the added columns and the new estimate, because CenyVzorku is asked here not to store.
  Ulozit();
  AktualizujSloupceVzorku();
  CenyVzorku(false);
  Ulozit();
}

void TOknoTrzniPorovnavaci::btPridatVzorekClick() {
  // The limit is checked before the question, so the user does not type a name that would then be
  // refused.
  if (PocetVzorku() >= kMaximumVzorku)
    throw Exception(QStringLiteral("Je vloženo maximum vzorků !"));
  QString nazev;
  if (!InputQuery(this, QStringLiteral("Přidat nový vzorek"), QStringLiteral("Zadejte název vzorku"), nazev))
    return;
  PridejVzorek(nazev);
}

void TOknoTrzniPorovnavaci::btOdebratVzorekClick() {
  if (FAktivniVzorek < 0)
    return;
  const QString otazka = QStringLiteral("Opravdu chcete odebrat vzorek \"%1\" ?").arg(edNazevVzorku->text());
  if (ShowMessageDlgDefBtn(otazka, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  OdeberVzorek(FAktivniVzorek);
}

// Takes the sample out of the list, deletes its table and moves to a neighbour. An id that is not
// in the list changes nothing.
void TOknoTrzniPorovnavaci::OdeberVzorek(int AId) {
  const int index = cbNazevVzorku->findData(AId);
  if (index < 0)
    return;
  {
    const QSignalBlocker blocker(cbNazevVzorku);
    cbNazevVzorku->removeItem(index);
    // The sample that moved into the freed place is selected, or the last one if the end was
    // removed: with three samples, removing index 2 selects 1. Removing the only sample gives -1,
    // no selection.
    cbNazevVzorku->setCurrentIndex(std::min(index, cbNazevVzorku->count() - 1));
  }
  // The next switch stores the window first. The id must be gone by then, or the fields on screen
  // would still count as those of the deleted sample.
  if (FAktivniVzorek == AId)
    FAktivniVzorek = -1;
  TVAIOEngine &engine = DM->IOEngine;
  const int pozice = engine.FindTableByID(AId);
  if (pozice >= 0)
    engine.DeleteTable(pozice);
  cbNazevVzorkuChanged();
  CenyVzorku(true);
}

// Follows a change of the selected sample. The columns are updated before the switch so that the
// factor table matches the list when the window is stored; while a sample is being added,
// PridejVzorek updates them itself later.
void TOknoTrzniPorovnavaci::cbNazevVzorkuChanged() {
  if (!PridavaniVzorku)
    AktualizujSloupceVzorku();
  const int index = cbNazevVzorku->currentIndex();
  SetAktivniVzorek(index >= 0 ? IdVzorku(index) : -1);
}

// Switches the fields on screen to another sample, or to none with -1. The order matters: the
// store needs the old id to write the fields where they belong, and the load needs the new one to
// fetch the right values. During loading only the id and the controls change, which also keeps the
// load below from calling itself.
void TOknoTrzniPorovnavaci::SetAktivniVzorek(int AId) {
  // A window that was never stored has no sample to keep, unless one is being added.
  if (!ItemWindowLoading && (PoziceVSouboru() > 0 || PridavaniVzorku))
    ::StoreItemWindow(*this, false);
  // From here on the fields belong to the new sample. Between this line and the load they still
  // show the old values, so nothing may be stored in between.
  FAktivniVzorek = AId;
  if (!ItemWindowLoading && !PridavaniVzorku && PoziceVSouboru() > 0)
    ::LoadItemWindow(this, PoziceVSouboru(), false);
  ObnovOvladaniVzorku(AId);
}

// Brings the controls in line with the active sample: its name, the arrows at either end of the
// list, and the sample's frames, which are disabled when there is none.
void TOknoTrzniPorovnavaci::ObnovOvladaniVzorku(int AId) {
  const int index = cbNazevVzorku->currentIndex();
  {
    const QSignalBlocker blocker(edNazevVzorku);
    // The signal of the name field is blocked here, which is why edNazevVzorkuChange is called by
    // hand further down to refresh the page caption.
    edNazevVzorku->setText(index >= 0 ? cbNazevVzorku->currentText() : QString());
  }
  const bool aktivni = AId >= 0;
  cbNazevVzorku->setEnabled(aktivni);
  edNazevVzorku->setEnabled(aktivni);
  sbVzad->setEnabled(aktivni && index > 0);
  sbVpred->setEnabled(aktivni && index < cbNazevVzorku->count() - 1);
  btOdebratVzorek->setEnabled(aktivni);
  paVzorekData->setEnabled(aktivni);
  RamecVzorku()->setEnabled(aktivni);
  PopisVzorku->setEnabled(aktivni);
  if (Stavba) {
    // The sample's box is only a copy of the one on the valued property, and it is set again here
    // because the frame may have been initialised or loaded since. The columns are refreshed by
    // hand as the signal is blocked.
    const QSignalBlocker blocker(VzorekDum->cbOdcitatPozemek);
    VzorekDum->cbOdcitatPozemek->setChecked(Stavba->cbOdcitatPozemek->isChecked());
    VzorekDum->NastavSloupcePozemku();
  }
  edNazevVzorkuChange();
  NastavPanelyStranky();
}

// Returns the fields of the sample to their defaults. It changes only the screen and not the list,
// the columns or the stored table, so the caller has to see that the previous sample was stored
// first.
void TOknoTrzniPorovnavaci::VymazVzorek() {
  {
    const QSignalBlocker blocker(cbIdentifikace);
    cbIdentifikace->setCurrentIndex(-1);
    cbIdentifikace->setEditText(QStringLiteral("https://"));
  }
  btWww->setVisible(false);
  edTypCeny->setReadOnly(false);
  edTypCeny->setText(QString::fromUtf8(FClen.TypCeny));
  WWWDBIDVzorek.clear();
  IdentifikaceVzorku.clear();
  ZpracovaniPovoleno = false;
  DatumVzorku = 0;
  DatumProdeje = 0;
  SetEditNumber(edNabidkovaCena, 0, false, 0);
  SetEditNumber(edUprava, 0, true, 0);
  cbVaha->setCurrentIndex(0);
  KomentarVahy.clear();
  if (VzorekDum)
    VzorekDum->Init(true);
  if (VzorekPozemek)
    VzorekPozemek->Init(true);
  if (VzorekByt)
    VzorekByt->Init(true);
  PopisVzorku->Clear();
}

// Takes over an edited name. An empty one is refused with the cursor back in the field, and an
// unchanged one ends early, so leaving the field does not sort the list for nothing.
void TOknoTrzniPorovnavaci::edNazevVzorkuExit() {
  if (FAktivniVzorek < 0)
    return;
  const QString nazev = edNazevVzorku->text().trimmed();
  if (nazev.isEmpty()) {
    edNazevVzorku->setFocus();
    throw Exception(QStringLiteral("Neplatný název vzorku."));
  }
  const int index = cbNazevVzorku->currentIndex();
  if (index < 0 || cbNazevVzorku->itemText(index) == nazev)
    return;
  cbNazevVzorku->setItemText(index, nazev);
  // The new name can move the sample within the list. It stays selected by its id, and the column
  // pairs are then put into the new order.
  SeradVzorky(FAktivniVzorek);
  AktualizujSloupceVzorku();
}

// Shows the name being typed in the caption of the page and, when the list is empty, the notice
// that there are no samples.
void TOknoTrzniPorovnavaci::edNazevVzorkuChange() {
  PageControl1->setTabText(PageControl1->indexOf(tsVzorek),
                           FAktivniVzorek >= 0
                               ? QStringLiteral("Vzorek pro porovnání \"%1\"").arg(edNazevVzorku->text())
                               : QStringLiteral("Vzorek pro porovnání (dosud nezadán)"));
  paZadneVzorky->setVisible(PocetVzorku() == 0);
}

void TOknoTrzniPorovnavaci::sbVpredClick() {
  const int index = cbNazevVzorku->currentIndex();
  if (index + 1 < cbNazevVzorku->count()) {
    cbNazevVzorku->setCurrentIndex(index + 1);
    // Setting the index from code does not emit activated, so the switch of the sample is started
    // here directly.
    cbNazevVzorkuChanged();
  }
}

void TOknoTrzniPorovnavaci::sbVzadClick() {
  const int index = cbNazevVzorku->currentIndex();
  if (index > 0) {
    cbNazevVzorku->setCurrentIndex(index - 1);
    cbNazevVzorkuChanged();
  }
}

// Opening the sample page with an empty list leads straight to adding the first sample. The test
// of ItemWindowLoading keeps that question away when the page changes during a load.
void TOknoTrzniPorovnavaci::pcFormularChange(bool OdUzivatele) {
  NastavPanelyStranky();
  if (OdUzivatele && !ItemWindowLoading && PageControl1->currentWidget() == tsVzorek && PocetVzorku() == 0)
    btPridatVzorekClick();
}

// Decides whether the factors show below the current page. They belong to the page of the valued
// property and, once there is a sample, to the sample page, but not to the page with the sample's
// description. In a broker's market comparison the detailed view must be ticked as well.
void TOknoTrzniPorovnavaci::NastavPanelyStranky() {
  QWidget *stranka = PageControl1->currentWidget();
  bool faktory = stranka == tsData || (stranka == tsVzorek && PocetVzorku() > 0);
  if (TrzniPorovnani() && IsBrokerDocument(CurrentSection()))
    faktory = faktory && cbPodrobne->isChecked();
  paFaktory->setVisible(faktory);
  ipTrzniHodnota->setVisible(TrzniPorovnani() && faktory);
  ipVarovani->setVisible(TrzniPorovnani() && faktory);
  const bool vzorky = stranka == tsVzorek || stranka == tsPopisVzorku;
  const QString barva = BarvaPozadi(kBarvaVzorku);
  for (QWidget *w : {gbVzorek, paVzorekData})
    w->setStyleSheet(barva);
  paFaktory->setAutoFillBackground(vzorky);
  // The rule names the panel itself, so the colour is not handed down to the table and buttons
  // inside it, as a rule without a selector would do.
  paFaktory->setStyleSheet(vzorky ? QStringLiteral("#paFaktory { %1 }").arg(barva) : QString());
}

// Works out the source of the sample from the text of the field. A text found in the list gives
// its code, shows the offer button and locks the price type; another text gives -1, hides the
// button and leaves the type editable. OdUzivatele is false when code set the source, and then the
// offer's identification and a price type already filled in are kept.
void TOknoTrzniPorovnavaci::cbIdentifikaceChange(bool OdUzivatele) {
  const int nalezeny = cbIdentifikace->findText(cbIdentifikace->currentText());
  // A typed text can match an entry without the entry being selected. It is selected here with
  // signals blocked, so the handler is not entered again.
  if (nalezeny >= 0 && nalezeny != cbIdentifikace->currentIndex()) {
    const QSignalBlocker blocker(cbIdentifikace);
    cbIdentifikace->setCurrentIndex(nalezeny);
  }
  const int kod = nalezeny >= 0 ? cbIdentifikace->Objects(nalezeny) : -1;
  btWww->setVisible(kod >= 0);
  edTypCeny->setReadOnly(kod >= 0);
  if (OdUzivatele)
    IdentifikaceVzorku.clear();
  if (edTypCeny->text().isEmpty() || OdUzivatele) {
    // The registry holds prices actually paid, so its type is fixed. Otherwise the usual type of
    // the window is filled in for a listed portal or an empty field, and a type typed by hand for
    // a free address stays.
    if (kod == kZdrojRegistr)
      edTypCeny->setText(QStringLiteral("Realizovaná cena"));
    else if (edTypCeny->text().isEmpty() || kod > 0)
      edTypCeny->setText(QString::fromUtf8(FClen.TypCeny));
  }
}

void TOknoTrzniPorovnavaci::udUpravaClick(int Krok) {
  const double hodnota = edUprava->Value + Krok;
  // The step lands on whole percents: from -7.4 one step up gives -6.4, which is rounded to -6.
  SetEditNumber(edUprava, 0, true, RoundToDecimals(0, hodnota));
  edUpravaExit();
  edUprava->setFocus();
}

void TOknoTrzniPorovnavaci::edUpravaExit() {
  // The check comes before CenyVzorku, so a value below the limit is neither used for the estimate
  // nor stored with it.
  if (edUprava->Value < -100) {
    edUprava->setFocus();
    throw Exception(QStringLiteral("Neplatná hodnota koeficientu !"));
  }
  CenyVzorku(true);
}

// Refills the table with the default factors and loses the values entered for the samples, so it
// asks first, with No as the default answer.
void TOknoTrzniPorovnavaci::btVychoziFaktoryClick() {
  if (ShowMessageDlgDefBtn(
          QStringLiteral("Opravdu chcete nastavit výchozí faktory a inicializovat všechny hodnoty tabulky ?"),
          mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  TMarketGridCells faktory(TabulkaFaktory->sgTabulka->Model());
  FillPriceFactorGrid(faktory, CenotvorneFaktory());
  TabulkaFaktory->PresunPrvky(1);
  CenyVzorku(true);
}

void TOknoTrzniPorovnavaci::VlozitFaktor(QObject *Sender) {
  TStringGridV *grid = TabulkaFaktory->sgTabulka;
  // Every row of the grid is a factor: the frame's insertion needs a free
  // row at the end to move the rows below into.
  const int radku = grid->RowCount();
  // The added row is emptied in both its text and its numbers, because the grid keeps the two
  // separately.
  grid->SetRowCount(radku + 1);
  for (int c = 0; c < grid->ColCount(); ++c) {
    grid->SetCells(c, radku, QString());
    grid->SetValues(c, radku, 0);
  }
  bool vlozeno = false;
  {
    // This window's handler is taken off while the frame's button code runs, so that the frame
    // does its own insertion and does not come back here. Both handlers return to what they were
    // at the end of the block.
    const TValueGuard<TNotifyEvent> klik(TabulkaFaktory->OnVlozitKlik, nullptr);
    const TValueGuard<TNotifyEvent> po(TabulkaFaktory->OnVlozitRadekPo, [&vlozeno](QObject *) { vlozeno = true; });
    TabulkaFaktory->btVlozitClick(Sender);
  }
  // The frame reports a finished insertion through OnVlozitRadekPo. Without that report the spare
  // row is dropped, as it would otherwise remain in the table as a factor without a name.
  if (!vlozeno) {
    grid->SetRowCount(radku);
    return;
  }
  CenyVzorku(true);
}

void TOknoTrzniPorovnavaci::OdebratFaktor(QObject *Sender) {
  // One factor always stays.
  if (TabulkaFaktory->sgTabulka->RowCount() - 1 < 2)
    return;
  // As with inserting, the frame's own removal must run and not this method again. The shortening
  // of the grid and the new estimate follow in OnOdebratRadekPo.
  const TValueGuard<TNotifyEvent> klik(TabulkaFaktory->OnObebratKlik, nullptr);
  TabulkaFaktory->btObebratClick(Sender);
}

void TOknoTrzniPorovnavaci::cbTypPozemkuChange() {
  // Building land (the first two types) and farm land have their own factors.
  const int typ = Pozemek->cbTypPozemku->currentIndex();
  // Types 0 and 1 lead to set 0, type 2 to set 1, and other types to -1, which keeps the present
  // factors. Going from type 0 to type 1 therefore asks nothing.
  const int sada = typ == 0 || typ == 1 ? 0 : typ == 2 ? 1 : -1;
  if (sada < 0 || sada == FIDFaktoru)
    return;
  if (ShowMessageDlg(QStringLiteral("Chcete změnit cenotvorné faktory tak, aby odpovídaly danému typu pozemku ?"),
                     mtConfirmation, MsgButtons({mbYes, mbNo})) != mrYes)
    return;
  // The set is changed only after consent and before the table is filled, because
  // CenotvorneFaktory reads it. After a refusal the old set stays, and choosing such a type again
  // repeats the question.
  FIDFaktoru = sada;
  TMarketGridCells faktory(TabulkaFaktory->sgTabulka->Model());
  FillPriceFactorGrid(faktory, CenotvorneFaktory());
  TabulkaFaktory->PresunPrvky(1);
  CenyVzorku(true);
}

void TOknoTrzniPorovnavaci::ZobrazVymery(TEditV *Edit, int Ident, const QString &Titulek, const QString &Jednotka,
                                         const QString &Radky) {
  // The list is kept in the item's own table: a new item gets one first.
  if (PoziceVSouboru() < 0)
    Ulozit();
  TVymery dialog(this);
  int kde = PoziceVSouboru();
  const double celkem = dialog.ZobrazTabulku(kde, Ident, Titulek, Jednotka, Radky);
  // The position goes to the dialog in a variable and is taken back from it before the result is
  // examined, so the window keeps the right position even when the dialog was cancelled.
  SetPoziceVSouboru(kde);
  // A negative total means that there is no result to take over: the field keeps its value and
  // nothing is recomputed. Zero is a valid total.
  if (celkem < 0)
    return;
  SetEditNumber(Edit, 2, false, celkem);
  CenyVzorku(true);
}

// ---------------------------------------------------------------- factor columns

int TOknoTrzniPorovnavaci::SloupecVzorku(int AId) const {
  // The search goes by the id stored as a number in the header row, not by the displayed name, so
  // renaming a sample does not lose its percentages. A negative result means the sample has no
  // columns yet.
  TMarketGridCells faktory(TabulkaFaktory->sgTabulka->Model());
  return FindSampleColumn(faktory, AId);
}

// Makes room for a pair of columns at APozice and fills it with zero percentages and empty
// descriptions. With one sample in columns 2 and 3, an insertion at 2 widens the grid from 4 to 6
// columns and moves the old pair to 4 and 5.
void TOknoTrzniPorovnavaci::PridejSloupecVzorku(int APozice, const QString &ANazev, int AId) {
  TStringGridV *grid = TabulkaFaktory->sgTabulka;
  const int sloupcu = grid->ColCount() + 2;
  grid->SetColCount(sloupcu);
  // Runs from the right so that a column is copied before it is overwritten. From the left, the
  // first pair would be repeated across the rest of the table.
  for (int c = sloupcu - 1; c >= APozice + 2; --c)
    for (int r = 0; r < grid->RowCount(); ++r) {
      grid->SetCells(c, r, grid->Cells(c - 2, r));
      grid->SetValues(c, r, grid->Values(c - 2, r));
    }
  grid->SetCells(APozice, 0, ANazev);
  grid->SetValues(APozice, 0, AId);
  grid->SetCells(APozice + 1, 0, QString());
  grid->SetValues(APozice + 1, 0, 0);
  for (int r = 1; r < grid->RowCount(); ++r) {
    grid->SetCells(APozice, r, QStringLiteral("0"));
    grid->SetValues(APozice, r, 0);
    grid->SetCells(APozice + 1, r, QString());
    grid->SetValues(APozice + 1, r, 0);
  }
  // The widths and the protected columns are set by position, so they have to be worked out again
  // after the shift.
  InicializujFaktory();
}

// Exchanges two whole pairs, the percentages with their descriptions, including the header row
// that holds the name and the id. The id must travel with its column, or the next search would
// find the wrong sample.
void TOknoTrzniPorovnavaci::ProhodSloupceVzorku(int A, int B) {
  TStringGridV *grid = TabulkaFaktory->sgTabulka;
  for (int k = 0; k < 2; ++k)
    for (int r = 0; r < grid->RowCount(); ++r) {
      const QString text = grid->Cells(A + k, r);
      const double value = grid->Values(A + k, r);
      grid->SetCells(A + k, r, grid->Cells(B + k, r));
      grid->SetValues(A + k, r, grid->Values(B + k, r));
      grid->SetCells(B + k, r, text);
      grid->SetValues(B + k, r, value);
    }
}

// Brings the column pairs into the order of the list. Each step settles one place from the left,
// by inserting a missing pair or swapping in the right one, and places already settled are not
// disturbed. Suppose A, B and C are in columns 2, 4 and 6 and B is removed: A stays, C is swapped
// with B into column 4, and B ends at 6. The width is then 2 + 2 * 2 = 6 columns, which cuts B
// off.
void TOknoTrzniPorovnavaci::AktualizujSloupceVzorku() {
  TStringGridV *grid = TabulkaFaktory->sgTabulka;
  const int pocet = PocetVzorku();
  for (int i = 0; i < pocet; ++i) {
    const int misto = kPrvniSloupecVzorku + 2 * i;
    const int sloupec = SloupecVzorku(IdVzorku(i));
    if (sloupec < 0)
      PridejSloupecVzorku(misto, NazevVzorku(i), IdVzorku(i));
    else if (sloupec != misto)
      ProhodSloupceVzorku(sloupec, misto);
    // The name is written even when the pair was already in place, because the sample may have
    // been renamed.
    grid->SetCells(misto, 0, NazevVzorku(i));
  }
  // The pairs of removed samples have ended up at the right.
  const int sloupcu = kPrvniSloupecVzorku + 2 * pocet;
  if (grid->ColCount() > sloupcu) {
    // The cursor must not stay in a column that is about to disappear, so it moves to the last one
    // that remains, or to the factor's name when there are no samples.
    if (grid->Col() >= sloupcu)
      grid->SetCol(std::max(1, sloupcu - 1));
    grid->SetColCount(sloupcu);
  }
  InicializujCeny();
  // The cursor in the table follows the selected sample, so the buttons for descriptions work on
  // the sample shown on the page.
  const int index = cbNazevVzorku->currentIndex();
  if (index >= 0) {
    const int sloupec = SloupecVzorku(IdVzorku(index));
    grid->SetCol(sloupec >= 0 ? sloupec : kPrvniSloupecVzorku);
  }
}

// Sets up the columns of all samples: percentages limited to the range from -100 to 100, and the
// description columns with the width -1 and protected. With two samples the columns 3 and 5 are
// protected. It must run again after columns are added or moved.
void TOknoTrzniPorovnavaci::InicializujFaktory() {
  TStringGridV *grid = TabulkaFaktory->sgTabulka;
  grid->SetColWidths(1, kSirkaFaktoru);
  QStringList chranene;
  for (int c = kPrvniSloupecVzorku; c < grid->ColCount() - 1; c += 2) {
    TabulkaFaktory->PridejVyraz(c, QStringLiteral("0"), -100, 100, 2);
    grid->SetColWidths(c, kSirkaVzorku);
    grid->SetColWidths(c + 1, -1);
    chranene << QString::number(c + 1) + QLatin1Char(',');
  }
  grid->SetProtect(chranene);
  InicializujCeny();
}

// Gives the price grid the same columns as the factor table, so one column number means the same
// sample in both. Its column 1 takes the place of the first two together: 35 + 170 + 1 = 206
// pixels with the usual widths.
void TOknoTrzniPorovnavaci::InicializujCeny() {
  TStringGridV *faktory = TabulkaFaktory->sgTabulka;
  sgCeny->SetColCount(faktory->ColCount());
  sgCeny->SetRowCount(1);
  sgCeny->SetColWidths(0, -1);
  sgCeny->SetColWidths(1, faktory->ColWidths(0) + faktory->ColWidths(1) + 1);
  for (int c = 2; c < faktory->ColCount(); ++c)
    sgCeny->SetColWidths(c, faktory->ColWidths(c));
  sgCeny->SetProtect(faktory->Model().Protect());
}

// ---------------------------------------------------------------- prices

void TOknoTrzniPorovnavaci::CenyVzorku(bool AUlozitPolozku) {
  // The frames report their set-up as changes: nothing is priced before the window stands.
  if (ItemWindowLoading || !FVytvoreno)
    return;
  // The evaluation reads the item's tables: a window without one stores first.
  const bool ulozit = AUlozitPolozku || PoziceVSouboru() < 0;
  // Both grids are passed to the estimate, which relies on their columns matching; a change of
  // samples therefore has to go through AktualizujSloupceVzorku before it gets here.
  TMarketGridCells faktory(TabulkaFaktory->sgTabulka->Model());
  TMarketGridCells ceny(sgCeny->Model());
  // The writer prices the item by the same estimate.
  const TMarketEstimate odhad =
      EstimateMarketItem(FClen.Druh, *this, faktory, ceny, TrzniHodnota->Operace(), ulozit, CurrentSection());
  FPrumer = odhad.Evaluation.Mean;
  FVazenyPrumer = odhad.Evaluation.WeightedMean;
  // Without an estimate the field keeps its previous value. The number is set by code and not
  // typed, and no new estimate is requested from here.
  if (odhad.Estimate)
    SetEditNumber(TrzniHodnota->edHodnota, 0, false, *odhad.Estimate);
}

// ---------------------------------------------------------------- offers

void TOknoTrzniPorovnavaci::btWwwClick() {
  const int index = cbIdentifikace->currentIndex();
  // With no source selected the code -1 goes on to the address dialog, which has to cope with it.
  const TWWWServer kod = index >= 0 ? cbIdentifikace->Objects(index) : -1;
  QString adresa = WWWDBIDVzorek;
  // A registered service asks for the address if there is one; otherwise a plain question does,
  // worded for an identifier when the source is the registry.
  const bool zadano =
      SluzbyNabidek.ZadejAdresu
          ? SluzbyNabidek.ZadejAdresu(kod, adresa)
          : InputQuery(this, QStringLiteral("Načíst data vzorku"),
                       kod == kZdrojRegistr ? QStringLiteral("Identifikátor nemovitosti") : QStringLiteral("Adresa"),
                       adresa);
  if (!zadano)
    return;
  NactiNabidku(FRealityWWW, kod, adresa, DruhNemovitosti(), TrzniPorovnani() ? daProdej : daPronajem);
  raise();
  // Loading can end without an offer. The fields of the sample are left untouched then, and the
  // message about a finished transfer is not shown.
  if (!FRealityWWW)
    return;
  NactiNabidkuDoVzorku(*FRealityWWW);
  if (kod != kZdrojRegistr && SluzbyNabidek.PropojURL)
    SluzbyNabidek.PropojURL(adresa);
  ShowMessageDlg(QStringLiteral("Data byla úspěšně přenesena. Důkladně však prověřte jejich bezvadnost (není "
                                "zaručeno, že byla na realitní portál vložena korektně) !"),
                 mtWarning, MsgButtons({mbOK}));
}

// Turns an offer into a new sample and answers whether that was done. The limit and the source are
// checked before the offer is loaded, and the sample is created only after the load succeeded, so
// a refusal leaves no empty sample behind.
bool TOknoTrzniPorovnavaci::UlozRealitniNabidku(TWWWServer AWWWServer, const QString &AURL) {
  if (PocetVzorku() >= kMaximumVzorku)
    throw Exception(QStringLiteral("Je vloženo maximum vzorků !"));
  // The offers manager may save only the portals it reads; any other source
  // makes no sample, and the manager must hear so.
  if (!ZdrojSpravceNabidek(AWWWServer))
    return false;
  NactiNabidku(FRealityWWW, AWWWServer, AURL, DruhNemovitosti(), TrzniPorovnani() ? daProdej : daPronajem);
  if (!FRealityWWW)
    return false;
  // The sample first: the samples' page of a window without one asks for a
  // new sample's name.
  PridejVzorek(QStringLiteral("%1").arg(PocetVzorku() + 1, 2, 10, QLatin1Char('0')));
  PageControl1->setCurrentWidget(tsVzorek);
  const int index = cbIdentifikace->findData(AWWWServer);
  // A portal that the list does not offer leaves the selection as it is. The signal is blocked
  // because the handler is called below with its own argument.
  if (index >= 0) {
    const QSignalBlocker blocker(cbIdentifikace);
    cbIdentifikace->setCurrentIndex(index);
  }
  cbIdentifikaceChange(false);
  // The offer is copied only after the source is set, so that its address and identification are
  // the last to be written.
  NactiNabidkuDoVzorku(*FRealityWWW);
  return true;
}

// Adds a photo to the active sample. The offer already held is used again if it comes from the
// same source; otherwise it is loaded first. Finding no photo still counts as success, and false
// means that the source is not supported or the offer could not be loaded.
bool TOknoTrzniPorovnavaci::UlozFotografiiNabidky(TWWWServer AWWWServer, const QString &AURL) {
  if (PocetVzorku() == 0)
    throw Exception(QStringLiteral("Nejprve přidejte vzorek !"));
  if (!FRealityWWW || FRealityWWW->FWWWServer != AWWWServer) {
    if (!ZdrojSpravceNabidek(AWWWServer))
      return false;
    NactiNabidku(FRealityWWW, AWWWServer, AURL, DruhNemovitosti(), TrzniPorovnani() ? daProdej : daPronajem);
  }
  if (!FRealityWWW)
    return false;
  // The photo shown on the page at the moment, added to the sample's photos.
  const QStringList foto =
      FRealityWWW->ZjistiURLFotografie(FRealityWWW->FWwwData).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  if (!foto.isEmpty() && SluzbyNabidek.PriradObrazky)
    SluzbyNabidek.PriradObrazky(PopisVzorku, foto, true);
  return true;
}

// Copies an offer into the fields of the active sample. The sample must exist and be active
// already, because this method only fills the controls and the store at the end goes by the active
// id. Pieces of land already listed are replaced by those of the offer, not added to them.
void TOknoTrzniPorovnavaci::NactiNabidkuDoVzorku(const TRealityWww &N) {
  ZpracovaniPovoleno = N.FZpracovaniPovoleno;
  WWWDBIDVzorek = N.FURL;
  IdentifikaceVzorku = N.FIdentifikace;
  DatumVzorku = DateTimeToDayNumber(QDateTime::currentDateTime());
  SetEditNumber(edNabidkovaCena, 0, false, N.FNabidkovaCena);
  // The date of sale is taken only by the variants that keep one; elsewhere it stays as
  // VymazVzorek or a load left it.
  if (FClen.DatumProdeje)
    DatumProdeje = N.FDatumProdeje;
  const auto text = [](TComboBoxV *Combo, const QString &Text) { PriradHodnotu(Combo, Text, false); };
  if (VzorekDum) {
    text(VzorekDum->cbVlastnictvi, N.FVlastnictvi);
    text(VzorekDum->cbTypDomu, N.FTypDomu);
    text(VzorekDum->cbKonstrukce, N.FKonstrukce);
    text(VzorekDum->cbStav, N.FStav);
    VzorekDum->PopisKonstrukce = N.FPopisKonstrukce;
    SetEditNumber(VzorekDum->edUP, 2, false, N.FUzitnaPlocha);
    SetEditNumber(VzorekDum->edZP, 2, false, N.FZastavenaPlocha);
    SetEditNumber(VzorekDum->edPP, 2, false, N.FObytnaPlocha);
    SetEditNumber(VzorekDum->edOP, 2, false, N.FObestavenyProstor);
    VzorekDum->SmazPozemky();
    for (const TPozemekNabidky &p : N.FPozemky)
      VzorekDum->PridejPozemek(p.Nazev, FormatNumber(2, false, 2, p.FVymera), FormatNumber(2, false, 2, p.FCenaM2));
  } else if (VzorekPozemek) {
    text(VzorekPozemek->cbVlastnictvi, N.FVlastnictvi);
    text(VzorekPozemek->cbTypPozemku, N.FTypPozemku);
    VzorekPozemek->SmazPozemky();
    for (const TPozemekNabidky &p : N.FPozemky)
      VzorekPozemek->PridejPozemek(p.Nazev, FormatNumber(2, false, 2, p.FVymera));
  } else {
    text(VzorekByt->cbVlastnictvi, N.FVlastnictvi);
    text(VzorekByt->cbTypDomu, N.FTypDomu);
    text(VzorekByt->cbKonstrukce, N.FKonstrukce);
    text(VzorekByt->cbTypBytu, N.FTypBytu);
    text(VzorekByt->cbStav, N.FStav);
    SetEditNumber(VzorekByt->edUP, 2, false, N.FUzitnaPlocha);
    SetEditNumber(VzorekByt->edPP, 2, false, N.FObytnaPlocha);
  }
  PriradHodnotu(PopisVzorku->edPopis, N.FPopis, false);
  // The estimate is requested after all the fields are filled, so it sees the whole offer and
  // stores it together with the sample. The photos are assigned after that.
  CenyVzorku(true);
  if (!N.FFotografie.isEmpty() && SluzbyNabidek.PriradObrazky)
    SluzbyNabidek.PriradObrazky(PopisVzorku, N.FFotografie, false);
}
