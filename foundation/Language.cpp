/*
 * Answers UI texts by asking several CSV layers in a fixed order. The constructor creates the
 * layers, loads them and selects a language, so lookups work as soon as the object exists. A
 * language change is passed on to the layers, each of which re-reads its own column. The separate
 * game layer is built on demand and takes over the main object's language at that moment.
 */
#include "foundation/Language.h"

#include "engine/core/Log.h"
#include "foundation/Common.h"
#include "foundation/FileUtil.h"
#include "net/AppVersion.h"
#include "foundation/Config.h"
#include "foundation/CloudRes.h"
#include "foundation/AppSceneUtil.h"

using engine::Log;

namespace {
std::unique_ptr<Language>& Slot() {
    static std::unique_ptr<Language> s;
    return s;
}
std::unique_ptr<LanguageInternal>& GameSlot() {
    static std::unique_ptr<LanguageInternal> s;
    return s;
}
}  // namespace

Language& Language::main() {
    auto& s = Slot();
    if (!s) s = std::make_unique<Language>();
    return *s;
}

// References handed out earlier by main() and game() dangle after this, so callers must fetch them
// again.
void Language::ResetMain() {
    Slot().reset();
    GameSlot().reset();
}

LanguageInternal& Language::game() {
    auto& s = GameSlot();
    if (!s) {
        s = std::make_unique<LanguageInternal>();
        s->fileJson = CloudRes::main().rootPathGameRes() + "/language/language.csv";
        s->Load(s->fileJson);
        s->SetLanguage(main().GetLanguage(), false);
    }
    return *s;
}

Language::Language() {
    auto make = [this](const std::string& file, bool always) -> std::shared_ptr<LanguageInternal> {
        // An optional table without a file gives a null member and no entry in listItem, which is
        // why Layers() filters out nulls.
        if (!always && !FileUtil::FileIsExist(file)) return nullptr;
        auto layer = std::make_shared<LanguageInternal>();
        layer->fileJson = file;
        listItem.push_back(layer);
        return layer;
    };
    const std::string gameRes = CloudRes::main().rootPathGameRes();
    languageApp = make("ConfigData/language/language.csv", true);
    languageAppCommon = make("AppCommon/language/language.csv", false);
    languagePlace = make(gameRes + "/place/language/language.csv", false);
    languageGame = make(gameRes + "/language/language.csv", false);
    languageCommon = make("ConfigDataCommon/language/language.csv", true);
    // Has to follow the make calls and precede the check below: a layer's ltLocalization stays
    // null until it has been loaded.
    Load();
    std::string tried;
    bool any = false;
    for (auto& layer : Layers()) {
        any = any || layer->ltLocalization != nullptr;
        tried += (tried.empty() ? "" : ", ") + layer->fileJson;
    }
    if (!any) Log::Error("Language: no language table could be read (" + tried + "); every text shows as \"0\"");
    // Comes after loading because a layer without a table only remembers the language and reads no
    // texts.
    SetLanguage(Chinese, false);
}

std::vector<std::shared_ptr<LanguageInternal>> Language::Layers() const {
    std::vector<std::shared_ptr<LanguageInternal>> out;
    // The order of this list is the lookup order; moving an entry changes which table wins for a
    // shared key.
    for (auto& l : {languageApp, languageAppCommon, languagePlace, languageGame, languageCommon})
        if (l) out.push_back(l);
    return out;
}

std::string Language::GetString(const std::string& key) const {
    if (Common::BlankString(key)) return "";
    for (auto& layer : Layers()) {
        if (const std::string* text = layer->Find(key)) return Common::BlankString(*text) ? "0" : *text;
    }
    return "0";
}

std::string Language::GetReplaceString(const std::string& key, const std::string& replace,
                                       const std::string& strnew) const {
    return LanguageInternal::ReplaceAll(GetString(key), replace, strnew);
}

// Also true for a key whose text is blank, although GetString then answers "0".
bool Language::IsContainsKey(const std::string& key) const {
    if (Common::BlankString(key)) return false;
    for (auto& layer : Layers())
        if (layer->Find(key)) return true;
    return false;
}

void Language::SetLanguage(int lan, bool isUpdateUI) {
    Log::Debug("SetLanguage lan=" + SystemLanguageName(lan));
    language = lan;
    for (auto& layer : Layers()) layer->SetLanguage(lan, isUpdateUI);
    // Raised after the layers have switched, so a refresh that follows reads the new texts.
    if (isUpdateUI) AppSceneUtil::isNeedUpdateLanguage = true;
}

bool Language::IsChinese() const {
    return language == Chinese || language == ChineseSimplified || language == ChineseTraditional;
}

std::string Language::GetAppName() const {
    std::string name = Common::GetAppName();
    if (!Common::BlankString(name)) return name;
    return GetAppNameOfChannel();
}

std::string Language::GetAppNameOfChannel() const {
    std::string key = (AppVersion::appForPad() ? "APP_NAME_HD_" : "APP_NAME_") + Config::main().channel();
    // The key is tested first because GetString answers a miss with "0", which would otherwise be
    // shown as the app's name.
    if (IsContainsKey(key)) return GetString(key);
    return GetString("APP_NAME");
}
