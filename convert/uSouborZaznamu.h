#pragma once
// Walking the records of a record document: each record is checked against
// the file before it is read, and the start of every record before and after
// a rewrite is kept, so that references between records can follow.

#include "convert/uSpolecne.h"

#include <QFile>

#include <functional>
#include <vector>

// Start offsets of the records before and after a rewrite, in file order.
class TPozice {
public:
  void Pridej(qint64 Stara, qint64 Nova);
  // The new start of the record that began at Stara; Stara itself when none did.
  qint64 Preloz(qint64 Stara) const;
  bool JeZacatekNoveho(qint64 Nova) const;
  const std::vector<qint64> &Nove() const { return FNove; }

private:
  std::vector<qint64> FStare;
  std::vector<qint64> FNove;
};

// Opens a file or raises the input-output error.
void Otevri(QFile &File, QIODevice::OpenMode Mode);
TZaznam CtiBlok(QFile &File, qint64 At, int Size);
void ZapisBlok(QFile &File, qint64 At, const TZaznam &Block);

// The size and kind of the record at At, refused as damaged when the size is
// below the record header or the record runs past the end of the file.
struct THlavickaZaznamu {
  int Size;
  int Kind;
};
THlavickaZaznamu CtiHlavickuZaznamu(QFile &File, qint64 At, qint64 FileSize);

// Copies the header of Source to Target and hands each record of Source to
// Rewrite, which returns the record to append to Target.
void PrepisZaznamy(QFile &Source, QFile &Target, TPozice &Pozice,
                   const std::function<TZaznam(const THlavickaZaznamu &, TZaznam &Old)> &Rewrite);

// A reference held as a Double or an Integer, moved to where its record went.
// A Double that is not a whole number within the file stays as it is.
void PrelozDouble(TZaznam &Record, int At, const TPozice &Pozice);
void PrelozInteger(TZaznam &Record, int At, const TPozice &Pozice);
// The members of a group: a count at At and that many Integers behind it.
void PrelozSkupinu(TZaznam &Record, int At, const TPozice &Pozice);

// Rewrites the records of the document FileName through its temporary
// file: each record by Rewrite, then each rewritten record corrected by Fix
// with all of them in place (File is the temporary file); the temporary file
// then replaces the document. On failure the temporary file is removed and
// the document is as it was.
using TOprava = std::function<void(TZaznam &Record, const TPozice &Pozice, QFile &File)>;
void PrepisDokument(const QString &FileName,
                    const std::function<TZaznam(const THlavickaZaznamu &, TZaznam &Old)> &Rewrite, const TOprava &Fix);
