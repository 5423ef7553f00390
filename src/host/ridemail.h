// The "mail" command as both device hosts carry it out: the ride's sample file goes to the
// simulated outbox, and in a window the message opens in the desktop's mail program.
#pragma once

#include <string>

#include "host/mailoutbox.h"
#include "runtime/runtime.h"

namespace sw {

void mailRide(const MailOutbox& outbox, Runtime& runtime, const std::string& sampleFile);

}  // namespace sw
