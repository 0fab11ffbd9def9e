#include "storage/document/uSlouceni.h"

#include "storage/document/uKontrolaVerze.h"
#include "storage/document/uProjekt.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/helpers/unAktualniOddil.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unSeznamy.h"
#include "storage/helpers/unSystem.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

// The program never hands out the last id (a document holding it would not load).
constexpr qint64 kNejvyssiId = std::numeric_limits<int>::max() - 1;
constexpr qint64 kBlok = 8192;

TVAIOEngine &Engine() { return DM->IOEngine; }

// The report's own text parts: never taken from the merged document.
bool JeTextPosudku(int Tag) {
  return Tag == kIntroductionKind || Tag == kExpertClauseKind || Tag == kReportClosingKind || Tag == kAnnexesKind ||
         Tag == kFindingsKind || Tag == kMarketAnalysisKind;
}
// The text parts of a section: dropped when the items join the current section.
bool JeTextOddilu(int Tag) {
  return Tag == kSectionIntroductionKind || Tag == kSectionClosingKind || Tag == kWorkingNotesKind ||
         Tag == kOpinionIntroductionKind || Tag == kOpinionClosingKind;
}

std::vector<int> ZiveTabulky(TVAIOEngine &E) {
  std::vector<int> result;
  for (int p = E.FindFirstTable(); p >= 0; p = E.FindNextTable(p))
    result.push_back(p);
  return result;
}

int NejvyssiId(TVAIOEngine &E) {
  int highest = -1;
  for (const int p : ZiveTabulky(E))
    highest = std::max(highest, E.ReadTableID(p));
  return highest;
}

struct TSloucenyOddil {
  QString Nazev;
  int Id = 0;
  TDataOddilu Data;
};

bool StejnaPravidla(const TDataOddilu &A, const TDataOddilu &B) {
  return A.Metodika == B.Metodika && A.Vyhlaska == B.Vyhlaska && A.PostupUZSVM == B.PostupUZSVM &&
         A.SkodaNaLese == B.SkodaNaLese && A.VyhlaskaSH == B.VyhlaskaSH;
}

// The engine works on the merged document's temporary file while this
// lives; the open working file is opened again however the merge ends.
class TDocasnySoubor {
public:
  explicit TDocasnySoubor(TVAIOEngine &E) : FEngine(E), FPracovni(E.TempFileName()) {
    FDocasny = FPracovni + QStringLiteral(".##");
    FEngine.CloseFile();
    QFile::remove(FDocasny);
    FEngine.SetTempFileName(FDocasny);
  }
  ~TDocasnySoubor() {
    FEngine.CloseFile();
    QFile::remove(FDocasny);
    FEngine.SetTempFileName(FPracovni);
    try {
      FEngine.OpenFile();
    } catch (...) {
      // Reported by the next access; a destructor cannot raise.
    }
  }
  TDocasnySoubor(const TDocasnySoubor &) = delete;
  TDocasnySoubor &operator=(const TDocasnySoubor &) = delete;

  const QString &Pracovni() const { return FPracovni; }
  const QString &Docasny() const { return FDocasny; }

private:
  TVAIOEngine &FEngine;
  QString FPracovni;
  QString FDocasny;
};

// Appends Zdroj to Cil; a failure cuts Cil back to its former size.
void Pripoj(const QString &Zdroj, const QString &Cil) {
  QFile in(Zdroj);
  QFile out(Cil);
  if (!in.open(QIODevice::ReadOnly))
    throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít !").arg(Zdroj));
  if (!out.open(QIODevice::ReadWrite))
    throw EInOutError(QStringLiteral("Soubor %1 nelze otevřít !").arg(Cil));
  const qint64 puvodni = out.size();
  out.seek(puvodni);
  QByteArray blok;
  while (!in.atEnd()) {
    blok = in.read(kBlok);
    if (blok.isEmpty() || out.write(blok) != blok.size()) {
      out.resize(puvodni);
      throw EInOutError(QStringLiteral("Soubor %1 nelze zapsat !").arg(Cil));
    }
  }
  if (!out.flush()) {
    out.resize(puvodni);
    throw EInOutError(QStringLiteral("Soubor %1 nelze zapsat !").arg(Cil));
  }
}

// The merged document's project table: its sections with their settings.
std::vector<TSloucenyOddil> CtiOddily(TVAIOEngine &E, const QString &FileName, TDataOddilu &Prvni) {
  OpenProjectTable(E);
  ReadSectionSettings(E, 0, Prvni);
  const QString pripona = QFileInfo(FileName).completeBaseName();
  std::vector<TSloucenyOddil> oddily;
  const int pocet = StoredListCount(E, kProjectSectionsIdent, 1);
  for (int i = 0; i < pocet; ++i) {
    TSloucenyOddil o;
    o.Nazev = E.ReadText(kProjectSectionsIdent, QString(), 0, i);
    o.Id = E.ReadInteger(kProjectSectionsIdent, -1, 0, i);
    oddily.push_back(o);
  }
  for (TSloucenyOddil &o : oddily) {
    ReadSectionSettings(E, o.Id, o.Data);
    o.Nazev = (o.Nazev + QStringLiteral(" (") + pripona + u')').trimmed();
  }
  return oddily;
}

struct TPrecislovani {
  int Prvni = 0; // the lowest new id
  int Pocet = 0; // the tables kept
};

// Renumbers the merged document's tables in place and marks its file
// header as a deleted slot, so that its bytes join the working file.
TPrecislovani Precisluj(TVAIOEngine &E, int PosunTabulek, int PosunOddilu, bool DoAktualniho) {
  std::vector<int> zive = ZiveTabulky(E);
  // The checks first: nothing is changed for a document that cannot join.
  qint64 nejvyssi = -1;
  for (const int p : zive) {
    const int tag = E.ReadTableTag(p);
    if (tag == kProjectTableTag || JeTextPosudku(tag) || (DoAktualniho && JeTextOddilu(tag)))
      continue;
    nejvyssi = std::max<qint64>(nejvyssi, E.ReadTableID(p));
  }
  if (nejvyssi >= 0 && nejvyssi + PosunTabulek > kNejvyssiId)
    throw Exception(QStringLiteral("Posudek nelze sloučit, čísla tabulek by přesáhla nejvyšší možné číslo !"));

  std::vector<int> ponechane;
  for (const int p : zive) {
    const int tag = E.ReadTableTag(p);
    if (tag == kProjectTableTag || JeTextPosudku(tag) || (DoAktualniho && JeTextOddilu(tag))) {
      E.DeleteTable(p);
      continue;
    }
    int id = 0, next = 0, kde = p;
    E.OpenTable(p, id, next);
    TStringList odkazy;
    const int extra = ReadStringsFromTable(E, kItemReferencesIdent, odkazy);
    if (odkazy.Count() > 0) {
      for (int i = 0; i < odkazy.Count(); ++i) {
        const int v = odkazy.Objects(i);
        if (v >= 0)
          odkazy.SetObject(i, v + PosunTabulek);
        else if (v <= SectionIDToRef(0))
          odkazy.SetObject(i, SectionIDToRef(RefToSectionID(v) + PosunOddilu));
      }
      WriteStringsToTable(E, kItemReferencesIdent, odkazy, extra);
    }
    const int oddil = E.ReadInteger(kItemSectionIdent, std::numeric_limits<int>::min());
    if (oddil != std::numeric_limits<int>::min())
      E.WriteInteger(kItemSectionIdent, oddil + PosunOddilu);
    E.WriteTable(kde);
    ponechane.push_back(kde);
  }
  // The ids last, once every table stands where it stays.
  int prvni = std::numeric_limits<int>::max();
  for (const int p : ponechane) {
    const int id = E.ReadTableID(p) + PosunTabulek;
    E.WriteTableID(p, id);
    prvni = std::min(prvni, id);
  }
  TFileHeader hlavicka;
  E.ReadFileHeader(hlavicka);
  hlavicka.TableHeader.TableID = -1;
  E.WriteFileHeader(hlavicka);
  return {ponechane.empty() ? 0 : prvni, int(ponechane.size())};
}

} // namespace

bool JeStaryPosudek(const QString &FileName) {
  const QString pripona = QFileInfo(FileName).suffix().toUpper();
  return pripona == QLatin1String("ZP2") || pripona == QLatin1String("ZDP") || pripona == QLatin1String("ZPP");
}

std::function<void(const QString &FileName, const QString &Target)> PrevodStarehoPosudku;

QString DokumentKeSlouceni(const QString &FileName, const QString &Target) {
  if (!JeStaryPosudek(FileName))
    return FileName;
  if (!PrevodStarehoPosudku)
    throw Exception(QStringLiteral("Převod posudků starších verzí programu zatím není k dispozici !"));
  QFile::remove(Target);
  PrevodStarehoPosudku(FileName, Target);
  return Target;
}

int PosunTabulekSlouceni() {
  TVAIOEngine &e = Engine();
  return std::max(NejvyssiId(e), e.Generator()) + 1;
}

TVysledekSlouceni SloucitPosudek(const QString &FileName, const QString &OpenFileName, const TDotazSlouceni &Dotaz) {
  TVAIOEngine &e = Engine();
  if (!OpenFileName.isEmpty() && QFileInfo(FileName).absoluteFilePath().compare(
                                     QFileInfo(OpenFileName).absoluteFilePath(), Qt::CaseInsensitive) == 0)
    throw Exception(QStringLiteral("Posudek nelze sloučit sám se sebou: tento soubor je právě otevřen !"));

  const int zapamatovany = LoadedSectionId;
  // What the open document holds in its globals is in its table before the
  // merge reads or writes it.
  WriteProjectHeader(zapamatovany);
  const TDataOddilu aktualni = CurrentSection();
  const int posunTabulek = PosunTabulekSlouceni();
  int posunOddilu = 0;
  for (const TOddilPosudku &o : Sections)
    posunOddilu = std::max(posunOddilu, o.IDOddilu + 1);

  TVysledekSlouceni vysledek;
  vysledek.AktualniOddil = zapamatovany;
  std::vector<TSloucenyOddil> oddily;
  bool doAktualniho = false;
  try {
    {
      TDocasnySoubor docasny(e);
      // A record document converts into a working file, not a document: the
      // conversion writes the temporary file itself.
      const bool stary = JeStaryPosudek(FileName);
      if (stary)
        DokumentKeSlouceni(FileName, docasny.Docasny());
      try {
        if (stary)
          e.OpenFile();
        else
          e.LoadFile(FileName);
      } catch (...) {
        throw Exception(QStringLiteral("Soubor je poškozen, nebo se jedná o soubor neznámého typu !"));
      }
      CheckAndConvertDocument(FileName);
      TDataOddilu prvni;
      oddily = CtiOddily(e, FileName, prvni);
      if (oddily.size() == 1 && StejnaPravidla(oddily.front().Data, aktualni) && Dotaz && Dotaz()) {
        doAktualniho = true;
        posunOddilu = zapamatovany - oddily.front().Id;
      }
      const TPrecislovani precislovani = Precisluj(e, posunTabulek, posunOddilu, doAktualniho);
      vysledek.PrvniId = precislovani.Prvni;
      vysledek.SlouceneTabulky = precislovani.Pocet;
      e.CloseFile();
      const QString pracovni = docasny.Pracovni();
      Pripoj(docasny.Docasny(), pracovni);
    }
    // The working file is open again with the merged tables.
    e.SetGenerator(std::max(e.Generator(), NejvyssiId(e)));

    int novyAktualni = zapamatovany;
    if (!doAktualniho && !oddily.empty()) {
      int kde = OpenProjectTable(e);
      TOddilyPosudku seznam = Sections;
      std::vector<int> nove;
      for (const TSloucenyOddil &o : oddily) {
        const int id = o.Id + posunOddilu;
        WriteSectionSettings(e, o.Data, id);
        TOddilPosudku s;
        s.NazevOddilu = o.Nazev;
        s.IDOddilu = id;
        s.Metodika = o.Data.Metodika;
        seznam.append(s);
        nove.push_back(id);
      }
      std::stable_sort(seznam.begin(), seznam.end(), [](const TOddilPosudku &A, const TOddilPosudku &B) {
        return NaturalCompare(A.NazevOddilu, B.NazevOddilu) < 0;
      });
      e.WriteInteger(kProjectSectionsIdent, int(seznam.size()), 0, -1);
      for (int i = 0; i < seznam.size(); ++i) {
        e.WriteText(kProjectSectionsIdent, seznam[i].NazevOddilu, 0, i);
        e.WriteInteger(kProjectSectionsIdent, seznam[i].IDOddilu, 0, i);
      }
      e.WriteTable(kde);
      for (const TOddilPosudku &s : seznam)
        if (std::find(nove.begin(), nove.end(), s.IDOddilu) != nove.end()) {
          novyAktualni = s.IDOddilu;
          break;
        }
      vysledek.PridaneOddily = int(oddily.size());
    }
    // The section chosen becomes the one the document and its tree show.
    ReadProjectHeader(novyAktualni);
    ActiveSectionId = novyAktualni;
    WriteProjectHeader(novyAktualni);
    vysledek.AktualniOddil = novyAktualni;
  } catch (...) {
    ReadProjectHeader(zapamatovany);
    WriteProjectHeader(zapamatovany);
    throw;
  }
  return vysledek;
}
