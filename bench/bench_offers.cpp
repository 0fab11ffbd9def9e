// An offer page of each listing portal read into an offer record, as the
// offers manager does it for the page the browser shows. The saved pages of
// the tests are embedded in about 250 kB of the markup a portal's page
// carries around an offer (menus, scripts, similar offers), with the offer's
// markers in its second half.

#include "online/offers/uRealityPortaly.h"
#include "online/offers/unTextyStranek.h"
#include "tests/support/OfferPages.h"

#include <benchmark/benchmark.h>

#include <stdexcept>

namespace {

QString Okoli(int Kusu) {
  QString s;
  for (int i = 0; i < Kusu; ++i)
    s += QStringLiteral("<div class=\"podobna\"><a href=\"/detail/%1\"><img src=\"/n/%1.jpg\" alt=\"Dům %1\"></a>"
                        "<span class=\"cena\">%1&nbsp;000&nbsp;Kč</span><p>Rodinný dům v obci Lhota &amp; okolí, "
                        "pozemek %1 m&sup2;.</p></div>\n<script>dataLayer.push({'id': %1});</script>\n")
             .arg(i);
  return s;
}

QString VelkaStranka(const QString &Stranka) {
  static const QString pred = Okoli(600), po = Okoli(300);
  return pred + Stranka + po;
}

void Precti(benchmark::State &State, const QString &Adresa, const QString &Stranka, TDruhNemovitosti Druh) {
  const QString velka = VelkaStranka(Stranka);
  const TDomenyPortalu domeny = TestDomenyPortalu();
  for (auto _ : State) {
    std::unique_ptr<TRealityWww> r = NabidkaZeStranky(Adresa, velka, Druh, domeny);
    if (!r || r->FNabidkovaCena == 0)
      throw std::logic_error("the offer was not read");
    benchmark::DoNotOptimize(r);
  }
  State.SetBytesProcessed(State.iterations() * velka.size() * qsizetype(sizeof(QChar)));
  State.counters["kB"] = double(velka.size()) / 1000;
}

void BM_PortalA_Dum(benchmark::State &State) { Precti(State, AdresaPortaluA(), StrankaPortaluA(), dnDum); }
void BM_PortalB_Dum(benchmark::State &State) { Precti(State, AdresaPortaluB(), StrankaPortaluB(), dnDum); }
void BM_PortalCStary_Pozemek(benchmark::State &State) {
  Precti(State, AdresaPortaluCStara(), StrankaPortaluCStara(), dnPozemek);
}
void BM_PortalC_Byt(benchmark::State &State) { Precti(State, AdresaPortaluC(), StrankaPortaluC(), dnByt); }

// Markup removed from the whole page at once.
void BM_OdstranTagy(benchmark::State &State) {
  const QString velka = VelkaStranka(StrankaPortaluC());
  for (auto _ : State)
    benchmark::DoNotOptimize(OdstranTagy(velka));
  State.SetBytesProcessed(State.iterations() * velka.size() * qsizetype(sizeof(QChar)));
}

BENCHMARK(BM_PortalA_Dum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortalB_Dum)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortalCStary_Pozemek)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PortalC_Byt)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OdstranTagy)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
