/*
 * Measures processor time between the marks of a frame and writes it with the frame's drawing
 * statistics. The marks must come in order: beginFrame, stepsDone, drawListDone, endFrame. Without
 * a file, lap and endFrame do nothing.
 */
#include "engine/host/frame_log.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <cstdlib>
#include <ctime>

#include "engine/render/frame_stats.h"

namespace engine {
namespace {

double millisecondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

FrameLog::FrameLog() {
    const char* path = std::getenv("VANTRELL_FRAME_LOG");
    if (!path || !*path) return;
    file_.open(path);
    // The names stand in the order of the values in endFrame.
    file_ << "time scene steps draw_list process peak_mib quads batches overdraw texts late_pictures\n";
}

// The result is dropped: it covers work since the last frame's draw list.
void FrameLog::beginFrame() { lap(); }
void FrameLog::stepsDone() { steps_ = lap(); }
void FrameLog::drawListDone() { drawList_ = lap(); }

void FrameLog::endFrame(const std::string& sceneName) {
    if (!file_.is_open()) return;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const FrameStats& drawn = frameStats();
    // Linux gives ru_maxrss in KiB, so dividing by 1024 gives MiB. The flush keeps finished lines
    // if the process dies.
    file_ << fmt::format("{:.2f} {} {:.3f} {:.3f} {:.1f} {} {} {} {:.2f} {} {}", millisecondsOn(CLOCK_REALTIME),
                         sceneName, steps_, drawList_, millisecondsOn(CLOCK_PROCESS_CPUTIME_ID), usage.ru_maxrss / 1024,
                         drawn.quads, drawn.batches, drawn.overdraw, drawn.textsTypeset, drawn.latePictures.size())
          << std::endl;
}

double FrameLog::lap() {
    if (!file_.is_open()) return 0;
    const double start = lapStart_;
    lapStart_ = millisecondsOn(CLOCK_THREAD_CPUTIME_ID);
    return lapStart_ - start;
}

}  // namespace engine
