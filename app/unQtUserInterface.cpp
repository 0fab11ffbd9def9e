#include "app/unQtUserInterface.h"

#include "items/framework/uInf.h"

#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QThread>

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

int TQtUserInterface::MessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                                 int defaultButton) {
  QMessageBox box(IconOf(type), caption.isEmpty() ? DefaultCaption(type) : caption, MessageBoxText(text),
                  QMessageBox::NoButton, QApplication::activeWindow());
  if (buttons == 0)
    buttons = MsgButtons({mbOK});
  QList<QPair<QAbstractButton *, TMsgDlgBtn>> made;
  for (const TButtonInfo &info : kButtons) {
    if (!(buttons & MsgButtons({info.Button})))
      continue;
    QPushButton *b = box.addButton(QString::fromUtf8(info.Text), info.Role);
    made.append({b, info.Button});
    if (info.Button == defaultButton)
      box.setDefaultButton(b);
    if (info.Button == mbCancel || info.Button == mbClose ||
        (info.Button == mbOK && !(buttons & MsgButtons({mbCancel}))))
      box.setEscapeButton(b);
  }
  // A busy cursor must not hide the arrow over a question.
  const bool busy = FBusy;
  if (busy)
    QApplication::restoreOverrideCursor();
  box.exec();
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  for (const auto &[button, id] : made)
    if (box.clickedButton() == button)
      return ModalResultOf(id);
  return buttons & MsgButtons({mbCancel}) ? mrCancel : mrNone;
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
