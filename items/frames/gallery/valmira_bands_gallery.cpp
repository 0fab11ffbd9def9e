// Renders the comparison-table frame and the Kp and Ki boxes with the decree's
// market-index table and sample coefficients into PNG files for a look by eye.
// Usage: valmira_bands_gallery [output folder].

#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/frTabulkaPorovnavaci.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPasmaObceATrhuPozemku.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unGlobals.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {

void Settle() {
  for (int i = 0; i < 5; ++i)
    QApplication::processEvents();
}

void Tabulka() {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree441of2013; });
  TPolePorovnavaci pole;
  BuildMarketIndexBands(pole, CurrentSection());
  TTabulkaPorovnavaci frame;
  frame.resize(900, 420);
  frame.Init(pole);
  frame.show();
  Settle();
  ZapisObrazek(frame.grab().toImage(), QStringLiteral("tabulka_porovnavaci"));
  // A short frame scrolls; the last band with limits offers its values.
  frame.resize(900, 200);
  frame.sbTP->setValue(frame.sbTP->maximum());
  Settle();
  ZapisObrazek(frame.grab().toImage(), QStringLiteral("tabulka_porovnavaci_posunuta"));
}

void Boxy() {
  ChangeCurrentSection([&](TDataOddilu &s) { s.Vyhlaska = kDecree387of2011; });
  for (int i = 0; i < kKpValueCount; ++i)
    KpValues[size_t(i)] = 0.85 + i / 100.0;
  QWidget host;
  host.resize(560, 300);
  auto *layout = new QVBoxLayout(&host);
  auto *kp = new TKpBox(&host);
  auto *kpVecna = new TKpBox(&host);
  auto *ki = new TKiBox(&host);
  layout->addWidget(kp);
  layout->addWidget(kpVecna);
  layout->addWidget(ki);
  layout->addStretch(1);
  kp->InitKp(true);
  kp->NastavKp(7);
  kp->edKpUprava->setText(QStringLiteral("-10"));
  kpVecna->InitKp(true);
  kpVecna->SetVecnaHodnota(true);
  ki->NastavKi(2.127, QStringLiteral("801"), {}, false);
  host.show();
  Settle();
  ZapisObrazek(host.grab().toImage(), QStringLiteral("koeficienty_kp_ki"));

  // The Kp list open under its edit, as the user sees it.
  kp->cbKpList->showPopup();
  Settle();
  QImage image = host.grab().toImage();
  QWidget *popup = kp->cbKpList->view()->window();
  QPainter painter(&image);
  painter.drawImage(host.mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab().toImage());
  painter.end();
  kp->cbKpList->hidePopup();
  ZapisObrazek(image, QStringLiteral("koeficienty_kp_seznam"));
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  DecimalSeparatorChoice = 1;
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  Tabulka();
  Boxy();
  return VysledekGalerie();
}
