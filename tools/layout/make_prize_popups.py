#!/usr/bin/python3
"""Writes the templates of the tile game's prize popups under
resources/Resources/Prefab/Popup/: RewardPopup, ChestPopup, BuyItemPopup,
FreeItemPopup, SpinPopup, PiggyBankPopup, and the line views
RewardItem/<Kind> and SpinItem/<Kind>. Sizes are canvas units at the
reference resolution 1080 x 1920; the look follows the win, lose and pause
popups (cream panel, orange title ribbon, kit buttons). The spin wheel's
prizes and weights are set here (see docs/art.md, "Prize popups").

Usage: tools/layout/make_prize_popups.py   (same input, same files)
"""

import json
import math
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
OUT = os.path.join(ROOT, "resources/Resources/Prefab/Popup")

BROWN = "#5A3A1EFF"
WHITE = "#FFFFFFFF"
ANIM = "Prefab/Popup/Anim/"

KINDS = [("Coin", 0, "UI/Icons/Coin"), ("Undo", 1, "UI/Icons/Undo"), ("Suggest", 2, "UI/Icons/Hint"),
         ("Shuffle", 3, "UI/Icons/Shuffle")]

# The wheel: eight prizes (kind, count) and the weights of the eight
# positions (weight i belongs to sector (i + 1) mod 8).
SPIN_PRIZES = [(0, 50), (0, 100), (1, 1), (2, 1), (3, 1), (0, 200), (1, 2), (0, 500)]
SPIN_WEIGHTS = [20, 20, 15, 15, 12, 10, 5, 3]
WHEEL_Y = 150
WHEEL_SIZE = 640
ITEM_RADIUS = 208


def rect(size, pos=(0, 0), anchor=(0.5, 0.5), stretch=False):
    if stretch:
        return {"type": "RectTransform",
                "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0], "anchoredPosition": [0, 0]}}
    return {"type": "RectTransform", "fields": {"anchorMin": list(anchor), "anchorMax": list(anchor),
                                                 "sizeDelta": list(size), "anchoredPosition": list(pos)}}


def obj(name, comps, children=(), active=None, rotation=None):
    o = {"name": name, "components": comps}
    if active is not None:
        o["active"] = active
    if rotation is not None:
        o["rotation"] = [0, 0, rotation]
    if children:
        o["children"] = list(children)
    return o


def image(sprite=None, colour=None, raycast=False, aspect=False, **extra):
    f = {}
    if sprite:
        f["sprite"] = sprite
    if colour:
        f["color"] = colour
    f["raycastTarget"] = raycast
    if aspect:
        f["preserveAspect"] = True
    f.update(extra)
    return {"type": "Image", "fields": f}


def text(t, size, colour=BROWN, key=None, font="Comfortaa"):
    comps = [{"type": "Text", "fields": {"text": t, "font": font, "fontSize": size, "alignment": 4, "color": colour,
                                         "raycastTarget": False}}]
    if key:
        comps.append({"type": "LanguageLabel", "fields": {"key": key}})
    return comps


def label(name, t, size, rsize, pos, colour=BROWN, key=None):
    return obj(name, [rect(rsize, pos)] + text(t, size, colour, key))


def icon(name, sprite, size, pos=(0, 4)):
    return obj(name, [rect((size, size), pos), image(sprite, aspect=True)])


def kview(show="PopShow", hide=None):
    f = {"UseShowBehavior": True, "ShowBehavior": {"uIAnimationData": ANIM + show}}
    if hide:
        f["UseHideBehavior"] = True
        f["HideBehavior"] = {"uIAnimationData": ANIM + hide}
    return {"type": "KTUIView", "fields": f}


def kbutton(disabled="UI/ButtonGrey"):
    # Switched off, a kit button shows the grey art of its shape.
    return [{"type": "Button"},
            {"type": "KTUIButton", "fields": {"UseOnPointerClick": True, "OnPointerClick_KTUIButtonBehavior": {
                "ButtonAnimationType": 0, "uiAnimationData": ANIM + "ButtonPunch"}, "disabledSprite": disabled}}]


def wide_button(name, sprite, size, pos, children, active=False):
    return obj(name, [rect(size, pos), image(sprite, raycast=True), {"type": "NineSliceArt"}] + kbutton() + [kview()],
               children, active=active)


def close_button(pos):
    return obj("BtnClose", [rect((130, 136), pos), image("UI/RoundButtonOrange", raycast=True)] + kbutton("UI/RoundButtonGrey") +
               [kview()],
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
            "components": [rect(None, stretch=True),
                           # Drawn on the top layer, over everything of the scene
                           # beneath it (the tutorial's hand and the bar included).
                           {"type": "Canvas", "fields": {"overrideSorting": True, "sortingLayerName": "Popup",
                                                         "sortingOrder": 0}},
                           {"type": comp_type, "fields": fields}],
            "children": children}


def templates(prefix, folder):
    return {prefix + "_" + k + "_Prefab": "Prefab/Popup/" + folder + "/" + k for k, _, _ in KINDS}


def ref(path):
    return {"ref": path}


# ---------------------------------------------------------------- line views

def reward_item(kind, sprite):
    view = obj("View", [rect(None, stretch=True), kview()],
               [obj("Glow", [rect((190, 190), (0, 30)), image("UI/Icons/Coin64", colour="#FFFFFF00")]),
                icon("Icon", sprite, 150, (0, 30)),
                label("Count", "+0", 60, (220, 80), (0, -85))])
    return {"name": "RewardItem_" + kind, "components": [
        rect((220, 240)),
        {"type": "RewardItem", "fields": {"txtCountItem": ref("View/Count"), "view": ref("View"),
                                          "configItemShopData": {"shopItemType": dict((k, v) for k, v, _ in KINDS)[kind],
                                                                 "countItem": 0, "price": 0}}}],
        "children": [view]}


def spin_item(kind, sprite):
    return {"name": "SpinItem_" + kind, "components": [
        rect((150, 170)), {"type": "SpinItem", "fields": {"txtCountItem": ref("Count")}}],
        "children": [icon("Icon", sprite, 96, (0, 26)), label("Count", "+0", 44, (170, 60), (0, -52))]}


# ---------------------------------------------------------------- popups

def reward_popup():
    p = panel((860, 1000), 40, [
        ribbon("Reward!", "STR_POPUP_REWARD", 460),
        obj("Light", [rect((620, 620), (0, 130)), image("UI/Meta/Light")]),
        obj("Content", [rect((760, 260), (0, 130))]),
        wide_button("BtnWatchAds", "UI/ButtonBlue", (480, 150), (0, -170), [
            icon("Icon", "UI/Icons/Video", 90, (-150, 4)),
            label("Text", "x2", 64, (260, 120), (50, 4), WHITE)]),
        wide_button("BtnCollect", "UI/ButtonGreen", (480, 150), (0, -340), [
            label("Text", "Collect", 60, (420, 120), (0, 4), WHITE, "STR_POPUP_COLLECT")]),
    ])
    fields = {"btnClose": ref("Panel/BtnCollect"), "popup": ref("Panel"), "lockGroup": ref("Lock"),
              "objLight": ref("Panel/Light"), "txtCollect": ref("Panel/BtnCollect/Text"),
              "contentReward": ref("Panel/Content"), "btnWatchAds": ref("Panel/BtnWatchAds")}
    fields.update(templates("rewardItem", "RewardItem"))
    return root("RewardPopup", "RewardPopup", fields, [dim(), p, lock()])


def chest_popup():
    p = panel((860, 1040), 40, [
        ribbon("Star Chest", "STR_POPUP_CHEST", 480),
        obj("Light", [rect((560, 560), (0, 240)), image("UI/Meta/Light")]),
        obj("Chest", [rect((260, 260), (0, 240)), image("UI/Icons/Chest", aspect=True)]),
        obj("Content", [rect((760, 260), (0, -60))]),
        wide_button("BtnWatchAds", "UI/ButtonGreen", (520, 150), (0, -330), [
            icon("Icon", "UI/Icons/Video", 90, (-170, 4)),
            label("Text", "Open", 60, (320, 120), (50, 4), WHITE, "STR_POPUP_OPEN")]),
        close_button((385, 470)),
    ])
    fx = [obj("Fx" + str(i + 1), [rect((s, s), pos), image("UI/Meta/Sparkle")], active=False)
          for i, (s, pos) in enumerate([(110, (-300, 420)), (90, (310, 380)), (120, (250, 60))])]
    chest2 = obj("Chest2", [rect((300, 300), (390, -173)), image("UI/Icons/Chest", aspect=True)], active=False)
    fields = {"btnClose": ref("Panel/BtnClose"), "popup": ref("Panel"), "lockGroup": ref("Lock"),
              "btnWatchAds": ref("Panel/BtnWatchAds"), "objLight": ref("Panel/Light"), "objChest": ref("Panel/Chest"),
              "objChest2": ref("Chest2"), "contentReward": ref("Panel/Content"),
              "fx1": ref("Fx1"), "fx2": ref("Fx2"), "fx3": ref("Fx3")}
    fields.update(templates("rewardItem", "RewardItem"))
    return root("ChestPopup", "ChestPopup", fields, [dim(), p, chest2] + fx + [lock()])


def help_popup(name, second):
    p = panel((800, 860), 40, [
        ribbon("More Helps", "STR_POPUP_MORE_HELPS", 360, 600),
        obj("Frame", [rect((300, 300), (0, 110)), image("UI/Panel"), {"type": "NineSliceArt"}], [
            icon("Icon", "UI/Icons/Undo", 190, (0, 14)),
            obj("Badge", [rect((110, 116), (110, -100)), image("UI/RoundButtonGreen")], [
                label("Count", "1", 56, (100, 80), (0, 4), WHITE)])]),
        second,
        close_button((355, 350)),
    ])
    fields = {"btnClose": ref("Panel/BtnClose"), "popup": ref("Panel"), "lockGroup": ref("Lock"),
              "btnWatchAds": ref("Panel/" + second["name"]), "icon": ref("Panel/Frame/Icon"),
              "txtCount": ref("Panel/Frame/Badge/Count"), "sprite_Undo": "UI/Icons/Undo",
              "sprite_Suggest": "UI/Icons/Hint", "sprite_Shuffle": "UI/Icons/Shuffle"}
    return root(name, name, fields, [dim(), p, lock()])


def buy_item_popup():
    return help_popup("BuyItemPopup", wide_button("BtnBuy", "UI/ButtonOrange", (480, 150), (0, -240), [
        icon("Icon", "UI/Icons/Coin", 90, (-110, 4)),
        label("Text", "100", 64, (200, 120), (60, 4), WHITE)]))


def free_item_popup():
    return help_popup("FreeItemPopup", wide_button("BtnWatchAds", "UI/ButtonGreen", (480, 150), (0, -240), [
        icon("Icon", "UI/Icons/Video", 90, (-130, 4)),
        label("Text", "Free", 60, (260, 120), (50, 4), WHITE, "STR_POPUP_FREE")]))


def spin_popup():
    positions = []
    for k in range(8):
        a = math.radians(45 * k)
        # Position k sits 45 x k degrees clockwise from the top, facing out,
        # so turning the wheel by +45 x k brings it under the pointer.
        positions.append(obj("Pos" + str(k), [rect((150, 170), (round(ITEM_RADIUS * math.sin(a), 2),
                                                                 round(ITEM_RADIUS * math.cos(a), 2))), kview()],
                             active=False, rotation=(180 - 45 * k) % 360 - 180))
    wheel = obj("Wheel", [rect((WHEEL_SIZE, WHEEL_SIZE), (0, WHEEL_Y)), image("UI/Meta/Wheel")], positions)
    p = panel((920, 1180), 20, [
        ribbon("Lucky Spin", "STR_POPUP_SPIN", 540, 600),
        wheel,
        obj("Hub", [rect((136, 136), (0, WHEEL_Y)), image("UI/Meta/WheelHub")]),
        obj("Pointer", [rect((110, 138), (0, WHEEL_Y + WHEEL_SIZE / 2 - 40)), image("UI/Meta/WheelPointer")]),
        wide_button("BtnWatchAds", "UI/ButtonGreen", (390, 150), (-205, -300), [
            icon("Icon", "UI/Icons/Video", 84, (-110, 4)),
            label("Text", "Free", 56, (230, 120), (50, 4), WHITE, "STR_POPUP_FREE")]),
        wide_button("BtnCoin", "UI/ButtonOrange", (390, 150), (205, -300), [
            icon("Icon", "UI/Icons/Coin", 84, (-100, 4)),
            label("Text", "150", 60, (200, 120), (55, 4), WHITE)]),
        label("Info", "One free spin every day", 40, (820, 70), (0, -440), BROWN, "STR_POPUP_SPIN_INFO"),
        close_button((435, 530)),
    ])
    fields = {"btnClose": ref("Panel/BtnClose"), "popup": ref("Panel"), "lockGroup": ref("Lock"),
              "btnWatchAds": ref("Panel/BtnWatchAds"), "btnCoin": ref("Panel/BtnCoin"), "spinObj": ref("Panel/Wheel"),
              "listDatas": [{"shopItemType": k, "countItem": n, "price": 0} for k, n in SPIN_PRIZES],
              "listPercents": SPIN_WEIGHTS,
              "listItemsPos": [ref("Panel/Wheel/Pos" + str(k)) for k in range(8)]}
    fields.update(templates("spinItem", "SpinItem"))
    return root("SpinPopup", "SpinPopup", fields, [dim(), p, lock()])


def piggy_bank_popup():
    bar_w = 640
    p = panel((860, 1000), 40, [
        ribbon("Piggy Bank", "STR_POPUP_PIGGY_BANK", 460),
        icon("Pig", "UI/Icons/PiggyBank", 230, (0, 250)),
        label("Info", "Each match puts 5 coins in the bank", 40, (790, 110), (0, 80), BROWN,
              "STR_POPUP_PIGGY_INFO"),
        obj("Amount", [rect((400, 90), (0, -20))], [
            icon("Coin", "UI/Icons/Coin64", 64, (-110, 0)),
            label("Text", "0", 60, (260, 90), (40, 0))]),
        obj("Bar", [rect((bar_w, 56), (0, -110)), image("UI/BarBg"), {"type": "NineSliceArt"}], [
            obj("Fill", [rect((bar_w - 8, 48), (0, 0)),
                         image("UI/BarFill", type=3, fillMethod=0, fillOrigin=0, fillAmount=0)])]),
        label("Min", "1000", 36, (200, 50), (0, -170)),
        label("Max", "2000", 36, (200, 50), (bar_w / 2 - 60, -170)),
        wide_button("BtnBuy", "UI/ButtonOrange", (480, 150), (0, -330), [
            label("Text", "Buy", 60, (300, 120), (0, 4), WHITE, "STR_POPUP_BUY"),
            label("Price", "", 40, (160, 60), (160, 4), WHITE)]),
        close_button((385, 470)),
    ])
    fields = {"btnClose": ref("Panel/BtnClose"), "popup": ref("Panel"), "lockGroup": ref("Lock"),
              "btnBuy": ref("Panel/BtnBuy"), "txtMinBankCoin": ref("Panel/Min"), "txtMaxBankCoin": ref("Panel/Max"),
              "txtCurrBankCoin": ref("Panel/Amount/Text"), "txtPrice": ref("Panel/BtnBuy/Price"),
              "imgBankCoinProgress": ref("Panel/Bar/Fill")}
    return root("PiggyBankPopup", "PiggyBankPopup", fields, [dim(), p, lock()])


def write(rel, data):
    path = os.path.join(OUT, rel + ".prefab")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    for kind, _, sprite in KINDS:
        write("RewardItem/" + kind, reward_item(kind, sprite))
        write("SpinItem/" + kind, spin_item(kind, sprite))
    write("RewardPopup", reward_popup())
    write("ChestPopup", chest_popup())
    write("BuyItemPopup", buy_item_popup())
    write("FreeItemPopup", free_item_popup())
    write("SpinPopup", spin_popup())
    write("PiggyBankPopup", piggy_bank_popup())


if __name__ == "__main__":
    main()
