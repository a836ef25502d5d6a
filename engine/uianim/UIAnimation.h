#pragma once
// The description of one UI animation: four parts (move, rotate, scale, fade),
// each switched on or off, with from and to settings, an ease, a start delay
// and a duration. The same description plays as any kind (see UIAnimator):
//
//   Show, Hide  each enabled part jumps to `from` at once and tweens to `to`
//               after its delay;
//   Punch       move, rotate and scale shake along `to` and come back to the
//               start value (`vibrato`, `elasticity`); fade does not punch;
//   State       each enabled part tweens from the start value to `to`; with
//               `returnToStart` it spends half its duration going there and
//               the other half coming back.
//
// Every value is relative to the rectangle's recorded start values
// (UIAnimBase): a position is an anchor (the start position or just outside
// one screen edge) plus an offset in canvas units; a rotation is degrees added
// to the start angles; a scale and an alpha are factors of the start scale and
// alpha (1 = as recorded). In Punch the `to` of move, rotate and scale is the
// punch itself: an offset, degrees and a scale amount.
//
// Template fields (all optional):
//   {"move": {"enabled": true, "from": {"anchor": 4, "offset": [0, 0, 0]}, "to": {"anchor": 0},
//             "ease": 23, "startDelay": 0, "duration": 0.4},
//    "fade": {"enabled": true, "from": 0, "to": 1, "duration": 0.3}}
// Eases are numbers of engine::Ease (23 is OutBack); anchors of MoveAnchor.
#include "engine/core/Math.h"
#include "engine/tween/Ease.h"

namespace engine {
class FieldVisitor;
}

namespace engine::uianim {

// Where a position of a move is measured from.
enum class MoveAnchor {
    StartPosition = 0,  // the recorded start position
    LeftEdge = 1,       // the rectangle just outside the left edge of the screen (start height kept)
    RightEdge = 2,
    TopEdge = 3,        // just above the top edge (start x kept)
    BottomEdge = 4,
};

struct MovePoint {
    MoveAnchor anchor = MoveAnchor::StartPosition;
    Vec3 offset{};
    void VisitFields(FieldVisitor& v);
};

// Timing and switch shared by every part.
struct PartTiming {
    bool enabled = false;
    Ease ease = Ease::OutQuad;
    float startDelay = 0;  // seconds after the animation is played
    float duration = 0.5f;
    // Punch only: swings per second and how far each swing comes back (0..1).
    int vibrato = 10;
    float elasticity = 1;
    // State only: go to `to` and come back within `duration`.
    bool returnToStart = false;
    void VisitTiming(FieldVisitor& v);
};

struct MovePart : PartTiming {
    MovePoint from, to;
    void VisitFields(FieldVisitor& v);
};
struct RotatePart : PartTiming {
    Vec3 from{}, to{};  // degrees added to the start angles
    void VisitFields(FieldVisitor& v);
};
struct ScalePart : PartTiming {
    Vec3 from{1, 1, 1}, to{1, 1, 1};  // factors of the start scale
    void VisitFields(FieldVisitor& v);
};
struct FadePart : PartTiming {
    float from = 1, to = 1;  // factors of the start alpha
    void VisitFields(FieldVisitor& v);
};

// A value type: copying it is how a view takes its own copy of shared data.
struct UIAnimation {
    MovePart move;
    RotatePart rotate;
    ScalePart scale;
    FadePart fade;

    // True when any part is enabled.
    bool enabled() const;
    // The earliest start delay of the enabled parts (0 when none is).
    float startDelay() const;
    // The latest end (start delay + duration) of the enabled parts, in seconds
    // from the moment the animation is played; 0 when none is enabled.
    float totalDuration() const;

    void VisitFields(FieldVisitor& v);
};

}  // namespace engine::uianim
