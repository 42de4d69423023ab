#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/SysExStream.h"

class CBaseControlState;
class CTrivexQXTemplate;

// Every field of a control state, one "field=value" per line: unlike the state's equality, which
// skips some fields, a difference in any field shows.
std::string DescribeState(const CBaseControlState& state);

// What a command may change in a template: every control state, field by field, and the encoded
// message.
struct TemplateSnapshot
{
    std::vector<std::string> states; // controls by index, then the states without an index
    CSysExStream message;
};

TemplateSnapshot TakeSnapshot(CTrivexQXTemplate& templ);

// Names the first state that differs, with both descriptions.
::testing::AssertionResult SameTemplate(const TemplateSnapshot& expected, const TemplateSnapshot& actual);
