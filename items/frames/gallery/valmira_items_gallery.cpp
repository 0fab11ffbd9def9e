// Renders the frames and windows of the item framework with Czech sample
// content into PNG files, so that their look can be checked by eye.
// Usage: valmira_items_gallery [output folder].

#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "items/frames/fmOknoUpravy.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frK4.h"
#include "items/frames/frTabukaUpravy.h"
#include "items/framework/uTabulka.h"
#include "persistence/layout/uTabulkaUpravyRozvrzeni.h"

#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace {

// Repeated because layouts, focus changes and queued calls can post further events while the first
// ones are handled.
void Settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

// A floor-area table as the building windows set it up: the floor chosen in a
// combo, a name, the area as an expression shown in a totalled, protected
// column and a check box column.
struct TFloorTable {
  // Owns the controls below as their Qt parent, so the plain pointers are valid as long as Host
  // is.
  std::unique_ptr<QWidget> Host = std::make_unique<QWidget>();
  TTabulka *Tabulka;
  TComboBoxV *cbPodlazi;
  QCheckBox *cbSdilena;

  TFloorTable() {
    Host->setWindowTitle(QStringLiteral("Podlahové plochy"));
    Host->resize(620, 300);
    auto *layout = new QVBoxLayout(Host.get());
    layout->addWidget(new QLabel(QStringLiteral("Podlahové plochy jednotlivých podlaží:"), Host.get()));
    Tabulka = new TTabulka(Host.get());
    layout->addWidget(Tabulka);
    cbPodlazi = new TComboBoxV(Host.get());
    const char *floors[] = {"1. PP", "1. NP", "2. NP", "podkroví"};
    // The floor's number is its position plus 100; the rows below use 101 for "1. NP" and subtract
    // 100 to find the text.
    for (int i = 0; i < 4; ++i)
      cbPodlazi->AddObject(QString::fromUtf8(floors[i]), 100 + i);
    cbPodlazi->resize(110, 26);
    cbSdilena = new QCheckBox(Host.get());
    cbSdilena->resize(cbSdilena->sizeHint());

    TStringGridV *grid = Tabulka->sgTabulka;
    const char *heads[] = {"Podlaží", "Název", "Výměra", "m2", "Společná"};
    for (int c = 0; c < 5; ++c)
      grid->SetCells(c, 0, QString::fromUtf8(heads[c]));
    grid->SetColWidths(0, 110);
    grid->SetColWidths(1, 170);
    grid->SetColWidths(2, 110);
    grid->SetColWidths(3, 80);
    grid->SetProtect({QStringLiteral("3,")});
    Tabulka->Kontrolni = 1;
    Tabulka->SetSloupecCelkem(3);
    Tabulka->CelkemDesetiny = true;
    // Ties the expression typed in column 2 to its result in column 3, the protected column that
    // is also totalled.
    Tabulka->PridejVyraz2(2, 3, QStringLiteral("0"), 0, 0, 2);
    Tabulka->PridejPrvek(0, cbPodlazi, true, nullptr);
    Tabulka->PridejPrvek(4, cbSdilena, false, nullptr);

    struct TRow {
      int Floor;
      const char *Name;
      const char *Expression;
      double Area;
      bool Shared;
    };
    // The cells are filled directly, so the area must agree with its expression: 3,1*2,9+1,2 is
    // 8.99 + 1.2 = 10.19.
    const TRow rows[] = {{101, "obývací pokoj", "5,2*4,35", 22.62, false},
                         {101, "kuchyně", "3,1*2,9+1,2", 10.19, false},
                         {101, "chodba", "1,2*6", 7.2, true},
                         {102, "ložnice", "4*3,85", 15.4, false}};
    int r = 1;
    for (const TRow &row : rows) {
      grid->SetCells(0, r, cbPodlazi->itemText(row.Floor - 100));
      grid->SetValues(0, r, row.Floor);
      grid->SetCells(1, r, QString::fromUtf8(row.Name));
      grid->SetCells(2, r, QString::fromUtf8(row.Expression));
      grid->SetValues(2, r, row.Area);
      grid->SetCells(3, r, QString::number(row.Area, 'f', 2).replace(u'.', u','));
      grid->SetValues(3, r, row.Area);
      grid->SetCells(4, r, row.Shared ? QStringLiteral(" a") : QString());
      grid->SetValues(4, r, row.Shared ? 1 : 0);
      ++r;
    }
    // The window has to be on screen before PresunPrvky, which lays the editors over the cells of
    // the current row.
    Host->show();
    Settle();
    Tabulka->PresunPrvky(1);
    grid->setFocus();
    Settle();
    // The user works in the area of row 2.
    grid->SetCol(2);
    grid->SetRow(2);
    grid->setFocus();
    Settle();
  }
};

// Takes four pictures of one table. They build on each other: the refused input is entered in the
// row left current by the constructor and then corrected there.
void FloorTable() {
  TFloorTable table;
  ZapisObrazek(table.Host->grab().toImage(), QStringLiteral("tabulka"));

  // The combo's list open over the table, as the user sees it.
  table.cbPodlazi->setFocus();
  table.cbPodlazi->showPopup();
  Settle();
  QImage image = table.Host->grab().toImage();
  QWidget *popup = table.cbPodlazi->view()->window();
  QPainter painter(&image);
  // The list is a window of its own and is missing from the picture of the table, so it is painted
  // in at its place, converted through screen coordinates.
  painter.drawImage(table.Host->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab().toImage());
  painter.end();
  table.cbPodlazi->hidePopup();
  ZapisObrazek(image, QStringLiteral("tabulka_kombo"));

  // A refused area, and shares in per cent.
  table.Tabulka->CelkemProcenta = true;
  table.Tabulka->sgTabulka->setFocus();
  Settle();
  table.Tabulka->sgTabulka->SetCol(2);
  // The trailing "+" leaves the expression incomplete, which is what gets it refused.
  table.Tabulka->sgTabulka->InplaceEditor()->setText(QStringLiteral("4*3,85+"));
  bool canSelect = true;
  // Called directly, as if the user were moving up to row 1, so the check runs on the cell being
  // left.
  table.Tabulka->sgTabulkaSelectCell(table.Tabulka->sgTabulka, 2, 1, canSelect);
  Settle();
  ZapisObrazek(table.Host->grab().toImage(), QStringLiteral("tabulka_chyba"));

  // Corrected; the total column shows each row's share.
  table.Tabulka->sgTabulka->InplaceEditor()->setText(QStringLiteral("4*3,85"));
  // A target of -1, -1 stands for leaving the grid. Row 2 now measures 4 x 3.85 = 15.4 instead of
  // 10.19, which brings the sum of the areas to 60.62.
  table.Tabulka->sgTabulkaSelectCell(table.Tabulka->sgTabulka, -1, -1, canSelect);
  table.Tabulka->sgTabulka->SetColWidths(3, 130);
  // The editors are placed again because the wider column has shifted what lies to its right.
  table.Tabulka->PresunPrvky(table.Tabulka->sgTabulka->Row());
  Settle();
  ZapisObrazek(table.Host->grab().toImage(), QStringLiteral("tabulka_procenta"));
}

// The construction table of a building with one split element, a part row
// current and a surplus row priced by its cost.
void ConstructionTable() {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
  QWidget host;
  host.setWindowTitle(QStringLiteral("Konstrukce a vybavení"));
  host.resize(760, 520);
  auto *layout = new QVBoxLayout(&host);
  auto *k4 = new TFormularK4;
  // The layout takes the frame over, making host its parent, which deletes it at the end.
  layout->addWidget(k4);
  QStringList nazvy;
  for (const char *n : kBuildingElementNames)
    nazvy << QString::fromUtf8(n);
  // Only the first 26 entries are used by the table: 20 x 0.04 + 6 x 0.03 = 0.98. The other four
  // stay 0.
  TDoubleArray objemy(30, 0.0);
  for (int i = 0; i < 26; ++i)
    objemy[i] = i < 20 ? 0.04 : 0.03;
  k4->Init(26, nazvy, objemy, 1);
  host.show();
  host.activateWindow();
  Settle();
  k4->Tabulka->sgTabulka->setFocus();
  Settle();
  TStringGridV *grid = k4->Tabulka->sgTabulka;
  TStringGridVModel &model = grid->Model();
  // The element to be split must be the current row before the insert button's handler is called.
  model.FocusCell(2, 2);
  k4->Tabulka->PresunPrvky(2);
  k4->AktualizujRadek(2);
  Settle();
  // Adds a part below row 2. The two parts, now rows 2 and 3, then get 70 and 30, together 100.
  k4->TabulkabtVlozitClick(nullptr);
  model.SetCells(3, 2, QStringLiteral("70"));
  model.SetValues(3, 2, 70);
  model.SetCells(3, 3, QStringLiteral("30"));
  model.SetValues(3, 3, 30);
  // The letter shown and the number stored are written as a pair and must agree: N with 2, P with
  // 0, X with 3.
  model.SetCells(4, 3, QStringLiteral("N"));
  model.SetValues(4, 3, 2);
  model.SetCells(2, 2, QStringLiteral("zdivo cihelné"));
  model.SetCells(2, 3, QStringLiteral("železobeton"));
  model.SetCells(4, 5, QStringLiteral("P"));
  model.SetValues(4, 5, 0);
  model.SetCells(4, 6, QStringLiteral("X"));
  model.SetValues(4, 6, 3);
  // The 26 elements and the inserted part fill rows 1 to 27, so the surplus row is row 28. Without
  // the split above it would lie one row higher.
  model.SetCells(1, 28, QStringLiteral("0"));
  model.SetValues(1, 28, 0);
  model.SetCells(5, 28, QStringLiteral("5 000 Kč"));
  model.SetValues(5, 28, 5000);
  model.FocusCell(3, 3);
  k4->AktualizujRadek(3);
  k4->Tabulka->PresunPrvky(3);
  grid->setFocus();
  Settle();
  ZapisObrazek(host.grab().toImage(), QStringLiteral("konstrukce"));
}

// A table of adjustments as the land annexes build them.
TPoleUpravy UkazkoveUpravy() {
  // The order of the rows matters, because AdjustmentWindows picks them by index from 0: 2 is
  // "1.2", 3 the coefficient, 5 is "2.1" and 6 is "2.2".
  TPoleUpravy rows;
  TPridavacUprav p(rows);
  const auto radek = [&p](int Skupina, TUpravaTyp Typ, const char *Cislo, const char *Text, double Hodnota,
                          double Hodnota2 = 0) {
    p.Pridej(Skupina, false, Typ, QString::fromUtf8(Cislo), QString::fromUtf8(Text), Hodnota, Hodnota2);
  };
  radek(1, utTitulek, "", "Poloha pozemku v obci", 0);
  radek(1, utHodnota, "1.1", "v centru obce nebo v jeho blízkosti", 10);
  radek(1, utHodnota, "1.2", "v okrajové části obce, s horší dostupností občanské vybavenosti", -10);
  radek(1, utKoef, "", "pozemek je zastavěn z více než poloviny", 0.5);
  radek(2, utTitulek, "", "Vybavení pozemku", 0);
  radek(2, utMez, "2.1", "možnost napojení na veřejné sítě", 10);
  // A range keeps its lower bound in the first value and its upper bound in the second, here -5
  // and 5.
  radek(2, utInterval, "2.2", "dopravní dostupnost", -5, 5);
  radek(0, utInformace, "", "Úpravy se sčítají; jejich součet nesmí být nižší než -100 %.", 0);
  p.Dokonci();
  return rows;
}

void AdjustmentWindows() {
  TOknoUpravy okno;
  // ZobrazUpravy does not return until the window is closed. The timer, set beforehand, fires
  // inside its event loop, takes the picture and rejects the window so that the call can end.
  QTimer::singleShot(0, &okno, [&okno] {
    okno.sgUpravy->setCurrentCell(5, 0);
    Settle();
    ZapisObrazek(okno.grab().toImage(), QStringLiteral("okno_uprav"));
    okno.reject();
  });
  int radek = -1;
  int koef = -1;
  okno.ZobrazUpravy(UkazkoveUpravy(), nullptr, radek, koef, zuProcenta, QStringLiteral("Úpravy"), true);

  TUpravy dialog;
  TTabulkaUpravy &t = *dialog.TabulkaUpravy;
  dialog.show();
  Settle();
  // Position 0 means nothing is loaded, so the list starts with a blank row, but the adjustment
  // table and the unit are in place for NaplnRadek.
  t.Inicializace(UkazkoveUpravy(), 0, 1048576, zuProcenta);
  // Adjustment "1.2" with the coefficient of its group: -10 x 0.5 counts as -5. The next two rows
  // add 10 and -5, so the total is 0.
  t.NaplnRadek(2, 3);
  t.NaplnRadek(5, -1);
  t.NaplnRadek(6, -1);
  t.SeraditRadky();
  // NaplnRadek does not enable the grid; btVlozitClick does that after the window, and it is
  // bypassed here.
  t.sgTabulka->setEnabled(true);
  bool lze = true;
  // After the sort row 2 is "2.1" with the limit 10, so this call brings up the hint for a value
  // with a limit and refreshes the total.
  t.sgTabulkaSelectCell(TTabulkaUpravyRozvrzeni::kSloupecDuvod, 2, lze);
  Settle();
  ZapisObrazek(dialog.grab().toImage(), QStringLiteral("upravy"));
}

} // namespace

int main(int argc, char **argv) {
  // Set before QApplication is created, because Qt chooses its platform there; a choice made by
  // the caller is respected.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DecimalSeparatorChoice = 1;
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  FloorTable();
  ConstructionTable();
  AdjustmentWindows();
  return VysledekGalerie();
}
