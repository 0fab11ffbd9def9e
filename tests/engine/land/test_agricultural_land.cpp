// Agricultural land: the checks of the cadastral area's agricultural values,
// the parcels priced by the soil-unit price file under each decree period,
// in state-property valuations and as a guideline value, and the report text.

#include "decree/uKontrolaInstalace.h"
#include "decree/uPevneTexty.h"
#include "engine/land/uKontrolyZemedelskych.h"
#include "engine/land/uZemedelskyPozemek.h"
#include "engine/report/uParagrafy.h"
#include "engine/report/uRozcestnik.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "tests/engine/land/LandTestSupport.h"
#include "tests/support/DataFile.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QDir>
#include <QStringList>

namespace {

// Each \tqr makes the next \tx a right-aligned stop, so figures end at a common edge. A parcel row
// fills the stops in order: description at 600, BPEJ at 2600, ZC at 4400, adjustment at 5400, area
// at 7200 and price at 8600. The narrow stops at 4600, 5600 and 8800 hold marks such as "*)" or
// stay empty, which is why the expected rows contain doubled tabs. The trailing space ends the
// control word \f0 and has to stay.
const QByteArray kHeader = "\\pard\\tx600\\tx2600\\tqr\\tx4400\\tqr\\tx4600\\tqr\\tx5400\\tqr\\tx5600\\tqr\\tx7200\\tqr"
                           "\\tx8600\\tqr\\tx8800\\f0 ";
// The three stops repeat the last three of kHeader, so the total area and total price stand
// exactly under the columns they add up. Moving a stop in one constant without the other breaks
// that alignment.
const QByteArray kTotal = "\\pard\\tqr\\tx7200\\tqr\\tx8600\\tqr\\tx8800\\f0 ";
const QByteArray kStandard = "\\pard\\qj\\f0 ";

// One parcel row: BPEJ text and the number of its cell (its position in the
// item window's list, -1 for "*" and unknown codes), ZC, adjustment, area.
struct TParcel {
  // The defaults form a parcel that agrees with the fixture's price file: 10100 is stored there as
  // 1560, which is 15.60. A test therefore names just the fields it is about, and a default row
  // draws no warning about its base price.
  const char *Bpej = "10100";
  // The official valuation looks the code up by its text and ignores this number. The
  // state-property and guideline writers go by the number instead: -1 has the row checked against
  // the area's average, and other values leave it unchecked.
  double BpejNumber = 0;
  double ZC = 15.60;
  double Adjustment = 0;
  // With 100 m2 and no adjustment the price is a hundred times ZC, so the expected prices can be
  // read off directly: an adjusted 0.60 gives 60, and a minimum of 0.70 gives 70.
  double Area = 100;
  const char *Number = "12/1";
  const char *Description = "orná půda";
};

// An itemised adjustment of a parcel row: item number, reason, value.
struct TReason {
  // The part before the dot decides the meaning: "1.2" is a location surcharge, while "1" and
  // "10.2" are not. It is kept as text because a number could not tell these apart reliably.
  const char *Number;
  const char *Reason;
  double Value;
};

struct TRowReasons {
  // One-based, as row 0 of the parcel grid holds the column titles: 2 means the second parcel.
  // Land adds it to kAdjustmentSet1Ident, so each parcel row has an identifier of its own for its
  // adjustments.
  int Row;
  std::vector<TReason> Reasons;
};

struct TLand {
  // The constructor lets a test write an item as nested braces. {} is an item without parcels,
  // while {{{}}} is an item with one default parcel: the outer pair is the item, the middle one
  // the list and the inner one the parcel.
  TLand(std::vector<TParcel> AParcels = {}, int AParagraphCode = 1, std::vector<TRowReasons> AReasons = {},
        bool AAnnex16Table2 = false)
      : Parcels(std::move(AParcels)), ParagraphCode(AParagraphCode), Reasons(std::move(AReasons)),
        Annex16Table2(AAnnex16Table2) {}
  std::vector<TParcel> Parcels;
  // The value 3 stands for a meadow, which matters under 316/1990, where it brings the price down
  // to 75 %. Under 393/1991 and in the state-property valuation the same code leaves the price as
  // it is.
  int ParagraphCode;
  std::vector<TRowReasons> Reasons;
  bool Annex16Table2;
};

// The soil-unit prices of the fixture: code and hundredths of a crown.
const std::vector<std::pair<qint32, qint32>> kSoilPrices{{10100, 1560}, {32144, 100}, {100, 410}};

class AgriculturalLandTest : public LandReportTest {
protected:
  // The prefix is handed through LandReportTest to the document fixture.
  AgriculturalLandTest() : LandReportTest(QStringLiteral("zemedelsky")) {}
  void SetUp() override {
    // The base leaves an official valuation under 460/2009 with a report running. A test that
    // needs another decree or document type sets it afterwards, before it prices.
    LandReportTest::SetUp();
    // Every soil-unit file name the tests' decrees use holds the same prices.
    TDataFile soil;
    // A record is two 32-bit integers, the code and then the price in hundredths, so 1560 is read
    // back as 15.60. Code 100 has lost its leading zeros and must still be found for the text
    // 00100.
    for (const auto &[code, hundredths] : kSoilPrices)
      soil.Int32(code).Int32(hundredths);
    for (const char *name :
         {"data.005", "data.015", "data.025", "data.035", "data.045", "data.055", "data.065", "data.075"})
      soil.Save(QString::fromLatin1(name));
  }

  // Writes the item into the document and returns its position, which the checks and writers take
  // as their first argument. The name "Pole" must stay in step with Warning, which expects it at
  // the start of each message.
  int Land(const TLand &L) {
    return Item(kAgriculturalLandKind, QStringLiteral("Pole"), [&](TTableBuilder &t) {
      TTestGrid grid{{{"Pol."}, {"popis"}, {"BPEJ"}, {"ZC"}, {"úprava"}, {"výměra"}}};
      // Parcels follow the title row, so parcel i of the list lands in grid row i + 1. The BPEJ
      // cell carries both a text and a number; the cells of ZC, adjustment and area carry a number
      // with an empty text.
      for (const TParcel &p : L.Parcels)
        grid.push_back({{QString::fromUtf8(p.Number)},
                        {QString::fromUtf8(p.Description)},
                        {QString::fromUtf8(p.Bpej), p.BpejNumber},
                        {QString(), p.ZC},
                        {QString(), p.Adjustment},
                        {QString(), p.Area}});
      t.Grid(kAgriculturalParcelTableIdent, grid);
      t.Int(kParagraphIdent, L.ParagraphCode).String(kItemDescriptionIdent, QByteArray());
      t.Bool(kAnnex16Table2Ident, L.Annex16Table2);
      t.Text(kOwnershipShareIdent, QStringLiteral("1/1")).Double(kOwnershipShareIdent, 1);
      for (const TRowReasons &row : L.Reasons) {
        const int ident = kAdjustmentSet1Ident + row.Row;
        // The count at row -1 includes the title row 0, hence the + 1: two reasons are stored as 3
        // and occupy rows 1 and 2. Columns 0, 1 and 2 hold the item number, the reason and the
        // value.
        t.Int(ident, int(row.Reasons.size()) + 1, 0, -1);
        for (size_t i = 0; i < row.Reasons.size(); ++i) {
          const TReason &r = row.Reasons[i];
          t.Text(ident, QString::fromUtf8(r.Number), 0, int(i) + 1)
              .Text(ident, QString::fromUtf8(r.Reason), 1, int(i) + 1)
              .Double(ident, r.Value, 2, int(i) + 1);
        }
      }
    });
  }

  static QStringList Texts(const TScriptedUserInterface &Ui) {
    QStringList texts;
    for (const auto &m : Ui.Messages)
      texts << m.Text;
    return texts;
  }
  // T turns each "~" into a no-break space, so an expected message must have "~" wherever the
  // program puts one. A plain space in its place makes the comparison fail.
  static QString Warning(const char *Utf8) { return T("Položka~\"Pole\":~") + T(Utf8); }
};

} // namespace

// ---------------------------------------------------------------- the checks of the cadastral area

TEST_F(AgriculturalLandTest, AverageBasePriceCheck) {
  // An item without parcels is enough, as the value to check is passed as an argument and the item
  // gives the message its name.
  const int item = Land({});
  const struct {
    double Section;
    double Value;
    bool Warns;
  } cases[] = {
      {0, 12.40, false},          // no average in the area: nothing to check
      {0, 0, false},              //
      {12.50, 12.5000001, false}, // within the tolerance
      {12.50, 12.50, false},      //
      {12.50, 12.40, true},       //
      {12.50, 0, true},           //
  };
  TScriptedUserInterface ui;
  for (const auto &c : cases) {
    // One interface serves all the cases, so messages of an earlier case would otherwise be
    // counted again.
    ui.Messages.clear();
    ChangeCurrentSection([&](TDataOddilu &s) { s.PrumZCZem = c.Section; });
    CheckAverageAgriculturalBasePrice(item, c.Value, CurrentSection());
    // ASSERT and not EXPECT, because the lines below read the first message and the list may be
    // empty.
    ASSERT_EQ(ui.Messages.size(), c.Warns ? 1 : 0) << c.Section << " " << c.Value;
    if (c.Warns) {
      EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
      EXPECT_EQ(ui.Messages[0].Text,
                Warning("") + FormatMoney(2, c.Value) +
                    T("~Kč/m2 je chybná hodnota pro průměrnou ZC zemědělských pozemků (neodpovídá zvolenému k.ú. a "
                      "cenovému předpisu) !"));
    }
  }
}

TEST_F(AgriculturalLandTest, LocationSurchargeCheck) {
  const int item = Land({});
  TScriptedUserInterface ui;
  ChangeCurrentSection([&](TDataOddilu &s) { s.PrirazkaZem = 0; });
  CheckAgriculturalLocationSurcharge(item, 0, CurrentSection()); // 0 is a surcharge like any other
  EXPECT_TRUE(ui.Messages.isEmpty());
  CheckAgriculturalLocationSurcharge(item, 5, CurrentSection());
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Typ, tzChyba);
  EXPECT_EQ(ui.Messages[0].Text, Warning("5~% je chybná polohová přirážka zemědělských pozemků (odpovídající "
                                         "přirážka pro zvolené k.ú. a cenový předpis je 0~%) !"));

  ui.Messages.clear();
  // The fraction shows how the message writes a percentage: 12.5 appears as "12,5" with a decimal
  // comma and no padding zeros, while 10 appears without decimals.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PrirazkaZem = 12.5; });
  CheckAgriculturalLocationSurcharge(item, 12.5000001, CurrentSection());
  EXPECT_TRUE(ui.Messages.isEmpty());
  CheckAgriculturalLocationSurcharge(item, 10, CurrentSection());
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Text, Warning("10~% je chybná polohová přirážka zemědělských pozemků (odpovídající "
                                         "přirážka pro zvolené k.ú. a cenový předpis je 12,5~%) !"));
}

// A territory whose flags the program's data could not tell has no known
// surcharge: a value is not called wrong against a 0 that nobody knows, the
// valuer is told once that it cannot be checked.
TEST_F(AgriculturalLandTest, ASurchargeOfATerritoryOfUnknownFlagsIsNotCalledWrong) {
  const int item = Land({});
  TScriptedUserInterface ui;
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PrirazkaZem = 0;
    s.PriznakyKU = kUnknownTerritoryFlagsBit;
  });
  // The value 0 equals the stored surcharge and the two others differ, yet the three calls
  // together give a single message. It is a warning (tzVarovani), not an error (tzChyba), since
  // nothing is known to be wrong.
  for (const double value : {40.0, 0.0, 280.0})
    CheckAgriculturalLocationSurcharge(item, value, CurrentSection());
  // The flag is cleared before the ASSERT, because a failing ASSERT leaves the test at once and
  // would skip the reset of the loaded section.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PriznakyKU = 0; });
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_EQ(ui.Messages[0].Typ, tzVarovani);
  EXPECT_EQ(ui.Messages[0].Text, Warning("polohovou přirážku zemědělských pozemků nelze ověřit: data programu "
                                         "neuvádějí sousední katastrální území a jejich vzdálenosti !"));
}

// The surcharge of a row is its first itemised adjustment numbered "1.x".
TEST_F(AgriculturalLandTest, RowLocationSurchargeFromItsItemisedAdjustments) {
  const struct {
    const char *What;
    std::vector<TReason> Reasons;
    double Surcharge; // the value checked against the section's
  } cases[] = {
      {"no itemised adjustments", {}, 0},
      {"location item", {{"2.1", "svažitost", -5}, {"1.2", "poloha", 20}}, 20},
      {"only the first location item", {{"1.1", "poloha", 10}, {"1.3", "poloha", 30}}, 10},
      {"'1' and '10.2' are no location items", {{"1", "jiná", 7}, {"10.2", "jiná", 8}}, 0},
  };
  TScriptedUserInterface ui;
  for (const auto &c : cases) {
    std::vector<TRowReasons> reasons;
    // Without reasons no adjustment table is stored at all, so the first case covers a row whose
    // identifier is absent, not one with an empty list.
    if (!c.Reasons.empty())
      reasons.push_back({1, c.Reasons});
    const int item = Land({{{}}, 1, reasons});
    // Each row is tried against three section values, and silence is expected just where the value
    // matches. For the items 2.1 with -5 and 1.2 with 20 the surcharge is 20: not the first item,
    // and not their sum of 15. So 0 and 10 give one message each and 20 gives none.
    for (const double section : {0.0, 10.0, 20.0}) {
      ui.Messages.clear();
      ChangeCurrentSection([&](TDataOddilu &s) { s.PrirazkaZem = section; });
      CheckBpejRowLocationSurcharge(item, 1, CurrentSection());
      EXPECT_EQ(ui.Messages.size(), section == c.Surcharge ? 0 : 1) << c.What << " " << section;
    }
  }
}

// A damaged count of itemised adjustments reads nothing beyond the table.
TEST_F(AgriculturalLandTest, RowCheckWithDamagedAdjustmentCount) {
  // The count claims 2147483647 entries while none is stored. The check has to come back with a
  // surcharge of 0 instead of running through the claimed rows.
  const int item = Item(kAgriculturalLandKind, QStringLiteral("Pole"), [](TTableBuilder &t) {
    t.Int(kAgriculturalParcelTableIdent, 1, -1, 1).Int(kAdjustmentSet1Ident + 1, 0x7fffffff, 0, -1);
  });
  TScriptedUserInterface ui;
  // A section value other than 0 is needed: the surcharge read as 0 then differs from it, and the
  // message shows which value was read.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PrirazkaZem = 3; });
  CheckBpejRowLocationSurcharge(item, 1, CurrentSection());
  ASSERT_EQ(ui.Messages.size(), 1);
  EXPECT_TRUE(ui.Messages[0].Text.contains(T("0~% je chybná polohová přirážka")));
}

// ---------------------------------------------------------------- prices by decree period

TEST_F(AgriculturalLandTest, PricesByDecreePeriod) {
  // The adjusted price is ZC x (1 + adjustment / 100) x area, raised to the decree's minimum per
  // m2 first: 1 x 0.60 becomes 0.70 under 540/2002, so 100 m2 cost 70. For the rounding case, an
  // unrounded K would give 1611.99 and a ZCU rounded to 16.12 would give 1612.00. The row without
  // BPEJ keeps the default ZC and area and would add 1560 if it were counted.
  const struct {
    const char *What;
    int Decree;
    TLand Land;
    double Price;
  } cases[] = {
      {"316/1990: arable land, no adjustment", kDecree316of1990, {{{.ZC = 10, .Adjustment = -40}}}, 1000},
      {"316/1990: meadow at 75 %", kDecree316of1990, {{{.ZC = 10, .Adjustment = -40}}, 3}, 750},
      {"393/1991: no meadow factor", kDecree393of1991, {{{.ZC = 10, .Adjustment = -40}}, 3}, 1000},
      {"178/1994: adjusted, no minimum", kDecree178of1994, {{{.ZC = 1, .Adjustment = -40}}}, 60},
      {"173/2000: no minimum yet", kDecree173of2000, {{{.ZC = 1, .Adjustment = -40}}}, 60},
      {"540/2002: raised to 0.70", kDecree540of2002, {{{.ZC = 1, .Adjustment = -40}}}, 70},
      {"3/2008: raised to 1.00", kDecree3of2008, {{{.ZC = 1, .Adjustment = -40}}}, 100},
      {"441/2013: raised to 1.00", kDecree441of2013, {{{.ZC = 1, .Adjustment = -40}}}, 100},
      // K = 1.0333 (p + 2 decimals); ZCU 16.11948 is not rounded before the area.
      {"441/2013: K rounded, ZCU not", kDecree441of2013, {{{.ZC = 15.60, .Adjustment = 3.333}}}, 1611.95},
      {"452/2003: two parcels and a row without BPEJ",
       kDecree452of2003,
       {{{.ZC = 15.60, .Adjustment = 10, .Area = 200}, {.Bpej = ""}, {.Bpej = "32144", .ZC = 1, .Area = 50.5}}},
       3432 + 50.5},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    const int position = Land(c.Land);
    EXPECT_NEAR(PriceAgriculturalLandByDecree(position, CurrentSection()), c.Price, 1e-9) << c.What;
  }
}

// The annex-16 flag chooses the second price file under 178/1994.
TEST_F(AgriculturalLandTest, Annex16PriceFile) {
  Document.Decree(kDecree178of1994);
  // Only data.005 gets the price 20.00; the other files keep 15.60 for the same code. A ZC of 20
  // therefore passes without a message just when data.005 is the file being read.
  TDataFile().Int32(10100).Int32(2000).Save(QStringLiteral("data.005"));
  TScriptedUserInterface ui;
  PriceAgriculturalLandByDecree(Land({{{.ZC = 20}}, 1, {}, true}), CurrentSection());
  EXPECT_TRUE(ui.Messages.isEmpty()) << Texts(ui).join(u'\n').toStdString();
  PriceAgriculturalLandByDecree(Land({{{.ZC = 20}}}), CurrentSection());
  EXPECT_EQ(Texts(ui), QStringList{Warning("20,00~Kč/m2 je chybná základní cena pro BPEJ 10100 !")});
}

// A row gives at most one of these messages: an unknown code is reported without comparing its ZC.
// From the later decrees on, "*" stands for the area's average, but under 393/1991 it is looked up
// like a code, so even a ZC equal to the average is reported.
TEST_F(AgriculturalLandTest, BasePriceChecksOfTheOfficialValuation) {
  const struct {
    const char *What;
    int Decree;
    TParcel Parcel;
    QStringList Warnings;
  } cases[] = {
      {"price of the list", kDecree3of2008, {.Bpej = "10100", .ZC = 15.60}, {}},
      {"code padded in the list", kDecree3of2008, {.Bpej = "00100", .ZC = 4.10}, {}},
      {"ZC differs",
       kDecree3of2008,
       {.Bpej = "10100", .ZC = 15.50},
       {Warning("15,50~Kč/m2 je chybná základní cena pro BPEJ 10100 !")}},
      {"unknown code", kDecree3of2008, {.Bpej = "99999", .ZC = 3}, {Warning("neplatné BPEJ 99999 !")}},
      // The cell's number is a position in the window's list, never an index here.
      {"number beyond any list",
       kDecree3of2008,
       {.Bpej = "99999", .BpejNumber = 1e6, .ZC = 3},
       {Warning("neplatné BPEJ 99999 !")}},
      {"'*' checked against the area's average",
       kDecree3of2008,
       {.Bpej = "*", .BpejNumber = -1, .ZC = 8},
       {Warning("8,00~Kč/m2 je chybná hodnota pro průměrnou ZC zemědělských pozemků (neodpovídá zvolenému k.ú. a "
                "cenovému předpisu) !")}},
      {"'*' at the average", kDecree3of2008, {.Bpej = "*", .BpejNumber = -1, .ZC = 12.5}, {}},
      {"'*' looked up before 178/1994",
       kDecree393of1991,
       {.Bpej = "*", .BpejNumber = -1, .ZC = 12.5},
       {Warning("neplatné BPEJ * !")}},
  };
  // Set once for the whole loop, as just the "*" rows are compared with it; the rows with a code
  // go by the price file.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PrumZCZem = 12.5; });
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    TScriptedUserInterface ui;
    const int position = Land({{c.Parcel}});
    const double price = PriceAgriculturalLandByDecree(position, CurrentSection());
    // The entered ZC is used whatever the list says.
    EXPECT_NEAR(price, RoundToDecimals(2, c.Parcel.ZC * c.Parcel.Area), 1e-9) << c.What;
    EXPECT_EQ(Texts(ui), c.Warnings) << c.What;
  }
}

TEST_F(AgriculturalLandTest, MissingPriceFileStopsThePricing) {
  Document.Decree(kDecree3of2008);
  // This is the price file read under 3/2008. The item itself is valid, so the exception can come
  // from the file alone.
  QFile::remove(TestPath(QStringLiteral("data.055")));
  const int position = Land({{{}}});
  EXPECT_THROW(PriceAgriculturalLandByDecree(position, CurrentSection()), EFileException);
  EXPECT_EQ(RaisedMessage([&] { PriceAgriculturalLandByDecree(position, CurrentSection()); }),
            QStringLiteral("Chybí soubor data.055 (ceny bonitovaných půdně ekologických jednotek) – patří do složky "
                           "programu ") +
                QDir::toNativeSeparators(TestPath(QString())));
}

// Zero bytes added to the shipped soil-unit prices leave their checksum as
// it was; the start-up check finds the file damaged by its size, and the
// price stops with the line that names the file instead of pricing with it.
TEST_F(AgriculturalLandTest, ASoilFileTheCheckFoundDamagedStopsThePricing) {
  Document.Decree(kDecree3of2008);
  const QString name = QStringLiteral("data.055");
  ASSERT_TRUE(CopyShippedDataFile(name));
  QFile file(TestPath(name));
  ASSERT_TRUE(file.open(QIODevice::Append));
  // Eight bytes are exactly one record of code and price, both zero. The length stays a whole
  // number of records, so the layout alone does not give the damage away.
  file.write(QByteArray(8, '\0'));
  // The file is closed before the check, so that the added bytes are on disk when the check opens
  // it by name.
  file.close();
  // The check does more than return its message: the pricing below relies on its finding that the
  // file is damaged. It therefore has to run before the pricing.
  const auto check = [&] {
    QString message;
    KontrolaSouboru(TestProgramFolder(), name, OcekavanySoucet(name), OcekavanaVelikost(name), message);
    return message;
  };
  EXPECT_EQ(check(), QStringLiteral("\rProgram není správně nainstalován ! Soubor \"data.055\" je poškozen !"));
  const int position = Land({{{}}});
  EXPECT_EQ(RaisedMessage([&] { PriceAgriculturalLandByDecree(position, CurrentSection()); }),
            QStringLiteral("Soubor data.055 (ceny bonitovaných půdně ekologických jednotek) ve složce programu ") +
                QDir::toNativeSeparators(TestPath(QString())) +
                QStringLiteral(" nelze přečíst – je poškozen nebo patří jiné verzi programu"));
  // Gone, the file is no longer held damaged.
  ASSERT_TRUE(QFile::remove(TestPath(name)));
  // The finding outlasts the pricing, so the check runs once more after the file is removed.
  // Without this call a later test in the same process that prices with data.055 could be stopped
  // by it.
  check();
}

// An item without parcels is no error: it is priced at exactly 0, and the total line is still
// written with zero area and price.
TEST_F(AgriculturalLandTest, EmptyGridGivesZero) {
  Document.Decree(kDecree3of2008);
  EXPECT_EQ(PriceAgriculturalLandByDecree(Land({}), CurrentSection()), 0);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"Celkem\t{M0}\t{B0,00}\t", kTotal}})));
}

// ---------------------------------------------------------------- report text

TEST_F(AgriculturalLandTest, ExplanationByDecreePeriod) {
  const struct {
    int Decree;
    int ParagraphCode;
    const char *Tail; // after the legal reference
  } cases[] = {
      {kDecree316of1990, 3,
       "Cena pozemku zapsaného v evidenci nemovitostí jako louka a pastvina činí 75~% ceny orné půdy určené podle "
       "sazeb uvedených v příloze č.~9."},
      {kDecree316of1990, 1, ""},
      {kDecree393of1991, 3, ""},
      {kDecree295of1995, 1,
       "Základní cena ZC pozemku se upraví přirážkami a srážkami o další vlivy podle přílohy č.~17."},
      {kDecree279of1997, 1,
       "Základní cena ZC pozemku se upraví přirážkami a srážkami o další vlivy podle přílohy č.~17 a koeficientem "
       "K{Dp}."},
      {kDecree452of2003, 1,
       "Základní cena ZC pozemku se upraví přirážkami a srážkami o další vlivy podle přílohy č.~20 a koeficientem "
       "K{Dp}."},
      {kDecree450of2012, 1,
       "Základní cena ZC pozemku se upraví přirážkami a srážkami o další vlivy podle přílohy č.~23 a koeficientem "
       "K{Dp}."},
      {kDecree441of2013, 1,
       "Základní cena ZC pozemku se upraví se zdůvodněním přirážkami a srážkami podle přílohy "
       "č.~5."},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree);
    // The explanation is written at its first use in a report only. Without the reset, a later
    // case could get a mere reference to an earlier item and its text would not be found.
    ResetItemHeadingState();
    const int position = Land({{{}}, c.ParagraphCode});
    // Empties the buffer, so that the text taken after the pricing comes from the writer alone.
    Taken();
    PriceAgriculturalLandByDecree(position, CurrentSection());
    const QByteArray text = Taken();
    // Before 178/1994 the sentence says just "pozemku" and has its own paragraph sign; later the
    // sign comes with the legal reference prefix. The comparison relies on the identifiers of
    // earlier decrees being lower.
    const QString reference =
        c.Decree < kDecree178of1994
            ? QStringLiteral("Výpočet ceny pozemku podle {G§\u00a0") +
                  GetParagraphNumber(CurrentSection(), kAgriculturalLandKind) + QStringLiteral("}. ")
            : QStringLiteral("Výpočet ceny zemědělského pozemku podle {G") + GetLegalReferencePrefix(CurrentSection()) +
                  GetParagraphNumber(CurrentSection(), kAgriculturalLandKind) + QStringLiteral("}. ");
    // The empty second line is part of the expectation: it pins the end of the explanation. With
    // an empty tail, as for a meadow under 393/1991, an additional sentence would make the match
    // fail.
    EXPECT_TRUE(text.contains(RenderMarkup({{reference + T(c.Tail), kStandard}, {"", {}}}))) << c.Decree;
  }
}

// The second item of a report refers to the first for the explanation.
TEST_F(AgriculturalLandTest, ExplanationOnlyAtFirstUse) {
  Document.Decree(kDecree441of2013);
  PriceAgriculturalLandByDecree(Land({{{}}}), CurrentSection());
  // Drops the first item's text, which does hold the explanation. The heading state is
  // deliberately left alone, as it is what makes the second item refer back.
  Taken();
  PriceAgriculturalLandByDecree(Land({{{}}}), CurrentSection());
  EXPECT_FALSE(Taken().contains("Výpočet ceny zemědělského pozemku"));
}

TEST_F(AgriculturalLandTest, Report316of1990Meadow) {
  Document.Decree(kDecree316of1990);
  const int position = Land({{{.ZC = 10, .Adjustment = -40, .Area = 1250.5}}, 3});
  Taken();
  // 10 x 0.75 x 1250.5 = 9378.75: the meadow factor applies and the entered adjustment of -40 does
  // not.
  EXPECT_DOUBLE_EQ(PriceAgriculturalLandByDecree(position, CurrentSection()), 9378.75);
  const QByteArray text = Taken();
  // No adjustment column before 178/1994; ZC unadjusted.
  EXPECT_TRUE(text.contains(RenderMarkup({{"Pol.\tpopis\tBPEJ\tZC\t\t\t\tvýměra\tcena\t", kHeader},
                                          {"{Učíslo\t\t\t[Kčs/m2]\t\t\t\tpozemku [m2]\tpozemku [Kčs]\t}", {}}})))
      << "header";
  EXPECT_EQ(text, ReadGolden("agricultural_316_1990.rtf", text));
}

TEST_F(AgriculturalLandTest, Report540of2002MinimumAndReasons) {
  Document.Decree(kDecree540of2002);
  ChangeCurrentSection([&](TDataOddilu &s) { s.PrirazkaZem = 20; });
  // The second parcel's adjustment of 15 is the sum of its reasons, 20 - 5. Its item 1.2 equals
  // the area's 20 %, so that row passes the location check and the single warning comes from the
  // first row.
  const int position = Land({{{.Bpej = "32144", .ZC = 1, .Adjustment = -40, .Number = "15", .Description = "louka"},
                              {.ZC = 15.60, .Adjustment = 15, .Area = 200, .Description = "orná půda u obce Horní"}},
                             1,
                             {{2, {{"1.2", "poloha u obce", 20}, {"2.1", "svažitost", -5}}}}});
  Taken();
  TScriptedUserInterface ui;
  // 0.60 raised to 0.70 for 100 m2; 15.60 x 1.15 x 200.
  EXPECT_DOUBLE_EQ(PriceAgriculturalLandByDecree(position, CurrentSection()), 70 + 3588);
  const QByteArray text = Taken();
  // The first row has no location item: surcharge 0 against the area's 20 %.
  EXPECT_EQ(Texts(ui), QStringList{Warning("0~% je chybná polohová přirážka zemědělských pozemků (odpovídající "
                                           "přirážka pro zvolené k.ú. a cenový předpis je 20~%) !")});
  // The row prints the adjustment as entered, -40, although the minimum decided the price. The
  // mark "*)" after the price is what ties it to the note below the totals.
  EXPECT_TRUE(text.contains(RenderMarkup({{"Pol.\tpopis\tBPEJ\tZC\t\túprava\t\tvýměra\tcena\t", kHeader},
                                          {"{Učíslo\t\t\t[Kč/m2]\t\t[%]\t\tpozemku [m2]\tpozemku [Kč]\t}", {}},
                                          {"15\tlouka\t{M32144}\t{M1,00}\t\t{M-40}\t\t{M100}\t{B70,00}\t{H *)}", {}}})))
      << "header and minimum row";
  EXPECT_TRUE(text.contains(RenderMarkup({{"Celkem\t{M300}\t{B3~658,00}\t", kTotal},
                                          {"", kStandard},
                                          {"{H*)} byla použita minimální stanovená cena 0,70~Kč/m2\r", {}}})))
      << "totals and minimum note";
  // The footnote has number 1 although it belongs to the second parcel: numbers go to rows with
  // itemised adjustments, and the first has none. It stands in the narrow column right after the
  // adjustment.
  EXPECT_TRUE(text.contains("\\tab \\super  1)\\nosupersub \\tab")) << "footnote of the itemised row";
  EXPECT_EQ(text, ReadGolden("agricultural_540_2002.rtf", text));
}

TEST_F(AgriculturalLandTest, Report441of2013) {
  Document.Decree(kDecree441of2013);
  const int position = Land({{{.ZC = 15.60, .Adjustment = 3.333}, {.Bpej = "*", .BpejNumber = -1, .ZC = 12.5}}});
  Taken();
  ChangeCurrentSection([&](TDataOddilu &s) { s.PrumZCZem = 12.5; });
  EXPECT_DOUBLE_EQ(PriceAgriculturalLandByDecree(position, CurrentSection()), 1611.95 + 1250);
  const QByteArray text = Taken();
  EXPECT_FALSE(text.contains("prodejnosti")) << "no Kp line from 441/2013";
  // The adjustment is printed with its sign and two decimals, +3,33, while the price uses K =
  // 1.0333: 15.60 x 1.0333 x 100 = 1611.95. Recalculating from the printed figures still gives the
  // printed price.
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"12/1\torná půda\t{M10100}\t{M15,60}\t\t{M+3,33}\t\t{M100}\t{B1~611,95}\t", {}}})));
  EXPECT_EQ(text, ReadGolden("agricultural_441_2013.rtf", text));
}

// ---------------------------------------------------------------- state property

TEST_F(AgriculturalLandTest, StatePropertyMinimumUnderEveryDecree) {
  StatePropertyDocument();
  for (const int decree : {kDecree178of1994, kDecree173of2000, kDecree441of2013, kPrinciples1May2008}) {
    Document.Decree(decree);
    // The minimum of 1.00 per m2 holds whatever the decree: 0.60 is raised to 1.00. The official
    // valuation gives 60 for the same parcel under 178/1994 and 173/2000.
    EXPECT_NEAR(PriceAgriculturalLandStateProperty(Land({{{.ZC = 1, .Adjustment = -40}}}), CurrentSection()), 100, 1e-9)
        << decree;
  }
  // Adjusted even before 178/1994, and without the price list.
  Document.Decree(kDecree316of1990);
  QFile::remove(TestPath(QStringLiteral("data.045")));
  // 10 x 1.10 x 100 = 1100. The paragraph code 3 brings no meadow factor here, which would have
  // left 825.
  EXPECT_NEAR(PriceAgriculturalLandStateProperty(Land({{{.ZC = 10, .Adjustment = 10}}, 3}), CurrentSection()), 1100,
              1e-9);
}

// Only a cell without a code of the window's list is checked, against the
// area's average; no price list, no location surcharge.
TEST_F(AgriculturalLandTest, StatePropertyChecks) {
  StatePropertyDocument();
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PrumZCZem = 12.5;
    s.PrirazkaZem = 20;
  });
  TScriptedUserInterface ui;
  // The number of the cell decides, not its text: 99999 is in no price file but has number 3 and
  // passes silently, while 88888 with -1 is compared with the average of 12.5 and reported. The
  // rows have no location item, yet the area's 20 % raises no message either.
  PriceAgriculturalLandStateProperty(Land({{{.Bpej = "99999", .BpejNumber = 3, .ZC = 3},
                                            {.Bpej = "*", .BpejNumber = -1, .ZC = 12.5},
                                            {.Bpej = "88888", .BpejNumber = -1, .ZC = 7}}}),
                                     CurrentSection());
  EXPECT_EQ(Texts(ui), QStringList{Warning("7,00~Kč/m2 je chybná hodnota pro průměrnou ZC zemědělských pozemků "
                                           "(neodpovídá zvolenému k.ú. a cenovému předpisu) !")});
}

TEST_F(AgriculturalLandTest, ReportStateProperty) {
  StatePropertyDocument();
  const int position = Land({{{.Bpej = "32144", .ZC = 1, .Adjustment = -40}, {.ZC = 15.60, .Adjustment = 10}},
                             1,
                             {{2, {{"2.1", "svažitost", 10}}}}});
  Taken();
  // The first parcel is raised from 0.60 to 1.00 and gives 100; the second gives 15.60 x 1.10 x
  // 100 = 1716.
  EXPECT_DOUBLE_EQ(PriceAgriculturalLandStateProperty(position, CurrentSection()), 100 + 1716);
  const QByteArray text = Taken();
  const QString heading = QStringLiteral("Výpočet ceny zemědělského pozemku podle {G") +
                          GetLegalReferencePrefix(CurrentSection()) +
                          GetParagraphNumber(CurrentSection(), kAgriculturalLandKind) +
                          T("}. Základní cena ZC pozemku se upraví přirážkami a srážkami o další vlivy podle "
                            "přílohy č.~18 a koeficientem K{Dp}.\r");
  EXPECT_TRUE(text.contains(RenderMarkup({{heading, "\\pard\\qj\\tx600\\tx1200\\tx4000\\f0 "}})));
  EXPECT_TRUE(
      text.contains(RenderMarkup({{"pol.\tpopis\tBPEJ\tZC\t\túprava\t\tvýměra pozemku\tcena pozemku\t", kHeader},
                                  {"{Učíslo\t\t\t[Kč/m2]\t\t[%]\t\t[m2]\t[Kč]\t}", {}}})));
  // The total line starts with a line break of its own, and the note about the minimum names 1,00
  // where 540/2002 has 0,70. The tab stops of the note differ from those in the official report.
  EXPECT_TRUE(text.contains(RenderMarkup({{"\rCelkem\t{M200}\t{B1~816,00}\t", kTotal},
                                          {"", "\\pard\\tx1200\\tx4000\\f0 "},
                                          {"{H*)} byla použita minimální stanovená cena 1,00~Kč/m2\r", {}}})));
  EXPECT_EQ(text, ReadGolden("agricultural_state_property.rtf", text));
}

// ---------------------------------------------------------------- guideline value

class AgriculturalGuidelineTest : public AgriculturalLandTest {
protected:
  void SetUp() override {
    // The base has to run first: it sets the official valuation under 460/2009 and would otherwise
    // overwrite the document type and decree chosen here.
    AgriculturalLandTest::SetUp();
    Document.DocumentType(dpSmernaHodnota).Decree(kDecree419of2013);
  }
};

// The area's surcharge for every row, whatever the row's own adjustment.
TEST_F(AgriculturalGuidelineTest, AreaSurchargeForEveryRow) {
  // The surcharge comes from the territory's flags, not from the rows: + 320 % makes a factor of
  // 4.20, and the entered -40 and 10 do not enter the price.
  ChangeCurrentSection([&](TDataOddilu &s) {
    s.PriznakyKU = 0x10; // a city of over 250 thousand: + 320 %
  });
  const int position = Land({{{.ZC = 15.60, .Adjustment = -40}, {.ZC = 1, .Adjustment = 10, .Area = 33}}});
  Taken();
  // 15.60 x 4.20 x 100 and 1 x 4.20 x 33; no minimum.
  EXPECT_DOUBLE_EQ(GuidelineValueAgriculturalLand(position, CurrentSection()), 6552 + 138.6);
  const QByteArray text = Taken();
  EXPECT_TRUE(text.contains(RenderMarkup({{"12/1\torná půda\t{M10100}\t{M15,60}\t\t{M+320}\t{H *)}\t{M100}"
                                           "\t{B6~552,00}\t",
                                           {}}})));
  EXPECT_EQ(text, ReadGolden("agricultural_guideline.rtf", text));

  ChangeCurrentSection([&](TDataOddilu &s) { s.PriznakyKU = 0; });
  Taken();
  // With no flag set the factor is 1, so the same item gives 15.60 x 100 + 1 x 33. The row shows 0
  // and not its own -40.
  EXPECT_DOUBLE_EQ(GuidelineValueAgriculturalLand(position, CurrentSection()), 1560 + 33);
  // Without a surcharge the note says so, and still every row is marked.
  EXPECT_TRUE(Taken().contains(RenderMarkup({{"12/1\torná půda\t{M10100}\t{M15,60}\t\t{M0}\t{H *)}\t{M100}"
                                              "\t{B1~560,00}\t",
                                              {}}})));
}

// ---------------------------------------------------------------- dispatch

TEST(AgriculturalLandWriters, RegisteredForTheThreeDocumentTypes) {
  // Starts from an empty registry, so that a writer found afterwards can only come from the
  // registration below.
  ClearItemWriters();
  RegisterAgriculturalLandWriters();
  RegisterAgriculturalLandWriters(); // again, as every test program may
  const QStringList missing = MissingItemWriters();
  for (const char *w :
       {"PriceAgriculturalLandByDecree", "PriceAgriculturalLandStateProperty", "GuidelineValueAgriculturalLand"})
    EXPECT_FALSE(missing.contains(QString::fromLatin1(w))) << w;
  // The registry is shared by the whole test program, so it is left empty for the tests that
  // follow.
  ClearItemWriters();
}

// Each document type's dispatcher reaches its writer for kind 1017.
TEST_F(AgriculturalLandTest, DispatchedByDocumentType) {
  RegisterAgriculturalLandWriters();
  // One parcel is enough to tell the writers apart: the official valuation gives 60, the
  // state-property minimum gives 100 and the city surcharge of 320 % gives 420. A dispatcher that
  // reached the wrong writer would show by its price.
  const TParcel parcel{.ZC = 1, .Adjustment = -40};
  Document.Decree(kDecree173of2000);
  EXPECT_NEAR(ItemPriceByKind(Land({{parcel}}), kAgriculturalLandKind, CurrentSection()), 60, 1e-9);
  Document.DocumentType(dpMajetekStatu).Decree(kDecree173of2000).Regime(0);
  EXPECT_NEAR(CenaPolozkyMajetekStatu(Land({{parcel}}), kAgriculturalLandKind, CurrentSection()), 100, 1e-9);
  Document.DocumentType(dpSmernaHodnota).Decree(kDecree419of2013);
  ChangeCurrentSection([&](TDataOddilu &s) { s.PriznakyKU = 0x10; });
  EXPECT_NEAR(CenaPolozkySmerna(Land({{parcel}}), kAgriculturalLandKind, CurrentSection()), 420, 1e-9);
  ClearItemWriters();
}

// As in the state-property valuation: no price list, only a cell without a
// code of the window's list is checked against the area's average.
TEST_F(AgriculturalGuidelineTest, ChecksOnlyTheAveragePrice) {
  // The first row differs from this average and its code is in no price file, but its cell number
  // is 2, so it stays silent. Only the "*" row with 9.50 is reported.
  ChangeCurrentSection([&](TDataOddilu &s) { s.PrumZCZem = 12.5; });
  TScriptedUserInterface ui;
  GuidelineValueAgriculturalLand(
      Land({{{.Bpej = "99999", .BpejNumber = 2, .ZC = 3}, {.Bpej = "*", .BpejNumber = -1, .ZC = 9.5}}}),
      CurrentSection());
  EXPECT_EQ(Texts(ui), QStringList{Warning("9,50~Kč/m2 je chybná hodnota pro průměrnou ZC zemědělských pozemků "
                                           "(neodpovídá zvolenému k.ú. a cenovému předpisu) !")});
}

// The price file, the minimum, the checks of the area and the texts follow
// the section handed to the writer, whatever section is loaded.
TEST_F(AgriculturalLandTest, TheSectionHandedToTheWriterDecidesNotTheLoadedOne) {
  using TWriter = double (*)(int, const TDataOddilu &);
  const struct {
    const char *What;
    int DocumentType;
    int Decree;
    int AreaFlags;
    TWriter Writer;
  } cases[] = {
      {"540/2002", dpUredni, kDecree540of2002, 0, PriceAgriculturalLandByDecree},
      {"441/2013", dpUredni, kDecree441of2013, 0, PriceAgriculturalLandByDecree},
      {"state property", dpMajetekStatu, kPrinciples1May2008, 0, PriceAgriculturalLandStateProperty},
      {"guideline value of a city", dpSmernaHodnota, kDecree419of2013, 0x10, GuidelineValueAgriculturalLand},
  };
  for (const auto &c : cases) {
    // Names the case in failures raised inside the shared helper. An ASSERT there leaves only the
    // helper, so the remaining cases still run.
    SCOPED_TRACE(c.What);
    TScriptedUserInterface ui;
    Document.DocumentType(c.DocumentType);
    Document.Decree(c.Decree);
    ChangeCurrentSection([&](TDataOddilu &s) {
      s.PriznakyKU = c.AreaFlags;
      s.PrumZCZem = 2;
      s.PrirazkaZem = 0;
    });
    // The parcels are chosen so that the settings show in the result. Under 540/2002 they cost 70
    // + 2 x 1.10 x 33 = 142.60, while 316/1990, the decree of the unlike section, leaves the
    // adjustments out and gives 100 + 66 = 166. The "*" row matches the average of 2 set above.
    const int item = Land({{{.ZC = 1, .Adjustment = -40}, {.Bpej = "*", .ZC = 2, .Adjustment = 10, .Area = 33}}});
    ExpectPricedByTheSectionHanded(c.Writer, item);
  }
}
