/*
 * Keeps one texture that the constructor fills with black, Upload overwrites with a frame and Draw
 * stretches over the window. All three make OpenGL calls, so the context must be current each
 * time. The texture can be larger than the picture, so right_ and bottom_, fixed at construction,
 * tell Draw where the picture ends.
 */
#include "platform/gl_picture.h"

#include <GL/glew.h>

#include <vector>

#include "platform/glut_fatal.h"

namespace platform {

namespace {
// Doubles from 1: 320 gives 512, 256 stays 256, and zero or less gives 1.
int PowerOfTwoAtLeast(int n) {
  int p = 1;
  while (p < n) p *= 2;
  return p;
}
}  // namespace

GlPicture::GlPicture(int width, int height) : width_(width), height_(height) {
  if (glewInit() != GLEW_OK) FailDisplay("The OpenGL entry points could not be loaded.");
  if (!GLEW_VERSION_1_2) FailDisplay("The display offers no OpenGL 1.2 (BGRA textures).");

  // A power-of-two texture holds the picture in its top-left corner, so plain OpenGL 1.x serves.
  int textureWidth = PowerOfTwoAtLeast(width);
  int textureHeight = PowerOfTwoAtLeast(height);
  // A width of 320 in a 512-texel texture, for example, gives 0.625.
  right_ = static_cast<float>(width) / static_cast<float>(textureWidth);
  bottom_ = static_cast<float>(height) / static_cast<float>(textureHeight);

  glGenTextures(1, &texture_);
  glBindTexture(GL_TEXTURE_2D, texture_);
  // The default minifying filter expects mipmaps; with only level 0 loaded, the texture would be
  // incomplete and could not be drawn.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  std::vector<std::uint32_t> black(static_cast<std::size_t>(textureWidth) * static_cast<std::size_t>(textureHeight),
                                   0xFF000000u);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, textureWidth, textureHeight, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
               black.data());
  // Upload relies on these two settings: its rows follow each other without padding.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  glDisable(GL_BLEND);
}

void GlPicture::Upload(const std::uint32_t* pixels) {
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
  uploaded_ = true;
}

void GlPicture::Draw(int windowWidth, int windowHeight) const {
  glViewport(0, 0, windowWidth, windowHeight);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  if (!uploaded_) return;
  glMatrixMode(GL_PROJECTION);
  // With both matrices at identity, the corners at -1 and 1 below are exactly the viewport's
  // edges.
  glLoadIdentity();
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, texture_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
  // Row 0 of the picture is its top.
  glBegin(GL_QUADS);
  glTexCoord2f(0, 0);
  glVertex2f(-1, 1);
  glTexCoord2f(right_, 0);
  glVertex2f(1, 1);
  glTexCoord2f(right_, bottom_);
  glVertex2f(1, -1);
  glTexCoord2f(0, bottom_);
  glVertex2f(-1, -1);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

}  // namespace platform
