#!/usr/bin/python3
"""Writes the templates of the store screenshot tool and its capture pages
under resources/Resources/Prefab/ScreenShot/: the tool's view (status line and
buttons, hidden while capturing), the promo banner, the icon and the store
copyright page for the tool (UIAdHomegame, UIIcongame, UICopyRightHuawei; the
first two carry the app's game type name) and for command-line jobs (UIAdHome,
UIIcon, UICopyRightHuaweiCmd), and their keys in Prefab/ConfigPrefab.json.
Texts use the CJK-capable sans.

Usage: tools/layout/make_screenshot_templates.py   (same input, same files)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_prize_popups import BROWN, WHITE, image, obj, rect, ref  # noqa: E402
from make_kit_templates import CJK, click, text  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
OUT = os.path.join(ROOT, "resources/Resources/Prefab/ScreenShot")
KEYS = os.path.join(ROOT, "resources/Resources/Prefab/ConfigPrefab.json")
BLUE = "#4AA8FFFF"

BUTTONS = [("BtnDevicePre", "Device -", "OnClickDevicePre"), ("BtnDeviceNext", "Device +", "OnClickDeviceNext"),
           ("BtnShotPre", "Page -", "OnClickScreenShotPre"), ("BtnShotNext", "Page +", "OnClickScreenShotNext"),
           ("BtnCN", "中文", "OnClickLanguageCN"), ("BtnEN", "English", "OnClickLanguageEn"),
           ("BtnWeibo", "Weibo", "OnClickBtnWeibo"), ("BtnIcon", "Icon", "OnClickBtnIcon"),
           ("BtnAdHome", "Promo", "OnClickBtnAdHome"), ("BtnCopyRight", "Copyright", "OnClickBtnCopyRight"),
           ("BtnIconConvert", "Icon set", "OnClickBtnIconConvert"), ("BtnPngConvert", "Convert", "OnClickBtnPngConVert"),
           ("BtnSave", "Save", "OnClickSave"), ("BtnSaveAuto", "Auto", "OnClickSaveAuto"),
           ("BtnClear", "Clear", "OnClickClearScreenShot")]


def stretch(name, comps, children=()):
    return obj(name, [rect(None, stretch=True)] + comps, children)


def anchored(size, pos, anchor):
    r = rect(size, pos, anchor)
    r["fields"]["pivot"] = list(anchor)
    return r


def tool_view():
    cols = 5
    buttons = []
    for i, (name, label, method) in enumerate(BUTTONS):
        col, row = i % cols, i // cols
        buttons.append(obj(name, [anchored((200, 80), (20 + col * 210, 20 + (2 - row) * 90), (0, 0)),
                                  image(colour=BLUE, raycast=True), click(".", method)],
                           [stretch("Title", [text(label, 30, WHITE)])]))
    status = obj("Status", [anchored((0, 70), (0, -10), (0.5, 1)), image(colour="#000000A0"),
                            text("", 28, WHITE)])
    status["components"][0]["fields"]["anchorMin"] = [0, 1]
    status["components"][0]["fields"]["anchorMax"] = [1, 1]
    panel = obj("Buttons", [anchored((1070, 300), (0, 0), (0, 0))], buttons)
    content = stretch("Content", [], [status, panel])
    return {"name": "UIScreenShotController",
            "components": [rect(None, stretch=True),
                           {"type": "UIScreenShotController", "fields": {
                               "objContent": ref("Content"), "btnClear": ref("Content/Buttons/BtnClear"),
                               "textScreen": ref("Content/Status")}}],
            "children": [content]}


def picture(name, sprite=None, size=None, pos=(0, 0), active=None):
    r = rect(size, pos) if size else rect(None, stretch=True)
    o = obj(name, [r, image(sprite), {"type": "UIImage"}])
    if active is not None:
        o["active"] = active
    return o


def label(name, size, box, pos=(0, 0), colour=BROWN, ui=True):
    comps = [rect(box, pos), text("", size, colour)]
    if ui:
        comps.append({"type": "UIText"})
    return obj(name, comps)


def root(name, comp, fields, children):
    return {"name": name, "components": [rect(None, stretch=True), {"type": comp, "fields": fields}],
            "children": children}


def adhome_tool():
    return root("UIAdHomegame", "UIAdHomeFlorp", {},
                [picture("imageBg"), label("textTitle", 180, (1800, 260), (0, 40))])


def icon_tool():
    return root("UIIcongame", "UIIconFlorp", {},
                [picture("imageBg"), picture("ImageBoard", "UI/ScreenShot/IconBoard", (1500, 1500)),
                 picture("ImageHD", "UI/ScreenShot/IconHD", (560, 320), (600, 700))])


def copyright_page(name, comp):
    fields = {"imageBg": ref("imageBg"), "textName": ref("textName"), "textAppId": ref("textAppId")}
    return root(name, comp, fields, [picture("imageBg"), label("textName", 36, (500, 60), ui=False),
                                     label("textAppId", 30, (460, 40), ui=False)])


def adhome_job():
    fields = {"imageBg": ref("imageBg"), "imageIcon": ref("imageIcon"), "textTitle": ref("textTitle")}
    return root("UIAdHome", "UIAdHome", fields,
                [picture("imageBg"), picture("imageIcon", None, (300, 300), (-600, 0)),
                 label("textTitle", 64, (1000, 200))])


def icon_job():
    fields = {"imageBg": ref("imageBg"), "imageHD": ref("ImageHD"), "imageBoard": ref("ImageBoard")}
    return root("UIIcon", "UIIcon", fields,
                [picture("imageBg"), picture("ImageBoard", "UI/ScreenShot/IconBoard", (1500, 1500), active=False),
                 picture("ImageHD", "UI/ScreenShot/IconHD", (560, 320), (600, 700))])


def write(name, data):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".prefab"), "w", encoding="utf-8") as f:
        json.dump(data, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    pages = {"UIScreenShotController": tool_view(), "UIAdHomegame": adhome_tool(), "UIIcongame": icon_tool(),
             "UICopyRightHuawei": copyright_page("UICopyRightHuawei", "UICopyRightHuawei"),
             "UIAdHome": adhome_job(), "UIIcon": icon_job(),
             "UICopyRightHuaweiCmd": copyright_page("UICopyRightHuaweiCmd", "UICopyRightHuaweiCmd")}
    for name, data in pages.items():
        write(name, data)
    with open(KEYS, encoding="utf-8") as f:
        keys = json.load(f)
    for name in pages:
        if name != "UIScreenShotController":
            keys[name] = "Prefab/ScreenShot/" + name
    with open(KEYS, "w", encoding="utf-8") as f:
        json.dump(keys, f, indent=2, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
