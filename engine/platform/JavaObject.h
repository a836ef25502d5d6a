#pragma once
// A Java object a call returned (a database, a cursor). The handle owns one
// reference to it, released when the handle goes out of scope or is moved
// over, also when a call on it throws. Calls on a null handle throw a
// JavaError, as the Java side would. Use:
//   JavaObject cursor = JavaClass::StaticObject("com.vantor.common.DBInterfaceHost", "Query",
//                                               "android.database.Cursor", {JavaArg::Object(db), JavaArg::Text(sql)});
//   while (cursor && cursor.CallBool("moveToNext")) name = cursor.CallString("getString", {JavaArg::Int(0)});
//   cursor.Call("close");
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/JavaBridge.h"

namespace engine {

class JavaObject {
public:
    JavaObject() = default;
    // Takes over the reference `id` of `host`; `className` is the class the
    // call was declared to return.
    JavaObject(std::shared_ptr<JavaHost> host, JavaObjectId id, std::string className);
    ~JavaObject();
    JavaObject(JavaObject&& other) noexcept;
    JavaObject& operator=(JavaObject&& other) noexcept;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;

    bool isNull() const { return id_ == 0; }
    explicit operator bool() const { return id_ != 0; }
    JavaObjectId id() const { return id_; }
    // The declared class, also for a null handle.
    const std::string& className() const { return className_; }

    void Call(const std::string& method, const JavaArgs& args = {});
    // A null text answers "".
    std::string CallString(const std::string& method, const JavaArgs& args = {});
    int CallInt(const std::string& method, const JavaArgs& args = {});
    bool CallBool(const std::string& method, const JavaArgs& args = {});
    // Null for a null array.
    std::shared_ptr<std::vector<unsigned char>> CallBytes(const std::string& method, const JavaArgs& args = {});
    JavaObject CallObject(const std::string& method, const std::string& returnClass, const JavaArgs& args = {});

    // Drops the reference now; the handle is null afterwards.
    void Release();

private:
    JavaResult Invoke(const std::string& method, JavaReturn ret, const JavaArgs& args,
                      const std::string& returnClass = {});
    std::shared_ptr<JavaHost> host_;
    JavaObjectId id_ = 0;
    std::string className_;
};

}  // namespace engine
