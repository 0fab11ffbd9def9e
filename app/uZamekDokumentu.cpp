#include "app/uZamekDokumentu.h"

#include "storage/engine/unErrors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

QString NazevZamku(const QString &Soubor) { return Soubor + QStringLiteral(".lock"); }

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
      throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít (%2) !")
                            .arg(QDir::toNativeSeparators(nazev), FileErrorReason(soubor)));
  }
  auto zamek = std::make_unique<QLockFile>(NazevZamku(nazev));
  // A document stays held for hours; only a lock whose process is gone is stale.
  zamek->setStaleLockTime(0);
  if (zamek->tryLock(0))
    return std::unique_ptr<TZamekDokumentu>(new TZamekDokumentu(nazev, std::move(zamek)));
  if (zamek->error() == QLockFile::LockFailedError)
    throw EInOutError(SouborPouzivaJinyProces());
  return nullptr;
}
