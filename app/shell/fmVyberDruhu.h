#pragma once
// The item-kind chooser "Přidat položku k ocenění": the kinds a document of
// the current type may hold under the decree in force, in the program's
// order and under its names, each after the paragraph that values it. The
// modal result is the chosen item kind.

#include "storage/document/uRozhraniOken.h"

#include <QColor>
#include <QDialog>
#include <QString>
#include <QVector>

class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;

// One offered kind with the text the list shows.
struct TNabizenyDruh {
  int Druh = 0;
  QString Text;
  // Whether the text begins with the paragraph that values the kind.
  bool SOdkazem = true;
  bool operator==(const TNabizenyDruh &) const = default;
};

// The offer for the document type, decree, regime and cost-value mode in
// force: the legal-reference prefix, the paragraph number and " - " before
// each name (no " - " before a name that begins with "+"); the name alone
// where the document type cites no law (market, broker). Empty for the
// document types without a list (forest damage, undefined).
QVector<TNabizenyDruh> NabizeneDruhy();

// The name under which the chooser offers the kind, by the list in force or
// else by any list; empty for a kind no list offers.
QString NazevDruhu(int Druh);

// The background of an unselected entry in a state-property document: the
// colour of its valuation method; an invalid colour for other kinds.
QColor BarvaMetody(int Druh);

class TParagrafy final : public QDialog, public IParagrafy {
  Q_OBJECT
public:
  explicit TParagrafy(QWidget *parent = nullptr);

  void LoadData() override;
  // exec(): the chosen kind, or mrCancel.
  int ShowModal() override;
  // The kind of the selected entry, 0 when nothing is selected.
  int ReadModalResult() const;

  void btOKClick();
  void btCancelClick();
  void lbParagrafyDblClick();

  QListWidget *lbParagrafy;
  QPushButton *btOK;
  QPushButton *btCancel;
  QStatusBar *StatusBar1;
  QWidget *paInfoZasady;

public Q_SLOTS:
  void reject() override;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  // ENTER, OK and a double click close with the chosen kind; none keeps the dialog open.
  void CloseWithChoice();
  QWidget *LegendItem(const QColor &Colour, const QString &Text);
};
