/*
 * Paints the platforms, the status line and the player's figure from GameState. DrawFrame clears
 * the screen first and draws the figure last, so it lies over whatever it overlaps. The state is
 * only read, except for player.bodyColour, which SetBodyColour must settle before DrawFigure
 * rounds it to a colour number.
 */
#include "game/frame_drawing.h"

#include <string>

#include "game/action_numbers.h"
#include "game/runtime_calls.h"

namespace game {

namespace {

constexpr int kPlainColour = 7;
constexpr int kSlipperyColour = 9;
constexpr int kHotColour = 4;

// Runs once per kind for each platform. The three kinds differ, so at most one call draws, and a
// platform whose kind matches none stays undrawn.
void DrawPlatformIf(const Platform& p, float kind, int colour) {
  if (p.kind == kind) {
    Boundary(kDrawActions.platformKindMatched);
    DrawLine(p.x1, p.y, p.x2, p.y, colour);
    Boundary(kDrawActions.platformDrawn);
  }
}

void DrawPlatforms(const GameState& g) {
  // The start platform first; a later platform lies over an earlier one.
  for (const Platform& p : g.platforms) {
    DrawPlatformIf(p, AsField(Plain), kPlainColour);
    DrawPlatformIf(p, AsField(Slippery), kSlipperyColour);
    DrawPlatformIf(p, AsField(Hot), kHotColour);
  }
}

void PrintPiece(std::string_view text) {
  PrintText(text, false);
  Boundary(kDrawActions.statusPrinted);
}

void PrintNumberPiece(float value) {
  std::string piece = FormatNumber(value);
  Boundary(kDrawActions.statusFormatted);
  piece += ' ';  // the game's own space after each number
  PrintPiece(piece);
}

void PrintStatusLine(const GameState& g) {
  PrintPiece("hp:");
  PrintNumberPiece(g.player.hp);
  PrintPiece(" |emenies left:");
  PrintNumberPiece(g.kills);
  PrintPiece(" |acid left:");
  PrintNumberPiece(g.acid);
  PrintText("", true);
  Boundary(kDrawActions.statusPrinted);
}

void SetBodyColourIf(GameState& g, float flag, float colour) {
  if (flag == 1) {
    Boundary(kDrawActions.bodyColourTestHeld);
    g.player.bodyColour = colour;
    Boundary(kDrawActions.bodyColourSet);
  }
}

void SetBodyColour(GameState& g) {
  // The later test wins: flight over acid over shield over plain grey.
  g.player.bodyColour = 7;
  Boundary(kDrawActions.bodyColourSet);
  // With shield and acidAvailable both at 1 the field goes from 7 to 14 to 2, and 2 stays.
  SetBodyColourIf(g, g.shield, 14);
  SetBodyColourIf(g, g.acidAvailable, 2);
  SetBodyColourIf(g, g.flight, 5);
}

struct FigureLine {
  float dx1, dy1, dx2, dy2;
};

// Head, then body, in the body colour.
constexpr FigureLine kBodyLines[] = {
    {0, 0, 3, 0}, {0, 1, 3, 1}, {0, 2, 3, 2}, {-3, 3, 6, 3}, {-3, 4, 6, 4}, {-3, 5, 6, 5}, {-3, 6, 6, 6}, {-3, 7, 6, 7},
};
// Lower bar and legs, in the default white.
constexpr FigureLine kWhiteLines[] = {{-3, 8, 6, 8}, {-3, 7, -3, 12}, {6, 7, 6, 12}};

// The figure spans columns x - 3 to x + 6 and rows y to y + 12. The feet on row y + 12 agree with
// kStandingOffset in player_rules.cpp; changing one alone makes the player hover over platforms or
// sink into them.
void DrawFigure(const GameState& g) {
  const float x = g.player.x;
  const float y = g.player.y;
  const int colour = static_cast<int>(RoundToInteger(g.player.bodyColour));
  Boundary(kDrawActions.bodyColourRounded);
  for (const FigureLine& l : kBodyLines) {
    DrawLine(x + l.dx1, y + l.dy1, x + l.dx2, y + l.dy2, colour);
    Boundary(kDrawActions.figureLineDrawn);
  }
  // These follow the body because the legs start on its last row, 7, and cover its two end pixels
  // only in this order.
  for (const FigureLine& l : kWhiteLines) {
    DrawLine(x + l.dx1, y + l.dy1, x + l.dx2, y + l.dy2);
    Boundary(kDrawActions.figureLineDrawn);
  }
}

}  // namespace

void DrawFrame(GameState& g) {
  ClearScreen();
  Boundary(kDrawActions.cleared);
  DrawPlatforms(g);
  PrintStatusLine(g);
  SetBodyColour(g);
  DrawFigure(g);
}

}  // namespace game
