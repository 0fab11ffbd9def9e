#pragma once
// A hall by the cost method of the decree in force: the steps of a building
// with the hall's code lists, its K3 and the minimum enclosed space.

// A hall (kind 1001) in an official valuation.
double PriceHallByDecree(int Position);
