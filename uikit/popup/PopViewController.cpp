/*
 * Puts a controller's view over another one and takes it away again; the delegate is a plain
 * pointer and must stay valid until Close.
 */
#include "uikit/popup/PopViewController.h"

#include "foundation/AppSceneBase.h"
#include "foundation/DataApp.h"

void PopViewController::Show(UIViewController* controller, IPopViewControllerDelegate* dele) {
    iDelegate = dele;
    if (!controller)
        if (AppSceneBase* scene = AppSceneBase::main()) controller = scene->rootViewController;
    engine::GameObject* parent = controller ? controller->objController.get() : nullptr;
    if (!parent) parent = DataApp::main().mainCanvas();
    SetViewParent(parent);
}

void PopViewController::Close() {
    // Told first, while the root object still exists.
    if (iDelegate) iDelegate->OnPopViewControllerDidClose(this);
    DestroyObjController();
}
