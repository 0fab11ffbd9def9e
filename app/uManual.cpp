#include "app/uManual.h"

#include "app/fmNovyOddil.h"
#include "app/shell/uParagrafy.h"
#include "app/shell/uPolozky.h"
#include "app/uHlavni.h"
#include "app/uHlavniNabidky.h"
#include "app/uOProgramu.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unSystem.h"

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
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

const QString kVzorovyDokumentPrirucky = QStringLiteral("PriruckaValmira");

namespace {

constexpr int kZnacka = 26;

// What a capture of W shows: an item window with its frame.
QWidget *Zachyceny(QWidget *W) {
  if (auto *podokno = qobject_cast<QMdiSubWindow *>(W->parentWidget()))
    return podokno;
  return W;
}

void Usadit(int Ms) {
  QElapsedTimer cas;
  cas.start();
  do {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  } while (cas.elapsed() <= Ms);
}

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
  dotaz->setWindowModality(Qt::NonModal);
  return dotaz;
}

} // namespace

TObrazkyPrirucky::TObrazkyPrirucky(const QString &Slozka) : FSlozka(QDir(Slozka).absolutePath()) {
  if (!QDir().mkpath(FSlozka))
    throw EInOutError(QStringLiteral("Složku %1 nelze vytvořit !").arg(QDir::toNativeSeparators(FSlozka)));
}

QString TObrazkyPrirucky::Cesta(const QString &Soubor) const { return QDir(FSlozka).filePath(Soubor); }

void TObrazkyPrirucky::ZachytOkno(QWidget *Cil, const QString &Soubor, TAkce Akce, int Vyska) {
  QImage obrazek;
  const bool okno = Cil->isWindow() || qobject_cast<QMdiSubWindow *>(Cil->parentWidget());
  if (okno) {
    QWidget *forma = Zachyceny(Cil);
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
    const bool ploche = tlacitko && tlacitko->autoRaise();
    if (ploche)
      tlacitko->setAutoRaise(false);
    obrazek = Cil->grab().toImage();
    if (ploche)
      tlacitko->setAutoRaise(true);
    Cil->setVisible(videt);
  }
  if (Vyska > 0) {
    QImage horni(obrazek.width(), Vyska, QImage::Format_RGB32);
    horni.setDevicePixelRatio(1);
    horni.fill(Qt::white);
    QPainter(&horni).drawImage(QPoint(0, 0), obrazek.copy(0, 0, obrazek.width(), std::min(Vyska, obrazek.height())));
    obrazek = horni;
  }
  if (!obrazek.convertToFormat(QImage::Format_RGB32).save(Cesta(Soubor), "BMP"))
    throw EInOutError(QStringLiteral("Obrázek %1 nelze uložit !").arg(QDir::toNativeSeparators(Cesta(Soubor))));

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
    delete Cil;
    break;
  case akNic:
    break;
  }
}

void TObrazkyPrirucky::VlozCislo(const QString &Soubor, int Cislo, int X, int Y) {
  QImage obrazek;
  if (!obrazek.load(Cesta(Soubor)))
    throw EInOutError(QStringLiteral("Obrázek %1 nelze načíst !").arg(QDir::toNativeSeparators(Cesta(Soubor))));
  obrazek = obrazek.convertToFormat(QImage::Format_RGB32);
  {
    QPainter p(&obrazek);
    p.drawImage(QRect(X, Y, kZnacka, kZnacka), Znacka(Cislo));
  }
  if (!obrazek.save(Cesta(Soubor), "BMP"))
    throw EInOutError(QStringLiteral("Obrázek %1 nelze uložit !").arg(QDir::toNativeSeparators(Cesta(Soubor))));
}

void TObrazkyPrirucky::VlozCisloKPrvku(const QString &Soubor, int Cislo, QWidget *Okno, int Kotva, QWidget *Prvek) {
  // The picture shows the window with its frame when it has one: the
  // control's place in the picture, not in the window's client area.
  const QPoint pocatek = Prvek->mapTo(Zachyceny(Okno), QPoint(0, 0));
  int x = pocatek.x();
  int y = pocatek.y();
  const int w = Prvek->width();
  const int h = Prvek->height();
  switch (Kotva) {
  case 2:
    y += h;
    break;
  case 3:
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
  VlozCislo(Soubor, Cislo, x, y - 5);
}

void VytvorObrazkyPrirucky(THlavniOkno &Okno, const QString &Slozka, int CekaniMs) {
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

  TParagrafy *paragrafy = Okno.Paragrafy();
  paragrafy->LoadData();
  o.ZachytOkno(paragrafy, QStringLiteral("paragrafy.bmp"), TObrazkyPrirucky::akSkryt);
  o.VlozCisloKPrvku(QStringLiteral("paragrafy.bmp"), 1, paragrafy, 6, paragrafy->lbParagrafy);
  o.VlozCisloKPrvku(QStringLiteral("paragrafy.bmp"), 2, paragrafy, 3, paragrafy->btOK);

  o.ZachytOkno(new TAboutBox(&Okno), QStringLiteral("aboutbox.bmp"), TObrazkyPrirucky::akUvolnit);

  TNovyOddil novyOddil(&Okno);
  novyOddil.edNazev->setText(QStringLiteral("B. Pozemky"));
  o.ZachytOkno(&novyOddil, QStringLiteral("novyoddil.bmp"), TObrazkyPrirucky::akSkryt);
  o.VlozCisloKPrvku(QStringLiteral("novyoddil.bmp"), 1, &novyOddil, 4, novyOddil.edNazev);
  o.VlozCisloKPrvku(QStringLiteral("novyoddil.bmp"), 2, &novyOddil, 3, novyOddil.cbKopie);
  o.VlozCisloKPrvku(QStringLiteral("novyoddil.bmp"), 3, &novyOddil, 3, novyOddil.btOK);

  ShowMessageDlg(QStringLiteral("\rGenerování dokončeno..."), mtInformation, MsgButtons({mbOK}));
}

void PridejPrikazPrirucky(THlavniOkno &Okno) {
  if (!Okno.DebugMode)
    return;
  QAction *manual = Okno.Nabidky().meNapoveda->addAction(QStringLiteral("Manuál"));
  manual->setObjectName(QStringLiteral("meManual"));
  QObject::connect(manual, &QAction::triggered, &Okno, [&Okno] {
    const QString slozka = QFileDialog::getExistingDirectory(&Okno, QStringLiteral("Složka obrázků příručky"));
    if (!slozka.isEmpty())
      VytvorObrazkyPrirucky(Okno, slozka);
  });
}
