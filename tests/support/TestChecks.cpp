/*
 * Collects the boxes and Qt messages seen during a test and turns those that break the rules into
 * failures when it ends. Boxes arrive through Note and Qt messages through the installed handler;
 * each is matched against the announcements made so far, so an announcement must precede what it
 * announces. The listener calls Start before a test and Finish after it, and Finish also has the
 * watches report and undo changed globals. The lists are shared between threads under FMutex,
 * whereas FWatches is used without it.
 */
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
    // Noted first, then answered by the silent service, so the check does not alter the result the
    // program gets.
    TestChecks().Note(type, text);
    return TSilentUserInterface::MessageBox(text, caption, type, buttons, defaultButton);
  }
};

// The handler that was active before installation; null until then, hence the test before the
// call.
QtMessageHandler gPrintQtMessage = nullptr;

// Printed as before, and seen by the checks.
void NoteQtMessage(QtMsgType type, const QMessageLogContext &context, const QString &text) {
  if (type == QtWarningMsg || type == QtCriticalMsg)
    TestChecks().NoteQtWarning(text);
  if (gPrintQtMessage)
    gPrintQtMessage(type, context, text);
}

class TChecksListener final : public ::testing::EmptyTestEventListener {
public:
  // Called before the fixture is constructed, so announcements made in its constructor or SetUp
  // belong to this test.
  void OnTestStart(const ::testing::TestInfo &) override { TestChecks().Start(); }
  // Runs after the fixture is gone and before the result is printed.
  void OnTestEnd(const ::testing::TestInfo &info) override { TestChecks().Finish(info.file(), info.line()); }
};

} // namespace

TTestChecks::TTestChecks() {
  Watch(std::make_unique<TSnapshotWatch<TDocumentGlobals>>());
  // The offscreen platform has no window manager to size, raise or focus for.
  IgnoreQtWarnings(QStringLiteral("This plugin does not support "));
}

void TTestChecks::Watch(std::unique_ptr<IStateWatch> watch) { FWatches.push_back(std::move(watch)); }

void TTestChecks::Expect(TMsgDlgType type, const QString &text, int times) {
  QMutexLocker lock(&FMutex);
  FExpected.append({type, text, times});
}

void TTestChecks::Note(TMsgDlgType type, const QString &text) {
  QMutexLocker lock(&FMutex);
  // The first announcement that still has boxes due takes the box. After Expect(mtError, "", 2),
  // two error boxes bring Remaining to 0 and a third goes to FUnexpected.
  for (TExpected &e : FExpected)
    if (e.Remaining > 0 && e.Type == type && text.contains(e.Text)) {
      --e.Remaining;
      return;
    }
  // An unannounced question or note is dropped here, but one that was announced is still counted
  // and must come.
  if (MustBeAnnounced(type))
    FUnexpected.append({type, text});
}

void TTestChecks::ExpectQtWarning(const QString &text, int times) {
  QMutexLocker lock(&FMutex);
  FExpectedQt.append({mtWarning, text, times});
}

void TTestChecks::AllowQtWarnings(const QString &text) {
  QMutexLocker lock(&FMutex);
  FAllowedQt.append(text);
}

void TTestChecks::IgnoreQtWarnings(const QString &text) {
  QMutexLocker lock(&FMutex);
  FIgnoredQt.append(text);
}

void TTestChecks::NoteQtWarning(const QString &text) {
  QMutexLocker lock(&FMutex);
  // Looked up before the announcements: a warning covered by an allowed or ignored text does not
  // count towards ExpectQtWarning.
  for (const QStringList *known : {&FAllowedQt, &FIgnoredQt})
    for (const QString &k : *known)
      if (text.contains(k))
        return;
  for (TExpected &e : FExpectedQt)
    if (e.Remaining > 0 && text.contains(e.Text)) {
      --e.Remaining;
      return;
    }
  FQtWarnings.append(text);
}

void TTestChecks::Start() {
  {
    // FQtWarnings is not cleared, so that a message from between two tests is reported by the
    // coming one. FIgnoredQt stays too, as it holds for the whole run.
    QMutexLocker lock(&FMutex);
    FExpected.clear();
    FUnexpected.clear();
    FExpectedQt.clear();
    FAllowedQt.clear();
  }
  for (const auto &watch : FWatches)
    watch->Start();
}

void TTestChecks::Finish(const char *file, int line) {
  QList<TExpected> expected;
  QList<TShown> unexpected;
  QList<TExpected> expectedQt;
  QStringList qtWarnings;
  {
    // The lists are taken out under the lock and reported after its release. QMutex is not
    // recursive, so a Qt warning raised while reporting would otherwise block in NoteQtWarning.
    // Swapping with empty lists also resets them.
    QMutexLocker lock(&FMutex);
    expected.swap(FExpected);
    unexpected.swap(FUnexpected);
    expectedQt.swap(FExpectedQt);
    qtWarnings.swap(FQtWarnings);
    FAllowedQt.clear();
  }
  for (const TShown &s : unexpected)
    ADD_FAILURE_AT(file, line) << "Unannounced " << TypeName(s.Type) << " box: \"" << Printable(s.Text) << "\"";
  for (const TExpected &e : expected)
    if (e.Remaining > 0)
      ADD_FAILURE_AT(file, line) << "Announced " << TypeName(e.Type) << " box \"" << Printable(e.Text)
                                 << "\" did not come (" << e.Remaining << " missing)";
  for (const QString &w : qtWarnings)
    ADD_FAILURE_AT(file, line) << "Qt warning: \"" << Printable(w) << "\"";
  for (const TExpected &e : expectedQt)
    if (e.Remaining > 0)
      ADD_FAILURE_AT(file, line) << "Announced Qt warning \"" << Printable(e.Text) << "\" did not come ("
                                 << e.Remaining << " missing)";
  // TakeChanges restores as well as reports, so it has to run for each watch even when the test
  // has already failed.
  for (const auto &watch : FWatches)
    for (const QString &change : watch->TakeChanges())
      ADD_FAILURE_AT(file, line) << "The test left a global changed (put back now): " << change.toStdString();
}

TTestChecks &TestChecks() {
  static TTestChecks checks;
  return checks;
}

void InstallTestChecks() {
  // Static because the service is registered by address and must outlive this call.
  static TQuietUserInterface quiet;
  SetUserInterface(&quiet);
  gPrintQtMessage = qInstallMessageHandler(&NoteQtMessage);
  ::testing::UnitTest::GetInstance()->listeners().Append(new TChecksListener);
}
