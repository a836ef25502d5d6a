/*
 * Draws one level cell from its record and the player's progress, and passes taps on.
 * SetInitItemLevel stores a copy of the record and calls ShowInfoLevel, which works out the lock
 * and stars from ConfigTile at that moment, so a later change of progress shows only after another
 * call. TouchLevel hands the stored record to LevelPopup.
 */
#include "tilegame/meta/ItemLevel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/LevelPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/play/ConfigTile.h"

ENGINE_REGISTER_COMPONENT(ItemLevel);

void ItemLevel::Start() {
    engine::Ref<ItemLevel> self = this;
    if (KTUIButton* b = btnLevel.get())
        b->OnPointerClickCallBack_Completed.AddListener([self] {
            if (ItemLevel* cell = self.get()) cell->TouchLevel();
        });
}

void ItemLevel::SetInitItemLevel(const InfoLevel& info) {
    infoLevel = info;
    ShowInfoLevel();
}

void ItemLevel::ShowInfoLevel() {
    const int level = infoLevel.level;
    const int reached = ConfigTile::currLevel;
    const bool locked = level > reached && !ConfigTile::isHackMode;
    // With level 5 reached, level 3 shows its stars, level 5 shows none lit, and level 7 shows
    // stars only in hack mode.
    const bool showStars = level < reached || (level > reached && ConfigTile::isHackMode);
    open_ = !locked;
    popup::SetInteractable(btnLevel.get(), open_);
    if (engine::Image* lock = iconLock.get()) lock->gameObject()->SetActive(locked);
    if (engine::Text* t = txtLevel.get()) {
        t->text = std::to_string(level);
        t->gameObject()->SetActive(!locked);
    }
    // The cut changes the record itself, so TouchLevel passes on the smaller count too. A negative
    // count stays in the record and lights no star.
    if (showStars && infoLevel.star > kMaxStars) infoLevel.star = kMaxStars;
    const int on = showStars ? std::max(0, infoLevel.star) : 0;
    for (size_t i = 0; i < listStars.size(); ++i) {
        engine::Image* star = listStars[i].get();
        if (!star) continue;
        star->gameObject()->SetActive(!locked);
        star->sprite = static_cast<int>(i) < on ? spriteStar_On : spriteStar_Off;
    }
}

// Counts what the images really show, not what the record says. The null test on the sprite keeps
// stars from counting as lit when spriteStar_On is unset as well.
int ItemLevel::starsOn() const {
    int n = 0;
    for (auto& s : listStars)
        if (engine::Image* star = s.get(); star && star->gameObject()->activeSelf() && star->sprite &&
                                            star->sprite == spriteStar_On)
            ++n;
    return n;
}

void ItemLevel::TouchLevel() {
    if (LevelPopup* p = LevelPopup::instance.get()) p->SelectLevel(infoLevel);
}

void ItemLevel::VisitFields(engine::FieldVisitor& v) {
    v("txtLevel", txtLevel);
    v("iconLock", iconLock);
    v("listStars", listStars);
    v("spriteStar_On", spriteStar_On);
    v("spriteStar_Off", spriteStar_Off);
    v("btnLevel", btnLevel);
    v("level", infoLevel.level);
    v("star", infoLevel.star);
    // These two values are derived from the drawn cell, so they are written out but not read back.
    if (!v.reading()) {
        bool open = open_;
        int on = starsOn();
        v("isOpen", open);
        v("starsOn", on);
    }
}
