/*
 * Keeps the closed gate as a shared list of holds, one per button, each with its deadline. No
 * timer opens it: both queries first drop the ended holds, then look at what is left.
 */
#include "tilegame/meta/SettingKTUIButton.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KitClock.h"

namespace {

struct Hold {
    engine::Ref<KTUIButton> owner;
    double deadline = 0;
    bool realTime = true;
};

std::vector<Hold>& Holds() {
    static std::vector<Hold> holds;
    return holds;
}

// Drops the holds that have ended.
void Prune() {
    std::erase_if(Holds(), [](const Hold& h) {
        KTUIButton* b = h.owner.get();
        return !b || !b->isActiveAndEnabled() || KitClock::Reached(h.deadline, h.realTime);
    });
}

}  // namespace

bool SettingKTUIButton::isClickAvaiable() {
    Prune();
    return Holds().empty();
}

void SettingKTUIButton::Close(KTUIButton* owner, float seconds) {
    if (!owner || !owner->alive()) return;
    Release(owner);
    const bool real = KitClock::realTime();
    // The kind of clock is stored with the deadline, so a hold of 0.3 taken at 10.0 ends at 10.3
    // on that same clock, even if the kit switches clocks meanwhile.
    Holds().push_back({owner, KitClock::Now(real) + seconds, real});
}

void SettingKTUIButton::Release(const KTUIButton* owner) {
    std::erase_if(Holds(), [owner](const Hold& h) { return !h.owner || h.owner.get() == owner; });
}

void SettingKTUIButton::Reset() { Holds().clear(); }

int SettingKTUIButton::holdCount() {
    Prune();
    return static_cast<int>(Holds().size());
}
