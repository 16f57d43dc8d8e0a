#pragma once

#include "engine/engine.h"
#include "platform/network_time.h"

/// Advances the attendance counter by a time server's date in place of the device's. No control is bound to it.
class DateCheck final : public Component {
public:
    /// The build's time host, which is empty unless set.
    static platform::TimeServer server;

    bool dayReward = false;
    int Num_Day = 0;

    void FirstConnect();
    /// In local time; the first moment of 1900 when there is no answer.
    static DateTime GetNetworkTime();

private:
    bool firstConnect = false;
};
