#include "online/manager/uProhlizecNaVyzadani.h"

#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"

#include <QCoreApplication>
#include <QLibrary>

#include <unistd.h>

void PripravProhlizec() {
  // The engine shares its contexts with the program's; a library loaded
  // after the application object cannot ask for that any more.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

std::unique_ptr<IZdrojStranek> NactiModulProhlizece(const QString &ASoubor) {
  // Every symbol at once: one missing fails here, not in the middle of a page.
  QLibrary modul(ASoubor);
  modul.setLoadHints(QLibrary::ResolveAllSymbolsHint);
  using TVstup = IZdrojStranek *(*)();
  const auto vstup = modul.load() ? reinterpret_cast<TVstup>(modul.resolve(kVstupModuluProhlizece)) : nullptr;
  if (!vstup) {
    // The loader's own words are for the developers.
    qWarning("Modul prohlížeče %s: %s", qUtf8Printable(ASoubor), qUtf8Printable(modul.errorString()));
    throw Exception(QStringLiteral("Prohlížeč nelze spustit: jeho knihovnu %1 nelze načíst.").arg(ASoubor));
  }
  // The module stays loaded to the end: its windows and code outlive the loader.
  return std::unique_ptr<IZdrojStranek>(vstup());
}

QList<TStrankaProhlizece> TProhlizecNaVyzadani::OtevreneStranky() const {
  return FZdroj ? FZdroj->OtevreneStranky() : QList<TStrankaProhlizece>();
}

QString TProhlizecNaVyzadani::NactiStranku(const QString &AURL, TKodovani AKodovani) {
  return Zdroj().NactiStranku(AURL, AKodovani);
}

QString TProhlizecNaVyzadani::NactiZProhlizece(const QString &AURL, TKodovani AKodovani, bool APouzitDOM,
                                               bool ANoveOkno, TOknoStranky &AOkno) {
  return Zdroj().NactiZProhlizece(AURL, AKodovani, APouzitDOM, ANoveOkno, AOkno);
}

void TProhlizecNaVyzadani::ZacatekCteni() {
  RunShowingException([this] { Zdroj().ZacatekCteni(); });
}

IZdrojStranek &TProhlizecNaVyzadani::Zdroj() {
  if (!FZdroj)
    FZdroj = FNacti();
  return *FZdroj;
}
