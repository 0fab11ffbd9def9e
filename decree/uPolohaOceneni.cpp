/*
 * Derives from a municipality code, a territory code, a day and the decree in force what a
 * valuation takes from the place: the K5 range, the building-land paragraph and price, the
 * location classes and the territory flags. Constant tables name the towns, spas and cities, and
 * short lookups over them feed long rule chains in which the first rule that fits wins, so the
 * order of the tests is part of the result. SestavVyjmenovaneObce has to run first, because
 * ZjistiZCStavebnich and TridyPolohy ask its result who borders whom. Many rules read
 * CurrentSection(), so a list, a row index or a set of neighbours found under one section holds
 * for that section's decree and method. Where the data do not decide, callers get a wider range,
 * -1 or a message instead of a guess.
 */
#include "decree/uPolohaOceneni.h"

#include "decree/uIdPredpisu.h"
#include "decree/uNazvyObci.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "decree/uSmerneHodnoty.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"

#include <QDate>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <span>

namespace {

// A municipality code with the first day on which it counts as a town; OpravLexikonKDatu compares
// that day with the day of the valuation.
struct TDatedCode {
  int Rok, Mesic, Den, ZUJ;
};
// Okres is copied into the lexicon as the new district name, so it has to be spelled the way later
// comparisons expect, for instance "PRAHA-VÝCHOD" in TridyPolohy.
struct TDistrictChange {
  int ZUJ;
  const char *Okres;
};
// The city counts from this day on. Year 0 turns into day number 0 in Den, which makes the date
// test pass for any day number from 0 up.
struct TStatutarniMesto {
  int Rok, Mesic, Den;
  int ZUJ;
};
// Keyed by the territory code KodKU, not by ZUJ as the other tables are. PorCis is text because
// some numbers carry a letter, such as "23a", and TypLazni picks out one row by it.
struct TLazne {
  const char *PorCis;
  char Typ;
  int KodKU;
};

// The row position is the key to the price tables: NejvyssiCenaRadku passes it on, so rows must
// not be sorted, added or dropped on their own. A positive code is a municipality with one row, a
// negative one marks the first row of a municipality split into numbered parts, and 0 marks its
// further parts and the district rows. Readers that want one entry per municipality skip the zeros
// and take the absolute value.
constexpr TMesto kListedMunicipalities2013[] = {
    {0, "Praha 1", -554782},
    {0, "Praha 2", 0},
    {0, "Praha 3", 0},
    {0, "Praha 4", 0},
    {0, "Praha 5", 0},
    {0, "Praha 6", 0},
    {0, "Praha 7", 0},
    {0, "Praha 8", 0},
    {0, "Praha 9", 0},
    {0, "Praha 10", 0},
    {0, "Praha 11", 0},
    {0, "Praha 12", 0},
    {0, "Praha 13", 0},
    {0, "Praha 14", 0},
    {0, "Praha 15", 0},
    {0, "Praha 16", 0},
    {0, "Praha 17", 0},
    {0, "Praha 18", 0},
    {0, "Praha 19", 0},
    {0, "Praha 20", 0},
    {0, "Praha 21", 0},
    {0, "Benešov", 529303},
    {0, "Beroun", 531057},
    {0, "Kladno", 532053},
    {0, "Kolín", 533165},
    {0, "Kutná Hora", 533955},
    {0, "Mělník", 534676},
    {0, "Mladá Boleslav", 535419},
    {0, "Nymburk", 537004},
    {0, "Poděbrady", 537683},
    {0, "Praha - východ", 0},
    {0, "Praha - západ", 0},
    {0, "Příbram", 539911},
    {0, "Rakovník", 541656},
    {0, "České Budějovice", 544256},
    {0, "Český Krumlov", 545392},
    {0, "Jindřichův Hradec", 545881},
    {0, "Písek", 549240},
    {0, "Prachatice", 550094},
    {0, "Strakonice", 550787},
    {0, "Tábor", 552046},
    {0, "Plzeň 1", -554791},
    {0, "Plzeň 2", 0},
    {0, "Plzeň 3", 0},
    {0, "Plzeň - jih", 0},
    {0, "Plzeň - sever", 0},
    {0, "Domažlice", 553425},
    {0, "Klatovy", 555771},
    {0, "Rokycany", 559717},
    {0, "Tachov", 560715},
    {0, "Karlovy Vary 1", -554961},
    {0, "Karlovy Vary 2", 0},
    {0, "Karlovy Vary 3", 0},
    {0, "Karlovy Vary 4", 0},
    {0, "Cheb", 554481},
    {0, "Františkovy Lázně", 554529},
    {0, "Mariánské Lázně", 554642},
    {0, "Sokolov", 560286},
    {0, "Děčín", 562335},
    {0, "Chomutov", 562971},
    {0, "Litoměřice", 564567},
    {0, "Louny", 565971},
    {0, "Most", 567027},
    {0, "Teplice", 567442},
    {0, "Ústí nad Labem", 554804},
    {0, "Česká Lípa", 561380},
    {0, "Jablonec nad Nisou", 563510},
    {0, "Liberec", 563889},
    {0, "Semily", 576964},
    {0, "Hradec Králové", 569810},
    {0, "Jičín", 572659},
    {0, "Náchod", 573868},
    {0, "Rychnov nad Kněžnou", 576069},
    {0, "Trutnov", 579025},
    {0, "Chrudim", 571164},
    {0, "Pardubice", 555134},
    {0, "Svitavy", 577731},
    {0, "Ústí nad Orlicí", 579891},
    {0, "Havlíčkův Brod", 568414},
    {0, "Jihlava", 586846},
    {0, "Pelhřimov", 547492},
    {0, "Třebíč", 590266},
    {0, "Žďár nad Sázavou", 595209},
    {0, "Brno 1", -582786},
    {0, "Brno 2", 0},
    {0, "Brno 3", 0},
    {0, "Brno 4", 0},
    {0, "Brno 5", 0},
    {0, "Brno 6", 0},
    {0, "Brno 7", 0},
    {0, "Brno 8", 0},
    {0, "Brno 9", 0},
    {0, "Brno - venkov", 0},
    {0, "Blansko", 581283},
    {0, "Břeclav", 584291},
    {0, "Hodonín", 586021},
    {0, "Vyškov", 592889},
    {0, "Znojmo", 593711},
    {0, "Jeseník", 536385},
    {0, "Olomouc", 500496},
    {0, "Prostějov", 589250},
    {0, "Přerov", 511382},
    {0, "Šumperk", 523704},
    {0, "Kroměříž", 588296},
    {0, "Luhačovice", 585459},
    {0, "Uherské Hradiště", 592005},
    {0, "Vsetín", 541630},
    {0, "Zlín", 585068},
    {0, "Ostrava 1", -554821},
    {0, "Ostrava 2", 0},
    {0, "Ostrava 3", 0},
    {0, "Ostrava 4", 0},
    {0, "Ostrava 5", 0},
    {0, "Ostrava 6", 0},
    {0, "Ostrava 7", 0},
    {0, "Ostrava 8", 0},
    {0, "Ostrava 9", 0},
    {0, "Ostrava 10", 0},
    {0, "Ostrava 11", 0},
    {0, "Ostrava 12", 0},
    {0, "Bruntál", 597180},
    {0, "Frýdek-Místek", 598003},
    {0, "Karviná", 598917},
    {0, "Nový Jičín", 599191},
    {0, "Opava", 505927},
};
// Same coding as the list above, but more municipalities are split, so positions differ between
// the two: Kolín is row 24 there and row 26 here, because Kladno takes three rows instead of one.
// An index is therefore meaningless without knowing which list it came from.
constexpr TMesto kListedMunicipalities2014[] = {
    {0, "Praha 1", -554782},
    {0, "Praha 2", 0},
    {0, "Praha 3", 0},
    {0, "Praha 4", 0},
    {0, "Praha 5", 0},
    {0, "Praha 6", 0},
    {0, "Praha 7", 0},
    {0, "Praha 8", 0},
    {0, "Praha 9", 0},
    {0, "Praha 10", 0},
    {0, "Praha 11", 0},
    {0, "Praha 12", 0},
    {0, "Praha 13", 0},
    {0, "Praha 14", 0},
    {0, "Praha 15", 0},
    {0, "Praha 16", 0},
    {0, "Praha 17", 0},
    {0, "Praha 18", 0},
    {0, "Praha 19", 0},
    {0, "Praha 20", 0},
    {0, "Praha 21", 0},
    {0, "Benešov", 529303},
    {0, "Beroun", 531057},
    {0, "Kladno 1", -532053},
    {0, "Kladno 2", 0},
    {0, "Kladno 3", 0},
    {0, "Kolín", 533165},
    {0, "Kutná Hora", 533955},
    {0, "Mělník", 534676},
    {0, "Mladá Boleslav", 535419},
    {0, "Nymburk", 537004},
    {0, "Poděbrady 1", -537683},
    {0, "Poděbrady 2", 0},
    {0, "Praha - východ", 0},
    {0, "Praha - západ", 0},
    {0, "Příbram", 539911},
    {0, "Rakovník", 541656},
    {0, "České Budějovice 1", -544256},
    {0, "České Budějovice 2", 0},
    {0, "České Budějovice 3", 0},
    {0, "České Budějovice 4", 0},
    {0, "Český Krumlov", 545392},
    {0, "Jindřichův Hradec", 545881},
    {0, "Písek", 549240},
    {0, "Prachatice", 550094},
    {0, "Strakonice", 550787},
    {0, "Tábor", 552046},
    {0, "Plzeň 1", -554791},
    {0, "Plzeň 2", 0},
    {0, "Plzeň 3", 0},
    {0, "Plzeň - jih", 0},
    {0, "Plzeň - sever", 0},
    {0, "Domažlice", 553425},
    {0, "Klatovy", 555771},
    {0, "Rokycany", 559717},
    {0, "Tachov", 560715},
    {0, "Karlovy Vary 1", -554961},
    {0, "Karlovy Vary 2", 0},
    {0, "Karlovy Vary 3", 0},
    {0, "Karlovy Vary 4", 0},
    {0, "Cheb", 554481},
    {0, "Františkovy Lázně 1", -554529},
    {0, "Františkovy Lázně 2", 0},
    {0, "Mariánské Lázně 1", -554642},
    {0, "Mariánské Lázně 2", 0},
    {0, "Mariánské Lázně 3", 0},
    {0, "Sokolov", 560286},
    {0, "Děčín", 562335},
    {0, "Chomutov", 562971},
    {0, "Litoměřice", 564567},
    {0, "Louny", 565971},
    {0, "Most", 567027},
    {0, "Teplice", 567442},
    {0, "Ústí nad Labem 1", -554804},
    {0, "Ústí nad Labem 2", 0},
    {0, "Ústí nad Labem 3", 0},
    {0, "Ústí nad Labem 4", 0},
    {0, "Ústí nad Labem 5", 0},
    {0, "Ústí nad Labem 6", 0},
    {0, "Česká Lípa", 561380},
    {0, "Jablonec nad Nisou", 563510},
    {0, "Liberec 1", -563889},
    {0, "Liberec 2", 0},
    {0, "Liberec 3", 0},
    {0, "Liberec 4", 0},
    {0, "Liberec 5", 0},
    {0, "Semily", 576964},
    {0, "Hradec Králové 1", -569810},
    {0, "Hradec Králové 2", 0},
    {0, "Hradec Králové 3", 0},
    {0, "Hradec Králové 4", 0},
    {0, "Hradec Králové 5", 0},
    {0, "Jičín", 572659},
    {0, "Náchod", 573868},
    {0, "Rychnov nad Kněžnou", 576069},
    {0, "Trutnov", 579025},
    {0, "Chrudim", 571164},
    {0, "Pardubice 1", -555134},
    {0, "Pardubice 2", 0},
    {0, "Pardubice 3", 0},
    {0, "Pardubice 4", 0},
    {0, "Pardubice 5", 0},
    {0, "Pardubice 6", 0},
    {0, "Svitavy", 577731},
    {0, "Ústí nad Orlicí", 579891},
    {0, "Havlíčkův Brod", 568414},
    {0, "Jihlava 1", -586846},
    {0, "Jihlava 2", 0},
    {0, "Jihlava 3", 0},
    {0, "Pelhřimov", 547492},
    {0, "Třebíč", 590266},
    {0, "Žďár nad Sázavou", 595209},
    {0, "Brno 1", -582786},
    {0, "Brno 2", 0},
    {0, "Brno 3", 0},
    {0, "Brno 4", 0},
    {0, "Brno 5", 0},
    {0, "Brno 6", 0},
    {0, "Brno 7", 0},
    {0, "Brno 8", 0},
    {0, "Brno 9", 0},
    {0, "Brno - venkov", 0},
    {0, "Blansko", 581283},
    {0, "Břeclav", 584291},
    {0, "Hodonín", 586021},
    {0, "Vyškov", 592889},
    {0, "Znojmo", 593711},
    {0, "Jeseník", 536385},
    {0, "Olomouc 1", -500496},
    {0, "Olomouc 2", 0},
    {0, "Olomouc 3", 0},
    {0, "Olomouc 4", 0},
    {0, "Prostějov", 589250},
    {0, "Přerov 1", -511382},
    {0, "Přerov 2", 0},
    {0, "Přerov 3", 0},
    {0, "Přerov 4", 0},
    {0, "Přerov 5", 0},
    {0, "Šumperk", 523704},
    {0, "Kroměříž", 588296},
    {0, "Luhačovice", 585459},
    {0, "Uherské Hradiště", 592005},
    {0, "Vsetín", 541630},
    {0, "Zlín 1", -585068},
    {0, "Zlín 2", 0},
    {0, "Zlín 3", 0},
    {0, "Ostrava 1", -554821},
    {0, "Ostrava 2", 0},
    {0, "Ostrava 3", 0},
    {0, "Ostrava 4", 0},
    {0, "Ostrava 5", 0},
    {0, "Ostrava 6", 0},
    {0, "Ostrava 7", 0},
    {0, "Ostrava 8", 0},
    {0, "Ostrava 9", 0},
    {0, "Ostrava 10", 0},
    {0, "Ostrava 11", 0},
    {0, "Ostrava 12", 0},
    {0, "Bruntál", 597180},
    {0, "Frýdek-Místek", 598003},
    {0, "Karviná", 598917},
    {0, "Nový Jičín", 599191},
    {0, "Opava 1", -505927},
    {0, "Opava 2", 0},
    {0, "Opava 3", 0},
    {0, "Opava 4", 0},
};
// Membership is tested by code, so the order does not matter to JeOkresniMesto. It does set the
// order in which SestavVyjmenovaneObce adds the towns.
constexpr TMesto kDistrictTowns[] = {
    {0, "RYCHNOV NAD KNĚŽNOU", 576069},
    {0, "PŘÍBRAM", 539911},
    {0, "ČESKÁ LÍPA", 561380},
    {0, "DĚČÍN", 562335},
    {0, "BŘECLAV", 584291},
    {0, "TŘEBÍČ", 590266},
    {0, "BEROUN", 531057},
    {0, "BRNO", 582786},
    {0, "ČESKÉ BUDĚJOVICE", 544256},
    {0, "ČESKÝ KRUMLOV", 545392},
    {0, "DOMAŽLICE", 553425},
    {0, "FRÝDEK-MÍSTEK", 598003},
    {0, "HAVLÍČKŮV BROD", 568414},
    {0, "HRADEC KRÁLOVÉ", 569810},
    {0, "CHOMUTOV", 562971},
    {0, "CHRUDIM", 571164},
    {0, "JABLONEC NAD NISOU", 563510},
    {0, "JESENÍK", 536385},
    {0, "JIČÍN", 572659},
    {0, "JINDŘICHŮV HRADEC", 545881},
    {0, "KARLOVY VARY", 554961},
    {0, "KARVINÁ", 598917},
    {0, "KLADNO", 532053},
    {0, "KLATOVY", 555771},
    {0, "KOLÍN", 533165},
    {0, "KROMĚŘÍŽ", 588296},
    {0, "LIBEREC", 563889},
    {0, "LITOMĚŘICE", 564567},
    {0, "LOUNY", 565971},
    {0, "MĚLNÍK", 534676},
    {0, "MLADÁ BOLESLAV", 535419},
    {0, "MOST", 567027},
    {0, "NOVÝ JIČÍN", 599191},
    {0, "OLOMOUC", 500496},
    {0, "OPAVA", 505927},
    {0, "PARDUBICE", 555134},
    {0, "PELHŘIMOV", 547492},
    {0, "PÍSEK", 549240},
    {0, "PLZEŇ", 554791},
    {0, "PRAHA", 554782},
    {0, "PROSTĚJOV", 589250},
    {0, "PŘEROV", 511382},
    {0, "RAKOVNÍK", 541656},
    {0, "ROKYCANY", 559717},
    {0, "SEMILY", 576964},
    {0, "SOKOLOV", 560286},
    {0, "STRAKONICE", 550787},
    {0, "SVITAVY", 577731},
    {0, "ŠUMPERK", 523704},
    {0, "TÁBOR", 552046},
    {0, "TEPLICE", 567442},
    {0, "TRUTNOV", 579025},
    {0, "UHERSKÉ HRADIŠTĚ", 592005},
    {0, "ÚSTÍ NAD LABEM", 554804},
    {0, "ÚSTÍ NAD ORLICÍ", 579891},
    {0, "BENEŠOV", 529303},
    {0, "HODONÍN", 586021},
    {0, "CHEB", 554481},
    {0, "KUTNÁ HORA", 533955},
    {0, "NÁCHOD", 573868},
    {0, "NYMBURK", 537004},
    {0, "PRACHATICE", 550094},
    {0, "VSETÍN", 541630},
    {0, "ZLÍN", 585068},
    {0, "ZNOJMO", 593711},
    {0, "ŽĎÁR NAD SÁZAVOU", 595209},
    {0, "BLANSKO", 581283},
    {0, "JIHLAVA", 586846},
    {0, "VYŠKOV", 592889},
    {0, "BRUNTÁL", 597180},
    {0, "TACHOV", 560715},
};
// Applied by OpravLexikonKDatu to lexicon entries with the same ZUJ once the day is reached;
// 547280, for example, becomes a town from 14 December 2005.
constexpr TDatedCode kTownsByDate[] = {
    {2005, 12, 14, 547280}, {2005, 12, 14, 584045}, {2006, 9, 26, 539198},  {2006, 10, 10, 530310},
    {2006, 10, 10, 532576}, {2006, 10, 10, 545767}, {2006, 10, 10, 546151}, {2006, 10, 10, 547221},
    {2006, 10, 10, 547239}, {2006, 10, 10, 550663}, {2006, 10, 10, 551716}, {2006, 10, 10, 553689},
    {2006, 10, 10, 560740}, {2006, 10, 10, 555029}, {2006, 10, 10, 506486}, {2006, 10, 10, 562530},
    {2006, 10, 10, 562921}, {2006, 10, 10, 546518}, {2006, 10, 10, 564877}, {2006, 10, 10, 567175},
    {2006, 10, 10, 563692}, {2006, 10, 10, 564290}, {2006, 10, 10, 573175}, {2006, 10, 10, 574996},
    {2006, 10, 10, 541303}, {2006, 10, 10, 541575}, {2006, 10, 10, 517101}, {2006, 12, 1, 557862},
    {2006, 12, 1, 560812},  {2006, 12, 1, 562017},  {2006, 12, 1, 566021},  {2006, 12, 1, 567655},
    {2007, 1, 23, 535001},  {2007, 1, 23, 557137},  {2007, 1, 23, 559571},  {2007, 1, 23, 555169},
    {2007, 1, 23, 555185},  {2007, 1, 23, 560588},  {2007, 1, 23, 563498},  {2007, 1, 23, 566314},
    {2007, 1, 23, 566934},  {2007, 1, 23, 573825},  {2007, 1, 23, 574465},  {2007, 1, 23, 571776},
    {2007, 1, 23, 594202},  {2007, 1, 23, 597431},  {2007, 1, 30, 538680},  {2007, 4, 12, 530816},
    {2007, 4, 12, 550230},  {2007, 4, 12, 560928},  {2007, 4, 12, 538337},  {2007, 4, 12, 579599},
    {2007, 4, 12, 572225},  {2007, 4, 12, 547778},  {2007, 6, 22, 554979},  {2007, 6, 22, 555207},
    {2007, 6, 22, 560596},  {2007, 6, 22, 573809},  {2007, 10, 23, 557021}, {2007, 10, 23, 563218},
    {2008, 3, 11, 541834},  {2008, 3, 11, 567167},  {2008, 4, 23, 551929},  {2008, 9, 24, 556751},
    {2008, 9, 24, 571911},  {2009, 1, 23, 537756},  {2010, 4, 1, 557013},   {2011, 2, 3, 598569},
    {2011, 3, 17, 572080},  {2011, 4, 19, 571491},  {2011, 10, 17, 552534}, {2012, 2, 29, 540552},
    {2012, 2, 29, 559628},  {2012, 2, 29, 555304},  {2012, 8, 21, 568015},
};
// New district of each municipality from 1 January 2007. The names end up in NazevOkresu, from
// where they steer the Praha district test in TridyPolohy.
constexpr TDistrictChange kDistrictChanges2007[] = {
    {530573, "PŘÍBRAM"},
    {532673, "MĚLNÍK"},
    {598291, "MĚLNÍK"},
    {538345, "MĚLNÍK"},
    {538647, "MĚLNÍK"},
    {539201, "MĚLNÍK"},
    {533564, "PRAHA-VÝCHOD"},
    {533254, "PRAHA-VÝCHOD"},
    {533718, "PRAHA-VÝCHOD"},
    {533378, "PRAHA-VÝCHOD"},
    {564761, "PRAHA-VÝCHOD"},
    {533416, "PRAHA-VÝCHOD"},
    {533432, "PRAHA-VÝCHOD"},
    {533548, "PRAHA-VÝCHOD"},
    {571679, "PRAHA-VÝCHOD"},
    {564788, "PRAHA-VÝCHOD"},
    {571644, "PRAHA-VÝCHOD"},
    {533874, "PRAHA-VÝCHOD"},
    {564796, "PRAHA-VÝCHOD"},
    {533904, "PRAHA-VÝCHOD"},
    {534684, "PRAHA-VÝCHOD"},
    {534781, "PRAHA-VÝCHOD"},
    {531553, "PRAHA-VÝCHOD"},
    {534960, "PRAHA-VÝCHOD"},
    {534986, "PRAHA-VÝCHOD"},
    {535362, "PRAHA-VÝCHOD"},
    {565989, "PRAHA-VÝCHOD"},
    {536130, "PRAHA-VÝCHOD"},
    {571954, "PRAHA-VÝCHOD"},
    {537977, "NYMBURK"},
    {534994, "KOLÍN"},
    {537675, "KOLÍN"},
    {537888, "KOLÍN"},
    {538035, "KOLÍN"},
    {538710, "BENEŠOV"},
    {541991, "KLADNO"},
    {549371, "ČESKÉ BUDĚJOVICE"},
    {598976, "ČESKÉ BUDĚJOVICE"},
    {553531, "KLATOVY"},
    {542156, "PLZEŇ-JIH"},
    {542296, "PLZEŇ-JIH"},
    {557846, "PLZEŇ-MĚSTO"},
    {540561, "PLZEŇ-MĚSTO"},
    {578606, "PLZEŇ-MĚSTO"},
    {558001, "PLZEŇ-MĚSTO"},
    {540641, "PLZEŇ-MĚSTO"},
    {539741, "PLZEŇ-MĚSTO"},
    {553590, "PLZEŇ-MĚSTO"},
    {558141, "PLZEŇ-MĚSTO"},
    {558371, "PLZEŇ-MĚSTO"},
    {558427, "PLZEŇ-MĚSTO"},
    {558460, "PLZEŇ-MĚSTO"},
    {558851, "PLZEŇ-MĚSTO"},
    {558966, "PLZEŇ-MĚSTO"},
    {559130, "PLZEŇ-MĚSTO"},
    {555631, "CHEB"},
    {561631, "LIBEREC"},
    {561657, "LIBEREC"},
    {576352, "HRADEC KRÁLOVÉ"},
    {576433, "HRADEC KRÁLOVÉ"},
    {548677, "HRADEC KRÁLOVÉ"},
    {571695, "ÚSTÍ NAD ORLICÍ"},
    {571920, "ÚSTÍ NAD ORLICÍ"},
    {572209, "ÚSTÍ NAD ORLICÍ"},
    {572306, "ÚSTÍ NAD ORLICÍ"},
    {572489, "ÚSTÍ NAD ORLICÍ"},
    {575542, "ÚSTÍ NAD ORLICÍ"},
    {575861, "ÚSTÍ NAD ORLICÍ"},
    {580325, "SVITAVY"},
    {580694, "SVITAVY"},
    {581127, "SVITAVY"},
    {587516, "ŽĎÁR NAD SÁZAVOU"},
    {511412, "ŽĎÁR NAD SÁZAVOU"},
    {591831, "ŽĎÁR NAD SÁZAVOU"},
    {590843, "JIHLAVA"},
    {590371, "JIHLAVA"},
    {590681, "JIHLAVA"},
    {581321, "BRNO-VENKOV"},
    {581402, "BRNO-VENKOV"},
    {581976, "BRNO-VENKOV"},
    {581429, "BRNO-VENKOV"},
    {581437, "BRNO-VENKOV"},
    {581577, "BRNO-VENKOV"},
    {582123, "BRNO-VENKOV"},
    {582174, "BRNO-VENKOV"},
    {582255, "BRNO-VENKOV"},
    {582263, "BRNO-VENKOV"},
    {582379, "BRNO-VENKOV"},
    {582450, "BRNO-VENKOV"},
    {582565, "BRNO-VENKOV"},
    {582735, "BRNO-VENKOV"},
    {550272, "BRNO-VENKOV"},
    {584517, "BRNO-VENKOV"},
    {584762, "BRNO-VENKOV"},
    {584801, "BRNO-VENKOV"},
    {584843, "BRNO-VENKOV"},
    {585025, "BRNO-VENKOV"},
    {585033, "BRNO-VENKOV"},
    {593834, "BRNO-VENKOV"},
    {594377, "BRNO-VENKOV"},
    {594903, "BRNO-VENKOV"},
    {594962, "BRNO-VENKOV"},
    {593354, "HODONÍN"},
    {540005, "OLOMOUC"},
    {588318, "ZLÍN"},
    {597821, "OPAVA"},
    {598178, "KARVINÁ"},
    {598879, "OSTRAVA-MĚSTO"},
    {598739, "OSTRAVA-MĚSTO"},
    {598798, "OSTRAVA-MĚSTO"},
    {598836, "OSTRAVA-MĚSTO"},
    {599549, "OSTRAVA-MĚSTO"},
    {554049, "OSTRAVA-MĚSTO"},
    {500291, "OSTRAVA-MĚSTO"},
    {568449, "OSTRAVA-MĚSTO"},
    {569119, "OSTRAVA-MĚSTO"},
    {506711, "OSTRAVA-MĚSTO"},
    {569500, "OSTRAVA-MĚSTO"},
    {510882, "OSTRAVA-MĚSTO"},
};

// Year 0: always.
constexpr TStatutarniMesto kStatutarniMesta[] = {
    {0, 0, 0, 544256},      {0, 0, 0, 554791},    {0, 0, 0, 554961},    {0, 0, 0, 554804},      {0, 0, 0, 563889},
    {0, 0, 0, 569810},      {0, 0, 0, 555134},    {0, 0, 0, 582786},    {0, 0, 0, 585068},      {0, 0, 0, 500496},
    {0, 0, 0, 554821},      {0, 0, 0, 505927},    {0, 0, 0, 555088},    {2000, 11, 12, 586846}, {2000, 11, 12, 532053},
    {2000, 11, 12, 567027}, {2003, 1, 1, 598917}, {2003, 1, 1, 535419}, {2003, 1, 1, 567442},   {2006, 7, 1, 562335},
    {2006, 7, 1, 598003},   {2006, 7, 1, 562971}, {2006, 7, 1, 511382}, {2012, 3, 12, 563510},  {2012, 3, 12, 589250},
};

// Běloves is territory 701301 in the state's list; the seven-digit code the
// list was first typed with matched no territory.
constexpr TLazne kLazne[] = {
    {"1", 'B', 601543},   {"2", 'B', 701301},  {"3", 'B', 604208},   {"4", 'B', 605816},   {"5", 'B', 664014},
    {"6", 'B', 633381},   {"7", 'A', 634646},  {"8", 'A', 656437},   {"9", 'B', 657239},   {"10", 'A', 658723},
    {"11", 'B', 663301},  {"12", 'A', 663433}, {"13", 'B', 666319},  {"14", 'B', 669199},  {"15", 'B', 670138},
    {"16", 'B', 679330},  {"17", 'B', 606171}, {"18", 'B', 712779},  {"19", 'B', 679372},  {"20", 'B', 679381},
    {"21", 'B', 767859},  {"22", 'B', 684660}, {"23a", 'A', 688576}, {"23b", 'A', 726885}, {"24a", 'A', 691585},
    {"24b", 'A', 691607}, {"25", 'B', 700258}, {"26", 'B', 716201},  {"27", 'A', 723495},  {"28", 'B', 749818},
    {"29", 'B', 766283},  {"30", 'A', 766003}, {"31", 'A', 770230},  {"32", 'B', 777951},  {"33", 'B', 779083},
    {"34", 'B', 785733},
};

// The cities named for the building-land price before 441/2013; Litomyšl
// only from 456/2008 on.
constexpr TMesto kJmenovanaMesta[] = {
    {0, "PRAHA", 554782},
    {0, "BRNO", 582786},
    {0, "OSTRAVA", 554821},
    {0, "BOHUMÍN", 599051},
    {0, "HLUČÍN", 507016},
    {0, "LIBEREC", 563889},
    {0, "ČESKÉ BUDĚJOVICE", 544256},
    {0, "FRANTIŠKOVY LÁZNĚ", 554529},
    {0, "HRADEC KRÁLOVÉ", 569810},
    {0, "JIHLAVA", 586846},
    {0, "KARLOVY VARY", 554961},
    {0, "MARIÁNSKÉ LÁZNĚ", 554642},
    {0, "OLOMOUC", 500496},
    {0, "OPAVA", 505927},
    {0, "PARDUBICE", 555134},
    {0, "PLZEŇ", 554791},
    {0, "ÚSTÍ NAD LABEM", 554804},
    {0, "ČESKÁ TŘEBOVÁ", 580031},
    {0, "NOVÝ BOR", 561860},
    {0, "ZLÍN", 585068},
    {0, "OTROKOVICE", 585599},
    {0, "PŘELOUČ", 575500},
    {0, "ČESKÝ KRUMLOV", 545392},
    {0, "HAVÍŘOV", 555088},
    {0, "JÁCHYMOV", 555215},
    {0, "KARVINÁ", 598917},
    {0, "KLADNO", 532053},
    {0, "LUHAČOVICE", 585459},
    {0, "MLADÁ BOLESLAV", 535419},
    {0, "MOST", 567027},
    {0, "PODĚBRADY", 537683},
    {0, "TEPLICE", 567442},
    {0, "BÍLINA", 567451},
    {0, "KRUPKA", 567639},
    {0, "LITVÍNOV", 567256},
    {0, "ORLOVÁ", 599069},
    {0, "JIRKOV", 563099},
    {0, "LITOMYŠL", 578347},
};
// K5 of the district towns and the classes below them (annex 14 of 3/2008
// and the K5 tables before it; annex 20 of 441/2013 parts the other
// municipalities by size).
constexpr double kK5OkresniMesta = 1.05;
// K5 of a town that is neither a statutory city, a district town nor a spa. It is also the upper
// end of the range when the town status is unknown.
constexpr double kK5OstatniMesta = 1.0;
// Before 441/2013 one value for the municipalities that are not towns, whatever their population.
constexpr double kK5OstatniObce = 0.85;
// From 441/2013 on, for more than 1000 inhabitants.
constexpr double kK5VetsiObce = 0.9;
// From 441/2013 on, for up to 1000 inhabitants inclusive.
constexpr double kK5MaleObce = 0.8;

// Kept by name because its own rules start with 456/2008: both the list of named cities and the
// price paragraph have to leave it out under earlier decrees.
constexpr int kLitomysl = 578347;
constexpr int kPraha = 554782;
constexpr int kBrno = 582786;
constexpr int kOstrava = 554821;

// Year 0 is caught before a QDate is built, since 0/0/0 is no valid date; the 0 returned lies
// before any real start day.
int Den(int Rok, int Mesic, int Den) { return Rok == 0 ? 0 : DateToDayNumber(QDate(Rok, Mesic, Den)); }

bool Obsahuje(std::initializer_list<int> Kody, int ZUJ) {
  return std::find(Kody.begin(), Kody.end(), ZUJ) != Kody.end();
}

// A list row's name before its first digit, trimmed, and the number after it.
void RozdelNazev(const QString &Radek, QString &Nazev, int &Cast) {
  // Cuts at the first digit: "Praha 10" gives "Praha" and 10, while "Brno - venkov" has no digit
  // and gives the whole name and 0. Callers read 0 as "this row is not a numbered part".
  qsizetype i = 0;
  while (i < Radek.size() && !Radek[i].isDigit())
    ++i;
  Nazev = Radek.left(i).trimmed();
  Cast = i < Radek.size() ? Radek.mid(i).trimmed().toInt() : 0;
}

// Picks the list that belongs to the section in force and reports the choice in Seznam2014,
// because the caller needs it to choose the matching price function. Under dpSmernaHodnota the
// answer is the list of 2013 even when the decree is 199/2014 or later.
std::span<const TMesto> Seznam2013Nebo2014(bool &Seznam2014) {
  Seznam2014 = CurrentSection().Metodika != dpSmernaHodnota && IsDecreeAtLeast(CurrentSection(), kDecree199of2014);
  if (Seznam2014)
    return kListedMunicipalities2014;
  return kListedMunicipalities2013;
}

} // namespace

// Flattens the place tables into rows of list, name, code and a flag. The flag is true for the
// spas, whose code is a territory (KodKU), and false where the code is a municipality (ZUJ), so
// the two kinds of code must not be looked up in the same place.
QVector<TRadekSeznamuMist> RadkySeznamuMist() {
  QVector<TRadekSeznamuMist> radky;
  // Rows with code 0 are further parts or districts and have no code to report; the absolute value
  // removes the mark of a split municipality, so "Brno 1" is reported with 582786.
  const auto mesta = [&](const char *Seznam, std::span<const TMesto> Radky) {
    for (const TMesto &m : Radky)
      if (m.ZUJ != 0)
        radky.append({Seznam, m.Nazev, std::abs(m.ZUJ), false});
  };
  mesta("vyjmenované obce 441/2013", kListedMunicipalities2013);
  mesta("vyjmenované obce 199/2014", kListedMunicipalities2014);
  mesta("okresní města", kDistrictTowns);
  mesta("jmenovaná města", kJmenovanaMesta);
  for (const TStatutarniMesto &m : kStatutarniMesta)
    radky.append({"statutární města", "", m.ZUJ, false});
  for (const TLazne &l : kLazne)
    radky.append({"lázeňská místa", "", l.KodKU, true});
  return radky;
}

// Datum is a day number as DateToDayNumber gives it. The same code can answer differently by day:
// 562335 is refused on 30 June 2006 and accepted from 1 July 2006.
bool JeStatutarniMesto(int ZUJ, int Datum) {
  for (const TStatutarniMesto &m : kStatutarniMesta)
    if (m.ZUJ == ZUJ && Datum >= Den(m.Rok, m.Mesic, m.Den))
      return true;
  return false;
}

bool JeOkresniMesto(int ZUJ) {
  return std::any_of(std::begin(kDistrictTowns), std::end(kDistrictTowns),
                     [&](const TMesto &m) { return m.ZUJ == ZUJ; });
}

// Returns 'A', 'B' or 0 when the territory is not a spa. The result depends on the section in
// force as well as on the code, so it should not be kept across a change of section.
char TypLazni(int KodKU) {
  for (const TLazne &l : kLazne)
    if (l.KodKU == KodKU) {
      // Row 15 stands as 'B' in the table but counts as 'A' under dpSmernaHodnota with any decree,
      // and under dpUredni and dpMajetekStatu from 456/2008 on. Other methods keep the 'B'.
      if (qstrcmp(l.PorCis, "15") == 0 &&
          (CurrentSection().Metodika == dpSmernaHodnota ||
           ((CurrentSection().Metodika == dpUredni || CurrentSection().Metodika == dpMajetekStatu) &&
            IsDecreeAtLeast(CurrentSection(), kDecree456of2008))))
        return 'A';
      return l.Typ;
    }
  return 0;
}

// Brings the lexicon forward to the given day in two passes, towns first and districts second, and
// tells whether any entry matched. Nothing is taken back: run again with an earlier day, it leaves
// the later changes in place, so each new day needs a lexicon that has not been corrected yet.
bool OpravLexikonKDatu(TLexikon &Lexikon, int Datum) {
  bool zmena = false;
  for (TPolozkaLexikon &p : Lexikon.Polozky)
    for (const TDatedCode &m : kTownsByDate)
      if (m.ZUJ == p.ZUJ && Den(m.Rok, m.Mesic, m.Den) <= Datum) {
        p.Mesto = 1;
        zmena = true;
        break;
      }
  // The district changes share one start day, so the day is tested once instead of per row.
  if (Datum >= Den(2007, 1, 1))
    for (TPolozkaLexikon &p : Lexikon.Polozky)
      for (const TDistrictChange &z : kDistrictChanges2007)
        if (z.ZUJ == p.ZUJ) {
          p.NazevOkresu = QString::fromUtf8(z.Okres);
          // The normalised name is derived from the district name and has to be renewed with it,
          // or comparisons would still find the old district.
          p.NormalizovanyNazevOkresu = NormalizeNameForCompare(p.NazevOkresu);
          zmena = true;
          break;
        }
  return zmena;
}

// Goes from the highest class to the lowest and returns the first that fits, as a lower and upper
// limit with the name of the class. Equal limits mean the place fixes K5. A wider range is either
// one the class itself allows, such as 1.1 to 1.15, or the span of classes the data cannot tell
// apart.
TRozsahK5 UrciRozsahK5(const QString &Obec2, int ZUJ, int Datum, int KodKU, TStatutObce Statut, int Obyvatel) {
  const auto rozsah = [](double Od, double Do, const char *Trida) {
    return TRozsahK5{Od, Do, QString::fromUtf8(Trida)};
  };
  // These three have to come first: Brno and Ostrava are also statutory cities and would stop at
  // 1.1, and Praha is a district town and would stop at 1.05. They are recognised by name, not by
  // code.
  for (const char *velke : {"PRAHA", "BRNO", "OSTRAVA"})
    if (SameNameIgnoringBlanks(Obec2, QString::fromLatin1(velke)))
      return rozsah(1.2, 1.25, "");
  const char lazne = TypLazni(KodKU);
  // Tested before the district towns because many cities are in both tables. Děčín (562335) gets
  // 1.1 to 1.15 from 1 July 2006, but 1.05 as a district town before that day.
  if (JeStatutarniMesto(ZUJ, Datum))
    return rozsah(1.1, 1.15, "statutární město");
  if (lazne == 'A')
    return rozsah(1.1, 1.15, "lázeňské místo typu A");
  if (JeOkresniMesto(ZUJ))
    return rozsah(kK5OkresniMesta, kK5OkresniMesta, "k 31.12.2002 sídlo okresního úřadu");
  if (lazne == 'B')
    return rozsah(kK5OkresniMesta, kK5OkresniMesta, "lázeňské místo typu B");
  if (Statut == TStatutObce::Mesto)
    return rozsah(kK5OstatniMesta, kK5OstatniMesta, "ostatní města");
  // From here on the place is no known town, so what remains is whether the status is missing and
  // how many people live there.
  const bool neznamyStatut = Statut == TStatutObce::Neznamy;
  // Without the population the range spans the classes left.
  if (Obyvatel <= 0 && neznamyStatut)
    return rozsah(IsDecreeEarlierThan(CurrentSection(), kDecree441of2013) ? kK5OstatniObce : kK5MaleObce,
                  kK5OstatniMesta, "ostatní města a obce (statut města a počet obyvatel nejsou v lexikonu obcí)");
  // With a known status the result is a fixed 0.85; with an unknown one the range runs from 0.85
  // to 1.0, since the place may still be a town.
  if (IsDecreeEarlierThan(CurrentSection(), kDecree441of2013)) {
    // The population does not part the municipalities here, only the status.
    if (neznamyStatut)
      return rozsah(kK5OstatniObce, kK5OstatniMesta, "ostatní města a obce (statut města není v lexikonu obcí)");
    return rozsah(kK5OstatniObce, kK5OstatniObce, "ostatní obce");
  }
  // The limit belongs to the smaller class: 1000 inhabitants give 0.8 and 1001 give 0.9.
  TRozsahK5 r = Obyvatel > 1000 ? rozsah(kK5VetsiObce, kK5VetsiObce, "ostatní obce s 1001 obyvatel a více")
                                : rozsah(kK5MaleObce, kK5MaleObce, "ostatní obce do 1000 obyvatel včetně");
  // With 1500 inhabitants and an unknown status the range becomes 0.9 to 1.0 with 0.9 proposed.
  if (neznamyStatut) {
    // Most of them are no towns: their class is proposed, a town's allowed
    // (the panel says that the lists do not give the status).
    r.Navrh = r.Od;
    r.Do = kK5OstatniMesta;
    r.Trida += QStringLiteral("; je-li obec městem, ostatní města");
  }
  return r;
}

// Open means that K5 still depends on town status or population, which the user may have to
// settle. A section without a chosen territory (KodKU 0) is not open, whatever its K5.
bool JeTridaK5Otevrena(const TDataOddilu &Section) {
  // The classes a place decides by itself start at 1.05.
  return Section.KodKU != 0 && FloatLess(Section.K5, kK5OkresniMesta);
}

QVector<double> HodnotyK5OtevrenychTrid(const TDataOddilu &Section) {
  if (IsDecreeEarlierThan(Section, kDecree441of2013))
    return {kK5OstatniMesta, kK5OstatniObce};
  if (Section.PocetObyvatel > 0)
    return {kK5OstatniMesta, Section.PocetObyvatel > 1000 ? kK5VetsiObce : kK5MaleObce};
  return {kK5OstatniMesta, kK5VetsiObce, kK5MaleObce};
}

// Unlike a range test, this accepts just the listed values: in an open class 0.95 is refused
// although it lies between 0.9 and 1.0.
bool JeK5OtevreneTridy(const TDataOddilu &Section, double K5) {
  if (!JeTridaK5Otevrena(Section))
    return false;
  const QVector<double> hodnoty = HodnotyK5OtevrenychTrid(Section);
  return std::any_of(hodnoty.begin(), hodnoty.end(), [&](double h) { return FloatsEqual(K5, h); });
}

// Reads the class back from the K5 stored in the section and checks the other K5 against it. With
// 1.12 in the section, 1.14 passes and 1.16 does not. The thresholds go downwards because a K5 of
// 1.2 would also pass the test for 1.1; a closed class below 1.1 accepts its own value alone.
bool K5OdpovidaPoloze(const TDataOddilu &Section, double K5) {
  const double oddil = Section.K5;
  const auto v = [&](double Od, double Do) { return !FloatLess(K5, Od) && !FloatGreater(K5, Do); };
  if (!FloatLess(oddil, 1.2))
    return v(1.2, 1.25);
  if (!FloatLess(oddil, 1.1))
    return v(1.1, 1.15);
  if (JeTridaK5Otevrena(Section))
    return JeK5OtevreneTridy(Section, K5);
  return FloatsEqual(K5, oddil);
}

bool SrovnejK5(double &K5, const TRozsahK5 &Rozsah) {
  const double puvodni = K5;
  if (FloatLess(K5, Rozsah.Od))
    K5 = Rozsah.Od;
  if (FloatGreater(K5, Rozsah.Do))
    K5 = Rozsah.Do;
  // An exact comparison is enough here, since a K5 that needed no move is still the very same
  // number.
  return K5 != puvodni;
}

// The question has a direction: Obec must be one of the listed municipalities, ZUJ is the place
// that may border it. An unlisted Obec gives false, which looks the same as "no border", so the
// set has to be built for the section in use.
bool TVyjmenovaneObce::JeSoused(int Obec, int ZUJ) const {
  const int i = IndexZUJ.value(Obec, -1);
  return i >= 0 && Obce[i].ZUJSousedniObce.contains(ZUJ);
}

// Chooses the municipalities that matter under the section in force and gives each the
// municipalities whose territories border its own. Borders are known between territories, so these
// are first assigned to municipalities as of Datum, and the neighbours follow from that.
TVyjmenovaneObce SestavVyjmenovaneObce(int Datum, const TKatastryCR &Katastry) {
  QVector<TMesto> zdroj;
  const bool uredni = CurrentSection().Metodika == dpUredni || CurrentSection().Metodika == dpMajetekStatu;
  if (uredni && IsDecreeEarlierThan(CurrentSection(), kDecree441of2013)) {
    // Before 441/2013 the official methods use the named cities plus the district towns. Litomyšl
    // joins from 456/2008 on, the same limit as in the price paragraph.
    for (const TMesto &m : kJmenovanaMesta)
      if (m.ZUJ != kLitomysl || IsDecreeAtLeast(CurrentSection(), kDecree456of2008))
        zdroj.append(m);
    // Praha, Brno and others are in both tables; the loop that builds the result drops the second
    // occurrence.
    zdroj.append(QVector<TMesto>(std::begin(kDistrictTowns), std::end(kDistrictTowns)));
  } else {
    // Outside the official methods the list stays that of 2013, even under 199/2014. A split
    // municipality enters once through its first row and keeps that row's name, so Brno is stored
    // as "Brno 1" with 582786.
    const bool novy = uredni && IsDecreeAtLeast(CurrentSection(), kDecree199of2014);
    for (const TMesto &m :
         novy ? std::span<const TMesto>(kListedMunicipalities2014) : std::span<const TMesto>(kListedMunicipalities2013))
      if (m.ZUJ != 0)
        zdroj.append(TMesto{0, m.Nazev, std::abs(m.ZUJ)});
  }
  // The municipality of each territory on the day, once.
  QVector<int> obecKatastru(Katastry.Katastry.size());
  // Reverse index from a municipality to the positions of its territories, so that the loop below
  // need not scan the whole country for each listed one.
  QHash<int, QVector<int>> katastryObce;
  for (int i = 0; i < Katastry.Katastry.size(); ++i) {
    obecKatastru[i] = AktualniZUJ(Datum, Katastry.Katastry[i].ZUJPole);
    katastryObce[obecKatastru[i]].append(i);
  }
  TVyjmenovaneObce vysledek;
  // Passed on because an empty list of neighbours has two meanings: nobody borders, or nobody
  // knows. Users of the result test this before they trust a "no".
  vysledek.ZnameSousedy = Katastry.ZnameSousedy;
  for (const TMesto &m : std::as_const(zdroj)) {
    if (vysledek.IndexZUJ.contains(m.ZUJ))
      continue;
    TVyjmenovanaObecPozemky obec;
    obec.NazevObce = QString::fromUtf8(m.Nazev);
    obec.ZUJ = m.ZUJ;
    // Entries of Sousede are positions in Katastry.Katastry. Territories of the municipality
    // itself are left out, so it is never its own neighbour. The same neighbour is added once per
    // shared pair of territories; the list is meant for contains, not for counting.
    for (int k : katastryObce.value(m.ZUJ))
      for (int soused : Katastry.Katastry[k].Sousede)
        if (obecKatastru[soused] != m.ZUJ)
          obec.ZUJSousedniObce.append(obecKatastru[soused]);
    // The size before the append is the position the new entry will get, so the insert has to come
    // first.
    vysledek.IndexZUJ.insert(m.ZUJ, vysledek.Obce.size());
    vysledek.Obce.append(std::move(obec));
  }
  return vysledek;
}

namespace {
// The paragraph turns on what the data do not hold.
struct TNeznamaPoloha {};
} // namespace

// Throws TNeznamaPoloha when a rule needs missing data, so it is to be called through
// ZjistiZCStavebnich, which catches it.
static TZCStavebnich ZCStavebnichPodleDat(int ZUJ, int Obyvatel, const TVyjmenovaneObce &Obce);

// Missing data matter just when the rules actually reach them: Praha gets its price without any
// neighbour data, while a small village does not. The result then carries either a price with its
// paragraph or the text in Neurceno.
TZCStavebnich ZjistiZCStavebnich(int ZUJ, int Obyvatel, const TVyjmenovaneObce &Obce) {
  try {
    return ZCStavebnichPodleDat(ZUJ, Obyvatel, Obce);
  } catch (const TNeznamaPoloha &) {
    // A fresh result, because the rules may have set Koeficient or ZObyvatel before they met the
    // gap.
    TZCStavebnich v;
    // Known neighbours leave the population as the sole possible cause. Without them the text
    // names the neighbours, and the population as well if that is missing too.
    v.Neurceno = QStringLiteral("Odstavec základní ceny stavebních pozemků nelze určit: data programu neuvádějí ") +
                 (Obce.ZnameSousedy ? QStringLiteral("počet obyvatel obce")
                  : Obyvatel > 0    ? QStringLiteral("sousední katastrální území")
                                    : QStringLiteral("sousední katastrální území ani počet obyvatel obce")) +
                 QStringLiteral(". Cenu zadejte ručně.");
    return v;
  }
}

// Two chains of rules, one up to 325/2002 and one for later decrees; before 338/2001 the result
// stays empty. Each chain tests single municipalities, then groups and their neighbours, and ends
// with the price by population. Moving a test changes which paragraph wins for places that meet
// several.
static TZCStavebnich ZCStavebnichPodleDat(int ZUJ, int Obyvatel, const TVyjmenovaneObce &Obce) {
  TZCStavebnich v;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree338of2001))
    return v;
  // Throws at the moment of the question rather than at the start, so places settled by their own
  // code do not need the neighbours.
  const auto jeSoused = [&](int Mesto) {
    if (!Obce.ZnameSousedy)
      throw TNeznamaPoloha{};
    return Obce.JeSoused(Mesto, ZUJ);
  };
  const auto soused = [&](std::initializer_list<int> Mesta) {
    return std::any_of(Mesta.begin(), Mesta.end(), jeSoused);
  };
  const auto sousedOkresnihoMesta = [&] {
    return std::any_of(std::begin(kDistrictTowns), std::end(kDistrictTowns),
                       [&](const TMesto &m) { return jeSoused(m.ZUJ); });
  };
  const auto obyvatel = [&] {
    if (Obyvatel <= 0)
      throw TNeznamaPoloha{};
    return Obyvatel;
  };
  // Base price by population: 35 up to 1000 inhabitants, then 0.007414 more for each further one.
  // It is rounded before the multiplication: 3000 inhabitants give 35 + 14.828 = 49.83, and with K
  // = 2 the price is 99.66. Rounding at the end could give another amount.
  const auto P = [&](double K) {
    v.ZObyvatel = true;
    return RoundToDecimals(2, 35 + (std::max(obyvatel(), 1000) - 1000) * 0.007414) * K;
  };
  const auto nastav = [&](double Cena, const QString &Odstavec) {
    v.Cena = Cena;
    v.Odstavec = Odstavec;
    return v;
  };
  // Keeps K in the result next to the price. Fixed prices go through nastav and leave Koeficient
  // as it was.
  const auto nastavP = [&](double K, const char *Odstavec) {
    v.Koeficient = K;
    return nastav(P(K), QString::fromLatin1(Odstavec));
  };
  // These notes are appended to the letter in Odstavec, so the field can hold more than "i)", and
  // a comparison with the bare letter would miss such results.
  const QString poznamkaF = QStringLiteral("\r\n\t\t\t\t\t\t!!! bylo by však možné použít i odstavec f) !!! ");
  const QString poznamkaH = QStringLiteral("\r\n\t\t\t\t\t\t!!! bylo by však možné použít i odstavec h) !!! ");
  // Used by both chains: 800 for the city itself, and for its neighbours 250 in the older chain or
  // the population price times 3 in the newer one.
  const std::initializer_list<int> skupinaE = {544256, 554791, 554961, 563889, 554804, 569810, 555134,
                                               586846, 500496, 505927, 585068, 554529, 554642};
  const auto L = [](const char *Text) { return QString::fromLatin1(Text); };

  // In this chain neighbours of the cities have fixed prices too, and the population counts just
  // for places that no other paragraph takes.
  if (!IsDecreeLaterThan(CurrentSection(), kDecree325of2002)) {
    const std::initializer_list<int> skupinaG = {545392, 532053, 555088, 567027, 555215,
                                                 598917, 585459, 537683, 567442};
    // This and the next two are district towns priced under i). They stand first because the
    // neighbour tests further down come before the general test for district towns and could claim
    // them with a lower price.
    if (ZUJ == 563510)
      return nastav(400, QStringLiteral("i) !!! bylo by však možné použít i odstavec f) !!! "));
    if (ZUJ == 537004)
      return nastav(400, L("i)") + poznamkaH);
    if (ZUJ == 554481)
      return nastav(400, L("i)") + poznamkaF);
    if (ZUJ == kPraha)
      return nastav(2050, L("a)"));
    // The first test that needs neighbours. Without neighbour data whatever was not settled above
    // ends here as undecided.
    if (soused({kPraha}))
      return nastav(350, L("b)"));
    if (ZUJ == kBrno || ZUJ == kOstrava)
      return nastav(1100, L("c)"));
    if (soused({kBrno, kOstrava}))
      return nastav(300, L("d)"));
    if (Obsahuje(skupinaE, ZUJ))
      return nastav(800, L("e)"));
    if (soused(skupinaE))
      return nastav(250, L("f)"));
    if (Obsahuje(skupinaG, ZUJ))
      return nastav(500, L("g)"));
    if (soused(skupinaG))
      return nastav(150, L("h)"));
    if (JeOkresniMesto(ZUJ))
      return nastav(400, L("i)"));
    if (sousedOkresnihoMesta())
      return nastav(150, L("j)"));
    // Exactly 1000 inhabitants already fall under l), where the formula gives the same 35.
    if (obyvatel() < 1000)
      return nastav(35, L("k)"));
    return nastav(P(1), L("l)"));
  }

  // A vector, not a fixed list, because the group grows with the decrees: 535419 joins with
  // 452/2003 and four more with 617/2006. Before its entry such a town can still reach i) as a
  // district town with 400 instead of 500.
  QVector<int> skupinaG = {545392, 532053, 555088, 567027, 555215, 598917, 585459, 537683, 567442};
  if (IsDecreeAtLeast(CurrentSection(), kDecree452of2003))
    skupinaG.append(535419);
  if (IsDecreeAtLeast(CurrentSection(), kDecree617of2006))
    skupinaG.append({562335, 598003, 562971, 511382});
  // From 3/2008 on the price and the letter i) stay and just the note on the other paragraph is
  // dropped.
  const bool pred2008 = IsDecreeEarlierThan(CurrentSection(), kDecree3of2008);
  if (ZUJ == 563510)
    return nastav(400, L("i)") + (pred2008 ? poznamkaF : QString()));
  if (ZUJ == 537004)
    return nastav(400, L("i)") + (pred2008 ? poznamkaH : QString()));
  if (ZUJ == 554481)
    return nastav(400, L("i)") + (pred2008 ? poznamkaF : QString()));
  // Both keep 250 throughout; 563099 alone changes its letter, from j) to h) with 3/2008.
  if (ZUJ == 580031 || ZUJ == 563099)
    return nastav(250, L(ZUJ == 563099 && IsDecreeAtLeast3of2008NoRegime(CurrentSection()) ? "h)" : "j)"));
  if (ZUJ == 561860)
    return nastav(200, L("j)"));
  // Before 456/2008 the town passes on to the general tests below and is priced like any other
  // place.
  if (ZUJ == kLitomysl && IsDecreeAtLeast(CurrentSection(), kDecree456of2008))
    return nastav(200, L("k)"));
  if (ZUJ == kPraha)
    return nastav(IsDecreeEarlierThan(CurrentSection(), kDecree456of2008) ? 2050 : 2250, L("a)"));
  // With 3000 inhabitants the base of 49.83 gives 199.32 at 4.0 and 249.15 at 5.0, the factor from
  // 617/2006 on.
  if (soused({kPraha}))
    return nastavP(IsDecreeEarlierThan(CurrentSection(), kDecree617of2006) ? 4.0 : 5.0, "b)");
  if (ZUJ == kBrno || ZUJ == kOstrava)
    return nastav(1100, L("c)"));
  // Towns with a fixed price of their own are tested before the neighbour rule of the same letter,
  // here before d) with its factor 3.5. The same holds below for the towns under f) and h). Placed
  // after it, a town that borders the city would get the population price instead.
  if (ZUJ == 599051)
    return nastav(400, L("d)"));
  if (ZUJ == 507016)
    return nastav(300, L("d)"));
  if (soused({kBrno, kOstrava}))
    return nastavP(3.5, "d)");
  if (Obsahuje(skupinaE, ZUJ))
    return nastav(800, L("e)"));
  if (ZUJ == 585599)
    return nastav(400, L("f)"));
  if (ZUJ == 575500)
    return nastav(200, L("f)"));
  if (soused(skupinaE))
    return nastavP(3.0, "f)");
  if (skupinaG.contains(ZUJ))
    return nastav(500, L("g)"));
  if (ZUJ == 567451 || ZUJ == 567639)
    return nastav(200, L("h)"));
  if (ZUJ == 567256)
    return nastav(300, L("h)"));
  if (ZUJ == 599069)
    return nastav(400, L("h)"));
  // Same test as soused, written out because that helper takes a fixed list and this group is a
  // vector.
  if (std::any_of(skupinaG.cbegin(), skupinaG.cend(), jeSoused))
    return nastavP(2.5, "h)");
  if (JeOkresniMesto(ZUJ))
    return nastav(400, L("i)"));
  if (sousedOkresnihoMesta())
    return nastavP(2.0, "j)");
  // What is left gets the plain population price; without the population this throws, and the
  // caller reports it.
  return nastavP(1.0, "k)");
}

// Looks for the row of the place itself first and falls back to the rows of its district.
// PouzitUpravy tells the two apart: true means that no own row was found. Prvni and Posledni are
// inclusive row positions in the list of the section in force, with Posledni at -1 for a single
// row.
TVyjmenovanaCena NajdiVyjmenovanouObec(const QString &NazevCasti, int ZUJ, const QString &Okres) {
  bool seznam2014 = false;
  const std::span<const TMesto> seznam = Seznam2013Nebo2014(seznam2014);
  QString okres = Okres;
  // The list has no row "Brno-město"; its numbered rows reduce to "Brno". Without this change a
  // place in one of these three districts would find no row in the second pass.
  for (const char *mesto : {"BRNO", "OSTRAVA", "PLZEŇ"}) {
    const QString nazev = QString::fromUtf8(mesto);
    if (SameNameIgnoringBlanks(Okres, nazev + QStringLiteral("-MĚSTO")))
      okres = nazev;
  }
  int prvni = -1, posledni = -1;
  QString nazev;
  int cast = 0;
  for (int i = 0; i < int(seznam.size()) && prvni < 0; ++i) {
    const QString radek = QString::fromUtf8(seznam[i].Nazev);
    RozdelNazev(radek, nazev, cast);
    // Numbered rows are matched by the name of the part, as their codes are negative or 0; the
    // others are matched by code. With an empty NazevCasti no numbered row can match, so a split
    // city goes on to the district pass.
    if ((cast != 0 && !NazevCasti.isEmpty() && SameNameIgnoringBlanks(radek, NazevCasti)) ||
        (cast == 0 && seznam[i].ZUJ == ZUJ))
      prvni = i;
  }
  TVyjmenovanaCena v;
  v.PouzitUpravy = prvni < 0;
  // The first match sets the start and each later one moves the end, which relies on the parts of
  // a city standing together in the list. For BRNO-MĚSTO the range runs from "Brno 1" to "Brno 9";
  // "Brno - venkov" has another name and stays out.
  if (v.PouzitUpravy)
    for (int i = 0; i < int(seznam.size()); ++i) {
      RozdelNazev(QString::fromUtf8(seznam[i].Nazev), nazev, cast);
      if (SameNameIgnoringBlanks(nazev, okres)) {
        if (prvni < 0)
          prvni = i;
        else
          posledni = i;
      }
    }
  if (prvni < 0)
    return v;
  v.Nalezena = true;
  const QString radek = QString::fromUtf8(seznam[prvni].Nazev);
  // Split again, because the loops leave the name of the last row they looked at, not that of the
  // row found.
  RozdelNazev(radek, nazev, cast);
  // A range is named without a number, "Brno", and a single row by its full name, "Brno 3".
  v.Nazev = posledni < 0 ? radek : nazev;
  v.Prvni = prvni;
  v.Posledni = posledni;
  return v;
}

// The positions have to come from a search under the same section, since they are read against the
// price table of the list now in force. A negative Posledni means the one row Prvni.
double NejvyssiCenaRadku(int Prvni, int Posledni) {
  bool seznam2014 = false;
  Seznam2013Nebo2014(seznam2014);
  const int doRadku = Posledni < 0 ? Prvni : Posledni;
  return seznam2014 ? HighestBuildingLandBasePrice2014(Prvni, doRadku)
                    : HighestBuildingLandBasePrice2013(Prvni, doRadku);
}

// Cena is filled just when a row was found, so test Nalezena before using it.
TVyjmenovanaCena ZjistiVyjmenovanouCenu(const QString &NazevCasti, int ZUJ, const QString &Okres) {
  TVyjmenovanaCena v = NajdiVyjmenovanouObec(NazevCasti, ZUJ, Okres);
  if (v.Nalezena)
    v.Cena = NejvyssiCenaRadku(v.Prvni, v.Posledni);
  return v;
}

// Returns four class positions counted from 0: size, importance, location and utilities. Each is
// decided on its own, so one missing piece of data leaves the other three usable.
std::array<int, 4> TridyPolohy(int Datum, const TKatastrCR &Katastr, int ZUJ, const TPolozkaLexikon &Obec,
                               const TVyjmenovaneObce &Obce) {
  // A class the data cannot decide stays unchosen (-1) for the user.
  const int obyvatel = Obec.ObyvatelCelkem;
  const bool znamyPocet = Obec.ZnamyPocetObyvatel();
  // The limits belong to the smaller class: 5001 inhabitants give 0, 5000 give 1, 1000 give 3 and
  // 500 give 4.
  const int velikost = !znamyPocet       ? -1
                       : obyvatel > 5000 ? 0
                       : obyvatel > 2000 ? 1
                       : obyvatel > 1000 ? 2
                       : obyvatel > 500  ? 3
                                         : 4;

  const char lazne = TypLazni(Katastr.KodKU);
  bool seznam2014 = false;
  Seznam2013Nebo2014(seznam2014);
  const bool okresPrahy = SameNameIgnoringBlanks(Obec.NazevOkresu, QString::fromUtf8("PRAHA-VÝCHOD")) ||
                          SameNameIgnoringBlanks(Obec.NazevOkresu, QString::fromUtf8("PRAHA-ZÁPAD"));
  // Under the list of 2013 the town status decides, under that of 2014 the
  // population.
  const TStatutObce statut = Obec.Statut();
  // Class 3 is what remains when nothing else fits. The unknown case is tested last on purpose: a
  // statutory city, a district town, a spa or a place near Praha is decided without the status or
  // the population.
  int vyznam = 3;
  if (JeStatutarniMesto(ZUJ, Datum) || lazne == 'A')
    vyznam = 0;
  else if (JeOkresniMesto(ZUJ) || lazne == 'B')
    vyznam = 1;
  else if (okresPrahy || (seznam2014 ? obyvatel > 5000 : statut == TStatutObce::Mesto))
    vyznam = 2;
  else if (seznam2014 ? !znamyPocet : statut == TStatutObce::Neznamy)
    vyznam = -1;

  // Also the remainder class. Without neighbour data the result is -1 straight away, because the
  // better classes 0 and 1 could not be ruled out.
  int poloha = 4;
  if (!Obce.ZnameSousedy)
    poloha = -1;
  else if (Obce.JeSoused(kPraha, ZUJ) || Obce.JeSoused(kBrno, ZUJ))
    poloha = 0;
  else if (std::any_of(Obce.Obce.cbegin(), Obce.Obce.cend(),
                       [&](const TVyjmenovanaObecPozemky &O) { return O.ZUJSousedniObce.contains(ZUJ); }))
    poloha = 1;
  else
    for (const TPolozkaSZ &sz : Katastr.PoleSZ)
      if ((sz.Jistota == 1 || sz.Jistota == 2) && (sz.Splneno == 20 || sz.Splneno == 10)) {
        // The first entry of PoleSZ that passes decides, so with several of them their order
        // matters: one with 10 standing before one with 20 gives class 3.
        poloha = sz.Splneno == 20 ? 2 : 3;
        break;
      }

  // Counts the networks present. All three give class 0 and none gives class 3; an unknown
  // equipment gives -1 rather than "none".
  const int site = int(Katastr.Kanalizace) + int(Katastr.Vodovod) + int(Katastr.Plyn);
  return {velikost, vyznam, poloha, Katastr.ZnameVybaveni ? 3 - site : -1};
}

// The limits up to 5000 are those TridyPolohy compares with, and 1000 also splits K5. A limit
// changed there has to be changed here as well.
QVector<int> HranicePasemObyvatel() {
  // K5 and the size: 500, 1 000, 2 000, 5 000 (annexes 20 and 21 of
  // 441/2013); the main building 2 000; the comparison rows 2 000, 10 000,
  // 50 000; other land 5 000 and 250 000.
  return {500, 1000, 2000, 5000, 10000, 50000, 250000};
}

// The band 2001 to 5000 adds 2000 and 5000. A band starting at 1 adds 0, which BlizkaHranicePasma
// skips, and an open upper end adds nothing. Repeated limits are not filtered; they do no harm to
// that search.
void PridejHranicePasma(int Lower, int Upper, QVector<int> &Hranice) {
  // "2 001": the limit lies between 2 000 and 2 001.
  if (Lower > 0)
    Hranice.append(Lower % 10 == 1 ? Lower - 1 : Lower);
  if (Upper > 0 && Upper != kOpenBandUpper)
    Hranice.append(Upper);
}

// Returns the lowest limit close to the population, or 0 for none and for an unknown population.
// Near 2000 the margin is 50: 2050 gives 40 x 50 = 2000 and counts, 2051 gives 2040 and does not.
int BlizkaHranicePasma(int Obyvatel, const QVector<int> &Hranice) {
  int blizka = 0;
  if (Obyvatel <= 0)
    return blizka;
  for (int h : Hranice)
    // 40 x the distance at most the limit: within 2.5 % of it, in whole numbers.
    if (h > 0 && 40 * std::abs(qint64(Obyvatel) - h) <= qint64(h) && (blizka == 0 || h < blizka))
      blizka = h;
  return blizka;
}

QString ChybiRadekOkresu(const QString &Okres) {
  return QStringLiteral("Pro okres \"%1\" neuvádí předpis základní cenu stavebních pozemků; cenu zadejte ručně.")
      .arg(Okres);
}

namespace {

// Brings different spellings of one name together: "Frýdek-Místek" and "Frýdek - Místek" both
// become "FRÝDEK MÍSTEK", as simplified() reduces runs of blanks to one.
QString NormalizujCast(QString Nazev) {
  Nazev.replace(QLatin1Char('-'), QLatin1Char(' '));
  return Nazev.toUpper().simplified();
}

// Tells whether a territory bears the name of its municipality, with one name allowed to continue
// the other by whole words. The blank added before the comparison keeps "Mostek" from passing for
// "Most". The name followed by "II" is refused first, since the prefix test would accept it.
bool VlastniCast(const QString &Obec, const QString &Katastr) {
  const QString m = NormalizujCast(Obec);
  const QString k = NormalizujCast(Katastr);
  if (k == m + QStringLiteral(" II"))
    return false;
  return k == m || k.startsWith(m + QLatin1Char(' ')) || m.startsWith(k + QLatin1Char(' '));
}

// Both ends belong to the band.
struct TPasmo {
  int Od, Do;
};

} // namespace

// Finds the flag bit that describes the territory's size and surroundings, and in Rozhodny the
// position of the territory that decided it. At most one bit comes from the ordered rules at the
// end; bits 0 and 21 may be added for a part detached from its municipality. On failure Chyba
// holds the reason, so read it before the flags.
TPriznakyKU ZjistiPriznaky(int Datum, int KatastrIndex, const TKatastryCR &Katastry, const TLexikon &Lexikon) {
  TPriznakyKU v;
  const QVector<TKatastrCR> &kat = Katastry.Katastry;
  if (KatastrIndex < 0 || KatastrIndex >= kat.size()) {
    v.Chyba = QStringLiteral("Neznámé katastrální území !");
    return v;
  }
  const TKatastrCR &katastr = kat[KatastrIndex];
  const auto obecKatastru = [&](int I) { return AktualniZUJ(Datum, kat[I].ZUJPole); };
  const int vlastni = obecKatastru(KatastrIndex);
  const int lexikonVlastni = Lexikon.Index(vlastni);
  if (lexikonVlastni < 0) {
    v.Chyba = QStringLiteral("Pro katastrální území %1 nebyla v lexikonu obcí nalezena obpovídající obec !")
                  .arg(katastr.KodKU);
    return v;
  }
  // The rules below are ranked, so a gap in the neighbours or in the own population could let a
  // lower rule win; they are not started at all.
  if (!Katastry.ZnameSousedy || !Lexikon.Polozky[lexikonVlastni].ZnamyPocetObyvatel()) {
    // Praha is one piece and decides by itself.
    if (vlastni == 554782) {
      v.Priznaky = 1 << 1;
      v.Rozhodny = KatastrIndex;
      return v;
    }
    v.Chyba = QStringLiteral("Příznaky katastrálního území nelze určit: data programu neuvádějí ") +
              (Katastry.ZnameSousedy ? QStringLiteral("počet obyvatel obce.")
                                     : QStringLiteral("sousední katastrální území a jejich vzdálenosti."));
    // Not none: unknown, which the supplement's text and check say.
    v.Priznaky = kUnknownTerritoryFlagsBit;
    return v;
  }
  // A municipality missing from the lexicon gives -1, which lies in none of the bands, so it is
  // passed over without an error.
  const auto obyvatel = [&](int I) {
    const int l = Lexikon.Index(obecKatastru(I));
    return l < 0 ? -1 : Lexikon.Polozky[l].ObyvatelCelkem;
  };
  QVector<int> uzemi;
  for (int i = 0; i < kat.size(); ++i)
    if (obecKatastru(i) == vlastni)
      uzemi.append(i);

  // Clusters of bordering territories of the own municipality.
  QHash<int, int> shluk;
  // Numbers the clusters from 0 and ends as their count. A municipality in one piece gives 1, and
  // then the check of names below is skipped.
  int shluku = 0;
  for (int start : std::as_const(uzemi)) {
    if (shluk.contains(start))
      continue;
    QVector<int> fronta = {start};
    // Marked when queued, not when taken out, so a territory that borders several others enters
    // the queue once.
    shluk.insert(start, shluku);
    while (!fronta.isEmpty()) {
      const int t = fronta.takeLast();
      for (int n : kat[t].Sousede)
        if (!shluk.contains(n) && obecKatastru(n) == vlastni) {
          shluk.insert(n, shluku);
          fronta.append(n);
        }
    }
    ++shluku;
  }
  // With more than one cluster the main one has to be known, and it is recognised by the names of
  // its territories. No match, or matches in two different clusters, ends with an error; several
  // matches within one cluster are fine.
  if (shluku >= 2) {
    const QString &nazevObce = Lexikon.Polozky[lexikonVlastni].NazevObce;
    int shlukVlastni = -1;
    for (int t : std::as_const(uzemi))
      if (VlastniCast(nazevObce, kat[t].NazevKatastru)) {
        if (shlukVlastni >= 0 && shlukVlastni != shluk[t]) {
          v.Chyba = QStringLiteral("Nejasná vlastní obec");
          return v;
        }
        shlukVlastni = shluk[t];
      }
    if (shlukVlastni < 0) {
      v.Chyba = QStringLiteral("Pro katastr %1 nelze určit vlastní obec !").arg(katastr.KodKU);
      return v;
    }
    // The territory lies apart from the main cluster. The bits are set here and survive, because
    // nastav adds its bit to them.
    if (shluk[KatastrIndex] != shlukVlastni)
      v.Priznaky |= (1 << 0) | (1 << 21);
  }

  const int vlastniObyvatel = Lexikon.Polozky[lexikonVlastni].ObyvatelCelkem;
  const auto vPasmu = [](int Obyvatel, TPasmo P) { return Obyvatel >= P.Od && Obyvatel <= P.Do; };
  const auto nastav = [&](int Bit, int Rozhodny) {
    v.Priznaky |= 1 << Bit;
    v.Rozhodny = Rozhodny;
    return v;
  };
  // A territory of the own municipality that borders one passing Test.
  const auto hraniciS = [&](const auto &Test) {
    // Searches along the borders of the whole municipality, not just of the territory asked for,
    // and returns the position of the foreign territory found, or -1.
    for (int t : std::as_const(uzemi))
      for (int n : kat[t].Sousede)
        if (Test(n))
          return n;
    return -1;
  };
  // The territory's neighbours and its territories within the first Seznamu
  // distances (3, 4, 5, 7 km).
  const auto vOkoli = [&](int Seznamu, const auto &Test) {
    // Starts from the one territory asked for, unlike hraniciS. Seznamu runs from 0 (neighbours
    // alone) to 4 (up to 7 km); a higher value would read past the array. Nearer lists are
    // searched first, so the deciding territory comes from the nearest list with a match.
    const QVector<int> *seznamy[] = {&katastr.Sousede, &katastr.Do3Km, &katastr.Do4Km, &katastr.Do5Km, &katastr.Do7Km};
    for (int s = 0; s <= Seznamu; ++s)
      for (int n : *seznamy[s])
        if (Test(n))
          return n;
    return -1;
  };
  const auto praha = [&](int I) { return obecKatastru(I) == 554782; };
  // P is captured by value because the returned test outlives the call that received it.
  const auto pasmo = [&](TPasmo P) { return [&, P](int I) { return vPasmu(obyvatel(I), P); }; };
  // Some bands share a limit, such as 100000 in kVelke and kStredni. The larger band is tested
  // first, so exactly 100000 inhabitants give bit 7, not bit 10.
  constexpr TPasmo kVelkomesto{250001, 999999}, kVelke{100000, 250000}, kStredni{50000, 100000}, kMensi{25000, 50000},
      kMala{10000, 25000}, kMalaMesta{5000, 10000}, kObce{2000, 5000};
  int n = -1;
  if (vlastni == 554782)
    return nastav(1, KatastrIndex);
  // The own size in a band is tested before any search for neighbours in that band. Sousede also
  // holds territories of the own municipality, so in the opposite order a city could be found as
  // its own neighbour.
  if (vPasmu(vlastniObyvatel, kVelkomesto))
    return nastav(4, KatastrIndex);
  if ((n = hraniciS(praha)) >= 0)
    return nastav(2, n);
  if (vPasmu(vlastniObyvatel, kVelke))
    return nastav(7, KatastrIndex);
  if (vPasmu(vlastniObyvatel, kStredni))
    return nastav(10, KatastrIndex);
  // From 50000 inhabitants the own size outweighs a large neighbour, below that it does not: next
  // to a city of 300000, a town of 60000 gets bit 10 and one of 40000 gets bit 5, provided neither
  // borders Praha.
  if ((n = hraniciS(pasmo(kVelkomesto))) >= 0)
    return nastav(5, n);
  if (vPasmu(vlastniObyvatel, kMensi))
    return nastav(13, KatastrIndex);
  if ((n = vOkoli(4, praha)) >= 0)
    return nastav(3, n);
  if ((n = hraniciS(pasmo(kVelke))) >= 0)
    return nastav(8, n);
  if (vPasmu(vlastniObyvatel, kMala))
    return nastav(15, KatastrIndex);
  if ((n = hraniciS(pasmo(kStredni))) >= 0)
    return nastav(11, n);
  // The distance shrinks with the size of the city: 7 km for Praha, 5 km here, then 4 km for
  // kVelke and 3 km for kStredni.
  if ((n = vOkoli(3, pasmo(kVelkomesto))) >= 0)
    return nastav(6, n);
  if ((n = hraniciS(pasmo(kMensi))) >= 0)
    return nastav(14, n);
  if (vPasmu(vlastniObyvatel, kMalaMesta))
    return nastav(17, KatastrIndex);
  if ((n = vOkoli(2, pasmo(kVelke))) >= 0)
    return nastav(9, n);
  if ((n = hraniciS(pasmo(kMala))) >= 0)
    return nastav(16, n);
  if ((n = vOkoli(1, pasmo(kStredni))) >= 0)
    return nastav(12, n);
  // For the two smallest bands just the direct neighbours of this territory count, not those of
  // the whole municipality.
  if ((n = vOkoli(0, pasmo(kMalaMesta))) >= 0)
    return nastav(18, n);
  if (vPasmu(vlastniObyvatel, kObce))
    return nastav(19, KatastrIndex);
  if ((n = vOkoli(0, pasmo(kObce))) >= 0)
    return nastav(20, n);
  // No rule fitted, which is a valid result: no deciding bit and no error, though bits 0 and 21
  // may be set. It differs from kUnknownTerritoryFlagsBit, which says that the data were missing.
  return v;
}
