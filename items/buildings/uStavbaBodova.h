#pragma once
// The windows of the buildings that the oldest decrees (before 178/1994)
// price by points: a table of floors (of fence sections for the fence), the
// construction-element frame fed with them on its page "Konstrukce a
// vybavení", the age frame, the ownership share, the unfinished box and the
// description of the constructions. What differs between the kinds is a
// parameter of the one base; the apartment house, the recreation house, the
// garage, the outbuilding and the dwelling part add an edit or a combo.

#include "decree/annex/uBodoveTabulky.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frKonstrukce.h"
#include "items/framework/uOknoPolozkyOceneni.h"
#include "persistence/ItemDescriptor.h"
#include "persistence/layout/uBodoveStavbyRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unDataOddilu.h"

#include <functional>
#include <initializer_list>
#include <type_traits>
#include <vector>

class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class TComboBoxV;
class TEditV;
class TFormularStari;
class TKonstrukce;
class TPopis;
class TTabulka;

// The lower group of the windows of the oldest decrees: the ownership share,
// the unfinished box with what follows it on its row (Vedle), and the age.
struct TDolniSkupina {
  QGroupBox *Skupina;
  TEditV *edPodil;
  QCheckBox *cbNedokoncena;
  TFormularStari *FormularStari;
};
TDolniSkupina VytvorDolniSkupinu(QWidget *Parent, std::initializer_list<QWidget *> Vedle = {});

// What a kind gives the base.
struct TDruhBodoveStavby {
  int Kind;
  const char *Caption;
  // The rows of the table, its header included.
  int Radku;
  // The area column's default expression.
  const char *Vyraz;
  int Zivotnost;
  // The point table of the decree of a section.
  void (*Tabulka)(TPoleKonstrukce &, const TDataOddilu &);
  // The widths of columns 0 to 3.
  int Sirky[4];
  // The fence: sections with their lengths instead of floors.
  bool Useky = false;
  // The garage: a column of the floors used for parking.
  bool Garazovani = false;
};

class TStavbaBodova : public TOknoPolozkyOceneni {
  Q_OBJECT
public:
  QGroupBox *gbHorni = nullptr;
  QGridLayout *Radky = nullptr; // the rows of the upper group above the table
  QLineEdit *edNazev = nullptr;
  TTabulka *Tabulka = nullptr;
  TComboBoxV *cbPodlazi = nullptr;
  TComboBoxV *cbPlocha = nullptr;
  TComboBoxV *cbProGarazovani = nullptr;
  QLabel *laPoznamka = nullptr;
  TEditV *edPodil = nullptr;
  QCheckBox *cbNedokoncena = nullptr;
  TFormularStari *FormularStari = nullptr;
  QWidget *tsKonstrukce = nullptr;
  TKonstrukce *Konstrukce = nullptr;
  QWidget *tsPopisKonstrukci = nullptr;
  TPopis *PopisKonstrukci = nullptr;

  const TDruhBodoveStavby &Druh() const { return FDruh; }

  // Feeds the frame with the floors as the table has them.
  void pcMainChange();
  // The floor kind of the current row; the kinds of area it allows.
  void cbPodlaziChange();
  void cbNedokoncenaClick();
  // The table of the new decree; the choices stay by their elements.
  void ZmenaVyhlasky() override;
  // The row ids linked to the frame's slots after a row came or went.
  void PropojRadky();

  // Before 316/1990 the garage and the outbuilding are valued as one
  // floor named by the item.
  virtual bool CelaStavba() const { return false; }
  // The point table of the decree in force.
  virtual void TabulkaBodu(TPoleKonstrukce &Tabulka) const;

protected:
  TStavbaBodova(const TDruhBodoveStavby &Druh, QWidget *parent);
  void FormCreate() override;
  // A row of the upper group above the table: a caption and a control.
  void PridejRadek(QWidget *Popisek, QWidget *Prvek, QWidget *Vysledek = nullptr);

private:
  void PripravPodlazi();
  void PripravUseky();

  TDruhBodoveStavby FDruh;
  // The row id of the floor row being removed.
  int FOdebrany = 0;
};

// The table of floors or sections through its item-table field, for the
// descriptors below.
void ZapisTabulkuBodoveStavby(TStavbaBodova &W, int Ident);
void NactiTabulkuBodoveStavby(TStavbaBodova &W, int Ident);
void VzorekTabulkyBodoveStavby(TStavbaBodova &W);

// The descriptor of point-method window class W with layout L: the name,
// the entries Vlastni makes (returned in their load order with their
// handlers), the table, the age, the share, the choices, the unfinished box
// and both descriptions; the load ends in pcMainChange.
template <class W, class L>
TItemDescriptor PopisBodoveStavby(TDescriptorBuilder<W> &d,
                                  const std::function<std::vector<TLoadItem>(TDescriptorBuilder<W> &)> &Vlastni = {}) {
  std::vector<TLoadItem> poradi;
  poradi.emplace_back(d.Text(L::Nazev, Clen<W>(&TStavbaBodova::edNazev), {.CopyName = true}));
  if (Vlastni)
    for (TLoadItem &i : Vlastni(d))
      poradi.push_back(std::move(i));
  constexpr bool useky = std::is_same_v<L, TPlotRozvrzeni>;
  const TLayoutEntry &tabulka = useky ? TPlotRozvrzeni::Useky : L::Podlazi;
  const int ident = tabulka.Ident;
  poradi.emplace_back(d.Custom(
      tabulka, [ident](W &w) { ZapisTabulkuBodoveStavby(w, ident); },
      [ident](W &w, const TLoadContext &) { NactiTabulkuBodoveStavby(w, ident); },
      [](W &w) { VzorekTabulkyBodoveStavby(w); }, [](W &w) { return QList<QObject *>{w.Tabulka}; }));
  poradi.emplace_back(d.Frame(Clen<W>(&TStavbaBodova::FormularStari), TFormularStari::MakeDescriptor()));
  poradi.emplace_back(d.TextNumber(L::Podil, Clen<W>(&TStavbaBodova::edPodil)));
  poradi.emplace_back(d.Frame(Clen<W>(&TStavbaBodova::Konstrukce), TKonstrukce::MakeDescriptor()));
  poradi.emplace_back(d.Checked(L::Nedokoncena, Clen<W>(&TStavbaBodova::cbNedokoncena)));
  poradi.emplace_back(d.Handler([](W &w) { w.cbNedokoncenaClick(); }));
  poradi.emplace_back(DescriptionField<W>(d, L::Popis, L::PopisFotografie, Clen<W>(&TStavbaBodova::PopisPolozky)));
  poradi.emplace_back(DescriptionField<W>(d, L::PopisKonstrukci, L::PopisKonstrukciFotografie,
                                          Clen<W>(&TStavbaBodova::PopisKonstrukci)));
  poradi.emplace_back(d.Handler([](W &w) { w.pcMainChange(); }));
  d.LoadOrder(poradi);
  return d.ItemOfClass();
}
