#pragma once
// The shown picture: one texture stretched over the whole window, nearest-pixel.
#include <cstdint>

namespace platform {

class GlPicture {
 public:
  // Needs a current OpenGL context; ends the process with status 1 when it lacks what we use.
  GlPicture(int width, int height);
  // `pixels`: width x height, 0xFFRRGGBB, rows from the top.
  void Upload(const std::uint32_t* pixels);
  void Draw(int windowWidth, int windowHeight) const;

 private:
  int width_;
  int height_;
  unsigned texture_ = 0;
  float right_ = 1;  // texture coordinates of the picture's far edges
  float bottom_ = 1;
  bool uploaded_ = false;
};

}  // namespace platform
