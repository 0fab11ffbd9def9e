// Opening a document through the conversion: which names are converted,
// what is left on disk after a success and after each kind of failure, and
// the export of the shared library with names in code page 1250.

#include "convert/uKonverze.h"
#include "convert/uSpolecne.h"
#include "convert/vacrt.h"
#include "storage/engine/unCodePage.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/support/LegacyDocuments.h"
#include "tests/support/RaisedMessage.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

class Konverze_ : public TPosudekVeSlozce {
protected:
  // The step into tables, as a test sees it: what it was given, and a
  // working file made under that name.
  TPrevodDoTabulek Zaznamenej() {
    return [this](const QString &Soubor) {
      Predano.append(Soubor);
      Verze = LegacyInt(ReadLegacyFile(Soubor), 185);
      Velikosti.clear();
      for (const QByteArray &r : LegacyRecords(ReadLegacyFile(Soubor)))
        Velikosti.push_back(int(r.size()));
      QFile f(Soubor + QLatin1Char('$'));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("tabulky");
      f.close();
      QFile::remove(Soubor);
      QFile::rename(Soubor + QLatin1Char('$'), Soubor);
    };
  }
  QString Pracovni() const { return Cesta(QStringLiteral("PRACOVNI.va")); }
  // The three names a conversion may leave.
  QStringList Zbytky() const {
    QStringList z;
    for (const QString &n : {Pracovni(), Pracovni() + QLatin1Char('$'), Cesta(QStringLiteral("PRACOVNI.$$$"))})
      if (QFile::exists(n))
        z.append(QFileInfo(n).fileName());
    return z;
  }
  static TLegacyDocument Rybnik313() {
    TLegacyDocument d(313);
    d.Add(TLegacyRecord(1020, 34827).Short(151, QStringLiteral("Rybník")));
    d.Add(TLegacyRecord(1101, 4296));
    return d;
  }

  QStringList Predano;
  int Verze = 0;
  std::vector<int> Velikosti;
};

TEST_F(Konverze_, SoucasnyPosudekSeNecha) {
  for (const char *nazev : {"a.vad", "b.VAD", "c.VaD"}) {
    const QString soubor = Cesta(QString::fromLatin1(nazev));
    Rybnik313().Write(soubor);
    EXPECT_FALSE(KonverzeSouboru(soubor, Pracovni(), Zaznamenej())) << nazev;
    EXPECT_TRUE(Zbytky().isEmpty());
  }
  EXPECT_TRUE(Predano.isEmpty());
}

// Plain (".zdp") and compressed (any other extension, none included) record
// documents arrive at version 314, and only the working file stays.
TEST_F(Konverze_, StarsiPosudkyDojdouKTabulkam) {
  for (const char *nazev : {"a.zdp", "b.ZDP", "c.zp2", "d.zpp", "e", "f.cokoli"}) {
    SCOPED_TRACE(nazev);
    const QString soubor = Cesta(QString::fromLatin1(nazev));
    const TLegacyDocument d = Rybnik313();
    QFile::remove(soubor);
    if (QString::fromLatin1(nazev).endsWith(QLatin1String("zdp"), Qt::CaseInsensitive)) {
      QFile f(soubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(d.Bytes());
    } else {
      QFile f(soubor);
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(d.Compressed());
    }
    const QByteArray pred = ReadLegacyFile(soubor);
    Predano.clear();
    EXPECT_TRUE(KonverzeSouboru(soubor, Pracovni(), Zaznamenej()));
    EXPECT_EQ(Predano, QStringList{Pracovni()});
    EXPECT_EQ(Verze, 314);
    EXPECT_EQ(Velikosti, (std::vector<int>{71247, 262312}));
    EXPECT_EQ(Zbytky(), QStringList{QStringLiteral("PRACOVNI.va")});
    EXPECT_EQ(ReadLegacyFile(Pracovni()), QByteArray("tabulky"));
    EXPECT_EQ(ReadLegacyFile(soubor), pred) << "the document is only read";
    QFile::remove(Pracovni());
  }
}

TEST_F(Konverze_, PosudekJenProCteniSePrevede) {
  const QString soubor = Cesta(QStringLiteral("chraneny.zdp"));
  Rybnik313().Write(soubor);
  QFile::setPermissions(soubor, QFileDevice::ReadOwner);
  EXPECT_TRUE(KonverzeSouboru(soubor, Pracovni(), Zaznamenej()));
  EXPECT_EQ(Verze, 314);
}

// The copy of a ".zdp" failed in silence, and a working file left from
// before was converted in its place.
TEST_F(Konverze_, StaryPracovniSouborSeNeprevede) {
  const QString soubor = Cesta(QStringLiteral("a.zdp"));
  Rybnik313().Write(soubor);
  TLegacyDocument(314).Write(Pracovni());
  const QByteArray stary = ReadLegacyFile(Pracovni());
  EXPECT_THROW(KonverzeSouboru(soubor, Pracovni(), Zaznamenej()), EInOutError);
  EXPECT_TRUE(Predano.isEmpty());
  EXPECT_EQ(ReadLegacyFile(Pracovni()), stary);

  QFile::remove(Pracovni());
  EXPECT_THROW(KonverzeSouboru(Cesta(QStringLiteral("neni.zdp")), Pracovni(), Zaznamenej()), EInOutError);
  EXPECT_TRUE(Zbytky().isEmpty());
}

// Whichever step fails, none of the working file, its "$" twin and the
// upgrade's temporary file is left behind.
TEST_F(Konverze_, SelhaniNenechaZadneZbytky) {
  const QString zp2 = Cesta(QStringLiteral("a.zp2"));
  const QString zdp = Cesta(QStringLiteral("a.zdp"));
  auto zapis = [](const QString &Soubor, const QByteArray &Data) {
    QFile f(Soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Data);
  };
  TLegacyDocument poskozeny(313);
  poskozeny.Add(TLegacyRecord(1013, 500)).Add(TLegacyRecord(1014, 500).SizeField(0));
  const QByteArray zlib = Rybnik313().Compressed();
  const struct {
    const char *Nazev;
    QString Soubor;
    QByteArray Data;
    QString Zprava;
  } pripady[] = {
      {"not zlib", zp2, QByteArray("VA\x01 posudek současné verze"), QStringLiteral("Datový soubor je poškozen !")},
      {"cut stream", zp2, zlib.left(zlib.size() - 40), QStringLiteral("Datový soubor je poškozen !")},
      {"damaged record", zdp, poskozeny.Bytes(), QStringLiteral("Datový soubor je poškozen !")},
      {"newer version", zdp, TLegacyDocument(400).Bytes(),
       QStringLiteral("Tento soubor byl uložen ve vyšší verzi programu Valmira")},
      {"short header", zdp, QByteArray(100, '\0'), QStringLiteral("Datový soubor je poškozen !")},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.Nazev);
    zapis(p.Soubor, p.Data);
    EXPECT_EQ(RaisedMessage([&] { KonverzeSouboru(p.Soubor, Pracovni(), Zaznamenej()); }), p.Zprava);
    EXPECT_TRUE(Zbytky().isEmpty()) << Zbytky().join(QLatin1Char(' ')).toStdString();
  }

  // The step into tables fails half way through its own working file.
  Rybnik313().Write(zdp);
  const TPrevodDoTabulek napul = [](const QString &Soubor) {
    QFile f(Soubor + QLatin1Char('$'));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("napůl");
    f.close();
    throw Exception(QStringLiteral("SYS001"));
  };
  EXPECT_EQ(RaisedMessage([&] { KonverzeSouboru(zdp, Pracovni(), napul); }), QStringLiteral("SYS001"));
  EXPECT_TRUE(Zbytky().isEmpty()) << Zbytky().join(QLatin1Char(' ')).toStdString();
}

// The program passes both names in code page 1250; the errors reach it
// with their own types.
TEST_F(Konverze_, ExportKnihovnyBereNazvyVKodoveStrance1250) {
  const QString soubor = Cesta(QStringLiteral("Posudek č. 1 – Žďár.zdp"));
  TLegacyDocument(400).Write(soubor);
  const QByteArray nazev = ToCp1250(soubor);
  const QByteArray pracovni = ToCp1250(Cesta(QStringLiteral("PRACOVNÍ.va")));
  try {
    Konverze(nazev.constData(), pracovni.constData());
    ADD_FAILURE() << "converted";
  } catch (const EKonverze &e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Tento soubor byl uložen ve vyšší verzi programu Valmira"));
  }
  EXPECT_EQ(Soubory(), QStringList{QStringLiteral("Posudek č. 1 – Žďár.zdp")});

  const QString zp2 = Cesta(QStringLiteral("Šárka.zp2"));
  QFile f(zp2);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("není zlib");
  f.close();
  const QByteArray zp2Nazev = ToCp1250(zp2);
  EXPECT_THROW(Konverze(zp2Nazev.constData(), pracovni.constData()), EDecompressionError);
  const QByteArray vad = ToCp1250(Cesta(QStringLiteral("neexistuje.vad")));
  EXPECT_FALSE(Konverze(vad.constData(), pracovni.constData()));
  EXPECT_EQ(Soubory().size(), 2);
}

} // namespace

namespace {

// The documents that also seed the fuzz target of the conversion: each
// converts, plain and compressed, into records of their version-314 sizes.
TEST_F(Konverze_, UkazkovePosudkyKazdeVerzeSePrevedou) {
  for (const TLegacySample &s : LegacySampleDocuments()) {
    SCOPED_TRACE(s.Name.toStdString());
    for (const QString &pripona : {QStringLiteral(".zdp"), QStringLiteral(".zp2")}) {
      const QString soubor = Cesta(s.Name + pripona);
      s.Document.Write(soubor);
      EXPECT_TRUE(KonverzeSouboru(soubor, Pracovni(), Zaznamenej()));
      EXPECT_EQ(Verze, 314);
      ASSERT_EQ(Velikosti.size(), s.Document.Records.size());
      for (size_t i = 0; i < Velikosti.size(); ++i)
        EXPECT_EQ(Velikosti[i], VelikostZaznamu314(LegacyInt(s.Document.Records[i].Data, 4) & 0xFFFF)) << i;
      QFile::remove(Pracovni());
    }
  }
}

} // namespace
