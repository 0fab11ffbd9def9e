#pragma once
// The market index and the location index of a building or plot, each a
// comparison table, with an optional third index page that the host fills;
// or instead the item of the functional unit whose indices are taken over.
// An item valued at cost value uses no indices and shows only a warning.

#include "persistence/ItemDescriptor.h"

#include <QString>
#include <QWidget>

class QCheckBox;
class TComboBoxV;
class TInfoPanel;
class TMyForm;
class TPageControlV;
class TTabulkaPorovnavaci;

class TFormularIndexy : public QWidget {
  Q_OBJECT
public:
  explicit TFormularIndexy(QWidget *parent = nullptr);

  QWidget *paPrislusenstvi;
  QCheckBox *cbPouzitOdkazy;
  // The items whose indices can be taken; Value is the chosen item's table id.
  TComboBoxV *cbFunkcniCelek;
  TInfoPanel *ipNakladova;
  TPageControlV *pcIndexy;
  QWidget *tsIndexTrhu;
  QWidget *tsIndexPolohy;
  // Filled by the host.
  QWidget *tsIndex3;
  TTabulkaPorovnavaci *IndexTrhu;
  TTabulkaPorovnavaci *IndexPolohy;

  // Builds both tables, the location index for the kind of main building
  // AHlavniStavba (also the kind the system recommends), has the host window
  // follow its first row and offers the items to take the indices from. A
  // non-empty ATitulekIndex3 offers the third page under that caption.
  void Init(int AHlavniStavba, const QString &ATitulekIndex3 = {});
  // Another kind of main building: the location index follows it, and it is
  // the kind the system recommends unless ADoporucena is false (a kind of
  // the municipality's size whose population is not known).
  void NastavHlavniStavbu(int AHlavniStavba, bool ADoporucena = true);

  bool VecnaHodnota() const { return FVecnaHodnota; }
  void SetVecnaHodnota(bool Value);
  bool PouzitIndex3() const { return FPouzitIndex3; }

  // Shows what the mode and the take-over check box leave; also the check
  // box's click handler.
  void ViditelnostKomponent();
  // The combo's Value becomes the table id of the chosen item.
  void cbFunkcniCelekChange();

  // The item window that holds the frame; null outside one.
  TMyForm *Hostitel() const;

  // The frame's fields (4392, entry 1 of 4128, 4388, 4390) for the windows'
  // descriptors; the load needs the item's table position.
  static const TFieldDescriptor &MakeDescriptor();

private:
  bool FPouzitIndex3 = false;
  bool FVecnaHodnota = false;
};

// The frame's fields in the open document's current table, and back; Position
// is the item's table (the item combo's candidates are that item's).
void WriteIndexesFrame(const TFormularIndexy &Frame);
void ReadIndexesFrame(TFormularIndexy &Frame, int Position);

class TPopis;
// Pastes the names of the quality bands of both index tables into Popis
// (the band description's "Názvy pásem").
void VlozNazvyPasem(const TFormularIndexy &Frame, TPopis &Popis);

// A page holding one comparison table, made into Tabulka.
QWidget *StranaTabulky(TTabulkaPorovnavaci *&Tabulka);
