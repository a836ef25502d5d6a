#pragma once
// A picture by key: keyImage, keyImageH in landscape, and the second key
// (keyImage2, keyImageH2) when the first key's file is missing. Showing a
// picture sizes the rectangle to its pixels (stretched rectangles keep their
// margins) and slices it by the image table's border.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "uikit/view/UIView.h"

class UIImage : public UIView {
    ENGINE_COMPONENT(UIImage)
public:
    engine::Ref<engine::Image> image;
    bool isCache = true;

    const std::string& imageKey() const { return imageKey_; }
    void set_imageKey(const std::string& key);
    float alpha() const { return alpha_; }
    void set_alpha(float a);

    void UpdateImageByKey(const std::string& key) override;
    void UpdateImage(const std::string& pic, const std::string& key);
    void UpdateImageTexture(const std::shared_ptr<engine::Texture>& tex);
    void UpdateColorByKey(const std::string& key);
    void UpdateColor(engine::Color c);
    // The key waking chooses (see above).
    std::string WakeKey() const;

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

protected:
    engine::Image* element() const;

private:
    std::string imageKey_;
    float alpha_ = 1;
};
