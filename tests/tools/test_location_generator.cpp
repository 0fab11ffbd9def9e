// The build tool that writes the location lists of the program folder from
// the state's code lists, run as the build runs it: a list it cannot turn
// into files the program reads as the state gave them stops the build with
// a message naming the file and the line, and nothing is written.

#include "storage/engine/unCodePage.h"
#include "tests/support/SouborTestu.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

const QByteArray kOkresy = "\"kod\",\"nazev\",\"lau1_kod\"\n"
                           "\"3703\",\"Brno-venkov\",\"CZ0643\"\n";
const QByteArray kObce = "\"kod\",\"nazev\",\"okres_kod\",\"lau1_kod\"\n"
                         "\"583251\",\"Kuřim\",\"3703\",\"CZ0643\"\n"
                         "\"583278\",\"Lažánky\",\"3703\",\"CZ0643\"\n";
const QByteArray kKatastry = "\"kod\",\"nazev\",\"obec_kod\"\n"
                             "\"677655\",\"Kuřim\",\"583251\"\n"
                             "\"680192\",\"Lažánky u Veverské Bítýšky\",\"583278\"\n";

struct TBeh {
  int Kod = -1;
  QString Chyby;
  QStringList Soubory; // what the program folder holds afterwards
};

class LocationGenerator : public ::testing::Test {
protected:
  // Runs the tool on the lists, each replaced where given.
  TBeh Spust(const QByteArray &Okresy, const QByteArray &Obce, const QByteArray &Katastry) {
    Zapis(Seznamy.filePath(QStringLiteral("okresy.csv")), Okresy);
    Zapis(Seznamy.filePath(QStringLiteral("obce.csv")), Obce);
    Zapis(Seznamy.filePath(QStringLiteral("katastralni_uzemi.csv")), Katastry);
    QDir(Program.path()).removeRecursively();
    QDir().mkpath(Program.path());
    QProcess p;
    p.start(QStringLiteral(VALMIRA_LOCATION_FILES_PROGRAM), {Seznamy.path(), Program.path()});
    EXPECT_TRUE(p.waitForFinished(60000));
    TBeh beh;
    beh.Kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    beh.Chyby = QString::fromUtf8(p.readAllStandardError()).trimmed();
    beh.Soubory = QDir(Program.path()).entryList(QDir::Files);
    return beh;
  }
  QTemporaryDir Seznamy, Program;
};

TEST_F(LocationGenerator, SoundListsGiveTheFilesOfTheProgramFolder) {
  const TBeh beh = Spust(kOkresy, kObce, kKatastry);
  EXPECT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
  EXPECT_TRUE(beh.Chyby.isEmpty());
  EXPECT_TRUE(beh.Soubory.contains(QStringLiteral("data.300")));
  EXPECT_TRUE(beh.Soubory.contains(QStringLiteral("data.0GL")));
  // The names go into the files in code page 1250.
  EXPECT_TRUE(Obsah(Program.filePath(QStringLiteral("data.300"))).contains(ToCp1250(QStringLiteral("Kuřim"))));
}

TEST_F(LocationGenerator, ListsThatWouldGiveWrongFilesStopTheBuild) {
  const QByteArray dlouhyKod(300, 'C');
  const QByteArray cp1250 = ToCp1250(QString::fromUtf8(kKatastry));
  const QByteArray badUtf8 = kKatastry + "\"680206\",\"Lipůvka\xff\",\"583251\"\n";
  const QByteArray mimoStranku = kObce + "\"583286\",\"Lelekovice 城\",\"3703\",\"CZ0643\"\n";
  const struct {
    const char *Co;
    QByteArray Okresy, Obce, Katastry;
    const char *Zprava;
  } cases[] = {
      {"a 300-character LAU 1 code", kOkresy, kObce + "\"583286\",\"Lelekovice\",\"3703\",\"" + dlouhyKod + "\"\n",
       kKatastry,
       "Číselník obce.csv, řádek 4: kód LAU 1 \"CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC…\" nemá tvar jako CZ0643"},
      {"a list in code page 1250", kOkresy, kObce, cp1250,
       "Číselník katastralni_uzemi.csv, řádek 2: řádek není v kódování UTF-8"},
      {"a byte that is no UTF-8", kOkresy, kObce, badUtf8,
       "Číselník katastralni_uzemi.csv, řádek 4: řádek není v kódování UTF-8"},
      {"a name code page 1250 cannot hold", kOkresy, mimoStranku, kKatastry,
       "Číselník obce.csv, řádek 4: název \"Lelekovice 城\" obsahuje znak, který kódová stránka 1250 nezná"},
      {"territories without a row", kOkresy, kObce, "\"kod\",\"nazev\",\"obec_kod\"\n",
       "Číselník katastralni_uzemi.csv, řádek 2: pod záhlavím není žádný řádek"},
      {"districts without a row", "\"kod\",\"nazev\"\r\n\r\n", kObce, kKatastry,
       "Číselník okresy.csv, řádek 2: pod záhlavím není žádný řádek"},
      {"a quote left open", kOkresy, kObce, kKatastry + "\"680206\",\"Lipůvka,\"583251\"\n",
       "Číselník katastralni_uzemi.csv, řádek 4: neuzavřené uvozovky"},
      // Blank lines count: the line named is the line of the file.
      {"a duplicate after blank lines", kOkresy, kObce, kKatastry + "\n\r\n\"677655\",\"Kuřim\",\"583251\"\n",
       "Číselník katastralni_uzemi.csv, řádek 6: kód 677655 je uveden dvakrát"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Co);
    const TBeh beh = Spust(c.Okresy, c.Obce, c.Katastry);
    EXPECT_NE(beh.Kod, 0);
    EXPECT_EQ(beh.Chyby.toStdString(), c.Zprava);
    EXPECT_TRUE(beh.Soubory.isEmpty()) << beh.Soubory.join(QLatin1Char(' ')).toStdString();
  }
}

// The population file beside the lists goes into the lexicon with its day;
// one that does not fit the lists stops the build as they do.
TEST_F(LocationGenerator, ThePopulationBesideTheListsGoesIntoTheLexicon) {
  Zapis(Seznamy.filePath(QStringLiteral("obyvatele_obci.json")), R"([{"583251":10993,"583278":380}])");
  TBeh beh = Spust(kOkresy, kObce, kKatastry);
  EXPECT_EQ(beh.Kod, 0) << beh.Chyby.toStdString();
  const QByteArray lexikon = Obsah(Program.filePath(QStringLiteral("data.0GL")));
  EXPECT_TRUE(lexikon.contains(ToCp1250(QStringLiteral("počet obyvatel k 1.1.2020"))));
  // Kuřim's record after its code: district, region, parts and
  // territories, the area, then the population.
  char kod[4];
  qToLittleEndian<qint32>(583251, kod);
  const qsizetype zaznam = lexikon.indexOf(QByteArray(kod, 4));
  ASSERT_GE(zaznam, 0);
  EXPECT_EQ(qFromLittleEndian<qint32>(lexikon.constData() + zaznam + 4 + 4 + 4), 10993);

  Zapis(Seznamy.filePath(QStringLiteral("obyvatele_obci.json")), R"([{"583251":10993,"999999":1}])");
  beh = Spust(kOkresy, kObce, kKatastry);
  EXPECT_NE(beh.Kod, 0);
  EXPECT_EQ(beh.Chyby, QStringLiteral("Číselník obyvatele_obci.json, obec 999999: obec není v číselníku obcí"));
  EXPECT_TRUE(beh.Soubory.isEmpty()) << beh.Soubory.join(QLatin1Char(' ')).toStdString();
}

} // namespace
