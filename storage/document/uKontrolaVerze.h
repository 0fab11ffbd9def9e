#pragma once
// The version check and upgrade of a document that has just been put into
// the working file.

#include <QString>

#include <functional>

struct TDataOddilu;

// The converters of land, vegetation and market items and of item
// references, which live above the building converters. Each runs on the
// current table of DM->IOEngine, as the walk of its step opened it; an
// empty one is a step the upgrade skips for those items.
struct TLandUpgradeSteps {
  // Document: the settings of the document's first section.
  std::function<void(const TDataOddilu &Document, int Position)> MergePondParameters;
  std::function<void()> AddHopGardenAreaColumn;
  std::function<void()> AddOrnamentalSurchargeColumn;
  std::function<void()> InsertRecreationComparisonRow;
  std::function<void(int Position)> TakeAreaFromParcel;
  std::function<void(int Ident, int ColA, int ColB, bool WithB)> MergeAdjustmentColumns;
  std::function<void(int Ident, int ColA)> NegateAdjustmentColumn;
  std::function<void(const TDataOddilu &Document, bool &ToAgricultural)> UpgradeBuildingLand;
  std::function<void(const TDataOddilu &Document, int Position)> MergeOtherLandPrice;
  std::function<void(const TDataOddilu &Document)> BuildPondLandPrice;
  std::function<void(double Price)> AddBasePriceColumns;
  std::function<void(int Ident, int Count, const QString &Name1, int Ref1, const QString &Name2, int Ref2,
                     const QString &Name3, int Ref3)>
      WriteReferenceSlots;
  std::function<void()> MoveGroupMembers;
  std::function<void()> BuildMarketLandGrid;
  std::function<void()> InsertComparisonHeadRow;
  std::function<void()> AddLandToMarketPrice;
  std::function<void(int Ident)> AddSpeciesColumn;
  std::function<void()> BuildCoverAreaGrid;
  std::function<void()> ConvertFlagToValue;
};
extern TLandUpgradeSteps LandUpgradeSteps;

// Refuses a document written by a newer program or by the pre-release build;
// upgrades an older one step by step to the current format and stamps it
// with the current version. The findings of the upgrade are appended to the
// document's messages. The steps that depend on the decree are given the
// settings of the document's section 0; the loaded section is left alone
// (a merge upgrades another document while one is open).
// When an upgrade step fails, the working file is put back as it was and
// the exception names the item that failed. DocumentFileName dates a
// document that has no date.
void CheckAndConvertDocument(const QString &documentFileName);
