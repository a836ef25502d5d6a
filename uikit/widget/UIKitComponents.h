#pragma once
// Registers the kit's widgets, touch components and actions with the
// template reader. The app library is linked by use, so templates that name
// them need this call from code that start-up reaches.
void RegisterUIKitComponents();
