#pragma once
// Shared animation settings: a packaged resource (extension .uianim, JSON of
// the UIAnimation fields) that components name by path in their templates,
//   "showAnimation": "Samples/UIAnim/PanelShow"
// and copy before playing. A file that is not valid JSON loads as nothing,
// with an error line.
#include <memory>
#include <string>

#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"
#include "engine/uianim/UIAnimation.h"

namespace engine::uianim {

struct UIAnimationData : Asset {
    UIAnimation animation;

    // Null (and an error line) when the text is not a JSON object.
    static std::shared_ptr<UIAnimationData> Parse(const std::string& json, const std::string& path = {});
};

}  // namespace engine::uianim

namespace engine {
template <>
struct ResourceLoader<uianim::UIAnimationData> {
    static std::vector<std::string> Extensions() { return {".uianim"}; }
    static std::shared_ptr<uianim::UIAnimationData> Load(const std::string& file, const std::string& path);
};
}  // namespace engine
