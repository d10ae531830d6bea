/*
 * Threads draw indices from one shared atomic counter, so none is run twice; the calling thread
 * draws too, hence the helpers are counted from 1.
 */
#include "platform/Parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void forEachOnThreads(int count, int threads, const std::function<void(int)>& work)
{
    std::atomic<int> next{0};
    const auto run = [&] {
        for (int i; (i = next.fetch_add(1)) < count;)
            work(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(threads, count); ++t)
        helpers.emplace_back(run);
    run();
    for (std::thread& t : helpers)
        t.join();
}
