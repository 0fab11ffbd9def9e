#pragma once
// What the windows of the cost-method buildings valued by type share (family
// house, cottage, ancillary building, garage): the type, construction, attic
// and roof, the enclosed volume, the coefficient group, the K4 and analytic
// pages, the indexes and the descriptions. A kind adds its lists, its
// construction rules and what its decrees show; the item table stays the one
// layout its writer reads.

#include "decree/uPodilyKonstrukci.h"
#include "items/buildings/uOknoKonstrukci.h"
#include "persistence/ItemDescriptor.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <span>

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TFormularAnalytika;
class TFormularIndexy;
class TFormularK4;
class TFormularStari;
class TKiBox;
class TKpBox;
class TMoralniOpotrebeni;
class TPageControlV;
class TPopis;
class TRadkyFormulare;
class TTabulka;

class TMalaStavba : public TOknoKonstrukci {
  Q_OBJECT
public:
  struct TVolby {
    const char *Titulek;
    int Druh;
    // The family house keeps Ki in the Ki box with the decree's list.
    bool KiBoxem = false;
    // The completion degree of the oldest decrees.
    bool Stupen = false;
  };
  TMalaStavba(const TVolby &Volby, QWidget *parent);
  ~TMalaStavba() override;

  QGroupBox *gbStavba = nullptr;
  QLineEdit *edNazev = nullptr;
  TComboBoxV *cbUziti = nullptr;
  TComboBoxV *cbKonstrukce = nullptr;
  TComboBoxV *cbPodkrovi = nullptr;
  TComboBoxV *cbStrecha = nullptr;
  TPageControlV *pcRozmery = nullptr;
  TTabulka *ObestavenyProstor = nullptr;

  QGroupBox *gbKoeficienty = nullptr;
  QLabel *laVybaveni = nullptr;
  TEditV *edVybaveni = nullptr;
  QToolButton *btK4 = nullptr;
  QLabel *laPoloha = nullptr;
  TEditV *edPoloha = nullptr;
  QToolButton *btPoloha = nullptr;
  // A plain Ki edit, or the Ki box of the family house.
  QLabel *laKi = nullptr;
  TEditV *edKi = nullptr;
  TChybejiciData *ChybejiciData = nullptr;
  TKiBox *KiBox = nullptr;
  TKpBox *KpBox = nullptr;
  TFormularStari *FormularStari = nullptr;
  QCheckBox *cbAnalytika = nullptr;
  QCheckBox *cbNedokoncena = nullptr;
  QLabel *laStupen = nullptr;
  TEditV *edStupen = nullptr;
  QLabel *laProcenta = nullptr;
  QCheckBox *cbZaklady = nullptr;
  QCheckBox *cbRadon = nullptr;
  QPushButton *btTechZarizeni = nullptr;
  TMoralniOpotrebeni *MoralniOpotrebeni = nullptr;
  TEditV *edPodil = nullptr;

  void FormActivate() override;
  void ZmenaVyhlasky() override;
  // Shared by the construction, attic and roof combos: the kind's rules,
  // then store and recompute.
  void cbKonstrukceChange();
  void cbUzitiChanged();
  void edKiExit();
  void PageControl1Change();
  virtual void cbAnalytikaNedokoncenaClick(QObject *Sender);
  void btPolohaClick();
  void btTechZarizeniClick();
  void cbZakladyClick();
  void cbRadonClick();
  void FormularIndexycbPouzitOdkazyClick();
  // Leaving the completion degree: above 100 % fails and keeps the focus.
  void edStupenExit();
  // Stores and recomputes unless loading, without a table, or under a
  // decree that stores nothing on this change.
  void UlozAPrepocti();

  // The enabled state of the attic and roof the choices imply; changes no
  // choice, so that a load leaves the item as stored.
  virtual void PovolKombinace();

  // The default volume shares of the kind's first type; a table the program
  // lacks raises EMissingShareTable.
  virtual QList<double> VychoziPodily() const = 0;

protected:
  void FormCreate() override;
  // The kind's lists, filled once at creation with the first entries chosen.
  virtual void VyplnSeznamy() = 0;
  // The rules that a user's choice of construction, attic or roof applies:
  // a roof that allows no attic empties the attic, and the constructions
  // that allow no attic force that roof.
  virtual void PravidlaKonstrukce();
  virtual bool ZamykaStrechu(int AKonstrukce) const = 0;
  // The attic and roof lists of the cottage, the ancillary building and the
  // garage, first entries chosen.
  void VyplnPodkroviAStrechu();
  // The rest of FormCreate, after the kind's Ki and Kp.
  void DokonciVytvoreni();
  // The element names of a decree's list.
  static QStringList Nazvy(std::span<const char *const> Seznam);
  // Shares of a lookup as the element list takes them.
  template <std::size_t N> static QList<double> Podily(const std::array<double, N> &Podily) {
    return QList<double>(Podily.begin(), Podily.end());
  }
  virtual int PocetKonstrukci() const = 0;
  virtual QStringList NazvyKonstrukci() const = 0;
  virtual void PopisStandardu(int AKonstrukce, QString &APopis) const = 0;
  virtual QString TextZivotnosti(int AKonstrukce) const = 0;
  virtual int HlavniStavba() const = 0;
  // Whether a change stores the window under the decree in force.
  virtual bool UkladatZmeny() const { return true; }
  // A row at the foot of a group: a label and its controls, or controls
  // across the group.
  static void PridejRadek(QGroupBox *Skupina, QWidget *Popisek, std::initializer_list<QWidget *> Ovladace);

  // The K4 and analytic tables with the kind's elements and default shares;
  // a missing share table is told and leaves the shares empty.
  void InitKonstrukce();
  // The type's Ki into edKi, blank when the Ki file cannot be read.
  void NastavKi(const QString &Skp);
  void ViditelnostPopisuPasem();
  int IndexStranky(QWidget *Stranka) const;

  TVolby FVolby;

private:
  void VytvorStranky();
  void VytvorStavbu(QWidget *Stranka);
  void VytvorKoeficienty();
  // The standard shares of a locked table emptied and the window stored.
  void ZrusStandardniPodily();
  TChybejiciPodily FChybejiciPodily;
};

// The entries every window of this family binds alike, for the kinds'
// descriptors (a member pointer of the base converts to one of W).
template <class W> struct TPoleMaleStavby {
  TFieldRef Nazev, Uziti, Konstrukce, Strecha, Podkrovi, Objem, Vybaveni, Poloha;
  TStepGroup Kp, Stari;
  TFieldRef Podil, Radon, Analytika, Zaklady, Nedokoncena;
  TStepGroup Moralni, K4, TabulkaAnalytiky;
  TFieldRef Popis, PopisK4;
  TStepGroup Indexy;
  TFieldRef PopisPasma;
  // After the check boxes: the analytic page and the enabled combos.
  TStepGroup PoNacteni;
};

// Binds the shared entries of Layout L.
template <class L, class W> TPoleMaleStavby<W> SpolecnaPole(TDescriptorBuilder<W> &d);
// The shared load order around the kind's own steps: Vlastni after the
// coefficients, Pred before the descriptions.
template <class W>
void SpolecneNacitani(TDescriptorBuilder<W> &d, const TPoleMaleStavby<W> &p, TLoadItem Ki,
                      std::initializer_list<TLoadItem> Vlastni, std::initializer_list<TLoadItem> Pred);

#include "items/buildings/uMalaStavbaPole.h"
