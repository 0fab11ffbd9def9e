#pragma once
// Whole item tables of the cost-method building kinds, row for row as their
// windows store them: every row of the kind's layout, in its stored form and
// in the order of the store, each with the value a window loads when the row
// is absent unless the test gives one. The valuation writers read these
// tables, and the windows are tested against them.
//
// The building and the hall share one layout, and so do the ancillary
// building and the garage; the family house and the cottage have theirs.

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

// Building (1000) and hall (1001).
void WriteBuildingItemTable(TTableBuilder &t, const TCostBuildingRows &R);
// Family house (1003).
void WriteFamilyHouseItemTable(TTableBuilder &t, const TCostBuildingRows &R);
// Recreational cottage (1004).
void WriteCottageItemTable(TTableBuilder &t, const TCostBuildingRows &R);
// Ancillary building (1005) and garage (1006).
void WriteAncillaryBuildingItemTable(TTableBuilder &t, const TCostBuildingRows &R);
// The one of the above for Kind; false for another kind.
bool WriteCostBuildingItemTable(TTableBuilder &t, int Kind, const TCostBuildingRows &R);
