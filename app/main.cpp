#include "app/fmKomentar.h"
#include "app/fmViteZe.h"
#include "app/shell/uNovinky.h"
#include "app/uHlavni.h"
#include "app/uHlavniNabidky.h"
#include "app/uHromadnaKontrola.h"
#include "app/uKonfigurace.h"
#include "app/uLogo.h"
#include "app/uManual.h"
#include "app/uOProgramu.h"
#include "app/uVyrobce.h"
#include "app/unApplication.h"
#include "app/unInstalace.h"
#include "app/unInstance.h"
#include "app/unQtUserInterface.h"
#include "app/unStartProgramu.h"
#include "decree/uKontrolaInstalace.h"
#include "items/frames/frTabukaUpravy.h"
#include "online/manager/fmSpravceNabidek.h"
#include "online/manager/uCtecPortalu.h"
#include "online/manager/uProhlizecNaVyzadani.h"
#include "online/manager/uZdrojStranek.h"
#include "online/register/uRegistrNemovitosti.h"
#include "online/unDataModuleOnline.h"
#include "online/unDialog2.h"
#include "online/unLadeniStranky.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uSkrytyRichEdit.h"

#include <QAction>
#include <QApplication>
#include <QDate>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

namespace {
constexpr int kSplashMs = 5000;
} // namespace

int main(int argc, char *argv[]) {
  TuneMemoryAllocator();
  PripravProhlizec();
  TValmiraApplication app(argc, argv);
  TQtUserInterface ui;
  SetUserInterface(&ui);
  InstallValmira();
  // Listing-portal offers come from the program's own browser windows; the
  // register's reader goes over the portals' one. The browser module is
  // loaded from the program's folder when first needed.
  TProhlizecNaVyzadani stranky([] {
    return NactiModulProhlizece(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                                QLatin1String(kModulProhlizece));
  });
  ZdrojStranek = &stranky;
  InstalujCtecPortalu(&stranky, [](const QString &ACesta) {
    const QString server = UdajeVyrobce().Server;
    if (server.isEmpty() || !DMOnline)
      throw EHttpError(QStringLiteral("Server výrobce není nastaven."));
    return DMOnline->GetBytes(server + ACesta);
  });
  InstalujSluzbyNabidek();
  InstalujCtecRegistru();

  // A half-copied or altered installation and an outdated version are told
  // in one box before any window, rather than failing in the middle of a
  // valuation, and not again once seen; the program goes on.
  {
    QString chyby;
    KontrolaInstalace(ProgramFolder(), chyby);
    const QString upozorneni = UpozorneniPriStartu(chyby, VarovaniZastaraleVerze(QDate::currentDate()));
    if (!upozorneni.isEmpty())
      ShowMessageDlg(upozorneni, chyby.isEmpty() ? mtWarning : mtError, MsgButtons({mbOK}));
  }

  // Instances share the program folder; each keeps its document in a working
  // file of its own, locked for the whole run.
  TInstance instance(ProgramFolder());
  switch (instance.ZvolPracovniSoubor()) {
  case TInstance::pvOk:
    break;
  case TInstance::pvNelzeVytvorit:
    ShowMessageDlg(QStringLiteral("\rNelze vytvořit pomocný datový soubor !"), mtError, MsgButtons({mbOK}));
    [[fallthrough]];
  case TInstance::pvObsazeno:
    instance.Uvolni();
    SetUserInterface(nullptr);
    return 1;
  }
  // The setting "ROZLISENI" is kept for the settings dialog, but the program
  // does not switch display modes on this platform.

  int result = 1;
  // The splash fades in before the windows are made and stays 5 seconds.
  auto *logo = new TLogo;
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    logo->move(screen->geometry().center() - logo->rect().center());
  if (!qEnvironmentVariableIsSet("VALMIRA_QUIT_WHEN_SHOWN"))
    logo->Rozsvit();
  try {
    TDM dataModule(instance.WorkingFileName());
    // Text parts and templates are measured off screen in it.
    THiddenRichEditInstallation hiddenRichEdit;
    // The main window makes the project-properties window with it.
    THlavniOkno window;
    // The developers' debug mode is asked for from outside, never typed in.
    window.DebugMode = LadiciRezimZProstredi();
    PridejVyvojovePrikazy(window);
    PridejPrikazPrirucky(window);
    TSpravceNabidek spravceNabidek(&window);
    SpravceNabidek = &spravceNabidek;
    QObject::connect(window.Nabidky().meOceneni->addAction(QStringLiteral("Správce realitních nabídek")),
                     &QAction::triggered, &spravceNabidek, &TSpravceNabidek::ZobrazSpravce);
    LadiciRezimStranek = window.DebugMode;
    // The settings dialog reads and rewrites "VALMIRA.INI" when it is made;
    // new documents take their report settings from it.
    TKonfigurace::Vytvor(&window);
    window.VychoziNastaveni = [] { TKonfigurace::NastavNovyDokument(); };
    ui.SetProgressWindow(window.Informace());
    TDialog2 dialog2(&window);
    window.show();
    // For timing the start-up from outside: the run ends once the window
    // shows. exit rather than quit, which would ask the window to close.
    if (qEnvironmentVariableIsSet("VALMIRA_QUIT_WHEN_SHOWN"))
      QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
    // Small screens get the whole screen.
    if (const QScreen *screen = QGuiApplication::primaryScreen(); screen && screen->geometry().width() <= 1024)
      QMetaObject::invokeMethod(&window, &QWidget::showMaximized, Qt::QueuedConnection);
    // Once the window runs: the document of a run that did not close it, else
    // the document named on the command line.
    const QString leftover = LeftoverWorkingFile();
    const QString named = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    TRozcestnik rozcestnik(&window);
    QTimer::singleShot(logo->isVisible() ? kSplashMs : 0, &window, [&window, &rozcestnik, logo, leftover, named] {
      delete logo;
      // The notes of the versions newer than the one last run here.
      ShowWhatsNew(false);
      if (TipyPriStartu()) {
        TOknoViteze tipy(&window);
        tipy.SelectRandom();
        tipy.btNext->setFocus();
        tipy.exec();
      }
      if (!leftover.isEmpty() && window.ObnovRozpracovanyProjekt(leftover))
        return;
      if (!named.isEmpty())
        window.OtevriZPrikazoveRadky(named);
      // Not over a document the user opened while the splash showed.
      else if (!DocumentOpen)
        rozcestnik.show();
    });
    result = app.exec();
    ui.SetProgressWindow(nullptr);
    // A regular end: whatever the main window left of the working files goes.
    // After a failure they stay, so that the next start offers to restore them.
    dataModule.OdstranPracovniSoubory();
  } catch (...) {
    ShowCurrentException();
  }
  instance.Uvolni();
  SetUserInterface(nullptr);
  return result;
}
