// The main window's save commands, the question to save and the recent
// documents.

#include "app/uDialogSouboru.h"
#include "app/uHistorieSouboru.h"
#include "app/uHlavni.h"
#include "app/uZamekDokumentu.h"

#include "storage/document/uIOStrojOkna.h"
#include "storage/document/uVlastnici.h"
#include "storage/engine/unDataModule.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unSystem.h"
#include "ui/helpers/unVstupyWidgets.h"

#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace {

const QString kFiltrPosudku = QStringLiteral("posudky Valmira (*.vad)");
const QString kFiltrSablon = QStringLiteral("šablony Valmira (*.vat)");

QString BezPripony(const QString &Soubor) {
  const QFileInfo info(Soubor);
  return info.absolutePath() + QLatin1Char('/') + info.completeBaseName();
}

} // namespace

QString THlavniOkno::Dialog(bool Ulozit, const QString &Filtr, const QString &Slozka, const QString &Pripona,
                            const QString &Navrh) {
  const TDotazNaSoubor dotaz{Ulozit, Filtr, Slozka, Pripona, Navrh};
  if (VyberSoubor)
    return VyberSoubor(dotaz);
  return ::VyberSoubor(this, Ulozit, Filtr, Slozka, Navrh, Pripona);
}

int THlavniOkno::ChceteUkladat() {
  if (DocumentSaved)
    return mrYes;
  const int odpoved = ShowMessageDlg(QStringLiteral("\rChcete uložit rozpracovaný projekt posudku ?"), mtConfirmation,
                                     MsgButtons({mbYes, mbNo, mbCancel}));
  if (odpoved == mrNo)
    return mrNo;
  if (odpoved != mrYes)
    return mrCancel;
  // Whatever kept the save from happening also stops the command that asked:
  // it would close the document unsaved.
  return Uloz() ? mrYes : mrCancel;
}

void THlavniOkno::meUlozitClick() { Uloz(); }

bool THlavniOkno::Uloz() {
  if (JmenoSouboru == QStringLiteral("Nepojmenováno"))
    return !UlozJako(kFiltrPosudku, FSlozka, QStringLiteral("vad"), true).isEmpty();
  if (!CommitActiveItemInput())
    return false;
  return UlozDo(JmenoSouboru + QStringLiteral(".vad"), true);
}

void THlavniOkno::meUlozitJakoClick() { UlozJako(kFiltrPosudku, FSlozka, QStringLiteral("vad"), true); }

void THlavniOkno::meUlozitJakoSablonuClick() {
  const QString sablony = ReadSettingsString(QStringLiteral("SABLONY"), QString());
  // A template keeps its own extension when the user types none.
  const QString nazev = UlozJako(kFiltrSablon, sablony.isEmpty() ? FSlozka : sablony, QStringLiteral("vat"), false);
  if (!nazev.isEmpty())
    WriteSettingsString(QStringLiteral("SABLONY"), QFileInfo(nazev).absolutePath() + QLatin1Char('/'));
}

QString THlavniOkno::UlozJako(const QString &Filtr, const QString &Slozka, const QString &Pripona, bool DoHistorie) {
  if (!CommitActiveItemInput())
    return QString();
  // The document's own name, or a name for a new one, in the dialog's folder.
  const QString jmeno = JmenoSouboru == QStringLiteral("Nepojmenováno") || JmenoSouboru.isEmpty()
                            ? NazevNovehoPosudku()
                            : QFileInfo(JmenoSouboru).fileName();
  QString nazev = Dialog(true, Filtr, Slozka, Pripona, jmeno + QLatin1Char('.') + Pripona);
  if (nazev.isEmpty())
    return QString();
  // A name typed with another ending ("posudek.2024") gets the extension too:
  // the title and the next save name the document saved here.
  if (QFileInfo(nazev).suffix().compare(Pripona, Qt::CaseInsensitive) != 0)
    nazev += QLatin1Char('.') + Pripona;
  if (!UlozDo(nazev, DoHistorie))
    return QString();
  JmenoSouboru = BezPripony(nazev);
  AktualizujTitulek();
  return nazev;
}

bool THlavniOkno::UlozDo(const QString &Soubor, bool DoHistorie) {
  const TBusyCursor busy;
  const QString nazev = QFileInfo(Soubor).absoluteFilePath();
  if (!StoreAllItemWindows())
    return false;
  WriteMessageList();
  // Another instance's document is never written over. The hold of the
  // document being saved stays: it does not keep this program from writing,
  // and letting it go would let another instance in during the save.
  std::unique_ptr<TZamekDokumentu> zamek;
  const bool jinySoubor =
      FNazevZamcenehoSouboru.isEmpty() || KlicDokumentu(nazev) != KlicDokumentu(FNazevZamcenehoSouboru);
  if (jinySoubor)
    zamek = TZamekDokumentu::Zamkni(nazev, false);
  DM->IOEngine.SaveFile(nazev);
  if (jinySoubor) {
    FZamek = std::move(zamek);
    FNazevZamcenehoSouboru = nazev;
  }
  if (DoHistorie)
    ZapamatujSoubor(nazev);
  DocumentSaved = true;
  return true;
}

void THlavniOkno::ZapamatujSoubor(const QString &Soubor) {
  PridejDoHistorie(QDir::toNativeSeparators(Soubor));
  AktualizujHistorii();
  FSlozka = QFileInfo(Soubor).absolutePath() + QLatin1Char('/');
  WriteSettingsString(QStringLiteral("CESTA"), QDir::toNativeSeparators(FSlozka));
}

void THlavniOkno::NaplnHistorii(QMenu *Menu) {
  Menu->clear();
  for (const QString &soubor : NactiHistorii()) {
    QAction *a = Menu->addAction(QString(soubor).replace(QLatin1Char('&'), QStringLiteral("&&")));
    a->setData(soubor);
    connect(a, &QAction::triggered, this, [this, soubor] { meOtevritClick(soubor); });
  }
  Menu->setEnabled(!Menu->isEmpty());
}

void THlavniOkno::AktualizujHistorii() {
  NaplnHistorii(FMenuHistorie);
  Q_EMIT HistorieZmenena();
}
