#pragma once
// The hold of the document file being edited: a lock file beside it
// ("<document>.lock") that other instances respect. The lock is advisory:
// it keeps other instances of the program from opening or overwriting the
// document, not other programs.

#include <QString>

#include <memory>

class QLockFile;

class TZamekDokumentu {
public:
  ~TZamekDokumentu();
  TZamekDokumentu(const TZamekDokumentu &) = delete;
  TZamekDokumentu &operator=(const TZamekDokumentu &) = delete;

  // Takes the hold of Soubor. With MusiExistovat the file must also be
  // readable. Raises when the file cannot be read or another holder has it.
  // A lock that cannot be read or comes from another computer is taken over
  // when the user agrees.
  // Null when the folder takes no lock file (a read-only medium): nobody
  // else can write such a document either.
  static std::unique_ptr<TZamekDokumentu> Zamkni(const QString &Soubor, bool MusiExistovat);

  // The absolute name of the document held.
  const QString &Soubor() const { return FSoubor; }

private:
  TZamekDokumentu(QString Soubor, std::unique_ptr<QLockFile> Zamek);
  QString FSoubor;
  std::unique_ptr<QLockFile> FZamek;
};

// The name that identifies a document whichever path or link reaches it.
QString KlicDokumentu(const QString &Soubor);
// The name of the lock file of a document, beside the file itself.
QString NazevZamku(const QString &Soubor);
// The message of a document that another holder has.
QString SouborPouzivaJinyProces();
