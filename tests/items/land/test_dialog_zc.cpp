/*
 * Checks the dialog that asks for a population, both on its own and through the global
 * PopulationDialog hook. One test loads the dialog from the current section and grabs its picture.
 * The others install the hook, queue the typing with TypeAndConfirm and only then call the hook,
 * which gives back acceptance as its result and the number through its argument.
 */
#include "items/land/fmDialogZC.h"

#include "storage/helpers/unAktualniOddil.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVyberUpravWidgets.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class DialogZCTest : public ::testing::Test {
protected:
  // The hook is global, so it is emptied here to keep an installed dialog from reaching the next
  // test.
  void TearDown() override { PopulationDialog = nullptr; }
  TDocumentState Document;
  TScriptedUserInterface UI;
};

// Types Text into the dialog once it is shown and presses OK, then Storno
// when OK left it open.
void TypeAndConfirm(const QString &Text, bool *StayedOpen = nullptr) {
  // The timer fires only once the event loop runs inside the later PopulationDialog call, so it
  // has to be queued first. Text is captured by copy because this function has returned by then;
  // the flag behind StayedOpen must outlive that call.
  QTimer::singleShot(0, [Text, StayedOpen] {
    TDialogZC *dialog = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
      if (auto *d = qobject_cast<TDialogZC *>(w); d && d->isVisible())
        dialog = d;
    ASSERT_NE(dialog, nullptr);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->edObyv->setFocus();
    dialog->edObyv->setText(Text);
    dialog->btOK->click();
    if (dialog->isVisible()) {
      if (StayedOpen)
        *StayedOpen = true;
      dialog->btStorno->click();
    }
  });
}

} // namespace

TEST_F(DialogZCTest, ShowsTheSectionsPopulation) {
  ChangeCurrentSection([&](TDataOddilu &s) { s.PocetObyvatel = 2345; });
  TDialogZC dialog;
  dialog.LoadData();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Výpočet ZC stavebních pozemků z počtu obyvatel"));
  EXPECT_EQ(dialog.edObyv->text(), QStringLiteral("2345"));
  EXPECT_EQ(dialog.edObyv->Value, 2345);
  dialog.show();
  QImage picture = dialog.grab().toImage();
  EXPECT_FALSE(picture.isNull());
  if (qEnvironmentVariableIsSet("VALMIRA_PICTURES"))
    picture.save(qEnvironmentVariable("VALMIRA_PICTURES") + QStringLiteral("/dialog_zc.png"));
}

TEST_F(DialogZCTest, InstalledDialogGivesTheEnteredWholePopulation) {
  InstallPopulationDialog();
  ASSERT_TRUE(bool(PopulationDialog));
  TypeAndConfirm(QStringLiteral("2500.7"));
  int population = 0;
  EXPECT_TRUE(PopulationDialog(population));
  // The fraction is cut off, not rounded: 2500.7 gives 2500, not 2501.
  EXPECT_EQ(population, 2500);
}

TEST_F(DialogZCTest, PopulationOutsideItsRangeKeepsTheDialogOpen) {
  InstallPopulationDialog();
  TScriptedUserInterface::ExpectMessage(mtError, QStringLiteral("Hodnota mimo povolený rozsah"), 2);
  for (const char *typed : {"999", "10001"}) {
    bool stayedOpen = false;
    TypeAndConfirm(QString::fromLatin1(typed), &stayedOpen);
    // The starting -1 shows that a cancelled dialog leaves the caller's number untouched.
    int population = -1;
    EXPECT_FALSE(PopulationDialog(population)) << typed;
    EXPECT_TRUE(stayedOpen) << typed;
    EXPECT_EQ(population, -1);
  }
  // Both limits belong to the range: 1000 and 10000 pass, while 999 and 10001 above do not.
  for (const char *typed : {"1000", "10000"}) {
    TypeAndConfirm(QString::fromLatin1(typed));
    int population = -1;
    EXPECT_TRUE(PopulationDialog(population)) << typed;
    EXPECT_EQ(population, QString::fromLatin1(typed).toInt());
  }
}
