/*
 * UpdateItem sets both the picture and the flag that isSelected returns, so the two change
 * together.
 */
#pragma once
// One page dot: the kit's selected or unselected dot picture.
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "uikit/view/UIView.h"

class UIDot : public UIView {
    ENGINE_COMPONENT(UIDot)
public:
    static constexpr const char* PREFAB_UIDOT = "Prefab/UIKit/ScrollView/UIDot";
    static constexpr const char* IMAGE_DOT_UNSEL = "AppCommon/UI/UIKit/ScrollView/scroll_dot_unsel";
    static constexpr const char* IMAGE_DOT_SEL = "AppCommon/UI/UIKit/ScrollView/scroll_dot_sel";

    engine::Ref<engine::Image> image;
    bool isSelected() const { return selected_; }

    void UpdateItem(bool isSel);
    void Awake() override;
    void VisitFields(engine::FieldVisitor& v) override;

private:
    // Not among the visited fields: a new dot reports unselected until UpdateItem is called,
    // whatever picture it shows.
    bool selected_ = false;
};
