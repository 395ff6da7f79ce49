/*
 * Checks Transform::SetPosition under chains of parents. The first test compares the stored local
 * position bit for bit with InverseTransformPoint where parents are only offset; the second turns
 * or scales one parent at a time and reads the world position back.
 */
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the very same bits are what is asked
bool SameBits(const glm::vec3& a, const glm::vec3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Placing an object under parents that only offset it skips the matrix inverse; the battle's
// recorded outcomes depend on it landing on the very same bits as the inverse would.
TEST(TransformTest, PlacingUnderOffsetParentsGivesTheInversesPositionToTheBit)
{
    World world;
    // The fixed seed gives the same chains on each run, so a failing chain number can be
    // reproduced.
    std::mt19937 random(5);
    std::uniform_real_distribution<float> coordinate(-60.0f, 60.0f);
    for (int chain = 0; chain < 400; ++chain) {
        GameObject* parent = nullptr;
        // Builds 1 to 4 nested parents, with z left at 0 in every third chain. Chain 7 gets 4
        // parents with random z, chain 6 gets 3 with z at 0.
        for (int depth = 0; depth <= chain % 4; ++depth) {
            parent = world.CreateGameObject("P", parent);
            parent->transform.localPosition = {coordinate(random), coordinate(random),
                                               chain % 3 ? coordinate(random) : 0.0f};
        }
        GameObject* object = world.CreateGameObject("O", parent);
        const glm::vec3 target{coordinate(random), coordinate(random), 0.0f};
        object->transform.SetPosition(target);
        // Comparing bytes also tells 0.0 from -0.0, which == would take as equal.
        EXPECT_TRUE(SameBits(object->transform.localPosition, parent->transform.InverseTransformPoint(target)))
            << "chain " << chain;
    }
}

TEST(TransformTest, PlacingUnderATurnedOrScaledParentStillLandsOnTheTarget)
{
    World world;
    GameObject* top = world.CreateGameObject("Top");
    top->transform.localPosition = {3.0f, -2.0f, 0.0f};
    GameObject* middle = world.CreateGameObject("Middle", top);
    middle->transform.localPosition = {1.0f, 1.0f, 0.0f};
    GameObject* object = world.CreateGameObject("O", middle);
    // The plus turns each lambda into a plain function pointer, giving both the one type the list
    // needs.
    for (auto turnOrScale : {+[](Transform& t) { t.localEulerAngles.z = 90.0f; },
                             +[](Transform& t) {
                                 t.localScale = {2.0f, 2.0f, 1.0f};
                             }}) {
        // Covers a changed grandparent as well as a changed direct parent. With only the middle
        // scaled by 2, it sits at (4, -1), so the target (5, 7) needs a local position of (0.5,
        // 4).
        for (Transform* t : {&top->transform, &middle->transform}) {
            const glm::vec3 angles = t->localEulerAngles, scale = t->localScale;
            turnOrScale(*t);
            object->transform.SetPosition({5.0f, 7.0f, 0.0f});
            const glm::vec3 placed = object->transform.position();
            EXPECT_NEAR(placed.x, 5.0f, 1e-4f);
            EXPECT_NEAR(placed.y, 7.0f, 1e-4f);
            // Put back so that the next pass again has just one ancestor turned or scaled.
            t->localEulerAngles = angles;
            t->localScale = scale;
        }
    }
}

}
