/*
 * Maps a language number to a name through a table and to a column code through a switch. Both
 * take a plain int, so a stored number outside the enum still gets an answer.
 */
#include "foundation/SystemLanguage.h"

std::string SystemLanguageName(int lan) {
    // The order must follow the enum, as the number is the index: 10 gives "English". A language
    // added to one must be added at the same place in the other.
    static const char* const names[] = {
        "Afrikaans",  "Arabic",     "Basque",     "Belarusian", "Bulgarian",         "Catalan",
        "Chinese",    "Czech",      "Danish",     "Dutch",      "English",           "Estonian",
        "Faroese",    "Finnish",    "French",     "German",     "Greek",             "Hebrew",
        "Hungarian",  "Icelandic",  "Indonesian", "Italian",    "Japanese",          "Korean",
        "Latvian",    "Lithuanian", "Norwegian",  "Polish",     "Portuguese",        "Romanian",
        "Russian",    "SerboCroatian", "Slovak",  "Slovenian",  "Spanish",           "Swedish",
        "Thai",       "Turkish",    "Ukrainian",  "Vietnamese", "ChineseSimplified", "ChineseTraditional",
        "Unknown"};
    // The range is checked before the table is read, so -1 and 43 never reach it.
    if (lan < 0 || lan > Unknown) return "Unknown";
    return names[lan];
}

std::string LanguageColumnCode(int lan) {
    // Only numbers above 42 end here. Unknown itself, 42, and negative numbers fall to the default
    // and give "EN".
    if (lan > Unknown) return "CN";
    switch (lan) {
        case Chinese:
        case ChineseSimplified:
        case ChineseTraditional: return "CN";
        case French: return "FR";
        case German: return "GE";
        case Italian: return "IT";
        case Japanese: return "JP";
        case Korean: return "KR";
        case Russian: return "RU";
        case Spanish: return "SP";
        default: return "EN";
    }
}
