#pragma once
// The window of uncultivated agricultural land (item kind 1064): parcels
// priced from the average base price of agricultural land of the cadastral
// area, its location supplement and a reasoned reduction of up to 50 %.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uZemedelsky3Rozvrzeni.h"
#include "storage/helpers/unPoznamky.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TEditV;
class TTabulka;

class TZemedelsky3 : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TZemedelsky3(QWidget *parent = nullptr);

  static TItemDescriptor Layout();

  void btCenaClick();
  // The location supplement chosen instead of the one the area recommends.
  void btUpravy1Click();
  void btUpravy2Click();
  // A reduction above 0 raises "Maximální hodnota je stanovena na 0.00 !".
  void KontrolaSnizeni(int ACol, int ARow, bool &CanSelect);

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TTabulka *TabZem;
  QPushButton *btCena;
  QPushButton *btUpravy1;
  QPushButton *btUpravy2;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;

  // By grid row id: the explanation of the row's supplement and its value.
  TPolePoznamky PoleUpravyZem;
  QString PolozkaUpravy;
  bool PolozkaKoef = false;

  using L = TZemedelsky3Rozvrzeni;

protected:
  void FormCreate() override;

private:
  void InicializaceRadkuZem(int AR);
  void SmazUpravyZem();
  TPoznamka &Poznamka(int AR);
};
