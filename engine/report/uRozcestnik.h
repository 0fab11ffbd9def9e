#pragma once
// The dispatchers that hand an item to the one writer of its kind under the
// document type of the loaded section, and the registry through which the
// writers of the building, land, vegetation, market and summary kinds make
// themselves known at start-up. The engine knows every writer by name; it
// calls only what has been registered and never makes a price up.

#include "persistence/layout/ItemWriters.h"
#include "storage/helpers/unDataOddilu.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <type_traits>

// A writer: arguments the item's table position and the settings of the
// item's section, result its price. It opens its item itself, writes text
// only while the report stream is set and text is not suppressed, and leaves
// the sign and the exclusion to the price core.
using TItemPriceWriter = std::function<double(int Position, const TDataOddilu &Section)>;

// Registers Writer under Id, replacing an earlier one; an empty function
// takes the registration back.
void RegisterItemWriter(TItemWriter Id, TItemPriceWriter Writer);

// A writer of the position alone still reads its section as the current
// section: the price core loads the item's section into it while it runs.
template <class TWriter>
  requires std::is_invocable_r_v<double, const TWriter &, int>
void RegisterItemWriter(TItemWriter Id, TWriter Writer) {
  RegisterItemWriter(Id, TItemPriceWriter([Writer = std::move(Writer)](int Position, const TDataOddilu &) {
                       return Writer(Position);
                     }));
}
void ClearItemWriters();
bool IsItemWriterRegistered(TItemWriter Id);
// The writer's name as above ("PriceBuildingByDecree").
QString ItemWriterName(TItemWriter Id);
// The names of the writers not registered yet, in the order above.
QStringList MissingItemWriters();

enum class TDispatcher { Official, StateProperty, StatePropertyRegime, Market, Guideline };

// The writer the dispatcher hands an item of the kind to, through its
// fallback where it has one; kNoWriter where it prices the kind 0.
TItemWriter WriterOfKind(TDispatcher Dispatcher, int Kind);

// The dispatchers. Each takes the item's table position and kind and the
// settings of the item's section, and gives the price of its writer, 0 for
// a kind it has no writer for. A kind whose writer is not registered raises
// Exception naming the kind.
double ItemPriceByKind(int Position, int Kind, const TDataOddilu &Section);             // document type 1
double CenaPolozkyMajetekStatu(int Position, int Kind, const TDataOddilu &Section);     // type 2 without a regime
double CenaPolozkyMajetekStatuNova(int Position, int Kind, const TDataOddilu &Section); // type 2 with a regime
double CenaPolozkyTrzni(int Position, int Kind, const TDataOddilu &Section);            // types 4 and 5
double CenaPolozkySmerna(int Position, int Kind, const TDataOddilu &Section);           // type 6
