#include "Pictures.h"

// The whole MIDI note range, C-2 to G8, as 75 light keys on dark. The keyboard-zone strip
// measures its key geometry from this picture's first rows, so the keys follow the strip's model
// exactly: on the top row, a C shows 9 light columns, C sharp 7 dark ones and D 4 light ones, and
// every white key is 12 columns wide including its separator.
namespace
{
constexpr int kWhitePitch = 12;   // a white key with its separator
constexpr int kFirstLightRun = 9; // top of C (also of E and B)
constexpr int kBlackWidth = 7;
constexpr int kSecondLightRun = 4; // top of D (also of G and A)
constexpr int kBlackHeight = 34;
constexpr int kHeight = 56;
constexpr int kWhiteKeys = 75;
constexpr int kNotes = 128;

const CRgb kIvory = {242, 240, 230};
const CRgb kIvoryShade = {222, 220, 208};
const CRgb kIvoryFront = {198, 196, 184};
// Red exactly 100 is neither light nor dark to the strip's measurement: the line below a black
// key ends the black key's column and starts the white key's separator at once.
const CRgb kSeparator = {100, 100, 100};
const CRgb kEbony = {28, 28, 32};
const CRgb kEbonyEdge = {50, 50, 56};
const CRgb kEbonyFront = {66, 66, 72};
} // namespace

CRaster DrawKeyboardPicture()
{
    CRaster picture(kWhiteKeys * kWhitePitch, kHeight, kIvory);
    for (int key = 0; key < kWhiteKeys; ++key)
    {
        const int x = key * kWhitePitch;
        picture.FillRect({x, kHeight - 8, kWhitePitch - 1, 5}, kIvoryShade);
        picture.FillRect({x, kHeight - 3, kWhitePitch - 1, 3}, kIvoryFront);
        picture.FillRect({x + kWhitePitch - 1, 0, 1, kHeight}, kSeparator);
    }

    // Left edges of the black keys within an octave: C#, D#, F#, G#, A#.
    const int a = kFirstLightRun;
    const int b = kBlackWidth;
    const int c = kSecondLightRun;
    const int cSharp = a;
    const int dSharp = cSharp + b + c;
    const int fSharp = dSharp + b + a + a + 1;
    const int gSharp = fSharp + b + c;
    const int aSharp = gSharp + b + c;
    const int blackLeft[] = {cSharp, dSharp, fSharp, gSharp, aSharp};
    const int blackNote[] = {1, 3, 6, 8, 10};
    const int octaveWidth = 7 * kWhitePitch;
    for (int octave = 0; octave * 12 < kNotes; ++octave)
    {
        for (int i = 0; i < 5; ++i)
        {
            if (octave * 12 + blackNote[i] >= kNotes)
                continue;
            const int x = octave * octaveWidth + blackLeft[i];
            picture.FillRect({x, 0, b, kBlackHeight}, kEbony);
            picture.FillRect({x, 0, 1, kBlackHeight}, kEbonyEdge);
            picture.FillRect({x + b - 1, 0, 1, kBlackHeight}, kEbonyEdge);
            picture.FillRect({x + 1, kBlackHeight - 4, b - 2, 4}, kEbonyFront);
        }
    }
    return picture;
}
