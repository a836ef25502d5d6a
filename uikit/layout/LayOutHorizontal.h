/*
 * Awake prepares the row and Start runs its first layout, while the two orientation variants
 * already lay out in Awake.
 */
#pragma once
// A row of the counted children (H: landscape only, V: portrait only).
#include "uikit/layout/HorizontalOrVerticalLayoutBase.h"

class LayOutHorizontal : public HorizontalOrVerticalLayoutBase {
    ENGINE_COMPONENT(LayOutHorizontal)
public:
    void Awake() override;
    void Start() override { LayOut(); }
    void LayOut() override;
};

class LayOutHorizontalH : public LayOutHorizontal {
    ENGINE_COMPONENT(LayOutHorizontalH)
public:
    void Awake() override {
        // Set before LayOut runs, because Enable reads it to refuse a portrait screen.
        isOnlyForLandscape = true;
        LayOutHorizontal::Awake();
        LayOut();
    }
};

class LayOutHorizontalV : public LayOutHorizontal {
    ENGINE_COMPONENT(LayOutHorizontalV)
public:
    void Awake() override {
        // Likewise set first, so that a landscape screen is refused.
        isOnlyForPortrait = true;
        LayOutHorizontal::Awake();
        LayOut();
    }
};
