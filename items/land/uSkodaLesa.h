#pragma once
// The damage from withdrawing a forest's production function, permanently
// (kind 1200) or for a time (kind 1201): one window for both, the forest
// site types with their rents and areas, the forest's area and the usual
// and restricted fulfilment of its production function.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uSmernaHodnotaRozvrzeni.h"

class QGroupBox;
class QLineEdit;
class QPushButton;
class TComboBoxV;
class TEditV;
class TTabulka;

class TSkodaLesa : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  // Takes the site type chosen in cbSLT into row AR with its rent.
  void NastavCenu(int AR);
  void cbSLTChange();
  // Typed search: a digit starts the text, a letter follows one character.
  void cbSLTKeyPress(QChar Key);
  // The forest's area as the sum of the site types' areas, when confirmed.
  void BitBtn1Click();
  // The restricted fulfilment above the usual one is warned about.
  void edOmezenePlneniExit();

  QLineEdit *edNazev;
  TTabulka *Tabulka;
  TComboBoxV *cbSLT;
  QGroupBox *GroupBox2;
  TEditV *edPodil;
  TEditV *edVymera;
  QPushButton *BitBtn1;
  TEditV *edObvyklePlneni;
  TEditV *edOmezenePlneni;
  // The typed search text of cbSLT.
  QString SLTStr;

protected:
  TSkodaLesa(const QString &Titulek, int Druh, QWidget *parent);
  void FormCreate() override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

  template <class W> static TItemDescriptor MakeDescriptorOf();

private:
  int FDruh;
};

class TSkodaTrvaleOdneti : public TSkodaLesa {
  Q_OBJECT
public:
  explicit TSkodaTrvaleOdneti(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TSkodaDocasneOdneti : public TSkodaLesa {
  Q_OBJECT
public:
  explicit TSkodaDocasneOdneti(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};
