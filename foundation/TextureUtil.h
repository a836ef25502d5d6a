#pragma once
// Texture operations: sprites over textures, textures into sprite renderers,
// images, buttons and raw images, resizing, cutting, rounding, merging,
// screen capture and saving.
//
// The picture effects run on the processor: rounded corners clear the
// pixels outside a rounded rectangle; the centred merge blends the front
// picture over the background by its alpha. MergeTextureGPU scales the front
// picture by the smaller of the two ratios and answers a picture of the
// background's own size (width and height kept).
//
// As a component it serves the web builds' image loads: a texture cached for
// the address answers at once; other builds load nothing from the web.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureRaw.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Button;
}  // namespace engine

class TextureUtil : public engine::Component {
    ENGINE_COMPONENT(TextureUtil)
public:
    using TexPtr = std::shared_ptr<engine::Texture>;
    using OnTextureHttpRequestFinishedDelegate = std::function<void(bool isSuccess, TexPtr tex, const std::string& data)>;

    // ---- sprites ----
    static std::shared_ptr<engine::Sprite> CreateSpriteFromTex(const TexPtr& tex, engine::Border border = {});
    static std::shared_ptr<engine::Sprite> CreateSpriteFromResource(const std::string& file, engine::Border border = {});
    static std::shared_ptr<engine::Sprite> CreateSpriteFromAsset(const std::string& file);

    // ---- into objects and widgets (the path through TextureCache) ----
    static void UpdateSpriteTexture(engine::GameObject* obj, const std::string& filepath);
    static void UpdateSpriteTexture(engine::GameObject* obj, const TexPtr& tex);
    static void UpdateImageTexture(engine::Image* image, const std::string& filepath, bool isUpdateSize,
                                   engine::Border border = {});
    static void UpdateImageTexture(engine::Image* image, const TexPtr& tex, bool isUpdateSize,
                                   engine::Border border = {});
    static void UpdateButtonTexture(engine::Button* button, const std::string& filepath, bool isUpdateSize,
                                    engine::Border border = {});
    static void UpdateButtonTexture(engine::Button* button, const TexPtr& tex, bool isUpdateSize,
                                    engine::Border border = {});
    static void UpdateRawImageTexture(engine::RawImage* rawImage, const std::string& filepath, bool isUpdateSize);
    static void UpdateRawImageTexture(engine::RawImage* rawImage, const TexPtr& tex, bool isUpdateSize);

    // ---- pixels ----
    // A rectangle of a target (the whole of it for an empty rect) as a new
    // texture of the format.
    static TexPtr RenderTexture2Texture2D(const engine::Texture& rt,
                                          engine::TextureFormat format = engine::TextureFormat::ARGB32,
                                          engine::Rect rect = {});
    // Resized to w x h by bilinear filtering.
    static TexPtr ConvertSize(const engine::Texture& tex, int w, int h,
                              engine::TextureFormat format = engine::TextureFormat::ARGB32);
    // With flipY the rectangle's y is measured from the top.
    static TexPtr GetSubTexture(const engine::Texture& tex, engine::Rect rect, bool flipY);
    static TexPtr GetSubRenderTexture(const engine::Texture& rt, engine::Rect rect, bool flipY);
    // JPEG when the extension is exactly "jpg", PNG otherwise. False when the
    // file cannot be written.
    static bool SaveTextureToFile(const engine::Texture& tex, const std::string& filepath);
    // Corners rounded with radius `value` pixels (clamped to half the shorter side).
    static TexPtr RoundRectTexture(const engine::Texture& tex, float value);
    static TexPtr GetTextureOfScreen();
    static bool SaveScreen(const std::string& filepath);
    static TexPtr MergeTextureGPU(const engine::Texture& texBg, const engine::Texture& texFt);
    static TexPtr MergeTexture(const engine::Texture& texBg, const engine::Texture& texFt);
    // The box (left, bottom, width, height) of the fully opaque pixels.
    static engine::Rect GetRectNotAlpha(const engine::Texture& tex);
    static TexPtr ConvertJpg2AlphaPng(const engine::Texture& tex);

    // ---- web builds ----
    engine::Ref<engine::GameObject> objSprite;
    engine::Ref<engine::Image> imageHttp;
    std::string dataSprite, dataImage;
    bool isAutoUpdateImage = true;
    OnTextureHttpRequestFinishedDelegate callbackHttp;
    void UpdateSpriteTextureWeb(engine::GameObject* obj, const std::string& url,
                                OnTextureHttpRequestFinishedDelegate callback, const std::string& data);
    void UpdateImageTextureWeb(engine::Image* image, const std::string& url,
                               OnTextureHttpRequestFinishedDelegate callback, const std::string& data,
                               bool isAutoUpdate = true);
};
