#pragma once
// Static calls on named classes of the device's Java layer. A caller opens a
// class by its full name (JavaClass), makes static calls on it and the handle
// is released when it goes out of scope, also when a call throws. A call may
// return a Java object (JavaObject, JavaObject.h): the caller makes calls on
// it and its reference is released when the handle goes out of scope.
//
// Who answers is the JavaHost in place: on a device the virtual machine, on
// this machine the desktop host (DesktopJavaHost), which stands in for the
// maker's Java layer. Errors of the Java side (no such class or method, an
// exception in the method) reach the caller as a JavaError after the handle
// has been released; they never end the process.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class JavaObject;

// The host's number for a Java object a call returned; 0 is null.
using JavaObjectId = int64_t;

// One argument of a call: a text, a plain integer (Java int), a boxed truth
// value or integer (a java.lang.Boolean / java.lang.Integer object), or an
// object an earlier call returned, passed as its declared class.
struct JavaArg {
    enum class Kind { Text, Int, BoxedBool, BoxedInt, Object };
    Kind kind = Kind::Text;
    std::string text;   // Text; Object: the declared class ("android.database.Cursor")
    int64_t value = 0;  // Int, BoxedBool (0 or 1), BoxedInt; Object: its JavaObjectId

    static JavaArg Text(std::string s) { return {Kind::Text, std::move(s), 0}; }
    static JavaArg Int(int64_t v) { return {Kind::Int, {}, v}; }
    static JavaArg BoxedBool(bool v) { return {Kind::BoxedBool, {}, v ? 1 : 0}; }
    static JavaArg BoxedInt(int64_t v) { return {Kind::BoxedInt, {}, v}; }
    // The object stays owned by `object`; a null handle passes null.
    static JavaArg Object(const JavaObject& object);
    // How the call record writes it: the text itself, the number,
    // "true"/"false", or for an object "object" (the desktop host writes the
    // name of its fake object instead).
    std::string ToString() const;
};
using JavaArgs = std::vector<JavaArg>;

// What a call is declared to return. Object: a Java object of a class the
// caller names (see CallStaticObject).
enum class JavaReturn { Void, Text, Int, Bool, Bytes, Object };

struct JavaResult {
    std::string text;                 // Text
    int64_t value = 0;                // Int, Bool (0 or 1)
    std::vector<unsigned char> bytes; // Bytes
    bool isNull = false;              // a null text, array or object
    JavaObjectId object = 0;          // Object: the new reference, 0 for null

    // The text, "" for a null text.
    std::string TextOrEmpty() const { return isNull ? std::string() : text; }
    // The bytes moved out, null for a null array.
    std::shared_ptr<std::vector<unsigned char>> TakeBytes();
};

class JavaError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What answers the calls. Implementations throw JavaError for a failing call.
class JavaHost {
public:
    virtual ~JavaHost() = default;
    // Looks the class up; false when there is no such class.
    virtual bool OpenClass(const std::string& className) = 0;
    virtual void ReleaseClass(const std::string& className) = 0;
    virtual JavaResult CallStatic(const std::string& className, const std::string& method, JavaReturn ret,
                                  const JavaArgs& args) = 0;
    // A static call declared to return an object of `returnClass` (a full
    // Java class name). The answer's `object` is a reference the caller
    // releases with ReleaseObject (0 and isNull for null).
    virtual JavaResult CallStaticObject(const std::string& className, const std::string& method,
                                        const std::string& returnClass, const JavaArgs& args);
    // A call on an object an earlier call returned. With ret Object,
    // `returnClass` names the declared class of the result.
    virtual JavaResult CallMethod(JavaObjectId object, const std::string& method, JavaReturn ret,
                                  const JavaArgs& args, const std::string& returnClass = {});
    // Drops a reference an object call returned; 0 does nothing.
    virtual void ReleaseObject(JavaObjectId object) {}
};

class JavaBridge {
public:
    // The host that answers every call from now on; null puts the desktop
    // host back (a fresh one).
    static void SetHost(std::shared_ptr<JavaHost> host);
    static std::shared_ptr<JavaHost> host();
};

// An open class handle.
class JavaClass {
public:
    // Throws JavaError when the class does not exist.
    explicit JavaClass(std::string className);
    ~JavaClass();
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;

    const std::string& name() const { return name_; }

    void CallStatic(const std::string& method, const JavaArgs& args = {});
    // A null text answers "".
    std::string CallStaticString(const std::string& method, const JavaArgs& args = {});
    int CallStaticInt(const std::string& method, const JavaArgs& args = {});
    bool CallStaticBool(const std::string& method, const JavaArgs& args = {});
    // Null for a null array.
    std::shared_ptr<std::vector<unsigned char>> CallStaticBytes(const std::string& method, const JavaArgs& args = {});
    // An object of the declared class `returnClass` ("android.database.Cursor");
    // a null handle for a null answer.
    JavaObject CallStaticObject(const std::string& method, const std::string& returnClass,
                                const JavaArgs& args = {});

    // Opens the class, makes one call and releases it.
    static std::string StaticString(const std::string& className, const std::string& method, const JavaArgs& args = {});
    static int StaticInt(const std::string& className, const std::string& method, const JavaArgs& args = {});
    static bool StaticBool(const std::string& className, const std::string& method, const JavaArgs& args = {});
    static void Static(const std::string& className, const std::string& method, const JavaArgs& args = {});
    static std::shared_ptr<std::vector<unsigned char>> StaticBytes(const std::string& className,
                                                                   const std::string& method,
                                                                   const JavaArgs& args = {});
    static JavaObject StaticObject(const std::string& className, const std::string& method,
                                   const std::string& returnClass, const JavaArgs& args = {});

private:
    JavaResult Call(const std::string& method, JavaReturn ret, const JavaArgs& args);
    std::shared_ptr<JavaHost> host_;
    std::string name_;
};

}  // namespace engine

// Callers of CallStaticObject get the whole JavaObject with this header.
#include "engine/platform/JavaObject.h"
