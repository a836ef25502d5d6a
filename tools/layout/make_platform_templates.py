#!/usr/bin/python3
"""Writes the platform bridges' templates: the game-centre login popup
Prefab/GameCenter/UIGameCenterSDKLogin (a cream panel with a title, a message and
a retry button, over the popup stack's dark panel), and the platform sample's scene
Samples/Platform/PlatformSample.scene (its own scene root and a column of buttons
for buy, restore, share, record, log in and speak). Sizes are canvas units at the
reference resolution 1080 x 1920; texts come from the language tables by key and
use the CJK-capable sans.

Usage: tools/layout/make_platform_templates.py   (same input, same files)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_prize_popups import BROWN, WHITE, image, obj, rect, ref  # noqa: E402
from make_kit_templates import CJK, click, text  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))


def write(rel, data):
    path = os.path.join(ROOT, "resources/Resources", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def keyed(name, key, size, rsize, pos, colour=BROWN, anchor=(0.5, 0.5)):
    return obj(name, [rect(rsize, pos, anchor), text("", size, colour), {"type": "UIText", "fields": {"keyText": key}}])


def keyed_button(name, sprite, size, pos, target, method, key, anchor=(0.5, 0.5)):
    return obj(name, [rect(size, pos, anchor), image(sprite, raycast=True), {"type": "NineSliceArt"},
                      click(target, method)],
               [keyed("Text", key, 56, (size[0] - 40, size[1] - 30), (0, 4), WHITE)])


def login_popup():
    box = obj("Panel", [rect((864, 760)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"}],
              [keyed("Title", "STR_GAMECENTER_LOGIN_TITLE", 64, (740, 120), (0, 250)),
               keyed("Msg", "STR_GAMECENTER_LOGIN_MSG", 48, (740, 300), (0, 30)),
               keyed_button("BtnRestart", "UI/ButtonGreen", (420, 140), (0, -250), ".", "OnClickBtnLogin",
                            "STR_GAMECENTER_LOGIN_BTN")])
    return {"name": "UIGameCenterSDKLogin",
            "components": [rect(None, stretch=True),
                           {"type": "UIGameCenterSDKLogin", "fields": {"btnRestart": ref("Panel/BtnRestart")}}],
            "children": [box]}


BUTTONS = [("BtnBuy", "UI/ButtonGreen", "OnClickBuy", "STR_PLATFORM_SAMPLE_BUY"),
           ("BtnRestore", "UI/ButtonBlue", "OnClickRestore", "STR_PLATFORM_SAMPLE_RESTORE"),
           ("BtnShare", "UI/ButtonOrange", "OnClickShare", "STR_PLATFORM_SAMPLE_SHARE"),
           ("BtnRecord", "UI/ButtonBlue", "OnClickRecord", "STR_PLATFORM_SAMPLE_RECORD"),
           ("BtnLogin", "UI/ButtonGreen", "OnClickLogin", "STR_PLATFORM_SAMPLE_LOGIN"),
           ("BtnSpeak", "UI/ButtonOrange", "OnClickSpeak", "STR_PLATFORM_SAMPLE_SPEAK")]


# References in a scene file start at its root object.
PANEL = "Canvas/PlatformSample"


def sample_panel():
    buttons = []
    for i, (name, sprite, method, key) in enumerate(BUTTONS):
        x = -230 if i % 2 == 0 else 230
        y = 330 - (i // 2) * 220
        buttons.append(keyed_button(name, sprite, (420, 170), (x, y), PANEL, method, key))
    return obj("PlatformSample", [rect(None, stretch=True), {"type": "PlatformSample",
                                                             "fields": {"textStatus": ref(PANEL + "/Status")}}],
               [keyed("Title", "STR_PLATFORM_SAMPLE_TITLE", 72, (900, 130), (0, 700))] + buttons +
               [obj("Status", [rect((900, 200), (0, -330)), text("", 48)])])


def sample_scene():
    return {"roots": [{
        "name": "PlatformScene",
        "components": [{"type": "PlatformSampleRoot", "fields": {"canvasMain": ref("Canvas"),
                                                                  "objMainWorld": ref("MainWorld"),
                                                                  "objSpriteBg": ref("MainWorld/SpriteBg")}}],
        "children": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "fields": {"orthographicSize": 10, "backgroundColor": "#8FD3FFFF"}}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                              {"type": "CanvasScaler", "fields": {"uiScaleMode": 1,
                                                                                  "referenceResolution": [1080, 1920],
                                                                                  "matchWidthOrHeight": 0}}],
             "children": [obj("Bg", [rect(None, stretch=True), image(colour="#D8F1FFFF")]), sample_panel()]},
            {"name": "Music", "components": [{"type": "MusicBgPlay"}]},
            {"name": "MainWorld", "components": [{"type": "RectTransform"}],
             "children": [{"name": "SpriteBg", "components": [{"type": "SpriteRenderer"}]}]}]}]}


def main():
    write("Prefab/GameCenter/UIGameCenterSDKLogin.prefab", login_popup())
    write("Samples/Platform/PlatformSample.scene", sample_scene())


if __name__ == "__main__":
    main()
