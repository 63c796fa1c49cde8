#include "import/deadlinewatch.h"

TDeadlineWatch::TDeadlineWatch(std::chrono::steady_clock::time_point deadline,
                               std::function<void()> overrun)
    : FThread([this, deadline, overrun = std::move(overrun)] {
          std::unique_lock lock(FMutex);
          // The lock is held while overrun runs, so the work cannot end the watch meanwhile.
          if (!FEnded.wait_until(lock, deadline, [this] { return FEnd; }))
              overrun();
      })
{
}

TDeadlineWatch::~TDeadlineWatch()
{
    {
        const std::lock_guard lock(FMutex);
        FEnd = true;
    }
    FEnded.notify_one();
    FThread.join();
}
