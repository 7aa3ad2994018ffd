#pragma once
// The one record that holds the whole game. Every number is a 32-bit float,
// also flags, kinds and counters; everything starts at zero.
#include "runtime/key_string.h"

namespace game {

enum PlatformKind { Plain = 0, Slippery = 1, Hot = 2 };
enum ShotDirection { Left = 1, Right = 2, Up = 3, Down = 4 };

// A kind or direction as the float fields hold it (comparing a float with an
// enumerator directly is deprecated).
constexpr float AsField(PlatformKind kind) { return static_cast<float>(kind); }
constexpr float AsField(ShotDirection direction) { return static_cast<float>(direction); }

inline constexpr int kPlatformCount = 14;  // 0 is the start platform, 1 to 13 random

struct Player {
  float x = 0;
  float y = 0;
  float hp = 0;
  float bodyColour = 0;
  float onGround = 0;
  float slideDirection = 0;
  float slideSteps = 0;
  float heatTicks = 0;
};

struct Platform {
  float y = 0;
  float x1 = 0;
  float length = 0;
  float x2 = 0;
  float kind = 0;
};

struct Projectile {
  float x = 0;
  float y = 0;
  float inFlight = 0;
};

struct Enemy {
  float state = 0;
  float initialised = 0;
  float health = 0;
  float x = 0;
  float y = 0;
  float burning = 0;
  Projectile projectile;
};

struct Shot {
  float active = 0;
  float direction = 0;
  float x = 0;
  float y = 0;
};

struct Pickup {
  float placed = 0;
  float spawnRoll = 0;
  float x = 0;
  float y = 0;
};

struct BootsPickup {
  float present = 0;
  float placed = 0;
  float x = 0;
  float y = 0;
};

struct GameState {
  Player player;
  Platform platforms[kPlatformCount];
  Enemy pelletEnemy;
  Enemy flameEnemy;
  Enemy orbEnemy;
  Shot shot;
  float acid = 0;
  float acidMode = 0;
  float acidAvailable = 0;
  float burnActive = 0;
  float burnTimer = 0;
  float burnTick = 0;
  float kills = 0;
  float levelNumber = 0;
  Pickup heartPickup;
  Pickup shieldPickup;
  Pickup flightPickup;
  Pickup acidPickup;
  BootsPickup bootsPickup;
  float shield = 0;
  float shieldTimer = 0;
  float flight = 0;
  float flightTimer = 0;
  float heatProof = 0;
  float flameDwell = 0;
  float orbPressed = 0;
  float orbDwell = 0;
  rt::KeyString keyString;
  float idlePolls = 0;
};

// The three enemies, in the order every rule takes them.
inline constexpr Enemy GameState::*kEnemiesInOrder[] = {&GameState::pelletEnemy, &GameState::flameEnemy,
                                                        &GameState::orbEnemy};

}  // namespace game
