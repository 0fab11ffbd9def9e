/*
 * Shows a list of adjustments in a modal window and reports which row was chosen, with an optional
 * coefficient of its group, as indexes into the caller's array. ZobrazUpravy filters the rows
 * through NepouziteUpravy into FUpravy, sizes them, runs the dialog and translates the current row
 * back. The table holds no text of its own: its delegate hands each cell to sgUpravyDrawCell,
 * which reads FUpravy, so table rows and FUpravy must stay in step. Coefficient check boxes are
 * real widgets laid over the table and have to be moved whenever it scrolls or changes size.
 * Callers reach the window through the pointer set by InstallAdjustmentWindow.
 */
#include "items/frames/fmOknoUpravy.h"

#include "decree/uSluzbyOceneni.h"
#include "storage/helpers/unAktualniOddil.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

const QString kNbsp3 = QString(3, QChar(0x00A0));

// These kinds carry an amount. If a list has at least one, FJsouHodnoty is set and the selection
// steps over headings.
bool JeHodnota(TUpravaTyp Typ) { return Typ == utHodnota || Typ == utMez || Typ == utInterval; }
// A coefficient shows a number on the right too, but choosing its row does not count as a result.
bool MaHodnotuVpravo(TUpravaTyp Typ) { return JeHodnota(Typ) || Typ == utKoef; }
bool JeNadpis(TUpravaTyp Typ) { return Typ == utTitulek || Typ == utInformace; }

QString CeleNeboDveDesetinna(double Value) {
  return Value == std::trunc(Value) ? CisloVTextu(0, Value) : CisloSNulamiVTextu(2, Value);
}

// Red below zero, green above; none at zero.
QColor BarvaHodnoty(double Value, const QColor &Jinak) {
  if (Value < 0)
    return QColor(0xFF, 0, 0);
  if (Value > 0)
    return QColor(0, 0x80, 0);
  return Jinak;
}

// Highlighting follows the table's current row rather than the view's own selection state, because
// that row is what ZobrazUpravy reads at the end.
class TKresleniUprav final : public QStyledItemDelegate {
public:
  explicit TKresleniUprav(TOknoUpravy *Okno) : QStyledItemDelegate(Okno), FOkno(Okno) {}
  void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
    FOkno->sgUpravyDrawCell(*painter, option.rect, index.row(), index.row() == FOkno->sgUpravy->currentRow());
  }

private:
  TOknoUpravy *FOkno;
};

} // namespace

// Drops what has been applied already. First the groups of the applied numbers are collected, then
// rows are dropped by number or, in a group of exclusive choice, by group. With rows 3a and 3b in
// exclusive group 3 and 3a applied, both go; without the exclusive mark just 3a does. A null
// Applied drops nothing at this stage.
TPoleUpravy2 NepouziteUpravy(const TPoleUpravy &Rows, const QStringList *Applied) {
  QSet<int> pouziteSkupiny;
  if (Applied)
    for (const QString &cislo : *Applied)
      for (const TUprava &r : Rows)
        if (r.Cislo == cislo) {
          if (r.Skupina != 0)
            pouziteSkupiny.insert(r.Skupina);
          break;
        }
  TPoleUpravy2 out;
  for (std::size_t i = 0; i < Rows.size(); ++i) {
    const TUprava &r = Rows[i];
    // The number "-" does not identify a row, so such a row can go through its group but not
    // through its number.
    const bool pouzity = Applied && ((r.Cislo != QStringLiteral("-") && Applied->contains(r.Cislo)) ||
                                     (r.Skupina != 0 && r.ExkluzivniVyber && pouziteSkupiny.contains(r.Skupina)));
    if (pouzity)
      continue;
    TUprava2 u;
    static_cast<TUprava &>(u) = r;
    // Dropped rows shift the rest, so the place in Rows is remembered: if row 1 of four is left
    // out, row 2 moves to place 1 but keeps PuvodniIndex 2.
    u.PuvodniIndex = int(i);
    out.push_back(u);
  }
  // A heading or coefficient is worth nothing without a row of its group.
  for (int i = int(out.size()) - 1; i >= 0; --i) {
    // Going from the end, an erase moves only rows already looked at. Rows of group 0 belong to no
    // group and are kept.
    const TUprava2 &u = out[std::size_t(i)];
    if ((u.Typ != utTitulek && u.Typ != utKoef) || u.Skupina == 0)
      continue;
    bool jina = false;
    for (int j = 0; j < int(out.size()) && !jina; ++j)
      jina = j != i && out[std::size_t(j)].Skupina == u.Skupina;
    if (!jina)
      out.erase(out.begin() + i);
  }
  return out;
}

// Percentages are written as a sign and an absolute value, and zero gets a plus. Prices lose their
// sign in the text, so in the list a negative price differs from a positive one by colour alone.
// With zuZadne the sign is the whole text.
QString TextHodnotyUpravy(double Value, TZobrazeniUprav Mode) {
  const QString znamenko = Value < 0 ? QStringLiteral(" -") : QStringLiteral(" +");
  switch (Mode) {
  case zuProcenta:
    return znamenko + CisloVTextu(2, std::fabs(Value)) + QStringLiteral(" %");
  case zuKoeficienty:
    return QStringLiteral("  ") + CisloSNulamiVTextu(2, Value);
  case zuCeny:
    return QStringLiteral("  ") + CeleNeboDveDesetinna(std::fabs(Value)) + QLatin1Char(' ') +
           GetCurrencyName(CurrentSection());
  case zuZadne:
    break;
  }
  return znamenko;
}

// trimmed also strips no-break spaces, so a row without a number starts directly with its text.
// Measuring, drawing and copying share this text; a change here affects all three.
QString TextUpravy(const TUprava &Row) { return (Row.Cislo + kNbsp3 + Row.Text).trimmed(); }

TOknoUpravy::TOknoUpravy(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("OknoUpravy"));
  paUpravy = new QFrame(this);
  sgUpravy = new QTableWidget(paUpravy);
  sgUpravy->setColumnCount(1);
  sgUpravy->horizontalHeader()->hide();
  sgUpravy->verticalHeader()->hide();
  // A larger minimum would stretch short rows beyond the heights computed in PripravRadky, from
  // which the window height is summed.
  sgUpravy->verticalHeader()->setMinimumSectionSize(1);
  sgUpravy->horizontalHeader()->setStretchLastSection(true);
  sgUpravy->setShowGrid(false);
  sgUpravy->setSelectionMode(QAbstractItemView::SingleSelection);
  sgUpravy->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgUpravy->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgUpravy->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgUpravy->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
  sgUpravy->setItemDelegate(new TKresleniUprav(this));
  // Keys arrive at the table but size changes at its viewport, so both are filtered.
  sgUpravy->installEventFilter(this);
  sgUpravy->viewport()->installEventFilter(this);
  auto *pa = new QVBoxLayout(paUpravy);
  pa->setContentsMargins(0, 0, 0, 0);
  pa->addWidget(sgUpravy);

  btOK = new QPushButton(QStringLiteral("OK"), this);
  btCancel = new QPushButton(QStringLiteral("Storno"), this);
  btOK->setDefault(true);
  connect(btOK, &QPushButton::clicked, this, &TOknoUpravy::btOKClick);
  connect(btCancel, &QPushButton::clicked, this, &QDialog::reject);
  // A double click counts as OK only where OK is offered; in a list for reading it does nothing.
  connect(sgUpravy, &QTableWidget::cellDoubleClicked, this, [this] {
    if (btOK->isVisible())
      btOKClick();
  });
  // The previous row is passed on because it tells the direction in which headings are skipped.
  connect(sgUpravy, &QTableWidget::currentCellChanged, this,
          [this](int Row, int, int Previous, int) { sgUpravySelectCell(Row, Previous); });
  connect(sgUpravy->verticalScrollBar(), &QScrollBar::valueChanged, this, &TOknoUpravy::sgUpravyTopLeftChanged);

  auto *tlacitka = new QHBoxLayout;
  tlacitka->addStretch();
  tlacitka->addWidget(btOK);
  tlacitka->addWidget(btCancel);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(8, 8, 8, 8);
  layout->addWidget(paUpravy, 1);
  layout->addLayout(tlacitka);
  setFixedWidth(620);
}

// A coefficient row may become current, so that its text can be read and copied, though btOKClick
// does not accept it.
bool TOknoUpravy::Vybiratelny(int Row) const {
  return Row >= 0 && Row < int(FUpravy.size()) && !JeNadpis(FUpravy[std::size_t(Row)].Typ);
}

// Row must be valid here. The 130 pixels keep the text clear of the value strip: in a column 560
// wide the text ends near 435 and the strip begins near 454. PripravRadky and sgUpravyDrawCell
// must both use this width, or the text would wrap differently from the height measured for it.
int TOknoUpravy::SirkaTextu(int Row) const {
  const int sirka = sgUpravy->columnWidth(0);
  return sirka - (MaHodnotuVpravo(FUpravy[std::size_t(Row)].Typ) ? 130 : 20);
}

void TOknoUpravy::PripravRadky() {
  const int n = int(FUpravy.size());
  QFont tucne = sgUpravy->font();
  tucne.setBold(true);
  // The layout is not run before the window shows: the column takes the
  // width the window will give it, less a scroll bar it may need.
  sgUpravy->setColumnWidth(0, width() - 16 - 2 * sgUpravy->frameWidth() -
                                  sgUpravy->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
  int soucet = 0;
  for (int r = 0; r < n; ++r) {
    const TUprava2 &u = FUpravy[std::size_t(r)];
    // Titles are measured in bold because they are drawn in bold, which may wrap into more lines.
    const QFontMetrics fm(u.Typ == utTitulek ? tucne : sgUpravy->font());
    int vyska =
        fm.boundingRect(QRect(0, 0, std::max(1, SirkaTextu(r)), 100000), Qt::TextWordWrap, TextUpravy(u)).height() + 2;
    // A heading gets 10 pixels more, 5 of them above its text when drawn. The last row before
    // another group gets 10 as a gap.
    if (JeNadpis(u.Typ))
      vyska += 10;
    else if (r < n - 1 && u.Skupina != FUpravy[std::size_t(r + 1)].Skupina)
      vyska += 10;
    sgUpravy->setRowHeight(r, vyska);
    soucet += vyska;
  }
  // The height follows the rows while they are short, a sum of 200 giving 278; from 322 on it is
  // fixed at 375 and the table scrolls.
  setFixedHeight(soucet < 322 ? soucet + 78 : 375);
}

bool TOknoUpravy::ZobrazUpravy(const TPoleUpravy &AUpravy, const QStringList *AZpracovano, int &APolozkaIndex,
                               int &AKoefIndex, TZobrazeniUprav AZobrazeniUprav, const QString &ATitulek,
                               bool AButtonOK) {
  setWindowTitle(ATitulek);
  // Both indexes are cleared first, so a cancelled window leaves them at -1.
  APolozkaIndex = -1;
  AKoefIndex = -1;
  FZobrazeniUprav = AZobrazeniUprav;
  FUpravy = NepouziteUpravy(AUpravy, AZpracovano);
  for (TUprava2 &u : FUpravy)
    if (u.Typ == utKoef) {
      // As a child of the viewport the box is clipped with the rows. It takes no focus, which
      // leaves the arrow keys to the table.
      u.CheckBox = new QCheckBox(sgUpravy->viewport());
      u.CheckBox->setFixedSize(15, 15);
      u.CheckBox->setFocusPolicy(Qt::NoFocus);
      u.CheckBox->setAutoFillBackground(true);
      connect(u.CheckBox, &QCheckBox::clicked, this, &TOknoUpravy::CheckBoxClick);
    }
  FJsouHodnoty = std::any_of(FUpravy.begin(), FUpravy.end(), [](const TUprava2 &u) { return JeHodnota(u.Typ); });
  // With OK offered and no values, OK stands alone where Storno would be.
  btOK->setVisible(AButtonOK);
  // Without AButtonOK the cancel button is labelled OK but still rejects, so the function returns
  // false.
  btCancel->setText(AButtonOK ? QStringLiteral("Storno") : QStringLiteral("OK"));
  btCancel->setVisible(!AButtonOK || FJsouHodnoty);
  (AButtonOK ? btOK : btCancel)->setDefault(true);

  {
    // Filling the table and setting the first row must not reach sgUpravySelectCell, which would
    // treat them as moves by the user.
    const QSignalBlocker b(sgUpravy);
    sgUpravy->setRowCount(int(FUpravy.size()));
    PripravRadky();
    int prvni = 0;
    while (prvni < int(FUpravy.size()) && !Vybiratelny(prvni))
      ++prvni;
    if (prvni >= int(FUpravy.size()))
      prvni = 0;
    if (!FUpravy.empty())
      sgUpravy->setCurrentCell(prvni, 0);
    // Choosing the first selectable row may have scrolled the headings above it out of sight.
    sgUpravy->scrollToTop();
  }
  // Over the window that asks, in the middle of the screen's height.
  QWidget *nad = parentWidget() ? parentWidget()->window() : nullptr;
  const QScreen *obrazovka = nad ? nad->screen() : QGuiApplication::primaryScreen();
  const QRect plocha = obrazovka ? obrazovka->availableGeometry() : QRect(0, 0, 1024, 768);
  const int x = nad ? nad->frameGeometry().center().x() - width() / 2 : plocha.center().x() - width() / 2;
  move(x, plocha.top() + (plocha.height() - height()) / 2);
  sgUpravyTopLeftChanged();
  sgUpravy->setFocus();

  const bool ok = exec() == QDialog::Accepted;
  const int r = sgUpravy->currentRow();
  bool vysledek = false;
  // In a list without values a heading can be current when OK is pressed; it is no result, so
  // false is returned and both indexes stay at -1.
  if (ok && r >= 0 && r < int(FUpravy.size()) &&
      (JeHodnota(FUpravy[std::size_t(r)].Typ) || FUpravy[std::size_t(r)].Typ == utText)) {
    vysledek = true;
    const TUprava2 &u = FUpravy[std::size_t(r)];
    APolozkaIndex = u.PuvodniIndex;
    // The first ticked coefficient of the chosen row's group is reported; ticks in other groups
    // are ignored. Group 0 means no group, so it has no coefficient.
    if (u.Skupina > 0)
      for (const TUprava2 &k : FUpravy)
        if (k.Typ == utKoef && k.Skupina == u.Skupina && k.CheckBox && k.CheckBox->isChecked()) {
          AKoefIndex = k.PuvodniIndex;
          break;
        }
  }
  // Must come after the search above, which reads the boxes. The tick is kept in Oznaceno, and the
  // pointer is cleared because painting and sgUpravyTopLeftChanged test it and may still run
  // later.
  for (TUprava2 &u : FUpravy) {
    if (u.CheckBox)
      u.Oznaceno = u.CheckBox->isChecked();
    delete u.CheckBox;
    u.CheckBox = nullptr;
  }
  return vysledek;
}

void TOknoUpravy::btOKClick() {
  const int r = sgUpravy->currentRow();
  // A coefficient goes with another row and is no choice by itself, so the window stays open.
  // ENTER and double click end here as well.
  if (r >= 0 && r < int(FUpravy.size()) && FUpravy[std::size_t(r)].Typ == utKoef)
    return;
  accept();
}

void TOknoUpravy::CheckBoxClick() { sgUpravy->setFocus(); }

void TOknoUpravy::sgUpravySelectCell(int Row, int Previous) {
  // setCurrentCell below sends the same signal again, and FPresouvam stops that inner call.
  if (FPresouvam || !FJsouHodnoty || Row < 0 || Vybiratelny(Row))
    return;
  // Headings are stepped over in the direction of the move.
  const int krok = Row > Previous ? 1 : -1;
  // With a heading in row 0, values in 1 and 3 and a heading in 2, moving down from 1 lands on 2
  // and goes on to 3. Moving up from 1 runs off the list, so the selection returns to 1 and the
  // table scrolls up to show the heading.
  int cil = Row;
  while (cil >= 0 && cil < int(FUpravy.size()) && !Vybiratelny(cil))
    cil += krok;
  if (cil < 0 || cil >= int(FUpravy.size())) {
    cil = Previous;
    if (krok < 0)
      sgUpravy->scrollToTop();
  }
  FPresouvam = true;
  sgUpravy->setCurrentCell(cil, 0);
  FPresouvam = false;
  // setCurrentCell may scroll to the row it selects, so the top is asked for again.
  if (krok < 0 && cil == Previous)
    sgUpravy->scrollToTop();
}

void TOknoUpravy::sgUpravyKeyDown(QKeyEvent *Key) {
  const int r = sgUpravy->currentRow();
  if (r < 0 || r >= int(FUpravy.size()))
    return;
  const TUprava2 &u = FUpravy[std::size_t(r)];
  QString text = TextUpravy(u);
  if (JeHodnota(u.Typ)) {
    // The tab puts text and number into separate cells when pasted into a spreadsheet. The number
    // is passed with its sign, also for prices, unlike in the drawn list.
    text += QLatin1Char('\t') + CeleNeboDveDesetinna(u.Hodnota);
    if (FZobrazeniUprav == zuProcenta)
      text += QStringLiteral(" %");
    else if (FZobrazeniUprav == zuCeny)
      text += UnitSuffix(0, CurrentSection());
  }
  QGuiApplication::clipboard()->setText(text);
  Key->accept();
}

void TOknoUpravy::sgUpravyTopLeftChanged() {
  const QRect viditelne = sgUpravy->viewport()->rect();
  for (int r = 0; r < int(FUpravy.size()); ++r) {
    QCheckBox *box = FUpravy[std::size_t(r)].CheckBox;
    if (!box)
      continue;
    const QRect radek = sgUpravy->visualRect(sgUpravy->model()->index(r, 0));
    box->move(radek.right() - 28, radek.top() + 1);
    // The box shows only while its whole row is in view. Hiding it does not change its tick.
    box->setVisible(viditelne.contains(radek));
  }
}

bool TOknoUpravy::eventFilter(QObject *Watched, QEvent *Event) {
  if (Watched == sgUpravy && Event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(Event);
    if (key->matches(QKeySequence::Copy)) {
      sgUpravyKeyDown(key);
      return true;
    }
    // ENTER clicks whichever button stands for OK; returning true keeps the table from handling
    // the key as well.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      (btOK->isVisible() ? btOK : btCancel)->click();
      return true;
    }
  }
  // The rows move only once the view has taken its new size.
  if (Watched == sgUpravy->viewport() && Event->type() == QEvent::Resize)
    QMetaObject::invokeMethod(this, &TOknoUpravy::sgUpravyTopLeftChanged, Qt::QueuedConnection);
  return QDialog::eventFilter(Watched, Event);
}

void TOknoUpravy::showEvent(QShowEvent *Event) {
  QDialog::showEvent(Event);
  // The boxes are placed again once the event loop runs, when the layout has given the table its
  // final size.
  QMetaObject::invokeMethod(this, &TOknoUpravy::sgUpravyTopLeftChanged, Qt::QueuedConnection);
}

void TOknoUpravy::sgUpravyDrawCell(QPainter &Canvas, const QRect &Rect, int ARow, bool Selected) {
  // FUpravy is replaced before the table gets its new row count, so a row asked for may not exist.
  if (ARow < 0 || ARow >= int(FUpravy.size()))
    return;
  const TUprava2 &u = FUpravy[std::size_t(ARow)];
  const QPalette &pal = sgUpravy->palette();
  QColor pozadi = pal.color(QPalette::Base);
  QColor pismo = pal.color(QPalette::Text);
  // In a list without values the current row is just a reading position, so it gets the tooltip
  // colour instead of the selection colour.
  if (Selected && !FJsouHodnoty) {
    pozadi = pal.color(QPalette::ToolTipBase);
    pismo = Qt::black;
  } else if (Selected) {
    pozadi = pal.color(QPalette::Highlight);
    pismo = Qt::white;
  }
  Canvas.save();
  Canvas.fillRect(Rect, pozadi);
  // The box fills its own background, so it has to take the row's colour or it would stand out as
  // a patch.
  if (u.CheckBox) {
    QPalette p = u.CheckBox->palette();
    p.setColor(QPalette::Window, pozadi);
    u.CheckBox->setPalette(p);
  }
  QFont normalni = sgUpravy->font();
  QFont tucne = normalni;
  tucne.setBold(true);
  const int odshora = JeNadpis(u.Typ) ? 5 : 0;
  Canvas.setFont(u.Typ == utTitulek ? tucne : normalni);
  Canvas.setPen(pismo);
  Canvas.drawText(QRect(Rect.left() + 5, Rect.top() + 1 + odshora, SirkaTextu(ARow), Rect.height()),
                  Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, TextUpravy(u));

  if (MaHodnotuVpravo(u.Typ)) {
    const QRect pas(Rect.right() - 105, Rect.top() + 1, 90, QFontMetrics(tucne).height());
    QString hodnota;
    QString popis;
    double znamenko = u.Hodnota;
    switch (u.Typ) {
    case utKoef:
      // The trailing spaces push the number left, clear of the check box at the right edge.
      hodnota = QLatin1Char(' ') + CisloSNulamiVTextu(2, std::fabs(u.Hodnota)) + QString(6, QLatin1Char(' '));
      popis = QStringLiteral("koeficient");
      break;
    case utInterval:
      // The strip is drawn from right to left, so the second bound comes first, then the word,
      // then the first bound. Each bound is coloured by its own sign.
      hodnota = TextHodnotyUpravy(u.Hodnota2, FZobrazeniUprav);
      popis = QStringLiteral(" až");
      znamenko = u.Hodnota2;
      break;
    case utMez:
      hodnota = TextHodnotyUpravy(u.Hodnota, FZobrazeniUprav);
      popis = QStringLiteral("až do");
      break;
    default:
      hodnota = TextHodnotyUpravy(u.Hodnota, FZobrazeniUprav);
      break;
    }
    Canvas.setFont(tucne);
    Canvas.setPen(Selected ? pismo : BarvaHodnoty(znamenko, pismo));
    Canvas.drawText(pas, Qt::AlignRight | Qt::AlignTop, hodnota);
    // vlevo is the left edge of what is drawn so far. With the strip ending at 540, a value 40
    // wide, a word 20 wide and a first bound 45 wide, it goes to 500, then 478, and the bound
    // starts at 433.
    int vlevo = pas.right() - QFontMetrics(tucne).horizontalAdvance(hodnota);
    if (!popis.isEmpty()) {
      Canvas.setFont(normalni);
      Canvas.setPen(Selected ? pismo : pal.color(QPalette::Text));
      const int w = QFontMetrics(normalni).horizontalAdvance(popis);
      Canvas.drawText(QRect(vlevo - w - 2, pas.top(), w + 2, pas.height()), Qt::AlignRight | Qt::AlignTop, popis);
      vlevo -= w + 2;
    }
    if (u.Typ == utInterval) {
      const QString od = TextHodnotyUpravy(u.Hodnota, FZobrazeniUprav);
      const int w = QFontMetrics(tucne).horizontalAdvance(od);
      Canvas.setFont(tucne);
      Canvas.setPen(Selected ? pismo : BarvaHodnoty(u.Hodnota, pismo));
      Canvas.drawText(QRect(vlevo - w, pas.top(), w, pas.height()), Qt::AlignRight | Qt::AlignTop, od);
    }
  }
  Canvas.restore();
}

namespace {

// Makes the window at its first showing, over the window that asks.
class TInstalaceOknaUprav final : public IOknoUpravy {
public:
  bool ZobrazUpravy(const TPoleUpravy &Rows, const QStringList *Applied, int &RowIndex, int &CoefIndex,
                    TZobrazeniUprav Mode, const QString &Title, bool WithOK) override {
    // The window is a child of the window found here and is destroyed with it. The QPointer then
    // turns null and the next call makes a new one.
    if (!FOkno) {
      QWidget *aktivni = QApplication::activeWindow();
      // Climbs to the outermost window, so that a passing dialog does not become the owner and
      // take this window with it when it goes.
      while (aktivni && aktivni->parentWidget())
        aktivni = aktivni->parentWidget()->window();
      FOkno = new TOknoUpravy(aktivni);
      static bool uklid = false;
      // The window may be made more than once but the cleanup is registered once; it reads FOkno
      // when it runs, so it deletes the latest window, or nothing if that is gone.
      if (!uklid) {
        uklid = true;
        // Widgets must go before the application object does.
        qAddPostRoutine([] { delete instalace().FOkno.data(); });
      }
    }
    return FOkno->ZobrazUpravy(Rows, Applied, RowIndex, CoefIndex, Mode, Title, WithOK);
  }

  static TInstalaceOknaUprav &instalace() {
    static TInstalaceOknaUprav i;
    return i;
  }

private:
  QPointer<TOknoUpravy> FOkno;
};

} // namespace

// Has to run before anything asks for the window through OknoUpravy. The object behind the pointer
// is a function static, so nobody may delete it, and a repeated call sets the same one.
void InstallAdjustmentWindow() { OknoUpravy = &TInstalaceOknaUprav::instalace(); }
