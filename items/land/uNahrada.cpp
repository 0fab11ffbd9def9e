/*
 * Builds the window for temporary use or rent of land, whose captions and rate unit depend on the
 * decree of the current section. The constructor sets provisional texts, and ZmenaVyhlasky
 * replaces them, both when FormCreate runs and when it is called for a change of decree. The
 * button beside the rate only displays the decree's text, while MakeDescriptor ties the name,
 * parcels, share and description to storage.
 */
#include "items/land/uNahrada.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "decree/uTextySazeb.h"
#include "items/framework/uFormular.h"
#include "items/framework/uTabulka.h"
#include "items/land/uPoleParcel.h"
#include "items/land/uUpravyRadku.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uStringGridV.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// The comparison is strict: 611/1992 itself already gets the rent wording, and only earlier
// decrees get the compensation one.
QString TitulekNahrady() {
  return IsDecreeEarlierThan(CurrentSection(), kDecree611of1992) ? QStringLiteral("Náhrada za dočasné užívání pozemku")
                                                                 : QStringLiteral("Sjednané nájemné za nájem pozemku");
}

TNahrada::TNahrada(QWidget *parent)
    : TOknoPolozkyOceneni(QStringLiteral("Náhrada za dočasné užívání pozemku"), parent) {
  setObjectName(QStringLiteral("Nahrada"));
  resize(660, 480);

  std::tie(GroupBox1, edNazev, Tabulka, GroupBoxx, laPodil, edPodil) = StrankaParcel(tsData);
  // The button is a child of the table frame because it is registered below as the editor of the
  // rate column and moves with the rows.
  btCena = new QPushButton(QStringLiteral("?"), Tabulka);
  btCena->setObjectName(QStringLiteral("btCena"));
  btCena->setFixedWidth(22);

  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 40}, {"Popis", 180}, {"[Kč/m2]", 100}, {"Výměra pozemku", 275}},
                     TPrvniSloupec::CisloParcely);
  Tabulka->Kontrolni = L::kSloupecSazba;
  Tabulka->PridejVyraz(L::kSloupecSazba, QStringLiteral("5.00"), 0, 0, 2);
  Tabulka->PridejVyraz(L::kSloupecVymera, QStringLiteral("0.00"), 0, 0, 2);
  Tabulka->PridejPrvek(L::kSloupecSazba, btCena, false, nullptr);
  connect(btCena, &QPushButton::clicked, this, Akce([this] { btCenaClick(); }));
}

void TNahrada::FormCreate() {
  TMyForm::FormCreate();
  // The name takes the caption of the decree in force.
  ZmenaVyhlasky();
  // Must follow ZmenaVyhlasky, otherwise the name would be proposed while the constructor's fixed
  // caption still stands.
  NavrhniNazev();
  PripravPopis(kOldLandUseCompensationKind);
  Tabulka->PresunPrvky(1);
  SetEditExpression(edPodil, QStringLiteral("1/1"));
}

// Window title, first tab and the rate heading change together. Row 0 of the grid is the heading
// row, so this overwrites the "[Kč/m2]" given in the constructor and leaves the parcels' rates as
// they are.
void TNahrada::ZmenaVyhlasky() {
  const QString titulek = TitulekNahrady();
  setWindowTitle(titulek);
  PageControl1->setTabText(0, titulek);
  Tabulka->sgTabulka->SetCells(L::kSloupecSazba, 0, UnitSuffix(5, CurrentSection(), true));
}

// The builder fills text by reference for the current section's decree, and the result is only
// shown, so the rate has to be typed in by the user.
void TNahrada::btCenaClick() {
  Tabulka->sgTabulka->setFocus();
  QString text;
  BuildTemporaryUseCompensationText(CurrentSection(), text);
  ShowTextLinesWindow(text, QString::fromUtf8(kTemporaryUseCompensationTitle));
}

TItemDescriptor TNahrada::MakeDescriptor() {
  TDescriptorBuilder<TNahrada> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TNahrada::edNazev, {.CopyName = true});
  // The empty sampler makes MrizkaParcel fall back on its plain sample row, which does not recount
  // the total; true places the editors right after the load.
  const TFieldRef pozemky = MrizkaParcel<TNahrada>(d, L::Pozemky, &TNahrada::Tabulka, {}, true);
  const TFieldRef podil = d.TextNumber(L::Podil, &TNahrada::edPodil);
  const TFieldRef popis =
      DescriptionField<TNahrada>(d, TPopisRozvrzeni::Popis, TPopisRozvrzeni::PopisFotografie, &TNahrada::PopisPolozky);
  d.LoadOrder({nazev, pozemky, podil, popis});
  return d.ItemOfClass();
}
