#pragma once
// What every test is checked for when it ends, whatever it asserts itself:
// - an error or warning box that the test did not announce fails it (a box
//   that nobody expected is a fault the test would otherwise not see), and so
//   does an announced box that did not come;
// - a watched global left changed fails it (the next test would start from
//   it); the global is put back so that the fault stays with this test;
// - a Qt warning or critical message that the test did not announce fails
//   it: Qt reports a broken connection or a misused call only this way. A
//   message printed between tests goes to the test that runs next.
// The test main installs a listener that runs the checks around every test,
// and a quiet user-interface service under the tests' own, so that a box
// shown while no scripted service is installed is seen too.

#include "storage/engine/unUserInterface.h"
#include "tests/support/GlobalsSnapshot.h"

#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// A part of the global state that a test must leave as it found it.
class IStateWatch {
public:
  virtual ~IStateWatch() = default;
  // Notes the state as a test starts.
  virtual void Start() = 0;
  // What differs from the state noted, one line each; puts it back.
  virtual QStringList TakeChanges() = 0;
};

// A watch over a VALMIRA_GLOBALS_SNAPSHOT.
template <class TSnapshot> class TSnapshotWatch final : public IStateWatch {
public:
  void Start() override { FStart.emplace(); }
  QStringList TakeChanges() override {
    if (!FStart)
      return {};
    const QStringList changes = TSnapshot().ChangesSince(*FStart);
    if (!changes.isEmpty())
      FStart->Restore();
    return changes;
  }

private:
  std::optional<TSnapshot> FStart;
};

class TTestChecks {
public:
  // Watches the document globals.
  TTestChecks();

  // Adds a watch for the tests that start from now on.
  void Watch(std::unique_ptr<IStateWatch> watch);

  // Announces that the test shows Times boxes of Type whose text contains
  // Text (any text when it is empty).
  void Expect(TMsgDlgType type, const QString &text, int times);
  // Notes a box shown; from any thread.
  void Note(TMsgDlgType type, const QString &text);
  // Announces Times Qt warnings whose text contains Text.
  void ExpectQtWarning(const QString &text, int times);
  // Lets the running test cause any number of Qt warnings containing Text
  // (a decoder's notes on damaged input, say, whose count is its own).
  void AllowQtWarnings(const QString &text);
  // Lets every test of the run cause them: what the test platform says of
  // itself, not of the program.
  void IgnoreQtWarnings(const QString &text);
  // Notes a Qt warning or critical message; from any thread.
  void NoteQtWarning(const QString &text);

  void Start();
  // Fails the running test (at File and Line) for every unannounced box,
  // announced box that did not come and changed global since Start; then
  // starts over with the globals put back.
  void Finish(const char *file, int line);

private:
  struct TExpected {
    TMsgDlgType Type;
    QString Text;
    int Remaining;
  };
  struct TShown {
    TMsgDlgType Type;
    QString Text;
  };

  QMutex FMutex;
  QList<TExpected> FExpected;
  QList<TShown> FUnexpected;
  QList<TExpected> FExpectedQt;
  QStringList FAllowedQt;
  QStringList FIgnoredQt;
  QStringList FQtWarnings;
  std::vector<std::unique_ptr<IStateWatch>> FWatches;
};

// The checks of this test run.
TTestChecks &TestChecks();

// Installs the listener, the quiet user-interface service and the Qt message
// handler; once, before the tests run.
void InstallTestChecks();
