#pragma once
// The privacy consent: whether it is in place (implied by the build, the
// platform or the channel, else the stored "KEY_DISABLE_UIPRIVACY"), and
// whether the consent page was opened from the settings list.
class DataPrivacy {
public:
    static constexpr const char* KEY_DISABLE_UIPRIVACY = "KEY_DISABLE_UIPRIVACY";

    static DataPrivacy& main();

    bool isShowInSetting = false;

    // Mini programs, screenshot mode, iOS and Google Play builds, and the
    // channels taptap, huawei, vivo, xiaomi and oppo imply consent (the key
    // is not read); otherwise the stored truth value, false when absent.
    bool isFinish() const;
};
