/*
 * Drives the window of an engineering structure around a catalogue read for the decree in force.
 * Choosing a kind fills its variants, price, codes, unit and Ki, and choosing a variant replaces
 * the price. FormCreate loads the catalogue first and then fills the form from it. When the decree
 * changes later, the catalogue is read again and the kind is found by name and unit, because its
 * position may differ; if it is gone, the fields taken from it are emptied and the user is asked
 * to choose.
 */
#include "items/buildings/uInzenyr.h"

#include "decree/uIdPredpisu.h"
#include "decree/uPevneTexty.h"
#include "decree/uPredpisy.h"
#include "items/buildings/uBudova.h"
#include "items/buildings/uPrikazyStaveb.h"
#include "items/frames/frChybejiciData.h"
#include "items/frames/frFormularStari.h"
#include "items/frames/frIndexy.h"
#include "items/frames/frKiBox.h"
#include "items/frames/frKpBox.h"
#include "items/frames/frMoralniOpotrebeni.h"
#include "items/frames/uUpozorneniStaveb.h"
#include "items/framework/uDialogy.h"
#include "persistence/ItemStore.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"
#include "ui/helpers/uZemedelskePozemkyWidgets.h"
#include "ui/helpers/unPomuckyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

#include <cmath>

// Builds the key by which a kind is recognised in another catalogue: the name without its leading
// number, a bar and the unit. For example "2.1 Vodovod" with unit "m" gives "Vodovod|m".
QString IdentitaDruhu(const TPolozkaInzenyrska &Druh) {
  QString nazev = Druh.Nazev.trimmed();
  const qsizetype mezera = nazev.indexOf(QLatin1Char(' '));
  if (mezera > 0) {
    const QString cislo = nazev.left(mezera);
    bool cislice = false;
    for (const QChar c : cislo)
      cislice = cislice || c.isDigit();
    // The first word is dropped only when it has both a digit and a dot, so "12 Vodovod" stays
    // whole.
    if (cislice && cislo.contains(QLatin1Char('.')))
      nazev = nazev.mid(mezera + 1).trimmed();
  }
  return nazev + QLatin1Char('|') + Druh.MJ.trimmed();
}

void TInzenyr::FormCreate() {
  TMyForm::FormCreate();
  NavrhniNazev();
  PripravPopis(kEngineeringStructureKind);
  PopisPasma->idObjektu = kEngineeringStructureKind;
  InitDescriptionEditor(*PopisPasma->edPopis);
  auto *pasma = new QMenu(PopisPasma->edPopis);
  AddBandNamesMenuItem(pasma, [this](QObject *) { VlozNazvyPasem(*FormularIndexy, *PopisPasma); });
  PopisPasma->edPopis->SetPopupMenu(pasma);

  SetEditNumber(edPocet, 2, false, 1);
  SetEditNumber(edHloubka, 2, false, 0);
  // The order matters: the catalogue feeds the list of kinds, and cbDruhChange then reads both and
  // sets the Ki box, which has been initialised by then.
  NactiKatalog();
  KiBox->InitKi();
  NactiDruhyStaveb();
  cbDruhChange();
  NastavVysledek();
  KpBox->InitKp(true);
  KpBox->NastavKp(9);
  SetEditNumber(edPoloha, 3, false, CurrentSection().K5);
  FormularStari->Init(0, 0, {}, nullptr);
  SetEditNumber(edStupen, 0, true, 100);
  SetEditExpression(edPodil, DefaultOwnershipShare());
  cbNedokoncenaClick();
  FormularIndexy->Init(8);
  connect(FormularIndexy->cbPouzitOdkazy, &QCheckBox::toggled, this, [this] { FormularIndexycbPouzitOdkazyClick(); });
  ZmenaVyhlasky();
  // Set last, so that the ZmenaVyhlasky call above does not read the catalogue a second time.
  FVytvoreno = true;
}

bool TInzenyr::NactiKatalog() {
  ChybejiciData->Vymaz();
  TInzenyrske katalog;
  const bool precteno = ChybejiciData->Nacti([&] { LoadEngineeringStructureCatalogue(katalog, CurrentSection()); });
  // An unreadable file leaves no list of another decree behind.
  InzenyrskeStavby = std::move(katalog);
  return precteno;
}

// Refills the list and keeps the selection by position only: index 12 in a new list of 10 falls
// back to 0. Signals are blocked, so a caller that needs the dependent fields calls cbDruhChange
// afterwards.
void TInzenyr::NactiDruhyStaveb() {
  const QSignalBlocker blocker(cbDruh);
  const int vybrany = cbDruh->currentIndex();
  cbDruh->clear();
  for (const TPolozkaInzenyrska &druh : InzenyrskeStavby)
    cbDruh->addItem(druh.Nazev);
  if (cbDruh->count() > 0)
    cbDruh->setCurrentIndex(vybrany >= 0 && vybrany < cbDruh->count() ? vybrany : 0);
}

// The last argument tells the box whether the CZ-CC code was picked by the user (true) or came
// with a newly selected kind (false).
void TInzenyr::NastavKiDruhu(const TPolozkaInzenyrska &Druh, const QString &ACZCC, bool ASouhlasCZCC) {
  KiBox->NastavKiStavby([&] { return LookupStructureKi(Druh.SKP, ACZCC); }, edSKP->text(), ACZCC, ASouhlasCZCC);
}

void TInzenyr::cbDruhChange() {
  const int index = cbDruh->currentIndex();
  if (index >= 0 && index < InzenyrskeStavby.size()) {
    const TPolozkaInzenyrska &druh = InzenyrskeStavby[index];
    {
      const QSignalBlocker blocker(cbKonstrukce);
      cbKonstrukce->clear();
      // The price travels as the entry's whole-number object, so 1250.80 is kept as 1250;
      // cbKonstrukceChange reads it from there.
      for (const TPolozkaIK &varianta : druh.Konstrukce)
        cbKonstrukce->AddObject(varianta.NazevKonstrukce, int(std::trunc(varianta.CenaKonstrukce)));
      if (cbKonstrukce->count() > 0)
        cbKonstrukce->setCurrentIndex(0);
    }
    // A kind whose prices the decree text does not give has no variants: the
    // price of the kind shown before must not stay under its name.
    if (druh.Konstrukce.isEmpty())
      SetEditNumber(edCena, 2, false, 0);
    // Called directly because the signals were blocked above. Without variants it returns at once
    // and leaves the zero price.
    cbKonstrukceChange();
    // Both codes must be in their fields before NastavKiDruhu, which reads them from there, and
    // the unit before NastavVysledek, which prints it.
    edSKP->setText(CutAtSlash(druh.SKP));
    NastavCZCC(druh.CZCC);
    NastavKiDruhu(druh, edCZCC->currentText(), false);
    edJednotka->setText(druh.MJ);
    NastavVysledek();
  } else {
    // Only the variants go; price, codes and unit stay, which is why VyberDruhPoZmene empties them
    // itself.
    cbKonstrukce->clear();
  }
  const bool potrubi = index >= kPrvniPotrubi && index <= kPosledniPotrubi;
  for (QWidget *w :
       {static_cast<QWidget *>(laHloubkaA), static_cast<QWidget *>(edHloubka), static_cast<QWidget *>(laHloubkaB)})
    w->setVisible(potrubi);
}

void TInzenyr::cbKonstrukceChange() {
  if (cbKonstrukce->currentIndex() < 0)
    return;
  const double cena = ComboObject(*cbKonstrukce, cbKonstrukce->currentIndex());
  cbKonstrukce->Value = cena;
  SetEditNumber(edCena, 2, false, cena);
}

// Shows one code as a plain edit and several as a list. "A, B" gives two trimmed entries with the
// first selected; text without a comma, even empty, becomes the edit text.
void TInzenyr::NastavCZCC(const QString &AText) {
  const QSignalBlocker blocker(edCZCC);
  edCZCC->clear();
  if (!AText.contains(QLatin1Char(','))) {
    // A plain edit: nothing to choose from.
    edCZCC->setEditable(true);
    edCZCC->setStyleSheet(QStringLiteral("QComboBox::drop-down { width: 0px; border: none; }"));
    edCZCC->setEditText(AText);
    return;
  }
  edCZCC->setEditable(false);
  edCZCC->setStyleSheet(QString());
  for (const QString &kod : AText.split(QLatin1Char(',')))
    edCZCC->addItem(kod.trimmed());
  edCZCC->setCurrentIndex(0);
}

void TInzenyr::edCZCCChanged() {
  const int index = cbDruh->currentIndex();
  // A single code shown as a plain edit has no list entry, so its index is -1 and the handler ends
  // here.
  if (edCZCC->currentIndex() < 0 || index < 0 || index >= InzenyrskeStavby.size())
    return;
  NastavKiDruhu(InzenyrskeStavby[index], edCZCC->currentText(), true);
  // The new code may leave no Ki selected, and then the user has to pick one.
  if (KiBox->cbKiList->currentIndex() < 0)
    ShowMessageDlg(QStringLiteral("\rNovému kódu CZ-CC musíte vybrat odpovídající koeficient Ki !"), mtWarning,
                   MsgButtons({mbOK}));
}

void TInzenyr::NastavVysledek() {
  laV->setText(QStringLiteral("= ") + FormatNumber(2, true, 2, edPocet->Value) + QLatin1Char(' ') + edJednotka->text());
  laHloubkaB->setText(QStringLiteral("= ") + FormatNumber(2, true, 2, edHloubka->Value) + QStringLiteral(" m"));
}

void TInzenyr::sbHledejClick() {
  QString odpoved = HledanyText;
  if (!InputQuery(this, QStringLiteral("Inženýrská stavba"), QStringLiteral("Vyhledat stavbu:"), odpoved))
    return;
  HledanyText = odpoved;
  HledejStavbu(odpoved);
}

// Searches without regard to case, from the entry after the selected one and round to the selected
// one last: with 5 entries and 3 selected the order is 4, 0, 1, 2, 3. With nothing selected it
// starts at 0, and an empty list skips the loop, so there is no division by zero.
bool TInzenyr::HledejStavbu(const QString &AText) {
  const QString hledany = AText.trimmed().toUpper();
  const int pocet = cbDruh->count();
  const int vybrany = cbDruh->currentIndex();
  for (int krok = 1; krok <= pocet; ++krok) {
    const int i = (vybrany + krok) % pocet;
    if (cbDruh->itemText(i).toUpper().contains(hledany)) {
      cbDruh->setCurrentIndex(i);
      cbDruhChange();
      return true;
    }
  }
  return false;
}

void TInzenyr::cbNedokoncenaClick() {
  const bool nedokoncena = cbNedokoncena->isChecked();
  for (QWidget *w :
       {static_cast<QWidget *>(laStupen), static_cast<QWidget *>(edStupen), static_cast<QWidget *>(laProc)})
    w->setVisible(nedokoncena);
}

void TInzenyr::ZmenaVyhlasky() {
  cbLiniova->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree441of2013));
  // Strictly later, so 295/1995 itself still hides the Ki, SKP and radon controls.
  const bool po295 = IsDecreeLaterThan(CurrentSection(), kDecree295of1995);
  KiBox->setVisible(po295);
  KpBox->setVisible(po295 && IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  KpBox->SetUprava(IsDecreeAtLeast(CurrentSection(), kDecree338of2001) &&
                   IsDecreeEarlierThan(CurrentSection(), kDecree441of2013));
  const bool vecna = IsCostValueSectionActive(CurrentSection());
  KpBox->SetVecnaHodnota(vecna);
  laSKP->setVisible(po295);
  edSKP->setVisible(po295);
  cbRadon->setVisible(po295);
  const bool czcc = IsDecreeAtLeast3of2008NoRegime(CurrentSection());
  laCZCC->setVisible(czcc);
  edCZCC->setVisible(czcc);
  cbNedokoncena->setText(UnfinishedBuildingLabel(CurrentSection()));
  cbZaklady->setVisible(IsDecreeEarlierThan(CurrentSection(), kDecree617of2006) ||
                        IsPrinciplesRegimeInForce(CurrentSection()));
  if (FVytvoreno) {
    const int index = cbDruh->currentIndex();
    // The identity and the variant are taken before NactiKatalog, which replaces the list they
    // come from.
    const QString identita =
        index >= 0 && index < InzenyrskeStavby.size() ? IdentitaDruhu(InzenyrskeStavby[index]) : QString();
    const QString varianta = cbKonstrukce->currentText();
    // The catalogue is read in either case, as it stands first in the condition. After a failed
    // read, or with no kind selected, the list is only refilled.
    if (NactiKatalog() && !identita.isEmpty())
      VyberDruhPoZmene(identita, varianta);
    else
      NactiDruhyStaveb();
  }
  btTechZarizeni->setVisible(IsDecreeAtLeast(CurrentSection(), kDecree364of2010));
  PageControl1->setTabVisible(kStrankaIndexy, IsDecreeAtLeast(CurrentSection(), kDecree441of2013));
  ViditelnostPopisuPasem();
  FormularIndexy->SetVecnaHodnota(vecna);
  MoralniOpotrebeni->ViditelnostKomponent();
}

void TInzenyr::VyberDruhPoZmene(const QString &AIdentita, const QString &AVarianta) {
  NactiDruhyStaveb();
  int nalezeny = -1;
  for (int i = 0; i < InzenyrskeStavby.size() && nalezeny < 0; ++i)
    if (IdentitaDruhu(InzenyrskeStavby[i]) == AIdentita)
      nalezeny = i;
  if (nalezeny < 0) {
    // The old kind's price and codes under another kind's name would be a
    // wrong price: the item has no kind until the user chooses one.
    const QString nazev = AIdentita.section(QLatin1Char('|'), 0, 0);
    // With index -1 cbDruhChange clears just the variants, so the remaining fields are emptied one
    // by one below.
    cbDruh->setCurrentIndex(-1);
    cbDruhChange();
    SetEditNumber(edCena, 2, false, 0);
    for (QLineEdit *e : {edSKP, edJednotka})
      e->clear();
    NastavCZCC(QString());
    edKi->Value = 0;
    // The text is cleared after the value so that the field ends up blank.
    edKi->setText(QString());
    NastavVysledek();
    ShowMessageDlg(QStringLiteral("\rDruh stavby \"") + nazev +
                       QStringLiteral("\" v katalogu inženýrských staveb platného předpisu není, vyberte druh "
                                      "stavby znovu !"),
                   mtWarning, MsgButtons({mbOK}));
    return;
  }
  {
    // Blocked so that the dependent fields are filled once, by the call below.
    const QSignalBlocker blocker(cbDruh);
    cbDruh->setCurrentIndex(nalezeny);
  }
  cbDruhChange();
  // cbDruhChange has already selected the first variant; it stays when the new catalogue has none
  // with exactly the old name.
  const int varianta = cbKonstrukce->findText(AVarianta);
  if (varianta >= 0) {
    cbKonstrukce->setCurrentIndex(varianta);
    cbKonstrukceChange();
  }
}

void TInzenyr::ViditelnostPopisuPasem() {
  PageControl1->setTabVisible(kStrankaPopisPasma, IsDecreeAtLeast(CurrentSection(), kDecree441of2013) &&
                                                      !IsCostValueSectionActive(CurrentSection()) &&
                                                      !FormularIndexy->cbPouzitOdkazy->isChecked());
}

// The tick is one of three conditions, so the whole test is repeated; following the tick alone
// could show the tab before 441/2013.
void TInzenyr::FormularIndexycbPouzitOdkazyClick() { ViditelnostPopisuPasem(); }

void TInzenyr::btPolohaClick() { PickLocationCoefficientK5(edPoloha, true); }

void TInzenyr::btTechZarizeniClick() { ZobrazTechnologii(*this); }

void TInzenyr::cbRadonClick() { UpozorniRadon(*cbRadon); }
