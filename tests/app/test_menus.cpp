// The main window's menus, tool bar and balloon hints.

#include "app/shell/uPolozky.h"
#include "app/uHlavni.h"
#include "app/uHlavniNabidky.h"
#include "items/summary/uObecne.h"
#include "items/summary/uREText.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unGlobals.h"
#include "tests/app/ReportDocument.h"
#include "tests/support/ScriptedOknoUprav.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uStringGridV.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

namespace {

// Names the visible tool bar buttons in the order of the Buttons list and adds "(off)" to a
// disabled one. A comparison with plain names therefore checks visibility, order and enabled state
// at once: a visible but disabled tbTisk comes out as "tbTisk(off)".
QStringList VisibleButtons(const THlavniOkno &Window) {
  QStringList names;
  for (QAction *a : Window.Nabidky().Tlacitka.Buttons)
    if (a->isVisible())
      names << a->objectName() + (a->isEnabled() ? QString() : QStringLiteral("(off)"));
  return names;
}

// Finds a menu action by its object name among the window's descendants. The result is null when
// no action has that name, so callers assert it before triggering.
QAction *MenuItem(const THlavniOkno &Window, const QString &Name) { return Window.findChild<QAction *>(Name); }

class Menus : public TReportDocumentTest {
protected:
  // A general item window named Nazev, open and active in the work area.
  TObecne *OtevriPolozku(const QString &Nazev) {
    // The item is created on the heap without a parent and is put into the work area by ZobrazV,
    // whose result is the sub-window made active here.
    auto *item = new TObecne;
    item->AfterConstruction();
    item->edNazev->setText(Nazev);
    window->MDIArea()->setActiveSubWindow(item->ZobrazV(window->MDIArea()));
    // Lets the pending show and activation events run, so that callers can read activeSubWindow()
    // and its size straight away.
    QCoreApplication::processEvents();
    return item;
  }
};

// Each case runs twice over the same path: with the file deleted the command warns and names the
// full path in quotes, and with an empty file in place it opens it. For these two documents
// presence is enough, whatever the size.
TEST_F(Menus, AMissingHelpDocumentIsNamedAndAPresentOneIsOpened) {
  Open(0);
  // Collects the addresses handed to the desktop, so the test can check them in Opened.
  TUrlRecorder shell;
  struct Case {
    QAction *Item;
    QString File;
  } cases[] = {
      {window->Nabidky().ManulPdf1, QStringLiteral("prirucka.pdf")},
      {window->Nabidky().Odbornvyjden1, QStringLiteral("prilohaa.pdf")},
  };
  for (const Case &c : cases) {
    ASSERT_NE(c.Item, nullptr) << c.File.toStdString();
    const QString path = ProgramFolder() + c.File;
    QFile::remove(path);
    // The expected warning is registered before the trigger, because the message is raised while
    // the command runs.
    TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("\"") + path + QStringLiteral("\""));
    c.Item->trigger();
    EXPECT_TRUE(shell.Opened.isEmpty());

    // The program folder of the test need not have the subfolder yet, and opening a file for
    // writing does not create one.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    c.Item->trigger();
    ASSERT_EQ(shell.Opened.size(), 1) << c.File.toStdString();
    // Taking the entry out empties the list again, which the isEmpty() check of the next case
    // relies on.
    EXPECT_EQ(shell.Opened.takeFirst(), QUrl::fromLocalFile(path));
    QFile::remove(path);
  }
}

// A decree or bulletin document opens when the program folder holds it with
// its size; missing or of another size, the download is offered first.
TEST_F(Menus, ADecreeDocumentOpensWithItsSizeElseItsDownloadIsOffered) {
  Open(0);
  TUrlRecorder shell;
  struct Case {
    QAction *Item;
    QString File;
    qint64 Size;
  } cases[] = {
      {MenuItem(*window, QStringLiteral("me532016Sb")), QStringLiteral("vyhlasky/2016-53.pdf"), 578959},
      {MenuItem(*window, QStringLiteral("me4192013Sb")), QStringLiteral("vyhlasky/2013-419.pdf"), 2157383},
      {MenuItem(*window, QStringLiteral("ve4522003Sb")), QStringLiteral("vestniky/ve2003-452.pdf"), 29958879},
      // The 617/2006 bulletin is the one of 76/2007.
      {MenuItem(*window, QStringLiteral("ve6172006Sb")), QStringLiteral("vestniky/ve2007-76.pdf"), 35387800},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.File.toStdString());
    ASSERT_NE(c.Item, nullptr);
    const QString path = ProgramFolder() + c.File;
    QDir().mkpath(QFileInfo(path).path());
    // The size -1 stands for no file at all, and Size - 1 for a file one byte short. For
    // 2016-53.pdf that means absent, then 578958 bytes instead of 578959; both must lead to the
    // offer.
    for (const qint64 size : {qint64(-1), c.Size - 1}) {
      QFile::remove(path);
      if (size >= 0) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Only the length counts here, so the file is stretched to the size without writing any
        // content.
        ASSERT_TRUE(file.resize(size));
      }
      ui.Shown.clear();
      // The user declines the download, so the command must end with one question shown and
      // nothing opened.
      ui.Answer({mrNo});
      c.Item->trigger();
      ASSERT_EQ(ui.Shown.size(), 1);
      EXPECT_TRUE(ui.Shown[0].Text.contains(QStringLiteral("Soubor dosud není instalován.")));
      EXPECT_TRUE(shell.Opened.isEmpty());
    }
    {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      // Now the length matches exactly, and the same command opens the document without asking.
      ASSERT_TRUE(file.resize(c.Size));
    }
    ui.Shown.clear();
    c.Item->trigger();
    EXPECT_TRUE(ui.Shown.isEmpty());
    ASSERT_EQ(shell.Opened.size(), 1);
    EXPECT_EQ(shell.Opened.takeFirst(), QUrl::fromLocalFile(path));
    // Removes a file of up to 35 MB, which would otherwise stay in the program folder for the
    // tests that follow.
    QFile::remove(path);
  }
}

// Restores the search path of programs when the test ends.
class TSearchPath {
public:
  // The initialiser reads the old value before the body overwrites it. Folder becomes the whole
  // search path, not an addition to it, so programs installed on the machine are no longer found
  // by name.
  explicit TSearchPath(const QString &Folder) : FSaved(qgetenv("PATH")) { qputenv("PATH", Folder.toLocal8Bit()); }
  ~TSearchPath() { qputenv("PATH", FSaved); }
  // A copy would put PATH back a second time, at the end of its own life, so copying is ruled out.
  TSearchPath(const TSearchPath &) = delete;
  TSearchPath &operator=(const TSearchPath &) = delete;

private:
  // The search path as it was when the object was made.
  QByteArray FSaved;
};

// No program of another system is named: the lexicon is not there, and the
// calculator is the desktop's own when it has one.
TEST_F(Menus, TheLexiconIsNotAvailableAndTheCalculatorIsTheDesktopsOwn) {
  Open(0);
  QTemporaryDir bin;
  // The temporary folder is still empty, so no calculator can be found whatever the machine has
  // installed. This object is declared after bin and so goes first: PATH is restored before the
  // folder is deleted.
  const TSearchPath path(bin.path());
  for (QAction *item : {window->Nabidky().Lexikonobc1, window->Nabidky().meKalkulacka}) {
    TScriptedUserInterface::ExpectMessage(mtWarning, QStringLiteral("není v\u00A0tomto systému k\u00A0dispozici"));
    item->trigger();
  }
  // One message for each of the two commands, in the order they were triggered; the calculator's
  // is therefore the one at index 1.
  ASSERT_EQ(ui.Shown.size(), 2);
  for (const auto &shown : ui.Shown)
    EXPECT_FALSE(shown.Text.contains(QStringLiteral(".exe"))) << shown.Text.toStdString();
  EXPECT_TRUE(ui.Shown[1].Text.contains(QStringLiteral("Kalkulačka")));

  // A calculator of the desktop is started, and nothing is said.
  const QString started = bin.filePath(QStringLiteral("started"));
  QFile calculator(bin.filePath(QStringLiteral("kcalc")));
  ASSERT_TRUE(calculator.open(QIODevice::WriteOnly));
  calculator.write(QStringLiteral("#!/bin/sh\necho > '%1'\n").arg(started).toLocal8Bit());
  calculator.close();
  // Without the execute permission the file would not count as a program that can be started.
  calculator.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  window->Nabidky().meKalkulacka->trigger();
  // Still the two messages from before: a calculator that was found is started silently.
  EXPECT_EQ(ui.Shown.size(), 2);
  // The calculator runs as a process of its own and the command does not wait for it, so its trace
  // is polled for at most 200 times 10 ms, about two seconds.
  for (int i = 0; i < 200 && !QFile::exists(started); ++i)
    QThread::msleep(10);
  EXPECT_TRUE(QFile::exists(started));

  EXPECT_EQ(window->Nabidky().Lexikonobc1->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(window->Nabidky().meKalkulacka->shortcut(), QKeySequence(Qt::Key_F4));
}

// Switches the commands off and on by hand with PovolFunkce, so both states are checked in one
// window. The valuation menu is hidden without a document, while the report and information
// commands only have to be disabled.
TEST_F(Menus, DocumentCommandsNeedAnOpenDocument) {
  Open(0);
  TNabidky &n = window->Nabidky();
  struct Case {
    bool Open;
    QStringList Buttons;
  } cases[] = {
      {false, {QStringLiteral("tbNovy"), QStringLiteral("tbOtevrit")}},
      {true,
       {QStringLiteral("tbNovy"), QStringLiteral("tbOtevrit"), QStringLiteral("tbUlozit"),
        QStringLiteral("tbVlastnosti"), QStringLiteral("tbOceneni")}},
  };
  for (const Case &c : cases) {
    window->PovolFunkce(c.Open);
    EXPECT_EQ(n.meOceneni->menuAction()->isVisible(), c.Open);
    for (QAction *a : {n.meZpravy, n.meInfo, n.meZobrazitPosudek, n.meOtevritPosudek})
      EXPECT_EQ(a->isEnabled(), c.Open) << a->text().toStdString();
    // The buttons that need a document disappear rather than turn grey: without one just tbNovy
    // and tbOtevrit are left, and no name carries the "(off)" mark.
    EXPECT_EQ(VisibleButtons(*window), c.Buttons);
  }
  // The report-text commands wait for the report window.
  for (QAction *a : n.TextovePrikazy)
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

// Walks from the project tree to the report, back to the tree, then to an item window and back
// again, and compares the whole list of buttons at each stop. The report and the item window each
// add their own buttons behind the five main ones.
TEST_F(Menus, TheToolBarFollowsTheActiveWindow) {
  Open(2);
  TNabidky &n = window->Nabidky();
  const QStringList main{QStringLiteral("tbNovy"), QStringLiteral("tbOtevrit"), QStringLiteral("tbUlozit"),
                         QStringLiteral("tbVlastnosti"), QStringLiteral("tbOceneni")};
  EXPECT_EQ(VisibleButtons(*window), main);

  window->meZobrazitPosudekClick();
  // Objects given to deleteLater() are not removed by sending ordinary events outside an event
  // loop, so their deletion is forced here before the buttons are read.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  const QStringList report = main + QStringList{QStringLiteral("tbUlozitText"), QStringLiteral("tbExterne"),
                                                QStringLiteral("tbTisk"), QStringLiteral("tbPDF")};
  EXPECT_EQ(VisibleButtons(*window), report);
  for (QAction *a : n.TextovePrikazy)
    EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();

  // Back in the tree the report's four buttons must be gone and the text commands disabled,
  // although the report had enabled them a moment ago.
  window->ZobrazProjekt();
  EXPECT_EQ(VisibleButtons(*window), main);
  for (QAction *a : n.TextovePrikazy)
    EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();

  auto *item = new TObecne;
  item->AfterConstruction();
  item->ZobrazV(window->MDIArea());
  // The MDI area activates sub-windows, not the widgets inside them, hence the step from the item
  // to the parent that frames it.
  window->MDIArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow *>(item->parentWidget()));
  const QStringList itemWindow = main + QStringList{QStringLiteral("tbInformace"), QStringLiteral("tbZavritOkno")};
  EXPECT_EQ(VisibleButtons(*window), itemWindow);
  // Closes the item window by its own tool bar button. The deferred deletion that follows has to
  // run before the tree counts as active again.
  n.Tlacitko("tbZavritOkno")->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(VisibleButtons(*window), main) << "the tree is active again";
}

// Closing the maximised preview leaves the item window under it at its own
// size: neither it nor the item windows opened after it become maximised.
TEST_F(Menus, AnItemWindowKeepsItsSizeAfterThePreview) {
  Open(1);
  // Sets the starting state explicitly; the check of MaximalizovatOkna() below shows that the
  // maximised preview has not switched it on.
  window->SetMaximalizovatOkna(false);
  QMdiArea *area = window->MDIArea();
  TObecne *item = OtevriPolozku(QStringLiteral("1. Garáž"));
  QMdiSubWindow *polozka = area->activeSubWindow();
  // The reference size, taken before the preview opens. Both the first item window and the one
  // opened later are measured against it.
  const QSize velikost = polozka->size();
  item->Nahled();
  ASSERT_TRUE(window->OknoPosudku());
  QCoreApplication::processEvents();
  // The precondition of the test: only a maximised preview could pass its state on to the window
  // under it.
  ASSERT_TRUE(window->OknoPosudku()->parentWidget()->isMaximized());
  // Closing the preview asks a question, so the answer has to be queued before the close command.
  ui.Answer({mrNo});
  window->meZavritPosudekClick();
  // Three steps settle the close: the first handles the events already waiting, the second deletes
  // the closed window, and the third handles the activation that its removal brings about.
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
  EXPECT_EQ(area->activeSubWindow(), polozka);
  EXPECT_FALSE(polozka->isMaximized());
  EXPECT_EQ(polozka->size(), velikost);
  EXPECT_FALSE(window->MaximalizovatOkna());

  OtevriPolozku(QStringLiteral("2. Sklad"));
  QMdiSubWindow *druha = area->activeSubWindow();
  EXPECT_FALSE(druha->isMaximized());
  EXPECT_EQ(druha->size(), velikost);
}

// The project window stays disabled behind an open item window, also
// maximised: closing the item's preview gives the item window back, and the
// project window activated by hand gives way to it again. The menu "Okna"
// lists the open windows and reaches each of them.
TEST_F(Menus, AnOpenItemWindowStaysInFrontOfTheDisabledProjectWindow) {
  Open(1);
  QMdiArea *area = window->MDIArea();
  QMdiSubWindow *projekt = qobject_cast<QMdiSubWindow *>(window->Polozky()->parentWidget());
  ASSERT_TRUE(projekt);
  // The project window is maximised before the item opens, which is the harder case for keeping
  // the item in front.
  projekt->showMaximized();
  TObecne *item = OtevriPolozku(QStringLiteral("1. Garáž"));
  QMdiSubWindow *polozka = area->activeSubWindow();
  ASSERT_FALSE(window->Polozky()->isEnabled());
  // Lets the events and pending deletions run, then tells whether the first item window is active,
  // visible and on top. In stacking order the last window of the list is the topmost. Every later
  // check calls it again, so each one judges the settled state.
  const auto vpredu = [&] {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return area->activeSubWindow() == polozka && area->subWindowList(QMdiArea::StackingOrder).last() == polozka &&
           polozka->isVisible();
  };
  EXPECT_TRUE(vpredu());

  item->Nahled();
  ASSERT_TRUE(window->OknoPosudku());
  EXPECT_EQ(area->activeSubWindow()->widget(), window->OknoPosudku());
  // Asked whether to keep the preview's text, the user says No.
  ui.Answer({mrNo});
  window->meZavritPosudekClick();
  EXPECT_TRUE(vpredu()) << "after the preview";
  // Being active is not enough: the keyboard focus must also be back inside the item, or typing
  // would go elsewhere.
  EXPECT_TRUE(item->isAncestorOf(QApplication::focusWidget()));

  // Stands for the user activating the project window by hand. The area accepts it at first, and
  // the item window has to come back once the events have run.
  area->setActiveSubWindow(projekt);
  EXPECT_TRUE(vpredu()) << "after the project window was activated";

  TNabidky &n = window->Nabidky();
  EXPECT_TRUE(n.meOkna->menuAction()->isVisible());
  // The menu builds its entries when it is about to show, so the signal is emitted by hand instead
  // of opening a popup. Entries read without it would be those of the previous showing.
  Q_EMIT n.meOkna->aboutToShow();
  const QList<QAction *> okna = n.meOkna->actions();
  ASSERT_EQ(okna.size(), 2);
  // The ampersand makes the number the access key of the entry. The disabled project window keeps
  // its place in the list but cannot be chosen.
  EXPECT_EQ(okna[0]->text(), QStringLiteral("&1 Projekt ocenění"));
  EXPECT_FALSE(okna[0]->isEnabled());
  EXPECT_EQ(okna[1]->text(), QStringLiteral("&2 Obecná položka - 1. Garáž"));
  EXPECT_TRUE(okna[1]->isEnabled());
  EXPECT_TRUE(okna[1]->isChecked());

  // A second item window is reached through the menu, the first one as well.
  OtevriPolozku(QStringLiteral("2. Sklad"));
  QMdiSubWindow *druha = area->activeSubWindow();
  Q_EMIT n.meOkna->aboutToShow();
  ASSERT_EQ(n.meOkna->actions().size(), 3);
  EXPECT_TRUE(n.meOkna->actions()[2]->isChecked());
  // Entry 0 is the project window, so index 1 is the first item window, now lying behind the
  // second.
  n.meOkna->actions()[1]->trigger();
  EXPECT_TRUE(vpredu()) << "chosen in the menu";

  // With the item windows closed the project window is enabled and listed so.
  druha->close();
  // The project window must stay disabled as long as one item window is open, so both are closed
  // before the check.
  polozka->close();
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window->Polozky()->isEnabled());
  Q_EMIT n.meOkna->aboutToShow();
  ASSERT_EQ(n.meOkna->actions().size(), 1);
  EXPECT_TRUE(n.meOkna->actions()[0]->isEnabled());
  EXPECT_EQ(area->activeSubWindow(), projekt);

  window->PovolFunkce(false);
  EXPECT_FALSE(n.meOkna->menuAction()->isVisible());
}

// The submenus are judged again each time the help menu is about to show. With every bulletin
// entry hidden its submenu disappears, the decrees stay, and a single visible entry brings the
// bulletins back.
TEST_F(Menus, TheHelpSubmenusShowOnlyWithAVisibleEntry) {
  Open(0);
  TNabidky &n = window->Nabidky();
  for (QAction *a : n.meVestniky->actions())
    a->setVisible(false);
  Q_EMIT n.meNapoveda->aboutToShow();
  EXPECT_FALSE(n.meVestniky->menuAction()->isVisible());
  EXPECT_TRUE(n.meVyhlasky->menuAction()->isVisible());
  // One entry is enough, and the last is chosen so that a check looking only at the first entry
  // would not pass.
  n.meVestniky->actions().constLast()->setVisible(true);
  Q_EMIT n.meNapoveda->aboutToShow();
  EXPECT_TRUE(n.meVestniky->menuAction()->isVisible());
}

// The window with the list is replaced by a scripted one that records title and rows. The newest
// version must come first, and it is the one named in the title.
TEST_F(Menus, TheReleaseHistoryShowsTheNewestVersions) {
  Open(0);
  TScriptedOknoUprav okno;
  window->Nabidky().meNovinky->trigger();
  ASSERT_EQ(okno.Shown.size(), 1);
  EXPECT_EQ(okno.Shown[0].Title, QStringLiteral("Novinky a úpravy Valmira 7.13.7"));
  ASSERT_FALSE(okno.Shown[0].Rows.empty());
  EXPECT_EQ(okno.Shown[0].Rows.front().Text, QStringLiteral("Novinky verze 7.13.7"));
}

// The suspensions are counted: two begins and one end still leave the area frozen, and only the
// second end lets it redraw.
TEST_F(Menus, NestedRedrawSuspensionResumesAtTheOutermostEnd) {
  Open(0);
  window->BeginUpdate();
  window->BeginUpdate();
  EXPECT_FALSE(window->MDIArea()->updatesEnabled());
  window->EndUpdate();
  EXPECT_FALSE(window->MDIArea()->updatesEnabled());
  window->EndUpdate();
  EXPECT_TRUE(window->MDIArea()->updatesEnabled());
}

// A hint event at the middle of Control, as resting the mouse there sends it.
void Rest(QWidget *Control, QPoint At = {}) {
  // A null point means the middle of the control. QPoint(0, 0) counts as null too, so the top left
  // corner cannot be asked for.
  if (At.isNull())
    At = Control->rect().center();
  QHelpEvent event(QEvent::ToolTip, At, Control->mapToGlobal(At));
  // The event is delivered at once, without the tooltip delay, so the balloon can be checked right
  // after the call.
  QCoreApplication::sendEvent(Control, &event);
}

// The other edit serves as the place the mouse moves to: passing it to KontrolaMysi takes the
// balloon of the first one away.
TEST_F(Menus, TheBalloonShowsTheValueOfATypedExpression) {
  Open(0);
  TBalonkoveNapovedy &hints = *window->Nabidky().Napovedy;
  QWidget form;
  auto *edit = new TEditV(&form);
  edit->setGeometry(0, 0, 120, 22);
  auto *other = new TEditV(&form);
  other->setGeometry(0, 40, 120, 22);
  form.show();

  struct Case {
    const char *Typed;
    const char *Shown; // nullptr: no balloon
  } cases[] = {{"12*3,5", "42"}, {"12*", "?"}, {"125", nullptr}, {"-5", "-5"}, {"10/3", "3,33333"}};
  // Choice 1 is the decimal comma. The typed 12*3,5 is read with it, giving 42, and 10/3 is shown
  // with it as 3,33333. An unfinished expression gives a question mark and a plain 125 no balloon,
  // while -5 still counts as an expression because of its sign.
  DecimalSeparatorChoice = 1;
  for (const Case &c : cases) {
    // Moves the mouse away first, so a balloon left by the previous case cannot be taken for the
    // answer to this one.
    hints.KontrolaMysi(other);
    EXPECT_FALSE(hints.BalloonHint->isVisible());
    edit->setText(QString::fromUtf8(c.Typed));
    Rest(edit);
    EXPECT_EQ(hints.BalloonHint->isVisible(), c.Shown != nullptr) << c.Typed;
    if (c.Shown) {
      EXPECT_EQ(hints.BalloonHint->text(), QString::fromUtf8(c.Shown)) << c.Typed;
    }
  }
  // The mouse stays over the control: the balloon stays.
  hints.KontrolaMysi(edit);
  EXPECT_TRUE(hints.BalloonHint->isVisible());
  // The timer runs for as long as the balloon is shown and stops together with it.
  EXPECT_TRUE(hints.BalloonHintTimer->isActive());
  hints.KontrolaMysi(other);
  EXPECT_FALSE(hints.BalloonHint->isVisible());
  EXPECT_FALSE(hints.BalloonHintTimer->isActive());

  // A control's own hint is shown in the balloon too.
  other->setToolTip(QStringLiteral("Výměra v m2"));
  Rest(other);
  EXPECT_EQ(hints.BalloonHint->text(), QStringLiteral("Výměra v m2"));
}

// All hint events go to the same viewport, so only the position tells the cells apart. Cells (1,
// 1) and (2, 1) hold equal text on purpose: a balloon that compared only control and text would
// not appear for the second.
TEST_F(Menus, EachCellOfAGridIsAHintOfItsOwn) {
  Open(0);
  TBalonkoveNapovedy &hints = *window->Nabidky().Napovedy;
  TStringGridV grid;
  grid.resize(400, 200);
  grid.SetColCount(3);
  grid.SetRowCount(3);
  grid.SetCells(1, 1, QStringLiteral("2+3"));
  grid.SetCells(2, 1, QStringLiteral("2+3"));
  grid.SetCells(1, 2, QStringLiteral("7"));
  grid.show();
  // Takes the column first, as SetCells does, whereas the model's index() wants the row first.
  const auto centre = [&](int Col, int Row) { return grid.visualRect(grid.model()->index(Row, Col)).center(); };

  Rest(grid.viewport(), centre(1, 1));
  EXPECT_TRUE(hints.BalloonHint->isVisible());
  EXPECT_EQ(hints.BalloonHint->text(), QStringLiteral("5"));
  // Hidden by hand, so that a visible balloon after the next event must have been shown anew.
  hints.BalloonHint->hide();
  // The same text in another cell of the same grid is shown again.
  Rest(grid.viewport(), centre(2, 1));
  EXPECT_TRUE(hints.BalloonHint->isVisible());
  hints.BalloonHint->hide();
  Rest(grid.viewport(), centre(1, 2));
  EXPECT_FALSE(hints.BalloonHint->isVisible()) << "a plain number";
  // The viewport under the mouse counts as the grid.
  Rest(grid.viewport(), centre(1, 1));
  // The mouse is really over the viewport, a child of the grid, and this must not count as leaving
  // the grid.
  hints.KontrolaMysi(grid.viewport());
  EXPECT_TRUE(hints.BalloonHint->isVisible());
}

} // namespace
