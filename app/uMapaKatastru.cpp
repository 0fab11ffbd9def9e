/*
 * Draws a territory with its neighbours and the one decisive for land, and runs the window where
 * the user picks one by pointing at its label. Zobraz puts the picture into imKU and the label
 * rectangles of that same drawing into KatastryUk; Pohyb and Klik look the pointer up there, so
 * the two must stay in step. A resize or the space bar goes through Prekresli, which repeats the
 * last successful Zobraz from FKodKU and FRozhodny. MinuleKU holds the territory whose balloon is
 * shown and is reset when the balloon is hidden.
 */
#include "app/uMapaKatastru.h"

#include "app/uKresbaMapy.h"

#include "app/uMapaFotografie.h"
#include "app/uPanelPolohy.h"
#include "decree/uDataPredpisu.h"
#include "decree/uKatastry.h"
#include "items/framework/uBalloonInfo.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSystem.h"

#include <QDir>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QColor kZelena(50, 200, 50);

} // namespace

bool DrawCadastralTerritoryMap(int KodKU, QSize Velikost, QImage &Obraz, QSize Velikost2, QImage *Obraz2,
                               QVector<TKatastrUk> *Hity, int Rozhodny, bool Nazvy2) {
  const TKatastryCR &data = KatastryCR();
  const int i = data.Index(KodKU);
  if (i < 0)
    return false;
  struct TKresleny {
    int Index;
    QColor Barva;
  };
  QVector<TKresleny> seznam = {{i, {}}};
  const int r = data.Index(Rozhodny);
  // Zero stands for no decisive territory, and one equal to KodKU gets no green entry of its own.
  if (Rozhodny != 0 && Rozhodny != KodKU && r >= 0)
    seznam.append(TKresleny{r, kZelena});
  // Sousede holds positions in Katastry, not codes, so they enter the list without a lookup
  // through Index.
  for (int s : data.Katastry[i].Sousede)
    seznam.append(TKresleny{s, QColor()});
  QVector<TKreslenyObrys> obrysy;
  obrysy.reserve(256);
  ReadDecreeDataFile(kSouborMapy, [&](QIODevice &F) {
    const int meritko = CtiMeritkoMapy(F);
    for (const TKresleny &k : std::as_const(seznam)) {
      const TKatastrCR &katastr = data.Katastry[k.Index];
      // The search goes on after a match: a territory with several entries in IndexMapy adds one
      // outline for each.
      for (const TIndexMapy &m : data.IndexMapy)
        if (m.KodKU == katastr.KodKU) {
          TKreslenyObrys o;
          CtiObrys(F, m.Pozice, meritko, o.Obrys);
          o.Obrys.KodKU = katastr.KodKU;
          o.Nazev = katastr.NazevKatastru;
          o.Barva = k.Barva;
          obrysy.append(std::move(o));
        }
    }
  });
  NakresliObrysy(Obraz, Velikost, obrysy, true, nullptr);
  // Cleared even when no second picture is drawn or it is too narrow for labels, so rectangles of
  // an earlier drawing cannot be hit.
  if (Hity)
    Hity->clear();
  // At a width of 630 the labels are collected; at exactly 200 they are not, and Hity stays empty.
  if (Obraz2)
    NakresliObrysy(*Obraz2, Velikost2, obrysy, Nazvy2, Velikost2.width() > 200 ? Hity : nullptr);
  if (Hity)
    for (TKatastrUk &hit : *Hity)
      hit.UkKatastryCR = data.Index(hit.KodKU);
  return true;
}

bool NakresliMapuDoFotografie(int KodKU, int Sirka, int Vyska, QImage &Obraz) {
  // Without the territories there is nothing to draw: say which file is missing.
  if (!KatastryCRChyba().isEmpty())
    throw Exception(KatastryCRChyba());
  // Drawn into a local image, so Obraz keeps its content when the territory is unknown or the
  // drawing throws.
  QImage obraz;
  if (!DrawCadastralTerritoryMap(KodKU, QSize(Sirka, Vyska), obraz, QSize(), nullptr, nullptr,
                                 CurrentSection().KodKURozhodnyProZem, true))
    return false;
  Obraz = obraz;
  return true;
}

TNahledKU::TNahledKU(QWidget *parent) : QDialog(parent) {
  setWindowTitle(QStringLiteral("Hranice katastrálního území"));
  setMinimumSize(320, 200);
  resize(630, 419);
  imKU = new QLabel(this);
  imKU->setObjectName(QStringLiteral("imKU"));
  // A label reports its pixmap's size as its size hint. The ignored policy and the 1 x 1 minimum
  // let the window shrink below the picture drawn last.
  imKU->setMinimumSize(1, 1);
  imKU->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  imKU->installEventFilter(this);
  // Without tracking, moves would arrive only while a mouse button is held, and no balloon would
  // follow the pointer.
  imKU->setMouseTracking(true);
  auto *l = new QVBoxLayout(this);
  l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(imKU);
  sbSavePicture = new QToolButton(this);
  sbSavePicture->setObjectName(QStringLiteral("sbSavePicture"));
  sbSavePicture->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  sbSavePicture->setToolTip(QStringLiteral("Uložit mapu na disk"));
  sbSavePicture->setAutoRaise(true);
  // The space bar belongs to the names on the map, never to this button.
  sbSavePicture->setFocusPolicy(Qt::NoFocus);
  // The button is outside the layout and lies over the top left corner of the picture.
  sbSavePicture->move(0, 0);
  sbSavePicture->raise();
  connect(sbSavePicture, &QToolButton::clicked, this,
          [this] { RunShowingException([this] { sbSavePictureClick(); }); });
  ZadejSoubor = [this] {
    QFileDialog dialog(this);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.setNameFilter(QStringLiteral("Bitmaps (*.bmp)"));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
  };
}

void TNahledKU::sbSavePictureClick() {
  const QString soubor = ZadejSoubor();
  if (soubor.isEmpty())
    return;
  const QImage obraz = imKU->pixmap().toImage();
  if (obraz.isNull() || !obraz.save(soubor, "BMP"))
    throw EFileException(QDir::toNativeSeparators(soubor));
}

void TNahledKU::Pohyb(QPoint Bod) {
  for (const TKatastrUk &h : std::as_const(KatastryUk))
    if (h.KodKU != 0 && h.Rect.contains(Bod)) {
      if (h.KodKU == MinuleKU)
        return;
      imKU->setCursor(Qt::PointingHandCursor);
      QString text;
      try {
        text = Informace ? Informace(h.UkKatastryCR) : QString();
      } catch (const Exception &e) {
        // A territory the lexicon lacks: its balloon says so.
        text = e.Message();
      }
      // Set also after a caught Exception, so further moves over the same label do not ask
      // Informace again.
      MinuleKU = h.KodKU;
      BalloonInfo().Zobraz(QString(), text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")), 100, 0,
                           imKU->mapToGlobal(h.Rect.bottomLeft()));
      return;
    }
  if (MinuleKU != 0)
    SkryjBalon();
}

void TNahledKU::SkryjBalon() {
  MinuleKU = 0;
  BalloonInfo().Skryj();
  imKU->unsetCursor();
}

void TNahledKU::changeEvent(QEvent *Event) {
  QDialog::changeEvent(Event);
  // The balloon goes when another window becomes active.
  if (Event->type() == QEvent::ActivationChange && !isActiveWindow() && MinuleKU != 0)
    SkryjBalon();
}

void TNahledKU::closeEvent(QCloseEvent *Event) {
  SkryjBalon();
  QDialog::closeEvent(Event);
}

bool TNahledKU::Zobraz(int KodKU, int Rozhodny) {
  QImage maly;
  QImage obraz;
  // A label at most 1 pixel wide has no usable size yet; the picture then takes 630 x 419, the
  // window's starting size.
  const QSize velikost = imKU->size().width() > 1 ? imKU->size() : QSize(630, 419);
  // The first picture is a 1 x 1 throwaway. The visible one is passed as the second, because only
  // that one fills the label rectangles and follows NazvyKatastru.
  if (!DrawCadastralTerritoryMap(KodKU, QSize(1, 1), maly, velikost, &obraz, &KatastryUk, Rozhodny, NazvyKatastru))
    return false;
  // Remembered only after a successful drawing, so a refused territory leaves the previous one to
  // be drawn again.
  FKodKU = KodKU;
  FRozhodny = Rozhodny;
  imKU->setPixmap(QPixmap::fromImage(obraz));
  return true;
}

void TNahledKU::Prekresli() {
  // Nothing drawn yet: there is no territory to draw again.
  if (FKodKU == 0)
    return;
  Zobraz(FKodKU, FRozhodny);
}

void TNahledKU::Klik(QPoint Bod, bool Ctrl) {
  // A copy is walked, because the question runs an event loop and VyberKU may draw another
  // territory; either can refill KatastryUk.
  const QVector<TKatastrUk> hity = KatastryUk;
  for (const TKatastrUk &h : hity)
    if (h.KodKU != 0 && h.Rect.contains(Bod)) {
      SkryjBalon();
      if (!Ctrl && ShowMessageDlg(QStringLiteral("\rOpravdu chcete provést změnu katastrálního území oceňované "
                                                 "nemovitosti ?"),
                                  mtConfirmation, MsgButtons({mbYes, mbNo})) != mrYes)
        continue;
      if (VyberKU)
        VyberKU(h.KodKU);
      return;
    }
}

void TNahledKU::resizeEvent(QResizeEvent *Event) {
  QDialog::resizeEvent(Event);
  // Exceptions are shown here, since they must not pass through Qt's event delivery.
  RunShowingException([this] { Prekresli(); });
}

void TNahledKU::keyPressEvent(QKeyEvent *Event) {
  if (Event->key() == Qt::Key_Space) {
    NazvyKatastru = !NazvyKatastru;
    RunShowingException([this] { Prekresli(); });
    return;
  }
  QDialog::keyPressEvent(Event);
}

bool TNahledKU::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == imKU && Event->type() == QEvent::MouseMove) {
    Pohyb(static_cast<QMouseEvent *>(Event)->position().toPoint());
    // Moves still reach the label, while a press is consumed below.
    return false;
  }
  if (Watched == imKU && Event->type() == QEvent::Leave && MinuleKU != 0)
    SkryjBalon();
  if (Watched == imKU && Event->type() == QEvent::MouseButtonPress) {
    auto *mys = static_cast<QMouseEvent *>(Event);
    RunShowingException([&] { Klik(mys->position().toPoint(), mys->modifiers().testFlag(Qt::ControlModifier)); });
    return true;
  }
  return QDialog::eventFilter(Watched, Event);
}
