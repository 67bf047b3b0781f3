#pragma once
// The one formatter through which every amount shown to the player passes: resources, troops, power, rewards,
// costs. Large numbers keep at most two decimals and a band letter (K, M, B, T, Q).
//
// The band is chosen before rounding, so 999,995 shows as "1000K" and never as "1M"; nothing is shown above Q,
// and negative amounts are never shortened. The output is the same in every locale ("." before decimals).

#include <cstdint>
#include <string>

namespace ui {

class SHNConverter {
public:
    SHNConverter() = delete;

    static std::string GetShorthandNotation(std::int64_t number);

    // An older rule that truncates to one decimal where GetShorthandNotation rounds to two. Nothing calls it;
    // `count` is the number of decimal digits of `val`. Each step is written to the debug log.
    static std::string LookUp(std::int64_t val, int count);

    // The steps of LookUp.
    // The largest multiple of 3 below `count` (4, 5 and 6 give 3).
    static int roundToThree(int count);
    // "" for 0, else "." and the digit.
    static std::string RemoveAfterDotIfNecc(std::int64_t decimal);
    // The letter's number for a power of ten: 1 to 4 (K to T), repeating every twelve digits.
    static int IntSymbol(int power);
    static std::string Symbol(int symbol);
    // How many extra "T" follow the letter for a power of ten.
    static int numberOfTs(int power);
    static std::string GetTs(int num);
};

}  // namespace ui
