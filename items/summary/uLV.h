#pragma once
// The title-deed record window: a container of the items entered on one
// title deed ("LV"), with the owners and their shares.

#include "items/summary/uKontejner.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// Shows the owners and shares stored under field Ident of the item table at
// Pozice, modally over Parent: the ownership-shares dialog; tests put their
// own in. While null the button that opens it is disabled.
extern void (*ZobrazVlastnickePodily)(QWidget *Parent, int Pozice, int Ident);

class TLV : public TKontejner {
  Q_OBJECT
public:
  explicit TLV(QWidget *parent = nullptr);

  // The layout of a title-deed record's item table.
  static TItemDescriptor MakeDescriptor();

  // The stored name: the order number, a blank, "LV č. " and the LV number.
  QString SlozenyNazev() const;
  // The caption of the separate recapitulation box by document type.
  void ViditelnostKomponent();
  // The owners and shares of this record. The dialog may have moved the
  // item's table by growing it; the window follows it by its table id.
  void Button1Click();

  QLineEdit *edLVC = nullptr;
  QLineEdit *edPoradi = nullptr;
  QCheckBox *cbTiskZjisteneCeny = nullptr;
  QPushButton *Button1 = nullptr;

protected:
  void FormCreate() override;
  // An empty LV number gets the focus, else an empty order number.
  void showEvent(QShowEvent *Event) override;

private:
  bool FZobrazeno = false;
};
