/*
 * Implements an editable grid whose column editors float over the current row. Registration fills
 * FPrvky, one entry per grid column, with the editor, the default expression and the limits.
 * PresunPrvky is the centre: it gives a free row its defaults, loads the row's cells into the
 * editors, places or hides them, and then refreshes the total and tells the host. Changes travel
 * back through ComboChange and CheckBoxClick, which find their column in a property of the editor
 * and write into the grid's current row. That row must therefore already be the one PresunPrvky is
 * called for.
 */
#include "items/framework/uTabulka.h"

#include "items/framework/uTabulkaModel.h"
#include "items/framework/uTabulkaPrvky.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unVstupy.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

std::function<TColor()> ActiveRowColour;

using namespace TabulkaPrvky;

namespace {

constexpr TColor kClBtnFace = 0x00F0F0F0;

} // namespace

TTabulka::TTabulka(QWidget *parent) : QWidget(parent) {
  sgTabulka = new TStringGridV(this);
  sgTabulka->SetColCount(5);
  // Used rows start at 1, so 200 rows hold at most 199 records unless a host changes the count.
  sgTabulka->SetRowCount(200);
  sgTabulka->SetFixedCols(0);
  sgTabulka->Model().FocusCell(0, 1);
  sgTabulka->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sgTabulka->SetProtectColor(kClBtnFace);
  sgTabulka->SetHighlight(true);
  if (ActiveRowColour)
    sgTabulka->SetSelRowColor(ActiveRowColour());

  btVlozit = new QPushButton(QStringLiteral("Vložit řádek"), this);
  btVlozit->setToolTip(QStringLiteral("Vložit nový řádek tabulky"));
  btObebrat = new QPushButton(QStringLiteral("Odebrat řádek"), this);
  btObebrat->setToolTip(QStringLiteral("Odebrání aktuálního řádku tabulky"));
  btNahoru = new QToolButton(this);
  btNahoru->setArrowType(Qt::UpArrow);
  btNahoru->setToolTip(QStringLiteral("Přesun aktuálního řádku nahoru"));
  btDolu = new QToolButton(this);
  btDolu->setArrowType(Qt::DownArrow);
  btDolu->setToolTip(QStringLiteral("Přesun aktuálního řádku dolů"));
  // Like the original speed buttons they leave the focus where it is.
  btNahoru->setFocusPolicy(Qt::NoFocus);
  btDolu->setFocusPolicy(Qt::NoFocus);
  const int vyskaTlacitek = btVlozit->sizeHint().height();
  btNahoru->setFixedSize(vyskaTlacitek, vyskaTlacitek);
  btDolu->setFixedSize(vyskaTlacitek, vyskaTlacitek);

  laCelkovaVymera = new QLabel(QStringLiteral("Celková výměra"), this);
  edCelkovaVymera = new TEditV(this);
  edCelkovaVymera->setReadOnly(true);
  edCelkovaVymera->setFocusPolicy(Qt::ClickFocus);
  edCelkovaVymera->setText(QStringLiteral("0"));
  edCelkovaVymera->setFixedWidth(110);
  QPalette paleta = edCelkovaVymera->palette();
  paleta.setColor(QPalette::Base, GridColorToQColor(kClBtnFace));
  edCelkovaVymera->setPalette(paleta);
  laCelkovaVymeraM2 = new QLabel(QStringLiteral("m2"), this);

  auto *dole = new QHBoxLayout;
  dole->setContentsMargins(0, 0, 0, 0);
  dole->addWidget(laCelkovaVymera);
  dole->addWidget(edCelkovaVymera);
  dole->addWidget(laCelkovaVymeraM2);
  dole->addStretch(1);
  dole->addWidget(btVlozit);
  dole->addWidget(btObebrat);
  dole->addWidget(btNahoru);
  dole->addWidget(btDolu);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(4);
  layout->addWidget(sgTabulka, 1);
  layout->addLayout(dole);
  laCelkovaVymera->hide();
  edCelkovaVymera->hide();
  laCelkovaVymeraM2->hide();

  // One entry for each of the five initial columns; Zajisti adds more when a host registers a
  // column further right.
  FPrvky.resize(static_cast<std::size_t>(sgTabulka->ColCount()));

  sgTabulka->OnSelectCell = [this](QObject *Sender, int ACol, int ARow, bool &CanSelect) {
    sgTabulkaSelectCell(Sender, ACol, ARow, CanSelect);
  };
  sgTabulka->OnEnter = [this](QObject *Sender) { sgTabulkaEnter(Sender); };
  sgTabulka->OnExit = [this](QObject *Sender) { sgTabulkaExit(Sender); };
  sgTabulka->OnKeyDown = [this](QObject *Sender, int &Key, Qt::KeyboardModifiers Shift) {
    sgTabulkaKeyDown(Sender, Key, Shift);
  };
  sgTabulka->OnDrawCell = [this](QObject *Sender, int ACol, int ARow, const QRect &Rect, QPainter &Canvas) {
    sgTabulkaDrawCell(Sender, ACol, ARow, Rect, Canvas);
  };
  sgTabulka->viewport()->installEventFilter(this);
  // Scrolling moves the cells but not the editors, which are separate widgets with a geometry of
  // their own, so they have to be placed again.
  connect(sgTabulka->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PostPresunPrvky(true); });
  // After the grid's own connection, so that the grid has been left before an editor is entered.
  connect(qApp, &QApplication::focusChanged, this, &TTabulka::OnFocusChanged);

  // The button handlers may raise, for instance when the table is full. An exception must not
  // travel through Qt's signal delivery, so it is caught and shown here.
  connect(btVlozit, &QPushButton::clicked, this, [this] { RunShowingException([this] { btVlozitClick(btVlozit); }); });
  connect(btObebrat, &QPushButton::clicked, this,
          [this] { RunShowingException([this] { btObebratClick(btObebrat); }); });
  connect(btNahoru, &QToolButton::clicked, this, [this] { RunShowingException([this] { btNahoruClick(btNahoru); }); });
  connect(btDolu, &QToolButton::clicked, this, [this] { RunShowingException([this] { btDoluClick(btDolu); }); });
}

TTabulka::~TTabulka() {
  // Destroying the child widgets can still move the focus, and that happens after this class's own
  // members are gone, so OnFocusChanged must be cut off first.
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  // The host's combos may outlive the frame; they must not call into it.
  for (const TKomboRamce &k : FKomba) {
    if (!k.Kombo)
      continue;
    // A change handler set by the host before registration stays; the one installed by Registruj
    // captures this frame and has to go.
    if (k.MujOnChanged)
      k.Kombo->OnChanged = nullptr;
    if (k.Kombo->ParentTable() == this)
      k.Kombo->SetParentTable(nullptr);
  }
}

// ---------------------------------------------------------------------------
// Set-up

void TTabulka::SetSloupecCelkem(int Value) {
  FSloupecCelkem = Value;
  ZjistiCelkem();
  const bool zobrazit = Value >= 0;
  laCelkovaVymera->setVisible(zobrazit);
  edCelkovaVymera->setVisible(zobrazit);
  laCelkovaVymeraM2->setVisible(zobrazit);
}

void TTabulka::SetChybaCelkem(bool Value) { edCelkovaVymera->SetChybnaHodnota(Value); }

// Grows the list with eight entries to spare: asking for column 5 while there are 5 entries makes
// 13. Growth can move the entries, so a reference obtained earlier must not be used after a call
// with a higher column. ASloupec must not be negative, which the public registration methods
// check.
TPrvek &TTabulka::Zajisti(int ASloupec) {
  if (ASloupec >= static_cast<int>(FPrvky.size()))
    FPrvky.resize(static_cast<std::size_t>(ASloupec) + 8);
  return FPrvky[static_cast<std::size_t>(ASloupec)];
}

// Unlike Zajisti this never grows the list. Columns outside it, -1 included, get a shared default
// entry, so callers need no range check.
const TPrvek &TTabulka::Prvek(int ASloupec) const {
  static const TPrvek vychozi;
  if (ASloupec < 0 || ASloupec >= static_cast<int>(FPrvky.size()))
    return vychozi;
  return FPrvky[static_cast<std::size_t>(ASloupec)];
}

// Columns without an editor hold a null Control, so a null argument has to be turned away first or
// it would match one of them. If a widget is registered for several columns, the lowest one is
// returned.
int TTabulka::SloupecPrvku(const QObject *Control) const {
  if (!Control)
    return -1;
  for (std::size_t i = 0; i < FPrvky.size(); ++i)
    if (FPrvky[i].Control == Control)
      return static_cast<int>(i);
  return -1;
}

void TTabulka::Registruj(int ASloupec, QWidget *APrvek, bool AIndexOfObject, TNotifyEvent AOnExit) {
  // Resets the placement state even for an editor already known, so a visibility set by the host
  // earlier returns to true. The expression settings are not touched.
  TPrvek &p = Zajisti(ASloupec);
  p.Control = APrvek;
  p.LzeZviditelnit = false;
  p.Viditelnost = true;
  p.ChybnaHodnota = false;
  p.Radek = -1;
  p.IndexOfObject = AIndexOfObject;
  if (!APrvek)
    return;
  p.PuvodniOnExit = std::move(AOnExit);
  // ComboChange and CheckBoxClick read the column back from this property.
  APrvek->setProperty(kTag, ASloupec);
  if (!APrvek->parentWidget())
    APrvek->setParent(this);
  // PridejVyraz2 registers the present editor again; without this check its signals would be
  // connected twice and its combo entered twice in FKomba.
  if (APrvek->property(kPripojeno).toBool())
    return;
  APrvek->setProperty(kPripojeno, true);
  // Entry and exit come from the application's focus changes; the keys from this filter.
  APrvek->installEventFilter(this);
  if (auto *combo = qobject_cast<QComboBox *>(APrvek)) {
    if (auto *comboV = qobject_cast<TComboBoxV *>(combo)) {
      // Remembered in FKomba so that the destructor knows whether the handler is the frame's own
      // to remove.
      const bool muj = !comboV->OnChanged;
      if (muj)
        comboV->OnChanged = [this](QObject *Sender) { ComboChange(Sender); };
      FKomba.push_back({comboV, muj});
      if (!comboV->OnDropDown)
        comboV->OnDropDown = [comboV](QObject *) { FitComboDropDownWidth(*comboV); };
      comboV->SetParentTable(this);
    } else {
      // activated reports the user's choice and not a programmatic change; PresunPrvky, which sets
      // the index silently, calls ZmenaKomba itself.
      connect(combo, &QComboBox::activated, this,
              [this, combo] { RunShowingException([this, combo] { ComboChange(combo); }); });
    }
    // Typing into an editable combo is a change too.
    if (QLineEdit *edit = combo->lineEdit())
      connect(edit, &QLineEdit::textEdited, this,
              [this, combo] { RunShowingException([this, combo] { ZmenaKomba(combo); }); });
  } else if (auto *check = qobject_cast<QCheckBox *>(APrvek)) {
    connect(check, &QCheckBox::clicked, this,
            [this, check] { RunShowingException([this, check] { CheckBoxClick(check); }); });
  }
}

void TTabulka::PridejPrvek(int ASloupec, QWidget *APrvek, bool AIndexOfObject, TNotifyEvent AOnExit) {
  if (ASloupec >= 0)
    Registruj(ASloupec, APrvek, AIndexOfObject, std::move(AOnExit));
}

void TTabulka::PridejVyraz(int ASloupec, const QString &AImplVyraz, double AOmezeniMin, double AOmezeniMax,
                           int AZaokr) {
  PridejVyraz2(ASloupec, -1, AImplVyraz, AOmezeniMin, AOmezeniMax, AZaokr);
}

void TTabulka::PridejVyraz2(int ASloupec, int AVysledek, const QString &AImplVyraz, double AOmezeniMin,
                            double AOmezeniMax, int AZaokr) {
  if (ASloupec < 0)
    return;
  // Passing false and nullptr is what drops the code mode and the exit handler of an editor
  // already there, so a host that needs them calls PridejPrvek afterwards.
  Registruj(ASloupec, Zajisti(ASloupec).Control, false, nullptr);
  // Fetched anew because Registruj works on the same list.
  TPrvek &p = Zajisti(ASloupec);
  p.Vyraz = true;
  p.ImplVyraz = ApplyDecimalSeparator(AImplVyraz);
  double hodnota = 0;
  // The default is evaluated once here, not for each new row. An empty or refused expression
  // counts as 0, and a negative one is let in when the minimum is below zero.
  if (!p.ImplVyraz.isEmpty() && !ValidateNumberInput(p.ImplVyraz, true, hodnota, AOmezeniMin < 0))
    hodnota = 0;
  p.ImplHodnota = hodnota;
  p.OmezeniMin = AOmezeniMin;
  p.OmezeniMax = AOmezeniMax;
  p.Vysledek = AVysledek;
  p.Zaokr = AZaokr;
}

void TTabulka::ViditelnostPrvku(QWidget *APrvek, bool AViditelnost) {
  const int sloupec = SloupecPrvku(APrvek);
  if (sloupec < 0)
    return;
  TPrvek &p = FPrvky[static_cast<std::size_t>(sloupec)];
  p.Viditelnost = AViditelnost;
  UkazPrvek(p);
}

void TTabulka::UkazPrvek(TPrvek &Prvek) {
  // Three independent conditions meet here: the cell can be seen, the host agrees and the value
  // was not refused. Each caller changes its own flag and leaves the decision to this line.
  if (Prvek.Control)
    Prvek.Control->setVisible(Prvek.LzeZviditelnit && Prvek.Viditelnost && !Prvek.ChybnaHodnota);
}

// ---------------------------------------------------------------------------
// Editors over the current row

void TTabulka::PresunPrvky(int AR) {
  TStringGridVModel &model = sgTabulka->Model();
  // Only a free row gets the defaults, so entries in a used row survive each move. The host's
  // handler runs after the expressions are in and can overwrite them; the row is marked after
  // both.
  if (!TRadkyTabulky(model, Kontrolni).Pouzity(AR)) {
    for (const TPrvek &p : FPrvky) {
      if (!p.Vyraz)
        continue;
      // The list is contiguous, so the entry's distance from its start is the column number.
      const int c = static_cast<int>(&p - FPrvky.data());
      model.SetCells(c, AR, p.ImplVyraz);
      model.SetValues(c, AR, p.ImplHodnota);
      if (p.Vysledek >= 0)
        SetGridNumber(sgTabulka, static_cast<std::uint8_t>(p.Zaokr), p.Vysledek, AR, p.ImplHodnota);
    }
    if (OnInicializaceRadku)
      OnInicializaceRadku(this, AR);
    model.OznacVychoziRadek(AR);
  }

  for (std::size_t i = 0; i < FPrvky.size(); ++i) {
    TPrvek &p = FPrvky[i];
    QWidget *editor = p.Control;
    if (!editor)
      continue;
    const int c = static_cast<int>(i);
    // The cell in grid coordinates; empty while it is scrolled out of view.
    QRect bunka;
    const QModelIndex index = model.index(AR, c);
    const QRect viditelna = sgTabulka->visualRect(index);
    // visualRect counts from the viewport, while the editors are placed from the grid's corner,
    // hence the shift. With the viewport at (1, 1), a cell at (0, 40) becomes (1, 41). The size is
    // the full column width and row height.
    if (index.isValid() && viditelna.intersects(sgTabulka->viewport()->rect()))
      bunka = QRect(viditelna.topLeft() + sgTabulka->viewport()->pos(),
                    QSize(sgTabulka->ColWidths(c), sgTabulka->RowHeights(AR)));
    p.LzeZviditelnit = !bunka.isEmpty() && sgTabulka->ColWidths(c) > 0;
    UkazPrvek(p);

    const double hodnota = model.Values(c, AR);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
      // The stored number is cut to a whole one, so 2.9 counts as 2. In code mode the item
      // carrying that code is looked up; otherwise the number is the index itself, and one outside
      // the list selects nothing.
      const int cislo = static_cast<int>(std::trunc(hodnota));
      SetComboIndexSilently(*combo, p.IndexOfObject ? ComboIndexOfObject(*combo, cislo)
                                                    : (cislo >= 0 && cislo < combo->count() ? cislo : -1));
      const QString text = model.Cells(c, AR);
      // An editable combo may hold text that matches no item, so the cell's text is put back over
      // whatever the index has shown.
      if (combo->isEditable() && !text.trimmed().isEmpty()) {
        const QSignalBlocker blocker(combo);
        combo->setEditText(text);
      }
      // The combo was set silently, so its change handling is run by hand. ComboChange then writes
      // into the grid's current row, not into AR.
      ZmenaKomba(combo);
    } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
      const QSignalBlocker blocker(check);
      check->setChecked(hodnota != 0);
    }

    // The editor is placed where the whole row fits. With rows 20 high and a viewport ending at
    // 100, a cell at 80 passes (80 + 20 = 100) and one at 85 does not. The first test keeps an
    // editor taller than its row from reaching above the grid: a 24-high combo on a cell ending at
    // 20 is hidden.
    if (!bunka.isEmpty() && bunka.bottom() + 1 >= editor->height() &&
        bunka.top() + sgTabulka->RowHeights(AR) <= sgTabulka->viewport()->geometry().bottom() + 1)
      UmistiPrvek(c, AR, bunka);
    else
      editor->hide();

    // The cells around the old position must be repainted before Radek is overwritten, as nothing
    // else remembers that row.
    sgTabulka->InvalidateCell(c, p.Radek);
    sgTabulka->InvalidateCell(c, p.Radek - 1);
    p.Radek = AR;
    sgTabulka->InvalidateCell(c, AR);
  }

  VyberNulovyVyraz(AR);

  // The host may still change cells in this handler, so the total is computed after it, and
  // OnZmenaTabulky comes last, when both are settled.
  if (OnPresunPrvky)
    OnPresunPrvky(this, AR);
  ZjistiCelkem();
  if (OnZmenaTabulky)
    OnZmenaTabulky(this);
}

void TTabulka::VyberNulovyVyraz(int AR) {
  const TStringGridVModel &model = sgTabulka->Model();
  const int col = sgTabulka->Col();
  // The value decides, not the text: "0,00" with value 0 is selected over its 4 characters. A
  // refused cell is left alone, so the user's input is not marked for replacement.
  if (Prvek(col).Vyraz && model.Values(col, AR) == 0 && !sgTabulka->ChybnaHodnota()) {
    sgTabulka->SetCursor(0);
    sgTabulka->SetSelLength(static_cast<int>(model.Cells(col, sgTabulka->Row()).size()));
  }
}

void TTabulka::UmistiPrvek(int Sloupec, int AR, const QRect &Bunka) {
  QWidget *editor = FPrvky[static_cast<std::size_t>(Sloupec)].Control;
  QWidget *rodic = editor->parentWidget();
  // The host may have given the editor another parent than the frame, so the corner goes through
  // screen coordinates into that parent's. Bunka is in grid coordinates and the editor must not be
  // null; PresunPrvky sees to both.
  const QPoint vlevoNahore =
      rodic ? rodic->mapFromGlobal(sgTabulka->mapToGlobal(Bunka.topLeft())) : sgTabulka->mapToGlobal(Bunka.topLeft());
  const QRect cil(vlevoNahore, Bunka.size());
  const int vyska = sgTabulka->RowHeights(AR);
  if (JeKombo(editor)) {
    // A combo keeps its height and overlaps the cell by one pixel at the left, right and top: a
    // cell at 50 and 100 wide gives a combo at 49, 102 wide.
    editor->setGeometry(cil.left() - 1, cil.top() - 1, cil.width() + 2, editor->height());
  } else if (JeTlacitko(editor)) {
    // QRect::right() is the last pixel inside, hence the + 1: a cell from 50, 100 wide, has
    // right() 149, and a 20-wide button starts at 130.
    editor->setGeometry(cil.right() + 1 - editor->width(), cil.top(), editor->width(), vyska);
    sgTabulka->SetOdsazeni(Sloupec, editor->width());
  } else if (JeZaskrtavatko(editor)) {
    editor->move(cil.left() + (cil.width() - editor->width()) / 2, cil.top() + 4);
    sgTabulka->SetOdsazeni(Sloupec, editor->width());
  } else {
    // A panel keeps its width; its "alignment" property places it in the cell.
    const auto zarovnani = Qt::Alignment(editor->property("alignment").toInt());
    int x = cil.left();
    if (zarovnani & Qt::AlignRight)
      x = cil.right() + 1 - editor->width();
    else if (zarovnani & Qt::AlignHCenter)
      x = cil.left() + (cil.width() - editor->width()) / 2;
    editor->setGeometry(x, cil.top(), editor->width(), vyska);
  }
  // An editor that is a child of the frame is a sibling of the grid and could lie under it.
  editor->raise();
}

// Gives both kinds of combo one path. A host's own OnChanged replaces ComboChange, so such a
// handler must write the cell itself or call ComboChange.
void TTabulka::ZmenaKomba(QComboBox *Combo) {
  if (auto *comboV = qobject_cast<TComboBoxV *>(Combo)) {
    if (comboV->OnChanged)
      comboV->OnChanged(comboV);
  } else {
    ComboChange(Combo);
  }
}

void TTabulka::ComboChange(QObject *Sender) {
  auto *combo = qobject_cast<QComboBox *>(Sender);
  if (!combo)
    return;
  const int sloupec = combo->property(kTag).toInt();
  const int radek = sgTabulka->Row();
  const int index = combo->currentIndex();
  sgTabulka->SetCells(sloupec, radek, combo->currentText());
  double hodnota = index;
  // The reverse of the lookup in PresunPrvky: for the third item carrying code 7, code mode stores
  // 7, otherwise the index 2. No selection gives -1 either way.
  if (Prvek(sloupec).IndexOfObject)
    hodnota = index < 0 ? -1 : ComboObject(*combo, index);
  sgTabulka->SetValues(sloupec, radek, hodnota);
}

void TTabulka::CheckBoxClick(QObject *Sender) {
  auto *check = qobject_cast<QCheckBox *>(Sender);
  if (!check)
    return;
  const int sloupec = check->property(kTag).toInt();
  const bool zaskrtnuto = check->isChecked();
  sgTabulka->SetCells(sloupec, sgTabulka->Row(), zaskrtnuto ? QStringLiteral(" a") : QString());
  // The value is what counts later: PresunPrvky sets the box from it and sgTabulkaDrawCell draws
  // the mark from it.
  sgTabulka->SetValues(sloupec, sgTabulka->Row(), zaskrtnuto ? 1 : 0);
}

void TTabulka::sgTabulkaDrawCell(QObject *, int ACol, int ARow, const QRect &Rect, QPainter &Canvas) {
  auto *check = qobject_cast<QCheckBox *>(Prvek(ACol).Control.data());
  // Draws the mark in check box columns for the rows where the single editor is not standing;
  // fixed and protected cells keep the grid's own drawing.
  if (!check || ARow < sgTabulka->FixedRows() || ACol < sgTabulka->FixedCols() || sgTabulka->ProtectedCell(ACol, ARow))
    return;
  Canvas.save();
  Canvas.fillRect(Rect, GridColorToQColor(sgTabulka->Color()));
  if (sgTabulka->Values(ACol, ARow) != 0) {
    // The check mark, centred on the check box's width one pixel to the left, never left of the cell.
    const int left = std::max(Rect.left(), Rect.left() + (Rect.width() - check->width()) / 2 - 1);
    const QPointF stred(left + check->width() / 2.0, Rect.top() + Rect.height() / 2.0);
    QPainterPath znacka;
    znacka.moveTo(stred + QPointF(-4, 0));
    znacka.lineTo(stred + QPointF(-1.5, 3));
    znacka.lineTo(stred + QPointF(4, -3.5));
    Canvas.setRenderHint(QPainter::Antialiasing, true);
    Canvas.setPen(QPen(sgTabulka->palette().color(QPalette::Text), 2));
    Canvas.drawPath(znacka);
  }
  // Undoes the pen and the antialiasing, which would otherwise carry over into later drawing with
  // the same painter.
  Canvas.restore();
}
