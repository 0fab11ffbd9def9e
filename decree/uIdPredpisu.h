#pragma once
// The ids that sections store for their decree (Vyhlaska, PostupUZSVM). A
// decree's id is its year x 10000 + its number: 441/2013 Sb. is 20130441. The state-property regimes lie above every
// decree; compare ids only through the predicates of uPredpisy.h.

// The decrees of the Ministry of Finance on valuation, oldest first.
constexpr int kDecree182of1988 = 19880182;
constexpr int kDecree316of1990 = 19900316;
constexpr int kDecree589of1990 = 19900589;
constexpr int kDecree40of1991 = 19910040;
constexpr int kDecree393of1991 = 19910393;
// Not 19920110: stored documents carry this id for 110/1992 Sb.
constexpr int kDecree110of1992 = 19920221;
constexpr int kDecree611of1992 = 19920611;
constexpr int kDecree178of1994 = 19940178;
constexpr int kDecree295of1995 = 19950295;
constexpr int kDecree279of1997 = 19970279;
constexpr int kDecree127of1999 = 19990127;
constexpr int kDecree173of2000 = 20000173;
constexpr int kDecree338of2001 = 20010338;
constexpr int kDecree325of2002 = 20020325;
constexpr int kDecree540of2002 = 20020540;
constexpr int kDecree452of2003 = 20030452;
constexpr int kDecree640of2004 = 20040640;
constexpr int kDecree617of2006 = 20060617;
constexpr int kDecree76of2007 = 20070076;
constexpr int kDecree3of2008 = 20080003;
constexpr int kDecree456of2008 = 20080456;
constexpr int kDecree460of2009 = 20090460;
constexpr int kDecree364of2010 = 20100364;
constexpr int kDecree387of2011 = 20110387;
constexpr int kDecree450of2012 = 20120450;
constexpr int kDecree441of2013 = 20130441;
constexpr int kDecree199of2014 = 20140199;
constexpr int kDecree345of2015 = 20150345;
constexpr int kDecree53of2016 = 20160053;

// The decree of the guideline value of the acquisition tax.
constexpr int kDecree419of2013 = 20130419;

// The state-property valuation regimes (ÚZSVM), each named by the day from
// which it applies: four sets of principles (zásady), then the procedures
// (postupy).
constexpr int kPrinciples14Feb2008 = 99990801;
constexpr int kPrinciples1May2008 = 99990805;
constexpr int kPrinciples30Jan2009 = 99990901;
// The principles of 30.1.2009 with the coefficients Ki and Kp of 460/2009.
constexpr int kPrinciples1Jan2010 = 99991001;
// The procedures of 1.4.2010: a section that chooses them is priced by the
// official decree valid at its valuation date.
constexpr int kProcedures1Apr2010 = 100001004;

// Ids from here up are regimes.
constexpr int kFirstRegimeId = kPrinciples14Feb2008;
