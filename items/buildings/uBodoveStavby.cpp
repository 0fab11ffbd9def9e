/*
 * Sets up the point-valuation windows for houses, cottages, garages, outbuildings and fences. Each
 * constructor hands a constant row of settings to the shared base, and some add edits of their own
 * to the upper group. MakeDescriptor lists the fields and follow-up steps for loading a stored
 * item. Small refresh methods keep labels and visible controls in step with the edits after
 * creation, editing and loading. Decree 316/1990 is the dividing line: several windows show other
 * fields or use other point rows before it.
 */
#include "items/buildings/uBodoveStavby.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>

namespace {

using L = TBodovaStavbaRozvrzeni;

// These rows have static storage, so the reference a constructor passes to its base stays valid
// for as long as the window exists.
constexpr TDruhBodoveStavby kRodinnyB{kOldFamilyHouseKind,        "Rodinný domek",     10, "0.00", 100,
                                      BuildHouseElementPointRows, {100, 150, 112, 130}};
constexpr TDruhBodoveStavby kObytny{kOldApartmentHouseKind,     "Obytný dům",        20, "0.00 x 0.00", 100,
                                    BuildHouseElementPointRows, {100, 150, 120, 130}};
constexpr TDruhBodoveStavby kChata{
    kOldCottageKind,     "Rekreační chata", 10, "0.00 x 0.00", 80, BuildRecreationCottageElementPointRows,
    {100, 150, 120, 130}};
constexpr TDruhBodoveStavby kChalupa{kOldRecreationHouseKind,    "Rekreační domek",   10, "10.00 x 10.00", 100,
                                     BuildHouseElementPointRows, {100, 150, 120, 130}};
constexpr TDruhBodoveStavby kGarazB{kOldGarageKind,       "Garáž", 10,  "0.00 x 0.00", 80, BuildGarageElementPointRows,
                                    {100, 130, 111, 120}, false,   true};
constexpr TDruhBodoveStavby kPlot{kOldFenceKind, "Plot", 49, "0.00", 50, BuildFenceElementPointRows, {}, true};
constexpr TDruhBodoveStavby kVedlejsiB{kOldOutbuildingKind,         "Vedlejší stavba",   10, "2.00 x 5.00", 80,
                                       BuildGarageElementPointRows, {100, 150, 120, 130}};
constexpr TDruhBodoveStavby kProvozniB{kOldFarmDwellingKind,       "Obytná část",       20, "0.00 x 0.00", 100,
                                       BuildHouseElementPointRows, {100, 130, 120, 165}};

// Strictly earlier: under 316/1990 itself this is already false. The section is read at each call,
// so no window keeps a stale answer.
bool Pred316() { return IsDecreeEarlierThan(CurrentSection(), kDecree316of1990); }

// The area edit of a window that keeps one, its load step and result label.
template <class W, class R> std::vector<TLoadItem> PolePlochy(TDescriptorBuilder<W> &d) {
  // Clen is needed because edPlocha belongs to the base class while the builder works with W. The
  // label step follows the area because filling an edit from code does not raise editingFinished.
  return {d.TextNumber(R::Plocha, Clen<W>(&TStavbaBodovaSPlochou::edPlocha)),
          d.Handler([](W &w) { w.NastavVysledek(); })};
}

} // namespace

TRodinnyB::TRodinnyB(QWidget *parent) : TStavbaBodova(kRodinnyB, parent) { setObjectName(QStringLiteral("RodinnyB")); }

TItemDescriptor TRodinnyB::MakeDescriptor() {
  TDescriptorBuilder<TRodinnyB> d;
  return PopisBodoveStavby<TRodinnyB, Rozvrzeni>(d);
}

TChata::TChata(QWidget *parent) : TStavbaBodova(kChata, parent) { setObjectName(QStringLiteral("Chata")); }

// The layout is TRodinnyBRozvrzeni, shared with TRodinnyB, so a change to it affects the loading
// of both kinds.
TItemDescriptor TChata::MakeDescriptor() {
  TDescriptorBuilder<TChata> d;
  return PopisBodoveStavby<TChata, Rozvrzeni>(d);
}

// Plocha is only remembered here; FormCreate writes it into the edit. The starting area is 120 for
// the apartment house, 20 for the outbuilding and 0 for the garage and the dwelling part.
TStavbaBodovaSPlochou::TStavbaBodovaSPlochou(const TDruhBodoveStavby &Druh, const QString &Popisek, double Plocha,
                                             QWidget *parent)
    : TStavbaBodova(Druh, parent), FPlocha(Plocha) {
  // The leading :: reaches the label helper, which the parameter of the same name hides.
  laPlocha = ::Popisek(Popisek, gbHorni);
  edPlocha = Vytvor<TEditV>("edPlocha", gbHorni);
  edPlocha->setFixedWidth(90);
  laV = new QLabel(gbHorni);
  PridejRadek(laPlocha, edPlocha, laV);
  connect(edPlocha, &QLineEdit::editingFinished, this, [this] { NastavVysledek(); });
}

void TStavbaBodovaSPlochou::FormCreate() {
  SetEditNumber(edPlocha, 2, false, FPlocha);
  NastavVysledek();
  TStavbaBodova::FormCreate();
}

void TStavbaBodovaSPlochou::NastavVysledek() {
  laV->setText(QStringLiteral("= ") + FormatNumber(2, true, 2, edPlocha->Value) + QStringLiteral(" m2"));
}

// The area label starts empty because its wording depends on the decree; ZmenaVyhlasky writes it.
// The starting area of 120 is one that KontrolaPlochy accepts.
TObytny::TObytny(QWidget *parent) : TStavbaBodovaSPlochou(kObytny, QString(), 120, parent) {
  setObjectName(QStringLiteral("Obytny"));
  laObestaveny = Popisek(QStringLiteral("Obestavěný\nprostor"), gbHorni);
  edObestaveny = Vytvor<TEditV>("edObestaveny", gbHorni);
  edObestaveny->setFixedWidth(90);
  laV2 = new QLabel(gbHorni);
  PridejRadek(laObestaveny, edObestaveny, laV2);
  edPlocha->Kontrola = [this](double Plocha) { return KontrolaPlochy(Plocha); };
  // This adds to the base's connection on the same signal: Qt first refreshes the m2 label, then
  // the visibility.
  connect(edPlocha, &QLineEdit::editingFinished, this, [this] { NastavViditelnost(); });
  connect(edObestaveny, &QLineEdit::editingFinished, this, [this] { NastavVysledek2(); });
}

void TObytny::FormCreate() {
  SetEditNumber(edObestaveny, 2, false, 0);
  NastavVysledek2();
  TStavbaBodovaSPlochou::FormCreate();
}

// The small tolerance absorbs rounding: 119.9999995 passes, 119.99 is refused. The message borrows
// the label's current wording, its line breaks turned into spaces, so it names the area as the
// decree does.
QString TObytny::KontrolaPlochy(double Plocha) const {
  if (Plocha >= 120 - 0.000001)
    return {};
  return laPlocha->text().replace(u'\n', u' ') + QStringLiteral(" musí být větší než 120 m2 !");
}

void TObytny::NastavVysledek2() {
  laV2->setText(QStringLiteral("= ") + FormatNumber(2, true, 2, edObestaveny->Value) + QStringLiteral(" m3"));
}

// Exactly 180 keeps the age form; 180.5 before 316/1990 shows the enclosed space controls in its
// place. The two are switched by one flag, so they are never both chosen.
void TObytny::NastavViditelnost() {
  const bool objem = edPlocha->Value > 180 && Pred316();
  for (QWidget *w : std::initializer_list<QWidget *>{laObestaveny, edObestaveny, laV2})
    w->setVisible(objem);
  FormularStari->setVisible(!objem);
}

void TObytny::ZmenaVyhlasky() {
  laPlocha->setText(Pred316() ? QStringLiteral("Úhrná podlahová\nplocha obytných\nmístností")
                              : QStringLiteral("Zastavěná plocha\ndomu"));
  TStavbaBodova::ZmenaVyhlasky();
  // Runs last, so that its choice holds over whatever the base did to the age form.
  NastavViditelnost();
}

TItemDescriptor TObytny::MakeDescriptor() {
  TDescriptorBuilder<TObytny> d;
  // The area comes before the visibility step, which reads it, and each result label follows the
  // edit it repeats.
  return PopisBodoveStavby<TObytny, Rozvrzeni>(d, [](TDescriptorBuilder<TObytny> &b) {
    return std::vector<TLoadItem>{
        b.TextNumber(Rozvrzeni::Plocha, Clen<TObytny>(&TStavbaBodovaSPlochou::edPlocha)),
        b.Handler([](TObytny &w) { w.NastavVysledek(); }),
        b.Handler(&TObytny::NastavViditelnost),
        b.TextNumber(Rozvrzeni::Obestaveny, &TObytny::edObestaveny),
        b.Handler(&TObytny::NastavVysledek2),
    };
  });
}

TChalupa::TChalupa(QWidget *parent) : TStavbaBodova(kChalupa, parent) {
  setObjectName(QStringLiteral("Chalupa"));
  cbTyp = Vytvor<TComboBoxV>("cbTyp", gbHorni);
  cbTyp->addItems({QStringLiteral("rekreační domek"), QStringLiteral("rekreační chalupa")});
  PridejRadek(Popisek(QStringLiteral("Typ stavby"), gbHorni), cbTyp);
  // Qt sends activated only for a choice made by the user, so FormCreate and the load steps call
  // NastavPopisek themselves.
  connect(cbTyp, &QComboBox::activated, this, Akce([this] { NastavPopisek(); }));
}

void TChalupa::FormCreate() {
  cbTyp->setCurrentIndex(0);
  TStavbaBodova::FormCreate();
  NastavPopisek();
}

// Only a plain a to z first letter is raised, which covers both entries: "rekreační chalupa"
// becomes "Rekreační chalupa". The empty test must come first, as text[0] needs a character.
void TChalupa::NastavPopisek() {
  QString text = cbTyp->currentText();
  if (!text.isEmpty() && text[0] >= u'a' && text[0] <= u'z')
    text[0] = text[0].toUpper();
  PageControl1->setTabText(PageControl1->indexOf(tsData), text);
  setWindowTitle(text);
}

TItemDescriptor TChalupa::MakeDescriptor() {
  TDescriptorBuilder<TChalupa> d;
  return PopisBodoveStavby<TChalupa, Rozvrzeni>(d, [](TDescriptorBuilder<TChalupa> &b) {
    return std::vector<TLoadItem>{b.TextIndex(Rozvrzeni::Typ, &TChalupa::cbTyp), b.Handler(&TChalupa::NastavPopisek)};
  });
}

TGarazB::TGarazB(QWidget *parent)
    : TStavbaBodovaSPlochou(kGarazB, QStringLiteral("Zastavěná plocha\ngaráže"), 0, parent) {
  setObjectName(QStringLiteral("GarazB"));
  TStringGridV *grid = Tabulka->sgTabulka;
  // The handler already on the grid is copied before it is replaced, so the table's own work on
  // leaving still runs, ahead of the garage check.
  const TNotifyEvent odchod = grid->OnExit;
  grid->OnExit = [this, odchod](QObject *Sender) {
    if (odchod)
      odchod(Sender);
    const QString chyba = KontrolaGarazovani();
    if (chyba.isEmpty())
      return;
    Tabulka->sgTabulka->setFocus();
    ShowMessageDlg(chyba, mtWarning, MsgButtons({mbOK}));
  };
}

bool TGarazB::CelaStavba() const { return Pred316(); }

void TGarazB::TabulkaBodu(TPoleKonstrukce &Tabulka) const { BuildGarageElementPointRows(Tabulka, CurrentSection()); }

// One row is enough: its floor cell is filled and its garaging cell holds text whose value is 0.
// The text test is needed because an empty cell may also read as 0. With no such row below row 0,
// the refusal is returned.
QString TGarazB::KontrolaGarazovani() const {
  if (!Pred316())
    return {};
  const TStringGridV *grid = Tabulka->sgTabulka;
  for (int r = 1; r < grid->RowCount(); ++r)
    if (!grid->Cells(L::kPodlazi, r).isEmpty() && grid->Values(L::kGarazovani, r) == 0 &&
        !grid->Cells(L::kGarazovani, r).isEmpty())
      return {};
  return QStringLiteral("Musí být určeno podlaží pro garážování !");
}

// Both branches write the same set of grid settings, so a change of decree in either direction
// leaves nothing behind from the previous one.
void TGarazB::ZmenaVyhlasky() {
  const bool pred = Pred316();
  for (QWidget *w : std::initializer_list<QWidget *>{laPlocha, edPlocha, laV, laPoznamka})
    w->setVisible(pred);
  TStringGridV *grid = Tabulka->sgTabulka;
  if (pred) {
    grid->SetProtect({QStringLiteral("4,")});
    grid->SetColWidths(L::kVysledek, 72);
    grid->SetColWidths(L::kGarazovani, 0);
  } else {
    grid->SetProtect({QStringLiteral("4,"), QStringLiteral("5,")});
    grid->SetColWidths(L::kVysledek, 100);
    grid->SetColWidths(L::kGarazovani, -1);
  }
  TStavbaBodova::ZmenaVyhlasky();
}

TItemDescriptor TGarazB::MakeDescriptor() {
  TDescriptorBuilder<TGarazB> d;
  return PopisBodoveStavby<TGarazB, Rozvrzeni>(d, PolePlochy<TGarazB, Rozvrzeni>);
}

TPlot::TPlot(QWidget *parent) : TStavbaBodova(kPlot, parent) { setObjectName(QStringLiteral("Plot")); }

TItemDescriptor TPlot::MakeDescriptor() {
  TDescriptorBuilder<TPlot> d;
  return PopisBodoveStavby<TPlot, Rozvrzeni>(d);
}

TVedlejsiB::TVedlejsiB(QWidget *parent)
    : TStavbaBodovaSPlochou(kVedlejsiB, QStringLiteral("Zastavěná plocha\nstavby"), 20, parent) {
  setObjectName(QStringLiteral("VedlejsiB"));
}

bool TVedlejsiB::CelaStavba() const { return Pred316(); }

// Replaces the fixed choice in kVedlejsiB: the outbuilding has point rows of its own before
// 316/1990 and shares the garage's from then on.
void TVedlejsiB::TabulkaBodu(TPoleKonstrukce &Tabulka) const {
  if (Pred316())
    BuildMinorBuildingElementPointRows(Tabulka, CurrentSection());
  else
    BuildGarageElementPointRows(Tabulka, CurrentSection());
}

void TVedlejsiB::ZmenaVyhlasky() {
  for (QWidget *w : std::initializer_list<QWidget *>{laPlocha, edPlocha, laV})
    w->setVisible(Pred316());
  TStavbaBodova::ZmenaVyhlasky();
}

TItemDescriptor TVedlejsiB::MakeDescriptor() {
  TDescriptorBuilder<TVedlejsiB> d;
  // The layout is the garage's, TGarazBRozvrzeni, so the two kinds must change together.
  return PopisBodoveStavby<TVedlejsiB, Rozvrzeni>(d, PolePlochy<TVedlejsiB, Rozvrzeni>);
}

TProvozniB::TProvozniB(QWidget *parent)
    : TStavbaBodovaSPlochou(kProvozniB, QStringLiteral("Zastavěná plocha\ndomu"), 0, parent) {
  setObjectName(QStringLiteral("ProvozniB"));
}

TItemDescriptor TProvozniB::MakeDescriptor() {
  TDescriptorBuilder<TProvozniB> d;
  return PopisBodoveStavby<TProvozniB, Rozvrzeni>(d, PolePlochy<TProvozniB, Rozvrzeni>);
}
