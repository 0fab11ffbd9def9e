#include "storage/engine/unVACursor.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

#include <chrono>

TVACursor::TVACursor() { FTimerThread = std::thread([this] { Execute(); }); }

TVACursor::~TVACursor() {
  {
    std::lock_guard lock(FMutex);
    FTerminated = true;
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
  {
    // Any cursor still on its way to the GUI thread is now stale.
    std::lock_guard lock(FState->Mutex);
    ++FState->Generation;
  }
  QCoreApplication *app = QCoreApplication::instance();
  const bool onGuiThread = !app || QThread::currentThread() == app->thread();
  if (delay == 0 && onGuiThread) {
    {
      std::lock_guard lock(FMutex);
      FInterval = INFINITE;
      FSignalled = true;
    }
    FStop.notify_one();
    UI().SetCursor(cursor);
    return;
  }
  {
    std::lock_guard lock(FMutex);
    FCursor = cursor;
    FInterval = delay;
    FSignalled = true;
  }
  FStop.notify_one();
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
      continue;
    }
    // The delay ran out: hand the cursor to the GUI thread.
    const TCursor cursor = FCursor;
    FInterval = INFINITE;
    std::uint64_t generation;
    {
      std::lock_guard stateLock(FState->Mutex);
      generation = FState->Generation;
    }
    if (QCoreApplication *app = QCoreApplication::instance()) {
      std::shared_ptr<TState> state = FState;
      QMetaObject::invokeMethod(
          app, [state, generation, cursor] { Apply(state, generation, cursor); }, Qt::QueuedConnection);
    }
  }
}
