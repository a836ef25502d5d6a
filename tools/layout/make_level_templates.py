#!/usr/bin/python3
"""Writes the templates of the place list and the level grid under
resources/Resources/Prefab/: Place/UIPlaceController with its cell
Place/UIPlaceCellItem, and Guanka/UIGuankaController with its cell
Guanka/UIGuankaCellItem. Each screen is the sky background, a blue top bar
with the title and a round Back button, and below it a scrolling grid 40
units in from the sides. Sizes are canvas units at the reference resolution
1080 x 1920; titles use the CJK-capable sans, level numbers the rounded
display font.

Usage: tools/layout/make_level_templates.py   (same input, same files)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_kit_templates import BLUE, CJK, click, edge, inset, text, write  # noqa: E402
from make_prize_popups import WHITE, image, obj, rect, ref  # noqa: E402

BAR_H = 180
SIDE = 40
ROUND = "Comfortaa Bold"


def bar(title_key):
    title = obj("Title", [rect((700, 120)), text("", 64, WHITE), {"type": "UIText", "fields": {"keyText": title_key}}])
    back = obj("BtnBack", [rect((110, 116), (110, 0), (0, 0.5)), image("UI/RoundButtonOrange", raycast=True),
                           click(".", "OnClickBtnBack")],
               [obj("Text", [rect((90, 90), (0, 6)), text("<", 64, WHITE, ROUND)])])
    return obj("Bar", [edge(BAR_H, True), image(colour=BLUE, raycast=True), {"type": "UIImage"}], [title, back])


def table():
    return obj("Table", [inset(SIDE, 0, SIDE, BAR_H), {"type": "RectMask2D"}, image(colour="#FFFFFF00", raycast=True),
                         {"type": "ScrollRect", "fields": {"content": ref("Table/Content"), "horizontal": False}},
                         {"type": "RecyclingTableView"}],
               [obj("Content", [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                                     "pivot": [0.5, 1], "sizeDelta": [0, 0]}}])])


def screen(name, title_key, extra=None):
    fields = {"btnBack": ref("Bar/BtnBack"), "textTitle": ref("Bar/Title"), "imageBar": ref("Bar"),
              "tableView": ref("Table")}
    fields.update(extra or {})
    return {"name": name,
            "components": [rect(None, stretch=True), image("UI/BgMenu", raycast=True), {"type": name, "fields": fields}],
            "children": [table(), bar(title_key)]}


def content(children):
    """The part of a cell that shows and takes the click; hidden past the data."""
    return obj("Content", [rect(None, stretch=True), image(colour="#FFFFFF00", raycast=True), click(".", "OnItemClick")],
               children)


def place_cell():
    bg = obj("Bg", [rect((320, 320)), image("UI/Place/Place1"), {"type": "UIImage"}])
    icon = obj("Icon", [rect((112, 112), (-64, -58), (1, 1)), image(), {"type": "UIImage", "fields": {"keyImage": "BtnIconVideo"}}],
               active=False)
    title = obj("Title", [rect((300, 80), (0, -130)), text("", 44), {"type": "UIText"}], active=False)
    return {"name": "UIPlaceCellItem",
            "components": [rect((360, 360)), {"type": "UIPlaceCellItem", "fields": {
                "objContent": ref("Content"), "textTitle": ref("Content/Title"), "imageBg": ref("Content/Bg"),
                "imageIcon": ref("Content/Icon")}}],
            "children": [content([bg, icon, title])]}


def level_cell():
    bg = obj("Bg", [inset(4, 4, 4, 4), image("UI/Level/CellUnlock", aspect=True),
                    {"type": "UIImage", "fields": {"keyImage": "guanka_item_unlock"}}])
    sel = obj("Sel", [rect((56, 56), (-26, -26), (1, 1)), image("UI/Icons/Star64"), {"type": "UIImage"}], active=False)
    title = obj("Title", [inset(8, 14, 8, 4), text("", 90, WHITE, ROUND), {"type": "UIText"}])
    return {"name": "UIGuankaCellItem",
            "components": [rect((180, 180)), {"type": "UIGuankaCellItem", "fields": {
                "objContent": ref("Content"), "textTitle": ref("Content/Title"), "imageBg": ref("Content/Bg"),
                "imageSel": ref("Content/Sel")}}],
            "children": [content([bg, sel, title])]}


def main():
    write("Place/UIPlaceController", screen("UIPlaceController", "STR_PLACE"))
    write("Place/UIPlaceCellItem", place_cell())
    write("Guanka/UIGuankaController", screen("UIGuankaController", "STR_GUANKA"))
    write("Guanka/UIGuankaCellItem", level_cell())


if __name__ == "__main__":
    main()
