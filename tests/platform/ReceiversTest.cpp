// The scene root attaches the game-centre, share and speech receivers when
// it wakes, in its attach order, and the purchase receiver only once privacy
// consent is given.
#include "PlatformTestSupport.h"
#include "foundation/AppSceneBase.h"
#include "foundation/AudioPlay.h"
#include "foundation/Common.h"
#include "platform/ads/AdKitCommon.h"
#include "platform/gamecenter/GameCenterSDKCommon.h"
#include "platform/iap/IAPCommon.h"
#include "platform/share/ShareCommon.h"
#include "platform/tts/TTSCommon.h"

namespace {

// Wakes a scene root and reads its component list to check which receivers are attached, in what
// order and when. A helper turns a receiver type into its position on the object, so order becomes
// a comparison of numbers. The purchase receiver is looked for before and after the consent call,
// together with the Java call that goes with it.
class ReceiversTest : public platformtest::PlatformTest {};

// Counts over all components in the order GetComponents returns them and gives the place of the
// first that is a T, or -1 when there is none.
template <class T>
int IndexOf(engine::GameObject* go) {
    int i = 0;
    for (auto* c : go->GetComponents<engine::Component>()) {
        if (dynamic_cast<T*>(c)) return i;
        ++i;
    }
    return -1;
}

TEST_F(ReceiversTest, TheRootAttachesTheReceiversAtWakeAndThePurchaseReceiverOnConsent) {
    Known("com.vantor.common.GameCenterSDK", {"SetObjectInfo"});
    Known("com.vantor.common.IAPCommon", {"SetSource"});
    java().ClearCalls();
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    auto* go = engine::GameObject::Create("AppScene");
    go->AddComponent<AppSceneBase>();
    int ad = IndexOf<AdKitCommon>(go), gc = IndexOf<GameCenterSDKCommon>(go), share = IndexOf<ShareCommon>(go),
        tts = IndexOf<TTSCommon>(go), sound = IndexOf<AudioPlay>(go);
    // Only the first index is checked against zero. The strict chain below covers the rest, since
    // a missing receiver gives -1 and fails against the one before it.
    EXPECT_GE(ad, 0);
    EXPECT_LT(ad, gc);
    EXPECT_LT(gc, share);
    EXPECT_LT(share, tts);
    EXPECT_LT(tts, sound);
    EXPECT_EQ(CallsOfClass("com.vantor.common.GameCenterSDK"), std::vector<std::string>{"SetObjectInfo AppScene"});
    EXPECT_EQ(go->GetComponent<IAPCommon>(), nullptr);
    EXPECT_TRUE(CallsOfClass("com.vantor.common.IAPCommon").empty());
    Common::OnPrivacyFinish();
    EXPECT_NE(go->GetComponent<IAPCommon>(), nullptr);
    EXPECT_EQ(CallsOfClass("com.vantor.common.IAPCommon"), std::vector<std::string>{"SetSource xiaomi"});
}

}  // namespace
