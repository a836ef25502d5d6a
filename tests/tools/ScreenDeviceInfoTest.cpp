// The store screenshot tool's device table, read as one table: the capture
// order and the sizes of named targets.
#include <gtest/gtest.h>

#include "tools/screenshot/ScreenDeviceInfo.h"
#include "tools/screenshot/UIScreenShotController.h"

namespace {

// Builds the device table by default construction and compares chosen entries with literal rows,
// then drives the two pieces of code that depend on it. CreateDevice is called on an emptied list
// to show which names add entries, and ConvertSource is asked which rendered entry a target that
// is not rendered is made from. Each test constructs its own table, so clearing the list in one
// test does not reach the others.
TEST(ScreenDeviceInfo, ListsTheTargetsInCaptureOrder) {
    ScreenDeviceInfo table;
    const auto& list = table.listDevice;
    ASSERT_EQ(list.size(), 42u);
    // An entry's index equals its position, which lets the rows below look up their target with
    // list[r.index]. The size assertion above stops the test before a short list could be read
    // past its end.
    for (int i = 0; i < 42; ++i) EXPECT_EQ(list[i].index, i);

    const int cn = Chinese, en = English;
    struct Row {
        int index;
        const char* name;
        int w, h, lan;
        bool isMain, isHd;
    } rows[] = {
        {0, "ipadpro", 2048, 2732, cn, true, false},    {1, "ipadpro", 2048, 2732, en, true, false},
        {2, "ipadpro", 2732, 2048, cn, true, false},    {4, "iphone_6_5", 1242, 2688, cn, true, false},
        {8, "iphone", 1242, 2208, cn, true, false},     {11, "iphone", 2208, 1242, en, true, false},
        {12, "ipad", 1536, 2048, cn, false, false},     {15, "ipad", 2048, 1536, en, false, false},
        {16, "1080p", 1080, 1920, cn, false, false},    {20, "480p", 480, 800, cn, true, false},
        {23, "480p", 800, 480, en, true, false},        {24, "weibo", 450, 300, cn, true, false},
        {25, "weibo", 450, 300, en, true, false},       {26, "copyright", 750, 1334, cn, true, false},
        {27, "copyright", 750, 1334, cn, true, true},   {28, "icon", 1024, 1024, cn, true, false},
        {29, "icon", 1024, 1024, cn, true, true},       {30, "adhome", 1024, 500, cn, true, false},
        {31, "adhome", 1024, 500, en, true, false},     {32, "adhome", 1024, 500, cn, true, true},
        {34, "adhome", 1080, 480, cn, true, false},     {38, "adhome", 1920, 1080, cn, true, false},
        {41, "adhome", 1920, 1080, en, true, true},
    };
    for (const Row& r : rows) {
        const ScreenShotInfo& d = list[r.index];
        EXPECT_EQ(d.name, r.name) << r.index;
        EXPECT_EQ(d.width, r.w) << r.index;
        EXPECT_EQ(d.height, r.h) << r.index;
        EXPECT_EQ(d.lan, r.lan) << r.index;
        EXPECT_EQ(d.isMain, r.isMain) << r.index;
        EXPECT_EQ(d.isHd, r.isHd) << r.index;
    }
}

TEST(ScreenDeviceInfo, CopyrightHdAddsNothingAndCopyrightAddsANormalAndAnHdEntry) {
    ScreenDeviceInfo table;
    // Starting from an empty list makes the sizes below count just what these calls add.
    table.listDevice.clear();
    table.CreateDevice("copyright_hd", 750, 1334, false, true);
    EXPECT_TRUE(table.listDevice.empty());
    table.CreateDevice("copyright", 750, 1334, false, true);
    ASSERT_EQ(table.listDevice.size(), 2u);
    EXPECT_FALSE(table.listDevice[0].isHd);
    EXPECT_TRUE(table.listDevice[1].isHd);
    // The constructor had already made 42 entries, yet the second new one gets index 1: numbering
    // starts again with the emptied list.
    EXPECT_EQ(table.listDevice[1].index, 1);
}

}  // namespace

namespace {

// Targets that are not rendered are made from the first rendered one of
// their shape: 1080p (0.5625) from iphone, past iphone_6_5 (0.1004 off).
TEST(ScreenDeviceInfo, UnrenderedTargetsConvertFromTheFirstRenderedOneOfTheirShape) {
    ScreenDeviceInfo table;
    const auto& list = table.listDevice;
    struct Row {
        int target;
        const char* source;
        int w, h;
    } rows[] = {
        {12, "ipadpro", 2048, 2732}, {15, "ipadpro", 2732, 2048},
        {16, "iphone", 1242, 2208},  {19, "iphone", 2208, 1242},
    };
    for (const Row& r : rows) {
        ASSERT_FALSE(list[r.target].isMain);
        // The shapes need not match exactly: ipad is 1536 / 2048 = 0.75 and ipadpro 2048 / 2732 =
        // 0.7496, and they still pair up.
        const ScreenShotInfo* s = UIScreenShotController::ConvertSource(list, list[r.target]);
        ASSERT_TRUE(s) << r.target;
        EXPECT_EQ(s->name, r.source) << r.target;
        EXPECT_EQ(s->width, r.w) << r.target;
        EXPECT_EQ(s->height, r.h) << r.target;
    }
    // A ratio of 100 / 1000 = 0.1 is near no entry's shape, so the answer is null and callers must
    // check for it.
    ScreenShotInfo odd;
    odd.width = 100;
    odd.height = 1000;
    EXPECT_EQ(UIScreenShotController::ConvertSource(list, odd), nullptr);
}

}  // namespace
