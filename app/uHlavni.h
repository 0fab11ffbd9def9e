#pragma once
// The main window: the frame of the program, an MDI parent of the project
// tree, the item windows and the report-text windows. It makes the windows
// that live as long as the program and installs them into the seams of the
// core (storage/document/uRozhraniOken.h) and of the item windows (MyForm.h).

#include "items/framework/MyForm.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QMdiArea;
class QMdiSubWindow;
class QPrinter;
class TInformace;
class TNabidky;
class TOknoPosudku;
class TREText;
struct TStylOceneni;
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

  // Report output (uHlavniZprava.cpp). The report window; null while there is none.
  TREText *OknoPosudku() const;
  void meZobrazitPosudekClick();
  // Generates with Styl; the document keeps its own style.
  void GenerujSeStylem(const TStylOceneni &Styl);
  bool UlozitTextPosudku();
  void meUlozitposudekClick() { UlozitTextPosudku(); }
  void meTiskposudkuClick();
  // Prints the report window's pages FromPage to ToPage (0 and 0: all of
  // them) Copies times on Printer.
  void TiskniPosudek(QPrinter &Printer, int Copies, int FromPage, int ToPage);
  void meTiskdoPDFClick();
  void meOtevritPosudekClick();
  void meZavritPosudekClick();
  void meExterneClick();
  void tbUlozitTextClick();
  void meOdstranitSablonuClick();
  // The file chosen in the save and open dialogs of the report text (RTF)
  // and in the save dialog of print to PDF; empty when cancelled. Tests
  // replace them.
  std::function<QString(const QString &Proposed)> SaveDialog2;
  std::function<QString()> OpenDialog2;
  std::function<QString(const QString &Proposed)> SavePdfDialog;

  // Menus, tool bar and hints (uHlavniNabidky.cpp).
  TNabidky &Nabidky() const { return *FNabidky; }
  // Enables the commands that need an open document.
  void PovolFunkce(bool Povolit);
  // Opens a file below the program folder with the program the system gives it.
  void OtevriSouborProgramu(const QString &Soubor);

private:
  void VytvorZpravu();
  void VytvorNabidky();
  void ZrusNabidky();
  void AktivaceOkna(QMdiSubWindow *Okno);
  void pmUlozitTextPopup();

  std::unique_ptr<TOknoPosudku> FOknoPosudku;
  std::unique_ptr<TNabidky> FNabidky;

  QMdiArea *FMDIArea;
  TOknoZpravy *FOknoZpravy;
  TParagrafy *FParagrafy;
  TInformace *FInformace;
  TPolozky *FPolozky;
  QMdiSubWindow *FPolozkyOkno;
  bool FMaximalizovatOkna = false;
};
