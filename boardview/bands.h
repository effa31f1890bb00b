#pragma once

#include <algorithm>
#include <thread>
#include <vector>

// Runs draw(nTop, nBottom) over horizontal bands of the rows 0 to nRows - 1, each band on a
// thread of its own: filling a large image is bound by memory, which several cores move faster
// than one, and shading pixel by pixel by arithmetic. nWork is the cost of all rows in pixels
// filled; small images take one band on the calling thread. Every band writes only its own rows.
template <class Draw> void DrawInBands(int nRows, long long nWork, Draw draw)
{
    constexpr long long WORK_PER_BAND = 512 * 1024;
    constexpr int MAX_BANDS = 8;
    const int nCores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    const int nBands = static_cast<int>(std::clamp<long long>(
        nWork / WORK_PER_BAND, 1, std::min({MAX_BANDS, nCores, std::max(nRows, 1)})));
    std::vector<std::thread> threads;
    for (int i = 1; i < nBands; ++i)
        threads.emplace_back(draw, nRows * i / nBands, nRows * (i + 1) / nBands);
    draw(0, nRows / nBands);
    for (std::thread& thread : threads)
        thread.join();
}
