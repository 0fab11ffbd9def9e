/*
 * Lets an item either take its market and location indexes from another item, picked in a combo,
 * or set them in two comparison tables of its own, with an optional third page.
 * ViditelnostKomponent derives what is shown from the value mode, the reference box and the use of
 * that page, so it runs after any of them changes. Saving and loading go through DM->IOEngine,
 * either by WriteIndexesFrame and ReadIndexesFrame or by the descriptor, which share the same
 * helpers. The rows of the location table depend on the main building and are laid out before
 * stored values are read.
 */
#include "items/frames/frIndexy.h"

#include "decree/uPasmaObceATrhuPozemku.h"
#include "items/framework/MyForm.h"
#include "items/framework/frTabulkaPorovnavaci.h"
#include "items/framework/uPoleTabulkyPorovnavaci.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <utility>

namespace {

// These are tab positions and must match the order in which the constructor inserts the pages;
// titles and visibility are set through them.
constexpr int kStranaTrhu = 0;
constexpr int kStranaPolohy = 1;
constexpr int kStrana3 = 2;
constexpr int kOkraj = 10;

void ZapisOdkaz(const TFormularIndexy &Frame) {
  WriteValueComboRow(DM->IOEngine, kItemReferencesIdent, *Frame.cbFunkcniCelek, 1);
}

void NactiOdkaz(TFormularIndexy &Frame, int Position) {
  // The stored reference is read before the list is filled for the item at Position. Init fills
  // the same list, taking the position from the host window.
  ReadValueComboRow(DM->IOEngine, kItemReferencesIdent, *Frame.cbFunkcniCelek, 1);
  int vyber = -1;
  FillIndexSourceReferenceCombo(*Frame.cbFunkcniCelek, Position, vyber);
}

// A table without the field keeps the index the window built.
void NactiIndexTrhu(TFormularIndexy &Frame) {
  if (!DM->IOEngine.IdentExists(kMarketIndexIdent, itInteger))
    return;
  TPolePorovnavaci definice;
  BuildMarketIndexBands(definice, CurrentSection());
  // The layout comes first, from the bands of the current section, and then the stored values are
  // read into it.
  Frame.IndexTrhu->Init(definice);
  ReadComparisonTable(kMarketIndexIdent, *Frame.IndexTrhu);
}

void NactiIndexPolohy(TFormularIndexy &Frame) {
  TVAIOEngine &e = DM->IOEngine;
  if (!e.IdentExists(kLocationIndexIdent, itInteger))
    return;
  // The stored integer selects the set of rows, so it is read ahead of the table itself.
  Frame.IndexPolohy->Init(LandLocationIndexRows(e.ReadInteger(kLocationIndexIdent, -1, -1, -1)));
  ReadComparisonTable(kLocationIndexIdent, *Frame.IndexPolohy);
  // The host is called after the rows are laid out, as in TFormularIndexy::Init; a frame outside a
  // TMyForm skips this.
  if (TMyForm *hostitel = Frame.Hostitel())
    hostitel->NastavOnChangeHlavniStavby(Frame.IndexPolohy);
}

} // namespace

TFormularIndexy::TFormularIndexy(QWidget *parent) : QWidget(parent) {
  paPrislusenstvi = new QWidget(this);
  cbPouzitOdkazy = new QCheckBox(QStringLiteral("Indexy trhu a polohy převzít z položky"), paPrislusenstvi);
  cbFunkcniCelek = new TComboBoxV(paPrislusenstvi);
  cbFunkcniCelek->setMinimumWidth(200);
  ipNakladova = new TInfoPanel(paPrislusenstvi);
  ipNakladova->SetInfoType(itWarning);
  ipNakladova->SetCaption(QStringLiteral("Při stanovení věcné hodnoty se vliv koeficientu pp neuvažuje..."));
  ipNakladova->setFixedHeight(36);
  ipNakladova->setVisible(false);
  auto *horni = new QHBoxLayout(paPrislusenstvi);
  horni->setContentsMargins(kOkraj, kOkraj / 2, kOkraj, kOkraj / 2);
  horni->addWidget(cbPouzitOdkazy);
  horni->addWidget(cbFunkcniCelek, 1);
  horni->addWidget(ipNakladova, 1);

  pcIndexy = new TPageControlV(this);
  // StranaTabulky sets the table member through its reference parameter. Both tables must exist
  // before ViditelnostKomponent runs, since it uses them without a null check.
  tsIndexTrhu = StranaTabulky(IndexTrhu);
  tsIndexPolohy = StranaTabulky(IndexPolohy);
  // Starts as an empty page; its tab stays out of sight unless Init gets a title for it.
  tsIndex3 = new QWidget;
  pcIndexy->insertTab(kStranaTrhu, tsIndexTrhu, QStringLiteral("Index trhu s nemovitými věcmi"));
  pcIndexy->insertTab(kStranaPolohy, tsIndexPolohy, QStringLiteral("Index polohy"));
  pcIndexy->insertTab(kStrana3, tsIndex3, QStringLiteral("Index"));

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(paPrislusenstvi);
  layout->addWidget(pcIndexy, 1);
  // Keeps the warning at the top while the pages are hidden.
  layout->addStretch(0);

  connect(cbPouzitOdkazy, &QCheckBox::toggled, this, [this] { ViditelnostKomponent(); });
  cbFunkcniCelek->OnChanged = [this](QObject *) { cbFunkcniCelekChange(); };
  ViditelnostKomponent();
}

// Returns the nearest TMyForm above the frame, however deeply it is nested, or null. The search is
// repeated at each call, so it follows a later change of parent.
TMyForm *TFormularIndexy::Hostitel() const {
  for (QWidget *w = parentWidget(); w; w = w->parentWidget())
    if (auto *okno = qobject_cast<TMyForm *>(w))
      return okno;
  return nullptr;
}

void TFormularIndexy::Init(int AHlavniStavba, const QString &ATitulekIndex3) {
  TPolePorovnavaci trh;
  BuildMarketIndexBands(trh, CurrentSection());
  IndexTrhu->Init(trh);
  IndexPolohy->Init(LandLocationIndexRows(AHlavniStavba));

  TMyForm *hostitel = Hostitel();
  if (hostitel)
    hostitel->NastavOnChangeHlavniStavby(IndexPolohy);
  // Both ids are set before cbP1Change is called below, so the new main building is already in
  // place when that handler runs.
  IndexPolohy->InitTableID = AHlavniStavba;
  IndexPolohy->TableID = AHlavniStavba;
  if (!IndexPolohy->Vstupy.empty()) {
    // The choice is made silently and the handler then called by hand. The check above matters
    // because front() on an empty container is undefined.
    SetComboIndexSilently(*IndexPolohy->Vstupy.front().ComboBox, AHlavniStavba);
    IndexPolohy->cbP1Change(IndexPolohy->Vstupy.front().ComboBox);
  }

  int vyber = -1;
  FillIndexSourceReferenceCombo(*cbFunkcniCelek, hostitel ? hostitel->PoziceVSouboru() : -1, vyber);
  // Taken before the fallback below: an entry selected by the fill means that the item refers to
  // another one. Without one, the first entry is preselected but the box stays unchecked.
  const bool odkazuje = cbFunkcniCelek->currentIndex() >= 0;
  if (!odkazuje && cbFunkcniCelek->count() > 0)
    SetComboIndexSilently(*cbFunkcniCelek, 0);
  {
    // Holds back the toggled signal, as FPouzitIndex3 is not settled yet; the visibility is
    // refreshed at the end.
    const QSignalBlocker blocker(cbPouzitOdkazy);
    cbPouzitOdkazy->setChecked(odkazuje);
  }
  cbFunkcniCelekChange();

  FPouzitIndex3 = !ATitulekIndex3.isEmpty();
  if (FPouzitIndex3)
    pcIndexy->setTabText(kStrana3, ATitulekIndex3);
  ViditelnostKomponent();
}

void TFormularIndexy::NastavHlavniStavbu(int AHlavniStavba, bool ADoporucena) {
  if (IndexPolohy->Vstupy.empty())
    return;
  TComboBoxV *volba = IndexPolohy->Vstupy.front().ComboBox;
  // The previous choice is saved before the new one overwrites it.
  volba->Puvodni = volba->currentIndex();
  // With ADoporucena false, -1 takes the place of a building number, so no building counts as the
  // initial one.
  IndexPolohy->InitTableID = ADoporucena ? AHlavniStavba : -1;
  SetComboIndexSilently(*volba, AHlavniStavba);
  // The selection above was silent, so the host is told of the new building directly.
  if (TMyForm *hostitel = Hostitel())
    hostitel->UMZmenaHlavniStavby(AHlavniStavba);
}

void TFormularIndexy::SetVecnaHodnota(bool Value) {
  FVecnaHodnota = Value;
  ViditelnostKomponent();
}

void TFormularIndexy::ViditelnostKomponent() {
  const bool indexy = !FVecnaHodnota;
  const bool odkaz = cbPouzitOdkazy->isChecked();
  ipNakladova->setVisible(FVecnaHodnota);
  cbPouzitOdkazy->setVisible(indexy);
  cbFunkcniCelek->setVisible(indexy && odkaz);
  IndexTrhu->setVisible(indexy && !odkaz);
  IndexPolohy->setVisible(indexy && !odkaz);
  // A page whose frame is hidden has nothing to show: its tab goes too, and
  // the page control with the last tab.
  pcIndexy->setTabVisible(kStranaTrhu, indexy && !odkaz);
  pcIndexy->setTabVisible(kStranaPolohy, indexy && !odkaz);
  pcIndexy->setTabVisible(kStrana3, indexy && FPouzitIndex3);
  // With a reference and the third page in use, the control stays with that single tab; with a
  // reference alone it goes entirely. In the value mode the warning replaces everything else.
  pcIndexy->setVisible(indexy && (!odkaz || FPouzitIndex3));
}

void TFormularIndexy::cbFunkcniCelekChange() {
  const int i = cbFunkcniCelek->currentIndex();
  // Value carries the object of the selected entry, or 0 when nothing is selected. Code that
  // selects silently calls this method itself to keep the two in step.
  cbFunkcniCelek->Value = i >= 0 ? ComboObject(*cbFunkcniCelek, i) : 0;
}

void WriteIndexesFrame(const TFormularIndexy &Frame) {
  DM->IOEngine.WriteBoolean(kIndexesByReferenceIdent, Frame.cbPouzitOdkazy->isChecked());
  ZapisOdkaz(Frame);
  // Both tables are written even when the indexes come from another item, so the item's own
  // choices survive until the reference is switched off.
  WriteComparisonTable(kMarketIndexIdent, *Frame.IndexTrhu);
  WriteComparisonTable(kLocationIndexIdent, *Frame.IndexPolohy);
}

void ReadIndexesFrame(TFormularIndexy &Frame, int Position) {
  {
    // Without the blocker the box would refresh the visibility before the rest is loaded; the call
    // at the end does it once.
    const QSignalBlocker blocker(Frame.cbPouzitOdkazy);
    Frame.cbPouzitOdkazy->setChecked(DM->IOEngine.ReadBoolean(kIndexesByReferenceIdent, false));
  }
  NactiOdkaz(Frame, Position);
  // The refill left the item's own table current.
  NactiIndexTrhu(Frame);
  NactiIndexPolohy(Frame);
  Frame.ViditelnostKomponent();
}

const TFieldDescriptor &TFormularIndexy::MakeDescriptor() {
  static const TFieldDescriptor pole = [] {
    const TFieldDescriptor trh = ComparisonTableFields(kMarketIndexIdent);
    const TFieldDescriptor poloha = ComparisonTableFields(kLocationIndexIdent);
    // The tables' own samples and controls, for the frame's tables.
    const auto tabulka = [](const TFieldDescriptor &Pole, TTabulkaPorovnavaci *TFormularIndexy::*Clen) {
      const TFieldEntry &e = Pole.Entries().front();
      return std::pair{[s = e.Sample, Clen](TFormularIndexy &f) { s(f.*Clen); },
                       [c = e.Controls, Clen](TFormularIndexy &f) { return c(f.*Clen); }};
    };
    const auto [trhVzor, trhOvladace] = tabulka(trh, &TFormularIndexy::IndexTrhu);
    const auto [polohaVzor, polohaOvladace] = tabulka(poloha, &TFormularIndexy::IndexPolohy);

    using L = TIndexyRozvrzeni;
    TDescriptorBuilder<TFormularIndexy> d;
    d.Checked(L::PouzitOdkazy, &TFormularIndexy::cbPouzitOdkazy);
    d.Custom(
        L::FunkcniCelek, ZapisOdkaz, [](TFormularIndexy &f, const TLoadContext &c) { NactiOdkaz(f, c.Position); },
        [](TFormularIndexy &f) {
          // The sample selects the last entry. An empty list gives index -1, for which
          // cbFunkcniCelekChange stores 0.
          SetComboIndexSilently(*f.cbFunkcniCelek, f.cbFunkcniCelek->count() - 1);
          f.cbFunkcniCelekChange();
        },
        [](TFormularIndexy &f) { return QList<QObject *>{f.cbFunkcniCelek}; });
    d.Custom(
        L::IndexTrhu, [](TFormularIndexy &f) { WriteComparisonTable(kMarketIndexIdent, *f.IndexTrhu); },
        [](TFormularIndexy &f, const TLoadContext &) { NactiIndexTrhu(f); }, trhVzor, trhOvladace);
    d.Custom(
        L::IndexPolohy, [](TFormularIndexy &f) { WriteComparisonTable(kLocationIndexIdent, *f.IndexPolohy); },
        [](TFormularIndexy &f, const TLoadContext &) { NactiIndexPolohy(f); }, polohaVzor, polohaOvladace);
    d.Handler(&TFormularIndexy::ViditelnostKomponent);
    return d.Fields();
  }();
  return pole;
}

void VlozNazvyPasem(const TFormularIndexy &Frame, TPopis &Popis) {
  // The captions are looked up by page, not by position, and joined with the Znaky text of the
  // matching table.
  const QString text = Frame.pcIndexy->tabText(Frame.pcIndexy->indexOf(Frame.tsIndexTrhu)) + QStringLiteral("\r\n") +
                       Frame.IndexTrhu->Znaky + QStringLiteral("\r\n\r\n") +
                       Frame.pcIndexy->tabText(Frame.pcIndexy->indexOf(Frame.tsIndexPolohy)) + QStringLiteral("\r\n") +
                       Frame.IndexPolohy->Znaky;
  // The text replaces the content of the clipboard, and paste then inserts it into the
  // description.
  QApplication::clipboard()->setText(text);
  Popis.edPopis->paste();
}

// The new table is a child of the page, so it is deleted with it; the page itself has no parent
// until the caller inserts it as a tab.
QWidget *StranaTabulky(TTabulkaPorovnavaci *&Tabulka) {
  auto *strana = new QWidget;
  auto *layout = new QVBoxLayout(strana);
  layout->setContentsMargins(4, 4, 4, 4);
  Tabulka = new TTabulkaPorovnavaci(strana);
  layout->addWidget(Tabulka);
  return strana;
}
