#include "items/market/frTrzniHodnota.h"

#include "items/framework/uFormular.h"
#include "items/framework/uKomentarOkno.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uTrzniHodnotaRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unFormat.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

TTrzniHodnota::TTrzniHodnota(QWidget *parent) : QWidget(parent) {
  laHodnota = new QLabel(QStringLiteral("Odhad hodnoty"));
  edHodnota = Vytvor<TEditV>("edHodnota");
  edHodnota->setMaximumWidth(130);
  laHodnotaKc = new QLabel(QStringLiteral("Kč"));
  cbOperace = Vytvor<TComboBoxV>("cbOperace");
  const struct {
    const char *Text;
    int Kod;
  } volby[] = {{"zaokrouhlit na statisíce Kč", 100000},
               {"zaokrouhlit na desetitisíce Kč", 10000},
               {"zaokrouhlit na tisíce Kč", 1000},
               {"nezaokrouhlovat", 0},
               {"je stanoven na", -1}};
  for (const auto &v : volby)
    cbOperace->AddObject(QString::fromUtf8(v.Text), v.Kod);
  btKomentarKCene = Vytvor<QPushButton>("btKomentarKCene", QStringLiteral("Komentář"));
  auto *radek = new QHBoxLayout(this);
  radek->setContentsMargins(0, 0, 0, 0);
  radek->addWidget(laHodnota);
  radek->addWidget(cbOperace);
  radek->addWidget(edHodnota);
  radek->addWidget(laHodnotaKc);
  radek->addWidget(btKomentarKCene);
  radek->addStretch(1);
  cbOperace->setCurrentIndex(0);
  cbOperaceChange();
  connect(btKomentarKCene, &QPushButton::clicked, this,
          Akce([this] { ZobrazKomentar(this, KomentarKHodnote, QStringLiteral("Text")); }));
}

int TTrzniHodnota::Operace() const {
  const int index = cbOperace->currentIndex();
  return index >= 0 ? cbOperace->Objects(index) : -1;
}

void TTrzniHodnota::cbOperaceChange() {
  if (cbOperace->currentIndex() >= 0)
    cbOperace->Value = Operace();
  edHodnota->setEnabled(Operace() == -1);
}

void TTrzniHodnota::ZobrazVysledek(double V) {
  const int operace = Operace();
  if (operace != -1)
    SetEditNumber(edHodnota, 0, false, Hodnota(V, operace));
}

double TTrzniHodnota::Hodnota(double AHodnota, int AOperace) {
  if (AOperace < 1)
    return AHodnota;
  return RoundToDecimals(0, AHodnota / AOperace) * AOperace;
}

const TFieldDescriptor &TTrzniHodnota::Layout() {
  static const TFieldDescriptor pole = [] {
    using L = TTrzniHodnotaRozvrzeni;
    TDescriptorBuilder<TTrzniHodnota> d;
    d.Custom(
        L::Operace,
        [](TTrzniHodnota &f) {
          TVAIOEngine &engine = DM->IOEngine;
          engine.WriteText(L::Operace.Ident, f.cbOperace->currentText());
          engine.WriteInteger(L::Operace.Ident, f.cbOperace->currentIndex());
          engine.WriteDouble(L::Operace.Ident, f.Operace());
        },
        [](TTrzniHodnota &f, const TLoadContext &) {
          TVAIOEngine &engine = DM->IOEngine;
          // The choice goes by the stored step, whatever the stored index says.
          const int krok = int(engine.ReadDouble(L::Operace.Ident, L::Operace.DefaultNumber));
          const QSignalBlocker blocker(f.cbOperace);
          f.cbOperace->setCurrentIndex(f.cbOperace->findData(krok));
          f.cbOperaceChange();
        },
        [](TTrzniHodnota &f) { f.cbOperace->setCurrentIndex(f.cbOperace->count() - 1 - f.cbOperace->currentIndex()); },
        [](TTrzniHodnota &f) { return QList<QObject *>{f.cbOperace}; });
    d.TextNumber(L::Hodnota, &TTrzniHodnota::edHodnota);
    d.StringField(L::Komentar, &TTrzniHodnota::KomentarKHodnote);
    return d.Fields();
  }();
  return pole;
}
