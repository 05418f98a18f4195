#include "common/LangChanger.h"

#include <gtest/gtest.h>

// The tool installs no catalogue, yet its messages still need English plural forms.
TEST(EnglishPlurals, ComeFromTheGamesCatalogueWhenNoneIsInstalled)
{
    EXPECT_EQ(TMessages::Translate("%n moves", nullptr, 1), QStringLiteral("1 move"));
    EXPECT_EQ(TMessages::Translate("%n moves", nullptr, 3), QStringLiteral("3 moves"));
    EXPECT_EQ(TMessages::Translate("%n fresh puzzles are added.", nullptr, 1),
              QStringLiteral("1 fresh puzzle is added."));
    EXPECT_EQ(TMessages::Translate("%n fresh puzzles are added.", nullptr, 0),
              QStringLiteral("0 fresh puzzles are added."));
    // A text without plural forms is left alone.
    EXPECT_EQ(TMessages::Translate("Confirm"), QStringLiteral("Confirm"));
}
