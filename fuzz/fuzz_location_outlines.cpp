// The outline reader of the map file: each input is an outline file whose
// index is read and every outline it points at, and the outlines read are
// drawn as the map draws them; see FuzzLocation.h.

#include "FuzzLocation.h"
#include "app/uKresbaMapy.h"

#include <QGuiApplication>

#include <cstdlib>
#include <memory>

extern "C" int LLVMFuzzerInitialize(int *Argc, char ***Argv) {
  // The drawing measures its labels: fonts need a (screenless) application.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static std::unique_ptr<QGuiApplication> application = std::make_unique<QGuiApplication>(*Argc, *Argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *Data, size_t Size) {
  return FuzzLocationReader(Data, Size, [](QIODevice &F) {
    QVector<TIndexMapy> index;
    CtiIndexMapy(F, index);
    F.seek(0);
    const int meritko = CtiMeritkoMapy(F);
    QVector<TKreslenyObrys> obrysy;
    for (int i = 0; i < index.size() && i < 64; ++i) {
      TKreslenyObrys o;
      o.Obrys.KodKU = index[i].KodKU;
      CtiObrys(F, index[i].Pozice, meritko, o.Obrys);
      obrysy.append(o);
    }
    QImage obraz;
    QVector<TKatastrUk> hity;
    NakresliObrysy(obraz, QSize(200, 150), obrysy, true, &hity);
  });
}
