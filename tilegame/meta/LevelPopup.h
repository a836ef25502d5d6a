#pragma once
// The level list (static `instance`, set when the component is made): a
// popup over a recycling grid of the 1000 levels (BasicGridAdapter, cells
// ItemLevel) under a header with the stars won over all levels, "{0}/{1}" of
// ConfigTile::GetCountStars and 3000. Opening shows the panel at 0.01 s and
// the close button at 0.4 s. A tapped open cell hides the panel; once it has
// hidden, the level is selected (ConfigTile::isSelectLevel, currSelectLevel)
// and "Play" loads synchronously through the interstitial gate. Close hides
// the panel and, inside the play scene, hands PLAYING back to the play
// screen at once.
//
//   LevelPopup::instance->ShowLevelPopup();
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "tilegame/play/TileRecords.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class KTUIButton;
class KTUIView;

class LevelPopup : public engine::Component {
    ENGINE_COMPONENT(LevelPopup)
public:
    enum class LEVELPOPUP_ACTION_TYPE { SelectLevel = 0, Close = 1 };
    static constexpr int kTotalStars = 3000;

    static engine::Ref<LevelPopup> instance;

    engine::Ref<KTUIButton> btnClose;
    engine::Ref<KTUIView> popup;
    engine::Ref<engine::GameObject> lockGroup;
    engine::Ref<engine::Text> txtCounStar;
    LEVELPOPUP_ACTION_TYPE typeAction = LEVELPOPUP_ACTION_TYPE::Close;
    InfoLevel infoLevelSelect;

    LevelPopup();

    // The header text: "{0}/{1}" of the stars won and 3000.
    static std::string StarCountText();

    void ShowLevelPopup();
    void SelectLevel(const InfoLevel& infoLevel);
    void TouchClose();
    void HidePopup_Finished();
    void InitLevels() {}

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Routine ShowSequence();
};
