/*
 * Gives a record standard shares for its construction elements and derives the equipment
 * coefficient from them. DoplnPodily drives the rest: it turns fields of the record into a type,
 * looks up the shares, writes them into the element grid, reads the grid back for the coefficient
 * and copies the shares into the share grid. All steps work on the engine's current table, so
 * their order matters. The document's decree index and decimal places must be set beforehand, as
 * lookup and rounding depend on them.
 */
#include "convert/uPodilyPrvku.h"

#include "convert/uPrevodDoTabulek.h"
#include "convert/uSpolecne.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPodilyKonstrukci.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unDataOddilu.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace {

constexpr const char *kPrebyvajici = "Přebývající konstrukce";

// The buildings' own elements and the rows of surplus ones.
constexpr auto kStavby = [] {
  std::array<const char *, std::size(kKonstrukceStaveb) + 4> nazvy{};
  std::size_t i = 0;
  for (const char *nazev : kKonstrukceStaveb)
    nazvy[i++] = nazev;
  for (; i < nazvy.size(); ++i)
    nazvy[i] = kPrebyvajici;
  return nazvy;
}();
std::span<const char *const> Nazvy(TSeznamPrvku Seznam) {
  switch (Seznam) {
  case TSeznamPrvku::Stavby:
    return kStavby;
  case TSeznamPrvku::Garaze:
    return kGarageElementNames;
  case TSeznamPrvku::VedlejsiStavby:
    break;
  }
  return kMinorBuildingElementNames;
}

// The standard shares change with decree 540/2002: the shares are looked up
// under the decree that the document's decree index stands for.
TDataOddilu VyhlaskaPodilu() {
  TDataOddilu vyhlaska;
  vyhlaska.Vyhlaska = IndexVyhlaskyPred(7) ? kDecree325of2002 : kDecree540of2002;
  return vyhlaska;
}

// The coefficient is rounded two places finer than the document's values.
int MistaKoeficientu() { return std::clamp(DesetinnaMistaDokumentu, -2, 15) + 2; }

[[noreturn]] void Sys001() { throw EConversionError(QStringLiteral("SYS001")); }

constexpr int kElementCols = 6;

// The sum is checked before the first write, so a list that does not add up to 1 raises SYS001
// with the grid untouched.
void ZapisPrvky(TVAIOEngine &Engine, const TPodilyPrvku &Podily) {
  const std::span<const char *const> nazvy = Nazvy(Podily.Seznam);
  const int n = int(nazvy.size());
  double soucet = 0;
  for (int i = 0; i < Podily.Pocet; ++i)
    soucet += Podily.Podily[size_t(i)];
  if (HodnotyRozdilne(soucet, 1))
    Sys001();
  constexpr int t = kElementTableIdent;
  // The dimensions sit in row -1. The row count includes caption row 0, so 30 elements store 31,
  // and loops that run while r < count visit rows 1 to 30.
  Engine.WriteInteger(t, n + 1, 0, -1);
  Engine.WriteInteger(t, kElementCols, 1, -1);
  static constexpr const char *kPopisky[] = {"Konstrukce", "Podíly", "Pod", "Std", "Nad", "Chybí"};
  for (int c = 0; c < kElementCols; ++c)
    Engine.WriteText(t, QString::fromUtf8(kPopisky[c]), c, 0);
  for (int r = 1; r <= n; ++r) {
    const double s = Podily.Podily[size_t(r - 1)];
    Engine.WriteText(t, QString::fromUtf8(nazvy[size_t(r - 1)]), 0, r);
    // The last four rows are surplus constructions: with n = 30, rows 1 to 26 get their own number
    // in column 0 and rows 27 to 30 get 0. The coefficient tells the two sorts apart by that
    // number.
    if (r < n - 3) {
      Engine.WriteDouble(t, r, 0, r);
      Engine.WriteText(t, FormatujCislo(3, s), 1, r);
      Engine.WriteDouble(t, s, 1, r);
      // Everything standard: with these values no element adds to the sum, and the coefficient
      // comes out as 1.
      static constexpr struct {
        const char *Text;
        double Value;
      } kCasti[] = {{"0", 0}, {"100", 100}, {"0", 0}, {"0", 0}};
      for (int c = 2; c < kElementCols; ++c) {
        Engine.WriteText(t, QString::fromLatin1(kCasti[c - 2].Text), c, r);
        Engine.WriteDouble(t, kCasti[c - 2].Value, c, r);
      }
    } else {
      Engine.WriteDouble(t, 0, 0, r);
      Engine.WriteText(t, QStringLiteral("0.00"), 1, r);
      Engine.WriteDouble(t, 0, 1, r);
    }
  }
}

void ZapisPodilyZPrvku(TVAIOEngine &Engine) {
  constexpr int t = kElementTableIdent;
  constexpr int p = kAnalyticTableIdent;
  const int n = StoredListCount(Engine, t, 0);
  Engine.WriteInteger(p, n, 0, -1);
  Engine.WriteInteger(p, 5, 1, -1);
  Engine.WriteInteger(p, n - 1, 2, -1);
  for (int r = 1; r < n; ++r) {
    Engine.WriteString(p, Engine.ReadString(t, QByteArray(), 0, r), 0, r);
    Engine.WriteString(p, Engine.ReadString(t, QByteArray(), 1, r), 1, r);
    Engine.WriteDouble(p, Engine.ReadDouble(t, 0, 1, r), 1, r);
    Engine.WriteText(p, QStringLiteral("100"), 2, r);
    Engine.WriteDouble(p, 100, 2, r);
    Engine.WriteText(p, QStringLiteral("0"), 3, r);
    Engine.WriteDouble(p, 0, 3, r);
    Engine.WriteText(p, QStringLiteral("50"), 4, r);
    Engine.WriteDouble(p, 50, 4, r);
  }
}

} // namespace

// Typ packs three two-way choices, hence the range 0 to 7. The 16 shares fill the front of the
// array of 30; the rest stays zero.
TPodilyPrvku PodilyGaraze(int Typ) {
  if (Typ < 0 || Typ > 7)
    Sys001();
  TPodilyPrvku podily{TSeznamPrvku::Garaze, {}, 16};
  TObjemy16 objemy;
  GetGarageElementShares(Typ, objemy, VyhlaskaPodilu());
  std::copy(objemy.begin(), objemy.end(), podily.Podily.begin());
  return podily;
}

TPodilyPrvku PodilyVedlejsiStavby(int Typ, bool Priznak) {
  if (Typ < 0 || Typ > 7)
    Sys001();
  TPodilyPrvku podily{TSeznamPrvku::VedlejsiStavby, {}, 16};
  TObjemy16 objemy;
  GetMinorBuildingElementShares(Typ, Priznak, objemy, VyhlaskaPodilu());
  std::copy(objemy.begin(), objemy.end(), podily.Podily.begin());
  return podily;
}

// 1950 is the one value accepted; DoplnPodily passes -1 for anything else, which ends in SYS001
// here.
TPodilyPrvku PodilyStavby(int ZakladniHodnota) {
  if (ZakladniHodnota != 1950)
    Sys001();
  TPodilyPrvku podily{TSeznamPrvku::Stavby, {}, 30};
  GetBuildingElementShares(ZakladniHodnota, podily.Podily, VyhlaskaPodilu());
  return podily;
}

double SpoctiKoeficientVybaveniMrizky(TVAIOEngine &Engine) {
  constexpr int t = kElementTableIdent;
  const int d = MistaKoeficientu();
  const auto R = [d](double x) { return ZaokrouhliNa(d, x); };
  const double f = IndexVyhlaskyPo(0) ? 1.852 : 1.85;
  const int n = StoredListCount(Engine, t, 0);
  double S = 0;
  for (int r = 1; r < n; ++r) {
    const double share = Engine.ReadDouble(t, 0, 1, r);
    if (Engine.ReadDouble(t, 0, 0, r) != 0) {
      const double pod = Engine.ReadDouble(t, 0, 2, r);
      const double nad = Engine.ReadDouble(t, 0, 4, r);
      const double chybi = Engine.ReadDouble(t, 0, 5, r);
      S = S - R(share * pod / 100) + R(share * nad / 100) - R(share * chybi / 100 * f);
    } else if (HodnotyRozdilne(share, 0)) {
      // A surplus row adds its share times a factor that depends on the decree. With a divisor of
      // 2, a share of 0.05 adds 0.05 * 0.926 = 0.0463.
      double g = 1.85;
      if (IndexVyhlaskyPoPrvni()) {
        const double delitel = Engine.ReadDouble(kKiIdent);
        if (delitel == 0)
          throw EConversionError(
              QStringLiteral("Přebývající konstrukci nelze ocenit: koeficient změny cen je nulový."));
        g = 1.852 / delitel;
      } else if (JeIndexVyhlasky(1)) {
        g = 1.852;
      }
      S += R(share * g);
    }
  }
  return R(0.54 * S + 1);
}

void DoplnPodily(TVAIOEngine &Engine, int Kind) {
  if (!Engine.ReadBoolean(kElementTableUnlockedIdent)) {
    switch (Kind) {
    case kOutbuildingKind: {
      int a = Engine.ReadInteger(kConstructionIdent);
      if (a > 2)
        a -= 1;
      // Constructions 2 and 3 share one entry, as numbers above 2 move down by one. Construction 4
      // with roof 1 gives 1 + 2 * 3 = 7, the highest type accepted.
      const int typ = Engine.ReadInteger(kRoofIdent) + 2 * a;
      ZapisPrvky(Engine, PodilyVedlejsiStavby(typ, Engine.ReadInteger(kBuildingTypeIdent) > 1));
      break;
    }
    case kGarageKind:
    case kGarageByComparisonKind: {
      // Three choices become the bits 4, 2 and 1: construction 2, roof 0 and building type 2 give
      // 4 + 0 + 1 = 5.
      const int typ = (Engine.ReadInteger(kConstructionIdent) > 1 ? 4 : 0) +
                      (Engine.ReadInteger(kRoofIdent) > 0 ? 2 : 0) +
                      (Engine.ReadInteger(kBuildingTypeIdent) > 1 ? 1 : 0);
      ZapisPrvky(Engine, PodilyGaraze(typ));
      break;
    }
    case kFlatByComparisonKind:
      if (Engine.ReadInteger(kFlatLocationIdent) == 0) {
        const double hodnota = std::trunc(Engine.ReadDouble(kBuildingTypeIdent));
        ZapisPrvky(Engine, PodilyStavby(hodnota == 1950 ? 1950 : -1));
      }
      break;
    default:
      break;
    }
  }
  const int d = MistaKoeficientu();
  // Runs for any kind, and also when the record keeps its own elements, since it reads whatever
  // the grid now holds.
  const double k = ZaokrouhliNa(d, SpoctiKoeficientVybaveniMrizky(Engine));
  Engine.WriteDouble(kK4Ident, k);
  Engine.WriteText(kK4Ident, FormatujCislo(d, k));
  if (!Engine.ReadBoolean(kAnalyticTableUnlockedIdent))
    ZapisPodilyZPrvku(Engine);
}
