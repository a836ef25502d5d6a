#pragma once
// The texts of one language table in one language: the CSV bytes, the
// language, and key -> text of that language's column. The first row is the
// header ("KEY", then column codes) and is itself an entry.
#include <string>
#include <unordered_map>

class LTLocalization {
public:
    // `source` names the table in log lines.
    LTLocalization(std::string dataContent, std::string source);

    // Re-reads the column of `lan`. A language whose code is not in the header
    // leaves the table empty (and an error line); rows that end before the
    // column and repeated keys are dropped with an error line.
    void SetLanguage(int lan);

    bool Contains(const std::string& key) const { return texts.count(key) != 0; }
    // Null when the key is absent.
    const std::string* Find(const std::string& key) const;

    std::string dataContent;
    std::string source;
    int language = 6;
    std::unordered_map<std::string, std::string> texts;
};
