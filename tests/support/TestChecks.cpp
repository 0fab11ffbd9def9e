#include "tests/support/TestChecks.h"

#include "tests/support/DocumentState.h"

#include <QMutexLocker>
#include <gtest/gtest.h>

namespace {

const char *TypeName(TMsgDlgType type) {
  switch (type) {
  case mtWarning:
    return "warning";
  case mtError:
    return "error";
  case mtInformation:
    return "information";
  case mtConfirmation:
    return "confirmation";
  case mtCustom:
    break;
  }
  return "custom";
}

// Box texts start with a line break; shown escaped, a failure stays on its line.
std::string Printable(const QString &text) {
  QString s = text;
  s.replace(QLatin1Char('\r'), QLatin1String("\\r")).replace(QLatin1Char('\n'), QLatin1String("\\n"));
  return s.toStdString();
}

// Questions and notes are the program talking to its user; an error or a
// warning nobody expected means something went wrong.
bool MustBeAnnounced(TMsgDlgType type) { return type == mtError || type == mtWarning; }

// Answers like the program's silent service, but every box is seen by the checks.
class TQuietUserInterface final : public TSilentUserInterface {
public:
  int MessageBox(const QString &text, const QString &caption, TMsgDlgType type, TMsgDlgButtons buttons,
                 int defaultButton) override {
    TestChecks().Note(type, text);
    return TSilentUserInterface::MessageBox(text, caption, type, buttons, defaultButton);
  }
};

class TChecksListener final : public ::testing::EmptyTestEventListener {
public:
  void OnTestStart(const ::testing::TestInfo &) override { TestChecks().Start(); }
  // Runs after the fixture is gone and before the result is printed.
  void OnTestEnd(const ::testing::TestInfo &info) override { TestChecks().Finish(info.file(), info.line()); }
};

} // namespace

TTestChecks::TTestChecks() { Watch(std::make_unique<TSnapshotWatch<TDocumentGlobals>>()); }

void TTestChecks::Watch(std::unique_ptr<TStateWatch> watch) { FWatches.push_back(std::move(watch)); }

void TTestChecks::Expect(TMsgDlgType type, const QString &text, int times) {
  QMutexLocker lock(&FMutex);
  FExpected.append({type, text, times});
}

void TTestChecks::Note(TMsgDlgType type, const QString &text) {
  QMutexLocker lock(&FMutex);
  for (TExpected &e : FExpected)
    if (e.Remaining > 0 && e.Type == type && text.contains(e.Text)) {
      --e.Remaining;
      return;
    }
  if (MustBeAnnounced(type))
    FUnexpected.append({type, text});
}

void TTestChecks::Start() {
  {
    QMutexLocker lock(&FMutex);
    FExpected.clear();
    FUnexpected.clear();
  }
  for (const auto &watch : FWatches)
    watch->Start();
}

void TTestChecks::Finish(const char *file, int line) {
  QList<TExpected> expected;
  QList<TShown> unexpected;
  {
    QMutexLocker lock(&FMutex);
    expected.swap(FExpected);
    unexpected.swap(FUnexpected);
  }
  for (const TShown &s : unexpected)
    ADD_FAILURE_AT(file, line) << "Unannounced " << TypeName(s.Type) << " box: \"" << Printable(s.Text) << "\"";
  for (const TExpected &e : expected)
    if (e.Remaining > 0)
      ADD_FAILURE_AT(file, line) << "Announced " << TypeName(e.Type) << " box \"" << Printable(e.Text)
                                 << "\" did not come (" << e.Remaining << " missing)";
  for (const auto &watch : FWatches)
    for (const QString &change : watch->TakeChanges())
      ADD_FAILURE_AT(file, line) << "The test left a global changed (put back now): " << change.toStdString();
}

TTestChecks &TestChecks() {
  static TTestChecks checks;
  return checks;
}

void InstallTestChecks() {
  static TQuietUserInterface quiet;
  SetUserInterface(&quiet);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TChecksListener);
}
