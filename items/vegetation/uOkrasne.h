#pragma once
// The window of ornamental plants (item kind 1028): rows of plant group,
// plant name, age, adjustment, the greenery coefficient and the count; the
// position coefficient K5 of the item.

#include "items/vegetation/uOknoVysadby.h"
#include "persistence/layout/uOkrasneRozvrzeni.h"
#include "storage/helpers/unPoznamky.h"

class QComboBox;
class TComboBoxV;

class TOkrasne : public TOknoVysadby {
  Q_OBJECT
public:
  explicit TOkrasne(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
  void ZmenaMetodiky() override { ZmenaVyhlasky(); }
  void cbDruhChange();
  // The typed or chosen plant: its entry in the list, and its group.
  void cbNazevChange();
  // The greenery coefficient (or the naturally grown row) of the current row.
  void btPolohaClick();
  void btK5Click();
  // Asks for a part of a plant's name and finds it (Hledej).
  void btHledejClick();
  // The next plant after the current one whose name holds Text (in any
  // case), else the first from the start of the list; it is chosen as the
  // user chooses it. Nothing changes without a match.
  void Hledej(const QString &Text);
  // The unit of a group in the list of the decree in force.
  QString Jednotka(int Skupina) const;
  void NastavJednotku(int AR);

  TComboBoxV *cbDruh;
  QComboBox *cbNazev;
  QPushButton *btHledej;
  QPushButton *btPoloha;
  QLabel *laPoloha;
  TEditV *edPoloha;
  QPushButton *btK5;
  // Per grid row id: the text and value of the coefficient row chosen.
  TPolePoznamky PoleZelen;
  // The last text searched for.
  QString HledanyText;

  using L = TOkrasneRozvrzeni;

protected:
  void FormCreate() override;
  void RadkyUprav(TPoleUpravy &Radky) const override;

private:
  void InicializaceRadku(int AR);
  void ZeleneRadky(TPoleUpravy &Radky) const;
  void ZapisSkupinu(int AR, int Skupina);
  TPoznamka &Zelen(int AR);
};
