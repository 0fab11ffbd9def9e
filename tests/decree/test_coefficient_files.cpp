// The shipped files of the price-change coefficients Ki and of the
// saleability coefficients Kp, read through the program's own lookups: the
// counts of their records, rows as the decrees print them, and that every
// code the windows ask for finds its Ki.

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPevneTexty.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unPomucky.h"
#include "tests/support/DocumentState.h"
#include "tests/support/TestProgramFolder.h"

#include <QFile>
#include <QIODevice>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

QString U(const char *text) { return QString::fromUtf8(text); }

class CoefficientFilesTest : public ::testing::Test {
protected:
  TDocumentState Document;
  // Puts the shipped file into the program folder, as the build does.
  void Ship(const char *Name) {
    const QString name = U(Name);
    QFile::remove(TestPath(name));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VALMIRA_DATA_DIR "/") + name, TestPath(name))) << Name;
  }
  void Under(int Decree, const char *File) {
    Document.Decree(Decree);
    ASSERT_EQ(KiDataFileName(CurrentSection()) == U(File) || KpDataFileName(CurrentSection()) == U(File), true) << File;
    Ship(File);
  }
};

qint32 RecordCount(const char *Name) {
  qint32 count = -1;
  ReadDecreeDataFile(U(Name), [&](QIODevice &F) { count = ReadDataFileHead(F, 1); });
  return count;
}

// ---------------------------------------------------------------- Ki

struct TKiCase {
  int Decree;
  const char *File;
  qint32 Records;
  double FirstRow;  // 46.21.11.1, the first row of each annex
  const char *Last; // the code of the last row as printed
  double LastRow;
  double FamilyHouse; // 46.21.11, which the family house looks up
  double Other;       // 46.21.19.9, outbuildings and garages
};

const TKiCase kKi[] = {
    {kDecree127of1999, "data.018", 114, 1.513, "46.39.99", 1.496, 1.513, 1.502},
    {kDecree173of2000, "data.028", 115, 1.585, "46.39.99", 1.568, 1.585, 1.576},
    {kDecree338of2001, "data.038", 120, 1.642, "46.39.99", 1.633, 1.642, 1.589},
    {kDecree325of2002, "data.038", 120, 1.642, "46.39.99", 1.633, 1.642, 1.589},
    {kDecree452of2003, "data.058", 118, 1.775, "46.39.99", 1.679, 1.775, 1.703},
    {kDecree640of2004, "data.068", 118, 1.828, "46.39.99", 1.828, 1.828, 1.827},
    {kDecree617of2006, "data.078", 118, 1.946, "46.39.99", 1.940, 1.946, 1.860},
    {kDecree76of2007, "data.078", 118, 1.946, "46.39.99", 1.940, 1.946, 1.860},
    {kDecree456of2008, "data.098", 153, 2.142, "46.21.64..", 2.259, 2.142, 2.095},
    {kDecree460of2009, "data.0A8", 157, 2.173, "46.21.64..", 2.319, 2.173, 2.121},
    {kDecree364of2010, "data.0B8", 157, 2.169, "46.21.64..", 2.351, 2.169, 2.113},
    {kDecree387of2011, "data.0C8", 157, 2.155, "46.21.64..", 2.339, 2.155, 2.103},
    {kDecree450of2012, "data.0D8", 157, 2.146, "46.21.64..", 2.318, 2.146, 2.093},
    {kDecree199of2014, "data.0F8", 157, 2.115, "46.21.64..", 2.269, 2.115, 2.067},
    {kDecree345of2015, "data.0G8", 157, 2.137, "46.21.64..", 2.292, 2.137, 2.088},
    {kDecree53of2016, "data.0G8", 157, 2.137, "46.21.64..", 2.292, 2.137, 2.088},
};

TEST_F(CoefficientFilesTest, KiOfEachPeriodAsTheDecreePrintsIt) {
  for (const TKiCase &c : kKi) {
    Under(c.Decree, c.File);
    EXPECT_EQ(RecordCount(c.File), c.Records) << c.File;
    EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.11.1")), c.FirstRow) << c.File;
    EXPECT_DOUBLE_EQ(LookupKiCoefficient(U(c.Last)), c.LastRow) << c.File;
    EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral(" 46.21.11 ")), c.FamilyHouse) << c.File;
    EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.19.9")), c.Other) << c.File;
  }
}

// Rows of a CZ-CC code share the value printed in its first row; a range
// of codes is found by each code it names.
TEST_F(CoefficientFilesTest, KiOfRowsSharingTheValueOfTheirCode) {
  Under(kDecree345of2015, "data.0G8");
  struct TCase {
    const char *Code;
    double Ki;
  };
  const TCase cases[] = {
      {"46.21.11.3-4", 2.137},  {"46.21.11.4", 2.137},    {"46.21.11.3", 2.137},   {"46.21.11.2", 2.140},
      {"46.21.19.2", 2.057},    {"46.21.14.3..", 2.117},  {"46.21.14.2..", 2.133}, {"46.21.17.3", 2.070},
      {"46.24.12.8", 2.084},    {"46.25.22.1", 2.318},    {"46.25.22.2", 2.318},   {"46.21.41.9", 2.318},
      {"46.21.37", 2.269},      {"46.21.64.6", 2.292},    {"46.23.21..", 2.391},   {"46.21.14.6..1", 2.057},
      {"46.21.13.1..2", 2.106}, {"46.21.16.3..1", 2.101}, {"46.21.51.2.1", 2.106},
  };
  for (const TCase &c : cases)
    EXPECT_DOUBLE_EQ(LookupKiCoefficient(U(c.Code)), c.Ki) << c.Code;
}

// Every row of the shipped outdoor-structure lists finds its Ki by the code
// the outdoor window asks for, under each decree whose Ki file is shipped,
// but the fences and gates, whose Ki the annexes tie to the building by which
// the land's location was set, and the drainage, whose CZ-CC row 2153 prints
// no value of its own.
TEST_F(CoefficientFilesTest, EveryOutdoorStructureRowFindsItsKi) {
  const struct {
    int Decree;
    const char *List;
    const char *KiFile;
  } cases[] = {{kDecree456of2008, "data.084", "data.098"}, {kDecree460of2009, "data.084", "data.0A8"},
               {kDecree364of2010, "data.094", "data.0B8"}, {kDecree387of2011, "data.094", "data.0C8"},
               {kDecree450of2012, "data.094", "data.0D8"}, {kDecree199of2014, "data.0A4", "data.0F8"},
               {kDecree345of2015, "data.0A4", "data.0G8"}, {kDecree53of2016, "data.0A4", "data.0G8"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.KiFile);
    Under(c.Decree, c.KiFile);
    ASSERT_EQ(OutdoorStructuresFileName(CurrentSection()), U(c.List));
    Ship(c.List);
    TVenkovniUpravy list;
    LoadOutdoorStructuresPriceList(CurrentSection(), list);
    ASSERT_GT(list.size(), 200);
    int chosenByTheValuer = 0;
    for (const TPolozkaVenkovni &row : list) {
      const double ki = LookupKiCoefficient(OutdoorStructureKiCode(row));
      if (row.SKP == QStringLiteral("46.21.64.4") || row.SKP == QStringLiteral("46.24.12.6")) {
        EXPECT_EQ(ki, 1.0) << row.Nazev.toStdString();
        ++chosenByTheValuer;
      } else {
        EXPECT_GT(ki, 2.0) << row.Nazev.toStdString() << " " << OutdoorStructureKiCode(row).toStdString();
      }
    }
    EXPECT_GT(chosenByTheValuer, 0);
  }
  // A connection without an SKP code by its CZ-CC code, a paved area and a
  // retaining wall by the row of the code that covers theirs.
  Under(kDecree345of2015, "data.0G8");
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("2222")), 2.318);
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.23.11.5")), 2.242);
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.64.5")), 2.292);
}

// 540/2002 gives Ki by SKP code with the building (..1) and the hall (..2).
TEST_F(CoefficientFilesTest, KiBySkpCodeOfBuildingsAndHalls) {
  Under(kDecree640of2004, "data.068");
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.13.1..2")), 1.795);
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.63...2")), 1.763);
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.63.1..1")), 1.763);
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.64.3")), 1.936);
  Under(kDecree76of2007, "data.078");
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.19.9..2")), 1.860);
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.64.9")), 2.055);
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(QStringLiteral("46.21.51.2.1")), 2.055);
}

// Each amending decree printed a new table: the Ki of the same code differs
// from the period before it.
TEST_F(CoefficientFilesTest, EachReplacedTableDiffersFromThePeriodBefore) {
  const int chains[][5] = {
      {kDecree127of1999, kDecree173of2000, kDecree338of2001, 0},
      {kDecree452of2003, kDecree640of2004, 0},
      {kDecree456of2008, kDecree460of2009, kDecree364of2010, kDecree387of2011, 0},
  };
  for (const auto &chain : chains) {
    double before = 0;
    for (int i = 0; chain[i] != 0; ++i) {
      Document.Decree(chain[i]);
      Ship(KiDataFileName(CurrentSection()).toLatin1().constData());
      const double ki = LookupKiCoefficient(QStringLiteral("46.21.11.1"));
      EXPECT_GT(ki, 1.4) << chain[i];
      if (i > 0) {
        EXPECT_NE(ki, before) << chain[i];
      }
      before = ki;
    }
  }
}

// The slips of the printed tables read as the only reading of their cell:
// a decimal dot, blank or comma and blank, a comma in a code, a code or a
// hall marker cut short (127/1999; 279/1997 from 338/2001), a dot before a
// further digit of a list or range (456/2008 to 364/2010), a value run into
// the next CZ-CC code (364/2010). A row of merged cells without a value of
// its own, and a code printed other than the program asks it (46.21.51.1
// for the energy buildings of 127/1999), stay missing and take 1.0.
TEST_F(CoefficientFilesTest, KiOfThePrintedSlipsOfEachTable) {
  struct TCase {
    int Decree;
    const char *Code;
    double Ki;
  };
  const TCase cases[] = {
      {kDecree127of1999, "46.21.12.1", 1.509},    {kDecree127of1999, "46.21.21.2", 1.438},
      {kDecree127of1999, "46.21.14.4..2", 1.473}, {kDecree127of1999, "46.21.33.2", 1.556},
      {kDecree127of1999, "46.21.51.1..2", 1.508}, {kDecree127of1999, "46.21.51.2..1", 1.0},
      {kDecree127of1999, "46.23.11.2", 1.488},    {kDecree127of1999, "46.21.64.1", 1.551},
      {kDecree173of2000, "46.21.52.5", 1.494},    {kDecree173of2000, "46.21.52.1", 1.0},
      {kDecree173of2000, "46.21.14.3..1", 1.576}, {kDecree173of2000, "46.24.12.6", 1.494},
      {kDecree338of2001, "46.21.13.1..2", 1.605}, {kDecree338of2001, "46.21.16.3..1", 1.611},
      {kDecree338of2001, "46.21.22.1", 1.557},    {kDecree338of2001, "46.23.11.5", 1.654},
      {kDecree338of2001, "46.21.63..2", 1.534},   {kDecree338of2001, "46.21.52.1", 1.534},
      {kDecree452of2003, "46.21.64.3", 1.769},    {kDecree452of2003, "46.21.13.1..2", 1.746},
      {kDecree452of2003, "46.21.63...2", 1.704},  {kDecree452of2003, "46.21.22.7", 1.701},
      {kDecree456of2008, "46.21.11.4", 2.142},    {kDecree456of2008, "46.21.42.2", 2.241},
      {kDecree456of2008, "46.21.37", 2.254},      {kDecree456of2008, "46.21.17.3", 2.067},
      {kDecree456of2008, "46.21.17.2", 1.0},      {kDecree456of2008, "46.21.13.1..2", 2.128},
      {kDecree460of2009, "46.21.17.2", 2.089},    {kDecree460of2009, "46.21.64.2", 2.160},
      {kDecree460of2009, "46.21.41.9", 2.296},    {kDecree460of2009, "46.21.64.1", 2.315},
      {kDecree364of2010, "46.23.13..", 2.165},    {kDecree364of2010, "46.23.14..", 2.305},
      {kDecree364of2010, "46.21.14.3..", 2.135},  {kDecree364of2010, "46.21.11.3", 2.169},
  };
  for (const TCase &c : cases) {
    Document.Decree(c.Decree);
    Ship(KiDataFileName(CurrentSection()).toLatin1().constData());
    EXPECT_DOUBLE_EQ(LookupKiCoefficient(U(c.Code)), c.Ki) << c.Decree << " " << c.Code;
  }
}

// Every type of the building and hall lists finds its Ki in the file of its
// decree, but the energy buildings under 127/1999, which that decree prints
// as 46.21.51.1, and from 456/2008 on the monuments' halls, whose CZ-CC row
// 1273 prints no value of its own.
TEST_F(CoefficientFilesTest, EveryTypeOfTheBuildingAndHallListsHasItsKi) {
  for (const TKiCase &c : kKi) {
    Under(c.Decree, c.File);
    for (int index = 0; index < 30; ++index) {
      for (const bool hall : {false, true}) {
        const QString code =
            hall ? GetSkpCodeForDecreeHall(CurrentSection(), index) : GetSkpCodeForDecree(CurrentSection(), index);
        if (code.isEmpty())
          continue;
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.File), code).arg(hall).toStdString());
        const std::optional<double> ki = hall ? LookupHallTypeKi(index) : LookupBuildingTypeKi(index);
        if (c.Decree == kDecree127of1999 && code.startsWith(QStringLiteral("46.21.51.2"))) {
          EXPECT_EQ(ki, 1.0);
        } else if (hall && GetCzCcCodeForDecreeHall(CurrentSection(), index) == QStringLiteral("1273")) {
          EXPECT_EQ(ki, std::nullopt);
        } else {
          ASSERT_TRUE(ki.has_value());
          EXPECT_GT(*ki, 1.4);
          EXPECT_LT(*ki, 2.5);
        }
      }
    }
  }
}

// The annexes of 3/2008 and 441/2013 print 46.21.19.1 under CZ-CC 113
// (students' housing) and 121 (hotels), and 46.21.14.3.. under 122
// (administration) and 123 (services), each with its own Ki: every type gets
// the Ki of its own row. The multi-flat buildings (CZ-CC group 112) take the
// row of their code, 46.21.12.., under 1122; the other halls of row D that of
// 1274 (46.21.19.9.., which 1273 shares).
TEST_F(CoefficientFilesTest, TypesOfACodePrintedTwiceGetTheKiOfTheirOwnRow) {
  struct TCase {
    int Decree;
    const char *File;
    int Hotels, Students, Administration, Services;
    double HotelsKi, StudentsKi, AdministrationKi, ServicesKi, MultiFlatKi, OtherHallKi;
  };
  // Indexes of the lists: 456/2008 to 387/2011 "F. budovy pro služby" (7),
  // from 450/2012 "H. budovy pro obchod a služby" (9).
  const TCase cases[] = {
      {kDecree456of2008, "data.098", 8, 9, 6, 7, 2.047, 2.058, 2.124, 2.132, 2.131, 2.095},
      {kDecree460of2009, "data.0A8", 8, 9, 6, 7, 2.078, 2.086, 2.145, 2.163, 2.162, 2.121},
      {kDecree364of2010, "data.0B8", 8, 9, 6, 7, 2.074, 2.080, 2.135, 2.162, 2.154, 2.113},
      {kDecree387of2011, "data.0C8", 8, 9, 6, 7, 2.066, 2.067, 2.127, 2.152, 2.139, 2.103},
      {kDecree450of2012, "data.0D8", 7, 8, 6, 9, 2.061, 2.057, 2.120, 2.141, 2.131, 2.093},
      {kDecree199of2014, "data.0F8", 7, 8, 6, 9, 2.037, 2.032, 2.097, 2.110, 2.100, 2.067},
      {kDecree345of2015, "data.0G8", 7, 8, 6, 9, 2.057, 2.051, 2.117, 2.133, 2.118, 2.088},
      {kDecree53of2016, "data.0G8", 7, 8, 6, 9, 2.057, 2.051, 2.117, 2.133, 2.118, 2.088},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.File);
    Under(c.Decree, c.File);
    ASSERT_EQ(GetCzCcCodeForDecree(CurrentSection(), c.Hotels), QStringLiteral("121"));
    ASSERT_EQ(GetCzCcCodeForDecree(CurrentSection(), c.Students), QStringLiteral("113012"));
    ASSERT_EQ(CutAtSlash(GetSkpCodeForDecree(CurrentSection(), c.Students)),
              GetSkpCodeForDecree(CurrentSection(), c.Hotels));
    ASSERT_EQ(GetCzCcCodeForDecree(CurrentSection(), c.Administration), QStringLiteral("122"));
    ASSERT_EQ(GetCzCcCodeForDecree(CurrentSection(), c.Services), QStringLiteral("123"));
    EXPECT_EQ(LookupBuildingTypeKi(c.Hotels), c.HotelsKi);
    EXPECT_EQ(LookupBuildingTypeKi(c.Students), c.StudentsKi);
    EXPECT_EQ(LookupBuildingTypeKi(c.Administration), c.AdministrationKi);
    EXPECT_EQ(LookupBuildingTypeKi(c.Services), c.ServicesKi);
    // K. domy vícebytové (netypové), CZ-CC 112, SKP 46.21.12.2..1.
    const int multiFlat = c.Hotels + 5;
    ASSERT_EQ(GetCzCcCodeForDecree(CurrentSection(), multiFlat), QStringLiteral("112"));
    EXPECT_EQ(LookupBuildingTypeKi(multiFlat), c.MultiFlatKi);
    // Hall row D: 3 the monuments (1273), 4 the others (1274).
    EXPECT_EQ(LookupHallTypeKi(3), std::nullopt);
    EXPECT_EQ(LookupHallTypeKi(4), c.OtherHallKi);
  }
}

// A hall under 3/2008 in the year of 387/2011 (1.6.2012).
TEST_F(CoefficientFilesTest, AHallUnder387Of2011GetsTheKiOfItsUse) {
  Under(kDecree387of2011, "data.0C8");
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(GetSkpCodeForDecreeHall(CurrentSection(), 0)),
                   2.095); // 46.21.16.3..2, CZ-CC 1261
  EXPECT_DOUBLE_EQ(LookupKiCoefficient(GetSkpCodeForDecreeHall(CurrentSection(), 5)),
                   2.123); // 46.21.13.1..2, CZ-CC 1251
}

// ---------------------------------------------------------------- Kp

struct TKpCase {
  int Decree;
  const char *File;
  qint32 Records;
  const char *First;
  std::array<double, kKpValueCount> FirstValues;
  const char *Last;
  std::array<double, kKpValueCount> LastValues;
};

const TKpCase kKp[] = {
    {kDecree452of2003,
     "data.057",
     487,
     "PRAHA 1",
     {1.182, 2.726, 1.540, 1.561, 1.653, 0.244, 2.289, 2.362, 0.952, 2.642, 2.875, 1.000, 3.055},
     "ŠUMPERK do 1 tis. obyvatel",
     {0.406, 0.448, 0.402, 0.291, 0.741, 0.212, 0.327, 0.633, 0.297, 0.548, 0.839, 0.867, 0.475}},
    {kDecree640of2004,
     "data.067",
     487,
     "PRAHA 1",
     {1.217, 2.832, 1.540, 1.561, 1.653, 0.244, 2.404, 2.362, 0.952, 2.642, 3.019, 1.000, 2.842},
     "ŠUMPERK do 1000 obyvatel",
     {0.365, 0.419, 0.402, 0.291, 0.741, 0.202, 0.343, 0.581, 0.267, 0.548, 0.870, 0.780, 0.499}},
    // 617/2006's own print, before 76/2007 added the rows of Plzeň and Ostrava.
    {kDecree617of2006,
     "data.077",
     483,
     "Praha 1",
     {1.243, 2.707, 1.594, 2.029, 1.653, 0.244, 3.012, 2.362, 1.238, 2.815, 3.019, 1.000, 3.048},
     "Ostrava 12",
     {0.420, 0.439, 0.400, 0.235, 0.250, 0.230, 0.080, 0.322, 0.375, 0.414, 0.767, 0.791, 0.500}},
    {kDecree76of2007,
     "data.087",
     490,
     "Praha 1",
     {1.243, 2.707, 1.594, 2.029, 1.653, 0.244, 3.012, 2.362, 1.238, 2.815, 3.019, 1.000, 3.048},
     "Ostrava do 1 000 obyvatel",
     {0.456, 0.547, 0.469, 0.263, 0.433, 0.241, 0.369, 0.565, 0.514, 0.627, 0.906, 1.290, 0.370}},
    // Annex 39 of 3/2008 has twelve columns; Kp 13, flats, is column 7.
    // 456/2008 and 460/2009 print a column 13 of their own, flats.
    {kDecree456of2008,
     "data.0A7",
     486,
     "Praha 1",
     {1.243, 2.735, 1.594, 2.452, 1.653, 0.244, 3.135, 2.362, 2.092, 2.957, 4.419, 1.000, 3.425},
     "Ostrava do 1 000 obyvatel",
     {0.456, 0.383, 0.469, 0.263, 0.433, 0.241, 0.369, 0.565, 0.514, 0.627, 1.028, 1.263, 0.370}},
    {kDecree460of2009,
     "data.0B7",
     484,
     "Praha 1",
     {1.285, 2.768, 1.668, 2.444, 1.653, 0.244, 3.272, 2.152, 2.252, 2.997, 4.193, 1.000, 3.769},
     "Ostrava do 1 000 obyvatel",
     {0.456, 0.335, 0.469, 0.263, 0.433, 0.203, 0.369, 0.612, 0.514, 0.627, 1.044, 1.354, 0.370}},
    // Luhačovice 1, whose "0.489" prints a point for the comma, comes after
    // the rows the file had before it.
    {kDecree364of2010,
     "data.0C7",
     478,
     "Praha 1",
     {1.597, 3.598, 1.668, 2.378, 2.102, 0.244, 4.254, 2.003, 1.902, 3.076, 5.451, 1.000, 4.254},
     "Luhačovice 1",
     {0.879, 1.113, 0.699, 0.489, 2.387, 0.292, 1.528, 0.886, 0.890, 1.342, 1.386, 1.051, 1.528}},
    // The last rows print column 9, or 4, 5 and 9, once for the rows they
    // span: "Praha 3 1,107 2,007 2,648 1,450 1,350 0,434 3,171 1,578 1,825
    // 2,794 1,000" takes column 9 from Praha 1 (1,408), the cell its row
    // marks by running it into the next value ("1,4083,135");
    // "Ostrava 12 0,420 0,665 0,400 0,230 0,106 0,322 0,868 0,799 0,487" in
    // 450/2012 takes columns 4, 5 and 9 from Ostrava 1 (0,582 0,407 0,417).
    {kDecree387of2011,
     "data.0D7",
     450,
     "Praha 1",
     {1.118, 3.859, 1.668, 2.129, 2.102, 0.244, 6.026, 1.402, 1.408, 3.135, 7.024, 1.000, 6.026},
     "Praha 3",
     {1.107, 2.007, 2.648, 1.450, 1.350, 0.434, 3.171, 1.578, 1.408, 1.825, 2.794, 1.000, 3.171}},
    {kDecree450of2012,
     "data.0E7",
     270,
     "Praha 1",
     {0.914, 3.589, 1.668, 3.107, 1.983, 0.244, 5.951, 0.981, 1.238, 3.306, 6.992, 1.000, 5.951},
     "Ostrava 12",
     {0.420, 0.665, 0.400, 0.582, 0.407, 0.230, 0.106, 0.322, 0.417, 0.868, 0.799, 0.487, 0.106}},
};

TEST_F(CoefficientFilesTest, KpAreasOfEachPeriodAsTheDecreePrintsThem) {
  for (const TKpCase &c : kKp) {
    Under(c.Decree, c.File);
    EXPECT_EQ(RecordCount(c.File), c.Records) << c.File;
    const QStringList areas = SaleabilityAreaNames();
    ASSERT_EQ(areas.size(), c.Records) << c.File;
    // The first entry is no area: Kp 1.
    EXPECT_EQ(areas.first(), QStringLiteral("..."));
    LoadSaleabilityCoefficients(0);
    for (double kp : KpValues)
      EXPECT_EQ(kp, 1.0) << c.File;
    LoadSaleabilityCoefficients(1);
    EXPECT_EQ(KpAreaName, U(c.First));
    for (int k = 0; k < kKpValueCount; ++k)
      EXPECT_DOUBLE_EQ(KpValues[k], c.FirstValues[k]) << c.File << " Kp " << k + 1;
    LoadSaleabilityCoefficients(int(areas.size()) - 1);
    EXPECT_EQ(KpAreaName, U(c.Last));
    for (int k = 0; k < kKpValueCount; ++k)
      EXPECT_DOUBLE_EQ(KpValues[k], c.LastValues[k]) << c.File << " Kp " << k + 1;
    // Every value of every area lies where a saleability coefficient can
    // (the lowest printed: 0,041, Uherské Hradiště 15 001 - 25 000, column 4,
    // 456/2008).
    for (int a = 1; a < areas.size(); ++a) {
      LoadSaleabilityCoefficients(a);
      for (double kp : KpValues) {
        EXPECT_GT(kp, 0.04) << c.File << " " << KpAreaName.toStdString();
        EXPECT_LT(kp, 8.0) << c.File << " " << KpAreaName.toStdString();
      }
    }
  }
}

// The Kp-area list shows the rows as the decree prints them: a file whose
// rows all stand in print order lists as stored, and a row a file gained
// after the others goes back among the rows of its city or district.
TEST_F(CoefficientFilesTest, KpAreasListAsTheDecreePrintsThem) {
  const std::vector<std::string> gained{"data.0C7", "data.0D7", "data.0E7"};
  std::map<std::string, QStringList> listed;
  for (const TKpCase &c : kKp) {
    Under(c.Decree, c.File);
    const QStringList areas = SaleabilityAreaNames();
    const QVector<int> order = KpAreasInPrintedOrder(areas);
    QVector<int> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < sorted.size(); ++i) {
      ASSERT_EQ(sorted[i], i) << c.File;
    }
    for (const int i : order)
      listed[c.File] << areas[i];
    if (std::find(gained.begin(), gained.end(), c.File) == gained.end()) {
      EXPECT_EQ(listed[c.File], areas) << c.File;
    }
  }
  const struct {
    const char *File;
    std::vector<const char *> Run;
  } runs[] = {
      // Luhačovice 1 and Olomouc nad 5 000 obyvatel, read since a value printed
      // with a point for the comma is read, stand last in the file.
      {"data.0C7", {"Kroměříž do 1 000 obyvatel", "Luhačovice 1", "Luhačovice 2", "Uherské Hradiště"}},
      {"data.0C7", {"Olomouc 4", "Olomouc nad 5 000 obyvatel", "Olomouc 2 001 - 5 000"}},
      // Praha 2, 3 and 5 and the bands of Benešov take a spanning cell: after
      // the rows printed whole, Praha 2 and 3 last of all.
      {"data.0D7", {"Praha 1", "Praha 2", "Praha 3", "Praha 4", "Praha 5"}},
      {"data.0D7", {"Praha 21", "Benešov", "Benešov nad 5 000 obyvatel", "Benešov 2 001 - 5 000"}},
      {"data.0E7", {"Praha 4", "Praha 5", "Praha 6", "Praha 7"}},
  };
  for (const auto &r : runs) {
    const QStringList &list = listed[r.File];
    const qsizetype start = list.indexOf(U(r.Run.front()));
    ASSERT_GE(start, 0) << r.File << " " << r.Run.front();
    for (std::size_t k = 1; k < r.Run.size(); ++k)
      EXPECT_EQ(list.value(start + qsizetype(k)).toStdString(), r.Run[k]) << r.File;
  }
}

// The areas are found from the municipality: by its name, by a city's part,
// and a population band by its district.
TEST_F(CoefficientFilesTest, KpAreasAreFoundFromTheMunicipality) {
  Under(kDecree640of2004, "data.067");
  const QStringList areas = SaleabilityAreaNames();
  EXPECT_EQ(areas.value(SaleabilityAreaIndex(areas, U("Kolín"))), U("KOLÍN"));
  EXPECT_EQ(areas.value(SaleabilityAreaIndex(areas, U("Praha 9"))), U("PRAHA9"));
  EXPECT_EQ(areas.value(SaleabilityAreaIndex(areas, U("Benešov nad 5000 do 15000 obyvatel"))),
            U("BENEŠOV nad 5000 do 15000 obyvatel"));
  const TPopulationBand band = ParsePopulationBand(U("Praha-východ nad 15000 do 25000 obyvatel"));
  EXPECT_EQ(band, (TPopulationBand{U("Praha-východ"), 0, 15000, 25000}));
  EXPECT_NE(areas.indexOf(U("Praha-východ nad 15000 do 25000 obyvatel")), -1);

  Under(kDecree76of2007, "data.087");
  const QStringList later = SaleabilityAreaNames();
  // A band of two numbers is read from its dash.
  const int kladno = int(later.indexOf(U("Kladno 5001 - 15000")));
  ASSERT_NE(kladno, -1);
  EXPECT_EQ(ParsePopulationBand(later[kladno]), (TPopulationBand{U("Kladno"), 0, 5001, 15000}));
  LoadSaleabilityCoefficients(kladno);
  EXPECT_DOUBLE_EQ(KpValues[0], 0.474); // as 76/2007 replaced the row
  EXPECT_DOUBLE_EQ(KpValues[12], 0.986);
  // "**Praha-východ**15 001 – 25 0001,613…": the bands are Praha-východ's,
  // not those of Poděbrady, the row above.
  const int east = SaleabilityAreaIndex(later, U("Praha-východ 15 001 - 25 000 obyvatel"));
  ASSERT_NE(east, -1);
  EXPECT_EQ(later[east], U("Praha-východ 15 001 - 25 000"));
  LoadSaleabilityCoefficients(east);
  EXPECT_DOUBLE_EQ(KpValues[0], 1.613);
  EXPECT_DOUBLE_EQ(KpValues[12], 1.385);
  EXPECT_FALSE(later.contains(U("Poděbrady 15 001 - 25 000")));
  const int south = SaleabilityAreaIndex(later, U("Plzeň-jih do 1 000 obyvatel"));
  ASSERT_NE(south, -1);
  LoadSaleabilityCoefficients(south);
  EXPECT_DOUBLE_EQ(KpValues[0], 0.720);

  // 452/2003 writes its bands in thousands.
  Under(kDecree452of2003, "data.057");
  const QStringList first = SaleabilityAreaNames();
  const int benesov = SaleabilityAreaIndex(first, U("Benešov nad 5000 do 15000 obyvatel"));
  ASSERT_NE(benesov, -1);
  EXPECT_EQ(first[benesov], U("BENEŠOV 5 - 15 tis. obyvatel"));
  LoadSaleabilityCoefficients(benesov);
  // "5 - 15 tis. obyvatel0,5860,7450,7931,0780,6800,5240,4900,5731,1250,9621,0721,3210,509"
  const std::array<double, kKpValueCount> printed{0.586, 0.745, 0.793, 1.078, 0.680, 0.524, 0.490,
                                                  0.573, 1.125, 0.962, 1.072, 1.321, 0.509};
  for (int k = 0; k < kKpValueCount; ++k)
    EXPECT_DOUBLE_EQ(KpValues[k], printed[k]) << "Kp " << k + 1;
  EXPECT_EQ(first.value(SaleabilityAreaIndex(first, U("Vsetín nad 25000 obyvatel"))), U("VSETÍN nad 25 tis. obyvatel"));
}

// 617/2006 prints Jičín's five rows, which 76/2007 replaced: each period
// reads its own; a row 76/2007 left alone is the same in both.
TEST_F(CoefficientFilesTest, KpOf617Of2006UntilItsRowsWereReplacedBy76Of2007) {
  struct TPeriod {
    int Day;
    int Decree;
    const char *File;
    std::array<double, kKpValueCount> Jicin;
    std::array<double, kKpValueCount> JicinSmallest;
  };
  const TPeriod periods[] = {
      // 617/2006: "Jičín0,8410,9630,2260,5290,5600,2350,8980,5432,0410,9231,1041,1231,009",
      // "do 1 000 obyvatel0,4840,4100,4150,1780,4830,4820,5170,5590,6080,8710,9921,1910,796".
      {DayNumber(2007, 2, 1),
       kDecree617of2006,
       "data.077",
       {0.841, 0.963, 0.226, 0.529, 0.560, 0.235, 0.898, 0.543, 2.041, 0.923, 1.104, 1.123, 1.009},
       {0.484, 0.410, 0.415, 0.178, 0.483, 0.482, 0.517, 0.559, 0.608, 0.871, 0.992, 1.191, 0.796}},
      // 76/2007: "Jičín 0,717 0,934 0,645 0,647 0,776 0,575 1,193 0,522 0,766 1,187 0,955
      // 1,292 0,999", "do 1 000 obyvatel 0,378 0,487 0,415 0,516 0,531 0,474 0,657 0,532
      // 0,836 0,801 1,240 1,550 0,461".
      {DayNumber(2007, 6, 1),
       kDecree76of2007,
       "data.087",
       {0.717, 0.934, 0.645, 0.647, 0.776, 0.575, 1.193, 0.522, 0.766, 1.187, 0.955, 1.292, 0.999},
       {0.378, 0.487, 0.415, 0.516, 0.531, 0.474, 0.657, 0.532, 0.836, 0.801, 1.240, 1.550, 0.461}},
  };
  std::vector<std::array<double, kKpValueCount>> nachod;
  for (const TPeriod &p : periods) {
    ASSERT_EQ(DecreeIdForDate(dpUredni, p.Day), p.Decree);
    Under(p.Decree, p.File);
    const QStringList areas = SaleabilityAreaNames();
    const auto load = [&](const char *Entry) {
      const int index = SaleabilityAreaIndex(areas, U(Entry));
      EXPECT_GT(index, 0) << p.File << " " << Entry;
      LoadSaleabilityCoefficients(index);
      return KpValues;
    };
    EXPECT_EQ(load("Jičín"), p.Jicin) << p.File;
    EXPECT_EQ(load("Jičín do 1 000 obyvatel"), p.JicinSmallest) << p.File;
    nachod.push_back(load("Náchod"));
  }
  EXPECT_NE(periods[0].Jicin, periods[1].Jicin);
  // Column 3 of "do 1 000 obyvatel" is 0,415 in both texts.
  EXPECT_EQ(periods[0].JicinSmallest[2], periods[1].JicinSmallest[2]);
  EXPECT_EQ(nachod[0], nachod[1]);
}

// 387/2011 prints column 9 (Inženýrské stavby) once for the rows it spans:
// a short row takes it from the nearest row above that prints it.
TEST_F(CoefficientFilesTest, KpOfRowsThatTakeASpanningCellUnder387Of2011) {
  ASSERT_EQ(DecreeIdForDate(dpUredni, DayNumber(2012, 6, 1)), kDecree387of2011);
  Under(kDecree387of2011, "data.0D7");
  const QStringList areas = SaleabilityAreaNames();
  struct TRow {
    const char *Entry;
    const char *Area;
    std::array<double, kKpValueCount> Kp;
  };
  const TRow rows[] = {
      // "2 001 – 5 000 0,428 0,919 0,486 0,672 0,580 0,332 0,709 0,415 1,230 1,397 1,804";
      // column 9 is Benešov's "1,1981,590": 1,198. Kp 13, flats, is column 7.
      {"Benešov 2 001 - 5 000 obyvatel",
       "Benešov 2 001 - 5 000",
       {0.428, 0.919, 0.486, 0.672, 0.580, 0.332, 0.709, 0.415, 1.198, 1.230, 1.397, 1.804, 0.709}},
      // "Brno 2 0,806 1,462 1,066 0,729 0,813 0,539 2,037 1,592 1,638 2,453 1,829";
      // column 9 is Brno 1's 0,654.
      {"Brno 2", "Brno 2", {0.806, 1.462, 1.066, 0.729, 0.813, 0.539, 2.037, 1.592, 0.654, 1.638, 2.453, 1.829, 2.037}},
      // "Praha 5 0,929 2,444 1,019 1,098 1,561 0,244 2,830 0,952 1,522 2,971 1,049";
      // column 9 is Praha 4's "0,6072,162": 0,607.
      {"Praha 5",
       "Praha 5",
       {0.929, 2.444, 1.019, 1.098, 1.561, 0.244, 2.830, 0.952, 0.607, 1.522, 2.971, 1.049, 2.830}},
      // "Praha 2 1,269 2,082 1,116 1,805 3,038 0,244 4,915 1,503 2,409 3,757 1,000";
      // column 9 is Praha 1's "1,4083,135": 1,408, so Rodinné domy (Kp 11) is
      // 3,757. The year before fits column 9 best but column 8 nearly as
      // well; the run-together pair in Praha 1's row names column 9.
      {"Praha 2",
       "Praha 2",
       {1.269, 2.082, 1.116, 1.805, 3.038, 0.244, 4.915, 1.503, 1.408, 2.409, 3.757, 1.000, 4.915}},
  };
  for (const TRow &row : rows) {
    const int index = SaleabilityAreaIndex(areas, U(row.Entry));
    ASSERT_GT(index, 0) << row.Entry;
    EXPECT_EQ(areas[index], U(row.Area));
    LoadSaleabilityCoefficients(index);
    EXPECT_EQ(KpValues, row.Kp) << row.Entry;
  }
}

// 450/2012 prints Jičín's Sklady 0,460 and Inženýrské stavby 0,656 (3/2008
// in its wording of 2013 swaps them).
TEST_F(CoefficientFilesTest, JicinUnder450Of2012AsItsDecreePrintsIt) {
  ASSERT_EQ(DecreeIdForDate(dpUredni, DayNumber(2013, 6, 1)), kDecree450of2012);
  Under(kDecree450of2012, "data.0E7");
  const QStringList areas = SaleabilityAreaNames();
  const int index = SaleabilityAreaIndex(areas, U("Jičín"));
  ASSERT_GT(index, 0);
  LoadSaleabilityCoefficients(index);
  // "Jičín0,7930,9670,5650,3490,9750,5752,2320,4600,6561,3551,1360,573"
  const std::array<double, kKpValueCount> printed{0.793, 0.967, 0.565, 0.349, 0.975, 0.575, 2.232,
                                                  0.460, 0.656, 1.355, 1.136, 0.573, 2.232};
  EXPECT_EQ(KpValues, printed);
}

// A section keeps its Kp area as the position of the area's row in the Kp
// file, so a row the file gains goes after every row it had: a document
// saved before opens with the area and the Kp it was saved with. The rows
// below are those the files held at these positions before data.0C7 read
// the values printed with a point for the comma, data.0D7 and data.0E7 the
// rows that take a spanning cell, and data.087 named its bands by their own
// districts.
TEST_F(CoefficientFilesTest, AStoredKpAreaKeepsItsRowWhenTheFileGainsRows) {
  struct TStored {
    int Decree;
    const char *File;
    int Position;
    const char *Area; // as the file names the row now
    std::array<double, kKpValueCount> Kp;
  };
  const TStored stored[] = {
      {kDecree364of2010,
       "data.0C7",
       376,
       "Olomouc 2 001 - 5 000",
       {0.527, 0.690, 0.613, 0.151, 0.631, 0.534, 0.925, 0.473, 0.525, 0.985, 1.137, 1.429, 0.925}},
      {kDecree364of2010,
       "data.0C7",
       475,
       "Ostrava do 1 000 obyvatel",
       {0.456, 0.269, 0.469, 0.263, 0.433, 0.158, 0.369, 0.580, 0.514, 0.741, 1.175, 1.713, 0.369}},
      {kDecree387of2011,
       "data.0D7",
       3,
       "Benešov",
       {0.902, 0.933, 0.956, 1.221, 0.717, 0.318, 1.455, 0.718, 1.198, 1.590, 1.433, 1.380, 1.455}},
      {kDecree387of2011,
       "data.0D7",
       447,
       "Ostrava do 1 000 obyvatel",
       {0.456, 0.269, 0.469, 0.263, 0.433, 0.132, 0.369, 0.406, 0.541, 0.960, 1.236, 2.029, 0.369}},
      {kDecree387of2011,
       "data.0D7",
       84,
       "Ostrava 1",
       {0.467, 0.878, 0.153, 0.209, 0.249, 0.257, 0.755, 0.369, 0.541, 0.634, 0.698, 0.619, 0.755}},
      {kDecree450of2012,
       "data.0E7",
       3,
       "Praha 6",
       {2.619, 2.525, 0.912, 3.107, 1.983, 0.773, 4.593, 3.463, 1.238, 2.737, 4.391, 1.773, 4.593}},
      // The same row, its columns 8 and 9 now as printed (they were swapped).
      {kDecree450of2012,
       "data.0E7",
       50,
       "Jičín",
       {0.793, 0.967, 0.565, 0.349, 0.975, 0.575, 2.232, 0.460, 0.656, 1.355, 1.136, 0.573, 2.232}},
      {kDecree450of2012,
       "data.0E7",
       85,
       "Ostrava 1",
       {0.456, 0.952, 0.107, 0.582, 0.407, 0.257, 0.982, 0.321, 0.417, 0.824, 0.699, 0.619, 0.982}},
      // Named "Poděbrady 15 001 - 25 000", "Poděbrady do 1 000 obyvatel",
      // "Plzeň 5 001 - 15 000" and "Brno do 1 000 obyvatel" before.
      {kDecree76of2007,
       "data.087",
       73,
       "Praha-východ 15 001 - 25 000",
       {1.613, 1.171, 1.268, 1.286, 1.257, 0.447, 1.264, 1.030, 0.907, 1.202, 1.831, 2.995, 1.385}},
      {kDecree76of2007,
       "data.087",
       81,
       "Praha-západ do 1 000 obyvatel",
       {0.786, 0.795, 0.906, 0.909, 0.227, 0.327, 0.435, 1.353, 2.021, 1.517, 2.486, 2.679, 0.732}},
      {kDecree76of2007,
       "data.087",
       145,
       "Plzeň-jih 5 001 - 15 000",
       {0.401, 0.462, 1.182, 1.316, 0.483, 0.394, 0.778, 0.561, 0.777, 0.790, 1.005, 1.526, 0.647}},
      {kDecree76of2007,
       "data.087",
       359,
       "Brno-venkov do 1 000 obyvatel",
       {0.544, 0.509, 0.553, 0.883, 1.263, 0.266, 0.574, 0.679, 0.806, 0.976, 1.498, 1.505, 0.991}},
  };
  for (const TStored &s : stored) {
    SCOPED_TRACE(std::string(s.File) + " " + std::to_string(s.Position));
    Under(s.Decree, s.File);
    // As the section's settings hold it when a document opens.
    TDataOddilu section = CurrentSection();
    section.ObecIndex = s.Position;
    const TSaleabilityArea area = SaleabilityAreaOf(section);
    EXPECT_TRUE(area.Failure.isEmpty()) << area.Failure.toStdString();
    EXPECT_EQ(area.Name.toStdString(), s.Area);
    EXPECT_EQ(area.Values, s.Kp);
    ChangeCurrentSection([&](TDataOddilu &current) { current.ObecIndex = s.Position; });
    LoadSaleabilityCoefficientsOfSection(CurrentSection().ObecIndex);
    EXPECT_EQ(KpAreaName.toStdString(), s.Area);
    EXPECT_EQ(KpValues, s.Kp);
  }
}

// Under 3/2008 a row ships when it prints every column or when the columns
// it lacks (cells that 387/2011 and 450/2012 print once for the rows they
// span) are settled; a row left out, or one with a value of two decimals, is
// not in the file, and its municipality finds no area rather than a
// neighbouring row.
TEST_F(CoefficientFilesTest, KpRowsOf3Of2008AsPrintedAndTheRowsLeftOutFindNoArea) {
  struct TRow {
    const char *Area;
    std::vector<double> Columns;
  };
  const struct {
    int Decree;
    const char *File;
    std::vector<TRow> Rows;
    std::vector<const char *> LeftOut;
  } cases[] = {
      {kDecree456of2008,
       "data.0A7",
       // Printed "Praha-východ15 001 – 25 0001,595", "Brno 11,007".
       {{"Praha-východ 15 001 - 25 000",
         {1.595, 1.155, 1.268, 1.286, 1.257, 0.447, 1.297, 1.026, 0.907, 1.207, 1.935, 2.964, 1.667}},
        {"Brno 1", {1.007, 1.109, 0.900, 1.098, 1.100, 0.600, 1.571, 0.638, 0.386, 1.822, 1.400, 0.800, 1.408}},
        {"Most nad 25 000",
         {0.234, 0.471, 0.700, 0.690, 0.690, 0.270, 1.108, 0.281, 0.257, 0.719, 1.300, 1.089, 0.528}}},
       // "0,89 1,038", "1,42 0,785", "0,54 0,507".
       {"Luhačovice 1", "Uherské Hradiště do 1 000 obyvatel", "Karviná 2 001 - 5 000"}},
      {kDecree460of2009,
       "data.0B7",
       {{"Praha 28", {0.414, 0.898, 0.720, 0.780, 0.725, 0.285, 0.988, 1.250, 0.446, 1.057, 1.331, 0.821, 1.474}},
        // Printed "1 do 1 000 obyvatel".
        {"Rychnov nad Kněžnou do 1 000 obyvatel",
         {0.310, 0.492, 0.755, 0.258, 0.183, 0.247, 0.308, 0.368, 0.493, 0.649, 1.066, 0.952, 0.356}},
        // Printed "1 001 -– 2 000".
        {"Vsetín 1 001 - 2 000",
         {0.585, 0.731, 0.488, 0.641, 0.290, 0.266, 0.276, 0.487, 0.540, 0.448, 1.062, 1.071, 0.537}}},
       // "0,96 0,776" and "0,71 1,196": values printed with two decimals.
       {"Příbram nad 5 000 obyvatel", "Trutnov do 1 000 obyvatel"}},
      {kDecree364of2010,
       "data.0C7",
       {{"Praha 2", {1.267, 1.952, 1.594, 1.613, 2.549, 0.244, 3.948, 1.491, 0.873, 1.890, 2.864, 1.000}},
        {"Benešov 2 001 - 5 000", {0.407, 0.852, 0.569, 0.672, 0.580, 0.336, 0.753, 0.430, 1.284, 1.261, 1.362, 1.840}},
        {"Cheb 1001 - 2 000", {0.306, 0.462, 0.700, 0.209, 0.600, 0.224, 0.777, 0.647, 0.367, 0.910, 0.962, 0.805}},
        {"Jáchymov", {0.176, 0.374, 0.415, 0.367, 0.425, 0.292, 0.557, 0.232, 0.358, 0.479, 0.663, 1.105}},
        {"Luhačovice 2", {0.520, 0.521, 0.690, 0.489, 1.010, 0.069, 1.015, 0.787, 0.810, 0.683, 0.696, 0.959}},
        // A point for the comma: "0,699 0.489 2,387", "0,658 0.2650,370".
        {"Luhačovice 1", {0.879, 1.113, 0.699, 0.489, 2.387, 0.292, 1.528, 0.886, 0.890, 1.342, 1.386, 1.051}},
        {"Olomouc nad 5 000 obyvatel",
         {0.563, 0.761, 0.658, 0.265, 0.370, 0.318, 0.972, 0.435, 0.568, 0.946, 1.041, 1.030}}},
       // "0,82 0,561": a value of two decimals.
       {"Brno 2"}},
      {kDecree387of2011,
       "data.0D7",
       {{"Benešov", {0.902, 0.933, 0.956, 1.221, 0.717, 0.318, 1.455, 0.718, 1.198, 1.590, 1.433, 1.380}},
        {"Praha-východ nad 15 000 obyvatel",
         {1.833, 1.262, 1.268, 0.683, 1.634, 0.530, 1.733, 0.945, 1.013, 1.624, 2.259, 3.745}},
        {"Jáchymov", {0.176, 0.347, 0.529, 0.367, 0.425, 0.292, 0.724, 0.232, 0.474, 0.623, 0.657, 1.361}},
        // "Praha 21 1,756 2,322 1,147 1,325 2,829 0,245 3,721 0,237 2,410 3,332 1,747"
        // and Praha 4's column 9; "Kladno 2 0,736 0,866 0,229 0,584 0,480 0,355 1,477
        // 0,656 1,174 1,501 1,494" and Kladno 1's 0,914.
        {"Praha 21", {1.756, 2.322, 1.147, 1.325, 2.829, 0.245, 3.721, 0.237, 0.607, 2.410, 3.332, 1.747}},
        {"Kladno 2", {0.736, 0.866, 0.229, 0.584, 0.480, 0.355, 1.477, 0.656, 0.914, 1.174, 1.501, 1.494}},
        // Praha 1's "1,4083,135" marks column 9 as the cell of its block.
        {"Praha 3", {1.107, 2.007, 2.648, 1.450, 1.350, 0.434, 3.171, 1.578, 1.408, 1.825, 2.794, 1.000}}},
       // Blocks whose columns neither the year before nor a mark settles.
       {"Praha-východ 5 001 - 15 000", "Most 2", "Luhačovice 2", "Poděbrady 2"}},
      {kDecree450of2012,
       "data.0E7",
       {{"Benešov", {1.173, 0.963, 0.956, 1.221, 0.717, 0.261, 1.644, 0.655, 1.198, 1.067, 1.575, 1.450}},
        {"Praha-východ nad 15 000 obyvatel",
         {2.292, 1.377, 1.268, 1.544, 1.430, 0.689, 1.733, 0.901, 1.341, 1.546, 2.180, 2.818}},
        {"Brno-venkov nad 5 000 obyvatel",
         {0.664, 0.880, 0.489, 0.529, 0.679, 0.266, 1.466, 0.718, 0.764, 1.369, 1.643, 1.347}},
        // "Praha 80,5521,3360,8660,2212,5401,5331,6872,1291,152": nine values;
        // columns 4, 5 and 9 are Praha 7's (1,048 1,220 0,612).
        {"Praha 8", {0.552, 1.336, 0.866, 1.048, 1.220, 0.221, 2.540, 1.533, 0.612, 1.687, 2.129, 1.152}}},
       // Not settled, or the place left out the year before; a value of two
       // decimals ("1,650,547", "2,361,156").
       {"Praha 2", "Kladno 2", "Benešov nad 5 000 obyvatel", "Benešov 2 001 - 5 000", "Praha-východ 5 001 - 15 000",
        "Opava 1", "Brno 5"}},
  };
  for (const auto &c : cases) {
    Under(c.Decree, c.File);
    const QStringList areas = SaleabilityAreaNames();
    for (const TRow &row : c.Rows) {
      const int index = SaleabilityAreaIndex(areas, U(row.Area));
      ASSERT_GT(index, 0) << c.File << " " << row.Area;
      LoadSaleabilityCoefficients(index);
      EXPECT_EQ(KpAreaName, U(row.Area));
      for (size_t k = 0; k < row.Columns.size(); ++k)
        EXPECT_DOUBLE_EQ(KpValues[k], row.Columns[k]) << c.File << " " << row.Area << " Kp " << k + 1;
    }
    // Without a column of flats the flats take column 7.
    for (int a = 1; a < areas.size() && c.Rows.front().Columns.size() == 12; ++a) {
      LoadSaleabilityCoefficients(a);
      EXPECT_EQ(KpValues[12], KpValues[6]) << c.File << " " << KpAreaName.toStdString();
    }
    // Not a neighbouring area's Kp, nor the district town's.
    for (const char *entry : c.LeftOut) {
      EXPECT_EQ(SaleabilityAreaIndex(areas, U(entry)), -1) << c.File << " " << entry;
      EXPECT_FALSE(areas.contains(U(entry))) << c.File << " " << entry;
    }
    EXPECT_EQ(areas.value(SaleabilityAreaIndex(areas, U("Kladno 1"))), U("Kladno 1"));
  }
}

} // namespace
