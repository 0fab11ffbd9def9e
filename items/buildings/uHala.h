#pragma once
// The item window of a hall (item kind 1001): the building window with the
// hall's uses, structures, elements and Ki, and a minimum enclosed volume
// that it marks when the total falls below it.

#include "items/buildings/uBudova.h"

class THala : public TBudova {
  Q_OBJECT
public:
  explicit THala(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  // The least enclosed volume of a hall, m3.
  static constexpr double kMinimalniObjem = 400;

  // The volume total is marked below the minimum; its hint says why.
  void ObestavenyProstoredCelkovaVymeraChange();

protected:
  void FormCreate() override;
  int DruhStavby() const override;
  void VyplnUziti() override;
  void VyplnKonstrukce() override;
  std::optional<double> KiUziti(int AIndex) const override;
  int VychoziKp() const override { return 4; }
  int KpUziti(int AIndex) const override;
  int HlavniStavbaUziti(int AKod) const override;
  QStringList NazvyKonstrukci() const override;
  int PocetKonstrukci() const override { return 25; }
  void PodilyUziti(int AKod, std::array<double, 30> &APodily) const override;
  QStringList KiListUziti(int ARezim, int AIndex) const override;
  void FormularK4PopisStandardu(int AKonstrukce, QString &APopis) const override;
  void FormularAnalytikaZivotnostKonstrukce(int AKonstrukce, int &AMinZiv, int &AMaxZiv) const override;

private:
  QString FChybaObjemu;
};
