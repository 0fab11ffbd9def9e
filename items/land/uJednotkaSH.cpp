/*
 * Runs the window of a unit valued by guideline values, where the rows of the floor area grid
 * decide what else is shown. Prostory reads from the grid which kinds of space have an area;
 * ViditelnostKomponent turns that into visible pages, and ZmenaPolohy into the price lookups whose
 * failures are listed as missing prices. Changes of a row's kind, of the grid and of the current
 * page lead back to ViditelnostKomponent. The band tables are driven through kParametry, which
 * FormCreate, the clipboard text and the descriptor walk in the same order.
 */
#include "items/land/uJednotkaSH.h"

#include "decree/uPasmaSmernychHodnot.h"
#include "decree/uSmerneHodnoty.h"
#include "engine/land/uSmernaHodnotaStavby.h"
#include "items/frames/frChybejiciData.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleTabulkyPozemku.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using J = TJednotkaSHRozvrzeni;

// The kinds of space in the order of the column editor.
constexpr std::pair<const char *, int> kDruhy[] = {{"byt", J::kByt},
                                                   {"nebytový prostor garáže", J::kGaraz},
                                                   {"nebytový prostor sklepa", J::kSklep},
                                                   {"nebytový prostor komory", J::kKomora},
                                                   {"pozemek", J::kPozemek}};

// The band table of each kind of space and the kind it is built for.
struct TParametry {
  // A pointer to member and not to a table, so that one constant list serves whichever window is
  // passed in.
  TTabulkaPorovnavaci *TJednotkaSH::*Tabulka;
  const TLayoutEntry &Pole;
  int Druh;
};
// The box room has no entry because it shares the cellar's table, and the plot has no bands. The
// load order at the end of MakeDescriptor picks the three entries by position, so adding or
// removing one means changing it too.
const TParametry kParametry[] = {
    {&TJednotkaSH::TabulkaParametryBytu, J::ParametryBytu, J::kByt},
    {&TJednotkaSH::TabulkaParametryGaraze, J::ParametryGaraze, J::kGaraz},
    {&TJednotkaSH::TabulkaParametrySklepu, J::ParametrySklepu, J::kSklep},
};

// Rebuilds the table's rows for a kind of space and marks the table with that kind. It is used for
// a new item and again before stored choices are read, so the rows are those of the kind in both
// cases.
void Pasma(TTabulkaPorovnavaci &Tabulka, int Druh) {
  TPolePorovnavaci pole;
  BuildGuidelineUnitTypeBands(Druh, pole);
  Tabulka.Init(pole);
  Tabulka.InitTableID = Druh;
  Tabulka.TableID = Druh;
}

// The band choice of the table's first row.
TComboBoxV *PrvniPasmo(const TTabulkaPorovnavaci &Tabulka) {
  // Null for a table without rows, which the callers test before they touch the combo.
  return Tabulka.Vstupy.empty() ? nullptr : Tabulka.Vstupy.front().ComboBox;
}

} // namespace

TJednotkaSH::TJednotkaSH(QWidget *parent) : TOknoSH(QStringLiteral("Jednotka"), parent) {
  setObjectName(QStringLiteral("JednotkaSH"));
  resize(632, 600);

  TRadkyFormulare radky(GroupBox1);
  RadkyPolohy(radky);
  radky.Radek(QStringLiteral("Stáří stavby/\nstavba z roku"), {edStari}).Mrizka()->setColumnStretch(2, 1);

  PodlahovaPlocha = Vytvor<TTabulka>("PodlahovaPlocha");
  cbDruh = Vytvor<TComboBoxV>("cbDruh");
  auto *popisTabulky = new QLabel(QStringLiteral(
      "Podlahová plocha bytu a nebytového prostoru / výměra spoluvlastnického podílu na pozemku k jednotce"));
  popisTabulky->setWordWrap(true);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox3);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(popisTabulky);
  stranka->addWidget(PodlahovaPlocha, 1);
  // Below the fields, so that it moves none of them when it comes or goes.
  stranka->addWidget(ChybejiciCena);

  TStringGridV *grid = PodlahovaPlocha->sgTabulka;
  grid->SetColCount(J::kPocetSloupcu);
  grid->SetRowCount(20);
  grid->SetRowHeights(0, 34);
  // The loop reads both arrays by column, so they must have kPocetSloupcu entries in the order of
  // the layout's columns.
  const char *hlavicky[] = {"Druh stavby / pozemek", "Popis", "Výměry [m2]", "= [m2]"};
  const int sirky[] = {150, 150, 193, 89};
  for (int c = 0; c < J::kPocetSloupcu; ++c) {
    grid->SetCells(c, 0, QString::fromUtf8(hlavicky[c]));
    grid->SetColWidths(c, sirky[c]);
  }
  // The area column is the result of the expression column beside it, so it is protected from
  // typing; the expression 3*4 gives an area of 12.
  grid->SetProtect({QString::number(J::kSloupecPlocha) + QLatin1Char(',')});
  PodlahovaPlocha->Kontrolni = J::kSloupecPlocha;
  // The frame keeps the handler set before the editor is added.
  cbDruh->OnChanged = [this](QObject *) { cbDruhChanged(); };
  PodlahovaPlocha->PridejPrvek(J::kSloupecDruh, cbDruh, true, nullptr);
  PodlahovaPlocha->PridejVyraz2(J::kSloupecVyraz, J::kSloupecPlocha, QStringLiteral("0.00"), 0, 0, 2);
  // The removed row may have been the last of its kind of space, in which case the pages of that
  // kind have to go.
  PodlahovaPlocha->OnOdebratRadekPo = [this](QObject *) { ViditelnostKomponent(); };
  // A row's area decides whether its kind of space counts.
  PodlahovaPlocha->OnZmenaTabulky = [this](QObject *) { ViditelnostKomponent(); };

  tsIndex = PridejStranku("tsIndex", QStringLiteral("Index cenového porovnání"));
  pcParametry = Vytvor<TPageControlV>("pcParametry");
  (new QVBoxLayout(tsIndex))->addWidget(pcParametry);
  // Makes one page with its band table and returns the two in the order the std::tie calls below
  // unpack them.
  const auto parametry = [this](const char *Name, const char *Titulek, const char *Tabulka) {
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(Name));
    auto *tabulka = Vytvor<TTabulkaPorovnavaci>(Tabulka);
    (new QVBoxLayout(page))->addWidget(tabulka);
    pcParametry->addTab(page, QString::fromUtf8(Titulek));
    return std::pair{page, tabulka};
  };
  std::tie(tsParametryBytu, TabulkaParametryBytu) =
      parametry("tsParametryBytu", "Stavebně technické parametry bytu", "TabulkaParametryBytu");
  std::tie(tsParametryGaraze, TabulkaParametryGaraze) =
      parametry("tsParametryGaraze", "Stavebně technické parametry garáže", "TabulkaParametryGaraze");
  std::tie(tsParametrySklepa, TabulkaParametrySklepu) =
      parametry("tsParametrySklepa", "Stavebně technické parametry sklepa a komory", "TabulkaParametrySklepu");
  VytvorPopisPasem();
  VytvorPozemek("tsPozemekKJednotce", QStringLiteral("Pozemek k jednotce"));
  // A second name for the page the base class made, not a page of its own.
  tsPozemekKJednotce = tsPozemek;
  // Connected last, because adding pages can change the current one and the handler reads page
  // pointers that are set by the lines above.
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] { ViditelnostKomponent(); });
}

void TJednotkaSH::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopisy(kGuidelineUnitKind);
  for (const auto &[text, druh] : kDruhy)
    cbDruh->AddObject(QString::fromUtf8(text), druh);
  SetComboIndexSilently(*cbDruh, 0);
  for (const TParametry &p : kParametry)
    Pasma(*(this->*p.Tabulka), p.Druh);
  // The cellar table serves the cellar and the box room alike.
  if (TComboBoxV *sklep = PrvniPasmo(*TabulkaParametrySklepu)) {
    // The silent choice does not reach the table by itself, so its change handler is called by
    // hand.
    SetComboIndexSilently(*sklep, 1);
    TabulkaParametrySklepu->cbP1Change(sklep);
  }
  PodlahovaPlocha->PresunPrvky(1);
  PripravPozemek();
  // The ZmenaPolohy inside this call runs before the location lists are filled, so it is called
  // again below, once a location has been recommended.
  ViditelnostKomponent();
  NaplnPolohy();
  DoporucPolohu();
  ZmenaPolohy();
  ZmenaVyhlasky();
}

void TJednotkaSH::NaplnPolohy() { FillGuidelineUnitLocationItems(*cbPolohaA, *cbPolohaB); }

// Works out the kinds of space from the rows and not from the editor combo. A row counts when its
// area cell has text: a flat with 62.5 and a cellar with an empty area give Byt alone.
TJednotkaSH::TProstory TJednotkaSH::Prostory() const {
  TProstory p;
  const TStringGridV *grid = PodlahovaPlocha->sgTabulka;
  for (int r = 1; r < grid->RowCount(); ++r) {
    if (grid->Cells(J::kSloupecPlocha, r).isEmpty())
      continue;
    switch (int(grid->Values(J::kSloupecDruh, r))) {
    case J::kByt:
      p.Byt = true;
      break;
    case J::kGaraz:
      p.Garaz = true;
      break;
    case J::kPozemek:
      p.Pozemek = true;
      break;
    // The cellar and the box room both land here, as they share a table and a page; so does any
    // other code a row may hold.
    default:
      p.Sklep = true;
      break;
    }
  }
  return p;
}

void TJednotkaSH::ZamkniDruhProstoru() {
  for (TTabulkaPorovnavaci *t : {TabulkaParametryGaraze, TabulkaParametrySklepu})
    if (TComboBoxV *prvni = PrvniPasmo(*t))
      prvni->setEnabled(false);
}

// Brings all pages into line with the rows. Hiding the current page makes the tab widget choose
// another, which can enter this method again through currentChanged; the rows are the same then,
// so the inner pass sets the same pages.
void TJednotkaSH::ViditelnostKomponent() {
  const TProstory p = Prostory();
  // The plot does not count here: an item with plot rows alone has neither the index page nor the
  // page describing the bands.
  const bool index = p.Byt || p.Garaz || p.Sklep;
  PageControl1->setTabVisible(PageControl1->indexOf(tsIndex), index);
  PageControl1->setTabVisible(PageControl1->indexOf(tsPopisPasem), index);
  pcParametry->setTabVisible(pcParametry->indexOf(tsParametryBytu), p.Byt);
  pcParametry->setTabVisible(pcParametry->indexOf(tsParametryGaraze), p.Garaz);
  pcParametry->setTabVisible(pcParametry->indexOf(tsParametrySklepa), p.Sklep);
  PageControl1->setTabVisible(PageControl1->indexOf(tsPozemekKJednotce), p.Pozemek);
  ZamkniDruhProstoru();
  ViditelnostPozemku();
  // The kinds of space also decide which unit prices are needed, so the missing prices are looked
  // up anew.
  ZmenaPolohy();
}

void TJednotkaSH::cbDruhChanged() {
  // The frame takes the choice first, because Prostory reads the kind from the grid; the other way
  // round the pages would follow the previous kind.
  PodlahovaPlocha->ComboChange(cbDruh);
  ViditelnostKomponent();
}

void TJednotkaSH::ZmenaPolohy() {
  // Cleared before the early return, so messages for an earlier place do not stay when no place is
  // chosen.
  ChybejiciCena->Vymaz();
  const int region = cbPolohaA->currentIndex();
  const int location = cbPolohaB->currentIndex();
  if (region < 0 || location < 0)
    return;
  const TProstory p = Prostory();
  // The lookup is made for its exception alone: the value is dropped, and a failure becomes one
  // line in the list of missing prices. Catching it here lets the garage be checked even when the
  // flat's price is missing.
  const auto over = [this](int Region, int Location, int Druh) {
    try {
      RequireGuidelineUnitUnitValue(Region, Location, Druh);
    } catch (const Exception &e) {
      ChybejiciCena->Pridej(e.Message());
    }
  };
  // Without a row yet the unit is taken for a flat.
  if (p.Byt || p.Sklep || !p.Garaz)
    over(region, location, J::kByt);
  // The garage is priced by a region and location of its own, derived from the chosen region and
  // the current section. A flat with a garage gets both lookups, a garage alone just this one.
  if (p.Garaz) {
    int garazA = 0, garazB = 0;
    GuidelineGaragePlace(region, CurrentSection(), garazA, garazB);
    over(garazA, garazB, J::kGaraz);
  }
}

// Puts together the tab title and band text of the three tables, hidden pages included, and pastes
// them into the description of the bands.
void TJednotkaSH::meNazvyPasemClick() {
  QStringList casti;
  for (const TParametry &p : kParametry) {
    const TTabulkaPorovnavaci *t = this->*p.Tabulka;
    // The page's layout made the page the parent of the table, which is how the tab title is found
    // from the table.
    QWidget *page = t->parentWidget();
    casti << pcParametry->tabText(pcParametry->indexOf(page)) + QStringLiteral("\r\n") + t->Znaky;
  }
  // The text travels by the clipboard, so whatever the user had copied before is replaced.
  QApplication::clipboard()->setText(casti.join(QStringLiteral("\r\n\r\n")));
  PopisPasma->edPopis->paste();
}

TItemDescriptor TJednotkaSH::MakeDescriptor() {
  using W = TJednotkaSH;
  TDescriptorBuilder<W> d;
  TPoleSH<W> p;
  PoleSHNazev(d, p);
  // The kind of space of the sample's row, so that placing the editor over
  // it after the load keeps the stored choice.
  constexpr int kVzorovyDruh = 2;
  const TFieldRef druh = d.Custom(
      J::Druh,
      [](W &w) {
        // Text and index go under the same identifier and are read back as a pair. The index is
        // the position in the combo, while the codes of kDruhy are kept in the grid's rows.
        DM->IOEngine.WriteText(J::Druh.Ident, w.cbDruh->currentText());
        DM->IOEngine.WriteInteger(J::Druh.Ident, w.cbDruh->currentIndex());
      },
      [](W &w, const TLoadContext &) {
        descriptor_detail::SetComboTextAndIndex(*w.cbDruh, ReadFieldText(DM->IOEngine, J::Druh),
                                                ReadFieldInteger(DM->IOEngine, J::Druh));
      },
      [](W &w) { SetComboIndexSilently(*w.cbDruh, kVzorovyDruh); }, [](W &w) { return QList<QObject *>{w.cbDruh}; });
  PoleSHPoloha(d, p);
  const TFieldRef plocha = TabulkaField<W>(d, J::Plocha, &W::PodlahovaPlocha, [](W &w) {
    // The sample row gets both the text and the code of the cellar, since Prostory goes by the
    // code and the user sees the text.
    TStringGridV *grid = w.PodlahovaPlocha->sgTabulka;
    SampleGridRow(grid->Model());
    grid->SetCells(J::kSloupecDruh, 1, QString::fromUtf8(kDruhy[kVzorovyDruh].first));
    grid->SetValues(J::kSloupecDruh, 1, kDruhy[kVzorovyDruh].second);
  });
  PoleSHPodil(d, p);
  std::vector<TFieldRef> tabulky;
  for (const TParametry &t : kParametry) {
    const TFieldDescriptor pole = ComparisonTableFields(t.Pole.Ident);
    // This refers into pole, which lives for one pass of the loop, so the lambdas below take
    // copies of its Sample and Controls.
    const TFieldEntry &vzor = pole.Entries().front();
    tabulky.push_back(d.Custom(
        t.Pole, [t](W &w) { WriteComparisonTable(t.Pole.Ident, *(w.*t.Tabulka)); },
        [t](W &w, const TLoadContext &) {
          // Each table is that of its kind of space, whatever id it was
          // stored with, as the valuation reads it.
          Pasma(*(w.*t.Tabulka), t.Druh);
          // The choices are read onto rows that must already exist, hence after Pasma.
          ReadComparisonTable(t.Pole.Ident, *(w.*t.Tabulka));
          (w.*t.Tabulka)->TableID = t.Druh;
        },
        [t, s = vzor.Sample](W &w) { s(w.*t.Tabulka); }, [t, c = vzor.Controls](W &w) { return c(w.*t.Tabulka); }));
  }
  PoleSHPozemek(d, p);
  d.LoadOrder({p.Nazev,  druh,       p.PolohaA,  p.Polohy,      p.PolohaB, p.Stari,      plocha,
               p.Podil,  tabulky[0], tabulky[1], tabulky[2],    p.Popis,   p.PopisPasma, p.Koeficienty,
               p.Vymera, p.Mapa,     p.CenaMapy, p.Nezastaveny, p.Odkazy,  p.Celek,      p.Viditelnost});
  return d.ItemOfClass();
}
