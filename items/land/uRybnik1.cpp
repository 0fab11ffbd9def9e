/*
 * Runs the window of a fish pond and, derived from it, that of a small water reservoir. Changes of
 * the dimensions, age, flow and silting lead to DopocitejKoeficienty, which works out the dam and
 * water volumes and writes Kr1, Kr3, Kr4 and Kr5; the other coefficients are picked from rows of
 * the decree. ZmenaVyhlasky fits labels and visibility to the decree. MakeDescriptorOf describes
 * the stored fields of both windows in load order. Kr1's adjustments live in the stored item's
 * table, so entering them needs an item that has been stored.
 */
#include "items/land/uRybnik1.h"

#include "decree/annex/uRybniky.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/land/uRybnik.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uParagrafy.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frKiBox.h"
#include "items/framework/uFormular.h"
#include "items/framework/uKomentarOkno.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleOdkazu.h"
#include "items/land/uPoleTabulkyPozemku.h"
#include "persistence/ItemStore.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using L = TRybnik1Rozvrzeni;

// Kr1 to Kr9: the limits the edits hold.
constexpr double kMinKr[9] = {0, 0.2, 0.5, 0.3, 0.02, 0.8, 0.8, 0.7, 0.3};
constexpr double kMaxKr[9] = {1, 1, 1, 1.4, 1.5, 1.2, 1.2, 1, 1};
// Positions in laKr, edKr and btKr, again one below the number. They stay the same when
// ZmenaVyhlasky relabels the coefficients, so kKr4 can carry the label Kr3.
constexpr int kKr3 = 2, kKr4 = 3, kKr5 = 4;

// The coefficients picked from one row of the decree: their titles and rows.
struct TVolbaKr {
  // Position in edKr and btKr, so 5 stands for Kr6.
  int Index;
  const char *Titulek;
  void (*Radky)(TPoleUpravy &);
};
// Kr1 is not here, because it is built from a list of adjustments, nor are Kr3 to Kr5, which are
// calculated. The row builder is a plain function pointer, so the lambda of Kr2 captures nothing
// and reads the current section when it is called, not when the table is made.
constexpr TVolbaKr kVolby[] = {
    {1, "Koeficient vodohospodářského významu", [](TPoleUpravy &Rows) { BuildPondKr2Rows(Rows, CurrentSection()); }},
    {5, "Koeficient začlenění do soustav", BuildPondKr6Rows},
    {6, "Koeficient přístupnosti rybníku", BuildPondKr7Rows},
    {7, "Koeficient zabahnění", BuildPondKr8Rows},
    {8, "Koeficient kontaminace texickými cizorodými látkami", BuildPondKr9Rows},
};

TEditV *Cislo(const char *Name, double Max = 0) {
  auto *edit = Vytvor<TEditV>(Name);
  edit->setMinimumWidth(70);
  edit->setMaximumWidth(90);
  edit->Max = Max;
  return edit;
}

void NastavCislo(TEditV *Edit, double Value) { SetEditNumber(Edit, 2, false, Value); }

// A coefficient from elsewhere (a stored item) outside the edit's range is
// refused on leaving, and the edit opens for typing a valid one.
void HlidejRozsah(TEditV *Edit) {
  // The tolerance of 1e-6 lets a limit reached with a rounding error pass: with a maximum of 1.4,
  // 1.4000005 is accepted and 1.41 refused. The limits are read when the check runs, and an empty
  // text means the value is accepted.
  Edit->Kontrola = [Edit](double Hodnota) {
    QString zprava;
    if (Hodnota < Edit->Min - 1e-6)
      zprava = QStringLiteral("Minimální hodnota koeficientu je ") + FormatNumber(2, false, 2, Edit->Min);
    else if (Hodnota > Edit->Max + 1e-6)
      zprava = QStringLiteral("Maximální hodnota koeficientu je ") + FormatNumber(2, false, 2, Edit->Max);
    if (!zprava.isEmpty())
      Edit->setReadOnly(false);
    return zprava;
  };
}

QToolButton *Tlacitko(QWidget *Parent, const QString &Tip = {}) {
  auto *button = new QToolButton(Parent);
  button->setText(QStringLiteral("..."));
  button->setToolTip(Tip);
  return button;
}

// The annual-flow dialog: the catchment area and its altitude.
bool UrceniPrutoku(QWidget *Parent, QString &Plocha, double &PlochaHodnota, QString &Vyska, double &VyskaHodnota) {
  QDialog dialog(Parent);
  dialog.setWindowTitle(QStringLiteral("Určení ročního průtoku"));
  auto *plocha = Vytvor<TEditV>("edPlochaPovodi", &dialog);
  auto *vyska = Vytvor<TEditV>("edNadmorskaVyska", &dialog);
  SetEditExpression(plocha, Plocha);
  // Set after the text, so that the number kept with the text has the last word.
  plocha->Value = PlochaHodnota;
  SetEditExpression(vyska, Vyska);
  vyska->Value = VyskaHodnota;
  auto *tlacitka = new QDialogButtonBox(&dialog);
  tlacitka->addButton(QStringLiteral("Uložit"), QDialogButtonBox::AcceptRole)->setDefault(true);
  tlacitka->addButton(QStringLiteral("Storno"), QDialogButtonBox::RejectRole);
  QObject::connect(tlacitka, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(tlacitka, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Made without a parent; adding it to the dialog's layout gives it one, and it goes away with
  // the dialog.
  auto *obsah = new QWidget;
  TRadkyFormulare(obsah)
      .Radek(QString::fromUtf8("Plocha povodí\nk\u00a0hrázi rybníka"), {plocha, new QLabel(QStringLiteral("km2"))})
      .Radek(QStringLiteral("Nadmořská výška"), {vyska, new QLabel(QStringLiteral("m"))});
  auto *l = new QVBoxLayout(&dialog);
  l->addWidget(obsah);
  l->addWidget(tlacitka);
  if (dialog.exec() != QDialog::Accepted)
    return false;
  // The caller's four values are written only after the dialog is accepted, so Storno leaves both
  // the texts and the numbers as they were.
  Plocha = plocha->text();
  PlochaHodnota = plocha->Value;
  Vyska = vyska->text();
  VyskaHodnota = vyska->Value;
  return true;
}

} // namespace

// A value the window keeps as a text and its number, "0" and 0 when absent.
template <class W>
TFieldRef BunkaField(TDescriptorBuilder<W> &d, const TLayoutEntry &E, QString TRybnik1::*Text, double TRybnik1::*Value,
                     double Sample) {
  // Text and number go under the same ident and are read back separately. The window has no edit
  // for such a value, so it sits in two members of TRybnik1, and W has to derive from that class.
  // A sample of 2.5 fills them with "2.5" and 2.5.
  return d.Custom(
      E,
      [=](W &w) {
        DM->IOEngine.WriteText(E.Ident, w.*Text);
        DM->IOEngine.WriteDouble(E.Ident, w.*Value);
      },
      [=](W &w, const TLoadContext &) {
        w.*Text = DM->IOEngine.ReadText(E.Ident, QStringLiteral("0"));
        w.*Value = ReadFieldNumber(DM->IOEngine, E);
      },
      [=](W &w) {
        w.*Text = QString::number(Sample);
        w.*Value = Sample;
      });
}

// The caption is passed on to the constructor below, which TRybnik2 calls too, with a caption of
// its own.
TRybnik1::TRybnik1(QWidget *parent) : TRybnik1(QStringLiteral("Rybník pro chov ryb a vodní drůbeže"), parent) {}

// Creates the full set of widgets for both windows. TRybnik2 hides what it does not use instead of
// leaving it out, so the calculations and the shared part of the descriptor can reach the edits in
// either window.
TRybnik1::TRybnik1(const QString &Caption, QWidget *parent) : TOknoPolozkyOceneni(Caption, parent) {
  setObjectName(QStringLiteral("Rybnik1"));
  resize(660, 720);

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  cbHraz = Vytvor<TComboBoxV>("cbHraz");
  // The position of a line is the dam type given to PondDamVolume, and the field is stored by
  // index, so the order must not change.
  for (const char *hraz : {"údolního typu", "boční", "zahloubeného rybníku"})
    cbHraz->addItem(QString::fromUtf8(hraz));
  btKomentarHraz = Tlacitko(this, QStringLiteral("Komentář - typ hráze"));
  edDelkaHraze = Cislo("edDelkaHraze");
  edSirkaHraze = Cislo("edSirkaHraze");
  edVyskaHladiny = Cislo("edVyskaHladiny");
  edPrevyseniHraze = Cislo("edPrevyseniHraze");
  cbKbel = Vytvor<QCheckBox>("cbKbel");
  cbKbel->setText(QStringLiteral("Požerák (kbel, mnich)"));
  btKomentarKbel = Tlacitko(this, QStringLiteral("Komentář - kbel"));
  cbPreliv = Vytvor<QCheckBox>("cbPreliv");
  cbPreliv->setText(QStringLiteral("Přeliv"));
  laPreliv = new QLabel(QStringLiteral("světlá šířka propustku"));
  edPreliv = Cislo("edPreliv");
  laPrelivM = new QLabel(QStringLiteral("m"));
  btKomentarPreliv = Tlacitko(this, QStringLiteral("Komentář - přeliv"));
  laDruh = new QLabel(QStringLiteral("Druh rybníku"));
  cbDruh = Vytvor<TComboBoxV>("cbDruh");
  // The position is what PondWaterSupplyByRatio gets as the kind of pond, so these lines must keep
  // their order too.
  for (const char *druh : {"rybník nuceně průtočný", "rybník s regulovaným průtokem"})
    cbDruh->addItem(QString::fromUtf8(druh));
  laPrutok = new QLabel(QStringLiteral("Roční průtok/\nmax. roční odběr vody"));
  edPrutok = Cislo("edPrutok");
  laPrutokJednotka = new QLabel(QStringLiteral("tis. m3/rok"));
  btPrutok = Tlacitko(this, QStringLiteral("Určení ročního průtoku"));
  laKatastralniPlocha = new QLabel(QStringLiteral("Katastrální plocha rybníku"));
  edKatastralniPlocha = Cislo("edKatastralniPlocha");
  laKatastralniPlochaHa = new QLabel(QStringLiteral("ha"));
  cbObjemVody = Vytvor<QCheckBox>("cbObjemVody");
  cbObjemVody->setText(QString::fromUtf8("Objem vody v rybníku dle\u00a0manipulačního řádu "));
  edObjemVody = Cislo("edObjemVody");
  laObjemVody = new QLabel(QStringLiteral("tis. m3"));
  laPlocha = new QLabel(QStringLiteral("Výměra\npozemku"));
  edPlocha = Cislo("edPlocha");
  laPlochaM2 = new QLabel(QStringLiteral("m2"));
  laNadrz = new QLabel(QStringLiteral("Cena pozemku nádrže"));
  edNadrz = Cislo("edNadrz");
  laNadrzKc = new QLabel(QStringLiteral("Kč/m2"));
  cbReference = Vytvor<TComboBoxV>("cbReference");
  cbUmisteni = Vytvor<QCheckBox>("cbUmisteni");
  cbUmisteni->setText(QStringLiteral("Pozemek rybníku do 200 m od souvisle zastavěné části obce"));

  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 5}})
      .Radek(QStringLiteral("Typ hráze"), {{cbHraz, 2}, btKomentarHraz})
      .Radek(QStringLiteral("Délka hráze v koruně"), {edDelkaHraze, new QLabel(QStringLiteral("m"))})
      .Radek(QStringLiteral("Šířka koruny hráze"), {edSirkaHraze, new QLabel(QStringLiteral("m"))})
      .Radek(QStringLiteral("Hloubka u výpustního zaří-\nzení při normální hladině"),
             {edVyskaHladiny, new QLabel(QStringLiteral("m"))})
      .Radek(QStringLiteral("Převýšení koruny hráze\nnad normální hladinou"),
             {edPrevyseniHraze, new QLabel(QStringLiteral("m"))})
      .Radek({{cbKbel, 2}, btKomentarKbel})
      .Radek({cbPreliv, laPreliv, edPreliv, laPrelivM, btKomentarPreliv})
      .Radek(laDruh, {{cbDruh, 3}})
      .Radek(laPrutok, {edPrutok, btPrutok, laPrutokJednotka})
      .Radek(laKatastralniPlocha, {edKatastralniPlocha, laKatastralniPlochaHa})
      .Radek({{cbObjemVody, 3}, edObjemVody, laObjemVody})
      .Radek(laPlocha, {edPlocha, laPlochaM2, {cbReference, 3}})
      .Radek(laNadrz, {edNadrz, laNadrzKc})
      .Radek({{cbUmisteni, 6}})
      .Mrizka()
      ->setColumnStretch(5, 1);

  GroupBox2 = new QGroupBox;
  auto *koeficienty = new QGridLayout(GroupBox2);
  edStari = Cislo("edStari");
  koeficienty->addWidget(new QLabel(QStringLiteral("Stáří rybníku")), 0, 0);
  koeficienty->addLayout(Vedle({edStari, new QLabel(QStringLiteral("let"))}), 0, 1, 1, 2);
  // Lets one loop fill the named members and the array edKr with the same edits: the descriptor
  // binds the names, the calculations use the positions.
  TEditV **kr[9] = {&edKr1, &edKr2, &edKr3, &edKr4, &edKr5, &edKr6, &edKr7, &edKr8, &edKr9};
  // Three columns of three coefficients, each its label, edit and pick button.
  for (int i = 0; i < 9; ++i) {
    laKr[i] = new QLabel(QStringLiteral("Kr") + QString::number(i + 1));
    // The temporary byte array lives until the end of this statement, long enough for Cislo to use
    // the name.
    edKr[i] = *kr[i] = Cislo(QStringLiteral("edKr%1").arg(i + 1).toLatin1().constData(), kMaxKr[i]);
    edKr[i]->Min = kMinKr[i];
    // The values come from the calculation or from the pick buttons. Typing opens only when
    // HlidejRozsah refuses a value.
    edKr[i]->setReadOnly(true);
    HlidejRozsah(edKr[i]);
    // Kr3, Kr4 and Kr5 are calculated and get no button; their btKr stays null and has to be
    // tested before use.
    if (i == 0 || i == 1 || i >= 5)
      btKr[i] = Tlacitko(this);
    // Fills the grid by columns. Kr5, with i = 4, lands in row 1 + 1 = 2 and column 3 * 1 = 3, its
    // edit in columns 4 and 5. Row 0 is left for the age.
    const int radek = 1 + i % 3, sloupec = 3 * (i / 3);
    koeficienty->addWidget(laKr[i], radek, sloupec);
    koeficienty->addLayout(btKr[i] ? Vedle({edKr[i], btKr[i]}) : Vedle({edKr[i]}), radek, sloupec + 1, 1, 2);
  }
  // The silting coefficient runs from 0.1 to 0.75, and FormCreate starts it at the upper limit.
  edKoefKz = Cislo("edKoefKz", 0.75);
  edKoefKz->Min = 0.1;
  edKoefKz->setReadOnly(true);
  HlidejRozsah(edKoefKz);
  btKoefKz = Tlacitko(this, QStringLiteral("Koeficient zazemnění"));
  laKoefKz = new QLabel(QStringLiteral("Koeficient zazemnění Kz"));
  koeficienty->addWidget(laKoefKz, 4, 0, 1, 2);
  koeficienty->addLayout(Vedle({edKoefKz, btKoefKz}), 4, 2, 1, 3);
  edPodil = Cislo("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  koeficienty->addWidget(new QLabel(QStringLiteral("Vlastnický podíl")), 4, 5, 1, 2);
  koeficienty->addWidget(edPodil, 4, 7);
  KiBox = new TKiBox;
  KpInfoPanel = new QLabel;
  KpInfoPanel->setWordWrap(true);
  koeficienty->addWidget(KiBox, 5, 0, 1, 9);
  koeficienty->addWidget(KpInfoPanel, 6, 0, 1, 9);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(GroupBox2);
  stranka->addStretch(1);

  QWidget *stoky = PridejStranku("tsStoky", QStringLiteral("Stoky"));
  Tabulka = Vytvor<TTabulka>("Tabulka", stoky);
  cbStoka = Vytvor<TComboBoxV>("cbStoka", Tabulka);
  // The line's object is the value the writer reads: 0 earthen, 1 piped.
  cbStoka->AddObject(QStringLiteral("zemní stoka"), 0);
  cbStoka->AddObject(QStringLiteral("zatrubněná stoka"), 1);
  Button1 = new QPushButton(QStringLiteral("Komentář stoky"));
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(L::kPocetSloupcu);
  grid->SetRowCount(50);
  grid->SetRowHeights(0, 34);
  const char *hlavicky[] = {"Pol.\nčíslo", "\nStoka", "Šířka [m]/\nPrůměr [mm]", "\nDélka [m]"};
  const int sirky[] = {40, 160, 110, 100};
  for (int c = 0; c < L::kPocetSloupcu; ++c) {
    grid->SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
    grid->SetColWidths(c, sirky[c]);
  }
  grid->SetMaxLengths({QStringLiteral("4")});
  Tabulka->Kontrolni = 1;
  Tabulka->PridejVyraz(L::kSloupecSirka, QStringLiteral("0.00"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecDelka, QStringLiteral("0.00"), 0, 0, 2);
  Tabulka->PridejPrvek(L::kSloupecDruh, cbStoka, true, nullptr);
  auto *l = new QVBoxLayout(stoky);
  l->addWidget(Tabulka, 1);
  l->addLayout(Vedle({Button1}));

  // The derived coefficients follow every input they depend on.
  for (TEditV *edit : {edStari, edPrutok, edDelkaHraze, edSirkaHraze, edVyskaHladiny, edPrevyseniHraze,
                       edKatastralniPlocha, edObjemVody, edKoefKz})
    edit->OnChanged = [this](QObject *) { DopocitejKoeficienty(); };
  // The kind of pond enters Kr4, the dam type enters Kr3 through the dam's volume.
  for (TComboBoxV *combo : {cbDruh, cbHraz})
    combo->OnChanged = [this](QObject *) { DopocitejKoeficienty(); };
  // Clicked is raised by the user and not by setChecked, so code that sets these boxes has to call
  // the handlers itself, as FormCreate and the descriptor do.
  connect(cbKbel, &QCheckBox::clicked, this, Akce([this] { cbKbelClick(); }));
  connect(cbPreliv, &QCheckBox::clicked, this, Akce([this] { cbPrelivClick(); }));
  connect(cbObjemVody, &QCheckBox::clicked, this, Akce([this] { cbObjemVodyClick(); }));
  // Activated comes from the user's choice alone, so refilling the combo does not bring up the
  // warning about the paragraph.
  connect(cbReference, &QComboBox::activated, this, Akce([this] { cbReferenceChange(); }));
  connect(btPrutok, &QToolButton::clicked, this, Akce([this] { btPrutokClick(); }));
  connect(btKoefKz, &QToolButton::clicked, this, Akce([this] { btKoefKzClick(); }));
  connect(btKr[0], &QToolButton::clicked, this, Akce([this] { btKr1Click(); }));
  // Each Index in kVolby needs a button made in the loop above, or the connection would get a null
  // pointer. The index is copied into the lambda, which outlives the loop.
  for (const TVolbaKr &v : kVolby)
    connect(btKr[v.Index], &QToolButton::clicked, this, Akce([this, i = v.Index] { btKrClick(i); }));
  const std::pair<QAbstractButton *, QString TRybnik1::*> komentare[] = {{btKomentarHraz, &TRybnik1::KomentarHraz},
                                                                         {btKomentarKbel, &TRybnik1::KomentarKbel},
                                                                         {btKomentarPreliv, &TRybnik1::KomentarPreliv},
                                                                         {Button1, &TRybnik1::KomentarStoky}};
  // Paired with komentare by position; the 4 of the loop is the length of both lists.
  const char *titulky[] = {"Komentář - typ hráze", "Komentář - kbel", "Komentář - přeliv", "Komentář - stoky"};
  for (int i = 0; i < 4; ++i)
    connect(komentare[i].first, &QAbstractButton::clicked, this,
            Akce([this, pole = komentare[i].second, titulek = QString::fromUtf8(titulky[i])] {
              ZobrazKomentar(this, this->*pole, titulek);
            }));
}

// Gives a new item its first values. The edits are filled before the handlers, the calculation and
// ZmenaVyhlasky run, because those read them.
void TRybnik1::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  // Done here and not in the constructor: TRybnik2 sets FDruh after the constructor of TRybnik1
  // has run.
  PripravPopis(FDruh);
  // A negative value stands for no linked plot; cbReferenceChange stops on it.
  cbReference->Value = -10;
  SetComboIndexSilently(*cbHraz, 0);
  SetComboIndexSilently(*cbDruh, L::kNucenePrutocny);
  for (TEditV *edit : {edDelkaHraze, edSirkaHraze, edVyskaHladiny, edPrevyseniHraze, edPrutok, edKatastralniPlocha,
                       edObjemVody, edPlocha, edNadrz})
    NastavCislo(edit, 0);
  SetEditNumber(edStari, 0, true, 0);
  // Kr2 starts at 0.8 before 338/2001, the others at 1. For Kr1, Kr3, Kr4 and Kr5 this start is
  // soon replaced by DopocitejKoeficienty, so it lasts for Kr2 and Kr6 to Kr9.
  for (int i = 0; i < 9; ++i)
    NastavCislo(edKr[i], i == 1 && IsDecreeEarlierThan(CurrentSection(), kDecree338of2001) ? 0.8 : 1.0);
  NastavCislo(edKoefKz, 0.75);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  Tabulka->PresunPrvky(1);
  for (QCheckBox *box : {cbKbel, cbPreliv, cbObjemVody})
    box->setChecked(false);
  // Unticking the boxes in code raises no clicked signal, so the fields that belong to them are
  // hidden by these calls.
  cbKbelClick();
  cbPrelivClick();
  cbObjemVodyClick();
  KiBox->InitKi();
  KiBox->VyberKiDleCZCC(
      {QStringLiteral("2151"), QStringLiteral("2152"), QStringLiteral("2153"), QStringLiteral("242")});
  FillBuildingLandReferenceCombo(*cbReference, PoziceVSouboru());
  DopocitejKoeficienty();
  // Reads the price in edNadrz, which must be 0 by now for the link to a plot to be offered.
  ZmenaVyhlasky();
}

void TRybnik1::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  // Filled again on activation, so that plots added or renamed in another window meanwhile appear
  // in the list.
  FillBuildingLandReferenceCombo(*cbReference, PoziceVSouboru());
}

// Fits labels and visibility to the decree of the current section and changes no values. The state
// property regime is tested beside the decree and outweighs it in most of the choices below.
void TRybnik1::ZmenaVyhlasky() {
  const bool rezim = HasStatePropertyRegime(CurrentSection());
  KpInfoPanel->setText(FormatKpNote(CurrentSection()));
  // The note is shown for decrees after 295/1995 and before 441/2013, under the regime as well.
  KpInfoPanel->setVisible(IsDecreeLaterThan295of1995(CurrentSection()) && !IsDecreeAtLeast441of2013(CurrentSection()));
  KiBox->setVisible(rezim || IsDecreeLaterThan295of1995(CurrentSection()));
  cbUmisteni->setText(rezim ? QStringLiteral("Pozemek rybníku v souvisle zastavěné části obce")
                            : QStringLiteral("Pozemek rybníku do 200 m od souvisle zastavěné části obce"));
  // Kr3, the coefficient of the dam's cubature, is shown before 338/2001 and never under the
  // regime. Its edit is still calculated when hidden.
  const bool kr3 = !rezim && IsDecreeEarlierThan(CurrentSection(), kDecree338of2001);
  laKr[kKr3]->setVisible(kr3);
  edKr[kKr3]->setVisible(kr3);
  // Under the regime and after 325/2002 the numbers close up over the missing Kr3: the edit edKr4
  // is labelled Kr3 and edKr9 Kr8. From 338/2001 to 325/2002 Kr3 is hidden, but the others keep
  // their numbers.
  const bool posunuto = rezim || IsDecreeLaterThan(CurrentSection(), kDecree325of2002);
  for (int i = kKr4; i < 9; ++i)
    laKr[i]->setText(QStringLiteral("Kr") + QString::number(posunuto ? i : i + 1));

  // From 3/2008 on, outside the regime, the pond's land has no fields here, neither link nor area
  // nor price.
  const bool pozemek = rezim || IsDecreeEarlierThan(CurrentSection(), kDecree3of2008);
  // After 173/2000 the land is given by a link to a plot, unless the item holds a price per m2.
  // With edNadrz at 0 the combo is shown; with 25 the area and price are shown in its place. This
  // makes the result depend on a loaded value, so the method has to run after edNadrz is filled.
  const bool odkaz =
      pozemek && (rezim || IsDecreeLaterThan(CurrentSection(), kDecree173of2000)) && FloatsEqual(edNadrz->Value, 0);
  laPlocha->setVisible(pozemek);
  laPlocha->setText(odkaz ? QStringLiteral("Odkaz na\npozemek rybníku") : QStringLiteral("Výměra\npozemku"));
  edPlocha->setVisible(pozemek && !odkaz);
  laPlochaM2->setVisible(pozemek && !odkaz);
  cbReference->setVisible(odkaz);
  cbUmisteni->setVisible(odkaz);
  // Up to 173/2000 the area is shown without a price; after it the two appear together, and only
  // where no link is offered.
  const bool cena = pozemek && !odkaz && (rezim || IsDecreeLaterThan(CurrentSection(), kDecree173of2000));
  for (QWidget *w : std::initializer_list<QWidget *>{laNadrz, edNadrz, laNadrzKc})
    w->setVisible(cena);
}

// Worked out from the edits at each call, so there is no stored volume that could fall behind
// them.
double TRybnik1::ObjemHraze() const {
  return PondDamVolume(cbHraz->currentIndex(), edDelkaHraze->Value, edSirkaHraze->Value, edVyskaHladiny->Value,
                       edPrevyseniHraze->Value);
}

// Passes on both the volume entered by hand and the depth, area and silting to work it out from,
// with the tick box to tell which way applies.
double TRybnik1::ObjemVody() const {
  return PondWaterVolume(cbObjemVody->isChecked(), edObjemVody->Value, edVyskaHladiny->Value,
                         edKatastralniPlocha->Value, edKoefKz->Value);
}

// Adds up the stored adjustments that count at the given age. Opening the item's table moves the
// shared DM->IOEngine to it, so this must not be called while another table is being read, as
// during a load.
double TRybnik1::UpravyKr1(double Stari) const {
  // The adjustments live in the item's table; a window never stored has none.
  if (PoziceVSouboru() <= 0)
    return 0;
  TVAIOEngine &e = DM->IOEngine;
  int kind = 0, id = 0;
  OpenItemTable(PoziceVSouboru(), kind, id);
  const int ident = L::UpravyKr1.Ident;
  double sum = 0;
  // The fallback of 0 makes an item without a stored list give a sum of 0.
  const int rows = StoredListCount(e, ident, 0);
  for (int r = 1; r < rows; ++r) {
    // Row 0 is not an adjustment and is skipped: a count of 3 means rows 1 and 2 are read. The
    // value is in column 2.
    const double value = e.ReadDouble(ident, 0, 2, r);
    if (PondKr1AdjustmentCounts(Stari, value))
      sum += value;
  }
  return sum;
}

// Works out Kr1, Kr3, Kr5 and Kr4 from the inputs and overwrites what their edits held; Kr2 and
// Kr6 to Kr9 are left alone. The edits written here have no OnChanged handler from the
// constructor, so the calculation does not start itself again.
void TRybnik1::DopocitejKoeficienty() {
  const double stari = edStari->Value;
  // The age is used twice: for the coefficient itself and for choosing which adjustments count.
  NastavCislo(edKr[0], PondKr1(stari, UpravyKr1(stari), CurrentSection()));
  const double hraz = ObjemHraze();
  const double voda = ObjemVody();
  // Kr3 goes by the ratio of water to dam: water of 12 against a dam of 3 gives 4. A dam volume
  // under 1e-6, as in an item not yet filled in, gives the ratio 0 instead of a division by zero.
  NastavCislo(edKr[kKr3], PondDamCubatureByRatio(std::abs(hraz) < 1e-6 ? 0 : voda / hraz));
  NastavCislo(edKr[kKr5], PondProductionVolume(edVyskaHladiny->Value, edKoefKz->Value));
  NastavCislo(edKr[kKr4], PondWaterSupplyByRatio(cbDruh->currentIndex(), edPrutok->Value, voda));
}

void TRybnik1::cbKbelClick() { btKomentarKbel->setVisible(cbKbel->isChecked()); }

// Hiding the width leaves its value in the edit, so ticking the box again brings the same number
// back.
void TRybnik1::cbPrelivClick() {
  for (QWidget *w : std::initializer_list<QWidget *>{laPreliv, edPreliv, laPrelivM, btKomentarPreliv})
    w->setVisible(cbPreliv->isChecked());
}

// The box changes how the water volume is obtained, and Kr3 and Kr4 depend on that volume.
void TRybnik1::cbObjemVodyClick() {
  edObjemVody->setVisible(cbObjemVody->isChecked());
  laObjemVody->setVisible(cbObjemVody->isChecked());
  // A load sets the stored coefficients after this; it reads no other table meanwhile.
  if (!ItemWindowLoading)
    DopocitejKoeficienty();
}

// Takes over the chosen plot and warns when it is valued by another paragraph than the pond's land
// needs. The choice stands even then; nothing is changed in the linked item.
void TRybnik1::cbReferenceChange() {
  PrevezmiOdkaz(*cbReference);
  const int reference = int(cbReference->Value);
  if (reference < 0)
    return;
  TVAIOEngine &e = DM->IOEngine;
  // The combo holds the id of a table, not its position. When no table has that id, there is
  // nothing to check.
  const int pozice = e.FindTableByID(reference);
  if (pozice < 0)
    return;
  int kind = 0, id = 0;
  OpenItemTable(pozice, kind, id);
  // An item without a stored paragraph reads as -1 and so brings up the warning under either of
  // the two tests below.
  const int odstavec = e.ReadInteger(kParagraphIdent, -1);
  const QString nazev = e.ReadText(kItemNameIdent, QString());
  // After 325/2002 the paragraph must be 16, after 295/1995 up to 325/2002 it must be 0, and
  // earlier decrees bring no warning.
  const bool spatne = IsDecreeLaterThan(CurrentSection(), kDecree325of2002)
                          ? odstavec != 16
                          : IsDecreeLaterThan295of1995(CurrentSection()) && odstavec != 0;
  if (spatne)
    ShowMessageDlg(QStringLiteral("\rPro správný výpočet ceny pozemku musíte v položce \"") + nazev +
                       QStringLiteral("\" nastavit ocenění podle odst. 1 !"),
                   mtWarning, MsgButtons({mbOK}));
}

void TRybnik1::btPrutokClick() {
  // The dialog changes the members only when accepted, so after Storno the flow and its two
  // sources still belong together.
  if (!UrceniPrutoku(this, PlochaPovodiText, PlochaPovodi, NadmorskaVyskaText, NadmorskaVyska))
    return;
  // Kept to CalcPrecision, not to the 2 places that NastavCislo uses for the coefficients.
  SetEditNumber(edPrutok, std::uint8_t(CalcPrecision), false,
                PondAnnualFlow(true, PlochaPovodi, NadmorskaVyska, CurrentSection()));
  DopocitejKoeficienty();
}

void TRybnik1::btKr1Click() {
  // Clicking a tool button does not take the focus in Qt. Moving it here makes the edit that had
  // it lose it before the dialog opens.
  edKr[0]->setFocus();
  // The list is kept in the item's table: a window never stored is stored first.
  if (PoziceVSouboru() <= 0)
    ::StoreItemWindow(*this, true);
  // The store may not have gone through. Without a table the list has nowhere to go, so the action
  // ends here with a message.
  if (PoziceVSouboru() <= 0)
    throw Exception(QStringLiteral("Úpravy koeficientu Kr1 lze zadat až po uložení položky."));
  TPoleUpravy radky;
  BuildPondKr1Rows(radky);
  // Handed to the dialog as a variable and written back afterwards, so that the window follows its
  // item if the position changes.
  int pozice = PoziceVSouboru();
  // The dialog's total is not used: UpravyKr1 adds up the list again, because which rows count
  // depends on the pond's age.
  double celkem = 0;
  Upravy().ZobrazUpravy(radky, pozice, 0, L::UpravyKr1.Ident, celkem, zuKoeficienty);
  SetPoziceVSouboru(pozice);
  DopocitejKoeficienty();
}

// Shows the decree's rows for one coefficient and takes over the value picked. An index without an
// entry in kVolby does no more than move the focus, and a cancelled dialog leaves the old value.
// No recalculation follows, since the calculated coefficients do not read these.
void TRybnik1::btKrClick(int Index) {
  edKr[Index]->setFocus();
  for (const TVolbaKr &v : kVolby) {
    if (v.Index != Index)
      continue;
    TPoleUpravy radky;
    v.Radky(radky);
    double hodnota = 0;
    if (PickAdjustment(radky, zuKoeficienty, QString::fromUtf8(v.Titulek), hodnota))
      NastavCislo(edKr[Index], hodnota);
  }
}

void TRybnik1::btKoefKzClick() {
  edKoefKz->setFocus();
  TPoleUpravy radky;
  BuildPondSiltingRows(radky);
  double hodnota = 0;
  if (!PickAdjustment(radky, zuKoeficienty, QStringLiteral("Koeficient zazemnění"), hodnota))
    return;
  // Set through NastavKz, not straight into the edit, because other coefficients are derived from
  // it.
  NastavKz(hodnota);
}

void TRybnik1::NastavKz(double Kz) {
  NastavCislo(edKoefKz, Kz);
  // Kr3, Kr4 and Kr5 depend on Kz: the stored values never lag behind it.
  DopocitejKoeficienty();
}

// One description serves both windows, so a field they share cannot be stored differently in each.
// The fields are first defined, then put into poradi, and it is poradi, not the order of the
// definitions, that sets the order of the load.
template <class W> TItemDescriptor TRybnik1::MakeDescriptorOf() {
  // True for TRybnik1 itself but not for a class derived from it. Known at compile time, it leaves
  // the pond's own fields out of the reservoir's descriptor.
  constexpr bool chovny = std::is_same_v<W, TRybnik1>;
  TDescriptorBuilder<W> d;
  const TFieldRef nazev = d.Text(L::Nazev, Clen<W>(&TRybnik1::edNazev), {.CopyName = true});
  const TFieldRef reference = OdkazField<W>(d, L::Odkaz, Clen<W>(&TRybnik1::cbReference));
  const TFieldRef hraz = d.TextIndex(L::Hraz, Clen<W>(&TRybnik1::cbHraz));
  const TFieldRef komentarHraz = d.StringField(L::KomentarHraz, Clen<W>(&TRybnik1::KomentarHraz));
  const TFieldRef plocha = d.TextNumber(L::Plocha, Clen<W>(&TRybnik1::edPlocha));
  const TFieldRef delka = d.TextNumber(L::DelkaHraze, Clen<W>(&TRybnik1::edDelkaHraze));
  const TFieldRef sirka = d.TextNumber(L::SirkaHraze, Clen<W>(&TRybnik1::edSirkaHraze));
  const TFieldRef vyska = d.TextNumber(L::VyskaHladiny, Clen<W>(&TRybnik1::edVyskaHladiny));
  const TFieldRef prevyseni = d.TextNumber(L::PrevyseniHraze, Clen<W>(&TRybnik1::edPrevyseniHraze));
  const TFieldRef kbel = d.Checked(L::Kbel, Clen<W>(&TRybnik1::cbKbel));
  const TFieldRef komentarKbel = d.StringField(L::KomentarKbel, Clen<W>(&TRybnik1::KomentarKbel));
  const TFieldRef preliv = d.Checked(L::Preliv, Clen<W>(&TRybnik1::cbPreliv));
  const TFieldRef sirkaPrelivu = d.TextNumber(L::SirkaPrelivu, Clen<W>(&TRybnik1::edPreliv));
  const TFieldRef komentarPreliv = d.StringField(L::KomentarPreliv, Clen<W>(&TRybnik1::KomentarPreliv));
  // The drain's kind is a line of its combo, which the editors' placement keeps.
  const TFieldRef stoky = TabulkaField<W>(d, L::Stoky, Clen<W>(&TRybnik1::Tabulka), [](W &w) {
    TStringGridV *grid = w.Tabulka->sgTabulka;
    SampleGridRow(grid->Model());
    grid->SetCells(L::kSloupecDruh, 1, QStringLiteral("zatrubněná stoka"));
    // The cell has a text and a value; the writer reads the value, so the sample has to set the 1
    // that belongs to the piped drain.
    grid->SetValues(L::kSloupecDruh, 1, 1);
  });
  const TFieldRef komentarStoky = d.StringField(L::KomentarStoky, Clen<W>(&TRybnik1::KomentarStoky));
  const TStepGroup ki = d.Frame(Clen<W>(&TRybnik1::KiBox), TKiBox::MakeDescriptor());
  const TFieldRef stari = d.TextNumber(L::Stari, Clen<W>(&TRybnik1::edStari));
  const TFieldRef podil = d.TextNumber(L::Podil, Clen<W>(&TRybnik1::edPodil));
  std::vector<TLoadItem> poradi;
  poradi.insert(poradi.end(), {nazev, reference});
  // The handler stands after the box and the volume: setting the box while loading raises no
  // clicked signal, so the volume would otherwise keep the visibility of a new window.
  if constexpr (chovny)
    poradi.insert(poradi.end(), {d.TextIndexCodeValue(L::Druh, Clen<W>(&TRybnik1::cbDruh)),
                                 d.Checked(L::ObjemVodyZRadu, Clen<W>(&TRybnik1::cbObjemVody)),
                                 d.TextNumber(L::ObjemVody, Clen<W>(&TRybnik1::edObjemVody)),
                                 d.Handler(&TRybnik1::cbObjemVodyClick)});
  // The handlers of the other two boxes follow their fields for the same reason.
  poradi.insert(poradi.end(), {hraz, komentarHraz, plocha, delka, sirka, vyska, prevyseni, kbel, komentarKbel,
                               d.Handler(&TRybnik1::cbKbelClick), preliv, sirkaPrelivu, komentarPreliv,
                               d.Handler(&TRybnik1::cbPrelivClick), stoky, komentarStoky, ki, stari, podil});
  // The loop below picks the reservoir's coefficients by comparing idents, so the idents of Kr4 to
  // Kr9 have to stay above that of Kr3. These fields come after the handler of the volume box, so
  // the stored coefficients replace anything set before them.
  const std::pair<const TLayoutEntry &, TEditV * W::*> kr[] = {
      {L::Kr1, Clen<W>(&TRybnik1::edKr1)}, {L::Kr2, Clen<W>(&TRybnik1::edKr2)}, {L::Kr3, Clen<W>(&TRybnik1::edKr3)},
      {L::Kr4, Clen<W>(&TRybnik1::edKr4)}, {L::Kr5, Clen<W>(&TRybnik1::edKr5)}, {L::Kr6, Clen<W>(&TRybnik1::edKr6)},
      {L::Kr7, Clen<W>(&TRybnik1::edKr7)}, {L::Kr8, Clen<W>(&TRybnik1::edKr8)}, {L::Kr9, Clen<W>(&TRybnik1::edKr9)}};
  // The small reservoir keeps Kr1 to Kr3 only.
  for (const auto &[entry, edit] : kr)
    if (chovny || entry.Ident <= L::Kr3.Ident)
      poradi.push_back(d.TextNumber(entry, edit));
  poradi.insert(poradi.end(), {d.TextNumber(L::KatastralniPlocha, Clen<W>(&TRybnik1::edKatastralniPlocha)),
                               d.TextNumber(L::KoefKz, Clen<W>(&TRybnik1::edKoefKz))});
  if constexpr (chovny)
    poradi.push_back(d.TextNumber(L::Prutok, Clen<W>(&TRybnik1::edPrutok)));
  // The price has to be loaded before ZmenaVyhlasky runs at the end, as it decides between the
  // link and the area with price.
  poradi.insert(poradi.end(), {d.TextNumber(L::Nadrz, Clen<W>(&TRybnik1::edNadrz)),
                               d.Checked(L::Umisteni, Clen<W>(&TRybnik1::cbUmisteni))});
  poradi.push_back(DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &W::PopisPolozky));
  if constexpr (chovny) {
    // The catchment area and altitude from the flow dialog, kept so that it opens with them again.
    // The reservoir has no flow button and does not store them. 2.5 and 450 are sample values, not
    // defaults; an absent value reads as 0.
    poradi.push_back(BunkaField(d, L::PlochaPovodi, &TRybnik1::PlochaPovodiText, &TRybnik1::PlochaPovodi, 2.5));
    poradi.push_back(BunkaField(d, L::NadmorskaVyska, &TRybnik1::NadmorskaVyskaText, &TRybnik1::NadmorskaVyska, 450));
  }
  // The list of Kr1's adjustments is kept by the adjustments dialog.
  d.KeptByDialog(L::UpravyKr1);
  // A reference whose plot is gone comes out as "...", and is warned about.
  poradi.push_back(d.Handler([](W &w, const TLoadContext &c) {
    ObnovOdkaz(*w.cbReference, c.Position, FillBuildingLandReferenceCombo,
               QStringLiteral("odkazovaný stavební pozemek již neexistuje, odkaz byl zrušen !"));
  }));
  // Last in the order, because visibility depends on loaded values, above all on the price of the
  // land.
  poradi.push_back(d.Handler(&TRybnik1::ZmenaVyhlasky));
  d.LoadOrder(poradi);
  return d.ItemOfClass();
}

// Each window needs its own instantiation, since the type decides which fields are included.
TItemDescriptor TRybnik1::MakeDescriptor() { return MakeDescriptorOf<TRybnik1>(); }

TItemDescriptor TRybnik2::MakeDescriptor() { return MakeDescriptorOf<TRybnik2>(); }

// Turns the pond's window into that of the reservoir by hiding widgets. The hidden edits still
// exist and take part in the calculations, but the descriptor does not store them.
TRybnik2::TRybnik2(QWidget *parent) : TRybnik1(QStringLiteral("Malá vodní nádrž"), parent) {
  setObjectName(QStringLiteral("Rybnik2"));
  // Has to be set before FormCreate, which hands it to PripravPopis.
  FDruh = kSmallReservoirKind;
  // What only a fish pond has: its kind, water and flow, and Kr4 to Kr9.
  for (QWidget *w : std::initializer_list<QWidget *>{laDruh, cbDruh, laPrutok, edPrutok, btPrutok, laPrutokJednotka,
                                                     cbObjemVody, edObjemVody, laObjemVody})
    w->hide();
  // Hidden once and for good: the base class changes only the texts of these labels and does not
  // show them or their edits again.
  for (int i = kKr4; i < 9; ++i) {
    laKr[i]->hide();
    edKr[i]->hide();
    // Kr4 and Kr5 have no button.
    if (btKr[i])
      btKr[i]->hide();
  }
}

// The base class sets the common fields first, then the reservoir's own rule is laid over them.
// The condition is the same one that shows Kr3 in the base method, so the two must be changed
// together, or Kr3 would appear without the fields it is worked out from.
void TRybnik2::ZmenaVyhlasky() {
  TRybnik1::ZmenaVyhlasky();
  // Kr3 of the dam cubature, and what it is derived from, only before 338/2001.
  const bool kubatura =
      !HasStatePropertyRegime(CurrentSection()) && IsDecreeEarlierThan(CurrentSection(), kDecree338of2001);
  for (QWidget *w : std::initializer_list<QWidget *>{laKatastralniPlocha, edKatastralniPlocha, laKatastralniPlochaHa,
                                                     laKoefKz, edKoefKz, btKoefKz})
    w->setVisible(kubatura);
  // The base method has just given these labels new texts; the reservoir keeps them hidden under
  // any decree.
  for (int i = kKr4; i < 9; ++i)
    laKr[i]->hide();
}
