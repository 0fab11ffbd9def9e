// The built-in construction elements of records without an element table,
// the equipment coefficient of an element grid and the derived share grid.

#include "convert/uPodilyPrvku.h"
#include "convert/uPrevodDoTabulek.h"
#include "convert/uSpolecne.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/convert/ConvertedDocument.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TestProgramFolder.h"

#include <QScopeGuard>

#include <limits>
#include <numeric>

namespace {

using PodilyPrvku = ConvertedDocument;

// A garage (kind 1006) whose legacy element table is empty and whose 4098,
// 4133 and 4099 are 2, 0 and 0 gets the garage entry of type 4.
TEST_F(PodilyPrvku, AGarageWithoutElementsGetsTheEntryOfItsType) {
  TLegacyRecord r(1006, QStringLiteral("Garáž"));
  r.Int(293, 2).Int(338, 0).Int(216, 0).Cell(12011, 16, QStringLiteral("1.12"), 1.12);
  ConvertOne(r, 7);
  EXPECT_EQ(Engine.ReadInteger(4118, 0, 0, -1), 17);
  EXPECT_EQ(Engine.ReadInteger(4118, 0, 1, -1), 6);
  const char *names[] = {"Základy",        "Obvodové stěny", "Stropy", "Krov",  "Krytina", "Klempířské konstrukce",
                         "Úpravy povrchů", "Dveře",          "Okna",   "Vrata", "Podlahy", "Elektroinstalace"};
  const char *shares[] = {"0.082", "0.338", "0.00",  "0.162", "0.082", "0.019",
                          "0.063", "0.036", "0.016", "0.062", "0.14",  "0.00"};
  for (int r = 1; r <= 12; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Cell(4118, 0, r), QString::fromUtf8(names[r - 1]) + QStringLiteral("|%1").arg(r));
    EXPECT_EQ(FromCp1250(Text(4118, 1, r)), QString::fromUtf8(shares[r - 1]));
    EXPECT_EQ(Cell(4118, 2, r), QStringLiteral("0|0"));
    EXPECT_EQ(Cell(4118, 3, r), QStringLiteral("100|100"));
    EXPECT_EQ(Cell(4118, 4, r), QStringLiteral("0|0"));
    EXPECT_EQ(Cell(4118, 5, r), QStringLiteral("0|0"));
  }
  EXPECT_DOUBLE_EQ(Engine.ReadDouble(4118, 0, 1, 2), 0.338);
  for (int r = 13; r <= 16; ++r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Cell(4118, 0, r), QStringLiteral("Přebývající konstrukce|0"));
    EXPECT_EQ(Cell(4118, 1, r), QStringLiteral("0.00|0"));
    EXPECT_EQ(Text(4118, 2, r), QByteArray("?"));
  }
  // The record's own coefficient stays.
  EXPECT_EQ(Cell(4104, 0, 0), QStringLiteral("1.12|1.12"));
  // The share grid follows the elements.
  EXPECT_EQ(Engine.ReadInteger(4119, 0, 0, -1), 17);
  EXPECT_EQ(Engine.ReadInteger(4119, 0, 1, -1), 5);
  EXPECT_EQ(Engine.ReadInteger(4119, 0, 2, -1), 16);
  EXPECT_EQ(FromCp1250(Text(4119, 0, 2)), QStringLiteral("Obvodové stěny"));
  EXPECT_EQ(Cell(4119, 1, 2), QStringLiteral("0.338|0.338"));
  EXPECT_EQ(Cell(4119, 2, 2), QStringLiteral("100|100"));
  EXPECT_EQ(Cell(4119, 3, 2), QStringLiteral("0|0"));
  EXPECT_EQ(Cell(4119, 4, 2), QStringLiteral("50|50"));
  EXPECT_EQ(FromCp1250(Text(4119, 0, 16)), QStringLiteral("Přebývající konstrukce"));
}

// A record with its own elements keeps them, and so does one whose elements
// are the user's own.
TEST_F(PodilyPrvku, ElementsOfTheRecordOrOfTheUserStay) {
  TLegacyRecord own(1005, QStringLiteral("Kůlna"));
  own.Double(12190 + 65, 2).Cell(12190 + 895, 64, QStringLiteral("Vlastní"), 1);
  ConvertOne(own);
  EXPECT_EQ(Engine.ReadInteger(4118, 0, 0, -1), 2);
  EXPECT_EQ(Cell(4118, 0, 1), QStringLiteral("Vlastní|1"));
  EXPECT_EQ(Engine.ReadInteger(4119, 0, 0, -1), 0);

  TLegacyRecord users(1005, QStringLiteral("Kůlna"));
  users.Byte(143908, 1).Byte(12189, 1).Cell(12011, 16, QStringLiteral("0.98"), 0.98);
  ConvertOne(users);
  EXPECT_EQ(Engine.ReadInteger(4118, 0, 0, -1), 0);
  EXPECT_EQ(Text(4118, 0, 1), QByteArray("?"));
  EXPECT_EQ(Cell(4104, 0, 0), QStringLiteral("0.98|0.98"));
  EXPECT_EQ(Engine.ReadInteger(4119, 0, 2, -1), 0);
}

// The garage type from the construction, the roof and the cellar.
TEST_F(PodilyPrvku, AGaragesTypeComesFromItsChoices) {
  const struct {
    int Construction, Roof, Cellar;
    std::uint8_t Index;
    double Foundations, Walls;
  } cases[] = {
      {0, 0, 0, 6, 0.06, 0.29},      {0, 0, 2, 6, 0.07, 0.3},    {0, 1, 0, 6, 0.06, 0.3},    {1, 1, 5, 6, 0.08, 0.33},
      {2, 0, 0, 6, 0.08, 0.34},      {3, 0, 2, 6, 0.09, 0.34},   {2, 1, 0, 6, 0.08, 0.34},   {2, 1, 2, 6, 0.09, 0.34},
      {0, 0, 0, 7, 0.06, 0.289},     {0, 0, 2, 7, 0.071, 0.297}, {0, 1, 0, 7, 0.062, 0.301}, {0, 1, 2, 7, 0.078, 0.327},
      {2, 1, 2, 0x87, 0.093, 0.342},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.Construction) + " " + std::to_string(c.Roof) + " " + std::to_string(c.Cellar) +
                 " index " + std::to_string(c.Index));
    TLegacyRecord r(1006, QStringLiteral("Garáž"));
    r.Int(293, c.Construction).Int(338, c.Roof).Int(216, c.Cellar);
    ConvertOne(r, c.Index);
    EXPECT_DOUBLE_EQ(Engine.ReadDouble(4118, -1, 1, 1), c.Foundations);
    EXPECT_DOUBLE_EQ(Engine.ReadDouble(4118, -1, 1, 2), c.Walls);
  }
}

// An outbuilding: construction above 2 counts one less; the type is the
// roof plus twice the construction; from 540/2002 a flag from the cellar.
TEST_F(PodilyPrvku, AnOutbuildingsTypeAndFlagComeFromItsChoices) {
  const struct {
    int Construction, Roof, Cellar;
    std::uint8_t Index;
    double Foundations, Stairs;
  } cases[] = {
      {0, 0, 0, 6, 0.06, 0.04}, {0, 1, 0, 6, 0.07, 0},  {1, 1, 0, 6, 0.08, 0},      {3, 0, 0, 6, 0.08, 0.04},
      {4, 0, 0, 6, 0.12, 0},    {4, 1, 5, 6, 0.12, 0},  {0, 0, 0, 7, 0.062, 0.038}, {0, 0, 2, 7, 0.071, 0.046},
      {2, 1, 1, 7, 0.083, 0},   {3, 1, 2, 7, 0.094, 0}, {4, 1, 2, 7, 0.137, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.Construction) + " " + std::to_string(c.Roof) + " " + std::to_string(c.Cellar) +
                 " index " + std::to_string(c.Index));
    TLegacyRecord r(1005, QStringLiteral("Kůlna"));
    r.Int(293, c.Construction).Int(338, c.Roof).Int(216, c.Cellar);
    ConvertOne(r, c.Index);
    EXPECT_EQ(Engine.ReadInteger(4118, 0, 0, -1), 17);
    EXPECT_EQ(FromCp1250(Text(4118, 0, 8)), QStringLiteral("Schodiště"));
    EXPECT_DOUBLE_EQ(Engine.ReadDouble(4118, -1, 1, 1), c.Foundations);
    EXPECT_DOUBLE_EQ(Engine.ReadDouble(4118, -1, 1, 8), c.Stairs);
  }
}

TEST_F(PodilyPrvku, AnOutbuildingOfATypeBeyondTheTablesIsRefused) {
  for (const auto &[construction, roof] : {std::pair{5, 0}, std::pair{4, 2}, std::pair{0, -1}}) {
    TLegacyDocument document;
    document.Add(TLegacyRecord(1005, QStringLiteral("Kůlna")).Int(293, construction).Int(338, roof));
    const QString path = TestPath(QStringLiteral("kulna.zdp"));
    document.Save(path);
    try {
      PrevedDoTabulek(path);
      ADD_FAILURE() << "converted";
    } catch (const EConversionError &e) {
      EXPECT_EQ(e.Message(), QStringLiteral("SYS001"));
    }
  }
}

// Every entry of both sets sums to 1, and the lookup leaves the open
// document's decree as it was.
TEST_F(PodilyPrvku, EveryEntrySumsToOne) {
  const TDataOddilu before = CurrentSection();
  TDataOddilu section = before;
  section.Vyhlaska = 20140441;
  SetCurrentSection(section);
  const auto restore = qScopeGuard([&] { SetCurrentSection(before); });
  for (const std::uint8_t index : {std::uint8_t(0), std::uint8_t(6), std::uint8_t(7)}) {
    IndexVyhlaskyDokumentu = index;
    std::vector<TPodilyPrvku> entries;
    for (int t = 0; t <= 7; ++t) {
      entries.push_back(PodilyGaraze(t));
      entries.push_back(PodilyVedlejsiStavby(t, false));
      entries.push_back(PodilyVedlejsiStavby(t, true));
    }
    entries.push_back(PodilyStavby(1950));
    for (const TPodilyPrvku &e : entries) {
      EXPECT_NEAR(std::accumulate(e.Podily.begin(), e.Podily.begin() + e.Pocet, 0.0), 1.0, 1e-9);
      EXPECT_EQ(e.Pocet, e.Seznam == TSeznamPrvku::Stavby ? 30 : 16);
    }
  }
  EXPECT_EQ(CurrentSection().Vyhlaska, 20140441);
  EXPECT_THROW(PodilyStavby(2740), EConversionError);
  EXPECT_THROW(PodilyGaraze(8), EConversionError);
}

// The coefficient of an element grid, on a table of its own.
class Koeficient : public ::testing::Test {
protected:
  void SetUp() override {
    Engine.SetTempFileName(TestPath(QStringLiteral("koeficient.va")));
    Engine.CreateFile();
    int position = -1, id = 0;
    Engine.CreateTable(position, id, 1031);
    DesetinnaMistaDokumentu = 2;
  }
  void TearDown() override { Engine.DestroyFile(); }
  // Row 1 an element of share 0.2 (Pod 20, Nad 10, Chybí 100), row 2 a
  // surplus construction of share 0.1.
  void Grid() {
    constexpr int t = kElementTableIdent;
    Engine.WriteInteger(t, 3, 0, -1);
    Engine.WriteDouble(t, 1, 0, 1);
    Engine.WriteDouble(t, 0.2, 1, 1);
    Engine.WriteDouble(t, 20, 2, 1);
    Engine.WriteDouble(t, 10, 4, 1);
    Engine.WriteDouble(t, 100, 5, 1);
    Engine.WriteDouble(t, 0, 0, 2);
    Engine.WriteDouble(t, 0.1, 1, 2);
  }
  TVAIOEngine Engine;
};

TEST_F(Koeficient, TheCoefficientWeighsElementsAndSurplusByTheDecree) {
  Grid();
  const struct {
    std::uint8_t Index;
    double Divisor;
    double K;
  } cases[] = {{0, 2, 0.8893}, {1, 2, 0.8892}, {7, 2, 0.8392}, {7, 1, 0.8892}, {2, 0.5, 0.9892}};
  for (const auto &c : cases) {
    SCOPED_TRACE(int(c.Index));
    IndexVyhlaskyDokumentu = c.Index;
    Engine.WriteDouble(kKiIdent, c.Divisor);
    EXPECT_DOUBLE_EQ(SpoctiKoeficientVybaveniMrizky(Engine), c.K);
  }
}

// A surplus construction divided by a zero price-change coefficient has no
// value: the conversion stops instead of writing an infinite coefficient.
TEST_F(Koeficient, AZeroDivisorForASurplusShareIsAConversionError) {
  Grid();
  Engine.WriteDouble(kKiIdent, 0);
  for (const std::uint8_t index : {std::uint8_t(2), std::uint8_t(7)}) {
    IndexVyhlaskyDokumentu = index;
    EXPECT_THROW(SpoctiKoeficientVybaveniMrizky(Engine), EConversionError) << int(index);
  }
  // Before 295/1995 and under it the divisor is not used.
  IndexVyhlaskyDokumentu = 1;
  EXPECT_DOUBLE_EQ(SpoctiKoeficientVybaveniMrizky(Engine), 0.8892);
  // Without a surplus share there is nothing to divide.
  IndexVyhlaskyDokumentu = 7;
  Engine.WriteDouble(kElementTableIdent, 0, 1, 2);
  EXPECT_DOUBLE_EQ(SpoctiKoeficientVybaveniMrizky(Engine), 0.7892);
}

// A damaged row count of the element grid stops at once instead of
// converting rows for hours.
TEST_F(Koeficient, ADamagedRowCountIsRefused) {
  Grid();
  for (const std::int32_t count : {1 << 20, std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(count);
    Engine.WriteInteger(kElementTableIdent, count, 0, -1);
    EXPECT_EQ(RaisedMessage([&] { SpoctiKoeficientVybaveniMrizky(Engine); }), DamagedFileMessage());
  }
}

// With the built-in shares every part is standard: the coefficient is 1,
// whatever decimal places a damaged header claims.
TEST_F(Koeficient, TheBuiltInSharesGiveOne) {
  const struct {
    int Decimals;
    const char *Text;
  } cases[] = {{2, "1.00"}, {0, "1.00"}, {3, "1.00"}, {-7, "1"}, {2147483647, "1.00"}};
  for (const auto &c : cases) {
    DesetinnaMistaDokumentu = c.Decimals;
    IndexVyhlaskyDokumentu = 7;
    Engine.WriteInteger(kConstructionIdent, 0);
    Engine.WriteInteger(kRoofIdent, 0);
    Engine.WriteInteger(kBuildingTypeIdent, 0);
    Engine.WriteBoolean(kElementTableUnlockedIdent, false);
    Engine.WriteBoolean(kAnalyticTableUnlockedIdent, true);
    Engine.WriteDouble(kKiIdent, 0);
    DoplnPodily(Engine, 1031);
    EXPECT_EQ(Engine.ReadText(kK4Ident, QString()), QString::fromUtf8(c.Text));
    EXPECT_EQ(Engine.ReadDouble(kK4Ident, 0), 1);
    // The user's own shares stay.
    EXPECT_EQ(Engine.ReadInteger(kAnalyticTableIdent, -1, 0, -1), -1);
  }
}

} // namespace
