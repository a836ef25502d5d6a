#pragma once
// The bridge's host on a device: every call goes to the Java virtual machine
// through JNI. Built only where a JDK is present (it needs jni.h and libjvm);
// the game on this machine uses the desktop host instead.
//
// A call finds the class by its full name, derives the method's descriptor
// from the argument kinds and the declared return ("(Ljava/lang/String;I)Z"),
// and makes one static call or one call on an object an earlier call
// returned. Every local reference a call makes lives in a local frame popped
// when the call ends, also when it throws; a pending Java exception is
// cleared and reaches the caller as a JavaError with the exception's text.
// Open classes and returned objects are global references, deleted when
// released (and at the latest when the host goes).
//
// Replies: the Java layer answers through the native method
//   static native void send(String objectName, String method, String text)
// of the reply class, registered by RegisterReplies. A reply is queued on the
// engine's main-thread dispatcher (engine::MainThread), whatever thread it
// came on, and reaches the named object as a message on the next frame.
#include <jni.h>

#include <map>
#include <mutex>
#include <string>

#include "engine/platform/JavaBridge.h"

namespace engine {

class JniJavaHost : public JavaHost {
public:
    static constexpr const char* kReplyClass = "com.vantor.common.NativeMessage";

    // `vm` must outlive the host. Threads the host is called on are attached
    // to it when they are not yet (and detached when they end). A thread the
    // engine attached itself finds only the system's classes through JNI, so
    // the host keeps the class loader of `anchorClass` (looked up now, on a
    // thread that sees the app's classes) and asks it for any class JNI
    // does not find; blank: no such fallback.
    explicit JniJavaHost(JavaVM* vm, const std::string& anchorClass = kReplyClass);
    ~JniJavaHost() override;

    bool OpenClass(const std::string& className) override;
    void ReleaseClass(const std::string& className) override;
    JavaResult CallStatic(const std::string& className, const std::string& method, JavaReturn ret,
                          const JavaArgs& args) override;
    JavaResult CallStaticObject(const std::string& className, const std::string& method,
                                const std::string& returnClass, const JavaArgs& args) override;
    JavaResult CallMethod(JavaObjectId object, const std::string& method, JavaReturn ret, const JavaArgs& args,
                          const std::string& returnClass) override;
    void ReleaseObject(JavaObjectId object) override;

    // Registers the reply method on `className`; false (with a log line) when
    // there is no such class or it has no such native method.
    bool RegisterReplies(const std::string& className = kReplyClass);

    // Global references held: open classes and live objects.
    int liveReferences() const;

    // The JNI descriptor of a method taking `args` and returning `ret`
    // (`returnClass` for an object, "java.lang.Object" when blank).
    static std::string Signature(const JavaArgs& args, JavaReturn ret, const std::string& returnClass = {});

private:
    JNIEnv* Env();
    // A local reference to the class, or null (no exception left pending).
    jclass FindClass(JNIEnv* env, const std::string& className);
    JavaResult StaticCall(const std::string& className, const std::string& method, JavaReturn ret,
                          const JavaArgs& args, const std::string& returnClass);
    JavaResult Invoke(JNIEnv* env, jclass cls, jobject target, const std::string& what, const std::string& method,
                      JavaReturn ret, const JavaArgs& args, const std::string& returnClass);

    JavaVM* vm_;
    jobject loader_ = nullptr;      // global reference, or null
    jmethodID loadClass_ = nullptr;  // ClassLoader.loadClass(String)
    mutable std::mutex mutex_;
    struct OpenRef {
        jclass cls = nullptr;
        int count = 0;
    };
    std::map<std::string, OpenRef> classes_;
    std::map<JavaObjectId, jobject> objects_;
    JavaObjectId nextObject_ = 1;
};

}  // namespace engine
