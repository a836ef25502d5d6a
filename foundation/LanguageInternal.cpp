/*
 * Wraps one CSV table as a layer that may also have no table. Loading stores the file's bytes in a
 * new table, and SetLanguage then fills in the texts, so it must follow each load. Lookups go
 * through Find, which treats a missing table and a missing key alike.
 */
#include "foundation/LanguageInternal.h"

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/SystemLanguage.h"

using engine::Log;

// Copies the gaps between matches and continues behind each match, so inserted text is not
// searched again: "a" to "aa" in "aba" gives "aabaa".
std::string LanguageInternal::ReplaceAll(std::string s, const std::string& from, const std::string& to) {
    // An empty pattern matches without moving forward, so the loop below would not end.
    if (from.empty()) return s;
    std::string out;
    size_t pos = 0;
    for (size_t hit = s.find(from); hit != std::string::npos; hit = s.find(from, pos)) {
        out.append(s, pos, hit - pos);
        out += to;
        pos = hit + from.size();
    }
    out.append(s, pos, std::string::npos);
    return out;
}

bool LanguageInternal::Load(const std::string& filePath) {
    Log::Debug("LanguageInternal Load filePath=" + filePath);
    // The old table goes first, so a failed load leaves no stale texts behind.
    ltLocalization.reset();
    if (!FileUtil::FileIsExist(filePath)) return false;
    auto data = FileUtil::ReadDataAuto(filePath);
    if (!data) {
        Log::Error("LanguageInternal Load cannot read filePath=" + filePath);
        return false;
    }
    LoadData(data, filePath);
    return true;
}

void LanguageInternal::LoadData(const std::optional<FileUtil::Bytes>& data, const std::string& source) {
    ltLocalization.reset();
    if (!data) return;
    ltLocalization = std::make_unique<LTLocalization>(std::string(data->begin(), data->end()), source);
}

void LanguageInternal::SetLanguage(int lan, bool) {
    Log::Debug("SetLanguage lan=" + SystemLanguageName(lan));
    // Remembered even without a table, but a table loaded later does not pick it up by itself.
    language = lan;
    if (ltLocalization) ltLocalization->SetLanguage(lan);
}

// The pointer belongs to the table and is valid only until the next load or SetLanguage.
const std::string* LanguageInternal::Find(const std::string& key) const {
    return ltLocalization ? ltLocalization->Find(key) : nullptr;
}

std::string LanguageInternal::GetString(const std::string& key) const {
    const std::string* text = Find(key);
    return text ? *text : "[NoDefine]" + key;
}

std::string LanguageInternal::GetReplaceString(const std::string& key, const std::string& replace,
                                               const std::string& strnew) const {
    return ReplaceAll(GetString(key), replace, strnew);
}

bool LanguageInternal::IsContainsKey(const std::string& key) const {
    if (Common::BlankString(key)) return false;
    return Find(key) != nullptr;
}

bool LanguageInternal::IsChinese() const {
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}
