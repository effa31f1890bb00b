#pragma once

#include <string>

#include "engine/result.h"

// Keeps a failure's sentence where a test can look into it and print it; true on success, when
// error is left as it was.
inline bool Succeeded(const CResult& result, std::string& error)
{
    if (!result)
        error = result.GetError();
    return result.IsOk();
}
