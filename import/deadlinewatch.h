#pragma once

// A thread that acts when work the calling thread does overruns its time: a reading stuck
// inside a library call cannot look at the clock itself.

#include <QtGlobal>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

class TDeadlineWatch final
{
public:
    // Calls overrun from a thread of its own once the deadline passes before the watch ends.
    // overrun is meant to end the program; the end of the watch waits for it.
    TDeadlineWatch(std::chrono::steady_clock::time_point deadline, std::function<void()> overrun);
    // Ends the watch: overrun is not called after this returns.
    ~TDeadlineWatch();
    Q_DISABLE_COPY_MOVE(TDeadlineWatch)

private:
    std::mutex FMutex;
    std::condition_variable FEnded;
    bool FEnd = false;
    std::thread FThread;
};
