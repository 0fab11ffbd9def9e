/*
 * Implements six windows that derive a usual price from comparable objects, as one class driven by
 * a constant table of differences. The constructor builds the pages and the grid from that table,
 * FormCreate adds menus, limits and default values, and ZmenaVyhlasky sets the limits again when
 * the decree changes. Edits in the grid lead to SpocitejCenu, which feeds the rows to the price
 * engine and keeps the result in ZakladniCena; NastavVysledek refreshes the texts that contain the
 * unit. One descriptor template serves the six classes and repeats these calculations after
 * loading.
 */
#include "items/market/uObvyklaCena.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "engine/market/uObvyklaCena.h"
#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

using L = TObvyklaCenaRozvrzeni;

// How the coefficient of column 4 and the adjustment are limited.
enum class TLimity {
  Rezim,   // narrower without a state-property regime
  Pozemek, // the coefficient as Rezim, the adjustment always from -20
  Stale,   // always the regime's
};

// Holds what differs between the windows, so that the shared class needs few special cases. The
// constants below are initialised by position: a new field must be added at the same place in all
// six of them.
struct TDruhOknaObvykle {
  // Also tested directly for the garage's button and the plot's suggested name.
  int Kind;
  const char *Name;
  const char *Caption;
  // With a state-property regime, when it reads otherwise.
  const char *CaptionRezim;
  // Of the main page; empty: the window caption.
  const char *Page;
  // Titles of the description page and of the weights page.
  const char *PagePopis;
  const char *PageVahy;
  // True creates the unit combo. It must agree with the Rozvrzeni type of the window class, by
  // which the descriptor decides whether to read and write that combo.
  bool SJednotkou;
  // The count label of a fixed unit.
  const char *PopisekPoctu;
  // The texts of the grid header; a null PocetObjektu stands for the general wording, which
  // NastavVysledek then completes with the chosen unit.
  const char *Objekt;       // column 1
  const char *CenaObjektu;  // column 2, after "Cena obdobného"
  const char *PocetObjektu; // column 3 of a fixed unit
  bool KratkeCislo;         // column 0 holds at most 4 characters
  // A plain function pointer, called when the text is needed; a lambda fits here only if it
  // captures nothing.
  QString (*Faktory)();
  bool Kriteria;
  TLimity Limity;
  // The kind handed to PripravPopis, which may differ from Kind: the building window uses that of
  // the family house.
  int DruhPopisu;
};

namespace {

constexpr char kPopisObjektu[] = "Popis objektů";
constexpr char kVahy[] = "Zdůvodnění použití objektivizačních koef. a vah";

const TDruhOknaObvykle kRodinny{kFamilyHouseUsualPriceKind,
                                "RodinnyObvykla",
                                "Rodinný dům",
                                nullptr,
                                "Rodinný dům - cena obvyklá",
                                kPopisObjektu,
                                kVahy,
                                true,
                                nullptr,
                                "Obdobný objekt",
                                "objektu",
                                nullptr,
                                true,
                                PriceFactorsTextFamilyHouse,
                                true,
                                TLimity::Rezim,
                                kFamilyHouseUsualPriceKind};
const TDruhOknaObvykle kRekreacni{kCottageUsualPriceKind,
                                  "RekreacniObvykla",
                                  "Rekreační chata",
                                  nullptr,
                                  "Rekreační chata - cena obvyklá",
                                  kPopisObjektu,
                                  kVahy,
                                  true,
                                  nullptr,
                                  "Obdobný objekt",
                                  "objektu",
                                  nullptr,
                                  true,
                                  PriceFactorsTextRecreation,
                                  false,
                                  TLimity::Rezim,
                                  kCottageUsualPriceKind};
// Column 0 has no length limit here, unlike in the house and cottage windows.
const TDruhOknaObvykle kGaraz{kGarageUsualPriceKind,
                              "GarazObvykla",
                              "Garáž",
                              nullptr,
                              "Garáž - cena obvyklá",
                              kPopisObjektu,
                              kVahy,
                              true,
                              nullptr,
                              "Obdobný objekt",
                              "objektu",
                              nullptr,
                              false,
                              PriceFactorsTextGarage,
                              false,
                              TLimity::Rezim,
                              kGarageUsualPriceKind};
// Without a Page text the first tab repeats the window caption, which depends on the regime. The
// factors come from a lambda because their text depends on the section, which is read at the
// moment of the call.
const TDruhOknaObvykle kByt{kFlatUsualPriceKind,
                            "BytObvykla",
                            "Byt v bytovém domě",
                            "Byt a nebytové prostory",
                            nullptr,
                            "Popis bytů",
                            "Zdůvodnění použitých vah (míry shody)",
                            false,
                            "Podlahová plocha",
                            "Obdobný byt",
                            "bytu",
                            "Počet m2 podlahové plochy\r\nobdobného bytu",
                            false,
                            [] { return PriceFactorsTextFlat(CurrentSection()); },
                            false,
                            TLimity::Rezim,
                            kFlatUsualPriceKind};
// The plot combines a coefficient limit that follows the regime with an adjustment that may not go
// below -20 % in either case.
const TDruhOknaObvykle kPozemek{kLandUsualPriceKind,
                                "PozemekObvykla",
                                "Pozemek (kromě pozemků v dobývacích prostorech a pod komunikacemi)",
                                "Pozemky",
                                "Pozemek - cena obvyklá",
                                "Popis pozemků",
                                kVahy,
                                false,
                                "Výměra pozemku",
                                "Obdobný pozemek",
                                "pozemku",
                                "Počet m2 výměry\r\nobdobného pozemku",
                                true,
                                PriceFactorsTextLand,
                                false,
                                TLimity::Pozemek,
                                kLandUsualPriceKind};
// Uses the limits of the state-property regime even without one.
const TDruhOknaObvykle kStavba{kBuildingUsualPriceKind,
                               "StavbaObvykla",
                               "Stavba",
                               nullptr,
                               "Stavba - cena obvyklá",
                               kPopisObjektu,
                               kVahy,
                               true,
                               nullptr,
                               "Obdobný objekt",
                               "objektu",
                               nullptr,
                               true,
                               PriceFactorsTextBuilding,
                               true,
                               TLimity::Stale,
                               kFamilyHouseUsualPriceKind};

constexpr double kTolerance = 0.000001;
// The upper limit of the adjustment in percent. It is the same for every kind and regime, while
// the lower one is kept in FMinimumUpravy.
constexpr int kMaximumUpravy = 20;

// Evaluated while the window is being constructed, so the section's regime must be set before the
// window is made.
QString Titulek(const TDruhOknaObvykle &Druh) {
  return QString::fromUtf8(Druh.CaptionRezim && HasStatePropertyRegime(CurrentSection()) ? Druh.CaptionRezim
                                                                                         : Druh.Caption);
}

// Inserts at the cursor through the clipboard, in place of any selected text. The clipboard holds
// the inserted text afterwards.
void VlozDoPopisu(TPopis &Popis, const QString &Text) {
  QApplication::clipboard()->setText(Text);
  Popis.edPopis->paste();
}

} // namespace

// Creates the pages, the grid and the connections. Values, limits and the controls placed in grid
// cells follow in FormCreate.
TOknoObvykleCeny::TOknoObvykleCeny(const TDruhOknaObvykle &Druh, QWidget *parent)
    : TOknoPolozkyOceneni(Titulek(Druh), parent), FDruh(Druh) {
  setObjectName(QString::fromUtf8(Druh.Name));
  resize(640, 620);
  PageControl1->setTabText(0, Druh.Page ? QString::fromUtf8(Druh.Page) : Titulek(Druh));
  PageControl1->setTabText(1, QString::fromUtf8(Druh.PagePopis));
  // The order of the two added pages fixes their indexes: the weights come after tabs 0 and 1, the
  // reasons for the adjustment after the weights.
  ZduvodneniVah = PridejPopis(PridejStranku("tsVahy", QString::fromUtf8(Druh.PageVahy)), "ZduvodneniVah");
  PopisZduvodneni =
      PridejPopis(PridejStranku("tsZduvodneni", QStringLiteral("Zdůvodnění úpravy ceny")), "PopisZduvodneni");

  edNazev = Vytvor<QLineEdit>("edNazev");
  // Windows with a fixed unit have no combo, so other code tests cbJednotka before using it.
  if (Druh.SJednotkou) {
    cbJednotka = Vytvor<TComboBoxV>("cbJednotka");
    // The two entries are suggestions; any other unit can be typed and is stored as text.
    cbJednotka->setEditable(true);
    cbJednotka->addItems({QStringLiteral("m3 OP"), QStringLiteral("m2 ZP")});
    cbJednotka->setFixedWidth(110);
  }
  laPocetMJ = new QLabel;
  edPocetMJ = Vytvor<TEditV>("edPocetMJ");
  edPocetMJ->setFixedWidth(110);
  laV = Vytvor<QLabel>("laV");
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->setFixedWidth(110);
  edPodil->Kontrola = NeplatnyPodil;
  edUprava = Vytvor<TEditV>("edUprava");
  edUprava->setFixedWidth(60);
  // The widest lower limit that any kind allows. The narrower one in force is checked by Kontrola.
  edUprava->Min = -30;
  // Reads FMinimumUpravy at the time of the check, so a change of regime applies at once. With a
  // minimum of -20, the values -20 and 20 pass while -25 and 21 are refused.
  edUprava->Kontrola = [this](double Hodnota) {
    return Hodnota < FMinimumUpravy - kTolerance || Hodnota > kMaximumUpravy + kTolerance
               ? QStringLiteral("Hodnota mimo povolené limity !")
               : QString();
  };
  udUprava = Vytvor<QSpinBox>("udUprava");
  udUprava->setFixedWidth(18);
  udUprava->setFocusPolicy(Qt::NoFocus);
  btFaktory = Vytvor<QPushButton>("btFaktory", QStringLiteral("Cenové faktory"));

  paTabulka = new QWidget;
  paTabulka->setObjectName(QStringLiteral("paTabulka"));
  Tabulka = Vytvor<TTabulka>("Tabulka", paTabulka);
  laZC = Vytvor<QLabel>("laZC");
  auto *tabulka = new QVBoxLayout(paTabulka);
  tabulka->setContentsMargins(0, 0, 0, 0);
  tabulka->addWidget(Tabulka, 1);
  tabulka->addWidget(laZC);

  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  // The headers in full within the main page.
  const int sirky[] = {40, 148, 100, 152, 72, 72};
  // One width per column, so the array must grow with kPocetSloupcu. The present widths add up to
  // 584 in a window 640 wide.
  for (int c = 0; c < L::kPocetSloupcu; ++c)
    grid->SetColWidths(c, sirky[c]);
  grid->SetRowHeights(0, 34);
  // The list starts with column 0, so the limit of 4 characters holds for the item number alone.
  if (Druh.KratkeCislo)
    grid->SetMaxLengths({QStringLiteral("4")});
  SetGridCellText(grid, QStringLiteral("Pol.\r\nčíslo"), L::kCislo, 0);
  SetGridCellText(grid, QString::fromUtf8(Druh.Objekt), L::kObjekt, 0);
  SetGridCellText(grid, QStringLiteral("Cena obdobného\r\n") + QString::fromUtf8(Druh.CenaObjektu), L::kCena, 0);
  SetGridCellText(grid,
                  Druh.PocetObjektu ? QString::fromUtf8(Druh.PocetObjektu)
                                    : QStringLiteral("Počet měrných jednotek\r\nobdobného objektu"),
                  L::kPocetMJ, 0);
  SetGridCellText(grid, QStringLiteral("Objekt.\r\nkoeficient"), L::kKoeficient, 0);
  SetGridCellText(grid, QStringLiteral("Míra shody\r\n(váha)"), L::kVaha, 0);
  Tabulka->Kontrolni = L::kCena;
  // The price and the count get their number format here. The coefficient column gets its own in
  // NastavLimity, because its lower limit depends on the regime.
  Tabulka->PridejVyraz(L::kCena, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kPocetMJ, QStringLiteral("0"), 0, 0, 2);
  btKo = IkonoveTlacitko(Tabulka, QStyle::SP_MessageBoxInformation);
  btKo->setObjectName(QStringLiteral("btKo"));
  if (Druh.Kind == kGarageUsualPriceKind) {
    btKo->setIcon(QIcon());
    btKo->setText(QStringLiteral("?"));
  }
  // A click must not take the focus out of the grid, as that would run the grid's exit handler in
  // the middle of an edit.
  btKo->setFocusPolicy(Qt::NoFocus);
  btKo->setFixedWidth(18);
  // The entries read 1 to 3, while the number kept for the row is the index, 0 to 2.
  cbVaha = Vytvor<TComboBoxV>("cbVaha");
  cbVaha->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});

  auto *hlavni = new QGroupBox;
  TRadkyFormulare radky(hlavni);
  radky.Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}});
  if (cbJednotka)
    radky.Radek(QStringLiteral("Použitá měrná jednotka"), {{cbJednotka, 1, Qt::AlignLeft}});
  radky.Radek(laPocetMJ, {edPocetMJ, {laV, 2}});
  radky.Mrizka()->setColumnStretch(4, 1);
  auto *dole = new QGroupBox;
  TRadkyFormulare(dole)
      .Radek(QStringLiteral("Vlastnický podíl"), {{edPodil, 1, Qt::AlignLeft}})
      .Radek(QStringLiteral("Úprava ceny dle\nzohledňujích faktorů"),
             {{Vedle({edUprava, udUprava, new QLabel(QStringLiteral("%")), btFaktory}), 3}})
      .Mrizka()
      ->setColumnStretch(4, 1);
  auto *strana = new QVBoxLayout(tsData);
  strana->setContentsMargins(4, 4, 4, 4);
  strana->addWidget(hlavni);
  strana->addWidget(paTabulka, 1);
  strana->addWidget(dole);

  // These assignments take the place of whatever the table had set on its grid, so both handlers
  // pass the event on to the table first.
  Tabulka->sgTabulka->OnSelectCell = [this](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
    TabulkasgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  };
  Tabulka->sgTabulka->OnExit = [this](QObject *Sender) { TabulkasgTabulkaExit(Sender); };
  // Recognises the moment when focus leaves the table for another control of this window.
  // Switching to another application gives a null Now, and a dialog is not inside this window, so
  // neither brings up the warnings; nor does a move between cells or controls of the table.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget *Old, QWidget *Now) {
    if (Old && Now && paTabulka->isAncestorOf(Old) && !paTabulka->isAncestorOf(Now) && isAncestorOf(Now))
      RunShowingException([this] { paTabulkaExit(); });
  });
  edPocetMJ->OnChanged = [this](QObject *) { edPocetMJExit(); };
  edUprava->OnChanged = [this](QObject *) { NastavSipky(); };
  if (cbJednotka)
    connect(cbJednotka, &QComboBox::editTextChanged, this, Akce([this] { cbJednotkaChange(); }));
  // Carries a click on the arrows into the edit. The opposite direction is NastavSipky, which
  // blocks this signal.
  connect(udUprava, &QSpinBox::valueChanged, this, [this](int Value) {
    SetEditNumber(edUprava, 0, true, Value);
    edUprava->setFocus(Qt::OtherFocusReason);
  });
  connect(btKo, &QToolButton::clicked, this, Akce([this] { btKoClick(); }));
  connect(btFaktory, &QPushButton::clicked, this, Akce([this] { btFaktoryClick(); }));
}

// Completes a new window. The limits are set by ZmenaVyhlasky before the controls are placed in
// the grid and the defaults written, and the price and the unit texts come last, since they read
// those defaults.
void TOknoObvykleCeny::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  // The plot's caption is too long for a name.
  if (FDruh.Kind == kLandUsualPriceKind && StromPolozek)
    edNazev->setText((StromPolozek->DalsiVPoradi(false) + QStringLiteral(" Pozemek")).trimmed());
  PripravPopis(FDruh.DruhPopisu);
  for (TPopis *popis : {ZduvodneniVah, PopisZduvodneni})
    InitDescriptionEditor(*popis->edPopis);
  // The comparison criteria are offered only for the kinds that have Kriteria set, the family
  // house and the building; the price factors menu below is given to every kind.
  if (FDruh.Kriteria) {
    auto *kriteria = new QMenu(ZduvodneniVah->edPopis);
    AddComparisonCriteriaMenuItem(kriteria, [this](QObject *) { meKriteriaClick(); });
    ZduvodneniVah->edPopis->SetPopupMenu(kriteria);
  }
  auto *faktory = new QMenu(PopisZduvodneni->edPopis);
  AddPriceFactorsMenuItem(faktory, [this](QObject *) { meFaktoryClick(); });
  PopisZduvodneni->edPopis->SetPopupMenu(faktory);

  ZmenaVyhlasky();
  // Places the help button in the coefficient column and the list in the weight column, then moves
  // both to row 1, the first one under the header.
  Tabulka->PridejPrvek(L::kKoeficient, btKo, false, nullptr);
  Tabulka->PridejPrvek(L::kVaha, cbVaha, false, nullptr);
  Tabulka->PresunPrvky(1);
  SetEditNumber(edPocetMJ, 2, false, 0);
  SetEditNumber(edUprava, 0, true, 0);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  SpocitejCenu(false);
  NastavVysledek();
}

// Without a combo the unit is m2, which fits the floor area of a flat and the area of a plot.
QString TOknoObvykleCeny::Jednotka() const { return cbJednotka ? cbJednotka->currentText() : QStringLiteral("m2"); }

// Keeps the three places that know the limits in step: the coefficient column, the check of the
// typed adjustment and the arrows.
void TOknoObvykleCeny::NastavLimity(double MinimumKoeficientu, int MinimumUpravy) {
  Tabulka->PridejVyraz(L::kKoeficient, QStringLiteral("1"), MinimumKoeficientu, 1.0, 2);
  FMinimumUpravy = MinimumUpravy;
  // Narrowing the range can move the value of the arrows and emit valueChanged, which would
  // overwrite the adjustment and pull the focus to it. With the arrows at -25 and a new minimum of
  // -20, they go to -20 and the edit is left alone.
  const QSignalBlocker blocker(udUprava);
  udUprava->setRange(MinimumUpravy, kMaximumUpravy);
}

// Without the blocker the rounded value would come back into the edit: a typed -4.6 sets the
// arrows to -5, and their signal would then replace -4.6 by -5.
void TOknoObvykleCeny::NastavSipky() {
  const QSignalBlocker blocker(udUprava);
  udUprava->setValue(int(std::lround(edUprava->Value)));
}

void TOknoObvykleCeny::ZmenaVyhlasky() {
  TOknoPolozkyOceneni::ZmenaVyhlasky();
  const bool rezim = FDruh.Limity == TLimity::Stale || HasStatePropertyRegime(CurrentSection());
  // With a regime the pair is 0.7 and -30, without one 0.8 and -20. The plot under a regime gets
  // 0.7 and -20, and the building gets 0.7 and -30 in either case. The conditional applies to the
  // whole "or" expression before it.
  NastavLimity(rezim ? 0.7 : 0.8, FDruh.Limity == TLimity::Pozemek || !rezim ? -20 : -30);
}

// Rewrites the texts that contain the unit, including the header of the count column, so it has to
// run after each change of the unit or the count. Windows with a fixed unit keep the header made
// by the constructor.
void TOknoObvykleCeny::NastavVysledek() {
  const QString jednotka = Jednotka();
  laV->setText(QStringLiteral("= ") + FormatNumber(2, false, 2, edPocetMJ->Value) + u' ' + jednotka);
  if (FDruh.SJednotkou) {
    SetGridCellText(Tabulka->sgTabulka, QStringLiteral("Počet ") + jednotka + QStringLiteral("\r\nobdobného objektu"),
                    L::kPocetMJ, 0);
    laPocetMJ->setText(QStringLiteral("Počet ") + jednotka + QStringLiteral("\noceňované stavby"));
  } else {
    laPocetMJ->setText(QString::fromUtf8(FDruh.PopisekPoctu));
  }
}

// Recalculates the base price from the whole grid each time, so there is no running total to keep
// right when rows change. Varovani adds the message boxes and has no effect on the price.
void TOknoObvykleCeny::SpocitejCenu(bool Varovani) {
  const TStringGridVModel &m = Tabulka->sgTabulka->Model();
  // At least 3 decimals: a CalcPrecision of 2 gives 3, one of 4 stays 4. The same number goes to
  // the engine and to the label, so the label does not show fewer places than were calculated.
  const int p = std::max(3, CalcPrecision);
  TZakladniCenaObvykla zc(p);
  // Row 0 is the header.
  for (int r = 1; r < m.RowCount(); ++r) {
    TObdobnyObjekt objekt{m.Cells(L::kCena, r), m.Values(L::kCena, r), m.Values(L::kPocetMJ, r),
                          m.Values(L::kKoeficient, r), m.Values(L::kVaha, r)};
    // Rows that do not count are left out before the engine sees them, so they affect neither the
    // price nor the two warnings. This is how the blank row at the end is passed over.
    if (Zapocitan(objekt))
      zc.Pridej(objekt);
  }
  // Stored ahead of the early return, so silent recalculations update the price as well.
  ZakladniCena = zc.ZC();
  laZC->setText(QStringLiteral("Základní cena = ") + FormatNumber(std::uint8_t(p), true, 2, ZakladniCena) +
                QStringLiteral(" Kč/") + Jednotka());
  if (!Varovani)
    return;
  // At most one message appears: with too few prices the ratio between them is not reported.
  if (zc.MaloUdaju())
    ShowMessageDlg(QStringLiteral("\nPro určení základní ceny jsou třeba minimálně 3 cenové údaje..."), mtWarning,
                   MsgButtons({mbOK}));
  else if (zc.VelkaRelace())
    ShowMessageDlg(QStringLiteral("\nRelace mezi minimální a maximální ZC je větší než 1.5 !"), mtWarning,
                   MsgButtons({mbOK}));
}

// The table goes first, because it may refuse the move and deals with the cell being left. If it
// refuses, the price stays as it was until the entry is accepted.
void TOknoObvykleCeny::TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect) {
  Tabulka->sgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  if (CanSelect)
    SpocitejCenu(false);
}

// Here too the table finishes its edit before the rows are read.
void TOknoObvykleCeny::TabulkasgTabulkaExit(QObject *Sender) {
  Tabulka->sgTabulkaExit(Sender);
  SpocitejCenu(false);
}

// The one caller that asks for warnings. The silent calls made while moving between cells would
// otherwise complain about a table that is still being filled in.
void TOknoObvykleCeny::paTabulkaExit() { SpocitejCenu(true); }

void TOknoObvykleCeny::edPocetMJExit() { NastavVysledek(); }

// The unit does not enter the price, but it stands in the price label written by SpocitejCenu as
// well as in the texts of NastavVysledek, so both are run.
void TOknoObvykleCeny::cbJednotkaChange() {
  SpocitejCenu(false);
  NastavVysledek();
}

void TOknoObvykleCeny::btKoClick() {
  // The button takes no focus itself, so the grid is given it explicitly before the text window
  // opens.
  Tabulka->sgTabulka->setFocus(Qt::OtherFocusReason);
  ShowTextLinesWindow(QStringLiteral("Nabídkové ceny se objektivizují zejména o předpokládané transakční náklady, "
                                     "případně i v závislosti na době, po kterou jsou zveřejňovány."),
                      QStringLiteral("Objektivizační koeficient"));
}

void TOknoObvykleCeny::btFaktoryClick() { ShowTextLinesWindow(FDruh.Faktory(), QStringLiteral("Cenové faktory")); }

// Puts into the justification the same text that btFaktoryClick only displays.
void TOknoObvykleCeny::meFaktoryClick() { VlozDoPopisu(*PopisZduvodneni, FDruh.Faktory()); }

void TOknoObvykleCeny::meKriteriaClick() { VlozDoPopisu(*ZduvodneniVah, ComparisonCriteriaText()); }

// The subclasses add no behaviour here; each hands over a constant with static lifetime, which
// therefore outlives the window.
TRodinnyObvykla::TRodinnyObvykla(QWidget *parent) : TOknoObvykleCeny(kRodinny, parent) {}
TRekreacniObvykla::TRekreacniObvykla(QWidget *parent) : TOknoObvykleCeny(kRekreacni, parent) {}
TGarazObvykla::TGarazObvykla(QWidget *parent) : TOknoObvykleCeny(kGaraz, parent) {}
TBytObvykla::TBytObvykla(QWidget *parent) : TOknoObvykleCeny(kByt, parent) {}
TPozemekObvykla::TPozemekObvykla(QWidget *parent) : TOknoObvykleCeny(kPozemek, parent) {}
TStavbaObvykla::TStavbaObvykla(QWidget *parent) : TOknoObvykleCeny(kStavba, parent) {}

namespace {

// Builds the descriptor for one window class. The fields are members of the shared base, and Clen
// presents them as members of W, as the builder is typed by the concrete window.
template <class W> TItemDescriptor ObvyklaDescriptor() {
  using B = TOknoObvykleCeny;
  TDescriptorBuilder<W> d;
  d.Text(L::Nazev, Clen<W>(&B::edNazev), {.CopyName = true});
  // Decided at compile time from the class's layout type. The lambdas use cbJednotka without a
  // null test, so this layout may be given only to kinds with SJednotkou set.
  if constexpr (std::is_same_v<typename W::Rozvrzeni, TObvyklaSJednotkouRozvrzeni>)
    d.Custom(
        L::Jednotka,
        [](W &w) {
          TVAIOEngine &e = DM->IOEngine;
          // Text and index are both written under one identifier, while loading takes the text
          // alone.
          e.WriteText(L::Jednotka.Ident, w.cbJednotka->currentText());
          e.WriteInteger(L::Jednotka.Ident, w.cbJednotka->currentIndex());
        },
        [](W &w, const TLoadContext &) {
          // Only the text: a typed unit stays as it was typed.
          const QSignalBlocker blocker(w.cbJednotka);
          // Blocked because editTextChanged would start a recalculation before the table and the
          // count have been loaded; the handler at the end does it once.
          w.cbJednotka->setEditText(ReadFieldText(DM->IOEngine, L::Jednotka));
        },
        [](W &w) { w.cbJednotka->setEditText(QStringLiteral("m2 UP")); },
        [](W &w) { return QList<QObject *>{w.cbJednotka}; });
  TabulkaField(d, L::Tabulka, &B::Tabulka);
  d.TextNumber(L::PocetMJ, Clen<W>(&B::edPocetMJ));
  d.TextNumber(L::Uprava, Clen<W>(&B::edUprava));
  d.TextNumber(L::Podil, Clen<W>(&B::edPodil));
  DescriptionField<W>(d, L::Popis, L::PopisFotografie, Clen<W>(&TOknoPolozkyOceneni::PopisPolozky));
  // Besides its text and photos, each justification has a stored field that records whether it is
  // given.
  JustificationField<W>(d, L::ZduvodneniVah, L::ZduvodneniVahFotografie, L::VahyZduvodneny, Clen<W>(&B::ZduvodneniVah));
  JustificationField<W>(d, L::ZduvodneniUpravy, L::ZduvodneniUpravyFotografie, L::UpravaZduvodnena,
                        Clen<W>(&B::PopisZduvodneni));
  // Runs after the fields are loaded, as the price and the unit texts are derived and not read
  // from the file. NastavSipky brings the arrows to the loaded adjustment, so that the next click
  // steps from it.
  d.Handler([](W &w) {
    w.SpocitejCenu(false);
    w.NastavVysledek();
    w.NastavSipky();
  });
  return d.ItemOfClass();
}

} // namespace

TItemDescriptor TRodinnyObvykla::MakeDescriptor() { return ObvyklaDescriptor<TRodinnyObvykla>(); }
TItemDescriptor TRekreacniObvykla::MakeDescriptor() { return ObvyklaDescriptor<TRekreacniObvykla>(); }
TItemDescriptor TGarazObvykla::MakeDescriptor() { return ObvyklaDescriptor<TGarazObvykla>(); }
TItemDescriptor TBytObvykla::MakeDescriptor() { return ObvyklaDescriptor<TBytObvykla>(); }
TItemDescriptor TPozemekObvykla::MakeDescriptor() { return ObvyklaDescriptor<TPozemekObvykla>(); }
TItemDescriptor TStavbaObvykla::MakeDescriptor() { return ObvyklaDescriptor<TStavbaObvykla>(); }
