#pragma once
// The construction-element point tables of the point-method decrees (up to
// 393/1991 and the decrees after it that still score by points): one table
// per annex, built for the decree in force. The construction-element frame
// shows a table floor by floor and stores the user's choices under the
// rows' identifiers; the point-method writers read the same table to price
// the floors and to print the chosen elements.

#include "storage/engine/unErrors.h"

#include <QString>

#include <cstdint>
#include <vector>

struct TDataOddilu;

// Points the program does not carry (real points are never negative); the
// rows keep their place so choices on them are stored, but no price counts
// them as nothing.
inline constexpr int kBodyChybi = -1;

constexpr bool IsMissingPoints(int PocetBodu) { return PocetBodu == kBodyChybi; }

// The kind of a row. The ordinals are fixed: the frame stores them.
enum TKonstrukceTyp : std::uint8_t {
  ktGR, // a group; its PocetBodu is the floor filter code
  ktLA, // a sub-heading without a choice of its own; its options follow at level 2
  ktRB, // one of the exclusive choices of its group
  ktCB, // an additive choice, chosen or not on its own
  ktED, // an entered quantity (a count or a share) that the user types
};

struct TPolozkaKonstrukce {
  // 0 a group, 1 an element or a sub-heading, 2 an option under a sub-heading.
  int Uroven = 0;
  // The annex's wording, number first; may end with kZnackaKotle.
  QString Popisek;
  // Derived from the label; unique within one table.
  QString PolozkaID;
  TKonstrukceTyp Typ = ktGR;
  // The points of the element (kBodyChybi when the program lacks them); on a
  // group row the floor filter code, on a sub-heading 0.
  int PocetBodu = 0;
  // Completion of the element; the builders leave it 0.
  double Dokonceni = 0;

  friend bool operator==(const TPolozkaKonstrukce &, const TPolozkaKonstrukce &) = default;
};

using TPoleKonstrukce = std::vector<TPolozkaKonstrukce>;

// Floor filter codes of a group row: on which floors the frame offers the
// group, and on which floors the point-method writers count its elements.
// Floor kinds are those of the building windows' floor list: 0 basement, 1
// first above-ground floor, 2 higher above-ground floor, 3 attic.
enum TFiltrPodlazi : std::uint8_t {
  fpKazde,    // every floor
  fpSuteren,  // floors of kind 0
  fpPrizemi,  // floors of kind 1
  fpNadzemni, // floors of kind 1 or higher
  fpNejvetsi, // of the floors of kind 1 or higher only the largest (the first of equal ones)
  fpNejnizsi, // a floor of kind 0, or of kind 1 when the building has none of kind 0
};

// Ends the label of a boiler row: a choice made on it applies to every floor,
// as does a choice in a group whose code is not fpKazde. The frame shows the
// label without it.
inline constexpr const char *kZnackaKotle = "[KOTEL]";

// Annex 1: family house, residential house, recreation house and the
// dwelling part of an operating building.
void BuildHouseElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section);
// Annex 2: recreation and garden cottage.
void BuildRecreationCottageElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section);
// Annex 3: garage, and the ancillary building from 316/1990 on.
void BuildGarageElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section);
// Annex 4: fence.
void BuildFenceElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section);
// Annex 5: ancillary building while the decree in force is earlier than
// 316/1990; no rows from 393/1991 on.
void BuildMinorBuildingElementPointRows(TPoleKonstrukce &Rows, const TDataOddilu &Section);

// The annexes of the point tables, numbered as the decrees number them.
enum TBodovaPriloha : std::uint8_t {
  bpDomy = 1,       // BuildHouseElementPointRows
  bpChaty,          // BuildRecreationCottageElementPointRows
  bpGaraze,         // BuildGarageElementPointRows
  bpPloty,          // BuildFenceElementPointRows
  bpVedlejsiStavby, // BuildMinorBuildingElementPointRows
};

// The points of Row of the table of annex Priloha built for the decree of
// Section. Raises EMissingElementPoints for a row whose points the program
// lacks: counted as 0 it would price the building low without a word.
int ElementPoints(TBodovaPriloha Priloha, const TPolozkaKonstrukce &Row, const TDataOddilu &Section);

// The points of a row are not in the program; the message names the decree,
// the annex and the row.
class EMissingElementPoints : public Exception {
public:
  EMissingElementPoints(TBodovaPriloha Priloha, const TPolozkaKonstrukce &Row);
  EMissingElementPoints(TBodovaPriloha Priloha, const TPolozkaKonstrukce &Row, const TDataOddilu &Section);
};
