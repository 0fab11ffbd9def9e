#pragma once
// The window of a fish pond (item kind 1020): the dam, the outlet and
// spillway with their comments, the kind of pond and its water, the land
// by its unit price or a referenced building plot, the coefficients Kr1 to
// Kr9 proposed from the pond's data, and the drains on a page of their own.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uRybnikRozvrzeni.h"
#include "storage/helpers/unDruhyPolozek.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TComboBoxV;
class TEditV;
class TKiBox;
class TTabulka;

class TRybnik1 : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  explicit TRybnik1(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();
  // The descriptor of W, this window or the small reservoir's.
  template <class W> static TItemDescriptor MakeDescriptorOf();

  void ZmenaVyhlasky() override;
  // Kr1, then Kr3 and Kr5, then Kr4 from the window's own inputs.
  void DopocitejKoeficienty();
  void cbKbelClick();
  void cbPrelivClick();
  void cbObjemVodyClick();
  void cbReferenceChange();
  // The catchment area and altitude; the annual flow proposed from them.
  void btPrutokClick();
  // The itemised adjustments of Kr1; the item is stored first when it never was.
  void btKr1Click();
  // A coefficient (index 0 is Kr1) or Kz picked from its decree rows.
  void btKrClick(int Index);
  void btKoefKzClick();
  // Kz as picked; the coefficients that depend on it follow.
  void NastavKz(double Kz);

  QGroupBox *GroupBox1;
  QLineEdit *edNazev;
  TComboBoxV *cbHraz;
  QToolButton *btKomentarHraz;
  TEditV *edDelkaHraze;
  TEditV *edSirkaHraze;
  TEditV *edVyskaHladiny;
  TEditV *edPrevyseniHraze;
  QCheckBox *cbKbel;
  QToolButton *btKomentarKbel;
  QCheckBox *cbPreliv;
  QLabel *laPreliv;
  TEditV *edPreliv;
  QLabel *laPrelivM;
  QToolButton *btKomentarPreliv;
  QLabel *laDruh;
  TComboBoxV *cbDruh;
  QLabel *laPrutok;
  TEditV *edPrutok;
  QLabel *laPrutokJednotka;
  QToolButton *btPrutok;
  QLabel *laKatastralniPlocha;
  TEditV *edKatastralniPlocha;
  QLabel *laKatastralniPlochaHa;
  QCheckBox *cbObjemVody;
  TEditV *edObjemVody;
  QLabel *laObjemVody;
  QLabel *laPlocha;
  TEditV *edPlocha;
  QLabel *laPlochaM2;
  QLabel *laNadrz;
  TEditV *edNadrz;
  QLabel *laNadrzKc;
  TComboBoxV *cbReference;
  QCheckBox *cbUmisteni;

  QGroupBox *GroupBox2;
  TEditV *edStari;
  std::array<QLabel *, 9> laKr{};
  TEditV *edKr1, *edKr2, *edKr3, *edKr4, *edKr5, *edKr6, *edKr7, *edKr8, *edKr9;
  // The same nine edits by index, 0 for Kr1.
  std::array<TEditV *, 9> edKr{};
  // Pick buttons of Kr1, Kr2 and Kr6 to Kr9; null for the derived ones.
  std::array<QToolButton *, 9> btKr{};
  QLabel *laKoefKz;
  TEditV *edKoefKz;
  QToolButton *btKoefKz;
  TEditV *edPodil;
  TKiBox *KiBox;
  QLabel *KpInfoPanel;

  TTabulka *Tabulka;
  TComboBoxV *cbStoka;
  QPushButton *Button1;

  QString KomentarHraz;
  QString KomentarKbel;
  QString KomentarPreliv;
  QString KomentarStoky;
  // The catchment area in km2 and its altitude in m, as typed in the dialog.
  QString PlochaPovodiText = QStringLiteral("0");
  double PlochaPovodi = 0;
  QString NadmorskaVyskaText = QStringLiteral("0");
  double NadmorskaVyska = 0;

protected:
  // A window of another caption: the small reservoir's.
  TRybnik1(const QString &Caption, QWidget *parent);
  void FormCreate() override;
  void FormActivate() override;
  // The item kind the description's snippets are of.
  int FDruh = kFishPondKind;

private:
  // The dam's volume from the window's inputs.
  double ObjemHraze() const;
  double ObjemVody() const;
  // The stored, counted adjustments of Kr1; 0 for an item never stored.
  double UpravyKr1(double Stari) const;
};

// The window of other ponds and small reservoirs (item kind 1021): the fish
// pond's window without the kind of pond, its water and flow, and with Kr1
// to Kr3 only.
class TRybnik2 : public TRybnik1 {
  Q_OBJECT
public:
  explicit TRybnik2(QWidget *parent = nullptr);

  static TItemDescriptor MakeDescriptor();

  void ZmenaVyhlasky() override;
};
