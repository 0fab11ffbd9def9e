/*
 * Edits parcels priced by soil code. A code finds its price in Ceny, an asterisk takes the
 * section's average instead, and a row's adjustments are totalled into one column. NactiData fills
 * Ceny according to the section and the cbTab2 box, and the code editor and the price checks work
 * from that list. While the item has no position in the file, adjustment lists wait in
 * FOdlozeneUpravy by row id until the first store writes them out. MakeDescriptor ties the fields
 * to storage and fixes the order in which they load.
 */
#include "items/land/uZemedelsky.h"

#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "items/land/uZemedelskaTabulka.h"

#include "decree/annex/uUpravyLesu.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "engine/report/uParagrafy.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frTabukaUpravy.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uTabulkaUpravyRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "persistence/uPolePopisu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using L = TZemedelskyRozvrzeni;

// Base of the identifiers of the rows' adjustment lists: the row with id 7 has its list under
// kSada + 7.
constexpr int kSada = L::Upravy.Ident;

const QString kHvezdicka = QStringLiteral("*");

// Wide enough that the area's header shows whole beside the adjustment column.
constexpr int kSirkaPopisu = 250;
constexpr int kSirkaPopisuBezUpravy = kSirkaPopisu + 62;

void KopirujMrizku(const TStringGridVModel &Z, TStringGridVModel &Do) {
  // The target is sized first, so the loops write into existing cells and a larger old grid leaves
  // no rows behind. Text and value are separate in a cell, and both are copied.
  Do.SetColCount(Z.ColCount());
  Do.SetRowCount(Z.RowCount());
  for (int r = 0; r < Z.RowCount(); ++r)
    for (int c = 0; c < Z.ColCount(); ++c) {
      Do.SetCells(c, r, Z.Cells(c, r));
      Do.SetValues(c, r, Z.Values(c, r));
    }
}

QString Cena2(double Cena) { return FormatNumber(2, true, 2, Cena); }

// The code's number is its place in the list, which placing the editor on
// the row puts there again.
void VzorekParcel(TZemedelsky &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  grid.SetValues(L::kSloupecBPEJ, 1, w.Ceny.IndexOf(grid.Cells(L::kSloupecBPEJ, 1)));
}

} // namespace

TZemedelsky::TZemedelsky(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Zemědělský pozemek"), parent) {
  setObjectName(QStringLiteral("Zemedelsky"));
  resize(632, 560);

  GroupBox1 = new QGroupBox;
  edNazev = Vytvor<QLineEdit>("edNazev");
  cbTab2 = new QCheckBox(QStringLiteral("Cena podle přílohy 16, tab. 2"));
  cbTab2->setObjectName(QStringLiteral("cbTab2"));
  cbTab2->setChecked(true);
  laOdstavec = new QLabel(QStringLiteral("Ocenit podle"));
  cbOdstavec = Vytvor<TComboBoxV>("cbOdstavec");
  cbOdstavec->AddObject(QStringLiteral("§ 14 odst. 3"), 2);
  cbOdstavec->AddObject(QStringLiteral("§ 14 odst. 4"), 3);
  SetComboIndexSilently(*cbOdstavec, 0);
  TRadkyFormulare(GroupBox1)
      .Radek(QStringLiteral("Pořadové číslo\na název položky"), {{edNazev, 3}})
      .Radek({{cbTab2, 3}})
      .Radek(laOdstavec, {{cbOdstavec, 2}})
      .Mrizka()
      ->setColumnStretch(2, 1);

  Tabulka = Vytvor<TTabulka>("Tabulka");
  cbBPEJ = new QComboBox(Tabulka);
  cbBPEJ->setObjectName(QStringLiteral("cbBPEJ"));
  cbBPEJ->setEditable(true);
  // Typed text must not become a line of its own: the lines mirror Ceny index for index, and
  // NastavCenu selects a line by the position of the code in Ceny.
  cbBPEJ->setInsertPolicy(QComboBox::NoInsert);
  cbBPEJ->completer()->setCompletionMode(QCompleter::PopupCompletion);
  btUpravy = new QPushButton(QStringLiteral("%"), Tabulka);
  btUpravy->setFixedWidth(22);
  // A hidden workspace in which InicializaceRadku puts together the adjustments of a new row,
  // totals them and passes them on to storage.
  FUpravyRadku = new TTabulkaUpravy(this);
  FUpravyRadku->hide();

  GroupBoxx = new QGroupBox;
  laPodil = new QLabel(QStringLiteral("Vlastnický podíl"));
  edPodil = Vytvor<TEditV>("edPodil");
  edPodil->Kontrola = NeplatnyPodil;
  edPodil->setMaximumWidth(110);
  KpInfoPanel = new QLabel;
  KpInfoPanel->setWordWrap(true);
  ZCInfoPanel = new QLabel(QStringLiteral("Pro vložení průměrné ceny zemědělských pozemků daného k. ú. zadejte místo "
                                          "BPEJ symbol hvězdičky \"*\"."));
  ZCInfoPanel->setWordWrap(true);
  ChybejiciData = new TChybejiciData;
  TRadkyFormulare(GroupBoxx)
      .Radek(laPodil, {{edPodil, 1, Qt::AlignLeft}})
      .Radek({{KpInfoPanel, 2}})
      .Radek({{ZCInfoPanel, 2}})
      .Mrizka()
      ->setColumnStretch(1, 1);

  auto *stranka = new QVBoxLayout(tsData);
  stranka->addWidget(GroupBox1);
  stranka->addWidget(ChybejiciData);
  stranka->addWidget(Tabulka, 1);
  stranka->addWidget(GroupBoxx);

  NastavMrizkuParcel(*Tabulka,
                     {{"Pol.\nčíslo", 40},
                      {"Popis", kSirkaPopisu},
                      {"BPEJ", 60},
                      {"Kč/m2", 60},
                      {"Úprava\n[%]", 60},
                      {"Výměra pozemku\n[m2]", 120}},
                     TPrvniSloupec::CisloParcely);
  TStringGridV *grid = Tabulka->sgTabulka;
  // The code decides whether a row counts as filled; InicializaceRadku tests this column before it
  // copies the row above.
  Tabulka->Kontrolni = L::kSloupecBPEJ;
  Tabulka->SetSloupecCelkem(L::kSloupecVymera);
  Tabulka->PridejVyraz(L::kSloupecCena, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecUprava, QStringLiteral("0"), -100, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejPrvek(L::kSloupecBPEJ, cbBPEJ, false, [this](QObject *) { cbBPEJExit(); });
  Tabulka->PridejPrvek(L::kSloupecUprava, btUpravy, false, nullptr);
  Tabulka->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadku(ARow); };
  Tabulka->OnVlozitRadekPo = [this](QObject *) { SmazUpravy(); };
  Tabulka->OnOdebratRadekPred = [this](QObject *) { SmazUpravy(); };
  // A price that is not the listed price of its code gets a mark.
  const auto kresli = grid->OnDrawCell;
  grid->OnDrawCell = [this, kresli](QObject *Sender, int ACol, int ARow, const QRect &Rect, QPainter &Canvas) {
    if (kresli)
      kresli(Sender, ACol, ARow, Rect, Canvas);
    if (ACol == L::kSloupecCena && ARow > 0 && CurrentSection().Metodika == dpUredni && CenaMimoSeznam(ARow)) {
      const QPixmap ikona = style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(12, 12);
      // The mark is centred by height: in a cell 20 pixels high it begins (20 - 12) / 2 = 4 pixels
      // below the top.
      Canvas.drawPixmap(Rect.right() - 17, Rect.top() + (Rect.height() - 12) / 2, ikona);
    }
  };

  // Only the user's typing and choice: placing the editor on a row changes nothing.
  connect(cbBPEJ->lineEdit(), &QLineEdit::textEdited, this, Akce([this] { cbBPEJChange(); }));
  connect(cbBPEJ, &QComboBox::activated, this, Akce([this] { cbBPEJChange(); }));
  // The clicked signal comes from the user and not from setChecked, so setting the box from code
  // does not reprice the rows.
  connect(cbTab2, &QCheckBox::clicked, this, Akce([this] { cbTab2Click(); }));
  connect(btUpravy, &QPushButton::clicked, this, Akce([this] { btUpravyClick(); }));
}

TZemedelsky::~TZemedelsky() = default;

void TZemedelsky::FormCreate() {
  TMyForm::FormCreate();
  if (CurrentSection().Metodika == dpSmernaHodnota)
    setWindowTitle(QStringLiteral("Vybraný zemědělský pozemek"));
  else
    setWindowTitle(IsDecreeEarlierThan(CurrentSection(), kDecree178of1994) ? QStringLiteral("Pozemek")
                                                                           : QStringLiteral("Zemědělský pozemek"));
  NavrhniNazev();
  PripravPopis(kAgriculturalLandKind);
  PridejPopisVypoctuPrirazek(*PopisPolozky->edPopis);
  QString kod;
  // The recommended supplement is looked up once and kept for InicializaceRadku, which puts it on
  // the new rows.
  AgriculturalSupplementCategory(CurrentSection(), CurrentSection().PriznakyKU, kod, PolozkaKoef);
  PolozkaUpravy = kod;
  // ZmenaVyhlasky loads the list as well, but it returns early under a Metodika it does not
  // handle; this call fills Ceny in that case too.
  NactiData();
  SetEditExpression(edPodil, QStringLiteral("1/1"));
  ZmenaVyhlasky();
}

int TZemedelsky::OcenitPodle() const {
  const int index = cbOdstavec->currentIndex();
  return index >= 0 ? ComboObject(*cbOdstavec, index) : -1;
}

void TZemedelsky::NactiData() {
  // The old notice and the old list go before loading, so a failed load leaves no prices of
  // another list behind. An empty Ceny is how cbBPEJExit and CenaMimoSeznam recognise that there
  // is nothing to check against.
  ChybejiciData->Vymaz();
  Ceny = TStringList();
  ChybejiciData->Nacti(
      [this] { LoadCodeValueListFile(Ceny, ReadableSoilUnitPriceFile(CurrentSection(), cbTab2->isChecked())); });
  VyplnBPEJ();
}

void TZemedelsky::VyplnBPEJ() {
  const QSignalBlocker blocker(cbBPEJ);
  // The text has to be saved before clear(). It is put back even when the new list lacks the code:
  // the index is then -1, and setEditText restores what the user had typed.
  const QString text = cbBPEJ->currentText();
  cbBPEJ->clear();
  for (int i = 0; i < Ceny.Count(); ++i)
    cbBPEJ->addItem(Ceny.Strings(i), Ceny.Objects(i));
  cbBPEJ->setCurrentIndex(Ceny.IndexOf(text));
  cbBPEJ->setEditText(text);
}

void TZemedelsky::ZmenaVyhlasky() {
  TStringGridV *grid = Tabulka->sgTabulka;
  if (CurrentSection().Metodika == dpUredni || CurrentSection().Metodika == dpMajetekStatu) {
    cbTab2->setVisible(IsCurrentDecree(CurrentSection(), kDecree178of1994));
    const bool odstavec = IsDecreeEarlierThan(CurrentSection(), kDecree393of1991);
    laOdstavec->setVisible(odstavec);
    cbOdstavec->setVisible(odstavec);
    const bool kp = IsDecreeLaterThan(CurrentSection(), kDecree295of1995) &&
                    IsDecreeEarlierThan(CurrentSection(), kDecree441of2013);
    KpInfoPanel->setVisible(kp);
    if (kp)
      KpInfoPanel->setText(FormatKpNote(CurrentSection()));
    grid->SetColWidths(L::kSloupecPopis, kSirkaPopisu);
    const bool uprava = IsDecreeAtLeast(CurrentSection(), kDecree178of1994);
    // The width -1 hides the column, and the protection keeps it from being edited. SetProtect
    // takes a column as its number followed by a comma.
    grid->SetColWidths(L::kSloupecUprava, uprava ? 60 : -1);
    grid->SetProtect(uprava ? QStringList() : QStringList{QString::number(L::kSloupecUprava) + QLatin1Char(',')});
    ZCInfoPanel->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree178of1994));
  } else if (CurrentSection().Metodika == dpSmernaHodnota) {
    for (QWidget *w : std::initializer_list<QWidget *>{cbTab2, laOdstavec, cbOdstavec, KpInfoPanel})
      w->setVisible(false);
    grid->SetColWidths(L::kSloupecPopis, kSirkaPopisuBezUpravy);
    grid->SetColWidths(L::kSloupecUprava, -1);
    // Here the price column is protected too, so the price follows from the code through
    // NastavCenu.
    grid->SetProtect(
        {QString::number(L::kSloupecCena) + QLatin1Char(','), QString::number(L::kSloupecUprava) + QLatin1Char(',')});
    ZCInfoPanel->setVisible(true);
  } else {
    return;
  }
  // Widths and protection have just changed, so the editors laid over the cells are placed anew.
  Tabulka->PresunPrvky(TableEditorsRow(grid->Model()));
  NactiData();
}

double TZemedelsky::CenaKodu(const TStringList &Seznam, const QString &Kod, bool &Nalezen) const {
  const int i = Seznam.IndexOf(Kod);
  Nalezen = i >= 0;
  // The list holds prices in whole hundredths: 1234 stands for 12.34. Nalezen is needed because a
  // returned 0 alone would not tell a missing code from a zero price.
  return Nalezen ? Seznam.Objects(i) / 100.0 : 0;
}

void TZemedelsky::NastavCenu(int AR) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const QString kod = grid->Cells(L::kSloupecBPEJ, AR);
  bool nalezen = false;
  const double cena = CenaKodu(Ceny, kod, nalezen);
  // A code that is neither listed nor an asterisk leaves the old price standing. This runs at each
  // keystroke in the editor, so a half-typed code must not wipe the price.
  if (nalezen) {
    // The editor stands over the current row, so pricing another row, as cbTab2Click does, must
    // leave it alone.
    if (AR == grid->Row()) {
      const QSignalBlocker blocker(cbBPEJ);
      cbBPEJ->setCurrentIndex(Ceny.IndexOf(kod));
    }
    grid->SetCells(L::kSloupecCena, AR, Cena2(cena));
    grid->SetValues(L::kSloupecCena, AR, cena);
  } else if (kod == kHvezdicka) {
    grid->SetCells(L::kSloupecCena, AR, Cena2(CurrentSection().PrumZCZem));
    grid->SetValues(L::kSloupecCena, AR, CurrentSection().PrumZCZem);
  }
  grid->Repaint();
}

void TZemedelsky::cbBPEJChange() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  if (r < 1)
    return;
  const QString kod = cbBPEJ->currentText().trimmed();
  grid->SetCells(L::kSloupecBPEJ, r, kod);
  // The value beside the code is its position in Ceny, negative for a code that is not listed.
  grid->SetValues(L::kSloupecBPEJ, r, Ceny.IndexOf(kod));
  NastavCenu(r);
}

void TZemedelsky::cbBPEJExit() {
  const QString kod = cbBPEJ->currentText().trimmed();
  // Without its price file every code is unknown: the strip names the file
  // and the price stops there, the entry goes on.
  if (kod.isEmpty() || kod == kHvezdicka || Ceny.IndexOf(kod) >= 0 || Ceny.Count() == 0)
    return;
  // The focus goes back before the exception, which ends the method, so the user can correct the
  // code at once.
  cbBPEJ->setFocus();
  throw Exception(QStringLiteral("Neplatné BPEJ !"));
}

bool TZemedelsky::CenaMimoSeznam(int AR) const {
  const TStringGridV *grid = Tabulka->sgTabulka;
  const QString kod = grid->Cells(L::kSloupecBPEJ, AR);
  // With no code or no list there is nothing to compare the price with, so the row gets no mark.
  if (kod.isEmpty() || Ceny.Count() == 0)
    return false;
  const double cena = grid->Values(L::kSloupecCena, AR);
  if (kod == kHvezdicka)
    return FloatsDiffer(cena, CurrentSection().PrumZCZem);
  bool nalezen = false;
  const double seznam = CenaKodu(Ceny, kod, nalezen);
  // A listed price of 12.34 changed to 12.50 counts as off the list, and so does whatever price
  // stands beside an unknown code.
  return !nalezen || FloatsDiffer(cena, seznam);
}

void TZemedelsky::cbTab2Click() {
  // Copied before NactiData replaces the list: only the old prices can tell a listed price from a
  // typed one.
  const TStringList puvodni = Ceny;
  NactiData();
  TStringGridV *grid = Tabulka->sgTabulka;
  for (int r = 1; r < grid->RowCount(); ++r) {
    const QString kod = grid->Cells(L::kSloupecBPEJ, r);
    bool nalezen = false;
    const double stara = CenaKodu(puvodni, kod, nalezen);
    // A price the user typed over the listed one stays, marked as off the list.
    if (!nalezen || FloatsDiffer(grid->Values(L::kSloupecCena, r), stara))
      continue;
    // A code missing from the new list keeps its old price, which CenaMimoSeznam then reports as
    // off the list if one is loaded.
    if (Ceny.IndexOf(kod) >= 0) {
      grid->SetValues(L::kSloupecBPEJ, r, Ceny.IndexOf(kod));
      NastavCenu(r);
    }
  }
  grid->Repaint();
}

void TZemedelsky::InicializaceRadku(int AR) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int id = grid->GetRowID(AR);
  // A new parcel starts with the code and price of the row above, provided that row has a code;
  // row 1 has only the header above it.
  if (AR > 1 && !grid->Cells(Tabulka->Kontrolni, AR - 1).isEmpty())
    for (const int c : {int(L::kSloupecBPEJ), int(L::kSloupecCena)}) {
      grid->SetCells(c, AR, grid->Cells(c, AR - 1));
      grid->SetValues(c, AR, grid->Values(c, AR - 1));
    }
  // Without a row id there is no identifier to keep adjustments under, so the row gets no list.
  if (id < 0)
    return;
  TPoleUpravy radky;
  BuildFarmLandAdjustmentRows(false, radky);
  // A position above 0 means that lists are read from and written to the file; otherwise
  // FOdlozeneUpravy holds them.
  const int pozice = PoziceVSouboru();
  FUpravyRadku->Inicializace(radky, pozice, kSada + id, zuProcenta);
  TStringGridVModel &upravy = FUpravyRadku->sgTabulka->Model();
  if (AR >= 2) {
    // The previous row's list, without its location supplement.
    const int predchozi = grid->GetRowID(AR - 1);
    // A waiting copy takes precedence over the file. If neither has a list for the previous row,
    // the workspace stays as Inicializace left it.
    if (const auto it = FOdlozeneUpravy.find(predchozi); it != FOdlozeneUpravy.end())
      KopirujMrizku(*it->second, upravy);
    else if (pozice > 0)
      FUpravyRadku->NactiData(pozice, kSada + predchozi);
    // Rows go from the bottom up, because a removal shifts the rows below it and a downward pass
    // would skip one. The dot matters: "1.2" is removed, "10.1" stays.
    for (int r = upravy.RowCount() - 1; r >= 1; --r)
      if (upravy.Cells(TTabulkaUpravyRozvrzeni::kSloupecCislo, r).startsWith(QStringLiteral("1.")))
        FUpravyRadku->OdeberRadek(r);
  }
  int polozka = -1;
  int koef = -1;
  for (int i = 0; i < int(radky.size()); ++i) {
    if (polozka < 0 && !PolozkaUpravy.isEmpty() && radky[size_t(i)].Cislo == PolozkaUpravy)
      polozka = i;
    if (koef < 0 && PolozkaKoef && radky[size_t(i)].Typ == utKoef)
      koef = i;
  }
  // The recommended supplement takes the place of the one removed above; with both in the list it
  // would count twice in the total.
  if (polozka >= 0)
    FUpravyRadku->NaplnRadek(polozka, koef);
  FUpravyRadku->SeraditRadky();
  ZapisCelkemUprav(*Tabulka, L::kSloupecUprava, AR, FUpravyRadku->Celkem());
  if (pozice > 0) {
    // UlozData gets a variable of its own, and the position left in it is the one the window
    // continues with.
    int p = pozice;
    FUpravyRadku->UlozData(p, kSada + id);
    SetPoziceVSouboru(p);
  } else if (FUpravyRadku->Celkem() == 0 && upravy.Cells(TTabulkaUpravyRozvrzeni::kSloupecCislo, 1).isEmpty()) {
    FOdlozeneUpravy.erase(id);
  } else {
    // This window's own copy: the shared dialog may meanwhile serve another window.
    auto kopie = std::make_unique<TStringGridVModel>();
    KopirujMrizku(upravy, *kopie);
    FOdlozeneUpravy[id] = std::move(kopie);
  }
}

void TZemedelsky::SmazUpravy() {
  const int id = Tabulka->sgTabulka->GetRowID(Tabulka->sgTabulka->Row());
  // The waiting copy has to go with the row, or the first store would write adjustments for a
  // parcel that is no longer there. The rest is left to SmazUpravyAktualnihoRadku.
  if (id >= 0)
    FOdlozeneUpravy.erase(id);
  SmazUpravyAktualnihoRadku(*this, *Tabulka, kSada);
}

void TZemedelsky::btUpravyClick() {
  TPoleUpravy radky;
  // Built with the same argument as in InicializaceRadku, so the dialog works with the same rows
  // from which the recommended supplement was taken.
  BuildFarmLandAdjustmentRows(false, radky);
  UpravyAktualnihoRadku(*this, *Tabulka, L::kSloupecUprava, kSada, radky);
}

void TZemedelsky::UlozOdlozeneUpravy() {
  // The identifier is the one InicializaceRadku uses once the item has a position, so lists
  // written here are found there later.
  for (const auto &[id, upravy] : FOdlozeneUpravy)
    WriteGridToTable(DM->IOEngine, kSada + id, *upravy);
}

TItemDescriptor TZemedelsky::MakeDescriptor() {
  TDescriptorBuilder<TZemedelsky> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TZemedelsky::edNazev, {.CopyName = true});
  const TFieldRef odstavec = d.Bind(d.TextCode(L::Odstavec.Ident, &TZemedelsky::cbOdstavec), L::Odstavec);
  const TFieldRef tabulka = MrizkaParcel<TZemedelsky>(d, L::Pozemky, &TZemedelsky::Tabulka, VzorekParcel);
  const TStepGroup prvky = PrvkyNaRadek(d, &TZemedelsky::Tabulka);
  const TFieldRef podil = d.TextNumber(L::Podil, &TZemedelsky::edPodil);
  const TFieldRef tab2 = d.Checked(L::Tab2, &TZemedelsky::cbTab2);
  // The stored prices stay as stored: only the list follows the box.
  const TStepGroup seznam = d.Handler([](TZemedelsky &w) { w.NactiData(); });
  const TFieldRef popis = DescriptionField<TZemedelsky>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie,
                                                        &TZemedelsky::PopisPolozky);
  // The rows' lists made before the item had a table go with its first store;
  // the rest the adjustments dialog keeps.
  d.Custom(L::Upravy, [](TZemedelsky &w) { w.UlozOdlozeneUpravy(); }, {}, {}, {}, {.StoreOnly = true});
  // A loaded item has its table: lists made for the new window's rows are void.
  const TStepGroup zadneOdlozene = d.Handler([](TZemedelsky &w) { w.FOdlozeneUpravy.clear(); });
  // Once written, the copies are dropped; kept, they would overwrite at the next store what the
  // dialog has changed since.
  d.AfterStore([](TZemedelsky &w) { w.FOdlozeneUpravy.clear(); });
  // The box loads before seznam, because NactiData reads it to choose the price file, and the grid
  // before prvky, which places the editors on its row. The step zadneOdlozene comes last, so it
  // also clears lists made during the steps before it.
  d.LoadOrder({nazev, odstavec, tabulka, prvky, podil, tab2, seznam, popis, zadneOdlozene});
  return d.ItemOfClass();
}
