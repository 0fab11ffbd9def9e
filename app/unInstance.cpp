#include "app/unInstance.h"

#include "storage/helpers/unSystem.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>

namespace {

const TInstance *gRunning = nullptr;

const QString kProgramLockName = QStringLiteral("9760ED7B-5BBC-48EF-92DB-4B7281EA2E29.lock");

QString LockPath(const QString &Folder, const QString &WorkingFileName) {
  return QDir(Folder).filePath(WorkingFileName + QStringLiteral(".lock"));
}

// A held lock never turns stale by age, however long the run; one whose
// process has ended is taken over at once.
std::unique_ptr<QLockFile> TryLock(const QString &Path, QLockFile::LockError *Error = nullptr) {
  auto lock = std::make_unique<QLockFile>(Path);
  lock->setStaleLockTime(0);
  const bool taken = lock->tryLock(0);
  if (Error)
    *Error = lock->error();
  if (!taken)
    lock.reset();
  return lock;
}

QStringList WorkingFileCandidates(const QString &Folder) {
  QStringList names;
  const QFileInfoList files = QDir(Folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
  for (const QFileInfo &file : files)
    if (file.suffix().compare(QLatin1String("va"), Qt::CaseInsensitive) == 0)
      names << file.fileName();
  return names;
}

// Locks of instances that crashed before their working file was written
// would pile up: a free one is taken and released, which removes it.
void RemoveOrphanLocks(const QString &Folder) {
  const QDir dir(Folder);
  for (const QString &lockName : dir.entryList({QStringLiteral("*.va.lock")}, QDir::Files | QDir::Hidden)) {
    const QString workingFile = lockName.chopped(5);
    if (!QFileInfo::exists(dir.filePath(workingFile)))
      TryLock(dir.filePath(lockName));
  }
}

} // namespace

QStringList LeftoverWorkingFiles(const QString &Folder) {
  QStringList free;
  for (const QString &name : WorkingFileCandidates(Folder))
    if (TryLock(LockPath(Folder, name)))
      free << name;
  return free;
}

TInstance::TInstance(const QString &Folder)
    : FFolder(Folder), FProgramLock(TryLock(QDir(Folder).filePath(kProgramLockName))) {}

TInstance::~TInstance() { Uvolni(); }

bool TInstance::ProgramLockHeld() const { return FProgramLock != nullptr; }

TInstance::TVolba TInstance::ZvolPracovniSoubor() {
  RemoveOrphanLocks(FFolder);
  // The lock is taken together with the choice, so no other instance can
  // choose the same leftover between the two.
  for (const QString &name : WorkingFileCandidates(FFolder)) {
    if (auto lock = TryLock(LockPath(FFolder, name))) {
      FWorkingLock = std::move(lock);
      FWorkingFileName = name;
      FLeftover = QFileInfo::exists(QDir(FFolder).filePath(name));
      gRunning = this;
      return pvOk;
    }
  }
  const QString guid = NewGuidString();
  if (guid.isEmpty())
    return pvNelzeVytvorit;
  const QString name = guid + QStringLiteral(".va");
  QLockFile::LockError error = QLockFile::NoError;
  FWorkingLock = TryLock(LockPath(FFolder, name), &error);
  if (!FWorkingLock)
    return error == QLockFile::LockFailedError ? pvObsazeno : pvNelzeVytvorit;
  FWorkingFileName = name;
  FLeftover = false;
  gRunning = this;
  return pvOk;
}

void TInstance::Uvolni() {
  if (gRunning == this)
    gRunning = nullptr;
  FWorkingLock.reset();
  FProgramLock.reset();
}

QString LeftoverWorkingFile() {
  if (!gRunning || !gRunning->Leftover())
    return {};
  return QDir(gRunning->Folder()).filePath(gRunning->WorkingFileName());
}
