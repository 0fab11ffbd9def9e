#include "items/framework/uTabulka.h"

#include "items/framework/uBalloonInfo.h"
#include "items/framework/uTabulkaModel.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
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
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

std::function<TColor()> ActiveRowColour;

namespace {

constexpr TColor kClBtnFace = 0x00F0F0F0;
// Marks a control whose events the frame has already taken over.
constexpr const char *kPripojeno = "TabulkaPripojeno";
constexpr const char *kTag = "Tag";

bool JeKombo(const QWidget *w) { return qobject_cast<const QComboBox *>(w) != nullptr; }
bool JeZaskrtavatko(const QWidget *w) { return qobject_cast<const QCheckBox *>(w) != nullptr; }
bool JeTlacitko(const QWidget *w) { return !JeZaskrtavatko(w) && qobject_cast<const QAbstractButton *>(w) != nullptr; }
bool MuzeFokus(const QWidget *w) { return w && w->isVisible() && w->isEnabled(); }

// The model's select-cell event switched off for a move made from inside it.
class TBezVyberu {
public:
  explicit TBezVyberu(TStringGridVModel &Model) : FModel(Model) { ++FModel.SelectCellOff; }
  ~TBezVyberu() { --FModel.SelectCellOff; }
  TBezVyberu(const TBezVyberu &) = delete;
  TBezVyberu &operator=(const TBezVyberu &) = delete;

private:
  TStringGridVModel &FModel;
};

} // namespace

TTabulka::TTabulka(QWidget *parent) : QWidget(parent) {
  sgTabulka = new TStringGridV(this);
  sgTabulka->SetColCount(5);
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
  connect(sgTabulka->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { PostPresunPrvky(true); });
  // After the grid's own connection, so that the grid has been left before an editor is entered.
  connect(qApp, &QApplication::focusChanged, this, &TTabulka::OnFocusChanged);

  connect(btVlozit, &QPushButton::clicked, this, [this] { Uzivatel([this] { btVlozitClick(btVlozit); }); });
  connect(btObebrat, &QPushButton::clicked, this, [this] { Uzivatel([this] { btObebratClick(btObebrat); }); });
  connect(btNahoru, &QToolButton::clicked, this, [this] { Uzivatel([this] { btNahoruClick(btNahoru); }); });
  connect(btDolu, &QToolButton::clicked, this, [this] { Uzivatel([this] { btDoluClick(btDolu); }); });
}

TTabulka::~TTabulka() {
  disconnect(qApp, &QApplication::focusChanged, this, nullptr);
  // The host's combos may outlive the frame; they must not call into it.
  for (const TKomboRamce &k : FKomba) {
    if (!k.Kombo)
      continue;
    if (k.MujOnChanged)
      k.Kombo->OnChanged = nullptr;
    if (k.Kombo->ParentTable() == this)
      k.Kombo->SetParentTable(nullptr);
  }
}

void TTabulka::Uzivatel(const std::function<void()> &Akce) {
  try {
    Akce();
  } catch (...) {
    ShowCurrentException();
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

TPrvek &TTabulka::Zajisti(int ASloupec) {
  if (ASloupec >= static_cast<int>(FPrvky.size()))
    FPrvky.resize(static_cast<std::size_t>(ASloupec) + 8);
  return FPrvky[static_cast<std::size_t>(ASloupec)];
}

const TPrvek &TTabulka::Prvek(int ASloupec) const {
  static const TPrvek vychozi;
  if (ASloupec < 0 || ASloupec >= static_cast<int>(FPrvky.size()))
    return vychozi;
  return FPrvky[static_cast<std::size_t>(ASloupec)];
}

int TTabulka::SloupecPrvku(const QObject *Control) const {
  if (!Control)
    return -1;
  for (std::size_t i = 0; i < FPrvky.size(); ++i)
    if (FPrvky[i].Control == Control)
      return static_cast<int>(i);
  return -1;
}

void TTabulka::Registruj(int ASloupec, QWidget *APrvek, bool AIndexOfObject, TNotifyEvent AOnExit) {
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
  APrvek->setProperty(kTag, ASloupec);
  if (!APrvek->parentWidget())
    APrvek->setParent(this);
  if (APrvek->property(kPripojeno).toBool())
    return;
  APrvek->setProperty(kPripojeno, true);
  // Entry and exit come from the application's focus changes; the keys from this filter.
  APrvek->installEventFilter(this);
  if (auto *combo = qobject_cast<QComboBox *>(APrvek)) {
    if (auto *comboV = qobject_cast<TComboBoxV *>(combo)) {
      const bool muj = !comboV->OnChanged;
      if (muj)
        comboV->OnChanged = [this](QObject *Sender) { ComboChange(Sender); };
      FKomba.push_back({comboV, muj});
      if (!comboV->OnDropDown)
        comboV->OnDropDown = [comboV](QObject *) { FitComboDropDownWidth(*comboV); };
      comboV->SetParentTable(this);
    } else {
      connect(combo, &QComboBox::activated, this, [this, combo] { Uzivatel([this, combo] { ComboChange(combo); }); });
    }
    // Typing into an editable combo is a change too.
    if (QLineEdit *edit = combo->lineEdit())
      connect(edit, &QLineEdit::textEdited, this, [this, combo] { Uzivatel([this, combo] { ZmenaKomba(combo); }); });
  } else if (auto *check = qobject_cast<QCheckBox *>(APrvek)) {
    connect(check, &QCheckBox::clicked, this, [this, check] { Uzivatel([this, check] { CheckBoxClick(check); }); });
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
  Registruj(ASloupec, Zajisti(ASloupec).Control, false, nullptr);
  TPrvek &p = Zajisti(ASloupec);
  p.Vyraz = true;
  p.ImplVyraz = ApplyDecimalSeparator(AImplVyraz);
  double hodnota = 0;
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
  if (Prvek.Control)
    Prvek.Control->setVisible(Prvek.LzeZviditelnit && Prvek.Viditelnost && !Prvek.ChybnaHodnota);
}

// ---------------------------------------------------------------------------
// Editors over the current row

void TTabulka::PresunPrvky(int AR) {
  TStringGridVModel &model = sgTabulka->Model();
  if (!TRadkyTabulky(model, Kontrolni).Pouzity(AR)) {
    for (const TPrvek &p : FPrvky) {
      if (!p.Vyraz)
        continue;
      const int c = static_cast<int>(&p - FPrvky.data());
      model.SetCells(c, AR, p.ImplVyraz);
      model.SetValues(c, AR, p.ImplHodnota);
      if (p.Vysledek >= 0)
        SetGridNumber(sgTabulka, static_cast<std::uint8_t>(p.Zaokr), p.Vysledek, AR, p.ImplHodnota);
    }
    if (OnInicializaceRadku)
      OnInicializaceRadku(this, AR);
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
    if (index.isValid() && viditelna.intersects(sgTabulka->viewport()->rect()))
      bunka = QRect(viditelna.topLeft() + sgTabulka->viewport()->pos(),
                    QSize(sgTabulka->ColWidths(c), sgTabulka->RowHeights(AR)));
    p.LzeZviditelnit = !bunka.isEmpty() && sgTabulka->ColWidths(c) > 0;
    UkazPrvek(p);

    const double hodnota = model.Values(c, AR);
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
      const int cislo = static_cast<int>(std::trunc(hodnota));
      SetComboIndexSilently(*combo, p.IndexOfObject ? ComboIndexOfObject(*combo, cislo)
                                                    : (cislo >= 0 && cislo < combo->count() ? cislo : -1));
      const QString text = model.Cells(c, AR);
      if (combo->isEditable() && !text.trimmed().isEmpty()) {
        const QSignalBlocker blocker(combo);
        combo->setEditText(text);
      }
      ZmenaKomba(combo);
    } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
      const QSignalBlocker blocker(check);
      check->setChecked(hodnota != 0);
    }

    if (!bunka.isEmpty() && bunka.bottom() + 1 >= editor->height() &&
        bunka.top() + sgTabulka->RowHeights(AR) <= sgTabulka->viewport()->geometry().bottom() + 1)
      UmistiPrvek(c, AR, bunka);
    else
      editor->hide();

    sgTabulka->InvalidateCell(c, p.Radek);
    sgTabulka->InvalidateCell(c, p.Radek - 1);
    p.Radek = AR;
    sgTabulka->InvalidateCell(c, AR);
  }

  const int col = sgTabulka->Col();
  if (Prvek(col).Vyraz && model.Values(col, AR) == 0 && !sgTabulka->ChybnaHodnota()) {
    sgTabulka->SetCursor(0);
    sgTabulka->SetSelLength(static_cast<int>(model.Cells(col, sgTabulka->Row()).size()));
  }

  if (OnPresunPrvky)
    OnPresunPrvky(this, AR);
  ZjistiCelkem();
  if (OnZmenaTabulky)
    OnZmenaTabulky(this);
}

void TTabulka::UmistiPrvek(int Sloupec, int AR, const QRect &Bunka) {
  QWidget *editor = FPrvky[static_cast<std::size_t>(Sloupec)].Control;
  QWidget *rodic = editor->parentWidget();
  const QPoint vlevoNahore =
      rodic ? rodic->mapFromGlobal(sgTabulka->mapToGlobal(Bunka.topLeft())) : sgTabulka->mapToGlobal(Bunka.topLeft());
  const QRect cil(vlevoNahore, Bunka.size());
  const int vyska = sgTabulka->RowHeights(AR);
  if (JeKombo(editor)) {
    editor->setGeometry(cil.left() - 1, cil.top() - 1, cil.width() + 2, editor->height());
  } else if (JeTlacitko(editor)) {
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
  editor->raise();
}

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
  sgTabulka->SetValues(sloupec, sgTabulka->Row(), zaskrtnuto ? 1 : 0);
}

void TTabulka::sgTabulkaDrawCell(QObject *, int ACol, int ARow, const QRect &Rect, QPainter &Canvas) {
  auto *check = qobject_cast<QCheckBox *>(Prvek(ACol).Control.data());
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
  Canvas.restore();
}

// ---------------------------------------------------------------------------
// Cell changes and validation

void TTabulka::PresunBezUdalosti(int ACol, int ARow) {
  TBezVyberu bezVyberu(sgTabulka->Model());
  sgTabulka->Model().FocusCell(ACol, ARow);
}

void TTabulka::ZamerGrid() {
  if (!VGridu(QApplication::focusWidget()))
    ReturnFocusTo(sgTabulka);
}

void TTabulka::OznacChybu(int Sloupec) {
  TPrvek &p = FPrvky[static_cast<std::size_t>(Sloupec)];
  p.ChybnaHodnota = true;
  UkazPrvek(p);
  PresunBezUdalosti(Sloupec, sgTabulka->Row());
  sgTabulka->SetChybnaHodnota(true);
}

void TTabulka::sgTabulkaSelectCell(QObject *, int ACol, int ARow, bool &CanSelect) {
  BalloonInfo().Skryj();
  const bool zakazan = NovyRadekZakazan;
  NovyRadekZakazan = false;
  TStringGridVModel &model = sgTabulka->Model();
  const TRadkyTabulky radky(model, Kontrolni);

  if (ARow >= 0 && !radky.Pouzity(ARow)) {
    const int prvniVolny = radky.PrvniVolny();
    if (ARow > prvniVolny) {
      CanSelect = false;
      return;
    }
    if (ARow == prvniVolny && zakazan) {
      CanSelect = false;
      QRect bunka = sgTabulka->visualRect(model.index(sgTabulka->Row(), sgTabulka->Col()));
      const QPoint pod(bunka.center().x(), bunka.bottom() + 1 + 2);
      BalloonInfo().Zobraz(QString(), QStringLiteral("Pro přechod na nový řádek tabulky stiskněte klávesu ENTER..."),
                           100, 2500, sgTabulka->viewport()->mapToGlobal(pod));
      return;
    }
  }

  const int radek = sgTabulka->Row();
  const bool jenAktualni = ARow == radek;
  std::vector<int> overene;
  if (radky.Pouzity(radek)) {
    for (std::size_t i = 0; i < FPrvky.size(); ++i) {
      const int c = static_cast<int>(i);
      TPrvek &p = FPrvky[i];
      if (!p.Vyraz || (jenAktualni && c != sgTabulka->Col()))
        continue;
      double hodnota = 0;
      const TVysledekVyrazu vysledek =
          ZkontrolujVyraz(model.Cells(c, radek), p.OmezeniMin, p.OmezeniMax, p.Zaokr, hodnota);
      CanSelect = vysledek == TVysledekVyrazu::Platny;
      if (vysledek == TVysledekVyrazu::Chybny) {
        OznacChybu(c);
        sgTabulka->SetCursor(static_cast<int>(hodnota));
        ZamerGrid();
        return;
      }
      model.SetValues(c, radek, hodnota);
      if (vysledek != TVysledekVyrazu::Platny) {
        OznacChybu(c);
        ZamerGrid();
        throw Exception(ZpravaOmezeni(vysledek, vysledek == TVysledekVyrazu::PodMinimem ? p.OmezeniMin : p.OmezeniMax));
      }
      if (p.Vysledek >= 0)
        SetGridNumber(sgTabulka, static_cast<std::uint8_t>(p.Zaokr), p.Vysledek, radek, hodnota);
      overene.push_back(c);
    }
  }

  sgTabulka->SetChybnaHodnota(false);
  for (int c : overene) {
    TPrvek &p = FPrvky[static_cast<std::size_t>(c)];
    p.ChybnaHodnota = false;
    UkazPrvek(p);
  }

  if (!radky.Pouzity(radek))
    for (const TPrvek &p : FPrvky)
      if (p.Vyraz && p.Vysledek >= 0) {
        model.SetCells(p.Vysledek, radek, QString());
        model.SetValues(p.Vysledek, radek, 0);
      }

  if (ARow >= 0) {
    if (!radky.Pouzity(ARow))
      for (std::size_t i = 0; i < FPrvky.size(); ++i)
        if (FPrvky[i].Control)
          model.SetValues(static_cast<int>(i), ARow, 0);
    PostPresunPrvky(false);
  } else {
    ZjistiCelkem();
    if (OnZmenaTabulky)
      OnZmenaTabulky(this);
  }

  QWidget *editor = Prvek(ACol).Control;
  if (!MuzeFokus(editor))
    return;
  if (JeKombo(editor) || JeZaskrtavatko(editor)) {
    editor->setFocus(Qt::OtherFocusReason);
  } else if (!JeTlacitko(editor)) {
    editor->setFocus(Qt::OtherFocusReason);
    for (QWidget *dite : editor->findChildren<QWidget *>())
      if ((dite->focusPolicy() & Qt::TabFocus) && MuzeFokus(dite)) {
        dite->setFocus(Qt::TabFocusReason);
        break;
      }
  }
}

void TTabulka::ZjistiCelkem() {
  if (FSloupecCelkem < 0)
    return;
  TRadkyTabulky radky(sgTabulka->Model(), Kontrolni);
  const double celkem = radky.Soucet(FSloupecCelkem);
  const bool desetiny = CelkemDesetiny || FloatsDiffer(celkem - std::trunc(celkem), 0);
  SetEditNumber(edCelkovaVymera, desetiny ? 2 : 0, false, celkem);
  if (!CelkemProcenta)
    return;
  int zaokr = 2;
  for (const TPrvek &p : FPrvky)
    if (p.Vyraz && p.Vysledek == FSloupecCelkem) {
      zaokr = p.Zaokr;
      break;
    }
  radky.ZapisPodily(FSloupecCelkem, celkem, zaokr);
}

// ---------------------------------------------------------------------------
// Rows

void TTabulka::VlozitRadek(int ARadek) {
  TRadkyTabulky(sgTabulka->Model(), Kontrolni).Vlozit(ARadek);
  sgTabulka->SetRow(ARadek + 1);
}

void TTabulka::OdebratRadek(int ARadek, int APosunRadku) {
  TRadkyTabulky radky(sgTabulka->Model(), Kontrolni);
  radky.Odebrat(ARadek);
  int cil = ARadek + APosunRadku;
  while (cil >= 2 && !radky.Pouzity(cil))
    --cil;
  PresunBezUdalosti(sgTabulka->Col(), cil);
  PresunPrvky(cil);
}

void TTabulka::btVlozitClick(QObject *Sender) {
  if (!btVlozit->isVisible())
    return;
  btVlozit->setFocus(Qt::OtherFocusReason);
  if (QApplication::focusWidget() != btVlozit || FocusReturnPending())
    return;
  if (TRadkyTabulky(sgTabulka->Model(), Kontrolni).Pouzity(sgTabulka->RowCount() - 1))
    throw Exception(QStringLiteral("Tabulka je již zaplněná..."));
  if (OnVlozitRadekPred)
    OnVlozitRadekPred(Sender);
  VlozitRadek(sgTabulka->Row());
  if (OnVlozitRadekPo)
    OnVlozitRadekPo(Sender);
  if (MuzeFokus(sgTabulka))
    sgTabulka->setFocus(Qt::OtherFocusReason);
}

void TTabulka::btObebratClick(QObject *Sender) {
  sgTabulka->SetAktivni(true);
  if (!btObebrat->isVisible())
    return;
  btObebrat->setFocus(Qt::OtherFocusReason);
  if (QApplication::focusWidget() != btObebrat || FocusReturnPending())
    return;
  QString dotaz = QStringLiteral("Opravdu chcete odebrat aktuální řádek tabulky\u00A0?");
  if (OnDotazOdebrat)
    OnDotazOdebrat(this, dotaz);
  // A question guarding a removal keeps No as its default button.
  if (ShowMessageDlgDefBtn(QStringLiteral("\r") + dotaz, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) == mrYes) {
    if (OnOdebratRadekPred)
      OnOdebratRadekPred(Sender);
    OdebratRadek(sgTabulka->Row(), 0);
    if (OnOdebratRadekPo)
      OnOdebratRadekPo(Sender);
  }
  if (MuzeFokus(sgTabulka))
    sgTabulka->setFocus(Qt::OtherFocusReason);
}

void TTabulka::btNahoruClick(QObject *) { PresunAktualniRadek(-1); }

void TTabulka::btDoluClick(QObject *) { PresunAktualniRadek(1); }

void TTabulka::PresunAktualniRadek(int Smer) {
  sgTabulka->setFocus(Qt::OtherFocusReason);
  const int radek = sgTabulka->Row();
  const int cil = radek + Smer;
  TRadkyTabulky radky(sgTabulka->Model(), Kontrolni);
  // Up stops at row 1, down at the last used row.
  if (cil < 1 || cil >= sgTabulka->RowCount() || (Smer > 0 && !radky.Pouzity(cil)))
    return;
  radky.Prohodit(radek, cil);
  sgTabulka->SetRow(cil);
  PresunPrvky(sgTabulka->Row());
}

// ---------------------------------------------------------------------------
// Keys, focus and the posted messages

void TTabulka::sgTabulkaKeyDown(QObject *, int &Key, Qt::KeyboardModifiers Shift) {
  const bool ctrl = Shift & Qt::ControlModifier;
  if (Key == Qt::Key_Down) {
    NovyRadekZakazan = true;
  } else if (ctrl && (Key == Qt::Key_Delete || Key == Qt::Key_Backspace)) {
    Key = 0;
    btObebratClick(nullptr);
  } else if (ctrl && Key == Qt::Key_Insert) {
    Key = 0;
    btVlozitClick(nullptr);
  } else if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
    const int radek = sgTabulka->Row();
    if (radek == TRadkyTabulky(sgTabulka->Model(), Kontrolni).PosledniPouzity() && radek < sgTabulka->RowCount() - 1)
      sgTabulka->SetRow(radek + 1);
  }
}

void TTabulka::ZamerSloupec(int Sloupec) {
  QWidget *editor = Prvek(Sloupec).Control;
  if (editor && (JeKombo(editor) || JeZaskrtavatko(editor))) {
    if (MuzeFokus(editor))
      editor->setFocus(Qt::OtherFocusReason);
    return;
  }
  sgTabulka->SetCol(Sloupec);
  sgTabulka->setFocus(Qt::OtherFocusReason);
}

bool TTabulka::EditorKeyDown(QWidget *Control, QKeyEvent *Event) {
  const int sloupec = Control->property(kTag).toInt();
  const int key = Event->key();
  const bool ctrl = Event->modifiers() & Qt::ControlModifier;
  if (ctrl && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
    btObebratClick(nullptr);
    return true;
  }
  if (ctrl && key == Qt::Key_Insert) {
    btVlozitClick(nullptr);
    return true;
  }
  auto *combo = qobject_cast<QComboBox *>(Control);
  const QLineEdit *text = combo && combo->isEditable() ? combo->lineEdit() : nullptr;
  if (key == Qt::Key_Left) {
    if (text && text->cursorPosition() != 0)
      return false;
    if (sloupec > 0)
      ZamerSloupec(sloupec - 1);
    return true;
  }
  if (key == Qt::Key_Right) {
    if (text && text->cursorPosition() != text->text().size())
      return false;
    if (sloupec < sgTabulka->ColCount() - 1)
      ZamerSloupec(sloupec + 1);
    return true;
  }
  return false;
}

bool TTabulka::eventFilter(QObject *watched, QEvent *event) {
  if (watched == sgTabulka->viewport() && event->type() == QEvent::Wheel) {
    const int radek = sgTabulka->Row();
    if (static_cast<QWheelEvent *>(event)->angleDelta().y() < 0 &&
        (radek >= sgTabulka->RowCount() - 1 || !TRadkyTabulky(sgTabulka->Model(), Kontrolni).Pouzity(radek + 1)))
      return true;
  } else if (event->type() == QEvent::KeyPress) {
    auto *control = qobject_cast<QWidget *>(watched);
    if (control && control->hasFocus() && SloupecPrvku(control) >= 0) {
      bool zpracovano = false;
      Uzivatel([&] { zpracovano = EditorKeyDown(control, static_cast<QKeyEvent *>(event)); });
      if (zpracovano)
        return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

QWidget *TTabulka::ZjistiActiveControl() const {
  QWidget *form = ParentForm(const_cast<TTabulka *>(this));
  return form ? form->focusWidget() : nullptr;
}

bool TTabulka::VGridu(const QWidget *Widget) const {
  return Widget && (Widget == sgTabulka || sgTabulka->isAncestorOf(Widget));
}

void TTabulka::NastavKeyPreview(bool Value) {
  if (QWidget *form = ParentForm(this))
    form->setProperty(KeyPreviewProperty, Value);
}

void TTabulka::sgTabulkaEnter(QObject *) {
  NastavKeyPreview(false);
  sgTabulka->SetAktivni(true);
  if (VGridu(ZjistiActiveControl()))
    PostCheckFocus();
}

void TTabulka::sgTabulkaExit(QObject *Sender) {
  const int sloupec = SloupecPrvku(Sender);
  if (sloupec >= 0 && FPrvky[static_cast<std::size_t>(sloupec)].PuvodniOnExit)
    FPrvky[static_cast<std::size_t>(sloupec)].PuvodniOnExit(Sender);
  const bool vGridu = VGridu(ZjistiActiveControl());
  sgTabulka->SetAktivni(vGridu);
  if (vGridu)
    return;
  NastavKeyPreview(true);
  bool canSelect = true;
  sgTabulkaSelectCell(sgTabulka, -1, -1, canSelect);
}

void TTabulka::OnFocusChanged(QWidget *Old, QWidget *Now) {
  Q_UNUSED(Old);
  std::vector<QWidget *> editory;
  for (const TPrvek &p : FPrvky)
    if (p.Control && std::find(editory.begin(), editory.end(), p.Control.data()) == editory.end())
      editory.push_back(p.Control);
  auto obsahuje = [](const QWidget *editor, const QWidget *w) { return w && (w == editor || editor->isAncestorOf(w)); };
  auto vstoupen = [this](const QWidget *editor) {
    return std::find(FVstoupene.begin(), FVstoupene.end(), editor) != FVstoupene.end();
  };
  // Exits first: the editor left hands over to the one entered.
  for (QWidget *editor : editory) {
    if (!vstoupen(editor) || obsahuje(editor, Now))
      continue;
    // Another window (a message box) took the activation; the editor keeps its focus.
    if ((Now == nullptr || Now->window() != window()) && obsahuje(editor, window()->focusWidget()))
      continue;
    std::erase_if(FVstoupene, [editor](const QPointer<QWidget> &e) { return e == editor || !e; });
    Uzivatel([this, editor] { sgTabulkaExit(editor); });
  }
  for (QWidget *editor : editory) {
    if (vstoupen(editor) || !obsahuje(editor, Now))
      continue;
    // Another box is taking the focus back after a refusal: that is no entry.
    QWidget *ceka = FocusReturnPending();
    if (ceka && !obsahuje(editor, ceka))
      continue;
    FVstoupene.push_back(editor);
    Uzivatel([this, editor] { sgTabulkaEnter(editor); });
  }
}

void TTabulka::PostCheckFocus() {
  QMetaObject::invokeMethod(
      this, [this] { Uzivatel([this] { UMCheckFocus(); }); }, Qt::QueuedConnection);
}

void TTabulka::UMCheckFocus() {
  QWidget *editor = Prvek(sgTabulka->Col()).Control;
  if (editor && (JeKombo(editor) || JeZaskrtavatko(editor)) && MuzeFokus(editor))
    editor->setFocus(Qt::OtherFocusReason);
}

void TTabulka::PostPresunPrvky(bool NahraditCekajici) {
  if (NahraditCekajici)
    ++FPresunGenerace;
  const unsigned generace = FPresunGenerace;
  QMetaObject::invokeMethod(
      this,
      [this, generace] {
        if (generace == FPresunGenerace)
          Uzivatel([this] { PresunPrvky(sgTabulka->Row()); });
      },
      Qt::QueuedConnection);
}

void TTabulka::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  if (sgTabulka->Row() >= 1)
    Uzivatel([this] { PresunPrvky(sgTabulka->Row()); });
}
