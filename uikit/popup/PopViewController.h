#pragma once
// A modal screen: an ordinary controller whose root object is placed over
// another controller's root (the scene root's root controller when none is
// given, else the main canvas). It may also be pushed on a navigation stack.
#include "uikit/controller/UIViewController.h"

class PopViewController;

class IPopViewControllerDelegate {
public:
    virtual ~IPopViewControllerDelegate() = default;
    virtual void OnPopViewControllerDidClose(PopViewController* controller) = 0;
};

class PopViewController : public UIViewController {
public:
    explicit PopViewController(std::string className = "PopViewController")
        : UIViewController(std::move(className)) {}

    IPopViewControllerDelegate* iDelegate = nullptr;

    void Show(UIViewController* controller, IPopViewControllerDelegate* dele);
    // Tells the delegate, then the root object goes.
    void Close();
};
