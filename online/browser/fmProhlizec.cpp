/*
 * Builds a browser window around a web view and turns the view's signals into a busy flag and a
 * page state that waiting code can follow. Each change passes through Nastav, which stores both
 * values, refreshes the buttons and then emits StavZmenen. Windows enter a shared list at the end
 * of construction and leave it once, in Odhlas, at an accepted close or at destruction, whichever
 * comes first.
 */
#include "online/browser/fmProhlizec.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolBar>
#include <QWebEngineHistory>
#include <QWebEngineView>

namespace {

// A static inside the function is built at first use, so the list exists before the first window
// is added.
QList<TProhlizec *> &SeznamOken() {
  static QList<TProhlizec *> okna;
  return okna;
}

const QString kProhlizec = QStringLiteral("Prohlížeč");

// A page that opens a new window gets a browser window of the program, so
// the readers and the manager know it too.
class TWebView : public QWebEngineView {
public:
  using QWebEngineView::QWebEngineView;

protected:
  // The engine loads the requested page into the view returned here, so no Navigate is needed.
  QWebEngineView *createWindow(QWebEnginePage::WebWindowType) override {
    auto *okno = new TProhlizec;
    okno->show();
    return okno->wbProhlizec;
  }
};

} // namespace

TProhlizec::TProhlizec(QWidget *Parent) : TWebBrowser2(Parent) {
  // Closing deletes the window, so it must be created with new, and code that keeps it across
  // events needs a QPointer.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(kProhlizec);
  resize(1000, 720);
  wbProhlizec = new TWebView(this);
  setCentralWidget(wbProhlizec);

  auto *lista = addToolBar(kProhlizec);
  lista->setMovable(false);
  meZpet = lista->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Zpět"));
  meVpred = lista->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Vpřed"));
  meObnovit = lista->addAction(style()->standardIcon(QStyle::SP_BrowserReload), QStringLiteral("Obnovit"));
  meZastavit = lista->addAction(style()->standardIcon(QStyle::SP_BrowserStop), QStringLiteral("Zastavit"));
  meZpet->setShortcut(QKeySequence::Back);
  meVpred->setShortcut(QKeySequence::Forward);
  meObnovit->setShortcut(QKeySequence::Refresh);
  meZastavit->setShortcut(Qt::Key_Escape);
  lista->addWidget(new QLabel(QStringLiteral(" Adresa: "), lista));
  edAdresa = new QLineEdit(lista);
  edAdresa->setClearButtonEnabled(true);
  lista->addWidget(edAdresa);
  meZpet->setEnabled(false);
  meVpred->setEnabled(false);
  meZastavit->setEnabled(false);

  connect(meZpet, &QAction::triggered, wbProhlizec, &QWebEngineView::back);
  connect(meVpred, &QAction::triggered, wbProhlizec, &QWebEngineView::forward);
  connect(meObnovit, &QAction::triggered, wbProhlizec, &QWebEngineView::reload);
  connect(meZastavit, &QAction::triggered, this, &TProhlizec::Stop);
  // A blank address is ignored; others go through Navigate, so the window counts as busy before
  // the engine answers.
  connect(edAdresa, &QLineEdit::returnPressed, this, [this] {
    if (!edAdresa->text().trimmed().isEmpty())
      Navigate(edAdresa->text().trimmed());
  });

  connect(wbProhlizec, &QWebEngineView::loadStarted, this, [this] { Nastav(true, rsLoading); });
  // Progress arriving after the load has ended must not set the window busy again, hence the FBusy
  // test. Progress 0 leaves the state at rsLoading.
  connect(wbProhlizec, &QWebEngineView::loadProgress, this, [this](int Procent) {
    if (FBusy && Procent > 0)
      Nastav(true, rsInteractive);
  });
  // The signal's success flag is not taken, so a failed load also ends as rsComplete. The state is
  // set before DocumentComplete, so listeners find the window no longer busy.
  connect(wbProhlizec, &QWebEngineView::loadFinished, this, [this] {
    Nastav(false, rsComplete);
    Q_EMIT DocumentComplete(this, LocationURL());
  });
  connect(wbProhlizec, &QWebEngineView::urlChanged, this, [this](const QUrl &Url) {
    edAdresa->setText(Url.toString());
    Q_EMIT NavigateComplete2(this, Url.toString());
  });
  connect(wbProhlizec, &QWebEngineView::titleChanged, this, [this](const QString &Titulek) {
    setWindowTitle(Titulek.isEmpty() ? kProhlizec : Titulek);
    Q_EMIT TitleChange(Titulek);
  });
  // Last, so that only a fully built window is listed.
  SeznamOken().append(this);
}

TProhlizec::~TProhlizec() {
  // Covers a window deleted without being closed; after a close it does nothing.
  Odhlas();
  // The page goes before the rest, so that nothing it sends meets a window half gone.
  wbProhlizec->disconnect(this);
  delete wbProhlizec;
  wbProhlizec = nullptr;
}

// Returns a copy, so windows leaving the list do not disturb a caller's loop.
QList<TProhlizec *> TProhlizec::Okna() { return SeznamOken(); }

QString TProhlizec::LocationURL() const { return wbProhlizec->url().toString(); }

QString TProhlizec::LocationName() const { return wbProhlizec->title(); }

void TProhlizec::Navigate(const QString &AURL) {
  // Busy at once: a wait that starts now must not take the page before.
  Nastav(true, rsLoading);
  edAdresa->setText(AURL);
  wbProhlizec->load(QUrl::fromUserInput(AURL));
}

void TProhlizec::Stop() { wbProhlizec->stop(); }

// Goes through close(), so closeEvent and the deletion on close both take effect.
void TProhlizec::Quit() { close(); }

void TProhlizec::Nastav(bool ABusy, TStav AStav) {
  // Both values are stored before the signal, because the waits read them from within it.
  FBusy = ABusy;
  FStav = AStav;
  meZastavit->setEnabled(ABusy);
  meZpet->setEnabled(wbProhlizec->history()->canGoBack());
  meVpred->setEnabled(wbProhlizec->history()->canGoForward());
  Q_EMIT StavZmenen();
}

void TProhlizec::closeEvent(QCloseEvent *Event) {
  TWebBrowser2::closeEvent(Event);
  // A refused close leaves the window listed and usable.
  if (Event->isAccepted())
    Odhlas();
}

void TProhlizec::Odhlas() {
  if (FZavreno)
    return;
  // Set before OnQuit is emitted: a listener that asks finds the window closed and off the list,
  // and a second call returns at once.
  FZavreno = true;
  SeznamOken().removeOne(this);
  Q_EMIT OnQuit();
}
