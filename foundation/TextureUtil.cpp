/*
 * Puts textures on sprites and widgets, and makes new pictures from old ones pixel by pixel on the
 * processor. The overloads taking a path fetch through TextureCache and hand over to the overloads
 * taking a texture, which return on null, so a failed load leaves the old picture in place. The
 * pixel functions take their source as const and write to a texture of their own, so a cached
 * picture is not altered by them. Two row orders meet here: row() counts from the top, while
 * GetPixel and SetPixel take y from the bottom, hence the repeated h - 1 - y.
 */
#include "foundation/TextureUtil.h"

#include "engine/render/TextureEncode.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "foundation/FileUtil.h"
#include "foundation/LoadTexture.h"
#include "foundation/TextureCache.h"

using engine::Color32;
using engine::Log;
using engine::Rect;
using engine::Texture;
using engine::TextureFormat;
using TexPtr = TextureUtil::TexPtr;

ENGINE_REGISTER_COMPONENT(TextureUtil);

namespace {

// Bilinear sample at pixel-space point (px, py), y from the bottom, edges clamped.
Color32 Sample(const Texture& tex, float px, float py) {
    const int w = tex.width(), h = tex.height();
    // Pixel centres lie at half coordinates, so 0.5 is taken off to make whole numbers mean pixel
    // centres. With w = 4, px = 2.25 becomes 1.75: x0 = 1, x1 = 2 and fx = 0.75, three quarters of
    // the way to pixel 2.
    px = std::clamp(px - 0.5f, 0.f, float(w - 1));
    py = std::clamp(py - 0.5f, 0.f, float(h - 1));
    // The clamp above leaves no negative value, so the cast rounds down. In the last column or row
    // the second index is held equal to the first, which keeps the reads inside the picture.
    int x0 = int(px), y0 = int(py);
    int x1 = std::min(x0 + 1, w - 1), y1 = std::min(y0 + 1, h - 1);
    float fx = px - x0, fy = py - y0;
    const uint8_t* r0 = tex.row(h - 1 - y0);
    const uint8_t* r1 = tex.row(h - 1 - y1);
    Color32 out;
    // Walks r, g, b, a through one pointer; this relies on Color32 holding them as adjacent bytes
    // in the order the rows use.
    uint8_t* o = &out.r;
    for (int c = 0; c < 4; ++c) {
        float top = r0[x0 * 4 + c] + (r0[x1 * 4 + c] - r0[x0 * 4 + c]) * fx;
        float bot = r1[x0 * 4 + c] + (r1[x1 * 4 + c] - r1[x0 * 4 + c]) * fx;
        o[c] = static_cast<uint8_t>(std::lround(top + (bot - top) * fy));
    }
    return out;
}

// Front over back by the front's alpha; the back's alpha stays.
Color32 BlendOver(Color32 bg, Color32 fg) {
    // The two weights add up to 1, so the result stays within a byte. For example, 200 with alpha
    // 128 over 100 gives 100.4 + 49.8, rounded to 150.
    float a = fg.a / 255.f;
    auto mix = [a](uint8_t f, uint8_t b) { return static_cast<uint8_t>(std::lround(f * a + b * (1 - a))); };
    return {mix(fg.r, bg.r), mix(fg.g, bg.g), mix(fg.b, bg.b), bg.a};
}

// Despite taking a const source, this yields a separate texture that the callers below go on to
// write into.
std::shared_ptr<engine::FormattedTexture> NewLike(const Texture& src, TextureFormat f) {
    return engine::ConvertFormat(src, f);
}

// Sets a widget's picture by `apply`, then its size to the texture's pixels
// when asked; a widget not anchored at its parent's centre keeps its offsets.
void SetWidgetTexture(engine::Component* widget, const TexPtr& tex, bool isUpdateSize,
                      const std::function<void()>& apply) {
    // The offsets are read before the picture and size change, as both steps may move them and the
    // old values are needed for the restore below.
    auto* rt = widget->gameObject()->GetComponent<engine::RectTransform>();
    engine::Vec2 offMin = rt ? rt->offsetMin() : engine::Vec2{}, offMax = rt ? rt->offsetMax() : engine::Vec2{};
    apply();
    // A widget without a RectTransform still gets its picture; only the layout steps are skipped.
    if (!rt) return;
    if (isUpdateSize) rt->set_sizeDelta({float(tex->width()), float(tex->height())});
    engine::Vec2 centre{0.5f, 0.5f};
    // This must follow the size change, so that for any other anchoring the saved offsets have the
    // last word, even when isUpdateSize is set.
    if (!(rt->anchorMin() == centre && rt->anchorMax() == centre)) {
        rt->set_offsetMin(offMin);
        rt->set_offsetMax(offMax);
    }
    Log::Debug(Log::Cat("rctranOrigin rctran.offsetMin=(", rt->offsetMin().x, ", ", rt->offsetMin().y,
                        ") rctran.offsetMax=(", rt->offsetMax().x, ", ", rt->offsetMax().y, ")"));
}

void SetSpriteOnImage(engine::Image* image, const TexPtr& tex, bool isUpdateSize, engine::Border border) {
    // Both are tested here because SetWidgetTexture dereferences the widget and, for the size, the
    // texture.
    if (!image || !tex) return;
    SetWidgetTexture(image, tex, isUpdateSize, [&] {
        image->sprite = TextureUtil::CreateSpriteFromTex(tex, border);
        // Only a border switches the type; without one the image keeps the type it had, so an
        // image sliced earlier stays sliced.
        if (!border.IsZero()) image->type = engine::Image::Type::Sliced;
    });
}

}  // namespace

std::shared_ptr<engine::Sprite> TextureUtil::CreateSpriteFromTex(const TexPtr& tex, engine::Border border) {
    return engine::Sprite::Create(tex, {}, {0.5f, 0.5f}, 100.f, border);
}

std::shared_ptr<engine::Sprite> TextureUtil::CreateSpriteFromResource(const std::string& file, engine::Border border) {
    return CreateSpriteFromTex(LoadTexture::LoadFromResource(file), border);
}

std::shared_ptr<engine::Sprite> TextureUtil::CreateSpriteFromAsset(const std::string& file) {
    return CreateSpriteFromTex(LoadTexture::LoadFromAsset(file));
}

void TextureUtil::UpdateSpriteTexture(engine::GameObject* obj, const std::string& filepath) {
    UpdateSpriteTexture(obj, TextureCache::main().Load(filepath));
}

void TextureUtil::UpdateSpriteTexture(engine::GameObject* obj, const TexPtr& tex) {
    if (!obj || !tex) return;
    // An object without a SpriteRenderer is left as it is.
    if (auto* sr = obj->GetComponent<engine::SpriteRenderer>()) sr->sprite = CreateSpriteFromTex(tex);
}

void TextureUtil::UpdateImageTexture(engine::Image* image, const std::string& filepath, bool isUpdateSize,
                                     engine::Border border) {
    UpdateImageTexture(image, TextureCache::main().Load(filepath), isUpdateSize, border);
}

void TextureUtil::UpdateImageTexture(engine::Image* image, const TexPtr& tex, bool isUpdateSize,
                                     engine::Border border) {
    SetSpriteOnImage(image, tex, isUpdateSize, border);
}

void TextureUtil::UpdateButtonTexture(engine::Button* button, const std::string& filepath, bool isUpdateSize,
                                      engine::Border border) {
    UpdateButtonTexture(button, TextureCache::main().Load(filepath), isUpdateSize, border);
}

void TextureUtil::UpdateButtonTexture(engine::Button* button, const TexPtr& tex, bool isUpdateSize,
                                      engine::Border border) {
    if (!button) return;
    // The picture goes to the Image on the button's own object; if there is none, SetSpriteOnImage
    // gets null and returns.
    SetSpriteOnImage(button->gameObject()->GetComponent<engine::Image>(), tex, isUpdateSize, border);
}

void TextureUtil::UpdateRawImageTexture(engine::RawImage* rawImage, const std::string& filepath, bool isUpdateSize) {
    UpdateRawImageTexture(rawImage, TextureCache::main().Load(filepath), isUpdateSize);
}

void TextureUtil::UpdateRawImageTexture(engine::RawImage* rawImage, const TexPtr& tex, bool isUpdateSize) {
    if (!rawImage || !tex) return;
    // A raw image holds the texture itself, with no sprite between, so it shares the object with
    // the cache and other users.
    SetWidgetTexture(rawImage, tex, isUpdateSize, [&] { rawImage->texture = tex; });
}

TexPtr TextureUtil::RenderTexture2Texture2D(const Texture& rt, TextureFormat format, Rect rect) {
    // The default rect is empty and so takes this path, as does one with a negative side.
    if (rect.width <= 0 || rect.height <= 0) return NewLike(rt, format);
    auto sub = GetSubTexture(rt, rect, false);
    return NewLike(*sub, format);
}

TexPtr TextureUtil::ConvertSize(const Texture& tex, int w, int h, TextureFormat format) {
    auto out = std::make_shared<engine::FormattedTexture>(w, h, format);
    // The size is read back from the texture, so that the ratios and loops follow the rows it
    // really has and not the request.
    w = out->width(), h = out->height();
    // Each target pixel centre is mapped to source pixels. Going from 100 wide to 50, sx = 2 and x
    // = 0 samples at 1.0, which is the even mix of source pixels 0 and 1.
    const float sx = float(tex.width()) / w, sy = float(tex.height()) / h;
    for (int y = 0; y < h; ++y) {
        uint8_t* row = out->row(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            Color32 c = Sample(tex, (x + 0.5f) * sx, (y + 0.5f) * sy);
            if (format == TextureFormat::RGB24) c.a = 255;
            row[x * 4] = c.r, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.b, row[x * 4 + 3] = c.a;
        }
    }
    return out;
}

TexPtr TextureUtil::GetSubTexture(const Texture& tex, Rect rect, bool flipY) {
    // Turns a y from the top into one from the bottom: in a picture 100 high, y = 10 with height
    // 20 becomes 70, covering rows 70 to 89.
    if (flipY) rect.y = tex.height() - rect.y - rect.height;
    // Fractions are cut off, and the result is at least 1 x 1 even for an empty rect.
    int x0 = int(rect.x), y0 = int(rect.y), w = std::max(1, int(rect.width)), h = std::max(1, int(rect.height));
    auto out = std::make_shared<engine::FormattedTexture>(w, h, TextureFormat::ARGB32, Color32{});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out->SetPixel(x, y, tex.GetPixel(x0 + x, y0 + y));
    return out;
}

TexPtr TextureUtil::GetSubRenderTexture(const Texture& rt, Rect rect, bool flipY) {
    Log::Debug(Log::Cat("GetSubRenderTexture rc=(x:", rect.x, ", y:", rect.y, ", width:", rect.width,
                        ", height:", rect.height, ")"));
    return GetSubTexture(rt, rect, flipY);
}

bool TextureUtil::SaveTextureToFile(const Texture& tex, const std::string& filepath) {
    bool jpg = FileUtil::GetFileExt(filepath) == "jpg";
    // A 24-bit picture stays without alpha.
    std::vector<unsigned char> bytes = jpg                                                  ? tex.EncodeJPG()
                                       : engine::FormatOf(tex) == engine::TextureFormat::RGB24 ? engine::EncodePNGWithoutAlpha(tex)
                                                                                             : tex.EncodePNG();
    // The folder has to exist first, since an output stream does not create directories.
    FileUtil::CreateDirByFilePath(filepath);
    std::ofstream out(filepath, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // The stream is tested after the write, which covers both a failed open and a failed write. An
    // empty encoding also counts as failure, though the file has been created or emptied by then.
    if (!out || bytes.empty()) {
        Log::Error("SaveTextureToFile cannot write " + filepath);
        return false;
    }
    return true;
}

TexPtr TextureUtil::RoundRectTexture(const Texture& tex, float value) {
    // The copy is ARGB32 whatever the source format, because the rounding is stored in the alpha.
    auto out = NewLike(tex, TextureFormat::ARGB32);
    const int w = out->width(), h = out->height();
    // The upper limit also keeps r <= h - r and r <= w - r, which std::clamp needs for its bounds
    // in the loops.
    const float r = std::clamp(value, 0.f, std::min(w, h) / 2.f);
    for (int y = 0; y < h; ++y) {
        uint8_t* row = out->row(h - 1 - y);
        // (cx, cy) is the nearest point of the rectangle inset by r on all sides; in a corner's
        // square that is the centre of the corner's circle.
        float cy = std::clamp(y + 0.5f, r, h - r);
        for (int x = 0; x < w; ++x) {
            float cx = std::clamp(x + 0.5f, r, w - r);
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
            if (d <= 0) continue;  // not in a corner's square: untouched, whatever the radius
            // Gives a soft edge about one pixel wide. With r = 20, the pixel (5, 6) is 19.81 from
            // the circle's centre, so cover is 0.69 and alpha 255 becomes 176; the pixel (0, 0) is
            // 27.6 away and turns clear.
            float cover = std::clamp(r - d + 0.5f, 0.f, 1.f);
            // The old alpha is multiplied, not replaced, so pixels already see-through do not
            // become more solid.
            if (cover < 1) row[x * 4 + 3] = static_cast<uint8_t>(std::lround(row[x * 4 + 3] * cover));
        }
    }
    return out;
}

TexPtr TextureUtil::GetTextureOfScreen() { return NewLike(engine::Renderer::Get().RenderFrame(), TextureFormat::ARGB32); }

bool TextureUtil::SaveScreen(const std::string& filepath) { return engine::Renderer::Get().SaveFrame(filepath); }

TexPtr TextureUtil::MergeTextureGPU(const Texture& texBg, const Texture& texFt) {
    const int bw = texBg.width(), bh = texBg.height(), fw = texFt.width(), fh = texFt.height();
    // The smaller ratio fits the whole front picture in without distorting it. A 50 x 50 front on
    // a 200 x 100 background gets scale 2, so brushW = 0.25 and brushH = 0.5: the middle 100
    // columns over the full height.
    float scale = std::min(float(bw) / fw, float(bh) / fh);
    float brushW = std::trunc(scale * fw) * 0.5f / bw;
    float brushH = std::trunc(scale * fh) * 0.5f / bh;
    Log::Debug(Log::Cat("scale:brush_w=", brushW, " brush_h=", brushH));
    auto out = NewLike(texBg, TextureFormat::ARGB32);
    for (int y = 0; y < bh; ++y) {
        float v = (y + 0.5f) / bh - 0.5f;
        // brushW and brushH are half sizes as fractions of the background, measured from its
        // centre. A half size of 0 skips every row or column here, so the divisions by it below
        // are not reached.
        if (std::fabs(v) >= brushH) continue;
        uint8_t* row = out->row(bh - 1 - y);
        for (int x = 0; x < bw; ++x) {
            float u = (x + 0.5f) / bw - 0.5f;
            if (std::fabs(u) >= brushW) continue;
            // Maps -brush..brush onto the front picture's full width and height; u = 0 lands on
            // its middle, fw / 2.
            Color32 fg = Sample(texFt, (u + brushW) / (2 * brushW) * fw, (v + brushH) / (2 * brushH) * fh);
            Color32 bg{row[x * 4], row[x * 4 + 1], row[x * 4 + 2], row[x * 4 + 3]};
            Color32 c = BlendOver(bg, fg);
            row[x * 4] = c.r, row[x * 4 + 1] = c.g, row[x * 4 + 2] = c.b, row[x * 4 + 3] = c.a;
        }
    }
    return out;
}

TexPtr TextureUtil::MergeTexture(const Texture& texBg, const Texture& texFt) {
    const int bw = texBg.width(), bh = texBg.height(), fw = texFt.width(), fh = texFt.height();
    auto out = NewLike(texBg, TextureFormat::ARGB32);
    for (int y = 0; y < bh; ++y) {
        // Lines up the two centres without scaling. With bh = 100 and fh = 40, row 30 reads front
        // row 0 and row 69 reads row 39; a front larger than the background is cropped to its
        // middle.
        int fy = y - bh / 2 + fh / 2;
        if (fy < 0 || fy >= fh) continue;
        for (int x = 0; x < bw; ++x) {
            int fx = x - bw / 2 + fw / 2;
            if (fx < 0 || fx >= fw) continue;
            out->SetPixel(x, y, BlendOver(texBg.GetPixel(x, y), texFt.GetPixel(fx, fy)));
        }
    }
    return out;
}

Rect TextureUtil::GetRectNotAlpha(const Texture& tex) {
    // The bounds start crossed over, so the first pixel that counts sets all four. Alpha must be
    // exactly 255; even 254 is passed over.
    int left = tex.width(), right = 0, bottom = tex.height(), top = 0;
    for (int y = 0; y < tex.height(); ++y)
        for (int x = 0; x < tex.width(); ++x)
            if (tex.GetPixel(x, y).a == 255) {
                left = std::min(left, x), right = std::max(right, x);
                bottom = std::min(bottom, y), top = std::max(top, y);
            }
    Log::Debug(Log::Cat("tex.width=", tex.width(), " fillXLeft=", left, " fillXRight=", right));
    return {float(left), float(bottom), float(right - left), float(top - bottom)};
}

TexPtr TextureUtil::ConvertJpg2AlphaPng(const Texture& tex) {
    auto out = NewLike(tex, TextureFormat::ARGB32);
    auto& px = out->pixels();
    // Alpha is the fourth byte of each pixel, so the walk starts at 3 and leaves the colours
    // alone.
    for (size_t i = 3; i < px.size(); i += 4) px[i] = 255;
    return out;
}

void TextureUtil::UpdateSpriteTextureWeb(engine::GameObject* obj, const std::string& url,
                                         OnTextureHttpRequestFinishedDelegate callback, const std::string& data) {
    // There is one set of fields for sprites, so a new call replaces what the last one stored;
    // callbackHttp is shared with the image requests too.
    objSprite = obj;
    dataSprite = data;
    callbackHttp = std::move(callback);
    if (TextureCache::main().IsInCache(url)) UpdateSpriteTexture(obj, TextureCache::main().Load(url));
}

void TextureUtil::UpdateImageTextureWeb(engine::Image* image, const std::string& url,
                                        OnTextureHttpRequestFinishedDelegate callback, const std::string& data,
                                        bool isAutoUpdate) {
    imageHttp = image;
    dataImage = data;
    isAutoUpdateImage = isAutoUpdate;
    callbackHttp = std::move(callback);
    // Asked before Load, because Load on a path not yet kept would go on to look for an asset, a
    // resource or a file.
    if (!TextureCache::main().IsInCache(url)) return;
    TexPtr tex = TextureCache::main().Load(url);
    if (isAutoUpdate) UpdateImageTexture(image, tex, false);
    // Runs before this method returns, and after the image has its new picture when isAutoUpdate
    // is set.
    if (callbackHttp) callbackHttp(true, tex, data);
}
