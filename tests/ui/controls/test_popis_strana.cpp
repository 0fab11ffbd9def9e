// The description frame's page view: the draft strip and the A4 page in
// wide and narrow areas, the margin lines, the frame's scroll bars over long
// texts, the page and line of the status bar, and the page-count fields with
// their protection.

#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The layout of a long text goes on in the event loop, so a test that loads one must run the
// events again before it reads scroll ranges or page counts.
class PopisStranaTest : public ::testing::Test {
protected:
  PopisStranaTest() {
    // The frame is shown before it is sized, so the tests measure widgets that have had their real
    // geometry set.
    Popis.show();
    Size(900, 500);
  }
  void Size(int Width, int Height) {
    Popis.resize(Width, Height);
    Settle();
  }
  // The events run until the editor has laid its whole text out into pages,
  // which it does after showing the first ones.
  void Settle() {
    // The ten-second limit keeps a layout that does not finish from hanging the run; the test then
    // fails on its own expectations.
    QElapsedTimer waited;
    waited.start();
    while (!Popis.edPopis->LaidOutToEnd() && waited.elapsed() < 10000)
      QApplication::processEvents();
    // The laid-out flag alone is not enough: these extra rounds deliver what the layout, a resize
    // or a scroll has queued. They run even when the text was already laid out on entry.
    for (int i = 0; i < 4; ++i)
      QApplication::processEvents();
  }
  // Runs the events until Done holds (at most half a minute).
  template <class F> void RunUntil(F &&Done) {
    // A timeout is not reported here, so callers assert their condition again afterwards. The 10
    // ms slices let Done be checked often while a long layout keeps the queue busy.
    QElapsedTimer waited;
    waited.start();
    while (!Done() && waited.elapsed() < 30000)
      QApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  // The length is scaled by the frame's current zoom before it is rounded to pixels, so the same
  // call gives a new value after SetZoom. At 96 pixels per inch and zoom 1, 21 cm is about 794
  // pixels; at 250 % it is about 1984.
  int Px(double Cm) const { return TwipsToPixels(CmToTwips(Cm * Popis.Meritko()), Popis.edPopis->PixelPerInch()); }
  // The contents rectangle leaves out the panel's border, which the page can't use.
  int Client() const { return Popis.paPopis->contentsRect().width(); }
  // The page panel's left inside the grey area.
  int PageLeft() const { return Popis.paStranka->x() - Popis.paPopis->contentsRect().x(); }
  // The press goes straight to the editor, so the test does not depend on keyboard focus. Typed is
  // the character the key would write; Backspace and Delete leave it empty.
  void Key(int Key, const QString &Typed = QString()) {
    QKeyEvent event(QEvent::KeyPress, Key, Qt::NoModifier, Typed);
    QApplication::sendEvent(Popis.edPopis, &event);
  }
  // Text with one page-count field showing Shown.
  void TextWithField(const QString &Shown) {
    // A cursor made from the document starts at position 0. "Stran: " takes seven characters, so
    // the field starts at position 7, and a shown "12" ends at 9; the tests below place the caret
    // by these numbers. The text after the field gets an empty format, as it would otherwise
    // inherit the field property.
    QTextCursor cursor(Popis.edPopis->document());
    cursor.insertText(QStringLiteral("Stran: "));
    QTextCharFormat field;
    field.setProperty(rpField, QStringLiteral("NUMPAGES"));
    cursor.insertText(Shown, field);
    cursor.insertText(QStringLiteral(" konec"), QTextCharFormat());
  }
  // Lists the shown texts of the fields in the first paragraph, joined by commas. Neighbouring
  // characters of one format form one fragment, so a field split by foreign text would appear as
  // two entries.
  QString Fields() const {
    QStringList found;
    const QTextBlock block = Popis.edPopis->document()->begin();
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (!it.fragment().charFormat().property(rpField).toString().isEmpty())
        found.append(it.fragment().text());
    return found.join(QLatin1Char(','));
  }

  // Members are built in this order and destroyed in reverse, so the document state and the
  // scripted interface exist for the frame's whole life.
  TDocumentState Document;
  TScriptedUserInterface Ui;
  TPopis Popis;
};

TEST_F(PopisStranaTest, TheDraftStripFillsAWideAreaAndScrollsInANarrowOne) {
  Popis.SetStylZobrazeni(szKoncept);
  EXPECT_EQ(Popis.paStranka->width(), Client());
  EXPECT_TRUE(Popis.sbHorizont->isHidden());
  // The editor leaves 22 pixels free at the left of the strip and takes the rest of its width.
  EXPECT_EQ(Popis.edPopis->x(), 22);
  EXPECT_EQ(Popis.edPopis->width(), Popis.paStranka->width() - 22);
  Size(420, 500);
  // In a narrow area the strip stops shrinking at the text width plus half a centimetre, plus the
  // same 22 pixels. What no longer fits is reached with the horizontal bar.
  const int strip = Px(21.0 - LeftMarginCm - RightMarginCm + 0.5) + 22;
  EXPECT_EQ(Popis.paStranka->width(), strip);
  EXPECT_FALSE(Popis.sbHorizont->isHidden());
  // The bar moves the page.
  Popis.sbHorizont->setValue(50);
  // Moving the bar to 50 shifts the page 50 pixels to the left, so its left edge is at a negative
  // position.
  EXPECT_EQ(PageLeft(), -50);
}

TEST_F(PopisStranaTest, ThePrintViewIsTheA4PageCentredOrScrolled) {
  Popis.SetStylZobrazeni(szTisk);
  EXPECT_TRUE(Popis.sbTisk->isChecked());
  const int page = Px(21.0);
  EXPECT_EQ(Popis.paStranka->width(), page);
  // The free room is halved in whole pixels, so an odd remainder goes to the right side.
  EXPECT_EQ(PageLeft(), (Client() - page) / 2);
  EXPECT_TRUE(Popis.sbHorizont->isHidden());
  EXPECT_EQ(Popis.edPopis->x(), Px(LeftMarginCm));
  Popis.SetZoom(250);
  // Px is called again rather than reusing the earlier width, because the zoom is now 250 % and
  // the page is wider than the 900-pixel frame.
  EXPECT_EQ(Popis.paStranka->width(), Px(21.0));
  EXPECT_FALSE(Popis.sbHorizont->isHidden());
  // The range is exactly the part that does not fit, so at its end the page's right edge meets the
  // edge of the area.
  EXPECT_EQ(Popis.sbHorizont->maximum(), Popis.paStranka->width() - Client());
}

TEST_F(PopisStranaTest, MarginLinesShowOnlyInsideTheGreyArea) {
  // The margin lines are found by their width of one pixel among the direct children of the grey
  // area. Any further child one pixel wide would break the count asserted below.
  QList<QWidget *> lines;
  for (QWidget *w : Popis.paPopis->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    if (w->width() == 1 && w->objectName() != QLatin1String("FLinka")) // not the ruler's guide line
      lines.append(w);
  ASSERT_EQ(lines.size(), 2);
  // The order of the children says nothing about their place, so sorting by x makes lines[0] the
  // left margin and lines[1] the right one.
  std::sort(lines.begin(), lines.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
  Popis.SetStylZobrazeni(szTisk);
  EXPECT_FALSE(lines[0]->isHidden());
  EXPECT_FALSE(lines[1]->isHidden());
  // The two lines stand three pixels further apart than the text is wide.
  EXPECT_EQ(lines[1]->x() - lines[0]->x(), Px(21.0 - LeftMarginCm - RightMarginCm) + 3);
  // Scrolled far right in a narrow area: the left line lies left of the area, the right one beyond it.
  Popis.SetZoom(250);
  // At 250 % the text between the margins is far wider than 300 pixels, so the two lines can't
  // both be visible.
  Size(300, 500);
  Popis.sbHorizont->setValue(Popis.sbHorizont->maximum());
  EXPECT_TRUE(lines[0]->isHidden());
  Popis.sbHorizont->setValue(0);
  EXPECT_FALSE(lines[0]->isHidden());
  EXPECT_TRUE(lines[1]->isHidden());
}

TEST_F(PopisStranaTest, TheFramesScrollBarRunsOverTheWholeTextAndScrollsTheEditor) {
  EXPECT_TRUE(Popis.sbVertikal->isHidden());
  QString text;
  // The number is chosen by height: at 12 pixels a line, 6000 lines give 72000 pixels, enough for
  // both the 65535 limit and the jump to 70000 below.
  for (int i = 0; i < 6000; ++i)
    text += QStringLiteral("Řádek %1 dlouhého popisu\n").arg(i);
  Popis.edPopis->setPlainText(text);
  Settle();
  const QScrollBar *own = Popis.edPopis->verticalScrollBar();
  ASSERT_GT(own->maximum(), 65535); // past the 16-bit range of scroll messages
  EXPECT_FALSE(Popis.sbVertikal->isHidden());
  EXPECT_EQ(Popis.sbVertikal->maximum(), own->maximum());
  // A scroll bar clamps a value above its maximum, so this check also needs a range of at least
  // 70000.
  Popis.sbVertikal->setValue(70000);
  EXPECT_EQ(own->value(), 70000);
  // Scrolling the editor moves the frame's bar.
  Popis.edPopis->verticalScrollBar()->setValue(1234);
  // The editor followed the frame's bar at once; the opposite direction is checked after the
  // events have run.
  Settle();
  EXPECT_EQ(Popis.sbVertikal->value(), 1234);
  Popis.edPopis->setPlainText(QStringLiteral("krátký"));
  Settle();
  EXPECT_TRUE(Popis.sbVertikal->isHidden());
}

// Records whether the editor's text was laid out to its end when the
// editor's first page was painted.
class TFirstPaint : public QObject {
public:
  // A scroll area paints on its viewport, so the filter sits there and not on the editor. The
  // editor must outlive this object, which keeps a reference to it.
  explicit TFirstPaint(TRichEditEx &Editor) : FEditor(Editor) { Editor.viewport()->installEventFilter(this); }
  bool Painted = false;
  bool LaidOutWhenPainted = false;

protected:
  bool eventFilter(QObject *, QEvent *Event) override {
    // Paints that arrive while updates are held back are passed over, and only the first real one
    // is recorded. The filter runs before the viewport handles the event, so the layout state is
    // the one the paint starts with.
    if (Event->type() == QEvent::Paint && FEditor.UpdateLevel == 0 && !Painted) {
      Painted = true;
      LaidOutWhenPainted = FEditor.LaidOutToEnd();
    }
    // False passes the event on, so watching does not stop the painting.
    return false;
  }

private:
  TRichEditEx &FEditor;
};

// A report of about 40 pages for each 600 paragraphs, loaded as the report
// window loads it.
void LoadLongReport(TRichEditEx &Editor, int Paragraphs = 600) {
  // The header sets code page 1250, by which the \' escapes in the paragraphs stand for Czech
  // letters.
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\froman Times New Roman;}}";
  for (int i = 1; i <= Paragraphs; ++i)
    rtf += "\\pard\\plain\\f0\\fs24 Odstavec " + QByteArray::number(i) +
           " posudku, kter\\'fd se na str\\'e1nce A4 zalom\\'ed do dvou \\'f8\\'e1dk\\'f9, "
           "proto\\'9ee je del\\'9a\\'ed ne\\'9e jeden \\'f8\\'e1dek.\\par\n";
  QBuffer buffer;
  // QBuffer accepts its data only while closed, so setData comes before open. The added brace
  // closes the RTF group opened in the header.
  buffer.setData(rtf + "}");
  buffer.open(QIODevice::ReadOnly);
  Editor.LoadFromStream(buffer);
}

TEST_F(PopisStranaTest, ALongReportShowsItsFirstPageBeforeTheRestIsLaidOutAndThenCountsEveryPage) {
  TRichEditEx &editor = *Popis.edPopis;
  // The watcher must be installed before loading, or the first paint could pass unseen.
  TFirstPaint paint(editor);
  int calculated = 0;
  QObject::connect(&editor, &TRichEditEx::OnPageCalc, &Popis, [&calculated] { ++calculated; });
  LoadLongReport(editor);
  RunUntil([&paint] { return paint.Painted; });
  ASSERT_TRUE(paint.Painted);
  EXPECT_FALSE(paint.LaidOutWhenPainted);
  RunUntil([&calculated] { return calculated > 0; });
  ASSERT_GT(calculated, 0);
  EXPECT_TRUE(editor.LaidOutToEnd());
  Settle();
  const int pages = editor.Pages();
  // The bound is well below the expected 40 or so pages, as fonts and their line heights differ
  // between machines.
  EXPECT_GE(pages, 20);
  EXPECT_EQ(editor.PageCount(), pages);
  EXPECT_EQ(Popis.sbPanel[0]->text(), QStringLiteral("Stránka: %1 z %2").arg(editor.PageNumber()).arg(pages));
  EXPECT_EQ(Popis.sbVertikal->maximum(), editor.verticalScrollBar()->maximum());
  // The range is the text height less one viewport, so the last position shows the end of the text
  // with no empty room under it.
  EXPECT_EQ(editor.verticalScrollBar()->maximum(), editor.TextRect().height() - editor.viewport()->height());
}

TEST_F(PopisStranaTest, CtrlEndWhileALongReportIsLaidOutShowsItsEndOnTheLastPage) {
  TRichEditEx &editor = *Popis.edPopis;
  TFirstPaint paint(editor);
  // Long enough that the rest of its layout cannot end in the same turn of
  // the event loop as the first paint.
  LoadLongReport(editor, 6000);
  RunUntil([&paint] { return paint.Painted; });
  // The test means nothing if the layout is already complete here, so it stops at once in that
  // case.
  ASSERT_FALSE(editor.LaidOutToEnd());
  ASSERT_EQ(editor.textCursor().position(), 0);
  // The event is built by hand because Key sends no modifiers.
  QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
  QApplication::sendEvent(&editor, &end);
  // The document's character count includes the final paragraph separator, so the last caret
  // position is one less.
  EXPECT_EQ(editor.textCursor().position(), editor.document()->characterCount() - 1);
  int calculated = 0;
  QObject::connect(&editor, &TRichEditEx::OnPageCalc, &Popis, [&calculated] { ++calculated; });
  RunUntil([&calculated] { return calculated > 0; });
  Settle();
  // The pages added after the key press lengthen the text below the caret's first place. The view
  // must have followed, leaving the caret visible and the bar at its end.
  EXPECT_TRUE(editor.viewport()->rect().contains(editor.cursorRect().center()));
  EXPECT_EQ(Popis.sbVertikal->value(), Popis.sbVertikal->maximum());
  EXPECT_EQ(Popis.sbVertikal->maximum(), editor.verticalScrollBar()->maximum());
  const int pages = editor.Pages();
  EXPECT_GE(pages, 20);
  // One arg call fills both places marked %1, so this expects the current page to equal the last
  // page.
  EXPECT_EQ(Popis.sbPanel[0]->text(), QStringLiteral("Stránka: %1 z %1").arg(pages));
}

TEST_F(PopisStranaTest, TheScrollBarAndTheStatusCountTheRoomOfTheNotes) {
  // Paragraphs that just fit into the editor, the last one with a long note.
  const auto text = [](int Paragraphs, bool Note) {
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}";
    for (int i = 1; i <= Paragraphs; ++i)
      rtf += "\\pard\\plain\\f0\\fs24 Odstavec " + QByteArray::number(i) + "\\par\n";
    // The note has five short paragraphs in a smaller font, enough to need room that the text
    // alone does not.
    if (Note)
      rtf += "\\pard\\plain\\f0\\fs24 Konec{\\super\\chftn}{\\footnote\\pard\\plain\\f0\\fs20{\\super\\chftn} "
             "Prvn\\'ed\\par\\pard\\plain\\f0\\fs20 druh\\'fd\\par\\pard\\plain\\f0\\fs20 t\\'f8et\\'ed\\par"
             "\\pard\\plain\\f0\\fs20 \\'e8tvrt\\'fd\\par\\pard\\plain\\f0\\fs20 p\\'e1t\\'fd \\'f8\\'e1dek}\\par\n";
    return rtf + "}";
  };
  TRichEditEx &editor = *Popis.edPopis;
  int paragraphs = 1;
  // The loop stops at the first count where two more paragraphs no longer fit. If 20 lines fit, 18
  // + 2 passes and 19 + 2 fails, so it ends with 19; these and the "Konec" paragraph make exactly
  // 20 lines.
  for (;; ++paragraphs) {
    ASSERT_TRUE(ReadRtf(text(paragraphs + 2, false), *editor.document()));
    Settle();
    if (editor.TextRect().bottom() >= editor.viewport()->height())
      break;
  }
  ASSERT_TRUE(ReadRtf(text(paragraphs, true), *editor.document()));
  editor.PageCount();
  Settle();
  ASSERT_LT(editor.TextRect().bottom(), editor.viewport()->height()); // the text alone fits
  // With the text itself inside the viewport, the scroll range checked next can come only from the
  // note.
  ASSERT_TRUE(editor.ShowsNotes());
  EXPECT_FALSE(Popis.sbVertikal->isHidden());
  EXPECT_GT(editor.verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(Popis.sbVertikal->maximum(), editor.verticalScrollBar()->maximum());
  Popis.sbVertikal->setValue(Popis.sbVertikal->maximum());
  EXPECT_EQ(editor.verticalScrollBar()->value(), editor.verticalScrollBar()->maximum());
  QTextCursor end(editor.document());
  end.movePosition(QTextCursor::End);
  editor.setTextCursor(end);
  Popis.UpdateCursorPos();
  EXPECT_EQ(Popis.sbPanel[0]->text(), QStringLiteral("Stránka: 1 z 1"));
  // The lines of the note are not counted: the last line is the "Konec" paragraph, one after the
  // numbered ones.
  EXPECT_EQ(Popis.sbPanel[1]->text(), QStringLiteral("Řádek: %1 z %1").arg(paragraphs + 1));
}

TEST_F(PopisStranaTest, TheStatusShowsZeroAfterClearAndThenThePageAndLineOfTheCaret) {
  Popis.Clear();
  EXPECT_EQ(Popis.sbPanel[0]->text(), QStringLiteral("Stránka: 0 z 0"));
  EXPECT_EQ(Popis.sbPanel[1]->text(), QStringLiteral("Řádek: 0 z 0"));
  // The closing line feed leaves an empty third paragraph, and the caret is put there before the
  // page break is set.
  Popis.edPopis->setPlainText(QStringLiteral("první\ndruhý\n"));
  QTextCursor cursor(Popis.edPopis->document());
  cursor.movePosition(QTextCursor::End);
  Popis.edPopis->setTextCursor(cursor);
  Popis.edPopis->SetPageBreak(true);
  // The break is made through the editor, so this cursor is sent to the end again to write behind
  // it.
  cursor.movePosition(QTextCursor::End);
  cursor.insertText(QStringLiteral("třetí"));
  Popis.edPopis->setTextCursor(cursor);
  Popis.edPopis->PageCount();
  Popis.UpdateCursorPos();
  EXPECT_EQ(Popis.sbPanel[0]->text(), QStringLiteral("Stránka: 2 z 2"));
  // Lines are counted through the whole document and do not start again on the second page.
  EXPECT_EQ(Popis.sbPanel[1]->text(), QStringLiteral("Řádek: 4 z 4"));
}

TEST_F(PopisStranaTest, PageCountFieldsAndTypedMacrosShowTheCountOnlyWhereTheFrameKeepsThem) {
  // The field shows 7 while the text has one page, so an update can't go unnoticed.
  TextWithField(QStringLiteral("7"));
  QTextCursor end(Popis.edPopis->document());
  end.movePosition(QTextCursor::End);
  end.insertText(QStringLiteral(" a <%PocetStran%>"));
  Popis.AktualizujPocetStran();
  EXPECT_EQ(Fields(), QStringLiteral("7"));
  // Until this flag is set, the update leaves both the field and the typed macro as they are.
  Popis.DynamickaMakra = true;
  Popis.AktualizujPocetStran();
  // The old field now shows 1, and the macro has become a second field with the same count.
  EXPECT_EQ(Fields(), QStringLiteral("1,1"));
  EXPECT_EQ(Popis.edPopis->toPlainText(), QStringLiteral("Stran: 1 konec a 1"));
  // The written fields are real fields of the RTF.
  EXPECT_EQ(WriteRtf(*Popis.edPopis->document()).count("NUMPAGES"), 2);
}

TEST_F(PopisStranaTest, BackspaceOrDeleteRemovesAWholeFieldAndTypingIntoItIsRefused) {
  TextWithField(QStringLiteral("12"));
  QTextCursor cursor(Popis.edPopis->document());
  cursor.setPosition(8); // between the digits
  Popis.edPopis->setTextCursor(cursor);
  Key(Qt::Key_5, QStringLiteral("5"));
  EXPECT_EQ(Popis.edPopis->toPlainText(), QStringLiteral("Stran: 12 konec"));
  // A refused key leaves the text alone and gives one error sound.
  EXPECT_EQ(Ui.ErrorSounds, 1);
  // Typing right after the field writes plain text, not more of the field.
  cursor.setPosition(9);
  Popis.edPopis->setTextCursor(cursor);
  Key(Qt::Key_X, QStringLiteral("x"));
  EXPECT_EQ(Popis.edPopis->toPlainText(), QStringLiteral("Stran: 12x konec"));
  EXPECT_EQ(Fields(), QStringLiteral("12"));
  // Formatting the field keeps it.
  cursor.setPosition(7);
  // The selection from 7 to 9 covers exactly the field's two digits.
  cursor.setPosition(9, QTextCursor::KeepAnchor);
  Popis.edPopis->setTextCursor(cursor);
  // A real click toggles the button before its handler runs; calling the handler directly needs
  // the state set first.
  Popis.tbTucnePismo->setChecked(true);
  Popis.StylPismaClick(Popis.tbTucnePismo);
  EXPECT_EQ(Fields(), QStringLiteral("12"));
  cursor.setPosition(9);
  Popis.edPopis->setTextCursor(cursor);
  Key(Qt::Key_Backspace);
  // One Backspace from position 9 removes both digits, and the caret ends at 7, where the field
  // began.
  EXPECT_EQ(Popis.edPopis->toPlainText(), QStringLiteral("Stran: x konec"));
  EXPECT_EQ(Fields(), QString());
  EXPECT_EQ(Popis.edPopis->textCursor().position(), 7);

  Popis.edPopis->clear();
  TextWithField(QStringLiteral("3"));
  // The field now starts at 7 again, so Delete meets it from the front, as Backspace met it from
  // behind.
  cursor.setPosition(7);
  Popis.edPopis->setTextCursor(cursor);
  Key(Qt::Key_Delete);
  EXPECT_EQ(Popis.edPopis->toPlainText(), QStringLiteral("Stran:  konec"));
  // Ordinary keys elsewhere are the editor's.
  Key(Qt::Key_Delete);
  EXPECT_EQ(Popis.edPopis->toPlainText(), QStringLiteral("Stran: konec"));
}

} // namespace
