#include "app/uMapaKatastru.h"

#include "app/uMapaFotografie.h"
#include "app/uPanelPolohy.h"
#include "decree/uDataPredpisu.h"
#include "decree/uKatastry.h"
#include "items/framework/uBalloonInfo.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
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

struct TKreslenyObrys {
  TObrysKU Obrys;
  QString Nazev;
  QColor Barva; // invalid: no colour of its own
};

const QColor kSeda(128, 128, 128);
const QColor kKarmin(220, 20, 60);
const QColor kZelena(50, 200, 50);

void Nakresli(QImage &Obraz, QSize Velikost, QVector<TKreslenyObrys> &Obrysy, bool Nazvy, QVector<TKatastrUk> *Hity) {
  const int W = std::max(1, Velikost.width());
  const int H = std::max(1, Velikost.height());
  Obraz = QImage(W, H, QImage::Format_RGB32);
  Obraz.fill(Qt::white);
  if (Hity)
    Hity->clear();
  double minX = std::numeric_limits<double>::max(), minY = minX, maxX = -minX, maxY = -minX;
  for (const TKreslenyObrys &o : std::as_const(Obrysy))
    for (const QPointF &b : o.Obrys.Body) {
      minX = std::min(minX, b.x());
      maxX = std::max(maxX, b.x());
      minY = std::min(minY, b.y());
      maxY = std::max(maxY, b.y());
    }
  if (minX > maxX)
    return;
  const int m = std::min(W, H) / 10;
  const double k = std::min((W - 2 * m) / std::max(maxX - minX, 1e-9), (H - 2 * m) / std::max(maxY - minY, 1e-9));
  const auto px = [&](double x) { return int(std::trunc((x - minX) * k + m)); };
  const auto py = [&](double y) { return H - int(std::trunc((y - minY) * k + m)); };
  QPainter p(&Obraz);
  p.setRenderHint(QPainter::TextAntialiasing);
  QPen pero(kSeda);
  for (int i = int(Obrysy.size()) - 1; i >= 0; --i) {
    if (i == 0)
      pero.setColor(kKarmin);
    if (Obrysy[i].Barva.isValid())
      pero.setColor(Obrysy[i].Barva);
    p.setPen(pero);
    const QVector<QPointF> &b = Obrysy[i].Obrys.Body;
    if (b.isEmpty())
      continue;
    QPoint posledni(px(b[0].x()), py(b[0].y()));
    bool novyKruh = false;
    for (int j = 1; j < b.size(); ++j) {
      const QPoint bod(px(b[j].x()), py(b[j].y()));
      if (j >= 3 && b[j - 1] == b[j - 2]) {
        novyKruh = true;
      } else {
        p.drawLine(posledni, bod);
      }
      posledni = bod;
    }
    if (!novyKruh)
      p.drawLine(posledni, QPoint(px(b[0].x()), py(b[0].y())));
  }
  QFont pismo(QStringLiteral("Tahoma"));
  pismo.setPixelSize(std::max(6, std::min(16, std::min(W, H) / 50) * 96 / 72));
  pismo.setStyleStrategy(QFont::PreferAntialias);
  p.setFont(pismo);
  const QFontMetrics fm(pismo);
  QColor text(Qt::black);
  for (int i = int(Obrysy.size()) - 1; i >= 0; --i) {
    TKreslenyObrys &o = Obrysy[i];
    if (i == 0)
      text = kKarmin;
    if (o.Barva.isValid())
      text = o.Barva;
    if (o.Obrys.RefX == 0 && o.Obrys.RefY == 0 && !o.Obrys.Body.isEmpty()) {
      double ax = o.Obrys.Body[0].x(), bx = ax, ay = o.Obrys.Body[0].y(), by = ay;
      for (const QPointF &b : std::as_const(o.Obrys.Body)) {
        ax = std::min(ax, b.x());
        bx = std::max(bx, b.x());
        ay = std::min(ay, b.y());
        by = std::max(by, b.y());
      }
      o.Obrys.RefX = int(std::trunc(ax + bx)) / 2;
      o.Obrys.RefY = int(std::trunc(ay + by)) / 2;
    }
    const int x0 = px(o.Obrys.RefX), y0 = py(o.Obrys.RefY);
    const int x1 = std::min(px(o.Obrys.RefX + 100), x0 + 10);
    const int y1 = std::max(py(o.Obrys.RefY + 100), y0 - 10);
    p.fillRect(QRect(QPoint(std::min(x0, x1), std::min(y0, y1)), QPoint(std::max(x0, x1), std::max(y0, y1))), text);
    const int x = px(o.Obrys.RefX + 120);
    const QString popis = QStringLiteral("%1  %2").arg(o.Obrys.KodKU).arg(o.Nazev);
    if (Nazvy) {
      p.setPen(text);
      p.drawText(x, y1 + fm.ascent(), popis);
    }
    if (Hity) {
      TKatastrUk hit;
      hit.Rect = Nazvy ? QRect(x, y1, fm.horizontalAdvance(popis), fm.height())
                       : QRect(QPoint(x0, std::min(y0, y1)), QPoint(x1, std::max(y0, y1)));
      hit.KodKU = o.Obrys.KodKU;
      hit.UkKatastryCR = KatastryCR().Index(o.Obrys.KodKU);
      Hity->append(hit);
    }
  }
  // One kilometre.
  const int L = std::abs(px(1000) - px(0));
  const int x = int(std::trunc(W / 10.0 * 9)) - L;
  const int y = int(std::trunc(H / 10.0 * 9));
  p.setPen(Qt::black);
  p.drawLine(x, y, x, y + 4);
  p.drawLine(x, y + 2, x + L, y + 2);
  p.drawLine(x + L, y, x + L, y + 4);
  p.drawText(x, y + H / 100 + fm.ascent(), QStringLiteral("1 km"));
  QFont kurziva = pismo;
  kurziva.setItalic(true);
  p.setFont(kurziva);
  const QString zdroj = QStringLiteral("Hranice k.ú.: ČÚZK, RÚIAN");
  const QFontMetrics fk(kurziva);
  p.drawText(x + L - fk.horizontalAdvance(zdroj), y + H / 100 + int(1.3 * fk.height()) + fk.ascent(), zdroj);
}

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
  if (Rozhodny != 0 && Rozhodny != KodKU && r >= 0)
    seznam.append(TKresleny{r, kZelena});
  for (int s : data.Katastry[i].Sousede)
    seznam.append(TKresleny{s, QColor()});
  QVector<TKreslenyObrys> obrysy;
  obrysy.reserve(256);
  ReadDecreeDataFile(kSouborMapy, [&](QIODevice &F) {
    const int meritko = CtiMeritkoMapy(F);
    for (const TKresleny &k : std::as_const(seznam)) {
      const TKatastrCR &katastr = data.Katastry[k.Index];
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
  Nakresli(Obraz, Velikost, obrysy, true, nullptr);
  if (Hity)
    Hity->clear();
  if (Obraz2)
    Nakresli(*Obraz2, Velikost2, obrysy, Nazvy2, Velikost2.width() > 200 ? Hity : nullptr);
  return true;
}

bool NakresliMapuDoFotografie(int KodKU, int Sirka, int Vyska, QImage &Obraz) {
  // Without the territories there is nothing to draw: say which file is missing.
  if (!KatastryCRChyba().isEmpty())
    throw Exception(KatastryCRChyba());
  QImage obraz;
  if (!DrawCadastralTerritoryMap(KodKU, QSize(Sirka, Vyska), obraz, QSize(), nullptr, nullptr,
                                 CurrentLandCadastralAreaCode, true))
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
  imKU->setMinimumSize(1, 1);
  imKU->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  imKU->installEventFilter(this);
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
  const QSize velikost = imKU->size().width() > 1 ? imKU->size() : QSize(630, 419);
  if (!DrawCadastralTerritoryMap(KodKU, QSize(1, 1), maly, velikost, &obraz, &KatastryUk, Rozhodny, NazvyKatastru))
    return false;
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
