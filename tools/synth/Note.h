#pragma once

namespace taptail::synth {

enum class Shape { Sine, Triangle, Square, Saw, Noise };

// One sounding event: an oscillator with a pitch glide, vibrato and an
// attack / decay / release envelope. For Noise the pitch is the cut-off of
// the low-pass filter, so a glide makes a whoosh.
struct Note {
    double start = 0;
    double length = 0.1;
    double pitch = 440;
    // Glides exponentially to this pitch over the note; 0 holds the pitch.
    double pitchEnd = 0;
    Shape shape = Shape::Sine;
    double volume = 0.5;
    double attack = 0.005;
    // Time constant of an exponential fade after the attack; 0 sustains.
    double decay = 0;
    double release = 0.02;
    // Pulse width of Square.
    double duty = 0.5;
    double vibratoHz = 0;
    // Fraction of the pitch.
    double vibratoDepth = 0;

    double end() const { return start + length; }
};

}  // namespace taptail::synth
