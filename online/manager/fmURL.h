#pragma once
// The address dialog: asks for the address of an offer page, offering the
// pages open for the user that pass a filter, or for a property ID of the
// register.

#include "online/offers/uRealityWww.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TInfoPanel;

// A filter is groups separated by "|", each of alternatives separated by
// ",": an address passes when every group has an alternative in it (case
// ignored). An empty filter passes every address.
bool ProjdeFiltrem(const QString &AURL, const QString &AFiltr);

// The host of a domain of the settings, as the browser opens it.
QString HostPortalu(const QString &ADomena);

class TVzorekURL : public QDialog {
  Q_OBJECT
public:
  explicit TVzorekURL(QWidget *Parent = nullptr);

  // Asks for the address (or, for the register, the ID) of an offer of
  // source AZdrojDatID; false at once for a source without an address.
  bool Zobrazit(TWWWServer AZdrojDatID, QString &AURL);
  // The same with a free caption and filter. AURL becomes the edit box's
  // text also when cancelled; true when confirmed.
  bool Zobrazit(const QString &ATitulek, const QString &AFiltr, QString &AURL);

  // The list again from the open pages (also when it drops down).
  void NaplnSeznam();
  void cbURL2CloseUp(int Index);

  QLabel *laURL;
  QComboBox *cbURL2;
  QLineEdit *edURL;
  QPushButton *btOK, *btCancel;
  TInfoPanel *ipInfoPanel;
  QString FFiltr;
  QStringList FURL;
  TDomenyPortalu Domeny;

protected:
  void resizeEvent(QResizeEvent *Event) override;
};
