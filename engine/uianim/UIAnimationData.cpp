/*
 * Turns a JSON file into a shared animation description. The resource loader reads the file and
 * passes its text to Parse, which checks that it is an object and fills the fields through a
 * visitor in read mode. A failure at either step logs an error and gives null, so callers must
 * check the result.
 */
#include "engine/uianim/UIAnimationData.h"

#include "engine/core/Log.h"
#include "engine/serial/FieldVisitor.h"

namespace engine::uianim {
namespace {

// Animation files hold plain values only: references are refused.
class PlainContext : public SerialContext {
public:
    Json WriteRef(Object*) override { return nullptr; }
    bool ReadRef(const Json&, std::function<void(Object*)>) override { return false; }
};

}  // namespace

std::shared_ptr<UIAnimationData> UIAnimationData::Parse(const std::string& text, const std::string& path) {
    // The last argument turns parse exceptions off; malformed text comes back as a discarded
    // value, tested next.
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Log::Error("UI animation " + (path.empty() ? std::string("text") : path) + ": not a JSON object");
        return nullptr;
    }
    auto data = std::make_shared<UIAnimationData>();
    data->resourcePath = path;
    PlainContext ctx;
    FieldVisitor fv(FieldVisitor::Mode::Read, j, ctx, "UIAnimation " + path);
    data->animation.VisitFields(fv);
    return data;
}

}  // namespace engine::uianim

namespace engine {
std::shared_ptr<uianim::UIAnimationData> ResourceLoader<uianim::UIAnimationData>::Load(const std::string& file,
                                                                                      const std::string& path) {
    // Checked apart from the text so that an unreadable file is reported as such and not as bad
    // JSON.
    bool ok = false;
    std::string text = Resources::ReadFile(file, &ok);
    if (!ok) {
        Log::Error("UI animation " + path + ": cannot read " + file);
        return nullptr;
    }
    return uianim::UIAnimationData::Parse(text, path);
}
}  // namespace engine
