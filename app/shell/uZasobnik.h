#pragma once
// The snippet store window "Zásobník textů": the only writer of
// "zasobnik.usr". The snippets on the left; the shown one's name, automatic
// flag, kinds and text on the right and below. The shown snippet is written
// back when the focus enters the left panel (so before another can be
// chosen there), as a free record when it is removed, and when the window
// closes. The file is held open for the window's lifetime.

#include "items/framework/unZasobnik.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TRichEditEx;

class TZasobnik : public QDialog {
  Q_OBJECT
public:
  // Opens (or creates) the store of the user-data folder and shows its
  // first snippet. A store that cannot be opened or is refused raises, and
  // no window is made.
  explicit TZasobnik(QWidget *parent = nullptr);
  ~TZasobnik() override;

  // The main window's command: the window, modal, freed afterwards; a store
  // that cannot be opened shows its message instead.
  static void Zobraz(QWidget *Parent);

  QWidget *paZasobnik;
  TRichEditEx *reText;
  QCheckBox *cbAutomat;
  QLineEdit *edNazev;
  QLabel *laNazev;
  QTreeWidget *lvParagrafy;
  QWidget *paPolozky;
  QTreeWidget *lvTexty;
  QPushButton *btPridat;
  QPushButton *btOdebrat;

  // While False, a change of the selection loads nothing.
  bool CanLoad = false;
  // The text is too long: the selection of lvTexty cannot change.
  bool Error = false;
  // A refresh is already queued.
  bool PostMessageProvedeno = false;

  void btPridatClick();
  void btOdebratClick();
  void edNazevChange();
  void LoadData();
  // Writes the shown snippet from the controls with the used flag Platnost;
  // a text too long raises and nothing is written.
  void SaveData(bool Platnost);
  void VymazData();
  void RefreshData();
  void PovolPolozky(bool Povol);
  void paPolozkyEnter();
  void NactiPolozky();
  // The length check of the text as the editor is left.
  void reTextExit();
  void UMRefreshData();

  // The record number of the selected snippet; -1 for none.
  int VybranyZaznam() const;

protected:
  // Closing stores the shown snippet; a store that fails keeps the window.
  void done(int r) override;
  // While Error the list takes no click or key.
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  void lvTextyChange();
  void Setrid();
  void FocusChanged(QWidget *Old, QWidget *Now);
  QTreeWidgetItem *PridejPolozku(const QString &Nazev, int Zaznam);
  QByteArray TextEditoru() const;

  std::unique_ptr<TSouborZasobniku> DataLine;
  // The name and text as shown after loading: an unchanged field keeps its
  // bytes in the file, so a look at a snippet never rewrites it.
  QString FNactenyNazev;
  QString FNactenyText;
};
