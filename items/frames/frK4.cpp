/*
 * Shows and edits a table of building constructions: volume share, part of the share, grading and
 * cost, plus a floating window with the standard's description. The grid model holds the state;
 * handlers write to it and then call AktualizujRadek, which derives visibility, colours and
 * protection from the values again. A row's number tells its kind: positive for a construction,
 * zero for a further part of a split one, negative for a surplus one. The decree of the current
 * section decides whether grading by cost is on offer. Cost limits are computed from the stored
 * item, so the item is stored before a refresh. The description window is shared by the frames and
 * updated through a queued call.
 */
#include "items/frames/frK4.h"

#include "items/framework/uKomentarOkno.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "items/frames/uKonstrukceTabulka.h"
#include "items/framework/uPoleKonstrukci.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using namespace KonstrukceTabulky;

namespace {

// The lowest byte is red, as kCervena shows, so these values read blue, green, red from the left.
constexpr TColor kSvetleCervena = 0x8080F0;
constexpr TColor kSvetleZelena = 0xC0DCC0;
constexpr TColor kChybi = 0x998877;
constexpr TColor kBila = 0xFFFFFF;
constexpr TColor kCervena = 0x0000FF;
constexpr TColor kSvetleModra = 0xEBCE87;

const QString kPrebyvajici = QStringLiteral("Přebývající konstrukce");
// A letter's position is the index of its grading in cbProvedeni: N gives 2, K gives 4. The order
// must match the order in which the items are added.
const QString kKlavesyZarazeni = QStringLiteral("PSNXK");

// Asked anew at each call, so a change of the section's decree takes effect at the next refresh.
bool Od450() { return IsDecreeAtLeast(CurrentSection(), kDecree450of2012); }

} // namespace

// ---------------------------------------------------------------------------
// The standard-description window

TOknoStandardu::TOknoStandardu()
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      mePopisStandardu(new QPlainTextEdit(this)), btZavrit(new QPushButton(QStringLiteral("×"), this)) {
  setObjectName(QStringLiteral("OknoStandardu"));
  // Showing the window must not take the keyboard from the grid while the user moves through the
  // rows.
  setAttribute(Qt::WA_ShowWithoutActivating);
  setWindowOpacity(200.0 / 255.0);
  resize(250, 100);
  mePopisStandardu->setReadOnly(true);
  mePopisStandardu->setFrameShape(QFrame::NoFrame);
  btZavrit->setFixedSize(16, 16);
  // Without this a click on the button would pull the focus out of the text or the grid.
  btZavrit->setFocusPolicy(Qt::NoFocus);
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(mePopisStandardu, 1);
  layout->addWidget(btZavrit, 0, Qt::AlignTop);
  QPalette paleta = palette();
  // Window colours the border area and Base the text edit, which inherits this palette; both get
  // the same shade so that they look like one sheet.
  paleta.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xE1));
  paleta.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xE1));
  setPalette(paleta);
  setAutoFillBackground(true);
  connect(btZavrit, &QPushButton::clicked, this, [this] {
    // The button does not hide the window itself. The frame that showed it switches its own mode
    // off, and the hiding follows from that. The callback is null while no frame has the window
    // open.
    if (OnZavrit)
      OnZavrit();
  });
}

// One window serves every frame. It is created at the first call, so whoever shows it must set
// OnZavrit to itself.
TOknoStandardu &TOknoStandardu::Instance() {
  static TOknoStandardu *okno = [] {
    auto *o = new TOknoStandardu;
    QObject::connect(qApp, &QObject::destroyed, [o] { delete o; });
    return o;
  }();
  return *okno;
}

// Fits the height to the text and keeps the width: three lines of a 16 pixel font give 3 * 16 + 25
// = 73. An empty text still gets the height of one line.
void TOknoStandardu::NastavPopis(const QString &APopis) {
  mePopisStandardu->setPlainText(ApplyCzechNoBreakSpaces(APopis));
  const int radky = std::max(1, mePopisStandardu->document()->lineCount());
  resize(width(), radky * mePopisStandardu->fontMetrics().height() + 25);
}

// ---------------------------------------------------------------------------
// Construction

TFormularK4::TFormularK4(QWidget *parent)
    : QWidget(parent), paK4(new QWidget(this)), paTabulka(new QWidget(paK4)), Tabulka(new TTabulka(paTabulka)),
      cbProvedeni(new TComboBoxV(paK4)), cbK4Rucne(new QCheckBox(QStringLiteral("odemknout pro úpravy"), paK4)),
      btPopis(new QPushButton(QStringLiteral("..."), paK4)), paPrvky(new QWidget(paK4)),
      laSoucetCasti(new QLabel(QStringLiteral("Součet částí konstrukce"), paK4)), laSoucetCastiSoucet(new QLabel(paK4)),
      laKonstrukceTitulek(new QLabel(QStringLiteral("Název konstrukce/vybavení"), paK4)),
      laKonstrukce(new QLabel(paK4)), imSoucetCasti(new QLabel(paK4)),
      laSoucetObjemu(new QLabel(QStringLiteral("Součet objemových podílů"), paK4)),
      laSoucetObjemuSoucet(new QLabel(paK4)), btStandard(new QPushButton(QStringLiteral("Popis standardu"), paK4)),
      btMinCena(new QPushButton(QStringLiteral("2x"), paK4)) {
  setObjectName(QStringLiteral("FormularK4"));
  const auto jmeno = [](QObject *o, const char *n) { o->setObjectName(QLatin1String(n)); };
  jmeno(paK4, "paK4");
  jmeno(paTabulka, "paTabulka");
  jmeno(Tabulka, "Tabulka");
  jmeno(cbProvedeni, "cbProvedeni");
  jmeno(cbK4Rucne, "cbK4Rucne");
  jmeno(btPopis, "btPopis");
  jmeno(paPrvky, "paPrvky");
  jmeno(btStandard, "btStandard");
  jmeno(btMinCena, "btMinCena");
  btPopis->setToolTip(QStringLiteral("Podrobný popis provedení konstrukce a vybavení"));
  btStandard->setToolTip(QStringLiteral("Aktivuje/deaktivuje popis standardu"));
  btMinCena->setToolTip(QStringLiteral("Zobrazit dvojnásobek nákladů na pořízení konstrukce std. provedení"));
  // The index of an item is stored as the row's grading value, so the order is fixed. NastavKc
  // appends or removes the fifth item, grading by cost.
  for (const char *z : {"P", "S", "N", "X"})
    cbProvedeni->addItem(QLatin1String(z));
  imSoucetCasti->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
  imSoucetCasti->hide();
  QFont tucne = laKonstrukce->font();
  tucne.setBold(true);
  laKonstrukce->setFont(tucne);
  laSoucetCastiSoucet->setFont(tucne);
  laSoucetObjemuSoucet->setFont(tucne);
  btPopis->setFixedWidth(22);
  btMinCena->setFixedWidth(26);

  UmistiPrvky(*Tabulka, paPrvky, paTabulka);
  auto *nahore = new QHBoxLayout;
  nahore->addWidget(laKonstrukceTitulek);
  nahore->addWidget(laKonstrukce, 1);
  nahore->addWidget(cbK4Rucne);
  nahore->addWidget(btStandard);
  auto *dole = new QHBoxLayout;
  dole->addWidget(laSoucetCasti);
  dole->addWidget(laSoucetCastiSoucet);
  dole->addWidget(imSoucetCasti);
  dole->addStretch(1);
  dole->addWidget(laSoucetObjemu);
  dole->addWidget(laSoucetObjemuSoucet);
  auto *k4 = new QVBoxLayout(paK4);
  k4->setContentsMargins(4, 4, 4, 4);
  k4->addLayout(nahore);
  k4->addWidget(paTabulka, 1);
  k4->addLayout(dole);
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(paK4);

  // The insert and remove buttons split and unsplit here, also from the keys.
  Tabulka->OnVlozitKlik = [this](QObject *Sender) { TabulkabtVlozitClick(Sender); };
  Tabulka->OnObebratKlik = [this](QObject *Sender) { TabulkabtObebratClick(Sender); };
  // The frame's handler stands in for the table's own one and therefore has to call
  // Tabulka->sgTabulkaSelectCell itself, between its own checks.
  Tabulka->sgTabulka->OnSelectCell = [this](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
    TabulkasgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  };
  Tabulka->sgTabulka->OnExit = [this](QObject *Sender) { TabulkasgTabulkaExit(Sender); };
  Tabulka->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadku(ARow); };
  cbProvedeni->OnChanged = [this](QObject *Sender) { cbProvedeniChanged(Sender); };
  cbProvedeni->OnKeyPress = [this](QObject *, QChar &Key) { cbProvedeniKeyPress(Key); };
  // Qt does not support exceptions passing through a signal, so a failing action ends here in a
  // message.
  const auto uzivatel = [](const std::function<void()> &Akce) {
    try {
      Akce();
    } catch (...) {
      ShowCurrentException();
    }
  };
  connect(cbK4Rucne, &QCheckBox::clicked, this, [this, uzivatel] { uzivatel([this] { cbK4RucneClick(); }); });
  connect(btPopis, &QPushButton::clicked, this, [this, uzivatel] { uzivatel([this] { btPopisClick(); }); });
  connect(btMinCena, &QPushButton::clicked, this, [this, uzivatel] { uzivatel([this] { btMinCenaClick(); }); });
  connect(btStandard, &QPushButton::clicked, this, [this, uzivatel] { uzivatel([this] { btStandardClick(); }); });
  // The signal reports focus changes of the whole application; ZmenaFokusu picks out those that
  // cross the frame's border.
  connect(qApp, &QApplication::focusChanged, this, &TFormularK4::ZmenaFokusu);
}

TFormularK4::~TFormularK4() {
  // QObject would drop the connection only in its own destructor, when the members here are
  // already gone. A focus change during the teardown would still call ZmenaFokusu.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  TOknoStandardu &okno = TOknoStandardu::Instance();
  // The shared window outlives the frame, and its callback may hold a pointer to this frame.
  okno.OnZavrit = nullptr;
  okno.hide();
}

// Entering the frame refreshes it; leaving it switches the standard description off.
void TFormularK4::ZmenaFokusu(QWidget *Old, QWidget *Now) {
  const bool bylo = Old && isAncestorOf(Old);
  const bool je = Now && isAncestorOf(Now);
  // Moves inside the frame do nothing. When the focus goes to another window or nowhere, the
  // description mode stays on, so a dialog does not end it.
  if (je && !bylo)
    AktualizujFormular();
  else if (bylo && !je && Now && Now->window() == window())
    ZavriOknoStandardu(false);
}

void TFormularK4::resizeEvent(QResizeEvent *Event) {
  QWidget::resizeEvent(Event);
  Prizpusob();
}

// The table shows whole rows only.
void TFormularK4::Prizpusob() { PrizpusobVysku(*Tabulka, paTabulka); }

// ---------------------------------------------------------------------------
// Set-up and the public operations

void TFormularK4::Init(int APocet, const QStringList &ANazvy, const TDoubleArray &AObjemy, int AMinPocetPrebyvajicich) {
  // This many surplus rows directly after the constructions cannot be removed; see
  // AktualizujTlacitka.
  FMinPocetPrebyvajicich = AMinPocetPrebyvajicich;
  TStringGridV *grid = Tabulka->sgTabulka;
  TStringGridVModel &model = grid->Model();
  grid->SetColCount(kPocetSloupcu);
  const int sirky[kPocetSloupcu] = {160, 55, 160, 45, 50, 80, 50, -1};
  const char *hlavicky[kPocetSloupcu] = {"Konstrukce\r\na\r\nvybavení",
                                         "Objemový\r\npodíl",
                                         "Popis provedení",
                                         "Část\r\nz podílu\r\n[%]",
                                         "Zařazení",
                                         "Náklady na\r\npořízení\r\n[Kč]",
                                         "",
                                         ""};
  for (int c = 0; c < kPocetSloupcu; ++c) {
    grid->SetColWidths(c, sirky[c]);
    model.SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
  }
  grid->SetRowHeights(0, 50);
  grid->SetRowCount(ANazvy.size() + 1);
  for (int r = 1; r < grid->RowCount(); ++r) {
    // With APocet 13 and 15 names, rows 1 to 13 get the numbers 1 to 13 and rows 14 and 15 get -14
    // and -15. Zero stays free for the parts of a split construction.
    model.SetValues(kSloupecNazev, r, r <= APocet ? r : -r);
    model.SetRowID(r, r);
  }
  NastavKonstrukce(ANazvy, AObjemy);
  for (int r = 1; r < grid->RowCount(); ++r) {
    // Each cell has a text and a number beside it. Calculations here read the number, so both have
    // to be set together.
    model.SetCells(kSloupecCast, r, QStringLiteral("100"));
    model.SetValues(kSloupecCast, r, 100);
    model.SetCells(kSloupecZarazeni, r, QStringLiteral("S"));
    model.SetValues(kSloupecZarazeni, r, kStandard);
    model.SetCells(kSloupecNaklady, r, QStringLiteral("0 Kč"));
    model.SetValues(kSloupecNaklady, r, 0);
  }
  // Reads the grading column, so it comes after the rows are filled.
  NastavKc();
  Tabulka->PridejVyraz(kSloupecObjem, QStringLiteral("0.00"), 0, 0, 15);
  Tabulka->PridejPrvek(kSloupecPopis, btPopis, false, nullptr);
  Tabulka->PridejVyraz(kSloupecCast, QStringLiteral("100"), 0, 0, 15);
  Tabulka->PridejPrvek(kSloupecZarazeni, cbProvedeni, false,
                       [this](QObject *) { Tabulka->sgTabulkaExit(Tabulka->sgTabulka); });
  Tabulka->PridejVyraz(kSloupecNaklady, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejPrvek(kSloupecNaklady, btMinCena, false, nullptr);
  Tabulka->PridejPrvek(kSloupecPrvky, paPrvky, false, nullptr);
  Tabulka->Kontrolni = kSloupecObjem;
  Tabulka->PresunPrvky(1);
  AktualizujRadek(grid->Row());
}

void TFormularK4::NastavKonstrukce(const QStringList &ANazvy, const TDoubleArray &AObjemy) {
  NastavPrvky(Tabulka->sgTabulka->Model(), ANazvy, AObjemy, kSloupecObjem);
}

// Returns the share from the first row with that number. The further parts of a split construction
// carry zero and are passed over, so callers give the construction's number and not the row. An
// unknown number gives 0.
double TFormularK4::ZjistiObjem(int AKonstrukce) const {
  const TStringGridVModel &model = Tabulka->sgTabulka->Model();
  for (int r = 1; r < model.RowCount(); ++r)
    if (CisloPrvku(model, r) == AKonstrukce)
      return model.Values(kSloupecObjem, r);
  return 0;
}

// Lists the names of rows with a positive number, each ended by a line break, the last one too.
// Surplus rows and further parts of a split construction are left out.
QString TFormularK4::SeznamKonstrukci() const {
  const TStringGridVModel &model = Tabulka->sgTabulka->Model();
  QString seznam;
  for (int r = 1; r < model.RowCount(); ++r)
    if (CisloPrvku(model, r) > 0)
      seznam += model.Cells(kSloupecNazev, r) + QStringLiteral("\r\n");
  return seznam;
}

void TFormularK4::PrepocitejObjemy() {
  KonstrukceTabulky::PrepocitejObjemy(this, *Tabulka, cbK4Rucne, kSloupecObjem, false,
                                      [this] { AktualizujFormular(); });
}

void TFormularK4::AktualizujFormular() {
  // Delitel works from the stored item, so the current values are stored before the rows are
  // evaluated. This is skipped while the window is loading, when the controls may be only half
  // filled, and for an item without a table.
  if (!ItemWindowLoading)
    if (auto *okno = dynamic_cast<IItemWindow *>(Okno()); okno && okno->PoziceVSouboru() > 0)
      okno->StoreItemWindow(false);
  NastavKc();
  AktualizujRadek(Tabulka->sgTabulka->Row());
}

void TFormularK4::ZmenaVyhlasky() { NastavKc(); }

void TFormularK4::NastavKc() {
  const TStringGridVModel &model = Tabulka->sgTabulka->Model();
  // The cost grading is also offered under an older decree when a row already has it; otherwise
  // the combo could not show that row's grading.
  bool nabidnout = Od450();
  for (int r = 1; r < model.RowCount() && !nabidnout; ++r)
    nabidnout = model.Cells(kSloupecZarazeni, r) == QStringLiteral("Kč");
  // With only the four basic items the count is not above kPodleNakladu, so this tells whether the
  // fifth is present and keeps it from being added twice.
  const bool je = cbProvedeni->count() > kPodleNakladu;
  if (nabidnout && !je)
    cbProvedeni->addItem(UnitSuffix(0, CurrentSection()).trimmed());
  else if (!nabidnout && je)
    cbProvedeni->removeItem(kPodleNakladu);
}

// With ADocasne the window is only hidden and FOknoStandardu stays set, so the next
// PostZobrazStandard brings it back. Without it the mode ends until btStandard is clicked again.
void TFormularK4::ZavriOknoStandardu(bool ADocasne) {
  TOknoStandardu &okno = TOknoStandardu::Instance();
  if (okno.isVisible()) {
    okno.OnZavrit = nullptr;
    okno.hide();
  }
  if (!ADocasne)
    FOknoStandardu = false;
}

// ---------------------------------------------------------------------------
// Helpers

bool TFormularK4::VlastniPrvek(const QWidget *Widget) const {
  // Moving to one of these controls does not count as leaving the table, so TabulkasgTabulkaExit
  // keeps the description open. The combo's inner widgets can hold the focus in its place and are
  // included.
  return Widget &&
         (Widget == cbK4Rucne || Widget == btPopis || Widget == cbProvedeni || cbProvedeni->isAncestorOf(Widget) ||
          Widget == btStandard || Widget == Tabulka->btVlozit || Widget == Tabulka->btObebrat);
}

// The cost standing for a share of 1 of the stored item's row; 0 without a stored item.
double TFormularK4::Delitel(int ARow) const {
  auto *okno = dynamic_cast<IItemWindow *>(Okno());
  // A zero result makes the limit in AktualizujRadek zero too, so no positive cost is marked red
  // before the item is stored.
  if (!okno || okno->PoziceVSouboru() <= 0 || !BuildingComputations)
    return 0;
  int kind = -1, id = -1;
  OpenItemTable(okno->PoziceVSouboru(), kind, id);
  QString text, text2;
  double delitel = 0;
  ComputeConstructionShareFromCost(CurrentSection(), okno->PoziceVSouboru(), ARow, false, text, delitel, text2);
  return delitel;
}

// ---------------------------------------------------------------------------
// Rows

void TFormularK4::InicializaceRadku(int ARow) {
  TStringGridVModel &model = Tabulka->sgTabulka->Model();
  const int posledni = PosledniKonstrukcni(model);
  if (ARow > posledni) {
    // The new number follows the count of the other numbered rows: 13 constructions and one
    // surplus row give n = 14, so the row becomes -15. Parts of split constructions have zero and
    // do not count, which continues the numbering begun in Init.
    int n = 0;
    for (int r = 1; r < model.RowCount(); ++r)
      if (r != ARow && CisloPrvku(model, r) != 0)
        ++n;
    model.SetValues(kSloupecNazev, ARow, -(n + 1));
    model.SetCells(kSloupecNazev, ARow, NazevPrvku(n + 1, kPrebyvajici));
    model.SetCells(kSloupecNaklady, ARow, QStringLiteral("0 Kč"));
  } else {
    model.SetValues(kSloupecNazev, ARow, 0);
    model.SetCells(kSloupecNazev, ARow, QString());
    // A new part starts at 0 percent, so the sum of the construction's parts is unchanged until
    // the user enters a share.
    model.SetCells(kSloupecCast, ARow, QStringLiteral("0"));
    model.SetValues(kSloupecCast, ARow, 0);
    model.SetCells(kSloupecZarazeni, ARow, QStringLiteral("S"));
    model.SetValues(kSloupecZarazeni, ARow, kStandard);
  }
  AktualizujRadek(ARow);
}

void TFormularK4::AktualizujPopisky(int ARow) {
  ZobrazPopisky(Tabulka->sgTabulka->Model(), ARow, kSloupecObjem, kSloupecCast,
                {laKonstrukce, laSoucetObjemuSoucet, nullptr, laSoucetCastiSoucet, imSoucetCasti});
}

// Sets the controls for the kind of row ARow is. The insert button splits a construction or, on
// the last row, adds a surplus one, and the tooltips change with it.
void TFormularK4::AktualizujTlacitka(int ARow) {
  const TStringGridVModel &model = Tabulka->sgTabulka->Model();
  const int posledni = PosledniKonstrukcni(model);
  const bool konstrukce = ARow <= posledni;
  const bool posledniRadek = ARow == model.RowCount() - 1;
  Tabulka->ViditelnostPrvku(cbProvedeni, konstrukce);
  Tabulka->ViditelnostPrvku(btMinCena, konstrukce && Od450());
  btStandard->setEnabled(konstrukce);
  Tabulka->btVlozit->setVisible(konstrukce || posledniRadek);
  // Removable are a further part of a split construction and the last surplus row above the
  // minimum: with 15 construction rows and a minimum of 2, rows 16 and 17 stay and row 18 can go.
  // Taking only the last one keeps the numbers without gaps, which the counting in
  // InicializaceRadku relies on.
  Tabulka->btObebrat->setVisible(CisloPrvku(model, ARow) == 0 ||
                                 (posledniRadek && ARow > posledni + FMinPocetPrebyvajicich));
  Tabulka->btVlozit->setToolTip(konstrukce ? QStringLiteral("Rozdělit konstrukci (CTRL+INSERT)")
                                           : QStringLiteral("Přidat přebývající konstrukci (CTRL+INSERT)"));
  Tabulka->btObebrat->setToolTip(konstrukce ? QStringLiteral("Zrušit dělení konstrukce (CTRL+DELETE)")
                                            : QStringLiteral("Odebrat přebývající konstrukci (CTRL+DELETE)"));
  SirkaPrvku(*Tabulka, paPrvky);
  PostZobrazStandard();
}

// ARow matters only for the captions and buttons. The loop evaluates all rows from their values,
// so the method can be called after any change and does not depend on what was shown before.
void TFormularK4::AktualizujRadek(int ARow) {
  // Leaving the grid runs the selection handler with row -1, for which there is nothing to show.
  if (ARow < 0)
    return;
  TStringGridV *grid = Tabulka->sgTabulka;
  TStringGridVModel &model = grid->Model();
  AktualizujPopisky(ARow);
  AktualizujTlacitka(ARow);
  const int posledni = PosledniKonstrukcni(model);
  const int pocet = model.RowCount();
  QStringList chranene{Chraneny(kSloupecDetail)};
  // The volume shares of constructions are locked until the user ticks the box; surplus rows are
  // not covered by this range.
  if (!cbK4Rucne->isChecked())
    chranene << Chraneny(kSloupecObjem, QStringLiteral("1:%1").arg(posledni));
  if (posledni + 1 <= pocet - 1) {
    const QString prebyvajici = QStringLiteral("%1:%2").arg(posledni + 1).arg(pocet - 1);
    chranene << Chraneny(kSloupecCast, prebyvajici);
    chranene << Chraneny(kSloupecZarazeni, prebyvajici);
  }
  chranene << Chraneny(kSloupecPrvky, QStringLiteral(":"));
  const bool od450 = Od450();
  // Remembers the construction the row belongs to. A further part has number zero, and its volume
  // share must be looked up under the number of the first row above it.
  int k = 0;
  for (int r = 1; r < pocet; ++r) {
    const int cislo = CisloPrvku(model, r);
    if (cislo > 0)
      k = cislo;
    if (r > posledni) {
      model.SetZobrazovat(kSloupecCast, r, false);
      model.SetZobrazovat(kSloupecZarazeni, r, false);
      model.SetBarvaPozadi(kSloupecZarazeni, r, kGridColorDefault);
      model.SetBarvaPisma(kSloupecZarazeni, r, kGridColorDefault);
      // A surplus row takes either a volume share or a cost. The one filled in hides and locks the
      // other; while both are zero both stay open, and setting the filled one back to zero frees
      // the other.
      const bool naklady = model.Values(kSloupecNaklady, r) != 0;
      const bool objem = model.Values(kSloupecObjem, r) != 0;
      if (naklady)
        chranene << Chraneny(kSloupecObjem, QString::number(r));
      model.SetZobrazovat(kSloupecObjem, r, !naklady);
      if (objem)
        chranene << Chraneny(kSloupecNaklady, QString::number(r));
      model.SetZobrazovat(kSloupecNaklady, r, !objem);
      continue;
    }
    // The volume share belongs to the whole construction, so it appears only in its first row and
    // is locked in the further parts.
    model.SetZobrazovat(kSloupecObjem, r, cislo > 0);
    if (cislo <= 0)
      chranene << Chraneny(kSloupecObjem, QString::number(r));
    model.SetZobrazovat(kSloupecCast, r, true);
    model.SetZobrazovat(kSloupecZarazeni, r, true);
    const int zarazeni = int(std::lround(model.Values(kSloupecZarazeni, r)));
    TColor pozadi = kGridColorDefault;
    switch (zarazeni) {
    case kPodstandard:
      pozadi = kSvetleCervena;
      break;
    case kNadstandard:
      pozadi = kSvetleZelena;
      break;
    case kChybejici:
      pozadi = kChybi;
      break;
    case kPodleNakladu:
      // Red marks a cost grading that the section's decree does not allow.
      pozadi = od450 ? kSvetleModra : kCervena;
      break;
    default:
      break;
    }
    model.SetBarvaPozadi(kSloupecZarazeni, r, pozadi);
    model.SetBarvaPisma(kSloupecZarazeni, r, zarazeni == kChybejici ? kBila : kGridColorDefault);
    if (zarazeni == kPodleNakladu) {
      model.SetZobrazovat(kSloupecNaklady, r, true);
      bool cervena = !od450;
      if (od450) {
        // The cost must reach twice the standard cost of this part. A volume share of 0.08, a part
        // of 50 percent and a divisor of 1,000,000 give 0.08 * 2 * 50 / 100 * 1,000,000 = 80,000.
        // A cost of 79,999 turns red, 80,000 does not.
        const double t = ZjistiObjem(k) * 2 * model.Values(kSloupecCast, r) / 100 * Delitel(r);
        cervena = model.Values(kSloupecNaklady, r) < t;
      }
      model.SetBarvaPozadi(kSloupecNaklady, r, cervena ? kCervena : kGridColorDefault);
    } else {
      // Under the other gradings the cost is hidden and locked but not cleared here, so it shows
      // again when the row returns to grading by cost.
      chranene << Chraneny(kSloupecNaklady, QString::number(r));
      model.SetZobrazovat(kSloupecNaklady, r, false);
      model.SetBarvaPozadi(kSloupecNaklady, r, kGridColorDefault);
    }
  }
  // This runs at each cell selection, so the list is replaced and the grid redrawn for it only
  // when the protected cells differ.
  if (chranene != model.Protect()) {
    model.SetProtect(chranene);
    grid->Repaint();
  }
}

// ---------------------------------------------------------------------------
// Handlers

void TFormularK4::TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect) {
  TStringGridV *grid = Tabulka->sgTabulka;
  TStringGridVModel &model = grid->Model();
  // Row() and Col() still give the cell being left, while ACol and ARow give the one to be
  // entered. The checks below concern the row being left.
  const int radek = grid->Row();
  DoplnKontrolni(*Tabulka);
  Tabulka->sgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  // The table refused the move, so the user stays in the cell and the row is not checked as
  // finished.
  if (!CanSelect)
    return;
  if (ARow != radek) {
    // A click on one of these controls still works with the row, so its shares are not completed
    // yet.
    const QWidget *fokus = QApplication::focusWidget();
    if (!(fokus == btPopis || fokus == cbProvedeni || fokus == btStandard || fokus == Tabulka->btVlozit ||
          fokus == Tabulka->btObebrat))
      DoplnCasti(model, radek, kSloupecCast);
  }
  if (grid->Col() == kSloupecCast)
    KontrolujCast(model, radek, kSloupecCast);
  KontrolujSoucetCasti(model, radek, ARow, kSloupecCast, [this, radek] { AktualizujPopisky(radek); });
  AktualizujRadek(ARow);
  // A value of 10 or more in a surplus row's volume column is taken for a price typed in the wrong
  // column. It is left in place; the user is told to zero it because a nonzero volume share hides
  // and locks the cost cell.
  if (grid->Col() == kSloupecObjem && radek > PosledniKonstrukcni(model) && model.Values(kSloupecObjem, radek) >= 10) {
    QString hlavicka = model.Cells(kSloupecNaklady, 0);
    // The heading is broken into lines for the grid; the breaks become spaces so that it fits into
    // the sentence.
    hlavicka.replace(QStringLiteral("\r\n"), QStringLiteral("\u00A0"));
    ShowMessageDlg(QStringLiteral("Vložená hodnota překračuje přípustné meze (pokud chcete zadat cenu konstrukce, "
                                  "změňte tuto hodnotu na ") +
                       FormatNumber(2, false, 2, 0) + QStringLiteral(" a pro zadání částky použijte sloupec \"") +
                       hlavicka + QStringLiteral("\")\u00A0!"),
                   mtWarning, MsgButtons({mbOK}));
    ZamerGrid();
  }
}

void TFormularK4::TabulkasgTabulkaExit(QObject *Sender) {
  OpusteniGridu(
      this, *Tabulka, Sender, [this](const QWidget *Fokus) { return VlastniPrvek(Fokus); },
      [this, Sender](QWidget *Fokus) {
        // Selecting cell -1, -1 runs the checks for the row being left as if the user had moved
        // on. The answer in canSelect is not needed.
        bool canSelect = true;
        TabulkasgTabulkaSelectCell(Sender, -1, -1, canSelect);
        if (!VlastniPrvek(Fokus))
          ZavriOknoStandardu(false);
        // Recalculation follows the checks, so that it works with the corrected shares. Filling
        // the window during loading must not trigger it.
        if (!ItemWindowLoading)
          if (auto *okno = dynamic_cast<IItemWindow *>(Okno()); okno && okno->PoziceVSouboru() > 0)
            StoreAndRecalcConstructionTable(*okno);
      });
}

void TFormularK4::TabulkabtVlozitClick(QObject *) { Rozdel(this, *Tabulka, kSloupecPopis); }

void TFormularK4::TabulkabtObebratClick(QObject *) {
  const bool odebrano = ZrusRozdeleni(
      this, *Tabulka,
      [this] {
        const TStringGridVModel &model = Tabulka->sgTabulka->Model();
        const int radek = Tabulka->sgTabulka->Row();
        // The description window stays on top of others, so it is hidden before the question
        // appears.
        ZavriOknoStandardu(true);
        // A part carries no name of its own, so the question takes the name from the
        // construction's first row and adds the grading of the current row to tell the parts
        // apart.
        return CisloPrvku(model, radek) >= 0
                   ? QStringLiteral("Opravdu chcete zrušit rozdělení konstrukce \"") +
                         model.Cells(kSloupecNazev, PrvniRadekPrvku(model, radek)) + QStringLiteral(" - ") +
                         model.Cells(kSloupecZarazeni, radek) + QStringLiteral("\"\u00A0?")
                   : QStringLiteral("Opravdu chcete odebrat přebývajcí konstrukci\u00A0?");
      },
      kSloupecPopis);
  if (odebrano)
    AktualizujRadek(Tabulka->sgTabulka->Row());
}

void TFormularK4::cbProvedeniChanged(QObject *) {
  TStringGridV *grid = Tabulka->sgTabulka;
  TStringGridVModel &model = grid->Model();
  const int index = cbProvedeni->currentIndex();
  // The item can be in the list under an older decree because another row already has it. The
  // choice is refused, and the signals are blocked so that setting the combo back does not run
  // this handler again.
  if (index == kPodleNakladu && !Od450()) {
    const QSignalBlocker blocker(cbProvedeni);
    cbProvedeni->setCurrentIndex(kNadstandard);
    ShowMessageDlg(QStringLiteral("Toto zařazení lze použít pouze pro vyhlášku č.\u00A0450/2012 Sb. a\u00A0vyšší..."),
                   mtWarning, MsgButtons({mbOK}));
    ZamerGrid();
    return;
  }
  const int radek = grid->Row();
  // Both forms are needed: NastavKc looks at the text, AktualizujRadek at the number.
  model.SetCells(kSloupecZarazeni, radek, cbProvedeni->currentText());
  model.SetValues(kSloupecZarazeni, radek, index);
  // AktualizujRadek is about to hide and lock the cost cell, so the selection moves off it first.
  if (grid->Col() == kSloupecNaklady && index != kPodleNakladu)
    grid->SetCol(kSloupecZarazeni);
  AktualizujRadek(radek);
  // Choosing the cost grading in the combo leads straight to entering the cost. This must follow
  // AktualizujRadek, which unlocks that cell.
  if (index == kPodleNakladu && QApplication::focusWidget() == cbProvedeni) {
    ZamerGrid();
    grid->SetCol(kSloupecNaklady);
  }
}

void TFormularK4::cbProvedeniKeyPress(QChar Key) {
  const int i = kKlavesyZarazeni.indexOf(Key.toUpper());
  // Other keys are ignored, and so is K while the combo has only four items, since its index 4 is
  // then out of range.
  if (i < 0 || i >= cbProvedeni->count())
    return;
  {
    // The handler is called once, explicitly, below. It then runs even if the index stays the
    // same, when the combo would send no signal.
    const QSignalBlocker blocker(cbProvedeni);
    cbProvedeni->setCurrentIndex(i);
  }
  cbProvedeniChanged(cbProvedeni);
}

void TFormularK4::cbK4RucneClick() {
  if (ItemWindowLoading)
    return;
  ZavriOknoStandardu(true);
  ZamerGrid();
  // The box decides whether the volume shares are locked, so the protection has to be derived
  // again once the change is confirmed.
  if (PotvrdZamek(this, *cbK4Rucne))
    AktualizujRadek(Tabulka->sgTabulka->Row());
  PostZobrazStandard();
  ZamerGrid();
}

void TFormularK4::btPopisClick() {
  ZavriOknoStandardu(true);
  ZamerGrid();
  TStringGridVModel &model = Tabulka->sgTabulka->Model();
  // The row is read once, so the edited text returns to the row it came from.
  const int radek = Tabulka->sgTabulka->Row();
  QString text = model.Cells(kSloupecDetail, radek);
  ZobrazKomentar(this, text, btPopis->toolTip());
  model.SetCells(kSloupecDetail, radek, text);
  PostZobrazStandard();
}

void TFormularK4::btMinCenaClick() {
  ZavriOknoStandardu(true);
  ZamerGrid();
  const TStringGridVModel &model = Tabulka->sgTabulka->Model();
  const int radek = Tabulka->sgTabulka->Row();
  // The volume share is stored only in the construction's first row, the part's percentage in the
  // current one.
  const int prvni = PrvniRadekPrvku(model, radek);
  // Adding 0.49 before rounding lifts fractions above 0.01 to the next whole crown and leaves
  // whole amounts alone: 40,000.4 becomes 40,000.89 and then 40,001. Doubling comes after the
  // rounding, so the message shows 80,002 and its sum agrees.
  const double c = std::nearbyint(
      model.Values(kSloupecObjem, prvni) * model.Values(kSloupecCast, radek) / 100 * Delitel(radek) + 0.49);
  const QString jednotka = UnitSuffix(0, CurrentSection());
  const QString text = QStringLiteral("\r\nDvojnásobek nákladů na pořízení konstrukce \"") +
                       model.Cells(kSloupecNazev, prvni) +
                       QStringLiteral("\" standardního provedení činí:\r\n\r\n2 x ") + FormatNumber(0, false, 0, c) +
                       jednotka + QStringLiteral(" = ") + FormatNumber(0, false, 0, 2 * c) + jednotka;
  UI().MessageBox(text, QString(), mtInformation, MsgButtons({mbOK}));
  PostZobrazStandard();
}

// Also called by the window's closing button through OnZavrit. It only flips the mode; the queued
// ZobrazStandard then shows or hides the window.
void TFormularK4::btStandardClick() {
  FOknoStandardu = !FOknoStandardu;
  ZamerGrid();
  PostZobrazStandard();
}

// Several requests in one pass of the event loop end in a single update. The call is queued
// because during a cell selection Row() still gives the old row; by the time it runs, the grid has
// moved.
void TFormularK4::PostZobrazStandard() {
  if (FStandardCeka)
    return;
  FStandardCeka = true;
  QMetaObject::invokeMethod(
      this, [this] { ZobrazStandard(); }, Qt::QueuedConnection);
}

void TFormularK4::ZobrazStandard() {
  // Cleared first, so that a request made while the window is being shown, for example through a
  // focus change, is queued again and not lost.
  FStandardCeka = false;
  // The button is disabled on surplus rows, which have no standard. The window is only hidden
  // there and returns on the next construction row.
  if (!FOknoStandardu || !btStandard->isEnabled()) {
    ZavriOknoStandardu(true);
    return;
  }
  const TStringGridVModel &model = Tabulka->sgTabulka->Model();
  QString popis;
  // The host supplies the text by construction number. The number comes from the first row, so all
  // parts of a split construction show the same description; without a handler the text is empty.
  if (OnPopisStandardu)
    OnPopisStandardu(this, CisloPrvku(model, PrvniRadekPrvku(model, Tabulka->sgTabulka->Row())), popis);
  TOknoStandardu &okno = TOknoStandardu::Instance();
  // Another frame may have used the shared window last, so its closing button is tied to this
  // frame at each update.
  okno.OnZavrit = [this] { btStandardClick(); };
  okno.NastavPopis(popis);
  okno.move(paPrvky->mapToGlobal(QPoint(paPrvky->width() + 2, 0)));
  // Focus goes back to the grid only when the window newly appears; a mere change of text leaves
  // it where it is.
  if (!okno.isVisible()) {
    okno.show();
    ZamerGrid();
  }
}

// ---------------------------------------------------------------------------
// Stored fields

const TFieldDescriptor &TFormularK4::MakeDescriptor() {
  // Built at the first call and kept, so the returned reference stays valid. It joins the table's
  // layout and the manual-editing flag, which is bound to cbK4Rucne.
  static const TFieldDescriptor pole =
      PoleTabulkyKonstrukci(TK4Rozvrzeni::Tabulka, TK4Rozvrzeni::Rucne, &TFormularK4::cbK4Rucne);
  return pole;
}
