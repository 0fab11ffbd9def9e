#pragma once
// The dialogs that name a new report section: TNovyOddil, with the switch
// that copies the items of the current section into the new one, and
// TOddilProVH, the same without the switch for a cost-value section.

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TNovyOddil : public QDialog {
  Q_OBJECT
public:
  explicit TNovyOddil(QWidget *parent = nullptr);

  // Shows ANazevOddilu as the proposed name with the copy switch off; true
  // when the user pressed "Vytvořit nový oddíl", with the edited name and
  // the switch in the two variables.
  bool Execute(QString &ANazevOddilu, bool &AKopie);

  QLabel *laNazev;
  QLineEdit *edNazev;
  QCheckBox *cbKopie;
  QPushButton *btOK;
  QPushButton *btCancel;

private:
  void cbKopieClick();
};

class TOddilProVH final : public TNovyOddil {
  Q_OBJECT
public:
  explicit TOddilProVH(QWidget *parent = nullptr);
  bool Execute(QString &ANazevOddilu);
};
