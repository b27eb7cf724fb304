#pragma once
// What the window and the audio device share at start-up. The device opens on a thread of its
// own once the first frame is on the screen, since probing for a sound card can take longer
// than drawing that frame.
#include <chrono>
#include <mutex>

namespace tr {

// SDL's subsystems are started and stopped under this lock, whichever thread does it.
std::mutex& sdlSubsystemLock();

// The window has shown its first frame: start-up work that would have delayed it may go on.
void firstFrameShown();
// Waits until then, or at most `timeout` (there may be no window at all).
void waitForFirstFrame(std::chrono::milliseconds timeout);

}  // namespace tr
