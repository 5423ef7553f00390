// The "mail" command as both device hosts carry it out: the ride's sample file and activity
// files go to the simulated outbox in a message whose body gives the ride's figures as its
// screens do, and in a window the message opens in the desktop's mail program. The hosts
// tell the app what came of it with a "mailed" event.
#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "core/hostevents.h"
#include "core/ridemailview.h"
#include "host/mailoutbox.h"
#include "runtime/runtime.h"

namespace sw {

class RideMailer {
public:
    explicit RideMailer(std::filesystem::path dataDir) : m_outbox(std::move(dataDir)) {}

    // Where the mail of a sample file finds a view of its ride; without one (or for a file
    // of no stored ride) the body has no figures.
    void setRideLookup(RideMailLookup lookup) { m_lookup = std::move(lookup); }

    // Writes the message of `sampleFile` sent now and opens it; returns the report to post.
    MailReport mail(Runtime& runtime, const std::string& sampleFile) const;

    const MailOutbox& outbox() const { return m_outbox; }

private:
    MailOutbox m_outbox;
    RideMailLookup m_lookup;
};

}  // namespace sw
