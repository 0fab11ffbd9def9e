#pragma once
// The table of constructions and equipment of a cost-method building: one
// row per construction element of the decree's list (split into parts of
// different execution where needed) and the surplus constructions below
// them. The frame keeps the table consistent; the valuation engine reads the
// stored table and computes K4 and the shares from cost.

#include "items/frames/uKonstrukceTabulka.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uRamceRozvrzeni.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include <functional>
#include <span>

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TComboBoxV;
class TTabulka;

// The owning window returns in APopis the standard description of element AKonstrukce.
using TPopisStandarduEvent = std::function<void(QObject *Sender, int AKonstrukce, QString &APopis)>;

// The one floating window with the standard description of the current element.
class TOknoStandardu : public QWidget {
  Q_OBJECT
public:
  static TOknoStandardu &Instance();
  QPlainTextEdit *mePopisStandardu;
  QPushButton *btZavrit;
  // The text with the Czech no-break spaces; the height follows its lines.
  void NastavPopis(const QString &APopis);
  std::function<void()> OnZavrit;

private:
  explicit TOknoStandardu();
};

class TFormularK4 : public QWidget {
  Q_OBJECT
public:
  explicit TFormularK4(QWidget *parent = nullptr);
  ~TFormularK4() override;

  QWidget *paK4;
  QWidget *paTabulka;
  TTabulka *Tabulka;
  TComboBoxV *cbProvedeni;
  QCheckBox *cbK4Rucne;
  QPushButton *btPopis;
  QWidget *paPrvky;
  QLabel *laSoucetCasti;
  QLabel *laSoucetCastiSoucet;
  QLabel *laKonstrukceTitulek;
  QLabel *laKonstrukce;
  QLabel *imSoucetCasti;
  QLabel *laSoucetObjemu;
  QLabel *laSoucetObjemuSoucet;
  QPushButton *btStandard;
  QPushButton *btMinCena;

  using enum TK4Rozvrzeni::TSloupec;
  using enum TK4Rozvrzeni::TZarazeni;
  static constexpr int kMaxRadku = 200;

  void Init(int APocet, const QStringList &ANazvy, const TDoubleArray &AObjemy, int AMinPocetPrebyvajicich);
  void NastavKonstrukce(const QStringList &ANazvy, const TDoubleArray &AObjemy);
  static TDoubleArray PrevedObjemy(std::span<const double> AObjemy) { return KonstrukceTabulky::PrevedObjemy(AObjemy); }
  double ZjistiObjem(int AKonstrukce) const;
  QString SeznamKonstrukci() const;
  void PrepocitejObjemy();
  void AktualizujFormular();
  void ZmenaVyhlasky();
  void ZavriOknoStandardu(bool ADocasne);
  bool OknoStandarduZapnuto() const { return FOknoStandardu; }

  TPopisStandarduEvent OnPopisStandardu;

  // The table and its unlock box, for the windows' descriptors.
  static const TFieldDescriptor &MakeDescriptor();

  // Handlers, public for the owning windows and the tests.
  void TabulkasgTabulkaSelectCell(QObject *Sender, int ACol, int ARow, bool &CanSelect);
  void TabulkasgTabulkaExit(QObject *Sender);
  void TabulkabtVlozitClick(QObject *Sender);
  void TabulkabtObebratClick(QObject *Sender);
  void cbProvedeniChanged(QObject *Sender);
  void cbProvedeniKeyPress(QChar Key);
  void cbK4RucneClick();
  void btPopisClick();
  void btMinCenaClick();
  void btStandardClick();
  // The refresh of one row: labels, buttons and the protected cells.
  void AktualizujRadek(int ARow);

protected:
  void resizeEvent(QResizeEvent *Event) override;

private:
  void InicializaceRadku(int ARow);
  void ZmenaFokusu(QWidget *Old, QWidget *Now);
  void AktualizujPopisky(int ARow);
  void AktualizujTlacitka(int ARow);
  void NastavKc();
  void PostZobrazStandard();
  void ZobrazStandard();
  // The item window the frame stands in, and bringing it to the front with the grid focused.
  QWidget *Okno() const { return KonstrukceTabulky::OknoRamce(this); }
  void ZamerGrid() { KonstrukceTabulky::ZamerGrid(this, *Tabulka); }
  bool VlastniPrvek(const QWidget *Widget) const;
  double Delitel(int ARow) const;
  void Prizpusob();

  int FMinPocetPrebyvajicich = 0;
  bool FOknoStandardu = false;
  bool FStandardCeka = false;
};
