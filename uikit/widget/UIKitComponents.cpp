/*
 * Registers the kit's actions, text and image widgets, touch components, dots and segments with
 * the engine's component registry in one call. The work sits in the initialiser of a local static,
 * so the first call does it and later calls pass straight through. The list names each type
 * explicitly, which is also what ties this code to them at link time.
 */
#include "uikit/widget/UIKitComponents.h"

#include "engine/serial/ComponentRegistry.h"
#include "uikit/anim/ActionBlink.h"
#include "uikit/anim/ActionHomeBtn.h"
#include "uikit/anim/ActionImage.h"
#include "uikit/anim/ActionRotation360.h"
#include "uikit/anim/AnimateButton.h"
#include "uikit/anim/AnimateCommon.h"
#include "uikit/widget/SegmentItem.h"
#include "uikit/widget/UIButton.h"
#include "uikit/widget/UIDot.h"
#include "uikit/widget/UIDragEvent.h"
#include "uikit/widget/UIEventDrag.h"
#include "uikit/widget/UIImage.h"
#include "uikit/widget/UIImageText.h"
#include "uikit/widget/UIInputBar.h"
#include "uikit/widget/UIKeyText.h"
#include "uikit/widget/UIProgress.h"
#include "uikit/widget/UIRawImage.h"
#include "uikit/widget/UIScrollViewDot.h"
#include "uikit/widget/UIScrollViewTouchEvent.h"
#include "uikit/widget/UISegment.h"
#include "uikit/widget/UISprite.h"
#include "uikit/widget/UIText.h"
#include "uikit/widget/UITextView.h"
#include "uikit/widget/UITouchEvent.h"

// C++ runs a local static's initialiser once, even when threads arrive together, so calling this
// from several start-up paths is harmless.
void RegisterUIKitComponents() {
    static const bool registered = [] {
        using engine::ComponentRegistry;
        // The widgets' own .cpp files carry a registration line too, but a linker may leave out a
        // library object that nothing refers to, and that line with it. A new component therefore
        // needs an entry here as well as its own line.
        ComponentRegistry::Register<ActionBase>();
        ComponentRegistry::Register<ActionBlink>();
        ComponentRegistry::Register<ActionImage>();
        ComponentRegistry::Register<ActionRotation360>();
        ComponentRegistry::Register<ActionHomeBtn>();
        ComponentRegistry::Register<AnimateButton>();
        ComponentRegistry::Register<AnimateCommon>();
        ComponentRegistry::Register<UIText>();
        ComponentRegistry::Register<UITextView>();
        ComponentRegistry::Register<UIKeyText>();
        ComponentRegistry::Register<UIImage>();
        ComponentRegistry::Register<UIRawImage>();
        ComponentRegistry::Register<Vantor::Game::UISprite>();
        ComponentRegistry::Register<UIImageText>();
        ComponentRegistry::Register<UIProgress>();
        ComponentRegistry::Register<UIInputBar>();
        ComponentRegistry::Register<Vantor::Game::UIButton>();
        ComponentRegistry::Register<UITouchEvent>();
        ComponentRegistry::Register<UITouchEventWithMove>();
        ComponentRegistry::Register<UIDragEvent>();
        ComponentRegistry::Register<UIEventDrag>();
        ComponentRegistry::Register<UIScrollViewTouchEvent>();
        ComponentRegistry::Register<UIDot>();
        ComponentRegistry::Register<UIScrollViewDot>();
        ComponentRegistry::Register<SegmentItem>();
        // The last call's result becomes the value of the static, so new entries go above this
        // line; placed below the return they would not run. The value is not used and says nothing
        // about the earlier calls.
        return ComponentRegistry::Register<UISegment>();
    }();
    (void)registered;
}
