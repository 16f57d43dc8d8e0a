/*
 * Averages the frame rates of an interval and shows the result in red below 10, yellow below 30
 * and green otherwise.
 */
#include "frontend/widgets/behavior_fps.h"

void Behavior_FPS::onUpdate() {
    // A frame with no elapsed time would divide by zero below.
    if (deltaTime() <= 0) return;
    timeleft -= deltaTime();
    accum += timeScale() / deltaTime();
    ++frames;
    if (timeleft > 0) return;

    const float fps = accum / static_cast<float>(frames);
    label_fps->format("{0:.2f} FPS", fps);
    label_fps->color = fps < 10 ? Color::hex(0xFF0000) : fps < 30 ? Color::hex(0xFFEB04) : Color::hex(0x00FF00);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}
