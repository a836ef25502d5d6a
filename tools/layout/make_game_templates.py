#!/usr/bin/python3
"""Writes the templates of the framework game screen under
resources/Resources/Prefab/Game/: the game view of this app's game type
UIGameFlorp (top bar with Back, the place and level, music and share), the
game board GameFlorp placed in the 2D main world (world units, 100 pixels per
unit, camera height 20 units), and the win and fail popups UIGameWin and
UIGameFail. Canvas sizes are units at the reference resolution 1080 x 1920;
the look follows the kit (cream panels, kit buttons, the orange ribbon of the
tile game's popups). The popups size their panels themselves (0.8 of the
screen in portrait) on each layout pass, so their children are anchored to
the panel's top and bottom edges.

Usage: tools/layout/make_game_templates.py   (same input, same files)
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_kit_templates import CJK, click, inset, write  # noqa: E402
from make_prize_popups import BROWN, WHITE, image, obj, rect, ref  # noqa: E402
from make_screen_templates import kit_button, ui_label  # noqa: E402


def round_button(name, sprite, icon, pos, method, anchor, size=130):
    return obj(name, [rect((size, size), pos, anchor), image(sprite, raycast=True), click(".", method)],
               [obj("Icon", [rect((size * 0.56, size * 0.56), (0, 5)), image(icon)])])


def game_view():
    bar = obj("TopBar", [{"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                               "sizeDelta": [0, 200], "anchoredPosition": [0, 0]}}],
              [round_button("BtnBack", "UI/RoundButtonOrange", "UI/Icons/Home", (100, 0), "OnClickBtnBack", (0, 0.5)),
               # Between the two round buttons, whatever the canvas width
               # (887 on a tall phone).
               obj("Title", [{"type": "RectTransform", "fields": {"anchorMin": [0, 0.5], "anchorMax": [1, 0.5],
                                                                  "sizeDelta": [-400, 120], "anchoredPosition": [0, 0]}},
                             image("UI/ButtonOrange"), {"type": "NineSliceArt"}],
                   [obj("Text", [inset(24, 10, 24, 0),
                                 {"type": "Text", "fields": {"text": "", "font": CJK, "fontSize": 56, "alignment": 4,
                                                             "color": WHITE, "raycastTarget": False}}])]),
               round_button("BtnMusic", "UI/RoundButtonBlue", "UI/Icons/MusicOff", (-100, 0), "OnClickBtnMusic",
                            (1, 0.5))])
    share = kit_button("BtnShare", "BtnShare", "UI/ButtonGreen", (360, 130), (0, 120), "OnClickBtnShare",
                       "STR_SHARE", anchor=(0.5, 0), fsize=48)
    share["active"] = False
    # The share button's click goes to the game view, not to the button.
    share["components"][3] = click("", "OnClickBtnShare")
    return {"name": "UIGameFlorp",
            "components": [rect(None, stretch=True),
                           {"type": "UIGameFlorp", "fields": {"btnShare": ref("BtnShare"), "btnMusic": ref("TopBar/BtnMusic"),
                                                              "textTitle": ref("TopBar/Title/Text")}}],
            "children": [bar, share]}


# The board: five columns and four rows of tiles, a second floor of six tiles
# above the middle, each floor's covered tiles under the cover shadow.
COLS, ROWS, CELL = 5, 4, 1.24
BOARD_SCALE = 1.25  # the board spans 0.7 of a phone's width, 0.84 of a tall phone's
FLOOR0 = [[1, 2, 3, 4, 5], [6, 7, 8, 1, 2], [3, 4, 5, 6, 7], [8, 1, 2, 3, 4]]
FLOOR1 = [(1, 1, 5), (2, 1, 6), (3, 1, 7), (1, 2, 8), (2, 2, 1), (3, 2, 2)]


def tile(name, x, y, kind, order, covered):
    parts = [obj("BG", [{"type": "SpriteRenderer", "fields": {"sprite": "Sprite/Tile/tile_bg", "sortingOrder": order}}]),
             {"name": "Icon", "position": [0, 0.04, 0],
              "components": [{"type": "SpriteRenderer", "fields": {"sprite": "Sprite/fruits/%d" % kind,
                                                                   "sortingOrder": order + 1}}]}]
    if covered:
        parts.append(obj("Shadow", [{"type": "SpriteRenderer", "fields": {"sprite": "Sprite/Tile/tile_shadow",
                                                                           "sortingOrder": order + 2}}]))
    return {"name": name, "position": [round(x, 3), round(y, 3), 0], "components": [], "children": parts}


def game_board():
    x0, y0 = -(COLS - 1) * CELL / 2, (ROWS - 1) * CELL / 2
    covered = {(c, r) for c, r, _ in FLOOR1} | {(c + 1, r) for c, r, _ in FLOOR1} | \
              {(c, r + 1) for c, r, _ in FLOOR1} | {(c + 1, r + 1) for c, r, _ in FLOOR1}
    floor0 = [tile("Tile%d_%d" % (r, c), x0 + c * CELL, y0 - r * CELL, FLOOR0[r][c], 0, (c, r) in covered)
              for r in range(ROWS) for c in range(COLS)]
    floor1 = [tile("Top%d_%d" % (r, c), x0 + (c + 0.5) * CELL, y0 - (r + 0.5) * CELL, kind, 10, False)
              for c, r, kind in FLOOR1]
    # The calm board background fills the world (11.25 x 20 units at 1080 x
    # 1920; wider screens see more of it).
    bg = {"name": "Bg", "position": [0, 0, 1], "scale": [2000, 1.05, 1],
          "components": [{"type": "SpriteRenderer", "fields": {"sprite": "UI/BgBoard", "sortingOrder": -100}}]}
    return {"name": "GameFlorp", "components": [{"type": "GameFlorp"}],
            "children": [bg, {"name": "Board", "scale": [BOARD_SCALE, BOARD_SCALE, 1], "components": [],
                              "children": [obj("Floor0", [], floor0), obj("Floor1", [], floor1)]}]}


def popup_shell(name, comp, fields, title_key, children):
    """A game popup: a dim full-screen blocker, the cream panel with the
    orange title ribbon at its top edge and the given children."""
    ribbon = obj("Ribbon", [rect((640, 140), (0, 10), (0.5, 1)), image("UI/ButtonOrange"), {"type": "NineSliceArt"}],
                 [obj("Text", [rect((600, 110), (0, 8))] +
                      [{"type": "Text", "fields": {"text": "", "font": CJK, "fontSize": 64, "alignment": 4,
                                                   "color": WHITE, "raycastTarget": False}},
                       {"type": "UIText", "fields": {"keyText": title_key}}])])
    panel = obj("Panel", [rect((864, 1536)), image("UI/PanelCream", raycast=True), {"type": "NineSliceArt"}],
                [ribbon] + children)
    return {"name": name,
            "components": [rect(None, stretch=True), image(colour="#00000080", raycast=True),
                           {"type": comp, "fields": dict(fields, imageBg=ref("Panel"))}],
            "children": [panel]}


def star(name, x, y, size):
    return obj(name, [rect((size, size), (x, y), (0.5, 1)), image("UI/Icons/Star", aspect=True)])


def win_popup():
    # Stars under the ribbon, buttons at the foot, the trophy midway between
    # them (the same offset fits the phone's and the tablet's panel).
    children = [star("Item0", -220, -170, 130), star("Item1", 0, -140, 160), star("Item2", 220, -170, 130),
                obj("Logo", [rect((400, 400), (0, 70)), image("UI/Icons/Trophy", aspect=True)]),
                kit_button("Panel/BtnNext", "BtnNext", "UI/ButtonGreen", (560, 150), (0, 330), "OnClickBtnNext",
                           "STR_GAME_NEXT", anchor=(0.5, 0), fsize=60),
                kit_button("Panel/BtnRestart", "BtnRestart", "UI/ButtonBlue", (560, 130), (0, 150),
                           "OnClickBtnRestart", "STR_GAME_RESTART", anchor=(0.5, 0))]
    fields = {"imageLogo": ref("Panel/Logo"), "imageItem0": ref("Panel/Item0"), "imageItem1": ref("Panel/Item1"),
              "imageItem2": ref("Panel/Item2"), "textTitle": ref("Panel/Ribbon/Text"),
              "btnRestart": ref("Panel/BtnRestart")}
    return popup_shell("UIGameWin", "UIGameWin", fields, "STR_GAME_WIN_TITLE", children)


def fail_popup():
    children = [obj("Score", [rect((760, 100), (0, -180), (0.5, 1)),
                              {"type": "Text", "fields": {"text": "", "font": CJK, "fontSize": 64, "alignment": 4,
                                                          "color": BROWN, "raycastTarget": False}}]),
                obj("Msg", [rect((760, 120), (0, -290), (0.5, 1)),
                            {"type": "Text", "fields": {"text": "", "font": CJK, "fontSize": 46, "alignment": 4,
                                                        "color": BROWN, "raycastTarget": False}},
                            {"type": "UIText", "fields": {"keyText": "STR_GAME_FAIL_MSG"}}]),
                obj("Logo", [rect((300, 300), (0, 15)), image("UI/Icons/Heart", aspect=True)]),
                kit_button("Panel/BtnRevive", "BtnRevive", "UI/ButtonGreen", (560, 150), (0, 330),
                           "OnClickBtnRevive", "STR_GAME_REVIVE", anchor=(0.5, 0), fsize=56),
                kit_button("Panel/BtnRestart", "BtnRestart", "UI/ButtonBlue", (560, 130), (0, 150),
                           "OnClickBtnRestart", "STR_GAME_RESTART", anchor=(0.5, 0))]
    # The video icon on the revive button, left of its title.
    children[3]["children"].append(obj("Icon", [rect((80, 80), (-210, 6)), image("UI/Icons/Video", aspect=True)]))
    fields = {"textScore": ref("Panel/Score"), "btnRevive": ref("Panel/BtnRevive"),
              "btnRestart": ref("Panel/BtnRestart")}
    return popup_shell("UIGameFail", "UIGameFail", fields, "STR_GAME_FAIL_TITLE", children)


def main():
    write("Game/UIGameFlorp", game_view())
    write("Game/GameFlorp", game_board())
    write("Game/UIGameWin", win_popup())
    write("Game/UIGameFail", fail_popup())


if __name__ == "__main__":
    main()
