/*
 * Sets up the well window on the small-object base, gives each well type its Ki classification and
 * warns when a diameter is not valued under the chosen type. The constructor creates the widgets,
 * FormCreate puts in the defaults and ends in ZmenaVyhlasky, which shows the fields that belong to
 * the current section's decree. When the user picks a type, control goes to cbTypChanged for the
 * Ki and then to edPrumerExit for the hint. MakeDescriptor ties the same widgets to their stored
 * fields and fixes the order in which they load.
 */
#include "items/buildings/uStudna.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/framework/uBalloonInfo.h"
#include "items/framework/uFormular.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// Every index other than kKopana takes the drilled code, so a driven well and an empty selection
// (-1) both give 46.25.22.1.
QString KodKiStudny(int Typ) {
  return Typ == TStudna::kKopana ? QStringLiteral("46.25.22.2") : QStringLiteral("46.25.22.1");
}

TStudna::TStudna(QWidget *parent) : TOknoMalehoObjektu(QStringLiteral("Studna"), parent) {
  setObjectName(QStringLiteral("Studna"));
  resize(560, 680);
  tsData->setObjectName(QStringLiteral("tsStudna"));
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);
  auto *gbStudna = new QGroupBox(tsData);
  edNazev = Vytvor<QLineEdit>("edNazev", gbStudna);
  cbTyp = Vytvor<TComboBoxV>("cbTyp", gbStudna);
  // The items must stay in the order of the enum, because the index is compared with kKopana and
  // kVrtana and is also what the descriptor works with.
  cbTyp->addItems({QStringLiteral("kopaná"), QStringLiteral("vrtaná"), QStringLiteral("narážená")});
  cbSlouzi = Vytvor<QCheckBox>("cbSlouzi", QStringLiteral("Studna trvale slouží svému účelu"), gbStudna);
  cbSlouzi->setChecked(true);
  const auto cislo = [gbStudna](const char *Jmeno) {
    auto *e = Vytvor<TEditV>(Jmeno, gbStudna);
    e->setFixedWidth(80);
    return e;
  };
  edHloubka = cislo("edHloubka");
  edPrumer = cislo("edPrumer");
  edCerRuc = cislo("edCerRuc");
  edCerElekt = cislo("edCerElekt");
  laCerElekt = Popisek(QStringLiteral("Počet elektrických čerpadel"), gbStudna);
  TRadkyFormulare(gbStudna)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), gbStudna), {{edNazev, 3}})
      .Radek(Popisek(QStringLiteral("Typ studny"), gbStudna), {cbTyp})
      .Radek({TBunka::Mezera(), {cbSlouzi, 3}})
      .Radek(Popisek(QStringLiteral("Hloubka v m"), gbStudna), {edHloubka})
      .Radek(Popisek(QStringLiteral("Průměr v cm"), gbStudna), {edPrumer})
      .Radek(Popisek(QStringLiteral("Počet ručních čerpadel"), gbStudna), {edCerRuc})
      .Radek(laCerElekt, {edCerElekt})
      .Mrizka()
      ->setColumnStretch(3, 1);
  l->addWidget(gbStudna);
  gbKoeficienty = new QGroupBox(tsData);
  new QGridLayout(gbKoeficienty);
  VytvorKoeficienty(true);
  cbZaklady->hide();
  l->addWidget(gbKoeficienty);
  l->addStretch(1);

  // The activated signal comes from a choice by the user and not from setCurrentIndex, so defaults
  // and loading leave the Ki alone. The diameter is checked again because the limit depends on the
  // type: 60 cm gives no hint for a dug well but does for a drilled one.
  connect(cbTyp, &QComboBox::activated, this, Akce([this] {
            cbTypChanged();
            edPrumerExit(cbTyp);
          }));
  connect(edPrumer, &QLineEdit::editingFinished, this, [this] { edPrumerExit(edPrumer); });
}

void TStudna::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kWellKind);
  cbTyp->setCurrentIndex(kKopana);
  SetEditNumber(edHloubka, 2, false, 5);
  SetEditNumber(edPrumer, 1, false, 100);
  SetEditNumber(edCerRuc, 0, true, 0);
  SetEditNumber(edCerElekt, 0, true, 0);
  // Setting the index above does not run cbTypChanged, so the code passed here has to agree with
  // that default type.
  InitKoeficienty(kWellKind, 2, KodKiStudny(kKopana), 100, true);
  ZmenaVyhlasky();
}

void TStudna::cbTypChanged() { NastavKiKodu(KodKiStudny(cbTyp->currentIndex())); }

// Dug wells get a hint above 150 cm, with a small tolerance so that 150 itself passes. Drilled
// wells get one from 50 cm inclusive: 49 passes, 50 does not. Driven wells have no limit here.
QString TStudna::UpozorneniPrumeru() const {
  const double prumer = edPrumer->Value;
  switch (cbTyp->currentIndex()) {
  case kKopana:
    if (prumer - 150 > 0.000001)
      return QStringLiteral("Při průměru vyšším než 150 cm se kopaná studna oceňuje podle §4 !");
    break;
  case kVrtana:
    if (!FloatLess(prumer, 50))
      return QStringLiteral("Vrtaná studna s průměrem od 500 mm výše se oceňuje jako studna kopaná...");
    break;
  }
  return {};
}

void TStudna::edPrumerExit(QWidget *Kde) {
  const QString text = UpozorneniPrumeru();
  if (text.isEmpty())
    return;
  // The balloon points at the middle of the widget's lower edge; without a widget it falls back to
  // the mouse position.
  const QPoint kde = Kde ? Kde->mapToGlobal(QPoint(Kde->width() / 2, Kde->height())) : QCursor::pos();
  BalloonInfo().Zobraz(QString(), text, 100, 5000, kde);
}

void TStudna::ZmenaVyhlasky() {
  ZmenaVyhlaskyKoeficienty();
  // The two limits differ by one decree: under 178/1994 itself the electric pumps are shown while
  // K5 is still hidden.
  const bool k5 = IsDecreeLaterThan(CurrentSection(), kDecree178of1994);
  for (QWidget *w : std::initializer_list<QWidget *>{laK5, edPoloha, btPoloha})
    w->setVisible(k5);
  const bool elektricka = IsDecreeAtLeast(CurrentSection(), kDecree178of1994);
  laCerElekt->setVisible(elektricka);
  edCerElekt->setVisible(elektricka);
}

TItemDescriptor TStudna::MakeDescriptor() {
  using L = TStudnaRozvrzeni;
  TDescriptorBuilder<TStudna> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TStudna::edNazev, {.CopyName = true});
  const TFieldRef typ = d.TextIndex(L::Typ, &TStudna::cbTyp);
  const TFieldRef slouzi = d.Checked(L::Slouzi, &TStudna::cbSlouzi);
  const TFieldRef hloubka = d.TextNumber(L::Hloubka, &TStudna::edHloubka);
  const TFieldRef prumer = d.TextNumber(L::Prumer, &TStudna::edPrumer);
  const TFieldRef rucni = d.TextNumber(L::RucniCerpadla, &TStudna::edCerRuc);
  const TFieldRef elektricka = d.TextNumber(L::ElektrickaCerpadla, &TStudna::edCerElekt);
  const TFieldRef poloha = d.TextNumber<TEditV>(L::Poloha, &TStudna::edPoloha);
  const TFieldRef ki = d.TextNumber<TEditV>(L::Ki, &TStudna::edKi);
  // The list entry is read before Kp.
  const TStepGroup kp = d.Frame(static_cast<TKpBox * TStudna::*>(&TStudna::KpBox), TKpBox::MakeDescriptor(true));
  const auto p = PoleKoeficientu(d);
  // No step runs cbTypChanged, so a loaded item keeps its stored Ki instead of taking the type's
  // default again.
  d.LoadOrder({nazev, typ, slouzi, hloubka, prumer, rucni, elektricka, poloha, ki, kp, p.Stari, p.Podil, p.Radon,
               p.Nedokoncena, p.Stupen, p.Moralni, p.Popis, p.Indexy, p.PopisPasma,
               // Only what the boxes show follows; nothing is written.
               d.Handler(&TStudna::cbNedokoncenaClick), d.Handler(&TStudna::FormularIndexycbPouzitOdkazyClick)});
  return d.ItemOfClass();
}
