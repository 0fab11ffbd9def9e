// The controls of the engineering structure window, built in code, and its
// item table.

#include "items/buildings/uInzenyr.h"

#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/framework/uFormular.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uInzenyrRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Pixel width shared by the number edits of both groups (price, count, depth, K5 and share), so
// they line up. The SKP and CZ-CC fields and the completion edit set widths of their own.
constexpr int kSirkaKoeficientu = 80;

} // namespace

// Only creates and wires the controls; the two combos get no items here, so their lists are still
// empty when it ends. VytvorStavbu fills the first page, which the base class supplies as tsData,
// and builds the coefficient group as well.
TInzenyr::TInzenyr(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Inženýrská stavba"), parent) {
  setObjectName(QStringLiteral("Inzenyr"));
  resize(660, 720);
  mmMenu->setObjectName(QStringLiteral("mmInzenyr"));
  tsData->setObjectName(QStringLiteral("tsStavba"));
  VytvorStavbu(tsData);
  // The order of the two PridejStranku calls matters: kStrankaIndexy = 2 and kStrankaPopisPasma =
  // 3 in the header are fixed page positions. Swapping the calls, or putting a page before them,
  // makes those constants point at the wrong page.
  tsIndexy = PridejStranku("tsIndexy", QStringLiteral("Index trhu a polohy"));
  FormularIndexy = Vypln(tsIndexy, Vytvor<TFormularIndexy>("FormularIndexy"));
  tsPopisPasma = PridejStranku("tsPopisPasma", QStringLiteral("Popis kvalitativních pásem"));
  PopisPasma = PridejPopis(tsPopisPasma, "PopisPasma");
}

TInzenyr::~TInzenyr() = default;

// Builds the page in three steps: the controls of gbStavba, the layouts that hold them, and last
// the signal connections. The coefficient group comes from VytvorKoeficienty and goes under the
// first one, taking the spare height.
void TInzenyr::VytvorStavbu(QWidget *Stranka) {
  auto *l = new QVBoxLayout(Stranka);
  l->setContentsMargins(4, 4, 4, 4);
  gbStavba = Vytvor<QGroupBox>("gbStavba", Stranka);
  edNazev = Vytvor<QLineEdit>("edNazev", gbStavba);
  cbDruh = Vytvor<TComboBoxV>("cbDruh", gbStavba);
  sbHledej = Vytvor<QPushButton>("sbHledej", QStringLiteral("Vyhledat stavbu"), gbStavba);
  cbKonstrukce = Vytvor<TComboBoxV>("cbKonstrukce", gbStavba);
  laSKP = Popisek(QStringLiteral("SKP"), gbStavba);
  edSKP = Vytvor<QLineEdit>("edSKP", gbStavba);
  edSKP->setReadOnly(true);
  laCZCC = Popisek(QStringLiteral("CZ-CC"), gbStavba);
  edCZCC = Vytvor<TComboBoxV>("edCZCC", gbStavba);
  // Editable so that a code outside the offered list can stand here; the item table stores and
  // restores the bare text, not a list position.
  edCZCC->setEditable(true);
  // The casts give the braced list one element type. The two pointers have different types, and
  // the loop could not deduce a list from them otherwise.
  for (QWidget *w : {static_cast<QWidget *>(edSKP), static_cast<QWidget *>(edCZCC)})
    w->setFixedWidth(120);
  edCena = Vytvor<TEditV>("edCena", gbStavba);
  // The price is shown, not typed. Without focus the Tab key also skips it, as it does the unit
  // below.
  edCena->setReadOnly(true);
  edCena->setFocusPolicy(Qt::NoFocus);
  edCena->setFixedWidth(kSirkaKoeficientu);
  edJednotka = Vytvor<QLineEdit>("edJednotka", gbStavba);
  edJednotka->setReadOnly(true);
  edJednotka->setFocusPolicy(Qt::NoFocus);
  SirkaPodleTextu(edJednotka, 60);
  edPocet = Vytvor<TEditV>("edPocet", gbStavba);
  edPocet->setFixedWidth(kSirkaKoeficientu);
  laV = Vytvor<QLabel>("laV", gbStavba);
  laHloubkaA = Popisek(QStringLiteral("Hloubka uložení"), gbStavba);
  edHloubka = Vytvor<TEditV>("edHloubka", gbStavba);
  edHloubka->setFixedWidth(kSirkaKoeficientu);
  laHloubkaB = Vytvor<QLabel>("laHloubkaB", QStringLiteral("= 0 m"), gbStavba);
  ChybejiciData = Vytvor<TChybejiciData>("ChybejiciData", gbStavba);

  auto *cena = new QHBoxLayout;
  cena->addWidget(edCena);
  cena->addWidget(new QLabel(QStringLiteral("Kč za "), gbStavba));
  cena->addWidget(edJednotka);
  cena->addStretch(1);
  auto *pocet = new QHBoxLayout;
  pocet->addWidget(edPocet);
  pocet->addWidget(laV);
  pocet->addStretch(1);
  auto *hloubka = new QHBoxLayout;
  hloubka->addWidget(edHloubka);
  hloubka->addWidget(laHloubkaB);
  hloubka->addStretch(1);
  auto *kody = new QHBoxLayout;
  kody->addWidget(edSKP);
  kody->addSpacing(16);
  kody->addWidget(laCZCC);
  kody->addWidget(edCZCC);
  kody->addStretch(1);
  // The grid has three columns. A caption takes the first, and a field either spans the other two,
  // as {edNazev, 2} does, or shares them, as cbDruh and sbHledej do. The missing-data panel has no
  // caption and spans all 3. Only column 1 stretches, so a wider window widens the kind list and
  // not the search button.
  TRadkyFormulare(gbStavba)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), gbStavba), {{edNazev, 2}})
      .Radek(Popisek(QStringLiteral("Druh stavby"), gbStavba), {cbDruh, sbHledej})
      .Radek(Popisek(QStringLiteral("Konstrukce"), gbStavba), {{cbKonstrukce, 2}})
      .Radek(laSKP, {{kody, 2}})
      .Radek(Popisek(QStringLiteral("Cena"), gbStavba), {{cena, 2}})
      .Radek(Popisek(QStringLiteral("Počet jednotek"), gbStavba), {{pocet, 2}})
      .Radek(laHloubkaA, {{hloubka, 2}})
      .Radek({{ChybejiciData, 3}})
      .Mrizka()
      ->setColumnStretch(1, 1);
  l->addWidget(gbStavba);
  // Has to run before the next line: gbStavba2 is null until this call creates it. Adding the
  // group to the layout then makes it a child of the page.
  VytvorKoeficienty();
  l->addWidget(gbStavba2, 1);

  // The width is fitted each time a list opens, not once here, because the lists have no items yet
  // at this point.
  cbDruh->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbDruh); };
  cbKonstrukce->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbKonstrukce); };
  // QComboBox emits activated only when the user picks an item, not when code sets the index.
  // Loading therefore does not set off these handlers by itself; MakeDescriptor names cbDruhChange
  // and cbKonstrukceChange as load steps instead.
  connect(cbDruh, &QComboBox::activated, this, Akce([this] { cbDruhChange(); }));
  connect(cbKonstrukce, &QComboBox::activated, this, Akce([this] { cbKonstrukceChange(); }));
  connect(edCZCC, &QComboBox::activated, this, Akce([this] { edCZCCChanged(); }));
  connect(sbHledej, &QPushButton::clicked, this, Akce([this] { sbHledejClick(); }));
  // editingFinished comes on Enter or when the edit loses focus, so the result is worked out once
  // per entry and not for each half-typed number.
  for (TEditV *e : {edPocet, edHloubka})
    connect(e, &QLineEdit::editingFinished, this, Akce([this] { NastavVysledek(); }));
}

// Creates gbStavba2 and everything in it but leaves placing the group to VytvorStavbu. The boxes
// for Ki, Kp, age and obsolescence are frames with controls of their own, and each takes a full
// row.
void TInzenyr::VytvorKoeficienty() {
  gbStavba2 = Vytvor<QGroupBox>("gbStavba2");
  edPoloha = Vytvor<TEditV>("edPoloha", gbStavba2);
  btPoloha = new QToolButton(gbStavba2);
  btPoloha->setText(QStringLiteral("..."));
  // Without focus, a click on the button leaves the keyboard focus where it was.
  btPoloha->setFocusPolicy(Qt::NoFocus);
  edPoloha->SetEditButton(btPoloha);
  edPodil = Vytvor<TEditV>("edPodil", gbStavba2);
  // A Kontrola takes the entered value and returns the text of the objection, or an empty string
  // to accept it. The one on edStupen shows both: 100 gives an empty string, 100.5 gives the
  // message.
  edPodil->Kontrola = NeplatnyPodil;
  for (TEditV *e : {edPoloha, edPodil})
    e->setFixedWidth(kSirkaKoeficientu);
  cbZaklady = Vytvor<QCheckBox>("cbZaklady", QStringLiteral("Stavba bez základů"), gbStavba2);
  cbRadon = Vytvor<QCheckBox>("cbRadon", QStringLiteral("Výskyt radonu"), gbStavba2);
  cbNedokoncena = Vytvor<QCheckBox>("cbNedokoncena", QStringLiteral("Nedokončená stavba"), gbStavba2);
  laStupen = Vytvor<QLabel>("laStupen", QStringLiteral("Stupeň dokončení"), gbStavba2);
  edStupen = Vytvor<TEditV>("edStupen", gbStavba2);
  edStupen->setFixedWidth(50);
  // 100 % itself is accepted.
  edStupen->Kontrola = [](double Hodnota) { return Hodnota > 100 ? ResourceText(65076) : QString(); };
  laProc = Vytvor<QLabel>("laProc", QStringLiteral("%"), gbStavba2);
  KpBox = Vytvor<TKpBox>("KpBox", gbStavba2);
  KiBox = Vytvor<TKiBox>("KiBox", gbStavba2);
  // Second pointers to controls that KiBox owns. MakeDescriptor binds fields through pointers to
  // members of TInzenyr, so it can reach the two only if they are members here. They must be set
  // after KiBox is created.
  edKi = KiBox->edKi;
  cbKiList = KiBox->cbKiList;
  btTechZarizeni = Vytvor<QPushButton>("btTechZarizeni", QStringLiteral("Technologické zařízení"), gbStavba2);
  cbLiniova =
      Vytvor<QCheckBox>("cbLiniova", QStringLiteral("Liniová inženýrská stavba v zastavěném území obce"), gbStavba2);
  MoralniOpotrebeni = Vytvor<TMoralniOpotrebeni>("MoralniOpotrebeni", gbStavba2);
  FormularStari = Vytvor<TFormularStari>("FormularStari", gbStavba2);

  auto *stupen = new QHBoxLayout;
  for (QWidget *w : {static_cast<QWidget *>(cbNedokoncena), static_cast<QWidget *>(laStupen),
                     static_cast<QWidget *>(edStupen), static_cast<QWidget *>(laProc)})
    stupen->addWidget(w);
  stupen->addStretch(1);
  // The check boxes get a grid of their own, so the long captions do not widen the caption and
  // number columns of the outer grid.
  auto *boxy = new QGridLayout;
  TRadkyFormulare(boxy)
      .Radek({cbZaklady, cbRadon, {btTechZarizeni, 1, Qt::AlignRight}})
      .Radek({{stupen, 3}})
      .Radek({{cbLiniova, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  // Kept in a variable, unlike the other grids, because DalsiRadek is asked below once all the
  // rows are in.
  TRadkyFormulare f(gbStavba2);
  f.Radek(Popisek(QStringLiteral("Polohový koeficient K5"), gbStavba2), {edPoloha})
      .Radek(Popisek(QStringLiteral("Vlastnický podíl"), gbStavba2), {edPodil})
      .Radek({{KiBox, 3}})
      .Radek({{KpBox, 3}})
      .Radek({{FormularStari, 3}})
      .Radek({{boxy, 3}})
      .Radek({{MoralniOpotrebeni, 3}});
  f.Mrizka()->setVerticalSpacing(3);
  f.Mrizka()->setColumnStretch(2, 1);
  // The stretch goes to the empty row after the last one. It takes up the spare height the group
  // gets, and the rows stay together at the top.
  f.Mrizka()->setRowStretch(f.DalsiRadek(), 1);

  connect(btPoloha, &QToolButton::clicked, this, Akce([this] { btPolohaClick(); }));
  // QCheckBox emits clicked for a user's click but not for setChecked. That is why MakeDescriptor
  // runs cbNedokoncenaClick as a step of its own, while cbRadonClick has no place in the load.
  connect(cbNedokoncena, &QCheckBox::clicked, this, Akce([this] { cbNedokoncenaClick(); }));
  connect(cbRadon, &QCheckBox::clicked, this, Akce([this] { cbRadonClick(); }));
  connect(btTechZarizeni, &QPushButton::clicked, this, Akce([this] { btTechZarizeniClick(); }));
}

// ---------------------------------------------------------------- the item table

// The kind and the variant are kept as loaded while the catalogue cannot be
// read: the lists are empty then, and a store would otherwise wipe them.
class TInzenyrPole {
public:
  using W = TInzenyr;

  // Builds one field out of callbacks that store, load, fill in a sample and list the controls.
  // The combo and its kept value come as pointers to members, so the same code serves the kind and
  // the variant. Text, index and, with SHodnotou, a number all go under the same id.
  static TFieldRef Volba(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TComboBoxV *W::*Combo,
                         TInzenyr::TUlozenaVolba W::*Ulozena, bool SHodnotou) {
    const int id = E.Ident;
    // The lambdas outlive this call. Capturing by [=] copies the entry E refers to, along with the
    // id and the member pointers, so none of them refers back to the arguments.
    return d.Custom(
        E,
        [=](W &w) {
          TComboBoxV *combo = w.*Combo;
          const TInzenyr::TUlozenaVolba &ulozena = w.*Ulozena;
          // Both conditions are needed. With the catalogue read, the combo holds the user's choice
          // and wins. With it empty, a loaded "Stoka" at index 5 is written back unchanged, while
          // a kept index of -1 means nothing was chosen and the combo is stored as it stands.
          const bool ponechat = w.InzenyrskeStavby.isEmpty() && ulozena.Index >= 0;
          TVAIOEngine &e = DM->IOEngine;
          e.WriteText(id, ponechat ? ulozena.Text : combo->currentText());
          e.WriteInteger(id, ponechat ? ulozena.Index : combo->currentIndex());
          if (SHodnotou)
            e.WriteDouble(id, ponechat ? ulozena.Hodnota : ComboSelectedCodeValue(*combo));
        },
        [=](W &w, const TLoadContext &) {
          TVAIOEngine &e = DM->IOEngine;
          // The kept value is replaced at each load, whether or not the catalogue could be read,
          // so a later store never writes back the choice of a previously loaded item.
          TInzenyr::TUlozenaVolba &ulozena = w.*Ulozena;
          ulozena.Text = e.ReadText(id, QString::fromUtf8(E.DefaultText));
          ulozena.Index = e.ReadInteger(id, E.DefaultInteger);
          ulozena.Hodnota = SHodnotou ? e.ReadDouble(id, 0) : 0;
          TComboBoxV *combo = w.*Combo;
          // Restoring the combo must not look like a change of choice to anything listening to it.
          // The handlers run afterwards, as their own steps of the load.
          const QSignalBlocker blocker(combo);
          descriptor_detail::SetComboTextAndIndex(*combo, ulozena.Text, ulozena.Index);
        },
        [=](W &w) {
          TComboBoxV *combo = w.*Combo;
          // A list of two or more items can supply a real sample. Otherwise the kept value is set
          // instead; with an empty catalogue the store callback then writes "Stoka" and 5, and for
          // the variant also 1200.
          if (combo->count() > 1) {
            descriptor_detail::SampleIndex(*combo);
            return;
          }
          // Without the catalogue: a kind loaded from the table.
          w.*Ulozena = {QStringLiteral("Stoka"), 5, 1200};
        },
        [=](W &w) { return QList<QObject *>{w.*Combo}; });
  }

  // Stores the classification code as text alone. Loading goes through NastavCZCC, with an empty
  // text when nothing is stored.
  static TFieldRef CzCc(TDescriptorBuilder<W> &d) {
    const int id = TInzenyrRozvrzeni::CzCc.Ident;
    return d.Custom(
        TInzenyrRozvrzeni::CzCc, [=](W &w) { DM->IOEngine.WriteText(id, w.edCZCC->currentText()); },
        [=](W &w, const TLoadContext &) {
          // The stored code shows as a plain edit, whatever the kind offers.
          w.NastavCZCC(DM->IOEngine.ReadText(id, QString()));
        },
        [](W &w) { w.NastavCZCC(QStringLiteral("2223")); }, [](W &w) { return QList<QObject *>{w.edCZCC}; });
  }
};

// Declares the fields first, then puts every one of them into LoadOrder with the handlers in
// between; a new field needs both. The variant is loaded after cbDruhChange, so the stored variant
// is set last whatever that handler does to the combo. Price, unit and codes follow both handlers
// for the same reason.
TItemDescriptor TInzenyr::MakeDescriptor() {
  using L = TInzenyrRozvrzeni;
  using S = TStavbaRozvrzeni;
  TDescriptorBuilder<TInzenyr> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TInzenyr::edNazev, {.CopyName = true});
  // The last argument decides whether a number is stored with the choice: not for the kind, but
  // for the variant, where it is the code value of the selected item.
  const TFieldRef druh = TInzenyrPole::Volba(d, L::Druh, &TInzenyr::cbDruh, &TInzenyr::FUlozenyDruh, false);
  const TFieldRef konstrukce =
      TInzenyrPole::Volba(d, L::Konstrukce, &TInzenyr::cbKonstrukce, &TInzenyr::FUlozenaKonstrukce, true);
  const TFieldRef pocet = d.TextNumber(L::Pocet, &TInzenyr::edPocet);
  const TFieldRef hloubka = d.TextNumber(L::Hloubka, &TInzenyr::edHloubka);
  const TFieldRef poloha = d.TextNumber(S::Poloha, &TInzenyr::edPoloha);
  const TFieldRef liniova = d.Checked(L::Liniova, &TInzenyr::cbLiniova);
  // Ki is bound as two separate fields of this window and not as a frame, unlike Kp in the lines
  // below.
  const TFieldRef ki = d.TextNumber(S::Ki, &TInzenyr::edKi);
  const TFieldRef kiSeznam = d.Index(TKiBoxRozvrzeni::Seznam, &TInzenyr::cbKiList);
  const TStepGroup kp = d.Frame(&TInzenyr::KpBox, TKpBox::MakeDescriptor(false));
  const TFieldRef skp = d.Text(L::Skp, &TInzenyr::edSKP);
  const TFieldRef czcc = TInzenyrPole::CzCc(d);
  const TFieldRef cena = d.TextNumber(L::Cena, &TInzenyr::edCena);
  const TFieldRef jednotka = d.Text(L::Jednotka, &TInzenyr::edJednotka);
  const TStepGroup stari = d.Frame(&TInzenyr::FormularStari, TFormularStari::MakeDescriptor());
  const TFieldRef podil = d.TextNumber(S::Podil, &TInzenyr::edPodil);
  const TFieldRef radon = d.Checked(S::Radon, &TInzenyr::cbRadon);
  const TFieldRef zaklady = d.Checked(S::BezZakladu, &TInzenyr::cbZaklady);
  const TFieldRef nedokoncena = d.Checked(S::Nedokoncena, &TInzenyr::cbNedokoncena);
  const TFieldRef stupen = d.TextNumber(S::Stupen, &TInzenyr::edStupen);
  const TStepGroup moralni = d.Frame(&TInzenyr::MoralniOpotrebeni, TMoralniOpotrebeni::MakeDescriptor());
  const TFieldRef popis = DescriptionField<TInzenyr>(d, L::Popis, L::PopisFotografie, &TInzenyr::PopisPolozky);
  const TStepGroup indexy = d.Frame(&TInzenyr::FormularIndexy, TFormularIndexy::MakeDescriptor());
  const TFieldRef popisPasma =
      DescriptionField<TInzenyr>(d, L::PopisPasma, L::PopisPasmaFotografie, &TInzenyr::PopisPasma);
  // No field of this window is bound to this entry, which is why it does not appear in LoadOrder.
  d.KeptByDialog(S::Technologie);
  // What the kind and variant handlers derive is loaded after them, so the
  // stored values win.
  d.LoadOrder({nazev,
               druh,
               d.Handler(&TInzenyr::cbDruhChange),
               konstrukce,
               d.Handler(&TInzenyr::cbKonstrukceChange),
               pocet,
               hloubka,
               d.Handler([](TInzenyr &w) {
                 // An item stored without a depth gets "0.00" here, before NastavVysledek runs
                 // further down. A stored depth such as "1.50" is left alone.
                 if (w.edHloubka->text().isEmpty())
                   w.edHloubka->setText(QStringLiteral("0.00"));
               }),
               poloha,
               liniova,
               ki,
               kiSeznam,
               kp,
               skp,
               czcc,
               cena,
               jednotka,
               d.Handler(&TInzenyr::NastavVysledek),
               stari,
               podil,
               radon,
               zaklady,
               nedokoncena,
               stupen,
               moralni,
               d.Handler(&TInzenyr::cbNedokoncenaClick),
               popis,
               indexy,
               popisPasma});
  return d.ItemOfClass();
}
