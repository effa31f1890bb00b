/*
 * Holds the fixed texts and keys of the commands in one constant array and hands them out in two
 * ways: whole, as a span to walk, or one entry at a time, looked up by command id. Both give views
 * into the same static array, so nothing is copied or freed and the results stay valid for the
 * whole run. Nothing here creates an action or carries out a command; a caller ties an entry to
 * its work through the id.
 */
#include "commandtable.h"

#include <algorithm>

#include "commandids.h"

namespace {

// The strings are literals, so a field without content is empty, never null. The hint after the
// tab is only text: a changed key must be changed in the last field too, as with "Ctrl+O" in both
// places for Open. Undo hints at Ctrl+Z alone, though its keys also list Alt+Backspace. The level
// ids run on from ID_GAME_EXPERT_LEVEL_1, so 32850 + 6 is level 7 and ID_GAME_EXPERT_LEVEL_8,
// 32857, follows it. Their playouts double from 100 to 12,800, but are plain words here, not read
// from the search's budget.
constexpr SCommandInfo g_Commands[] = {
    {ID_FILE_OPEN, "&Open...\tCtrl+O", "Open an existing document\nOpen", "Ctrl+O"},
    {ID_FILE_SAVE, "&Save\tCtrl+S", "Save the active document\nSave", "Ctrl+S"},
    {ID_FILE_SAVE_AS, "Save &As...\tCtrl+Shift+S",
     "Save the active document with a new name\nSave As", "Ctrl+Shift+S"},
    {ID_FILE_PRINT, "&Print...\tCtrl+P", "Print the active document\nPrint", "Ctrl+P"},
    {ID_FILE_PRINT_PREVIEW, "Print Pre&view", "Display full pages\nPrint Preview", ""},
    {ID_FILE_PRINT_SETUP, "P&rint Setup...", "Change the printer and printing options\nPrint Setup",
     ""},
    {ID_FILE_MRU_FILE1, "Recent File", "Open this document", ""},
    {ID_APP_EXIT, "E&xit\tCtrl+Q", "Quit the application; prompts to save documents\nExit",
     "Ctrl+Q"},
    {ID_FILE_NEW, "", "Create a new document\nNew", "Ctrl+N"},
    {ID_FILE_PRINT_DIRECT, "", "", ""},
    {ID_GAME_NEW, "&New Game\tF2", "Start a new game\nNew Game", "F2"},
    {ID_GAME_RESTART_TURN, "&Restart Turn", "Restart the current turn\nRestart Turn", ""},
    {ID_GAME_SUGGEST_MOVE, "&Suggest Move", "Suggest a good move\nSuggest Move", ""},
    {ID_GAME_ASK_EXPERT, "Ask the &Expert\tCtrl+E",
     "Ask the Expert for a move and the chance of winning with it", "Ctrl+E"},
    {ID_GAME_EXPERT_LEVEL_1, "&1 (fastest)", "The Expert plays 100 playouts a turn", ""},
    {ID_GAME_EXPERT_LEVEL_1 + 1, "&2", "The Expert plays 200 playouts a turn", ""},
    {ID_GAME_EXPERT_LEVEL_1 + 2, "&3", "The Expert plays 400 playouts a turn", ""},
    {ID_GAME_EXPERT_LEVEL_1 + 3, "&4", "The Expert plays 800 playouts a turn", ""},
    {ID_GAME_EXPERT_LEVEL_1 + 4, "&5", "The Expert plays 1,600 playouts a turn", ""},
    {ID_GAME_EXPERT_LEVEL_1 + 5, "&6", "The Expert plays 3,200 playouts a turn", ""},
    {ID_GAME_EXPERT_LEVEL_1 + 6, "&7", "The Expert plays 6,400 playouts a turn", ""},
    {ID_GAME_EXPERT_LEVEL_8, "&8 (strongest)", "The Expert plays 12,800 playouts a turn", ""},
    {ID_EDIT_UNDO, "&Undo Turn\tCtrl+Z", "Take back the last turn", "Ctrl+Z; Alt+Backspace"},
    {ID_EDIT_REDO, "Re&do Turn\tCtrl+Y", "Play again the turn taken back", "Ctrl+Y; Ctrl+Shift+Z"},
    {ID_GAME_DESCRIBE_POSITION, "Describe &Position\tCtrl+D",
     "Say and show the piece counts, whose turn it is and the last turn", "Ctrl+D"},
    {ID_GAME_ENTER_TURN, "Enter &Turn...\tCtrl+T",
     "Type a turn to play, as D2-D7 F5: from D2 to D7, the bunny piece dropped on F5", "Ctrl+T"},
    {ID_GAME_OUTSIDE_ENGINES, "&Outside Engines...",
     "Add, edit, remove and test the programs that can play a seat", ""},
    {ID_VIEW_TOOLBAR, "&Toolbar", "Show or hide the toolbar\nToggle ToolBar", ""},
    {ID_VIEW_STATUS_BAR, "&Status Bar", "Show or hide the status bar\nToggle StatusBar", ""},
    {ID_VIEW_REFRESH, "&Refresh", "Refresh the board view", ""},
    {ID_ANIMATION_NONE, "&None", "No animation", ""},
    {ID_ANIMATION_SLOW, "&Slow", "Slow animation", ""},
    {ID_ANIMATION_MEDIUM, "&Medium", "Medium animation", ""},
    {ID_ANIMATION_FAST, "&Fast", "Fast animation", ""},
    {ID_VIEW_FLASH_CAPTURES, "&Flash Captures", "Flash pieces about to be captured", ""},
    {ID_VIEW_SHOW_LABELS, "Show &Labels", "Show board labels", ""},
    {ID_VIEW_GUIDES, "&Guides",
     "Mark the last turn, the player to move and the cells a picked piece may land on", ""},
    {ID_VIEW_TILE_MARKS, "Tile &Marks",
     "Mark every tile and piece with its colour's letter, for colours hard to tell apart", ""},
    {ID_VIEW_WIN_CHANCES, "&Win Chances\tF8",
     "Show or hide each player's chance of winning over the game", "F8"},
    {ID_VIEW_FULL_SCREEN, "&Full Screen\tF11",
     "Show the window over the whole screen, or as it was before\nFull Screen",
     "F11; Ctrl+Shift+F"},
    {ID_HELP_HANDBOOK, "&Kelda Handbook\tF1",
     "Open the handbook: the rules, how to play, the Expert, the files and the settings\nHandbook",
     "F1"},
    {ID_HELP_HOW_TO_PLAY, "&How to Play", "How to play the game", ""},
    {ID_HELP_RULES, "&Rules", "Show rules", ""},
    {ID_HELP_NOTES, "&Notes on Computer Players", "Notes on the computer players", ""},
    {ID_APP_ABOUT, "&About Kelda...",
     "Display program information, version number and copyright\nAbout", ""},
    {ID_EDIT_CUT, "", "Cut the selection and put it on the Clipboard\nCut", "Ctrl+X; Shift+Del"},
    {ID_EDIT_COPY, "", "Copy the selection and put it on the Clipboard\nCopy", "Ctrl+C; Ctrl+Ins"},
    {ID_EDIT_PASTE, "", "Insert Clipboard contents\nPaste", "Ctrl+V; Shift+Ins"},
    {ID_NEXT_PANE, "", "Switch to the next window pane\nNext Pane", "F6"},
    {ID_PREV_PANE, "", "Switch back to the previous window pane\nPrevious Pane", "Shift+F6"},
};

}  // namespace

// The span takes its length from the array, so a new entry reaches callers that walk the table
// without a count to update.
std::span<const SCommandInfo> CommandTable() { return g_Commands; }

// Scans from the front, so ids need no sorting, but of two entries with one id only the first
// would be found. Of the recent files only ID_FILE_MRU_FILE1 (57616) has an entry; 57617 to 57619
// give null.
const SCommandInfo* FindCommand(int nId)
{
    const auto* pEnd = std::end(g_Commands);
    const auto* pFound = std::find_if(std::begin(g_Commands), pEnd,
                                      [nId](const SCommandInfo& c) { return c.nId == nId; });
    // The end pointer refers to no entry, so a miss is turned into null, which callers can test.
    // An entry with empty texts, such as ID_FILE_PRINT_DIRECT, still counts as found.
    return pFound == pEnd ? nullptr : pFound;
}
