#include "relay/JoinLimiter.h"
#include "relay/RoomCode.h"
#include "relay/WireReader.h"
#include "relay/WireWriter.h"

#include <gtest/gtest.h>

#include <set>

using namespace relay;

TEST(RoomCodeTest, CodesAreSixCapitalLettersAndDoNotRepeat)
{
    std::set<std::string> codes;
    std::set<char> letters;
    for (int i = 0; i < 2000; ++i) {
        const std::string code = NewRoomCode();
        ASSERT_TRUE(IsRoomCode(code)) << code;
        codes.insert(code);
        letters.insert(code.begin(), code.end());
    }
    EXPECT_EQ(codes.size(), 2000U);
    EXPECT_EQ(letters.size(), 26U);
    for (const char* notACode : {"", "ABCDE", "ABCDEFG", "abcdef", "ABC1EF", "ABC EF"})
        EXPECT_FALSE(IsRoomCode(notACode)) << notACode;
}

TEST(JoinLimiterTest, AllowsABurstThenOneAttemptPerIntervalForEachAddress)
{
    JoinLimiter limiter(3, std::chrono::seconds(1), 2);
    const JoinLimiter::Clock::time_point start{};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.Allow(1, start));
    EXPECT_FALSE(limiter.Allow(1, start + std::chrono::milliseconds(900)));
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(limiter.Allow(2, start)) << "another address has its own allowance";
    EXPECT_TRUE(limiter.Allow(1, start + std::chrono::milliseconds(1100)));
    EXPECT_FALSE(limiter.Allow(1, start + std::chrono::milliseconds(1200)));
    // The table is full (two addresses): a third waits until one is whole again and forgotten.
    EXPECT_FALSE(limiter.Allow(3, start + std::chrono::milliseconds(1300)));
    EXPECT_TRUE(limiter.Allow(3, start + std::chrono::seconds(10)));
}

TEST(WireTest, ReadsWhatWasWrittenAndFailsOnMissingOrExtraBytes)
{
    WireWriter writer;
    writer.U8(7).U16(0xBEEF).U32(0xDEADBEEF).U64(0x0123456789ABCDEFULL).String("name").Blob(std::string(300, 'x'));
    const std::vector<std::uint8_t>& data = writer.Data();
    WireReader in(data.data(), data.size());
    EXPECT_EQ(in.U8(), 7);
    EXPECT_EQ(in.U16(), 0xBEEF);
    EXPECT_EQ(in.U32(), 0xDEADBEEFU);
    EXPECT_EQ(in.U64(), 0x0123456789ABCDEFULL);
    EXPECT_EQ(in.String(), "name");
    EXPECT_EQ(in.Blob().size(), 300U);
    EXPECT_TRUE(in.Ok());

    WireReader shorter(data.data(), data.size() - 1);
    shorter.U8(), shorter.U16(), shorter.U32(), shorter.U64(), shorter.String();
    EXPECT_EQ(shorter.Blob(), "");
    EXPECT_FALSE(shorter.Ok());
    WireReader longer(data.data(), data.size());
    longer.U8();
    EXPECT_FALSE(longer.Ok()) << "bytes left over";
}
