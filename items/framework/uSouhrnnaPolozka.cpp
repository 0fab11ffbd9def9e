/*
 * Builds the shell that several item windows share: a menu for preview and closing, a tab page
 * left empty for the derived window's controls, and a page with the description frame. A derived
 * window fills tsData and calls PripravPopis with its item kind. Once the window is put into an
 * MDI child, event ties that child's activation to FormActivate, which asks for the tool buttons.
 */
#include "items/framework/uSouhrnnaPolozka.h"

#include "storage/helpers/unRozvrzeni.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/helpers/unRozvrzeniWidgets.h"

#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QVBoxLayout>

TSouhrnnaPolozka::TSouhrnnaPolozka(const QString &Caption, QWidget *parent) : TMyForm(parent) {
  setWindowTitle(Caption);
  resize(640, 480);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);

  mmMenu = new QMenuBar(this);
  mmMenu->setObjectName(QStringLiteral("mmMenu"));
  // Keeps the menu inside this window; on platforms with a global menu bar it would otherwise be
  // shown there.
  mmMenu->setNativeMenuBar(false);
  QMenu *moznosti = mmMenu->addMenu(QStringLiteral("Možnosti"));
  meNahled = moznosti->addAction(QStringLiteral("Náhled"));
  meNahled->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
  moznosti->addSeparator();
  meZavrit = moznosti->addAction(QStringLiteral("Zavřít okno"));
  meZavrit->setShortcut(QKeySequence(Qt::Key_Escape));
  // Each window's keys are its own: several item windows are open in one main window.
  for (QAction *action : {meNahled, meZavrit}) {
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // A shortcut with this context works through the widgets its action belongs to, so the action
    // is added to the window as well as to the menu.
    addAction(action);
  }
  connect(meNahled, &QAction::triggered, this, [this] { Nahled(); });
  connect(meZavrit, &QAction::triggered, this, [this] { meZavritClick(); });
  layout->setMenuBar(mmMenu);

  PageControl1 = new TPageControlV(this);
  PageControl1->setObjectName(QStringLiteral("PageControl1"));
  tsData = new QWidget;
  tsData->setObjectName(QStringLiteral("tsData"));
  PageControl1->addTab(tsData, Caption);
  tsPopis = new QWidget;
  tsPopis->setObjectName(QStringLiteral("tsPopis"));
  auto *popis = new QVBoxLayout(tsPopis);
  popis->setContentsMargins(2, 2, 2, 2);
  PopisPolozky = new TPopis;
  PopisPolozky->setObjectName(QStringLiteral("PopisPolozky"));
  popis->addWidget(PopisPolozky);
  PageControl1->addTab(tsPopis, QStringLiteral("Popis položky"));
  layout->addWidget(PageControl1);
}

void TSouhrnnaPolozka::PripravPopis(int Kind) {
  PopisPolozky->idObjektu = Kind;
  VlozAutomaticky(Kind, PopisPolozky->edPopis);
  InitDescriptionEditor(*PopisPolozky->edPopis);
}

void TSouhrnnaPolozka::FormActivate() {
  // Without a main tool bar the common set is empty, and just functions 4 and 12 are requested.
  const TToolFunctions common = MainToolbar ? MainToolbar->AlwaysAvailable : TToolFunctions(0);
  ShowToolbarFunctions(TToolFunctions(common | ToolFunctions({4, 12})), true);
}

// Inside an MDI area the frame around the window is closed; a window standing alone closes itself.
void TSouhrnnaPolozka::meZavritClick() {
  // The photo preview of the offers import, which this key closes first when
  // it is the active window, does not exist in this program.
  if (auto *child = qobject_cast<QMdiSubWindow *>(parentWidget()))
    child->close();
  else
    close();
}

bool TSouhrnnaPolozka::event(QEvent *Event) {
  // The constructor cannot know the MDI child yet, so the link is made when the parent changes.
  // UniqueConnection keeps a repeated move into the same child from running FormActivate twice per
  // activation.
  if (Event->type() == QEvent::ParentChange)
    if (auto *child = qobject_cast<QMdiSubWindow *>(parentWidget()))
      connect(child, &QMdiSubWindow::aboutToActivate, this, &TSouhrnnaPolozka::FormActivate, Qt::UniqueConnection);
  return TMyForm::event(Event);
}
