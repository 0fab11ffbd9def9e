#include "ui/controls/frPopis.h"

#include "ui/controls/uRichEditEx.h"

#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
constexpr int kThumbnail = 96;
}

TPopis::TPopis(QWidget *parent)
    : QWidget(parent), edPopis(new TRichEditEx), tcPopis(new QTabWidget(this)), lvFotografie(new QListWidget),
      Fotografie(1) {
  setObjectName(QStringLiteral("TPopis"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tcPopis);
  edPopis->setObjectName(QStringLiteral("edPopis"));
  connect(edPopis, &TRichEditEx::OnURLClick, this, [](const QString &url) { OpenLinkInBrowser(url); });
  tcPopis->setObjectName(QStringLiteral("tcPopis"));
  tcPopis->setTabPosition(QTabWidget::South);
  tcPopis->addTab(edPopis, QStringLiteral("Text"));
  lvFotografie->setObjectName(QStringLiteral("lvFotografie"));
  lvFotografie->setViewMode(QListView::IconMode);
  lvFotografie->setIconSize(QSize(kThumbnail, kThumbnail));
  lvFotografie->setResizeMode(QListView::Adjust);
  lvFotografie->setMovement(QListView::Static);
  lvFotografie->setWordWrap(true);
  tcPopis->addTab(lvFotografie, QStringLiteral("Fotografie"));
}

void TPopis::Clear() {
  edPopis->clear();
  Fotografie = TFotografie(1);
  ZobrazFotografie();
}

void TPopis::ZobrazFotografie() {
  lvFotografie->clear();
  for (const TObsahFotografie &photo : std::as_const(Fotografie)) {
    if (!photo.MaObraz())
      continue;
    QPixmap thumb(kThumbnail, kThumbnail);
    if (!photo.Obraz.isNull())
      thumb = QPixmap::fromImage(photo.Obraz.scaled(kThumbnail, kThumbnail, Qt::KeepAspectRatio));
    else
      thumb.fill(Qt::lightGray); // a metafile: kept, not drawn
    lvFotografie->addItem(new QListWidgetItem(QIcon(thumb), photo.Popis));
  }
}
