/*
 * Runs a land window with two grids, one for building land and one for agricultural land, of which
 * UkazZpusob shows one and hides the other. The constructor leads changes of both paragraph combos
 * and of the index frame's link box to ViditelnostKomponent, which the derived window supplies.
 * StavebniZpusob reads the way of valuing back from the building-land grid itself, so there is no
 * separate flag to keep in step.
 */
#include "items/land/uPozemekDvojiOceneni.h"

#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TPozemekDvojiOceneni::TPozemekDvojiOceneni(const QString &Caption, QWidget *parent, const TNastaveni &Zemedelska)
    : TPozemekSIndexy(Caption, parent) {
  VytvorTabulkuZem(*this, Zemedelska);
  // Placed right below the building-land grid with the same stretch of 1, so that whichever grid
  // is shown takes the free height.
  StrankaPozemku->insertWidget(StrankaPozemku->indexOf(TabStav) + 1, TabZem, 1);
  TabZem->setVisible(false);
  TabZem->setMinimumHeight(245);
  // The paragraphs' functional unit is no concern of these kinds.
  for (QWidget *w : std::initializer_list<QWidget *>{laJFC, edJFC, laJFC2})
    w->setVisible(false);

  connect(btOdstavce, &QToolButton::clicked, this, Akce([this] { btOdstavceClick(); }));
  connect(btOdstavecStavebni, &QToolButton::clicked, this, Akce([this] { btOdstavecStavebniClick(); }));
  // After the frame's own handler, which knows only its two pages.
  connect(FormularIndexy->cbPouzitOdkazy, &QCheckBox::toggled, this, [this] { ViditelnostKomponent(); });
  // A choice in the combo replaces the kept paragraph, so that one is dropped before the
  // visibility is worked out from the new state.
  cbOdstavec->OnChanged = [this](QObject *) {
    NeplatnyOdstavec.Zrus();
    cbOdstavecChanged();
  };
  cbOdstavec->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbOdstavec); };
  cbOdstavecStavebni->OnChanged = [this](QObject *) {
    NeplatnyOdstavecStavebni.Zrus();
    ViditelnostKomponent();
  };
  cbOdstavecStavebni->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbOdstavecStavebni); };
}

void TPozemekDvojiOceneni::PripravDvojiOceneni(int Druh) {
  TMyForm::FormCreate();
  NavrhniNazev();
  UrciPrirazkuZem();
  TabZem->PresunPrvky(1);
  // The location index of these kinds starts at the kind of main building 8.
  PripravPozemek(Druh, 8);
}

void TPozemekDvojiOceneni::ZmenaNastaveni() { ZobrazZC(); }

void TPozemekDvojiOceneni::cbOdstavecChanged() { ViditelnostKomponent(); }

int TPozemekDvojiOceneni::OcenitPodleStavebniho() const { return OcenitPodle(*cbOdstavecStavebni); }

// Asks isHidden, not isVisible: on a page or window not yet on screen isVisible is false even for
// the chosen grid.
bool TPozemekDvojiOceneni::StavebniZpusob() const { return !TabStav->isHidden(); }

void TPozemekDvojiOceneni::UkazZpusob(bool Stavebni) {
  for (QWidget *w : std::initializer_list<QWidget *>{TabStav, laZC, edZC, laZC2, btZCStavebniho})
    w->setVisible(Stavebni);
  TabZem->setVisible(!Stavebni);
  for (QPushButton *b : {btCena, btUpravy1, btUpravy2})
    b->setEnabled(!Stavebni);
}

void TPozemekDvojiOceneni::ObnovOdstavec(TComboBoxV &Combo, TVolbaOdstavce &Volba, void (*Vypln)(QComboBox &)) {
  // Read before the refill, because filling a combo can move its current index and the empty
  // choice would be lost.
  const bool bezVolby = Combo.currentIndex() < 0;
  Vypln(Combo);
  Volba.PoObnoveni(Combo, bezVolby);
}
