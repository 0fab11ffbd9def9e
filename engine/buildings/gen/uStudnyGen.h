// Written by tools/extract/studny.py from the published decrees; do not edit.
// 441/2013 annex 16 (no amendment changed it), from 441/2013 on.
#pragma once

namespace WellsGen {

// The price per metre and the prices of one hand and one electric pump.
struct TWellCell {
  double PerMetre;
  double HandPump;
  double ElectricPump;
};

// The dug well by its three depth bands (the pumps of the deepest band
// reached); the drilled well by diameter (up to 15 cm, up to 30 cm, wider)
// and depth (up to 10 m, up to the middle bound, deeper).
struct TWellAnnex {
  TWellCell Dug[3];
  TWellCell Drilled[3][3];
};

constexpr TWellAnnex kFrom441of2013{{{1950, 1210, 9480}, {3810, 2054, 10780}, {5200, 2772, 11990}},
                                    {{{975, 2140, 9660}, {1210, 2410, 12720}, {1640, 2820, 12840}},
                                     {{1455, 2140, 9660}, {1790, 2410, 12720}, {2380, 2770, 12840}},
                                     {{2355, 2140, 9660}, {2890, 2410, 12720}, {3490, 2770, 12840}}}};

} // namespace WellsGen
