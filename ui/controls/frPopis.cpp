#include "ui/controls/frPopis.h"

#include "ui/controls/uRichEditEx.h"

#include <QTabWidget>
#include <QVBoxLayout>

TPopis::TPopis(QWidget *parent)
    : QWidget(parent), edPopis(new TRichEditEx), tcPopis(new QTabWidget(this)), Fotografie(1) {
  setObjectName(QStringLiteral("TPopis"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tcPopis);
  edPopis->setObjectName(QStringLiteral("edPopis"));
  connect(edPopis, &TRichEditEx::OnURLClick, this, [](const QString &url) { OpenLinkInBrowser(url); });
  tcPopis->setObjectName(QStringLiteral("tcPopis"));
  tcPopis->setTabPosition(QTabWidget::South);
  tcPopis->addTab(edPopis, QStringLiteral("Text"));
  VytvorStrankuFotografii();
}

void TPopis::Clear() {
  edPopis->clear();
  Fotografie = TSeznamFotografii(1);
  ZobrazFotografie();
}
