#pragma once
// The table of the analytic method of wear: for every construction element
// of the building its adjusted volume share, its part of that share when
// split, its age, further and total life (or an expert estimate of its wear
// instead) and, for an unfinished building, its degree of completion. The
// twin of the construction frame: the same rows, parts, row ids and lock of
// the shares. The frame keeps the table consistent and derives the lives from
// each other and from the age; the valuation engine reads the stored table.

#include "items/frames/uKonstrukceTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uRamceRozvrzeni.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <span>

class QCheckBox;
class QLabel;
class QPushButton;
class TTabulka;

// The owning window returns the decree's range of total life, in years, of
// element AKonstrukce.
using TZivotnostKonstrukceEvent = std::function<void(QObject *Sender, int AKonstrukce, int &AMinZiv, int &AMaxZiv)>;

class TFormularAnalytika : public QWidget {
  Q_OBJECT
public:
  explicit TFormularAnalytika(QWidget *parent = nullptr);

  QWidget *paAnalytika;
  QWidget *paTabulka;
  TTabulka *Tabulka;
  QCheckBox *cbRucne;
  QWidget *paPrvky;
  QLabel *laSoucetCasti;
  QLabel *laSoucetCastiSoucet;
  QLabel *imSoucetCasti;
  QLabel *laKonstrukceTitulek;
  QLabel *laKonstrukce;
  QLabel *laSoucetObjemu;
  QLabel *laSoucetObjemuSoucet;
  QLabel *imSoucetObjemu;
  QPushButton *btDoplnit;
  QLabel *laCelkovaZivotnost;
  QLabel *laCelkovaZivotnostZivotnost;

  using enum TAnalytikaRozvrzeni::TSloupec;

  void Init(int APocet, const QStringList &ANazvy, const TDoubleArray &AObjemy);
  static TDoubleArray PrevedObjemy(std::span<const double> AObjemy) { return KonstrukceTabulky::PrevedObjemy(AObjemy); }
  // Column ASloupec of every row gets one value (an estimate, a fraction of
  // 1, when AOdhad); asked first when ADotaz. False when the user declines.
  bool DoplnAnalytiku(double AHodnota, bool AOdhad, int ASloupec, bool ADotaz);
  // The bulk fill through the automatic-fill dialog.
  void AutomatickeDoplneni();
  // Further and total life of row ARadek after a change in column ASloupec.
  void NastavDalsiACelkovou(int ASloupec, int ARadek);
  void PrepocitejObjemy();
  void AktualizujFormular();
  void ZmenaVyhlasky() {}

  bool Analytika() const { return FAnalytika; }
  void SetAnalytika(bool Value);
  bool Rozestavena() const { return FRozestavena; }
  void SetRozestavena(bool Value);
  // The caption of the window's page for the modes.
  QString TitulekZalozky() const;

  TZivotnostKonstrukceEvent OnZivotnostKonstrukce;

  // The table and its unlock box, for the windows' descriptors.
  static const TFieldDescriptor &MakeDescriptor();

  // Handlers, public for the owning windows and the tests.
  void TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
  void TabulkasgTabulkaExit(QObject *Sender);
  void TabulkabtVlozitClick(QObject *Sender);
  void TabulkabtObebratClick(QObject *Sender);
  void cbRucneClick();
  void btDoplnitClick();
  // The refresh of one row: labels, buttons and the protected cells.
  void AktualizujRadek(int ARow);

protected:
  void resizeEvent(QResizeEvent *Event) override;

private:
  void InicializaceRadku(int ARow);
  void AktualizujPopisky(int ARow);
  void NastavSirky();
  // The decree's life range of the element of ARow; false without a handler
  // or on an entry beyond the listed elements.
  bool Zivotnost(int ARow, int &AMin, int &AMax);
  void ZamerGrid() { KonstrukceTabulky::ZamerGrid(this, *Tabulka); }
  bool VlastniPrvek(const QWidget *Widget) const;
  void Prizpusob();

  bool FAnalytika = false;
  bool FRozestavena = false;
  int FMaxRowID = -1;
};
