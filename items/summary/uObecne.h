#pragma once
// The general item window: an item whose price is typed in or taken by
// reference from another item, a group or a whole section, and which may
// also stand in the report as an attachment or a text part.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class TComboBoxV;
class TEditV;

class TObecne : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TObecne(QWidget *parent = nullptr);

  // The layout of a general item's table.
  static TItemDescriptor MakeDescriptor();

  // The reference controls only for an item defined by reference; the price
  // only for a valuation item ("položka ocenění") with no reference.
  void ViditelnostPolozek();
  // The currency word beside the price.
  void ZmenaVyhlasky() override;
  // Refills the reference combo first, so that items made or renamed
  // meanwhile are offered.
  void FormActivate() override;
  // Fills cbReference with what the item at Position may refer to, sorted,
  // the line whose reference equals its Value selected (none when no line has it).
  void AktualizujReference(int Position);
  // The chosen line's reference becomes Value.
  void cbReferenceChange();

  QLineEdit *edNazev = nullptr;
  TComboBoxV *cbTyp = nullptr;
  QCheckBox *cbPolozkaOdkazem = nullptr;
  QLabel *laReference = nullptr;
  TComboBoxV *cbReference = nullptr;
  QCheckBox *cbVypocetPolozky = nullptr;
  QLabel *laCena = nullptr;
  TEditV *edCena = nullptr;
  QLabel *laCena2 = nullptr;

protected:
  void FormCreate() override;
};
