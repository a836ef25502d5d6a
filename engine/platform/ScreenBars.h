#pragma once
// The system bars a device's Java layer reports, worked out from the engine's
// safe area: the top (status) bar is the inset above the safe area (in
// landscape the larger side inset, where the status bar's notch goes), the
// bottom (navigation) bar the inset below it. Whole pixels.
namespace engine {

struct ScreenBarHeights {
    int top = 0, bottom = 0;
    ScreenBarHeights();
};

}  // namespace engine
