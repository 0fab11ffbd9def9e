/*
 * Exercises PriradObrazky, which fetches an offer's photos and puts them into the frames of a
 * TPopis. A local HTTP server supplies the pictures, and a TZdrojFotografii of replaceable
 * callbacks decides how a photo is looked up in a cache, downloaded, stored and paused for. Each
 * test scripts the user's answers first, starts the run, and then compares the returned count, the
 * recorded requests, the pauses and the frames. A finished run leaves one empty frame behind the
 * filled ones, so the expected frame counts are one higher than the photo counts.
 */
#include "online/unDataModuleOnline.h"
#include "online/unFotografieNabidky.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tools/uNastroje.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uNahledFoto.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Encodes a single-colour picture in memory and returns the file bytes. The tests tell photos
// apart by their size, so callers vary the width. The result of save is not checked: a format Qt
// cannot write would come back as an empty array, not as an error.
QByteArray Picture(int Width, int Height, const char *Format, QRgb Colour = qRgb(200, 120, 40)) {
  QImage image(Width, Height, QImage::Format_RGB32);
  image.fill(Colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, Format);
  return bytes;
}

// Qt reads GIF but cannot write it: a 1 x 1 picture as portals serve them.
const QByteArray kGif =
    QByteArray::fromHex("47494638396101000100800000ffffff00000021f90401000000002c00000000010001000002024401003b");

// Photos served by path; any other path is 404.
struct TPortalFotografii {
  // Keyed by the request path with its leading slash. The handler looks here at each request, so a
  // test may add pictures after the portal is built.
  QMap<QByteArray, QByteArray> Soubory;
  TTestServer Server;
  TDM Dm;
  TPortalFotografii() {
    // The handler keeps a pointer to this object, so a portal must stay where it was constructed
    // and must not be copied or moved.
    Server.Handler = [this](const TTestServer::TRequest &Request) {
      if (!Soubory.contains(Request.Path))
        return TTestServer::TReply{{Answer(404, "Not Found", "")}};
      return TTestServer::TReply{{Answer(200, "OK", Soubory.value(Request.Path))}};
    };
  }
  ~TPortalFotografii() { QFile::remove(ProgramFolder() + QStringLiteral("VALMIRA.INI")); }
  // Builds a source that finds nothing in the cache, so each photo goes through Dm and the local
  // server. The callbacks hold this portal's address and must not be used after it is gone. Tests
  // overwrite single callbacks in the returned value to change one step of the run.
  TZdrojFotografii Zdroj() {
    TZdrojFotografii zdroj;
    zdroj.Cache = [](const QString &, QByteArray &) { return false; };
    zdroj.Stahni = [this](const QString &AURL) { return Dm.GetBytes(AURL); };
    // Counts the pause instead of waiting, which keeps the tests quick. A test that replaces this
    // callback has to raise the counter itself.
    zdroj.Pauza = [this] { ++Pauzy; };
    return zdroj;
  }
  int Pauzy = 0;
  // Count PNG photos of growing width served; their addresses.
  QStringList Fotografie(int Count) {
    QStringList adresy;
    for (int i = 0; i < Count; ++i) {
      const QByteArray path = "/p" + QByteArray::number(i);
      // The index goes into both path and width: /p0 is 40 wide, /p1 is 41, and so on.
      Soubory.insert(path, Picture(40 + i, 30, "PNG"));
      adresy << Server.Url(QString::fromLatin1(path));
    }
    return adresy;
  }
};

struct TNalez {
  QString Trida;
  QString Popis;
  QSize Velikost;
};
// The description is read from the edit control, thus as the user would see it, while class and
// picture size come from the frame's content. The empty last frame is included with an empty
// class.
QList<TNalez> Ramecky(TPopis &Popis) {
  QList<TNalez> result;
  for (TFotografie *frame : Popis.Ramecky()) {
    const TObsahFotografie photo = frame->Obsah();
    result << TNalez{photo.Trida, frame->edPopis->text(), photo.Obraz.size()};
  }
  return result;
}

TEST(OfferPhotos, AtMostThirtyTwoPhotosOfAnOfferAreFetchedAndNumbered) {
  TScriptedUserInterface ui;
  TPortalFotografii portal;
  QStringList adresy;
  // Forty addresses are offered, eight more than the run may take, and all of them are served, so
  // only the limit can stop it.
  for (int i = 1; i <= 40; ++i) {
    const QByteArray path = "/foto/" + QByteArray::number(i) + ".jpg";
    portal.Soubory.insert(path, Picture(40, 30, "JPEG"));
    adresy << portal.Server.Url(QString::fromLatin1(path));
  }
  TPopis popis;
  EXPECT_EQ(PriradObrazky(&popis, adresy, true, portal.Zdroj()), 32);
  // The count of requests shows that the last eight photos are not even downloaded, rather than
  // fetched and dropped.
  EXPECT_EQ(portal.Server.Requests.size(), 32);
  EXPECT_EQ(portal.Pauzy, 32);
  const QList<TNalez> frames = Ramecky(popis);
  // 32 filled frames and the empty one after them.
  ASSERT_EQ(frames.size(), 33);
  for (int i = 0; i < 32; ++i) {
    EXPECT_EQ(frames[i].Popis, QStringLiteral("obr. %1").arg(i + 1));
    EXPECT_EQ(frames[i].Trida, QStringLiteral("TJPEGImage"));
  }
  EXPECT_TRUE(frames.last().Trida.isEmpty()) << "the frame that takes the next photo";
  EXPECT_EQ(popis.Fotografie.size(), 33);
}

// The format comes from the bytes, never from the address: a GIF, a PNG
// without extension and a PNG named .jpg are all taken; what cannot be
// fetched or decoded is skipped and the run goes on to the last photo.
TEST(OfferPhotos, FormatIsDecidedByContentAndBadPhotosAreSkipped) {
  TScriptedUserInterface ui;
  TPortalFotografii portal;
  // The pictures that are expected to be taken have different widths (1, 31, 32, 33 and 34), so a
  // photo that landed in the wrong frame is noticed. A GIF is expected to be held as TPngImage,
  // while a BMP stays TBitmap.
  struct Case {
    const char *path;
    QByteArray bytes;  // empty: not served
    const char *trida; // nullptr: skipped
  } cases[] = {
      {"/a.gif", kGif, "TPngImage"},
      {"/b", Picture(31, 20, "PNG"), "TPngImage"},
      {"/c.jpg", "this is no picture at all", nullptr},
      {"/d.jpg", Picture(32, 20, "PNG"), "TPngImage"},
      {"/e.jpg", {}, nullptr},
      {"/f.JPG", Picture(33, 20, "JPEG"), "TJPEGImage"},
      {"/g.bmp", Picture(34, 20, "BMP"), "TBitmap"},
  };
  QStringList adresy;
  QList<const Case *> prijate;
  for (const Case &c : cases) {
    // An entry without bytes is not registered, so its address answers 404 while still being part
    // of the run.
    if (!c.bytes.isEmpty())
      portal.Soubory.insert(c.path, c.bytes);
    adresy << portal.Server.Url(QString::fromLatin1(c.path));
    if (c.trida)
      prijate << &c;
  }
  TPopis popis;
  // Five of the seven addresses count. Skipped ones leave no gap in the numbering: /d.jpg is the
  // fourth address but the third photo taken, so it becomes "obr. 3".
  EXPECT_EQ(PriradObrazky(&popis, adresy, true, portal.Zdroj()), prijate.size());
  const QList<TNalez> frames = Ramecky(popis);
  ASSERT_EQ(frames.size(), prijate.size() + 1);
  for (qsizetype i = 0; i < prijate.size(); ++i) {
    SCOPED_TRACE(prijate[i]->path);
    EXPECT_EQ(frames[i].Trida, QString::fromLatin1(prijate[i]->trida));
    // The expected width is decoded from the same bytes that were served, so the table needs no
    // column for it.
    EXPECT_EQ(frames[i].Velikost.width(), QImage::fromData(prijate[i]->bytes).width());
    EXPECT_EQ(frames[i].Popis, QStringLiteral("obr. %1").arg(i + 1));
  }
}

TEST(OfferPhotos, AddingKeepsFilledFramesAndNumbersOnWithoutAsking) {
  TScriptedUserInterface ui;
  TPortalFotografii portal;
  portal.Soubory.insert("/x.png", Picture(40, 30, "PNG"));
  portal.Soubory.insert("/y.png", Picture(40, 30, "PNG", qRgb(1, 2, 3)));
  TPopis popis;
  TSeznamFotografii stare;
  for (int i = 0; i < 3; ++i) {
    TObsahFotografie photo;
    SetPhotoPicture(photo, Picture(20 + i, 20, "PNG"));
    photo.Popis = QStringLiteral("staré %1").arg(i);
    stare << photo;
  }
  // The list ends with an empty photo, as it does after a finished run. The first new photo must
  // go into that frame, not behind it.
  stare << TObsahFotografie();
  popis.Fotografie = stare;
  // The frames are built from the list here, before the run, because the run is expected to
  // continue from what is displayed.
  popis.ZobrazFotografie();
  PriradObrazky(&popis, {portal.Server.Url("/x.png"), portal.Server.Url("/y.png")}, true, portal.Zdroj());
  EXPECT_TRUE(ui.Shown.isEmpty());
  const QList<TNalez> frames = Ramecky(popis);
  // Three old photos, two new ones and the empty frame. Numbering goes by position, so the first
  // new photo is "obr. 4", and the old descriptions keep their text.
  ASSERT_EQ(frames.size(), 6);
  EXPECT_EQ(frames[0].Popis, QStringLiteral("staré 0"));
  EXPECT_EQ(frames[2].Popis, QStringLiteral("staré 2"));
  EXPECT_EQ(frames[3].Popis, QStringLiteral("obr. 4"));
  EXPECT_EQ(frames[4].Popis, QStringLiteral("obr. 5"));
  EXPECT_TRUE(frames[5].Trida.isEmpty());
}

// A new offer replaces the photos and asks for each one: No skips it, Yes to
// all takes the rest, No to all ends the run keeping what was taken.
TEST(OfferPhotos, ReplacingAsksPerPhoto) {
  // One run over four photos per row. In the second row the first photo is refused and the answer
  // to the second covers the third and fourth too: three added after two questions. In the third
  // row the first is kept and the second answer ends the run: one added, two questions.
  struct Case {
    std::initializer_list<int> answers;
    int added;
    int questions;
  } cases[] = {
      {{mrYes, mrNo, mrYes, mrNo}, 2, 4},
      {{mrNo, mrYesToAll}, 3, 2},
      {{mrYes, mrNoToAll}, 1, 2},
  };
  for (const Case &c : cases) {
    TScriptedUserInterface ui;
    ui.Answer(c.answers);
    TPortalFotografii portal;
    const QStringList adresy = portal.Fotografie(4);
    TPopis popis;
    // The list holds a single earlier photo, which must be gone after the run since the third
    // argument is false.
    TSeznamFotografii stare(1);
    SetPhotoPicture(stare[0], Picture(10, 10, "PNG"));
    popis.Fotografie = stare;
    popis.ZobrazFotografie();
    EXPECT_EQ(PriradObrazky(&popis, adresy, false, portal.Zdroj()), c.added);
    EXPECT_EQ(ui.Shown.size(), c.questions);
    // The displayed text contains no-break spaces, so they are turned into plain ones before
    // comparing. Converting to std::string makes a mismatch readable in the test output.
    for (const auto &shown : ui.Shown)
      EXPECT_EQ(QString(shown.Text).replace(QChar(0xA0), u' ').toStdString(),
                "\rChcete tuto fotografii použít v ocenění ?");
    const QList<TNalez> frames = Ramecky(popis);
    ASSERT_EQ(frames.size(), c.added + 1) << "the earlier photo went";
    for (int i = 0; i < c.added; ++i)
      EXPECT_EQ(frames[i].Popis, QStringLiteral("obr. %1").arg(i + 1));
  }
}

// Yes to all in the reduction question reduces the later photos unasked.
TEST(OfferPhotos, LargePhotosAreReducedOnRequest) {
  TScriptedUserInterface ui;
  // Only one answer is scripted although two photos are too large, so a second question would show
  // up in the count below.
  ui.Answer({mrYesToAll});
  TPortalFotografii portal;
  portal.Soubory.insert("/velka1.jpg", Picture(3000, 2000, "JPEG"));
  portal.Soubory.insert("/stredni.jpg", Picture(1024, 800, "JPEG"));
  portal.Soubory.insert("/velka2.jpg", Picture(2000, 3000, "JPEG"));
  TPopis popis;
  PriradObrazky(&popis,
                {portal.Server.Url("/velka1.jpg"), portal.Server.Url("/stredni.jpg"), portal.Server.Url("/velka2.jpg")},
                true, portal.Zdroj());
  EXPECT_EQ(ui.Shown.size(), 1);
  const QList<TNalez> frames = Ramecky(popis);
  ASSERT_EQ(frames.size(), 4);
  // The longer side is brought to 1024 and the other follows in proportion: 2000 * 1024 / 3000 =
  // 682.67, rounded to 683. The portrait photo gives the same numbers swapped. The middle photo's
  // longer side is already exactly 1024, so it stays as it is.
  EXPECT_EQ(frames[0].Velikost, QSize(1024, 683));
  EXPECT_EQ(frames[1].Velikost, QSize(1024, 800));
  EXPECT_EQ(frames[2].Velikost, QSize(683, 1024));
}

// A cached copy is used without a download or a pause.
TEST(OfferPhotos, CachedPhotoIsNotDownloaded) {
  TScriptedUserInterface ui;
  TPortalFotografii portal;
  TZdrojFotografii zdroj = portal.Zdroj();
  // A hit means filling Data and returning true. Only the address ending in /v-cache is a hit, and
  // the server does not know that path, so a download of it would fail.
  zdroj.Cache = [](const QString &AURL, QByteArray &Data) {
    if (!AURL.endsWith(QLatin1String("/v-cache")))
      return false;
    Data = Picture(50, 40, "PNG");
    return true;
  };
  portal.Soubory.insert("/jinde", Picture(60, 40, "PNG"));
  TPopis popis;
  EXPECT_EQ(PriradObrazky(&popis, {portal.Server.Url("/v-cache"), portal.Server.Url("/jinde")}, true, zdroj), 2);
  ASSERT_EQ(portal.Server.Requests.size(), 1);
  EXPECT_EQ(portal.Server.Requests[0].Path, "/jinde");
  EXPECT_EQ(portal.Pauzy, 1);
  EXPECT_EQ(Ramecky(popis)[0].Velikost, QSize(50, 40));
}

// A downloaded photo is kept, so the next run takes it from the cache.
TEST(OfferPhotos, ADownloadedPhotoIsTakenFromTheCacheNextTime) {
  TScriptedUserInterface ui;
  QTemporaryDir slozka;
  // The subfolder is not created here, so the first lookup meets a folder that does not exist and
  // storing has to cope with that as well.
  const QString cache = slozka.filePath(QStringLiteral("cache"));
  TPortalFotografii portal;
  portal.Soubory.insert("/a", Picture(70, 40, "PNG"));
  TZdrojFotografii zdroj = portal.Zdroj();
  zdroj.Cache = [&](const QString &AURL, QByteArray &Data) { return NajdiFotoVeSlozce(cache, AURL, Data); };
  zdroj.DoCache = [&](const QString &AURL, const QByteArray &Data) {
    UlozDoCache(cache, AURL, Data, QDateTime::currentDateTimeUtc());
  };
  // Both passes share the portal and the source but start with a fresh TPopis, so only the cache
  // folder can carry the photo over. One request and one pause in total prove that the second pass
  // did not download.
  for (int beh = 0; beh < 2; ++beh) {
    TPopis popis;
    ASSERT_EQ(PriradObrazky(&popis, {portal.Server.Url("/a")}, true, zdroj), 1);
    EXPECT_EQ(Ramecky(popis)[0].Velikost, QSize(70, 40));
  }
  EXPECT_EQ(portal.Server.Requests.size(), 1);
  EXPECT_EQ(portal.Pauzy, 1);
}

// Fetching photos leaves the program's number format and the process
// locale as they were.
TEST(OfferPhotos, PhotoRunChangesNoDecimalSeparator) {
  TScriptedUserInterface ui;
  // A default-constructed QLocale takes over the default valid at this moment, so it can be put
  // back at the end. Both settings belong to the whole process and would otherwise leak into later
  // tests.
  const QLocale puvodni;
  const int volba = DecimalSeparatorChoice;
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
  DecimalSeparatorChoice = 1;
  TPortalFotografii portal;
  portal.Soubory.insert("/a.png", Picture(20, 20, "PNG"));
  TZdrojFotografii zdroj = portal.Zdroj();
  // The program's own cache lookup is used here in place of the stub, so that its code runs under
  // the changed settings too.
  zdroj.Cache = NajdiFotoVCache;
  TPopis popis;
  PriradObrazky(&popis, {portal.Server.Url("/a.png")}, true, zdroj);
  EXPECT_EQ(DecimalSeparatorChoice, 1);
  // A new QLocale is created for the check because it reflects the current default. The Czech one
  // has a decimal comma.
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
  QLocale::setDefault(puvodni);
  DecimalSeparatorChoice = volba;
}

// The user closing the preview asks the run's question: No goes on, Yes ends
// the run after the photo shown, with no further download.
TEST(OfferPhotos, ClosingThePreviewAsksAndYesEndsTheRun) {
  // The window is closed at the third pause. After No the run completes with four photos. After
  // Yes three requests have gone out, but only two photos are kept.
  const struct {
    int Answer;
    int Added;
    int Requests;
  } cases[] = {{mrNo, 4, 4}, {mrYes, 2, 3}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Answer);
    TScriptedUserInterface ui;
    ui.Answer({c.Answer});
    TPortalFotografii portal;
    const QStringList adresy = portal.Fotografie(4);
    TZdrojFotografii zdroj = portal.Zdroj();
    bool otevreny = true;
    // This replaces the counting callback, so it counts by itself. The close is posted with a zero
    // timer, so it arrives from the event loop like a user's action and not from inside the
    // callback. The fourth pause comes only after No, and there the preview's visibility is noted.
    zdroj.Pauza = [&] {
      ++portal.Pauzy;
      if (portal.Pauzy == 4)
        otevreny = AktualniNahled() && AktualniNahled()->isVisible();
      // The third photo is on the screen when the user closes the window.
      if (portal.Pauzy == 3)
        QTimer::singleShot(0, [] { AktualniNahled()->close(); });
    };
    TPopis popis;
    EXPECT_EQ(PriradObrazky(&popis, adresy, true, zdroj), c.Added);
    EXPECT_EQ(portal.Server.Requests.size(), c.Requests);
    ASSERT_EQ(ui.Shown.size(), 1);
    EXPECT_EQ(QString(ui.Shown[0].Text).replace(QChar(0xA0), u' ').toStdString(),
              "\rOpravdu chcete ukončit ukládání fotografií ?");
    EXPECT_EQ(ui.Shown[0].Buttons, MsgButtons({mbYes, mbNo}));
    EXPECT_EQ(ui.Shown[0].DefaultButton, int(mbNo));
    // After Yes the fourth pause is not reached, and the flag would still hold its initial true.
    if (c.Answer == mrNo) {
      EXPECT_TRUE(otevreny) << "No keeps the preview open";
    }
    const QList<TNalez> frames = Ramecky(popis);
    ASSERT_EQ(frames.size(), c.Added + 1);
    EXPECT_EQ(frames[c.Added - 1].Popis, QStringLiteral("obr. %1").arg(c.Added));
    // Objects released with deleteLater go away only when such events are delivered. No event loop
    // is running at this point, so the test delivers them itself before looking at the preview
    // pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(AktualniNahled(), nullptr);
  }
}

// While photos come the other windows take no click and the run's preview
// shows each photo; afterwards the windows work again, also when the run
// ends with an error.
TEST(OfferPhotos, RunHoldsTheOtherWindowsOnlyWhileItLasts) {
  for (const bool chyba : {false, true}) {
    SCOPED_TRACE(chyba);
    TScriptedUserInterface ui;
    QWidget okno;
    QPushButton *tlacitko = new QPushButton(QStringLiteral("Klik"), &okno);
    int kliky = 0;
    QObject::connect(tlacitko, &QPushButton::clicked, [&] { ++kliky; });
    okno.show();
    // The clicks go to the native window, which has to be on the screen before it can receive
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    const auto klikni = [&] {
      // The click is sent to the window handle, not to the button. This way it passes through Qt's
      // check for modal windows; sent to the widget directly, it would reach the button even while
      // the window is blocked.
      QTest::mouseClick(okno.windowHandle(), Qt::LeftButton, {}, tlacitko->geometry().center());
      QApplication::processEvents();
    };
    TPortalFotografii portal;
    portal.Soubory.insert("/a.png", Picture(50, 20, "PNG"));
    portal.Soubory.insert("/b.png", Picture(60, 40, "PNG"));
    TZdrojFotografii zdroj = portal.Zdroj();
    QString titulek;
    // Starts at -1, so a callback that never ran is not mistaken for zero clicks.
    int klikyBehem = -1;
    // The lookup serves as a way into the middle of the run: when /b.png is asked for, the first
    // photo has been processed and the preview shows it. Returning false lets the download follow
    // as usual.
    zdroj.Cache = [&](const QString &AURL, QByteArray &) {
      if (AURL.endsWith(QLatin1String("/b.png"))) {
        titulek = AktualniNahled() ? AktualniNahled()->windowTitle() : QString();
        klikni();
        klikyBehem = kliky;
        if (chyba)
          throw EInOutError(QStringLiteral("Mezipaměť nelze číst."));
      }
      return false;
    };
    TPopis popis;
    const QStringList adresy = {portal.Server.Url("/a.png"), portal.Server.Url("/b.png")};
    if (chyba) {
      EXPECT_THROW(PriradObrazky(&popis, adresy, true, zdroj), EInOutError);
    } else {
      EXPECT_EQ(PriradObrazky(&popis, adresy, true, zdroj), 2);
    }
    EXPECT_EQ(titulek, QStringLiteral("110 x 45")) << "the first photo, 50 x 20, in the preview";
    EXPECT_EQ(klikyBehem, 0);
    EXPECT_EQ(AktualniNahled(), nullptr);
    // The count ends at exactly one, so the click made during the run was dropped and not merely
    // held back until the windows were released.
    klikni();
    EXPECT_EQ(kliky, 1);
  }
}

} // namespace
