/*
 * Collects messages in one flat list, in which group headings are entries of type tzTitulek, and
 * shows them as a tree with the newest group on top. Adding and clearing change only the list; the
 * tree follows when AktualizujZpravy drops headings without messages and rebuilds the rows. A
 * message row carries its index in the list, through which the menu commands find the message
 * again. ZobrazZpravy refreshes the tree and closes the current group, so that a later message
 * opens a new one.
 */
#include "app/shell/fmOknoZpravy.h"

#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTreeWidget>

#include <algorithm>

namespace {

constexpr int kKrokPole = 32;
// Holds a row's index in FZpravy. Headings carry no such data, which is how VybranaZprava tells
// them from messages.
constexpr int kIndexRole = Qt::UserRole;

QIcon IkonaZpravy(TTypZpravy Typ) {
  QStyle *style = QApplication::style();
  switch (Typ) {
  case tzInformace:
    return style->standardIcon(QStyle::SP_MessageBoxInformation);
  case tzVarovani:
    return style->standardIcon(QStyle::SP_MessageBoxWarning);
  case tzChyba:
    return style->standardIcon(QStyle::SP_MessageBoxCritical);
  default:
    return QIcon();
  }
}

QTreeWidgetItem *NovaSkupina(QTreeWidget *Seznam, const QString &Nadpis) {
  auto *skupina = new QTreeWidgetItem(QStringList(Nadpis));
  // A heading is no message: it cannot be selected.
  skupina->setFlags(Qt::ItemIsEnabled);
  QFont font = Seznam->font();
  font.setBold(true);
  skupina->setFont(0, font);
  skupina->setForeground(0, QColor(0, 51, 153));
  Seznam->insertTopLevelItem(0, skupina);
  return skupina;
}

} // namespace

TOknoZpravy::TOknoZpravy(QWidget *parent)
    : QMainWindow(parent, Qt::Tool), lvZpravy(new QTreeWidget(this)), sbStatusBar(new QStatusBar(this)) {
  setObjectName(QStringLiteral("OknoZpravy"));
  setWindowTitle(QStringLiteral("Zprávy"));
  setMinimumSize(600, 250);
  resize(720, 300);

  lvZpravy->setObjectName(QStringLiteral("lvZpravy"));
  lvZpravy->setHeaderHidden(true);
  lvZpravy->setColumnCount(1);
  lvZpravy->header()->setStretchLastSection(true);
  lvZpravy->setRootIsDecorated(false);
  lvZpravy->setItemsExpandable(false);
  lvZpravy->setSelectionBehavior(QAbstractItemView::SelectRows);
  lvZpravy->setSelectionMode(QAbstractItemView::SingleSelection);
  lvZpravy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  lvZpravy->setIconSize(QSize(16, 16));
  setCentralWidget(lvZpravy);
  setStatusBar(sbStatusBar);

  QMenu *akce = menuBar()->addMenu(QStringLiteral("Akce"));
  meVybratPolozku = akce->addAction(QStringLiteral("Vybrat položku"));
  meVybratPolozku->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  akce->addSeparator();
  meOdstranitZpravu = akce->addAction(QStringLiteral("Odstranit zprávu"));
  meOdstranitZpravu->setShortcut(QKeySequence(Qt::Key_Delete));
  akce->addSeparator();
  meOdstranitVsechny = akce->addAction(QStringLiteral("Odstranit všechny zprávy"));
  meOdstranitVsechny->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
  connect(meVybratPolozku, &QAction::triggered, this, [this] { meVybratPolozkuClick(); });
  connect(meOdstranitZpravu, &QAction::triggered, this, [this] { meOdstranitZpravuClick(); });
  connect(meOdstranitVsechny, &QAction::triggered, this, [this] { meOdstranitVsechnyClick(); });
  connect(lvZpravy, &QTreeWidget::itemDoubleClicked, this, [this] { meVybratPolozkuClick(); });

  OdstranZpravy();
}

int TOknoZpravy::PridejZpravu(int idPolozky, const QString &zprava, TTypZpravy typ) {
  // A finding made after the run of the last heading ended is no finding of
  // that run: it opens a group of its own moment.
  if (FSkupinaUzavrena && typ != tzTitulek)
    PridejZpravu(-1, NowAsText(), tzTitulek);
  FSkupinaUzavrena = false;
  // This is only a counter, FZpravy grows by itself: the 33rd entry finds 32 <= 32 and raises it
  // to 64. Removing single messages does not lower it.
  if (FKapacita <= PocetZprav())
    FKapacita += kKrokPole;
  FZpravy.append({idPolozky, zprava, typ});
  return PocetZprav() - 1;
}

void TOknoZpravy::OdstranZpravy() {
  FZpravy.clear();
  FKapacita = kKrokPole;
  FSkupinaUzavrena = false;
}

void TOknoZpravy::AktualizujZpravy() {
  while (!FZpravy.isEmpty() && FZpravy.last().Typ == tzTitulek)
    FZpravy.removeLast();
  // Of several headings in a row only the last stays. Going backwards, a removal shifts only
  // entries already checked. Later messages move down, so an index returned by PridejZpravu may no
  // longer fit after a refresh.
  for (qsizetype i = FZpravy.size() - 2; i >= 0; --i)
    if (FZpravy[i].Typ == tzTitulek && FZpravy[i + 1].Typ == tzTitulek)
      FZpravy.removeAt(i);

  lvZpravy->setUpdatesEnabled(false);
  lvZpravy->clear();
  QTreeWidgetItem *skupina = nullptr;
  // Messages before any heading belong to the moment of this refresh.
  if (!FZpravy.isEmpty() && FZpravy.first().Typ != tzTitulek)
    skupina = NovaSkupina(lvZpravy, NowAsText());
  for (int i = 0; i < PocetZprav(); ++i) {
    const TZprava &z = FZpravy[i];
    if (z.Typ == tzTitulek) {
      skupina = NovaSkupina(lvZpravy, z.Zprava);
      continue;
    }
    auto *radek = new QTreeWidgetItem(skupina, QStringList(z.Zprava));
    radek->setData(0, kIndexRole, i);
    radek->setIcon(0, IkonaZpravy(z.Typ));
  }
  // New items start collapsed and the user cannot open them, as setItemsExpandable is off.
  lvZpravy->expandAll();
  lvZpravy->setUpdatesEnabled(true);
}

void TOknoZpravy::ZobrazZpravy(int indexZpravy) {
  AktualizujZpravy();
  // Runs end by showing their findings; what comes later belongs to no run shown.
  FSkupinaUzavrena = !FZpravy.isEmpty();
  // A negative index always brings the window up; otherwise there must be entries after that
  // index. With 5 entries left by the refresh, 3 passes (4 < 5) and 4 does not.
  if (indexZpravy < 0 || indexZpravy + 1 < PocetZprav())
    PrenesDopredu();
}

// For example, a 720 x 300 window with a frame of 8, 31, 8, 8 takes 736 x 339. On a 1920 x 1080
// screen with the work area at (0, 100), 1920 x 900, the frame starts at y = 999 - 339 + 1 = 661
// and the client area comes out at (8, 692), again 720 x 300.
QRect PolohaOknaZprav(const QRect &WorkArea, const QRect &Screen, const QSize &Size, const QMargins &Frame) {
  const QSize ramec(Frame.left() + Frame.right(), Frame.top() + Frame.bottom());
  // Cutting the size to the screen also keeps the upper bounds of the clamps below from falling
  // under the lower ones, which std::clamp does not allow.
  const int w = std::min(Size.width() + ramec.width(), Screen.width());
  const int h = std::min(Size.height() + ramec.height(), Screen.height());
  // At the bottom of the work area, never above its top (the menu and the tool
  // bar stay in view), and on the screen whatever the main window's place.
  const int x = std::clamp(WorkArea.left(), Screen.left(), Screen.right() - w + 1);
  const int y = std::clamp(std::max(WorkArea.bottom() - h + 1, WorkArea.top()), Screen.top(), Screen.bottom() - h + 1);
  return QRect(x, y, w, h).marginsRemoved(Frame);
}

void TOknoZpravy::PrenesDopredu() {
  // While the main window's central widget is not visible there is no place to compute; FUmisteno
  // then stays false and the next call tries again.
  if (!FUmisteno) {
    auto *hlavni = qobject_cast<QMainWindow *>(parentWidget());
    const QWidget *plocha = hlavni ? hlavni->centralWidget() : nullptr;
    if (plocha && plocha->isVisible() && hlavni->screen()) {
      // Its own frame is not known before it shows; the main window's frame
      // is the one the window system gives it.
      const QRect okno = hlavni->geometry();
      const QRect ramec = hlavni->frameGeometry();
      const QMargins okraje(okno.left() - ramec.left(), okno.top() - ramec.top(), ramec.right() - okno.right(),
                            ramec.bottom() - okno.bottom());
      setGeometry(PolohaOknaZprav(QRect(plocha->mapToGlobal(QPoint(0, 0)), plocha->size()),
                                  hlavni->screen()->availableGeometry(), size(), okraje));
      FUmisteno = true;
    }
  }
  show();
  raise();
  activateWindow();
}

int TOknoZpravy::VybranaZprava() const {
  const QTreeWidgetItem *radek = lvZpravy->currentItem();
  // The current row need not be selected, and a heading has no index.
  if (!radek || !radek->isSelected() || !radek->data(0, kIndexRole).isValid())
    return -1;
  const int index = radek->data(0, kIndexRole).toInt();
  // OdstranZpravy leaves the old rows in the tree until the next refresh, so an index may lie past
  // the end.
  return index < PocetZprav() ? index : -1;
}

void TOknoZpravy::meVybratPolozkuClick() {
  const int index = VybranaZprava();
  if (index >= 0 && VyberPolozku)
    VyberPolozku(FZpravy[index].IDPolozky);
}

void TOknoZpravy::meOdstranitZpravuClick() {
  if (ShowMessageDlgDefBtn(QStringLiteral("Opravdu chcete odstranit vybranou zprávu ?"), mtConfirmation,
                           MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  const int index = VybranaZprava();
  if (index < 0)
    return;
  FZpravy.removeAt(index);
  // The refresh also drops the heading when its last message is gone.
  AktualizujZpravy();
}

void TOknoZpravy::meOdstranitVsechnyClick() {
  if (ShowMessageDlgDefBtn(QStringLiteral("Opravdu chcete odstranit všechny zprávy ?"), mtConfirmation,
                           MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    return;
  OdstranZpravy();
  AktualizujZpravy();
}

void TOknoZpravy::keyPressEvent(QKeyEvent *event) {
  // Unlike QDialog, QMainWindow does not close on Escape by itself.
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}
