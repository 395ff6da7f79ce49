/*
 * Checks that both ends of the range are taken and that other text throws, with the option, the
 * range and the text in the message.
 */
#include "basics/OptionNumber.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(OptionNumber, TakesWholeNumbersInRangeAndNamesTheOptionOtherwise)
{
    EXPECT_EQ(OptionNumber("--port", "0", 0, 65535), 0);
    EXPECT_EQ(OptionNumber("--port", "65535", 0, 65535), 65535);
    // The last one does not fit in 64 bits, so it must not wrap into range.
    for (const char* bad : {"", "-1", "65536", "12x", " 80", "8.5", "99999999999999999999"}) {
        try {
            OptionNumber("--port", bad, 0, 65535);
            ADD_FAILURE() << "took '" << bad << "'";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("--port: expected a number from 0 to 65535, got '") + bad + "'");
        }
    }
}
