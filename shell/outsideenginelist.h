#pragma once

#include <string>
#include <vector>

#include "engine/result.h"
#include "search/outsideengine.h"

// The outside engines the person has added, kept in the per-user settings: a name and a command
// line each. They are the only commands the desktop program runs.

// The list as stored; entries that could not have been added (an empty or repeated name, a
// command line without a word, text too long) are left out, as the store may have been edited.
std::vector<COutsideEngineEntry> LoadOutsideEngines();
void SaveOutsideEngines(const std::vector<COutsideEngineEntry>& engines);

// Whether the entry may join the list in place of the one at nReplaced (-1 for a new one): a
// name of its own and a command line with a word to run.
CResult CheckOutsideEngine(const std::vector<COutsideEngineEntry>& engines,
                           const COutsideEngineEntry& entry, int nReplaced);
