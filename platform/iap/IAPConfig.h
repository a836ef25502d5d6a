#pragma once
// The product table, read once from "ConfigData/IAP/<name>.json" in the
// packaged resources. The name follows the build: "IAP_win" on the Windows
// store, "IAP_android" on Android, "IAP_ios" on iOS (or when osDefault is
// "ios"), else "IAP_" + osDefault; "_hd" is appended for pad packages.
// A missing or malformed file, or malformed items, give a log line and an
// empty (or shorter) product list: every lookup then answers an empty text.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JsonUtil.h"
#include "platform/iap/IAPInfo.h"

class IAPConfig {
public:
    static inline std::string osDefault = "android";

    static IAPConfig& main();
    static void ResetMain();

    std::vector<std::shared_ptr<IAPInfo>> listProduct;
    std::optional<JsonData> rootJson;

    // The file name (without folder and extension) for this build.
    static std::string FileName(bool isPad);

    void Init() {}
    std::string GetIdByKey(const std::string& key) const;
    // Chinese when the current language is Chinese, else English.
    std::string GetProductTitle(const std::string& key) const;
    std::string GetProductDetail(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& def) const;
    bool IsHaveKey(const std::string& key) const;
    bool GetBoolKey(const std::string& key, bool v) const;

    // Parses the product file once; a second call does nothing.
    void ParseJson(bool isPad);

private:
    const IAPInfo* Find(const std::string& key) const;
    static std::string LanguageCode();
};
