/*
 * Shows how far the star chest is filled and pulses the button when it is full. Init_Button
 * redraws everything from the stored count, while SetAnimation is a separate step that starts the
 * pulse. The flag pulsing_ links the two: one sets it, the other clears it.
 */
#include "tilegame/meta/StarChestButton.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/play/ConfigTile.h"

ENGINE_REGISTER_COMPONENT(StarChestButton);

bool StarChestButton::IsFull() { return ConfigTile::GetChestCountStar() >= ConfigTile::CHEST_STAR_MAX; }

void StarChestButton::Start() {
    if (KTUIButton* b = btnChest.get()) {
        engine::Ref<StarChestButton> self = this;
        b->OnPointerClickCallBack_Completed.AddListener([self] {
            if (StarChestButton* p = self.get()) p->TouchChest();
        });
    }
    Init_Button();
}

void StarChestButton::Init_Button() {
    const int count = ConfigTile::GetChestCountStar();
    const int max = ConfigTile::CHEST_STAR_MAX;
    if (engine::Text* t = txtChest.get()) t->text = std::to_string(count) + "/" + std::to_string(max);
    if (engine::Image* img = imgChest.get()) {
        img->set_fillAmount(0);
        // The bar refills from 0 at each refresh; 6 stars of 15 end at 0.4. A maximum of 0 gives
        // an empty bar instead of a division by zero.
        engine::tween::FillAmount(img, max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0, 0.2f);
    }
    KTUIButton* b = btnChest.get();
    if (!b) return;
    if (count < max) {
        // A pulse killed midway leaves the button enlarged, so its scale is reset, and clearing
        // the flag lets a later SetAnimation start again.
        engine::tween::Kill(b->gameObject());
        b->gameObject()->set_localScale({1, 1, 1});
        pulsing_ = false;
        b->SetInteractable(false);
    } else {
        b->SetInteractable(true);
    }
}

void StarChestButton::SetAnimation() {
    KTUIButton* b = btnChest.get();
    // The pulse is relative and endless, so a second one on top would add to the first.
    if (!b || !IsFull() || pulsing_) return;
    pulsing_ = true;
    engine::tween::Scale(b->gameObject(), 0.1f, 0.3f)
        .SetRelative()
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo);
}

void StarChestButton::VisitFields(engine::FieldVisitor& v) {
    v("btnChest", btnChest);
    v("txtChest", txtChest);
    v("imgChest", imgChest);
    // Only written out, never read back: a loaded flag would claim a pulse for which no tween is
    // running.
    if (!v.reading()) v("isPulsing", pulsing_);
}
