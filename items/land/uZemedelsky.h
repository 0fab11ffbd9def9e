#pragma once
// The window of agricultural land by soil-quality code (item kind 1017):
// parcels priced by the official price of their BPEJ code, or by the area's
// average price for the code "*", each with a percentage adjustment whose
// list starts with the location supplement of the section.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uZemedelskyRozvrzeni.h"
#include "storage/helpers/unSeznamy.h"

#include <map>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TStringGridVModel;
class TTabulka;
class TTabulkaUpravy;

class TZemedelsky : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TZemedelsky(QWidget *parent = nullptr);
  ~TZemedelsky() override;

  static TItemDescriptor MakeDescriptor();

  // The code of the chosen paragraph; -1 when none is chosen.
  int OcenitPodle() const;
  // Reloads the BPEJ list for the state of cbTab2; a missing file leaves it
  // empty and is named in the strip.
  void NactiData();
  void ZmenaVyhlasky() override;
  void ZmenaMetodiky() override { ZmenaVyhlasky(); }

  // The price of row AR from its code: the listed price, or the area's
  // average for "*"; any other code leaves the price alone.
  void NastavCenu(int AR);
  // The code typed or chosen in the combo goes into the current row.
  void cbBPEJChange();
  // Leaving the code: neither "*" nor a listed code raises "Neplatné BPEJ !".
  void cbBPEJExit();
  // Another price list: the rows still at the price of their code follow
  // it; a price the user changed is kept (and shows its mark).
  void cbTab2Click();
  void btUpravyClick();
  // Whether the price of row AR differs from the listed price of its code
  // (or its code is not listed): the price column marks such a cell.
  bool CenaMimoSeznam(int AR) const;

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  QCheckBox *cbTab2;
  QLabel *laOdstavec;
  TComboBoxV *cbOdstavec;
  TTabulka *Tabulka;
  QComboBox *cbBPEJ;
  QPushButton *btUpravy;
  QGroupBox *GroupBoxx;
  QLabel *laPodil;
  TEditV *edPodil;
  QLabel *KpInfoPanel;
  QLabel *ZCInfoPanel;
  TChybejiciData *ChybejiciData;

  // The BPEJ codes of the price file, the price in hundredths as the object.
  TStringList Ceny;
  // The location supplement of the section ("1.1.1" ...) and whether its
  // coefficient row applies.
  QString PolozkaUpravy;
  bool PolozkaKoef = false;

  // The adjustment lists of rows made before the item had a table, by row
  // id; the next store writes them.
  const std::map<int, std::unique_ptr<TStringGridVModel>> &OdlozeneUpravy() const { return FOdlozeneUpravy; }

  using L = TZemedelskyRozvrzeni;

protected:
  void FormCreate() override;

private:
  void InicializaceRadku(int AR);
  void SmazUpravy();
  void UlozOdlozeneUpravy();
  void VyplnBPEJ();
  double CenaKodu(const TStringList &Seznam, const QString &Kod, bool &Nalezen) const;

  std::map<int, std::unique_ptr<TStringGridVModel>> FOdlozeneUpravy;
  // Builds a row's first adjustment list away from the shared dialog.
  TTabulkaUpravy *FUpravyRadku;
};
