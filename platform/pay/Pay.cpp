/*
 * Sends payment set-up and payment details to Java as lists of texts. Pay::main makes the shared
 * object on first use and calls InitValue to choose the wrapper; Init and PayInfo then go through
 * that wrapper. Making the object sends nothing to Java, so a caller has to call Init with the
 * provider's ids itself.
 */
#include "platform/pay/Pay.h"

#include "foundation/Platform2.h"
#include "platform/PlatformJava.h"

using platformjava::Texts;

namespace Vantor::Pay {

void AndroidWrapper::Init(const std::string& source, const std::string& appId, const std::string& appKey) {
    platformjava::Call("Pay", kClass, "pay_Init", Texts({source, appId, appKey}));
}

void AndroidWrapper::PayInfo(const std::string& title, const std::string& pic) {
    platformjava::Call("Pay", kClass, "pay_PayInfo", Texts({title, pic}));
}

std::unique_ptr<BasePlatformWrapper> PlatformWrapper::platform() {
    if (Platform2::isAndroid && !Platform2::isMiniProgram) return std::make_unique<AndroidWrapper>();
    return std::make_unique<BasePlatformWrapper>();
}

namespace {
std::unique_ptr<Pay>& Slot() {
    static std::unique_ptr<Pay> s;
    return s;
}
}  // namespace

Pay& Pay::main() {
    if (!Slot()) {
        Slot() = std::make_unique<Pay>();
        Slot()->InitValue();
    }
    return *Slot();
}

// The ids given to Init are not stored here, so the object made by the next main() call does not
// resend them.
void Pay::ResetMain() { Slot().reset(); }

void Pay::InitValue() { platformWrapper = PlatformWrapper::platform(); }

void Pay::Init(const std::string& source, const std::string& appId, const std::string& appKey) {
    if (platformWrapper) platformWrapper->Init(source, appId, appKey);
}

void Pay::PayInfo(const std::string& title, const std::string& pic) {
    if (platformWrapper) platformWrapper->PayInfo(title, pic);
}

}  // namespace Vantor::Pay
