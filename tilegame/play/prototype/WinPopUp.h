#pragma once
// The prototype's win popup (kept apart from the tile game's win popup): a
// child of the game manager, hidden until a level is won; its button asks the
// game manager for the next level.
#include "engine/core/Object.h"
#include "tilegame/play/prototype/ProtoComponent.h"

namespace proto {

class WinPopUp : public engine::Component {
    PROTO_COMPONENT(WinPopUp)
public:
    // The popup once it has woken (its first showing).
    static engine::Ref<WinPopUp> instance;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace proto
