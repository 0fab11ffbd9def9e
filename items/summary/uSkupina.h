#pragma once
// The group window: a container that gathers items of the section under one
// name and ownership share, so that the report recapitulates them together.

#include "items/summary/uKontejner.h"

class QCheckBox;
class QLineEdit;
class TEditV;

class TSkupina : public TKontejner {
  Q_OBJECT
public:
  explicit TSkupina(QWidget *parent = nullptr);

  // The layout of a group's item table.
  static TItemDescriptor MakeDescriptor();

  // The group total box only with the tree recapitulation; no separate
  // recapitulation for a group nested in a container; the caption of that
  // box by document type.
  void ViditelnostKomponent();
  // The two ways of recapitulating the members exclude each other.
  void cbRekapitulaceClick();
  void cbStromClick();

  QLineEdit *edNazev = nullptr;
  TEditV *edPodil = nullptr;
  QCheckBox *cbRekapitulace = nullptr;
  QCheckBox *cbTiskZjisteneCeny = nullptr;
  QCheckBox *cbStrom = nullptr;
  QCheckBox *cbStromCelkovaCena = nullptr;

protected:
  void FormCreate() override;
};
