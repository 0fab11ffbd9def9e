/*
 * Runs the window of outdoor works, valued either from a price list by unit or as a percentage of
 * the price of a related building. ZmenaVyhlasky loads the decree's price list into VenkovniUpravy
 * and cbTyp, whose rows run in parallel, and cbTypChanged copies the chosen row into the price,
 * unit, codes and Ki. Fences are special: NastavKiOploceni offers the Ki of buildings in the
 * section, and KiPodleStavby remembers whether the first of them is followed automatically. The
 * functional-unit combo serves both the percentage method and this choice of building, so a change
 * in it also updates the Ki. Loading restores the stored fields without running cbTypChanged, then
 * refreshes what depends on them.
 */
#include "items/buildings/uVenkovni.h"

#include "decree/annex/uVyberUprav.h"
#include "decree/uIdPredpisu.h"
#include "decree/uKoeficientyPredpisu.h"
#include "decree/uPredpisy.h"
#include "engine/buildings/uVenkovniUpravy.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/framework/uDialogy.h"
#include "items/framework/uFormular.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// The prefixes are passed with their dot so that group numbers do not run together: "1." matches
// "1.2" but not "12.1".
bool ZacinaNekterym(const QString &Text, std::initializer_list<const char *> Zacatky) {
  for (const char *z : Zacatky)
    if (Text.startsWith(QLatin1String(z)))
      return true;
  return false;
}

} // namespace

// The wording changes at 3/2008 and again at 441/2013, because the paragraphs and annexes it cites
// are numbered differently. The tests run from the oldest decree, so each later branch may assume
// the earlier limits are passed.
QString TextPodiluZCenyStavby() {
  if (IsDecreeEarlierThan(CurrentSection(), kDecree3of2008))
    return QStringLiteral("Cena se stanoví ve výši 2.0 až 3.5 % ze zjištěné ceny stavby oceňované podle § 3 typu J, K "
                          "přílohy č. 2 nebo ve výši 3.5 až 5.0 % ze zjištěné ceny stavby oceňované podle § 5 a z ceny "
                          "stavby nebo staveb tvořící k nim příslušenství.");
  if (IsDecreeEarlierThan(CurrentSection(), kDecree441of2013))
    return QStringLiteral(
        "Cena se stanoví ve výši 2.0 až 3.5 % ze zjištěné ceny stavby oceňované podle §3 typu J, K "
        "přílohy č. 2 nebo ve výši 3.5 až 5.0 % ze zjištěné ceny stavby oceňované podle § 5, "
        "popřípadě ze součtu zjištěných cen těchto staveb a zjištěných cen staveb oceňovaných podle § "
        "7 a 8, pokud jsou tyto stavby jejich příslušenstvím.");
  const auto cislo = [](double Hodnota) { return FormatNumber(1, false, 1, Hodnota); };
  return QStringLiteral("Cena venkovních úprav uvedených v příloze č.\u00a017 k této vyhlášce na pozemcích v jednotném "
                        "funkčním celku se stavbou oceňovanou podle §\u00a012 typu J, K přílohy č.\u00a08 k této "
                        "vyhlášce nebo podle §\u00a013, jsou-li s těmito stavbami společně užívány, se určí podle "
                        "odstavce 1 nebo, s výjimkou položek č.\u00a02.5, 2.7, 15, 19, 21, 23 přílohy č.\u00a017 k "
                        "této vyhlášce, zjednodušeným způsobem ve výši ") +
         cislo(2) + QStringLiteral(" až ") + cislo(3.5) +
         QStringLiteral("\u00a0% z ceny stavby oceňované podle §\u00a012 typu J, K přílohy č.\u00a08 k této vyhlášce "
                        "nebo ve výši ") +
         cislo(3.5) + QStringLiteral(" až ") + cislo(5) +
         QStringLiteral("\u00a0% z  ceny stavby oceňované podle §\u00a013, popřípadě ze součtu cen těchto staveb a "
                        "cen staveb oceňovaných podle §\u00a015 a 16, pokud jsou tyto stavby s nimi společně užívány.");
}

// Returns the message to show, or an empty text for an accepted value. Both limits are accepted: 2
// and 5 pass, while 1.9 and 5.1 each give a message.
QString KontrolaProcentZCenyStavby(double Procenta) {
  if (Procenta > 5)
    return QStringLiteral("Maximální hodnota je stanovena na 5.0 % !");
  if (Procenta < 2)
    return QStringLiteral("Minimální hodnota je stanovena na 2.0 % !");
  return {};
}

TVenkovni::TVenkovni(QWidget *parent) : TOknoMalehoObjektu(QStringLiteral("Venkovní úpravy"), parent) {
  setObjectName(QStringLiteral("Venkovni"));
  resize(600, 760);
  tsData->setObjectName(QStringLiteral("tsVenkovni"));
  PageControl1->setTabText(0, QStringLiteral("Venkovní úprava"));
  auto *l = new QVBoxLayout(tsData);
  l->setContentsMargins(4, 4, 4, 4);
  auto *g = new QGroupBox(tsData);
  edNazev = Vytvor<QLineEdit>("edNazev", g);
  laTyp = Popisek(QStringLiteral("Typ úpravy"), g);
  cbTyp = Vytvor<TComboBoxV>("cbTyp", g);
  // The combo is editable so that it can show a stored type the current price list does not
  // contain. NoInsert keeps typed text out of the items, which must match VenkovniUpravy row by
  // row.
  cbTyp->setEditable(true);
  cbTyp->setInsertPolicy(QComboBox::NoInsert);
  cbTyp->setMinimumContentsLength(30);
  sbHledej = IkonoveTlacitko(g, QStyle::SP_FileDialogContentsView);
  sbHledej->setObjectName(QStringLiteral("sbHledej"));
  sbHledej->setToolTip(QStringLiteral("Vyhledat úpravu"));
  ChybejiciCenik = Vytvor<TChybejiciData>("ChybejiciCenik", g);
  laCena = Popisek(QStringLiteral("Cena"), g);
  edCena = Vytvor<TEditV>("edCena", g);
  edCena->setFixedWidth(90);
  laCenaZa = new QLabel(QStringLiteral("Kč za "), g);
  edJednotka = Vytvor<QLineEdit>("edJednotka", g);
  SirkaPodleTextu(edJednotka, 60);
  laPocet = Popisek(QStringLiteral("Počet jednotek"), g);
  edPocet = Vytvor<TEditV>("edPocet", g);
  edPocet->setFixedWidth(90);
  laV = Vytvor<QLabel>("laV", g);
  laSKP = Popisek(QStringLiteral("SKP"), g);
  edSKP = Vytvor<QLineEdit>("edSKP", g);
  edSKP->setFixedWidth(120);
  laCZCC = Popisek(QStringLiteral("CZ-CC"), g);
  edCZCC = Vytvor<TComboBoxV>("edCZCC", g);
  edCZCC->setFixedWidth(120);
  laPZ = Popisek(QStringLiteral("Předp.\nživotnost"), g);
  edPZ = Vytvor<QLineEdit>("edPZ", g);
  edPZ->setFixedWidth(60);
  laPZLet = new QLabel(QStringLiteral("let"), g);
  cbZjednoduseny =
      Vytvor<QCheckBox>("cbZjednoduseny", QStringLiteral("Použít zjednodušený procentní způsob ocenění"), g);
  laReference = Popisek(QStringLiteral("Venkovní úprava je v jednotném \nfunkčním celku s položkou"), g);
  cbFunkcniCelek = Vytvor<TComboBoxV>("cbFunkcniCelek", g);
  laProcentaA = Popisek(QStringLiteral("Cenu stanovit ve výši"), g);
  edProcenta = Vytvor<TEditV>("edProcenta", g);
  edProcenta->setFixedWidth(60);
  // This is the wide bound of the edit itself; the range of 2 to 5 percent is checked by the
  // function assigned next.
  edProcenta->Max = 100;
  edProcenta->Kontrola = KontrolaProcentZCenyStavby;
  laProcentaB = new QLabel(QStringLiteral("% z ceny položky v jednotném funkčním celku"), g);
  sbProcenta = IkonoveTlacitko(g, QStyle::SP_MessageBoxInformation);
  sbProcenta->setObjectName(QStringLiteral("sbProcenta"));

  TRadkyFormulare(g)
      .Radek(Popisek(QStringLiteral("Pořadové číslo\na název položky"), g), {{edNazev, 3}})
      .Radek(laTyp, {{cbTyp, 2}, sbHledej})
      .Radek({TBunka::Mezera(), {ChybejiciCenik, 3}})
      .Radek(laCena, {{Vedle({edCena, laCenaZa, edJednotka}), 3}})
      .Radek(laPocet, {{Vedle({edPocet, laV}), 3}})
      .Radek(laSKP, {{Vedle({edSKP, laCZCC, edCZCC}), 3}})
      .Radek(laPZ, {{Vedle({edPZ, laPZLet}), 3}})
      .Radek({TBunka::Mezera(), {cbZjednoduseny, 3}})
      .Radek(laReference, {{cbFunkcniCelek, 3}})
      .Radek(laProcentaA, {{Vedle({edProcenta, laProcentaB, sbProcenta}), 3}})
      .Mrizka()
      ->setColumnStretch(2, 1);
  l->addWidget(g);
  gbKoeficienty = new QGroupBox(tsData);
  gbKoeficienty->setObjectName(QStringLiteral("gbKoeficienty"));
  new QGridLayout(gbKoeficienty);
  VytvorKoeficienty(false);
  InfoPanel = Vytvor<TInfoPanel>("InfoPanel", tsData);
  InfoPanel->SetInfoType(itInformation);
  InfoPanel->setMinimumHeight(44);
  ipSoucastiCenyPorovnavaci = Vytvor<TInfoPanel>("ipSoucastiCenyPorovnavaci", tsData);
  ipSoucastiCenyPorovnavaci->SetInfoType(itInformation);
  ipSoucastiCenyPorovnavaci->SetCaption(
      QStringLiteral("Pokud tato venkovní úprava tvoří příslušenství ke stavbě oceňované porovnávacím způsobem, pak je "
                     "již její cena zahrnuta v ceně stavby a samostatně se takto neoceňuje..."));
  ipSoucastiCenyPorovnavaci->setMinimumHeight(44);
  l->addWidget(gbKoeficienty);
  l->addWidget(InfoPanel);
  l->addWidget(ipSoucastiCenyPorovnavaci);
  l->addStretch(1);

  cbTyp->OnDropDown = [this](QObject *) { FitComboDropDownWidth(*cbTyp); };
  connect(cbTyp, &QComboBox::activated, this, Akce([this] { cbTypChanged(); }));
  connect(sbHledej, &QToolButton::clicked, this, Akce([this] { sbHledejClick(); }));
  connect(cbZjednoduseny, &QCheckBox::clicked, this, Akce([this] { cbZjednodusenyClick(); }));
  connect(cbFunkcniCelek, &QComboBox::activated, this, Akce([this] { cbFunkcniCelekChange(); }));
  connect(sbProcenta, &QToolButton::clicked, this, Akce([this] { sbProcentaClick(); }));
  connect(edPocet, &QLineEdit::editingFinished, this, [this] { NastavVysledek(); });
  // Unlike editingFinished, textChanged also fires when code sets the text, so the result follows
  // the unit that cbTypChanged fills in.
  connect(edJednotka, &QLineEdit::textChanged, this, [this] { NastavVysledek(); });
  connect(
      edCZCC, &QComboBox::activated, this, Akce([this] {
        // A type typed in or loaded from another decree may have no row in the list; the printed
        // Ki is then looked up with an empty code.
        const int index = cbTyp->currentIndex();
        const QString kod =
            index >= 0 && index < VenkovniUpravy.size() ? OutdoorStructureKiCode(VenkovniUpravy[index]) : QString();
        if (!KiBox->NastavKiStavby([&] { return LookupPrintedKi(kod); }, edSKP->text(), edCZCC->currentText(), true))
          return;
        // An index below zero means that no Ki entry belongs to the new code, so the choice is
        // left to the user.
        if (KiBox->cbKiList->currentIndex() < 0)
          ShowMessageDlg(QStringLiteral("\rNovému kódu CZ-CC musíte vybrat odpovídající koeficient Ki !"), mtWarning,
                         MsgButtons({mbOK}), 0);
      }));
  // The filter lets Delete clear the functional unit and stops the page keys on a closed type
  // list; see eventFilter.
  cbTyp->installEventFilter(this);
  cbFunkcniCelek->installEventFilter(this);
  // A Ki typed in or picked from another building is the valuer's own.
  connect(KiBox->edKi, &QLineEdit::textEdited, this, [this] {
    // With the flag off, a later NastavKiOploceni(false, ...) still refreshes the list of
    // buildings but leaves the typed Ki alone. The list selection is dropped as well, as it no
    // longer describes the value.
    KiPodleStavby = false;
    if (KiBox->JinySeznam)
      SetComboIndexSilently(*KiBox->cbKiList, -1);
  });
  KiBox->PoVyberu = [this](int Index) {
    // Automatic following uses the first building, so picking row 0 turns it back on and any other
    // row is a fixed choice. Outside the fence mode the list holds no buildings and the flag is
    // left alone.
    if (KiBox->JinySeznam)
      KiPodleStavby = Index == 0;
  };
}

// The functional unit is filled and selected before ZmenaVyhlasky, because that ends in
// cbTypChanged, which reads the unit's id when it looks for the Ki of a fence.
void TVenkovni::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kOutdoorWorksKind);
  SetEditNumber(edPocet, 0, true, 1);
  KiBox->InitKi();
  InitKoeficienty(kOutdoorWorksKind, 3, {}, 0, false);
  cbZaklady->setChecked(false);
  FillOutdoorWorksReferenceCombo(*cbFunkcniCelek, PoziceVSouboru());
  cbFunkcniCelek->setCurrentIndex(cbFunkcniCelek->count() > 0 ? 0 : -1);
  // Setting the index from code does not emit activated, so the handler is called directly to
  // bring Value in line with the selected row.
  cbFunkcniCelekChange();
  SetEditNumber(edProcenta, 1, false, 3.5);
  cbTyp->setCurrentIndex(0);
  ZmenaVyhlasky();
}

// Handles keys before the combos see them; returning true stops the event there. Delete and
// Backspace give the functional unit an empty state that its list does not offer.
bool TVenkovni::eventFilter(QObject *Watched, QEvent *Event) {
  if (Event->type() == QEvent::KeyPress) {
    const int klic = static_cast<QKeyEvent *>(Event)->key();
    if (Watched == cbFunkcniCelek && (klic == Qt::Key_Delete || klic == Qt::Key_Backspace)) {
      ZrusFunkcniCelek();
      return true;
    }
    // On a closed combo the page keys would move to another type unnoticed. With the list open
    // they keep their usual scrolling.
    if (Watched == cbTyp && (klic == Qt::Key_PageUp || klic == Qt::Key_PageDown) && !cbTyp->view()->isVisible())
      return true;
  }
  return TOknoMalehoObjektu::eventFilter(Watched, Event);
}

void TVenkovni::ZmenaVyhlasky() {
  // The list first: a list that cannot be read leaves none of the old
  // decree's prices to choose, and the rest of the change runs all the same.
  TVenkovniUpravy cenik;
  ChybejiciCenik->Vymaz();
  if (!ChybejiciCenik->Nacti([&] { LoadOutdoorStructuresPriceList(CurrentSection(), cenik); }))
    cenik.clear();
  // From here until NactiDruhyStaveb the combo still shows the old decree's rows, so an index from
  // cbTyp must not be used on the new list in between.
  VenkovniUpravy = cenik;

  ZmenaVyhlaskyKoeficienty();
  const bool po295 = IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  laSKP->setVisible(po295);
  edSKP->setVisible(po295);
  // The foundations box belongs to the decrees from 178/1994 up to, but not including, 617/2006,
  // and also to the principles regime whatever the decree.
  cbZaklady->setVisible((IsDecreeAtLeast(CurrentSection(), kDecree178of1994) &&
                         IsDecreeEarlierThan(CurrentSection(), kDecree617of2006)) ||
                        IsPrinciplesRegimeInForce(CurrentSection()));
  const bool k5 = IsDecreeAtLeast(CurrentSection(), kDecree178of1994);
  for (QWidget *w : std::initializer_list<QWidget *>{laK5, edPoloha, btPoloha})
    w->setVisible(k5);
  NactiDruhyStaveb();
  if (IsDecreeEarlierThan(CurrentSection(), kDecree456of2008))
    InfoPanel->SetCaption(QStringLiteral("CZ-CC pro oplocení se uvažuje podle stavby, kterou oplocuje"));
  else if (IsDecreeEarlierThan(CurrentSection(), kDecree441of2013))
    InfoPanel->SetCaption(QStringLiteral("Kód CZ-CC platí pro samostatné oplocení (bez hlavní stavby), v ostatních "
                                         "případech se kód CZ-CC uvažuje podle stavby, kterou oplocuje."));
  else
    InfoPanel->SetCaption(QStringLiteral("Koeficient změny cen staveb pro oplocení se uvažuje podle té stavby, podle "
                                         "které byl u pozemků určen polohový koeficient."));
  // Runs even when the selected row has not moved, because the same row can have another price,
  // unit and codes under the new decree. It must follow NactiDruhyStaveb, which makes the combo
  // and the price list match again.
  cbTypChanged();
}

// Refills the type combo from VenkovniUpravy and keeps the selection by its position, not by its
// name. Row 7 stays row 7 in a longer list; if the new list has 5 rows, the first one is taken.
void TVenkovni::NactiDruhyStaveb() {
  const QSignalBlocker blocker(cbTyp);
  // Index and text are read before clear, which wipes both.
  const int vybrany = cbTyp->currentIndex();
  const QString text = cbTyp->currentText();
  cbTyp->clear();
  for (const TPolozkaVenkovni &p : VenkovniUpravy)
    cbTyp->addItem(p.Nazev);
  if (cbTyp->count() == 0) {
    // Without a list the type stays as typed or stored.
    cbTyp->setEditText(text);
    return;
  }
  cbTyp->setCurrentIndex(vybrany >= 0 && vybrany < cbTyp->count() ? vybrany : 0);
}

// Copies the price-list row of the chosen type into the fields, overwriting what was typed there.
// When the text has no row, the fields stay as they are and just the parts that depend on the
// type's name are refreshed.
void TVenkovni::cbTypChanged() {
  const int index = cbTyp->currentIndex();
  if (index >= 0 && index < VenkovniUpravy.size()) {
    const TPolozkaVenkovni &p = VenkovniUpravy[index];
    cbTyp->setEditText(p.Nazev);
    SetEditNumber(edCena, 2, false, p.Cena);
    edJednotka->setText(p.MJ);
    NastavCZCC(p.CZCC);
    // From 456/2008 on, the types in these groups show no SKP. The unshortened code of the row is
    // still passed on when the Ki is looked up below.
    const bool bezSkp = IsDecreeAtLeast(CurrentSection(), kDecree456of2008) &&
                        ZacinaNekterym(p.Nazev, {"1.", "2.", "3.", "4.", "6.", "7."});
    // Only the part before the first slash is shown; a code without a slash is shown whole.
    edSKP->setText(bezSkp ? QString() : p.SKP.section(QLatin1Char('/'), 0, 0));
    edPZ->setText(p.Zivotnost);
    // The new type drops any earlier link to a building. For a fence the next call sets the link
    // again and reports whether it supplied a Ki; in all other cases the Ki comes from the row's
    // own code.
    KiPodleStavby = false;
    if (!NastavKiOploceni(true, PoziceVSouboru()))
      KiBox->NastavKiStavby([&] { return LookupPrintedKi(OutdoorStructureKiCode(p)); }, p.SKP, QString(), false);
  }
  // The visibility has to be settled before cbZjednodusenyClick, because Zjednoduseny ignores a
  // hidden box. The text is tested and not the index, so a type outside the list is handled too.
  cbZjednoduseny->setVisible(CanValueOutdoorWorkAsBuildingShare(cbTyp->currentText(), CurrentSection()));
  cbZjednodusenyClick();
  InfoPlot();
  ipSoucastiCenyPorovnavaci->setVisible(IsOutdoorWorkInComparisonPrice(cbTyp->currentText(), CurrentSection()));
}

// A hidden box counts as unchecked, so a tick left from another type or decree has no effect.
// isHidden is used because isVisible would also be false while the window or its page is not
// shown.
bool TVenkovni::Zjednoduseny() const { return !cbZjednoduseny->isHidden() && cbZjednoduseny->isChecked(); }

// Switches between the two methods: the functional unit with its percentage, or the type with
// price, quantity and coefficients. The check box is in neither group, otherwise the user could
// not switch back.
void TVenkovni::cbZjednodusenyClick() {
  const bool z = Zjednoduseny();
  for (QWidget *w :
       std::initializer_list<QWidget *>{laReference, cbFunkcniCelek, laProcentaA, edProcenta, laProcentaB, sbProcenta})
    w->setVisible(z);
  for (QWidget *w : std::initializer_list<QWidget *>{laTyp, cbTyp, sbHledej, laCena, edCena, laCenaZa, edJednotka,
                                                     laPocet, edPocet, laV, laPZ, edPZ, laPZLet, gbKoeficienty})
    w->setVisible(!z);
  // SKP and CZ-CC depend on the decree as well as on the method, so returning to the unit price
  // must not simply show them again.
  const bool skp = !z && IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  laSKP->setVisible(skp);
  edSKP->setVisible(skp);
  const bool czcc = !z && IsDecreeAtLeast3of2008NoRegime(CurrentSection());
  laCZCC->setVisible(czcc);
  edCZCC->setVisible(czcc);
}

void TVenkovni::cbFunkcniCelekChange() {
  const int index = cbFunkcniCelek->currentIndex();
  // Value carries the id stored with the row, and -1 stands for no functional unit.
  // FenceKiBuildings and the stored field work with this id, as positions in the list can change.
  cbFunkcniCelek->Value = index >= 0 ? cbFunkcniCelek->itemData(index).toDouble() : -1;
  // The building of the functional unit is the fence's main building.
  NastavKiOploceni(false, PoziceVSouboru());
}

// Clearing the index from code does not emit activated, so the id and the fence's Ki have to be
// updated here as well.
void TVenkovni::ZrusFunkcniCelek() {
  cbFunkcniCelek->setCurrentIndex(-1);
  cbFunkcniCelek->Value = -1;
  NastavKiOploceni(false, PoziceVSouboru());
}

void TVenkovni::NastavVysledek() {
  laV->setText(QStringLiteral("= ") + FormatNumber(2, true, 2, edPocet->Value) + u' ' + edJednotka->text());
}

// A text with a comma is a set of codes to choose from, while a single code can be edited freely.
// "2420" gives an editable field; "2420, 2112" gives two rows, trimmed, with the first selected.
void TVenkovni::NastavCZCC(const QString &AText) {
  const QSignalBlocker blocker(edCZCC);
  edCZCC->clear();
  if (!AText.contains(QLatin1Char(','))) {
    // The combo must be editable before the text is set, since setEditText has no effect on a
    // combo without an edit line.
    edCZCC->setEditable(true);
    edCZCC->setEditText(AText);
    return;
  }
  edCZCC->setEditable(false);
  for (const QString &kod : AText.split(QLatin1Char(',')))
    edCZCC->addItem(kod.trimmed());
  edCZCC->setCurrentIndex(0);
}

// Searches without regard to case, starting at the row after the current one and wrapping round,
// so repeating the same search moves on to the next match. The current row comes last and is found
// again if it is the single match.
bool TVenkovni::Vyhledej(const QString &Text) {
  const QString hledany = Text.trimmed().toUpper();
  const int n = cbTyp->count();
  const int od = cbTyp->currentIndex();
  for (int k = 1; k <= n; ++k) {
    // Adding n keeps the result in range when nothing is selected. With 5 rows and row 3 current
    // the order is 4, 0, 1, 2, 3; with -1 the first step gives (-1 + 1 + 5) % 5 = 0. An empty list
    // never enters the loop.
    const int i = (od + k + n) % n;
    if (cbTyp->itemText(i).toUpper().contains(hledany)) {
      cbTyp->setCurrentIndex(i);
      return true;
    }
  }
  return false;
}

void TVenkovni::sbHledejClick() {
  QString text = HledanyText;
  if (!InputQuery(this, QStringLiteral("Venkovní úprava"), QStringLiteral("Vyhledat úpravu:"), text))
    return;
  // Kept so that the next search offers the same text; cancelling the dialog leaves the previous
  // one.
  HledanyText = text;
  if (Vyhledej(text))
    cbTypChanged();
}

void TVenkovni::sbProcentaClick() {
  ShowTextLinesWindow(TextPodiluZCenyStavby(), QStringLiteral("Podíl z ceny stavby"));
}

void TVenkovni::InfoPlot() { InfoPanel->setVisible(IsFenceTakingBuildingKi(cbTyp->currentText(), CurrentSection())); }

// Offers the Ki of the section's buildings to a fence and, while KiPodleStavby is on, takes over
// the first of them. True means that a building's Ki was written; on false cbTypChanged falls back
// to the price list. Callers pass Automaticky when the type was newly chosen, which turns the link
// on; the others respect its current state.
bool TVenkovni::NastavKiOploceni(bool Automaticky, int Pozice) {
  if (!IsFenceTakingBuildingKi(cbTyp->currentText(), CurrentSection())) {
    // The type is no longer a fence: the list of buildings is removed and InitKi runs again
    // without it. If there was no such list, the box is left untouched.
    if (KiBox->JinySeznam) {
      KiBox->JinySeznam = {};
      KiBox->InitKi();
    }
    return false;
  }
  const QVector<TKiStavby> stavby = FenceKiBuildings(ActiveSectionId, int(cbFunkcniCelek->Value));
  if (Pozice >= 0)
    OpenTableGetTag(Pozice);
  // The buildings are captured by value because the function is stored in KiBox and can be called
  // after this method has returned.
  KiBox->JinySeznam = [stavby] {
    QStringList seznam;
    for (const TKiStavby &s : stavby)
      seznam << TextKoeficientu(s.Ki) + QStringLiteral(" | ") + s.Nazev;
    return seznam;
  };
  KiBox->InitKi();
  // The link is turned on even when there is no building yet, so one that a later call finds is
  // taken over without a new choice of type.
  if (Automaticky)
    KiPodleStavby = true;
  if (!KiPodleStavby || stavby.isEmpty())
    return false;
  // Value receives the Ki as stored for the building and the text its formatted form. Row 0 is
  // then the matching selection, since the list is built in the order of the buildings.
  KiBox->edKi->Value = stavby.first().Ki;
  KiBox->edKi->setText(TextKoeficientu(stavby.first().Ki));
  SetComboIndexSilently(*KiBox->cbKiList, 0);
  return true;
}

// Ties the widgets to the stored fields. The functional unit, type, CZ-CC and building link need
// custom steps, because a plain text or index would not restore their state.
TItemDescriptor TVenkovni::MakeDescriptor() {
  using L = TVenkovniRozvrzeni;
  TDescriptorBuilder<TVenkovni> d;
  const TFieldRef nazev = d.Text(L::Nazev, &TVenkovni::edNazev, {.CopyName = true});
  const TFieldRef zjednoduseny = d.Checked<QCheckBox>(L::Zjednoduseny, &TVenkovni::cbZjednoduseny);
  const TFieldRef celek = d.Custom(
      L::FunkcniCelek,
      [](TVenkovni &w) { WriteValueComboRow(DM->IOEngine, L::FunkcniCelek.Ident, *w.cbFunkcniCelek, 0); },
      [](TVenkovni &w, const TLoadContext &) {
        ReadValueComboRow(DM->IOEngine, L::FunkcniCelek.Ident, *w.cbFunkcniCelek, 0);
      },
      // An item the document lacks keeps its id.
      [](TVenkovni &w) {
        descriptor_detail::SetComboTextAndIndex(*w.cbFunkcniCelek, QString(), -1);
        w.cbFunkcniCelek->Value = 4242;
      },
      [](TVenkovni &w) { return QList<QObject *>{w.cbFunkcniCelek}; });
  const TFieldRef procenta = d.TextNumber<TEditV>(L::Procenta, &TVenkovni::edProcenta);
  // The type by its text: the list of another decree may hold it elsewhere.
  const TFieldRef typ = d.Custom(
      L::Typ,
      [](TVenkovni &w) {
        // The text and the index are both written under the same identifier, but loading uses the
        // text alone.
        DM->IOEngine.WriteText(L::Typ.Ident, w.cbTyp->currentText());
        DM->IOEngine.WriteInteger(L::Typ.Ident, w.cbTyp->currentIndex());
      },
      [](TVenkovni &w, const TLoadContext &) {
        const QString text = DM->IOEngine.ReadText(L::Typ.Ident, QString::fromUtf8(L::Typ.DefaultText));
        const QSignalBlocker blocker(w.cbTyp);
        // findText gives -1 for a type the current list lacks. The text is set after the index
        // because changing the index rewrites the edit line; in the other order the stored name
        // would be lost.
        w.cbTyp->setCurrentIndex(w.cbTyp->findText(text));
        w.cbTyp->setEditText(text);
      },
      [](TVenkovni &w) {
        const QSignalBlocker blocker(w.cbTyp);
        w.cbTyp->setCurrentIndex(-1);
        w.cbTyp->setEditText(QStringLiteral("Oplocení z drátěného pletiva"));
      },
      [](TVenkovni &w) { return QList<QObject *>{w.cbTyp}; });
  const TFieldRef cena = d.TextNumber<TEditV>(L::Cena, &TVenkovni::edCena);
  const TFieldRef jednotka = d.Text<QLineEdit>(L::Jednotka, &TVenkovni::edJednotka);
  const TFieldRef pocet = d.TextNumber<TEditV>(L::Pocet, &TVenkovni::edPocet);
  const TFieldRef poloha = d.TextNumber<TEditV>(L::Poloha, &TVenkovni::edPoloha);
  const TFieldRef zivotnost = d.Text<QLineEdit>(L::Zivotnost, &TVenkovni::edPZ);
  const TFieldRef skp = d.Text<QLineEdit>(L::Skp, &TVenkovni::edSKP);
  const TFieldRef czcc = d.Custom(
      L::CzCc, [](TVenkovni &w) { DM->IOEngine.WriteText(L::CzCc.Ident, w.edCZCC->currentText()); },
      [](TVenkovni &w, const TLoadContext &) {
        // Saving writes the selected code alone, so an item whose type offered several codes comes
        // back with that one in an editable field.
        w.NastavCZCC(DM->IOEngine.ReadText(L::CzCc.Ident, QString::fromUtf8(L::CzCc.DefaultText)));
      },
      [](TVenkovni &w) { w.NastavCZCC(QStringLiteral("2420")); },
      [](TVenkovni &w) { return QList<QObject *>{w.edCZCC}; });
  const TStepGroup ki = d.Frame(static_cast<TKiBox * TVenkovni::*>(&TVenkovni::KiBox), TKiBox::MakeDescriptor());
  // Stored beside the Ki so that, after loading, a value taken from a building can be told from
  // one the valuer entered.
  const TFieldRef kiPodleStavby = d.Custom(
      L::KiPodleStavby, [](TVenkovni &w) { DM->IOEngine.WriteBoolean(L::KiPodleStavby.Ident, w.KiPodleStavby); },
      [](TVenkovni &w, const TLoadContext &) { w.KiPodleStavby = ReadFieldChecked(DM->IOEngine, L::KiPodleStavby); },
      [](TVenkovni &w) { w.KiPodleStavby = true; });
  const TStepGroup kp = d.Frame(static_cast<TKpBox * TVenkovni::*>(&TVenkovni::KpBox), TKpBox::MakeDescriptor(false));
  const auto p = PoleKoeficientu(d);
  const TFieldRef zaklady = d.Checked<QCheckBox>(L::BezZakladu, &TVenkovni::cbZaklady);
  // cbTypChanged is not among the steps, so the stored price, unit, codes and Ki are not replaced
  // from the price list. The handlers at the end need the type, the functional unit and the
  // building link to be read already.
  d.LoadOrder({nazev,
               celek,
               procenta,
               zjednoduseny,
               d.Handler(&TVenkovni::cbZjednodusenyClick),
               typ,
               cena,
               jednotka,
               pocet,
               d.Handler(&TVenkovni::NastavVysledek),
               czcc,
               zivotnost,
               skp,
               poloha,
               ki,
               kiPodleStavby,
               kp,
               p.Stari,
               p.Podil,
               p.Radon,
               zaklady,
               p.Nedokoncena,
               p.Stupen,
               p.Moralni,
               p.Popis,
               p.Indexy,
               p.PopisPasma,
               d.Handler([](TVenkovni &w, const TLoadContext &c) {
                 // The rows are filled for the position of the item being loaded, after its stored
                 // unit has been read. The method is then evaluated again, since the first call of
                 // cbZjednodusenyClick ran before the type was known.
                 FillOutdoorWorksReferenceCombo(*w.cbFunkcniCelek, c.Position);
                 w.cbZjednoduseny->setVisible(
                     CanValueOutdoorWorkAsBuildingShare(w.cbTyp->currentText(), CurrentSection()));
                 w.cbZjednodusenyClick();
               }),
               d.Handler(&TVenkovni::InfoPlot),
               d.Handler([](TVenkovni &w, const TLoadContext &c) { w.NastavKiOploceni(false, c.Position); }),
               d.Handler(&TVenkovni::cbNedokoncenaClick),
               d.Handler(&TVenkovni::FormularIndexycbPouzitOdkazyClick)});
  return d.ItemOfClass();
}
