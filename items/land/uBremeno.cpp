/*
 * Runs the entry window of one easement: builds its form, gives it starting values and ties the
 * fields to the stored item. The kind combo steers the rest, as cbDruhChanged shows or hides the
 * benefit and the years by its index. That method is reached from the user's change, from the end
 * of FormCreate and as a step of the load, so the rows follow the kind however it was set.
 */
#include "items/land/uBremeno.h"

#include "items/framework/uFormular.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using L = TBremenoRozvrzeni;

// The longest use of a right that the decree prices by its years.
constexpr int kNejdelsiDoba = 5;

} // namespace

TBremeno::TBremeno(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Věcné břemeno"), parent) {
  setObjectName(QStringLiteral("Bremeno"));
  resize(520, 330);

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laDruh = new QLabel(QStringLiteral("Druh břemena"));
  cbDruh = Vytvor<TComboBoxV>("cbDruh");
  // The order matters, since cbDruhChanged compares the index with the layout's constants: the
  // right for a time comes first, the one for life next and the fixed sum last.
  for (const char *druh : {"na dobu určitou", "na doživotí", "částka 10 000 Kč"})
    cbDruh->addItem(QString::fromUtf8(druh));
  laUzitek = new QLabel(QStringLiteral("Roční užitek"));
  edUzitek = Vytvor<TEditV>("edUzitek");
  edUzitek->setMaximumWidth(120);
  laUzitek2 = new QLabel(QStringLiteral("Kč"));
  laDoba = new QLabel(QStringLiteral("Doba užívání \npráva"));
  edDoba = Vytvor<TEditV>("edDoba");
  edDoba->setMaximumWidth(120);
  // Gives the message for a value above the limit and an empty string otherwise: 5 passes, 6
  // brings the message. Zero and negative numbers are not objected to here.
  edDoba->Kontrola = [](double Hodnota) {
    return Hodnota > kNejdelsiDoba ? QStringLiteral("Maximální doba užívání práva je 5 let.") : QString();
  };
  laDoba2 = new QLabel(QStringLiteral("let"));
  laZpusob = new QLabel(QStringLiteral("Způsob zápočtu"));
  cbZpusob = Vytvor<TComboBoxV>("cbZpusob");
  for (const char *zpusob : {"odečítat od oceňovaných položek", "přičítat k oceňovaným položkám"})
    cbZpusob->addItem(QString::fromUtf8(zpusob));
  laPodil = new QLabel(QStringLiteral("Vlastnický podíl"));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(120);
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Radek(laDruh, {{cbDruh, 2}})
      .Radek(laUzitek, {edUzitek, laUzitek2})
      .Radek(laDoba, {edDoba, laDoba2})
      .Radek(laZpusob, {{cbZpusob, 2}})
      .Radek(laPodil, {edPodil})
      .Mrizka()
      ->setColumnStretch(3, 1);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addStretch(1);

  cbDruh->OnChanged = [this](QObject *) { cbDruhChanged(); };
}

void TBremeno::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kEasementKind);
  SetComboIndexSilently(*cbDruh, L::kNaDobuUrcitou);
  SetEditNumber(edUzitek, 2, false, 0);
  SetEditNumber(edDoba, 0, false, 0);
  SetComboIndexSilently(*cbZpusob, L::kOdecitat);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  // The kind was set silently, which does not run the change handler, so the rows are brought into
  // line by hand.
  cbDruhChanged();
}

void TBremeno::cbDruhChanged() {
  // No kind chosen shows both, as a right for a time does.
  const int druh = cbDruh->currentIndex();
  // Both tests go by the order of the kinds: a right for a time meets both, one for life the
  // first, the fixed sum neither. Hiding a field leaves its value in place.
  for (QWidget *w : std::initializer_list<QWidget *>{laUzitek, edUzitek, laUzitek2})
    w->setVisible(druh <= L::kNaDozivoti);
  for (QWidget *w : std::initializer_list<QWidget *>{laDoba, edDoba, laDoba2})
    w->setVisible(druh <= L::kNaDobuUrcitou);
}

TItemDescriptor TBremeno::MakeDescriptor() {
  TDescriptorBuilder<TBremeno> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TBremeno::edNazev, {.CopyName = true});
  const TFieldRef druh = d.TextIndex(L::Druh, &TBremeno::cbDruh);
  const TFieldRef uzitek = d.TextNumber(L::Uzitek, &TBremeno::edUzitek);
  const TFieldRef doba = d.TextNumber(L::Doba, &TBremeno::edDoba);
  const TFieldRef zpusob = d.TextIndex(L::Zpusob, &TBremeno::cbZpusob);
  const TFieldRef podil = d.TextNumber(L::Podil, &TBremeno::edPodil);
  const TFieldRef popis =
      DescriptionField<TBremeno>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &TBremeno::PopisPolozky);
  // The handler reads the kind combo, so its step comes right after the kind; placed before it,
  // the rows would follow the kind shown before the load.
  d.LoadOrder({nazev, druh, d.Handler(&TBremeno::cbDruhChanged), uzitek, doba, zpusob, podil, popis});
  return d.ItemOfClass();
}
