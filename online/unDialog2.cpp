/*
 * Builds the small window that stays on top during a download, with a drawn picture, a text, a bar
 * and a cancel button. Init resets it for a run, after which the downloading code moves pbInfo
 * itself. Nothing is stopped here: a confirmed click or Escape only sets Cancel, and the
 * downloading code has to look at it.
 */
#include "online/unDialog2.h"

#include "storage/helpers/unSystem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPolygonF>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

TDialog2 *Dialog2 = nullptr;

namespace {

// A download sign: a white arrow into a tray on a blue disc.
QPixmap ObrazekStahovani() {
  QPixmap picture(128, 128);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2A, 0x6F, 0xB8));
  p.drawEllipse(QRectF(6, 6, 116, 116));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(54, 26, 20, 38));
  // The arrow head starts at 60 while the shaft reaches down to 64, so no gap shows between them.
  p.drawPolygon(QPolygonF({QPointF(38, 60), QPointF(90, 60), QPointF(64, 88)}));
  p.setPen(QPen(Qt::white, 8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPolyline(QPolygonF({QPointF(34, 84), QPointF(34, 100), QPointF(94, 100), QPointF(94, 84)}));
  return picture;
}

} // namespace

// With CustomizeWindowHint and only a title asked for, the window gets no close button.
TDialog2::TDialog2(QWidget *Parent)
    : QDialog(Parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      Image1(new QLabel(this)), laInfo(new QLabel(this)), pbInfo(new QProgressBar(this)),
      btCancel(new QPushButton(QStringLiteral("Přerušit"), this)) {
  setObjectName(QStringLiteral("Dialog2"));
  setWindowTitle(QStringLiteral("Valmira"));
  setModal(false);
  Image1->setFixedSize(128, 128);
  Image1->setPixmap(ObrazekStahovani());
  Image1->setAlignment(Qt::AlignCenter);
  laInfo->setWordWrap(true);
  // A server's notice is shown as it stands, never as markup.
  laInfo->setTextFormat(Qt::PlainText);
  laInfo->setMinimumWidth(300);
  pbInfo->setTextVisible(false);
  // Otherwise Enter could press the button, since Qt makes push buttons in a dialog automatic
  // defaults.
  btCancel->setAutoDefault(false);

  auto *right = new QVBoxLayout;
  right->addStretch(1);
  right->addWidget(laInfo);
  right->addWidget(pbInfo);
  right->addStretch(1);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btCancel);
  right->addLayout(buttons);
  auto *layout = new QHBoxLayout(this);
  layout->addWidget(Image1);
  layout->addLayout(right, 1);
  setFixedSize(sizeHint());

  connect(btCancel, &QPushButton::clicked, this, &TDialog2::btCancelClick);
  // Only the first instance registers itself, and the destructor clears the pointer only for that
  // one.
  if (!Dialog2)
    Dialog2 = this;
}

TDialog2::~TDialog2() {
  if (Dialog2 == this)
    Dialog2 = nullptr;
}

void TDialog2::Init(const QString &ACaption, int AMax) {
  laInfo->setText(ACaption);
  pbInfo->setMinimum(0);
  pbInfo->setMaximum(AMax);
  pbInfo->setValue(0);
  // A stop confirmed in the previous run would otherwise abort the next download at its first
  // progress report.
  Cancel = false;
}

void TDialog2::btCancelClick() {
  // Any answer but Yes leaves Cancel as it was, so a stop already confirmed stays in force until
  // Init.
  if (ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu chcete přerušit aktuální stahování ?"), mtConfirmation,
                           MsgButtons({mbYes, mbNo}), 0, mbNo) == mrYes)
    Cancel = true;
}
