/*
 * Runs the grid of a planting window whose rows choose a planting, then a kind, then a form, each
 * list depending on the choices before it. A user's choice is written into the current row and
 * passed down: planting refills the kinds, kind refills the forms and sets the unit. The same
 * cascade runs through the OnChanged handlers when the editors are placed on a row. Choices are
 * stored as a text and a list position, and the derived window supplies the lists and units
 * through the virtual methods.
 */
#include "items/vegetation/uOknoDruhu.h"

#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"

#include <QSignalBlocker>

#include <cmath>

namespace {

// Grid values are doubles while list positions are integers; the fraction is cut toward zero, so
// 2.9 gives 2.
int Cislo(double Hodnota) { return int(std::trunc(Hodnota)); }

TComboBoxV *Kombo(QWidget *Rodic, const char *Jmeno) {
  auto *combo = new TComboBoxV(Rodic);
  combo->setObjectName(QString::fromLatin1(Jmeno));
  return combo;
}

} // namespace

TOknoDruhu::TOknoDruhu(const QString &Caption, int Kind, QWidget *parent)
    : TOknoVysadby(Caption, Kind, kSloupecUprava, parent) {
  cbVysadba = Kombo(Tabulka, "cbVysadba");
  // The order is fixed by Intenzivni, which reads position 0 as intensive.
  cbVysadba->addItems({QStringLiteral("intenzivní"), QStringLiteral("zahrádkářská")});
  cbDruh = Kombo(Tabulka, "cbDruh");
  cbTvar = Kombo(Tabulka, "cbTvar");
  Tabulka->Kontrolni = kSloupecVysadba;
  // Placing the editors on a row shows its cells; a new row takes the
  // combos' choices.
  cbVysadba->OnChanged = [this](QObject *) {
    ZapisVolbu(cbVysadba, kSloupecVysadba);
    NaplnDruhy(Tabulka->sgTabulka->Row());
  };
  cbDruh->OnChanged = [this](QObject *) {
    ZapisVolbu(cbDruh, kSloupecDruh);
    NastavJednotku(Tabulka->sgTabulka->Row());
    NaplnTvary(Tabulka->sgTabulka->Row());
  };
  cbTvar->OnChanged = [this](QObject *) { ZapisVolbu(cbTvar, kSloupecTvar); };
  Tabulka->PridejPrvek(kSloupecVysadba, cbVysadba, false, nullptr);
  Tabulka->PridejPrvek(kSloupecDruh, cbDruh, false, nullptr);
  Tabulka->PridejPrvek(kSloupecTvar, cbTvar, false, nullptr);
  Tabulka->OnInicializaceRadku = [this](QObject *, int ARow) { InicializaceRadku(ARow); };

  // These handlers serve the user's own choice and may show a message; the OnChanged handlers
  // above do the quiet part of the work.
  connect(cbVysadba, &QComboBox::activated, this, Akce([this] { cbVysadbaChange(); }));
  connect(cbDruh, &QComboBox::activated, this, Akce([this] { cbDruhChange(); }));
  connect(cbTvar, &QComboBox::activated, this, Akce([this] { cbTvarChange(); }));
}

void TOknoDruhu::PridejVyrazy() {
  Tabulka->PridejVyraz(kSloupecStari, QStringLiteral("0"), 0, 0, 2);
  Tabulka->PridejVyraz(kSloupecUprava, QStringLiteral("0"), -100, 0, 2);
  Tabulka->PridejVyraz(kSloupecPocet, QStringLiteral("0"), 0, 0, 2);
}

// Row 0 and below count as intensive, so the lists can be filled before a data row is current.
bool TOknoDruhu::Intenzivni(int AR) const {
  return AR < 1 || Cislo(Tabulka->sgTabulka->Values(kSloupecVysadba, AR)) == 0;
}

void TOknoDruhu::ZapisVolbu(TComboBoxV *Combo, int Sloupec) {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  const int index = Combo->currentIndex();
  // A choice the list lacks stays in the row, shown as it was stored.
  if (r < 1 || index < 0)
    return;
  grid->SetCells(Sloupec, r, Combo->itemText(index));
  grid->SetValues(Sloupec, r, index);
}

// Selects the row's kind by its stored position. With a list of 5 kinds, a stored 7 selects
// nothing, which cbVysadbaChange takes as its sign to warn; a row with no kind yet gets the first
// entry.
void TOknoDruhu::NaplnDruhy(int AR) {
  const QSignalBlocker blocker(cbDruh);
  NaplnSeznamDruhu(*cbDruh, Intenzivni(AR));
  if (AR >= 1 && !Tabulka->sgTabulka->Cells(kSloupecDruh, AR).isEmpty()) {
    const int druh = Cislo(Tabulka->sgTabulka->Values(kSloupecDruh, AR));
    cbDruh->setCurrentIndex(druh >= 0 && druh < cbDruh->count() ? druh : -1);
  } else {
    cbDruh->setCurrentIndex(cbDruh->count() > 0 ? 0 : -1);
  }
}

void TOknoDruhu::NaplnTvary(int AR) {
  const QSignalBlocker blocker(cbTvar);
  const TStringGridV *grid = Tabulka->sgTabulka;
  // Reads the kind from the combo, not from the row, so NaplnDruhy or the user's choice must have
  // set cbDruh first.
  const int druh = cbDruh->currentIndex();
  NaplnSeznamTvaru(*cbTvar, druh, Intenzivni(AR));
  if (druh < 0)
    return;
  const int tvar = AR >= 1 && !grid->Cells(kSloupecTvar, AR).isEmpty() ? Cislo(grid->Values(kSloupecTvar, AR)) : 0;
  // Unlike a kind, a form position the list lacks falls back to the first entry.
  cbTvar->setCurrentIndex(tvar >= 0 && tvar < cbTvar->count() ? tvar : (cbTvar->count() > 0 ? 0 : -1));
}

// Reads planting and kind from the grid, so both must be written to the row before the call.
void TOknoDruhu::NastavJednotku(int AR) {
  TStringGridV *grid = Tabulka->sgTabulka;
  if (AR < 1)
    return;
  grid->SetCells(kSloupecJednotka, AR, Jednotka(Cislo(grid->Values(kSloupecDruh, AR)), Intenzivni(AR)));
}

void TOknoDruhu::cbVysadbaChange() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  if (r < 1)
    return;
  const QString predchozi = grid->Cells(kSloupecDruh, r);
  ZapisVolbu(cbVysadba, kSloupecVysadba);
  NaplnDruhy(r);
  NastavJednotku(r);
  if (!predchozi.isEmpty() && cbDruh->currentIndex() < 0) {
    // The price names the row until the user picks a kind the planting has.
    NaplnTvary(r);
    ShowMessageDlg(QStringLiteral("%1 \"%2\" není v seznamu pro výsadbu \"%3\" (řádek %4), zvolte ji znovu !")
                       .arg(NazevDruhu(), predchozi, cbVysadba->currentText())
                       .arg(r),
                   mtWarning, MsgButtons({mbOK}));
    return;
  }
  // The kind fits the new list, so the rest of the chain writes it again and renews the unit and
  // the form.
  cbDruhChange();
}

void TOknoDruhu::cbDruhChange() {
  const int r = Tabulka->sgTabulka->Row();
  if (r < 1)
    return;
  ZapisVolbu(cbDruh, kSloupecDruh);
  NastavJednotku(r);
  NaplnTvary(r);
  cbTvarChange();
}

void TOknoDruhu::cbTvarChange() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const int r = grid->Row();
  if (r < 1)
    return;
  // A kind without forms must not keep the form of the kind before it, so text and number are both
  // cleared. ZapisVolbu would leave them, as it skips an empty selection.
  if (cbTvar->count() == 0) {
    grid->SetCells(kSloupecTvar, r, QString());
    grid->SetValues(kSloupecTvar, r, 0);
    return;
  }
  ZapisVolbu(cbTvar, kSloupecTvar);
  grid->Repaint();
}

// A new row repeats the planting, kind and form of the row above, provided that row has its
// control column filled. Only these three are copied; the unit is worked out again from them.
void TOknoDruhu::InicializaceRadku(int AR) {
  TStringGridV *grid = Tabulka->sgTabulka;
  if (AR <= 1 || grid->Cells(Tabulka->Kontrolni, AR - 1).isEmpty())
    return;
  for (const int c : {int(kSloupecVysadba), int(kSloupecDruh), int(kSloupecTvar)}) {
    grid->SetCells(c, AR, grid->Cells(c, AR - 1));
    grid->SetValues(c, AR, grid->Values(c, AR - 1));
  }
  NastavJednotku(AR);
}
