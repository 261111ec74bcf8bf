#pragma once

#include <string_view>

namespace taptail::synth {

// Equal-tempered frequency of a note name such as "A4" (440 Hz), "C#5" or
// "Bb3"; 0 for anything else.
double Frequency(std::string_view name);

}  // namespace taptail::synth
