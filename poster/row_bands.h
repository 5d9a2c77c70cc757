// SPDX-License-Identifier: GPL-3.0-or-later
// Work over the rows of a picture, shared among threads in bands.
#pragma once

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace fraktale::poster {

// Calls work(firstRow, endRow) for bands of rows on up to `threads` threads, the calling one
// among them, and returns when every band is done.
inline void forRowBands(int rows, int threads, const std::function<void(int, int)>& work) {
    const int bands = std::clamp(threads, 1, std::max(rows, 1));
    if (bands == 1) {
        work(0, rows);
        return;
    }
    std::vector<std::jthread> workers;
    for (int band = 1; band < bands; ++band) {
        workers.emplace_back(work, rows * band / bands, rows * (band + 1) / bands);
    }
    work(0, rows / bands);
}

}  // namespace fraktale::poster
