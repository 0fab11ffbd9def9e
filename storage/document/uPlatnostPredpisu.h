#pragma once
// Which decree, state-property procedure, municipality lexicon and decree of
// agricultural land prices apply on a valuation date. Dates are day numbers:
// days since 30.12.1899 (TDateTime); a fraction is the time of day.

#include "decree/uIdPredpisu.h"

#include <QString>

#include <array>

// The day number of a calendar date (proleptic Gregorian), locale-free.
constexpr int DayNumber(int year, int month, int day) {
  const int y = month <= 2 ? year - 1 : year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yearOfEra = y - era * 400;
  const int dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const int dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // Days counted from 1.3.0000, then moved to 30.12.1899 (day 25569 is 1.1.1970).
  return era * 146097 + dayOfEra - 719468 + 25569;
}

// One entry of a dated table: Id applies from FirstDay on.
struct TDatedId {
  int Id;
  int FirstDay;
  const char *Name = nullptr; // the decree as the project properties show it, where they show one
};

// Each table newest first; its oldest entry applies also before its own date.
inline constexpr std::array<TDatedId, 29> kDecreeDates{{
    {kDecree53of2016, DayNumber(2016, 2, 12)},  {kDecree345of2015, DayNumber(2016, 1, 1)},
    {kDecree199of2014, DayNumber(2014, 10, 1)}, {kDecree441of2013, DayNumber(2014, 1, 1)},
    {kDecree450of2012, DayNumber(2013, 1, 1)},  {kDecree387of2011, DayNumber(2012, 1, 1)},
    {kDecree364of2010, DayNumber(2011, 1, 1)},  {kDecree460of2009, DayNumber(2010, 1, 1)},
    {kDecree456of2008, DayNumber(2009, 1, 1)},  {kDecree3of2008, DayNumber(2008, 2, 1)},
    {kDecree76of2007, DayNumber(2007, 4, 13)},  {kDecree617of2006, DayNumber(2007, 1, 1)},
    {kDecree640of2004, DayNumber(2005, 1, 1)},  {kDecree452of2003, DayNumber(2004, 1, 1)},
    {kDecree540of2002, DayNumber(2003, 1, 1)},  {kDecree325of2002, DayNumber(2002, 7, 19)},
    {kDecree338of2001, DayNumber(2001, 10, 1)}, {kDecree173of2000, DayNumber(2000, 7, 1)},
    {kDecree127of1999, DayNumber(1999, 7, 1)},  {kDecree279of1997, DayNumber(1998, 1, 1)},
    {kDecree295of1995, DayNumber(1996, 1, 1)},  {kDecree178of1994, DayNumber(1994, 11, 1)},
    {kDecree611of1992, DayNumber(1993, 1, 1)},  {kDecree110of1992, DayNumber(1992, 2, 21)},
    {kDecree393of1991, DayNumber(1991, 11, 1)}, {kDecree40of1991, DayNumber(1991, 1, 21)},
    {kDecree589of1990, DayNumber(1991, 1, 1)},  {kDecree316of1990, DayNumber(1990, 9, 1)},
    {kDecree182of1988, DayNumber(1989, 1, 1)},
}};

// The versions are identifiers, not dates (20041131 stands as it is).
inline constexpr std::array<TDatedId, 17> kLexiconDates{{
    {20151215, DayNumber(2016, 1, 1)},
    {20141216, DayNumber(2015, 2, 1)},
    {20131216, DayNumber(2014, 2, 1)},
    {20121214, DayNumber(2013, 2, 1)},
    {20111215, DayNumber(2012, 2, 1)},
    {20101215, DayNumber(2011, 2, 1)},
    {20091215, DayNumber(2010, 2, 1)},
    {20081215, DayNumber(2009, 2, 1)},
    {20071215, DayNumber(2008, 2, 1)},
    {20061215, DayNumber(2007, 2, 1)},
    {20051130, DayNumber(2006, 1, 1)},
    {20041131, DayNumber(2005, 1, 1)},
    {20031201, DayNumber(2004, 2, 1)},
    {20030228, DayNumber(2003, 4, 1)},
    {20011130, DayNumber(2002, 1, 1)},
    {20001120, DayNumber(2001, 1, 1)},
    {19991105, DayNumber(2000, 1, 1)},
}};

// The ids are identifiers (the newest is 20151210 for "344/2015 Sb.").
inline constexpr std::array<TDatedId, 21> kAgriculturalDecreeDates{{
    {20151210, DayNumber(2016, 1, 1), "344/2015 Sb."}, {20140298, DayNumber(2015, 1, 1), "298/2014 Sb."},
    {20130356, DayNumber(2014, 1, 1), "356/2013 Sb."}, {20120412, DayNumber(2013, 1, 1), "412/2012 Sb."},
    {20110358, DayNumber(2012, 1, 1), "358/2011 Sb."}, {20100340, DayNumber(2011, 1, 1), "340/2010 Sb."},
    {20090427, DayNumber(2010, 1, 1), "427/2009 Sb."}, {20080412, DayNumber(2009, 1, 1), "412/2008 Sb."},
    {20070287, DayNumber(2008, 1, 1), "287/2007 Sb."}, {20060468, DayNumber(2007, 1, 1), "468/2006 Sb."},
    {20050456, DayNumber(2006, 1, 1), "456/2005 Sb."}, {20040570, DayNumber(2005, 1, 1), "570/2004 Sb."},
    {20030387, DayNumber(2004, 1, 1), "387/2003 Sb."}, {20020463, DayNumber(2003, 1, 1), "463/2002 Sb."},
    {20010380, DayNumber(2002, 1, 1), "380/2001 Sb."}, {20000387, DayNumber(2001, 1, 1), "387/2000 Sb."},
    {19990298, DayNumber(2000, 1, 1), "298/1999 Sb."}, {19980262, DayNumber(1999, 1, 1), "262/1998 Sb."},
    {19970285, DayNumber(1998, 1, 1), "285/1997 Sb."}, {19960282, DayNumber(1997, 1, 1), "282/1996 Sb."},
    {19950215, DayNumber(1996, 1, 1), "215/1995 Sb."},
}};

// State-property procedures; a boundary day belongs to the later procedure.
inline constexpr std::array<TDatedId, 5> kRegimeDates{{
    {kProcedures1Apr2010, DayNumber(2010, 4, 1)},
    {kPrinciples1Jan2010, DayNumber(2010, 1, 1)},
    {kPrinciples30Jan2009, DayNumber(2009, 1, 30)},
    {kPrinciples1May2008, DayNumber(2008, 5, 1)},
    {kPrinciples14Feb2008, DayNumber(2008, 2, 14)},
}};

// By the document type (TDruhPosudku): dpUredni the decree of the Ministry of
// Finance in force on that day, dpMajetekStatu the state-property procedure,
// dpSmernaHodnota the guideline-value decree; 0 for any other.
int DecreeIdForDate(int Methodology, double Date);
int LexiconVersionForDate(int Date);
int AgriculturalDecreeForDate(int Date);
// For the newest procedure the official decree valid on Date (450/2012 when
// Date is 0); any other id unchanged.
int EffectiveDecreeForRegime(int DecreeId, int Date);
// The decrees from 460/2009 to 450/2012 as the procedure that replaced them.
int NormalizeRegimeDecreeId(int DecreeId);
// The first day the newest decree the program carries no longer governs:
// 443/2016, the amendment that followed 53/2016, took effect on 1.1.2017.
inline constexpr int kFirstDayAfterNewestDecree = DayNumber(2017, 1, 1);
static_assert(kFirstDayAfterNewestDecree > kDecreeDates.front().FirstDay);
// For an official valuation by the newest decree the program carries at a
// date its decrees no longer reach, the note that its decrees end there (that
// date is priced by that decree); empty for any other document type, decree
// or date.
QString NewestDecreeNote(int Methodology, int DecreeId, double Date);
