// The helpers every version of the record documents shares: number texts,
// fields of a text, percentage cells, compressed texts, record sizes, the
// whole-file container and the plant tables.

#include "convert/uPrevodStareVerze.h"
#include "convert/uSpolecne.h"
#include "storage/engine/ZLibval.h"
#include "tests/support/RaisedMessage.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// The helpers take the decree index and the decimal places from globals, not from parameters.
// Several tests below overwrite them, so both are set again before each test; otherwise a result
// would depend on which test ran before.
class Spolecne : public ::testing::Test {
protected:
  void SetUp() override {
    IndexVyhlaskyDokumentu = 7;
    DesetinnaMistaDokumentu = 2;
  }
};

TEST_F(Spolecne, FormatujCisloPodleZadani) {
  // More than two places drop trailing zeros but keep at least two: at 3 places 2.5 gives "2.50"
  // while 3.125 stays whole. Halves go away from zero (-999.5 gives "-1 000"), and a negative that
  // rounds to zero loses its minus. The double nearest 1.005 lies just below it, so plain binary
  // rounding would give "1.00" instead of "1.01".
  const struct {
    int Mist;
    double Hodnota;
    const char *Text;
  } pripady[] = {
      {0, 12.6, "13"},
      {3, 1234.5, "1 234.50"},
      {2, 0.1, "0.10"},
      {3, 2.5, "2.50"},
      {4, 1.2, "1.20"},
      {3, 3.125, "3.125"},
      {2, 1234567.891, "1 234 567.89"},
      {3, -123456, "-123 456.00"},
      {0, -999.5, "-1 000"},
      {2, -0.001, "0.00"},
      {2, 1.005, "1.01"},
      {5, 100, "100.00"},
  };
  for (const auto &p : pripady)
    EXPECT_EQ(FormatujCislo(std::uint8_t(p.Mist), p.Hodnota), QString::fromUtf8(p.Text)) << p.Hodnota;
}

// Three digits after a minus must not count as a full group with more in front, or "-123" would
// become "- 123". Spaces already in the text are dropped before grouping, so " 12 34 " comes out
// as "1 234".
TEST_F(Spolecne, SeskupTisiceNevkladaMezeruZaMinus) {
  EXPECT_EQ(SeskupTisice(QStringLiteral("1234567.891")), QStringLiteral("1 234 567.891"));
  EXPECT_EQ(SeskupTisice(QStringLiteral("-123456")), QStringLiteral("-123 456"));
  EXPECT_EQ(SeskupTisice(QStringLiteral("-123")), QStringLiteral("-123"));
  EXPECT_EQ(SeskupTisice(QStringLiteral(" 12 34 ")), QStringLiteral("1 234"));
}

TEST_F(Spolecne, PoleTextuPocitanaOdJedne) {
  // Past the last field the two readers part: for field 3 of "5:7" the value is -1 but the text is
  // still the last field, "7". Field 0 gives -1 and an empty text. A field may hold an expression
  // ("3*4" is 12) or a decimal comma.
  const struct {
    const char *Text;
    int Pole;
    double Hodnota;
    const char *TextPole;
  } pripady[] = {
      {"5:7", 1, 5, "5"},    {"5:7", 2, 7, "7"},        {"5:7", 3, -1, "7"},
      {"5:7", 0, -1, ""},    {"1+2:3*4", 2, 12, "3*4"}, {"2,5", 1, 2.5, "2,5"},
      {"a:b:c", 2, -1, "b"}, {"10:20:30", 3, 30, "30"}, {"", 2, -1, ""},
  };
  for (const auto &p : pripady) {
    const QString text = QString::fromUtf8(p.Text);
    SCOPED_TRACE(p.Text);
    // In the table -1 has two meanings. For a field number outside the text it is the expected
    // result; for an existing field, such as "b" in "a:b:c", it means that the value is not
    // checked.
    if (p.Hodnota != -1 || p.Pole == 0 || p.Pole > PocetPoli(text)) {
      EXPECT_DOUBLE_EQ(HodnotaPole(text, p.Pole), p.Hodnota) << p.Pole;
    }
    EXPECT_EQ(TextPole(text, p.Pole), QString::fromUtf8(p.TextPole)) << p.Pole;
  }
  // The count is one more than the number of colons, so an empty text has one field and the gap in
  // "a::b" is a field too.
  EXPECT_EQ(PocetPoli(QString()), 1);
  EXPECT_EQ(PocetPoli(QStringLiteral("a::b")), 3);
}

// Values differ only when they still differ at the document's places.
TEST_F(Spolecne, HodnotySeLisiAzNaMistechDokumentu) {
  const struct {
    int Mist;
    double A, B;
    bool Rozdilne;
  } pripady[] = {{2, 1.004, 1.0, false}, {2, 1.006, 1.0, true},  {2, 0.9999999, 1.0, false}, {0, 0.4, 0.0, false},
                 {0, 0.6, 0.0, true},    {3, 2.0005, 2.0, true}, {3, 2.0004, 2.0, false},    {2, -1.006, -1.0, true}};
  for (const auto &p : pripady) {
    // The comparison has no argument for the places, so the global must be set before each call.
    // The same kind of difference can go either way: 0.6 against 0 differs at 0 places, 0.4 does
    // not.
    DesetinnaMistaDokumentu = p.Mist;
    EXPECT_EQ(HodnotyRozdilne(p.A, p.B), p.Rozdilne) << p.Mist << " " << p.A << " " << p.B;
  }
}

TEST_F(Spolecne, ProcentoANulovyCelek) {
  TZaznam z(200);
  // A whole of zero gives "0" and the value 0 instead of a division by zero.
  NastavProcento(z, 10, 5, 0);
  EXPECT_EQ(z.ShortText(10, 128), QStringLiteral("0"));
  EXPECT_EQ(z.Double(10 + kHodnota), 0);
  // The stored number is the rounded percentage, 33.333 and not 33.3333..., so it agrees with the
  // text beside it. The same cell is written three times, so each call has to replace both text
  // and value.
  NastavProcento(z, 10, 1, 3);
  EXPECT_EQ(z.ShortText(10, 128), QStringLiteral("33.333"));
  EXPECT_DOUBLE_EQ(z.Double(10 + kHodnota), 33.333);
  NastavProcento(z, 10, 1, 8);
  EXPECT_EQ(z.ShortText(10, 128), QStringLiteral("12.50"));
}

TEST_F(Spolecne, VzorecRadkuNahradiJenPrvniPole) {
  TZaznam z(kRadkuTabulky * kRadekPodilu);
  // Only the part before the first colon is the formula; ":3:4" behind it has to survive. A cell
  // without a colon, like row 3 below, is replaced whole.
  z.SetShortText(2 * kRadekPodilu + kBunka1, 128, QStringLiteral("1+2:3:4"));
  NastavVzorecRadku(z, 0, 2, QStringLiteral("(0.30 + 0.10) / 0.40"));
  EXPECT_EQ(z.ShortText(2 * kRadekPodilu + kBunka1, 128), QStringLiteral("(0.30 + 0.10) / 0.40:3:4"));
  z.SetShortText(3 * kRadekPodilu + kBunka1, 128, QStringLiteral("7"));
  NastavVzorecRadku(z, 0, 3, QStringLiteral("0.00"));
  EXPECT_EQ(z.ShortText(3 * kRadekPodilu + kBunka1, 128), QStringLiteral("0.00"));
  EXPECT_EQ(VychoziDeset(QString()), QStringLiteral("10"));
  EXPECT_EQ(VychoziDeset(QStringLiteral("7")), QStringLiteral("7"));
}

TEST_F(Spolecne, VelikostZaznamuPodleDruhu) {
  // The two functions give different sizes for the same kind, 71247 and 6388 for 520, so they
  // cannot stand in for each other when stepping through records. A kind that a table lacks gives
  // 0, as 1034 does in the second one.
  EXPECT_EQ(VelikostZaznamu314(520), 71247);
  EXPECT_EQ(VelikostZaznamu(520), 6388);
  EXPECT_EQ(VelikostZaznamu314(1020), 71247);
  EXPECT_EQ(VelikostZaznamu314(1029), 0);
  EXPECT_EQ(VelikostZaznamu314(1034), 41339);
  EXPECT_EQ(VelikostZaznamu(1034), 0);
  EXPECT_EQ(VelikostZaznamu314(1100), 262312);
  EXPECT_EQ(VelikostZaznamu(1031), 131072);
  EXPECT_EQ(VelikostZaznamu314(500), 164140);
  EXPECT_EQ(VelikostZaznamu(600), 32966);
  EXPECT_EQ(VelikostZaznamu314(1200), 0);
}

TEST_F(Spolecne, KomprimovanyText) {
  const QByteArray marker("{498A6079-8E37-4754-AE69-BDB5A488D2F1}");
  // Only part of the marker: plain text up to its NUL.
  TZaznam castecny(100);
  // The explicit length 4 keeps the NUL behind "abc", which makes 24 bytes to copy; the text read
  // back ends before it, at 23.
  castecny.Copy(0, TZaznam(marker.left(20) + QByteArray("abc", 4)), 0, 24);
  EXPECT_EQ(DekomprimujText(castecny, 0, 99), marker.left(20) + "abc");

  const QByteArray text = QByteArray("{\\rtf1 Posudek ") + QByteArray(300, 'x') + "}";
  const QByteArray packed = KomprimujText(text);
  ASSERT_TRUE(packed.startsWith(marker));
  TZaznam blok(1000);
  blok.Copy(10, TZaznam(packed), 0, int(packed.size()));
  EXPECT_EQ(DekomprimujText(blok, 10, 998), text);

  // The empty text: the marker, the size of an empty zlib stream, and that stream.
  const QByteArray prazdny = KomprimujText(QByteArray());
  EXPECT_EQ(prazdny.left(38), marker);
  // The stream starts at 42: 38 bytes of marker and 4 of little-endian length. The length counts
  // the stream alone, without this prefix.
  EXPECT_EQ(qFromLittleEndian<qint32>(prazdny.constData() + 38), prazdny.size() - 42);
  QByteArray zpet;
  DecompressText(prazdny, zpet);
  EXPECT_TRUE(zpet.isEmpty());

  QByteArray poskozeny = packed;
  // Byte 50 lies inside the stream, so marker and length stay valid and the error has to come from
  // inflating.
  poskozeny[50] = char(poskozeny[50] ^ 0x55);
  TZaznam spatny(1000);
  spatny.Copy(0, TZaznam(poskozeny), 0, int(poskozeny.size()));
  EXPECT_EQ(RaisedMessage([&] { DekomprimujText(spatny, 0, 999); }), QStringLiteral("Datový soubor je poškozen !"));
}

// Gives a bare zlib stream, without the marker and length of a compressed text. The buffer starts
// at the upper bound and is cut to the size compress2 reports, or zero bytes would trail the
// stream.
QByteArray Zlib(const QByteArray &Data) {
  uLongf size = compressBound(uLong(Data.size()));
  QByteArray packed(qsizetype(size), '\0');
  compress2(reinterpret_cast<Bytef *>(packed.data()), &size, reinterpret_cast<const Bytef *>(Data.constData()),
            uLong(Data.size()), 9);
  packed.resize(qsizetype(size));
  return packed;
}

// Opening for writing alone empties an existing file, so one path can serve all the cases. The
// file closes on return, before the unpacking reads it. A failed assertion leaves only this
// helper, not the calling test.
void Zapis(const QString &Soubor, const QByteArray &Data) {
  QFile f(Soubor);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Data);
}

TEST_F(Spolecne, RozbalSouborCelyProudAPoskozeny) {
  QTemporaryDir dir;
  QByteArray obsah;
  for (int i = 0; i < 20000; ++i)
    obsah += QByteArray::number(i * 7919 % 65521) + ';';
  const QByteArray packed = Zlib(obsah);
  const QString zdroj = dir.filePath(QStringLiteral("a.zp2"));
  const QString cil = dir.filePath(QStringLiteral("a.va"));
  Zapis(zdroj, packed);
  // The unpacked content is at most 120 000 bytes, 20000 numbers of up to five digits with a
  // semicolon each, so a tail left from this longer file would show in the comparison.
  Zapis(cil, QByteArray(500000, 'z')); // an existing target is truncated
  RozbalSoubor(zdroj, cil);
  QFile f(cil);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), obsah);

  // An empty source counts as damage, not as an empty document, and gets the same message as a
  // stream cut in half. A missing source is told apart by its exception type.
  const struct {
    const char *Nazev;
    QByteArray Data;
  } spatne[] = {
      {"ne_zlib", QByteArray("VA\x01 obyčejný posudek")},
      {"zkraceny", packed.left(packed.size() / 2)},
      {"prazdny", QByteArray()},
  };
  for (const auto &s : spatne) {
    SCOPED_TRACE(s.Nazev);
    Zapis(zdroj, s.Data);
    EXPECT_EQ(RaisedMessage([&] { RozbalSoubor(zdroj, cil); }), QStringLiteral("Datový soubor je poškozen !"));
  }
  EXPECT_THROW(RozbalSoubor(dir.filePath(QStringLiteral("neni.zp2")), cil), EInOutError);
}

TEST_F(Spolecne, PolohovyKoeficientPodleVyhlasky) {
  // The index changes only some codes: 11 goes from 0.25 to 0.2 and 17 from 1 to 2, while 4 stays
  // at 3. A code without a coefficient of its own, such as -1, gives the neutral 1.
  const struct {
    int Kod;
    double Starsi;
    double Novejsi;
  } pripady[] = {{0, 3, 3},       {4, 3, 3},      {5, 2, 2},       {7, 1, 1},  {8, 0.75, 0.75},
                 {11, 0.25, 0.2}, {15, 0.1, 0.1}, {16, 0.35, 0.3}, {17, 1, 2}, {20, 1, 0.6},
                 {21, 1, 0.45},   {25, 1, 0.3},   {26, 1, 1},      {-1, 1, 1}};
  for (const auto &p : pripady) {
    IndexVyhlaskyDokumentu = 6;
    EXPECT_DOUBLE_EQ(PolohovyKoeficient(p.Kod), p.Starsi) << p.Kod;
    IndexVyhlaskyDokumentu = 7;
    EXPECT_DOUBLE_EQ(PolohovyKoeficient(p.Kod), p.Novejsi) << p.Kod;
  }
}

TEST_F(Spolecne, MerneJednotkyRostlin) {
  // A plant code means nothing without the decree index: ornamental 13 is measured in "m" under
  // index 3 but in "ks" under index 4.
  IndexVyhlaskyDokumentu = 3;
  EXPECT_EQ(JednotkaOkrasne(13), QStringLiteral("m"));
  EXPECT_EQ(JednotkaOkrasne(14), QStringLiteral("m2"));
  EXPECT_EQ(JednotkaOkrasne(19), QStringLiteral("ks"));
  EXPECT_EQ(JednotkaOvocne(16, 1), QStringLiteral("m2"));
  EXPECT_EQ(JednotkaOvocne(3, 0), QStringLiteral("ks"));
  IndexVyhlaskyDokumentu = 4;
  EXPECT_EQ(JednotkaOkrasne(13), QStringLiteral("ks"));
  EXPECT_EQ(JednotkaOkrasne(20), QStringLiteral("m"));
  EXPECT_EQ(JednotkaOkrasne(22), QStringLiteral("m2"));
  EXPECT_EQ(JednotkaOvocne(3, 0), QStringLiteral("m2"));
  EXPECT_EQ(JednotkaOvocne(21, 2), QStringLiteral("m2"));
  EXPECT_EQ(JednotkaOvocne(16, 2), QStringLiteral("ks"));
}

TEST_F(Spolecne, KonecStrankyJenSeZakoncenim) {
  const QByteArray znacka("\\protect ..........<konec str\\'e1nky>..........");
  const QByteArray novy("\\plain\\f0\\fs20\\cf0 \\'1e\\par\r\n");
  ASSERT_EQ(znacka.size(), 47);
  ASSERT_EQ(novy.size(), 29);
  // The replacement reaches from the marker through the next "\protect0", so the "x" between them
  // disappears as well.
  EXPECT_EQ(OpravKonecStranky("a" + znacka + "x\\protect0b" + znacka + "\\protect0c"), "a" + novy + "b" + novy + "c");
  // Without "\protect0" behind it, a marker stays, and so does every later one.
  const QByteArray bez = "a" + znacka + "b" + znacka;
  EXPECT_EQ(OpravKonecStranky(bez), bez);
  // The search goes marker by marker: the first has its ending and is replaced, the second has
  // none and keeps its text, so nothing behind it is cut off.
  EXPECT_EQ(OpravKonecStranky("a" + znacka + "\\protect0b" + znacka + "c"), "a" + novy + "b" + znacka + "c");
}

TEST_F(Spolecne, ZmenaPriponyJenVNazvuSouboru) {
  // Only a dot after the last slash starts an extension, so the one in "/a.b" is left alone. With
  // several dots just the last part changes, and a name without an extension gets one added.
  EXPECT_EQ(DocasnySoubor(QStringLiteral("/a.b/posudek.zdp")), QStringLiteral("/a.b/posudek.$$$"));
  EXPECT_EQ(DocasnySoubor(QStringLiteral("/a.b/posudek")), QStringLiteral("/a.b/posudek.$$$"));
  EXPECT_EQ(DocasnySoubor(QStringLiteral("/tmp/HLAVNI.va.novy")), QStringLiteral("/tmp/HLAVNI.va.$$$"));
}

} // namespace
