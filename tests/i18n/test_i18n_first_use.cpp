// Runs in its own binary: it needs a process in which no language has been
// chosen yet.
#include <gtest/gtest.h>

#include <cstdlib>

#include "i18n/i18n.h"

TEST(I18nFirstUse, LookupBeforeAnySettingResolvesAuto) {
    unsetenv("LANGUAGE");
    unsetenv("LC_ALL");
    unsetenv("LC_MESSAGES");
    setenv("LANG", "de_DE.UTF-8", 1);
    EXPECT_EQ(i18n::effectiveLanguage(), "en");
    EXPECT_FALSE(i18n::rtl());
    EXPECT_EQ(i18n::decimalSeparator(), '.');
    EXPECT_EQ(i18n::language(), "auto");

    EXPECT_STREQ(i18n::T("menu.play"), "Spielen");
    EXPECT_EQ(i18n::effectiveLanguage(), "de");
    EXPECT_EQ(i18n::language(), "auto");
    EXPECT_EQ(i18n::decimalSeparator(), ',');
}
