/*
 * Shows a run's text and percentage in a small window of fixed size that offers no way to dismiss
 * it, so it stays up until the caller hides it.
 */
#include "app/shell/uInf.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStyle>
#include <QVBoxLayout>

namespace {

const char kVychoziText[] = "Probíhá generování textu ocenění, moment prosím...";

} // namespace

// The flags leave out WindowCloseButtonHint, so the title bar gets no close button.
TInformace::TInformace(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      Image(new QLabel(this)), laText(new QLabel(QString::fromUtf8(kVychoziText), this)),
      Lista(new QProgressBar(this)) {
  setObjectName(QStringLiteral("Informace"));
  setWindowTitle(QStringLiteral("Průběh akce"));
  Image->setPixmap(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
  Image->setAlignment(Qt::AlignCenter);
  laText->setAlignment(Qt::AlignCenter);
  laText->setTextFormat(Qt::PlainText);
  laText->setWordWrap(true);
  laText->setMinimumWidth(300);
  Lista->setRange(0, 100);
  Lista->setValue(0);
  Lista->setTextVisible(false);

  auto *radek = new QHBoxLayout;
  radek->addWidget(Image);
  radek->addWidget(laText, 1);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(12, 12, 12, 12);
  layout->addLayout(radek);
  layout->addWidget(Lista);
  // Fixed once, from the default text and at least 380 by 110; a longer text set later does not
  // enlarge the window.
  setFixedSize(sizeHint().expandedTo(QSize(380, 110)));
}

void TInformace::Zobraz(const QString &Text, int Procent) {
  laText->setText(Text.isEmpty() ? QString::fromUtf8(kVychoziText) : Text);
  // Values outside the range are clamped, so 140 shows as 100.
  Lista->setValue(qBound(0, Procent, 100));
  if (!isVisible())
    show();
}

void TInformace::Skryj() { hide(); }

// Escape would reject the dialog if the event reached QDialog.
void TInformace::keyPressEvent(QKeyEvent *event) { event->accept(); }
