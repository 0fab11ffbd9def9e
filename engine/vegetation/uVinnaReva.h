#pragma once

#include "storage/helpers/unDataOddilu.h"
// Vine (kind 1026): a grid of vineyard rows priced at the annex base price
// for the variety type (the growing purpose from 617/2006), the training
// and the age, adjusted, kept at the annex minimum and multiplied by the
// count.

#include <span>

// Whole prices for ages 0..LastIndex (the index is the age), level up to
// PlateauEnd, then falling by Step a year down to Floor.
double VineAgeTablePrice(std::span<const double> Table, int LastIndex, int PlateauEnd, int Age, double Floor,
                         double Step);
// S: the variety type's position + 1, T: the training's position.
double VineBasePriceA(int S, int T, int Age);
double VineBasePriceB(int S, int T, int Age);
// No floor: a negative result is the writer's to handle; 0 for S outside 1 to 4.
double VineBasePriceC(int S, int T, int Age);
// VarietyType: the position in the list; Listed false for an intensive
// variety type outside the three the decree prices (ZC 0). The rootstock
// table is that of the section's decree.
double VineBasePriceD(int VarietyType, int T, int Age, bool Intensive, bool &Listed, const TDataOddilu &Section);
// Purpose: 0 to 3; outside them ZC and MinPrice 0.
double VineBasePriceE(int Purpose, int Age, double &MinPrice);

// The writers, under the settings of the item's section.
double PriceVineByDecree(int Position, const TDataOddilu &Section);
// The older state-property procedures: the tables of 617/2006 with their
// minimum whatever decree is in force.
double PriceVineStateProperty(int Position, const TDataOddilu &Section);
