/*
 * Builds the window of a flat valued by floor area, a price per m2 and a percentage surcharge,
 * together with the ownership share, the wear and the degree of completion. The constructor
 * creates and wires the widgets, and FormCreate then fills in the defaults of a new item. The
 * descriptor ties the same widgets to the stored fields and sets the order in which a saved item
 * is loaded. The area label and the completion row are derived from other widgets, so creation,
 * loading and user edits all run the same two handlers to refresh them. The two information
 * buttons show texts and change no field.
 */
#include "items/buildings/uBytB.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/uTextySazeb.h"
#include "items/frames/frFormularStari.h"
#include "items/framework/uFormular.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The one surcharge other than zero that KontrolaPrirazky accepts, in percent.
constexpr double kPrirazka = 10;

} // namespace

// Returns the message to show, or an empty string when the value is accepted. The surcharge is all
// or nothing: 0 and 10 pass, while 5 gets the message although it is below the limit.
QString KontrolaPrirazky(double Hodnota) {
  if (FloatsEqual(Hodnota, 0) || FloatsEqual(Hodnota, kPrirazka))
    return {};
  return QStringLiteral("Cenu lze zvýšit pouze o 10 % !");
}

// Follows the same convention of an empty string for an accepted value. The limit itself passes:
// 100 is accepted, 100.5 is refused.
QString KontrolaStupne(double Hodnota) {
  return Hodnota > 100 ? QStringLiteral("Stupeň dokončení přesahuje 100 % !") : QString();
}

TBytB::TBytB(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Byt "), parent) {
  setObjectName(QStringLiteral("BytB"));
  resize(600, 440);
  PageControl1->setTabText(0, QStringLiteral("Byt"));

  // Both group boxes start without a parent; adding them to the layout of tsData at the end of the
  // constructor gives them their owner.
  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev", GroupBox1);
  const auto cislo = [this](const char *Jmeno) {
    auto *e = Vytvor<TEditV>(Jmeno, GroupBox1);
    e->setFixedWidth(100);
    return e;
  };
  edPlocha = cislo("edPlocha");
  laV = Popisek(QString(), GroupBox1);
  edCena = cislo("edCena");
  btCena = IkonoveTlacitko(GroupBox1, QStyle::SP_MessageBoxInformation);
  btCena->setObjectName(QStringLiteral("btCena"));
  edCena->SetEditButton(btCena);
  edPrirazka = cislo("edPrirazka");
  edPrirazka->Kontrola = KontrolaPrirazky;
  btPrirazky1 = IkonoveTlacitko(GroupBox1, QStyle::SP_MessageBoxInformation);
  btPrirazky1->setObjectName(QStringLiteral("btPrirazky1"));
  edPrirazka->SetEditButton(btPrirazky1);
  // Each edit with its unit or result right beside it.
  const auto vedle = [](QWidget *Edit, QWidget *Za) {
    auto *l = new QHBoxLayout;
    l->addWidget(Edit);
    l->addWidget(Za);
    l->addStretch(1);
    return l;
  };
  TRadkyFormulare(GroupBox1)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), GroupBox1), {edNazev})
      .Radek(Popisek(QStringLiteral("Podlahová\nplocha"), GroupBox1), {vedle(edPlocha, laV)})
      .Radek(Popisek(QStringLiteral("Cena "), GroupBox1),
             {vedle(edCena, Popisek(QStringLiteral("Kčs za m2"), GroupBox1))})
      .Radek(Popisek(QStringLiteral("Přirážka"), GroupBox1),
             {vedle(edPrirazka, Popisek(QStringLiteral("%"), GroupBox1))})
      .Mrizka()
      ->setColumnStretch(1, 1);

  GroupBox2 = new QGroupBox;
  laPodil = Popisek(QStringLiteral("Vlastnický podíl"), GroupBox2);
  edPodil = Vytvor<TEditV>("edPodil", GroupBox2);
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setFixedWidth(100);
  cbNedokoncena = Vytvor<QCheckBox>("cbNedokoncena", QStringLiteral("Nedokončená stavba"), GroupBox2);
  laStupen = Popisek(QStringLiteral("Stupeň dokončení"), GroupBox2);
  edStupen = Vytvor<TEditV>("edStupen", GroupBox2);
  edStupen->setFixedWidth(80);
  edStupen->Kontrola = KontrolaStupne;
  laStupen2 = Popisek(QStringLiteral("%"), GroupBox2);
  FormularStari = Vytvor<TFormularStari>("FormularStari", GroupBox2);
  auto *stupen = new QHBoxLayout;
  stupen->addWidget(cbNedokoncena);
  stupen->addSpacing(12);
  stupen->addWidget(laStupen);
  stupen->addWidget(edStupen);
  stupen->addWidget(laStupen2);
  stupen->addStretch(1);
  // The third column takes the spare width, so the share's label and edit keep their size.
  TRadkyFormulare(GroupBox2)
      .Radek(laPodil, {edPodil})
      .Radek({{stupen, 3}})
      .Radek({{FormularStari, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(GroupBox2);
  stranka->addStretch(1);

  // Qt emits editingFinished on Enter or loss of focus, and clicked on a user's action, but
  // neither when code sets the value. FormCreate and the load order therefore call the handlers
  // themselves.
  connect(edPlocha, &QLineEdit::editingFinished, this, Akce([this] { NastavVysledek(); }));
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbNedokoncenaClick(); }));
  connect(btCena, &QToolButton::clicked, this, Akce([this] { btCenaClick(); }));
  connect(btPrirazky1, &QToolButton::clicked, this, Akce([this] { btPrirazky1Click(); }));
}

// The base class runs first, then the defaults are set: 4400 per m2, 100 m2, no surcharge, full
// ownership and 100 % completion.
void TBytB::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kOldFlatKind);
  SetEditNumber(edCena, 2, false, 4400);
  SetEditNumber(edPlocha, 2, false, 100);
  // Must follow the default area, because the label is built from the edit's current value.
  NastavVysledek();
  SetEditNumber(edPrirazka, 2, false, 0);
  FormularStari->Init(0, 100, {}, nullptr);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  SetEditNumber(edStupen, 2, false, 100);
  // Brings the completion row in line with the check box; while the box is unticked, the row is
  // hidden.
  cbNedokoncenaClick();
}

// Uses the edit's Value rather than its text, so the label shows the number the edit holds.
void TBytB::NastavVysledek() {
  laV->setText(QStringLiteral("= ") + FormatNumber(2, false, 2, edPlocha->Value) + QStringLiteral(" m2"));
}

// Changes visibility alone. The percentage stays in the hidden edit and reappears when the box is
// ticked again.
void TBytB::cbNedokoncenaClick() {
  const bool nedokoncena = cbNedokoncena->isChecked();
  for (QWidget *w : std::initializer_list<QWidget *>{laStupen, edStupen, laStupen2})
    w->setVisible(nedokoncena);
}

// The text depends on the current section, so it is built anew on each click.
void TBytB::btCenaClick() {
  QString text;
  BuildFlatCategoryPriceText(CurrentSection(), text);
  ShowTextLinesWindow(text, QString::fromUtf8(kFlatPricesTitle));
}

void TBytB::btPrirazky1Click() {
  QString text;
  FlatSurchargeLocationText(text);
  ShowTextLinesWindow(text, QString::fromUtf8(kFlatSurchargeTitle));
}

// Each call binds a stored field to its widget and returns a reference, which LoadOrder then
// arranges.
TItemDescriptor TBytB::MakeDescriptor() {
  TDescriptorBuilder<TBytB> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TBytB::edNazev, {.CopyName = true});
  const TFieldRef cena = d.TextNumber(L::Cena, &TBytB::edCena);
  const TFieldRef plocha = d.TextNumber(L::Plocha, &TBytB::edPlocha);
  const TFieldRef prirazka = d.TextNumber(L::Prirazka, &TBytB::edPrirazka);
  const TStepGroup stari = d.Frame(&TBytB::FormularStari, TFormularStari::MakeDescriptor());
  const TFieldRef podil = d.TextNumber(L::Podil, &TBytB::edPodil);
  const TFieldRef nedokoncena = d.Checked(L::Nedokoncena, &TBytB::cbNedokoncena);
  const TFieldRef stupen = d.TextNumber(L::Stupen, &TBytB::edStupen);
  const TFieldRef popis =
      DescriptionField<TBytB>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &TBytB::PopisPolozky);
  // Handlers stand among the fields as load steps and must come after the fields they read:
  // NastavVysledek after the area, cbNedokoncenaClick after the check box. Placed earlier, they
  // would work from the values held before the load.
  d.LoadOrder({nazev, cena, plocha, d.Handler(&TBytB::NastavVysledek), prirazka, stari, podil, nedokoncena, stupen,
               popis, d.Handler(&TBytB::cbNedokoncenaClick)});
  return d.ItemOfClass();
}
