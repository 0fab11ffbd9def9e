// Renders the photo page of a description with rows of photo frames, one
// frame alone, the preview and the comment window with its text and photo
// pages into PNG files, so their look can be checked by eye.
// Usage: valmira_photos_gallery [output folder].

#include "app/fmKomentar.h"
#include "ui/controls/frFotografie.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/gallery/uGalerie.h"
#include "ui/controls/uNahledFoto.h"
#include "ui/controls/uRichEditEx.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QPainter>
#include <QTabWidget>

namespace {

// The window is shown only for the grab and hidden again, so the same one can be saved repeatedly
// in different states.
void Save(QWidget &window, const QString &name, int zoom = 1) {
  window.show();
  QApplication::processEvents();
  QImage image = window.grab().toImage();
  // Fast transformation repeats whole pixels without smoothing, so single pixels of a small frame
  // can be judged: at zoom 2 a picture of 200 by 100 becomes 400 by 200.
  if (zoom > 1)
    image = image.scaled(image.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  ZapisObrazek(image, name);
  window.hide();
}

// A house under the sky, in the colours and proportions given.
TObsahFotografie Sample(int width, int height, QColor roof, const QString &caption, int size) {
  QImage image(width, height, QImage::Format_RGB32);
  QPainter p(&image);
  QLinearGradient sky(0, 0, 0, height);
  sky.setColorAt(0, QColor(0x5d, 0x9c, 0xe0));
  sky.setColorAt(1, QColor(0xcf, 0xe4, 0xf5));
  p.fillRect(image.rect(), sky);
  // All parts scale with the picture. At 800 by 600 the grass starts at y 375; its rectangle has
  // the full height and is cut off by the image edge.
  p.fillRect(0, height * 5 / 8, width, height, QColor(0x6a, 0x9a, 0x4a));
  // At 800 by 600 the wall covers x 200 to 600 and y 225 to 450, and the door stands on the same
  // lower edge, from y 300 to 450. The roof below overhangs the wall by 40 pixels on both sides,
  // from x 160 to 640.
  p.fillRect(width / 4, height * 3 / 8, width / 2, height * 3 / 8, QColor(0xe0, 0xd2, 0xb4));
  p.fillRect(width * 9 / 20, height / 2, width / 10, height / 4, QColor(0x70, 0x50, 0x30));
  p.setBrush(roof);
  p.setPen(Qt::NoPen);
  p.drawPolygon(QPolygon(
      {QPoint(width / 5, height * 3 / 8), QPoint(width / 2, height / 8), QPoint(width * 4 / 5, height * 3 / 8)}));
  // Painting has to be finished before the image is encoded.
  p.end();
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "JPEG");
  TObsahFotografie photo;
  SetPhotoPicture(photo, bytes);
  photo.Popis = caption;
  photo.Velikost = size;
  return photo;
}

TSeznamFotografii Samples() {
  // The order matters, as other functions pick entries by index: 0 is a landscape picture and 2
  // the upright one. The last entry has neither picture nor caption and shows how an empty frame
  // looks among filled ones. The pictures are drawn and encoded anew on each call.
  return {Sample(800, 600, QColor(0xa0, 0x40, 0x30), QStringLiteral("obr. 1 Pohled z ulice"), vfPolovina),
          Sample(800, 600, QColor(0x50, 0x50, 0x58), QStringLiteral("obr. 2 Dvorní strana"), vfPolovina),
          Sample(600, 800, QColor(0x80, 0x30, 0x20), QStringLiteral("obr. 3 Štít"), vfTretina),
          Sample(800, 500, QColor(0x30, 0x60, 0x40), QStringLiteral("obr. 4"), vfTretina),
          Sample(800, 600, QColor(0x90, 0x60, 0x20), QStringLiteral("obr. 5 Garáž"), vfTretina),
          Sample(1200, 500, QColor(0xa0, 0x40, 0x30), QStringLiteral("obr. 6 Celkový pohled"), vfDveTretiny),
          TObsahFotografie()};
}

void PhotoPage() {
  TPopis popis;
  popis.resize(660, 560);
  // Tab 1 holds the photos and tab 0 the text.
  popis.tcPopis->setCurrentIndex(1);
  popis.Fotografie = Samples();
  // Must follow the assignment of the list and precede the use of Ramecky(), whose index 1 below
  // needs at least two frames.
  popis.ZobrazFotografie();
  popis.SetAktivniRamecek(popis.Ramecky()[1]);
  popis.ArrangeFoto();
  Save(popis, QStringLiteral("photos_page"));
  // Scrolled to the end.
  popis.SetAktivniRamecek(popis.Ramecky().last());
  popis.ArrangeFoto();
  Save(popis, QStringLiteral("photos_page_scrolled"));
  popis.tcPopis->setCurrentIndex(0);
  popis.edPopis->setPlainText(QStringLiteral("Rodinný dům č.p. 125 je samostatně stojící, podsklepený, se dvěma "
                                             "nadzemními podlažími a obytným podkrovím."));
  Save(popis, QStringLiteral("photos_text_page"));
}

// Shows frames outside a page: an empty one, one with a picture and one with metafile data. The
// first two are doubled in size to make their details visible.
void SingleFrames() {
  TFotografie empty;
  Save(empty, QStringLiteral("photos_frame_empty"), 2);
  TFotografie filled;
  filled.NastavObraz(Samples()[0]);
  filled.NastavVelikost(1);
  Save(filled, QStringLiteral("photos_frame_half"), 2);
  TFotografie metafile;
  TObsahFotografie wmf;
  // The class and the bytes are set directly here, without SetPhotoPicture.
  wmf.Trida = QStringLiteral("TMetafile");
  // The literal macro takes the length from the array, so the zero bytes inside the data are kept;
  // a plain C string would end at the first of them.
  wmf.Data = QByteArrayLiteral("\x01\x00\x09\x00metafile");
  wmf.Popis = QStringLiteral("Plán");
  metafile.NastavObraz(wmf);
  metafile.NastavVelikost(2);
  Save(metafile, QStringLiteral("photos_frame_metafile"));
  TPreview preview;
  preview.SetPhoto(Samples()[2].Data);
  Save(preview, QStringLiteral("photos_preview"));
}

void CommentWindow() {
  TKomentar window;
  window.setWindowTitle(QStringLiteral("Zdůvodnění zatřídění"));
  window.edPopis->setPlainText(QStringLiteral("Stavba je zatříděna podle převažujícího účelu užívání. Obytná plocha "
                                              "přesahuje polovinu podlahové plochy objektu."));
  window.Popis1->Fotografie = {Samples()[0], Samples()[2], TObsahFotografie()};
  window.Popis1->ZobrazFotografie();
  Save(window, QStringLiteral("comment_window"));
  // Showing the window turns to the text page.
  window.show();
  // The tab has to be chosen after show, or the switch to the text page would undo it.
  window.Popis1->tcPopis->setCurrentIndex(1);
  QApplication::processEvents();
  ZapisObrazek(window.grab().toImage(), QStringLiteral("comment_window_photos"));
  window.hide();
  window.SetZalozkaFoto(false);
  // The check box gets its text and is shown explicitly, so this picture has it while the earlier
  // ones were taken before that.
  window.cbUzivatelskaVolba1->setText(QStringLiteral("Text legendy zobrazovat v okně oceňovaných položek"));
  window.cbUzivatelskaVolba1->show();
  window.Popis1->tcPopis->setCurrentIndex(0);
  Save(window, QStringLiteral("comment_window_no_photos"));
}

} // namespace

int main(int argc, char **argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // If the output folder cannot be set up, the run ends with 1 before anything is drawn.
  if (!NastavSlozkuGalerie(argc, argv))
    return 1;
  PhotoPage();
  SingleFrames();
  CommentWindow();
  return VysledekGalerie();
}
