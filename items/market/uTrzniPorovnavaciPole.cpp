// The fields of the market comparison windows: the item's table and the
// active sample's table, and the five members.

#include "items/framework/uTabulka.h"
#include "items/market/frTrzniHodnota.h"
#include "items/market/frTrzniPorovnavaci.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uTrzniRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/document/uKopirovani.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <map>
#include <set>

namespace {

using W = TOknoTrzniPorovnavaci;
using L = TTrzniPorovnaniRozvrzeni;
using LV = TVzorekRozvrzeni;

// Pairs each sample's name with its table id in the window's own sample order, so the selected
// index that Vzorky stores beside the list refers to the same order. With no samples the list is
// empty.
TStringList SeznamVzorku(const W &w) {
  TStringList list;
  for (int i = 0; i < w.PocetVzorku(); ++i)
    list.AddObject(w.NazevVzorku(i), w.IdVzorku(i));
  return list;
}

// The columns follow the samples by their tables' ids. Only when the grid
// knows none of the list's ids (an item whose sample tables were given new
// ids) are they tied again by position.
void SvazSloupceSVzorky(W &w, const TStringList &List) {
  // A negative SloupecVzorku means that no column carries the id. One hit is enough to leave every
  // column as it is: with ids 7 and 9 in the list and a column for 7 alone, the loop returns at 7
  // and 9 stays without a column.
  TStringGridVModel &grid = w.TabulkaFaktory->sgTabulka->Model();
  for (const TStringItem &line : List.Items())
    if (w.SloupecVzorku(line.Object) >= 0)
      return;
  // An empty list also gets here, since the loop finds nothing to match.
  SetSampleColumnValues(grid, List);
}

// The list field in four parts: store, load, filling with example data, and the controls it
// covers. It keeps only names, ids and the selection; the sample's own data is in its separate
// table, handled by NactiVzorek and UlozVzorek.
TFieldRef Vzorky(TDescriptorBuilder<W> &d) {
  return d.Custom(
      L::Vzorky,
      [](W &w) {
        // The selection is saved with the list and is -1 when no sample is selected.
        WriteStringsToTable(DM->IOEngine, L::Vzorky.Ident, SeznamVzorku(w), w.cbNazevVzorku->currentIndex());
      },
      [](W &w, const TLoadContext &) {
        TStringList list;
        // One call delivers both parts: the names and ids go into list, the stored selection is
        // the return value.
        const int vybrany = ReadStringsFromTable(DM->IOEngine, L::Vzorky.Ident, list);
        // Clearing and refilling a combo box changes its current index. The blocker keeps those
        // changes from reaching the handlers while the list is half built; the load steps after
        // this field in MakeDescriptorOf make the sample active instead.
        const QSignalBlocker blocker(w.cbNazevVzorku);
        w.cbNazevVzorku->clear();
        for (const TStringItem &line : list.Items())
          w.cbNazevVzorku->AddObject(line.Text, line.Object);
        // A stored index outside the list becomes -1. With 3 samples 0 to 2 are accepted, while 3
        // gives -1, and NactiVzorek then leaves no sample active. This must follow the filling,
        // because the index has to exist in the combo.
        w.cbNazevVzorku->setCurrentIndex(vybrany >= 0 && vybrany < list.Count() ? vybrany : -1);
        // The factor grid has to be loaded by now, as its column ids are compared here. The load
        // order in MakeDescriptorOf puts the grid before this list.
        SvazSloupceSVzorky(w, list);
      },
      [](W &w) {
        // Two samples with tables as a new sample has them, the second active.
        TVAIOEngine &engine = DM->IOEngine;
        const QSignalBlocker blocker(w.cbNazevVzorku);
        for (const QString &nazev : {QStringLiteral("vzorek 2"), QStringLiteral("vzorek 10")}) {
          int pozice = -1;
          int id = 0;
          // The position and id of the new table come back through the arguments. The window's
          // sample fields are stored before WriteTable is called for that position, and the id
          // becomes the data of the combo entry, which is how the sample is found later.
          engine.CreateTable(pozice, id, w.Clen().DruhVzorku);
          w.PoleVzorku().Store(&w, engine);
          engine.WriteTable(pozice);
          w.cbNazevVzorku->AddObject(nazev, id);
        }
        // With a combo that was empty before, index 1 is "vzorek 10".
        w.cbNazevVzorku->setCurrentIndex(1);
      },
      [](W &w) { return QList<QObject *>{w.cbNazevVzorku}; });
}

// Builds the field for one grid. Grid is a function because the factor grid sits inside another
// control and no pointer to a member of W reaches it. E is captured by value, so the lambdas don't
// depend on the caller's reference. Potom is the window's method that completes the grid after
// each load.
TFieldRef Mrizka(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TStringGridV *(*Grid)(W &), bool SetRows,
                 void (W::*Potom)(), void (*Vzorek)(W &)) {
  return d.Custom(
      E, [E, Grid](W &w) { WriteGridToTable(DM->IOEngine, E.Ident, Grid(w)->Model()); },
      [E, Grid, SetRows, Potom](W &w, const TLoadContext &) {
        // Potom comes after the read, so it works on the loaded cells and not on the former ones.
        ReadGridFromTable(DM->IOEngine, E.Ident, Grid(w)->Model(), SetRows);
        (w.*Potom)();
      },
      Vzorek, [Grid](W &w) { return QList<QObject *>{Grid(w)}; });
}

TStringGridV *Faktory(W &w) { return w.TabulkaFaktory->sgTabulka; }
TStringGridV *Ceny(W &w) { return w.sgCeny; }

// A sample's column pair with a factor of group 3; the prices strip as wide.
void VzorekFaktoru(W &w) {
  // Columns 0 and 1 belong to the factor itself and a sample takes two more, so one sample needs 4
  // columns: 2 for its value and 3 for its reason.
  TStringGridV *g = Faktory(w);
  g->SetColCount(4);
  g->SetCells(2, 0, QStringLiteral("vzorek 2"));
  // The value in row 0 of a sample's first column is the table id, the same cell that
  // ObnovTabulkuVzorku rewrites. The text beside it is only the heading.
  g->SetValues(2, 0, 900002);
  g->SetCells(0, 1, QStringLiteral("3"));
  g->SetValues(0, 1, 2);
  // A cell's text and its number are set separately and have to agree: "12,5" is shown with a
  // decimal comma, 12.5 is the number behind it.
  g->SetCells(2, 1, QStringLiteral("12,5"));
  g->SetValues(2, 1, 12.5);
  g->SetCells(3, 1, QStringLiteral("lepší poloha"));
  w.InicializujFaktory();
}

void VzorekCen(W &w) {
  TStringGridV *g = Ceny(w);
  // The width is taken from the factor grid, so that grid must be filled first. After
  // VzorekFaktoru it has 4 columns and the strip gets 4 as well.
  g->SetColCount(Faktory(w)->ColCount());
  g->SetCells(1, 0, QStringLiteral("Dílčí odhad"));
  g->SetCells(2, 0, QStringLiteral("1 000 Kč"));
  g->SetValues(2, 0, 1000);
  g->SetCells(3, 0, QStringLiteral("zdůvodnění"));
}

// The valued property's frame (Vzorek false) or the sample's, by the member.
template <class R> TStepGroup Ramec(TDescriptorBuilder<W> &d, R *W::*Frame) {
  // R is deduced from the member pointer, so the nested descriptor is always that of the frame's
  // own type.
  return d.Frame(Frame, R::MakeDescriptor());
}

// Chooses the frame by the member's Ramec and by whose data is wanted: rPozemek with Vzorek true
// gives VzorekPozemek, with false Pozemek. Each pair shares one frame type, which the conditional
// expression needs. The flat leaves the switch and uses the last return, which also covers any
// other value.
TStepGroup RamecPole(TDescriptorBuilder<W> &d, const TClenTrzni &Clen, bool Vzorek) {
  switch (Clen.Ramec) {
  case TClenTrzni::rDum:
    return Ramec(d, Vzorek ? &W::VzorekDum : &W::Stavba);
  case TClenTrzni::rPozemek:
    return Ramec(d, Vzorek ? &W::VzorekPozemek : &W::Pozemek);
  case TClenTrzni::rByt:
    break;
  }
  return Ramec(d, Vzorek ? &W::VzorekByt : &W::Byt);
}

// Dates are kept as doubles, and DefaultNumber is passed as the fallback of the read. The example
// value adds the entry's Ident, so two date fields with different Idents get different dates.
TFieldRef Datum(TDescriptorBuilder<W> &d, const TLayoutEntry &E, TDateTime W::*Field) {
  return d.Custom(
      E, [E, Field](W &w) { DM->IOEngine.WriteDouble(E.Ident, w.*Field); },
      [E, Field](W &w, const TLoadContext &) { w.*Field = DM->IOEngine.ReadDouble(E.Ident, E.DefaultNumber); },
      [E, Field](W &w) { w.*Field = 46000.5 + E.Ident; });
}

// The source: its text and the code of its entry, -1 for a typed one (0 is
// the property register).
TFieldRef Zdroj(TDescriptorBuilder<W> &d) {
  return d.Custom(
      LV::Zdroj,
      [](W &w) {
        const int index = w.cbIdentifikace->currentIndex();
        DM->IOEngine.WriteText(LV::Zdroj.Ident, w.cbIdentifikace->currentText());
        // Text and code go under the same Ident, one as text and one as an integer. A typed source
        // has index -1 and no entry to ask for its code, hence the test before Objects.
        DM->IOEngine.WriteInteger(LV::Zdroj.Ident, index >= 0 ? w.cbIdentifikace->Objects(index) : -1);
      },
      [](W &w, const TLoadContext &) {
        const int kod = DM->IOEngine.ReadInteger(LV::Zdroj.Ident, LV::Zdroj.DefaultInteger);
        const QString text = DM->IOEngine.ReadText(LV::Zdroj.Ident, QString::fromUtf8(LV::Zdroj.DefaultText));
        const QSignalBlocker blocker(w.cbIdentifikace);
        // findData gives -1 for a code that isn't in the list, which leaves no entry selected. The
        // text is set afterwards because changing the index of an editable combo replaces its
        // text; the stored wording thus wins over the entry's caption.
        w.cbIdentifikace->setCurrentIndex(w.cbIdentifikace->findData(kod));
        w.cbIdentifikace->setEditText(text);
        // Called directly, as the blocker holds back the combo's signals.
        w.cbIdentifikaceChange(false);
      },
      [](W &w) {
        const QSignalBlocker blocker(w.cbIdentifikace);
        // On an empty combo this is index -1, no selection.
        w.cbIdentifikace->setCurrentIndex(w.cbIdentifikace->count() - 1);
      },
      [](W &w) { return QList<QObject *>{w.cbIdentifikace}; });
}

} // namespace

// Returns the fields of a sample's table, built once for each member and then reused. The key is
// the address of Clen, not its content, so callers must pass the long-lived constants below; a
// temporary copy would add an entry of its own. The returned reference stays valid, since later
// insertions don't move the elements of a std::map.
const TFieldDescriptor &TOknoTrzniPorovnavaci::PoleVzorku(const TClenTrzni &Clen) {
  static std::map<const TClenTrzni *, TFieldDescriptor> pole;
  const auto it = pole.find(&Clen);
  if (it != pole.end())
    return it->second;
  TDescriptorBuilder<W> d;
  d.Custom(
      LV::ZpracovaniPovoleno,
      [](W &w) { DM->IOEngine.WriteBoolean(LV::ZpracovaniPovoleno.Ident, w.ZpracovaniPovoleno); },
      [](W &w, const TLoadContext &) {
        // The layout holds the default as an integer, so any nonzero number means true.
        w.ZpracovaniPovoleno =
            DM->IOEngine.ReadBoolean(LV::ZpracovaniPovoleno.Ident, LV::ZpracovaniPovoleno.DefaultInteger != 0);
      },
      [](W &w) { w.ZpracovaniPovoleno = true; });
  d.StringField(LV::WWWDBID, &W::WWWDBIDVzorek);
  d.StringField(LV::Identifikace, &W::IdentifikaceVzorku);
  Datum(d, LV::Datum, &W::DatumVzorku);
  // The set of fields depends on the member here and in the frame below, which is why one
  // descriptor can't serve all of them.
  if (Clen.DatumProdeje)
    Datum(d, LV::DatumProdeje, &W::DatumProdeje);
  d.Text(LV::Nazev, &W::edNazevVzorku);
  Zdroj(d);
  d.Text(LV::TypCeny, &W::edTypCeny);
  d.TextNumber(LV::Cena, &W::edNabidkovaCena);
  d.TextNumber(LV::Uprava, &W::edUprava);
  d.TextIndex(LV::Vaha, &W::cbVaha);
  d.StringField(LV::KomentarVahy, &W::KomentarVahy);
  RamecPole(d, Clen, true);
  DescriptionField<W>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &W::PopisVzorku);
  // The search above found nothing, so emplace inserts and first points to the new entry.
  return pole.emplace(&Clen, d.Fields()).first->second;
}

// Describes the item's own table and the order of loading. Fields are declared in one order and
// loaded in another, given by poradi; the steps that depend on earlier ones, such as tying columns
// to samples, rely on that second order.
TItemDescriptor TOknoTrzniPorovnavaci::MakeDescriptorOf(const TClenTrzni &Clen) {
  TDescriptorBuilder<W> d;
  const TFieldRef nazev = d.Text(L::Nazev, &W::edNazev, {.CopyName = true});
  const TStepGroup hodnota = d.Frame(&W::TrzniHodnota, TTrzniHodnota::MakeDescriptor(false));
  const TFieldRef podil = d.TextNumber(L::Podil, &W::edPodil);
  const TStepGroup objekt = RamecPole(d, Clen, false);
  const TFieldRef faktory = Mrizka(d, L::Faktory, Faktory, true, &W::InicializujFaktory, VzorekFaktoru);
  // The row for the editors is computed from the factor grid, so this step stands after the grid's
  // load in poradi.
  const TStepGroup editory =
      d.Handler([](W &w) { w.TabulkaFaktory->PresunPrvky(TableEditorsRow(w.TabulkaFaktory->sgTabulka->Model())); });
  const TFieldRef ceny = Mrizka(d, L::Ceny, Ceny, false, &W::InicializujCeny, VzorekCen);
  // The value frame and the share are declared early but loaded after both grids, so
  // InicializujFaktory and InicializujCeny have already run when they are read.
  std::vector<TLoadItem> poradi = {nazev, objekt, faktory, editory, ceny, hodnota, podil};
  if (!Clen.Najem)
    poradi.push_back(d.Checked(L::Podrobne, &W::cbPodrobne));
  poradi.push_back(DescriptionField<W>(d, L::Popis, L::PopisFotografie, &W::PopisPolozky));
  poradi.push_back(Vzorky(d));
  // Only the land member has this field; for the others it is neither stored nor loaded.
  if (Clen.Ramec == TClenTrzni::rPozemek)
    poradi.push_back(d.Custom(
        L::IdFaktoru, [](W &w) { DM->IOEngine.WriteInteger(L::IdFaktoru.Ident, w.FIDFaktoru); },
        [](W &w, const TLoadContext &) {
          w.FIDFaktoru = DM->IOEngine.ReadInteger(L::IdFaktoru.Ident, L::IdFaktoru.DefaultInteger);
        },
        [](W &w) { w.FIDFaktoru = 1; }));
  // The active sample from its own table, then the controls that follow it.
  poradi.push_back(d.Handler([](W &w, const TLoadContext &c) { w.NactiVzorek(c); }));
  // Runs last, when the sample's name and other fields are in the controls. The combo was filled
  // with its signals blocked, so the active sample and the change of its name are announced here
  // by direct calls; -1 stands for no sample.
  poradi.push_back(d.Handler([](W &w) {
    const int index = w.cbNazevVzorku->currentIndex();
    w.SetAktivniVzorek(index >= 0 ? w.IdVzorku(index) : -1);
    w.edNazevVzorkuChange();
  }));
  d.LoadOrder(std::span<const TLoadItem>(poradi));
  // The active sample's table is written after the item's.
  d.AfterStore([](W &w) { w.UlozVzorek(); });
  // All the members are described through the same window type W, so the class name has to come
  // from Clen.
  return d.ItemOfClass(Clen.Trida);
}

// Writes the controls into the table of the active sample, known by FAktivniVzorek and not by the
// combo's selection. Without an active sample nothing is written. If the table is missing, a
// sample still on the list gets a new one, and a sample no longer there is dropped.
void TOknoTrzniPorovnavaci::UlozVzorek() {
  if (FAktivniVzorek < 0)
    return;
  TVAIOEngine &engine = DM->IOEngine;
  int pozice = engine.FindTableByID(FAktivniVzorek);
  if (pozice < 0) {
    // A sample taken off the list leaves with its table.
    if (cbNazevVzorku->findData(FAktivniVzorek) < 0)
      return;
    pozice = ObnovTabulkuVzorku();
  }
  // The table is opened before the fields are stored and written only after them, so WriteTable
  // gets the complete sample.
  OpenOrCreateItemTable(*this, pozice, FClen.DruhVzorku);
  PoleVzorku(FClen).Store(this, engine);
  engine.WriteTable(pozice);
}

// Makes a new table for the active sample and switches each place in the window that holds its id.
// If id 7 is replaced by 12, the combo entry, the heading of the column pair and FAktivniVzorek
// all go from 7 to 12. One left at 7 would no longer match the others. The new position is
// returned for UlozVzorek to fill.
int TOknoTrzniPorovnavaci::ObnovTabulkuVzorku() {
  // The table went while the window was open (another window removed it):
  // what the controls hold goes into a new one rather than nowhere.
  TVAIOEngine &engine = DM->IOEngine;
  const int stare = FAktivniVzorek;
  // The item's id is taken before the new table is made, because that can change the positions of
  // tables. The id then serves to find the item's position again.
  const int polozka = engine.ReadTableID(PoziceVSouboru());
  int nove = 0;
  const int pozice = RecreateSampleTable(PoziceVSouboru(), stare, FClen.DruhVzorku, nove);
  SetPoziceVSouboru(engine.FindTableByID(polozka));
  const int index = cbNazevVzorku->findData(stare);
  if (index >= 0)
    cbNazevVzorku->setItemData(index, nove);
  // The column is looked up by the old id, so this must come before the heading gets the new one.
  // A sample without a column is passed over.
  const int sloupec = SloupecVzorku(stare);
  if (sloupec >= 0)
    TabulkaFaktory->sgTabulka->SetValues(sloupec, 0, nove);
  FAktivniVzorek = nove;
  ShowMessageDlg(QStringLiteral("Data vzorku \"%1\" nebyla v dokumentu nalezena. Vzorek byl uložen znovu z údajů "
                                "okna, zkontrolujte je prosím.")
                     .arg(index >= 0 ? cbNazevVzorku->itemText(index) : QString()),
                 mtWarning, MsgButtons({mbOK}));
  return pozice;
}

// Loads the sample selected in the combo from its own table. The active id is cleared first, so
// with no selection the previous sample doesn't remain active.
void TOknoTrzniPorovnavaci::NactiVzorek(const TLoadContext &Context) {
  FAktivniVzorek = -1;
  const int index = cbNazevVzorku->currentIndex();
  if (index < 0)
    return;
  // Set before the table is looked up, so the id stays active even if the table isn't found; the
  // sample's controls then keep what they held.
  FAktivniVzorek = IdVzorku(index);
  TVAIOEngine &engine = DM->IOEngine;
  const int pozice = engine.FindTableByID(FAktivniVzorek);
  if (pozice < 0)
    return;
  int id = 0, dalsi = 0;
  engine.OpenTable(pozice, id, dalsi);
  // The context is copied because the sample's fields need the position of their own table, while
  // the caller's context must go on pointing to the item.
  TLoadContext vzorek = Context;
  vzorek.Position = pozice;
  PoleVzorku(FClen).Load(this, engine, vzorek);
}

// ---------------------------------------------------------------- the members

namespace {

// The values are matched to the fields of TClenTrzni by position, so a field added or moved there
// has to be followed in all these constants. With rDum the window uses Stavba for the valued
// property and VzorekDum for the sample.
const TClenTrzni kStavbaTrzni = {"TStavbaTrzniPorovnavaci",
                                 kMarketRealEstateKind,
                                 kMarketRealEstateSampleKind,
                                 TClenTrzni::rDum,
                                 false,
                                 "Pozemek zhodnocený stavbou - porovnávací metoda",
                                 "Ocenění stavby",
                                 "Stavba - porovnávací metoda",
                                 "Popis oceňované stavby",
                                 dnDum,
                                 "Charakteristika a výměry oceňované stavby",
                                 "Pozemky oceňované stavby",
                                 "Charakteristika a výměry vzorku",
                                 "Pozemky vzorku",
                                 341,
                                 1,
                                 "Odhad tržní hodnoty",
                                 "Nabídková cena",
                                 true,
                                 "Načíst data vzorku",
                                 "Další vzorek",
                                 "Předchozí vzorek"};

// rPozemek selects the land frames and also adds the IdFaktoru field in MakeDescriptorOf. The two
// captions for plots are null, as land has no separate plots to show.
const TClenTrzni kPozemekTrzni = {"TPozemekTrzniPorovnavaci",
                                  kMarketLandKind,
                                  kMarketLandSampleKind,
                                  TClenTrzni::rPozemek,
                                  false,
                                  "Pozemek nezastavěný - porovnávací metoda",
                                  "Ocenění pozemku",
                                  "Pozemek - porovnávací metoda",
                                  "Popis oceňovaného pozemku",
                                  dnPozemek,
                                  "Charakteristika a výměra oceňovaného pozemku",
                                  nullptr,
                                  "Charakteristika a výměra vzorku",
                                  nullptr,
                                  401,
                                  1,
                                  "Odhad tržní hodnoty",
                                  "Nabídková cena",
                                  true,
                                  "Načíst z Internetu",
                                  "Následující vzorek",
                                  "Předcházející vzorek"};

// rByt leads to the last return of RamecPole, the flat frames Byt and VzorekByt.
const TClenTrzni kBytTrzni = {"TBytTrzniPorovnavaci",
                              kMarketFlatKind,
                              kMarketFlatSampleKind,
                              TClenTrzni::rByt,
                              false,
                              "Byt - porovnávací metoda",
                              "Ocenění bytu",
                              "Byt - porovnávací metoda",
                              "Popis oceňovaného bytu",
                              dnByt,
                              "Charakteristika a výměra oceňovaného bytu",
                              nullptr,
                              "Charakteristika a výměra vzorku",
                              nullptr,
                              366,
                              1,
                              "Odhad tržní hodnoty",
                              "Nabídková cena",
                              true,
                              "Načíst z Internetu",
                              "Následující vzorek",
                              "Předcházející vzorek"};

// Uses the same flat frames as kBytTrzni but its own item and sample kinds, so rents and prices
// are kept apart in the document. The line break inside the caption of the estimate splits it into
// two lines.
const TClenTrzni kBytNajemne = {"TBytObvykleNajemne",
                                kUsualRentFlatKind,
                                kUsualRentFlatSampleKind,
                                TClenTrzni::rByt,
                                true,
                                "Byt - obvyklé nájemné",
                                nullptr,
                                "Byt - obvyklé nájemné",
                                "Popis bytu",
                                dnByt,
                                "Charakteristika a výměry oceňovaného bytu",
                                nullptr,
                                "Charakteristika a výměry vzorku",
                                nullptr,
                                366,
                                2,
                                "Odhad obvyklého\nnájemného",
                                "Nabídkové nájemné",
                                false,
                                "Načíst z Internetu",
                                "Následující vzorek",
                                "Předcházející vzorek"};

// Shares the building frames with kStavbaTrzni, yet the captions for plots are null here.
const TClenTrzni kStavbaNajemne = {"TStavbaObvykleNajemne",
                                   kUsualRentRealEstateKind,
                                   kUsualRentRealEstateSampleKind,
                                   TClenTrzni::rDum,
                                   true,
                                   "Pozemek zhodnocený stavbou - obvyklé nájemné",
                                   nullptr,
                                   "Stavba - obvyké nájemné",
                                   "Popis stavby",
                                   dnDum,
                                   "Charakteristika a výměry oceňované stavby",
                                   nullptr,
                                   "Charakteristika a výměry vzorku",
                                   nullptr,
                                   341,
                                   2,
                                   "Odhad hodnoty\nobvyklého nájemného",
                                   "Nabídková cena",
                                   true,
                                   "Načíst z Internetu",
                                   "Následující vzorek",
                                   "Předcházející vzorek"};

} // namespace

// The constructor and MakeDescriptor must pass the same constant: the window handles its sample by
// the one it was constructed with, the item's fields follow the other. The same holds for the four
// pairs below.
TStavbaTrzniPorovnavaci::TStavbaTrzniPorovnavaci(QWidget *parent) : TOknoTrzniPorovnavaci(kStavbaTrzni, parent) {}
TItemDescriptor TStavbaTrzniPorovnavaci::MakeDescriptor() { return MakeDescriptorOf(kStavbaTrzni); }

TPozemekTrzniPorovnavaci::TPozemekTrzniPorovnavaci(QWidget *parent) : TOknoTrzniPorovnavaci(kPozemekTrzni, parent) {}
TItemDescriptor TPozemekTrzniPorovnavaci::MakeDescriptor() { return MakeDescriptorOf(kPozemekTrzni); }

TBytTrzniPorovnavaci::TBytTrzniPorovnavaci(QWidget *parent) : TOknoTrzniPorovnavaci(kBytTrzni, parent) {}
TItemDescriptor TBytTrzniPorovnavaci::MakeDescriptor() { return MakeDescriptorOf(kBytTrzni); }

TBytObvykleNajemne::TBytObvykleNajemne(QWidget *parent) : TOknoTrzniPorovnavaci(kBytNajemne, parent) {}
TItemDescriptor TBytObvykleNajemne::MakeDescriptor() { return MakeDescriptorOf(kBytNajemne); }

TStavbaObvykleNajemne::TStavbaObvykleNajemne(QWidget *parent) : TOknoTrzniPorovnavaci(kStavbaNajemne, parent) {}
TItemDescriptor TStavbaObvykleNajemne::MakeDescriptor() { return MakeDescriptorOf(kStavbaNajemne); }
