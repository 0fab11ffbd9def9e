/*
 * Runs the window of ornamental plants, whose rows combine a plant group, a plant name, a
 * coefficient and a unit. Choosing a group writes it to the row with its unit and may replace the
 * plant name; choosing a listed plant can in turn move the row to the plant's group. The decree of
 * the current section decides the lists, the units, the visible coefficients and the rows offered
 * in the dialogs, and ZmenaVyhlasky brings the controls in line with it. The text behind a row's
 * coefficient is kept beside the grid in PoleZelen, reached through Zelen by row identifier.
 */
#include "items/vegetation/uOkrasne.h"

#include "decree/annex/uUpravyOkrasnychRostlin.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "decree/uOkrasneRostliny.h"
#include "decree/uPredpisy.h"
#include "items/framework/uDialogy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/uOkrasneRostlinyWidgets.h"
#include "ui/helpers/uZemedelskePozemkyWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

namespace {

using L = TOkrasneRozvrzeni;

int Cislo(double Hodnota) { return int(std::trunc(Hodnota)); }

void VzorekRostlin(TOkrasne &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  TStringList skupiny;
  FillOrnamentalPlantGroupItems(skupiny);
  grid.SetCells(L::kSloupecSkupina, 1, skupiny.Strings(0));
  grid.SetValues(L::kSloupecSkupina, 1, 0);
  grid.SetCells(L::kSloupecNazev, 1, QStringLiteral("lípa srdčitá"));
  // The number beside a plant name is its position in the plant list; -1 marks a name not taken
  // from it.
  grid.SetValues(L::kSloupecNazev, 1, -1);
  grid.SetCells(L::kSloupecJednotka, 1, w.Jednotka(0));
}

// The unit of group Skupina by the groups a unit other than pieces has.
struct TJednotkySkupin {
  // The spans only refer to the constant arrays in Jednotka and own nothing.
  std::span<const int> Metry, MetryCtverecni, BezneMetry;
};

} // namespace

TOkrasne::TOkrasne(QWidget *parent)
    : TOknoVysadby(QStringLiteral("Okrasné rostliny"), kOrnamentalPlantsKind, L::kSloupecUprava, parent) {
  setObjectName(QStringLiteral("Okrasne"));
  cbDruh = new TComboBoxV(Tabulka);
  cbDruh->setObjectName(QStringLiteral("cbDruh"));
  cbDruh->setMaxVisibleItems(40);
  cbNazev = new QComboBox(Tabulka);
  cbNazev->setObjectName(QStringLiteral("cbNazev"));
  cbNazev->setEditable(true);
  // Typed names are not added to the list, and with no completer below they stay exactly as typed.
  cbNazev->setInsertPolicy(QComboBox::NoInsert);
  cbNazev->setCompleter(nullptr);
  btHledej = new QPushButton(QStringLiteral("?"), Tabulka);
  btHledej->setObjectName(QStringLiteral("btHledej"));
  btHledej->setFixedWidth(22);
  btHledej->hide();
  btPoloha = new QPushButton(QStringLiteral("..."), Tabulka);
  btPoloha->setObjectName(QStringLiteral("btPoloha"));
  btPoloha->setFixedWidth(22);

  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 40},
                                {"Skupina rostlin", 140},
                                {"Název rostliny", 140},
                                {"Stáří", 45},
                                {"Úprava\n[%]", 60},
                                {"Koef. Kz", 60},
                                {"Počet\nm.j.", 50},
                                {"Měrné\njednotky", 55}});
  Tabulka->Kontrolni = L::kSloupecSkupina;
  Tabulka->PridejVyraz(L::kSloupecStari, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecUprava, QStringLiteral("0"), -100, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecK, QStringLiteral("1.00"), 0.1, 3.0, 2);
  Tabulka->PridejVyraz(L::kSloupecPocet, QStringLiteral("0"), 0, 0, 2);
  // Placing the editors shows the row's group and plant.
  cbDruh->OnChanged = [this](QObject *) { cbDruhChange(); };
  Tabulka->PridejPrvek(L::kSloupecSkupina, cbDruh, false, nullptr);
  Tabulka->PridejPrvek(L::kSloupecNazev, cbNazev, false, nullptr);
  Tabulka->PridejPrvek(L::kSloupecK, btPoloha, false, nullptr);
  Tabulka->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadku(ARow); };
  // The search button sits at the right end of the plant's editor.
  Tabulka->OnPresunPrvky = [this](QObject *, int) {
    btHledej->setVisible(cbNazev->isVisible());
    if (!cbNazev->isVisible())
      return;
    // A copy is needed, because the next call changes the editor's geometry. With the editor at x
    // = 200, 140 wide, and the button 22 wide, the editor shrinks to 118 and the button starts at
    // 318.
    const QRect g = cbNazev->geometry();
    cbNazev->setGeometry(g.x(), g.y(), g.width() - btHledej->width(), g.height());
    btHledej->setGeometry(g.right() + 1 - btHledej->width(), g.y(), btHledej->width(), g.height());
    btHledej->raise();
  };
  // The stored list of a row and its coefficient go with the row.
  Tabulka->OnVlozitRadekPo = [this](QObject *) {
    // This handler replaces the one set by the base constructor, so the deletion of the stored
    // adjustment list is repeated here beside the reset of the coefficient's remark.
    SmazUpravyAktualnihoRadku(*this, *Tabulka, L::Upravy.Ident);
    Zelen(Tabulka->sgTabulka->Row()) = {};
  };
  Tabulka->OnOdebratRadekPred = Tabulka->OnVlozitRadekPo;

  auto *poloha = new QWidget;
  auto *radek = new QHBoxLayout(poloha);
  radek->setContentsMargins(0, 0, 0, 0);
  laPoloha = new QLabel(QStringLiteral("Polohový koeficient"));
  edPoloha = Vytvor<TEditV>("edPoloha");
  edPoloha->setFixedWidth(70);
  btK5 = new QPushButton(QStringLiteral("..."));
  btK5->setObjectName(QStringLiteral("btK5"));
  btK5->setFixedWidth(22);
  radek->addWidget(laPoloha);
  radek->addWidget(edPoloha);
  radek->addWidget(btK5);
  radek->addStretch(1);
  // Index 2 puts the position coefficient right below the grid, and relies on the order in which
  // the base constructor filled the page.
  static_cast<QVBoxLayout *>(tsData->layout())->insertWidget(2, poloha);

  connect(cbDruh, &QComboBox::activated, this, Akce([this] { cbDruhChange(); }));
  connect(cbNazev, &QComboBox::activated, this, Akce([this] { cbNazevChange(); }));
  connect(cbNazev->lineEdit(), &QLineEdit::editingFinished, this, Akce([this] { cbNazevChange(); }));
  connect(btPoloha, &QPushButton::clicked, this, Akce([this] { btPolohaClick(); }));
  connect(btK5, &QPushButton::clicked, this, Akce([this] { btK5Click(); }));
  connect(btHledej, &QPushButton::clicked, this, Akce([this] { btHledejClick(); }));
}

void TOkrasne::FormCreate() {
  // The base FormCreate ends in this class's ZmenaVyhlasky, which places the editors on the grid,
  // so the array is sized first.
  PoleZelen.resize(Tabulka->sgTabulka->RowCount());
  SetEditNumber(edPoloha, 3, false, CurrentSection().K5);
  TOknoVysadby::FormCreate();
}

// Where the principles regime is in force, plants are adjusted by quality rows; otherwise the
// decree's reduction rows apply.
void TOkrasne::RadkyUprav(TPoleUpravy &Radky) const {
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    BuildOrnamentalPlantQualityRows(Radky);
  else
    BuildOrnamentalPlantReductionRows(Radky);
}

void TOkrasne::ZeleneRadky(TPoleUpravy &Radky) const {
  // Only decrees later than 127/1999 offer the greenery coefficients; up to and including it there
  // is just the natural growth row. btPolohaClick picks its title by the same test, so the two
  // have to change together.
  if (IsDecreeLaterThan(CurrentSection(), kDecree127of1999))
    BuildGreeneryCoefficientRows(Radky);
  else
    BuildNaturalGrowthRow(Radky);
}

// Entries go by row identifier, not row number, so a remark stays with its row when the numbering
// shifts. The array grows on demand: identifier 7 in an array of 5 extends it to 8. Negative
// identifiers are mapped to entry 0.
TPoznamka &TOkrasne::Zelen(int AR) {
  const int id = qMax(Tabulka->sgTabulka->GetRowID(qMax(AR, 0)), 0);
  if (PoleZelen.size() <= id)
    PoleZelen.resize(id + 1);
  return PoleZelen[id];
}

// Group numbers mean different things under different decrees, so the same number can change its
// unit: group 14 is measured in m under the principles, in ks before 178/1994, in m2 from there
// until 617/2006, and in ks again from that decree on.
QString TOkrasne::Jednotka(int Skupina) const {
  static constexpr int kRezimM[] = {14}, kRezimM2[] = {15, 16};
  static constexpr int kPred1994Bm[] = {5, 6};
  static constexpr int kPred2000M[] = {13}, kPred2000M2[] = {14};
  static constexpr int kPred2006M[] = {19, 20}, kPred2006M2[] = {14, 21, 22};
  static constexpr int kOd2006M[] = {30, 31, 32, 33, 34, 35}, kOd2006M2[] = {13, 17, 26, 27, 28, 29, 36, 37, 38};
  TJednotkySkupin j;
  // The order of the tests matters: the regime goes first, then the decrees from the oldest up, so
  // each branch covers only the span since the one above it.
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    j = {kRezimM, kRezimM2, {}};
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994))
    j = {{}, {}, kPred1994Bm};
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree173of2000))
    j = {kPred2000M, kPred2000M2, {}};
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree617of2006))
    j = {kPred2006M, kPred2006M2, {}};
  else
    j = {kOd2006M, kOd2006M2, {}};
  const auto v = [Skupina](std::span<const int> Skupiny) {
    return std::find(Skupiny.begin(), Skupiny.end(), Skupina) != Skupiny.end();
  };
  if (v(j.Metry))
    return QStringLiteral("m");
  if (v(j.MetryCtverecni))
    return QStringLiteral("m2");
  // Groups in none of the lists are counted in pieces.
  return v(j.BezneMetry) ? QStringLiteral("bm") : QStringLiteral("ks");
}

void TOkrasne::NastavJednotku(int AR) {
  TStringGridV *grid = Tabulka->sgTabulka;
  if (AR >= 1)
    grid->SetCells(L::kSloupecJednotka, AR, Jednotka(Cislo(grid->Values(L::kSloupecSkupina, AR))));
}

void TOkrasne::ZapisSkupinu(int AR, int Skupina) {
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetCells(L::kSloupecSkupina, AR, cbDruh->itemText(Skupina));
  grid->SetValues(L::kSloupecSkupina, AR, Skupina);
  // Reads the group back from the grid, so it has to follow the two writes above.
  NastavJednotku(AR);
}

// Serves both the user's choice and the placing of the editors on a row, so it must leave an
// unchanged row alone.
void TOkrasne::cbDruhChange() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  const int skupina = cbDruh->currentIndex();
  if (r < 1 || skupina < 0)
    return;
  // Only a real change of group replaces the plant name, and the new group's text stands in for
  // it. A row without a group yet, or one whose stored group equals the choice, keeps its name.
  if (!grid->Cells(L::kSloupecSkupina, r).isEmpty() && Cislo(grid->Values(L::kSloupecSkupina, r)) != skupina) {
    grid->SetCells(L::kSloupecNazev, r, cbDruh->itemText(skupina));
    grid->SetValues(L::kSloupecNazev, r, -1);
    const QSignalBlocker blocker(cbNazev);
    cbNazev->setCurrentIndex(-1);
    cbNazev->setEditText(cbDruh->itemText(skupina));
  }
  ZapisSkupinu(r, skupina);
}

void TOkrasne::cbNazevChange() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  if (r < 1)
    return;
  const QString text = cbNazev->currentText();
  // A name that is not in the list gives -1 and is kept as free text, without touching the group.
  const int index = cbNazev->findText(text, Qt::MatchExactly);
  {
    const QSignalBlocker blocker(cbNazev);
    cbNazev->setCurrentIndex(index);
    // Changing the index rewrites the edit line, and -1 empties it, so the text is put back
    // afterwards.
    cbNazev->setEditText(text);
    // A plant's name is long: its start shows, not its end.
    cbNazev->lineEdit()->setCursorPosition(0);
  }
  grid->SetCells(L::kSloupecNazev, r, text);
  grid->SetValues(L::kSloupecNazev, r, index);
  if (index < 0)
    return;
  // The plant's group is the group line that carries its number. The
  // principles number their groups otherwise than the decree's plant list
  // they read: there a plant keeps the row's group.
  const int skupina = ComboIndexOfObject(*cbDruh, ComboObject(*cbNazev, index));
  // The number 0 attached to a plant names no group, so such a plant leaves the row's group as it
  // is.
  if (ComboObject(*cbNazev, index) != 0 && skupina >= 0 && skupina != cbDruh->currentIndex() &&
      !IsPrinciplesRegimeInForce(CurrentSection())) {
    SetComboIndexSilently(*cbDruh, skupina);
    ZapisSkupinu(r, skupina);
  }
}

// Lets the user pick one coefficient row. The value goes to the grid and the text behind it to
// Zelen, so both describe the same choice; when the dialog is refused or no row is picked, neither
// changes.
void TOkrasne::btPolohaClick() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  if (r < 1)
    return;
  TPoleUpravy radky;
  ZeleneRadky(radky);
  int radek = -1, koeficient = -1;
  const QString titulek = IsDecreeLaterThan(CurrentSection(), kDecree127of1999) ? QStringLiteral("Koeficient zeleně Kz")
                                                                                : QStringLiteral("Náletové porosty");
  if (!ZobrazOknoUprav(radky, nullptr, radek, koeficient, zuKoeficienty, titulek, true) || radek < 0)
    return;
  const TUprava &volba = radky[size_t(radek)];
  SetGridNumber(grid, 2, L::kSloupecK, r, volba.Hodnota);
  Zelen(r) = {volba.Text, volba.Hodnota};
}

void TOkrasne::btK5Click() { PickLocationCoefficientK5(edPoloha, true); }

void TOkrasne::btHledejClick() {
  QString text = HledanyText;
  if (!InputQuery(this, windowTitle(), QStringLiteral("Vyhledat rostlinu:"), text))
    return;
  // Kept for the next search, which opens with this text; a cancelled dialog leaves the old one.
  HledanyText = text;
  Hledej(text);
}

void TOkrasne::Hledej(const QString &Text) {
  // Both sides are turned to upper case and compared by containment, so a part of the name in any
  // case is enough.
  const QString hledany = Text.trimmed().toUpper();
  const int pocet = cbNazev->count();
  const auto najdi = [&](int Od, int Do) {
    for (int i = Od; i < Do; ++i)
      if (cbNazev->itemText(i).toUpper().contains(hledany))
        return i;
    return -1;
  };
  // The search starts behind the current entry and then wraps to the beginning, so repeating it
  // steps through the matches. With entry 5 current and matches at 2 and 5, entries from 6 on give
  // nothing and the second pass finds 2.
  int nalez = najdi(cbNazev->currentIndex() + 1, pocet);
  if (nalez < 0)
    nalez = najdi(0, pocet);
  if (nalez < 0)
    return;
  {
    const QSignalBlocker blocker(cbNazev);
    cbNazev->setCurrentIndex(nalez);
  }
  // An index set in code does not emit activated, so the found plant is written to the row by this
  // direct call.
  cbNazevChange();
}

// A new row first gets the first group's text as its plant name. If the row above has a group, its
// group, name, coefficient and remark are taken over instead; otherwise the remark comes from the
// first row, other than a title, whose coefficient is exactly 1.0.
void TOkrasne::InicializaceRadku(int AR) {
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetCells(L::kSloupecNazev, AR, cbDruh->count() > 0 ? cbDruh->itemText(0) : QString());
  grid->SetValues(L::kSloupecNazev, AR, -1);
  if (AR > 1 && !grid->Cells(Tabulka->Kontrolni, AR - 1).isEmpty()) {
    for (const int c : {int(L::kSloupecSkupina), int(L::kSloupecNazev), int(L::kSloupecK)}) {
      grid->SetCells(c, AR, grid->Cells(c, AR - 1));
      grid->SetValues(c, AR, grid->Values(c, AR - 1));
    }
    Zelen(AR) = Zelen(AR - 1);
    return;
  }
  TPoleUpravy radky;
  ZeleneRadky(radky);
  for (const TUprava &u : radky)
    if (u.Typ != utTitulek && u.Hodnota == 1.0) {
      Zelen(AR) = {u.Text, u.Hodnota};
      return;
    }
}

void TOkrasne::ZmenaVyhlasky() {
  TStringGridV *grid = Tabulka->sgTabulka;
  ZobrazKp(false, false);
  {
    // Both combos stay silent while their lists are refilled, so half-filled lists set off no
    // handlers.
    const QSignalBlocker a(cbDruh), b(cbNazev);
    FillOrnamentalPlantGroupItems(*cbDruh);
    try {
      LoadOrnamentalPlantList(*cbNazev, -1);
    } catch (const std::exception &) {
      // Without the decree's plant file the names are typed.
    }
  }
  const bool rezim = IsPrinciplesRegimeInForce(CurrentSection());
  // The coefficient column is shown before 178/1994 and after 127/1999, but not under the
  // principles. When it is hidden it is also protected, by the literal column number 5, which has
  // to follow if the columns are ever reordered.
  const bool sloupecK = !rezim && (IsDecreeEarlierThan(CurrentSection(), kDecree178of1994) ||
                                   IsDecreeLaterThan(CurrentSection(), kDecree127of1999));
  grid->SetColWidths(L::kSloupecK, sloupecK ? 60 : -1);
  grid->SetProtect(sloupecK ? QStringList{} : QStringList{QStringLiteral("5,")});
  // The newest decree is tested first, because 617/2006 also satisfies the test for 178/1994.
  grid->SetCells(L::kSloupecK, 0,
                 IsDecreeAtLeast(CurrentSection(), kDecree617of2006)   ? QStringLiteral("Koef. Kz")
                 : IsDecreeAtLeast(CurrentSection(), kDecree178of1994) ? QStringLiteral("Polohový\nkoef.")
                                                                       : QStringLiteral("Koef.\nzaložení"));
  btPoloha->setEnabled(rezim || IsDecreeEarlierThan(CurrentSection(), kDecree178of1994) ||
                       IsDecreeLaterThan(CurrentSection(), kDecree127of1999));
  const bool poloha = !rezim && IsDecreeLaterThan(CurrentSection(), kDecree640of2004);
  laPoloha->setVisible(poloha);
  edPoloha->setVisible(poloha);
  btK5->setVisible(poloha);
  // Done last, since the lists and column widths have changed and the editors must fit the current
  // row again.
  Tabulka->PresunPrvky(TableEditorsRow(grid->Model()));
}

TItemDescriptor TOkrasne::MakeDescriptor() {
  using W = TOkrasne;
  TDescriptorBuilder<W> d;
  // These pointers give the base class's controls the type of members of W, which the builder's
  // templates expect.
  QLineEdit *W::*nazevPole = &W::edNazev;
  TTabulka *W::*tabulka = &W::Tabulka;
  TEditV *W::*kp = &W::edKp;
  TEditV *W::*kpUprava = &W::edKpUprava;
  TEditV *W::*podil = &W::edPodil;
  const TFieldRef nazev = d.Text(L::Nazev, nazevPole, {.CopyName = true});
  const TFieldRef mrizka = MrizkaParcel<W>(d, L::Tabulka, tabulka, VzorekRostlin);
  const TFieldRef zelen = DuvodyRadku<W>(d, L::Zelen, 0, tabulka, &W::PoleZelen);
  const TStepGroup prvky = PrvkyNaRadek<W>(d, tabulka);
  const TFieldRef kpPole = d.TextNumber(L::Kp, kp);
  const TFieldRef kpUpravaPole = d.TextNumber(L::KpUprava, kpUprava);
  const TFieldRef poloha = d.TextNumber(L::Poloha, &W::edPoloha);
  const TFieldRef podilPole = d.TextNumber(L::Podil, podil);
  const TFieldRef popis =
      DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &W::PopisPolozky);
  d.KeptByDialog(L::Upravy);
  // The remarks in PoleZelen belong to rows, so they load after the grid, and the editors are
  // placed only once both are there.
  d.LoadOrder({nazev, mrizka, zelen, prvky, kpPole, kpUpravaPole, poloha, podilPole, popis});
  return d.ItemOfClass();
}
