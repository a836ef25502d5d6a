/*
 * Owns one host reference per handle and forwards method calls on it. The typed calls go through
 * Invoke, which refuses a null handle before the host is asked, and then unpack the JavaResult. An
 * id of 0 marks a handle that owns nothing, the state that Release and a move leave behind.
 */
#include "engine/platform/JavaObject.h"

namespace engine {

JavaObject::JavaObject(std::shared_ptr<JavaHost> host, JavaObjectId id, std::string className)
    : host_(std::move(host)), id_(id), className_(std::move(className)) {}

JavaObject::~JavaObject() { Release(); }

JavaObject::JavaObject(JavaObject&& other) noexcept
    : host_(std::move(other.host_)), id_(other.id_), className_(std::move(other.className_)) {
    // Moving an integer leaves it unchanged, so without this both handles would release the same
    // id.
    other.id_ = 0;
}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
    // Self-assignment must not reach Release, which would drop the reference being kept.
    if (this != &other) {
        Release();
        host_ = std::move(other.host_);
        id_ = other.id_;
        className_ = std::move(other.className_);
        other.id_ = 0;
    }
    return *this;
}

void JavaObject::Release() {
    if (id_ != 0 && host_) host_->ReleaseObject(id_);
    // Zeroing the id makes a second Release, or the destructor after one, do nothing.
    id_ = 0;
}

JavaResult JavaObject::Invoke(const std::string& method, JavaReturn ret, const JavaArgs& args,
                              const std::string& returnClass) {
    if (id_ == 0 || !host_)
        throw JavaError("java.lang.NullPointerException: " + method + " on a null " + className_);
    return host_->CallMethod(id_, method, ret, args, returnClass);
}

void JavaObject::Call(const std::string& method, const JavaArgs& args) { Invoke(method, JavaReturn::Void, args); }

std::string JavaObject::CallString(const std::string& method, const JavaArgs& args) {
    return Invoke(method, JavaReturn::Text, args).TextOrEmpty();
}

int JavaObject::CallInt(const std::string& method, const JavaArgs& args) {
    return static_cast<int>(Invoke(method, JavaReturn::Int, args).value);
}

bool JavaObject::CallBool(const std::string& method, const JavaArgs& args) {
    return Invoke(method, JavaReturn::Bool, args).value != 0;
}

std::shared_ptr<std::vector<unsigned char>> JavaObject::CallBytes(const std::string& method, const JavaArgs& args) {
    return Invoke(method, JavaReturn::Bytes, args).TakeBytes();
}

JavaObject JavaObject::CallObject(const std::string& method, const std::string& returnClass, const JavaArgs& args) {
    JavaResult r = Invoke(method, JavaReturn::Object, args, returnClass);
    // The result holds its own reference and host, so it may outlive this handle.
    return JavaObject(host_, r.object, returnClass);
}

}  // namespace engine
