#pragma once
// What the windows of buildings with construction tables share (building,
// hall, flat, family house, cottage, ancillary building, garage): the
// commands of the menu "Možnosti" on the K4 and analytic tables, the pages
// of K4, its description, the analytic method, the indexes and the band
// descriptions.

#include "items/buildings/uPrikazyStaveb.h"
#include "items/framework/uOknoPolozkyOceneni.h"

class QAction;
class TFormularAnalytika;
class TFormularIndexy;
class TFormularK4;
class TPopis;

class TOknoKonstrukci : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  ~TOknoKonstrukci() override;

  // Page indexes of PageControl1 that every such window keeps.
  enum : int { kStrankaK4 = 2, kStrankaPopisK4 = 3, kStrankaAnalytika = 4 };

  // The commands of the menu "Možnosti" before the common ones.
  QAction *mePrepocet = nullptr;
  QAction *meRozdelit = nullptr;
  QAction *meZrusit = nullptr;

  QWidget *tsK4 = nullptr;
  QWidget *tsPopisK4 = nullptr;
  QWidget *tsAnalytika = nullptr;
  QWidget *tsIndexy = nullptr;
  QWidget *tsPopisPasma = nullptr;
  TFormularK4 *FormularK4 = nullptr;
  TPopis *PopisK4 = nullptr;
  TFormularAnalytika *FormularAnalytika = nullptr;
  TFormularIndexy *FormularIndexy = nullptr;
  TPopis *PopisPasma = nullptr;

  void mePrepocitatClick();
  virtual void meRozdelitClick();
  void meZrusitClick();
  void meKonstrukceClick();
  void meNazvyPasemClick();

protected:
  TOknoKonstrukci(const QString &Caption, QWidget *parent);

  // The pages of K4 (with Pod below its table, when given), of its
  // description and of the analytic method, after the first page.
  void PridejStrankyKonstrukci(QWidget *Pod = nullptr);
  // The index and band-description pages.
  void PridejStrankyIndexu();
  // The commands enabled as the page shown allows.
  void PovolPrikazyKonstrukci();
  TTabulkyStavby Tabulky() const;
};
