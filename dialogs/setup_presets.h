#pragma once

#include <array>
#include <string_view>

namespace koyomaru {

// The ready-made patterns of both drop-down lists, in the order they are offered.
inline constexpr std::array<std::string_view, 25> kSetupPresets{
    "yyyy/mm/dd",
    "yy/mm/dd",
    "yy/m/d",
    "ge/m/d",
    "gee/mm/dd",
    "ggge/m/d",
    "gggee/mm/dd",
    "yyyy/mm/dd(aaa)",
    "yy/mm/dd(aaa)",
    "yy/m/d(aaa)",
    "ge/m/d(aaa)",
    "gee/mm/dd(aaa)",
    "ggge/m/d(aaa)",
    "gggee/mm/dd(aaa)",
    "yyyy/mm/dd(aaaa)",
    "yy/mm/dd(aaaa)",
    "yy/m/d(aaaa)",
    "ge/m/d(aaaa)",
    "gee/mm/dd(aaaa)",
    "ggge/m/d(aaaa)",
    "gggee/mm/dd(aaaa)",
    "h:n",
    "hhnn",
    "h\"時\"n\"分\"s\"秒\"",
    "hh\"時\"nn\"分\"ss\"秒\"",
};

}  // namespace koyomaru
