#pragma once
// Gives the Image on its object the nine-slice border its picture has in
// "UI/borders" ({"UI/Panel": [left, bottom, right, top], ...}) and draws it
// sliced, so panels and buttons of scene templates stretch without blurring
// their corners. A picture without a border there stays as it is.
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Sprite;
}

class NineSliceArt : public engine::Component {
    ENGINE_COMPONENT(NineSliceArt)
public:
    // The bordered sprite of a UI picture (kept for the run), or null when the
    // picture or its border is missing.
    static std::shared_ptr<engine::Sprite> Sliced(const std::string& path);

    void Awake() override;
};
