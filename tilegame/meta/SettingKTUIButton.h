#pragma once
// The one global click gate of the kit's buttons (KTUIButton). A button that
// blocks every kit button during its click animation closes the gate until a
// deadline on the kit's clock (KitClock: real time while the kit ignores the
// time scale, else scaled time, so a paused game holds a scaled wait).
//
// The gate can never stay closed behind a button that is gone: it is open
// again as soon as every hold has ended, by its deadline or because the
// button holding it was disabled, deactivated or destroyed (a scene change
// destroys it too).
//
//   if (!SettingKTUIButton::isClickAvaiable()) return;   // a click is dropped
//   SettingKTUIButton::Close(button, 0.3f);
class KTUIButton;

class SettingKTUIButton {
public:
    SettingKTUIButton() = delete;

    // The gate: true when no live, enabled kit button holds it closed.
    static bool isClickAvaiable();
    // Closes the gate for `seconds` on the kit's clock as it is now, held by
    // `owner` (a new hold of the same button replaces its old one).
    static void Close(KTUIButton* owner, float seconds);
    // Ends the hold of `owner` at once (its wait was cut short).
    static void Release(const KTUIButton* owner);
    // Opens the gate whatever holds it (a fresh run, tests).
    static void Reset();
    // Holds still in force.
    static int holdCount();
};
