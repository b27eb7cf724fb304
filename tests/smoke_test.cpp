/*
 * Checks that the program reports exactly the expected version text.
 */
#include <gtest/gtest.h>

#include "runtime/Version.h"
TEST(Smoke, VersionText) { EXPECT_STREQ(tr::versionText(), "twelve-rooms 0.1"); }
