// One input is a settings file "VALMIRA.INI" and one setting to write into
// it. Every key the file names is read, the setting is written (twice), and
// then it must read back as written, every other key must read as before and
// the second write must leave the file as the first left it. Any exception, a
// sanitizer report or a key that reads otherwise is a finding.
//
// Input: byte 0 picks the key to write among the keys the file names, byte 1
// is the length of the value, the value follows (code page 1250), and the
// rest is the file.

#include "FuzzSupport.h"
#include "storage/engine/unCodePage.h"
#include "storage/engine/unErrors.h"
#include "storage/engine/unProgramFolder.h"
#include "storage/helpers/unSystem.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" const char *__ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace {

// Keeps one input's reads bounded: each read parses the whole file again.
constexpr int kMaxKeys = 64;
// A value no file can hold (a line break ends every value).
const QString kMissing = QStringLiteral("\n(missing)");
const char *const kFixedKeys[] = {"Adresar", "Posledni", "Klíč"};

std::unique_ptr<QTemporaryDir> gDir;
QString gPath;

[[noreturn]] void Fail(const char *what, const QString &key = QString()) {
  std::fprintf(stderr, "fuzz_settings: %s %s\n", what, key.toUtf8().constData());
  std::abort();
}

// What a settings file trims around keys and values.
QString Trimmed(const QString &s) {
  return TrimmedBy(s,
                   [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r'); });
}

bool SameKey(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The names in front of a "=" on any line, as a key the program could use:
// not empty and not looking like a section header.
QStringList KeysOf(const QString &file) {
  QStringList keys;
  for (const char *fixed : kFixedKeys)
    keys.append(QString::fromUtf8(fixed));
  for (const QString &line : file.split(QLatin1Char('\n'))) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
      continue;
    const QString key = Trimmed(line.left(eq));
    if (key.isEmpty() || key.startsWith(QLatin1Char('[')))
      continue;
    bool known = false;
    for (const QString &k : keys)
      known = known || SameKey(k, key);
    if (!known)
      keys.append(key);
    if (keys.size() == kMaxKeys)
      break;
  }
  return keys;
}

// A value that reads back as written: one line, no blanks at its ends and not
// wrapped in a pair of quotes (a read drops both).
QString StorableValue(const QByteArray &bytes) {
  QString value = Trimmed(FromCp1250(bytes).remove(QLatin1Char('\n')));
  if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
      value.back() == value.front())
    value += QLatin1Char('.');
  return value;
}

QByteArray FileBytes() {
  QFile file(gPath);
  if (!file.open(QIODevice::ReadOnly))
    Fail("cannot read the settings file back");
  return file.readAll();
}

void Check(const std::uint8_t *data, std::size_t size) {
  if (size < 2)
    return;
  const std::size_t valueSize = std::min<std::size_t>(data[1], size - 2);
  const QString value = StorableValue(QByteArray(reinterpret_cast<const char *>(data + 2), qsizetype(valueSize)));
  const QByteArray file(reinterpret_cast<const char *>(data + 2 + valueSize), qsizetype(size - 2 - valueSize));
  {
    QFile out(gPath);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(file) != file.size())
      Fail("cannot write the input file");
  }

  const QStringList keys = KeysOf(FromCp1250(file));
  std::vector<QString> before;
  before.reserve(size_t(keys.size()));
  for (const QString &key : keys)
    before.push_back(ReadSettingsString(key, kMissing));

  const QString &written = keys[data[0] % keys.size()];
  WriteSettingsString(written, value);
  const QByteArray once = FileBytes();
  if (ReadSettingsString(written, kMissing) != value)
    Fail("the written value does not read back:", written);
  for (qsizetype i = 0; i < keys.size(); ++i) {
    if (!SameKey(keys[i], written) && ReadSettingsString(keys[i], kMissing) != before[size_t(i)])
      Fail("writing one key changed another:", keys[i]);
  }
  WriteSettingsString(written, value);
  if (FileBytes() != once)
    Fail("writing the same value again changed the file:", written);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  gDir = MakeFuzzFolder();
  if (!gDir->isValid())
    Fail("cannot create a temporary folder");
  SetProgramFolder(gDir->path());
  gPath = ProgramFolder() + QStringLiteral("VALMIRA.INI");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
  try {
    Check(data, size);
  } catch (const Exception &e) {
    std::fprintf(stderr, "fuzz_settings: %s\n", e.what());
    Fail("a settings file in a writable folder raised");
  }
  return 0;
}
