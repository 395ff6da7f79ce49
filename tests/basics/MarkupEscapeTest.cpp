/*
 * Checks that the five markup characters become entities, while plain text and a non-ASCII letter
 * come through unchanged.
 */
#include "basics/MarkupEscape.h"

#include <gtest/gtest.h>

TEST(MarkupEscape, LeavesNoCharacterThatEndsTextOrAnAttribute)
{
    EXPECT_EQ(EscapeMarkup("plain name"), "plain name");
    EXPECT_EQ(EscapeMarkup("<script>\"a\" & 'b'</script>"),
              "&lt;script&gt;&quot;a&quot; &amp; &#39;b&#39;&lt;/script&gt;");
    EXPECT_EQ(EscapeMarkup("Zoë"), "Zoë");
}
