#pragma once
// The "PopupDemo" scene (by name only): the win, lose and pause popups of the
// play scene over a dealt board, with three buttons at the top that open
// them (Win: level 12 with 3 stars; Lose: level 12, not yet revived; Pause),
// and below them two for the popups nothing in the game opens (Chest: a full
// star chest; Free: the free-help popup for an undo).
void RegisterPopupDemoScene();
