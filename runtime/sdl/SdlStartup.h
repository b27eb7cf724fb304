#pragma once
// What the window and the audio device share at start-up. The device opens on a thread of its
// own once the first frame is on the screen, since probing for a sound card can take longer
// than drawing that frame; and that thread starts only then, since even a thread that merely
// waits slows the work before the frame (memory and streams take locks once a second one exists).
#include <functional>
#include <mutex>

namespace tr {

// SDL's subsystems are started and stopped under this lock, whichever thread does it.
std::mutex& sdlSubsystemLock();

// The window has shown its first frame: the work waiting for it runs now, on this thread.
void firstFrameShown();
// Runs `work` once the first frame is shown, or at once when it has been. Returns a key for
// cancelFirstFrameWork (0 when it ran at once).
int afterFirstFrame(std::function<void()> work);
// Forgets the work unless it has run; once this returns it does not run.
void cancelFirstFrameWork(int key);

}  // namespace tr
