#pragma once
// Scenes that show the UI animation kit and the recycling grid at work, built
// from packaged scene files under Samples/ and reachable by name only (the
// scenario files under tests/scenarios load them with `scene NAME`):
//   "UIAnimSample"  a panel revealed by the show and hide kit, then hidden
//   "GridSample"    a recycling grid of 1000 items scrolled top to bottom
//   "LayoutSample"  views laid out by the kit's layout components: bars,
//                   a row, a column, a grid, a centred badge and a footer
//   "WidgetSample"  the kit's widgets: texts by key, a picture whose first
//                   key is missing, a progress bar, an animated button, a
//                   long-press target and page dots over a scroll view
// Also registers the sample components those scenes use.
void RegisterKitSampleScenes();
