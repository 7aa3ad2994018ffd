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
#include "platform/thread_name.h"
#include "platform/x_key_watch.h"

namespace platform {

namespace {

constexpr int kWindowWidth = 640;
constexpr int kWindowHeight = 400;
constexpr unsigned kRepaintMs = 16;  // about 60 Hz

// freeglut's callbacks are plain functions: they reach the window through this.
struct WindowState {
  explicit WindowState(ProgramParts& p) : program(p) {}
  ProgramParts& program;
  std::unique_ptr<GlPicture> picture;
  XKeyWatch unreportedKeys;
  bool closed = false;
};
WindowState* window = nullptr;

void Handle(const KeyResult& result) {
  ProgramParts& program = window->program;
  switch (result.action) {
    case KeyAction::Push:
      // A key typed while the buffer is full is dropped.
      if (program.runtime.keys.Push(result.key) && program.hooks) program.hooks->KeyQueued();
      break;
    case KeyAction::ToggleFullScreen:
      glutFullScreenToggle();
      break;
    case KeyAction::Pause:
      rt::PressPause(program.runtime);
      break;
    case KeyAction::Stop:
      program.stop.RequestProgramEnd();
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

// freeglut repaints after a resize too, but that is its habit, not its promise.
void OnReshape(int, int) {
  if (!window->closed) glutPostRedisplay();
}

void OnClose() {
  window->closed = true;
  window->program.stop.RequestProgramEnd();
}

void OnTimer(int) {
  // A tick can still come after the window was closed: it must touch nothing of the window.
  if (window->closed) return;
  if (window->program.presentation.TakeFullScreenRequest()) glutFullScreen();
  window->unreportedKeys.Poll(Handle);
  int slot = window->program.frames.TakeNewest();
  if (slot >= 0) {
    window->picture->Upload(window->program.frames.Pixels(slot));
    if (window->program.hooks) window->program.hooks->Uploaded(slot);
    window->program.frames.Release(slot);
    // An unchanged picture is not drawn again; exposure and resizing ask for it themselves.
    glutPostRedisplay();
  }
  glutTimerFunc(kRepaintMs, OnTimer, 0);
}

// A window larger than OpenGL can draw into (-geometry 32767x32767) would show a
// part of the picture, and the X library cannot even carry its frames.
void RefuseUndrawableWindow() {
  GLint most[2] = {0, 0};
  glGetIntegerv(GL_MAX_VIEWPORT_DIMS, most);
  const int width = glutGet(GLUT_WINDOW_WIDTH);
  const int height = glutGet(GLUT_WINDOW_HEIGHT);
  if (width <= most[0] && height <= most[1]) return;
  char what[160];
  std::snprintf(what, sizeof what, "The window (%d x %d) is larger than OpenGL can draw (at most %d x %d).", width,
                height, most[0], most[1]);
  FailDisplay(what);
}

}  // namespace

void RunWindow(int& argc, char** argv, ProgramParts& program) {
  NameThisThread(kWindowThreadName);
  window = new WindowState(program);  // lives as long as the process

  // Before glutInit, so that freeglut's own -geometry option can override them.
  glutInitDisplayMode(GLUT_RGBA | GLUT_DOUBLE);
  glutInitWindowSize(kWindowWidth, kWindowHeight);
  // Else freeglut places the window at -1,-1 and full screen misses a pixel.
  glutInitWindowPosition(0, 0);
  glutInit(&argc, argv);
  glutSetOption(GLUT_ACTION_ON_WINDOW_CLOSE, GLUT_ACTION_GLUTMAINLOOP_RETURNS);
  glutCreateWindow("Untitled");
  auto xid = static_cast<unsigned long>(glXGetCurrentDrawable());
  SetGameWindow(xid);
  window->picture = std::make_unique<GlPicture>(rt::kScreenWidth, rt::kScreenHeight);
  RefuseUndrawableWindow();

  if (!window->unreportedKeys.Open(window->program.displayName, xid)) {
    std::fprintf(stderr, "Pause, Break and Scroll Lock are not available.\n");
  }
  // The dialogs sit over the window.
  program.dialogs.SetOwnerWindow(xid);
  if (program.hooks) program.hooks->WindowCreated(xid);

  glutDisplayFunc(OnDisplay);
  glutReshapeFunc(OnReshape);
  glutKeyboardFunc(OnKeyboard);
  glutSpecialFunc(OnSpecialKey);
  glutCloseFunc(OnClose);
  glutTimerFunc(kRepaintMs, OnTimer, 0);
  glutMainLoop();

  // The window is gone and the end requested: the presentation thread ends the process.
  window->program.stop.RequestProgramEnd();
  for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
}

}  // namespace platform
