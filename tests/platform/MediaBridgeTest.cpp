// The payment, media player, image picker and web view bridges: what each
// sends to Java, and the web view's class handle, kept open for its life.
#include "PlatformTestSupport.h"
#include "platform/media/HtmlWebView.h"
#include "platform/media/MediaPlayer.h"
#include "platform/media/SysImageLib.h"
#include "platform/pay/Pay.h"

namespace {

// Drives the payment, media player and image picker bridges and the web view from C++, then
// compares the Java calls recorded by the desktop host with exact lists of methods and arguments.
// A test first names the methods that answer, then calls the bridge and reads the record back. The
// open handle count separates two ways of working: the first three hold no class once their calls
// are done, while a web view holds one until it is destroyed. The payment and player singletons
// are reset inside the base fixture's set-up and tear-down.
class MediaBridgeTest : public platformtest::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        Vantor::Pay::Pay::ResetMain();
        Vantor::Media::MediaPlayer::ResetMain();
    }
    void TearDown() override {
        // The event test leaves a callback that refers to vectors of its own body, which are gone
        // by now, so the player must not carry it into another test.
        Vantor::Pay::Pay::ResetMain();
        Vantor::Media::MediaPlayer::ResetMain();
        PlatformTest::TearDown();
    }
};

TEST_F(MediaBridgeTest, PaymentMediaAndPickerCallsReachTheirClasses) {
    Known("com.vantor.common.pay", {"pay_Init", "pay_PayInfo"});
    Known("com.vantor.common.MediaPlayer", {"Open", "Close", "Play", "Pause"});
    Known("com.vantor.common.ImageSelectHost", {"HostSetObjectInfo", "HostOpenImage", "HostOpenCamera"});
    java().ClearCalls();
    Vantor::Pay::Pay::main().Init("alipay", "id1", "key1");
    Vantor::Pay::Pay::main().PayInfo("Coins", "https://example.com/c.png");
    auto& player = Vantor::Media::MediaPlayer::main();
    player.Open("https://example.com/a.mp3");
    player.Play();
    player.Pause();
    player.Close();
    auto& picker = Vantor::SysImageLib::SysImageLib::main();
    picker.SetObjectInfo("Avatar", "OnPicked");
    picker.OpenImage();
    picker.OpenCamera();
    EXPECT_EQ(CallsOfClass("com.vantor.common.pay"),
              (std::vector<std::string>{"pay_Init alipay id1 key1", "pay_PayInfo Coins https://example.com/c.png"}));
    EXPECT_EQ(CallsOfClass("com.vantor.common.MediaPlayer"),
              (std::vector<std::string>{"Open https://example.com/a.mp3", "Play", "Pause", "Close"}));
    EXPECT_EQ(CallsOfClass("com.vantor.common.ImageSelectHost"),
              (std::vector<std::string>{"HostSetObjectInfo Avatar OnPicked", "HostOpenImage", "HostOpenCamera"}));
    EXPECT_EQ(java().openHandles(), 0);
}

TEST_F(MediaBridgeTest, TheMediaEventReachesTheLatestCallback) {
    std::vector<std::string> first, second;
    auto& player = Vantor::Media::MediaPlayer::main();
    player.OnMediaPlayerEvent("media_open");  // no callback yet: nothing
    player.callbackMediaPlayerEvent = [&](const std::string& s) { first.push_back(s); };
    // Assigning replaces the handler instead of adding one, so the complete event lands in
    // `second` alone.
    player.callbackMediaPlayerEvent = [&](const std::string& s) { second.push_back(s); };
    player.OnMediaPlayerEvent(Vantor::Media::MediaPlayer::EVENT_COMPLETE);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"media_complete"});
}

TEST_F(MediaBridgeTest, TheWebViewKeepsItsClassOpenForItsLifeAndRetriesAClassThatWasMissing) {
    {
        Vantor::Html::HtmlWebView::HtmlWebView view;
        view.Load("https://example.com/");  // no such class yet: logged, nothing kept
        EXPECT_TRUE(ErrorContains("HtmlWebView"));
        EXPECT_EQ(java().openHandles(), 0);
        // This has to come after the first Load, which needs the class to be missing. The handle
        // count then runs 0, 1, 1, 0: the failed Load keeps nothing, SetObjectInfo opens the
        // class, the second Load reuses it and the end of the inner block closes it.
        Known("com.vantor.common.HtmlWebView", {"Load", "SetObjectInfo"});
        view.SetObjectInfo("AppScene", "OnWebViewDidFinish", "OnWebViewDidFail");
        EXPECT_EQ(java().openHandles(), 1);
        view.Load("https://example.com/page");
        EXPECT_EQ(java().openHandles(), 1);
        EXPECT_EQ(CallsOfClass("com.vantor.common.HtmlWebView"),
                  (std::vector<std::string>{"SetObjectInfo AppScene OnWebViewDidFinish OnWebViewDidFail",
                                            "Load https://example.com/page"}));
    }
    EXPECT_EQ(java().openHandles(), 0);  // released with the view
}

}  // namespace
