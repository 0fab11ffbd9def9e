// QTextDocument to RTF in code page 1250. The body is written first while the
// fonts and colours it uses are collected; the tables are put in front after.

#include "ui/rtf/uRtf.h"

#include "storage/engine/unCodePage.h"
#include "storage/helpers/unGlobals.h"

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

class TRtfWriter {
public:
  // Resources: where image resources are looked up (the source document of a selection).
  TRtfWriter(const QTextDocument &resources, const TRtfPage &page) : Resources(resources), Page(page) {
    TextWidth = std::max(1, Page.PaperWidth - Page.MarginLeft - Page.MarginRight);
  }

  void WriteBody(const QTextDocument &document) {
    Document = &document;
    Out = &Body;
    WriteFlow(document.rootFrame(), false, false);
  }
  void WriteSection(const char *destination, const QTextDocument &document) {
    Document = &document;
    Out = &Sections;
    Open();
    Control(destination);
    WriteFlow(document.rootFrame(), false, false);
    Close();
    Out->append('\n');
  }

  QByteArray Finish(bool hasPage) {
    // The default font comes first so that \deff0 names it.
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\n{\\fonttbl";
    for (int i = 0; i < Fonts.size(); ++i) {
      rtf += "{\\f" + QByteArray::number(i) + FontKind(Fonts[i]) + "\\fcharset238 ";
      rtf += Escaped(Fonts[i]).replace(";", "\\'3b"); // a semicolon ends the name
      rtf += ";}";
    }
    rtf += "}\n{\\colortbl;";
    for (const QColor &c : Colors)
      rtf += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
             QByteArray::number(c.blue()) + ";";
    rtf += "}\n";
    rtf += ListTables();
    if (hasPage) {
      rtf += "\\paperw" + QByteArray::number(Page.PaperWidth) + "\\paperh" + QByteArray::number(Page.PaperHeight) +
             "\\margl" + QByteArray::number(Page.MarginLeft) + "\\margr" + QByteArray::number(Page.MarginRight) +
             "\\margt" + QByteArray::number(Page.MarginTop) + "\\margb" + QByteArray::number(Page.MarginBottom) +
             "\\headery" + QByteArray::number(Page.HeaderDistance) + "\\footery" +
             QByteArray::number(Page.FooterDistance) + "\n";
    }
    rtf += Sections;
    rtf += Body;
    rtf += "}\n";
    return rtf;
  }

  // Registers the default font as font 0 before anything else.
  void AddDefaultFont(const QTextDocument &document) { FontIndex(document.defaultFont().family()); }

private:
  const QTextDocument &Resources;
  const QTextDocument *Document = nullptr;
  TRtfPage Page;
  int TextWidth;
  QByteArray Body, Sections;
  QByteArray *Out = nullptr;
  QColor CellShade;     // the shading of the cell being written
  bool Pending = false; // a control word was written and needs a delimiter before text
  QStringList Fonts;
  QList<QColor> Colors;
  // The lists written, in the order their first items came: format, where
  // the first item's text starts (twips), items written so far.
  struct TListOut {
    QTextListFormat Format;
    int Li = 0;
    int Written = 0;
  };
  std::vector<TListOut> ListsOut;
  std::unordered_map<const QTextList *, int> ListNumbers;
  // Writing a note: its mark is written again at the start of its first paragraph.
  bool InNote = false;
  bool NoteMarkPending = false;
  QTextCharFormat NoteMarkFormat;
  QString NoteMark;
  bool NoteOwnMark = false;

  static QByteArray FontKind(const QString &family) {
    const QString f = family.toLower();
    if (f.contains("times") || (f.contains("serif") && !f.contains("sans")) || f.contains("georgia"))
      return "\\froman";
    if (f.contains("courier") || f.contains("mono"))
      return "\\fmodern";
    if (f.contains("arial") || f.contains("tahoma") || f.contains("sans") || f.contains("verdana") ||
        f.contains("helvetica"))
      return "\\fswiss";
    return "\\fnil";
  }

  int FontIndex(const QString &family) {
    QString name = family.isEmpty() ? QStringLiteral("Arial") : family;
    int i = int(Fonts.indexOf(name));
    if (i < 0) {
      Fonts.append(name);
      i = int(Fonts.size() - 1);
    }
    return i;
  }
  // Colour table index; 0 is the automatic colour.
  int ColorIndex(const QColor &color) {
    const QColor c = color.toRgb();
    for (int i = 0; i < Colors.size(); ++i)
      if (Colors[i].rgb() == c.rgb())
        return i + 1;
    Colors.append(c);
    return int(Colors.size());
  }

  void Control(const char *word) {
    Out->append(word);
    Pending = true;
  }
  void Control(const QByteArray &word) {
    Out->append(word);
    Pending = true;
  }
  void Control(const char *word, int value) {
    Out->append(word);
    Out->append(QByteArray::number(value));
    Pending = true;
  }
  void Open() {
    Out->append('{');
    Pending = false;
  }
  void Close() {
    Out->append('}');
    Pending = false;
  }
  void Delimit() {
    if (Pending)
      Out->append(' ');
    Pending = false;
  }

  // Text escaped for RTF: ASCII as is, code page 1250 as \'xx, the rest as \uN?.
  static QByteArray Escaped(const QString &text) {
    QByteArray r;
    for (QChar qc : text) {
      const char16_t ch = qc.unicode();
      if (ch == '\\' || ch == '{' || ch == '}') {
        r += '\\';
        r += char(ch);
      } else if (ch >= 0x20 && ch < 0x80) {
        r += char(ch);
      } else if (ch == '\t') {
        r += "\\tab ";
      } else if (ch == 0x2028 || ch == '\n' || ch == '\r') {
        r += "\\line ";
      } else if (ch == 0x00a0) {
        r += "\\~";
      } else if (ch == 0x00ad) {
        r += "\\-";
      } else if (ch == 0x2011) {
        r += "\\_";
      } else if (ch < 0x20 || ch == 0x2029 || ch == 0xfdd0 || ch == 0xfdd1 || ch == 0xfffc) {
        // control characters and Qt's frame markers carry no text
      } else {
        const int b = ch >= 0x80 ? UnicodeToCp1250(ch) : -1;
        if (b >= 0x80) {
          static const char hex[] = "0123456789abcdef";
          r += "\\'";
          r += hex[(b >> 4) & 15];
          r += hex[b & 15];
        } else {
          r += "\\u" + QByteArray::number(int(qint16(ch))) + "?";
        }
      }
    }
    return r;
  }
  void Text(const QString &text) {
    if (text.isEmpty())
      return;
    Delimit();
    Out->append(Escaped(text));
  }

  // ---------------------------------------------------------------- flow

  // A paragraph or a table of the flow being written.
  struct TItem {
    QTextBlock Block;
    QTextTable *Table = nullptr;
  };
  // The paragraphs and tables of a frame in order; other frames are opened, and
  // inside a table so are nested tables (RTF written here has one table level).
  static void Collect(QTextFrame *frame, bool inTable, std::vector<TItem> &items) {
    for (auto it = frame->begin(); !it.atEnd(); ++it) {
      if (QTextFrame *child = it.currentFrame()) {
        auto *table = qobject_cast<QTextTable *>(child);
        if (table && !inTable)
          items.push_back({QTextBlock(), table});
        else
          Collect(child, inTable, items);
      } else {
        items.push_back({it.currentBlock(), nullptr});
      }
    }
  }

  void WriteFlow(QTextFrame *frame, bool inTable, bool endsCell) {
    std::vector<TItem> items;
    Collect(frame, inTable, items);
    WriteItems(items, inTable, endsCell);
  }
  // The last paragraph ends with \cell inside a table, and with nothing at the
  // end of a document (a final \par would add an empty paragraph).
  void WriteItems(const std::vector<TItem> &items, bool inTable, bool endsCell) {
    for (size_t i = 0; i < items.size(); ++i) {
      const bool last = i + 1 == items.size();
      const TItem &item = items[i];
      if (item.Table) {
        WriteTable(item.Table);
        continue;
      }
      WriteBlock(item.Block, inTable);
      // An empty last paragraph needs its mark to exist at all; after a table
      // it is the paragraph every document has there anyway, but a page break
      // there needs the mark: word processors drop a break without one.
      const bool breaks = item.Block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
      const bool emptyEnd = last && !endsCell && i > 0 && (!items[i - 1].Table || breaks) && item.Block.length() <= 1;
      if (!last || emptyEnd)
        Control("\\par");
      else if (endsCell)
        Control("\\cell");
      if (!last || endsCell || emptyEnd)
        Out->append('\n');
      // A break after this paragraph is a break before whatever follows.
      if (!last && !inTable && (item.Block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysAfter)) {
        Control("\\page");
        Out->append('\n');
      }
    }
    if (endsCell && (items.empty() || items.back().Table)) {
      Control("\\pard\\intbl\\cell");
      Out->append('\n');
    }
  }

  void WriteBlock(const QTextBlock &block, bool inTable) {
    const QTextBlockFormat bf = block.blockFormat();
    Control("\\pard");
    if (inTable)
      Control("\\intbl");
    WriteBlockFormat(bf, block.textList());
    if (block.textList())
      WriteListItem(block);
    // The paragraph mark takes the block's character format (the height of an empty line).
    Control("\\plain");
    WriteCharFormat(block.charFormat());
    if (NoteMarkPending) {
      NoteMarkPending = false;
      WriteMark(NoteMarkFormat, NoteMark, NoteOwnMark);
      Text(QStringLiteral(" "));
    }
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid())
        continue;
      const QTextCharFormat cf = fragment.charFormat();
      if (cf.isImageFormat()) {
        // One fragment may hold several equal pictures, one replacement character each.
        for (int n = 0; n < fragment.length(); ++n)
          WritePicture(cf.toImageFormat());
        continue;
      }
      if (cf.hasProperty(rpFootnote)) {
        WriteFootnote(cf, fragment.text());
        continue;
      }
      const QString field = cf.stringProperty(rpField);
      if (!field.isEmpty()) {
        Open();
        Control("\\field");
        Open();
        Control("\\*\\fldinst");
        Text(field.toUpper() == "NUMPAGES" ? QStringLiteral("NUMPAGES") : QStringLiteral("PAGE"));
        Close();
        Open();
        Control("\\fldrslt");
        WriteRun(cf, fragment.text());
        Close();
        Close();
        continue;
      }
      const QString href = cf.isAnchor() ? cf.anchorHref() : QString();
      if (href.startsWith("http://", Qt::CaseInsensitive) || href.startsWith("https://", Qt::CaseInsensitive)) {
        // Only web addresses become links; a quote would end the field's argument early.
        Open();
        Control("\\field");
        Open();
        Control("\\*\\fldinst");
        Text("HYPERLINK \"" + QString(href).remove('"') + "\"");
        Close();
        Open();
        Control("\\fldrslt");
        WriteRun(cf, fragment.text());
        Close();
        Close();
        continue;
      }
      WriteRun(cf, fragment.text());
    }
  }

  // A footnote as word processors write it: the mark, then the note with the
  // mark again at its start. A note in a note is not RTF: only its mark stays.
  void WriteFootnote(const QTextCharFormat &cf, const QString &mark) {
    const bool own = cf.boolProperty(rpFootnoteOwnMark);
    WriteMark(cf, mark, own);
    if (InNote)
      return;
    QTextDocument note;
    ReadRtf(cf.stringProperty(rpFootnote).toLatin1(), note);
    Open();
    Control("\\footnote");
    if (cf.boolProperty(rpFootnoteEndnote))
      Control("\\ftnalt");
    const QTextDocument *body = Document;
    Document = &note;
    InNote = true;
    NoteMarkPending = true;
    NoteMarkFormat = FootnoteMarkFormat(note);
    NoteMark = mark;
    NoteOwnMark = own;
    WriteFlow(note.rootFrame(), false, false);
    Document = body;
    InNote = false;
    NoteMarkPending = false;
    Close();
  }
  // An automatic number is \chftn, which word processors number themselves.
  void WriteMark(const QTextCharFormat &cf, const QString &mark, bool own) {
    Open();
    Control("\\plain");
    WriteCharFormat(cf);
    if (own)
      Text(mark);
    else
      Control("\\chftn");
    Close();
  }

  void WriteRun(const QTextCharFormat &cf, const QString &text) {
    Open();
    Control("\\plain");
    WriteCharFormat(cf);
    Text(text);
    Close();
  }

  // A list item names its list (\\ls) and level (\\ilvl); the marker before
  // it is for readers without lists, which show it as text.
  void WriteListItem(const QTextBlock &block) {
    const QTextList *list = block.textList();
    const auto [found, added] = ListNumbers.try_emplace(list, int(ListsOut.size()));
    if (added)
      ListsOut.push_back({list->format(), TextUnitsToTwips(BlockLeft(block.blockFormat(), list)), 0});
    TListOut &out = ListsOut[size_t(found->second)];
    Control("\\ls", found->second + 1);
    Control("\\ilvl", ListLevel(out.Format));
    Open();
    Control("\\listtext");
    Control("\\plain");
    WriteCharFormat(block.charFormat());
    Text(ListMarker(out.Format, ListStart(out.Format) + out.Written++));
    Control("\\tab");
    Close();
  }

  static int ListLevel(const QTextListFormat &f) { return std::clamp(f.indent() - 1, 0, 8); }
  static int ListStart(const QTextListFormat &f) { return f.hasProperty(rpListStart) ? f.intProperty(rpListStart) : 1; }
  static bool IsBullet(const QTextListFormat &f) {
    return f.style() != QTextListFormat::ListDecimal && f.style() != QTextListFormat::ListLowerAlpha &&
           f.style() != QTextListFormat::ListUpperAlpha && f.style() != QTextListFormat::ListLowerRoman &&
           f.style() != QTextListFormat::ListUpperRoman;
  }
  static QChar Bullet(const QTextListFormat &f) {
    return f.style() == QTextListFormat::ListCircle   ? QChar(0x25E6)
           : f.style() == QTextListFormat::ListSquare ? QChar(0x25AA)
                                                      : QChar(0x2022);
  }
  // The text around the number; Qt puts a full stop after it unless told otherwise.
  static QString Affix(const QTextListFormat &f, bool suffix) {
    QString text = suffix ? (f.hasProperty(QTextFormat::ListNumberSuffix) ? f.numberSuffix() : QStringLiteral("."))
                          : f.numberPrefix();
    text.removeIf([](QChar ch) { return ch.unicode() < 0x20; });
    return text.left(20);
  }

  // The marker as Qt shows it for item number N.
  static QString ListMarker(const QTextListFormat &f, int n) {
    if (IsBullet(f))
      return QString(Bullet(f));
    QString number;
    const bool upper = f.style() == QTextListFormat::ListUpperAlpha || f.style() == QTextListFormat::ListUpperRoman;
    if ((f.style() == QTextListFormat::ListLowerAlpha || f.style() == QTextListFormat::ListUpperAlpha) && n > 0) {
      for (int rest = n; rest > 0; rest = (rest - 1) / 26)
        number.prepend(QChar(char16_t((upper ? u'A' : u'a') + (rest - 1) % 26)));
    } else if ((f.style() == QTextListFormat::ListLowerRoman || f.style() == QTextListFormat::ListUpperRoman) &&
               n > 0 && n < 5000) {
      static constexpr std::pair<int, const char *> kRoman[] = {
          {1000, "m"}, {900, "cm"}, {500, "d"}, {400, "cd"}, {100, "c"}, {90, "xc"}, {50, "l"},
          {40, "xl"},  {10, "x"},   {9, "ix"},  {5, "v"},    {4, "iv"},  {1, "i"}};
      int rest = n;
      for (const auto &[value, letters] : kRoman)
        for (; rest >= value; rest -= value)
          number += QLatin1String(letters);
      if (upper)
        number = number.toUpper();
    } else {
      number = QString::number(n);
    }
    return Affix(f, false) + number + Affix(f, true);
  }

  // The list table: one list of nine levels for each list of the document,
  // its own level as the list shows, and an override that items name by \\ls.
  QByteArray ListTables() const {
    if (ListsOut.empty())
      return {};
    QByteArray rtf = "{\\*\\listtable";
    for (size_t i = 0; i < ListsOut.size(); ++i) {
      const QTextListFormat &f = ListsOut[i].Format;
      const QByteArray id = QByteArray::number(int(i) + 1);
      const int own = ListLevel(f);
      const int nfc = f.style() == QTextListFormat::ListDecimal      ? 0
                      : f.style() == QTextListFormat::ListUpperRoman ? 1
                      : f.style() == QTextListFormat::ListLowerRoman ? 2
                      : f.style() == QTextListFormat::ListUpperAlpha ? 3
                      : f.style() == QTextListFormat::ListLowerAlpha ? 4
                                                                     : 23;
      rtf += "\n{\\list\\listtemplateid" + id;
      for (int level = 0; level < 9; ++level) {
        const int li = std::max(0, ListsOut[i].Li + (level - own) * 360);
        rtf += "\n{\\listlevel\\levelnfc" + QByteArray::number(nfc) + "\\levelnfcn" + QByteArray::number(nfc) +
               "\\leveljc0\\leveljcn0\\levelfollow0\\levelstartat" + QByteArray::number(ListStart(f)) + "{\\leveltext";
        if (nfc == 23) {
          const QChar bullet = Bullet(f);
          const int fallback = UnicodeToCp1250(bullet.unicode());
          rtf += "\\'01\\u" + QByteArray::number(bullet.unicode()) +
                 (fallback >= 0x80 ? "\\'" + QByteArray::number(fallback, 16)
                                   : QByteArray(bullet == QChar(0x25E6) ? " o" : " -")) +
                 ";}{\\levelnumbers;}";
        } else {
          const QString before = Affix(f, false), after = Affix(f, true);
          rtf += "\\'" + Hex(int(before.size() + 1 + after.size())) + Escaped(before).replace(";", "\\'3b") + "\\'" +
                 Hex(level) + Escaped(after).replace(";", "\\'3b") + ";}{\\levelnumbers\\'" +
                 Hex(int(before.size()) + 1) + ";}";
        }
        rtf += "\\fi" + QByteArray::number(-std::min(360, li)) + "\\li" + QByteArray::number(li) + "\\lin" +
               QByteArray::number(li) + "}";
      }
      rtf += "{\\listname ;}\\listid" + id + "}";
    }
    rtf += "}\n{\\*\\listoverridetable";
    for (size_t i = 0; i < ListsOut.size(); ++i)
      rtf += "{\\listoverride\\listid" + QByteArray::number(int(i) + 1) + "\\listoverridecount0\\ls" +
             QByteArray::number(int(i) + 1) + "}";
    rtf += "}\n";
    return rtf;
  }
  static QByteArray Hex(int byte) { return QByteArray::number(byte & 0xff, 16).rightJustified(2, '0'); }

  // Where the text of a paragraph starts; a list item is indented by its list.
  qreal BlockLeft(const QTextBlockFormat &bf, const QTextList *list) const {
    const int listIndent = list ? std::max(1, list->format().indent()) : 0;
    return bf.leftMargin() + (bf.indent() + listIndent) * Document->indentWidth();
  }

  void WriteBlockFormat(const QTextBlockFormat &bf, const QTextList *list = nullptr) {
    switch (bf.alignment() & Qt::AlignHorizontal_Mask) {
    case Qt::AlignRight:
      Control("\\qr");
      break;
    case Qt::AlignHCenter:
      Control("\\qc");
      break;
    case Qt::AlignJustify:
      Control("\\qj");
      break;
    default:
      break;
    }
    // A list item's marker hangs in its list's indent.
    const qreal left = BlockLeft(bf, list);
    if (left != 0)
      Control("\\li", TextUnitsToTwips(left));
    if (bf.rightMargin() != 0)
      Control("\\ri", TextUnitsToTwips(bf.rightMargin()));
    if (bf.textIndent() != 0)
      Control("\\fi", TextUnitsToTwips(bf.textIndent()));
    else if (list)
      Control("\\fi", -std::min(360, TextUnitsToTwips(left)));
    if (bf.topMargin() != 0)
      Control("\\sb", TextUnitsToTwips(bf.topMargin()));
    if (bf.bottomMargin() != 0)
      Control("\\sa", TextUnitsToTwips(bf.bottomMargin()));
    switch (bf.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
      if (bf.lineHeight() != 100 && bf.lineHeight() > 0) {
        Control("\\sl", int(std::lround(bf.lineHeight() * 2.4)));
        Control("\\slmult1");
      }
      break;
    case QTextBlockFormat::FixedHeight:
      Control("\\sl", -TextUnitsToTwips(bf.lineHeight()));
      Control("\\slmult0");
      break;
    case QTextBlockFormat::MinimumHeight:
      Control("\\sl", TextUnitsToTwips(bf.lineHeight()));
      Control("\\slmult0");
      break;
    default:
      break;
    }
    for (const QTextOption::Tab &tab : bf.tabPositions()) {
      if (tab.type == QTextOption::RightTab)
        Control("\\tqr");
      else if (tab.type == QTextOption::CenterTab)
        Control("\\tqc");
      else if (tab.type == QTextOption::DelimiterTab)
        Control("\\tqdec");
      Control("\\tx", TextUnitsToTwips(tab.position));
    }
    if (bf.boolProperty(rpKeepWithNext))
      Control("\\keepn");
    // The paragraph styles of the description are heading levels.
    if (bf.headingLevel() >= 1 && bf.headingLevel() <= 9)
      Control("\\outlinelevel", bf.headingLevel() - 1);
    if (bf.nonBreakableLines())
      Control("\\keep");
    if (bf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
      Control("\\pagebb");
  }

  void WriteCharFormat(const QTextCharFormat &cf) {
    QString family = cf.fontFamilies().toStringList().value(0);
    if (family.isEmpty())
      family = Document->defaultFont().family();
    Control("\\f", FontIndex(family));
    qreal size = cf.fontPointSize();
    if (size <= 0)
      size = Document->defaultFont().pointSizeF();
    if (size <= 0)
      size = 12;
    Control("\\fs", int(std::lround(size * 2)));
    if (cf.fontWeight() >= QFont::DemiBold)
      Control("\\b");
    if (cf.fontItalic())
      Control("\\i");
    if (cf.fontUnderline() || cf.underlineStyle() != QTextCharFormat::NoUnderline) {
      // \ul first: a reader that does not know the style still underlines.
      Control("\\ul");
      if (cf.underlineStyle() == QTextCharFormat::DashUnderline)
        Control("\\uldash");
      else if (cf.underlineStyle() == QTextCharFormat::DotLine)
        Control("\\uld");
      else if (cf.underlineStyle() == QTextCharFormat::WaveUnderline)
        Control("\\ulwave");
    }
    if (cf.fontStrikeOut())
      Control("\\strike");
    if (cf.verticalAlignment() == QTextCharFormat::AlignSubScript)
      Control("\\sub");
    else if (cf.verticalAlignment() == QTextCharFormat::AlignSuperScript)
      Control("\\super");
    // The shift is a share of the size in Qt, a distance in half-points in RTF.
    if (const int raise = int(std::lround(cf.baselineOffset() * size * 2 / 100)); raise > 0)
      Control("\\up", raise);
    else if (raise < 0)
      Control("\\dn", -raise);
    if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush)
      Control("\\cf", ColorIndex(cf.foreground().color()));
    // Qt gives the text of a shaded cell the cell's background; the cell's shading says it already.
    if (cf.hasProperty(QTextFormat::BackgroundBrush) && cf.background().style() != Qt::NoBrush &&
        !(CellShade.isValid() && cf.background().color() == CellShade)) {
      // Word reads \chcbpat, older readers \highlight; both name the same colour.
      const int c = ColorIndex(cf.background().color());
      Control("\\chcbpat", c);
      Control("\\highlight", c);
    }
  }

  // ---------------------------------------------------------------- tables

  // Right edges of the columns in twips, from the left edge of the row.
  std::vector<int> ColumnEdges(const QTextTable *table) {
    const QTextTableFormat tf = table->format();
    const int columns = table->columns();
    const QList<QTextLength> widths = tf.columnWidthConstraints();
    int total = TextWidth - TextUnitsToTwips(tf.leftMargin()) - TextUnitsToTwips(tf.rightMargin());
    if (tf.width().type() == QTextLength::FixedLength)
      total = TextUnitsToTwips(tf.width().rawValue());
    else if (tf.width().type() == QTextLength::PercentageLength)
      total = int(std::lround(TextWidth * tf.width().rawValue() / 100.0));
    std::vector<int> w(columns, -1);
    int used = 0, open = 0;
    for (int c = 0; c < columns; ++c) {
      const QTextLength len = c < widths.size() ? widths[c] : QTextLength();
      if (len.type() == QTextLength::FixedLength)
        w[c] = TextUnitsToTwips(len.rawValue());
      else if (len.type() == QTextLength::PercentageLength)
        w[c] = int(std::lround(TextWidth * len.rawValue() / 100.0));
      if (w[c] >= 0)
        used += w[c];
      else
        ++open;
    }
    const int share = open ? std::max(200, (total - used) / open) : 0;
    std::vector<int> edges(columns);
    int x = 0;
    for (int c = 0; c < columns; ++c) {
      x += std::max(w[c] >= 0 ? w[c] : share, 30);
      edges[c] = x;
    }
    return edges;
  }

  void WriteBorder(const char *side, int width, int style, int color) {
    Control(side);
    Control(style == QTextFrameFormat::BorderStyle_Double   ? "\\brdrdb"
            : style == QTextFrameFormat::BorderStyle_Dotted ? "\\brdrdot"
            : style == QTextFrameFormat::BorderStyle_Dashed ? "\\brdrdash"
                                                            : "\\brdrs");
    Control("\\brdrw", std::clamp(width, 1, 75));
    if (color > 0)
      Control("\\brdrcf", color);
  }

  void WriteTable(QTextTable *table) {
    const QTextTableFormat tf = table->format();
    const std::vector<int> edges = ColumnEdges(table);
    const int tableGap = tf.hasProperty(QTextFormat::TableCellPadding) ? TextUnitsToTwips(tf.cellPadding()) : 108;
    const int left = TextUnitsToTwips(tf.leftMargin());
    const int border =
        tf.border() > 0 && tf.borderStyle() != QTextFrameFormat::BorderStyle_None ? TextUnitsToTwips(tf.border()) : 0;
    const int borderColor =
        border && tf.hasProperty(QTextFormat::FrameBorderBrush) && tf.borderBrush().style() != Qt::NoBrush
            ? ColorIndex(tf.borderBrush().color())
            : 0;
    if (tf.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
      Control("\\page");
      Out->append('\n');
    }
    // The columns some cell of the table ends at.
    std::vector<bool> ends(size_t(table->columns()), false);
    for (int r = 0; r < table->rows(); ++r)
      for (int c = 0; c < table->columns();) {
        const QTextTableCell cell = table->cellAt(r, c);
        c = cell.column() + cell.columnSpan();
        ends[size_t(c - 1)] = true;
      }
    for (int r = 0; r < table->rows(); ++r) {
      // RTF has one gap per row: the first cell's own padding, else the table's.
      const QTextTableCellFormat first = table->cellAt(r, 0).format().toTableCellFormat();
      const int gap =
          first.hasProperty(QTextFormat::TableCellLeftPadding) ? TextUnitsToTwips(first.leftPadding()) : tableGap;
      Control("\\trowd");
      Control("\\trgaph", gap);
      Control("\\trleft", left);
      if (tf.alignment() & Qt::AlignHCenter)
        Control("\\trqc");
      else if (tf.alignment() & Qt::AlignRight)
        Control("\\trqr");
      if (r < tf.headerRowCount())
        Control("\\trhdr");
      // Qt pads every side by the table's padding, RTF's gap covers left and
      // right only; top and bottom are the row's, again from its first cell.
      const int tablePadding = tf.hasProperty(QTextFormat::TableCellPadding) ? TextUnitsToTwips(tf.cellPadding()) : 0;
      const auto firstOr = [&](QTextFormat::Property side) {
        return first.hasProperty(side) ? TextUnitsToTwips(first.doubleProperty(side)) : tablePadding;
      };
      const std::array<int, 4> rowPadding = {firstOr(QTextFormat::TableCellTopPadding), gap,
                                             firstOr(QTextFormat::TableCellBottomPadding), gap};
      if (rowPadding[0] > 0) {
        Control("\\trpaddt", rowPadding[0]);
        Control("\\trpaddft3");
      }
      if (rowPadding[2] > 0) {
        Control("\\trpaddb", rowPadding[2]);
        Control("\\trpaddfb3");
      }
      // A cell spanning columns is one wider cell, as word processors write
      // it, except over an edge no cell of the table ends at: there it is
      // \clmgf and \clmrg cells, so that the edge, and the column, stay.
      // Under a cell spanning rows, the row has a cell of the same edges.
      struct TPiece {
        QTextTableCell Cell;
        int Last;
        bool Text; // the piece that holds the cell's text
      };
      std::vector<TPiece> pieces;
      for (int c = 0; c < table->columns();) {
        const QTextTableCell cell = table->cellAt(r, c);
        const int last = c + cell.columnSpan() - 1;
        for (int from = c, k = c; k <= last; ++k)
          if (k == last || !ends[size_t(k)]) {
            pieces.push_back({cell, k, from == c && cell.row() == r});
            from = k + 1;
          }
        c = last + 1;
      }
      for (size_t i = 0; i < pieces.size(); ++i) {
        const QTextTableCell &cell = pieces[i].Cell;
        const QTextTableCellFormat cf = cell.format().toTableCellFormat();
        if (cell.rowSpan() > 1)
          Control(cell.row() == r ? "\\clvmgf" : "\\clvmrg");
        const bool joined = i > 0 && pieces[i - 1].Cell == cell;
        if (joined || (i + 1 < pieces.size() && pieces[i + 1].Cell == cell))
          Control(joined ? "\\clmrg" : "\\clmgf");
        WriteCellPadding(cf, rowPadding);
        switch (cf.verticalAlignment()) {
        case QTextCharFormat::AlignMiddle:
          Control("\\clvertalc");
          break;
        case QTextCharFormat::AlignBottom:
          Control("\\clvertalb");
          break;
        default:
          break;
        }
        WriteCellBorders(cf, border, tf.borderStyle(), borderColor);
        if ((cf.boolProperty(rpCellShaded) || cf.hasProperty(QTextFormat::BackgroundBrush)) &&
            cf.background().style() != Qt::NoBrush)
          Control("\\clcbpat", ColorIndex(cf.background().color()));
        Control("\\cellx", left + edges[size_t(pieces[i].Last)]);
      }
      Out->append('\n');
      for (const TPiece &piece : pieces) {
        const QTextTableCell &cell = piece.Cell;
        if (!piece.Text) {
          // The merged cell's text is in its first row and column.
          Control("\\pard\\intbl\\cell");
          Out->append('\n');
          continue;
        }
        std::vector<TItem> items;
        for (auto it = cell.begin(); !it.atEnd(); ++it) {
          if (QTextFrame *child = it.currentFrame())
            Collect(child, true, items);
          else
            items.push_back({it.currentBlock(), nullptr});
        }
        const QTextCharFormat cellFormat = cell.format();
        CellShade =
            cellFormat.hasProperty(QTextFormat::BackgroundBrush) && cellFormat.background().style() != Qt::NoBrush
                ? cellFormat.background().color()
                : QColor();
        WriteItems(items, true, true);
        CellShade = QColor();
      }
      Control("\\row");
      Out->append('\n');
    }
  }

  // The sides where the cell's own padding differs from its row's. Word reads
  // \\clpadl as the top padding and \\clpadt as the left one.
  void WriteCellPadding(const QTextTableCellFormat &cf, const std::array<int, 4> &rowPadding) {
    struct TSide {
      QTextFormat::Property Property;
      const char *Word, *Unit;
    };
    static const TSide sides[] = {{QTextFormat::TableCellTopPadding, "\\clpadl", "\\clpadfl3"},
                                  {QTextFormat::TableCellLeftPadding, "\\clpadt", "\\clpadft3"},
                                  {QTextFormat::TableCellBottomPadding, "\\clpadb", "\\clpadfb3"},
                                  {QTextFormat::TableCellRightPadding, "\\clpadr", "\\clpadfr3"}};
    for (size_t i = 0; i < 4; ++i) {
      if (!cf.hasProperty(sides[i].Property))
        continue;
      const int twips = TextUnitsToTwips(cf.doubleProperty(sides[i].Property));
      if (twips == rowPadding[i])
        continue;
      Control(sides[i].Word, twips);
      Control(sides[i].Unit);
    }
  }

  void WriteCellBorders(const QTextTableCellFormat &cf, int tableBorder, int tableStyle, int tableColor) {
    struct TSide {
      const char *Word;
      QTextFormat::Property Width, Style, Brush;
    };
    static const TSide sides[] = {
        {"\\clbrdrt", QTextFormat::TableCellTopBorder, QTextFormat::TableCellTopBorderStyle,
         QTextFormat::TableCellTopBorderBrush},
        {"\\clbrdrl", QTextFormat::TableCellLeftBorder, QTextFormat::TableCellLeftBorderStyle,
         QTextFormat::TableCellLeftBorderBrush},
        {"\\clbrdrb", QTextFormat::TableCellBottomBorder, QTextFormat::TableCellBottomBorderStyle,
         QTextFormat::TableCellBottomBorderBrush},
        {"\\clbrdrr", QTextFormat::TableCellRightBorder, QTextFormat::TableCellRightBorderStyle,
         QTextFormat::TableCellRightBorderBrush},
    };
    for (const TSide &s : sides) {
      int width = tableBorder, color = tableColor, style = tableStyle;
      if (cf.hasProperty(s.Width))
        width = TextUnitsToTwips(cf.doubleProperty(s.Width));
      if (cf.hasProperty(s.Style))
        style = cf.intProperty(s.Style);
      if (style == QTextFrameFormat::BorderStyle_None)
        width = 0;
      if (cf.hasProperty(s.Brush) && cf.brushProperty(s.Brush).style() != Qt::NoBrush)
        color = ColorIndex(cf.brushProperty(s.Brush).color());
      if (width > 0)
        WriteBorder(s.Word, width, style, color);
    }
  }

  // ---------------------------------------------------------------- pictures

  QImage ResourceImage(const QString &name) const {
    const QUrl url(name);
    for (const QTextDocument *doc : {Document, &Resources}) {
      const QVariant v = doc->resource(QTextDocument::ImageResource, url);
      if (v.canConvert<QImage>() && v.typeId() == QMetaType::QImage)
        return v.value<QImage>();
      if (v.typeId() == QMetaType::QPixmap)
        return v.value<QPixmap>().toImage();
      if (v.typeId() == QMetaType::QByteArray) {
        QImage img;
        if (img.loadFromData(v.toByteArray()))
          return img;
      }
    }
    return {};
  }

  void WritePicture(const QTextImageFormat &f) {
    QByteArray bytes = f.property(rpPictureBytes).toByteArray();
    QString kind = f.stringProperty(rpPictureKind).toLower();
    QSize pixels;
    if (!bytes.isEmpty() && (kind == "png" || kind == "jpeg" || kind == "jpg")) {
      QImage img;
      if (img.loadFromData(bytes))
        pixels = img.size();
    } else if (bytes.isEmpty() || (kind != "emf" && kind != "wmf")) {
      // Not bytes we can name: the image itself, as PNG.
      QImage img = ResourceImage(f.name());
      if (img.isNull() && !bytes.isEmpty())
        img.loadFromData(bytes);
      if (img.isNull())
        return;
      pixels = img.size();
      bytes.clear();
      QBuffer buffer(&bytes);
      buffer.open(QIODevice::WriteOnly);
      img.save(&buffer, "PNG");
      kind = "png";
    }
    // The size on paper: what RTF gave, else what the format asks, else the pixels at 96 dpi.
    int goalW = f.intProperty(rpPictureGoalWidth), goalH = f.intProperty(rpPictureGoalHeight);
    const qreal w = f.width(), h = f.height();
    // The size shown may differ from the size RTF gave (scaled there or resized
    // in the editor): the goal stays, scaled to what is shown.
    int scaleX = 100, scaleY = 100;
    if (goalW > 0 && goalH > 0) {
      if (w > 0)
        scaleX = std::max(1, int(std::lround(w * kTwipsPerTextUnit * 100.0 / goalW)));
      if (h > 0)
        scaleY = std::max(1, int(std::lround(h * kTwipsPerTextUnit * 100.0 / goalH)));
      if (w > 0 && h <= 0)
        scaleY = scaleX;
      else if (h > 0 && w <= 0)
        scaleX = scaleY;
    } else {
      if (w > 0 && h > 0) {
        goalW = TextUnitsToTwips(w);
        goalH = TextUnitsToTwips(h);
      } else if (pixels.isValid() && !pixels.isEmpty()) {
        goalW = w > 0 ? TextUnitsToTwips(w) : pixels.width() * 15;
        goalH = h > 0 ? TextUnitsToTwips(h) : (w > 0 ? goalW * pixels.height() / pixels.width() : pixels.height() * 15);
        if (h > 0 && w <= 0)
          goalW = goalH * pixels.width() / pixels.height();
      } else {
        goalW = goalH = 1440;
      }
    }
    Open();
    Control("\\pict");
    if (kind == "png")
      Control("\\pngblip");
    else if (kind == "jpeg" || kind == "jpg")
      Control("\\jpegblip");
    else if (kind == "emf")
      Control("\\emfblip");
    else
      Control("\\wmetafile8");
    if (pixels.isValid() && !pixels.isEmpty()) {
      Control("\\picw", pixels.width());
      Control("\\pich", pixels.height());
    } else {
      // Metafiles state their extent in hundredths of a millimetre.
      Control("\\picw", int(std::lround(goalW * 2540.0 / 1440.0)));
      Control("\\pich", int(std::lround(goalH * 2540.0 / 1440.0)));
    }
    Control("\\picwgoal", goalW);
    Control("\\pichgoal", goalH);
    if (scaleX != 100)
      Control("\\picscalex", scaleX);
    if (scaleY != 100)
      Control("\\picscaley", scaleY);
    Out->append('\n');
    Pending = false;
    const QByteArray hex = bytes.toHex();
    for (qsizetype i = 0; i < hex.size(); i += 128) {
      Out->append(hex.mid(i, 128));
      Out->append('\n');
    }
    Close();
  }
};

QByteArray Write(const QTextDocument &document, const QTextDocument &resources, const TRtfParts *parts) {
  TRtfWriter w(resources, parts ? parts->Page : TRtfPage());
  w.AddDefaultFont(document);
  if (parts && parts->Header)
    w.WriteSection("\\header", *parts->Header);
  if (parts && parts->Footer)
    w.WriteSection("\\footer", *parts->Footer);
  w.WriteBody(document);
  return w.Finish(parts && parts->HasPage);
}

// A range of cells comes out of Qt as a table without column widths: the
// widths of the selected columns are put back on it.
void KeepColumnWidths(const QTextCursor &cursor, QTextDocument &selected) {
  const QTextTable *source = cursor.currentTable();
  int row = 0, rows = 0, column = 0, columns = 0;
  cursor.selectedTableCells(&row, &rows, &column, &columns);
  const QList<QTextLength> widths = source ? source->format().columnWidthConstraints() : QList<QTextLength>();
  if (columns <= 0 || widths.size() < column + columns)
    return;
  for (QTextFrame *frame : selected.rootFrame()->childFrames())
    if (auto *table = qobject_cast<QTextTable *>(frame); table && table->columns() == columns) {
      QTextTableFormat format = table->format();
      format.setColumnWidthConstraints(widths.mid(column, columns));
      table->setFormat(format);
      return;
    }
}

} // namespace

QByteArray WriteRtf(const QTextDocument &document, const TRtfParts *parts) { return Write(document, document, parts); }

QByteArray WriteRtfSelection(const QTextCursor &cursor) {
  const QTextDocument *source = cursor.document();
  QTextDocument selected;
  if (source) {
    selected.setDefaultFont(source->defaultFont());
    selected.setIndentWidth(source->indentWidth());
  }
  if (cursor.hasSelection()) {
    QTextCursor into(&selected);
    into.insertFragment(cursor.selection());
    if (cursor.hasComplexSelection())
      KeepColumnWidths(cursor, selected);
  }
  return Write(selected, source ? *source : selected, nullptr);
}
