#pragma once
// The platform's system-language numbers (0..42), stored under
// "STR_KEY_LANGUAGE", and the language-table column each one reads.
#include <string>

enum SystemLanguage : int {
    Afrikaans = 0, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Unknown
};

// "Chinese", "English", ...; "Unknown" outside 0..42.
std::string SystemLanguageName(int lan);
// The column code: "CN" for 6, 40, 41 and numbers above 42; "FR", "GE",
// "IT", "JP", "KR", "RU", "SP" for French, German, Italian, Japanese,
// Korean, Russian, Spanish; "EN" for every other number (Hungarian included).
std::string LanguageColumnCode(int lan);
