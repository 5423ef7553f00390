/*
 * Drives one picker wheel, or two together, by touch calls and counted frames, with no view and no
 * screen around it. A touch either drags the column or, with little travel, taps a row; after a
 * drag the wheel coasts, snaps to a row and glides there by a tween. Speed, coasting and the snap
 * advance only when a frame runs, so the number of frames between move and lift decides how a drag
 * ends. The selection changes as soon as a snap, a tap or setIndex picks a row, ahead of the
 * glide, and getIndex and offset are therefore checked apart.
 */
#include "screens/pickerwheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace sw::test {
namespace {

// A wheel of the default 200 × 200 box whose centre stands at (cx, 100) on the screen; the
// five-row variant has rows 40 high, the three-row one rows of 200/3.
class PickerWheelTest : public ::testing::Test {
protected:
    // All wheels of a test share the one runtime and owner, so frames advances them together and
    // dropping the owner affects them all.
    std::unique_ptr<PickerWheel> make(PickerWheelOptions o,
                                      PickerVariant variant = PickerVariant::Five) {
        return std::make_unique<PickerWheel>(rt, variant, std::move(o), owner);
    }
    static PickerWheelOptions labels(int n) {
        PickerWheelOptions o;
        for (int i = 1; i <= n; ++i) o.labels.emplace_back("row" + std::to_string(i));
        return o;
    }
    // A frame is a sixtieth of a second: 6 frames are 100 ms and 18 are the whole 300 ms glide.
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.frame();
    }
    // Screen point of a point in the wheel's box (from its centre).
    static double sx(double localX, double cx = 100) { return cx + localX; }
    static double sy(double localY) { return 100 + localY; }

    void press(PickerWheel& w, double localY, double cx = 100) {
        w.touchBegan(sx(0, cx), sy(localY));
    }
    void moveTo(PickerWheel& w, double localY, double cx = 100) {
        w.touchMoved(sx(0, cx), sy(localY));
    }
    // A lift needs its point twice, on the screen and from the box's centre, while a move needs
    // only the screen point. That lets a test lift outside the box without a drag.
    void release(PickerWheel& w, double localY, double cx = 100, double localX = 0) {
        w.touchEnded(sx(localX, cx), sy(localY), localX, localY);
    }
    // No move and no frame come between press and lift, so the touch cannot count as a drag.
    void tap(PickerWheel& w, double localY, double localX = 0) {
        w.touchBegan(sx(localX), sy(localY));
        w.touchEnded(sx(localX), sy(localY), localX, localY);
    }
    // Drags from the centre by `dy` in one move, then holds for `restFrames` frames after the
    // frame that saw the move, then lifts.
    void drag(PickerWheel& w, double dy, int restFrames) {
        // The first frame takes the move into the speed, which is then half the travel with the
        // opposite sign: a drag by -80 gives 40. With restFrames at 4 or more the speed has fallen
        // to 0 and the lift does not coast.
        press(w, 0);
        moveTo(w, dy);
        frames(1 + restFrames);
        release(w, dy);
    }

    Runtime rt;
    // The wheels' frame listeners live only as long as this token; the last test resets it to see
    // them go.
    std::shared_ptr<const void> owner = std::make_shared<int>(0);
};

TEST_F(PickerWheelTest, OptionsKeepTheirDefaultsAndRowsFollowTheVariant) {
    PickerWheelOptions o;
    o.labels = {"a"};
    auto five = make(o);
    const PickerWheelOptions& d = five->options();
    EXPECT_EQ(d.width, 200);
    EXPECT_EQ(d.height, 200);
    EXPECT_EQ(d.fontSize, 20);
    EXPECT_EQ(d.align, "center");
    EXPECT_EQ(d.startIndex, 1);
    EXPECT_EQ(d.rotation, 0);
    EXPECT_EQ(five->fontColor(), "#FF808080");
    EXPECT_EQ(five->fontColorSelected(), "#FFFFFFFF");
    EXPECT_EQ(five->columnColor(), "#FF000000");
    EXPECT_EQ(five->rowHeight(), 40);
    EXPECT_EQ(five->tweenTag(), "transTag");

    auto three = make(o, PickerVariant::Three);
    EXPECT_DOUBLE_EQ(three->rowHeight(), 200.0 / 3);
}

TEST_F(PickerWheelTest, ColoursTakeOneToFourComponentsAndATransparentBackgroundStaysTouchable) {
    // One component is a grey, two a grey with alpha, three are red, green and blue, and four add
    // alpha. The name puts alpha first, and the parts are rounded: 0.3 × 255 = 76.5 gives 77,
    // which is 4D, and 0.5 × 255 = 127.5 gives 128, which is 80.
    EXPECT_EQ(WheelColor::of({0.3}).name(), "#FF4D4D4D");
    EXPECT_EQ(WheelColor::of({1, 0.5}).name(), "#80FFFFFF");
    EXPECT_EQ(WheelColor::of({1, 0, 0}).name(), "#FFFF0000");
    EXPECT_EQ(WheelColor::of({0, 0, 1, 0}).name(), "#000000FF");

    PickerWheelOptions o = labels(2);
    o.columnColor = WheelColor::of({1, 1, 1, 0});
    auto w = make(o);
    // Only a fully transparent column is raised, to 0.01 × 255 = 2.55, rounded to 03. The fade
    // keeps alpha 0, and an alpha of 0.5 stays as given.
    EXPECT_EQ(w->backgroundColor(), "#03FFFFFF");  // alpha 0.01
    EXPECT_EQ(w->fadeColor(), "#00FFFFFF");
    o.columnColor = WheelColor::of({0, 0, 0, 0.5});
    EXPECT_EQ(make(o)->backgroundColor(), "#80000000");
}

TEST_F(PickerWheelTest, BuildingSelectsTheStartRowAndGlidesItIntoPlace) {
    PickerWheelOptions o = labels(5);
    o.startIndex = 4;
    auto w = make(o);
    EXPECT_EQ(w->getIndex(), 4);
    EXPECT_EQ(w->getValue(), "row4");
    EXPECT_EQ(w->highlightedRow(), 4);
    // The row is already chosen when the constructor returns; only the column still has to travel,
    // so its offset is 0 here.
    EXPECT_TRUE(w->settled());
    EXPECT_EQ(w->offset(), 0);
    frames(9);  // 150 ms of the 300 ms out-cubic glide
    // Row 4 rests at -(4 - 1) × 40 = -120. Half of the time leaves (1 - 0.5)³ = 0.125 of the way,
    // so the column stands at -105.
    EXPECT_NEAR(w->offset(), -120 * (1 - 0.125), 1e-9);
    frames(9);
    EXPECT_DOUBLE_EQ(w->offset(), -120);
}

TEST_F(PickerWheelTest, ATouchStopsTheOpeningGlideWhereItIsAndATapTakesTheRowUnderTheFinger) {
    // The row drawn just below the centre, 0 ms and 100 ms into the glide from row 1 to 10.
    for (const PickerVariant variant : {PickerVariant::Five, PickerVariant::Three}) {
        for (const int early : {0, 6}) {
            SCOPED_TRACE(early);
            PickerWheelOptions o = labels(10);
            o.startIndex = 10;
            auto w = make(o, variant);
            frames(early);
            const double h = w->rowHeight();
            const double shown = w->offset();
            // The floor gives the number of rows scrolled past, rounded to the nearest; one more
            // makes it the centred row counted from 1, and another the row below it. After 6
            // frames with rows of 40 the offset is about -253.3, so 6.33 + 0.5 gives 6 and the row
            // is 8. Its centre then lies at 40 × 7 - 253.3 = 26.7.
            const int row = static_cast<int>(std::floor(-shown / h + 0.5)) + 2;
            const double finger = h * (row - 1) + shown;  // that row's centre in the box
            press(*w, finger);
            frames(3);
            EXPECT_DOUBLE_EQ(w->offset(), shown) << "stopped where it was";
            release(*w, finger);
            EXPECT_EQ(w->getIndex(), row);
        }
    }
}

TEST_F(PickerWheelTest, AWheelBuiltWithoutGlideIsAtRestAndDragsFromItsStartRow) {
    PickerWheelOptions o = labels(10);
    o.startIndex = 10;
    o.glideIn = false;
    auto w = make(o, PickerVariant::Three);
    const double h = w->rowHeight();
    EXPECT_DOUBLE_EQ(w->offset(), -9 * h);
    // Two rows down from -9h is -7h, which is row 8. A glide still running or a speed left at the
    // lift would end elsewhere.
    drag(*w, 2 * h, 5);  // held still before the lift: no coasting
    frames(60);
    EXPECT_EQ(w->getIndex(), 8);
}

TEST_F(PickerWheelTest, NumberLabelsAreShownAndReturnedAsText) {
    PickerWheelOptions o;
    // Numbers and texts may share a column, and a whole number gets no decimals: 1900 stays
    // "1900".
    o.labels = {1900, 2.5, "03"};
    o.startIndex = 2;
    auto w = make(o);
    EXPECT_EQ(w->labels(), QStringList({"1900", "2.5", "03"}));
    EXPECT_EQ(w->getValue(), "2.5");
    w->setIndex(1);
    EXPECT_EQ(w->getValue(), "1900");
}

TEST_F(PickerWheelTest, TheColumnFollowsTheFingerWithoutLimitAndMovedNeedsATwentiethOfTheHeight) {
    auto w = make(labels(3));
    press(*w, 0);
    EXPECT_FALSE(w->settled());
    EXPECT_EQ(w->highlightedRow(), 0) << "every label back to fontColor";
    moveTo(*w, -10);  // exactly height / 20
    EXPECT_FALSE(w->moved());
    EXPECT_EQ(w->offset(), -10);
    // The limit is strict: 200 / 20 = 10 still counts as a tap, 10.5 as a move. The column follows
    // the finger in both cases.
    moveTo(*w, -10.5);
    EXPECT_TRUE(w->moved());
    moveTo(*w, -300);  // far past the last row (-80)
    EXPECT_EQ(w->offset(), -300);
    moveTo(*w, 0);
    EXPECT_TRUE(w->moved()) << "not cleared again during the touch";
    moveTo(*w, 250);  // far past the first row, and out of the box
    EXPECT_EQ(w->offset(), 250);
}

TEST_F(PickerWheelTest, TheDragFollowsTheWheelsOwnAxisWhenRotated) {
    PickerWheelOptions o = labels(5);
    o.rotation = 90;  // the wheel's "down" points to the screen's left
    auto w = make(o);
    w->touchBegan(100, 100);
    // Turned by 90 degrees, the wheel's down axis is the screen's left, so 40 to the left counts
    // as 40 down. The later 60 down the screen runs along the wheel's width and adds nothing.
    w->touchMoved(60, 100);
    EXPECT_NEAR(w->offset(), 40, 1e-9);
    w->touchMoved(60, 160);  // across the axis: no effect
    EXPECT_NEAR(w->offset(), 40, 1e-9);
}

TEST_F(PickerWheelTest, SpeedIsHalfTheTravelOverTheLastFourFramesAndAFourFrameRestGivesZero) {
    auto w = make(labels(10));
    press(*w, 0);
    moveTo(*w, -80);
    frames(1);  // the frame of the move
    // The speed is positive when the column moves up, against the sign of the offset, and coasting
    // subtracts it from the offset.
    EXPECT_EQ(w->speed(), 40);
    frames(3);
    EXPECT_EQ(w->speed(), 40) << "three frames of rest still see the move";
    frames(1);
    EXPECT_EQ(w->speed(), 0);
    release(*w, -80);
    EXPECT_FALSE(w->settled());
    frames(1);
    EXPECT_TRUE(w->settled()) << "snapped on the next frame, no coasting";
    // 80 / 40 + 1 = 3.
    EXPECT_EQ(w->getIndex(), 3);
    EXPECT_EQ(w->offset(), -80);
}

TEST_F(PickerWheelTest, CoastingSlowsBy19Over20PerFrameThenSnapsToTheNearestRow) {
    auto w = make(labels(40));  // long enough to stay inside 0..-L
    drag(*w, -80, 0);           // released with speed 40 at offset -80
    ASSERT_EQ(w->speed(), 40);
    // A frame first moves the column by the present speed and then slows it: -80 - 40 = -120, and
    // 40 × 19 / 20 = 38.
    frames(1);
    EXPECT_EQ(w->offset(), -120);
    EXPECT_EQ(w->speed(), 38);
    frames(1);
    EXPECT_EQ(w->offset(), -158);
    EXPECT_DOUBLE_EQ(w->speed(), 36.1);
    EXPECT_EQ(w->getIndex(), 1) << "while coasting the last selection stands";
    EXPECT_EQ(w->getValue(), "row1");

    // It coasts while the speed 40 × 0.95^k is above height/100 = 2: for k = 0..58, since
    // 40 × 0.95^59 = 1.94. The 59 frames cover 40 × (1 − 0.95^59) / 0.05 = 761.20, from
    // -80 to -841.20; the next frame snaps to the nearest row, 841.20 / 40 + 1 = 22.03 → 22.
    frames(59 - 2);
    EXPECT_FALSE(w->settled());
    EXPECT_NEAR(w->offset(), -841.204, 0.001);
    EXPECT_NEAR(w->speed(), 1.94, 0.001);
    frames(1);
    EXPECT_TRUE(w->settled());
    EXPECT_EQ(w->getIndex(), 22);
    EXPECT_EQ(w->highlightedRow(), 22);
    frames(18);
    EXPECT_DOUBLE_EQ(w->offset(), -40.0 * 21);
}

TEST_F(PickerWheelTest, PastEitherEndSpeedHalvesEachFrameOutsideAndTheSnapClampsThenGlidesBack) {
    struct Case {
        const char* name;
        double dy;  // a flick that ends outside 0..-L (L = 80)
        int row;
    };
    const Case cases[] = {{"past the last row", -120, 3}, {"past the first row", 40, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = make(labels(3));
        drag(*w, c.dy, 0);
        double offset = w->offset(), speed = w->speed();
        ASSERT_NE(speed, 0);
        for (int f = 0; f < 3; ++f) {
            // The same steps as in the wheel, in the same order: move, slow, then halve if the new
            // offset is outside. From -120 with speed 60 the first frame gives -180 and 57, halved
            // to 28.5. Testing the old offset instead would give other numbers on the frame that
            // crosses an end.
            offset -= speed;
            speed = speed * 19 / 20;
            if (offset < -80 || offset > 0) speed /= 2;
            frames(1);
            EXPECT_DOUBLE_EQ(w->offset(), offset);
            EXPECT_DOUBLE_EQ(w->speed(), speed);
        }
        // Enough for the rest of the coasting and the 18 frames of the glide. The first case stops
        // near -231.5, where the nearest row would be the seventh, so the snap has to clamp to row
        // 3.
        frames(30);
        EXPECT_TRUE(w->settled());
        EXPECT_EQ(w->getIndex(), c.row);
        EXPECT_DOUBLE_EQ(w->offset(), -40.0 * (c.row - 1));
    }
}

TEST_F(PickerWheelTest, ASingleLabelAlwaysSnapsToItsOnlyRow) {
    // With one label L is 0, so a drag either way leaves the range at once and the clamp must
    // bring it back to row 1.
    for (const double dy : {-150.0, -30.0, 60.0}) {
        SCOPED_TRACE(dy);
        auto w = make(labels(1));
        drag(*w, dy, 0);
        frames(60);
        EXPECT_EQ(w->getIndex(), 1);
        EXPECT_DOUBLE_EQ(w->offset(), 0);
    }
}

TEST_F(PickerWheelTest, TheSnapPicksTheNearestRowAndHalfWayGoesToTheHigherIndex) {
    // The row is the floor of -offset / 40 + 0.5, plus 1: 59 gives 1.975 and so row 2, 60 gives
    // exactly 2 and so row 3. On the way to row 2 the change comes at 20 in the same manner.
    const std::pair<double, int> cases[] = {{-59, 2}, {-60, 3}, {-61, 3}, {-19, 1}, {-20, 2}};
    for (const auto& [offset, row] : cases) {
        SCOPED_TRACE(offset);
        auto w = make(labels(5));
        // Four resting frames bring the speed to 0, so the next frame snaps from exactly this
        // offset.
        drag(*w, offset, 4);
        frames(1);
        EXPECT_EQ(w->getIndex(), row);
    }
}

TEST_F(PickerWheelTest, ATapSelectsARowOnlyWhenItsCentreIsStrictlyInsideTheBox) {
    // A touch may travel up to height/20 = 10 and still be a tap; the column follows it.
    struct Case {
        const char* name;
        double pressX, pressY, releaseX, releaseY;
        int row;  // expected selection, 0 when nothing is selected
    };
    // Row n is centred 40 × (n - 1) below the middle and reaches 20 to either side, so 21 already
    // belongs to row 2. In the third case the finger lifts at 95, within row 4, but its travel of
    // -10 has drawn that row's centre from 120 to 110, beyond the box's edge at 100. The last two
    // lift at 109 and 103, beyond that edge themselves.
    const Case cases[] = {
        {"row 3, centred 80 below", 0, 80, 0, 80, 3},
        {"row 2 near the edge of its area", 90, 21, 90, 21, 2},
        {"row 4, its centre pulled to 110 below, outside", 0, 105, 0, 95, 0},
        {"lifted below the box", 0, 99, 0, 109, 0},
        {"lifted beside the box", 95, 0, 103, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = make(labels(5));
        frames(20);
        w->touchBegan(sx(c.pressX), sy(c.pressY));
        w->touchMoved(sx(c.releaseX), sy(c.releaseY));
        w->touchEnded(sx(c.releaseX), sy(c.releaseY), c.releaseX, c.releaseY);
        ASSERT_FALSE(w->moved());
        if (c.row) {
            EXPECT_TRUE(w->settled());
            EXPECT_EQ(w->getIndex(), c.row);
            EXPECT_EQ(w->highlightedRow(), c.row);
            continue;
        }
        // A rejected tap starts no snap: the wheel stays unsettled with no row highlighted, while
        // getIndex goes on answering with the last selection.
        EXPECT_FALSE(w->settled()) << "idle: no label highlighted";
        EXPECT_EQ(w->highlightedRow(), 0);
        EXPECT_EQ(w->getIndex(), 1);
        const double before = w->offset();
        frames(30);
        EXPECT_EQ(w->offset(), before) << "the column does not move";
        EXPECT_FALSE(w->settled());
    }
}

TEST_F(PickerWheelTest, ATouchThatMovedIsNoTapEvenWhenItEndsOnARow) {
    auto w = make(labels(5));
    press(*w, 80);
    moveTo(*w, 100);
    moveTo(*w, 80);
    // The finger is back where it began, so the offset is 0, and five resting frames leave no
    // speed. What remains is a drag with nothing to coast, which the next frame snaps.
    frames(5);
    release(*w, 80);
    EXPECT_FALSE(w->settled());
    frames(1);
    EXPECT_EQ(w->getIndex(), 1) << "snapped back to the row at the centre";
}

TEST_F(PickerWheelTest, GetSpeedIsZeroFromTheTouchAndOneAsSoonAsTheSelectionStarts) {
    auto w = make(labels(10), PickerVariant::Three);
    const double h = 200.0 / 3;
    frames(20);
    EXPECT_EQ(w->getSpeed(), 1);
    press(*w, 0);
    EXPECT_EQ(w->getSpeed(), 0);
    moveTo(*w, -2 * h);
    frames(1);
    release(*w, -2 * h);
    int frame = 0;
    // The bound of 200 frames lets the test fail instead of looping for ever should the wheel not
    // settle.
    while (w->getSpeed() == 0 && frame < 200) {
        frames(1);
        ++frame;
    }
    EXPECT_EQ(w->getSpeed(), 1);
    EXPECT_GT(frame, 1) << "it coasted first";
    EXPECT_NE(w->offset(), -h * (w->getIndex() - 1)) << "1 before the glide has ended";

    frames(30);
    // The tap below aims at the row above the centre, which exists only from row 2 on.
    ASSERT_GT(w->getIndex(), 1);
    tap(*w, -h);  // the row above the centre
    EXPECT_EQ(w->getSpeed(), 1) << "a tap selects at once";
}

TEST_F(PickerWheelTest, SetIndexSelectsWithoutCallingOnTouch) {
    int touches = 0;
    PickerWheelOptions o = labels(5);
    o.onTouch = [&](const WheelTouch&) { ++touches; };
    auto w = make(o, PickerVariant::Three);
    press(*w, 0);
    // Lifted 500 beside the centre, outside the box, so the tap selects nothing and the wheel is
    // left idle with getSpeed at 0. The touches counted on the way are cleared before setIndex is
    // tried.
    release(*w, 0, 100, 500);
    ASSERT_EQ(w->getSpeed(), 0);
    touches = 0;
    w->setIndex(3);
    EXPECT_EQ(w->getValue(), "row3");
    EXPECT_EQ(w->getIndex(), 3);
    EXPECT_EQ(w->getSpeed(), 1);
    EXPECT_EQ(w->highlightedRow(), 3);
    EXPECT_EQ(touches, 0);
    frames(18);
    EXPECT_DOUBLE_EQ(w->offset(), -2 * 200.0 / 3);
}

TEST_F(PickerWheelTest, OnTouchSeesEveryPhaseFirstAndOnlyInTheThreeRowVariant) {
    for (const PickerVariant variant : {PickerVariant::Three, PickerVariant::Five}) {
        std::vector<std::pair<WheelTouch::Phase, bool>> seen;  // phase, dragging at the call
        PickerWheelOptions o = labels(5);
        std::unique_ptr<PickerWheel> w;
        // The callback reads w through a reference that is filled only on the next line. That
        // works because it runs on touches alone, not while the wheel is being built.
        o.onTouch = [&](const WheelTouch& t) { seen.push_back({t.phase, w->dragging()}); };
        w = make(o, variant);
        press(*w, 0);
        moveTo(*w, 30);
        release(*w, 30);
        w->touchCancelled(0, 0);
        if (variant == PickerVariant::Five) {
            EXPECT_TRUE(seen.empty());
            continue;
        }
        using P = WheelTouch::Phase;
        // The flag shows the wheel as it was before it handled the phase: not yet dragging at
        // Began, still dragging at Ended. The cancel comes after the lift and finds no drag.
        const std::vector<std::pair<P, bool>> want = {
            {P::Began, false}, {P::Moved, true}, {P::Ended, true}, {P::Cancelled, false}};
        EXPECT_EQ(seen, want);
    }
}

TEST_F(PickerWheelTest, ATouchStopsOtherWheelsGlidesOnlyWhenTheyShareTheFirstVariantsTag) {
    struct Case {
        PickerVariant variant;
        bool stops;
    };
    for (const Case c : {Case{PickerVariant::Five, true}, Case{PickerVariant::Three, false}}) {
        SCOPED_TRACE(c.stops ? "shared tag" : "own tags");
        auto left = make(labels(5), c.variant);
        auto right = make(labels(5), c.variant);
        EXPECT_EQ(left->tweenTag() == right->tweenTag(), c.stops);
        frames(20);
        const double h = right->rowHeight();
        // The right wheel's centre is at x = 300, so the press on the left wheel at x = 100 never
        // touches it.
        right->touchBegan(300, 100 + h);
        right->touchEnded(300, 100 + h, 0, h);  // tap row 2 of the right wheel
        ASSERT_EQ(right->getIndex(), 2);
        // After a third of the time 1 - (2/3)³ = 0.70 of the way is covered, about -28 with rows
        // of 40. This is where a wheel with the shared tag must stay, while one with its own tag
        // goes on to -h.
        frames(6);  // 100 ms into its 300 ms glide
        const double stopped = right->offset();
        ASSERT_LT(stopped, 0);
        ASSERT_GT(stopped, -h);

        press(*left, 0);
        frames(30);
        EXPECT_EQ(right->getIndex(), 2) << "its value stays";
        EXPECT_EQ(right->getValue(), "row2");
        EXPECT_TRUE(right->settled());
        if (c.stops)
            EXPECT_EQ(right->offset(), stopped) << "the column stays where the glide stopped";
        else
            EXPECT_DOUBLE_EQ(right->offset(), -h);
    }
}

TEST_F(PickerWheelTest, TheThreeRowVariantDrawsItsOwnTagFrom1To65535) {
    // A fixed seed makes the two draws repeatable, so the tags cannot turn out equal by chance in
    // some runs.
    rt.seed(7);
    auto a = make(labels(2), PickerVariant::Three);
    auto b = make(labels(2), PickerVariant::Three);
    for (const auto* w : {a.get(), b.get()}) {
        const std::string& tag = w->tweenTag();
        // Searching backwards from position 0 can match only there, so this tests for the prefix.
        ASSERT_EQ(tag.rfind("tag", 0), 0u) << tag;
        const int n = std::stoi(tag.substr(3));
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 65535);
    }
    EXPECT_NE(a->tweenTag(), b->tweenTag());
}

TEST_F(PickerWheelTest, TheFrameListenerRemovesItselfOnceTheOwnerOrTheWheelHasGone) {
    const std::size_t before = rt.frames().count();
    auto kept = make(labels(3));
    EXPECT_EQ(rt.frames().count(), before + 1);
    owner.reset();
    EXPECT_EQ(rt.frames().count(), before + 1) << "it goes on the next frame, not at once";
    frames(1);
    EXPECT_EQ(rt.frames().count(), before);

    // The second half needs a living owner again, so that it is the wheel's end and not the
    // owner's that removes the listener.
    owner = std::make_shared<int>(0);
    // Lets the first wheel's opening glide run out, so the tween count taken next changes only
    // through the new wheel.
    frames(20);
    const std::size_t glides = rt.tweens().count();
    auto dropped = make(labels(3));
    EXPECT_EQ(rt.tweens().count(), glides + 1);
    // Destroying the wheel ends its tween at once, but its frame listener goes only when the next
    // frame finds the wheel gone.
    dropped.reset();
    EXPECT_EQ(rt.tweens().count(), glides) << "its glide ends with it";
    frames(1);
    EXPECT_EQ(rt.frames().count(), before);
}

}  // namespace
}  // namespace sw::test
