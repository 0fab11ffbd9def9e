#pragma once
// Whole item tables of the cost-method building kinds, row for row as their
// windows store them: every entry of the kind's item-table layout, in its
// stored form and in the order of the store, each with the value a window
// loads when the row is absent unless the test gives one. The valuation
// writers read these tables, and the windows are tested against them.

#include "tests/support/DocumentBuilder.h"

#include <QByteArray>
#include <QString>

// Header rows of the grids as the windows caption them.
TTestGrid EnclosedSpaceGrid(const TTestGrid &Rows = {});
TTestGrid FloorsGrid(const TTestGrid &Rows = {});
TTestGrid RoomsGrid(const TTestGrid &Rows = {});

// The values of every row that any of the kinds stores; each kind writes its
// own rows of them.
struct TCostBuildingRows {
  TTestChoice Purpose;    // the purpose of use or the kind of building
  double PurposeCode = 0; // building and hall: the use code (ZC)
  TTestChoice Construction;
  double ConstructionCode = 0; // building and hall: K1
  TTestChoice Roof;
  TTestChoice Attic;
  TTestChoice RowHouse;
  TTestChoice CzCc = {QString(), 0};
  bool Recreation = false;
  TTestGrid EnclosedSpace = EnclosedSpaceGrid();
  TTestGrid Floors = FloorsGrid();
  TTestNumber AverageHeight;
  TTestNumber AverageArea;
  TTestNumber K4;
  TTestNumber K5;
  TTestNumber Ki;
  int KiChoice = -1;
  TTestNumber Kp;
  TTestNumber KpAdjustment = {QStringLiteral("0"), 0};
  QByteArray KpJustification;
  int KpChoice = -1;
  TTestNumber Age = {QStringLiteral("0"), 0};
  TTestNumber FurtherLife = {QStringLiteral("0"), 0};
  TTestNumber TotalLife = {QStringLiteral("0"), 0};
  TTestNumber CompletionDegree;
  TTestNumber Share;
  bool Radon = false;
  bool Analytic = false;
  bool WithoutFoundations = true;
  bool Unfinished = false;
  bool MoralWear = false;
  TTestNumber MoralWearValue = {QStringLiteral("0"), 0};
  QByteArray MoralWearJustification;
  bool ElementsUnlocked = false;
  TTestGrid Elements = {{}};
  bool AnalyticUnlocked = false;
  TTestGrid AnalyticRows = {{}};
  QString Description;
  QString K4Description;
  bool UnitInHouse = false;
  int UnitKind = 0; // 0 a flat, 1 a non-residential space
  TTestGrid UnitRooms = RoomsGrid();
  TTestGrid HouseRooms = RoomsGrid();
  bool IndexesByReference = false;
  TTestChoice IndexSource = {QStringLiteral("..."), -1}; // its index the source's table id
  TTestComparisonTable MarketIndex;
  TTestComparisonTable LocationIndex;
  QString BandDescription;
};

// The table of Kind (building, hall, family house, cottage, ancillary
// building, garage) after its name; false for another kind.
bool WriteCostBuildingItemTable(TTableBuilder &t, int Kind, const TCostBuildingRows &R);
