#pragma once
// The dialog "Výpočet úrokové míry (odvozené z trhu nemovitostí)": the
// interest rate of an income valuation from the usual rent of one item and
// the market value of another, both per m2 of usable area, less the owner's
// monthly costs, plus an increase for the risk of incomplete letting. Its
// controls are stored with the income item.

#include "persistence/ItemDescriptor.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;
class QToolButton;
class TComboBoxV;
class TEditV;

class TUrokovaMira final : public QDialog {
  Q_OBJECT
public:
  explicit TUrokovaMira(QWidget *parent = nullptr);

  // Shows the dialog; True only when it was closed with "Zavřít " and the
  // rate was derived from the rent and principal items: AUM then holds it,
  // otherwise AUM is left as it was.
  bool ZobrazFormular(double &AUM, bool AEkonNajemne);
  // The rate from the chosen items: false when the principal per m2 is 0,
  // AUM then unchanged. The rate is that of the valuation report.
  bool Odvod(double &AUM) const;

  // Both reference combos for the item at APozice, keeping their choices.
  void AktualizujReference(int APozice);

  void cbReferenceChange(TComboBoxV *Combo);
  void cbReferenceKeyDown(TComboBoxV *Combo);
  // Raises on a wrong or negative expression.
  void cbNavyseniExit();
  void btMiraKapitalizaceClick();

  static TFieldDescriptor MakeDescriptor();

  TComboBoxV *cbReferenceON;
  TComboBoxV *cbReferenceTH;
  TEditV *edNakladyVlastnika;
  QCheckBox *cbVypocetUrokoveMiry;
  QToolButton *btMiraKapitalizace;
  QPushButton *btPopisNakladyVlastnika;
  TComboBoxV *cbNavyseni;
  QPushButton *btZavrit;
  QString PopisNakladyVlastnika;

private:
  bool FEkonNajemne = false;
};
