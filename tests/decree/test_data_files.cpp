// The decree data files of the program folder: their names by decree, the
// Kp, Ki, soil-unit, code/value, forest site-type, catalogue and outdoor
// structure files read from small fixtures written in each format, what a
// missing, short or foreign file does, and the checksum of a file.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uKontrolniSoucet.h"
#include "storage/engine/unCodePage.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unSeznamy.h"
#include "tests/decree/DecreeWarnings.h"
#include "tests/support/DataFile.h"
#include "tests/support/DocumentState.h"
#include "tests/support/RaisedMessage.h"
#include "tests/support/TestProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

// The literals here are UTF-8 bytes in char arrays, so names such as "Kolín" go through this
// conversion before they are compared with a QString. An empty literal compares equal to a default
// QString, which is why "" can stand for "no file name" in the tables below.
QString U(const char *text) { return QString::fromUtf8(text); }

// The number is the area's Kp 1. The tests expect each further Kp to be 0.01 higher, so a value
// tells both its area and its position: Kolín has Kp 1 = 0.90, Kp 2 = 0.91 and Kp 13 = 0.9 + 12 /
// 100 = 1.02.
const std::vector<TKpArea> kAreas = {{"Praha", 1.2}, {"Kolín", 0.9}, {"Beroun do 2 000 obyvatel", 0.7}};

// Shared by the tests that need a current section. A test sets the decree and document type
// through Document, saves a fixture under the name which that decree reads, and then calls the
// reader. The name and the decree must agree, otherwise the reader looks for another file and the
// test sees a read failure.
class DataFilesTest : public ::testing::Test {
protected:
  TDocumentState Document;
  TDecreeWarnings Collected;
  // Bound to a member of Collected, so it has to stay declared after it: members are initialised
  // in the order of declaration.
  QStringList &Warnings = Collected.Messages;
};

// The text a reader raises for a file that is missing or damaged. With "" it gives the message
// with nothing between the quotes, which is what the tests expect where the decree or document
// type has no file name.
QString ReadFailure(const char *Name) { return QStringLiteral("Chyba při čtení souboru \"%1\"").arg(U(Name)); }

// ---------------------------------------------------------------- file names by decree

struct TNamesCase {
  // An empty string in the columns below means that the name function returns no name for this
  // decree.
  int Decree;
  const char *Kp;
  const char *Ki;
  const char *Soil; // document type 1, without the annex-16 flag
  const char *Catalogue;
};

// Several decrees share a file, so a fixture saved for one also serves another: 617/2006 and
// 76/2007 differ in Kp (data.077 and data.087) but both read Ki from data.078. The last three rows
// are ids for which no name is given in any of the four columns.
const TNamesCase kNames[] = {
    {kDecree182of1988, "", "", "data.045", ""},
    {kDecree40of1991, "", "", "data.045", ""},
    {kDecree393of1991, "", "", "data.035", ""},
    {kDecree611of1992, "", "", "data.035", ""},
    {kDecree178of1994, "", "", "data.015", ""},
    {kDecree295of1995, "", "", "data.005", ""},
    {kDecree279of1997, "data.007", "data.008", "data.005", "data.003"},
    {kDecree127of1999, "data.017", "data.018", "data.005", "data.003"},
    {kDecree173of2000, "data.027", "data.028", "data.005", "data.003"},
    {kDecree338of2001, "data.037", "data.038", "data.025", "data.003"},
    {kDecree325of2002, "data.037", "data.038", "data.025", "data.003"},
    {kDecree540of2002, "data.047", "data.048", "data.025", "data.003"},
    {kDecree452of2003, "data.057", "data.058", "data.025", "data.003"},
    {kDecree640of2004, "data.067", "data.068", "data.025", "data.003"},
    {kDecree617of2006, "data.077", "data.078", "data.025", "data.003"},
    {kDecree76of2007, "data.087", "data.078", "data.025", "data.003"},
    {kDecree3of2008, "data.097", "data.088", "data.055", "data.003"},
    {kDecree456of2008, "data.0A7", "data.098", "data.065", "data.013"},
    {kDecree460of2009, "data.0B7", "data.0A8", "data.065", "data.013"},
    {kDecree364of2010, "data.0C7", "data.0B8", "data.065", "data.023"},
    {kDecree387of2011, "data.0D7", "data.0C8", "data.065", "data.023"},
    {kDecree450of2012, "data.0E7", "data.0D8", "data.065", "data.023"},
    {kDecree441of2013, "data.0E7", "data.0E8", "data.075", "data.023"},
    {kDecree199of2014, "data.0E7", "data.0F8", "data.075", "data.023"},
    {kDecree345of2015, "data.0E7", "data.0G8", "data.075", "data.023"},
    {kDecree53of2016, "data.0E7", "data.0G8", "data.075", "data.023"},
    {kPrinciples14Feb2008, "data.997", "data.088", "data.055", "data.003"},
    {kPrinciples1May2008, "data.997", "data.088", "data.055", "data.003"},
    {kPrinciples30Jan2009, "data.0A7", "data.098", "data.065", "data.003"},
    {kPrinciples1Jan2010, "data.0B7", "data.0A8", "data.065", "data.003"},
    {0, "", "", "", ""},
    {20130442, "", "", "", ""},
    {kProcedures1Apr2010, "", "", "", ""},
};

// Runs the four name functions over the table. Kp, Ki and catalogue names are compared under
// dpUredni; the soil-unit name is compared again under dpMajetekStatu, where the same file is
// expected, and there also with the annex-16 flag set.
TEST_F(DataFilesTest, FileNamesFollowTheDecreeInForce) {
  for (const TNamesCase &c : kNames) {
    Document.Decree(c.Decree).DocumentType(dpUredni);
    EXPECT_EQ(KpDataFileName(CurrentSection()), U(c.Kp)) << c.Decree;
    EXPECT_EQ(KiDataFileName(CurrentSection()), U(c.Ki)) << c.Decree;
    EXPECT_EQ(SoilUnitPriceFileName(CurrentSection(), false), U(c.Soil)) << c.Decree;
    EXPECT_EQ(EngineeringStructureFileName(CurrentSection()), U(c.Catalogue)) << c.Decree;
    Document.DocumentType(dpMajetekStatu);
    EXPECT_EQ(SoilUnitPriceFileName(CurrentSection(), false), U(c.Soil)) << c.Decree;
    // Only 178/1994 has a file of its own for the prices of annex 16.
    EXPECT_EQ(SoilUnitPriceFileName(CurrentSection(), true), c.Decree == kDecree178of1994 ? U("data.005") : U(c.Soil))
        << c.Decree;
  }
}

// The decrees are chosen so that the document type can be seen to win: by the table above 295/1995
// reads data.005 and 3/2008 reads data.055, yet the guideline value expects data.075 for both.
TEST_F(DataFilesTest, SoilUnitFileDependsOnTheDocumentTypeFirst) {
  // Document types without a soil-unit file. They give an empty name even with the annex-16 flag
  // set.
  const int types[] = {dpNedefinovany, dpSkodaNaLese, dpTrzni, dpMakler};
  for (int decree : {kDecree295of1995, kDecree3of2008, kDecree53of2016}) {
    Document.Decree(decree).DocumentType(dpSmernaHodnota);
    EXPECT_EQ(SoilUnitPriceFileName(CurrentSection(), false), QStringLiteral("data.075")) << decree;
    for (int type : types) {
      Document.DocumentType(type);
      EXPECT_EQ(SoilUnitPriceFileName(CurrentSection(), true), QString()) << decree << " " << type;
    }
  }
}

// ---------------------------------------------------------------- Kp

TEST_F(DataFilesTest, SaleabilityCoefficientsComeFromTheAreaOfTheFile) {
  Document.Decree(kDecree460of2009);
  // data.0B7 is the Kp file of 460/2009 in kNames; under another name the load below would fail.
  KpFile(kAreas).Save(QStringLiteral("data.0B7"));
  struct TCase {
    int Index;
    const char *Name;
    double First;
  };
  // The index is the area's position in the file, counted from 0. A negative index, here -3, is
  // expected to give the first area just as 0 does, while an index past the end fails, as the next
  // test shows.
  for (const TCase &c : {TCase{1, "Kolín", 0.9}, TCase{0, "Praha", 1.2}, TCase{-3, "Praha", 1.2},
                         TCase{2, "Beroun do 2 000 obyvatel", 0.7}}) {
    LoadSaleabilityCoefficients(c.Index);
    EXPECT_EQ(KpAreaName, U(c.Name)) << c.Index;
    // k counts from 0 and Kp numbers from 1, so KpValues[k] holds Kp k + 1. For Kolín the last one
    // compared is KpValues[12], which is 0.9 + 0.12 = 1.02.
    for (int k = 0; k < kKpValueCount; ++k)
      EXPECT_DOUBLE_EQ(KpValues[k], c.First + k / 100.0) << c.Index << " Kp " << k + 1;
  }
}

// A well-formed file that lacks the requested area is told apart from a damaged one: the message
// speaks of the Kp values and does not name the file. The file has areas 0 to 2, so 3 is the first
// index past the end.
TEST_F(DataFilesTest, AKpAreaTheFileDoesNotHoldFailsWithItsOwnMessage) {
  Document.Decree(kDecree3of2008);
  KpFile(kAreas).Save(QStringLiteral("data.097"));
  // Set beforehand to show that the failed load leaves the area name as it was, while the thirteen
  // values are set to 1.
  KpAreaName = QStringLiteral("Praha");
  EXPECT_EQ(RaisedMessage([] { LoadSaleabilityCoefficients(3); }),
            U("Nelze nalézt hodnoty Kp ! Kontaktujte výrobce programu !"));
  EXPECT_EQ(KpAreaName, QStringLiteral("Praha"));
  for (double kp : KpValues)
    EXPECT_EQ(kp, 1.0);
}

// A file cut anywhere, a foreign file and a missing one: the read fails with
// the file named and no area value is left behind.
TEST_F(DataFilesTest, ADamagedOrMissingKpFileNamesTheFileAndLeavesKpAtOne) {
  Document.Decree(kDecree460of2009);
  // Kept whole; the loop below cuts a fresh copy each time, so one cut does not shorten the file
  // for the next.
  const TDataFile whole = KpFile(kAreas);
  std::vector<TDataFile> damaged;
  // From an empty file to one that lacks just its last byte. In the last case the first areas are
  // complete, yet the load must still fail, so the reader has to go through the whole file before
  // it accepts an area.
  for (qsizetype cut : {qsizetype(0), qsizetype(2), qsizetype(5), qsizetype(30), whole.Size() - 1})
    damaged.push_back(TDataFile(whole).CutTo(cut));
  // A header that reads well but announces a negative number of areas; it must fail as a read
  // error and not pass as an empty list.
  damaged.push_back(TDataFile().String(QStringLiteral("Kp")).Int32(-1));
  damaged.push_back(TDataFile().Raw(QByteArray("<html><body>not found</body></html>")));
  for (const TDataFile &file : damaged) {
    file.Save(QStringLiteral("data.0B7"));
    // Neither 0.5 nor the name is what a failed load should produce by itself, so the checks below
    // can tell what the load did: the values must go back to 1 and the name must stay "...".
    KpValues.fill(0.5);
    KpAreaName = QStringLiteral("...");
    EXPECT_EQ(RaisedMessage([] { LoadSaleabilityCoefficients(2); }), ReadFailure("data.0B7")) << file.Size();
    // Area 0 stands at the start of the file, before most of the damage, and must be refused as
    // well. The type is checked here because RaisedMessage compares just the text.
    EXPECT_THROW(LoadSaleabilityCoefficients(0), EFileException);
    EXPECT_EQ(KpAreaName, QStringLiteral("..."));
    for (double kp : KpValues)
      EXPECT_EQ(kp, 1.0);
  }
  // Asserted, because the two checks that follow mean something only if the file was there and is
  // now gone.
  ASSERT_TRUE(QFile::remove(TestPath(QStringLiteral("data.0B7"))));
  EXPECT_EQ(RaisedMessage([] { LoadSaleabilityCoefficients(0); }), ReadFailure("data.0B7"));
  EXPECT_EQ(RaisedMessage([] { SaleabilityAreaNames(); }), ReadFailure("data.0B7"));
}

// A section under a Kp decree opens without its Kp file; a price that needs
// Kp then stops with the line that names the file instead of using 1.
TEST_F(DataFilesTest, ASectionLoadsWithoutItsKpFileButNoKpIsGiven) {
  Document.Decree(kDecree460of2009);
  // The result is ignored: the file need not exist, it just must not be there when the section
  // loads.
  QFile::remove(TestPath(QStringLiteral("data.0B7")));
  // Unlike LoadSaleabilityCoefficients, the load for a section does not raise. It keeps the
  // failure, which SaleabilityFailure returns and SaleabilityCoefficient raises once a price asks
  // for a Kp.
  EXPECT_NO_THROW(LoadSaleabilityCoefficientsOfSection(1));
  // The file name, what the file holds, and the program folder with the separators of the
  // platform. TestPath of an empty name gives the folder itself.
  const QString missing = QStringLiteral("Chybí soubor data.0B7 (koeficienty prodejnosti Kp) – patří do složky "
                                         "programu ") +
                          QDir::toNativeSeparators(TestPath(QString()));
  EXPECT_EQ(SaleabilityFailure(), missing);
  EXPECT_EQ(RaisedMessage([] { SaleabilityCoefficient(1); }), missing);
  KpFile(kAreas).Save(QStringLiteral("data.0B7"));
  // A second load after the file has appeared clears the kept failure. SaleabilityCoefficient
  // counts from 1, so 1 gives Kolín's 0.9 and 13 gives 0.9 + 0.12 = 1.02.
  LoadSaleabilityCoefficientsOfSection(1);
  EXPECT_DOUBLE_EQ(SaleabilityCoefficient(1), 0.9);
  EXPECT_DOUBLE_EQ(SaleabilityCoefficient(13), 1.02);
  // Region 7 is past the three areas. The section still loads, and the failure comes out at the
  // first Kp asked for, now with the message for a missing area.
  LoadSaleabilityCoefficientsOfSection(7);
  EXPECT_EQ(RaisedMessage([] { SaleabilityCoefficient(1); }),
            U("Nelze nalézt hodnoty Kp ! Kontaktujte výrobce programu !"));
  // Under 441/2013 Kp is 1 with no file saved and with a region that no file holds, although
  // kNames gives this decree a Kp file name. A name alone therefore does not mean that Kp is read.
  // The failure left by the load before is gone too.
  Document.Decree(kDecree441of2013);
  LoadSaleabilityCoefficientsOfSection(7);
  EXPECT_EQ(SaleabilityCoefficient(5), 1.0);
}

// An item of another section than the loaded one is priced with the Kp
// area of its own section: its decree's file and its region, read without
// touching the loaded section's Kp; a failure is returned, not raised.
TEST_F(DataFilesTest, TheKpAreaOfASectionComesFromItsOwnFileAndRegion) {
  // The two files have different areas and values, so a result shows which file it came from:
  // region 1 is Kolín with 0.9 in data.0B7 and Tábor with 0.8 in data.097. data.067, which
  // 640/2004 reads, is kept missing on purpose.
  KpFile(kAreas).Save(QStringLiteral("data.0B7"));
  KpFile({{"Brno", 1.1}, {"Tábor", 0.8}}).Save(QStringLiteral("data.097"));
  QFile::remove(TestPath(QStringLiteral("data.067")));
  Document.Decree(kDecree460of2009);
  // Loads region 1 of 460/2009 as the current section. Its Kp are global state, and the loop below
  // checks after each case that they are still Kolín's.
  ChangeCurrentSection([&](TDataOddilu &s) { s.ObecIndex = 1; });
  LoadSaleabilityCoefficientsOfSection(CurrentSection().ObecIndex);
  ASSERT_EQ(KpAreaName, U("Kolín"));
  const QString missing067 = QStringLiteral("Chybí soubor data.067 (koeficienty prodejnosti Kp) – patří do složky "
                                            "programu ") +
                             QDir::toNativeSeparators(TestPath(QString()));
  // The reason given when the file is there but the region is not in it, as for region 5 in the
  // two areas of data.097.
  const QString noArea = U("Nelze nalézt hodnoty Kp ! Kontaktujte výrobce programu !");
  const struct {
    int Decree;
    int Region;
    // The rows that end with no Kp of their own, whether by a failure or because the decree uses
    // none, still expect "Kolín", the name loaded above, together with values of 1. A caller must
    // look at Failure and not at the name to know whether the area was found.
    const char *Name;
    double First; // Kp 1; 0 where every Kp is 1
    // Empty where the area was found and also where the decree needs no Kp, as for 441/2013.
    QString Failure;
  } cases[] = {
      {kDecree460of2009, 1, "Kolín", 0.9, QString()}, {kDecree460of2009, 2, "Beroun do 2 000 obyvatel", 0.7, QString()},
      {kDecree3of2008, 1, "Tábor", 0.8, QString()},   {kDecree3of2008, 0, "Brno", 1.1, QString()},
      {kDecree640of2004, 1, "Kolín", 0, missing067},  {kDecree3of2008, 5, "Kolín", 0, noArea},
      {kDecree441of2013, 2, "Kolín", 0, QString()},
  };
  for (const auto &c : cases) {
    // A changed copy, so the current section keeps its decree and region while another section is
    // priced.
    TDataOddilu section = CurrentSection();
    section.Vyhlaska = c.Decree;
    section.ObecIndex = c.Region;
    // Returns name, values and failure together instead of writing the loaded Kp, which is what
    // lets items of several sections be priced side by side.
    const TSaleabilityArea area = SaleabilityAreaOf(section);
    EXPECT_EQ(area.Name, U(c.Name)) << c.Decree << " " << c.Region;
    EXPECT_EQ(area.Failure, c.Failure) << c.Decree << " " << c.Region;
    // Tábor's Kp 3, for example, is 0.8 + 2 / 100 = 0.82. A First of 0 marks the rows in which all
    // thirteen values must be 1.
    for (int k = 0; k < kKpValueCount; ++k)
      EXPECT_DOUBLE_EQ(area.Values[k], c.First == 0 ? 1.0 : c.First + k / 100.0) << c.Decree << " Kp " << k + 1;
    // Raises the section's own failure if there is one, and otherwise the general message that Kp
    // has not been entered. The second case covers an area that was read well but whose Kp is
    // blank where it is used.
    EXPECT_EQ(RaisedMessage([&] { RaiseBlankKp(section); }),
              c.Failure.isEmpty() ? U("Koeficient prodejnosti Kp není zadán !") : c.Failure)
        << c.Decree << " " << c.Region;
    // The loaded section keeps its own.
    EXPECT_EQ(KpAreaName, U("Kolín"));
    EXPECT_DOUBLE_EQ(SaleabilityCoefficient(1), 0.9);
    EXPECT_TRUE(SaleabilityFailure().isEmpty());
  }
}

// The order matters because a section stores its area as a position: the name at position 1 in
// this list is the area that index 1 loads.
TEST_F(DataFilesTest, KpAreasAreListedInFileOrderOrAsNoAreaWithoutKp) {
  Document.Decree(kDecree617of2006);
  KpFile(kAreas).Save(QStringLiteral("data.077"));
  EXPECT_EQ(SaleabilityAreaNames(), QStringList({U("Praha"), U("Kolín"), U("Beroun do 2 000 obyvatel")}));
  // 76/2007 reads a Kp file of its own, which is missing here.
  Document.Decree(kDecree76of2007);
  EXPECT_EQ(RaisedMessage([] { SaleabilityAreaNames(); }), ReadFailure("data.087"));
  // These decrees give the single entry "..." and need no file. For 441/2013 and 53/2016 this
  // holds although kNames lists data.0E7 for them, and this test does not save that file.
  for (int decree : {kDecree295of1995, kDecree441of2013, kDecree53of2016}) {
    Document.Decree(decree);
    EXPECT_EQ(SaleabilityAreaNames(), QStringList{QStringLiteral("...")}) << decree;
  }
}

// The match between an area of the Kp file and a municipality. Letter case is ignored, the number
// must be equal, and the two population limits may differ by one.
TEST(SaleabilityArea, FitsByNameNumberAndPopulationWithinOne) {
  struct TCase {
    TPopulationBand Area;
    TPopulationBand Municipality;
    bool Fits;
  };
  // The tolerance is one and applies to each limit by itself: 2001 against 2000 fits, while 10000
  // against 10002 does not, even with equal lower limits. Neighbouring bands, up to 2000 and from
  // 2001, must not match although their touching limits are one apart.
  const TCase cases[] = {
      {{U("Kolín"), 0, 0, 0}, {U("Kolín"), 0, 0, 0}, true},
      {{U("KOLÍN"), 0, 0, 0}, {U("Kolín"), 0, 0, 0}, true},
      {{U("Praha"), 5, 0, 0}, {U("Praha"), 5, 0, 0}, true},
      {{U("Praha"), 6, 0, 0}, {U("Praha"), 5, 0, 0}, false},
      {{U("Beroun"), 0, 2001, 10000}, {U("Beroun"), 0, 2000, 10000}, true},
      {{U("Beroun"), 0, 2001, 10000}, {U("Beroun"), 0, 2001, 10002}, false},
      {{U("Beroun"), 0, 0, 2000}, {U("Beroun"), 0, 2001, 10000}, false},
      {{U("Kolín"), 0, 0, 0}, {U("Kladno"), 0, 0, 0}, false},
  };
  for (const TCase &c : cases)
    EXPECT_EQ(SaleabilityAreaFits(c.Area, c.Municipality), c.Fits) << c.Area.Name.toStdString();
}

// The position in a vector is the stored type of the building or hall, counted from 0, and the
// value there is the number of the Kp that applies to it.
struct TKpIndexCase {
  int Decree;
  std::vector<int> Buildings;
  std::vector<int> Halls;
};

// A stored type is just a position in the decree's list, so the same number can mean another Kp
// under another decree. Position 2 is Kp 4 in list A and Kp 2 in list B.
TEST_F(DataFilesTest, KpValueNumberOfABuildingOrHallByTheTypeListOfTheDecree) {
  const std::vector<int> buildingsA{5, 2, 4, 4, 4, 2, 2, 2, 5, 7, 7, 1, 1, 6, 6, 3, 1, 8, 6};
  const std::vector<int> buildingsB{5, 2, 2, 4, 4, 4, 2, 2, 2, 2, 2, 5, 7, 7, 1, 1, 6, 6, 6, 3, 1, 8, 6};
  const std::vector<int> buildingsC{5, 2, 2, 4, 4, 4, 2, 2, 2, 2, 2, 5, 7, 7, 1, 1, 6, 6, 6, 3, 1, 1, 8, 6};
  // One entry shorter than list C: a Kp 2 is missing before the second 5. Position 10 is therefore
  // Kp 2 under 460/2009 and Kp 5 under 450/2012, and the positions after it shift by one.
  const std::vector<int> buildingsD{5, 2, 2, 4, 4, 4, 2, 2, 2, 2, 5, 7, 7, 1, 1, 6, 6, 6, 3, 1, 1, 8, 6};
  const std::vector<int> hallsA{4, 4, 2, 2, 1, 1, 1, 3, 1, 8, 6, 6, 6};
  const std::vector<int> hallsB{4, 4, 2, 2, 2, 1, 1, 1, 3, 1, 8, 6, 6, 6};
  // List B with one more entry of Kp 1 after the 3, so the last four positions move up by one.
  // Unlike the buildings, the halls keep this list for 450/2012 and 53/2016.
  const std::vector<int> hallsC{4, 4, 2, 2, 2, 1, 1, 1, 3, 1, 1, 8, 6, 6, 6};
  const TKpIndexCase cases[] = {
      {kDecree279of1997, buildingsA, hallsA},    {kDecree3of2008, buildingsA, hallsA},
      {kPrinciples1Jan2010, buildingsA, hallsA}, {kPrinciples30Jan2009, buildingsA, hallsA},
      {kDecree456of2008, buildingsB, hallsB},    {kDecree460of2009, buildingsC, hallsC},
      {kDecree387of2011, buildingsC, hallsC},    {kDecree450of2012, buildingsD, hallsC},
      {kDecree53of2016, buildingsD, hallsC},
  };
  for (const TKpIndexCase &c : cases) {
    Document.Decree(c.Decree);
    for (int i = 0; i < int(c.Buildings.size()); ++i)
      EXPECT_EQ(KpIndexForBuildingUse(i), c.Buildings[i]) << c.Decree << " building " << i;
    for (int i = 0; i < int(c.Halls.size()); ++i)
      EXPECT_EQ(KpIndexForHallUse(i), c.Halls[i]) << c.Decree << " hall " << i;
    // Positions inside the list must give no warning, so the two counted below come from the two
    // calls out of range.
    EXPECT_TRUE(Warnings.isEmpty()) << c.Decree;
    // A type stored under a decree with a longer list: no Kp value, a warning.
    EXPECT_EQ(KpIndexForBuildingUse(int(c.Buildings.size())), 0) << c.Decree;
    EXPECT_EQ(KpIndexForHallUse(-1), 0) << c.Decree;
    // Asserted, because the next checks index both messages.
    ASSERT_EQ(Warnings.size(), 2) << c.Decree;
    // The message counts from 1. Under list A, with its 19 entries, the call was made with index
    // 19 and the text says 20; the index -1 below is reported as 0.
    EXPECT_EQ(Warnings[0], U("Druh stavby (pořadí %1) nepatří mezi druhy platného předpisu, hodnotu koeficientu "
                             "prodejnosti Kp nelze určit !")
                               .arg(c.Buildings.size() + 1));
    EXPECT_TRUE(Warnings[1].startsWith(U("Druh haly (pořadí 0)")));
    // The collector is shared by the loop, and without this the check for no warnings would fail
    // at the next decree.
    Warnings.clear();
  }
}

// ---------------------------------------------------------------- Ki

TDataFile KiFile() {
  // A title, the number of records, then code and Ki in turn; the number must be changed with the
  // records. The code 46.21.11 is there twice, 2.25 first and 3.0 last, to show which one counts,
  // and 46.21.3a is stored with spaces around it to show that the file's codes are trimmed as well
  // as the caller's.
  return TDataFile()
      .String(QStringLiteral("Ki"))
      .Int32(4)
      .String(QStringLiteral("46.21.11.4"))
      .Double(2.5)
      .String(QStringLiteral("46.21.11"))
      .Double(2.25)
      .String(QStringLiteral(" 46.21.3a "))
      .Double(1.75)
      .String(QStringLiteral("46.21.11"))
      .Double(3.0);
}

TEST_F(DataFilesTest, KiIsTheFirstRecordOfTheTrimmedCode) {
  Document.Decree(kDecree460of2009);
  KiFile().Save(QStringLiteral("data.0A8"));
  struct TCase {
    const char *Code;
    double Ki;
  };
  const TCase cases[] = {{" 46.21.11 ", 2.25}, {"46.21.11\t", 2.25}, {"46.21.11.4", 2.5}, {"46.21.3a", 1.75},
                         {"46.21.3A", 1.0},    {"46.21.1", 1.0},     {"", 1.0},           {"46.21.11.41", 1.0}};
  for (const TCase &c : cases)
    EXPECT_EQ(LookupKiCoefficient(U(c.Code)), c.Ki) << c.Code;
}

TEST_F(DataFilesTest, KiOfTwoDecreesSharingAFileAndBeforeAnyKiFile) {
  // Both decrees have data.078 as their Ki file in kNames, so one fixture serves the two.
  KiFile().Save(QStringLiteral("data.078"));
  for (int decree : {kDecree617of2006, kDecree76of2007}) {
    Document.Decree(decree);
    EXPECT_EQ(LookupKiCoefficient(QStringLiteral("46.21.11.4")), 2.5) << decree;
  }
  // No file is opened before 279/1997, so none need be there.
  for (int decree : {kDecree182of1988, kDecree295of1995}) {
    Document.Decree(decree);
    EXPECT_EQ(LookupKiCoefficient(QStringLiteral("46.21.11.4")), 1.0) << decree;
  }
}

TEST_F(DataFilesTest, ADamagedOrMissingKiFileNamesTheFile) {
  Document.Decree(kDecree3of2008);
  // Comes before any save in this test, so that the file is still missing.
  EXPECT_EQ(RaisedMessage([] { LookupKiCoefficient(QStringLiteral("46.21.11")); }), ReadFailure("data.088"));
  const TDataFile whole = KiFile();
  // A last value cut short, a file that ends within the header, a count of a million with no
  // records behind it, and seven 0xff bytes that form no header. The third one requires that the
  // count is not relied on before the records are read.
  const TDataFile damaged[] = {TDataFile(whole).CutTo(whole.Size() - 3), TDataFile(whole).CutTo(4),
                               TDataFile().String(QStringLiteral("Ki")).Int32(1000000),
                               TDataFile().Raw(QByteArray(7, '\xff'))};
  for (const TDataFile &file : damaged) {
    file.Save(QStringLiteral("data.088"));
    // Also a code found before the damage: a damaged file is not half used.
    EXPECT_EQ(RaisedMessage([] { LookupKiCoefficient(QStringLiteral("46.21.99")); }), ReadFailure("data.088"))
        << file.Size();
  }
  // An id outside the register has no file name: it fails like a missing file.
  Document.Decree(20130442);
  EXPECT_EQ(RaisedMessage([] { LookupKiCoefficient(QStringLiteral("46.21.11")); }), ReadFailure(""));
}

// ---------------------------------------------------------------- soil units

TDataFile SoilFile() {
  // Pairs of code and price in hundredths, with no title and no count. The price of 50100 is 1234,
  // the same number as the next code, so a reader that did not step in pairs would take it for a
  // code. Code 1234 is there twice, and the first price, 15.50, is the one that counts.
  return TDataFile().Int32(50100).Int32(1234).Int32(1234).Int32(1550).Int32(99999).Int32(7).Int32(1234).Int32(1);
}

TEST_F(DataFilesTest, SoilUnitPriceAndPaddedCodeOfTheFirstRecord) {
  Document.Decree(kPrinciples30Jan2009).DocumentType(dpMajetekStatu);
  SoilFile().Save(QStringLiteral("data.065"));
  struct TCase {
    const char *Code;
    const char *FoundCode;
    double Price;
  };
  // The code is both input and output: a code that is found comes back padded to five digits, so
  // "1234" becomes "01234". One that is not found, or is no number, comes back as it was passed.
  // Prices are the stored hundredths divided by 100, so 7 gives 0.07.
  const TCase cases[] = {{"1234", "01234", 15.5},
                         {"01234", "01234", 15.5},
                         {"50100", "50100", 12.34},
                         {"99999", "99999", 0.07},
                         {"4321", "4321", -1},
                         {"abc", "abc", -1},
                         {"", "", -1},
                         {"-1", "-1", -1}};
  for (const TCase &c : cases) {
    QString code = U(c.Code);
    // The lookup leaves the price alone when the code is not found, so -1 in the table means that
    // nothing was written.
    double price = -1;
    LookupSoilUnitPrice(code, price, false);
    EXPECT_EQ(code, U(c.FoundCode)) << c.Code;
    EXPECT_DOUBLE_EQ(price, c.Price) << c.Code;
  }
}

TEST_F(DataFilesTest, ADamagedOrMissingSoilFileNamesTheFile) {
  // 178/1994 is the decree in kNames whose soil-unit file depends on the annex-16 flag: data.015
  // without it, data.005 with it. One saved file therefore lets the same lookup meet a file and a
  // missing one.
  Document.Decree(kDecree178of1994).DocumentType(dpUredni);
  SoilFile().Save(QStringLiteral("data.015"));
  QString code = QStringLiteral("1234");
  double price = 0;
  // The prices of annex 16 are in another file, missing here.
  EXPECT_EQ(RaisedMessage([&] { LookupSoilUnitPrice(code, price, true); }), ReadFailure("data.005"));
  EXPECT_EQ(code, QStringLiteral("1234"));
  // Four bytes are one number, so the file now ends with a code that has no price.
  TDataFile(SoilFile()).CutTo(SoilFile().Size() - 4).Save(QStringLiteral("data.015"));
  code = QStringLiteral("4321");
  EXPECT_EQ(RaisedMessage([&] { LookupSoilUnitPrice(code, price, false); }), ReadFailure("data.015"));
  EXPECT_EQ(code, QStringLiteral("4321"));
  // Still the 0 set at the top: neither failed lookup wrote a price.
  EXPECT_EQ(price, 0);
  // A market valuation has no soil-unit file.
  Document.DocumentType(dpTrzni);
  EXPECT_EQ(RaisedMessage([&] { LookupSoilUnitPrice(code, price, false); }), ReadFailure(""));
}

// ---------------------------------------------------------------- engineering structures

// 140 rows: row r is named "<r / 10 + 2>.<r> stavba r" (row 7 "3.1 ..."), with
// r % 3 variants priced 100 r + v.
TDataFile CatalogueFile(int Rows = 140) {
  TDataFile f;
  f.String(QStringLiteral("Inženýrské stavby")).Int32(Rows);
  for (int r = 0; r < Rows; ++r) {
    f.String(QStringLiteral("CZ%1").arg(r)).String(QStringLiteral("SKP%1").arg(r));
    // Row 7 has the number again inside its text, to show that a correction changes just the
    // leading one. Row 9 has no number at all and must pass through unchanged. For the others the
    // chapter is r / 10 + 2, so row 125 is "14.125 stavba".
    f.String(r == 7   ? U("3.1 Žumpa 3.1")
             : r == 9 ? QStringLiteral("bez čísla")
                      : QStringLiteral("%1.%2 stavba").arg(r / 10 + 2).arg(r));
    // Row 84 would have 84 % 3 = 0 variants; the 3 added gives it variants 0 to 2, because the
    // corrected prices tested below are its first and third. The same expression limits the loop
    // and must be kept equal to this one, otherwise the count and the records disagree.
    f.String(QStringLiteral("m")).Int32(r % 3 + (r == 84 ? 3 : 0));
    for (int v = 0; v < r % 3 + (r == 84 ? 3 : 0); ++v)
      f.String(QStringLiteral("varianta %1").arg(v)).Double(100.0 * r + v);
  }
  return f;
}

// Each flag stands for one correction made after reading. Where it is false, the rows must come
// out as they are in the file.
struct TCatalogueCase {
  int Decree;
  bool Prices84;   // 897 and 847
  bool Skp1997;    // rows 36, 37, 40, 62 to 66
  bool Skp137;     // rows 137 on
  bool Skp43;      // rows 43 to 51
  bool Renumbered; // names from row 7 on
};

TEST_F(DataFilesTest, CatalogueIsReadAndCorrectedForTheOlderDecrees) {
  const TDataFile file = CatalogueFile();
  // The same content under both names, because the decrees below read either data.003 or data.013.
  // The differences in the results then come from the decree and not from the file.
  file.Save(QStringLiteral("data.003"));
  file.Save(QStringLiteral("data.013"));
  // The corrections do not follow from the file name: 3/2008 and the principles of 30 January 2009
  // both read data.003, but the first takes it unchanged and the second is corrected. The flags do
  // not go together either, as 127/1999 has the rows from 137 on corrected but not those of 1997.
  const TCatalogueCase cases[] = {
      {kDecree279of1997, true, true, true, false, true},     {kDecree127of1999, true, false, true, false, true},
      {kDecree338of2001, true, false, false, false, true},   {kDecree540of2002, false, false, false, true, true},
      {kDecree76of2007, false, false, false, true, true},    {kDecree3of2008, false, false, false, false, false},
      {kDecree456of2008, false, false, false, false, false}, {kPrinciples30Jan2009, false, false, false, true, true},
  };
  for (const TCatalogueCase &c : cases) {
    Document.Decree(c.Decree);
    TInzenyrske catalogue;
    LoadEngineeringStructureCatalogue(catalogue, CurrentSection());
    // Asserted, because the checks below index rows up to 139.
    ASSERT_EQ(catalogue.size(), 140) << c.Decree;
    const TPolozkaInzenyrska &row5 = catalogue[5];
    EXPECT_EQ(row5.CZCC, QStringLiteral("CZ5"));
    EXPECT_EQ(row5.MJ, QStringLiteral("m"));
    // 5 % 3 = 2 variants, and the stored count must agree with the length of the list. The second
    // variant costs 100 * 5 + 1 = 501.
    EXPECT_EQ(row5.KonstrukcePocet, 2);
    ASSERT_EQ(row5.Konstrukce.size(), 2);
    EXPECT_EQ(row5.Konstrukce[1], (TPolozkaIK{QStringLiteral("varianta 1"), 501}));
    // The file has 8400, 8401 and 8402 for row 84. The older decrees replace the first by 897 and
    // the third by 847 and leave the second as it is.
    EXPECT_EQ(catalogue[84].Konstrukce[0].CenaKonstrukce, c.Prices84 ? 897.0 : 8400.0) << c.Decree;
    EXPECT_EQ(catalogue[84].Konstrukce[1].CenaKonstrukce, 8401.0) << c.Decree;
    EXPECT_EQ(catalogue[84].Konstrukce[2].CenaKonstrukce, c.Prices84 ? 847.0 : 8402.0) << c.Decree;
    EXPECT_EQ(catalogue[36].SKP, c.Skp1997 ? QStringLiteral("46.21.52.2") : QStringLiteral("SKP36")) << c.Decree;
    EXPECT_EQ(catalogue[37].SKP, c.Skp1997 ? QStringLiteral("46.21.52.3") : QStringLiteral("SKP37")) << c.Decree;
    EXPECT_EQ(catalogue[40].SKP, c.Skp1997 ? QStringLiteral("46.21.52.1") : QStringLiteral("SKP40")) << c.Decree;
    // The first and the last row of the corrected range; row 67, checked below, is the first one
    // after it.
    for (int r : {62, 66})
      EXPECT_EQ(catalogue[r].SKP, c.Skp1997 ? QStringLiteral("46.21.32.4") : QStringLiteral("SKP%1").arg(r));
    EXPECT_EQ(catalogue[67].SKP, QStringLiteral("SKP67"));
    EXPECT_EQ(catalogue[136].SKP, QStringLiteral("SKP136"));
    // 139 is the last of the 140 rows, so the correction reaches to the end of the catalogue.
    for (int r : {137, 139})
      EXPECT_EQ(catalogue[r].SKP, c.Skp137 ? QStringLiteral("46.21.31.2") : QStringLiteral("SKP%1").arg(r));
    for (int r : {43, 51})
      EXPECT_EQ(catalogue[r].SKP, c.Skp43 ? QStringLiteral("46.21.31.2") : QStringLiteral("SKP%1").arg(r))
          << c.Decree << " " << r;
    EXPECT_EQ(catalogue[42].SKP, QStringLiteral("SKP42"));
    EXPECT_EQ(catalogue[52].SKP, QStringLiteral("SKP52"));
    // The last row before the renumbering starts, equal for all the decrees.
    EXPECT_EQ(catalogue[6].Nazev, QStringLiteral("2.6 stavba"));
    // Row 7 becomes chapter 2a and keeps its number after the dot, and the second 3.1 in the text
    // stays. From row 8 on the chapter goes down by one, so 2.8 becomes 1.8 and 14.125 becomes
    // 13.125.
    EXPECT_EQ(catalogue[7].Nazev, c.Renumbered ? U("2a.1 Žumpa 3.1") : U("3.1 Žumpa 3.1")) << c.Decree;
    EXPECT_EQ(catalogue[8].Nazev, c.Renumbered ? QStringLiteral("1.8 stavba") : QStringLiteral("2.8 stavba"));
    EXPECT_EQ(catalogue[9].Nazev, QStringLiteral("bez čísla"));
    EXPECT_EQ(catalogue[125].Nazev, c.Renumbered ? QStringLiteral("13.125 stavba") : QStringLiteral("14.125 stavba"));
  }
}

TEST_F(DataFilesTest, CatalogueChapterThatIsNoNumberBecomesZero) {
  TDataFile f;
  f.String(QStringLiteral("IS")).Int32(10);
  // Ten rows are enough to have one after rows 7 and 8. They also show that a short catalogue
  // loads, although the tables above correct rows 43 to 51 for the decrees on either side of this
  // one.
  for (int r = 0; r < 10; ++r)
    f.String({}).String({}).String(r == 9 ? QStringLiteral("A.5 x.y") : QStringLiteral("x")).String({}).Int32(0);
  f.Save(QStringLiteral("data.003"));
  Document.Decree(kDecree617of2006);
  TInzenyrske catalogue;
  LoadEngineeringStructureCatalogue(catalogue, CurrentSection());
  ASSERT_EQ(catalogue.size(), 10);
  // The chapter "A" is no number, so the renumbering writes 0 in its place and keeps what follows
  // the first dot, also the second dot in "x.y". A name without a dot, as in row 8, is left alone.
  EXPECT_EQ(catalogue[9].Nazev, QStringLiteral("0.5 x.y"));
  EXPECT_EQ(catalogue[8].Nazev, QStringLiteral("x"));
}

TEST_F(DataFilesTest, ADamagedCatalogueIsNotHalfLoaded) {
  Document.Decree(kDecree364of2010);
  // One old row, which must outlive each of the failed loads below: the reader may replace the
  // caller's list only after the whole file has been read.
  TInzenyrske catalogue(1);
  catalogue[0].CZCC = QStringLiteral("old");
  EXPECT_EQ(RaisedMessage([&] { LoadEngineeringStructureCatalogue(catalogue, CurrentSection()); }),
            ReadFailure("data.023"));
  const TDataFile whole = CatalogueFile(20);
  for (qsizetype cut : {qsizetype(10), whole.Size() / 2, whole.Size() - 1}) {
    TDataFile(whole).CutTo(cut).Save(QStringLiteral("data.023"));
    EXPECT_EQ(RaisedMessage([&] { LoadEngineeringStructureCatalogue(catalogue, CurrentSection()); }),
              ReadFailure("data.023"))
        << cut;
  }
  // One row that announces 2^30 variants and then ends. It has to fail with the usual message, so
  // the count must not lead to an attempt to make room for that many.
  TDataFile()
      .String(QStringLiteral("IS"))
      .Int32(1)
      .String({})
      .String({})
      .String({})
      .String({})
      .Int32(1 << 30)
      .Save(QStringLiteral("data.023"));
  EXPECT_EQ(RaisedMessage([&] { LoadEngineeringStructureCatalogue(catalogue, CurrentSection()); }),
            ReadFailure("data.023"));
  ASSERT_EQ(catalogue.size(), 1);
  EXPECT_EQ(catalogue[0].CZCC, QStringLiteral("old"));
  whole.Save(QStringLiteral("data.023"));
  // A good file replaces the old row instead of adding to it: 20 rows and not 21.
  LoadEngineeringStructureCatalogue(catalogue, CurrentSection());
  EXPECT_EQ(catalogue.size(), 20);
}

// ---------------------------------------------------------------- file names of the forest and outdoor files

struct TForestOutdoorCase {
  int Decree;
  const char *Forest; // document types 1 and 2
  // The outdoor file depends on the decree alone, so this name is also expected for the document
  // types that have no forest file.
  const char *Outdoor;
};

// Unlike in kNames, the id 0 and the procedures of 1 April 2010 do have names here, so these two
// functions give a file where the others return an empty name. The forest and outdoor files change
// at different decrees: 456/2008 keeps data.056 but moves to data.084.
const TForestOutdoorCase kForestOutdoor[] = {
    {kDecree182of1988, "data.036", "data.064"},     {kDecree40of1991, "data.036", "data.064"},
    {kDecree393of1991, "data.036", "data.054"},     {kDecree611of1992, "data.036", "data.054"},
    {kDecree178of1994, "data.016", "data.004"},     {kDecree295of1995, "data.006", "data.004"},
    {kDecree279of1997, "data.006", "data.004"},     {kDecree127of1999, "data.006", "data.014"},
    {kDecree173of2000, "data.026", "data.024"},     {kDecree338of2001, "data.036", "data.024"},
    {kDecree325of2002, "data.036", "data.024"},     {kDecree540of2002, "data.046", "data.034"},
    {kDecree452of2003, "data.046", "data.034"},     {kDecree640of2004, "data.046", "data.044"},
    {kDecree76of2007, "data.046", "data.044"},      {kDecree3of2008, "data.056", "data.074"},
    {kDecree456of2008, "data.056", "data.084"},     {kDecree460of2009, "data.056", "data.084"},
    {kDecree364of2010, "data.056", "data.094"},     {kDecree450of2012, "data.056", "data.094"},
    {kDecree441of2013, "data.066", "data.0A4"},     {kDecree53of2016, "data.066", "data.0A4"},
    {kPrinciples14Feb2008, "data.056", "data.044"}, {kPrinciples1Jan2010, "data.056", "data.044"},
    {kProcedures1Apr2010, "data.056", "data.044"},  {0, "data.036", "data.064"},
};

TEST_F(DataFilesTest, ForestAndOutdoorFileNamesFollowTheDecreeAndDocumentType) {
  for (const TForestOutdoorCase &c : kForestOutdoor) {
    for (int type : {dpUredni, dpMajetekStatu}) {
      Document.Decree(c.Decree).DocumentType(type);
      EXPECT_EQ(ForestSiteTypeFileName(CurrentSection()), U(c.Forest)) << c.Decree << " " << type;
      EXPECT_EQ(OutdoorStructuresFileName(CurrentSection()), U(c.Outdoor)) << c.Decree << " " << type;
    }
    // The guideline value always prices forest by the newest file; the other
    // document types have none.
    Document.DocumentType(dpSmernaHodnota);
    EXPECT_EQ(ForestSiteTypeFileName(CurrentSection()), QStringLiteral("data.066")) << c.Decree;
    // The same four types that have no soil-unit file. The outdoor name is compared in the same
    // loop to show that it does not go away with the forest one.
    for (int type : {dpNedefinovany, dpSkodaNaLese, dpTrzni, dpMakler}) {
      Document.DocumentType(type);
      EXPECT_EQ(ForestSiteTypeFileName(CurrentSection()), QString()) << c.Decree << " " << type;
      EXPECT_EQ(OutdoorStructuresFileName(CurrentSection()), U(c.Outdoor)) << c.Decree << " " << type;
    }
  }
}

// ---------------------------------------------------------------- checksum

struct TChecksumCase {
  const char *What;
  QByteArray Bytes;
  // The value follows from XOR of the shifted bytes, not from their arithmetic sum.
  int Sum;
};

TEST(DataFileChecksum, EachByteShiftedByItsPositionModSixteen) {
  const QByteArray sixteenFF(16, '\xff');
  // The rule traced for "abc": 97 << 0 is 97, 98 << 1 is 196 and 99 << 2 is 396, and 97 ^ 196 ^
  // 396 = 297. Because the parts are joined by XOR, equal bytes sixteen positions apart cancel
  // out, which is the last case. The 17th 0xff is shifted by 0 again and turns the low byte 0x55
  // into 0xaa.
  const TChecksumCase cases[] = {
      {"empty", QByteArray(), 0},
      {"abc", QByteArray("abc"), 297},
      // Bytes above 0x7f are unsigned: no sign bits reach the sum.
      {"0x80 at 0", QByteArray(1, '\x80'), 0x80},
      {"0x80 at 15", QByteArray(15, '\0') + '\x80', 0x400000},
      // Position 16 is shifted by 0 again.
      {"0x80 at 16", QByteArray(16, '\0') + '\x80', 0x80},
      {"16 x 0xff", sixteenFF, 0x550055},
      {"17 x 0xff", sixteenFF + '\xff', 0x5500aa},
      {"0x01 at 33", QByteArray(33, '\0') + '\x01', 2},
      {"same byte twice 16 apart", QByteArray("x") + QByteArray(15, '\0') + 'x', 0},
  };
  for (const TChecksumCase &c : cases) {
    TDataFile().Raw(c.Bytes).Save(QStringLiteral("data.200"));
    EXPECT_EQ(KontrolniSoucetSouboru(TestPath(QStringLiteral("data.200"))), c.Sum) << c.What;
  }
}

// A data file is read past any buffer the reader may use.
TEST(DataFileChecksum, CoversTheWholeOfALargeFile) {
  // Zero bytes add nothing, so the result comes from the two bytes set below: 3 << 1 = 6 and 1 <<
  // 15 = 0x8000. The first lies beyond 64 KiB and the second is the last byte, so a reader that
  // stopped early or began its positions again in a wrong place would miss them.
  QByteArray bytes(300000, '\0');
  bytes[70001] = '\x03';  // shift 1
  bytes[299999] = '\x01'; // shift 15
  TDataFile().Raw(bytes).Save(QStringLiteral("data.201"));
  EXPECT_EQ(KontrolniSoucetSouboru(TestPath(QStringLiteral("data.201"))), 6 ^ 0x8000);
}

// However the bytes come in pieces (a reader's buffer cuts a file anywhere),
// the sum is that of each byte shifted by its own position.
TEST(DataFileChecksum, PiecesOfAnyLengthGiveTheSumOfTheWhole) {
  std::vector<unsigned char> bytes(150);
  // Values that change with the position, so that a piece started at the wrong shift is likely to
  // change the sum.
  for (std::size_t i = 0; i < bytes.size(); ++i)
    bytes[i] = static_cast<unsigned char>((i * 151 + 7) ^ (i >> 3));
  // Nothing, the lengths around one turn of sixteen shifts, two turns and one byte, and a longer
  // one that ends within a turn.
  for (std::size_t length :
       {std::size_t(0), std::size_t(15), std::size_t(16), std::size_t(17), std::size_t(33), std::size_t(150)}) {
    std::uint32_t expected = 0;
    // The rule written out byte by byte, as the reference for the class.
    for (std::size_t i = 0; i < length; ++i)
      expected ^= std::uint32_t(bytes[i]) << (i % 16);
    // Cuts the bytes into three pieces at two places. Empty pieces occur too, when first is 0,
    // when second equals first, and for all three pieces at length 0, and they must not move the
    // position.
    for (std::size_t first = 0; first <= length; ++first)
      for (std::size_t second = first; second <= length; second += 7) {
        TKontrolniSoucet soucet;
        // The object has to carry the position from one call to the next. With first = 17 the
        // second piece starts at shift 17 % 16 = 1, not at 0.
        soucet.Pridej(bytes.data(), first);
        soucet.Pridej(bytes.data() + first, second - first);
        soucet.Pridej(bytes.data() + second, length - second);
        ASSERT_EQ(soucet.Hodnota(), expected) << length << " cut at " << first << " and " << second;
      }
  }
}

// -1 cannot be mistaken for a sum: the highest bit a byte can reach is 7 + 15 = 22, so sums are
// not negative, and an empty file gives 0.
TEST(DataFileChecksum, AFileThatCannotBeReadGivesMinusOne) {
  EXPECT_EQ(KontrolniSoucetSouboru(TestPath(QStringLiteral("data.999"))), -1);
  EXPECT_EQ(KontrolniSoucetSouboru(QString()), -1);
  // A folder exists under the name but cannot be read as a file. Asserted, because without the
  // folder the check would just repeat the missing file.
  ASSERT_TRUE(QDir(TestProgramFolder()).mkdir(QStringLiteral("data.202")));
  EXPECT_EQ(KontrolniSoucetSouboru(TestPath(QStringLiteral("data.202"))), -1);
}

// ---------------------------------------------------------------- code/value lists

TDataFile CodeValueFile() {
  // Code and value in pairs, without title or count, and with the codes out of order so that the
  // test can see the file's order kept.
  return TDataFile().Int32(123).Int32(1500).Int32(12345).Int32(9).Int32(99999).Int32(250).Int32(100).Int32(1);
}

TEST_F(DataFilesTest, CodeValueListHasPaddedCodesWithTheirValuesInFileOrder) {
  CodeValueFile().Save(QStringLiteral("data.065"));
  TStringList list;
  // An entry from before, which must be gone after the load. The values stay the whole numbers of
  // the file, 1500 for instance, and are not divided by 100 as in the price lookup.
  list.AddObject(QStringLiteral("old"), 1);
  LoadCodeValueListFile(list, QStringLiteral("data.065"));
  const QVector<TStringItem> expected{{QStringLiteral("00123"), 1500},
                                      {QStringLiteral("12345"), 9},
                                      {QStringLiteral("99999"), 250},
                                      {QStringLiteral("00100"), 1}};
  EXPECT_EQ(list.Items(), expected);
}

TEST_F(DataFilesTest, ADamagedOrMissingCodeValueFileNamesTheFile) {
  const TDataFile whole = CodeValueFile();
  // Emptied, it is no price list either.
  const TDataFile damaged[] = {TDataFile(whole).CutTo(whole.Size() - 1), TDataFile(whole).CutTo(4),
                               TDataFile(whole).CutTo(3), TDataFile().Raw(QByteArray("<html></html>")), TDataFile()};
  TStringList list;
  for (const TDataFile &file : damaged) {
    file.Save(QStringLiteral("data.025"));
    // Added again in each round, because a failed load leaves this list empty. That differs from
    // the catalogue and the outdoor list, which keep their old rows.
    list.AddObject(QStringLiteral("old"), 1);
    EXPECT_EQ(RaisedMessage([&] { LoadCodeValueListFile(list, QStringLiteral("data.025")); }), ReadFailure("data.025"))
        << file.Size();
    EXPECT_TRUE(list.IsEmpty()) << file.Size();
  }
  EXPECT_EQ(RaisedMessage([&] { LoadCodeValueListFile(list, QStringLiteral("data.035")); }), ReadFailure("data.035"));
  // Checks the type, since a caller that catches EFileException depends on it and RaisedMessage
  // gives just the text.
  EXPECT_THROW(LoadCodeValueListFile(list, QStringLiteral("data.035")), EFileException);
}

// ---------------------------------------------------------------- forest site types

// A record: the length byte, two code bytes (beyond the length ignored) and
// the price in hundredths.
TDataFile &SiteType(TDataFile &File, int Length, const char *Code, qint32 Hundredths) {
  // The code is filled with zero bytes or cut to two, so a record has 1 + 2 + 4 = 7 bytes whatever
  // Length says. That lets a test write a length which disagrees with the code.
  QByteArray record(1, char(Length));
  record += QByteArray(Code).leftJustified(2, '\0', true);
  return File.Raw(record).Int32(Hundredths);
}

TDataFile SiteTypeFile() {
  TDataFile f;
  SiteType(f, 2, "1A", 1250);
  SiteType(f, 2, "3K", 875);
  // Length 1, so the code is "7" and the x after it must be ignored.
  SiteType(f, 1, "7x", 9345);
  // Length 0 gives an empty code, which is still a record and can be found by an empty string.
  SiteType(f, 0, "zz", 5);
  // The second 3K stays in the list, while the lookup by code takes the first one, at 8.75.
  SiteType(f, 2, "3K", 999);
  SiteType(f, 2, "\x8a\x31", 40); // Š1 in code page 1250
  return f;
}

TEST_F(DataFilesTest, ForestSiteTypesInFileOrderWithPricesInHundredths) {
  Document.Decree(kDecree3of2008).DocumentType(dpUredni);
  SiteTypeFile().Save(QStringLiteral("data.056"));
  const TStringList list = ForestSiteTypeList(CurrentSection());
  // The list keeps the repeated code and the empty one, so a position in it is the position of the
  // record in the file. The values are the hundredths as stored.
  const QVector<TStringItem> expected{{QStringLiteral("1A"), 1250}, {QStringLiteral("3K"), 875},
                                      {QStringLiteral("7"), 9345},  {QString(), 5},
                                      {QStringLiteral("3K"), 999},  {U("Š1"), 40}};
  EXPECT_EQ(list.Items(), expected);
}

TEST_F(DataFilesTest, ForestSiteTypePriceAndPositionOfTheFirstRecordOfTheCode) {
  Document.Decree(kDecree441of2013).DocumentType(dpMajetekStatu);
  SiteTypeFile().Save(QStringLiteral("data.066"));
  struct TCase {
    const char *Code;
    int Index;
    double Price;
  };
  // Here the code is compared exactly: "3k" and "1A " find nothing, whereas the Ki lookup drops
  // blanks. "7x" is not found either, since its record has length 1 and reads as "7".
  const TCase cases[] = {{"1A", 0, 12.5},  {"3K", 1, 8.75},  {"7", 2, 93.45},   {"Š1", 5, 0.4}, {"", 3, 0.05},
                         {"3k", -1, -1.0}, {"7x", -1, -1.0}, {"1A ", -1, -1.0}, {"X", -1, -1.0}};
  for (const TCase &c : cases) {
    double price = -1.0;
    // Neither a position in the file nor the answer for a miss, so the test sees that the index is
    // written in both cases. The price is written just on a hit and otherwise keeps its -1.
    int index = 77;
    FindForestSiteTypePrice(CurrentSection(), U(c.Code), price, index);
    EXPECT_EQ(index, c.Index) << c.Code;
    EXPECT_DOUBLE_EQ(price, c.Price) << c.Code;
  }
}

TEST_F(DataFilesTest, ADamagedMissingOrUnnamedForestSiteTypeFileNamesTheFile) {
  Document.Decree(kDecree540of2002).DocumentType(dpUredni);
  const TDataFile whole = SiteTypeFile();
  TDataFile longCode;
  SiteType(longCode, 2, "1A", 100);
  // The length byte says 3 while a record has room for two code bytes. Such a record refuses the
  // file even though a good one stands before it.
  SiteType(longCode, 3, "ab", 100);
  // The cut to 6 leaves the first record, of 7 bytes, one byte short.
  const TDataFile damaged[] = {TDataFile(whole).CutTo(whole.Size() - 1), TDataFile(whole).CutTo(6), longCode,
                               TDataFile().Raw(QByteArray("<html>x</html>")), TDataFile()};
  for (const TDataFile &file : damaged) {
    file.Save(QStringLiteral("data.046"));
    double price = 3.0;
    int index = 0;
    // Also a code before the damage: a damaged file is not half used.
    EXPECT_EQ(RaisedMessage([&] { FindForestSiteTypePrice(CurrentSection(), QStringLiteral("1A"), price, index); }),
              ReadFailure("data.046"))
        << file.Size();
    // The caller's price is untouched by the failure, also when the code stood before the damage.
    EXPECT_EQ(price, 3.0);
    EXPECT_EQ(RaisedMessage([] { ForestSiteTypeList(CurrentSection()); }), ReadFailure("data.046")) << file.Size();
  }
  // 173/2000 reads data.026, which this test has not saved yet.
  Document.Decree(kDecree173of2000);
  EXPECT_EQ(RaisedMessage([] { ForestSiteTypeList(CurrentSection()); }), ReadFailure("data.026"));
  // A market valuation has no forest site-type file: the program folder
  // itself is no file.
  whole.Save(QStringLiteral("data.026"));
  Document.DocumentType(dpTrzni);
  double price = 0;
  int index = 0;
  EXPECT_EQ(RaisedMessage([&] { FindForestSiteTypePrice(CurrentSection(), QStringLiteral("1A"), price, index); }),
            ReadFailure(""));
  EXPECT_THROW(ForestSiteTypeList(CurrentSection()), EFileException);
}

// ---------------------------------------------------------------- outdoor structures

TDataFile OutdoorFile() {
  // A title and the number of rows, then five strings and a price for each row; the number must be
  // changed with the rows. The second row has its first two strings empty and the third its last
  // one, which must be read as blanks and not shift the strings after them.
  return TDataFile()
      .String(U("Venkovní úpravy"))
      .Int32(3)
      .String(QStringLiteral("2112"))
      .String(QStringLiteral("46.23.14"))
      .String(U("Oplocení z drátěného pletiva"))
      .String(QStringLiteral("m"))
      .String(QStringLiteral("30"))
      .Double(185.5)
      .String({})
      .String({})
      .String(U("Přípojka vody"))
      .String(QStringLiteral("bm"))
      .String(QStringLiteral("40-50"))
      .Double(1.25)
      .String(QStringLiteral("2"))
      .String(QStringLiteral("3"))
      .String(QStringLiteral("Studna"))
      .String(QStringLiteral("ks"))
      .String({})
      .Double(843980);
}

TEST_F(DataFilesTest, OutdoorStructuresAreTheRowsOfTheFileInOrder) {
  Document.Decree(kDecree456of2008).DocumentType(dpTrzni);
  OutdoorFile().Save(QStringLiteral("data.084"));
  // Five blank rows, more than the file has, to show that the load replaces the list and does not
  // leave a remainder.
  TVenkovniUpravy list(5);
  LoadOutdoorStructuresPriceList(CurrentSection(), list);
  const TVenkovniUpravy expected{
      {QStringLiteral("2112"), QStringLiteral("46.23.14"), U("Oplocení z drátěného pletiva"), QStringLiteral("m"),
       QStringLiteral("30"), 185.5},
      {QString(), QString(), U("Přípojka vody"), QStringLiteral("bm"), QStringLiteral("40-50"), 1.25},
      {QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Studna"), QStringLiteral("ks"), QString(), 843980}};
  EXPECT_EQ(list, expected);
  // A proper header with no rows is valid and empties the list, whereas a file of no bytes at all
  // is refused in the next test.
  TDataFile().String(QStringLiteral("VU")).Int32(0).Save(QStringLiteral("data.084"));
  LoadOutdoorStructuresPriceList(CurrentSection(), list);
  EXPECT_TRUE(list.isEmpty());
}

TEST_F(DataFilesTest, ADamagedOrMissingOutdoorFileNamesTheFileAndKeepsTheList) {
  Document.Decree(kPrinciples30Jan2009);
  // Compared with the list after each failure: nothing may be changed until the whole file has
  // been read.
  const TVenkovniUpravy before{{QStringLiteral("old"), {}, {}, {}, {}, 1}};
  TVenkovniUpravy list = before;
  EXPECT_EQ(RaisedMessage([&] { LoadOutdoorStructuresPriceList(CurrentSection(), list); }), ReadFailure("data.044"));
  const TDataFile whole = OutdoorFile();
  std::vector<TDataFile> damaged;
  for (qsizetype cut : {qsizetype(0), qsizetype(3), qsizetype(20), whole.Size() / 2, whole.Size() - 1})
    damaged.push_back(TDataFile(whole).CutTo(cut));
  damaged.push_back(TDataFile().String(QStringLiteral("VU")).Int32(-1));
  // A count of 2^28 rows with one short string behind it; it must fail as an ordinary read error,
  // without room being made for that many rows.
  damaged.push_back(TDataFile().String(QStringLiteral("VU")).Int32(1 << 28).String(QStringLiteral("x")));
  damaged.push_back(TDataFile().Raw(QByteArray("<html><body>not found</body></html>")));
  for (const TDataFile &file : damaged) {
    file.Save(QStringLiteral("data.044"));
    EXPECT_EQ(RaisedMessage([&] { LoadOutdoorStructuresPriceList(CurrentSection(), list); }), ReadFailure("data.044"))
        << file.Size();
    EXPECT_EQ(list, before) << file.Size();
  }
}

} // namespace

namespace {

// Every data file a decree or regime reads says what it holds; a name the
// program never reads says nothing.
TEST_F(DataFilesTest, EachDataFileNamesWhatItHolds) {
  // The last three rows are names with no description: an empty string here is the answer for a
  // name the function does not know, not a failure.
  const struct {
    const char *File;
    const char *Contents;
  } cases[] = {
      {"data.003", "katalog inženýrských staveb"},
      {"data.094", "ceny venkovních úprav"},
      {"data.0A4", "ceny venkovních úprav"},
      {"data.075", "ceny bonitovaných půdně ekologických jednotek"},
      {"data.066", "ceny souborů lesních typů"},
      {"data.997", "koeficienty prodejnosti Kp"},
      {"data.0G8", "koeficienty změny cen Ki"},
      {"data.0E9", "seznam koeficientů změny cen Ki podle CZ-CC a SKP"},
      {"data.101", "seznam okrasných rostlin"},
      {"data.204", ""},
      {"data.0GB", ""},
      {"tipy.txt", ""},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DataFileContents(QString::fromLatin1(c.File)), QString::fromUtf8(c.Contents)) << c.File;
}

// The names every decree and regime reads are among those that say what
// they hold.
TEST_F(DataFilesTest, EveryFileADecreeReadsSaysWhatItHolds) {
  for (int decree :
       {kDecree182of1988, kDecree178of1994, kDecree295of1995, kDecree279of1997, kDecree76of2007, kDecree3of2008,
        kDecree456of2008, kDecree441of2013, kDecree53of2016, kPrinciples14Feb2008, kPrinciples1Jan2010}) {
    Document.Decree(decree);
    for (int type : {dpUredni, dpSmernaHodnota}) {
      ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = type; });
      // The names come from the functions that the readers use, so a decree that gets a new file
      // name without a description makes this test fail, provided the decree is in the list above.
      for (const QString &name :
           {KpDataFileName(CurrentSection()), KiDataFileName(CurrentSection()),
            SoilUnitPriceFileName(CurrentSection(), false), SoilUnitPriceFileName(CurrentSection(), true),
            EngineeringStructureFileName(CurrentSection()), ForestSiteTypeFileName(CurrentSection()),
            OutdoorStructuresFileName(CurrentSection()), KiListFileName(CurrentSection()),
            OrnamentalPlantFileName(CurrentSection())}) {
        // An empty name means that the decree or document type reads no such file, as with Kp
        // under 182/1988, so there is nothing to describe.
        if (!name.isEmpty()) {
          EXPECT_FALSE(DataFileContents(name).isEmpty()) << decree << " " << name.toStdString();
        }
      }
    }
  }
}

// A missing file and one that cannot be read are told apart; the reader's
// own failure still names the file as before.
TEST_F(DataFilesTest, TheNoticeTellsAMissingFileFromADamagedOne) {
  Document.Decree(kDecree441of2013);
  const QString folder = QDir::toNativeSeparators(TestPath(QString()));
  QFile::remove(TestPath(QStringLiteral("data.0E8")));
  EXPECT_EQ(RaisedMessage([] { LookupKiCoefficient(QStringLiteral("46.21.11")); }), ReadFailure("data.0E8"));
  // Runs the reader and returns the failure as a text for the user instead of raising it. Whether
  // the file exists decides between this sentence and the one for a damaged file below.
  EXPECT_EQ(ReadDataFileOrNotice([] { LookupKiCoefficient(QStringLiteral("46.21.11")); }),
            QStringLiteral("Chybí soubor data.0E8 (koeficienty změny cen Ki) – patří do složky programu ") + folder);
  // Five records announced and none present: the file exists but cannot be read to its end.
  TDataFile().String(QStringLiteral("Ki")).Int32(5).Save(QStringLiteral("data.0E8"));
  EXPECT_EQ(ReadDataFileOrNotice([] { LookupKiCoefficient(QStringLiteral("46.21.11")); }),
            QStringLiteral("Soubor data.0E8 (koeficienty změny cen Ki) ve složce programu ") + folder +
                QStringLiteral(" nelze přečíst – je poškozen nebo patří jiné verzi programu"));
  // Other failures are not the data file's and go on.
  EXPECT_THROW(ReadDataFileOrNotice([] { throw Exception(QStringLiteral("x")); }), Exception);
  // A reader that succeeds gives an empty notice, so a caller can test for a problem with isEmpty.
  EXPECT_EQ(ReadDataFileOrNotice([] {}), QString());
}

} // namespace

// ---------------------------------------------------------------- values no decree prints

namespace {

// NaN compares false with both ends of a range, so a check of the form "below the minimum or above
// the maximum" lets it through. The tests include it to hold the readers to a check that refuses
// it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInfinity = std::numeric_limits<double>::infinity();

// Saves File as Name and expects Read to refuse it with the file named, as
// a file cut short is refused.
void ExpectRefused(const TDataFile &File, const char *Name, const std::function<void()> &Read,
                   const std::string &What) {
  // Each call overwrites the file of the one before. The test must have set a decree that reads
  // Name, or Read would fail with another file in its message.
  File.Save(U(Name));
  EXPECT_EQ(RaisedMessage(Read), ReadFailure(Name)) << What;
}

// The first record is good and the second carries the value under test, so a test can ask for the
// good one and see whether a bad record behind it is noticed.
TDataFile KiWith(double Ki) {
  return TDataFile()
      .String(QStringLiteral("Ki"))
      .Int32(2)
      .String(QStringLiteral("46.21.11.4"))
      .Double(2.104)
      .String(QStringLiteral("46.21.11"))
      .Double(Ki);
}

// A Ki whose exponent byte was damaged read 9 036 611 190,78 and priced a
// building with it. Each decree prints Ki with three decimals between 1,430
// and 3,926: a record outside refuses the whole file, also for the code
// before it.
TEST_F(DataFilesTest, AKiNoDecreePrintsRefusesTheFile) {
  Document.Decree(kDecree460of2009);
  // Asks for the first record, whose 2.104 is valid. A reader that stopped at the match would not
  // see the bad record after it.
  const auto read = [] { LookupKiCoefficient(QStringLiteral("46.21.11.4")); };
  // Values just outside 1 and 5, values with more than three decimals, and the two that are no
  // ordinary numbers. 2.104 + 1e-8 must also be refused, so whatever tolerance the check for three
  // decimals has must be smaller than that.
  for (double ki : {9036611190.78, 0.0, -2.104, 0.999, 5.001, 2.1041, 2.104 + 1e-8, kNaN, kInfinity})
    ExpectRefused(KiWith(ki), "data.0A8", read, std::to_string(ki));
  // Bytes after the last record: zero padding or anything appended.
  for (const QByteArray &tail : {QByteArray(1, '\0'), QByteArray(8, '\0'), QByteArray("x")})
    ExpectRefused(KiWith(2.5).Raw(tail), "data.0A8", read, "tail " + std::to_string(tail.size()));
  // The limits 1 and 5 themselves are accepted. The range the reader allows is thus wider than the
  // one in which the decrees print Ki.
  for (double ki : {1.0, 1.43, 3.926, 5.0}) {
    KiWith(ki).Save(QStringLiteral("data.0A8"));
    EXPECT_EQ(LookupKiCoefficient(QStringLiteral("46.21.11")), ki);
    EXPECT_EQ(LookupKiCoefficient(QStringLiteral("46.21.11.4")), 2.104);
  }
}

// Kp 1 to 13 of one area, Kp Number at Value, the others 1.
TDataFile KpWith(int Number, double Value) {
  // Two areas, with the value under test in the second one, Kolín. Praha stays at 1 throughout, so
  // a load of area 0 is refused because of an area it did not ask for.
  TDataFile f;
  f.String(QStringLiteral("Kp")).Int32(2);
  for (int area = 0; area < 2; ++area) {
    f.String(area == 0 ? U("Praha") : U("Kolín"));
    for (int k = 1; k <= kKpValueCount; ++k)
      f.Double(area == 1 && k == Number ? Value : 1.0);
  }
  return f;
}

TEST_F(DataFilesTest, AKpNoDecreePrintsRefusesTheFile) {
  Document.Decree(kDecree460of2009);
  const auto read = [] { LoadSaleabilityCoefficients(0); };
  // Both ends of the range from just outside, a value with four decimals, and the 7.024 of the
  // accepted list below without its decimal point. The first and the last Kp of the area are
  // tried, so a check that misses either end of the thirteen is noticed.
  for (double kp : {0.0, -0.5, 0.009, 10.001, 1.2345, 7024.0, kNaN})
    for (int number : {1, 13})
      ExpectRefused(KpWith(number, kp), "data.0B7", read, std::to_string(kp) + " Kp" + std::to_string(number));
  // 104 bytes are thirteen values of eight bytes, as many as one area has.
  ExpectRefused(KpWith(1, 1.0).Raw(QByteArray(104, '\0')), "data.0B7", read, "padded");
  // The list of names refuses the same file, although it uses no Kp value. The length 1 is needed
  // because a zero byte in a plain literal ends the string and would append nothing.
  ExpectRefused(
      KpWith(1, 1.0).Raw(QByteArray("\0", 1)), "data.0B7", [] { SaleabilityAreaNames(); }, "names");
  // Printed extremes and the upper limit itself are accepted. KpValues[12] is Kp 13, the one that
  // was set.
  for (double kp : {0.041, 7.024, 10.0}) {
    KpWith(13, kp).Save(QStringLiteral("data.0B7"));
    LoadSaleabilityCoefficients(1);
    EXPECT_EQ(KpValues[12], kp);
  }
}

TEST_F(DataFilesTest, ASoilUnitOrPriceNoDecreePrintsRefusesTheFile) {
  Document.Decree(kDecree456of2008).DocumentType(dpUredni);
  QString code;
  double price = 0;
  // The code is set again for each read, because the lookup takes it by reference and may write
  // the padded form into it.
  const auto read = [&] {
    code = QStringLiteral("01234");
    LookupSoilUnitPrice(code, price, false);
  };
  // Pairs of code and hundredths with one thing wrong in each, apart from the first, where both
  // are zero. Codes must lie between 100 and 99999, and prices between 1 and 10000 hundredths.
  const std::pair<qint32, qint32> records[] = {{0, 0},    {12345, 0},    {12345, -5}, {12345, 10001},
                                               {99, 100}, {100000, 100}, {-1234, 100}};
  for (const auto &[fileCode, hundredths] : records) {
    // The code looked for comes first: a damaged file is not half used.
    const TDataFile file = TDataFile().Int32(1234).Int32(1550).Int32(fileCode).Int32(hundredths);
    ExpectRefused(file, "data.065", read, std::to_string(fileCode) + " " + std::to_string(hundredths));
    // The list loader reads the same file and must apply the same limits, or the list would offer
    // codes that the price lookup refuses.
    EXPECT_EQ(RaisedMessage([] {
                TStringList list;
                LoadCodeValueListFile(list, QStringLiteral("data.065"));
              }),
              ReadFailure("data.065"));
  }
  // Both limits at once: the lowest and the highest code, with the lowest price and the highest,
  // where 10000 hundredths are 100.00.
  TDataFile().Int32(100).Int32(1).Int32(99999).Int32(10000).Save(QStringLiteral("data.065"));
  code = QStringLiteral("99999");
  LookupSoilUnitPrice(code, price, false);
  EXPECT_EQ(price, 100.0);
}

TEST_F(DataFilesTest, AForestSiteTypePriceNoDecreePrintsRefusesTheFile) {
  Document.Decree(kDecree3of2008).DocumentType(dpUredni);
  // Zero, a negative price and one hundredth above 100.00, each in the second record behind a good
  // one. The list is refused as a whole.
  for (qint32 hundredths : {0, -40, 10001}) {
    TDataFile file;
    SiteType(file, 2, "1A", 1250);
    SiteType(file, 2, "3K", hundredths);
    ExpectRefused(
        file, "data.056", [] { ForestSiteTypeList(CurrentSection()); }, std::to_string(hundredths));
  }
}

TEST_F(DataFilesTest, AnOutdoorOrCataloguePriceNoDecreePrintsRefusesTheFile) {
  Document.Decree(kDecree364of2010).DocumentType(dpUredni);
  TVenkovniUpravy list;
  const auto outdoor = [&] { LoadOutdoorStructuresPriceList(CurrentSection(), list); };
  TInzenyrske catalogue;
  const auto engineering = [&] { LoadEngineeringStructureCatalogue(catalogue, CurrentSection()); };
  // Zero, negative, above ten million, a third decimal, a huge number and NaN. The two readers are
  // given the same values, so their limits have to agree on these.
  for (double price : {0.0, -1.25, 1e7 + 1, 12.345, 1e300, kNaN}) {
    const std::string what = std::to_string(price);
    // The counts and strings are right and the first row is good; the price of the second row is
    // the one thing that can refuse the file.
    ExpectRefused(TDataFile()
                      .String(QStringLiteral("VU"))
                      .Int32(2)
                      .String({})
                      .String({})
                      .String(QStringLiteral("Studna"))
                      .String(QStringLiteral("ks"))
                      .String({})
                      .Double(185.5)
                      .String({})
                      .String({})
                      .String(QStringLiteral("Plot"))
                      .String(QStringLiteral("m"))
                      .String({})
                      .Double(price),
                  "data.094", outdoor, what);
    // The price under test belongs to the second variant of the single row, so the check has to
    // run for the variants inside a row, and not just for the first.
    ExpectRefused(TDataFile()
                      .String(QStringLiteral("IS"))
                      .Int32(1)
                      .String({})
                      .String({})
                      .String(QStringLiteral("Most"))
                      .String(QStringLiteral("m2"))
                      .Int32(2)
                      .String(QStringLiteral("a"))
                      .Double(504000)
                      .String(QStringLiteral("b"))
                      .Double(price),
                  "data.023", engineering, what);
  }
  // Complete files with something behind the last record: eight zero bytes here, a word in the
  // next case. Both fixtures are accepted without the tail in the tests above.
  ExpectRefused(OutdoorFile().Raw(QByteArray(8, '\0')), "data.094", outdoor, "padded");
  ExpectRefused(CatalogueFile(20).Raw(QByteArray("garbage")), "data.023", engineering, "appended");
}

} // namespace
