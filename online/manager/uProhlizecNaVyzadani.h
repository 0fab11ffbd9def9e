#pragma once
// The program's browser, loaded when it is first needed. The browser window
// and the web engine under it are a module beside the program: the program
// itself does not link the engine, so a valuer who never browses never loads
// it, and its start stays small.

#include "online/manager/uZdrojStranek.h"

#include <functional>
#include <memory>

// The module's entry: extern "C" IZdrojStranek *VytvorProhlizecDM(), a new
// page source of the browser windows, owned by the caller.
inline constexpr char kVstupModuluProhlizece[] = "VytvorProhlizecDM";
// The module's file in the program's folder, without its suffix.
inline constexpr char kModulProhlizece[] = "valmira_prohlizec";

// Before the application object: what the web engine needs at start-up even
// when it comes later. It refuses to run as root with its sandbox on, so
// that is then switched off.
void PripravProhlizec();

// Loads the browser module ASoubor (with or without its suffix) and makes
// its page source. Raises with the Czech message when it cannot.
std::unique_ptr<IZdrojStranek> NactiModulProhlizece(const QString &ASoubor);

// The browser's page source, loaded the first time the offers manager opens
// or a page is read through it. Until then no browser window can be open.
class TProhlizecNaVyzadani : public IZdrojStranek {
public:
  // Makes the browser's page source; raises when it cannot.
  using TNacteni = std::function<std::unique_ptr<IZdrojStranek>()>;
  explicit TProhlizecNaVyzadani(TNacteni ANacti) : FNacti(std::move(ANacti)) {}

  // The browser's source once loaded, else none.
  IZdrojStranek *Nacteny() const { return FZdroj.get(); }

  QList<TStrankaProhlizece> OtevreneStranky() const override;
  QString NactiStranku(const QString &AURL, TKodovani AKodovani) override;
  QString NactiZProhlizece(const QString &AURL, TKodovani AKodovani, bool APouzitDOM, bool ANoveOkno,
                           TOknoStranky &AOkno) override;
  // The offers manager opens: the browser loads now. When it cannot, the
  // user is told and the manager opens without it.
  void ZacatekCteni() override;

private:
  IZdrojStranek &Zdroj();
  TNacteni FNacti;
  std::unique_ptr<IZdrojStranek> FZdroj;
};
