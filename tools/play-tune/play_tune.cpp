// play-tune TUNE: plays TUNE the way the game does (the runtime's PlayMusic into
// the platform's sound output, fed by the presentation thread), waits until it
// has sounded to its end and exits 0; 1 when the audio device is lost on the way,
// 111 or 222 when the audio cannot be opened.
#include <chrono>
#include <cstdio>
#include <thread>

#include "cli/tool_args.h"
#include "platform/program_parts.h"
#include "platform/wait_until.h"
#include "runtime/music.h"

int main(int argc, char** argv) {
  tool_args::Reader args(argc, argv, "play-tune TUNE   (note letters, e.g. cbf)");
  args.Text("TUNE");
  if (!args.Good()) return args.Usage();
  // Kept past the end of main: the presentation thread ends the process.
  int status = 0;
  platform::ProgramParts* player = platform::ProgramParts::Open(nullptr, nullptr, status);
  if (!player) return status;
  // No timer events here: only the presentation thread runs beside this one.
  player->stop.TimerThreadStopped();
  player->stop.SetGameThread(std::this_thread::get_id());
  std::thread([player] { player->presentation.Run(); }).detach();

  rt::PlayMusic(player->runtime, argv[1]);
  // PlayMusic returns while the tune's end still plays; stay until it has sounded.
  auto limit = std::chrono::seconds(10) + std::chrono::milliseconds(rt::TuneWaitMs(argv[1]));
  if (!platform::WaitUntil([player] { return player->audio.Drained(); }, limit, std::chrono::milliseconds(5))) {
    std::fprintf(stderr, "The tune did not finish playing.\n");
    player->stop.RequestEnd(4);
  }
  if (player->audio.DeviceLost()) player->stop.RequestEnd(1);
  player->stop.RequestProgramEnd();
  player->stop.ExitNow(0);
}
