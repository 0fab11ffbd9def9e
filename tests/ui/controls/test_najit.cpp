// The find dialog: searching forward and once around, whole words and case,
// the message without a hit, replacing one and all, and the dialog's own
// rules (the button follows the text, Esc closes it, text and options stay).

#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/fmNajit.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

namespace {

class FindDialog : public ::testing::Test {
protected:
  TDocumentState Document;
  TScriptedUserInterface ui;
  TPopis Popis;

  void SetUp() override {
    Popis.edPopis->setPlainText(QStringLiteral("Dům stojí u domu.\nDOM a dům; podkroví domu je obytné."));
    Select(0, 0);
  }
  void Select(int From, int To) {
    QTextCursor cursor = Popis.edPopis->textCursor();
    cursor.setPosition(From);
    cursor.setPosition(To, QTextCursor::KeepAnchor);
    Popis.edPopis->setTextCursor(cursor);
  }
  QString Selected() const { return Popis.edPopis->textCursor().selectedText(); }
  int SelectionStart() const { return Popis.edPopis->textCursor().selectionStart(); }
  QString Text() const { return Popis.edPopis->toPlainText(); }
};

// Each search from a given selection with given options: where the hit
// starts, or -1 for the message.
TEST_F(FindDialog, SearchesOnFromTheSelectionAndOnceAroundFromTheStart) {
  struct TCase {
    const char *Sought;
    int From, To;
    QTextDocument::FindFlags Options;
    int Hit;
  };
  const QString text = Text();
  const int secondDomu = int(text.indexOf(QStringLiteral("domu"), 14));
  const TCase cases[] = {
      {"domu", 0, 0, {}, int(text.indexOf(QStringLiteral("domu")))},
      // A selected hit is skipped: the search goes on after it.
      {"domu",
       int(text.indexOf(QStringLiteral("domu"))),
       int(text.indexOf(QStringLiteral("domu"))) + 4,
       {},
       secondDomu},
      // Nothing after the caret: around from the start.
      {"Dům", int(text.size()), int(text.size()), {}, 0},
      // Around from the start but only up to the selection: the selection
      // itself is no hit.
      {"podkroví", secondDomu - 9, secondDomu - 1, {}, -1},
      {"dom", 0, 0, QTextDocument::FindWholeWords, int(text.indexOf(QStringLiteral("DOM")))},
      {"dom", 0, 0, QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively, -1},
      {"DŮM", 1, 1, {}, int(text.indexOf(QStringLiteral("dům")))},
      {"DŮM", 1, 1, QTextDocument::FindCaseSensitively, -1},
      {"střecha", 5, 9, {}, -1},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Sought);
    Select(c.From, c.To);
    const QString sought = QString::fromUtf8(c.Sought);
    if (c.Hit < 0)
      ui.Answer({mrOk});
    const bool found = HledejVEditoru(*Popis.edPopis, sought, c.Options);
    EXPECT_EQ(found, c.Hit >= 0);
    if (c.Hit >= 0) {
      EXPECT_EQ(SelectionStart(), c.Hit);
      EXPECT_EQ(Selected().size(), sought.size());
    } else {
      // The message, and the selection as it was.
      ASSERT_FALSE(ui.Shown.isEmpty());
      EXPECT_EQ(ui.Shown.last().Text,
                ApplyCzechNoBreakSpaces(QStringLiteral("\rText \"%1\" nenalezen...").arg(sought)));
      EXPECT_EQ(ui.Shown.last().Type, mtInformation);
      EXPECT_EQ(SelectionStart(), std::min(c.From, c.To));
      EXPECT_EQ(Popis.edPopis->textCursor().selectionEnd(), std::max(c.From, c.To));
      ui.Shown.clear();
    }
  }
}

TEST_F(FindDialog, ReplacesTheFoundTextAndGoesOn) {
  // The caret is no hit: the first press only finds.
  EXPECT_FALSE(NahradVEditoru(*Popis.edPopis, QStringLiteral("domu"), QStringLiteral("dom"), {}));
  EXPECT_EQ(Selected(), QStringLiteral("domu"));
  EXPECT_TRUE(NahradVEditoru(*Popis.edPopis, QStringLiteral("domu"), QStringLiteral("dom"), {}));
  EXPECT_TRUE(Text().startsWith(QStringLiteral("Dům stojí u dom.\n")));
  // On to the next one.
  EXPECT_EQ(Selected(), QStringLiteral("domu"));
  EXPECT_EQ(SelectionStart(), int(Text().indexOf(QStringLiteral("podkroví domu")) + 9));

  // A replacement that holds the text sought is not found again.
  Popis.edPopis->setPlainText(QStringLiteral("a b a"));
  Select(0, 1);
  EXPECT_TRUE(NahradVEditoru(*Popis.edPopis, QStringLiteral("a"), QStringLiteral("aa"), {}));
  EXPECT_EQ(Text(), QStringLiteral("aa b a"));
  EXPECT_EQ(SelectionStart(), 5);
  EXPECT_TRUE(NahradVEditoru(*Popis.edPopis, QStringLiteral("a"), QStringLiteral("aa"), {}));
  EXPECT_EQ(Text(), QStringLiteral("aa b aa"));
}

TEST_F(FindDialog, ReplacesEveryOccurrenceAsOneUndoStep) {
  const QString before = Text();
  struct TCase {
    const char *Sought;
    QTextDocument::FindFlags Options;
    int Count;
    const char *After;
  };
  const TCase cases[] = {
      {"domu", {}, 2, "Dům stojí u byt.\nDOM a dům; podkroví byt je obytné."},
      {"dom", {}, 3, "Dům stojí u bytu.\nbyt a dům; podkroví bytu je obytné."},
      {"dom", QTextDocument::FindWholeWords, 1, "Dům stojí u domu.\nbyt a dům; podkroví domu je obytné."},
      {"dom", QTextDocument::FindWholeWords | QTextDocument::FindCaseSensitively, 0,
       "Dům stojí u domu.\nDOM a dům; podkroví domu je obytné."},
      {"dům", {}, 2, "byt stojí u domu.\nDOM a byt; podkroví domu je obytné."},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Sought);
    Popis.edPopis->setPlainText(before);
    EXPECT_EQ(NahradVseVEditoru(*Popis.edPopis, QString::fromUtf8(c.Sought), QStringLiteral("byt"), c.Options),
              c.Count);
    EXPECT_EQ(Text(), QString::fromUtf8(c.After));
    if (c.Count > 0) {
      Popis.edPopis->undo();
      EXPECT_EQ(Text(), before) << "one undo takes every replacement back";
    }
  }
}

TEST_F(FindDialog, TheDialogSearchesItsFrameAndKeepsTextAndOptions) {
  TNajit dialog;
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hledat"));
  EXPECT_FALSE(dialog.btHledat->isEnabled()) << "disabled while the box is empty";
  EXPECT_TRUE(dialog.btHledat->isDefault());
  dialog.edText->setText(QStringLiteral("dom"));
  EXPECT_TRUE(dialog.btHledat->isEnabled());
  EXPECT_TRUE(dialog.btNahradit->isEnabled());
  dialog.edText->clear();
  EXPECT_FALSE(dialog.btHledat->isEnabled());
  EXPECT_FALSE(dialog.btNahraditVse->isEnabled());

  dialog.Popis = &Popis;
  dialog.edText->setText(QStringLiteral("dom"));
  dialog.WholeWord->setChecked(true);
  dialog.show();
  dialog.btHledat->click();
  EXPECT_FALSE(dialog.isVisible()) << "the dialog closes first";
  EXPECT_EQ(Selected(), QStringLiteral("DOM"));

  // Esc closes only the dialog; text and options stay for the next opening.
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.edText->text(), QStringLiteral("dom"));
  EXPECT_TRUE(dialog.WholeWord->isChecked());
  EXPECT_EQ(Selected(), QStringLiteral("DOM"));

  // Replace all through the dialog, with its count.
  dialog.WholeWord->setChecked(false);
  dialog.edNahradit->setText(QStringLiteral("byt"));
  dialog.show();
  dialog.btNahraditVse->click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(Text(), QStringLiteral("Dům stojí u bytu.\nbyt a dům; podkroví bytu je obytné."));
  ASSERT_FALSE(ui.Shown.isEmpty());
  EXPECT_EQ(ui.Shown.last().Text, ApplyCzechNoBreakSpaces(QStringLiteral("\rPočet nahrazených výskytů: 3")));

  // A frame that is gone is not searched.
  {
    auto *gone = new TPopis;
    dialog.Popis = gone;
    delete gone;
  }
  EXPECT_TRUE(dialog.Popis.isNull());
  dialog.show();
  dialog.btHledat->click();
  dialog.btNahraditVse->click();
}

TEST_F(FindDialog, TheDialogRenders) {
  TNajit dialog;
  dialog.edText->setText(QStringLiteral("podkroví"));
  dialog.edNahradit->setText(QStringLiteral("půda"));
  dialog.MatchCase->setChecked(true);
  dialog.show();
  QApplication::processEvents();
  EXPECT_GE(dialog.width(), 397);
  const QImage image = dialog.grab().toImage();
  const QString folder = qEnvironmentVariable("VALMIRA_PICTURES");
  if (!folder.isEmpty()) {
    EXPECT_TRUE(image.save(QDir(folder).filePath(QStringLiteral("find_dialog.png"))));
  }
}

} // namespace
