// The ruler of the description page: tab stops and indents of the caret's
// paragraph added, dragged and removed with the mouse, the limits of a table
// cell, the removal question, and the guide line.

#include "storage/engine/unUserInterface.h"
#include "storage/helpers/unSystem.h"
#include "tests/support/DocumentState.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uPravitko.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uVLineControl.h"
#include "ui/rtf/uRtf.h"

#include <QImage>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr int kPocatek = 113; // 3 cm at 96 pixels per inch
// The right limit of the text area outside a table, as the ruler reports it. At 96 pixels per inch
// one pixel is 15 twips, so this lies a little past pixel 623.
constexpr int kMaxTwips = 9353;
// The question is kept with ordinary spaces; Otazky applies the Czech no-break spaces before
// comparing it with what was shown.
const QString kOtazka = QStringLiteral("\rOpravdu chcete tabulátor odebrat ?");

// Comparison is exact in twips, so the expected values below carry the rounding from whole pixels.
struct TTab {
  int Twipy;
  QTextOption::TabType Typ;
  bool operator==(const TTab &) const = default;
};

// GoogleTest finds this function by the argument's namespace and prints a failed comparison as
// position and kind, such as 2401/0, instead of raw bytes.
void PrintTo(const TTab &Tab, std::ostream *Os) { *Os << Tab.Twipy << "/" << int(Tab.Typ); }

class PravitkoTest : public ::testing::Test {
protected:
  // The interface and the document state come before the panel, so they outlive it. The editor and
  // the ruler are children of the panel, which deletes them; the pointers below own nothing.
  TScriptedUserInterface Ui;
  TDocumentState Document;
  QWidget Panel; // the page panel under the ruler
  TRichEditEx *Editor = nullptr;
  TPravitko *Ruler = nullptr;

  void SetUp() override {
    Panel.resize(820, 400);
    Editor = new TRichEditEx(&Panel);
    // The editor starts at 27, just under the ruler, which is 25 pixels high. A drag to height 60
    // or 70 is therefore below the ruler and counts as pulling the marker off.
    Editor->setGeometry(0, 27, 800, 360);
    Ruler = new TPravitko(Editor, &Panel, &Panel);
    Ruler->setGeometry(0, 0, 794, 25);
    // The origin, resolution and scale are set before any position is converted, as the
    // conversions between twips and pixels depend on them.
    Ruler->SetPocatek(kPocatek);
    Ruler->SetPixelPerInch(96);
    Ruler->SetMeritko(1.0);
    Panel.show();
    Editor->setPlainText(QStringLiteral("Odstavec\tse\ttabulátory"));
  }

  void NastavOdstavec(const std::vector<TTab> &Tabs, int Vlevo = 0, int Odsazeni = 0, int Vpravo = 0) {
    // The format starts empty and replaces the paragraph's old one, so tab stops and indents from
    // an earlier step do not remain.
    QTextBlockFormat f;
    QList<QTextOption::Tab> seznam;
    for (const TTab &t : Tabs)
      seznam.append(QTextOption::Tab(TwipsToTextUnits(t.Twipy), t.Typ));
    f.setTabPositions(seznam);
    f.setLeftMargin(TwipsToTextUnits(Vlevo));
    f.setTextIndent(TwipsToTextUnits(Odsazeni));
    f.setRightMargin(TwipsToTextUnits(Vpravo));
    QTextCursor c = Editor->textCursor();
    c.setBlockFormat(f);
    // The ruler holds its own copy of the markers and must read the paragraph again after a direct
    // change.
    Ruler->NactiTabelatory();
  }

  // Reads the tab stops back from a paragraph's format in their stored order, which the tests
  // compare too.
  static std::vector<TTab> Tabulatory(const QTextBlockFormat &F) {
    std::vector<TTab> result;
    for (const QTextOption::Tab &t : F.tabPositions())
      result.push_back({TextUnitsToTwips(t.position), t.type});
    return result;
  }
  QTextBlockFormat Format() const { return Editor->textCursor().blockFormat(); }

  // The ruler's x of a position.
  int X(int Pozice) const { return Ruler->Pocatek() + Ruler->PoziceNaPixely(Pozice); }

  // Without a distance no move event is sent, so equal points test a plain press and release.
  void Tahni(Qt::MouseButton Tlacitko, QPoint Od, QPoint Do) {
    QTest::mousePress(Ruler, Tlacitko, {}, Od);
    if (Do != Od)
      QTest::mouseMove(Ruler, Do);
    QTest::mouseRelease(Ruler, Tlacitko, {}, Do);
  }

  // Only messages with the text of the removal question are counted. Comparing this with the
  // number of all messages shows that no other message appeared.
  int Otazky() const {
    int n = 0;
    for (const auto &m : Ui.Shown)
      n += m.Text == ApplyCzechNoBreakSpaces(kOtazka) ? 1 : 0;
    return n;
  }
};

// ---- one press, move and release, and what the paragraph holds after it

struct TPripad {
  const char *Nazev;
  std::vector<TTab> Pred;
  int Vlevo, Odsazeni, Vpravo; // twips: left margin, first-line offset, right margin
  double Meritko;
  Qt::MouseButton Tlacitko;
  // The position is in twips and is turned into pixels at the case's scale, while the height is
  // already in pixels of the ruler.
  int StiskPozice, StiskY; // press over this position, at this height
  int PosunX, PosunY;      // move and release this far to the right, at this height
  int Odpoved;             // the answer to the removal question, 0 for none
  // The expected stops are listed by position, so a stop dragged past another changes places with
  // it.
  std::vector<TTab> Po;
  int VlevoPo, OdsazeniPo, VpravoPo;
  int OtazekPo;
};

void PrintTo(const TPripad &Pripad, std::ostream *Os) { *Os << Pripad.Nazev; }

constexpr auto L = QTextOption::LeftTab;
constexpr auto R = QTextOption::RightTab;
constexpr auto C = QTextOption::CenterTab;
// Beyond the right end of the text, still over the ruler: the tab is dragged off.
constexpr int kZaTextem = 623 + 40;

// Positions read from the mouse come out one twip above 15 per pixel: 96 + 120 = 216 pixels give
// 3241. A drag of one pixel from 1440 reaches 1456, a change of 16 twips, and is ignored; two
// pixels reach 1471 and move the stop. An existing stop pulled off asks first and stays on No,
// whereas one just created vanishes without a question. A drag past the text's end stops at the
// limit for the first pixels, and only well beyond it pulls the stop off.
const TPripad kPripady[] = {
    // 1440 twips = 96 px; a press there and 64 px on is 160 px = 2401 twips.
    {"TahLevehoTabulatoru",
     {{1440, L}, {2880, R}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     1440,
     18,
     64,
     18,
     0,
     {{2401, L}, {2880, R}},
     0,
     0,
     0,
     0},
    {"PosunO16TwipuNechaTabulatorNaMiste",
     {{1440, L}, {2880, R}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     1440,
     18,
     1,
     18,
     0,
     {{1440, L}, {2880, R}},
     0,
     0,
     0,
     0},
    {"PosunNad16TwipuSkoceNaMys",
     {{1440, L}, {2880, R}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     1440,
     18,
     2,
     18,
     0,
     {{1471, L}, {2880, R}},
     0,
     0,
     0,
     0},
    {"TabulatorPresDruhyZmeniPoradi",
     {{1440, L}, {2880, R}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     1440,
     18,
     120,
     18,
     0,
     {{2880, R}, {3241, L}},
     0,
     0,
     0,
     0},
    {"KlikNaPrazdnePridaTabulator",
     {{1440, L}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     4500,
     18,
     0,
     18,
     0,
     {{1440, L}, {4501, L}},
     0,
     0,
     0,
     0},
    {"TahZaKonecTextuSeZastaviNaHranici",
     {{1440, L}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     1440,
     18,
     623 + 10 - 96,
     18,
     0,
     {{kMaxTwips, L}},
     0,
     0,
     0,
     0},
    {"StazenyPodPravitkoAno",
     {{1440, L}, {2880, R}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     1440,
     18,
     30,
     60,
     mrYes,
     {{2880, R}},
     0,
     0,
     0,
     1},
    {"StazenyPodPravitkoNe",
     {{1440, L}, {2880, R}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     1440,
     18,
     30,
     60,
     mrNo,
     {{1440, L}, {2880, R}},
     0,
     0,
     0,
     1},
    {"StazenyVpravoNadPravitkemAno",
     {{1440, L}, {2880, R}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     2880,
     18,
     kZaTextem - 192,
     18,
     mrYes,
     {{1440, L}},
     0,
     0,
     0,
     1},
    {"NovyStazenyZmiziBezOtazky",
     {{1440, L}},
     0,
     0,
     0,
     1.0,
     Qt::LeftButton,
     4500,
     18,
     0,
     60,
     0,
     {{1440, L}},
     0,
     0,
     0,
     0},
    {"PravymTlacitkemNaTabulatorAno",
     {{1440, L}, {2880, C}},
     0,
     0,
     0,
     1.0,
     Qt::RightButton,
     2880,
     18,
     0,
     18,
     mrYes,
     {{1440, L}},
     0,
     0,
     0,
     1},
    {"PravymTlacitkemNaTabulatorNe",
     {{1440, L}, {2880, C}},
     0,
     0,
     0,
     1.0,
     Qt::RightButton,
     2880,
     18,
     0,
     18,
     mrNo,
     {{1440, L}, {2880, C}},
     0,
     0,
     0,
     1},
    {"PravymTlacitkemNaPrazdnemNicNeprida",
     {{1440, L}},
     0,
     0,
     0,
     1.0,
     Qt::RightButton,
     4500,
     18,
     0,
     18,
     0,
     {{1440, L}},
     0,
     0,
     0,
     0},
    // The left indent at 720 (48 px), the first line at 1080 (72 px); 32 px on is 1201 twips.
    {"LeveOdsazeniHorniCasti", {}, 720, 360, 0, 1.0, Qt::LeftButton, 720, 14, 32, 14, 0, {}, 1201, -121, 0, 0},
    {"LeveOdsazeniDolniCastiPosuneIPrvniRadek",
     {},
     720,
     360,
     0,
     1.0,
     Qt::LeftButton,
     720,
     20,
     32,
     20,
     0,
     {},
     1201,
     360,
     0,
     0},
    {"PrvniRadekHorniPolovinou", {}, 720, 360, 0, 1.0, Qt::LeftButton, 1080, 5, 32, 5, 0, {}, 720, 841, 0, 0},
    {"PrvniRadekDolniPolovinouNechytne",
     {},
     720,
     360,
     0,
     1.0,
     Qt::LeftButton,
     1080,
     15,
     0,
     15,
     0,
     {{1081, L}},
     720,
     360,
     0,
     0},
    {"NaStejnemMisteDolniPolovinaChytiLeveOdsazeni",
     {},
     720,
     0,
     0,
     1.0,
     Qt::LeftButton,
     720,
     15,
     32,
     15,
     0,
     {},
     1201,
     -481,
     0,
     0},
    {"PraveOdsazeni", {}, 0, 0, 0, 1.0, Qt::LeftButton, kMaxTwips, 15, -32, 15, 0, {}, 0, 0, 487, 0},
    {"LeveOdsazeniNePresHraniciTextu", {}, 720, 0, 0, 1.0, Qt::LeftButton, 720, 20, -100, 20, 0, {}, 0, 0, 0, 0},
    // At 150 %: 1440 twips are 144 px; 60 px on is 204 px = 3061 twips / 1.5.
    {"TahPriZvetseni150", {{1440, L}}, 0, 0, 0, 1.5, Qt::LeftButton, 1440, 18, 60, 18, 0, {{2040, L}}, 0, 0, 0, 0},
};

class PravitkoPripadTest : public PravitkoTest, public ::testing::WithParamInterface<TPripad> {};

TEST_P(PravitkoPripadTest, StiskTahAUvolneni) {
  const TPripad &p = GetParam();
  // The scale must be set first, because X below converts with the ruler's current scale.
  Ruler->SetMeritko(p.Meritko);
  NastavOdstavec(p.Pred, p.Vlevo, p.Odsazeni, p.Vpravo);
  // An answer is queued only for cases that expect the question.
  if (p.Odpoved != 0)
    Ui.Answer({p.Odpoved});
  // The height decides which marker is caught. With the left indent at 720 and the first line at
  // 1080, height 14 moves the indent alone to 1201, so the first-line offset becomes 1080 - 1201 =
  // -121. Height 20 moves both, and the offset stays 360.
  const QPoint od(X(p.StiskPozice), p.StiskY);
  // The horizontal move is relative to the press, the height of the release is absolute.
  const QPoint kam(od.x() + p.PosunX, p.PosunY);
  Tahni(p.Tlacitko, od, kam);

  const QTextBlockFormat f = Format();
  EXPECT_EQ(Tabulatory(f), p.Po);
  EXPECT_EQ(TextUnitsToTwips(f.leftMargin()), p.VlevoPo);
  // The first-line offset is stored relative to the left margin. Moving only the first line from
  // 72 to 104 pixels gives 1561 twips, stored as 1561 - 720 = 841.
  EXPECT_EQ(TextUnitsToTwips(f.textIndent()), p.OdsazeniPo);
  EXPECT_EQ(TextUnitsToTwips(f.rightMargin()), p.VpravoPo);
  EXPECT_EQ(Otazky(), p.OtazekPo);
  EXPECT_EQ(int(Ui.Shown.size()), p.OtazekPo);
  // The release ends the drag: the ruler shows the paragraph again.
  EXPECT_EQ(Ruler->AktivniTab(), -1);
  // Besides the tab stops the ruler holds three markers: the left indent, the first line and the
  // right indent.
  EXPECT_EQ(Ruler->TabPocet(), int(p.Po.size()) + 3);
}

// The case names become test names, so they must be unique and hold only letters, digits or
// underscores, without spaces or accents.
INSTANTIATE_TEST_SUITE_P(Pravitko, PravitkoPripadTest, ::testing::ValuesIn(kPripady),
                         [](const ::testing::TestParamInfo<TPripad> &i) { return std::string(i.param.Nazev); });

// ---- the question itself

TEST_F(PravitkoTest, OtazkaNaOdebraniMaVychoziNe) {
  NastavOdstavec({{1440, L}});
  // No answer is queued here, so the outcome rests on the default button.
  Tahni(Qt::LeftButton, QPoint(X(1440), 18), QPoint(X(1440), 70));
  ASSERT_EQ(Ui.Shown.size(), 1);
  EXPECT_EQ(Ui.Shown[0].Type, mtConfirmation);
  EXPECT_EQ(Ui.Shown[0].Buttons, MsgButtons({mbYes, mbNo}));
  EXPECT_EQ(Ui.Shown[0].DefaultButton, int(mbNo));
  // Unanswered, the default keeps the tab stop.
  EXPECT_EQ(Tabulatory(Format()), (std::vector<TTab>{{1440, L}}));
}

// ---- the kind selector

TEST_F(PravitkoTest, VolbaDruhuSeStridaANovyTabulatorJiDostane) {
  NastavOdstavec({});
  // The ruler starts with the left kind, so the first click selects the centred one and the fourth
  // comes back to the left one.
  const QTextOption::TabType ocekavane[] = {C, R, QTextOption::DelimiterTab, L};
  const TTabStyle styly[] = {tsCenter, tsRightAligned, tsDecimal, tsOrdinary};
  for (int i = 0; i < 4; ++i) {
    // The selector lies left of the text's origin at 113, so this click can't meet a marker of the
    // paragraph.
    QTest::mouseClick(Ruler, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(Ruler->AktivniStyl(), styly[i]) << i;
    // Stops 1440 twips apart lie 96 pixels from each other, so each click meets an empty place,
    // and the new stop is the last in the list.
    const int pozice = 1440 * (i + 1);
    QTest::mouseClick(Ruler, Qt::LeftButton, {}, QPoint(X(pozice), 18));
    const std::vector<TTab> tabs = Tabulatory(Format());
    ASSERT_EQ(int(tabs.size()), i + 1);
    EXPECT_EQ(tabs.back().Typ, ocekavane[i]) << i;
  }
  // A press on the selector touches no paragraph.
  EXPECT_EQ(Ruler->AktivniTab(), -1);
}

// ---- more tab stops than the ruler keeps

TEST_F(PravitkoTest, ViceNez32TabulatoruUkazePrvnich32APridatNelze) {
  // The stops lie at 200, 400 and so on up to 8000; the ruler can show them up to 6400.
  std::vector<TTab> tabs;
  for (int i = 1; i <= 40; ++i)
    tabs.push_back({i * 200, L});
  NastavOdstavec(tabs);
  // The limit covers all markers: 32 tab stops and the three for the indents make 35.
  ASSERT_EQ(Ruler->TabPocet(), TPravitko::kMaxZnacek);
  for (int i = 0; i < 32; ++i)
    EXPECT_EQ(Ruler->Tab(i).Pozice, (i + 1) * 200) << i;
  // With 35 markers a press in the empty part adds nothing.
  QTest::mousePress(Ruler, Qt::LeftButton, {}, QPoint(X(8500), 18));
  EXPECT_EQ(Ruler->AktivniTab(), -1);
  EXPECT_EQ(Ruler->TabPocet(), TPravitko::kMaxZnacek);
  QTest::mouseRelease(Ruler, Qt::LeftButton, {}, QPoint(X(8500), 18));
  // Nothing was changed, so nothing was written, and the paragraph still has the eight stops that
  // the ruler does not hold.
  EXPECT_EQ(Tabulatory(Format()).size(), 40u);

  // Moving one writes the tab stops the ruler holds: the first 32.
  Tahni(Qt::LeftButton, QPoint(X(200), 18), QPoint(X(200) + 2, 18));
  const std::vector<TTab> po = Tabulatory(Format());
  ASSERT_EQ(po.size(), 32u);
  // Position 200 is drawn at pixel 13; two pixels on is 15, which reads back as 226 twips. The
  // change of 26 is above the 16 that the ruler ignores.
  EXPECT_EQ(po.front().Twipy, 226);
  EXPECT_EQ(po.back().Twipy, 32 * 200);
}

// ---- only the kind moved is written

TEST_F(PravitkoTest, ZapiseJenDruhKteryBylPosunutDoVsechVybranychOdstavcu) {
  // The paragraphs differ in both margins and in alignment, so a write of the ruler's whole state
  // would make them alike and show up in the checks below.
  Editor->setPlainText(QStringLiteral("první\ndruhý"));
  QTextCursor c(Editor->document());
  QTextBlockFormat prvni;
  prvni.setLeftMargin(TwipsToTextUnits(720));
  prvni.setTabPositions({QTextOption::Tab(TwipsToTextUnits(1440), L)});
  c.setBlockFormat(prvni);
  c.movePosition(QTextCursor::NextBlock);
  QTextBlockFormat druhy;
  druhy.setLeftMargin(TwipsToTextUnits(1440));
  druhy.setRightMargin(TwipsToTextUnits(300));
  druhy.setAlignment(Qt::AlignRight);
  c.setBlockFormat(druhy);
  c.movePosition(QTextCursor::Start);
  // The selection covers both paragraphs, which is what makes the ruler write to each of them.
  c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  Editor->setTextCursor(c);
  Ruler->NactiTabelatory();

  Tahni(Qt::LeftButton, QPoint(X(1440), 18), QPoint(X(1440) + 64, 18));
  // A QTextBlock refers to the block in the document, so after later drags and the undo these two
  // show the current formats without being fetched again.
  const QTextBlock b1 = Editor->document()->firstBlock();
  const QTextBlock b2 = b1.next();
  EXPECT_EQ(Tabulatory(b1.blockFormat()), (std::vector<TTab>{{2401, L}}));
  // The second paragraph had no tab stop before and now receives the first one's moved stop.
  EXPECT_EQ(Tabulatory(b2.blockFormat()), (std::vector<TTab>{{2401, L}}));
  EXPECT_EQ(TextUnitsToTwips(b1.blockFormat().leftMargin()), 720);
  EXPECT_EQ(TextUnitsToTwips(b2.blockFormat().leftMargin()), 1440);
  EXPECT_EQ(TextUnitsToTwips(b2.blockFormat().rightMargin()), 300);
  EXPECT_EQ(b2.blockFormat().alignment(), Qt::AlignRight);

  // Moving the right indent writes it alone.
  Tahni(Qt::LeftButton, QPoint(X(kMaxTwips), 15), QPoint(X(kMaxTwips) - 32, 15));
  EXPECT_EQ(TextUnitsToTwips(b1.blockFormat().rightMargin()), 487);
  EXPECT_EQ(TextUnitsToTwips(b2.blockFormat().rightMargin()), 487);
  EXPECT_EQ(TextUnitsToTwips(b2.blockFormat().leftMargin()), 1440);
  // One undo step per release.
  Editor->document()->undo();
  // The undo takes back the right margins alone; the second paragraph's value of 300 returns.
  EXPECT_EQ(TextUnitsToTwips(b2.blockFormat().rightMargin()), 300);
}

// ---- a table cell

class PravitkoTabulkaTest : public PravitkoTest {
protected:
  // The cell's text area, from the row's boundaries as the editor gives them.
  int Leva = 0;
  int Prava = 0;

  // The base set-up builds the ruler and the editor first; its sample text is then replaced by a
  // document with two tables.
  void SetUp() override {
    PravitkoTest::SetUp();
    // The first table has two cells, the second of which, B, has a tab stop at 720. The second
    // table has three cells with other boundaries, so limits taken from the wrong row can be told
    // apart.
    const QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\pard Pred\\par"
                           "\\trowd\\trgaph108\\trleft0\\cellx3000\\cellx6000"
                           "\\pard\\intbl A\\cell\\pard\\intbl\\tx720 B\\cell\\row"
                           "\\pard Za\\par"
                           "\\trowd\\trgaph108\\trleft0\\cellx2000\\cellx4000\\cellx6000"
                           "\\pard\\intbl X\\cell\\pard\\intbl Y\\cell\\pard\\intbl Z\\cell\\row"
                           "\\pard Konec\\par}";
    Editor->document()->clear();
    ASSERT_TRUE(ReadRtf(rtf, *Editor->document()));
    const QTextCursor b = Editor->document()->find(QStringLiteral("B"));
    ASSERT_FALSE(b.isNull());
    QTextCursor c(Editor->document());
    // The search returns the letter selected; only its start is used, so the caret stands in the
    // cell without a selection.
    c.setPosition(b.selectionStart());
    Editor->setTextCursor(c);
    TRxParaAttributes &odstavec = Editor->Paragraph();
    // Columns count from zero, so 1 is the second cell.
    ASSERT_EQ(odstavec.Col(), 1);
    // The text area is the cell less the row's gap on both sides. From the RTF values alone that
    // would be about 3108 to 5892, but the tests use what the editor reports.
    Leva = odstavec.GetColX(1) + odstavec.ColLeftIndent();
    Prava = odstavec.GetColX(2) - odstavec.ColLeftIndent();
    // These conditions keep the tests meaningful: the cell starts beyond 720, so a position
    // relative to the cell can't pass for one on the page, and its right edge is short of the text
    // limit. The width leaves room for the stops used below.
    ASSERT_GT(Leva, 720);
    ASSERT_LT(Prava, kMaxTwips);
    ASSERT_GT(Prava, Leva + 1440);
    Ruler->NactiTabelatory();
  }
};

TEST_F(PravitkoTabulkaTest, HraniceBunkyAPoziceVuciBunce) {
  EXPECT_EQ(Ruler->LevaHranice(), Leva);
  EXPECT_EQ(Ruler->PravaHranice(), Prava);
  // The paragraph stores 720 from the cell's edge, while the ruler works with places on the page
  // and so adds the edge.
  EXPECT_EQ(Ruler->Tab(0).Pozice, Leva + 720);
  EXPECT_EQ(Ruler->Tab(0).Styl, tsOrdinary);

  // The first line's indent is kept from the cell's left edge.
  Tahni(Qt::LeftButton, QPoint(X(Leva), 5), QPoint(X(Leva) + 32, 5));
  EXPECT_EQ(TextUnitsToTwips(Format().leftMargin()), 0);
  // The expected value goes through whole pixels as the mouse does, and the cell's edge is then
  // taken off again.
  EXPECT_EQ(TextUnitsToTwips(Format().textIndent()), PixelsToTwips(X(Leva) + 32 - kPocatek, 96) - Leva);

  // Dragged far right, the tab stop stops at the cell's right boundary and is
  // kept relative to the cell.
  Tahni(Qt::LeftButton, QPoint(X(Leva + 720), 18), QPoint(X(Prava) + 10, 18));
  // The release is ten pixels past the cell's edge, and the stored position equals the full width
  // of the cell.
  EXPECT_EQ(Tabulatory(Format()), (std::vector<TTab>{{Prava - Leva, L}}));
  // And far left, at the cell's left boundary.
  Tahni(Qt::LeftButton, QPoint(X(Prava), 18), QPoint(kPocatek + 5, 18));
  EXPECT_EQ(Tabulatory(Format()), (std::vector<TTab>{{0, L}}));
  // A new one inside the cell.
  const int x = X(Leva + 1000);
  Tahni(Qt::LeftButton, QPoint(x, 18), QPoint(x, 18));
  EXPECT_EQ(Tabulatory(Format()), (std::vector<TTab>{{0, L}, {PixelsToTwips(x - kPocatek, 96) - Leva, L}}));
  // The right indent counts from the cell's right edge.
  Tahni(Qt::LeftButton, QPoint(X(Prava), 15), QPoint(X(Prava) - 32, 15));
  // The margin is the distance from the cell's right edge back to the released position, not from
  // the page's text limit.
  EXPECT_EQ(TextUnitsToTwips(Format().rightMargin()), Prava - PixelsToTwips(X(Prava) - 32 - kPocatek, 96));
}

TEST_F(PravitkoTabulkaTest, SedeZonyKolemBunky) {
  // The ruler is drawn into an image, so its zones can be checked pixel by pixel.
  const QImage obraz = Ruler->grab().toImage();
  const QColor seda = Panel.palette().color(Panel.backgroundRole());
  const QColor bila = Ruler->palette().color(QPalette::Base);
  // If the theme gave both zones one colour, the comparisons below would prove nothing.
  ASSERT_NE(seda, bila);
  const int leva = kPocatek + TwipsToScreenPixels(Leva);
  const int prava = kPocatek + TwipsToScreenPixels(Prava);
  // The samples lie eight pixels to either side of each edge, clear of the rounding at the edge
  // itself.
  EXPECT_EQ(obraz.pixelColor(leva - 8, 16), seda);
  EXPECT_EQ(obraz.pixelColor(leva + 8, 16), bila);
  EXPECT_EQ(obraz.pixelColor(prava - 8, 16), bila);
  EXPECT_EQ(obraz.pixelColor(prava + 8, 16), seda);
  // Outside the table the zones follow the text area.
  Editor->moveCursor(QTextCursor::Start);
  Ruler->NactiTabelatory();
  EXPECT_EQ(Ruler->LevaHranice(), 0);
  EXPECT_EQ(Ruler->PravaHranice(), kMaxTwips);
  const QImage mimo = Ruler->grab().toImage();
  // The same pixel that was grey beside the cell is now inside the text area and white; grey
  // begins only left of the origin.
  EXPECT_EQ(mimo.pixelColor(leva - 8, 16), bila);
  EXPECT_EQ(mimo.pixelColor(kPocatek - 8, 16), seda);
}

TEST_F(PravitkoTabulkaTest, SVyberemVBunceTakeHraniceBunky) {
  const QTextCursor b = Editor->textCursor();
  // The editor's row information is first filled from another table's row.
  QTextCursor jinde(Editor->document()->find(QStringLiteral("Y")));
  jinde.clearSelection();
  Editor->setTextCursor(jinde);
  Ruler->NactiTabelatory();
  // This confirms that the other table's limits are in place, so stale row information would be
  // noticed in the checks at the end.
  ASSERT_NE(Ruler->LevaHranice(), Leva);
  // A selection inside the cell: the editor fills no row information then.
  QTextCursor c = b;
  // The selection runs from the start of B to the end of its paragraph and so stays inside one
  // cell.
  c.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  Editor->setTextCursor(c);
  Ruler->NactiTabelatory();
  EXPECT_EQ(Ruler->LevaHranice(), Leva);
  EXPECT_EQ(Ruler->PravaHranice(), Prava);
}

// ---- read-only editor

TEST_F(PravitkoTest, EditorJenProCteniVypnePravitko) {
  NastavOdstavec({{1440, L}});
  Editor->setReadOnly(true);
  // The ruler takes over the editor's read-only state when it reads the paragraph, so it must be
  // reloaded after each change of that state.
  Ruler->NactiTabelatory();
  EXPECT_FALSE(Ruler->isEnabled());
  // On an enabled ruler a click at 4500 adds a tab stop, as one of the cases above shows, so an
  // unchanged paragraph proves that the press was ignored.
  QTest::mousePress(Ruler, Qt::LeftButton, {}, QPoint(X(4500), 18));
  QTest::mouseRelease(Ruler, Qt::LeftButton, {}, QPoint(X(4500), 18));
  EXPECT_EQ(Tabulatory(Format()), (std::vector<TTab>{{1440, L}}));
  Editor->setReadOnly(false);
  Ruler->NactiTabelatory();
  EXPECT_TRUE(Ruler->isEnabled());
}

// ---- the guide line

TEST_F(PravitkoTest, VodiciCaraSledujeZnackuAZmiziPoUvolneni) {
  NastavOdstavec({{1440, L}});
  TVLineControl *linka = Ruler->Linka();
  ASSERT_NE(linka, nullptr);
  // The line belongs to the panel and not to the ruler, so it can run down over the page.
  EXPECT_EQ(linka->parentWidget(), &Panel);
  EXPECT_TRUE(linka->isHidden());
  QTest::mousePress(Ruler, Qt::LeftButton, {}, QPoint(X(1440), 18));
  EXPECT_FALSE(linka->isHidden());
  // The ruler starts at the panel's left edge, so the line's x is the origin plus the marker's
  // offset, 113 + 96 = 209. It begins at the ruler's lower edge.
  EXPECT_EQ(linka->geometry(), QRect(kPocatek + 96, 25, 1, Panel.height()));
  QTest::mouseMove(Ruler, QPoint(X(1440) + 64, 18));
  // The line is placed from the marker's position, not from the mouse, so it also stops where the
  // marker stops.
  EXPECT_EQ(linka->x(), kPocatek + Ruler->PoziceNaPixely(2401));
  // Dragged off, the line goes; back over the ruler, it comes again.
  QTest::mouseMove(Ruler, QPoint(X(1440) + 64, 60));
  EXPECT_TRUE(linka->isHidden());
  QTest::mouseMove(Ruler, QPoint(X(1440) + 64, 18));
  EXPECT_FALSE(linka->isHidden());
  QTest::mouseRelease(Ruler, Qt::LeftButton, {}, QPoint(X(1440) + 64, 18));
  EXPECT_TRUE(linka->isHidden());
  EXPECT_EQ(linka->Color(), QColor(0x80, 0x80, 0x80));
  // Tag 2 selects the dotted pen, which the next test checks by counting pixels.
  EXPECT_EQ(linka->Tag(), 2);
}

// ---- the vertical line control

TEST(VLineControlTest, CaraVBarveAStyluPera) {
  QWidget host;
  // The filled white background gives the gaps between the dots a known colour.
  host.setAutoFillBackground(true);
  host.setPalette(QPalette(Qt::white));
  host.resize(10, 40);
  // Both lines are children of the host, which deletes them at the end of the test. This one keeps
  // its default tag and is drawn solid.
  auto *plna = new TVLineControl(&host);
  plna->setGeometry(2, 0, 1, 40);
  plna->SetColor(Qt::red);
  auto *teckovana = new TVLineControl(&host);
  teckovana->setGeometry(6, 0, 1, 40);
  teckovana->SetColor(Qt::blue);
  teckovana->SetTag(2);
  // Grabbing renders the widget and its children without showing a window.
  const QImage obraz = host.grab().toImage();
  int cervene = 0, modre = 0;
  for (int y = 0; y < 40; ++y) {
    // Only pixels of exactly the set colour count, so a blended one would be missed.
    cervene += obraz.pixelColor(2, y) == QColor(Qt::red) ? 1 : 0;
    modre += obraz.pixelColor(6, y) == QColor(Qt::blue) ? 1 : 0;
  }
  EXPECT_EQ(cervene, 40);
  // Dotted: the page shows between the dots.
  EXPECT_GT(modre, 5);
  EXPECT_LT(modre, 30);
}

} // namespace
