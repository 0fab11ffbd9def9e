#pragma once
// The species groups and species of the forest-stand windows: 13 groups and
// 78 species in group order. A grid row stores the group's and the
// species' place in these lists, which the writers number the groups by.

#include <QString>

constexpr int kPocetSkupinDrevin = 13;
constexpr int kPocetDrevin = 78;

const char *NazevSkupinyDrevin(int Skupina);
const char *NazevDreviny(int Drevina);
// The species of group Skupina (0-based) are Prvni .. Prvni + Pocet - 1.
int PrvniDrevinaSkupiny(int Skupina);
int PocetDrevinSkupiny(int Skupina);
// The group of species Drevina (0-based), -1 outside the list.
int SkupinaDreviny(int Drevina);
// The highest site class of group Skupina (0-based).
int NejvyssiBonitaSkupiny(int Skupina);
