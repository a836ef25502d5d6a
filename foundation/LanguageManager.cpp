/*
 * Supplies place names, game item texts and status texts. The two update methods fill one layer
 * each, in the language of Language::main(), and the LanguageOf methods read those layers. Before
 * its layer is filled, a lookup gives a placeholder and an error line. Status texts use neither
 * layer: a stored integer picks a key of Language::main().
 */
#include "foundation/LanguageManager.h"

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "foundation/Common.h"
#include "foundation/FileUtil.h"
#include "foundation/Language.h"
#include "foundation/CloudRes.h"
#include "screens/level/LevelManager.h"

using engine::Log;

namespace {
std::unique_ptr<LanguageManager>& Slot() {
    static std::unique_ptr<LanguageManager> s;
    return s;
}

// A missing layer gives the same "[NoDefine]" + key as a layer that lacks the key, so callers see
// one placeholder for both; `what` serves only the log line.
std::string TextOf(const std::shared_ptr<LanguageInternal>& layer, const std::string& key, const char* what) {
    if (!layer) {
        Log::Error(std::string("LanguageManager no ") + what + " table for key=" + key);
        return "[NoDefine]" + key;
    }
    return layer->GetString(key);
}
}  // namespace

LanguageManager& LanguageManager::main() {
    auto& s = Slot();
    if (!s) s = std::make_unique<LanguageManager>();
    return *s;
}

void LanguageManager::ResetMain() { Slot().reset(); }

void LanguageManager::UpdateLanguage(int indexPlace) {
    auto info = Vantor::Game::LevelManager::main().GetPlaceItemInfo(indexPlace);
    if (!info) {
        Log::Error("LanguageManager UpdateLanguage no place at index=" + std::to_string(indexPlace));
        return;
    }
    // The name is joined into a path below, so it is checked first: "../x" would lead out of the
    // language folder.
    if (!FileUtil::IsSafeRelativePath(info->language)) {
        Log::Error("LanguageManager UpdateLanguage refused language file name=" + info->language);
        return;
    }
    std::string filepath = CloudRes::main().rootPathGameRes() + "/language/" + info->language + ".csv";
    Log::Debug("UpdateLanguage filepath=" + filepath);
    auto data = FileUtil::ReadDataAuto(filepath);
    // There is no return here: LoadData without data drops the old table, so the previous place's
    // texts do not linger.
    if (!data) Log::Error("LanguageManager UpdateLanguage missing file=" + filepath);
    // The layer object is reused from place to place; only its table is replaced.
    if (!languageGame) languageGame = std::make_shared<LanguageInternal>();
    languageGame->fileJson = filepath;
    languageGame->LoadData(data, filepath);
    // Must come after LoadData, since a new table has no texts until a language is set.
    languageGame->SetLanguage(Language::main().GetLanguage(), false);
}

void LanguageManager::UpdateLanguagePlace() {
    // The file is read once and later calls only switch the language. While the asset is absent
    // the member stays null, so the next call looks again.
    if (!languagePlace) {
        std::string filepath = CloudRes::main().rootPathGameRes() + "/place/language/language.csv";
        if (!FileUtil::FileIsExistAsset(filepath)) return;
        auto layer = std::make_shared<LanguageInternal>();
        layer->fileJson = filepath;
        layer->LoadData(FileUtil::ReadDataAsset(filepath), filepath);
        languagePlace = layer;
    }
    languagePlace->SetLanguage(Language::main().GetLanguage(), false);
}

std::string LanguageManager::LanguageKeyOfPlaceItem(const ItemInfo& info) { return "STR_PLACE_" + info.id; }

std::string LanguageManager::LanguageOfPlaceItem(const ItemInfo& info) const {
    return TextOf(languagePlace, LanguageKeyOfPlaceItem(info), "place");
}

std::string LanguageManager::LanguageOfGameItem(const ItemInfo& info) const {
    std::string key = Common::BlankString(info.id) ? "KEY_ID" : info.id;
    return TextOf(languageGame, key, "game");
}

std::string LanguageManager::StringOfGameStatusItem(const ItemInfo& info) const {
    // An item with no stored status reads as 0 and so counts as not started; a number outside 0 to
    // 2 gives an empty text.
    int status = engine::Preferences::GetInt("KEY_GAME_STATUS_ITEM_" + info.id, 0);
    switch (status) {
        case 0: return Language::main().GetString("STR_GAME_STATUS_UN_START");
        case 1: return Language::main().GetString("STR_GAME_STATUS_PLAY");
        case 2: return Language::main().GetString("STR_GAME_STATUS_FINISH");
        default: return "";
    }
}
