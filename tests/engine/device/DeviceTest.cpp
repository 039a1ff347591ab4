/*
 * Tests calendar arithmetic and parsing, the clock's passage into summer time, the install's
 * identifier, the fake device's haptic notes and the random generator. The date tests share a
 * fixture that sets the process's time zone and puts the old one back, so their results do not
 * depend on the machine. The others need no fixture and build what they use on the spot.
 */
#include "engine/device/Device.h"

#include <gmock/gmock.h>

#include <set>

#include "engine/base/Random.h"
#include "engine/device/WallClock.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/ScratchFolder.h"

namespace orvandel {
namespace {

/// Central European time, with its summer hour, for the length of a test.
class DateTimeTest : public testing::Test {
protected:
    void SetUp() override {
        if (const char* zone = std::getenv("TZ")) usualZone = zone;
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // The C library keeps the zone it has read, so it must be told to read `TZ` again after a
        // change.
        tzset();
    }
    void TearDown() override {
        // An unset variable is restored as unset, which is not the same as an empty one.
        usualZone ? setenv("TZ", usualZone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> usualZone;
};

TEST_F(DateTimeTest, TheCalendarCarriesOverDaysMonthsAndYears) {
    const DateTime leapEve(2024, 2, 28, 23, 59, 59);
    EXPECT_EQ(leapEve.AddSeconds(1.5).Format(), "2024-02-29 00:00:00");
    // 28 February is day 59 of 2024. Adding 308 gives 367, one past the leap year's 366 days,
    // hence 1 January.
    EXPECT_EQ(leapEve.AddDays(308).Date().Format(), "2025-01-01 00:00:00");
    EXPECT_EQ(leapEve.DayOfWeek(), Weekday::Wednesday);
    // A default `DateTime` is the start of 1970. Half a second earlier must round down to
    // 23:59:59, not towards zero.
    EXPECT_EQ(DateTime().AddSeconds(-0.5).Format(), "1969-12-31 23:59:59");
    // One second to midnight and the whole of 29 February make 86401.
    EXPECT_EQ((leapEve - DateTime(2024, 3, 1)).TotalSeconds(), -86401);
    // A step too large for the calendar must still end up later, not wrap round into the past.
    EXPECT_GT(leapEve.AddSeconds(1e300), leapEve);
}

TEST_F(DateTimeTest, OnlyRealDatesParse) {
    EXPECT_EQ(DateTime::Parse("2024-02-29 13:04:05"), DateTime(2024, 2, 29, 13, 4, 5));
    EXPECT_EQ(DateTime::Parse("0001-01-01"), DateTime(1, 1, 1));
    // A date may stand alone, but a time needs its seconds and nothing may follow it.
    for (const char* text : {"", "soon", "2023-02-29 00:00:00", "2024-13-01 00:00:00", "2024-01-01 24:00:00",
                             "2024-01-01 10:00", "2024-01-01 10:00:00x", "2024-0a-01"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST_F(DateTimeTest, TheClockFollowsTheZoneIntoSummerTime) {
    ManualClock clock(DateTime(2025, 3, 30, 1, 59, 0));
    EXPECT_EQ(clock.UnixSeconds(), 1743296340);
    // 3600 frames make one minute. The extra frame covers rounding in the sum, which could
    // otherwise stop just short of the change from 02:00 to 03:00.
    for (int frame = 0; frame < 3601; ++frame) clock.Advance(1.0 / 60);
    EXPECT_EQ(clock.Now().Format(), "2025-03-30 03:00:00");
    EXPECT_EQ(clock.UtcNow().Format(), "2025-03-30 01:00:00");
    EXPECT_EQ(clock.Now().ToUnixSeconds(), clock.UnixSeconds());
}

TEST(DeviceTest, EachInstallKeepsAPrivateIdentifierOfItsOwn) {
    const ScratchFolder scratch;
    DataFolder mine(scratch.path / "mine", {.sync = false}), yours(scratch.path / "yours", {.sync = false});
    const std::string id = DesktopDevice(mine).UniqueId();
    // A second device on the same folder gives the same identifier, so it is kept in the folder
    // and not in the object.
    EXPECT_EQ(DesktopDevice(mine).UniqueId(), id);
    EXPECT_NE(DesktopDevice(yours).UniqueId(), id);
    EXPECT_EQ(std::filesystem::status(mine.PathOf("device-id")).permissions(), std::filesystem::perms{0600});
}

TEST(DeviceTest, TheStandInNotesOnlyTheLatestHapticsOfALongRun) {
    FakeDevice device;
    const auto pattern = [](size_t i) { return static_cast<Haptic>(i % 3); };
    for (size_t i = 0; i < 3 * Notes<Haptic>::kMost + 2; ++i) device.PlayHaptic(pattern(i));
    ASSERT_EQ(device.haptics.size(), Notes<Haptic>::kMost);
    // Of the 3k + 2 haptics played, the last k remain, so the oldest one kept has index 2k + 2.
    EXPECT_EQ(*device.haptics.begin(), pattern(2 * Notes<Haptic>::kMost + 2));
    EXPECT_EQ(*std::prev(device.haptics.end()), pattern(3 * Notes<Haptic>::kMost + 1));
}

TEST(RandomTest, RangesAndShufflesReachEveryOutcomeAndNoOther) {
    // A fixed seed repeats the same 200 draws in every run, so the outcomes found below do not
    // vary.
    Random random(1);
    std::set<int> numbers;
    std::set<std::string> orders;
    for (int i = 0; i < 200; ++i) {
        numbers.insert(random.Range(-2, 2));
        std::string order = "abc";
        random.Shuffle(order);
        orders.insert(order);
        // The bounds may come in either order: 5 and 3 still give a number from 3 to 5.
        EXPECT_NEAR(random.Range(5.0f, 3.0f), 4, 1);
        EXPECT_NEAR(glm::length(random.Rotation()), 1, 1e-5);
    }
    // The upper bound of a whole-number range is left out, so 2 is missing.
    EXPECT_THAT(numbers, testing::ElementsAre(-2, -1, 0, 1));
    EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
    // An empty range gives its lower bound.
    EXPECT_EQ(random.Range(3, 3), 3);
    // The width of this range does not fit in an `int`. Equal seeds must still give equal numbers.
    EXPECT_EQ(Random(7).Range(INT32_MIN, INT32_MAX), Random(7).Range(INT32_MIN, INT32_MAX));
}

}  // namespace
}  // namespace orvandel
