#pragma once
// The platform sample scene "PlatformSample" (reachable by name only): its
// own scene root and buttons for buy, restore, share, record, log in and
// speak, answered here by the desktop host's scripted replies. Also registers
// the scenario commands `platform_sample_consent`, which gives privacy
// consent as the consent page would (until that page lands), and
// `platform_sample_wait_speech S`, which runs frames until no speech request
// is outstanding (at most S seconds of real time).
void RegisterPlatformSampleScene();
