/*
 * Holds the word table of the standard dictionary and feeds it to the abbreviator given, keeping
 * no state of its own.
 */
#include "model/AbbreviationDictionary.h"

#include "model/StringAbbreviator.h"

namespace
{
// Both members point at string literals, which last for the whole run, so the table needs no
// construction at start-up and nobody frees them.
struct Abbreviation
{
    const char* word;
    const char* abbreviation;
};

// Spelled as the unit is to show them: "Tmb", "FX", "Mno" and "Metro" have no full stop.
const Abbreviation kStandardAbbreviations[] = {
    {"filter", "Flt."},      {"frequency", "Freq."},  {"mixer", "Mix."},
    {"velocity", "Vel."},    {"envelope", "Env."},    {"portamento", "Port."},
    {"operator", "Op."},     {"oscillator", "Osc."},  {"timbre", "Tmb"},
    {"effect", "FX"},        {"unison", "Uni."},      {"cutoff", "Cut."},
    {"resonance", "Res."},   {"attack", "Atk."},      {"decay", "Dec."},
    {"sustain", "Sus."},     {"release", "Rel."},     {"sense", "Sen."},
    {"bypass", "Byp."},      {"mono", "Mno"},         {"monitor", "Mon."},
    {"select", "Sel."},      {"delete", "Del."},      {"auto", "Aut."},
    {"metronome", "Metro"},  {"solo", "Sol."},        {"mute", "Mut."},
    {"volume", "Vol."},      {"modulation", "Mod."},  {"amplifier", "Amp."},
    {"octave", "Oct."},      {"destination", "Dst."}, {"detune", "Det."},
    {"audio", "Aud."},
};
} // namespace

void AddStandardAbbreviations(CStringAbbreviator& abbreviator)
{
    // Goes in table order, from "filter" to "audio"; a new row is picked up without any other
    // change here.
    for (const Abbreviation& entry : kStandardAbbreviations)
        abbreviator.AddAbbreviation(entry.word, entry.abbreviation);
}
