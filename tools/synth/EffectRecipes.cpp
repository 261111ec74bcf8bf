/*
 * Describes each sound effect as a short list of notes, with times in seconds and pitches in
 * hertz, ready to be mixed into a wave. EffectNotes picks the recipe by id; small helpers build
 * single notes or add groups of them to a list, and the recipe may then adjust fields such as
 * vibrato or release. Notes are placed by their own start times, so they may overlap, and their
 * order in the list carries no timing. Calls share no state: each builds its list anew.
 */
#include "tools/synth/EffectRecipes.h"

#include <initializer_list>
#include <string_view>

#include "tools/synth/Pitch.h"

namespace taptail::synth {
namespace {

using Notes = std::vector<Note>;

// A note of steady pitch given by name, such as "A3". Fields not passed here, among them attack
// and release, keep the defaults of Note.
Note Ping(double start, double length, std::string_view pitch, Shape shape, double volume,
          double decay) {
    return {.start = start,
            .length = length,
            .pitch = Frequency(pitch),
            .shape = shape,
            .volume = volume,
            .decay = decay};
}

// A bright tone with a quieter octave above it, as a bell has.
void Chime(Notes& notes, double start, double length, std::string_view pitch, double volume) {
    // A length of 0.45 gives a decay of 0.15 here; the octave lasts 0.315 with a decay of 0.09, so
    // it fades sooner than the main tone.
    notes.push_back(Ping(start, length, pitch, Shape::Sine, volume, length / 3));
    Note octave = Ping(start, length * 0.7, pitch, Shape::Sine, volume * 0.35, length / 5);
    octave.pitch *= 2;
    notes.push_back(octave);
}

void Arpeggio(Notes& notes, std::initializer_list<std::string_view> pitches, double start,
              double step, double lastLength, double volume) {
    double at = start;
    std::size_t index = 0;
    for (std::string_view pitch : pitches) {
        // index is raised before the comparison, so it equals the size exactly at the final pitch.
        const bool last = ++index == pitches.size();
        Chime(notes, at, last ? lastLength : step * 2.5, pitch, volume);
        notes.push_back(Ping(at, step * 1.5, pitch, Shape::Triangle, volume * 0.3, step));
        at += step;
    }
}

Note Glide(double start, double length, double from, double to, Shape shape, double volume) {
    return {.start = start,
            .length = length,
            .pitch = from,
            .pitchEnd = to,
            .shape = shape,
            .volume = volume};
}

Note Hiss(double start, double length, double from, double to, double volume, double decay = 0) {
    return {.start = start,
            .length = length,
            .pitch = from,
            .pitchEnd = to,
            .shape = Shape::Noise,
            .volume = volume,
            .attack = 0.002,
            .decay = decay};
}

// A sine glide with a very short attack and a decay of a third of its length, 0.1 for a length of
// 0.3.
Note Thud(double start, double length, double from, double to, double volume) {
    Note note = Glide(start, length, from, to, Shape::Sine, volume);
    note.attack = 0.002;
    note.decay = length / 3;
    return note;
}

// A slow swell with a wavering pitch, for the animal voices.
void Warble(Notes& notes, double attack, double release, double vibratoHz, double vibratoDepth) {
    // Overwrites these four fields in every note, so call it once the list is complete and set any
    // value meant for one note afterwards.
    for (Note& note : notes) {
        note.attack = attack;
        note.release = release;
        note.vibratoHz = vibratoHz;
        note.vibratoDepth = vibratoDepth;
    }
}

// The direction of the slide tells the two button sounds apart: 950 to 520 closes, 520 to 950
// opens.
Notes Click(double from, double to) {
    Note tick = Glide(0, 0.07, from, to, Shape::Square, 0.35);
    tick.duty = 0.25;
    tick.decay = 0.025;
    return {tick, Hiss(0, 0.015, 6000, 3000, 0.3)};
}

Notes Caw(double start) {
    Note voice = Glide(start, 0.26, 760, 520, Shape::Saw, 0.5);
    voice.attack = 0.02;
    voice.release = 0.08;
    voice.vibratoHz = 38;
    voice.vibratoDepth = 0.05;
    return {voice, Hiss(start, 0.22, 2400, 1400, 0.35)};
}

}  // namespace

// Several recipes adjust notes by index after building the list, so a note inserted or moved there
// needs those indices changed too. Volumes weigh the notes against each other and may add up to
// more than 1, as in Explose; ClipMaker::Make normalizes the mix.
std::vector<Note> EffectNotes(SoundID id) {
    Notes notes;
    switch (id) {
        case SoundID::ButtonClose:
            return Click(950, 520);
        case SoundID::ButtonOpen:
            return Click(520, 950);
        case SoundID::ButtonChangeScene:
            notes = {Hiss(0, 0.45, 300, 3500, 0.8), Glide(0, 0.4, 220, 660, Shape::Sine, 0.2)};
            notes[0].attack = 0.2;
            notes[0].release = 0.2;
            return notes;
        case SoundID::Wrong:
            notes = {Ping(0, 0.12, "A3", Shape::Square, 0.3, 0),
                     Ping(0.14, 0.2, "F#3", Shape::Square, 0.3, 0.15)};
            return notes;
        case SoundID::Coin:
            notes = {Ping(0, 0.07, "B5", Shape::Square, 0.3, 0),
                     Ping(0.07, 0.3, "E6", Shape::Square, 0.3, 0.1)};
            return notes;
        case SoundID::StartMove:
            notes = {Glide(0, 0.22, 300, 720, Shape::Triangle, 0.5), Hiss(0, 0.18, 800, 2500, 0.2)};
            return notes;
        case SoundID::SnakeTurn:
            notes = {Glide(0, 0.05, 1250, 900, Shape::Triangle, 0.45)};
            notes[0].attack = 0.002;
            return notes;
        case SoundID::SnakeDamage:
            return {Thud(0, 0.3, 180, 55, 0.9), Hiss(0, 0.15, 1800, 300, 0.6, 0.05),
                    Ping(0.02, 0.15, "C#4", Shape::Square, 0.15, 0.05)};
        case SoundID::SnakeDie:
            // The thud starts at 0.6, before the slide ends at 0.7, so the fall runs into the
            // impact.
            notes = {Glide(0, 0.7, 620, 90, Shape::Square, 0.3), Thud(0.6, 0.35, 140, 45, 0.8)};
            notes[0].vibratoHz = 9;
            notes[0].vibratoDepth = 0.04;
            notes[0].release = 0.1;
            return notes;
        case SoundID::GetStar:
            Arpeggio(notes, {"E6", "G6", "B6", "E7"}, 0, 0.05, 0.45, 0.3);
            notes.push_back(Hiss(0.1, 0.4, 9000, 6000, 0.08, 0.15));
            return notes;
        case SoundID::GetFood:
            notes = {Ping(0, 0.06, "E5", Shape::Triangle, 0.5, 0),
                     Ping(0.06, 0.12, "A5", Shape::Triangle, 0.5, 0.06),
                     Hiss(0, 0.03, 3000, 1500, 0.25)};
            return notes;
        case SoundID::GetShield:
            notes = {Glide(0, 0.35, 400, 1200, Shape::Square, 0.2),
                     Glide(0, 0.45, 800, 2400, Shape::Sine, 0.25)};
            notes[0].duty = 0.125;
            notes[1].vibratoHz = 16;
            notes[1].vibratoDepth = 0.02;
            notes[1].release = 0.15;
            return notes;
        case SoundID::BreakShield:
            notes = {Hiss(0, 0.35, 7000, 2000, 0.6, 0.08)};
            // The shards start 0.03 s apart, each lower than the one before: 2600 to 1500, then
            // 2250 to 1300, 1900 to 1100 and 1550 to 900. The last ends at 0.27, within the 0.35
            // of the hiss.
            for (int i = 0; i < 4; ++i) {
                Note shard =
                    Glide(0.03 * i, 0.18, 2600 - 350.0 * i, 1500 - 200.0 * i, Shape::Sine, 0.25);
                shard.decay = 0.06;
                notes.push_back(shard);
            }
            return notes;
        case SoundID::GetRevert:
            // The second glide starts at 0.18, just when the first arrives at 450, so the pitch
            // dips and returns without a jump.
            notes = {Glide(0, 0.18, 900, 450, Shape::Sine, 0.45),
                     Glide(0.18, 0.22, 450, 900, Shape::Sine, 0.45)};
            for (Note& note : notes) {
                note.vibratoHz = 20;
                note.vibratoDepth = 0.03;
            }
            return notes;
        case SoundID::Teleport:
            notes = {Glide(0, 0.5, 200, 2000, Shape::Triangle, 0.4),
                     Glide(0.05, 0.45, 300, 3000, Shape::Sine, 0.2)};
            notes[0].vibratoHz = 24;
            notes[0].vibratoDepth = 0.08;
            notes[1].release = 0.2;
            return notes;
        case SoundID::Explose:
            return {Hiss(0, 1.1, 3500, 120, 1.0, 0.35), Thud(0, 0.8, 90, 30, 0.9)};
        case SoundID::Crack:
            return {Hiss(0, 0.09, 8000, 3000, 0.9, 0.02), Hiss(0.05, 0.12, 4000, 1500, 0.5, 0.03),
                    Thud(0, 0.18, 220, 90, 0.5)};
        case SoundID::GateOpen:
            notes = {Ping(0, 0.1, "D3", Shape::Square, 0.25, 0.05),
                     Ping(0.12, 0.16, "A3", Shape::Square, 0.25, 0.08),
                     Hiss(0, 0.45, 400, 250, 0.45)};
            notes[2].release = 0.15;
            return notes;
        case SoundID::Confirm:
            Chime(notes, 0, 0.15, "G5", 0.4);
            Chime(notes, 0.1, 0.35, "D6", 0.4);
            return notes;
        case SoundID::Success:
            Arpeggio(notes, {"C6", "E6", "G6", "C7"}, 0, 0.07, 0.6, 0.3);
            return notes;
        case SoundID::MonsterDie:
            notes = {Glide(0, 0.55, 520, 80, Shape::Saw, 0.35), Hiss(0.4, 0.25, 1200, 200, 0.4)};
            notes[0].vibratoHz = 14;
            notes[0].vibratoDepth = 0.1;
            return notes;
        case SoundID::Slow:
            // Played looped: three whole wobbles, soft edges.
            notes = {Glide(0, 1.2, 260, 180, Shape::Triangle, 0.4)};
            notes[0].attack = 0.1;
            notes[0].release = 0.2;
            // 1.2 s at 2.5 Hz makes exactly 3 cycles; a change of length or rate should keep this
            // product whole, or the wobble jumps where the loop restarts.
            notes[0].vibratoHz = 2.5;
            notes[0].vibratoDepth = 0.06;
            return notes;
        case SoundID::Punch:
            return {Thud(0, 0.18, 220, 50, 1.0), Hiss(0, 0.06, 2500, 600, 0.6, 0.02)};
        case SoundID::RunFast:
            notes = {Hiss(0, 0.45, 500, 4500, 0.6), Glide(0, 0.4, 150, 600, Shape::Saw, 0.15)};
            notes[0].attack = 0.1;
            notes[0].release = 0.12;
            return notes;
        case SoundID::Raven:
            notes = Caw(0);
            // The first cry ends at 0.26, so the second follows 0.08 s later.
            for (const Note& note : Caw(0.34)) notes.push_back(note);
            return notes;
        case SoundID::Whale:
            // The two sines meet at 0.8 s on 290 Hz, and the triangle lies under both for their
            // joint 1.7 s.
            notes = {Glide(0, 0.8, 140, 290, Shape::Sine, 0.6),
                     Glide(0.8, 0.9, 290, 115, Shape::Sine, 0.6),
                     Glide(0, 1.7, 280, 230, Shape::Triangle, 0.1)};
            Warble(notes, 0.25, 0.3, 4, 0.015);
            return notes;
        case SoundID::Bee:
            notes = {Ping(0, 0.8, "A3", Shape::Saw, 0.35, 0),
                     Ping(0, 0.8, "A4", Shape::Square, 0.1, 0)};
            Warble(notes, 0.05, 0.2, 13, 0.04);
            return notes;
        case SoundID::Star1:
            // Star1 to Star3 use three, four and five pitches with a longer last chime each time,
            // so they end at 0.66, 0.79 and 1.02.
            Arpeggio(notes, {"C5", "E5", "G5"}, 0, 0.08, 0.5, 0.35);
            return notes;
        case SoundID::Star2:
            Arpeggio(notes, {"E5", "G5", "C6", "E6"}, 0, 0.08, 0.55, 0.35);
            return notes;
        case SoundID::Star3:
            Arpeggio(notes, {"G5", "C6", "E6", "G6", "C7"}, 0, 0.08, 0.7, 0.35);
            return notes;
        case SoundID::WinGame: {
            double at = 0;
            for (std::string_view pitch : {"C5", "E5", "G5", "C6"}) {
                notes.push_back(Ping(at, 0.12, pitch, Shape::Square, 0.22, 0.1));
                at += 0.12;
            }
            for (std::string_view pitch : {"G5", "C6", "E6"})
                notes.push_back(Ping(at, 0.9, pitch, Shape::Triangle, 0.3, 0.4));
            // at is now 0.48, so the bass lasts 1.38 and ends together with the chord.
            notes.push_back(Ping(0, at + 0.9, "C3", Shape::Triangle, 0.3, 0));
            notes.back().release = 0.3;
            return notes;
        }
        case SoundID::LoseGame: {
            double at = 0;
            for (std::string_view pitch : {"G4", "F#4", "F4"}) {
                notes.push_back(Ping(at, 0.3, pitch, Shape::Square, 0.22, 0.25));
                at += 0.32;
            }
            // at is now 0.96, so this slide ends at 1.76, which is also the length of the bass
            // glide added after it.
            Note last = Glide(at, 0.8, Frequency("E4"), Frequency("B3"), Shape::Square, 0.22);
            last.vibratoHz = 6;
            last.vibratoDepth = 0.02;
            last.release = 0.4;
            notes.push_back(last);
            notes.push_back(
                Glide(0, at + 0.8, Frequency("G2"), Frequency("E2"), Shape::Triangle, 0.3));
            notes.back().release = 0.4;
            return notes;
        }
        // Ids without a recipe here give an empty list.
        default:
            return {};
    }
}

}  // namespace taptail::synth
