#pragma once
// The operating or agricultural building of the oldest decrees (kind 1057):
// its purpose, construction and enclosed space, priced by the m3, with
// completion, wear and ownership share. No floors and no element points.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uBodoveStavbyRozvrzeni.h"

#include <QStringList>

class QCheckBox;
class QLabel;
class QLineEdit;
class TComboBoxV;
class TEditV;
class TFormularStari;
class TTabulka;

// The constructions offered for purpose Uziti from 393/1991 on.
QStringList KonstrukceProvozniStavby(int Uziti);

class TProvozniA : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  using Rozvrzeni = TProvozniARozvrzeni;
  explicit TProvozniA(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();

  QLineEdit *edNazev = nullptr;
  TComboBoxV *cbUziti = nullptr;
  QLabel *laKonstrukce = nullptr;
  TComboBoxV *cbKonstrukce = nullptr;
  TTabulka *Obestaveny = nullptr;
  TEditV *edPodil = nullptr;
  QCheckBox *cbNedokoncena = nullptr;
  QLabel *laStupen = nullptr;
  TEditV *edStupen = nullptr;
  QLabel *laProcent = nullptr;
  TFormularStari *FormularStari = nullptr;

  // The constructions of the chosen purpose; the choice stays when the new
  // list is as long as the old one.
  void cbUzitiChange();
  void cbNedokoncenaClick();
  void ZmenaVyhlasky() override;

protected:
  void FormCreate() override;
};
