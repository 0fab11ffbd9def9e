/*
 * Lets the user type the coefficient Kp or pick it from a list of property kinds, and adjust it by
 * a percentage. InitKp fills the list and sets the range of the buttons from the section's decree;
 * NastavKp then selects an entry and fills the edit, so InitKp has to come first. Opening the list
 * stores the current entry in SaveIndex and rebuilds the list, and the pick then passes through
 * VyberKoeficient, which can undo it. While SaleabilityFailure gives a text, the list stays empty
 * and NastavKp leaves the edit blank. FUprava and FVecnaHodnota together decide which controls
 * show.
 */
#include "items/frames/frKpBox.h"

#include "items/frames/frChybejiciData.h"

#include "decree/uDataPredpisu.h"
#include "decree/uIdPredpisu.h"
#include "decree/uPredpisy.h"
#include "items/framework/uKomentarOkno.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/document/uPravidlaOddilu.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The order is tied to KpValues: InitKp and NastavKp pair name and value by index alone, so moving
// a name here would put it beside another kind's Kp. The last name has to stay last, because the
// shorter list of 12 simply stops before it.
constexpr std::array<const char *, 13> kDruhy{
    "1. Výroba",      "2. Obchod", "3. Doprava a spoje",   "4. Školy a kultura", "5. Zdravotnictví", "6. Zemědělství",
    "7. Bytové domy", "8. Sklady", "9. Inženýrské stavby", "10. Garáže",         "11. Rodinné domy", "12. Chaty",
    "13. Byty"};

// Least width of the opened list in pixels. The closed box prefers only 110, too narrow for a
// coefficient followed by the name of its kind.
constexpr int kSirkaSeznamuKp = 180;

} // namespace

QStringList KpNazvyDruhu() {
  QStringList nazvy;
  for (const char *nazev : kDruhy)
    nazvy << QString::fromUtf8(nazev);
  return nazvy;
}

// The items' own limits of the older decrees; the box allows 30 % from
// 364/2010 and under the later principles regimes.
double KpBoxLimitUpravy() {
  // The principles regime is decided first, so the decree comparison below does not apply to it.
  // Identifiers below kPrinciples30Jan2009 give 25, that one and those above it 30.
  if (IsPrinciplesRegimeInForce(CurrentSection()))
    return CurrentSection().Vyhlaska < kPrinciples30Jan2009 ? 25 : 30;
  return IsDecreeEarlierThan(CurrentSection(), kDecree364of2010) ? KpAdjustmentLimit(CurrentSection()) : 30;
}

QString TextKoeficientu(double Value) { return FormatNumber(3, false, 2, Value); }

// ---------------------------------------------------------------------------

// ---------------------------------------------------------------------------

TPolePodSeznamem::TPolePodSeznamem(QWidget *Edit, QWidget *Seznam, QWidget *parent)
    : QWidget(parent), FEdit(Edit), FSeznam(Seznam) {
  // The edit has to lie above the list, hence raise after both have their new parent; otherwise
  // the list would cover the edit.
  FSeznam->setParent(this);
  FEdit->setParent(this);
  FEdit->raise();
  // The height is fixed to that of the list (see sizeHint), while the width may follow the layout.
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize TPolePodSeznamem::sizeHint() const { return {110, FSeznam->sizeHint().height()}; }

void TPolePodSeznamem::resizeEvent(QResizeEvent *) { Rozmisti(); }

void TPolePodSeznamem::Rozmisti() {
  FSeznam->setGeometry(rect());
  // isHidden asks about the list itself and not its ancestors, so the button is already left free
  // before the window is shown. With a width of 110 and a scroll bar extent of 16 the button gets
  // 20 and the edit 90; std::min keeps the edit's width from going negative in a very narrow box.
  const int tlacitko =
      FSeznam->isHidden() ? 0 : std::min(width(), style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4);
  FEdit->setGeometry(0, 0, width() - tlacitko, height());
}

// ---------------------------------------------------------------------------

TKpBox::TKpBox(QWidget *parent) : QWidget(parent) {
  laKp = new QLabel(QStringLiteral("Koeficient prodejnosti Kp"), this);
  // Both are created without a parent, since TPolePodSeznamem takes them over just below.
  edKp = new TEditV;
  cbKpList = new TComboBoxV;
  cbKpList->setMaxVisibleItems(13);
  cbKpList->setFocusPolicy(Qt::NoFocus);
  FKpPole = new TPolePodSeznamem(edKp, cbKpList, this);
  laKPUprava = new QLabel(QStringLiteral("Úprava koef. Kp"), this);
  edKpUprava = new TEditV(this);
  edKpUprava->setText(QStringLiteral("0"));
  // The adjustment may be negative.
  edKpUprava->Min = -1;
  edKpUprava->setFixedWidth(50);
  udKpUprava = new TUpDown(this);
  laKPUprava2 = new QLabel(QStringLiteral("%"), this);
  btPopis = new QToolButton(this);
  btPopis->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  btPopis->setToolTip(QStringLiteral("Zdůvodnění úpravy koeficientu Kp"));
  btPopis->setFocusPolicy(Qt::NoFocus);
  ipNakladova = new TInfoPanel(this);
  ipNakladova->SetInfoType(itWarning);
  ipNakladova->SetCaption(QStringLiteral("Při stanovení věcné hodnoty se vliv koeficientu Kp neuvažuje (Kp=1)..."));
  ipNakladova->setMinimumHeight(26);
  ipNakladova->setVisible(false);

  auto *layout = new QGridLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setHorizontalSpacing(6);
  int sloupec = 0;
  for (QWidget *w :
       {static_cast<QWidget *>(laKp), FKpPole, static_cast<QWidget *>(laKPUprava), static_cast<QWidget *>(edKpUprava),
        static_cast<QWidget *>(udKpUprava), static_cast<QWidget *>(laKPUprava2), static_cast<QWidget *>(btPopis)})
    layout->addWidget(w, 0, sloupec++);
  // The warning shares row 0 with the other controls and spans all their columns. SetVecnaHodnota
  // keeps the two from showing together.
  layout->addWidget(ipNakladova, 0, 0, 1, sloupec);
  ChybejiciData = new TChybejiciData(this);
  layout->addWidget(ChybejiciData, 1, 0, 1, sloupec);
  layout->setColumnStretch(1, 1);

  cbKpList->OnDropDown = [this](QObject *Sender) { cbKpListDropDown(Sender); };
  cbKpList->OnChanged = [this](QObject *Sender) { cbKpListChange(Sender); };
  edKpUprava->installEventFilter(this);
  // The buttons step from the number in the edit and only put the focus there.
  for (QToolButton *b : udKpUprava->findChildren<QToolButton *>())
    b->installEventFilter(this);
  // The adjustment lives in the edit; each step of the buttons is copied there as both number and
  // text, so that the limit check reads the same value the user sees.
  connect(udKpUprava, &TUpDown::Changing, this, [this](int Value) {
    edKpUprava->Value = Value;
    edKpUprava->setText(QString::number(Value));
  });
  connect(btPopis, &QToolButton::clicked, this, [this] { RunShowingException([this] { btPopisClick(btPopis); }); });
  SetUprava(false);
}

void TKpBox::InitKp(bool AUprava) {
  // The 13th kind is offered only before 364/2010. NastavKp still accepts index 13 later, but then
  // finds no entry for it.
  const int pocet = IsDecreeEarlierThan(CurrentSection(), kDecree364of2010) ? 13 : 12;
  {
    // Clearing and refilling are no pick of the user, so no signal may leave the list. It ends
    // with nothing selected, and the caller has to set the entry again.
    const QSignalBlocker blocker(cbKpList);
    cbKpList->clear();
    const QStringList nazvy = KpNazvyDruhu();
    for (int i = 0; i < pocet && SaleabilityFailure().isEmpty(); ++i)
      cbKpList->addItem(FormatNumber(3, false, 3, KpValues[size_t(i)]) + QStringLiteral(" | ") + nazvy[i]);
    cbKpList->setCurrentIndex(-1);
  }
  // The buttons know two ranges only, 30 or 25 either way. The exact limit of the decree is
  // checked in edKpUpravaExit.
  const int rozsah = KpBoxLimitUpravy() >= 30 ? 30 : 25;
  udKpUprava->Min = -rozsah;
  udKpUprava->Max = rozsah;
  SetUprava(AUprava);
  UkazChybejiciData();
}

// At cost value Kp does not apply, so its absence is not reported there; SetVecnaHodnota therefore
// runs this again after each switch.
void TKpBox::UkazChybejiciData() {
  ChybejiciData->Vymaz();
  if (!FVecnaHodnota)
    ChybejiciData->Pridej(SaleabilityFailure());
}

void TKpBox::NastavKp(int Index) {
  if (!SaleabilityFailure().isEmpty()) {
    // Nothing stands for the missing value: the price waits for a typed Kp.
    SetComboIndexSilently(*cbKpList, -1);
    edKp->Value = 0;
    edKp->setText(QString());
    return;
  }
  // Index counts from 1 while the array and the list count from 0. Index 13 with a list of 12
  // entries takes KpValues[12] but selects nothing; index 0 gives Kp 1 and no entry.
  double kp = 1.0;
  int vyber = -1;
  if (Index >= 1 && Index <= kKpValueCount) {
    kp = KpValues[size_t(Index - 1)];
    if (Index <= cbKpList->count())
      vyber = Index - 1;
  }
  SetComboIndexSilently(*cbKpList, vyber);
  edKp->Value = kp;
  edKp->setText(TextKoeficientu(kp));
}

// FUprava keeps the wish of the window even while cost value hides the controls. With Uprava set,
// SetVecnaHodnota(true) hides them and SetVecnaHodnota(false) brings them back without the window
// asking again.
void TKpBox::SetUprava(bool Value) {
  FUprava = Value;
  const bool zobrazit = FUprava && !FVecnaHodnota;
  for (QWidget *w :
       {static_cast<QWidget *>(laKPUprava), static_cast<QWidget *>(edKpUprava), static_cast<QWidget *>(udKpUprava),
        static_cast<QWidget *>(laKPUprava2), static_cast<QWidget *>(btPopis)})
    w->setVisible(zobrazit);
}

void TKpBox::SetVecnaHodnota(bool Value) {
  FVecnaHodnota = Value;
  ipNakladova->setVisible(Value);
  laKp->setVisible(!Value);
  FKpPole->setVisible(!Value);
  SetUprava(FUprava);
  UkazChybejiciData();
}

void TKpBox::cbKpListDropDown(QObject *) {
  // Read before InitKp, which clears the list and with it the selection. VyberKoeficient needs the
  // same index later, when the list already shows the new entry.
  SaveIndex = cbKpList->currentIndex();
  InitKp(FUprava);
  SetComboIndexSilently(*cbKpList, SaveIndex);
  cbKpList->view()->setMinimumWidth(kSirkaSeznamuKp);
}

// The pick shared by the Kp and Ki lists: confirmed when it replaces an
// earlier choice, then the coefficient at the start of the entry goes into
// the edit.
bool VyberKoeficient(TComboBoxV &Seznam, TEditV &Edit, int SaveIndex, const QString &Dotaz) {
  // With no earlier entry (SaveIndex -1) nothing is asked. Any answer but Yes, closing the dialog
  // included, puts the old entry back and leaves the edit untouched.
  if (SaveIndex >= 0 && ShowMessageDlgDefBtn(Dotaz, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes) {
    SetComboIndexSilently(Seznam, SaveIndex);
    return false;
  }
  // InitKp writes the entries with the coefficient in front, so 0,854 fills exactly the first five
  // characters. The evaluation works on a copy, which leaves this text as it is for the edit.
  const QString text = Seznam.currentText().left(5);
  QString vyraz = text;
  int chyba = 0;
  const double value = EvaluateExpression(vyraz, chyba);
  Edit.setText(text.trimmed());
  if (chyba == 0)
    Edit.Value = value;
  Edit.setFocus(Qt::OtherFocusReason);
  return true;
}

void TKpBox::cbKpListChange(QObject *) {
  VyberKoeficient(*cbKpList, *edKp, SaveIndex, QStringLiteral("\r\nOpravdu chcete vybrat nový koeficient Kp ?"));
}

void TKpBox::edKpUpravaExit(QObject *) {
  // The absolute value makes the limit hold both ways, and the limit itself still passes: with 25,
  // -25 is accepted and -26 raises. The focus is sent back before the throw, which ends the
  // method.
  if (!FloatGreater(std::fabs(edKpUprava->Value), KpBoxLimitUpravy()))
    return;
  ReturnFocusTo(edKpUprava);
  throw Exception(KpAdjustmentLimitMessage());
}

void TKpBox::btPopisClick(QObject *) {
  ZobrazKomentar(this, Zduvodneni, QStringLiteral("Zdůvodnění úpravy koeficientu Kp"));
}

bool TKpBox::eventFilter(QObject *watched, QEvent *event) {
  // A press on a button first brings its position to the number typed in the edit, rounded and
  // held within the range: 12.4 becomes 12, and 40 becomes 30 under a limit of 30. The event is
  // then passed on, so the button steps from there.
  if (event->type() == QEvent::MouseButtonPress && watched->parent() == udKpUprava) {
    udKpUprava->Position = std::clamp(int(std::lround(edKpUprava->Value)), udKpUprava->Min, udKpUprava->Max);
    edKpUprava->setFocus(Qt::OtherFocusReason);
  }
  // After the edit's own exit has evaluated its text.
  if (watched == edKpUprava && event->type() == QEvent::FocusOut && !FormIsBeingLeft(edKpUprava))
    QMetaObject::invokeMethod(
        this,
        [this] {
          // By the time this queued call runs, the edit may already be getting the focus back or
          // be marked, and then a second message is not raised. The check throws, and Qt does not
          // support exceptions passing through its event loop, hence the wrapper.
          if (!FocusReturnPending() && !edKpUprava->Marked())
            RunShowingException([this] { edKpUpravaExit(edKpUprava); });
        },
        Qt::QueuedConnection);
  return QWidget::eventFilter(watched, event);
}

TFieldDescriptor TKpBox::MakeDescriptor(bool ASeznamPredKp) {
  return MakeDescriptor(ASeznamPredKp, TKpBoxRozvrzeni::Kp);
}

TFieldDescriptor TKpBox::MakeDescriptor(bool ASeznamPredKp, const TLayoutEntry &Kp) {
  using L = TKpBoxRozvrzeni;
  TDescriptorBuilder<TKpBox> d;
  const TFieldRef kp = d.TextNumber(Kp, &TKpBox::edKp);
  const TFieldRef uprava = d.TextNumber(L::Uprava, &TKpBox::edKpUprava);
  const TFieldRef zduvodneni = d.StringField(L::Zduvodneni, &TKpBox::Zduvodneni);
  // Only the entry's index: the list is rebuilt by the decree in force.
  const TFieldRef seznam = d.Index(L::Seznam, &TKpBox::cbKpList);
  // Both cases declare the same four fields and differ only in whether the list entry or Kp is
  // loaded first; the adjustment and its justification follow either way.
  if (ASeznamPredKp)
    d.LoadOrder({seznam, kp, uprava, zduvodneni});
  else
    d.LoadOrder({kp, seznam, uprava, zduvodneni});
  return d.Fields();
}
