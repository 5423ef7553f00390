// The Transport over Qt Bluetooth (on Linux, BlueZ through D-Bus). Qt's error and state signals
// become the listener's calls; nothing outside this file sees a Qt Bluetooth type.
#pragma once

#include <memory>

#include "host/bluetooth/transport.h"

namespace sw::ble {

std::unique_ptr<Transport> makeQtTransport();

}  // namespace sw::ble
