// Renders the description frame offscreen into PNG files: the draft strip
// and the A4 page view with text, formats, a list and a page-count field, a
// narrow frame whose tool bar overflows, and a zoomed page.
// Usage: valmira_popis_gallery [output folder].

#include "ui/controls/frPopis.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <QApplication>
#include <QTextCursor>
#include <QTextList>

namespace {

void Vypln(TPopis &Popis) {
  QTextCursor c(Popis.edPopis->document());
  QTextBlockFormat heading;
  heading.setHeadingLevel(1);
  QTextCharFormat bold;
  bold.setFontWeight(QFont::Bold);
  bold.setFontPointSize(12);
  bold.setFontFamilies({QStringLiteral("Arial")});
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
  item.setBottomMargin(0);
  c.insertBlock(item, plain);
  QTextListFormat list;
  list.setStyle(QTextListFormat::ListDisc);
  c.createList(list);
  c.insertText(QStringLiteral("ústřední vytápění plynovým kotlem"), plain);
  c.insertBlock();
  c.insertText(QStringLiteral("plastová okna s izolačním dvojsklem"), plain);
  c.insertBlock();
  c.insertText(QStringLiteral("koupelna s vanou a sprchovým koutem"), plain);
  QTextBlockFormat centred = body;
  centred.setAlignment(Qt::AlignHCenter);
  c.insertBlock(centred, plain);
  c.insertText(QStringLiteral("Posudek má "), plain);
  QTextCharFormat field = plain;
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
  Popis.edPopis->moveCursor(QTextCursor::Start);
  Popis.edPopis->moveCursor(QTextCursor::Down);
}

void Uloz(TPopis &Popis, const QString &Name) {
  Popis.show();
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
  Popis.edPopis->PageCount();
  Popis.FrameResize();
  Popis.UpdateCursorPos();
  QApplication::processEvents();
  ZapisObrazek(Popis.grab().toImage(), Name);
}

} // namespace

int main(int argc, char **argv) {
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  {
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
  return VysledekGalerie();
}
