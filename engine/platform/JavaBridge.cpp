/*
 * Sends calls on Java classes to one process-wide JavaHost and turns its JavaResult into plain C++
 * values. A JavaClass takes the current host when it is built, opens the class there, passes its
 * calls on and releases the class at its end; the one-shot statics wrap that sequence around a
 * single call. The host slot is shared by all threads and guarded by a mutex. An open handle keeps
 * the host it began with, so SetHost changes who answers handles opened later.
 */
#include "engine/platform/JavaBridge.h"

#include <mutex>

#include "engine/platform/DesktopJavaHost.h"

namespace engine {

std::string JavaArg::ToString() const {
    switch (kind) {
        case Kind::Text: return text;
        case Kind::BoxedBool: return value ? "true" : "false";
        case Kind::Int:
        case Kind::BoxedInt: return std::to_string(value);
        case Kind::Object: return "object";
    }
    return text;
}

// An empty array gives a pointer to an empty vector, so callers can tell it from null. The bytes
// leave the result, so take them once.
std::shared_ptr<std::vector<unsigned char>> JavaResult::TakeBytes() {
    if (isNull) return nullptr;
    return std::make_shared<std::vector<unsigned char>>(std::move(bytes));
}

// Copies the id without taking a reference, so the handle must outlive the call the argument is
// used in.
JavaArg JavaArg::Object(const JavaObject& object) { return {Kind::Object, object.className(), object.id()}; }

// Hosts that offer plain static calls alone can leave this and CallMethod as they are; object
// calls then fail with a JavaError.
JavaResult JavaHost::CallStaticObject(const std::string& className, const std::string& method, const std::string&,
                                      const JavaArgs&) {
    throw JavaError("java.lang.UnsupportedOperationException: object results of " + className + "." + method);
}

JavaResult JavaHost::CallMethod(JavaObjectId, const std::string& method, JavaReturn, const JavaArgs&,
                                const std::string&) {
    throw JavaError("java.lang.UnsupportedOperationException: object calls (" + method + ")");
}

namespace {
// Built on first use, so static initialisers elsewhere can reach the bridge in whatever order they
// run.
std::mutex& HostMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<JavaHost>& HostSlot() {
    static std::shared_ptr<JavaHost> h;
    return h;
}
}  // namespace

void JavaBridge::SetHost(std::shared_ptr<JavaHost> host) {
    std::lock_guard<std::mutex> lock(HostMutex());
    HostSlot() = host ? std::move(host) : std::make_shared<DesktopJavaHost>();
}

// Returns a shared owner, so a host replaced by SetHost meanwhile lives until its last user lets
// go.
std::shared_ptr<JavaHost> JavaBridge::host() {
    std::lock_guard<std::mutex> lock(HostMutex());
    auto& h = HostSlot();
    if (!h) h = std::make_shared<DesktopJavaHost>();
    return h;
}

// When OpenClass answers false, the throw leaves the object unbuilt and the destructor does not
// run, so a failed open is not paired with a release.
JavaClass::JavaClass(std::string className) : host_(JavaBridge::host()), name_(std::move(className)) {
    if (!host_->OpenClass(name_)) throw JavaError("java.lang.NoClassDefFoundError: " + name_);
}

JavaClass::~JavaClass() { host_->ReleaseClass(name_); }

JavaResult JavaClass::Call(const std::string& method, JavaReturn ret, const JavaArgs& args) {
    return host_->CallStatic(name_, method, ret, args);
}

void JavaClass::CallStatic(const std::string& method, const JavaArgs& args) { Call(method, JavaReturn::Void, args); }

std::string JavaClass::CallStaticString(const std::string& method, const JavaArgs& args) {
    return Call(method, JavaReturn::Text, args).TextOrEmpty();
}

int JavaClass::CallStaticInt(const std::string& method, const JavaArgs& args) {
    return static_cast<int>(Call(method, JavaReturn::Int, args).value);
}

bool JavaClass::CallStaticBool(const std::string& method, const JavaArgs& args) {
    return Call(method, JavaReturn::Bool, args).value != 0;
}

std::shared_ptr<std::vector<unsigned char>> JavaClass::CallStaticBytes(const std::string& method,
                                                                       const JavaArgs& args) {
    return Call(method, JavaReturn::Bytes, args).TakeBytes();
}

// The new handle shares host_, so the object may outlive this class handle. A null answer has id 0
// and still carries returnClass.
JavaObject JavaClass::CallStaticObject(const std::string& method, const std::string& returnClass,
                                       const JavaArgs& args) {
    JavaResult r = host_->CallStaticObject(name_, method, returnClass, args);
    return JavaObject(host_, r.object, returnClass);
}

JavaObject JavaClass::StaticObject(const std::string& className, const std::string& method,
                                   const std::string& returnClass, const JavaArgs& args) {
    return JavaClass(className).CallStaticObject(method, returnClass, args);
}

std::string JavaClass::StaticString(const std::string& className, const std::string& method, const JavaArgs& args) {
    return JavaClass(className).CallStaticString(method, args);
}

int JavaClass::StaticInt(const std::string& className, const std::string& method, const JavaArgs& args) {
    return JavaClass(className).CallStaticInt(method, args);
}

bool JavaClass::StaticBool(const std::string& className, const std::string& method, const JavaArgs& args) {
    return JavaClass(className).CallStaticBool(method, args);
}

void JavaClass::Static(const std::string& className, const std::string& method, const JavaArgs& args) {
    JavaClass(className).CallStatic(method, args);
}

std::shared_ptr<std::vector<unsigned char>> JavaClass::StaticBytes(const std::string& className,
                                                                   const std::string& method, const JavaArgs& args) {
    return JavaClass(className).CallStaticBytes(method, args);
}

}  // namespace engine
