#pragma once
// The framework's default home: the app name on a plate that drops in from
// above and a Play button that rises from below, both in timeAction (0.3 s),
// then Play bobs up and down for ever. Play is ignored until the entry has
// ended; then it pushes the place list (more than one place) or the level
// grid onto the home's navigation controller.
#include "engine/tween/Sequence.h"
#include "screens/home/UIHomeBase.h"

class UIHomeDefault : public UIHomeBase {
    ENGINE_COMPONENT(UIHomeDefault)
public:
    static constexpr float kTimeAction = 0.3f;

    struct PlateRect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    UIHomeDefault();

    engine::Ref<engine::Button> btnPlay;
    float timeAction = kTimeAction;
    bool isActionFinish = false;
    // Plays that led into the game (diagnostics, tests).
    int playCount = 0;

    void Awake() override;
    void Start() override;
    void LayOut() override;
    void UpdateLanguage() override;

    PlateRect GetPosOfImageName() const;
    engine::Vec2 GetPosOfBtnPlay() const;
    void RunActionImageName();
    void RunActionBtnPlay();
    void RunActionUpDown();
    void OnClickBtnPlay();

    void VisitFields(engine::FieldVisitor& v) override;

private:
    engine::Sequence upDown_;
};
