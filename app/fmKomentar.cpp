/*
 * Edits a comment value kept in a string: unpacks it, shows it in a modal window and packs the
 * result again. ZobrazKomentar drives this. RozlozKomentar splits the value into RTF for the
 * editor and photo bytes, which are copied into the engine's table and read from there into the
 * frame. After the window closes, the photos are written to the table again and SlozKomentar joins
 * them with the RTF. The engine belongs to the data module when there is one, so each run
 * overwrites the table it held.
 */
#include "app/fmKomentar.h"

#include "persistence/uPolePopisu.h"
#include "storage/engine/ZLibval.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unUserInterface.h"
#include "storage/engine/unVAIOEngine.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"
#include "ui/controls/frPopis.h"
#include "ui/controls/uRichEditEx.h"
#include "ui/controls/uRtfHlavickaWidgets.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include <QTextDocument>

#include <algorithm>

// The NUL is added separately and counts in the size: 33 bytes in all, which RozlozKomentar skips
// to reach the photos.
const QByteArray kKomentarOddelovac = QByteArray(1, '\0') + QByteArrayLiteral("839E16D14692447388EF040A2742060A");

namespace {

// Position of the photo page in the frame's tab control; it has to follow the order of the pages
// there.
constexpr int kPageTab = 1;

// The comment engine of the data module; a program without one (a test of the
// window alone) gets its own.
TVAIOEngine &KomentarEngine() {
  if (DM)
    return DM->IOKomentar;
  // Created at the first call that finds no data module, then shared by later calls.
  static TVAIOEngine own;
  return own;
}

} // namespace

void RozlozKomentar(const QString &AText, QByteArray &Rtf, QByteArray &FotoTabulka) {
  QByteArray text;
  DecompressText(ToCp1250(AText), text);
  // The first separator decides. With 100 bytes of RTF before it, at is 100 and the photo table
  // starts at byte 133.
  const qsizetype at = text.indexOf(kKomentarOddelovac);
  if (at < 0) {
    Rtf = text;
    FotoTabulka.clear();
    return;
  }
  Rtf = text.left(at);
  FotoTabulka = text.mid(at + kKomentarOddelovac.size());
}

QString SlozKomentar(const QByteArray &Rtf, TVAIOEngine &Engine) {
  QByteArray packed;
  const int size = Engine.TableSize();
  // The table goes along only when its photo count is above zero, so a table that merely records
  // no photos adds nothing. Photos without text still make a value, one that begins with the
  // separator. With neither, packed stays empty and so does the result.
  if (size > 0 && Engine.ReadInteger(kDescriptionAttachmentsIdent, 0, 0, 0) > 0)
    CompressText(Rtf + kKomentarOddelovac + QByteArray(reinterpret_cast<const char *>(Engine.Table().data()), size),
                 packed);
  else if (!Rtf.isEmpty())
    CompressText(Rtf, packed);
  // The packed bytes travel as characters of code page 1250; RozlozKomentar reverses this with
  // ToCp1250, so both ends must keep the same code page.
  return FromCp1250(packed);
}

TKomentar::TKomentar(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      paKomentar(new QWidget(this)), Popis1(new TPopis(paKomentar)), edPopis(Popis1->edPopis),
      btClose(new QPushButton(QStringLiteral("Zavřít "), this)), cbUzivatelskaVolba1(new QCheckBox(this)) {
  setObjectName(QStringLiteral("Komentar"));
  setWindowTitle(QStringLiteral("Text"));
  paKomentar->setObjectName(QStringLiteral("paKomentar"));
  Popis1->setObjectName(QStringLiteral("Popis1"));
  auto *panel = new QVBoxLayout(paKomentar);
  panel->setContentsMargins(0, 0, 0, 0);
  panel->addWidget(Popis1);
  btClose->setObjectName(QStringLiteral("btClose"));
  btClose->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
  btClose->setFixedSize(75, 26);
  cbUzivatelskaVolba1->setObjectName(QStringLiteral("cbUzivatelskaVolba1"));
  cbUzivatelskaVolba1->setText(QStringLiteral("cbUzivatelskaVolba1"));
  cbUzivatelskaVolba1->hide();
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(cbUzivatelskaVolba1);
  bottom->addStretch(1);
  bottom->addWidget(btClose);
  auto *window = new QVBoxLayout(this);
  window->addWidget(paKomentar, 1);
  window->addLayout(bottom);
  setMinimumSize(840, 300);
  resize(911, 312);
  // Esc closes as the button does; both keep the edit.
  connect(btClose, &QPushButton::clicked, this, &QDialog::accept);
  SetMakraStrana(false);
}

void TKomentar::SetMakraStrana(bool Value) {
  FMakraStrana = Value;
  TTextMacroOptions volby;
  volby.PageNumbers = Value;
  QString makra;
  BuildTextMacroList(volby, makra);
  // The macros arrive as one text with CR LF between them; skipping empty parts keeps a closing
  // line end from becoming a blank macro.
  edPopis->SetMacros(makra.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts));
}

bool TKomentar::ZalozkaFoto() const { return Popis1->tcPopis->isTabVisible(kPageTab); }

void TKomentar::SetZalozkaFoto(bool Value) { Popis1->tcPopis->setTabVisible(kPageTab, Value); }

void TKomentar::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  // The window can be shown repeatedly, so each showing returns to the first page instead of the
  // one left open last time.
  Popis1->tcPopis->setCurrentIndex(0);
  edPopis->setFocus(Qt::OtherFocusReason);
}

void TKomentar::ZobrazKomentar(QString &AText, const QString &ATitulek) {
  setWindowTitle(ATitulek);
  TVAIOEngine &engine = KomentarEngine();
  {
    // The braces limit the busy cursor to loading; it has to be gone before exec waits for the
    // user.
    TBusyCursor busy;
    QByteArray rtf;
    QByteArray photos;
    // Before anything changes: a damaged value leaves the window unshown.
    RozlozKomentar(AText, rtf, photos);
    Popis1->Clear();
    Popis1->idObjektu = 0;
    SetMakraStrana(FMakraStrana);
    LoadRtfIntoRichEdit(*edPopis, rtf);
    InitDescriptionEditor(*edPopis);
    engine.ClearTable();
    // The size must be set before the copy, because std::copy writes straight into the table's
    // memory and does not enlarge it. The position then goes back to the start for
    // ReadDescriptionPhotos.
    engine.SetTableSize(int(photos.size()));
    std::copy(photos.cbegin(), photos.cend(), reinterpret_cast<char *>(engine.Table().data()));
    engine.SetLastIdentPos(0);
    ReadDescriptionPhotos(engine, kDescriptionAttachmentsIdent, *Popis1);
    resize(TextAreaWidthPixels() + 50, height());
  }
  exec();
  TBusyCursor busy;
  // An empty document would still produce RTF with its header. Passing no bytes instead lets
  // SlozKomentar return an empty value.
  const QByteArray rtf = edPopis->document()->isEmpty() ? QByteArray() : GetRichEditRtf(*edPopis);
  // SlozKomentar packs the whole table, so it must hold nothing but the photos written next.
  engine.ClearTable();
  WriteDescriptionPhotos(engine, kDescriptionAttachmentsIdent, *Popis1);
  AText = SlozKomentar(rtf, engine);
}
