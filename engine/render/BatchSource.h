#pragma once
// A component that draws as one batch among the sprites (a canvas): the
// renderer finds it among an object's components, sorts it with the sprites
// by sorting layer, order in layer and hierarchy order, and asks it to draw
// its elements through the target's draw list, as sprites do. Rendering
// knows nothing of what is inside a batch.
namespace engine {

class Camera;
class Texture;

class BatchSource {
public:
    virtual ~BatchSource() = default;
    // Draws as a batch of its own (else it is part of an enclosing one).
    virtual bool drawsAsBatch() const = 0;
    virtual int batchSortingLayer() const = 0;
    virtual int batchSortingOrder() const = 0;
    // Drawn over every camera, in screen pixels.
    virtual bool drawsAsOverlay() const = 0;
    // The camera whose pass draws the batch (unused for overlays).
    virtual Camera* renderCamera() const = 0;
    // Draws the batch into `target`.
    virtual void DrawBatch(Texture& target) = 0;
};

}  // namespace engine
