#pragma once
// The kit sample's list screen: nine items in rows of three, a Push, a Popup
// and an Alert button, and the last answer of the alert.
#include "engine/core/Object.h"
#include "uikit/list/UICellItemBase.h"
#include "uikit/list/UITableViewControllerBase.h"

namespace engine {
class Text;
}

class KitSampleList : public UITableViewControllerBase {
    ENGINE_COMPONENT(KitSampleList)
public:
    KitSampleList();
    engine::Ref<engine::Text> textAnswer;
    int clickedItem = -1;
    std::string lastAnswer;  // "yes" or "no" after an answer

    void Start() override;
    void OnCellItemDidClick(UICellItemBase* item) override;
    void VisitFields(engine::FieldVisitor& v) override;
};

// One item of the sample list: its number.
class KitSampleItem : public UICellItemBase {
    ENGINE_COMPONENT(KitSampleItem)
public:
    engine::Ref<engine::Text> textTitle;
    void UpdateItem(const std::vector<ItemInfo>& list) override;
    void VisitFields(engine::FieldVisitor& v) override;
};

// Sets the Text on its object to the language text of `key` when it starts.
class KitSampleLabel : public engine::Component {
    ENGINE_COMPONENT(KitSampleLabel)
public:
    std::string key;
    void Start() override;
    void VisitFields(engine::FieldVisitor& v) override;
};
