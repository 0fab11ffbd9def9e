#pragma once
// The construction-element frame of the buildings priced by points under the
// oldest decrees: one group of the annex's point table for one floor at a
// time, with the choices of every floor kept in DataKonstrukce, which the
// item stores under kConstructionChoicesIdent and the point-method writers
// read. Choices are kept by the element's identifier, so a table rebuilt for
// another decree keeps every choice whose element it still has.

#include "decree/annex/uBodoveTabulky.h"
#include "persistence/ItemDescriptor.h"

#include <QString>
#include <QWidget>

#include <vector>

class QComboBox;
class QLabel;
class QScrollArea;
class QToolButton;
class TStringGridV;

struct TPolozkaData {
  QString PolozkaID;
  double Vyskytu = 0;
  friend bool operator==(const TPolozkaData &, const TPolozkaData &) = default;
};

// One floor slot: the row id of its floor (0 a free slot) and a value per key.
struct TPolozkaDataKonstrukce {
  int IDPodlazi = 0;
  std::vector<TPolozkaData> Data;
  friend bool operator==(const TPolozkaDataKonstrukce &, const TPolozkaDataKonstrukce &) = default;
};
using TDataKonstrukce = std::vector<TPolozkaDataKonstrukce>;

struct TPolozkaPodlazi {
  int IDPodlazi = 0;
  QString Popis;
  int Umisteni = 0; // 0 basement, 1 first above-ground, 2 higher, 3 attic
  double Vymera = 0;
};

// The value a fresh slot holds for Row: the completion in per cent of a
// group, nothing chosen for the rest.
double VychoziHodnota(const TPolozkaKonstrukce &Row);

class TKonstrukce : public QWidget {
  Q_OBJECT
public:
  explicit TKonstrukce(QWidget *parent = nullptr);

  QWidget *paNavigator;
  QComboBox *cbPodlazi;
  QComboBox *cbKonstrukce;
  QToolButton *btMinula;
  QToolButton *btDalsi;
  QScrollArea *paVnejsi;
  QWidget *paVnitrni;

  TDataKonstrukce DataKonstrukce;
  // Every group shows its completion degree.
  bool Nedokoncena = false;

  const TPoleKonstrukce &Konstrukce() const { return FKonstrukce; }
  const std::vector<TPolozkaPodlazi> &Podlazi() const { return FPodlazi; }

  // A new table with APocetPodlazi fresh slots; every choice starts anew.
  void Inicializuj(const TPoleKonstrukce &AKonstrukce, int APocetPodlazi);
  // The table of another decree: the slots keep the values of the keys the
  // new table still has (and those it lacks, unshown), the new keys start
  // fresh.
  void ZmenTabulku(const TPoleKonstrukce &AKonstrukce);
  // Links the slots to the row ids of Grid (numbering rows without one). A
  // slot that a new row takes starts fresh, and the slot of a building
  // valued as one floor (the first free one) keeps its choices.
  void PropojPodlazi(TStringGridV &Grid);
  // The choices of floor AIDPodlazi start anew: the table hands a removed
  // row's id (and so its slot) to the next row inserted.
  void VycistiPodlazi(int AIDPodlazi);

  void SmazPodlazi();
  void PridejPodlazi(int AIDPodlazi, const QString &APopis, int AUmisteni, double AVymera);
  // The groups of the chosen floor, the group chosen before kept.
  void VytvorRozhrani();

  // The value of Key on floor AIDPodlazi; 0 without its slot or key.
  double ZjistiHodnotu(const QString &Key, int AIDPodlazi) const;
  // Stores Value for table row Row chosen on floor AIDPodlazi: an element of a
  // group offered on every floor for that floor alone, otherwise (and a
  // boiler) for every floor.
  void ZapisHodnotu(int Row, int AIDPodlazi, double Value);
  // Whether the group row at Row is offered on floor F.
  bool KonstrukceNaPodlazi(int Row, const TPolozkaPodlazi &F) const;

  // The choices under kConstructionChoicesIdent.
  static const TFieldDescriptor &MakeDescriptor();
  void Zapis(TVAIOEngine &Engine) const;
  void Nacti(TVAIOEngine &Engine);

private:
  void ZobrazKonstrukci();
  void VytvorKonstrukci(int G, int P);
  void UlozHodnoty();
  void DokonceniExit(class TEditV *Edit, int G);
  // Every slot with the table's keys in order and the stored keys the table
  // lacks after them, values by key.
  void Srovnej();

  TPoleKonstrukce FKonstrukce;
  std::vector<TPolozkaPodlazi> FPodlazi;
  bool FStavim = false;
};
