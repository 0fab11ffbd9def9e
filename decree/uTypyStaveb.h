#pragma once
// The fixed lists that classify a building or a hall: its type by use, its
// structural system, the family-house and cellar types. The type lists follow
// the wording of the decree in force and are built afresh at each request.

#include "storage/helpers/unSeznamy.h"

// The building-use codes carried as the objects of the type lists stay the
// same in every decree; several lines may share one code.

// Building types of the decree in force, with their building-use codes.
TStringList BuildingTypeList();
// Hall types of the decree in force, with their hall-use codes.
TStringList HallTypeList();
// The eight structural systems with their coefficients in thousandths,
// stored negative (-939 stands for 0.939).
TStringList BuildingStructureList();
TStringList HallStructureList();
// Lists whose lines carry no code (object 0); the row is the key.
TStringList FamilyHouseTypeList();
TStringList CellarTypeList();
TStringList FamilyHouseStructureList();

// The line of List to select after a type list was rebuilt, when line
// PreviousIndex (-1: none) with PreviousCode was selected before. The use
// code decides, not the position: the bands differ in their rows, so the
// old position may hold another type. -1 only when List is empty.
int TypeLineAfterRefill(const TStringList &List, int PreviousIndex, int PreviousCode);

// The municipality of the section in force has more than 2000 inhabitants.
bool IsPopulationOver2000();
// Whether a main-building kind that IsPopulationOver2000 decides (0 or 1)
// rests on a population the section knows; the other kinds do not turn on
// it. Without it the kind is no recommendation of the system.
bool IsMainBuildingKindKnown(int Kind);
// The row (0 to 9) of the main-building kinds of the location-index tables
// for a building-use or hall-use code; a code naming no type gives 3.
int MainBuildingKindForBuildingUse(int Code);
int MainBuildingKindForHallUse(int Code);
