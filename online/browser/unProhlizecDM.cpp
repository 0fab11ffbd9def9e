/*
 * Reads page text out of the program's browser windows and makes the engine's asynchronous answers
 * look like plain calls. A request finds a window showing the address or sends the auxiliary one
 * there, waits for the page, then fetches its text by script or as HTML. The waits run a nested
 * event loop in which windows can close or be deleted, so the code holds them by QPointer and
 * tests them again afterwards. Callers bracket a series of reads with the counter, which decides
 * when the auxiliary window is closed.
 */
#include "online/browser/unProhlizecDM.h"

#include "online/browser/fmProhlizec.h"
#include "online/unDataModuleOnline.h"
#include "online/unLadeniStranky.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unUserInterface.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>

namespace {

// Limits in milliseconds; together they let a page take at most 10 s.
constexpr int kNacitani = 9000;  // until the page no longer loads
constexpr int kDokonceni = 1000; // then until it is complete

const QString kNelzeNacist = QStringLiteral("Požadovanou www stránku nelze načíst, zkuste akci zopakovat později...");

// Runs the event loop, the user's input held back, until Hotovo holds, the
// window is gone or LimitMs have passed.
void Cekej(TProhlizec *Okno, const std::function<bool()> &Hotovo, int LimitMs) {
  // A condition that already holds must return here: no further signal may come, and the loop
  // would run to its limit.
  if (!Okno || Okno->Zavreno() || Hotovo())
    return;
  QEventLoop smycka;
  QTimer limit;
  limit.setSingleShot(true);
  QObject::connect(&limit, &QTimer::timeout, &smycka, &QEventLoop::quit);
  // The signal only prompts a new look; the loop ends when the condition itself holds. The loop is
  // the context object, so the connection ends with it.
  QObject::connect(Okno, &TProhlizec::StavZmenen, &smycka, [&] {
    if (Hotovo())
      smycka.quit();
  });
  // Without these two a window closed during the wait would hold the caller until the time limit.
  QObject::connect(Okno, &QObject::destroyed, &smycka, &QEventLoop::quit);
  QObject::connect(Okno, &TWebBrowser2::OnQuit, &smycka, &QEventLoop::quit);
  limit.start(LimitMs);
  // Clicks and keys wait, while timers, network and page events still run. The caller can't tell
  // from the return which of the endings occurred.
  smycka.exec(QEventLoop::ExcludeUserInputEvents);
}

// An answer of the page's engine; empty when none came in time.
struct TOdpoved {
  // Kept apart from the value, since an empty value can be a genuine answer.
  bool Hotovo = false;
  QVariant Hodnota;
};

// Runs AScript in the program's own script world (the page's scripts cannot
// change what it sees of the document's objects) and waits for its result.
QVariant Skript(TProhlizec *Okno, const QString &AScript) {
  // Shared with the callback, which may run after the wait has given up and this function has
  // returned; a local variable would be gone by then.
  auto odpoved = std::make_shared<TOdpoved>();
  QPointer<TProhlizec> okno(Okno);
  Okno->wbProhlizec->page()->runJavaScript(AScript, QWebEngineScript::ApplicationWorld,
                                           [odpoved, okno](const QVariant &Hodnota) {
                                             odpoved->Hodnota = Hodnota;
                                             odpoved->Hotovo = true;
                                             // Wakes the wait below, which listens to this signal;
                                             // the page's own state has not changed.
                                             if (okno)
                                               Q_EMIT okno->StavZmenen();
                                           });
  Cekej(
      Okno, [&] { return odpoved->Hotovo; }, kNacitani);
  // After a timeout this is an invalid QVariant, which toString() turns into an empty text.
  return odpoved->Hodnota;
}

QString VKodovani(const QString &AText, TKodovani AKodovani) {
  // What the 8-bit code page cannot hold is altered as the code page alters it.
  return AKodovani == koWin1250 ? FromCp1250(ToCp1250(AText)) : AText;
}

// A closed window can live on until its deferred deletion, so a pointer that is not null is not
// enough.
bool Otevreno(const QPointer<TProhlizec> &AOkno) { return AOkno && !AOkno->Zavreno(); }

} // namespace

TProhlizecDM::~TProhlizecDM() {
  // Okna() gives a copy, so the loop is not upset when each destructor takes its window off the
  // shared list.
  for (TProhlizec *okno : TProhlizec::Okna())
    delete okno;
}

void TProhlizecDM::GetWebBrowserURL(QStringList &AURL, QList<TProhlizec *> *AOkna) const {
  AURL.clear();
  // Cleared as well, so that both lists match index by index.
  if (AOkna)
    AOkna->clear();
  for (TProhlizec *okno : TProhlizec::Okna()) {
    AURL << okno->LocationURL();
    if (AOkna)
      *AOkna << okno;
  }
}

void TProhlizecDM::GetWebBrowserCaption(QStringList &ACaption) const {
  ACaption.clear();
  for (TProhlizec *okno : TProhlizec::Okna())
    ACaption << okno->LocationName();
}

void TProhlizecDM::CekejNaStranku(TProhlizec *AWebBrowser2) {
  QPointer<TProhlizec> okno(AWebBrowser2);
  Cekej(
      AWebBrowser2,
      [&] {
        // A window that has never loaded passes at once, as it is neither busy nor in a loading
        // state. A deleted window also ends the wait.
        return !okno || (!okno->Busy() && okno->ReadyState() != TProhlizec::rsLoading &&
                         okno->ReadyState() != TProhlizec::rsLoaded);
      },
      kNacitani);
  // A window that never loaded anything has nothing to complete.
  Cekej(
      okno,
      [&] {
        // A page finished after 3 s passes both waits without using this second; one still loading
        // after 9 s gets 1 s more, and then the function returns without an error.
        return !okno || (!okno->Busy() && (okno->ReadyState() == TProhlizec::rsComplete ||
                                           okno->ReadyState() == TProhlizec::rsUninitialized));
      },
      kDokonceni);
}

TProhlizec *TProhlizecDM::NajdiProhlizec(const QString &AURL) const {
  // The window's address has been through the same conversion in Navigate, which adds a missing
  // scheme, so both the given and the converted form are compared.
  const QString normalni = QUrl::fromUserInput(AURL).toString();
  for (TProhlizec *prohlizec : TProhlizec::Okna()) {
    QPointer<TProhlizec> okno(prohlizec);
    // The address can still change while a page loads, so it is compared only after the wait. Each
    // window still loading may cost up to 10 s.
    CekejNaStranku(okno);
    // A window closed meanwhile is skipped.
    if (!Otevreno(okno))
      continue;
    const QString adresa = okno->LocationURL();
    if (adresa.compare(AURL, Qt::CaseInsensitive) == 0 || adresa.compare(normalni, Qt::CaseInsensitive) == 0)
      return okno;
  }
  return nullptr;
}

QString TProhlizecDM::NactiStranku(TProhlizec *AWebBrowser2, TKodovani AKodovani, bool APouzitDOM) {
  QPointer<TProhlizec> okno(AWebBrowser2);
  // No window gives an empty text, whereas a window closed during the wait raises the error.
  if (!okno)
    return {};
  CekejNaStranku(okno);
  if (!Otevreno(okno))
    throw Exception(kNelzeNacist);
  // The script walks the document as it stands now, including what the page's scripts have
  // altered, and keeps the last element named HTML. No answer within 9 s gives an empty text.
  if (APouzitDOM)
    return VKodovani(Skript(okno, QStringLiteral("(function() {"
                                                 "  var prvky = document.getElementsByTagName('*'), text = '';"
                                                 "  for (var i = 0; i < prvky.length; ++i)"
                                                 "    if (prvky[i].tagName.toUpperCase() === 'HTML')"
                                                 "      text = prvky[i].outerHTML;"
                                                 "  return text;"
                                                 "})()"))
                         .toString(),
                     AKodovani);
  // toHtml also answers later through a callback, so it uses the same shared answer and wait as
  // Skript.
  auto odpoved = std::make_shared<TOdpoved>();
  okno->wbProhlizec->page()->toHtml([odpoved, okno](const QString &Html) {
    odpoved->Hodnota = Html;
    odpoved->Hotovo = true;
    if (okno)
      Q_EMIT okno->StavZmenen();
  });
  Cekej(
      okno, [&] { return odpoved->Hotovo; }, kNacitani);
  return VKodovani(odpoved->Hodnota.toString(), AKodovani);
}

QString TProhlizecDM::TitulekDokumentu(TProhlizec *AWebBrowser2) {
  return AWebBrowser2 ? Skript(AWebBrowser2, QStringLiteral("document.title")).toString() : QString();
}

QString TProhlizecDM::GetWebBrowserData(const QString &AURL, TKodovani AKodovani, QPointer<TProhlizec> &AWebBrowser2,
                                        QString &ATitulekOkna, bool APouzitDOM, bool ANoveOkno) {
  // Lives to the end of the function, on the error path too.
  TBusyCursor kurzor;
  try {
    // The data module may be absent; then the window is not brought to the front.
    const bool doPopredi = DMOnline && DMOnline->ProhlizecDoPopredi;
    // A demanded new window skips the search, and with it the waiting for other windows.
    QPointer<TProhlizec> okno = ANoveOkno ? nullptr : NajdiProhlizec(AURL);
    if (!okno) {
      // A window the user closed is replaced. Only a window the program
      // made for this is ever taken, never one the user left on a blank page.
      if (Otevreno(FPomocnyWebBrowser2))
        FPomocnyWebBrowser2->Stop();
      else
        FPomocnyWebBrowser2 = nullptr;
      // With ANoveOkno the new window takes over the auxiliary role. An earlier one stays open and
      // is no longer closed by KonecCteniZProhlizece.
      if (ANoveOkno || !FPomocnyWebBrowser2) {
        FPomocnyWebBrowser2 = new TProhlizec;
        FPomocnyWebBrowser2->show();
      }
      // Navigate marks the window as loading at once, so the wait in NactiStranku cannot accept
      // the page shown before.
      FPomocnyWebBrowser2->Navigate(AURL);
      okno = FPomocnyWebBrowser2;
    }
    if (doPopredi) {
      okno->raise();
      okno->activateWindow();
    }
    const QString text = NactiStranku(okno, AKodovani, APouzitDOM);
    // Reading the text waits too, so the window may have been closed since the last test.
    if (!Otevreno(okno))
      throw Exception(kNelzeNacist);
    // The outputs are set only after the text has been read; an earlier failure leaves the
    // caller's values as they were.
    ATitulekOkna = APouzitDOM ? TitulekDokumentu(okno) : okno->LocationName();
    AWebBrowser2 = okno;
    UkazTextStrankyProLadeni(text, QApplication::queryKeyboardModifiers());
    return text;
  } catch (const std::exception &) {
    // Callers get one message whatever std::exception stopped the reading.
    throw Exception(kNelzeNacist);
  }
}

QString TProhlizecDM::GetWww(const QString &AURL, TKodovani AKodovani, bool APouzitDOM) {
  QPointer<TProhlizec> okno;
  QString titulek;
  return GetWebBrowserData(AURL, AKodovani, okno, titulek, APouzitDOM, false);
}

void TProhlizecDM::KonecCteniZProhlizece() {
  // After two starts the count is 2: the first end makes it 1 and keeps the window, the second
  // makes it 0 and closes it.
  --FWB2Pocitadlo;
  if (FWB2Pocitadlo > 0 || !FPomocnyWebBrowser2)
    return;
  FPomocnyWebBrowser2->Stop();
  FPomocnyWebBrowser2->Quit();
  // Deletion after Quit comes later, so the pointer is cleared by hand; the next read then makes a
  // new window.
  FPomocnyWebBrowser2 = nullptr;
}

QList<TStrankaProhlizece> TProhlizecDM::OtevreneStranky() const {
  QList<TStrankaProhlizece> stranky;
  for (TProhlizec *okno : TProhlizec::Okna())
    stranky.append({okno->LocationURL(), okno->LocationName(), QString(), okno});
  return stranky;
}

// Reads the HTML as the browser holds it, not by script, and reuses a window already showing the
// address.
QString TProhlizecDM::NactiStranku(const QString &AURL, TKodovani AKodovani) { return GetWww(AURL, AKodovani, false); }

QString TProhlizecDM::NactiZProhlizece(const QString &AURL, TKodovani AKodovani, bool APouzitDOM, bool ANoveOkno,
                                       TOknoStranky &AOkno) {
  QPointer<TProhlizec> okno;
  QString titulek;
  const QString text = GetWebBrowserData(AURL, AKodovani, okno, titulek, APouzitDOM, ANoveOkno);
  // Hands out a plain pointer, null if the window was deleted meanwhile; it does not follow a
  // later deletion as the QPointer does.
  AOkno = {okno.data(), titulek};
  return text;
}

// The entry of the browser module the program loads (kVstupModuluProhlizece).
extern "C" Q_DECL_EXPORT IZdrojStranek *VytvorProhlizecDM() { return new TProhlizecDM; }
