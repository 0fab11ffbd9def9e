#pragma once
// What the group and the title-deed record share: the items they hold (table
// ids of items of the section, in the order they were added), the trees of
// the free items and of the members with the buttons that move an item
// between them, and the member list of their item table.

#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uSouhrnneRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QPushButton>
#include <QString>
#include <QVector>

#include <concepts>

class QLabel;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class TInfoPanel;
class TVAIOEngine;

class TKontejner : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  // The texts in which the group and the title-deed record differ.
  struct TTexty {
    QString Zalozka; // the tab over the trees
    QString Pocet;   // before the member count
    QString Pridat;  // the buttons
    QString Odebrat;
    QString Informace;     // the information panel below the trees
    QString NeniKZarazeni; // adding, removing without a selected node
    QString NeniKVyrazeni;
  };
  TKontejner(const QString &Caption, const TTexty &Texty, QWidget *parent = nullptr);

  // The members' table ids; only the first PocetPolozek entries are used. The
  // array grows by kPrirustek entries whenever it is full.
  QVector<int> Polozky;
  int PocetPolozek = 0;
  static constexpr int kPrirustek = 256;

  // Adds a member; nothing when ID is held already.
  void PridejPolozku(int ID);
  // Removes a member, the later ones moving up; nothing when ID is not held.
  void OdeberPolozku(int ID);
  // tvZdroj: the top-level items of the current section that may join (not
  // this container, nothing that contains it or depends on it, no title-deed
  // record, text part or second market table); tvCil: the members whose
  // tables exist and that no member references. Both in natural order.
  void ZobrazPolozky();
  // Move the selected node to the other tree; without one they raise.
  void btPridatClick();
  void btOdebratClick();

  // The caption of the separate recapitulation box: with rounding in
  // official valuations and in state-property documents.
  static QString TextSlovniRekapitulace();

  // The member list in the current table: one line per member with an empty
  // text and its id, the extra integer -1.
  void ZapisPolozky(TVAIOEngine &Engine) const;
  void NactiPolozky(TVAIOEngine &Engine);

  // The tab control that the window puts on its own page.
  QTabWidget *tcPolozky = nullptr;
  QWidget *paPolozky = nullptr;
  QLabel *laZdroj = nullptr;
  QTreeWidget *tvZdroj = nullptr;
  QTreeWidget *tvCil = nullptr;
  QLabel *laPocetPolozek = nullptr;
  QLabel *laPocet = nullptr;
  QPushButton *btPridat = nullptr;
  QPushButton *btOdebrat = nullptr;
  TInfoPanel *ipInformace = nullptr;

protected:
  // The trees take ENTER and the arrow keys: no key preview while one has the focus.
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  TTexty FTexty;
};

// The member list entry (4128) of a container's layout.
template <std::derived_from<TKontejner> W> TFieldRef MemberListField(TDescriptorBuilder<W> &Builder) {
  return Builder.Custom(
      TKontejnerRozvrzeni::Clenove, [](W &w) { w.ZapisPolozky(DM->IOEngine); },
      [](W &w, const TLoadContext &) { w.NactiPolozky(DM->IOEngine); },
      [](W &w) {
        w.Polozky = {101, 205, 7};
        w.PocetPolozek = 3;
      },
      [](W &w) {
        return QList<QObject *>{w.btPridat, w.btOdebrat};
      });
}
