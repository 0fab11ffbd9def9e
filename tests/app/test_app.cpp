/*
 * Tests the program's shell against real Qt windows: how exceptions raised in event delivery
 * become messages, how the main window fills and clears the global pointers the core works
 * through, and how message boxes and the progress window behave. Scripted user interfaces record
 * messages where the wording matters, while the box tests run the real modal dialogs and answer
 * them from a zero timer. The main function prepares the platform and the application object
 * before the tests start, and the same executable can also run as a child instance.
 */
#include "app/shell/fmOknoZpravy.h"
#include "app/shell/fmVyberDruhu.h"
#include "app/shell/uInf.h"
#include "app/shell/uPolozky.h"
#include "app/uHlavni.h"
#include "app/unApplication.h"
#include "app/unQtUserInterface.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/app/InstanceChild.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Raises from inside event delivery, as a failing window handler would.
class TThrowingObject : public QObject {
public:
  // Must be set before a User event arrives, since calling an empty std::function throws
  // std::bad_function_call.
  std::function<void()> Raise;
  bool Reached = false;

protected:
  bool event(QEvent *e) override {
    if (e->type() == QEvent::User) {
      // Set before Raise, because the exception leaves this function at once; it tells a swallowed
      // exception from an event that was not delivered.
      Reached = true;
      Raise();
    }
    return QObject::event(e);
  }
};

TEST(Application, NotifyShowsTheMessageOfAnExceptionAndGoesOn) {
  struct Case {
    // The four cases take different routes: two program exceptions, a standard one shown by its
    // what() text, and a thrown int, which carries no text and gets the general message. The
    // leading \r is still expected here, as it is stripped later, when the box text is made.
    std::function<void()> raise;
    QString shown;
  } cases[] = {
      {[] { throw EVAIOEngineError(DamagedFileMessage()); }, QStringLiteral("Datový soubor je poškozen !")},
      {[] { throw EZlibError(QStringLiteral("\rChyba !")); }, QStringLiteral("\rChyba !")},
      {[] { throw std::runtime_error("boom"); }, QStringLiteral("boom")},
      {[] { throw 42; }, QStringLiteral("Neznámá chyba !")},
  };
  for (const Case &c : cases) {
    TScriptedUserInterface ui;
    ui.ExpectMessage(mtError, c.shown);
    TThrowingObject target;
    target.Raise = c.raise;
    QEvent event(QEvent::User);
    // sendEvent delivers synchronously and does not take ownership, so the event can live on the
    // stack. An exception that got past the application's handling would leave the test body here.
    QCoreApplication::sendEvent(&target, &event);
    EXPECT_TRUE(target.Reached);
    ASSERT_EQ(ui.Shown.size(), 1);
    EXPECT_EQ(ui.Shown[0].Text, c.shown);
    EXPECT_EQ(ui.Shown[0].Type, mtError);
    EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbOK}));
  }
}

TEST(Application, PostedEventsThatRaiseDoNotStopTheLoop) {
  TScriptedUserInterface ui;
  ui.ExpectMessage(mtError, QStringLiteral("Soubor nelze otevřít !"), 2);
  TThrowingObject target;
  int calls = 0;
  target.Raise = [&] {
    ++calls;
    throw EFileException(QStringLiteral("Soubor nelze otevřít !"));
  };
  // Posted events belong to the queue, which deletes them after delivery, so these must come from
  // the heap.
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  // Both events are delivered in this one call. If the first exception broke out of the loop,
  // calls would stop at 1.
  QCoreApplication::processEvents();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ui.Shown.size(), 2);
}

TEST(MainWindow, IsAnMdiFrameWithTheProgramTitle) {
  THlavniOkno window;
  ASSERT_NE(window.MDIArea(), nullptr);
  EXPECT_EQ(window.centralWidget(), window.MDIArea());
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Valmira 7.13.7"));
  window.JmenoSouboru = QStringLiteral("Nepojmenováno");
  window.AktualizujTitulek();
  EXPECT_EQ(window.windowTitle(), QStringLiteral("Valmira 7.13.7 - Nepojmenováno"));
}

// Every window shows the program's own icon, the item windows of the work
// area too, rather than the toolkit's logo.
TEST(Application, EveryWindowCarriesTheProgramsIcon) {
  // Icon and file are brought to one size and pixel format, since QImage equality compares the
  // format as well as the pixels.
  const auto picture = [](const QIcon &Icon) {
    return Icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
  };
  const QImage own = QImage(QStringLiteral(":/valmira/valmira_32.png")).convertToFormat(QImage::Format_ARGB32);
  // Without this check a missing resource could pass unnoticed, as a null image equals the null
  // picture of an empty icon.
  ASSERT_FALSE(own.isNull());
  EXPECT_EQ(picture(QApplication::windowIcon()), own);
  THlavniOkno window;
  EXPECT_EQ(picture(window.windowIcon()), own);
  QMdiSubWindow *child = window.MDIArea()->addSubWindow(new QWidget);
  EXPECT_EQ(picture(child->windowIcon()), own);
}

TEST(QtUserInterface, DropsTheLeadingLineBreakAndNamesTheBoxByType) {
  EXPECT_EQ(MessageBoxText(QStringLiteral("\rOpravdu chcete odstranit položku ?")),
            QStringLiteral("Opravdu chcete odstranit položku ?"));
  // Just one leading break goes, with \r\n counted as one; the \r between A and B stays.
  EXPECT_EQ(MessageBoxText(QStringLiteral("\r\nA\rB")), QStringLiteral("A\rB"));
  EXPECT_EQ(DefaultCaption(mtWarning), QStringLiteral("Varování"));
  EXPECT_EQ(DefaultCaption(mtError), QStringLiteral("Chyba"));
  EXPECT_EQ(DefaultCaption(mtConfirmation), QStringLiteral("Potvrzení"));
}

TEST(MainWindow, InstallsItsWindowsIntoTheSeamsForItsLifetime) {
  {
    // The inner block ends the window's life before the last three checks, which would otherwise
    // see the pointers still set.
    THlavniOkno window;
    ASSERT_EQ(OknoZpravy, window.OknoZpravy());
    ASSERT_EQ(Paragrafy, window.Paragrafy());
    // The core's findings reach the real window.
    EXPECT_EQ(OknoZpravy->PridejZpravu(12, QStringLiteral("chybí údaj"), tzVarovani), 0);
    EXPECT_EQ(window.OknoZpravy()->Zpravy().value(0).IDPolozky, 12);
    ASSERT_TRUE(TitleTextWidthPixels);
    EXPECT_EQ(TitleTextWidthPixels(QStringLiteral("Titulek")), window.fontMetrics().horizontalAdvance("Titulek"));
  }
  EXPECT_EQ(OknoZpravy, nullptr);
  EXPECT_EQ(Paragrafy, nullptr);
  EXPECT_FALSE(TitleTextWidthPixels);
}

TEST(MainWindow, HoldsTheProjectWindowThatTheEngineAndTheMessagesWindowReach) {
  // The document is built before the window: section 1 gets its name, then the project table is
  // created, then its header and the one item, 1003, are written. The tree later has to give back
  // exactly this item at level 0.
  TDocumentState document;
  document.NamedSections({{1, QStringLiteral("Stavby")}});
  TScriptedUserInterface ui;
  TDataModuleCore dm(QStringLiteral("HLAVNI.va"));
  TDocumentBuilder doc(dm.IOEngine, QStringLiteral("HLAVNI.va"));
  DocumentOpen = true;
  CreateProjectTable();
  WriteProjectHeader(1);
  TTableBuilder dum = doc.Table(1003).Text(kItemNameIdent, QStringLiteral("1. Dům")).Int(kItemSectionIdent, 1);
  dum.Write();
  {
    THlavniOkno window;
    EXPECT_EQ(HlavniOknoPolozek, &window);
    EXPECT_EQ(ProjectTreeWindow, window.Polozky());
    EXPECT_EQ(StromPolozek, window.Polozky());
    const QList<QMdiSubWindow *> children = window.MDIArea()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    EXPECT_EQ(children[0]->widget(), window.Polozky());
    EXPECT_TRUE(children[0]->isHidden()) << "until a document is shown";

    // The frame gets its size before the project is shown, so that the work area has room for the
    // fifty-character list measured below.
    window.resize(1200, 800);
    window.show();
    window.ZobrazProjekt();
    EXPECT_FALSE(children[0]->isHidden());
    // The list shows names of fifty characters, and the window stays in the work area.
    const QTreeWidget *list = window.Polozky()->ListBox;
    EXPECT_GE(list->viewport()->width(), list->fontMetrics().averageCharWidth() * 50);
    EXPECT_LE(children[0]->width(), window.MDIArea()->viewport()->width());
    const QVector<TPolozkaStromu> nodes = ProjectTreeWindow->Nodes();
    ASSERT_EQ(nodes.size(), 1);
    EXPECT_EQ(nodes[0].FIDPolozky, 1003);
    EXPECT_EQ(nodes[0].FNazevPolozky, QStringLiteral("1. Dům"));
    EXPECT_EQ(nodes[0].FUroven, 0);

    // Clears the current item first, so that the one found afterwards can only come from
    // VyberPolozku.
    window.Polozky()->ListBox->setCurrentItem(nullptr);
    EXPECT_TRUE(window.OknoZpravy()->VyberPolozku(dum.Id()));
    ASSERT_NE(window.Polozky()->ListBox->currentItem(), nullptr);
    EXPECT_EQ(window.Polozky()->ListBox->currentItem()->text(0), QStringLiteral("1. Dům"));
    EXPECT_FALSE(window.OknoZpravy()->VyberPolozku(dum.Id() + 100)) << "an item that is gone";
  }
  EXPECT_EQ(HlavniOknoPolozek, nullptr);
  EXPECT_EQ(ProjectTreeWindow, nullptr);
  EXPECT_EQ(StromPolozek, nullptr);
  dm.IOEngine.DestroyFile();
}

TEST(QtUserInterface, ProgressShowsAndHidesTheProgressWindow) {
  THlavniOkno window;
  TQtUserInterface ui;
  // No progress window has been set yet, so this call must simply pass without one.
  ui.Progress(0, 100, QStringLiteral("Probíhá generování ocenění, moment prosím..."));
  ui.SetProgressWindow(window.Informace());
  ui.Progress(25, 50, QStringLiteral("Probíhá generování ocenění, moment prosím..."));
  EXPECT_TRUE(window.Informace()->isVisible());
  // The bar counts in percent: 25 of 50 steps gives 50.
  EXPECT_EQ(window.Informace()->Lista->value(), 50);
  EXPECT_EQ(window.Informace()->laText->text(), QStringLiteral("Probíhá generování ocenění, moment prosím..."));
  // A total of zero marks the end of the work and hides the window.
  ui.Progress(0, 0, QString());
  EXPECT_FALSE(window.Informace()->isVisible());
}

} // namespace

int main(int argc, char **argv) {
  // Checked before any application object exists, so the child run takes its own path and skips
  // the tests.
  if (argc == 3 && qstrcmp(argv[1], kInstanceChildSwitch) == 0)
    return RunInstanceChild(QString::fromLocal8Bit(argv[2]));
  // Qt picks its platform plugin when the application is constructed, so the variable must be set
  // before that. A value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  TValmiraApplication app(argc, argv);
  return RunTestsInProgramFolder(argc, argv);
}

// A message of many lines scrolls instead of outgrowing the screen, and its
// buttons answer as in a short box.
// Text from a document, a page or a server is shown as it stands: markup in
// it is no markup and no link.
TEST(QtUserInterface, OutsideTextInABoxIsPlainTextWithoutLinks) {
  TQtUserInterface ui;
  const QString text =
      QStringLiteral("Položka \"<a href=\"http://example.com/\">klikni</a> <b>tučně</b>\" nenalezena !");
  // The starting values are the opposite of what is expected, so the test also fails if the timer
  // never reaches the box or no label holds the text.
  QString shown;
  Qt::TextFormat format = Qt::RichText;
  bool opensLinks = true;
  // Queued before the call because MessageBox blocks in its own event loop, and the timer fires
  // inside that loop. The click at the end closes the box and lets MessageBox return.
  QTimer::singleShot(0, [&] {
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    format = box->textFormat();
    shown = box->text();
    for (const QLabel *label : box->findChildren<QLabel *>())
      if (label->text() == text)
        opensLinks = label->textFormat() != Qt::PlainText && label->openExternalLinks();
    box->findChildren<QPushButton *>().at(0)->click();
  });
  ui.MessageBox(text, QString(), mtError, MsgButtons({mbOK}));
  EXPECT_EQ(format, Qt::PlainText);
  EXPECT_EQ(shown, text);
  EXPECT_FALSE(opensLinks);
}

TEST(QtUserInterface, AMessageOfManyLinesScrollsAndAnswersByItsButtons) {
  TQtUserInterface ui;
  QString text;
  // Makes 126 lines numbered 000 to 125, each with a \r in front.
  for (int i = 0; i < 126; ++i)
    text += QStringLiteral("\rProgram není správně nainstalován ! Soubor \"data.%1\" nenalezen !")
                .arg(i, 3, 10, QLatin1Char('0'));
  // Button 0 must answer mrYes and button 1 mrNo, so the order in which the buttons are created
  // matters. The casts to int give both pairs one type, which the braced list needs.
  for (const auto &[button, expected] : {std::pair{0, int(mrYes)}, std::pair{1, int(mrNo)}}) {
    QString shownText;
    int height = 0;
    QTimer::singleShot(0, [&] {
      auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
      ASSERT_NE(dialog, nullptr);
      // Long text must get a dialog of its own with a scrolling text view, not a QMessageBox.
      ASSERT_EQ(qobject_cast<QMessageBox *>(dialog), nullptr);
      auto *view = dialog->findChild<QPlainTextEdit *>();
      ASSERT_NE(view, nullptr);
      shownText = view->toPlainText();
      height = dialog->sizeHint().height();
      if (const QString folder = qEnvironmentVariable("VALMIRA_PICTURES"); !folder.isEmpty())
        dialog->grab().save(folder + QStringLiteral("/dlouha_zprava.png"));
      dialog->findChildren<QPushButton *>().at(button)->click();
    });
    EXPECT_EQ(ui.MessageBox(text, QString(), mtError, MsgButtons({mbYes, mbNo}), mbYes), expected);
    EXPECT_TRUE(
        shownText.startsWith(QStringLiteral("Program není správně nainstalován ! Soubor \"data.000\" nenalezen !\n")));
    // The leading break is dropped, so 126 lines are parted by 125 breaks.
    EXPECT_EQ(shownText.count(QLatin1Char('\n')), 125);
    // Even at 5 pixels a line the full text would need 630, so a height below 600 shows that the
    // view scrolls.
    EXPECT_LT(height, 600);
  }
}
