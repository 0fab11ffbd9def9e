#pragma once
// Several running instances share the program folder. Each holds a lock file
// beside its working file for the whole run, so no two instances keep their
// documents in the same working file; a working file whose lock nobody holds
// was left by an instance that ended without closing its document.

#include <QString>
#include <QStringList>

#include <memory>

class QLockFile;

// The bare names of the working files ("*.va", any letter case) in Folder
// whose lock no running instance holds, sorted by name.
QStringList LeftoverWorkingFiles(const QString &Folder);

class TInstance {
public:
  enum TVolba {
    pvOk,
    // No name could be made or no lock file written in the folder.
    pvNelzeVytvorit,
    // Another instance took the chosen name first.
    pvObsazeno
  };

  // Takes the program lock, which only marks that the program runs; when
  // another instance holds it the start goes on without it.
  explicit TInstance(const QString &Folder);
  // Releases every lock still held.
  ~TInstance();
  TInstance(const TInstance &) = delete;
  TInstance &operator=(const TInstance &) = delete;

  // Chooses this instance's working file and locks it for the run: the first
  // leftover working file of the folder, else a new GUID name.
  TVolba ZvolPracovniSoubor();

  const QString &Folder() const { return FFolder; }
  // The bare working-file name; empty before it was chosen.
  const QString &WorkingFileName() const { return FWorkingFileName; }
  // True when the chosen working file existed at start: a document of an
  // instance that ended without closing it, to be offered for restoring.
  bool Leftover() const { return FLeftover; }
  bool ProgramLockHeld() const;

  // Shut-down: the working-file lock, then the program lock.
  void Uvolni();

private:
  QString FFolder;
  std::unique_ptr<QLockFile> FProgramLock;
  std::unique_ptr<QLockFile> FWorkingLock;
  QString FWorkingFileName;
  bool FLeftover = false;
};

// The full path of the leftover working file that the running instance took
// over at start; empty when it started with a new one (or none runs). The
// start of the main window offers to restore it.
QString LeftoverWorkingFile();
