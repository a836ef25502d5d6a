/*
 * Answers bridge calls in place of a device. A call enters through CallStatic, CallStaticObject or
 * CallMethod, which lock the mutex, pass the call to Record and then look for an answer a test has
 * set; static calls that return no object fall back on BuiltIn. Without an answer the call ends in
 * a JavaError, apart from void methods of a fake object. The mutex is not recursive, so the
 * private helpers run with it held and must not call a locking method.
 */
#include "engine/platform/DesktopJavaHost.h"

#include <charconv>
#include <set>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/MainThread.h"
#include "engine/platform/ScreenBars.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

const char* const kCommonUtils = "com.vantor.common.CommonUtils";
const char* const kScreenUtil = "com.vantor.common.ScreenUtil";
const char* const kFileUtil = "com.vantor.common.FileUtil";
const char* const kMainActivity = "com.vantor.host.MainActivity";

// The ad layer's classes: every call without a return value is taken and
// recorded; what the device would answer comes only from set answers.
const std::set<std::string>& AdClasses() {
    static const std::set<std::string> s{
        "com.vantor.common.CommonAd",       "com.vantor.common.AdBannerCommon", "com.vantor.common.AdInsertCommon",
        "com.vantor.common.AdVideoCommon",  "com.vantor.common.AdSplashCommon", "com.vantor.common.AdNativeCommon",
        "com.vantor.common.AdOfferWallCommon"};
    return s;
}

const std::set<std::string>& KnownClasses() {
    static const std::set<std::string> s = [] {
        std::set<std::string> all{kCommonUtils, kScreenUtil, kFileUtil, kMainActivity};
        all.insert(AdClasses().begin(), AdClasses().end());
        return all;
    }();
    return s;
}

JavaResult FromText(JavaReturn ret, const std::string& text) {
    JavaResult r;
    switch (ret) {
        case JavaReturn::Void: break;
        case JavaReturn::Text: r.text = text; break;
        case JavaReturn::Int: {
            int64_t v = 0;
            // from_chars takes no leading blank or plus sign, and the second test demands that the
            // whole text was used: "12px" stops after "12" and throws, as do an empty text and a
            // number beyond 64 bits.
            auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            if (ec != std::errc() || p != text.data() + text.size())
                throw JavaError("java.lang.NumberFormatException: " + text);
            r.value = v;
            break;
        }
        case JavaReturn::Bool: r.value = (text == "true" || text == "1") ? 1 : 0; break;
        case JavaReturn::Bytes: r.bytes.assign(text.begin(), text.end()); break;
        case JavaReturn::Object: break;  // objects are made by NewObject
    }
    return r;
}

std::string FirstText(const JavaArgs& args) { return args.empty() ? std::string() : args[0].text; }

}  // namespace

DesktopJavaHost* DesktopJavaHost::Current() { return dynamic_cast<DesktopJavaHost*>(JavaBridge::host().get()); }

// A handle is counted only when the class is known, so ReleaseClass belongs to a true result;
// releasing after a refusal would push the count below zero.
bool DesktopJavaHost::OpenClass(const std::string& className) {
    std::lock_guard<std::mutex> lock(mutex_);
    bool known = KnownClasses().count(className) > 0;
    for (auto& [k, v] : answers_) known = known || k.first == className;
    for (auto& [k, v] : failures_) known = known || k.first == className;
    if (known) ++open_;
    return known;
}

void DesktopJavaHost::ReleaseClass(const std::string&) {
    std::lock_guard<std::mutex> lock(mutex_);
    --open_;
}

// CallStatic comes here after the set answers, so a set answer replaces a built-in one. The comma
// operator in the returns fills the result first and then gives true; false makes CallStatic
// throw.
bool DesktopJavaHost::BuiltIn(const std::string& cls, const std::string& method, JavaReturn ret,
                              const JavaArgs& args, JavaResult& out) const {
    auto is = [&](const char* c, const char* m) { return cls == c && method == m; };
    if (is(kCommonUtils, "getAppName")) return out.text = "", true;
    if (is(kCommonUtils, "getAppVersion")) return out.text = "1.0.0", true;
    if (is(kCommonUtils, "getPackage")) return out.text = "com.vantor.tilematch", true;
    if (is(kCommonUtils, "getChannelName")) return out.text = "xiaomi", true;
    if (is(kCommonUtils, "getCachePath")) return out.text = Application::temporaryCachePath(), true;
    for (const char* m : {"OnPrivacyFinish", "OnAppExit", "SetIpInChina", "setOrientation"})
        if (is(kCommonUtils, m)) return true;
    if (is(kScreenUtil, "getTopBarHeight")) return out.value = ScreenBarHeights().top, true;
    if (is(kScreenUtil, "getBottomNavigationBarHeight")) return out.value = ScreenBarHeights().bottom, true;
    if (is(kMainActivity, "hostStartUpFinish")) return true;
    // A store page as an Android ACTION_VIEW intent (data, target package):
    // recorded, nothing opens here.
    if (is(kMainActivity, "openMarketIntent")) return true;
    // The return kind decides here: a void call on an ad class passes whatever its name, while one
    // that wants a value falls through to false and needs a set answer.
    if (AdClasses().count(cls) && ret == JavaReturn::Void) return true;
    if (is(kFileUtil, "FileIsExistAsset")) {
        std::string file = FirstText(args);
        out.value = !file.empty() && (assets_.count(file) || Resources::AssetExists(file));
        return true;
    }
    if (is(kFileUtil, "ReadDataAsset")) {
        std::string file = FirstText(args);
        // Laid-over content comes first, so SetAsset can replace a packaged file as well as add
        // one.
        if (auto it = assets_.find(file); it != assets_.end()) {
            out.bytes.assign(it->second.begin(), it->second.end());
            return true;
        }
        bool ok = false;
        std::string data = file.empty() ? std::string() : Resources::ReadFile(Resources::AssetFile(file), &ok);
        out.isNull = !ok;
        out.bytes.assign(data.begin(), data.end());
        return true;
    }
    return false;
}

// The order matters: the call is noted, then the reply is queued, and a set failure is thrown
// last, so a failing call still shows up in CallsOf and still sends its reply.
void DesktopJavaHost::Record(const std::string& recordedClass, const std::string& method, const JavaArgs& args) {
    Call call{recordedClass, method, {}};
    for (auto& a : args) {
        auto obj = a.kind == JavaArg::Kind::Object ? objects_.find(a.value) : objects_.end();
        bool null = a.kind == JavaArg::Kind::Object && a.value == 0;
        // Objects are written by name because handle numbers depend on how many objects were made
        // before. Handle 0 is null; a released handle has no name left and is written by ToString.
        call.args.push_back(null ? "null" : obj != objects_.end() ? "@" + obj->second : a.ToString());
    }
    calls_.push_back(std::move(call));
    auto key = std::make_pair(recordedClass, method);
    if (auto it = replies_.find(key); it != replies_.end()) {
        // The task holds its own copy, so a later SetReply or Reset does not change a reply
        // already queued. Sending it later also keeps the receiver from running under the mutex,
        // where a call back into the host would block.
        Reply r = it->second;
        MainThread::Post([r] { Engine::Get().SendMessage(r.objectName, r.message, r.text); });
    }
    if (auto it = failures_.find(key); it != failures_.end()) throw JavaError(it->second);
}

JavaResult DesktopJavaHost::NewObject(const std::string& name) {
    JavaResult r;
    if (name.empty() || name == "null") {
        r.isNull = true;
        return r;
    }
    // Handles count up from 1 and are not reused, so a released one cannot come to mean a newer
    // object, and 0 stays free for null.
    r.object = nextObject_++;
    objects_[r.object] = name;
    return r;
}

JavaResult DesktopJavaHost::CallStatic(const std::string& className, const std::string& method, JavaReturn ret,
                                       const JavaArgs& args) {
    // Must come before the lock, since CallStaticObject takes the same mutex.
    if (ret == JavaReturn::Object) return CallStaticObject(className, method, "java.lang.Object", args);
    std::lock_guard<std::mutex> lock(mutex_);
    Record(className, method, args);
    if (auto it = answers_.find({className, method}); it != answers_.end()) return FromText(ret, it->second);
    JavaResult r;
    if (BuiltIn(className, method, ret, args, r)) return r;
    throw JavaError("java.lang.NoSuchMethodError: " + className + "." + method);
}

// Built-ins are not asked here, so an object result needs a set answer. The declared return class
// plays no part.
JavaResult DesktopJavaHost::CallStaticObject(const std::string& className, const std::string& method,
                                             const std::string&, const JavaArgs& args) {
    std::lock_guard<std::mutex> lock(mutex_);
    Record(className, method, args);
    if (auto it = answers_.find({className, method}); it != answers_.end()) return NewObject(it->second);
    throw JavaError("java.lang.NoSuchMethodError: " + className + "." + method);
}

// Answers belong to the object's name, not to the handle: two handles on "rows" draw from one
// list, and a new handle goes on where the last one stopped.
JavaResult DesktopJavaHost::CallMethod(JavaObjectId object, const std::string& method, JavaReturn ret,
                                       const JavaArgs& args, const std::string&) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto obj = objects_.find(object);
    if (obj == objects_.end()) throw JavaError("java.lang.IllegalStateException: released object (" + method + ")");
    const std::string name = obj->second;
    Record("@" + name, method, args);
    auto it = objectAnswers_.find({name, method});
    if (it == objectAnswers_.end() || it->second.empty()) {
        if (ret == JavaReturn::Void) return {};
        throw JavaError("java.lang.NoSuchMethodError: @" + name + "." + method);
    }
    // The value is copied before the erase destroys it. Of three values the first call leaves two
    // and the second leaves one, which then stays for all later calls. A void call uses up a value
    // too when a list is set.
    std::string value = it->second.front();
    if (it->second.size() > 1) it->second.erase(it->second.begin());
    return ret == JavaReturn::Object ? NewObject(value) : FromText(ret, value);
}

void DesktopJavaHost::ReleaseObject(JavaObjectId object) {
    std::lock_guard<std::mutex> lock(mutex_);
    objects_.erase(object);
}

void DesktopJavaHost::SetObjectAnswers(const std::string& objectName, const std::string& method,
                                       std::vector<std::string> values) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (values.empty()) objectAnswers_.erase({objectName, method});
    else objectAnswers_[{objectName, method}] = std::move(values);
}

void DesktopJavaHost::SetAnswer(const std::string& className, const std::string& method, const std::string& value) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Record throws a set failure before answers are looked up, so one left here would hide the
    // new answer.
    failures_.erase({className, method});
    answers_[{className, method}] = value;
}

void DesktopJavaHost::SetFailure(const std::string& className, const std::string& method, const std::string& message) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_.erase({className, method});
    failures_[{className, method}] = message;
}

void DesktopJavaHost::SetAsset(const std::string& path, std::optional<std::string> content) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (content) assets_[path] = std::move(*content);
    else assets_.erase(path);
}

void DesktopJavaHost::SetReply(const std::string& className, const std::string& method, const std::string& objectName,
                               const std::string& message, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (message.empty()) replies_.erase({className, method});
    else replies_[{className, method}] = Reply{objectName, message, text};
}

// Object handles, their names and the class count are kept, because callers may still hold and
// release them. A fake object that outlives the reset has lost its answers.
void DesktopJavaHost::Reset() {
    std::lock_guard<std::mutex> lock(mutex_);
    replies_.clear();
    answers_.clear();
    failures_.clear();
    assets_.clear();
    objectAnswers_.clear();
    calls_.clear();
}

std::vector<DesktopJavaHost::Call> DesktopJavaHost::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

void DesktopJavaHost::ClearCalls() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
}

bool DesktopJavaHost::SameClass(const std::string& recorded, const std::string& asked) {
    if (recorded == asked) return true;
    size_t dot = recorded.rfind('.');
    // The whole last segment must match: in "com.vantor.common.CommonUtils" the last dot is at 17,
    // so the text from 18 on equals "CommonUtils", while "Utils" does not match.
    return dot != std::string::npos && recorded.compare(dot + 1, std::string::npos, asked) == 0;
}

std::vector<DesktopJavaHost::Call> DesktopJavaHost::CallsOf(const std::string& className,
                                                            const std::string& method) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Call> out;
    for (auto& c : calls_)
        if (c.method == method && SameClass(c.className, className)) out.push_back(c);
    return out;
}

std::string DesktopJavaHost::FullClassName(const std::string& name) {
    // A dotted name is taken as full already. "@rows" matches no known class and comes back
    // unchanged, which lets the setters address fake objects.
    if (name.find('.') != std::string::npos) return name;
    for (auto& known : KnownClasses())
        if (SameClass(known, name)) return known;
    return name;
}

int DesktopJavaHost::openHandles() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return open_;
}

int DesktopJavaHost::openObjects() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(objects_.size());
}

}  // namespace engine
