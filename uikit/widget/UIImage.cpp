/*
 * Shows a picture found by key: the image table turns the key into a path, the cache loads the
 * texture, and the engine image gets it with the key's border. Awake picks the key for the
 * screen's orientation and shows it. Start then applies the keyed colour and the stored alpha. A
 * blank key or path leaves the present picture alone.
 */
#include "uikit/widget/UIImage.h"

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "foundation/Common.h"
#include "foundation/Device.h"
#include "foundation/FileUtil.h"
#include "foundation/ImageRes.h"
#include "foundation/TextureCache.h"
#include "foundation/TextureUtil.h"

ENGINE_REGISTER_COMPONENT(UIImage);

namespace {
// A key without a border entry gives the default border, so the table is asked for one just when
// it has it.
engine::Border BorderOfKey(const std::string& key) {
    if (!ImageRes::main().IsHasBoard(key)) return {};
    Vector4 b = ImageRes::main().GetImageBoard(key);
    return {b.x, b.y, b.z, b.w};
}
}  // namespace

// The fallback lets the setters work before Awake has filled the reference.
engine::Image* UIImage::element() const {
    if (auto* i = image.get()) return i;
    return gameObject()->GetComponent<engine::Image>();
}

// keyImage is set too, because UpdateImage falls back to it when it is called with a blank key.
void UIImage::set_imageKey(const std::string& key) {
    imageKey_ = key;
    keyImage = key;
    UpdateImageByKey(key);
}

void UIImage::set_alpha(float a) {
    alpha_ = a;
    engine::Image* img = element();
    engine::Color c = img ? img->color : engine::Color::White();
    engine::Log::Debug(engine::Log::Cat("image _alpha=", a, " cr=", c.r, ",", c.g, ",", c.b, ",", c.a));
    if (img) img->color.a = a;
}

void UIImage::UpdateImageByKey(const std::string& key) {
    std::string pic = Common::isBlankString(key) ? "" : ImageRes::main().GetImage(key);
    if (Common::isBlankString(pic)) return;
    UpdateImage(pic, key);
}

// The key does not choose the picture here, pic does; the key only finds the border to slice it
// by.
void UIImage::UpdateImage(const std::string& pic, const std::string& keyIn) {
    std::string key = Common::isBlankString(keyIn) ? keyImage : keyIn;
    if (Common::isBlankString(pic)) return;
    bool hasBoard = ImageRes::main().IsHasBoard(key);
    engine::Border border = BorderOfKey(key);
    auto tex = TextureCache::main().Load(pic, isCache);
    engine::Image* img = element();
    // Returning here keeps the old picture and skips the layout.
    if (!tex || !img) {
        engine::Log::Debug("UpdateImage pic=" + pic + " tex=null");
        return;
    }
    // Sizes the rectangle to the texture; a stretched one keeps its offsets.
    TextureUtil::UpdateImageTexture(img, tex, true, border);
    engine::Log::Debug(engine::Log::Cat("UpdateImage pic=", pic, "isBoard=", hasBoard ? "True" : "False",
                                        " keyImage=", key, " tex.width=", tex->width()));
    LayOut();
}

// For a texture that has no key: no border is passed, and the member keeps a shared hold on the
// texture.
void UIImage::UpdateImageTexture(const std::shared_ptr<engine::Texture>& tex) {
    texture = tex;
    if (engine::Image* img = element()) TextureUtil::UpdateImageTexture(img, tex, true);
}

void UIImage::UpdateColorByKey(const std::string& key) {
    if (Common::isBlankString(key)) return;
    UpdateColor(GetColorOfKey(key));
}

// Goes through set_alpha so that alpha_ holds the new value; Start writes alpha_ to the image
// again and would otherwise undo it.
void UIImage::UpdateColor(engine::Color c) {
    if (engine::Image* img = element()) img->color = c;
    set_alpha(c.a);
}

// In landscape with keyImageH blank, keyImage is tried first, but a missing file still leads to
// keyImageH2, not keyImage2. The second key is returned without a check of its file.
std::string UIImage::WakeKey() const {
    bool landscape = Device::isLandscape();
    std::string key = keyImage;
    if (landscape && !Common::isBlankString(keyImageH)) key = keyImageH;
    std::string pic = Common::isBlankString(key) ? "" : ImageRes::main().GetImage(key);
    if (!FileUtil::FileIsExist(pic)) key = landscape ? keyImageH2 : keyImage2;
    return key;
}

void UIImage::Awake() {
    if (!image.get()) image = gameObject()->GetComponent<engine::Image>();
    UpdateImageByKey(WakeKey());
}

void UIImage::Start() {
    UIView::Start();
    if (!Common::isBlankString(keyColor))
        if (engine::Image* img = element()) img->color = GetKeyColor();
    // Comes after the colour, so alpha_ wins: a keyed colour with alpha 0.5 and alpha_ 1 ends at
    // 1.
    set_alpha(alpha_);
}

void UIImage::VisitFields(engine::FieldVisitor& v) {
    UIView::VisitFields(v);
    v("image", image);
    v("isCache", isCache);
    v("imageKey", imageKey_);
    v("alpha", alpha_);
}
