// Record documents of versions 310 to 314 brought to version 314 in place:
// what is refused, the kinds whose layout changed, references between
// records, the shares a part of a building takes over, and damaged records.

#include "convert/uPrevodNaVerzi314.h"
#include "convert/uSpolecne.h"
#include "tests/convert/ConvertTestSupport.h"
#include "tests/support/LegacyDocuments.h"
#include "tests/support/RaisedMessage.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// Shared ground for the conversions in place: a synthetic legacy document is written to Soubor,
// converted there and read back as raw bytes. Expected values are therefore given as byte offsets
// in the version 314 layout, independent of any reader the program has.
class Upgrade : public TPosudekVeSlozce {
protected:
  // Lists the folder after each conversion, so a work file left beside posudek.zdp fails whichever
  // test made it. The check is an EXPECT because the fatal ASSERT form cannot be used in a
  // function that returns a value.
  QByteArray Preved(const TLegacyDocument &D) {
    D.Write(Soubor);
    PrevedNaVerzi314(Soubor);
    EXPECT_EQ(Soubory(), QStringList{QStringLiteral("posudek.zdp")});
    return ReadLegacyFile(Soubor);
  }
};

// A version above 314 gets the message about a newer program, while an unsupported older one is
// named by its number. 311 and 312 are refused although 310 and 313 convert, so acceptance must
// not be widened to a plain range check.
TEST_F(Upgrade, NovejsiANeznameVerzeJsouOdmitnutyASouborZustava) {
  const struct {
    int Verze;
    QString Zprava;
  } pripady[] = {
      {315, QStringLiteral("Tento soubor byl uložen ve vyšší verzi programu Valmira")},
      {700, QStringLiteral("Tento soubor byl uložen ve vyšší verzi programu Valmira")},
      {301, QStringLiteral("Posudek je uložen ve verzi 301, kterou nelze převést.")},
      {305, QStringLiteral("Posudek je uložen ve verzi 305, kterou nelze převést.")},
      {309, QStringLiteral("Posudek je uložen ve verzi 309, kterou nelze převést.")},
      {311, QStringLiteral("Posudek je uložen ve verzi 311, kterou nelze převést.")},
      {312, QStringLiteral("Posudek je uložen ve verzi 312, kterou nelze převést.")},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.Verze);
    TLegacyDocument d(p.Verze);
    d.Add(TLegacyRecord(1000, 5000).Short(151, QStringLiteral("Dům")));
    d.Write(Soubor);
    // Taken before the call, so that a refusal can be held against the whole file and not only its
    // header.
    const QByteArray pred = ReadLegacyFile(Soubor);
    try {
      PrevedNaVerzi314(Soubor);
      // Reached only when nothing was thrown; without it a version converted by mistake would skip
      // the message check below unnoticed.
      ADD_FAILURE() << "converted";
    } catch (const EKonverze &e) {
      EXPECT_EQ(e.Message(), p.Zprava);
    }
    EXPECT_EQ(ReadLegacyFile(Soubor), pred);
    EXPECT_EQ(Soubory(), QStringList{QStringLiteral("posudek.zdp")});
  }
}

// A current document must keep every byte, yet the call still has an effect: it sets two globals
// from the document. The constructor arguments 5 and 1 differ, so mixing the two up would show.
TEST_F(Upgrade, Verze314SeJenCteANastaviPredpisAMista) {
  TLegacyDocument d(314, 5, 1);
  d.Add(TLegacyRecord(1016, 41829).Short(151, QStringLiteral("Zahrada")));
  d.Add(TLegacyRecord(1101, 3000));
  d.Write(Soubor);
  const QByteArray pred = ReadLegacyFile(Soubor);
  PrevedNaVerzi314(Soubor);
  EXPECT_EQ(ReadLegacyFile(Soubor), pred);
  EXPECT_EQ(IndexVyhlaskyDokumentu, 5);
  EXPECT_EQ(DesetinnaMistaDokumentu, 1);
}

// A fish pond of 313 with both drains, a small reservoir with only the piped
// one, and records that refer to them.
TEST_F(Upgrade, RybnikyVerze313DostanouStokyAOdkazySePosunou) {
  TLegacyDocument d(313);
  TLegacyRecord rybnik(1020, 34827);
  // A cell is a length byte, its room and a Double, so one with room 16 takes 25 bytes. That is
  // why 1405 is followed by 1430 and 1456 by 1481. The bytes at 1404 and 1455 mark the two drains
  // as present.
  rybnik.Short(151, QStringLiteral("Rybník Dolní"))
      .Short(2003, QStringLiteral("Stoky"))
      .Double(485, 12.5)
      .Double(774, 3)
      .Double(1063, 4)
      .Double(1352, 5)
      .Double(1506, 7)
      .Byte(1404, 1)
      .Cell(1405, 16, QStringLiteral("120"), 120)
      .Cell(1430, 16, QStringLiteral("2"), 2)
      .Byte(1455, 1)
      .Cell(1456, 16, QStringLiteral("80"), 80)
      .Cell(1481, 16, QStringLiteral("300"), 300)
      .Bytes(2028, QByteArray("Popis rybníka", 15));
  // The same drain fields sit at the same offsets here, but the byte at 1404 is left unset, so
  // only the second drain exists.
  TLegacyRecord nadrz(1021, 34582);
  nadrz.Short(1758, QStringLiteral("Nádrž"))
      .Double(1506, 9)
      .Byte(1455, 1)
      .Cell(1456, 16, QStringLiteral("50"), 50)
      .Cell(1481, 16, QStringLiteral("200"), 200)
      .Bytes(1783, QByteArray("Nádrž u cesty", 14));
  d.Add(rybnik).Add(nadrz);
  // Refers to the reservoir by its position in the old file, held as a Double. Both records before
  // this one grow, so the number has to be recalculated.
  d.Add(TLegacyRecord(1010, 600).Double(280, double(d.Offset(1))));
  d.Add(TLegacyRecord(1015, 600).Double(280, 0));
  // Four integers: a count of 3, then three positions. 1500 falls inside the first record, which
  // starts at 1024, so it matches no record start and has to pass through unchanged.
  d.Add(TLegacyRecord(1102, 600).Int(151, 3).Int(155, int(d.Offset(0))).Int(159, int(d.Offset(2))).Int(163, 1500));

  const std::vector<QByteArray> r = LegacyRecords(Preved(d));
  ASSERT_EQ(r.size(), 5u);
  // The two water records each grow by 36420 bytes, for example 34827 to 71247. The last three
  // were written with only 600 bytes and come out at the full size of their kind.
  const std::vector<int> velikosti{71247, 71002, 47637, 41529, 33466};
  for (size_t i = 0; i < r.size(); ++i)
    EXPECT_EQ(r[i].size(), velikosti[i]) << i;

  const QByteArray &p = r[0];
  EXPECT_EQ(LegacyShort(p, 151), QStringLiteral("Rybník Dolní"));
  EXPECT_EQ(LegacyShort(p, 460), QStringLiteral("Stoky"));
  // Nothing in the source record supplies this number; the conversion puts -10 there itself.
  EXPECT_EQ(LegacyDouble(p, 618), -10);
  EXPECT_EQ(LegacyDouble(p, 626), 12.5);
  EXPECT_EQ(LegacyDouble(p, 890), 3);
  EXPECT_EQ(LegacyDouble(p, 1154), 4);
  EXPECT_EQ(LegacyDouble(p, 1418), 5);
  EXPECT_EQ(LegacyDouble(p, 1470), 7);
  // Moved from 2028 by the same 36420 bytes as the record grew, so everything behind the inserted
  // grid shifts together.
  EXPECT_EQ(p.mid(38448, 15), QByteArray("Popis rybníka", 15));
  // Start of the drain grid. Rows are 285 bytes, with cells at 0, 25, 66 and 139, and row 0 holds
  // the captions. The first drain therefore begins at 1967 + 285 = 2252.
  const int t = 1967;
  EXPECT_EQ(Bunka(p, t, 16).Text, QStringLiteral("Pol.\r\nčíslo"));
  EXPECT_EQ(Bunka(p, t + 25, 32).Text, QStringLiteral("\r\nStoka"));
  EXPECT_EQ(Bunka(p, t + 66, 64).Text, QStringLiteral("Šířka [m] /\r\nPrůměr [mm]"));
  EXPECT_EQ(Bunka(p, t + 139, 64).Text, QStringLiteral("\r\nDélka [m]"));
  EXPECT_EQ(Bunka(p, t + 285 + 25, 32), (TBunka{QStringLiteral("zemní stoka"), 0}));
  // The old record kept the length first and the width second; the grid has them the other way
  // round. So 2 from offset 1430 lands at column 66 and 120 from 1405 at column 139.
  EXPECT_EQ(Bunka(p, t + 285 + 66, 64), (TBunka{QStringLiteral("2"), 2}));
  EXPECT_EQ(Bunka(p, t + 285 + 139, 64), (TBunka{QStringLiteral("120"), 120}));
  EXPECT_EQ(Bunka(p, t + 570 + 25, 32), (TBunka{QStringLiteral("zatrubněná stoka"), 1}));
  EXPECT_EQ(Bunka(p, t + 570 + 66, 64), (TBunka{QStringLiteral("300"), 300}));
  EXPECT_EQ(Bunka(p, t + 570 + 139, 64), (TBunka{QStringLiteral("80"), 80}));
  // An unused row is marked by -1 in the value of its name cell, not by 0, because 0 already
  // stands for the earthen drain. ASSERT stops at the first wrong row instead of reporting up to
  // 125 of them.
  for (int row = 3; row < 128; ++row)
    ASSERT_EQ(Bunka(p, t + 285 * row + 25, 32), (TBunka{QString(), -1})) << row;

  const QByteArray &n = r[1];
  EXPECT_EQ(LegacyShort(n, 460), QStringLiteral("Nádrž"));
  EXPECT_EQ(LegacyDouble(n, 1470), 9);
  // This grid starts at 1722, 245 bytes earlier than the pond's. With no earthen drain the piped
  // one moves up to row 1, but it keeps its value 1, so that value tells the drain type and not
  // the row.
  EXPECT_EQ(Bunka(n, 1722 + 285 + 25, 32), (TBunka{QStringLiteral("zatrubněná stoka"), 1}));
  EXPECT_EQ(Bunka(n, 1722 + 285 + 66, 64), (TBunka{QStringLiteral("200"), 200}));
  EXPECT_EQ(Bunka(n, 1722 + 570 + 25, 32).Hodnota, -1);
  EXPECT_EQ(n.mid(38203, 14), QByteArray("Nádrž u cesty", 14));

  // New position of the reservoir: the 1024 bytes before the first record plus the converted pond,
  // 72271. The record after it starts another 71002 bytes on, at 143273.
  const int dalsi = 1024 + 71247;
  EXPECT_EQ(LegacyDouble(r[2], 280), dalsi);
  // Zero means no reference and must not be turned into a position.
  EXPECT_EQ(LegacyDouble(r[3], 280), 0);
  EXPECT_EQ(LegacyInt(r[4], 151), 3);
  EXPECT_EQ(LegacyInt(r[4], 155), 1024);
  EXPECT_EQ(LegacyInt(r[4], 159), dalsi + 71002);
  EXPECT_EQ(LegacyInt(r[4], 163), 1500) << "no record began there";
}

// Runs the agricultural kind 1017 and the forest kind 1018 through the same steps. Old rows are
// 196 bytes, new ones 344, and both kinds grow by 16384 bytes, for example 39355 to 55739.
TEST_F(Upgrade, PozemkyVerze310DostanouMrizkuParcel) {
  for (const int druh : {1017, 1018}) {
    SCOPED_TRACE(druh);
    const bool zemedelsky = druh == 1017;
    TLegacyDocument d(310);
    TLegacyRecord z(druh, zemedelsky ? 39355 : 39313);
    // Row 0 is passed over, since the converted grid keeps its captions there and the first parcel
    // belongs in row 1.
    const int row1 = 151 + 196;
    z.Short(row1, QStringLiteral("Pole u lesa"))
        .Double(row1 + 65, 3)
        .Short(row1 + 146, QStringLiteral("50100"))
        .Short(row1 + 171, QStringLiteral("12.5"))
        .Double(row1 + 188, 12.5)
        .Short(row1 + 73, QStringLiteral("1500"))
        .Double(row1 + 138, 1500);
    // The code here is two spaces, which has to count as no code at all. The name is still filled
    // in, so the row itself must survive the conversion.
    z.Short(row1 + 196 + 146, QStringLiteral("  ")).Short(row1 + 196, QStringLiteral("Cesta"));
    // The reductions are kept once for the record, as texts of 32.
    z.Cell(6423, 32, QStringLiteral("5 %"), 5);
    // Only the agricultural record has a second reduction. Its cell with room 32 takes 41 bytes,
    // which is why the Double after it sits at 6505 and not at 6464.
    if (zemedelsky)
      z.Cell(6464, 32, QStringLiteral("3 %"), 3).Double(6505, 42).Bytes(6556, QByteArray("Orná", 5));
    else
      z.Double(6464, 44).Bytes(6514, QByteArray("Les", 4));
    d.Add(z);
    const QByteArray n = LegacyRecords(Preved(d)).at(0);
    ASSERT_EQ(n.size(), zemedelsky ? 55739 : 55697);
    EXPECT_EQ(Bunka(n, 151 + 98, 16).Text, zemedelsky ? QStringLiteral("BPEJ") : QStringLiteral("SLT"));
    EXPECT_EQ(Bunka(n, 151 + 173, 16).Text, zemedelsky ? QStringLiteral("Přirážky") : QString());
    EXPECT_EQ(Bunka(n, 151 + 198, 64).Text, QStringLiteral("Výměra pozemku"));
    const int r1 = 151 + 344;
    // The number 3 kept with the parcel's name is carried over for agricultural land only; forest
    // land gets 0 although the source holds the same 3.
    EXPECT_EQ(Bunka(n, r1 + 25, 64), (TBunka{QStringLiteral("Pole u lesa"), zemedelsky ? 3.0 : 0.0}));
    EXPECT_EQ(LegacyShort(n, r1 + 98), QStringLiteral("50100"));
    EXPECT_EQ(Bunka(n, r1 + 123, 16), (TBunka{QStringLiteral("12.5"), 12.5}));
    // A reduction stored once for the record is copied into the parcel's row, from room 32 into a
    // cell with room 16.
    EXPECT_EQ(Bunka(n, r1 + 148, 16), (TBunka{QStringLiteral("5 %"), 5}));
    EXPECT_EQ(Bunka(n, r1 + 173, 16), zemedelsky ? (TBunka{QStringLiteral("3 %"), 3}) : (TBunka{QString(), 0}));
    EXPECT_EQ(Bunka(n, r1 + 198, 64), (TBunka{QStringLiteral("1500"), 1500}));
    // A row without a soil code takes no reductions and is marked empty.
    const int r2 = r1 + 344;
    EXPECT_EQ(LegacyShort(n, r2 + 25), QStringLiteral("Cesta"));
    EXPECT_EQ(Bunka(n, r2 + 98, 16).Hodnota, -1);
    EXPECT_EQ(Bunka(n, r2 + 148, 16), (TBunka{QString(), 0}));
    // Row 31 is the last of the 32 rows, so the empty marker has to reach the very end of the
    // grid.
    EXPECT_EQ(Bunka(n, 151 + 344 * 31 + 98, 16).Hodnota, -1);
    if (zemedelsky) {
      EXPECT_EQ(LegacyDouble(n, 11159), 42);
      EXPECT_EQ(n.mid(11210, 5), QByteArray("Orná", 5));
    } else {
      EXPECT_EQ(LegacyDouble(n, 11200), 44);
      EXPECT_EQ(n.mid(11250, 4), QByteArray("Les", 4));
    }
  }
}

// These kinds held a single planting in loose fields; the conversion turns it into row 1 of a grid
// and adds the captions, the row number and the unit.
TEST_F(Upgrade, OvocneAOkrasneVerze310MajiJedenRadek) {
  TLegacyDocument d(310, 7);
  TLegacyRecord o(1025, 33267);
  o.Short(151, QStringLiteral("Jabloň"))
      .Int(184, 3)
      .Short(196, QStringLiteral("Vysokokmen"))
      .Int(261, 2)
      .Short(273, QStringLiteral("4"))
      .Double(290, 4)
      .Short(323, QStringLiteral("12"))
      .Double(340, 12)
      .Short(348, QStringLiteral("10"))
      .Double(365, 10)
      .Short(398, QStringLiteral("1995"))
      .Int(431, 1)
      .Short(443, QStringLiteral("5"))
      .Double(460, 5)
      .Double(373, 1.5)
      .Double(298, 2.5)
      .Bytes(468, QByteArray("Sad", 4));
  TLegacyRecord k(1028, 33357);
  k.Short(151, QStringLiteral("Tis červený"))
      .Int(280, 19)
      .Short(342, QStringLiteral("8"))
      .Double(359, 8)
      .Short(367, QStringLiteral("15"))
      .Double(384, 15)
      .Int(546, 11)
      .Short(292, QStringLiteral("3"))
      .Double(309, 3)
      .Double(392, 9)
      .Double(317, 6)
      .Bytes(558, QByteArray("Živý plot", 11));
  d.Add(o).Add(k);
  const std::vector<QByteArray> r = LegacyRecords(Preved(d));
  const QByteArray &n = r.at(0);
  ASSERT_EQ(n.size(), 95720);
  EXPECT_EQ(LegacyShort(n, 151 + 312), QStringLiteral("Měrné\r\njedn."));
  const int r1 = 151 + 410;
  EXPECT_EQ(LegacyShort(n, r1), QStringLiteral("1"));
  // The number beside the year text was an integer at 431 and becomes the cell's Double. Text and
  // value need not agree: 1995 goes with 1.
  EXPECT_EQ(Bunka(n, r1 + 25, 16), (TBunka{QStringLiteral("1995"), 1}));
  EXPECT_EQ(Bunka(n, r1 + 50, 32), (TBunka{QStringLiteral("Jabloň"), 3}));
  EXPECT_EQ(Bunka(n, r1 + 91, 64), (TBunka{QStringLiteral("Vysokokmen"), 2}));
  EXPECT_EQ(Bunka(n, r1 + 164, 16), (TBunka{QStringLiteral("12"), 12}));
  EXPECT_EQ(Bunka(n, r1 + 189, 16), (TBunka{QStringLiteral("10"), 10}));
  EXPECT_EQ(Bunka(n, r1 + 214, 16), (TBunka{QStringLiteral("5"), 5}));
  EXPECT_EQ(Bunka(n, r1 + 239, 64), (TBunka{QStringLiteral("4"), 4}));
  EXPECT_EQ(LegacyShort(n, r1 + 312), QStringLiteral("ks"));
  // Offsets of the Double parts in row 2: 25 + 17 = 42, 50 + 33 = 83 and 91 + 65 = 156. Each has
  // to be -1 to mark the row unused.
  for (int value : {42, 83, 156})
    EXPECT_EQ(LegacyDouble(n, r1 + 410 + value), -1) << value;
  EXPECT_EQ(LegacyDouble(n, 52631), 1.5);
  EXPECT_EQ(LegacyDouble(n, 52656), 2.5);
  EXPECT_EQ(n.mid(52681, 4), QByteArray("Sad", 4));

  const QByteArray &m = r.at(1);
  ASSERT_EQ(m.size(), 113000);
  EXPECT_EQ(LegacyShort(m, 151 + 349), QStringLiteral("Polohový\r\nkoef."));
  const int m1 = 151 + 545;
  EXPECT_EQ(Bunka(m, m1 + 25, 128), (TBunka{QStringLiteral("Tis červený"), 19}));
  // The one name of the source fills two neighbouring columns, each time with its number 19.
  EXPECT_EQ(Bunka(m, m1 + 162, 128), (TBunka{QStringLiteral("Tis červený"), 19}));
  EXPECT_EQ(Bunka(m, m1 + 299, 16), (TBunka{QStringLiteral("8"), 8}));
  EXPECT_EQ(Bunka(m, m1 + 324, 16), (TBunka{QStringLiteral("15"), 15}));
  // Neither the text 0.20 nor the unit m below is a text of the source record; the conversion
  // provides both.
  EXPECT_EQ(Bunka(m, m1 + 349, 16), (TBunka{QStringLiteral("0.20"), 0.2}));
  EXPECT_EQ(Bunka(m, m1 + 374, 64), (TBunka{QStringLiteral("3"), 3}));
  EXPECT_EQ(LegacyShort(m, m1 + 447), QStringLiteral("m"));
  EXPECT_EQ(LegacyDouble(m, m1 + 545 + 154), -1);
  EXPECT_EQ(LegacyDouble(m, 69911), 9);
  EXPECT_EQ(LegacyDouble(m, 69936), 6);
  EXPECT_EQ(m.mid(69961, 11), QByteArray("Živý plot", 11));
}

TEST_F(Upgrade, DruhBezPrevoduSeKopirujeCelyVeVelikosti314) {
  TLegacyDocument d(310);
  TLegacyRecord b(1000, 5000);
  // The pattern repeats only after 256 bytes, since 31 is odd, so a copy shifted by a few bytes
  // cannot match. It starts at 151 to leave the record header intact.
  for (int i = 151; i < 5000; ++i)
    b.Byte(i, std::uint8_t(i * 31));
  d.Add(b);
  const QByteArray n = LegacyRecords(Preved(d)).at(0);
  ASSERT_EQ(n.size(), 164140);
  EXPECT_EQ(n.mid(151, 5000 - 151), b.Data.mid(151));
  // Space beyond the old 5000 bytes has to be zero, not left over from an earlier record.
  EXPECT_EQ(n.mid(5000), QByteArray(164140 - 5000, '\0'));
}

// The part takes the building's elements and scales its own shares so that
// they give its value: 40 × 125 + 60 × 83 = 9980 for 19960 halves them.
TEST_F(Upgrade, CastStavbyPrevezmePodilyStavby) {
  // With a value of 0 there is nothing to scale to, so that pass expects an exception.
  for (const double hodnota : {19960.0, 0.0}) {
    SCOPED_TRACE(hodnota);
    TLegacyDocument d(313);
    // Placed first only to move the others: it grows from 500 to 41269 bytes, so the reference to
    // the building must become 1024 + 41269.
    d.Add(TLegacyRecord(1013, 500));
    TLegacyRecord budova(1000, 164140);
    const int b = 60030;
    budova.Short(b + 758, QStringLiteral("Základy")).Double(b + 758 + 65, 1).Short(b + 758 + 73, QStringLiteral("40"));
    budova.Short(b + 1516, QStringLiteral("Zdivo"))
        .Double(b + 1516 + 65, 2)
        .Short(b + 1516 + 73, QStringLiteral("60:5"));
    // The part gives no share for this third element, so its name is taken over but its share cell
    // stays empty.
    budova.Short(b + 2274, QStringLiteral("Přebývající konstrukce")).Short(b + 2274 + 73, QStringLiteral("9"));
    d.Add(budova);
    // The part's own table starts at 313 and has the same 758-byte rows. Its shares are typed at
    // column 210, while the building's are at column 73.
    TLegacyRecord cast(1012, 71624);
    cast.Double(280, double(d.Offset(1))).Double(305, hodnota);
    cast.Short(313 + 758 + 210, QStringLiteral("50")).Short(313 + 1516 + 210, QStringLiteral("25:25"));
    d.Add(cast);
    d.Write(Soubor);
    if (hodnota == 0) {
      EXPECT_THROW(PrevedNaVerzi314(Soubor), EKonverze);
      // Unlike a refused version, a failure at this stage leaves the folder empty, the document
      // included.
      EXPECT_TRUE(Soubory().isEmpty()) << Soubory().join(QLatin1Char(' ')).toStdString();
      continue;
    }
    const QByteArray n = LegacyRecords(Preved(d)).at(2);
    const int t = 313;
    EXPECT_EQ(LegacyDouble(n, 280), 1024 + 41269);
    EXPECT_EQ(LegacyDouble(n, t + 65), 3);
    EXPECT_EQ(LegacyShort(n, t + 758), QStringLiteral("Základy"));
    EXPECT_EQ(LegacyDouble(n, t + 758 + 65), 1);
    EXPECT_EQ(Bunka(n, t + 758 + 73, 128), (TBunka{QStringLiteral("40"), 40}));
    // Traced: 50 of 40 is 125 percent, 50 of 60 is 83, and halved they are 62.5 and 41.5, rounded
    // to 63 and 42. The total below is then 40 × 63 + 60 × 42 = 5040.
    EXPECT_EQ(Bunka(n, t + 758 + 210, 128), (TBunka{QStringLiteral("63.00"), 63}));
    // Of the building's share 60:5 only the part before the colon is used, and the text is
    // rewritten to match.
    EXPECT_EQ(Bunka(n, t + 1516 + 73, 128), (TBunka{QStringLiteral("60"), 60}));
    EXPECT_EQ(Bunka(n, t + 1516 + 210, 128), (TBunka{QStringLiteral("42.00"), 42}));
    EXPECT_EQ(LegacyShort(n, t + 2274), QStringLiteral("Přebývající konstrukce"));
    EXPECT_EQ(Bunka(n, t + 2274 + 73, 128), (TBunka{QString(), 0}));
    EXPECT_EQ(Bunka(n, 288, 16), (TBunka{QStringLiteral("5 040.00"), 5040}));
  }
}

// A record size below the record header never moved the walk on; a record
// past the end read beyond the file.
TEST_F(Upgrade, PoskozeneZaznamyJsouOdmitnutyBezZbytku) {
  // A negative Velikost checks that the size is treated as signed. Versions 300 and 250 have to
  // report damage too, not an unsupported version. Zkratit cuts the file and leaves the size field
  // correct.
  const struct {
    const char *Nazev;
    int Verze;
    int Velikost;
    bool Zkratit;
  } pripady[] = {
      {"nulova velikost", 313, 0, false},      {"zaporna velikost", 313, -5, false},
      {"mensi nez hlavicka", 310, 100, false}, {"za koncem souboru", 313, 9000, false},
      {"useknuty zaznam", 313, 0, true},       {"nulova velikost stara", 300, 0, false},
      {"za koncem stara", 250, 90000, false},
  };
  for (const auto &p : pripady) {
    SCOPED_TRACE(p.Nazev);
    TLegacyDocument d(p.Verze, 7);
    d.Add(TLegacyRecord(1013, 4663));
    // The damage is in the second record, so the walk has already passed one good record. It
    // starts at 1024 + 4663 = 5687 in a file of 10325 bytes, and a size of 9000 would end at
    // 14687.
    TLegacyRecord druhy(1014, 4638);
    if (!p.Zkratit)
      druhy.SizeField(p.Velikost);
    d.Add(druhy);
    QByteArray data = d.Bytes();
    if (p.Zkratit)
      data.chop(1000);
    // Written by hand because the truncated case needs bytes that no longer form a complete
    // document.
    QFile f(Soubor);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
    f.close();
    EXPECT_EQ(RaisedMessage([&] { PrevedNaVerzi314(Soubor); }), QStringLiteral("Datový soubor je poškozen !"));
    // The work file must be gone after a failure as well.
    EXPECT_FALSE(QFile::exists(Cesta(QStringLiteral("posudek.$$$"))));
    QFile::remove(Soubor);
  }
  QFile kratky(Soubor);
  ASSERT_TRUE(kratky.open(QIODevice::WriteOnly));
  // 1000 bytes are fewer than the 1024 in front of the first record, so not even the file header
  // can be read whole.
  kratky.write(QByteArray(1000, '\0'));
  kratky.close();
  EXPECT_EQ(RaisedMessage([&] { PrevedNaVerzi314(Soubor); }), QStringLiteral("Datový soubor je poškozen !"));
}

} // namespace
