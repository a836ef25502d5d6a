#pragma once
// A whole texture by key in a raw image, sized to its pixels.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/RawImage.h"
#include "uikit/view/UIView.h"

class UIRawImage : public UIView {
    ENGINE_COMPONENT(UIRawImage)
public:
    engine::Ref<engine::RawImage> image;

    void UpdateImageByKey(const std::string& key) override;
    void UpdateImage(const std::string& pic);

    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
