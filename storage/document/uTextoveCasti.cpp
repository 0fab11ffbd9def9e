/*
 * Creates, finds and deletes the tables that hold a report's free text, and puts together or
 * closes the whole working file. Fields are read from and written to whichever table the engine
 * has current, so a table is opened or created first, then its fields are handled, and WriteTable
 * stores it at the position CreateTable returned. A part's text comes from the user's template or
 * else from the built-in texts. HiddenRichEdit is a shared editor that may be missing; it measures
 * texts and changes their font, and each load replaces what it held.
 */
#include "storage/document/uTextoveCasti.h"

#include "storage/document/uProjekt.h"
#include "storage/document/uVestaveneTexty.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unDruhyPolozek.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unGlobals.h"
#include "storage/helpers/unIdentifikatory.h"
#include "storage/helpers/unPomucky.h"

#include <QDir>
#include <QFile>

#include <array>

namespace {

TVAIOEngine &Engine() { return DM->IOEngine; }

struct TTemplateFile {
  int Kind;
  const char *FileName;
};

constexpr std::array<TTemplateFile, 11> kTemplateFiles{{
    {kIntroductionKind, "uvod.usr"},
    {kExpertClauseKind, "dolozka.usr"},
    {kSectionIntroductionKind, "uvododdilu.usr"},
    {kSectionClosingKind, "zaveroddilu.usr"},
    {kReportClosingKind, "zaverposudku.usr"},
    {kWorkingNotesKind, "poznamky.usr"},
    {kAnnexesKind, "prilohy.usr"},
    {kFindingsKind, "nalez.usr"},
    {kMarketAnalysisKind, "analyza.usr"},
    {kOpinionIntroductionKind, "uvodvyjadreni.usr"},
    {kOpinionClosingKind, "zavervyjadreni.usr"},
}};

bool SameFontName(const QString &a, const char *b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

// The bytes of the user's template of Kind; false when there is none.
bool ReadTemplateFile(int Kind, QByteArray &Bytes) {
  // The folder and the name are joined without a separator, so the folder string has to end with
  // one.
  const QString name = TextPartTemplateFileName(Kind);
  if (name.isEmpty())
    return false;
  const QString path = UserDataFolder() + name;
  // No template is the normal case and leads to the built-in text. A template that exists but
  // cannot be read raises instead, so the user's own wording is not silently replaced.
  if (!QFile::exists(path))
    return false;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly))
    throw EInOutError(
        QStringLiteral("Soubor %1 nelze otevřít (%2) !").arg(QDir::toNativeSeparators(path), file.errorString()));
  Bytes = file.readAll();
  // readAll returns whatever it got before an error, so only this check tells a partly read
  // template from a whole one.
  if (file.error() != QFileDevice::NoError)
    throw EInOutError(
        QStringLiteral("Chyba při čtení souboru %1 (%2) !").arg(QDir::toNativeSeparators(path), file.errorString()));
  return true;
}

// Delphi's Trim: every character up to the blank counts as one.
bool IsBlank(const QString &Text) {
  // A no-break space (U+00A0) lies above the blank and makes a text count as filled; an empty text
  // is blank.
  for (const QChar c : Text)
    if (c.unicode() > u' ')
      return false;
  return true;
}

// The defaults describe a part with neither a template nor a built-in text: no lines, blank.
struct TMeasure {
  int LineCount = 0;
  bool Blank = true;
};

TMeasure Measure(const QByteArray &Rtf) {
  TMeasure m;
  if (!HiddenRichEdit) {
    // Unmeasured text must not vanish from the report as an empty part.
    m.Blank = Rtf.isEmpty();
    m.LineCount = m.Blank ? 0 : 1;
    return m;
  }
  HiddenRichEdit->LoadRtf(Rtf);
  m.LineCount = HiddenRichEdit->LineCount();
  m.Blank = IsBlank(HiddenRichEdit->PlainText());
  return m;
}

// The introduction and the expert clause: title and text only.
void CreateDocumentPart(int Kind, const QString &Title, const QString &ResourceName) {
  TVAIOEngine &e = Engine();
  int position = 0;
  int id = 0;
  e.CreateTable(position, id, Kind);
  QByteArray text;
  // The user's template keeps its own font; only the built-in text is adapted. As this runs before
  // WriteTable, an unreadable template raises before the table is stored.
  if (!ReadTemplateFile(Kind, text))
    AdaptTemplateFont(BuiltInText(ResourceName), text);
  e.WriteText(kItemNameIdent, Title);
  e.WriteString(kTextPartRtfIdent, text);
  e.WriteTable(position);
}

} // namespace

QString TextPartTemplateFileName(int Kind) {
  for (const TTemplateFile &file : kTemplateFiles)
    if (file.Kind == Kind)
      return QString::fromLatin1(file.FileName);
  return {};
}

// The tag is compared first, so only tables of the wanted kind are opened. On success the table
// found is left as the current one, and its fields can be read at once.
int FindSectionTextPart(int Kind, int SectionId) {
  TVAIOEngine &e = Engine();
  for (int position = e.FindFirstTable(); position >= 0; position = e.FindNextTable(position)) {
    if (e.ReadTableTag(position) != Kind)
      continue;
    int id = 0;
    int next = 0;
    e.OpenTable(position, id, next);
    // A table without a section field reads as 0 and so matches a search for section 0, the id
    // used for parts of the whole report.
    if (e.ReadInteger(kItemSectionIdent, 0) == SectionId)
      return position;
  }
  return -1;
}

void CreateTextPart(int SectionId, int Kind, const QString &Name, const QString &ResourceName) {
  // The search opens tables, so it has to come before CreateTable makes the new one current.
  if (FindSectionTextPart(Kind, SectionId) >= 0)
    return;
  TVAIOEngine &e = Engine();
  int position = 0;
  int id = 0;
  e.CreateTable(position, id, Kind);
  e.WriteText(kItemNameIdent, Name);

  QByteArray text;
  TMeasure measure;
  if (ReadTemplateFile(Kind, text)) {
    measure = Measure(text);
  } else if (!ResourceName.isEmpty()) {
    const QByteArray builtIn = BuiltInText(ResourceName);
    measure = Measure(builtIn);
    AdaptTemplateFont(builtIn, text);
  }
  e.WriteString(kTextPartRtfIdent, text);
  e.WriteInteger(kTextPartLineCountIdent, measure.LineCount);
  e.WriteBoolean(kTextPartBlankIdent, measure.Blank);
  e.WriteInteger(kItemSectionIdent, SectionId);
  e.WriteTable(position);
}

void CreateIntroduction() {
  CreateDocumentPart(kIntroductionKind, QStringLiteral("Úvod posudku"), QStringLiteral("UVOD"));
}

void CreateExpertClause() {
  CreateDocumentPart(kExpertClauseKind, QStringLiteral("Znalecká doložka"), QStringLiteral("DOLOZKA"));
}

// Only the opinion introduction names a built-in text. Without a template the other four start
// empty, with 0 lines and marked blank. A second call for the same section adds nothing, because
// CreateTextPart skips kinds already there.
void CreateSectionTextParts(int SectionId) {
  CreateTextPart(SectionId, kSectionIntroductionKind, QStringLiteral("Úvod oddílu"));
  CreateTextPart(SectionId, kSectionClosingKind, QStringLiteral("Závěr oddílu"));
  CreateTextPart(SectionId, kWorkingNotesKind, QStringLiteral("Pracovní poznámky"));
  CreateTextPart(SectionId, kOpinionIntroductionKind, QStringLiteral("Úvod vyjádření"), QStringLiteral("VYJADRENI"));
  CreateTextPart(SectionId, kOpinionClosingKind, QStringLiteral("Závěr vyjádření"));
}

void DeleteSectionTextParts(int SectionId) {
  TVAIOEngine &e = Engine();
  // Each deletion is followed by a new search from the first table, so no position found before a
  // deletion is used after it.
  for (const int kind : {kSectionIntroductionKind, kSectionClosingKind})
    for (int position = FindSectionTextPart(kind, SectionId); position >= 0;
         position = FindSectionTextPart(kind, SectionId))
      e.DeleteTable(position);
  for (const int kind : {kWorkingNotesKind, kOpinionIntroductionKind, kOpinionClosingKind}) {
    const int position = FindSectionTextPart(kind, SectionId);
    if (position >= 0)
      e.DeleteTable(position);
  }
}

void AdaptTemplateFont(const QByteArray &Rtf, QByteArray &Result) {
  if (SameFontName(DocumentFontName, "Arial") || !HiddenRichEdit) {
    Result = Rtf;
    return;
  }
  HiddenRichEdit->LoadRtf(Rtf);
  HiddenRichEdit->SetFontName(DocumentFontName);
  // The sizes are scaled only for Times New Roman; any other font takes over the Arial sizes. They
  // are in half-points, as in RTF, so \fs20 is 10 points.
  if (SameFontName(DocumentFontName, "Times New Roman"))
    HiddenRichEdit->ScaleFontSizes([](int HalfPoints) { return ScaleForFontSize(HalfPoints); });
  Result = HiddenRichEdit->Rtf();
}

bool NewDocument() {
  TVAIOEngine &e = Engine();
  e.CreateFile();
  CreateProjectTable();
  WriteProjectHeader(ActiveSectionId);

  CreateIntroduction();
  CreateTextPart(0, kFindingsKind, QStringLiteral("Nález"));
  CreateTextPart(0, kMarketAnalysisKind, QStringLiteral("Analýza trhu"));
  CreateSectionTextParts(ActiveSectionId);
  CreateTextPart(0, kReportClosingKind, QStringLiteral("Závěr posudku"));
  CreateExpertClause();
  CreateTextPart(0, kAnnexesKind, QStringLiteral("Přílohy"));

  // The flags change only after the flush, so a failure in any step above leaves DocumentOpen and
  // DocumentSaved as they were.
  e.Flush();
  DocumentSaved = true;
  DocumentOpen = true;
  return true;
}

bool CloseDocument() {
  Engine().DestroyFile();
  DocumentOpen = false;
  DocumentSaved = true;
  return true;
}
