#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What every fuzz target shares. The harness installs the application object of the tests once
// (the edition's profile, a scripted message box, a temporary home for the files the program
// writes, the abbreviator's dictionary filled as at start-up) and hands each input to the
// target's FuzzOneInput, which runs the real decoding path and checks what must hold with
// FUZZ_CHECK.

// Defined by each target.
void FuzzOneInput(const std::uint8_t* data, std::size_t size);

// A broken rule: prints the condition and the place, then aborts, in every build type (the fuzzer
// keeps the input that did it).
[[noreturn]] void FuzzCheckFailed(const char* condition, const char* file, int line);
#define FUZZ_CHECK(condition) ((condition) ? (void)0 : FuzzCheckFailed(#condition, __FILE__, __LINE__))

// A path in the temporary home, for targets that read their input from a file.
const std::string& FuzzScratchPath(const char* name);

// Reads a big-endian 16-bit number from the front of the input and moves past it (0 when fewer
// than two bytes are left).
std::size_t TakeUInt16(const std::uint8_t*& data, std::size_t& size);
