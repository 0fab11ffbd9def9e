#pragma once
// The menus and the tool bar of the main window, the documents of the program
// folder that the help menu opens, and the balloon hints that show the value
// of a typed expression.

#include "ui/helpers/unPomuckyWidgets.h"

#include <QEvent>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;
class QWidget;

// The events the tool buttons "Předchozí" and "Další" send to the active
// window; the windows with comparison samples answer them.
inline constexpr QEvent::Type kPredchoziVzorekEvent = QEvent::Type(QEvent::User + 2000);
inline constexpr QEvent::Type kDalsiVzorekEvent = QEvent::Type(QEvent::User + 2001);

// A document of the program folder that a help entry opens.
struct TDokumentProgramu {
  char Nabidka; // 'V' decree texts, 'D' the acquisition-tax decree, 'B' price bulletins
  const char *Jmeno;
  const char *Titulek;
  const char *Soubor; // below the program folder
  int Velikost;       // expected size in bytes
  // SHA-256 of the published file in hex; a download is kept only when it
  // matches. Null until a release enters it: such a file is never downloaded.
  const char *Sha256;
};
extern const TDokumentProgramu kDokumentyProgramu[43];

// Opens a decree or bulletin document, downloaded first from the maker's
// server (on the user's consent) when the program lacks it.
void OtevriDokumentProgramu(const TDokumentProgramu &Dokument);

// Opens a file with the program the system gives it; tells the user when
// there is none.
void OtevriVSystemu(const QString &Soubor);

// The hint of any control is shown in a balloon at the mouse; a control
// without a hint whose text (a value edit, a value grid's cell or its
// editor) holds an arithmetic operator shows the value of the expression.
class TBalonkoveNapovedy final : public QObject {
  Q_OBJECT
public:
  explicit TBalonkoveNapovedy(QWidget *Parent);

  // What the balloon shows for Control at Pos (in Control's coordinates):
  // its own hint, else the value of the expression under the mouse ("?" for
  // an invalid one); empty for nothing.
  static QString Text(QWidget *Control, const QPoint &Pos);
  // A grid's viewport stands for the grid.
  static QWidget *Ovladac(QWidget *Widget);

  // The timer's check: the balloon goes when the mouse left its control.
  void KontrolaMysi(QWidget *PodMysi);

  QLabel *BalloonHint;
  QTimer *BalloonHintTimer;
  QTimer *BalloonHideTimer;

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  QPointer<QWidget> FHintControl;
  QString FHintText;
};

class TNabidky {
public:
  QMenu *meProgram = nullptr;
  QMenu *meProjekt = nullptr;
  QMenu *meOceneni = nullptr;
  // The open windows, the active one checked; shown while a document is open.
  QMenu *meOkna = nullptr;
  QMenu *meNapoveda = nullptr;

  // Program
  QAction *Lexikonobc1 = nullptr;
  QAction *meZasobnik = nullptr;
  QAction *meKalkulacka = nullptr;
  QAction *meKonfigurace = nullptr;
  QAction *meKontakty = nullptr;
  QAction *meKonec = nullptr;
  // Projekt: the commands that only show information
  QAction *meInfo = nullptr;
  QAction *meZpravy = nullptr;
  // Ocenění
  QAction *meZobrazitPosudek = nullptr;
  QAction *meOtevritPosudek = nullptr;
  QAction *meUlozitposudek = nullptr;
  QAction *meZavritPosudek = nullptr;
  QAction *meExterne = nullptr;
  QAction *meTiskposudku = nullptr;
  QAction *meTiskdoPDF = nullptr;
  // Nápověda
  QAction *ManulPdf1 = nullptr;
  QAction *Odbornvyjden1 = nullptr;
  QMenu *meVyhlasky = nullptr;
  QMenu *meDanVyhlasky = nullptr;
  QMenu *meVestniky = nullptr;
  QAction *meTipy = nullptr;
  QAction *meNovinky = nullptr;
  QAction *Oprogramu1 = nullptr;

  QToolBar *tbHlavniOkno = nullptr;
  TToolbarActions Tlacitka;
  // The drop-down of the text windows' " Uložit ".
  QMenu *pmUlozitText = nullptr;
  QAction *meOdstranitSablonu = nullptr;

  // Enabled only while a document is open.
  QList<QAction *> PrikazySDokumentem;
  // Enabled only while the report window is the active window.
  QList<QAction *> TextovePrikazy;
  bool Dokument = false;

  TBalonkoveNapovedy *Napovedy = nullptr;

  // The tool button by its name (kToolButtons); null for an unknown name.
  QAction *Tlacitko(const char *Name) const;
};
