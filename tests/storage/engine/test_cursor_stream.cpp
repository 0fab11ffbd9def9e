// The memory stream for RTF and the delayed busy cursor.

#include "storage/engine/unErrors.h"
#include "storage/engine/unPametovyProud.h"
#include "storage/engine/unVACursor.h"
#include "tests/support/ScriptedUserInterface.h"
#include "tests/support/TestProgramFolder.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

// Index i holds i + 1 as a byte, so the values run 1 to 255, wrap to 0 at index 255 and start
// over.
std::vector<std::uint8_t> Counting(size_t size) {
  std::vector<std::uint8_t> bytes(size);
  std::iota(bytes.begin(), bytes.end(), std::uint8_t(1));
  return bytes;
}

QByteArray Content(const TTurboStream &s) { return QByteArray(reinterpret_cast<const char *>(s.Data()), s.Size()); }

// ---------------------------------------------------------------- TTurboStream

TEST(TurboStream, BufferGrowsTo256KiBBeyondTheNeededLength) {
  struct TCase {
    std::int32_t Position;
    std::int32_t Count;
    size_t Capacity;
    std::int32_t Size;
  };
  // The expected capacity follows from the end of the write, Position + Count. Below 262144 the
  // buffer stays as it is, otherwise it becomes that end plus 262144: {300000, 4} ends at 300004
  // and gives 562148, though only 4 bytes are written.
  const TCase cases[] = {
      {0, 0, 262144, 0},
      {0, 1, 262144, 1},
      {0, 262143, 262144, 262143},
      // A buffer exactly as long as needed still grows.
      {0, 262144, 524288, 262144},
      {0, 300000, 300000 + 262144, 300000},
      {5, 10, 262144, 15},
      {300000, 4, 300004 + 262144, 300004},
  };
  for (const TCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Position << " + " << c.Count);
    TTurboStream s;
    EXPECT_EQ(s.Capacity(), 262144u);
    const std::vector<std::uint8_t> data = Counting(size_t(c.Count));
    s.Seek(c.Position, 0);
    EXPECT_EQ(s.Write(data.data(), c.Count), c.Count);
    EXPECT_EQ(s.Capacity(), c.Capacity);
    EXPECT_EQ(s.Size(), c.Size);
    EXPECT_EQ(s.Position(), c.Position + c.Count);
    const QByteArray content = Content(s);
    // A gap before the written bytes holds the zeros of a new buffer.
    EXPECT_EQ(content.left(c.Position), QByteArray(c.Position, '\0'));
    EXPECT_EQ(content.mid(c.Position), QByteArray(reinterpret_cast<const char *>(data.data()), c.Count));
  }
}

TEST(TurboStream, OverwritingInsideKeepsTheSize) {
  TTurboStream s;
  const std::vector<std::uint8_t> data = Counting(100);
  s.Write(data.data(), 100);
  s.Seek(10, 0);
  s.Write("ABCDE", 5);
  EXPECT_EQ(s.Size(), 100);
  EXPECT_EQ(s.Position(), 15);
  // Index 8 holds 9 and index 9 holds 0x0A, the five letters cover 10 to 14, and index 15 holds
  // 0x10 again. The literal is split because a hex escape takes every hex digit that follows, so
  // "\x0A" would swallow "ABCDE".
  EXPECT_EQ(Content(s).mid(8, 9), QByteArray("\x09\x0A"
                                             "ABCDE"
                                             "\x10\x11"));
}

TEST(TurboStream, ReadStopsAtTheEnd) {
  TTurboStream s;
  s.Write("0123456789", 10);
  char buf[16] = {};
  struct TCase {
    std::int32_t Position;
    std::int32_t Count;
    std::int32_t Read;
  };
  // {6, 10, 4} asks for ten bytes where four remain. Position 25 past the end and -3 before the
  // start both read nothing and stay where they are; only a write at a negative position raises.
  const TCase cases[] = {{0, 4, 4}, {6, 10, 4}, {10, 1, 0}, {25, 4, 0}, {-3, 4, 0}, {2, 0, 0}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Position << " + " << c.Count);
    s.Seek(c.Position, 0);
    EXPECT_EQ(s.Read(buf, c.Count), c.Read);
    EXPECT_EQ(s.Position(), c.Position + c.Read);
    if (c.Read > 0) {
      EXPECT_EQ(QByteArray(buf, c.Read), QByteArray("0123456789").mid(c.Position, c.Read));
    }
  }
}

TEST(TurboStream, SeekOriginsAndUnclampedPosition) {
  TTurboStream s;
  s.Write("0123456789", 10);
  // Origins 0, 1 and 2 count from the start, the current position and the end: -4 from the end of
  // 10 bytes gives 6. The unknown origin 3 leaves the position at 60, and 25 from -20 gives 5, so
  // a negative position is a valid starting point.
  struct TCase {
    std::int32_t Offset;
    std::int16_t Origin;
    std::int32_t Position;
  };
  // Each step starts where the previous one left the position.
  const TCase steps[] = {{3, 0, 3},  {4, 1, 7},     {-2, 1, 5}, {-4, 2, 6}, {50, 2, 60},
                         {7, 3, 60}, {-20, 0, -20}, {25, 1, 5}, {0, 2, 10}};
  for (const TCase &c : steps) {
    SCOPED_TRACE(testing::Message() << c.Offset << " from " << c.Origin);
    EXPECT_EQ(s.Seek(c.Offset, c.Origin), c.Position);
    EXPECT_EQ(s.Position(), c.Position);
  }
  // Positions 60 and -20 were visited, yet only a write changes the size.
  EXPECT_EQ(s.Size(), 10);
}

TEST(TurboStream, WriteBeforeTheStartRaisesAndWritesNothing) {
  TTurboStream s;
  s.Write("0123456789", 10);
  s.Seek(-5, 0);
  EXPECT_THROW(s.Write("abc", 3), Exception);
  EXPECT_EQ(Content(s), QByteArray("0123456789"));
}

TEST(TurboStream, SavingWritesTheContentWhateverThePosition) {
  const std::vector<std::uint8_t> data = Counting(1000);
  struct TCase {
    const char *Name;
    std::int32_t Size;
    std::int32_t Position;
  };
  const TCase cases[] = {
      {"empty", 0, 0}, {"at the start", 1000, 0}, {"inside", 1000, 300}, {"past the end", 1000, 5000}};
  for (const TCase &c : cases) {
    SCOPED_TRACE(c.Name);
    TTurboStream s;
    s.Write(data.data(), c.Size);
    s.Seek(c.Position, 0);
    const QByteArray expected(reinterpret_cast<const char *>(data.data()), c.Size);
    const QString path = TestPath(QStringLiteral("turbo_%1.rtf").arg(QLatin1String(c.Name)));
    // An older, longer file is replaced whole.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // The 3000 old bytes outnumber the largest content of 1000, so a save that did not truncate
    // would leave a tail of 'x'.
    old.write(QByteArray(3000, 'x'));
    old.close();
    s.SaveToFile(path);
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), expected);
    QByteArray out("head");
    QBuffer sink(&out);
    // With Append the sink keeps "head", which shows that the content is added behind what the
    // device already holds.
    sink.open(QIODevice::WriteOnly | QIODevice::Append);
    s.SaveToStream(sink);
    EXPECT_EQ(out, "head" + expected);
    EXPECT_EQ(s.Position(), c.Position);
  }
}

TEST(TurboStream, SaveToAMissingFolderRaises) {
  TTurboStream s;
  s.Write("x", 1);
  EXPECT_THROW(s.SaveToFile(TestPath(QStringLiteral("no_such_folder/report.rtf"))), Exception);
}

// ---------------------------------------------------------------- TVACursor

// Runs queued calls until Done is true or Ms milliseconds have passed.
template <class F> bool PumpUntil(int ms, F done) {
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    QCoreApplication::processEvents();
    // The check comes after the events and before the time limit, so even a limit of 0 processes
    // events once and a result arriving in the last round still counts.
    if (done())
      return true;
    if (timer.elapsed() >= ms)
      return false;
    QThread::msleep(5);
  }
}

// The condition never holds, so this runs for the full time; tests use it to show that nothing
// arrives late.
void Pump(int ms) {
  PumpUntil(ms, [] { return false; });
}

class BusyCursor : public ::testing::Test {
protected:
  // Searches every cursor recorded so far, so an hourglass that was replaced at once is still
  // found.
  bool Shown(TCursor cursor) const { return FUI.Cursors().contains(cursor); }
  TScriptedUserInterface FUI;
};

TEST_F(BusyCursor, ResetBeforeTheDelayNeverShowsTheHourglass) {
  TVACursor cursor;
  cursor.SetCursor(crHourGlass, 250);
  cursor.SetCursor(crDefault, 0);
  Pump(500);
  EXPECT_FALSE(Shown(crHourGlass));
}

TEST_F(BusyCursor, HourglassAppearsAfterTheDelayAndResetIsImmediate) {
  TVACursor cursor;
  QElapsedTimer timer;
  timer.start();
  cursor.SetCursor(crHourGlass, 50);
  // The 3000 ms only bound a failing run; the wait ends as soon as the hourglass is recorded.
  ASSERT_TRUE(PumpUntil(3000, [&] { return Shown(crHourGlass); }));
  // Never before the delay has passed.
  EXPECT_GE(timer.elapsed(), 45);
  cursor.SetCursor(crDefault, 0);
  // Without any event processing.
  ASSERT_FALSE(FUI.Cursors().isEmpty());
  EXPECT_EQ(FUI.Cursors().last(), crDefault);
  Pump(150);
  // Comparing the whole list also rules out a second hourglass during the extra 150 ms.
  EXPECT_EQ(FUI.Cursors(), (QList<TCursor>{crHourGlass, crDefault}));
}

TEST_F(BusyCursor, DestroyingWithADelayPendingShowsNothing) {
  {
    TVACursor cursor;
    cursor.SetCursor(crHourGlass, 100);
  }
  Pump(400);
  EXPECT_FALSE(Shown(crHourGlass));
}

TEST_F(BusyCursor, TheLastCallWins) {
  TVACursor cursor;
  // A shorter delay replaces a longer one ...
  cursor.SetCursor(crHourGlass, 60000);
  // If the first delay of 60000 ms were still in force, the 3000 ms wait below would run out.
  cursor.SetCursor(crHourGlass, 50);
  EXPECT_TRUE(PumpUntil(3000, [&] { return Shown(crHourGlass); }));
  cursor.SetCursor(crDefault, 0);

  // ... and a delayed default replaces a pending hourglass.
  TScriptedUserInterface fresh;
  cursor.SetCursor(crHourGlass, 50);
  cursor.SetCursor(crDefault, 300);
  EXPECT_TRUE(PumpUntil(3000, [&] { return fresh.Cursors().contains(crDefault); }));
  Pump(200);
  // The hourglass was due at 50 ms and the default at 300 ms, so a single entry proves that the
  // second call cancelled the first instead of following it.
  EXPECT_EQ(fresh.Cursors(), QList<TCursor>{crDefault});
}

TEST_F(BusyCursor, HourglassQueuedBeforeTheResetIsDropped) {
  TVACursor cursor;
  cursor.SetCursor(crHourGlass, 20);
  // Long work without event processing: the hourglass waits in the queue.
  QThread::msleep(300);
  // The 20 ms delay ran out long ago, so stopping the wait is not enough here: the reset must also
  // void a call that is already queued.
  cursor.SetCursor(crDefault, 0);
  Pump(300);
  // The arrow stays; a late hourglass would stick after the work.
  EXPECT_EQ(FUI.Cursors(), QList<TCursor>{crDefault});
}

TEST_F(BusyCursor, ResetJustAsTheDelayRunsOutStillWins) {
  TVACursor cursor;
  // Caps the test at about 15 seconds; a slow machine runs fewer rounds.
  QElapsedTimer total;
  total.start();
  // The reset lands at varying points around the moment the worker fires; the
  // race window is narrow, so many rounds.
  for (int i = 0; i < 3000 && total.elapsed() < 15000; ++i) {
    cursor.SetCursor(crHourGlass, 1);
    QElapsedTimer t;
    t.start();
    // Sweeps the reset from 0.90 ms to 1.29 ms in steps of 0.01 ms around the 1 ms delay; i = 10
    // lands on exactly 1 ms.
    const qint64 until = 900000 + (i % 40) * 10000;
    // Spins because a sleep is too coarse to hit steps of 10 microseconds.
    while (t.nsecsElapsed() < until) {
    }
    cursor.SetCursor(crDefault, 0);
    QCoreApplication::processEvents();
    // Gives a worker that fired during the reset time to queue its call, which the second
    // processEvents then delivers before the check.
    QThread::usleep(200);
    QCoreApplication::processEvents();
    // The reset records its cursor immediately, so the list is not empty when last() is called.
    if (FUI.Cursors().last() != crDefault) {
      ADD_FAILURE() << "the hourglass came after the reset in round " << i;
      break;
    }
  }
}

} // namespace
