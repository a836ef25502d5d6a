#pragma once
// UI texts by key in the current language, from layered CSV tables. Layers in
// lookup order: the app's table, the app-common table, the place and game
// tables of the game resources (each of these three only when its file
// exists), and the framework's common table. The first layer that has the key
// decides, even when its text is blank.
#include <memory>
#include <string>

#include "foundation/ConfigBase.h"
#include "foundation/LanguageInternal.h"
#include "foundation/SystemLanguage.h"

class Language : public ConfigBase {
public:
    static Language& main();
    // Drops the singleton and the game layer; the next use reads the files again.
    static void ResetMain();
    // A separate game-text layer over the game resources' table, made on
    // first use and set to the current language.
    static LanguageInternal& game();

    // Adds the layers, loads them and sets Chinese without refreshing views.
    Language();

    // "" for a blank key; "0" when no layer has the key or the deciding text is blank.
    std::string GetString(const std::string& key) const;
    std::string GetReplaceString(const std::string& key, const std::string& replace, const std::string& strnew) const;
    bool IsContainsKey(const std::string& key) const;
    // Every layer reads its column for `lan`; with isUpdateUI the scene root
    // refreshes its texts.
    void SetLanguage(int lan, bool isUpdateUI);
    int GetLanguage() const { return language; }
    bool IsChinese() const;
    bool IsEnglish() const { return language == English; }
    // The bridge's app name when it has one; else "APP_NAME_HD_" + channel for
    // pad packages or "APP_NAME_" + channel when a layer has that key; else "APP_NAME".
    std::string GetAppName() const;
    // The table's part of that: the channel's (or pad channel's) name, else "APP_NAME".
    std::string GetAppNameOfChannel() const;

    std::shared_ptr<LanguageInternal> languageApp;
    std::shared_ptr<LanguageInternal> languageAppCommon;  // null when absent
    std::shared_ptr<LanguageInternal> languagePlace;      // null when absent
    std::shared_ptr<LanguageInternal> languageGame;       // null when absent
    std::shared_ptr<LanguageInternal> languageCommon;

private:
    std::vector<std::shared_ptr<LanguageInternal>> Layers() const;
    int language = Chinese;
};
