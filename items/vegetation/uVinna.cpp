/*
 * Fills in what the shared species window leaves open for vines: the grid's columns, the lists of
 * variety types and trainings, the unit of measure and the look of the grid under each decree. The
 * decree in force for the current section steers nearly all of it: ZmenaVyhlasky picks the visible
 * columns and the heading, and Jednotka picks the unit by the same kind of test. The constructor
 * builds the full set of columns, which ZmenaVyhlasky then narrows.
 */
#include "items/vegetation/uVinna.h"

#include "decree/annex/uUpravyVysadeb.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "decree/uVysadby.h"
#include "items/framework/uTabulka.h"
#include "items/land/uUpravyRadku.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "ui/controls/uStringGridV.h"
#include "ui/controls/uStringGridVModel.h"
#include "ui/helpers/uVysadbyWidgets.h"

namespace {

using L = TVinnaRozvrzeni;
// The base class reaches these cells by its own column numbers, so the vine layout must keep them
// equal; a shifted column stops the build here.
static_assert(int(L::kSloupecVysadba) == TOknoDruhu::kSloupecVysadba &&
              int(L::kSloupecOdruda) == TOknoDruhu::kSloupecDruh &&
              int(L::kSloupecVedeni) == TOknoDruhu::kSloupecTvar &&
              int(L::kSloupecJednotka) == TOknoDruhu::kSloupecJednotka);

// Width of the variety column while the planting column is not shown; also its starting width.
constexpr int kSirkaOdrudy = 180;

// A garden planting of the first variety type and training of the decree.
void VzorekVinice(TVinna &w) {
  TStringGridVModel &grid = w.Tabulka->sgTabulka->Model();
  SampleGridRow(grid);
  // The lists are filled for non-intensive planting and variety type 0, to agree with the values
  // written below and with the unit asked for at the end.
  TStringList odrudy, vedeni;
  FillVineVarietyTypeItems(odrudy, false);
  FillVineTrainingItems(vedeni, 0);
  // Each choice is written twice, as the text shown and as its number; the two must name the same
  // entry.
  grid.SetCells(L::kSloupecVysadba, 1, QStringLiteral("zahrádkářská"));
  grid.SetValues(L::kSloupecVysadba, 1, 1);
  grid.SetCells(L::kSloupecOdruda, 1, odrudy.Strings(0));
  grid.SetValues(L::kSloupecOdruda, 1, 0);
  grid.SetCells(L::kSloupecVedeni, 1, vedeni.Strings(0));
  grid.SetValues(L::kSloupecVedeni, 1, 0);
  // The unit follows the decree: for type 0, not intensive, it is "m2" from 617/2006, "keř" from
  // 338/2001 and "ks" before that.
  grid.SetCells(L::kSloupecJednotka, 1, w.Jednotka(0, false));
}

} // namespace

TVinna::TVinna(QWidget *parent) : TOknoDruhu(QStringLiteral("Vinná réva"), kVineKind, parent) {
  setObjectName(QStringLiteral("Vinna"));
  NastavMrizkuParcel(*Tabulka, {{"Pol.\nčíslo", 40},
                                {"Výsadba", 98},
                                {"Odrůda", kSirkaOdrudy},
                                {"Výška vedení", 90},
                                {"Stáří", 45},
                                {"Úprava\n[%]", 60},
                                {"Počet\nm.j.", 50},
                                {"Měrné\njednotky", 55}});
  PridejVyrazy();
}

void TVinna::RadkyUprav(TPoleUpravy &Radky) const { BuildVineyardReductionRows(Radky); }

void TVinna::NaplnSeznamDruhu(QComboBox &Combo, bool Intenzivni) const { FillVineVarietyTypeItems(Combo, Intenzivni); }

// The trainings depend on the variety type alone; the intensive flag is ignored.
void TVinna::NaplnSeznamTvaru(QComboBox &Combo, int Druh, bool) const { FillVineTrainingItems(Combo, Druh); }

// Vines in pergolas and by a wall (from the fourth purpose on) are counted
// as bushes.
QString TVinna::Jednotka(int Druh, bool Intenzivni) const {
  // The newest rules are tested first, so the last line serves only decrees from 338/2001 up to,
  // but not including, 617/2006. Only there does the intensive flag matter.
  const QString ker = QStringLiteral("keř"), m2 = QStringLiteral("m2");
  if (IsPrinciplesRegimeInForce(CurrentSection()) || IsDecreeAtLeast(CurrentSection(), kDecree617of2006))
    return Druh >= 3 ? ker : m2;
  if (IsDecreeEarlierThan(CurrentSection(), kDecree338of2001))
    return QStringLiteral("ks");
  return Intenzivni ? m2 : ker;
}

void TVinna::ZmenaVyhlasky() {
  TStringGridV *grid = Tabulka->sgTabulka;
  const bool rezim = IsPrinciplesRegimeInForce(CurrentSection());
  // The first flag holds after 295/1995, that decree itself excluded, and before 3/2008; the
  // second from 338/2001 and before 452/2003. The principles regime turns both off.
  ZobrazKp(!rezim && IsDecreeLaterThan(CurrentSection(), kDecree295of1995) &&
               IsDecreeEarlierThan(CurrentSection(), kDecree3of2008),
           !rezim && IsDecreeAtLeast(CurrentSection(), kDecree338of2001) &&
               IsDecreeEarlierThan(CurrentSection(), kDecree452of2003));
  // The branches run from the newest decree back, so each one needs only its lower bound. The
  // numbers in the protected entries are the places of the columns that the same branch switches
  // off, counted from 0 in the constructor's list.
  bool vysadba = false, vedeni = true, uprava = true;
  QStringList chranene;
  if (rezim || IsDecreeAtLeast(CurrentSection(), kDecree617of2006)) {
    vedeni = false;
    chranene = {QStringLiteral("1,"), QStringLiteral("3,")};
  } else if (IsDecreeAtLeast(CurrentSection(), kDecree338of2001)) {
    vysadba = true;
  } else if (IsDecreeAtLeast(CurrentSection(), kDecree393of1991)) {
    chranene = {QStringLiteral("1,")};
  } else {
    uprava = false;
    chranene = {QStringLiteral("1,"), QStringLiteral("5,")};
  }
  grid->SetColWidths(L::kSloupecVysadba, vysadba ? 98 : -1);
  // The variety column drops from 180 to 100 when the planting column takes its 98.
  grid->SetColWidths(L::kSloupecOdruda, vysadba ? 100 : kSirkaOdrudy);
  grid->SetColWidths(L::kSloupecVedeni, vedeni ? 90 : -1);
  grid->SetColWidths(L::kSloupecUprava, uprava ? 60 : -1);
  grid->SetProtect(chranene);
  grid->SetCells(L::kSloupecOdruda, 0,
                 rezim || IsDecreeAtLeast(CurrentSection(), kDecree617of2006) ? QStringLiteral("Pěstitelský záměr")
                                                                              : QStringLiteral("Odrůda"));
  // Comes after the widths and protection are set, so that the row's editors are placed over the
  // new layout.
  Tabulka->PresunPrvky(TableEditorsRow(grid->Model()));
}

TItemDescriptor TVinna::MakeDescriptor() {
  return MakeDescriptorOf<TVinna>(L::Tabulka, VzorekVinice, [](TVinna &w) {
    w.Tabulka->PresunPrvky(TableEditorsRow(w.Tabulka->sgTabulka->Model()));
  });
}
