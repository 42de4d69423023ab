// The auto-complete word list: what it remembers, in which order, and the completions it offers;
// the application's abbreviator and word list after start-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AutoCompleteWords.h"
#include "support/TestApp.h"
#include "support/WxStringPrinter.h"

namespace
{
using Words = std::vector<wxString>;

// The list runs from oldest to newest. Adding "volume" removes "Volume" from the front and appends
// the new spelling, so "Cutoff" moves up to first place.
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
    // Trailing blanks go before the length is judged: "Hi   " shrinks to two characters and is
    // dropped, while "Pan  " shrinks to three and stays. Leading blanks are kept.
    for (const char* word : {"", "a", "Hi", "Hi   ", "Lo\t", "Pan  ", "  Mix"})
        words.AddAutoCompleteWord(word);
    EXPECT_EQ(words.GetWords(), (Words{"Pan", "  Mix"}));
}

TEST(AutoCompleteWords, MatchesAreTheTypedPrefixCompletedMostRecentFirst)
{
    AutoCompleteWords words;
    for (const char* word : {"filter", "Fine Tune", "FILTHY", "Level"})
        words.AddAutoCompleteWord(word);
    // Case is ignored in matching, but the typed letters stay as typed and only the rest comes
    // from the stored word: "Fil" and "FILTHY" give "FilTHY".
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
    // The list belongs to the application object that the tests of a process share, so it is
    // emptied first; leftovers would upset the count.
    app.GetAutoCompleteWords() = AutoCompleteWords();
    app.FillAbbreviator();
    const Words& words = app.GetAutoCompleteWords().GetWords();
    ASSERT_EQ(words.size(), 34u);
    EXPECT_EQ(words.front(), "amplifier");
    EXPECT_EQ(words.back(), "volume");
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
    EXPECT_EQ(app.GetAutoCompleteWords().FindAutoCompleteMatches("am"), (Words{"amplifier"}));

    // The phrase goes in before its words and "Amber" comes last, so newest first gives Amber,
    // Amp, Amp Drive, then the dictionary's amplifier.
    app.AddAutoCompletePhrase("Amp Drive");
    app.AddAutoCompleteWord("Amber");
    EXPECT_EQ(app.GetAutoCompleteWords().FindAutoCompleteMatches("am"),
              (Words{"amber", "amp", "amp Drive", "amplifier"}));
    app.GetAutoCompleteWords() = AutoCompleteWords();
}

TEST(AutoCompleteWords, PhrasesAddThemselvesAndEachOfSeveralWords)
{
    CEditorApp& app = GetTestApp();
    // A reference to the application's own list, so it shows the new content after each of the
    // assignments below.
    const AutoCompleteWords& words = app.GetAutoCompleteWords();
    app.GetAutoCompleteWords() = AutoCompleteWords();
    app.AddAutoCompletePhrase("Filter Env Amount");
    EXPECT_EQ(words.GetWords(), (Words{"Filter Env Amount", "Filter", "Env", "Amount"}));

    app.GetAutoCompleteWords() = AutoCompleteWords();
    app.AddAutoCompletePhrase("Resonance");
    EXPECT_EQ(words.GetWords(), (Words{"Resonance"}));

    app.GetAutoCompleteWords() = AutoCompleteWords();
    // The trailing blanks are gone from the stored phrase, and "1" is too short to be kept as a
    // word.
    app.AddAutoCompletePhrase("Osc 1 Lvl  ");
    EXPECT_EQ(words.GetWords(), (Words{"Osc 1 Lvl", "Osc", "Lvl"}));
    app.GetAutoCompleteWords() = AutoCompleteWords();
}

TEST(AutoCompleteWords, APhraseOffersItselfAndEachOfItsWords)
{
    CTestApp& app = GetTestApp();
    app.ClearFrameCalls();
    app.AddAutoCompletePhrase("Amp Env Attack");
    app.AddAutoCompletePhrase("Cutoff");
    // The call log shows that a one-word phrase is added just once. The list could not show this,
    // since a repeated word replaces its earlier entry.
    EXPECT_EQ(app.GetFrameCalls(),
              (std::vector<std::string>{"AddAutoCompletePhrase Amp Env Attack", "AddAutoCompleteWord Amp Env Attack",
                                        "AddAutoCompleteWord Amp", "AddAutoCompleteWord Env",
                                        "AddAutoCompleteWord Attack", "AddAutoCompletePhrase Cutoff",
                                        "AddAutoCompleteWord Cutoff"}));
    app.GetAutoCompleteWords() = AutoCompleteWords();
}

TEST(StringAbbreviator, StartupFillsTheApplicationsDictionary)
{
    CEditorApp& app = wxGetApp();
    // An earlier test in the same process may have filled the dictionary already; the size must
    // still be 34, so filling again may not add to it.
    app.FillAbbreviator();
    EXPECT_EQ(app.GetAbbreviator().GetSize(), 34);
    EXPECT_EQ(app.GetAbbreviator().Abbreviate("Master Volume", app.GetMaxControlNameLength(),
                                              eAbbreviateCamelCase),
              "MstrVol");
}
} // namespace
