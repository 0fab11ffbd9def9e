#include "ui/controls/uPravitko.h"

#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kVyskaPravitka = 25;
// A drag that moves a marker by this many twips or less leaves it in place.
constexpr int kPrah = 16;

TTabStyle StylTabulatoru(QTextOption::TabType Typ) {
  switch (Typ) {
  case QTextOption::CenterTab:
    return tsCenter;
  case QTextOption::RightTab:
    return tsRightAligned;
  case QTextOption::DelimiterTab:
    return tsDecimal;
  default:
    return tsOrdinary;
  }
}

QTextOption::Tab Tabulator(int Pozice, TTabStyle Styl) {
  switch (Styl) {
  case tsCenter:
    return QTextOption::Tab(TwipsToTextUnits(Pozice), QTextOption::CenterTab);
  case tsRightAligned:
    return QTextOption::Tab(TwipsToTextUnits(Pozice), QTextOption::RightTab);
  case tsDecimal:
    // The decimal comma, as the RTF reader gives it.
    return QTextOption::Tab(TwipsToTextUnits(Pozice), QTextOption::DelimiterTab, QLatin1Char(','));
  default:
    // A bar tab has no form in the paragraph format: it never comes from one.
    return QTextOption::Tab(TwipsToTextUnits(Pozice), QTextOption::LeftTab);
  }
}

// The block at the start of the selection: the paragraph the ruler shows.
QTextBlockFormat FormatOdstavce(const QTextCursor &Kurzor) {
  QTextCursor at(Kurzor);
  at.setPosition(Kurzor.selectionStart());
  return at.blockFormat();
}

} // namespace

// ---------------------------------------------------------------------------

TPravitko::TPravitko(TRichEditEx *Editor, QWidget *PaPopis, QWidget *parent)
    : QWidget(parent), FEditor(Editor), FPaPopis(PaPopis) {
  setObjectName(QStringLiteral("FPravitko"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  if (Editor != nullptr) {
    FPixelPerInch = Editor->PixelPerInch() > 0 ? Editor->PixelPerInch() : 96;
    const TPageRect &r = Editor->PageRect();
    FMaxTWIPS = r.IsEmpty() ? kPaperWidthTwips - 1 : r.Right - r.Left - 1;
  } else {
    FMaxTWIPS = kPaperWidthTwips - 1;
  }
  FPravaHranice = FMaxTWIPS;
  if (PaPopis != nullptr) {
    FLinka = new TVLineControl(PaPopis);
    FLinka->setObjectName(QStringLiteral("FLinka"));
    FLinka->hide();
    FLinka->SetColor(QColor(0x80, 0x80, 0x80));
    FLinka->SetTag(2);
  }
}

TPravitko::~TPravitko() { delete FLinka.data(); }

QSize TPravitko::sizeHint() const { return QSize(QWidget::sizeHint().width(), kVyskaPravitka); }

void TPravitko::SetPocatek(int Value) {
  FPocatek = Value;
  update();
}

void TPravitko::SetPixelPerInch(int Value) {
  if (Value < 1)
    return;
  FPixelPerInch = Value;
  update();
}

void TPravitko::SetMeritko(double Value) {
  if (!(Value > 0.0) || !std::isfinite(Value))
    return;
  FMeritko = Value;
  update();
}

void TPravitko::SetMaxTWIPS(int Value) {
  FMaxTWIPS = std::max(0, Value);
  update();
}

void TPravitko::SetTiskovyPohled(bool Value) {
  FTiskovyPohled = Value;
  update();
}

void TPravitko::SetAktivniStyl(TTabStyle Value) {
  FAktivniStyl = Value;
  update();
}

// ---- conversions

int TPravitko::PoziceNaPixely(int Pozice) const {
  return TwipsToPixels(int(std::trunc(Pozice * FMeritko)), FPixelPerInch);
}

int TPravitko::PixelyNaPozici(int Pixely) const {
  return int(std::trunc(PixelsToTwips(Pixely, FPixelPerInch) / FMeritko));
}

int TPravitko::CmNaPixely(double Cm) const { return TwipsToPixels(CmToTwips(Cm * FMeritko), FPixelPerInch); }

int TPravitko::SirkaTextu() const { return CmNaPixely(21.0 - LeftMarginCm - RightMarginCm); }

// ---- reading and writing the paragraph

void TPravitko::NactiHraniceBunky() {
  FLevaHranice = 0;
  FPravaHranice = FMaxTWIPS;
  TRxParaAttributes &odstavec = FEditor->Paragraph();
  if (!odstavec.Table())
    return;
  const int sloupec = odstavec.Col();
  if (sloupec < 0)
    return;
  // The row's boundaries come from the row's RTF, which the editor fills only
  // without a selection; with one, the row at the selection's start is read here.
  if (FEditor->textCursor().hasSelection()) {
    try {
      odstavec.ParseTableRowRtf(FEditor->GetRTFSelection(stCurrTableRow));
    } catch (...) {
      odstavec.ParseTableRowRtf(QByteArray());
    }
  }
  const int okraj = odstavec.ColLeftIndent();
  const int leva = odstavec.GetColX(sloupec) + okraj;
  const int prava = odstavec.GetColX(sloupec + 1) - okraj;
  // A row whose cells are not known keeps the whole text width.
  if (prava > leva) {
    FLevaHranice = leva;
    FPravaHranice = prava;
  }
}

void TPravitko::NactiTabelatory() {
  if (!FEditor)
    return;
  setEnabled(!FEditor->isReadOnly());
  FAktivniTab = -1;
  FStylAktivnihoTab = tsNone;
  ZobrazLinku(false);
  NactiHraniceBunky();

  const QTextBlockFormat format = FormatOdstavce(FEditor->textCursor());
  const QList<QTextOption::Tab> tabulatory = format.tabPositions();
  const int n = std::min(int(tabulatory.size()), kMaxTabulatoru);
  for (int i = 0; i < n; ++i)
    FTab[size_t(i)] = TTabRecord{std::max(0, TextUnitsToTwips(tabulatory[i].position)) + FLevaHranice,
                                 StylTabulatoru(tabulatory[i].type)};
  // The paragraph keeps the left margin of all lines and the first line's
  // offset from it; the ruler shows the first line's indent and the other
  // lines' indent.
  const int vlevo = TextUnitsToTwips(format.leftMargin());
  const int odsazeni = TextUnitsToTwips(format.textIndent());
  FTab[size_t(n)] = TTabRecord{vlevo + odsazeni + FLevaHranice, tsFirstIndent};
  FTab[size_t(n + 1)] = TTabRecord{vlevo + FLevaHranice, tsLeftIndent};
  FTab[size_t(n + 2)] = TTabRecord{FPravaHranice - TextUnitsToTwips(format.rightMargin()), tsRightIndent};
  FTabPocet = n + 3;
  update();
}

void TPravitko::UlozTabelatory() {
  if (!FEditor)
    return;
  std::stable_sort(FTab.begin(), FTab.begin() + FTabPocet,
                   [](const TTabRecord &A, const TTabRecord &B) { return A.Pozice < B.Pozice; });
  const QSignalBlocker blokace(FEditor.data());

  int prvni = 0;
  for (int i = 0; i < FTabPocet; ++i)
    if (FTab[size_t(i)].Styl == tsFirstIndent) {
      prvni = FTab[size_t(i)].Pozice;
      break;
    }
  const bool tabulatory = FStylAktivnihoTab < tsBar;
  const bool odsazeni = FStylAktivnihoTab == tsLeftIndent || FStylAktivnihoTab == tsFirstIndent;
  const bool vpravo = FStylAktivnihoTab == tsRightIndent;

  QList<QTextOption::Tab> seznam;
  int levaOdsazeni = 0;  // the other lines, from the first line
  int prvniOdsazeni = 0; // the first line, from the boundary
  int praveOdsazeni = 0;
  for (int i = 0; i < FTabPocet; ++i) {
    TTabRecord &t = FTab[size_t(i)];
    t.Pozice = std::clamp(t.Pozice, 0, FMaxTWIPS);
    switch (t.Styl) {
    case tsLeftIndent:
      levaOdsazeni = t.Pozice - prvni;
      break;
    case tsFirstIndent:
      prvniOdsazeni = t.Pozice - FLevaHranice;
      break;
    case tsRightIndent:
      praveOdsazeni = FPravaHranice - t.Pozice;
      break;
    case tsNone:
      break;
    default:
      seznam.append(Tabulator(std::max(0, t.Pozice - FLevaHranice), t.Styl));
      break;
    }
  }

  QTextBlockFormat zmena;
  if (tabulatory)
    zmena.setTabPositions(seznam);
  if (odsazeni) {
    zmena.setLeftMargin(TwipsToTextUnits(prvniOdsazeni + levaOdsazeni));
    zmena.setTextIndent(TwipsToTextUnits(-levaOdsazeni));
  }
  if (vpravo)
    zmena.setRightMargin(TwipsToTextUnits(praveOdsazeni));
  if (!tabulatory && !odsazeni && !vpravo)
    return;
  // Merged, so that the other properties of the selected paragraphs stay theirs.
  QTextCursor kurzor = FEditor->textCursor();
  kurzor.mergeBlockFormat(zmena);
}

// ---- the mouse

void TPravitko::NastavPozici(TTabRecord &Tab, int Value) {
  Tab.Pozice = std::clamp(Value, FLevaHranice, std::max(FLevaHranice, FPravaHranice));
  FStylAktivnihoTab = Tab.Styl;
}

void TPravitko::ZobrazLinku(bool Zobrazit) {
  if (!FLinka)
    return;
  if (!Zobrazit || FAktivniTab < 0 || !FPaPopis) {
    FLinka->hide();
    return;
  }
  const QPoint vRuleru(FPocatek + PoziceNaPixely(FTab[size_t(FAktivniTab)].Pozice), height());
  const QPoint vPanelu =
      FPaPopis->isAncestorOf(this) ? mapTo(FPaPopis.data(), vRuleru) : FPaPopis->mapFromGlobal(mapToGlobal(vRuleru));
  FLinka->setGeometry(vPanelu.x(), vPanelu.y(), 1, FPaPopis->height());
  FLinka->raise();
  FLinka->show();
}

void TPravitko::MouseDown(int X, int Y) {
  if (X >= 5 && X < 17 && Y >= 5 && Y < 17) {
    FAktivniStyl = FAktivniStyl == tsOrdinary       ? tsCenter
                   : FAktivniStyl == tsCenter       ? tsRightAligned
                   : FAktivniStyl == tsRightAligned ? tsDecimal
                                                    : tsOrdinary;
    update();
    return;
  }
  int zasah = -1;
  for (int i = 0; i < FTabPocet && zasah < 0; ++i) {
    TTabRecord &t = FTab[size_t(i)];
    const int p = PoziceNaPixely(t.Pozice);
    if (std::abs(X - FPocatek - p) >= 6)
      continue;
    // The first-line marker sits in the upper half, the other indents in the lower.
    if (t.Styl == tsFirstIndent && Y >= 11)
      continue;
    if ((t.Styl == tsLeftIndent || t.Styl == tsRightIndent) && Y < 11)
      continue;
    zasah = i;
    t.OdchylkaX = p - (X - FPocatek);
  }
  if (zasah < 0 && X > FPocatek && X < FPocatek + SirkaTextu() && FTabPocet < kMaxZnacek) {
    TTabRecord &t = FTab[size_t(FTabPocet)];
    t = TTabRecord{0, FAktivniStyl, false, true, 0, 0};
    NastavPozici(t, PixelyNaPozici(X - FPocatek));
    zasah = FTabPocet++;
  }
  if (zasah >= 0) {
    FAktivniTab = zasah;
    FTab[size_t(zasah)].PoziceY = Y;
    FStylAktivnihoTab = FTab[size_t(zasah)].Styl;
    ZobrazLinku(true);
  }
  update();
}

void TPravitko::MouseMove(int X, int Y) {
  if (FAktivniTab < 0)
    return;
  TTabRecord &t = FTab[size_t(FAktivniTab)];
  bool skryt = false;
  if (t.Styl < tsBar)
    skryt = !(Y >= 0 && Y <= height() && X >= FPocatek - 15 && X <= FPocatek + SirkaTextu() + 15);
  const int nova = PixelyNaPozici(X - FPocatek + t.OdchylkaX);
  const int posun = nova - t.Pozice;
  if (std::abs(posun) > kPrah) {
    if (t.Styl == tsLeftIndent && t.PoziceY >= 19) {
      // Grabbed by its lower part: the whole paragraph shifts.
      for (int i = 0; i < FTabPocet; ++i)
        if (FTab[size_t(i)].Styl == tsFirstIndent) {
          NastavPozici(FTab[size_t(i)], FTab[size_t(i)].Pozice + posun);
          break;
        }
    }
    NastavPozici(t, nova);
  }
  t.SkrytaIkona = skryt;
  ZobrazLinku(!skryt);
  update();
}

void TPravitko::Click() {
  if (FAktivniTab < 0)
    return;
  const TTabRecord &t = FTab[size_t(FAktivniTab)];
  if (t.Styl < tsBar && t.SkrytaIkona) {
    Odeber();
    return;
  }
  UlozTabelatory();
  NactiTabelatory();
}

void TPravitko::MouseUp() {
  if (FAktivniTab >= 0)
    Odeber();
}

void TPravitko::Odeber() {
  const int index = FAktivniTab;
  if (FTab[size_t(index)].Styl < tsBar) {
    if (!FTab[size_t(index)].Neulozeno) {
      const int odpoved = ShowMessageDlgDefBtn(QStringLiteral("\rOpravdu chcete tabulátor odebrat ?"), mtConfirmation,
                                               MsgButtons({mbYes, mbNo}), 0, mbNo);
      if (odpoved != mrYes) {
        NactiTabelatory();
        return;
      }
      // The paragraph was read again while the question was open: what it
      // shows now is no longer the marker that was asked about.
      if (FAktivniTab != index)
        return;
    }
    std::move(FTab.begin() + index + 1, FTab.begin() + FTabPocet, FTab.begin() + index);
    --FTabPocet;
  }
  UlozTabelatory();
  NactiTabelatory();
}

void TPravitko::mousePressEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  MouseDown(p.x(), p.y());
}

void TPravitko::mouseMoveEvent(QMouseEvent *event) {
  const QPoint p = event->position().toPoint();
  MouseMove(p.x(), p.y());
}

void TPravitko::mouseReleaseEvent(QMouseEvent *event) {
  // A click comes only from the left button released over the ruler, and
  // before the release itself.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    Click();
  MouseUp();
}
