#pragma once
// The data module of the program: the document engines of the core, the one
// HTTP client of the program with its request discipline, the form post and
// the download progress, and the property-register login of this run.

#include "online/offers/unKodovani.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;
class QNetworkReply;
class QUrl;
class TMultipartFormData;

// DeclaredCharset is the "charset" of the answer's content type; only
// koUnicode looks at it (none or an unknown one reads as UTF-8).
QString DekodujText(const QByteArray &Bytes, TKodovani Kodovani, const QByteArray &DeclaredCharset = {});

// A request that failed without an HTTP answer: no connection, a time-out, a
// download stopped by the user.
class EHttpError : public Exception {
public:
  using Exception::Exception;
};

// The server answered with a status that is not a success (redirects are
// never followed by the client itself).
class EHttpProtocolError : public EHttpError {
public:
  EHttpProtocolError(int ErrorCode, const QString &ReasonPhrase, const QString &Location);
  int ErrorCode() const { return FErrorCode; }
  // The answer's "Location" header, resolved against the request's address.
  const QString &Location() const { return FLocation; }

private:
  int FErrorCode;
  QString FLocation;
};

class TDM : public QObject, public TDataModuleCore {
  Q_OBJECT
public:
  // Reads the register user name from the settings.
  explicit TDM(const QString &WorkingFileName = QStringLiteral("TEMP.VA"), QObject *Parent = nullptr);
  // Writes the register user name back to the settings, also when empty.
  ~TDM() override;

  // Posts the form to AURL and returns the answer as text. In the byte modes a
  // 302 answer is posted to again after 100 ms, at most 14 times, unless the
  // form holds a secret; anything else that is not a success raises.
  QString PostWww(const QString &AURL, const TMultipartFormData &ASource, TKodovani AKodovani);
  // The bytes of AURL (a file of the server, a photo). Raises as PostWww does.
  QByteArray GetBytes(const QString &AURL);

  // The client's progress: moves the progress dialog while it is shown, lets
  // its cancel button work, and stops the request once the user confirmed.
  void IdHTTPWork(qint64 AWorkCount);

  // Removes the files of the four engines: the working file and its helpers.
  void OdstranPracovniSoubory();

  // Held for this run only; never written anywhere.
  QString RegistrHeslo;
  QString RegistrUzivatel;
  bool ProhlizecDoPopredi = false;
  // Milliseconds without a byte moving after which a request fails.
  int CasovyLimit = 30000;

  QNetworkAccessManager &IdHTTP() { return *FIdHTTP; }

private:
  struct TOdpoved {
    QByteArray Body;
    QByteArray Charset;
  };
  // One request, disconnected afterwards whatever its end.
  TOdpoved Pozadavek(const QByteArray &Method, const QUrl &Url, const QByteArray &ContentType, const QByteArray &Body);
  QString PostJednou(const QUrl &Url, const TMultipartFormData &ASource, TKodovani AKodovani);

  QNetworkAccessManager *FIdHTTP;
  QNetworkReply *FBezici = nullptr;
  bool FPreruseno = false;
};

// The one instance, set while it lives; DM of the core points to it too.
extern TDM *DMOnline;
