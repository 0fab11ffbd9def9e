/*
 * Lets the user apply an obsolescence percentage, typed or picked from a list of whole numbers,
 * and justify it. ViditelnostKomponent is the centre: from the decree and the check box it sets
 * what shows, the maximum of the edit and the length of the list. A pick is copied into the edit,
 * which alone holds the value, and the focus follows it there. Leaving the edit, or leaving the
 * list for anything but the edit, runs edHodnotaExit, whose exception is shown and sends the focus
 * back.
 */
#include "items/frames/frMoralniOpotrebeni.h"

#include "decree/uPredpisy.h"
#include "items/framework/uKomentarOkno.h"
#include "persistence/layout/uRamceRozvrzeni.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QToolButton>

namespace {
constexpr int kSirkaHodnoty = 70;
const QString kTitulek = QStringLiteral("Zdůvodnění použití morálního opotřebení");
} // namespace

TMoralniOpotrebeni::TMoralniOpotrebeni(QWidget *parent)
    : QWidget(parent), cbMoralniOpotrebeni(new QCheckBox(QStringLiteral("Morální opotřebení"), this)),
      edHodnota(new TEditV(this)), cbHodnota(new TComboBoxV(this)), laProcenta(new QLabel(QStringLiteral("%"), this)),
      btZduvodneni(new QToolButton(this)) {
  setObjectName(QStringLiteral("MoralniOpotrebeni"));
  cbMoralniOpotrebeni->setObjectName(QStringLiteral("cbMoralniOpotrebeni"));
  edHodnota->setObjectName(QStringLiteral("edHodnota"));
  cbHodnota->setObjectName(QStringLiteral("cbHodnota"));
  laProcenta->setObjectName(QStringLiteral("laProcenta"));
  btZduvodneni->setObjectName(QStringLiteral("btZduvodneni"));

  edHodnota->setText(QStringLiteral("0"));
  cbHodnota->setFocusPolicy(Qt::ClickFocus);
  btZduvodneni->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
  btZduvodneni->setToolTip(kTitulek);
  // The check box starts unchecked, so its dependants start hidden; ViditelnostKomponent shows
  // them later.
  for (QWidget *w : std::initializer_list<QWidget *>{edHodnota, cbHodnota, laProcenta, btZduvodneni})
    w->hide();

  // The edit and the combo under it share one slot of the row.
  auto *hodnota = new QWidget(this);
  // This slot is never hidden itself, so its 70 pixels stay reserved in the row while the box is
  // unchecked.
  hodnota->setObjectName(QStringLiteral("paHodnota"));
  hodnota->setFixedSize(kSirkaHodnoty, cbHodnota->sizeHint().height());
  cbHodnota->setParent(hodnota);
  edHodnota->setParent(hodnota);
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(cbMoralniOpotrebeni);
  layout->addWidget(hodnota);
  layout->addWidget(laProcenta);
  layout->addWidget(btZduvodneni);
  layout->addStretch(1);
  RozmistiHodnotu();

  // setChecked does not emit clicked, so a state set by code reaches the other controls only when
  // ViditelnostKomponent is run explicitly.
  connect(cbMoralniOpotrebeni, &QCheckBox::clicked, this, [this] { ViditelnostKomponent(); });
  cbHodnota->OnDropDown = [this](QObject *) {
    for (int i = 0; i < cbHodnota->count(); ++i)
      cbHodnota->setItemText(i, ApplyDecimalSeparator(cbHodnota->itemText(i)));
  };
  cbHodnota->OnChanged = [this](QObject *) { cbHodnotaChange(); };
  // The check throws, and an exception must not leave a Qt slot, so both ways of leaving go
  // through this wrapper. ShowCurrentException has to run inside the catch, while the exception is
  // still current.
  auto vystup = [this] {
    try {
      edHodnotaExit();
    } catch (...) {
      ReturnFocusTo(edHodnota);
      ShowCurrentException();
    }
  };
  connect(edHodnota, &QLineEdit::editingFinished, this, [this, vystup] {
    // ENTER keeps the focus in the edit: no exit.
    if (!edHodnota->hasFocus())
      vystup();
  });
  // The list has no editingFinished of its own. Moving from it to the edit is no exit, because
  // cbHodnotaChange does just that after a pick; the check then waits until the edit is left. With
  // this as context the connection ends with the frame, which the application outlives.
  connect(qApp, &QApplication::focusChanged, this, [this, vystup](QWidget *Old, QWidget *Now) {
    if (Old == cbHodnota && Now != edHodnota)
      vystup();
  });
  connect(btZduvodneni, &QToolButton::clicked, this, [this] { btZduvodneniClick(); });
}

void TMoralniOpotrebeni::RozmistiHodnotu() {
  QWidget *slot = cbHodnota->parentWidget();
  cbHodnota->setGeometry(0, 0, slot->width(), slot->height());
  // The edit ends where the combo's drop-down button begins.
  QStyleOptionComboBox volba;
  volba.initFrom(cbHodnota);
  volba.rect = cbHodnota->rect();
  const QRect tlacitko =
      cbHodnota->style()->subControlRect(QStyle::CC_ComboBox, &volba, QStyle::SC_ComboBoxArrow, cbHodnota);
  // If the style gives no arrow rectangle, or one starting at the left edge, 18 pixels are left
  // for the button: in a slot of 70 the edit is then 52 wide.
  const int sirka = tlacitko.isValid() && tlacitko.left() > 0 ? tlacitko.left() : slot->width() - 18;
  edHodnota->setGeometry(0, 0, sirka, slot->height());
  edHodnota->raise();
}

void TMoralniOpotrebeni::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  RozmistiHodnotu();
}

int TMoralniOpotrebeni::Maximum() { return IsDecreeAtLeast(CurrentSection(), kDecree345of2015) ? 5 : 10; }

void TMoralniOpotrebeni::ViditelnostKomponent() {
  setVisible(IsDecreeAtLeast(CurrentSection(), kDecree441of2013));
  edHodnota->setText(ApplyDecimalSeparator(edHodnota->text()));
  const bool zaskrtnuto = cbMoralniOpotrebeni->isChecked();
  for (QWidget *w : std::initializer_list<QWidget *>{edHodnota, cbHodnota, laProcenta, btZduvodneni})
    w->setVisible(zaskrtnuto);
  edHodnota->raise();
  const int maximum = Maximum();
  edHodnota->Max = maximum;
  // The list is rebuilt only when its length no longer fits, for instance 10 entries where the
  // maximum is now 5; otherwise its selection survives. Signals are blocked because an emptied
  // QComboBox makes the first entry added current, which is no pick of the user.
  if (cbHodnota->count() != maximum) {
    const QSignalBlocker blocker(cbHodnota);
    cbHodnota->clear();
    for (int i = 1; i <= maximum; ++i)
      cbHodnota->addItem(QString::number(i));
  }
}

void TMoralniOpotrebeni::cbHodnotaChange() {
  if (cbHodnota->currentIndex() < 0)
    return;
  edHodnota->setText(cbHodnota->currentText());
  // Works because the list runs from 1 without gaps: the third entry has index 2 and stands for 3
  // %. A list filled otherwise would need its text evaluated here.
  edHodnota->Value = cbHodnota->currentIndex() + 1;
  edHodnota->setFocus(Qt::OtherFocusReason);
}

void TMoralniOpotrebeni::edHodnotaExit() {
  // The maximum is asked anew, so a value entered under another decree is measured by the one now
  // in force. The maximum itself passes: at 5, the value 5 is accepted and 5.5 raises.
  const int maximum = Maximum();
  if (FloatGreater(edHodnota->Value, maximum))
    throw Exception(QStringLiteral("Maximální povolená hodnota morálního opotřebení je stanovena ") +
                    QString::number(maximum) + QStringLiteral(" %") + QStringLiteral(" !"));
}

void TMoralniOpotrebeni::btZduvodneniClick() { ZobrazKomentar(this, Zduvodneni, kTitulek); }

const TFieldDescriptor &TMoralniOpotrebeni::MakeDescriptor() {
  // Built once and shared by all frames, which works because it refers to members of the class and
  // not to one instance. The handler is registered ahead of the fields.
  static const TFieldDescriptor pole = [] {
    TDescriptorBuilder<TMoralniOpotrebeni> d;
    d.Handler(&TMoralniOpotrebeni::ViditelnostKomponent);
    using L = TMoralniOpotrebeniRozvrzeni;
    d.Checked(L::Uplatnit, &TMoralniOpotrebeni::cbMoralniOpotrebeni);
    d.TextNumber(L::Hodnota, &TMoralniOpotrebeni::edHodnota);
    d.StringField(L::Zduvodneni, &TMoralniOpotrebeni::Zduvodneni);
    return d.Fields();
  }();
  return pole;
}
