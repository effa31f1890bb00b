#pragma once

#include <functional>
#include <string>

// Runs the work on a thread of its own and meanwhile, when the error stream is a terminal, keeps a
// progress line there: the text of describe, written again every 100 ms once nDelayMs have passed
// (so that work done at once shows none). Once the work is done the last text stays on the line,
// and the line is ended.
void RunWithProgress(const std::function<void()>& work,
                     const std::function<std::string()>& describe, int nDelayMs = 0);
