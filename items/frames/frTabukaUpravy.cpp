/*
 * Keeps an editable list of price adjustments: rows are picked in a window, ordered by number,
 * limited in value and summed. A grid cell carries a text to show and a number for the logic: 1 in
 * the number column marks a used row, the reason column holds the limit or lower bound, the value
 * column the adjustment that counts, the justification column the upper bound of a range.
 * Inicializace has to run before rows are added, since it supplies the adjustment table and the
 * unit and loads the stored rows. Leaving a value cell or the grid runs sgTabulkaSelectCell, which
 * checks what was typed before storing it.
 */
#include "items/frames/frTabukaUpravy.h"

#include "items/framework/uKomentarOkno.h"

#include "decree/annex/uVyberUprav.h"
#include "items/framework/uPoleDialogu.h"
#include "persistence/ItemStore.h"
#include "persistence/layout/uTabulkaUpravyRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

using L = TTabulkaUpravyRozvrzeni;

// Accented letters do not count, so a text beginning with "ú" is joined to its title by a space
// and not by a dash in NaplnRadek.
bool ZakladniZnak(QChar c) {
  return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
         (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
}

// A field of an item number: a whole number by its value, anything else by
// its first character, below every number; an empty one as 0.
int HodnotaPole(const QString &Pole) {
  if (Pole.isEmpty())
    return 0;
  bool ok = false;
  const int n = Pole.toInt(&ok);
  // "-" has the code 45 and gives -955, so such a row sorts ahead of the numbered ones; "2a" is no
  // whole number either and goes by its "2", 50 - 1000 = -950.
  return ok ? n : Pole.at(0).unicode() - 1000;
}

// Compares the fields between dots as numbers, so "1.9" comes before "1.10", where a plain text
// comparison would turn them round. A missing field counts as 0, which makes "1" and "1.0" equal.
bool CisloPred(const QString &A, const QString &B) {
  const QStringList a = A.split(QLatin1Char('.'));
  const QStringList b = B.split(QLatin1Char('.'));
  for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
    const int x = i < a.size() ? HodnotaPole(a[i]) : 0;
    const int y = i < b.size() ? HodnotaPole(b[i]) : 0;
    if (x != y)
      return x < y;
  }
  // Equal numbers must give false both ways round; SeraditRadky relies on it to leave equal rows
  // in their order.
  return false;
}

QString DveDesetinna(double Value) { return CisloSNulamiVTextu(2, Value); }

} // namespace

// Builds the controls and connects them. Headings, column widths and the unit wait for
// Inicializace, because they depend on how the adjustments are displayed.
TTabulkaUpravy::TTabulkaUpravy(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TabulkaUpravy"));
  sgTabulka = new TStringGridV(this);
  sgTabulka->SetColCount(L::kPocetSloupcu);
  sgTabulka->SetFixedCols(0);
  sgTabulka->SetRowCount(2);
  sgTabulka->SetDefaultRowHeight(18);
  sgTabulka->SetHighlight(true);
  sgTabulka->SetAutoResize(false);
  btVlozit = new QPushButton(QStringLiteral("Přidat úpravu"), this);
  btObebrat = new QPushButton(QStringLiteral("Odebrat úpravu"), this);
  // A child of the viewport shares the coordinates of visualRect, so PresunTlacitko can place the
  // button straight from the cell's rectangle.
  btZduvodneni = new QToolButton(sgTabulka->viewport());
  btZduvodneni->setText(QStringLiteral("..."));
  btZduvodneni->setToolTip(QStringLiteral("Odůvodnění úpravy"));
  // The focus stays in the grid when the button is clicked, so the click itself does not count as
  // leaving the grid.
  btZduvodneni->setFocusPolicy(Qt::NoFocus);
  btZduvodneni->setFixedSize(16, 16);
  laCelkovaUprava = new QLabel(QStringLiteral("Úpravy celkem"), this);
  edCelkovaUprava = new TEditV(this);
  edCelkovaUprava->setReadOnly(true);
  edCelkovaUprava->setBackgroundRole(QPalette::Button);
  edCelkovaUprava->setFixedWidth(70);
  edCelkovaUprava->setAlignment(Qt::AlignRight);
  laCelkovaUpravaVymeraB = new QLabel(this);
  ZobrazCelkem(false);

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addWidget(btVlozit);
  tlacitka->addWidget(btObebrat);
  tlacitka->addStretch();
  tlacitka->addWidget(laCelkovaUprava);
  tlacitka->addWidget(edCelkovaUprava);
  tlacitka->addWidget(laCelkovaUpravaVymeraB);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(sgTabulka, 1);
  layout->addLayout(tlacitka);

  connect(btVlozit, &QPushButton::clicked, this, &TTabulkaUpravy::btVlozitClick);
  connect(btObebrat, &QPushButton::clicked, this, &TTabulkaUpravy::btOdebratClick);
  connect(btZduvodneni, &QToolButton::clicked, this, &TTabulkaUpravy::btZduvodneniClick);
  sgTabulka->OnSelectCell = [this](QObject *, int ACol, int ARow, bool &CanSelect) {
    sgTabulkaSelectCell(ACol, ARow, CanSelect);
  };
  sgTabulka->OnExit = [this](QObject *) { sgTabulkaExit(); };
  // The button sits at pixel coordinates and does not follow the cells by itself, so it has to be
  // placed again whenever the grid scrolls.
  connect(sgTabulka->verticalScrollBar(), &QScrollBar::valueChanged, this, &TTabulkaUpravy::PresunTlacitko);
  connect(sgTabulka->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TTabulkaUpravy::PresunTlacitko);
  // Queued, so that the button moves only after the handlers of the cell change have returned.
  connect(&sgTabulka->Model(), &TStringGridVModel::CurrentCellChanged, this,
          [this] { QMetaObject::invokeMethod(this, &TTabulkaUpravy::PresunTlacitko, Qt::QueuedConnection); });
}

void TTabulkaUpravy::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // The 120 pixels cover the number column (40), the value column (70) and 10 to spare: a frame
  // 600 wide gives the reason 480. The minimum of 40 keeps the width positive while the frame is
  // still narrow.
  sgTabulka->SetColWidths(L::kSloupecDuvod, std::max(40, width() - 120));
  PresunTlacitko();
}

void TTabulkaUpravy::ZobrazCelkem(bool Value) {
  laCelkovaUprava->setVisible(Value);
  edCelkovaUprava->setVisible(Value);
  laCelkovaUpravaVymeraB->setVisible(Value);
}

// The adjustment table and the unit are set before the rows are loaded, as the closing Napoveda
// builds its hint from the unit. A position of 0 or less gives an empty list.
void TTabulkaUpravy::Inicializace(const TPoleUpravy &APoleUpravy, int APoziceVSouboru, int ATableID,
                                  TZobrazeniUprav AZobrazeni) {
  FPoleUpravy = APoleUpravy;
  FZobrazeni = AZobrazeni;
  // The leading space lets the unit be appended directly to a number; the label beside the total
  // trims it off.
  FJednotka = AZobrazeni == zuProcenta ? QStringLiteral(" %") : QString();
  laCelkovaUpravaVymeraB->setText(FJednotka.trimmed());
  sgTabulka->SetColWidths(L::kSloupecCislo, 40);
  sgTabulka->SetColWidths(L::kSloupecDuvod, std::max(40, width() - 120));
  // Wide enough for a value with its coefficient, "-10 x 0,50".
  sgTabulka->SetColWidths(L::kSloupecUprava, 70);
  // The justification gets the width -1 and is protected, as its text is edited through
  // btZduvodneni. The column must still exist, because its number carries the upper bound of a
  // range.
  sgTabulka->SetColWidths(L::kSloupecZduvodneni, -1);
  sgTabulka->SetProtect({QString::number(L::kSloupecZduvodneni) + QLatin1Char(',')});
  sgTabulka->SetRowHeights(0, 34);
  sgTabulka->SetCells(L::kSloupecCislo, 0, QStringLiteral("Pol.\r\nčíslo"));
  sgTabulka->SetCells(L::kSloupecDuvod, 0, QStringLiteral("Důvod úpravy"));
  sgTabulka->SetCells(L::kSloupecUprava, 0,
                      AZobrazeni == zuProcenta ? QStringLiteral("Úprava\r\n[%]") : QStringLiteral("Úprava"));
  sgTabulka->SetCells(L::kSloupecZduvodneni, 0, QStringLiteral("Odůvodnění úpravy"));
  PresunTlacitko();
  NactiData(APoziceVSouboru, ATableID);
  Napoveda(sgTabulka->Row());
  // The focus is set only when the frame is embedded in another window.
  if (QWidget *okno = window(); okno != this)
    btVlozit->setFocus();
}

// Texts and numbers are cleared together: a number left behind would still mark the row as used or
// impose an old limit on it.
void TTabulkaUpravy::VycistiRadek(int ARow) {
  for (int c = 0; c < L::kPocetSloupcu; ++c) {
    sgTabulka->SetCells(c, ARow, QString());
    sgTabulka->SetValues(c, ARow, 0);
  }
}

// Leaves one blank row when nothing is stored. The total and the hint are not refreshed here;
// Inicializace calls Napoveda afterwards.
void TTabulkaUpravy::NactiData(int APoziceVSouboru, int ATableID) {
  // Rows a longer list left behind must not lend their values to new rows.
  for (int r = 1; r < sgTabulka->RowCount(); ++r)
    VycistiRadek(r);
  sgTabulka->SetRowCount(2);
  VycistiRadek(1);
  PrejdiNa(L::kSloupecDuvod, 1);
  if (APoziceVSouboru > 0) {
    LoadFields(MakeDescriptor(ATableID), *this, APoziceVSouboru);
    // Loading can change the number of rows, so the current cell and the button are placed anew.
    PrejdiNa(L::kSloupecDuvod, 1);
  }
  AktualizujPovoleni();
}

// Describes the whole grid as one custom field with its writer, reader and sample filler. The
// lambdas capture the id by value because they outlive this call.
TFieldDescriptor TTabulkaUpravy::MakeDescriptor(int ATableID) {
  TDescriptorBuilder<TTabulkaUpravy> d;
  d.Custom(
      ATableID, [ATableID](TTabulkaUpravy &f) { WriteGridToTable(DM->IOEngine, ATableID, f.sgTabulka->Model()); },
      [ATableID](TTabulkaUpravy &f, const TLoadContext &) {
        TVAIOEngine &e = DM->IOEngine;
        // Unless a positive count is stored, the blank row prepared by NactiData stays as it is.
        if (e.ReadInteger(ATableID, 0, 0, -1) > 0) {
          ReadGridFromTable(e, ATableID, f.sgTabulka->Model(), true);
          // Whatever column count the read leaves, the code needs the full set, down to the
          // justification with its upper bound.
          f.sgTabulka->SetColCount(L::kPocetSloupcu);
        }
      },
      [](TTabulkaUpravy &f) { VzorekRadkuMrizky(f.sgTabulka->Model()); });
  return d.Fields();
}

void TTabulkaUpravy::UlozData(int &APoziceVSouboru, int ATableID) {
  if (APoziceVSouboru > 0)
    StoreFields(MakeDescriptor(ATableID), *this, APoziceVSouboru);
}

// Deletes by storing a single blank row over the old list. Without a table position UlozData
// writes nothing and only the grid is emptied.
void TTabulkaUpravy::SmazData(int &APoziceVSouboru, int ATableID) {
  NactiData(APoziceVSouboru, ATableID);
  for (int r = 1; r < sgTabulka->RowCount(); ++r)
    VycistiRadek(r);
  sgTabulka->SetRowCount(2);
  UlozData(APoziceVSouboru, ATableID);
}

// Adds the numbers and not the texts, so a row showing "+10 x 0,50" contributes 5. A row numbered
// "-" counts too, since its number text is not empty.
double TTabulkaUpravy::Celkem() const {
  double soucet = 0;
  for (int r = 1; r < sgTabulka->RowCount(); ++r)
    if (!sgTabulka->Cells(L::kSloupecCislo, r).isEmpty())
      soucet += sgTabulka->Values(L::kSloupecUprava, r);
  return soucet;
}

void TTabulkaUpravy::AktualizujPovoleni() {
  // An empty list still has the heading and one blank row, so two rows alone do not tell; the mark
  // in the number column of row 1 decides.
  const bool neprazdna = sgTabulka->RowCount() > 2 || sgTabulka->Values(L::kSloupecCislo, 1) != 0;
  sgTabulka->setEnabled(neprazdna);
  btZduvodneni->setEnabled(neprazdna);
}

void TTabulkaUpravy::PrejdiNa(int ACol, int ARow) {
  // A counter and not a flag, so a move nested in another one does not switch the check back on
  // too early. The two steps must stay paired.
  ++sgTabulka->Model().SelectCellOff;
  sgTabulka->Model().FocusCell(ACol, ARow);
  --sgTabulka->Model().SelectCellOff;
  PresunTlacitko();
}

void TTabulkaUpravy::Napoveda(int ARow) {
  const double celkem = Celkem();
  edCelkovaUprava->setText(CisloVTextu(2, celkem));
  edCelkovaUprava->Value = celkem;
  QString info;
  const double mez = sgTabulka->Values(L::kSloupecDuvod, ARow);
  const double horni = sgTabulka->Values(L::kSloupecZduvodneni, ARow);
  // An upper bound means a range, for example from -5,00 % to 5,00 %. A range ending at 0 falls to
  // the next branch and reads as a limit, which matches the check in sgTabulkaSelectCell.
  if (horni != 0)
    info = QStringLiteral("Úprava může nabývat hodnoty od ") + DveDesetinna(mez) + FJednotka + QStringLiteral(" do ") +
           DveDesetinna(horni) + FJednotka;
  else if (mez != 0)
    info = QStringLiteral("Úprava může nabývat hodnoty až do ") + DveDesetinna(mez) + FJednotka;
  // An empty text is passed on as well, which lets the owner clear the hint of the previous row.
  if (OnInfo)
    OnInfo(this, info);
}

// Hands the numbers already in the list to the window, then appends the chosen row and sorts it
// into place. Both results are indices into FPoleUpravy; koef stays -1 when no coefficient goes
// with the row.
void TTabulkaUpravy::btVlozitClick() {
  QStringList pouzite;
  for (int r = 1; r < sgTabulka->RowCount(); ++r)
    if (sgTabulka->Values(L::kSloupecCislo, r) != 0)
      pouzite << sgTabulka->Cells(L::kSloupecCislo, r);
  int radek = -1;
  int koef = -1;
  if (ZobrazOknoUprav(FPoleUpravy, &pouzite, radek, koef, FZobrazeni, QStringLiteral("Úpravy"), true)) {
    NaplnRadek(radek, koef);
    // A row numbered "-" does not start the sort and stays last until a numbered row is added;
    // that sort then moves it to the front.
    if (FPoleUpravy[std::size_t(radek)].Cislo != QStringLiteral("-"))
      SeraditRadky();
    Napoveda(sgTabulka->Row());
  }
  AktualizujPovoleni();
}

// Writes the chosen adjustment into the last row without sorting. An index outside the table
// throws from at(); a negative AKoefIndex means no coefficient.
void TTabulkaUpravy::NaplnRadek(int APolozkaIndex, int AKoefIndex) {
  const TUprava &a = FPoleUpravy.at(std::size_t(APolozkaIndex));
  const TUprava *k = AKoefIndex >= 0 ? &FPoleUpravy.at(std::size_t(AKoefIndex)) : nullptr;
  // The blank row of an empty list is used up first; a new row is added only when the last one is
  // taken.
  if (!sgTabulka->Cells(L::kSloupecCislo, sgTabulka->RowCount() - 1).isEmpty()) {
    sgTabulka->SetRowCount(sgTabulka->RowCount() + 1);
  }
  const int r = sgTabulka->RowCount() - 1;
  VycistiRadek(r);
  sgTabulka->SetCells(L::kSloupecCislo, r, a.Cislo);
  sgTabulka->SetValues(L::kSloupecCislo, r, 1);

  QString titulek;
  // Group 0 has no title. There is no break, so the last title of the group would win.
  if (a.Skupina != 0)
    for (const TUprava &u : FPoleUpravy)
      if (u.Typ == utTitulek && u.Skupina == a.Skupina)
        titulek = u.Text;
  titulek = titulek.trimmed();
  // The dash goes only between two letters or digits; a title ending in a colon is followed by a
  // plain space.
  const bool pomlcka =
      !titulek.isEmpty() && ZakladniZnak(titulek.back()) && !a.Text.isEmpty() && ZakladniZnak(a.Text.front());
  QString duvod = (titulek + (pomlcka ? QStringLiteral(" - ") : QStringLiteral(" ")) + a.Text).trimmed();
  double koeficient = 1;
  if (k) {
    duvod = (duvod + QLatin1Char(' ') + k->Text).trimmed();
    koeficient = k->Hodnota;
  }
  sgTabulka->SetCells(L::kSloupecDuvod, r, duvod);
  // The 0 given to the other types is what makes the value fixed: sgTabulkaSelectCell refuses the
  // value cell when this number is 0.
  sgTabulka->SetValues(L::kSloupecDuvod, r, a.Typ == utMez || a.Typ == utInterval ? a.Hodnota : 0);

  QString hodnota = a.Hodnota == std::trunc(a.Hodnota) ? CisloVTextu(0, a.Hodnota) : CisloVTextu(2, a.Hodnota);
  if (a.Hodnota > 0)
    hodnota.prepend(QLatin1Char('+'));
  if (koeficient != 1)
    hodnota += QStringLiteral(" x ") + DveDesetinna(koeficient);
  sgTabulka->SetCells(L::kSloupecUprava, r, hodnota);
  // The text keeps both factors and the number their product: -10 with the coefficient 0.5 shows
  // "-10 x 0,50" and counts as -5.
  sgTabulka->SetValues(L::kSloupecUprava, r, a.Hodnota * koeficient);
  sgTabulka->SetValues(L::kSloupecZduvodneni, r, a.Typ == utInterval ? a.Hodnota2 : 0);
  PrejdiNa(L::kSloupecDuvod, r);
}

void TTabulkaUpravy::SeraditRadky() {
  // Bring the smallest remaining number up, one at a time; equal numbers keep their order.
  const int n = sgTabulka->RowCount();
  // Moves change row indices but the id travels with the row, so the same adjustment can be made
  // current again after the sort.
  const int aktualni = sgTabulka->GetRowID(sgTabulka->Row());
  for (int i = 1; i < n; ++i) {
    int nejmensi = i;
    for (int j = i + 1; j < n; ++j)
      if (CisloPred(sgTabulka->Cells(L::kSloupecCislo, j), sgTabulka->Cells(L::kSloupecCislo, nejmensi)))
        nejmensi = j;
    // Moving the row pushes those between down by one; swapping two rows could turn equal numbers
    // round.
    if (nejmensi != i)
      sgTabulka->MoveRow(nejmensi, i);
  }
  for (int r = 1; r < n; ++r)
    if (sgTabulka->GetRowID(r) == aktualni)
      PrejdiNa(sgTabulka->Col(), r);
}

void TTabulkaUpravy::OdeberRadek(int ARow) {
  if (sgTabulka->RowCount() > 2) {
    const int posledni = sgTabulka->RowCount() - 1;
    VycistiRadek(ARow);
    sgTabulka->DeleteRow(ARow);
    // The cells of the former last row are emptied as well, so that they bring back no old values
    // when the list grows again.
    VycistiRadek(posledni);
    if (ARow >= sgTabulka->RowCount())
      PrejdiNa(sgTabulka->Col(), sgTabulka->RowCount() - 1);
  } else {
    // The only data row is blanked and kept, because the grid needs a row below its heading.
    VycistiRadek(1);
    PrejdiNa(L::kSloupecDuvod, 1);
  }
  // Another row may have slid under the current cell. If its value is fixed, the cell moves to the
  // reason, as it would on a click.
  if (sgTabulka->Col() == L::kSloupecUprava && sgTabulka->Values(L::kSloupecDuvod, sgTabulka->Row()) == 0)
    PrejdiNa(L::kSloupecDuvod, sgTabulka->Row());
  if (sgTabulka->Col() == L::kSloupecCislo)
    PrejdiNa(L::kSloupecDuvod, sgTabulka->Row());
  Napoveda(sgTabulka->Row());
  AktualizujPovoleni();
}

void TTabulkaUpravy::btOdebratClick() { OdeberRadek(sgTabulka->Row()); }

void TTabulkaUpravy::btZduvodneniClick() {
  const int r = sgTabulka->Row();
  QString text = sgTabulka->Cells(L::kSloupecZduvodneni, r);
  ZobrazKomentar(this, text, btZduvodneni->toolTip() + QLatin1Char(' ') + sgTabulka->Cells(L::kSloupecCislo, r));
  // Only the text is replaced; the number of this cell is the upper bound and must survive.
  sgTabulka->SetCells(L::kSloupecZduvodneni, r, text);
  sgTabulka->setFocus();
}

// Row() and Col() still name the cell being left, while ACol and ARow name the target. The old
// cell is checked first; then the target is refused or its hint shown.
void TTabulkaUpravy::sgTabulkaSelectCell(int ACol, int ARow, bool &CanSelect) {
  const int r = sgTabulka->Row();
  if (sgTabulka->Col() == L::kSloupecUprava && r >= 1 && r < sgTabulka->RowCount()) {
    const double mez = sgTabulka->Values(L::kSloupecDuvod, r);
    const double horni = sgTabulka->Values(L::kSloupecZduvodneni, r);
    // A fixed value cannot be typed over, so there is nothing to take.
    if (mez != 0 || horni != 0) {
      double v = 0;
      if (!ValidateNumberInput(sgTabulka->Cells(L::kSloupecUprava, r), true, v, true)) {
        CanSelect = false;
        sgTabulka->setFocus();
        // For a text that is not a number, v comes back as the position of the error, and the
        // cursor is put there.
        sgTabulka->SetCursor(int(v));
        return;
      }
      const QString minimum = QStringLiteral("Minimální hodnota je stanovena na ");
      const QString maximum = QStringLiteral("Maximální hodnota je stanovena na ");
      const QString mimo = QStringLiteral("Hodnota mimo povolený rozsah !");
      // A range allows its two bounds and what lies between. A single limit works towards zero:
      // -10 accepts -10 to 0, so -12 and 3 both raise, and 10 accepts 0 to 10.
      if (horni != 0) {
        if (v < mez)
          throw Exception(minimum + DveDesetinna(mez) + FJednotka + QStringLiteral(" !"));
        if (v > horni)
          throw Exception(maximum + DveDesetinna(horni) + FJednotka + QStringLiteral(" !"));
      } else if (mez < 0) {
        if (v < mez)
          throw Exception(minimum + DveDesetinna(mez) + FJednotka + QStringLiteral(" !"));
        if (v > 0)
          throw Exception(mimo);
      } else {
        if (v > mez)
          throw Exception(maximum + CisloVTextu(0, mez) + FJednotka + QStringLiteral(" !"));
        if (v < 0)
          throw Exception(mimo);
      }
      // Reached only by a value within its limits; until then Celkem keeps counting the previous
      // number.
      sgTabulka->SetValues(L::kSloupecUprava, r, v);
    }
  }
  // sgTabulkaExit passes -1 for both, as there is no target cell to judge.
  if (ACol < 0 || ARow < 0)
    return;
  if (ACol == L::kSloupecCislo || (ACol == L::kSloupecUprava && sgTabulka->Values(L::kSloupecDuvod, ARow) == 0)) {
    CanSelect = false;
    // The move to the reason cell is queued so that it runs after the refusal has been returned to
    // the grid.
    QMetaObject::invokeMethod(
        this, [this, ARow] { PrejdiNa(L::kSloupecDuvod, ARow); }, Qt::QueuedConnection);
  } else
    Napoveda(ARow);
  QMetaObject::invokeMethod(
      this,
      [this] {
        sgTabulka->Repaint();
        PresunTlacitko();
      },
      Qt::QueuedConnection);
}

// Runs the same check as a change of cell. The refusal flag is not used here, but a value outside
// its limits still raises.
void TTabulkaUpravy::sgTabulkaExit() {
  bool canSelect = true;
  sgTabulkaSelectCell(-1, -1, canSelect);
}

void TTabulkaUpravy::PresunTlacitko() {
  const int r = sgTabulka->Row();
  const QRect bunka = sgTabulka->visualRect(sgTabulka->Model().index(r, L::kSloupecUprava));
  // QRect::right() is the last pixel inside, hence the + 1: a cell from 430 to 499 puts the 16
  // pixel button at 484, flush with the edge.
  btZduvodneni->move(bunka.right() - btZduvodneni->width() + 1, bunka.top());
  // Hidden on the heading row and when the value cell is not wholly in view, so that it never
  // hangs over the edge.
  btZduvodneni->setVisible(r >= 1 && bunka.isValid() && sgTabulka->viewport()->rect().contains(bunka));
}
