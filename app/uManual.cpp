/*
 * Produces the numbered screenshots of the manual by driving the real program: it opens the items
 * of a sample document, brings pages forward, grabs the windows and saves BMP files.
 * TObrazkyPrirucky captures a window into a file and then paints marks into that same file, so a
 * capture must come before its marks, and the widgets must still exist while marks are placed. The
 * functions for the individual areas share one such object and the open main window, and clean up
 * the windows they open. A failure is raised as an exception and stops the run.
 */
#include "app/uManual.h"

#include "app/fmNovyOddil.h"
#include "app/fmParametryTextu.h"
#include "app/shell/fmOknoZpravy.h"
#include "app/shell/fmVyberDruhu.h"
#include "app/shell/uPolozky.h"
#include "app/shell/uZasobnik.h"
#include "app/uHlavni.h"
#include "app/uHlavniNabidky.h"
#include "app/uKonfigurace.h"
#include "app/uLogo.h"
#include "app/uNastaveni.h"
#include "app/uOProgramu.h"
#include "app/uPanelPolohy.h"
#include "decree/annex/uZemedelskePozemky.h"
#include "items/frames/fmUpravy.h"
#include "items/frames/frK4.h"
#include "items/frames/frTabukaUpravy.h"
#include "items/framework/MyForm.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "items/framework/uTabulka.h"
#include "items/land/fmZCStavebniho.h"
#include "items/land/uZemedelsky.h"
#include "items/market/fmUrokovaMira.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "items/summary/uREText.h"
#include "online/manager/fmSpravceNabidek.h"
#include "online/manager/fmURL.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uStringGridV.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <memory>

// Compared exactly with fileName(), which includes an extension if there is one.
const QString kVzorovyDokumentPrirucky = QStringLiteral("PriruckaValmira");

namespace {

// Side of a number mark in pixels. Drawing, placing and the overlap test share it, so they change
// together.
constexpr int kZnacka = 26;

// What a capture of W shows: an item window with its frame.
QWidget *Zachyceny(QWidget *W) {
  if (auto *podokno = qobject_cast<QMdiSubWindow *>(W->parentWidget()))
    return podokno;
  return W;
}

// Lets the pending layout and paint work finish before a grab. The loop body runs before the time
// is tested, so even 0 handles the events already waiting.
void Usadit(int Ms) {
  QElapsedTimer cas;
  cas.start();
  do {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  } while (cas.elapsed() <= Ms);
}

// Numbers from 10 on get the smaller font so that two digits fit into the circle. The circle is
// inset by 1 pixel because half of its 2-pixel outline falls outside the ellipse.
QImage Znacka(int Cislo) {
  QImage znacka(kZnacka, kZnacka, QImage::Format_ARGB32_Premultiplied);
  znacka.fill(Qt::transparent);
  QPainter p(&znacka);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::white, 2));
  p.setBrush(QColor(0xD0, 0x20, 0x20));
  p.drawEllipse(QRectF(1, 1, kZnacka - 2, kZnacka - 2));
  QFont font(QStringLiteral("Arial"));
  font.setBold(true);
  font.setPixelSize(Cislo > 9 ? 12 : 15);
  p.setFont(font);
  p.drawText(QRect(0, 0, kZnacka, kZnacka), Qt::AlignCenter, QString::number(Cislo));
  return znacka;
}

// A message dialog made and not shown, for its picture.
QMessageBox *VytvorDotaz(QWidget *Vlastnik, const QString &Text, QMessageBox::Icon Druh,
                         QMessageBox::StandardButtons Tlacitka) {
  auto *dotaz = new QMessageBox(Druh, QStringLiteral("Valmira"), Text, Tlacitka, Vlastnik);
  // Non-modal, so showing it for the grab does not lock the other windows of the run.
  dotaz->setWindowModality(Qt::NonModal);
  return dotaz;
}

} // namespace

// The path is made absolute at once, so a later change of the working directory does not send
// pictures elsewhere. mkpath also succeeds for a folder that already exists.
TObrazkyPrirucky::TObrazkyPrirucky(const QString &Slozka) : FSlozka(QDir(Slozka).absolutePath()) {
  if (!QDir().mkpath(FSlozka))
    throw EInOutError(QStringLiteral("Složku %1 nelze vytvořit !").arg(QDir::toNativeSeparators(FSlozka)));
}

QString TObrazkyPrirucky::Cesta(const QString &Soubor) const { return QDir(FSlozka).filePath(Soubor); }

// Saves the picture of Cil and then applies Akce. A window, or a widget inside an MDI frame, is
// pictured with that frame after waiting CekaniMs; any other widget is shown inside its own window
// and grabbed alone. A Vyska above 0 fixes the height of the picture. After akUvolnit the caller's
// pointer to Cil is no longer valid.
void TObrazkyPrirucky::ZachytOkno(QWidget *Cil, const QString &Soubor, TAkce Akce, int Vyska) {
  QImage obrazek;
  const bool okno = Cil->isWindow() || qobject_cast<QMdiSubWindow *>(Cil->parentWidget());
  if (okno) {
    QWidget *forma = Zachyceny(Cil);
    // Remembered before show(), so a window that was hidden is hidden again after the grab, even
    // with akNic.
    const bool videt = forma->isVisible() && Cil->isVisible();
    forma->show();
    Cil->show();
    Usadit(CekaniMs);
    obrazek = forma->grab().toImage();
    if (!videt)
      forma->hide();
  } else {
    QWidget *forma = Cil->window();
    forma->show();
    Usadit(0);
    const bool videt = Cil->isVisible();
    Cil->setVisible(true);
    auto *tlacitko = qobject_cast<QToolButton *>(Cil);
    // An auto-raise button draws its frame only under the mouse; it is switched off for the grab
    // so that the picture shows a button, then back on.
    const bool ploche = tlacitko && tlacitko->autoRaise();
    if (ploche)
      tlacitko->setAutoRaise(false);
    obrazek = Cil->grab().toImage();
    if (ploche)
      tlacitko->setAutoRaise(true);
    Cil->setVisible(videt);
  }
  if (Vyska > 0) {
    // The picture is cut or padded at the bottom. With Vyska 540, a window 700 high loses its
    // lower 160 rows, and one 400 high gets 140 white rows.
    QImage horni(obrazek.width(), Vyska, QImage::Format_RGB32);
    horni.setDevicePixelRatio(1);
    horni.fill(Qt::white);
    // The painter is a temporary and ends with this statement, so the image is no longer being
    // painted on when it is assigned below.
    QPainter(&horni).drawImage(QPoint(0, 0), obrazek.copy(0, 0, obrazek.width(), std::min(Vyska, obrazek.height())));
    obrazek = horni;
  }
  if (!obrazek.convertToFormat(QImage::Format_RGB32).save(Cesta(Soubor), "BMP"))
    throw EInOutError(QStringLiteral("Obrázek %1 nelze uložit !").arg(QDir::toNativeSeparators(Cesta(Soubor))));

  // Hiding and closing apply to windows alone; for a control inside a window forma is null and
  // those two actions do nothing, while akUvolnit deletes the control itself.
  QWidget *forma = okno ? Zachyceny(Cil) : nullptr;
  switch (Akce) {
  case akSkryt:
    if (forma)
      forma->hide();
    break;
  case akZavrit:
    if (forma)
      forma->close();
    break;
  case akUvolnit:
    // An item window goes with its frame.
    delete (forma ? forma : Cil);
    break;
  case akNic:
    break;
  }
}

// Reads the saved picture back, paints one mark and saves it again, so marks add up over repeated
// calls. X and Y are the mark's upper left corner in the picture. The file must exist already,
// otherwise EInOutError is raised.
void TObrazkyPrirucky::VlozCislo(const QString &Soubor, int Cislo, int X, int Y) {
  QImage obrazek;
  if (!obrazek.load(Cesta(Soubor)))
    throw EInOutError(QStringLiteral("Obrázek %1 nelze načíst !").arg(QDir::toNativeSeparators(Cesta(Soubor))));
  obrazek = obrazek.convertToFormat(QImage::Format_RGB32);
  {
    // The inner block ends the painter before the picture is saved.
    QPainter p(&obrazek);
    p.drawImage(QRect(X, Y, kZnacka, kZnacka), Znacka(Cislo));
  }
  if (!obrazek.save(Cesta(Soubor), "BMP"))
    throw EInOutError(QStringLiteral("Obrázek %1 nelze uložit !").arg(QDir::toNativeSeparators(Cesta(Soubor))));
}

// Kotva picks the side: 2 below, 3 left, 4 inside the right end, 5 at the right edge, 6 the
// middle; other numbers keep the upper left corner. The result is then raised by 5. For a control
// at (100, 50) of 80 by 24, they give (100, 69), (74, 45), (154, 45), (176, 45) and (140, 57).
QPoint TObrazkyPrirucky::MistoZnacky(QWidget *Okno, int Kotva, QWidget *Prvek) {
  // The picture shows the window with its frame when it has one: the
  // control's place in the picture, not in the window's client area.
  const QPoint pocatek = Prvek->mapTo(Zachyceny(Okno), QPoint(0, 0));
  int x = pocatek.x();
  int y = pocatek.y();
  // A check box stretched by its layout shows only its box and text.
  const bool zaskrtavaci = qobject_cast<const QCheckBox *>(Prvek) || qobject_cast<const QRadioButton *>(Prvek);
  const int w = zaskrtavaci ? std::min(Prvek->width(), Prvek->sizeHint().width()) : Prvek->width();
  const int h = Prvek->height();
  switch (Kotva) {
  case 2:
    y += h;
    break;
  case 3:
    // Kept at least 5 pixels inside the picture, so beside a control at the left edge the mark may
    // cover the control itself.
    x = std::max(x - kZnacka, 5);
    break;
  case 4:
    x += w - kZnacka;
    break;
  case 5:
    x += w - 4;
    break;
  case 6:
    x += w / 2;
    y += h / 2;
    break;
  default:
    break;
  }
  return {x, y - 5};
}

void TObrazkyPrirucky::VlozCisloKPrvku(const QString &Soubor, int Cislo, QWidget *Okno, int Kotva, QWidget *Prvek) {
  const QPoint misto = MistoZnacky(Okno, Kotva, Prvek);
  VlozCislo(Soubor, Cislo, misto.x(), misto.y());
}

namespace {

// The sides of a control its mark may go to, the best first: beside a
// button, inside the right end of an edit, past the last tab of a tab bar,
// on the middle of a list.
QList<int> KotvyPrvku(const QWidget *Prvek) {
  if (qobject_cast<const QAbstractButton *>(Prvek))
    return {3, 5, 2, 4};
  if (qobject_cast<const QLineEdit *>(Prvek) || qobject_cast<const QComboBox *>(Prvek) ||
      qobject_cast<const QAbstractSpinBox *>(Prvek))
    return {4, 5, 3};
  if (qobject_cast<const QTabBar *>(Prvek))
    return {5, 6};
  return {6};
}

bool JeOvladac(const QWidget *W) {
  return qobject_cast<const QLineEdit *>(W) || qobject_cast<const QComboBox *>(W) ||
         qobject_cast<const QAbstractSpinBox *>(W) || qobject_cast<const QAbstractButton *>(W) ||
         qobject_cast<const QAbstractItemView *>(W) || qobject_cast<const QTabBar *>(W) ||
         qobject_cast<const QTextEdit *>(W) || qobject_cast<const QPlainTextEdit *>(W);
}

} // namespace

// Numbers the controls in the order of Prvky until Pocet marks are placed, and returns how many
// were. The result is lower than Pocet when the list is shorter or some controls have no side
// where a mark fits. With Pocet 0 the picture stays unmarked.
int TObrazkyPrirucky::OznacPrvky(const QString &Soubor, QWidget *Okno, const QList<QWidget *> &Prvky, int Pocet,
                                 int Vyska) {
  const QSize obrazek = Zachyceny(Okno)->size();
  // For a cut picture the marks must fit into the part that was kept, so controls below the cut
  // get none.
  const QRect plocha(0, 0, obrazek.width(), Vyska > 0 ? std::min(Vyska, obrazek.height()) : obrazek.height());
  // A mark hides no other control nor a mark drawn before where a side allows it.
  QList<QRect> obsazeno;
  for (QWidget *w : OvladaceOkna(Okno))
    obsazeno << QRect(w->mapTo(Zachyceny(Okno), QPoint(0, 0)), w->size());
  int cislo = 0;
  for (QWidget *prvek : Prvky) {
    if (cislo == Pocet)
      break;
    const QRect vlastni(prvek->mapTo(Zachyceny(Okno), QPoint(0, 0)), prvek->size());
    int kotva = 0;
    bool volne = false;
    for (const int k : KotvyPrvku(prvek)) {
      const QRect znacka(MistoZnacky(Okno, k, prvek), QSize(kZnacka, kZnacka));
      if (!plocha.contains(znacka))
        continue;
      // A mark left of a control at the picture's edge is pushed onto it.
      const bool prekryva = std::any_of(obsazeno.begin(), obsazeno.end(), [&](const QRect &r) {
        return (r != vlastni || k == 3) && r.intersects(znacka);
      });
      // The first side that fits is kept as a fallback, and the first free one replaces it. For a
      // button the sides are tried as 3, 5, 2, 4: if 3 covers a neighbour and 5 is free, 5 stays
      // even when 2 is free too; if each fitting side covers something, the earliest of them
      // remains.
      if (!kotva || (!prekryva && !volne)) {
        kotva = k;
        volne = !prekryva;
      }
    }
    // Skipped before the counter is raised, so the numbers in the picture run without a gap.
    if (!kotva)
      continue;
    VlozCisloKPrvku(Soubor, ++cislo, Okno, kotva, prvek);
    // The mark itself now counts as occupied, so later marks keep clear of it where they can.
    obsazeno << QRect(MistoZnacky(Okno, kotva, prvek), QSize(kZnacka, kZnacka));
  }
  return cislo;
}

// Collects the controls under Koren in reading order. isVisibleTo asks whether a control would
// show if Koren were shown, so this also works for a window already hidden again, while controls
// on tab pages not in front are left out. Controls under 8 pixels in either direction are skipped.
QList<QWidget *> OvladaceOkna(QWidget *Koren) {
  QList<QWidget *> ovladace;
  for (QWidget *w : Koren->findChildren<QWidget *>()) {
    if (!JeOvladac(w) || !w->isVisibleTo(Koren) || w->width() < 8 || w->height() < 8)
      continue;
    // The parts of a control (a combo's edit, a table's header) are not marked apart.
    bool cast = false;
    // The climb stops before Koren, so a Koren that is itself a control does not exclude its own
    // children.
    for (QWidget *p = w->parentWidget(); p && p != Koren && !cast; p = p->parentWidget())
      cast = JeOvladac(p);
    if (!cast)
      ovladace << w;
  }
  std::stable_sort(ovladace.begin(), ovladace.end(), [Koren](QWidget *a, QWidget *b) {
    const QPoint pa = a->mapTo(Koren, QPoint(0, 0));
    const QPoint pb = b->mapTo(Koren, QPoint(0, 0));
    // Rows are compared by the exact y, x deciding ties alone: a control at (300, 10) comes before
    // one at (20, 11).
    return std::pair(pa.y(), pa.x()) < std::pair(pb.y(), pb.x());
  });
  return ovladace;
}

namespace {

// The item window of the first node of the project tree named Nazev.
TMyForm *OtevriPolozkuPodleNazvu(THlavniOkno &Okno, const QString &Nazev) {
  TPolozky *strom = Okno.Polozky();
  for (QTreeWidgetItemIterator it(strom->ListBox); *it; ++it)
    if ((*it)->text(0) == Nazev)
      if (auto *forma = dynamic_cast<TMyForm *>(strom->OtevriPolozku((*it)->data(0, Qt::UserRole).toInt())))
        return forma;
  throw Exception(QStringLiteral("Položka \"%1\" nenalezena !").arg(Nazev));
}

// Done with an item window: it goes unstored, asking nothing.
void UvolniPolozku(TMyForm *Forma) { delete Zachyceny(Forma); }

// Shows the page named Jmeno of the window's page control, or the page
// Poradi when the window has none of that name.
void ZobrazStranku(TMyForm *Forma, const char *Jmeno, int Poradi) {
  QTabWidget *pc = Forma->HlavniPC();
  if (!pc)
    return;
  // findChild searches the whole subtree, so indexOf checks that the widget found is really a page
  // of this control.
  if (QWidget *stranka = pc->findChild<QWidget *>(QString::fromLatin1(Jmeno)); stranka && pc->indexOf(stranka) >= 0)
    pc->setCurrentWidget(stranka);
  else if (Poradi < pc->count())
    pc->setCurrentIndex(Poradi);
}

// Brings forward every page on the way to Prvek.
void ZobrazStrankuPrvku(QWidget *Prvek) {
  // QTabWidget keeps its pages in an inner stacked widget, so the tab control is the grandparent
  // of a page. Climbing on after a match also brings forward the outer pages when tab controls are
  // nested.
  for (QWidget *w = Prvek; w && w->parentWidget(); w = w->parentWidget())
    if (auto *pc = qobject_cast<QTabWidget *>(w->parentWidget()->parentWidget()); pc && pc->indexOf(w) >= 0)
      pc->setCurrentWidget(w);
}

// A window with its marks on the first controls a reader looks for.
void ZachytSeZnackami(TObrazkyPrirucky &O, QWidget *Okno, const QString &Soubor, int Znacek, int Vyska = 0,
                      TObrazkyPrirucky::TAkce Akce = TObrazkyPrirucky::akNic) {
  O.ZachytOkno(Okno, Soubor, TObrazkyPrirucky::akNic, Vyska);
  O.OznacPrvky(Soubor, Okno, OvladaceOkna(Okno), Znacek, Vyska);
  switch (Akce) {
  case TObrazkyPrirucky::akSkryt:
    Zachyceny(Okno)->hide();
    break;
  case TObrazkyPrirucky::akZavrit:
    Zachyceny(Okno)->close();
    break;
  case TObrazkyPrirucky::akUvolnit:
    delete Zachyceny(Okno);
    break;
  case TObrazkyPrirucky::akNic:
    break;
  }
}

// The main window narrowed for the picture of a report window, below its
// own least width, and as wide as before afterwards.
class TUzkeHlavniOkno {
public:
  // The old width and minimum size are read before the body changes them. The minimum has to go
  // down first, since resize() would not go below it.
  TUzkeHlavniOkno(QWidget &Okno, int Sirka) : FOkno(Okno), FSirka(Okno.width()), FNejmensi(Okno.minimumSize()) {
    Okno.setMinimumSize(100, 100);
    Okno.resize(Sirka, Okno.height());
  }
  ~TUzkeHlavniOkno() {
    // Width and minimum return to their old values, while the height stays whatever it is by then.
    FOkno.setMinimumSize(FNejmensi);
    FOkno.resize(FSirka, FOkno.height());
  }
  TUzkeHlavniOkno(const TUzkeHlavniOkno &) = delete;
  TUzkeHlavniOkno &operator=(const TUzkeHlavniOkno &) = delete;

private:
  QWidget &FOkno;
  int FSirka;
  QSize FNejmensi;
};

// The report window that Otevri fills, pictured in a main window 640 pixels
// wide and then freed.
void OknoPosudku(TObrazkyPrirucky &O, THlavniOkno &Okno, const QString &Soubor, int Znacek,
                 const std::function<void()> &Otevri) {
  // Lives to the end of the function, so the main window widens again after the picture is taken
  // and the report window freed. If Otevri opens no report, no picture is made, but the width is
  // still restored.
  const TUzkeHlavniOkno uzke(Okno, 640);
  Otevri();
  if (TREText *posudek = Okno.OknoPosudku())
    ZachytSeZnackami(O, posudek, Soubor, Znacek, 0, TObrazkyPrirucky::akUvolnit);
}

// The description of an item window on its photo page, in a low window.
void Fotografie(TObrazkyPrirucky &O, TOknoPolozkyOceneni *Forma) {
  // Assumes PopisPolozky is set, which PolozkyStaveb tests before the call.
  TPopis *popis = Forma->PopisPolozky;
  QWidget *podokno = Zachyceny(Forma);
  const int vyska = podokno->height();
  ZobrazStrankuPrvku(popis);
  // The tab is found by its caption, so renaming it would leave the current tab in the picture.
  for (int i = 0; i < popis->tcPopis->count(); ++i)
    if (popis->tcPopis->tabText(i).contains(QStringLiteral("Fotografie")))
      popis->tcPopis->setCurrentIndex(i);
  podokno->resize(podokno->width(), 330);
  O.ZachytOkno(popis, QStringLiteral("galerie.bmp"));
  O.OznacPrvky(QStringLiteral("galerie.bmp"), popis, OvladaceOkna(popis), 6);
  // The old height comes back before the two icon captures, as the window is still needed
  // afterwards.
  podokno->resize(podokno->width(), vyska);
  // The add and remove buttons belong to a photo frame, so an item without frames gives no icon
  // pictures.
  if (const QList<TFotografie *> ramecky = popis->Ramecky(); !ramecky.isEmpty()) {
    O.ZachytOkno(ramecky.first()->sbPridat, QStringLiteral("ikonapridatobr.bmp"));
    O.ZachytOkno(ramecky.first()->sbOdebrat, QStringLiteral("ikonaodebratobr.bmp"));
  }
}

void PolozkyStaveb(TObrazkyPrirucky &O, THlavniOkno &Okno) {
  TMyForm *budova = OtevriPolozkuPodleNazvu(Okno, QStringLiteral("01.01. Budova"));
  ZobrazStranku(budova, "", 0);
  ZachytSeZnackami(O, budova, QStringLiteral("budova.bmp"), 7);
  ZobrazStranku(budova, "tsAnalytika", 1);
  ZachytSeZnackami(O, budova, QStringLiteral("analytika1.bmp"), 4, 540);
  // The analytic page's own pages show the wear of the parts and its choices.
  const QList<QTabWidget *> vnitrni = budova->HlavniPC()->currentWidget()->findChildren<QTabWidget *>();
  // Each tuple holds the file, the index of the inner page and the number of marks. A page that
  // does not exist leaves the inner control on its current page, and the picture is still taken.
  for (const auto &[soubor, stranka, znacek] :
       {std::tuple(QStringLiteral("analytika2.bmp"), 1, 6), std::tuple(QStringLiteral("analytika3.bmp"), 2, 4)}) {
    if (!vnitrni.isEmpty() && stranka < vnitrni.first()->count())
      vnitrni.first()->setCurrentIndex(stranka);
    ZachytSeZnackami(O, budova, soubor, znacek, 415);
  }
  if (auto *oceneni = dynamic_cast<TOknoPolozkyOceneni *>(budova); oceneni && oceneni->PopisPolozky)
    Fotografie(O, oceneni);
  // The report is made from the building's window, so this comes before the window is released.
  OknoPosudku(O, Okno, QStringLiteral("posudek.bmp"), 1, [budova] { budova->Nahled(); });
  UvolniPolozku(budova);

  TMyForm *garaz = OtevriPolozkuPodleNazvu(Okno, QStringLiteral("01.04 Garáž"));
  ZobrazStranku(garaz, "tsK4", 2);
  ZachytSeZnackami(O, garaz, QStringLiteral("koeficientk4.bmp"), 8, 440);
  // The insert and remove buttons of the equipment table split and merge a construction.
  if (auto *k4 = garaz->findChild<TFormularK4 *>()) {
    // The same buttons serve as split and join icons because this table is the one of the K4 form;
    // without that form the two files are not written.
    O.ZachytOkno(k4->Tabulka->btVlozit, QStringLiteral("ikonarozdelit.bmp"));
    O.ZachytOkno(k4->Tabulka->btObebrat, QStringLiteral("ikonasloucit.bmp"));
  }
  UvolniPolozku(garaz);
}

// The adjustments of the first parcel row, in a dialog of its own: the
// program's one dialog stays as the user left it.
void UpravyRadku(TObrazkyPrirucky &O, THlavniOkno &Okno, TZemedelsky &Pozemky) {
  TPoleUpravy radky;
  BuildFarmLandAdjustmentRows(false, radky);
  // A dialog on the stack must be pictured with akSkryt: akUvolnit would delete an object that the
  // end of the scope destroys as well.
  TUpravy upravy(&Okno);
  upravy.TabulkaUpravy->Inicializace(radky, Pozemky.PoziceVSouboru(),
                                     Pozemky.Tabulka->sgTabulka->GetRowID(1) + TZemedelsky::L::Upravy.Ident,
                                     zuProcenta);
  ZachytSeZnackami(O, &upravy, QStringLiteral("upravy1.bmp"), 1, 0, TObrazkyPrirucky::akSkryt);
}

void PolozkyPozemku(TObrazkyPrirucky &O, THlavniOkno &Okno) {
  TMyForm *skupina = OtevriPolozkuPodleNazvu(Okno, QStringLiteral("02.00 Zahrada"));
  // Leaves a maximized or minimized state, so the picture shows the window at its normal size.
  Zachyceny(skupina)->showNormal();
  ZachytSeZnackami(O, skupina, QStringLiteral("skupina.bmp"), 6);
  UvolniPolozku(skupina);

  TMyForm *zemedelsky = OtevriPolozkuPodleNazvu(Okno, QStringLiteral("03.00 Zemědělský pozemek"));
  ZachytSeZnackami(O, zemedelsky, QStringLiteral("zemedelsky.bmp"), 5, 390);
  if (auto *pozemky = dynamic_cast<TZemedelsky *>(zemedelsky))
    UpravyRadku(O, Okno, *pozemky);
  UvolniPolozku(zemedelsky);
}

void PolozkyTrhu(TObrazkyPrirucky &O, THlavniOkno &Okno) {
  Okno.ZobrazProjekt();
  TMyForm *porovnavaci = OtevriPolozkuPodleNazvu(Okno, QStringLiteral("1.01 Dům - porovnávací metoda"));
  ZobrazStranku(porovnavaci, "tsData", 0);
  ZachytSeZnackami(O, porovnavaci, QStringLiteral("porovnavaci01.bmp"), 5);
  if (auto *trzni = dynamic_cast<TOknoTrzniPorovnavaci *>(porovnavaci)) {
    // The factor table is pictured as a part of its window, which therefore has to be open with
    // the data page in front; this comes before the page changes below.
    QWidget *tabulka = trzni->TabulkaFaktory;
    O.ZachytOkno(tabulka, QStringLiteral("tabulkafaktoru.bmp"));
    O.OznacPrvky(QStringLiteral("tabulkafaktoru.bmp"), tabulka, OvladaceOkna(tabulka), 4);
  }
  for (const auto &[soubor, stranka, znacek] :
       {std::tuple(QStringLiteral("porovnavaci02.bmp"), 1, 2), std::tuple(QStringLiteral("porovnavaci03.bmp"), 2, 7)}) {
    ZobrazStranku(porovnavaci, "", stranka);
    ZachytSeZnackami(O, porovnavaci, soubor, znacek);
  }
  UvolniPolozku(porovnavaci);

  // The address dialog as it asks for an offer of the first portal.
  TVzorekURL url(&Okno);
  url.setWindowTitle(QStringLiteral("Načtení dat z ") + HostPortalu(url.Domeny.PortalA));
  url.edURL->setText(VzorovaNabidka(url.Domeny));
  // The list's arrow ends the address box: its mark goes below it.
  const QString soubor = QStringLiteral("vzorekurl.bmp");
  O.ZachytOkno(&url, soubor);
  O.VlozCisloKPrvku(soubor, 1, &url, 4, url.edURL);
  // Mixes two anchors: x from the right end, y from below, with the added 5 cancelling the raise
  // in MistoZnacky. For a box at (100, 50) of 200 by 24, the mark lands at (274, 74), straight
  // under the arrow.
  O.VlozCislo(soubor, 2, TObrazkyPrirucky::MistoZnacky(&url, 4, url.cbURL2).x(),
              TObrazkyPrirucky::MistoZnacky(&url, 2, url.cbURL2).y() + 5);
  O.VlozCisloKPrvku(soubor, 3, &url, 3, url.btOK);
  url.hide();

  TMyForm *vynosova = OtevriPolozkuPodleNazvu(Okno, QStringLiteral("1.02 Výnosová metoda"));
  ZachytSeZnackami(O, vynosova, QStringLiteral("trznivynosova01.bmp"), 4);
  UvolniPolozku(vynosova);

  TUrokovaMira mira(&Okno);
  // The fields are filled with sample values so that the picture shows a worked example; the
  // dialog is then hidden and its values go no further.
  mira.cbVypocetUrokoveMiry->setChecked(true);
  mira.edNakladyVlastnika->setText(QStringLiteral("60"));
  mira.cbNavyseni->setCurrentText(QStringLiteral("0,5"));
  ZachytSeZnackami(O, &mira, QStringLiteral("urokovamira.bmp"), 5, 0, TObrazkyPrirucky::akSkryt);
}

void VlastnostiProjektu(TObrazkyPrirucky &O, THlavniOkno &Okno) {
  TNastaveni nastaveni(&Okno);
  nastaveni.NactiData(ActiveSectionId, true);
  // The button's page must be in front before it is captured, or the button may lack its final
  // layout.
  ZobrazStrankuPrvku(nastaveni.paPoloha->btHledejOkres);
  O.ZachytOkno(nastaveni.paPoloha->btHledejOkres, QStringLiteral("ikonalupa.bmp"));
  // Stranka is the page of the dialog, Panel the tab of the valuation method, Znacek the number of
  // marks and Vyska the height, 0 for the whole window. Thus nastaveni5.bmp shows the upper 190
  // pixels of the first page with two marks.
  const struct {
    const char *Soubor;
    int Stranka, Panel, Znacek, Vyska;
  } obrazky[] = {{"nastaveni.bmp", 0, 0, 9, 0},
                 {"nastaveni3.bmp", 2, 0, 8, 0},
                 {"nastaveni4.bmp", 0, 1, 1, 0},
                 {"nastaveni5.bmp", 0, 0, 2, 190}};
  for (const auto &o : obrazky) {
    nastaveni.pcVlastnostiProjektu->setCurrentIndex(o.Stranka);
    // Limited to the last tab: with a single tab, Panel 1 becomes 0.
    nastaveni.tcMetodikaOceneni->setCurrentIndex(std::min(o.Panel, nastaveni.tcMetodikaOceneni->count() - 1));
    ZachytSeZnackami(O, &nastaveni, QString::fromLatin1(o.Soubor), o.Znacek, o.Vyska);
  }
  O.ZachytOkno(NahledKatastru(*nastaveni.paPoloha), QStringLiteral("NahledKU.bmp"), TObrazkyPrirucky::akSkryt);
  nastaveni.hide();

  // Shown only, so the section's settings stay as they were.
  const std::unique_ptr<TDialogZCStavebniho> zc = DialogZCStavebnichOddilu(&Okno);
  // The unique_ptr owns the dialog, so it is hidden here and not freed.
  ZachytSeZnackami(O, zc.get(), QStringLiteral("zcstavebniho.bmp"), 5, 0, TObrazkyPrirucky::akSkryt);
}

void NastaveniProgramu(TObrazkyPrirucky &O, THlavniOkno &Okno) {
  TKonfigurace konfigurace(&Okno);
  konfigurace.NactiData();
  konfigurace.pcKonfigurace->setCurrentIndex(0);
  ZachytSeZnackami(O, &konfigurace, QStringLiteral("nastavprog1.bmp"), 7);
  // Page index 2 is wanted; with two pages this becomes 1, the last one.
  konfigurace.pcKonfigurace->setCurrentIndex(std::min(2, konfigurace.pcKonfigurace->count() - 1));
  ZachytSeZnackami(O, &konfigurace, QStringLiteral("nastavprog3.bmp"), 5, 0, TObrazkyPrirucky::akSkryt);
}

// The store's window shows sample snippets; the developer's own store is
// only read, never written.
void Zasobnik(TObrazkyPrirucky &O, THlavniOkno &Okno) {
  TZasobnik zasobnik(&Okno);
  // Its own first snippet loads first; then no selection of the samples loads anything.
  Usadit(0);
  // Set after the events above have run: switching loading off earlier would change how the
  // window's own first load goes.
  zasobnik.CanLoad = false;
  zasobnik.PostMessageProvedeno = true;
  zasobnik.lvTexty->clear();
  for (const QString &nazev :
       {QStringLiteral("01 Text 01 - pro budovu"), QStringLiteral("02 Text 02"), QStringLiteral("03 Text 03")})
    zasobnik.lvTexty->addTopLevelItem(new QTreeWidgetItem(QStringList{nazev}));
  zasobnik.lvTexty->setCurrentItem(zasobnik.lvTexty->topLevelItem(0));
  zasobnik.edNazev->setText(QStringLiteral("01 Text 01 - pro budovu"));
  // Goes through the first six checkable kinds, clears five and ticks the sixth, as druh++
  // compares the old value with 5. Headings without a check box are not counted, and entries after
  // the sixth keep their state.
  int druh = 0;
  for (QTreeWidgetItemIterator it(zasobnik.lvParagrafy); *it && druh < 6; ++it)
    if ((*it)->flags() & Qt::ItemIsUserCheckable)
      (*it)->setCheckState(0, druh++ == 5 ? Qt::Checked : Qt::Unchecked);
  zasobnik.PovolPolozky(true);
  zasobnik.reText->setPlainText(QStringLiteral("Tento text se automaticky vloží do popisu oceňované budovy ..."));
  ZachytSeZnackami(O, &zasobnik, QStringLiteral("zasobnik.bmp"), 7, 0, TObrazkyPrirucky::akSkryt);
}

// The window of entry Poradi of the text-part list (the introduction's
// entries, then the closing ones); null when the entry has no item table.
TMyForm *OtevriTextovouCast(THlavniOkno &Okno, int Poradi) {
  TPolozky *strom = Okno.Polozky();
  for (QListWidget *seznam : {strom->lvUvod, strom->lvZaver}) {
    if (Poradi >= seznam->count()) {
      // The position carries over into the next list: with three introduction entries, Poradi 4
      // becomes 1, the second closing entry.
      Poradi -= seznam->count();
      continue;
    }
    const int pozice = seznam->item(Poradi)->data(Qt::UserRole).toInt();
    // Null comes back for a position below 1 as well as for a window of another type, so callers
    // test the result and skip the picture.
    return pozice < 1 ? nullptr : dynamic_cast<TMyForm *>(strom->OtevriPolozku(pozice));
  }
  return nullptr;
}

void TextoveCasti(TObrazkyPrirucky &O, THlavniOkno &Okno) {
  if (TMyForm *uvod = OtevriTextovouCast(Okno, 1)) {
    ZachytSeZnackami(O, uvod, QStringLiteral("editor.bmp"), 15);
    // The same window once more, without marks, for a second file.
    O.ZachytOkno(uvod, QStringLiteral("editor3.bmp"));
    UvolniPolozku(uvod);
  }
  if (TMyForm *cast = OtevriTextovouCast(Okno, 4)) {
    ZachytSeZnackami(O, cast, QStringLiteral("editor2.bmp"), 2, 350);
    UvolniPolozku(cast);
  }
}

// The program's manager when it has one; it is left detached and closed.
void Spravce(TObrazkyPrirucky &O, THlavniOkno &Okno) {
  std::unique_ptr<TSpravceNabidek> vlastni;
  // A manager already running is borrowed and must not be deleted here; one made for the picture
  // belongs to vlastni and goes at the end of the function.
  TSpravceNabidek *spravce = SpravceNabidek;
  if (!spravce) {
    vlastni = std::make_unique<TSpravceNabidek>(&Okno);
    spravce = vlastni.get();
  }
  spravce->ZobrazSpravce();
  ZachytSeZnackami(O, spravce, QStringLiteral("spravcenabidek.bmp"), 3);
  // On an offer page its panel tells what to do with the offer.
  spravce->PripojProhlizec(VzorovaNabidka(spravce->Domeny), QStringLiteral("Detail nabídky - Prodej rodinného domu"));
  ZachytSeZnackami(O, spravce, QStringLiteral("spravcenabidek2.bmp"), 2, 0, TObrazkyPrirucky::akZavrit);
  spravce->PripojProhlizec(QString(), QString());
}

// The first section of a broker's expert opinion is the current one while
// it lives, as the project window's arrows make it; the section current
// before comes back after it.
class TOddilVyjadreni {
public:
  // FPuvodni takes the active section before Prepni overwrites that global, so the destructor can
  // return to it.
  TOddilVyjadreni(THlavniOkno &Okno, const QString &Polozka) : FOkno(Okno), FPuvodni(ActiveSectionId) {
    // The first broker section wins; FOddil stays at -1 when there is none, and the constructor
    // then throws before anything has been switched.
    for (const TOddilPosudku &oddil : Sections) {
      if (oddil.Metodika == dpMakler) {
        FOddil = oddil.IDOddilu;
        break;
      }
    }
    // Without the opinion its items are not there either.
    if (FOddil < 0)
      throw Exception(QStringLiteral("Položka \"%1\" nenalezena !").arg(Polozka));
    Prepni(FOddil);
  }
  ~TOddilVyjadreni() {
    // Also on the way out of a stopped run, whose error is the one to report.
    try {
      // An exception leaving a destructor ends the program, so a failed return to the old section
      // is swallowed here.
      Prepni(FPuvodni);
    } catch (const Exception &) {
    }
  }
  TOddilVyjadreni(const TOddilVyjadreni &) = delete;
  TOddilVyjadreni &operator=(const TOddilVyjadreni &) = delete;

  int Oddil() const { return FOddil; }

private:
  // Both directions of the switch go through here, so the header, the active section and the
  // project window change together. Section numbers are passed explicitly, because ActiveSectionId
  // still names the old section during the read.
  void Prepni(int Oddil) {
    ReadProjectHeader(Oddil);
    ActiveSectionId = Oddil;
    WriteProjectHeader(Oddil);
    FOkno.ZobrazProjekt();
  }

  THlavniOkno &FOkno;
  int FPuvodni;
  int FOddil = -1;
};

void OdborneVyjadreni(TObrazkyPrirucky &O, THlavniOkno &Okno) {
  const QString stavba = QStringLiteral("Rodinný dům č.p. 12");
  // Declared first and so destroyed last: the old section returns after the windows of this
  // function have gone, even when a capture throws.
  const TOddilVyjadreni oddil(Okno, stavba);
  {
    TNastaveni nastaveni(&Okno);
    nastaveni.NactiData(oddil.Oddil(), true);
    nastaveni.pcVlastnostiProjektu->setCurrentIndex(0);
    ZachytSeZnackami(O, &nastaveni, QStringLiteral("nastavenivyjadreni.bmp"), 5, 0, TObrazkyPrirucky::akSkryt);
  }
  ZachytSeZnackami(O, Okno.Polozky(), QStringLiteral("polozkyvyjadreni.bmp"), 3);
  TParagrafy *paragrafy = Okno.Paragrafy();
  paragrafy->LoadData();
  ZachytSeZnackami(O, paragrafy, QStringLiteral("paragrafyvyjadreni.bmp"), 2, 0, TObrazkyPrirucky::akSkryt);

  TMyForm *dum = OtevriPolozkuPodleNazvu(Okno, stavba);
  ZobrazStranku(dum, "", 0);
  ZachytSeZnackami(O, dum, QStringLiteral("stavbavyjadreni.bmp"), 3);
  ZobrazStranku(dum, "tsVzorek", 1);
  ZachytSeZnackami(O, dum, QStringLiteral("vzorekjadreni.bmp"), 5);
  UvolniPolozku(dum);

  // The message window is closed before the report opens, so that it does not take part in the
  // picture.
  Okno.OknoZpravy()->close();
  // Zero marks: OznacPrvky stops at its first control.
  OknoPosudku(O, Okno, QStringLiteral("vyjadreni.bmp"), 0, [&Okno] { Okno.meZobrazitPosudekClick(); });
}

} // namespace

// The host comes from the given domains and the rest of the path is fixed, so the address dialog
// and the offer manager show the same sample offer.
QString VzorovaNabidka(const TDomenyPortalu &Domeny) {
  return QStringLiteral("https://%1/detail/prodej/dum/rodinny/praha-zbraslav/2951372636")
      .arg(HostPortalu(Domeny.PortalA));
}

// Runs the captures in sequence on the open sample document. An exception from any step passes to
// the caller, so the remaining pictures are not made, while files already saved stay in the
// folder.
void VytvorObrazkyPrirucky(THlavniOkno &Okno, const QString &Slozka, int CekaniMs) {
  // Tested before the folder is created, as the later steps look items up by the names used in the
  // sample document.
  if (!DocumentOpen || QFileInfo(Okno.JmenoSouboru).fileName() != kVzorovyDokumentPrirucky)
    throw Exception(QStringLiteral("Naplatný zdrojový soubor !"));
  TObrazkyPrirucky o(Slozka);
  o.CekaniMs = CekaniMs;

  QMessageBox *nekorektni = VytvorDotaz(
      &Okno,
      QStringLiteral("Systém nalezl rozpracovaný projekt posudku (poslední ukončení programu zřejmě nebylo "
                     "korektní). \r\n\r\nPokud NECHCETE pokračovat v práci na tomto projektu, stiskněte klávesu "
                     "CTRL a tlačítko Ne."),
      QMessageBox::Information, QMessageBox::No | QMessageBox::Ok);
  // Kept alive after the capture because the two marks are placed by its buttons; the dialogs
  // without marks below are freed by the capture itself.
  o.ZachytOkno(nekorektni, QStringLiteral("nekorektni.bmp"));
  o.VlozCisloKPrvku(QStringLiteral("nekorektni.bmp"), 1, nekorektni, 3, nekorektni->button(QMessageBox::Ok));
  o.VlozCisloKPrvku(QStringLiteral("nekorektni.bmp"), 2, nekorektni, 3, nekorektni->button(QMessageBox::No));
  delete nekorektni;

  o.ZachytOkno(VytvorDotaz(&Okno, QStringLiteral("\rOpravdu chcete položku \"01.01. Budova\" odebrat ?"),
                           QMessageBox::Question, QMessageBox::Yes | QMessageBox::No),
               QStringLiteral("vymazat.bmp"), TObrazkyPrirucky::akUvolnit);
  o.ZachytOkno(VytvorDotaz(&Okno,
                           QStringLiteral("\rSystém nalezl rozpracovaný projekt posudku (poslední ukončení programu "
                                          "nebylo\r\nkorektní). Chcete dále pracovat na tomto projektu (doporučeno) ?"),
                           QMessageBox::Question, QMessageBox::Yes | QMessageBox::No),
               QStringLiteral("crash.bmp"), TObrazkyPrirucky::akUvolnit);

  const TNabidky &n = Okno.Nabidky();
  // Names of tool bar buttons and the icon file each one gives. A name without an action or
  // without a widget is skipped and does not stop the run.
  const struct {
    const char *Tlacitko;
    const char *Soubor;
  } tlacitka[] = {
      {"tbNovy", "novy.bmp"},           {"tbUlozit", "ulozit.bmp"},
      {"tbOtevrit", "otevrit.bmp"},     {"tbVlastnosti", "ikonanastaveni.bmp"},
      {"tbInformace", "ikonacena.bmp"}, {"tbOceneni", "ikonaposudek.bmp"},
      {"tbExterne", "ikonaword.bmp"},   {"tbUlozitText", "ikonaulozittext.bmp"},
      {"tbTisk", "ikonatisk.bmp"},      {"tbPDF", "ikonapdf.bmp"},
      {"tbZavritOkno", "zavrit.bmp"},
  };
  for (const auto &t : tlacitka)
    if (QAction *akce = n.Tlacitko(t.Tlacitko))
      if (QWidget *tlacitko = n.tbHlavniOkno->widgetForAction(akce))
        o.ZachytOkno(tlacitko, QString::fromLatin1(t.Soubor));

  TPolozky *strom = Okno.Polozky();
  Okno.ZobrazProjekt();
  o.ZachytOkno(strom, QStringLiteral("polozky.bmp"));
  o.VlozCisloKPrvku(QStringLiteral("polozky.bmp"), 1, strom, 6, strom->ListBox);
  o.VlozCisloKPrvku(QStringLiteral("polozky.bmp"), 2, strom, 2, strom->btLV);
  // The commands of the tree, a few on each picture.
  const struct {
    const char *Soubor;
    std::initializer_list<QWidget *> Tlacitka;
  } prikazy[] = {
      {"polozky2.bmp", {strom->btParagraf, strom->btSkupina}},
      {"polozky3.bmp", {strom->btObecna, strom->btUpravit, strom->btKopie}},
      {"polozky4.bmp", {strom->btVzad}},
      {"polozky5.bmp", {strom->btOdebrat}},
  };
  for (const auto &p : prikazy) {
    const QString soubor = QString::fromLatin1(p.Soubor);
    // Captured afresh for each file, so the marks of one picture do not show in the next, and the
    // numbers start again at 1.
    o.ZachytOkno(strom, soubor);
    int cislo = 1;
    for (QWidget *tlacitko : p.Tlacitka)
      o.VlozCisloKPrvku(soubor, cislo++, strom, 3, tlacitko);
  }

  TParagrafy *paragrafy = Okno.Paragrafy();
  paragrafy->LoadData();
  // Hiding the window keeps its geometry, so the marks that follow can still be placed by its
  // controls.
  o.ZachytOkno(paragrafy, QStringLiteral("paragrafy.bmp"), TObrazkyPrirucky::akSkryt);
  o.VlozCisloKPrvku(QStringLiteral("paragrafy.bmp"), 1, paragrafy, 6, paragrafy->lbParagrafy);
  o.VlozCisloKPrvku(QStringLiteral("paragrafy.bmp"), 2, paragrafy, 3, paragrafy->btOK);

  // Made with new and freed by the capture, so no pointer to it is kept.
  o.ZachytOkno(new TAboutBox(&Okno), QStringLiteral("aboutbox.bmp"), TObrazkyPrirucky::akUvolnit);

  TNovyOddil novyOddil(&Okno);
  novyOddil.edNazev->setText(QStringLiteral("B. Pozemky"));
  o.ZachytOkno(&novyOddil, QStringLiteral("novyoddil.bmp"), TObrazkyPrirucky::akSkryt);
  o.VlozCisloKPrvku(QStringLiteral("novyoddil.bmp"), 1, &novyOddil, 4, novyOddil.edNazev);
  o.VlozCisloKPrvku(QStringLiteral("novyoddil.bmp"), 2, &novyOddil, 3, novyOddil.cbKopie);
  o.VlozCisloKPrvku(QStringLiteral("novyoddil.bmp"), 3, &novyOddil, 3, novyOddil.btOK);

  PolozkyStaveb(o, Okno);
  VlastnostiProjektu(o, Okno);
  NastaveniProgramu(o, Okno);
  PolozkyPozemku(o, Okno);
  Zasobnik(o, Okno);
  PolozkyTrhu(o, Okno);
  TextoveCasti(o, Okno);
  Spravce(o, Okno);
  {
    // A block of its own, so the chooser is destroyed before the next section's pictures begin.
    TRozcestnik rozcestnik(&Okno);
    ZachytSeZnackami(o, &rozcestnik, QStringLiteral("rozcestnik.bmp"), 1, 0, TObrazkyPrirucky::akSkryt);
  }
  OdborneVyjadreni(o, Okno);
  {
    TParametryTextu styl(&Okno);
    styl.NactiData(ReportStyle);
    ZachytSeZnackami(o, &styl, QStringLiteral("stylyoceneni.bmp"), 3, 0, TObrazkyPrirucky::akSkryt);
  }

  ShowMessageDlg(QStringLiteral("\rGenerování dokončeno..."), mtInformation, MsgButtons({mbOK}));
}

// Adds the command in debug mode alone; otherwise the help menu stays as it is.
void PridejPrikazPrirucky(THlavniOkno &Okno) {
  if (!Okno.DebugMode)
    return;
  QAction *manual = Okno.Nabidky().meNapoveda->addAction(QStringLiteral("Manuál"));
  manual->setObjectName(QStringLiteral("meManual"));
  // Okno is also the context of the connection, so the lambda's reference to it is not used after
  // the window is gone.
  QObject::connect(manual, &QAction::triggered, &Okno, [&Okno] {
    // A cancelled choice gives an empty path, and nothing is generated.
    const QString slozka = QFileDialog::getExistingDirectory(&Okno, QStringLiteral("Složka obrázků příručky"));
    if (!slozka.isEmpty())
      VytvorObrazkyPrirucky(Okno, slozka);
  });
}
