// The check that a land writer prices by the settings of the section it is
// handed, not by the loaded section's: what the tests of the land writers
// share for it.
#pragma once

#include "decree/uIdPredpisu.h"
#include "engine/report/uNadpisPolozky.h"
#include "engine/report/uStavVypoctu.h"
#include "engine/report/uUzivatelskeTexty.h"
#include "engine/report/uZapisovac.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"

#include <QByteArray>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

// What a writer gives for an item under the settings of the section it is
// handed: the price and the report text, every explanation written afresh;
// a price that stops gives NaN and its message as the text.
struct TPricedItem {
  double Price = 0;
  QByteArray Text;
};

inline TPricedItem PriceUnder(const std::function<double(int, const TDataOddilu &)> &Writer, int Position,
                              const TDataOddilu &Section, const std::function<QByteArray()> &Take) {
  ResetItemHeadingState();
  ResetUserTextState();
  PageBreakWritten = false;
  Take();
  TPricedItem priced;
  try {
    priced.Price = Writer(Position, Section);
    priced.Text = Take();
  } catch (const Exception &e) {
    priced.Price = std::numeric_limits<double>::quiet_NaN();
    priced.Text = e.Message().toUtf8();
  }
  return priced;
}

// Settings unlike any a land writer is tested under: an official valuation
// of 316/1990, a city of 300 000 people in an isolated territory with base
// prices of its own and each item on a new page. They keep the crowns, as the
// report writer colours an amount by the loaded section's currency.
inline TDataOddilu UnlikeSection(const TDataOddilu &Section) {
  TDataOddilu other = Section;
  other.Metodika = dpUredni;
  other.Vyhlaska = kDecree316of1990;
  other.PostupUZSVM = 0;
  other.VynutitKc = true;
  other.PolozkaNaNoveStrance = true;
  other.PocetObyvatel = 300000;
  other.ZCVyjmenovane = 5;
  other.NazevVyjmenovane = QStringLiteral("Jinde");
  other.PouzitUpravy = false;
  other.PrumZCZem = 77;
  other.PrirazkaZem = 33;
  other.ZCStavebnich = 999;
  other.PriznakyKU = 1 << 21;
  return other;
}

// Prices the item at Position by Writer under the loaded section's settings,
// then under the same settings with UnlikeSection loaded: the price and the
// text agree and the loaded settings stay. Handed the unlike settings
// themselves, the writer prices or writes otherwise, so that the case can
// tell the two apart.
inline void ExpectPricedByTheSectionHanded(const std::function<double(int, const TDataOddilu &)> &Writer, int Position,
                                           const std::function<QByteArray()> &Take) {
  const TDataOddilu section = CurrentSection();
  const TDataOddilu unlike = UnlikeSection(section);
  const TPricedItem own = PriceUnder(Writer, Position, section, Take);
  ASSERT_FALSE(std::isnan(own.Price)) << own.Text.toStdString();
  SetCurrentSection(unlike);
  const TPricedItem handed = PriceUnder(Writer, Position, section, Take);
  EXPECT_EQ(CurrentSection(), unlike);
  SetCurrentSection(section);
  EXPECT_DOUBLE_EQ(handed.Price, own.Price);
  EXPECT_EQ(handed.Text, own.Text);
  const TPricedItem underUnlike = PriceUnder(Writer, Position, unlike, Take);
  EXPECT_TRUE(!(underUnlike.Price == own.Price) || underUnlike.Text != own.Text);
}
