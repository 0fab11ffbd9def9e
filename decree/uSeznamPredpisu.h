#pragma once
// The register of supported decrees and of the state-property principles
// regimes: the names the project properties offer and the ids stored in the
// section settings.

#include "decree/uIdPredpisu.h"

#include <QString>
#include <QVector>
#include <array>

struct TRegisterEntry {
  const char *Name; // UTF-8
  int Id;
};

// Newest first.
inline constexpr std::array<TRegisterEntry, 29> kDecreeRegister{{
    {"53/2016 Sb.", kDecree53of2016},   {"345/2015 Sb.", kDecree345of2015}, {"199/2014 Sb.", kDecree199of2014},
    {"441/2013 Sb.", kDecree441of2013}, {"450/2012 Sb.", kDecree450of2012}, {"387/2011 Sb.", kDecree387of2011},
    {"364/2010 Sb.", kDecree364of2010}, {"460/2009 Sb.", kDecree460of2009}, {"456/2008 Sb.", kDecree456of2008},
    {"3/2008 Sb.", kDecree3of2008},     {"76/2007 Sb.", kDecree76of2007},   {"617/2006 Sb.", kDecree617of2006},
    {"640/2004 Sb.", kDecree640of2004}, {"452/2003 Sb.", kDecree452of2003}, {"540/2002 Sb.", kDecree540of2002},
    {"325/2002 Sb.", kDecree325of2002}, {"338/2001 Sb.", kDecree338of2001}, {"173/2000 Sb.", kDecree173of2000},
    {"127/1999 Sb.", kDecree127of1999}, {"279/1997 Sb.", kDecree279of1997}, {"295/1995 Sb.", kDecree295of1995},
    {"178/1994 Sb.", kDecree178of1994}, {"611/1992 Sb.", kDecree611of1992}, {"110/1992 Sb.", kDecree110of1992},
    {"393/1991 Sb.", kDecree393of1991}, {"40/1991 Sb.", kDecree40of1991},   {"589/1990 Sb.", kDecree589of1990},
    {"316/1990 Sb.", kDecree316of1990}, {"182/1988 Sb.", kDecree182of1988},
}};

// Newest first, each named by the date from which it applies.
inline constexpr std::array<TRegisterEntry, 5> kRegimeRegister{{
    {"01.04.2010", kProcedures1Apr2010},
    {"01.01.2010", kPrinciples1Jan2010},
    {"30.01.2009", kPrinciples30Jan2009},
    {"01.05.2008", kPrinciples1May2008},
    {"14.02.2008", kPrinciples14Feb2008},
}};

// The one decree of the guideline value of the acquisition tax.
inline constexpr TRegisterEntry kGuidelineDecree{"419/2013 Sb.", kDecree419of2013};

struct TSeznamPolozka {
  QString Name;
  int Id = 0;
  bool operator==(const TSeznamPolozka &) const = default;
};

// The entries a decree or regime combo box is filled with, in list order.
QVector<TSeznamPolozka> NaplnSeznamPredpisu();
QVector<TSeznamPolozka> NaplnSeznamZasad();
