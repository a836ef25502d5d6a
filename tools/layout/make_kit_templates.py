#!/usr/bin/python3
"""Writes the UI kit's templates under resources/Resources/Prefab/: the navigation bar
NaviBar/UINaviBar, the tab bar TabBar/UITabBar with its item TabBar/UITabBarItem, the
alert box UIKit/UIViewAlert/UIViewAlert, the list row TableView/UICellBase, and the
screen template UIKit/UISample/UISample. Sizes are canvas units at the reference
resolution 1080 x 1920; the look follows the popups (cream panel, kit buttons).
Texts that may be Chinese use the CJK-capable sans. Also writes the kit sample's
scene and templates under resources/Resources/Samples/Kit/.

Usage: tools/layout/make_kit_templates.py   (same input, same files)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_prize_popups import BROWN, WHITE, image, obj, rect, ref  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
OUT = os.path.join(ROOT, "resources/Resources/Prefab")
CJK = "WenQuanYi Micro Hei"
BLUE = "#4AA8FFFF"

NAVI_H = 180
TAB_H = 180


def write(rel, data):
    path = os.path.join(OUT, rel + ".prefab")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def edge(height, top):
    """A bar across the whole width, at the top or the bottom edge."""
    y = 1 if top else 0
    return {"type": "RectTransform", "fields": {"anchorMin": [0, y], "anchorMax": [1, y], "pivot": [0.5, y],
                                                 "sizeDelta": [0, height], "anchoredPosition": [0, 0]}}


def text(t, size, colour=BROWN, font=CJK, align=4):
    return {"type": "Text", "fields": {"text": t, "font": font, "fontSize": size, "alignment": align,
                                       "color": colour, "raycastTarget": False}}


def label(name, t, size, rsize, pos, colour=BROWN, font=CJK):
    return obj(name, [rect(rsize, pos), text(t, size, colour, font)])


def click(target, method):
    return {"type": "Button", "fields": {"onClick": {"calls": [{"target": ref(target), "method": method}]}}}


def button(name, sprite, size, pos, target, method, caption, anchor=(0.5, 0.5), font=CJK, fsize=52):
    return obj(name, [rect(size, pos, anchor), image(sprite, raycast=True), {"type": "NineSliceArt"},
                      click(target, method)],
               [label("Text", caption, fsize, (size[0] - 40, size[1] - 30), (0, 4), WHITE, font)])


def navi_bar():
    return {"name": "UINaviBar",
            "components": [edge(NAVI_H, True),
                           {"type": "UINaviBar", "fields": {"imageBg": ref("Bg"), "textTitle": ref("Title"),
                                                            "btnBack": ref("BtnBack")}}],
            "children": [obj("Bg", [rect(None, stretch=True), image(colour=BLUE, raycast=True)]),
                         label("Title", "", 60, (640, 110), (0, 0), WHITE),
                         button("BtnBack", "UI/RoundButtonOrange", (100, 100), (100, 0), ".", "OnClickBtnBack", "<",
                                anchor=(0, 0.5), font="Comfortaa Bold", fsize=64)]}


def tab_bar():
    return {"name": "UITabBar",
            "components": [edge(TAB_H, False), {"type": "UITabBar", "fields": {"imageBg": ref("Bg")}},
                           {"type": "LayOutHorizontal", "fields": {"space": [0, 0]}}],
            "children": [obj("Bg", [rect(None, stretch=True), image(colour="#FFF8ECFF", raycast=True),
                                    {"type": "LayOutElement", "fields": {"ignoreLayout": True}}])]}


def tab_item():
    return {"name": "UITabBarItem",
            "components": [rect((320, TAB_H - 30)), image("UI/ButtonBlue", raycast=True), {"type": "NineSliceArt"},
                           click(".", "OnClickBtnItem"),
                           {"type": "UITabBarItem", "fields": {"imageBg": ref("."), "textTitle": ref("Title"),
                                                               "animaeTime": 0.15}}],
            "children": [label("Title", "", 52, (280, 110), (0, 4), WHITE)]}


def alert():
    box = obj("Box", [rect((864, 864)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"}],
              [label("Title", "", 64, (740, 120), (0, 320)),
               label("Msg", "", 48, (740, 380), (0, 60)),
               button("BtnYes", "UI/ButtonGreen", (320, 140), (-180, -300), ".", "OnClickBtnYes", "Yes"),
               button("BtnNo", "UI/ButtonBlue", (320, 140), (180, -300), ".", "OnClickBtnNo", "No")])
    return {"name": "UIViewAlert",
            "components": [rect(None, stretch=True),
                           {"type": "UIViewAlert", "fields": {
                               "objContent": ref("Box"), "imageBoard": ref("Box"), "textTitle": ref("Box/Title"),
                               "textMsg": ref("Box/Msg"), "btnYes": ref("Box/BtnYes"), "btnNo": ref("Box/BtnNo")}}],
            "children": [box]}


def cell():
    return {"name": "UICellBase",
            "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                                 "pivot": [0.5, 1], "sizeDelta": [0, 300]}},
                           {"type": "UICellBase"}]}


def sample():
    return {"name": "UISample",
            "components": [rect(None, stretch=True), image(colour="#D8F1FFFF"), {"type": "UISample"}],
            "children": [label("Title", "UISample", 64, (800, 120), (0, 300))]}


SAMPLES = os.path.join(ROOT, "resources/Resources/Samples/Kit")


def write_sample(rel, data):
    path = os.path.join(SAMPLES, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def inset(left, bottom, right, top, amin=(0, 0), amax=(1, 1)):
    return {"type": "RectTransform", "fields": {"anchorMin": list(amin), "anchorMax": list(amax),
                                                 "offsetMin": [left, bottom], "offsetMax": [-right, -top]}}


def keyed(name, key, size, rsize, pos, colour=BROWN, anchor=(0.5, 0.5)):
    return obj(name, [rect(rsize, pos, anchor), text("", size, colour), {"type": "KitSampleLabel", "fields": {"key": key}}])


def sample_button(name, sprite, x, method, key):
    b = button(name, sprite, (300, 130), (x, -100), ".", method, "", anchor=(0.5, 1))
    b["children"][0]["components"].append({"type": "KitSampleLabel", "fields": {"key": key}})
    return b


def kit_list_view():
    table = obj("Table", [inset(30, 30, 30, 330), image(colour="#FFF8ECFF", raycast=True), {"type": "RectMask2D"},
                          {"type": "ScrollRect", "fields": {"content": ref("Table/Content"), "horizontal": False}},
                          {"type": "RecyclingTableView"}],
                [obj("Content", [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                                      "pivot": [0.5, 1], "sizeDelta": [0, 0]}}])])
    return {"name": "KitListView",
            "components": [inset(0, TAB_H, 0, NAVI_H), image(colour="#D8F1FFFF"),
                           {"type": "KitSampleList", "fields": {"tableView": ref("Table"), "textAnswer": ref("Answer")}}],
            "children": [sample_button("BtnPush", "UI/ButtonGreen", -340, "OnPush", "KIT_BTN_PUSH"),
                         sample_button("BtnPopup", "UI/ButtonBlue", 0, "OnPopup", "KIT_BTN_POPUP"),
                         sample_button("BtnAlert", "UI/ButtonOrange", 340, "OnAlert", "KIT_BTN_ALERT"),
                         obj("Answer", [rect((900, 90), (0, -250), (0.5, 1)), text("", 48)]),
                         table]}


def kit_list_item():
    return {"name": "KitListItem",
            "components": [rect((300, 300)), {"type": "KitSampleItem", "fields": {
                "objContent": ref("Content"), "textTitle": ref("Content/Title")}}],
            "children": [obj("Content", [inset(10, 10, 10, 10), image("UI/ButtonBlue", raycast=True), {"type": "NineSliceArt"},
                                         click(".", "OnItemClick")],
                             [obj("Title", [inset(10, 20, 10, 10), text("", 48, WHITE)])])]}


def kit_detail_view():
    return {"name": "KitDetailView",
            "components": [inset(0, 0, 0, NAVI_H), image(colour="#F6E7C8FF"), {"type": "UIView"}],
            "children": [keyed("Text", "KIT_DETAIL_TEXT", 56, (900, 200), (0, 200))]}


def kit_popup():
    spinner = obj("Loading", [rect((96, 96), (0, 170)), {"type": "UIViewLoading", "fields": {"imageLoading": ref("Panel/Loading/Pic")}}],
                  [obj("Pic", [rect((96, 96)), {"type": "RawImage", "fields": {"raycastTarget": False}}])])
    panel = obj("Panel", [rect((760, 620)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"}],
                [keyed("Text", "KIT_POPUP_TEXT", 52, (640, 200), (0, 20)),
                 button("BtnClose", "UI/ButtonOrange", (320, 140), (0, -200), ".", "Close", ""), spinner])
    panel["children"][1]["children"][0]["components"].append({"type": "KitSampleLabel", "fields": {"key": "KIT_CLOSE"}})
    return {"name": "KitPopup", "components": [rect(None, stretch=True), {"type": "UIViewPop"}], "children": [panel]}


def kit_scene():
    return {"roots": [{
        "name": "KitSample",
        "components": [{"type": "KitSampleRoot", "fields": {"canvasMain": ref("Canvas"), "objMainWorld": ref("MainWorld"),
                                                            "objSpriteBg": ref("MainWorld/SpriteBg")}}],
        "children": [
            {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "fields": {"orthographicSize": 10, "backgroundColor": "#8FD3FFFF"}}]},
            {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
                                              {"type": "CanvasScaler", "fields": {"uiScaleMode": 1,
                                                                                  "referenceResolution": [1080, 1920],
                                                                                  "matchWidthOrHeight": 0}}]},
            {"name": "MainWorld", "components": [{"type": "RectTransform"}],
             "children": [{"name": "SpriteBg", "components": [{"type": "SpriteRenderer"}]}]}]}]}


def main():
    write("NaviBar/UINaviBar", navi_bar())
    write("TabBar/UITabBar", tab_bar())
    write("TabBar/UITabBarItem", tab_item())
    write("UIKit/UIViewAlert/UIViewAlert", alert())
    write("TableView/UICellBase", cell())
    write("UIKit/UISample/UISample", sample())
    write_sample("KitListView.prefab", kit_list_view())
    write_sample("KitListItem.prefab", kit_list_item())
    write_sample("KitDetailView.prefab", kit_detail_view())
    write_sample("KitPopup.prefab", kit_popup())
    write_sample("KitSample.scene", kit_scene())


if __name__ == "__main__":
    main()
