#pragma once
// Static calls on named classes of the device's Java layer. A caller opens a
// class by its full name (JavaClass), makes static calls on it and the handle
// is released when it goes out of scope, also when a call throws.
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

// One argument of a static call: a text, a plain integer, or a boxed truth
// value or integer (a java.lang.Boolean / java.lang.Integer object).
struct JavaArg {
    enum class Kind { Text, Int, BoxedBool, BoxedInt };
    Kind kind = Kind::Text;
    std::string text;
    int64_t value = 0;

    static JavaArg Text(std::string s) { return {Kind::Text, std::move(s), 0}; }
    static JavaArg Int(int64_t v) { return {Kind::Int, {}, v}; }
    static JavaArg BoxedBool(bool v) { return {Kind::BoxedBool, {}, v ? 1 : 0}; }
    static JavaArg BoxedInt(int64_t v) { return {Kind::BoxedInt, {}, v}; }
    // How the call record writes it: the text itself, the number, or
    // "true"/"false".
    std::string ToString() const;
};
using JavaArgs = std::vector<JavaArg>;

// What a static call is declared to return.
enum class JavaReturn { Void, Text, Int, Bool, Bytes };

struct JavaResult {
    std::string text;                 // Text
    int64_t value = 0;                // Int, Bool (0 or 1)
    std::vector<unsigned char> bytes; // Bytes
    bool isNull = false;              // a null text or array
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

    // Opens the class, makes one call and releases it.
    static std::string StaticString(const std::string& className, const std::string& method, const JavaArgs& args = {});
    static int StaticInt(const std::string& className, const std::string& method, const JavaArgs& args = {});
    static bool StaticBool(const std::string& className, const std::string& method, const JavaArgs& args = {});
    static void Static(const std::string& className, const std::string& method, const JavaArgs& args = {});
    static std::shared_ptr<std::vector<unsigned char>> StaticBytes(const std::string& className,
                                                                   const std::string& method,
                                                                   const JavaArgs& args = {});

private:
    JavaResult Call(const std::string& method, JavaReturn ret, const JavaArgs& args);
    std::shared_ptr<JavaHost> host_;
    std::string name_;
};

}  // namespace engine
