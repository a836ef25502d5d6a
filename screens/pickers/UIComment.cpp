#include "screens/pickers/UIComment.h"

#include "engine/serial/ComponentRegistry.h"
#include "foundation/Config.h"
#include "foundation/Language.h"
#include "net/AppVersion.h"
#include "platform/share/Share.h"
#include "screens/pickers/PickerViewUtil.h"

ENGINE_REGISTER_COMPONENT(UIComment);

UIComment::UIComment() {
    RegisterMessage("ShareDidFinish", [this](const std::string& s) { ShareDidFinish(s); });
    RegisterMessage("ShareDidFail", [this](const std::string& s) { ShareDidFail(s); });
}

void UIComment::Awake() {
    UIGridPicker::Awake();
    Vantor::Game::Share::main().SetObjectInfo(gameObject()->name());
}

void UIComment::BuildList() {
    // The configuration's store records get their title and picture.
    for (const auto& store : Config::main().listAppStore) {
        if (!store) continue;
        store->title = Language::main().GetString("COMMENT_" + pickerview::Upper(store->source));
        store->pic = "UI/Comment/icon_" + store->source;
        listItem.push_back(*store);
    }
}

void UIComment::OnItemPicked(ItemInfo& item) {
    if (callBackClick) callBackClick(&item);
    AppVersion::main().DoComment(item);
    OnClickBtnBack();
}
