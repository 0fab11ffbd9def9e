/*
 * Lets the valuer pick an object and a stone, corrects the stone to one the object is offered in,
 * and fills the price and unit from the decree tables. The two lists are fixed arrays whose
 * positions serve as keys for the price lookup and for the material rules, so cbObjektChange works
 * with indexes alone. The coefficient fields and their handling come from the small-object base
 * window. FormCreate sets the starting values and ends with ZmenaVyhlasky, which adjusts
 * visibility and the unit to the decree in force. MakeDescriptor ties the fields to the stored
 * layout.
 */
#include "items/buildings/uHrbitovni.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "items/framework/uFormular.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The position of an entry is the object index passed to CemeteryObjectValue and
// CemeteryObjectUnit. Reordering or inserting entries would shift prices and break the index
// constants below.
constexpr const char *kObjekty[kCemeteryObjectCount] = {
    "rám 25/25 hrobový",
    "rám 15/15 urnový",
    "deska krycí do 0.90 m2",
    "deska krycí nad 0.90 m2",
    "deska předložní do 0.90 m2",
    "deska předložní nad 0.90 m2",
    "deska nápisová do 0.90 m2",
    "deska nápisová nad 0.90 m2",
    "urna",
    "váza",
    "mísa (výška do 40 cm)",
    "sloupek",
    "kostka (průměr cca 25 cm)",
    "hrobka",
};
// The position is likewise the material index of the price lookup.
constexpr const char *kMaterialy[kCemeteryMaterialCount] = {
    "mramor", "travertin", "žula", "syenit", "andezit", "švédská žula", "labrador", "gabra", "umělý kámen",
};

// Zero-based positions in the two lists above. The first two belong to the materials, the rest to
// the objects, so the two values of 8 mean different things.
constexpr int kMramor = 0;
constexpr int kUmelyKamen = 8;
constexpr int kUrna = 8;
constexpr int kMisa = 10;
constexpr int kSloupek = 11;
constexpr int kKostka = 12;
constexpr int kHrobka = 13;

} // namespace

THrbitovni::THrbitovni(QWidget *parent) : TOknoMalehoObjektu(QStringLiteral("Hřbitovní stavba"), parent) {
  setObjectName(QStringLiteral("Hrbitovni"));
  resize(560, 700);
  tsData->setObjectName(QStringLiteral("tsHrbitovni"));
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);
  auto *g = new QGroupBox(tsData);
  edNazev = Vytvor<QLineEdit>("edNazev", g);
  cbObjekt = Vytvor<TComboBoxV>("cbObjekt", g);
  for (const char *o : kObjekty)
    cbObjekt->addItem(QString::fromUtf8(o));
  cbMaterial = Vytvor<TComboBoxV>("cbMaterial", g);
  for (const char *m : kMaterialy)
    cbMaterial->addItem(QString::fromUtf8(m));
  const auto cislo = [g](const char *Jmeno) {
    auto *e = Vytvor<TEditV>(Jmeno, g);
    e->setFixedWidth(80);
    return e;
  };
  // Price and unit are disabled because cbObjektChange fills them; the user changes them only
  // through the object and the material.
  edCena = cislo("edCena");
  edCena->setEnabled(false);
  edJednotka = cislo("edJednotka");
  edJednotka->setEnabled(false);
  edPocet = cislo("edPocet");
  edMontaz = cislo("edMontaz");
  TRadkyFormulare(g)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), g), {{edNazev, 4}})
      .Radek(Popisek(QStringLiteral("Objekt"), g), {{cbObjekt, 2}})
      .Radek(Popisek(QStringLiteral("Materiál"), g), {{cbMaterial, 2}})
      .Radek(Popisek(QStringLiteral("Cena"), g),
             {{Vedle({edCena, new QLabel(QStringLiteral("Kč za "), g), edJednotka}), 3}})
      .Radek(Popisek(QStringLiteral("Počet jednotek"), g), {edPocet})
      .Radek(Popisek(QStringLiteral("Cena za montáž"), g),
             {{Vedle({edMontaz, new QLabel(QStringLiteral("Kč"), g)}), 3}})
      .Mrizka()
      ->setColumnStretch(4, 1);
  l->addWidget(g);
  gbKoeficienty = new QGroupBox(tsData);
  new QGridLayout(gbKoeficienty);
  VytvorKoeficienty(true);
  l->addWidget(gbKoeficienty);
  l->addStretch(1);

  // The activated signal comes only from a choice by the user, not from setCurrentIndex. The
  // handler can therefore correct the material without calling itself, while code that sets an
  // index must call cbObjektChange on its own, as FormCreate does.
  for (TComboBoxV *c : {cbObjekt, cbMaterial})
    connect(c, &QComboBox::activated, this, Akce([this] { cbObjektChange(); }));
}

void THrbitovni::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kCemeteryStructureKind);
  cbObjekt->setCurrentIndex(0);
  cbMaterial->setCurrentIndex(kMramor);
  // Needs both indexes set first, since it looks up the price and unit from them.
  cbObjektChange();
  SetEditNumber(edPocet, 0, true, 1);
  SetEditNumber(edMontaz, 2, false, 0);
  InitKoeficienty(kCemeteryStructureKind, 4, QStringLiteral("46.21.64.6"), 100, true);
  ZmenaVyhlasky();
}

void THrbitovni::cbObjektChange() {
  const int objekt = cbObjekt->currentIndex();
  int material = cbMaterial->currentIndex();
  // Urn, vase and bowl (8 to 10) are not offered in artificial stone: a bowl with material 8 falls
  // back to marble, while one in granite (2) keeps it.
  if (objekt >= kUrna && objekt <= kMisa && material == kUmelyKamen)
    material = kMramor;
  // These two objects come in artificial stone only, so whatever was chosen is replaced.
  if (objekt == kSloupek || objekt == kKostka)
    material = kUmelyKamen;
  // A tomb allows marble (0) and travertine (1); granite (2) or a later entry turns into marble.
  if (objekt == kHrobka && material > 1)
    material = kMramor;
  // The corrected material is written back before the price is looked up, so the list shows the
  // stone that the price belongs to.
  cbMaterial->setCurrentIndex(material);
  SetEditNumber(edCena, 0, true, CemeteryObjectValue(objekt, material));
  edJednotka->setText(CemeteryObjectUnit(CurrentSection(), objekt));
}

void THrbitovni::ZmenaVyhlasky() {
  ZmenaVyhlaskyKoeficienty();
  // The K5 controls are hidden under 178/1994 alone.
  const bool k5 = !IsCurrentDecree(CurrentSection(), kDecree178of1994);
  for (QWidget *w : std::initializer_list<QWidget *>{laK5, edPoloha, btPoloha})
    w->setVisible(k5);
  // Shown from 178/1994 up to but not including 617/2006, and under the principles regime whatever
  // the decree is.
  cbZaklady->setVisible((IsDecreeAtLeast(CurrentSection(), kDecree178of1994) &&
                         IsDecreeEarlierThan(CurrentSection(), kDecree617of2006)) ||
                        IsPrinciplesRegimeInForce(CurrentSection()));
  // The unit of frames follows the decree.
  edJednotka->setText(CemeteryObjectUnit(CurrentSection(), cbObjekt->currentIndex()));
}

TItemDescriptor THrbitovni::MakeDescriptor() {
  using L = THrbitovniRozvrzeni;
  TDescriptorBuilder<THrbitovni> d;
  const TFieldRef nazev = d.Text(L::Nazev, &THrbitovni::edNazev, {.CopyName = true});
  const TFieldRef objekt = d.TextIndex(L::Objekt, &THrbitovni::cbObjekt);
  const TFieldRef material = d.TextIndex(L::Material, &THrbitovni::cbMaterial);
  const TFieldRef cena = d.TextNumber(L::Cena, &THrbitovni::edCena);
  const TFieldRef jednotka = d.TextNumber(L::Jednotka, &THrbitovni::edJednotka);
  const TFieldRef pocet = d.TextNumber(L::Pocet, &THrbitovni::edPocet);
  const TFieldRef montaz = d.TextNumber(L::Montaz, &THrbitovni::edMontaz);
  // The control is inherited, so its member pointer has the base class's type; naming TEditV lets
  // it convert to a pointer into THrbitovni.
  const TFieldRef poloha = d.TextNumber<TEditV>(L::Poloha, &THrbitovni::edPoloha);
  const TFieldRef ki = d.TextNumber<TEditV>(L::Ki, &THrbitovni::edKi);
  // The list entry is read before Kp.
  const TStepGroup kp = d.Frame(static_cast<TKpBox * THrbitovni::*>(&THrbitovni::KpBox), TKpBox::MakeDescriptor(true));
  const auto p = PoleKoeficientu(d);
  const TFieldRef zaklady = d.Checked<QCheckBox>(L::BezZakladu, &THrbitovni::cbZaklady);
  // The handlers stand last because they set the form from check boxes that must already be
  // loaded. cbObjektChange is not among them, so loading does not look up the price again from the
  // object and material.
  d.LoadOrder({nazev,
               objekt,
               material,
               cena,
               jednotka,
               pocet,
               montaz,
               poloha,
               ki,
               kp,
               p.Stari,
               p.Podil,
               p.Radon,
               zaklady,
               p.Nedokoncena,
               p.Stupen,
               p.Moralni,
               p.Popis,
               p.Indexy,
               p.PopisPasma,
               d.Handler(&THrbitovni::cbNedokoncenaClick),
               d.Handler(&THrbitovni::FormularIndexycbPouzitOdkazyClick)});
  return d.ItemOfClass();
}
