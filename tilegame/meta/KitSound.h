#pragma once
// The kit's sounds, played through the tile game's sound player when one is in
// the scenes (SoundManager::instance); silent without one. Each call compiles
// to nothing while the player does not offer that operation yet.
#include "tilegame/play/SoundManager.h"

namespace kitsound {

template <typename S = SoundManager>
void Click() {
    if constexpr (requires(S& s) { s.PlaySound_Click(); }) {
        if (S* s = S::instance.get()) s->PlaySound_Click();
    }
}

template <typename S = SoundManager>
void Notification() {
    if constexpr (requires(S& s) { s.PlaySound_Notification(); }) {
        if (S* s = S::instance.get()) s->PlaySound_Notification();
    }
}

}  // namespace kitsound
