/*
 * Runs documents one after another through the main window's own commands and gathers failures
 * instead of stopping at them. The steps for a document run inside Zkus, which turns an exception
 * into a TChybaKontroly record, so the steps themselves simply throw. The text check opens a
 * document, shows its report, compares the plain text with the reference and closes the report;
 * the price check opens a document and adds one line to a list. Both work on the one main window
 * and the global DocumentOpen, so documents go strictly one by one.
 */
#include "app/uHromadnaKontrola.h"

#include "app/uHlavni.h"
#include "app/uHlavniNabidky.h"
#include "engine/report/uVypocet.h"
#include "items/summary/uREText.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/controls/uRichEditEx.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QSaveFile>
#include <QTextDocument>

#include <charconv>
#include <functional>

namespace {

// The name matches neither mask of HromadnyTestCen, so a list left in the folder is not taken for
// a document in the next run.
const QString kSeznamCen = QStringLiteral("oceneni") + QStringLiteral(".13.7") + QStringLiteral(".txt");

void Zapis(const QString &Soubor, const QByteArray &Obsah) {
  // QSaveFile replaces the target only in commit, so a failed or short write leaves the previous
  // contents in place.
  QSaveFile file(Soubor);
  if (!file.open(QIODevice::WriteOnly) || file.write(Obsah) != Obsah.size() || !file.commit())
    throw EInOutError(QStringLiteral("Soubor %1 nelze zapsat !").arg(QDir::toNativeSeparators(Soubor)));
}

QByteArray Obsah(const QString &Soubor) {
  QFile file(Soubor);
  if (!file.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Soubor %1 nelze přečíst !").arg(QDir::toNativeSeparators(Soubor)));
  return file.readAll();
}

// The text as a plain-text save of the editor writes it: code page 1250, CR LF.
QByteArray TextSouboru(const QString &Text) {
  QString text = Text;
  // Line ends are first reduced to LF, so an existing CR LF does not become CR CR LF: "a\r\nb\nc"
  // gives "a\r\nb\r\nc".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return ToCp1250(text);
}

// Runs Krok for one document; its failure, whatever it is, becomes a record.
bool Zkus(const QString &Soubor, QList<TChybaKontroly> &Chyby, const std::function<void()> &Krok) {
  QString zprava;
  try {
    Krok();
    return true;
  } catch (const Exception &e) {
    zprava = e.Message();
  } catch (const std::exception &e) {
    zprava = QString::fromLocal8Bit(e.what());
  } catch (...) {
    zprava = QStringLiteral("Neznámá chyba");
  }
  // After a false result Chyby.last() is the record of this failure; both checks read it right
  // away.
  Chyby.append({Soubor, zprava});
  return false;
}

// Opens Soubor as a recent document is opened; raises when it did not open.
void OtevriDokument(THlavniOkno &Okno, const QString &Soubor) {
  // The document the developer has open is checked as it stands.
  if (DocumentOpen && QFileInfo(Okno.NazevZamcenehoSouboru()) == QFileInfo(Soubor))
    return;
  Okno.meOtevritClick(Soubor);
  QCoreApplication::processEvents();
  // After a failed open the previous document may still be the open one, so DocumentOpen alone
  // proves nothing and the name is compared too.
  if (!DocumentOpen || QFileInfo(Okno.NazevZamcenehoSouboru()) != QFileInfo(Soubor))
    throw Exception(QStringLiteral("Dokument %1 nebyl otevřen !").arg(QDir::toNativeSeparators(Soubor)));
}

// Frees the report window without a question about its text.
void ZavriPosudek(THlavniOkno &Okno) {
  if (TREText *posudek = Okno.OknoPosudku()) {
    posudek->Editor2->edPopis->document()->setModified(false);
    Okno.meZavritPosudekClick();
  }
  // processEvents does not deliver deferred deletes, so they are sent by type. A window released
  // with deleteLater would otherwise live on while the loop over the documents runs.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

QString CenaTextem(double Cena) {
  char digits[64];
  // Without a precision, to_chars writes the shortest digits that read back as the same double, so
  // a tiny change of the price still shows: 1234.5 gives "1234.5", without padding zeros or an
  // exponent.
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, Cena, std::chars_format::fixed);
  return ApplyDecimalSeparator(QString::fromLatin1(digits, ec == std::errc() ? end - digits : 0));
}

void UkazChyby(const QList<TChybaKontroly> &Chyby) {
  if (Chyby.isEmpty())
    return;
  QStringList radky;
  for (const TChybaKontroly &c : Chyby)
    radky << QDir::toNativeSeparators(c.Soubor) + QStringLiteral(": ") + c.Zprava;
  ShowMessageDlg(QStringLiteral("Kontrola neproběhla u těchto dokumentů:\r\n") + radky.join(QStringLiteral("\r\n")),
                 mtWarning, MsgButtons({mbOK}));
}

} // namespace

void PorovnejAUloz(const QString &Text, const QString &Reference) {
  const QByteArray novy = TextSouboru(Text);
  if (!QFile::exists(Reference)) {
    Zapis(Reference, novy);
    return;
  }
  // For the reference "dum.txt" these are "dum.txt2" and "dum.txt2.dif". An equal text leaves the
  // first, a different one is moved to the second; the rename does not overwrite, so it also
  // relies on the removal below.
  const QString druhy = Reference + QStringLiteral("2");
  const QString rozdil = druhy + QStringLiteral(".dif");
  // A difference of an earlier run would hide that this one is equal.
  QFile::remove(rozdil);
  Zapis(druhy, novy);
  if (Obsah(Reference) != Obsah(druhy) && !QFile::rename(druhy, rozdil))
    throw EInOutError(QStringLiteral("Soubor %1 nelze přejmenovat !").arg(QDir::toNativeSeparators(druhy)));
}

QList<TChybaKontroly> HromadnyTestTextu(THlavniOkno &Okno, const QStringList &Soubory) {
  QList<TChybaKontroly> chyby;
  for (const QString &soubor : Soubory) {
    const QFileInfo info(soubor);
    // Only the last suffix is cut: "a.b.vad" has the reference "a.b.txt" and the error record
    // "a.b.txt.chyba".
    const QString reference = info.dir().filePath(info.completeBaseName() + QStringLiteral(".txt"));
    const QString zaznamChyby = reference + QStringLiteral(".chyba");
    QFile::remove(zaznamChyby);
    const bool hotovo = Zkus(soubor, chyby, [&] {
      OtevriDokument(Okno, soubor);
      Okno.meZobrazitPosudekClick();
      TREText *posudek = Okno.OknoPosudku();
      if (!posudek)
        throw Exception(QStringLiteral("Text ocenění nebyl vytvořen !"));
      PorovnejAUloz(posudek->Editor2->edPopis->document()->toPlainText(), reference);
      ZavriPosudek(Okno);
    });
    if (!hotovo) {
      // The record stays beside the document; a failure to write it is one more reason to look.
      Zkus(soubor, chyby, [&] { Zapis(zaznamChyby, TextSouboru(chyby.last().Zprava)); });
      // A step that threw skipped the closing above, so the report window may still be there; it
      // must not be taken for the next document's report.
      ZavriPosudek(Okno);
    }
  }
  return chyby;
}

QList<TChybaKontroly> HromadnyTestCen(THlavniOkno &Okno, const QString &Slozka) {
  const QDir slozka(Slozka);
  QStringList soubory;
  for (const char *maska : {"*.vad", "*.zp2"})
    for (const QString &jmeno :
         slozka.entryList({QString::fromLatin1(maska)}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
      soubory << slozka.filePath(jmeno);

  QList<TChybaKontroly> chyby;
  QStringList seznam;
  const QString vystup = slozka.filePath(kSeznamCen);
  for (const QString &soubor : soubory) {
    QString cena;
    if (Zkus(soubor, chyby, [&] {
          OtevriDokument(Okno, soubor);
          cena = CenaTextem(ComputeTotalOfAllItems(false));
        }))
      seznam << QDir::toNativeSeparators(soubor) + QStringLiteral(": ") + cena;
    else
      seznam << QDir::toNativeSeparators(soubor) + QStringLiteral(": chyba: ") + chyby.last().Zprava;
    // After every document, so the file shows how far the run got.
    Zapis(vystup, TextSouboru(seznam.join(QLatin1Char('\n')) + QLatin1Char('\n')));
  }
  return chyby;
}

void PridejVyvojovePrikazy(THlavniOkno &Okno) {
  if (!Okno.DebugMode)
    return;
  QMenu *menu = Okno.Nabidky().meNapoveda;
  menu->addSeparator();
  QAction *text = menu->addAction(QStringLiteral("text"));
  text->setObjectName(QStringLiteral("meHromadnaKontrola"));
  // The main window is also the context object, so the connection ends with it and the captured
  // reference is not used after its end.
  QObject::connect(text, &QAction::triggered, &Okno, [&Okno] {
    const QStringList soubory =
        QFileDialog::getOpenFileNames(&Okno, QString(), QString(), QStringLiteral("Soubory Valmira (*.vad)"));
    if (!soubory.isEmpty())
      UkazChyby(HromadnyTestTextu(Okno, soubory));
  });
  QAction *cena = menu->addAction(QStringLiteral("cena"));
  cena->setObjectName(QStringLiteral("meHromadnaKontrola2"));
  QObject::connect(cena, &QAction::triggered, &Okno, [&Okno] {
    const QString slozka = QFileDialog::getExistingDirectory(&Okno, QStringLiteral("Valmira 7"));
    if (!slozka.isEmpty())
      UkazChyby(HromadnyTestCen(Okno, slozka));
  });
}
