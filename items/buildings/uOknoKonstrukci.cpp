/*
 * Adds the construction-table pages and commands to an item window. A derived window calls
 * PridejStrankyKonstrukci and, if it wants them, PridejStrankyIndexu; the commands then go through
 * Tabulky, which bundles the page control with the K4 and analytic frames. The insertion commands
 * copy names from a frame into the description that belongs to it.
 */
#include "items/buildings/uOknoKonstrukci.h"

#include "items/frames/frAnalytika.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frK4.h"
#include "items/framework/uFormular.h"
#include "ui/controls/frPopis.h"

#include <QAction>
#include <QVBoxLayout>

// The commands start disabled because the frames they work on do not exist yet;
// PovolPrikazyKonstrukci decides about them later.
TOknoKonstrukci::TOknoKonstrukci(const QString &Caption, QWidget *parent) : TOknoPolozkyOceneni(Caption, parent) {
  mePrepocet = PridejPrikaz("mePrepocet", QStringLiteral("Přepočet objemových podílů"),
                            QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { mePrepocitatClick(); });
  meRozdelit = PridejPrikaz("meRozdelit", QStringLiteral("Rozdělit konstrukci"),
                            QKeySequence(Qt::CTRL | Qt::Key_Insert), [this] { meRozdelitClick(); });
  meZrusit = PridejPrikaz("meZrusit", QStringLiteral("Zrušit dělení"), QKeySequence(Qt::CTRL | Qt::Key_Delete),
                          [this] { meZrusitClick(); });
  for (QAction *a : {mePrepocet, meRozdelit, meZrusit})
    a->setEnabled(false);
}

TOknoKonstrukci::~TOknoKonstrukci() = default;

// Pod is an optional widget placed under the K4 frame, which takes the stretch and so the spare
// height. Pages are added in the order K4, its description, analytic method; kStrankaK4 and
// kStrankaAnalytika have to agree with that order.
void TOknoKonstrukci::PridejStrankyKonstrukci(QWidget *Pod) {
  tsK4 = PridejStranku("tsK4", QStringLiteral("Koeficient K4"));
  if (!Pod) {
    FormularK4 = Vypln(tsK4, Vytvor<TFormularK4>("FormularK4"));
  } else {
    auto *k4 = new QWidget;
    auto *l = new QVBoxLayout(k4);
    l->setContentsMargins(0, 0, 0, 0);
    FormularK4 = Vytvor<TFormularK4>("FormularK4", k4);
    l->addWidget(FormularK4, 1);
    l->addWidget(Pod);
    Vypln(tsK4, k4);
  }
  tsPopisK4 = PridejStranku("tsPopisK4", QStringLiteral("Popis K4"));
  PopisK4 = PridejPopis(tsPopisK4, "PopisK4");
  tsAnalytika = PridejStranku("tsAnalytika", QStringLiteral("Analytická metoda"));
  FormularAnalytika = Vypln(tsAnalytika, Vytvor<TFormularAnalytika>("FormularAnalytika"));
}

void TOknoKonstrukci::PridejStrankyIndexu() {
  tsIndexy = PridejStranku("tsIndexy", QStringLiteral("Index trhu a polohy"));
  FormularIndexy = Vypln(tsIndexy, Vytvor<TFormularIndexy>("FormularIndexy"));
  tsPopisPasma = PridejStranku("tsPopisPasma", QStringLiteral("Popis kvalitativních pásem"));
  PopisPasma = PridejPopis(tsPopisPasma, "PopisPasma");
}

// Built anew on each call from the current pointers, so nothing has to be refreshed when the pages
// are added. PridejStrankyKonstrukci must have run before.
TTabulkyStavby TOknoKonstrukci::Tabulky() const {
  return {PageControl1, kStrankaK4, kStrankaAnalytika, FormularK4, FormularAnalytika};
}

void TOknoKonstrukci::PovolPrikazyKonstrukci() { Tabulky().PovolPrikazy(mePrepocet, meRozdelit, meZrusit); }

void TOknoKonstrukci::mePrepocitatClick() { Tabulky().PrepocitejObjemy(); }

void TOknoKonstrukci::meRozdelitClick() { Tabulky().Rozdel(); }

void TOknoKonstrukci::meZrusitClick() { Tabulky().ZrusDeleni(); }

void TOknoKonstrukci::meKonstrukceClick() { VlozNazvyKonstrukci(*FormularK4, *PopisK4); }

// Dereferences both members, so it may be reached only in a window that has called
// PridejStrankyIndexu.
void TOknoKonstrukci::meNazvyPasemClick() { VlozNazvyPasem(*FormularIndexy, *PopisPasma); }
