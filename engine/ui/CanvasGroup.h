#pragma once
// Fades and locks a whole UI subtree: its alpha multiplies every graphic
// below; interactable false disables the controls below; blocksRaycasts false
// lets pointers pass through the subtree.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
    ENGINE_COMPONENT(CanvasGroup)
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void VisitFields(FieldVisitor& v) override;
};

// The combined group state of an object: alpha, interactable, blocksRaycasts.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};
// Walks up from `go` combining the enabled groups on active objects.
GroupState GroupStateOf(const GameObject* go);

}  // namespace engine
