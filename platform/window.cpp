#include "platform/window.h"

#include <GL/glew.h>
// glew.h before them.
#include <GL/freeglut.h>
#include <GL/glx.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <thread>

#include "platform/gl_picture.h"
#include "platform/glut_fatal.h"
#include "platform/key_mapping.h"
#include "platform/x_key_watch.h"

namespace platform {

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 400;
constexpr unsigned kRepaintMs = 16;  // about 60 Hz

// freeglut's callbacks are plain functions: they reach the window through this.
struct WindowState {
  explicit WindowState(WindowLinks l) : links(std::move(l)) {}
  WindowLinks links;
  std::unique_ptr<GlPicture> picture;
  XKeyWatch unreportedKeys;
  bool closed = false;
};
WindowState* window = nullptr;

void Handle(const KeyResult& result) {
  switch (result.action) {
    case KeyAction::Push:
      // A key typed while the buffer is full is dropped.
      if (window->links.runtime.keys.Push(result.key) && window->links.hooks) window->links.hooks->KeyQueued();
      break;
    case KeyAction::ToggleFullScreen:
      glutFullScreenToggle();
      break;
    case KeyAction::Pause:
      window->links.runtime.events.RequestPause();
      break;
    case KeyAction::Stop:
      window->links.stop.RequestProgramEnd();
      break;
    case KeyAction::Ignore:
      break;
  }
}

void OnKeyboard(unsigned char key, int, int) { Handle(MapCharacter(key, glutGetModifiers())); }
void OnSpecialKey(int key, int, int) { Handle(MapSpecialKey(key, glutGetModifiers())); }

void OnDisplay() {
  if (window->closed) return;
  window->picture->Draw(glutGet(GLUT_WINDOW_WIDTH), glutGet(GLUT_WINDOW_HEIGHT));
  glutSwapBuffers();
}

void OnClose() {
  window->closed = true;
  window->links.stop.RequestProgramEnd();
}

void OnTimer(int) {
  // A tick can still come after the window was closed: it must touch nothing of the window.
  if (window->closed) return;
  if (window->links.presentation.TakeFullScreenRequest()) glutFullScreen();
  window->unreportedKeys.Poll(Handle);
  int slot = window->links.frames.TakeNewest();
  if (slot >= 0) {
    window->picture->Upload(window->links.frames.Pixels(slot));
    if (window->links.hooks) window->links.hooks->Uploaded(slot);
    window->links.frames.Release(slot);
  }
  glutPostRedisplay();
  glutTimerFunc(kRepaintMs, OnTimer, 0);
}

}  // namespace

void RunWindow(int& argc, char** argv, WindowLinks links) {
  window = new WindowState(std::move(links));  // lives as long as the process

  // Before glutInit, so that freeglut's own -geometry option can override them.
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(kWindowWidth, kWindowHeight);
  // Else freeglut places the window at -1,-1 and full screen misses a pixel.
  glutInitWindowPosition(0, 0);
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutCreateWindow("Untitled");
  window->picture = std::make_unique<GlPicture>(rt::kScreenWidth, rt::kScreenHeight);

  auto xid = static_cast<unsigned long>(glXGetCurrentDrawable());
  if (!window->unreportedKeys.Open(window->links.displayName, xid)) {
    std::fprintf(stderr, "Pause, Break and Scroll Lock are not available.\n");
  }
  if (window->links.windowCreated) window->links.windowCreated(xid);

  glutDisplayFunc(OnDisplay);
  glutKeyboardFunc(OnKeyboard);
  glutSpecialFunc(OnSpecialKey);
  glutCloseFunc(OnClose);
  glutTimerFunc(kRepaintMs, OnTimer, 0);
  glutMainLoop();

  // The window is gone and the end requested: the presentation thread ends the process.
  window->links.stop.RequestProgramEnd();
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace platform
