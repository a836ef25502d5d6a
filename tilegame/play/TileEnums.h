/*
 * Defines the tile game's enumerations and declares text conversion for five of them. The numbers
 * matter beyond comparison, since two of the conversions index name tables with them.
 */
#pragma once
// Enumerations of the tile game; the numbers are the stored or compared values.
#include <string>

enum class THEME_TYPE { fruits = 0, test = 1 };

// Counts up from 1, so ITEM_20 is 20 and 0 is no member; a value-initialised ITEM_TYPE therefore
// names no item.
enum class ITEM_TYPE {
    ITEM_1 = 1, ITEM_2, ITEM_3, ITEM_4, ITEM_5, ITEM_6, ITEM_7, ITEM_8, ITEM_9, ITEM_10,
    ITEM_11, ITEM_12, ITEM_13, ITEM_14, ITEM_15, ITEM_16, ITEM_17, ITEM_18, ITEM_19, ITEM_20
};

enum class START_MOVE_TYPE { TOP = 0, LEFT = 1, RIGHT = 2, BOTTOM = 3 };

// The overlap sensor changes a tile's touch and shadow only in FLOOR.
enum class ITEMTILE_STATE { START = 0, START_TO_FLOOR = 1, FLOOR = 2, HOVER = 3, MOVE_TO_SLOT = 4, SLOT = 5 };

// The star bar runs only in PLAYING. Renumbering a state means reordering the table in its
// ToString.
enum class GAME_STATE { START = 0, PLAYING = 1, SHOP = 2, PAUSE = 3, END = 4, WIN = 5, LOSE = 6, REWARD = 7 };

enum class ITEMHELP_TYPE { UNDO = 0, SUGGEST = 1, SHUFFLE = 2 };

enum class SHOPITEM { COIN = 0, UNDO = 1, SUGGEST = 2, SHUFFLE = 3 };

enum class COUNTDOWN_TIME_TYPE { END = 0 };

enum class TUT { TUT_NEXTLEVEL_LEVEL1 = 0, TUT_TOUCHSPIN_LEVEL5 = 1 };

// Append new ids at the end: inserting one shifts the later numbers away from their entries in the
// ToString table.
enum class IAP_ID {
    glimbrook_starter_pack = 0, piggy_bank = 1, removead = 2, removead_and_combo10 = 3, combo_10 = 4,
    undo_10 = 5, suggest_10 = 6, shuffle_10 = 7, coin_1000 = 8, special_offer = 9, mega_bundle = 10,
    master_bundle = 11, coin_150 = 12, coin_500 = 13, tile_special_offer = 14
};

// Member names, used as text (stored keys and product ids).
const char* ToString(THEME_TYPE v);
const char* ToString(ITEMHELP_TYPE v);
const char* ToString(TUT v);
const char* ToString(IAP_ID v);
const char* ToString(GAME_STATE v);
