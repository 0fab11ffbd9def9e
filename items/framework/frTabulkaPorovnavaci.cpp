/*
 * Builds and runs a scrolling table of rated characteristics: each row has a label, a band choice,
 * a comment button and a value input, all tied by one row index kept in their "Tag" property. Init
 * creates the controls from a definition and fixes their vertical places; Reinit puts other values
 * under the rows already there. Both then send each valid row through cbP1Change, which also
 * answers the user's choices and gives the value input the band's range or list. A value is
 * checked when its input loses the focus: eventFilter calls edP1Exit, which refuses bad input by
 * an exception.
 */
#include "items/framework/frTabulkaPorovnavaci.h"

#include "items/framework/uKomentarOkno.h"
#include "persistence/ItemStore.h"
#include "storage/engine/unUserInterface.h"
#include "storage/helpers/uMat.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/helpers/unPevneSeznamyWidgets.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <cmath>

const char kStatistikyNezamestnanosti[] = "https://www.mpsv.cz/web/cz/statistiky";

namespace {

constexpr int kVyskaRadku = 26;
constexpr int kOkraj = 8;
constexpr int kSirkaPopisku = 260;
constexpr int kMinSirkaVolby = 120;
constexpr int kSirkaTlacitka = 22;
constexpr int kSirkaHodnoty = 90;
// The value input's tag is its row index plus this.
constexpr int kTagHodnoty = 100;

const QString kRadek = QStringLiteral("\r\n");

// An empty text still gives one empty line, so the size is at least 1 and size minus one counts
// the extra lines.
QStringList Radky(const QString &Text) { return QString(Text).replace(kRadek, QStringLiteral("\n")).split(u'\n'); }

// An empty band text and "#" both mean that the row has nothing to choose from; Init then hides
// the choice.
bool MaVolbuPasma(const TTabPorovnavaciRadek &Radek) {
  return !Radek.PopisPasma.isEmpty() && Radek.PopisPasma != QLatin1String("#");
}

// The pair "\r\n" goes first so that it becomes one blank and not two. The title must stay on one
// line because Init puts one title per line into Znaky.
QString Titulek(const TTabPorovnavaciRadek &Radek) {
  QString nazev = Radek.NazevZnaku;
  nazev.replace(kRadek, QStringLiteral(" ")).replace(u'\n', u' ').replace(u'\r', u' ');
  return QString::number(Radek.Cislo) + QStringLiteral(". ") + nazev;
}

// Value lists are kept only for the bands whose value is picked from them.
TSeznamPor PlatneSeznamy(const TTabPorovnavaciRadek &Radek) {
  // Clearing the other lists lets cbP1Change take any list that is not empty as a sign that the
  // band's value is picked from it.
  TSeznamPor seznamy = Radek.SeznamHodnot;
  for (int b = 0; b < kPocetPasem; ++b)
    if (Radek.Hodnoty[size_t(b)] != BandValueByChoice)
      seznamy[size_t(b)].clear();
  return seznamy;
}

// A band shown by its numeral alone ("II.", "III.*"): the decree's wording
// of it is not in the program.
bool MaPasmoJenCislem(const TTabPorovnavaciRadek &Radek) {
  // Anchored at both ends: "II." followed by wording does not match, so such a band counts as
  // described.
  static const QRegularExpression cislice(QStringLiteral("^[IVX]+\\.\\**$"));
  if (!Radek.Platna || !MaVolbuPasma(Radek))
    return false;
  const QStringList pasma = Radky(Radek.PopisPasma);
  return std::any_of(pasma.begin(), pasma.end(),
                     [](const QString &Pasmo) { return cislice.match(Pasmo.trimmed()).hasMatch(); });
}

// Gives the whole text when it has no blank; NastavSeznam compares entries by this part alone.
QString PrvniSlovo(const QString &Text) { return Text.section(u' ', 0, 0); }

// The parameter is a copy, so the replacement leaves the caller's text alone. "0,95" and "0.95"
// both read as numbers; an empty text or "0.95 text" does not.
bool CteSeJakoCislo(QString Text) {
  bool ok = false;
  QLocale::c().toDouble(Text.replace(u',', u'.').trimmed(), &ok);
  return ok;
}

QString Dve(double Value) { return FormatNumber(2, false, 2, Value); }

} // namespace

TTabulkaPorovnavaci::TTabulkaPorovnavaci(QWidget *parent) : QWidget(parent) {
  paTabulkaPorovnavaci = new QFrame(this);
  paTabulkaPorovnavaci->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  paTabulkaPorovnavaci->setLineWidth(2);
  // The outer widget clips the inner one, which carries the rows at full height. Scrolling only
  // moves the inner one: at position 0 its top is at 8, at position 26 it is at -18.
  paVnejsi = new QWidget(paTabulkaPorovnavaci);
  paVnitrni = new QWidget(paVnejsi);
  sbTP = new QScrollBar(Qt::Vertical, paTabulkaPorovnavaci);
  sbTP->setFocusPolicy(Qt::NoFocus);
  sbTP->setSingleStep(kVyskaRadku);
  sbTP->hide();
  auto *layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(paTabulkaPorovnavaci);
  connect(sbTP, &QScrollBar::valueChanged, this, [this](int Pozice) { paVnitrni->move(0, kOkraj - Pozice); });
  OtevriStranku = [](const QString &Url) { OpenLinkInBrowser(Url); };
}

// Deletes the controls at once, so it must not run inside an event of one of them. Vstupy still
// points to the deleted inputs afterwards; the caller has to refill it, as Init does.
void TTabulkaPorovnavaci::ZrusRadky() {
  for (QWidget *w : paVnitrni->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
    delete w;
  FRadky.clear();
  FPoznamka = nullptr;
  FStatistiky = nullptr;
  FBezZneni = nullptr;
}

// Changes only the stored data. The value input follows when cbP1Change runs for the row
// afterwards.
void TTabulkaPorovnavaci::PrevezmiHodnoty(int Radek, const TTabPorovnavaciRadek &Data) {
  PoleHodnoty[size_t(Radek)] = Data.Hodnoty;
  PoleMeze[size_t(Radek)] = Data.Meze;
  PoleSeznamHodnot[size_t(Radek)] = PlatneSeznamy(Data);
}

void TTabulkaPorovnavaci::Init(const TPolePorovnavaci &ADefinice) {
  paVnejsi->setUpdatesEnabled(false);
  // While this is set, cbP1Change replaces an undefined band without a message, and no row is
  // marked as chosen by the user.
  InicializaceTabulky = true;
  TableID = ADefinice.TableID;
  ZrusRadky();
  sbTP->setValue(0);
  Znaky.clear();
  int y = FPocatekY;
  const size_t n = ADefinice.TabPorovnavaci.size();
  // The arrays get their full size before the first row is built, because cbP1Change looks up its
  // row in them by tag while the loop is still running.
  PoleHodnoty.assign(n, {});
  PoleMeze.assign(n, {});
  PoleSeznamHodnot.assign(n, {});
  Vstupy.assign(n, {});
  FRadky.assign(n, {});
  bool nezamestnanost = false;
  const int vyskaRadkuTextu = fontMetrics().height();
  if (std::any_of(ADefinice.TabPorovnavaci.begin(), ADefinice.TabPorovnavaci.end(), MaPasmoJenCislem)) {
    FBezZneni = new QLabel(QStringLiteral("Slovní popis pásem označených jen číslem není v programu k dispozici, "
                                          "pásmo zvolte podle znění vyhlášky."),
                           paVnitrni);
    FBezZneni->setObjectName(QStringLiteral("laBezZneni"));
    FBezZneni->setWordWrap(true);
    FBezZneni->setStyleSheet(QStringLiteral("color: #b00000"));
    // The top within the scrolled content; Rozmisti reads it back whenever it sets the width.
    FBezZneni->setProperty("Y", y);
    FBezZneni->setFixedHeight(2 * vyskaRadkuTextu + 4);
    FBezZneni->show();
    y += FBezZneni->height() + kOkraj;
  }
  for (size_t i = 0; i < n; ++i) {
    const TTabPorovnavaciRadek &data = ADefinice.TabPorovnavaci[i];
    const int tag = int(i);
    const QString titulek = QString::number(data.Cislo) + QStringLiteral(". ") + data.NazevZnaku;
    // Lines of the name beyond the first; each adds one text height to the row. With a text height
    // of 15, a name of three lines gives 26 + 2 * 15 = 56.
    const int dalsichRadku = int(Radky(data.NazevZnaku).size()) - 1;

    auto *popisek = new QLabel(QString(titulek).replace(kRadek, QStringLiteral("\n")), paVnitrni);
    popisek->setProperty("Tag", tag);
    popisek->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto *volba = new TComboBoxV(paVnitrni);
    volba->setProperty("Tag", tag);
    volba->setMaxVisibleItems(20);
    for (const QString &pasmo : Radky(data.PopisPasma))
      volba->addItem(pasmo);
    volba->setCurrentIndex(0);
    // Set after the bands are filled in, so that filling cannot call cbP1Change before Vstupy
    // holds this row's controls.
    volba->OnChanged = [this](QObject *Sender) { cbP1Change(Sender); };
    // Picking the band shown is a choice as well.
    connect(volba, &QComboBox::activated, this, [this, tag] {
      if (!InicializaceTabulky && tag < int(Vstupy.size()))
        Vstupy[size_t(tag)].Zvoleno = true;
    });
    volba->OnDropDown = [](QObject *Sender) { FitComboDropDownWidth(*static_cast<TComboBoxV *>(Sender)); };

    auto *komentar = new QToolButton(paVnitrni);
    komentar->setProperty("Tag", tag);
    komentar->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // btKomentarClick takes the title of the comment window from this tooltip.
    komentar->setToolTip(Titulek(data));
    komentar->setFocusPolicy(Qt::NoFocus);
    connect(komentar, &QToolButton::clicked, this,
            [this, komentar] { RunShowingException([&] { btKomentarClick(komentar); }); });

    auto *hodnota = new TComboBoxV(paVnitrni);
    hodnota->setProperty("Tag", tag + kTagHodnoty);
    hodnota->setMaxVisibleItems(99);
    hodnota->setEditable(true);
    hodnota->setEditText(QStringLiteral("0.00"));
    hodnota->Value = 0;
    hodnota->OnDropDown = [](QObject *Sender) { FitComboDropDownWidth(*static_cast<TComboBoxV *>(Sender)); };
    hodnota->installEventFilter(this);
    hodnota->hide();

    const bool platna = data.Platna;
    const bool sVolbou = platna && MaVolbuPasma(data);
    popisek->setVisible(platna);
    // The explicit state matters beyond the display: RadekViditelny reads it, so a row without a
    // band choice gets no value input from cbP1Change.
    volba->setVisible(sVolbou);
    komentar->setVisible(platna);

    TRadekOvladacu &r = FRadky[i];
    r.Popisek = popisek;
    r.Komentar = komentar;
    r.Y = y;
    r.Vyska = kVyskaRadku + dalsichRadku * vyskaRadkuTextu;

    // Must come before cbP1Change below, which reads the band's value, limits and list from these
    // arrays.
    PrevezmiHodnoty(tag, data);
    TVstupPorovnavaci &v = Vstupy[i];
    v.ComboBox = volba;
    v.Edit = hodnota;
    v.Komentar = data.Komentar;
    v.PuvodniOnChange = nullptr;
    // A row with nothing to decide counts as chosen from the start. With two or more bands on show
    // it starts as not chosen, although the first band is already selected.
    v.Zvoleno = !sVolbou || volba->count() < 2;

    // An invalid row takes no height and no line in Znaky, but keeps its hidden controls and its
    // index, so the rows after it keep their numbers.
    if (platna) {
      Znaky += Titulek(data) + kRadek;
      cbP1Change(volba);
      y += data.PopisPasma.isEmpty() ? 4 * kVyskaRadku : r.Vyska;
    }
    // Outside the test for validity, so an invalid row with this word in its name brings up the
    // statistics button too.
    if (data.NazevZnaku.toLower().contains(QStringLiteral("nezaměstnanost")))
      nezamestnanost = true;
  }
  if (!ADefinice.Poznamka.isEmpty()) {
    FPoznamka = new TInfoPanel(paVnitrni);
    FPoznamka->SetCaption(QString(ADefinice.Poznamka).replace(kRadek, QStringLiteral("\n")));
    const int vyska = 15 * int(Radky(ADefinice.Poznamka).size()) + 35;
    y += kOkraj;
    FPoznamka->setProperty("Y", y);
    FPoznamka->setFixedHeight(vyska);
    FPoznamka->show();
    y += vyska + kOkraj;
  }
  if (nezamestnanost) {
    FStatistiky = new QPushButton(QStringLiteral("Statistiky nezaměstnanosti"), paVnitrni);
    FStatistiky->setProperty("Y", y);
    FStatistiky->adjustSize();
    FStatistiky->show();
    connect(FStatistiky, &QPushButton::clicked, this, [this] {
      if (OtevriStranku)
        OtevriStranku(QString::fromLatin1(kStatistikyNezamestnanosti));
    });
    y += FStatistiky->height() + kOkraj;
  }
  // Set before Rozmisti, which needs it for the height of the inner widget and the range of the
  // scroll bar.
  FVyskaObsahu = y;
  Rozmisti();
  InicializaceTabulky = false;
  paVnejsi->setUpdatesEnabled(true);
  paVnejsi->update();
}

// Keeps the controls, the selected bands and the Zvoleno marks, and swaps only values, limits and
// lists. The row count must equal that of the last Init; otherwise it throws before anything has
// changed.
void TTabulkaPorovnavaci::Reinit(const TPolePorovnavaci &ADefinice) {
  const size_t n = ADefinice.TabPorovnavaci.size();
  if (PoleHodnoty.size() != n || PoleMeze.size() != n || PoleSeznamHodnot.size() != n || Vstupy.size() != n)
    throw Exception(QStringLiteral("SYSTEM ERROR 99"));
  InicializaceTabulky = true;
  TableID = ADefinice.TableID;
  // The flag has to be cleared on the failing path as well: left set, it would silence the message
  // about undefined bands and stop user choices from being recorded.
  try {
    for (size_t i = 0; i < n; ++i) {
      const TTabPorovnavaciRadek &data = ADefinice.TabPorovnavaci[i];
      PrevezmiHodnoty(int(i), data);
      if (data.Platna)
        cbP1Change(Vstupy[i].ComboBox);
    }
  } catch (...) {
    InicializaceTabulky = false;
    throw;
  }
  InicializaceTabulky = false;
}

// Counts rows from 1, unlike Zvoleny and Popisek, which count from 0: ARadek 1 is index 0. A
// number out of range is ignored. The rows below do not move up when one is hidden.
void TTabulkaPorovnavaci::ViditelnostRadku(int ARadek, bool AViditelnost) {
  const int i = ARadek - 1;
  if (i < 0 || i >= int(FRadky.size()))
    return;
  FRadky[size_t(i)].Popisek->setVisible(AViditelnost);
  Vstupy[size_t(i)].ComboBox->setVisible(AViditelnost);
  FRadky[size_t(i)].Komentar->setVisible(AViditelnost);
  Vstupy[size_t(i)].Edit->setVisible(AViditelnost);
}

bool TTabulkaPorovnavaci::Zvoleny(int ARadek) const {
  if (ARadek < 0 || ARadek >= int(Vstupy.size()))
    return false;
  // Besides the user's own choice, a first row that follows the main building counts as chosen
  // while it shows the kind the table was built for. WA_ForceDisabled tells a choice disabled
  // itself from one that is merely inside a disabled parent.
  const TVstupPorovnavaci &v = Vstupy[size_t(ARadek)];
  // A choice the window locks is the system's.
  return v.Zvoleno || v.ComboBox->testAttribute(Qt::WA_ForceDisabled) ||
         (ARadek == 0 && PrvniRadekHlavniStavba && InitTableID >= 0 && v.ComboBox->currentIndex() == InitTableID);
}

QLabel *TTabulkaPorovnavaci::Popisek(int ARadek) const {
  return ARadek >= 0 && ARadek < int(FRadky.size()) ? FRadky[size_t(ARadek)].Popisek : nullptr;
}

QToolButton *TTabulkaPorovnavaci::TlacitkoKomentare(int ARadek) const {
  return ARadek >= 0 && ARadek < int(FRadky.size()) ? FRadky[size_t(ARadek)].Komentar : nullptr;
}

// Tags 3 and 103 both give row 3: the first belongs to the label, choice or button, the second to
// the value input. This holds only for tables of at most 100 rows. A null sender or one without a
// tag gives -1.
int TTabulkaPorovnavaci::RadekOvladace(QObject *Sender) const {
  bool ok = false;
  int radek = Sender ? Sender->property("Tag").toInt(&ok) : -1;
  if (!ok)
    return -1;
  if (radek >= kTagHodnoty)
    radek -= kTagHodnoty;
  return radek >= 0 && radek < int(Vstupy.size()) ? radek : -1;
}

bool TTabulkaPorovnavaci::RadekViditelny(int Radek) const {
  const TRadekOvladacu &r = FRadky[size_t(Radek)];
  // isHidden tells what was explicitly hidden. isVisible would be false for every row while the
  // window is not yet shown, as it may be during Init, and no value input would appear.
  return !r.Popisek->isHidden() && !Vstupy[size_t(Radek)].ComboBox->isHidden() && !r.Komentar->isHidden();
}

// Brings a row in line with its selected band. It does not set Zvoleno, so a band set by the
// program is not taken for the user's decision.
void TTabulkaPorovnavaci::cbP1Change(QObject *Sender) {
  const int i = RadekOvladace(Sender);
  if (i < 0)
    return;
  TComboBoxV *volba = Vstupy[size_t(i)].ComboBox;
  const THodnotyPor &hodnoty = PoleHodnoty[size_t(i)];
  int b = volba->currentIndex();
  const auto nedefinovane = [&](int Pasmo) { return hodnoty[size_t(Pasmo)] == BandValueUndefined; };
  if (b >= 0 && b < kPocetPasem && nedefinovane(b)) {
    if (!ItemWindowLoading && !InicializaceTabulky) {
      QString text = volba->itemText(b);
      // Shortens the band to its numeral for the message: "II. wording" becomes "II.".
      const qsizetype tecka = text.indexOf(u'.');
      if (tecka >= 0)
        text.truncate(tecka + 1);
      ShowMessageDlg(QStringLiteral("Pro tento druh hlavní stavby a tento znak není hodnota pásma \"") + text +
                         QStringLiteral("\" definována !"),
                     mtError, MsgButtons({mbOK}));
    }
    // Looks for a defined band further down the list first, then back up. With bands 1 and 2
    // undefined, index 1 moves to 3 even if 0 is defined; only when nothing follows does it go to
    // 0. If no band is defined, the selection stays.
    int nove = -1;
    for (int j = b + 1; j < std::min(volba->count(), kPocetPasem) && nove < 0; ++j)
      if (!nedefinovane(j))
        nove = j;
    for (int j = b - 1; j >= 0 && nove < 0; --j)
      if (!nedefinovane(j))
        nove = j;
    if (nove >= 0) {
      SetComboIndexSilently(*volba, nove);
      // The limits and the list below are read by b, so it must follow the new selection.
      b = nove;
    }
  }
  volba->setToolTip(volba->currentText());

  // No selection, or an index past the bands the arrays hold, means no limits and no list, and the
  // value input is hidden.
  const bool platnePasmo = b >= 0 && b < kPocetPasem;
  const TMinMax meze = platnePasmo ? PoleMeze[size_t(i)][size_t(b)] : TMinMax{};
  const QString seznam = platnePasmo ? PoleSeznamHodnot[size_t(i)][size_t(b)] : QString();
  const bool zobrazit = (meze.Pouzito || !seznam.isEmpty()) && RadekViditelny(i);
  TComboBoxV *hodnota = Vstupy[size_t(i)].Edit;
  hodnota->setVisible(zobrazit);
  if (!zobrazit)
    return;
  // Limits take precedence when a band has both limits and a list.
  if (meze.Pouzito)
    NastavRozsah(hodnota, meze);
  else
    NastavSeznam(hodnota, seznam);
}

void TTabulkaPorovnavaci::NastavRozsah(TComboBoxV *Edit, const TMinMax &Meze) {
  const QSignalBlocker blocker(Edit);
  Edit->setEditable(true);
  Edit->clear();
  // Counting in whole hundredths avoids the drift of adding 0.01 repeatedly: limits -0.02 and 0.03
  // give k from -2 to 3, six entries.
  const auto od = static_cast<long long>(std::llround(Meze.Min * 100));
  const auto po = static_cast<long long>(std::llround(Meze.Max * 100));
  for (long long k = od; k <= po; ++k)
    Edit->addItem(Dve(double(k) / 100));
  Edit->Min = Meze.Min;
  Edit->Max = Meze.Max;
  // Keeps the former value as far as the new limits allow: 0.05 becomes 0.03 under a maximum of
  // 0.03. The inner max is there because std::clamp requires an upper bound not below the lower
  // one.
  Edit->Value = std::clamp(Edit->Value, Meze.Min, std::max(Meze.Min, Meze.Max));
  // Clearing the selection also empties the edit text, so the value is written after it.
  Edit->setCurrentIndex(-1);
  Edit->setEditText(Dve(Edit->Value));
}

void TTabulkaPorovnavaci::NastavSeznam(TComboBoxV *Edit, const QString &Seznam) {
  // Read before clear() drops it. Only the number at the start is compared: after "0.95 a", the
  // list "1.00 x;0.95 y" selects its second entry. Without a match the first entry is taken.
  const QString predchozi = PrvniSlovo(Edit->currentText());
  const QSignalBlocker blocker(Edit);
  Edit->setEditable(false);
  Edit->clear();
  const QStringList polozky = Seznam.split(u';');
  Edit->addItems(polozky);
  int vybrana = 0;
  for (int k = 0; k < polozky.size(); ++k)
    if (PrvniSlovo(polozky[k]) == predchozi) {
      vybrana = k;
      break;
    }
  Edit->setCurrentIndex(vybrana);
}

void TTabulkaPorovnavaci::edP1Exit(QObject *Sender) {
  auto *hodnota = qobject_cast<TComboBoxV *>(Sender);
  if (!hodnota)
    return;
  // A list whose entries carry wording after the number is not an expression to evaluate; its
  // choice stands as picked.
  if (hodnota->count() > 0 && !CteSeJakoCislo(hodnota->itemText(0)))
    return;
  const QString puvodni = hodnota->currentText();
  QString vyraz = puvodni;
  int chyba = 0;
  const double value = EvaluateExpression(vyraz, chyba);
  if (chyba != 0) {
    // The caret is placed from the text as typed, since the evaluation is handed a copy. The
    // exception leaves before Value is assigned.
    if (hodnota->lineEdit())
      hodnota->lineEdit()->setCursorPosition(ExpressionErrorCaret(chyba, puvodni));
    ReturnFocusTo(hodnota);
    throw Exception(QStringLiteral("Chyba v matematickém výrazu !"));
  }
  hodnota->Value = value;
  // Only a range sets limits; a list of numbers has none of its own.
  if (!hodnota->isEditable())
    return;
  if (FloatLess(value, hodnota->Min)) {
    ReturnFocusTo(hodnota);
    throw Exception(QStringLiteral("Hodnota je menší než ") + Dve(hodnota->Min) + QStringLiteral(" !"));
  }
  if (FloatGreater(value, hodnota->Max)) {
    ReturnFocusTo(hodnota);
    throw Exception(QStringLiteral("Hodnota je větší než ") + Dve(hodnota->Max) + QStringLiteral(" !"));
  }
}

void TTabulkaPorovnavaci::btKomentarClick(QObject *Sender) {
  const int i = RadekOvladace(Sender);
  auto *tlacitko = qobject_cast<QToolButton *>(Sender);
  if (i < 0 || !tlacitko)
    return;
  QString titulek = tlacitko->toolTip();
  titulek.replace(kRadek, QStringLiteral(" ")).replace(u'\n', u' ');
  ZobrazKomentar(this, Vstupy[size_t(i)].Komentar, titulek);
}

bool TTabulkaPorovnavaci::eventFilter(QObject *watched, QEvent *event) {
  // Opening the drop-down list takes the focus as well, but the entry is not finished then, so it
  // is not checked. The check throws, and an exception must not pass through Qt's event dispatch,
  // hence the wrapper. The event itself goes on to the input.
  if (event->type() == QEvent::FocusOut) {
    auto *hodnota = qobject_cast<TComboBoxV *>(watched);
    if (hodnota && RadekOvladace(hodnota) >= 0 && !FormIsBeingLeft(hodnota) && !FocusReturnPending() &&
        !hodnota->DroppedDown())
      RunShowingException([&] { edP1Exit(hodnota); });
  }
  return QWidget::eventFilter(watched, event);
}

void TTabulkaPorovnavaci::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  Rozmisti();
}

// Rows keep their vertical places; the widths follow the frame.
void TTabulkaPorovnavaci::Rozmisti() {
  const QRect vnitrek = paTabulkaPorovnavaci->contentsRect();
  const QRect vnejsi = vnitrek.adjusted(2, 2, -2, -2);
  const int sirkaPosuvniku = sbTP->sizeHint().width();
  paVnejsi->setGeometry(vnejsi);
  sbTP->setGeometry(vnitrek.right() - sirkaPosuvniku + 1, vnitrek.top(), sirkaPosuvniku, vnitrek.height());
  // The width of the scroll bar is set aside even while it is hidden, so the rows do not change
  // width when it appears.
  const int sirka = std::max(0, vnejsi.width() - sirkaPosuvniku);
  paVnitrni->setGeometry(0, kOkraj - sbTP->value(), sirka, FVyskaObsahu);

  const int xVolby = kOkraj + kSirkaPopisku + kOkraj;
  // The band texts are long: the choice takes the width the row leaves.
  const int sirkaVolby = std::max(kMinSirkaVolby, sirka - xVolby - kSirkaTlacitka - kSirkaHodnoty - 4 * kOkraj);
  const int xTlacitka = xVolby + sirkaVolby + 4;
  const int xHodnoty = xTlacitka + kSirkaTlacitka + 4;
  for (size_t i = 0; i < FRadky.size(); ++i) {
    const TRadekOvladacu &r = FRadky[i];
    // The controls are 22 high and centred on the row: in a row of 26 they begin 2 below its top.
    const int stred = r.Y + r.Vyska / 2;
    r.Popisek->setGeometry(kOkraj, r.Y, kSirkaPopisku, r.Vyska);
    Vstupy[i].ComboBox->setGeometry(xVolby, stred - 11, sirkaVolby, 22);
    r.Komentar->setGeometry(xTlacitka, stred - 11, kSirkaTlacitka, 22);
    Vstupy[i].Edit->setGeometry(xHodnoty, stred - 11, kSirkaHodnoty, 22);
  }
  if (FPoznamka)
    FPoznamka->setGeometry(kOkraj, FPoznamka->property("Y").toInt(), std::max(0, sirka - 2 * kOkraj),
                           FPoznamka->height());
  if (FStatistiky)
    FStatistiky->move(kOkraj, FStatistiky->property("Y").toInt());
  if (FBezZneni)
    FBezZneni->setGeometry(kOkraj, FBezZneni->property("Y").toInt(), std::max(0, sirka - 2 * kOkraj),
                           FBezZneni->height());
  AktualizujPosuvnik();
}

void TTabulkaPorovnavaci::AktualizujPosuvnik() {
  // Content of 500 in a frame of 400 gives 500 + 20 - 400 = 120. When the maximum falls below the
  // current position, the scroll bar lowers its value itself and the inner widget moves along;
  // content that fits therefore returns to the top.
  const int maximum = std::max(0, FVyskaObsahu + 20 - paTabulkaPorovnavaci->contentsRect().height());
  sbTP->setMaximum(maximum);
  sbTP->setPageStep(std::max(1, paTabulkaPorovnavaci->contentsRect().height()));
  sbTP->setVisible(maximum > 0);
}
