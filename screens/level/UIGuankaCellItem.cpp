/*
 * Draws a level cell from its own index and the current finished level, and tells whether it is
 * locked; the list handed to UpdateItem is not read.
 */
#include "screens/level/UIGuankaCellItem.h"

#include <string>

#include "engine/serial/ComponentRegistry.h"
#include "engine/serial/FieldVisitor.h"
#include "screens/level/LevelManager.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIText.h"

ENGINE_REGISTER_COMPONENT(UIGuankaCellItem);

namespace {
int Finished() { return Vantor::Game::LevelManager::main().gameLevelFinish; }
}  // namespace

// Reads the finished level anew on each call, so the answer can be newer than isItemLock, which
// dates from the last UpdateItem.
bool UIGuankaCellItem::IsLock() { return index > Finished() + 1; }

void UIGuankaCellItem::UpdateItem(const std::vector<ItemInfo>& list) {
    int f = Finished();
    UIText* title = textTitle.get();
    if (title) {
        title->set_text(std::to_string(index + 1));
        title->SetFontSize(static_cast<int>(height / 2));
    }
    if (UIImage* sel = imageSel.get()) sel->gameObject()->SetActive(false);
    // With f = 2, indexes 0 to 2 are unlocked and show 1 to 3, index 3 is the level to play, and 4
    // onwards are locked.
    const char* key = kImageKeyUnlock;
    bool showNumber = true;
    if (index > f + 1) {
        key = kImageKeyLock;
        showNumber = false;
    } else if (index == f + 1) {
        key = kImageKeyPlaying;
        showNumber = false;
    }
    isItemLock = index > f + 1;
    if (title) title->gameObject()->SetActive(showNumber);
    if (UIImage* bg = imageBg.get()) bg->set_imageKey(key);
}

void UIGuankaCellItem::LayOut() { UICellItemBase::LayOut(); }

void UIGuankaCellItem::VisitFields(engine::FieldVisitor& v) {
    UICellItemBase::VisitFields(v);
    v("textTitle", textTitle);
    v("imageBg", imageBg);
    v("imageSel", imageSel);
    v("imageIconLock", imageIconLock);
}
