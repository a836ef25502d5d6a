#pragma once
// The platform sample scene "PlatformSample" (reachable by name only): its
// own scene root and buttons for buy, restore, share, record, log in and
// speak, answered here by the desktop host's scripted replies. Also registers
// the scenario command `platform_sample_consent`, which gives privacy
// consent as the consent page would (until that page lands).
void RegisterPlatformSampleScene();
