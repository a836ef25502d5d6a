#pragma once
// One layer of the language table: a CSV file read into the texts of the
// current language.
#include <memory>
#include <optional>
#include <string>

#include "foundation/ConfigInternalBase.h"
#include "foundation/FileUtil.h"
#include "foundation/LTLocalization.h"

class LanguageInternal : public ConfigInternalBase {
public:
    // Reads the file's bytes into the layer's table; false (and no table) when
    // the file does not exist.
    bool Load(const std::string& filePath) override;
    // Replaces the table with one over `data`; no data leaves the layer
    // without a table.
    void LoadData(const std::optional<FileUtil::Bytes>& data, const std::string& source);

    void SetLanguage(int lan, bool isUpdateUI = false);
    // The layer's own text; "[NoDefine]" + key when the layer lacks the key.
    std::string GetString(const std::string& key) const;
    std::string GetReplaceString(const std::string& key, const std::string& replace, const std::string& strnew) const;
    bool IsContainsKey(const std::string& key) const;
    bool IsChinese() const;
    int GetLanguage() const { return language; }
    // Null when the layer has no table or lacks the key.
    const std::string* Find(const std::string& key) const;

    // Every occurrence of `from` replaced; an empty `from` changes nothing.
    static std::string ReplaceAll(std::string s, const std::string& from, const std::string& to);

    // Absent when the layer's file does not exist.
    std::unique_ptr<LTLocalization> ltLocalization;

private:
    int language = 6;
};
