// Legal citations by document type, decree in force and state-property
// procedure. The expected paragraphs are written per row in the notation of
// the decree tables ("178/1994-295/1995=4; ...; regimes=13"), and every row is
// checked against every decree of the register and every regime, so that a
// wrong range end shows as well as a wrong text.

#include "decree/uIdPredpisu.h"
#include "decree/uSeznamPredpisu.h"
#include "engine/report/uParagrafy.h"
#include "storage/helpers/unAktualniOddil.h"
#include "tests/engine/report/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

namespace {

// These ids go into Section as the decree id, in the place a register decree would take. The row
// notation has a single "regimes" entry for all four, so a row can't give one of them a text of
// its own.
const std::vector<int> kRegimes = {kPrinciples14Feb2008, kPrinciples1May2008, kPrinciples30Jan2009,
                                   kPrinciples1Jan2010};
// RowText puts this character in for "~" in the table texts, while literals in the tests go
// through T. Both must give the same character, or comparisons fail on text that looks identical
// when printed.
const QString kNbsp(QChar(0x00a0));

// "~" stands for a no-break space in the texts of this file.
QString T(const char *Utf8) { return TildeToNbsp(Utf8); }

// Name is kept without the " Sb." ending because that is how the rows spell decrees; Id is what
// Section passes to the document.
struct TDecree {
  QString Name; // "182/1988"
  int Id;
};

// The register in the order of its ids (chronological).
std::vector<TDecree> Decrees() {
  // Builds a fresh list on each call. Positions in this list are the currency of the whole file:
  // RowText compares them and ForEachDecreeAndRegime hands them out as index.
  std::vector<TDecree> list;
  for (const TRegisterEntry &e : kDecreeRegister) {
    QString name = QString::fromUtf8(e.Name);
    // Drops exactly four characters, turning "182/1988 Sb." into "182/1988". An entry with a
    // longer or shorter ending would keep a name that DecreeIndex can't match to a row.
    name.chop(4); // " Sb."
    list.push_back({name, e.Id});
  }
  // A range such as "279/1997-450/2012" covers whatever lies between its ends in this order. If
  // ids stopped rising with time, ranges would silently take in the wrong decrees.
  std::sort(list.begin(), list.end(), [](const TDecree &a, const TDecree &b) { return a.Id < b.Id; });
  return list;
}

// Returns the position in the sorted list, not the decree id, so that two results can be compared
// as the ends of a range.
int DecreeIndex(const QString &Name) {
  const std::vector<TDecree> list = Decrees();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].Name == Name)
      return int(i);
  // Records a failure without stopping the test, so a misspelt row is reported and the loops carry
  // on. The -1 then acts as an end: as the lower one it opens the range from the first decree, as
  // the upper one it matches nothing.
  ADD_FAILURE() << "unknown decree " << Name.toStdString();
  return -1;
}

// The text a row gives for a decree (by its place in the register) or, with
// Index -1, for the regimes; nullopt when the row does not name it.
std::optional<QString> RowText(const char *Row, int Index) {
  // Parts are tried from left to right and the first match wins, so overlapping ranges would hide
  // the later one. For 450/2012 in the row of kind 1000, "178/1994-295/1995" fails and
  // "279/1997-450/2012" matches, giving "3". An empty row has no parts and ends in nullopt.
  for (const QString &part : QString::fromUtf8(Row).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    // Splits at the first "=". The range is trimmed because parts after a semicolon begin with a
    // space; the text is not, so a space typed after "=" would become part of the expected value.
    // The text itself can't contain a semicolon.
    const qsizetype eq = part.indexOf(QLatin1Char('='));
    const QString range = part.left(eq).trimmed();
    QString text = part.mid(eq + 1);
    // Ordinary spaces stay as they are: "20 a §~21" gets one no-break space, before 21, and keeps
    // two plain ones.
    text.replace(QLatin1Char('~'), kNbsp);
    // Tested before the index is looked at, so "all" answers for regimes as well as for decrees.
    if (range == QLatin1String("all"))
      return text;
    if (range == QLatin1String("regimes")) {
      if (Index < 0)
        return text;
      // "regimes" is not a decree name; going on would send it to DecreeIndex and report a false
      // failure.
      continue;
    }
    // A regime has no place in the register, so decree ranges are passed over without looking up
    // their ends.
    if (Index < 0)
      continue;
    // A lone decree such as "540/2002" splits into one element, which is both first and last and
    // so forms a range of one. This works because decree names contain "/" but no "-".
    const QStringList ends = range.split(QLatin1Char('-'));
    const int from = DecreeIndex(ends.first());
    const int to = DecreeIndex(ends.last());
    // Both ends belong to the range.
    if (Index >= from && Index <= to)
      return text;
  }
  // Leaves the meaning of "not named" to the caller: paragraph tests turn it into "-", annex and
  // rounding tests into an empty string.
  return std::nullopt;
}

// First and Last are inclusive and equal for a single key. The key is an item kind in the
// paragraph table and a citation id in the annex table; all keys of a row share its text.
struct TNotationRow {
  int First;
  int Last;
  const char *Row;
};

// Table 1: the decree paragraph of an item kind.
const std::vector<TNotationRow> kParagraphRows = {
    {1000, 1001, "178/1994-295/1995=4; 279/1997-450/2012=3; 441/2013-53/2016=12; regimes=13"},
    {1002, 1002, "178/1994-295/1995=5; 279/1997-450/2012=4; 441/2013-53/2016=17; regimes=14"},
    {1003, 1003, "178/1994-295/1995=6; 279/1997-450/2012=5; 441/2013-53/2016=13; regimes=15"},
    {1004, 1004, "178/1994-295/1995=7; 279/1997-450/2012=6; 441/2013-53/2016=14; regimes=16"},
    {1005, 1005, "178/1994-295/1995=8; 279/1997-450/2012=7; 441/2013-53/2016=16; regimes=17"},
    {1006, 1006, "178/1994-295/1995=9; 279/1997-450/2012=8; 441/2013-53/2016=15; regimes=18"},
    {1007, 1007,
     "182/1988-40/1991=9; 393/1991-611/1992=8; 178/1994-295/1995=10; 279/1997-450/2012=9; 441/2013-53/2016=19; "
     "regimes=19"},
    {1008, 1008, "182/1988-40/1991=12; 393/1991-295/1995=11; 279/1997-450/2012=10; 441/2013-53/2016=18; regimes=20"},
    {1009, 1009, "178/1994-295/1995=12; 279/1997-450/2012=11; 441/2013-53/2016=20; regimes=21"},
    {1010, 1010, "178/1994-295/1995=13; 279/1997-450/2012=12; 441/2013-53/2016=24; regimes=22"},
    {1011, 1011, "178/1994-295/1995=14; 279/1997-450/2012=13; 441/2013-53/2016=21; regimes=23"},
    {1012, 1012,
     "182/1988-40/1991=13; 393/1991-611/1992=12; 178/1994-295/1995=15; 279/1997-76/2007=14; 3/2008-450/2012=15; "
     "441/2013-53/2016=25; regimes=24"},
    {1013, 1013,
     "589/1990-40/1991=13a; 393/1991-611/1992=13; 178/1994-295/1995=16; 279/1997-76/2007=15; 3/2008-450/2012=16; "
     "441/2013-53/2016=26; regimes=25"},
    {1014, 1014,
     "589/1990-40/1991=13b; 393/1991-611/1992=14; 178/1994-295/1995=17; 279/1997-76/2007=16; 3/2008-450/2012=17; "
     "441/2013-53/2016=23; regimes=26"},
    {1015, 1015,
     "178/1994-295/1995=20 a §~21; 279/1997-325/2002=21 a §~22; 540/2002=21 a §~22 (§~23 a §~24); "
     "452/2003-76/2007=21 a §~22; 3/2008-450/2012=22 a §~23; 441/2013-53/2016=31, 32 a 33; regimes=12"},
    {1016, 1016, "182/1988-40/1991=14; 393/1991-611/1992=15; 178/1994-325/2002=23; 540/2002-450/2012=28; regimes=32"},
    {1017, 1017,
     "182/1988-40/1991=14; 393/1991-611/1992=15; 178/1994-295/1995=25; 279/1997-325/2002=24; 540/2002-450/2012=29; "
     "441/2013-53/2016=6; regimes=33"},
    {1018, 1018, "178/1994-295/1995=26; 279/1997-325/2002=25; 540/2002-450/2012=30; 441/2013-53/2016=7; regimes=34"},
    {1019, 1019, "178/1994-295/1995=27; 279/1997-325/2002=26; 540/2002-76/2007=31; 3/2008-450/2012=32; regimes=35"},
    {1020, 1020,
     "178/1994-295/1995=28; 279/1997-325/2002=27; 540/2002-76/2007=32; 3/2008-450/2012=14 a); 441/2013-53/2016=22; "
     "regimes=36"},
    {1021, 1021,
     "178/1994-295/1995=28; 279/1997-325/2002=27; 540/2002-76/2007=32; 3/2008-450/2012=14 b); 441/2013-53/2016=22; "
     "regimes=36"},
    {1022, 1022, "178/1994-295/1995=28; 279/1997-325/2002=27; 540/2002-76/2007=32; 3/2008-450/2012=31; regimes=36"},
    {1023, 1023,
     "178/1994-295/1995=29 a §~30; 279/1997-325/2002=28 a §~29; 540/2002-76/2007=33, §~34 a §~35; "
     "3/2008-450/2012=35, §~36 a §~37; 441/2013-53/2016=40,~41~a~42; regimes=37, Čl. 38 a Čl. 39"},
    {1024, 1024,
     "178/1994-295/1995=32 a §~33; 279/1997-325/2002=31 a §~32; 540/2002-76/2007=36 a §~37; 3/2008-456/2008=39; "
     "regimes=41"},
    {1025, 1028,
     "182/1988-40/1991=17; 393/1991-611/1992=18; 178/1994-295/1995=34; 279/1997-325/2002=33; 540/2002-76/2007=38; "
     "3/2008-450/2012=41; 441/2013-53/2016=46; regimes=42"},
    {1031, 1031, "182/1988-76/2007=25; 3/2008=24"},
    {1032, 1032, "182/1988-76/2007=26; 3/2008=25"},
    {1033, 1033,
     "393/1991-611/1992=15; 178/1994-295/1995=24; 279/1997-127/1999=23; 173/2000-325/2002=23a; "
     "540/2002-450/2012=27; 441/2013-53/2016=2; regimes=31"},
    {1034, 1034,
     "182/1988-456/2008=18 zákona č. 151/1997 Sb.; 460/2009-450/2012=45; 441/2013-53/2016=49; "
     "regimes=18 zákona č. 151/1997 Sb."},
    {1035, 1035, "182/1988-76/2007=26a; 3/2008=26"},
    {1036, 1036, "617/2006-76/2007=37a"},
    {1037, 1037, "617/2006-76/2007=38a; 3/2008-450/2012=42; 441/2013-53/2016=47"},
    {1038, 1038, "182/1988-450/2012=40; 441/2013-53/2016=45; regimes=40"},
    {1039, 1039, "3/2008-456/2008=41; 460/2009-450/2012=39; 441/2013-53/2016=44"},
    {1040, 1040, "182/1988-450/2012=24; 441/2013-53/2016=37; regimes=24"},
    {1041, 1041, "182/1988-450/2012=26; 441/2013-53/2016=36; regimes=26"},
    {1042, 1042, "182/1988-450/2012=26a; 441/2013-53/2016=35; regimes=26a"},
    {1043, 1043, "182/1988-450/2012=25; 441/2013-53/2016=38; regimes=25"},
    {1044, 1044, "182/1988-450/2012=29 odst. 4; regimes=29 odst. 4"},
    {1045, 1045, "460/2009-450/2012=41"},
    {1046, 1046, "364/2010-387/2011=33 a §~34"},
    {1047, 1047, "all=4"},
    {1048, 1048, "all=9"},
    {1049, 1049, "all=8"},
    {1050, 1050, "182/1988-611/1992=2"},
    {1051, 1051, "182/1988-611/1992=3"},
    {1052, 1052, "182/1988-611/1992=4"},
    {1053, 1053, "182/1988-611/1992=5"},
    {1054, 1054, "182/1988=6, §~7; 316/1990-611/1992=6"},
    {1055, 1055, "182/1988-40/1991=8; 393/1991-611/1992=7"},
    {1056, 1056, "182/1988-40/1991=10; 393/1991-611/1992=9"},
    {1057, 1057, "316/1990-40/1991=11 odst. 3; 393/1991-611/1992=10 odst. 3"},
    {1058, 1058, "316/1990-40/1991=11 odst. 1; 393/1991-611/1992=10 odst. 1"},
    {1059, 1059, "393/1991-611/1992=15"},
    {1060, 1060, "182/1988-40/1991=17; 393/1991-611/1992=18"},
    {1061, 1061, "182/1988-40/1991=16; 393/1991-611/1992=17"},
    {1062, 1062, "all=3a"},
    {1064, 1064, "441/2013-53/2016=6 odst. 5"},
    {1069, 1069, "all=39"},
    {1070, 1070, "all=7"},
    {1071, 1071, "all=8"},
    {1072, 1072, "all=9"},
    {1073, 1073, "all=10"},
    {1074, 1074, "all=11"},
    {1075, 1075, "all=9"},
    {1076, 1076, "all=13"},
    {1077, 1077, "all=14"},
};

// Kinds that no row lists.
const std::vector<int> kUnlistedKinds = {0, 999, 1029, 1030, 1063, 1065, 1066, 1067, 1068, 1078, 1090, 2000};

// Decree annexes by citation id (types 1 and 2).
const std::vector<TNotationRow> kAnnexRows = {
    {0, 0, "182/1988-76/2007=17; 3/2008-450/2012=18; 441/2013-53/2016=27; regimes=27"},
    {1, 1, "182/1988-76/2007=20; 3/2008-450/2012=21; 441/2013-53/2016=30; regimes=30"},
    {2, 2, "182/1988-450/2012=§~2~odst.~a); 441/2013-53/2016=§~12~odst.~1"},
    {3, 3, "182/1988-450/2012=2; 441/2013-53/2016=8"},
    {4, 4, "182/1988-450/2012=3; 441/2013-53/2016=9"},
    {5, 5, "182/1988-450/2012=6; 441/2013-53/2016=11"},
    {6, 6, "182/1988-450/2012=7; 441/2013-53/2016=12"},
    {7, 7, "182/1988-450/2012=9; 441/2013-53/2016=13"},
    {8, 8, "182/1988-450/2012=8; 441/2013-53/2016=14"},
    {9, 9, "182/1988-450/2012=5; 441/2013-53/2016=15"},
    {10, 10, "182/1988-450/2012=12; 441/2013-53/2016=18"},
    {11, 11, "182/1988-450/2012=4; 441/2013-53/2016=10"},
    {12, 12, "182/1988-450/2012=21; 441/2013-53/2016=30"},
    {13, 13, "182/1988-450/2012=20a; 441/2013-53/2016=24"},
    {14, 14, "182/1988-450/2012=20; 441/2013-53/2016=25"},
    {15, 15, "182/1988-450/2012=18; 441/2013-53/2016=26"},
    {16, 16, "182/1988-450/2012=19; 441/2013-53/2016=27"},
    {17, 17, ""},
    {18, 18, "182/1988-325/2002=33; 540/2002-76/2007=36; 3/2008-53/2016=39; regimes=34"},
    {19, 19,
     "182/1988-40/1991=8; 393/1991-611/1992=10; 178/1994-295/1995=27; 279/1997-325/2002=28; 540/2002-76/2007=31; "
     "3/2008-450/2012=34; 441/2013-53/2016=36"},
    {20, 20,
     "182/1988-40/1991=8; 393/1991-611/1992=10; 178/1994-295/1995=28; 279/1997-325/2002=29; 540/2002-76/2007=32; "
     "3/2008-450/2012=35; 441/2013-53/2016=37"},
    {21, 21,
     "182/1988-40/1991=8; 393/1991-611/1992=10; 178/1994-295/1995=29; 279/1997-325/2002=30; 540/2002-76/2007=33; "
     "3/2008-450/2012=36; 441/2013-53/2016=38"},
    {22, 22,
     "182/1988-40/1991=8; 393/1991-611/1992=10; 178/1994-295/1995=30; 279/1997-325/2002=31; 540/2002-76/2007=34; "
     "3/2008-450/2012=37; 441/2013-53/2016=39"},
    {23, 23, "182/1988-325/2002=19; 540/2002-76/2007=22; 3/2008-450/2012=25; 441/2013-53/2016=7"},
    {24, 24, "182/1988-325/2002=17; 540/2002-76/2007=20; 3/2008-450/2012=23; 441/2013-53/2016=5"},
    {25, 25, "182/1988-450/2012=32; 441/2013-53/2016=34"},
    {26, 26, "182/1988-325/2002=25; 540/2002-76/2007=28; 3/2008-450/2012=30; 441/2013-53/2016=32; regimes=28"},
    {27, 27, "182/1988-325/2002=26; 540/2002-76/2007=29; 3/2008-450/2012=31; 441/2013-53/2016=33"},
    {28, 40, ""},
};

// Needs no key, as there is one rounding paragraph per decree. It holds while no procedure is set;
// 460/2009, for instance, falls in "3/2008-450/2012" and gives 46.
const char *const kRoundingRow = "182/1988-611/1992=49; 178/1994-295/1995=35; 279/1997-325/2002=42; "
                                 "540/2002-76/2007=49; 3/2008-450/2012=46; 441/2013-53/2016=50; regimes=46";

// The article of the procedure of 01.04.2010 around the decree paragraph P;
// "-" stands for P unchanged.
const char *ProcedureArticle(int Kind) {
  // The article depends on the kind alone, not on the decree. Kinds 1020 and 1021 belong here with
  // 1000 to 1014, whereas their neighbour 1022 goes with 1017 to 1019 under article 18.
  if ((Kind >= 1000 && Kind <= 1014) || Kind == 1020 || Kind == 1021)
    return "16";
  if (Kind == 1015)
    return "15";
  if (Kind == 1016 || Kind == 1033)
    return "17";
  if ((Kind >= 1017 && Kind <= 1019) || Kind == 1022 || Kind == 1044)
    return "18";
  // The gaps are deliberate parts of the expectation: 1024 and 1036 lie beside listed kinds but
  // fall through to "-".
  if (Kind == 1023 || (Kind >= 1025 && Kind <= 1028) || (Kind >= 1037 && Kind <= 1039) || Kind == 1045)
    return "19";
  if (Kind >= 1040 && Kind <= 1043)
    return "12";
  // Also reached by 1034, whose whole text is replaced by the caller, and by kinds such as 1069,
  // whose number stands without an article.
  return "-";
}

// Tests first set the document through Section and then read it back through CurrentSection(), so
// Section has to come before the lookup it is meant to affect.
class LegalRefsTest : public ::testing::Test {
protected:
  // Sets all three values each time, so nothing is left over from an earlier loop step; omitting
  // Procedure clears it to 0. Mind the names: a regime from kRegimes is passed as DecreeId, while
  // the Regime setter receives the procedure.
  void Section(int DocumentType, int DecreeId, int Procedure = 0) {
    Document.DocumentType(DocumentType);
    Document.Decree(DecreeId);
    Document.Regime(Procedure);
  }

  // Every decree of the register (Index >= 0) and every regime (Index -1).
  template <typename F> static void ForEachDecreeAndRegime(F Check) {
    // Calls Check with id, index and a name for failure messages. The index comes from the same
    // sorted list that DecreeIndex searches, which is what lets RowText compare it with range
    // ends.
    const std::vector<TDecree> decrees = Decrees();
    for (size_t i = 0; i < decrees.size(); ++i)
      Check(decrees[i].Id, int(i), decrees[i].Name);
    // Regimes have no register name, so their number serves as the label.
    for (int regime : kRegimes)
      Check(regime, -1, QString::number(regime));
  }

  // GoogleTest builds a new fixture for each test, so each one starts with its own document state.
  TDocumentState Document;
};

::testing::AssertionResult Same(const QString &Actual, const QString &Expected, int Key, const QString &Decree) {
  // Returning an AssertionResult lets EXPECT_TRUE print the key and the decree. Without them a
  // failure inside these nested loops could not be traced to a table row.
  if (Actual == Expected)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "key " << Key << " under " << Decree.toStdString() << ": got \""
                                       << Actual.toStdString() << "\", expected \"" << Expected.toStdString() << "\"";
}

// ---------------------------------------------------------------- paragraphs, table 1

TEST_F(LegalRefsTest, LegalRefsParagraphOfEveryKindUnderEveryDecree) {
  // Official valuation, and state property under the old regimes (no procedure).
  for (int type : {1, 2}) {
    // A listed kind outside its ranges must give "-" just like an unlisted one. Kind 1036 has text
    // from 617/2006 to 76/2007, so under 441/2013 and under the regimes "-" is expected.
    ForEachDecreeAndRegime([&](int id, int index, const QString &name) {
      Section(type, id);
      for (const TNotationRow &row : kParagraphRows)
        for (int kind = row.First; kind <= row.Last; ++kind)
          EXPECT_TRUE(
              Same(GetParagraphNumber(CurrentSection(), kind), RowText(row.Row, index).value_or("-"), kind, name))
              << "type " << type;
      // Covers gaps inside the listed span, such as 1029 and 1063, as well as values on both sides
      // of it.
      for (int kind : kUnlistedKinds)
        EXPECT_TRUE(Same(GetParagraphNumber(CurrentSection(), kind), "-", kind, name)) << "type " << type;
    });
  }
}

TEST_F(LegalRefsTest, LegalRefsArticleOfTheProcedureWrapsTheParagraph) {
  // The expected text is built from two independent sources, the decree paragraph from the table
  // and the article from ProcedureArticle, then joined.
  ForEachDecreeAndRegime([&](int id, int index, const QString &name) {
    Section(dpMajetekStatu, id, kProcedures1Apr2010);
    for (const TNotationRow &row : kParagraphRows)
      for (int kind = row.First; kind <= row.Last; ++kind) {
        QString paragraph = RowText(row.Row, index).value_or("-");
        // With the procedure set, these two kinds give 9 in place of the 7 and 8 in their rows.
        // Neither has an article, so the 9 stays bare.
        if (kind == 1070 || kind == 1071)
          paragraph = "9";
        const QString article = QString::fromUtf8(ProcedureArticle(kind));
        // For kind 1003 under 450/2012 the paragraph 5 and article 16 give "16 (§~5)". A listed
        // kind with an article but no paragraph keeps the dash inside: 1000 under 182/1988 gives
        // "16 (§~-)".
        QString expected = paragraph;
        // Kind 1034 becomes plain "20"; the reference to the act in its row is dropped, not put in
        // brackets.
        if (kind == 1034)
          expected = "20";
        else if (article != "-")
          expected = article + T(" (§~") + paragraph + ")";
        EXPECT_TRUE(Same(GetParagraphNumber(CurrentSection(), kind), expected, kind, name));
      }
    // A kind without a paragraph still gets its article around "-".
    for (int kind : kUnlistedKinds)
      EXPECT_TRUE(Same(GetParagraphNumber(CurrentSection(), kind), "-", kind, name));
  });
}

TEST_F(LegalRefsTest, LegalRefsProcedureOnlySelectsTheUsualPriceParagraphOutsideStateProperty) {
  // Kinds 1070 and 1071 follow the procedure flag even under type 1; no
  // article is wrapped around anything there.
  Section(dpUredni, kDecree450of2012, kProcedures1Apr2010);
  EXPECT_EQ(GetParagraphNumber(CurrentSection(), 1070), "9");
  EXPECT_EQ(GetParagraphNumber(CurrentSection(), 1071), "9");
  // Under state property the same kind would read "16 (§~3)"; here the bare paragraph shows that
  // the flag alone does not wrap it.
  EXPECT_EQ(GetParagraphNumber(CurrentSection(), 1000), "3");
  // Leaving out the procedure resets it to 0, and the two kinds return to their table values.
  Section(dpUredni, kDecree450of2012);
  EXPECT_EQ(GetParagraphNumber(CurrentSection(), 1070), "7");
  EXPECT_EQ(GetParagraphNumber(CurrentSection(), 1071), "8");
}

TEST_F(LegalRefsTest, LegalRefsOtherDocumentTypesCiteNoParagraph) {
  // One kind per row is enough, since the expected "-" doesn't depend on the row's text. Annex 18
  // is a telling probe because types 1 and 2 do get a text for it, under regimes too.
  for (int type : {dpNedefinovany, dpSkodaNaLese, dpTrzni, dpMakler}) {
    for (int procedure : {0, kProcedures1Apr2010})
      ForEachDecreeAndRegime([&](int id, int, const QString &name) {
        Section(type, id, procedure);
        for (const TNotationRow &row : kParagraphRows)
          EXPECT_TRUE(Same(GetParagraphNumber(CurrentSection(), row.First), "-", row.First, name)) << "type " << type;
        EXPECT_TRUE(GetLegalReferencePrefix(CurrentSection()).isEmpty()) << "type " << type;
        EXPECT_TRUE(GetAnnexNumber(CurrentSection(), 18).isEmpty()) << "type " << type;
      });
  }
}

// ---------------------------------------------------------------- guideline value, table 3

TEST_F(LegalRefsTest, LegalRefsGuidelineParagraphsIgnoreTheDecree) {
  // Kinds 1017, 1018 and 1033 also have rows in the decree table, with other texts, so this
  // document type must be decided before the decree is consulted. Kinds 1065 to 1068 have a
  // paragraph here but none under types 1 and 2.
  const std::map<int, const char *> expected = {
      {1017, "7~a~8"}, {1018, "9~a~10"},  {1033, "3,~4~a~5"}, {1065, "3,~4~a~6"},
      {1066, "11"},    {1067, "13~a~14"}, {1068, "15~a~16"},
  };
  // A regime and the id 0 are mixed in with real decrees to show that the value has no influence.
  for (int decree : {kDecree419of2013, kDecree441of2013, kDecree182of1988, kPrinciples1May2008, 0}) {
    Section(dpSmernaHodnota, decree);
    EXPECT_EQ(GetLegalReferencePrefix(CurrentSection()), T("§~"));
    // Runs past both ends of the listed kinds, 1000 to 1077, so that a mapping spilling over its
    // range is caught.
    for (int kind = 990; kind <= 1100; ++kind) {
      const auto it = expected.find(kind);
      EXPECT_TRUE(Same(GetParagraphNumber(CurrentSection(), kind), it == expected.end() ? QString("-") : T(it->second),
                       kind, QString::number(decree)));
    }
  }
}

TEST_F(LegalRefsTest, LegalRefsGuidelineAnnexes) {
  // Id 24 exists for both kinds of document: 4 here, but 5 under 441/2013 in the decree annexes.
  // Ids 28 to 37 are empty there and filled here.
  const std::map<int, const char *> expected = {
      {24, "4"}, {28, "6"}, {29, "7"}, {30, "8"}, {31, "9"},  {32, "8"},
      {33, "6"}, {34, "7"}, {35, "8"}, {36, "9"}, {37, "10"},
  };
  for (int decree : {kDecree419of2013, kDecree441of2013, kDecree182of1988, kPrinciples1May2008}) {
    Section(dpSmernaHodnota, decree);
    // An id missing from the map must give an empty string, not the "-" used for paragraphs.
    for (int id = 0; id <= 255; ++id) {
      const auto it = expected.find(id);
      EXPECT_TRUE(Same(GetAnnexNumber(CurrentSection(), id), it == expected.end() ? QString() : T(it->second), id,
                       QString::number(decree)));
    }
  }
}

// ---------------------------------------------------------------- prefix

struct TPrefixCase {
  // Decree may hold a regime id, and Procedure 0 means none. Expected uses the "~" notation; an
  // empty text means the type has no prefix.
  int Type;
  int Decree;
  int Procedure;
  const char *Expected;
};

TEST_F(LegalRefsTest, LegalRefsPrefixByTypeRegimeAndProcedure) {
  // Type 1 keeps "§~" even under a regime, so the article prefix needs type 2 together with a
  // regime or the procedure.
  const std::vector<TPrefixCase> cases = {
      {1, kDecree441of2013, 0, "§~"},
      {1, kPrinciples1May2008, 0, "§~"},
      {6, kDecree419of2013, 0, "§~"},
      {2, kDecree450of2012, 0, "§~"},
      // the regime alone or the procedure alone selects the article
      {2, kPrinciples1May2008, 0, "Čl.~"},
      {2, kPrinciples14Feb2008, 0, "Čl.~"},
      {2, kPrinciples1Jan2010, 0, "Čl.~"},
      {2, kDecree450of2012, kProcedures1Apr2010, "Čl.~"},
      {2, kDecree441of2013, kProcedures1Apr2010, "Čl.~"},
      {0, kDecree441of2013, 0, ""},
      {3, kDecree441of2013, 0, ""},
      {4, kDecree441of2013, 0, ""},
      {5, kDecree441of2013, 0, ""},
  };
  for (const TPrefixCase &c : cases) {
    Section(c.Type, c.Decree, c.Procedure);
    EXPECT_EQ(GetLegalReferencePrefix(CurrentSection()), T(c.Expected))
        << c.Type << " " << c.Decree << " " << c.Procedure;
  }
}

// ---------------------------------------------------------------- rounding

TEST_F(LegalRefsTest, LegalRefsRoundingParagraph) {
  // Type 4 has an empty prefix, yet it gets a rounding paragraph like types 1 and 2. The type is
  // passed to Same as the key, since there is no kind to report.
  for (int type : {1, 2, 4})
    ForEachDecreeAndRegime([&](int id, int index, const QString &name) {
      Section(type, id);
      EXPECT_TRUE(Same(GetRoundingParagraph(CurrentSection()), RowText(kRoundingRow, index).value_or(""), type, name));
      Section(type, id, kProcedures1Apr2010);
      // The procedure overrides the row entirely: 25 is expected whatever the decree, including
      // those for which the row has no text.
      EXPECT_TRUE(Same(GetRoundingParagraph(CurrentSection()), "25", type, name));
    });
}

// ---------------------------------------------------------------- annexes

TEST_F(LegalRefsTest, LegalRefsAnnexOfEveryIdUnderEveryDecree) {
  // The procedure plays no part; a regime in force keeps only its own entries.
  for (int type : {1, 2})
    for (int procedure : {0, kProcedures1Apr2010})
      ForEachDecreeAndRegime([&](int id, int index, const QString &name) {
        // The expectation below doesn't use the procedure, so both passes must give equal results.
        // Under a regime, id 0 gives 27, while id 3, whose row has no "regimes" entry, must be
        // empty.
        Section(type, id, procedure);
        for (const TNotationRow &row : kAnnexRows)
          for (int ref = row.First; ref <= row.Last; ++ref)
            EXPECT_TRUE(Same(GetAnnexNumber(CurrentSection(), ref), RowText(row.Row, index).value_or(""), ref, name))
                << "type " << type << " procedure " << procedure;
        // Ids beyond the table on either side must yield an empty string as well.
        EXPECT_TRUE(GetAnnexNumber(CurrentSection(), 255).isEmpty());
        EXPECT_TRUE(GetAnnexNumber(CurrentSection(), -1).isEmpty());
      });
}

// ---------------------------------------------------------------- cited together

TEST_F(LegalRefsTest, LegalRefsCitationsAsTheWritersCompose) {
  // Reads the current section at the moment of the call, so the same lambda serves after each
  // change made by Section.
  auto cite = [](int kind) {
    return "{G" + GetLegalReferencePrefix(CurrentSection()) + GetParagraphNumber(CurrentSection(), kind) + "}";
  };

  Section(dpUredni, kDecree441of2013);
  EXPECT_EQ(cite(1000), T("{G§~12}"));
  // The annex text for id 2 already contains its own "§", so no prefix is put before it.
  EXPECT_EQ(T("(viz ") + GetAnnexNumber(CurrentSection(), 2) + ") !", T("(viz §~12~odst.~1) !"));

  Section(dpMajetekStatu, kDecree450of2012, kProcedures1Apr2010);
  EXPECT_EQ(cite(1003), T("{GČl.~16 (§~5)}"));
  EXPECT_EQ(cite(1034), T("{GČl.~20}"));
  EXPECT_EQ(cite(1040), T("{GČl.~12 (§~24)}"));
  EXPECT_EQ(cite(1069), T("{GČl.~39}"));
  // The prefix doesn't depend on the kind, so an unknown kind still gets "Čl." before its dash.
  EXPECT_EQ(cite(1090), T("{GČl.~-}"));

  Section(dpMajetekStatu, kDecree441of2013, kProcedures1Apr2010);
  EXPECT_EQ(cite(1000), T("{GČl.~16 (§~12)}"));
  // Kind 1036 has neither a paragraph under this decree nor an article, so the dash is left
  // without brackets.
  EXPECT_EQ(cite(1036), T("{GČl.~-}"));
  EXPECT_EQ(cite(1047), T("{GČl.~4}"));

  // The regime alone: article prefix, no article text around the number.
  Section(dpMajetekStatu, kPrinciples1May2008);
  EXPECT_EQ(cite(1000), T("{GČl.~13}"));
  // The prefix covers just the first number; the later articles bring their own "Čl." from the
  // row, with ordinary spaces.
  EXPECT_EQ(cite(1023), T("{GČl.~37, Čl. 38 a Čl. 39}"));

  Section(dpUredni, kDecree460of2009);
  EXPECT_EQ(GetRoundingParagraph(CurrentSection()), "46");
  // The same annex id is asked for under two document types: empty for the official valuation, 9
  // for the guideline value.
  EXPECT_EQ(GetAnnexNumber(CurrentSection(), 36), "");
  Section(dpSmernaHodnota, kDecree419of2013);
  EXPECT_EQ(GetAnnexNumber(CurrentSection(), 36), "9");
}

} // namespace
