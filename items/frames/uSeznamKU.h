#pragma once
// The dialog "Obce ve vymezeném prostoru pro povrchovou těžbu": a check
// list of the municipalities, one per report section of the current
// section's document type and decree, that lie in the area delimited for
// surface mining. A window keeps the checked rows as pairs of section and
// municipality code (TOddilyZUJ).

#include "persistence/uPoleBunek.h"

#include <QDialog>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

class TSeznamKU final : public QDialog {
  Q_OBJECT
public:
  explicit TSeznamKU(QWidget *parent = nullptr);

  // One row per section of the current section's document type and decree,
  // in the document's order: checked for the current section and for the
  // pairs of AOddilyZUJ that still hold the section's municipality code.
  void NactiData(const TOddilyZUJ &AOddilyZUJ);
  // The checked rows whose sections still exist, each with its section's
  // municipality code now.
  void UlozData(TOddilyZUJ &AOddilyZUJ) const;
  // Fills the list from AOddilyZUJ, shows it modally and, on "Uložit",
  // stores the checked rows back into it. True on "Uložit".
  bool ZobrazSeznam(TOddilyZUJ &AOddilyZUJ);

  // The user changed something since the list was filled.
  bool Zmeneno() const { return FZmeneno; }

  // The section id a row stands for.
  static int IDOddilu(const QTreeWidgetItem &Radek);

  QTreeWidget *lvSeznamKU;
  QPushButton *btUlozit;
  QPushButton *btStorno;

  void done(int r) override;

private:
  void lvSeznamKUChange(QTreeWidgetItem *Radek);

  bool FZmeneno = false;
  bool FNacitani = false;
};

// The program-wide instance: made on first use over the window active then
// and kept until the program ends.
TSeznamKU &SeznamKU();
