/*
 * Builds the shell of an item window in the constructor and gives derived classes helpers that
 * extend it with commands, pages and description frames. Commands, the built-in ones included,
 * pass through NovyPrikaz, which ties the key to this window; pages go to PageControl1 in the
 * order of the calls. Once an MDI child holds the window, event connects its activation to
 * FormActivate, which sets the tool bar.
 */
#include "items/framework/uOknoPolozkyOceneni.h"

#include "items/framework/uFormular.h"
#include "storage/helpers/unPomucky.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"

#include <QAction>
#include <QEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

TOknoPolozkyOceneni::TOknoPolozkyOceneni(const QString &Caption, QWidget *parent) : TMyForm(parent) {
  setWindowTitle(Caption);
  resize(640, 480);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  mmMenu = Vytvor<QMenuBar>("mmMenu", this);
  // Keeps the bar inside this window; on macOS a native menu bar would leave it for the one at the
  // top of the screen.
  mmMenu->setNativeMenuBar(false);
  meMoznosti = mmMenu->addMenu(QStringLiteral("Možnosti"));
  // Made before "Náhled" because PridejPrikaz uses it as the insertion point for the window's own
  // commands.
  FOddelovac = meMoznosti->addSeparator();
  FOddelovac->setVisible(false);
  meNahled = NovyPrikaz("meNahled", QStringLiteral("Náhled"), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { Nahled(); });
  meMoznosti->addAction(meNahled);
  meMoznosti->addSeparator();
  meZavrit =
      NovyPrikaz("meZavrit", QStringLiteral("Zavřít okno"), QKeySequence(Qt::Key_Escape), [this] { meZavritClick(); });
  meMoznosti->addAction(meZavrit);
  layout->setMenuBar(mmMenu);

  PageControl1 = Vytvor<TPageControlV>("PageControl1", this);
  tsData = PridejStranku("tsData", Caption);
  tsPopis = PridejStranku("tsPopis", QStringLiteral("Popis položky"));
  PopisPolozky = PridejPopis(tsPopis, "PopisPolozky");
  layout->addWidget(PageControl1);
}

QAction *TOknoPolozkyOceneni::NovyPrikaz(const char *Name, const QString &Text, const QKeySequence &Keys,
                                         std::function<void()> Handler) {
  auto *action = Vytvor<QAction>(Name, Text, this);
  action->setShortcut(Keys);
  action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
  // The widget-scoped shortcut works only for a widget that holds the action, so being in the menu
  // is not enough. With window scope, Esc in two item windows of one main window would be
  // ambiguous.
  addAction(action);
  connect(action, &QAction::triggered, this, Akce(std::move(Handler)));
  return action;
}

QAction *TOknoPolozkyOceneni::PridejPrikaz(const char *Name, const QString &Text, const QKeySequence &Keys,
                                           std::function<void()> Handler) {
  QAction *action = NovyPrikaz(Name, Text, Keys, std::move(Handler));
  // Inserting before the separator keeps the order of the calls: adding A and then B gives A, B,
  // separator, "Náhled".
  meMoznosti->insertAction(FOddelovac, action);
  FOddelovac->setVisible(true);
  return action;
}

QWidget *TOknoPolozkyOceneni::PridejStranku(const char *Name, const QString &Title) {
  auto *page = Vytvor<QWidget>(Name);
  PageControl1->addTab(page, Title);
  return page;
}

TPopis *TOknoPolozkyOceneni::PridejPopis(QWidget *Page, const char *FrameName) {
  return Vypln(Page, Vytvor<TPopis>(FrameName));
}

void TOknoPolozkyOceneni::PripravPopis(int Kind) {
  PopisPolozky->idObjektu = Kind;
  VlozAutomaticky(Kind, PopisPolozky->edPopis);
  InitDescriptionEditor(*PopisPolozky->edPopis);
}

void TOknoPolozkyOceneni::FormActivate() {
  // Without a main tool bar, only functions 4 and 12 are asked for.
  const TToolFunctions common = MainToolbar ? MainToolbar->AlwaysAvailable : TToolFunctions(0);
  ShowToolbarFunctions(TToolFunctions(common | ToolFunctions({4, 12})), true);
}

void TOknoPolozkyOceneni::meZavritClick() {
  // The photo preview of the offers import, which this key closes first when
  // it is the active window, does not exist in this program.
  ZavritOkno();
}

bool TOknoPolozkyOceneni::event(QEvent *Event) {
  // ParentChange arrives after the new parent is set, so parentWidget() is already the MDI child.
  // The unique connection stops a repeated event from running FormActivate twice per activation.
  if (Event->type() == QEvent::ParentChange)
    if (auto *child = qobject_cast<QMdiSubWindow *>(parentWidget()))
      connect(child, &QMdiSubWindow::aboutToActivate, this, &TOknoPolozkyOceneni::FormActivate, Qt::UniqueConnection);
  return TMyForm::event(Event);
}
