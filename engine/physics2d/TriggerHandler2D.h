#pragma once
// Receives the overlap events of the 2D trigger sensors on its own object.
//
//   class ItemTileCheckCollision : public engine::Component, public engine::TriggerHandler2D {
//       void OnTriggerEnter2D(engine::BoxCollider2D& other) override { ... }
//       void OnTriggerExit2D(engine::BoxCollider2D& other) override { ... }
//   };
//
// Every component on a trigger's object that implements this interface hears
// that trigger's events, whether or not the component itself is enabled (a
// sensor being switched off, or its object being deactivated or destroyed,
// still reports its exits). `other` is the trigger on the other side; it is
// alive for the whole call.
namespace engine {

class BoxCollider2D;

class TriggerHandler2D {
public:
    virtual ~TriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(BoxCollider2D& other) {}
    virtual void OnTriggerExit2D(BoxCollider2D& other) {}
};

}  // namespace engine
