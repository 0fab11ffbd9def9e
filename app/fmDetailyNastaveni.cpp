/*
 * Shows two lists of dated regulations and lets the user move either one off its entry only after
 * a warning. Zobraz selects the entries by id and remembers their positions. A pick by the user
 * goes through cbLexikonChange or cbZemedelskeChange to PotvrdZmenu, which compares it with the
 * remembered position, asks, and then either hands the new id to the installed callback or puts
 * the old entry back. ZmenitLexikon and ZmenitZemedelske therefore have to be set before a change
 * can be accepted.
 */
#include "app/fmDetailyNastaveni.h"

#include "storage/document/uPlatnostPredpisu.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// findData gives -1 for an id that is not in the list, and setCurrentIndex(-1) clears the
// selection, so an unknown id never leaves the previous entry showing.
void Vyber(QComboBox &Combo, int Id) { Combo.setCurrentIndex(Combo.findData(Id)); }

int Vybrany(const QComboBox &Combo) { return Combo.currentIndex() < 0 ? 0 : Combo.currentData().toInt(); }

// The list takes the user's entry only on Ignore with Ctrl held, and Zmenit
// reads it; otherwise, or when the reading fails, it returns to Puvodni.
void PotvrdZmenu(QComboBox &Combo, int &Puvodni, const QString &ZmenaCeho, const QString &JakCeho,
                 const QString &ZmenitCo, const std::function<bool()> &DrzenCtrl,
                 const std::function<void(int)> &Zmenit) {
  // Puvodni is a position in the list, not an id. The activated signal also comes when the user
  // picks the entry already shown, and that must not raise the warning.
  if (Combo.currentIndex() == Puvodni)
    return;
  const QString varovani =
      QStringLiteral("Pro změnu ") + ZmenaCeho +
      QStringLiteral(" upravte datum v poli \"Ocenění ke dni\" - dojde tím ke změně jak ") + JakCeho +
      QStringLiteral(", tak i cenového předpisu.\r\n\r\nPokud ale opravdu chcete změnit ") + ZmenitCo +
      QStringLiteral(" bez této návaznosti (nedoporučuje se !), stiskněte klávesu CTRL a "
                     "tlačítko Ignorovat.");
  const auto zpet = [&] {
    // Without the blocker, putting the entry back would be reported to listeners of
    // currentIndexChanged as another change.
    const QSignalBlocker blokovat(&Combo);
    Combo.setCurrentIndex(Puvodni);
  };
  // The order matters: Ctrl is asked for only after the warning has been answered with Ignore, so
  // its state at that moment decides. An empty Zmenit counts as a refusal.
  if (ShowMessageDlg(varovani, mtWarning, MsgButtons({mbOK, mbIgnore})) != mrIgnore || !DrzenCtrl() || !Zmenit) {
    zpet();
    return;
  }
  try {
    // Zmenit gets the id, while Puvodni moves only after it returns. Going from position 2 to 4,
    // an exception here leaves both the list and Puvodni at 2.
    Zmenit(Combo.currentData().toInt());
  } catch (...) {
    zpet();
    throw;
  }
  Puvodni = Combo.currentIndex();
}

} // namespace

TDetailyNastaveni::TDetailyNastaveni(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      laLexikon(new QLabel(QStringLiteral("Malý lexikon obcí s platností od"), this)), cbLexikon(new QComboBox(this)),
      laZemedelske(new QLabel(QStringLiteral("Vyhláška o průměrných cenách\nzemědělských pozemků číslo"), this)),
      cbZemedelske(new QComboBox(this)),
      laPoznamka(new QLabel(QStringLiteral("Lexikon a vyhláška se řídí datem ocenění."), this)),
      btZavrit(new QPushButton(QStringLiteral("Zavřít"), this)) {
  setObjectName(QStringLiteral("DetailyNastaveni"));
  setWindowTitle(QStringLiteral("Další návazné předpisy..."));
  cbLexikon->setObjectName(QStringLiteral("cbLexikon"));
  cbZemedelske->setObjectName(QStringLiteral("cbZemedelske"));
  for (const TDatedId &d : kLexiconDates)
    cbLexikon->addItem(DayNumberToDate(d.FirstDay).toString(QStringLiteral("d.M.yyyy")), d.Id);
  for (const TDatedId &d : kAgriculturalDecreeDates)
    cbZemedelske->addItem(QString::fromUtf8(d.Name), d.Id);
  laPoznamka->setWordWrap(true);
  // queryKeyboardModifiers asks the system for the present key state; keyboardModifiers would give
  // the state as of the last event Qt received.
  DrzenCtrl = [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); };

  auto *mrizka = new QGridLayout;
  mrizka->addWidget(laLexikon, 0, 0);
  mrizka->addWidget(cbLexikon, 0, 1);
  mrizka->addWidget(laZemedelske, 1, 0);
  mrizka->addWidget(cbZemedelske, 1, 1);
  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch(1);
  tlacitka->addWidget(btZavrit);
  auto *okno = new QVBoxLayout(this);
  okno->addLayout(mrizka);
  okno->addWidget(laPoznamka);
  okno->addLayout(tlacitka);
  connect(btZavrit, &QPushButton::clicked, this, &QDialog::accept);
  // activated comes only from the user, so Zobraz can select entries without a warning. The
  // wrapper is there because an exception rethrown by PotvrdZmenu must not pass through Qt's
  // signal delivery.
  connect(cbLexikon, &QComboBox::activated, this, [this] { RunShowingException([this] { cbLexikonChange(); }); });
  connect(cbZemedelske, &QComboBox::activated, this, [this] { RunShowingException([this] { cbZemedelskeChange(); }); });
}

void TDetailyNastaveni::cbLexikonChange() {
  PotvrdZmenu(*cbLexikon, FLexikon, QStringLiteral("lexikonu obcí"), QStringLiteral("lexikonu"),
              QStringLiteral("lexikon"), DrzenCtrl, ZmenitLexikon);
}

void TDetailyNastaveni::cbZemedelskeChange() {
  PotvrdZmenu(*cbZemedelske, FZemedelske, QStringLiteral("vyhlášky MZ o průměrných cenách zemědělských pozemků"),
              QStringLiteral("vyhlášky MZ"), QStringLiteral("vyhlášku MZ"), DrzenCtrl, ZmenitZemedelske);
}

void TDetailyNastaveni::Zobraz(int Lexikon, int ZemVyhlaska) {
  Vyber(*cbLexikon, Lexikon);
  Vyber(*cbZemedelske, ZemVyhlaska);
  // Read back from the list, so an unknown id is remembered as -1 and whatever the user then picks
  // counts as a change.
  FLexikon = cbLexikon->currentIndex();
  FZemedelske = cbZemedelske->currentIndex();
}

int TDetailyNastaveni::VybranyLexikon() const { return Vybrany(*cbLexikon); }

int TDetailyNastaveni::VybranaZemVyhlaska() const { return Vybrany(*cbZemedelske); }
