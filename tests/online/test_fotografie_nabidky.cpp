#include "online/unDataModule.h"
#include "online/unFotografieNabidky.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unGlobals.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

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
  QMap<QByteArray, QByteArray> Soubory;
  TTestServer Server;
  TDM Dm;
  TPortalFotografii() {
    Server.Handler = [this](const TTestServer::TRequest &Request) {
      if (!Soubory.contains(Request.Path))
        return TTestServer::TReply{{Answer(404, "Not Found", "")}};
      return TTestServer::TReply{{Answer(200, "OK", Soubory.value(Request.Path))}};
    };
  }
  ~TPortalFotografii() { QFile::remove(ProgramFolder() + QStringLiteral("VALMIRA.INI")); }
  TZdrojFotografii Zdroj() {
    TZdrojFotografii zdroj;
    zdroj.Cache = [](const QString &, QByteArray &) { return false; };
    zdroj.Stahni = [this](const QString &AURL) { return Dm.GetBytes(AURL); };
    zdroj.Pauza = [this] { ++Pauzy; };
    return zdroj;
  }
  int Pauzy = 0;
};

struct TNalez {
  QString Trida;
  QString Popis;
  QSize Velikost;
};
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
  for (int i = 1; i <= 40; ++i) {
    const QByteArray path = "/foto/" + QByteArray::number(i) + ".jpg";
    portal.Soubory.insert(path, Picture(40, 30, "JPEG"));
    adresy << portal.Server.Url(QString::fromLatin1(path));
  }
  TPopis popis;
  EXPECT_EQ(PriradObrazky(&popis, adresy, true, portal.Zdroj()), 32);
  EXPECT_EQ(portal.Server.Requests.size(), 32);
  EXPECT_EQ(portal.Pauzy, 32);
  const QList<TNalez> frames = Ramecky(popis);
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
    if (!c.bytes.isEmpty())
      portal.Soubory.insert(c.path, c.bytes);
    adresy << portal.Server.Url(QString::fromLatin1(c.path));
    if (c.trida)
      prijate << &c;
  }
  TPopis popis;
  EXPECT_EQ(PriradObrazky(&popis, adresy, true, portal.Zdroj()), prijate.size());
  const QList<TNalez> frames = Ramecky(popis);
  ASSERT_EQ(frames.size(), prijate.size() + 1);
  for (qsizetype i = 0; i < prijate.size(); ++i) {
    SCOPED_TRACE(prijate[i]->path);
    EXPECT_EQ(frames[i].Trida, QString::fromLatin1(prijate[i]->trida));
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
  stare << TObsahFotografie();
  popis.Fotografie = stare;
  popis.ZobrazFotografie();
  PriradObrazky(&popis, {portal.Server.Url("/x.png"), portal.Server.Url("/y.png")}, true, portal.Zdroj());
  EXPECT_TRUE(ui.Shown.isEmpty());
  const QList<TNalez> frames = Ramecky(popis);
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
    QStringList adresy;
    for (int i = 0; i < 4; ++i) {
      const QByteArray path = "/p" + QByteArray::number(i);
      portal.Soubory.insert(path, Picture(40 + i, 30, "PNG"));
      adresy << portal.Server.Url(QString::fromLatin1(path));
    }
    TPopis popis;
    TSeznamFotografii stare(1);
    SetPhotoPicture(stare[0], Picture(10, 10, "PNG"));
    popis.Fotografie = stare;
    popis.ZobrazFotografie();
    EXPECT_EQ(PriradObrazky(&popis, adresy, false, portal.Zdroj()), c.added);
    EXPECT_EQ(ui.Shown.size(), c.questions);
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
  EXPECT_EQ(frames[0].Velikost, QSize(1024, 683));
  EXPECT_EQ(frames[1].Velikost, QSize(1024, 800));
  EXPECT_EQ(frames[2].Velikost, QSize(683, 1024));
}

// A cached copy is used without a download or a pause.
TEST(OfferPhotos, CachedPhotoIsNotDownloaded) {
  TScriptedUserInterface ui;
  TPortalFotografii portal;
  TZdrojFotografii zdroj = portal.Zdroj();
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

// Fetching photos leaves the program's number format and the process
// locale as they were.
TEST(OfferPhotos, PhotoRunChangesNoDecimalSeparator) {
  TScriptedUserInterface ui;
  const QLocale puvodni;
  const int volba = DecimalSeparatorChoice;
  QLocale::setDefault(QLocale(QLocale::Czech, QLocale::Czechia));
  DecimalSeparatorChoice = 1;
  TPortalFotografii portal;
  portal.Soubory.insert("/a.png", Picture(20, 20, "PNG"));
  TZdrojFotografii zdroj = portal.Zdroj();
  zdroj.Cache = NajdiFotoVCache;
  TPopis popis;
  PriradObrazky(&popis, {portal.Server.Url("/a.png")}, true, zdroj);
  EXPECT_EQ(DecimalSeparatorChoice, 1);
  EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
  QLocale::setDefault(puvodni);
  DecimalSeparatorChoice = volba;
}

} // namespace
