#!/usr/bin/python3
"""Writes the cloud-resource download screen's template
resources/Resources/Prefab/CloudRes/UICloudResController.prefab: a cream panel on the
sky background with the heading, the progress bar (no knob), the progress line, the
installed and latest pack versions and the Retry button. Sizes are canvas units at
the reference resolution 1080 x 1920; the look follows the kit's alert box. Texts use
the CJK-capable sans.

Usage: tools/layout/make_cloudres_template.py   (same input, same files)
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_prize_popups import BROWN, WHITE, image, obj, rect, ref  # noqa: E402
from make_kit_templates import CJK, click, text  # noqa: E402

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "../.."))
OUT = os.path.join(ROOT, "resources/Resources/Prefab/CloudRes/UICloudResController.prefab")
GREY = "#8A6A4AFF"


def ui_label(name, size, rsize, pos, colour=BROWN, key=""):
    fields = {"keyText": key} if key else {}
    return obj(name, [rect(rsize, pos), text("", size, colour, CJK), {"type": "UIText", "fields": fields}])


def stretch_child(name, comps):
    return obj(name, [{"type": "RectTransform", "fields": {"sizeDelta": [0, 0], "anchoredPosition": [0, 0],
                                                            "anchorMin": [0, 0], "anchorMax": [1, 1]}}] + comps)


def progress():
    fill = obj("Fill", [{"type": "RectTransform", "fields": {"sizeDelta": [0, 40], "anchoredPosition": [0, 0],
                                                              "anchorMin": [0, 0.5], "anchorMax": [0, 0.5],
                                                              "pivot": [0, 0.5]}},
                        {"type": "Image", "fields": {"type": 1, "raycastTarget": False}},
                        {"type": "UIImage", "fields": {"keyImage": "UIKitSampleBarFill"}},
                        {"type": "LayOutSize", "fields": {"typeX": 1, "ratioW": 0.0, "typeY": 16, "height": 40}}])
    knob = obj("Knob", [rect((72, 76)), {"type": "Image", "fields": {"raycastTarget": False}},
                        {"type": "UIImage", "fields": {"keyImage": "UIKitSampleKnob"}}])
    bg = stretch_child("Bg", [{"type": "Image", "fields": {"type": 1}},
                              {"type": "UIImage", "fields": {"keyImage": "UIKitSampleBarBg"}}])
    base = "Panel/Progress/"
    return obj("Progress", [rect((760, 56), (0, 150)),
                            {"type": "UIProgress", "fields": {"imageBg": ref(base + "Bg"), "imageFt": ref(base + "Fill"),
                                                              "imageSlider": ref(base + "Knob")}}],
               [bg, fill, knob])


def retry():
    base = "Panel/BtnAgain/"
    title = stretch_child("Title", [{"type": "Text", "fields": {"font": CJK, "fontSize": 52, "color": WHITE,
                                                                 "alignment": 4, "raycastTarget": False}},
                                    {"type": "UIText", "fields": {"keyText": "CLOUD_RES_RETRY"}}])
    bg = stretch_child("Bg", [{"type": "Image", "fields": {"type": 1}},
                              {"type": "UIImage", "fields": {"keyImage": "UIKitSampleButtonGreen"}}])
    return obj("BtnAgain", [rect((360, 140), (0, -290)), image(raycast=True, color="#FFFFFF00"),
                            {"type": "UIButton", "fields": {"type": 1, "isFitImageSize": False,
                                                            "imageBg": ref(base + "Bg"), "textTitle": ref(base + "Title")}},
                            {"type": "AnimateButton"}, click(".", "OnClickBtnAgain")],
               [bg, title])


def template():
    panel = obj("Panel", [rect((900, 820)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"}],
                [ui_label("Heading", 56, (840, 120), (0, 300), key="CLOUD_RES_TITLE"),
                 progress(),
                 ui_label("CloudResTitle", 48, (820, 140), (0, 30)),
                 ui_label("VersionLocal", 40, (800, 60), (0, -95), GREY),
                 ui_label("VersionWeb", 40, (800, 60), (0, -150), GREY),
                 retry()])
    return {"name": "UICloudResController",
            "components": [rect(None, stretch=True), image(colour="#D8F1FFFF", raycast=True),
                           {"type": "UICloudResController", "fields": {
                               "uiProgress": ref("Panel/Progress"), "textTitle": ref("Panel/CloudResTitle"),
                               "textVersionLocal": ref("Panel/VersionLocal"), "textVersionWeb": ref("Panel/VersionWeb"),
                               "btnAgain": ref("Panel/BtnAgain")}}],
            "children": [panel]}


def main():
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with open(OUT, "w", encoding="utf-8") as f:
        json.dump(template(), f, indent=1, ensure_ascii=False)
        f.write("\n")


if __name__ == "__main__":
    main()
