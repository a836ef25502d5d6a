#pragma once
// Two tween test scripts, each started on its object's first frame:
// TestMove moves the object's local position to the origin over 0.5 s after
// 1 s; TestMoveParent moves it by (2, 0, 0) over 0.2 s after 1 s; both ease
// out quadratically. TestScript and PEDestoryTimed are empty placeholders.
#include "engine/core/Component.h"

class TestMove : public engine::Component {
    ENGINE_COMPONENT(TestMove)
public:
    void Start() override;
};

class TestMoveParent : public engine::Component {
    ENGINE_COMPONENT(TestMoveParent)
public:
    void Start() override;
};

class TestScript : public engine::Component {
    ENGINE_COMPONENT(TestScript)
};

class PEDestoryTimed : public engine::Component {
    ENGINE_COMPONENT(PEDestoryTimed)
};
