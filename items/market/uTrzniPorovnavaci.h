#pragma once
// The market comparison windows: the market value of land improved by a
// building, of unbuilt land and of a flat, and the usual rent of a flat and
// of land improved by a building, each valued by comparison with up to
// fifteen samples. One design serves all five; the member table
// (TClenTrzni) says what sets each apart.
//
// Each sample has a table of its own beside the item's table; the sample
// list (4128) carries the tables' ids. Only the active sample's values are
// in the controls. The factor table has a column pair per sample, tied to
// it by the id in the hidden number of its header cell.

#include "decree/uCenotvorneFaktory.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/market/uNabidkyVzorku.h"
#include "persistence/ItemDescriptor.h"

#include <QString>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QToolButton;
class TComboBoxV;
class TEditV;
class TFormularBytTrzniPorovnavaci;
class TFormularDumTrzniPorovnavaci;
class TFormularPozemekTrzniPorovnavaci;
class TFormularTrzniPorovnavaci;
class TStringGridV;
class TTabulka;
class TTrzniHodnota;

inline constexpr int kMaximumVzorku = 15;

// What sets one member of the market comparison windows apart.
struct TClenTrzni {
  enum TRamec { rDum, rPozemek, rByt };
  const char *Trida;
  int Druh;
  int DruhVzorku;
  TRamec Ramec;
  bool Najem; // usual rent rather than market value
  const char *Titulek;
  const char *TitulekMakler; // null: kept in a broker's opinion
  const char *PrvniStranka;
  const char *PopisObjektu;
  TDruhNemovitosti Nemovitost;
  const char *StrankaObjektu;
  const char *StrankaPozemku; // null: no plots page
  const char *StrankaVzorku;
  const char *StrankaPozemkuVzorku;
  int VyskaStranek;
  int Zaokrouhleni;
  const char *PopisekHodnoty;
  const char *TypCeny;
  bool DatumProdeje;
  const char *TlacitkoWww;
  const char *DalsiVzorek;
  const char *PredchoziVzorek;
};

class TOknoTrzniPorovnavaci : public TOknoPolozkyOceneni, public IMarketItemWindow {
  Q_OBJECT
public:
  TOknoTrzniPorovnavaci(const TClenTrzni &Clen, QWidget *parent = nullptr);
  ~TOknoTrzniPorovnavaci() override;

  const TClenTrzni &Clen() const { return FClen; }
  bool TrzniPorovnani() const { return !FClen.Najem; }

  // IMarketItemWindow, over the item window's own.
  int PoziceVSouboru() const override { return TOknoPolozkyOceneni::PoziceVSouboru(); }
  void StoreItemWindow(bool Flush) override { TOknoPolozkyOceneni::StoreItemWindow(Flush); }

  void ZmenaMetodiky() override;
  TDruhNemovitosti DruhNemovitosti() override { return FClen.Nemovitost; }
  // A new sample from an offer of portal A, B or C; false for any other
  // source (nothing was taken).
  bool UlozRealitniNabidku(TWWWServer AWWWServer, const QString &AURL) override;
  bool UlozFotografiiNabidky(TWWWServer AWWWServer, const QString &AURL) override;

  // The samples keep their data in tables of their own: closing without
  // storing puts them back too, and the active sample's fields count as
  // the window's.
  QVector<int> DalsiTabulky() const override;
  QByteArray UlozeneUdaje() override;

  // Recomputes the samples' estimates and the value; AUlozitPolozku stores
  // the window first. Nothing while the window is being loaded.
  void CenyVzorku(bool AUlozitPolozku);
  // The plain and weighted means of the last recomputation.
  double Prumer() const { return FPrumer; }
  double VazenyPrumer() const { return FVazenyPrumer; }

  // Adds a sample named AName and makes it active. Refuses a 16th sample
  // ("Je vloženo maximum vzorků !") and a blank name before any table is made.
  void PridejVzorek(const QString &AName);
  void OdeberVzorek(int AId);
  void SetAktivniVzorek(int AId);
  int AktivniVzorek() const { return FAktivniVzorek; }
  void VymazVzorek();
  void NastavPanelyStranky();
  void AktualizujSloupceVzorku();
  void InicializujFaktory();
  void InicializujCeny();
  // The member's default factors; the land window by FIDFaktoru.
  TCenotvorneFaktory CenotvorneFaktory() const;
  // The sample column of the factor table tied to table AId; -1 when none.
  int SloupecVzorku(int AId) const;
  // The samples' names and table ids in list order.
  int PocetVzorku() const;
  QString NazevVzorku(int Index) const;
  int IdVzorku(int Index) const;

  // Handlers of the user's acts; the prompts and questions go through the
  // user-interface service.
  void btPridatVzorekClick();
  void btOdebratVzorekClick();
  void edNazevVzorkuExit();
  void edNazevVzorkuChange();
  void cbNazevVzorkuChanged();
  void cbIdentifikaceChange(bool OdUzivatele);
  void edUpravaExit();
  void udUpravaClick(int Krok);
  void btVychoziFaktoryClick();
  // The current factor's description and recommended range, when the
  // member's defaults know it.
  void btNapovedaClick();
  // "Vložit faktor" and "Odebrat faktor" through the table's own insertion
  // and removal; the last factor cannot be removed.
  void VlozitFaktor(QObject *Sender);
  void OdebratFaktor(QObject *Sender);
  // Land: a type of another factor set offers that set.
  void cbTypPozemkuChange();
  void btWwwClick();
  void sbVpredClick();
  void sbVzadClick();
  void pcFormularChange(bool OdUzivatele);
  // The areas dialog of a measure of the valued property (Radky the title of
  // its rows); a saved total goes into Edit and the prices are recomputed.
  void ZobrazVymery(TEditV *Edit, int Ident, const QString &Titulek, const QString &Jednotka, const QString &Radky);
  // Copies an offer into the active sample.
  void NactiNabidkuDoVzorku(const TRealityWww &ANabidka);

  // The main table's and a sample table's fields.
  static TItemDescriptor MakeDescriptorOf(const TClenTrzni &Clen);
  static const TFieldDescriptor &PoleVzorku(const TClenTrzni &Clen);
  const TFieldDescriptor &PoleVzorku() const { return PoleVzorku(FClen); }

  QLineEdit *edNazev;
  TEditV *edPodil;
  TTrzniHodnota *TrzniHodnota;
  QWidget *paZadneVzorky;
  QLabel *ipZadnyVzorek;
  QPushButton *btServer;
  QCheckBox *cbPodrobne;
  // The valued property and the active sample: one pair, by the member.
  TFormularDumTrzniPorovnavaci *Stavba = nullptr;
  TFormularDumTrzniPorovnavaci *VzorekDum = nullptr;
  TFormularPozemekTrzniPorovnavaci *Pozemek = nullptr;
  TFormularPozemekTrzniPorovnavaci *VzorekPozemek = nullptr;
  TFormularBytTrzniPorovnavaci *Byt = nullptr;
  TFormularBytTrzniPorovnavaci *VzorekByt = nullptr;

  QWidget *tsVzorek;
  QWidget *tsPopisVzorku;
  QWidget *gbVzorek;
  TComboBoxV *cbNazevVzorku;
  QLineEdit *edNazevVzorku;
  QPushButton *btPridatVzorek;
  QPushButton *btOdebratVzorek;
  QToolButton *sbVzad;
  QToolButton *sbVpred;
  QWidget *paVzorekData;
  TEditV *edNabidkovaCena;
  TEditV *edUprava;
  QToolButton *udNahoru;
  QToolButton *udDolu;
  TComboBoxV *cbIdentifikace;
  QPushButton *btWww;
  QComboBox *cbVaha;
  QPushButton *btKomentarVahy;
  QLineEdit *edTypCeny;
  TPopis *PopisVzorku;

  QWidget *paFaktory;
  TTabulka *TabulkaFaktory;
  TComboBoxV *cbSkupina;
  QToolButton *btNapoveda;
  QPushButton *btPopis;
  QPushButton *btZduvodneni;
  TStringGridV *sgCeny;
  QPushButton *btVychoziFaktory;
  QLabel *ipFaktory;
  QLabel *ipTrzniHodnota;
  QLabel *ipVarovani;

  bool PridavaniVzorku = false;
  int FIDFaktoru = 0;
  std::unique_ptr<TRealityWww> FRealityWWW;
  bool ZpracovaniPovoleno = false;
  QString WWWDBIDVzorek;
  QString IdentifikaceVzorku;
  TDateTime DatumVzorku = 0;
  TDateTime DatumProdeje = 0;
  QString KomentarVahy;

protected:
  void FormCreate() override;

private:
  TFormularTrzniPorovnavaci *RamecVzorku() const;
  // Sorts the list naturally and selects the entry of AId.
  void SeradVzorky(int AId);
  void PridejSloupecVzorku(int APozice, const QString &ANazev, int AId);
  void ProhodSloupceVzorku(int A, int B);
  // The sample's table id stored and loaded: its fields.
  void UlozVzorek();
  void NactiVzorek(const TLoadContext &Context);
  // A new table for the active sample whose table is gone, tied to it in the
  // list and the factor columns, the user told; its position.
  int ObnovTabulkuVzorku();
  // The sample controls as the active sample AId (-1: none) wants them.
  void ObnovOvladaniVzorku(int AId);
  void Ulozit();

  const TClenTrzni &FClen;
  int FAktivniVzorek = -1;
  bool FVytvoreno = false;
  double FPrumer = 0;
  double FVazenyPrumer = 0;
};

// The five members, each its own class for the item factory.
class TStavbaTrzniPorovnavaci : public TOknoTrzniPorovnavaci {
  Q_OBJECT
public:
  explicit TStavbaTrzniPorovnavaci(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TPozemekTrzniPorovnavaci : public TOknoTrzniPorovnavaci {
  Q_OBJECT
public:
  explicit TPozemekTrzniPorovnavaci(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TBytTrzniPorovnavaci : public TOknoTrzniPorovnavaci {
  Q_OBJECT
public:
  explicit TBytTrzniPorovnavaci(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TBytObvykleNajemne : public TOknoTrzniPorovnavaci {
  Q_OBJECT
public:
  explicit TBytObvykleNajemne(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};

class TStavbaObvykleNajemne : public TOknoTrzniPorovnavaci {
  Q_OBJECT
public:
  explicit TStavbaObvykleNajemne(QWidget *parent = nullptr);
  static TItemDescriptor MakeDescriptor();
};
