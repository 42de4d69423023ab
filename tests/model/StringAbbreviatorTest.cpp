/*
 * Checks how long names are squeezed into a given number of characters, first through the whole
 * abbreviator with its standard dictionary and then through the helpers it can be built from. A
 * text that fits stays as it is; otherwise words are looked up, lose inner vowels or shrink to an
 * initial. The two modes differ in how the words are joined, so the same name can end up shortened
 * differently. Most tests are tables of input and expected text, and a failing row prints its
 * text, length and mode.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/AbbreviationDictionary.h"
#include "model/StringAbbreviator.h"
#include "support/WxStringPrinter.h"

namespace
{
CStringAbbreviator StandardAbbreviator()
{
    CStringAbbreviator abbreviator;
    AddStandardAbbreviations(abbreviator);
    return abbreviator;
}

struct FitCase
{
    const char* text;
    int maxLength;
    eAbbreviationMode mode;
    const char* expected;
};

// One abbreviator serves all the rows, so a row must not depend on the ones before it.
void ExpectFits(const std::vector<FitCase>& cases)
{
    const CStringAbbreviator abbreviator = StandardAbbreviator();
    for (const FitCase& c : cases)
    {
        EXPECT_EQ(abbreviator.Abbreviate(c.text, c.maxLength, c.mode), c.expected)
            << "\"" << c.text << "\" in " << c.maxLength << ", mode " << c.mode;
    }
}
} // namespace

TEST(StringAbbreviator, FitsNamesIntoEightCharacters)
{
    // Master Volume has 13 characters. Mstr and Vol with a blank make 4 + 1 + 3 = 8, which just
    // fits the spaced mode. In Osc 1 Level the number joins its word first, so Osc1 Lvl also comes
    // to 8. With room for 3, Oscillator12 becomes its initial and its digits, without a dot.
    ExpectFits({
        {"Volume", 8, eAbbreviateCamelCase, "Volume"},
        {"Resonance", 8, eAbbreviateSpaced, "Res"},
        {"Master Volume", 8, eAbbreviateCamelCase, "MstrVol"},
        {"Master Volume", 8, eAbbreviateSpaced, "Mstr Vol"},
        {"Osc 1 Level", 8, eAbbreviateSpaced, "Osc1 Lvl"},
        {"Osc 1 Level", 8, eAbbreviateCamelCase, "Osc1Lvl"},
        {"LFO 2 Rate", 8, eAbbreviateCamelCase, "Lfo2Rate"},
        {"Filter Cutoff Frequency", 8, eAbbreviateCamelCase, "FCutFreq"},
        {"Filter Cutoff Frequency", 8, eAbbreviateSpaced, "F.C.Freq"},
        {"Amp Envelope Attack", 8, eAbbreviateCamelCase, "AEnvAtk"},
        {"Delay Feedback", 8, eAbbreviateCamelCase, "DlyFdbck"},
        {"Oscillator12", 3, eAbbreviateSpaced, "O12"},
        {"Oscillator12", 3, eAbbreviateCamelCase, "O12"},
    });
}

TEST(StringAbbreviator, FitsOtherNames)
{
    // Spaced mode keeps the dot of an abbreviation and puts no blank after it. Sus.Pedal would be
    // 9 characters, so Pedal shrinks as well, while camel case drops the dot and SusPedal fits
    // with 8. A length of -1 means no limit, and 0 gives an empty text.
    ExpectFits({
        {"Pitch Bend Range", 8, eAbbreviateSpaced, "P.B.Rnge"},
        {"Pitch Bend Range", 8, eAbbreviateCamelCase, "PBndRnge"},
        {"Sustain Pedal", 8, eAbbreviateCamelCase, "SusPedal"},
        {"Sustain Pedal", 8, eAbbreviateSpaced, "Sus.Pdl"},
        {"OSCILLATOR", 8, eAbbreviateSpaced, "Osc"},         // looked up in any case
        {"AUDIO LEVEL", 8, eAbbreviateCamelCase, "AudLevel"}, // capitals are no vowels to strip
        {"Filter 1 2", 8, eAbbreviateSpaced, "Filter12"},     // numbers join the word before
        {"Reverb Time", -1, eAbbreviateCamelCase, "Reverb Time"},
        {"Volume", 0, eAbbreviateSpaced, ""},
    });
}

// Plug-ins and files give any text: nothing may read a character that is not there, and the
// result never exceeds the length asked for.
TEST(StringAbbreviator, UntrustedNamesAreSafe)
{
    // The ten blanks are longer than the limit of 8, so the text has to be shortened although it
    // holds no word at all. Eight lone dots in 3 characters are cut to three.
    ExpectFits({
        {"", 0, eAbbreviateSpaced, ""},
        {"", 8, eAbbreviateCamelCase, ""},
        {".", 0, eAbbreviateSpaced, ""},
        {".", 0, eAbbreviateCamelCase, ""},
        {"          ", 8, eAbbreviateSpaced, ""},
        {"          ", 8, eAbbreviateCamelCase, ""},
        {"Level .", 4, eAbbreviateSpaced, "Lvl"},
        {"Level .", 4, eAbbreviateCamelCase, "Lvl"},
        {". . . . . . . .", 3, eAbbreviateSpaced, "..."},
        {"+ - +", 1, eAbbreviateCamelCase, "+"},
    });

    const CStringAbbreviator abbreviator = StandardAbbreviator();
    // The literal is split after \x9F because a hex escape takes every hex digit that follows, and
    // the next letter, e, is one.
    const wxString odd[] = {".", "..", " . ", "a", "a .", ". a", "x y z . . .", "+", "-1 -2",
                            "\t\t\t\t\t\t\t\t\t\t", wxString::FromUTF8("Gr\xC3\xB6\xC3\x9F" "e L\xC3\xA4nge 12"),
                            "Osc 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"};
    for (const wxString& text : odd)
    {
        for (int maxLength : {0, 1, 2, 3, 8})
        {
            for (eAbbreviationMode mode : {eAbbreviateSpaced, eAbbreviateCamelCase})
            {
                // Just the upper bound is checked here, since the exact text does not matter for
                // such input. None of the lengths is negative, so the cast keeps their value.
                EXPECT_LE(abbreviator.Abbreviate(text, maxLength, mode).length(),
                          static_cast<size_t>(maxLength))
                    << "\"" << text << "\" in " << maxLength << ", mode " << mode;
            }
        }
    }
}

TEST(StringAbbreviator, DictionaryHasTheStandardWordsInSortedOrder)
{
    const CStringAbbreviator abbreviator = StandardAbbreviator();
    ASSERT_EQ(abbreviator.GetSize(), 34);
    const char* first[] = {"amplifier", "attack", "audio", "auto", "bypass"};
    for (int n = 0; n < 5; ++n)
        EXPECT_EQ(abbreviator.GetKey(n), first[n]);
    // Strictly less, so this proves the order and also that no key occurs twice.
    for (int n = 1; n < abbreviator.GetSize(); ++n)
        EXPECT_LT(abbreviator.GetKey(n - 1), abbreviator.GetKey(n));
    EXPECT_EQ(abbreviator.GetKey(33), "volume");
    // With 34 entries the last index is 33. An index outside the list gives an empty key.
    EXPECT_EQ(abbreviator.GetKey(34), "");
    EXPECT_EQ(abbreviator.GetKey(-1), "");

    EXPECT_EQ(abbreviator.Lookup("Metronome"), "Metro");
    EXPECT_EQ(abbreviator.Lookup("EFFECT"), "FX");
    EXPECT_EQ(abbreviator.Lookup("Timbre"), "Tmb");
    // Lookup gives back a word it does not know unchanged. AbbreviateWord goes further and still
    // shortens it, to Lvl.
    EXPECT_EQ(abbreviator.Lookup("Level"), "Level");
    EXPECT_EQ(abbreviator.AbbreviateWord("Level"), "Lvl");
    EXPECT_EQ(abbreviator.AbbreviateWord("Destination"), "Dst.");
}

TEST(StringAbbreviator, AWordAddedTwiceKeepsItsFirstAbbreviation)
{
    CStringAbbreviator abbreviator;
    abbreviator.AddAbbreviation("Feedback", "Fb.");
    // Keys are stored in lower case, so all three spellings are one word. Both ways of adding
    // leave an existing entry alone, which is why the order of adding decides the abbreviation.
    abbreviator.AddAbbreviation("feedback", "Feed.");
    abbreviator.InsertAbbreviation("FEEDBACK", "FB");
    EXPECT_EQ(abbreviator.GetSize(), 1);
    EXPECT_EQ(abbreviator.GetKey(0), "feedback");
    EXPECT_EQ(abbreviator.Lookup("fEEDBACK"), "Fb.");
}

TEST(AbbreviationHelpers, SplitWordsJoinNumbers)
{
    // A number joins the word before it, and the joined word can take another: Filter takes 1,
    // then 2. With no word in front, as in 1 2, the numbers stay apart. A sign may lead a number,
    // but 1a is a word of its own.
    const struct
    {
        const char* text;
        std::vector<wxString> words;
    } cases[] = {
        {"Osc 1", {"Osc1"}},
        {"Filter 1 2", {"Filter12"}},
        {"1 2", {"1", "2"}},
        {"  Env   2  Amt ", {"Env2", "Amt"}},
        {"A + B", {"A+", "B"}},      // a lone sign is a number
        {"Pan -12 x", {"Pan-12", "x"}},
        {"Mix 1a", {"Mix", "1a"}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitWordsJoinNumbers(c.text), c.words) << "\"" << c.text << "\"";
    EXPECT_EQ(SplitWords("Osc 1"), (std::vector<wxString>{"Osc", "1"}));
}

TEST(AbbreviationHelpers, InnerCharactersAndInitials)
{
    // The first and last characters are kept: banana loses its two inner a's but not the one at
    // the end. A text of two characters has nothing inside to remove.
    EXPECT_EQ(RemoveInnerChar("banana", 'a'), "bnna");
    EXPECT_EQ(RemoveInnerChar("aaa", 'a'), "aa");
    EXPECT_EQ(RemoveInnerChar("aa", 'a'), "aa");
    EXPECT_EQ(RemoveInnerChar("", 'a'), "");
    EXPECT_EQ(StripInnerVowels("audio"), "ado");
    // Vowels are matched in lower case, so capitals stay.
    EXPECT_EQ(StripInnerVowels("AUDIO"), "AUDIO");
    EXPECT_EQ(StripInnerVowels("e"), "e");

    // The first character, then the digits found in the rest, then a dot. A leading digit counts
    // as the initial, so 1st9 gives 19. with its dot. A single character stays as it is, as a dot
    // would make it longer.
    EXPECT_EQ(CStringAbbreviator::MakeInitial("Osc12"), "O12.");
    EXPECT_EQ(CStringAbbreviator::MakeInitial("1st9"), "19.");
    EXPECT_EQ(CStringAbbreviator::MakeInitial("Cutoff"), "C.");
    EXPECT_EQ(CStringAbbreviator::MakeInitial("X"), "X");
    EXPECT_EQ(CStringAbbreviator::MakeInitial(""), "");
    EXPECT_TRUE(ContainsDigit("Osc1"));
    EXPECT_FALSE(ContainsDigit("Osc"));
}

TEST(AbbreviationHelpers, MeasureMatchesTheJoinedText)
{
    const std::vector<std::vector<wxString>> lists = {
        {"Mstr", "Vol"}, {"F.", "C.", "Freq"}, {"Sus.", "Pdl"}, {"", "", "x"},
        {".", "a."}, {}};
    for (const std::vector<wxString>& words : lists)
    {
        for (eAbbreviationMode mode : {eAbbreviateSpaced, eAbbreviateCamelCase})
        {
            wxString joined = JoinWords(words, mode);
            // Spaced joining leaves a blank at the end, which the measured length does not count.
            joined.Trim(true);
            EXPECT_EQ(MeasureJoinedLength(words, mode), static_cast<int>(joined.length()))
                << joined << ", mode " << mode;
        }
    }
    EXPECT_EQ(JoinWords({"F.", "C.", "Freq"}, eAbbreviateSpaced), "F.C.Freq ");
    // Each word gets a capital first letter and lower case after it, and its dot is dropped.
    EXPECT_EQ(JoinWords({"lfo2", "RATE."}, eAbbreviateCamelCase), "Lfo2Rate");
}
