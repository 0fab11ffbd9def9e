#pragma once
// How the decree in force for the current section compares with a given
// decree. A state-property principles regime in force sorts between the
// decrees before 460/2009 and those from 460/2009 on, which plain integer
// order would get wrong; every caller therefore asks these predicates.

#include "decree/uIdPredpisu.h"

#include <QString>

struct TDataOddilu;

// Tests of the decree, regime and document type of a section's settings.
bool IsCurrentDecree(const TDataOddilu &Section, int DecreeId);
bool IsDecreeEarlierThan(const TDataOddilu &Section, int DecreeId);
bool IsDecreeLaterThan(const TDataOddilu &Section, int DecreeId);
bool IsDecreeAtLeast(const TDataOddilu &Section, int DecreeId);
bool IsPrinciplesRegimeInForce(const TDataOddilu &Section);
bool HasStatePropertyRegime(const TDataOddilu &Section);
bool IsBrokerDocument(const TDataOddilu &Section);

// Several names share one test: each subsystem calls it under its own name.

bool IsDecreeLaterThan295of1995(const TDataOddilu &Section);
bool IsPondDecreeLaterThan295of1995(const TDataOddilu &Section);
bool IsBuildingDecreeLaterThan295of1995(const TDataOddilu &Section);
bool IsDecreeBetween295of1995And441of2013(const TDataOddilu &Section);
bool IsDecreeAtLeast441of2013(const TDataOddilu &Section);
bool IsBuildingDecreeAtLeast441of2013(const TDataOddilu &Section);
bool IsDecreeFrom338of2001Before441of2013(const TDataOddilu &Section);
bool IsDecreeAtLeast3of2008NoRegime(const TDataOddilu &Section);
