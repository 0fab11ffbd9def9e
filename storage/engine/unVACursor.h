#pragma once
// The delayed busy cursor: a worker thread waits out the delay; the cursor
// itself is set on the GUI thread through the user-interface service.

#include "storage/engine/unUserInterface.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class TVACursor {
public:
  static constexpr std::uint32_t INFINITE = 0xFFFFFFFFu;

  TVACursor();
  // Ends the thread; a pending cursor is never set.
  ~TVACursor();
  TVACursor(const TVACursor &) = delete;
  TVACursor &operator=(const TVACursor &) = delete;

  // Cursor is shown after Delay milliseconds unless SetCursor is called again
  // before; the last call wins. A zero delay on the GUI thread applies at once.
  void SetCursor(TCursor cursor, std::uint32_t delay);

private:
  // Shared with queued calls that may run after this object is gone.
  struct TState {
    std::mutex Mutex;
    std::uint64_t Generation = 0;
    bool Alive = true;
  };

  void Execute();
  static void Apply(const std::shared_ptr<TState> &state, std::uint64_t generation, TCursor cursor);

  std::shared_ptr<TState> FState = std::make_shared<TState>();
  std::mutex FMutex;
  std::condition_variable FStop;
  bool FSignalled = false;
  bool FTerminated = false;
  std::uint32_t FInterval = INFINITE;
  TCursor FCursor = crDefault;
  std::thread FTimerThread;
};

// The hourglass after Delay milliseconds for the scope, the normal cursor at
// once when the scope ends, however it ends.
class TDelayedBusyCursor {
public:
  explicit TDelayedBusyCursor(TVACursor &Cursor, std::uint32_t Delay = 250) : FCursor(Cursor) {
    FCursor.SetCursor(crHourGlass, Delay);
  }
  ~TDelayedBusyCursor() { FCursor.SetCursor(crDefault, 0); }
  TDelayedBusyCursor(const TDelayedBusyCursor &) = delete;
  TDelayedBusyCursor &operator=(const TDelayedBusyCursor &) = delete;

private:
  TVACursor &FCursor;
};
