#include "foundation/Config.h"

#include "engine/core/Log.h"
#include "foundation/AppsConfig.h"
#include "foundation/Common.h"
#include "foundation/FileUtil.h"
#include "foundation/Language.h"
#include "foundation/Platform2.h"
#include "foundation/ResManager.h"
#include "foundation/SystemLanguage.h"
#include "net/AppVersion.h"

using engine::Log;

namespace {

std::unique_ptr<Config>& Slot() {
    static std::unique_ptr<Config> s;
    return s;
}

const char* const kConfigFolder = "ConfigData/config";

// A file that could not be read and text that does not parse both end as nullopt, so callers need
// only one check.
std::optional<JsonData> ParseText(const std::optional<std::string>& text, const std::string& source) {
    if (!text) return std::nullopt;
    return JsonUtil::Parse(*text, source);
}

// Held outside Config so that the values survive ResetMain(); ParseJsonCommon merges them into the
// tree.
JsonData& CommonOverrides() {
    static JsonData overrides = JsonData::object();
    return overrides;
}

// Exact, case-sensitive names: a further Play channel has to be added here before isGP(),
// sourceIAP() and NO_AD_DAY() treat it as one.
bool IsGpChannel(const std::string& ch) { return ch == "gp" || ch == "gp_aab" || ch == "gp_aab_noad"; }

}  // namespace

Config& Config::main() {
    auto& s = Slot();
    // The slot is set only after the constructor has finished, so nothing the constructor runs may
    // call main(): it would find the slot empty and start building another Config.
    if (!s) s = std::make_unique<Config>();
    return *s;
}

// Destroys the object, so references from main() and pointers into its trees must not be kept
// across this call.
void Config::ResetMain() { Slot().reset(); }

bool Config::SetCommonOverride(const std::string& key, const std::string& value, bool rawJson) {
    if (Common::BlankString(key)) return false;
    JsonData v;
    if (rawJson) {
        auto parsed = JsonUtil::Parse(value, "--common " + key);
        if (!parsed) return false;
        v = *parsed;
    } else if (value == "true" || value == "false") {
        // Stores a JSON boolean, not text. The match is exact: "True" or "1" stays a string.
        v = value == "true";
    } else {
        v = value;
    }
    CommonOverrides()[key] = std::move(v);
    return true;
}

void Config::ClearCommonOverrides() { CommonOverrides() = JsonData::object(); }

Config::Config() {
    ParseJsonCommon();
    ParseJsonChannel();
    ParseJsonCloudRes();
    // The phone or pad variant of the platform file is chosen here; ReParseJson can switch it
    // later.
    ParseJson(AppVersion::appForPad());
}

void Config::ParseJsonCommon() {
    if (rootJsonCommon) return;
    std::string fileName = std::string(kConfigFolder) + "/config_common.json";
    Log::Debug("ParseJsonCommon enter=");
    Log::Debug("ParseJsonCommon fileName=" + fileName);
    rootJsonCommon = ParseText(FileUtil::ReadStringFromResources(fileName), fileName);
    if (!rootJsonCommon) Log::Error("Config: no readable common file " + fileName + ": every common key has its default");
    const JsonData& overrides = CommonOverrides();
    if (!overrides.empty()) {
        // Gives the overrides an object to land in, so they work even when the file is missing or
        // its root is, say, an array, which cannot take a named key.
        if (!rootJsonCommon || !rootJsonCommon->is_object()) rootJsonCommon = JsonData::object();
        for (auto it = overrides.begin(); it != overrides.end(); ++it) {
            Log::Debug("Config: common key " + it.key() + " set for this run");
            (*rootJsonCommon)[it.key()] = it.value();
        }
    }
}

void Config::ParseJsonChannel() {
    if (rootJsonChannel) return;
    std::string file = ResManager::dirGameData() + "/common/channel.json";
    std::optional<std::string> text;
    // Mini-programs read through ReadStringAuto, other builds decode the packaged asset's bytes.
    // If neither yields text, the tree stays empty and channel() can only use its flags or its
    // default.
    if (Platform2::isMiniProgram) text = FileUtil::ReadStringAuto(file);
    else if (auto bytes = FileUtil::ReadDataAsset(file)) text = FileUtil::DecodeUtf8(*bytes);
    rootJsonChannel = ParseText(text, file);
}

void Config::ParseJsonCloudRes() {
    if (rootJsonCloudRes) return;
    std::string file = std::string(kConfigFolder) + "/config_cloudres.json";
    auto text = FileUtil::ReadStringFromResources(file);
    // The file is optional, so absent or blank text ends here without an error; urlCloudRes() then
    // gives "" and versionCloudResLocal() "1.0.0".
    if (!text || Common::BlankString(*text)) return;
    rootJsonCloudRes = JsonUtil::Parse(*text, file);
    // The pack's link may carry a token: only the size and the versions are logged.
    Log::Debug("ParseJsonCloudRes json=" + std::to_string(text->size()) + " bytes version=" +
               JsonUtil::GetString(Ptr(rootJsonCloudRes), "version", "") + " version_hd=" +
               JsonUtil::GetString(Ptr(rootJsonCloudRes), "version_hd", ""));
}

void Config::ParseJson(bool ishd) {
    if (!rootJson) {
        listAppStore.clear();
        listSharePlatform.clear();
        rootJson = ParseJsonInternal(ishd, false, true);
        // Both pointers reach into the tree held by rootJson, so they have to be taken anew
        // whenever rootJson is replaced.
        jsonShare = JsonUtil::GetJsonData(Ptr(rootJson), "SHARE");
        jsonPay = JsonUtil::GetJsonData(Ptr(rootJson), "PAY");
    }
    // The copy in the game-data folder only backs up the store app ids; its
    // stores and share targets do not join the lists. Read once.
    if (!rootJsonGameData) rootJsonGameData = ParseJsonInternal(ishd, true, false);
}

std::optional<JsonData> Config::ParseJsonInternal(bool ishd, bool isDirGameData, bool addToLists) {
    std::string folder = isDirGameData ? ResManager::dirGameData() + "/config" : std::string(kConfigFolder);
    // A pad build gives config_android_hd.json, a phone mini-program config_miniprogram.json.
    std::string name = std::string(Platform2::isMiniProgram ? "config_miniprogram" : "config_android") +
                       (ishd ? "_hd" : "") + ".json";
    std::string file = folder + "/" + name;
    std::optional<std::string> text;
    // The two places need different readers. The game-data copy may be absent, so it is looked for
    // first and its absence is not logged, while a missing packaged file is an error.
    if (!isDirGameData) text = FileUtil::ReadStringFromResources(file);
    else if (FileUtil::FileIsExistAsset(file))
        if (auto bytes = FileUtil::ReadDataAsset(file)) text = FileUtil::DecodeUtf8(*bytes);
    if (!text) {
        if (!isDirGameData) Log::Error("Config: no platform file " + file);
        return std::nullopt;
    }
    auto root = JsonUtil::Parse(*text, file);
    if (!root || !addToLists) return root;
    const JsonData* appid = JsonUtil::GetJsonData(*root, "APPID");
    if (!appid || !appid->is_object()) Log::Error("Config: the platform file " + file + " has no APPID object");
    else
        for (auto& [key, value] : appid->items()) {
            // Ids may be written as text or as numbers. dump() would put quotes around a string,
            // so strings are taken directly: 1234 and "1234" both give 1234.
            std::string id = value.is_string() ? value.get<std::string>() : value.dump();
            Log::Debug("APPID:key=" + key + " value=" + id);
            auto item = std::make_shared<ItemInfo>();
            item->source = key;
            item->appid = id;
            listAppStore.push_back(item);
        }
    // Runs even when APPID is missing, so the share list is filled whenever the file parses.
    AddShareTargets(*root);
    return root;
}

// Appends the targets of SHARE.platform in file order, then two fixed ones. If the section is
// missing or not an array, only the fixed ones are added. ParseJson has to clear the list
// beforehand.
void Config::AddShareTargets(const JsonData& root) {
    auto add = [this](const std::string& source, const std::string& id, const std::string& key) {
        listSharePlatform.push_back(std::make_shared<SharePlatformInfo>(SharePlatformInfo{source, id, key}));
    };
    const JsonData* share = JsonUtil::GetJsonData(root, "SHARE");
    const JsonData* platform = JsonUtil::GetJsonData(share, "platform");
    if (platform && platform->is_array()) {
        for (auto& entry : *platform) {
            std::string source = JsonUtil::GetString(entry, "source");
            std::string id = JsonUtil::GetString(entry, "id");
            std::string key = JsonUtil::GetString(entry, "key");
            // An id of "0" drops the entry together with the second target it would produce below.
            if (id == "0") continue;
            add(source, id, key);
            // One registration serves two targets: a weixin entry also yields weixinfriend, and a
            // qq entry qqzone, with the same id and key.
            if (source == "weixin") add("weixinfriend", id, key);
            if (source == "qq") add("qqzone", id, key);
        }
    }
    // These two carry no app id; they are added outside the loop, so the "0" test does not drop
    // them.
    add("email", "0", "0");
    add("sms", "0", "0");
}

void Config::ReParseJson(bool ishd) {
    // An empty rootJson is what makes ParseJson read again. The section pointers are cleared with
    // it because the tree they point into is gone. The common, channel and cloud-resource trees
    // stay as they are.
    rootJson.reset();
    jsonShare = jsonPay = nullptr;
    ParseJson(ishd);
}

// ---- answers --------------------------------------------------------------

std::string Config::channel() const {
    // The first flag that is set wins, and the channel file counts only when none is. Without
    // "channel_android" there the answer is "xiaomi". The result is worked out anew on each call.
    std::string ch;
    if (Platform2::ish5_4399) ch = "h5_4399";
    else if (Platform2::isminiprogram_4399) ch = "miniprogram_4399";
    else if (Platform2::isMiniprogam_oppo) ch = "oppo_miniprogram";
    else if (Platform2::isMiniprogam_huawei) ch = "huawei_miniprogram";
    else if (Platform2::isMiniprogam_xiaomi) ch = "xiaomi_miniprogram";
    else if (Platform2::isMiniprogam_vivo) ch = "vivo_miniprogram";
    else if (Platform2::iskuaishou) ch = "kuaishou";
    else if (Platform2::isbyte) ch = "byte";
    else if (Platform2::isWeixin) ch = "weixin";
    else ch = JsonUtil::GetString(Ptr(rootJsonChannel), "channel_android", "xiaomi");
    Log::Debug("Config channel=" + ch);
    return ch;
}

bool Config::isGP() const { return IsGpChannel(channel()); }

// The ad-free days: the key's decimal text (a blank text gives 1, an
// unparsable one 0); none on taptap, game4399 and the Play channels, and none
// on xiaomi, the Play channels and huawei once the store review has ended.
int Config::NO_AD_DAY() const {
    int days = 0;
    // Presence is tested first because an absent key has to leave 0, whereas a present but blank
    // one gives 1.
    if (JsonUtil::ContainsKey(Ptr(rootJsonCommon), "NO_AD_DAY")) {
        std::string text = GetStringCommon("NO_AD_DAY", "0");
        days = Common::BlankString(text) ? 1 : Common::String2Int(text);
    }
    std::string ch = channel();
    if (ch == "taptap" || ch == "game4399" || IsGpChannel(ch)) return 0;
    // With 3 days configured, xiaomi and huawei answer 3 while the review is running and 0 once it
    // has finished.
    if ((ch == "xiaomi" || IsGpChannel(ch) || ch == "huawei") && AppVersion::appCheckHasFinished()) return 0;
    return days;
}

bool Config::isHaveShop() const {
    // HAVE_SHOP has no effect until the store review has finished.
    return AppVersion::appCheckHasFinished() && GetBoolKeyCommon("HAVE_SHOP", false);
}

std::string Config::shareUrl() const {
    return JsonUtil::GetString(JsonUtil::GetJsonData(Ptr(rootJsonCommon), "Share"), "url", "");
}

std::string Config::shareTitle() const {
    const JsonData* share = JsonUtil::GetJsonData(Ptr(rootJsonCommon), "Share");
    // Only a missing Share section gives this text; a section without a title gives "".
    if (!share) return "Share Title";
    return JsonUtil::GetString(share, "title", "");
}

// The getters choose their pad entries through this test, whatever ishd was passed to ReParseJson.
bool Config::isLandscape() const { return AppVersion::appForPad(); }

std::string Config::version() const {
    // Form factor and channel make up the key: on huawei a pad build reads version_hd_huawei, a
    // phone build version_huawei.
    return GetStringCommon((isLandscape() ? "version_hd_" : "version_") + channel(), "0.0.0");
}

std::string Config::appKeyName() const {
    std::string name = GetStringCommon("APP_NAME_KEYWORD", "");
    if (Common::BlankString(name)) name = GetStringCommon("APP_NAME", "");
    return name;
}

std::string Config::GameTypeName() const {
    std::string sub = appKeySubType();
    return appKeyType() + (Common::BlankString(sub) ? "" : sub);
}

// The subtype goes in front of the key name here, but behind the type in GameTypeName(): with type
// "Game", subtype "Cat" and key name "Tile" the two give "CatTile" and "GameCat".
std::string Config::GameName() const {
    std::string sub = appKeySubType();
    return Common::BlankString(sub) ? appKeyName() : sub + appKeyName();
}

std::string Config::GetAppStoreAcount(const std::string& store) const {
    const JsonData* accounts =
        JsonUtil::GetJsonData(Ptr(rootJsonCommon), isLandscape() ? "appstore_acount_hd" : "appstore_acount");
    // Presence decides, not content: a store listed with an empty account gives "", not the
    // default account.
    if (JsonUtil::ContainsKey(accounts, store)) return JsonUtil::GetString(accounts, store, "");
    return defaultStoreAccount();
}

// The channels named here have fixed texts without a language variant. The rest combine store
// account and language: account "Abc" gives PrivacyPolicy_Abc.txt in Chinese and
// PrivacyPolicy_Abc_en.txt otherwise.
std::string Config::PrivacyPolicy() const {
    std::string ch = channel();
    std::string base;
    if (ch == "vivo_miniprogram") base = "PrivacyPolicy_Quorvel_net_vivo_sample";
    else if (ch == "vivo" || ch == "oppo") base = "PrivacyPolicy_Quorvel";
    else if (ch == "xiaomi") base = "PrivacyPolicy_Ostrelin";
    else base = "PrivacyPolicy_" + GetAppStoreAcount(ch) + (Language::main().IsChinese() ? "" : "_en");
    return base + ".txt";
}

std::string Config::UserAgreement() const {
    std::string ch = channel();
    // Stays in force for each channel not tested below, xiaomi included; the language plays no
    // part.
    std::string base = "UserAgreement_Ostrelin";
    if (ch == "vivo_miniprogram") base = "UserAgreement_Quorvel_net_vivo_sample";
    else if (ch == "vivo" || ch == "oppo") base = "UserAgreement_Quorvel";
    return base + ".txt";
}

std::string Config::PrivacyDataGuide() const {
    return std::string(Language::main().IsChinese() ? "PrivacyDataGuide_cn" : "PrivacyDataGuide_en") + ".txt";
}

std::string Config::CopyrightField(const std::string& field) const {
    const JsonData* copyright = JsonUtil::GetJsonData(Ptr(rootJsonCommon), "copyright");
    if (!copyright) return "";
    std::string ch = channel();
    // A channel without a record of its own uses "default"; if the field is not found there
    // either, the answer is "".
    const JsonData* entry = JsonUtil::GetJsonData(copyright, JsonUtil::ContainsKey(copyright, ch) ? ch : "default");
    return JsonUtil::GetString(entry, field, "");
}

std::string Config::GetAppIdOfStore(const std::string& store) const {
    std::string id = JsonUtil::GetString(JsonUtil::GetJsonData(Ptr(rootJson), "APPID"), store, "0");
    // Both "0" and "" count as having no id, and then the game-data copy is asked. With "0" here
    // and "77" in the copy the answer is "77"; with neither it is "0", never "".
    if (id != "0" && !id.empty()) return id;
    std::string backup = JsonUtil::GetString(JsonUtil::GetJsonData(Ptr(rootJsonGameData), "APPID"), store, "0");
    return backup.empty() ? "0" : backup;
}

std::string Config::ShareField(const std::string& source, const std::string& field) const {
    // An object in SHARE named after the source takes precedence, and a field missing from it
    // gives "0" without a look at the list. Otherwise the list answers, which is how derived
    // targets such as weixinfriend are found.
    if (JsonUtil::ContainsKey(jsonShare, source)) {
        const JsonData* member = JsonUtil::GetJsonData(jsonShare, source);
        if (member->is_object()) return JsonUtil::GetString(member, field, "0");
    }
    for (auto& info : listSharePlatform)
        if (info->source == source) return field == "id" ? info->appId : info->appKey;
    return "0";
}

// An unknown source gives "" here, unlike the share and store ids, which give "0".
std::string Config::GetPayAppId(const std::string& source) const {
    return JsonUtil::GetString(JsonUtil::GetJsonData(jsonPay, source), "id", "");
}

std::string Config::GetPayAppKey(const std::string& source) const {
    return JsonUtil::GetString(JsonUtil::GetJsonData(jsonPay, source), "key", "");
}

std::string Config::GetIAPProduct(const std::string& product) const {
    return JsonUtil::GetString(JsonUtil::GetJsonData(Ptr(rootJsonCommon), "IAP"), product, "");
}

std::string Config::GetString(const std::string& key, const std::string& def) const {
    return JsonUtil::GetString(Ptr(rootJson), key, def);
}

bool Config::GetBoolKey(const std::string& key, bool def) const { return JsonUtil::GetBool(Ptr(rootJson), key, def); }

bool Config::IsHaveKey(const std::string& key) const { return JsonUtil::ContainsKey(Ptr(rootJson), key); }

std::string Config::GetStringCommon(const std::string& key, const std::string& def) const {
    return JsonUtil::GetString(Ptr(rootJsonCommon), key, def);
}

bool Config::GetBoolKeyCommon(const std::string& key, bool def) const {
    return JsonUtil::GetBool(Ptr(rootJsonCommon), key, def);
}

std::string Config::urlCloudRes() const {
    if (!rootJsonCloudRes) return "";
    // Pad and phone packs are separate keys of the same "zip" object.
    return JsonUtil::GetString(JsonUtil::GetJsonData(*rootJsonCloudRes, "zip"), isLandscape() ? "url_hd" : "url", "");
}

std::string Config::versionCloudResLocal() const {
    // Without the file the version is "1.0.0"; a file that lacks the version key gives "" instead.
    if (!rootJsonCloudRes) return "1.0.0";
    return JsonUtil::GetString(*rootJsonCloudRes, isLandscape() ? "version_hd" : "version", "");
}

std::string Config::urlVersionCloudRes() const {
    // The query's channel is the literal "byte", whatever channel() answers, while the app id does
    // follow channel().
    std::string url = AppVersion::BaseUrl(versionServerHost()) + "/AppVersion?type=get_cloudres&channel=byte&appid=" + appId();
    Log::Debug("urlVersionCloudRes=" + url);
    return url;
}

std::string Config::GetAppNameJson(bool ishd) {
    // Read at the first call and then kept; after a failed read the next call tries again.
    if (!rootJsonAppname) {
        // With type "Game" and key name "Tile", a pad call reads
        // ProjectConfig/Game/Tile/appname/appname_hd.json under the root folder.
        std::string file = AppsConfig::ROOT_DIR_PC() + "/ProjectConfig/" + appKeyType() + "/" + appKeyName() +
                           "/appname" + (ishd ? "/appname_hd.json" : "/appname.json");
        rootJsonAppname = ParseText(FileUtil::ReadStringFromFile(file), file);
    }
    const char* key = Language::main().GetLanguage() == Chinese ? "APP_NAME_CN_ANDROID" : "APP_NAME_EN_ANDROID";
    if (JsonUtil::ContainsKey(Ptr(rootJsonAppname), key)) return JsonUtil::GetString(Ptr(rootJsonAppname), key, "");
    return appKeyType() + "_" + appKeyName();
}
