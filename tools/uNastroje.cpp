/*
 * Turns a list file of web addresses into a result file with one line per address: the path of a
 * plain copy of the cached bytes and the fetch time, or "?" for a miss. SpustNastroje drives the
 * duty: NactiSeznam decodes the list and remembers its encoding, NajdiVCache looks up a row in the
 * QNetworkDiskCache folder, and Zakoduj encodes the answers the same way. UlozDoCache fills such a
 * folder, storing the "Date" header that CasStazeni reads back. A failed step of the duty itself
 * throws ESelhani, which becomes exit code 1; an address that is not found is no failure.
 */
#include "tools/uNastroje.h"

#include "storage/engine/unCodePage.h"
#include "storage/helpers/unFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTimeZone>
#include <QUrl>

#include <memory>
#include <optional>

namespace {

enum class TKodovaniSeznamu { Cp1250, Utf8, Utf16LE, Utf16BE };

// Kodovani travels with the rows, so the answers go out in the encoding the list came in.
struct TSeznam {
  TKodovaniSeznamu Kodovani = TKodovaniSeznamu::Cp1250;
  QStringList Radky;
};

// A failure of the duty: the program ends with 1.
struct ESelhani {};

TSeznam NactiSeznam(const QString &Soubor) {
  QFile file(Soubor);
  if (!file.open(QIODevice::ReadOnly))
    throw ESelhani{};
  const QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError)
    throw ESelhani{};
  TSeznam seznam;
  QString text;
  // The byte order mark picks the encoding and is cut off before decoding. Without a mark the
  // bytes are read as code page 1250.
  if (bytes.startsWith("\xEF\xBB\xBF")) {
    seznam.Kodovani = TKodovaniSeznamu::Utf8;
    text = QString::fromUtf8(bytes.mid(3));
  } else if (bytes.startsWith("\xFF\xFE")) {
    seznam.Kodovani = TKodovaniSeznamu::Utf16LE;
    text = QStringDecoder(QStringDecoder::Utf16LE, QStringDecoder::Flag::Stateless)(bytes.mid(2));
  } else if (bytes.startsWith("\xFE\xFF")) {
    seznam.Kodovani = TKodovaniSeznamu::Utf16BE;
    text = QStringDecoder(QStringDecoder::Utf16BE, QStringDecoder::Flag::Stateless)(bytes.mid(2));
  } else {
    text = FromCp1250(bytes);
  }
  // Splitting an empty text would give one empty row; an empty list has to have none.
  if (text.isEmpty())
    return seznam;
  // A line break at the end ends the last line; it begins none.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  // Just one break is dropped: "a\r\n" gives the single row "a", while "a\r\n\r\n" gives "a" and
  // an empty row, which later gets an answer line of its own.
  if (text.endsWith(QLatin1Char('\n')))
    text.chop(1);
  seznam.Radky = text.split(QLatin1Char('\n'));
  return seznam;
}

QByteArray Zakoduj(const TSeznam &Seznam) {
  QString text;
  for (const QString &radek : Seznam.Radky)
    text += radek + QStringLiteral("\r\n");
  switch (Seznam.Kodovani) {
  case TKodovaniSeznamu::Utf8:
    return "\xEF\xBB\xBF" + text.toUtf8();
  case TKodovaniSeznamu::Utf16LE:
    return "\xFF\xFE" + QByteArray(QStringEncoder(QStringEncoder::Utf16LE, QStringEncoder::Flag::Stateless)(text));
  case TKodovaniSeznamu::Utf16BE:
    return "\xFE\xFF" + QByteArray(QStringEncoder(QStringEncoder::Utf16BE, QStringEncoder::Flag::Stateless)(text));
  case TKodovaniSeznamu::Cp1250:
    break;
  }
  return ToCp1250(text);
}

// When the copy was fetched: the answer's "Date", else its last change.
std::optional<QDateTime> CasStazeni(const QNetworkCacheMetaData &Data) {
  for (const auto &[name, value] : Data.rawHeaders()) {
    if (name.compare("date", Qt::CaseInsensitive) != 0)
      continue;
    QDateTime cas = QLocale::c().toDateTime(QString::fromLatin1(value.trimmed()),
                                            QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'"));
    if (cas.isValid()) {
      // The format matches GMT as plain text, so the parsed value counts as local time. Setting
      // the zone keeps the clock reading and declares it UTC; toUTC() would shift the hours
      // instead.
      cas.setTimeZone(QTimeZone::utc());
      return cas;
    }
  }
  if (Data.lastModified().isValid())
    return Data.lastModified().toUTC();
  return std::nullopt;
}

bool JeSwitch(const QString &Parametr, const char *Nazev) {
  return (Parametr.startsWith(QLatin1Char('-')) || Parametr.startsWith(QLatin1Char('/'))) &&
         Parametr.mid(1).compare(QLatin1String(Nazev), Qt::CaseInsensitive) == 0;
}

} // namespace

QString SlozkaCacheProhlizece() {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation))
      .filePath(QStringLiteral("valmira/prohlizec"));
}

QString CasTextem(double Cas) { return QString::number(Cas, 'g', 15); }

TZaznamCache NajdiVCache(const QString &SlozkaCache, const QString &Adresa, const QString &SlozkaKopii,
                         const QString &Jmeno) {
  const QUrl url(Adresa.trimmed());
  if (Adresa.trimmed().isEmpty() || !url.isValid() || !QDir(SlozkaCache).exists())
    return {};
  QNetworkDiskCache cache;
  cache.setCacheDirectory(SlozkaCache);
  const QNetworkCacheMetaData data = cache.metaData(url);
  if (!data.isValid())
    return {};
  // The device returned by data() belongs to the caller, hence the unique_ptr.
  const std::unique_ptr<QIODevice> obsah(cache.data(url));
  if (!obsah)
    return {};
  // The cache keeps its entries in a form of its own: the caller gets a
  // plain copy of the bytes.
  const QString kopie = QDir(SlozkaKopii).filePath(Jmeno);
  QSaveFile file(kopie);
  // QSaveFile puts the copy under its final name only on commit, so a failed write leaves no
  // partial file there. The row then counts as not found.
  if (!file.open(QIODevice::WriteOnly) || file.write(obsah->readAll()) < 0 || !file.commit())
    return {};
  TZaznamCache zaznam{kopie, 0};
  if (const std::optional<QDateTime> cas = CasStazeni(data))
    zaznam.Cas = DateTimeToDayNumber(cas->toLocalTime());
  return zaznam;
}

bool UlozDoCache(const QString &SlozkaCache, const QString &Adresa, const QByteArray &Data, const QDateTime &Cas) {
  const QUrl url(Adresa.trimmed());
  if (!url.isValid() || url.isRelative())
    return false;
  QNetworkDiskCache cache;
  cache.setCacheDirectory(SlozkaCache);
  QNetworkCacheMetaData data;
  data.setUrl(url);
  data.setSaveToDisk(true);
  // The fetch time is kept as an answer's "Date", which the look-up reads.
  data.setRawHeaders(
      {{"Date", QLocale::c().toString(Cas.toUTC(), QStringLiteral("ddd, dd MMM yyyy HH:mm:ss 'GMT'")).toLatin1()}});
  QIODevice *zapis = cache.prepare(data);
  if (!zapis)
    return false;
  if (zapis->write(Data) != Data.size()) {
    // An entry that was prepared but not inserted is cancelled through remove().
    cache.remove(url);
    return false;
  }
  // The cache takes over the device here; it must not be used afterwards.
  cache.insert(zapis);
  return true;
}

int SpustNastroje(const QStringList &Parametry, const QString &SlozkaCache) {
  bool cache = false;
  for (const QString &p : Parametry)
    cache = cache || JeSwitch(p, "IECache");
  if (!cache)
    return 0;
  // The switch is accepted at any position, but the files are taken from the second and third
  // parameters, as in "-IECache list.txt out.txt". A missing one comes back empty and fails below.
  const QString seznam = Parametry.value(1);
  const QString vysledek = Parametry.value(2);
  try {
    if (seznam.isEmpty() || vysledek.isEmpty())
      throw ESelhani{};
    TSeznam s = NactiSeznam(seznam);
    const QString slozka = SlozkaCache.isEmpty() ? SlozkaCacheProhlizece() : SlozkaCache;
    const QFileInfo cil(vysledek);
    // Rows are overwritten in place, so each answer stands on the line of its address. With the
    // result out.txt, the copy for the first row is out.txt.1 in the same folder.
    for (qsizetype i = 0; i < s.Radky.size(); ++i) {
      const TZaznamCache z =
          NajdiVCache(slozka, s.Radky[i], cil.absolutePath(), cil.fileName() + QStringLiteral(".%1").arg(i + 1));
      s.Radky[i] = z.Soubor.isEmpty() ? QStringLiteral("?")
                                      : QDir::toNativeSeparators(z.Soubor) + QLatin1Char('\t') + CasTextem(z.Cas);
    }
    QSaveFile file(vysledek);
    const QByteArray bytes = Zakoduj(s);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
      throw ESelhani{};
    // The list goes last, after the result is committed, so an earlier failure leaves it in place.
    // If the removal itself fails, the exit code is 1 although the result is already written.
    if (!QFile::remove(seznam))
      throw ESelhani{};
  } catch (const ESelhani &) {
    return 1;
  } catch (...) {
    return 1;
  }
  return 0;
}
