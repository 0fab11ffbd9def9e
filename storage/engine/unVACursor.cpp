/*
 * Sets a cursor after a delay that a later request can cancel. SetCursor leaves the request under
 * FMutex and wakes the worker in Execute, which waits out the interval and queues Apply to the GUI
 * thread. Apply drops a call whose generation is no longer current. Where both mutexes are held,
 * FMutex is taken first.
 */
#include "storage/engine/unVACursor.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <chrono>

TVACursor::TVACursor() {
  FTimerThread = std::thread([this] { Execute(); });
}

TVACursor::~TVACursor() {
  {
    std::lock_guard lock(FMutex);
    FTerminated = true;
    // The waits test only FSignalled, so FTerminated alone would not end an infinite wait and the
    // join would hang.
    FSignalled = true;
  }
  FStop.notify_one();
  FTimerThread.join();
  std::lock_guard lock(FState->Mutex);
  FState->Alive = false;
}

void TVACursor::Apply(const std::shared_ptr<TState> &state, std::uint64_t generation, TCursor cursor) {
  {
    std::lock_guard lock(state->Mutex);
    if (!state->Alive || state->Generation != generation)
      return;
  }
  UI().SetCursor(cursor);
}

void TVACursor::SetCursor(TCursor cursor, std::uint32_t delay) {
  QCoreApplication *app = QCoreApplication::instance();
  // A zero delay from another thread goes through the worker, whose wait then times out at once.
  const bool immediate = delay == 0 && (!app || QThread::currentThread() == app->thread());
  {
    // One critical section: a worker whose wait runs out now either reads the
    // old generation (its cursor is dropped) or sees the signal.
    std::lock_guard lock(FMutex);
    {
      std::lock_guard stateLock(FState->Mutex);
      ++FState->Generation;
    }
    if (immediate) {
      FInterval = INFINITE;
    } else {
      FCursor = cursor;
      FInterval = delay;
    }
    FSignalled = true;
  }
  FStop.notify_one();
  if (immediate)
    UI().SetCursor(cursor);
}

void TVACursor::Execute() {
  std::unique_lock lock(FMutex);
  while (!FTerminated) {
    bool signalled;
    if (FInterval == INFINITE) {
      FStop.wait(lock, [this] { return FSignalled; });
      signalled = true;
    } else {
      signalled = FStop.wait_for(lock, std::chrono::milliseconds(FInterval), [this] { return FSignalled; });
    }
    if (signalled) {
      FSignalled = false; // auto-reset
      // FInterval is read afresh, so a new delay runs in full: 250 ms asked again after 200 ms
      // ends at 450 ms.
      continue;
    }
    // The delay ran out: hand the cursor to the GUI thread.
    const TCursor cursor = FCursor;
    FInterval = INFINITE;
    std::uint64_t generation;
    {
      std::lock_guard stateLock(FState->Mutex);
      // FMutex is still held, so this generation belongs to the cursor just copied.
      generation = FState->Generation;
    }
    if (QCoreApplication *app = QCoreApplication::instance()) {
      std::shared_ptr<TState> state = FState;
      QMetaObject::invokeMethod(
          app, [state, generation, cursor] { Apply(state, generation, cursor); }, Qt::QueuedConnection);
    }
  }
}
