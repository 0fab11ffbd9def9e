// The ruler over a page with a paragraph of tab stops and indents, and over a
// table cell, at 100 % and 150 %; one picture holds a tab stop being dragged
// with its guide line.

#include "ui/controls/gallery/uGaleriePravitka.h"

#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uPravitko.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <cmath>

namespace {

// Positions are in twips, 567 to a centimetre: the first paragraph has a left stop at 4 cm, a
// decimal one at 10 cm and a right one at 16 cm; the table cells end at 6 and 16.5 cm.
const QByteArray kOdstavce =
    "{\\rtf1\\ansi\\ansicpg1250\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20"
    "\\pard\\li567\\fi567\\tx2268\\tqdec\\tx5670\\tqr\\tx9071 Pozemek p\\'e8. 125/3\\tab zahrada\\tab 1 250,50\\tab 12 "
    "505 "
    "K\\'e8\\par"
    "\\pard\\li1134\\fi-567\\ri1134 Odstavec s p\\'f8edsazen\\'edm prvn\\'edho \\'f8\\'e1dku a prav\\'fdm "
    "odsazen\\'edm, "
    "dlouh\\'fd tak, aby se zalomil na dal\\'9a\\'ed \\'f8\\'e1dek a bylo vid\\'ect obe odsazen\\'ed.\\par"
    "\\trowd\\trgaph108\\trleft0\\cellx3402\\cellx9354"
    "\\pard\\intbl Budova\\cell\\pard\\intbl\\li284\\tqc\\tx2835 st\\'e1\\'f8\\'ed\\tab soupis\\cell\\row"
    "\\pard\\par}";

// sendEvent delivers at once and takes no ownership, so the event can live on the stack. On a
// release the button is no longer among those held, as in a real one.
void Stiskni(QWidget *W, QEvent::Type Typ, QPoint P) {
  QMouseEvent e(Typ, P, W->mapToGlobal(P), Qt::LeftButton,
                Typ == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(W, &e);
}

// Builds one scene, saves it whole and as an enlarged cut, and deletes it. All widgets hang under
// paPopis, so the single delete at the end frees them.
void Stranka(int Zoom, bool VTabulce, bool Tah, const QString &Nazev) {
  const double meritko = Zoom / 100.0;
  // The A4 width at 96 ppi: 794 px at 100 %, 1191 px at 150 %.
  const int sirka = int(std::lround(21.0 / 2.54 * 96 * meritko));
  auto *paPopis = new QWidget;
  paPopis->setAutoFillBackground(true);
  QPalette seda = paPopis->palette();
  seda.setColor(QPalette::Window, QColor(0xA0, 0xA0, 0xA0));
  paPopis->setPalette(seda);
  paPopis->resize(sirka + 20, int(170 * meritko) + 40);

  auto *stranka = new QWidget(paPopis);
  stranka->setAutoFillBackground(true);
  QPalette bila = stranka->palette();
  bila.setColor(QPalette::Window, Qt::white);
  stranka->setPalette(bila);
  stranka->setGeometry(10, 27, sirka, paPopis->height() - 27);

  auto *editor = new TRichEditEx(stranka);
  editor->setFrameShape(QFrame::NoFrame);
  editor->SetZoom(Zoom);
  // One origin serves both the editor and the ruler, so that the ruler's zero lies over the start
  // of the text.
  const int pocatek = TwipsToPixels(CmToTwips(LeftMarginCm * meritko), 96);
  editor->setGeometry(pocatek, 10, editor->LineWidth() * Zoom / 100 + 20, stranka->height() - 10);
  editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ReadRtf(kOdstavce, *editor->document());
  QTextCursor c(editor->document());
  if (VTabulce)
    c = editor->document()->find(QStringLiteral("stáří"));
  // find returns the word selected; dropping the selection leaves a bare caret in the second cell.
  c.clearSelection();
  editor->setTextCursor(c);

  auto *pravitko = new TPravitko(editor, paPopis, paPopis);
  pravitko->setGeometry(10, 0, sirka, 25);
  pravitko->SetPocatek(pocatek);
  pravitko->SetPixelPerInch(editor->PixelPerInch());
  pravitko->SetMeritko(meritko);
  pravitko->NactiTabelatory();

  paPopis->show();
  // Lets the pending layout and paint events run before the drag and the grab.
  QApplication::processEvents();
  if (Tah) {
    // The decimal tab stop grabbed and dragged a centimetre to the right.
    const int x = pocatek + pravitko->PoziceNaPixely(5670);
    // Grabs the stop at 5670 twips and moves it by 567. No release is sent, since the picture has
    // to show the drag in progress.
    Stiskni(pravitko, QEvent::MouseButtonPress, QPoint(x, 18));
    Stiskni(pravitko, QEvent::MouseMove, QPoint(x + pravitko->PoziceNaPixely(567), 18));
    QApplication::processEvents();
  }
  const QImage obraz = paPopis->grab().toImage();
  ZapisObrazek(obraz, Nazev);
  // The left part of the ruler enlarged, for checking the markers pixel by pixel.
  const QImage vyrez = obraz.copy(0, 0, 440, 45);
  ZapisObrazek(vyrez.scaled(vyrez.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation),
               Nazev + QStringLiteral("_x3"));
  delete paPopis;
}

} // namespace

void GaleriePravitka() {
  // Has to precede the first picture, because Stranka computes the origin from LeftMarginCm.
  ResetDocumentGlobals(); // the document's margins
  Stranka(100, false, false, QStringLiteral("pravitko_100"));
  Stranka(150, false, false, QStringLiteral("pravitko_150"));
  Stranka(100, true, false, QStringLiteral("pravitko_bunka_100"));
  Stranka(150, true, false, QStringLiteral("pravitko_bunka_150"));
  Stranka(100, false, true, QStringLiteral("pravitko_tah_100"));
}
