/*
 * Awake prepares the counts and Start places the children; the H and V variants place them in
 * Awake too.
 */
#pragma once
// A column of the counted children (H: landscape only, V: portrait only).
#include "uikit/layout/HorizontalOrVerticalLayoutBase.h"

class LayOutVertical : public HorizontalOrVerticalLayoutBase {
    ENGINE_COMPONENT(LayOutVertical)
public:
    void Awake() override;
    void Start() override { LayOut(); }
    void LayOut() override;
};

class LayOutVerticalH : public LayOutVertical {
    ENGINE_COMPONENT(LayOutVerticalH)
public:
    void Awake() override {
        // Set before LayOut, so the flag is in place when Enable is asked. The base Awake must be
        // called explicitly to set col.
        isOnlyForLandscape = true;
        LayOutVertical::Awake();
        LayOut();
    }
};

class LayOutVerticalV : public LayOutVertical {
    ENGINE_COMPONENT(LayOutVerticalV)
public:
    void Awake() override {
        isOnlyForPortrait = true;
        LayOutVertical::Awake();
        LayOut();
    }
};
