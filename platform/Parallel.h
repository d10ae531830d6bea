#pragma once

#include <functional>

// Runs work(i) for every i in [0, count) on up to `threads` threads at once,
// the calling one included, and returns when all are done. Each i is taken
// once, by whichever thread is free first.
void forEachOnThreads(int count, int threads, const std::function<void(int)>& work);
