#pragma once
// The "KitDemo" scene (by name only): a panel of the kit that rises into view,
// a button with a punch click animation, a glow and a badge on it, a coin
// counter and the toast host. A click on the button adds 10 coins and shows
// a toast once its click animation has played.
void RegisterKitDemoScene();
