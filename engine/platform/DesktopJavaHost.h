#pragma once
// The desktop stand-in for the maker's Java layer: it answers the static calls
// the app makes on a device, with answers a test or scenario can set, and
// records every call.
//
// Known classes and their built-in answers:
//   com.vantor.common.CommonUtils   getAppName "" (the language tables name
//       the app), getAppVersion "1.0.0", getPackage "com.vantor.tilematch",
//       getChannelName "xiaomi", getCachePath the engine's temporary-cache
//       folder; OnPrivacyFinish, OnAppExit, SetIpInChina, setOrientation do
//       nothing.
//   com.vantor.common.ScreenUtil    getTopBarHeight, getBottomNavigationBarHeight:
//       the bars the engine's safe area leaves (ScreenBars.h), 0 while the
//       safe area is the whole screen.
//   com.vantor.common.FileUtil      FileIsExistAsset, ReadDataAsset: the packaged
//       assets, with files laid over them by SetAsset (a build's own channel
//       file, for example).
//   com.vantor.host.MainActivity    hostStartUpFinish and openMarketIntent (a
//       store page's ACTION_VIEW intent: data, target package) do nothing.
//   com.vantor.common.CommonAd and the ad kinds' classes (AdBannerCommon,
//       AdInsertCommon, AdVideoCommon, AdSplashCommon, AdNativeCommon,
//       AdOfferWallCommon): every call without a return value does nothing.
// A class that has an answer set is known too. A method with neither a
// built-in nor a set answer throws, as the Java side would.
//
// Object results: a static call declared to return an object answers a fake
// object named by the method's set answer (SetAnswer(cls, "OpenDB", "db")),
// null for "" or "null". Each call gives a new handle on that name. Methods
// of a fake object answer the values set with SetObjectAnswers, one per call
// in order, the last one again for every later call (a cursor's moveToNext:
// "true", "true", "false"); its methods without a return value are taken
// without a set answer, others throw. Calls on a fake object are recorded
// with the class "@" + its name ("@rows"), and an object argument as "@" +
// its name; SetFailure and SetReply take "@" + name as the class too.
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace engine {

class DesktopJavaHost : public JavaHost {
public:
    struct Call {
        std::string className, method;
        std::vector<std::string> args;  // JavaArg::ToString of each
    };

    // The desktop host in place, or null when another host answers.
    static DesktopJavaHost* Current();

    bool OpenClass(const std::string& className) override;
    void ReleaseClass(const std::string& className) override;
    JavaResult CallStatic(const std::string& className, const std::string& method, JavaReturn ret,
                          const JavaArgs& args) override;
    JavaResult CallStaticObject(const std::string& className, const std::string& method,
                                const std::string& returnClass, const JavaArgs& args) override;
    JavaResult CallMethod(JavaObjectId object, const std::string& method, JavaReturn ret, const JavaArgs& args,
                          const std::string& returnClass) override;
    void ReleaseObject(JavaObjectId object) override;

    // Answer of a method from now on, as text: integer methods parse it,
    // truth-value methods take "true"/"1" as true. Replaces a set failure.
    void SetAnswer(const std::string& className, const std::string& method, const std::string& value);
    // Makes the method throw with this message.
    void SetFailure(const std::string& className, const std::string& method, const std::string& message);
    // A packaged asset as the Java side would see it; nullopt removes it again.
    void SetAsset(const std::string& path, std::optional<std::string> content);
    // A scripted reply: after each call of that method, the message `message`
    // with `text` goes to the object `objectName` on the next frame, as the
    // Java layer's replies do. An empty message removes the reply.
    void SetReply(const std::string& className, const std::string& method, const std::string& objectName,
                  const std::string& message, const std::string& text = "");
    // The answers of the fake object `objectName`'s method, one per call;
    // the last repeats. An empty list removes them.
    void SetObjectAnswers(const std::string& objectName, const std::string& method, std::vector<std::string> values);
    // Drops the set answers, failures, replies, assets and the record.
    void Reset();

    std::vector<Call> calls() const;
    void ClearCalls();
    // Calls of that method (a class may be named by its last segment, such as
    // "CommonUtils").
    std::vector<Call> CallsOf(const std::string& className, const std::string& method) const;
    // A known class named by its last segment ("CommonUtils") gets its full
    // name; other names stay as they are.
    static std::string FullClassName(const std::string& name);
    // Class handles opened and not yet released.
    int openHandles() const;
    // Object references handed out and not yet released.
    int openObjects() const;

private:
    static bool SameClass(const std::string& recorded, const std::string& asked);
    // Records the call under `recordedClass` and queues its scripted reply;
    // throws a set failure. Called with the mutex held.
    void Record(const std::string& recordedClass, const std::string& method, const JavaArgs& args);
    // A new reference on the fake object `name`, or a null result.
    JavaResult NewObject(const std::string& name);
    // Fills `out` and answers true for a method the desktop host knows itself.
    bool BuiltIn(const std::string& className, const std::string& method, JavaReturn ret, const JavaArgs& args,
                 JavaResult& out) const;

    mutable std::mutex mutex_;
    std::map<std::pair<std::string, std::string>, std::string> answers_;
    std::map<std::pair<std::string, std::string>, std::string> failures_;
    std::map<std::string, std::string> assets_;
    struct Reply {
        std::string objectName, message, text;
    };
    std::map<std::pair<std::string, std::string>, Reply> replies_;
    std::map<std::pair<std::string, std::string>, std::vector<std::string>> objectAnswers_;
    std::map<JavaObjectId, std::string> objects_;  // live references and the fake object's name
    JavaObjectId nextObject_ = 1;
    std::vector<Call> calls_;
    int open_ = 0;
};

}  // namespace engine
