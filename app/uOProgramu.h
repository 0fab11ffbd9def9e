#pragma once
// The About box and the contacts window of the maker and distributor. The
// developers' tools are switched on from outside (the environment variable
// VALMIRA_LADENI), never by words typed into the About box.

#include "decree/annex/uUpravy.h"

#include <QDialog>

class QLabel;
class QPushButton;

// Opens a link of the contacts: a text with "@" as an e-mail address, any
// other as a web address. Nothing else is opened.
bool OtevriOdkazKontaktu(const QString &Text);

// The rows of the methods list ("..." of the About box).
TPoleUpravy MetodikyOceneni();

class TAktualizace final : public QDialog {
  Q_OBJECT
public:
  explicit TAktualizace(QWidget *Parent = nullptr);
  QPushButton *btOK;
};

class TAboutBox final : public QDialog {
  Q_OBJECT
public:
  explicit TAboutBox(QWidget *Parent = nullptr);
  void btMetodikyClick();

  QLabel *laVerze;
  QPushButton *btMetodiky;
  QPushButton *btOK;
  QPushButton *btKontakty;

protected:
  void showEvent(QShowEvent *Event) override;
};

// The developers' debug mode: on when VALMIRA_LADENI is set to anything but
// "0" or empty.
bool LadiciRezimZProstredi();
