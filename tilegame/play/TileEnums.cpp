/*
 * Turns enumerators into their text names; a value outside an enum gets a fallback member's name,
 * so the result is never null.
 */
#include "tilegame/play/TileEnums.h"

const char* ToString(THEME_TYPE v) { return v == THEME_TYPE::test ? "test" : "fruits"; }

const char* ToString(ITEMHELP_TYPE v) {
    switch (v) {
        case ITEMHELP_TYPE::UNDO: return "UNDO";
        case ITEMHELP_TYPE::SUGGEST: return "SUGGEST";
        case ITEMHELP_TYPE::SHUFFLE: return "SHUFFLE";
    }
    // Reached only by a number cast from outside the enum.
    return "UNDO";
}

const char* ToString(TUT v) {
    return v == TUT::TUT_TOUCHSPIN_LEVEL5 ? "TUT_TOUCHSPIN_LEVEL5" : "TUT_NEXTLEVEL_LEVEL1";
}

const char* ToString(IAP_ID v) {
    // Position must equal the enumerator's number: coin_1000 is 8 and reads names[8]. A new member
    // needs an entry here and a higher bound below.
    static const char* names[] = {"glimbrook_starter_pack", "piggy_bank", "removead", "removead_and_combo10",
                                  "combo_10", "undo_10", "suggest_10", "shuffle_10", "coin_1000", "special_offer",
                                  "mega_bundle", "master_bundle", "coin_150", "coin_500", "tile_special_offer"};
    int i = static_cast<int>(v);
    return i >= 0 && i < 15 ? names[i] : "glimbrook_starter_pack";
}

const char* ToString(GAME_STATE v) {
    // Also indexed by number, so the order must follow GAME_STATE and the bound 8 its size.
    static const char* names[] = {"START", "PLAYING", "SHOP", "PAUSE", "END", "WIN", "LOSE", "REWARD"};
    int i = static_cast<int>(v);
    return i >= 0 && i < 8 ? names[i] : "START";
}
