#include "engine/report/uParagrafy.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "decree/uSeznamPredpisu.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"

#include <climits>
#include <span>

namespace {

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
    {1000,
     1001,
     {{kDecree178of1994, kDecree295of1995, "4"},
      {kDecree279of1997, kDecree450of2012, "3"},
      {kDecree441of2013, kDecree53of2016, "12"}},
     "13"},
    {1002,
     1002,
     {{kDecree178of1994, kDecree295of1995, "5"},
      {kDecree279of1997, kDecree450of2012, "4"},
      {kDecree441of2013, kDecree53of2016, "17"}},
     "14"},
    {1003,
     1003,
     {{kDecree178of1994, kDecree295of1995, "6"},
      {kDecree279of1997, kDecree450of2012, "5"},
      {kDecree441of2013, kDecree53of2016, "13"}},
     "15"},
    {1004,
     1004,
     {{kDecree178of1994, kDecree295of1995, "7"},
      {kDecree279of1997, kDecree450of2012, "6"},
      {kDecree441of2013, kDecree53of2016, "14"}},
     "16"},
    {1005,
     1005,
     {{kDecree178of1994, kDecree295of1995, "8"},
      {kDecree279of1997, kDecree450of2012, "7"},
      {kDecree441of2013, kDecree53of2016, "16"}},
     "17"},
    {1006,
     1006,
     {{kDecree178of1994, kDecree295of1995, "9"},
      {kDecree279of1997, kDecree450of2012, "8"},
      {kDecree441of2013, kDecree53of2016, "15"}},
     "18"},
    {1007,
     1007,
     {{kDecree182of1988, kDecree40of1991, "9"},
      {kDecree393of1991, kDecree611of1992, "8"},
      {kDecree178of1994, kDecree295of1995, "10"},
      {kDecree279of1997, kDecree450of2012, "9"},
      {kDecree441of2013, kDecree53of2016, "19"}},
     "19"},
    {1008,
     1008,
     {{kDecree182of1988, kDecree40of1991, "12"},
      {kDecree393of1991, kDecree295of1995, "11"},
      {kDecree279of1997, kDecree450of2012, "10"},
      {kDecree441of2013, kDecree53of2016, "18"}},
     "20"},
    {1009,
     1009,
     {{kDecree178of1994, kDecree295of1995, "12"},
      {kDecree279of1997, kDecree450of2012, "11"},
      {kDecree441of2013, kDecree53of2016, "20"}},
     "21"},
    {1010,
     1010,
     {{kDecree178of1994, kDecree295of1995, "13"},
      {kDecree279of1997, kDecree450of2012, "12"},
      {kDecree441of2013, kDecree53of2016, "24"}},
     "22"},
    {1011,
     1011,
     {{kDecree178of1994, kDecree295of1995, "14"},
      {kDecree279of1997, kDecree450of2012, "13"},
      {kDecree441of2013, kDecree53of2016, "21"}},
     "23"},
    {1012,
     1012,
     {{kDecree182of1988, kDecree40of1991, "13"},
      {kDecree393of1991, kDecree611of1992, "12"},
      {kDecree178of1994, kDecree295of1995, "15"},
      {kDecree279of1997, kDecree76of2007, "14"},
      {kDecree3of2008, kDecree450of2012, "15"},
      {kDecree441of2013, kDecree53of2016, "25"}},
     "24"},
    {1013,
     1013,
     {{kDecree589of1990, kDecree40of1991, "13a"},
      {kDecree393of1991, kDecree611of1992, "13"},
      {kDecree178of1994, kDecree295of1995, "16"},
      {kDecree279of1997, kDecree76of2007, "15"},
      {kDecree3of2008, kDecree450of2012, "16"},
      {kDecree441of2013, kDecree53of2016, "26"}},
     "25"},
    {1014,
     1014,
     {{kDecree589of1990, kDecree40of1991, "13b"},
      {kDecree393of1991, kDecree611of1992, "14"},
      {kDecree178of1994, kDecree295of1995, "17"},
      {kDecree279of1997, kDecree76of2007, "16"},
      {kDecree3of2008, kDecree450of2012, "17"},
      {kDecree441of2013, kDecree53of2016, "23"}},
     "26"},
    {1015,
     1015,
     {{kDecree178of1994, kDecree295of1995, "20 a §\u00a021"},
      {kDecree279of1997, kDecree325of2002, "21 a §\u00a022"},
      {kDecree540of2002, kDecree540of2002, "21 a §\u00a022 (§\u00a023 a §\u00a024)"},
      {kDecree452of2003, kDecree76of2007, "21 a §\u00a022"},
      {kDecree3of2008, kDecree450of2012, "22 a §\u00a023"},
      {kDecree441of2013, kDecree53of2016, "31, 32 a 33"}},
     "12"},
    {1016,
     1016,
     {{kDecree182of1988, kDecree40of1991, "14"},
      {kDecree393of1991, kDecree611of1992, "15"},
      {kDecree178of1994, kDecree325of2002, "23"},
      {kDecree540of2002, kDecree450of2012, "28"}},
     "32"},
    {1017,
     1017,
     {{kDecree182of1988, kDecree40of1991, "14"},
      {kDecree393of1991, kDecree611of1992, "15"},
      {kDecree178of1994, kDecree295of1995, "25"},
      {kDecree279of1997, kDecree325of2002, "24"},
      {kDecree540of2002, kDecree450of2012, "29"},
      {kDecree441of2013, kDecree53of2016, "6"}},
     "33"},
    {1018,
     1018,
     {{kDecree178of1994, kDecree295of1995, "26"},
      {kDecree279of1997, kDecree325of2002, "25"},
      {kDecree540of2002, kDecree450of2012, "30"},
      {kDecree441of2013, kDecree53of2016, "7"}},
     "34"},
    {1019,
     1019,
     {{kDecree178of1994, kDecree295of1995, "27"},
      {kDecree279of1997, kDecree325of2002, "26"},
      {kDecree540of2002, kDecree76of2007, "31"},
      {kDecree3of2008, kDecree450of2012, "32"}},
     "35"},
    {1020,
     1020,
     {{kDecree178of1994, kDecree295of1995, "28"},
      {kDecree279of1997, kDecree325of2002, "27"},
      {kDecree540of2002, kDecree76of2007, "32"},
      {kDecree3of2008, kDecree450of2012, "14 a)"},
      {kDecree441of2013, kDecree53of2016, "22"}},
     "36"},
    {1021,
     1021,
     {{kDecree178of1994, kDecree295of1995, "28"},
      {kDecree279of1997, kDecree325of2002, "27"},
      {kDecree540of2002, kDecree76of2007, "32"},
      {kDecree3of2008, kDecree450of2012, "14 b)"},
      {kDecree441of2013, kDecree53of2016, "22"}},
     "36"},
    {1022,
     1022,
     {{kDecree178of1994, kDecree295of1995, "28"},
      {kDecree279of1997, kDecree325of2002, "27"},
      {kDecree540of2002, kDecree76of2007, "32"},
      {kDecree3of2008, kDecree450of2012, "31"}},
     "36"},
    {1023,
     1023,
     {{kDecree178of1994, kDecree295of1995, "29 a §\u00a030"},
      {kDecree279of1997, kDecree325of2002, "28 a §\u00a029"},
      {kDecree540of2002, kDecree76of2007, "33, §\u00a034 a §\u00a035"},
      {kDecree3of2008, kDecree450of2012, "35, §\u00a036 a §\u00a037"},
      {kDecree441of2013, kDecree53of2016, "40,\u00a041\u00a0a\u00a042"}},
     "37, Čl. 38 a Čl. 39"},
    {1024,
     1024,
     {{kDecree178of1994, kDecree295of1995, "32 a §\u00a033"},
      {kDecree279of1997, kDecree325of2002, "31 a §\u00a032"},
      {kDecree540of2002, kDecree76of2007, "36 a §\u00a037"},
      {kDecree3of2008, kDecree456of2008, "39"}},
     "41"},
    {1025,
     1028,
     {{kDecree182of1988, kDecree40of1991, "17"},
      {kDecree393of1991, kDecree611of1992, "18"},
      {kDecree178of1994, kDecree295of1995, "34"},
      {kDecree279of1997, kDecree325of2002, "33"},
      {kDecree540of2002, kDecree76of2007, "38"},
      {kDecree3of2008, kDecree450of2012, "41"},
      {kDecree441of2013, kDecree53of2016, "46"}},
     "42"},
    {1031, 1031, {{kDecree182of1988, kDecree76of2007, "25"}, {kDecree3of2008, kDecree3of2008, "24"}}},
    {1032, 1032, {{kDecree182of1988, kDecree76of2007, "26"}, {kDecree3of2008, kDecree3of2008, "25"}}},
    {1033,
     1033,
     {{kDecree393of1991, kDecree611of1992, "15"},
      {kDecree178of1994, kDecree295of1995, "24"},
      {kDecree279of1997, kDecree127of1999, "23"},
      {kDecree173of2000, kDecree325of2002, "23a"},
      {kDecree540of2002, kDecree450of2012, "27"},
      {kDecree441of2013, kDecree53of2016, "2"}},
     "31"},
    {1034,
     1034,
     {{kDecree182of1988, kDecree456of2008, "18 zákona č. 151/1997 Sb."},
      {kDecree460of2009, kDecree450of2012, "45"},
      {kDecree441of2013, kDecree53of2016, "49"}},
     "18 zákona č. 151/1997 Sb."},
    {1035, 1035, {{kDecree182of1988, kDecree76of2007, "26a"}, {kDecree3of2008, kDecree3of2008, "26"}}},
    {1036, 1036, {{kDecree617of2006, kDecree76of2007, "37a"}}},
    {1037,
     1037,
     {{kDecree617of2006, kDecree76of2007, "38a"},
      {kDecree3of2008, kDecree450of2012, "42"},
      {kDecree441of2013, kDecree53of2016, "47"}}},
    {1038, 1038, {{kDecree182of1988, kDecree450of2012, "40"}, {kDecree441of2013, kDecree53of2016, "45"}}, "40"},
    {1039,
     1039,
     {{kDecree3of2008, kDecree456of2008, "41"},
      {kDecree460of2009, kDecree450of2012, "39"},
      {kDecree441of2013, kDecree53of2016, "44"}}},
    {1040, 1040, {{kDecree182of1988, kDecree450of2012, "24"}, {kDecree441of2013, kDecree53of2016, "37"}}, "24"},
    {1041, 1041, {{kDecree182of1988, kDecree450of2012, "26"}, {kDecree441of2013, kDecree53of2016, "36"}}, "26"},
    {1042, 1042, {{kDecree182of1988, kDecree450of2012, "26a"}, {kDecree441of2013, kDecree53of2016, "35"}}, "26a"},
    {1043, 1043, {{kDecree182of1988, kDecree450of2012, "25"}, {kDecree441of2013, kDecree53of2016, "38"}}, "25"},
    {1044, 1044, {{kDecree182of1988, kDecree450of2012, "29 odst. 4"}}, "29 odst. 4"},
    {1045, 1045, {{kDecree460of2009, kDecree450of2012, "41"}}},
    {1046, 1046, {{kDecree364of2010, kDecree387of2011, "33 a §\u00a034"}}},
    EveryDecree(1047, "4"),
    EveryDecree(1048, "9"),
    EveryDecree(1049, "8"),
    {1050, 1050, {{kDecree182of1988, kDecree611of1992, "2"}}},
    {1051, 1051, {{kDecree182of1988, kDecree611of1992, "3"}}},
    {1052, 1052, {{kDecree182of1988, kDecree611of1992, "4"}}},
    {1053, 1053, {{kDecree182of1988, kDecree611of1992, "5"}}},
    {1054, 1054, {{kDecree182of1988, kDecree182of1988, "6, §\u00a07"}, {kDecree316of1990, kDecree611of1992, "6"}}},
    {1055, 1055, {{kDecree182of1988, kDecree40of1991, "8"}, {kDecree393of1991, kDecree611of1992, "7"}}},
    {1056, 1056, {{kDecree182of1988, kDecree40of1991, "10"}, {kDecree393of1991, kDecree611of1992, "9"}}},
    {1057,
     1057,
     {{kDecree316of1990, kDecree40of1991, "11 odst. 3"}, {kDecree393of1991, kDecree611of1992, "10 odst. 3"}}},
    {1058,
     1058,
     {{kDecree316of1990, kDecree40of1991, "11 odst. 1"}, {kDecree393of1991, kDecree611of1992, "10 odst. 1"}}},
    {1059, 1059, {{kDecree393of1991, kDecree611of1992, "15"}}},
    {1060, 1060, {{kDecree182of1988, kDecree40of1991, "17"}, {kDecree393of1991, kDecree611of1992, "18"}}},
    {1061, 1061, {{kDecree182of1988, kDecree40of1991, "16"}, {kDecree393of1991, kDecree611of1992, "17"}}},
    EveryDecree(1062, "3a"),
    {1064, 1064, {{kDecree441of2013, kDecree53of2016, "6 odst. 5"}}},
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
                                          {{kDecree182of1988, kDecree611of1992, "49"},
                                           {kDecree178of1994, kDecree295of1995, "35"},
                                           {kDecree279of1997, kDecree325of2002, "42"},
                                           {kDecree540of2002, kDecree76of2007, "49"},
                                           {kDecree3of2008, kDecree450of2012, "46"},
                                           {kDecree441of2013, kDecree53of2016, "50"}},
                                          "46"};

// Annexes (and a few paragraphs) by citation id, official valuation and
// state property.
constexpr TLegalRow kDecreeAnnexes[] = {
    {0,
     0,
     {{kDecree182of1988, kDecree76of2007, "17"},
      {kDecree3of2008, kDecree450of2012, "18"},
      {kDecree441of2013, kDecree53of2016, "27"}},
     "27"},
    {1,
     1,
     {{kDecree182of1988, kDecree76of2007, "20"},
      {kDecree3of2008, kDecree450of2012, "21"},
      {kDecree441of2013, kDecree53of2016, "30"}},
     "30"},
    {2,
     2,
     {{kDecree182of1988, kDecree450of2012, "§\u00a02\u00a0odst.\u00a0a)"},
      {kDecree441of2013, kDecree53of2016, "§\u00a012\u00a0odst.\u00a01"}}},
    {3, 3, {{kDecree182of1988, kDecree450of2012, "2"}, {kDecree441of2013, kDecree53of2016, "8"}}},
    {4, 4, {{kDecree182of1988, kDecree450of2012, "3"}, {kDecree441of2013, kDecree53of2016, "9"}}},
    {5, 5, {{kDecree182of1988, kDecree450of2012, "6"}, {kDecree441of2013, kDecree53of2016, "11"}}},
    {6, 6, {{kDecree182of1988, kDecree450of2012, "7"}, {kDecree441of2013, kDecree53of2016, "12"}}},
    {7, 7, {{kDecree182of1988, kDecree450of2012, "9"}, {kDecree441of2013, kDecree53of2016, "13"}}},
    {8, 8, {{kDecree182of1988, kDecree450of2012, "8"}, {kDecree441of2013, kDecree53of2016, "14"}}},
    {9, 9, {{kDecree182of1988, kDecree450of2012, "5"}, {kDecree441of2013, kDecree53of2016, "15"}}},
    {10, 10, {{kDecree182of1988, kDecree450of2012, "12"}, {kDecree441of2013, kDecree53of2016, "18"}}},
    {11, 11, {{kDecree182of1988, kDecree450of2012, "4"}, {kDecree441of2013, kDecree53of2016, "10"}}},
    {12, 12, {{kDecree182of1988, kDecree450of2012, "21"}, {kDecree441of2013, kDecree53of2016, "30"}}},
    {13, 13, {{kDecree182of1988, kDecree450of2012, "20a"}, {kDecree441of2013, kDecree53of2016, "24"}}},
    {14, 14, {{kDecree182of1988, kDecree450of2012, "20"}, {kDecree441of2013, kDecree53of2016, "25"}}},
    {15, 15, {{kDecree182of1988, kDecree450of2012, "18"}, {kDecree441of2013, kDecree53of2016, "26"}}},
    {16, 16, {{kDecree182of1988, kDecree450of2012, "19"}, {kDecree441of2013, kDecree53of2016, "27"}}},
    {18,
     18,
     {{kDecree182of1988, kDecree325of2002, "33"},
      {kDecree540of2002, kDecree76of2007, "36"},
      {kDecree3of2008, kDecree53of2016, "39"}},
     "34"},
    {19,
     19,
     {{kDecree182of1988, kDecree40of1991, "8"},
      {kDecree393of1991, kDecree611of1992, "10"},
      {kDecree178of1994, kDecree295of1995, "27"},
      {kDecree279of1997, kDecree325of2002, "28"},
      {kDecree540of2002, kDecree76of2007, "31"},
      {kDecree3of2008, kDecree450of2012, "34"},
      {kDecree441of2013, kDecree53of2016, "36"}}},
    {20,
     20,
     {{kDecree182of1988, kDecree40of1991, "8"},
      {kDecree393of1991, kDecree611of1992, "10"},
      {kDecree178of1994, kDecree295of1995, "28"},
      {kDecree279of1997, kDecree325of2002, "29"},
      {kDecree540of2002, kDecree76of2007, "32"},
      {kDecree3of2008, kDecree450of2012, "35"},
      {kDecree441of2013, kDecree53of2016, "37"}}},
    {21,
     21,
     {{kDecree182of1988, kDecree40of1991, "8"},
      {kDecree393of1991, kDecree611of1992, "10"},
      {kDecree178of1994, kDecree295of1995, "29"},
      {kDecree279of1997, kDecree325of2002, "30"},
      {kDecree540of2002, kDecree76of2007, "33"},
      {kDecree3of2008, kDecree450of2012, "36"},
      {kDecree441of2013, kDecree53of2016, "38"}}},
    {22,
     22,
     {{kDecree182of1988, kDecree40of1991, "8"},
      {kDecree393of1991, kDecree611of1992, "10"},
      {kDecree178of1994, kDecree295of1995, "30"},
      {kDecree279of1997, kDecree325of2002, "31"},
      {kDecree540of2002, kDecree76of2007, "34"},
      {kDecree3of2008, kDecree450of2012, "37"},
      {kDecree441of2013, kDecree53of2016, "39"}}},
    {23,
     23,
     {{kDecree182of1988, kDecree325of2002, "19"},
      {kDecree540of2002, kDecree76of2007, "22"},
      {kDecree3of2008, kDecree450of2012, "25"},
      {kDecree441of2013, kDecree53of2016, "7"}}},
    {24,
     24,
     {{kDecree182of1988, kDecree325of2002, "17"},
      {kDecree540of2002, kDecree76of2007, "20"},
      {kDecree3of2008, kDecree450of2012, "23"},
      {kDecree441of2013, kDecree53of2016, "5"}}},
    {25, 25, {{kDecree182of1988, kDecree450of2012, "32"}, {kDecree441of2013, kDecree53of2016, "34"}}},
    {26,
     26,
     {{kDecree182of1988, kDecree325of2002, "25"},
      {kDecree540of2002, kDecree76of2007, "28"},
      {kDecree3of2008, kDecree450of2012, "30"},
      {kDecree441of2013, kDecree53of2016, "32"}},
     "28"},
    {27,
     27,
     {{kDecree182of1988, kDecree325of2002, "26"},
      {kDecree540of2002, kDecree76of2007, "29"},
      {kDecree3of2008, kDecree450of2012, "31"},
      {kDecree441of2013, kDecree53of2016, "33"}}},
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
  case dpUredni:
  case dpSmernaHodnota:
    return QStringLiteral("§\u00a0");
  case dpMajetekStatu:
    if (IsPrinciplesRegimeInForce() || HasStatePropertyRegime())
      return QStringLiteral("Čl.\u00a0");
    return QStringLiteral("§\u00a0");
  default:
    return QString();
  }
}

QString GetParagraphNumber(int Kind) {
  switch (CurrentDocumentType) {
  case dpUredni:
    return DecreeParagraph(Kind);
  case dpMajetekStatu: {
    const QString paragraph = DecreeParagraph(Kind);
    return HasStatePropertyRegime() ? ProcedureArticle(Kind, paragraph) : paragraph;
  }
  case dpSmernaHodnota:
    return TextOr(LookUp(kGuidelineParagraphs, Kind), kNoParagraph);
  default:
    return QString::fromLatin1(kNoParagraph);
  }
}

QString GetRoundingParagraph() {
  if (HasStatePropertyRegime() && CurrentRegimeId == kProcedures1Apr2010)
    return QStringLiteral("25");
  return TextOr(TextForDecreeInForce(kRoundingParagraph), "");
}

QString GetAnnexNumber(int RefId) {
  switch (CurrentDocumentType) {
  case dpUredni:
  case dpMajetekStatu:
    return TextOr(LookUp(kDecreeAnnexes, RefId), "");
  case dpSmernaHodnota:
    return TextOr(LookUp(kGuidelineAnnexes, RefId), "");
  default:
    return QString();
  }
}

QString FlatInFamilyHouseRejectedText(int ItemKind) {
  return QStringLiteral("Ve znění aktuálního oceňovacího předpisu nelze byt v rodinném domě podle ") +
         GetLegalReferencePrefix() + GetParagraphNumber(ItemKind) + QStringLiteral(" ocenit !");
}

namespace {

constexpr int kAgriculturalLandKind = 1017;
constexpr int kAgriculturalLandAnnexRef = 24;
constexpr int kForestSaleabilityAnnexRef = 18;

} // namespace

void AgriculturalLandSupplementText(int Flags, double &Percent, QString &Text) {
  const QString prefix = GetLegalReferencePrefix();
  const QString paragraph = GetParagraphNumber(kAgriculturalLandKind);
  Percent = 0;
  Text.clear();
  if (!((CurrentDocumentType == dpUredni && IsDecreeLaterThan(kDecree173of2000)) ||
        CurrentDocumentType == dpSmernaHodnota)) {
    Text = QStringLiteral("Zjištění přirážek základních cen zemědělských pozemků ") + prefix + paragraph +
           QStringLiteral(" není pro tuto vyhlášku podporováno");
    return;
  }
  const QString annex = GetAnnexNumber(kAgriculturalLandAnnexRef);
  const bool isolated = (Flags & kIsolatedTerritoryBit) != 0;
  const TAgriculturalSupplementCategory *category = HighestAgriculturalSupplement(Flags);
  if (category != nullptr) {
    Percent = category->Percent;
    const QString coefficient = FormatNumber(2, true, 2, kIsolatedSupplementCoefficient);
    Text = QStringLiteral("Přirážka základních cen zemědělských pozemků ") + prefix + paragraph +
           QStringLiteral(" podle přílohy č. ") + annex + QStringLiteral("\r\n") +
           QString::fromUtf8(category->GroupLine) + QStringLiteral("\r\n") + QString::fromUtf8(category->CategoryLine) +
           QStringLiteral("+ ") + QString::number(category->Percent);
    if (isolated)
      Text += QStringLiteral("\u00a0% x ") + coefficient + QStringLiteral(" *) = + ") +
              FormatNumber(2, true, 2, kIsolatedSupplementCoefficient * category->Percent) +
              QStringLiteral(" %\r\n\r\n*) z důvodu odloučenosti katastrálního území se přirážka upravuje "
                             "koeficientem ") +
              coefficient;
    else
      Text += QStringLiteral(" %");
  }
  if (category == nullptr)
    Text = QStringLiteral("Žádné přirážky základních cen zemědělských pozemků ") + prefix + paragraph +
           QStringLiteral(" se podle přílohy č. ") + annex + QStringLiteral(" neuplatňují");
  if (isolated)
    Percent *= kIsolatedSupplementCoefficient;
}

QString FormatKpNote() {
  return QStringLiteral("Koeficient prodejnosti Kp je roven ") + FormatNumber(2, false, 2, 1.0) +
         QStringLiteral(" (viz příloha č. ") + GetAnnexNumber(kForestSaleabilityAnnexRef) +
         QStringLiteral(" poznámky).");
}
