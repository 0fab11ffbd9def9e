#pragma once
// The main window: the frame of the program, an MDI parent of the project
// tree, the item windows and the report-text windows. It makes the windows
// that live as long as the program and installs them into the seams of the
// core (storage/document/uRozhraniOken.h) and of the item windows (MyForm.h).

#include "items/framework/MyForm.h"
#include "storage/helpers/unGlobals.h"

#include <QMainWindow>

#include <functional>
#include <memory>

class QAction;
class QMenu;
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
class IOknaPolozek;
class TZamekDokumentu;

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
  // The open item window used last (else the text window used last); null
  // when none is open.
  QMdiSubWindow *PosledniOknoPolozky() const;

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
  // Opens a file below the program folder with the program the system gives it.
  void OtevriSouborProgramu(const QString &Soubor);

  // ---- the document commands (uHlavniDokument.cpp, uHlavniUlozeni.cpp)
  void meNovyClick();
  // Soubor names a recent document; empty: the open dialog chooses.
  void meOtevritClick(const QString &Soubor = QString());
  void meOtevritSablonuClick();
  void meUlozitClick();
  void meUlozitJakoClick();
  void meUlozitJakoSablonuClick();
  void meZavritClick();
  // Merges another document into the open one (uHlavniSlouceni.cpp).
  void meSloucitClick();
  // Asks whether to save a changed document and saves it on Yes: mrYes, mrNo
  // or mrCancel; callers go on unless it is mrCancel.
  int ChceteUkladat();
  // Closes every child window but the project window, which it hides; item
  // windows store themselves. False when one refused to close.
  bool ZrusVsechnaMDI();
  // JmenoSouboru, or Vychozi for a document without a name.
  QString ZjistiNazevSouboru(const QString &Vychozi) const;
  // Enables or disables the commands that need an open document; the other
  // menus and the tool bar follow FunkcePovoleny.
  void PovolFunkce(bool Povolit);
  // The document named on the command line, opened as a document.
  void OtevriZPrikazoveRadky(const QString &Soubor);
  // Offers to restore the leftover working file of a run that did not close
  // its document; restoring takes it over as this instance's working file.
  // Declined with Ctrl held, it is deleted. True when a document was restored.
  bool ObnovRozpracovanyProjekt(const QString &Soubor);
  // The recent documents as entries of Menu that open them.
  void NaplnHistorii(QMenu *Menu);
  // The full name of the document file held while it is edited; empty when none.
  const QString &NazevZamcenehoSouboru() const { return FNazevZamcenehoSouboru; }

  // Program-wide view settings the item windows read, and the debug mode.
  int ZoomPolozky = 100;
  int ZoomEditoru = 100;
  bool DebugMode = false;
  // The clipboard format of copied items (a MIME type).
  QString CF_VALMIRA;

  // What a file dialog of the document commands is asked.
  struct TDotazNaSoubor {
    bool Ulozit = false;
    QString Filtr;
    QString Slozka;
    QString Pripona;
    // The file name the dialog proposes; empty for an open dialog.
    QString Navrh;
  };
  // The file chosen in a file dialog, empty when cancelled; tests script it.
  std::function<QString(const TDotazNaSoubor &)> VyberSoubor;
  // Whether Ctrl is held right after a message box closed; tests script it.
  std::function<bool()> CtrlStisknuto;
  // Applies the program settings' defaults to a new document.
  std::function<void()> VychoziNastaveni;

Q_SIGNALS:
  void FunkcePovoleny(bool Povolit);
  void HistorieZmenena();

protected:
  void closeEvent(QCloseEvent *Event) override;
  void changeEvent(QEvent *Event) override;

private:
  void VytvorPrikazySouboru();
  struct TOtevreni;
  void Otevri(const QString &Soubor, const TOtevreni &Jak);
  void ZavriDokument();
  // Save: false when nothing was saved (a dialog cancelled, an item window
  // that could not store itself).
  bool Uloz();
  bool UlozDo(const QString &Soubor, bool DoHistorie);
  // The name chosen, empty when nothing was saved.
  QString UlozJako(const QString &Filtr, const QString &Slozka, const QString &Pripona, bool DoHistorie);
  void ZapamatujSoubor(const QString &Soubor);
  void AktualizujHistorii();
  QString Dialog(bool Ulozit, const QString &Filtr, const QString &Slozka, const QString &Pripona = QString(),
                 const QString &Navrh = QString());

  // The open item windows as the document store reaches them.
  std::unique_ptr<IOknaPolozek> FOknaPolozek;
  std::unique_ptr<TZamekDokumentu> FZamek;
  QString FNazevZamcenehoSouboru;
  // The folder the file dialogs open in.
  QString FSlozka;
  QMenu *FMenuSoubor = nullptr;
  QMenu *FMenuHistorie = nullptr;
  QList<QAction *> FPrikazyDokumentu;

private:
  void VytvorZpravu();
  void VytvorNabidky();
  void ZrusNabidky();
  void AktivaceOkna(QMdiSubWindow *Okno);
  // The menus and the tool bar with or without a document (PovolFunkce).
  void PovolNabidky(bool Povolit);
  void pmUlozitTextPopup();
  // The menu "Okna": an entry for each open window.
  void NaplnOkna();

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
