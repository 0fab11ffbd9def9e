#pragma once
// The data module's access to the program's browser windows: the list of
// open windows, the window that shows an address, the auxiliary browser
// that the program opens for pages no window shows, and the page text as
// the browser holds it. It is the page source of the offers manager and the
// portal readers while the program runs. Only windows the program made are
// reached: other browsers of the user are not.

#include "online/browser/fmProhlizec.h"
#include "online/manager/uProhlizecNaVyzadani.h"

#include <QPointer>
#include <QStringList>

class TProhlizecDM : public IZdrojStranek {
public:
  TProhlizecDM() = default;
  // Closes the program's browser windows: the engine needs its pages gone
  // before the application ends.
  ~TProhlizecDM() override;
  TProhlizecDM(const TProhlizecDM &) = delete;
  TProhlizecDM &operator=(const TProhlizecDM &) = delete;

  // The addresses of the open windows, in the window list's order; AOkna
  // (when given) gets the windows.
  void GetWebBrowserURL(QStringList &AURL, QList<TProhlizec *> *AOkna = nullptr) const;
  // Their titles, in the same order: the page's title, or its address when
  // it has none.
  void GetWebBrowserCaption(QStringList &ACaption) const;
  // The page text of AURL from a window showing it, else through the
  // auxiliary browser (always a new one with ANoveOkno). AWebBrowser2 is
  // the window read; ATitulekOkna the document's title in DOM mode, else
  // the window's title. Raises "Požadovanou www stránku nelze načíst, ..."
  // when the page cannot be read.
  QString GetWebBrowserData(const QString &AURL, TKodovani AKodovani, QPointer<TProhlizec> &AWebBrowser2,
                            QString &ATitulekOkna, bool APouzitDOM, bool ANoveOkno);
  QString GetWww(const QString &AURL, TKodovani AKodovani, bool APouzitDOM);
  void ZacatekCteniZProhlizece() { ++FWB2Pocitadlo; }
  // At 0 or less closes the auxiliary browser.
  void KonecCteniZProhlizece();

  // Waits for the window's page: at most 9 s until it is no longer loading,
  // then at most 1 s until it is complete. Never fails: a page still loading
  // is read as it is.
  static void CekejNaStranku(TProhlizec *AWebBrowser2);
  // The first open window whose address is AURL, case ignored; none when none.
  TProhlizec *NajdiProhlizec(const QString &AURL) const;
  // The window's page: its HTML as the browser holds it, or in DOM mode the
  // document's "html" element as it is now (empty without one); in the
  // encoding's characters.
  static QString NactiStranku(TProhlizec *AWebBrowser2, TKodovani AKodovani, bool APouzitDOM);
  // The title of the window's document; empty when it has none.
  static QString TitulekDokumentu(TProhlizec *AWebBrowser2);

  TProhlizec *PomocnyProhlizec() const { return FPomocnyWebBrowser2; }
  int Pocitadlo() const { return FWB2Pocitadlo; }

  QList<TStrankaProhlizece> OtevreneStranky() const override;
  QString NactiStranku(const QString &AURL, TKodovani AKodovani) override;
  QString NactiZProhlizece(const QString &AURL, TKodovani AKodovani, bool APouzitDOM, bool ANoveOkno,
                           TOknoStranky &AOkno) override;
  void ZacatekCteni() override { ZacatekCteniZProhlizece(); }

private:
  QPointer<TProhlizec> FPomocnyWebBrowser2;
  int FWB2Pocitadlo = 0;
};
