#pragma once

namespace taptail {

// What the board reset asks of the moving and switching pieces of a board
// (monsters, corner gates and their switches, teleports). Each such piece
// implements the hook that applies to it; the reset calls it on every
// component of the gathered objects that has it.
class ResettableMonster {
  public:
    virtual ~ResettableMonster() = default;
    // Back to its starting place and state.
    virtual void ResetMonster() = 0;
};

class ResettableGate {
  public:
    virtual ~ResettableGate() = default;
    virtual void ResetGate() = 0;
};

class ResettableGateRemote {
  public:
    virtual ~ResettableGateRemote() = default;
    virtual void ResetRemote() = 0;
};

class TeleportEffect {
  public:
    virtual ~TeleportEffect() = default;
    // Switches the teleport's particle effects off.
    virtual void DisableEffect() = 0;
};

}  // namespace taptail
