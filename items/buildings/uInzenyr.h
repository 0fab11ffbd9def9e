#pragma once
// The item window of an engineering structure (item kind 1002): a kind of
// the decree's catalogue of engineering structures with its construction
// variant and unit price, the number of units (and the laying depth of a
// pipeline), K5, Ki, Kp, age and the description texts. It stores itself
// only when TMyForm does (price, preview, closing).

#include "decree/uKoeficientyPredpisu.h"
#include "items/framework/uOknoPolozkyOceneni.h"

#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TFormularIndexy;
class TFormularStari;
class TItemDescriptor;
class TKiBox;
class TKpBox;
class TMoralniOpotrebeni;
class TPopis;

// What a catalogue kind is across decrees: its name without the chapter
// number that the decrees renumber, and its unit.
QString IdentitaDruhu(const TPolozkaInzenyrska &Druh);

class TInzenyr : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TInzenyr(QWidget *parent = nullptr);
  ~TInzenyr() override;

  static TItemDescriptor MakeDescriptor();

  // The catalogue of the decree in force; empty when its file cannot be read.
  TInzenyrske InzenyrskeStavby;
  // The last text searched for.
  QString HledanyText;

  QWidget *tsIndexy = nullptr;
  QWidget *tsPopisPasma = nullptr;
  TFormularIndexy *FormularIndexy = nullptr;
  TPopis *PopisPasma = nullptr;

  QGroupBox *gbStavba = nullptr;
  QLineEdit *edNazev = nullptr;
  TComboBoxV *cbDruh = nullptr;
  QPushButton *sbHledej = nullptr;
  TComboBoxV *cbKonstrukce = nullptr;
  QLabel *laSKP = nullptr;
  QLineEdit *edSKP = nullptr;
  QLabel *laCZCC = nullptr;
  TComboBoxV *edCZCC = nullptr;
  TEditV *edCena = nullptr;
  QLineEdit *edJednotka = nullptr;
  TEditV *edPocet = nullptr;
  QLabel *laV = nullptr;
  QLabel *laHloubkaA = nullptr;
  TEditV *edHloubka = nullptr;
  QLabel *laHloubkaB = nullptr;
  // Names the catalogue file when it cannot be read.
  TChybejiciData *ChybejiciData = nullptr;

  QGroupBox *gbStavba2 = nullptr;
  TEditV *edPoloha = nullptr;
  QToolButton *btPoloha = nullptr;
  TEditV *edPodil = nullptr;
  QCheckBox *cbZaklady = nullptr;
  QCheckBox *cbRadon = nullptr;
  QCheckBox *cbNedokoncena = nullptr;
  QLabel *laStupen = nullptr;
  TEditV *edStupen = nullptr;
  QLabel *laProc = nullptr;
  TKpBox *KpBox = nullptr;
  TKiBox *KiBox = nullptr;
  // The Ki box's edit and list, as the item table keeps them.
  TEditV *edKi = nullptr;
  TComboBoxV *cbKiList = nullptr;
  QPushButton *btTechZarizeni = nullptr;
  QCheckBox *cbLiniova = nullptr;
  TMoralniOpotrebeni *MoralniOpotrebeni = nullptr;
  TFormularStari *FormularStari = nullptr;

  // The pages after "Popis položky".
  enum : int { kStrankaIndexy = 2, kStrankaPopisPasma = 3 };
  // The kinds at these positions of the catalogue are pipelines with a depth.
  static constexpr int kPrvniPotrubi = 43;
  static constexpr int kPosledniPotrubi = 61;

  void ZmenaVyhlasky() override;
  void NactiDruhyStaveb();
  void cbDruhChange();
  void cbKonstrukceChange();
  void NastavCZCC(const QString &AText);
  void edCZCCChanged();
  void NastavVysledek();
  void sbHledejClick();
  // Selects the next kind whose name holds AText (any case), from the one
  // after the selected one round to it; false without a hit.
  bool HledejStavbu(const QString &AText);
  void cbNedokoncenaClick();
  void btPolohaClick();
  void btTechZarizeniClick();
  void cbRadonClick();
  void FormularIndexycbPouzitOdkazyClick();

protected:
  void FormCreate() override;

private:
  void VytvorStavbu(QWidget *Stranka);
  void VytvorKoeficienty();
  // Reads the catalogue of the decree in force; false when its file cannot be read.
  bool NactiKatalog();
  // The Ki of the kind's full classification code into the Ki box; blank
  // when the Ki file cannot be read.
  void NastavKiDruhu(const TPolozkaInzenyrska &Druh, const QString &ACZCC, bool ASouhlasCZCC);
  void ViditelnostPopisuPasem();
  // After the catalogue of another decree: the kind of the same identity,
  // with its own price, codes and Ki, or none and a warning.
  void VyberDruhPoZmene(const QString &AIdentita, const QString &AVarianta);

  // The kind and variant as loaded, kept while the catalogue cannot be read
  // so that a store does not wipe them.
  struct TUlozenaVolba {
    QString Text;
    int Index = -1;
    double Hodnota = 0;
  };
  TUlozenaVolba FUlozenyDruh;
  TUlozenaVolba FUlozenaKonstrukce;
  bool FVytvoreno = false;
  friend class TInzenyrPole;
};
