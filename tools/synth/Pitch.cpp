/*
 * Turns a note name into a frequency by way of its MIDI number, rejecting malformed names with 0.
 */
#include "tools/synth/Pitch.h"

#include <cmath>

namespace taptail::synth {

double Frequency(std::string_view name) {
    static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0;
    int semitone = kSemitoneOfLetter[name[0] - 'A'];
    std::size_t at = 1;
    if (name[at] == '#')
        ++semitone, ++at;
    else if (name[at] == 'b')
        --semitone, ++at;
    // Exactly one digit must remain. Testing the size first keeps a name such as "C#" from being
    // read past its end.
    if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return 0;
    // "C#5" gives 12 * 6 + 1 = 73, four semitones above A4 (69), so about 554.4 Hz.
    const int midi = 12 * (name[at] - '0' + 1) + semitone;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

}  // namespace taptail::synth
