// The main window's menus "Program", "Projekt" (its information commands),
// "Ocenění" and "Nápověda", its tool bar and which of its functions the
// active window offers, the enabling of the commands that need an open
// document, and the balloon hints.

#include "app/uHlavniNabidky.h"

#include "app/fmViteZe.h"
#include "app/uDetaily.h"
#include "app/uKonfigurace.h"
#include "app/uOProgramu.h"
#include "app/uVyrobce.h"
#include "online/unSouboryServeru.h"

#include "app/shell/uNovinky.h"
#include "app/shell/uZasobnik.h"
#include "app/uHlavni.h"
#include "items/summary/uDolozka.h"
#include "items/summary/uREText.h"
#include "items/summary/uTextovyEditor.h"
#include "items/summary/uUvod.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>

#include <algorithm>

// Builds the menus and the tool bar once and afterwards only switches what they offer. The state
// flows one way: PovolFunkce calls PovolNabidky when a document opens or closes, that records the
// state in FNabidky and calls AktivaceOkna, which adds what the active window can do; a change of
// the MDI window enters at AktivaceOkna directly. MainToolbar points into FNabidky, so ZrusNabidky
// has to run before that object goes. Help entries come from the table below and fetch their
// document when chosen. The balloon hints stand apart, as an event filter on the whole
// application.
const TDokumentProgramu kDokumentyProgramu[43] = {
    {'V', "me532016Sb", "č. 53/2016 Sb.", "vyhlasky/2016-53.pdf", 578959, nullptr},
    {'V', "me4412013SbPlneZneni2016", "č. 441/2013 - plné znění k 1. 1. 2016", "vyhlasky/2013-441-plne-zneni-2016.pdf",
     215166, nullptr},
    {'V', "me3452015Sb", "č. 345/2015 Sb.", "vyhlasky/2015-345.pdf", 1603033, nullptr},
    {'V', "me1992014Sb", "č. 199/2014 Sb.", "vyhlasky/2014-199.pdf", 2820851, nullptr},
    {'V', "me4412013Sb", "č. 441/2013 Sb.", "vyhlasky/2013-441.pdf", 9713434, nullptr},
    {'V', "me4412013SbKomentar", "č. 441/2013 Sb. - komentář", "vyhlasky/2013-441-komentar.pdf", 72530, nullptr},
    {'V', "me4502012Sb", "č. 450/2012 Sb.", "vyhlasky/2012-450.pdf", 2638855, nullptr},
    {'V', "me3872011Sb", "č. 387/2011 Sb.", "vyhlasky/2011-387.pdf", 2655456, nullptr},
    {'V', "me3642010Sb", "č. 364/2010 Sb.", "vyhlasky/2010-364.pdf", 2509685, nullptr},
    {'V', "me4602009Sb", "č. 460/2009 Sb.", "vyhlasky/2009-460.pdf", 3757177, nullptr},
    {'V', "me4562008Sb", "č. 456/2008 Sb.", "vyhlasky/2008-456.pdf", 3913797, nullptr},
    {'V', "me32008Sb", "č. 3/2008 Sb.", "vyhlasky/2008-003.pdf", 14718051, nullptr},
    {'V', "me762007Sb", "č. 76/2007 Sb.", "vyhlasky/2007-076.pdf", 107840, nullptr},
    {'V', "me6172006Sb", "č. 617/2006 Sb.", "vyhlasky/2006-617.pdf", 5542455, nullptr},
    {'V', "me6402004Sb", "č. 640/2004 Sb.", "vyhlasky/2004-640.pdf", 2684013, nullptr},
    {'V', "me4522003Sb", "č. 452/2003 Sb.", "vyhlasky/2003-452.pdf", 2927655, nullptr},
    {'V', "me5402002Sb", "č. 540/2002 Sb.", "vyhlasky/2002-540.pdf", 11180266, nullptr},
    {'V', "me3252002Sb", "č. 325/2002 Sb.", "vyhlasky/2002-325.pdf", 51067, nullptr},
    {'V', "me3382001Sb", "č. 338/2001 Sb.", "vyhlasky/2001-338.pdf", 3146776, nullptr},
    {'V', "me1732000Sb", "č. 173/2000 Sb.", "vyhlasky/2000-173.pdf", 4537777, nullptr},
    {'V', "me1271999Sb", "č. 127/1999 Sb.", "vyhlasky/1999-127.pdf", 332284, nullptr},
    {'V', "me2791997Sb", "č. 279/1997 Sb.", "vyhlasky/1997-279.pdf", 813149, nullptr},
    {'V', "me2951995Sb", "č. 295/1995 Sb.", "vyhlasky/1995-295.pdf", 114905, nullptr},
    {'V', "me1781994Sb", "č. 178/1994 Sb.", "vyhlasky/1994-178.pdf", 793924, nullptr},
    {'V', "me1781994SbOpravy", "č. 178/1994 Sb. - redakční opravy", "vyhlasky/1994-178-opravy.pdf", 25307, nullptr},
    {'V', "me6111992Sb", "č. 611/1992 Sb.", "vyhlasky/1992-611.pdf", 87960, nullptr},
    {'V', "me1101992Sb", "č. 110/1992 Sb.", "vyhlasky/1992-110.pdf", 74502, nullptr},
    {'V', "me3931991Sb", "č. 393/1991 Sb.", "vyhlasky/1991-393.pdf", 220480, nullptr},
    {'V', "me401991Sb", "č. 40/1991 Sb.", "vyhlasky/1991-040.pdf", 44625, nullptr},
    {'V', "me5891990Sb", "č. 589/1990 Sb.", "vyhlasky/1990-589.pdf", 41591, nullptr},
    {'V', "me3161990Sb", "č. 316/1990 Sb.", "vyhlasky/1990-316.pdf", 91008, nullptr},
    {'V', "me1821988Sb", "č. 182/1988 Sb.", "vyhlasky/1988-182.pdf", 1195273, nullptr},
    {'D', "me4192013Sb", "č. 419/2013 Sb.", "vyhlasky/2013-419.pdf", 2157383, nullptr},
    {'B', "ve4412013", "č. 441/2013 Sb.", "vestniky/ve2013-441.pdf", 1905890, nullptr},
    {'B', "ve4502012", "č. 450/2012 Sb.", "vestniky/ve2012-450.pdf", 2055786, nullptr},
    {'B', "ve3872011", "č. 387/2011 Sb.", "vestniky/ve2011-387.pdf", 2145858, nullptr},
    {'B', "ve3642010", "č. 364/2010 Sb.", "vestniky/ve2010-364.pdf", 2056837, nullptr},
    {'B', "ve4602009Sb", "č. 460/2009 Sb.", "vestniky/ve2009-460.pdf", 2141279, nullptr},
    {'B', "ve4562008Sb", "č. 456/2008 Sb.", "vestniky/ve2008-456.pdf", 2007548, nullptr},
    {'B', "ve762007Sb", "č. 76/2007 Sb.", "vestniky/ve2007-76.pdf", 35387800, nullptr},
    {'B', "ve6172006Sb", "č. 617/2006 Sb.", "vestniky/ve2007-76.pdf", 35387800, nullptr},
    {'B', "ve6402004Sb", "č. 640/2004 Sb.", "vestniky/ve2004-640.pdf", 7670263, nullptr},
    {'B', "ve4522003Sb", "č. 452/2003 Sb.", "vestniky/ve2003-452.pdf", 29958879, nullptr},
};

namespace {

// Ten seconds, counted anew for each hint that is shown.
constexpr int kSkrytiNapovedyMs = 10000;

// One of the first two sets is the base, by whether a document is open; AktivaceOkna joins the set
// of the active window to it. A text part with a document open gets 0, 1, 2, 8, 11 and 7, 12,
// together 0, 1, 2, 7, 8, 11, 12.
const TToolFunctions kFunkceBezDokumentu = ToolFunctions({0, 1});
const TToolFunctions kFunkceHlavnihoOkna = ToolFunctions({0, 1, 2, 8, 11});
const TToolFunctions kFunkcePosudku = ToolFunctions({5, 6, 7, 9});
const TToolFunctions kFunkceTextoveCasti = ToolFunctions({7, 12});

// Caption and picture of one tool button. Name and group stand in kToolButtons under the same
// index, so a button added or moved there has to be added or moved here as well.
struct TPopisTlacitka {
  const char *Titulek;
  QStyle::StandardPixmap Ikona;
};
// In the order of kToolButtons.
const TPopisTlacitka kPopisyTlacitek[kToolButtonCount] = {
    {"   Nový   ", QStyle::SP_FileIcon},
    {"Otevřít", QStyle::SP_DialogOpenButton},
    {" Uložit ", QStyle::SP_DialogSaveButton},
    {"Vlastnosti", QStyle::SP_FileDialogDetailedView},
    {"Ocenění", QStyle::SP_FileDialogContentsView},
    {" Uložit ", QStyle::SP_DriveFDIcon},
    {" Externě ", QStyle::SP_DirLinkIcon},
    {"    Tisk    ", QStyle::SP_ComputerIcon},
    {"Tisk do PDF", QStyle::SP_FileLinkIcon},
    {"Informace", QStyle::SP_MessageBoxInformation},
    {"Předchozí", QStyle::SP_ArrowBack},
    {"  Další  ", QStyle::SP_ArrowForward},
    {" Zavřít okno ", QStyle::SP_DialogCloseButton},
};

void Upozorni(const QString &Text) { ShowMessageDlg(Text, mtWarning, MsgButtons({mbOK})); }

// The desktop's calculator: the first of the usual ones that is installed.
void SpustKalkulacku() {
  // A program that is found but does not start passes the turn to the next one; the warning comes
  // only when none of them started.
  for (const char *program : {"gnome-calculator", "kcalc", "mate-calc", "galculator", "qalculate-gtk", "xcalc"})
    if (const QString cesta = QStandardPaths::findExecutable(QString::fromLatin1(program));
        !cesta.isEmpty() && QProcess::startDetached(cesta, {}))
      return;
  Upozorni(QStringLiteral("\rKalkulačka není v tomto systému k dispozici !"));
}

// The default shortcut is an empty sequence, which leaves the entry without a key. The menu owns
// the action.
QAction *Polozka(QMenu *Menu, const QString &Titulek, const QKeySequence &Zkratka = {}) {
  QAction *a = Menu->addAction(Titulek);
  a->setShortcut(Zkratka);
  return a;
}

} // namespace

// ---------------------------------------------------------------- documents

void OtevriVSystemu(const QString &Soubor) {
  // fromLocalFile turns the path into a file URL, so spaces and accented letters in it need no
  // care from the callers.
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(Soubor)))
    Upozorni(QStringLiteral("\rPro otevření souboru \"") + Soubor +
             QStringLiteral("\" není v systému nastaven žádný program !"));
}

void THlavniOkno::OtevriSouborProgramu(const QString &Soubor) {
  // The name is joined to the folder as it is, with no separator added between them.
  const QString cesta = ProgramFolder() + Soubor;
  // Checked first, so that a file that is not there gets its own message and not the one about no
  // program being set for it.
  if (!QFile::exists(cesta)) {
    Upozorni(QStringLiteral("\rSoubor \"") + cesta + QStringLiteral("\" nebyl v adresáři programu nalezen !"));
    return;
  }
  OtevriVSystemu(cesta);
}

void OtevriDokumentProgramu(const TDokumentProgramu &Dokument) {
  // Fetches the document if needed and then opens it. Both calls below have to get the same name
  // and size, so that the file opened is the one that was asked for.
  TSouboryServeru server = SouboryServeru();
  const QString soubor = QLatin1Char('\\') + QString::fromLatin1(Dokument.Soubor);
  // A row without a checksum, as all rows of the table are now, passes an empty array.
  const QByteArray soucet = Dokument.Sha256 ? QByteArray(Dokument.Sha256) : QByteArray();
  // When the document could not be had, nothing is opened and no message is added here.
  if (server.PokudNeniNactiZWww(soubor, Dokument.Velikost, soucet))
    OtevriVSystemu(SkutecneUmisteni(soubor, Dokument.Velikost));
}

// ---------------------------------------------------------------- balloon hints

TBalonkoveNapovedy::TBalonkoveNapovedy(QWidget *Parent)
    : QObject(Parent), BalloonHint(new QLabel(Parent, Qt::ToolTip | Qt::FramelessWindowHint)),
      BalloonHintTimer(new QTimer(this)), BalloonHideTimer(new QTimer(this)) {
  BalloonHint->setObjectName(QStringLiteral("BalloonHint"));
  // A cell's text from the document is shown as it stands, never as markup.
  BalloonHint->setTextFormat(Qt::PlainText);
  BalloonHint->setStyleSheet(
      QStringLiteral("QLabel { background: #FFFFE1; color: black; border: 1px solid #767676; padding: 3px 6px; }"));
  // The mouse is checked ten times a second while a hint is up. The timer is started by
  // eventFilter and stopped by KontrolaMysi, so it does not run without a hint.
  BalloonHintTimer->setInterval(100);
  connect(BalloonHintTimer, &QTimer::timeout, this, [this] { KontrolaMysi(QApplication::widgetAt(QCursor::pos())); });
  BalloonHideTimer->setSingleShot(true);
  // Hides the label only. FHintControl stays set, which is why eventFilter also asks whether the
  // label is visible before it leaves a hint alone.
  connect(BalloonHideTimer, &QTimer::timeout, BalloonHint, &QWidget::hide);
  // On the application object the filter sees the tooltip events of all widgets before the widgets
  // do, so no control has to be registered.
  qApp->installEventFilter(this);
}

// Events over a grid arrive at its viewport, not at the grid. Both are taken as the grid, so that
// moving between them does not count as leaving the control. Null comes back as null.
QWidget *TBalonkoveNapovedy::Ovladac(QWidget *Widget) {
  if (auto *grid = Widget ? qobject_cast<TStringGridV *>(Widget->parentWidget()) : nullptr;
      grid && grid->viewport() == Widget)
    return grid;
  return Widget;
}

// A tooltip set on the control wins. Otherwise a grid cell or an edit field that holds an
// expression shows its result, so 2*3 gives the formatted 6. An empty string means there is no
// hint.
QString TBalonkoveNapovedy::Text(QWidget *Control, const QPoint &Pos) {
  if (!Control->toolTip().isEmpty())
    return Control->toolTip();
  QString text;
  if (auto *grid = qobject_cast<TStringGridV *>(Ovladac(Control))) {
    // Pos is relative to Control, which may be the grid or its viewport, while indexAt wants
    // viewport coordinates. For the viewport itself the mapping changes nothing.
    const QModelIndex bunka = grid->indexAt(grid->viewport()->mapFrom(Control, Pos));
    if (!bunka.isValid())
      return QString();
    text = grid->Cells(bunka.column(), bunka.row());
  } else if (qobject_cast<TStringEditV *>(Control) || qobject_cast<TEditV *>(Control)) {
    // The cast relies on both edit classes being line edits, as the test above lets no other class
    // through.
    text = static_cast<QLineEdit *>(Control)->text();
  }
  // A plain number or word would only be repeated by the hint, so it gets none.
  if (!HasArithmeticOperator(text))
    return QString();
  int chyba = 0;
  const double hodnota = EvaluateExpression(text, chyba);
  // An expression that cannot be evaluated, for instance one only half typed, shows a question
  // mark instead of a number.
  return chyba != 0 ? QStringLiteral("?") : FormatNumber(5, true, 0, hodnota);
}

// Returning true ends the event, so Qt does not put its own tooltip beside the balloon. Returning
// false lets it go on its usual way.
bool TBalonkoveNapovedy::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() != QEvent::ToolTip || !Watched->isWidgetType())
    return false;
  auto *widget = static_cast<QWidget *>(Watched);
  const auto *help = static_cast<QHelpEvent *>(Event);
  const QString text = Text(widget, help->pos());
  // Nothing of its own: its parent is asked next.
  if (text.isEmpty())
    return false;
  // The grid is remembered in place of its viewport, because KontrolaMysi compares with the result
  // of the same function.
  QWidget *control = Ovladac(widget);
  // Each cell of a grid is a hint of its own.
  if (control == FHintControl && !qobject_cast<TStringGridV *>(control) && text == FHintText &&
      BalloonHint->isVisible())
    return true;
  FHintControl = control;
  FHintText = text;
  BalloonHint->setText(text);
  BalloonHint->adjustSize();
  // Ten pixels below the point of the event, so the label does not come up under the mouse, where
  // widgetAt would find it.
  BalloonHint->move(help->globalPos() + QPoint(0, 10));
  BalloonHint->show();
  // Starting a running timer begins its time again, so a new hint does not inherit the rest of the
  // last one.
  BalloonHideTimer->start(kSkrytiNapovedyMs);
  BalloonHintTimer->start();
  return true;
}

// Takes the hint away once the mouse is over another control. Outside the program PodMysi is null,
// which differs from the remembered control and hides the hint too. The remembered pointer is only
// compared here, so it does not matter if that widget has been deleted meanwhile.
void TBalonkoveNapovedy::KontrolaMysi(QWidget *PodMysi) {
  if (Ovladac(PodMysi) == FHintControl)
    return;
  FHintControl = nullptr;
  BalloonHint->hide();
  BalloonHintTimer->stop();
}

// ---------------------------------------------------------------- menus and tool bar

QAction *TNabidky::Tlacitko(const char *Name) const {
  // Looks a button up by its exact name in kToolButtons and returns the action at the same index.
  // VytvorNabidky uses the result without a test, so a name renamed in the table has to be renamed
  // there too.
  for (int i = 0; i < kToolButtonCount; ++i)
    if (qstrcmp(kToolButtons[i].Name, Name) == 0)
      return Tlacitka.Buttons[i];
  return nullptr;
}

// Expects VytvorPrikazySouboru to have run, as the project menu takes its entries, and FMDIArea to
// exist. Order matters inside as well: the tool buttons trigger menu actions, so the menus come
// first.
void THlavniOkno::VytvorNabidky() {
  FNabidky = std::make_unique<TNabidky>();
  TNabidky &n = *FNabidky;
  QMenuBar *bar = menuBar();

  n.meProgram = bar->addMenu(QStringLiteral("Program"));
  // The lexicon is a program of its own that this system does not have.
  n.Lexikonobc1 = Polozka(n.meProgram, QStringLiteral("Obce a pozemky"), Qt::Key_F2);
  connect(n.Lexikonobc1, &QAction::triggered, this,
          [] { Upozorni(QStringLiteral("\rProgram Obce a pozemky není v tomto systému k dispozici !")); });
  n.meZasobnik = Polozka(n.meProgram, QStringLiteral("Zásobník textů"), Qt::Key_F3);
  connect(n.meZasobnik, &QAction::triggered, this, [this] { TZasobnik::Zobraz(this); });
  n.meKalkulacka = Polozka(n.meProgram, QStringLiteral("Kalkulačka"), Qt::Key_F4);
  connect(n.meKalkulacka, &QAction::triggered, this, &SpustKalkulacku);
  n.meProgram->addSeparator();
  n.meKonfigurace = Polozka(n.meProgram, QStringLiteral("Konfigurace"), QKeySequence(Qt::CTRL | Qt::Key_K));
  connect(n.meKonfigurace, &QAction::triggered, this, [this] { TKonfigurace::ZobrazDialog(this); });
  n.meProgram->addSeparator();
  n.meKontakty = Polozka(n.meProgram, QStringLiteral("Kontakty"));
  connect(n.meKontakty, &QAction::triggered, this, [this] { TAktualizace(this).exec(); });
  n.meProgram->addSeparator();
  n.meKonec = Polozka(n.meProgram, QStringLiteral("U&končit program"), QKeySequence(Qt::ALT | Qt::Key_X));
  // Goes through closeEvent with its questions, so with an item or text window active this closes
  // just that window.
  connect(n.meKonec, &QAction::triggered, this, &QWidget::close);

  n.meProjekt = bar->addMenu(QStringLiteral("P&rojekt"));
  n.meInfo = Polozka(n.meProjekt, QStringLiteral("Informace"), Qt::Key_F5);
  connect(n.meInfo, &QAction::triggered, this, [this] {
    // The information is shown only after the typed input has been taken over; input that is
    // refused keeps the dialog from opening.
    if (CommitActiveItemInput())
      TDetaily(FMDIArea, this).Info(true);
  });
  n.meProjekt->addSeparator();
  n.meZpravy = Polozka(n.meProjekt, QStringLiteral("Zprávy"), Qt::Key_F7);
  connect(n.meZpravy, &QAction::triggered, this, [] {
    if (::OknoZpravy)
      ::OknoZpravy->ZobrazZpravy(-1);
  });
  // The document commands lead the project menu; their properties entry
  // stands between the information and the messages.
  if (FMenuSoubor) {
    // Found by its text, here and again for the tool button below; a new caption in
    // VytvorPrikazySouboru has to be changed in both places.
    QAction *vlastnosti = nullptr;
    // The actions are shared, not copied: FMenuSoubor goes on owning them, and shortcuts and the
    // enabling by PovolFunkce work in the new menu too. Inserting each before meInfo keeps their
    // order, separators and the history submenu included.
    for (QAction *a : FMenuSoubor->actions()) {
      if (a->text() == QStringLiteral("Vlastnosti"))
        vlastnosti = a;
      else
        n.meProjekt->insertAction(n.meInfo, a);
    }
    n.meProjekt->insertSeparator(n.meInfo);
    if (vlastnosti) {
      n.meProjekt->insertAction(n.meZpravy, vlastnosti);
      n.meProjekt->insertSeparator(n.meZpravy);
    }
  }

  n.meOceneni = bar->addMenu(QStringLiteral("&Ocenění"));
  n.meZobrazitPosudek =
      Polozka(n.meOceneni, QStringLiteral("&Generovat text ocenění"), QKeySequence(Qt::CTRL | Qt::Key_G));
  connect(n.meZobrazitPosudek, &QAction::triggered, this, &THlavniOkno::meZobrazitPosudekClick);
  n.meOceneni->addSeparator();
  n.meOtevritPosudek = Polozka(n.meOceneni, QStringLiteral("O&tevřít text ocenění"));
  connect(n.meOtevritPosudek, &QAction::triggered, this, &THlavniOkno::meOtevritPosudekClick);
  n.meUlozitposudek = Polozka(n.meOceneni, QStringLiteral("U&ložit text ocenění"));
  connect(n.meUlozitposudek, &QAction::triggered, this, &THlavniOkno::meUlozitposudekClick);
  n.meZavritPosudek = Polozka(n.meOceneni, QStringLiteral("Z&avřít editor"));
  connect(n.meZavritPosudek, &QAction::triggered, this, &THlavniOkno::meZavritPosudekClick);
  n.meOceneni->addSeparator();
  n.meExterne = Polozka(n.meOceneni, QStringLiteral("Editovat externě"));
  connect(n.meExterne, &QAction::triggered, this, &THlavniOkno::meExterneClick);
  n.meOceneni->addSeparator();
  n.meTiskposudku = Polozka(n.meOceneni, QStringLiteral("&Tisk"), QKeySequence(Qt::CTRL | Qt::Key_P));
  connect(n.meTiskposudku, &QAction::triggered, this, &THlavniOkno::meTiskposudkuClick);
  n.meTiskdoPDF = Polozka(n.meOceneni, QStringLiteral("Tisk do PDF"));
  connect(n.meTiskdoPDF, &QAction::triggered, this, &THlavniOkno::meTiskdoPDFClick);
  // These follow the active window and are switched by AktivaceOkna; the next list follows the
  // open document and is switched by PovolNabidky.
  n.TextovePrikazy = {n.meUlozitposudek, n.meZavritPosudek, n.meExterne, n.meTiskposudku, n.meTiskdoPDF};
  n.PrikazySDokumentem = {n.meInfo, n.meZpravy, n.meZobrazitPosudek, n.meOtevritPosudek};

  n.meOkna = bar->addMenu(QStringLiteral("O&kna"));
  // Filled anew at each opening, since windows, titles and the active one change in between.
  connect(n.meOkna, &QMenu::aboutToShow, this, &THlavniOkno::NaplnOkna);

  n.meNapoveda = bar->addMenu(QStringLiteral("&Nápověda"));
  n.ManulPdf1 = Polozka(n.meNapoveda, QStringLiteral("Uživatelská příručka"), QKeySequence(Qt::CTRL | Qt::Key_F1));
  connect(n.ManulPdf1, &QAction::triggered, this, [this] { OtevriSouborProgramu(QStringLiteral("prirucka.pdf")); });
  QMenu *postupy = n.meNapoveda->addMenu(QStringLiteral("Postupy"));
  n.Odbornvyjden1 = Polozka(postupy, QStringLiteral("Odborné vyjádření"));
  connect(n.Odbornvyjden1, &QAction::triggered, this, [this] { OtevriSouborProgramu(QStringLiteral("prilohaa.pdf")); });
  n.meNapoveda->addSeparator();
  n.meVyhlasky = n.meNapoveda->addMenu(QStringLiteral("Oceňovací vyhlášky"));
  n.meDanVyhlasky = n.meNapoveda->addMenu(QStringLiteral("Vyhlášky k dani z nabytí ..."));
  n.meVestniky = n.meNapoveda->addMenu(QStringLiteral("Cenové věstníky"));
  // The order of the table is the order in the menus. The letters V and D choose the first two
  // menus, and a row with another letter goes to the third.
  for (const TDokumentProgramu &d : kDokumentyProgramu) {
    QMenu *menu = d.Nabidka == 'V' ? n.meVyhlasky : d.Nabidka == 'D' ? n.meDanVyhlasky : n.meVestniky;
    // The separator stands before this row, so it moves with the row when the table is reordered.
    if (qstrcmp(d.Jmeno, "me6111992Sb") == 0)
      menu->addSeparator();
    QAction *a = Polozka(menu, QString::fromUtf8(d.Titulek));
    a->setObjectName(QString::fromLatin1(d.Jmeno));
    // The lambda keeps a reference to the row, which is valid because the table lives as long as
    // the program.
    connect(a, &QAction::triggered, this, [&d] { OtevriDokumentProgramu(d); });
  }
  n.meNapoveda->addSeparator();
  n.meTipy = Polozka(n.meNapoveda, QStringLiteral("Víte, že..."));
  connect(n.meTipy, &QAction::triggered, this, [this] {
    TOknoViteze tipy(this);
    tipy.SelectRandom();
    tipy.btNext->setFocus();
    tipy.exec();
  });
  n.meNapoveda->addSeparator();
  n.meNovinky = Polozka(n.meNapoveda, QStringLiteral("Historie novinek"));
  connect(n.meNovinky, &QAction::triggered, this, [] { ShowWhatsNew(true); });
  n.meNapoveda->addSeparator();
  n.Oprogramu1 = Polozka(n.meNapoveda, QStringLiteral("O programu..."));
  connect(n.Oprogramu1, &QAction::triggered, this, [this] { TAboutBox(this).exec(); });
  // A submenu shows only when one of its entries does.
  connect(n.meNapoveda, &QMenu::aboutToShow, this, [&n] {
    for (QMenu *menu : {n.meVyhlasky, n.meVestniky}) {
      const QList<QAction *> polozky = menu->actions();
      menu->menuAction()->setVisible(std::any_of(polozky.cbegin(), polozky.cend(),
                                                 [](const QAction *a) { return !a->isSeparator() && a->isVisible(); }));
    }
  });

  n.tbHlavniOkno = addToolBar(QStringLiteral("Nástroje"));
  n.tbHlavniOkno->setObjectName(QStringLiteral("tbHlavniOkno"));
  n.tbHlavniOkno->setMovable(false);
  n.tbHlavniOkno->setIconSize(QSize(24, 24));
  n.tbHlavniOkno->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  // A separator goes in where the group changes and is stored under the group it ends: with groups
  // 0, 0, 1 the one before the third button is Separators[0]. The last group gets none. Buttons of
  // one group therefore have to stand together in kToolButtons.
  for (int i = 0; i < kToolButtonCount; ++i) {
    const TToolButtonDef &def = kToolButtons[i];
    if (i > 0 && kToolButtons[i - 1].Group != def.Group)
      n.Tlacitka.Separators[kToolButtons[i - 1].Group] = n.tbHlavniOkno->addSeparator();
    // Some pictures of the style come smaller; all buttons get the same size.
    const QPixmap obrazek = style()->standardIcon(kPopisyTlacitek[i].Ikona).pixmap(24, 24);
    QAction *a = n.tbHlavniOkno->addAction(QIcon(obrazek.scaled(24, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
                                           QString::fromUtf8(kPopisyTlacitek[i].Titulek));
    a->setObjectName(QString::fromLatin1(def.Name));
    // Kept under the index of kToolButtons, which Tlacitko relies on; the connections by name
    // below need this array filled.
    n.Tlacitka.Buttons[i] = a;
    if (QWidget *tlacitko = n.tbHlavniOkno->widgetForAction(a))
      tlacitko->setMinimumHeight(52);
  }
  connect(n.Tlacitko("tbOceneni"), &QAction::triggered, this, &THlavniOkno::meZobrazitPosudekClick);
  connect(n.Tlacitko("tbUlozitText"), &QAction::triggered, this, &THlavniOkno::tbUlozitTextClick);
  connect(n.Tlacitko("tbExterne"), &QAction::triggered, this, &THlavniOkno::meExterneClick);
  connect(n.Tlacitko("tbTisk"), &QAction::triggered, this, &THlavniOkno::meTiskposudkuClick);
  connect(n.Tlacitko("tbPDF"), &QAction::triggered, this, &THlavniOkno::meTiskdoPDFClick);
  // Triggers the menu entry and not its handler, so the button does nothing while the entry is
  // disabled.
  connect(n.Tlacitko("tbInformace"), &QAction::triggered, n.meInfo, &QAction::trigger);
  connect(n.Tlacitko("tbNovy"), &QAction::triggered, this, &THlavniOkno::meNovyClick);
  // A lambda, as the signal's checked flag must not reach the file name parameter.
  connect(n.Tlacitko("tbOtevrit"), &QAction::triggered, this, [this] { meOtevritClick(); });
  connect(n.Tlacitko("tbUlozit"), &QAction::triggered, this, &THlavniOkno::meUlozitClick);
  // By now the properties entry is in the project menu, so it is looked for there.
  for (QAction *a : n.meProjekt->actions())
    if (a->text() == QStringLiteral("Vlastnosti"))
      connect(n.Tlacitko("tbVlastnosti"), &QAction::triggered, a, &QAction::trigger);
  // Passes a step back or forward to the active window as an event, after its input was taken
  // over. sendEvent returns only when the event has been handled, so the event can live on the
  // stack.
  const auto posli = [this](QEvent::Type Typ) {
    QMdiSubWindow *aktivni = FMDIArea->currentSubWindow();
    if (!aktivni || !aktivni->widget() || !CommitActiveItemInput())
      return;
    QEvent udalost(Typ);
    QCoreApplication::sendEvent(aktivni->widget(), &udalost);
  };
  connect(n.Tlacitko("tbVzad"), &QAction::triggered, this, [posli] { posli(kPredchoziVzorekEvent); });
  connect(n.Tlacitko("tbVpred"), &QAction::triggered, this, [posli] { posli(kDalsiVzorekEvent); });
  // As the window's own "Zavřít okno": a changed item window asks first.
  connect(n.Tlacitko("tbZavritOkno"), &QAction::triggered, this, [this] {
    // Windows that are not a TMyForm ignore the button. RunShowingException is there because an
    // exception must not leave a slot and run through Qt's event loop.
    if (QMdiSubWindow *aktivni = FMDIArea->currentSubWindow())
      if (auto *okno = qobject_cast<TMyForm *>(aktivni->widget()))
        RunShowingException([okno] { okno->ZavritOkno(); });
  });

  n.pmUlozitText = new QMenu(this);
  n.meOdstranitSablonu = n.pmUlozitText->addAction(QStringLiteral("Odstranit uživatelskou šablonu textu"));
  connect(n.meOdstranitSablonu, &QAction::triggered, this, &THlavniOkno::meOdstranitSablonuClick);
  // Whether there is a template to remove depends on the active window, so it is decided each time
  // the menu opens.
  connect(n.pmUlozitText, &QMenu::aboutToShow, this, [this] { pmUlozitTextPopup(); });
  n.Tlacitko("tbUlozitText")->setMenu(n.pmUlozitText);
  // Splits the button: its face saves the text through tbUlozitTextClick, its arrow opens the
  // menu.
  if (auto *tlacitko = qobject_cast<QToolButton *>(n.tbHlavniOkno->widgetForAction(n.Tlacitko("tbUlozitText"))))
    tlacitko->setPopupMode(QToolButton::MenuButtonPopup);

  n.Napovedy = new TBalonkoveNapovedy(this);
  // Points into the object held by FNabidky; ZrusNabidky takes it back.
  MainToolbar = &n.Tlacitka;
  // Connected only when all actions exist, as AktivaceOkna uses them without a test.
  connect(FMDIArea, &QMdiArea::subWindowActivated, this, &THlavniOkno::AktivaceOkna);
  // FNabidky is set now, so this call reaches PovolNabidky and gives the menus their state without
  // a document.
  PovolFunkce(false);
}

void THlavniOkno::ZrusNabidky() {
  // Closing the main window deactivates its children after the menus are gone.
  disconnect(FMDIArea, &QMdiArea::subWindowActivated, this, &THlavniOkno::AktivaceOkna);
  // Cleared only if it still points to this window's tool bar; one set by another window stays.
  if (MainToolbar == &FNabidky->Tlacitka)
    MainToolbar = nullptr;
}

// Called through PovolFunkce, which first makes sure that FNabidky exists.
void THlavniOkno::PovolNabidky(bool Povolit) {
  TNabidky &n = *FNabidky;
  // Set before AktivaceOkna at the end, which reads this flag and AlwaysAvailable to choose the
  // tool buttons.
  n.Dokument = Povolit;
  for (QAction *a : n.PrikazySDokumentem)
    a->setEnabled(Povolit);
  n.meOceneni->menuAction()->setVisible(Povolit);
  n.meOkna->menuAction()->setVisible(Povolit);
  n.Tlacitka.AlwaysAvailable = Povolit ? kFunkceHlavnihoOkna : kFunkceBezDokumentu;
  AktivaceOkna(FMDIArea->currentSubWindow());
}

void THlavniOkno::AktivaceOkna(QMdiSubWindow *Okno) {
  TNabidky &n = *FNabidky;
  // The area reports no window while a dialog has the focus; the active one stays.
  if (!Okno)
    Okno = FMDIArea->currentSubWindow();
  QWidget *w = Okno ? Okno->widget() : nullptr;
  // The test of w matters when there is neither a window nor a report: two null pointers would be
  // equal and would enable the report commands.
  const bool posudek = w && w == OknoPosudku();
  for (QAction *a : n.TextovePrikazy)
    a->setEnabled(posudek);
  // The report window and a text part add their own set to the base. No window, or one of another
  // kind, gets the base alone. For a TMyForm nothing is shown here.
  const TToolFunctions vzdy = n.Tlacitka.AlwaysAvailable;
  if (posudek)
    ShowToolbarFunctions(n.Tlacitka, TToolFunctions(vzdy | kFunkcePosudku), true);
  else if (qobject_cast<TREText *>(w))
    ShowToolbarFunctions(n.Tlacitka, TToolFunctions(vzdy | kFunkceTextoveCasti), true);
  else if (!qobject_cast<TMyForm *>(w))
    // The item windows show their own functions when they are activated.
    ShowToolbarFunctions(n.Tlacitka, vzdy, n.Dokument);
}

void THlavniOkno::NaplnOkna() {
  QMenu *menu = FNabidky->meOkna;
  // Deletes the entries of the last opening too, as the menu owns them.
  menu->clear();
  QMdiSubWindow *aktivni = FMDIArea->currentSubWindow();
  int poradi = 0;
  for (QMdiSubWindow *okno : FMDIArea->subWindowList(QMdiArea::CreationOrder)) {
    // Hidden windows, such as the items window after closing a document, are left out and take up
    // no number.
    if (!okno->isVisible() || !okno->widget())
      continue;
    QString titulek = okno->widget()->windowTitle();
    // Two windows of one kind differ by the item's name.
    if (auto *form = qobject_cast<TMyForm *>(okno->widget()); form && form->Nazev() && !form->Nazev()->text().isEmpty())
      titulek += QStringLiteral(" - ") + form->Nazev()->text();
    // A single ampersand would be taken for a shortcut mark: "A & B" has to be "A && B" to show as
    // it stands. Done before the number is put in front, whose ampersand is meant as a mark.
    titulek.replace(QLatin1Char('&'), QStringLiteral("&&"));
    ++poradi;
    // The first nine windows get a digit as their shortcut, as in "&1 Title"; from the tenth on
    // the title stands alone. The title is filled in last, so a percent sign in it is not taken
    // for a placeholder.
    QAction *a = menu->addAction(poradi < 10 ? QStringLiteral("&%1 %2").arg(poradi).arg(titulek) : titulek);
    a->setCheckable(true);
    a->setChecked(okno == aktivni);
    // The project window waits while an item window keeps it disabled.
    a->setEnabled(okno->widget()->isEnabled());
    // The entry outlives the opening of the menu, and its window may be deleted by then. QPointer
    // turns null in that case and the entry does nothing.
    connect(a, &QAction::triggered, this, [this, cil = QPointer<QMdiSubWindow>(okno)] {
      if (cil)
        FMDIArea->setActiveSubWindow(cil);
    });
  }
}

void THlavniOkno::pmUlozitTextPopup() {
  QMdiSubWindow *aktivni = FMDIArea->currentSubWindow();
  // Stays null without an active window; the casts below then fail and the command ends up
  // disabled.
  QWidget *okno = aktivni ? aktivni->widget() : nullptr;
  bool existuje = false;
  // Each of the three kinds of window answers for its own template. With another window active
  // there is none to remove.
  if (auto *uvod = qobject_cast<TUvod *>(okno))
    existuje = uvod->ExistujeUvod();
  else if (auto *dolozka = qobject_cast<TDolozka *>(okno))
    existuje = dolozka->ExistujeDolozka();
  else if (auto *editor = qobject_cast<TTextovyEditor *>(okno))
    existuje = editor->ExistujeSablona();
  FNabidky->meOdstranitSablonu->setEnabled(existuje);
}
