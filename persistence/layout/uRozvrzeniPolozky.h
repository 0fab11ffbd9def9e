#pragma once
// The item table of a window class as a file format: per field its attribute
// id, cell, stored form and read default (or that it is read without one).
// The window's descriptor binds these entries to its controls and the
// valuation writers read the same entries, so the two cannot disagree about
// where a value lies or what a missing value means.
//
//   const bool bezZakladu = ReadFieldChecked(Engine, TBudovaRozvrzeni::BezZakladu);
//
// Layouts are constexpr plain data; this library links Qt Core only.

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

class TVAIOEngine;

enum class TStoredForm : std::uint8_t {
  Text,       // a line edit's text
  TextNumber, // a numeric edit's text and its Value (a double), both under the id
  TextIndex,  // a combo box's text and item index
  TextCode,   // a combo box's text and the code (item data) of its choice, 0 for none
  // Text, item index and, as a double, the code value of the choice. The
  // windows never read the code value back, so it has no read default: the
  // writers that price from it read it as required.
  TextIndexCodeValue,
  Checked,     // a check box: an integer 1 or 0
  RadioPair,   // two radio buttons: 0 when the first is checked, else 1
  Radio,       // a single radio button: an integer 1 or 0
  StringField, // a string member of the window or frame
  Index,       // a combo box's item index only
  Grid,        // a string grid: text and number per cell, the row count at (0, -1)
  Description, // rich text of a description frame, compressed
  RichText,    // the RTF of a text part's editor as it stands, at (0, 0)
  // An integer the window measures from its controls for the writers and
  // never reads back (a count, a flag).
  Measure,
  Photos, // the photos of a description frame
  Custom, // written and read by the entry's own functions
};

struct TLayoutEntry {
  int Ident = 0;
  TStoredForm Form = TStoredForm::Custom;
  int Col = 0;
  int Row = 0;
  // Read without a default (only at (0, 0)): a missing value stops the read
  // with the engine's "Not found".
  bool Required = false;
  // The writers read it without a default, as their pricing stops on a
  // missing value with the engine's "Not found", while the window loads it
  // with the defaults below, so that such an item still opens to be put
  // right.
  bool RequiredForValuation = false;
  // The read defaults: the text (UTF-8), the integer (index, code or check
  // state) and the number.
  const char *DefaultText = "";
  int DefaultInteger = 0;
  double DefaultNumber = 0;
  // A family of ids from Ident on, one per row id of a grid (the
  // adjustment lists of the rows).
  int IdentCount = 1;

  constexpr bool HoldsIdent(int AIdent) const { return AIdent >= Ident && AIdent < Ident + IdentCount; }
  // Its values lie at any cell of the id (grids and the frame primitives).
  constexpr bool AnyCell() const {
    return Form == TStoredForm::Grid || Form == TStoredForm::Description || Form == TStoredForm::Photos ||
           Form == TStoredForm::Custom;
  }
};

// Entries by form, with the defaults the windows use unless told otherwise.
constexpr TLayoutEntry TextEntry(int Ident, const char *Default = "") {
  return {.Ident = Ident, .Form = TStoredForm::Text, .DefaultText = Default};
}
constexpr TLayoutEntry NumberEntry(int Ident, const char *DefaultText = "", double DefaultNumber = 0) {
  return {.Ident = Ident, .Form = TStoredForm::TextNumber, .DefaultText = DefaultText, .DefaultNumber = DefaultNumber};
}
constexpr TLayoutEntry ChoiceEntry(int Ident, int DefaultIndex = -1) {
  return {.Ident = Ident, .Form = TStoredForm::TextIndex, .DefaultInteger = DefaultIndex};
}
constexpr TLayoutEntry CodeChoiceEntry(int Ident, int DefaultCode = -1) {
  return {.Ident = Ident, .Form = TStoredForm::TextCode, .DefaultInteger = DefaultCode};
}
constexpr TLayoutEntry CodeValueChoiceEntry(int Ident) {
  return {.Ident = Ident, .Form = TStoredForm::TextIndexCodeValue, .DefaultInteger = -1};
}
constexpr TLayoutEntry CheckedEntry(int Ident, bool Default = false) {
  return {.Ident = Ident, .Form = TStoredForm::Checked, .DefaultInteger = Default ? 1 : 0};
}
constexpr TLayoutEntry RadioPairEntry(int Ident, int Default = 0) {
  return {.Ident = Ident, .Form = TStoredForm::RadioPair, .DefaultInteger = Default};
}
constexpr TLayoutEntry StringFieldEntry(int Ident) { return {.Ident = Ident, .Form = TStoredForm::StringField}; }
constexpr TLayoutEntry IndexEntry(int Ident, int DefaultIndex = -1) {
  return {.Ident = Ident, .Form = TStoredForm::Index, .DefaultInteger = DefaultIndex};
}
constexpr TLayoutEntry GridEntry(int Ident) { return {.Ident = Ident, .Form = TStoredForm::Grid}; }
constexpr TLayoutEntry DescriptionEntry(int Ident) { return {.Ident = Ident, .Form = TStoredForm::Description}; }
constexpr TLayoutEntry PhotosEntry(int Ident) { return {.Ident = Ident, .Form = TStoredForm::Photos}; }
constexpr TLayoutEntry CustomEntry(int Ident, int Row = 0) {
  return {.Ident = Ident, .Form = TStoredForm::Custom, .Row = Row};
}
// A slot of a reference combo: its text and the reference (a table id, -1
// for none) at column 0 of row Slot.
constexpr TLayoutEntry ReferenceEntry(int Ident, int Slot = 0) {
  return {.Ident = Ident, .Form = TStoredForm::Custom, .Row = Slot, .DefaultInteger = -1};
}
constexpr TLayoutEntry RichTextEntry(int Ident) { return {.Ident = Ident, .Form = TStoredForm::RichText}; }
constexpr TLayoutEntry MeasureEntry(int Ident) { return {.Ident = Ident, .Form = TStoredForm::Measure}; }
// Sub-tables, one per grid row id from Ident on.
constexpr TLayoutEntry RowTablesEntry(int Ident, int Count) {
  return {.Ident = Ident, .Form = TStoredForm::Custom, .IdentCount = Count};
}
// The entry read without a default.
constexpr TLayoutEntry RequiredEntry(TLayoutEntry Entry) {
  Entry.Required = true;
  return Entry;
}
// The entry that the writers read without a default.
constexpr TLayoutEntry PricedRequiredEntry(TLayoutEntry Entry) {
  Entry.RequiredForValuation = true;
  return Entry;
}

// One layout made of parts, in their order: the runs of entries that several
// window classes keep alike are written once.
template <std::size_t... N> constexpr auto SpojRozvrzeni(const TLayoutEntry (&...Casti)[N]) {
  std::array<TLayoutEntry, (N + ...)> entries{};
  std::size_t at = 0;
  ((std::copy(std::begin(Casti), std::end(Casti), entries.begin() + at), at += N), ...);
  return entries;
}

// The writers' reads of an entry's values at its cell with its defaults; an
// entry required (also for the valuation alone) raises "Not found" when the
// value is missing. A custom entry's read is
// that of its first cell (a reference slot's reference).
QString ReadFieldText(TVAIOEngine &Engine, const TLayoutEntry &Entry);
QByteArray ReadFieldString(TVAIOEngine &Engine, const TLayoutEntry &Entry);
// The number of a numeric edit, or the code value of a TextIndexCodeValue
// choice (always required, see TStoredForm).
double ReadFieldNumber(TVAIOEngine &Engine, const TLayoutEntry &Entry);
// An item index, code or radio value.
std::int32_t ReadFieldInteger(TVAIOEngine &Engine, const TLayoutEntry &Entry);
bool ReadFieldChecked(TVAIOEngine &Engine, const TLayoutEntry &Entry);

// The layout of the item tables of one window class, in the order of its store.
struct TItemLayout {
  const char *ClassName;
  std::span<const int> Kinds;
  std::span<const TLayoutEntry> Entries;
};
// The layouts the program has, and the one of an item kind (null for a kind
// without one). A class whose item has tables of a second kind (the samples
// of a market comparison) has a second layout for them, listed after its
// main one; the layout of the class is the main one.
std::span<const TItemLayout> ItemLayouts();
const TItemLayout *ItemLayoutOfKind(int Kind);
const TItemLayout *ItemLayoutOfClass(std::string_view ClassName);
