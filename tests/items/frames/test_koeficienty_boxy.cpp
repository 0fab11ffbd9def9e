// The Kp and Ki boxes: their lists by the decree in force, the picks with
// their confirmation, the Kp adjustment limit and the Ki entry that matches
// a stored Ki, the Ki table read from small fixture files.

#include "items/frames/frChybejiciData.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"

#include "decree/uIdPredpisu.h"
#include "items/framework/uKomentarOkno.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

// Lets the test library print a QString as readable text in a failed comparison. It stands outside
// the unnamed namespace because it is found by argument-dependent lookup, in the namespace of
// QString itself.
inline void PrintTo(const QString &Text, std::ostream *Os) { *Os << '"' << Text.toStdString() << '"'; }

namespace {

// Imitates a pick by the user: the index changes while the list is open, then the list closes.
// Pending events are run so that the caller sees the finished result, including a refused pick put
// back.
void Vyber(TComboBoxV *Combo, int Index) {
  Combo->showPopup();
  Combo->setCurrentIndex(Index);
  Combo->hidePopup();
  QCoreApplication::processEvents();
}

// Gives the Kp kinds simple rising values, so that an expected number can be worked out from the
// kind: kind 1 is 0.90, kind 2 is 0.91 and kind 13 is 1.02. The values are shared by all the tests
// and one of them changes the first, so they are written again before each test.
class KpBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (int i = 0; i < kKpValueCount; ++i)
      KpValues[size_t(i)] = 0.9 + i / 100.0;
    // The box is shown because isVisible gives false for the children of a hidden parent.
    Box.show();
  }
  // The hook is global and a test may put in it a lambda that refers to its own local variables.
  // It must be cleared before the next test could call it.
  void TearDown() override { KomentarOkno = nullptr; }
  TDocumentState Document;
  TScriptedUserInterface UI;
  TKpBox Box;
};

TEST_F(KpBoxTest, TheListHasThirteenKindsBefore364Of2010AndTwelveFromIt) {
  Document.Decree(kDecree387of2011);
  Box.InitKp(true);
  ASSERT_EQ(Box.cbKpList->count(), 12);
  EXPECT_EQ(Box.cbKpList->itemText(0), QStringLiteral("0.900 | 1. Výroba"));
  EXPECT_EQ(Box.cbKpList->itemText(11), QStringLiteral("1.010 | 12. Chaty"));
  EXPECT_EQ(Box.udKpUprava->Max, 30);
  EXPECT_EQ(Box.udKpUprava->Min, -30);
  // Kind 13 has a value but no entry among the twelve. The selection is cleared, yet the field
  // still shows 1.02, so the value does not depend on the list.
  Box.NastavKp(13);
  EXPECT_EQ(Box.cbKpList->currentIndex(), -1) << "no entry for Kp 13 in the list";
  EXPECT_DOUBLE_EQ(Box.edKp->Value, 1.02);
  EXPECT_EQ(Box.edKp->text(), QStringLiteral("1.020"));

  Document.Decree(kDecree3of2008);
  // A value of exactly one checks the format of the entries: three decimals in the list, even for
  // a whole number. It is set before InitKp, which builds the texts.
  KpValues[0] = 1.0;
  Box.InitKp(false);
  ASSERT_EQ(Box.cbKpList->count(), 13);
  EXPECT_EQ(Box.cbKpList->itemText(0), QStringLiteral("1.000 | 1. Výroba")) << "trailing zeros kept";
  EXPECT_EQ(Box.cbKpList->itemText(12), QStringLiteral("1.020 | 13. Byty"));
  EXPECT_EQ(Box.udKpUprava->Max, 25);
  // Kinds count from one and entries from zero, so kind 2 selects entry 1.
  Box.NastavKp(2);
  EXPECT_EQ(Box.cbKpList->currentIndex(), 1);
  EXPECT_EQ(Box.edKp->text(), QStringLiteral("0.910"));
  // Kind 0 stands for no choice: nothing is selected and Kp falls back to 1, which leaves a price
  // unchanged.
  Box.NastavKp(0);
  EXPECT_EQ(Box.cbKpList->currentIndex(), -1);
  EXPECT_DOUBLE_EQ(Box.edKp->Value, 1.0);
  EXPECT_EQ(Box.edKp->text(), QStringLiteral("1.00")) << "a whole number with 2 decimals";
}

TEST_F(KpBoxTest, TheAdjustmentLimitFollowsTheDecree) {
  // One case: the decree in force, the adjustment in percent and whether it is accepted.
  struct Pripad {
    int Decree;
    double Uprava;
    bool Prijata;
  };
  // The limit itself is still accepted: 20 passes under 640/2004 and 15 under 540/2002, where 15.5
  // does not. The value is not rounded first, so -30.01 is refused where 30 is allowed. The
  // pricing principles have limits too: 26 is too much in May 2008, while 30 passes from January
  // 2010.
  for (const Pripad &p :
       {Pripad{kDecree617of2006, -25, true}, Pripad{kDecree640of2004, -25, false}, Pripad{kDecree640of2004, 20, true},
        Pripad{kDecree540of2002, 15, true}, Pripad{kDecree540of2002, 15.5, false}, Pripad{kDecree325of2002, -10, true},
        Pripad{kDecree325of2002, 10.5, false}, Pripad{kDecree364of2010, 30, true},
        Pripad{kDecree364of2010, -30.01, false}, Pripad{kPrinciples1May2008, 26, false},
        Pripad{kPrinciples1Jan2010, 30, true}}) {
    Document.Decree(p.Decree);
    Box.edKpUprava->Value = p.Uprava;
    // The handler is called directly, so no focus is needed. RaisedMessage turns the exception
    // into its text, or into a fixed text when there was none, and both outcomes can be compared
    // in one line.
    EXPECT_EQ(RaisedMessage([&] { Box.edKpUpravaExit(Box.edKpUprava); }),
              p.Prijata ? QStringLiteral("(nothing raised)")
                        : QStringLiteral("Úprava koeficientu Kp je mimo povolené rozmezí !"))
        << p.Decree << " " << p.Uprava;
  }
}

TEST_F(KpBoxTest, LeavingTheAdjustmentBeyondTheLimitIsRefused) {
  Document.Decree(kDecree640of2004);
  Box.InitKp(true);
  Box.NastavKp(1);
  Box.activateWindow();
  // Here the check is reached by really moving the focus, which works only in an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&Box));
  Box.edKpUprava->setFocus();
  // Selecting the whole text first makes the typed -25 replace the old content instead of being
  // added to it.
  Box.edKpUprava->selectAll();
  QTest::keyClicks(Box.edKpUprava, QStringLiteral("-25"));
  // The message comes up while the focus is leaving the field, so it has to be expected before the
  // focus is moved.
  UI.ExpectMessage(mtError, QStringLiteral("mimo povolené rozmezí"));
  Box.edKp->setFocus();
  // After a short run of the event loop the focus must be back in the refused field, so that the
  // user can correct the value there.
  QTest::qWait(20);
  EXPECT_EQ(QApplication::focusWidget(), Box.edKpUprava);
}

TEST_F(KpBoxTest, AnotherPickIsConfirmedAndNoKeepsTheEarlierEntry) {
  Document.Decree(kDecree3of2008);
  Box.InitKp(true);
  Vyber(Box.cbKpList, 2);
  EXPECT_TRUE(UI.Shown.isEmpty()) << "the first pick asks nothing";
  EXPECT_EQ(Box.edKp->text(), QStringLiteral("0.920"));
  EXPECT_DOUBLE_EQ(Box.edKp->Value, 0.92);

  // With an entry already chosen, a new pick raises a question. Entry 5 is refused, so the list
  // must return to entry 2 and the field must keep 0.920.
  UI.Answer({mrNo});
  Vyber(Box.cbKpList, 5);
  ASSERT_EQ(UI.Shown.size(), 1);
  // The message contains non-breaking spaces; they are changed to plain ones so that the expected
  // text can be written normally.
  EXPECT_EQ(UI.Shown[0].Text.replace(QChar(0xA0), u' '),
            QStringLiteral("\r\nOpravdu chcete vybrat nový koeficient Kp ?"));
  // No is the default button, so a hasty Enter keeps the earlier coefficient.
  EXPECT_EQ(UI.Shown[0].DefaultButton, mbNo);
  EXPECT_EQ(Box.cbKpList->currentIndex(), 2);
  EXPECT_EQ(Box.edKp->text(), QStringLiteral("0.920"));

  UI.Answer({mrYes});
  Vyber(Box.cbKpList, 5);
  // After Yes entry 5 stays and its value is taken over: 0.90 + 5 / 100 = 0.95.
  EXPECT_EQ(Box.cbKpList->currentIndex(), 5);
  EXPECT_DOUBLE_EQ(Box.edKp->Value, 0.95);
}

TEST_F(KpBoxTest, AtCostValueAWarningStandsInPlaceOfKp) {
  Box.InitKp(true);
  // isHidden reads the state of the widget itself, while isVisible also needs its parents to be
  // shown.
  EXPECT_FALSE(Box.edKpUprava->isHidden());
  EXPECT_FALSE(Box.btPopis->isHidden());
  EXPECT_TRUE(Box.ipNakladova->isHidden());
  Box.SetVecnaHodnota(true);
  EXPECT_FALSE(Box.ipNakladova->isHidden());
  EXPECT_EQ(Box.ipNakladova->Caption(),
            QStringLiteral("Při stanovení věcné hodnoty se vliv koeficientu Kp neuvažuje (Kp=1)..."));
  // The casts give the list a single element type; with pointers to different widget classes the
  // compiler could not deduce one.
  for (QWidget *w : {static_cast<QWidget *>(Box.laKp), static_cast<QWidget *>(Box.edKp),
                     static_cast<QWidget *>(Box.edKpUprava), static_cast<QWidget *>(Box.btPopis)})
    EXPECT_FALSE(w->isVisible());
  Box.SetVecnaHodnota(false);
  EXPECT_TRUE(Box.edKp->isVisible());
  EXPECT_TRUE(Box.edKpUprava->isVisible());
  // Turning the adjustment off hides its field and label. It is called after the cost value is
  // switched off, because in that state they would be hidden anyway.
  Box.SetUprava(false);
  EXPECT_FALSE(Box.edKpUprava->isVisible());
  EXPECT_FALSE(Box.laKPUprava2->isVisible());
}

TEST_F(KpBoxTest, TheUpDownButtonsStepWithinTheirRangeAndTheJustificationIsEdited) {
  Document.Decree(kDecree617of2006);
  Box.InitKp(true);
  // One step below the limit, two clicks would give 26; the second must have no effect.
  Box.edKpUprava->Value = 24;
  // The buttons are found in the order they were created, and the first one steps up. A change of
  // that order in the control would break this test.
  const QList<QToolButton *> tlacitka = Box.udKpUprava->findChildren<QToolButton *>();
  ASSERT_EQ(tlacitka.size(), 2);
  QTest::mouseClick(tlacitka[0], Qt::LeftButton);
  QTest::mouseClick(tlacitka[0], Qt::LeftButton);
  EXPECT_EQ(Box.edKpUprava->text(), QStringLiteral("25")) << "the buttons stop at 25 under 617/2006";
  EXPECT_DOUBLE_EQ(Box.edKpUprava->Value, 25);

  QString titulek;
  // The hook stands in for the comment window, so no dialog opens. It receives the title, and the
  // text it writes through the reference must end up in the justification of the box.
  KomentarOkno = [&](QWidget *, QString &Text, const QString &Titulek) {
    titulek = Titulek;
    Text = QStringLiteral("nová");
  };
  QTest::mouseClick(Box.btPopis, Qt::LeftButton);
  EXPECT_EQ(titulek, QStringLiteral("Zdůvodnění úpravy koeficientu Kp"));
  EXPECT_EQ(Box.Zduvodneni, QStringLiteral("nová"));
}

// ---------------------------------------------------------------------------
// Ki

TDataFile KiFile() {
  // After the title each record holds the CZ-CC code, the SKP code, the name and Ki, in this
  // order. The tests refer to the records by position, 0 to 3. The last three share the Ki 2.127,
  // so only their codes can tell them apart, and "801.." has trailing dots to check that these are
  // ignored.
  return TDataFile()
      .String(QStringLiteral("Ki 2010"))
      .String(QStringLiteral("2111"))
      .String(QStringLiteral("822"))
      .String(QStringLiteral("Dálnice"))
      .Double(1.5)
      .String(QStringLiteral("1122"))
      .String(QStringLiteral("801"))
      .String(QStringLiteral("Budovy bytové"))
      .Double(2.127)
      .String(QStringLiteral("1121"))
      .String(QStringLiteral("801.."))
      .String(QStringLiteral("Budovy bytové dvoubytové"))
      .Double(2.127)
      .String(QStringLiteral("1274"))
      .String(QStringLiteral("801.1"))
      .String(QStringLiteral("Budovy ostatní"))
      .Double(2.127);
}

// Writes a fresh Ki table before each test, since some tests damage or delete it. The decree is
// set to 364/2010 because the name of the file follows from it.
class KiBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Four pixels a character: "2111" takes 16 of the 24 pixels, two blanks more.
    TitleTextWidthPixels = [](const QString &Text) { return int(Text.size()) * 4; };
    Document.Decree(kDecree364of2010);
    KiFile().Save(QStringLiteral("data.0B9"));
  }
  // The width function is a global hook too; it is reset so that other tests measure texts in the
  // usual way.
  void TearDown() override { TitleTextWidthPixels = nullptr; }
  TDocumentState Document;
  TScriptedUserInterface UI;
  TKiBox Box;
};

TEST(KiBoxFile, NamesFollowTheDecreeInForce) {
  TDocumentState document;
  struct Pripad {
    int Decree;
    const char *Soubor;
  };
  // An empty name means that there is no Ki table, as under 617/2006 and again under 345/2015. The
  // pricing principles have no files of their own in part: those of 30 January 2009 share data.099
  // with decree 456/2008, and those of 1 January 2010 share data.0A9 with 460/2009.
  for (const Pripad &p :
       {Pripad{kDecree617of2006, ""}, Pripad{kDecree3of2008, "data.089"}, Pripad{kDecree456of2008, "data.099"},
        Pripad{kDecree460of2009, "data.0A9"}, Pripad{kDecree364of2010, "data.0B9"},
        Pripad{kDecree387of2011, "data.0C9"}, Pripad{kDecree450of2012, "data.0D9"},
        Pripad{kDecree441of2013, "data.0E9"}, Pripad{kDecree199of2014, "data.0F9"}, Pripad{kDecree345of2015, ""},
        Pripad{kPrinciples14Feb2008, "data.989"}, Pripad{kPrinciples1May2008, "data.989"},
        Pripad{kPrinciples30Jan2009, "data.099"}, Pripad{kPrinciples1Jan2010, "data.0A9"}}) {
    // The name is worked out from the decree in force at the moment of the call, so one document
    // state serves all the cases.
    document.Decree(p.Decree);
    EXPECT_EQ(KiBoxFileName(), QString::fromLatin1(p.Soubor)) << p.Decree;
  }
}

TEST_F(KiBoxTest, TheListHoldsTheRecordsOfTheFileWithTheCodesInColumns) {
  Box.InitKi();
  ASSERT_EQ(Box.cbKiList->count(), 4);
  // "2111" padded to 6 characters (24 pixels), "822" to 17 (68 pixels, the first width of 65 or more).
  EXPECT_EQ(Box.cbKiList->itemText(0),
            QStringLiteral("1.500 | CZ-CC-2111   | SKP-822") + QString(14, u' ') + QStringLiteral(" | Dálnice"));
  EXPECT_EQ(Box.cbKiList->itemText(1).left(12), QStringLiteral("2.127 | CZ-C"));
  // Filling the list selects nothing; a Ki is chosen later by a pick or by NastavKi.
  EXPECT_EQ(Box.cbKiList->currentIndex(), -1);

  Document.Decree(kDecree345of2015);
  // The list is built again only by InitKi. It must also drop the entries left from the earlier
  // decree.
  Box.InitKi();
  EXPECT_EQ(Box.cbKiList->count(), 0) << "no Ki table: Ki is typed in";
}

// The reader hands on the records before the damage and names the file; the
// box keeps none of them, names the file in its strip and takes a typed Ki.
TEST_F(KiBoxTest, ADamagedFileKeepsTheRecordsReadBeforeAndNamesTheFile) {
  const TDataFile whole = KiFile();
  // Cutting three bytes off the end breaks the Ki of the fourth record, so exactly three records
  // are complete.
  TDataFile(whole).CutTo(whole.Size() - 3).Save(QStringLiteral("data.0B9"));
  int zaznamu = 0;
  // The reader passes records on as it goes and raises the error when it meets the damage, so a
  // caller must be ready for a partial result followed by an exception.
  EXPECT_EQ(RaisedMessage([&] { NactiKiZaznamy([&](const TKiZaznam &) { ++zaznamu; }); }),
            QStringLiteral("Chyba při čtení souboru \"data.0B9\""));
  EXPECT_EQ(zaznamu, 3);
  // The box catches that exception itself: a damaged table must not prevent the item from being
  // opened.
  EXPECT_NO_THROW(Box.InitKi());
  EXPECT_EQ(Box.cbKiList->count(), 0);
  ASSERT_EQ(Box.ChybejiciData->Oznameni().size(), 1);
  EXPECT_TRUE(Box.ChybejiciData->Oznameni()[0].startsWith(
      QStringLiteral("Soubor data.0B9 (seznam koeficientů změny cen Ki podle CZ-CC a SKP) ve složce programu ")));
  EXPECT_FALSE(Box.ChybejiciData->isHidden());
}

TEST_F(KiBoxTest, WithoutItsFileTheBoxNamesItUntilTheFileIsThere) {
  // The fixture has just saved the file, so it has to be removed before the box is filled.
  QFile::remove(TestPath(QStringLiteral("data.0B9")));
  Box.InitKi();
  EXPECT_EQ(Box.cbKiList->count(), 0);
  EXPECT_EQ(Box.ChybejiciData->Oznameni(),
            QStringList{QStringLiteral("Chybí soubor data.0B9 (seznam koeficientů změny cen Ki podle CZ-CC a SKP) – "
                                       "patří do složky programu ") +
                        QDir::toNativeSeparators(TestPath(QString()))});
  // The empty list does not block the value; a stored Ki is still shown.
  Box.NastavKi(1.25, QStringLiteral("801"), {}, false);
  EXPECT_DOUBLE_EQ(Box.edKi->Value, 1.25);
  KiFile().Save(QStringLiteral("data.0B9"));
  // Filling the box again reads the file anew, and a success withdraws the earlier notice.
  Box.InitKi();
  EXPECT_EQ(Box.cbKiList->count(), 4);
  EXPECT_TRUE(Box.ChybejiciData->isHidden());
}

TEST_F(KiBoxTest, TheEntryOfTheStoredKiIsSelected) {
  Box.InitKi();
  // One case: the stored Ki with its SKP and CZ-CC codes, whether the CZ-CC code must agree, and
  // the entry expected, -1 being none.
  struct Pripad {
    double Ki;
    const char *SKP;
    const char *CZCC;
    bool Souhlas;
    int Vybrana;
  };
  // Ki must match in any case; then an equal SKP code is looked for, and after that an entry whose
  // code begins the stored one. For 801.15 the codes 801, "801.." and 801.1 all do, and the first
  // in the list wins, not the longest. Where agreement is demanded, code 1121 moves the choice to
  // entry 2.
  for (const Pripad &p : {
           Pripad{1.5, "822", "", false, 0},         // exact
           Pripad{1.5, "822", "9999", false, 0},     // the code differs, but a match is a match
           Pripad{1.5, "822", "9999", true, -1},     // the code must agree
           Pripad{2.127, "801", "1121", false, 1},   // the exact pass prefers the code, none carries it: the last match
           Pripad{2.127, "801.1", "1274", false, 3}, // exact
           Pripad{2.127, "801.15", "", false, 1},    // by prefix: the first entry whose code begins it
           Pripad{2.127, "801.15", "1121", true, 2}, // by prefix and the code ("801.." without its dots)
           Pripad{2.2, "801", "", false, -1},        // another Ki: typed by hand
       }) {
    Box.NastavKi(p.Ki, QString::fromLatin1(p.SKP), QString::fromLatin1(p.CZCC), p.Souhlas);
    EXPECT_EQ(Box.cbKiList->currentIndex(), p.Vybrana) << p.SKP << " " << p.CZCC << " " << p.Souhlas;
    // The stored Ki is shown whether or not an entry was found, so a value typed by hand is not
    // lost.
    EXPECT_DOUBLE_EQ(Box.edKi->Value, p.Ki);
  }
  Box.NastavKi(2.0, QStringLiteral("801"), {}, false);
  EXPECT_EQ(Box.edKi->text(), QStringLiteral("2.00"));
}

TEST_F(KiBoxTest, TheListIsNarrowedToTheCodesOfTheConstructionAgainWhenItOpens) {
  Box.InitKi();
  // Codes 1122 and 1274 leave entries 1 and 3. The SKP code 801.1 below then leaves just the last
  // of them.
  Box.VyberKiDleCZCC({QStringLiteral("1122"), QStringLiteral("1274")});
  EXPECT_EQ(Box.cbKiList->count(), 2);
  Box.VyberKiDleSKP({QStringLiteral("801.1")});
  ASSERT_EQ(Box.cbKiList->count(), 1);
  EXPECT_TRUE(Box.cbKiList->itemText(0).contains(QStringLiteral("Budovy ostatní")));

  // Opening the list fills it again from the table, so the narrowing has to be repeated or all
  // four entries would return.
  Box.cbKiList->showPopup();
  EXPECT_EQ(Box.cbKiList->count(), 1) << "rebuilt and narrowed again";
  Box.cbKiList->setCurrentIndex(0);
  Box.cbKiList->hidePopup();
  QCoreApplication::processEvents();
  EXPECT_DOUBLE_EQ(Box.edKi->Value, 2.127);
  EXPECT_EQ(Box.edKi->text(), QStringLiteral("2.127"));

  // With the automatic narrowing switched off, opening the list must leave all four entries, even
  // though codes were given earlier.
  Box.VypnoutAutomatiku = true;
  Box.InitKi();
  Box.cbKiList->showPopup();
  Box.cbKiList->hidePopup();
  QCoreApplication::processEvents();
  EXPECT_EQ(Box.cbKiList->count(), 4) << "left as it is";
}

TEST_F(KiBoxTest, AnotherPickIsConfirmed) {
  Box.InitKi();
  Vyber(Box.cbKiList, 0);
  EXPECT_DOUBLE_EQ(Box.edKi->Value, 1.5);
  // The refused pick must restore both the entry and the value: 1.5 stays, and 2.127 is not taken
  // over.
  UI.Answer({mrNo});
  Vyber(Box.cbKiList, 1);
  ASSERT_EQ(UI.Shown.size(), 1);
  EXPECT_TRUE(UI.Shown[0].Text.contains(QStringLiteral("koeficient Ki")));
  EXPECT_EQ(Box.cbKiList->currentIndex(), 0);
  EXPECT_DOUBLE_EQ(Box.edKi->Value, 1.5);
}

// The strip that names a missing data file keeps its room once it has been
// shown: a notice that comes and goes as a value is typed does not move
// the grid cells and controls under it.
TEST(ChybejiciDataStrip, KeepsItsRoomOnceShown) {
  QWidget okno;
  auto *sloupec = new QVBoxLayout(&okno);
  auto *nahore = new QLabel(QStringLiteral("Typ úpravy"));
  auto *pruh = new TChybejiciData;
  auto *dole = new QLineEdit;
  sloupec->addWidget(nahore);
  sloupec->addWidget(pruh);
  sloupec->addWidget(dole);
  // The stretch takes up the free height at the bottom, so the position of the field depends only
  // on what stands above it.
  sloupec->addStretch();
  okno.resize(480, 300);
  okno.show();
  // Layout changes are carried out through posted events, so they must be processed before a
  // position is read.
  QApplication::processEvents();
  // Never shown, it takes no room.
  const int bezPruhu = dole->y();
  pruh->Pridej(QStringLiteral("Chybí soubor data.0B9 (seznam koeficientů změny cen Ki podle CZ-CC a SKP) – patří do "
                              "složky programu /opt/valmira/"));
  QApplication::processEvents();
  const int sPruhem = dole->y();
  EXPECT_GT(sPruhem, bezPruhu);
  // Clearing empties the notices and hides the strip, but the field below must stay where the
  // shown strip had pushed it.
  pruh->Vymaz();
  QApplication::processEvents();
  EXPECT_TRUE(pruh->isHidden());
  EXPECT_TRUE(pruh->Oznameni().isEmpty());
  EXPECT_EQ(dole->y(), sPruhem);
}

} // namespace
