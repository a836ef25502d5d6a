#pragma once
// An image in memory: 8-bit RGBA pixels, straight (not premultiplied) alpha.
// Rows are stored top row first, as image files store them; the pixel
// accessors take y from the bottom, like every other engine coordinate.
// Textures are loaded from packaged .png/.jpg files, decoded from bytes,
// made at run time, or read back from a rendered frame, and saved as PNG or
// JPEG.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/resources/Asset.h"
#include "engine/resources/Resources.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.f, g / 255.f, b / 255.f, a / 255.f}; }
};

class Texture : public Asset {
public:
    Texture() = default;
    // A w x h texture filled with `fill`. Sizes below 1 become 1.
    Texture(int w, int h, Color32 fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    // Top row first, 4 bytes per pixel. The writable views count as a change.
    const std::vector<uint8_t>& pixels() const {
        EnsureStraight();
        return pixels_;
    }
    std::vector<uint8_t>& pixels() {
        EnsureStraight();
        version_ = NextVersion();
        return pixels_;
    }
    uint8_t* row(int topRow) {
        EnsureStraight();
        version_ = NextVersion();
        return pixels_.data() + static_cast<size_t>(topRow) * width_ * 4;
    }
    const uint8_t* row(int topRow) const {
        EnsureStraight();
        return pixels_.data() + static_cast<size_t>(topRow) * width_ * 4;
    }
    // Whether there is a picture (a texture made by default has none).
    bool hasPixels() const { return !pixels_.empty() || straightDropped_; }
    // The pixels with colour multiplied by alpha (what drawing samples), kept
    // until the texture changes. An opaque texture's are its own pixels.
    const uint8_t* premultiplied() const;
    // Keeps one copy only, the premultiplied one (loaded assets, which are
    // drawn and not read): the straight pixels are freed, and made again from
    // the premultiplied ones (colour under alpha 0 lost) if anything asks.
    void KeepPremultipliedOnly();
    // Bytes of pixel memory held now (both copies when both are kept).
    size_t memoryBytes() const { return pixels_.capacity() + premul_.capacity(); }

    // (x, y) with y from the bottom; outside the texture reads clear.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    // Resizes, keeping nothing.
    void Resize(int w, int h, Color32 fill = {});

    // Decodes PNG or JPEG bytes; null and an error line when they are not an image.
    static std::shared_ptr<Texture> Decode(const std::vector<unsigned char>& bytes, const std::string& what = {});
    static std::shared_ptr<Texture> Decode(const unsigned char* data, size_t size, const std::string& what = {});
    // A texture over raw RGBA bytes, top row first; null when there are too few bytes.
    static std::shared_ptr<Texture> FromRGBA(int w, int h, const std::vector<uint8_t>& rgba);
    static std::shared_ptr<Texture> LoadFile(const std::string& file);

    std::vector<unsigned char> EncodePNG() const;
    std::vector<unsigned char> EncodeJPG(int quality = 90) const;
    // JPEG for a ".jpg" or ".jpeg" extension (any case), PNG otherwise. False
    // (and an error line) when the file cannot be written.
    bool Save(const std::string& file) const;

    // Changes on every change through the setters; caches compare it. No two
    // contents ever share a version, across all textures (a copy shares its
    // source's until either changes), so a version alone names a picture.
    uint64_t version() const { return version_; }
    void Touch() { version_ = NextVersion(); }

private:
    static uint64_t NextVersion();
    void EnsureStraight() const {
        if (straightDropped_) RestoreStraight();
    }
    void RestoreStraight() const;
    int width_ = 0, height_ = 0;
    mutable std::vector<uint8_t> pixels_;
    uint64_t version_ = NextVersion();
    mutable std::vector<uint8_t> premul_;
    mutable uint64_t premulVersion_ = ~0ull;
    mutable bool premulShared_ = false;    // opaque: the premultiplied pixels are pixels_
    mutable bool straightDropped_ = false;  // only premul_ holds the picture
};

template <>
struct ResourceLoader<Texture> {
    static constexpr bool kReleaseWhenUnused = true;
    static std::vector<std::string> Extensions() { return {".png", ".jpg", ".jpeg"}; }
    static std::shared_ptr<Texture> Load(const std::string& file, const std::string& path);
};

}  // namespace engine
