#pragma once
// The box of the saleability coefficient Kp: an edit of Kp with the list of
// the property kinds and their Kp for the section's location lying under it,
// and, where the window offers it, a percentage adjustment of Kp with its
// justification. At cost value Kp does not apply and a warning stands in
// place of the edit.

#include "persistence/ItemDescriptor.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

class QLabel;
class QToolButton;
class TChybejiciData;
class TComboBoxV;
class TEditV;
class TInfoPanel;
class TUpDown;

// The property kinds of the list, "1. Výroba" to "13. Byty".
QStringList KpNazvyDruhu();
// The adjustment limit of the decree in force, in per cent.
double KpBoxLimitUpravy();
// The text of a coefficient in the edits: 3 decimals, a whole number with 2.
QString TextKoeficientu(double Value);
// The pick from a coefficient list: confirmed by Dotaz when it replaces the
// entry SaveIndex (No puts that entry back), then the coefficient at the
// start of the entry goes into Edit, which takes the focus. False when the
// pick was undone.
bool VyberKoeficient(TComboBoxV &Seznam, TEditV &Edit, int SaveIndex, const QString &Dotaz);

class TKpBox : public QWidget {
  Q_OBJECT
public:
  explicit TKpBox(QWidget *parent = nullptr);

  QLabel *laKp;
  TEditV *edKp;
  TComboBoxV *cbKpList;
  QLabel *laKPUprava;
  TEditV *edKpUprava;
  TUpDown *udKpUprava;
  QLabel *laKPUprava2;
  QToolButton *btPopis;
  TInfoPanel *ipNakladova;
  // Why the section has no Kp (its Kp file cannot be read); Kp is then typed in.
  TChybejiciData *ChybejiciData;

  // The entry chosen before the list opened.
  int SaveIndex = -1;
  // The justification of the adjustment (rich text).
  QString Zduvodneni;

  // Rebuilds the list (13 entries before 364/2010, 12 from it on; none while
  // the section has no Kp) and the range of the up-down buttons, then sets
  // Uprava.
  void InitKp(bool AUprava);
  // Entry Index (1 to 13) and its Kp; any other index: no entry, Kp 1. Kp is
  // left blank while the section has no Kp.
  void NastavKp(int Index);

  bool Uprava() const { return FUprava; }
  void SetUprava(bool Value);
  bool VecnaHodnota() const { return FVecnaHodnota; }
  void SetVecnaHodnota(bool Value);

  void cbKpListDropDown(QObject *Sender);
  void cbKpListChange(QObject *Sender);
  // Raises when the adjustment lies beyond the decree's limit.
  void edKpUpravaExit(QObject *Sender);
  void btPopisClick(QObject *Sender);

  // Kp (4107), the adjustment (4234), its justification (4343) and the list
  // entry (4253), for the windows' descriptors. ASeznamPredKp: the load reads
  // the list entry before Kp.
  static TFieldDescriptor MakeDescriptor(bool ASeznamPredKp);
  // The same with the item table's own entry of Kp (its default).
  static TFieldDescriptor MakeDescriptor(bool ASeznamPredKp, const TLayoutEntry &Kp);

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void UkazChybejiciData();

  bool FUprava = false;
  bool FVecnaHodnota = false;
  QWidget *FKpPole;
};

// The edit and the list under it: the list's drop-down button shows at the
// edit's right end.
class TPolePodSeznamem : public QWidget {
public:
  TPolePodSeznamem(QWidget *Edit, QWidget *Seznam, QWidget *parent);
  QSize sizeHint() const override;
  // The edit over the list, leaving its drop-down button free while the
  // list shows, else over the whole width.
  void Rozmisti();

protected:
  void resizeEvent(QResizeEvent *event) override;

private:
  QWidget *FEdit;
  QWidget *FSeznam;
};
