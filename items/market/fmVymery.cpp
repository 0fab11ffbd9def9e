/*
 * Runs a dialog with a table of partial areas, given as expressions, and returns their total.
 * ZobrazTabulku loads the list, shows the dialog and stores the list only if it was accepted.
 * FZmeneno records edits for the question asked on closing, and FNacitani keeps the changes made
 * by the code itself from counting as edits. Each way of closing goes through done, which can
 * refuse.
 */
#include "items/market/fmVymery.h"

#include "items/framework/uDialogy.h"
#include "items/framework/uPoleDialogu.h"
#include "items/framework/uTabulka.h"
#include "items/framework/uTabulkaModel.h"
#include "persistence/ItemStore.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPanelV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int kPopis = 0;
constexpr int kVymera = 1;
constexpr int kCelkem = 2;

} // namespace

TVymery::TVymery(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      paVymery(new TPanelV(this)), Tabulka(new TTabulka(paVymery)),
      btUlozit(new QPushButton(style()->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Uložit"), this)),
      btStorno(new QPushButton(QStringLiteral("Storno"), this)) {
  setObjectName(QStringLiteral("Vymery"));
  setProperty(TTabulka::KeyPreviewProperty, true);
  paVymery->setObjectName(QStringLiteral("paVymery"));
  btUlozit->setObjectName(QStringLiteral("btUlozit"));
  btStorno->setObjectName(QStringLiteral("btStorno"));
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(3);
  grid->SetColWidths(kPopis, 180);
  grid->SetColWidths(kVymera, 325);
  grid->SetColWidths(kCelkem, 100);
  // The 2 is kCelkem written as text, so the mask must follow if the columns are renumbered. The
  // column is protected because its values are computed from the expressions in kVymera.
  grid->SetProtect({QStringLiteral("2,:")});
  Tabulka->Kontrolni = 1;
  Tabulka->SetSloupecCelkem(kVymera);
  Tabulka->PridejVyraz2(kVymera, kCelkem, QStringLiteral("0"), 0, 0, 2);
  Tabulka->OnInicializaceRadku = [this](QObject *, int) {
    if (!FNacitani)
      FZmeneno = true;
  };
  // Needs no loading check, unlike the row set-up above.
  Tabulka->OnOdebratRadekPo = [this](QObject *) { FZmeneno = true; };
  connect(&grid->Model(), &QAbstractItemModel::dataChanged, this,
          [this](const QModelIndex &, const QModelIndex &, const QList<int> &Roles) {
            // Qt sends an empty role list when any role may have changed, so that counts as an
            // edit; a change limited to other roles, such as colours, does not.
            if (!FNacitani && (Roles.isEmpty() || Roles.contains(Qt::DisplayRole)))
              FZmeneno = true;
          });
  ZavritKlavesouEsc(*this, *Tabulka);
  connect(btUlozit, &QPushButton::clicked, this, [this] {
    // A refused cell keeps the focus in the grid; the click does not count then.
    btUlozit->setFocus(Qt::OtherFocusReason);
    if (focusWidget() == btUlozit && !FocusReturnPending())
      accept();
  });
  connect(btStorno, &QPushButton::clicked, this, [this] { reject(); });
  RozvrhniDialogTabulky(*this, paVymery, Tabulka, btUlozit, btStorno);
  // Wide enough for all three columns beside a vertical scroll bar: 180 + 325 + 100 is 605, and 10
  // more are left for borders.
  Tabulka->setMinimumSize(180 + 325 + 100 + 6 + grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4, 300);
  InitTable(QStringLiteral("..."));
}

// Clears texts and numeric values alike, since the total is made from the values and would
// otherwise keep old areas. Row 0 is skipped in the loop and gets its titles afterwards.
void TVymery::InitTable(const QString &ATitulekSloupce) {
  FNacitani = true;
  TStringGridV *grid = Tabulka->sgTabulka;
  // Every row of the frame stays: a floor or a room a row.
  for (int r = 1; r < grid->RowCount(); ++r)
    for (int c = 0; c < grid->ColCount(); ++c) {
      grid->SetCells(c, r, QString());
      grid->SetValues(c, r, 0);
    }
  SetGridCellText(grid, ATitulekSloupce, kPopis, 0);
  SetGridCellText(grid, QStringLiteral("Výměry"), kVymera, 0);
  SetGridCellText(grid, QStringLiteral("Celkem"), kCelkem, 0);
  Tabulka->PresunPrvky(1);
  FNacitani = false;
}

TFieldDescriptor TVymery::MakeDescriptor(int AIdentName) { return PoleTabulkyDialogu<TVymery>(AIdentName); }

void TVymery::NactiData(int AKde, int AIdentName, const QString &ATitulek, const QString &AJednotka,
                        const QString &ATitulekSloupce) {
  setWindowTitle(ATitulek + QStringLiteral(" [") + AJednotka.trimmed() + QStringLiteral("]"));
  InitTable(ATitulekSloupce);
  // InitTable has lowered the flag on its way out, so it is raised again for the loading.
  FNacitani = true;
  LoadFields(MakeDescriptor(AIdentName), *this, AKde);
  // The total is worked out from the loaded rows before anyone can read it; UlozData returns it
  // without recalculating.
  Tabulka->ZjistiCelkem();
  FNacitani = false;
  Tabulka->PresunPrvky(1);
  Tabulka->laCelkovaVymeraM2->setText(AJednotka);
  // Comes last, so that the dialog opens as unchanged whatever the steps above have triggered.
  FZmeneno = false;
}

double TVymery::UlozData(int &AKde, int AIdentName) {
  // AKde is passed by reference because storing can move the item's table; the caller must go on
  // with the updated position.
  StoreFields(MakeDescriptor(AIdentName), *this, AKde);
  return Tabulka->edCelkovaVymera->Value;
}

double TVymery::ZobrazTabulku(int &AKde, int AIdentName, const QString &ATitulek, const QString &AJednotka,
                              const QString &ATitulekSloupce) {
  NactiData(AKde, AIdentName, ATitulek, AJednotka, ATitulekSloupce);
  Tabulka->sgTabulka->setFocus(Qt::OtherFocusReason);
  if (exec() != QDialog::Accepted)
    return -1;
  return UlozData(AKde, AIdentName);
}

// Hands over the cell check, the intended result and the edit flag; the shared helper decides from
// them whether the dialog may close.
bool TVymery::FormCloseQuery(int AResult) {
  return LzeZavritDialogTabulky(
      [this](bool &CanSelect) { Tabulka->sgTabulkaSelectCell(Tabulka->sgTabulka, -1, -1, CanSelect); }, AResult,
      FZmeneno);
}

// QDialog leads accept(), reject() and the close box here, so one check covers them all; without
// the base call the dialog simply stays open.
void TVymery::done(int r) {
  if (FormCloseQuery(r))
    QDialog::done(r);
}
