#pragma once
// The list of the maker's other apps. Until it lands, showing it only counts
// (nothing is drawn; every bar keeps its More button hidden anyway).
class UIViewController;
class IPopViewControllerDelegate;

class MoreViewController {
public:
    static MoreViewController& main() {
        static MoreViewController instance;
        return instance;
    }
    int showCount = 0;
    void Show(UIViewController* over, IPopViewControllerDelegate* dele) { ++showCount; }
};
