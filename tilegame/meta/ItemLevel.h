#pragma once
// One cell of the level list: the level number, three stars and a lock.
// With L the cell's level and C the level reached (ConfigTile::currLevel):
// below C the cell is open and shows its best stars (at most 3; a larger
// stored count is cut to 3 in the cell's record); at C it is open with three
// empty stars; above C it is locked (no number, no stars, no taps) unless
// hack mode (ConfigTile::isHackMode) opens it like a won level. A tap on an
// open cell picks its level in LevelPopup.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine
class KTUIButton;

class ItemLevel : public engine::Component {
    ENGINE_COMPONENT(ItemLevel)
public:
    static constexpr int kMaxStars = 3;

    engine::Ref<engine::Text> txtLevel;
    engine::Ref<engine::Image> iconLock;
    std::vector<engine::Ref<engine::Image>> listStars;
    std::shared_ptr<engine::Sprite> spriteStar_On, spriteStar_Off;
    engine::Ref<KTUIButton> btnLevel;
    InfoLevel infoLevel;

    void SetInitItemLevel(const InfoLevel& info);
    void ShowInfoLevel();
    void TouchLevel();

    // What the cell shows now (for tests and dumps).
    bool isOpen() const { return open_; }
    int starsOn() const;

    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    bool open_ = false;
};
