#pragma once
// The register of supported decrees and of the state-property principles
// regimes: the names the project properties offer and the ids stored in the
// section settings.

#include <QString>
#include <QVector>
#include <array>

struct TRegisterEntry {
  const char *Name; // UTF-8
  int Id;
};

// Newest first. "110/1992 Sb." keeps the id 19920221 that stored documents carry.
inline constexpr std::array<TRegisterEntry, 29> kDecreeRegister{{
    {"53/2016 Sb.", 20160053},  {"345/2015 Sb.", 20150345}, {"199/2014 Sb.", 20140199}, {"441/2013 Sb.", 20130441},
    {"450/2012 Sb.", 20120450}, {"387/2011 Sb.", 20110387}, {"364/2010 Sb.", 20100364}, {"460/2009 Sb.", 20090460},
    {"456/2008 Sb.", 20080456}, {"3/2008 Sb.", 20080003},   {"76/2007 Sb.", 20070076},  {"617/2006 Sb.", 20060617},
    {"640/2004 Sb.", 20040640}, {"452/2003 Sb.", 20030452}, {"540/2002 Sb.", 20020540}, {"325/2002 Sb.", 20020325},
    {"338/2001 Sb.", 20010338}, {"173/2000 Sb.", 20000173}, {"127/1999 Sb.", 19990127}, {"279/1997 Sb.", 19970279},
    {"295/1995 Sb.", 19950295}, {"178/1994 Sb.", 19940178}, {"611/1992 Sb.", 19920611}, {"110/1992 Sb.", 19920221},
    {"393/1991 Sb.", 19910393}, {"40/1991 Sb.", 19910040},  {"589/1990 Sb.", 19900589}, {"316/1990 Sb.", 19900316},
    {"182/1988 Sb.", 19880182},
}};

// Newest first, each named by the date from which it applies.
inline constexpr std::array<TRegisterEntry, 5> kRegimeRegister{{
    {"01.04.2010", 100001004},
    {"01.01.2010", 99991001},
    {"30.01.2009", 99990901},
    {"01.05.2008", 99990805},
    {"14.02.2008", 99990801},
}};

// The one decree of the guideline value of the acquisition tax.
inline constexpr TRegisterEntry kGuidelineDecree{"419/2013 Sb.", 20130419};

// The newest regime: a section that chooses it is priced by the official
// decree valid at its valuation date.
constexpr int kLatestRegimeId = 100001004;

struct TSeznamPolozka {
  QString Name;
  int Id = 0;
  bool operator==(const TSeznamPolozka &) const = default;
};

// The entries a decree or regime combo box is filled with, in list order.
QVector<TSeznamPolozka> NaplnSeznamPredpisu();
QVector<TSeznamPolozka> NaplnSeznamZasad();
