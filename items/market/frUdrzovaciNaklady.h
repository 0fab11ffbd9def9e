#pragma once
// The owner costs frame of the income windows: the annual costs of repairs,
// tax, insurance, management, the risk of incomplete letting, induced costs,
// land rent and other costs, each an amount or, where offered, a percentage,
// the amortisation of the building and the one-off costs of making the
// premises lettable. Values outside the recommended ranges are questioned.

#include "persistence/ItemDescriptor.h"

#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QToolButton;
class TComboBoxV;
class TEditV;
class TPageControlV;

// Delete or Backspace in a reference combo runs Reset (back to "...").
void InstallReferenceReset(TComboBoxV *Combo, std::function<void()> Reset);
// The first entry ("...") when none is chosen; the combo's value is the code of its choice.
void VyberPrvniOdkaz(TComboBoxV &Combo);
void ZapisOdkaz(const TLayoutEntry &E, const TComboBoxV &Combo);
void NactiOdkaz(const TLayoutEntry &E, TComboBoxV &Combo);
// A change keeps the code of the choice as the combo's value; Delete or
// Backspace goes back to "...".
void PripojKomboOdkazu(TComboBoxV *Combo);

// A reference combo as row E.Row of the reference field.
template <class F> void ReferenceField(TDescriptorBuilder<F> &d, const TLayoutEntry &E, TComboBoxV *F::*Combo) {
  d.Custom(
      E, [=](F &f) { ZapisOdkaz(E, *(f.*Combo)); }, [=](F &f, const TLoadContext &) { NactiOdkaz(E, *(f.*Combo)); },
      [=](F &f) { VyberPrvniOdkaz(*(f.*Combo)); }, [=](F &f) { return QList<QObject *>{f.*Combo}; });
}

class TUdrzovaciNaklady : public QWidget {
  Q_OBJECT
public:
  explicit TUdrzovaciNaklady(QWidget *parent = nullptr);

  // The starting values; without AAmortizace the amortisation stays hidden.
  void Init(int APoziceVSouboru, bool AAmortizace, bool AEkonNajemne);
  // Refills both reference combos, keeping their choices by code.
  void AktualizujReference(int APoziceVSouboru);

  void rbEkonomickaZivotnostClick();
  void cbReferenceChange(TComboBoxV *Combo);
  void cbReferenceKeyDown(TComboBoxV *Combo);
  // The land reference shows only with the land rent in per cent.
  void cbNajemPozemekChange();
  // "Kč" sets 0, "%" the recommended value.
  void cbJednotkaChanged(TComboBoxV *Combo);
  // Questions a value outside its recommended range; Yes takes the bound.
  void edHodnotaChanged(TEditV *Edit);
  void btInformaceClick(QToolButton *Button);

  bool Amortizace() const { return FAmortizace; }
  bool EkonNajemne() const { return FEkonNajemne; }

  // The fields of the costs; Amortizace: the load shows the panel of the
  // stored amortisation method.
  static TFieldDescriptor MakeDescriptor(bool Amortizace);

  TPageControlV *pcUdrzovaciNaklady;
  QWidget *tsRocniNaklady;
  QWidget *tsJednorazoveNaklady;
  TComboBoxV *cbReferenceCN;
  QCheckBox *cbVypocetOddilu;
  QRadioButton *rbEkonomickaZivotnost;
  QRadioButton *rbPausal;
  QWidget *paEkonomickaZivotnost;
  TEditV *edEkonomickaZivotnost;
  QLabel *laUrokovaMira;
  TEditV *edUrokovaMira;
  QWidget *paPausal;
  TEditV *edPausal;
  TEditV *edOpravy;
  TComboBoxV *cbOpravy;
  TEditV *edDane;
  TEditV *edPojistne;
  TComboBoxV *cbPojistne;
  TEditV *edSprava;
  TComboBoxV *cbSprava;
  TEditV *edRiziko;
  TEditV *edSpory;
  TEditV *edNajemPozemek;
  TComboBoxV *cbNajemPozemek;
  QLabel *laReferencePozemek;
  TComboBoxV *cbReferencePozemek;
  QCheckBox *cbVypocetPozemku;
  TEditV *edOstatniNaklady;
  TEditV *edNakladyPronajem;
  QToolButton *btOpravy;
  QToolButton *btPojistne;
  QToolButton *btSprava;
  QToolButton *btRiziko;
  QToolButton *btSpory;
  QToolButton *btNajemPozemek;
  QToolButton *btPausal;

  QString PopisOdpisy;
  QString PopisOpravy;
  QString PopisPojistne;
  QString PopisSprava;
  QString PopisDane;
  QString PopisRiziko;
  QString PopisSpory;
  QString PopisNajemPozemek;
  QString PopisOstatniNaklady;
  QString PopisNakladyPronajem;

  // Every value edit, for the host's refresh.
  QList<TEditV *> Hodnoty() const;

private:
  QPushButton *Komentar(const char *Name, QString TUdrzovaciNaklady::*Field);
  TComboBoxV *Jednotka(const char *Name);

  bool FAmortizace = true;
  bool FEkonNajemne = false;
  QWidget *FAmortizaceVolba = nullptr;
};
