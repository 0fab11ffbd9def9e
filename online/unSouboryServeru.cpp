/*
 * Fetches data files of the program and opens web pages about a municipality. A file name is first
 * made relative, then looked up in the program folder and the downloads folder. Only when both
 * lack it is the user asked and the file downloaded, checked and written. Network access, the page
 * opener and the pause are replaceable functions held by the object, so the same steps can run
 * without a network. Problems raise exceptions, while a refusal or cancel by the user returns
 * false.
 */
#include "online/unSouboryServeru.h"

#include "online/unDataModuleOnline.h"
#include "online/unDialog2.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"

#include <QCryptographicHash>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>
#include <QUrl>

namespace {

const QString kNeuplny = QStringLiteral("Soubor nebyl stažen kompletní, opakujte akci později...");
const QString kNeplatnaAdresa = QStringLiteral("Neplatná adresa stránky !");

// "\vyhlasky\x.pdf" -> "vyhlasky/x.pdf"; empty for a name that would leave
// its folder.
QString RelativniCesta(const QString &ASoubor) {
  QString c = ASoubor;
  c.replace(QLatin1Char('\\'), QLatin1Char('/'));
  // Leading slashes go first, since "/vyhlasky/x.pdf" would otherwise count as absolute and be
  // refused below.
  while (c.startsWith(QLatin1Char('/')))
    c.remove(0, 1);
  const QString cista = QDir::cleanPath(c);
  // cleanPath has already folded inner steps: "a/../b" became "b" and passes, while "a/../../b"
  // became "../b" and is refused. The colon test refuses drive prefixes such as "C:x".
  if (cista.isEmpty() || cista == QLatin1String(".") || cista.startsWith(QLatin1String("..")) ||
      QDir::isAbsolutePath(cista) || cista.contains(QLatin1Char(':')))
    return {};
  return cista;
}

// An address built from an empty server name, such as "/valmira/portaly/", has neither scheme nor
// host and fails here.
bool JeHttps(const QString &Zaklad) {
  const QUrl url(Zaklad, QUrl::StrictMode);
  return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty();
}

bool Pritomny(const QString &Cesta, qint64 ADelka) {
  const QFileInfo f(Cesta);
  return f.exists() && f.isFile() && f.size() == ADelka;
}

// The value of "URL" of a redirect file.
QString AdresaZOdkazu(const QByteArray &Obsah) {
  for (QString radek : FromCp1250(Obsah).split(QLatin1Char('\n'))) {
    radek = radek.trimmed();
    const qsizetype rovnitko = radek.indexOf(QLatin1Char('='));
    if (rovnitko > 0 && radek.left(rovnitko).trimmed() == QLatin1String("URL"))
      return radek.mid(rovnitko + 1).trimmed();
  }
  return {};
}

} // namespace

QString SlozkaStazenychSouboru() { return UserDataFolder() + QStringLiteral("stazene/"); }

QString SkutecneUmisteni(const QString &ASoubor, qint64 ADelka) {
  const QString rel = RelativniCesta(ASoubor);
  if (rel.isEmpty())
    return {};
  // The program folder comes first, so an installed copy wins over a downloaded one of the same
  // size.
  for (const QString &slozka : {ProgramFolder(), SlozkaStazenychSouboru()})
    if (Pritomny(slozka + rel, ADelka))
      return slozka + rel;
  return {};
}

TSouboryServeru::TSouboryServeru(const QString &Server, const QString &ServerProduktu)
    : Zakladni(Server + QStringLiteral("/valmira/download/v7/")),
      Zalozni(ServerProduktu + QStringLiteral("/download/v7/")), Portaly(Server + QStringLiteral("/valmira/portaly/")),
      Stahni([](const QString &Url) {
        // DMOnline is tested at each call, not at construction, so the object can exist before the
        // data module does.
        if (!DMOnline)
          throw EHttpError(QStringLiteral("Připojení k internetu není k dispozici !"));
        return DMOnline->GetBytes(Url);
      }),
      OtevriStranku(&OpenLinkInBrowser), Pockej([](int Ms) {
        // A local event loop keeps painting and timers alive during the pause, while user input is
        // held back until it ends.
        QEventLoop pauza;
        QTimer::singleShot(Ms, &pauza, &QEventLoop::quit);
        pauza.exec(QEventLoop::ExcludeUserInputEvents);
      }) {}

bool TSouboryServeru::PokudNeniNactiZWww(const QString &ASoubor, qint64 ADelka, const QByteArray &ASha256) {
  const QString rel = RelativniCesta(ASoubor);
  if (rel.isEmpty())
    throw EFileException(QStringLiteral("Neplatný název souboru: ") + ASoubor);
  if (!SkutecneUmisteni(ASoubor, ADelka).isEmpty())
    return true;
  if (ShowMessageDlg(QStringLiteral("\rSoubor dosud není instalován. Chcete se jej pokusit stáhnout z internetu ?"),
                     mtConfirmation, MsgButtons({mbYes, mbNo})) != mrYes)
    return false;
  // Without a checksum nothing downloaded could be trusted.
  if (ASha256.isEmpty())
    throw Exception(QStringLiteral("Soubor \"") + rel +
                    QStringLiteral("\" nelze stáhnout: program nezná jeho kontrolní součet."));
  // The order matters: the main address is tried before the backup one.
  QStringList zaklady;
  for (const QString &z : {Zakladni, Zalozni})
    if (JeHttps(z))
      zaklady << z;
  if (zaklady.isEmpty())
    throw Exception(QStringLiteral("Adresa serveru pro stahování souborů není nastavena (jen https) !"));

  if (Dialog2) {
    Dialog2->setWindowTitle(QStringLiteral("Stahování dat ..."));
    Dialog2->Init(QStringLiteral("Probíhá instalace součásti Valmira 7..."), int(qMin<qint64>(ADelka, INT_MAX)));
    Dialog2->show();
    Dialog2->repaint();
  }
  // The destructor hides the dialog on every way out below, exceptions included.
  struct TSkryti {
    ~TSkryti() {
      if (Dialog2)
        Dialog2->hide();
    }
  } skryti;
  QByteArray data;
  for (const QString &z : zaklady) {
    try {
      data = Stahni(z + rel);
    } catch (const Exception &) {
      // A failed address counts as an empty reply, so the loop goes on to the next one. When the
      // last fails too, the size test below reports it.
      data.clear();
    }
    // A stopped download stops the fallback too.
    if (!data.isEmpty() || (Dialog2 && Dialog2->Cancel))
      break;
  }
  // This comes before the size test, so a cancelled download ends quietly instead of being
  // reported as incomplete.
  if (Dialog2 && Dialog2->Cancel)
    return false;
  if (data.size() != ADelka)
    throw Exception(kNeuplny);
  // toHex gives lower case, so the expected checksum is lowered to match in either case.
  if (QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex() != ASha256.toLower())
    throw Exception(QStringLiteral("Stažený soubor se neshoduje s originálem (kontrolní součet), opakujte akci "
                                   "později..."));
  // The relative name may hold subfolders, so "vyhlasky/x.pdf" needs "vyhlasky" created under the
  // downloads folder first.
  const QString cil = SlozkaStazenychSouboru() + rel;
  if (!QDir().mkpath(QFileInfo(cil).absolutePath()))
    throw EFileException(QStringLiteral("Nelze vytvořit složku pro soubor ") + cil);
  // QSaveFile writes to a temporary file and puts it in place at commit, so a failed write leaves
  // an earlier file as it was.
  QSaveFile soubor(cil);
  if (!soubor.open(QIODevice::WriteOnly) || soubor.write(data) != data.size() || !soubor.commit())
    throw EFileException(QStringLiteral("Nelze zapsat soubor ") + cil);
  return true;
}

void TSouboryServeru::OtevriPortaly(const QString &AObec) {
  if (!JeHttps(Portaly))
    throw Exception(QStringLiteral("Adresa serveru pro stahování souborů není nastavena (jen https) !"));
  const auto otevri = [this](const char *Odkaz, const QString &Kod) {
    QString adresa = AdresaZOdkazu(Stahni(Portaly + QString::fromLatin1(Odkaz)));
    if (!Kod.isEmpty())
      adresa.replace(QStringLiteral("<%kodobce%>"), Kod);
    if (adresa.isEmpty() || !OtevriStranku(adresa))
      throw Exception(kNeplatnaAdresa);
  };
  // The first page needs no municipality, so it opens even when AObec is "..." and the exception
  // follows.
  otevri("odkaz1.txt", QString());
  if (AObec == QLatin1String("..."))
    throw Exception(QStringLiteral("Není zvoleno žádné město (obec) !"));
  bool ok = false;
  // "123-Obec" gives 123. Text without a leading number gives 0, so the placeholder is still
  // replaced, by "0".
  const int kod = AObec.section(QLatin1Char('-'), 0, 0).trimmed().toInt(&ok);
  const QString textKodu = QString::number(ok ? kod : 0);
  Pockej(1000);
  otevri("odkaz2.txt", textKodu);
  Pockej(1000);
  otevri("odkaz3.txt", textKodu);
}
