#include "runtime/screen.h"

namespace rt {

// Not yet built.
const std::uint32_t kStandardPalette[16] = {};
Screen::Screen() {}
void Screen::SetMode() {}
void Screen::Clear() {}
void Screen::DrawLine(float, float, float, float) {}
void Screen::DrawLine(float, float, float, float, int) {}
void Screen::SetPixel(float, float) {}
void Screen::DrawCircle(float, float, float, int) {}
void Screen::PrintText(std::string_view, bool) {}
int Screen::CursorRow() const { return cursorRow_; }
int Screen::CursorColumn() const { return cursorColumn_; }
void Screen::SetCursor(int row, int column) { cursorRow_ = row; cursorColumn_ = column; }
void Screen::ClearTextRow(int) {}
std::uint8_t Screen::Pixel(int, int) const { return 0; }
std::uint32_t Screen::PaletteRgb(int) const { return 0; }
std::uint64_t Screen::ChangeCount() const { return 0; }
void Screen::CopyToRgba(std::uint32_t*) const {}
std::string FormatNumber(float) { return " 0"; }
float RoundToInteger(float v) { return v; }

}  // namespace rt
