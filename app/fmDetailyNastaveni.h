#pragma once
// "Další návazné předpisy...": the edition of the municipality lexicon and
// the decree of average agricultural land prices of the section. Both follow
// from the section's location data, which this window does not load: the
// lists show the stored choice and cannot be changed here.

#include <QDialog>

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

  QLabel *laLexikon;
  QComboBox *cbLexikon;
  QLabel *laZemedelske;
  QComboBox *cbZemedelske;
  QLabel *laPoznamka;
  QPushButton *btZavrit;
};
