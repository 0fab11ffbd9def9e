#pragma once
// The window of a flat or non-residential space under the oldest decrees
// (item kind 1062): floor area, a price per m2 chosen within the flat
// categories, the surcharge of the named places, age and completion.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uStareOstatniRozvrzeni.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QToolButton;
class TEditV;
class TFormularStari;

class TBytB : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TBytB(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The area with two decimals beside its edit.
  void NastavVysledek();
  // The completion degree shows only for an unfinished flat.
  void cbNedokoncenaClick();
  // The decree's texts, to read; the price is typed by the user.
  void btCenaClick();
  void btPrirazky1Click();

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TEditV *edPlocha;
  QLabel *laV;
  TEditV *edCena;
  QToolButton *btCena;
  TEditV *edPrirazka;
  QToolButton *btPrirazky1;
  QGroupBox *GroupBox2;
  QLabel *laPodil;
  TEditV *edPodil;
  QCheckBox *cbNedokoncena;
  QLabel *laStupen;
  TEditV *edStupen;
  QLabel *laStupen2;
  TFormularStari *FormularStari;

  using L = TBytBRozvrzeni;

protected:
  void FormCreate() override;
};

// The refusals of the surcharge (only 0 or 10 %) and of the completion
// degree (at most 100 %); empty to accept.
QString KontrolaPrirazky(double Hodnota);
QString KontrolaStupne(double Hodnota);
