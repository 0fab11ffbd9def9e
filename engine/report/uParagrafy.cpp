#include "engine/report/uParagrafy.h"

#include "decree/uPredpisy.h"
#include "decree/uSeznamPredpisu.h"
#include "storage/helpers/unGlobals.h"

#include <climits>
#include <span>

namespace {

// Decree ids of the register, oldest first.
constexpr int k182of1988 = 19880182;
constexpr int k316of1990 = 19900316;
constexpr int k589of1990 = 19900589;
constexpr int k40of1991 = 19910040;
constexpr int k393of1991 = 19910393;
constexpr int k611of1992 = 19920611;
constexpr int k178of1994 = 19940178;
constexpr int k295of1995 = 19950295;
constexpr int k279of1997 = 19970279;
constexpr int k127of1999 = 19990127;
constexpr int k173of2000 = 20000173;
constexpr int k325of2002 = 20020325;
constexpr int k540of2002 = 20020540;
constexpr int k452of2003 = 20030452;
constexpr int k617of2006 = 20060617;
constexpr int k76of2007 = 20070076;
constexpr int k3of2008 = 20080003;
constexpr int k456of2008 = 20080456;
constexpr int k460of2009 = 20090460;
constexpr int k364of2010 = 20100364;
constexpr int k387of2011 = 20110387;
constexpr int k450of2012 = 20120450;
constexpr int k441of2013 = 20130441;
constexpr int k53of2016 = 20160053;

// Decrees From to To inclusive give Text.
struct TDecreeSpan {
  int From = 0;
  int To = 0;
  const char *Text = nullptr; // UTF-8; nullptr ends the list
};

constexpr int kMaxSpans = 8;

// Keys First to Last (item kinds or citation ids): the text by the decree in
// force, or Regimes while a principles regime is in force.
struct TLegalRow {
  int First;
  int Last;
  TDecreeSpan Spans[kMaxSpans];
  const char *Regimes = nullptr;
};

constexpr TLegalRow EveryDecree(int Kind, const char *Text) {
  return TLegalRow{Kind, Kind, {{INT_MIN, INT_MAX, Text}}, Text};
}

// The decree paragraph of an item kind (official valuation, state property).
constexpr TLegalRow kDecreeParagraphs[] = {
    {1000, 1001, {{k178of1994, k295of1995, "4"}, {k279of1997, k450of2012, "3"}, {k441of2013, k53of2016, "12"}}, "13"},
    {1002, 1002, {{k178of1994, k295of1995, "5"}, {k279of1997, k450of2012, "4"}, {k441of2013, k53of2016, "17"}}, "14"},
    {1003, 1003, {{k178of1994, k295of1995, "6"}, {k279of1997, k450of2012, "5"}, {k441of2013, k53of2016, "13"}}, "15"},
    {1004, 1004, {{k178of1994, k295of1995, "7"}, {k279of1997, k450of2012, "6"}, {k441of2013, k53of2016, "14"}}, "16"},
    {1005, 1005, {{k178of1994, k295of1995, "8"}, {k279of1997, k450of2012, "7"}, {k441of2013, k53of2016, "16"}}, "17"},
    {1006, 1006, {{k178of1994, k295of1995, "9"}, {k279of1997, k450of2012, "8"}, {k441of2013, k53of2016, "15"}}, "18"},
    {1007,
     1007,
     {{k182of1988, k40of1991, "9"},
      {k393of1991, k611of1992, "8"},
      {k178of1994, k295of1995, "10"},
      {k279of1997, k450of2012, "9"},
      {k441of2013, k53of2016, "19"}},
     "19"},
    {1008,
     1008,
     {{k182of1988, k40of1991, "12"},
      {k393of1991, k295of1995, "11"},
      {k279of1997, k450of2012, "10"},
      {k441of2013, k53of2016, "18"}},
     "20"},
    {1009, 1009, {{k178of1994, k295of1995, "12"}, {k279of1997, k450of2012, "11"}, {k441of2013, k53of2016, "20"}}, "21"},
    {1010, 1010, {{k178of1994, k295of1995, "13"}, {k279of1997, k450of2012, "12"}, {k441of2013, k53of2016, "24"}}, "22"},
    {1011, 1011, {{k178of1994, k295of1995, "14"}, {k279of1997, k450of2012, "13"}, {k441of2013, k53of2016, "21"}}, "23"},
    {1012,
     1012,
     {{k182of1988, k40of1991, "13"},
      {k393of1991, k611of1992, "12"},
      {k178of1994, k295of1995, "15"},
      {k279of1997, k76of2007, "14"},
      {k3of2008, k450of2012, "15"},
      {k441of2013, k53of2016, "25"}},
     "24"},
    {1013,
     1013,
     {{k589of1990, k40of1991, "13a"},
      {k393of1991, k611of1992, "13"},
      {k178of1994, k295of1995, "16"},
      {k279of1997, k76of2007, "15"},
      {k3of2008, k450of2012, "16"},
      {k441of2013, k53of2016, "26"}},
     "25"},
    {1014,
     1014,
     {{k589of1990, k40of1991, "13b"},
      {k393of1991, k611of1992, "14"},
      {k178of1994, k295of1995, "17"},
      {k279of1997, k76of2007, "16"},
      {k3of2008, k450of2012, "17"},
      {k441of2013, k53of2016, "23"}},
     "26"},
    {1015,
     1015,
     {{k178of1994, k295of1995, "20 a §\u00a021"},
      {k279of1997, k325of2002, "21 a §\u00a022"},
      {k540of2002, k540of2002, "21 a §\u00a022 (§\u00a023 a §\u00a024)"},
      {k452of2003, k76of2007, "21 a §\u00a022"},
      {k3of2008, k450of2012, "22 a §\u00a023"},
      {k441of2013, k53of2016, "31, 32 a 33"}},
     "12"},
    {1016,
     1016,
     {{k182of1988, k40of1991, "14"},
      {k393of1991, k611of1992, "15"},
      {k178of1994, k325of2002, "23"},
      {k540of2002, k450of2012, "28"}},
     "32"},
    {1017,
     1017,
     {{k182of1988, k40of1991, "14"},
      {k393of1991, k611of1992, "15"},
      {k178of1994, k295of1995, "25"},
      {k279of1997, k325of2002, "24"},
      {k540of2002, k450of2012, "29"},
      {k441of2013, k53of2016, "6"}},
     "33"},
    {1018,
     1018,
     {{k178of1994, k295of1995, "26"},
      {k279of1997, k325of2002, "25"},
      {k540of2002, k450of2012, "30"},
      {k441of2013, k53of2016, "7"}},
     "34"},
    {1019,
     1019,
     {{k178of1994, k295of1995, "27"},
      {k279of1997, k325of2002, "26"},
      {k540of2002, k76of2007, "31"},
      {k3of2008, k450of2012, "32"}},
     "35"},
    {1020,
     1020,
     {{k178of1994, k295of1995, "28"},
      {k279of1997, k325of2002, "27"},
      {k540of2002, k76of2007, "32"},
      {k3of2008, k450of2012, "14 a)"},
      {k441of2013, k53of2016, "22"}},
     "36"},
    {1021,
     1021,
     {{k178of1994, k295of1995, "28"},
      {k279of1997, k325of2002, "27"},
      {k540of2002, k76of2007, "32"},
      {k3of2008, k450of2012, "14 b)"},
      {k441of2013, k53of2016, "22"}},
     "36"},
    {1022,
     1022,
     {{k178of1994, k295of1995, "28"},
      {k279of1997, k325of2002, "27"},
      {k540of2002, k76of2007, "32"},
      {k3of2008, k450of2012, "31"}},
     "36"},
    {1023,
     1023,
     {{k178of1994, k295of1995, "29 a §\u00a030"},
      {k279of1997, k325of2002, "28 a §\u00a029"},
      {k540of2002, k76of2007, "33, §\u00a034 a §\u00a035"},
      {k3of2008, k450of2012, "35, §\u00a036 a §\u00a037"},
      {k441of2013, k53of2016, "40,\u00a041\u00a0a\u00a042"}},
     "37, Čl. 38 a Čl. 39"},
    {1024,
     1024,
     {{k178of1994, k295of1995, "32 a §\u00a033"},
      {k279of1997, k325of2002, "31 a §\u00a032"},
      {k540of2002, k76of2007, "36 a §\u00a037"},
      {k3of2008, k456of2008, "39"}},
     "41"},
    {1025,
     1028,
     {{k182of1988, k40of1991, "17"},
      {k393of1991, k611of1992, "18"},
      {k178of1994, k295of1995, "34"},
      {k279of1997, k325of2002, "33"},
      {k540of2002, k76of2007, "38"},
      {k3of2008, k450of2012, "41"},
      {k441of2013, k53of2016, "46"}},
     "42"},
    {1031, 1031, {{k182of1988, k76of2007, "25"}, {k3of2008, k3of2008, "24"}}},
    {1032, 1032, {{k182of1988, k76of2007, "26"}, {k3of2008, k3of2008, "25"}}},
    {1033,
     1033,
     {{k393of1991, k611of1992, "15"},
      {k178of1994, k295of1995, "24"},
      {k279of1997, k127of1999, "23"},
      {k173of2000, k325of2002, "23a"},
      {k540of2002, k450of2012, "27"},
      {k441of2013, k53of2016, "2"}},
     "31"},
    {1034,
     1034,
     {{k182of1988, k456of2008, "18 zákona č. 151/1997 Sb."},
      {k460of2009, k450of2012, "45"},
      {k441of2013, k53of2016, "49"}},
     "18 zákona č. 151/1997 Sb."},
    {1035, 1035, {{k182of1988, k76of2007, "26a"}, {k3of2008, k3of2008, "26"}}},
    {1036, 1036, {{k617of2006, k76of2007, "37a"}}},
    {1037, 1037, {{k617of2006, k76of2007, "38a"}, {k3of2008, k450of2012, "42"}, {k441of2013, k53of2016, "47"}}},
    {1038, 1038, {{k182of1988, k450of2012, "40"}, {k441of2013, k53of2016, "45"}}, "40"},
    {1039, 1039, {{k3of2008, k456of2008, "41"}, {k460of2009, k450of2012, "39"}, {k441of2013, k53of2016, "44"}}},
    {1040, 1040, {{k182of1988, k450of2012, "24"}, {k441of2013, k53of2016, "37"}}, "24"},
    {1041, 1041, {{k182of1988, k450of2012, "26"}, {k441of2013, k53of2016, "36"}}, "26"},
    {1042, 1042, {{k182of1988, k450of2012, "26a"}, {k441of2013, k53of2016, "35"}}, "26a"},
    {1043, 1043, {{k182of1988, k450of2012, "25"}, {k441of2013, k53of2016, "38"}}, "25"},
    {1044, 1044, {{k182of1988, k450of2012, "29 odst. 4"}}, "29 odst. 4"},
    {1045, 1045, {{k460of2009, k450of2012, "41"}}},
    {1046, 1046, {{k364of2010, k387of2011, "33 a §\u00a034"}}},
    EveryDecree(1047, "4"),
    EveryDecree(1048, "9"),
    EveryDecree(1049, "8"),
    {1050, 1050, {{k182of1988, k611of1992, "2"}}},
    {1051, 1051, {{k182of1988, k611of1992, "3"}}},
    {1052, 1052, {{k182of1988, k611of1992, "4"}}},
    {1053, 1053, {{k182of1988, k611of1992, "5"}}},
    {1054, 1054, {{k182of1988, k182of1988, "6, §\u00a07"}, {k316of1990, k611of1992, "6"}}},
    {1055, 1055, {{k182of1988, k40of1991, "8"}, {k393of1991, k611of1992, "7"}}},
    {1056, 1056, {{k182of1988, k40of1991, "10"}, {k393of1991, k611of1992, "9"}}},
    {1057, 1057, {{k316of1990, k40of1991, "11 odst. 3"}, {k393of1991, k611of1992, "10 odst. 3"}}},
    {1058, 1058, {{k316of1990, k40of1991, "11 odst. 1"}, {k393of1991, k611of1992, "10 odst. 1"}}},
    {1059, 1059, {{k393of1991, k611of1992, "15"}}},
    {1060, 1060, {{k182of1988, k40of1991, "17"}, {k393of1991, k611of1992, "18"}}},
    {1061, 1061, {{k182of1988, k40of1991, "16"}, {k393of1991, k611of1992, "17"}}},
    EveryDecree(1062, "3a"),
    {1064, 1064, {{k441of2013, k53of2016, "6 odst. 5"}}},
    EveryDecree(1069, "39"),
    EveryDecree(1070, "7"),
    EveryDecree(1071, "8"),
    EveryDecree(1072, "9"),
    EveryDecree(1073, "10"),
    EveryDecree(1074, "11"),
    EveryDecree(1075, "9"),
    EveryDecree(1076, "13"),
    EveryDecree(1077, "14"),
};

// The paragraph that governs the rounding of the final price.
constexpr TLegalRow kRoundingParagraph = {0,
                                          0,
                                          {{k182of1988, k611of1992, "49"},
                                           {k178of1994, k295of1995, "35"},
                                           {k279of1997, k325of2002, "42"},
                                           {k540of2002, k76of2007, "49"},
                                           {k3of2008, k450of2012, "46"},
                                           {k441of2013, k53of2016, "50"}},
                                          "46"};

// Annexes (and a few paragraphs) by citation id, official valuation and
// state property.
constexpr TLegalRow kDecreeAnnexes[] = {
    {0, 0, {{k182of1988, k76of2007, "17"}, {k3of2008, k450of2012, "18"}, {k441of2013, k53of2016, "27"}}, "27"},
    {1, 1, {{k182of1988, k76of2007, "20"}, {k3of2008, k450of2012, "21"}, {k441of2013, k53of2016, "30"}}, "30"},
    {2,
     2,
     {{k182of1988, k450of2012, "§\u00a02\u00a0odst.\u00a0a)"}, {k441of2013, k53of2016, "§\u00a012\u00a0odst.\u00a01"}}},
    {3, 3, {{k182of1988, k450of2012, "2"}, {k441of2013, k53of2016, "8"}}},
    {4, 4, {{k182of1988, k450of2012, "3"}, {k441of2013, k53of2016, "9"}}},
    {5, 5, {{k182of1988, k450of2012, "6"}, {k441of2013, k53of2016, "11"}}},
    {6, 6, {{k182of1988, k450of2012, "7"}, {k441of2013, k53of2016, "12"}}},
    {7, 7, {{k182of1988, k450of2012, "9"}, {k441of2013, k53of2016, "13"}}},
    {8, 8, {{k182of1988, k450of2012, "8"}, {k441of2013, k53of2016, "14"}}},
    {9, 9, {{k182of1988, k450of2012, "5"}, {k441of2013, k53of2016, "15"}}},
    {10, 10, {{k182of1988, k450of2012, "12"}, {k441of2013, k53of2016, "18"}}},
    {11, 11, {{k182of1988, k450of2012, "4"}, {k441of2013, k53of2016, "10"}}},
    {12, 12, {{k182of1988, k450of2012, "21"}, {k441of2013, k53of2016, "30"}}},
    {13, 13, {{k182of1988, k450of2012, "20a"}, {k441of2013, k53of2016, "24"}}},
    {14, 14, {{k182of1988, k450of2012, "20"}, {k441of2013, k53of2016, "25"}}},
    {15, 15, {{k182of1988, k450of2012, "18"}, {k441of2013, k53of2016, "26"}}},
    {16, 16, {{k182of1988, k450of2012, "19"}, {k441of2013, k53of2016, "27"}}},
    {18, 18, {{k182of1988, k325of2002, "33"}, {k540of2002, k76of2007, "36"}, {k3of2008, k53of2016, "39"}}, "34"},
    {19,
     19,
     {{k182of1988, k40of1991, "8"},
      {k393of1991, k611of1992, "10"},
      {k178of1994, k295of1995, "27"},
      {k279of1997, k325of2002, "28"},
      {k540of2002, k76of2007, "31"},
      {k3of2008, k450of2012, "34"},
      {k441of2013, k53of2016, "36"}}},
    {20,
     20,
     {{k182of1988, k40of1991, "8"},
      {k393of1991, k611of1992, "10"},
      {k178of1994, k295of1995, "28"},
      {k279of1997, k325of2002, "29"},
      {k540of2002, k76of2007, "32"},
      {k3of2008, k450of2012, "35"},
      {k441of2013, k53of2016, "37"}}},
    {21,
     21,
     {{k182of1988, k40of1991, "8"},
      {k393of1991, k611of1992, "10"},
      {k178of1994, k295of1995, "29"},
      {k279of1997, k325of2002, "30"},
      {k540of2002, k76of2007, "33"},
      {k3of2008, k450of2012, "36"},
      {k441of2013, k53of2016, "38"}}},
    {22,
     22,
     {{k182of1988, k40of1991, "8"},
      {k393of1991, k611of1992, "10"},
      {k178of1994, k295of1995, "30"},
      {k279of1997, k325of2002, "31"},
      {k540of2002, k76of2007, "34"},
      {k3of2008, k450of2012, "37"},
      {k441of2013, k53of2016, "39"}}},
    {23,
     23,
     {{k182of1988, k325of2002, "19"},
      {k540of2002, k76of2007, "22"},
      {k3of2008, k450of2012, "25"},
      {k441of2013, k53of2016, "7"}}},
    {24,
     24,
     {{k182of1988, k325of2002, "17"},
      {k540of2002, k76of2007, "20"},
      {k3of2008, k450of2012, "23"},
      {k441of2013, k53of2016, "5"}}},
    {25, 25, {{k182of1988, k450of2012, "32"}, {k441of2013, k53of2016, "34"}}},
    {26,
     26,
     {{k182of1988, k325of2002, "25"},
      {k540of2002, k76of2007, "28"},
      {k3of2008, k450of2012, "30"},
      {k441of2013, k53of2016, "32"}},
     "28"},
    {27,
     27,
     {{k182of1988, k325of2002, "26"},
      {k540of2002, k76of2007, "29"},
      {k3of2008, k450of2012, "31"},
      {k441of2013, k53of2016, "33"}}},
};

// One key, one text, whatever the decree.
struct TFixedEntry {
  int Key;
  const char *Text;
};

// The guideline value of the acquisition tax.
constexpr TFixedEntry kGuidelineParagraphs[] = {
    {1017, "7\u00a0a\u00a08"},
    {1018, "9\u00a0a\u00a010"},
    {1033, "3,\u00a04\u00a0a\u00a05"},
    {1065, "3,\u00a04\u00a0a\u00a06"},
    {1066, "11"},
    {1067, "13\u00a0a\u00a014"},
    {1068, "15\u00a0a\u00a016"},
};

constexpr TFixedEntry kGuidelineAnnexes[] = {
    {24, "4"}, {28, "6"}, {29, "7"}, {30, "8"}, {31, "9"},  {32, "8"},
    {33, "6"}, {34, "7"}, {35, "8"}, {36, "9"}, {37, "10"},
};

// The article of the state-property procedure that wraps the decree paragraph.
struct TArticleRow {
  int First;
  int Last;
  const char *Article;
  bool CitesParagraph; // the decree paragraph follows in brackets
};

constexpr TArticleRow kProcedureArticles[] = {
    {1000, 1014, "16", true}, {1020, 1021, "16", true},  {1015, 1015, "15", true}, {1016, 1016, "17", true},
    {1033, 1033, "17", true}, {1017, 1019, "18", true},  {1022, 1022, "18", true}, {1044, 1044, "18", true},
    {1023, 1023, "19", true}, {1025, 1028, "19", true},  {1037, 1039, "19", true}, {1045, 1045, "19", true},
    {1040, 1043, "12", true}, {1034, 1034, "20", false},
};

// A key in two rows would make the answer depend on the row order.
constexpr bool RowsAreSound(std::span<const TLegalRow> Rows) {
  for (size_t i = 0; i < Rows.size(); ++i) {
    if (Rows[i].First > Rows[i].Last)
      return false;
    for (const TDecreeSpan &s : Rows[i].Spans)
      if (s.Text && s.From > s.To)
        return false;
    for (size_t j = i + 1; j < Rows.size(); ++j)
      if (Rows[i].First <= Rows[j].Last && Rows[j].First <= Rows[i].Last)
        return false;
  }
  return true;
}
static_assert(RowsAreSound(kDecreeParagraphs));
static_assert(RowsAreSound(kDecreeAnnexes));

constexpr bool ArticlesAreSound() {
  for (size_t i = 0; i < std::size(kProcedureArticles); ++i)
    for (size_t j = i + 1; j < std::size(kProcedureArticles); ++j)
      if (kProcedureArticles[i].First <= kProcedureArticles[j].Last &&
          kProcedureArticles[j].First <= kProcedureArticles[i].Last)
        return false;
  return true;
}
static_assert(ArticlesAreSound());

constexpr char kNoParagraph[] = "-";

// The row's text for the decree in force; nullptr when the row has none.
const char *TextForDecreeInForce(const TLegalRow &Row) {
  // Regimes sort among the decrees by the predicates, but cite their own
  // principles, so they never fall into a decree range.
  if (IsPrinciplesRegimeInForce())
    return Row.Regimes;
  for (const TDecreeSpan &s : Row.Spans) {
    if (!s.Text)
      break;
    if (IsDecreeAtLeast(s.From) && !IsDecreeLaterThan(s.To))
      return s.Text;
  }
  return nullptr;
}

const char *LookUp(std::span<const TLegalRow> Rows, int Key) {
  for (const TLegalRow &row : Rows)
    if (Key >= row.First && Key <= row.Last)
      return TextForDecreeInForce(row);
  return nullptr;
}

const char *LookUp(std::span<const TFixedEntry> Entries, int Key) {
  for (const TFixedEntry &e : Entries)
    if (e.Key == Key)
      return e.Text;
  return nullptr;
}

QString TextOr(const char *Text, const char *Default) { return QString::fromUtf8(Text ? Text : Default); }

QString DecreeParagraph(int Kind) {
  // The usual-price kinds of houses and cottages fall under one paragraph of
  // the procedure.
  if ((Kind == 1070 || Kind == 1071) && HasStatePropertyRegime())
    return QStringLiteral("9");
  return TextOr(LookUp(kDecreeParagraphs, Kind), kNoParagraph);
}

QString ProcedureArticle(int Kind, const QString &Paragraph) {
  for (const TArticleRow &row : kProcedureArticles) {
    if (Kind < row.First || Kind > row.Last)
      continue;
    const QString article = QString::fromUtf8(row.Article);
    if (!row.CitesParagraph)
      return article;
    return article + QStringLiteral(" (§\u00a0") + Paragraph + QStringLiteral(")");
  }
  return Paragraph;
}

} // namespace

QString GetLegalReferencePrefix() {
  switch (CurrentDocumentType) {
  case 1:
  case 6:
    return QStringLiteral("§\u00a0");
  case 2:
    if (IsPrinciplesRegimeInForce() || HasStatePropertyRegime())
      return QStringLiteral("Čl.\u00a0");
    return QStringLiteral("§\u00a0");
  default:
    return QString();
  }
}

QString GetParagraphNumber(int Kind) {
  switch (CurrentDocumentType) {
  case 1:
    return DecreeParagraph(Kind);
  case 2: {
    const QString paragraph = DecreeParagraph(Kind);
    return HasStatePropertyRegime() ? ProcedureArticle(Kind, paragraph) : paragraph;
  }
  case 6:
    return TextOr(LookUp(kGuidelineParagraphs, Kind), kNoParagraph);
  default:
    return QString::fromLatin1(kNoParagraph);
  }
}

QString GetRoundingParagraph() {
  if (HasStatePropertyRegime() && CurrentRegimeId == kLatestRegimeId)
    return QStringLiteral("25");
  return TextOr(TextForDecreeInForce(kRoundingParagraph), "");
}

QString GetAnnexNumber(int RefId) {
  switch (CurrentDocumentType) {
  case 1:
  case 2:
    return TextOr(LookUp(kDecreeAnnexes, RefId), "");
  case 6:
    return TextOr(LookUp(kGuidelineAnnexes, RefId), "");
  default:
    return QString();
  }
}
