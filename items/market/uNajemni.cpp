/*
 * Builds and runs the window that values a rented building by its yield. The constructor lays out
 * panels for the rent, its deductions and the capitalisation; FormCreate gives them default
 * values, and ViditelnostKomponent then shows those that belong to the section's decree, its
 * state-property regime and ParagrafID. The descriptor carries the values to and from the document
 * file and, after loading, runs the visibility and reference updates again. The rent table is kept
 * apart: its dialog saves it under the item's position, so the item must be stored before the
 * dialog opens.
 */
#include "items/market/uNajemni.h"

#include "decree/annex/uMiryKapitalizace.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/frames/fmVymeryNajem.h"
#include "items/framework/uFormular.h"
#include "items/framework/uKomentarOkno.h"
#include "items/market/frUdrzovaciNaklady.h"
#include "items/market/uVynosovaMetoda.h"
#include "persistence/ItemStore.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using L = TNajemniRozvrzeni;

// Lets a limit that was typed exactly pass in spite of binary rounding: against a maximum of 1,
// 1.0000005 is accepted and 1.00001 refused.
constexpr double kTolerance = 0.000001;

TEditV *Castka(const char *Name, int Width = 110) {
  auto *edit = Vytvor<TEditV>(Name);
  edit->setFixedWidth(Width);
  return edit;
}

QWidget *Panel(const char *Name) {
  auto *panel = new QWidget;
  panel->setObjectName(QString::fromLatin1(Name));
  return panel;
}

} // namespace

// For 1.2 the excess of 0.2 gives the maximum message, for 0.4 the shortfall of 0.1 gives the
// minimum one, and 0.5 and 1 themselves pass.
QString KontrolaOprav(double Procenta) {
  if (Procenta - 1 > kTolerance)
    return QStringLiteral("Maximální hodnota je stanovena na 1\u00a0%");
  if (0.5 - Procenta > kTolerance)
    return QStringLiteral("Minimální hodnota je stanovena na ") + FormatNumber(1, true, 0, 0.5) +
           QStringLiteral("\u00a0%");
  return {};
}

// Compares without a tolerance: 30 and 1 pass, 30.5 and 0.5 are refused.
QString KontrolaZivotnosti(double Roky) {
  if (Roky > 30)
    return QStringLiteral("Maximální hodnota je stanovena na 30 let");
  if (Roky < 1)
    return QStringLiteral("Minimální hodnota je stanovena na 1 rok");
  return {};
}

// Above 100 % the writers take nothing of the rent, below 0 they raise it.
QString KontrolaSrazky(double Procenta) {
  if (Procenta - 100 > kTolerance)
    return QStringLiteral("Maximální hodnota je stanovena na 100\u00a0%");
  if (Procenta < -kTolerance)
    return QStringLiteral("Minimální hodnota je stanovena na 0\u00a0%");
  return {};
}

// Creates and connects the controls but leaves their values to FormCreate. The panels have to stay
// separate widgets, because ViditelnostKomponent hides whole deductions through them.
TNajemni::TNajemni(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Nájemní stavba"), parent) {
  setObjectName(QStringLiteral("Najemni"));
  resize(640, 620);
  tsData->setObjectName(QStringLiteral("tsNajemni"));
  auto *stranka = new QVBoxLayout(tsData);
  stranka->setContentsMargins(4, 4, 4, 4);

  auto *GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laReference = Popisek(QStringLiteral("Položka (skupina, oddíl)\npro zjištění nákladové\nceny"));
  cbReference = Vytvor<TComboBoxV>("cbReference");
  cbSouborStaveb = Vytvor<QCheckBox>("cbSouborStaveb", QStringLiteral("soubor staveb"));
  cbVypocetOddilu = Vytvor<QCheckBox>("cbVypocetOddilu", QStringLiteral("V\u00a0ocenění uvést výpočet nákladové ceny"));
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Radek(laReference, {{cbReference, 2}, cbSouborStaveb})
      .Radek({TBunka::Mezera(), {cbVypocetOddilu, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  stranka->addWidget(GroupBox1);

  auto *GroupBox2 = new QGroupBox;
  auto *spodni = new QVBoxLayout(GroupBox2);
  spodni->setSpacing(2);

  paNajemne = Panel("paNajemne");
  edNajemne = Castka("edNajemne");
  btNajemne = Vytvor<QPushButton>("btNajemne", QStringLiteral("Výpočet nájemného"));
  btPopisNajemne = Vytvor<QPushButton>("btPopisNajemne", QStringLiteral("Komentář"));
  TRadkyFormulare(paNajemne)
      .Radek(QStringLiteral("Roční nájemné"), {edNajemne, new QLabel(QStringLiteral("Kč")), btNajemne, btPopisNajemne})
      .Mrizka()
      ->setColumnStretch(5, 1);

  paDanPozemek = Panel("paDanPozemek");
  edDanPozemek = Castka("edDanPozemek");
  cbDanPozemek = Vytvor<TComboBoxV>("cbDanPozemek");
  // The order is part of the stored data: the descriptor saves the index, and the code compares it
  // with L::kKc and L::kProcenta.
  cbDanPozemek->addItems({QStringLiteral("Kč"), QStringLiteral("%")});
  cbDanPozemek->setFixedWidth(60);
  edProcentoPozemek = Castka("edProcentoPozemek", 50);
  // The share is fixed: FormCreate writes 5 into it, the user cannot edit it, and the descriptor
  // does not store it.
  edProcentoPozemek->setEnabled(false);
  laReferencePozemek = Popisek(QStringLiteral("Položka pro zjištění ceny pozemku"));
  cbReferencePozemek = Vytvor<TComboBoxV>("cbReferencePozemek");
  cbVypocetPozemku = Vytvor<QCheckBox>("cbVypocetPozemku", QStringLiteral("V\u00a0ocenění uvést výpočet ceny pozemku"));
  TRadkyFormulare(paDanPozemek)
      .Radek(QStringLiteral("Roční nájemné z\u00a0pozemku"),
             {{Vedle({edDanPozemek, edProcentoPozemek, cbDanPozemek}), 3}})
      .Radek(laReferencePozemek, {{cbReferencePozemek, 3}})
      .Radek({TBunka::Mezera(), {cbVypocetPozemku, 3}})
      .Mrizka()
      ->setColumnStretch(4, 1);

  paDaneAPojistne = Panel("paDaneAPojistne");
  edDane = Castka("edDane");
  edPojistne = Castka("edPojistne");
  TRadkyFormulare(paDaneAPojistne)
      .Radek(QStringLiteral("Roční částka daně z\u00a0nemovitosti"), {edDane, new QLabel(QStringLiteral("Kč"))})
      .Radek(QStringLiteral("Roční pojistné"), {edPojistne, new QLabel(QStringLiteral("Kč"))})
      .Mrizka()
      ->setColumnStretch(3, 1);

  paOdpisy = Panel("paOdpisy");
  edOdpisy = Castka("edOdpisy");
  TRadkyFormulare(paOdpisy)
      .Radek(QStringLiteral("Roční odpisy vedené v\u00a0účetnictví"), {edOdpisy, new QLabel(QStringLiteral("Kč"))})
      .Mrizka()
      ->setColumnStretch(3, 1);

  paZOS = Panel("paZOS");
  edOpravy = Castka("edOpravy", 60);
  edOpravy->Kontrola = KontrolaOprav;
  edZivotnost = Castka("edZivotnost", 60);
  edZivotnost->Kontrola = KontrolaZivotnosti;
  edSprava = Castka("edSprava");
  TRadkyFormulare(paZOS)
      .Radek(QStringLiteral("Náklady na údržbu a opravy"), {edOpravy, new QLabel(QStringLiteral("%"))})
      .Radek(QStringLiteral("Další ekonomická životnost v\u00a0letech"), {edZivotnost})
      .Radek(QStringLiteral("Náklady na správu podle účetní evidence"), {edSprava, new QLabel(QStringLiteral("Kč"))})
      .Mrizka()
      ->setColumnStretch(3, 1);

  paSnizeni = Panel("paSnizeni");
  edSrazky = Castka("edSrazky", 60);
  edSrazky->Kontrola = KontrolaSrazky;
  udSrazky = Vytvor<QSpinBox>("udSrazky");
  // The arrows cover a narrower range than typing does: they step from 25 to 45, while
  // KontrolaSrazky accepts 0 to 100.
  udSrazky->setRange(25, 45);
  udSrazky->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  udSrazky->setFixedWidth(18);
  // Without a focus of its own and at this width, the spin box serves as a pair of arrows beside
  // edSrazky.
  udSrazky->setFocusPolicy(Qt::NoFocus);
  btSrazky = IkonoveTlacitko(this, QStyle::SP_MessageBoxInformation);
  btSrazky->setObjectName(QStringLiteral("btSrazky"));
  TRadkyFormulare(paSnizeni)
      .Radek(QStringLiteral("Srážka ročního nájemného"),
             {edSrazky, udSrazky, new QLabel(QStringLiteral("%")), btSrazky})
      .Mrizka()
      ->setColumnStretch(5, 1);

  paKapitalizace = Panel("paKapitalizace");
  edMira = Castka("edMira", 60);
  btMira = Vytvor<QPushButton>("btMira", QStringLiteral("..."));
  btMira->setFixedWidth(28);
  laAnalyza = Popisek(QStringLiteral("Zatřídění nemovitosti do skupiny\npodle analýzy rozvoje nemovitosti"));
  cbAnalyza = Vytvor<TComboBoxV>("cbAnalyza");
  for (const char *text : kDevelopmentClassTexts)
    cbAnalyza->addItem(QString::fromUtf8(text));
  // Keeps long class texts from widening the window; the list itself is widened when it drops
  // down.
  cbAnalyza->setMinimumContentsLength(25);
  cbAnalyza->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  btPopisAnalyza = Vytvor<QPushButton>("btPopisAnalyza", QStringLiteral("Zdůvodnění"));
  btPopisAnalyza->setToolTip(QStringLiteral("Zdůvodnění zatřídění do skupiny"));
  edPodil = Castka("edPodil", 80);
  edPodil->Kontrola = NeplatnyPodil;
  TRadkyFormulare(paKapitalizace)
      .Radek(QStringLiteral("Míra kapitalizace"), {edMira, btMira, new QLabel(QStringLiteral("%"))})
      .Radek(laAnalyza, {{cbAnalyza, 3}, btPopisAnalyza})
      .Radek(QStringLiteral("Vlastnický podíl"), {edPodil})
      .Mrizka()
      ->setColumnStretch(3, 1);

  // The panels' edits line up although each panel lays out its own rows.
  for (QWidget *panel : {paNajemne, paDanPozemek, paDaneAPojistne, paOdpisy, paZOS, paSnizeni, paKapitalizace}) {
    panel->layout()->setContentsMargins(0, 0, 0, 0);
    // The cast holds because TRadkyFormulare gives each of these panels a grid layout; a panel
    // laid out in another way must not join the list.
    static_cast<QGridLayout *>(panel->layout())->setColumnMinimumWidth(0, 250);
    spodni->addWidget(panel);
  }
  spodni->addStretch(1);
  stranka->addWidget(GroupBox2, 1);

  connect(btNajemne, &QPushButton::clicked, this, Akce([this] { btNajemneClick(); }));
  connect(btPopisNajemne, &QPushButton::clicked, this,
          Akce([this] { ZobrazKomentar(this, PopisNajemne, QStringLiteral("Text")); }));
  connect(btPopisAnalyza, &QPushButton::clicked, this,
          Akce([this] { ZobrazKomentar(this, PopisZatrideni, QStringLiteral("Zdůvodnění zatřídění")); }));
  connect(btMira, &QPushButton::clicked, this, Akce([this] { btMiraClick(); }));
  connect(btSrazky, &QToolButton::clicked, this, Akce([this] { btSrazkyClick(); }));
  // Connected after setRange above, which lifts the value from 0 to 25 and would otherwise already
  // write into the edit. Focus then moves to the edit, where the user can go on typing.
  connect(udSrazky, &QSpinBox::valueChanged, this, [this](int Value) {
    SetEditNumber(edSrazky, 0, true, Value);
    edSrazky->setFocus(Qt::OtherFocusReason);
  });
  cbDanPozemek->OnChanged = [this](QObject *) { ViditelnostKomponent(); };
  for (TComboBoxV *c : {cbReference, cbReferencePozemek})
    PripojKomboOdkazu(c);
  cbAnalyza->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbAnalyza); };
}

// Sets the values of a new item. The calls that set combos are silent, so that the visibility is
// worked out once, by ZmenaVyhlasky at the end, when ParagrafID and the land rent unit are known.
void TNajemni::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  // Zero counts as the plain rental house, since ViditelnostKomponent tests only for
  // kRentalHouseAndLandKind.
  ParagrafID = 0;
  PripravPopis(kRentalHouseKind);
  AktualizujReference(PoziceVSouboru());
  for (TEditV *e : {edNajemne, edDane, edPojistne, edOdpisy, edDanPozemek, edSprava})
    SetEditNumber(e, 0, true, 0);
  SetComboIndexSilently(*cbDanPozemek, L::kKc);
  SetEditNumber(edProcentoPozemek, 0, true, 5);
  TPoleUpravy miry;
  BuildCapitalisationRateRows(miry);
  // The rows also hold entries that are not rates, so the first one of type utHodnota supplies the
  // default. Without such a row the rate starts at 0.
  const auto prvni = std::find_if(miry.begin(), miry.end(), [](const TUprava &u) { return u.Typ == utHodnota; });
  SetEditNumber(edMira, 2, false, prvni != miry.end() ? prvni->Hodnota : 0);
  // This default and the next two lie within what the edits' checks accept: 25 years of 1 to 30,
  // 25 % of 0 to 100, and 0.5 % exactly on the lower limit.
  SetEditNumber(edZivotnost, 0, true, 25);
  SetEditNumber(edSrazky, 0, true, 25);
  SetEditNumber(edOpravy, 1, false, 0.5);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  SetComboIndexSilently(*cbAnalyza, 0);
  cbVypocetOddilu->setChecked(true);
  cbVypocetPozemku->setChecked(true);
  ZmenaVyhlasky();
}

// The items offered as references may have changed while another window was in front, so both
// lists are filled again on each activation.
void TNajemni::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  AktualizujReference(PoziceVSouboru());
}

// The last argument of the fill tells the two lists apart: false for the item giving the cost
// price, true for the one giving the price of the land. VyberPrvniOdkaz has to follow the refill,
// as it works on the new entries.
void TNajemni::AktualizujReference(int AKde) {
  FillRentableItemReferenceCombo(*cbReference, AKde, false);
  VyberPrvniOdkaz(*cbReference);
  FillRentableItemReferenceCombo(*cbReferencePozemek, AKde, true);
  VyberPrvniOdkaz(*cbReferencePozemek);
}

void TNajemni::ZmenaVyhlasky() { ViditelnostKomponent(); }

// Decides by decree, regime and ParagrafID which inputs apply. For a plain house under decree 540
// of 2002 without a regime, predC and poD are false and poC is true: the cost item, the land rent,
// tax with insurance and the upkeep costs show, while the depreciation, the set of buildings and
// the development class stay hidden. A state-property regime hides these deductions and shows
// paSnizeni instead. The rent and capitalisation panels are not touched, so they stay in view.
void TNajemni::ViditelnostKomponent() {
  const bool sada = ParagrafID == kRentalHouseAndLandKind;
  const bool predC = IsDecreeEarlierThan(CurrentSection(), kDecree338of2001);
  const bool poC = IsDecreeLaterThan(CurrentSection(), kDecree325of2002);
  const bool poD = IsDecreeLaterThan(CurrentSection(), kDecree640of2004);
  const bool rezim = HasStatePropertyRegime(CurrentSection());
  // Between the two limits, where predC and poC are both false, no cost item is asked for.
  for (QWidget *w : std::initializer_list<QWidget *>{laReference, cbReference, cbVypocetOddilu})
    w->setVisible(!rezim && (predC || poC));
  // The set-of-buildings tick needs a decree after 640 of 2004 and before 450 of 2012, and makes
  // no sense for an item that already is a set.
  cbSouborStaveb->setVisible(!rezim && poD && IsDecreeEarlierThan(CurrentSection(), kDecree450of2012) && !sada);
  paDanPozemek->setVisible(!rezim && !sada);
  // A percentage of the land price exists only under the later decrees. The unit must be forced
  // back before procenta is read below, or the percentage fields would show for a decree without
  // them. The silent setter keeps OnChanged from calling this method again.
  if (!poC)
    SetComboIndexSilently(*cbDanPozemek, L::kKc);
  cbDanPozemek->setEnabled(poC);
  const bool procenta = cbDanPozemek->currentIndex() == L::kProcenta;
  edDanPozemek->setVisible(!procenta);
  edProcentoPozemek->setVisible(procenta);
  // These lie inside paDanPozemek, so even with a percentage chosen they appear only while that
  // panel does.
  for (QWidget *w : std::initializer_list<QWidget *>{laReferencePozemek, cbReferencePozemek, cbVypocetPozemku})
    w->setVisible(procenta);
  // Tax and insurance apply in two separate spans: before decree 338 of 2001, and after 325 of
  // 2002 until 617 of 2006 takes over.
  paDaneAPojistne->setVisible(!rezim && (predC || (poC && IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))));
  paOdpisy->setVisible(!rezim && predC);
  paZOS->setVisible(!rezim && poC && IsDecreeEarlierThan(CurrentSection(), kDecree617of2006));
  paSnizeni->setVisible(rezim);
  for (QWidget *w : std::initializer_list<QWidget *>{laAnalyza, cbAnalyza, btPopisAnalyza})
    w->setVisible(!rezim && poD);
}

// The dialog keeps the rent table under the item's position in the file, so a new item, whose
// position is negative, is stored first.
void TNajemni::btNajemneClick() {
  if (PoziceVSouboru() < 0)
    ::StoreItemWindow(*this, true);
  TVymeryNajem dialog(this);
  int kde = PoziceVSouboru();
  const double najemne = dialog.ZobrazTabulku(kde, L::TabulkaNajemneho.Ident);
  // The position goes back to the window after the dialog, so that both keep pointing at the same
  // item.
  SetPoziceVSouboru(kde);
  // A negative result means that no rent was taken over and the typed one stays; a computed 0 is
  // written.
  if (najemne >= 0)
    SetEditNumber(edNajemne, 2, false, najemne);
}

void TNajemni::btMiraClick() { VyberMiruKapitalizace(edMira); }

void TNajemni::btSrazkyClick() { ZobrazSnizeniNajemneho(); }

// Lists what is stored and the control or member it belongs to. Inputs hidden by the decree are
// listed too, so their values survive a change of decree.
TItemDescriptor TNajemni::MakeDescriptor() {
  using W = TNajemni;
  TDescriptorBuilder<W> d;
  d.Text(L::Nazev, &W::edNazev, {.CopyName = true});
  const int paragraf = L::Paragraf.Ident;
  // ParagrafID has no control behind it, so it is read and written directly; an item without the
  // record loads as 0, the plain house.
  d.Custom(
      L::Paragraf, [paragraf](W &w) { DM->IOEngine.WriteInteger(paragraf, w.ParagrafID); },
      [paragraf](W &w, const TLoadContext &) { w.ParagrafID = DM->IOEngine.ReadInteger(paragraf, 0); },
      [](W &w) { w.ParagrafID = kRentalHouseAndLandKind; });
  ReferenceField(d, L::ReferenceCN, &W::cbReference);
  ReferenceField(d, L::ReferencePozemek, &W::cbReferencePozemek);
  d.Checked(L::SouborStaveb, &W::cbSouborStaveb);
  d.Checked(L::VypocetOddilu, &W::cbVypocetOddilu);
  d.Checked(L::VypocetPozemku, &W::cbVypocetPozemku);
  d.TextNumber(L::Najemne, &W::edNajemne);
  d.StringField(L::PopisNajemne, &W::PopisNajemne);
  // The table is written by the dialog of btNajemneClick under this same identifier, not by the
  // window.
  d.KeptByDialog(L::TabulkaNajemneho);
  d.TextNumber(L::Dane, &W::edDane);
  d.TextNumber(L::Pojistne, &W::edPojistne);
  d.TextNumber(L::Odpisy, &W::edOdpisy);
  d.TextNumber(L::DanPozemek, &W::edDanPozemek);
  d.Index(L::JednotkaPozemku, &W::cbDanPozemek);
  d.TextNumber(L::Mira, &W::edMira);
  d.TextNumber(L::Zivotnost, &W::edZivotnost);
  d.TextNumber(L::Opravy, &W::edOpravy);
  d.TextNumber(L::Sprava, &W::edSprava);
  DescriptionField<W>(d, L::Popis, L::PopisFotografie, static_cast<TPopis * W::*>(&TOknoPolozkyOceneni::PopisPolozky));
  d.TextIndex(L::Analyza, &W::cbAnalyza);
  d.StringField(L::PopisZatrideni, &W::PopisZatrideni);
  d.TextNumber(L::Srazky, &W::edSrazky);
  d.TextNumber(L::Podil, &W::edPodil);
  // Runs once the fields are loaded, because the visibility depends on the loaded ParagrafID and
  // unit. The references are filled for the position given by the load.
  d.Handler([](W &w, const TLoadContext &c) {
    w.ViditelnostKomponent();
    w.AktualizujReference(c.Position);
  });
  return d.ItemOfClass();
}
