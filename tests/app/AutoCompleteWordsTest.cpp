// The auto-complete word list: what it remembers, in which order, and the completions it offers.
#include <gtest/gtest.h>

#include <vector>

#include "app/AutoCompleteWords.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
using Words = std::vector<wxString>;

TEST(AutoCompleteWords, AWordDifferingOnlyInCaseReplacesTheOldEntryAtTheEnd)
{
    AutoCompleteWords words;
    words.AddAutoCompleteWord("Volume");
    words.AddAutoCompleteWord("Cutoff");
    words.AddAutoCompleteWord("volume");
    EXPECT_EQ(words.GetWords(), (Words{"Cutoff", "volume"}));
}

TEST(AutoCompleteWords, ShortWordsAndTrailingBlanksAreDropped)
{
    AutoCompleteWords words;
    for (const char* word : {"", "a", "Hi", "Hi   ", "Lo\t", "Pan  ", "  Mix"})
        words.AddAutoCompleteWord(word);
    EXPECT_EQ(words.GetWords(), (Words{"Pan", "  Mix"}));
}

TEST(AutoCompleteWords, PhrasesAddThemselvesAndEachOfSeveralWords)
{
    AutoCompleteWords words;
    words.AddAutoCompletePhrase("Filter Env Amount");
    EXPECT_EQ(words.GetWords(), (Words{"Filter Env Amount", "Filter", "Env", "Amount"}));

    AutoCompleteWords single;
    single.AddAutoCompletePhrase("Resonance");
    EXPECT_EQ(single.GetWords(), (Words{"Resonance"}));

    AutoCompleteWords shortWords;
    shortWords.AddAutoCompletePhrase("Osc 1 Lvl");
    EXPECT_EQ(shortWords.GetWords(), (Words{"Osc 1 Lvl", "Osc", "Lvl"}));
}

TEST(AutoCompleteWords, MatchesAreTheTypedPrefixCompletedMostRecentFirst)
{
    AutoCompleteWords words;
    for (const char* word : {"filter", "Fine Tune", "FILTHY", "Level"})
        words.AddAutoCompleteWord(word);
    EXPECT_EQ(words.FindAutoCompleteMatches("Fil"), (Words{"FilTHY", "Filter"}));
    EXPECT_EQ(words.FindAutoCompleteMatches("fi"), (Words{"fiLTHY", "fine Tune", "filter"}));
    EXPECT_EQ(words.FindAutoCompleteMatches("filter"), Words{}) << "the whole word is no completion";
    EXPECT_EQ(words.FindAutoCompleteMatches(""), Words{});
    EXPECT_EQ(words.FindAutoCompleteMatches("x"), Words{});
    EXPECT_EQ(words.FindAutoCompleteMatches("Levels"), Words{});
}

// Start-up gives the list the dictionary's words, and the application's seams feed it.
TEST(AutoCompleteWords, TheApplicationStartsWithTheDictionaryWordsAndRemembersNames)
{
    CTestApp& app = GetTestApp();
    app.GetAutoCompleteWords() = AutoCompleteWords();
    app.FillAbbreviator();
    const Words& words = app.GetAutoCompleteWords().GetWords();
    ASSERT_EQ(words.size(), 34u);
    EXPECT_EQ(words.front(), "amplifier");
    EXPECT_EQ(words.back(), "volume");
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    EXPECT_EQ(app.GetAutoCompleteWords().FindAutoCompleteMatches("am"), (Words{"amplifier"}));

    app.AddAutoCompletePhrase("Amp Drive");
    app.AddAutoCompleteWord("Amber");
    EXPECT_EQ(app.GetAutoCompleteWords().FindAutoCompleteMatches("am"),
              (Words{"amber", "amp", "amp Drive", "amplifier"}));
    app.GetAutoCompleteWords() = AutoCompleteWords();
}
} // namespace
