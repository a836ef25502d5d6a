#pragma once
// One place of the place list: the place picture at its own size, and the
// video icon when the place is entered through a reward video the user
// would see (not for an ad-free user, nor in iOS builds without the
// advertising-id kit). The title stays hidden.
#include "engine/core/Object.h"
#include "uikit/list/UICellItemBase.h"

class UIImage;
class UIText;

class UIPlaceCellItem : public UICellItemBase {
    ENGINE_COMPONENT(UIPlaceCellItem)
public:
    static constexpr const char* kImageKeyVideo = "BtnIconVideo";

    engine::Ref<UIText> textTitle;
    engine::Ref<UIImage> imageBg, imageIcon;

    // Whether a place's video icon shows.
    static bool ShowsVideoIcon(const ItemInfo& info);

    void UpdateItem(const std::vector<ItemInfo>& list) override;
    void VisitFields(engine::FieldVisitor& v) override;
};
