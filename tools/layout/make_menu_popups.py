#!/usr/bin/python3
"""Writes the templates of the menu's popups under resources/Resources/Prefab/Popup/:
LevelPopup with its grid cell LevelItem, SettingPopup and RatePopup. Sizes are canvas
units at the reference resolution 1080 x 1920; the look follows the pause popup (cream
panel, orange title ribbon, kit buttons). The full rating link is set here.

Usage: tools/layout/make_menu_popups.py   (same input, same files)
"""

import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
OUT = os.path.join(ROOT, "resources/Resources/Prefab/Popup")

BROWN = "#5A3A1EFF"
WHITE = "#FFFFFFFF"
ANIM = "Prefab/Popup/Anim/"
RATE_LINK = "market://details?id=com.vantor.tilematch"

# The level grid: four columns of cells in a scrolling view.
GRID_W, GRID_H = 840, 1180
CELL_W, CELL_H = 180, 200
GRID_SPACING = (20, 24)
GRID_PADDING = (30, 16)


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform",
                "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                 "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def obj(name, comps, children=(), active=None):
    o = {"name": name, "components": comps}
    if active is not None:
        o["active"] = active
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, colour=None, raycast=False, aspect=False):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if colour:
        f["color"] = colour
    f["raycastTarget"] = raycast
    if aspect:
        f["preserveAspect"] = True
    return {"type": "Image", "fields": f}


def text(t, size, colour=BROWN, key=None, font="Comfortaa"):
    comps = [{"type": "Text", "fields": {"text": t, "font": font, "fontSize": size, "alignment": 4, "color": colour,
                                         "raycastTarget": False}}]
    if key:
        comps.append({"type": "LanguageLabel", "fields": {"key": key}})
    return comps


def label(name, t, size, rsize, pos, colour=BROWN, key=None):
    return obj(name, [rect(rsize, pos)] + text(t, size, colour, key))


def icon(name, sprite, size, pos=(0, 4), active=None):
    return obj(name, [rect((size, size), pos), image(sprite, aspect=True)], active=active)


def kview(show="PopShow", hide=None):
    f = {"UseShowBehavior": True, "ShowBehavior": {"uIAnimationData": ANIM + show}}
    if hide:
        f["UseHideBehavior"] = True
        f["HideBehavior"] = {"uIAnimationData": ANIM + hide}
    return {"type": "KTUIView", "fields": f}


def kbutton():
    return [{"type": "Button"},
            {"type": "KTUIButton", "fields": {"UseOnPointerClick": True, "OnPointerClick_KTUIButtonBehavior": {
                "ButtonAnimationType": 0, "uiAnimationData": ANIM + "ButtonPunch"}}}]


def wide_button(name, sprite, size, pos, children, view=True, active=None):
    comps = [rect(size, pos), image(sprite, raycast=True), {"type": "NineSliceArt"}] + kbutton()
    if view:
        comps.append(kview())
    return obj(name, comps, children, active=active)


def round_button(name, sprite, size, pos, children):
    return obj(name, [rect(size, pos), image(sprite, raycast=True)] + kbutton(), children)


def close_button(pos):
    return obj("BtnClose", [rect((130, 136), pos), image("UI/RoundButtonOrange", raycast=True)] + kbutton() + [kview()],
               [icon("Icon", "UI/Icons/Close", 70)], active=False)


def ribbon(t, key, y, width=560):
    return obj("Ribbon", [rect((width, 150), (0, y)), image("UI/ButtonOrange"), {"type": "NineSliceArt"}],
               [label("Text", t, 64, (width - 80, 120), (0, 4), WHITE, key)])


def panel(size, y, children):
    return obj("Panel", [rect(size, (0, y)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"},
                         kview("PanelShow", "PanelHide")], children, active=False)


def dim():
    return obj("Dim", [rect(None, stretch=True), image(colour="#1E140A99", raycast=True)])


def lock():
    return obj("Lock", [rect(None, stretch=True), image(colour="#00000000", raycast=True)], active=False)


def root(name, comp_type, fields, children):
    return {"name": name, "active": False,
            "components": [rect(None, stretch=True), {"type": comp_type, "fields": fields}],
            "children": children}


def ref(path):
    return {"ref": path}


# ---------------------------------------------------------------- level list

def level_item():
    stars = [obj("Star" + str(i + 1), [rect((50, 50), (-54 + 54 * i, -48)), image("UI/Icons/StarEmpty64", aspect=True)])
             for i in range(3)]
    view = obj("itemLevelView", [rect((CELL_W, CELL_H - 10), (0, 5)), image("UI/ButtonBlue", raycast=True),
                                 {"type": "NineSliceArt"}] + kbutton() + [
        {"type": "ItemLevel", "fields": {
            "txtLevel": ref("itemLevelView/Level"), "iconLock": ref("itemLevelView/Lock"),
            "listStars": [ref("itemLevelView/Star" + str(i + 1)) for i in range(3)],
            "spriteStar_On": "UI/Icons/Star64", "spriteStar_Off": "UI/Icons/StarEmpty64",
            "btnLevel": ref("itemLevelView")}}],
        [label("Level", "1", 60, (CELL_W - 20, 80), (0, 26), WHITE)] + stars +
        [icon("Lock", "UI/Icons/Lock", 96, (0, 8), active=False)])
    return {"name": "LevelItem", "components": [rect((CELL_W, CELL_H))], "children": [view]}


def level_popup():
    grid = obj("Grid", [rect((GRID_W, GRID_H), (0, -90)), image(colour="#F3E2C2FF", raycast=True), {"type": "RectMask2D"},
                        {"type": "ScrollRect", "fields": {"content": ref("Panel/Grid/Content"), "horizontal": False,
                                                          "movementType": 2}},
                        {"type": "BasicGridAdapter", "fields": {
                            "cellTemplate": "Prefab/Popup/LevelItem", "columns": 4, "cellSize": [CELL_W, CELL_H],
                            "spacing": list(GRID_SPACING), "padding": list(GRID_PADDING), "marginRows": 1}}],
               [obj("Content", [{"type": "RectTransform"}])])
    p = panel((960, 1560), 0, [
        ribbon("Levels", "Levels", 740),
        obj("Stars", [rect((420, 90), (0, 590))], [
            icon("Icon", "UI/Icons/Star64", 72, (-150, 0)),
            label("Text", "0/3000", 56, (300, 90), (40, 0))]),
        grid,
        close_button((425, 730)),
    ])
    fields = {"btnClose": ref("Panel/BtnClose"), "popup": ref("Panel"), "lockGroup": ref("Lock"),
              "txtCounStar": ref("Panel/Stars/Text")}
    return root("LevelPopup", "LevelPopup", fields, [dim(), p, lock()])


# ---------------------------------------------------------------- settings and rate

def switch(name, sprite, x, key, t):
    return [round_button(name, "UI/RoundButtonBlue", (190, 200), (x, 60), [icon("Icon", sprite, 128, (0, 4))]),
            label(name + "Label", t, 44, (280, 60), (x, -75), BROWN, key)]


def setting_popup():
    p = panel((860, 820), 40, [
        ribbon("Settings", "STR_POPUP_SETTINGS", 380),
        *switch("BtnSound", "UI/Icons/SoundOn", -170, "STR_POPUP_SOUND", "Sound"),
        *switch("BtnMusic", "UI/Icons/MusicOn", 170, "STR_POPUP_MUSIC", "Music"),
        wide_button("BtnRate", "UI/ButtonGreen", (480, 150), (0, -230), [
            icon("Icon", "UI/Icons/Star", 96, (-150, 4)),
            label("Text", "Rate", 60, (300, 120), (40, 4), WHITE, "STR_POPUP_RATE")], view=False),
        close_button((385, 370)),
    ])
    fields = {"popup": ref("Panel"), "btnClose": ref("Panel/BtnClose"), "btnRate": ref("Panel/BtnRate"),
              "btnSound": ref("Panel/BtnSound"), "icon_Sound": ref("Panel/BtnSound/Icon"),
              "sprite_SoundOn": "UI/Icons/SoundOn", "sprite_SoundOff": "UI/Icons/SoundOff",
              "btnMusic": ref("Panel/BtnMusic"), "icon_Music": ref("Panel/BtnMusic/Icon"),
              "sprite_MusicOn": "UI/Icons/MusicOn", "sprite_MusicOff": "UI/Icons/MusicOff",
              "lockGroup": ref("Lock")}
    return root("SettingPopup", "SettingPopup", fields, [dim(), p, lock()])


def rate_popup():
    stars = [icon("Star" + str(i + 1), "UI/Icons/Star", 96, (-220 + 110 * i, 40)) for i in range(5)]
    p = panel((860, 880), 40, [
        ribbon("Rate Us", "STR_POPUP_RATE_TITLE", 410),
        icon("Heart", "UI/Icons/Heart", 170, (0, 220)),
        *stars,
        label("Info", "Enjoying the game? Give us five stars!", 42, (740, 120), (0, -90), BROWN, "STR_POPUP_RATE_INFO"),
        wide_button("BtnLike", "UI/ButtonGreen", (480, 150), (0, -270), [
            label("Text", "Rate", 60, (400, 120), (0, 4), WHITE, "STR_POPUP_RATE")], active=False),
        close_button((385, 400)),
    ])
    fields = {"rateLinkAndorid": RATE_LINK, "rateLinkIOS": "", "popup": ref("Panel"), "btnClose": ref("Panel/BtnClose"),
              "btnLike": ref("Panel/BtnLike"), "lockGroup": ref("Lock")}
    return root("RatePopup", "RatePopup", fields, [dim(), p, lock()])


def write(rel, data):
    path = os.path.join(OUT, rel + ".prefab")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    write("LevelItem", level_item())
    write("LevelPopup", level_popup())
    write("SettingPopup", setting_popup())
    write("RatePopup", rate_popup())


if __name__ == "__main__":
    main()
