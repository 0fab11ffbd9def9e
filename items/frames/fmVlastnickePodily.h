#pragma once
// The dialog "Vlastnické podíly": the owners of one title-deed record with
// their ownership shares. It edits a grid stored in the record's own table
// and keeps the document's owner list up to date, so that an owner typed
// once can be chosen in every other record.

#include "storage/document/uVlastnici.h"

#include <QDialog>
#include <QList>

#include <functional>

class QLineEdit;
class TFieldDescriptor;
class QPushButton;
class TComboBoxV;
class TPanelV;
class TTabulka;

class TVlastnickePodily final : public QDialog {
  Q_OBJECT
public:
  explicit TVlastnickePodily(QWidget *parent = nullptr);
  ~TVlastnickePodily() override;

  // Shows the owner grid stored under AIdent in the item table at APozice
  // modally and stores it on "Uložit". Returns the table's position
  // afterwards: a store that grows the table moves it, and the open item
  // windows that stood at the old position follow it.
  int ZobrazTabulku(int APozice, int AIdent);

  // What ZobrazTabulku does before showing: the document's owners into the
  // list, the stored grid (or one row with the default share), names and
  // addresses refreshed from the owner list.
  void NactiData(int APozice, int AIdent);
  // What it does after "Uložit": the grid into the table, the owners of the
  // grid into the document's owner list. Returns the table's new position.
  int UlozData(int APozice, int AIdent);

  // The grid as field AIdent of the record's table.
  static TFieldDescriptor MakeDescriptor(int AIdent);

  const QList<TVlastnik> &Vlastnici() const { return FVlastnici; }
  // The user changed something since the data were loaded.
  bool Zmeneno() const { return FZmeneno; }

  // Handlers, public for the tests.
  // The owner editor over the identifier cell of row ARow.
  void TabulkaPresunPrvky(QObject *Sender, int ARow);
  // The total box is marked while the shares do not add up to 1.
  void TabulkaZmenaTabulky(QObject *Sender);
  void cbVlastniciChange(QObject *Sender);
  void cbVlastniciDropDown(QObject *Sender);
  void cbVlastniciCloseUp(QObject *Sender);
  void edVlastnikExit();
  // Raises "Není vyplněn identifikátor vlastníka !" for the first used row
  // without an identifier, which becomes the current row.
  void btUlozitClick();
  // False keeps the dialog open: the current cell was refused, or the user
  // does not want to drop the changes.
  bool FormCloseQuery(int AResult);

  TPanelV *paVlastnicekPodily;
  TTabulka *Tabulka;
  TPanelV *paVlastnici;
  TComboBoxV *cbVlastnici;
  QLineEdit *edVlastnik;
  QPushButton *btUlozit;
  QPushButton *btStorno;

  void done(int r) override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  // The owner with exactly that identifier; -1 when none.
  int IndexVlastnika(const QString &ID) const;
  void VyplnVlastnika(int Radek, const TVlastnik &Vlastnik);
  void RozmistiEditorVlastnika();

  QList<TVlastnik> FVlastnici;
  bool FZmeneno = false;
  // While data are put into the grid in code: no change is the user's.
  bool FNacitani = false;
  // The row the owner editor was placed over.
  int FRadekEditoru = 1;
};
