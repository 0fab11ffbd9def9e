/*
 * Fills the choice lists from which an item picks another item to refer to. Two shared builders do
 * most of the work: FillCurrentSection keeps to the active section, FillWithOtherSections adds the
 * other sections that pass a filter, and both use AddSectionItems to open items in turn and ask a
 * predicate about the open one. The public functions differ mainly in predicate, empty-line
 * object, candidate check and skipped position. FillIndexSourceList stands apart: it follows the
 * item tree of LoadedSectionId instead of ActiveSectionId and also proposes a line to preselect.
 */
#include "storage/document/uKandidati.h"

#include "decree/uIdPredpisu.h"
#include "storage/document/uDruhyPolozek.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uOdkazy.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <functional>
#include <initializer_list>
#include <unordered_set>

namespace {

TVAIOEngine &Engine() { return DM->IOEngine; }

constexpr int kNoReference = -1;
// Object of the empty line in the building-land and pond lists, where the other lists use -1.
constexpr int kNoLandReference = -10;

// Whether an item of Kind is listed; its table is the current table when asked.
using TKeep = std::function<bool(int Kind)>;

bool OneOf(int kind, std::initializer_list<int> kinds) {
  for (int k : kinds)
    if (k == kind)
      return true;
  return false;
}

void StartList(TStringList &list, int emptyObject) {
  list.Clear();
  list.AddObject(QStringLiteral("..."), emptyObject);
}

QString SectionLine(const TOddilPosudku &section) {
  return QStringLiteral("[Oddíl \"") + section.NazevOddilu + QStringLiteral("\"]");
}

// Appends the items of Section in file order. Candidates, when given, are the
// only positions let through; SkipPosition is never listed.
void AddSectionItems(TStringList &list, int section, const QString &prefix, const TKeep &keep,
                     const TStringList *candidates, int skipPosition) {
  TVAIOEngine &e = Engine();
  for (int pos = e.FindFirstTable(); pos >= 0; pos = e.FindNextTable(pos)) {
    // The tag comes from the slot header, so tables below the item kinds are skipped without being
    // opened.
    if (pos == skipPosition || e.ReadTableTag(pos) < kFirstItemKind)
      continue;
    int kind = 0;
    int id = 0;
    // Opened before keep is asked, because some predicates read cells of the current table.
    OpenItemTable(pos, kind, id);
    if (e.ReadInteger(kItemSectionIdent, -1) != section || !keep(kind))
      continue;
    // Candidates carry file positions as their objects, while the line added below carries the
    // table id; the two must not be mixed up.
    if (candidates && candidates->IndexOfObject(pos) < 0)
      continue;
    list.AddObject(prefix + e.ReadText(kItemNameIdent, QString()), id);
  }
}

// The builders of the current section alone.
void FillCurrentSection(TStringList &list, int position, int emptyObject, bool useCandidates, const TKeep &keep) {
  StartList(list, emptyObject);
  TStringList candidates;
  if (useCandidates)
    CollectReferenceCandidates(candidates, position);
  AddSectionItems(list, ActiveSectionId, QString(), keep, useCandidates ? &candidates : nullptr, -1);
}

// The builders that also offer other sections, each as a line of its own
// followed by its items (never checked against the candidates).
void FillWithOtherSections(TStringList &list, int position, bool useCandidates, int skipPosition, const TKeep &keep,
                           const std::function<bool(const TOddilPosudku &)> &sectionFilter) {
  StartList(list, kNoReference);
  TStringList candidates;
  if (useCandidates)
    CollectReferenceCandidates(candidates, position);
  AddSectionItems(list, ActiveSectionId, QString(), keep, useCandidates ? &candidates : nullptr, skipPosition);
  // Walks a copy, so a change to the global list during the loop cannot upset the iteration.
  const TOddilyPosudku sections = Sections;
  for (const TOddilPosudku &section : sections) {
    if (section.IDOddilu == ActiveSectionId || !sectionFilter(section))
      continue;
    const QString line = SectionLine(section);
    // The section line is added before its items are examined, so it appears even when none of
    // them passes keep.
    list.AddObject(line, SectionIDToRef(section.IDOddilu));
    // The prefix repeats the section on each item: "Garáž" in section "B." is listed as [Oddíl
    // "B."] Garáž. Items of the active section get no prefix.
    AddSectionItems(list, section.IDOddilu, line + QLatin1Char(' '), keep, nullptr, skipPosition);
  }
}

bool IsOfficialSection(const TOddilPosudku &section) { return section.Metodika == dpUredni; }

bool CarriesIndexTable(int kind) {
  if (IsCostMethodBuildingKind(kind) || kind == kFlatKind || IsPriceIndexComparisonKind(kind))
    return true;
  if (kind != kBuildingLandByIndexKind && kind != kOtherLandByIndexKind)
    return false;
  // Read from the current table, so the land item must be open when this is called. Building land
  // qualifies with 1 or 2, other land with 3; a missing cell reads as -1 and rules the item out.
  const int subtype = Engine().ReadInteger(kParagraphIdent, -1);
  return kind == kBuildingLandByIndexKind ? (subtype == 1 || subtype == 2) : subtype == 3;
}

} // namespace

void FillBuildingReferenceList(TStringList &List, int Position) {
  FillCurrentSection(List, Position, kNoReference, true,
                     [](int kind) { return IsCostMethodBuildingKind(kind) || kind == kOtherStructureKind; });
}

void FillRentableItemList(TStringList &List, int Position, bool LandOnly) {
  // Taken from the current section once and applied to the items of other sections too.
  const bool flatsListed = CurrentSection().Vyhlaska != kDecree173of2000;
  FillWithOtherSections(
      List, Position, !LandOnly, -1,
      [&](int kind) {
        if (kind == kGeneralItemKind || kind == kGroupKind)
          return true;
        if (LandOnly)
          return OneOf(kind, {kBuildingLandKind, kOtherLandKind, kPriceMapLandKind, kBuildingLandByIndexKind,
                              kOtherLandByIndexKind, kMarketLandKind});
        return OneOf(kind, {kBuildingKind, kHallKind, kFamilyHouseKind, kCottageKind, kOutbuildingKind, kGarageKind,
                            kCulturalMonumentKind, kOtherStructureKind}) ||
               (kind == kFlatKind && flatsListed);
      },
      IsOfficialSection);
}

void FillBuildingRightItemList(TStringList &List, int Position, bool OnlyKind1047) {
  FillWithOtherSections(
      List, Position, !OnlyKind1047, -1,
      [&](int kind) {
        if (kind == kGeneralItemKind || kind == kGroupKind)
          return true;
        if (OnlyKind1047)
          return kind == kBuildingLandByIndexKind;
        return IsBuildingKind(kind) || IsPriceIndexComparisonKind(kind);
      },
      IsOfficialSection);
}

void FillGeneralItemList(TStringList &List, int Position) {
  List.BeginUpdate();
  FillWithOtherSections(
      List, Position, false, Position, [](int kind) { return IsValuationItemKind(kind); },
      [](const TOddilPosudku &) { return true; });
  List.EndUpdate();
}

void FillIncomeSourceList(TStringList &List, int Position, const QList<int> &Kinds, bool OtherSections,
                          const QList<int> &Methodologies, bool UseCandidates) {
  List.BeginUpdate();
  FillWithOtherSections(
      List, Position, UseCandidates, Position,
      [&](int kind) { return IsValuationItemKind(kind) && (Kinds.isEmpty() || Kinds.contains(kind)); },
      [&](const TOddilPosudku &section) {
        // Turning down each other section leaves just the items of the active one.
        if (!OtherSections)
          return false;
        TVAIOEngine &e = Engine();
        const int project = e.FindTableByTag(kProjectTableTag);
        if (project < 0)
          return false;
        // The item walk of the previous section has left some item open, so the project table is
        // made current again for each section before its settings are read.
        OpenTableGetTag(project);
        TDataOddilu settings;
        ReadSectionSettings(e, section.IDOddilu, settings);
        return Methodologies.isEmpty() || Methodologies.contains(settings.Metodika);
      });
  List.EndUpdate();
}

void FillBuildingLandList(TStringList &List, int Position) {
  FillCurrentSection(List, Position, kNoLandReference, true, [](int kind) { return kind == kBuildingLandKind; });
}

void FillPondLandList(TStringList &List, int Position) {
  FillCurrentSection(List, Position, kNoLandReference, true,
                     [](int kind) { return IsBuildingKind(kind) || kind == kRentalHouseKind || kind == kGroupKind; });
}

void FillOutdoorWorksList(TStringList &List, int Position) {
  FillCurrentSection(List, Position, kNoReference, false, [](int kind) {
    return OneOf(kind, {kBuildingKind, kHallKind, kFamilyHouseKind, kGroupKind});
  });
}

void FillOrchardLandList(TStringList &List, int Position) {
  FillCurrentSection(List, Position, kNoReference, false, [](int kind) {
    // Building land by index counts only with 1 in its paragraph cell, read from the item the walk
    // has open; a missing cell reads as 0 and leaves it out.
    return OneOf(kind, {kBuildingLandKind, kOtherLandKind, kPriceMapLandKind}) ||
           (kind == kBuildingLandByIndexKind && Engine().ReadInteger(kParagraphIdent, 0) == 1);
  });
}

void FillComparisonSampleList(TStringList &List, int Position) {
  FillCurrentSection(List, Position, kNoReference, false,
                     [](int kind) { return kind == kCottageByPriceIndexKind || kind == kFamilyHouseByPriceIndexKind; });
}

// Counts the listed items whose kIndexesByReferenceIdent is false or absent. With lines "...", A
// (by reference) and B (not by reference) the count is 1 and SelIndex is 2; a further C like B
// makes the count 2 and SelIndex 0.
void FillIndexSourceList(TStringList &List, int Position, int &SelIndex) {
  SelIndex = -1;
  int count = 0;
  StartList(List, kNoReference);
  TStringList pairs;
  BuildSectionItemTree(pairs, LoadedSectionId);
  TVAIOEngine &e = Engine();
  // An item referenced by several others stands in the tree once under each.
  std::unordered_set<int> listed;
  // The tree list holds two entries for an item, and the position is the object of the second,
  // hence the odd indexes 1, 3, 5.
  for (int i = 1; i < pairs.Count(); i += 2) {
    const int pos = pairs.Objects(i);
    if (pos == Position || !listed.insert(pos).second)
      continue;
    int kind = 0;
    int id = 0;
    OpenItemTable(pos, kind, id);
    if (e.ReadInteger(kItemSectionIdent, -1) != LoadedSectionId || !CarriesIndexTable(kind))
      continue;
    if (!e.ReadBoolean(kIndexesByReferenceIdent, false)) {
      ++count;
      // Taken before the line is added, so the count equals the index the new line is about to
      // get.
      SelIndex = List.Count();
    }
    List.AddObject(e.ReadText(kItemNameIdent, QString()), id);
  }
  if (count == 0)
    SelIndex = -1;
  else if (count > 1)
    SelIndex = 0;
  OpenTableGetTag(Position);
}
