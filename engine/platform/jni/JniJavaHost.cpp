/*
 * Answers the bridge's calls through JNI. A call finds its class or object in the host's maps,
 * builds the method's signature from the arguments and the declared result, converts the
 * arguments, runs the method and copies the result out; Java exceptions on the way become
 * JavaErrors. The maps hold global references, which outlast a call's local frame and work across
 * threads; a mutex guards them and is not held while the called method runs. Replies go the other
 * way, from a Java class's native send through MainThread::Post to the engine.
 */
#include "engine/platform/jni/JniJavaHost.h"

#include <limits>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"

namespace engine {

namespace {

// ---- texts: the engine's UTF-8 against Java's UTF-16 ----
// (JNI's own "UTF" calls use a modified UTF-8 that differs for characters
// outside the basic plane and for NUL, so texts go through UTF-16.)

std::u16string ToUtf16(const std::string& s) {
    std::u16string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp = 0xFFFD;
        // The lead byte gives the length of the sequence: 0xE2 >> 4 is 0xE, so three bytes. 0
        // marks a byte that cannot start one.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 1) {
            cp = c;
        } else if (len > 1 && i + len <= s.size()) {
            cp = c & (0x7F >> len);
            for (size_t k = 1; k < len; ++k) {
                unsigned char cc = static_cast<unsigned char>(s[i + k]);
                if ((cc & 0xC0) != 0x80) {
                    // Only the bytes before the bad one are consumed, so it is read again as a
                    // start: E2 41 gives U+FFFD and then A.
                    cp = 0xFFFD, len = k;
                    break;
                }
                cp = (cp << 6) | (cc & 0x3F);
            }
            if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        } else {
            len = 1;  // a stray or cut-off byte
        }
        i += len;
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, whose upper ten bits give 0xD83D and lower ten 0xDE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// Puts six bits in each trailing byte and the rest in the lead byte: U+20AC becomes E2 82 AC. cp
// must not exceed U+10FFFF, which ToUtf8 ensures.
void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string ToUtf8(JNIEnv* env, jstring js) {
    if (!js) return {};
    jsize n = env->GetStringLength(js);
    std::vector<jchar> units(static_cast<size_t>(n));
    env->GetStringRegion(js, 0, n, units.data());
    std::string out;
    out.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i) {
        char32_t u = units[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
            // The reverse of the split in ToUtf16: D83D DE00 gives 0x10000 + 0xF400 + 0x200, which
            // is U+1F600. The low half is then skipped.
            u = 0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;
        }
        AppendUtf8(out, u);
    }
    return out;
}

jstring NewText(JNIEnv* env, const std::string& s) {
    std::u16string u = ToUtf16(s);
    return env->NewString(reinterpret_cast<const jchar*>(u.data()), static_cast<jsize>(u.size()));
}

std::string Slashed(std::string name) {
    for (auto& c : name)
        if (c == '.') c = '/';
    return name;
}

// Writes a class name as a signature type: android.database.Cursor becomes
// Landroid/database/Cursor; with its semicolon. An array name such as [B needs no L around it. An
// empty name stands for Object.
std::string TypeOf(const std::string& className) {
    if (className.empty()) return "Ljava/lang/Object;";
    if (className[0] == '[') return Slashed(className);
    return "L" + Slashed(className) + ";";
}

// Every local reference made while it is alive goes when it ends.
class LocalFrame {
public:
    // A failed push throws from the constructor, so the destructor does not pop a frame that was
    // not made.
    LocalFrame(JNIEnv* env, int capacity) : env_(env) {
        if (env_->PushLocalFrame(capacity) != 0) {
            env_->ExceptionClear();
            throw JavaError("java.lang.OutOfMemoryError: no room for local references");
        }
    }
    ~LocalFrame() { env_->PopLocalFrame(nullptr); }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* env_;
};

// Clears a pending exception and throws it as a JavaError with its text.
void ThrowIfPending(JNIEnv* env, const std::string& context) {
    jthrowable t = env->ExceptionOccurred();
    if (!t) return;
    // Cleared first, since FindClass and the calls below may not run with an exception pending.
    env->ExceptionClear();
    // The context is the fallback: the exception's own toString replaces it when that call gives a
    // text.
    std::string text = context;
    jclass objectClass = env->FindClass("java/lang/Object");
    jmethodID toString = objectClass ? env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;") : nullptr;
    if (toString) {
        auto js = static_cast<jstring>(env->CallObjectMethod(t, toString));
        if (env->ExceptionCheck()) env->ExceptionClear();
        else if (js) text = ToUtf8(env, js);
    } else {
        env->ExceptionClear();
    }
    throw JavaError(text);
}

// Goes through the class's static valueOf, so boxClass must be in slashed form. The result is a
// local reference in the caller's frame.
jobject Box(JNIEnv* env, const char* boxClass, const char* valueSig, jvalue v) {
    jclass cls = env->FindClass(boxClass);
    ThrowIfPending(env, boxClass);
    std::string sig = std::string("(") + valueSig + ")L" + boxClass + ";";
    jmethodID valueOf = env->GetStaticMethodID(cls, "valueOf", sig.c_str());
    ThrowIfPending(env, boxClass);
    jobject boxed = env->CallStaticObjectMethodA(cls, valueOf, &v);
    ThrowIfPending(env, boxClass);
    return boxed;
}

// Refuses what a cast would change: 2147483648 throws instead of arriving as -2147483648.
jint ToJint(int64_t v) {
    if (v < std::numeric_limits<jint>::min() || v > std::numeric_limits<jint>::max())
        throw JavaError("java.lang.IllegalArgumentException: " + std::to_string(v) + " does not fit a Java int");
    return static_cast<jint>(v);
}

// Detaches a thread the host attached when that thread ends.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
// Its vm is set by Env() when it attaches the thread, so threads that already belonged to the
// virtual machine are not detached here.
thread_local AttachedThread t_attached;

// Runs on the Java thread that called send. The texts are copied before posting, because the
// jstrings are local references that end when this returns.
void JNICALL NativeSend(JNIEnv* env, jclass, jstring objectName, jstring method, jstring text) {
    std::string o = ToUtf8(env, objectName), m = ToUtf8(env, method), t = ToUtf8(env, text);
    MainThread::Post([o, m, t] { Engine::Get().SendMessage(o, m, t); });
}

}  // namespace

// On a thread attached from native code, JNI's FindClass uses the system class loader, which does
// not know the app's own classes. The loader of anchorClass is therefore kept as a fallback;
// without one, JNI's lookup is used alone.
JniJavaHost::JniJavaHost(JavaVM* vm, const std::string& anchorClass) : vm_(vm) {
    if (anchorClass.empty()) return;
    JNIEnv* env = Env();
    LocalFrame frame(env, 8);
    jclass anchor = env->FindClass(Slashed(anchorClass).c_str());
    jclass classClass = env->FindClass("java/lang/Class");
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (!anchor || !classClass || !loaderClass) {
        env->ExceptionClear();
        Log::Warning("jni: no class " + anchorClass + ": classes are found through JNI only");
        return;
    }
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    loadClass_ = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jobject loader = getLoader && loadClass_ ? env->CallObjectMethod(anchor, getLoader) : nullptr;
    if (env->ExceptionCheck()) env->ExceptionClear();
    // The global reference is needed because the frame drops the local one at the end. It is made
    // only if loadClass_ was found, which FindClass relies on.
    if (loader) loader_ = env->NewGlobalRef(loader);
}

// Answers a local reference, or null with no exception left pending. JNI wants the name with
// slashes, loadClass with dots.
jclass JniJavaHost::FindClass(JNIEnv* env, const std::string& className) {
    jclass cls = env->FindClass(Slashed(className).c_str());
    if (cls) return cls;
    env->ExceptionClear();
    if (!loader_) return nullptr;
    jstring name = NewText(env, className);
    auto viaLoader = static_cast<jclass>(env->CallObjectMethod(loader_, loadClass_, name));
    env->DeleteLocalRef(name);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return viaLoader;
}

JniJavaHost::~JniJavaHost() {
    JNIEnv* env = nullptr;
    // GetEnv is used instead of Env(), which may attach the thread or throw; a throw must not
    // leave a destructor.
    if (vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return;
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto& [name, ref] : classes_) env->DeleteGlobalRef(ref.cls);
    for (auto& [id, obj] : objects_) env->DeleteGlobalRef(obj);
    if (loader_) env->DeleteGlobalRef(loader_);
}

// A JNIEnv belongs to one thread, so it is fetched for the calling thread and not stored. A thread
// attached here stays attached until it ends.
JNIEnv* JniJavaHost::Env() {
    JNIEnv* env = nullptr;
    jint got = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (got == JNI_OK) return env;
    if (got == JNI_EDETACHED && vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) == JNI_OK) {
        t_attached.vm = vm_;
        return env;
    }
    throw JavaError("java.lang.IllegalStateException: this thread cannot reach the Java virtual machine");
}

// JNI matches signatures exactly, so the argument kinds choose the Java method: a Text and an Int
// with a Bool result give (Ljava/lang/String;I)Z, while a BoxedInt would look for an Integer
// parameter instead of int.
std::string JniJavaHost::Signature(const JavaArgs& args, JavaReturn ret, const std::string& returnClass) {
    std::string sig = "(";
    for (auto& a : args) {
        switch (a.kind) {
            case JavaArg::Kind::Text: sig += "Ljava/lang/String;"; break;
            case JavaArg::Kind::Int: sig += "I"; break;
            case JavaArg::Kind::BoxedBool: sig += "Ljava/lang/Boolean;"; break;
            case JavaArg::Kind::BoxedInt: sig += "Ljava/lang/Integer;"; break;
            case JavaArg::Kind::Object: sig += TypeOf(a.text); break;
        }
    }
    sig += ")";
    switch (ret) {
        case JavaReturn::Void: sig += "V"; break;
        case JavaReturn::Text: sig += "Ljava/lang/String;"; break;
        case JavaReturn::Int: sig += "I"; break;
        case JavaReturn::Bool: sig += "Z"; break;
        case JavaReturn::Bytes: sig += "[B"; break;
        case JavaReturn::Object: sig += TypeOf(returnClass); break;
    }
    return sig;
}

bool JniJavaHost::OpenClass(const std::string& className) {
    JNIEnv* env = Env();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = classes_.find(className); it != classes_.end()) {
            ++it->second.count;
            return true;
        }
    }
    // Looked up with the lock released, since loadClass runs Java code. Two threads may therefore
    // both get here for one class; the later one finds ref.cls set, drops its own reference and
    // raises the count to 2.
    jclass local = FindClass(env, className);
    if (!local) return false;
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    std::lock_guard<std::mutex> lock(mutex_);
    auto& ref = classes_[className];
    if (ref.cls) env->DeleteGlobalRef(global);  // another thread opened it meanwhile
    else ref.cls = global;
    ++ref.count;
    return true;
}

void JniJavaHost::ReleaseClass(const std::string& className) {
    jclass drop = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = classes_.find(className);
        if (it == classes_.end()) return;
        // Opens and releases must pair up: after two opens the first release leaves 1 and keeps
        // the reference, the second deletes it.
        if (--it->second.count > 0) return;
        drop = it->second.cls;
        classes_.erase(it);
    }
    Env()->DeleteGlobalRef(drop);
}

// A null target means a static call on cls; otherwise cls is the target's class. The caller must
// hold a LocalFrame, since the local references made here are not deleted one by one.
JavaResult JniJavaHost::Invoke(JNIEnv* env, jclass cls, jobject target, const std::string& what,
                               const std::string& method, JavaReturn ret, const JavaArgs& args,
                               const std::string& returnClass) {
    const std::string sig = Signature(args, ret, returnClass);
    const std::string context = "java.lang.NoSuchMethodError: " + what + "." + method + sig;
    jmethodID id = target ? env->GetMethodID(cls, method.c_str(), sig.c_str())
                          : env->GetStaticMethodID(cls, method.c_str(), sig.c_str());
    ThrowIfPending(env, context);
    if (!id) throw JavaError(context);

    // Slots start zeroed, so an object argument with id 0 is passed as a Java null.
    std::vector<jvalue> values(args.size());
    for (size_t i = 0; i < args.size(); ++i) {
        const JavaArg& a = args[i];
        jvalue v{};
        switch (a.kind) {
            case JavaArg::Kind::Text: values[i].l = NewText(env, a.text); break;
            case JavaArg::Kind::Int: values[i].i = ToJint(a.value); break;
            case JavaArg::Kind::BoxedBool:
                v.z = a.value ? JNI_TRUE : JNI_FALSE;
                values[i].l = Box(env, "java/lang/Boolean", "Z", v);
                break;
            case JavaArg::Kind::BoxedInt:
                v.i = ToJint(a.value);
                values[i].l = Box(env, "java/lang/Integer", "I", v);
                break;
            case JavaArg::Kind::Object: {
                if (a.value == 0) break;  // null
                // The lock covers the lookup and ends with this case. The reference is borrowed
                // from objects_, so its handle must stay alive until the Java method returns.
                std::lock_guard<std::mutex> lock(mutex_);
                auto it = objects_.find(a.value);
                if (it == objects_.end())
                    throw JavaError("java.lang.IllegalStateException: a released object passed to " + method);
                values[i].l = it->second;
                break;
            }
        }
    }
    const jvalue* argv = values.empty() ? nullptr : values.data();

    JavaResult r;
    jobject obj = nullptr;
    switch (ret) {
        case JavaReturn::Void:
            target ? env->CallVoidMethodA(target, id, argv) : env->CallStaticVoidMethodA(cls, id, argv);
            break;
        case JavaReturn::Int:
            r.value = target ? env->CallIntMethodA(target, id, argv) : env->CallStaticIntMethodA(cls, id, argv);
            break;
        case JavaReturn::Bool:
            r.value = (target ? env->CallBooleanMethodA(target, id, argv)
                              : env->CallStaticBooleanMethodA(cls, id, argv)) != JNI_FALSE;
            break;
        case JavaReturn::Text:
        case JavaReturn::Bytes:
        case JavaReturn::Object:
            obj = target ? env->CallObjectMethodA(target, id, argv) : env->CallStaticObjectMethodA(cls, id, argv);
            break;
    }
    // Must come before the result is read: after an exception the value means nothing, and most
    // JNI calls are not allowed while it is pending.
    ThrowIfPending(env, what + "." + method + " threw");

    if (ret == JavaReturn::Text) {
        r.isNull = obj == nullptr;
        r.text = ToUtf8(env, static_cast<jstring>(obj));
    } else if (ret == JavaReturn::Bytes) {
        // A null array and an empty one stay apart: the empty one has isNull false and no bytes.
        r.isNull = obj == nullptr;
        if (obj) {
            auto arr = static_cast<jbyteArray>(obj);
            jsize n = env->GetArrayLength(arr);
            r.bytes.resize(static_cast<size_t>(n));
            if (n > 0) env->GetByteArrayRegion(arr, 0, n, reinterpret_cast<jbyte*>(r.bytes.data()));
        }
    } else if (ret == JavaReturn::Object) {
        r.isNull = obj == nullptr;
        if (obj) {
            // obj ends with the caller's LocalFrame, so the answer needs a global reference. Each
            // answer gets a new id, even for the same Java object, and each id needs its own
            // ReleaseObject.
            jobject global = env->NewGlobalRef(obj);
            std::lock_guard<std::mutex> lock(mutex_);
            r.object = nextObject_++;
            objects_[r.object] = global;
        }
    }
    return r;
}

JavaResult JniJavaHost::StaticCall(const std::string& className, const std::string& method, JavaReturn ret,
                                   const JavaArgs& args, const std::string& returnClass) {
    JNIEnv* env = Env();
    // Frees the local references on return and on a throw; on a thread attached from native code
    // they would otherwise pile up until it detaches.
    LocalFrame frame(env, 16 + static_cast<int>(args.size()));
    jclass cls = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = classes_.find(className); it != classes_.end()) cls = it->second.cls;
    }
    if (!cls) cls = FindClass(env, className);  // a host used without JavaClass
    if (!cls) throw JavaError("java.lang.NoClassDefFoundError: " + className);
    return Invoke(env, cls, nullptr, className, method, ret, args, returnClass);
}

JavaResult JniJavaHost::CallStatic(const std::string& className, const std::string& method, JavaReturn ret,
                                   const JavaArgs& args) {
    return StaticCall(className, method, ret, args, {});
}

JavaResult JniJavaHost::CallStaticObject(const std::string& className, const std::string& method,
                                         const std::string& returnClass, const JavaArgs& args) {
    return StaticCall(className, method, JavaReturn::Object, args, returnClass);
}

JavaResult JniJavaHost::CallMethod(JavaObjectId object, const std::string& method, JavaReturn ret,
                                   const JavaArgs& args, const std::string& returnClass) {
    JNIEnv* env = Env();
    LocalFrame frame(env, 16 + static_cast<int>(args.size()));
    jobject target = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto it = objects_.find(object); it != objects_.end()) target = it->second;
    }
    if (!target) throw JavaError("java.lang.IllegalStateException: " + method + " on a released object");
    // The runtime class also finds inherited methods, so the declared class is not needed.
    jclass cls = env->GetObjectClass(target);
    return Invoke(env, cls, target, "object", method, ret, args, returnClass);
}

void JniJavaHost::ReleaseObject(JavaObjectId object) {
    jobject drop = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = objects_.find(object);
        if (it == objects_.end()) return;
        drop = it->second;
        objects_.erase(it);
    }
    Env()->DeleteGlobalRef(drop);
}

// The class must declare a static native void send with three Strings. Once this succeeds, a Java
// call to it lands in NativeSend.
bool JniJavaHost::RegisterReplies(const std::string& className) {
    JNIEnv* env = Env();
    LocalFrame frame(env, 4);
    jclass cls = FindClass(env, className);
    if (!cls) {
        Log::Error("jni: no reply class " + className);
        return false;
    }
    JNINativeMethod send{const_cast<char*>("send"),
                         const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
                         reinterpret_cast<void*>(&NativeSend)};
    if (env->RegisterNatives(cls, &send, 1) != 0) {
        env->ExceptionClear();
        Log::Error("jni: " + className + " has no native send(String, String, String)");
        return false;
    }
    return true;
}

int JniJavaHost::liveReferences() const {
    std::lock_guard<std::mutex> lock(mutex_);
    // A class opened several times counts once, each object id counts by itself, and loader_ is
    // left out.
    return static_cast<int>(classes_.size() + objects_.size());
}

}  // namespace engine
