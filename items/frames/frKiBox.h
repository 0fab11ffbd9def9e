#pragma once
// The box of the price-change coefficient Ki: an edit of Ki with the list of
// the decree's Ki table under it, one entry per kind of construction by its
// CZ-CC and SKP codes. The table is a data file of the program folder, one
// per decree from 3/2008; under other decrees the list stays empty and Ki is
// typed in.

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class TChybejiciData;
class TComboBoxV;
class TFieldDescriptor;
struct TLayoutEntry;
class TEditV;

struct TKiZaznam {
  QString CZCC;
  QString SKP;
  QString Popis;
  double Ki = 0;
};

// The Ki table of the decree or regime in force; empty when it has none.
QString KiBoxFileName();
// Hands the records of the file to Pridej in file order. A file that cannot
// be read or a record cut short raises the data-file error of the file after
// the records read before it.
void NactiKiZaznamy(const std::function<void(const TKiZaznam &)> &Pridej);
// The list entry of a record; the codes are padded with blanks to 24 and 65
// pixels as Sirka measures them, so that the columns line up.
QString KiPolozkaSeznamu(const TKiZaznam &Zaznam, const std::function<int(const QString &)> &Sirka);

class TKiBox : public QWidget {
  Q_OBJECT
public:
  explicit TKiBox(QWidget *parent = nullptr);

  QLabel *laKi;
  TEditV *edKi;
  TComboBoxV *cbKiList;
  // Names the file of the list when it cannot be read; Ki is then typed in.
  TChybejiciData *ChybejiciData;

  int SaveIndex = -1;
  // The codes the list was last narrowed to.
  QStringList FCZCC;
  QStringList FSKP;
  // Set: opening the list leaves it as it is.
  bool VypnoutAutomatiku = false;
  // Set: the list offers these entries (a coefficient, " | " and what it
  // belongs to) in place of the decree's table.
  std::function<QStringList()> JinySeznam;
  // Told the index of an entry whose pick stood.
  std::function<void(int Index)> PoVyberu;

  // Every record of the decree's file, in file order; none when the file
  // cannot be read, which the strip under the box then names. With
  // JinySeznam its entries instead.
  void InitKi();
  // Shows AKi and selects the entry of the SKP code and Ki (exactly, else by
  // the entry's code as a prefix of ASKP); with ASouhlasCZCC the entry must
  // carry ACZCC too.
  void NastavKi(double AKi, const QString &ASKP, const QString &ACZCC, bool ASouhlasCZCC);
  // Runs Hledej, which reads the decree's Ki file, and shows its Ki as
  // NastavKi does. Where the file cannot be read, or the decree prints no Ki
  // of the structure (the strip says so), Ki stays blank for the valuer: no
  // other row's value stands for it. False then.
  bool NastavKiStavby(const std::function<std::optional<double>()> &Hledej, const QString &ASKP, const QString &ACZCC,
                      bool ASouhlasCZCC);
  // Keep the entries that carry one of the codes.
  void VyberKiDleCZCC(const QStringList &Kody);
  void VyberKiDleSKP(const QStringList &Kody);

  // Ki (4106) and the list entry (4259), for the windows' descriptors.
  static const TFieldDescriptor &MakeDescriptor();
  // The same with the item table's own entry of Ki (its default).
  static TFieldDescriptor MakeDescriptor(const TLayoutEntry &Ki);

  void cbKiListDropDown(QObject *Sender);
  void cbKiListChange(QObject *Sender);

private:
  void Odeber(const std::function<bool(const QString &Polozka)> &Ponechat);
};
