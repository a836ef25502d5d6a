// Sharing through the desktop host: the share service and platforms start
// once, the calls carry their texts, the picker hands on only a pick.
#include "PlatformTestSupport.h"
#include "screens/pickers/ShareViewController.h"

namespace {

using Vantor::Game::Share;

// Checks the share bridge by the Java calls it leaves in the desktop host's record, and the share
// picker by what its click handler receives. The service starts inside the first main() after a
// reset and reads the configured platforms there, so a test that cares about start-up sets the
// list first, and one that doesn't clears the record afterwards. The failure test makes one Java
// method throw and looks at the log and the open handles.
const char* const kShare = "com.vantor.common.Share";

class ShareTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Known(kShare, {"ShareInit", "InitPlatform", "SetObjectInfo", "ShareWeb", "ShareImage", "ShareImageText"});
        java().ClearCalls();
        // ResetPlatform does not touch this picker, so a handler left by another test is dropped
        // here.
        ShareViewController::main().callBackClick = nullptr;
    }
    // The configured platforms, as the configuration lists them.
    void Platforms(const std::vector<SharePlatformInfo>& list) {
        Config::main().listSharePlatform.clear();
        for (auto& info : list) Config::main().listSharePlatform.push_back(std::make_shared<SharePlatformInfo>(info));
    }
};

TEST_F(ShareTest, TheServiceStartsUmengOnceAlsoWithoutPlatformsThenEveryPlatformInOrder) {
    struct Case {
        std::vector<SharePlatformInfo> list;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {{}, {"ShareInit umeng 0 0"}},
        {{{"weixin", "w1", "w2"}, {"qq", "q1", "q2"}},
         {"ShareInit umeng 0 0", "InitPlatform weixin w1 w2", "InitPlatform qq q1 q2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.size());
        // The order matters: reset, platforms, empty record, then main(). The second main() must
        // add nothing, so with weixin and qq listed the record stays at three lines, one ShareInit
        // and two InitPlatform.
        Share::ResetMain();
        Platforms(c.list);
        java().ClearCalls();
        Share::main();
        Share::main();
        EXPECT_EQ(CallsOfClass(kShare), c.calls);
    }
}

TEST_F(ShareTest, SharesForwardTheirTextsAndShareTextStaysSilentOnAndroid) {
    Share::main();
    // Drops the start-up calls of the line above, so that the list below holds the forwarded calls
    // alone.
    java().ClearCalls();
    Share::main().SetObjectInfo("UIShare");
    Share::main().ShareWeb("weixin", "Title", "Detail", "https://example.com/app");
    Share::main().ShareImage("qq", "/pic.png", "https://example.com/i");
    Share::main().ShareImageText("weibo", "T", "/p.png", "https://example.com/t");
    Share::main().ShareText("weixin", "T", "https://example.com/x");
    EXPECT_EQ(CallsOfClass(kShare),
              (std::vector<std::string>{"SetObjectInfo UIShare", "ShareWeb weixin Title Detail https://example.com/app",
                                        "ShareImage qq /pic.png https://example.com/i",
                                        "ShareImageText weibo T /p.png https://example.com/t"}));
}

TEST_F(ShareTest, ThePickerHandsOnAPickAndClosingWithoutOneCallsNothing) {
    std::vector<std::string> picked;
    auto& picker = ShareViewController::main();
    picker.callBackClick = [&](ItemInfo* item) { picked.push_back(item->source); };
    picker.Show();
    picker.Close();
    EXPECT_TRUE(picked.empty());  // shown, closed, nothing picked
    ItemInfo item;
    item.source = "qq";
    // The click is delivered straight to the picker. The item lives on this stack, and the handler
    // copies its source string instead of keeping the pointer.
    picker.OnUIShareDidClick(&item);
    EXPECT_EQ(picked, std::vector<std::string>{"qq"});
    picker.callBackClick = nullptr;
    picker.OnUIShareDidClick(&item);  // no handler: nothing happens
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(ShareTest, AFailingJavaCallIsLoggedAndGoesNoFurther) {
    // Takes the place of the empty answer given in SetUp for this one method. The handle count of
    // 0 at the end shows that the class is closed on the failing path too.
    java().SetFailure(kShare, "ShareWeb", "java.lang.IllegalStateException: not ready");
    Share::main().ShareWeb("weixin", "T", "D", "u");
    EXPECT_TRUE(ErrorContains("ShareWeb failed"));
    EXPECT_EQ(java().openHandles(), 0);
}

}  // namespace
