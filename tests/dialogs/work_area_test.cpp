#include "dialogs/work_area.h"

#include <gtest/gtest.h>

namespace koyomaru {
namespace {

TEST(PlaceInWorkArea, TheDialogLiesInsideTheWorkAreaOfItsMonitor) {
  // A 1920x1080 primary monitor with its taskbar at the bottom, and a second one to its left
  // at 200 % whose taskbar is at the top.
  constexpr ScreenRect kPrimary{0, 0, 1920, 1040};
  constexpr ScreenRect kLeft{-2560, 80, 0, 1440};
  struct Case {
    const char* what;
    ScreenRect placed;
    ScreenRect workArea;
    bool centred;
    ScreenRect want;
  };
  const Case cases[] = {
      {"centred", {0, 0, 400, 300}, kPrimary, true, {760, 370, 1160, 670}},
      {"centred on the monitor left of the main one",
       {0, 0, 800, 600},
       kLeft,
       true,
       {-1680, 460, -880, 1060}},
      {"inside already", {100, 100, 500, 400}, kPrimary, false, {100, 100, 500, 400}},
      {"over the taskbar", {1700, 900, 2100, 1200}, kPrimary, false, {1520, 740, 1920, 1040}},
      {"above and left of the area", {-300, -50, 100, 250}, kPrimary, false, {0, 0, 400, 300}},
      {"under the top taskbar of the left monitor",
       {-900, 0, -100, 600},
       kLeft,
       false,
       {-900, 80, -100, 680}},
      {"touching the right edge", {1520, 0, 1920, 300}, kPrimary, false, {1520, 0, 1920, 300}},
      // At 300 % the settings dialog can outgrow a small screen: its top left stays in reach.
      {"larger than the area, centred", {0, 0, 2400, 1300}, kPrimary, true, {0, 0, 2400, 1300}},
      {"larger than the area", {500, 500, 3100, 1900}, kLeft, false, {-2560, 80, 40, 1480}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PlaceInWorkArea(c.placed, c.workArea, c.centred), c.want);
  }
}

}  // namespace
}  // namespace koyomaru
