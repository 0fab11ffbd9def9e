/*
 * Runs the monument's window: builds its controls, shows or hides them by the decree in force and
 * declares how its entries are stored and loaded. FormCreate fills what the constructor built and
 * ends by applying the decree; ZmenaVyhlasky can be run again when the decree changes. The link to
 * a building is held as a number in the Value of the reference combo, beside the visible choice,
 * so code that moves the choice has to bring Value along. The list of candidate buildings depends
 * on the item's position and is refilled at creation, on activation and as the last step of a
 * load.
 */
#include "items/buildings/uKulturni.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uSluzbyOceneni.h"
#include "items/buildings/uPoleTabulkyBudov.h"
#include "items/framework/uFormular.h"
#include "persistence/layout/uOstatniStavbyRozvrzeni.h"
#include "persistence/uPolePopisu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TKulturni::TKulturni(QWidget *parent) : TOknoPolozkyOceneni(QStringLiteral("Kulturní památka"), parent) {
  setObjectName(QStringLiteral("Kulturni"));
  resize(700, 520);
  tsData->setObjectName(QStringLiteral("tsKulturni"));
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);
  // The group's rows are laid out by TRadkyFormulare; the controls are created first because a row
  // takes finished widgets.
  auto *skupina = new QGroupBox(tsData);
  laReference = Popisek(QStringLiteral("Navázat na\npoložku"), skupina);
  cbReference = Vytvor<TComboBoxV>("cbReference", skupina);
  edNazev = Vytvor<QLineEdit>("edNazev", skupina);
  laKategorie = Popisek(QStringLiteral("Kategorie\npamátky"), skupina);
  cbKategorie = Vytvor<TComboBoxV>("cbKategorie", skupina);
  cbKategorie->addItems({QStringLiteral("národní kulturní památka"), QStringLiteral("kulturní památka")});
  TRadkyFormulare(skupina)
      .Radek(laReference, {cbReference})
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), skupina), {edNazev})
      .Radek(laKategorie, {cbKategorie})
      .Mrizka()
      ->setColumnStretch(1, 1);
  l->addWidget(skupina);
  ipPanel = Vytvor<TInfoPanel>("ipPanel", tsData);
  ipPanel->SetInfoType(itInformation);
  ipPanel->setMinimumHeight(70);
  l->addWidget(ipPanel);
  Tabulka = Vytvor<TTabulka>("Tabulka", tsData);
  TStringGridV *grid = Tabulka->sgTabulka;
  grid->SetColCount(4);
  // The currency in the price headings comes from the section that is current while the window is
  // being built.
  const QString cena = QStringLiteral("Cena [") + GetCurrencyName(CurrentSection()) + QLatin1Char(']');
  const int sirky[] = {240, 60, 240, 60};
  const QString titulky[] = {QStringLiteral("Umělecké dílo"), cena, QStringLiteral("Umělecké dílo"), cena};
  // The grid holds two pairs of a work and its price side by side, so both arrays need one entry
  // for each of the four columns.
  for (int c = 0; c < 4; ++c) {
    grid->SetColWidths(c, sirky[c]);
    SetGridCellText(grid, titulky[c], c, 0);
  }
  Tabulka->Kontrolni = 1;
  // The price columns are 1 and 3; the name columns 0 and 2 get no expression.
  for (const int c : {1, 3})
    Tabulka->PridejVyraz(c, QStringLiteral("0"), 0, 0, 2);
  l->addWidget(Tabulka, 1);

  // Qt emits activated for a user's choice alone, so code that sets the index calls
  // cbReferenceChange itself.
  connect(cbReference, &QComboBox::activated, this, Akce([this] { cbReferenceChange(); }));
}

void TKulturni::FormCreate() {
  TMyForm::FormCreate();
  // The base step is TMyForm's own, called by its qualified name, so the preparation of the name
  // and description follows here explicitly.
  NavrhniNazev();
  PripravPopis(kCulturalMonumentKind);
  FillBuildingReferenceCombo(*cbReference, PoziceVSouboru());
  if (cbReference->count() > 0)
    SetComboIndexSilently(*cbReference, 0);
  // Also needed when the list is empty: the index is then -1 and Value becomes -1.
  cbReferenceChange();
  cbKategorie->setCurrentIndex(0);
  Tabulka->PresunPrvky(1);
  ZmenaVyhlasky();
}

void TKulturni::FormActivate() {
  TOknoPolozkyOceneni::FormActivate();
  FillBuildingReferenceCombo(*cbReference, PoziceVSouboru());
}

void TKulturni::cbReferenceChange() {
  const int i = cbReference->currentIndex();
  cbReference->Value = i >= 0 ? ComboObject(*cbReference, i) : -1.0;
}

// The category shows under 178/1994 alone. The table shows before 127/1999 and again from
// 441/2013, so under 127/1999 itself both tests fail and it is hidden. The note shows from
// 441/2013, and its wording changes at 199/2014 from a volume share to a cost share.
void TKulturni::ZmenaVyhlasky() {
  const bool kategorie = IsCurrentDecree(CurrentSection(), kDecree178of1994);
  laKategorie->setVisible(kategorie);
  cbKategorie->setVisible(kategorie);
  const bool od441 = IsDecreeAtLeast(CurrentSection(), kDecree441of2013);
  Tabulka->setVisible(IsDecreeEarlierThan(CurrentSection(), kDecree127of1999) || od441);
  ipPanel->setVisible(od441);
  ipPanel->SetCaption(
      IsDecreeAtLeast(CurrentSection(), kDecree199of2014)
          ? QStringLiteral("Je-li umělecké a uměleckořemeslné dílo součástí konstrukce nebo vybavení stavby, jeho cena "
                           "se zpravidla zohlední v koeficientu K4 určením nového cenového podílu této konstrukce, "
                           "pokud není stavba národní kulturní památkou nebo památkou zapsanou na Seznamu světového "
                           "dědictví. U těchto památek se cena uměleckých a uměleckořemeslných děl určí samostatně a "
                           "přičte se k ceně stavby.")
          : QStringLiteral("Je-li umělecké a uměleckořemeslné dílo součástí konstrukce nebo vybavení stavby, jeho cena "
                           "se zpravidla zohlední v koeficientu K4 stanovením nového objemového podílu této "
                           "konstrukce, pokud není stavba národní kulturní památkou nebo památkou UNESCO. U těchto "
                           "památek se cena uměleckých a uměleckořemeslných děl určí samostatně a přičte se k ceně "
                           "stavby."));
}

TItemDescriptor TKulturni::MakeDescriptor() {
  using L = TKulturniRozvrzeni;
  TDescriptorBuilder<TKulturni> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TKulturni::edNazev, {.CopyName = true});
  const TFieldRef reference = d.Custom(
      L::Reference,
      [](TKulturni &w) { WriteValueComboRow(DM->IOEngine, L::Reference.Ident, *w.cbReference, L::Reference.Row); },
      [](TKulturni &w, const TLoadContext &) {
        // Cleared before the read, so that a row that yields nothing leaves no reference instead
        // of the previous one.
        w.cbReference->Value = -1;
        ReadValueComboRow(DM->IOEngine, L::Reference.Ident, *w.cbReference, L::Reference.Row);
      },
      [](TKulturni &w) {
        // Takes the last entry, or keeps the index of an empty list, and then derives Value from
        // whatever is selected.
        if (w.cbReference->count() > 0)
          SetComboIndexSilently(*w.cbReference, w.cbReference->count() - 1);
        w.cbReferenceChange();
      },
      [](TKulturni &w) { return QList<QObject *>{w.cbReference}; });
  const TFieldRef kategorie = d.TextIndex(L::Kategorie, &TKulturni::cbKategorie);
  const TFieldRef dila = TabulkaField(d, L::Dila, &TKulturni::Tabulka);
  const TFieldRef popis = DescriptionField<TKulturni>(d, L::Popis, L::PopisFotografie, &TKulturni::PopisPolozky);
  // A reference that is no longer a candidate comes out unselected.
  d.LoadOrder({nazev, reference, kategorie, dila, popis, d.Handler([](TKulturni &w, const TLoadContext &c) {
                 // Comes after the reference has been read, because the refill works with the
                 // Value just loaded, and takes the position from the load context instead of
                 // asking the window.
                 FillBuildingReferenceCombo(*w.cbReference, c.Position);
               })});
  return d.ItemOfClass();
}
