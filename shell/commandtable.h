#pragma once

#include <span>

// One command of the program as the menus, the accelerators and the toolbar show it.
struct SCommandInfo
{
    int nId;
    // Menu item text with its mnemonic and, after a tab, the accelerator hint; empty for commands
    // that are reached by keys only.
    const char* pszText;
    // The command's string: the status prompt, then after a line feed the tooltip (if any).
    const char* pszString;
    // Accelerator keys in QKeySequence's portable form, "; " between alternatives.
    const char* pszKeys;
};

// Every command of the program, in the order of the menus.
std::span<const SCommandInfo> CommandTable();

// The entry for nId, or null.
const SCommandInfo* FindCommand(int nId);
