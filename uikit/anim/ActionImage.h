#pragma once
// A frame animation: the pictures of listPic one after another, `duration`
// seconds for the whole list, on the object's sprite renderer, else its
// image, else its raw image.
#include <string>
#include <vector>

#include "uikit/anim/ActionBase.h"

class ActionImage : public ActionBase {
    ENGINE_COMPONENT(ActionImage)
public:
    int count = 20;
    int count_step = 0;
    std::vector<std::string> listPic;
    float deltaTime = 0;
    float animationTimeDelay = 0;

    void AddPic(const std::string& pic) { listPic.push_back(pic); }
    void UpdateImage();

    void InitAction() override;
    void UpdateAction() override;
    void OnActionComplete() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
