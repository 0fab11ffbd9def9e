#include "app/unQtUserInterface.h"

#include "app/shell/uInf.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QThread>

#include <algorithm>
#include <functional>

namespace {

struct TButtonInfo {
  TMsgDlgBtn Button;
  const char *Text;
  QMessageBox::ButtonRole Role;
};

// In the order the boxes show them.
constexpr TButtonInfo kButtons[] = {
    {mbYes, "&Ano", QMessageBox::YesRole},
    {mbNo, "&Ne", QMessageBox::NoRole},
    {mbOK, "OK", QMessageBox::AcceptRole},
    {mbCancel, "Storno", QMessageBox::RejectRole},
    {mbAbort, "&Přerušit", QMessageBox::RejectRole},
    {mbRetry, "&Opakovat", QMessageBox::AcceptRole},
    {mbIgnore, "&Ignorovat", QMessageBox::AcceptRole},
    {mbAll, "&Vše", QMessageBox::AcceptRole},
    {mbNoToAll, "N&e všem", QMessageBox::NoRole},
    {mbYesToAll, "A&no všem", QMessageBox::YesRole},
    {mbHelp, "&Nápověda", QMessageBox::HelpRole},
    {mbClose, "&Zavřít", QMessageBox::RejectRole},
};

QMessageBox::Icon IconOf(TMsgDlgType type) {
  switch (type) {
  case mtWarning:
    return QMessageBox::Warning;
  case mtError:
    return QMessageBox::Critical;
  case mtInformation:
    return QMessageBox::Information;
  case mtConfirmation:
    return QMessageBox::Question;
  case mtCustom:
    break;
  }
  return QMessageBox::NoIcon;
}

} // namespace

QString DefaultCaption(TMsgDlgType type) {
  switch (type) {
  case mtWarning:
    return QStringLiteral("Varování");
  case mtError:
    return QStringLiteral("Chyba");
  case mtInformation:
    return QStringLiteral("Informace");
  case mtConfirmation:
    return QStringLiteral("Potvrzení");
  case mtCustom:
    break;
  }
  return QStringLiteral("Valmira");
}

QString MessageBoxText(const QString &text) {
  qsizetype start = 0;
  while (start < text.size() && (text[start] == QLatin1Char('\r') || text[start] == QLatin1Char('\n')))
    ++start;
  return text.mid(start);
}

namespace {

// A message of more lines than this (the installation check lists every file
// it misses) scrolls in a box of its own instead of outgrowing the screen.
constexpr int kMaxMessageLines = 25;

struct TMadeButton {
  QAbstractButton *Button;
  TMsgDlgBtn Id;
};

// Adds the buttons in the boxes' order; Add makes one from its text and role.
template <class Add>
QList<TMadeButton> AddButtons(TMsgDlgButtons buttons, int defaultButton, Add add,
                              const std::function<void(QPushButton *)> &setDefault,
                              const std::function<void(QPushButton *)> &setEscape) {
  if (buttons == 0)
    buttons = MsgButtons({mbOK});
  QList<TMadeButton> made;
  for (const TButtonInfo &info : kButtons) {
    if (!(buttons & MsgButtons({info.Button})))
      continue;
    QPushButton *b = add(QString::fromUtf8(info.Text), info.Role);
    made.append({b, info.Button});
    if (info.Button == defaultButton)
      setDefault(b);
    if (info.Button == mbCancel || info.Button == mbClose ||
        (info.Button == mbOK && !(buttons & MsgButtons({mbCancel}))))
      setEscape(b);
  }
  return made;
}

int ResultOf(const QList<TMadeButton> &made, const QAbstractButton *clicked, TMsgDlgButtons buttons) {
  for (const TMadeButton &m : made)
    if (clicked == m.Button)
      return ModalResultOf(m.Id);
  return buttons & MsgButtons({mbCancel}) ? mrCancel : mrNone;
}

// The long message: its text scrolls above the buttons.
int LongMessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                   int defaultButton) {
  QDialog dialog(QApplication::activeWindow());
  dialog.setWindowTitle(caption);
  auto *layout = new QVBoxLayout(&dialog);
  auto *top = new QHBoxLayout;
  layout->addLayout(top);
  const QMessageBox::Icon icon = IconOf(type);
  if (icon != QMessageBox::NoIcon) {
    const QStyle::StandardPixmap pixmap = icon == QMessageBox::Critical   ? QStyle::SP_MessageBoxCritical
                                          : icon == QMessageBox::Warning  ? QStyle::SP_MessageBoxWarning
                                          : icon == QMessageBox::Question ? QStyle::SP_MessageBoxQuestion
                                                                          : QStyle::SP_MessageBoxInformation;
    const int size = dialog.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &dialog);
    auto *picture = new QLabel(&dialog);
    picture->setPixmap(dialog.style()->standardIcon(pixmap, nullptr, &dialog).pixmap(size, size));
    picture->setAlignment(Qt::AlignTop);
    top->addWidget(picture);
  }
  auto *view = new QPlainTextEdit(&dialog);
  view->setReadOnly(true);
  view->setPlainText(
      QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n')));
  // As wide as its longest line, up to a width that fits a screen.
  int widest = 0;
  for (const QString &line : view->toPlainText().split(QLatin1Char('\n')))
    widest = std::max(widest, view->fontMetrics().horizontalAdvance(line));
  view->setMinimumSize(std::clamp(widest + 60, 420, 900), 320);
  view->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  top->addWidget(view);
  auto *box = new QDialogButtonBox(&dialog);
  layout->addWidget(box);
  QPushButton *escape = nullptr;
  const QList<TMadeButton> made = AddButtons(
      buttons, defaultButton,
      [box](const QString &label, QMessageBox::ButtonRole role) {
        return box->addButton(label, QDialogButtonBox::ButtonRole(role));
      },
      [](QPushButton *b) { b->setDefault(true); }, [&escape](QPushButton *b) { escape = b; });
  QAbstractButton *clicked = nullptr;
  QObject::connect(box, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton *b) {
    clicked = b;
    dialog.accept();
  });
  if (dialog.exec() != QDialog::Accepted && escape)
    clicked = escape;
  return ResultOf(made, clicked, buttons);
}

} // namespace

int TQtUserInterface::MessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                                 int defaultButton) {
  const QString shown = MessageBoxText(text);
  const QString title = caption.isEmpty() ? DefaultCaption(type) : caption;
  // A busy cursor must not hide the arrow over a question.
  const bool busy = FBusy;
  if (busy)
    QApplication::restoreOverrideCursor();
  int result;
  if (shown.count(QRegularExpression(QStringLiteral("\\r\\n?|\\n"))) >= kMaxMessageLines) {
    result = LongMessageBox(shown, title, type, buttons, defaultButton);
  } else {
    QMessageBox box(IconOf(type), title, QString(), QMessageBox::NoButton, QApplication::activeWindow());
    // Names from documents, pages and servers are shown as they are, never as
    // markup with links.
    box.setTextFormat(Qt::PlainText);
    box.setText(shown);
    const QList<TMadeButton> made = AddButtons(
        buttons, defaultButton,
        [&box](const QString &label, QMessageBox::ButtonRole role) { return box.addButton(label, role); },
        [&box](QPushButton *b) { box.setDefaultButton(b); }, [&box](QPushButton *b) { box.setEscapeButton(b); });
    box.exec();
    result = ResultOf(made, box.clickedButton(), buttons);
  }
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  return result;
}

namespace {
bool gWarningBeep = true;
}

void (*SystemBeep)() = &QApplication::beep;

void SetWarningBeep(bool On) { gWarningBeep = On; }
bool WarningBeep() { return gWarningBeep; }

void TQtUserInterface::ErrorSound() {
  if (gWarningBeep)
    SystemBeep();
}

void TQtUserInterface::SetCursor(TCursor cursor) {
  // Only the GUI thread may touch the cursor; others hand it over.
  if (QThread::currentThread() != qApp->thread()) {
    QMetaObject::invokeMethod(
        qApp, [this, cursor] { SetCursor(cursor); }, Qt::QueuedConnection);
    return;
  }
  const bool busy = cursor == crHourGlass;
  if (busy == FBusy)
    return;
  FBusy = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void TQtUserInterface::Progress(int position, int max, const QString &text) {
  if (FInformace) {
    if (max <= 0)
      FInformace->Skryj();
    else
      FInformace->Zobraz(text, int(qint64(position) * 100 / max));
  }
  // Lets the windows repaint during long work on the GUI thread.
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

int TQtUserInterface::ScreenPixelsPerInch() {
  const QScreen *screen = QGuiApplication::primaryScreen();
  return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

bool TQtUserInterface::ReadClipboard(const QString &mimeType, QByteArray &data) {
  const QMimeData *mime = QGuiApplication::clipboard()->mimeData();
  if (!mime || !mime->hasFormat(mimeType))
    return false;
  data = mime->data(mimeType);
  return true;
}

void TQtUserInterface::WriteClipboard(const QString &mimeType, const QByteArray &data) {
  QClipboard *clipboard = QGuiApplication::clipboard();
  auto *mime = new QMimeData;
  // The clipboard is not emptied first: what other programs put there stays.
  if (const QMimeData *old = clipboard->mimeData())
    for (const QString &format : old->formats())
      mime->setData(format, old->data(format));
  mime->setData(mimeType, data);
  clipboard->setMimeData(mime);
}
