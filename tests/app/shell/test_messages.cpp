// The messages window: messages grouped under the heading of their run,
// when it shows itself, removing messages, selecting a message's item, and
// the list stored with the document.

#include "app/shell/fmOknoZpravy.h"
#include "storage/document/uProjekt.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unDataModule.h"
#include "tests/support/DocumentBuilder.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Questions go to ui, which replies with the answers given beforehand and records what was asked
// in Shown, so no test waits for a user. Messages are added to a list first; the tree that Groups
// and Row read follows only after AktualizujZpravy, ZobrazZpravy or a removal.
class MessagesTest : public ::testing::Test {
protected:
  void TearDown() override { Window.hide(); }

  // Group headers top down, each with its rows: "header: row | row".
  QStringList Groups() const {
    QStringList out;
    for (int g = 0; g < Window.lvZpravy->topLevelItemCount(); ++g) {
      const QTreeWidgetItem *group = Window.lvZpravy->topLevelItem(g);
      QStringList rows;
      for (int r = 0; r < group->childCount(); ++r)
        rows << group->child(r)->text(0);
      out << group->text(0) + QStringLiteral(": ") + rows.join(QStringLiteral(" | "));
    }
    return out;
  }
  // The tree must be filled before this is called: topLevelItem returns null for a group that does
  // not exist, and child is then called on it.
  QTreeWidgetItem *Row(int Group, int Index) const { return Window.lvZpravy->topLevelItem(Group)->child(Index); }
  void Select(QTreeWidgetItem *Item) const { Window.lvZpravy->setCurrentItem(Item); }

  TDocumentState Document;
  TScriptedUserInterface ui;
  TOknoZpravy Window;
};

// With the window system's frame (here a title bar of 30 and borders of 4)
// the frame is what stays on the screen and in the work area.
TEST(MessagesWindowPlace, AtTheBottomOfTheWorkAreaNeverAboveItAndOnTheScreen) {
  const QRect screen(0, 0, 1280, 1000);
  const QMargins frame(4, 30, 4, 4);
  // Sizes and expected places are those of the client area. In the first case the work area ends
  // at 100 + 700 = 800, so a height of 300 gives top 500. A work area ending at 1300 is cut to the
  // screen's 1000, giving 700. One only 200 high would give top 0, so its own top, 100, wins. On
  // the right, 900 + 720 passes 1280, so left becomes 560. With the frame, the bottom border takes
  // 4 more: 800 - 4 - 300 = 496.
  const struct {
    const char *Name;
    QRect WorkArea;
    QSize Size;
    QMargins Frame;
    QRect Expected;
  } cases[] = {
      {"within the screen", {0, 100, 1200, 700}, {720, 300}, {}, {0, 500, 720, 300}},
      {"work area below the screen's end", {0, 100, 1200, 1200}, {720, 300}, {}, {0, 700, 720, 300}},
      {"work area lower than the window", {0, 100, 1200, 200}, {720, 300}, {}, {0, 100, 720, 300}},
      {"work area left of the screen", {-50, 100, 1200, 700}, {720, 300}, {}, {0, 500, 720, 300}},
      {"work area right of the screen", {900, 100, 1200, 700}, {720, 300}, {}, {560, 500, 720, 300}},
      {"window larger than the screen", {0, 100, 1200, 700}, {2000, 1200}, {}, {0, 0, 1280, 1000}},
      {"framed, within the screen", {0, 100, 1200, 700}, {720, 300}, frame, {4, 496, 720, 300}},
      {"framed, work area below the screen's end", {0, 100, 1200, 1200}, {720, 300}, frame, {4, 696, 720, 300}},
      {"framed, larger than the screen", {0, 100, 1200, 700}, {2000, 1200}, frame, {4, 30, 1272, 966}},
  };
  for (const auto &c : cases) {
    const QRect client = PolohaOknaZprav(c.WorkArea, screen, c.Size, c.Frame);
    EXPECT_EQ(client, c.Expected) << c.Name;
    // The frame is added back because it must fit as well. For the last case 1272 + 4 + 4 and 966
    // + 30 + 4 fill the screen of 1280 by 1000 exactly.
    EXPECT_TRUE(screen.contains(client.marginsAdded(c.Frame))) << c.Name;
  }
}

// The first show places the window over the main window's work area, not over
// its menu and tool bar; later shows keep the place it has.
TEST(MessagesWindowPlace, TheFirstShowPlacesItInTheWorkAreaLaterOnesKeepItsPlace) {
  TScriptedUserInterface ui;
  QMainWindow main;
  // The menu bar pushes the central widget down, so the work area differs from the whole window.
  // The main window owns both widgets and deletes them.
  main.setMenuBar(new QMenuBar);
  main.menuBar()->addMenu(QStringLiteral("Program"));
  main.setCentralWidget(new QWidget);
  // Places are taken relative to the available area, so the test does not depend on the size or
  // layout of the screen it runs on.
  const QRect available = main.screen()->availableGeometry();
  main.setGeometry(available.left() + 10, available.top() + 10, 700, 500);
  main.show();
  auto *window = new TOknoZpravy(&main);
  window->resize(600, 250);
  // The index -1 names no run, so showing the window does not depend on what a run has found.
  window->ZobrazZpravy(-1);
  // The window system may report the frame and the final place only through events; frameGeometry
  // is read after they are handled.
  QApplication::processEvents();
  const QWidget *area = main.centralWidget();
  // The central widget's position is relative to its parent, while frameGeometry of a window is in
  // screen coordinates, hence the mapping.
  const QRect work(area->mapToGlobal(QPoint(0, 0)), area->size());
  // With its frame: at the bottom of the work area, on the screen.
  EXPECT_EQ(window->size(), QSize(600, 250));
  EXPECT_EQ(window->frameGeometry().bottom(), work.bottom());
  EXPECT_GE(window->frameGeometry().top(), work.top());
  EXPECT_TRUE(available.contains(window->frameGeometry()));

  window->hide();
  // The shift moves the window off the place computed at the first show; if the next show computed
  // it again, the geometry would differ.
  window->move(window->pos() + QPoint(20, -30));
  const QRect moved = window->geometry();
  window->ZobrazZpravy(-1);
  EXPECT_EQ(window->geometry(), moved);
}

// Groups run from the newest to the oldest, but rows inside a group keep the order in which they
// were added. "Bez druhu" has the id -1 like a heading and still becomes a row: the kind tzTitulek
// makes a heading, not the id.
TEST_F(MessagesTest, RunsAreGroupsUnderTheirHeadingsTheLatestOnTop) {
  Window.PridejZpravu(-1, QStringLiteral("Generování ocenění (1)"), tzTitulek);
  Window.PridejZpravu(11, QStringLiteral("Položka \"Dům\": chybí údaj"), tzVarovani);
  Window.PridejZpravu(12, QStringLiteral("Položka \"Garáž\": neplatná hodnota"), tzChyba);
  Window.PridejZpravu(-1, QStringLiteral("Generování ocenění (2)"), tzTitulek);
  Window.PridejZpravu(13, QStringLiteral("Položka \"Sad\": poznámka"), tzInformace);
  Window.PridejZpravu(-1, QStringLiteral("Bez druhu"), tzNeznama);
  Window.AktualizujZpravy();
  EXPECT_EQ(Groups(), (QStringList{QStringLiteral("Generování ocenění (2): Položka \"Sad\": poznámka | Bez druhu"),
                                   QStringLiteral("Generování ocenění (1): Položka \"Dům\": chybí údaj | "
                                                  "Položka \"Garáž\": neplatná hodnota")}));
  // Each kind has its own picture; a message without a kind none.
  const qint64 info = Row(0, 0)->icon(0).cacheKey();
  const qint64 warning = Row(1, 0)->icon(0).cacheKey();
  const qint64 error = Row(1, 1)->icon(0).cacheKey();
  // QIcon has no comparison operator, so the pictures are told apart by their cache keys.
  EXPECT_TRUE(info != warning && warning != error && info != error);
  EXPECT_TRUE(Row(0, 1)->icon(0).isNull());
  // Headings are no messages: they cannot be selected.
  EXPECT_FALSE(Window.lvZpravy->topLevelItem(0)->flags() & Qt::ItemIsSelectable);
}

// Messages without a heading get one made of the date and time. The text changes with every run,
// so only its form is checked; the anchors allow nothing before or after it.
TEST_F(MessagesTest, MessagesBeforeAnyHeadingBelongToTheRefresh) {
  Window.PridejZpravu(5, QStringLiteral("Převod předpisu"), tzInformace);
  Window.AktualizujZpravy();
  ASSERT_EQ(Window.lvZpravy->topLevelItemCount(), 1);
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d$"))
                  .match(Window.lvZpravy->topLevelItem(0)->text(0))
                  .hasMatch())
      << Window.lvZpravy->topLevelItem(0)->text(0).toStdString();
  EXPECT_EQ(Row(0, 0)->text(0), QStringLiteral("Převod předpisu"));
}

TEST_F(MessagesTest, ARunShowsTheWindowOnlyWhenItFoundSomething) {
  // A run that adds only its heading: hidden, and the heading is dropped.
  const int first = Window.PridejZpravu(-1, QStringLiteral("Běh 1"), tzTitulek);
  // PridejZpravu returned the position of the heading, and ZobrazZpravy uses it to tell whether
  // the run added anything after it. Here nothing follows, so the heading goes and the list is
  // empty again.
  Window.ZobrazZpravy(first);
  EXPECT_FALSE(Window.isVisible());
  EXPECT_EQ(Window.PocetZprav(), 0);

  const int second = Window.PridejZpravu(-1, QStringLiteral("Běh 2"), tzTitulek);
  Window.PridejZpravu(3, QStringLiteral("nález"), tzVarovani);
  Window.ZobrazZpravy(second);
  EXPECT_TRUE(Window.isVisible());

  // After a document was opened with messages.
  Window.hide();
  Window.ZobrazZpravy(-1);
  EXPECT_TRUE(Window.isVisible());
}

// A finding made after a run ended is not listed under that run's heading,
// and a later run's findings stand under the later heading.
TEST_F(MessagesTest, FindingsAfterARunEndedStandUnderAHeadingOfTheirOwn) {
  const int first = Window.PridejZpravu(-1, QStringLiteral("Generování ocenění (1)"), tzTitulek);
  Window.PridejZpravu(11, QStringLiteral("nález běhu"), tzVarovani);
  Window.ZobrazZpravy(first);
  // ZobrazZpravy ended the first run, so this message must not join its group although no new
  // heading was added by the caller. It gets a heading with the date and time.
  Window.PridejZpravu(12, QStringLiteral("nález okna"), tzVarovani);
  const int second = Window.PridejZpravu(-1, QStringLiteral("Generování ocenění (2)"), tzTitulek);
  Window.PridejZpravu(13, QStringLiteral("nález druhého běhu"), tzChyba);
  Window.ZobrazZpravy(second);
  const QStringList groups = Groups();
  // The groups are read by index below, so a wrong count has to stop the test here.
  ASSERT_EQ(groups.size(), 3) << groups.join('\n').toStdString();
  EXPECT_EQ(groups[0], QStringLiteral("Generování ocenění (2): nález druhého běhu"));
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d: nález okna$"))
                  .match(groups[1])
                  .hasMatch())
      << groups[1].toStdString();
  EXPECT_EQ(groups[2], QStringLiteral("Generování ocenění (1): nález běhu"));
}

// "Běh 1" is followed directly by "Běh 2", and "Běh 3" has nothing after it. Both go, so two of
// the four entries remain, in the stored list as well as in the tree.
TEST_F(MessagesTest, AHeadingFollowedByAHeadingIsDropped) {
  Window.PridejZpravu(-1, QStringLiteral("Běh 1"), tzTitulek);
  Window.PridejZpravu(-1, QStringLiteral("Běh 2"), tzTitulek);
  Window.PridejZpravu(8, QStringLiteral("nález"), tzChyba);
  Window.PridejZpravu(-1, QStringLiteral("Běh 3"), tzTitulek);
  Window.AktualizujZpravy();
  EXPECT_EQ(Window.Zpravy(),
            (TZpravy{{-1, QStringLiteral("Běh 2"), tzTitulek}, {8, QStringLiteral("nález"), tzChyba}}));
  EXPECT_EQ(Groups(), QStringList{QStringLiteral("Běh 2: nález")});
}

// PridejZpravu returns the position of the new message. Positions 0 to 31 fill the first block;
// the 33rd message, at position 32, needs a second one and raises the capacity to 64. Removing
// everything also returns the capacity to 32.
TEST_F(MessagesTest, TheArrayGrowsBy32) {
  EXPECT_EQ(Window.Kapacita(), 32);
  for (int i = 0; i < 32; ++i)
    EXPECT_EQ(Window.PridejZpravu(i, QStringLiteral("zpráva"), tzInformace), i);
  EXPECT_EQ(Window.Kapacita(), 32);
  EXPECT_EQ(Window.PridejZpravu(32, QStringLiteral("33."), tzInformace), 32);
  EXPECT_EQ(Window.Kapacita(), 64);
  Window.OdstranZpravy();
  EXPECT_EQ(Window.PocetZprav(), 0);
  EXPECT_EQ(Window.Kapacita(), 32);
}

// Each row must keep leading to its own message when positions shift. After 102 is removed from
// the middle, 103 moves from position 1 to 2 places' end, so row 1 must report 103 and not the
// removed id.
TEST_F(MessagesTest, RemovingAMessageKeepsEveryRowOnItsOwnMessage) {
  QList<int> selected;
  // The callback receives the id of the message's item. It refers to a local list, while Window
  // lives longer than the test body, so it must not be called after the body ends.
  Window.VyberPolozku = [&](int id) {
    selected << id;
    return true;
  };
  Window.PridejZpravu(101, QStringLiteral("první"), tzVarovani);
  Window.PridejZpravu(102, QStringLiteral("druhá"), tzVarovani);
  Window.PridejZpravu(103, QStringLiteral("třetí"), tzVarovani);
  Window.AktualizujZpravy();

  // No: nothing removed.
  ui.Answer({mrNo});
  // No heading was added, so all three messages stand in group 0, and row 1 is the message with id
  // 102.
  Select(Row(0, 1));
  Window.meOdstranitZpravuClick();
  EXPECT_EQ(Window.PocetZprav(), 3);
  ASSERT_EQ(ui.Shown.size(), 1);
  EXPECT_EQ(ui.Shown[0].Text, QStringLiteral("Opravdu chcete odstranit vybranou zprávu\u00a0?"));
  EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
  EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbYes, mbNo}));
  // With No as the default, pressing Enter at the question removes nothing.
  EXPECT_EQ(ui.Shown[0].DefaultButton, mbNo);

  // The row selected before the refusal is still selected, so the same message is asked about
  // again.
  ui.Answer({mrYes});
  Window.meOdstranitZpravuClick();
  ASSERT_EQ(Window.PocetZprav(), 2);
  // The row is fetched anew because the removal changed the tree; an item pointer from before may
  // no longer be valid.
  Select(Row(0, 1));
  Window.meVybratPolozku->trigger();
  EXPECT_EQ(selected, QList<int>{103});

  // With no row selected the question is asked and nothing happens.
  Window.lvZpravy->setCurrentItem(nullptr);
  ui.Answer({mrYes});
  Window.meOdstranitZpravuClick();
  EXPECT_EQ(Window.PocetZprav(), 2);
  // Without a selected row the callback is not called, so the list still holds just the one id
  // from before.
  Window.meVybratPolozkuClick();
  EXPECT_EQ(selected.size(), 1);
}

TEST_F(MessagesTest, RemovingAllMessagesAsksFirst) {
  Window.PridejZpravu(1, QStringLiteral("a"), tzChyba);
  Window.AktualizujZpravy();
  // The answers are used up in this order: the first question is refused, the second confirmed.
  ui.Answer({mrNo, mrYes});
  Window.meOdstranitVsechny->trigger();
  EXPECT_EQ(Window.PocetZprav(), 1);
  Window.meOdstranitVsechny->trigger();
  EXPECT_EQ(Window.PocetZprav(), 0);
  // The tree is emptied by the command itself; no refresh is called here.
  EXPECT_EQ(Window.lvZpravy->topLevelItemCount(), 0);
  ASSERT_EQ(ui.Shown.size(), 2);
  EXPECT_EQ(ui.Shown[1].Text, QStringLiteral("Opravdu chcete odstranit všechny zprávy\u00a0?"));
  EXPECT_EQ(ui.Shown[1].DefaultButton, mbNo);
}

TEST_F(MessagesTest, KeysOfTheMenuAndEscape) {
  QList<int> selected;
  Window.VyberPolozku = [&](int id) {
    selected << id;
    return true;
  };
  Window.PridejZpravu(-1, QStringLiteral("Běh"), tzTitulek);
  Window.PridejZpravu(7, QStringLiteral("nález"), tzVarovani);
  // The heading is at position 0 and a message follows it, so the window is shown, which the key
  // presses below need.
  Window.ZobrazZpravy(0);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
  // The keys are sent to the tree, as they would be when the user works in the list.
  Window.lvZpravy->setFocus();
  Select(Row(0, 0));
  QTest::keyClick(Window.lvZpravy, Qt::Key_Return);
  EXPECT_EQ(selected, QList<int>{7});
  ui.Answer({mrYes});
  // Delete acts on the row that Return reported and asks first. Once the message is gone its
  // heading has no rows and is dropped too, so the count is 0 and not 1.
  QTest::keyClick(Window.lvZpravy, Qt::Key_Delete);
  EXPECT_EQ(Window.PocetZprav(), 0) << "the heading without messages goes too";
  QTest::keyClick(Window.lvZpravy, Qt::Key_Escape);
  EXPECT_FALSE(Window.isVisible());
}

// ---------------------------------------------------------------- stored with the document

class StoredMessagesTest : public MessagesTest {
protected:
  void SetUp() override {
    CreateProjectTable();
    // WriteMessageList and ReadMessageList take no window; they reach the one under test through
    // this global pointer.
    OknoZpravy = &Window;
  }
  void TearDown() override {
    // The pointer is cleared first, so that nothing reaches the window through it once the test is
    // over. The base TearDown has to be called by name, because this override replaces it and the
    // window would otherwise stay open.
    OknoZpravy = nullptr;
    dm.IOEngine.DestroyFile();
    MessagesTest::TearDown();
  }
  // dm must stay declared before doc, which is built on its engine.
  TDataModuleCore dm{QStringLiteral("ZPRAVY.va")};
  TDocumentBuilder doc{dm.IOEngine, QStringLiteral("ZPRAVY.va")};
};

TEST_F(StoredMessagesTest, TheListTravelsWithTheDocument) {
  // The no-break spaces, quotation marks and accented letters are there on purpose: they have to
  // come back unchanged along with ids, kinds and order.
  const TZpravy messages = {{-1, QStringLiteral("Generování ocenění (3)"), tzTitulek},
                            {41, QStringLiteral("Položka\u00a0\"Dům\":\u00a0chybí údaj"), tzVarovani},
                            {42, QStringLiteral("Převod předpisu"), tzInformace}};
  for (const TZprava &z : messages)
    Window.PridejZpravu(z.IDPolozky, z.Zprava, z.Typ);
  WriteMessageList();
  // List and tree are both emptied, so whatever is found afterwards can only come from the
  // document.
  Window.OdstranZpravy();
  Window.AktualizujZpravy();
  ReadMessageList();
  EXPECT_EQ(Window.Zpravy(), messages);
  // No refresh is called after reading, so ReadMessageList has to bring the tree up to date
  // itself.
  EXPECT_EQ(Groups(), QStringList{QStringLiteral("Generování ocenění (3): Položka\u00a0\"Dům\":\u00a0chybí údaj | "
                                                 "Převod předpisu")});
}

} // namespace
