#pragma once
// The standard construction elements and their shares, for converted
// records that come without an element table of their own, and the
// equipment coefficient of an element grid.

#include <array>
#include <cstdint>

class TVAIOEngine;

// A standard list of elements: its row names, the last four the surplus
// constructions.
enum class TSeznamPrvku { Stavby, Garaze, VedlejsiStavby };

struct TPodilyPrvku {
  TSeznamPrvku Seznam;
  std::array<double, 30> Podily; // one share per row of the list
  int Pocet;                     // rows of the list
};

// The entries of the decree's tables, by the document's decree index
// (IndexVyhlaskyDokumentu). A type the tables do not hold raises "SYS001".
TPodilyPrvku PodilyGaraze(int Typ);
TPodilyPrvku PodilyVedlejsiStavby(int Typ, bool Priznak);
TPodilyPrvku PodilyStavby(int ZakladniHodnota);

// Fills the element grid of the current table (unless the record keeps its
// own elements), its equipment coefficient and, unless the record keeps its
// own shares, its share grid. Kind chooses the entry: an outbuilding, a
// garage or a flat by comparison.
void DoplnPodily(TVAIOEngine &Engine, int Kind);

// The equipment coefficient of the current table's element grid.
double SpoctiKoeficientVybaveniMrizky(TVAIOEngine &Engine);
