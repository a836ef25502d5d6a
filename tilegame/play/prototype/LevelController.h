#pragma once
// The board of one prototype level, carried by its template: floors of tile
// markers (index 0 the lowest), the tile templates of the level's types with
// their counts, a bar of seven places and an undo button.
//
// Waking deals the level: every type's template `TileAmount`[i] times, in type
// order, shuffled, then laid over the markers floor by floor (each tile takes
// its marker's place and name). The first frame slides the floors in (even
// ones from the right, odd ones from the left, 0.2 s), computes the
// clickability 0.5 s later and binds the undo button.
//
// A tap on a clickable tile on the board puts it in the first empty bar place
// (-450 + 150 i, 0, 0); three of a type leave the bar, shrink away 0.3 s later
// and the rest pack to the left. Undo returns the last placed tile to where it
// was, once. The board emptied (whatever the bar still holds) is the win; it
// runs once per level, however many clickability passes see the empty board,
// and from then on undo does nothing.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/serial/Template.h"
#include "tilegame/play/prototype/ProtoComponent.h"

namespace engine {
class Button;
}

namespace proto {

class Tile;

class LevelController : public engine::Component {
    PROTO_COMPONENT(LevelController)
public:
    static constexpr int kBarPlaces = 7;
    static constexpr float kCoverDistance = 75;  // canvas units, in x and in y
    static constexpr float kSlideFrom = 720;
    static constexpr float kSlideSpeed = 5;      // progress per second: 0.2 s
    static constexpr float kFirstCheckDelay = 0.5f;
    static constexpr float kMoveToBar = 0.5f;
    static constexpr float kMoveUndo = 1.0f;
    static constexpr float kMatchDelay = 0.3f;
    // Local position of bar place i.
    static engine::Vec3 BarPlace(int i) { return {-450.0f + 150.0f * i, 0, 0}; }

    std::vector<engine::Ref<engine::GameObject>> floors;
    std::vector<engine::Ref<engine::GameObject>> tilesInBar;
    std::vector<int> TypeInBar;
    engine::Ref<engine::GameObject> bar;
    std::vector<std::shared_ptr<engine::Template>> TypeOfLevel;
    std::vector<int> TileAmount;
    std::vector<std::shared_ptr<engine::Template>> TilesOfLevel;
    engine::Ref<engine::Button> undoBtn;
    engine::Vec3 UndoPos{};
    int countWinVoice = 0;
    int undoIndex = -1;
    engine::Ref<engine::GameObject> oldParent;
    int countVoice = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Lists every floor's tiles and marks the covered ones; an empty board
    // runs the win (once).
    void CheckClicked();
    void PutTileToBar(Tile* tile);
    void CheckMatchTile();
    void Undo();

    // The tiles in the bar places (null for an empty place).
    Tile* BarTile(int place) const;
    int BarCount() const;
    bool won() const { return won_; }
    bool sliding() const { return sliding_; }

    void VisitFields(engine::FieldVisitor& v) override;

private:
    void Deal();
    engine::Routine ClearMatched(std::vector<engine::Ref<engine::GameObject>> matched);
    void PackBar();

    float slideProgress_ = 0;
    bool sliding_ = false;
    float checkCountdown_ = 0;
    bool firstCheckDone_ = true;
    bool won_ = false;
    engine::Ref<engine::GameObject> undoTile_;
};

}  // namespace proto
