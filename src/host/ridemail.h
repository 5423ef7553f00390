// The "mail" command as both device hosts carry it out: the ride's sample file and activity
// files always go to the simulated outbox in a message whose body gives the ride's figures as
// its screens do; in a window the desktop's mail composer then opens with the files attached,
// or the message itself where there is none. The hosts tell the app what came of it with a
// "mailed" event.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/hostevents.h"
#include "core/ridemailview.h"
#include "host/mailoutbox.h"
#include "runtime/runtime.h"

namespace sw {

// Opens the desktop's mail composer with `attachments` (absolute paths), or `message`, the
// outbox's copy, when it cannot.
using MailComposer = std::function<void(const std::vector<std::filesystem::path>& attachments,
                                        const std::filesystem::path& message)>;

class RideMailer {
public:
    explicit RideMailer(std::filesystem::path dataDir) : m_outbox(std::move(dataDir)) {}

    // Where the mail of a sample file finds a view of its ride; without one (or for a file
    // of no stored ride) the body has no figures.
    void setRideLookup(RideMailLookup lookup) { m_lookup = std::move(lookup); }

    // Without one (headless), the message's address is handed to the runtime, which records it.
    void setComposer(MailComposer composer) { m_composer = std::move(composer); }

    // Writes the message of `sampleFile` sent now and opens it; returns the report to post.
    MailReport mail(Runtime& runtime, const std::string& sampleFile) const;

    const MailOutbox& outbox() const { return m_outbox; }

private:
    MailOutbox m_outbox;
    RideMailLookup m_lookup;
    MailComposer m_composer;
};

}  // namespace sw
