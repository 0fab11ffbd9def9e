// The tools program's cache look-up: a list of addresses in, a list of local
// copies and fetch times out, in the list's own encoding.

#include "storage/engine/unCodePage.h"
#include "storage/helpers/unFormat.h"
#include "tests/support/SouborTestu.h"
#include "tools/uNastroje.h"

#include <QDir>
#include <QNetworkCacheMetaData>
#include <QNetworkDiskCache>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

const QString kFoto = QStringLiteral("https://portal.test/foto/1.jpg");

// Cache, list, result and copies lie in one temporary folder for each test, so no entry kept by
// one test can be found by another, and the folder goes with the fixture.
class Nastroje : public ::testing::Test {
protected:
  QString Cesta(const QString &Jmeno) const { return Slozka.filePath(Jmeno); }
  QString Cache() const { return Slozka.filePath(QStringLiteral("cache")); }

  // Puts Bytes for Adresa into the cache as the browser keeps it.
  void Uloz(const QString &Adresa, const QByteArray &Bytes, const QByteArray &Date) {
    // The cache object lives only for this call. The tool is handed nothing but the directory, so
    // what it finds later is what was written to disk here.
    QNetworkDiskCache cache;
    cache.setCacheDirectory(Cache());
    QNetworkCacheMetaData data;
    data.setUrl(QUrl(Adresa));
    // QNetworkDiskCache prepares no device for data that is not marked for saving.
    data.setSaveToDisk(true);
    QNetworkCacheMetaData::RawHeaderList headers{{"Content-Type", "image/jpeg"}};
    // With an empty Date the header is left out altogether, which gives an entry without a fetch
    // time.
    if (!Date.isEmpty())
      headers.append({"Date", Date});
    data.setRawHeaders(headers);
    QIODevice *zapis = cache.prepare(data);
    ASSERT_NE(zapis, nullptr);
    zapis->write(Bytes);
    // insert() completes the entry begun by prepare(), and the cache keeps the ownership of the
    // device, so it is not deleted here.
    cache.insert(zapis);
  }

  int Spust(const QStringList &Parametry) { return SpustNastroje(Parametry, Cache()); }

  QTemporaryDir Slozka;
};

// The hour is given in UTC, as in a Date header, and turned into local time before it becomes a
// day number, so the expected values hold in whatever time zone the tests run.
double Cas(int Rok, int Mesic, int Den, int Hodina) {
  return DateTimeToDayNumber(QDateTime(QDate(Rok, Mesic, Den), QTime(Hodina, 0), QTimeZone::utc()).toLocalTime());
}

TEST_F(Nastroje, OnlyTheCachedAddressGetsItsCopyAndTime) {
  Uloz(kFoto, "JPEGDATA", "Wed, 01 Jan 2020 12:00:00 GMT");
  const QString seznam = Cesta(QStringLiteral("seznam.txt"));
  const QString vysledek = Cesta(QStringLiteral("vysledek.txt"));
  Zapis(seznam, "https://portal.test/foto/0.jpg\r\n" + kFoto.toLatin1() + "\r\nhttps://portal.test/foto/2.jpg\r\n");
  EXPECT_EQ(Spust({QStringLiteral("/IECache"), seznam, vysledek}), 0);
  const QString kopie = Cesta(QStringLiteral("vysledek.txt.2"));
  EXPECT_EQ(QString::fromLatin1(Obsah(vysledek)), QStringLiteral("?\r\n") + QDir::toNativeSeparators(kopie) +
                                                      QLatin1Char('\t') + CasTextem(Cas(2020, 1, 1, 12)) +
                                                      QStringLiteral("\r\n?\r\n"));
  EXPECT_EQ(Obsah(kopie), "JPEGDATA") << "the copy holds the bytes, not the cache's own form";
  // A list that has been worked off is removed.
  EXPECT_FALSE(QFile::exists(seznam));
}

// What the program keeps of a download is found again with its fetch time.
TEST_F(Nastroje, AKeptDownloadIsFoundWithItsTime) {
  const QDateTime cas(QDate(2026, 3, 2), QTime(9, 30, 15), QTimeZone::utc());
  // The time has minutes and seconds, so a fetch time cut to the hour or to the day would not pass
  // the comparison below.
  ASSERT_TRUE(UlozDoCache(Cache(), kFoto, "PNGDATA", cas));
  EXPECT_FALSE(UlozDoCache(Cache(), QStringLiteral("foto/1.jpg"), "PNGDATA", cas)) << "no address, nothing kept";
  const TZaznamCache zaznam = NajdiVCache(Cache(), kFoto, Slozka.path(), QStringLiteral("kopie"));
  // An empty Soubor would mean that nothing was found; the other checks make sense only past this
  // point.
  ASSERT_FALSE(zaznam.Soubor.isEmpty());
  EXPECT_EQ(Obsah(zaznam.Soubor), "PNGDATA");
  EXPECT_DOUBLE_EQ(zaznam.Cas, DateTimeToDayNumber(cas.toLocalTime()));
}

TEST_F(Nastroje, TimesAreDayNumbersWithAPointWhateverTheLocale) {
  const struct {
    double Cas;
    // Trailing zeros and a bare point are dropped, and a fraction without end stops after 15
    // digits.
    const char *Text;
  } cases[] = {
      {43831.5, "43831.5"}, {0, "0"}, {43831, "43831"}, {43831.25, "43831.25"}, {1.0 / 3, "0.333333333333333"}};
  // A default-constructed QLocale is a copy of the present default. The default holds for the
  // whole process, so it has to be put back for the tests that follow.
  const QLocale predchozi;
  // Czech writes a decimal comma, so text made by the rules of the locale would show up here.
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::CzechRepublic));
  for (const auto &c : cases)
    EXPECT_EQ(CasTextem(c.Cas), QString::fromLatin1(c.Text));
  QLocale::setDefault(predchozi);
  // Day 43831 is 1 January 2020 and noon adds a half.
  EXPECT_DOUBLE_EQ(DateTimeToDayNumber(QDateTime(QDate(2020, 1, 1), QTime(12, 0))), 43831.5);
}

TEST_F(Nastroje, AnEntryWithoutAFetchTimeHasTimeZero) {
  Uloz(kFoto, "X", "");
  const QString seznam = Cesta(QStringLiteral("seznam.txt"));
  const QString vysledek = Cesta(QStringLiteral("vysledek.txt"));
  // The list has no line break at its end; its last line counts all the same.
  Zapis(seznam, kFoto.toLatin1());
  EXPECT_EQ(Spust({QStringLiteral("-iecache"), seznam, vysledek}), 0);
  EXPECT_TRUE(Obsah(vysledek).endsWith("\t0\r\n")) << Obsah(vysledek).constData();
}

TEST_F(Nastroje, EmptyAndMissingListsAndUnwritableResults) {
  const QString seznam = Cesta(QStringLiteral("seznam.txt"));
  const QString vysledek = Cesta(QStringLiteral("vysledek.txt"));
  // An empty list is no error: the result is written empty and the list is removed.
  Zapis(seznam, "");
  EXPECT_EQ(Spust({QStringLiteral("/IECache"), seznam, vysledek}), 0);
  EXPECT_EQ(Obsah(vysledek), "");
  EXPECT_FALSE(QFile::exists(seznam));

  QFile::remove(vysledek);
  // The run before removed the list, so this one finds none. The old result was deleted first, so
  // that a file found now could only come from this run.
  EXPECT_EQ(Spust({QStringLiteral("/IECache"), seznam, vysledek}), 1);
  EXPECT_FALSE(QFile::exists(vysledek));

  Zapis(seznam, "https://portal.test/x\r\n");
  // The folder chybi does not exist, so the result cannot be opened for writing.
  EXPECT_EQ(Spust({QStringLiteral("/IECache"), seznam, Cesta(QStringLiteral("chybi/vysledek.txt"))}), 1);
  EXPECT_TRUE(QFile::exists(seznam)) << "a list whose result was not written stays";
  // With the result's name left out the run fails and leaves the list alone.
  EXPECT_EQ(Spust({QStringLiteral("/IECache"), seznam}), 1);
  EXPECT_TRUE(QFile::exists(seznam));
}

TEST_F(Nastroje, SwitchesInAnyCaseWithEitherIntroducerAndNothingElse) {
  const struct {
    QStringList Prepinace;
    bool Hleda;
  } cases[] = {
      {{QStringLiteral("/iecache")}, true},
      {{QStringLiteral("-IECache")}, true},
      {{QStringLiteral("/IECACHE")}, true},
      {{QStringLiteral("IECache")}, false},
      {{}, false},
      {{QStringLiteral("/PDF")}, false},
      {{QStringLiteral("--IECache")}, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Prepinace.join(QLatin1Char(' ')).toStdString());
    const QString seznam = Cesta(QStringLiteral("seznam.txt"));
    const QString vysledek = Cesta(QStringLiteral("vysledek.txt"));
    // The result of the case before must go, or it would pass for one of this case.
    QFile::remove(vysledek);
    Zapis(seznam, "https://portal.test/x\r\n");
    // Without a switch the path of the list takes the first place, so the tool still gets three
    // parameters.
    const QString prvni = c.Prepinace.value(0, seznam);
    // The exit code is 0 whether the switch is known or not; only the files tell the cases apart.
    // A look-up writes the result and removes the list, anything else leaves both as they were.
    EXPECT_EQ(Spust({prvni, seznam, vysledek}), 0);
    EXPECT_EQ(QFile::exists(vysledek), c.Hleda);
    EXPECT_EQ(QFile::exists(seznam), !c.Hleda);
  }
}

TEST_F(Nastroje, TheResultHasTheListsEncodingAndLineBreaksOfAnyKindEndLines) {
  Uloz(QStringLiteral("https://portal.test/foto/žluťoučký.jpg"), "Z", "Wed, 01 Jan 2020 12:00:00 GMT");
  // A single CR, a single LF and a CR LF pair, which make four lines: the cached address, another
  // address, an empty line and the last one without a break.
  const QString text = QStringLiteral("https://portal.test/foto/žluťoučký.jpg\rhttps://portal.test/ř\n\r\nposlední");
  const struct {
    const char *Nazev;
    QByteArray Bom;
    QStringConverter::Encoding Kodovani;
  } cases[] = {
      {"utf-8", "\xEF\xBB\xBF", QStringConverter::Utf8},
      {"utf-16le", "\xFF\xFE", QStringConverter::Utf16LE},
      {"utf-16be", "\xFE\xFF", QStringConverter::Utf16BE},
      {"1250", "", QStringConverter::Latin1}, // no mark: code page 1250, the converter unused
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Nazev);
    const QString seznam = Cesta(QStringLiteral("seznam.txt"));
    const QString vysledek = Cesta(QStringLiteral("vysledek.txt"));
    // QStringEncoder writes no byte order mark unless told to, so the mark is put in front by
    // hand.
    const QByteArray bytes = c.Bom.isEmpty() ? ToCp1250(text) : c.Bom + QByteArray(QStringEncoder(c.Kodovani)(text));
    Zapis(seznam, bytes);
    ASSERT_EQ(Spust({QStringLiteral("/IECache"), seznam, vysledek}), 0);
    const QByteArray vystup = Obsah(vysledek);
    ASSERT_TRUE(vystup.startsWith(c.Bom));
    const QString radky =
        c.Bom.isEmpty() ? FromCp1250(vystup) : QString(QStringDecoder(c.Kodovani)(vystup.mid(c.Bom.size())));
    const QStringList r = radky.split(QStringLiteral("\r\n"));
    // Four lines, each closed by CR LF, split into five pieces with an empty one at the end. The
    // empty line of the list has its "?" too, so results and list lines keep the same numbers.
    ASSERT_EQ(r.size(), 5) << radky.toStdString();
    EXPECT_TRUE(r[0].endsWith(QLatin1Char('\t') + CasTextem(Cas(2020, 1, 1, 12)))) << r[0].toStdString();
    EXPECT_EQ(r.mid(1), QStringList({"?", "?", "?", ""}));
  }
}

} // namespace
