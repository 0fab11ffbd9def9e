/*
 * Builds the forms that describe a house, a plot of land or a flat, and binds their fields to
 * storage. Each constructor creates the widgets, wires them and ends with Init, which resets the
 * form for a sample or for the valued property. Edits, radio buttons and table changes lead to
 * Zmena, which hands over to the host's OnZmena. The house and land forms leave filling and
 * clearing of their plot rows to TPozemkyTrzni. The descriptors at the end are built once per form
 * class and shared by its instances.
 */
#include "items/market/frTrzniPorovnavaci.h"

#include "items/framework/uFormular.h"
#include "items/framework/uKomentarOkno.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uTrzniRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

namespace {

// Row 0 holds the headings, so a table of this size takes 199 plots, in rows 1 to 199.
constexpr int kRadkuPozemku = 200;

// A widget filling Page inside a scroll area: in a window lower than the
// form the page scrolls rather than squeezing the rows and their captions.
QWidget *PosuvnaStranka(QWidget *Page) {
  auto *posuv = new QScrollArea;
  // A resizable content widget follows the width and height of the page but is not pressed below
  // its minimum size; at that point the scroll bars appear. The caller must lay its rows out in
  // the returned inner widget, since Page itself already has a layout holding the scroll area.
  posuv->setWidgetResizable(true);
  posuv->setFrameShape(QFrame::NoFrame);
  auto *obsah = new QWidget;
  posuv->setWidget(obsah);
  auto *layout = new QVBoxLayout(Page);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(posuv);
  return obsah;
}
const QString kMernaJednotka = QStringLiteral("měrná jednotka");

TComboBoxV *Seznam(const char *Name, std::initializer_list<const char *> Polozky) {
  auto *combo = Vytvor<TComboBoxV>(Name);
  for (const char *p : Polozky)
    combo->addItem(QString::fromUtf8(p));
  return combo;
}

// A sample's list ends with "neuvedeno", once, whatever Init ran before.
void PripravSeznam(TComboBoxV *Combo, bool AVzorek) {
  // Adding an item or moving the index would otherwise emit the combo's change signals, and a
  // reset would look like a choice made by the user.
  const QSignalBlocker blocker(Combo);
  const QString neuvedeno = QString::fromUtf8(kNeuvedeno);
  // The entry is appended at the end, so the fixed entries keep their indexes. The search by text
  // stops a second Init for a sample from adding it again.
  if (AVzorek && Combo->findText(neuvedeno) < 0)
    Combo->addItem(neuvedeno);
  // A list with no entries gets index -1, meaning no selection.
  Combo->setCurrentIndex(Combo->count() > 0 ? 0 : -1);
}

TEditV *Mira(const char *Name) {
  auto *edit = Vytvor<TEditV>(Name);
  edit->setMaximumWidth(100);
  return edit;
}

void Nula(TEditV *Edit) { SetEditNumber(Edit, 2, false, 0); }

// The plots table: Kontrolni the column that tells a used row.
void NastavTabulkuPozemku(TTabulka *Tabulka, int Kontrolni, int SirkaNazvu, const char *PrvniPozemek) {
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(5);
  grid->SetRowCount(kRadkuPozemku);
  grid->SetRowHeights(0, 34);
  const char *hlavicky[] = {"Pol.\nčíslo", "Pozemek", "", "Kč/m2", "Výměra pozemku\n[m2]"};
  // A width of -1 hides the column. Column 2 keeps the plot's description out of sight, and column
  // 3 holds the price, which the house form widens later in NastavSloupcePozemku while the land
  // form leaves it hidden.
  const int sirky[] = {40, SirkaNazvu, -1, -1, 110};
  for (int c = 0; c < 5; ++c) {
    grid->SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
    grid->SetColWidths(c, sirky[c]);
  }
  // This has to be the same column that the form gives to its TPozemkyTrzni, or the table and
  // Pridej would disagree on which rows are used. The house form passes 3, the price, and the land
  // form 4, the area.
  Tabulka->Kontrolni = Kontrolni;
  Tabulka->PridejVyraz(TFormularDumTrzniPorovnavaci::kSloupecCena, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(TFormularDumTrzniPorovnavaci::kSloupecVymera, QStringLiteral("0.00"), 0, 0, 2);
  grid->SetCells(0, 1, QStringLiteral("1"));
  grid->SetCells(1, 1, QString::fromUtf8(PrvniPozemek));
}

// The description of the current plot, kept in the hidden column 2.
void PopisPozemku(QWidget *Parent, TTabulka *Tabulka) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  // Row 0 holds the headings, so a row below 1 has no plot to describe.
  if (r < 1)
    return;
  QString text = grid->Cells(2, r);
  ZobrazKomentar(Parent, text, QStringLiteral("Text"));
  // The dialog works on a local string, so its text has to be put back into the cell. The focus
  // then returns to the grid from the button that was clicked.
  grid->SetCells(2, r, text);
  grid->setFocus();
}

// Evaluates a number given as text. Blank text, even a few spaces, counts as a valid 0, while an
// expression that fails also returns 0 but clears Platny. A caller must therefore look at Platny
// and not at the result to tell the two apart.
double Vyraz(const QString &Text, bool &Platny) {
  QString vyraz = Text.trimmed();
  if (vyraz.isEmpty()) {
    Platny = true;
    return 0;
  }
  int chyba = 0;
  const double hodnota = EvaluateExpression(vyraz, chyba);
  Platny = chyba == 0;
  return Platny ? hodnota : 0;
}

} // namespace

TFormularTrzniPorovnavaci::TFormularTrzniPorovnavaci(QWidget *parent) : QWidget(parent) {}

// The host can set OnZmena only after the form is constructed, so changes made while the
// constructor runs reach nobody. A form without a host callback works as well.
void TFormularTrzniPorovnavaci::Zmena() const {
  if (OnZmena)
    OnZmena();
}

// Each lambda copies its entry, because the initializer list is gone by the time a button is
// clicked. The captions are kept as plain pointers and must be string literals or live as long as
// the form. OnVymery is looked up at the click, so the host may set it after construction; until
// then a click does nothing.
void TFormularTrzniPorovnavaci::PripojVymery(std::initializer_list<TTlacitkoVymer> Tlacitka) {
  for (const TTlacitkoVymer &t : Tlacitka)
    connect(t.Tlacitko, &QPushButton::clicked, this, Akce([this, t] {
              if (OnVymery)
                OnVymery(t.Vymera, t.Ident, QString::fromUtf8(t.Titulek), QString::fromUtf8(t.Jednotka));
            }));
}

// ---------------------------------------------------------------- plots

void TPozemkyTrzni::Smaz() {
  TStringGridV *grid = FTabulka->sgTabulka;
  for (int r = 1; r < grid->RowCount(); ++r) {
    grid->SetRowID(r, r);
    for (int c = 0; c < grid->ColCount(); ++c) {
      grid->SetCells(c, r, QString());
      // The number kept beside the cell's text is reset too, so that no old area or price outlasts
      // its plot.
      grid->SetValues(c, r, 0);
    }
  }
}

// All checks come before the first write to the grid: a free row, then the area, then the price.
// Keep that order when adding a column, since an exception thrown after a write would leave a half
// filled row behind.
void TPozemkyTrzni::Pridej(const QString &Pozemek, const QString &Vymera, const QString &CenaM2) {
  TStringGridV *grid = FTabulka->sgTabulka;
  int r = 1;
  // The search stops at the first gap and not after the last plot. With rows 1 and 3 used and the
  // check cell of row 2 empty, the new plot goes into row 2.
  while (r < grid->RowCount() && !grid->Cells(FKontrolni, r).isEmpty())
    ++r;
  // A full table keeps its plots: the last one is not overwritten.
  if (r >= grid->RowCount())
    throw Exception(QStringLiteral("Tabulka je již zaplněná..."));
  bool platna = true;
  const double vymera = Vyraz(Vymera, platna);
  if (!platna)
    throw Exception(QStringLiteral("Neplatná výměra pozemku \"%1\" !").arg(Pozemek));
  double cena = 0;
  // Without prices CenaM2 is not even evaluated, so the land form can pass an empty string.
  if (FSCenou) {
    cena = Vyraz(CenaM2, platna);
    if (!platna)
      throw Exception(QStringLiteral("Neplatná cena za m2 pozemku \"%1\" !").arg(Pozemek));
  }
  grid->SetCells(0, r, QString::number(r));
  grid->SetCells(1, r, Pozemek);
  if (FSCenou) {
    grid->SetCells(TFormularDumTrzniPorovnavaci::kSloupecCena, r, FormatNumber(2, true, 0, cena));
    grid->SetValues(TFormularDumTrzniPorovnavaci::kSloupecCena, r, cena);
  } else {
    // This text does not mark the row as used in the land form, where the check column is the area
    // in column 4.
    grid->SetCells(TFormularDumTrzniPorovnavaci::kSloupecCena, r, QStringLiteral("0"));
  }
  grid->SetCells(TFormularDumTrzniPorovnavaci::kSloupecVymera, r, FormatNumber(2, true, 0, vymera));
  grid->SetValues(TFormularDumTrzniPorovnavaci::kSloupecVymera, r, vymera);
}

// ---------------------------------------------------------------- house

TFormularDumTrzniPorovnavaci::TFormularDumTrzniPorovnavaci(QWidget *parent)
    : TFormularTrzniPorovnavaci(parent), FPozemky(nullptr, kSloupecCena, true) {
  pcDum = Vytvor<TPageControlV>("pcDum");
  // The pages get no parent here; addTab hands them over to the tab widget.
  tsVymery = new QWidget;
  tsPozemky = new QWidget;
  pcDum->addTab(tsVymery, QStringLiteral("Charakteristika a výměry"));
  pcDum->addTab(tsPozemky, QStringLiteral("Pozemek"));
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(pcDum);

  cbTypDomu = Seznam("cbTypDomu", {"rodinný dům samostatný", "rodinný dům řadový", "činžovní dům", "vila", "chalupa",
                                   "chata", "zemědělská usedlost", "dvojdomek", "jiný"});
  cbKonstrukce = Seznam("cbKonstrukce", {"cihlová", "panelová", "skelet", "dřevostavba", "montovaná", "jiná"});
  cbStav = Seznam("cbStav", {"novostavba", "po převažující rekonstrukci", "po částečné rekonstrukci", "dobře udržovaný",
                             "neudržovaný", "zdevastovaný"});
  cbVlastnictvi = Seznam("cbVlastnictvi", {"fyzická osoba", "právnická osoba", "jiné"});
  edUP = Mira("edUP");
  edZP = Mira("edZP");
  edPP = Mira("edPP");
  edOP = Mira("edOP");
  btUP = Vytvor<QPushButton>("btUP", QStringLiteral("Výměry"));
  btZP = Vytvor<QPushButton>("btZP", QStringLiteral("Výměry"));
  btPP = Vytvor<QPushButton>("btPP", QStringLiteral("Výměry"));
  btOP = Vytvor<QPushButton>("btOP", QStringLiteral("Výměry"));
  rb0 = Vytvor<QRadioButton>("rb0");
  rb1 = Vytvor<QRadioButton>("rb1");
  rb2 = Vytvor<QRadioButton>("rb2");
  rb3 = Vytvor<QRadioButton>("rb3");
  TRadkyFormulare(PosuvnaStranka(tsVymery))
      .Radek(QStringLiteral("Stavba"), {{cbTypDomu, 4}})
      .Radek(QStringLiteral("Konstrukce"), {{cbKonstrukce, 4}})
      .Radek(QStringLiteral("Stav"), {{cbStav, 4}})
      .Radek(QStringLiteral("Vlastnictví"), {{cbVlastnictvi, 4}})
      .Radek(QStringLiteral("Užitná plocha"), {edUP, new QLabel(QStringLiteral("m2")), btUP, rb0})
      .Radek(QStringLiteral("Zastavěná plocha"), {edZP, new QLabel(QStringLiteral("m2")), btZP, rb1})
      .Radek(QStringLiteral("Podlahová plocha"), {edPP, new QLabel(QStringLiteral("m2")), btPP, rb2})
      .Radek(QStringLiteral("Obestavěný prostor"), {edOP, new QLabel(QStringLiteral("m3")), btOP, rb3})
      .Mrizka()
      ->setColumnStretch(4, 1);

  TabulkaPozemky = Vytvor<TTabulka>("TabulkaPozemky");
  // The button is a child of the table, not of the page, because it is shown inside the grid.
  // PridejPrvek below registers it for the area column.
  btPopisPozemku = Vytvor<QPushButton>("btPopisPozemku", QStringLiteral("..."), TabulkaPozemky);
  btPopisPozemku->setFixedWidth(22);
  cbOdcitatPozemek =
      Vytvor<QCheckBox>("cbOdcitatPozemek", QStringLiteral("Uvažovat samostatnou tržní hodnotu pozemku"));
  auto *pozemky = new QVBoxLayout(tsPozemky);
  pozemky->setContentsMargins(2, 2, 2, 2);
  pozemky->addWidget(TabulkaPozemky, 1);
  pozemky->addWidget(cbOdcitatPozemek);
  // The initializer list could only give FPozemky a null table, as the widget did not exist yet.
  // It must be replaced before Init runs, because Init clears the rows through it.
  FPozemky = TPozemkyTrzni(TabulkaPozemky, kSloupecCena, true);
  NastavTabulkuPozemku(TabulkaPozemky, kSloupecCena, 180, "stavební pozemek");
  TabulkaPozemky->PridejPrvek(kSloupecVymera, btPopisPozemku, false, nullptr);

  // Qt emits clicked for a user's click but not for setChecked. Code that checks a button, such as
  // Init or the loading of a field, therefore has to call rb0Click itself, and it does not trigger
  // Zmena this way.
  for (QRadioButton *rb : {rb0, rb1, rb2, rb3})
    connect(rb, &QRadioButton::clicked, this, Akce([this, rb] {
              rb0Click(rb);
              Zmena();
            }));
  connect(cbOdcitatPozemek, &QCheckBox::clicked, this, Akce([this] { cbOdcitatPozemekClick(); }));
  connect(btPopisPozemku, &QPushButton::clicked, this, Akce([this] { PopisPozemku(this, TabulkaPozemky); }));
  // Every button passes the ident under which MakeDescriptor stores the number of the same edit,
  // so the two lists must stay in step.
  PripojVymery({{btUP, edUP, TPopisNemovitostiRozvrzeni::Uzitna.Ident, "Užitná plocha", "m2"},
                {btZP, edZP, TPopisNemovitostiRozvrzeni::Zastavena.Ident, "Zastavěná plocha", "m2"},
                {btPP, edPP, TPopisNemovitostiRozvrzeni::Podlahova.Ident, "Podlahová plocha", "m2"},
                {btOP, edOP, TPopisNemovitostiRozvrzeni::Obestaveny.Ident, "Obestavěný prostor", "m3"}});
  for (TEditV *edit : {edUP, edZP, edPP, edOP})
    edit->OnChanged = [this](QObject *) { Zmena(); };
  TabulkaPozemky->OnZmenaTabulky = [this](QObject *) { Zmena(); };
  TabulkaPozemky->OnOdebratRadekPo = [this](QObject *) { Zmena(); };
  // Init touches the combos, edits, buttons and the table, so it has to come after all of them are
  // created and FPozemky has its table.
  Init(false);
}

// Resets the form and switches its role. A sample shows the radio buttons that choose its measure,
// the valued property shows the area buttons instead. The check box for a separate land value is
// not reset here; NastavSloupcePozemku just brings the price column in line with its current
// state.
void TFormularDumTrzniPorovnavaci::Init(bool AVzorek) {
  FVzorek = AVzorek;
  for (QRadioButton *rb : {rb0, rb1, rb2, rb3})
    rb->setVisible(AVzorek);
  for (QPushButton *bt : {btUP, btZP, btPP, btOP})
    bt->setVisible(!AVzorek);
  for (TComboBoxV *combo : {cbVlastnictvi, cbTypDomu, cbKonstrukce, cbStav})
    PripravSeznam(combo, AVzorek);
  PopisKonstrukce.clear();
  rb0->setChecked(true);
  rb0Click(rb0);
  for (TEditV *edit : {edUP, edZP, edPP, edOP})
    Nula(edit);
  // Clearing has to come before the first row is prepared, since it empties every row from 1 on.
  SmazPozemky();
  TStringGridV *grid = TabulkaPozemky->sgTabulka;
  // Only the number and the name are filled in. The check column stays empty, so the row still
  // counts as free and the first PridejPozemek replaces this placeholder.
  grid->SetCells(0, 1, QStringLiteral("1"));
  grid->SetCells(1, 1, QStringLiteral("stavební pozemek"));
  NastavSloupcePozemku();
  TabulkaPozemky->PresunPrvky(1);
}

void TFormularDumTrzniPorovnavaci::SmazPozemky() { FPozemky.Smaz(); }

void TFormularDumTrzniPorovnavaci::PridejPozemek(const QString &APozemek, const QString &AVymera,
                                                 const QString &ACenaM2) {
  FPozemky.Pridej(APozemek, AVymera, ACenaM2);
}

// Changes the captions only. It neither checks Sender nor reports a change, so a caller that is
// not reacting to a click checks the button first.
void TFormularDumTrzniPorovnavaci::rb0Click(QRadioButton *Sender) {
  for (QRadioButton *rb : {rb0, rb1, rb2, rb3})
    rb->setText(rb == Sender ? kMernaJednotka : QString());
}

void TFormularDumTrzniPorovnavaci::cbOdcitatPozemekClick() {
  NastavSloupcePozemku();
  Zmena();
}

void TFormularDumTrzniPorovnavaci::NastavSloupcePozemku() {
  TStringGridV *grid = TabulkaPozemky->sgTabulka;
  const bool cena = cbOdcitatPozemek->isChecked();
  grid->SetColWidths(kSloupecCena, cena ? 60 : -1);
  // An entry such as "2," names a column without a row. The hidden description in column 2 is
  // protected in both states, as it is edited through the button's dialog, and the price in column
  // 3 joins it while its column is hidden.
  QStringList chranene{QStringLiteral("2,")};
  if (!cena)
    chranene << QStringLiteral("3,");
  grid->SetProtect(chranene);
}

// The number is what gets stored, and it matches the digit in the button's name. Button rb0 is not
// asked: 0 is the answer whenever none of the other three is checked.
int TFormularDumTrzniPorovnavaci::MernaJednotka() const {
  if (rb3->isChecked())
    return 3;
  if (rb2->isChecked())
    return 2;
  if (rb1->isChecked())
    return 1;
  return 0;
}

// ---------------------------------------------------------------- land

TFormularPozemekTrzniPorovnavaci::TFormularPozemekTrzniPorovnavaci(QWidget *parent)
    : TFormularTrzniPorovnavaci(parent), FPozemky(nullptr, 4, false) {
  pcPozemek = Vytvor<TPageControlV>("pcPozemek");
  tsCharakteristika = new QWidget;
  pcPozemek->addTab(tsCharakteristika, QStringLiteral("Charakteristika a výměra pozemku"));
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(pcPozemek);

  cbVlastnictvi = Seznam("cbVlastnictvi", {"fyzická osoba", "právnická osoba", "jiné"});
  cbTypPozemku = Seznam("cbTypPozemku", {"stavební pro bydlení a rekreaci", "stavební pro komerční využití",
                                         "zemědělský a lesní", "zahrada", "soubor pozemků", "jiný"});
  TabulkaPozemky = Vytvor<TTabulka>("TabulkaPozemky");
  btPopisPozemku = Vytvor<QPushButton>("btPopisPozemku", QStringLiteral("..."), TabulkaPozemky);
  btPopisPozemku->setFixedWidth(22);
  TRadkyFormulare(PosuvnaStranka(tsCharakteristika))
      .Radek(QStringLiteral("Vlastnictví"), {{cbVlastnictvi, 2}})
      .Radek(QStringLiteral("Pozemek"), {{cbTypPozemku, 2}})
      .Radek({{TabulkaPozemky, 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  // As in the house form, this replaces the null table before Init needs it. Column 4 makes the
  // area the sign of a used row, and false switches off the price.
  FPozemky = TPozemkyTrzni(TabulkaPozemky, 4, false);
  NastavTabulkuPozemku(TabulkaPozemky, 4, 350, "pozemek");
  // Land has no price option, so the price column is protected once here and stays hidden, unlike
  // in the house form, where the check box decides.
  TabulkaPozemky->sgTabulka->SetProtect({QStringLiteral("2,"), QStringLiteral("3,")});
  TabulkaPozemky->PridejPrvek(4, btPopisPozemku, false, nullptr);
  connect(btPopisPozemku, &QPushButton::clicked, this, Akce([this] { PopisPozemku(this, TabulkaPozemky); }));
  TabulkaPozemky->OnZmenaTabulky = [this](QObject *) { Zmena(); };
  TabulkaPozemky->OnOdebratRadekPo = [this](QObject *) { Zmena(); };
  Init(false);
}

// The land form has neither measure buttons nor radio buttons, so the role affects only the flag
// and the "neuvedeno" entries of the lists.
void TFormularPozemekTrzniPorovnavaci::Init(bool AVzorek) {
  FVzorek = AVzorek;
  for (TComboBoxV *combo : {cbVlastnictvi, cbTypPozemku})
    PripravSeznam(combo, AVzorek);
  SmazPozemky();
  TStringGridV *grid = TabulkaPozemky->sgTabulka;
  grid->SetCells(0, 1, QStringLiteral("1"));
  grid->SetCells(1, 1, QStringLiteral("pozemek"));
  TabulkaPozemky->PresunPrvky(1);
}

void TFormularPozemekTrzniPorovnavaci::SmazPozemky() { FPozemky.Smaz(); }

// The empty price is ignored, because FPozemky was set up without prices.
void TFormularPozemekTrzniPorovnavaci::PridejPozemek(const QString &APozemek, const QString &AVymera) {
  FPozemky.Pridej(APozemek, AVymera, QString());
}

// ---------------------------------------------------------------- flat

TFormularBytTrzniPorovnavaci::TFormularBytTrzniPorovnavaci(QWidget *parent) : TFormularTrzniPorovnavaci(parent) {
  pcByt = Vytvor<TPageControlV>("pcByt");
  tsCharakteristika = new QWidget;
  pcByt->addTab(tsCharakteristika, QStringLiteral("Charakteristika a výměry bytu"));
  auto *hlavni = new QVBoxLayout(this);
  hlavni->setContentsMargins(0, 0, 0, 0);
  hlavni->addWidget(pcByt);

  cbVlastnictvi = Seznam("cbVlastnictvi", {"fyzická osoba", "družstevní", "právnická osoba", "jiné"});
  cbTypDomu = Seznam("cbTypDomu", {"rodinný dům", "vila", "panelový dům", "bytový dům", "polyfunkční dům", "jiný"});
  cbKonstrukce = Seznam("cbKonstrukce", {"cihlová", "panelová", "skelet", "dřevostavba", "montovaná", "jiná"});
  cbStav = Seznam("cbStav", {"novostavba", "po převažující rekonstrukci", "po částečné rekonstrukci", "dobře udržovaný",
                             "neudržovaný", "zdevastovaný"});
  cbTypBytu = Seznam("cbTypBytu", {"1+0", "1+kk", "1+1", "2+kk", "2+1", "3+kk", "3+1", "4+kk", "4+1", "5+1 a více"});
  edPP = Mira("edPP");
  edUP = Mira("edUP");
  btPP = Vytvor<QPushButton>("btPP", QStringLiteral("Výměry"));
  btUP = Vytvor<QPushButton>("btUP", QStringLiteral("Výměry"));
  // The buttons are numbered as in the house form, 0 for the usable and 2 for the floor area. Both
  // forms can thus share one stored field for the measure, and the flat simply has no 1 or 3.
  rb2 = Vytvor<QRadioButton>("rb2");
  rb0 = Vytvor<QRadioButton>("rb0");
  TRadkyFormulare(PosuvnaStranka(tsCharakteristika))
      .Radek(QStringLiteral("Vlastnictví"), {{cbVlastnictvi, 4}})
      .Radek(QStringLiteral("Typ domu"), {{cbTypDomu, 4}})
      .Radek(QStringLiteral("Konstrukce\ndomu"), {{cbKonstrukce, 4}})
      .Radek(QStringLiteral("Stav bytu"), {{cbStav, 4}})
      .Radek(QStringLiteral("Typ bytu"), {{cbTypBytu, 4}})
      .Radek(QStringLiteral("Podlahová plocha"), {edPP, new QLabel(QStringLiteral("m2")), btPP, rb2})
      .Radek(QStringLiteral("Užitná plocha"), {edUP, new QLabel(QStringLiteral("m2")), btUP, rb0})
      .Mrizka()
      ->setColumnStretch(4, 1);
  for (QRadioButton *rb : {rb0, rb2})
    connect(rb, &QRadioButton::clicked, this, Akce([this, rb] {
              rb0Click(rb);
              Zmena();
            }));
  PripojVymery({{btPP, edPP, TPopisNemovitostiRozvrzeni::Podlahova.Ident, "Podlahová plocha", "m2"},
                {btUP, edUP, TPopisNemovitostiRozvrzeni::Uzitna.Ident, "Užitná plocha", "m2"}});
  for (TEditV *edit : {edUP, edPP})
    edit->OnChanged = [this](QObject *) { Zmena(); };
  Init(false);
}

// The usable area is chosen at the start for both roles, though the radio buttons are visible only
// for a sample. Unlike in the house form there is no plots table to clear.
void TFormularBytTrzniPorovnavaci::Init(bool AVzorek) {
  FVzorek = AVzorek;
  rb0->setVisible(AVzorek);
  rb2->setVisible(AVzorek);
  btUP->setVisible(!AVzorek);
  btPP->setVisible(!AVzorek);
  for (TComboBoxV *combo : {cbVlastnictvi, cbTypDomu, cbKonstrukce, cbStav, cbTypBytu})
    PripravSeznam(combo, AVzorek);
  rb0->setChecked(true);
  rb0Click(rb0);
  Nula(edUP);
  Nula(edPP);
}

void TFormularBytTrzniPorovnavaci::rb0Click(QRadioButton *Sender) {
  for (QRadioButton *rb : {rb0, rb2})
    rb->setText(rb == Sender ? kMernaJednotka : QString());
}

int TFormularBytTrzniPorovnavaci::MernaJednotka() const { return rb2->isChecked() ? 2 : 0; }

// ---------------------------------------------------------------- the frames' fields

namespace {

using LP = TPopisNemovitostiRozvrzeni;

// Works for any form with a TabulkaPozemky member, here the house and the land. The whole grid is
// stored as one table under a single ident.
template <class F> TFieldRef Pozemky(TDescriptorBuilder<F> &d) {
  return d.Custom(
      LP::Pozemky,
      [](F &f) { WriteGridToTable(DM->IOEngine, LP::Pozemky.Ident, f.TabulkaPozemky->sgTabulka->Model()); },
      [](F &f, const TLoadContext &) {
        ReadGridFromTable(DM->IOEngine, LP::Pozemky.Ident, f.TabulkaPozemky->sgTabulka->Model(), false);
        // The row for the button inside the table is worked out from the loaded model, so this has
        // to follow the reading.
        f.TabulkaPozemky->PresunPrvky(TableEditorsRow(f.TabulkaPozemky->sgTabulka->Model()));
      },
      [](F &f) { SampleGridRow(f.TabulkaPozemky->sgTabulka->Model()); },
      [](F &f) { return QList<QObject *>{f.TabulkaPozemky->sgTabulka}; });
}

// The measure chosen by the radio buttons: the number of the checked one.
template <class F> TFieldRef MernaJednotkaPole(TDescriptorBuilder<F> &d, std::initializer_list<int> Cisla) {
  // The handlers below live on in the descriptor long after this call, while the array behind an
  // initializer list does not. They therefore capture a vector.
  const std::vector<int> cisla(Cisla);
  const auto tlacitko = [](F &f, int Cislo) -> QRadioButton * {
    // The flat has no rb1 or rb3, so this branch must be dropped at compile time; an ordinary if
    // would not compile for it. In the house form the number is used directly as an array index
    // and must lie between 0 and 3.
    if constexpr (std::is_same_v<F, TFormularDumTrzniPorovnavaci>) {
      QRadioButton *tlacitka[] = {f.rb0, f.rb1, f.rb2, f.rb3};
      return tlacitka[Cislo];
    } else {
      return Cislo == 2 ? f.rb2 : f.rb0;
    }
  };
  return d.Custom(
      LP::MernaJednotka, [](F &f) { DM->IOEngine.WriteInteger(LP::MernaJednotka.Ident, f.MernaJednotka()); },
      [tlacitko, cisla](F &f, const TLoadContext &) {
        const int cislo = DM->IOEngine.ReadInteger(LP::MernaJednotka.Ident);
        // A number that the form does not offer leaves the present choice alone, for example a
        // stored 1 or 3 in a flat. The test also keeps the array index in tlacitko within its four
        // entries.
        if (std::find(cisla.begin(), cisla.end(), cislo) == cisla.end())
          return;
        QRadioButton *rb = tlacitko(f, cislo);
        const QSignalBlocker blocker(rb);
        rb->setChecked(true);
        // No clicked signal comes from setChecked, so the caption has to be moved here. Zmena is
        // not called, so loading this field does not ask the host to recompute.
        f.rb0Click(rb);
      },
      [tlacitko, cisla](F &f) {
        // Takes the last number of the list, which is 3 for the house and 2 for the flat. The list
        // must not be empty, since back() on an empty vector is undefined.
        QRadioButton *rb = tlacitko(f, cisla.back());
        rb->setChecked(true);
        f.rb0Click(rb);
      },
      [tlacitko, cisla](F &f) {
        QList<QObject *> controls;
        for (int c : cisla)
          controls << tlacitko(f, c);
        return controls;
      });
}

} // namespace

const TFieldDescriptor &TFormularDumTrzniPorovnavaci::MakeDescriptor() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. It
  // holds member pointers and handlers that receive the form as an argument, and nothing in it may
  // capture a particular form.
  static const TFieldDescriptor pole = [] {
    using F = TFormularDumTrzniPorovnavaci;
    TDescriptorBuilder<F> d;
    d.TextIndex(LP::Vlastnictvi, &F::cbVlastnictvi);
    // The three forms store their type under this same entry but from different lists, so a stored
    // index has a meaning only together with the kind of form that wrote it.
    d.TextIndex(LP::Typ, &F::cbTypDomu);
    d.TextIndex(LP::Konstrukce, &F::cbKonstrukce);
    d.StringField(LP::PopisKonstrukce, &F::PopisKonstrukce);
    d.TextIndex(LP::Stav, &F::cbStav);
    d.TextNumber(LP::Uzitna, &F::edUP);
    d.TextNumber(LP::Zastavena, &F::edZP);
    d.TextNumber(LP::Podlahova, &F::edPP);
    d.TextNumber(LP::Obestaveny, &F::edOP);
    MernaJednotkaPole(d, {0, 1, 2, 3});
    d.Checked(LP::SamostatnyPozemek, &F::cbOdcitatPozemek);
    // Setting the check box from code emits no clicked signal, so cbOdcitatPozemekClick does not
    // run. This handler is what fits the price column's width and protection to the box.
    d.Handler(&F::NastavSloupcePozemku);
    Pozemky(d);
    // The floors behind each measure belong to the areas dialog.
    for (const TLayoutEntry &rozpis :
         {LP::UzitnaRozpis, LP::ZastavenaRozpis, LP::PodlahovaRozpis, LP::ObestavenyRozpis})
      d.KeptByDialog(rozpis);
    return d.Fields();
  }();
  return pole;
}

const TFieldDescriptor &TFormularPozemekTrzniPorovnavaci::MakeDescriptor() {
  static const TFieldDescriptor pole = [] {
    using F = TFormularPozemekTrzniPorovnavaci;
    TDescriptorBuilder<F> d;
    d.TextIndex(LP::Vlastnictvi, &F::cbVlastnictvi);
    d.TextIndex(LP::Typ, &F::cbTypPozemku);
    Pozemky(d);
    return d.Fields();
  }();
  return pole;
}

const TFieldDescriptor &TFormularBytTrzniPorovnavaci::MakeDescriptor() {
  static const TFieldDescriptor pole = [] {
    using F = TFormularBytTrzniPorovnavaci;
    TDescriptorBuilder<F> d;
    d.TextIndex(LP::Vlastnictvi, &F::cbVlastnictvi);
    d.TextIndex(LP::Typ, &F::cbTypDomu);
    d.TextIndex(LP::Konstrukce, &F::cbKonstrukce);
    d.TextIndex(LP::TypBytu, &F::cbTypBytu);
    d.TextIndex(LP::Stav, &F::cbStav);
    d.TextNumber(LP::Uzitna, &F::edUP);
    d.TextNumber(LP::Podlahova, &F::edPP);
    // Only these two numbers are accepted when loading, and they must match the values that
    // MernaJednotka of this form can return.
    MernaJednotkaPole(d, {0, 2});
    // A flat has edits for just these two measures, so only their breakdowns are left to the areas
    // dialog.
    for (const TLayoutEntry &rozpis : {LP::UzitnaRozpis, LP::PodlahovaRozpis})
      d.KeptByDialog(rozpis);
    return d.Fields();
  }();
  return pole;
}
