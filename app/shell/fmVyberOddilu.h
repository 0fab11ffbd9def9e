#pragma once
// The dialog "Výběr oddílu": the report section into which an item is
// copied.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

class TVyberOddilu final : public QDialog {
  Q_OBJECT
public:
  explicit TVyberOddilu(QWidget *parent = nullptr);

  // The id of the chosen section; -1 when cancelled or none was chosen.
  int Execute();
  // The sections of the document in their order, the current one selected.
  void NactiOddily();
  // The id of the selected section, -1 when none is selected.
  int VybranyOddil() const;

  QLabel *laOddil;
  QComboBox *cbOddily;
  QPushButton *btOK;
  QPushButton *btCancel;
};
