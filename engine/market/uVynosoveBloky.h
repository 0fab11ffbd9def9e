#pragma once
// The blocks the income valuations of a market valuation share: a formula
// whose middle term is a fraction, centred by measuring its texts in the
// report font; the owner's annual costs with the reproduction price of the
// referenced building; the one-off costs of making the premises lettable;
// and the nested computation of a referenced item.

#include "engine/report/uZlomek.h"

#include <QByteArray>
#include <QString>

#include <array>

struct TLayoutEntry;
struct TDataOddilu;

// The lines of an amount at the right and of the dashes above a total.
inline constexpr char kParAmount[] = "\\pard\\qj\\tx600\\tx1200\\tqr\\tx7600\\f0 ";
inline constexpr char kParDashes[] = "\\pard\\qj\\tx5600\\tqr\\tx7800\\f0 ";

// The letter of the next cost ("A) ") and the letter after it.
QString NextCostLetter(QChar &Letter);
// The owner's annual costs N of the item at Position (its table is current
// and is current again on return). SkipRiskCosts leaves the vacancy risk and
// the induced costs out; the percentages of the management costs are of
// AnnualRent. Letter is left at the letter after the last one written. The
// amounts are in the currency of the settings of the item's section.
double WriteAnnualCosts(int Position, bool SkipRiskCosts, QChar &Letter, double AnnualRent, const TDataOddilu &Section);
// The one-off costs of the current item, 0 when there are none.
double WriteOneOffCosts(const TDataOddilu &Section);

// The user text of Entry as a block after an empty line, or, without one,
// an empty line with Prefix when EmptyLineWithout.
void WriteNoteOrEmptyLine(const TLayoutEntry &Entry, const QByteArray &Prefix, bool EmptyLineWithout = true);

// While it lives, the emphasis of the report is the colour of auxiliary
// computations (unless the report is black and white).
class TAuxiliaryComputation {
public:
  TAuxiliaryComputation();
  ~TAuxiliaryComputation();
  TAuxiliaryComputation(const TAuxiliaryComputation &) = delete;
  TAuxiliaryComputation &operator=(const TAuxiliaryComputation &) = delete;

private:
  std::array<int, 10> FSaved;
};

// The price of the item or section that Reference names (-1: nothing, 0),
// excluded items skipped; ShowText: its computation goes into the report.
// The table current before is not opened again.
double PriceReferencedItem(int Reference, bool ShowText, bool WithoutKp = false, bool WithoutWear = false);
