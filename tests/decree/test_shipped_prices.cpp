// The soil-unit and forest site-type price files the program ships, read
// through the program's readers: their record counts, the first, last and
// some middle rows as the decrees print them, and the periods each file
// serves.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TestProgramFolder.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

class ShippedPricesTest : public ::testing::Test {
protected:
  void SetUp() override {
    RemoveDataFiles();
    for (const char *name : {"data.016", "data.055", "data.056", "data.065", "data.066", "data.075"})
      ASSERT_TRUE(CopyShippedDataFile(QString::fromLatin1(name))) << name;
  }
  void TearDown() override { RemoveDataFiles(); }
  TDocumentState Document;
};

// A code as typed, the code the lookup gives back and the price in the
// decree.
struct TSoilCase {
  const char *Code;
  const char *Found;
  double Price;
};

// 3/2008 annex 22 as it reads from 1.1.2009: its first and last rows, the
// first row of a later page, a cell printed without its bold marks
// ("330544,94") and the seven prices that 456/2008 item 72 put right.
const std::vector<TSoilCase> k2009Prices = {
    {"00100", "00100", 14.62}, {"100", "00100", 14.62},  {"00110", "00110", 13.02}, {"97889", "97889", 1.00},
    {"13054", "13054", 2.52},  {"33054", "33054", 4.94}, {"10100", "10100", 12.70}, {"45111", "45111", 3.37},
    {"45113", "45113", 2.60},  {"45141", "45141", 2.70}, {"45151", "45151", 2.89},  {"45201", "45201", 4.23},
    {"45211", "45211", 3.44},  {"71100", "71100", 8.60}, {"94078", "94078", 1.01},
};

// Each case as LookupSoilUnitPrice gives it from the file File under each of
// the decrees, of either document type that reads it.
void ExpectSoilPrices(TDocumentState &Document, std::initializer_list<int> Decrees, const char *File,
                      const std::vector<TSoilCase> &Cases) {
  for (int decree : Decrees)
    for (int type : {dpUredni, dpMajetekStatu}) {
      Document.Decree(decree).DocumentType(type);
      ASSERT_EQ(SoilUnitPriceFileName(CurrentSection(), false), QString::fromLatin1(File)) << decree;
      for (const TSoilCase &c : Cases) {
        QString code = QString::fromLatin1(c.Code);
        double price = -1;
        LookupSoilUnitPrice(code, price, false);
        EXPECT_EQ(code, QString::fromLatin1(c.Found)) << decree << " " << c.Code;
        EXPECT_DOUBLE_EQ(price, c.Price) << decree << " " << c.Code;
      }
    }
}

TEST_F(ShippedPricesTest, SoilUnitPricesOf3of2008FromItsAmendmentOn) {
  ExpectSoilPrices(Document,
                   {kDecree456of2008, kDecree460of2009, kDecree364of2010, kDecree387of2011, kDecree450of2012,
                    kPrinciples30Jan2009, kPrinciples1Jan2010},
                   "data.065", k2009Prices);
}

// Before 456/2008 the seven prices stood one row off; the rest is the same.
TEST_F(ShippedPricesTest, SoilUnitPricesOf3of2008BeforeItsAmendment) {
  ExpectSoilPrices(Document, {kDecree3of2008, kPrinciples14Feb2008, kPrinciples1May2008}, "data.055",
                   {{"45111", "45111", 3.65},
                    {"45113", "45113", 3.37},
                    {"45141", "45141", 2.60},
                    {"45151", "45151", 2.70},
                    {"45201", "45201", 2.89},
                    {"45211", "45211", 4.23},
                    {"71100", "71100", 7.60},
                    {"00100", "00100", 14.62},
                    {"97889", "97889", 1.00},
                    {"33054", "33054", 4.94}});
}

// Both files hold the 2 199 rows of the annex, ascending, five digits each.
TEST_F(ShippedPricesTest, SoilUnitFilesHoldEveryRowOfTheAnnexInCodeOrder) {
  for (const char *name : {"data.055", "data.065"}) {
    TStringList list;
    LoadCodeValueListFile(list, QString::fromLatin1(name));
    ASSERT_EQ(list.Count(), 2199) << name;
    EXPECT_EQ(list.Strings(0), QStringLiteral("00100")) << name;
    EXPECT_EQ(list.Objects(0), 1462) << name;
    EXPECT_EQ(list.Strings(2198), QStringLiteral("97889")) << name;
    for (int i = 1; i < list.Count(); ++i) {
      EXPECT_LT(list.Strings(i - 1), list.Strings(i)) << name << " " << i;
      EXPECT_EQ(list.Strings(i).size(), 5) << name << " " << i;
      EXPECT_GT(list.Objects(i), 0) << name << " " << i;
    }
  }
}

// A code the annex does not list leaves code and price as they were.
TEST_F(ShippedPricesTest, ACodeTheAnnexDoesNotListLeavesThePriceAlone) {
  Document.Decree(kDecree387of2011).DocumentType(dpUredni);
  for (const char *typed : {"99999", "00101", "BPEJ"}) {
    QString code = QString::fromLatin1(typed);
    double price = 7.5;
    LookupSoilUnitPrice(code, price, false);
    EXPECT_EQ(code, QString::fromLatin1(typed));
    EXPECT_DOUBLE_EQ(price, 7.5);
  }
}

// The periods whose wording is not at hand have no file: the price stops
// naming the file instead of taking a neighbouring period's prices.
TEST_F(ShippedPricesTest, PeriodsWithoutAWordingAtHandHaveNoFile) {
  const struct {
    int Decree;
    const char *File;
  } cases[] = {
      {kDecree182of1988, "data.045"}, {kDecree393of1991, "data.035"}, {kDecree611of1992, "data.035"},
      {kDecree178of1994, "data.015"}, {kDecree279of1997, "data.005"}, {kDecree338of2001, "data.025"},
      {kDecree540of2002, "data.025"},
  };
  for (const auto &c : cases) {
    Document.Decree(c.Decree).DocumentType(dpUredni);
    QString code = QStringLiteral("00100");
    double price = 0;
    EXPECT_EQ(RaisedMessage([&] { LookupSoilUnitPrice(code, price, false); }),
              QStringLiteral("Chyba při čtení souboru \"%1\"").arg(QString::fromLatin1(c.File)))
        << c.Decree;
  }
}

// 419/2013 annex 3 as the guideline value prices with it: its first and last
// rows ("0010016,77", "978891,15"), a row printed with blanks ("06811 1,47"),
// the row after a pair of empty cells ("--039691,16") and a row the list
// lacks (03959, which only 441/2013's later wording has).
TEST_F(ShippedPricesTest, SoilUnitPricesOfTheGuidelineValue) {
  Document.Decree(kDecree419of2013).DocumentType(dpSmernaHodnota);
  ASSERT_EQ(SoilUnitPriceFileName(CurrentSection(), false), QStringLiteral("data.075"));
  const std::vector<TSoilCase> cases = {
      {"00100", "00100", 16.77}, {"97889", "97889", 1.15}, {"06811", "06811", 1.47},
      {"03969", "03969", 1.16},  {"10501", "10501", 7.82}, {"03959", "03959", -1},
  };
  for (const TSoilCase &c : cases) {
    QString code = QString::fromLatin1(c.Code);
    double price = -1;
    LookupSoilUnitPrice(code, price, false);
    EXPECT_EQ(code, QString::fromLatin1(c.Found)) << c.Code;
    EXPECT_DOUBLE_EQ(price, c.Price) << c.Code;
  }
  TStringList list;
  LoadCodeValueListFile(list, SoilUnitPriceFileName(CurrentSection(), false));
  EXPECT_EQ(list.Count(), 2172);
}

// 441/2013 to 53/2016 name the guideline's file for their own annex 4, whose
// wording of those years no text at hand gives: the list is refused with a
// message that says so, and a price that needs it stops there.
TEST_F(ShippedPricesTest, TheOfficialValuationFrom441of2013RefusesTheGuidelineList) {
  const QString notice = QStringLiteral("Ceny BPEJ podle přílohy č.\u00a04 vyhlášky č.\u00a0441/2013 Sb. nejsou v "
                                        "programu k dispozici (soubor data.075 obsahuje ceny pro směrnou hodnotu "
                                        "podle přílohy č.\u00a03 vyhlášky č.\u00a0419/2013 Sb.)");
  for (int decree : {kDecree441of2013, kDecree199of2014, kDecree345of2015, kDecree53of2016})
    for (int type : {dpUredni, dpMajetekStatu}) {
      Document.Decree(decree).DocumentType(type);
      QString code = QStringLiteral("00100");
      double price = 0;
      EXPECT_EQ(RaisedMessage([&] { LookupSoilUnitPrice(code, price, false); }), notice) << decree;
      EXPECT_EQ(ReadDataFileOrNotice([] { ReadableSoilUnitPriceFile(CurrentSection(), false); }), notice) << decree;
      EXPECT_DOUBLE_EQ(price, 0) << decree;
    }
}

// ---------------------------------------------------------------- forest site types

struct TForestCase {
  const char *Code;
  int Index;
  double Price;
};

// Each case as FindForestSiteTypePrice gives it under the decree in force;
// an index below -1 asks only that the code is found.
void ExpectForestPrices(const std::vector<TForestCase> &Cases, int Decree) {
  for (const TForestCase &c : Cases) {
    double price = -1;
    int index = -3;
    FindForestSiteTypePrice(CurrentSection(), QString::fromLatin1(c.Code), price, index);
    EXPECT_DOUBLE_EQ(price, c.Price) << Decree << " " << c.Code;
    if (c.Index >= -1) {
      EXPECT_EQ(index, c.Index) << Decree << " " << c.Code;
    } else {
      EXPECT_GE(index, 0) << Decree << " " << c.Code;
    }
  }
}

// 3/2008 annex 24: 25 categories by 10 zones less the cells marked "-".
TEST_F(ShippedPricesTest, ForestSiteTypePricesOf3of2008) {
  for (int decree : {kDecree3of2008, kDecree456of2008, kDecree387of2011, kDecree450of2012, kPrinciples1Jan2010}) {
    Document.Decree(decree).DocumentType(dpUredni);
    ASSERT_EQ(ForestSiteTypeFileName(CurrentSection()), QStringLiteral("data.056")) << decree;
    ExpectForestPrices({{"0X", 0, 1.08},
                        {"0Z", 1, 1.54},
                        {"0R", 12, 1.76},
                        {"1X", 13, 1.16},
                        {"5K", -2, 4.24},
                        {"3F", -2, 6.26},
                        {"5D", -2, 8.86},
                        {"9Z", -2, 1.09},
                        {"9R", 179, 1.09},
                        {"8V", -2, 2.93}},
                       decree);
  }
  EXPECT_EQ(ForestSiteTypeList(CurrentSection()).Count(), 180);
}

// A cell marked "-" has no record: the code is not found.
TEST_F(ShippedPricesTest, AForestSiteTypeWithoutAPriceIsNotFound) {
  Document.Decree(kDecree387of2011).DocumentType(dpUredni);
  for (const char *code : {"0I", "9X", "1Y", "5X", "x"}) {
    double price = 2.5;
    int index = 0;
    FindForestSiteTypePrice(CurrentSection(), QString::fromLatin1(code), price, index);
    EXPECT_EQ(index, -1) << code;
    EXPECT_DOUBLE_EQ(price, 2.5) << code;
  }
}

// 178/1994 before 295/1995: the three prices item 64 replaced are the old
// ones and the eight codes it added are not there.
TEST_F(ShippedPricesTest, ForestSiteTypePricesOf178of1994BeforeItsAmendment) {
  Document.Decree(kDecree178of1994).DocumentType(dpUredni);
  ASSERT_EQ(ForestSiteTypeFileName(CurrentSection()), QStringLiteral("data.016"));
  ExpectForestPrices({{"8S", -2, 5.65},
                      {"1O", -2, 1.04},
                      {"1P", -2, 3.40},
                      {"9Z", -2, 0.39},
                      {"0X", 0, 0.32},
                      {"6V", -2, 5.28},
                      {"5H", -2, 4.76},
                      {"2C", -2, 0.74},
                      {"0C", -2, 1.14}},
                     kDecree178of1994);
  for (const char *added : {"7D", "5L", "3T", "2P", "2G", "0Y", "0Q", "0P"}) {
    double price = 0;
    int index = 0;
    FindForestSiteTypePrice(CurrentSection(), QString::fromLatin1(added), price, index);
    EXPECT_EQ(index, -1) << added;
  }
  EXPECT_EQ(ForestSiteTypeList(CurrentSection()).Count(), 169);
}

// Every record is a two-character code, zone digit and category letter, by
// zone, at a price above zero.
TEST_F(ShippedPricesTest, ForestSiteTypeCodesAreZoneAndCategoryByZone) {
  for (int decree : {kDecree178of1994, kDecree3of2008}) {
    Document.Decree(decree).DocumentType(dpUredni);
    const TStringList list = ForestSiteTypeList(CurrentSection());
    for (int i = 0; i < list.Count(); ++i) {
      const QString code = list.Strings(i);
      ASSERT_EQ(code.size(), 2) << decree << " " << i;
      EXPECT_TRUE(code.at(0).isDigit() && code.at(1).isUpper()) << code.toStdString();
      if (i > 0) {
        EXPECT_LE(list.Strings(i - 1).at(0), code.at(0)) << code.toStdString();
      }
      EXPECT_GT(list.Objects(i), 0) << code.toStdString();
    }
  }
}

// 441/2013 annex 6, which is 419/2013 annex 5 cell for cell: under 441/2013
// and its amendments and for the guideline value. The cells printed "0,00"
// (1Y, 9M), where 3/2008 prints "-", set no price and are not found.
TEST_F(ShippedPricesTest, ForestSiteTypePricesOf441of2013AndTheGuidelineValue) {
  const std::pair<int, int> documents[] = {{kDecree441of2013, dpUredni},
                                           {kDecree53of2016, dpUredni},
                                           {kDecree199of2014, dpMajetekStatu},
                                           {kDecree419of2013, dpSmernaHodnota}};
  for (const auto &[decree, type] : documents) {
    Document.Decree(decree).DocumentType(type);
    ASSERT_EQ(ForestSiteTypeFileName(CurrentSection()), QStringLiteral("data.066")) << decree;
    ExpectForestPrices({{"0X", 0, 1.24},
                        {"0Z", 1, 1.77},
                        {"1X", 13, 1.33},
                        {"5K", -2, 4.86},
                        {"5D", -2, 10.16},
                        {"3J", -2, 5.40},
                        {"9R", 179, 1.25},
                        {"1Y", -1, -1},
                        {"9M", -1, -1},
                        {"0I", -1, -1}},
                       decree);
    EXPECT_EQ(ForestSiteTypeList(CurrentSection()).Count(), 180);
  }
}

// Under 295/1995 the forest file is "data.006", which is not shipped: the
// lookup names it.
TEST_F(ShippedPricesTest, ForestSiteTypesOf295of1995NameTheirMissingFile) {
  double price = 0;
  int index = 0;
  Document.Decree(kDecree295of1995).DocumentType(dpUredni);
  EXPECT_EQ(RaisedMessage([&] { FindForestSiteTypePrice(CurrentSection(), QStringLiteral("5K"), price, index); }),
            QStringLiteral("Chyba při čtení souboru \"data.006\""));
}

} // namespace
