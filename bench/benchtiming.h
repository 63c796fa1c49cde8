#pragma once

// Times of a step repeated a number of runs, in milliseconds.

#include <QElapsedTimer>

#include <algorithm>
#include <functional>
#include <vector>

struct TTimes {
    double median = 0;
    double mean = 0;
    double best = 0;
    double worst = 0;
};

// prepare runs before each timed run, outside the time.
inline TTimes Measure(int runs, const std::function<void()>& once,
                      const std::function<void()>& prepare = {})
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        once();
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    double sum = 0;
    for (double t : times)
        sum += t;
    return {times[times.size() / 2], sum / times.size(), times.front(), times.back()};
}
