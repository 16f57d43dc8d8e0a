#pragma once

#include <string>
#include <string_view>

#include "engine/objects/object.h"

namespace engine {

/// Plays one clip at a time: "sounds/<name>" or "music/<name>". Naming a clip that does not exist throws. With no audio
/// device it behaves the same, in silence.
class AudioSource final : public Component {
public:
    explicit AudioSource(std::string_view clip = {}, float volume = 1);
    ~AudioSource() override;

    bool loop = false;
    bool playOnEnable = false;

    const std::string& clip() const { return clip_; }
    /// Stops what was playing.
    void setClip(std::string_view clip);
    float volume() const { return volume_; }
    /// Kept within 0 to 1.
    void setVolume(float volume);
    bool muted() const { return muted_; }
    void setMuted(bool muted);

    /// Plays from the beginning.
    void play();
    void stopPlaying();
    bool playing() const;

private:
    void onEnable() override;
    void onDisable() override;

    float audibleVolume() const { return muted_ ? 0 : volume_; }

    std::string clip_;
    /// The real time at which the clip runs out.
    double endsAt_ = 0;
    float volume_ = 1;
    bool muted_ = false;
};

}  // namespace engine
