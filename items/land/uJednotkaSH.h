#pragma once
// A unit of the guideline value (kind 1068): the floor areas of its flat,
// garage, cellar and box-room spaces and its share of the plot, the bands of
// each kind of space, and the plot's data entered here or taken from another
// building or unit. The pages follow the kinds of space the rows hold.

#include "items/land/uOknoSH.h"

class TPageControlV;
class TTabulka;

class TJednotkaSH : public TOknoSH {
  Q_OBJECT
public:
  explicit TJednotkaSH(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The pages of the kinds of space the used rows hold, and the plot's fields.
  void ViditelnostKomponent() override;
  // The kind of space of the current row.
  void cbDruhChanged();
  void meNazvyPasemClick() override;
  void ZmenaPolohy() override;

  TComboBoxV *cbDruh;
  TTabulka *PodlahovaPlocha;
  QWidget *tsIndex;
  TPageControlV *pcParametry;
  QWidget *tsParametryBytu;
  QWidget *tsParametryGaraze;
  QWidget *tsParametrySklepa;
  TTabulkaPorovnavaci *TabulkaParametryBytu;
  TTabulkaPorovnavaci *TabulkaParametryGaraze;
  TTabulkaPorovnavaci *TabulkaParametrySklepu;
  QWidget *tsPozemekKJednotce;

protected:
  void FormCreate() override;
  void NaplnPolohy() override;

private:
  // The kinds of space of the used rows.
  struct TProstory {
    bool Byt = false, Garaz = false, Sklep = false, Pozemek = false;
  };
  TProstory Prostory() const;
  // The fixed first bands of the non-residential tables: the kind of space.
  void ZamkniDruhProstoru();
};
