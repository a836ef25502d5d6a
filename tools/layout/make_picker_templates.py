#!/usr/bin/python3
"""Writes the templates of the share and rating pickers, the pay grid and the
coin shop under resources/Resources/Prefab/ (Share/UIShare and UIShareCellItem,
Comment/UIComment and UICommentCellItem, Pay/UIPay, PayCell and PayCellItem,
Shop/UIShop and UIShopCellItem), and the shell sample's scene
Samples/Shell/ShellSample. Sizes are canvas units at the reference resolution
1080 x 1920. The three grid pickers share one layout: the sky background, an
orange title ribbon (sized to its title by the view) with a round close
button, and a cream grid panel of rows 384 high, four icons a row. Texts use
the CJK-capable sans.

Usage: tools/layout/make_picker_templates.py   (same input, same files)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_kit_templates import CJK, click, inset, kit_scene, text, write  # noqa: E402
from make_prize_popups import BROWN, WHITE, image, obj, rect, ref  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
TOP_Y, TOP_H = -40, 200   # the title bar: 40 below the top, 200 high
EDGE = 40                 # the panels keep this far from the screen's sides


def top_anchor(height, y):
    return {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                 "sizeDelta": [0, height], "anchoredPosition": [0, y]}}


def background():
    return obj("Bg", [rect((1080, 1920)), image("UI/BgMenu", raycast=True)])


def top_bar(method="OnClickBtnBack"):
    bar = obj("Bar", [rect((400, 130)), image("UI/ButtonOrange", type=1), {"type": "NineSliceArt"}],
              [obj("Title", [rect((1000, 110), (0, 6)), text("", 60, WHITE)])])
    close = obj("BtnBack", [rect((120, 126), (-EDGE, 0), (1, 0.5)), image("UI/RoundButtonOrange", raycast=True, aspect=True),
                            click(".", method)],
                [obj("Icon", [rect((72, 72), (0, 4)), image("UI/Icons/Close", aspect=True)])])
    close["components"][0]["fields"]["pivot"] = [1, 0.5]
    return obj("TopBar", [top_anchor(TOP_H, TOP_Y)], [bar, close])


def frame(top, bottom=60):
    """The cream panel behind a grid or list."""
    return obj("Frame", [inset(EDGE, bottom, EDGE, top), image("UI/PanelCream", raycast=True, type=1),
                         {"type": "NineSliceArt"}])


def table(top, bottom=60):
    # Inside the panel's body, clear of its outline and shadow.
    return obj("Table", [inset(EDGE + 34, bottom + 44, EDGE + 34, top + 30), image(colour="#FFFFFF00", raycast=True),
                         {"type": "RectMask2D"},
                         {"type": "ScrollRect", "fields": {"content": ref("Table/Content"), "horizontal": False}},
                         {"type": "RecyclingTableView"}],
               [obj("Content", [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                                     "pivot": [0.5, 1], "sizeDelta": [0, 0]}}])])


def grid_picker(name, component):
    fields = {"objTopBar": ref("TopBar"), "objTableViewTemplate": ref("Table"), "imageBg": ref("Bg"),
              "imageBar": ref("TopBar/Bar"), "textTitle": ref("TopBar/Bar/Title"), "tableView": ref("Table")}
    return {"name": name, "components": [rect(None, stretch=True), {"type": component, "fields": fields}],
            "children": [background(), top_bar(), frame(-TOP_Y + TOP_H), table(-TOP_Y + TOP_H)]}


def grid_item(name, component):
    title = obj("Title", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                               "sizeDelta": [-8, 96], "anchoredPosition": [0, 6]}},
                          text("", 34, BROWN)])
    content = obj("Content", [rect(None, stretch=True), image(colour="#FFFFFF00", raycast=True), click(".", "OnItemClick")],
                  [obj("Icon", [rect((256, 256)), image()]), title])
    return {"name": name, "components": [rect((242, 384)), {"type": component, "fields": {
        "objContent": ref("Content"), "imageItem": ref("Content/Icon"), "textItem": ref("Content/Title")}}],
        "children": [content]}


def pay_cell():
    return {"name": "PayCell",
            "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                                 "pivot": [0.5, 1], "sizeDelta": [0, 384]}},
                           {"type": "PayCell"}]}


def shop():
    # A blue pill the view sizes to the count (its art has no margin).
    gold = obj("Gold", [rect((300, 128), (0, -300), (0.5, 1)), image("UI/ButtonBlue", type=1), {"type": "NineSliceArt"}],
               [obj("Text", [rect((900, 90), (0, 4)), text("", 48, WHITE)])])
    ad = obj("Ad", [rect((1000, 70), (0, -390), (0.5, 1)), text("", 36, BROWN)])
    fields = {"imageBg": ref("Bg"), "imageBar": ref("TopBar/Bar"), "textTitle": ref("TopBar/Bar/Title"),
              "textAd": ref("Ad"), "tableView": ref("Table"), "imageGoldBg": ref("Gold"), "textGold": ref("Gold/Text")}
    return {"name": "UIShop", "components": [rect(None, stretch=True), {"type": "UIShop", "fields": fields}],
            "children": [background(), top_bar(), gold, ad, frame(440), table(440)]}


def shop_item():
    base = "Content/BtnBuy/"
    buy = obj("BtnBuy", [rect((300, 136), (-40, 0), (1, 0.5)),
                         {"type": "UIButton", "fields": {"type": 1, "isFitImageSize": False, "imageBg": ref(base + "Bg"),
                                                         "textTitle": ref(base + "Title")}}],
              [obj("Bg", [rect(None, stretch=True), image("UI/ButtonOrange", type=1), {"type": "NineSliceArt"},
                          {"type": "UIImage"}]),
               obj("Title", [rect((260, 100), (0, 4)), text("", 44, WHITE), {"type": "UIText"}])])
    buy["components"][0]["fields"]["pivot"] = [1, 0.5]
    title = obj("Title", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                               "offsetMin": [48, 20], "offsetMax": [-360, -20]}},
                          text("", 44, BROWN, align=3)])
    bg = obj("Bg", [rect(None, stretch=True), image(type=1, raycast=False), {"type": "UIImage"}])
    content = obj("Content", [inset(0, 10, 0, 10), image(colour="#FFFFFF00", raycast=True), click(".", "OnItemClick")],
                  [bg, title, buy])
    return {"name": "UIShopCellItem", "components": [rect((1000, 256)), {"type": "UIShopCellItem", "fields": {
        "objContent": ref("Content"), "imageBg": ref("Content/Bg"), "textTitle": ref("Content/Title"),
        "btnBuy": ref("Content/BtnBuy")}}], "children": [content]}


def shell_scene():
    scene = kit_scene()
    root = scene["roots"][0]
    root["name"] = "ShellSample"
    root["components"][0]["type"] = "ShellSampleRoot"
    return scene


def main():
    write("Share/UIShare", grid_picker("UIShare", "UIShare"))
    write("Share/UIShareCellItem", grid_item("UIShareCellItem", "UIShareCellItem"))
    write("Comment/UIComment", grid_picker("UIComment", "UIComment"))
    write("Comment/UICommentCellItem", grid_item("UICommentCellItem", "UICommentCellItem"))
    write("Pay/UIPay", grid_picker("UIPay", "UIPay"))
    write("Pay/PayCell", pay_cell())
    write("Pay/PayCellItem", grid_item("PayCellItem", "PayCellItem"))
    write("Shop/UIShop", shop())
    write("Shop/UIShopCellItem", shop_item())
    path = os.path.join(ROOT, "resources/Resources/Samples/Shell/ShellSample.scene")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(shell_scene(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
