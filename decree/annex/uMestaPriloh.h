/*
 * Holds two fixed lists of Czech towns and two views into the second, for building annex rows that
 * name the towns one by one. The lists are compile-time arrays of string literals, so they need no
 * set-up and nobody frees them. The views copy nothing: they point into kMestaT2 and together run
 * through it once, in order. The entries are pieces of a printed list rather than bare names, so
 * their order and grammatical form are part of the data.
 */
#pragma once
// The towns the building-land annexes name one by one: the regional and major
// towns (T1) and the other towns (T2), as the annexes from 540/2002 and of
// 3/2008 list them. A row that names a list is one row per town.

#include <array>
#include <span>

namespace MestaPriloh {

// Only the first entry carries the lead "- v "; the others follow in the locative case that it
// governs. A town put in front of Brno has to take the lead over. The size is written out: with
// fewer than 15 texts the last entries would silently be null pointers, with more the array does
// not compile.
inline constexpr std::array<const char *, 15> kMestaT1{{"- v Brně", "Českých Budějovicích", "Františkových Lázních",
                                                        "Hradci Králové", "Jihlavě", "Karlových Varech", "Liberci",
                                                        "Mariánských Lázních", "Olomouci", "Opavě", "Ostravě",
                                                        "Pardubicích", "Plzni", "Ústí nad Labem", "Zlíně"}};
// The first 14 entries, up to Teplice, stand in the locative after "- v "; the 48 from Benešov on
// stand in the nominative. The two views below cut the list by position, so a town added, removed
// or moved here can shift their border as well.
inline constexpr std::array<const char *, 62> kMestaT2{{"- v Českém Krumlově",
                                                        "Děčíně",
                                                        "Frýdku-Místku",
                                                        "Havířově",
                                                        "Chomutově",
                                                        "Jáchymově",
                                                        "Karviné",
                                                        "Kladně",
                                                        "Luhačovicích",
                                                        "Mladé Boleslavi",
                                                        "Mostě",
                                                        "Poděbradech",
                                                        "Přerově",
                                                        "Teplicích",
                                                        "Benešov",
                                                        "Beroun",
                                                        "Blansko",
                                                        "Bruntál",
                                                        "Břeclav",
                                                        "Česká Lípa",
                                                        "Domažlice",
                                                        "Havlíčkův Brod",
                                                        "Hodonín",
                                                        "Cheb",
                                                        "Chrudim",
                                                        "Jablonec nad Nisou",
                                                        "Jeseník",
                                                        "Jičín",
                                                        "Jindřichův Hradec",
                                                        "Klatovy",
                                                        "Kolín",
                                                        "Kroměříž",
                                                        "Kutná Hora",
                                                        "Litoměřice",
                                                        "Louny",
                                                        "Mělník",
                                                        "Náchod",
                                                        "Nový Jičín",
                                                        "Nymburk",
                                                        "Pelhřimov",
                                                        "Písek",
                                                        "Prachatice",
                                                        "Prostějov",
                                                        "Příbram",
                                                        "Rakovník",
                                                        "Rokycany",
                                                        "Rychnov nad Kněžnou",
                                                        "Semily",
                                                        "Sokolov",
                                                        "Strakonice",
                                                        "Svitavy",
                                                        "Šumperk",
                                                        "Tábor",
                                                        "Tachov",
                                                        "Trutnov",
                                                        "Třebíč",
                                                        "Uherské Hradiště",
                                                        "Ústí nad Orlicí",
                                                        "Vsetín",
                                                        "Vyškov",
                                                        "Znojmo",
                                                        "Žďár nad Sázavou"}};

// T2 in two parts: the annex of 617/2006 puts "Mladá Boleslav" between Mělník and Náchod.
inline constexpr std::span<const char *const> kMestaT2DoMelnika{kMestaT2.data(), 36};
// Starts at index 36, "Náchod", and takes the remaining 26 entries: 36 + 26 = 62, the size of
// kMestaT2. These numbers are written by hand and no assertion ties them together. A town inserted
// before Náchod makes the offset here and the length of the first view 37 and the array 63; one
// added after it makes the length here 27.
inline constexpr std::span<const char *const> kMestaT2OdNachoda{kMestaT2.data() + 36, 26};

} // namespace MestaPriloh
