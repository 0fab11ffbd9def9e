#include "ui/controls/uNahledFoto.h"

#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
TPreview *Instance = nullptr;
}

TPreview::TPreview(QWidget *parent)
    : QDialog(parent), imNahled(new QLabel(this)), btZpet(new QPushButton(QStringLiteral("<"), this)),
      btVpred(new QPushButton(QStringLiteral(">"), this)) {
  setObjectName(QStringLiteral("Preview"));
  setWindowTitle(QStringLiteral("Náhled"));
  imNahled->setObjectName(QStringLiteral("imNahled"));
  imNahled->setAlignment(Qt::AlignCenter);
  imNahled->setMinimumSize(200, 150);
  imNahled->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  btZpet->setObjectName(QStringLiteral("btZpet"));
  btVpred->setObjectName(QStringLiteral("btVpred"));
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btZpet);
  buttons->addWidget(btVpred);
  buttons->addStretch(1);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(imNahled, 1);
  layout->addLayout(buttons);
  resize(800, 640);
  const auto step = [this](bool forward) {
    TFotografie *next = forward ? TPopis::NasledujiciRamecek(FRamecek) : TPopis::PredchoziRamecek(FRamecek);
    if (next)
      next->ZobrazNahled();
  };
  connect(btZpet, &QPushButton::clicked, this, [step] { step(false); });
  connect(btVpred, &QPushButton::clicked, this, [step] { step(true); });
  btZpet->setEnabled(false);
  btVpred->setEnabled(false);
}

void TPreview::SetPhoto(const QByteArray &AStream) {
  FObraz = QImage::fromData(AStream);
  Zobraz();
}

void TPreview::SlideShow(TFotografie *ARamecek) {
  FRamecek = ARamecek;
  btZpet->setEnabled(TPopis::PredchoziRamecek(ARamecek) != nullptr);
  btVpred->setEnabled(TPopis::NasledujiciRamecek(ARamecek) != nullptr);
  show();
  raise();
}

void TPreview::Odpoj() {
  FRamecek = nullptr;
  btZpet->setEnabled(false);
  btVpred->setEnabled(false);
}

void TPreview::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  Zobraz();
}

void TPreview::Zobraz() {
  if (FObraz.isNull()) {
    imNahled->clear();
    return;
  }
  const QSize area = imNahled->size();
  const QImage shown = FObraz.width() > area.width() || FObraz.height() > area.height()
                           ? FObraz.scaled(area, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                           : FObraz;
  imNahled->setPixmap(QPixmap::fromImage(shown));
}

TPreview &Preview() {
  if (!Instance)
    Instance = new TPreview;
  return *Instance;
}

void UvolniNahled() {
  delete Instance;
  Instance = nullptr;
}

void ZavriNahledRamecku(TFotografie *ARamecek) {
  if (Instance && Instance->Ramecek() == ARamecek)
    Instance->Odpoj();
}
