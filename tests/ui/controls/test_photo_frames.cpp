#include "storage/helpers/unGlobals.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uNahledFoto.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

QByteArray Picture(int width, int height, const char *format, QColor colour = Qt::darkGreen) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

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
    Popis->tcPopis->setCurrentIndex(1);
    Popis->show();
    QApplication::processEvents();
    FSoubory = TFotografie::VyberSoubory;
  }
  void TearDown() override {
    TFotografie::VyberSoubory = FSoubory;
    Popis.reset();
  }
  // The next file choice answers these files.
  void Choose(const QStringList &files) {
    TFotografie::VyberSoubory = [files](QWidget *, const QString &, bool multi) {
      EXPECT_TRUE(multi || files.size() <= 1);
      return files;
    };
  }
  QString File(const QString &name, const QByteArray &bytes) {
    const QString path = Dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
  }
  // The frames' pictures as their captions, "-" for an empty frame.
  QStringList Captions() const {
    QStringList list;
    for (const TFotografie *f : Popis->Ramecky())
      list << (f->MaObraz() ? f->edPopis->text() : QStringLiteral("-"));
    return list;
  }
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
    int Pixels;
  } cases[] = {{points, 8.5, -1}, {pixels, -1, 9}};
  for (const auto &c : cases) {
    QWidget window;
    window.setFont(c.Font);
    TFotografie frame(&window);
    EXPECT_EQ(frame.la11->font().pointSizeF(), c.Points);
    EXPECT_EQ(frame.la11->font().pixelSize(), c.Pixels);
  }
}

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
    EXPECT_EQ(frame.height(), 160);
    EXPECT_EQ(frame.la13->text(), QString::fromUtf8(c.La13));
    EXPECT_EQ(radio, 1);
    EXPECT_EQ(state, 1);
    EXPECT_EQ(frame.Obsah().Velikost, c.Tag + 1);
    // A picture 400 x 300: its proportions plus 60 pixels.
    frame.NastavObraz(Photo(Picture(400, 300, "PNG")));
    frame.NewHeight();
    EXPECT_EQ(frame.height(), int(c.Width * 300 / 400 + 60));
    // While frames swap their contents nothing is raised.
    frame.PresunRamecku = true;
    frame.NastavVelikost(c.Tag);
    EXPECT_EQ(radio, 1);
  }
  TFotografie cover;
  cover.Pomer4ku3 = true;
  cover.NastavVelikost(3);
  EXPECT_EQ(cover.height(), 359);
}

TEST_F(PhotoFrames, NewDescriptionHasOneEmptyFrameAndCountsNoPhoto) {
  ASSERT_EQ(Popis->Ramecky().size(), 1);
  EXPECT_FALSE(Popis->Ramecky()[0]->MaObraz());
  EXPECT_EQ(Popis->AktivniRamecek(), Popis->Ramecky()[0]);
  EXPECT_EQ(Popis->tcPopis->tabText(1), QStringLiteral("Fotografie (0)"));
  EXPECT_EQ(Popis->Fotografie.size(), 1);
}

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
    QMap<int, int> bottoms, lefts;
    int lastRow = -1, lastTop = -1;
    for (int i = 0; i < c.Tags.size(); ++i) {
      const TFotografie *f = frames[i];
      const int row = c.Rows[i];
      if (row != lastRow) {
        EXPECT_EQ(f->x(), 5) << i;
        EXPECT_GT(f->y(), lastTop) << i;
        lastRow = row;
      } else {
        EXPECT_EQ(f->x(), lefts[row] + 5) << i;
      }
      lefts[row] = f->x() + f->width();
      if (bottoms.contains(row)) {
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
  TFotografie *frame = Popis->Ramecky()[0];
  Popis->Fotografie1sbPridatClick(frame, Qt::NoModifier);
  ASSERT_EQ(Popis->Ramecky().size(), 2);
  EXPECT_TRUE(frame->MaObraz());
  EXPECT_EQ(Popis->Fotografie[0].Trida, QStringLiteral("TPngImage"));
  EXPECT_EQ(Popis->tcPopis->tabText(1), QStringLiteral("Fotografie (1)"));
  Choose({second});
  Popis->Fotografie1sbPridatClick(frame, Qt::NoModifier);
  ASSERT_EQ(Popis->Ramecky().size(), 2);
  EXPECT_EQ(Popis->Fotografie[0].Trida, QStringLiteral("TJPEGImage"));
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
  Popis->Fotografie1sbPridatClick(frame, Qt::ControlModifier);
  EXPECT_TRUE(frame->MaObraz());
  EXPECT_EQ(frame->Obsah().Data, before);
  EXPECT_EQ(Captions(), QStringList({QStringLiteral("původní"), QStringLiteral("-")}));
  // A picture: it becomes a bitmap, into the empty frame, and the next empty frame follows.
  UI.Clipboard.insert(QStringLiteral("image/png"), Picture(50, 25, "PNG", Qt::red));
  TFotografie *empty = Popis->Ramecky()[1];
  Popis->Fotografie1sbPridatClick(empty, Qt::ControlModifier);
  ASSERT_TRUE(empty->MaObraz());
  EXPECT_EQ(empty->Obsah().Trida, QStringLiteral("TBitmap"));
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
  EXPECT_EQ(Captions(), QStringList({"a", "-", "c"}));
  EXPECT_EQ(Popis->Ramecky()[1], middle);
  EXPECT_TRUE(UI.Shown.last().Text.contains(QStringLiteral("vybranou fotografii")));
  EXPECT_EQ(Popis->tcPopis->tabText(1), QStringLiteral("Fotografie (2)"));
  // With Shift: all of them.
  UI.Answer({mrYes});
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
  ASSERT_TRUE(first->OdebratVse);
  // Photos come back, and the first frame is emptied by moving its photo on.
  first->NastavObraz(Photo(Picture(40, 30, "PNG"), QStringLiteral("x")));
  Popis->NovyRamecek();
  Popis->SetAktivniRamecek(first);
  Popis->tbPosunVpredClick();
  ASSERT_FALSE(first->MaObraz());
  UI.Answer({mrNo});
  Popis->Fotografie1sbOdebratClick(first, Qt::NoModifier);
  EXPECT_TRUE(Captions().contains(QStringLiteral("x")));
}

TEST_F(PhotoFrames, MovingSwapsContentsAndKeepsThePhotoSelected) {
  Fill({QStringLiteral("a"), QStringLiteral("b")});
  Popis->Fotografie[0].Velikost = vfCelaSirka;
  Popis->ZobrazFotografie();
  QList<TFotografie *> frames = Popis->Ramecky();
  Popis->SetAktivniRamecek(frames[0]);
  EXPECT_FALSE(Popis->tbPosunVzad->isEnabled());
  EXPECT_TRUE(Popis->tbPosunVpred->isEnabled());
  Popis->tbPosunVzadClick(); // the first cannot go back
  EXPECT_EQ(Captions(), QStringList({"a", "b", "-"}));
  Popis->tbPosunVpredClick();
  EXPECT_EQ(Captions(), QStringList({"b", "a", "-"}));
  EXPECT_EQ(Popis->AktivniRamecek(), frames[1]);
  EXPECT_EQ(frames[1]->width(), 600);
  EXPECT_EQ(frames[0]->width(), 197);
  EXPECT_EQ(Popis->Fotografie[1].Popis, QStringLiteral("a"));
  EXPECT_EQ(Popis->Fotografie[1].Velikost, vfCelaSirka);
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
  KresliMapuKatastruFotografie = draw;
  EXPECT_EQ(empty->Obsah().Trida, QStringLiteral("TBitmap"));
  EXPECT_EQ(empty->width(), 600);
  EXPECT_EQ(width, 586);
  EXPECT_EQ(height, int(586 / 1.33));
  EXPECT_EQ(Popis->Ramecky().size(), 3);
}

TEST_F(PhotoFrames, SeveralFilesAskEachAndAddTheConfirmedWithNumberedCaptions) {
  QStringList files;
  for (int i = 0; i < 3; ++i)
    files << File(QStringLiteral("%1.png").arg(i), Picture(40 + i, 30, "PNG"));
  Choose(files);
  TFotografie *clicked = Popis->Ramecky()[0];
  UI.Answer({mrYes, mrNo, mrYes});
  Popis->Fotografie1sbPridatClick(clicked, Qt::NoModifier);
  QApplication::processEvents(); // the clicked empty frame goes afterwards
  EXPECT_EQ(Captions(), QStringList({"obr. 1", "obr. 2", "-"}));
  EXPECT_EQ(Popis->Fotografie[1].Obraz.width(), 42);
  EXPECT_EQ(Popis->Ramecky()[0]->width(), 197);
  EXPECT_EQ(UI.Shown.size(), 3);
  EXPECT_EQ(Preview().Ramecek(), nullptr);
}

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
  };
  for (const auto &c : cases) {
    TObsahFotografie photo = Photo(Picture(c.Width, c.Height, "JPEG"));
    const qsizetype shown = ui.Shown.size();
    if (c.Questions)
      ui.Answer({c.Answer});
    bool automatic = c.Auto;
    OptimalizujFoto(photo, c.Bulk, automatic);
    EXPECT_EQ(photo.Obraz.size(), c.Result);
    EXPECT_EQ(automatic, c.AutoAfter);
    EXPECT_EQ(ui.Shown.size() - shown, c.Questions);
    if (c.Result.width() != c.Width) {
      EXPECT_EQ(photo.Trida, QStringLiteral("TBitmap"));
    }
    if (c.Questions) {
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
  EXPECT_EQ(f.readAll(), jpeg);
}

TEST_F(PhotoFrames, FrameButtonFollowsTheOptionInEveryDescription) {
  const bool framed = FramePhotos;
  const bool open = DocumentOpen;
  DocumentOpen = false;
  TPopis other;
  FramePhotos = false;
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
  frame->edPopis->selectAll();
  QTest::keyClicks(frame->edPopis, QStringLiteral("Pohled"));
  frame->rb12->click();
  EXPECT_EQ(Popis->Fotografie[0].Popis, QStringLiteral("Pohled"));
  EXPECT_EQ(Popis->Fotografie[0].Velikost, vfPolovina);
  EXPECT_EQ(frame->width(), 297);
}

} // namespace
