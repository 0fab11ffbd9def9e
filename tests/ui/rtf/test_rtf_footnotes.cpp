// Footnotes read from RTF as word processors write them, kept on their marks
// through copies and written back as footnotes.

#include "ui/rtf/uRtf.h"

#include "tests/ui/rtf/RtfTestSupport.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFragment>
#include <QTextTable>

#include <memory>

namespace {

// Wraps a body in a code page 1250 header, so \'e1 in a test is á and \'9a is š. \f0 is Arial and
// the default font. The colour table opens with an empty entry, which makes red number 1 (\cf1).
QByteArray Doc(const QByteArray &body) {
  return "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}"
         "{\\f1\\froman\\fcharset238 Times New Roman;}}"
         "{\\colortbl;\\red255\\green0\\blue0;}" +
         body + "}";
}

// A refused read is reported through EXPECT_TRUE, yet the document still goes back to the caller,
// so the test continues with whatever is in it. The pointer is there because a QTextDocument can
// be neither copied nor moved.
std::unique_ptr<QTextDocument> Read(const QByteArray &rtf) {
  auto doc = std::make_unique<QTextDocument>();
  EXPECT_TRUE(ReadRtf(rtf, *doc));
  return doc;
}

// Each note as "mark: text", in document order.
QStringList Notes(const QTextDocument &doc) {
  QStringList r;
  // m.Text is RTF in its own right, so each note goes through ReadRtf again to get its plain text.
  // The mark is joined on here from m.Mark.
  for (const TFootnoteMark &m : FootnoteMarks(doc)) {
    QTextDocument note;
    ReadRtf(m.Text, note);
    r << m.Mark + ": " + note.toPlainText();
  }
  return r;
}

// The runs of a note's text that differ from plain 10 pt text, as "text:formats".
QStringList NoteFormats(const TFootnoteMark &mark) {
  QTextDocument note;
  ReadRtf(mark.Text, note);
  QStringList r;
  for (QTextBlock b = note.begin(); b.isValid(); b = b.next())
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      // Formats are appended in a fixed order: b, i, size, colour, times. A red italic run in
      // Times New Roman at 10 pt therefore gives exactly "i#ff0000times".
      const QTextCharFormat f = it.fragment().charFormat();
      QString formats;
      if (f.fontWeight() >= QFont::DemiBold)
        formats += "b";
      if (f.fontItalic())
        formats += "i";
      // 10 pt is what \fs20 gives, since \fs counts half points. A run in \fs18 adds "9pt".
      if (f.fontPointSize() != 10)
        formats += QString::number(f.fontPointSize()) + "pt";
      // A format without a text colour has a NoBrush foreground. Unset colour and explicit black
      // both add nothing.
      if (f.foreground().style() != Qt::NoBrush && f.foreground().color() != Qt::black)
        formats += f.foreground().color().name();
      // value(0) gives an empty string when the run names no family, so only Times New Roman as
      // the first family counts.
      if (f.fontFamilies().toStringList().value(0) == "Times New Roman")
        formats += "times";
      // Plain runs are left out, so the result lists only what a note sets apart from its
      // surroundings.
      if (!formats.isEmpty())
        r << it.fragment().text() + ":" + formats;
    }
  return r;
}

// One table row serves both the reading test and the round trip, which expect the same Text and
// Notes.
struct TNoteCase {
  const char *Name;
  QByteArray Body;
  QString Text; // of the body
  QStringList Notes;
};

// The marks are characters of the body, so Text contains them: "Cena" with its first note is
// "Cena1". \chftn counts up from 1, and a mark typed by hand, such as *, uses no number, so the
// \chftn after it is still 1.
const TNoteCase kWordProcessorNotes[] = {
    {"Word: a character style on the mark, the note's paragraph with its own style",
     "\\pard\\plain\\s0\\f0\\fs24 Cena{\\cs15\\super\\chftn}{\\footnote \\pard\\plain \\s16\\f0\\fs20 "
     "{\\cs15\\super\\chftn }{ Podle vyhl\\'e1\\'9aky.}} plat\\'ed.\\par",
     "Cena1 platí.",
     {"1: Podle vyhlášky."}},
    {"LibreOffice: an ignorable destination that repeats the number first",
     "\\pard\\plain\\f0\\fs24 A{\\super \\chftn}{\\*\\footnote \\chftn \\pard\\plain \\s20\\ql\\fs20 "
     "{\\super \\chftn} Prvn\\'ed.} B{\\super \\chftn}{\\*\\footnote \\chftn \\pard\\plain \\fs20 Druh\\'e1.}\\par",
     "A1 B2",
     {"1: První.", "2: Druhá."}},
    {"the note inside the mark's group",
     "\\pard\\plain\\f0\\fs24 A{\\super\\chftn{\\*\\footnote\\chftn\\pard\\plain\\fs20 Uvnit\\'f8.}} b\\par",
     "A1 b",
     {"1: Uvnitř."}},
    {"a mark of its own does not take a number",
     "\\pard\\plain\\f0\\fs24 A{\\super *}{\\footnote\\pard\\plain\\fs20{\\super *} Hv\\'eczdi\\'e8ka.} "
     "B{\\super\\chftn}{\\footnote\\pard\\plain\\fs20{\\super\\chftn} \\'c8\\'edslo.}\\par",
     "A* B1",
     {"*: Hvězdička.", "1: Číslo."}},
    {"an endnote reads as a note",
     "\\pard\\plain\\f0\\fs24 A{\\super\\chftn}{\\footnote\\ftnalt\\pard\\plain\\fs20{\\super\\chftn} Konec.}\\par",
     "A1",
     {"1: Konec."}},
    {"a note without a mark gets a number",
     "\\pard\\plain\\f0\\fs24 Text{\\footnote\\pard\\plain\\fs20 Bez zna\\'e8ky.} dal\\'9a\\'ed\\par",
     "Text1 další",
     {"1: Bez značky."}},
    {"a note of two paragraphs",
     "\\pard\\plain\\f0\\fs24 A{\\super\\chftn}{\\footnote\\pard\\plain\\fs20{\\super\\chftn} Jedna.\\par "
     "\\pard\\plain\\fs20 Dv\\'ec.}\\par",
     "A1",
     {"1: Jedna.\nDvě."}},
};

TEST(RtfFootnotes, ReadsNotesAsWordProcessorsWriteThem) {
  for (const TNoteCase &c : kWordProcessorNotes) {
    SCOPED_TRACE(c.Name);
    const auto doc = Read(Doc(c.Body));
    EXPECT_EQ(doc->toPlainText(), c.Text);
    EXPECT_EQ(Notes(*doc), c.Notes);
    for (const TFootnoteMark &m : FootnoteMarks(*doc)) {
      QTextCursor at(doc.get());
      // charFormat() describes the character before the cursor, so the cursor has to stand one
      // past the mark's start to see the mark's own format.
      at.setPosition(m.Position + 1);
      EXPECT_EQ(at.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript) << m.Mark.toStdString();
    }
  }
}

TEST(RtfFootnotes, KeepsNotesThroughWritingAndReadingAgain) {
  for (const TNoteCase &c : kWordProcessorNotes) {
    SCOPED_TRACE(c.Name);
    const auto doc = Read(Doc(c.Body));
    const QByteArray written = WriteRtf(*doc);
    const auto back = Read(written);
    // Compared with the same text as after the first reading: a writer that stored the number as
    // text beside \chftn would show up here as a doubled mark.
    EXPECT_EQ(back->toPlainText(), c.Text) << written.toStdString();
    EXPECT_EQ(Notes(*back), c.Notes) << written.toStdString();
  }
}

TEST(RtfFootnotes, WritesRealFootnotesWithTheNotesFormats) {
  // The first note is an endnote (\ftnalt) and has a bold run and a red italic one in \f1. The
  // second is an ordinary footnote, all in 9 pt.
  const auto doc = Read(Doc("\\pard\\plain\\f0\\fs24 Cena{\\super\\chftn}{\\footnote\\ftnalt\\pard\\plain\\f0\\fs20"
                            "{\\super\\chftn} Viz {\\b tu\\'e8n\\'e9}, {\\i\\cf1 \\f1 kurz\\'edva}.}"
                            " a {\\super\\chftn}{\\footnote\\pard\\plain\\f0\\fs18{\\super\\chftn} Druh\\'e1.}\\par"));
  const auto marks = FootnoteMarks(*doc);
  // Fatal on purpose, because marks[0] is used below.
  ASSERT_EQ(marks.size(), 2u);
  // "Viz ", the comma and the full stop are plain 10 pt, so NoteFormats() leaves them out and two
  // runs remain.
  const QStringList formats = {"tučné:b", "kurzíva:i#ff0000times"};
  EXPECT_EQ(NoteFormats(marks[0]), formats);

  const QByteArray written = WriteRtf(*doc);
  // The mark, then the note with its mark again, as word processors number it.
  EXPECT_EQ(written.count("\\chftn"), 4) << written.toStdString();
  // \ftnalt has to follow \footnote for the first note only. The next check looks for the second
  // note, where \pard comes directly after \footnote.
  EXPECT_TRUE(written.contains("\\super\\chftn}{\\footnote\\ftnalt\\pard")) << written.toStdString();
  EXPECT_TRUE(written.contains("\\super\\chftn}{\\footnote\\pard")) << written.toStdString();
  // The note's fonts and colours are in the document's tables.
  EXPECT_TRUE(written.contains("Times New Roman;")) << written.toStdString();
  EXPECT_TRUE(written.contains("\\red255\\green0\\blue0;")) << written.toStdString();

  const auto back = Read(written);
  const auto backMarks = FootnoteMarks(*back);
  ASSERT_EQ(backMarks.size(), 2u);
  EXPECT_EQ(NoteFormats(backMarks[0]), formats);
  // \fs18 is 9 pt and covers the whole note, hence one run with the size alone.
  EXPECT_EQ(NoteFormats(backMarks[1]), QStringList{"Druhá.:9pt"});
  QTextCursor at(back.get());
  at.setPosition(backMarks[0].Position + 1);
  // The endnote flag is a property of the mark's character format. Only the first mark may have it
  // after the round trip.
  EXPECT_TRUE(at.charFormat().boolProperty(rpFootnoteEndnote));
  at.setPosition(backMarks[1].Position + 1);
  EXPECT_FALSE(at.charFormat().boolProperty(rpFootnoteEndnote));
}

TEST(RtfFootnotes, NotesTravelWithClonesFragmentsAndSelections) {
  const auto doc =
      Read(Doc("\\pard\\plain\\f0\\fs24 Prvn\\'ed{\\super\\chftn}{\\footnote\\pard\\plain\\fs20 A.}\\par"
               "\\pard\\plain\\f0\\fs24 Druh\\'fd{\\super\\chftn}{\\footnote\\pard\\plain\\fs20 B.}\\par"));
  // clone() without a parent hands the new document to the caller, so the pointer deletes it.
  const std::unique_ptr<QTextDocument> clone(doc->clone());
  EXPECT_EQ(Notes(*clone), Notes(*doc));

  // The second paragraph copied alone: its note comes along, numbered anew when asked.
  QTextCursor second(doc->lastBlock());
  // Selects the last paragraph from its start to its end, with the mark but without the paragraph
  // break before it.
  second.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  QTextDocument pasted;
  QTextCursor(&pasted).insertFragment(second.selection());
  // Inserting a fragment keeps the number the mark had in its source, here 2, until
  // RenumberFootnotes() is called.
  EXPECT_EQ(Notes(pasted), QStringList{"2: B."});
  // The result is true because a mark changed, from 2 to 1.
  EXPECT_TRUE(RenumberFootnotes(pasted));
  EXPECT_EQ(Notes(pasted), QStringList{"1: B."});

  // The way through RTF needs no RenumberFootnotes(): the selection reads back with its note
  // already numbered 1.
  const auto fromSelection = Read(WriteRtfSelection(second));
  EXPECT_EQ(Notes(*fromSelection), QStringList{"1: B."});
}

TEST(RtfFootnotes, RenumbersAutomaticMarksInDocumentOrder) {
  const auto doc = Read(Doc("\\pard\\plain\\f0\\fs24 a{\\super\\chftn}{\\footnote\\pard\\plain A.}"
                            " b{\\super *}{\\footnote\\pard\\plain{\\super *} B.}"
                            " c{\\super\\chftn}{\\footnote\\pard\\plain C.}"
                            " d{\\super\\chftn}{\\footnote\\pard\\plain D.}\\par"));
  EXPECT_EQ(doc->toPlainText(), "a1 b* c2 d3");
  // False means that the marks were in order and nothing was changed.
  EXPECT_FALSE(RenumberFootnotes(*doc));

  // The first note deleted: the others move up, the own mark stays.
  const auto marks = FootnoteMarks(*doc);
  QTextCursor cursor(doc.get());
  cursor.setPosition(marks[0].Position);
  // Position and Length span exactly the mark's characters. Deleting them deletes the note as
  // well, as the list of notes below shows.
  cursor.setPosition(marks[0].Position + marks[0].Length, QTextCursor::KeepAnchor);
  cursor.removeSelectedText();
  EXPECT_TRUE(RenumberFootnotes(*doc));
  EXPECT_EQ(doc->toPlainText(), "a b* c1 d2");
  // The extra parentheses stop the macro from taking the commas inside the braces as its own.
  EXPECT_EQ(Notes(*doc), (QStringList{"*: B.", "1: C.", "2: D."}));
  // The numbers keep the marks' formats.
  for (const TFootnoteMark &m : FootnoteMarks(*doc)) {
    QTextCursor at(doc.get());
    at.setPosition(m.Position + 1);
    EXPECT_EQ(at.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
  }
}

TEST(RtfFootnotes, ShowsTheMarkBeforeTheNotesText) {
  const auto doc =
      Read(Doc("\\pard\\plain\\f0\\fs24 a{\\super\\chftn}{\\footnote\\pard\\plain\\fs20 {\\b Pozor}.}\\par"));
  const auto marks = FootnoteMarks(*doc);
  ASSERT_EQ(marks.size(), 1u);
  // The shown document puts the mark and a space before the text, so in "1 Pozor." the mark is
  // character 0 and the bold word starts at character 2.
  const auto note = FootnoteDocument(marks[0]);
  EXPECT_EQ(note->toPlainText(), "1 Pozor.");
  QTextCursor at(note.get());
  at.setPosition(1);
  EXPECT_EQ(at.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
  // The mark takes the note's 10 pt (\fs20), not the 12 pt of the body.
  EXPECT_EQ(at.charFormat().fontPointSize(), 10);
  // Position 4 looks at character 3, the "o" inside the bold word.
  at.setPosition(4);
  EXPECT_GE(at.charFormat().fontWeight(), QFont::Bold);
}

TEST(RtfFootnotes, ReadsHostileNotesWithinLimits) {
  struct TCase {
    const char *Name;
    QByteArray Rtf;
    QString Text;
    QStringList Notes;
  };
  // The order matters: the table cell case is read again by its index after the loop. In the first
  // case the inner \chftn leaves nothing either, so the outer note reads "Vnější konec." with no
  // stray number.
  const TCase cases[] = {
      {"a note in a note is skipped with its text",
       Doc("\\pard A{\\super\\chftn}{\\footnote\\pard\\plain "
           "Vn\\'ecj\\'9a\\'ed{\\super\\chftn}{\\footnote\\pard\\plain "
           "Vnit\\'f8n\\'ed.} konec.} B\\par"),
       "A1 B",
       {"1: Vnější konec."}},
      {"a note in the header is no note",
       Doc("{\\header\\pard H{\\super\\chftn}{\\footnote\\pard\\plain V z\\'e1hlav\\'ed.}\\par}\\pard T\\par"),
       "T",
       {}},
      {"a note in a table cell",
       Doc("\\trowd\\cellx3000\\cellx6000\\pard\\intbl A{\\super\\chftn}{\\footnote\\pard\\plain V bu\\'f2ce.}\\cell "
           "B\\cell\\row\\pard Za\\par"),
       "",
       {"1: V buňce."}},
      {"an unclosed note ends with the document",
       "{\\rtf1\\ansi\\pard A{\\super\\chftn}{\\footnote\\pard\\plain Neukon",
       "A1",
       {"1: Neukon"}},
      {"a note that is a picture's or field's text is skipped",
       Doc("\\pard A{\\field{\\*\\fldinst PAGE{\\footnote X.}}{\\fldrslt 1}} B\\par"),
       "A1 B",
       {}},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const auto doc = Read(c.Rtf);
    // An empty Text means that the body is not compared, as in the table cell case.
    if (!c.Text.isEmpty()) {
      EXPECT_EQ(doc->toPlainText(), c.Text);
    }
    EXPECT_EQ(Notes(*doc), c.Notes);
    // Whatever was read writes and reads again to the same notes.
    EXPECT_EQ(Notes(*Read(WriteRtf(*doc))), c.Notes);
  }

  // Table cell: the mark stays in its cell.
  const auto inCell = Read(cases[2].Rtf);
  QTextCursor cell(inCell.get());
  cell.setPosition(FootnoteMarks(*inCell).at(0).Position);
  // currentTable() is null outside a table, and the next line dereferences it.
  ASSERT_NE(cell.currentTable(), nullptr);
  EXPECT_EQ(cell.currentTable()->cellAt(cell).column(), 0);

  // Past the limit notes are skipped, and a huge note keeps its beginning only.
  QByteArray many = "{\\rtf1\\ansi\\pard ";
  // 1200 notes are 200 more than the 1000 that are kept.
  for (int i = 0; i < 1200; ++i)
    many += "x{\\super\\chftn}{\\footnote\\pard\\plain n.}";
  many += "\\par}";
  EXPECT_EQ(FootnoteMarks(*Read(many)).size(), 1000u);
  // 2 << 20 is 2097152 bytes of text, well over the 256 << 10 = 262144 bytes a stored note may
  // take. The bold group behind it lies past the cut.
  const QByteArray huge =
      "{\\rtf1\\ansi\\pard x{\\super\\chftn}{\\footnote\\pard\\plain " + QByteArray(2 << 20, 'n') + "{\\b bold}}\\par}";
  const auto big = Read(huge);
  const auto bigMarks = FootnoteMarks(*big);
  ASSERT_EQ(bigMarks.size(), 1u);
  EXPECT_LE(bigMarks[0].Text.size(), qsizetype(256) << 10);
  // The shortened note must still be RTF that can be read, so its start is checked through the
  // reader.
  EXPECT_TRUE(Notes(*big).at(0).startsWith("1: nnnn"));
}

} // namespace
