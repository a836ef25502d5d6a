#!/usr/bin/python3
"""Writes the templates of the start-up screens and the parental gate under
resources/Resources/Prefab/: the splash with the health notice
Startup/UIGameSplash, the consent page Startup/UIPrivacy, the data-use guide
popup Startup/UIPrivacyDataGuide and the gate ParentGate/UIParentGate. Sizes
are canvas units at the reference resolution 1080 x 1920; the look follows the
kit (sky background, cream panels, kit buttons). Every text that may be
Chinese uses the CJK-capable sans. The views size their panels themselves
(80 % of the screen) on each layout pass.

Usage: tools/layout/make_screen_templates.py   (same input, same files)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_kit_templates import CJK, click, inset, kit_scene, write  # noqa: E402
from make_prize_popups import BROWN, WHITE, image, obj, rect, ref  # noqa: E402

ROUND = "Comfortaa Bold"


def text(t, size, colour=BROWN, font=CJK, align=4, key=None):
    comps = [{"type": "Text", "fields": {"text": t, "font": font, "fontSize": size, "alignment": align,
                                         "color": colour, "raycastTarget": False}}]
    fields = {"keyText": key} if key else {}
    comps.append({"type": "UIText", "fields": fields} if fields else {"type": "UIText"})
    return comps


def ui_label(name, t, size, rsize, pos, colour=BROWN, anchor=(0.5, 0.5), key=None, font=CJK, align=4):
    return obj(name, [rect(rsize, pos, anchor)] + text(t, size, colour, font, align, key))


def kit_button(path, name, sprite, size, pos, method, key, anchor=(0.5, 0.5), fsize=52):
    """A kit button: a nine-slice background, the engine button that calls the
    view's method, the kit's button view and its title by language key."""
    return obj(name, [rect(size, pos, anchor), image(sprite, raycast=True), {"type": "NineSliceArt"},
                      click(".", method), {"type": "UIImage"},
                      {"type": "UIButton", "fields": {"type": 1, "imageBg": ref(path), "textTitle": ref(path + "/Text")}}],
               [obj("Text", [rect((size[0] - 40, size[1] - 40), (0, 4))] + text("", fsize, WHITE, key=key))])


def scroll_text(path, name, box):
    """A scrolling text: a masked viewport whose content grows with the text,
    the last visible line fading out at the bottom."""
    content = obj("Content", [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1],
                                                                   "pivot": [0.5, 1], "sizeDelta": [0, 200]}}],
                  [obj("Text", [inset(28, 0, 28, 18)] + text("", 40, BROWN, align=0))])
    fade = obj("Fade", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                                                             "sizeDelta": [0, 90], "anchoredPosition": [0, 0]}},
                        image("UI/Startup/FadeBottom")])
    return obj(name, [box, image(colour="#FFFFFFFF", raycast=True), {"type": "RectMask2D"},
                      {"type": "ScrollRect", "fields": {"content": ref(path + "/Content"), "horizontal": False}}],
               [content, fade])


def splash():
    # Centred, so that on a tablet's shorter canvas it keeps clear of the
    # age badge above and the rights lines below.
    panel = obj("Panel", [rect((920, 780), (0, 0)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"}],
                [ui_label("Title", "", 84, (800, 130), (0, 255)),
                 ui_label("Msg0", "", 54, (860, 90), (0, 95)),
                 ui_label("Msg1", "", 54, (860, 90), (0, -20)),
                 ui_label("Msg2", "", 54, (860, 90), (0, -135)),
                 ui_label("Msg3", "", 54, (860, 90), (0, -250))])
    age = {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                                "sizeDelta": [200, 240], "anchoredPosition": [-50, -50]}}
    return {"name": "UIGameSplash",
            "components": [rect(None, stretch=True), image("UI/BgMenu", raycast=True),
                           {"type": "UIGameSplash", "fields": {
                               "textTitle": ref("Panel/Title"), "textMsg0": ref("Panel/Msg0"),
                               "textMsg1": ref("Panel/Msg1"), "textMsg2": ref("Panel/Msg2"),
                               "textMsg3": ref("Panel/Msg3"), "textRuanZhuOwner": ref("RuanZhuOwner"),
                               "textRuanZhuNumber": ref("RuanZhuNumber"), "imageAge": ref("Age")}}],
            "children": [obj("Age", [age, image("UI/Startup/Age8"),
                                     {"type": "UIImage"}]),
                         panel,
                         ui_label("RuanZhuOwner", "", 42, (960, 70), (0, 200), anchor=(0.5, 0)),
                         ui_label("RuanZhuNumber", "", 42, (960, 70), (0, 120), anchor=(0.5, 0))]}


def privacy():
    board = obj("Board", [rect((864, 1536)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"},
                          {"type": "UIImage"}],
                [ui_label("Title", "", 64, (700, 110), (0, -90), anchor=(0.5, 1), key="STR_PRIVACY_TITLE"),
                 scroll_text("Board/Scroll", "Scroll", inset(50, 440, 50, 170)),
                 kit_button("Board/BtnPrivacy", "BtnPrivacy", "UI/ButtonBlue", (340, 120), (-190, 340),
                            "OnClickBtnPrivacy", "STR_PRIVACY_POLICY", anchor=(0.5, 0), fsize=44),
                 kit_button("Board/BtnUserAgreement", "BtnUserAgreement", "UI/ButtonBlue", (340, 120), (190, 340),
                            "OnClickBtnUserAgreement", "STR_USER_AGREEMENT", anchor=(0.5, 0), fsize=44),
                 kit_button("Board/BtnYes", "BtnYes", "UI/ButtonGreen", (340, 140), (190, 140), "OnClickBtnYes",
                            "STR_PRIVACY_YES", anchor=(0.5, 0)),
                 kit_button("Board/BtnNo", "BtnNo", "UI/ButtonGrey", (340, 140), (-190, 140), "OnClickBtnNo",
                            "STR_PRIVACY_NO", anchor=(0.5, 0))])
    return {"name": "UIPrivacy",
            "components": [rect(None, stretch=True), image("UI/BgMenu", raycast=True),
                           {"type": "UIPrivacy", "fields": {
                               "objContent": ref("Board"), "imageBoard": ref("Board"),
                               "textView": ref("Board/Scroll/Content/Text"), "textTitle": ref("Board/Title"),
                               "btnYes": ref("Board/BtnYes"), "btnNo": ref("Board/BtnNo"),
                               "btnPrivacy": ref("Board/BtnPrivacy"),
                               "btnUserAgreement": ref("Board/BtnUserAgreement")}}],
            "children": [board]}


def privacy_data_guide():
    board = obj("Board", [rect((864, 1536)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"},
                          {"type": "UIImage"}],
                [ui_label("Title", "", 64, (700, 110), (0, -90), anchor=(0.5, 1), key="STR_PRIVACY_DATA_GUIDE"),
                 scroll_text("Board/Scroll", "Scroll", inset(50, 440, 50, 170)),
                 kit_button("Board/BtnPrivacy", "BtnPrivacy", "UI/ButtonBlue", (340, 120), (0, 340),
                            "OnClickBtnPrivacy", "STR_PRIVACY_POLICY", anchor=(0.5, 0), fsize=44),
                 kit_button("Board/BtnYes", "BtnYes", "UI/ButtonGreen", (340, 140), (190, 140), "OnClickBtnYes",
                            "STR_PRIVACY_YES", anchor=(0.5, 0)),
                 kit_button("Board/BtnNo", "BtnNo", "UI/ButtonGrey", (340, 140), (-190, 140), "OnClickBtnNo",
                            "STR_PRIVACY_NO", anchor=(0.5, 0))])
    return {"name": "UIPrivacyDataGuide",
            "components": [rect(None, stretch=True), image(colour="#00000080", raycast=True),
                           {"type": "UIPrivacyDataGuide", "fields": {
                               "objContent": ref("Board"), "imageBoard": ref("Board"),
                               "textView": ref("Board/Scroll/Content/Text"), "textTitle": ref("Board/Title"),
                               "btnYes": ref("Board/BtnYes"), "btnNo": ref("Board/BtnNo")}}],
            "children": [board]}


DIGITS = [1, 2, 3, 4, 5, 6, 7, 8, 9, 0]  # the pad's order, left to right, top row first


def digit_key(d):
    return obj("Num%d" % d, [rect((140, 140)), image("UI/ParentGate/NumBg", raycast=True),
                             click(".", "OnClickImageNum%d" % d)],
               [obj("Text", [rect((120, 110), (0, 6)),
                             {"type": "Text", "fields": {"text": str(d), "font": ROUND, "fontSize": 72,
                                                         "alignment": 4, "color": WHITE, "raycastTarget": False}}])])


def answer_box(name, x):
    return obj(name, [rect((120, 120), (x, 0)), image("UI/ParentGate/ResultBg")],
               [obj("Text", [rect((110, 110), (0, 4)),
                             {"type": "Text", "fields": {"text": "", "font": ROUND, "fontSize": 72, "alignment": 4,
                                                         "color": BROWN, "raycastTarget": False}}])])


def parent_gate():
    base = "Content/Num"
    logo = obj("Logo", [rect((864, 768), (0, 384)), image("UI/ParentGate/LogoBg")],
               [obj("Pic", [rect((400, 400)), image("UI/ParentGate/Logo")])])
    math_row = obj("MathResult", [rect((760, 120), (0, -150), (0.5, 1))],
                   [obj("Math", [rect((330, 130), (-215, 0)),
                                 {"type": "Text", "fields": {"text": "", "font": ROUND, "fontSize": 88,
                                                             "alignment": 5, "color": BROWN, "raycastTarget": False}}]),
                    answer_box("Result0", 20), answer_box("Result1", 160),
                    obj("Status", [rect((96, 96), (290, 0)), image("UI/ParentGate/StatusOk")])])
    foot = {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                                 "sizeDelta": [816, 380], "anchoredPosition": [0, 24]}}
    pad = obj("NumBoard", [foot, image("UI/ParentGate/NumBoardBg"),
                           {"type": "LayOutGrid", "fields": {"row": 2, "col": 5}}],
              [digit_key(d) for d in DIGITS])
    num = obj("Num", [rect((864, 768), (0, -384))],
              [obj("Title", [rect((760, 100), (0, -50), (0.5, 1)),
                             {"type": "Text", "fields": {"text": "", "font": CJK, "fontSize": 52, "alignment": 4,
                                                         "color": BROWN, "raycastTarget": False}}]),
               math_row, pad])
    content = obj("Content", [rect((864, 1536)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"}],
                  [logo, num,
                   obj("BtnBack", [rect((110, 110), (-30, -30), (1, 1)), image("UI/RoundButtonOrange", raycast=True),
                                   click(".", "OnClickBtnBack")],
                       [obj("Icon", [rect((64, 64), (0, 4)), image("UI/Icons/Close")])])])
    fields = {"objContent": ref("Content"), "objLogo": ref("Content/Logo"), "objNum": ref(base),
              "objMathResult": ref(base + "/MathResult"), "objNumBoard": ref(base + "/NumBoard"),
              "imageLogoBg": ref("Content/Logo"), "imageLogo": ref("Content/Logo/Pic"),
              "imageResult0": ref(base + "/MathResult/Result0"), "imageResult1": ref(base + "/MathResult/Result1"),
              "imageStatus": ref(base + "/MathResult/Status"), "imageNumBoardBg": ref(base + "/NumBoard"),
              "textTitle": ref(base + "/Title"), "textMath": ref(base + "/MathResult/Math")}
    for d in range(10):
        fields["imageNum%d" % d] = ref(base + "/NumBoard/Num%d" % d)
    return {"name": "UIParentGate",
            "components": [rect(None, stretch=True), image(colour="#00000099", raycast=True),
                           {"type": "UIParentGate", "fields": fields}],
            "children": [content]}


SAMPLES = os.path.join(os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../..")),
                       "resources/Resources/Samples/Gate")


def gate_scene():
    """The gate sample's scene: its own scene root, camera, canvas and world,
    as the kit sample's."""
    scene = kit_scene()
    root = scene["roots"][0]
    root["name"] = "GateSample"
    root["components"][0]["type"] = "GateSampleRoot"
    return scene


def main():
    os.makedirs(SAMPLES, exist_ok=True)
    with open(os.path.join(SAMPLES, "GateSample.scene"), "w", encoding="utf-8") as f:
        json.dump(gate_scene(), f, indent=1, ensure_ascii=False)
        f.write("\n")
    write("Startup/UIGameSplash", splash())
    write("Startup/UIPrivacy", privacy())
    write("Startup/UIPrivacyDataGuide", privacy_data_guide())
    write("ParentGate/UIParentGate", parent_gate())


if __name__ == "__main__":
    main()
