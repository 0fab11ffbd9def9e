/*
 * Builds the owner costs frame, gives it starting values and ties its widgets to the stored
 * document. The constructor creates and lays out the widgets and hooks the handlers, Init then
 * sets the values for one item, and MakeDescriptor lists the fields for saving and loading. The
 * change and information handlers find their data in constant tables keyed by pointers to members.
 * Units set silently and radio buttons checked by code do not run the handlers, so such code has
 * to call the visibility methods itself. The reference combo helpers are free functions that work
 * on a combo of another window too.
 */
#include "items/market/frUdrzovaciNaklady.h"

#include "decree/annex/uVyberUprav.h"
#include "items/framework/uFormular.h"
#include "items/framework/uKomentarOkno.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

using L = TUdrzovaciNakladyRozvrzeni;
using F = TUdrzovaciNaklady;

// Turns a UTF-8 table text into the question shown, with a line break in front.
QString Dotaz(const char *Text) { return QStringLiteral("\n") + QString::fromUtf8(Text); }

// A recommended range: a value below Min or above Max is questioned; Min
// equal to Max recommends that one value. Tested only in per cent when the
// edit has a unit.
struct TRozsah {
  // A pointer to member instead of a widget, so one constant table serves each instance of the
  // frame.
  TEditV *F::*Edit;
  // Null for an edit with no choice of unit; its value is then tested as it stands.
  TComboBoxV *F::*Jednotka;
  double Min;
  double Max;
  // The decimals used to show the bound when the user accepts it.
  int Desetiny;
  // Asked below Min, and also for a deviation in either direction when Min equals Max. It may be
  // null only where Min is kBez.
  const char *Nizsi;
  // Asked above Max. It is not used when Min equals Max, so those rows leave it null.
  const char *Vyssi;
};

// Marks a range with no lower bound. The lower test is skipped for it, so no real minimum may have
// this value.
constexpr double kBez = -1;

// Each edit may stand here once, because edHodnotaChanged stops at the first matching row. The
// constructor also walks this table to hook the edits, so a new row needs no further wiring, but
// its edit has to exist by then.
const TRozsah kRozsahy[] = {
    {&F::edOpravy, &F::cbOpravy, 0.5, 1.0, 1,
     "Nejnižší doporučená hodnota pro náklady údržby a oprav je 0.5\u00a0%. Chcete použít tuto hodnotu ?",
     "Nejvyšší doporučená hodnota pro náklady údržby a oprav je 1.0\u00a0%. Chcete použít tuto hodnotu ?"},
    {&F::edPojistne, &F::cbPojistne, 0.15, 0.2, 2,
     "Nejnižší doporučená hodnota pro roční pojistné je 0.15\u00a0%. Chcete použít tuto hodnotu ?",
     "Nejvyšší doporučená hodnota pro roční pojistné je 0.2\u00a0%. Chcete použít tuto hodnotu ?"},
    {&F::edSprava, &F::cbSprava, 5, 10, 2,
     "Nejnižší doporučená hodnota pro náklady na správu nemovitosti je 5\u00a0%. Chcete použít tuto hodnotu ?",
     "Nejvyšší doporučená hodnota pro náklady na správu nemovitosti je 10\u00a0%. Chcete použít tuto hodnotu ?"},
    {&F::edRiziko, nullptr, 3, 5, 2,
     "Nejnižší doporučená hodnota pro riziko neúplného pronajmutí je 3\u00a0%. Chcete použít tuto hodnotu ?",
     "Nejvyšší doporučená hodnota pro riziko neúplného pronajmutí je 5\u00a0%. Chcete použít tuto hodnotu ?"},
    {&F::edSpory, nullptr, 5, 5, 2,
     "Doporučená hodnota pro jiné vyvolané náklady je 5\u00a0%. Chcete použít tuto hodnotu ?", nullptr},
    {&F::edNajemPozemek, &F::cbNajemPozemek, 5, 5, 2,
     "Doporučená hodnota pro nájemné z pozemku je 5\u00a0%. Chcete použít tuto hodnotu ?", nullptr},
    {&F::edPausal, nullptr, 1, 1, 2,
     "Doporučená hodnota pro amortizaci paušálem je 1\u00a0%. Chcete použít tuto hodnotu ?", nullptr},
    {&F::edEkonomickaZivotnost, nullptr, kBez, 30, 0, nullptr,
     "Nejvyšší doporučená ekonomická životnost stavby je 30 let. Chcete použít tuto hodnotu ?"},
};

// The recommended value of a unit switched to per cent, with its decimals.
struct TDoporuceni {
  // The unit combo is the key by which cbJednotkaChanged finds the row.
  TComboBoxV *F::*Jednotka;
  TEditV *F::*Edit;
  double Hodnota;
  int Desetiny;
};
// Each value equals the Min of the same edit in kRozsahy, for example 0.15 for the insurance, so
// the number filled in by a switch to per cent lies within its range. Change the two tables
// together.
const TDoporuceni kDoporuceni[] = {{&F::cbOpravy, &F::edOpravy, 0.5, 1},
                                   {&F::cbPojistne, &F::edPojistne, 0.15, 2},
                                   {&F::cbSprava, &F::edSprava, 5, 2},
                                   {&F::cbNajemPozemek, &F::edNajemPozemek, 5, 2}};

const char kNajemPozemekText[] =
    "Částka nájemného z pozemku je-li jiného vlastníka, případně 5\u00a0% z ceny pozemku ve vlastnictví stejného "
    "subjektu (jedná se o pozemek související s pronajatou stavbou a neumožňující další využití).";
// Appended to the land rent text by btInformaceClick when the frame does not serve the economic
// rent window flag; the leading lines set it apart from the text before it.
const char kNajemPozemekPoznamka[] =
    "\n\u00a0\nPoznámka\n\nPokud je započítán náklad jako nájem vlastního pozemku v roční výši 5\u00a0% z ceny "
    "pozemku, sníží se čistý výnos a tím i výnosová hodnota stavby. V tomto případě by se k výnosové hodnotě stavby "
    "měla připočítat tržní hodnota pozemku a případné další pozemky kolem stavby.\nPozemek totiž umožňuje existenci "
    "stavby určené pro výnos a tím i výnosy stavby a podílí se tedy na celkovém hrubém výnosu. Počítat náklady "
    "nájmu pozemku má smysl pouze v případě rozdílného vlastníka pozemku a stavby.";

const struct {
  QToolButton *F::*Button;
  const char *Title;
  const char *Text;
} kInformace[] = {
    {&F::btOpravy, "Náklady údržby a opravy",
     "Za přiměřené náklady lze považovat 0.5\u00a0% pro stavbu ve velmi dobrém stavu a ve výši až 1\u00a0% pro stavbu "
     "ve stavu horším z reprodukční ceny stavby a příslušenství vypočtené ke dni ocenění bez odpočtu opotřebení."},
    {&F::btPojistne, "Roční pojistné",
     "Částka pojištění zjištěná ze smlouvy, případně lze za přiměřené náklady považovat cca 1.5-2 promile z "
     "reprodukční ceny stavby a příslušenství vypočtené ke dni ocenění bez odpočtu opotřebení."},
    {&F::btSprava, "Správa nemovitosti",
     "Lze zadat zjištěnou částku, případně lze uvažovat 5-10\u00a0% z výše ročního nájemného."},
    {&F::btRiziko, "Riziko neúplného pronajmutí", "Lze uvažovat cca 3-5\u00a0% z výše ročního nájemného."},
    {&F::btSpory, "Náklady soudních sporů", "Lze uvažovat cca 5\u00a0% z výše ročního nájemného."},
    {&F::btPausal, "Amortizace",
     "Za přiměřenou amortizaci lze považovat cca 1\u00a0% z reprodukční ceny stavby a příslušenství vypočtené ke "
     "dni ocenění bez odpočtu opotřebení."},
    {&F::btNajemPozemek, "Nájemné z pozemku", kNajemPozemekText},
};

// A null combo counts as not in per cent, so callers have to treat edits without a unit
// separately, as edHodnotaChanged does.
bool Procenta(const TComboBoxV *Jednotka) { return Jednotka && Jednotka->currentIndex() == L::kProcenta; }

// Delete or Backspace resets a reference combo to "...".
class TMazaniOdkazu : public QObject {
public:
  // The combo becomes the parent and so deletes the filter with itself. A Reset that captures the
  // combo's pointer therefore does not outlive it through this object.
  TMazaniOdkazu(TComboBoxV *Combo, std::function<void()> Reset) : QObject(Combo), FReset(std::move(Reset)) {
    Combo->installEventFilter(this);
  }
  bool eventFilter(QObject *, QEvent *Event) override {
    if (Event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent *>(Event)->key();
      if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        FReset();
        // The key is consumed, so the combo does not handle it as well after the reset.
        return true;
      }
    }
    // Other events go on to the combo untouched.
    return false;
  }

private:
  std::function<void()> FReset;
};

} // namespace

// Brings index and Value into agreement after a fill or a silent change. An existing choice is
// kept, a missing one becomes entry 0, and an empty combo ends with Value -1.
void VyberPrvniOdkaz(TComboBoxV &Combo) {
  if (Combo.currentIndex() < 0 && Combo.count() > 0)
    SetComboIndexSilently(Combo, 0);
  const int index = Combo.currentIndex();
  Combo.Value = index >= 0 ? ComboObject(Combo, index) : -1;
}

void ZapisOdkaz(const TLayoutEntry &E, const TComboBoxV &Combo) {
  WriteValueComboRow(DM->IOEngine, E.Ident, Combo, E.Row);
}

void NactiOdkaz(const TLayoutEntry &E, TComboBoxV &Combo) { ReadValueComboRow(DM->IOEngine, E.Ident, Combo, E.Row); }

// For combos outside this frame, whose own combos get cbReferenceChange instead. It replaces an
// OnChanged set earlier.
void PripojKomboOdkazu(TComboBoxV *Combo) {
  Combo->OnChanged = [Combo](QObject *) {
    const int index = Combo->currentIndex();
    // With index -1 the old Value stays, since there is no entry to take a code from.
    if (index >= 0)
      Combo->Value = ComboObject(*Combo, index);
  };
  InstallReferenceReset(Combo, [Combo] {
    // The index is set silently, so Value is brought up to date by the call that follows.
    SetComboIndexSilently(*Combo, 0);
    VyberPrvniOdkaz(*Combo);
  });
}

// The new object is not kept here because the combo owns it. Each call adds another filter, so
// call it once per combo.
void InstallReferenceReset(TComboBoxV *Combo, std::function<void()> Reset) {
  new TMazaniOdkazu(Combo, std::move(Reset));
}

// The items have to stay in this order: their indexes are compared with L::kKc and L::kProcenta
// and are written to the document by UnitField.
TComboBoxV *TUdrzovaciNaklady::Jednotka(const char *Name) {
  auto *combo = Vytvor<TComboBoxV>(Name);
  combo->addItem(QStringLiteral("Kč"));
  combo->addItem(QStringLiteral("%"));
  combo->setMaximumWidth(60);
  combo->OnChanged = [this, combo](QObject *) { cbJednotkaChanged(combo); };
  return combo;
}

// Takes a pointer to member, so the text is looked up at the click and not when the button is
// made. A comment loaded later is therefore the one shown.
QPushButton *TUdrzovaciNaklady::Komentar(const char *Name, QString TUdrzovaciNaklady::*Field) {
  auto *button = Vytvor<QPushButton>(Name, QStringLiteral("Komentář"));
  connect(button, &QPushButton::clicked, this,
          Akce([this, Field] { ZobrazKomentar(this, this->*Field, QStringLiteral("Text")); }));
  return button;
}

TUdrzovaciNaklady::TUdrzovaciNaklady(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("UdrzovaciNaklady"));
  pcUdrzovaciNaklady = Vytvor<TPageControlV>("pcUdrzovaciNaklady");
  tsRocniNaklady = new QWidget;
  tsJednorazoveNaklady = new QWidget;
  pcUdrzovaciNaklady->addTab(tsRocniNaklady,
                             QStringLiteral("Roční udržovací náklady na opravy a zachování nemovitosti "));
  pcUdrzovaciNaklady->addTab(tsJednorazoveNaklady, QStringLiteral("Jednorázové náklady"));
  (new QVBoxLayout(this))->addWidget(pcUdrzovaciNaklady);
  layout()->setContentsMargins(0, 0, 0, 0);

  // Common maker of the value edits, which keeps them all at the same maximum width.
  const auto edit = [](const char *Name) {
    auto *e = Vytvor<TEditV>(Name);
    e->setMaximumWidth(110);
    return e;
  };
  const auto info = [this](QToolButton *&Button, const char *Name) {
    Button = IkonoveTlacitko(this, QStyle::SP_MessageBoxInformation);
    Button->setObjectName(QString::fromLatin1(Name));
    // Button is a reference to the frame's member, and the capture copies the pointer it holds at
    // this moment. The assignment above therefore has to come before the connect.
    connect(Button, &QToolButton::clicked, this, Akce([this, Button] { btInformaceClick(Button); }));
    return Button;
  };

  cbReferenceCN = Vytvor<TComboBoxV>("cbReferenceCN");
  cbVypocetOddilu = Vytvor<QCheckBox>("cbVypocetOddilu", QStringLiteral("V ocenění uvést výpočet repr. ceny"));
  rbEkonomickaZivotnost =
      Vytvor<QRadioButton>("rbEkonomickaZivotnost", QStringLiteral("Amortizace ekonomickou životností"));
  rbPausal = Vytvor<QRadioButton>("rbPausal", QStringLiteral("Amortizace paušálem"));
  // The group makes the two methods exclusive, so checking one from code, as Init does, clears the
  // other.
  auto *metody = new QButtonGroup(this);
  metody->addButton(rbEkonomickaZivotnost);
  metody->addButton(rbPausal);
  edEkonomickaZivotnost = edit("edEkonomickaZivotnost");
  // Rejects a life under one year. The tolerance of 1e-6 lets a value of 1 pass despite rounding,
  // while 0 gets the message.
  edEkonomickaZivotnost->Kontrola = [](double Value) {
    return Value < 1 - 1e-6 ? QStringLiteral("Neplatná ekonomická životnost !") : QString();
  };
  laUrokovaMira = new QLabel(QStringLiteral("Úroková míra"));
  edUrokovaMira = edit("edUrokovaMira");
  edPausal = edit("edPausal");
  edOpravy = edit("edOpravy");
  cbOpravy = Jednotka("cbOpravy");
  edDane = edit("edDane");
  edPojistne = edit("edPojistne");
  cbPojistne = Jednotka("cbPojistne");
  edSprava = edit("edSprava");
  cbSprava = Jednotka("cbSprava");
  edRiziko = edit("edRiziko");
  edSpory = edit("edSpory");
  edNajemPozemek = edit("edNajemPozemek");
  cbNajemPozemek = Jednotka("cbNajemPozemek");
  laReferencePozemek = new QLabel(QStringLiteral("Položka pro zjištění ceny pozemku"));
  cbReferencePozemek = Vytvor<TComboBoxV>("cbReferencePozemek");
  cbVypocetPozemku = Vytvor<QCheckBox>("cbVypocetPozemku", QStringLiteral("V ocenění uvést výpočet ceny pozemku"));
  edOstatniNaklady = edit("edOstatniNaklady");
  edNakladyPronajem = edit("edNakladyPronajem");

  // Each amortisation method has its own panel, so that rbEkonomickaZivotnostClick can swap them
  // whole, with labels and buttons.
  paEkonomickaZivotnost = new QWidget;
  TRadkyFormulare(paEkonomickaZivotnost)
      .Radek(QStringLiteral("Ekonomická životnost"),
             {edEkonomickaZivotnost, new QLabel(QStringLiteral("let")), Komentar("btPopisOdpisy1", &F::PopisOdpisy)})
      .Radek(laUrokovaMira, {edUrokovaMira, new QLabel(QStringLiteral("%"))});
  paPausal = new QWidget;
  // This comment button and the one in the other panel edit the same PopisOdpisy, so the comment
  // belongs to the amortisation and not to the method chosen.
  TRadkyFormulare(paPausal).Radek(QStringLiteral("Amortizace paušálem"),
                                  {edPausal, new QLabel(QStringLiteral("%")), info(btPausal, "btPausal"),
                                   Komentar("btPopisOdpisy2", &F::PopisOdpisy)});
  for (QWidget *p : {paEkonomickaZivotnost, paPausal})
    p->layout()->setContentsMargins(0, 0, 0, 0);
  // Holds both radio buttons so that Init can hide the choice with one call.
  FAmortizaceVolba = new QWidget;
  auto *volba = new QHBoxLayout(FAmortizaceVolba);
  volba->setContentsMargins(0, 0, 0, 0);
  volba->addWidget(rbEkonomickaZivotnost);
  volba->addWidget(rbPausal);
  volba->addStretch(1);

  const auto kc = [] { return new QLabel(QStringLiteral("Kč")); };
  const auto pct = [] { return new QLabel(QStringLiteral("%")); };
  // A full row has five columns: label, edit, unit, information and comment. Hence widgets beside
  // a label span 4 and those without one span 5, while Mezera fills the missing information column
  // to keep the comment buttons aligned. The stretch is given to row 20, below the fifteen rows,
  // so spare height gathers at the bottom.
  TRadkyFormulare(tsRocniNaklady)
      .Radek(QStringLiteral("Položka (skupina, oddíl) pro\nzjištění reprodukční ceny stavby"), {{cbReferenceCN, 4}})
      .Radek({TBunka::Mezera(), {cbVypocetOddilu, 4}})
      .Radek({{FAmortizaceVolba, 5}})
      .Radek({{paEkonomickaZivotnost, 5}})
      .Radek({{paPausal, 5}})
      .Radek(QStringLiteral("Náklady údržby a opravy"),
             {edOpravy, cbOpravy, info(btOpravy, "btOpravy"), Komentar("btPopisOpravy", &F::PopisOpravy)})
      .Radek(QStringLiteral("Daň z nemovitosti"),
             {edDane, kc(), TBunka::Mezera(), Komentar("brPopisDane", &F::PopisDane)})
      .Radek(QStringLiteral("Roční pojistné"),
             {edPojistne, cbPojistne, info(btPojistne, "btPojistne"), Komentar("btPopisPojistne", &F::PopisPojistne)})
      .Radek(QStringLiteral("Správa nemovitosti"),
             {edSprava, cbSprava, info(btSprava, "btSprava"), Komentar("btPopisSprava", &F::PopisSprava)})
      .Radek(QStringLiteral("Riziko neúplného pronajmutí"),
             {edRiziko, pct(), info(btRiziko, "btRiziko"), Komentar("brPopisRiziko", &F::PopisRiziko)})
      .Radek(QStringLiteral("Jiné vyvolané náklady (provize za nového\nnájemce, soudní spory, nedobytné pohledávky)"),
             {edSpory, pct(), info(btSpory, "btSpory"), Komentar("btPopisSpory", &F::PopisSpory)})
      .Radek(QStringLiteral("Nájemné z pozemku"),
             {edNajemPozemek, cbNajemPozemek, info(btNajemPozemek, "btNajemPozemek"),
              Komentar("btPopisNajemPozemek", &F::PopisNajemPozemek)})
      .Radek(laReferencePozemek, {{cbReferencePozemek, 4}})
      .Radek({TBunka::Mezera(), {cbVypocetPozemku, 4}})
      .Radek(QStringLiteral("Ostatní náklady"),
             {edOstatniNaklady, kc(), TBunka::Mezera(), Komentar("btPopisOstatniNaklady", &F::PopisOstatniNaklady)})
      .Mrizka()
      ->setRowStretch(20, 1);
  TRadkyFormulare(tsJednorazoveNaklady)
      .Radek(QStringLiteral("Nutné náklady na uvedení prostor\ndo pronajímatelného stavu"),
             {edNakladyPronajem, kc(), Komentar("btPopisNakladyPronajem", &F::PopisNakladyPronajem)})
      .Mrizka()
      ->setRowStretch(1, 1);

  // The clicked signal comes from the user and not from setChecked, so Init and the load have to
  // call the handler themselves.
  connect(rbEkonomickaZivotnost, &QRadioButton::clicked, this, Akce([this] { rbEkonomickaZivotnostClick(); }));
  connect(rbPausal, &QRadioButton::clicked, this, Akce([this] { rbEkonomickaZivotnostClick(); }));
  // The combos and edits have to exist before these two loops, because the handlers capture their
  // pointers by value.
  for (TComboBoxV *c : {cbReferenceCN, cbReferencePozemek}) {
    c->OnChanged = [this, c](QObject *) { cbReferenceChange(c); };
    InstallReferenceReset(c, [this, c] { cbReferenceKeyDown(c); });
  }
  // Tax, interest rate, other costs and one-off costs have no row in the table, so their values
  // are not questioned.
  for (const TRozsah &r : kRozsahy) {
    TEditV *e = this->*r.Edit;
    e->OnChanged = [this, e](QObject *) { edHodnotaChanged(e); };
  }
}

// The list is kept by hand: a new value edit has to be added here as well, or the host's refresh
// misses it.
QList<TEditV *> TUdrzovaciNaklady::Hodnoty() const {
  return {edOpravy,         edDane,           edPojistne,     edSprava,      edRiziko,
          edSpory,          edPausal,         edNajemPozemek, edUrokovaMira, edEkonomickaZivotnost,
          edOstatniNaklady, edNakladyPronajem};
}

void TUdrzovaciNaklady::Init(int APoziceVSouboru, bool AAmortizace, bool AEkonNajemne) {
  // Both flags are stored first, because rbEkonomickaZivotnostClick below returns at once while
  // FAmortizace is false.
  FEkonNajemne = AEkonNajemne;
  FAmortizace = AAmortizace;
  // The flat rate is the starting method. Without amortisation it stays checked but with the value
  // 0, so the hidden edit holds no percentage.
  rbPausal->setChecked(true);
  if (AAmortizace) {
    SetEditNumber(edPausal, 2, false, 1);
    rbEkonomickaZivotnostClick();
  } else {
    SetEditNumber(edPausal, 2, false, 0);
    for (QWidget *w : {FAmortizaceVolba, paEkonomickaZivotnost, paPausal})
      w->hide();
  }
  SetEditNumber(edUrokovaMira, 1, false, 3);
  SetEditNumber(edEkonomickaZivotnost, 0, true, 15);
  FillRentableItemReferenceCombo(*cbReferenceCN, APoziceVSouboru, false);
  SetComboIndexSilently(*cbReferenceCN, 0);
  // The silent index change does not store the code, so Value is set here.
  VyberPrvniOdkaz(*cbReferenceCN);
  cbVypocetOddilu->setChecked(true);
  for (TEditV *e : {edOpravy, edPojistne, edSprava, edDane})
    SetEditNumber(e, 2, false, 0);
  for (TComboBoxV *c : {cbOpravy, cbPojistne, cbSprava})
    SetComboIndexSilently(*c, L::kKc);
  SetEditNumber(edRiziko, 2, false, 5);
  SetEditNumber(edSpory, 2, false, 5);
  SetEditNumber(edNajemPozemek, 2, false, 0);
  SetComboIndexSilently(*cbNajemPozemek, L::kKc);
  // The unit was set silently, so the land reference has to be hidden explicitly.
  cbNajemPozemekChange();
  // The last argument separates the two lists: true for the land reference, false for the building
  // reference above.
  FillRentableItemReferenceCombo(*cbReferencePozemek, APoziceVSouboru, true);
  SetComboIndexSilently(*cbReferencePozemek, 0);
  VyberPrvniOdkaz(*cbReferencePozemek);
  cbVypocetPozemku->setChecked(false);
  SetEditNumber(edOstatniNaklady, 2, false, 0);
  SetEditNumber(edNakladyPronajem, 2, false, 0);
}

// Unlike Init, it does not go back to entry 0: a choice still present after the fill stands, and
// the first entry is taken only if there is none. The costs are left alone.
void TUdrzovaciNaklady::AktualizujReference(int APoziceVSouboru) {
  FillRentableItemReferenceCombo(*cbReferenceCN, APoziceVSouboru, false);
  VyberPrvniOdkaz(*cbReferenceCN);
  FillRentableItemReferenceCombo(*cbReferencePozemek, APoziceVSouboru, true);
  VyberPrvniOdkaz(*cbReferencePozemek);
}

void TUdrzovaciNaklady::rbEkonomickaZivotnostClick() {
  // Without amortisation both panels were hidden by Init, and showing one here would bring it
  // back.
  if (!FAmortizace)
    return;
  paEkonomickaZivotnost->setVisible(rbEkonomickaZivotnost->isChecked());
  paPausal->setVisible(rbPausal->isChecked());
}

void TUdrzovaciNaklady::cbReferenceChange(TComboBoxV *Combo) {
  const int index = Combo->currentIndex();
  if (index >= 0)
    Combo->Value = ComboObject(*Combo, index);
}

// Stores the code directly and then notifies OnChanged. With the constructor's handler the same
// code is stored twice, which changes nothing; a handler that a host has put in its place learns
// of the reset this way.
void TUdrzovaciNaklady::cbReferenceKeyDown(TComboBoxV *Combo) {
  SetComboIndexSilently(*Combo, 0);
  cbReferenceChange(Combo);
  if (Combo->OnChanged)
    Combo->OnChanged(Combo);
}

void TUdrzovaciNaklady::cbNajemPozemekChange() {
  const bool procenta = Procenta(cbNajemPozemek);
  // The element type is spelled out because the three pointers have different types and could not
  // be deduced as one.
  for (QWidget *w : std::initializer_list<QWidget *>{laReferencePozemek, cbReferencePozemek, cbVypocetPozemku})
    w->setVisible(procenta);
}

// A number entered in one unit makes no sense in the other, so the old value is dropped. Switching
// the insurance from 9800 Kč to per cent gives 0.15, and switching back gives 0, not 9800.
void TUdrzovaciNaklady::cbJednotkaChanged(TComboBoxV *Combo) {
  for (const TDoporuceni &d : kDoporuceni)
    if (this->*d.Jednotka == Combo) {
      const bool procenta = Procenta(Combo);
      SetEditNumber(this->*d.Edit, d.Desetiny, false, procenta ? d.Hodnota : 0);
    }
  if (Combo == cbNajemPozemek)
    cbNajemPozemekChange();
}

// Finds the edit's row and offers the nearest bound. Repairs of 1.4 per cent exceed 1.0, so Yes
// sets 1.0 and No leaves 1.4; 0.8 is accepted without a question.
void TUdrzovaciNaklady::edHodnotaChanged(TEditV *Edit) {
  for (const TRozsah &r : kRozsahy) {
    if (this->*r.Edit != Edit)
      continue;
    // The limits are percentages, so an amount in Kč is left unquestioned and the focus is not
    // moved.
    if (r.Jednotka && !Procenta(this->*r.Jednotka))
      return;
    // Only Yes changes the edit; with any other answer the user's value stays.
    const auto zeptej = [&](double Mez, const char *Text) {
      if (ShowMessageDlg(Dotaz(Text), mtConfirmation, MsgButtons({mbYes, mbNo})) == mrYes)
        SetEditNumber(Edit, std::uint8_t(r.Desetiny), false, Mez);
    };
    // A single recommended value is questioned in both directions with the same text: 4 and 6 per
    // cent of induced costs both offer 5.
    if (r.Min == r.Max) {
      if (FloatsDiffer(Edit->Value, r.Min))
        zeptej(r.Min, r.Nizsi);
    } else {
      // The tolerance keeps a value equal to the bound, such as 0.15, from being questioned
      // because of its binary rounding.
      if (r.Min != kBez && Edit->Value < r.Min - 1e-6)
        zeptej(r.Min, r.Nizsi);
      if (Edit->Value > r.Max + 1e-6)
        zeptej(r.Max, r.Vyssi);
    }
    // Puts the user back in the edit, whether or not a question was asked.
    Edit->setFocus();
    return;
  }
}

void TUdrzovaciNaklady::btInformaceClick(QToolButton *Button) {
  for (const auto &i : kInformace)
    if (this->*i.Button == Button) {
      QString text = QString::fromUtf8(i.Text);
      // The note concerns the income value of the building, so it is left out when Init was told
      // that the frame serves the economic rent.
      if (Button == btNajemPozemek && !FEkonNajemne)
        text += QString::fromUtf8(kNajemPozemekPoznamka);
      ShowTextLinesWindow(text, QString::fromUtf8(i.Title));
    }
}

namespace {

// A cost with a unit: its text, number and the unit's index under one id.
void UnitField(TDescriptorBuilder<F> &d, const TLayoutEntry &E, TEditV *F::*Edit, TComboBoxV *F::*Unit) {
  // The lambdas copy the entry and the member pointers, so they stay valid after this function
  // returns. The frame comes in as a parameter, which lets one descriptor serve any instance.
  d.Custom(
      E,
      [=](F &f) {
        TVAIOEngine &e = DM->IOEngine;
        // The text is stored beside the number so that the user's own notation comes back
        // unchanged on load.
        e.WriteText(E.Ident, (f.*Edit)->text());
        e.WriteDouble(E.Ident, (f.*Edit)->Value);
        e.WriteInteger(E.Ident, (f.*Unit)->currentIndex());
      },
      [=](F &f, const TLoadContext &) {
        TVAIOEngine &e = DM->IOEngine;
        TEditV *edit = f.*Edit;
        // Blocks the edit's signals while text and number are set one after the other, so nothing
        // reacts to the new text while Value is still the old one.
        const QSignalBlocker blocker(edit);
        edit->setText(e.ReadText(E.Ident, QStringLiteral("0")));
        edit->Value = ReadFieldNumber(e, E);
        // An index other than kProcenta is read as Kč, so an unexpected stored number cannot leave
        // the combo without a unit. It is set silently because cbJednotkaChanged would overwrite
        // the number just loaded.
        SetComboIndexSilently(*(f.*Unit), ReadFieldInteger(e, E) == L::kProcenta ? L::kProcenta : L::kKc);
      },
      [=](F &f) {
        (f.*Edit)->setText(QStringLiteral("2,5"));
        (f.*Edit)->Value = 2.5;
        SetComboIndexSilently(*(f.*Unit), L::kProcenta);
      },
      [=](F &f) {
        // Both widgets are reported, since either of them can change this one field.
        return QList<QObject *>{f.*Edit, f.*Unit};
      });
}

} // namespace

TFieldDescriptor TUdrzovaciNaklady::MakeDescriptor(bool Amortizace) {
  TDescriptorBuilder<F> d;
  ReferenceField(d, L::ReferenceCN, &F::cbReferenceCN);
  ReferenceField(d, L::ReferencePozemek, &F::cbReferencePozemek);
  d.Checked(L::VypocetOddilu, &F::cbVypocetOddilu);
  // The two radio buttons are stored as one integer, with the default taken from the layout entry.
  d.Bind(d.RadioPair(L::Metoda.Ident, &F::rbEkonomickaZivotnost, &F::rbPausal, L::Metoda.DefaultInteger), L::Metoda);
  d.TextNumber(L::UrokovaMira, &F::edUrokovaMira);
  d.TextNumber(L::Zivotnost, &F::edEkonomickaZivotnost);
  d.TextNumber(L::Pausal, &F::edPausal);
  UnitField(d, L::Opravy, &F::edOpravy, &F::cbOpravy);
  UnitField(d, L::Pojistne, &F::edPojistne, &F::cbPojistne);
  UnitField(d, L::Sprava, &F::edSprava, &F::cbSprava);
  d.TextNumber(L::Dane, &F::edDane);
  d.TextNumber(L::Riziko, &F::edRiziko);
  d.TextNumber(L::Spory, &F::edSpory);
  UnitField(d, L::NajemPozemek, &F::edNajemPozemek, &F::cbNajemPozemek);
  d.Checked(L::VypocetPozemku, &F::cbVypocetPozemku);
  d.TextNumber(L::OstatniNaklady, &F::edOstatniNaklady);
  d.TextNumber(L::NakladyPronajem, &F::edNakladyPronajem);
  d.StringField(L::PopisOdpisy, &F::PopisOdpisy);
  d.StringField(L::PopisOpravy, &F::PopisOpravy);
  d.StringField(L::PopisPojistne, &F::PopisPojistne);
  d.StringField(L::PopisSprava, &F::PopisSprava);
  d.StringField(L::PopisDane, &F::PopisDane);
  d.StringField(L::PopisRiziko, &F::PopisRiziko);
  d.StringField(L::PopisSpory, &F::PopisSpory);
  d.StringField(L::PopisNajemPozemek, &F::PopisNajemPozemek);
  d.StringField(L::PopisOstatniNaklady, &F::PopisOstatniNaklady);
  d.StringField(L::PopisNakladyPronajem, &F::PopisNakladyPronajem);
  // Loading sets the unit silently, so the visibility of the land reference has to be brought into
  // line afterwards.
  d.Handler([](F &f) { f.cbNajemPozemekChange(); });
  // Left out for a frame without amortisation, which has no panel to show.
  if (Amortizace)
    d.Handler([](F &f) { f.rbEkonomickaZivotnostClick(); });
  return d.Fields();
}
