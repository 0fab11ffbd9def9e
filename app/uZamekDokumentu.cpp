#include "app/uZamekDokumentu.h"

#include "storage/engine/unErrors.h"
#include "storage/helpers/unSystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSysInfo>

namespace {

QString Nativni(const QString &Soubor) { return QDir::toNativeSeparators(Soubor); }

// Whether the holder of a lock that tryLock did not clear may be gone: the
// lock cannot be read, or it was taken on another computer, where nobody here
// can tell whether the program still runs. The user is asked before it is
// taken over.
bool NabidniPrevzeti(QLockFile &Zamek, const QString &Dokument, const QString &NazevZamku) {
  qint64 pid = 0;
  QString pocitac;
  QString program;
  QString otazka;
  if (!Zamek.getLockInfo(&pid, &pocitac, &program))
    otazka = QStringLiteral("Soubor %1 je zamčen, ale jeho zámek %2 nelze přečíst.\r\rPokud se souborem nepracuje "
                            "nikdo jiný, můžete zámek převzít. Převzít zámek ?")
                 .arg(Nativni(Dokument), Nativni(NazevZamku));
  else if (!pocitac.isEmpty() && pocitac != QSysInfo::machineHostName())
    otazka = QStringLiteral("Soubor %1 je zamčen programem na počítači %3 (zámek %2).\r\rPokud tam program již "
                            "neběží, můžete zámek převzít. Převzít zámek ?")
                 .arg(Nativni(Dokument), Nativni(NazevZamku), pocitac);
  else
    return false;
  if (ShowMessageDlgDefBtn(otazka, mtConfirmation, MsgButtons({mbYes, mbNo}), 0, mbNo) != mrYes)
    throw EInOutError(QStringLiteral("Soubor %1 je zamčen zámkem %2 !").arg(Nativni(Dokument), Nativni(NazevZamku)));
  return true;
}

} // namespace

QString KlicDokumentu(const QString &Soubor) {
  const QFileInfo info(Soubor);
  const QString kanonicky = info.canonicalFilePath();
  if (!kanonicky.isEmpty())
    return kanonicky;
  // A document not saved yet: its folder may still be reached by a link.
  const QString slozka = QFileInfo(info.absolutePath()).canonicalFilePath();
  return slozka.isEmpty() ? info.absoluteFilePath() : QDir(slozka).filePath(info.fileName());
}

QString NazevZamku(const QString &Soubor) { return KlicDokumentu(Soubor) + QStringLiteral(".lock"); }

QString SouborPouzivaJinyProces() {
  return QStringLiteral("Proces nemůže získat přístup k souboru, neboť jej používá jiný proces.");
}

TZamekDokumentu::TZamekDokumentu(QString Soubor, std::unique_ptr<QLockFile> Zamek)
    : FSoubor(std::move(Soubor)), FZamek(std::move(Zamek)) {}

TZamekDokumentu::~TZamekDokumentu() = default;

std::unique_ptr<TZamekDokumentu> TZamekDokumentu::Zamkni(const QString &Soubor, bool MusiExistovat) {
  if (Soubor.isEmpty())
    return nullptr;
  const QString nazev = QFileInfo(Soubor).absoluteFilePath();
  if (MusiExistovat) {
    QFile soubor(nazev);
    if (!soubor.open(QIODevice::ReadOnly))
      throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít (%2) !").arg(Nativni(nazev), FileErrorReason(soubor)));
  }
  // Every name of the document, links included, meets the same lock.
  const QString nazevZamku = NazevZamku(nazev);
  auto zamek = std::make_unique<QLockFile>(nazevZamku);
  // A document stays held for hours; only a lock whose process is gone is stale.
  zamek->setStaleLockTime(0);
  if (zamek->tryLock(0))
    return std::unique_ptr<TZamekDokumentu>(new TZamekDokumentu(nazev, std::move(zamek)));
  if (zamek->error() != QLockFile::LockFailedError)
    return nullptr;
  if (!NabidniPrevzeti(*zamek, nazev, nazevZamku))
    throw EInOutError(SouborPouzivaJinyProces());
  if (!zamek->removeStaleLockFile() || !zamek->tryLock(0))
    throw EInOutError(QStringLiteral("Zámek %1 nelze převzít !").arg(Nativni(nazevZamku)));
  return std::unique_ptr<TZamekDokumentu>(new TZamekDokumentu(nazev, std::move(zamek)));
}
