// The age frame and the obsolescence frame typed into as a user would: the
// lives kept consistent with the age or year of construction, expert
// estimates in per cent, the offer to the analytic-wear table, and the
// obsolescence maximum of the decree in force.

#include "decree/uIdPredpisu.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/framework/uKomentarOkno.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "tests/items/frames/GridTestSupport.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QCheckBox>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Fixture that puts the age frame in an active window beside a check box and a spare edit. The
// tests type through the keyboard focus and then leave the edit, because leaving is what makes the
// frame recompute the other two lives or refuse the text. What the frame offers to the analytic
// table arrives in the callback given to Init and is collected in Doplneno.
class FormularStari : public ::testing::Test {
protected:
  void SetUp() override {
    // A global setting, fixed before the frame parses or prints any number, so the results do not
    // depend on what was chosen elsewhere.
    DecimalSeparatorChoice = 1;
    // The year 2015 is the base against which a year of construction is turned into an age.
    Document.ValuationDate(DateToDayNumber(QDate(2015, 6, 30)));
    auto *layout = new QVBoxLayout(&Okno);
    Stari = new TFormularStari(&Okno);
    Analytika = new QCheckBox(QStringLiteral("Analytická metoda"), &Okno);
    Jinam = new TEditV(&Okno);
    Jinam->setText(QStringLiteral("0"));
    layout->addWidget(Stari);
    layout->addWidget(Analytika);
    layout->addWidget(Jinam);
    // Age 30 and total life 100 leave a further life of 70, the state in which each test starts.
    // The callback notes its arguments in the order value, estimate flag, column, question flag.
    Stari->Init(
        30, 100,
        [this](double AHodnota, bool AOdhad, int ASloupec, bool ADotaz) {
          Doplneno.emplace_back(AHodnota, AOdhad, ASloupec, ADotaz);
          return true;
        },
        Analytika);
    Okno.show();
    Okno.activateWindow();
    // Qt gives keyboard focus only inside an active window; without this wait the typed text could
    // reach no edit at all.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Okno));
  }
  // Types Text into Edit and leaves it.
  void Zadej(TEditV *Edit, const QString &Text) {
    Edit->setFocus(Qt::OtherFocusReason);
    Pockej();
    PisDoFokusu(Text);
    // The spare edit does not belong to the frame. Moving there makes the typed edit lose focus,
    // and that is when its text is checked.
    Jinam->setFocus(Qt::OtherFocusReason);
    Pockej();
  }
  // The order is age, further life, total life; every expected list in the tests relies on it.
  QStringList Texty() const { return {Stari->edStari->text(), Stari->edDalsi->text(), Stari->edCelkova->text()}; }

  TDocumentState Document;
  TScriptedUserInterface ui;
  QWidget Okno;
  // Owned by Okno through the Qt parent, like the check box and the edit, so nothing here is
  // deleted by hand.
  TFormularStari *Stari = nullptr;
  QCheckBox *Analytika = nullptr;
  TEditV *Jinam = nullptr;
  std::vector<std::tuple<double, bool, int, bool>> Doplneno;
};

TEST_F(FormularStari, ShowsTheCaptionsAndTheLivesOfInit) {
  EXPECT_EQ(Stari->laStari->text(), QStringLiteral("Stáří stavby/\r\nstavba z roku"));
  EXPECT_EQ(Stari->laDalsi->text(), QStringLiteral("Další životnost/\r\nodhad opotřebení"));
  EXPECT_EQ(Stari->laCelkova->text(), QStringLiteral("Celková životnost/\r\nodhad opotřebení"));
  EXPECT_EQ(Texty(), (QStringList{"30", "70", "100"}));
}

TEST_F(FormularStari, AYearOfConstructionCountsToTheValuationYear) {
  // 2015 - 1950 gives an age of 65, and 100 - 65 leaves a further life of 35. The edit keeps the
  // year as typed instead of showing the age.
  Zadej(Stari->edStari, QStringLiteral("1950"));
  EXPECT_EQ(Texty(), (QStringList{"1950", "35", "100"}));
}

TEST_F(FormularStari, AnAgeAboveTheTotalLifeRaisesIt) {
  // An age of 120 exceeds the total of 100. The total is lifted to 120 and the further life
  // becomes 0, not -20.
  Zadej(Stari->edStari, QStringLiteral("120"));
  EXPECT_EQ(Texty(), (QStringList{"120", "0", "120"}));
}

TEST_F(FormularStari, TheFurtherAndTheTotalLifeFollowEachOther) {
  // The age stays fixed while the two lives follow each other: 30 + 50 makes a total of 80, and a
  // total typed as 90 then gives 90 - 30 = 60.
  Zadej(Stari->edDalsi, QStringLiteral("50"));
  EXPECT_EQ(Texty(), (QStringList{"30", "50", "80"}));
  Zadej(Stari->edCelkova, QStringLiteral("90"));
  EXPECT_EQ(Texty(), (QStringList{"30", "60", "90"}));
}

TEST_F(FormularStari, AnEstimateInPerCentIsCopiedAndOneAbove100IsRefused) {
  Zadej(Stari->edDalsi, QStringLiteral("40%"));
  EXPECT_EQ(Texty(), (QStringList{"30", "40%", "40%"}));
  // The edit shows per cent, but Value holds the fraction: 40% is 0.4.
  EXPECT_DOUBLE_EQ(Stari->edCelkova->Value, 0.4);
  // With the total life an estimate, the age leaves both lives alone.
  Zadej(Stari->edStari, QStringLiteral("35"));
  EXPECT_EQ(Texty(), (QStringList{"35", "40%", "40%"}));

  TScriptedUserInterface::ExpectMessage(mtError, QStringLiteral("Tento odborný odhad opotřebení je neplatný !"));
  // The refusal sends the focus back from the spare edit to the wrong one, and the 140% is not
  // copied into the further life, which still reads 40%.
  Zadej(Stari->edCelkova, QStringLiteral("140%"));
  EXPECT_EQ(QApplication::focusWidget(), Stari->edCelkova);
  EXPECT_EQ(Stari->edDalsi->text(), QStringLiteral("40%"));
}

TEST_F(FormularStari, AChangedValueIsOfferedToTheAnalyticTable) {
  Analytika->setChecked(true);
  Zadej(Stari->edStari, QStringLiteral("40"));
  Zadej(Stari->edDalsi, QStringLiteral("25%"));
  Analytika->setChecked(false);
  Zadej(Stari->edCelkova, QStringLiteral("150"));
  using T = std::tuple<double, bool, int, bool>;
  // Only the edit that was typed into is offered, as column 3, 4 or 5, and not the lives
  // recomputed from it. The last flag follows the check box, and an estimate arrives as a fraction
  // with its flag set: 25% is 0.25 and true.
  EXPECT_EQ(Doplneno, (std::vector<T>{T{40, false, 3, true}, T{0.25, true, 4, true}, T{150, false, 5, false}}));
}

// ---------------------------------------------------------------- obsolescence

class MoralniOpotrebeni : public ::testing::Test {
protected:
  void SetUp() override {
    DecimalSeparatorChoice = 1;
    auto *layout = new QVBoxLayout(&Okno);
    Ramec = new TMoralniOpotrebeni(&Okno);
    Jinam = new TEditV(&Okno);
    Jinam->setText(QStringLiteral("0"));
    layout->addWidget(Ramec);
    layout->addWidget(Jinam);
    Okno.show();
    Okno.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Okno));
  }
  void Zaskrtni() {
    // A check box reacts to clicks on its indicator and label only, so the click goes near the
    // left edge; the middle of a widget stretched by the layout could miss both.
    QTest::mouseClick(Ramec->cbMoralniOpotrebeni, Qt::LeftButton, {},
                      QPoint(6, Ramec->cbMoralniOpotrebeni->height() / 2));
    Pockej();
  }
  // Needs the check box ticked beforehand, since the value edit is hidden until then and a hidden
  // widget cannot take the focus.
  void Zadej(const QString &Text) {
    Ramec->edHodnota->setFocus(Qt::OtherFocusReason);
    Pockej();
    PisDoFokusu(Text);
    Jinam->setFocus(Qt::OtherFocusReason);
    Pockej();
  }
  QStringList Polozky() const {
    QStringList out;
    for (int i = 0; i < Ramec->cbHodnota->count(); ++i)
      out << Ramec->cbHodnota->itemText(i);
    return out;
  }

  TDocumentState Document;
  TScriptedUserInterface ui;
  QWidget Okno;
  TMoralniOpotrebeni *Ramec = nullptr;
  TEditV *Jinam = nullptr;
};

TEST_F(MoralniOpotrebeni, IsNotShownBefore441of2013) {
  Document.Decree(kDecree3of2008);
  // The tests call this after each change of decree, so that the frame adapts its visibility and
  // its list to the decree now in force.
  Ramec->ViditelnostKomponent();
  EXPECT_FALSE(Ramec->isVisible());
  Document.Decree(kDecree441of2013);
  Ramec->ViditelnostKomponent();
  EXPECT_TRUE(Ramec->isVisible());
}

TEST_F(MoralniOpotrebeni, TheCheckBoxShowsTheValue) {
  Document.Decree(kDecree441of2013);
  Ramec->ViditelnostKomponent();
  EXPECT_EQ(Ramec->cbMoralniOpotrebeni->text(), QStringLiteral("Morální opotřebení"));
  EXPECT_FALSE(Ramec->edHodnota->isVisible());
  EXPECT_FALSE(Ramec->btZduvodneni->isVisible());
  Zaskrtni();
  EXPECT_TRUE(Ramec->edHodnota->isVisible());
  EXPECT_TRUE(Ramec->cbHodnota->isVisible());
  EXPECT_TRUE(Ramec->laProcenta->isVisible());
  EXPECT_TRUE(Ramec->btZduvodneni->isVisible());
  EXPECT_EQ(Ramec->btZduvodneni->toolTip(), QStringLiteral("Zdůvodnění použití morálního opotřebení"));
  // With click focus the Tab key passes the list by and stays with the edit.
  EXPECT_EQ(Ramec->cbHodnota->focusPolicy(), Qt::ClickFocus);
}

TEST_F(MoralniOpotrebeni, TheMaximumFollowsTheDecree) {
  Document.Decree(kDecree441of2013);
  Ramec->ViditelnostKomponent();
  Zaskrtni();
  EXPECT_EQ(Polozky(), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
  Zadej(QStringLiteral("10"));
  // Here Value holds the per cent themselves, 10 and not 0.1, unlike the estimates of the age
  // frame.
  EXPECT_DOUBLE_EQ(Ramec->edHodnota->Value, 10);

  // The same ticked frame is carried over to the later decree: its list shrinks from ten items to
  // five, and 6, within the former limit, is now refused.
  Document.Decree(kDecree345of2015);
  Ramec->ViditelnostKomponent();
  EXPECT_EQ(Polozky(), (QStringList{"1", "2", "3", "4", "5"}));
  // Announced before the typing, because the message comes up while Zadej is moving the focus
  // away.
  TScriptedUserInterface::ExpectMessage(
      mtError, QStringLiteral("Maximální povolená hodnota morálního opotřebení je stanovena 5 % !"));
  Zadej(QStringLiteral("6"));
  EXPECT_EQ(QApplication::focusWidget(), Ramec->edHodnota);
}

TEST_F(MoralniOpotrebeni, AChoiceInTheListGoesIntoTheEdit) {
  Document.Decree(kDecree441of2013);
  Ramec->ViditelnostKomponent();
  Zaskrtni();
  // The list starts at 1, so index 6 stands for the value 7.
  Ramec->cbHodnota->setCurrentIndex(6);
  // Called directly, so the test does not depend on whether setting the index from code raises the
  // handler.
  Ramec->cbHodnotaChange();
  Pockej();
  EXPECT_EQ(Ramec->edHodnota->text(), QStringLiteral("7"));
  EXPECT_EQ(QApplication::focusWidget(), Ramec->edHodnota);
}

TEST_F(MoralniOpotrebeni, TheJustificationIsEditedInTheCommentWindow) {
  QString titulek;
  KomentarOkno = [&](QWidget *, QString &AText, const QString &ATitulek) {
    titulek = ATitulek;
    // Appending instead of replacing shows both directions at once: the window received the
    // present text, and its result came back into the frame.
    AText += QStringLiteral(" doplněno");
  };
  Document.Decree(kDecree441of2013);
  Ramec->ViditelnostKomponent();
  Zaskrtni();
  Ramec->Zduvodneni = QStringLiteral("Zastaralá dispozice");
  QTest::mouseClick(Ramec->btZduvodneni, Qt::LeftButton);
  // The hook is global and its lambda refers to the local titulek, so it has to be gone before
  // this function ends.
  KomentarOkno = nullptr;
  EXPECT_EQ(titulek, QStringLiteral("Zdůvodnění použití morálního opotřebení"));
  EXPECT_EQ(Ramec->Zduvodneni, QStringLiteral("Zastaralá dispozice doplněno"));
}

} // namespace
