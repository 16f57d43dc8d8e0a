#pragma once

#include <fstream>
#include <string>

namespace engine {

/// Writes a line of timings for every frame into the file that VANTRELL_FRAME_LOG names, if it names one. The columns
/// are explained in docs/performance.md.
class FrameLog {
public:
    FrameLog();

    void beginFrame();
    void stepsDone();
    void drawListDone();
    void endFrame(const std::string& sceneName);

private:
    /// Milliseconds that this thread has spent on the processor since the last lap.
    double lap();

    std::ofstream file_;
    double lapStart_ = 0;
    double steps_ = 0;
    double drawList_ = 0;
};

}  // namespace engine
