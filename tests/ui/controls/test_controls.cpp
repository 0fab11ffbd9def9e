// The combo box, page control, panels, information strip and the scaling of
// pictures.

#include "tests/support/ComboText.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/uComboBoxV.h"
#include "ui/controls/uEditV.h"
#include "ui/controls/uIkony.h"
#include "ui/controls/uInfoPanel.h"
#include "ui/controls/uPageControlV.h"
#include "ui/controls/uPanelV.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFormLayout>
#include <QLabel>
#include <QStyle>
#include <QTabBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Handling one event can post another, so a single pass may leave work over; three passes also
// reach what the first two have posted.
void Settle() {
  for (int i = 0; i < 3; ++i)
    QCoreApplication::processEvents();
}

// ---- ResampleBitmap -------------------------------------------------------

QImage GreyRow(const std::vector<int> &levels, int height = 1) {
  // One grey level for each column, the same in every row.
  QImage image(int(levels.size()), height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < int(levels.size()); ++x)
      image.setPixel(x, y, qRgb(levels[x], levels[x], levels[x]));
  return image;
}

// Grey levels of one row before and after the scaling. The length of Expected is also the width of
// the target.
struct TResample {
  std::vector<int> Source;
  std::vector<int> Expected;
};

class ResampleRow : public ::testing::TestWithParam<TResample> {};

TEST_P(ResampleRow, MeanOfTheCoveredSourceArea) {
  QImage source = GreyRow(GetParam().Source);
  // The size of the target is an input: ResampleBitmap fills the image it is given and takes the
  // ratio from the two sizes.
  QImage target(int(GetParam().Expected.size()), 1, QImage::Format_RGB32);
  ResampleBitmap(source, target);
  ASSERT_EQ(target.width(), int(GetParam().Expected.size()));
  for (int x = 0; x < target.width(); ++x) {
    const QRgb px = target.pixel(x, 0);
    EXPECT_EQ(qRed(px), GetParam().Expected[x]) << "pixel " << x;
    EXPECT_EQ(qGreen(px), GetParam().Expected[x]) << "pixel " << x;
    EXPECT_EQ(qBlue(px), GetParam().Expected[x]) << "pixel " << x;
  }
}

// Worked for the last case, where each target pixel covers 5 / 2 = 2.5 source pixels: (10 + 20 +
// 30 / 2) / 2.5 = 18 and (30 / 2 + 40 + 50) / 2.5 = 42. In {0, 255, 0} the bright pixel is shared
// by both sides, 127.5 / 1.5 = 85.
INSTANTIATE_TEST_SUITE_P(Cases, ResampleRow,
                         ::testing::Values(
                             // 3 to 2: (s0 + s1/2) / 1.5 and (s1/2 + s2) / 1.5
                             TResample{{30, 60, 90}, {40, 80}}, TResample{{0, 255, 0}, {85, 85}},
                             // enlarging repeats the source pixels
                             TResample{{10, 200}, {10, 10, 200, 200}}, TResample{{7}, {7, 7, 7}},
                             // ties round to even: (1 + 2) / 2 = 1.5 -> 2, (2 + 3) / 2 = 2.5 -> 2
                             TResample{{1, 2, 2, 3}, {2, 2}}, TResample{{100, 100, 100}, {100}},
                             // 5 to 2: pixel 0 covers 0, 1 and half of 2
                             TResample{{10, 20, 30, 40, 50}, {18, 42}}));

TEST(ResampleBitmap, FourByFourToTwoByTwoAveragesBlocks) {
  // Red rises by 10 a column and 40 a row, green falls along the columns and blue rises both ways,
  // so exchanged axes or channels give other values. The first block has the means 25, 195 and 5.
  QImage source(4, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      source.setPixel(x, y, qRgb(x * 10 + y * 40, 200 - x * 10, (x + y) * 5));
  QImage target(2, 2, QImage::Format_RGB32);
  ResampleBitmap(source, target);
  for (int ty = 0; ty < 2; ++ty)
    for (int tx = 0; tx < 2; ++tx) {
      double r = 0, g = 0, b = 0;
      for (int y = ty * 2; y < ty * 2 + 2; ++y)
        for (int x = tx * 2; x < tx * 2 + 2; ++x) {
          r += qRed(source.pixel(x, y));
          g += qGreen(source.pixel(x, y));
          b += qBlue(source.pixel(x, y));
        }
      // The means of these blocks are whole numbers, so qRound, which rounds a half away from
      // zero, cannot disagree with the rounding of ties to even shown in the row cases.
      const QRgb px = target.pixel(tx, ty);
      EXPECT_EQ(qRed(px), qRound(r / 4)) << tx << "," << ty;
      EXPECT_EQ(qGreen(px), qRound(g / 4)) << tx << "," << ty;
      EXPECT_EQ(qBlue(px), qRound(b / 4)) << tx << "," << ty;
    }
}

TEST(ResampleBitmap, ColumnsAndRowsScaleIndependently) {
  QImage source = GreyRow({30, 60, 90}, 3);
  // The last row is blacked out, so that the rows differ and the vertical mean shows in the
  // result.
  for (int x = 0; x < 3; ++x)
    source.setPixel(x, 2, qRgb(0, 0, 0));
  QImage target(2, 1, QImage::Format_RGB32);
  ResampleBitmap(source, target);
  // rows 30,60,90 / 30,60,90 / 0,0,0 under one target row: (2 x 40 + 0) / 3
  EXPECT_EQ(qRed(target.pixel(0, 0)), 27);
  // (2 x 80 + 0) / 3 = 53.3 gives 53, as 80 / 3 = 26.7 gave 27 in the first column.
  EXPECT_EQ(qRed(target.pixel(1, 0)), 53);
}

TEST(ResampleBitmap, BothImagesEndUp32BitRgb) {
  // Neither image starts in the 32-bit format. The call converts the caller's own images, the
  // source included, so the source has lost its palette afterwards.
  QImage source(8, 8, QImage::Format_Indexed8);
  source.setColorCount(1);
  source.setColor(0, qRgb(12, 34, 56));
  source.fill(0);
  QImage target(3, 5, QImage::Format_RGB888);
  ResampleBitmap(source, target);
  EXPECT_EQ(source.format(), QImage::Format_RGB32);
  EXPECT_EQ(target.format(), QImage::Format_RGB32);
  EXPECT_EQ(target.size(), QSize(3, 5));
  // A source of one colour averages to that colour at any ratio, here 8 to 3 and 8 to 5. The last
  // pixel shows that the filling reaches the far corner.
  EXPECT_EQ(target.pixel(2, 4), qRgb(12, 34, 56));
}

TEST(LoadSystemIconBitmap, GivesTheRequestedSizeAndDistinctIcons) {
  QImage information, warning, error;
  LoadSystemIconBitmap(IDI_ASTERISK, 16, 16, information);
  LoadSystemIconBitmap(IDI_EXCLAMATION, 16, 16, warning);
  LoadSystemIconBitmap(IDI_HAND, 16, 16, error);
  EXPECT_EQ(information.size(), QSize(16, 16));
  EXPECT_EQ(warning.size(), QSize(16, 16));
  EXPECT_NE(information, warning);
  EXPECT_NE(warning, error);
  EXPECT_NE(information, error);
  QImage unknown;
  // An id without an icon still gives an image of the requested size, white where it is looked at,
  // and not a null image.
  LoadSystemIconBitmap(1, 20, 10, unknown);
  EXPECT_EQ(unknown.size(), QSize(20, 10));
  EXPECT_EQ(unknown.pixel(5, 5), qRgb(255, 255, 255));
}

TEST(ErrorMarkIcon, IsSixteenBySixteenWithRedInTheMiddleRing) {
  const QImage image = ErrorMarkImage();
  ASSERT_EQ(image.size(), QSize(16, 16));
  // Left of the middle, on the ring. The limits for red and green leave room for shading, while
  // the corner must be fully transparent, so that the background shows around the mark.
  const QColor ring = image.pixelColor(3, 8);
  EXPECT_GT(ring.red(), 180);
  EXPECT_LT(ring.green(), 90);
  EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0);
  EXPECT_EQ(ErrorMarkIcon().size(), QSize(16, 16));
}

// ---- TInfoPanel -----------------------------------------------------------

TEST(InfoPanel, StartsAsInformationStripOfSixtyFive) {
  TInfoPanel panel;
  EXPECT_EQ(panel.size(), QSize(65, 65));
  EXPECT_EQ(panel.InfoType(), itInformation);
  EXPECT_TRUE(panel.Visible());
  EXPECT_TRUE(panel.Caption().isEmpty());
  // The icon keeps 10 from the top although the strip is 65 high; it is not centred at this
  // height.
  EXPECT_EQ(panel.Image()->geometry(), QRect(10, 10, 16, 16));
  EXPECT_FALSE(panel.Image()->pixmap().isNull());
}

// Height is that of the strip, Top the expected y of its icon, which is 16 high.
struct TIconTop {
  int Height;
  int Top;
};

class InfoPanelIcon : public ::testing::TestWithParam<TIconTop> {};

TEST_P(InfoPanelIcon, CentredInLowStripsElseTenFromTheTop) {
  TInfoPanel panel;
  panel.resize(200, GetParam().Height);
  panel.show(); // a hidden widget gets its resize event when shown
  EXPECT_EQ(panel.Image()->y(), GetParam().Top);
  EXPECT_EQ(panel.Image()->x(), 10);
}

// Centring gives (height - 16) / 2 in whole numbers: 30 gives 7, 20 gives 2 and 17 gives 0. At 36
// it reaches 10, the fixed distance, so the two rules meet without a jump, and 37, 50 and 100 stay
// at 10.
INSTANTIATE_TEST_SUITE_P(Heights, InfoPanelIcon,
                         ::testing::Values(TIconTop{30, 7}, TIconTop{50, 10}, TIconTop{36, 10}, TIconTop{37, 10},
                                           TIconTop{20, 2}, TIconTop{17, 0}, TIconTop{100, 10}));

TEST(InfoPanel, TypeReplacesTheIcon) {
  TInfoPanel panel;
  const QImage information = panel.Image()->pixmap().toImage();
  panel.SetInfoType(itWarning);
  EXPECT_EQ(panel.InfoType(), itWarning);
  const QImage warning = panel.Image()->pixmap().toImage();
  panel.SetInfoType(itError);
  const QImage error = panel.Image()->pixmap().toImage();
  EXPECT_NE(information, warning);
  EXPECT_NE(warning, error);
  // Going back must give the very picture of the start, so the icon may depend on the present type
  // alone and not on the types set before it.
  panel.SetInfoType(itInformation);
  EXPECT_EQ(panel.Image()->pixmap().toImage(), information);
}

TEST(InfoPanel, VisibleMovesStripAndIconTogether) {
  QWidget host;
  auto *panel = new TInfoPanel(&host);
  host.show();
  // isVisible() is true only when the ancestors are shown as well, so the host has to be on screen
  // before the strip is switched off and on.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
  panel->setVisible(false);
  EXPECT_FALSE(panel->Visible());
  EXPECT_FALSE(panel->isVisible());
  // isHidden() tells a widget's own state, not that of its ancestors, so the icon must have been
  // hidden in its own right.
  EXPECT_TRUE(panel->Image()->isHidden());
  panel->setVisible(true);
  EXPECT_TRUE(panel->Visible());
  EXPECT_TRUE(panel->isVisible());
  EXPECT_TRUE(panel->Image()->isVisible());
}

TEST(InfoPanel, PaintsFrameAndCaption) {
  TInfoPanel panel;
  panel.resize(300, 50);
  // Taken before there is a caption, to be compared with the picture that has one.
  const QImage empty = panel.grab().toImage();
  panel.SetCaption(QStringLiteral("Výměra pozemku se liší od výměry v katastru."));
  EXPECT_EQ(panel.Caption(), QStringLiteral("Výměra pozemku se liší od výměry v katastru."));
  const QImage shown = panel.grab().toImage();
  // the frame's light blue on the left edge, half way down
  const QColor edge = shown.pixelColor(0, 25);
  EXPECT_LT(edge.red(), edge.blue());
  // the caption starts right of the icon and stays right of x = 36
  int darkLeft = shown.width(), darkCount = 0;
  // The search starts at x = 30, past the icon, which covers 10 to 25, so dark pixels of the icon
  // are not taken for text. A grey level below 100 counts as text.
  for (int y = 0; y < shown.height(); ++y)
    for (int x = 30; x < shown.width(); ++x)
      if (qGray(shown.pixel(x, y)) < 100) {
        darkLeft = std::min(darkLeft, x);
        ++darkCount;
      }
  // Needed for the next check as well: with no dark pixel at all darkLeft would still be the width
  // of the picture and pass it.
  EXPECT_GT(darkCount, 50);
  EXPECT_GE(darkLeft, 36);
  EXPECT_NE(empty, shown);
}

// ---- TPanelV, TLineControl ------------------------------------------------

TEST(PanelV, PaintsOnlyItsColour) {
  QWidget host;
  auto *panel = new TPanelV(&host);
  panel->setGeometry(0, 0, 80, 40);
  panel->SetColor(QColor(0x12, 0x80, 0xEE));
  // Caption and raised frame are set on purpose: they are what the panel must keep but not paint.
  panel->Caption = QStringLiteral("Nápis");
  panel->setFrameShape(QFrame::Panel);
  panel->setFrameShadow(QFrame::Raised);
  EXPECT_EQ(panel->Color(), QColor(0x12, 0x80, 0xEE));
  const QImage image = panel->grab().toImage();
  // All pixels are compared, the edges included, with the alpha byte masked out. The assertion
  // ends the test at the first wrong pixel instead of reporting thousands of them.
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      ASSERT_EQ(image.pixel(x, y) & 0xFFFFFF, 0x1280EEu) << x << "," << y;
}

TEST(LineControl, DottedGreyLineAlongTheTop) {
  TLineControl line;
  line.resize(40, 3);
  // The gaps between the dots show the background, so it is made plain white to be countable.
  QPalette palette = line.palette();
  palette.setColor(QPalette::Window, Qt::white);
  line.setPalette(palette);
  line.setAutoFillBackground(true);
  const QImage image = line.grab().toImage();
  int grey = 0, white = 0;
  for (int x = 0; x < image.width(); ++x) {
    const QRgb px = image.pixel(x, 0) & 0xFFFFFF;
    if (px == 0xC0C0C0u)
      ++grey;
    else if (px == 0xFFFFFFu)
      ++white;
  }
  // Both colours are needed for a dotted line: a solid one would leave no white in the top row,
  // and a missing one no grey.
  EXPECT_GT(grey, 5);
  EXPECT_GT(white, 5);
  // The control is 3 high, but the line takes only the top row.
  for (int x = 0; x < image.width(); ++x)
    EXPECT_EQ(image.pixel(x, 1) & 0xFFFFFF, 0xFFFFFFu);
}

// ---- TComboBoxV -----------------------------------------------------------

class ComboBoxV : public ::testing::Test {
protected:
  void SetUp() override {
    auto *layout = new QVBoxLayout(&Window);
    // Both controls are created without a parent; the layout hands them to Window, which deletes
    // them.
    Combo = new TComboBoxV;
    Other = new TEditV;
    layout->addWidget(Combo);
    layout->addWidget(Other);
    Other->setText(QStringLiteral("1"));
    Other->Value = 1;
    Combo->AddObject(QStringLiteral("Praha"), 19);
    Combo->AddObject(QStringLiteral("Brno"), 582786);
    Combo->AddObject(QStringLiteral("Bruntál"), 597180);
    Combo->AddObject(QStringLiteral("Ostrava"), 554821);
    // Set before the handlers, so it leaves no event. Index 1 has items on both sides, so a move
    // in either direction would be seen.
    Combo->setCurrentIndex(1);
    // The handlers note the index at the moment of the call, which shows whether the new item was
    // already set when they ran.
    Combo->OnDropUp = [this](QObject *sender) { Events.push_back({"DropUp", sender, Combo->currentIndex()}); };
    Combo->OnChanged = [this](QObject *sender) { Events.push_back({"Changed", sender, Combo->currentIndex()}); };
    Window.show();
    QApplication::setActiveWindow(&Window);
    // A widget has the keyboard focus only in the active window, so the focus is set after this
    // wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Combo->setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_TRUE(Combo->hasFocus());
  }
  // An open list is closed while the fixture is still whole. The handlers write into Events, which
  // is declared after Window and so destroyed before it and its combo.
  void TearDown() override {
    if (Combo->DroppedDown())
      Combo->hidePopup();
    Settle();
  }
  // The assertion leaves only this helper, not the test that calls it, so a test goes on after a
  // list that did not open.
  void OpenByInsert() {
    QTest::keyClick(Combo, Qt::Key_Insert);
    Settle();
    ASSERT_TRUE(Combo->DroppedDown());
  }
  // Keys go to the open list's view.
  void KeyInList(Qt::Key key) {
    QTest::keyClick(Combo->view(), key);
    Settle();
  }

  struct TEvent {
    std::string Name;
    QObject *Sender;
    int Index;
  };
  // Declared before Window and therefore destroyed after it, so it is still there while the
  // controls are taken down.
  TScriptedUserInterface Ui;
  QWidget Window;
  TComboBoxV *Combo = nullptr;
  TEditV *Other = nullptr;
  std::vector<TEvent> Events;
};

TEST_F(ComboBoxV, StartsWithoutTableAndKeepsObjects) {
  TComboBoxV fresh;
  EXPECT_EQ(fresh.ParentTable(), nullptr);
  EXPECT_EQ(fresh.Value, 0.0);
  EXPECT_EQ(fresh.Min, 0.0);
  EXPECT_EQ(fresh.Max, 0.0);
  EXPECT_EQ(Combo->Objects(1), 582786);
  EXPECT_EQ(Combo->Objects(3), 554821);
  QWidget table;
  Combo->SetParentTable(&table);
  EXPECT_EQ(Combo->ParentTable(), &table);
}

// A combo fixed at a width keeps it while its lines fit, and grows to its
// longest line, icon and all, where they do not.
TEST(ComboWidth, AFixedComboGrowsToItsLongestLineAndNoFurther) {
  const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DirIcon);
  const struct {
    const char *Name;
    QStringList Lines;
    bool Icons;
    int Width;
    // Whether the longest line needs more than Width, so that the combo must end up wider.
    bool Grows;
  } cases[] = {
      {"short lines", {QStringLiteral("ano"), QStringLiteral("ne")}, false, 120, false},
      {"a long line",
       {QStringLiteral("nedefinována"), QStringLiteral("oceňování majetku státu (postupy ÚZSVM)")},
       false,
       120,
       true},
      {"icons", {QStringLiteral("úřední oceňování (cena zjištěná)")}, true, 60, true},
  };
  for (const auto &c : cases) {
    QComboBox combo;
    for (const QString &line : c.Lines)
      c.Icons ? combo.addItem(icon, line) : combo.addItem(line);
    NastavSirkuSeznamu(combo, c.Width);
    // Equal limits mean that the width is still fixed after the call, be it the given one or the
    // grown one.
    EXPECT_EQ(combo.minimumWidth(), combo.maximumWidth()) << c.Name;
    EXPECT_EQ(combo.width() > c.Width, c.Grows) << c.Name;
    // The width after growing depends on font and style, so no number is expected for it; the
    // check for missing text below covers that case.
    if (!c.Grows) {
      EXPECT_EQ(combo.width(), c.Width) << c.Name;
    }
    EXPECT_EQ(MissingComboTextWidth(combo), 0) << c.Name;
  }
}

// Adds a key as parameter to the fixture, so each key starts with a fresh window and index 1.
class ComboBoxVClosedKeys : public ComboBoxV, public ::testing::WithParamInterface<Qt::Key> {};

TEST_P(ComboBoxVClosedKeys, DoNotMoveTheSelection) {
  QTest::keyClick(Combo, GetParam());
  Settle();
  EXPECT_EQ(Combo->currentIndex(), 1);
  EXPECT_FALSE(Combo->DroppedDown());
  EXPECT_TRUE(Events.empty());
}

// A plain QComboBox moves its selection on the arrow, page, Home and End keys and opens its list
// on F4. TComboBoxV must do neither while it is closed and not editable.
INSTANTIATE_TEST_SUITE_P(Keys, ComboBoxVClosedKeys,
                         ::testing::Values(Qt::Key_Down, Qt::Key_Up, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_Home,
                                           Qt::Key_End, Qt::Key_F4));

TEST_F(ComboBoxV, TypedCharacterIsKeptForTheWindowsSearch) {
  // Starts as "?" so that a null character afterwards proves that the handler ran and was given a
  // cleared key.
  QChar seen = QChar(u'?');
  Combo->OnKeyPress = [&](QObject *, QChar &key) { seen = key; };
  // In a plain QComboBox this letter would search its way to "Ostrava" at index 3; here the index
  // stays at 1 and the letter is only kept in SaveKey.
  QTest::keyClicks(Combo, QStringLiteral("o"));
  Settle();
  EXPECT_EQ(Combo->SaveKey, QChar(u'o'));
  EXPECT_TRUE(seen.isNull());
  EXPECT_EQ(Combo->currentIndex(), 1);
}

TEST_F(ComboBoxV, KeyDownHandlerSeesTheClearedKey) {
  std::vector<int> keys;
  Combo->OnKeyDown = [&](QObject *, int &key, Qt::KeyboardModifiers) { keys.push_back(key); };
  QTest::keyClick(Combo, Qt::Key_Down);
  // The handler is still called for a key the closed combo swallows, but with 0 in place of
  // Qt::Key_Down, so it cannot tell which key it was.
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0], 0);
}

TEST_F(ComboBoxV, InsertOpensAndDownThenMovesInTheOpenList) {
  OpenByInsert();
  // Opening the list notes the index it started from.
  EXPECT_EQ(Combo->Puvodni, 1);
  KeyInList(Qt::Key_Down);
  KeyInList(Qt::Key_Return);
  EXPECT_FALSE(Combo->DroppedDown());
  EXPECT_EQ(Combo->currentIndex(), 2);
  // DropUp comes first and Changed after it, with the new index already set, so a Changed handler
  // can read currentIndex().
  ASSERT_EQ(Events.size(), 2u);
  EXPECT_EQ(Events[0].Name, "DropUp");
  EXPECT_EQ(Events[1].Name, "Changed");
  EXPECT_EQ(Events[1].Sender, Combo);
  EXPECT_EQ(Events[1].Index, 2);
}

TEST_F(ComboBoxV, InsertClosesAnOpenList) {
  OpenByInsert();
  KeyInList(Qt::Key_Insert);
  EXPECT_FALSE(Combo->DroppedDown());
  // Nothing was moved, so closing reports DropUp alone.
  ASSERT_EQ(Events.size(), 1u);
  EXPECT_EQ(Events[0].Name, "DropUp");
}

struct TClose {
  Qt::Key Move;  // 0: no move
  Qt::Key Close; // how the list closes
  // Whether Changed must follow DropUp, that is, whether the choice ended on another item.
  bool Changed;
};

class ComboBoxVCloseUp : public ComboBoxV, public ::testing::WithParamInterface<TClose> {};

TEST_P(ComboBoxVCloseUp, ChangedOnlyWhenAnotherItemIsChosen) {
  OpenByInsert();
  if (GetParam().Move)
    KeyInList(GetParam().Move);
  KeyInList(GetParam().Close);
  EXPECT_FALSE(Combo->DroppedDown());
  // DropUp comes with each way of closing, so the count is 2 with a change and 1 without.
  ASSERT_EQ(Events.size(), GetParam().Changed ? 2u : 1u);
  EXPECT_EQ(Events[0].Name, "DropUp");
  EXPECT_EQ(Events[0].Sender, Combo);
}

// Down and then Escape reports no change, as moving in the list is not yet choosing. Up leads from
// 1 to 0, which shows that index 0 counts as a choice like the others.
INSTANTIATE_TEST_SUITE_P(Cases, ComboBoxVCloseUp,
                         ::testing::Values(TClose{Qt::Key(0), Qt::Key_Return, false},
                                           TClose{Qt::Key(0), Qt::Key_Escape, false},
                                           TClose{Qt::Key_Down, Qt::Key_Escape, false},
                                           TClose{Qt::Key_Up, Qt::Key_Return, true},
                                           TClose{Qt::Key_Down, Qt::Key_Return, true}));

TEST_F(ComboBoxV, ChoosingByMouseReportsOnce) {
  Combo->showPopup();
  Settle();
  ASSERT_TRUE(Combo->DroppedDown());
  QAbstractItemView *view = Combo->view();
  const QRect item = view->visualRect(Combo->model()->index(3, 0));
  QTest::mouseMove(view->viewport(), item.center());
  QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, item.center());
  Settle();
  EXPECT_FALSE(Combo->DroppedDown());
  EXPECT_EQ(Combo->currentIndex(), 3);
  // Exactly two, DropUp and one Changed: the click, which both selects the item and closes the
  // list, must not report twice.
  ASSERT_EQ(Events.size(), 2u);
  EXPECT_EQ(Events[1].Name, "Changed");
}

TEST_F(ComboBoxV, PuvodniIsTheIndexAtFocusEntry) {
  Other->setFocus(Qt::TabFocusReason);
  Settle();
  // Changed by code while the focus is elsewhere, so 3 is what the combo finds on entry, not the 1
  // it had when the focus left.
  Combo->setCurrentIndex(3);
  Combo->setFocus(Qt::TabFocusReason);
  Settle();
  EXPECT_EQ(Combo->Puvodni, 3);
  // the list's own popup taking the keyboard is no new entry
  Combo->setCurrentIndex(0);
  Combo->showPopup();
  Settle();
  // Opening takes the present index, 0, as the new starting point in place of the 3 noted at
  // entry.
  EXPECT_EQ(Combo->Puvodni, 0);
  Combo->hidePopup();
  Settle();
  // The focus has come back from the closed list and the index changes by code; neither of them
  // moves Puvodni, which stays 0.
  Combo->setCurrentIndex(2);
  Settle();
  EXPECT_EQ(Combo->Puvodni, 0);
}

TEST_F(ComboBoxV, EditableComboMovesByKeyboard) {
  // An editable combo behaves as usual: Down moves from 1 to 2 on a closed list, and a typed
  // letter is not kept in SaveKey.
  Combo->setEditable(true);
  // setEditable gives the combo a line edit, so the focus is set once more before keys are sent.
  Combo->setFocus(Qt::TabFocusReason);
  Settle();
  QTest::keyClick(Combo, Qt::Key_Down);
  EXPECT_EQ(Combo->currentIndex(), 2);
  QTest::keyClicks(Combo, QStringLiteral("x"));
  EXPECT_TRUE(Combo->SaveKey.isNull());
}

// ---- TPageControlV --------------------------------------------------------

class PageControlV : public ::testing::Test {
protected:
  void SetUp() override {
    auto *layout = new QVBoxLayout(&Window);
    Pages = new TPageControlV;
    layout->addWidget(Pages);
    auto *first = new QWidget;
    auto *form = new QFormLayout(first);
    Box = new TEditV;
    // Text and Value start out equal. After a refused input Value must still be this 1, which
    // tells a refused entry from an accepted one.
    Box->setText(QStringLiteral("1"));
    Box->Value = 1;
    form->addRow(QStringLiteral("Výměra:"), Box);
    Pages->addTab(first, QStringLiteral("Základní údaje"));
    // The second page holds only a label, so the box cannot keep the focus once this page is
    // shown.
    Pages->addTab(new QLabel(QStringLiteral("Popis")), QStringLiteral("Popis"));
    Window.resize(400, 200);
    Window.show();
    QApplication::setActiveWindow(&Window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Window));
    Box->setFocus(Qt::TabFocusReason);
    Settle();
    ASSERT_TRUE(Box->hasFocus());
  }
  // Ctrl+A selects the old text and typing replaces it. An empty text needs Delete, since typing
  // nothing would leave the old text in place.
  void Type(const QString &text) {
    QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
      QTest::keyClick(Box, Qt::Key_Delete);
    else
      QTest::keyClicks(Box, text);
    ASSERT_EQ(Box->text(), text);
  }
  // A real click on the tab bar, so the page changes the way a user changes it and the check of
  // the box takes part; setCurrentIndex would go past it.
  void ClickTab(int index) {
    QTabBar *bar = Pages->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, bar->tabRect(index).center());
    Settle();
  }

  // Declared before Window and so destroyed after it: it can still take a box shown while the
  // controls are taken down.
  TScriptedUserInterface Ui;
  QWidget Window;
  TPageControlV *Pages = nullptr;
  TEditV *Box = nullptr;
};

struct TPageCase {
  const char *Typed;
  const char *Message; // empty: accepted
};

class PageControlVClick : public PageControlV, public ::testing::WithParamInterface<TPageCase> {};

TEST_P(PageControlVClick, ChangesPageOnlyAfterTheBoxIsAccepted) {
  const QString message = QString::fromUtf8(GetParam().Message);
  // Announced before the click, since an error box nobody announced is a finding of the checks
  // that run around each test.
  if (!message.isEmpty())
    Ui.ExpectMessage(mtError, message);
  Type(QString::fromUtf8(GetParam().Typed));
  ClickTab(1);
  if (message.isEmpty()) {
    EXPECT_TRUE(Ui.Shown.isEmpty());
    EXPECT_EQ(Pages->currentIndex(), 1);
    EXPECT_FALSE(Box->hasFocus());
  } else {
    // Exactly one box: the refused click must not report the same mistake a second time when the
    // focus returns.
    ASSERT_EQ(Ui.Shown.size(), 1);
    EXPECT_EQ(Ui.Shown[0].Text, message);
    EXPECT_EQ(Pages->currentIndex(), 0);
    EXPECT_TRUE(Box->hasFocus());
    // A refused text leaves the last accepted value in place.
    EXPECT_EQ(Box->Value, 1.0);
  }
}

// Each refused text fails for another reason: one is no expression, one is empty and one is a
// proper expression with a value below zero. In "2x3" the x multiplies, so it is accepted.
INSTANTIATE_TEST_SUITE_P(Inputs, PageControlVClick,
                         ::testing::Values(TPageCase{"12+3a", "Chyba v matematickém výrazu !"},
                                           TPageCase{"", "Není zadána hodnota !"},
                                           TPageCase{"-2", "Výraz má zápornou hodnotu !"}, TPageCase{"2x3", ""}));

TEST_F(PageControlV, AcceptedValueIsReadAfterThePageChanged) {
  Type(QStringLiteral("2x3"));
  ClickTab(1);
  // 2 x 3 = 6, in place of the 1 set at the start: the text has been worked out by the time the
  // new page shows.
  EXPECT_EQ(Box->Value, 6.0);
  EXPECT_FALSE(Box->Chyba());
}

TEST_F(PageControlV, KeyboardPageChangeIsGuardedToo) {
  // The bracket is left open, which makes the expression faulty; the second round closes it and
  // gets the value 1.
  Type(QStringLiteral("(1"));
  Ui.ExpectMessage(mtError, QStringLiteral("matematickém výrazu"));
  QTest::keyClick(Box, Qt::Key_Tab, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Pages->currentIndex(), 0);
  ASSERT_EQ(Ui.Shown.size(), 1);
  EXPECT_TRUE(Box->hasFocus());
  QTest::keyClick(Box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(Box, QStringLiteral("(1)"));
  QTest::keyClick(Box, Qt::Key_Tab, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Pages->currentIndex(), 1);
  EXPECT_EQ(Box->Value, 1.0);
  // Still the one box of the first try; the corrected text passes without another.
  EXPECT_EQ(Ui.Shown.size(), 1);
}

TEST_F(PageControlV, ClickOnTheCurrentTabDoesNotLeaveTheBox) {
  Type(QStringLiteral("x"));
  // The box is not left by this click, so its text is not checked. A check would show an error box
  // for a lone "x", and none may come.
  ClickTab(0);
  EXPECT_TRUE(Ui.Shown.isEmpty());
  EXPECT_TRUE(Box->hasFocus());
}

// Only the user's ways of changing the page wait for the box. A call of setCurrentIndex changes it
// at once, so calling code cannot count on the text having been accepted.
TEST_F(PageControlV, ChangeByCodeIsNotGuarded) {
  Type(QStringLiteral("x"));
  Pages->setCurrentIndex(1);
  Settle();
  EXPECT_EQ(Pages->currentIndex(), 1);
}

} // namespace
