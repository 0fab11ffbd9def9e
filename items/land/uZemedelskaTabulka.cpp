/*
 * Runs the grid of parcels priced from the section's average price of agricultural land.
 * VytvorTabulkuZem builds the columns, editors and row hooks and has to run before the methods
 * that use TabZem. UrciPrirazkuZem keeps the recommended supplement that InicializaceRadkuZem
 * looks up for a new row, so it comes before the first row. The explanations live outside the grid
 * in PoleUpravyZem, by row id, and whatever sets or clears a supplement has to keep them in step
 * with the cells.
 */
#include "items/land/uZemedelskaTabulka.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "decree/uPevneTexty.h"
#include "engine/report/uParagrafy.h"
#include "items/framework/MyForm.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>

#include <algorithm>

namespace {

using L = TZemedelsky3Rozvrzeni;

const QString kMaximum = QStringLiteral("Maximální hodnota je stanovena na 0.00 !");

QString Procenta(double Hodnota) { return PlusSignIfPositive(Hodnota) + FormatNumber(2, true, 0, Hodnota); }

// The explanation of a supplement: its number and texts, with the
// coefficient row's text when one applies.
QString Vysvetleni(const TPoleUpravy &Radky, int Radek, int Koef, bool SNadpisem) {
  // Radek and Koef are indices into Radky, negative for none. Without a supplement the text is
  // empty even if a coefficient applies.
  if (Radek < 0)
    return {};
  const TUprava &r = Radky[size_t(Radek)];
  QString text = r.Cislo;
  // The heading is the text of the first row: number "1.2", heading "A" and text "B" give "1.2 A
  // B".
  if (SNadpisem && !Radky.empty())
    text += QLatin1Char(' ') + Radky.front().Text;
  text += QLatin1Char(' ') + r.Text;
  if (Koef >= 0)
    text += QLatin1Char(' ') + Radky[size_t(Koef)].Text;
  return text;
}

} // namespace

void PridejPopisVypoctuPrirazek(TRichEditEx &Editor) {
  if (!Editor.PopupMenu())
    return;
  // The handler holds Editor by reference, so the editor has to live as long as its menu can be
  // clicked.
  AddSupplementCalculationMenuItem(Editor.PopupMenu(), [&Editor](QObject *) {
    double procenta = 0;
    QString text;
    AgriculturalLandSupplementText(CurrentSection(), CurrentSection().PriznakyKU, procenta, text);
    QGuiApplication::clipboard()->setText(text);
    Editor.paste();
  });
}

TTabulka *TZemedelskaTabulka::VytvorTabulkuZem(TMyForm &Okno, const TNastaveni &Nastaveni) {
  FKopirovatSnizeni = Nastaveni.KopirovatSnizeni;
  // Room for row ids 0 to 199; Poznamka enlarges the array for a higher one.
  PoleUpravyZem.resize(200);
  TabZem = Vytvor<TTabulka>("TabZem");
  btCena = new QPushButton(QStringLiteral("..."), TabZem);
  btUpravy1 = new QPushButton(QStringLiteral("%"), TabZem);
  btUpravy2 = new QPushButton(QStringLiteral("%"), TabZem);
  for (QPushButton *button : {btCena, btUpravy1, btUpravy2})
    button->setFixedWidth(22);
  NastavMrizkuParcel(*TabZem,
                     {{"Pol.\nčíslo", 40},
                      {"Popis", Nastaveni.SirkaPopisu},
                      {"prům. ZC\n[Kč/m2]", 70},
                      {"Úprava\n[%]", 70},
                      {"Úprava\n[%]", 70},
                      {"Výměra pozemku\n[m2]", 110}},
                     TPrvniSloupec::CisloParcely);
  TabZem->Kontrolni = L::kSloupecCena;
  TabZem->SetSloupecCelkem(L::kSloupecVymera);
  TabZem->PridejVyraz(L::kSloupecCena, QStringLiteral("0.00"), 0, 0, 2);
  TabZem->PridejVyraz(L::kSloupecPrirazka, QStringLiteral("0"), Nastaveni.MinimumPrirazky, 0, 2);
  TabZem->PridejVyraz(L::kSloupecSnizeni, QStringLiteral("0"), -50, Nastaveni.MaximumSnizeni, 2);
  TabZem->PridejVyraz(L::kSloupecVymera, QStringLiteral("0"), 0, 0, 2);
  TabZem->PridejPrvek(L::kSloupecCena, btCena, false, nullptr);
  TabZem->PridejPrvek(L::kSloupecPrirazka, btUpravy1, false, nullptr);
  TabZem->PridejPrvek(L::kSloupecSnizeni, btUpravy2, false, nullptr);
  TabZem->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadkuZem(ARow); };
  TabZem->OnVlozitRadekPo = [this](QObject *) { SmazUpravyZem(); };
  TabZem->OnOdebratRadekPred = [this](QObject *) { SmazUpravyZem(); };
  if (Nastaveni.MaximumSnizeni == 0) {
    // The reduction is checked before the frame takes the cell.
    const auto vyber = TabZem->sgTabulka->OnSelectCell;
    // The handler found on the grid is kept and called second, so this wrapping has to follow the
    // table's own setup.
    TabZem->sgTabulka->OnSelectCell = [this, vyber](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
      KontrolaSnizeni(ACol, ARow, CanSelect);
      if (CanSelect && vyber)
        vyber(Sender, ACol, ARow, CanSelect);
    };
  }
  QObject::connect(btCena, &QPushButton::clicked, &Okno, Akce([this] { btCenaClick(); }));
  QObject::connect(btUpravy1, &QPushButton::clicked, &Okno, Akce([this] { btUpravy1Click(); }));
  QObject::connect(btUpravy2, &QPushButton::clicked, &Okno, Akce([this] { btUpravy2Click(); }));
  return TabZem;
}

void TZemedelskaTabulka::UrciPrirazkuZem() {
  QString kod;
  // PolozkaUpravy is the number of the recommended row, PolozkaKoef tells whether a coefficient
  // joins it; InicializaceRadkuZem matches both against the rows it builds.
  AgriculturalSupplementCategory(CurrentSection(), CurrentSection().PriznakyKU, kod, PolozkaKoef);
  PolozkaUpravy = kod;
}

TPoznamka &TZemedelskaTabulka::Poznamka(int AR) {
  // A row without an id falls back to entry 0. Use the returned reference at once: a later call
  // may resize the array and move its entries.
  const int id = std::max(0, TabZem->sgTabulka->GetRowID(AR));
  if (PoleUpravyZem.size() <= id)
    PoleUpravyZem.resize(id + 1);
  return PoleUpravyZem[id];
}

void TZemedelskaTabulka::InicializaceRadkuZem(int AR) {
  TStringGridV *grid = TabZem->sgTabulka;
  TPoleUpravy ceny;
  BuildFarmLandBasePriceRows(CurrentSection().NazevKU, ceny, CurrentSection().PrumZCZem);
  // The average is the fallback, and the first row of type utHodnota overrides it: with an average
  // of 5.00 and rows of 6.20 and 7.10 the cell gets 6.20.
  double cena = CurrentSection().PrumZCZem;
  for (const TUprava &r : ceny)
    if (r.Typ == utHodnota) {
      cena = r.Hodnota;
      break;
    }
  SetGridNumber(grid, 2, L::kSloupecCena, AR, cena);

  TPoleUpravy radky;
  BuildFarmLandAdjustmentRows(true, radky);
  // Both searches keep their first hit. An index left at -1 makes Vysvetleni leave out the
  // coefficient, or return no text when radek is the one missing.
  int radek = -1;
  int koef = -1;
  for (int i = 0; i < int(radky.size()); ++i) {
    if (radek < 0 && !PolozkaUpravy.isEmpty() && radky[size_t(i)].Cislo == PolozkaUpravy)
      radek = i;
    if (koef < 0 && PolozkaKoef && radky[size_t(i)].Typ == utKoef)
      koef = i;
  }
  // The percentage comes from the section and not from the row found, so it is entered even when
  // no row matches and the explanation stays empty.
  const double prirazka = CurrentSection().PrirazkaZem;
  grid->SetCells(L::kSloupecPrirazka, AR, Procenta(prirazka));
  grid->SetValues(L::kSloupecPrirazka, AR, prirazka);
  Poznamka(AR) = {Vysvetleni(radky, radek, koef, true), prirazka};
  // Only a row above with its price filled in passes its reduction on. Row 1 has just the header
  // above it.
  if (FKopirovatSnizeni && AR > 1 && !grid->Cells(TabZem->Kontrolni, AR - 1).isEmpty()) {
    grid->SetCells(L::kSloupecSnizeni, AR, grid->Cells(L::kSloupecSnizeni, AR - 1));
    grid->SetValues(L::kSloupecSnizeni, AR, grid->Values(L::kSloupecSnizeni, AR - 1));
  }
}

void TZemedelskaTabulka::SmazUpravyZem() {
  // The entry is emptied but stays in the array: notes are found by row id, and closing the gap
  // would attach the later ones to other rows.
  const int id = TabZem->sgTabulka->GetRowID(TabZem->sgTabulka->Row());
  if (id >= 0 && id < PoleUpravyZem.size())
    PoleUpravyZem[id] = TPoznamka();
}

void TZemedelskaTabulka::KontrolaSnizeni(int, int, bool &CanSelect) {
  TStringGridV *grid = TabZem->sgTabulka;
  // The cell being left is what counts, so the grid's own column and row are read and the target
  // passed in is ignored.
  if (grid->Col() != L::kSloupecSnizeni || grid->Row() < 1)
    return;
  QString text = grid->Cells(L::kSloupecSnizeni, grid->Row()).trimmed();
  if (text.isEmpty())
    return;
  int chyba = 0;
  double hodnota = 0;
  try {
    hodnota = EvaluateExpression(text, chyba);
  } catch (const std::exception &) {
    return; // the frame refuses what is no number
  }
  // The text is evaluated first, so "-20+5" gives -15 and passes, while "2*5" gives 10 and is
  // refused.
  if (chyba == 0 && hodnota > 0) {
    CanSelect = false;
    grid->setFocus();
    throw Exception(kMaximum);
  }
}

void TZemedelskaTabulka::btCenaClick() {
  TPoleUpravy radky;
  BuildFarmLandBasePriceRows(CurrentSection().NazevKU, radky, CurrentSection().PrumZCZem);
  double cena = 0;
  if (PickAdjustment(radky, zuCeny, QStringLiteral("Průměrná ZC zemědělských pozemků"), cena))
    SetGridNumber(TabZem->sgTabulka, 2, L::kSloupecCena, TabZem->sgTabulka->Row(), cena);
}

void TZemedelskaTabulka::btUpravy1Click() {
  TStringGridV *grid = TabZem->sgTabulka;
  TPoleUpravy radky;
  BuildFarmLandAdjustmentRows(true, radky);
  int radek = -1;
  int koef = -1;
  // Cancelling, or choosing no supplement, leaves the cell and its explanation as they were.
  if (!ZobrazOknoUprav(radky, nullptr, radek, koef, zuProcenta, QStringLiteral("Úpravy"), true) || radek < 0)
    return;
  const int r = grid->Row();
  // A chosen coefficient multiplies the supplement: 40 with a coefficient of 1.5 is entered as 60.
  double hodnota = radky[size_t(radek)].Hodnota;
  if (koef >= 0)
    hodnota *= radky[size_t(koef)].Hodnota;
  // The question comes only while the row still holds the recommended value; a supplement already
  // changed by the user is replaced without asking.
  const bool doporucena = FloatsEqual(grid->Values(L::kSloupecPrirazka, r), CurrentSection().PrirazkaZem);
  if (CurrentSection().KodKU != 0 && doporucena && FloatsDiffer(hodnota, CurrentSection().PrirazkaZem) &&
      ShowMessageDlg(QStringLiteral("Opravdu chcete změnit hodnotu doporučenou systémem ?"), mtConfirmation,
                     MsgButtons({mbYes, mbNo})) != mrYes)
    return;
  grid->SetCells(L::kSloupecPrirazka, r, Procenta(hodnota));
  grid->SetValues(L::kSloupecPrirazka, r, hodnota);
  Poznamka(r) = {Vysvetleni(radky, radek, koef, false), hodnota};
}

void TZemedelskaTabulka::btUpravy2Click() { SnizeniAktualnihoRadku(*TabZem, L::kSloupecSnizeni); }

void TZemedelskaTabulka::UkazUpravyZem(bool Upravy) {
  const bool sloupce[] = {Upravy, Upravy};
  // The flags apply to consecutive columns from kSloupecPrirazka on, so the two columns have to
  // stay neighbours.
  static_assert(L::kSloupecSnizeni == L::kSloupecPrirazka + 1);
  UkazSloupceUprav(*TabZem, L::kSloupecPrirazka, sloupce, 70);
}
