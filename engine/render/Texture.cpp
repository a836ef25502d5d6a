/*
 * Keeps a picture as straight pixels, premultiplied pixels or both, and moves it to and from PNG
 * and JPEG. The version number ties the copies together: a write takes a new one, and
 * premultiplied() rebuilds when the version it recorded differs. An opaque picture needs just the
 * straight copy, while a loaded translucent one keeps just the premultiplied copy until straight
 * pixels are asked for. Const calls may therefore rebuild a copy through mutable members, so
 * concurrent readers need the copy they use to exist beforehand.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/TextureEncode.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
// Clamps before scaling, then rounds to nearest: 0.5 becomes 127.5 and so 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(Clamp01(v) * 255.f)); }

// Decoded images larger than this on a side are refused (corrupt headers).
constexpr int kMaxDecodeSide = 16384;

// The image writer may hand over its output in several pieces, so each is appended to the vector
// passed as context.
void AppendBytes(void* ctx, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(ctx);
    auto* p = static_cast<unsigned char*>(data);
    out->insert(out->end(), p, p + size);
}
}  // namespace

Color32 Color32::From(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

// Numbers start at 1 and are shared by all textures. Relaxed order is enough because just
// uniqueness matters, not the order of other memory.
uint64_t Texture::NextVersion() {
    static std::atomic<uint64_t> counter{0};
    return counter.fetch_add(1, std::memory_order_relaxed) + 1;
}

Texture::Texture(int w, int h, Color32 fill) { Resize(w, h, fill); }

void Texture::Resize(int w, int h, Color32 fill) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    // Cleared before Fill, which would otherwise size the pixels from the old premultiplied copy.
    straightDropped_ = false;
    pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    Fill(fill);
}

// Returns a pointer into one of the two vectors, so it holds until the texture is next changed or
// its copies are rebuilt or dropped.
const uint8_t* Texture::premultiplied() const {
    // The premultiplied copy is the sole picture here; rebuilding it from the empty straight
    // pixels would lose it.
    if (straightDropped_) return premul_.data();
    if (premulVersion_ != version_ || (!premulShared_ && premul_.size() != pixels_.size())) {
        bool opaque = true;
        // Stops at the first pixel that is not fully opaque.
        for (size_t i = 3; i < pixels_.size() && opaque; i += 4) opaque = pixels_[i] == 255;
        premulShared_ = opaque;
        if (opaque) {
            // Colour times full alpha is the colour: no second copy.
            std::vector<uint8_t>().swap(premul_);
        } else {
            premul_.resize(pixels_.size());
            for (size_t i = 0; i + 3 < pixels_.size(); i += 4) {
                unsigned a = pixels_[i + 3];
                // Adding 127 rounds to nearest: 201 at alpha 128 is 25728, which gives 101 where
                // plain division would give 100.
                premul_[i] = static_cast<uint8_t>((pixels_[i] * a + 127) / 255);
                premul_[i + 1] = static_cast<uint8_t>((pixels_[i + 1] * a + 127) / 255);
                premul_[i + 2] = static_cast<uint8_t>((pixels_[i + 2] * a + 127) / 255);
                premul_[i + 3] = static_cast<uint8_t>(a);
            }
        }
        premulVersion_ = version_;
    }
    return premulShared_ ? pixels_.data() : premul_.data();
}

// Brings the premultiplied copy up to date before freeing the source. An opaque texture stops
// early because its straight pixels are already the one copy. The version stays, as drawing still
// samples the same picture.
void Texture::KeepPremultipliedOnly() {
    if (pixels_.empty()) return;
    premultiplied();
    if (premulShared_) return;
    // Swapping with an empty vector gives the memory back; clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
    straightDropped_ = true;
}

// Divides the alpha back out with rounding: 101 at alpha 128 returns to 201. Low alpha loses
// detail, as 200 at alpha 1 is stored as 1 and comes back as 255.
void Texture::RestoreStraight() const {
    pixels_.resize(premul_.size());
    for (size_t i = 0; i + 3 < premul_.size(); i += 4) {
        const unsigned a = premul_[i + 3];
        for (int c = 0; c < 3; ++c)
            pixels_[i + c] = a ? static_cast<uint8_t>(std::min(255u, (premul_[i + c] * 255u + a / 2) / a)) : 0;
        pixels_[i + 3] = static_cast<uint8_t>(a);
    }
    straightDropped_ = false;
    // premul_ still matches the version: it stays what drawing samples.
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Rows are stored from the top, so y 0 reads the last stored row.
    const uint8_t* p = row(height_ - 1 - y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

// A write outside the texture is ignored and leaves the version alone. Each write inside makes the
// premultiplied copy stale, so the next draw rebuilds all of it. For many pixels, one writable
// view costs fewer version changes, but writes through a view kept after a draw need Touch().
void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = row(height_ - 1 - y) + x * 4;
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
    version_ = NextVersion();
}

void Texture::Fill(Color32 c) {
    uint32_t word;
    const uint8_t bytes[4] = {c.r, c.g, c.b, c.a};
    // Copying bytes keeps them in r, g, b, a order in memory whatever the byte order of the
    // machine.
    std::memcpy(&word, bytes, 4);
    if (straightDropped_) {
        // Every pixel is replaced: nothing to bring back first.
        pixels_.resize(premul_.size());
        straightDropped_ = false;
    }
    size_t n = pixels_.size() / 4;
    uint8_t* p = pixels_.data();
    for (size_t i = 0; i < n; ++i) std::memcpy(p + i * 4, &word, 4);
    version_ = NextVersion();
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<unsigned char>& bytes, const std::string& what) {
    return Decode(bytes.data(), bytes.size(), what);
}

std::shared_ptr<Texture> Texture::Decode(const unsigned char* data, size_t size, const std::string& what) {
    // The decoder takes its length as an int, so larger sizes are refused before the cast.
    if (!data || size == 0 || size > static_cast<size_t>(INT32_MAX)) {
        Log::Error("Texture: no image data" + (what.empty() ? "" : " in " + what));
        return nullptr;
    }
    int w = 0, h = 0, n = 0;
    // Reads just the header, so an oversized image is turned away before memory for its pixels is
    // allocated.
    if (!stbi_info_from_memory(data, static_cast<int>(size), &w, &h, &n) || w <= 0 || h <= 0 ||
        w > kMaxDecodeSide || h > kMaxDecodeSide) {
        Log::Error("Texture: not a PNG or JPEG image" + (what.empty() ? "" : ": " + what));
        return nullptr;
    }
    // The final 4 asks for RGBA whatever the file holds; n receives the file's own channel count.
    unsigned char* px = stbi_load_from_memory(data, static_cast<int>(size), &w, &h, &n, 4);
    if (!px) {
        Log::Error("Texture: cannot decode " + (what.empty() ? std::string("image") : what) + ": " +
                   (stbi_failure_reason() ? stbi_failure_reason() : "unknown error"));
        return nullptr;
    }
    // A new texture already has its own version and no premultiplied copy recorded, so filling the
    // pixels directly needs no version change.
    auto tex = std::make_shared<Texture>();
    tex->width_ = w;
    tex->height_ = h;
    tex->pixels_.assign(px, px + static_cast<size_t>(w) * h * 4);
    stbi_image_free(px);
    return tex;
}

std::shared_ptr<Texture> Texture::FromRGBA(int w, int h, const std::vector<uint8_t>& rgba) {
    // Widening to size_t before multiplying avoids int overflow. Surplus bytes are accepted and
    // ignored.
    if (w <= 0 || h <= 0 || rgba.size() < static_cast<size_t>(w) * h * 4) {
        Log::Error(Log::Cat("Texture::FromRGBA: ", rgba.size(), " bytes do not fill ", w, "x", h));
        return nullptr;
    }
    auto tex = std::make_shared<Texture>();
    tex->width_ = w;
    tex->height_ = h;
    tex->pixels_.assign(rgba.begin(), rgba.begin() + static_cast<long>(w) * h * 4);
    return tex;
}

std::shared_ptr<Texture> Texture::LoadFile(const std::string& file) {
    bool ok = false;
    std::string data = Resources::ReadFile(file, &ok);
    if (!ok) {
        Log::Error("Texture: cannot read " + file);
        return nullptr;
    }
    return Decode(reinterpret_cast<const unsigned char*>(data.data()), data.size(), file);
}

std::vector<unsigned char> Texture::EncodePNG() const {
    std::vector<unsigned char> out;
    // PNG stores straight alpha, so a dropped copy is rebuilt first. Rows are already top first,
    // as the writer expects.
    EnsureStraight();
    if (pixels_.empty()) return out;
    stbi_write_png_to_func(AppendBytes, &out, width_, height_, 4, pixels_.data(), width_ * 4);
    return out;
}

// Drops alpha without blending, so a translucent pixel is written with its full straight colour.
// The const reference picks the pixel view that leaves the version unchanged.
std::vector<unsigned char> EncodePNGWithoutAlpha(const Texture& tex) {
    std::vector<unsigned char> out;
    const std::vector<uint8_t>& px = tex.pixels();
    if (px.empty()) return out;
    std::vector<uint8_t> rgb(static_cast<size_t>(tex.width()) * tex.height() * 3);
    for (size_t i = 0, j = 0; i + 3 < px.size(); i += 4, j += 3) {
        rgb[j] = px[i];
        rgb[j + 1] = px[i + 1];
        rgb[j + 2] = px[i + 2];
    }
    stbi_write_png_to_func(AppendBytes, &out, tex.width(), tex.height(), 3, rgb.data(), tex.width() * 3);
    return out;
}

std::vector<unsigned char> Texture::EncodeJPG(int quality) const {
    std::vector<unsigned char> out;
    EnsureStraight();
    if (pixels_.empty()) return out;
    // JPEG has no alpha; the writer takes four channels and ignores the last.
    stbi_write_jpg_to_func(AppendBytes, &out, width_, height_, 4, pixels_.data(), std::clamp(quality, 1, 100));
    return out;
}

bool Texture::Save(const std::string& file) const {
    std::string ext;
    // A dot counts only after the last slash: "out.d/frame" has no extension and is saved as PNG.
    if (auto dot = file.find_last_of('.'); dot != std::string::npos && file.find('/', dot) == std::string::npos)
        ext = file.substr(dot + 1);
    // Taking unsigned char matters because tolower is undefined for negative values.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    // Encoded before the file is opened, so an empty texture does not truncate an existing file.
    std::vector<unsigned char> bytes = (ext == "jpg" || ext == "jpeg") ? EncodeJPG() : EncodePNG();
    if (bytes.empty()) {
        Log::Error("Texture: nothing to save to " + file);
        return false;
    }
    std::ofstream f(file, std::ios::binary | std::ios::trunc);
    if (!f) {
        Log::Error("Texture: cannot write " + file);
        return false;
    }
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!f) {
        Log::Error("Texture: write failed for " + file);
        return false;
    }
    return true;
}

// `file` is where the bytes are read from, while `path` is just recorded on the texture. A failed
// load passes on as null.
std::shared_ptr<Texture> ResourceLoader<Texture>::Load(const std::string& file, const std::string& path) {
    auto tex = Texture::LoadFile(file);
    if (tex) {
        tex->resourcePath = path;
        // Packaged pictures are drawn, not read: one copy is enough.
        tex->KeepPremultipliedOnly();
    }
    return tex;
}

}  // namespace engine
