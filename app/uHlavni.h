#pragma once
// The main window: the frame of the program, an MDI parent of the project
// tree, the item windows and the report-text windows. It makes the windows
// that live as long as the program and installs them into the seams of the
// core (storage/document/uRozhraniOken.h) and of the item windows (MyForm.h).

#include "items/framework/MyForm.h"

#include <QMainWindow>

class QMdiArea;
class QMdiSubWindow;
class TInformace;
class TOknoZpravy;
class TParagrafy;
class TPolozky;

class THlavniOkno : public QMainWindow, public THlavniOknoPolozek {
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
  // The project window, an MDI child hidden while no document is open.
  TPolozky *Polozky() const { return FPolozky; }
  // Shows the project window of the open document and activates it.
  void ZobrazProjekt();

  // THlavniOknoPolozek.
  QMdiArea *MDIArea() override { return FMDIArea; }
  bool MaximalizovatOkna() const override { return FMaximalizovatOkna; }
  void SetMaximalizovatOkna(bool Value) override { FMaximalizovatOkna = Value; }
  void BalloonInfo(const QPoint &At, const QString &Title, const QString &Text, int Delay, int Hide) override;

private:
  QMdiArea *FMDIArea;
  TOknoZpravy *FOknoZpravy;
  TParagrafy *FParagrafy;
  TInformace *FInformace;
  TPolozky *FPolozky;
  QMdiSubWindow *FPolozkyOkno;
  bool FMaximalizovatOkna = false;
};
