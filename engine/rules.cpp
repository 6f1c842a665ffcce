/*
 * Keeps one constant table of the selectable wave rules and finds entries by exact name or by id.
 */
#include "rules.h"

#include <array>

namespace {

constexpr WaveRule BothEnds{NeighbourOffsets, 8, nullptr, WaveRule::Take::Oldest, true};
constexpr WaveRule AsStack{NeighbourOffsets, 8, nullptr, WaveRule::Take::Newest, false};

// In RuleId order, since RuleById indexes by the id: Stack is 5, the sixth entry.
constexpr std::array<NamedRule, 6> Rules{{
    {RuleId::Eight, "8", &EightNeighbours},
    {RuleId::Four, "4", &SideNeighbours},
    {RuleId::EightNoSqueeze, "8-no-squeeze", &EightNoSqueeze},
    {RuleId::EightClockwise, "8-clockwise", &EightClockwise},
    {RuleId::Bidirectional, "bidirectional", &BothEnds},
    {RuleId::Stack, "stack", &AsStack},
}};

}  // namespace

std::span<const NamedRule> AllRules() {
    return Rules;
}

const NamedRule* FindRule(std::string_view name) {
    for (const NamedRule& r : Rules) {
        if (r.name == name) {
            return &r;
        }
    }
    return nullptr;
}

// The index is unchecked, so id must be a declared enumerator.
const NamedRule& RuleById(RuleId id) {
    return Rules[static_cast<std::size_t>(id)];
}
