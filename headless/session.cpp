#include "headless/session.h"

#include <iostream>
#include <stdexcept>

#include "game/new_game.h"
#include "game/run_game.h"

namespace headless {

namespace {

// Thrown from the end of program to leave the game code for good.
struct EndScreenReached {};

}  // namespace

class Session::HeadlessHost : public rt::Host {
 public:
  void Yield() override {}
  // Waits pass at once; the steady clock moves on so timed loops still end.
  void SleepMs(int ms) override { monotonicMs_ += ms; }
  std::int64_t MillisSinceMidnight() override { return clockMs; }
  std::int64_t MonotonicMs() override { return monotonicMs_; }

  std::int64_t clockMs = 0;

 private:
  std::int64_t monotonicMs_ = 0;
};

class Session::Silence : public rt::SoundSink {
 public:
  void Queue(std::vector<std::int16_t>) override {}
};

// The game has no failures with its fixed arguments; should one be reported,
// show it and go on, as Yes would.
class Session::YesDialog : public rt::Dialog {
 public:
  bool AskYesNo(const std::string& title, const std::string& text) override {
    std::cerr << "game-replay: runtime reported \"" << title << "\": " << text << '\n';
    return true;
  }
  void ShowCritical(const std::string& title, const std::string& text) override {
    std::cerr << "game-replay: runtime reported \"" << title << "\": " << text << '\n';
  }
};

class Session::NoDisplay : public rt::Display {
 public:
  void ChangeScreenMode() override {}
  void RequestFullScreen() override {}
};

class Session::NoProcess : public rt::ProcessControl {
 public:
  void RequestProgramEnd() override {}
  [[noreturn]] void ExitNow(int status) override {
    throw std::runtime_error("the runtime ended the process with status " + std::to_string(status));
  }
};

Session::Session()
    : host_(std::make_unique<HeadlessHost>()),
      sound_(std::make_unique<Silence>()),
      dialog_(std::make_unique<YesDialog>()),
      display_(std::make_unique<NoDisplay>()),
      process_(std::make_unique<NoProcess>()),
      runtime_(std::make_unique<rt::Runtime>()),
      state_(std::make_unique<game::GameState>()),
      previousRuntime_(game::detail::activeRuntime),
      previousObserver_(game::detail::activeObserver) {
  runtime_->host = host_.get();
  runtime_->sound = sound_.get();
  runtime_->dialog = dialog_.get();
  runtime_->display = display_.get();
  runtime_->process = process_.get();
  game::BindRuntime(runtime_.get(), this);
}

Session::~Session() { game::BindRuntime(previousRuntime_, previousObserver_); }

void Session::SetClock(std::int64_t millisSinceMidnight) { host_->clockMs = millisSinceMidnight; }

int Session::PushKeys(std::string_view keys) {
  int kept = 0;
  for (char c : keys) kept += PushKey(rt::KeyString::Char(c)) ? 1 : 0;
  return kept;
}

bool Session::PushKey(rt::KeyString key) { return runtime_->keys.Push(key); }

FrameReport Session::RunFrame() {
  if (ended_) throw std::logic_error("the game has ended");
  game::GameState& g = *state_;
  FrameReport report;
  try {
    if (!started_) {
      started_ = true;
      game::NewGame(g);
      game::StartLevel(g);
      if (startHook_) startHook_(g);
    }
    report.frame = ++frames_;
    if (game::RunFrame(g) == game::FrameEnd::Fell) {
      game::StartLevel(g);
      report.outcome = FrameOutcome::Fall;
    }
  } catch (const EndScreenReached&) {
    ended_ = true;
    // The end screens write no field, so the test that chose the screen
    // still reads as it did: defeat is tested first.
    report.outcome = g.player.hp < 1 ? FrameOutcome::GameOver : FrameOutcome::Win;
    report.text = printing_.empty() ? lastLine_ : printing_;
    report.tune = tune_;
  }
  return report;
}

void Session::OnPrintText(std::string_view text, bool endOfLine) {
  printing_ += text;
  if (endOfLine) {
    lastLine_ = std::move(printing_);
    printing_.clear();
  }
}

void Session::OnPlayMusic(std::string_view notes) { tune_ = notes; }

void Session::OnEndProgram() { throw EndScreenReached{}; }

}  // namespace headless
