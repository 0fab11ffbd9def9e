/*
 * Supplies the document upgrade with its rich-text work and with land valuation rules. The text
 * helpers load RTF or Windows-1250 text into a temporary QTextDocument, edit it through a cursor
 * and write it back as RTF. InstallUpgradeServices puts them, together with the valuation
 * functions, into two global service tables, through which the storage code reaches them. It has
 * to run before an upgrade that needs these services.
 */
#include "ui/helpers/uPrevodBudovWidgets.h"

#include "decree/uOdstavceDruhuPozemku.h"
#include "engine/land/uPozemkyPravidla.h"
#include "engine/report/uNadpisPolozky.h"
#include "storage/document/uPrevodBudov.h"
#include "storage/document/uPrevodPozemku.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "ui/rtf/uRtf.h"

#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// Looks at the first 16 bytes only, so a long text is not converted just to tell its kind.
bool IsRtf(const QByteArray &Text) { return IsRtfText(QString::fromLatin1(Text.left(16))); }

// A text of the document, RTF or plain, in the document font.
void Load(const QByteArray &Text, QTextDocument &Document) {
  Document.setDefaultFont(QFont(DocumentFontName, DocumentFontSize));
  if (IsRtf(Text))
    ReadRtf(Text, Document);
  else
    Document.setPlainText(FromCp1250(Text));
}

// Text at the cursor: rich text when it is RTF, else as it is.
void Insert(const QByteArray &Text, QTextCursor &Cursor) {
  if (IsRtf(Text))
    InsertRtf(Text, Cursor);
  else
    Cursor.insertText(FromCp1250(Text));
}

// Puts B after A with two empty paragraphs between them: of the three blocks inserted, the third
// receives B. An empty A still leaves its own empty block at the top.
QByteArray JoinRtf(const QByteArray &A, const QByteArray &B) {
  QTextDocument document;
  Load(A, document);
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  for (int i = 0; i < 3; ++i)
    cursor.insertBlock();
  Insert(B, cursor);
  return WriteRtf(document);
}

// Gives the whole text one font family and size and, for Alignment 1 to 3, one paragraph
// alignment.
QByteArray PageTextToRtf(const QByteArray &Text, int Alignment) {
  QTextDocument document;
  Load(Text, document);
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::Document);
  QTextCharFormat font;
  font.setFontFamilies({QStringLiteral("Arial")});
  font.setFontPointSize(8);
  // Merging changes only the properties set in the format, so bold, italics and colours of the
  // text survive.
  cursor.mergeCharFormat(font);
  const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  // Alignment counts from 1 and the array from 0: 2 takes alignments[1], the centre. With a number
  // outside 1 to 3 the paragraphs keep the alignment they were loaded with.
  if (Alignment >= 1 && Alignment <= 3) {
    QTextBlockFormat block;
    block.setAlignment(alignments[Alignment - 1]);
    cursor.mergeBlockFormat(block);
  }
  return WriteRtf(document);
}

// Appends to Intro a heading, an empty line, the text and a closing empty line for each part.
// Lines counts paragraphs, not wrapped lines: a one-paragraph Intro with one part of one paragraph
// gives 5. Empty is judged on the merged text, so a heading alone already makes it false.
void MergeJustifications(const QByteArray &Intro, const QVector<TUpgradeServices::TJustification> &Parts,
                         QByteArray &Rtf, int &Lines, bool &Empty) {
  QTextDocument document;
  Load(Intro, document);
  QTextCursor cursor(&document);
  cursor.movePosition(QTextCursor::End);
  // Taken before the first heading is inserted; the blocks after a heading are given this format,
  // otherwise the bold blue would run on into the part's text.
  const QTextCharFormat plain = cursor.charFormat();
  QTextCharFormat heading = plain;
  heading.setFontWeight(QFont::Bold);
  heading.setForeground(QColor(0, 0, 0x80)); // dark blue, as the old texts had it
  for (const TUpgradeServices::TJustification &part : Parts) {
    // Without arguments insertBlock copies the format of the paragraph before it, so the first
    // heading follows the last paragraph of Intro. The blocks inserted below start from a default
    // block format instead.
    cursor.insertBlock();
    cursor.insertText(part.Heading, heading);
    cursor.insertBlock(QTextBlockFormat(), plain);
    cursor.insertBlock(QTextBlockFormat(), plain);
    Insert(part.Text, cursor);
    cursor.insertBlock(QTextBlockFormat(), plain);
  }
  Rtf = WriteRtf(document);
  Lines = document.blockCount();
  Empty = document.toPlainText().trimmed().isEmpty();
}

} // namespace

void InstallUpgradeServices() {
  UpgradeServices.ItemMessagePrefix = [] {
    QString prefix;
    GetItemMessagePrefix(prefix);
    return prefix;
  };
  // Adapts the valuation function to the narrower service: the territory flags are reduced to the
  // one flag it takes, and the text it also delivers is dropped.
  UpgradeServices.BuildingPlotBasePrice = [](const TDataOddilu &Section, int TerritoryFlags, bool ByPopulation,
                                             int Population, double GivenPrice, double Coefficient) {
    double price = 0;
    QString text;
    BuildingPlotBasePriceByPopulation(Section, TerritoryHasReducedPriceFlag(TerritoryFlags), ByPopulation, Population,
                                      GivenPrice, Coefficient, QString(), price, text);
    return price;
  };
  UpgradeServices.JoinRtf = JoinRtf;
  UpgradeServices.PageTextToRtf = PageTextToRtf;
  UpgradeServices.MergeJustifications = MergeJustifications;

  // A reference, so the assignments below fill the global table itself and not a copy.
  TSluzbyPrevoduPozemku &land = SluzbyPrevoduPozemku;
  // The cast spells out the full signature to pick one overload of the name. When the parameters
  // of a valuation function change, the cast here has to change with them or the code no longer
  // compiles.
  land.BuildingPlotBasePriceByPopulation =
      static_cast<void (*)(const TDataOddilu &, bool, bool, int, double, double, const QString &, double &, QString &)>(
          BuildingPlotBasePriceByPopulation);
  land.GetBuildingPlotAdjustmentRules =
      static_cast<void (*)(int, const TDataOddilu &, bool &, bool &, bool &, bool &)>(GetBuildingPlotAdjustmentRules);
  land.GetBuildingPlotVariantFields =
      static_cast<void (*)(int, const TDataOddilu &, bool &, bool &, bool &, bool &, bool &, bool &)>(
          GetBuildingPlotVariantFields);
  land.BasePriceLetterIndexCoefficient =
      static_cast<double (*)(int, const TDataOddilu &)>(BasePriceLetterIndexCoefficient);
  land.FillWaterAreaParagraphItems =
      static_cast<void (*)(TStringList &, const TDataOddilu &)>(FillWaterAreaParagraphItems);
  land.FillBuildingLandParagraphItems =
      static_cast<void (*)(TStringList &, const TDataOddilu &)>(FillBuildingLandParagraphItems);
  land.FillBuildingLandSubsectionItems =
      static_cast<void (*)(TStringList &, bool, const TDataOddilu &)>(FillBuildingLandSubsectionItems);
}
