#pragma once
// Printing a laid-out document page by page: each page is drawn from the
// paragraphs and tables that reach into it, found in an index of the
// document's top level made once, so that a page costs the same wherever it
// is in a long report.

#include <QAbstractTextDocumentLayout>
#include <QList>
#include <QTextBlock>

class QPainter;
class QTextDocument;
class QTextFrame;

// A paragraph the layout draws with more than its lines: a list's number or
// bullet, a shaded background, a rule.
bool IsDecoratedBlock(const QTextBlock &Block);

// Whether the pages of Document are left to its layout to draw whole, clipped:
// floats or frames of their own, or a shaded or bordered page. Otherwise each
// plain paragraph of the top level is drawn line by line, each line only on
// the page that holds it.
bool DrawnWholeByLayout(const QTextDocument &Document);

class TPageTextPainter {
public:
  // Document is laid out and stays unchanged while the painter is in use.
  explicit TPageTextPainter(const QTextDocument &Document);

  // Draws what the document's layout draws with Context, whose clip is the
  // band of one page: the same paragraphs, table cells and lines.
  void Paint(QPainter &Painter, const QAbstractTextDocumentLayout::PaintContext &Context) const;

private:
  // A paragraph or table of the top level with its extent as the layout
  // tests it against the clip.
  struct TPart {
    QTextBlock Block; // drawn here; invalid for a part the layout draws
    qreal Top = 0;
    qreal Bottom = 0;
  };

  const QTextDocument &FDocument;
  QList<TPart> FParts;
  QList<qreal> FReach;  // the lowest bottom of the parts up to each
  QList<qreal> FOnward; // the highest top of the parts from each on
  QPointF FOrigin;      // where the layout puts the top level
  QRectF FBounds;       // what the layout's lines are clipped to besides the clip
  bool FWhole = false;  // floats or a decorated page: the layout draws it all
};
