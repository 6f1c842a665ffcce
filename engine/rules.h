#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "rule.h"

// The rules a run can be made by, each known by one short name on the command line, in
// files and in the windows. The first is the program's own.
enum class RuleId : uint8_t {
    Eight,
    Four,
    EightNoSqueeze,
    EightClockwise,
    Bidirectional,
    Stack,
};

struct NamedRule {
    RuleId id;
    std::string_view name;
    const WaveRule* rule;
};

// Every rule, the program's own first, in the order they are listed to the user.
std::span<const NamedRule> AllRules();

// The rule of that name, or nullptr.
const NamedRule* FindRule(std::string_view name);

const NamedRule& RuleById(RuleId id);
