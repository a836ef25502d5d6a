/*
 * Fills a grid with tiles made from a template and keeps the run of pressed tiles. Each AdTile
 * reports its press to TileSelected through `instance`, and that method alone decides whether the
 * run goes on, is dropped or clears.
 */
#include "tilegame/meta/AdMode.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "tilegame/meta/AdTile.h"

using namespace engine;

ENGINE_REGISTER_COMPONENT(AdMode);

Ref<AdMode> AdMode::instance;

void AdMode::Awake() {
    if (!instance) instance = this;
}

void AdMode::Start() {
    // All slots exist before any tile is made, so a missing template or a failed copy leaves null
    // entries and the indexes still hold.
    adTiles.assign(kSize * kSize, nullptr);
    if (!tilePrb) {
        Log::Error("AdMode: no tile template");
        return;
    }
    for (int i = 0; i < kSize; ++i) {
        for (int j = 0; j < kSize; ++j) {
            GameObject* go = tilePrb->Instantiate(gameObject());
            if (!go) continue;
            adTiles[i * kSize + j] = go;
            if (AdTile* tile = go->GetComponent<AdTile>()) tile->InIt(Random::Range(0, kKinds));
            go->set_localScale({0.8f, 0.8f, 0.8f});
            // x runs from -5 to 3.75 with i, and y from 7 down to -1.75 with j.
            go->set_localPosition({1.75f * i - 5, 7 - 1.75f * j, 0});
        }
    }
}

void AdMode::TileSelected(int type, GameObject* tile) {
    SelectedTiles.push_back(tile);
    int count = 0;
    for (const auto& ref : SelectedTiles) {
        GameObject* go = ref.get();
        AdTile* t = go ? go->GetComponent<AdTile>() : nullptr;
        if (t && t->type == type) {
            ++count;
            continue;
        }
        // After kinds 2, 2 and then 5, the first entry already differs from 5, so all three frames
        // go off, the new tile's included, and the next run starts empty.
        for (const auto& other : SelectedTiles)
            if (GameObject* o = other.get())
                if (AdTile* ot = o->GetComponent<AdTile>()) ot->UnSelected();
        SelectedTiles.clear();
        break;
    }
    if (count >= 3) {
        for (const auto& ref : SelectedTiles)
            if (GameObject* go = ref.get()) go->SetActive(false);
        SelectedTiles.clear();
    }
}

void AdMode::VisitFields(FieldVisitor& v) {
    v("adTiles", adTiles);
    v("tilePrb", tilePrb);
    v("SelectedTiles", SelectedTiles);
}
