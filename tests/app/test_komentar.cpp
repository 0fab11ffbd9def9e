// The comment window: the comment value with and without photos, and what
// the window does with a value it cannot read.

#include "app/fmKomentar.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"
#include "tests/support/ScriptedUserInterface.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/rtf/uRtf.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Encodes a small one-colour image in memory, which gives the tests real picture bytes without a
// file on disk.
QByteArray Png() {
  QImage image(16, 12, QImage::Format_RGB32);
  image.fill(Qt::darkCyan);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Runs Edit on the shown window, then closes it by the button or by Esc.
QString Edit(TKomentar &window, QString value, const std::function<void(TKomentar &)> &edit, bool esc = false) {
  // Queued before the window opens, because it can only run once ZobrazKomentar processes events.
  // It captures this function's locals by reference, so it has to run before Edit returns.
  QTimer::singleShot(0, &window, [&] {
    edit(window);
    if (esc) {
      // The key goes to the editor and not to the window, so Esc has to close the window even
      // while the text has the focus.
      QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      QCoreApplication::sendEvent(window.edPopis, &key);
    } else {
      window.btClose->click();
    }
  });
  // ZobrazKomentar rewrites its argument in place. Here that is Edit's own copy, so the caller's
  // string stays as it was and the result is returned.
  window.ZobrazKomentar(value, QStringLiteral("Zdůvodnění"));
  return value;
}

QString PlainText(const QByteArray &rtf) {
  QTextDocument document;
  ReadRtf(rtf, document);
  return document.toPlainText().trimmed();
}

// The engine's table is sized first so that the raw bytes fit, then the count is read from it as
// from any stored table.
int PhotoCount(const QByteArray &table) {
  TVAIOEngine engine;
  engine.SetTableSize(int(table.size()));
  std::copy(table.cbegin(), table.cend(), reinterpret_cast<char *>(engine.Table().data()));
  return engine.ReadInteger(kDescriptionAttachmentsIdent, -1, 0, 0);
}

TEST(Komentar, EmptyValueStaysEmptyAndPlainRtfComesBackCompressed) {
  TScriptedUserInterface ui;
  TKomentar window;
  // Nothing was typed, so the value must come back empty and not as the RTF of an empty document.
  EXPECT_TRUE(Edit(window, QString(), [](TKomentar &) {}).isEmpty());
  // Both ways of closing must keep the edit: Esc does not discard it.
  for (bool esc : {false, true}) {
    const QString value = Edit(
        window, QStringLiteral("{\\rtf1\\ansi Střecha}"),
        [](TKomentar &w) {
          EXPECT_EQ(w.Popis1->tcPopis->currentIndex(), 0);
          // insertPlainText writes at the cursor, so without this move the new word would not be
          // sure to land behind "Střecha".
          w.edPopis->moveCursor(QTextCursor::End);
          w.edPopis->insertPlainText(QStringLiteral(" sedlová"));
        },
        esc);
    ASSERT_TRUE(ToCp1250(value).startsWith(kCompressedTextMarker)) << esc;
    QByteArray rtf, photos;
    RozlozKomentar(value, rtf, photos);
    EXPECT_EQ(PlainText(rtf), QStringLiteral("Střecha sedlová")) << esc;
    EXPECT_TRUE(photos.isEmpty());
  }
}

TEST(Komentar, PhotosTravelBehindTheSeparatorAndGoWhenRemoved) {
  TScriptedUserInterface ui;
  TKomentar window;
  TObsahFotografie photo;
  ASSERT_TRUE(SetPhotoPicture(photo, Png()));
  photo.Popis = QStringLiteral("Hráz");
  photo.Velikost = vfPolovina;
  QString value = Edit(window, QString(), [&](TKomentar &w) {
    w.edPopis->insertPlainText(QStringLiteral("Popis hráze"));
    w.Popis1->Fotografie = {photo};
    w.Popis1->ZobrazFotografie();
  });
  QByteArray rtf, table;
  RozlozKomentar(value, rtf, table);
  EXPECT_EQ(PlainText(rtf), QStringLiteral("Popis hráze"));
  EXPECT_EQ(PhotoCount(table), 1);
  QByteArray plain;
  DecompressText(ToCp1250(value), plain);
  // The unpacked value is the RTF, then the separator, then the photo table, so the separator's
  // offset equals the length of the RTF.
  EXPECT_EQ(plain.indexOf(kKomentarOddelovac), rtf.size());

  // Shown again, without the photo page: the photo is still carried along.
  window.SetZalozkaFoto(false);
  value = Edit(window, value, [&](TKomentar &w) {
    // One photo gives two frames, with the photo in the first. A failed ASSERT leaves only this
    // lambda, so Edit still closes the window.
    ASSERT_EQ(w.Popis1->Ramecky().size(), 2);
    const TObsahFotografie shown = w.Popis1->Ramecky()[0]->Obsah();
    EXPECT_EQ(shown.Data, photo.Data);
    EXPECT_EQ(shown.Popis, photo.Popis);
    EXPECT_EQ(shown.Velikost, vfPolovina);
  });
  window.SetZalozkaFoto(true);
  RozlozKomentar(value, rtf, table);
  EXPECT_EQ(PhotoCount(table), 1);

  // Removed: the RTF alone.
  value = Edit(window, value, [](TKomentar &w) {
    // A list with one blank photo counts as no photos: the table comes back empty.
    w.Popis1->Fotografie = {TObsahFotografie()};
    w.Popis1->ZobrazFotografie();
  });
  RozlozKomentar(value, rtf, table);
  EXPECT_TRUE(table.isEmpty());
  EXPECT_EQ(PlainText(rtf), QStringLiteral("Popis hráze"));
}

TEST(Komentar, ADamagedValueRaisesBeforeTheWindowShowsAndStaysAsItWas) {
  TScriptedUserInterface ui;
  TKomentar window;
  QByteArray packed;
  CompressText(QByteArray("{\\rtf1 text}"), packed);
  // Cutting the tail keeps the start of the packed text, so the value still begins like a
  // compressed one but cannot be unpacked.
  packed.chop(6);
  QString value = FromCp1250(packed);
  // The value is passed by reference, so this copy shows whether a failed call has touched it.
  const QString before = value;
  EXPECT_THROW(window.ZobrazKomentar(value, QStringLiteral("x")), Exception);
  EXPECT_EQ(value, before);
  EXPECT_FALSE(window.isVisible());
}

} // namespace
