#pragma once
// The description frames of a market comparison: the valued property and
// each sample are described by the same frame, a house (land improved by a
// building), a plot of land or a flat. A sample's frame chooses the measure
// it is compared by and offers "neuvedeno" where its source says nothing;
// the valued property's frame opens the areas dialog instead.

#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class TComboBoxV;
class TEditV;
class TFieldDescriptor;
class TTabulka;

// The entry a sample's list gets for a value its source does not give.
inline constexpr const char *kNeuvedeno = "neuvedeno";

// What the three frames share: the sample flag and the host's recomputation.
class TFormularTrzniPorovnavaci : public QWidget {
  Q_OBJECT
public:
  explicit TFormularTrzniPorovnavaci(QWidget *parent = nullptr);

  bool Vzorek() const { return FVzorek; }
  // Run after a measure or a plot changed: the host recomputes.
  std::function<void()> OnZmena;
  // A measure button of the valued property: the measure's edit, the
  // attribute id, the caption and the unit of the areas dialog; the host
  // opens it.
  std::function<void(TEditV *Edit, int Ident, const QString &Caption, const QString &Unit)> OnVymery;

protected:
  void Zmena() const;
  struct TTlacitkoVymer {
    QPushButton *Tlacitko;
    TEditV *Vymera;
    int Ident;
    const char *Titulek;
    const char *Jednotka;
  };
  // The measure buttons call OnVymery.
  void PripojVymery(std::initializer_list<TTlacitkoVymer> Tlacitka);
  bool FVzorek = false;
};

// The plots table of the house and land frames: row 1 on, one plot a row.
class TPozemkyTrzni {
public:
  TPozemkyTrzni(TTabulka *Tabulka, int Kontrolni, bool SCenou)
      : FTabulka(Tabulka), FKontrolni(Kontrolni), FSCenou(SCenou) {}
  // Every row from 1 on emptied, its row number as its id.
  void Smaz();
  // Into the first row whose check cell is empty. A full table raises
  // "Tabulka je již zaplněná..." and an area or price that is no number
  // raises a message naming the plot; neither changes a row.
  void Pridej(const QString &Pozemek, const QString &Vymera, const QString &CenaM2);

private:
  TTabulka *FTabulka;
  int FKontrolni;
  bool FSCenou;
};

class TFormularDumTrzniPorovnavaci : public TFormularTrzniPorovnavaci {
  Q_OBJECT
public:
  explicit TFormularDumTrzniPorovnavaci(QWidget *parent = nullptr);

  void Init(bool AVzorek);
  void SmazPozemky();
  void PridejPozemek(const QString &APozemek, const QString &AVymera, const QString &ACenaM2);
  // The clicked measure button carries "měrná jednotka", the others nothing.
  void rb0Click(QRadioButton *Sender);
  void cbOdcitatPozemekClick();
  // The price column: shown and open only while the box is checked.
  void NastavSloupcePozemku();
  // The measure chosen for a sample: 0 to 3.
  int MernaJednotka() const;

  // 4294 … 4316, in the order of the frame's store.
  static const TFieldDescriptor &MakeDescriptor();

  QTabWidget *pcDum;
  QWidget *tsVymery;
  QWidget *tsPozemky;
  TComboBoxV *cbTypDomu;
  TComboBoxV *cbKonstrukce;
  TComboBoxV *cbStav;
  TComboBoxV *cbVlastnictvi;
  TEditV *edUP;
  TEditV *edZP;
  TEditV *edPP;
  TEditV *edOP;
  QPushButton *btUP;
  QPushButton *btZP;
  QPushButton *btPP;
  QPushButton *btOP;
  QRadioButton *rb0;
  QRadioButton *rb1;
  QRadioButton *rb2;
  QRadioButton *rb3;
  TTabulka *TabulkaPozemky;
  QPushButton *btPopisPozemku;
  QCheckBox *cbOdcitatPozemek;
  QString PopisKonstrukce;

  static constexpr int kSloupecCena = 3;
  static constexpr int kSloupecVymera = 4;

private:
  TPozemkyTrzni FPozemky;
};

class TFormularPozemekTrzniPorovnavaci : public TFormularTrzniPorovnavaci {
  Q_OBJECT
public:
  explicit TFormularPozemekTrzniPorovnavaci(QWidget *parent = nullptr);

  void Init(bool AVzorek);
  void SmazPozemky();
  void PridejPozemek(const QString &APozemek, const QString &AVymera);

  // 4294, 4136, 4316.
  static const TFieldDescriptor &MakeDescriptor();

  QTabWidget *pcPozemek;
  QWidget *tsCharakteristika;
  TComboBoxV *cbVlastnictvi;
  TComboBoxV *cbTypPozemku;
  TTabulka *TabulkaPozemky;
  QPushButton *btPopisPozemku;

private:
  TPozemkyTrzni FPozemky;
};

class TFormularBytTrzniPorovnavaci : public TFormularTrzniPorovnavaci {
  Q_OBJECT
public:
  explicit TFormularBytTrzniPorovnavaci(QWidget *parent = nullptr);

  void Init(bool AVzorek);
  void rb0Click(QRadioButton *Sender);
  // 0 the usable area, 2 the floor area.
  int MernaJednotka() const;

  // 4294, 4136, 4098, 4336, 4295, 4301, 4303, 4308.
  static const TFieldDescriptor &MakeDescriptor();

  QTabWidget *pcByt;
  QWidget *tsCharakteristika;
  TComboBoxV *cbVlastnictvi;
  TComboBoxV *cbTypDomu;
  TComboBoxV *cbKonstrukce;
  TComboBoxV *cbStav;
  TComboBoxV *cbTypBytu;
  TEditV *edPP;
  QPushButton *btPP;
  QRadioButton *rb2;
  TEditV *edUP;
  QPushButton *btUP;
  QRadioButton *rb0;
};
