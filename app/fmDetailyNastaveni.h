#pragma once
// "Další návazné předpisy...": the edition of the municipality lexicon and
// the decree of average agricultural land prices of the section. Both follow
// the valuation date; another entry is taken only with Ctrl held on Ignore
// of the warning, else the list returns to its entry.

#include <QDialog>

#include <functional>

class QComboBox;
class QLabel;
class QPushButton;

class TDetailyNastaveni final : public QDialog {
  Q_OBJECT
public:
  explicit TDetailyNastaveni(QWidget *parent = nullptr);

  // Selects the entries carrying the two ids (none for an id not listed).
  void Zobraz(int Lexikon, int ZemVyhlaska);
  // The id of the selected entry; 0 when none is selected.
  int VybranyLexikon() const;
  int VybranaZemVyhlaska() const;

  // A change of either list by the user.
  void cbLexikonChange();
  void cbZemedelskeChange();
  // Read the chosen edition or decree; the properties window installs them.
  std::function<void(int Lexikon)> ZmenitLexikon;
  std::function<void(int ZemVyhlaska)> ZmenitZemedelske;
  // Whether Ctrl is held when the warning is answered; tests replace it.
  std::function<bool()> DrzenCtrl;

  QLabel *laLexikon;
  QComboBox *cbLexikon;
  QLabel *laZemedelske;
  QComboBox *cbZemedelske;
  QLabel *laPoznamka;
  QPushButton *btZavrit;

private:
  // The entries shown before the user's change.
  int FLexikon = -1;
  int FZemedelske = -1;
};
