// Renders the description frame offscreen into PNG files: the draft strip
// and the A4 page view with text, formats, a list and a page-count field, a
// narrow frame whose tool bar overflows, a zoomed page, and the end of a page
// with its footnotes before the next page.
// Usage: valmira_popis_gallery [output folder].

#include "ui/controls/frPopis.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <QApplication>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextList>

namespace {

// Builds the sample text straight in the editor's document. Each insertion names its character
// format, so the look of a run does not depend on what was inserted before it. It expects a fresh,
// empty document.
void Vypln(TPopis &Popis) {
  QTextCursor c(Popis.edPopis->document());
  QTextBlockFormat heading;
  heading.setHeadingLevel(1);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontPointSize(12);
  bold.setFontFamilies({QStringLiteral("Arial")});
  // An empty document already has one block. The heading takes it over instead of inserting
  // another, which would leave a blank line on top.
  c.setBlockFormat(heading);
  c.insertText(QStringLiteral("Rodinný dům č. p. 128"), bold);
  QTextBlockFormat body;
  body.setAlignment(Qt::AlignJustify);
  body.setBottomMargin(10);
  QTextCharFormat plain;
  plain.setFontPointSize(10);
  plain.setFontFamilies({QStringLiteral("Arial")});
  c.insertBlock(body, plain);
  c.insertText(QStringLiteral("Samostatně stojící rodinný dům s jedním nadzemním podlažím a obytným podkrovím. Střecha "
                              "sedlová, krytina pálená taška. Žluťoučký kůň úpěl ďábelské ódy. "),
               plain);
  // The variants are copies of plain, so their changes do not leak into the text that follows.
  QTextCharFormat red = plain;
  red.setForeground(QColor(0xFF, 0, 0));
  red.setFontItalic(true);
  c.insertText(QStringLiteral("Vlhkost ve sklepě."), red);
  QTextCharFormat marked = plain;
  marked.setBackground(QColor(0xFF, 0xFF, 0));
  c.insertText(QStringLiteral(" Plocha 125 m"), plain);
  QTextCharFormat sup = plain;
  sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
  c.insertText(QStringLiteral("2"), sup);
  c.insertText(QStringLiteral(", "), plain);
  c.insertText(QStringLiteral("zvýrazněný text"), marked);
  c.insertText(QStringLiteral("."), plain);
  c.insertBlock(body, plain);
  c.insertText(QStringLiteral("Vybavení:"), plain);
  QTextBlockFormat item = body;
  // The list lines sit close together, without the gap of 10 that body paragraphs have below them.
  item.setBottomMargin(0);
  c.insertBlock(item, plain);
  QTextListFormat list;
  list.setStyle(QTextListFormat::ListDisc);
  // Turns the current block into the first item. The insertBlock() calls without arguments repeat
  // the block format including its list, so the next two lines join the same list.
  c.createList(list);
  c.insertText(QStringLiteral("ústřední vytápění plynovým kotlem"), plain);
  c.insertBlock();
  c.insertText(QStringLiteral("plastová okna s izolačním dvojsklem"), plain);
  c.insertBlock();
  c.insertText(QStringLiteral("koupelna s vanou a sprchovým koutem"), plain);
  QTextBlockFormat centred = body;
  centred.setAlignment(Qt::AlignHCenter);
  // A block format made from body belongs to no list, so this paragraph ends the list.
  c.insertBlock(centred, plain);
  c.insertText(QStringLiteral("Posudek má "), plain);
  QTextCharFormat field = plain;
  // The run's text is "1"; the property is what marks it as a page-count field rather than an
  // ordinary digit.
  field.setProperty(rpField, QStringLiteral("NUMPAGES"));
  c.insertText(QStringLiteral("1"), field);
  c.insertText(QStringLiteral(" stran."), plain);
  for (int i = 0; i < 12; ++i) {
    c.insertBlock(body, plain);
    c.insertText(QStringLiteral("Odstavec %1: konstrukce nosných zdí z plných pálených cihel tloušťky 45 cm, stropy "
                                "dřevěné trámové s rovným podhledem, schodiště dřevěné.")
                     .arg(i + 1),
                 plain);
  }
  // Puts the editor's own caret one line below the top, wherever the insertions left it.
  Popis.edPopis->moveCursor(QTextCursor::Start);
  Popis.edPopis->moveCursor(QTextCursor::Down);
}

// Paragraphs enough for two pages, with footnotes on both.
void VyplnPoznamky(TPopis &Popis) {
  // The outer group opened here is closed by the brace added in the ReadRtf call. Czech letters
  // are written as \'xx bytes of code page 1250, which keeps the source plain ASCII.
  QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset238 Arial;}}"
                   "{\\colortbl;\\red200\\green0\\blue0;}";
  for (int i = 1; i <= 70; ++i) {
    // RTF gives font sizes in half points and spacing in twips: fs22 is 11 points, fs18 in the
    // notes 9 points, and sa60 leaves 3 points below the paragraph.
    rtf += "\\pard\\sa60\\plain\\f0\\fs22 Odstavec " + QByteArray::number(i) +
           ": st\\'ecny z pln\\'fdch p\\'e1len\\'fdch cihel";
    // \chftn stands once in the paragraph and once in the note, and numbers the notes
    // automatically. The note text names its paragraph instead, so the second note speaks of
    // paragraph 38.
    if (i == 5 || i == 38 || i == 44)
      rtf += "{\\super\\chftn}{\\footnote\\pard\\plain\\f0\\fs18\\cf1{\\super\\chftn} Pozn\\'e1mka k odstavci " +
             QByteArray::number(i) + ": zji\\'9at\\'ecno p\\'f8i m\\'edstn\\'edm \\'9aet\\'f8en\\'ed.}";
    rtf += ".\\par\n";
  }
  ReadRtf(rtf + "}", *Popis.edPopis->document());
}

// Brings the frame to a settled state and writes its picture. With KonecStrany the view is first
// scrolled to the boundary between pages one and two.
void Uloz(TPopis &Popis, const QString &Name, bool KonecStrany = false) {
  Popis.show();
  // Handling one batch of events can post another, so the queue is run several times.
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  Popis.edPopis->PageCount();
  Popis.FrameResize();
  Popis.UpdateCursorPos();
  QApplication::processEvents();
  if (KonecStrany) {
    const TPageOffsets pages = Popis.edPopis->ShownPages();
    // Half the view's height is taken off so that the second page's top lands in the middle. With
    // a top at 1100 and a view 400 high, the value 900 shows 900 to 1300. A document of one page
    // is not scrolled.
    if (pages.Tops.size() > 1)
      Popis.sbVertikal->setValue(int(pages.Tops[1]) - Popis.edPopis->viewport()->height() / 2);
    QApplication::processEvents();
  }
  ZapisObrazek(Popis.grab().toImage(), Name);
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  {
    // One frame serves three pictures, so its settings add up: the last one has both the page
    // style and the 150 % zoom. The block destroys the frame before the next is built.
    TPopis popis;
    popis.resize(980, 560);
    popis.DynamickaMakra = true;
    Vypln(popis);
    Uloz(popis, QStringLiteral("popis_koncept"));
    popis.SetStylZobrazeni(szTisk);
    Uloz(popis, QStringLiteral("popis_tisk"));
    popis.SetZoom(150);
    Uloz(popis, QStringLiteral("popis_tisk_150"));
  }
  {
    TPopis popis;
    popis.resize(520, 420);
    Vypln(popis);
    Uloz(popis, QStringLiteral("popis_uzky"));
  }
  {
    TPopis popis;
    popis.resize(980, 560);
    VyplnPoznamky(popis);
    popis.SetStylZobrazeni(szTisk);
    Uloz(popis, QStringLiteral("popis_poznamky"), true);
    popis.SetZoom(150);
    // The boundary is looked up again inside Uloz, because the page tops are read anew after the
    // zoom has changed.
    Uloz(popis, QStringLiteral("popis_poznamky_150"), true);
  }
  return VysledekGalerie();
}
