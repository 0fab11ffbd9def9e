/*
 * Offers the kinds of items that can be added and returns the chosen one as the result of the
 * modal dialog. LoadData fills the list from NabizeneDruhy and stores with each row its kind and
 * whether its text has a reference, from which the delegate draws it. The OK button, a double
 * click and Enter end in CloseWithChoice, cancelling in mrCancel. Method colours and their legend
 * depend on the current section's Metodika, so LoadData has to run again after that changes.
 */
#include "app/shell/fmVyberDruhu.h"

#include "storage/document/uDruhyPolozek.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unAktualniOddil.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

constexpr int kDruhRole = Qt::UserRole;
constexpr int kOdkazRole = Qt::UserRole + 1;
const QColor kZelenaOdkazu(0, 128, 0);

// Draws an entry as the paragraph reference (up to the first "-") and the
// name from the "-" on, the name starting at the next 12-pixel step.
class TKresleniParagrafu final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  bool BarvyMetod = false;

  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const bool vybrana = option.state & QStyle::State_Selected;
    const QRect r = option.rect;
    QColor pozadi = option.palette.color(QPalette::Base);
    // The selection wins over the method colour, and a kind without a method colour keeps the base
    // one.
    if (vybrana)
      pozadi = option.palette.color(QPalette::Highlight);
    else if (BarvyMetod && BarvaMetody(index.data(kDruhRole).toInt()).isValid())
      pozadi = BarvaMetody(index.data(kDruhRole).toInt());
    painter->save();
    painter->fillRect(r, pozadi);
    painter->setFont(option.font);
    const QFontMetrics fm(option.font);
    const QString text = index.data(Qt::DisplayRole).toString();
    const QColor barvaTextu = vybrana ? option.palette.color(QPalette::HighlightedText) : QColor(Qt::black);
    // drawText takes the baseline, hence the ascent; the 3 pixels added to the height in sizeHint
    // leave room for the offset.
    const int y = r.top() + 1 + fm.ascent();
    // The value is -1 both for an entry without a reference and for one without a dash; the whole
    // text is then drawn in one piece.
    const qsizetype pomlcka = index.data(kOdkazRole).toBool() ? text.indexOf(QLatin1Char('-')) : -1;
    if (pomlcka < 0) {
      painter->setPen(barvaTextu);
      painter->drawText(r.left() + 2, y, text);
    } else {
      const QString odkaz = text.left(pomlcka);
      painter->setPen(vybrana ? barvaTextu : kZelenaOdkazu);
      painter->drawText(r.left() + 2, y, odkaz);
      // With a reference 50 pixels wide konec is 53, and 53 / 12 + 1 = 5 steps put the name at 60.
      // An end of exactly 48 also gives 60, so the name starts past the reference.
      const int konec = 2 + fm.horizontalAdvance(odkaz) + 1;
      painter->setPen(barvaTextu);
      painter->drawText(r.left() + (konec / 12 + 1) * 12, y, text.mid(pomlcka));
    }
    if (option.state & QStyle::State_HasFocus) {
      QStyleOptionFocusRect focus;
      focus.rect = r;
      focus.palette = option.palette;
      focus.backgroundColor = pozadi;
      QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter);
    }
    painter->restore();
  }

  // The 40 extra pixels cover the gap in the drawn text: the name starts at most 15 pixels after
  // the width of the reference, 3 for the margins and up to 12 for the step.
  QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    const QFontMetrics fm(option.font);
    return {fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 40, fm.height() + 3};
  }
};

} // namespace

// The first test that holds decides. An invalid colour means that no method fits, which paint
// checks with isValid.
QColor BarvaMetody(int Druh) {
  if (IsComparisonItemKind(Druh))
    return QColor(232, 255, 232);
  if (IsIncomeItemKind(Druh))
    return QApplication::palette().color(QPalette::ToolTipBase);
  if (IsCostItemKind(Druh))
    return QColor(255, 232, 232);
  return QColor();
}

TParagrafy::TParagrafy(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      lbParagrafy(new QListWidget(this)), btOK(new QPushButton(QStringLiteral("Přidat"), this)),
      btCancel(new QPushButton(QStringLiteral("Storno"), this)), StatusBar1(new QStatusBar(this)),
      paInfoZasady(new QWidget(this)) {
  setObjectName(QStringLiteral("Paragrafy"));
  setWindowTitle(QStringLiteral("Přidat položku k ocenění"));
  setMinimumSize(420, 360);
  resize(620, 520);

  lbParagrafy->setObjectName(QStringLiteral("lbParagrafy"));
  lbParagrafy->setFrameShape(QFrame::NoFrame);
  lbParagrafy->setUniformItemSizes(true);
  lbParagrafy->setItemDelegate(new TKresleniParagrafu(lbParagrafy));
  // Unselected text is drawn in black, so the base is fixed to white; a dark system palette would
  // make it unreadable.
  QPalette bila = lbParagrafy->palette();
  bila.setColor(QPalette::Base, Qt::white);
  lbParagrafy->setPalette(bila);
  lbParagrafy->installEventFilter(this);

  btOK->setDefault(true);
  connect(btOK, &QPushButton::clicked, this, [this] { btOKClick(); });
  connect(btCancel, &QPushButton::clicked, this, [this] { btCancelClick(); });
  connect(lbParagrafy, &QListWidget::itemDoubleClicked, this, [this] { lbParagrafyDblClick(); });

  auto *legenda = new QHBoxLayout(paInfoZasady);
  legenda->setContentsMargins(0, 0, 0, 0);
  // The colours come from BarvaMetody through one sample kind per method, so the legend follows a
  // change made there.
  legenda->addWidget(LegendItem(BarvaMetody(kGarageByPriceIndexKind), QStringLiteral("Porovnávací metoda")));
  legenda->addWidget(LegendItem(BarvaMetody(kRentalHouseKind), QStringLiteral("Výnosová metoda")));
  legenda->addWidget(LegendItem(BarvaMetody(kBuildingKind), QStringLiteral("Nákladová metoda")));
  legenda->addStretch();

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addWidget(paInfoZasady);
  tlacitka->addStretch(1);
  tlacitka->addWidget(btOK);
  tlacitka->addWidget(btCancel);

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(6);
  layout->addWidget(lbParagrafy, 1);
  auto *spodek = new QVBoxLayout;
  spodek->setContentsMargins(8, 0, 8, 0);
  spodek->addLayout(tlacitka);
  layout->addLayout(spodek);
  layout->addWidget(StatusBar1);
}

QWidget *TParagrafy::LegendItem(const QColor &Colour, const QString &Text) {
  auto *w = new QWidget(paInfoZasady);
  auto *l = new QHBoxLayout(w);
  l->setContentsMargins(0, 0, 8, 0);
  l->setSpacing(4);
  auto *ctverec = new QLabel(w);
  ctverec->setFixedSize(12, 12);
  // A label does not fill its background unless asked; the Window colour below makes the fill and
  // WindowText the frame.
  ctverec->setAutoFillBackground(true);
  ctverec->setFrameShape(QFrame::Box);
  QPalette p = ctverec->palette();
  p.setColor(QPalette::Window, Colour);
  p.setColor(QPalette::WindowText, Qt::gray);
  ctverec->setPalette(p);
  l->addWidget(ctverec);
  l->addWidget(new QLabel(Text, w));
  return w;
}

void TParagrafy::LoadData() {
  const QListWidgetItem *vybrana = lbParagrafy->currentItem();
  // Read before clear deletes the items; 0 stands for no selection.
  const int zapamatovany = vybrana && vybrana->isSelected() ? vybrana->data(kDruhRole).toInt() : 0;
  int radek = -1;
  {
    const QSignalBlocker blocker(lbParagrafy);
    lbParagrafy->setUpdatesEnabled(false);
    lbParagrafy->clear();
    for (const TNabizenyDruh &d : NabizeneDruhy()) {
      auto *item = new QListWidgetItem(d.Text, lbParagrafy);
      item->setData(kDruhRole, d.Druh);
      item->setData(kOdkazRole, d.SOdkazem);
      if (radek < 0 && zapamatovany != 0 && d.Druh == zapamatovany)
        radek = lbParagrafy->count() - 1;
    }
    // When the remembered kind is no longer offered, the first row is taken; an empty list leaves
    // -1, which means no current row.
    if (radek < 0 && lbParagrafy->count() > 0)
      radek = 0;
    lbParagrafy->setCurrentRow(radek);
    lbParagrafy->setUpdatesEnabled(true);
  }
  const bool statniMajetek = CurrentSection().Metodika == dpMajetekStatu;
  // The cast holds because the constructor installs this delegate. Painting waits for the event
  // loop, so the rows filled above are already drawn with the new setting.
  static_cast<TKresleniParagrafu *>(lbParagrafy->itemDelegate())->BarvyMetod = statniMajetek;
  paInfoZasady->setVisible(statniMajetek);
}

int TParagrafy::ShowModal() { return exec(); }

int TParagrafy::ReadModalResult() const {
  const QListWidgetItem *item = lbParagrafy->currentItem();
  return item && item->isSelected() ? item->data(kDruhRole).toInt() : 0;
}

void TParagrafy::CloseWithChoice() {
  const int druh = ReadModalResult();
  // Without a selected row the dialog stays open.
  if (druh != 0)
    done(druh);
}

void TParagrafy::btOKClick() { CloseWithChoice(); }

void TParagrafy::lbParagrafyDblClick() { CloseWithChoice(); }

void TParagrafy::btCancelClick() { done(mrCancel); }

// QDialog::reject would give 0; with the override, closing by the title bar returns the same
// mrCancel as the button.
void TParagrafy::reject() { done(mrCancel); }

bool TParagrafy::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lbParagrafy && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    // Returning true keeps the key from the list and from the dialog's own handling; other keys,
    // such as the arrows, still reach the list.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      CloseWithChoice();
      return true;
    }
    if (key == Qt::Key_Escape) {
      btCancelClick();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}
