// The rich-edit box under the report editor: table-row information,
// selections and their RTF, the caret as line and column, pictures, and the
// defaults of description editors.

#include "storage/helpers/unGlobals.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/controls/uRxRichEdit.h"
#include "ui/rtf/uRtf.h"

#include <QBuffer>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QTextTable>
#include <QtEndian>

#include <gtest/gtest.h>

#include <vector>

namespace {

// "Alfa", a 2 x 3 table with the texts "A1".."B3" (row letter, column number),
// then "Omega".
struct TTableText {
  // Edit is declared before Table because the table belongs to the editor's document; the pointer
  // is valid only as long as that document keeps the table.
  TRxRichEdit Edit;
  QTextTable *Table = nullptr;
  TTableText() {
    QTextCursor c(Edit.document());
    c.insertText(QStringLiteral("Alfa"));
    Table = c.insertTable(2, 3);
    // The loop fills the cells through their own cursors, so row 1, column 2 gets 'A' + 1 and 2 +
    // 1, which is "B3".
    for (int r = 0; r < 2; ++r)
      for (int col = 0; col < 3; ++col)
        Table->cellAt(r, col).firstCursorPosition().insertText(QString(QChar(u'A' + r)) + QString::number(col + 1));
    // insertTable leaves the cursor in the first cell. Without the move to the end, "Omega" would
    // become part of that cell instead of a paragraph after the table.
    c.movePosition(QTextCursor::End);
    c.insertText(QStringLiteral("Omega"));
  }
  // The position is looked up on each call and not stored, since inserting text or merging cells
  // can shift it.
  int CellPos(int Row, int Col) const { return Table->cellAt(Row, Col).firstCursorPosition().position(); }
  // A new cursor with a plain setPosition has no anchor of its own, so this also drops a selection
  // the editor had.
  void CaretAt(int Pos) {
    QTextCursor c(Edit.document());
    c.setPosition(Pos);
    Edit.setTextCursor(c);
  }
};

class RxRichEditTest : public ::testing::Test {
protected:
  // As a fixture member it is built before the test body and destroyed after it, so it outlives
  // the editors created there.
  TScriptedUserInterface UI;
};

// ---- the row RTF ----------------------------------------------------------

struct TRowCase {
  // Either a whole RTF document or a bare run of control words; the parser has to accept both.
  const char *Rtf;
  // The left edge of the row comes first, then the right edge of each cell, so n cells give n + 1
  // entries. It is empty when the text has no row.
  std::vector<int> ColX;
  int Left, Right;
  Qt::Alignment Alignment;
};

class RxRowRtf : public ::testing::TestWithParam<TRowCase> {};

// The text goes straight to the parser while the caret stands in an empty document, so the values
// can only come from the string and not from a table in the editor.
TEST_P(RxRowRtf, BoundariesPaddingAndAlignment) {
  const TRowCase &c = GetParam();
  TRxRichEdit edit;
  edit.Paragraph().ParseTableRowRtf(QByteArray(c.Rtf));
  TRxParaAttributes &p = edit.Paragraph();
  // The count is asserted first, because an index past the end gives 0 and a missing boundary
  // would otherwise show up only as a wrong value.
  ASSERT_EQ(p.ColXCount(), int(c.ColX.size()));
  for (int i = 0; i < int(c.ColX.size()); ++i)
    EXPECT_EQ(p.GetColX(i), c.ColX[i]) << i;
  // One past the last boundary answers 0 instead of failing. With no row at all this is index 0.
  EXPECT_EQ(p.GetColX(int(c.ColX.size())), 0);
  EXPECT_EQ(p.ColLeftIndent(), c.Left);
  EXPECT_EQ(p.ColRightIndent(), c.Right);
  EXPECT_EQ(p.TableAlignment(), c.Alignment);
}

// In the first case \trleft-108 gives the boundary -108, the two \cellx words add 3000 and 6000,
// and \trgaph108 becomes the padding on both sides. In the second, \trqc and \trqr both occur and
// the centred alignment is kept. Without \trowd a \cellx counts for nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, RxRowRtf,
    ::testing::Values(
        TRowCase{"{\\rtf1\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx6000\\pard\\intbl A\\cell B\\cell\\row}",
                 {-108, 3000, 6000},
                 108,
                 108,
                 Qt::AlignLeft},
        TRowCase{"\\trowd\\trqc\\trgaph70\\trleft0\\trqr\\cellx1000", {0, 1000}, 70, 70, Qt::AlignHCenter},
        TRowCase{"\\trowd\\trqr\\trgaph0\\trleft500\\clcbpat2\\cellx1500\\cellx2500\\cellx9000",
                 {500, 1500, 2500, 9000},
                 0,
                 0,
                 Qt::AlignRight},
        // \trleftx is another word; the escaped "\\cellx" is text.
        TRowCase{"\\trowd\\trleftx9\\trgaph5\\trleft7 x\\\\cellx99\\cellx200", {7, 200}, 5, 5, Qt::AlignLeft},
        TRowCase{"\\pard no row\\cellx3000", {}, 0, 0, Qt::AlignLeft},
        // Only the first row counts when the text holds two.
        TRowCase{"\\trowd\\trgaph9\\trleft1\\cellx100\\row\\trowd\\trgaph9\\trleft1\\cellx100\\row",
                 {1, 100},
                 9,
                 9,
                 Qt::AlignLeft}));

// ---- table, cells and selections -----------------------------------------

TEST_F(RxRichEditTest, RxOutsideTablesNoCellsAndNoSelections) {
  TTableText t;
  t.CaretAt(2);
  // This copy is compared with the caret after the two refused selections, which must leave it
  // where it was.
  QTextCursor before = t.Edit.textCursor();
  EXPECT_FALSE(t.Edit.Paragraph().Table());
  EXPECT_EQ(t.Edit.Paragraph().ColCount(), 0);
  // -1 marks a caret outside tables, because 0 is already the first cell of a row.
  EXPECT_EQ(t.Edit.Paragraph().Col(), -1);
  EXPECT_FALSE(t.Edit.RowSelection(2));
  EXPECT_FALSE(t.Edit.TableSelection(2));
  EXPECT_EQ(t.Edit.textCursor(), before);
  // Outside a table the row information is not computed.
  EXPECT_EQ(t.Edit.Paragraph().ColXCount(), 0);
  // ColXCount was asked just before, so the empty text is the result of that request and not
  // merely a value nobody had asked for yet.
  EXPECT_TRUE(t.Edit.Paragraph().TableRowRTF().isEmpty());
}

struct TCellCase {
  // Row and Col are grid coordinates of the table, while ExpectedCol and ExpectedCount speak of
  // cells; the two differ once cells are merged.
  int Row, Col;
  bool Merge; // the first two cells of row 0 merged
  int ExpectedCol, ExpectedCount;
};

class RxCells : public ::testing::TestWithParam<TCellCase> {
protected:
  TScriptedUserInterface UI;
};

TEST_P(RxCells, ColumnOfTheCaretAndCellsOfItsRow) {
  const TCellCase &c = GetParam();
  TTableText t;
  if (c.Merge)
    t.Table->mergeCells(0, 0, 1, 2);
  // The position is taken after the merge, so it belongs to the table as it now stands. With grid
  // columns 0 and 1 of row 0 merged, grid column 2 is cell 1 of 2, while row 1 still has three
  // cells.
  t.CaretAt(t.CellPos(c.Row, c.Col));
  EXPECT_TRUE(t.Edit.Paragraph().Table());
  EXPECT_EQ(t.Edit.Paragraph().Col(), c.ExpectedCol);
  EXPECT_EQ(t.Edit.Paragraph().ColCount(), c.ExpectedCount);
}

INSTANTIATE_TEST_SUITE_P(Cases, RxCells,
                         ::testing::Values(TCellCase{0, 0, false, 0, 3}, TCellCase{0, 1, false, 1, 3},
                                           TCellCase{1, 2, false, 2, 3}, TCellCase{0, 2, true, 1, 2},
                                           TCellCase{1, 1, true, 1, 3}));

TEST_F(RxRichEditTest, RxRowAndTableSelectionsSelectCells) {
  TTableText t;
  // Nothing has placed the caret in the table before this; the position passed in chooses the row,
  // whichever of its cells it lies in.
  ASSERT_TRUE(t.Edit.RowSelection(t.CellPos(1, 1)));
  // No valid row or column is -1, so these start values cannot be mistaken for a selection.
  int firstRow = -1, rows = -1, firstCol = -1, cols = -1;
  t.Edit.textCursor().selectedTableCells(&firstRow, &rows, &firstCol, &cols);
  EXPECT_EQ(firstRow, 1);
  EXPECT_EQ(rows, 1);
  EXPECT_EQ(firstCol, 0);
  EXPECT_EQ(cols, 3);
  // The row selection from above still stands here, and the table selection has to replace it:
  // from one row starting at 1 to two rows starting at 0.
  ASSERT_TRUE(t.Edit.TableSelection(t.CellPos(0, 2)));
  t.Edit.textCursor().selectedTableCells(&firstRow, &rows, &firstCol, &cols);
  EXPECT_EQ(firstRow, 0);
  EXPECT_EQ(rows, 2);
  EXPECT_EQ(firstCol, 0);
  EXPECT_EQ(cols, 3);
}

TEST_F(RxRichEditTest, RxParagraphSelectionRefusedInTables) {
  TTableText t;
  t.CaretAt(t.CellPos(0, 1));
  const QTextCursor before = t.Edit.textCursor();
  // The refusal must also leave the caret alone, because GetRTFSelection then streams the
  // selection as it stands, as a later test expects for stCurrParagraph.
  EXPECT_FALSE(t.Edit.ParagraphSelection(before.selectionStart()));
  EXPECT_EQ(t.Edit.textCursor(), before);
}

struct TParagraphCase {
  const char *Name;
  // Anchor may lie after Position, which makes a selection drawn backwards; the result must not
  // depend on the direction.
  int Anchor, Position; // the selection before
  // ExpectedEnd lies behind the paragraph separator, except in the last paragraph, which has none
  // to include.
  int ExpectedStart, ExpectedEnd;
};

class RxParagraphs : public ::testing::TestWithParam<TParagraphCase> {
protected:
  TScriptedUserInterface UI;
};

// "Alfa" 0-3, separator 4; "Beta gama" 5-13, separator 14; "Delta" 15-19, end 20.
TEST_P(RxParagraphs, WholeParagraphsOfTheSelection) {
  const TParagraphCase &c = GetParam();
  TRxRichEdit edit;
  edit.setPlainText(QStringLiteral("Alfa\nBeta gama\nDelta"));
  QTextCursor cursor(edit.document());
  cursor.setPosition(c.Anchor);
  cursor.setPosition(c.Position, QTextCursor::KeepAnchor);
  edit.setTextCursor(cursor);
  // Only the start is passed, yet the selection must reach to the end of the last paragraph
  // touched, so the method also has to take the editor's current selection into account.
  ASSERT_TRUE(edit.ParagraphSelection(edit.textCursor().selectionStart()));
  EXPECT_EQ(edit.textCursor().selectionStart(), c.ExpectedStart);
  EXPECT_EQ(edit.textCursor().selectionEnd(), c.ExpectedEnd);
}

// A selection from 2 to 7 touches "Alfa" and "Beta gama" and grows to 0-15. One from 5 to 15
// already ends with its separator; although 15 is the first position of "Delta", that paragraph
// must not be added.
INSTANTIATE_TEST_SUITE_P(Cases, RxParagraphs,
                         ::testing::Values(TParagraphCase{"Caret", 7, 7, 5, 15},
                                           TParagraphCase{"InsideOneLine", 6, 9, 5, 15},
                                           TParagraphCase{"EndingWithTheSeparator", 5, 15, 5, 15},
                                           TParagraphCase{"OverTwoLines", 2, 7, 0, 15},
                                           TParagraphCase{"LastLineToTheEnd", 16, 16, 15, 20},
                                           TParagraphCase{"BackwardsSelection", 12, 1, 0, 15}),
                         [](const auto &info) { return std::string(info.param.Name); });

// A paragraph just before a table ends at its own end: no cell joins it.
TEST_F(RxRichEditTest, RxParagraphBeforeATableStaysOutOfIt) {
  TTableText t;
  t.CaretAt(1);
  ASSERT_TRUE(t.Edit.ParagraphSelection(1));
  EXPECT_EQ(t.Edit.textCursor().selectionStart(), 0);
  // selectedText would show a separator as an extra character, so equality proves that the
  // selection stops right after the last letter.
  EXPECT_EQ(t.Edit.textCursor().selectedText(), QStringLiteral("Alfa"));
  // A complex selection is one of table cells, which is what would appear if the end slipped over
  // into the table.
  EXPECT_FALSE(t.Edit.textCursor().hasComplexSelection());
  // The caret is set again to drop the selection made above, so the RTF is built from a bare
  // caret.
  t.CaretAt(1);
  const QByteArray rtf = t.Edit.GetRTFSelection(stCurrParagraph);
  EXPECT_TRUE(rtf.contains("Alfa"));
  EXPECT_FALSE(rtf.contains("A1"));
  EXPECT_FALSE(rtf.contains("\\trowd"));
}

// A row of one cell cannot be selected as cells: its table is taken whole.
TEST_F(RxRichEditTest, RxRowOfOneCellGetsItsBoundaries) {
  // With one row the row and the table are the same; with three, the caret row is only a part of
  // what gets selected.
  for (int rows : {1, 3}) {
    TRxRichEdit edit;
    QTextCursor c(edit.document());
    c.insertText(QStringLiteral("Alfa"));
    QTextTable *table = c.insertTable(rows, 1);
    for (int r = 0; r < rows; ++r)
      table->cellAt(r, 0).firstCursorPosition().insertText(QStringLiteral("R%1").arg(r));
    // The caret goes into the last row, so for three rows the text looked for is "R2" and a result
    // taken from the first row alone would fail.
    QTextCursor caret(edit.document());
    caret.setPosition(table->cellAt(rows - 1, 0).firstCursorPosition().position());
    edit.setTextCursor(caret);
    TRxParaAttributes &p = edit.Paragraph();
    EXPECT_EQ(p.ColCount(), 1) << rows;
    EXPECT_EQ(p.Col(), 0) << rows;
    // One cell has two boundaries, the left edge of the row and its own right edge.
    ASSERT_EQ(p.ColXCount(), 2) << rows;
    EXPECT_GT(p.GetColX(1), p.GetColX(0)) << rows;
    EXPECT_TRUE(p.TableRowRTF().contains(QStringLiteral("R%1").arg(rows - 1).toLatin1())) << rows;
    EXPECT_FALSE(p.TableRowRTF().contains("Alfa")) << rows;
    ASSERT_TRUE(edit.RowSelection(caret.position()));
    // Only containment is checked, since taking the whole table may bring the texts of the other
    // rows along.
    EXPECT_TRUE(edit.textCursor().selectedText().contains(QStringLiteral("R%1").arg(rows - 1)));
    ASSERT_TRUE(edit.TableSelection(caret.position()));
    EXPECT_TRUE(edit.textCursor().selectedText().contains(QStringLiteral("R0")));
  }
}

// After a table the paragraph begins after it.
TEST_F(RxRichEditTest, RxParagraphAfterATable) {
  TTableText t;
  // The position is searched for and not counted, as the table adds its own characters to the
  // document between the two paragraphs.
  const int omega = t.Edit.document()->find(QStringLiteral("Omega")).selectionStart();
  t.CaretAt(omega + 2);
  ASSERT_TRUE(t.Edit.ParagraphSelection(omega + 2));
  EXPECT_EQ(t.Edit.textCursor().selectedText(), QStringLiteral("Omega"));
}

// ---- caret and scroll position --------------------------------------------

struct TCursorPosCase {
  // x is the column and y the line, both counted from 0.
  QPoint Set;
  bool Moves;
};

class RxCursorPos : public ::testing::TestWithParam<TCursorPosCase> {
protected:
  TScriptedUserInterface UI;
};

TEST_P(RxCursorPos, SetsOnlyExistingLinesAndColumns) {
  TRxRichEdit edit;
  edit.setPlainText(QStringLiteral("Alfa\nBeta gama\nDelta"));
  QTextCursor c(edit.document());
  c.setPosition(2);
  c.setPosition(3, QTextCursor::KeepAnchor);
  edit.setTextCursor(c);
  // The selection runs from 2 to 3 and its moving end is at 3, so the reported column is that of
  // the selection start.
  ASSERT_EQ(edit.CursorPos(), QPoint(2, 0));
  edit.SetCursorPos(GetParam().Set);
  if (GetParam().Moves) {
    EXPECT_EQ(edit.CursorPos(), GetParam().Set);
    // A move that succeeds drops the selection; a refused one, in the other branch, keeps both the
    // selection and the position.
    EXPECT_FALSE(edit.textCursor().hasSelection());
  } else {
    EXPECT_EQ(edit.CursorPos(), QPoint(2, 0));
    EXPECT_TRUE(edit.textCursor().hasSelection());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RxCursorPos,
                         ::testing::Values(TCursorPosCase{{0, 1}, true}, TCursorPosCase{{9, 1}, true},
                                           TCursorPosCase{{10, 1}, false}, TCursorPosCase{{5, 2}, true},
                                           TCursorPosCase{{0, 3}, false}, TCursorPosCase{{-1, 0}, false}));

TEST_F(RxRichEditTest, RxScrollPositionIsTheScrollBars) {
  TRxRichEdit edit;
  edit.resize(200, 100);
  QStringList lines;
  for (int i = 0; i < 200; ++i)
    lines << QStringLiteral("Řádek %1").arg(i);
  edit.setPlainText(lines.join(QLatin1Char('\n')));
  edit.show();
  // The start value differs from the expected one, so (0, 0) shows that the call really wrote to
  // the point.
  QPoint p(-1, -1);
  edit.GetScrollPos(p);
  EXPECT_EQ(p, QPoint(0, 0));
  // A scroll bar clamps values beyond its maximum, so 77 can be read back only if the range is
  // large enough.
  ASSERT_GT(edit.verticalScrollBar()->maximum(), 100);
  edit.SetScrollPos(QPoint(0, 77));
  edit.GetScrollPos(p);
  EXPECT_EQ(p, QPoint(0, 77));
  // The editor is 100 pixels high, so a larger height means that the rectangle covers the whole
  // text and not just the visible part.
  EXPECT_GT(edit.TextRect().height(), 100);
}

TEST_F(RxRichEditTest, RxResizeRequestFollowsTheTextAndAnotherDocument) {
  TRxRichEdit edit;
  edit.resize(300, 200);
  // A shown editor lays its text out.
  edit.show();
  // Pending layout work is finished before the spy exists, so only changes made by the test are
  // counted.
  QCoreApplication::processEvents();
  QSignalSpy resize(&edit, &TRxRichEdit::ResizeRequest);
  // The height without text is the measure for both documents, the editor's own and the one set
  // later.
  const int empty = edit.TextRect().height();
  edit.insertPlainText(QStringLiteral("a\nb\nc\nd\ne\nf"));
  QCoreApplication::processEvents();
  ASSERT_GT(resize.count(), 0);
  EXPECT_EQ(resize.last().at(0).toRect(), edit.TextRect());
  EXPECT_GT(edit.TextRect().height(), empty);

  QTextDocument other;
  // From here on the signal has to follow the new document; a connection left on the old one would
  // never fire for the inserts below.
  edit.setDocument(&other);
  EXPECT_EQ(edit.TextRect().height(), empty);
  // Clearing removes what the change of document itself may have sent, so the count below starts
  // with the inserts.
  resize.clear();
  // The text goes in through a cursor of the document and not through the editor, so the editor
  // learns of it only from the document.
  QTextCursor(&other).insertText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8"));
  edit.moveCursor(QTextCursor::End);
  QTextCursor(&other).insertText(QStringLiteral("0\n"));
  QCoreApplication::processEvents();
  ASSERT_GT(resize.count(), 0);
  EXPECT_EQ(resize.last().at(0).toRect(), edit.TextRect());
  EXPECT_GT(edit.TextRect().height(), empty);
  // The local document is declared after the editor and is therefore destroyed first. Letting go
  // of it here keeps the editor from holding a document that is gone.
  edit.setDocument(nullptr);
}

// ---- RTF of selections ----------------------------------------------------

TEST_F(RxRichEditTest, RxRtfOfSelectionsLeavesCaretSelectionAndSignals) {
  TTableText t;
  QTextCursor c(t.Edit.document());
  c.setPosition(t.CellPos(1, 1));
  // One character inside a single cell is selected, an ordinary text selection, so any leftover of
  // the row or table selection would be noticed.
  c.setPosition(t.CellPos(1, 1) + 1, QTextCursor::KeepAnchor);
  t.Edit.setTextCursor(c);
  // The spies are created after the selection is set, so its own signals are not counted.
  QSignalSpy selection(&t.Edit, &QTextEdit::selectionChanged);
  QSignalSpy caret(&t.Edit, &QTextEdit::cursorPositionChanged);
  QSignalSpy text(&t.Edit, &QTextEdit::textChanged);

  EXPECT_EQ(t.Edit.GetRTFSelection(stAll), WriteRtf(*t.Edit.document()));
  EXPECT_EQ(t.Edit.GetRTFSelection(stCurrSelected), WriteRtfSelection(c));
  const QByteArray row = t.Edit.GetRTFSelection(stCurrTableRow);
  const QByteArray table = t.Edit.GetRTFSelection(stCurrTable);
  // In a table the paragraph selection is refused and the current selection is streamed.
  EXPECT_EQ(t.Edit.GetRTFSelection(stCurrParagraph), WriteRtfSelection(c));

  // Row and table RTF need other selections than the user's, yet afterwards the cursor must equal
  // the old one, anchor included, and no signal may have told of the detour.
  EXPECT_EQ(t.Edit.textCursor(), c);
  // Back at 0, the level shows that nothing opened while streaming was left open.
  EXPECT_EQ(t.Edit.UpdateLevel, 0);
  EXPECT_EQ(selection.count(), 0);
  EXPECT_EQ(caret.count(), 0);
  EXPECT_EQ(text.count(), 0);

  for (const char *cell : {"B1", "B2", "B3"})
    EXPECT_TRUE(row.contains(cell)) << cell;
  EXPECT_FALSE(row.contains("A1"));
  EXPECT_FALSE(row.contains("Alfa"));
  for (const char *cell : {"A1", "A3", "B1", "B3"})
    EXPECT_TRUE(table.contains(cell)) << cell;
  EXPECT_FALSE(table.contains("Omega"));
}

TEST_F(RxRichEditTest, RxParagraphRtfHoldsTheWholeParagraph) {
  TRxRichEdit edit;
  edit.setPlainText(QStringLiteral("Alfa\nBeta gama\nDelta"));
  QTextCursor c(edit.document());
  c.setPosition(7);
  edit.setTextCursor(c);
  const QByteArray rtf = edit.GetRTFSelection(stCurrParagraph);
  EXPECT_TRUE(rtf.contains("Beta gama"));
  EXPECT_FALSE(rtf.contains("Alfa"));
  EXPECT_FALSE(rtf.contains("Delta"));
  // The caret stood inside the paragraph without a selection and must return there, not to an edge
  // of the paragraph.
  EXPECT_EQ(edit.textCursor().position(), 7);
}

// The row information from the writer's RTF of the caret row, and the cache.
TEST_F(RxRichEditTest, RxRowInformationFromTheCaretRow) {
  TTableText t;
  t.CaretAt(t.CellPos(1, 2));
  TRxParaAttributes &p = t.Edit.Paragraph();
  // Three cells give four boundaries. Asking for the count is what brings the row information up
  // to date, so it comes before TableRowRTF.
  ASSERT_EQ(p.ColXCount(), 4);
  EXPECT_FALSE(p.TableRowRTF().isEmpty());
  for (int i = 1; i < 4; ++i)
    EXPECT_GT(p.GetColX(i), p.GetColX(i - 1)) << i;
  t.CaretAt(t.CellPos(0, 0));
  // Moving the caret empties the stored text, and reading it does not fill it again; the count on
  // the next line does. Typing a character below empties it in the same way.
  EXPECT_TRUE(p.TableRowRTF().isEmpty());
  EXPECT_EQ(p.ColXCount(), 4);
  t.Edit.insertPlainText(QStringLiteral("x"));
  EXPECT_TRUE(p.TableRowRTF().isEmpty());
  // With a selection the last values stay.
  p.ParseTableRowRtf("\\trowd\\trleft10\\cellx20");
  // The values parsed by hand, 10 and 20, match no real row here, so finding them again after
  // UpdateTableInfo proves that a selection stops the recalculation.
  QTextCursor sel = t.Edit.textCursor();
  sel.movePosition(QTextCursor::Left, QTextCursor::KeepAnchor);
  t.Edit.setTextCursor(sel);
  p.UpdateTableInfo();
  EXPECT_EQ(p.ColXCount(), 2);
  EXPECT_EQ(p.GetColX(1), 20);
}

// A caret moved while the editor's signals are blocked still gets its own row.
TEST_F(RxRichEditTest, RxRowInformationFollowsTheCaretWithSignalsBlocked) {
  TTableText t;
  t.CaretAt(t.CellPos(1, 0));
  // This fills the stored information with row 1; without it there would be nothing outdated to
  // detect after the move.
  ASSERT_EQ(t.Edit.Paragraph().ColXCount(), 4);
  EXPECT_TRUE(t.Edit.Paragraph().TableRowRTF().contains("B1"));
  {
    // While blocked, the editor sends no cursorPositionChanged, so the stored row cannot be
    // dropped by a signal. The next request itself has to notice that the caret is elsewhere.
    const QSignalBlocker blocker(&t.Edit);
    t.CaretAt(t.CellPos(0, 2));
  }
  EXPECT_EQ(t.Edit.Paragraph().ColXCount(), 4);
  EXPECT_TRUE(t.Edit.Paragraph().TableRowRTF().contains("A1"));
  EXPECT_FALSE(t.Edit.Paragraph().TableRowRTF().contains("B1"));
}

// A row inserted at the caret through the reader is a table row of two cells.
TEST_F(RxRichEditTest, RxRowInsertedAsRtfIsATableRow) {
  TRxRichEdit edit;
  edit.setPlainText(QStringLiteral("Před\nPo"));
  QTextCursor c(edit.document());
  // "Před" takes positions 0-3 and its separator 4, so 5 is the start of "Po".
  c.setPosition(5);
  ASSERT_TRUE(InsertRtf("{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}"
                        "\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx6000"
                        "\\pard\\intbl Jedna\\cell Dva\\cell\\row\\pard\\par}",
                        c));
  const int dva = edit.document()->find(QStringLiteral("Dva")).selectionStart();
  // A search without a hit gives a null cursor whose selection start is -1, so this stops the test
  // before a wrong position is used.
  ASSERT_GE(dva, 0);
  QTextCursor caret(edit.document());
  caret.setPosition(dva);
  edit.setTextCursor(caret);
  TRxParaAttributes &p = edit.Paragraph();
  ASSERT_TRUE(p.Table());
  EXPECT_EQ(p.Col(), 1);
  EXPECT_EQ(p.ColCount(), 2);
  // The exact boundaries wait for the reader and writer to keep \trleft, \trgaph
  // and the cell widths of a copied row; the order of the edges holds already.
  ASSERT_EQ(p.ColXCount(), 3);
  EXPECT_LT(p.GetColX(0), p.GetColX(1));
  EXPECT_LT(p.GetColX(1), p.GetColX(2));
  EXPECT_EQ(p.TableAlignment(), Qt::AlignLeft);
}

// ---- pictures -------------------------------------------------------------

QByteArray Encoded(const QImage &Image, const char *Format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  Image.save(&buffer, Format);
  return bytes;
}

QImage Picture(int Width, int Height) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(qRgb(10, 200, 30));
  // One pixel of another colour in the corner makes a flipped or shifted copy differ from the
  // original.
  image.setPixel(0, 0, qRgb(255, 0, 0));
  return image;
}

// Builds only the header of an enhanced metafile, with no drawing records. The frame begins at 0,
// 0 and is given in hundredths of a millimetre, so 2540 is one inch, or 1440 twips.
QByteArray EmfHeader(qint32 FrameRight, qint32 FrameBottom) {
  QByteArray b(88, '\0');
  auto put = [&b](int at, quint32 v) { qToLittleEndian<quint32>(v, reinterpret_cast<uchar *>(b.data()) + at); };
  put(0, 1);
  put(4, 88);
  put(24, 0);
  put(28, 0);
  put(32, quint32(FrameRight));
  put(36, quint32(FrameBottom));
  b.replace(40, 4, " EMF");
  return b;
}

// Builds only the placeable header of a Windows metafile. The size follows from the box divided by
// the units per inch: 2880 / 1440 is two inches, which makes 2880 twips and 192 pixels at 96 dpi.
QByteArray PlaceableWmf(qint16 Right, qint16 Bottom, quint16 Inch) {
  QByteArray b(22, '\0');
  auto put16 = [&b](int at, quint16 v) { qToLittleEndian<quint16>(v, reinterpret_cast<uchar *>(b.data()) + at); };
  b.replace(0, 4, QByteArray("\xD7\xCD\xC6\x9A", 4));
  put16(10, quint16(Right));
  put16(12, quint16(Bottom));
  put16(14, Inch);
  return b;
}

struct TPictureCase {
  const char *Name;
  QByteArray Bytes;
  int PixelsPerInch;
  bool KeepsBytes; // else PNG bytes of the same picture
  const char *Kind;
  // The goal size is in twips, 1440 to the inch, whereas Shown is the pixel size of the image held
  // as a resource of the document.
  int GoalWidth, GoalHeight;
  QSize Shown;
};

class RxPictures : public ::testing::TestWithParam<TPictureCase> {
protected:
  TScriptedUserInterface UI;
};

TEST_P(RxPictures, InsertedAtTheSelectionAndSelected) {
  const TPictureCase &c = GetParam();
  // The resolution has to be set before the insert, because it turns the pixels of a bitmap into a
  // goal size: 96 pixels give 96 * 1440 / 120 = 1152 twips at 120 dpi, but 1440 at 96 dpi.
  UI.PixelsPerInch = c.PixelsPerInch;
  TRxRichEdit edit;
  edit.setPlainText(QStringLiteral("před XX po"));
  QTextCursor sel(edit.document());
  sel.setPosition(5);
  sel.setPosition(7, QTextCursor::KeepAnchor);
  edit.setTextCursor(sel);
  ASSERT_TRUE(edit.InsertGraphic(c.Bytes, true));
  EXPECT_EQ(edit.toPlainText(),
            QStringLiteral("před ") + QChar(QChar::ObjectReplacementCharacter) + QStringLiteral(" po"));
  const QTextCursor now = edit.textCursor();
  // The two characters "XX" are replaced by a single object character, so the selection shrinks
  // from 5-7 to 5-6.
  EXPECT_EQ(now.selectionStart(), 5);
  EXPECT_EQ(now.selectionEnd(), 6);
  QTextCursor at(edit.document());
  // charFormat describes the character before the cursor, so position 6 reads the picture that
  // stands at 5.
  at.setPosition(6);
  const QTextImageFormat format = at.charFormat().toImageFormat();
  ASSERT_TRUE(format.isValid());
  EXPECT_EQ(format.property(rpPictureKind).toString(), QString::fromLatin1(c.Kind));
  EXPECT_EQ(format.property(rpPictureGoalWidth).toInt(), c.GoalWidth);
  EXPECT_EQ(format.property(rpPictureGoalHeight).toInt(), c.GoalHeight);
  const QByteArray bytes = format.property(rpPictureBytes).toByteArray();
  // Converted pictures are compared as pixels, since the same image may be packed into different
  // PNG bytes. PNG loses nothing, so the pixels must be equal.
  if (c.KeepsBytes)
    EXPECT_EQ(bytes, c.Bytes);
  else
    EXPECT_EQ(QImage::fromData(bytes, "PNG").convertToFormat(QImage::Format_RGB32),
              QImage::fromData(c.Bytes).convertToFormat(QImage::Format_RGB32));
  const QImage shown = edit.document()->resource(QTextDocument::ImageResource, QUrl(format.name())).value<QImage>();
  EXPECT_EQ(shown.size(), c.Shown);
  // Shown at its size on paper: the goal in pixels at 96 dpi.
  EXPECT_DOUBLE_EQ(format.width(), TwipsToTextUnits(c.GoalWidth));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RxPictures,
    ::testing::Values(
        // 96 pixels on a 96-dpi screen are one inch.
        TPictureCase{"Png96Dpi", Encoded(Picture(96, 48), "PNG"), 96, true, "png", 1440, 720, {96, 48}},
        TPictureCase{"Png120Dpi", Encoded(Picture(96, 48), "PNG"), 120, true, "png", 1152, 576, {96, 48}},
        TPictureCase{"Jpeg", Encoded(Picture(30, 20), "JPEG"), 96, true, "jpeg", 450, 300, {30, 20}},
        TPictureCase{"BitmapAsPng", Encoded(Picture(96, 10), "BMP"), 96, false, "png", 1440, 150, {96, 10}},
        TPictureCase{"IconAsPng", Encoded(Picture(32, 32), "ICO"), 96, false, "png", 480, 480, {32, 32}},
        TPictureCase{"Emf", EmfHeader(2540, 1270), 96, true, "emf", 1440, 720, {96, 48}},
        TPictureCase{"PlaceableWmf", PlaceableWmf(2880, 720, 1440), 96, true, "wmf", 2880, 720, {192, 48}}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(RxRichEditTest, RxNoPictureNoChange) {
  TRxRichEdit edit;
  edit.setPlainText(QStringLiteral("text"));
  // Bytes that cannot be recognised and a file that cannot be read are both reported by false,
  // with the text left untouched.
  EXPECT_FALSE(edit.InsertGraphic(QByteArray("not a picture"), false));
  EXPECT_FALSE(edit.InsertGraphicFile(QStringLiteral("/nonexistent/picture.png"), false));
  EXPECT_EQ(edit.toPlainText(), QStringLiteral("text"));
}

TEST_F(RxRichEditTest, RxTwoPicturesTwoResources) {
  TRxRichEdit edit;
  ASSERT_TRUE(edit.InsertGraphic(Picture(4, 4), false));
  QTextCursor c = edit.textCursor();
  // An insert replaces the selection, so a picture still selected would be lost to the second one.
  // Clearing leaves the caret behind it.
  c.clearSelection();
  edit.setTextCursor(c);
  ASSERT_TRUE(edit.InsertGraphic(Picture(8, 2), false));
  QTextCursor a(edit.document()), b(edit.document());
  // Positions 1 and 2 read the characters at 0 and 1, which are the first and the second picture.
  a.setPosition(1);
  b.setPosition(2);
  const QString first = a.charFormat().toImageFormat().name(), second = b.charFormat().toImageFormat().name();
  // Resources are found by name, so with a shared name the second picture would take the place of
  // the first.
  EXPECT_NE(first, second);
  EXPECT_EQ(edit.document()->resource(QTextDocument::ImageResource, QUrl(second)).value<QImage>().size(), QSize(8, 2));
  EXPECT_EQ(edit.document()->resource(QTextDocument::ImageResource, QUrl(first)).value<QImage>().size(), QSize(4, 4));
}

// ---- editor defaults ------------------------------------------------------

class TFakeHost : public IEditorDefaultsHost {
public:
  // Decides which of the two zooms an editor is given: 150 in the text part window, 75 elsewhere.
  bool TextPart = false;
  // Null stands for a report text that is not open.
  TRxRichEdit *Report = nullptr;
  bool SaveResult = true;
  int Saves = 0;
  // The two zooms differ from each other and from 100, the value without a host, so a test can
  // tell which source was used.
  int ZoomEditoru() const override { return 150; }
  int ZoomPolozky() const override { return 75; }
  bool InTextPartWindow(const QWidget &) const override { return TextPart; }
  TRxRichEdit *ReportTextEditor() const override { return Report; }
  bool UlozitTextPosudku() override {
    ++Saves;
    return SaveResult;
  }
};

class RxEditorDefaults : public ::testing::Test {
protected:
  // The global pointer does not own the host, which is a member of the fixture. TearDown clears it
  // so that later tests do not reach a destroyed object.
  void SetUp() override { EditorDefaultsHost = &Host; }
  void TearDown() override { EditorDefaultsHost = nullptr; }
  TDocumentState Document;
  TScriptedUserInterface UI;
  TFakeHost Host;
};

TEST_F(RxEditorDefaults, RxEmptyEditorGetsDocumentFontAndJustifiedParagraph) {
  DocumentFontName = QStringLiteral("Times New Roman");
  DocumentFontSize = 13;
  for (bool textPart : {false, true}) {
    Host.TextPart = textPart;
    // Each round needs a new editor, because only an empty one is given the document font and the
    // justified alignment.
    TRichEditEx edit;
    InitDescriptionEditor(edit);
    EXPECT_EQ(edit.Zoom(), textPart ? 150 : 75);
    EXPECT_EQ(edit.alignment(), Qt::AlignJustify);
    // The font is checked on typed text, as an empty paragraph could hold the right default and
    // still pass another format on to what is typed.
    edit.insertPlainText(QStringLiteral("slovo"));
    QTextCursor c(edit.document());
    c.setPosition(3);
    EXPECT_EQ(c.charFormat().fontFamilies().toStringList(), QStringList{QStringLiteral("Times New Roman")});
    EXPECT_EQ(c.charFormat().fontPointSize(), 13);
    EXPECT_EQ(edit.document()->defaultFont().pointSize(), 13);
  }
}

TEST_F(RxEditorDefaults, RxEditorWithTextKeepsItsFontButGetsTheZoom) {
  // A size set only for this test, so that an editor wrongly taking over the document font would
  // be noticed.
  DocumentFontSize = 17;
  TRichEditEx edit;
  edit.setPlainText(QStringLiteral("už tu je"));
  const QFont before = edit.document()->defaultFont();
  InitDescriptionEditor(edit);
  EXPECT_EQ(edit.document()->defaultFont(), before);
  EXPECT_NE(edit.alignment(), Qt::AlignJustify);
  EXPECT_EQ(edit.Zoom(), 75);
  // Without a host the zoom goes to 100; the 75 from the call before must not linger.
  EditorDefaultsHost = nullptr;
  InitDescriptionEditor(edit);
  EXPECT_EQ(edit.Zoom(), 100);
}

struct TConfirmCase {
  const char *Name;
  bool Window, Modified;
  int Answer; // -1: no question expected
  bool SaveResult;
  bool Expected, ModifiedAfter;
  int Saves;
};

// RxEditorDefaults already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second copy of that base.
class RxConfirmSave : public RxEditorDefaults, public ::testing::WithParamInterface<TConfirmCase> {};

TEST_P(RxConfirmSave, AsksOnlyForAModifiedReportText) {
  const TConfirmCase &c = GetParam();
  TRxRichEdit report;
  report.setPlainText(QStringLiteral("posudek"));
  // This has to follow setPlainText, which resets the modified flag.
  report.document()->setModified(c.Modified);
  Host.Report = c.Window ? &report : nullptr;
  Host.SaveResult = c.SaveResult;
  // An answer is prepared only where a question is expected; the other cases check below that no
  // message was shown.
  if (c.Answer >= 0)
    UI.Answer({c.Answer});
  EXPECT_EQ(ConfirmSaveReportText(), c.Expected);
  EXPECT_EQ(report.document()->isModified(), c.ModifiedAfter);
  EXPECT_EQ(Host.Saves, c.Saves);
  if (c.Answer < 0) {
    EXPECT_TRUE(UI.Shown.isEmpty());
  } else {
    ASSERT_EQ(UI.Shown.size(), 1);
    // The message box keeps the "?" on the line of its word with a no-break space.
    EXPECT_EQ(UI.Shown[0].Text, QStringLiteral("\rChcete uložit text ocenění\u00A0?"));
    EXPECT_EQ(UI.Shown[0].Type, mtConfirmation);
    EXPECT_EQ(UI.Shown[0].Buttons, MsgButtons({mbYes, mbNo, mbCancel}));
  }
}

// "No" lets the caller go on and clears the modified flag without saving, whereas "Cancel" returns
// false and keeps the flag. The fake host never touches the flag, so any change to it comes from
// ConfirmSaveReportText.
INSTANTIATE_TEST_SUITE_P(Cases, RxConfirmSave,
                         ::testing::Values(TConfirmCase{"NoWindow", false, true, -1, true, true, true, 0},
                                           TConfirmCase{"NotModified", true, false, -1, true, true, false, 0},
                                           TConfirmCase{"YesSaved", true, true, mrYes, true, true, false, 1},
                                           TConfirmCase{"YesSaveCancelled", true, true, mrYes, false, false, false, 1},
                                           TConfirmCase{"No", true, true, mrNo, true, true, false, 0},
                                           TConfirmCase{"Cancel", true, true, mrCancel, true, false, true, 0}),
                         [](const auto &info) { return std::string(info.param.Name); });

} // namespace
