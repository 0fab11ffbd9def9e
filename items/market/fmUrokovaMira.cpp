/*
 * Runs the dialog that derives an interest rate from a rent item and a market-value item. Choosing
 * an item puts its table id into the combo's Value, and Odvod later works from these Values, not
 * from the visible texts. The risk increase is a typed expression, which cbNavyseniExit must
 * evaluate before its Value can be used; the closing button therefore does so once more before
 * accepting. AktualizujReference fills the two item combos, and MakeDescriptor lets the settings
 * be stored with the owning item.
 */
#include "items/market/fmUrokovaMira.h"

#include "decree/annex/uVyberUprav.h"
#include "engine/market/uUrokovaMira.h"
#include "engine/report/uNadpisPolozky.h"
#include "items/framework/uFormular.h"
#include "items/framework/uKomentarOkno.h"
#include "items/market/frUdrzovaciNaklady.h"
#include "persistence/layout/uTrzniVynosyRozvrzeni.h"
#include "persistence/uPoleMrizek.h"
#include "storage/document/uIOStroj.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unKombaOdkazuWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

using R = TUrokovaMiraRozvrzeni;

// The order matters: the default set in MakeDescriptor picks index 3, which is "+0.30", and sets
// the matching Value 0.3 by hand. Change both places together.
const char *const kNavyseni[] = {"+0.00", "+0.10", "+0.20", "+0.30", "+0.40", "+0.50"};

constexpr char kMiraText[] =
    "V současné době vykazují nemovitosti velmi malou míru výnosnosti, často pod takzvanou bezrizikovou úrokovou "
    "mírou (např. výnosy dlouhodobých státních dluhopisů apod.). Proto je výsledkem výnosové metody tržní hodnota "
    "nemovitosti pouze v případě, kdy znalec pracuje s úrokovou mírou odvozenou z trhu nemovitostí upravenou nejvýše "
    "o několik desetin procenta.";
// Added to the text above only when the dialog was opened without the economic-rent flag.
constexpr char kMiraVarovani[] = "\n\u00a0\nPoužití jiné úrokové míry než odvozené z trhu nemovitostí vede k hrubému "
                                 "zkreslení výsledku výnosové metody !";

} // namespace

TUrokovaMira::TUrokovaMira(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("UrokovaMira"));
  setWindowTitle(QStringLiteral("Výpočet úrokové míry (odvozené z trhu nemovitostí)"));
  cbReferenceON = Vytvor<TComboBoxV>("cbReferenceON");
  cbReferenceTH = Vytvor<TComboBoxV>("cbReferenceTH");
  edNakladyVlastnika = Vytvor<TEditV>("edNakladyVlastnika");
  edNakladyVlastnika->setMaximumWidth(90);
  cbVypocetUrokoveMiry =
      Vytvor<QCheckBox>("cbVypocetUrokoveMiry", QStringLiteral("V ocenění uvést výpočet úrokové míry"));
  cbVypocetUrokoveMiry->setChecked(true);
  btMiraKapitalizace = Vytvor<QToolButton>("btMiraKapitalizace");
  btMiraKapitalizace->setText(QStringLiteral("?"));
  btPopisNakladyVlastnika = Vytvor<QPushButton>("btPopisNakladyVlastnika", QStringLiteral("Komentář"));
  cbNavyseni = Vytvor<TComboBoxV>("cbNavyseni");
  // Editable, so the listed steps are only suggestions and any non-negative expression can be
  // typed.
  cbNavyseni->setEditable(true);
  cbNavyseni->setMaximumWidth(90);
  for (const char *n : kNavyseni)
    cbNavyseni->addItem(QString::fromLatin1(n));
  btZavrit = Vytvor<QPushButton>("btZavrit", QStringLiteral("Zavřít "));
  for (TComboBoxV *c : {cbReferenceON, cbReferenceTH}) {
    c->setMinimumWidth(320);
    // One handler serves both combos; the pointer is captured by value, so each callback keeps its
    // own combo after the loop ends.
    c->OnChanged = [this, c](QObject *) { cbReferenceChange(c); };
    InstallReferenceReset(c, [this, c] { cbReferenceKeyDown(c); });
  }

  auto *paVynos = new QWidget;
  paVynos->setObjectName(QStringLiteral("paVynos"));
  TRadkyFormulare(paVynos)
      .Radek(QStringLiteral("Položka pro zjištění\nobvyklého nájemného"), {{cbReferenceON, 3}})
      .Radek(QStringLiteral("Položka pro zjištění\njistiny (tržní hodnoty)"), {{cbReferenceTH, 3}})
      .Radek(QStringLiteral("Měsíční náklady\nvlastníka"),
             {edNakladyVlastnika, new QLabel(QStringLiteral("Kč/m2")), btPopisNakladyVlastnika})
      .Radek(QStringLiteral("Navýšení úrokové míry\nz důvodu rizika\nneúplného pronajmutí"),
             {cbNavyseni, new QLabel(QStringLiteral("%"))})
      .Radek({TBunka::Mezera(), {cbVypocetUrokoveMiry, 2}, btMiraKapitalizace})
      .Mrizka()
      ->setColumnStretch(3, 1);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(paVynos);
  layout->addWidget(btZavrit, 0, Qt::AlignRight);

  connect(btZavrit, &QPushButton::clicked, this, Akce([this] {
            // The increase as typed counts; a wrong one keeps the dialog open.
            cbNavyseniExit();
            accept();
          }));
  connect(btMiraKapitalizace, &QToolButton::clicked, this, Akce([this] { btMiraKapitalizaceClick(); }));
  connect(btPopisNakladyVlastnika, &QPushButton::clicked, this,
          Akce([this] { ZobrazKomentar(this, PopisNakladyVlastnika, QStringLiteral("Text")); }));
  if (QLineEdit *line = cbNavyseni->lineEdit())
    connect(line, &QLineEdit::editingFinished, this, Akce([this] { cbNavyseniExit(); }));
  // Picking a list entry need not end the editing of the line, so it is evaluated here as well;
  // otherwise Value would lag behind the text shown.
  connect(cbNavyseni, &QComboBox::activated, this, Akce([this] { cbNavyseniExit(); }));
}

bool TUrokovaMira::ZobrazFormular(double &AUM, bool AEkonNajemne) {
  // Kept only for the help text of btMiraKapitalizaceClick; the calculation does not depend on it.
  FEkonNajemne = AEkonNajemne;
  cbReferenceON->setFocus();
  if (exec() != QDialog::Accepted)
    return false;
  // False can thus also follow a confirmed dialog, when the principal item gives no amount per m2.
  // AUM is untouched in that case, as it is after cancelling.
  return Odvod(AUM);
}

bool TUrokovaMira::Odvod(double &AUM) const {
  // The last flag differs between the two calls: false for the rent, true for the principal.
  // Swapping the combos or the flags would ask for the wrong kind of amount.
  const TMarketAmount rent = MarketAmountOfReference(int(cbReferenceON->Value), false, false);
  const TMarketAmount principal = MarketAmountOfReference(int(cbReferenceTH->Value), false, true);
  // Only the principal is checked, as the rate is a share of it and cannot be formed from zero. A
  // zero rent still goes through to the calculation.
  if (!FloatsDiffer(principal.ExactPerM2, 0))
    return false;
  // The market rate is worked out first from rent, owner's costs and principal, and the risk
  // increase is then added to that result.
  AUM = AddRiskIncrease(
      InterestRateFromMarket(rent.ExactPerM2, edNakladyVlastnika->Value, principal.ExactPerM2, false),
      cbNavyseni->Value, false);
  return true;
}

void TUrokovaMira::AktualizujReference(int APozice) {
  // Each combo offers its own pair of item kinds: usual rents for the rent, market values for the
  // principal. Both are filled relative to the item at APozice.
  FillIncomeSourceCombo(*cbReferenceON, APozice, {kUsualRentFlatKind, kUsualRentRealEstateKind}, true, {4}, true);
  VyberPrvniOdkaz(*cbReferenceON);
  FillIncomeSourceCombo(*cbReferenceTH, APozice, {kMarketRealEstateKind, kMarketFlatKind}, true, {4}, true);
  VyberPrvniOdkaz(*cbReferenceTH);
}

// Takes over the chosen item and warns when it has no usable area. The warning does not undo the
// choice: Value is already set by then, so the user can fill in the area afterwards.
void TUrokovaMira::cbReferenceChange(TComboBoxV *Combo) {
  const int index = Combo->currentIndex();
  // With nothing selected the previous Value is kept.
  if (index < 0)
    return;
  Combo->Value = ComboObject(*Combo, index);
  const int code = int(Combo->Value);
  // A negative code stands for no table, so the search is skipped; such a choice ends quietly, as
  // does an id that is no longer found.
  const int position = code >= 0 ? DM->IOEngine.FindTableByID(code) : -1;
  if (position < 0)
    return;
  const double area = GetItemUsableArea(position);
  // ReadString gets no position and reads where the engine stands after the calls above, so no
  // other engine access should be put in between.
  const QString name = FromCp1250(DM->IOEngine.ReadString(kItemNameIdent, QByteArray()));
  if (!FloatsDiffer(area, 0))
    ShowMessageDlg(QStringLiteral("\nPro potřeby výpočtu úrokové míry je nutné v položce \"") + name +
                       QStringLiteral("\" vyplnit užitnou plochu, podle které bude prováděn přepočet na ") +
                       (Combo == cbReferenceON ? QStringLiteral("Kč/m2/měsíc") : QStringLiteral("Kč/m2")) +
                       QStringLiteral(" !"),
                   mtWarning, MsgButtons({mbOK}));
}

// Goes back to the first entry. The index is set without notification, so the change handler is
// called by hand to bring Value into line.
void TUrokovaMira::cbReferenceKeyDown(TComboBoxV *Combo) {
  SetComboIndexSilently(*Combo, 0);
  cbReferenceChange(Combo);
}

// Turns the typed text into Value. For instance "+0.30" gives 0.3, while "-0.10" is refused as
// negative; zero is allowed. Value is assigned last, so a refused entry leaves the previous number
// in place. The exception also stops the closing button before it reaches accept().
void TUrokovaMira::cbNavyseniExit() {
  const QString typed = cbNavyseni->currentText();
  // The evaluator works on a copy, because the caret position of an error is computed from the
  // text exactly as typed.
  QString expression = typed;
  int error = 0;
  const double value = EvaluateExpression(expression, error);
  if (error != 0) {
    if (QLineEdit *line = cbNavyseni->lineEdit())
      line->setCursorPosition(ExpressionErrorCaret(error, typed));
    cbNavyseni->setFocus();
    throw Exception(QStringLiteral("Chyba v matematickém výrazu !"));
  }
  if (value < 0) {
    if (QLineEdit *line = cbNavyseni->lineEdit())
      line->setCursorPosition(0);
    cbNavyseni->setFocus();
    throw Exception(QStringLiteral("Výraz má zápornou hodnotu !"));
  }
  cbNavyseni->Value = value;
}

void TUrokovaMira::btMiraKapitalizaceClick() {
  QString text = QString::fromUtf8(kMiraText);
  if (!FEkonNajemne)
    text += QString::fromUtf8(kMiraVarovani);
  ShowTextLinesWindow(text, QStringLiteral("Úroková míra"));
}

TFieldDescriptor TUrokovaMira::MakeDescriptor() {
  using D = TUrokovaMira;
  TDescriptorBuilder<D> d;
  ReferenceField(d, R::ReferenceON, &D::cbReferenceON);
  ReferenceField(d, R::ReferenceTH, &D::cbReferenceTH);
  // Three values share one identifier: the text as typed, the list index and the evaluated number.
  // The text is needed because it may match no list entry, and the number because loading does not
  // evaluate the expression again.
  d.Custom(
      R::Navyseni,
      [](D &w) {
        TVAIOEngine &e = DM->IOEngine;
        e.WriteText(R::Navyseni.Ident, w.cbNavyseni->currentText());
        e.WriteInteger(R::Navyseni.Ident, w.cbNavyseni->currentIndex());
        e.WriteDouble(R::Navyseni.Ident, w.cbNavyseni->Value);
      },
      [](D &w, const TLoadContext &) {
        TVAIOEngine &e = DM->IOEngine;
        descriptor_detail::SetComboTextAndIndex(*w.cbNavyseni, ReadFieldText(e, R::Navyseni),
                                                ReadFieldInteger(e, R::Navyseni));
        w.cbNavyseni->Value = ReadFieldNumber(e, R::Navyseni);
      },
      [](D &w) {
        // Index 3 and 0.3 are the same default; the silent index change does not update Value, so
        // it is set separately.
        SetComboIndexSilently(*w.cbNavyseni, 3);
        w.cbNavyseni->Value = 0.3;
      },
      [](D &w) { return QList<QObject *>{w.cbNavyseni}; });
  d.TextNumber(R::NakladyVlastnika, &D::edNakladyVlastnika);
  d.StringField(R::PopisNakladyVlastnika, &D::PopisNakladyVlastnika);
  d.Checked(R::VypocetUrokoveMiry, &D::cbVypocetUrokoveMiry);
  return d.Fields();
}
