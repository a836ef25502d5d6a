#pragma once
// Raw pixel access to a texture and a scan-line seed fill. The working bytes
// are the texture's raw data, row 0 at the bottom: 32-bit pictures as alpha,
// red, green, blue; 24-bit pictures as red, green, blue.
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Texture;
}

class ColorImage {
public:
    int fillXLeft = 0, fillXRight = 0, fillYBottom = 0, fillYTop = 0;
    bool isBit24 = false;
    std::shared_ptr<engine::Texture> texImage;
    std::vector<uint8_t> pixselImage, pixselImageOrigin;
    float alphaMax = 0.5f;

    void Init(std::shared_ptr<engine::Texture> tex);
    void InitOrigin(const engine::Texture& tex);
    void RestoreOrigin();

    // A 32-bit pixel's alpha from alphaMax up to below 1 reads as 1.
    engine::Color GetImageColor(int x, int y) const;
    engine::Color GetImageColorOrigin(int x, int y) const;
    void SetImageColor(int x, int y, engine::Color c);
    void UpdateTexture();
    void ApplyTexture();

    // Fills from the seed up to the boundary colour, along rows and then
    // along columns. A seed on the boundary colour fills nothing.
    void RunFillColor(engine::Vec2 point, engine::Color fill, engine::Color boundary);
    engine::Rect fillRect() const {
        return {float(fillXLeft), float(fillYBottom), float(fillXRight - fillXLeft + 1),
                float(fillYTop - fillYBottom + 1)};
    }

private:
    int width() const;
    int height() const;
    int bpp() const { return isBit24 ? 3 : 4; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width() && y < height(); }
    void FillRun(engine::Vec2 seed, engine::Color fill, engine::Color boundary, bool alongRows);
    void Widen(int x, int y);
};
