#!/usr/bin/python3
"""Writes the templates of the menu's popups under resources/Resources/Prefab/Popup/:
LevelPopup with its grid cell LevelItem, SettingPopup, RatePopup, the shop ShopPopup2,
the older shop ShopPopup and the starter pack StartPackPopup. Sizes are canvas units at
the reference resolution 1080 x 1920; the look follows the pause popup (cream panel,
orange title ribbon, kit buttons). The full rating link, every shop entry (pack by
store product name, counts, coin prices, price texts) and the load-more set are set
here (see docs/art.md, "Menu popups").

Usage: tools/layout/make_menu_popups.py   (same input, same files)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The popup parts shared with the prize popups (cream panel, ribbon, kit buttons).
from make_prize_popups import (BROWN, WHITE, close_button, dim, image, kbutton, kview, label, lock, obj,  # noqa: E402
                               panel, rect, ref, ribbon, write)
from make_prize_popups import root as popup_root  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
OUT = os.path.join(ROOT, "resources/Resources/Prefab/Popup")

RATE_LINK = "market://details?id=com.vantor.tilematch"

# The level grid: four columns of cells in a scrolling view.
GRID_W, GRID_H = 840, 860
CELL_W, CELL_H = 180, 200
GRID_SPACING = (20, 24)
GRID_PADDING = (30, 16)


# A popup's root. The menu's popups keep the sorting of the canvas they are
# placed in (the play scene puts its shop and rate popups in a holder on the
# top layer), so they carry no canvas of their own.
def root(name, comp_type, fields, children):
    r = popup_root(name, comp_type, fields, children)
    r["components"] = [c for c in r["components"] if c["type"] != "Canvas"]
    return r


# An icon, optionally inactive at first; a wide kit button with or without
# its own show animation.
def icon(name, sprite, size, pos=(0, 4), active=None):
    return obj(name, [rect((size, size), pos), image(sprite, aspect=True)], active=active)


def wide_button(name, sprite, size, pos, children, view=True, active=None):
    comps = [rect(size, pos), image(sprite, raycast=True), {"type": "NineSliceArt"}] + kbutton()
    if view:
        comps.append(kview())
    return obj(name, comps, children, active=active)


def round_button(name, sprite, size, pos, children):
    return obj(name, [rect(size, pos), image(sprite, raycast=True)] + kbutton(), children)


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
    grid = obj("Grid", [rect((GRID_W, GRID_H), (0, -110)), image(colour="#F3E2C2FF", raycast=True), {"type": "RectMask2D"},
                        {"type": "ScrollRect", "fields": {"content": ref("Panel/Grid/Content"), "horizontal": False,
                                                          "movementType": 2}},
                        {"type": "BasicGridAdapter", "fields": {
                            "cellTemplate": "Prefab/Popup/LevelItem", "columns": 4, "cellSize": [CELL_W, CELL_H],
                            "spacing": list(GRID_SPACING), "padding": list(GRID_PADDING), "marginRows": 1}}],
               [obj("Content", [{"type": "RectTransform"}])])
    p = panel((960, 1200), 0, [
        ribbon("Levels", "Levels", 560),
        obj("Stars", [rect((420, 90), (0, 415))], [
            icon("Icon", "UI/Icons/Star64", 72, (-150, 0)),
            label("Text", "0/3000", 56, (300, 90), (40, 0))]),
        grid,
        close_button((425, 550)),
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


# ---------------------------------------------------------------- shop

COIN, UNDO, SUGGEST, SHUFFLE = 0, 1, 2, 3
KIND_ICON = {COIN: "UI/Icons/Coin", UNDO: "UI/Icons/Undo", SUGGEST: "UI/Icons/Hint", SHUFFLE: "UI/Icons/Shuffle"}
KIND_FLAG = {COIN: "Coin", UNDO: "Undo", SUGGEST: "Suggest", SHUFFLE: "Shuffle"}

# Store packs: product name -> (lines (kind, count), price text). No store
# answers prices here, so these texts are what the buttons show.
PACKS = {
    "removead": ([], "$2.99"),
    "removead_and_combo10": ([(COIN, 1000), (UNDO, 10), (SUGGEST, 10), (SHUFFLE, 10)], "$7.99"),
    "coin_150": ([(COIN, 150)], "$0.99"),
    "coin_500": ([(COIN, 500)], "$2.99"),
    "coin_1000": ([(COIN, 1000)], "$4.99"),
    "combo_10": ([(UNDO, 10), (SUGGEST, 10), (SHUFFLE, 10)], "$3.99"),
    "mega_bundle": ([(COIN, 5000), (UNDO, 20), (SUGGEST, 20), (SHUFFLE, 20)], "$9.99"),
    "glimbrook_starter_pack": ([(COIN, 500), (UNDO, 5), (SUGGEST, 5), (SHUFFLE, 5)], "$1.99"),
}
# Store product names and their numbers in the scene data (ConfigTile's IAP_ID).
IAP_ID = {"glimbrook_starter_pack": 0, "piggy_bank": 1, "removead": 2, "removead_and_combo10": 3, "combo_10": 4,
          "undo_10": 5, "suggest_10": 6, "shuffle_10": 7, "coin_1000": 8, "special_offer": 9, "mega_bundle": 10,
          "master_bundle": 11, "coin_150": 12, "coin_500": 13, "tile_special_offer": 14}
FREE_COINS = 50          # once a day
VIDEO_COINS = 40         # per video, ten videos a day
HELP_BUNDLE = (3, 300)   # helps per bundle, coin price
ROW_W = 820
LIST_W, LIST_H = 880, 990


def line(kind, count, price=0):
    return {"shopItemType": kind, "countItem": count, "price": price}


def pack_data(name):
    return {"idPack": IAP_ID[name], "configItemShopDatas": [line(k, n) for k, n in PACKS[name][0]]}


def row_box(name, h, top, comps, children, active=None):
    return obj(name, [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                            "sizeDelta": [ROW_W, h], "anchoredPosition": [0, -(top + h / 2)]}},
                      image("UI/Panel"), {"type": "NineSliceArt"}] + comps, children, active=active)


def price_button(sprite, price, children=None, key=None):
    kids = children if children is not None else [label("Price", price, 52, (220, 110), (0, 4), WHITE, key)]
    return wide_button("BtnBuy", sprite, (250, 130), (255, 8), kids, view=False)


def counts_row(kinds, y):
    """Small icon and "x0" text per kind, left of the buy button; the texts by kind flag."""
    out, refs = [], {}
    step = 126
    x0 = -130 - step * (len(kinds) - 1) / 2
    for i, (kind, _) in enumerate(kinds):
        x = x0 + step * i
        out.append(icon(KIND_FLAG[kind] + "Icon", KIND_ICON[kind], 40, (x - 44, y)))
        out.append(label(KIND_FLAG[kind] + "Count", "x0", 28, (92, 50), (x + 18, y)))
        refs[kind] = KIND_FLAG[kind] + "Count"
    return out, refs


def iap_row(name, product, top, title=None, title_key=None, big_icon=None, h=None):
    lines, price = PACKS[product]
    kids = []
    fields = {"configPackData": pack_data(product), "btnBuy": ref("@/BtnBuy"), "txtPrice": ref("@/BtnBuy/Price")}
    comp = "ItemShopIAP"
    if lines:
        comp = "ItemShopIAP_Item"
        if title:
            h = h or 220
            kids.append(label("Title", title, 42, (500, 70), (-130, 45), BROWN, title_key))
            cnt, refs = counts_row(lines, -35)
        else:
            h = h or 170
            kids.append(icon("Icon", big_icon or KIND_ICON[lines[0][0]], 110, (-320, 0)))
            cnt, refs = [label(KIND_FLAG[lines[0][0]] + "Count", "x0", 60, (320, 90), (-90, 0))], \
                {lines[0][0]: KIND_FLAG[lines[0][0]] + "Count"}
        kids += cnt
        for kind, path in refs.items():
            fields["HasItem" + KIND_FLAG[kind]] = True
            fields["txtCount_Item" + KIND_FLAG[kind]] = ref("@/" + path)
    else:
        h = h or 170
        kids.append(icon("Icon", "UI/Icons/Video", 100, (-320, 4)))
        kids.append(icon("Cross", "UI/Icons/Close", 56, (-280, -36)))
        kids.append(label("Title", title or "", 50, (420, 90), (-60, 0), BROWN, title_key))
    kids.append(price_button("UI/ButtonOrange", price))
    return row_box(name, h, top, [{"type": comp, "fields": fields}], kids), h


def help_row(name, kind, top):
    count, price = HELP_BUNDLE
    kids = [icon("Icon", KIND_ICON[kind], 110, (-320, 0)),
            label("Count", "x0", 60, (300, 90), (-110, 0)),
            price_button("UI/ButtonOrange", "", [icon("Coin", "UI/Icons/Coin64", 60, (-70, 4)),
                                                 label("Price", "0", 50, (150, 100), (35, 4), WHITE)])]
    fields = {"itemShopData": line(kind, count, price), "txtCounItem": ref("@/Count"), "txtPrice": ref("@/BtnBuy/Price"),
              "btnBuy": ref("@/BtnBuy")}
    return row_box(name, 170, top, [{"type": "ItemShop", "fields": fields}], kids), 170


def free_coin_row(top):
    kids = [icon("Icon", "UI/Icons/Gift", 110, (-320, 0)),
            label("Title", "Daily Gift", 40, (390, 60), (-75, 30), BROWN, "STR_SHOP_DAILY_GIFT"),
            icon("Coin", "UI/Icons/Coin64", 52, (-190, -30)),
            label("Count", "0", 44, (200, 60), (-90, -30)),
            price_button("UI/ButtonGreen", "Free", key="STR_SHOP_FREE")]
    fields = {"itemShopData": line(COIN, FREE_COINS), "txtCounItem": ref("@/Count"), "btnBuy": ref("@/BtnBuy")}
    return row_box("FreeCoin", 170, top, [{"type": "ItemShop_FreeCoin", "fields": fields}], kids), 170


def video_coin_row(top):
    kids = [icon("Icon", "UI/Icons/Video", 110, (-320, 0)),
            label("Title", "Watch a Video", 40, (390, 60), (-75, 30), BROWN, "STR_SHOP_VIDEO"),
            icon("Coin", "UI/Icons/Coin64", 52, (-190, -30)),
            label("Count", "x0", 44, (200, 60), (-90, -30)),
            price_button("UI/ButtonGreen", "", [icon("Video", "UI/Icons/Video", 70, (-60, 4)),
                                                label("Left", "10", 50, (120, 100), (45, 4), WHITE)]),
            obj("Lock", [rect(None, stretch=True), image(colour="#00000000", raycast=True)], active=False)]
    fields = {"itemShopData": line(COIN, VIDEO_COINS), "txtCounItem": ref("@/Count"),
              "txtCountVideo": ref("@/BtnBuy/Left"), "btnBuy": ref("@/BtnBuy"), "lockGroup": ref("@/Lock")}
    return row_box("VideoCoin", 170, top, [{"type": "ItemShop_VideoCoin", "fields": fields}], kids), 170


def place(rows, base):
    """Resolves "@/" in a row's refs to the row's path under `base`."""
    def fix(o, path):
        if isinstance(o, dict):
            if set(o) == {"ref"} and o["ref"].startswith("@/"):
                return {"ref": path + "/" + o["ref"][2:]}
            return {k: fix(v, path) for k, v in o.items()}
        if isinstance(o, list):
            return [fix(v, path) for v in o]
        return o
    return [fix(r, base + "/" + r["name"]) for r in rows]


def stack(makers, top=20, gap=18):
    rows = []
    for make in makers:
        r, h = make(top)
        rows.append(r)
        top += h + gap
    return rows, top


def shop_popup2():
    content = "Panel/Scroll/Content"
    first, top = stack([
        lambda t: iap_row("RemoveAd", "removead", t, "Remove Ads", "STR_POPUP_REMOVE_ADS"),
        lambda t: iap_row("RemoveAdCombo", "removead_and_combo10", t, "No Ads Bundle", "STR_SHOP_REMOVEAD_BUNDLE"),
        free_coin_row,
        video_coin_row,
        lambda t: iap_row("Coin150", "coin_150", t),
        lambda t: iap_row("Coin500", "coin_500", t),
        lambda t: iap_row("Coin1000", "coin_1000", t),
    ])
    more = obj("LoadMore", [{"type": "RectTransform", "fields": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1],
                                                                "sizeDelta": [460, 140], "anchoredPosition": [0, -(top + 70)]}},
                            image("UI/ButtonBlue", raycast=True), {"type": "NineSliceArt"}] + kbutton(),
               [label("Text", "More", 56, (400, 110), (0, 4), WHITE, "STR_SHOP_MORE")])
    later, _ = stack([
        lambda t: help_row("Undo3", UNDO, t),
        lambda t: help_row("Hint3", SUGGEST, t),
        lambda t: help_row("Shuffle3", SHUFFLE, t),
        lambda t: iap_row("Combo10", "combo_10", t, "Help Bundle", "STR_SHOP_HELPS"),
        lambda t: iap_row("Mega", "mega_bundle", t, "Mega Bundle", "STR_SHOP_MEGA"),
    ], top)
    first, later = place(first, content), place(later, content)
    for r in later:
        r["active"] = False
    scroll = obj("Scroll", [rect((LIST_W, LIST_H), (0, -55)), image(colour="#F3E2C2FF", raycast=True),
                            {"type": "RectMask2D"},
                            {"type": "ScrollRect", "fields": {"content": ref(content), "horizontal": False,
                                                              "movementType": 2}}],
                 [obj("Content", [{"type": "RectTransform", "fields": {
                     "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 2000],
                     "anchoredPosition": [0, 0]}}], first + [more] + later)])
    p = panel((960, 1200), 0, [ribbon("Shop", "STR_SHOP_TITLE", 560), scroll, close_button((425, 550))])
    iaps = [r["name"] for r in first + later if r["components"][-1]["type"].startswith("ItemShopIAP")]
    fields = {"popup": ref("Panel"), "btnClose": ref("Panel/BtnClose"), "btnLoadMores": ref(content + "/LoadMore"),
              "lockGroup": ref("Lock"), "scrollView": ref("Panel/Scroll"), "loadMoreObj": ref(content + "/LoadMore"),
              "listLoadMore_ItemShops": [ref(content + "/" + r["name"]) for r in later],
              "iapRemoveAd": ref(content + "/RemoveAd"),
              "listItemShopIAPs": [ref(content + "/" + n) for n in iaps]}
    return root("ShopPopup2", "ShopPopup2", fields, [dim(), p, lock()])


def tab_button(name, t, key, x):
    return wide_button(name, "UI/ButtonBlue", (300, 130), (x, 420), [label("Text", t, 48, (260, 100), (0, 4), WHITE, key)],
                       active=False)


def shop_popup():
    items, _ = stack([lambda t: help_row("Undo3", UNDO, t), lambda t: help_row("Hint3", SUGGEST, t),
                      lambda t: help_row("Shuffle3", SHUFFLE, t)])
    iaps, _ = stack([lambda t: iap_row("RemoveAd", "removead", t, "Remove Ads", "STR_POPUP_REMOVE_ADS"),
                     lambda t: iap_row("RemoveAdCombo", "removead_and_combo10", t, "No Ads Bundle",
                                       "STR_SHOP_REMOVEAD_BUNDLE"),
                     lambda t: iap_row("Coin500", "coin_500", t)])
    area = {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5],
                                                "sizeDelta": [ROW_W, 640], "anchoredPosition": [0, 20]}}
    # Rows hang from the top of their group.
    item_group = obj("ShopItemGroup", [area, {"type": "ShopItemGroup"}], place(items, "Panel/ShopItemGroup"), active=False)
    iap_group = obj("ShopIAPGroup", [area, {"type": "ShopIAPGroup", "fields": {
        "listItemShopIAPs": [ref("Panel/ShopIAPGroup/" + r["name"]) for r in iaps],
        "itemShopRemoveAd": ref("Panel/ShopIAPGroup/RemoveAd"),
        "itemShopRemoveAd_And_Combo10": ref("Panel/ShopIAPGroup/RemoveAdCombo")}}],
        place(iaps, "Panel/ShopIAPGroup"), active=False)
    coins = obj("CoinGroup", [rect((300, 90), (0, -380)), image("UI/BarBg"), {"type": "NineSliceArt"},
                              {"type": "CoinGroup", "fields": {"txtCoin": ref("Panel/CoinGroup/Text")}}],
                [icon("Icon", "UI/Icons/Coin64", 64, (-100, 0)), label("Text", "0", 48, (180, 80), (30, 0))])
    p = panel((960, 1200), 0, [
        ribbon("Shop", "STR_SHOP_TITLE", 560),
        icon("ImageItem", "UI/Icons/Coin", 90, (-330, 420), active=False),
        icon("ImageIAP", "UI/Icons/Shop", 90, (-330, 420), active=False),
        tab_button("BtnCoin", "Coins", "STR_SHOP_COINS", 0),
        tab_button("BtnStore", "Store", "STR_SHOP_TITLE", 0),
        item_group, iap_group, coins,
        close_button((425, 550)),
    ])
    fields = {"popup": ref("Panel"), "btnClose": ref("Panel/BtnClose"), "btnCoin": ref("Panel/BtnCoin"),
              "btnStore": ref("Panel/BtnStore"), "coinGroup": ref("Panel/CoinGroup"), "lockGroup": ref("Lock"),
              "shopIAPGroup": ref("Panel/ShopIAPGroup"), "shopItemGroup": ref("Panel/ShopItemGroup"),
              "imageItem": ref("Panel/ImageItem"), "imageIAP": ref("Panel/ImageIAP")}
    return root("ShopPopup", "ShopPopup", fields, [dim(), p, lock()])


def start_pack_popup():
    lines, price = PACKS["glimbrook_starter_pack"]
    packs = []
    for i, (kind, count) in enumerate(lines):
        x = -270 + 180 * i
        view = obj("View", [rect((176, 220), (0, 0)), image("UI/Panel"), {"type": "NineSliceArt"}, kview()],
                   [icon("Icon", KIND_ICON[kind], 96, (0, 38)), label("Count", "x" + str(count), 42, (150, 56), (0, -40))])
        packs.append(obj("Line" + str(i + 1), [rect((176, 220), (x, 40)), {"type": "ItemPack", "fields": {
            "txtCountItem": ref("Panel/Line%d/View/Count" % (i + 1)), "itemPackView": ref("Panel/Line%d/View" % (i + 1))}}],
            [view]))
    p = panel((860, 900), 40, [
        ribbon("Starter Pack", "STR_SHOP_STARTER", 420, 600),
        icon("Gift", "UI/Icons/Gift", 150, (0, 250)),
        *packs,
        label("Info", "Remove Ads", 44, (600, 70), (0, -110), BROWN, "STR_POPUP_REMOVE_ADS"),
        wide_button("BtnBuy", "UI/ButtonOrange", (440, 150), (0, -280), [
            label("Price", price, 60, (380, 120), (0, 4), WHITE)], active=False),
        close_button((385, 410)),
    ])
    fields = {"configPackData": pack_data("glimbrook_starter_pack"),
              "listItemPack": [ref("Panel/Line" + str(i + 1)) for i in range(len(lines))],
              "btnClose": ref("Panel/BtnClose"), "btnBuy": ref("Panel/BtnBuy"), "popup": ref("Panel"),
              "txtPrice": ref("Panel/BtnBuy/Price"), "lockGroup": ref("Lock")}
    return root("StartPackPopup", "StartPackPopup", fields, [dim(), p, lock()])


def main():
    write("LevelItem", level_item())
    write("LevelPopup", level_popup())
    write("SettingPopup", setting_popup())
    write("RatePopup", rate_popup())
    write("ShopPopup2", shop_popup2())
    write("ShopPopup", shop_popup())
    write("StartPackPopup", start_pack_popup())


if __name__ == "__main__":
    main()
