#pragma once
// Texts of game data: places and game items, from the game resources' tables.
#include <memory>
#include <string>

#include "foundation/LanguageInternal.h"
#include "foundation/ItemInfo.h"

class LanguageManager {
public:
    static LanguageManager& main();
    static void ResetMain();

    // Reads the table named by the place's `language` field, in the current
    // language. A place that does not exist, or a file name that is absolute,
    // climbs folders or holds a backslash, loads nothing (and logs an error).
    void UpdateLanguage(int indexPlace);
    // Makes the place-name table on first call when its packaged asset exists,
    // then sets it to the current language.
    void UpdateLanguagePlace();

    static std::string LanguageKeyOfPlaceItem(const ItemInfo& info);
    std::string LanguageOfPlaceItem(const ItemInfo& info) const;
    // The item id's text ("KEY_ID" for a blank id).
    std::string LanguageOfGameItem(const ItemInfo& info) const;
    // By the stored integer "KEY_GAME_STATUS_ITEM_" + id: not started, playing, finished.
    std::string StringOfGameStatusItem(const ItemInfo& info) const;

    std::shared_ptr<LanguageInternal> languageGame;   // null until UpdateLanguage
    std::shared_ptr<LanguageInternal> languagePlace;  // null until UpdateLanguagePlace finds its file
};
