#include "app/uHlavni.h"
#include "app/uZamekDokumentu.h"

#include "app/fmKomentar.h"
#include "app/uHlavniNabidky.h"
#include "app/uHlavniZprava.h"
#include "app/uNastaveni.h"

#include "app/shell/fmOknoZpravy.h"
#include "app/shell/fmVyberDruhu.h"
#include "app/shell/uInf.h"
#include "app/shell/uPolozky.h"
#include "items/framework/uBalloonInfo.h"
#include "items/framework/uKomentarOkno.h"
#include "storage/document/uRozhraniOken.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

THlavniOkno::THlavniOkno(QWidget *parent)
    : QMainWindow(parent), FMDIArea(new QMdiArea(this)), FOknoZpravy(new TOknoZpravy(this)),
      FParagrafy(new TParagrafy(this)), FInformace(new TInformace(this)), FPolozky(new TPolozky) {
  setObjectName(QStringLiteral("HlavniOkno"));
  setCentralWidget(FMDIArea);
  AktualizujTitulek();

  // The user cannot close the project window; it has no border icons.
  FPolozkyOkno = FMDIArea->addSubWindow(FPolozky, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  FPolozkyOkno->move(0, 0);
  FPolozkyOkno->hide();
  // Closing a window brings back the one active before it, not the next one made.
  FMDIArea->setActivationOrder(QMdiArea::ActivationHistoryOrder);
  // A window becomes maximised when the user or the item-window setting
  // says so, not because the window active before it was: closing the
  // maximised preview would otherwise maximise the item window under it,
  // and with it every item window opened after.
  FMDIArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
  connect(FMDIArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow *Okno) {
    // The window that comes back when the one before it closes takes the
    // focus, where it left it, once the closing is over: maximised or not.
    if (Okno)
      QMetaObject::invokeMethod(
          this,
          [this, okno = QPointer<QMdiSubWindow>(Okno)] {
            if (!okno || FMDIArea->activeSubWindow() != okno || okno->isAncestorOf(QApplication::focusWidget()))
              return;
            if (QWidget *okna = okno->widget()) {
              QWidget *fokus = okna->focusWidget();
              if (fokus && fokus->isEnabled() && fokus->isVisible())
                fokus->setFocus(Qt::ActiveWindowFocusReason);
              else
                okna->nextInFocusChain()->setFocus(Qt::ActiveWindowFocusReason);
            }
          },
          Qt::QueuedConnection);
    if (!Okno || Okno != FPolozkyOkno)
      return;
    // The project window is disabled while an item window is open: it stays
    // behind that window rather than cover it.
    if (!FPolozky->isEnabled())
      if (QMdiSubWindow *polozka = PosledniOknoPolozky()) {
        QMetaObject::invokeMethod(
            this,
            [this, okno = QPointer<QMdiSubWindow>(polozka)] {
              if (okno && okno->isVisible() && FMDIArea->activeSubWindow() == FPolozkyOkno)
                FMDIArea->setActiveSubWindow(okno);
            },
            Qt::QueuedConnection);
        return;
      }
    FPolozky->FormActivate();
  });
  FOknoZpravy->VyberPolozku = [this](int TableId) {
    if (FPolozky->VyberPolozku(TableId) < 0)
      return false;
    if (FMDIArea->activeSubWindow() == FPolozkyOkno && FPolozky->isEnabled()) {
      activateWindow();
      FPolozky->ListBox->setFocus(Qt::OtherFocusReason);
    }
    return true;
  };

  ::OknoZpravy = FOknoZpravy;
  ::Paragrafy = FParagrafy;
  ProjectTreeWindow = FPolozky;
  if (!HlavniOknoPolozek)
    InstallItemWindowHost(this);
  TitleTextWidthPixels = [this](const QString &Text) { return fontMetrics().horizontalAdvance(Text); };
  KomentarOkno = [this](QWidget *Parent, QString &AText, const QString &ATitulek) {
    TKomentar okno(Parent ? Parent : this);
    okno.ZobrazKomentar(AText, ATitulek);
  };
  InstalujVlastnostiProjektu(this);
  VytvorPrikazySouboru();
  VytvorZpravu();
  VytvorNabidky();
}

THlavniOkno::~THlavniOkno() {
  ZrusNabidky();
  FOknoPosudku.reset();
  if (::OknoZpravy == FOknoZpravy)
    ::OknoZpravy = nullptr;
  if (::Paragrafy == FParagrafy)
    ::Paragrafy = nullptr;
  if (ProjectTreeWindow == FPolozky)
    ProjectTreeWindow = nullptr;
  if (HlavniOknoPolozek == this)
    InstallItemWindowHost(nullptr);
  TitleTextWidthPixels = nullptr;
  KomentarOkno = nullptr;
  InstalujVlastnostiProjektu(nullptr);
}

namespace {

QString Titulek(const QString &JmenoSouboru) {
  const QString program = QStringLiteral("Valmira 7.13.7");
  return JmenoSouboru.isEmpty() ? program : program + QStringLiteral(" - ") + JmenoSouboru;
}

} // namespace

void THlavniOkno::AktualizujTitulek() { setWindowTitle(Titulek(JmenoSouboru)); }

void THlavniOkno::changeEvent(QEvent *Event) {
  QMainWindow::changeEvent(Event);
  if (Event->type() != QEvent::WindowTitleChange)
    return;
  // A maximised MDI child adds its own title after ours and, restored, puts
  // back the one ours was when it was maximised: a title from before
  // "Uložit jako" would come back.
  const QString titulek = Titulek(JmenoSouboru);
  if (windowTitle() != titulek && !windowTitle().startsWith(titulek + QStringLiteral(" - [")))
    setWindowTitle(titulek);
}

void THlavniOkno::ZobrazProjekt() {
  if (!FPolozkyOkno->testAttribute(Qt::WA_Resized)) {
    // Its own width at first, as far as the work area has room for it.
    const QSize hint = FPolozkyOkno->sizeHint();
    const QSize area = FMDIArea->viewport()->size();
    FPolozkyOkno->resize(area.isEmpty() ? hint : hint.boundedTo(area).expandedTo(FPolozkyOkno->minimumSizeHint()));
  }
  FPolozkyOkno->show();
  // Activation rebuilds the tree.
  if (FMDIArea->activeSubWindow() == FPolozkyOkno)
    FPolozky->FormActivate();
  else
    FMDIArea->setActiveSubWindow(FPolozkyOkno);
}

QMdiSubWindow *THlavniOkno::PosledniOknoPolozky() const {
  const QList<QMdiSubWindow *> okna = FMDIArea->subWindowList(QMdiArea::ActivationHistoryOrder);
  QMdiSubWindow *textove = nullptr;
  for (auto it = okna.crbegin(); it != okna.crend(); ++it) {
    const auto *form = qobject_cast<TMyForm *>((*it)->widget());
    if (!form || !(*it)->isVisible())
      continue;
    if (form->Tag != 1)
      return *it;
    if (!textove)
      textove = *it;
  }
  return textove;
}

void THlavniOkno::BalloonInfo(const QPoint &At, const QString &Title, const QString &Text, int Delay, int Hide) {
  ::BalloonInfo().Zobraz(Title, Text, Delay, Hide, At);
}
