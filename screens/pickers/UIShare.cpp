/*
 * Lists the configured share platforms and answers a pick either through callBackClick or with a
 * direct web share. The base grid calls BuildList on waking and OnItemPicked on a tap, and both
 * ways of answering end by closing the picker.
 */
#include "screens/pickers/UIShare.h"

#include "engine/serial/ComponentRegistry.h"
#include "foundation/Config.h"
#include "foundation/Language.h"
#include "platform/share/Share.h"
#include "screens/pickers/PickerViewUtil.h"

ENGINE_REGISTER_COMPONENT(UIShare);

UIShare::UIShare() { ReceiveShareReplies(); }

void UIShare::BuildList() {
    for (const auto& platform : Config::main().listSharePlatform) {
        if (!platform) continue;
        // A fresh entry is filled, so the configuration's records stay untouched; only source,
        // title and picture are carried over.
        ItemInfo info;
        info.source = platform->source;
        info.title = Language::main().GetString("SHARE_TITLE_" + pickerview::Upper(info.source));
        info.pic = "UI/Share/share_icon_" + info.source;
        listItem.push_back(info);
    }
}

void UIShare::OnItemPicked(ItemInfo& item) {
    if (callBackClick)
        callBackClick(&item);
    else
        Vantor::Game::Share::main().ShareWeb(item.source, strShareTitle, strShareDetail, strShareUrl);
    // A pick is the picker's answer: it closes.
    OnClickBtnBack();
}
