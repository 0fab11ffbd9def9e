#pragma once
// What the land windows of the decrees from 441/2013 on share: the name and
// paragraph, the base price of building land of the section with its dialog,
// the plots valued as building land, the share and the functional unit's
// area, and the pages of the index tables (market, limiting influences,
// location, road land) with the band description. Each window decides which
// index pages its paragraph shows.

#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/framework/uPoleTabulkyPorovnavaci.h"
#include "items/land/uVolbaOdstavce.h"
#include "persistence/ItemDescriptor.h"

#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TFormularIndexy;
class TPopis;
class TTabulka;
class TTabulkaPorovnavaci;

// The index pages a paragraph asks for: the market, limiting-influence and
// location indexes; the road-land adjustments; the location index alone; none.
enum class TStrankyIndexu { Plne, Komunikace, Poloha, Zadne };

// The index pages of the building-land paragraph Kod of the decrees from 441/2013.
TStrankyIndexu StrankyIndexuStavebniho(int Kod);

class TPozemekSIndexy : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  TPozemekSIndexy(const QString &Caption, QWidget *parent);

  void btZCStavebnihoClick();
  // The paragraph on building land, to read.
  void btOdstavecStavebniClick();
  // "Názvy pásem": the captions and bands of the index pages shown, pasted
  // into the band description.
  void VlozNazvyPasem();

  QGroupBox *gbPozemek;
  QLineEdit *edNazev;
  QLabel *laOdstavec;
  TComboBoxV *cbOdstavec;
  QToolButton *btOdstavce;
  // The building-land paragraph used with the paragraph ("s použitím");
  // hidden unless the window shows it.
  QLabel *laOdstavecStavebni;
  TComboBoxV *cbOdstavecStavebni;
  QToolButton *btOdstavecStavebni;
  QLabel *laZC;
  TEditV *edZC;
  QLabel *laZC2;
  QPushButton *btZCStavebniho;
  QGroupBox *gbPozemek2;
  QLabel *laPodil;
  TEditV *edPodil;
  QLabel *laJFC;
  TEditV *edJFC;
  QLabel *laJFC2;
  TTabulka *TabStav;

  QWidget *tsIndexy;
  TChybejiciData *ChybejiciPasma;
  TFormularIndexy *FormularIndexy;
  TTabulkaPorovnavaci *IndexVlivu;
  TTabulkaPorovnavaci *Komunikace;
  QWidget *tsKomunikace;
  QWidget *tsPopisPasma;
  TPopis *PopisPasma;

  // The paragraph kept while no line of cbOdstavec carries its code.
  TVolbaOdstavce NeplatnyOdstavec;

protected:
  // The page of the plots, for a window that adds a grid of its own.
  QVBoxLayout *StrankaPozemku;

  // At creation: the descriptions of Druh, the base price, the share, the
  // functional unit and the index tables for the kind of main building
  // HlavniStavba.
  void PripravPozemek(int Druh, int HlavniStavba);
  // The index tables of the decree in force.
  void ObnovTabulkyIndexu();
  // Shows the pages of Stranky; the first row of the location index is
  // fixed while it holds PevnaVarianta (-1 for none).
  void UkazIndexy(TStrankyIndexu Stranky, int PevnaVarianta);
  // The location index for the kind of main building Variant, fixed or not.
  void NastavIndexPolohy(int Variant, bool Pevny);
  // The building-land base price of the section, shown.
  void ZobrazZC();

private:
  void AktualizujChybejiciPasma();
  TStrankyIndexu FStrankyIndexu = TStrankyIndexu::Zadne;
};

// A comparison table the window builds for the decree: its field binds the
// layout's entry, with the samples and controls of every such table.
template <class W>
TFieldRef TabulkaIndexuPozemku(TDescriptorBuilder<W> &d, const TLayoutEntry &E,
                               TTabulkaPorovnavaci *TPozemekSIndexy::*Tabulka) {
  return ComparisonTableField(d, E, Tabulka);
}
