// Record documents older than version 301: the first step to the 300
// layout and the second to version 314, with the element tables of the
// buildings built from their old element data.

#include "convert/uPrevodNaVerzi314.h"
#include "convert/uSpolecne.h"
#include "storage/engine/ZLibval.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/support/LegacyDocuments.h"
#include "tests/support/RaisedMessage.h"

#include <gtest/gtest.h>

namespace {

// Fixture for upgrading one old document on disk; Hlavicka holds the 1024-byte header of the last
// Preved call, so read it before converting another document.
class StaraVerze : public TPosudekVeSlozce {
protected:
  // Writes D to Soubor, upgrades that file in place and returns its new records in file order. The
  // folder check makes every test that calls it also prove that the upgrade leaves no temporary
  // file beside the document.
  std::vector<QByteArray> Preved(const TLegacyDocument &D) {
    D.Write(Soubor);
    PrevedNaVerzi314(Soubor);
    EXPECT_EQ(Soubory(), QStringList{QStringLiteral("posudek.zdp")});
    const QByteArray file = ReadLegacyFile(Soubor);
    Hlavicka = file.left(1024);
    return LegacyRecords(file);
  }
  QByteArray Hlavicka;
};

// One element of a family house: 0.3 standard and 0.1 above standard of a
// share of 0.4, its value texts "3" / "" / "7".
TLegacyRecord RodinnyDum(int Typ, const QString &Hodnoty, bool Multi) {
  // Offsets here are those of the old layout. Fields behind the name move up by 64 bytes in the
  // new record: the type from 216 to 280, the 150 from 220 to 284, the divisor from 12107 to
  // 12171. The name stays at 151.
  TLegacyRecord d(1003, 32990);
  d.Short(151, QStringLiteral("Rodinný dům"))
      .Int(216, Typ)
      .Double(220, 150)
      .Double(12107, 1)   // the divisor, at 12171 of the new record
      .Byte(12190, Multi) // the Multi byte, at 12254
      .Double(12218 + 42, 0.3)
      .Double(12218 + 67, 0.1)
      .Short(15218, Hodnoty)
      .Short(23438, QStringLiteral("7"))
      .Bytes(27548, QByteArray("Poznámka", 10))
      .Bytes(28605, QByteArray("Popis domu", 11));
  return d;
}

// Follows one house through the whole upgrade: header, moved fields, both tables, coefficient and
// texts. Only the first element has shares, so the numbers of row 1 can be checked by hand.
TEST_F(StaraVerze, RodinnyDumDostaneTabulkyKonstrukciAKoeficient) {
  TLegacyDocument d(300, 7, 1);
  d.Header[201] = 1;
  d.Add(RodinnyDum(2, QStringLiteral("3"), false));
  const QByteArray n = Preved(d).at(0);
  ASSERT_EQ(n.size(), 152193);
  EXPECT_EQ(LegacyInt(Hlavicka, 185), 314);
  EXPECT_EQ(Hlavicka[201], 0);
  EXPECT_EQ(DesetinnaMistaDokumentu, 1) << "the document keeps its own places";
  EXPECT_EQ(LegacyShort(n, 151), QStringLiteral("Rodinný dům"));
  EXPECT_EQ(LegacyDouble(n, 284), 150);
  EXPECT_EQ(LegacyDouble(n, 12171), 1);

  // Start of the element table: 40 rows of 895 bytes, which end where the second table begins
  // (12283 + 35800 = 48083). A row is a 65-byte text with its Double, then six cells of 137 bytes
  // (length byte, 128 characters, Double). Row 0 holds the row count, itself included, in its
  // first Double.
  const int a = 12283;
  EXPECT_EQ(LegacyDouble(n, a + 65), 31);
  const int r1 = a + 895;
  EXPECT_EQ(LegacyShort(n, r1), QStringLiteral("Základy a zemní práce"));
  EXPECT_EQ(LegacyDouble(n, r1 + 65), 1);
  EXPECT_EQ(Bunka(n, r1 + 73, 128), (TBunka{QStringLiteral("0.40"), 0.4}));
  EXPECT_EQ(Bunka(n, r1 + 210, 128), (TBunka{QStringLiteral("0"), 0}));
  // The standard part of the share: 0.3 of 0.4 is 75 %, and the 0.1 above standard gives the 25 %
  // in the next cell.
  EXPECT_EQ(Bunka(n, r1 + 347, 128), (TBunka{QStringLiteral("75.00"), 75}));
  EXPECT_EQ(Bunka(n, r1 + 484, 128), (TBunka{QStringLiteral("25.00"), 25}));
  EXPECT_EQ(Bunka(n, r1 + 621, 128), (TBunka{QStringLiteral("0"), 0}));
  EXPECT_EQ(LegacyShort(n, a + 26 * 895), QStringLiteral("Ostatní"));
  EXPECT_EQ(LegacyDouble(n, a + 26 * 895 + 65), 26);
  // Rows 27 to 30 follow the 26 numbered elements and carry the number 0 instead of their row
  // number. With row 0 they make up the count of 31, so row 31 must stay empty.
  for (int row = 27; row <= 30; ++row) {
    EXPECT_EQ(LegacyShort(n, a + row * 895), QStringLiteral("Přebývající konstrukce")) << row;
    EXPECT_EQ(LegacyDouble(n, a + row * 895 + 65), 0) << row;
  }
  EXPECT_EQ(LegacyShort(n, a + 31 * 895), QString());

  // The share table has the same 40 rows, but with five cells after the first, so 758 bytes each.
  // It ends at 48083 + 30320 = 78403, where the note text starts.
  const int b = 48083;
  EXPECT_EQ(LegacyDouble(n, b + 65), 31);
  const int s1 = b + 758;
  EXPECT_EQ(LegacyShort(n, s1), QStringLiteral("Základy a zemní práce"));
  // The part above standard is weighted by 1.540: 0.30 + 0.10 x 1.540 = 0.454. Divided by the sum
  // over all elements, also 0.454 here, the only element with shares takes 100 %.
  EXPECT_EQ(LegacyShort(n, s1 + 73), QStringLiteral("(0.30 + 0.10 x 1.540) / 0.454"));
  EXPECT_EQ(LegacyShort(n, s1 + 210), QStringLiteral("100.00"));
  EXPECT_EQ(LegacyShort(n, s1 + 347), QStringLiteral("10"));
  EXPECT_EQ(LegacyShort(n, s1 + 484), QStringLiteral("7"));
  EXPECT_EQ(LegacyShort(n, s1 + 758 + 73), QStringLiteral("0.0"));

  // 0.54 × (0.4 × 25 %) + 1, rounded at the upgrade's two places.
  EXPECT_EQ(n[12282], 0);
  // The exact value is 1.054; both the text and the Double must hold the rounded 1.05.
  EXPECT_EQ(Bunka(n, 12104, 16), (TBunka{QStringLiteral("1.05"), 1.05}));
  EXPECT_EQ(n.mid(78403, 10), QByteArray("Poznámka", 10));
  EXPECT_EQ(n.mid(111202, 11), QByteArray("Popis domu", 11));
}

// Types 0 and 1 keep their number while 2 and 3 become 4 and 5; the result is read at 280, where
// the old field 216 lands.
TEST_F(StaraVerze, TypRodinnehoDomuOdDvojkyOdvaVys) {
  for (const auto &[stary, novy] : {std::pair{0, 0}, {1, 1}, {2, 4}, {3, 5}}) {
    TLegacyDocument d(300, 7);
    d.Add(RodinnyDum(stary, QStringLiteral("3"), false));
    EXPECT_EQ(LegacyInt(Preved(d).at(0), 280), novy) << stary;
  }
}

// Value texts may hold several parts divided by colons. With Multi set, 1:3 becomes 25 % and 75 %,
// since 1 / (1 + 3) = 0.25, and each column repeats its value for every part.
TEST_F(StaraVerze, PodilySVicePolozkami) {
  const struct {
    const char *Hodnoty;
    bool Multi;
    const char *Nazev;
    const char *Vzorec;
    const char *Podily;
    const char *Druhe;
    const char *Treti;
    char Priznak;
    const char *Koeficient;
  } pripady[] = {
      // Without Multi only the first field counts, and it takes all.
      {"1:3", false, "Základy a zemní práce", "(0.30 + 0.10 x 1.540) / 0.454", "100.00", "10", "7", 0, "1.05"},
      // Parts whose sum differs from the elements keep their own texts and flag it.
      {"1:3", true, "Základy a zemní práce:", "1+3:", "25.00:75.00", "10:10", "7:7", 1, ""},
      {"0.5:0.5", true, "Základy a zemní práce:", "(0.30 + 0.10 x 1.540) / 0.454:", "50.00:50.00", "10:10", "7:7", 0,
       "1.05"},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.Hodnoty + std::string(p.Multi ? " multi" : ""));
    TLegacyDocument d(300, 7);
    d.Add(RodinnyDum(0, QString::fromUtf8(p.Hodnoty), p.Multi));
    const QByteArray n = Preved(d).at(0);
    const int s1 = 48083 + 758;
    EXPECT_EQ(LegacyShort(n, s1), QString::fromUtf8(p.Nazev));
    EXPECT_EQ(LegacyShort(n, s1 + 73), QString::fromUtf8(p.Vzorec));
    EXPECT_EQ(LegacyShort(n, s1 + 210), QString::fromUtf8(p.Podily));
    EXPECT_EQ(LegacyShort(n, s1 + 347), QString::fromUtf8(p.Druhe));
    EXPECT_EQ(LegacyShort(n, s1 + 484), QString::fromUtf8(p.Treti));
    // Multi adds one row to the share table, so its count is 32 instead of 31.
    EXPECT_EQ(LegacyDouble(n, 48083 + 65), p.Multi ? 32 : 31);
    // The flag byte lies just before the element table. When it is set, no coefficient is written
    // and its text stays empty; otherwise the coefficient is 1.05 as for a single part.
    EXPECT_EQ(n[12282], p.Priznak);
    EXPECT_EQ(LegacyShort(n, 12104), QString::fromUtf8(p.Koeficient));
  }
}

// Decree index 4 gets no tables, 5 and 6 get the tables without a coefficient, and 7 gets both.
TEST_F(StaraVerze, VedlejsiStavbaPodleVyhlasky) {
  const struct {
    std::uint8_t Vyhlaska;
    bool Tabulky;
    const char *Koeficient;
  } pripady[] = {{4, false, ""}, {5, true, ""}, {6, true, ""}, {7, true, "1.05"}};
  for (const auto &p : pripady) {
    SCOPED_TRACE(int(p.Vyhlaska));
    TLegacyDocument d(300, p.Vyhlaska);
    // The old element rows have the inner layout of the house record, only from 17375: shares at
    // +42 and +67 and the value texts 3000 bytes on. In the new record everything checked here
    // lies 93 bytes lower than in the house.
    TLegacyRecord kulna(1005, 34048);
    kulna.Double(12078, 1).Double(17375 + 42, 0.3).Double(17375 + 67, 0.1).Short(20375, QStringLiteral("3"));
    kulna.Bytes(16317, QByteArray("Kůlna", 7)).Bytes(12188, QByteArray("Popis", 6));
    d.Add(kulna);
    const QByteArray n = Preved(d).at(0);
    // 17 is row 0 and the 16 rows of an outbuilding; without tables the count stays 0.
    EXPECT_EQ(LegacyDouble(n, 12190 + 65), p.Tabulky ? 17 : 0);
    EXPECT_EQ(LegacyDouble(n, 47990 + 65), p.Tabulky ? 17 : 0);
    if (p.Tabulky) {
      EXPECT_EQ(LegacyShort(n, 12190 + 895), QStringLiteral("Základy"));
    }
    EXPECT_EQ(LegacyShort(n, 12011), QString::fromUtf8(p.Koeficient));
    // The two texts change order: the one from 16317 now comes before the one from 12188.
    EXPECT_EQ(n.mid(78310, 7), QByteArray("Kůlna", 7));
    EXPECT_EQ(n.mid(111109, 6), QByteArray("Popis", 6));
  }
}

// The flat block is 289 bytes long, from 1114 to 1403, and two slots of the same length follow it.
// The flag byte at 22123 or 22124 picks the slot, and the source block is then reset to zero
// values.
TEST_F(StaraVerze, BytSePresuneDoSvehoMista) {
  const struct {
    const char *Nazev;
    int Priznak;
    int Misto; // where the flat block lands in the new record; 0: stays at 1114
  } pripady[] = {{"prvni", 22123, 1403}, {"druhe", 22124, 1403 + 289}, {"zadne", 0, 0}};
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.Nazev);
    TLegacyDocument d(300, 7);
    TLegacyRecord byt(1011, 30000);
    byt.Short(1114, QStringLiteral("Byt 2+1")).Double(1370, 55.5).Short(1378, QStringLiteral("3")).Double(1395, 3);
    if (p.Priznak)
      byt.Byte(p.Priznak, 1);
    d.Add(byt);
    const QByteArray n = Preved(d).at(0);
    ASSERT_EQ(n.size(), 142096);
    if (p.Misto) {
      EXPECT_EQ(LegacyShort(n, p.Misto), QStringLiteral("Byt 2+1"));
      EXPECT_EQ(LegacyDouble(n, p.Misto + 256), 55.5);
      EXPECT_EQ(LegacyShort(n, 1114), QStringLiteral("0.00"));
      EXPECT_EQ(LegacyDouble(n, 1370), 0);
      EXPECT_EQ(LegacyShort(n, 1378), QStringLiteral("0.00"));
    } else {
      EXPECT_EQ(LegacyShort(n, 1114), QStringLiteral("Byt 2+1"));
      EXPECT_EQ(LegacyDouble(n, 1370), 55.5);
      // Without a flag both slots, 2 x 289 = 578 bytes, must stay zero.
      EXPECT_EQ(n.mid(1403, 578), QByteArray(578, '\0'));
    }
  }
}

// An old page-end mark is replaced together with everything up to and including the next
// \protect0, which is why the " x" after the first mark disappears. The text of kind 1100 goes in
// compressed and comes out plain, ended by a zero byte.
TEST_F(StaraVerze, TextovaCastPrijdeOKonceStranekStarehoTvaru) {
  const QByteArray znacka("\\protect ..........<konec str\\'e1nky>..........");
  const QByteArray novy("\\plain\\f0\\fs20\\cf0 \\'1e\\par\r\n");
  const QByteArray text = "{\\rtf1 A" + znacka + " x\\protect0 B" + znacka + "\\protect0 C}";
  QByteArray packed;
  CompressText(text, packed);
  TLegacyDocument d(300, 7);
  d.Add(TLegacyRecord(1100, 32966).Bytes(167, packed));
  d.Add(TLegacyRecord(1101, 4296).Bytes(167, "D" + znacka + "E" + QByteArray(1, '\0')));
  const std::vector<QByteArray> r = Preved(d);
  const QByteArray cekany = "{\\rtf1 A" + novy + " B" + novy + " C}";
  EXPECT_EQ(r.at(0).mid(167, cekany.size() + 1), cekany + QByteArray(1, '\0'));
  EXPECT_EQ(r.at(0).size(), 262312);
  // This text has no \protect0 after its mark and must come through byte for byte.
  EXPECT_EQ(r.at(1).mid(167, 50), "D" + znacka + "E" + QByteArray(1, '\0'));
}

// References between records are file positions stored as Doubles, so they must be recalculated
// whenever earlier records change size.
TEST_F(StaraVerze, StavebniPozemekAOdkazyPresObaKroky) {
  for (const std::uint8_t vyhlaska : {4, 5}) {
    SCOPED_TRACE(int(vyhlaska));
    TLegacyDocument d(250, vyhlaska);
    d.Add(TLegacyRecord(1013, 3000).Short(151, QStringLiteral("Ke zbourání")));
    TLegacyRecord pozemek(1016, 5125);
    pozemek.Short(151, QStringLiteral("Zahrada"))
        .Byte(4869, 1)
        .Cell(4870, 16, QStringLiteral("850"), 850)
        .Bytes(740, QByteArray("Parcela", 8));
    d.Add(pozemek);
    d.Add(
        TLegacyRecord(1022, 4868).Double(334, double(d.Offset(1))).Double(475, 0).Short(4612, QStringLiteral("Hráz")));
    TLegacyRecord jiny(1019, 4875);
    jiny.Double(4867, 150).Short(4834, QStringLiteral("150")).Double(4825, double(d.Offset(2)));
    d.Add(jiny);
    const std::vector<QByteArray> r = Preved(d);
    ASSERT_EQ(r.size(), 4u);
    // Offset 740 held the parcel text in the old record and holds the flag in the new one; the
    // text moves to 838.
    EXPECT_EQ(r[1][740], 1);
    // Below decree index 5 the stored 850 is replaced by 1000; from 5 on it is kept.
    EXPECT_EQ(Bunka(r[1], 741, 16),
              vyhlaska < 5 ? (TBunka{QStringLiteral("1000"), 1000}) : (TBunka{QStringLiteral("850"), 850}));
    EXPECT_EQ(r[1].mid(838, 8), QByteArray("Parcela", 8));
    // The plot follows the header and the first record, which has grown to 41269 bytes. The plot
    // itself grows to 41829, which gives the position expected for the third record below.
    const double pozemekNove = 1024 + 41269;
    EXPECT_EQ(LegacyDouble(r[2], 334), pozemekNove);
    // A zero reference means no target and must not be moved to a position.
    EXPECT_EQ(LegacyDouble(r[2], 475), 0);
    EXPECT_EQ(LegacyDouble(r[2], 33440), -10);
    EXPECT_EQ(LegacyShort(r[2], 483), QStringLiteral("Hráz"));
    EXPECT_EQ(LegacyDouble(r[3], 738), 0);
    EXPECT_EQ(LegacyShort(r[3], 705), QStringLiteral("0.00"));
    EXPECT_EQ(LegacyDouble(r[3], 696), pozemekNove + 41829) << "the reference follows both steps";
  }
}

// A pond in the short 6388-byte form. The fields at 614 and 618 were never set by the test, yet
// the upgrade must fill them with -1 and -10 and not leave zeros.
TEST_F(StaraVerze, RybnikStarehoTvaru) {
  TLegacyDocument d(300, 7);
  TLegacyRecord rybnik(1020, 6388);
  rybnik.Short(6132, QStringLiteral("Stoky"))
      .Byte(1455, 1)
      .Cell(1456, 16, QStringLiteral("80"), 80)
      .Cell(1481, 16, QStringLiteral("300"), 300)
      .Bytes(2003, QByteArray("Starý rybník", 13));
  d.Add(rybnik);
  const QByteArray n = Preved(d).at(0);
  EXPECT_EQ(LegacyInt(n, 614), -1);
  EXPECT_EQ(LegacyDouble(n, 618), -10);
  EXPECT_EQ(LegacyShort(n, 460), QStringLiteral("Stoky"));
  EXPECT_EQ(Bunka(n, 1967 + 285 + 25, 32), (TBunka{QStringLiteral("zatrubněná stoka"), 1}));
  EXPECT_EQ(n.mid(38448, 13), QByteArray("Starý rybník", 13));
  EXPECT_EQ(n.mid(38448 + 4129, 10), QByteArray(10, '\0'));
}

// What the oldest kinds below 1000 held is not known: such a record keeps
// its header alone, at the size its kind is given, and the records around
// it convert. A kind of 1000 or above without a conversion stops it.
TEST_F(StaraVerze, DruhyPod1000ZustavajiJenSeZahlavim) {
  for (const int druh : {520, 999}) {
    SCOPED_TRACE(druh);
    TLegacyDocument d(300, 7);
    d.Add(TLegacyRecord(1013, 4663).Short(151, QStringLiteral("Kůlna")));
    d.Add(TLegacyRecord(druh, 6388).Short(151, QStringLiteral("obsah")));
    d.Add(TLegacyRecord(1014, 4381).Short(151, QStringLiteral("Plot")));
    const std::vector<QByteArray> zaznamy = Preved(d);
    ASSERT_EQ(zaznamy.size(), 3u);
    EXPECT_EQ(LegacyShort(zaznamy.at(0), 151), QStringLiteral("Kůlna"));
    EXPECT_EQ(LegacyShort(zaznamy.at(2), 151), QStringLiteral("Plot"));
    const QByteArray &stary = zaznamy.at(1);
    // A kind with a version-314 size gets that size; any other keeps the 6388 bytes it came with.
    const int velikost = VelikostZaznamu314(druh) != 0 ? VelikostZaznamu314(druh) : 6388;
    ASSERT_EQ(stary.size(), velikost);
    EXPECT_EQ(LegacyInt(stary, 0), velikost);
    // The kept header ends at 151, so even the name written there is cleared.
    EXPECT_EQ(stary.mid(151), QByteArray(velikost - 151, '\0'));
  }
}

// The valid first record shows that one unknown kind stops the whole document. PrevedNaVerzi314 is
// called directly because Preved expects the file to remain, whereas here the failure must remove
// the document as well.
TEST_F(StaraVerze, NeznameDruhyOd1000JsouOdmitnuty) {
  for (const int druh : {1029, 1034}) {
    SCOPED_TRACE(druh);
    TLegacyDocument d(300, 7);
    d.Add(TLegacyRecord(1013, 4663));
    d.Add(TLegacyRecord(druh, 400).Short(151, QStringLiteral("obsah")));
    d.Write(Soubor);
    try {
      PrevedNaVerzi314(Soubor);
      ADD_FAILURE() << "converted";
    } catch (const EKonverze &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("SYS002"));
    }
    EXPECT_TRUE(Soubory().isEmpty()) << Soubory().join(QLatin1Char(' ')).toStdString();
  }
}

} // namespace
