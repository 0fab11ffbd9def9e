#pragma once
// The rich-text edit box under the report editor control and the description
// editors: information about the table row at the caret, selections of the
// current row, table or paragraph and their RTF, the caret as line and
// column, the scroll position, and pictures inserted into the text.
//
// Lines are the paragraphs (blocks) of the document; a table cell holds
// paragraphs of its own. Pictures are image formats whose name is a resource
// of the document; their original bytes and kind travel in rpPictureBytes and
// rpPictureKind (ui/rtf/uRtf.h).

#include <QByteArray>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QTextEdit>
#include <QVector>

class QAbstractTextDocumentLayout;
class QImage;
class QTextCursor;
class QTextTable;
class TRxRichEdit;

enum TSelType { stAll, stCurrSelected, stCurrTable, stCurrTableRow, stCurrParagraph };

// The table-row information of one editor's caret paragraph.
class TRxParaAttributes {
public:
  explicit TRxParaAttributes(TRxRichEdit &Editor) : FEditor(Editor) {}

  // The caret paragraph lies in a table.
  bool Table() const;
  // Cells of the row at the caret (0 outside tables) and the caret's cell from
  // 0 (-1 outside tables).
  int ColCount() const;
  int Col() const;
  // The row's boundaries in twips: 0 the row's left (\trleft), then the right
  // edge of each cell (\cellx); 0 beyond the last.
  int GetColX(int Index);
  int ColXCount();
  int ColLeftIndent();
  int ColRightIndent();
  Qt::Alignment TableAlignment();

  // Fills the row fields from the RTF of the caret row; only in a table and
  // with nothing selected.
  void UpdateTableInfo();
  // Fills the row fields from the RTF of one table row.
  void ParseTableRowRtf(const QByteArray &Rtf);
  // The cache of the row RTF; empty means not computed since the last change.
  const QByteArray &TableRowRTF() const { return FTableRowRTF; }
  void ClearTableRowRTF() { FTableRowRTF.clear(); }

private:
  void UpdateWhenEmpty();

  TRxRichEdit &FEditor;
  QByteArray FTableRowRTF;
  int FRowPosition = -1; // the caret of the last UpdateTableInfo
  QVector<int> FColX;
  int FColXCount = 0;
  Qt::Alignment FTableAlignment = Qt::AlignLeft;
  int FColLeftIndent = 0;
  int FColRightIndent = 0;
};

class TRxRichEdit : public QTextEdit {
  Q_OBJECT
public:
  explicit TRxRichEdit(QWidget *parent = nullptr);
  ~TRxRichEdit() override;

  TRxParaAttributes &Paragraph() { return FParagraph; }

  // Raised while GetRTFSelection works.
  int UpdateLevel = 0;

  // The caret as (X = column, Y = line), both from 0. Setting a line or column
  // that does not exist does nothing; otherwise the selection is emptied and
  // the caret scrolled into view.
  QPoint CursorPos() const;
  void SetCursorPos(const QPoint &P);

  // Selections of the row, the table or the paragraphs around StartPos (a
  // character position); false without any change when StartPos is not in a
  // table (row, table) or is in one (paragraph). ParagraphSelection widens the
  // current selection to whole paragraphs. Cells are selected from two cells
  // on: a row or table of one cell is selected with its whole table.
  bool RowSelection(int StartPos);
  bool TableSelection(int StartPos);
  bool ParagraphSelection(int StartPos);

  // The scroll position in pixels; SetScrollPos is the inverse.
  void GetScrollPos(QPoint &P) const;
  void SetScrollPos(const QPoint &P);
  // The size of the whole text in pixels; its bottom is the text's full height.
  QRect TextRect() const;

  // RTF (code page 1250) of the whole text or of a selection. The caret, the
  // selection, the scroll position and the signals of the editor stay as they
  // were.
  QByteArray GetRTFSelection(TSelType ASelType);

  // Inserts a picture at the selection (replacing it) and selects it. Bytes
  // are the file's bytes (PNG, JPEG, BMP, ICO, EMF, WMF); bitmaps and icons
  // are kept as PNG; metafiles are kept as bytes and shown as a blank area of
  // their size. False when the bytes are no picture. Sizeable is kept for the
  // callers; the pictures of this editor are not resized by the mouse.
  bool InsertGraphic(const QByteArray &Bytes, bool Sizeable);
  bool InsertGraphic(const QImage &Image, bool Sizeable);
  bool InsertGraphicFile(const QString &FileName, bool Sizeable);

Q_SIGNALS:
  // The text's size changed (the resize request); TextRect is already the new one.
  void ResizeRequest(const QRect &Rect);

private:
  // The selection cursors of the Selection methods; false when there is none.
  bool RowCursor(int StartPos, QTextCursor &Result) const;
  bool TableCursor(int StartPos, QTextCursor &Result) const;
  bool WholeTableCursor(QTextTable &Table, QTextCursor &Result) const;
  bool ParagraphCursor(const QTextCursor &Current, QTextCursor &Result) const;
  void Select(const QTextCursor &Selection);
  bool InsertPicture(const QImage &Shown, const QByteArray &Bytes, const QByteArray &Kind, int GoalWidth,
                     int GoalHeight);
  // Follows a document or layout set after construction.
  void WatchDocument();

  TRxParaAttributes FParagraph;
  QRect FTextRect;
  QPointer<QTextDocument> FWatchedDocument;
  QPointer<QAbstractTextDocumentLayout> FWatchedLayout;
  int FPictureCounter = 0;
};
