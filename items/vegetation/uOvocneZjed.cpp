/*
 * Holds the form of the simplified valuation: a kind of vegetation, the plot it stands on, a grid
 * of covered areas with a total, and the ownership share. The plot is kept as a table id in the
 * combo's Value, beside the visible index, and code that sets the index silently has to set Value
 * as well. A plot the user picks is looked up in the document and may bring a warning, while
 * filling the form or loading an item brings none. Each change of the grid rechecks the total
 * against the area limit.
 */
#include "items/vegetation/uOvocneZjed.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleTabulkyPozemku.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using L = TOvocneZjedRozvrzeni;

// In m2, with the limit itself still allowed.
constexpr double kNejvetsiPokryvnaPlocha = 1500;

QString PrvniTyp() {
  return IsDecreeAtLeast(CurrentSection(), kDecree441of2013)
             ? QStringLiteral("Ovocné dřeviny nebo vinná réva do 1\u00a0500 m2")
             : QStringLiteral("Ovocné dřeviny do 1\u00a0500 m2");
}

// What the plot's paragraph leaves the simplified valuation, or an empty
// text when it fits.
QString VarovaniPozemku(int Position) {
  // Position must be that of a plot's table in the document. OpenTableGetTag opens it and returns
  // its item kind, and the reads below take their values from that open table. Kinds other than
  // the two land kinds give no warning.
  TVAIOEngine &e = DM->IOEngine;
  const int druh = OpenTableGetTag(Position);
  if (druh != kBuildingLandKind && druh != kOtherLandKind)
    return {};
  // The stored number is not simply the paragraph's own: for building land 0 goes with paragraph 2
  // and 5 with paragraph 5, while for other land 1 goes with paragraph 2.
  const int odstavec = e.ReadInteger(kParagraphIdent, 0);
  const auto nastavit = [&](const QString &Odstavce) {
    return QStringLiteral("\rPro správný výpočet ceny musíte v položce \"") + e.ReadText(kItemNameIdent, QString()) +
           QStringLiteral("\" nastavit ocenění podle ") + Odstavce + QStringLiteral("\u00a0!");
  };
  if (druh == kBuildingLandKind) {
    // Building land stored with 0 passes before 3/2008; from that decree on it is warned about and
    // 5 alone passes.
    if (IsDecreeEarlierThan(CurrentSection(), kDecree3of2008))
      return odstavec == 0 || odstavec == 5 ? QString() : nastavit(QStringLiteral("odst.\u00a02 nebo\u00a05"));
    return odstavec == 5 ? QString() : nastavit(QStringLiteral("odst.\u00a05"));
  }
  // This case has to come before the general test, which would also catch the 0 and ask for
  // paragraph 2 instead of naming the price that will be used.
  if (odstavec == 0 && e.ReadInteger(kBuildingLandParagraphIdent, 0) == 0)
    return QStringLiteral(
        "\rPro výpočet ceny bude použita cena pozemku zjištěná podle §\u00a028\u00a0odst.\u00a02\u00a0!");
  return odstavec == 1 ? QString() : nastavit(QStringLiteral("odst.\u00a02"));
}

} // namespace

TOvocneZjed::TOvocneZjed(QWidget *parent)
    : TOknoPolozkyOceneni(QStringLiteral("Zjednodušené ocenění porostu"), parent) {
  setObjectName(QStringLiteral("OvocneZjed"));
  resize(640, 520);
  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laTyp = Popisek(QStringLiteral("Druh porostu"));
  cbTyp = Vytvor<TComboBoxV>("cbTyp");
  laFunkcniCelek = Popisek(QStringLiteral("Pozemek s\u00a0porostem"));
  cbFunkcniCelek = Vytvor<TComboBoxV>("cbFunkcniCelek");
  // The combo's width no longer follows its longest entry, so a long plot name does not widen the
  // form.
  cbFunkcniCelek->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  laPodil = Popisek(QStringLiteral("Vlastnický podíl"));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(110);
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 2}})
      .Radek(laTyp, {cbTyp})
      .Radek(laFunkcniCelek, {{cbFunkcniCelek, 2}})
      .Radek(laPodil, {{edPodil, 1, Qt::AlignLeft}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  Porosty = Vytvor<TTabulka>("Porosty");
  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(Porosty, 1);

  NastavMrizkuParcel(*Porosty, {{"Pol.\nčíslo", 40}, {"Popis", 300}, {"Pokryvná plocha\n[m2]", 160}, {"= [m2]", 90}});
  TStringGridV *grid = Porosty->sgTabulka;
  // The area column gets its number from the expression column through PridejVyraz2 below, so it
  // is closed to typing.
  grid->SetProtect({QString::number(L::kSloupecPlocha) + QLatin1Char(',')});
  Porosty->Kontrolni = L::kSloupecVymery;
  Porosty->SetSloupecCelkem(L::kSloupecPlocha);
  Porosty->CelkemDesetiny = true;
  Porosty->laCelkovaVymera->setText(QStringLiteral("Pokryvná plocha celkem"));
  Porosty->SetChybaCelkemPopis(QStringLiteral("Celková pokryvná plocha přesahuje výměru 1 500 m2 !"));
  Porosty->PridejVyraz2(L::kSloupecVymery, L::kSloupecPlocha, QStringLiteral("0.00"), 0, 0, 2);
  Porosty->OnZmenaTabulky = [this](QObject *) { KontrolaCelkem(); };

  // Qt emits activated for a choice by the user and not for an index set in code. Passing the
  // combo as Sender is what allows the warning.
  connect(cbFunkcniCelek, &QComboBox::activated, this, Akce([this] { cbFunkcniCelekChange(cbFunkcniCelek); }));
  cbFunkcniCelek->installEventFilter(this);
}

// The event type is tested before the cast, which is valid for key events alone. Returning true
// keeps Delete and Backspace from reaching the combo; other events go on to the base class.
bool TOvocneZjed::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == cbFunkcniCelek && Event->type() == QEvent::KeyPress) {
    const int klic = static_cast<QKeyEvent *>(Event)->key();
    if (klic == Qt::Key_Delete || klic == Qt::Key_Backspace) {
      ZrusFunkcniCelek();
      return true;
    }
  }
  return TOknoPolozkyOceneni::eventFilter(Watched, Event);
}

void TOvocneZjed::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kPlantsSimplifiedKind);
  cbTyp->addItems({PrvniTyp(), QStringLiteral("Okrasné rostliny do 1 500 m2"),
                   QStringLiteral("Smíšený trvalý porost do 1 500 m2")});
  SetComboIndexSilently(*cbTyp, 0);
  FillOrchardLandReferenceCombo(*cbFunkcniCelek, PoziceVSouboru());
  SetComboIndexSilently(*cbFunkcniCelek, cbFunkcniCelek->count() > 0 ? 0 : -1);
  // The silent index change above does not run the handler, so Value is filled here; the null
  // Sender suppresses the warning.
  cbFunkcniCelekChange(nullptr);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  Porosty->PresunPrvky(1);
  // Comes after the kinds are added, because it rewrites the caption of item 0.
  ZmenaVyhlasky();
}

void TOvocneZjed::ZmenaVyhlasky() {
  // Replacing the text in place leaves the chosen index as it was.
  cbTyp->setItemText(0, PrvniTyp());
  const bool podil = IsDecreeAtLeast(CurrentSection(), kDecree441of2013);
  laPodil->setVisible(podil);
  edPodil->setVisible(podil);
}

void TOvocneZjed::cbFunkcniCelekChange(QObject *Sender) {
  const int index = cbFunkcniCelek->currentIndex();
  // Value becomes the id held by the chosen entry, or -1 when nothing is chosen. This happens
  // before the early return, so it holds for calls from code too.
  cbFunkcniCelek->Value = index >= 0 ? ComboObject(*cbFunkcniCelek, index) : -1;
  const int id = int(cbFunkcniCelek->Value);
  if (!Sender || id < 0)
    return;
  // The id is turned into a position in the document; a plot that is not found ends the check
  // quietly.
  const int pozice = DM->IOEngine.FindTableByID(id);
  if (pozice < 0)
    return;
  const QString varovani = VarovaniPozemku(pozice);
  if (!varovani.isEmpty())
    ShowMessageDlg(varovani, mtWarning, MsgButtons({mbOK}));
}

void TOvocneZjed::ZrusFunkcniCelek() {
  SetComboIndexSilently(*cbFunkcniCelek, cbFunkcniCelek->count() > 0 ? 0 : -1);
  // Set by hand because the silent index change skips cbFunkcniCelekChange; otherwise the old
  // plot's id would stay and be saved.
  cbFunkcniCelek->Value = -1;
}

void TOvocneZjed::KontrolaCelkem() {
  // The comparison is strict: 1500 m2 passes and 1500.01 is marked.
  Porosty->SetChybaCelkem(Porosty->edCelkovaVymera->Value > kNejvetsiPokryvnaPlocha);
}

TItemDescriptor TOvocneZjed::MakeDescriptor() {
  TDescriptorBuilder<TOvocneZjed> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TOvocneZjed::edNazev, {.CopyName = true});
  const TFieldRef typ = d.TextIndex(L::Typ, &TOvocneZjed::cbTyp);
  const TFieldRef pozemek = d.Custom(
      L::Pozemek,
      [](TOvocneZjed &w) { WriteValueComboRow(DM->IOEngine, L::Pozemek.Ident, *w.cbFunkcniCelek, L::Pozemek.Row); },
      [](TOvocneZjed &w, const TLoadContext &) {
        // Cleared before the read, so that the id of an item loaded earlier cannot linger.
        w.cbFunkcniCelek->Value = -1;
        ReadValueComboRow(DM->IOEngine, L::Pozemek.Ident, *w.cbFunkcniCelek, L::Pozemek.Row);
      },
      // A plot the document lacks keeps its id, for the writer to name it.
      [](TOvocneZjed &w) {
        descriptor_detail::SetComboTextAndIndex(*w.cbFunkcniCelek, QString(), -1);
        w.cbFunkcniCelek->Value = 4242;
      },
      [](TOvocneZjed &w) { return QList<QObject *>{w.cbFunkcniCelek}; });
  const TFieldRef porosty = TabulkaField<TOvocneZjed>(d, L::Porosty, &TOvocneZjed::Porosty);
  const TFieldRef podil = d.TextNumber(L::Podil, &TOvocneZjed::edPodil);
  const TFieldRef popis = DescriptionField<TOvocneZjed>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                        &TOvocneZjed::PopisPolozky);
  // The order matters at the end: the plot list is refilled for the item's own position once the
  // id has been read, and the total is checked after the rows that make it up are loaded.
  d.LoadOrder({nazev, typ, pozemek, porosty, podil, popis,
               // A plot no longer offered stays unchosen with its id.
               d.Handler([](TOvocneZjed &w, const TLoadContext &c) {
                 FillOrchardLandReferenceCombo(*w.cbFunkcniCelek, c.Position);
               }),
               d.Handler(&TOvocneZjed::KontrolaCelkem)});
  return d.ItemOfClass();
}
