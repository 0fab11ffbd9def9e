/*
 * Builds the splash and the start chooser in code and keeps each in the middle of its parent
 * window. The splash places its labels at fixed coordinates, fades in through a blocking loop and
 * opens the web address it shows when that is clicked. The chooser does no document work itself:
 * its buttons hide it and then call the main window's commands. It also hides when a document gets
 * opened another way or when another window becomes active.
 */
#include "app/uLogo.h"

#include "app/uHlavni.h"
#include "app/uVyrobce.h"
#include "ui/controls/uRichEditEx.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QStyle>
#include <QThread>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// 10636811 as 00BBGGRR.
const QString kBarvaTextu = QStringLiteral("color: #0B4EA2; background: transparent;");

QLabel *Napis(const QString &Text, QWidget *Parent, int Pixely, bool Tucne) {
  auto *l = new QLabel(Text, Parent);
  QFont f(QStringLiteral("Tahoma"));
  f.setPixelSize(Pixely);
  f.setBold(Tucne);
  f.setStyleStrategy(QFont::PreferAntialias);
  l->setFont(f);
  l->setStyleSheet(kBarvaTextu);
  return l;
}

} // namespace

// Children are placed by absolute coordinates, which holds because the size is fixed at 420 by
// 300; a change of the size means moving them by hand.
TLogo::TLogo(QWidget *Parent) : QWidget(Parent, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("Logo"));
  setFixedSize(420, 300);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::black);
  setPalette(p);
  auto *obrazek = new QLabel(this);
  obrazek->setPixmap(QIcon(QStringLiteral(":/valmira/valmira_256.png")).pixmap(150, 150));
  obrazek->setGeometry(250, 110, 160, 160);
  obrazek->setAlignment(Qt::AlignCenter);
  laValmira = Napis(QStringLiteral("Valmira 7"), this, 53, true);
  laValmira->setObjectName(QStringLiteral("laValmira"));
  laValmira->move(20, 20);
  Napis(QStringLiteral("oceňování"), this, 24, false)->move(24, 100);
  Napis(QStringLiteral("nemovitostí"), this, 24, false)->move(24, 130);
  // The label's text is also the address a click opens, since eventFilter reads it back; it must
  // stay a bare address.
  stValmira = Napis(UdajeVyrobce().Web, this, 14, false);
  stValmira->setObjectName(QStringLiteral("stValmira"));
  QFont f = stValmira->font();
  f.setUnderline(true);
  stValmira->setFont(f);
  stValmira->setCursor(Qt::PointingHandCursor);
  stValmira->move(24, 200);
  // A QLabel has no clicked signal, so the mouse release is caught by the filter.
  stValmira->installEventFilter(this);
  auto *verze = Napis(QStringLiteral("verze ") + QCoreApplication::applicationVersion(), this, 11, false);
  // A new label has a default size, so it is fitted to its text before its width and height are
  // used to place it 8 and 6 pixels from the lower right corner.
  verze->adjustSize();
  verze->move(width() - verze->width() - 8, height() - verze->height() - 6);
  if (Parent)
    move(Parent->geometry().center() - rect().center());
}

bool TLogo::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == stValmira && Event->type() == QEvent::MouseButtonRelease) {
    const QString adresa = stValmira->text();
    // The test for "http" covers "https" too; an address without a scheme gets one, as the browser
    // would otherwise have no protocol to go by.
    OpenLinkInBrowser(adresa.startsWith(QLatin1String("http")) ? adresa : QStringLiteral("http://") + adresa);
    return true;
  }
  return QWidget::eventFilter(Watched, Event);
}

// Blocks the caller for fifty steps, alfa 0 to 245, each with at least a millisecond of sleep. No
// event loop runs meanwhile, so repaint() draws at once where update() would only queue. The steps
// end at 245/255, about 0.96, hence the final setWindowOpacity(1).
void TLogo::Rozsvit() {
  setWindowOpacity(0);
  show();
  for (int alfa = 0; alfa < 250; alfa += 5) {
    setWindowOpacity(alfa / 255.0);
    repaint();
    QThread::msleep(1);
  }
  setWindowOpacity(1);
}

TRozcestnik::TRozcestnik(THlavniOkno *Hlavni) : QDialog(Hlavni) {
  setObjectName(QStringLiteral("Rozcestnik"));
  setWindowTitle(QStringLiteral("Vyberte akci..."));
  setMinimumHeight(70);
  tbRozcestnik = new QToolBar(this);
  tbRozcestnik->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  tbRozcestnik->setIconSize(QSize(24, 24));
  // The tool bar owns each button; the returned pointer is kept for the connections and for the
  // width sum in showEvent.
  const auto tlacitko = [this](const char *Jmeno, const char *Titulek, const char *Napoveda,
                               QStyle::StandardPixmap Ikona) {
    auto *b = new QToolButton(tbRozcestnik);
    b->setObjectName(QString::fromLatin1(Jmeno));
    b->setText(QString::fromUtf8(Titulek));
    b->setToolTip(QString::fromUtf8(Napoveda));
    b->setIcon(style()->standardIcon(Ikona));
    b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    b->setMinimumHeight(52);
    b->setMinimumWidth(72);
    tbRozcestnik->addWidget(b);
    return b;
  };
  tbNovy = tlacitko("tbNovy", "   Nový   ", "Založit nový projekt posudku", QStyle::SP_FileIcon);
  tbOtevrit = tlacitko("tbOtevrit", "Otevřít", "Otevřít projekt posudku z disku", QStyle::SP_DialogOpenButton);
  tbSablona = tlacitko("tbSablona", "Otevřít šablonu", "Otevřít šablonu projektu posudku z disku",
                       QStyle::SP_FileDialogContentsView);
  auto *historie = new QMenu(tbOtevrit);
  // Filled anew each time it opens, so it reflects the history at that moment.
  connect(historie, &QMenu::aboutToShow, this, [Hlavni, historie] { Hlavni->NaplnHistorii(historie); });
  connect(historie, &QMenu::triggered, this, [this] { hide(); });
  tbOtevrit->setMenu(historie);
  // The arrow opens the history, while the rest of the button still sends clicked for the ordinary
  // open command.
  tbOtevrit->setPopupMode(QToolButton::MenuButtonPopup);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(tbRozcestnik);
  connect(tbNovy, &QToolButton::clicked, this, [this, Hlavni] {
    // Hidden first, so the chooser does not stand over a dialog the command may show. The other
    // two buttons keep the same order.
    hide();
    Hlavni->meNovyClick();
  });
  connect(tbOtevrit, &QToolButton::clicked, this, [this, Hlavni] {
    hide();
    Hlavni->meOtevritClick();
  });
  connect(tbSablona, &QToolButton::clicked, this, [this, Hlavni] {
    hide();
    Hlavni->meOtevritSablonuClick();
  });
  // A document opened through the main window's own commands takes its
  // place: the chooser would stay over it.
  connect(Hlavni, &THlavniOkno::FunkcePovoleny, this, [this](bool Povoleny) {
    if (Povoleny)
      hide();
  });
}

// Sizes the dialog when it is shown, as the size hints depend on style and font. Hints of 72, 80
// and 110 pixels give 262 + 12 = 274, raised to the minimum width if that is larger. The move
// comes after the resize because it centres by the final rect().
void TRozcestnik::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  tbRozcestnik->adjustSize();
  int sirka = 0;
  for (QToolButton *b : {tbNovy, tbOtevrit, tbSablona})
    sirka += b->sizeHint().width();
  resize(std::max(sirka + 12, minimumWidth()), std::max(tbRozcestnik->sizeHint().height(), minimumHeight()));
  if (parentWidget())
    move(parentWidget()->geometry().center() - rect().center());
}

void TRozcestnik::changeEvent(QEvent *Event) {
  QDialog::changeEvent(Event);
  // Opening the history popup can also take the activation away; without the popup test the
  // chooser would vanish under its own menu.
  if (Event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible() &&
      !QApplication::activePopupWidget())
    hide();
}
