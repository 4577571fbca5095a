// Where a test program finds the checkout and what the build made of it. The folders are written into
// one small generated file of each test program, so that none of its other files depends on where the
// checkout lies and the compiler cache serves them to every clone alike.
#pragma once

namespace petal_test {

const char* SourceDir();         ///< the checkout
const char* GameContentDir();    ///< the content this build made (game-content/)
const char* TestProfilesDir();   ///< profiles kept as test files (tests/play/profiles)
const char* KitScreenshotsDir(); ///< where the interface kit's test writes its pictures

} // namespace petal_test

#define PETAL_SOURCE_DIR (::petal_test::SourceDir())
#define PETAL_GAME_CONTENT (::petal_test::GameContentDir())
#define PETAL_TEST_PROFILES (::petal_test::TestProfilesDir())
#define PETAL_KIT_SCREENSHOTS (::petal_test::KitScreenshotsDir())
