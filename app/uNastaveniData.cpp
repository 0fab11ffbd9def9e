// Load and store of the project properties, the switch of the current
// section and the checks before the window closes.

#include "app/uNastaveni.h"

#include "app/shell/uPolozky.h"
#include "decree/uPredpisy.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uDatumV.h"
#include "ui/helpers/uSeznamyWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>

namespace {

// The blocker puts the previous signal state back on return, so a box already blocked by a caller
// stays blocked.
void NastavTise(QCheckBox *Box, bool Value) {
  const QSignalBlocker blocker(Box);
  Box->setChecked(Value);
}

// Day 0 is the unset date of a new document.
void NastavDatum(TDatumV *Edit, int Den) {
  const QSignalBlocker blocker(Edit);
  // Only an edit that permits an empty date shows day 0 as empty; in other edits 0 is converted
  // like any other day number.
  Edit->setDate(Den == 0 && Edit->PovolitPrazdne() ? QDate() : DayNumberToDate(Den));
}

// Counterpart of NastavDatum for storing; an empty edit passes a null QDate to DateToDayNumber.
int Den(const TDatumV *Edit) { return DateToDayNumber(Edit->date()); }

// The index a stored choice selects; none for a value outside the list.
int Index(const QComboBox *Combo, int Value) { return Value >= 0 && Value < Combo->count() ? Value : -1; }

// The values the window copies as they are, each with the document value it
// is loaded from and stored into; load and store both run over these tables.
struct TText {
  // A pointer to member names the field without a window, so one constant table serves whichever
  // TNastaveni runs the loop.
  QString TNastaveni::*Pole;
  QString *Hodnota;
};
// These targets are document globals. FLegendaOddilu belongs to the section and is therefore
// copied separately in both directions.
const TText kTexty[] = {
    {&TNastaveni::FZaPritomnosti, &PersonsPresent},
    {&TNastaveni::FObjednatel, &Client},
    {&TNastaveni::FUcel, &ReportPurpose},
    {&TNastaveni::FNemovitost, &PropertyAddress},
    {&TNastaveni::FVlastnik, &PropertyOwner},
    {&TNastaveni::FUkol, &ExpertTask},
    {&TNastaveni::FLV, &TitleDeed},
    {&TNastaveni::FZhotovitel, &Contractor},
    {&TNastaveni::FZahlavi, &PageHeaderText},
    {&TNastaveni::FZapati, &PageFooterText},
};

// The box is reached through the window, the value directly in a document global, so these
// settings are shared by the sections.
struct TZaskrtavaci {
  QCheckBox *TNastaveni::*Box;
  bool *Hodnota;
};
// Set silently: the guards and questions are for the user's own clicks.
const TZaskrtavaci kZaskrtavaci[] = {
    {&TNastaveni::cbOramovatFoto, &FramePhotos},
    {&TNastaveni::cbSamostatnaDolozka, &ExpertClauseOnOwnPage},
    {&TNastaveni::cbRekapitulaceVlastniku, &OwnersInRecapitulation},
    {&TNastaveni::cbTabulky, &ReportStyle.Tabulky},
};

// The check boxes of the section's own settings.
struct TZaskrtavaciOddilu {
  QCheckBox *TNastaveni::*Box;
  bool TDataOddilu::*Hodnota;
};
// The target is a member of TDataOddilu rather than an address because UlozData fills a local copy
// of the section, not the current one. cbVecnaHodnota and cbDilciOddil are handled by hand outside
// the table.
const TZaskrtavaciOddilu kZaskrtavaciOddilu[] = {
    {&TNastaveni::cbNezarazovat, &TDataOddilu::Nezarazovat},
    {&TNastaveni::cbPolozkaNaNoveStrance, &TDataOddilu::PolozkaNaNoveStrance},
    {&TNastaveni::cbSamostatnaRekapitulace, &TDataOddilu::SamostatnaRekapitulace},
    {&TNastaveni::cbCeleKC, &TDataOddilu::CeleKC},
    {&TNastaveni::cbCele10KC, &TDataOddilu::Cele10KC},
    {&TNastaveni::cbK4, &TDataOddilu::KompletniK4},
    {&TNastaveni::cbVynutitKC, &TDataOddilu::VynutitKc},
    {&TNastaveni::cbVypocetBezKp, &TDataOddilu::VypocetBezKp},
    {&TNastaveni::cbVypocetBezOpotr, &TDataOddilu::VypocetBezOpotr},
    {&TNastaveni::cbVypocetBezKpAOpotr, &TDataOddilu::VypocetBezKpAOpotr},
};

struct TOkraj {
  double TNastaveni::*Pole;
  double *Hodnota;
};
const TOkraj kOkraje[] = {{&TNastaveni::FLevyOkrajCM, &LeftMarginCm},
                          {&TNastaveni::FPravyOkrajCM, &RightMarginCm},
                          {&TNastaveni::FHorniOkrajCM, &TopMarginCm},
                          {&TNastaveni::FDolniOkrajCM, &BottomMarginCm}};

// Lists whose item index is the stored value.
struct TVolba {
  QComboBox *TNastaveni::*Combo;
  int *Hodnota;
};
// A stored value outside its list loads as no selection, and UlozData writes no selection back as
// 0.
const TVolba kVolby[] = {
    {&TNastaveni::cbOddelovac, &DecimalSeparatorChoice},
    {&TNastaveni::cbPopisVypoctu, &CalcDescriptionMode},
    {&TNastaveni::cbFormatMeny, &CurrencyFormatChoice},
    {&TNastaveni::cbFormatDatumu, &DateFormatChoice},
};

} // namespace

// Fills the window from the globals and CurrentSection() once the header of AIDOddilu is read.
// ANacitatOddily also rebuilds the section list; PrepniOddil passes false because the list already
// holds the entry the user picked.
void TNastaveni::NactiData(int AIDOddilu, bool ANacitatOddily) {
  NacitaniDat = true;
  const TBusyCursor kurzor;
  // The flag drops on each way out, including an exception from the header read.
  const auto konec = qScopeGuard([this] { NacitaniDat = false; });

  ReadProjectHeader(AIDOddilu);

  if (ANacitatOddily) {
    // Clearing and refilling a combo box changes its current index; unblocked, that would signal
    // section changes during the load.
    const QSignalBlocker blocker(cbNazevOddilu);
    cbNazevOddilu->clear();
    for (const TOddilPosudku &oddil : Sections)
      cbNazevOddilu->AddObject(oddil.NazevOddilu, oddil.IDOddilu);
    cbNazevOddilu->setCurrentIndex(ComboIndexOfObject(*cbNazevOddilu, ActiveSectionId));
    // The blocked list announces nothing, so the name edit and the section panel are refreshed by
    // hand.
    ViditelnostOddilu();
  }

  SetComboIndexSilently(*cbMetodika, ComboIndexOfObject(*cbMetodika, CurrentSection().Metodika));
  // Puvodni is the index cbMetodikaChanged returns to when the change is refused.
  cbMetodika->Puvodni = cbMetodika->currentIndex();
  // The decrees on offer depend on the methodology, so the list is filled before an entry is
  // looked up in it.
  FillDecreeListForDocumentType(*cbPredpis, CurrentSection().Metodika);
  // Each methodology keeps its decree id in its own field or form; one without a decree leaves -1
  // as the id to look up.
  int predpis = -1;
  switch (CurrentSection().Metodika) {
  case dpUredni:
    predpis = CurrentSection().Vyhlaska;
    break;
  case dpMajetekStatu:
    predpis = NormalizeRegimeDecreeId(CurrentSection().Vyhlaska);
    break;
  case dpSkodaNaLese:
    predpis = CurrentSection().SkodaNaLese;
    break;
  case dpSmernaHodnota:
    predpis = CurrentSection().VyhlaskaSH;
    break;
  default:
    break;
  }
  SetComboIndexSilently(*cbPredpis, ComboIndexOfObject(*cbPredpis, predpis));
  cbPredpis->Puvodni = cbPredpis->currentIndex();

  NastavTise(cbVecnaHodnota, CurrentSection().VecnaHodnota);
  NastavDatum(edDatum, CurrentSection().OceneniKDatu);
  // ProvedZmenuData compares against this day, so a date just loaded does not count as a change.
  PuvodniDatum = CurrentSection().OceneniKDatu;
  ZobrazPolohu();

  edPosudek->setText(ReportNumber);
  edDoklad->setText(InvoiceNumber);
  NastavDatum(dtProhlidka, InspectionDate);
  NastavDatum(dtVytvoreni, PreparationDate);
  for (const TText &t : kTexty)
    this->*t.Pole = *t.Hodnota;
  FLegendaOddilu = CurrentSection().LegendaOddilu;
  for (const TZaskrtavaci &z : kZaskrtavaci)
    NastavTise(this->*z.Box, *z.Hodnota);
  for (const TZaskrtavaciOddilu &z : kZaskrtavaciOddilu)
    NastavTise(this->*z.Box, CurrentSection().*z.Hodnota);
  for (const TVolba &v : kVolby)
    (this->*v.Combo)->setCurrentIndex(Index(this->*v.Combo, *v.Hodnota));
  // The currency formats follow the separator.
  cbOddelovacChange();
  for (std::size_t i = 0; i < FMakra.size(); ++i) {
    FMakra[i] = UserMacroTexts[i];
    btMakra[i]->setText(UserMacroTitles[i]);
  }
  // Index 0 stands for precision 3: a stored 5 selects index 2, while a stored 2 gives -1 and
  // selects nothing.
  cbPresnost->setCurrentIndex(Index(cbPresnost, CalcPrecision - 3));
  FZobrazovatLegendu = CurrentSection().ZobrazovatLegendu;
  cbZaokrouhleniOddilu->setCurrentIndex(cbZaokrouhleniOddilu->findData(CurrentSection().ZaokrouhleniOddilu));
  NastavTise(cbDilciOddil, CurrentSection().DilciOddil);

  NaplnFonty(DocumentFontName);
  for (const TOkraj &o : kOkraje)
    this->*o.Pole = *o.Hodnota;
  FStylOceneni = ReportStyle;
  NactiUvodniFotografii();
  // Comes last because it reads the section and the check boxes set above.
  ViditelnostKomponent();
}

// Writes the window into the globals and the current section, then the header under AIDOddilu. The
// id need not be the section that was loaded: PridejOddil passes a fresh id to store the window's
// settings as a new section.
void TNastaveni::UlozData(int AIDOddilu) {
  const TBusyCursor kurzor;

  // The list is rebuilt in combo box order, so added, sorted and removed entries all take effect
  // here.
  TOddilyPosudku oddily;
  for (int i = 0; i < cbNazevOddilu->count(); ++i) {
    TOddilPosudku oddil;
    oddil.IDOddilu = cbNazevOddilu->Objects(i);
    // The known entry is copied whole to keep fields the combo box does not hold; a new id finds
    // no match and keeps the defaults.
    for (const TOddilPosudku &puvodni : Sections)
      if (puvodni.IDOddilu == oddil.IDOddilu)
        oddil = puvodni;
    // Set after the copy, otherwise the old name would undo a rename.
    oddil.NazevOddilu = cbNazevOddilu->itemText(i);
    if (oddil.IDOddilu == AIDOddilu)
      oddil.Metodika = CurrentSection().Metodika;
    oddily.append(oddil);
  }
  Sections = oddily;

  // The location (territory, municipality, district, Kp area, K5, the
  // lexicon and the agricultural decree) is not edited here: its values
  // stay as they were read.
  TDataOddilu oddil = CurrentSection();
  oddil.VecnaHodnota = cbVecnaHodnota->isChecked();
  oddil.OceneniKDatu = Den(edDatum);
  // Reverse of the load: index 2 is stored as 5, and no selection as 3.
  CalcPrecision = cbPresnost->currentIndex() < 0 ? 3 : cbPresnost->currentIndex() + 3;
  ReportNumber = edPosudek->text();
  InvoiceNumber = edDoklad->text();
  InspectionDate = Den(dtProhlidka);
  PreparationDate = Den(dtVytvoreni);
  for (const TText &t : kTexty)
    *t.Hodnota = this->*t.Pole;
  oddil.LegendaOddilu = FLegendaOddilu;
  for (const TZaskrtavaci &z : kZaskrtavaci)
    *z.Hodnota = (this->*z.Box)->isChecked();
  for (const TZaskrtavaciOddilu &z : kZaskrtavaciOddilu)
    oddil.*z.Hodnota = (this->*z.Box)->isChecked();
  for (const TVolba &v : kVolby)
    *v.Hodnota = std::max((this->*v.Combo)->currentIndex(), 0);
  for (std::size_t i = 0; i < FMakra.size(); ++i) {
    UserMacroTexts[i] = FMakra[i];
    UserMacroTitles[i] = btMakra[i]->text();
  }
  oddil.ZobrazovatLegendu = FZobrazovatLegendu;
  // No selection is stored as 0, the value PridejOddil selects for a total that is not rounded.
  oddil.ZaokrouhleniOddilu = cbZaokrouhleniOddilu->currentIndex() < 0 ? 0 : cbZaokrouhleniOddilu->currentData().toInt();
  // A hidden box does not apply to the section, whatever it shows.
  oddil.DilciOddil = cbDilciOddil->isChecked() && !cbDilciOddil->isHidden();
  // The section is replaced in one step, after its fields are gathered and before the header is
  // written.
  SetCurrentSection(oddil);
  DocumentFontName = cbNazevFontu->currentText();
  // The size is derived from the chosen font.
  DocumentFontSize = DefaultFontSizeFor(DocumentFontName);
  for (const TOkraj &o : kOkraje)
    *o.Hodnota = this->*o.Pole;
  // The check box loop above has already put the Tabulky box into ReportStyle. Assigning
  // FStylOceneni would overwrite it with the value from load time: with false loaded and the box
  // now ticked, the tick would be lost without this copy.
  const bool tabulky = ReportStyle.Tabulky;
  ReportStyle = FStylOceneni;
  ReportStyle.Tabulky = tabulky;
  UlozUvodniFotografii();

  WriteProjectHeader(AIDOddilu);
  DM->IOEngine.Flush();
}

// Stores the old section, loads section N and makes it active. A negative ActiveSectionId, as
// btOdebratCastClick sets after a removal, means there is nothing to store first.
void TNastaveni::PrepniOddil(int N) {
  if (ActiveSectionId >= 0)
    UlozData(ActiveSectionId);
  NactiData(N, false);
  // Assigned only after the load, so if reading N throws, the old section is still the active one.
  ActiveSectionId = N;
  UlozData(N);
  ViditelnostOddilu();
  ViditelnostKomponent();
  if (Polozky) {
    Polozky->NastavTlacitka();
    Polozky->AktualizujPolozky(N, true);
  }
}

void TNastaveni::cbNazevOddiluChanged() {
  // The clamp turns no selection into entry 0, which is read only after the empty list has been
  // ruled out.
  const int index = std::max(cbNazevOddilu->currentIndex(), 0);
  if (cbNazevOddilu->count() == 0)
    return;
  try {
    PrepniOddil(cbNazevOddilu->Objects(index));
  } catch (...) {
    // The switch failed, so the list goes back to the entry noted in Puvodni; sbVzadClick and
    // sbVpredClick note it before they step. The exception still travels on to the caller.
    SetComboIndexSilently(*cbNazevOddilu, cbNazevOddilu->Puvodni);
    ViditelnostOddilu();
    throw;
  }
  // Focus moves on only when the list itself was used, not when the section was stepped by a
  // button.
  if (cbNazevOddilu->hasFocus())
    edNazevOddilu->setFocus(Qt::OtherFocusReason);
}

bool TNastaveni::FormCloseQuery() {
  // The focused control's exit runs first.
  if (QWidget *fokus = QApplication::focusWidget(); fokus && isAncestorOf(fokus))
    fokus->clearFocus();
  // Read after the focus is cleared, since an exit handler may still change the section.
  const int typ = CurrentSection().Metodika;
  if ((typ == dpUredni || typ == dpMajetekStatu) && CurrentSection().KodKU == 0) {
    // Kp is mentioned only when no municipality index is set and the decree lies in the range
    // tested here.
    const QString kp = CurrentSection().ObecIndex == 0 && IsDecreeBetween295of1995And441of2013(CurrentSection())
                           ? QStringLiteral(" hodnoty koeficientu Kp a dále")
                           : QString();
    const QString otazka = QStringLiteral("\rNení vyplněna poloha nemovitosti (katastrální území) a nelze tedy "
                                          "automaticky stanovit") +
                           kp + QStringLiteral(" např. ceny stavebních pozemků. Chcete přesto zavřít formulář ?");
    // No is the default, and any answer but Yes keeps the window open.
    if (ShowMessageDlgDefBtn(otazka, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
      return false;
  }
  return true;
}
