/*
 * Sends the program's web requests and waits for each in a local event loop, so callers get a
 * plain return value or an exception. Both PostWww and GetBytes end in Pozadavek, which copies
 * what it needs from the reply, deletes it and only then decides whether to raise. Text answers go
 * on through DekodujText. During the wait FBezici points to the running reply, which lets
 * IdHTTPWork abort it, and FPreruseno tells Pozadavek afterwards that the user caused the end.
 */
#include "online/unDataModuleOnline.h"

#include "online/unDialog2.h"
#include "online/unFormData.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unSystem.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProgressBar>
#include <QStringDecoder>
#include <QTimer>
#include <QUrl>

#include <algorithm>

TDM *DMOnline = nullptr;

namespace {

const QString kUzivatelKey = QStringLiteral("UZIVATEL");
constexpr int kMaxPresmerovani = 15;
constexpr int kPrestavkaPresmerovaniMs = 100;

// Network and timer events only: a running request must not let the user
// start another command behind it.
void CekejNa(QEventLoop &Loop) { Loop.exec(QEventLoop::ExcludeUserInputEvents); }

// The name comes back without quotes but in its original case, so text/html; charset="UTF-8" gives
// UTF-8. Empty when no charset is declared.
QByteArray CharsetOf(const QByteArray &ContentType) {
  for (const QByteArray &part : ContentType.split(';')) {
    const QByteArray p = part.trimmed();
    if (p.toLower().startsWith("charset="))
      return p.mid(8).trimmed().replace('"', "").replace('\'', "");
  }
  return {};
}

} // namespace

QString DekodujText(const QByteArray &Bytes, TKodovani Kodovani, const QByteArray &DeclaredCharset) {
  switch (Kodovani) {
  case koUTF8:
    return QString::fromUtf8(Bytes);
  case koUnicode: {
    const QByteArray name = DeclaredCharset.trimmed().toLower();
    // Code page 1250 is decoded by the program itself, because which legacy encodings
    // QStringDecoder knows depends on how Qt was built.
    if (name == "windows-1250" || name == "cp1250" || name == "x-cp1250")
      return FromCp1250(Bytes);
    if (!name.isEmpty()) {
      QStringDecoder decoder(name.constData());
      if (decoder.isValid())
        return decoder.decode(Bytes);
    }
    return QString::fromUtf8(Bytes);
  }
  case koWin1250:
  default:
    return FromCp1250(Bytes);
  }
}

// Trimming matters when the reason phrase is empty: status 404 then reads "HTTP 404" without a
// space at the end.
EHttpProtocolError::EHttpProtocolError(int ErrorCode, const QString &ReasonPhrase, const QString &Location)
    : EHttpError(QStringLiteral("HTTP %1 %2").arg(ErrorCode).arg(ReasonPhrase).trimmed()), FErrorCode(ErrorCode),
      FLocation(Location) {}

TDM::TDM(const QString &WorkingFileName, QObject *Parent)
    : QObject(Parent), TDataModuleCore(WorkingFileName), FIdHTTP(new QNetworkAccessManager(this)) {
  // Redirects are the callers' business; cookies stay in the manager's jar.
  FIdHTTP->setProxy(QNetworkProxy::NoProxy);
  FIdHTTP->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
  // Unreadable settings must not keep the data module from being made; the user name just starts
  // empty.
  try {
    RegistrUzivatel = ReadSettingsString(kUzivatelKey, QString());
  } catch (...) {
    RegistrUzivatel.clear();
  }
  DMOnline = this;
}

TDM::~TDM() {
  // An instance that a later one has replaced in DMOnline must leave the pointer alone.
  if (DMOnline == this)
    DMOnline = nullptr;
  // An exception leaving a destructor would end the program, so a failed write is only reported.
  try {
    WriteSettingsString(kUzivatelKey, RegistrUzivatel);
  } catch (...) {
    ShowCurrentException();
  }
}

void TDM::OdstranPracovniSoubory() {
  for (TVAIOEngine *engine : {&IOEngine, &VAIOMerge, &IOKomentar, &IOZCStavebnich})
    engine->DestroyFile();
}

TDM::TOdpoved TDM::Pozadavek(const QByteArray &Method, const QUrl &Url, const QByteArray &ContentType,
                             const QByteArray &Body) {
  // Addresses come from pages and servers: no local files through the client.
  const QString scheme = Url.scheme().toLower();
  if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
    throw EHttpError(QStringLiteral("Adresa %1 není webová adresa !").arg(Url.toString()));
  QNetworkRequest request(Url);
  request.setRawHeader("Accept", "text/html, */*");
  request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  request.setTransferTimeout(CasovyLimit);
  if (!ContentType.isEmpty())
    request.setHeader(QNetworkRequest::ContentTypeHeader, ContentType);

  QNetworkReply *reply = Method == "POST" ? FIdHTTP->post(request, Body) : FIdHTTP->get(request);
  // Both are set before the wait: IdHTTPWork needs the reply to abort it, and a stop left from an
  // earlier request must not count for this one.
  FBezici = reply;
  FPreruseno = false;
  connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64) {
    if (FBezici == reply)
      IdHTTPWork(received);
  });
  QEventLoop loop;
  connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
  // The loop ends only on the finished signal, so it is not entered for a reply that is already
  // finished.
  if (reply->isRunning())
    CekejNa(loop);

  // From here on IdHTTPWork finds no reply to abort, which must hold before the reply is deleted
  // below.
  const bool preruseno = FPreruseno;
  FBezici = nullptr;
  const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
  const QNetworkReply::NetworkError error = reply->error();
  const QString errorText = reply->errorString();
  // An aborted reply is closed and cannot be read; its body counts as empty.
  TOdpoved answer{reply->isOpen() ? reply->readAll() : QByteArray(),
                  CharsetOf(reply->header(QNetworkRequest::ContentTypeHeader).toByteArray())};
  QString location;
  const QByteArray locationHeader = reply->rawHeader("Location");
  if (!locationHeader.isEmpty())
    location = Url.resolved(QUrl::fromEncoded(locationHeader)).toString();
  // No connection stays open between requests.
  if (reply->isRunning())
    reply->abort();
  delete reply;
  FIdHTTP->clearConnectionCache();

  // The order of these checks matters. The user's abort also shows up as OperationCanceledError
  // and would otherwise be reported as a time-out.
  if (preruseno)
    throw EHttpError(QStringLiteral("Stahování bylo přerušeno !"));
  // Tested before the network error, because Qt reports a 404 as both and callers need the status.
  // A redirect is no error to Qt and would pass as a success without this line.
  if (status >= 300)
    throw EHttpProtocolError(status, reason, location);
  if (error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError)
    throw EHttpError(QStringLiteral("Server %1 neodpověděl v časovém limitu !").arg(Url.host()));
  if (error != QNetworkReply::NoError)
    throw EHttpError(QStringLiteral("Chyba spojení se serverem %1: %2").arg(Url.host(), errorText));
  return answer;
}

QString TDM::PostJednou(const QUrl &Url, const TMultipartFormData &ASource, TKodovani AKodovani) {
  const TOdpoved answer = Pozadavek("POST", Url, ASource.ContentType(), ASource.Body());
  return DekodujText(answer.Body, AKodovani, answer.Charset);
}

QString TDM::PostWww(const QString &AURL, const TMultipartFormData &ASource, TKodovani AKodovani) {
  QUrl url(AURL);
  int presmerovani = 0;
  for (;;) {
    try {
      return PostJednou(url, ASource, AKodovani);
    } catch (const EHttpProtocolError &e) {
      // A form with a password goes to the address it was meant for and
      // nowhere else, whatever the answer points to.
      if (AKodovani == koUnicode || e.ErrorCode() != 302 || ASource.HoldsSecret())
        throw;
      QEventLoop pause;
      QTimer::singleShot(kPrestavkaPresmerovaniMs, &pause, &QEventLoop::quit);
      CekejNa(pause);
      // The fifteenth 302 answer brings the counter to 15 and raises, so the form goes out once
      // and is repeated at most 14 times.
      if (++presmerovani >= kMaxPresmerovani)
        throw;
      // Without a Location header the address is empty here, and Pozadavek refuses it for its
      // missing scheme.
      url = QUrl(e.Location());
    }
  }
}

QByteArray TDM::GetBytes(const QString &AURL) { return Pozadavek("GET", QUrl(AURL), QByteArray(), QByteArray()).Body; }

void TDM::IdHTTPWork(qint64 AWorkCount) {
  if (!Dialog2 || !Dialog2->isVisible())
    return;
  // Clamped while still 64 bits wide, so the cast to int cannot overflow: 3000000000 received
  // against a maximum of 500000 shows 500000.
  Dialog2->pbInfo->setValue(int(std::clamp<qint64>(AWorkCount, 0, Dialog2->pbInfo->maximum())));
  // The waiting loop holds back user input, so a click on the cancel button is delivered here.
  QCoreApplication::processEvents();
  // FPreruseno also keeps later progress calls from aborting the same reply twice.
  if (Dialog2->Cancel && FBezici && !FPreruseno) {
    FPreruseno = true;
    FBezici->abort();
  }
}
