// Renders the address dialog, the offers manager and a market comparison
// window whose sample was filled from a saved offer page with its photos,
// so their look can be checked by eye. Usage: valmira_offers_gallery [folder].

#include "decree/uIdPredpisu.h"
#include "items/market/uNabidkyVzorku.h"
#include "items/market/uOknaTrhu.h"
#include "items/market/uTrzniPorovnavaci.h"
#include "online/manager/fmSpravceNabidek.h"
#include "online/manager/fmURL.h"
#include "online/manager/uCtecPortalu.h"
#include "online/manager/uZdrojStranek.h"
#include "online/unFotografieNabidky.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/OfferPages.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uPageControlV.h"

#include <QApplication>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

void Settle() {
  // Handling an event can queue further ones, such as a layout followed by a repaint, so several
  // rounds are run.
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

void Obrazek(QWidget &W, const QString &Jmeno) {
  // The window has to be shown and its events handled before the grab, so that the picture has the
  // final layout.
  W.show();
  Settle();
  ZapisObrazek(W.grab().toImage(), Jmeno);
}

// A photo of a house front in flat colours.
QByteArray Foto(int Odstin) {
  // Only the wall colour depends on Odstin, which makes the photos of one sample distinguishable.
  // It is a hue for QColor and so must lie between 0 and 359.
  QImage image(640, 480, QImage::Format_RGB32);
  image.fill(QColor::fromHsv(200, 60, 230));
  QPainter p(&image);
  p.fillRect(0, 330, 640, 150, QColor::fromHsv(100, 120, 150));
  p.fillRect(160, 170, 320, 200, QColor::fromHsv(Odstin, 90, 220));
  p.setBrush(QColor::fromHsv(10, 180, 160));
  p.drawPolygon(QPolygon({QPoint(140, 175), QPoint(320, 70), QPoint(500, 175)}));
  p.fillRect(220, 220, 60, 60, Qt::white);
  p.fillRect(360, 220, 60, 60, Qt::white);
  // The painter has to let go of the image before it is saved.
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG", 85);
  return bytes;
}

// Every message box says yes, every later one yes to all.
class TAnoVsem final : public IUserInterface {
public:
  int MessageBox(const QString &, const QString &, TMsgDlgType, TMsgDlgButtons Buttons, int) override {
    // The widest consent on offer wins: a box with Yes and No gets mrYes, one with just OK gets
    // mrOk. No box is shown, so the run does not wait for a user.
    return (Buttons & MsgButtons({mbYesToAll})) ? mrYesToAll : (Buttons & MsgButtons({mbYes})) ? mrYes : mrOk;
  }
  void ErrorSound() override {}
  void SetCursor(TCursor) override {}
  void Progress(int, int, const QString &) override {}
  // A fixed density keeps this value independent of the machine.
  int ScreenPixelsPerInch() override { return 96; }
  bool ReadClipboard(const QString &, QByteArray &) override { return false; }
  void WriteClipboard(const QString &, const QByteArray &) override {}
};

} // namespace

int main(int argc, char **argv) {
  // Qt reads the platform when QApplication is made, so it must be set before; a value given from
  // outside is respected.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  // Settings and the document go to a temporary folder that is deleted when main ends.
  QTemporaryDir home;
  SetProgramFolder(home.path());
  const TDomenyPortalu d = TestDomenyPortalu();
  // The domains must be stored before the dialog and the manager are made, as both read them in
  // their constructors.
  WriteSettingsString(QStringLiteral("PORTAL_A_DOMENA"), d.PortalA);
  WriteSettingsString(QStringLiteral("PORTAL_B_DOMENA"), d.PortalB);
  WriteSettingsString(QStringLiteral("PORTAL_C_DOMENA"), d.PortalC);
  WriteSettingsString(QStringLiteral("PORTAL_D_DOMENA"), d.PortalD);
  TAnoVsem ui;
  SetUserInterface(&ui);

  TSitovyZdrojStranek stranky;
  ZdrojStranek = &stranky;
  // These pages appear in the dialog's list, and the manager finds its page among them.
  stranky.Otevri({AdresaPortaluA(), QStringLiteral("Prodej rodinného domu 5+1, Jihlava"), StrankaPortaluA()});
  stranky.Otevri({AdresaPortaluC(), QStringLiteral("Detail nabídky – byt 3+1, 74 m²"), StrankaPortaluC()});

  {
    TVzorekURL dialog;
    // Zobrazit blocks until the dialog closes, so the picture is taken by a timer queued
    // beforehand, which fires inside the dialog's event loop. The text is set there because
    // Zobrazit fills the edit box itself; the reject then ends the call.
    QTimer::singleShot(0, &dialog, [&] {
      dialog.edURL->setText(AdresaPortaluC());
      Settle();
      ZapisObrazek(dialog.grab().toImage(), QStringLiteral("adresa_nabidky"));
      dialog.reject();
    });
    QString adresa;
    dialog.Zobrazit(kZdrojPortalC, adresa);
    QTimer::singleShot(0, &dialog, [&] {
      dialog.edURL->setText(QStringLiteral("123456"));
      Settle();
      ZapisObrazek(dialog.grab().toImage(), QStringLiteral("adresa_registr"));
      dialog.reject();
    });
    // A rejected dialog also writes its text to the variable, so the portal's address would
    // otherwise reappear as the ID.
    adresa.clear();
    dialog.Zobrazit(kZdrojRegistr, adresa);
  }

  RegisterMarketItemWindows();
  TDataModuleCore dataModule(QStringLiteral("NABIDKY.va"));
  // The file name has to be set before CreateFile, so that the document is made in the temporary
  // folder.
  dataModule.IOEngine.SetTempFileName(QDir(home.path()).filePath(QStringLiteral("NABIDKY.va")));
  dataModule.IOEngine.CreateFile();
  ResetDocumentGlobals();
  ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = dpTrzni; });
  DocumentOpen = true;
  InstalujCtecPortalu(&stranky, [](const QString &) { return QByteArray("STATUS=OK"); });
  int odstin = 20;
  // Replaces the photo service, so that drawn pictures stand in for downloads. The hue is captured
  // by reference and grows by 40 before each photo: the first gets 60, the next 100, and the
  // second window carries on from where the first ended.
  SluzbyNabidek.PriradObrazky = [&odstin](TPopis *APopis, const QStringList &AAdresy, bool APridavat) {
    TZdrojFotografii zdroj;
    zdroj.Cache = [&odstin](const QString &, QByteArray &Data) {
      Data = Foto(odstin += 40);
      return true;
    };
    PriradObrazky(APopis, AAdresy, APridavat, zdroj);
  };
  for (const auto &[predpis, nazev] : {std::pair{kDecree441of2013, "nova"}, std::pair{kDecree540of2002, "stara"}}) {
    // The decree is put into the section before the window is made, so each pass builds its window
    // under its own decree.
    ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = predpis; });
    TStavbaTrzniPorovnavaci okno;
    okno.AfterConstruction();
    okno.resize(1000, 700);
    // The same call that the manager's Uloz makes on a sample, here made directly without a
    // manager.
    okno.UlozRealitniNabidku(kZdrojPortalC, AdresaPortaluC());
    Obrazek(okno, QStringLiteral("vzorek_z_nabidky_") + QString::fromLatin1(nazev));
    okno.PageControl1->setCurrentWidget(okno.tsPopisVzorku);
    okno.PopisVzorku->SetZalozkaFoto(true);
    Obrazek(okno, QStringLiteral("vzorek_z_nabidky_foto_") + QString::fromLatin1(nazev));
    okno.hide();
  }

  TSpravceNabidek spravce;
  spravce.ZobrazSpravce();
  // The title of this page begins with "Detail", the word JeStrankaNabidky looks for on portal C.
  spravce.PropojURL(AdresaPortaluC());
  Obrazek(spravce, QStringLiteral("spravce_nabidek"));

  // The interface object is local to main, so the global pointer to it is withdrawn before it
  // goes.
  SetUserInterface(nullptr);
  DocumentOpen = false;
  dataModule.IOEngine.DestroyFile();
  return VysledekGalerie();
}
