/*
 * Gathers the text constants that callers pass to language and preference lookups, so that a
 * misspelt key fails to compile instead of quietly finding nothing. The values are compile-time
 * pointers to literals and hold no state, so the header can be included anywhere without a
 * matching source file. Compare them by content, for instance through std::string, because equal
 * literals need not share an address.
 */
#pragma once
// Language keys and stored-preference keys of the framework (each key is its
// own name unless given otherwise).
class AppString {
public:
    // The text here is the key to look up, not the wording to display; changing it without
    // changing the matching table entry breaks the lookup.
    static constexpr const char* APP_NAME = "APP_NAME";
    static constexpr const char* APP_NAME_HD = "APP_NAME_HD";
    static constexpr const char* STR_SETTING = "STR_SETTING";
    static constexpr const char* STR_MORE = "STR_MORE";
    static constexpr const char* STR_APPCENTER = "STR_APPCENTER";
    static constexpr const char* STR_LANGUAGE = "STR_LANGUAGE";
    static constexpr const char* STR_SHOP = "STR_SHOP";
    static constexpr const char* STR_PLACE = "STR_PLACE";
    static constexpr const char* STR_SETTING_COMMENT = "STR_SETTING_COMMENT";
    static constexpr const char* STR_SETTING_VERSION = "STR_SETTING_VERSION";
    static constexpr const char* STR_SETTING_LANGUAGE = "STR_SETTING_LANGUAGE";
    static constexpr const char* STR_SETTING_BACKGROUND_MUSIC = "STR_SETTING_BACKGROUND_MUSIC";
    static constexpr const char* STR_SETTING_NOAD = "STR_SETTING_NOAD";
    static constexpr const char* STR_SETTING_RESTORE_IAP = "STR_SETTING_RESTORE_IAP";
    // These two carry no dialog suffix, unlike the YES and NO keys further down, which belong to
    // one named dialog each.
    static constexpr const char* STR_UIVIEWALERT_YES = "STR_UIVIEWALERT_YES";
    static constexpr const char* STR_UIVIEWALERT_NO = "STR_UIVIEWALERT_NO";
    // The suffixes of this title and of the newest-version message below differ, so a key built by
    // swapping TITLE for MSG would not exist here.
    static constexpr const char* STR_UIVIEWALERT_TITLE_UPDATE_VERSION = "STR_UIVIEWALERT_TITLE_UPDATE_VERSION";
    // The exit dialog has a title and a message key but no button keys of its own.
    static constexpr const char* STR_UIVIEWALERT_TITLE_APP_EXIT = "STR_UIVIEWALERT_TITLE_APP_EXIT";
    static constexpr const char* STR_UIVIEWALERT_MSG_APP_EXIT = "STR_UIVIEWALERT_MSG_APP_EXIT";
    static constexpr const char* STR_UIVIEWALERT_MSG_NEWEST_VERSION = "STR_UIVIEWALERT_MSG_NEWEST_VERSION";
    // A full set of four: title, message, YES and NO share the suffix USERCOMMENT.
    static constexpr const char* STR_UIVIEWALERT_TITLE_USERCOMMENT = "STR_UIVIEWALERT_TITLE_USERCOMMENT";
    static constexpr const char* STR_UIVIEWALERT_MSG_USERCOMMENT = "STR_UIVIEWALERT_MSG_USERCOMMENT";
    static constexpr const char* STR_UIVIEWALERT_YES_USERCOMMENT = "STR_UIVIEWALERT_YES_USERCOMMENT";
    static constexpr const char* STR_UIVIEWALERT_NO_USERCOMMENT = "STR_UIVIEWALERT_NO_USERCOMMENT";
    // From here through the SHOP_BUY_FAIL group each set has a title, a message and a YES key,
    // with no NO key declared.
    static constexpr const char* STR_UIVIEWALERT_TITLE_USER_GUIDE = "STR_UIVIEWALERT_TITLE_USER_GUIDE";
    static constexpr const char* STR_UIVIEWALERT_MSG_USER_GUIDE = "STR_UIVIEWALERT_MSG_USER_GUIDE";
    static constexpr const char* STR_UIVIEWALERT_YES_USER_GUIDE = "STR_UIVIEWALERT_YES_USER_GUIDE";
    static constexpr const char* STR_UIVIEWALERT_TITLE_SHOP_START_BUY = "STR_UIVIEWALERT_TITLE_SHOP_START_BUY";
    static constexpr const char* STR_UIVIEWALERT_MSG_SHOP_START_BUY = "STR_UIVIEWALERT_MSG_SHOP_START_BUY";
    static constexpr const char* STR_UIVIEWALERT_YES_SHOP_START_BUY = "STR_UIVIEWALERT_YES_SHOP_START_BUY";
    static constexpr const char* STR_UIVIEWALERT_TITLE_SHOP_RESTORE_BUY = "STR_UIVIEWALERT_TITLE_SHOP_RESTORE_BUY";
    static constexpr const char* STR_UIVIEWALERT_MSG_SHOP_RESTORE_BUY = "STR_UIVIEWALERT_MSG_SHOP_RESTORE_BUY";
    static constexpr const char* STR_UIVIEWALERT_YES_SHOP_RESTORE_BUY = "STR_UIVIEWALERT_YES_SHOP_RESTORE_BUY";
    static constexpr const char* STR_UIVIEWALERT_TITLE_SHOP_BUY_FAIL = "STR_UIVIEWALERT_TITLE_SHOP_BUY_FAIL";
    static constexpr const char* STR_UIVIEWALERT_MSG_SHOP_BUY_FAIL = "STR_UIVIEWALERT_MSG_SHOP_BUY_FAIL";
    static constexpr const char* STR_UIVIEWALERT_YES_SHOP_BUY_FAIL = "STR_UIVIEWALERT_YES_SHOP_BUY_FAIL";
    // This group and the NOT_ENOUGH_GOLD group have all four keys again, including a NO.
    static constexpr const char* STR_UIVIEWALERT_TITLE_GAME_FINISH = "STR_UIVIEWALERT_TITLE_GAME_FINISH";
    static constexpr const char* STR_UIVIEWALERT_MSG_GAME_FINISH = "STR_UIVIEWALERT_MSG_GAME_FINISH";
    static constexpr const char* STR_UIVIEWALERT_YES_GAME_FINISH = "STR_UIVIEWALERT_YES_GAME_FINISH";
    static constexpr const char* STR_UIVIEWALERT_NO_GAME_FINISH = "STR_UIVIEWALERT_NO_GAME_FINISH";
    static constexpr const char* STR_UIVIEWALERT_TITLE_NOT_ENOUGH_GOLD = "STR_UIVIEWALERT_TITLE_NOT_ENOUGH_GOLD";
    static constexpr const char* STR_UIVIEWALERT_MSG_NOT_ENOUGH_GOLD = "STR_UIVIEWALERT_MSG_NOT_ENOUGH_GOLD";
    static constexpr const char* STR_UIVIEWALERT_YES_NOT_ENOUGH_GOLD = "STR_UIVIEWALERT_YES_NOT_ENOUGH_GOLD";
    static constexpr const char* STR_UIVIEWALERT_NO_NOT_ENOUGH_GOLD = "STR_UIVIEWALERT_NO_NOT_ENOUGH_GOLD";
    static constexpr const char* STR_KEY_NOT_FIRST_RUN = "STR_KEY_NOT_FIRST_RUN";
    // AudioPlay::isSoundOn reads the sound switch under this key and takes a missing value as off.
    // Renaming the text would lose the choice already stored on a device.
    static constexpr const char* KEY_ENABLE_PLAYSOUND = "KEY_ENABLE_PLAYSOUND";
    static constexpr const char* STR_KEY_LANGUAGE = "STR_KEY_LANGUAGE";
    // A font name rather than a key, so its value is used directly.
    static constexpr const char* STR_FONT_NAME = "Arial";
    // The stored text lacks the STR_ prefix of the constant's name; use the constant, since typing
    // its name as a string would address another entry.
    static constexpr const char* STR_KEY_BACKGROUND_MUSIC = "KEY_BACKGROUND_MUSIC";
    // The next two values also begin with this text, so a search of stored keys by this prefix
    // would match them too.
    static constexpr const char* STR_KEY_COMMENT_VERSION = "key_comment_";
    static constexpr const char* STR_KEY_COMMENT_LAST_TIME = "key_comment_last_time";
    static constexpr const char* STR_KEY_USER_GUIDE = "key_comment_user_guide_";
};
