/*
 * Checks how a description (TPopis) holds photos in frames (TFotografie), and how the preview
 * window, the reduction of large photos and the run over several files work with them. Pictures
 * are generated in memory, go in directly or through temporary files, and are then compared with
 * the frames, the stored list and the saved bytes. File choice, map drawing and similar steps are
 * global hooks, so a test that replaces one has to put it back for the tests after it. Scripted
 * answers must be queued before the action that asks. A closed preview is freed by a deferred
 * delete, which the tests have to deliver themselves.
 */
#include "storage/engine/unErrors.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestChecks.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uNahledFoto.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Encodes a picture of one colour in memory, so the tests need no image files. The format is a Qt
// writer name such as "PNG", "JPEG" or "BMP".
QByteArray Picture(int width, int height, const char *format, QColor colour = Qt::darkGreen) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// Sets the picture and the caption but leaves the size at its default, which a frame shows as 197
// pixels wide.
TObsahFotografie Photo(const QByteArray &bytes, const QString &caption = QString()) {
  TObsahFotografie photo;
  EXPECT_TRUE(SetPhotoPicture(photo, bytes));
  photo.Popis = caption;
  return photo;
}

class PhotoFrames : public ::testing::Test {
protected:
  void SetUp() override {
    Popis = std::make_unique<TPopis>();
    Popis->resize(700, 500);
    // Tab 1 holds the photos, and its title carries their number. The window is shown and its
    // events processed so that the layout is real before a test measures it.
    Popis->tcPopis->setCurrentIndex(1);
    Popis->show();
    QApplication::processEvents();
    // The hook is static and outlives the fixture, so TearDown has to put this value back.
    FSoubory = TFotografie::VyberSoubory;
  }
  void TearDown() override {
    TFotografie::VyberSoubory = FSoubory;
    // The description goes here, while the scripted interface and the temporary folder still
    // exist.
    Popis.reset();
  }
  // The next file choice answers these files.
  void Choose(const QStringList &files) {
    // The list is captured by value and answers until the next Choose. An empty list plays a
    // cancelled dialog.
    TFotografie::VyberSoubory = [files](QWidget *, const QString &, bool multi) {
      // A caller that asks for one file must not be given several.
      EXPECT_TRUE(multi || files.size() <= 1);
      return files;
    };
  }
  // The file is closed when f goes out of scope, so its bytes are on disk by the time a test uses
  // the returned path.
  QString File(const QString &name, const QByteArray &bytes) {
    const QString path = Dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // The frames' pictures as their captions, "-" for an empty frame.
  QStringList Captions() const {
    // Reads what the frames show rather than the stored list, so a frame that was not refreshed is
    // noticed.
    QStringList list;
    for (const TFotografie *f : Popis->Ramecky())
      list << (f->MaObraz() ? f->edPopis->text() : QStringLiteral("-"));
    return list;
  }
  // Replaces the whole list and rebuilds the frames from it. An empty frame follows the photos:
  // captions a and b are shown as "a", "b", "-".
  void Fill(const QStringList &captions) {
    TSeznamFotografii photos;
    for (const QString &c : captions)
      photos << Photo(Picture(40, 30, "PNG"), c);
    Popis->Fotografie = photos;
    Popis->ZobrazFotografie();
  }

  TScriptedUserInterface UI;
  QTemporaryDir Dir;
  std::unique_ptr<TPopis> Popis;

private:
  std::function<QStringList(QWidget *, const QString &, bool)> FSoubory;
};

// The size labels are smaller than the font around them, set in points or,
// as the item windows set it, in pixels.
TEST(PhotoFrame, SizeLabelsAreSmallerThanTheFontAroundInPointsOrPixels) {
  QFont points = QApplication::font();
  points.setPointSizeF(10);
  QFont pixels(QStringLiteral("Tahoma"));
  pixels.setPixelSize(11);
  const struct {
    QFont Font;
    qreal Points;
    // Qt answers -1 for the unit in which a font was not set, so the expected -1 proves that the
    // label keeps the unit of its surroundings. 10 points become 8.5, and 11 pixels become 9.
    int Pixels;
  } cases[] = {{points, 8.5, -1}, {pixels, -1, 9}};
  for (const auto &c : cases) {
    QWidget window;
    window.setFont(c.Font);
    // The frame is made after the window has its font, since it takes the label size from there.
    TFotografie frame(&window);
    EXPECT_EQ(frame.la11->font().pointSizeF(), c.Points);
    EXPECT_EQ(frame.la11->font().pixelSize(), c.Pixels);
  }
}

// The tags do not follow the width: 0 is the full width, 3 two thirds, 1 a half and 2 a third. The
// stored size is the tag plus one, so tag 2 is kept as 3.
TEST(PhotoFrame, SizeChoiceSetsWidthHeightAndLabel) {
  const struct {
    int Tag;
    int Width;
    const char *La13;
  } cases[] = {
      {0, 600, "1/3 šířky strany"}, {3, 399, "1/3 šířky strany"}, {1, 297, "1/3 šířky strany"}, {2, 197, "1/3"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Tag);
    TFotografie frame;
    int radio = 0, state = 0;
    QObject::connect(&frame, &TFotografie::OnRadioClick, [&] { ++radio; });
    QObject::connect(&frame, &TFotografie::OnChangeState, [&] { ++state; });
    frame.NastavVelikost(c.Tag);
    EXPECT_EQ(frame.width(), c.Width);
    // Without a picture the height is 160 whatever the width.
    EXPECT_EQ(frame.height(), 160);
    EXPECT_EQ(frame.la13->text(), QString::fromUtf8(c.La13));
    EXPECT_EQ(radio, 1);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(frame.Obsah().Velikost, c.Tag + 1);
    // A picture 400 x 300: its proportions plus 60 pixels.
    frame.NastavObraz(Photo(Picture(400, 300, "PNG")));
    frame.NewHeight();
    // The division is in whole numbers: at width 297 it is 297 * 300 / 400 = 222, and with the 60
    // added the frame is 282 high.
    EXPECT_EQ(frame.height(), int(c.Width * 300 / 400 + 60));
    // While frames swap their contents nothing is raised.
    frame.PresunRamecku = true;
    // The count stays at 1 from the first call, which shows that the flag held the signal back.
    frame.NastavVelikost(c.Tag);
    EXPECT_EQ(radio, 1);
  }
  TFotografie cover;
  cover.Pomer4ku3 = true;
  cover.NastavVelikost(3);
  // An empty frame with the 4:3 option takes its height from the ratio instead of the usual 160:
  // 399 * 3 / 4 gives 299, plus 60 is 359.
  EXPECT_EQ(cover.height(), 359);
}

TEST_F(PhotoFrames, NewDescriptionHasOneEmptyFrameAndCountsNoPhoto) {
  ASSERT_EQ(Popis->Ramecky().size(), 1);
  EXPECT_FALSE(Popis->Ramecky()[0]->MaObraz());
  EXPECT_EQ(Popis->AktivniRamecek(), Popis->Ramecky()[0]);
  EXPECT_EQ(Popis->tcPopis->tabText(1), QStringLiteral("Fotografie (0)"));
  // The empty frame has an entry of its own in the list, so the list is one longer than the number
  // in the tab title.
  EXPECT_EQ(Popis->Fotografie.size(), 1);
}

// A frame needs its own width and 5 pixels before it, and a row may reach 610. Three thirds end at
// 3 * (5 + 197) = 606 and fit; two halves and a third would end at 604 + 5 + 197 = 806, so the
// third moves down.
TEST_F(PhotoFrames, FramesLieInRowsOfAboutSixHundredPixelsAlignedAtTheBottom) {
  // Size tags per frame; the expected row of each frame.
  const struct {
    QList<int> Tags;
    QList<int> Rows;
  } cases[] = {
      {{1, 1}, {0, 0}},             // 5 + 297 + 5 + 297 = 604
      {{2, 2, 2}, {0, 0, 0}},       // three thirds
      {{3, 2}, {0, 0}},             // two thirds and a third
      {{0, 2}, {0, 1}},             // a full-width frame stands alone
      {{1, 1, 2}, {0, 0, 1}},       // past 610 starts a new row
      {{2, 0, 2, 2}, {0, 1, 2, 2}}, //
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Tags.size());
    TSeznamFotografii photos;
    for (int i = 0; i < c.Tags.size(); ++i) {
      // Heights differ: 40 x (20 + 10 i).
      TObsahFotografie photo = Photo(Picture(40, 20 + 10 * i, "PNG"), QString::number(i));
      photo.Velikost = c.Tags[i] + 1;
      photos << photo;
    }
    Popis->Fotografie = photos;
    Popis->ZobrazFotografie();
    const QList<TFotografie *> frames = Popis->Ramecky();
    ASSERT_EQ(frames.size(), c.Tags.size() + 1); // and the empty one
    // Both maps are keyed by row. Despite its name, lefts keeps the right edge of the last frame
    // seen, from which the next one must start 5 pixels further on.
    QMap<int, int> bottoms, lefts;
    int lastRow = -1, lastTop = -1;
    for (int i = 0; i < c.Tags.size(); ++i) {
      const TFotografie *f = frames[i];
      const int row = c.Rows[i];
      if (row != lastRow) {
        EXPECT_EQ(f->x(), 5) << i;
        // A new row has to start below the top of the frame before it; comparing tops is enough,
        // as the bottoms are checked within the row.
        EXPECT_GT(f->y(), lastTop) << i;
        lastRow = row;
      } else {
        EXPECT_EQ(f->x(), lefts[row] + 5) << i;
      }
      lefts[row] = f->x() + f->width();
      if (bottoms.contains(row)) {
        // The frames of a row differ in height because their pictures do, so equal bottoms mean
        // that their tops differ.
        EXPECT_EQ(f->y() + f->height(), bottoms[row]) << i;
      }
      bottoms[row] = f->y() + f->height();
      lastTop = f->y();
      EXPECT_LE(f->x() + f->width(), 610);
    }
    EXPECT_EQ(Popis->tcPopis->tabText(1), QStringLiteral("Fotografie (%1)").arg(c.Tags.size()));
  }
}

TEST_F(PhotoFrames, AddingIntoTheEmptyFrameMakesTheNextOneReplacingDoesNot) {
  const QString first = File(QStringLiteral("a.png"), Picture(80, 60, "PNG"));
  const QString second = File(QStringLiteral("b.jpg"), Picture(60, 80, "JPEG"));
  Choose({first});
  // The pointer is used again after the adding: the same frame has to take the picture and later
  // its replacement, not be rebuilt.
  TFotografie *frame = Popis->Ramecky()[0];
  Popis->Fotografie1sbPridatClick(frame, Qt::NoModifier);
  ASSERT_EQ(Popis->Ramecky().size(), 2);
  EXPECT_TRUE(frame->MaObraz());
  // The class name recorded for a photo follows the format of its bytes, so replacing PNG by JPEG
  // must change it too.
  EXPECT_EQ(Popis->Fotografie[0].Trida, QStringLiteral("TPngImage"));
  EXPECT_EQ(Popis->tcPopis->tabText(1), QStringLiteral("Fotografie (1)"));
  Choose({second});
  Popis->Fotografie1sbPridatClick(frame, Qt::NoModifier);
  ASSERT_EQ(Popis->Ramecky().size(), 2);
  EXPECT_EQ(Popis->Fotografie[0].Trida, QStringLiteral("TJPEGImage"));
  // The height follows the new picture: 197 * 80 / 60 is 262 in whole numbers, and 60 more makes
  // 322.
  EXPECT_EQ(frame->height(), int(197 * 80 / 60 + 60));
  // Cancelled: nothing changes.
  Choose({});
  Popis->Fotografie1sbPridatClick(frame, Qt::NoModifier);
  EXPECT_EQ(Popis->Ramecky().size(), 2);
  EXPECT_EQ(Popis->Fotografie[0].Trida, QStringLiteral("TJPEGImage"));
}

TEST_F(PhotoFrames, CtrlAddTakesTheClipboardPictureAndKeepsThePhotoWhenThereIsNone) {
  Fill({QStringLiteral("původní")});
  TFotografie *frame = Popis->Ramecky()[0];
  const QByteArray before = frame->Obsah().Data;
  // No picture on the clipboard: the photo stays, no frame is added.
  UI.Clipboard.insert(QStringLiteral("text/plain"), "text");
  // With Ctrl the picture comes from the clipboard and not from a file. Text alone is no picture,
  // so the click must leave the bytes in the frame as they were.
  Popis->Fotografie1sbPridatClick(frame, Qt::ControlModifier);
  EXPECT_TRUE(frame->MaObraz());
  EXPECT_EQ(frame->Obsah().Data, before);
  EXPECT_EQ(Captions(), QStringList({QStringLiteral("původní"), QStringLiteral("-")}));
  // A picture: it becomes a bitmap, into the empty frame, and the next empty frame follows.
  UI.Clipboard.insert(QStringLiteral("image/png"), Picture(50, 25, "PNG", Qt::red));
  TFotografie *empty = Popis->Ramecky()[1];
  // The text is still on the clipboard beside the picture, so this also shows that other formats
  // do not get in the way.
  Popis->Fotografie1sbPridatClick(empty, Qt::ControlModifier);
  ASSERT_TRUE(empty->MaObraz());
  EXPECT_EQ(empty->Obsah().Trida, QStringLiteral("TBitmap"));
  // "BM" opens a bitmap file: the stored data really were converted from PNG, not just given
  // another class name. The pixel below shows that the colour came through.
  EXPECT_TRUE(empty->Obsah().Data.startsWith("BM"));
  EXPECT_EQ(empty->Obsah().Obraz.pixelColor(10, 10), QColor(Qt::red));
  EXPECT_EQ(Popis->Ramecky().size(), 3);
}

TEST_F(PhotoFrames, RemovingOneLeavesItsFrameInPlaceRemovingAllLeavesOneEmptyFrame) {
  Fill({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
  ASSERT_EQ(Captions(), QStringList({"a", "b", "c", "-"}));
  // No: nothing changes.
  UI.Answer({mrNo});
  Popis->Fotografie1sbOdebratClick(Popis->Ramecky()[1], Qt::NoModifier);
  EXPECT_EQ(Captions(), QStringList({"a", "b", "c", "-"}));
  UI.Answer({mrYes});
  TFotografie *middle = Popis->Ramecky()[1];
  Popis->Fotografie1sbOdebratClick(middle, Qt::NoModifier);
  // The emptied frame stays between its neighbours, and the empty one at the end goes, so there is
  // still just one to add into.
  EXPECT_EQ(Captions(), QStringList({"a", "-", "c"}));
  EXPECT_EQ(Popis->Ramecky()[1], middle);
  EXPECT_TRUE(UI.Shown.last().Text.contains(QStringLiteral("vybranou fotografii")));
  EXPECT_EQ(Popis->tcPopis->tabText(1), QStringLiteral("Fotografie (2)"));
  // With Shift: all of them.
  UI.Answer({mrYes});
  // Shift widens the removal to all photos, whichever frame was clicked.
  Popis->Fotografie1sbOdebratClick(Popis->Ramecky()[0], Qt::ShiftModifier);
  EXPECT_TRUE(UI.Shown.last().Text.contains(QStringLiteral("všechny fotografie")));
  EXPECT_EQ(Captions(), QStringList({"-"}));
  EXPECT_EQ(Popis->Fotografie.size(), 1);
  EXPECT_FALSE(Popis->Fotografie[0].MaObraz());
}

TEST_F(PhotoFrames, ANoAfterRemovingAllKeepsThePhotosMovedInFront) {
  Fill({QStringLiteral("a")});
  UI.Answer({mrYes});
  TFotografie *first = Popis->Ramecky()[0];
  Popis->Fotografie1sbOdebratClick(first, Qt::ShiftModifier);
  // The frame still carries this mark after the removal. The rest of the test checks that it does
  // not act again by itself.
  ASSERT_TRUE(first->OdebratVse);
  // Photos come back, and the first frame is emptied by moving its photo on.
  first->NastavObraz(Photo(Picture(40, 30, "PNG"), QStringLiteral("x")));
  // The photo needs a frame behind it to move to, as removing all left only this one.
  Popis->NovyRamecek();
  Popis->SetAktivniRamecek(first);
  Popis->tbPosunVpredClick();
  ASSERT_FALSE(first->MaObraz());
  UI.Answer({mrNo});
  Popis->Fotografie1sbOdebratClick(first, Qt::NoModifier);
  // The clicked frame is empty but still marked, and the answer is No, so the photo that moved to
  // another frame has to survive.
  EXPECT_TRUE(Captions().contains(QStringLiteral("x")));
}

TEST_F(PhotoFrames, MovingSwapsContentsAndKeepsThePhotoSelected) {
  Fill({QStringLiteral("a"), QStringLiteral("b")});
  // The photos get different sizes so that the swap can be followed by width as well as by
  // caption.
  Popis->Fotografie[0].Velikost = vfCelaSirka;
  Popis->ZobrazFotografie();
  QList<TFotografie *> frames = Popis->Ramecky();
  Popis->SetAktivniRamecek(frames[0]);
  EXPECT_FALSE(Popis->tbPosunVzad->isEnabled());
  EXPECT_TRUE(Popis->tbPosunVpred->isEnabled());
  // Calling the method directly goes past the disabled button, so the method itself must hold the
  // limit.
  Popis->tbPosunVzadClick(); // the first cannot go back
  EXPECT_EQ(Captions(), QStringList({"a", "b", "-"}));
  Popis->tbPosunVpredClick();
  EXPECT_EQ(Captions(), QStringList({"b", "a", "-"}));
  // The frames stay where they are and only their contents change places. The selection goes with
  // the photo to the second frame, and so does its full width of 600.
  EXPECT_EQ(Popis->AktivniRamecek(), frames[1]);
  EXPECT_EQ(frames[1]->width(), 600);
  EXPECT_EQ(frames[0]->width(), 197);
  EXPECT_EQ(Popis->Fotografie[1].Popis, QStringLiteral("a"));
  EXPECT_EQ(Popis->Fotografie[1].Velikost, vfCelaSirka);
  // The last frame is the empty one: it has no photo to save and nothing behind it to move to.
  Popis->SetAktivniRamecek(Popis->Ramecky().last());
  EXPECT_FALSE(Popis->tbPosunVpred->isEnabled());
  EXPECT_FALSE(Popis->tbUlozitFotografii->isEnabled());
}

TEST_F(PhotoFrames, CadastralMapThatCannotBeDrawnKeepsThePhoto) {
  const auto draw = KresliMapuKatastruFotografie;
  Fill({QStringLiteral("foto")});
  TFotografie *frame = Popis->Ramecky()[0];
  const TObsahFotografie before = frame->Obsah();
  Popis->SetAktivniRamecek(frame);
  // A drawing that fails after the user said Yes: picture, class and width must all stay, so
  // nothing may be overwritten before the drawing succeeds.
  KresliMapuKatastruFotografie = [](int, int, int, QImage &) { return false; };
  UI.Answer({mrYes});
  Popis->tbVlozitKUClick();
  EXPECT_EQ(UI.Shown.last().DefaultButton, int(mbYes));
  EXPECT_EQ(frame->Obsah().Trida, before.Trida);
  EXPECT_EQ(frame->Obsah().Data, before.Data);
  EXPECT_EQ(frame->width(), 197);
  // Drawn into the empty frame: a full-width bitmap and a new empty frame.
  int width = 0, height = 0;
  KresliMapuKatastruFotografie = [&](int, int w, int h, QImage &bitmap) {
    width = w;
    height = h;
    bitmap.fill(Qt::blue);
    return true;
  };
  TFotografie *empty = Popis->Ramecky()[1];
  Popis->SetAktivniRamecek(empty);
  UI.Answer({mrYes});
  Popis->tbVlozitKUClick();
  // The hook holds references to the local width and height, so it must be replaced before they go
  // out of scope.
  KresliMapuKatastruFotografie = draw;
  EXPECT_EQ(empty->Obsah().Trida, QStringLiteral("TBitmap"));
  EXPECT_EQ(empty->width(), 600);
  EXPECT_EQ(width, 586);
  // The map is asked for in the proportion 1.33 to 1: 586 / 1.33 is 440.6, cut to 440.
  EXPECT_EQ(height, int(586 / 1.33));
  EXPECT_EQ(Popis->Ramecky().size(), 3);
}

TEST_F(PhotoFrames, SeveralFilesAskEachAndAddTheConfirmedWithNumberedCaptions) {
  QStringList files;
  // The pictures are 40, 41 and 42 pixels wide, so a width tells which file a photo came from.
  for (int i = 0; i < 3; ++i)
    files << File(QStringLiteral("%1.png").arg(i), Picture(40 + i, 30, "PNG"));
  Choose(files);
  TFotografie *clicked = Popis->Ramecky()[0];
  UI.Answer({mrYes, mrNo, mrYes});
  Popis->Fotografie1sbPridatClick(clicked, Qt::NoModifier);
  QApplication::processEvents(); // the clicked empty frame goes afterwards
  EXPECT_EQ(Captions(), QStringList({"obr. 1", "obr. 2", "-"}));
  // The second file was refused, so the third one, 42 pixels wide, takes the second place. The
  // captions number the accepted photos and leave no gap.
  EXPECT_EQ(Popis->Fotografie[1].Obraz.width(), 42);
  EXPECT_EQ(Popis->Ramecky()[0]->width(), 197);
  EXPECT_EQ(UI.Shown.size(), 3);
  EXPECT_EQ(Preview().Ramecek(), nullptr);
}

// The longer side is limited to 1024 and the other follows in proportion: 1000 x 3000 becomes 341
// x 1024, as 1000 * 1024 / 3000 is 341.3. At exactly 1024 nothing is asked or changed.
TEST(PhotoSize, LargePhotosAreReducedOnlyWhenTheUserAgrees) {
  TScriptedUserInterface ui;
  const struct {
    int Width, Height;
    bool Bulk, Auto;
    int Answer;
    QSize Result;
    bool AutoAfter;
    int Questions;
  } cases[] = {
      {1024, 700, false, false, mrYes, {1024, 700}, false, 0},
      {2048, 1000, false, false, mrNo, {2048, 1000}, false, 1},
      {2048, 1000, false, false, mrYes, {1024, 500}, false, 1},
      {1000, 3000, true, false, mrYesToAll, {341, 1024}, true, 1},
      {3000, 1000, true, true, mrNo, {1024, 341}, true, 0},
      {3000, 2000, false, true, mrNo, {1024, 683}, true, 0},
      // Halves go to the even neighbour: 512.5 to 512, 513.5 to 514.
      {2048, 1025, false, true, mrNo, {1024, 512}, true, 0},
      {1027, 2048, false, true, mrNo, {514, 1024}, true, 0},
  };
  for (const auto &c : cases) {
    TObsahFotografie photo = Photo(Picture(c.Width, c.Height, "JPEG"));
    // The interface is shared by the cases, so questions are counted from here.
    const qsizetype shown = ui.Shown.size();
    if (c.Questions)
      ui.Answer({c.Answer});
    // Passed by reference: an answer of Yes to all switches it on, and the photos after it are
    // then reduced without a question.
    bool automatic = c.Auto;
    OptimalizujFoto(photo, c.Bulk, automatic);
    EXPECT_EQ(photo.Obraz.size(), c.Result);
    EXPECT_EQ(automatic, c.AutoAfter);
    EXPECT_EQ(ui.Shown.size() - shown, c.Questions);
    if (c.Result.width() != c.Width) {
      // A reduced photo no longer has its original bytes and is kept as a bitmap.
      EXPECT_EQ(photo.Trida, QStringLiteral("TBitmap"));
    }
    if (c.Questions) {
      // Yes to all is offered only when several photos are being added.
      EXPECT_EQ((ui.Shown.last().Buttons & MsgButtons({mbYesToAll})) != 0, c.Bulk);
    }
  }
}

TEST_F(PhotoFrames, SavedPhotoIsTheFileAsStored) {
  const QByteArray jpeg = Picture(30, 20, "JPEG");
  Popis->Fotografie = {Photo(jpeg)};
  Popis->ZobrazFotografie();
  Popis->SetAktivniRamecek(Popis->Ramecky()[0]);
  EXPECT_TRUE(Popis->tbUlozitFotografii->isEnabled());
  const auto dialog = TPopis::VyberSouborFoto;
  QString filter, extension;
  const QString path = Dir.filePath(QStringLiteral("uloz.jpg"));
  TPopis::VyberSouborFoto = [&](QWidget *, const QString &f, const QString &e) {
    filter = f;
    extension = e;
    return path;
  };
  Popis->UlozFotografii();
  TPopis::VyberSouborFoto = dialog;
  EXPECT_EQ(extension, QStringLiteral("jpg"));
  EXPECT_EQ(filter, QStringLiteral("soubory JPG (*.jpg)|*.jpg"));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Comparing bytes rules out a new encoding on the way, which for a JPEG would change the data
  // even at the same size.
  EXPECT_EQ(f.readAll(), jpeg);
}

TEST_F(PhotoFrames, FrameButtonFollowsTheOptionInEveryDescription) {
  const bool framed = FramePhotos;
  const bool open = DocumentOpen;
  DocumentOpen = false;
  // A second description, to show that a click in one also moves the button of the other.
  TPopis other;
  FramePhotos = false;
  // Brings the buttons in line with the option just set; the click below toggles, so it has to
  // start from a known state.
  TPopis::NastavTlacitkaRamecek();
  Popis->tbRamecek->click();
  EXPECT_TRUE(FramePhotos);
  EXPECT_TRUE(other.tbRamecek->isChecked());
  Popis->tbRamecek->click();
  EXPECT_FALSE(FramePhotos);
  EXPECT_FALSE(other.tbRamecek->isChecked());
  FramePhotos = framed;
  DocumentOpen = open;
}

TEST_F(PhotoFrames, CaptionAndSizeEditsReachTheStoredContents) {
  Fill({QStringLiteral("a")});
  TFotografie *frame = Popis->Ramecky()[0];
  // With the whole caption selected, the typed text replaces it instead of joining it.
  frame->edPopis->selectAll();
  QTest::keyClicks(frame->edPopis, QStringLiteral("Pohled"));
  frame->rb12->click();
  // Nothing is stored explicitly in between: the edits have to reach the list by themselves.
  EXPECT_EQ(Popis->Fotografie[0].Popis, QStringLiteral("Pohled"));
  EXPECT_EQ(Popis->Fotografie[0].Velikost, vfPolovina);
  EXPECT_EQ(frame->width(), 297);
}

// Qt reads GIF but cannot write it: a 1 x 1 picture.
const QByteArray kGif =
    QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

QString Caption(const QWidget &window) { return window.windowTitle(); }

// The preview goes when its window closes; a test frees what is left.
struct TNovyNahled {
  // QPointer turns null when the window deletes itself, so the destructor below then deletes a
  // null pointer, which does nothing, and a window still open is freed.
  QPointer<TPreview> Okno = new TPreview;
  ~TNovyNahled() { delete Okno.data(); }
  TPreview *operator->() const { return Okno; }
};

// Qt delivers a deferred delete only from an event loop or on request like this. Without the call
// a closed preview would still exist when a test looks.
void SmazOdlozene() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The window takes the picture's size, at least 110 x 45, and names it; the
// picture fills it, with the buttons over its corner.
TEST(PhotoPreview, WindowTakesThePicturesSizeAtLeast110By45AndNamesIt) {
  TScriptedUserInterface ui;
  TNovyNahled nahled;
  EXPECT_EQ(Caption(*nahled.Okno), QStringLiteral("Náhled"));
  const struct {
    QSize Picture;
    QSize Inner;
  } cases[] = {
      {{50, 20}, {110, 45}},  {{300, 200}, {300, 200}}, {{40, 90}, {110, 90}},
      {{200, 10}, {200, 45}}, {{110, 45}, {110, 45}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Picture.width());
    nahled->SetPhoto(Picture(c.Picture.width(), c.Picture.height(), "PNG"));
    nahled->show();
    EXPECT_EQ(nahled->size(), c.Inner);
    // The title gives the size of the window and not of the picture: a 50 x 20 picture is titled
    // "110 x 45".
    EXPECT_EQ(Caption(*nahled.Okno), QStringLiteral("%1 x %2").arg(c.Inner.width()).arg(c.Inner.height()));
    EXPECT_EQ(nahled->imPhoto->geometry(), QRect(QPoint(0, 0), c.Inner));
    // A picture smaller than the window is not stretched to fill it.
    EXPECT_EQ(nahled->imPhoto->pixmap().size(), c.Picture);
    EXPECT_FALSE(nahled->isSizeGripEnabled());
    EXPECT_EQ(nahled->minimumSize(), nahled->maximumSize()) << "a dialog border: the user does not resize it";
  }
}

TEST(PhotoPreview, WindowNeverGrowsBeyondTheScreen) {
  TScriptedUserInterface ui;
  TNovyNahled nahled;
  nahled->show();
  const QSize screen = nahled->screen()->availableGeometry().size();
  nahled->SetPhoto(Picture(screen.width() + 300, screen.height() / 2, "PNG"));
  // Only the width is over the limit here and is cut to the screen; the height keeps its own
  // value, with 45 as the least.
  EXPECT_EQ(nahled->size(), QSize(screen.width(), std::max(45, screen.height() / 2)));
  EXPECT_EQ(Caption(*nahled.Okno), QStringLiteral("%1 x %2").arg(nahled->width()).arg(nahled->height()));
  const QSize shown = nahled->imPhoto->pixmap().size();
  EXPECT_LE(shown.width(), screen.width());
  EXPECT_LE(shown.height(), screen.height());
}

// What cannot be decoded shows its error in a 160 x 130 picture that can be
// saved; a stream too short for a picture shows nothing and offers no save.
TEST(PhotoPreview, StreamsThatCannotBeDecodedShowTheErrorPicture) {
  TScriptedUserInterface ui;
  // Decoding the JPEG that has only a header makes Qt print this warning, which is expected here.
  TestChecks().AllowQtWarnings(QStringLiteral("JPEG datastream contains no image"));
  const struct {
    const char *Name;
    QByteArray Stream;
    QSize Shown; // 0 x 0: nothing shown
    bool Save;
  } cases[] = {
      {"garbage", "this is no picture at all", {160, 130}, true},
      {"jpeg header only", QByteArray::fromHex("ffd8ffe000104a464946"), {160, 130}, true},
      {"four bytes", "BM\0\0", {0, 0}, false},
      {"empty", {}, {0, 0}, false},
      {"gif", kGif, {1, 1}, true},
      {"png named nothing", Picture(30, 50, "PNG"), {30, 50}, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TNovyNahled nahled;
    // A good picture goes in first, so a stream that fails must replace it and not leave it on
    // view.
    nahled->SetPhoto(Picture(300, 200, "PNG"));
    nahled->SetPhoto(c.Stream);
    nahled->show();
    EXPECT_EQ(nahled->sbSavePicture->isVisible(), c.Save);
    EXPECT_EQ(nahled->Obraz().size(), c.Shown);
    // Each side is raised to the minimum on its own: 30 x 50 gives a window of 110 x 50, while 160
    // x 130 stays as it is.
    const QSize inner = c.Shown.isEmpty() ? QSize(110, 45) : c.Shown.expandedTo({110, 45});
    EXPECT_EQ(nahled->size(), inner);
    EXPECT_EQ(Caption(*nahled.Okno), c.Shown.isEmpty()
                                         ? QStringLiteral("Náhled")
                                         : QStringLiteral("%1 x %2").arg(inner.width()).arg(inner.height()));
  }
  // The error is written into the picture.
  TNovyNahled nahled;
  nahled->SetPhoto(QByteArray("this is no picture at all"));
  const QImage error = nahled->Obraz();
  EXPECT_EQ(error.pixel(2, 2), qRgb(255, 255, 255));
  int dark = 0;
  for (int y = 0; y < error.height(); ++y)
    for (int x = 0; x < error.width(); ++x)
      dark += qGray(error.pixel(x, y)) < 128;
  // The picture is white in the corner, so a fair number of dark pixels means that a text was
  // drawn on it.
  EXPECT_GT(dark, 30);
}

// The save button writes the shown picture in its own format; a picture of a
// class the program does not keep goes as PNG, the error picture as bitmap.
TEST(PhotoPreview, SaveButtonWritesTheShownPictureInItsOwnFormat) {
  TScriptedUserInterface ui;
  QTemporaryDir dir;
  const QByteArray jpeg = Picture(30, 20, "JPEG");
  const struct {
    const char *Name;
    QByteArray Stream;
    const char *Extension;
    QSize Saved;
    // True where the stream itself is to be written unchanged. The other two are encoded anew, so
    // only their picture size is compared.
    bool SameBytes;
  } cases[] = {
      {"jpeg", jpeg, "jpg", {30, 20}, true},
      {"bitmap", Picture(31, 20, "BMP"), "bmp", {31, 20}, true},
      {"gif", kGif, "png", {1, 1}, false},
      {"error", "this is no picture at all", "bmp", {160, 130}, false},
  };
  const auto dialog = TPopis::VyberSouborFoto;
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TNovyNahled nahled;
    nahled->SetPhoto(c.Stream);
    QString filter, extension;
    const QString path = dir.filePath(QString::fromLatin1(c.Name));
    TPopis::VyberSouborFoto = [&](QWidget *parent, const QString &f, const QString &e) {
      // The file dialog must belong to the preview and not to some other window.
      EXPECT_EQ(parent, nahled.Okno.data());
      filter = f;
      extension = e;
      return path;
    };
    nahled->sbSavePicture->click();
    const QString ext = QString::fromLatin1(c.Extension);
    EXPECT_EQ(extension, ext);
    EXPECT_EQ(filter, QStringLiteral("soubory %1 (*.%2)|*.%2").arg(ext.toUpper(), ext));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    // The file name has no extension, so Qt tells the format from the bytes.
    EXPECT_EQ(QImage::fromData(saved).size(), c.Saved);
    if (c.SameBytes) {
      EXPECT_EQ(saved, c.Stream);
    }
  }
  // No name chosen: nothing written, nothing asked.
  TPopis::VyberSouborFoto = [](QWidget *, const QString &, const QString &) { return QString(); };
  TNovyNahled nahled;
  nahled->SetPhoto(jpeg);
  nahled->sbSavePicture->click();
  TPopis::VyberSouborFoto = dialog;
  // The interface served the whole test, so this also covers the saves above.
  EXPECT_TRUE(ui.Shown.isEmpty());
}

// With the question set, closing asks it (No the default) and the window
// stays unless Yes; Esc closes like the close button. Closing frees it.
TEST(PhotoPreview, ClosingAsksTheQuestionAndStaysUnlessYes) {
  const QString question = QStringLiteral("\rOpravdu chcete ukončit ukládání fotografií ?");
  const struct {
    bool Ask;
    bool Escape;
    int Answer;
    bool Stays;
  } cases[] = {
      {true, false, mrNo, true},  {true, true, mrNo, true},   {true, false, mrYes, false},
      {true, true, mrYes, false}, {false, true, mrNo, false}, {false, false, mrNo, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Ask << c.Escape << c.Answer);
    TScriptedUserInterface ui;
    // Queued also for the cases that ask nothing; there the answer is simply left over.
    ui.Answer({c.Answer});
    TNovyNahled nahled;
    nahled->DotazNaUzavreni = c.Ask;
    nahled->TextDotazu = question;
    nahled->SetPhoto(Picture(60, 60, "PNG"));
    nahled->show();
    if (c.Escape)
      QTest::keyClick(nahled.Okno, Qt::Key_Escape);
    else
      nahled->close();
    ASSERT_EQ(ui.Shown.size(), c.Ask ? 1 : 0);
    if (c.Ask) {
      // The message is shown with no-break spaces, which are turned back into plain ones for the
      // comparison.
      EXPECT_EQ(QString(ui.Shown[0].Text).replace(QChar(0xA0), u' '), question);
      EXPECT_EQ(ui.Shown[0].Type, mtConfirmation);
      EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbYes, mbNo}));
      EXPECT_EQ(ui.Shown[0].DefaultButton, int(mbNo));
    }
    // Closing only schedules the deletion, so the pointer below would still be set without this
    // step.
    SmazOdlozene();
    EXPECT_EQ(nahled.Okno != nullptr, c.Stays);
    if (c.Stays) {
      EXPECT_TRUE(nahled->isVisible());
    }
  }
}

TEST(PhotoPreview, OneWindowWhoseGlobalReferenceGoesWithIt) {
  TScriptedUserInterface ui;
  TPreview *first = &Preview();
  EXPECT_EQ(&Preview(), first);
  EXPECT_EQ(AktualniNahled(), first);
  first->show();
  first->close();
  SmazOdlozene();
  EXPECT_EQ(AktualniNahled(), nullptr);
  // Freeing must also be possible when no preview is left.
  UvolniNahled();
  EXPECT_EQ(AktualniNahled(), nullptr);
}

// Made while the offers manager (itself above every window) is shown, the
// preview stays above too; otherwise it is an ordinary window.
TEST(PhotoPreview, AboveOtherWindowsWhileTheOffersManagerIsShown) {
  TScriptedUserInterface ui;
  const auto hook = TPreview::SpravceNabidekViditelny;
  for (const bool visible : {true, false}) {
    TPreview::SpravceNabidekViditelny = [visible] { return visible; };
    // The hook is set before the window is made, because its flags are read right after
    // construction. This preview lives on the stack and must not be closed here, since closing
    // frees it.
    TPreview nahled;
    EXPECT_EQ(nahled.windowFlags().testFlag(Qt::WindowStaysOnTopHint), visible);
  }
  // Without a hook the offers manager counts as not shown.
  TPreview::SpravceNabidekViditelny = nullptr;
  TPreview nahled;
  EXPECT_FALSE(nahled.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  TPreview::SpravceNabidekViditelny = hook;
}

// A frame of a description shows back and forward, enabled where there is a
// frame to go to; a photo without a frame shows neither.
TEST(PhotoPreview, BackAndForwardStepThroughTheDescriptionsFrames) {
  TScriptedUserInterface ui;
  TPopis popis;
  TSeznamFotografii photos;
  // The photos are 40, 50 and 60 pixels wide, so the width tells which one the preview shows.
  for (int i = 0; i < 3; ++i) {
    TObsahFotografie photo;
    SetPhotoPicture(photo, Picture(40 + 10 * i, 30, "PNG"));
    photos << photo;
  }
  popis.Fotografie = photos;
  popis.ZobrazFotografie();
  const QList<TFotografie *> frames = popis.Ramecky();
  ASSERT_GE(frames.size(), 3);
  Preview().SetPhoto(Picture(20, 20, "PNG"));
  // A null frame stands for a photo that belongs to no description.
  Preview().SlideShow(nullptr);
  EXPECT_FALSE(Preview().sbVzad->isVisible());
  EXPECT_FALSE(Preview().sbVpred->isVisible());
  frames[0]->ZobrazNahled();
  TPreview &nahled = Preview();
  EXPECT_TRUE(nahled.sbVzad->isVisible());
  EXPECT_FALSE(nahled.sbVzad->isEnabled());
  EXPECT_TRUE(nahled.sbVpred->isEnabled());
  nahled.sbVpred->click();
  // The preview takes over the next frame along with its picture, so the buttons go on from there.
  EXPECT_EQ(nahled.Ramecek(), frames[1]);
  EXPECT_EQ(nahled.Obraz().width(), 50);
  EXPECT_EQ(Caption(nahled), QStringLiteral("110 x 45"));
  nahled.sbVpred->click();
  nahled.sbVzad->click();
  EXPECT_EQ(nahled.Ramecek(), frames[1]);
  EXPECT_TRUE(nahled.sbVzad->isEnabled());
  // The preview still points to a frame of the local description, so it is freed first.
  UvolniNahled();
}

// ---------------------------------------------------------------------------
// The preview of a photo run

// A window of the program beside the run; its button counts the clicks that
// reach it through the window system, as a user's would.
struct TJineOkno {
  QWidget Okno;
  QLineEdit *Prvni = new QLineEdit(&Okno);
  QLineEdit *Druhy = new QLineEdit(&Okno);
  QPushButton *Tlacitko = new QPushButton(QStringLiteral("Klik"), &Okno);
  int Kliky = 0;
  TJineOkno() {
    auto *layout = new QVBoxLayout(&Okno);
    layout->addWidget(Prvni);
    layout->addWidget(Druhy);
    layout->addWidget(Tlacitko);
    QObject::connect(Tlacitko, &QPushButton::clicked, [this] { ++Kliky; });
    Okno.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Okno));
    Okno.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&Okno));
    // The second field gets the focus, as the first might receive it by default; only so can a
    // restored focus be told from a fresh one.
    Druhy->setFocus();
  }
  void Klikni() {
    // The click goes to the window and not straight to the button, so a modal window can block it.
    // The centre of the button is therefore converted to window coordinates.
    QTest::mouseClick(Okno.windowHandle(), Qt::LeftButton, {}, Tlacitko->mapTo(&Okno, Tlacitko->rect().center()));
    QApplication::processEvents();
  }
};

// Every question a real box owned by Vlastnik, answered Yes by a click
// through the window system; a box that takes no clicks is given up after a
// while and answers No.
class TSkutecneOtazky final : public TSilentUserInterface {
public:
  // Takes over as the user interface and remembers the one before, which the destructor puts back.
  // Objects of this kind must therefore end in reverse order of their making.
  explicit TSkutecneOtazky(QWidget *AVlastnik) : Vlastnik(AVlastnik), FPrevious(SetUserInterface(this)) {}
  ~TSkutecneOtazky() override { SetUserInterface(FPrevious); }
  int MessageBox(const QString &text, const QString &caption, TMsgDlgType, TMsgDlgButtons, int) override {
    Otazky << text;
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, Vlastnik);
    QPushButton *yes = box.addButton(QStringLiteral("Ano"), QMessageBox::YesRole);
    // Rejecting the box counts as pressing this button, so giving up ends as No.
    box.setEscapeButton(box.addButton(QStringLiteral("Ne"), QMessageBox::NoRole));
    int attempts = 0;
    QTimer timer;
    // The box blocks in exec below, and only its event loop lets this timer run. Ticks before the
    // box is visible are not counted; after 20 clicks without effect it is rejected.
    QObject::connect(&timer, &QTimer::timeout, &box, [&] {
      if (!box.isVisible())
        return;
      if (++attempts > 20) {
        box.reject();
        return;
      }
      QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, yes->mapTo(&box, yes->rect().center()));
    });
    timer.start(10);
    box.exec();
    return box.clickedButton() == yes ? mrYes : mrNo;
  }
  QWidget *Vlastnik;
  QStringList Otazky;

private:
  IUserInterface *FPrevious;
};

// While a run lasts only the preview and the run's message boxes take input,
// also a box owned by the window that was active; afterwards that window is
// active again with its focus, and takes clicks, however the run ended.
TEST(PhotoRun, OnlyThePreviewAndItsBoxesTakeInputAndTheWindowComesBack) {
  QTemporaryDir dir;
  const auto file = [&dir](const QString &name, const QByteArray &bytes) {
    QFile f(dir.filePath(name));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
  };
  const QString a = file(QStringLiteral("a.png"), Picture(40, 30, "PNG"));
  const QString b = file(QStringLiteral("b.jpg"), Picture(41, 30, "JPEG"));
  const struct {
    const char *Name;
    QStringList Files;
    bool Raises;
    QStringList Captions; // behind the empty frame of a new description
  } cases[] = {
      {"two photos", {a, b}, false, {"-", "obr. 1", "obr. 2", "-"}},
      {"a file that is missing", {a, dir.filePath(QStringLiteral("chybi.png"))}, true, {"-", "obr. 1"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TJineOkno jine;
    TPopis popis;
    TSkutecneOtazky otazky(&jine.Okno);
    // Stays -1 if the timer below never ran, so 0 proves both that the click was tried and that it
    // was blocked.
    int klikyBehem = -1;
    bool modalni = false;
    // A zero timer waits for the event loop, so this runs inside the call below, once the run
    // first handles events.
    QTimer::singleShot(0, [&] {
      modalni = QApplication::activeModalWidget() == AktualniNahled() && AktualniNahled()->isVisible();
      jine.Klikni();
      klikyBehem = jine.Kliky;
    });
    if (c.Raises) {
      // The missing file ends the run with an exception. The photo added before it stays, but no
      // new empty frame follows it.
      EXPECT_THROW(PriradFotoZeSouboru(&popis, c.Files, false), EInOutError);
    } else {
      PriradFotoZeSouboru(&popis, c.Files, false);
    }
    EXPECT_TRUE(modalni);
    EXPECT_EQ(klikyBehem, 0) << "the other window took a click during the run";
    // One question for each file that could be read: two, or one when the second is missing.
    EXPECT_EQ(otazky.Otazky.size(), 2 - int(c.Raises));
    QStringList captions;
    for (const TFotografie *frame : popis.Ramecky())
      captions << (frame->MaObraz() ? frame->edPopis->text() : QStringLiteral("-"));
    EXPECT_EQ(captions, c.Captions) << "the run's boxes answered Yes by a click";
    SmazOdlozene();
    EXPECT_EQ(AktualniNahled(), nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&jine.Okno));
    EXPECT_EQ(QApplication::activeWindow(), &jine.Okno);
    EXPECT_EQ(QApplication::focusWidget(), jine.Druhy);
    // The same click that was blocked during the run now arrives, so the count goes from 0 to 1.
    jine.Klikni();
    EXPECT_EQ(jine.Kliky, 1);
  }
}

// Pictures from files: asked for until Yes to all, No to all ends the run;
// the user closing the preview (after Yes to the question) ends it too.
TEST(PhotoRun, PicturesFromFilesAskUntilYesToAllAndStopWhenThePreviewCloses) {
  QTemporaryDir dir;
  QStringList files;
  for (int i = 0; i < 4; ++i) {
    QFile f(dir.filePath(QStringLiteral("%1.png").arg(i)));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(Picture(40 + i, 30, "PNG"));
    files << f.fileName();
  }
  const QString photo = QStringLiteral("\rChcete tuto fotografii uložit do posudku ?");
  const QString close = QStringLiteral("\rOpravdu chcete ukončit nahrávání fotografií ?");
  // In "closed, no" the first photo is accepted and the close during the second is refused. The
  // second is then asked for after all, and Yes to all takes it and the two after it: four
  // captions from three questions.
  const struct {
    const char *Name;
    std::initializer_list<int> Answers;
    int CloseAt; // the photo during which the user closes the preview; -1 never
    QStringList Questions;
    QStringList Captions; // behind the empty frame of a new description
  } cases[] = {
      {"yes to all", {mrNo, mrYesToAll}, -1, {photo, photo}, {"-", "obr. 1", "obr. 2", "obr. 3", "-"}},
      {"no to all", {mrYes, mrNoToAll}, -1, {photo, photo}, {"-", "obr. 1", "-"}},
      {"closed, yes", {mrYes, mrYes}, 1, {photo, close}, {"-", "obr. 1", "-"}},
      {"closed, no",
       {mrYes, mrNo, mrYesToAll},
       1,
       {photo, close, photo},
       {"-", "obr. 1", "obr. 2", "obr. 3", "obr. 4", "-"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TScriptedUserInterface ui;
    ui.Answer(c.Answers);
    TPopis popis;
    // The close comes while the photo is shown, before it is asked for.
    int shown = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      // The counter goes up with each tick and equals CloseAt only once, so the preview is closed
      // a single time even when the run goes on.
      if (shown++ == c.CloseAt && AktualniNahled())
        AktualniNahled()->close();
    });
    if (c.CloseAt >= 0)
      ticker.start(0);
    PriradFotoZeSouboru(&popis, files, false);
    QStringList questions;
    for (const auto &s : ui.Shown)
      questions << QString(s.Text).replace(QChar(0xA0), u' ');
    EXPECT_EQ(questions, c.Questions);
    for (const auto &s : ui.Shown) {
      EXPECT_EQ(s.Type, mtConfirmation);
      // Only the question about a photo contains this word; the one about closing offers just Yes
      // and No.
      const bool perPhoto = s.Text.contains(QStringLiteral("posudku"));
      EXPECT_EQ(s.Buttons, perPhoto ? MsgButtons({mbYes, mbNo, mbNoToAll, mbYesToAll}) : MsgButtons({mbYes, mbNo}));
    }
    QStringList captions;
    for (const TFotografie *frame : popis.Ramecky())
      captions << (frame->MaObraz() ? frame->edPopis->text() : QStringLiteral("-"));
    EXPECT_EQ(captions, c.Captions);
    SmazOdlozene();
    EXPECT_EQ(AktualniNahled(), nullptr);
  }
}

} // namespace
