#pragma once
// A small tap-three board (static `instance`, the first to wake): a 6 x 6 grid
// of AdTiles of random kinds 0 to 6. Pressing tiles of one kind in a row
// selects them and three or more clear; a tile of another kind drops the
// selection.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/serial/Template.h"

class AdMode : public engine::Component {
    ENGINE_COMPONENT(AdMode)
public:
    static constexpr int kSize = 6;
    static constexpr int kKinds = 7;

    static engine::Ref<AdMode> instance;

    std::vector<engine::Ref<engine::GameObject>> adTiles;  // column i, row j at i * 6 + j
    std::shared_ptr<engine::Template> tilePrb;
    std::vector<engine::Ref<engine::GameObject>> SelectedTiles;

    void TileSelected(int type, engine::GameObject* tile);

    void Awake() override;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
