#pragma once
// The window of a non-forest stand (item kinds 1039 and 1045): species rows
// with the vegetation cover, the class and coefficient of garden value, the
// greenery type and, before 441/2013, the position coefficient.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uLesniPorostRozvrzeni.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TComboBoxV;
class TEditV;
class TRadkyDrevin;
class TTabulka;

class TNelesniTrvaly : public TOknoPolozkyOceneni {
  Q_OBJECT
  // The item factory sets the kind 1045 it opened the window for.
  Q_PROPERTY(int ParagrafID MEMBER ParagrafID)
public:
  explicit TNelesniTrvaly(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void ViditelnostKomponent();
  // The coefficients of the chosen class, 1.0 to its maximum by 0.1 (at
  // most six), the maximum chosen.
  void cbKsvChanged();
  // The typed coefficient within the list's range; raises otherwise.
  void edKsvExit();
  void btPokrytiClick();
  void btPolohaClick();
  // The stored greenery code into cbKz; a code the list lacks stays shown
  // as invalid and the valuer is told.
  void NastavKz(const QString &Text, int Kod);

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QLabel *laPoloha;
  TEditV *edPoloha;
  QToolButton *btPoloha;
  QLabel *laKsv;
  TComboBoxV *cbKsv;
  TComboBoxV *edKsv;
  QLabel *laKz;
  TComboBoxV *cbKz;
  TTabulka *Tabulka;
  TRadkyDrevin *Dreviny;
  QPushButton *btPokryti;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;
  QLabel *laKP;
  TEditV *edKp;

  int ParagrafID = 0;
  // The greenery code stored with the item that the list in force lacks;
  // -1 when the list holds it.
  int NeplatnyKz = -1;

  using L = TNelesniTrvalyRozvrzeni;

protected:
  void FormCreate() override;
};
