/*
 * Shows the texture of a key in a raw image. Awake finds the raw image and shows keyImage;
 * UpdateImageByKey turns a key into a path, and UpdateImage loads it through the cache and lays
 * out.
 */
#include "uikit/widget/UIRawImage.h"

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"
#include "foundation/ImageRes.h"
#include "foundation/TextureCache.h"
#include "foundation/TextureUtil.h"

ENGINE_REGISTER_COMPONENT(UIRawImage);

void UIRawImage::Awake() {
    // A reference already set by the template is kept.
    if (!image.get()) image = gameObject()->GetComponent<engine::RawImage>();
    UpdateImageByKey(keyImage);
}

void UIRawImage::UpdateImageByKey(const std::string& key) {
    std::string pic = Common::isBlankString(key) ? "" : ImageRes::main().GetImage(key);
    // A key with no path leaves the present texture.
    if (Common::isBlankString(pic)) return;
    UpdateImage(pic);
}

void UIRawImage::UpdateImage(const std::string& pic) {
    // A raw image draws the whole texture: the image table's border has no
    // use here.
    auto tex = TextureCache::main().Load(pic, true);
    if (auto* raw = image.get(); raw && tex) TextureUtil::UpdateRawImageTexture(raw, tex, true);
    LayOut();
}

void UIRawImage::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("image", image);
}
