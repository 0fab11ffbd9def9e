// The description frame: formatting commands on the current attributes and
// paragraphs, their menus, indents, zoom, search, the tool bar's overflow,
// the page view and its scroll bars, the status bar, the page-count fields
// and the custom colours of the colour dialog.

#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPravitko.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/rtf/uRtf.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Each test gets its own shown frame and drives it the same way: Text() and Select() put the
// document in a known state, the frame's handlers are called directly instead of through mouse
// clicks, and FormatAt() and Block() read the result back from the document, not from the widgets.
class PopisTest : public ::testing::Test {
protected:
  // Popis is already constructed when this body runs. Showing it and draining the events here lets
  // every test start from a frame that has had its first layout at 900 by 500.
  PopisTest() {
    Popis.resize(900, 500);
    Popis.show();
    QApplication::processEvents();
  }

  // The text of the editor, the caret at Caret (or the selection From..To).
  void Text(const QString &Text, int From = 0, int To = -1) {
    // The character format is reset between clearing and filling because setPlainText() inserts
    // with the format at the cursor. Without the reset, bold left by one case would show up in the
    // text of the next.
    Popis.edPopis->clear();
    Popis.edPopis->setCurrentCharFormat(QTextCharFormat());
    Popis.edPopis->setPlainText(Text);
    // A negative To collapses the selection to a caret at From, so Text(s, 8) means a caret and
    // Text(s, 6, 9) a selection.
    Select(From, To < 0 ? From : To);
  }
  // From becomes the anchor and To the caret, so equal values only move the caret. The selection
  // holds the characters From up to, but not including, To.
  void Select(int From, int To) {
    QTextCursor cursor(Popis.edPopis->document());
    cursor.setPosition(From);
    cursor.setPosition(To, QTextCursor::KeepAnchor);
    Popis.edPopis->setTextCursor(cursor);
  }
  // QTextCursor::charFormat() describes the character before the cursor. Stepping one past
  // Position therefore reads the character at Position itself: FormatAt(6) puts the cursor at 7.
  QTextCharFormat FormatAt(int Position) {
    QTextCursor cursor(Popis.edPopis->document());
    cursor.setPosition(Position + 1);
    return cursor.charFormat();
  }
  // Reads the paragraph of the current caret, so the result depends on the last Text() or Select()
  // call.
  QTextBlockFormat Block() { return Popis.edPopis->textCursor().blockFormat(); }
  // Handling an event can queue more work, such as a layout after a resize, so the queue is run
  // several times before anything is measured.
  void Settle() {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }
  void Key(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier, const QString &Typed = QString()) {
    QKeyEvent event(QEvent::KeyPress, Key, Modifiers, Typed);
    QApplication::sendEvent(Popis.edPopis, &event);
  }

  // Members are built from top to bottom and destroyed in reverse, so the document state and the
  // scripted user interface exist before the frame does and outlive it. Keep Popis last.
  TDocumentState Document;
  // Collects the messages raised during a test in Shown, where the search test reads their text
  // and type.
  TScriptedUserInterface Ui;
  TPopis Popis;
};

// ---------------------------------------------------------------- character formats

TEST_F(PopisTest, CharacterCommandsChangeTheSelectionOrTheWordAtTheCaretAndWhatIsTypedThere) {
  // One formatting command with the predicate that recognises its effect. Every case runs twice,
  // on a selection and on a bare caret, so a new command needs only a new row.
  struct TCase {
    const char *Name;
    std::function<void(TPopis &)> Command;
    std::function<bool(const QTextCharFormat &)> Applied;
  };
  const TCase cases[] = {
      {"bold",
       [](TPopis &p) {
         // Calling the handler directly skips the toggle a real click would make. The checked
         // state has to be set first, because it decides whether the style is added or removed.
         p.tbTucnePismo->setChecked(true);
         p.StylPismaClick(p.tbTucnePismo);
       },
       [](const QTextCharFormat &f) { return f.fontWeight() == QFont::Bold; }},
      {"italic",
       [](TPopis &p) {
         p.tbKurziva->setChecked(true);
         p.StylPismaClick(p.tbKurziva);
       },
       [](const QTextCharFormat &f) { return f.fontItalic(); }},
      {"underline",
       [](TPopis &p) {
         p.tbPodtrzenePismo->setChecked(true);
         p.StylPismaClick(p.tbPodtrzenePismo);
       },
       [](const QTextCharFormat &f) { return f.fontUnderline(); }},
      {"superscript",
       [](TPopis &p) {
         p.tbHorniIndex->setChecked(true);
         p.IndexClick();
       },
       [](const QTextCharFormat &f) { return f.verticalAlignment() == QTextCharFormat::AlignSuperScript; }},
      {"font colour",
       [](TPopis &p) {
         // Choosing the current colour and applying it are separate steps: the setter prepares the
         // colour and the button's handler puts it on the text.
         p.SetAktualniBarvaPisma(QColor(0x80, 0, 0));
         p.tbBarvaPismaClick();
       },
       [](const QTextCharFormat &f) { return f.foreground().color() == QColor(0x80, 0, 0); }},
      {"background",
       [](TPopis &p) {
         p.tbBarvaPozadiClick(); // red at start
       },
       [](const QTextCharFormat &f) { return f.background().color() == QColor(0xFF, 0, 0); }},
      {"size", [](TPopis &p) { p.PouzijVelikostPisma(17); },
       [](const QTextCharFormat &f) { return f.fontPointSize() == 17; }},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    // A selection: exactly the selected characters.
    Text(QStringLiteral("první druhé třetí"), 6, 9);
    c.Command(Popis);
    // The selection 6..9 covers the three letters "dru". Position 5 is the space before the word
    // and position 9 the next letter "h", so both edges are checked for formatting that spills
    // over.
    EXPECT_FALSE(c.Applied(FormatAt(5)));
    EXPECT_TRUE(c.Applied(FormatAt(6)));
    EXPECT_TRUE(c.Applied(FormatAt(8)));
    EXPECT_FALSE(c.Applied(FormatAt(9)));
    // No selection: the whole word at the caret, and the text typed there.
    Text(QStringLiteral("první druhé třetí"), 8);
    c.Command(Popis);
    // The caret at 8 stands inside "druhé", which occupies 6 to 10. The space at 5 and the "t" at
    // 12, where the next word starts, must stay as they were.
    EXPECT_FALSE(c.Applied(FormatAt(5)));
    EXPECT_TRUE(c.Applied(FormatAt(6)));
    EXPECT_TRUE(c.Applied(FormatAt(10)));
    EXPECT_FALSE(c.Applied(FormatAt(12)));
    EXPECT_EQ(Popis.edPopis->toPlainText(), QStringLiteral("první druhé třetí"));
    // The typed character lands at the caret and becomes character 8, so reading position 8 shows
    // whether the command also changed the format used for new text.
    Popis.edPopis->insertPlainText(QStringLiteral("X"));
    EXPECT_TRUE(c.Applied(FormatAt(8)));
  }
}

TEST_F(PopisTest, ReleasingAStyleButtonRemovesOnlyThatStyle) {
  Text(QStringLiteral("slovo"), 0, 5);
  Popis.tbTucnePismo->setChecked(true);
  Popis.StylPismaClick(Popis.tbTucnePismo);
  Popis.tbKurziva->setChecked(true);
  Popis.StylPismaClick(Popis.tbKurziva);
  // Releasing the button is reproduced by unchecking it and calling the same handler again. Italic
  // was applied in between, so a handler that reset the whole character format would fail the last
  // check.
  Popis.tbTucnePismo->setChecked(false);
  Popis.StylPismaClick(Popis.tbTucnePismo);
  EXPECT_NE(FormatAt(2).fontWeight(), QFont::Bold);
  EXPECT_TRUE(FormatAt(2).fontItalic());
}

TEST_F(PopisTest, NoColourAndAutomaticColourClearTheColourOfTheText) {
  Text(QStringLiteral("barevný text"), 0, 7);
  Popis.tbBarvaPozadiClick();
  Popis.SetAktualniBarvaPisma(QColor(Qt::blue));
  Popis.tbBarvaPismaClick();
  // Proves that there is a colour to remove. Otherwise the checks for a missing brush below could
  // pass without the menu doing anything.
  ASSERT_TRUE(FormatAt(1).hasProperty(QTextFormat::BackgroundBrush));
  Popis.meBarvaPozadi->actions().first()->trigger(); // "bez barvy"
  Popis.meBarvaPisma->actions().first()->trigger();  // "automatická"
  EXPECT_EQ(Popis.meBarvaPozadi->actions().first()->text(), QStringLiteral("bez barvy"));
  // Clearing has to remove the property itself. Comparing colours would not tell an absent brush
  // from one painted in the default colour.
  EXPECT_FALSE(FormatAt(1).hasProperty(QTextFormat::BackgroundBrush));
  EXPECT_FALSE(FormatAt(1).hasProperty(QTextFormat::ForegroundBrush));
  // An invalid QColor is how the frame represents "no colour" for the background button.
  EXPECT_FALSE(Popis.AktualniBarvaPozadi().isValid());
  EXPECT_TRUE(Popis.meBarvaPozadi->actions().first()->icon().isNull());
  // A colour of the table is applied at once and kept for the button.
  const QList<QAction *> colours = Popis.meBarvaPisma->actions();
  // The entry is found by its caption, so the order of the colours in the menu does not matter.
  QAction *red =
      *std::find_if(colours.begin(), colours.end(), [](QAction *a) { return a->text() == QStringLiteral("červená"); });
  red->trigger();
  EXPECT_EQ(FormatAt(1).foreground().color(), QColor(0xFF, 0, 0));
  EXPECT_EQ(Popis.AktualniBarvaPisma(), QColor(0xFF, 0, 0));
}

TEST_F(PopisTest, TheToolBarFollowsTheFormatAtTheCaretWithoutActingBackOnTheText) {
  // The paragraph is built through a separate cursor on the document, bypassing the frame's
  // commands, so the tool bar can learn the formats only from the document.
  QTextCursor cursor(Popis.edPopis->document());
  QTextCharFormat big;
  big.setFontPointSize(14);
  big.setFontWeight(QFont::Bold);
  big.setFontFamilies({QStringLiteral("Liberation Serif")});
  big.setVerticalAlignment(QTextCharFormat::AlignSubScript);
  QTextBlockFormat centred;
  centred.setAlignment(Qt::AlignHCenter);
  centred.setHeadingLevel(2);
  cursor.setBlockFormat(centred);
  cursor.insertText(QStringLiteral("Nadpis"), big);
  // Updating buttons and boxes can fire the same signals as a user's choice. Comparing the whole
  // document as RTF before and after the caret moves reveals any such change to the text.
  const QByteArray before = WriteRtf(*Popis.edPopis->document());
  // Moving the caret into the middle of the word is what makes the tool bar read the format.
  Select(3, 3);
  EXPECT_TRUE(Popis.tbTucnePismo->isChecked());
  EXPECT_TRUE(Popis.tbDolniIndex->isChecked());
  EXPECT_FALSE(Popis.tbHorniIndex->isChecked());
  EXPECT_EQ(Popis.FontSize->text(), QStringLiteral("14"));
  EXPECT_EQ(Popis.FontName->currentText(), QStringLiteral("Liberation Serif"));
  EXPECT_TRUE(Popis.tbZarovnaniStred->isChecked());
  EXPECT_FALSE(Popis.tbZarovnaniVlevo->isChecked());
  EXPECT_EQ(Popis.cbStylOdstavce->currentText(), QStringLiteral("Nadpis 2"));
  EXPECT_EQ(WriteRtf(*Popis.edPopis->document()), before);
  // A style chosen in the box goes to the paragraph.
  Popis.cbStylOdstavce->setCurrentIndex(0);
  EXPECT_EQ(Popis.edPopis->ParagraphStyle(), 0);
}

// ---------------------------------------------------------------- paragraphs

TEST_F(PopisTest, IndentStepsByWholeCentimetresAndKeepsTheFollowingLinesInsideTheMargin) {
  const int cm = CmToTwips(1.0);
  // The width of the text in twips, the furthest right that the first line or the following lines
  // may start.
  const int max = Popis.MaxTWIPS();
  struct TCase {
    int First;    // the first line's indent from the margin, twips
    int Relative; // the other lines' indent relative to it
    bool Plus;
    int Expected; // the first line's indent afterwards
  };
  // A step goes to the next whole centimetre in its direction: from 1.3 cm minus gives 1 and plus
  // gives 2, while from exactly 2 cm they give 1 and 3. In the last row the following lines lie
  // 300 twips further right than the first, so they reach the limit and the first line stops at
  // max - 300.
  const TCase cases[] = {
      {0, 0, false, 0},
      {CmToTwips(1.3), 0, false, cm},
      {CmToTwips(2.0), 0, false, cm},
      {CmToTwips(1.3), 0, true, 2 * cm},
      {CmToTwips(2.0), 0, true, 3 * cm},
      {cm, -cm, false, cm},      // the other lines at the margin stay there
      {max - 100, 0, true, max}, // never beyond the text width
      {max - 100, 300, true, max - 300},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.First << " " << c.Relative << (c.Plus ? " +" : " -"));
    Text(QStringLiteral("Odstavec"), 2);
    QTextBlockFormat format = Block();
    // Qt stores the left margin of the following lines and the first line's offset from it, the
    // reverse of TCase. With First = cm and Relative = -cm the margin becomes 0 and the text
    // indent +cm, which puts the first line at cm again.
    format.setTextIndent(TwipsToTextUnits(-c.Relative));
    format.setLeftMargin(TwipsToTextUnits(c.First + c.Relative));
    QTextCursor(Popis.edPopis->document()).setBlockFormat(format);
    if (c.Plus)
      Popis.tbOdsazeniPlusClick();
    else
      Popis.tbOdsazeniMinusClick();
    const QTextBlockFormat after = Block();
    EXPECT_EQ(TextUnitsToTwips(after.leftMargin() + after.textIndent()), c.Expected);
    // A step moves the paragraph as a whole, so the distance between the first line and the others
    // must survive even when the step is cut short at either limit.
    EXPECT_EQ(TextUnitsToTwips(-after.textIndent()), c.Relative);
    EXPECT_GE(TextUnitsToTwips(after.leftMargin()), 0);
  }
}

TEST_F(PopisTest, LineSpacingMenuSetsAndShowsTheSpacingAndTheSpaces) {
  // The value 10 comes last so that it is tested as a change back from another spacing, not as the
  // state the paragraph started in.
  const std::pair<int, QAction * TPopis::*> cases[] = {{15, &TPopis::meR15},   {20, &TPopis::meR20},
                                                       {115, &TPopis::meR115}, {25, &TPopis::meR25},
                                                       {30, &TPopis::meR30},   {10, &TPopis::meR10}};
  Text(QStringLiteral("řádek"), 1);
  for (const auto &[tag, item] : cases) {
    SCOPED_TRACE(tag);
    Popis.RadkovaniClick(tag);
    // The check marks are brought up to date by the popup handler, so it has to run before they
    // are read.
    Popis.meRadkovaniPopup();
    // Going through all six entries also proves that the previously chosen one lost its mark.
    for (QAction *a : {Popis.meR10, Popis.meR115, Popis.meR15, Popis.meR20, Popis.meR25, Popis.meR30})
      EXPECT_EQ(a->isChecked(), a == Popis.*item);
    EXPECT_EQ(Popis.tbRadkovani->isChecked(), tag != 10);
  }
  // The expected caption comes from FormatNumber() instead of a literal, so the test follows
  // whatever number format that helper produces.
  EXPECT_EQ(Popis.meR115->text(), FormatNumber(2, false, 0, 1.15));
  Popis.MezeraPredClick();
  Popis.MezeraZaClick();
  // At 20 twips to a point, 240 is 12 points before the paragraph and 200 is 10 points after it.
  EXPECT_EQ(TextUnitsToTwips(Block().topMargin()), 240);
  EXPECT_EQ(TextUnitsToTwips(Block().bottomMargin()), 200);
  Popis.meRadkovaniPopup();
  EXPECT_EQ(Popis.mePredOdstavec->text(), QStringLiteral("Odebrat mezeru před odstavcem"));
  EXPECT_EQ(Popis.meZaOdstavec->text(), QStringLiteral("Odebrat mezeru za odstavcem"));
  // The same handlers act as switches: with a space already present, the second call takes it back
  // to zero.
  Popis.MezeraPredClick();
  Popis.MezeraZaClick();
  EXPECT_EQ(Block().topMargin(), 0);
  EXPECT_EQ(Block().bottomMargin(), 0);
  Popis.meRadkovaniPopup();
  EXPECT_EQ(Popis.mePredOdstavec->text(), QStringLiteral("Přidat mezeru před odstavec"));
}

TEST_F(PopisTest, ListMenuSetsTheNumberingAndShowsItWithItsSeparator) {
  // The first paragraph ends at 5 and the second starts at 6, so the selection 0..8 touches both
  // and the list commands must reach both.
  Text(QStringLiteral("první\ndruhý"), 0, 8);
  const QTextListFormat::Style styles[] = {QTextListFormat::ListDisc,       QTextListFormat::ListDecimal,
                                           QTextListFormat::ListLowerAlpha, QTextListFormat::ListUpperAlpha,
                                           QTextListFormat::ListLowerRoman, QTextListFormat::ListUpperRoman};
  // Runs the popup handler first, since that sets the marks, and then returns the captions of the
  // checked entries in menu order. Comparing the whole list also catches an entry checked by
  // mistake.
  auto checked = [&] {
    QStringList names;
    Popis.meZnackyPopup();
    for (QAction *a : Popis.meZnacky->actions())
      if (a->isChecked())
        names.append(a->text());
    return names;
  };
  // Tags count from 1 and the array from 0, so tag 1 is the bullet and tag 6 the upper-case Roman
  // numbering.
  for (int tag = 1; tag <= 6; ++tag) {
    SCOPED_TRACE(tag);
    Popis.CislovaniClick(tag);
    QTextList *list = Popis.edPopis->document()->begin().textList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->format().style(), styles[tag - 1]);
    // Both paragraphs must belong to the same QTextList object. Two lists of equal style would
    // each start numbering from one.
    EXPECT_EQ(list, Popis.edPopis->document()->lastBlock().textList());
    EXPECT_TRUE(Popis.tbZnacky->isChecked());
  }
  // The loop left the list at tag 6, so the separator is added to upper-case Roman numbering and
  // the menu shows two marks, one for the numbering and one for the separator.
  Popis.OddelovacClick(2);
  EXPECT_EQ(checked(), QStringList({QStringLiteral("Římské číslice velké"), QStringLiteral("Uzavřít v závorkách")}));
  Popis.OddelovacClick(0);
  EXPECT_EQ(checked(), QStringList({QStringLiteral("Římské číslice velké"), QStringLiteral("Oddělovač závorka")}));
  // Once the list is bulleted, no separator entry may stay checked, although one was chosen just
  // before.
  Popis.CislovaniClick(1);
  EXPECT_EQ(checked(), QStringList({QStringLiteral("Odrážky")}));
  Popis.tbZnackyClick(); // the button switches the list off and on
  EXPECT_EQ(Popis.edPopis->document()->begin().textList(), nullptr);
  EXPECT_EQ(checked(), QStringList({QStringLiteral("Bez odrážek")}));
}

// ---------------------------------------------------------------- pictures

QString PictureFile(const QTemporaryDir &Dir, int Width, int Height) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  // The width is part of the name, so two pictures of different widths in the same directory do
  // not overwrite each other.
  const QString name = Dir.filePath(QStringLiteral("foto%1.png").arg(Width));
  image.save(name, "PNG");
  return name;
}

TEST_F(PopisTest, APictureWiderThanTheTextIsScaledToTheTextWidthAndTheClipboardIsLeftAlone) {
  QTemporaryDir dir;
  // A marker text that the last check expects to find again. It would be lost if the insertion
  // went through the clipboard.
  QGuiApplication::clipboard()->setText(QStringLiteral("schránka uživatele"));
  // The width between the page margins, converted to pixels at the editor's own resolution. It is
  // computed here because it varies with the page and the screen.
  const int width =
      TwipsToPixels(Popis.edPopis->PageRect().Right - Popis.edPopis->PageRect().Left, Popis.edPopis->PixelPerInch());
  Text(QString());
  Popis.VlozObrazek(PictureFile(dir, 40, 30));
  // Moves the caret behind the first picture, so the images are found below in the order they were
  // inserted.
  Popis.edPopis->moveCursor(QTextCursor::End);
  Popis.VlozObrazek(PictureFile(dir, 2 * width, 300));
  QList<QTextImageFormat> images;
  // Walks the fragments of the first paragraph, where both pictures lie, and keeps those whose
  // character format is an image format.
  for (auto it = Popis.edPopis->document()->begin().begin(); !it.atEnd(); ++it)
    if (it.fragment().charFormat().isImageFormat())
      images.append(it.fragment().charFormat().toImageFormat());
  ASSERT_EQ(images.size(), 2);
  // The size is taken from the stored picture bytes, not from the display size in the format, so
  // the checks cover the data that the document really holds.
  const QImage small = QImage::fromData(images[0].property(rpPictureBytes).toByteArray());
  EXPECT_EQ(small.size(), QSize(40, 30));
  const QImage scaled = QImage::fromData(images[1].property(rpPictureBytes).toByteArray());
  EXPECT_EQ(scaled.width(), width);
  // The source is twice the text width and 300 high. Halving the width must halve the height to
  // 150 if the proportions are kept.
  EXPECT_EQ(scaled.height(), 150);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("schránka uživatele"));
}

// ---------------------------------------------------------------- zoom, search, tool bar

class ZoomHost final : public IEditorDefaultsHost {
public:
  // The two zoom values are stored separately, so a test can see which one the frame read or
  // wrote.
  int ZoomEditoru() const override { return Editoru; }
  int ZoomPolozky() const override { return Polozky; }
  void SetZoomEditoru(int Value) override { Editoru = Value; }
  void SetZoomPolozky(int Value) override { Polozky = Value; }
  // Answers from the flag whatever widget is passed, which lets a test change the kind of window
  // without building one.
  bool InTextPartWindow(const QWidget &) const override { return TextPart; }
  TRxRichEdit *ReportTextEditor() const override { return nullptr; }
  bool UlozitTextPosudku() override { return true; }
  int Editoru = 100, Polozky = 100;
  bool TextPart = false;
};

TEST_F(PopisTest, ZoomStepsWithinItsRangeAndIsKeptForTheKindOfWindow) {
  ZoomHost host;
  // The frame reaches its host through this global pointer, which here points to a local object
  // and so must be reset before the test returns.
  EditorDefaultsHost = &host;
  // 100 is the lower end of the range, so stepping down changes nothing.
  Popis.imZoomMinusClick();
  EXPECT_EQ(Popis.tbZoom->value(), 100);
  Popis.imZoopPlusClick();
  EXPECT_EQ(Popis.tbZoom->value(), 125);
  EXPECT_EQ(Popis.laZoom->text(), QStringLiteral("125 %"));
  EXPECT_EQ(Popis.edPopis->Zoom(), 125);
  EXPECT_EQ(Popis.sbVertikal->singleStep(), 12);
  // TextPart is still false, so the new zoom goes to Polozky.
  EXPECT_EQ(host.Polozky, 125);
  EXPECT_EQ(Popis.Meritko(), 1.25);
  host.TextPart = true;
  Popis.SetZoom(250);
  // 250 is the upper end, so the step up has no effect. The value now goes to Editoru, while
  // Polozky keeps its 125.
  Popis.imZoopPlusClick();
  EXPECT_EQ(Popis.tbZoom->value(), 250);
  EXPECT_EQ(host.Editoru, 250);
  EXPECT_EQ(host.Polozky, 125);
  // A cleared frame starts from the zoom kept for its kind of window.
  host.Editoru = 175;
  Popis.Clear();
  EXPECT_EQ(Popis.edPopis->Zoom(), 175);
  // Only EXPECT checks are used above, so a failed one still gets here. An ASSERT would return
  // early and leave the global pointing to a destroyed host.
  EditorDefaultsHost = nullptr;
}

TEST_F(PopisTest, SearchFindsTheNextOccurrenceWrapsOnceAndReportsAMiss) {
  Text(QStringLiteral("kůň a Kůň a pes"), 4);
  // No flags means that case is ignored, so from the caret at 4 the capitalised word at 6 is the
  // nearest match.
  Popis.HledejText(QStringLiteral("kůň"), {});
  EXPECT_EQ(Popis.edPopis->textCursor().selectionStart(), 6);
  EXPECT_EQ(Popis.edPopis->textCursor().selectedText(), QStringLiteral("Kůň"));
  // The search goes on from the match just selected. Nothing after it matches in lower case, so it
  // wraps to the start and finds position 0.
  Popis.HledejText(QStringLiteral("kůň"), QTextDocument::FindCaseSensitively); // only before the caret
  EXPECT_EQ(Popis.edPopis->textCursor().selectionStart(), 0);
  Select(12, 12);
  Popis.HledejText(QStringLiteral("kočka"), {});
  ASSERT_EQ(Ui.Shown.size(), 1);
  EXPECT_EQ(Ui.Shown[0].Text, QStringLiteral("\rText \"kočka\" nenalezen..."));
  EXPECT_EQ(Ui.Shown[0].Type, mtInformation);
  // A miss must leave the caret where it was, even though the search has been through the whole
  // text.
  EXPECT_EQ(Popis.edPopis->textCursor().position(), 12);
  // The text inside the searched range only: "pes" lies after the caret of this search.
  Select(15, 15);
  Popis.HledejText(QStringLiteral("pes"), {});
  EXPECT_EQ(Popis.edPopis->textCursor().selectionStart(), 12);
}

TEST_F(PopisTest, ButtonsThatDoNotFitAreOfferedInToolBarOrderInTheOverflowMenu) {
  Popis.resize(560, 400);
  Settle();
  ASSERT_FALSE(Popis.tbPopupMenu->isHidden());
  // The popup handler fills the menu, so it has to run after the resize has settled and before the
  // actions are read.
  Popis.meToolBarPopup();
  QStringList captions;
  for (QAction *a : Popis.meToolBar->actions())
    if (!a->isSeparator())
      captions.append(a->text());
  ASSERT_FALSE(captions.isEmpty());
  EXPECT_EQ(captions.last(), QStringLiteral("Vložit objekt"));
  const qsizetype spacing = captions.indexOf(QStringLiteral("Nastavit řádkování"));
  const qsizetype list = captions.indexOf(QStringLiteral("Vložit odrážku"));
  // indexOf() returns -1 for a missing caption, which would pass the order check below for
  // spacing, so its presence is required first.
  ASSERT_GE(spacing, 0);
  EXPECT_LT(spacing, list);
  for (QAction *a : Popis.meToolBar->actions())
    if (a->text() == QStringLiteral("Nastavit řádkování")) {
      ASSERT_NE(a->menu(), nullptr);
      // The overflow entry offers the button's own submenu with the same action objects, not
      // copies that could get out of step.
      EXPECT_TRUE(a->menu()->actions().contains(Popis.meR15));
    }
  // Everything fits again in a wide frame.
  Popis.resize(1200, 400);
  Settle();
  EXPECT_TRUE(Popis.tbPopupMenu->isHidden());
  EXPECT_FALSE(Popis.tbObjekt->isHidden());
}

TEST_F(PopisTest, TheUpDownStepsTheFontSizeOfTheSelection) {
  Text(QStringLiteral("velikost"), 0, 8);
  // A known starting size, so that one step up must give 11.
  Popis.PouzijVelikostPisma(10);
  Popis.UpDown1->Krok(1);
  EXPECT_EQ(FormatAt(3).fontPointSize(), 11);
  EXPECT_EQ(Popis.FontSize->text(), QStringLiteral("11"));
  // Setting Position alone does not touch the text, which stays at 11. It only puts the control at
  // its upper limit for the next step.
  Popis.UpDown1->Position = 99;
  Popis.UpDown1->Krok(1); // at the top nothing changes
  EXPECT_EQ(FormatAt(3).fontPointSize(), 11);
}

// ---------------------------------------------------------------- colour settings

TEST(PopisBarvy, CustomColoursGoToTheSettingsTextAndBack) {
  // The entries are deliberately irregular: out of order, one letter beyond the sixteen slots, one
  // with no value and one that is not a hexadecimal number. None of them may disturb the valid
  // ones.
  const QList<QColor> colours =
      VlastniBarvyZNastaveni(QStringLiteral("ColorA=0000FF;ColorC=80FF00;ColorZ=1;x;ColorB=zz"));
  ASSERT_EQ(colours.size(), 16);
  EXPECT_EQ(colours[0], QColor(0xFF, 0, 0)); // the settings keep blue, green, red
  // The unreadable value for ColorB leaves its slot white, the same as a colour that was never
  // set.
  EXPECT_EQ(colours[1], QColor(Qt::white));
  // 80FF00 is read as blue 80, green FF and red 00, which in QColor's order is (0, FF, 80).
  EXPECT_EQ(colours[2], QColor(0, 0xFF, 0x80));
  const QString text = VlastniBarvyDoNastaveni(colours);
  EXPECT_TRUE(text.startsWith(QStringLiteral("ColorA=0000FF;ColorB=FFFFFF;ColorC=80FF00;")));
  // Sixteen entries with fifteen separators: every slot is written, and nothing follows the last
  // one.
  EXPECT_EQ(text.count(QLatin1Char(';')), 15);
  EXPECT_EQ(VlastniBarvyZNastaveni(text), colours);
}

} // namespace

// ---------------------------------------------------------------- ruler

TEST_F(PopisTest, TheRulerOverThePageFollowsTheCaretParagraphAndTheZoom) {
  auto *ruler = Popis.findChild<TPravitko *>(QStringLiteral("FPravitko"));
  ASSERT_NE(ruler, nullptr);
  EXPECT_EQ(ruler->parentWidget(), Popis.paPravitko);
  Text(QStringLiteral("a\tb\tc\nd"));
  // A new cursor stands at the start of the document, so the tab stops go to the first paragraph
  // only and the second keeps none.
  QTextCursor first(Popis.edPopis->document());
  QTextBlockFormat tabs;
  tabs.setTabPositions({QTextOption::Tab(50, QTextOption::LeftTab), QTextOption::Tab(120, QTextOption::RightTab)});
  first.mergeBlockFormat(tabs);
  Select(1, 1);
  Settle();
  // Two tab stops and the three indent markers.
  EXPECT_EQ(ruler->TabPocet(), 5);
  // The tab stops come before the indent markers, so index 1 is the second stop, the right-aligned
  // one at 120.
  EXPECT_EQ(ruler->Tab(1).Styl, tsRightAligned);
  // Position 6 is the "d" in the second paragraph. With no tab stops there, only the three indent
  // markers remain.
  Select(6, 6);
  Settle();
  EXPECT_EQ(ruler->TabPocet(), 3);
  // The ruler's origin must match the editor's left edge, or its marks would be shifted against
  // the text below.
  EXPECT_EQ(ruler->Pocatek(), Popis.edPopis->x());
  Popis.SetZoom(150);
  Settle();
  EXPECT_DOUBLE_EQ(ruler->Meritko(), 1.5);
  EXPECT_EQ(ruler->MaxTWIPS(), Popis.MaxTWIPS());
}
