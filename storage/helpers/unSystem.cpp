#include "storage/helpers/unSystem.h"

#include "storage/engine/unCodePage.h"
#include "storage/engine/unDataModule.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/engine/unZapisSouboru.h"
#include "storage/helpers/unFormat.h"
#include "storage/helpers/unIdentifikatory.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <type_traits>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// ---------------------------------------------------------------------------
// A Windows-profile INI file in code page 1250.

constexpr QChar kNbsp(0x00A0);

QString SettingsPath() { return ProgramFolder() + QStringLiteral("VALMIRA.INI"); }
QString SettingsSection() { return QStringLiteral("VALMIRA"); }

// Profile files trim blanks and tabs only; a no-break space is part of a value.
QString TrimBlanks(const QString &s) {
  qsizetype first = 0;
  qsizetype last = s.size();
  auto blank = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r'); };
  while (first < last && blank(s[first]))
    ++first;
  while (last > first && blank(s[last - 1]))
    --last;
  return s.mid(first, last - first);
}

bool SameName(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

struct TIniText {
  QStringList Lines;
  QString Eol = QStringLiteral("\r\n");
};

// False when the file exists but cannot be read: writing then would lose it.
bool LoadIni(const QString &path, TIniText &ini) {
  QFile file(path);
  if (!file.exists())
    return true;
  if (!file.open(QIODevice::ReadOnly))
    return false;
  const QString text = FromCp1250(file.readAll());
  if (text.isEmpty())
    return true;
  if (!text.contains(QLatin1String("\r\n")) && text.contains(QLatin1Char('\n')))
    ini.Eol = QStringLiteral("\n");
  ini.Lines = text.split(QLatin1Char('\n'));
  if (ini.Lines.last().isEmpty())
    ini.Lines.removeLast();
  // Every carriage return that ends a line goes with its break: kept in a
  // file of '\n' breaks, one would meet the break at the next write and turn
  // the file into one of "\r\n" breaks. Keys and values lose them anyway.
  for (QString &line : ini.Lines)
    while (line.endsWith(QLatin1Char('\r')))
      line.chop(1);
  return true;
}

bool IsSectionHeader(const QString &line, QString *name = nullptr) {
  const QString t = TrimBlanks(line);
  if (!t.startsWith(QLatin1Char('[')))
    return false;
  const qsizetype close = t.indexOf(QLatin1Char(']'));
  if (close < 0)
    return false;
  if (name)
    *name = TrimBlanks(t.mid(1, close - 1));
  return true;
}

// The index of the section's header line, -1 when absent.
qsizetype FindSection(const QStringList &lines, const QString &section) {
  QString name;
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (IsSectionHeader(lines[i], &name) && SameName(name, section))
      return i;
  return -1;
}

// The end of the section that starts at Header: the next header or the end.
qsizetype SectionEnd(const QStringList &lines, qsizetype header) {
  qsizetype i = header + 1;
  while (i < lines.size() && !IsSectionHeader(lines[i]))
    ++i;
  return i;
}

qsizetype FindKey(const QStringList &lines, qsizetype header, qsizetype end, const QString &ident) {
  for (qsizetype i = header + 1; i < end; ++i) {
    const qsizetype eq = lines[i].indexOf(QLatin1Char('='));
    if (eq >= 0 && SameName(TrimBlanks(lines[i].left(eq)), ident))
      return i;
  }
  return -1;
}

// Windows hands a value back without its blanks and without one pair of
// enclosing quotes.
QString ValueOfLine(const QString &line) {
  QString value = TrimBlanks(line.mid(line.indexOf(QLatin1Char('=')) + 1));
  if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
      value.back() == value.front())
    value = value.mid(1, value.size() - 2);
  return value;
}

} // namespace

TSettingsFile::TSettingsFile() {
  TIniText ini;
  FReadable = LoadIni(SettingsPath(), ini);
  FLines = ini.Lines;
  FEol = ini.Eol;
}

std::optional<QString> TSettingsFile::Find(const QString &ident) const {
  const qsizetype header = FindSection(FLines, SettingsSection());
  if (header < 0)
    return std::nullopt;
  const qsizetype line = FindKey(FLines, header, SectionEnd(FLines, header), ident);
  if (line < 0)
    return std::nullopt;
  return ValueOfLine(FLines[line]);
}

QString TSettingsFile::ReadString(const QString &ident, const QString &defaultValue) const {
  return Find(ident).value_or(defaultValue);
}

int TSettingsFile::ReadInteger(const QString &ident, int defaultValue) const {
  bool ok = false;
  const int value = ReadString(ident, QString()).toInt(&ok, 10);
  return ok ? value : defaultValue;
}

bool TSettingsFile::ReadBool(const QString &ident, bool defaultValue) const {
  const std::optional<QString> value = Find(ident);
  return value ? *value == QLatin1String("A") : defaultValue;
}

double TSettingsFile::ReadFloat(const QString &ident, double defaultValue) const {
  bool ok = false;
  const double value = QLocale::c().toDouble(ReadString(ident, QString()), &ok);
  return ok && std::isfinite(value) ? value : defaultValue;
}

void TSettingsFile::WriteString(const QString &ident, const QString &value) {
  QStringList &lines = FLines;
  const qsizetype header = FindSection(lines, SettingsSection());
  if (header < 0) {
    lines.append(QLatin1Char('[') + SettingsSection() + QLatin1Char(']'));
    lines.append(ident + QLatin1Char('=') + value);
    return;
  }
  const qsizetype end = SectionEnd(lines, header);
  const qsizetype line = FindKey(lines, header, end, ident);
  if (line >= 0) {
    const QString &old = lines[line];
    lines[line] = old.left(old.indexOf(QLatin1Char('='))) + QLatin1Char('=') + value;
    return;
  }
  // After the section's last entry, so a blank line before the next section stays there.
  qsizetype at = end;
  while (at > header + 1 && TrimBlanks(lines[at - 1]).isEmpty())
    --at;
  lines.insert(at, ident + QLatin1Char('=') + value);
}

void TSettingsFile::WriteInteger(const QString &ident, int value) { WriteString(ident, QString::number(value)); }

void TSettingsFile::WriteBool(const QString &ident, bool value) {
  WriteString(ident, value ? QStringLiteral("A") : QStringLiteral("N"));
}

void TSettingsFile::WriteFloat(const QString &ident, double value) {
  WriteString(ident, QLocale::c().toString(value, 'f', QLocale::FloatingPointShortest));
}

void TSettingsFile::UpdateFile() {
  const QString path = SettingsPath();
  const QFileInfo info(path);
  // A setting that cannot be kept is said so; the user would lose it unseen.
  auto cannotWrite = [&path] {
    throw EInOutError(
        QStringLiteral("Nastavení programu nelze uložit do souboru %1 !").arg(QDir::toNativeSeparators(path)));
  };
  // QSaveFile replaces the file by renaming, which a read-only file would not stop.
  if (!FReadable || (info.exists() && (!info.isFile() || !info.isWritable())))
    cannotWrite();
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    cannotWrite();
  // A full disk must not put the file's beginning in its place: commit does not
  // see a write that failed when closing flushed it.
  const QByteArray bytes = ToCp1250(FLines.join(FEol) + FEol);
  if (file.write(bytes) != bytes.size() || !FlushAndCommit(file))
    cannotWrite();
}

QString ReadSettingsString(const QString &ident, const QString &defaultValue) {
  return TSettingsFile().ReadString(ident, defaultValue);
}

void WriteSettingsString(const QString &ident, const QString &value) {
  TSettingsFile file;
  file.WriteString(ident, value);
  file.UpdateFile();
}

// ---------------------------------------------------------------------------

int ShowMessageDlg(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int /*helpCtx*/) {
  return UI().MessageBox(ApplyCzechNoBreakSpaces(msg), QString(), dlgType, buttons);
}

int ShowMessageDlgDefBtn(const QString &msg, TMsgDlgType dlgType, TMsgDlgButtons buttons, int /*helpCtx*/,
                         TMsgDlgBtn defaultButton) {
  return UI().MessageBox(ApplyCzechNoBreakSpaces(msg), QString(), dlgType, buttons, defaultButton);
}

namespace {

// Unit is QChar or char: in code page 1250 the letters, signs and the
// no-break space (0xA0) are those of Unicode, so a text gets the same spaces
// before and after its conversion.
template <class TText> void PutCzechNoBreakSpaces(TText &r) {
  using TUnit = std::remove_cvref_t<decltype(r[0])>;
  const auto code = [](TUnit c) -> char16_t {
    if constexpr (std::is_same_v<TUnit, QChar>)
      return c.unicode();
    else
      return static_cast<unsigned char>(c);
  };
  const TUnit nbsp = TUnit(0xA0);
  const auto *t = std::as_const(r).data();
  const qsizetype n = r.size();
  auto oneLetterWord = [&](qsizetype i) {
    const char16_t u = code(t[i]);
    const char16_t up = (u >= u'a' && u <= u'z') ? char16_t(u - 32) : u;
    return up == u'A' || up == u'I' || up == u'K' || up == u'O' || up == u'S' || up == u'U' || up == u'V' || up == u'Z';
  };
  // The word at i has a character before and after it.
  for (qsizetype i = 1; i + 1 < n; ++i) {
    const char16_t before = code(t[i - 1]);
    if (code(t[i + 1]) == u' ' && (before == u' ' || before == u'(' || before == 0xA0) && oneLetterWord(i)) {
      r[i + 1] = nbsp;
      t = std::as_const(r).data();
    }
  }
  for (qsizetype i = 1; i < n; ++i) {
    const char16_t c = code(t[i]);
    if ((c == u'!' || c == u'%' || c == u'?') && code(t[i - 1]) == u' ') {
      r[i - 1] = nbsp;
      t = std::as_const(r).data();
    }
  }
}

} // namespace

QString ApplyCzechNoBreakSpaces(const QString &s) {
  QString r = s;
  PutCzechNoBreakSpaces(r);
  return r;
}

void ApplyCzechNoBreakSpacesCp1250(QByteArray &Text) { PutCzechNoBreakSpaces(Text); }

bool DeclineChangeOfRecommendedValue() {
  return ShowMessageDlgDefBtn(QStringLiteral("\r") + ResourceText(65073), mtConfirmation, MsgButtons({mbYes, mbNo}), 0,
                              mbNo) != mrYes;
}

// ---------------------------------------------------------------------------

void TuneMemoryAllocator() {
#if defined(__GLIBC__)
  // The report's text document grows its arrays by doubling and shrinks them
  // when it is cleared. Above glibc's mmap threshold each of them is a mapping
  // of its own whose pages the kernel zeroes again for every report; on the
  // heap they are used again. Fixed at the most glibc would raise it to.
  constexpr int kMmapThreshold = 32 * 1024 * 1024;
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  // Fixed, it no longer raises the trim threshold along with it (to twice
  // the mapping threshold): the top of the heap went back to the kernel
  // whenever 128 KiB of it were free, and came back as fresh zeroed pages a
  // moment later, for every page a long report prints.
  mallopt(M_TRIM_THRESHOLD, 2 * kMmapThreshold);
#endif
}

int RunLowIntegrityAndWait(const QString &exeName, const QString &params) {
  constexpr int kWaitMs = 10000;
  auto process = std::make_unique<QProcess>();
  process->setProgram(exeName);
  process->setArguments(QProcess::splitCommand(params));
  // The program inherits none of our handles.
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  process->setStandardErrorFile(QProcess::nullDevice());
  process->start();
  if (!process->waitForStarted(kWaitMs))
    return -1;
  if (!process->waitForFinished(kWaitMs)) {
    // Destroying the object would kill the program, which is to run on.
    QProcess *running = process.release();
    QObject::connect(running, &QProcess::finished, running, &QObject::deleteLater);
    return -1;
  }
  return process->exitStatus() == QProcess::NormalExit ? process->exitCode() : -1;
}

QString NewGuidString() {
  const QUuid id = QUuid::createUuid();
  return id.isNull() ? QString() : id.toString(QUuid::WithBraces).toUpper();
}

double FileTimeToLocalDateTime(const TFileTime &fileTime) {
  const quint64 ticks = (quint64(fileTime.dwHighDateTime) << 32) | fileTime.dwLowDateTime;
  if (ticks == 0)
    return 0;
  constexpr qint64 kMsecsFrom1601To1970 = 11644473600000LL;
  const qint64 msecs = qint64(ticks / 10000) - kMsecsFrom1601To1970;
  return DateTimeToDayNumber(QDateTime::fromMSecsSinceEpoch(msecs, Qt::UTC).toLocalTime());
}

QString NowAsText() { return QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")); }

QString ClipboardFormatMimeType(const QString &formatName) {
  QString name = formatName.trimmed().toLower();
  name.replace(QLatin1Char(' '), QLatin1Char('-'));
  return QStringLiteral("application/x-") + name;
}

void ReadClipboardBytes(const QString &format, QByteArray &data) {
  data.clear();
  if (!UI().ReadClipboard(format, data))
    data.clear();
}

void WriteClipboardBytes(const QString &format, const QByteArray &data) { UI().WriteClipboard(format, data); }

namespace {
struct TRcData {
  const char *Name;
  const char *Bytes;
  int Size;
};
// The data resources compiled into the program; none is defined yet.
constexpr std::array<TRcData, 0> kRcData{};
} // namespace

QByteArray LoadRcDataResource(const QString &name) {
  for (const TRcData &resource : kRcData)
    if (SameName(name, QLatin1String(resource.Name)))
      return QByteArray(resource.Bytes, resource.Size);
  return {};
}

// ---------------------------------------------------------------------------

int TwipsToPixels(int twips, int pixelsPerInch) { return int(qint64(twips) * pixelsPerInch / 1440); }

int TwipsToScreenPixels(int twips) { return TwipsToPixels(twips, UI().ScreenPixelsPerInch()); }

int PixelsToTwips(int pixels, int pixelsPerInch) {
  if (pixelsPerInch == 0)
    throw Exception(QStringLiteral("Dělení nulou"));
  return int(qint64(pixels) * 1440 / pixelsPerInch + 1);
}

int ScreenPixelsToTwips(int pixels) { return PixelsToTwips(pixels, UI().ScreenPixelsPerInch()); }

int CmToTwips(double cm) {
  // The default rounding mode takes a half to the even neighbour.
  const double twips = std::nearbyint(cm / 2.54 * 1440.0);
  if (!std::isfinite(twips) || std::fabs(twips) >= 9.2e18)
    throw Exception(QStringLiteral("Neplatná operace s pohyblivou řádovou čárkou"));
  return int(std::int32_t(std::int64_t(twips)));
}

double TwipsToCm(int twips) { return twips / 1440.0 * 2.54; }

int DefaultFontSizeFor(const QString &fontName) {
  if (SameName(fontName, QStringLiteral("Calibri")))
    return 11;
  if (SameName(fontName, QStringLiteral("Times New Roman")))
    return 12;
  return 10;
}

// ---------------------------------------------------------------------------

int SectionIDToRef(int sectionId) { return -4096 - sectionId; }

int RefToSectionID(int value) { return value <= -4096 ? -4096 - value : -1; }

bool IsItemRefSet(int value) { return value != -1 && value != -10; }

// ---------------------------------------------------------------------------

QByteArray IntToBytes4(std::int32_t value) {
  const auto u = std::uint32_t(value);
  const char bytes[4] = {char(u & 0xFF), char((u >> 8) & 0xFF), char((u >> 16) & 0xFF), char((u >> 24) & 0xFF)};
  return QByteArray(bytes, 4);
}

QString IntToStrZeroPad(int value, int width) { return QString::number(value).rightJustified(width, QLatin1Char('0')); }

QString LowerFirstChar(const QString &s) {
  if (s.isEmpty())
    return s;
  return s.left(1).toLower() + s.mid(1);
}

QString FirstCharUpper(const QString &s) {
  if (s.isEmpty())
    return {};
  const char16_t c = s[0].unicode();
  return QString(QChar(c >= u'a' && c <= u'z' ? char16_t(c - 32) : c));
}

QString RepeatChar(QChar ch, int count) { return count <= 0 ? QString() : QString(count, ch); }

QString TrimWithNbsp(const QString &s) {
  auto trimmed = [](QChar c) { return c.unicode() <= 32 || c == kNbsp; };
  qsizetype first = 0;
  qsizetype last = s.size();
  while (first < last && trimmed(s[first]))
    ++first;
  while (last > first && trimmed(s[last - 1]))
    --last;
  return s.mid(first, last - first);
}

QString RemoveParenthesized(const QString &s) {
  const qsizetype open = s.indexOf(QLatin1Char('('));
  if (open < 0)
    return s;
  const qsizetype close = s.indexOf(QLatin1Char(')'), open + 1);
  if (close < 0)
    return s;
  QString r = s;
  return r.remove(open, close - open + 1);
}

bool HasPercentSign(const QString &s) { return s.contains(QLatin1Char('%')); }

QString YearsWordCz(int n) {
  QString word;
  if (n == 1)
    word = QStringLiteral("rok");
  else if (n >= 2 && n <= 4)
    word = QStringLiteral("roky");
  else if (n == 0)
    word = QStringLiteral("roků");
  else
    word = QStringLiteral("let");
  return kNbsp + word;
}

TGraphicClass GraphicClassOfData(const QByteArray &data) {
  auto startsWith = [&data](const char *bytes, qsizetype size, qsizetype at = 0) {
    return data.size() >= at + size && QByteArrayView(data).sliced(at, size) == QByteArrayView(bytes, size);
  };
  if (startsWith("BM", 2))
    return TGraphicClass::Bitmap;
  if (startsWith("\x89PNG\r\n\x1A\n", 8))
    return TGraphicClass::Png;
  if (startsWith("\xFF\xD8\xFF", 3))
    return TGraphicClass::Jpeg;
  if (startsWith("\0\0\1\0", 4))
    return TGraphicClass::Icon;
  // Placeable and plain Windows metafiles, and enhanced ones (" EMF" at 40).
  if (startsWith("\xD7\xCD\xC6\x9A", 4) || startsWith("\1\0\x09\0", 4) || startsWith("\2\0\x09\0", 4) ||
      (startsWith("\1\0\0\0", 4) && startsWith(" EMF", 4, 40)))
    return TGraphicClass::Metafile;
  return TGraphicClass::Other;
}

QString GraphicFileExtension(TGraphicClass picture) {
  switch (picture) {
  case TGraphicClass::Bitmap:
    return QStringLiteral("bmp");
  case TGraphicClass::Png:
    return QStringLiteral("png");
  case TGraphicClass::Jpeg:
    return QStringLiteral("jpg");
  case TGraphicClass::Icon:
    return QStringLiteral("ico");
  case TGraphicClass::Metafile:
    return QStringLiteral("wmf");
  case TGraphicClass::Other:
    break;
  }
  return {};
}

void GetItemMessagePrefix(QString &Prefix) {
  const QChar nbsp(0x00A0);
  const QString name = FromCp1250(DM->IOEngine.ReadString(kItemNameIdent, QByteArray()));
  Prefix = QStringLiteral("Položka") + nbsp + QLatin1Char('"') + name + QStringLiteral("\":") + nbsp;
  Prefix.replace(QLatin1Char(' '), nbsp);
}
