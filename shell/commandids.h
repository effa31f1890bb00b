#pragma once

// Command ids: the numbers of the menu items, accelerators and toolbar buttons. Each QAction keeps
// its id as its data.

// File
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_SAVE_AS = 57604;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_DIRECT = 57608;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_FILE_MRU_FILE1 = 57616;
constexpr int ID_APP_EXIT = 57665;

// Edit: accelerators only, never enabled
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
// Undo and Redo take back and replay whole turns, from the Game menu.
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;

// Game
constexpr int ID_GAME_NEW = 32838;
constexpr int ID_GAME_RESTART_TURN = 32803;
constexpr int ID_GAME_SUGGEST_MOVE = 32844;
constexpr int ID_GAME_ASK_EXPERT = 32860;
// Game > Expert Level: the eight levels, 1 (fastest) to 8 (strongest), in order.
constexpr int ID_GAME_EXPERT_LEVEL_1 = 32850;
constexpr int ID_GAME_EXPERT_LEVEL_8 = 32857;
constexpr int ID_GAME_OUTSIDE_ENGINES = 32862;
// The game in words, and a turn typed.
constexpr int ID_GAME_DESCRIBE_POSITION = 32880;
constexpr int ID_GAME_ENTER_TURN = 32881;

// View
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;
constexpr int ID_VIEW_REFRESH = 32810;
constexpr int ID_ANIMATION_NONE = 32830;
constexpr int ID_ANIMATION_SLOW = 32831;
constexpr int ID_ANIMATION_MEDIUM = 32835;
constexpr int ID_ANIMATION_FAST = 32832;
constexpr int ID_VIEW_FLASH_CAPTURES = 32841;
constexpr int ID_VIEW_SHOW_LABELS = 32833;
constexpr int ID_VIEW_WIN_CHANCES = 32861;
constexpr int ID_VIEW_FULL_SCREEN = 32864;
constexpr int ID_VIEW_GUIDES = 32870;
// A mark of its colour on every tile and piece.
constexpr int ID_VIEW_TILE_MARKS = 32882;

// Help
constexpr int ID_HELP_HANDBOOK = 32863;
constexpr int ID_HELP_HOW_TO_PLAY = 32843;
constexpr int ID_HELP_RULES = 32834;
constexpr int ID_HELP_NOTES = 32842;
constexpr int ID_APP_ABOUT = 57664;

// Splitter panes
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;

// The recent-file list shows at most this many files, with the ids ID_FILE_MRU_FILE1 and up.
constexpr int RECENT_FILE_COUNT = 4;
