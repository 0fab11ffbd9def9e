#pragma once
// The main window: the frame of the program, an MDI parent of the project
// tree, the item windows and the report-text windows. It makes the windows
// that live as long as the program and installs them into the seams of the
// core (storage/document/uRozhraniOken.h).

#include <QMainWindow>

class QMdiArea;
class TInformace;
class TOknoZpravy;
class TParagrafy;

class THlavniOkno : public QMainWindow {
  Q_OBJECT
public:
  explicit THlavniOkno(QWidget *parent = nullptr);
  ~THlavniOkno() override;

  QMdiArea *MDIArea() const { return FMDIArea; }
  // "Nepojmenováno" for a new document; empty when none is open.
  QString JmenoSouboru;
  void AktualizujTitulek();

  TOknoZpravy *OknoZpravy() const { return FOknoZpravy; }
  TParagrafy *Paragrafy() const { return FParagrafy; }
  TInformace *Informace() const { return FInformace; }

private:
  QMdiArea *FMDIArea;
  TOknoZpravy *FOknoZpravy;
  TParagrafy *FParagrafy;
  TInformace *FInformace;
};
