/*
 * Builds and runs the form of a building land item: a grid of plots with buttons inside its cells,
 * a paragraph list above it, and coefficient boxes and an ownership share below. Control passes
 * from the decree to the paragraph to the controls: ZmenaVyhlasky refills the lists and ends in
 * cbOdstavecChange, which shows or hides columns and boxes, and loading a stored item runs through
 * that same method. Price notes and adjustment lists are filed by grid row id, not by position, so
 * inserting or removing a row has to release them. MakeDescriptor fixes what is stored and the
 * order in which it is read back.
 */
#include "items/land/uStavebni.h"

#include "decree/annex/uOdstavcePozemku.h"
#include "decree/annex/uUpravyPozemku.h"
#include "decree/annex/uUpravyPozemkuPred2008.h"
#include "decree/annex/uVyberUprav.h"
#include "decree/annex/uZasadyPozemky.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uPredpisy.h"
#include "engine/land/uPozemkyPravidla.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uStavebniRadky.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPoleBunek.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/helpers/uOdstavceDruhuPozemkuWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"
#include "ui/helpers/unVyberUpravWidgets.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// Shared by the constructor and cbOdstavecChange, which gives a column this width back when it is
// shown again.
constexpr int kSirkaCeny = 70;

// The range includes 393/1991 and stops just before 178/1994. It governs both the price column and
// the minimum-price controls in cbOdstavecChange, so moving a bound changes both.
bool Predpis393Az178() {
  return IsDecreeAtLeast(CurrentSection(), kDecree393of1991) && IsDecreeEarlierThan(CurrentSection(), kDecree178of1994);
}

// The minimum-price subsection in the item table: its text and the code of
// its line, -1 for none. A code that no line carries any more selects the
// first line.
TFieldRef KodovyOdstavec(TDescriptorBuilder<TStavebni> &d, const TLayoutEntry &E, TComboBoxV *TStavebni::*Combo) {
  const int Ident = E.Ident;
  // The lambdas copy Ident, E and Combo because they stay in the descriptor after this function
  // has returned. The window itself arrives as w on each call.
  return d.Custom(
      E,
      [=](TStavebni &w) {
        const TComboBoxV &combo = *(w.*Combo);
        const int index = combo.currentIndex();
        DM->IOEngine.WriteText(Ident, combo.currentText());
        DM->IOEngine.WriteInteger(Ident, index >= 0 ? ComboObject(combo, index) : -1);
      },
      [=](TStavebni &w, const TLoadContext &) {
        TComboBoxV &combo = *(w.*Combo);
        const QString text = ReadFieldText(DM->IOEngine, E);
        const int code = ReadFieldInteger(DM->IOEngine, E);
        int index = combo.findText(text, Qt::MatchExactly);
        // A line found by its text counts only if it also carries the stored code; otherwise the
        // code decides. With the five lines of the constructor, text "odst. 3)" and code 2 agree
        // on index 2, while text "odst. 2)" with code 4 ends at "odst. 4) písm. b)".
        if (index < 0 || ComboObject(combo, index) != code)
          index = ComboIndexOfObject(combo, code);
        if (index < 0 && combo.count() > 0)
          index = 0;
        descriptor_detail::SetComboTextAndIndex(combo, text, index);
      },
      [=](TStavebni &w) { descriptor_detail::SampleCombo(*(w.*Combo)); },
      [=](TStavebni &w) { return QList<QObject *>{w.*Combo}; });
}

void VzorekParcel(TStavebni &w) { SampleGridRow(w.TabStav->sgTabulka->Model()); }

void VzorekVypoctu(TStavebni &w) {
  // Row 0 holds the headings, so row 1 is the first plot. The note is filed under that row's id,
  // as in UvolniRadek, and its text and number state the same price of 200.
  w.PoleVypocty[w.TabStav->sgTabulka->GetRowID(1)] = {QStringLiteral("ZC = {B200,00 Kč/m2}"), 200};
}

} // namespace

// Creates, arranges and connects the controls. What depends on the decree, and the paragraph a new
// item starts with, is left to FormCreate and ZmenaVyhlasky.
TStavebni::TStavebni(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Stavební pozemek"), parent) {
  setObjectName(QStringLiteral("Stavebni"));
  resize(632, 560);
  // One entry for each of the 200 grid rows set further down. CenaStavebnihoPodlePoctuObyvatel
  // enlarges the array for a row id beyond its end, and loading resizes it to the grid's row
  // count.
  PoleVypocty.resize(200);
  NeplatnyOdstavec.PrvniBezOdstavce = true;

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  laOdstavec = new QLabel(QStringLiteral("Ocenit podle"));
  cbOdstavec = Vytvor<TComboBoxV>("cbOdstavec");
  btOdstavce = IkonoveTlacitko(this, QStyle::SP_FileDialogDetailedView);
  btOdstavce->setToolTip(QStringLiteral("Stavební pozemek neuvedený v cenové mapě stavebních pozemků"));
  laOdstavecMinimum = new QLabel(QStringLiteral("Minimální cenu\nurčit podle"));
  cbOdstavecMinimum = Vytvor<TComboBoxV>("cbOdstavecMinimum");
  // The subsections carry the codes of the subsection list of building land.
  int kod = 0;
  // The codes follow from the order, 0 to 4, so "odst. 4) písm. a)" is 3. A line inserted in the
  // middle would shift the codes after it away from those in stored items.
  for (const char *polozka : {"odst. 1)", "odst. 2)", "odst. 3)", "odst. 4) písm. a)", "odst. 4) písm. b)"})
    cbOdstavecMinimum->AddObject(QString::fromUtf8(polozka), kod++);
  laMinim = new QLabel(QStringLiteral("Minimální cena"));
  edMinim = Vytvor<TEditV>("edMinim");
  edMinim->setMaximumWidth(110);
  btMinim = IkonoveTlacitko(this, QStyle::SP_FileDialogListView);
  laMinimB = new QLabel(QStringLiteral("Kčs/m2"));
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 4}})
      .Radek(laOdstavec, {{cbOdstavec, 3}, btOdstavce})
      .Radek(laOdstavecMinimum, {{cbOdstavecMinimum, 3}})
      .Radek(laMinim, {edMinim, btMinim, laMinimB})
      .Mrizka()
      ->setColumnStretch(3, 1);

  paTabulka = new QWidget;
  auto *tabulka = new QVBoxLayout(paTabulka);
  tabulka->setContentsMargins(0, 0, 0, 0);
  TabStav = Vytvor<TTabulka>("TabStav", paTabulka);
  tabulka->addWidget(TabStav);
  btCena = new QPushButton(QStringLiteral("..."), TabStav);
  btUpravy1 = new QPushButton(QStringLiteral("%"), TabStav);
  btUpravy2 = new QPushButton(QStringLiteral("%"), TabStav);
  btUpravy3 = new QPushButton(QStringLiteral("%"), TabStav);
  // Narrow, at the right end of the cell, so that the cell's value stays readable.
  for (QPushButton *button : {btCena, btUpravy1, btUpravy2, btUpravy3})
    button->setFixedWidth(22);

  GroupBoxx = new QGroupBox;
  KiBox = new TKiBox;
  KpBox = new TKpBox;
  laPodil = new QLabel(QStringLiteral("Vlastnický podíl"));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(110);
  TRadkyFormulare(GroupBoxx)
      .Radek({{KiBox, 2}})
      .Radek({{KpBox, 2}})
      .Radek(laPodil, {{edPodil, 1, Qt::AlignLeft}})
      .Mrizka()
      ->setColumnStretch(1, 1);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(paTabulka, 1);
  stranka->addWidget(GroupBoxx);

  TStringGridV *grid = TabStav->sgTabulka;
  grid->SetColCount(7);
  grid->SetRowCount(200);
  grid->SetRowHeights(0, 34);
  const char *hlavicky[] = {"Pol.\nčíslo", "Popis",       "ZC\n[Kč/m2]",         "Úprava\n[%]",
                            "Úprava\n[%]", "Úprava\n[%]", "Výměra pozemku\n[m2]"};
  const int sirky[] = {40, 248, kSirkaCeny, kSirkaCeny, kSirkaCeny, kSirkaCeny, 100};
  for (int c = 0; c < 7; ++c) {
    grid->SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
    grid->SetColWidths(c, sirky[c]);
  }
  TabStav->Kontrolni = kSloupecCena;
  TabStav->SetSloupecCelkem(kSloupecVymera);
  TabStav->PridejVyraz(kSloupecCena, QStringLiteral("0.00"), 0, 0, 2);
  for (int c = 3; c <= 5; ++c)
    TabStav->PridejVyraz(c, QStringLiteral("0"), -100, 0, 2);
  TabStav->PridejVyraz(kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  TabStav->PridejPrvek(kSloupecCena, btCena, false, nullptr);
  // Buttons 1 to 3 sit in columns 3 to 5. btUpravyClick counts on this pairing when it writes the
  // total of set N into column N + 2.
  TabStav->PridejPrvek(3, btUpravy1, false, nullptr);
  TabStav->PridejPrvek(4, btUpravy2, false, nullptr);
  TabStav->PridejPrvek(5, btUpravy3, false, nullptr);
  TabStav->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadku(ARow); };
  TabStav->OnVlozitRadekPo = [this](QObject *) { UvolniRadek(); };
  // UvolniRadek asks the grid for the current row's id, so it has to run before the removal, while
  // the departing row still has one to give.
  TabStav->OnOdebratRadekPred = [this](QObject *) { UvolniRadek(); };

  connect(btCena, &QPushButton::clicked, this, Akce([this] { btCenaClick(); }));
  connect(btMinim, &QToolButton::clicked, this, Akce([this] { btMinimClick(); }));
  connect(btOdstavce, &QToolButton::clicked, this, Akce([this] { btOdstavceClick(); }));
  QPushButton *upravy[] = {btUpravy1, btUpravy2, btUpravy3};
  // The lambda takes n by value, so each button keeps its own number. A reference would point to a
  // loop variable that is gone by the time of the click.
  for (int n = 1; n <= 3; ++n)
    connect(upravy[n - 1], &QPushButton::clicked, this, Akce([this, n] { btUpravyClick(n); }));
  // A choice made in the list replaces the paragraph kept from another decree, so that one is
  // dropped first. ZmenaVyhlasky and loading call cbOdstavecChange directly, without Zrus, and so
  // leave the kept paragraph alone.
  cbOdstavec->OnChanged = [this](QObject *) {
    NeplatnyOdstavec.Zrus();
    cbOdstavecChange();
  };
  cbOdstavec->OnDropDown = [this](QObject *) { cbOdstavecDropDown(); };
}

void TStavebni::FormCreate() {
  TMyForm::FormCreate();
  setWindowTitle(IsDecreeEarlierThan(CurrentSection(), kDecree178of1994) ? QStringLiteral("Pozemek")
                                                                         : QStringLiteral("Stavební pozemek"));
  NavrhniNazev();
  PripravPopis(kBuildingLandKind);
  RefillBuildingLandParagraphCombo(*cbOdstavec);
  // A new item starts with the paragraph of code 0. It is set silently so that the OnChanged
  // handler does not run in the middle of the setup; ZmenaVyhlasky at the end lays out the
  // controls for it.
  SetComboIndexSilently(*cbOdstavec, ComboIndexOfObject(*cbOdstavec, 0));
  TabStav->PresunPrvky(1);
  SetEditNumber(edMinim, 2, false, 0);
  KiBox->InitKi();
  KiBox->NastavKi(1.0, QString(), QString(), false);
  KpBox->InitKp(true);
  KpBox->NastavKp(-1);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  // Has to stay last: it works from the paragraph chosen above and decides the final visibility of
  // the boxes that have just been given their starting values.
  ZmenaVyhlasky();
}

int TStavebni::OcenitPodle() const {
  const int index = cbOdstavec->currentIndex();
  return index >= 0 ? ComboObject(*cbOdstavec, index) : -1;
}

void TStavebni::ZmenaVyhlasky() {
  // Read before the refill, which rebuilds the list and with it the current index. PoObnoveni
  // needs to know whether a paragraph was chosen before that.
  const bool bezVolby = cbOdstavec->currentIndex() < 0;
  RefillBuildingLandParagraphCombo(*cbOdstavec);
  NeplatnyOdstavec.PoObnoveni(*cbOdstavec, bezVolby);
  // The minimum price is fixed by one of the subsections after the first three.
  RefillBuildingLandSubsectionCombo(*cbOdstavecMinimum, true);
  KpBox->setVisible(IsDecreeLaterThan(CurrentSection(), kDecree295of1995));
  KpBox->SetVecnaHodnota(IsCostValueSectionActive(CurrentSection()));
  KiBox->setVisible(IsDecreeLaterThan(CurrentSection(), kDecree295of1995));
  // This test is for 540/2002 alone, unlike the open-ended ranges around it, so the choice of a
  // minimum subsection disappears again under a later decree.
  const bool minimum = IsCurrentDecree(CurrentSection(), kDecree540of2002);
  laOdstavecMinimum->setVisible(minimum);
  cbOdstavecMinimum->setVisible(minimum);
  btOdstavce->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree3of2008) ||
                         IsPrinciplesRegimeInForce(CurrentSection()));
  // The refilled list may stand on another paragraph, and even the same one can ask for other
  // columns under the new decree. This call also sets the visibility of KiBox and KpBox again, and
  // its result is the one that stays.
  cbOdstavecChange();
}

void TStavebni::cbOdstavecChange() {
  const int c = OcenitPodle();
  bool cena = true;
  // From 393/1991 until 178/1994 the price column is hidden for codes 3 and up; before 393/1991
  // only codes 0, 1 and 5 show it; from 178/1994 on it is shown for every code. Code 5 thus has
  // the column under the oldest decrees, loses it in the middle range and has it again afterwards.
  if (Predpis393Az178())
    cena = c < 3;
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree393of1991))
    cena = c == 0 || c == 1 || c == 5;
  bool sady[3] = {false, false, false};
  bool ki = false, kp = false, kpUprava = false;
  // One call decides the three adjustment columns and both coefficient boxes from the paragraph
  // and the section. The entries sady[0] to sady[2] stand for columns 3 to 5.
  GetBuildingPlotVariantFields(c, CurrentSection(), sady[0], sady[1], sady[2], ki, kp, kpUprava);

  const bool minimum = Predpis393Az178() && c == 1;
  for (QWidget *w : std::initializer_list<QWidget *>{laMinim, edMinim, btMinim, laMinimB})
    w->setVisible(minimum);

  // Only widths and protection change: the cells of a hidden column keep their values.
  TStringGridV *grid = TabStav->sgTabulka;
  QStringList chranene;
  // A hidden column gets width -1 and its number goes on the protected list. If the price and only
  // the first adjustment set are in use, columns 4 and 5 are hidden and the list holds "4," and
  // "5,".
  for (int col = kSloupecCena; col <= 5; ++col) {
    const bool viditelny = col == kSloupecCena ? cena : sady[col - 3];
    grid->SetColWidths(col, viditelny ? kSirkaCeny : -1);
    if (!viditelny)
      chranene << QString::number(col) + QLatin1Char(',');
  }
  // Set even when the list is empty, which lifts the protection left by the previous paragraph.
  grid->SetProtect(chranene);
  // The buttons lie over the cells, so they are placed again once the widths have changed.
  TabStav->PresunPrvky(TableEditorsRow(grid->Model()));

  KiBox->setVisible(ki);
  KpBox->setVisible(kp);
  KpBox->SetUprava(kpUprava);
}

// Gives the row a base price worked out from the section's population data, together with the note
// explaining it. btCenaClick works on the same column and the same notes.
void TStavebni::InicializaceRadku(int ARow) {
  CenaStavebnihoPodlePoctuObyvatel(*TabStav, kSloupecCena, ARow, PoleVypocty);
}

void TStavebni::UvolniRadek() {
  // Row ids are reused: what the id held must not reach the row that takes it next.
  const int id = TabStav->sgTabulka->GetRowID(TabStav->sgTabulka->Row());
  // A negative id means that nothing can be filed under this row, so there is nothing to release.
  if (id < 0)
    return;
  for (const int sada : kSadyUprav)
    SmazUpravyAktualnihoRadku(*this, *TabStav, sada);
  // The array can be shorter than the id allows, and then no note was kept for the row. Otherwise
  // an empty note replaces the old one; the entry itself stays, because removing it would shift
  // the notes of all higher ids.
  if (id < PoleVypocty.size())
    PoleVypocty[id] = TPoznamka();
}

void TStavebni::btCenaClick() { PickBuildingLandPrice(TabStav->sgTabulka, kSloupecCena, PoleVypocty); }

void TStavebni::btUpravyClick(int N) {
  TPoleUpravy radky;
  // The second argument tells whether the paragraph has code 2, which matters for the first set
  // under the price principles. For N = 2 the rows of the second set are built, stored under
  // kSadyUprav[1] and totalled in column 4.
  UpravyStavebnihoPozemku(N, OcenitPodle() == 2, false, radky);
  // A new item is stored first, so that the list confirmed has a place to stay.
  UpravyAktualnihoRadku(*this, *TabStav, N + 2, kSadyUprav[N - 1], radky);
}

void TStavebni::btMinimClick() {
  TPoleUpravy radky;
  BuildBuildingLandMinimumPriceRows(radky);
  double cena = 0;
  // The field is written only when a row was picked. After a cancelled choice cena is still 0 and
  // the price entered earlier must stay.
  if (PickAdjustment(radky, zuKoeficienty, QStringLiteral("Minimální ceny pozemků"), cena))
    SetEditNumber(edMinim, 2, false, cena);
}

void TStavebni::btOdstavceClick() { ZobrazOdstavceStavebnich(); }

void TStavebni::cbOdstavecDropDown() { FitComboDropDownWidth(*cbOdstavec); }

TItemDescriptor TStavebni::MakeDescriptor() {
  using L = TStavebniRozvrzeni;
  TDescriptorBuilder<TStavebni> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TStavebni::edNazev, {.CopyName = true});
  const TFieldRef tabulka = d.Custom(
      L::Pozemky,
      [](TStavebni &w) {
        WriteGridToTable(DM->IOEngine, kBuildingLandParcelTableIdent, w.TabStav->sgTabulka->Model());
      },
      [](TStavebni &w, const TLoadContext &) {
        ReadGridFromTable(DM->IOEngine, kBuildingLandParcelTableIdent, w.TabStav->sgTabulka->Model(), false);
      },
      VzorekParcel, [](TStavebni &w) { return QList<QObject *>{w.TabStav->sgTabulka}; });
  const TFieldRef vypocty = d.Custom(
      L::Vypocty, [](TStavebni &w) { WriteCellColumn(DM->IOEngine, kRowNotesIdent, 0, w.PoleVypocty); },
      [](TStavebni &w, const TLoadContext &) {
        // The table field is loaded before this one, so the row count is already that of the
        // stored item.
        w.PoleVypocty.resize(w.TabStav->sgTabulka->RowCount());
        ReadCellColumn(DM->IOEngine, kRowNotesIdent, 0, w.PoleVypocty);
      },
      VzorekVypoctu);
  const TStepGroup prvky =
      d.Handler([](TStavebni &w) { w.TabStav->PresunPrvky(TableEditorsRow(w.TabStav->sgTabulka->Model())); });
  const TFieldRef odstavec =
      OdstavecPozemku<TStavebni>(d, L::Odstavec, &TStavebni::cbOdstavec, &TStavebni::NeplatnyOdstavec,
                                 [](TStavebni &w) { descriptor_detail::SampleCombo(*w.cbOdstavec); });
  const TFieldRef minimum = KodovyOdstavec(d, L::OdstavecMinimum, &TStavebni::cbOdstavecMinimum);
  // Runs after the paragraph has been read, so that the columns, the minimum price and the boxes
  // suit the stored paragraph rather than the one the form started with.
  const TStepGroup zmena = d.Handler(&TStavebni::cbOdstavecChange);
  const TFieldRef minim = d.TextNumber(L::Minimum, &TStavebni::edMinim);
  const TStepGroup ki = d.Frame(&TStavebni::KiBox, TKiBox::MakeDescriptor());
  // The Kp box brings its own entries (4253, 4107, 4234, 4343), joined here.
  const TStepGroup kp = d.Frame(&TStavebni::KpBox, TKpBox::MakeDescriptor(true));
  const TFieldRef podil = d.TextNumber(L::Podil, &TStavebni::edPodil);
  const TFieldRef popis = DescriptionField<TStavebni>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                      &TStavebni::PopisPolozky);
  // The rows' adjustment lists, kept by the adjustments dialog.
  for (const TLayoutEntry &upravy : {L::Upravy1, L::Upravy2, L::Upravy3})
    d.KeptByDialog(upravy);
  // The fields are read in this order: the grid before the notes sized by it and before the
  // buttons placed on it, the paragraph before the handler that depends on it. The three
  // adjustment lists are absent here because the dialog keeps them.
  d.LoadOrder({nazev, tabulka, vypocty, prvky, odstavec, minimum, zmena, minim, ki, kp, podil, popis});
  return d.ItemOfClass();
}
