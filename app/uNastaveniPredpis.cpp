// Valuation date, decree and methodology of the current section, the font
// of the report and the rules that show and hide the window's controls.

#include "app/uNastaveni.h"

#include "app/shell/uPolozky.h"
#include "app/uPanelPolohy.h"
#include "decree/uDataPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uPrevodPredpisu.h"
#include "engine/report/uCenaPolozky.h"
#include "engine/report/uNadpisPolozky.h"
#include "items/frames/frChybejiciData.h"
#include "items/framework/MyForm.h"
#include "storage/document/uIOStroj.h"
#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uPlatnostPredpisu.h"
#include "storage/document/uPrevodPredpisuOddilu.h"
#include "storage/document/uRozhraniOken.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unPomucky.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uDatumV.h"
#include "ui/helpers/uSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Id of the selected decree, or -1 without a selection, so that Objects is not asked for index -1.
int VybranyPredpis(const TComboBoxV *Combo) {
  return Combo->currentIndex() < 0 ? -1 : Combo->Objects(Combo->currentIndex());
}

// No is the default button, and any result other than Yes counts as a refusal.
bool Potvrzeno(const QString &Otazka) {
  return ShowMessageDlgDefBtn(Otazka, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) == mrYes;
}

// Entries of the open decree list carry a red mark after their name.
class TZnackaPredpisu final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // The base class draws the entry first and the dot goes on top. A selected row gets a white dot
  // so that it stands out from the highlight.
  void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override {
    QStyledItemDelegate::paint(Painter, Option, Index);
    if (!PredpisSeZnackou(Index.data().toString()))
      return;
    const bool vybrany = Option.state & QStyle::State_Selected;
    // The same painter goes on to draw other entries, so its pen, brush and render hint must be
    // put back.
    Painter->save();
    Painter->setRenderHint(QPainter::Antialiasing);
    Painter->setPen(Qt::NoPen);
    Painter->setBrush(vybrany ? QColor(Qt::white) : QColor(Qt::red));
    // Half the row height less one, but at least 6: a row of 20 pixels gives 9, a row of 12 gives
    // 5, which is raised to 6.
    const int d = std::max(6, Option.rect.height() / 2 - 1);
    // In one column after the longest name.
    const int x = Option.rect.left() + 2 + Option.fontMetrics.horizontalAdvance(QStringLiteral("000/0000 Sb.")) + 6;
    Painter->drawEllipse(QRect(x, Option.rect.center().y() - d / 2, d, d));
    Painter->restore();
  }
};

} // namespace

// A view does not take ownership of its delegate; the combo box as parent is what deletes it.
void ZnackujPredpisy(QComboBox &Combo) { Combo.setItemDelegate(new TZnackaPredpisu(&Combo)); }

// The number is looked for anywhere in the text, so the entry may have words such as "Sb." around
// it.
bool PredpisSeZnackou(const QString &Text) {
  for (const char *cislo : {"182/1988", "393/1991", "178/1994", "279/1997", "540/2002", "3/2008", "441/2013"})
    if (Text.contains(QLatin1String(cislo)))
      return true;
  return false;
}

// Notes the date before editing, so that ProvedZmenuData can recognise a change and go back to it.
void TNastaveni::edDatumEnter() { PuvodniDatum = DateToDayNumber(edDatum->date()); }

// Applies a new valuation date: asks, finds the decree for the date, selects it and has
// ProvedZmenuPredpisu convert the items, undoing the date if that fails. Tise leaves out the
// question and the note on the newest decree, but not the 2006 warning.
void TNastaveni::ProvedZmenuData(bool Tise) {
  const int datum = DateToDayNumber(edDatum->date());
  if (datum == PuvodniDatum)
    return;
  // PuvodniDatum is overwritten below, so the way back works from this copy.
  const int puvodni = PuvodniDatum;
  auto vratDatum = [&] {
    const QSignalBlocker blocker(edDatum);
    edDatum->setDate(DayNumberToDate(puvodni));
  };
  // Without items nothing needs converting, so the date changes without a question.
  if (!Tise && PocetPolozekOddilu(ActiveSectionId) > 0 &&
      ShowMessageDlg(QStringLiteral("\rOpravdu chcete změnit datum ocenění ke dni (a případně i oceňovací předpis) ?"),
                     mtConfirmation, MsgButtons({mbYes, mbNo})) != mrYes) {
    vratDatum();
    return;
  }
  if (datum < DayNumber(2006, 1, 1))
    ShowMessageDlg(QStringLiteral("\rÚzemní členění jednotlivých katastrálních území je ve stavu k 1.1.2006 !"),
                   mtWarning, MsgButtons({mbOK}));
  PuvodniDatum = datum;
  // The decree follows from the methodology and the date together; the same date can lead to
  // another decree after a change of methodology.
  const int predpis = DecreeIdForDate(CurrentSection().Metodika, datum);
  // Told once, when the user's date goes past what the newest decree governs.
  if (const QString poznamka = NewestDecreeNote(CurrentSection().Metodika, predpis, datum);
      !Tise && !poznamka.isEmpty() &&
      (puvodni < 0 ||
       NewestDecreeNote(CurrentSection().Metodika, DecreeIdForDate(CurrentSection().Metodika, puvodni), puvodni)
           .isEmpty()))
    ShowMessageDlg(QStringLiteral("\r") + poznamka, mtWarning, MsgButtons({mbOK}));
  // A methodology without decrees has nothing to select or convert. The new date stays in the
  // control, from where UlozData takes it.
  if (cbPredpis->count() == 0)
    return;
  // Taken before the selection moves: it shows whether the decree really changes and is what a
  // failure returns to.
  const int zapamatovany = VybranyPredpis(cbPredpis);
  // A decree missing from the list falls back to the first entry.
  SetComboIndexSilently(*cbPredpis, std::max(ComboIndexOfObject(*cbPredpis, predpis), 0));
  // Runs even when the decree stays the same, because the date of the section and its items still
  // has to follow; the argument tells the two cases apart.
  if (!ProvedZmenuPredpisu(zapamatovany != VybranyPredpis(cbPredpis))) {
    SetComboIndexSilently(*cbPredpis, ComboIndexOfObject(*cbPredpis, zapamatovany));
    PuvodniDatum = puvodni;
    // cbMetodikaChanged passes -1 as the earlier day; then there is no date to go back to.
    if (puvodni >= 0) {
      // The control must be restored before UlozData, which reads the date from it.
      vratDatum();
      // A failed ProvedZmenuPredpisu restores the decree fields of the section but leaves the new
      // date in it, so the date is put back here.
      ChangeCurrentSection([&](TDataOddilu &s) { s.OceneniKDatu = puvodni; });
      ZobrazPolohu();
      UlozData(ActiveSectionId);
    }
  }
}

// Stores the selected decree in the section and converts its items. Returns false when input in an
// item window cannot be committed or the conversion throws; the decree fields are then back as
// they were, and the caller resets the list and the date.
bool TNastaveni::ProvedZmenuPredpisu(bool Zmenen) {
  // The items are converted from what their windows hold.
  if (PocetPolozekOddilu(ActiveSectionId) > 0 && !CommitActiveItemInput())
    return false;
  const TBusyCursor kurzor;
  const TPozastaveneKresleni kresleni;
  const int vybrany = VybranyPredpis(cbPredpis);
  // These three values are what the catch block restores.
  const int predpis = CurrentSection().Vyhlaska;
  const int rezim = CurrentSection().PostupUZSVM;
  const int smerny = CurrentSection().VyhlaskaSH;
  // Must be noted before SetCurrentSection replaces the decree.
  PreviousDecreeId = CurrentSection().Vyhlaska;
  TDataOddilu oddil = CurrentSection();
  switch (oddil.Metodika) {
  case dpUredni:
  case dpMajetekStatu:
    // With nothing selected the section keeps its decree.
    if (vybrany >= 0)
      oddil.Vyhlaska = vybrany;
    // Cleared first, so that a regime left from an earlier choice does not survive the choice of
    // another decree.
    oddil.PostupUZSVM = 0;
    if (oddil.Metodika == dpMajetekStatu && oddil.Vyhlaska == kProcedures1Apr2010) {
      // The newest procedure values by the price decree in force on the date.
      oddil.PostupUZSVM = kProcedures1Apr2010;
      // The selected id names a set of procedures, not a price decree. It moves to PostupUZSVM,
      // and Vyhlaska takes the decree that applies on the valuation date.
      oddil.Vyhlaska = EffectiveDecreeForRegime(kProcedures1Apr2010, DateToDayNumber(edDatum->date()));
    }
    break;
  case dpSmernaHodnota:
    oddil.VyhlaskaSH = vybrany;
    break;
  default:
    break;
  }
  // The lexicon, the agricultural prices and the listed municipalities are
  // those of the new date before the section keeps them.
  oddil.OceneniKDatu = DateToDayNumber(edDatum->date());
  // UlozData takes the decree from CurrentSection() and not from cbPredpis, so the section has to
  // be set before it is stored.
  SetCurrentSection(oddil);
  ZobrazPolohu();
  UlozData(ActiveSectionId);
  // Open windows are stored before the conversion and reloaded after it; otherwise they would keep
  // showing values from before it.
  StoreAllItemWindows();
  try {
    if (Zmenen) {
      // Without the Kp file the section still takes the decree; its prices
      // that need Kp stop until the file is there.
      LoadSaleabilityCoefficientsOfSection(CurrentSection().ObecIndex);
      ConvertItemsToNewDecree(ActiveSectionId, false);
    } else {
      // The decree is the same and only the date moved, so the Kp values are not loaded again
      // here.
      ConvertItemsToNewDecree(ActiveSectionId, true);
    }
  } catch (const Exception &Chyba) {
    // The items stayed as they were: so does the section's decree.
    oddil = CurrentSection();
    oddil.Vyhlaska = predpis;
    oddil.PostupUZSVM = rezim;
    oddil.VyhlaskaSH = smerny;
    SetCurrentSection(oddil);
    UlozData(ActiveSectionId);
    // The coefficients may already be those of the new decree; they are loaded again for the
    // restored one.
    LoadSaleabilityCoefficientsOfSection(CurrentSection().ObecIndex);
    // The location and the missing-file lines go back to that decree too.
    ZobrazPolohu();
    ViditelnostKomponent();
    ShowMessageDlg(QStringLiteral("\r") + Chyba.Message(), mtError, MsgButtons({mbOK}));
    return false;
  }
  if (Zmenen) {
    if (Paragrafy)
      Paragrafy->LoadData();
    // Only windows with a position in the file, and of a kind the section allows under the new
    // decree, are told of the change.
    for (TMyForm *okno : OtevrenaOknaPolozek())
      if (okno->PoziceVSouboru() > 0 && IsItemKindAllowed(ReadTableKind(okno->PoziceVSouboru()), CurrentSection()))
        okno->ZmenaVyhlasky();
    ViditelnostKomponent();
    // A changed decree cancels the earlier verification. The flag is set in the current section
    // after it was stored above, so it reaches the file with a later UlozData.
    ChangeCurrentSection([&](TDataOddilu &s) { s.Overeno = false; });
  }
  ReloadAllItemWindows();
  if (Polozky)
    Polozky->AktualizujPolozky(ActiveSectionId, true);
  return true;
}

// Notes the selection before the user picks, for cbPredpisChanged to return to.
void TNastaveni::cbPredpisDropDown() { cbPredpis->Puvodni = cbPredpis->currentIndex(); }

// A decree picked directly in the list is normally turned back, because the valuation date is
// meant to drive it. It stays only if the user chooses Ignore with Ctrl held and the conversion
// succeeds.
void TNastaveni::cbPredpisChanged() {
  const QString varovani =
      QStringLiteral("Pro změnu cenového předpisu upravte datum v poli \"Ocenění ke dni\" - dojde tím ke změně jak "
                     "předpisu cenového, tak i všech dalších předpisů návazných.\r\n\r\nPokud ale opravdu chcete "
                     "změnit cenový předpis bez této další návaznosti (nedoporučuje se !), stiskněte klávesu CTRL a "
                     "tlačítko Ignorovat.");
  // The order of the tests matters: the conversion starts only after both Ignore and Ctrl are
  // confirmed. Ctrl is read once the dialog has closed, so it must still be down then.
  if (ShowMessageDlg(varovani, mtWarning, MsgButtons({mbOK, mbIgnore})) == mrIgnore && CtrlDrzen() &&
      ProvedZmenuPredpisu(true)) {
    ShowMessageDlg(QStringLiteral("\rByla provedena samostatná změna cenového předpisu bez dalších návazností !"),
                   mtWarning, MsgButtons({mbOK}));
    return;
  }
  // Reached by OK, by Ignore without Ctrl and by a failed conversion.
  SetComboIndexSilently(*cbPredpis, cbPredpis->Puvodni);
}

// Changes the methodology of the section, then lets the valuation date choose the decree again.
// OddilVecnaHodnota also calls it after setting the list silently.
void TNastaveni::cbMetodikaChanged() {
  const int typ = cbMetodika->currentIndex() < 0 ? 0 : cbMetodika->Objects(cbMetodika->currentIndex());
  auto vrat = [this] { SetComboIndexSilently(*cbMetodika, cbMetodika->Puvodni); };
  // Checked before the question, so the user is not asked to confirm a change that would be
  // refused anyway.
  if (typ == dpMajetekStatu && DateToDayNumber(edDatum->date()) >= DayNumber(2014, 1, 1)) {
    ShowMessageDlg(QStringLiteral("\rK tomuto datu ocenění zatím nebyla metodika ÚZSVM zpracována..."), mtWarning,
                   MsgButtons({mbOK}));
    vrat();
    return;
  }
  if (PocetPolozekOddilu(ActiveSectionId) > 0) {
    if (ShowMessageDlg(QStringLiteral("\rOpravdu chcete změnit metodiku ocenění ?"), mtConfirmation,
                       MsgButtons({mbYes, mbNo})) != mrYes) {
      vrat();
      return;
    }
  }
  // The new methodology must be in the section first, because ProvedZmenuData looks up the decree
  // by CurrentSection().Metodika.
  ChangeCurrentSection([&](TDataOddilu &s) { s.Metodika = typ; });
  FillDecreeListForDocumentType(*cbPredpis, typ);
  // The date itself has not changed, so ProvedZmenuData would return at once. With -1 the
  // comparison fails, the decree is chosen anew and no earlier date is restored on failure.
  PuvodniDatum = -1;
  ProvedZmenuData(true);
  ViditelnostKomponent();
  // From now on a refused change returns to this methodology.
  cbMetodika->Puvodni = cbMetodika->currentIndex();

  // A methodology not listed below leaves this null, and the stored default stays as it was.
  const char *predpis = nullptr;
  switch (typ) {
  case dpUredni:
    predpis = "MF";
    break;
  case dpMajetekStatu:
    predpis = "UZSVM";
    break;
  case dpTrzni:
    predpis = "TRZNI";
    break;
  case dpMakler:
    predpis = "MAKLER";
    break;
  case dpSmernaHodnota:
    predpis = "SMERNAHODNOTA";
    break;
  default:
    break;
  }
  if (predpis) {
    try {
      WriteSettingsString(QStringLiteral("PREDPIS"), QString::fromLatin1(predpis));
    } catch (const Exception &) {
      // The default for new documents is a convenience; the change stands.
    }
  }
  // Every open item window is told, without the position and kind tests used for a change of
  // decree.
  for (TMyForm *okno : OtevrenaOknaPolozek())
    okno->ZmenaMetodiky();
}

// Only ticking asks for consent; unticking goes straight to the refresh. The question names Kp for
// decrees before 441/2013 and the cost approach for later ones.
void TNastaveni::cbVecnaHodnotaClick() {
  if (cbVecnaHodnota->isChecked()) {
    const QString otazka =
        IsDecreeEarlierThan(CurrentSection(), kDecree441of2013)
            ? QStringLiteral("\rVýpočet věcné hodnoty (určeno pouze pro potřeby TRŽNÍHO OCEŇOVÁNÍ !) je založen na "
                             "potlačení vlivu koeficientu prodejnosti Kp a proto je ve všech výpočtech uvažováno Kp "
                             "= ") +
                  FormatNumber(2, false, 0, 1) +
                  QStringLiteral(" !\r\n\r\nOpravdu chcete takto ovlivnit výpočet ocenění ?")
            : QStringLiteral("\rVýpočet věcné hodnoty (určeno pouze pro potřeby TRŽNÍHO OCEŇOVÁNÍ !) je založen na "
                             "použití nákladového způsobu ocenění.\r\n\r\nOpravdu chcete takto ovlivnit výpočet "
                             "ocenění ?");
    if (!Potvrzeno(otazka)) {
      // Keeps the untick from signalling as if the user had done it.
      const QSignalBlocker blocker(cbVecnaHodnota);
      cbVecnaHodnota->setChecked(false);
      return;
    }
  }
  // The rounding, Kp and partial-section controls depend on this box.
  ViditelnostKomponent();
}

// Only excluding the section needs consent; a refusal removes the tick again, and taking the
// section back in is not questioned.
void TNastaveni::cbNezarazovatClick() {
  if (cbNezarazovat->isChecked() &&
      !Potvrzeno(QStringLiteral("\rOpravdu chcete tento oddíl dočasně vyřadit z ocenění ?"))) {
    const QSignalBlocker blocker(cbNezarazovat);
    cbNezarazovat->setChecked(false);
  }
}

// Sets captions and visibility from the methodology, the decree and a few boxes, so it has to run
// after any of them changes. Later rules read the visibility set by earlier ones, which fixes
// their order. They test isHidden, the control's own flag, because isVisible is also false while a
// parent is not shown.
void TNastaveni::ViditelnostKomponent() {
  const int T = CurrentSection().Metodika;
  const bool posudek = T == dpUredni || T == dpMajetekStatu || T == dpTrzni || T == dpSmernaHodnota;
  // Other methodologies leave the three captions as they are.
  if (posudek || T == dpMakler) {
    laCisloPosudku->setText(posudek ? QStringLiteral("Číslo posudku") : QStringLiteral("Číslo vyjádření"));
    btUcel->setText(posudek ? QStringLiteral("Účel posudku") : QStringLiteral("Účel vyjádření"));
    btUkol->setText(posudek ? QStringLiteral("Znalecký úkol") : QStringLiteral("Cíl vyjádření"));
  }
  // The widths are those of an 8-point font, 13 pixels high; larger fonts widen them.
  const double meritko = std::max(1.0, cbMetodika->fontMetrics().height() / 13.0);
  if (T == dpUredni)
    NastavSirkuSeznamu(*cbMetodika, int(182 * meritko));
  else if (T == dpMajetekStatu || T == dpTrzni || T == dpMakler || T == dpSmernaHodnota)
    NastavSirkuSeznamu(*cbMetodika, int(252 * meritko));
  tcMetodikaOceneni->setTabText(0, QStringLiteral("Metodika ocenění oddílu"));
  laZaokrouhleniOddilu->setText(QStringLiteral("Celkový součet za oddíl"));
  btPopisOddilu->setText(QStringLiteral("Legenda oddílu  "));
  // Splitting is offered while the section panel is hidden, the same rule as in ViditelnostOddilu.
  btRozdelit->setVisible(paOddily->isHidden());
  cbNezarazovat->setVisible(true);
  cbVecnaHodnota->setVisible(T == dpUredni && IsDecreeLaterThan(CurrentSection(), kDecree295of1995));
  // A tick in a hidden box does not count, so the visibility of the box is settled on the line
  // above.
  const bool vecna = !cbVecnaHodnota->isHidden() && cbVecnaHodnota->isChecked();
  laZaokrouhleniOddilu->setVisible(T == dpTrzni || T == dpMakler || vecna);
  cbZaokrouhleniOddilu->setVisible(!laZaokrouhleniOddilu->isHidden());
  cbDilciOddil->setVisible((T == dpUredni || T == dpMajetekStatu) && !vecna);
  // For dpMajetekStatu the Kp controls are shown whatever the decree; for dpUredni the decree must
  // lie in the range and the cost value must be off.
  const bool kp = T == dpMajetekStatu || (T == dpUredni && IsDecreeBetween295of1995And441of2013(CurrentSection()) &&
                                          !cbVecnaHodnota->isChecked());
  la36->setVisible(kp);
  cbOblastKp->setVisible(kp);
  btOblastKp->setVisible(kp);
  // Emptied on each call, so messages do not pile up and none remains once Kp no longer applies.
  ipChybejiciData->Vymaz();
  if (kp)
    ipChybejiciData->Pridej(SaleabilityFailure());
  const bool k5 = T == dpMajetekStatu || (T == dpUredni && IsDecreeLaterThan(CurrentSection(), kDecree611of1992));
  laK5->setVisible(k5);
  edK5->setVisible(k5);
  // Its picker and class go with it: a decree without K5 offers no way to set one.
  paPoloha->btK5->setVisible(k5);
  paPoloha->laK5Informace->setVisible(k5);
  // The information field also serves the image panel and dpSmernaHodnota, so it can stay when K5
  // goes.
  meInformace->setVisible(k5 || !paImage->isHidden() || T == dpSmernaHodnota);
  const bool predpis = T == dpUredni || T == dpMajetekStatu || T == dpSkodaNaLese || T == dpSmernaHodnota;
  laPredpis->setVisible(predpis);
  cbPredpis->setVisible(predpis);
  laPredpis->setText(T == dpUredni         ? QStringLiteral("Oceňovací vyhláška č.")
                     : T == dpMajetekStatu ? QStringLiteral("Metodika oceňování ÚZSVM")
                                           : QStringLiteral("Prováděcí vyhláška č."));
  // For dpUredni the button needs decree 178/1994 or later; the other methodologies with a decree
  // have it without that limit.
  btInfo->setVisible(predpis && (T != dpUredni || IsDecreeAtLeast(CurrentSection(), kDecree178of1994)));
  cbCeleKC->setVisible(T == dpUredni);
  cbVynutitKC->setVisible(T == dpUredni);
  cbK4->setVisible(T == dpUredni || T == dpMajetekStatu);
  cbCele10KC->setVisible(T == dpUredni && IsDecreeEarlierThan(CurrentSection(), kDecree178of1994));
  QString S;
  // S receives the symbol of the coefficient for this section, which the two captions below
  // insert.
  GetSaleabilityCoefficientSymbol(CurrentSection(), false, S);
  cbVypocetBezKp->setText(QStringLiteral("V rekapitulaci ocenění uvádět i ceny bez vlivu koeficientu ") + S +
                          QStringLiteral(" (věcnou hodnotu)"));
  cbVypocetBezKpAOpotr->setText(QStringLiteral("V rekapitulaci ocenění uvádět i ceny bez vlivu koeficientu ") + S +
                                QStringLiteral(" a opotřebení (reprodukční cenu)"));
  // These follow cbCeleKC, whose visibility is already set above, and so appear for dpUredni only.
  for (QCheckBox *cb : {cbVypocetBezKp, cbVypocetBezOpotr, cbVypocetBezKpAOpotr})
    cb->setVisible(!cbCeleKC->isHidden());
  paZCStavebnich->setVisible((T == dpUredni && IsDecreeAtLeast441of2013(CurrentSection())) || T == dpSmernaHodnota);
}

// Shows the name of the selected section. With a single section the panel is hidden and btRozdelit
// is offered instead; the panel is set first because the button reads its state.
void TNastaveni::ViditelnostOddilu() {
  edNazevOddilu->setText(cbNazevOddilu->currentText());
  paOddily->setVisible(cbNazevOddilu->count() > 1);
  btRozdelit->setVisible(paOddily->isHidden());
}

// The first three fonts are offered without a check, Calibri only where it is installed. An
// unknown name selects Arial, which UlozData then stores as the document font.
void TNastaveni::NaplnFonty(const QString &Nazev) {
  QStringList fonty{QStringLiteral("Arial"), QStringLiteral("Tahoma"), QStringLiteral("Times New Roman")};
  if (QFontDatabase::families().contains(QStringLiteral("Calibri")))
    fonty << QStringLiteral("Calibri");
  // Filling the list would otherwise signal a font change while it is still being built.
  const QSignalBlocker blocker(cbNazevFontu);
  cbNazevFontu->clear();
  cbNazevFontu->addItems(fonty);
  cbNazevFontu->setCurrentIndex(std::max(int(fonty.indexOf(Nazev)), 0));
}

// The check uses the margins held by the window, so margins not yet stored in the document already
// count.
void TNastaveni::cbNazevFontuChange() {
  // An A4 page.
  CheckFontPageWidth(cbNazevFontu->currentText(), 21.0, FLevyOkrajCM, FPravyOkrajCM);
}
