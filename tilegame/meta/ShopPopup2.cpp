/*
 * Runs the scrolling shop and stacks its entries by hand. Whatever changes which entries show, be
 * it an opening, the load-more button or the removal of the ads, ends in UpdateRemoveAd, which
 * sets the remove-ad pack and then lays out the list again. The lock object is on while the panel
 * shows or hides, and the end of the show animation takes it off. A purchase answer is recorded
 * first, then updates the shop if it still exists, and passes any lines to the reward step.
 */
#include "tilegame/meta/ShopPopup2.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "tilegame/meta/ItemPack.h"
#include "tilegame/meta/ItemShop.h"
#include "tilegame/meta/ItemShopIAP.h"
#include "tilegame/meta/ItemShopIAP_Item.h"
#include "tilegame/meta/ItemShop_FreeCoin.h"
#include "tilegame/meta/ItemShop_VideoCoin.h"
#include "tilegame/meta/KTUIButton.h"
#include "tilegame/meta/KTUIView.h"
#include "tilegame/meta/NotificationPopup.h"
#include "tilegame/meta/PopupSupport.h"
#include "tilegame/meta/PurchaserManager.h"
#include "tilegame/meta/ShopIAPGroup.h"
#include "tilegame/meta/ShopMarkers.h"
#include "tilegame/meta/ShopPopup.h"
#include "tilegame/meta/ShopPurchase.h"
#include "tilegame/meta/StartPackPopup.h"
#include "tilegame/play/ConfigTile.h"
#include "tilegame/play/SoundManager.h"

ENGINE_REGISTER_COMPONENT(ShopPopup2);

engine::Ref<ShopPopup2> ShopPopup2::instance;

ShopPopup2::ShopPopup2() { instance = this; }

void ShopPopup2::Awake() {
    instance = this;
    // The entries and the dormant shop popups come only from scene data:
    // naming their types here links them, and their registrations, into
    // every program that has the shop.
    [[maybe_unused]] static const std::type_info* linked[] = {
        &typeid(ItemShop),     &typeid(ItemShop_FreeCoin), &typeid(ItemShop_VideoCoin), &typeid(ItemShopIAP_Item),
        &typeid(ShopIAPGroup), &typeid(ShopPopup),         &typeid(StartPackPopup),     &typeid(ItemPack),
        &typeid(ShopItemGroup), &typeid(ShopNewPopup)};
}

void ShopPopup2::OnDestroy() {
    // Removes the listener from the static event, which lives on after this shop.
    PurchaserManager::InitializeSucceeded.Remove(initListener_);
    if (instance.get() == this) instance.reset();
}

void ShopPopup2::Start() {
    engine::Ref<ShopPopup2> self = this;
    auto call = [self](void (ShopPopup2::*fn)()) {
        return [self, fn] {
            if (ShopPopup2* p = self.get()) (p->*fn)();
        };
    };
    initListener_ = PurchaserManager::InitializeSucceeded.Add(call(&ShopPopup2::InitIAP), this);
    if (KTUIView* view = popup.get()) {
        // Counterpart of the lock set in OpenPopup: the entries stay blocked until the panel has
        // fully appeared.
        view->ShowBehavior.onCallback_Completed.AddListener([self] {
            if (ShopPopup2* p = self.get()) popup::SetActive(p->lockGroup.get(), false);
        });
        view->HideBehavior.onCallback_Completed.AddListener([self] {
            if (ShopPopup2* p = self.get()) p->gameObject()->SetActive(false);
        });
    }
    if (KTUIButton* b = btnClose.get()) b->OnPointerClickCallBack_Completed.AddListener(call(&ShopPopup2::TouchClose));
    if (KTUIButton* b = btnLoadMores.get())
        b->OnPointerClickCallBack_Completed.AddListener(call(&ShopPopup2::TouchLoadMore));
    // Also run directly, for a purchaser that was ready before this listener was added; the
    // listener covers one that becomes ready later.
    InitIAP();
}

void ShopPopup2::InitIAP() {
    for (auto& item : listItemShopIAPs)
        if (ItemShopIAP* i = item.get()) i->InitIAP();
}

void ShopPopup2::OpenPopup() {
    popup::SetActive(lockGroup.get(), true);
    gameObject()->SetActive(true);
    // Each opening starts with the short list again, even if the extra entries were uncovered last
    // time.
    for (auto& go : listLoadMore_ItemShops) popup::SetActive(go.get(), false);
    popup::SetActive(loadMoreObj.get(), true);
    // Must follow the hiding above, because the restack inside it counts the entries that are
    // active at this moment.
    UpdateRemoveAd();
    // Set after the restack, since that changes the height which the normalized position is
    // measured against.
    if (engine::ScrollRect* s = scrollView.get()) s->set_verticalNormalizedPosition(1);
    if (SoundManager* s = SoundManager::instance.get()) s->PlaySound_Popup();
    popup::SetActive(popup.get(), false);
    popup::SetActive(btnClose.get(), false);
    StopAllRoutines();
    StartRoutine(ShowSequence());
}

engine::Routine ShopPopup2::ShowSequence() {
    // The panel shows 0.1 seconds after the opening and the close button 0.1 seconds after that.
    co_await engine::WaitSeconds(0.1);
    popup::ShowView(popup.get());
    co_await engine::WaitSeconds(0.1);
    popup::ShowButton(btnClose.get());
}

void ShopPopup2::TouchLoadMore() {
    for (auto& go : listLoadMore_ItemShops) popup::SetActive(go.get(), true);
    popup::SetActive(loadMoreObj.get(), false);
    // Called here for its restack: the uncovered entries need places, and the list must grow to
    // hold them.
    UpdateRemoveAd();
}

void ShopPopup2::UpdateRemoveAd() {
    popup::SetActive(iapRemoveAd.get(), !ConfigTile::GetRemoveAd());
    FitContent();
}

// Walks the direct children of the list once, keeping in `top` the distance from the list's upper
// edge to the next free place. Two shown entries of heights 100 and 200 with pivot 0.5 land at y
// -70 and -238, and the list becomes 358 high: 20 + 100 + 18 + 200 + 20.
void ShopPopup2::FitContent() {
    engine::ScrollRect* s = scrollView.get();
    engine::RectTransform* content = s ? s->content.get() : nullptr;
    if (!content) return;
    // The shown entries hang from the top of the list in their order, so a
    // hidden one (the remove-ad pack, the load-more set) leaves no gap.
    float top = kListPadding;
    for (engine::GameObject* child : content->gameObject()->children()) {
        engine::RectTransform* rt = engine::RectTransform::Of(child);
        // Asks for the child's own active flag, so the layout also works while the panel above it
        // is inactive.
        if (!child->activeSelf() || !rt) continue;
        const float h = rt->sizeDelta().y;
        // The pivot term turns a top edge into an anchored position: pivot 1 gives -top, pivot 0
        // gives -(top + h). The x position is left as the scene set it.
        rt->set_anchoredPosition({rt->anchoredPosition().x, -(top + h * (1 - rt->pivot().y))});
        top += h + kListGap;
    }
    // The loop adds a gap after every entry, so the last one is taken back before the bottom
    // margin is added. With no entry shown the height is 20 - 18 + 20 = 22.
    content->set_sizeDelta({content->sizeDelta().x, top - kListGap + kListPadding});
}

void ShopPopup2::TouchClose() {
    popup::SetActive(lockGroup.get(), true);
    if (KTUIView* view = popup.get()) view->HideView();
}

void ShopPopup2::TouchBuy_ShopItem(const ConfigPackData& pack) {
    engine::Log::Debug(std::string("ShopPopup2: buy ") + ToString(pack.idPack));
    // Counted before the store answers, so requests that fail are included; the count is also
    // saved with the fields.
    ++purchaseRequests;
    engine::Ref<ShopPopup2> self = this;
    shop::BuyPack(lockGroup.get(), pack.idPack, [self, pack](const std::string& productId) {
        // Bought: granted even when the shop has gone meanwhile.
        ShopPopup2* p = self.get();
        const bool removesAds = shop::RemovesAds(productId);
        // "removead" alone carries no lines: it returns below with the shop still open, whereas a
        // pack with lines goes on to the reward step and closes it.
        const bool withLines = productId != ToString(IAP_ID::removead);
        shop::RecordPurchase(pack, removesAds, withLines);
        if (removesAds) {
            shop::Toast(NotificationPopup::kRemoveAdSuccess);
            if (p) p->UpdateRemoveAd();
        }
        if (!withLines) return;
        // Both branches hand the lines over; only the first has a shop left to close.
        if (p) p->BuyPackSuccess(pack);
        else shop::HandPackToReward(pack);
    });
}

void ShopPopup2::BuyPackSuccess(const ConfigPackData& pack) {
    // The lines are handed on before the shop deactivates, and the hide animation is skipped.
    shop::HandPackToReward(pack);
    gameObject()->SetActive(false);
}

void ShopPopup2::VisitFields(engine::FieldVisitor& v) {
    v("popup", popup);
    v("btnClose", btnClose);
    v("btnLoadMores", btnLoadMores);
    v("lockGroup", lockGroup);
    v("scrollView", scrollView);
    v("loadMoreObj", loadMoreObj);
    v("listLoadMore_ItemShops", listLoadMore_ItemShops);
    v("iapRemoveAd", iapRemoveAd);
    v("listItemShopIAPs", listItemShopIAPs);
    v("purchaseRequests", purchaseRequests);
}
